// The Formatting page: the character formats (six boxes, "Set Plain", the
// size, two colour swatches, the font), the line formats (header, alignment,
// line height, list, table) and the format mirror.
//
// Every change handler of the page returns at once while mbUpdatingFormat
// is set: a value set in code raises the control's change event as a click
// does, and the mirror's values must not travel back to the editor.
//
//   1. Controls and design values
//   2. The mirror and the guard
//   3. Character formats
//   4. Line formats

#include "demos/simpleeditor/windowSimpleEditor.h"

#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/values/Text.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

// Raises the format guard until the returned scope ends, however it ends:
// a guard left raised would drop every later change on the page.
[[nodiscard]] auto raised(bool& guard) {
  guard = true;
  return qScopeGuard([&guard] { guard = false; });
}

// The first row whose text equals the text, ignoring case; -1 when none.
int rowMatching(const fw::DesktopPopupMenu& popup, const QString& text) {
  for (int row = 0; row <= popup.LastRowIndex(); ++row)
    if (fw::Compare(popup.RowTextAt(row), text) == 0) return row;
  return -1;
}

// Chooses the matching row; without one the popup keeps its row.
void selectMatching(fw::DesktopPopupMenu& popup, const QString& text) {
  const int row = rowMatching(popup, text);
  if (row >= 0) popup.SelectedRowIndex(row);
}

void paintSwatch(const fw::DesktopCanvas& swatch, fw::Color colour, fw::Graphics& g) {
  g.DrawingColor(colour);
  g.FillRectangle(0, 0, swatch.Width(), swatch.Height());
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.DrawRectangle(0, 0, swatch.Width(), swatch.Height());
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Controls and design values
// ---------------------------------------------------------------------------

fw::DesktopCheckBox* windowSimpleEditor::chkBold() const { return control<fw::DesktopCheckBox>(QStringLiteral("chkBold")); }
fw::DesktopCheckBox* windowSimpleEditor::chkItalic() const {
  return control<fw::DesktopCheckBox>(QStringLiteral("chkItalic"));
}
fw::DesktopCheckBox* windowSimpleEditor::chkUnderline() const {
  return control<fw::DesktopCheckBox>(QStringLiteral("chkUnderline"));
}
fw::DesktopCheckBox* windowSimpleEditor::chkStrike() const {
  return control<fw::DesktopCheckBox>(QStringLiteral("chkStrike"));
}
fw::DesktopCheckBox* windowSimpleEditor::chkSub() const { return control<fw::DesktopCheckBox>(QStringLiteral("chkSub")); }
fw::DesktopCheckBox* windowSimpleEditor::chkSup() const { return control<fw::DesktopCheckBox>(QStringLiteral("chkSup")); }
fw::DesktopCheckBox* windowSimpleEditor::chkTable() const {
  return control<fw::DesktopCheckBox>(QStringLiteral("chkTable"));
}
fw::DesktopButton* windowSimpleEditor::btnSetPlain() const {
  return control<fw::DesktopButton>(QStringLiteral("btnSetPlain"));
}
fw::DesktopTextField* windowSimpleEditor::txtSize() const {
  return control<fw::DesktopTextField>(QStringLiteral("txtSize"));
}
fw::DesktopCanvas* windowSimpleEditor::cvsSelTextColor() const {
  return control<fw::DesktopCanvas>(QStringLiteral("cvsSelTextColor"));
}
fw::DesktopCanvas* windowSimpleEditor::cvsSelBGColor() const {
  return control<fw::DesktopCanvas>(QStringLiteral("cvsSelBGColor"));
}
fw::DesktopPopupMenu* windowSimpleEditor::pmFont() const {
  return control<fw::DesktopPopupMenu>(QStringLiteral("pmFont"));
}
fw::DesktopPopupMenu* windowSimpleEditor::pmHeader() const {
  return control<fw::DesktopPopupMenu>(QStringLiteral("pmHeader"));
}
fw::DesktopPopupMenu* windowSimpleEditor::pmAlign() const {
  return control<fw::DesktopPopupMenu>(QStringLiteral("pmAlign"));
}
fw::DesktopPopupMenu* windowSimpleEditor::pmLineHeight() const {
  return control<fw::DesktopPopupMenu>(QStringLiteral("pmLineHeight"));
}
fw::DesktopPopupMenu* windowSimpleEditor::pmList() const {
  return control<fw::DesktopPopupMenu>(QStringLiteral("pmList"));
}

void windowSimpleEditor::setUpFormattingPage() {
  fw::DesktopTextField* size = txtSize();
  size->ReadOnly(true);
  size->TextAlignment(fw::DesktopTextControl::TextAlignments::Right);
  size->ValidationMask(QStringLiteral("999"));
  // A line format's row index is the editor's value for it (header level,
  // alignment, list type); the line heights are matched by their text.
  const std::pair<fw::DesktopPopupMenu*, QStringList> lineFormats[] = {
      {pmHeader(), {"HeaderNone", "Header1", "Header2", "Header3", "Header4"}},
      {pmAlign(), {"AlignLeft", "AlignCenter", "AlignRight"}},
      {pmLineHeight(),
       {"0.6", "0.8", "1.0", "1.2", "1.3", "1.5", "1.6", "1.8", "2.0", "2.4", "2.8", "3.0", "4.0", "5.0"}},
      {pmList(), {"None", "Checked", "Ordered", "Unordered"}},
  };
  for (const auto& [popup, rows] : lineFormats) {
    popup->AddAllRows(rows);
    popup->SelectedRowIndex(0);
  }

  // Handlers after the design values, so the first rows raise nothing.
  chkBold()->ValueChanged = [this] { chkBoldValueChanged(); };
  chkItalic()->ValueChanged = [this] { chkItalicValueChanged(); };
  chkUnderline()->ValueChanged = [this] { chkUnderlineValueChanged(); };
  chkStrike()->ValueChanged = [this] { chkStrikeValueChanged(); };
  chkSub()->ValueChanged = [this] { chkSubValueChanged(); };
  chkSup()->ValueChanged = [this] { chkSupValueChanged(); };
  chkTable()->ValueChanged = [this] { chkTableValueChanged(); };
  btnSetPlain()->Pressed = [this] { btnSetPlainPressed(); };
  size->TextChanged = [this] { txtSizeTextChanged(); };
  fw::DesktopCanvas* text = cvsSelTextColor();
  text->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>& areas) { cvsSelTextColorPaint(g, areas); };
  text->MouseDown = [this](double x, double y) { return cvsSelTextColorMouseDown(x, y); };
  text->MouseUp = [this](double x, double y) { cvsSelTextColorMouseUp(x, y); };
  fw::DesktopCanvas* background = cvsSelBGColor();
  background->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>& areas) { cvsSelBGColorPaint(g, areas); };
  background->MouseDown = [this](double x, double y) { return cvsSelBGColorMouseDown(x, y); };
  background->MouseUp = [this](double x, double y) { cvsSelBGColorMouseUp(x, y); };
  fw::DesktopPopupMenu* font = pmFont();
  font->Opening = [this] { pmFontOpening(); };
  font->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) { pmFontSelectionChanged(item); };
  pmHeader()->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) { pmHeaderSelectionChanged(item); };
  pmAlign()->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) { pmAlignSelectionChanged(item); };
  pmLineHeight()->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmLineHeightSelectionChanged(item);
  };
  pmList()->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) { pmListSelectionChanged(item); };
}

