/*
 * Builds a demo window around a kanban board and writes what the user does there into a list below
 * it. The constructor sizes the window and creates the controls; the board's Opening event then
 * fills it with sample columns through addMenu and makeStatic. Later board events pass through the
 * lambdas set in createControls to one kkbDemo method apiece, and these, apart from the plain card
 * press, end in logMessage. The window keeps no control pointers as members: methods find a
 * control by its name, so the names tie creation, lookup and tab order together.
 */
#include "demos/webboards/wndKanban.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "demos/webboards/WebBoardPictures.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/Place.h"
#include "framework/values/DateTime.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <QFile>

using fw::Color;
using fw::Locks;
using Indicators = KestovaKanban::Indicators;

namespace {

// Gives the column seven entries in listing order: two built with a leading true, the second of
// them without a caption, then five numbered ones. Called while the column is still being set up,
// before it joins the board.
void addMenu(KestovaKanbanColumn& column) {
  column.AddMenuItem(fw::New<KestovaKanbanMenuItem>(true, QStringLiteral("Menu Header")));
  column.AddMenuItem(fw::New<KestovaKanbanMenuItem>(true));
  for (int n = 1; n <= 5; ++n) {
    auto entry = fw::New<KestovaKanbanMenuItem>(QStringLiteral("Menu Item ") + QString::number(n));
    // The suffix goes onto the caption the entry already has, so n = 3 gives "Menu Item 3
    // (Disabled)" and the numbering runs on unbroken to 5.
    if (n == 3) {
      entry->Caption(entry->Caption() + QStringLiteral(" (Disabled)"));
      entry->Enabled(false);
    }
    column.AddMenuItem(entry);
  }
}

// Turns an ordinary sample card into its column's showpiece: fixed in place, yet with title and
// content still editable. columnNumber counts from 1 and picks one of two variants at the end, so
// the settings common to both must come first; the even variant overrides the Primary indicator
// set here.
void makeStatic(KestovaKanbanItem& card, int columnNumber) {
  card.Content(QStringLiteral("This item is <strong>static</strong>. It cannot be dragged between columns."));
  card.CanDrag(false);
  card.CanEditTitle(true);
  card.CanEditContent(true);
  card.ButtonOutline(false);
  card.Indicator(Indicators::Primary);
  card.IndicatorTitle(Indicators::Light);
  card.IndicatorContent(Indicators::Light);
  card.IndicatorButton(Indicators::Light);
  card.IndicatorButtonCaption(Indicators::Primary);

  // The heading is a normal list item styled by the HTML in its caption. It is added first to
  // stand above the three entries, and cannot be pressed, though its text may still be edited.
  auto header = fw::New<KestovaKanbanListItem>(QStringLiteral(
      "<div style='text-align:center;width:100%;font-weight: 600;font-size: 1.1rem;'>List Header</div>"));
  header->Indicator(Indicators::Secondary);
  header->CanPress(false);
  header->CanEdit(true);
  card.AddListItem(header);
  for (int n = 1; n <= 3; ++n) {
    auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("List Item ") + QString::number(n));
    entry->Indicator(Indicators::Primary);
    card.AddListItem(entry);
  }

  // Odd columns (1, 3, 5) trade the card's button for a checkbox. Even ones (2, 4, 6) leave the
  // button setting alone and get the Danger indicator, an avatar and a picture, so both kinds of
  // card stand side by side on the board.
  if (columnNumber % 2 == 1) {
    card.HasButton(false);
    card.HasCheckbox(true);
  } else {
    card.Indicator(Indicators::Danger);
    card.AvatarURL(WebBoardPictures::KanbanAvatar());
    card.ImageURL(WebBoardPictures::KanbanCardImage());
  }
}

}  // namespace

