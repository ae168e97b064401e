// The button demonstration window's handlers and opening.
//
//   1. Event log: KestovaButton1's events
//   2. General and Text pages
//   3. Colors page
//   4. Toolbars page, default and cancel buttons
//   5. Opening

#include "demos/button/wndButton.h"

#include "app/shell/ProjectPictures.h"
#include "controls/button/KestovaButton.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/Text.h"

#include <QStringList>

#include <algorithm>

// ---------------------------------------------------------------------------
// 1. Event log
// ---------------------------------------------------------------------------

void wndButton::LogEvent(const QString& text) {
  lstEvents()->AddRow(text);
  lstEvents()->ScrollPosition(lstEvents()->LastRowIndex());
}

void wndButton::kestovaButton1Action(KestovaButton*, int64_t mouseButton, int64_t x, int64_t y) {
  const QString point = QStringLiteral("(%1,%2)").arg(x).arg(y);
  if (mouseButton == 0) lstEvents()->AddRow(QStringLiteral("Left-Click") + point);
  else if (mouseButton == 1) lstEvents()->AddRow(QStringLiteral("Right-Click") + point);
  // Scrolled whatever the button: another code adds no row but still shows the end.
  lstEvents()->ScrollPosition(lstEvents()->LastRowIndex());
}

void wndButton::kestovaButton1MouseEnter(KestovaButton*) { LogEvent(QStringLiteral("MouseEnter")); }

void wndButton::kestovaButton1MouseExit(KestovaButton*) { LogEvent(QStringLiteral("MouseExit")); }

void wndButton::kestovaButton1FocusLost(KestovaButton*) { LogEvent(QStringLiteral("LostFocus")); }

void wndButton::kestovaButton1DropDownClick(KestovaButton*) {
  LogEvent(QStringLiteral("DropDownClick"));
  // A new menu for every click, dropped when the handler ends.
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const char* text : {"This is a", fw::DesktopMenuItem::kSeparator, "simple test", "menu."})
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromUtf8(text)));
  const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this);
  // A dismissed menu adds nothing more, nor one whose window closed
  // meanwhile; a separator is no choice.
  if (fw::Closed(this) || !chosen || chosen->IsSeparator()) return;
  LogEvent(QStringLiteral("Select Menu Item: ") + chosen->Text());
}

// ---------------------------------------------------------------------------
// 2. General and Text pages
// ---------------------------------------------------------------------------

void wndButton::chkFocusRectValueChanged(fw::DesktopCheckBox* sender) {
  KestovaButton1()->ShowFocusRect(sender->Value());
}

void wndButton::chkEnableValueChanged(fw::DesktopCheckBox* sender) { KestovaButton1()->Enabled(sender->Value()); }

void wndButton::chkBehaviorValueChanged(fw::DesktopCheckBox* sender) {
  KestovaButton1()->CheckBoxBehavior(sender->Value());
  // Turned on again, the toggle takes the value "Value" shows.
  KestovaButton1()->CheckValue(sender->Value() ? chkValue()->Value() : false);
}

void wndButton::chkValueValueChanged(fw::DesktopCheckBox* sender) { KestovaButton1()->CheckValue(sender->Value()); }

void wndButton::chkColorsValueChanged(fw::DesktopCheckBox* sender) {
  KestovaButton1()->UseSystemColors(sender->Value());
}

// Row k of the style, text position and icon position menus stands for the
// value k; with no row chosen there is nothing to apply.
void wndButton::pmStyleSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>&) {
  if (sender->SelectedRowIndex() < 0) return;
  KestovaButton1()->Style(KestovaButton::Styles(sender->SelectedRowIndex()));
}

void wndButton::pmFontSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>&) {
  if (sender->SelectedRowIndex() < 0) return;
  KestovaButton1()->FontName(sender->SelectedRowValue());
}

void wndButton::fldSizeTextChanged(fw::DesktopTextField* sender) {
  const QString text = sender->Text();
  // Anything but a number leaves the size alone.
  if (!fw::IsNumeric(fw::Variant(text))) return;
  // Truncated toward zero; 0 or less is the default size, and a huge number
  // may not ask for a giant font.
  KestovaButton1()->FontSize(std::clamp<int64_t>(fw::TruncToInt64(fw::Val(text)), 0, kMaxFontSize));
}

void wndButton::chkBoldValueChanged(fw::DesktopCheckBox* sender) { KestovaButton1()->Bold(sender->Value()); }

void wndButton::chkItalicValueChanged(fw::DesktopCheckBox* sender) { KestovaButton1()->Italic(sender->Value()); }

void wndButton::chkUnderlineValueChanged(fw::DesktopCheckBox* sender) {
  KestovaButton1()->Underline(sender->Value());
}

