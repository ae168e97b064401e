#pragma once
// KestovaKanbanColumn: one column of the kanban board: a header with title,
// subtitle, drop-down menu (KestovaKanbanMenuItem) and drag handle, its cards
// (KestovaKanbanItem) from the top down, and an optional button at its foot
// ("Add Card" unless told otherwise).
//
// Without a board (before the board's AddColumn or InsertColumn) the list
// operations change the column's own lists and setters only store. On a
// board the list operations go to the board, which changes the lists and
// the page, and every assignment is reported (see KestovaKanbanChild.h).
// Item, MenuItem and the Last...Index functions always read the column's
// own lists.
//
// The column is its own iterator over its cards, with one cursor: a loop
// left early resumes after that card the next time; a loop run to its end
// starts again from the first.
//
//   for (const auto& card : *column) { ... }

#include "foundation/base/KestovaSelfIterator.h"
#include "webcontrols/kanban/KestovaKanbanChild.h"

#include <vector>

class KestovaKanbanColumn : public KestovaKanbanChild {
 public:
  using Indicators = KestovaKanban::Indicators;
  using ItemRef = fw::Ref<KestovaKanbanItem>;
  using MenuItemRef = fw::Ref<KestovaKanbanMenuItem>;

  KestovaKanbanColumn();
  // The third text replaces "Add Card", an empty one included.
  KestovaKanbanColumn(const QString& title, const QString& subtitle, const QString& buttonCaption);
  ~KestovaKanbanColumn() override;

  // ---- Cards --------------------------------------------------------------------------
  // Nil is ignored. Without a board: Add and Insert make this column the
  // card's owner (the card gets no board); Insert takes 0 .. the card count
  // (else OutOfBoundsException); Remove takes out the first position holding
  // this very card. On a board each goes to the board's operation.
  virtual void AddItem(const ItemRef& card);
  virtual void InsertItem(int64_t index, const ItemRef& card);
  virtual void RemoveItem(const ItemRef& card);
  virtual void RemoveAllItems();
  // Nil outside 0 .. LastItemIndex.
  virtual ItemRef Item(int64_t index) const;
  virtual int64_t LastItemIndex() const { return int64_t(Items.size()) - 1; }

  // ---- Menu entries (the same rules) --------------------------------------------------
  virtual void AddMenuItem(const MenuItemRef& entry);
  virtual void InsertMenuItem(int64_t index, const MenuItemRef& entry);
  virtual void RemoveMenuItem(const MenuItemRef& entry);
  virtual void RemoveAllMenuItems();
  virtual MenuItemRef MenuItem(int64_t index) const;
  virtual int64_t LastMenuItemIndex() const { return int64_t(MenuItems.size()) - 1; }

  // ---- Iteration over the cards -------------------------------------------------------
  KestovaKanbanColumn& Iterator() { return *this; }
  bool MoveNext();
  // The card under the cursor; Nil when the cursor stands on none.
  ItemRef Value() const;
  KestovaSelfIterator<KestovaKanbanColumn, ItemRef> begin() {
    return KestovaSelfIterator<KestovaKanbanColumn, ItemRef>(&Iterator());
  }
  KestovaSelfIterator<KestovaKanbanColumn, ItemRef> end() { return {}; }

