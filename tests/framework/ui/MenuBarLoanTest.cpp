// The window's menu bar reached by the keys (Alt alone, a menu's
// Alt+letter) or by a click on a menu's title takes the keys from the
// focused control and gives them back when it is left: a loan, like a
// pop-up's, that raises neither FocusLost nor FocusReceived. The focus going
// on from the bar to another control, or a message box taking the window's
// activation, is a loss as ever. Typed through the window, as a user types.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MenuLoan.h"
#include "framework/ui/MessageBox.h"
#include "tests/support/MenuBar.h"
#include "tests/support/MessageBoxWatch.h"
#include "tests/support/RealInput.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace {

// A text field, a text area (both hosting Qt's editor) and a focusable
// canvas (taking the focus itself).
enum class Lender { Field, Area, Canvas };

const char* LenderName(Lender l) {
  switch (l) {
    case Lender::Field: return "Field";
    case Lender::Area: return "Area";
    case Lender::Canvas: break;
  }
  return "Canvas";
}

class MenuBarLoan : public WindowTest {
 public:
  void Start(Lender kind, bool keeps = true) {
    window = NewWindow(320, 200);
    auto bar = New<DesktopMenuBar>();
    auto edit = New<DesktopMenuItem>(QStringLiteral("&Edit"));
    auto paste = New<DesktopMenuItem>(QStringLiteral("&Paste"));
    paste->Name(QStringLiteral("EditPaste"));
    edit->AddMenu(paste);
    // An entry whose command brings up a message box.
    auto message = New<DesktopMenuItem>(QStringLiteral("&Message"));
    message->MenuItemSelected = [] {
      MessageBox(QStringLiteral("Saved."));
      return true;
    };
    edit->AddMenu(message);
    bar->AddMenu(edit);
    bar->AddMenu(New<DesktopMenuItem>(QStringLiteral("&Help")));  // empty
    window->MenuBar(bar);
    if (kind == Lender::Canvas) {
      auto* canvas = new DesktopCanvas;
      canvas->AllowFocus(true);
      lender = canvas;
    } else {
      lender = kind == Lender::Field ? static_cast<DesktopUIControl*>(new DesktopTextField) : new DesktopTextArea;
    }
    lender->setGeometry(10, 10, 150, 60);
    window->AddControl(lender);
    other = new DesktopTextField;
    other->setGeometry(10, 120, 150, 24);
    window->AddControl(other);
    ASSERT_TRUE(ShowActive(window));
    // The keyboard is the window's once the desktop has said so: a menu or
    // a box opened before would lose its activation to the window's.
    ASSERT_TRUE(uitest::WaitUntil([this] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    QCoreApplication::processEvents();
    lender->KeepsFocusThroughPopUps(keeps);
    lender->SetFocus();
    ASSERT_TRUE(lender->HasFocus());
    lender->FocusLost = [this] { ++lost; };
    lender->FocusReceived = [this] { ++received; };
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    WindowTest::TearDown();
  }
  QMenuBar* Bar() const { return window->findChild<QMenuBar*>(); }
  // A real message box that `opens` brings up over the window, answered
  // with Return once it is the active window; `during` runs just before.
  // Returns when the window has the keyboard again, as the desktop gives it
  // back.
  void MessageBoxOver(const std::function<void()>& opens, const std::function<void()>& during) {
    MessageBoxHandler previous = SetMessageBoxHandler({});
    {
      MessageBoxWatch watch([&](QMessageBox& box) {
        EXPECT_TRUE(uitest::WaitUntil([&box] { return box.isActiveWindow(); })) << "the box became active";
        during();
        realinput::KeyPress(&box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        if (box.isVisible()) box.reject();
      });
      opens();
      EXPECT_EQ(watch.Texts(), QStringList{"Saved."}) << "one message box came up";
    }
    SetMessageBoxHandler(std::move(previous));
    EXPECT_TRUE(ShowActive(window));
    EXPECT_TRUE(uitest::WaitUntil([this] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    QCoreApplication::processEvents();
  }

  DesktopWindow* window = nullptr;
  DesktopUIControl* lender = nullptr;
  DesktopTextField* other = nullptr;
  int lost = 0, received = 0;
};

// ---------------------------------------------------------------------------
// The bar's loan
// ---------------------------------------------------------------------------

class MenuBarLoanKept : public MenuBarLoan, public ::testing::WithParamInterface<std::tuple<Lender, menubar::Way>> {};

TEST_P(MenuBarLoanKept, RaisesNoFocusEventAndLeavesTheFocusInPlace) {
  const auto& [kind, way] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(kind));
  EXPECT_EQ(menubar::Take(lender, way), "");
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(received, 0);
  EXPECT_TRUE(lender->HasFocus());
  other->SetFocus();
  EXPECT_EQ(lost, 1) << "the focus leaving for another control is reported";
  lender->SetFocus();
  EXPECT_EQ(received, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuBarLoanKept,
    ::testing::Combine(::testing::Values(Lender::Field, Lender::Area, Lender::Canvas),
                       ::testing::Values(menubar::Way::AltThenEscape, menubar::Way::AltTwice,
                                         menubar::Way::AltLetterThenEscape, menubar::Way::AltLetterThenEntry,
                                         menubar::Way::ClickTitleThenEscape)),
    [](const auto& info) {
      return std::string(LenderName(std::get<0>(info.param))) + menubar::Name(std::get<1>(info.param));
    });

// A menu without items opens empty, takes the keyboard and gives it back as
// any other menu does.
class MenuBarLoanEmptyMenu : public MenuBarLoan, public ::testing::WithParamInterface<menubar::Way> {};

TEST_P(MenuBarLoanEmptyMenu, LendsTheKeysAsAnyOther) {
  ASSERT_NO_FATAL_FAILURE(Start(Lender::Field));
  EXPECT_EQ(menubar::Take(lender, GetParam(), QStringLiteral("Help")), "");
  EXPECT_TRUE(lender->HasFocus());
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(received, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuBarLoanEmptyMenu,
                         ::testing::Values(menubar::Way::AltLetterThenEscape, menubar::Way::ClickTitleThenEscape),
                         [](const auto& info) { return std::string(menubar::Name(info.param)); });

TEST_F(MenuBarLoan, TurnedOffTheBarsLoanIsReportedAsALossAndAGain) {
  ASSERT_NO_FATAL_FAILURE(Start(Lender::Field, false));
  EXPECT_EQ(menubar::Take(lender, menubar::Way::AltThenEscape), "");
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(lender->HasFocus());
}

// ---------------------------------------------------------------------------
// What ends it: the focus going elsewhere, a message box
// ---------------------------------------------------------------------------

struct EndCase {
  const char* name;
  std::function<void(MenuBarLoan& t)> act;  // after Alt gave the bar the keys
  int lost;                                 // FocusLost raised by act
  int received;                             // and FocusReceived
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};
void PrintTo(Lender l, std::ostream* os) { *os << LenderName(l); }

class MenuBarLoanEnded : public MenuBarLoan,
                         public ::testing::WithParamInterface<std::tuple<Lender, EndCase>> {};

TEST_P(MenuBarLoanEnded, IsALossOfTheFocus) {
  const auto& [kind, c] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(kind));
  realinput::ModifierKey(window, Qt::Key_Alt);
  ASSERT_EQ(QApplication::focusWidget(), Bar()) << "Alt gave the bar the keys";
  ASSERT_EQ(lost, 0);
  c.act(*this);
  EXPECT_EQ(lost, c.lost);
  EXPECT_EQ(received, c.received);
  // Once lost, the focus coming back is a gain again.
  if (lost > received) {
    ASSERT_TRUE(ShowActive(window));
    lender->SetFocus();
    EXPECT_EQ(received, lost);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MenuBarLoanEnded,
    ::testing::Combine(
        ::testing::Values(Lender::Field, Lender::Canvas),
        ::testing::Values(
            EndCase{"AClickOnAnotherControl",
                    [](MenuBarLoan& t) {
                      realinput::Click(t.other, {10, 10});
                      EXPECT_TRUE(t.other->HasFocus());
                    },
                    1, 0},
            EndCase{"CodeFocusingAnotherControl", [](MenuBarLoan& t) { t.other->SetFocus(); }, 1, 0},
            // The box takes the window's activation while the bar has the keys.
            EndCase{"AMessageBoxOverTheWindow",
                    [](MenuBarLoan& t) {
                      int lostDuring = -1;
                      t.MessageBoxOver(
                          [] {
                            bool over = false;
                            QTimer::singleShot(0, [&over] {
                              MessageBox(QStringLiteral("Saved."));
                              over = true;
                            });
                            EXPECT_TRUE(uitest::WaitUntil([&over] { return over; }, 10000));
                          },
                          [&] { lostDuring = t.lost; });
                      EXPECT_EQ(lostDuring, 1) << "lost while the box was up";
                    },
                    1, 0},
            // The bar gives the keys back before the entry's command runs:
            // the box the command brings up takes them as any box does.
            EndCase{"AMessageBoxFromAnEntry",
                    [](MenuBarLoan& t) {
                      int lostDuring = -1;
                      t.MessageBoxOver(
                          [&t] {
                            // The menu's letter, then the entry's.
                            realinput::Key(t.other, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
                            EXPECT_TRUE(uitest::WaitUntil([] { return QApplication::activePopupWidget(); }));
                            realinput::Key(t.other, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
                          },
                          [&] { lostDuring = t.lost; });
                      EXPECT_EQ(lostDuring, 1) << "lost while the box was up";
                    },
                    // The window's focus comes back to the control with the keys.
                    1, 1})),
    [](const auto& info) {
      return std::string(LenderName(std::get<0>(info.param))) + std::get<1>(info.param).name;
    });

// ---------------------------------------------------------------------------
// The order of the focus events when the loan ends on another control
// ---------------------------------------------------------------------------

// How the user reached the bar before moving on.
enum class Reach { Alt, AltLetterThenEscape };
// How the focus goes on from the bar.
enum class Onward { Click, Code };
const char* ReachName(Reach r) { return r == Reach::Alt ? "Alt" : "AltLetterThenEscape"; }
const char* OnwardName(Onward o) { return o == Onward::Click ? "ThenClick" : "ThenCode"; }
void PrintTo(Reach r, std::ostream* os) { *os << ReachName(r); }
void PrintTo(Onward o, std::ostream* os) { *os << OnwardName(o); }

class MenuBarLoanOrder : public MenuBarLoan,
                         public ::testing::WithParamInterface<std::tuple<Lender, Reach, Onward>> {};

TEST_P(MenuBarLoanOrder, TheLossComesBeforeTheOtherControlsGain) {
  const auto& [kind, reach, onward] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(kind));
  std::vector<std::string> order;
  lender->FocusLost = [&] { order.push_back("lender lost"); };
  other->FocusReceived = [&] { order.push_back("other received"); };
  other->FocusLost = [&] { order.push_back("other lost"); };
  if (kind != Lender::Canvas) {
    realinput::Key(window, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    realinput::Key(window, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  }
  if (reach == Reach::Alt) {
    realinput::ModifierKey(window, Qt::Key_Alt);
  } else {
    realinput::Chord(window, Qt::Key_Alt, Qt::Key_E, QStringLiteral("e"));
    ASSERT_NE(menubar::detail::OpenMenu(), nullptr) << "Alt+E opened the Edit menu";
    menubar::detail::Escape(window);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  ASSERT_EQ(QApplication::focusWidget(), Bar()) << "the bar has the keys";
  ASSERT_TRUE(order.empty());
  if (onward == Onward::Click) realinput::Click(other, {10, 10});
  else other->SetFocus();
  ASSERT_TRUE(other->HasFocus());
  EXPECT_EQ(order, (std::vector<std::string>{"lender lost", "other received"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuBarLoanOrder,
    ::testing::Combine(::testing::Values(Lender::Field, Lender::Area, Lender::Canvas),
                       ::testing::Values(Reach::Alt, Reach::AltLetterThenEscape),
                       ::testing::Values(Onward::Click, Onward::Code)),
    [](const auto& info) {
      return std::string(LenderName(std::get<0>(info.param))) + ReachName(std::get<1>(info.param)) +
             OnwardName(std::get<2>(info.param));
    });

// ---------------------------------------------------------------------------
// A single-line editor's selection through the loan
// ---------------------------------------------------------------------------

// Each of the platform's one-line editors with a part of its text selected
// by the keys: the bar's loan (Alt, or Alt+E and Escape) keeps the
// selection, as a pop-up's does; the focus going on from the bar to
// another control takes it, as it would have without the bar.
enum class OneLine { Field, Search, Combo, DateTime };
const char* OneLineName(OneLine o) {
  switch (o) {
    case OneLine::Field: return "TextField";
    case OneLine::Search: return "SearchField";
    case OneLine::Combo: return "ComboBox";
    case OneLine::DateTime: break;
  }
  return "DateTimePicker";
}

// Back from the bar by Alt and Escape, or by Alt+E and Escape twice; or on
// from the bar (reached by Alt) to another control by a click.
enum class LoanEnd { BackAfterAlt, BackAfterTheEditMenu, OnToAnotherControl };
const char* LoanEndName(LoanEnd e) {
  switch (e) {
    case LoanEnd::BackAfterAlt: return "BackAfterAlt";
    case LoanEnd::BackAfterTheEditMenu: return "BackAfterTheEditMenu";
    case LoanEnd::OnToAnotherControl: break;
  }
  return "OnToAnotherControl";
}

class OneLineSelection : public WindowTest, public ::testing::WithParamInterface<std::tuple<OneLine, LoanEnd>> {};

TEST_P(OneLineSelection, OutlivesTheBarsLoanAndGoesWithTheFocus) {
  const auto& [kind, end] = GetParam();
  DesktopWindow* window = NewWindow(320, 200);
  auto bar = New<DesktopMenuBar>();
  bar->AddMenu(New<DesktopMenuItem>(QStringLiteral("&Edit")));
  window->MenuBar(bar);
  DesktopUIControl* editor = nullptr;
  switch (kind) {
    case OneLine::Field: editor = new DesktopTextField; break;
    case OneLine::Search: editor = new DesktopSearchField; break;
    case OneLine::Combo: editor = new DesktopComboBox; break;
    case OneLine::DateTime: editor = new DesktopDateTimePicker; break;
  }
  editor->setGeometry(10, 10, 200, 24);
  window->AddControl(editor);
  auto* other = new DesktopTextField;
  other->setGeometry(10, 120, 150, 24);
  window->AddControl(other);
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(uitest::WaitUntil([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
  QCoreApplication::processEvents();
  editor->SetFocus();
  QLineEdit* line = LineEditorOf(QApplication::focusWidget());
  ASSERT_NE(line, nullptr);
  if (kind != OneLine::DateTime) realinput::Type(window, QStringLiteral("deleteme"));
  realinput::Key(window, Qt::Key_End);
  realinput::Key(window, Qt::Key_Home, Qt::ShiftModifier);
  const QString selected = line->selectedText();
  ASSERT_FALSE(selected.isEmpty());

  if (end != LoanEnd::OnToAnotherControl) {
    const menubar::Way way =
        end == LoanEnd::BackAfterAlt ? menubar::Way::AltThenEscape : menubar::Way::AltLetterThenEscape;
    EXPECT_EQ(menubar::Take(window, way), "");
    EXPECT_EQ(LineEditorOf(QApplication::focusWidget()), line);
    EXPECT_EQ(line->selectedText(), selected) << "kept through the loan";
    return;
  }
  realinput::ModifierKey(window, Qt::Key_Alt);
  ASSERT_NE(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr) << "the bar has the keys";
  EXPECT_EQ(line->selectedText(), selected) << "kept while the bar has the keys";
  realinput::Click(other, {10, 10});
  ASSERT_TRUE(other->HasFocus());
  EXPECT_EQ(line->selectedText(), QString()) << "gone with the focus";
}

INSTANTIATE_TEST_SUITE_P(
    Editors, OneLineSelection,
    ::testing::Combine(::testing::Values(OneLine::Field, OneLine::Search, OneLine::Combo, OneLine::DateTime),
                       ::testing::Values(LoanEnd::BackAfterAlt, LoanEnd::BackAfterTheEditMenu,
                                         LoanEnd::OnToAnotherControl)),
    [](const auto& info) {
      return std::string(OneLineName(std::get<0>(info.param))) + LoanEndName(std::get<1>(info.param));
    });

}  // namespace
