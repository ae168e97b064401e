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
  void AddItem(const ItemRef& card);
  void InsertItem(int64_t index, const ItemRef& card);
  void RemoveItem(const ItemRef& card);
  void RemoveAllItems();
  // Nil outside 0 .. LastItemIndex.
  ItemRef Item(int64_t index) const;
  int64_t LastItemIndex() const { return int64_t(Items.size()) - 1; }

  // ---- Menu entries (the same rules) --------------------------------------------------
  void AddMenuItem(const MenuItemRef& entry);
  void InsertMenuItem(int64_t index, const MenuItemRef& entry);
  void RemoveMenuItem(const MenuItemRef& entry);
  void RemoveAllMenuItems();
  MenuItemRef MenuItem(int64_t index) const;
  int64_t LastMenuItemIndex() const { return int64_t(MenuItems.size()) - 1; }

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
  bool AllowReorder() const { return mAllowReorder; }
  void AllowReorder(bool value) { setReported(mAllowReorder, value, "allowReorder"); }
  // The frame's border in pixels; below 0 the theme's.
  int64_t BorderSize() const { return mBorderSize; }
  void BorderSize(int64_t value) { setReported(mBorderSize, value, "borderSize"); }
  const QString& ButtonCaption() const { return mButtonCaption; }
  void ButtonCaption(const QString& value) { setReported(mButtonCaption, value, "buttonCaption"); }
  bool ButtonEnabled() const { return mButtonEnabled; }
  void ButtonEnabled(bool value) { setReported(mButtonEnabled, value, "buttonEnabled"); }
  bool ButtonOutline() const { return mButtonOutline; }
  void ButtonOutline(bool value) { setReported(mButtonOutline, value, "buttonOutline"); }
  // Whether the column itself can be dragged among the columns.
  bool CanDrag() const { return mCanDrag; }
  void CanDrag(bool value) { setReported(mCanDrag, value, "canDrag"); }
  bool CanEditSubtitle() const { return mCanEditSubtitle; }
  void CanEditSubtitle(bool value) { setReported(mCanEditSubtitle, value, "subtitleEdit"); }
  bool CanEditTitle() const { return mTitleEditable; }
  void CanEditTitle(bool value) { setReported(mTitleEditable, value, "titleEdit"); }
  bool HasButton() const { return mHasButton; }
  void HasButton(bool value) { setReported(mHasButton, value, "hasButton"); }
  bool HasMenuButton() const { return mHasMenuButton; }
  void HasMenuButton(bool value) { setReported(mHasMenuButton, value, "hasMenuButton"); }
  Indicators Indicator() const { return mIndicator; }
  void Indicator(Indicators value) { setIndicator(mIndicator, value, "indicator"); }
  Indicators IndicatorBorder() const { return mIndicatorBorder; }
  void IndicatorBorder(Indicators value) { setIndicator(mIndicatorBorder, value, "indicatorBorder"); }
  // None shows as Primary.
  Indicators IndicatorButton() const { return mIndicatorButton; }
  void IndicatorButton(Indicators value) { setIndicator(mIndicatorButton, value, "indicatorButton"); }
  Indicators IndicatorButtonCaption() const { return mIndicatorButtonCaption; }
  void IndicatorButtonCaption(Indicators value) {
    setIndicator(mIndicatorButtonCaption, value, "indicatorButtonCaption");
  }
  Indicators IndicatorHeader() const { return mIndicatorHeader; }
  void IndicatorHeader(Indicators value) { setIndicator(mIndicatorHeader, value, "indicatorHeader"); }
  Indicators IndicatorMenuButton() const { return mIndicatorMenuButton; }
  void IndicatorMenuButton(Indicators value) { setIndicator(mIndicatorMenuButton, value, "indicatorMenuButton"); }
  // None shows muted text.
  Indicators IndicatorSubtitle() const { return mIndicatorSubtitle; }
  void IndicatorSubtitle(Indicators value) { setIndicator(mIndicatorSubtitle, value, "indicatorSubtitle"); }
  Indicators IndicatorTitle() const { return mIndicatorTitle; }
  void IndicatorTitle(Indicators value) { setIndicator(mIndicatorTitle, value, "indicatorTitle"); }
  const QString& Subtitle() const { return mSubtitle; }
  void Subtitle(const QString& value) { setReported(mSubtitle, value, "subtitle"); }
  const QString& Title() const { return mTitle; }
  void Title(const QString& value) { setReported(mTitle, value, "title"); }
  // -1: the board's responsive widths; 0 or more: a fixed width in pixels;
  // other negative values: neither.
  int64_t Width() const { return mWidth; }
  void Width(int64_t value) { setReported(mWidth, value, "width"); }

  // ---- Kept by the board --------------------------------------------------------------
  // True once the board has sent the column's mark-up to the page; never
  // reset. Card and menu scripts go to the page only while it is True.
  bool isSent = false;
  std::vector<ItemRef> Items;
  std::vector<MenuItemRef> MenuItems;
  // Written straight by the page's add-button message, without a report:
  // the page has disabled the button itself.
  bool mButtonEnabled = true;

 private:
  KestovaKanban* board() const;

  int64_t iterationIndex = -1;
  bool mAllowReorder = true;
  int64_t mBorderSize = -1;
  QString mButtonCaption = QStringLiteral("Add Card");
  bool mButtonOutline = false;
  bool mCanDrag = false;
  bool mCanEditSubtitle = false;
  bool mHasButton = false;
  bool mHasMenuButton = false;
  Indicators mIndicator = Indicators::None;
  Indicators mIndicatorBorder = Indicators::None;
  Indicators mIndicatorButton = Indicators::None;
  Indicators mIndicatorButtonCaption = Indicators::None;
  Indicators mIndicatorHeader = Indicators::None;
  Indicators mIndicatorMenuButton = Indicators::None;
  Indicators mIndicatorSubtitle = Indicators::None;
  Indicators mIndicatorTitle = Indicators::None;
  QString mSubtitle;
  QString mTitle;
  bool mTitleEditable = false;
  int64_t mWidth = -1;
};
