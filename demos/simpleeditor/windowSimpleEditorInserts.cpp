// The toolbar commands of the Basics page, the Inserts page, and the
// window's answers to the editor's toolbar requests.

#include "app/shell/AppSettings.h"
#include "demos/simpleeditor/SimpleEditorDialogs.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Waiting.h"
#include "framework/values/JSONItem.h"

namespace {

const char kButtonIcon[] =
    "<svg class=\"nc-icon glyph\" xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\" width=\"16px\" height=\"16px\" "
    "viewBox=\"0 0 16 16\"><g>\r"
    "<rect y=\"6.016\" fill=\"#d40606\" width=\"4\" height=\"4\"></rect>\r"
    "<rect y=\"12\" fill=\"#d40606\" width=\"4\" height=\"4\"></rect>\r"
    "<rect x=\"6\" fill=\"#d40606\" width=\"4\" height=\"4\"></rect>\r"
    "<rect fill=\"#d40606\" width=\"4\" height=\"4\"></rect>\r"
    "<rect x=\"12\" fill=\"#d40606\" width=\"4\" height=\"4\"></rect>\r"
    "<rect x=\"6\" y=\"6.016\" fill=\"#d40606\" width=\"4\" height=\"4\"></rect>\r"
    "<rect data-color=\"color-2\" x=\"13\" y=\"7\" fill=\"#d40606\" width=\"2\" height=\"2\"></rect>\r"
    "<rect data-color=\"color-2\" x=\"13\" y=\"13\" fill=\"#d40606\" width=\"2\" height=\"2\"></rect>\r"
    "<rect data-color=\"color-2\" x=\"7\" y=\"13\" fill=\"#d40606\" width=\"2\" height=\"2\"></rect>\r"
    "</g></svg>";

const char kDeltas[] =
    "[\r\t{\r\t\t\"ops\": [\r"
    "\t\t\t{ \"insert\": \"When\", \"attributes\": { \"bold\": true } },\r"
    "\t\t\t{ \"insert\": \" \" },\r"
    "\t\t\t{ \"insert\": \"Mr.\", \"attributes\": { \"italic\": true } },\r"
    "\t\t\t{ \"insert\": \" \" },\r"
    "\t\t\t{ \"insert\": \"Bilbo\", \"attributes\": { \"color\": \"red\", \"underline\": true } }\r"
    "\t\t]\r\t}\r]";

const char kPresetHTML[] =
    "<strong>Test</strong><h2>An Unordered HTML List</h2><br><br><ul><li>Coffee</li><li>Tea</li><li>Milk</li></ul>"
    "<h2>An Ordered HTML List</h2><ol><li>Coffee</li><li>Tea</li><li>Milk</li></ol>";

}  // namespace

QString windowSimpleEditor::ToolbarButtonIcon() { return QString::fromLatin1(kButtonIcon); }
QString windowSimpleEditor::DeltaText() { return QString::fromLatin1(kDeltas); }
QString windowSimpleEditor::PresetHTML() { return QString::fromLatin1(kPresetHTML); }

// ---- Toolbar commands (Basics page) ------------------------------------------------------

void windowSimpleEditor::btnToggleToolbarPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->ToolbarVisible(!editor->ToolbarVisible());
}

void windowSimpleEditor::btnHideButtonsPressed() {
  using Item = KestovaSimpleEditor::ToolbarItems;
  const std::vector<Item> items{Item::Bold,        Item::GroupClean,   Item::GroupIndent, Item::SizeList,
                                Item::InsertTable, Item::InsertColumn, Item::InsertRow};
  kwhMain()->ToolbarItemVisible(items, !buttonsVisible);
  buttonsVisible = !buttonsVisible;
}

void windowSimpleEditor::btnAddButtonPressed() {
  const QString id = QStringLiteral("new_button_") + QString::number(fw::System::Ticks());
  AddedButtons << id;
  kwhMain()->ToolbarAddButton(id, ToolbarButtonIcon(), QString());
}

void windowSimpleEditor::btnRemButtonPressed() {
  if (AddedButtons.isEmpty()) return;
  const QString id = AddedButtons.takeLast();
  kwhMain()->ToolbarRemoveButton(id);
}

// ---- Inserts page ------------------------------------------------------------------------

void windowSimpleEditor::btnInsertHRPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->InsertHorizontalRule();
  editor->SetFocus();
}

void windowSimpleEditor::btnInsertAudioPressed() { kwhMain()->InsertAudio(AppSettings::SimpleEditorAudioAddress()); }

