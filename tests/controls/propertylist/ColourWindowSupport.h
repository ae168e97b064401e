#pragma once
// The shared colour window worked as a user works it, through the window
// system: a window brought to the front and waited for, a colour typed
// into the window's hex field, and its OK button pressed.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "framework/core/Color.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>

#include <gtest/gtest.h>

namespace colourwindow {

// The colour TypeHex(w, "00ff00") picks.
inline const fw::Color kPick = fw::Color::RGB(0, 255, 0);

// The window shown, given the activation and waited for until it has it.
inline bool Activate(fw::DesktopWindow* w) {
  w->Show();
  w->activateWindow();
  return kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 10000);
}

// The hex digits typed over the hex field's text, then Tab: the field
// applies its text as it loses the focus.
inline void TypeHex(KestovaColorPickerWindow* w, const QString& digits) {
  ASSERT_TRUE(Activate(w));
  auto* editor = w->fldHex()->findChild<QLineEdit*>();
  ASSERT_TRUE(editor && editor->isVisible());
  realinput::Click(editor, QPointF(5, editor->height() / 2.0));
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return QApplication::focusWidget() == editor; }, 10000));
  realinput::Key(editor, Qt::Key_A, Qt::ControlModifier);  // all of it
  realinput::Type(editor, digits);
  realinput::Key(editor, Qt::Key_Tab);
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return QApplication::focusWidget() != editor; }, 10000));
}

// A click on the shown button captioned OK (the left one, or in real time
// the right one).
inline void PressOK(KestovaColorPickerWindow* w) {
  for (int i = 0; i < 2; ++i) {
    fw::DesktopButton* b = w->btnClose(i);
    if (!b->Visible() || b->Caption() != QLatin1String("OK")) continue;
    auto* native = b->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    realinput::Click(native, QPointF(native->width() / 2.0, native->height() / 2.0));
    QCoreApplication::processEvents();
    return;
  }
  FAIL() << "no OK button shows";
}

// The colour window opened by `open` for `served` (the list's own swatch
// when `listsOwn`, else a swatch on another window), a pick typed into it,
// then the property list's window closed: the colour window closes with
// it only when it served the list; otherwise it stays with the pick, which
// a real-time swatch took at once and OK gives any swatch.
inline void PickThenCloseTheListsWindow(const std::function<void()>& open, KestovaColorPicker* served,
                                        KestovaColorPicker* other, fw::DesktopWindow* listWindow, bool listsOwn,
                                        bool realTime) {
  open();
  QPointer<KestovaColorPickerWindow> w = KestovaColorPickerWindow::OpenInstance();
  ASSERT_TRUE(w && w->Visible());
  ASSERT_TRUE(w->Serves(served));
  ASSERT_FALSE(w->Serves(other));
  QPointer<KestovaColorPicker> swatch(served);
  ASSERT_NO_FATAL_FAILURE(TypeHex(w, QStringLiteral("00ff00")));
  ASSERT_EQ(w->KestovaColorPicker1()->ColorValue(), kPick) << "the pick is in the window";
  EXPECT_EQ(served->ColorValue() == kPick, realTime) << "only a real-time swatch takes it at once";

  QPointer<fw::DesktopWindow> closing(listWindow);
  listWindow->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(!closing || closing->IsClosed()) << "the property list's window closed";

  if (listsOwn) {
    EXPECT_TRUE(!w || w->IsClosed()) << "it served the list: it closed with it";
    return;
  }
  ASSERT_TRUE(w && !w->IsClosed()) << "the other window's swatch still uses it";
  ASSERT_TRUE(swatch);
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(w->Serves(swatch));
  EXPECT_EQ(w->KestovaColorPicker1()->ColorValue(), kPick) << "the pick not yet confirmed is kept";
  ASSERT_NO_FATAL_FAILURE(PressOK(w));
  EXPECT_EQ(swatch->ColorValue(), kPick);
  EXPECT_FALSE(w->Visible()) << "OK hides the window";
}

}  // namespace colourwindow
