/*
 * Shows the colours held in one dictionary as a list of swatches, with a field above it that jumps
 * to a matching row. Construction builds the controls, turns each colour entry into a row and then
 * shows the window. A row's text is its key and rgba value, while its row tag carries the colour
 * itself. Both paint handlers read that tag, and the search reads the text.
 */
#include "demos/colors/wndColorsInspectDict.h"

#include "controls/listbox/KestovaListbox.h"
#include "demos/colors/ColorDemoGrid.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {
const fw::Color kInspectBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kInspectWhite = fw::Color::RGB(255, 255, 255);
}  // namespace

// The controls must exist before LoadValues, which adds rows to the list. The passed title
// replaces the first one. A null table makes LoadValues throw out of the constructor, so Show is
// not reached.
wndColorsInspectDict::wndColorsInspectDict(const QString& title, const fw::Ref<fw::Dictionary>& values) {
  Width(kDesignWidth);
  Height(kDesignHeight);
  Title(QStringLiteral("Inspector"));
  BackgroundColor(fw::New<fw::ColorGroup>(kInspectWhite));  // kept, not painted
  createControls();
  Title(title);
  values_ = values;
  LoadValues();
  Show();
}

wndColorsInspectDict::~wndColorsInspectDict() = default;

void wndColorsInspectDict::createControls() {
  lstMain_ = fw::Place(new KestovaListbox, QStringLiteral("lstMain"), 0, 22, 402, 378, Locks::All);
  KestovaListbox& list = *lstMain_;
  list.BackgroundColor(fw::New<fw::ColorGroup>(kInspectWhite));  // not drawn: no background colour of its own
  list.ColumnCount(1);
  list.ColumnsResizable(false);
  list.HasHeading(true);
  list.HeaderHeight(28);
  list.InitialValue(QStringLiteral("Colors"));
  list.DefaultRowHeight(50);
  list.AlternateRowColors(true);
  list.TextFont(QStringLiteral("Calibri"));
  list.TextSize(12);
  list.TextFontHeader(QStringLiteral("Calibri"));
  list.TextSizeHeader(12);
  list.Border(true);
  list.ScrollbarVertical(true);
  list.ScrollbarHorizontal(false);
  list.AutoHideScrollBars(true);
  list.SelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  list.RequiresSelection(false);
  list.HoverEffect = KestovaListbox::HoverEffects::HeaderOnly;
  list.GridLines(fw::DesktopListBox::GridLineStyles::Default);
  list.Hierarchical(false);
  list.EnableDrag(false);
  list.EnableDragReorder(false);
  list.HeaderChange = false;
  list.HeadingIndex(-1);
  list.SortedColumn(-1);
  list.ShowDropIndicator(false);
  list.ListIndex(0);  // the list is empty: nothing gets selected
  list.HasBackgroundColor(false);
  list.AllowFocus(false);
  list.AllowFocusRing(false);
  list.AllowTabs(true);
  list.TabIndex(0);
  list.EmbedWithin(this, 0, 22, 402, 378);
  list.CellBackgroundPaint = [this](fw::Graphics& g, int64_t row, int column) {
    return lstMainCellBackgroundPaint(g, row, column);
  };
  list.CellTextPaint = [this](fw::Graphics& g, int64_t row, int column, double, double) {
    return lstMainCellTextPaint(g, row, column);
  };

  textField1_ = fw::Place(new fw::DesktopTextField, QStringLiteral("TextField1"), 0, 0, 402, 22,
                          Locks::Left | Locks::Top);
  textField1_->BackgroundColor(fw::New<fw::ColorGroup>(kInspectWhite));
  textField1_->TextColor(kInspectBlack);
  textField1_->HasBorder(true);
  textField1_->AllowTabs(false);
  textField1_->TabIndex(1);
  AddControl(textField1_);
  textField1_->TextChanged = [this] { textField1TextChanged(); };
}

