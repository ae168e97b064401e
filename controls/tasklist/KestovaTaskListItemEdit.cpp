#include "controls/tasklist/KestovaTaskListItemEdit.h"

#include "controls/tasklist/KestovaTaskList.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Place.h"

namespace {

// White fields with black text (the frame colour behind the text in the
// dark appearance, set when the field opens).
void styleField(fw::DesktopTextControl* field) {
  field->TextColor(fw::Color::RGB(0, 0, 0));
  field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  field->HasBorder(true);
}

void openField(fw::DesktopTextControl* field) {
  if (field && KestovaColors::SystemAware::IsDarkMode(false))
    field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::FrameColor()));
}

}  // namespace

KestovaTaskListItemEdit::KestovaTaskListItemEdit(const fw::Ref<KestovaTaskListItem>& item, KestovaTaskList* list)
    : item_(item) {
  // The design: 300 x 280, the title on top, the content from 20 down to
  // the bottom; the locks fit both to the card.
  Width(300);
  Height(280);
  fldTitle_ = fw::Place(new fw::DesktopTextField, QStringLiteral("fldTitle"), 0, 0, 300, 22,
                        fw::Locks::Left | fw::Locks::Top | fw::Locks::Right);
  txtContent_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("txtContent"), 0, 20, 300, 260,
                          fw::Locks::Left | fw::Locks::Top | fw::Locks::Right | fw::Locks::Bottom);
  txtContent_->MultiLine(true);
  txtContent_->AllowStyledText(true);
  txtContent_->AllowSpellChecking(true);
  for (fw::DesktopTextControl* field : {static_cast<fw::DesktopTextControl*>(fldTitle_.data()),
                                        static_cast<fw::DesktopTextControl*>(txtContent_.data())}) {
    styleField(field);
    field->AllowTabs(false);
    field->FocusLost = [this] { LostFocus(); };
  }
  fldTitle_->KeyDown = [this](const QString& key) { return fldTitleKeyDown(key); };
  fldTitle_->FocusReceived = [this] { fldTitleFocusReceived(); };
  fldTitle_->Opening = [this] { fldTitleOpening(); };
  txtContent_->KeyDown = [this](const QString& key) { return txtContentKeyDown(key); };
  txtContent_->FocusReceived = [this] { txtContentFocusReceived(); };
  txtContent_->Opening = [this] { txtContentOpening(); };
  AddControl(fldTitle_);
  AddControl(txtContent_);

  fldTitle_->Text(item->Title());
  txtContent_->Text(item->Content());
  const fw::Rect r = item->rect.value_or(fw::Rect());
  EmbedWithin(list, fw::TruncToInt(r.Left), fw::TruncToInt(r.Top), fw::TruncToInt(r.Width),
              fw::TruncToInt(r.Height));
  fldTitle_->SetFocus();
}

KestovaTaskListItemEdit::~KestovaTaskListItemEdit() = default;

// Every focus gain selects the whole text.
bool KestovaTaskListItemEdit::fldTitleKeyDown(const QString& key) { return keyDown(key); }
void KestovaTaskListItemEdit::fldTitleFocusReceived() {
  if (fldTitle_) fldTitle_->SelectAll();
}
void KestovaTaskListItemEdit::fldTitleOpening() { openField(fldTitle_); }
bool KestovaTaskListItemEdit::txtContentKeyDown(const QString& key) { return keyDown(key); }
void KestovaTaskListItemEdit::txtContentFocusReceived() {
  if (txtContent_) txtContent_->SelectAll();
}
void KestovaTaskListItemEdit::txtContentOpening() { openField(txtContent_); }

bool KestovaTaskListItemEdit::keyDown(const QString& key) {
  if (key.isEmpty() || done_) return false;
  // A key that saves or ends the edit is the editor's: no styled default or
  // cancel button of the window is pressed by it as well.
  switch (key.at(0).unicode()) {
    case 3:  // Enter
      fw::Keyboard::TakeHandledKey();
      DoSave();
      break;
    case 13:  // Return: a new line unless Control is down
      if (fw::Keyboard::AsyncControlKey()) {
        fw::Keyboard::TakeHandledKey();
        DoSave();
      }
      break;
    case 27:  // Escape
      fw::Keyboard::TakeHandledKey();
      finish();
      break;
    default:
      break;
  }
  return false;
}

void KestovaTaskListItemEdit::DoSave() {
  if (done_) return;
  done_ = true;  // closing moves the focus, which must not save again
  item_->Title(fldTitle_->Text());
  item_->Content(txtContent_->Text());
  done_ = false;
  finish();
}

void KestovaTaskListItemEdit::finish() {
  if (done_) return;
  done_ = true;
  if (KestovaTaskList* list = item_->Observer()) {
    list->editItem = {};
    list->Refresh();
  }
  Close();
}

void KestovaTaskListItemEdit::LostFocus() {
  if (done_) return;
  fw::DesktopWindow* window = Window();
  fw::DesktopUIControl* focus = window ? window->Focus() : nullptr;
  if (focus == fldTitle_ || focus == txtContent_) return;
  // Another open editor taking the focus leaves this one open: two edits
  // may stand side by side.
  for (QWidget* w = focus; w; w = w->parentWidget())
    if (dynamic_cast<KestovaTaskListItemEdit*>(w)) return;
  DoSave();
}

void KestovaTaskListItemEdit::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  g.FillRectangle(0, 0, g.Width(), g.Height());
}
