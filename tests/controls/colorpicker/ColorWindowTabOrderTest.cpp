// The colour window's Tab order as designed: each control's tab index, and
// Tab pressed in a channel's edit field on the shown window going on to
// the recent colours.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "controls/listbox/KestovaListbox.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/controls/colorpicker/ColorWindowFixture.h"
#include "tests/controls/colorpicker/ColorWindowTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Probe = ColorPickerWindowProbe;
using W = KestovaColorPickerWindow;

// Compares the tab indexes of the window's controls with a table, then sends a real Tab key press
// through the shown window and follows the focus. Both suites get the single window from
// Instance() inside the test body, after ColorWindowFixture has redirected the data folder. The
// fixture closes that window at the end, so a case does not inherit focus or an open edit field
// from the one before.
class ColorWindowTabs : public ColorWindowFixture {};

// The rows are built before a test body runs, when there is no window yet, so a row holds a
// function that finds the control later instead of a pointer to it.
struct TabIndexCase {
  const char* name;
  fw::DesktopUIControl* (*control)(W*);
  int tabIndex;
};

// googletest finds this overload by argument-dependent lookup and uses it to describe the row in
// failure messages; without it the struct would be printed as raw bytes.
void PrintTo(const TabIndexCase& c, std::ostream* os) { *os << c.name << " at " << c.tabIndex; }

class ColorWindowTabIndexes : public ColorWindowTabs, public ::testing::WithParamInterface<TabIndexCase> {};

TEST_P(ColorWindowTabIndexes, AsDesigned) {
  W* w = W::Instance();
  fw::DesktopUIControl* control = GetParam().control(w);
  // An accessor may answer null, as colorField does for an index out of range, so the test stops
  // here before the control is used.
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->TabIndex(), GetParam().tabIndex);
}

// The lambda must capture nothing, or it would not convert to the plain function pointer in
// TabIndexCase. expr can therefore use w and names of namespace scope, but no locals.
#define CONTROL(name, expr, index) \
  TabIndexCase { name, [](W* w) -> fw::DesktopUIControl* { return expr; }, index }

// The names must differ, the indexes need not: the three lists, the wheel and the spectrum are all
// expected at 0.
INSTANTIATE_TEST_SUITE_P(
    Controls, ColorWindowTabIndexes,
    ::testing::Values(CONTROL("colorField3", w->colorField(3), 29), CONTROL("colorField1", w->colorField(1), 27),
                      CONTROL("colorField0", w->colorField(0), 26), CONTROL("btnClose1", w->btnClose(1), 1),
                      CONTROL("btnClose0", w->btnClose(0), 2), CONTROL("StaticText1", w->StaticText1(), 4),
                      CONTROL("KestovaColorPicker1", w->KestovaColorPicker1(), 5),
                      CONTROL("StaticText2", w->StaticText2(), 7), CONTROL("StaticText3", w->StaticText3(), 9),
                      CONTROL("StaticText4", w->StaticText4(), 11), CONTROL("colorLabel0", w->colorLabel(0), 12),
                      CONTROL("colorLabel1", w->colorLabel(1), 13), CONTROL("colorLabel2", w->colorLabel(2), 14),
                      CONTROL("StaticText5", w->StaticText5(), 15), CONTROL("fldHex", w->fldHex(), 16),
                      CONTROL("colorSlider0", w->colorSlider(0), 20), CONTROL("colorSlider1", w->colorSlider(1), 21),
                      CONTROL("colorSlider2", w->colorSlider(2), 22), CONTROL("Label1", w->Label1(), 23),
                      CONTROL("colorLabel3", w->colorLabel(3), 24), CONTROL("colorSlider3", w->colorSlider(3), 25),
                      CONTROL("colorField2", w->colorField(2), 28), CONTROL("PagePanel1", Probe::Pages(w), 30),
                      CONTROL("lstRecent", w->lstRecent(), 0), CONTROL("lstNamed", w->lstNamed(), 0),
                      CONTROL("lstSys", w->lstSys(), 0), CONTROL("gcwWheel", w->gcwWheel(), 0),
                      CONTROL("KestovaColorSpectrum1", Probe::Spectrum(w), 0),
                      CONTROL("gtbMain", Probe::Tabs(w), 33)),
    [](const auto& info) { return info.param.name; });

#undef CONTROL

// A click on a channel's value opens its edit field; Tab from there goes
// on to the recent colours, and the field closes behind it.
class ColorWindowTabFromAField : public ColorWindowTabs, public ::testing::WithParamInterface<int> {};

TEST_P(ColorWindowTabFromAField, GoesOnToTheRecentColours) {
  const int channel = GetParam();
  W* w = W::Instance();
  w->Show();
  QApplication::setActiveWindow(w);
  // Activation may arrive through the event loop, so up to 200 rounds of events are run. A window
  // that stays inactive ends the test at the assertion below, because Qt gives keyboard focus to
  // the active window.
  for (int i = 0; i < 200 && !w->isActiveWindow(); ++i) QCoreApplication::processEvents();
  ASSERT_TRUE(w->isActiveWindow());
  fw::DesktopLabel* label = w->colorLabel(channel);
  realinput::Move(label, {10, 10});
  realinput::Click(label, {10, 10});
  QCoreApplication::processEvents();
  fw::DesktopTextField* field = w->colorField(channel);
  ASSERT_TRUE(field->Visible());
  // A precondition for the key press: if the focus were elsewhere, Tab would say nothing about
  // leaving the channel's field.
  ASSERT_EQ(w->Focus(), field);
  realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QCoreApplication::processEvents();
  fw::DesktopUIControl* focus = w->Focus();
  EXPECT_EQ(focus, w->lstRecent()) << "focus on " << (focus ? focus->Name().toStdString() : "none");
  EXPECT_FALSE(field->Visible());
  EXPECT_TRUE(label->Visible());
}

// The channel number indexes the array directly, so a channel added to the list of values needs
// its name here too; 3 gives "Alpha".
std::string ChannelName(const ::testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"Red", "Green", "Blue", "Alpha"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Channels, ColorWindowTabFromAField, ::testing::Values(0, 1, 2, 3), ChannelName);

}  // namespace
