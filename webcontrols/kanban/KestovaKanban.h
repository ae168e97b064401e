#pragma once
// KestovaKanban: the kanban board. A web control whose page shows the
// board's columns side by side, each a header (title, subtitle, menu, add
// button) over a list of cards that the user drags within and between
// columns; columns are dragged to reorder them.
//
// The program keeps the model and the page only shows it: columns
// (KestovaKanbanColumn), their cards (KestovaKanbanItem) and menu entries
// (KestovaKanbanMenuItem), the cards' list entries (KestovaKanbanListItem).
// Every model object reports a changed property through
// KestovaUpdateInterface and the board answers with one page script; the
// page's messages come back as the board's events. Scripts sent before the
// page is ready wait and run, in the order sent, right after the page's
// start-up script (which makes the two drag instances).
//
// Texts stay HTML by design (titles, contents, captions, menu entries), so
// tags, links and "<fa...>" icons show; each passes the web kit's HTML
// sanitiser on its way into the page, so no text can carry script. A custom
// theme goes into the page's theme style element and cannot close it.
//
// Mouse: a drag starts anywhere on a card or a column (DragBehavior
// Anywhere) or only on its handle (Handle); a grab inside a card never moves
// its column. A card or column let go outside every drop area goes back
// (Revert) or leaves the page (Remove), for cards and columns apart
// (DropBehavior, ColumnDropBehavior).
//
// The board takes over its base's Closing, ControlReady, ExecuteEvent,
// FileDropped, Resized and Setup events: its users get Close instead of
// Closing and none of the others. The board is its own iterator over its
// columns (one cursor, as KestovaKanbanColumn over its cards).

#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class KestovaKanbanChild;
class KestovaKanbanColumn;
class KestovaKanbanItem;
class KestovaKanbanListItem;
class KestovaKanbanMenuItem;

class KestovaKanban : public KestovaWebUIControl, public KestovaUpdateInterface {
 public:
  // The contextual colour of a part of a column, card or list entry.
  enum class Indicators : int64_t {
    None = 0,
    Primary = 1,
    Secondary = 2,
    Success = 3,
    Danger = 4,
    Warning = 5,
    Info = 6,
    Light = 7,
    Dark = 8,
    Link = 9,
  };
  // Where a drag may start. Other values leave the page's drag target unset,
  // which drags from anywhere.
  enum class DragBehaviors : int64_t { Anywhere = 0, Handle = 1 };
  // What an element let go outside every drop area does. Other values: it
  // neither goes back nor leaves (dragula's plain cancel).
  enum class DropBehaviors : int64_t { Revert = 0, Remove = 1 };

  using ColumnRef = fw::Ref<KestovaKanbanColumn>;
  using ItemRef = fw::Ref<KestovaKanbanItem>;
  using ListItemRef = fw::Ref<KestovaKanbanListItem>;
  using MenuItemRef = fw::Ref<KestovaKanbanMenuItem>;

  KestovaKanban();
  ~KestovaKanban() override;

  // ---- Events ---------------------------------------------------------------------------
  fw::Event<void()> Close;
  fw::Event<void(const ColumnRef& column)> ColumnAddPressed;
  fw::Event<void(const ColumnRef& column, const MenuItemRef& menuItem)> ColumnMenuItemPressed;
  // newIndex: the column's place in the board after the move.
  fw::Event<void(const ColumnRef& column, int64_t newIndex)> ColumnMoved;
  fw::Event<void(const ColumnRef& column)> ColumnPressed;
  fw::Event<void(const ColumnRef& column)> ColumnRemoved;
  fw::Event<void(const ColumnRef& column)> ColumnSubtitleChanged;
  fw::Event<void(const ColumnRef& column)> ColumnTitleChanged;
  fw::Event<void(const ItemRef& item)> ItemAvatarPressed;
  fw::Event<void(const ItemRef& item)> ItemButtonPressed;
  fw::Event<void(const ItemRef& item)> ItemContentChanged;
  fw::Event<void(const ItemRef& item, const ColumnRef& fromColumn, int64_t fromIndex, const ColumnRef& toColumn,
                 int64_t toIndex)>
      ItemMoved;
  fw::Event<void(const ItemRef& item)> ItemPressed;
  fw::Event<void(const ItemRef& item, const ColumnRef& column)> ItemRemoved;
  fw::Event<void(const ItemRef& item)> ItemTitleChanged;
  fw::Event<void(const ItemRef& item)> ItemValueChanged;
  fw::Event<void(const ItemRef& item, const ListItemRef& listItem)> ListItemChanged;
  fw::Event<void(const ItemRef& item, const ListItemRef& listItem)> ListItemPressed;
  // Declared for the placing program; the board never raises it.
  fw::Event<void()> Shown;

