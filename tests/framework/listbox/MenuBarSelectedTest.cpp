// A menu of the window's bar opening, by the pointer or by the keys: the
// control that holds the focus hears MenuBarSelected first (the list box,
// also while its cell editor has the focus or while the bar holds the keys
// it took from the list), then the window; with the focus elsewhere or
// nowhere only the window hears it, and the bar reached without a menu
// opening tells no one. Through the shown window, as a user goes.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace fw;

namespace {

enum class Holder { List, CellEditor, Field, Canvas, Nothing };
enum class Opening { ClickOnTitle, AltAndLetter, AltLetterThenRight, AltThenDown, AltAlone };

const char* Name(Holder h) {
  switch (h) {
    case Holder::List: return "List";
    case Holder::CellEditor: return "CellEditor";
    case Holder::Field: return "Field";
    case Holder::Canvas: return "Canvas";
    case Holder::Nothing: break;
  }
  return "Nothing";
}

const char* Name(Opening o) {
  switch (o) {
    case Opening::ClickOnTitle: return "ClickOnTitle";
    case Opening::AltAndLetter: return "AltAndLetter";
    case Opening::AltLetterThenRight: return "AltLetterThenRight";
    case Opening::AltThenDown: return "AltThenDown";
    case Opening::AltAlone: break;
  }
  return "AltAlone";
}

// The menus a way opens one after the other.
int MenusOpened(Opening o) {
  switch (o) {
    case Opening::AltLetterThenRight: return 2;
    case Opening::AltAlone: return 0;
    default: return 1;
  }
}

class MenuBarSelectedOrder : public uitest::WindowTest {
 protected:
  void Build() {
    w = NewWindow(360, 240);
    auto bar = New<DesktopMenuBar>();
    auto file = New<DesktopMenuItem>(QStringLiteral("&File"));
    file->AddMenu(New<DesktopMenuItem>(QStringLiteral("&Save")));
    auto edit = New<DesktopMenuItem>(QStringLiteral("&Edit"));
    edit->AddMenu(New<DesktopMenuItem>(QStringLiteral("&Paste")));
    bar->AddMenu(file);
    bar->AddMenu(edit);
    w->MenuBar(bar);
    list = new DesktopListBox;
    list->setGeometry(10, 10, 200, 120);
    w->AddControl(list);
    for (const char* text : {"zero", "one", "two"}) list->AddRow(QString::fromLatin1(text));
    list->ColumnTypeAt(0, DesktopListBox::CellTypes::TextField);
    field = new DesktopTextField;
    field->setGeometry(220, 10, 120, 24);
    w->AddControl(field);
    canvas = new DesktopCanvas;
    canvas->AllowFocus(true);
    canvas->setGeometry(220, 50, 120, 60);
    w->AddControl(canvas);
    list->MenuBarSelected = [this] { log.push_back("list"); };
    w->MenuBarSelected = [this] { log.push_back("window"); };
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    uitest::WindowTest::TearDown();
  }
  static bool Holds(QWidget* control) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
  }
  // The user gives the focus to the holder: a click on the list's row, a
  // second click on it for its editor, a click on the field or the canvas.
  bool Focus(Holder h) {
    const Rect r = list->CellBoundsAt(1, 0);
    const QPointF row(r.Left + 20, r.Top + r.Height / 2);
    switch (h) {
      case Holder::List: realinput::Click(list, row); return Holds(list) && !list->ActiveTextControl();
      case Holder::CellEditor:
        realinput::Click(list, row);
        realinput::Click(list, row);
        return list->ActiveTextControl() && Holds(list->ActiveTextControl());
      case Holder::Field: realinput::Click(field, {10, 10}); return Holds(field);
      case Holder::Canvas:
        canvas->SetFocus();  // a program's: a canvas takes no focus from a press
        QCoreApplication::processEvents();
        return Holds(canvas);
      case Holder::Nothing: break;
    }
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QCoreApplication::processEvents();
    return w->focusWidget() == nullptr;
  }
  // Goes the way through the bar, leaving it with Escape: answers what did
  // not go as a user sees it; empty when all did.
  std::string Go(Opening o, bool keysGoBack) {
    auto* bar = w->findChild<QMenuBar*>();
    if (!bar) return "no bar";
    QMenu* file = bar->actions()[0]->menu();
    QMenu* edit = bar->actions()[1]->menu();
    const auto up = [](QMenu* menu) {
      return kestova::test::WaitFor([menu] { return QApplication::activePopupWidget() == menu; }, 5000);
    };
    const auto escapeAll = [this] {
      const auto open = [] {
        return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget());
      };
      for (int i = 0; i < 3 && open(); ++i) realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    };
    switch (o) {
      case Opening::ClickOnTitle:
        realinput::Click(bar, bar->actionGeometry(bar->actions()[0]).center());
        if (!up(file)) return "the click opened no menu";
        break;
      case Opening::AltAndLetter:
      case Opening::AltLetterThenRight:
        realinput::Chord(w, Qt::Key_Alt, Qt::Key_F, QStringLiteral("f"));
        if (!up(file)) return "Alt+F opened no menu";
        if (o == Opening::AltLetterThenRight) {
          if (!menubar::detail::BarHasTheKeys(bar)) return "the bar did not take the keys";
          realinput::Key(w, Qt::Key_Right);
          if (!up(edit)) return "Right opened no next menu";
        }
        break;
      case Opening::AltThenDown:
        realinput::ModifierKey(w, Qt::Key_Alt);
        if (!menubar::detail::BarHasTheKeys(bar)) return "Alt did not give the bar the keys";
        realinput::Key(w, Qt::Key_Down);
        if (!up(file)) return "Down opened no menu";
        break;
      case Opening::AltAlone:
        realinput::ModifierKey(w, Qt::Key_Alt);
        if (!menubar::detail::BarHasTheKeys(bar)) return "Alt did not give the bar the keys";
        break;
    }
    escapeAll();
    if (QApplication::activePopupWidget()) return "a menu is still up";
    // With nothing to give them back to, Qt's bar keeps the keys.
    if (keysGoBack && menubar::detail::BarHasTheKeys(bar)) return "the bar kept the keys";
    return {};
  }
  DesktopWindow* w = nullptr;
  DesktopListBox* list = nullptr;
  DesktopTextField* field = nullptr;
  DesktopCanvas* canvas = nullptr;
  std::vector<std::string> log;
};

