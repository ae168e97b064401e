#pragma once
// What the tag field tests share: a probe that measures every text at a
// fixed size (so geometry is known to the pixel) and records the events and
// change reports in order, and a render at an exact scale factor.

#include "controls/listbox/KestovaListbox.h"
#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagPopup.h"

#include "tests/support/ControlTest.h"

#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <optional>

namespace tagfieldtest {

class TagFieldProbe : public KestovaTagField {
 public:
  TagFieldProbe() {
    TagAdded = [this](const Item& item) { events << "added:" + item->Text(); };
    TagRemoved = [this](const Item& item) { events << "removed:" + item->Text(); };
    TagMouseEnter = [this](const Item& item) { events << "enter:" + item->Text(); };
    TagMouseExit = [this](const Item& item) { events << "exit:" + item->Text(); };
    SelectionChanged = [this] { events << "selection"; };
    SearchFailed = [this](const QString& text) { events << "failed:" + text; };
    ScrollChange = [this] { ++scrollChanges; };
  }
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    reports << key;
    KestovaTagField::UpdateProperty(sender, key);
  }
  Item AddTag(const QString& text, bool selected) {
    Item item = fw::New<KestovaTagFieldItem>(text, selected);
    Add(item, true);
    return item;
  }
  using KestovaTagField::closeBounds;
  using KestovaTagField::layout;
  using KestovaTagField::tagBounds;
  using KestovaTagField::popup;
  using KestovaTagField::popupContainer;

  // Pixels at scale 1 of every text; Nil measures for real.
  std::optional<fw::Size> fixedText;
  QStringList events;
  QStringList reports;
  int scrollChanges = 0;

 protected:
  fw::Size measureText(const QString& text, double s) const override {
    if (fixedText) return {fixedText->Width * s, fixedText->Height * s};
    return KestovaTagField::measureText(text, s);
  }
};

// The control's pixels at exactly scale s, whatever QT_SCALE_FACTOR says.
inline QImage RenderAt(QWidget* control, double s) {
  kestova::test::EffectiveScale at(s);
  return control->grab().toImage();
}

inline QLineEdit* Editor(fw::DesktopTextField* field) { return field->findChild<QLineEdit*>(); }

}  // namespace tagfieldtest