// ---------------------------------------------------------------------------
// 2. The mirror and the guard
// ---------------------------------------------------------------------------

void windowSimpleEditor::kwhMainFormatChange() {
  const auto guard = raised(mbUpdatingFormat);
  HandleFormatUpdate();
}

void windowSimpleEditor::HandleFormatUpdate() {
  // Each value is read from the editor (a page query) right before the
  // control that shows it is set.
  KestovaSimpleEditor* editor = kwhMain();
  chkBold()->Value(editor->SelBold());
  chkItalic()->Value(editor->SelItalic());
  chkUnderline()->Value(editor->SelUnderline());
  chkStrike()->Value(editor->SelStrike());
  chkSub()->Value(editor->SelSubscript());
  chkSup()->Value(editor->SelSuperscript());
  chkTable()->Value(editor->SelTable());
  pmList()->SelectedRowIndex(int(editor->SelList()));
  txtSize()->Text(QString::number(editor->SelTextSize()));
  swatchTextColour_ = editor->SelTextColor();
  cvsSelTextColor()->Refresh();
  swatchBackgroundColour_ = editor->SelTextBackgroundColor();
  cvsSelBGColor()->Refresh();
  // Headers of levels 5 and 6 (pasted or set as HTML) have no row: the
  // popup keeps its row and the mirror goes on.
  const int64_t header = int64_t(editor->SelHeader());
  if (header >= 0 && header <= pmHeader()->LastRowIndex()) pmHeader()->SelectedRowIndex(int(header));
  pmAlign()->SelectedRowIndex(int(editor->SelAlign()));
  selectMatching(*pmFont(), editor->SelFont());
  selectMatching(*pmLineHeight(), fw::Format(editor->SelLineHeight(), QStringLiteral("0.0")));
}

void windowSimpleEditor::showOpeningFormat() {
  KestovaSimpleEditor* editor = kwhMain();
  const int row = rowMatching(*pmFont(), editor->SelFont());
  if (row >= 0) {
    const auto guard = raised(mbUpdatingFormat);
    pmFont()->SelectedRowIndex(row);
  }
  txtSize()->Text(QString::number(editor->SelTextSize()));
}

// ---------------------------------------------------------------------------
// 3. Character formats
// ---------------------------------------------------------------------------

void windowSimpleEditor::chkBoldValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelBold(chkBold()->Value());
}

void windowSimpleEditor::chkItalicValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelItalic(chkItalic()->Value());
}