  // Whether the placing program handles the board's event of that name
  // (compared ignoring case); False for names the board does not define.
  bool IsEventImplemented(const QString& name) const;

  // ---- Columns ----------------------------------------------------------------------------
  // Nil is ignored. The board becomes the owner of the column and of every
  // card, list entry and menu entry it holds, and the column goes to the
  // page with them (also twice, when added twice). Insert: a negative index
  // counts as 0, one past the last goes through AddColumn.
  virtual void AddColumn(const ColumnRef& column);
  virtual void InsertColumn(int64_t index, const ColumnRef& column);
  // The first position holding that very column; a column not on the board
  // changes nothing. The column keeps its owner, its cards and its sent mark.
  virtual void RemoveColumn(const ColumnRef& column);
  // Through RemoveColumn, the last column first.
  virtual void RemoveAllColumns();
  // Nil outside 0 .. LastColumnIndex.
  virtual ColumnRef Column(int64_t index) const;
  virtual int64_t LastColumnIndex() const { return int64_t(columns_.size()) - 1; }
  // Scrolls the page to the element (nothing when it is not in the page).
  // NilObjectException for Nil.
  virtual void ScrollTo(const ColumnRef& column);
  virtual void ScrollTo(const ItemRef& item);

  // ---- Cards, menu entries and list entries ---------------------------------------------
  // Nil arguments are ignored. Add and Insert make the board the object's
  // owner and the holder (column or card) its holder, and send the element
  // when the holder is in the page; Insert clamps the index as InsertColumn
  // and goes through Add past the end. Remove takes out the first position
  // holding that very object and keeps its owner and holder; Remove all goes
  // through Remove, the last first.
  virtual void AddItem(const ColumnRef& column, const ItemRef& item);
  virtual void InsertItem(int64_t index, const ColumnRef& column, const ItemRef& item);
  virtual void RemoveItem(const ColumnRef& column, const ItemRef& item);
  virtual void RemoveAllItems(const ColumnRef& column);
  virtual ItemRef Item(const ColumnRef& column, int64_t index) const;
  virtual int64_t LastItemIndex(const ColumnRef& column) const;

  virtual void AddMenuItem(const ColumnRef& column, const MenuItemRef& menuItem);
  virtual void InsertMenuItem(int64_t index, const ColumnRef& column, const MenuItemRef& menuItem);
  virtual void RemoveMenuItem(const ColumnRef& column, const MenuItemRef& menuItem);
  virtual void RemoveAllMenuItems(const ColumnRef& column);
  virtual MenuItemRef MenuItem(const ColumnRef& column, int64_t index) const;
  virtual int64_t LastMenuItemIndex(const ColumnRef& column) const;

  virtual void AddListItem(const ItemRef& item, const ListItemRef& listItem);
  virtual void InsertListItem(int64_t index, const ItemRef& item, const ListItemRef& listItem);
  virtual void RemoveListItem(const ItemRef& item, const ListItemRef& listItem);
  virtual void RemoveAllListItems(const ItemRef& item);
  // A Nil card: Nil for a negative index, NilObjectException otherwise.
  virtual ListItemRef ListItem(const ItemRef& item, int64_t index) const;
  // NilObjectException for a Nil card.
  virtual int64_t LastListItemIndex(const ItemRef& item) const;