void wndButton::pmTextPosSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>&) {
  if (sender->SelectedRowIndex() < 0) return;
  KestovaButton1()->TextPosition(KestovaButton::Positions(sender->SelectedRowIndex()));
}

void wndButton::chkPicValueChanged(fw::DesktopCheckBox* sender) {
  // The 2x pictures go with the 1x ones: left alone, a high-resolution
  // screen would keep drawing the picture after it was cleared.
  const bool on = sender->Value();
  setStatePictures(*KestovaButton1(), on ? ProjectPictures::cut() : nullptr,
                   on ? ProjectPictures::cut2x() : nullptr);
}

void wndButton::fldTextTextChanged(fw::DesktopTextArea* sender) { KestovaButton1()->Text(sender->Text()); }

void wndButton::pmIconPosSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>&) {
  if (sender->SelectedRowIndex() < 0) return;
  KestovaButton1()->IconPosition(sender->SelectedRowIndex());
}

// ---------------------------------------------------------------------------
// 3. Colors page
// ---------------------------------------------------------------------------

void wndButton::cpBGColorChange(KestovaColorPicker* sender) { KestovaButton1()->BackColor(sender->ColorValue()); }
void wndButton::cpBGOpening(KestovaColorPicker* sender) { sender->ColorValue(KestovaButton1()->BackColor()); }
void wndButton::cgBGOverColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->BackOver(sender->ColorValue());
}
void wndButton::cgBGOverOpening(KestovaColorPicker* sender) { sender->ColorValue(KestovaButton1()->BackOver()); }
void wndButton::cpBGDownColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->BackDown(sender->ColorValue());
}
void wndButton::cpBGDownOpening(KestovaColorPicker* sender) { sender->ColorValue(KestovaButton1()->BackDown()); }
void wndButton::cpTextNColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->TextColorNormal(sender->ColorValue());
}
void wndButton::cpTextNOpening(KestovaColorPicker* sender) {
  sender->ColorValue(KestovaButton1()->TextColorNormal());
}
void wndButton::cpTextOColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->TextColorOver(sender->ColorValue());
}
void wndButton::cpTextOOpening(KestovaColorPicker* sender) { sender->ColorValue(KestovaButton1()->TextColorOver()); }
void wndButton::cpTextDColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->TextColorDown(sender->ColorValue());
}
void wndButton::cpTextDOpening(KestovaColorPicker* sender) { sender->ColorValue(KestovaButton1()->TextColorDown()); }
void wndButton::cpTextDisColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->TextColorDisabled(sender->ColorValue());
}
void wndButton::cpTextDisOpening(KestovaColorPicker* sender) {
  sender->ColorValue(KestovaButton1()->TextColorDisabled());
}
void wndButton::cpBorderLColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->BorderColorLight(sender->ColorValue());
}
void wndButton::cpBorderLOpening(KestovaColorPicker* sender) {
  sender->ColorValue(KestovaButton1()->BorderColorLight());
}
void wndButton::cpBorderDColorChange(KestovaColorPicker* sender) {
  KestovaButton1()->BorderColorDark(sender->ColorValue());
}
void wndButton::cpBorderDOpening(KestovaColorPicker* sender) {
  sender->ColorValue(KestovaButton1()->BorderColorDark());
}

// ---------------------------------------------------------------------------
// 4. Toolbars page, default and cancel buttons
// ---------------------------------------------------------------------------

void wndButton::chkDisableValueChanged(fw::DesktopCheckBox* sender) {
  // The Toolbars frames only: the groupable bars stay as they are.
  for (size_t i = 0; i < 9; ++i) groupBoxes_[i]->Enabled(sender->Value());
}

void wndButton::btnDefaultAction(KestovaButton*, int64_t, int64_t, int64_t) {
  fw::MessageBox(QStringLiteral("Default"));
}

void wndButton::btnCancelAction(KestovaButton*, int64_t, int64_t, int64_t) {
  fw::MessageBox(QStringLiteral("Cancel"));
}

// ---------------------------------------------------------------------------
// 5. Opening
// ---------------------------------------------------------------------------

void wndButton::onDemoOpening() {
  QStringList fonts;
  for (int i = 0; i < fw::System::FontCount(); ++i) fonts << fw::System::FontAt(i);
  // Ascending without regard to case; names equal but for case keep a
  // fixed order.
  std::sort(fonts.begin(), fonts.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  // After "System", which stays chosen.
  for (const QString& font : fonts) pmFont()->AddRow(font);

  KestovaButton* button = KestovaButton1();
  const int64_t count = button->StyleCount();
  for (int64_t k = 0; k < count; ++k) pmStyle()->AddRow(QString::number(k) + QStringLiteral(" - ") + button->StyleName(k));
  // Raises SelectionChanged: the button takes style 0.
  pmStyle()->SelectedRowIndex(0);

  windowProductDemo::onDemoOpening();
}
