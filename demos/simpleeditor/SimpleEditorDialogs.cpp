/*
 * Builds the editor's insert dialogs and carries values between the caller's variables and their
 * text fields. A prompting dialog creates its controls in the constructor; Prompt then fills the
 * fields, waits in runModal until a button hides the window, copies the fields back if confirmed,
 * and closes through finish. Hiding keeps the fields readable after the wait, while closing ends
 * the dialog, so Prompt asks fw::Closed before it reads a field. The table dialog stands apart:
 * its OK button calls the editor directly. Controls are looked up by name, so the names in
 * constructors and accessors must agree.
 */
#include "demos/simpleeditor/SimpleEditorDialogs.h"

#include "demos/shared/NamedControl.h"
#include "demos/simpleeditor/SimpleEditorFont.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Waiting.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <QPointer>

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kDialogLeftTop = Locks::Left | Locks::Top;
// Controls with this lock keep their distance to the bottom edge, so the link dialog's rows move
// up when Prompt shortens the window.
constexpr Locks kDialogLeftBottom = Locks::Left | Locks::Bottom;

// Common to the prompts and the table dialog. Window type and start position are left to the
// constructors, which differ in both.
void dialogFrame(fw::DesktopWindow& w, const QString& title, int width, int height) {
  w.Title(title);
  w.Width(width);
  w.Height(height);
  // The limits have to admit both heights the link dialog switches between, 92 and 128.
  w.MinimumWidth(64);
  w.MinimumHeight(64);
  w.MaximumWidth(32000);
  w.MaximumHeight(32000);
  w.HasCloseButton(true);
  w.HasMinimizeButton(false);
  w.HasMaximizeButton(false);
  // This concerns resizing by the user; Prompt still sets Height from code.
  w.Resizeable(false);
  w.BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  w.HasBackgroundColor(false);
}

// Makes a field 22 high but does not add it to a window; the caller does that with AddControl.
fw::DesktopTextField* dialogField(const QString& name, int left, int top, int width, Locks locks, int tab) {
  auto* f = fw::Place(new fw::DesktopTextField, name, left, top, width, 22, locks);
  f->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  f->TextColor(Color::RGB(0, 0, 0));
  calibri(f);
  f->HasBorder(true);
  f->TabIndex(tab);
  return f;
}

// Every button but Remove has the dialogs' font.
fw::DesktopButton* dialogButton(const QString& name, const QString& caption, int left, int top, int height, Locks locks,
                                int tab, bool inCalibri = true) {
  // The width is 80 for every caller. The height varies, since Remove is 20 high and the other
  // buttons are 22.
  auto* b = fw::Place(new fw::DesktopButton(caption), name, left, top, 80, height, locks);
  if (inCalibri) calibri(b);
  b->TabIndex(tab);
  return b;
}

// The leading number of the text, truncated toward zero and held to int64.
int64_t dialogWholeNumber(const QString& text) { return fw::TruncToInt64(fw::Val(text)); }

}  // namespace

// ---- The shared frame -------------------------------------------------------------------

SimpleEditorPromptDialog::SimpleEditorPromptDialog(const QString& title, int width, int height,
                                                   fw::DesktopWindow* opener)
    : opener_(opener) {
  dialogFrame(*this, title, width, height);
  Type(Types::Floating);
  DefaultLocation(Locations::ParentWindow);
  // Character 27 is Escape. The size is tested first, so an empty key is not indexed. Close,
  // unlike Hide, makes fw::Closed true for the waiting Prompt, which then returns false and leaves
  // the caller's values alone.
  KeyDown = [this](const QString& key) {
    if (key.size() == 1 && key.at(0).unicode() == 27) Close();
    return false;
  };
}

// Looked up at the time of the call rather than kept as a pointer; the string must match the one
// in addOK.
fw::DesktopButton* SimpleEditorPromptDialog::btnOK() const { return demos::NamedControl<fw::DesktopButton>(*this, QStringLiteral("btnOK")); }
// The Cancel button that addCancel makes under this name.
fw::DesktopButton* SimpleEditorPromptDialog::PushButton1() const {
  return demos::NamedControl<fw::DesktopButton>(*this, QStringLiteral("PushButton1"));
}

fw::DesktopButton* SimpleEditorPromptDialog::addOK(int left, int top, Locks locks, int tab) {
  auto* ok = dialogButton(QStringLiteral("btnOK"), QStringLiteral("OK"), left, top, 22, locks, tab);
  ok->Default(true);
  AddControl(ok);
  // Hide ends the modal wait but leaves the window and its fields in place for Prompt to read. The
  // flag is set first because runModal returns it as soon as the wait is over.
  ok->Pressed = [this] {
    returnReady = true;
    Hide();
  };
  return ok;
}