// Appends without clearing, so a second call would duplicate the rows.
void wndColorsInspectDict::LoadValues() {
  if (!values_) throw fw::NilObjectException(QStringLiteral("The inspected table is Nil"));
  for (int i = 0; i < values_->KeyCount(); ++i) {
    const QString key = values_->Key(i).ToString();
    const fw::Variant value = values_->Value(key);
    // Entries of other types are skipped, so a row number can differ from the key's index: with a
    // colour at keys 0 and 2 only, key 2 becomes row 1.
    if (value.Type() != fw::Variant::Types::Color) continue;
    const fw::Color c = value.ColorValue();
    lstMain_->AddRow(key + QStringLiteral(": ") + KestovaColors::toRGBAStringWeb(c));
    // Both paint handlers take the tag as a colour without checking its type, so each added row
    // needs one.
    lstMain_->RowTag(lstMain_->LastIndex(), c);
  }
}

void wndColorsInspectDict::DrawGrid(fw::Graphics& g) const { ColorDemoGrid::Draw(g, 0, ScaleFactor()); }

bool wndColorsInspectDict::lstMainCellBackgroundPaint(fw::Graphics& g, int64_t row, int) {
  if (row < 0 || row >= lstMain_->ListCount()) return false;
  const fw::Color listColour = g.DrawingColor();
  const double W = g.Width(), H = g.Height();
  // The checkerboard goes down first so that it shows through a translucent colour.
  DrawGrid(g);
  g.DrawingColor(lstMain_->RowTag(row).ColorValue());
  g.FillRectangle(0, 0, W, H);
  // The selected row is marked by two frames; no highlight under the swatch.
  if (row == lstMain_->ListIndex()) {
    // Black outside white keeps the mark visible on both dark and light swatches.
    g.DrawingColor(kInspectBlack);
    g.DrawRectangle(0, 0, W - 1, H - 1);
    g.DrawingColor(kInspectWhite);
    g.DrawRectangle(1, 1, W - 2, H - 3);
  }
  g.DrawingColor(listColour);
  return true;
}

bool wndColorsInspectDict::lstMainCellTextPaint(fw::Graphics& g, int64_t row, int column) {
  if (row < 0 || row >= lstMain_->ListCount()) return false;
  // Bold has to be set before measuring, or the plate would be sized for narrower text.
  g.Bold(true);
  const QString t = lstMain_->Cell(row, column);
  const double w = g.TextWidth(t);
  const double h = g.TextHeight(t, w);
  const double a = g.FontAscent();
  const double x = g.Width() / 2 - w / 2;
  // DrawText takes the baseline, hence the added ascent. In a cell 50 high, with text 16 high and
  // an ascent of 12, y is 25 - 8 + 12 = 29, and the plate runs from 13 to 37.
  const double y = g.Height() / 2 - h / 2 + a;
  // A plate of the colour readable on the swatch, the text readable on it.
  const fw::Color plate = KestovaColors::ComplementReadable(lstMain_->RowTag(row).ColorValue());
  g.DrawingColor(plate);
  g.FillRectangle(x - 4, y - a - 4, w + 8, h + 8);
  g.DrawingColor(KestovaColors::ComplementReadable(plate));
  g.DrawText(t, x, y, w, false);
  return true;
}

// Selects the first row from the top whose text contains the input, ignoring case. The rgba part
// counts too, so digits can match a value.
void wndColorsInspectDict::textField1TextChanged() {
  const QString text = textField1_->Text();
  // Every string contains the empty one, so without this return clearing the field would select
  // row 0.
  if (text.isEmpty()) return;
  for (int64_t i = 0; i < lstMain_->ListCount(); ++i) {
    if (lstMain_->Cell(i, 0).contains(text, Qt::CaseInsensitive)) {
      lstMain_->ListIndex(i);
      return;
    }
  }
  // No row holds the text: the selection stays.
}
