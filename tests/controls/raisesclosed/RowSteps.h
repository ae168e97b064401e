#pragma once
// The steps the table's rows share: the fake clock's passing, where a part
// lies, a paint waited for, the widget that takes the keys, the fixture's
// clock, a ribbon whose button the drawing placed, and a menu of the
// window's bar opened by its key while a control has the focus.

#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"

#include "framework/core/Clock.h"
#include "framework/core/Ref.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/Menus.h"
#include "tests/support/PaintCount.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/RowInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace raisesclosed {

// Timers of the controls run on the fixture's fake clock.
using rowinput::Pass;

// The middle of a rectangle, in its own units.
inline QPointF Middle(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }

// The middle of a rectangle given in pixels of a control, in its points.
inline QPointF MiddleOfPixels(const fw::DesktopUIControl* c, const fw::Rect& r) {
  const double s = c->ScaleFactor();
  return {std::floor((r.Left + r.Width / 2) / s), std::floor((r.Top + r.Height / 2) / s)};
}

// Counts a widget's paints from now on.
using testsupport::PaintCount;

// The window's own paint of the control has happened: what the control
// finds under the pointer is read from what it painted.
inline void WaitPainted(QWidget* control) {
  auto* paints = new PaintCount(control);
  control->update();
  EXPECT_TRUE(kestova::test::WaitFor([paints] { return paints->count > 0; }, 5000)) << "the control is painted";
}

// The window has painted the control again, and the work its paint left
// for after the repaint has run: what it laid out is what it shows.
inline void Repainted(QWidget* control) {
  auto* paints = new PaintCount(control);
  control->update();
  EXPECT_TRUE(kestova::test::WaitFor([paints] { return paints->count > 0; }, 5000)) << "the control is painted";
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  delete paints;
}

// The widget inside the control that takes the keys, once it has the focus
// (the hosted field a press opened or focused); none if it never comes.
inline QWidget* KeysGoTo(QWidget* control, const char* what) {
  QWidget* into = nullptr;
  EXPECT_TRUE(kestova::test::WaitFor([&] {
    QWidget* w = QApplication::focusWidget();
    into = w && control->isAncestorOf(w) ? w : nullptr;
    return into != nullptr;
  }, 5000)) << what;
  return into;
}

// The fixture's own clock moved on by ms, as its Advance does.
struct FixtureClock : RaiseClosed {
  using kestova::test::ControlTest::Advance;
};
inline void Advance(RaiseClosed& t, double ms) { (t.*(&FixtureClock::Advance))(ms); }

// A ribbon with one tab, one group and one small button, followed on the
// shown window, and where its drawing put the button: the first point whose
// move hovers it.
struct PlacedRibbon {
  KestovaRibbon* ribbon = nullptr;
  QPointF button;
};

inline PlacedRibbon RibbonWithAButton(RaiseClosed& t) {
  auto* ribbon = t.Place<KestovaRibbon>(20, 10, 400, 100);
  auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
  auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group"));
  auto button = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Small"), Face());
  group->AddItem(button);
  tab->AddGroup(group);
  ribbon->AddTab(tab);
  ribbon->SelectedTab(tab);
  t.Follow(ribbon);
  t.OpenWindow();
  auto hovered = std::make_shared<KestovaRibbon::ItemRef>();
  ribbon->ItemHover = [hovered](const KestovaRibbon::ItemRef& i) { *hovered = i; };
  std::optional<QPointF> at;
  for (int y = 26; y < 100 && !at; y += 3)
    for (int x = 2; x < 400 && !at; x += 3) {
      realinput::Move(ribbon, QPointF(x, y));
      if (*hovered == button) at = QPointF(x + 3, y + 3);
    }
  EXPECT_TRUE(at) << "the button is drawn";
  return {ribbon, at.value_or(QPointF(0, 0))};
}

// A File menu holding Save on the window's bar.
inline void FileMenuOnTheBar(fw::DesktopWindow* w) {
  auto bar = fw::New<fw::DesktopMenuBar>();
  auto file = fw::New<fw::DesktopMenuItem>(QStringLiteral("&File"));
  file->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("&Save")));
  bar->AddMenu(file);
  w->MenuBar(bar);
}

// The press `focus` gives control c the focus; then Alt+F opens the File
// menu of w's bar, which is escaped once up; no menu opens over the closed
// window.
inline std::function<void()> MenuBarKey(RaiseClosed& t, QWidget* c, fw::DesktopWindow* w,
                                        std::function<void()> focus) {
  return [&t, c, w, focus] {
    QPointer<fw::DesktopWindow> held(w);
    const auto shown = std::make_shared<bool>(false), shownAfterClose = std::make_shared<bool>(false);
    testmenu::WhenMenuIsUp(t.timers, [&t, shown, shownAfterClose](QMenu* menu) {
      *shown = true;
      *shownAfterClose = t.closed;
      testmenu::EscapeMenu(menu);
    });
    focus();
    EXPECT_TRUE(kestova::test::WaitFor(
        [w, c] {
          QWidget* focused = QApplication::focusWidget();
          return QGuiApplication::focusWindow() == w->windowHandle() && focused &&
                 (focused == c || c->isAncestorOf(focused));
        },
        5000))
        << "the control has the focus";
    realinput::Chord(w, Qt::Key_Alt, Qt::Key_F, QStringLiteral("f"));
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    if (!t.closed) {
      EXPECT_TRUE(kestova::test::WaitFor([shown] { return *shown; }, 5000)) << "the menu opens";
    }
    EXPECT_FALSE(*shownAfterClose) << "no menu opens over the closed window";
    if (held && !t.closed) realinput::Key(held, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  };
}

}  // namespace raisesclosed