class MenuBarSelectedWays : public MenuBarSelectedOrder,
                            public ::testing::WithParamInterface<std::tuple<Holder, Opening>> {};

TEST_P(MenuBarSelectedWays, TheFocusedListHearsItBeforeTheWindow) {
  const auto [holder, opening] = GetParam();
  Build();
  ASSERT_TRUE(ShowActive(w));
  ASSERT_TRUE(Focus(holder)) << "the holder took the focus";
  QWidget* focus = QApplication::focusWidget();
  log.clear();
  EXPECT_EQ(Go(opening, holder != Holder::Nothing), "");
  std::vector<std::string> expected;
  const bool listHolds = holder == Holder::List || holder == Holder::CellEditor;
  for (int i = 0; i < MenusOpened(opening); ++i) {
    if (listHolds) expected.push_back("list");
    expected.push_back("window");
  }
  EXPECT_EQ(log, expected);
  if (holder != Holder::Nothing) {
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the keys came back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuBarSelectedWays,
    ::testing::Combine(::testing::Values(Holder::List, Holder::CellEditor, Holder::Field, Holder::Canvas,
                                         Holder::Nothing),
                       ::testing::Values(Opening::ClickOnTitle, Opening::AltAndLetter, Opening::AltLetterThenRight,
                                         Opening::AltThenDown, Opening::AltAlone)),
    [](const auto& info) {
      return std::string(Name(std::get<0>(info.param))) + "_" + Name(std::get<1>(info.param));
    });

// The list's handler closes the window: the window hears nothing, and no
// menu opens over it.
TEST_F(MenuBarSelectedOrder, AWindowTheListsHandlerClosedHearsNothing) {
  Build();
  QPointer<DesktopWindow> held(w);
  list->MenuBarSelected = [this] {
    log.push_back("list");
    w->Close();
  };
  ASSERT_TRUE(ShowActive(w));
  ASSERT_TRUE(Focus(Holder::List));
  log.clear();
  realinput::Chord(w, Qt::Key_Alt, Qt::Key_F, QStringLiteral("f"));
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
  EXPECT_EQ(log, std::vector<std::string>{"list"});
  EXPECT_TRUE(kestova::test::WaitFor([&held] { return held.isNull(); }, 5000)) << "the window is freed";
}

}  // namespace