void windowSimpleEditor::btnInsertVideoPressed() { kwhMain()->InsertVideo(AppSettings::SimpleEditorVideoAddress()); }

void windowSimpleEditor::btnInsertImagePressed() {
  kwhMain()->InsertImage(AppSettings::SimpleEditorLogoAddress(), QStringLiteral("KestovaSuite Logo"), 0, -1, -1, true);
}

void windowSimpleEditor::btnInsertLinkPressed() {
  kwhMain()->InsertLink(AppSettings::SiteAddress(), QStringLiteral("KestovaSuite"), 0, 0);
}

void windowSimpleEditor::btnInsertDeltaPressed() { kwhMain()->InsertDeltas(fw::New<fw::JSONItem>(DeltaText())); }

void windowSimpleEditor::btnInsertHTMLPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->InsertHTML(PresetHTML());
  editor->SetFocus();
}

void windowSimpleEditor::btnInsertHTMLTextAreaPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->InsertHTML(control<fw::DesktopTextArea>(QStringLiteral("txtHTMLInsert"))->Text());
  editor->SetFocus();
}

// ---- Toolbar requests --------------------------------------------------------------------

void windowSimpleEditor::kwhMainToolbarColorClick(KestovaSimpleEditor* sender) {
  LogMessage(QStringLiteral("Toolbar_ColorClick"), QString());
  fw::Color colour = sender->SelTextColor();
  sender->Enabled(false);
  // The window may close while the dialog is up, the editor with it.
  const bool chosen = fw::Color::SelectedFromDialog(colour, QStringLiteral("Select Text Color"));
  if (fw::Closed(this)) return;
  if (chosen) sender->SelTextColor(colour);
  sender->Enabled(true);
}

void windowSimpleEditor::kwhMainToolbarBackgroundClick(KestovaSimpleEditor* sender) {
  LogMessage(QStringLiteral("Toolbar_BackgroundClick"), QString());
  fw::Color colour = sender->SelTextBackgroundColor();
  sender->Enabled(false);
  const bool chosen = fw::Color::SelectedFromDialog(colour, QStringLiteral("Select Background Color"));
  if (fw::Closed(this)) return;
  if (chosen) sender->SelTextBackgroundColor(colour);
  sender->Enabled(true);
}

void windowSimpleEditor::kwhMainToolbarImageClick(KestovaSimpleEditor* sender) {
  // Read only to refresh the stored selection the insertion uses.
  sender->SelStart();
  sender->SelLength();
  LogMessage(QStringLiteral("Toolbar_ImageClick"), QString());
  auto* dialog = new windowSimpleEditorAddImage(this);
  QString address, alt;
  int64_t width = -1, height = -1;
  if (!dialog->Prompt(address, alt, width, height)) return;
  if (width <= 0) width = -1;
  if (height <= 0) height = -1;
  if (!sender->IsURL(address)) return;
  sender->InsertImage(address, alt, -1, width, height, false);
}

void windowSimpleEditor::kwhMainToolbarLinkClick(KestovaSimpleEditor* sender, bool hasMedia) {
  LogMessage(QStringLiteral("Toolbar_LinkClick"), QString());
  auto* dialog = new windowSimpleEditorAddLink(this);
  QString text = sender->SelText();
  QString address = sender->SelLinkURL();
  if (address.isEmpty()) address = AppSettings::SiteAddress();
  if (sender->SelLink()) address = sender->SelLinkURL();
  if (dialog->Prompt(text, address, hasMedia)) sender->InsertLink(address, text, 0, 0);
}

void windowSimpleEditor::kwhMainToolbarVideoClick(KestovaSimpleEditor* sender) {
  LogMessage(QStringLiteral("Toolbar_VideoClick"), QString());
  auto* dialog = new windowSimpleEditorAddVideo(this);
  QString address = AppSettings::SimpleEditorVideoAddress();
  if (dialog->Prompt(address)) sender->InsertVideo(address);
}

void windowSimpleEditor::kwhMainToolbarInsertTableClick() {
  auto* dialog = new windowSimpleEditorInsertTable(this);
  dialog->ShowModal(this);
}

void windowSimpleEditor::kwhMainToolbarButtonClick(const QString& buttonID) {
  LogMessage(QStringLiteral("Toolbar_ButtonClick"), buttonID);
  fw::MessageBox(QStringLiteral("Clicked button with ID: '") + buttonID + QLatin1Char('\''));
}