// The button is 80 wide and placed at -106, so it ends at -26, left of the visible area.
void SimpleEditorPromptDialog::addCancel(int tab) {
  // Outside the content area: it only answers Escape.
  auto* cancel =
      dialogButton(QStringLiteral("PushButton1"), QStringLiteral("Cancel"), -106, -14, 22, kDialogLeftTop, tab);
  cancel->Cancel(true);
  // Tab would otherwise move the focus to a button the user cannot see.
  cancel->AllowTabStop(false);
  AddControl(cancel);
  // This hides too, so Prompt runs on and closes the window through finish(), unlike Escape in
  // KeyDown, which closes at once.
  cancel->Pressed = [this] {
    returnReady = false;
    Hide();
  };
}

// Adds the field to the window and returns it, so that a constructor can go on to set a hint or an
// Opening handler.
fw::DesktopTextField* SimpleEditorPromptDialog::addField(const QString& name, int left, int top, int width, Locks locks,
                                                         int tab) {
  auto* f = dialogField(name, left, top, width, locks, tab);
  AddControl(f);
  return f;
}

// A label is 20 high against a field's 22 and shares the top of its field, as in the link dialog's
// address row, where both are at 54.
fw::DesktopLabel* SimpleEditorPromptDialog::addLabel(const QString& name, const QString& text, int left, int top,
                                                     int width, Locks locks, int tab) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, top, width, 20, locks);
  label->TextColor(Color::RGB(0, 0, 0));
  calibri(label);
  label->Transparent(true);
  label->TabIndex(tab);
  AddControl(label);
  return label;
}

// Blocks until a button hides the dialog or something closes it. The result counts only in the
// first case, which is why each Prompt tests fw::Closed before using it.
bool SimpleEditorPromptDialog::runModal() {
  // The dialog goes with its opener when that window closes meanwhile.
  ShowModal(opener_);
  return returnReady;
}

void SimpleEditorPromptDialog::finish() {
  // The caller has asked whether the dialog closed meanwhile (Escape, its
  // close button, its opener's close): this one still stands.
  Close();
}

// ---- Insert Link ------------------------------------------------------------------------

windowSimpleEditorAddLink::windowSimpleEditorAddLink(fw::DesktopWindow* opener)
    : SimpleEditorPromptDialog(QStringLiteral("Insert Link"), 335, 128, opener) {
  // Both rows and OK are locked to the bottom edge for the shorter form that Prompt can choose.
  // The last argument sets the tab order: text 0, address 1, OK 2.
  addLabel(QStringLiteral("lblURL"), QStringLiteral("URL"), 20, 54, 41, kDialogLeftBottom, 4);
  addField(QStringLiteral("fldURL"), 73, 54, 242, kDialogLeftBottom, 1);
  auto* text = addField(QStringLiteral("fldText"), 73, 20, 242, kDialogLeftBottom, 0);
  text->Opening = [text] { text->SetFocus(); };
  addLabel(QStringLiteral("lblText"), QStringLiteral("Text"), 20, 20, 41, kDialogLeftBottom, 5);
  addOK(235, 86, kDialogLeftBottom, 2);
  addCancel(3);
  // Made here rather than through addOK, as it keeps the system font and is not the default
  // button.
  auto* remove =
      dialogButton(QStringLiteral("btnRemove"), QStringLiteral("Remove"), 20, 88, 20, kDialogLeftTop, 6, false);
  AddControl(remove);
  // The address is emptied before Hide, so Prompt copies an empty string and returns true. The
  // text is left alone and comes back as it stands in its field.
  remove->Pressed = [this] {
    fldURL()->Text(QString());
    returnReady = true;
    Hide();
  };
}

fw::DesktopTextField* windowSimpleEditorAddLink::fldText() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldText"));
}
fw::DesktopTextField* windowSimpleEditorAddLink::fldURL() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldURL"));
}
fw::DesktopButton* windowSimpleEditorAddLink::btnRemove() const {
  return demos::NamedControl<fw::DesktopButton>(*this, QStringLiteral("btnRemove"));
}

