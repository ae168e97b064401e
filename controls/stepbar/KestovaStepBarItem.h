#pragma once
// KestovaStepBarItem: one step of a KestovaStepBar: a title, a description,
// an icon for while it is the selected step (Active) and one for every
// other state (Inactive), optional colour overrides for its fill and text
// lines in both states, and a horizontal text alignment.
//
// The item refers weakly to the bar that holds it (myParent): a property
// change asks that bar to repaint, and an item on no bar (or whose bar is
// gone) just stores. An item's colour groups win over the bar's colours
// whatever the bar's UseCustomColors says; a Nil group leaves the choice to
// the bar.

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <utility>

namespace fw {
class ColorGroup;
class Picture;
}  // namespace fw

class KestovaStepBar;

class KestovaStepBarItem : public KestovaSuite::ItemKit {
 public:
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };

  // Both icons set to the one picture.
  explicit KestovaStepBarItem(fw::Ref<fw::Picture> icon);
  KestovaStepBarItem(fw::Ref<fw::Picture> iconActive, fw::Ref<fw::Picture> iconInactive,
                     const QString& title, const QString& description);
  KestovaStepBarItem(fw::Ref<fw::Picture> icon, const QString& title, const QString& description);
  KestovaStepBarItem(const QString& title, const QString& description);
  ~KestovaStepBarItem() override;

  // ---- Properties ------------------------------------------------------------------
  const fw::Ref<fw::ColorGroup>& BackgroundColorActive() const { return backgroundColorActive_; }
  void BackgroundColorActive(fw::Ref<fw::ColorGroup> v) { setProperty(backgroundColorActive_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& BackgroundColorInactive() const { return backgroundColorInactive_; }
  void BackgroundColorInactive(fw::Ref<fw::ColorGroup> v) { setProperty(backgroundColorInactive_, std::move(v)); }
  const QString& Description() const { return description_; }
  void Description(const QString& v) { setProperty(description_, v); }
  const fw::Ref<fw::ColorGroup>& DescriptionColorActive() const { return descriptionColorActive_; }
  void DescriptionColorActive(fw::Ref<fw::ColorGroup> v) { setProperty(descriptionColorActive_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& DescriptionColorInactive() const { return descriptionColorInactive_; }
  void DescriptionColorInactive(fw::Ref<fw::ColorGroup> v) { setProperty(descriptionColorInactive_, std::move(v)); }
  const fw::Ref<fw::Picture>& IconActive() const { return iconActive_; }
  void IconActive(fw::Ref<fw::Picture> v) { setProperty(iconActive_, std::move(v)); }
  // Also shown while the step is selected and IconActive is Nil.
  const fw::Ref<fw::Picture>& IconInactive() const { return iconInactive_; }
  void IconInactive(fw::Ref<fw::Picture> v) { setProperty(iconInactive_, std::move(v)); }
  // Kept as given; a value outside the three members draws no text.
  Alignments TextAlignment() const { return textAlignment_; }
  void TextAlignment(Alignments v) { setProperty(textAlignment_, v); }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v); }
  const fw::Ref<fw::ColorGroup>& TitleColorActive() const { return titleColorActive_; }
  void TitleColorActive(fw::Ref<fw::ColorGroup> v) { setProperty(titleColorActive_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& TitleColorInactive() const { return titleColorInactive_; }
  void TitleColorInactive(fw::Ref<fw::ColorGroup> v) { setProperty(titleColorInactive_, std::move(v)); }

  // ---- Bar bookkeeping -----------------------------------------------------------
  // The step's key colour in its bar's hit picture: opaque, drawn at random
  // when made; the bar draws a fresh one when it takes the item in and
  // another of its steps already has this one.
  fw::Color detectColor;
  // The bar that holds the step, set by its Add/AddAt and cleared by its
  // RemoveAt; Nil when none (or when the bar is gone).
  QPointer<KestovaStepBar> myParent;

  // A fresh random opaque hit colour.
  static fw::Color RandomDetectColor();

 private:
  // Asks the bar for a repaint.
  void report(const char* key) override;

  fw::Ref<fw::ColorGroup> backgroundColorActive_;
  fw::Ref<fw::ColorGroup> backgroundColorInactive_;
  QString description_;
  fw::Ref<fw::ColorGroup> descriptionColorActive_;
  fw::Ref<fw::ColorGroup> descriptionColorInactive_;
  fw::Ref<fw::Picture> iconActive_;
  fw::Ref<fw::Picture> iconInactive_;
  Alignments textAlignment_ = Alignments::Left;
  QString title_;
  fw::Ref<fw::ColorGroup> titleColorActive_;
  fw::Ref<fw::ColorGroup> titleColorInactive_;
};