const QString& wndKanban::ThemeSheet() {
  // The lambda runs at the first call and its result is kept for the rest of the run, so the
  // resource is read once however often the theme is switched. A failed open is kept too: the
  // empty string stays and the file is not tried again. The static outlives the callers, which
  // makes returning a reference possible.
  static const QString sheet = [] {
    QFile file(QStringLiteral(":/webboards/cerulean/bootstrap.min.css"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }();
  return sheet;
}

// The design size is applied before createControls because the positions there are written for a
// window of 1042 by 634.
wndKanban::wndKanban(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  createControls();
}

wndKanban::~wndKanban() = default;

// These lookups go by the name given to fw::Place in createControls. A renamed control must be
// renamed here and in the tab order as well; the compiler does not notice a mismatch.
KestovaKanban* wndKanban::kkbDemo() const { return demos::NamedControl<KestovaKanban>(*this, "kkbDemo"); }
fw::DesktopButton* wndKanban::btnAddCol() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnAddCol"); }
fw::DesktopListBox* wndKanban::lstEvents() const { return demos::NamedControl<fw::DesktopListBox>(*this, "lstEvents"); }
fw::DesktopCheckBox* wndKanban::checkTheme() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "checkTheme"); }

// The layout leaves 12 between neighbours: the board ends at 441 and the log starts at 453, the
// log ends at 582 and the button row starts at 594. A change to one height has to be carried
// through to the controls below it.
void wndKanban::createControls() {
  // Each control gets its design settings before its handlers, so none of
  // them runs for a design value.
  auto* board = fw::Place(new KestovaKanban, QStringLiteral("kkbDemo"), 0, 0, 1042, 441, Locks::All);
  AddControl(board);
  board->ColumnDropBehavior(KestovaKanban::DropBehaviors::Revert);
  board->DropBehavior(KestovaKanban::DropBehaviors::Revert);
  board->DragBehavior(KestovaKanban::DragBehaviors::Anywhere);
  board->ShowDragHandles(false);
  board->ColumnsWidthExtraSmall(100);
  board->ColumnsWidthSmall(50);
  board->ColumnsWidthMedium(50);
  board->ColumnsWidthLarge(33);
  board->ColumnsWidthExtraLarge(20);
  // CustomTheme stays empty: the page starts with the board's own sheet.
  board->ShowLoaderOnEvents(false);
  board->AddEditMenuHandlers();
  // Opening also captures the board and hands it on, so the sample data is filled in without a
  // lookup by name. The handlers below capture just the window, which must therefore outlive their
  // calls.
  board->Opening = [this, board] { kkbDemoOpening(*board); };
  board->ListItemPressed = [this](const ItemRef& c, const KestovaKanban::ListItemRef& l) {
    kkbDemoListItemPressed(c, l);
  };
  board->ListItemChanged = [this](const ItemRef& c, const KestovaKanban::ListItemRef& l) {
    kkbDemoListItemChanged(c, l);
  };
  board->ItemValueChanged = [this](const ItemRef& c) { kkbDemoItemValueChanged(c); };
  board->ItemTitleChanged = [this](const ItemRef& c) { kkbDemoItemTitleChanged(c); };
  board->ItemRemoved = [this](const ItemRef& c, const ColumnRef& col) { kkbDemoItemRemoved(c, col); };
  board->ItemMoved = [this](const ItemRef& c, const ColumnRef& from, int64_t fromIndex, const ColumnRef& to,
                            int64_t toIndex) { kkbDemoItemMoved(c, from, fromIndex, to, toIndex); };
  board->ItemContentChanged = [this](const ItemRef& c) { kkbDemoItemContentChanged(c); };
  board->ItemButtonPressed = [this](const ItemRef& c) { kkbDemoItemButtonPressed(c); };
  board->ItemAvatarPressed = [this](const ItemRef& c) { kkbDemoItemAvatarPressed(c); };
  board->ColumnTitleChanged = [this](const ColumnRef& col) { kkbDemoColumnTitleChanged(col); };
  board->ColumnSubtitleChanged = [this](const ColumnRef& col) { kkbDemoColumnSubtitleChanged(col); };
  board->ColumnRemoved = [this](const ColumnRef& col) { kkbDemoColumnRemoved(col); };
  board->ColumnMoved = [this](const ColumnRef& col, int64_t index) { kkbDemoColumnMoved(col, index); };
  board->ColumnMenuItemPressed = [this](const ColumnRef& col, const KestovaKanban::MenuItemRef& entry) {
    kkbDemoColumnMenuItemPressed(col, entry);
  };
  board->ColumnAddPressed = [this](const ColumnRef& col) { kkbDemoColumnAddPressed(col); };
  board->ItemPressed = [this](const ItemRef& c) { kkbDemoItemPressed(c); };

  auto* add = fw::Place(new fw::DesktopButton(QStringLiteral("Add Column")), QStringLiteral("btnAddCol"), 20, 594, 145,
                        20, Locks::Left | Locks::Bottom);
  AddControl(add);
  add->Pressed = [this] { btnAddColPressed(); };

  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 0, 453, 1042, 129,
                        Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(log);
  log->ColumnCount(2);
  log->ColumnWidths(QStringLiteral("30%,"));
  log->HasHeader(true);
  // The tab parts the heading text into the two columns set by ColumnCount.
  log->InitialValue(QStringLiteral("Event\tInfo"));
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->HasHorizontalScrollbar(false);
  log->AllowAutoHideScrollbars(true);

  // Kept on its top-left lock as designed: in a tall window the list, which
  // follows the bottom, comes over it.
  auto* theme = fw::Place(new fw::DesktopCheckBox(QStringLiteral("CustomTheme")), QStringLiteral("checkTheme"), 874,
                          594, 148, 20, Locks::Left | Locks::Top);
  AddControl(theme);
  theme->ValueChanged = [this] { checkThemeValueChanged(); };

  // The order is given by control name, so it comes last, when the four controls have been added.
  ApplyTabOrder(*this, {"kkbDemo", "btnAddCol", "lstEvents", "checkTheme"});
}