  // ---- Mark-up ------------------------------------------------------------------------------
  // Scripts that leave one new element, not yet placed, in a page variable:
  // newListItem, newMenuItem, newCard, newColumn (its card area in
  // newColumnCardArea). Texts are HTML; "<fa...>" tags become icons and
  // nothing in them can run. A list entry needs its card and the card its
  // column; Nil or a missing holder: NilObjectException.
  virtual QString listItemToString(const ListItemRef& listItem);
  virtual QString menuItemToString(const ColumnRef& column, const MenuItemRef& menuItem);
  virtual QString itemToString(const ItemRef& item);
  virtual QString columnToString(const ColumnRef& column);
  // The avatar's and the picture's source: the picture as a PNG data
  // address when there is one, else the address property (maybe empty).
  virtual QString getItemAvatarURL(const ItemRef& item);
  virtual QString getItemImageURL(const ItemRef& item);
  // "btn btn-sm btn-[outline-]<colour>[ text-<colour>]"; no button colour
  // gives primary and drops the caption colour.
  virtual QString getItemButtonClasses(const ItemRef& item);
  // "btn-[outline-]<colour>[ text-<caption colour>]", primary alone without
  // a button colour.
  virtual QString getColButtonClasses(const ColumnRef& column);
  // A page-function fragment: the elements of class className under e get
  // the class again plus options.<optionName> when that is set.
  static QString BuildClassString(const QString& className, const QString& optionName);

  // ---- Iteration over the columns -------------------------------------------------------
  KestovaKanban& Iterator() { return *this; }
  bool MoveNext();
  // The column under the cursor; Nil past the end (columns removed during the
  // loop). OutOfBoundsException before the first MoveNext (or after the last).
  ColumnRef Value() const;
  KestovaSelfIterator<KestovaKanban, ColumnRef> begin() { return KestovaSelfIterator<KestovaKanban, ColumnRef>(this); }
  KestovaSelfIterator<KestovaKanban, ColumnRef> end() { return {}; }

  // ---- Properties -------------------------------------------------------------------------
  // Each setter sends its script on every assignment, the current value
  // included (waiting for the page when it is not ready yet).
  //
  // Cards and columns let go outside every drop area.
  DropBehaviors ColumnDropBehavior() const { return columnDropBehavior_; }
  void ColumnDropBehavior(DropBehaviors value);
  DropBehaviors DropBehavior() const { return dropBehavior_; }
  void DropBehavior(DropBehaviors value);
  // Where a drag starts; also shows or hides the handles in the page.
  DragBehaviors DragBehavior() const { return dragBehavior_; }
  void DragBehavior(DragBehaviors value);
  // Drag handles of movable cards and columns: those built later follow it,
  // and those in the page are shown or hidden at once.
  bool ShowDragHandles() const { return showDragHandles_; }
  void ShowDragHandles(bool value);

  // The width of a column without a fixed width, in percent of the row (held
  // to 10-100), per screen class: extra small (below 576 pixels), small,
  // medium (from 768), large, extra large. The page uses twelfths of the
  // row: getColumnsWidth(percent).
  int64_t ColumnsWidthExtraSmall() const { return columnsPerRowExtraSmall_; }
  void ColumnsWidthExtraSmall(int64_t percent);
  int64_t ColumnsWidthSmall() const { return columnsPerRowSmall_; }
  void ColumnsWidthSmall(int64_t percent);
  int64_t ColumnsWidthMedium() const { return columnsPerRowMedium_; }
  void ColumnsWidthMedium(int64_t percent);
  int64_t ColumnsWidthLarge() const { return columnsPerRowLarge_; }
  void ColumnsWidthLarge(int64_t percent);
  int64_t ColumnsWidthExtraLarge() const { return columnsPerRowExtraLarge_; }
  void ColumnsWidthExtraLarge(int64_t percent);

  // A whole style sheet in place of the built-in light and dark Bootstrap
  // sheets (empty: the built-in ones, dark first, each under its
  // prefers-color-scheme media rule).
  const QString& CustomTheme() const { return customTheme_; }
  void CustomTheme(const QString& css);

  // For the placing program when the system appearance changes (the board
  // also calls it on the kit's appearance change): shows the built-in sheet
  // of the current appearance alone, also over a custom theme (which
  // CustomTheme keeps and the next assignment or page build restores).
  void AppearanceChanged();

  // ---- Shared helpers -----------------------------------------------------------------------
  // The Bootstrap colour word of 1-9 ("primary" ... "link"); empty otherwise.
  // Every page builder and update script asks the board for it, so a
  // subclass's words reach the page.
  virtual QString indicatorToClass(Indicators value) const;
  // prefix + indicatorToClass(value).
  QString indicatorClass(const char* prefix, Indicators value) const;
  // Twelfths of the row covering percent: Ceiling(0.12 x percent).
  static int64_t getColumnsWidth(int64_t percent);

