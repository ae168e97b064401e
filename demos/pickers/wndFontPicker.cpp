/*
 * Links a font picker and a text field through two handlers. A choice in the picker raises Change,
 * which copies its value into the field; the Select button sends the field's text back to the
 * picker. Typing alone leaves the picker as it is, because the field has no handler of its own.
 */
#include "demos/pickers/wndFontPicker.h"

#include "controls/fontpicker/KestovaFontPicker.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;

wndFontPicker::wndFontPicker(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                           .height = kDesignHeight,
                           .location = fw::DesktopWindow::Locations::Default});

  // Locked at top and bottom, so the picker grows with the window's height while the field and
  // button keep their size.
  kfpMain_ = fw::Place(new KestovaFontPicker, QStringLiteral("kfpMain"), 20, 20, 281, 360,
                       Locks::Left | Locks::Top | Locks::Bottom);
  kfpMain_->TabIndex(2);
  kfpMain_->ShowSearch(true);
  kfpMain_->ShowFavorites(true);
  kfpMain_->ShowRecents(true);
  kfpMain_->MaxRecents(4);
  kfpMain_->RowHeight(22);
  kfpMain_->ClearText(QStringLiteral("reset"));
  kfpMain_->SearchPlaceholder(QString());
  kfpMain_->SearchBackgroundColor(Color::RGB(255, 255, 255));
  kfpMain_->SearchPlaceholderColor(Color::RGB(0x68, 0x68, 0x68));
  kfpMain_->AlwaysShowScrollbars(false);
  kfpMain_->Transparent(true);
  kfpMain_->AllowFocus(false);
  kfpMain_->AllowFocusRing(true);
  kfpMain_->AllowTabs(false);
  AddControl(kfpMain_);
  // Attached after the setup above, since the handler writes to fldFont_, which is still null at
  // this point.
  kfpMain_->Change = [this] { kfpMainChange(); };

  fldFont_ = fw::Place(new fw::DesktopTextField, QStringLiteral("fldFont"), 313, 20, 154, 22, Locks::Left | Locks::Top);
  fldFont_->TabIndex(3);
  fldFont_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  fldFont_->TextColor(fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0)));
  AddControl(fldFont_);

  // Neither the default nor the cancel button: Return in the field stays there.
  pushButton1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Select")), QStringLiteral("PushButton1"), 479, 19,
                           71, 23, Locks::Left | Locks::Top);
  pushButton1_->TabIndex(4);
  AddControl(pushButton1_);
  pushButton1_->Pressed = [this] { pushButton1Pressed(); };
}

wndFontPicker::~wndFontPicker() = default;

// Replaces text that was typed but not yet sent with the button.
void wndFontPicker::kfpMainChange() { fldFont_->Text(kfpMain_->Value()); }

// An empty text or an unlisted name is passed on too; the picker decides what to do with it.
void wndFontPicker::pushButton1Pressed() {
  // As typed: no trimming, no change of case.
  kfpMain_->Value(fldFont_->Text());
}
