// Tag suggestion list.
//
// Sections:
//   1. Construction
//   2. Row painting
//   3. Selection

#include "controls/tagfield/KestovaTagContainer.h"

#include "controls/listbox/KestovaListbox.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaTagContainer::KestovaTagContainer() {
  Width(300);
  Height(158);
  Transparent(true);
  AllowFocus(false);
  AllowFocusRing(false);
  AllowTabs(true);

  // The list spans x -1 to 302 in a container 300 wide, so its left and right edges fall outside,
  // while top and bottom match the container's 0 and 158.
  auto* list = fw::Place(new KestovaListbox, QStringLiteral("lstTags"), -1, 0, 303, 158, fw::Locks::All);
  list->ColumnCount(1);
  list->DefaultRowHeight(24);
  list->HasHeading(false);
  list->Border(true);
  list->AlternateRowColors(true);
  list->RequiresSelection(false);
  list->ScrollbarVertical(false);
  list->ScrollbarHorizontal(false);
  list->AutoHideScrollBars(true);
  // A click on a row must leave the keyboard with txtSearch, whose key handlers
  // KestovaTagField::makePopup attaches.
  list->AllowFocus(false);
  // The lambdas call virtual methods, so a subclass's override takes effect without connecting the
  // list again.
  list->Change = [this] { lstTagsChange(); };
  list->CellTextPaint = [this](fw::Graphics& g, int64_t row, int column, double, double) {
    return lstTagsCellTextPaint(g, row, column);
  };
  AddControl(list);
  lstTags_ = list;

  // Above the visible area: it holds the focus and the typed text unseen.
  auto* field = fw::Place(new fw::DesktopTextField, QStringLiteral("txtSearch"), 0, -32, 303, 24,
                          fw::Locks::Left | fw::Locks::Top | fw::Locks::Right);
  field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  field->TextColor(fw::Color::RGB(0, 0, 0));
  field->Opening = [this] { txtSearchOpening(); };
  AddControl(field);
  txtSearch_ = field;
}

KestovaTagContainer::~KestovaTagContainer() = default;

void KestovaTagContainer::txtSearchOpening() {
  if (txtSearch_) txtSearch_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(247, 247, 247)));
}

// ---------------------------------------------------------------------------
// 2. Row painting
// ---------------------------------------------------------------------------

std::vector<QString> KestovaTagContainer::Fields(const QString& text, const QString& search) {
  // An empty search is found at every position without moving from forward, so the loop below
  // would never end.
  if (search.isEmpty()) return {text};
  std::vector<QString> pieces;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(search, from, Qt::CaseInsensitive);
    if (at < 0) break;
    pieces.push_back(text.mid(from, at - from));
    pieces.push_back(text.mid(at, search.length()));
    // Resuming after the whole match keeps occurrences from overlapping: "aaa" searched for "aa"
    // gives "", "aa", "a".
    from = at + search.length();
  }
  // The rest is added even when empty, so the count is always odd: "Banana" searched for "an"
  // gives "B", "an", "", "an", "a".
  pieces.push_back(text.mid(from));
  return pieces;
}

// The occurrences show the search text as typed, bold black on yellow, in a
// box 2 points inside the cell's top and bottom and as wide as that text.
void KestovaTagContainer::PaintCellText(fw::Graphics& g, const QString& text, const QString& search) {
  const double w = fw::TruncToInt(g.TextWidth(text) + 1);
  // The baseline that centres the text: with height 24, text height 16 and ascent 12 it is 12 + 12
  // - 8 = 16.
  const double b = fw::TruncToInt(g.FontAscent() + g.Height() / 2 - g.TextHeight(text, w) / 2);
  const std::vector<QString> pieces = Fields(text, search);
  g.DrawingColor(fw::Color::TextColor());
  double x = 0;
  // Even pieces are plain text; each odd one is an occurrence, drawn from search instead, so
  // "Banana" searched for "AN" shows as "BANANa".
  for (size_t i = 0; i < pieces.size(); i += 2) {
    g.DrawText(pieces[i], x, b, w);
    x += fw::TruncToInt(g.TextWidth(pieces[i]));
    if (i + 1 >= pieces.size()) break;
    g.Bold(true);
    // Measured once bold is on, so that the box and the next x fit the bold text; bold goes off
    // again before the next plain piece is measured.
    const double sw = g.TextWidth(search);
    g.DrawingColor(fw::Color::RGB(255, 242, 124));
    g.FillRectangle(x, 2, sw, g.Height() - 4);
    g.DrawingColor(fw::Color::RGB(0, 0, 0));
    g.DrawText(search, x, b, sw + 1);
    g.DrawingColor(fw::Color::TextColor());
    x += fw::TruncToInt(sw);
    g.Bold(false);
  }
}

bool KestovaTagContainer::lstTagsCellTextPaint(fw::Graphics& g, int64_t row, int column) {
  KestovaListbox* list = lstTags_;
  // List(row) is read only for an existing row; anything else draws no text but still returns
  // true.
  if (!list || row < 0 || row > list->ListCount() - 1 || column != 0) return true;
  // The search text is read at each paint, so a highlight changes only when its row is painted
  // again.
  PaintCellText(g, list->List(row), txtSearch_ ? txtSearch_->Text() : QString());
  return true;
}

// ---------------------------------------------------------------------------
// 3. Selection
// ---------------------------------------------------------------------------

void KestovaTagContainer::lstTagsChange() {
  fw::DesktopWindow* window = Window();
  if (!window) throw fw::NilObjectException("The tag list is on no window.");
  // The container can be placed in any window, but only a KestovaTagPopup can take the change, so
  // another kind raises an exception.
  auto* popup = dynamic_cast<KestovaTagPopup*>(window);
  if (!popup) throw fw::TypeMismatchException("The tag list is not shown in a tag pop-up.");
  popup->ListChange(*lstTags_);
}
