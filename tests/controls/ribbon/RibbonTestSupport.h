/*
 * Lets tests set up a ribbon's internal state, run one of its internal steps alone and inspect
 * what that leaves behind. The access struct holds no data: its calls forward to the ribbon passed
 * in or read and write that ribbon's members, so effects last from one call to the next. A test
 * typically seeds state with hover, hideTabs or place, calls a resolver or renderer, then reads
 * the lists or checks the returned picture with the pixel helpers. The recorder and the event
 * counter watch from outside and accumulate until they are destroyed.
 */
#pragma once
// What the ribbon tests share: a recording observer, a paint counter, the
// ribbon's private layout rules and hosted-control records, and builders
// of small trees.

#include "controls/ribbon/KestovaRibbon.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QEvent>
#include <QPalette>
#include <QObject>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Several accessors return references to the ribbon's own members, not copies. Such a reference
// shows later changes and must not outlive the ribbon, so copy the value when a test needs to
// compare before and after.
struct KestovaRibbonTestAccess {
  static int64_t getGroupWidth(const KestovaRibbon& r, const fw::Ref<KestovaRibbonGroup>& g) {
    return r.getGroupWidth(g);
  }
  static bool hasHiddenItems(const KestovaRibbon::ItemRef& item) { return KestovaRibbon::hasHiddenItems(item); }
  static fw::Ref<fw::Picture> buildRetinaPicture(int64_t size, const std::vector<QString>& pictures) {
    return KestovaRibbon::buildRetinaPicture(size, pictures);
  }
  static const fw::Ref<fw::Picture>& tick(const KestovaRibbon& r) { return r.iconDropdownTick_; }
  static const fw::Ref<fw::Picture>& caret(const KestovaRibbon& r) { return r.iconDropdownCaret_; }
  static const std::optional<fw::Rect>& tabCaretBounds(const KestovaRibbon& r) { return r.tabCaretBounds_; }
  // Lists a hosted item as placed by the last paint (the rendering's part).
  static void place(KestovaRibbon& r, const KestovaRibbon::ItemRef& item, const fw::Rect& bounds) {
    // The item is shared, not copied, so the caller's own reference sees these bounds too. It must
    // not be null.
    item->bounds = bounds;
    // Appends without looking for an existing entry: placing the same item twice lists it twice.
    // Call clearRectChildren first when a test needs a fresh list.
    r.rectChildren_.push_back(item);
  }
  static void rectsUpdate(KestovaRibbon& r) { r.rectsUpdate(); }
  static void rectsHide(KestovaRibbon& r) { r.rectsHide(); }
  static int64_t placingPasses(const KestovaRibbon& r) { return r.placingPasses_; }

  // ---- Pointer state, as hit testing and the press leave it ------------------------
  static void hover(KestovaRibbon& r, const KestovaRibbon::ItemRef& item, bool down = false) {
    // Sets the hovered item and the press together. As down defaults to false, calling hover again
    // without it also ends a press set earlier. The caret's hover flag is separate and stays as it
    // was.
    r.objectHover_ = item;
    r.mouseDown_ = down;
  }
  static const KestovaRibbon::ItemRef& hovered(const KestovaRibbon& r) { return r.objectHover_; }
  static bool mouseDown(const KestovaRibbon& r) { return r.mouseDown_; }
  static bool caretHover(const KestovaRibbon& r) { return r.tabCaretHover_; }
  static void caretHover(KestovaRibbon& r, bool on) { r.tabCaretHover_ = on; }
  // What the tab bar's rendering leaves when tabs have no room.
  static void hideTabs(KestovaRibbon& r, std::vector<KestovaRibbon::TabRef> tabs, const fw::Rect& caret) {
    // Replaces the earlier list instead of adding to it; the argument is taken by value so that it
    // can be moved in.
    r.hiddenTabs_ = std::move(tabs);
    // The optional bounds hold a value after this even when the tab list is empty, so a test of a
    // ribbon without a caret should not call hideTabs at all.
    r.tabCaretBounds_ = caret;
  }
  static const fw::Ref<fw::Picture>& buffer(const KestovaRibbon& r) { return r.picBuffer_; }

