#pragma once
// KestovaTaskList: a title bar over a vertical stack of task cards
// (KestovaTaskListItem) that the mouse wheel scrolls.
//
// A card shows its title, its content and, when it has one, a check box. The
// card under the pointer also shows its close button (when the card's
// CanClose), an edit button (when the list is Editable) and a menu button
// (when the card has a Menu); the title bar shows the list's own three
// buttons while the pointer is over it.
//
// Input, gesture by gesture:
// - Moving the pointer works out the part under it (Part: title bar, card,
//   button, check box) from the current layout (partAt). A card's buttons
//   appear with the repaint after the pointer reached the card, and answer
//   from the next move; the held pointer coming back over the list, which
//   moves no more before its release, finds the button under it at once.
// - The cards moving under a still pointer (scrolled by the wheel or code,
//   a card added, removed or measured anew, the list resized) find the part
//   under it again (HoverFollowsLayout, ContentMoved); as no move comes
//   before the click, the buttons shown there answer at once.
// - A release acts on what the last move found: on the title bar, its close
//   (ClickClose), edit (ClickEdit) and menu (pops up Menu, MenuAction)
//   buttons; on a card, the first of: check box (toggles Value, then
//   ItemValueChange), close (ItemClickClose; removed unless it answers True),
//   edit (only for an Editable card: ItemClickEdit; unless it answers True
//   the in-place editor opens over the card), menu (pops up the card's Menu,
//   ItemMenuAction, raised only while the list still holds the card when
//   the menu closes), anywhere else ItemClick.
// - The wheel moves the cards 10 points per notch, between GetScrollMax and
//   0, and raises ScrollChange every turn; it answers True (the wheel goes no
//   further), also on a disabled list and while an in-place editor is open,
//   neither of which scrolls.
//
// The list is its own iterator (Iterator, MoveNext, Value share one cursor).

#include "controls/tasklist/KestovaTaskListItem.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw {
class Picture;
}

