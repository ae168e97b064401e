// Return and Escape with the pop-up menu's list open belong to the list:
// Escape closes it and gives the keyboard back to the window, and neither
// presses the window's default or cancel button. With the list closed the
// same keys press them.

#include "controls/button/KestovaButton.h"
#include "controls/menus/KestovaPopupMenu.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopTextField.h"

#include <QApplication>

namespace {

struct KeyCase {
  const char* name;
  int key;
  const char* text;
  bool listOpen;
  int defaultPresses;
  int cancelPresses;
};

class PopupKeysTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    field_ = Add<fw::DesktopTextField>(10, 60, 120, 22);
    menu_ = Add<KestovaPopupMenu>(10, 20, 120, 24);
    auto* ok = Add<KestovaButton>(200, 20, 80, 24);
    auto* cancel = Add<KestovaButton>(200, 60, 80, 24);
    ok->Default(true);
    cancel->Cancel(true);
    ok->Action = [this](int64_t, int64_t, int64_t) { ++defaultPresses_; };
    cancel->Action = [this](int64_t, int64_t, int64_t) { ++cancelPresses_; };
    Open();
    for (const char* row : {"One", "Two", "Three"}) menu_->AddRow({QString::fromLatin1(row)});
    field_->SetFocus();
  }

  // Opens the list as a click does; the list's window becomes the active one,
  // as the window manager makes it.
  void openList() {
    menu_->PopUp();
    Advance(100);  // the slide
    QApplication::setActiveWindow(menu_->menuWindow);
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu_->menuWindow->Visible());
  }

  // Types the key where the keyboard goes: the active window's focus, or the
  // window itself.
  void type(int key, const QString& text) {
    QWidget* active = QApplication::activeWindow();
    ASSERT_NE(active, nullptr);
    testinput::Key(active->focusWidget() ? active->focusWidget() : active, key, text);
    Advance(50);  // the key timers' ticks
  }

  fw::DesktopTextField* field_ = nullptr;
  KestovaPopupMenu* menu_ = nullptr;
  int defaultPresses_ = 0, cancelPresses_ = 0;
};

class PopupKeysTable : public PopupKeysTest, public testing::WithParamInterface<KeyCase> {};

}  // namespace

TEST_P(PopupKeysTable, KeysInAnOpenListPressNoButton) {
  const KeyCase& c = GetParam();
  if (c.listOpen) openList();
  type(c.key, QString::fromLatin1(c.text));
  EXPECT_EQ(defaultPresses_, c.defaultPresses);
  EXPECT_EQ(cancelPresses_, c.cancelPresses);
}

INSTANTIATE_TEST_SUITE_P(Keys, PopupKeysTable,
                         testing::Values(KeyCase{"ReturnListClosed", Qt::Key_Return, "\r", false, 1, 0},
                                         KeyCase{"EscapeListClosed", Qt::Key_Escape, "\x1b", false, 0, 1},
                                         KeyCase{"ReturnListOpen", Qt::Key_Return, "\r", true, 0, 0},
                                         KeyCase{"EscapeListOpen", Qt::Key_Escape, "\x1b", true, 0, 0}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(PopupKeysTest, EscapeClosesTheListAndGivesTheKeyboardBack) {
  const int64_t chosen = menu_->ListIndex();
  openList();
  type(Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_FALSE(menu_->menuWindow->Visible());
  EXPECT_EQ(QApplication::activeWindow(), window_.data());
  EXPECT_NE(window_->Focus(), nullptr);
  EXPECT_EQ(menu_->ListIndex(), chosen) << "Escape chooses nothing";
  // The keyboard is the window's again: the next Return is its default button's.
  type(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(defaultPresses_, 1);
  EXPECT_EQ(cancelPresses_, 0);
}