  // ---- Properties (each assignment reports, see KestovaKanbanChild.h) ------------------
  // False: a card that came from this column may not be dropped back into
  // it elsewhere; other columns still take it.
  bool AllowReorder() const { return allowReorder_; }
  void AllowReorder(bool value) { setReported(allowReorder_, value, "allowReorder"); }
  // The frame's border in pixels; below 0 the theme's.
  int64_t BorderSize() const { return borderSize_; }
  void BorderSize(int64_t value) { setReported(borderSize_, value, "borderSize"); }
  const QString& ButtonCaption() const { return buttonCaption_; }
  void ButtonCaption(const QString& value) { setReported(buttonCaption_, value, "buttonCaption"); }
  bool ButtonEnabled() const { return buttonEnabled_; }
  void ButtonEnabled(bool value) { setReported(buttonEnabled_, value, "buttonEnabled"); }
  bool ButtonOutline() const { return buttonOutline_; }
  void ButtonOutline(bool value) { setReported(buttonOutline_, value, "buttonOutline"); }
  // Whether the column itself can be dragged among the columns.
  bool CanDrag() const { return canDrag_; }
  void CanDrag(bool value) { setReported(canDrag_, value, "canDrag"); }
  bool CanEditSubtitle() const { return canEditSubtitle_; }
  void CanEditSubtitle(bool value) { setReported(canEditSubtitle_, value, "subtitleEdit"); }
  bool CanEditTitle() const { return titleEditable_; }
  void CanEditTitle(bool value) { setReported(titleEditable_, value, "titleEdit"); }
  bool HasButton() const { return hasButton_; }
  void HasButton(bool value) { setReported(hasButton_, value, "hasButton"); }
  bool HasMenuButton() const { return hasMenuButton_; }
  void HasMenuButton(bool value) { setReported(hasMenuButton_, value, "hasMenuButton"); }
  Indicators Indicator() const { return indicator_; }
  void Indicator(Indicators value) { setIndicator(indicator_, value, "indicator"); }
  Indicators IndicatorBorder() const { return indicatorBorder_; }
  void IndicatorBorder(Indicators value) { setIndicator(indicatorBorder_, value, "indicatorBorder"); }
  // None shows as Primary.
  Indicators IndicatorButton() const { return indicatorButton_; }
  void IndicatorButton(Indicators value) { setIndicator(indicatorButton_, value, "indicatorButton"); }
  Indicators IndicatorButtonCaption() const { return indicatorButtonCaption_; }
  void IndicatorButtonCaption(Indicators value) {
    setIndicator(indicatorButtonCaption_, value, "indicatorButtonCaption");
  }
  Indicators IndicatorHeader() const { return indicatorHeader_; }
  void IndicatorHeader(Indicators value) { setIndicator(indicatorHeader_, value, "indicatorHeader"); }
  Indicators IndicatorMenuButton() const { return indicatorMenuButton_; }
  void IndicatorMenuButton(Indicators value) { setIndicator(indicatorMenuButton_, value, "indicatorMenuButton"); }
  // None shows muted text.
  Indicators IndicatorSubtitle() const { return indicatorSubtitle_; }
  void IndicatorSubtitle(Indicators value) { setIndicator(indicatorSubtitle_, value, "indicatorSubtitle"); }
  Indicators IndicatorTitle() const { return indicatorTitle_; }
  void IndicatorTitle(Indicators value) { setIndicator(indicatorTitle_, value, "indicatorTitle"); }
  const QString& Subtitle() const { return subtitle_; }
  void Subtitle(const QString& value) { setReported(subtitle_, value, "subtitle"); }
  const QString& Title() const { return title_; }
  void Title(const QString& value) { setReported(title_, value, "title"); }
  // -1: the board's responsive widths; 0 or more: a fixed width in pixels;
  // other negative values: neither.
  int64_t Width() const { return width_; }
  void Width(int64_t value) { setReported(width_, value, "width"); }

  // ---- Kept by the board --------------------------------------------------------------
  // True once the board has sent the column's mark-up to the page; never
  // reset. Card and menu scripts go to the page only while it is True.
  bool isSent = false;
  std::vector<ItemRef> Items;
  std::vector<MenuItemRef> MenuItems;
  // Written straight by the page's add-button message, without a report:
  // the page has disabled the button itself.
  bool buttonEnabled_ = true;

 private:
  KestovaKanban* board() const;

  int64_t iterationIndex_ = -1;
  bool allowReorder_ = true;
  int64_t borderSize_ = -1;
  QString buttonCaption_ = QStringLiteral("Add Card");
  bool buttonOutline_ = false;
  bool canDrag_ = false;
  bool canEditSubtitle_ = false;
  bool hasButton_ = false;
  bool hasMenuButton_ = false;
  Indicators indicator_ = Indicators::None;
  Indicators indicatorBorder_ = Indicators::None;
  Indicators indicatorButton_ = Indicators::None;
  Indicators indicatorButtonCaption_ = Indicators::None;
  Indicators indicatorHeader_ = Indicators::None;
  Indicators indicatorMenuButton_ = Indicators::None;
  Indicators indicatorSubtitle_ = Indicators::None;
  Indicators indicatorTitle_ = Indicators::None;
  QString subtitle_;
  QString title_;
  bool titleEditable_ = false;
  int64_t width_ = -1;
};