class KestovaTaskList : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using Alignments = KestovaTaskListItem::Alignments;
  using ItemRef = fw::Ref<KestovaTaskListItem>;
  using MenuRef = fw::Ref<fw::DesktopMenuItem>;

  KestovaTaskList();
  ~KestovaTaskList() override;

  // ---- Events --------------------------------------------------------------
  fw::Event<void()> ClickClose;
  fw::Event<void()> ClickEdit;
  fw::Event<void(const ItemRef& item)> ItemClick;
  // True keeps the card.
  fw::Event<bool(const ItemRef& item)> ItemClickClose;
  // True opens no editor.
  fw::Event<bool(const ItemRef& item)> ItemClickEdit;
  fw::Event<void(const ItemRef& item, const MenuRef& chosen)> ItemMenuAction;
  fw::Event<void(const ItemRef& item)> ItemValueChange;
  fw::Event<void(const MenuRef& chosen)> MenuAction;
  fw::Event<void(int64_t scrollPosition, int64_t scrollMax)> ScrollChange;

  // ---- Properties ----------------------------------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setProperty(backgroundColor_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v, KestovaSuite::Dirty::Repaint); }
  // The title bar offers a close button.
  bool CanClose() const { return canRemove_; }
  void CanClose(bool v) { setPlaced(canRemove_, v); }
  // BackgroundColor, BorderColor, TitlebarColor, TitlebarTextColor and the
  // cards' own colours replace the built-in ones.
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { setProperty(customColors_, v, KestovaSuite::Dirty::Repaint); }
  // Edit buttons on the title bar and the hovered card.
  bool Editable() const { return canEdit_; }
  void Editable(bool v) { setPlaced(canEdit_, v); }
  // Kept for the window; nothing in the list reads it, and setting it does
  // not repaint.
  bool HideOnComplete() const { return hideOnComplete_; }
  void HideOnComplete(bool v) { hideOnComplete_ = v; }
  const MenuRef& Menu() const { return menu_; }
  void Menu(MenuRef v) { setPlaced(menu_, v); }
  // Vertical offset of the cards in points: 0 shows the first card under the
  // title bar, negative values move the cards up. Stored unchecked; a
  // positive value paints as 0 and is set back to 0 after that paint.
  int64_t ScrollPosition() const { return scrollPosition_; }
  void ScrollPosition(int64_t v) {
    if (setPlaced(scrollPosition_, v)) ContentMoved();  // the cards slide under the pointer
  }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v, KestovaSuite::Dirty::Layout); }
  fw::Color TitlebarColor() const { return titlebarColor_; }
  void TitlebarColor(fw::Color v) { setProperty(titlebarColor_, v, KestovaSuite::Dirty::Repaint); }
  bool TitlebarTextBold() const { return titlebarTextBold_; }
  void TitlebarTextBold(bool v) { setProperty(titlebarTextBold_, v, KestovaSuite::Dirty::Layout); }
  fw::Color TitlebarTextColor() const { return titlebarTextColor_; }
  void TitlebarTextColor(fw::Color v) { setProperty(titlebarTextColor_, v, KestovaSuite::Dirty::Repaint); }
  const QString& TitlebarTextFont() const { return titlebarTextFont_; }
  void TitlebarTextFont(const QString& v) { setProperty(titlebarTextFont_, v, KestovaSuite::Dirty::Layout); }
  bool TitlebarTextItalic() const { return titlebarTextItalic_; }
  void TitlebarTextItalic(bool v) { setProperty(titlebarTextItalic_, v, KestovaSuite::Dirty::Layout); }
  int64_t TitlebarTextSize() const { return titlebarTextSize_; }
  void TitlebarTextSize(int64_t v) { setProperty(titlebarTextSize_, v, KestovaSuite::Dirty::Layout); }
  bool TitlebarTextUnderline() const { return titlebarTextUnderline_; }
  void TitlebarTextUnderline(bool v) { setProperty(titlebarTextUnderline_, v, KestovaSuite::Dirty::Layout); }
  Alignments TitleTextAlignment() const { return titlebarAlignment_; }
  void TitleTextAlignment(Alignments v) { setProperty(titlebarAlignment_, v, KestovaSuite::Dirty::Repaint); }

  // The card whose in-place editor is open (the latest opened); Nil when none.
  ItemRef editItem;

  // ---- Cards ---------------------------------------------------------------
  // Appends a card and makes this list its observer; Nil does nothing. A card
  // added twice is listed twice.
  virtual void AddItem(const ItemRef& item);
  // An index below 0 counts as 0; past the last index appends.
  virtual void InsertItem(int64_t index, const ItemRef& item);
  // Nil outside 0 to the last index.
  virtual ItemRef Item(int64_t index) const;
  // -1 when absent.
  virtual int64_t ItemIndex(const ItemRef& item) const;
  virtual void RemoveAll();
  // An absent card, or an index out of range, does nothing. The removed card
  // keeps its observer and rectangle; hover and edit state stay.
  virtual void RemoveItem(const ItemRef& item);
  virtual void RemoveItem(int64_t index);

  // ---- Iteration (one shared cursor) ----------------------------------------
  KestovaTaskList* Iterator() { return this; }
  bool MoveNext();
  ItemRef Value() const;
  KestovaSelfIterator<KestovaTaskList, ItemRef> begin() { return KestovaSelfIterator<KestovaTaskList, ItemRef>(this); }
  KestovaSelfIterator<KestovaTaskList, ItemRef> end() { return {}; }

  // ---- Scrolling -------------------------------------------------------------
  // Content height in points: the title bar, each card with the gap above
  // it, and the gap under the last card.
  int64_t GetScrollHeight() const;
  // The lowest ScrollPosition: at it the last card ends 2 points above the
  // control's bottom edge. Positive while the cards fit.
  int64_t GetScrollMax() const;

  // ---- Colours ---------------------------------------------------------------
  // Each channel moved by amount and kept within 0-255; alpha unchanged.
  static fw::Color Darken(fw::Color color, int amount);
  static fw::Color Lighten(fw::Color color, int amount);
  // The icon (base64 PNG) as a picture of its size, in colour where the icon
  // is opaque and clear elsewhere.
  static fw::Ref<fw::Picture> Icon_Draw(const QString& base64Png, fw::Color color);

  // ---- Item-update interface ---------------------------------------------
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Geometry --------------------------------------------------------------
  // The title bar in points.
  fw::Rect TitleRect() const;
  // The title bar's buttons in device pixels of the control; none while not shown.
  std::optional<fw::Rect> TitleCloseRect() const { return layout().titleClose; }
  std::optional<fw::Rect> TitleEditRect() const { return layout().titleEdit; }
  std::optional<fw::Rect> TitleMenuRect() const { return layout().titleMenu; }
  // The first card whose rectangle contains the point (edges included).
  ItemRef itemFromXY(double x, double y) const;
  // Whether the pixel rectangle, in points, contains the point; none never does.
  bool isOver(const fw::Point& p, const std::optional<fw::Rect>& pixels) const;

  // ---- Parts under the pointer -----------------------------------------------
  // The title bar and its buttons; a card, its check box and its buttons.
  enum class Part { None, Title, TitleClose, TitleEdit, TitleMenu, Card, Check, Close, Edit, Menu };
  // A part and, for a card's parts, its card.
  struct Hit {
    Part part = Part::None;
    ItemRef item;
    bool operator==(const Hit& o) const { return part == o.part && item.get() == o.item.get(); }
  };
  // The part under a point in points, from the layout as drawn now: on the
  // title bar its buttons, else on the card itemFromXY finds its check box,
  // close, edit and menu buttons, in that order.
  Hit partAt(double x, double y) const;
  // Where a part lies, in device pixels of the control, as laid out now:
  // the check box and buttons of the card (item), the title bar's buttons
  // (item Nil); none where not shown.
  std::optional<fw::Rect> PartBounds(const ItemRef& item, Part part) const;

  // The pictures a paint places: the title bar and one card, in device pixels.
  fw::Ref<fw::Picture> DrawTitlebar() const;
  fw::Ref<fw::Picture> DrawItem(const ItemRef& item) const;

  // Hover state, for tests and the painters: what the last move found.
  bool OverTitle() const { return isTitlePart(hovered_.part); }
  const ItemRef& OverItem() const { return hovered_.item; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  // The cards moved under a pointer that rests: no move comes before the
  // click, so the buttons shown under it answer at once.
  void onPointerRests(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseExit() override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;

 private:
  // Whether an in-place editor stands over a card (two may stand side by
  // side, editItem naming only the latest).
  bool editorOpen() const;
  // Text and sizes of the title bar and the cards, in device pixels: what
  // depends on texts, fonts, width and scale, not on scroll or hover.
  struct CardMeasure {
    KestovaTaskListItem* item = nullptr;
    int width = 0;   // card width
    int height = 0;  // card height
  };
  struct Measure {
    double scale = 1;
    int barWidth = 0, barHeight = 0;  // title bar
    int titleM = 0;                   // title width + 1
    std::vector<CardMeasure> cards;   // in Items order, Nil entries left out
  };
  // Where everything is now: measures placed by scroll and hover.
  struct Layout {
    fw::Rect title;  // points
    std::optional<fw::Rect> titleClose, titleEdit, titleMenu;  // device pixels
    struct Card {
      KestovaTaskListItem* item = nullptr;
      int top = 0;  // device pixels
      int width = 0, height = 0;
      // Device pixels of the control; none where not shown.
      std::optional<fw::Rect> check, close, edit, menu;
    };
    std::vector<Card> cards;
  };
  const Measure& measure() const;
  const Layout& layout() const;
  Layout computeLayout() const;
  // The card's columns [left, right) and rows [top, bottom) of its pixels;
  // all of it by default. Nil when that holds no pixel.
  fw::Ref<fw::Picture> drawCard(const Layout::Card& card, int left = 0, int top = 0, int right = -1,
                                int bottom = -1) const;
  // The title bar's columns [x0, x1) of its pixels.
  fw::Ref<fw::Picture> drawTitlebar(int x0, int x1) const;
  // A setter for what moves things without changing their measures.
  template <typename T, typename V>
  bool setPlaced(T& field, const V& v) {
    if (!setProperty(field, v, KestovaSuite::Dirty::Repaint)) return false;
    ++placeStamp_;
    return true;
  }
  static bool isTitlePart(Part part) {
    return part == Part::Title || part == Part::TitleClose || part == Part::TitleEdit || part == Part::TitleMenu;
  }
  // The laid-out card whose rectangle the item holds (its last listing).
  const Layout::Card* cardOf(const KestovaTaskListItem* item) const;
  void hoverChanged();
  void hover(const Hit& hit);
  void clearHover();
  void notifyChange();

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;

  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  bool canEdit_ = false;
  bool canRemove_ = false;
  bool customColors_ = false;
  bool hideOnComplete_ = false;
  MenuRef menu_;
  int64_t scrollPosition_ = 0;
  QString title_ = QStringLiteral("Untitled");
  Alignments titlebarAlignment_ = Alignments::Left;
  fw::Color titlebarColor_ = fw::Color::RGB(0, 0, 0);
  bool titlebarTextBold_ = true;
  fw::Color titlebarTextColor_ = fw::Color::RGB(0, 0, 0);
  QString titlebarTextFont_ = QStringLiteral("Helvetica");
  bool titlebarTextItalic_ = false;
  int64_t titlebarTextSize_ = 14;
  bool titlebarTextUnderline_ = false;

  // What the last move found; the release acts on it.
  Hit hovered_;
  // From the press the list took to its release: a move then is the held
  // pointer coming back over the list.
  bool pressHeld_ = false;

  mutable KestovaSuite::LayoutCache<Measure> measure_;
  // Each card's height by the item's version, at one width, scale and
  // appearance of the system, so a change re-measures only the card that
  // changed.
  struct CardHeight {
    uint64_t version = 0;
    int height = 0;
  };
  mutable std::unordered_map<const KestovaTaskListItem*, CardHeight> cardHeights_;
  mutable std::tuple<int, double, uint64_t> cardHeightsAt_{-1, 0, 0};
  // The placement depends on the measure, the scroll position and the hover
  // state; placeStamp_ moves with those.
  uint64_t placeStamp_ = 1;
  mutable KestovaSuite::CacheKey layoutKey_;
  mutable uint64_t layoutPlace_ = 0;
  mutable const KestovaTaskListItem* layoutEdit_ = nullptr;
  mutable Layout layout_;
};