  // ---- Resolvers ------------------------------------------------------------------
  static fw::Color buttonBG(const KestovaRibbon& r, const KestovaRibbonButton& b) { return r.getButtonBGColor(b); }
  static fw::Color buttonBorder(const KestovaRibbon& r, const KestovaRibbonButton& b) { return r.getButtonBorderColor(b); }
  static fw::Color buttonText(const KestovaRibbon& r, const KestovaRibbonButton& b) { return r.getButtonTextColor(b); }
  static fw::Color staticBG(const KestovaRibbon& r, const KestovaRibbonButton& b) { return r.getStaticButtonBGColor(b); }
  static fw::Color staticBorder(const KestovaRibbon& r, const KestovaRibbonButton& b) {
    return r.getStaticButtonBorderColor(b);
  }
  static fw::Color staticText(const KestovaRibbon& r, const KestovaRibbonButton& b) { return r.getStaticButtonTextColor(b); }
  static fw::Color tabBG(const KestovaRibbon& r, const KestovaRibbonTab& t) { return r.getTabBGColor(t); }
  static fw::Color tabBorder(const KestovaRibbon& r, const KestovaRibbonTab& t) { return r.getTabBorderColor(t); }
  static fw::Color tabText(const KestovaRibbon& r, const KestovaRibbonTab& t) { return r.getTabTextColor(t); }
  static fw::Color groupBG(const KestovaRibbon& r, const KestovaRibbonGroup& g) { return r.getGroupBackgroundColor(g); }
  static fw::Color groupBorder(const KestovaRibbon& r, const KestovaRibbonGroup& g) { return r.getGroupBorderColor(g); }
  static fw::Color groupText(const KestovaRibbon& r, const KestovaRibbonGroup& g) { return r.getGroupTextColor(g); }
  static fw::Color separator(const KestovaRibbon& r, const KestovaRibbonSeparator* s) { return r.getSeparatorColor(s); }
  static fw::Color border(const KestovaRibbon& r) { return r.getBorderColor(); }
  // Overload of tick that gives a colour; the one with the ribbon alone gives the stored tick
  // picture.
  static fw::Color tick(const KestovaRibbon& r, const KestovaRibbonItem* item) { return r.getTickColor(item); }

  // ---- Helpers ----------------------------------------------------------------------
  static void applyTextProperties(const KestovaRibbon& r, const KestovaRibbonItem* item, fw::Graphics& g) {
    r.applyTextProperties(item, g);
  }
  static fw::Ref<fw::Picture> colorizeIcon(const fw::Ref<fw::Picture>& icon, fw::Color c) {
    return KestovaRibbon::colorizeIcon(icon, c);
  }
  static fw::Ref<fw::Picture> getButtonIcon(const KestovaRibbon& r, const KestovaRibbonButton* b, int64_t size) {
    return r.getButtonIcon(b, size);
  }
  static fw::Ref<fw::Picture> shiftIcon(const KestovaRibbon& r, const fw::Ref<fw::Picture>& icon) { return r.shiftIcon(icon); }

  // ---- Hit testing and menus ------------------------------------------------------------
  static KestovaRibbon::ItemRef hoverObject(const KestovaRibbon& r, double x, double y) { return r.getHoverObject(x, y); }
  static fw::Ref<fw::DesktopMenuItem> overflowMenu(const KestovaRibbon& r, const KestovaRibbon::ItemRef& item) {
    return r.buildOverflowMenu(item);
  }
  static fw::Ref<fw::DesktopMenuItem> menuItem(const KestovaRibbon& r, const KestovaRibbon::ItemRef& item) {
    return r.buildMenuItemForObject(item);
  }

