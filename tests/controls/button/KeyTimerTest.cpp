// The key timer of default and cancel buttons. A key is held by sending its
// press without the release; every test lets go of the keys it held.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Keyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

using buttontest::ButtonProbe;

namespace {

class KeyTimerTest : public kestova::test::ControlTest {
 protected:
  // A small window: the runs at high scale factors redraw it at each change.
  void SetUp() override {
    ControlTest::SetUp();
    window_->Width(300);
    window_->Height(260);
  }
  ButtonProbe* AddButton(int* actions, bool isDefault, bool isCancel = false) {
    auto* b = Add<ButtonProbe>(10, 10 + 40 * int(buttons_++), 100, 30);
    b->Default(isDefault);
    b->Cancel(isCancel);
    b->Action = [actions](int64_t code, int64_t x, int64_t y) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(x, 0);
      EXPECT_EQ(y, 0);
      ++*actions;
    };
    return b;
  }
  void Hold(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    testinput::Key(w, key, text, mods, /*release=*/false);
  }
  void HoldEnter(QWidget* w) { Hold(w, Qt::Key_Enter, "\r", Qt::KeypadModifier); }
  void HoldEscape(QWidget* w) { Hold(w, Qt::Key_Escape, "\x1b"); }
  void HoldReturn(QWidget* w) { Hold(w, Qt::Key_Return, "\r"); }
  void LetGo() {
    for (auto [key, mods] : {std::pair{Qt::Key_Enter, Qt::KeypadModifier}, std::pair{Qt::Key_Return, Qt::NoModifier},
                             std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
      QKeyEvent up(QEvent::KeyRelease, key, mods);
      QApplication::sendEvent(window_, &up);
    }
  }
  void TearDown() override {
    LetGo();
    ControlTest::TearDown();
  }
  size_t buttons_ = 0;
};

}  // namespace

TEST_F(KeyTimerTest, HeldEnterPressesTheDefaultButtonOnce) {
  int actions = 0;
  auto* b = AddButton(&actions, true);
  Open();
  b->SetFocus();
  HoldEnter(b);
  Advance(100);  // ten ticks with the key down
  EXPECT_EQ(actions, 1);
  LetGo();
  HoldEnter(b);  // a new key-down is a new press
  Advance(30);
  EXPECT_EQ(actions, 2);
}

TEST_F(KeyTimerTest, EnterWinsOverEscapeOnOneTick) {
  int actions = 0;
  auto* b = AddButton(&actions, true, true);
  Open();
  b->SetFocus();
  HoldEscape(b);
  HoldEnter(b);
  Advance(50);
  EXPECT_EQ(actions, 1);
  LetGo();
  HoldEscape(b);  // Escape alone presses a cancel button
  Advance(20);
  EXPECT_EQ(actions, 2);
}

TEST_F(KeyTimerTest, NothingWithoutFocusOrWhenTheWindowIsInactive) {
  int actions = 0;
  auto* b = AddButton(&actions, true);
  Open();
  window_->Focus(nullptr);
  ASSERT_EQ(window_->Focus(), nullptr);
  HoldEnter(window_);
  Advance(30);
  EXPECT_EQ(actions, 0);
  LetGo();

  b->SetFocus();
  QApplication::setActiveWindow(nullptr);
  QCoreApplication::processEvents();
  ASSERT_FALSE(b->Active());
  HoldEnter(b);
  Advance(30);
  EXPECT_EQ(actions, 0);
}

TEST_F(KeyTimerTest, NeverADisabledOrHiddenButton) {
  int actions = 0;
  auto* b = AddButton(&actions, true);
  auto* field = Add<fw::DesktopTextField>(10, 200, 100, 22);
  Open();
  field->SetFocus();
  b->Enabled(false);
  HoldEnter(field);
  Advance(30);
  LetGo();
  b->Enabled(true);
  Advance(30);  // the key-down seen while disabled stays spent
  b->Visible(false);
  HoldEnter(field);
  Advance(30);
  EXPECT_EQ(actions, 0);
}

