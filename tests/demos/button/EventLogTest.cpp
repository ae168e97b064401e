// The event log of the button window: one row per click (with the button
// and the release point), pointer entry and exit, focus loss and drop-down
// click of KestovaButton1, with the drop-down menu's choice; the preset
// buttons log nothing; the newest row is always in view.

#include "ButtonDemoTestSupport.h"

#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

using namespace buttondemotest;

namespace {

class ButtonWindowLog : public OpenButtonWindowTest {
 protected:
  void SetUp() override {
    OpenButtonWindowTest::SetUp();
    if (w) log = w->lstEvents();
  }
  // The rows that are neither focus nor pointer moves: clicks take the
  // focus, which other tests of a row would otherwise see come and go.
  QStringList Clicks() const {
    QStringList out;
    for (const QString& row : Rows(*log))
      if (row != "LostFocus" && row != "MouseEnter" && row != "MouseExit") out << row;
    return out;
  }
  fw::DesktopListBox* log = nullptr;
};

}  // namespace

TEST_F(ButtonWindowLog, ClicksAreLoggedWithTheirButtonAndReleasePoint) {
  testinput::Click(button, {30, 15});
  EXPECT_EQ(Rows(*log).last(), "Left-Click(30,15)");
  testinput::Click(button, {5, 40}, Qt::RightButton);
  EXPECT_EQ(Rows(*log).last(), "Right-Click(5,40)");
  button->Push(0);
  EXPECT_EQ(Rows(*log).last(), "Left-Click(0,0)");
  EXPECT_EQ(Clicks(), (QStringList{"Left-Click(30,15)", "Right-Click(5,40)", "Left-Click(0,0)"}));
  // Another code adds no row.
  const int64_t before = log->RowCount();
  button->Push(7);
  EXPECT_EQ(log->RowCount(), before);
}

// A press on the button is a click wherever the user lets go, as it is
// pressed and released through the window: on the button, left of it over
// the window, below it, out of the window; with "CheckBox Behavior" ticked
// each flips the button before its row is logged.
TEST_F(ButtonWindowLog, APressReleasedOffTheButtonIsLoggedAsItsClick) {
  realinput::Click(w->chkBehavior(), {8, w->chkBehavior()->Height() / 2.0});
  ASSERT_TRUE(button->CheckBoxBehavior());
  ASSERT_FALSE(button->CheckValue());
  const struct {
    QPointF release;
    const char* row;
    bool checked;
  } releases[] = {{{30, 15}, "Left-Click(30,15)", true},
                  {{-40, 15}, "Left-Click(-40,15)", false},
                  {{30, 120}, "Left-Click(30,120)", true},
                  {{30, -300}, "Left-Click(30,-300)", false}};
  for (const auto& r : releases) {
    realinput::Move(button, {30, 15});
    realinput::Press(button, {30, 15});
    realinput::Move(button, r.release);
    realinput::Release(button, r.release);
    QCoreApplication::processEvents();
    EXPECT_EQ(Clicks().last(), r.row);
    EXPECT_EQ(button->CheckValue(), r.checked) << r.row;
  }
  EXPECT_EQ(Clicks().size(), 4) << Clicks().join(", ").toStdString();
  realinput::Move(w, {-10, -10});
}

TEST_F(ButtonWindowLog, PointerAndFocusEventsAreLogged) {
  testinput::Enter(button);
  testinput::Leave(button);
  EXPECT_EQ(Rows(*log), (QStringList{"MouseEnter", "MouseExit"}));
  button->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(log->RowCount(), 2) << "receiving the focus logs nothing";
  w->chkPic()->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(Rows(*log).last(), "LostFocus");
}

TEST_F(ButtonWindowLog, TheDropDownStripLogsItsClickAndTheChosenRow) {
  w->pmStyle()->SelectedRowIndex(53);  // "Win16 DropDown"
  ASSERT_EQ(button->Style(), KestovaButton::Styles::Win16DropDown);
  QStringList shown;
  fw::DesktopMenuItem::SetPopUpHook([&shown](fw::DesktopMenuItem& menu, int, int) {
    for (int i = 0; i < menu.Count(); ++i) shown << menu.MenuAt(i)->Text();
    return menu.MenuAt(2);
  });
  const int width = button->Width();
  testinput::Click(button, {double(width - 19), 10});
  EXPECT_EQ(shown, (QStringList{"This is a", "-", "simple test", "menu."}));
  EXPECT_EQ(Clicks(), (QStringList{"DropDownClick", "Select Menu Item: simple test"}));

  // A dismissed menu adds nothing after its click.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  testinput::Click(button, {double(width - 1), 10});
  EXPECT_EQ(Clicks().last(), "DropDownClick");
  EXPECT_EQ(Clicks().size(), 3);

  // Exactly on the strip's edge: neither a click nor a drop-down click.
  testinput::Click(button, {double(width - 20), 10});
  EXPECT_EQ(Clicks().size(), 3);
  // Left of it, an ordinary click.
  testinput::Click(button, {double(width - 21), 10});
  EXPECT_EQ(Clicks().last(), QStringLiteral("Left-Click(%1,10)").arg(width - 21));
}

TEST_F(ButtonWindowLog, PresetButtonPressesLogNothing) {
  w->TabPanel1()->SelectedPanelIndex(3);
  for (KestovaButton* preset : {w->KestovaButton2(), w->KestovaButton15(), w->KestovaButton28()}) {
    testinput::Click(preset, {14, 14});
    preset->Push(0);
  }
  w->TabPanel1()->SelectedPanelIndex(4);
  testinput::Click(w->KestovaButton33(), {14, 14}, Qt::RightButton);
  EXPECT_TRUE(Clicks().isEmpty()) << Rows(*log).join(", ").toStdString();
}

TEST_F(ButtonWindowLog, TheNewestRowIsInView) {
  for (int i = 0; i < 40; ++i) button->Push(0);
  ASSERT_EQ(log->RowCount(), 40);
  ASSERT_LT(log->VisibleRowCount(), 40) << "the log must be longer than its view";
  const int64_t top = log->ScrollPosition();
  EXPECT_GT(top, 0);
  EXPECT_LE(top, log->LastRowIndex());
  EXPECT_GT(top + log->VisibleRowCount(), log->LastRowIndex());
}