  // ---- Renderers --------------------------------------------------------------------
  static fw::Ref<fw::Picture> drawButton(const KestovaRibbon& r, const KestovaRibbonButton* b, int64_t width) {
    return r.drawItemButton(b, width);
  }
  static fw::Ref<fw::Picture> drawSeparator(const KestovaRibbon& r, const KestovaRibbonSeparator* s, int64_t w,
                                            int64_t h) {
    return r.drawItemSeparator(s, w, h);
  }
  // Takes the ribbon as non-const, as do the group, content and tab bar forwarders below, while
  // the button and separator ones take it const. Drawing these larger parts can leave state in the
  // ribbon, such as hidden tabs or unplaced items, which the accessors further down read.
  static fw::Ref<fw::Picture> drawColumn(KestovaRibbon& r, const fw::Ref<KestovaRibbonColumn>& c, int64_t available,
                                         int64_t height, int64_t left, int64_t top) {
    return r.drawItemColumn(c, available, height, left, top);
  }
  static fw::Ref<fw::Picture> drawGroup(KestovaRibbon& r, const fw::Ref<KestovaRibbonGroup>& g, int64_t width,
                                        int64_t left, int64_t top) {
    return r.drawItemGroup(g, width, left, top);
  }
  static fw::Ref<fw::Picture> drawContent(KestovaRibbon& r, const KestovaRibbon::TabRef& tab) {
    return r.drawTabContent(tab);
  }
  static fw::Ref<fw::Picture> drawTabBar(KestovaRibbon& r) { return r.drawTabBar(); }
  static size_t recolouredMarks(const KestovaRibbon& r) { return r.markCache_.size(); }
  static const std::vector<KestovaRibbon::TabRef>& hiddenTabs(const KestovaRibbon& r) { return r.hiddenTabs_; }
  static const std::vector<KestovaRibbon::ItemRef>& rectChildren(const KestovaRibbon& r) { return r.rectChildren_; }
  // The hosted items a group's drawing had no room for.
  static const std::vector<KestovaRibbon::ItemRef>& unplaced(const KestovaRibbon& r) { return r.unplaced_; }
  // Both lists emptied, as a repaint begins.
  static void clearRectChildren(KestovaRibbon& r) {
    // Entries added by place stay listed until something clears them. Only the lists are emptied
    // here; the items keep the bounds they were given.
    r.rectChildren_.clear();
    r.unplaced_.clear();
  }
  // Asks the ribbon for its layout at each call and returns the rectangle by value, so a result
  // kept from before a change does not follow it.
  static fw::Rect tabArea(const KestovaRibbon& r) { return r.layout().tabArea; }
  static int64_t captionWidth(const KestovaRibbon& r, const KestovaRibbonItem& item, const QString& text) {
    return r.captionWidth(item, text);
  }
  static double captionHeight(const KestovaRibbon& r, const KestovaRibbonItem& item, const QString& text, double wrap) {
    return r.captionHeight(item, text, wrap);
  }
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
    // Not an owning pointer: it identifies the sender for comparison and must not be dereferenced
    // once the item may be gone.
    const KestovaRibbonItem* sender;
    std::string key;
  };
  // In order of arrival with repeats kept, so a test can check both sequence and count. Clear it
  // to ignore the notifications of the setup.
  std::vector<Call> calls;

  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    calls.push_back({sender.As<KestovaRibbonItem>().get(), key.toStdString()});
  }
  // Must be overridden to do nothing here: calls of this kind leave no entry in calls.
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
  // The watched widget must not be null. Qt drops the filter when either object is destroyed, so
  // the counter may go before the widget or after it. Events sent to the widget's children are not
  // counted.
  EventCounter(QWidget* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    // False passes the event on, so the widget still handles it and counting does not alter the
    // behaviour under test.
    return false;
  }

 private:
  QEvent::Type type_;
};

inline TabRef tabNamed(const QString& caption) { return fw::New<KestovaRibbonTab>(caption); }

// &cRRGGBBAA (the transparency last, 00 opaque), as the ribbon's colours
// are written.
inline fw::Color rgba(uint32_t rrggbbaa) { return fw::Color::FromWord(((rrggbbaa & 0xFF) << 24) | (rrggbbaa >> 8)); }

// The desktop in its dark appearance for the scope's lifetime.
class DarkDesktop {
 public:
  // Needs a live QApplication. The palette is saved before it is changed, and the dark one starts
  // as a copy, so roles other than the two set below keep their colours.
  DarkDesktop() : saved_(QApplication::palette()) {
    QPalette dark = saved_;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
  }
  // Puts back the palette found at construction, so nested scopes must end in reverse order, as
  // local variables do.
  ~DarkDesktop() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

// A square bitmap of n pixels, opaque red: drawn as a button's icon it
// comes out in the style's flat colour.
inline fw::Ref<fw::Picture> squareIcon(int n = 32) {
  // The colour set through the first Graphics() call applies to the fill made through the second,
  // and the fill covers all n by n pixels, leaving no transparent edge.
  auto picture = fw::New<fw::Picture>(n, n);
  picture->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
  picture->Graphics().FillRectangle(0, 0, n, n);
  return picture;
}

// A pixel of a picture: colour and opacity as stored (not premultiplied).
inline QColor pixelOf(const fw::Ref<fw::Picture>& picture, int x, int y) {
  // Converts the whole picture at each call, so loops over many pixels should convert once, as
  // anyDrawn does. The point must lie inside the picture: outside it QImage returns an invalid
  // colour.
  return picture->ToQImage().pixelColor(x, y);
}
inline int alphaAt(const fw::Ref<fw::Picture>& picture, int x, int y) { return pixelOf(picture, x, y).alpha(); }

// Whether any pixel of the rectangle from (x0, y0) to before (x1, y1) is
// drawn.
inline bool anyDrawn(const fw::Ref<fw::Picture>& p, int x0, int y0, int x1, int y1) {
  const QImage image = p->ToQImage();
  // Both ends are clamped to the picture, so a rectangle may reach past its edges: on a picture 4
  // pixels wide, x from -3 to 9 visits columns 0 to 3. An empty, reversed or fully outside
  // rectangle visits nothing and gives false. Any opacity above zero counts as drawn, even a faint
  // soft edge.
  for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

}  // namespace ribbontest
