#pragma once
// The colour window's OK as the user gives it, shared by the controls'
// table and that of their demonstration windows.

#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QString>

#include <gtest/gtest.h>

namespace itemsmovedtest {

// The colour typed into the open colour window's hex field, and its OK
// clicked; waits for the window to close.
inline void ColourWindowOK(const QString& digits) {
  using kestova::test::WaitFor;
  KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance();
  ASSERT_TRUE(w && w->Visible()) << "the colour window is open";
  fw::DesktopTextField* hex = w->fldHex();
  realinput::Click(hex, QPointF(hex->width() - 4, hex->height() / 2.0));
  ASSERT_TRUE(WaitFor([hex] { return hex->HasFocus(); }, 5000));
  realinput::Key(hex, Qt::Key_End);
  for (qsizetype i = hex->Text().size(); i > 0; --i) realinput::Key(hex, Qt::Key_Backspace);
  realinput::Type(hex, digits);
  fw::DesktopButton* ok = nullptr;
  for (int i = 0; i < 2; ++i)
    if (w->btnClose(i)->Visible() && w->btnClose(i)->Caption() == QStringLiteral("OK")) ok = w->btnClose(i);
  ASSERT_NE(ok, nullptr);
  realinput::Click(ok, QPointF(ok->width() / 2.0, ok->height() / 2.0));
  ASSERT_TRUE(WaitFor([w] { return !w->Visible(); }, 5000)) << "OK closes the window";
}

}  // namespace itemsmovedtest