// Serves one use of the dialog, because finish() closes the window. When it returns false, text
// and address still hold what the caller passed in.
bool windowSimpleEditorAddLink::Prompt(QString& text, QString& address, bool mediaFlag) {
  fldText()->Text(text);
  fldURL()->Text(address);
  // The media form is 128 - 92 = 36 lower, so the bottom-locked address row moves from 54 to 18
  // and OK from 86 to 50, closing the gap left by the hidden text row.
  Height(mediaFlag ? 92 : 128);
  demos::NamedControl<fw::DesktopLabel>(*this, QStringLiteral("lblText"))->Visible(!mediaFlag);
  fldText()->Visible(!mediaFlag);
  const bool confirmed = runModal();
  // Leaves before any field is looked up. finish() is skipped as well, since the window has closed
  // already.
  if (fw::Closed(this)) return false;
  if (confirmed) {
    // A confirmed media prompt clears the caller's text even if it came in filled.
    text = mediaFlag ? QString() : fldText()->Text();
    address = fldURL()->Text();
  }
  finish();
  return confirmed;
}

// ---- Insert Video -----------------------------------------------------------------------

windowSimpleEditorAddVideo::windowSimpleEditorAddVideo(fw::DesktopWindow* opener)
    : SimpleEditorPromptDialog(QStringLiteral("Insert Link"), 335, 94, opener) {
  // No control needs the bottom lock here, since this dialog keeps its height of 94.
  addLabel(QStringLiteral("Label1"), QStringLiteral("URL"), 20, 20, 41, kDialogLeftTop, 3);
  auto* url = addField(QStringLiteral("fldURL"), 73, 20, 242, kDialogLeftTop, 0);
  url->Opening = [url] { url->SetFocus(); };
  addOK(128, 52, kDialogLeftTop, 1);
  addCancel(2);
}

fw::DesktopTextField* windowSimpleEditorAddVideo::fldURL() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldURL"));
}

// The address is not checked: OK on an empty field returns true with an empty string, which the
// caller has to judge.
bool windowSimpleEditorAddVideo::Prompt(QString& address) {
  fldURL()->Text(address);
  const bool confirmed = runModal();
  if (fw::Closed(this)) return false;
  if (confirmed) address = fldURL()->Text();
  finish();
  return confirmed;
}

// ---- Insert Image -----------------------------------------------------------------------

windowSimpleEditorAddImage::windowSimpleEditorAddImage(fw::DesktopWindow* opener)
    : SimpleEditorPromptDialog(QStringLiteral("Insert Image"), 335, 168, opener) {
  // The tab order departs from the layout: address 0, Browse 1 and OK 2 come before the alternate
  // text (4), width (5) and height (6).
  auto* url = addField(QStringLiteral("fldURL"), 20, 20, 295, kDialogLeftTop, 0);
  url->Hint(QStringLiteral("Image Address"));
  url->Opening = [url] { url->SetFocus(); };
  addOK(235, 126, kDialogLeftBottom, 2);
  addCancel(3);
  auto* browse =
      dialogButton(QStringLiteral("btnBrowse"), QStringLiteral("Browse..."), 20, 126, 22, kDialogLeftBottom, 1);
  AddControl(browse);
  browse->Pressed = [this] { btnBrowsePressed(); };
  auto* alt = addField(QStringLiteral("fldAlt"), 20, 54, 295, kDialogLeftTop, 4);
  alt->Hint(QStringLiteral("Alternate Text"));
  // Opened after the address, the alternate text keeps the focus.
  alt->Opening = [alt] { alt->SetFocus(); };
  addField(QStringLiteral("fldWidth"), 66, 88, 80, kDialogLeftTop, 5)->Hint(QStringLiteral("Width"));
  addField(QStringLiteral("fldHeight"), 189, 88, 80, kDialogLeftTop, 6)->Hint(QStringLiteral("Height"));
  auto* times = addLabel(QStringLiteral("Label1"), QStringLiteral("x"), 158, 88, 19, kDialogLeftTop, 7);
  times->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
}

fw::DesktopTextField* windowSimpleEditorAddImage::fldURL() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldURL"));
}
fw::DesktopTextField* windowSimpleEditorAddImage::fldAlt() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldAlt"));
}
fw::DesktopTextField* windowSimpleEditorAddImage::fldWidth() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldWidth"));
}
fw::DesktopTextField* windowSimpleEditorAddImage::fldHeight() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, QStringLiteral("fldHeight"));
}
fw::DesktopButton* windowSimpleEditorAddImage::btnBrowse() const {
  return demos::NamedControl<fw::DesktopButton>(*this, QStringLiteral("btnBrowse"));
}