TEST_F(KeyTimerTest, TwoDefaultButtonsAreBothPressed) {
  int first = 0, second = 0;
  AddButton(&first, true);
  AddButton(&second, true);
  auto* field = Add<fw::DesktopTextField>(10, 200, 100, 22);
  Open();
  field->SetFocus();
  HoldEnter(field);
  Advance(30);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// The main Return key counts as Enter: typed in a text field it presses the
// default button; taken by a focused button as its own press, it presses
// nothing again.
TEST_F(KeyTimerTest, ReturnInATextFieldPressesTheDefaultButton) {
  int actions = 0;
  auto* b = AddButton(&actions, true);
  auto* field = Add<fw::DesktopTextField>(10, 200, 100, 22);
  Open();
  field->SetFocus();
  HoldReturn(field);
  Advance(30);
  EXPECT_EQ(actions, 1);
  LetGo();

  b->SetFocus();
  HoldReturn(b);
  EXPECT_EQ(actions, 2);  // the button's own Return
  Advance(50);
  EXPECT_EQ(actions, 2);
}

TEST_F(KeyTimerTest, ATapBetweenTwoTicksStillPresses) {
  int actions = 0;
  auto* b = AddButton(&actions, false, true);
  Open();
  b->SetFocus();
  testinput::Key(b, Qt::Key_Escape, "\x1b");  // down and up before the next tick
  Advance(20);
  EXPECT_EQ(actions, 1);
}

TEST_F(KeyTimerTest, CancelOffKeepsTheTimerForDefault) {
  int actions = 0;
  auto* b = AddButton(&actions, true, true);
  Open();
  b->SetFocus();
  b->Cancel(false);
  HoldEscape(b);
  Advance(20);
  EXPECT_EQ(actions, 0);
  HoldEnter(b);
  Advance(20);
  EXPECT_EQ(actions, 1);
  b->Default(false);
  EXPECT_EQ(b->KeyTimer(), nullptr);
}

// A key typed into an open pop-up list (a pop-up menu's rows) is the list's:
// Return there chooses a row, Escape closes the list, and neither presses
// the window's buttons, though the list has closed by the next tick. With
// the list closed the same keys press them.
namespace {

struct PopupKeyCase {
  const char* name;
  int key;
  const char* text;
  bool listOpen;
  int defaultPresses;
  int cancelPresses;
};

class KeyTimerPopupTest : public KeyTimerTest, public testing::WithParamInterface<PopupKeyCase> {};

}  // namespace

TEST_P(KeyTimerPopupTest, KeysInAnOpenListPressNoButton) {
  const PopupKeyCase& c = GetParam();
  int defaults = 0, cancels = 0;
  AddButton(&defaults, true);
  AddButton(&cancels, false, true);
  auto* menu = Add<fw::DesktopPopupMenu>(10, 200, 120, 22);
  menu->AddAllRows({QStringLiteral("One"), QStringLiteral("Two")});
  menu->SelectedRowIndex(0);
  Open();
  menu->SetFocus();
  QWidget* receiver = menu;
  if (c.listOpen) {
    auto* combo = menu->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    if (c.key == Qt::Key_Return)  // on the second row
      testinput::Key(receiver, Qt::Key_Down);
  }
  testinput::Key(receiver, c.key, QString::fromLatin1(c.text));
  Advance(50);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the key closed the list";
  EXPECT_EQ(defaults, c.defaultPresses);
  EXPECT_EQ(cancels, c.cancelPresses);
  if (c.listOpen && c.key == Qt::Key_Return) {
    EXPECT_EQ(menu->SelectedRowIndex(), 1) << "Return chose the row";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTimerPopupTest,
                         testing::Values(PopupKeyCase{"ReturnListClosed", Qt::Key_Return, "\r", false, 1, 0},
                                         PopupKeyCase{"EscapeListClosed", Qt::Key_Escape, "\x1b", false, 0, 1},
                                         PopupKeyCase{"ReturnListOpen", Qt::Key_Return, "\r", true, 0, 0},
                                         PopupKeyCase{"EscapeListOpen", Qt::Key_Escape, "\x1b", true, 0, 0}),
                         [](const testing::TestParamInfo<PopupKeyCase>& info) { return std::string(info.param.name); });
