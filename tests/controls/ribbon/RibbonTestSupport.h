#pragma once
// What the ribbon tests share: a recording observer, a paint counter, the
// ribbon's private layout rules and hosted-control records, and builders
// of small trees.

#include "controls/ribbon/KestovaRibbon.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/graphics/Picture.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

struct KestovaRibbonTestAccess {
  static int64_t getGroupWidth(const KestovaRibbon& r, const fw::Ref<KestovaRibbonGroup>& g) {
    return r.getGroupWidth(g);
  }
  static bool hasHiddenItems(const KestovaRibbon::ItemRef& item) { return KestovaRibbon::hasHiddenItems(item); }
  static fw::Ref<fw::Picture> buildRetinaPicture(int64_t size, const std::vector<QString>& pictures) {
    return KestovaRibbon::buildRetinaPicture(size, pictures);
  }
  static const fw::Ref<fw::Picture>& tick(const KestovaRibbon& r) { return r.icon_Dropdown_Tick; }
  static const fw::Ref<fw::Picture>& caret(const KestovaRibbon& r) { return r.icon_Dropdown_Caret; }
  static const std::optional<fw::Rect>& tabCaretBounds(const KestovaRibbon& r) { return r.tabCaretBounds; }
  // Lists a hosted item as placed by the last paint (the rendering's part).
  static void place(KestovaRibbon& r, const KestovaRibbon::ItemRef& item, const fw::Rect& bounds) {
    item->bounds = bounds;
    r.rectChildren.push_back(item);
  }
  static void rectsUpdate(KestovaRibbon& r) { r.rectsUpdate(); }
  static void rectsHide(KestovaRibbon& r) { r.rectsHide(); }
  static int64_t placingPasses(const KestovaRibbon& r) { return r.placingPasses_; }
};

namespace ribbontest {

using Access = KestovaRibbonTestAccess;
using ItemRef = fw::Ref<KestovaRibbonItem>;
using TabRef = fw::Ref<KestovaRibbonTab>;
using GroupRef = fw::Ref<KestovaRibbonGroup>;
using ColumnRef = fw::Ref<KestovaRibbonColumn>;

// Records every notification: the sender and the key.
class Recorder : public KestovaUpdateInterface {
 public:
  struct Call {
    const KestovaRibbonItem* sender;
    std::string key;
  };
  std::vector<Call> calls;

  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    calls.push_back({sender.As<KestovaRibbonItem>().get(), key.toStdString()});
  }
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.key);
    return out;
  }
};

// Counts what a widget receives of one kind of event.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

inline TabRef tabNamed(const QString& caption) { return fw::New<KestovaRibbonTab>(caption); }

}  // namespace ribbontest