// The four values are written back together or not at all.
bool windowSimpleEditorAddImage::Prompt(QString& address, QString& alt, int64_t& width, int64_t& height) {
  fldURL()->Text(address);
  fldAlt()->Text(alt);
  // Zero counts as a size and is shown as 0; a negative value skips the assignment, so the field
  // stays blank.
  if (width >= 0) fldWidth()->Text(QString::number(width));
  if (height >= 0) fldHeight()->Text(QString::number(height));
  const bool confirmed = runModal();
  if (fw::Closed(this)) return false;
  if (confirmed) {
    address = fldURL()->Text();
    alt = fldAlt()->Text();
    const QString w = fldWidth()->Text();
    const QString h = fldHeight()->Text();
    // A blank field maps to -1, which keeps it apart from a typed 0. An entry of 120.9 becomes
    // 120. A typed -1 cannot be told from a blank field.
    width = w.isEmpty() ? -1 : dialogWholeNumber(w);
    height = h.isEmpty() ? -1 : dialogWholeNumber(h);
  }
  finish();
  return confirmed;
}

// Runs during Prompt's modal wait and changes only the fields; the caller's variables follow when
// OK is pressed.
void windowSimpleEditorAddImage::btnBrowsePressed() {
  fw::OpenDialog dialog;
  const fw::Ref<fw::FolderItem> file = dialog.ShowModal();
  if (fw::Closed(this) || !file) return;  // the dialog closed meanwhile, or cancelled
  // Bounded, as any file from outside: a pipe or a device is no picture.
  const fw::Ref<fw::Picture> picture =
      fw::Picture::OpenWithin(file->NativePath(), fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels);
  if (!picture) {
    // Not a picture, or one too large to hold: the fields stay as they
    // are, and the user is told why nothing came.
    fw::MessageBox(QStringLiteral("\"%1\" could not be opened as a picture.").arg(file->Name()));
    return;
  }
  // Reached only with a picture in hand, so size and address change together. The pixel size
  // replaces what was typed, and the alternate text is left as it is.
  fldWidth()->Text(QString::number(picture->Width()));
  fldHeight()->Text(QString::number(picture->Height()));
  fldURL()->Text(file->URLPath());
}

// ---- Insert Table -----------------------------------------------------------------------

windowSimpleEditorInsertTable::windowSimpleEditorInsertTable(windowSimpleEditor* editorWindow)
    : editorWindow_(editorWindow) {
  // Not derived from the prompt base: no values are handed back, so there is no Prompt, no
  // returnReady and no KeyDown handler.
  dialogFrame(*this, QStringLiteral("Insert Table"), 181, 130);
  Type(Types::MovableModal);
  DefaultLocation(Locations::Default);
  auto* rows = dialogField(QStringLiteral("fldRows"), 20, 20, 141, kDialogLeftTop, 0);
  rows->Hint(QStringLiteral("Rows"));
  AddControl(rows);
  auto* cols = dialogField(QStringLiteral("fldCols"), 20, 54, 141, kDialogLeftTop, 1);
  cols->Hint(QStringLiteral("Cols"));
  AddControl(cols);
  auto* ok = dialogButton(QStringLiteral("btnOK"), QStringLiteral("OK"), 50, 88, 22, kDialogLeftTop, 2);
  ok->Default(true);
  AddControl(ok);
  ok->Pressed = [this] { btnOKPressed(); };
}

fw::DesktopTextField* windowSimpleEditorInsertTable::fldRows() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, "fldRows");
}
fw::DesktopTextField* windowSimpleEditorInsertTable::fldCols() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, "fldCols");
}
fw::DesktopButton* windowSimpleEditorInsertTable::btnOK() const {
  return demos::NamedControl<fw::DesktopButton>(*this, "btnOK");
}

// Both counts are checked before the editor is used, so a bad count just leaves the dialog open
// for another try.
void windowSimpleEditorInsertTable::btnOKPressed() {
  const double rows = fw::Val(fldRows()->Text());
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative numbers.
  if (!(rows > 0)) return;
  const double columns = fw::Val(fldCols()->Text());
  if (!(columns > 0)) return;
  if (!editorWindow_) throw fw::NilObjectException(QStringLiteral("The insert-table dialog has no editor window"));
  // The texts are read again as whole numbers: 3.7 passes the test above and gives 3 rows.
  editorWindow_->kwhMain()->InsertTable(dialogWholeNumber(fldRows()->Text()), dialogWholeNumber(fldCols()->Text()));
  Close();
}