  // ---- KestovaUpdateInterface ------------------------------------------------------------------
  // A model object's report; objects of other classes are ignored.
  void UpdateProperty(const fw::Variant& item, const QString& key) override;
  // A report with the previous value of an indicator; menu entries and other
  // objects are ignored.
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& item, const fw::Variant& value) override;

 protected:
  // Reading: the system's current appearance. Assigning ignores the value
  // given: it records the system's appearance and puts that appearance's
  // built-in sheet alone into the theme element.
  bool DarkMode() const;
  void DarkMode(bool value);

  // The page: its head block, its column container and its start-up script.
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  void onControlReady() override;
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  void onFileDropped(const QString& address) override;
  void onResized() override;
  void onClosing() override;
  void onAppearanceChanged() override;

  // Lookups by ID (ignoring case), first in board order. With a holder only
  // its own list is searched; with Nil the whole board.
  ColumnRef columnFromID(const QString& id) const;
  ItemRef itemFromID(const QString& id, const ColumnRef& column) const;
  ListItemRef listItemFromID(const QString& id, const ItemRef& item) const;
  MenuItemRef menuItemFromID(const QString& id, const ColumnRef& column) const;

  // The scripts behind the drag and drop settings.
  QString dragulaColumnOptionsToString() const;
  QString dragulaColumns() const;
  QString dragulaItemOptionsToString() const;
  QString dragulaItems() const;
  void updateDragBehavior();
  void themeUpdate();
  // Empty: everything reaches the page through the scripts of the
  // operations, the start-up script and the head.
  void UpdateOptions() {}

  // The built-in sheets, each inside its media rule.
  static QString darkThemeBlock();
  static QString lightThemeBlock();

  bool isInitialized_ = false;
  bool darkMode_ = false;

 private:
  // ---- Mark-up helpers ------------------------------------------------------------------------
  // A model text as a page expression giving its cleaned mark-up.
  static QString markupOf(const QString& text);
  // Whether a new element's drag handle shows (as the drag-behaviour script
  // decides for those in the page).
  bool showsHandle(bool canDrag) const;
  // Gives the column and everything it holds the board and their holders.
  void adoptContents(const ColumnRef& column);
  static QString columnPlacement(const QString& placeLine);
  // ---- Per-object property scripts (the update scripts fill these) --------------------------
  void updateColumnProperty(const ColumnRef& column, const QString& key);
  void updateColumnPropertyMultiple(const ColumnRef& column, const QString& key, Indicators previous);
  void updateItemProperty(const ItemRef& item, const QString& key);
  void updateItemPropertyMultiple(const ItemRef& item, const QString& key, Indicators previous);
  void updateListItemProperty(const ListItemRef& listItem, const QString& key);
  void updateListItemPropertyMultiple(const ListItemRef& listItem, const QString& key, Indicators previous);
  void updateMenuItemProperty(const MenuItemRef& menuItem, const QString& key);
  // ---- Page messages (the page-event handling fills this) -----------------------------------
  void handlePageMessage(const QString& name, const fw::Ref<fw::JSONItem>& content);

  void detachElement(const QString& id);
  // Makes the board the object's owner and remembers it, so the owner link
  // is cleared when the board goes away first.
  void adopt(const fw::Ref<KestovaKanbanChild>& child);
  void sendSpill(const char* dataKey, DropBehaviors value);
  void setColumnsWidth(int64_t& field, const char* prefix, int64_t percent);

  std::vector<ColumnRef> columns_;
  int64_t iterationIndex_ = -1;
  DropBehaviors columnDropBehavior_ = DropBehaviors::Revert;
  int64_t columnsPerRowExtraLarge_ = 20;
  int64_t columnsPerRowExtraSmall_ = 100;
  int64_t columnsPerRowLarge_ = 33;
  int64_t columnsPerRowMedium_ = 50;
  int64_t columnsPerRowSmall_ = 50;
  QString customTheme_;
  DragBehaviors dragBehavior_ = DragBehaviors::Anywhere;
  DropBehaviors dropBehavior_ = DropBehaviors::Revert;
  bool showDragHandles_ = false;
  std::vector<fw::WeakRef<KestovaKanbanChild>> adopted_;
};