void windowSimpleEditor::chkUnderlineValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelUnderline(chkUnderline()->Value());
}

void windowSimpleEditor::chkStrikeValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelStrike(chkStrike()->Value());
}

// Subscript and superscript share the page's one script format: the editor
// makes them exclusive, and the boxes show it after the next report.
void windowSimpleEditor::chkSubValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelSubscript(chkSub()->Value());
}

void windowSimpleEditor::chkSupValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelSuperscript(chkSup()->Value());
}

void windowSimpleEditor::btnSetPlainPressed() {
  kwhMain()->SelPlain(true);
  // With the guard down: each control the mirror changes sends its value.
  HandleFormatUpdate();
}

void windowSimpleEditor::txtSizeTextChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->SelTextSize(fw::TruncToInt64(fw::Val(txtSize()->Text())));
}

void windowSimpleEditor::cvsSelTextColorPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  paintSwatch(*cvsSelTextColor(), swatchTextColour_, g);
}

void windowSimpleEditor::cvsSelBGColorPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  paintSwatch(*cvsSelBGColor(), swatchBackgroundColour_, g);
}

bool windowSimpleEditor::cvsSelTextColorMouseDown(double, double) { return true; }

bool windowSimpleEditor::cvsSelBGColorMouseDown(double, double) { return true; }

void windowSimpleEditor::cvsSelTextColorMouseUp(double, double) { chooseSwatchColour(false); }

void windowSimpleEditor::cvsSelBGColorMouseUp(double, double) { chooseSwatchColour(true); }

void windowSimpleEditor::chooseSwatchColour(bool background) {
  KestovaSimpleEditor* editor = kwhMain();
  fw::Color colour = background ? editor->SelTextBackgroundColor() : editor->SelTextColor();
  if (!fw::Color::SelectedFromDialog(colour, QStringLiteral("Select a Color"))) return;
  // The colour goes to the selection the editor holds once it has the focus.
  editor->SetFocus();
  if (background) {
    editor->SelTextBackgroundColor(colour);
    swatchBackgroundColour_ = colour;
    cvsSelBGColor()->Refresh();
  } else {
    editor->SelTextColor(colour);
    swatchTextColour_ = colour;
    cvsSelTextColor()->Refresh();
  }
}

void windowSimpleEditor::pmFontOpening() {
  QStringList names;
  for (int i = 0; i < fw::System::FontCount(); ++i) {
    const QString name = fw::System::FontAt(i);
    if (!name.startsWith(QLatin1Char('@'))) names << name;
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return fw::Compare(a, b) < 0; });
  fw::DesktopPopupMenu* fonts = pmFont();
  for (const QString& name : names) fonts->AddRow(name);
}

void windowSimpleEditor::insertFirstFontRow(const QString& name) {
  // The popup only appends: its rows go in again behind the new first one.
  // A chosen row stays chosen, under the guard, as its font has not changed.
  fw::DesktopPopupMenu* fonts = pmFont();
  QStringList rows{name};
  for (int row = 0; row <= fonts->LastRowIndex(); ++row) rows << fonts->RowTextAt(row);
  const int chosen = fonts->SelectedRowIndex();
  fonts->RemoveAllRows();
  fonts->AddAllRows(rows);
  if (chosen < 0) return;
  const auto guard = raised(mbUpdatingFormat);
  fonts->SelectedRowIndex(chosen + 1);
}

void windowSimpleEditor::pmFontSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item) {
  if (mbUpdatingFormat) return;
  kwhMain()->SelFont(item->Text());
}

// ---------------------------------------------------------------------------
// 4. Line formats
// ---------------------------------------------------------------------------

void windowSimpleEditor::pmHeaderSelectionChanged(const fw::Ref<fw::DesktopMenuItem>&) {
  if (mbUpdatingFormat) return;
  kwhMain()->SelHeader(KestovaSimpleEditor::Headers(pmHeader()->SelectedRowIndex()));
}

void windowSimpleEditor::pmAlignSelectionChanged(const fw::Ref<fw::DesktopMenuItem>&) {
  if (mbUpdatingFormat) return;
  kwhMain()->SelAlign(KestovaSimpleEditor::Alignments(pmAlign()->SelectedRowIndex()));
}

void windowSimpleEditor::pmLineHeightSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item) {
  if (mbUpdatingFormat) return;
  kwhMain()->SelLineHeight(fw::Val(item->Text()));
}

void windowSimpleEditor::pmListSelectionChanged(const fw::Ref<fw::DesktopMenuItem>&) {
  if (mbUpdatingFormat) return;
  kwhMain()->SelList(KestovaSimpleEditor::ListTypes(pmList()->SelectedRowIndex()));
}

void windowSimpleEditor::chkTableValueChanged() {
  if (mbUpdatingFormat) return;
  // The editor takes no table state; the box is disabled and only shows it.
  kwhMain()->SelTable(chkTable()->Value());
}