// ---- Log ------------------------------------------------------------------------

void wndKanban::logMessage(const QString& name, const QString& details) {
  // Keeps what follows the last dot: "wndKanban.kkbDemo.ItemMoved" becomes "ItemMoved". A name
  // without a dot is kept whole, as lastIndexOf then gives -1 and the cut starts at 0.
  fw::DesktopListBox* log = lstEvents();
  log->AddRowAt(0, name.mid(name.lastIndexOf(QLatin1Char('.')) + 1));
  // The details go into the row just inserted, so no other row may be added between these two
  // calls.
  log->CellTextAt(log->LastAddedRowIndex(), 1, details);
}

// ---- Sample board -------------------------------------------------------------

void wndKanban::kkbDemoOpening(KestovaKanban& board) {
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  for (int c = 1; c <= 6; ++c) {
    auto column = fw::New<KestovaKanbanColumn>(QStringLiteral("Column ") + QString::number(c),
                                               QStringLiteral("A column"), QStringLiteral("Add Card"));
    column->HasButton(true);
    column->HasMenuButton(true);
    // Among the sample columns, the first alone gets a border size and an editable title and
    // subtitle.
    if (c == 1) {
      column->BorderSize(3);
      column->CanEditTitle(true);
      column->CanEditSubtitle(true);
    }
    addMenu(*column);
    // InRange gives 1 to 5 and the added 1 makes that 2 to 6, so a column has at least one
    // ordinary card beside its static one.
    const int64_t cards = random->InRange(1, 5) + 1;
    for (int64_t k = 1; k <= cards; ++k) {
      auto card = fw::New<KestovaKanbanItem>(QStringLiteral("Column %1 Item %2").arg(c).arg(k),
                                             QStringLiteral("Item <strong>content</strong>"));
      // The first card of the column is the static one. It is changed before AddItem, so it enters
      // the column complete; for c = 2 and k = 1 it is titled "Column 2 Item 1".
      if (k == 1) makeStatic(*card, c);
      board.AddItem(column, card);
    }
    // The column joins the board last, with its menu and cards already in it.
    board.AddColumn(column);
  }
}

// ---- Board events -------------------------------------------------------------

void wndKanban::kkbDemoListItemPressed(const ItemRef&, const KestovaKanban::ListItemRef& listItem) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ListItemPressed"), listItem->Caption());
}

// Names the card as well as the list item, because the static cards share the captions "List Item
// 1" to "List Item 3" across columns.
void wndKanban::kkbDemoListItemChanged(const ItemRef& card, const KestovaKanban::ListItemRef& listItem) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ListItemChanged"),
             card->Title() + QStringLiteral(", ") + listItem->Caption());
}

void wndKanban::kkbDemoItemValueChanged(const ItemRef& card) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ItemValueChanged"),
             card->Title() + QStringLiteral(" = ") + fw::Str(card->Value()));
}

