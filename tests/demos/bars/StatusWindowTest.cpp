// The status bar window opened from its card: its frame and start state
// (style rows, style 0, the item "Click Me" in step with the list), the
// style pop-up and the system style, the bar colours, item presses (menu,
// custom colours, double press) and Delete / Delete All.

#include "tests/demos/bars/BarsTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"

namespace statuswindow {

using barstest::StatusWindow;
using Styles = KestovaStatusBar::Styles;

TEST_F(StatusWindow, OpensWithStyleZeroAndTheItemClickMeInStepWithTheList) {
  EXPECT_EQ(w->Title(), QStringLiteral("StatusBar"));
  EXPECT_EQ(w->Width(), 332);
  EXPECT_EQ(w->Height(), 514);
  fw::DesktopPopupMenu* styles = w->PopupMenu1();
  // ASSERT, because the loop below reads rows 0 to 10 and must not run on a shorter list.
  ASSERT_EQ(styles->RowCount(), 11);
  const char* const names[] = {"Mac OSX",
                               "Win32",
                               "WinXP",
                               "WinVista",
                               "KDE",
                               "WinXP Silver Taskbar",
                               "WinXP Blue Taskbar",
                               "Leopard Reflection",
                               "Leopard Graphite",
                               "Dark Mode",
                               "Gradient"};
  // Each row is its index, " - " and the name, so row 9 reads "9 - Dark Mode". The number in front
  // is thus the row index too.
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(styles->RowTextAt(i), QString::number(i) + QStringLiteral(" - ") + QLatin1String(names[i]));
  EXPECT_EQ(styles->SelectedRowIndex(), 0);
  EXPECT_TRUE(styles->Enabled());
  EXPECT_EQ(bar()->Style(), Styles::MacOSX);
  EXPECT_FALSE(bar()->UseDefaultSystemStyle());
  EXPECT_FALSE(bar()->UseCustomColors());
  // The last index is 0 with one item and -1 with none. ASSERT keeps Item(0) from being read on an
  // empty bar.
  ASSERT_EQ(bar()->LastIndex(), 0);
  EXPECT_EQ(bar()->Item(0)->Text(), QStringLiteral("Click Me"));
  EXPECT_EQ(bar()->Item(0)->Size(), KestovaStatusBarItem::Sizes::Contents);
  EXPECT_FALSE(bar()->Item(0)->CustomColors());
  EXPECT_EQ(rows(), QStringList{QStringLiteral("Click Me")});
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_FALSE(w->chkColors()->Value());
}

TEST_F(StatusWindow, TheBarLiesAlongTheBottomBelowTheHeader) {
  // The bar spans the full width of 332 and ends at the window's lower edge: 492 + 22 = 514, the
  // height checked in the first test.
  EXPECT_EQ(QRect(bar()->Left(), bar()->Top(), bar()->Width(), bar()->Height()), QRect(0, 492, 332, 22));
  EXPECT_EQ(w->PopupMenu1()->Top(), 38 + 74);
  // The designed Tab order, which differs from the creation order.
  EXPECT_EQ(w->GroupBox2()->TabIndex(), 0);
  EXPECT_EQ(w->GroupBox1()->TabIndex(), 1);
  EXPECT_EQ(w->PopupMenu1()->TabIndex(), 2);
  EXPECT_EQ(w->CheckBox1()->TabIndex(), 5);
  EXPECT_EQ(w->PushButton4()->TabIndex(), 3);
  EXPECT_EQ(w->cpBorder()->TabIndex(), 2);
}

// The row index is the style's number, so the rows of the pop-up and the values of Styles have to
// stay in the same order.
TEST_F(StatusWindow, RowNineOfThePopUpIsStyleNine) {
  w->PopupMenu1()->SelectedRowIndex(9);
  EXPECT_EQ(bar()->Style(), Styles::DarkMode);
}

// The system's style on Linux is KDE's: the bar draws as a bar in style 4
// would, and clearing the box brings the chosen style back.
TEST_F(StatusWindow, TheSystemStyleDisablesThePopUpAndDrawsKDEUntilCleared) {
  w->PopupMenu1()->SelectedRowIndex(9);
  // Taken before the box is ticked, as the picture to compare with once the box is cleared again.
  // Dark Mode is chosen first because it must look different from the system style.
  const QImage darkMode = Render(bar(), 1);
  w->CheckBox1()->Value(true);
  EXPECT_FALSE(w->PopupMenu1()->Enabled());
  EXPECT_TRUE(bar()->UseDefaultSystemStyle());
  EXPECT_EQ(bar()->Style(), Styles::DarkMode) << "kept";
  const QImage system = Render(bar(), 1);
  // Without this difference the comparisons that follow would prove nothing, since every picture
  // could be the same.
  EXPECT_NE(system, darkMode);

  // The bar is switched directly, past the window's controls, to draw a true KDE bar for
  // comparison. The check box stays ticked meanwhile, so both properties are put back before it is
  // cleared below.
  bar()->UseDefaultSystemStyle(false);
  bar()->Style(Styles::KDE);
  EXPECT_EQ(Render(bar(), 1), system);
  bar()->Style(Styles::DarkMode);
  bar()->UseDefaultSystemStyle(true);

  w->CheckBox1()->Value(false);
  EXPECT_TRUE(w->PopupMenu1()->Enabled());
  EXPECT_FALSE(bar()->UseDefaultSystemStyle());
  // The pop-up was just disabled, not reset, so its row still agrees with the style the bar
  // returns to.
  EXPECT_EQ(w->PopupMenu1()->SelectedRowIndex(), 9);
  EXPECT_EQ(Render(bar(), 1), darkMode);
}

TEST_F(StatusWindow, APickedColourIsOnlyStoredUntilCustomColoursAreTicked) {
  const fw::Color green = fw::Color::RGB(0, 160, 0), blue = fw::Color::RGB(0, 0, 200);
  // Picking a colour writes it to the bar at once; what stays off is the flag that makes the bar
  // use it.
  w->cpBar()->ColorValue(green);
  EXPECT_EQ(bar()->BarColor(), green);
  EXPECT_FALSE(bar()->UseCustomColors());
  w->cpBorder()->ColorValue(blue);
  EXPECT_EQ(bar()->BarBorderColor(), blue);
  // The box applies both swatches again, whatever the bar held.
  bar()->BarColor(fw::Color::RGB(1, 2, 3));
  // The bar's colour was changed behind the swatch's back, so green can come back here just by
  // being read from the swatch again.
  w->chkColors()->Value(true);
  EXPECT_TRUE(bar()->UseCustomColors());
  EXPECT_EQ(bar()->BarColor(), green);
  EXPECT_EQ(bar()->BarBorderColor(), blue);
  w->chkColors()->Value(false);
  EXPECT_FALSE(bar()->UseCustomColors());
}

// Ticking the box with no colour picked does not leave the bar's own colours in place: both
// swatches are applied as they are, which gives black.
TEST_F(StatusWindow, UntouchedSwatchesGiveBlack) {
  w->chkColors()->Value(true);
  EXPECT_EQ(bar()->BarColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(bar()->BarBorderColor(), fw::Color::RGB(0, 0, 0));
}

// A right click behaves as a left one: both toggle and both open the menu.
class StatusItemPress : public StatusWindow, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(StatusItemPress, ClickMeTogglesItsCustomColoursAndPopsUpItsMenuEveryTime) {
  const auto item = bar()->Item(0);
  pressItem(0, GetParam());
  EXPECT_TRUE(item->CustomColors());
  EXPECT_EQ(item->TextColor(), fw::Color::RGB(255, 0, 0));
  // The outer braces are the vector and the inner ones a single menu, so this expects one menu
  // with the two entries "Hi" and "Users.".
  EXPECT_EQ(menus, (std::vector<QStringList>{{QStringLiteral("Hi"), QStringLiteral("Users.")}}));
  pressItem(0, GetParam());
  EXPECT_FALSE(item->CustomColors());
  // The second press clears the flag but leaves the colour it set, so TextColor alone does not
  // tell whether custom colours are on.
  EXPECT_EQ(item->TextColor(), fw::Color::RGB(255, 0, 0)) << "stays red";
  // The record of menus grows over the whole test: one from the first press and one from this, so
  // the menu opens on switching off as well.
  EXPECT_EQ(menus.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, StatusItemPress, ::testing::Values(Qt::LeftButton, Qt::RightButton),
                         [](const auto& info) { return info.param == Qt::LeftButton ? "Left" : "Right"; });

// What opens the menu is the item's text, compared without regard to case, not its position: item
// 1, "Other", just toggles, while item 2, "click me", opens it.
TEST_F(StatusWindow, AnotherItemTogglesWithoutAMenuAndClickMeInAnyCaseOpensIt) {
  AddThroughDialog([](wndStatusAdd& d) { d.fldText()->Text(QStringLiteral("Other")); });
  AddThroughDialog([](wndStatusAdd& d) { d.fldText()->Text(QStringLiteral("click me")); });
  ASSERT_EQ(bar()->LastIndex(), 2);
  pressItem(1);
  EXPECT_TRUE(bar()->Item(1)->CustomColors());
  EXPECT_TRUE(menus.empty());
  pressItem(1);
  EXPECT_FALSE(bar()->Item(1)->CustomColors());
  pressItem(2);
  // The two presses on item 1 added nothing to the record, so this one menu must come from item 2.
  EXPECT_EQ(menus.size(), 1u);
}

// The blue is overwritten, not set aside: switching the custom colours off with a second press
// leaves the item red.
TEST_F(StatusWindow, APressReplacesAnItemsOwnTextColourWithRed) {
  AddThroughDialog([](wndStatusAdd& d) {
    d.fldText()->Text(QStringLiteral("Blue"));
    d.cpText()->ColorValue(fw::Color::RGB(0, 0, 255));
  });
  const auto item = bar()->Item(1);
  EXPECT_EQ(item->TextColor(), fw::Color::RGB(0, 0, 255));
  pressItem(1);
  EXPECT_EQ(item->TextColor(), fw::Color::RGB(255, 0, 0));
  pressItem(1);
  EXPECT_FALSE(item->CustomColors());
  EXPECT_EQ(item->TextColor(), fw::Color::RGB(255, 0, 0));
}

TEST_F(StatusWindow, ADoublePressShowsTheItemsText) {
  // "Click Me" is the item's text, put after the fixed words of the message. Exactly one message
  // is expected for the double press.
  doublePressItem(0);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Item Double Pressed: Click Me")});
}

TEST_F(StatusWindow, DeleteRemovesTheSelectedRowAndItsItemAndNothingWithoutASelection) {
  // No row is selected when the window opens, so Delete has to leave both the bar and the list
  // alone.
  w->PushButton3()->Press();
  EXPECT_EQ(bar()->LastIndex(), 0) << "no row selected";
  EXPECT_EQ(rows().size(), 1);
  w->ListBox1()->SelectedRowIndex(0);
  w->PushButton3()->Press();
  EXPECT_EQ(bar()->LastIndex(), -1);
  EXPECT_TRUE(rows().isEmpty());
  // Pressed once more with everything gone: Delete must also cope with an empty list.
  w->PushButton3()->Press();
  EXPECT_EQ(bar()->LastIndex(), -1);
}

TEST_F(StatusWindow, DeletingRowTwoRemovesItemTwo) {
  AddThroughDialog([](wndStatusAdd& d) { d.fldText()->Text(QStringLiteral("One")); });
  AddThroughDialog([](wndStatusAdd& d) { d.fldText()->Text(QStringLiteral("Two")); });
  // Rows count from 0, so row 2 is "Two", after "Click Me" and "One". Deleting from the end of
  // three shows that the selected index is used, not the first item.
  w->ListBox1()->SelectedRowIndex(2);
  w->PushButton3()->Press();
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("Click Me"), QStringLiteral("One")}));
  // Row and item are matched by position alone, so both lists must hold the same texts in the same
  // order after every change.
  EXPECT_EQ(itemTexts(), rows());
}

TEST_F(StatusWindow, DeleteAllEmptiesBothAndAnAddGivesOneOfEachAgain) {
  AddThroughDialog([](wndStatusAdd& d) { d.fldText()->Text(QStringLiteral("One")); });
  w->PushButton4()->Press();
  EXPECT_EQ(bar()->LastIndex(), -1);
  EXPECT_TRUE(rows().isEmpty());
  // The second press finds both already empty and must leave them so.
  w->PushButton4()->Press();
  EXPECT_EQ(bar()->LastIndex(), -1);
  // Adding after a full clear shows that the numbering starts afresh: a stale index on either side
  // would put the two lists out of step.
  AddThroughDialog([](wndStatusAdd& d) { d.fldText()->Text(QStringLiteral("Again")); });
  EXPECT_EQ(rows(), QStringList{QStringLiteral("Again")});
  EXPECT_EQ(itemTexts(), rows());
}

}  // namespace statuswindow