void wndKanban::kkbDemoItemTitleChanged(const ItemRef& card) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ItemTitleChanged"), card->Title());
}

void wndKanban::kkbDemoItemRemoved(const ItemRef& card, const ColumnRef& column) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ItemRemoved"), card->Title() + QStringLiteral(", ") + column->Title());
}

// The positions are dropped and the columns named by title, as in "Column 1 Item 2(Column 1 ->
// Column 3)".
void wndKanban::kkbDemoItemMoved(const ItemRef& card, const ColumnRef& from, int64_t, const ColumnRef& to, int64_t) {
  logMessage(
      QStringLiteral("wndKanban.kkbDemo.ItemMoved"),
      card->Title() + QStringLiteral("(") + from->Title() + QStringLiteral(" -> ") + to->Title() + QStringLiteral(")"));
}

// The content is logged as stored, so any markup in it shows up in the row.
void wndKanban::kkbDemoItemContentChanged(const ItemRef& card) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ItemContentChanged"),
             card->Title() + QStringLiteral(" = ") + card->Content());
}

void wndKanban::kkbDemoItemButtonPressed(const ItemRef& card) {
  // Enabling comes before logging, so the button is usable again whatever happens to the log row.
  card->ButtonEnabled(true);
  logMessage(QStringLiteral("wndKanban.kkbDemo.ItemButtonPressed"), card->Title());
}

void wndKanban::kkbDemoItemAvatarPressed(const ItemRef& card) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ItemAvatarPressed"), card->Title());
}

void wndKanban::kkbDemoColumnTitleChanged(const ColumnRef& column) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ColumnTitleChanged"), column->Title());
}

void wndKanban::kkbDemoColumnSubtitleChanged(const ColumnRef& column) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ColumnSubtitleChanged"),
             column->Title() + QStringLiteral(" = ") + column->Subtitle());
}

void wndKanban::kkbDemoColumnRemoved(const ColumnRef& column) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ColumnRemoved"), column->Title());
}

void wndKanban::kkbDemoColumnMoved(const ColumnRef& column, int64_t newIndex) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ColumnMoved"),
             column->Title() + QStringLiteral(" (") + QString::number(newIndex) + QStringLiteral(")"));
}

void wndKanban::kkbDemoColumnMenuItemPressed(const ColumnRef& column, const KestovaKanban::MenuItemRef& entry) {
  logMessage(QStringLiteral("wndKanban.kkbDemo.ColumnMenuItemPressed"),
             column->Title() + QStringLiteral(", ") + entry->Caption());
}

void wndKanban::kkbDemoColumnAddPressed(const ColumnRef& column) {
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  // Cards added this way share one title, so the time in the content is what tells them apart. The
  // card goes straight into the column the event names, without the board being looked up.
  column->AddItem(
      fw::New<KestovaKanbanItem>(QStringLiteral("New Card"), QStringLiteral("Card added at ") + now->SQLDateTime()));
  // The page disabled the button at the press; the card is in place now.
  column->ButtonEnabled(true);
  logMessage(QStringLiteral("wndKanban.kkbDemo.ColumnAddPressed"), column->Title());
}

void wndKanban::kkbDemoItemPressed(const ItemRef& card) {
  // Any border other than Primary becomes Primary, and Primary becomes None, so a second press
  // undoes the first. The state is read from the card itself, and nothing is logged.
  card->IndicatorBorder(card->IndicatorBorder() == Indicators::Primary ? Indicators::None : Indicators::Primary);
}

// ---- Button and theme -----------------------------------------------------------

void wndKanban::btnAddColPressed() {
  // The new column starts without cards or menu entries. Its "Hi!" button leads to
  // kkbDemoColumnAddPressed like that of a sample column, which is how it gets filled.
  auto column = fw::New<KestovaKanbanColumn>(QStringLiteral("New Column"), QStringLiteral("Dynamically Added"),
                                             QStringLiteral("Hi!"));
  column->HasButton(true);
  kkbDemo()->AddColumn(column);
}

// Ticked passes the bundled sheet, unticked an empty one, the state the board starts in. The
// checkbox is read at the time of the event, so the board follows its current value.
void wndKanban::checkThemeValueChanged() { kkbDemo()->CustomTheme(checkTheme()->Value() ? ThemeSheet() : QString()); }
