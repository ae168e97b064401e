// The tab indexes the bar, button, label, progress and notifier
// demonstration windows give their controls, each within its parent, and
// the Tab walk a user makes on them: Tab goes from control to control in
// the order of those indexes, passing over the controls without a focus.

#include "app/home/ProductDispatch.h"
#include "app/shell/windowProductDemo.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopUIControl.h"
#include "tests/app/registry/OpenedWindows.h"
#include "tests/app/registry/TabWalks.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace barsbuttonstabs {

// Checks designed tab order in two ways, each driven by a table whose rows become separate test
// cases. For an index row, the case opens the product's window, looks the control up by name and
// set member, and compares its TabIndex with the row. For a walk row, it opens the window, turns
// to a page if the row asks for one, and compares the names Tab reaches with the expected list.
// The cases share no state beyond the constant tables, so they can run alone or in any order.
constexpr int kAlone = fw::DesktopUIControl::kNoIndex;

// Rows fill this struct by position, so the order of its fields is part of the table's format.
// {"ActionBar", "cpOne", 2, 6} means member 2 of the set cpOne at tab index 6; swapping the two
// numbers would still compile and check something else.
struct Designed {
  const char* product;
  const char* control;  // the first of that name, one inside another or a page included
  int member;           // its index in a control set; kAlone outside any
  // Counted within the control's parent, so one product may repeat a number without a clash: in
  // RadialProgress, Label1, Label3 and colBG are all 1.
  int tabIndex;
};

// A member number says nothing about Tab order, which is why set members need a row each: cpOne
// rises with its members, from member 0 at 1 to member 5 at 12, while cpTwo runs the other way,
// from member 5 at 2 to member 0 at 13. The order of rows does not affect the checks, but a row's
// place ends up in its case name, so a row added at the end leaves the existing names alone.
const Designed kDesigned[] = {
    {"ActionBar", "cnvLeftBack", kAlone, 3},
    {"ActionBar", "lstEvents", kAlone, 2},
    {"ActionBar", "cnvLeft", kAlone, 3},
    {"ActionBar", "cpOne", 0, 1},
    {"ActionBar", "Label1", kAlone, 2},
    {"ActionBar", "cpOne", 1, 3},
    {"ActionBar", "Label2", kAlone, 4},
    {"ActionBar", "Label3", kAlone, 5},
    {"ActionBar", "cpOne", 2, 6},
    {"ActionBar", "Label4", kAlone, 7},
    {"ActionBar", "cpOne", 3, 8},
    {"ActionBar", "cpOne", 4, 9},
    {"ActionBar", "Label5", kAlone, 10},
    {"ActionBar", "Label6", kAlone, 11},
    {"ActionBar", "cpOne", 5, 12},
    {"ActionBar", "chkOne", kAlone, 13},
    {"ActionBar", "chkButtonPos", kAlone, 14},
    {"ActionBar", "KestovaActionBar2", kAlone, 5},
    {"ActionBar", "cnvRight", kAlone, 21},
    {"ActionBar", "chkTwo", kAlone, 1},
    {"ActionBar", "cpTwo", 5, 2},
    {"ActionBar", "Label12", kAlone, 3},
    {"ActionBar", "Label11", kAlone, 4},
    {"ActionBar", "cpTwo", 4, 5},
    {"ActionBar", "cpTwo", 3, 6},
    {"ActionBar", "Label10", kAlone, 7},
    {"ActionBar", "cpTwo", 2, 8},
    {"ActionBar", "Label9", kAlone, 9},
    {"ActionBar", "Label8", kAlone, 10},
    {"ActionBar", "cpTwo", 1, 11},
    {"ActionBar", "Label7", kAlone, 12},
    {"ActionBar", "cpTwo", 0, 13},
    {"ActionBar", "chkButtonPos1", kAlone, 14},
    {"Button", "KestovaButton1", kAlone, 1},
    {"Button", "TabPanel1", kAlone, 3},
    {"Button", "lstEvents", kAlone, 4},
    {"Button", "btnDefault", kAlone, 5},
    {"Button", "btnCancel", kAlone, 6},
    {"Button", "StaticText17", kAlone, 3},
    {"Button", "pmStyle", kAlone, 2},
    {"Button", "chkColors", kAlone, 6},
    {"Button", "chkEnable", kAlone, 1},
    {"Button", "chkBehavior", kAlone, 4},
    {"Button", "chkValue", kAlone, 5},
    {"Button", "chkPic", kAlone, 19},
    {"Button", "StaticText3", kAlone, 15},
    {"Button", "pmTextPos", kAlone, 17},
    {"Button", "Label1", kAlone, 20},
    {"Button", "pmIconPos", kAlone, 21},
    {"Button", "StaticText1", kAlone, 6},
    {"Button", "pmFont", kAlone, 7},
    {"Button", "StaticText2", kAlone, 8},
    {"Button", "fldSize", kAlone, 9},
    {"Button", "chkBold", kAlone, 11},
    {"Button", "chkItalic", kAlone, 12},
    {"Button", "chkUnderline", kAlone, 13},
    {"Button", "fldText", kAlone, 52},
    {"Button", "GroupBox1", kAlone, 39},
    {"Button", "GroupBox2", kAlone, 40},
    {"Button", "GroupBox3", kAlone, 41},
    {"Button", "GroupBox4", kAlone, 42},
    {"Button", "GroupBox5", kAlone, 43},
    {"Button", "GroupBox6", kAlone, 44},
    {"Button", "GroupBox7", kAlone, 45},
    {"Button", "GroupBox8", kAlone, 46},
    {"Button", "GroupBox9", kAlone, 47},
    {"Button", "StaticText16", kAlone, 51},
    {"Button", "GroupBox10", kAlone, 48},
    {"Button", "KestovaButton30", kAlone, 1},
    {"Button", "KestovaButton31", kAlone, 2},
    {"Button", "GroupBox11", kAlone, 49},
    {"Button", "KestovaButton33", kAlone, 1},
    {"Button", "KestovaButton34", kAlone, 2},
    {"FadeLabel", "StaticText1", kAlone, 1},
    {"FadeLabel", "fldText", kAlone, 2},
    {"FadeLabel", "StaticText2", kAlone, 3},
    {"FadeLabel", "pmFont", kAlone, 4},
    {"FadeLabel", "StaticText3", kAlone, 5},
    {"FadeLabel", "fldSize", kAlone, 6},
    {"FadeLabel", "udSize", kAlone, 7},
    {"FadeLabel", "StaticText4", kAlone, 8},
    {"FadeLabel", "pmAlign", kAlone, 9},
    {"FadeLabel", "StaticText5", kAlone, 10},
    {"FadeLabel", "sldTrans", kAlone, 11},
    {"FadeLabel", "chkBold", kAlone, 12},
    {"FadeLabel", "chkItalic", kAlone, 13},
    {"FadeLabel", "chkUnderline", kAlone, 14},
    {"FadeLabel", "GroupBox1", kAlone, 15},
    {"FadeLabel", "btnAdd", kAlone, 1},
    {"FadeLabel", "btnRemove", kAlone, 2},
    {"FadeLabel", "btnRemAll", kAlone, 3},
    {"FadeLabel", "cpSelect", kAlone, 4},
    {"FadeLabel", "CheckBox1", kAlone, 16},
    {"FadeLabel", "cpBorder", kAlone, 17},
    {"FadeLabel", "Label1", kAlone, 20},
    {"FadeLabel", "kcpBG", kAlone, 21},
    {"FieldLabel", "GroupBox1", kAlone, 6},
    {"FieldLabel", "Label1", kAlone, 1},
    {"FieldLabel", "radLine", kAlone, 2},
    {"FieldLabel", "radWord", kAlone, 3},
    {"FieldLabel", "GroupBox2", kAlone, 4},
    {"FieldLabel", "btnAdd", kAlone, 1},
    {"FieldLabel", "btnRemove", kAlone, 2},
    {"FieldLabel", "btnClear", kAlone, 3},
    {"FieldLabel", "txtNew", kAlone, 4},
    {"FieldLabel", "chkColors", kAlone, 9},
    {"FieldLabel", "GroupBox3", kAlone, 11},
    {"FieldLabel", "chkLabelWidth", kAlone, 1},
    {"FieldLabel", "Label2", kAlone, 2},
    {"FieldLabel", "pmLabelPos", kAlone, 3},
    {"FieldLabel", "Label4", kAlone, 4},
    {"FieldLabel", "fldLabelText", kAlone, 5},
    {"FieldLabel", "GroupBox4", kAlone, 13},
    {"FieldLabel", "Label3", kAlone, 1},
    {"FieldLabel", "pmIconPos", kAlone, 2},
    {"FieldLabel", "chkIcon", kAlone, 3},
    {"FieldLabel", "chkEnabled", kAlone, 14},
    {"FieldLabel", "Separator1", kAlone, 15},
    {"FieldLabel", "ktfField", kAlone, 16},
    {"RadialProgress", "Label1", kAlone, 1},
    {"RadialProgress", "pmStyle", kAlone, 2},
    {"RadialProgress", "TabPanel1", kAlone, 3},
    {"RadialProgress", "Label3", kAlone, 1},
    {"RadialProgress", "Label4", kAlone, 2},
    {"RadialProgress", "fldVal", kAlone, 3},
    {"RadialProgress", "fldMin", kAlone, 4},
    {"RadialProgress", "fldMax", kAlone, 5},
    {"RadialProgress", "colBG", kAlone, 1},
    {"RadialProgress", "colBorder", kAlone, 2},
    {"RadialProgress", "colText", kAlone, 3},
    {"RadialProgress", "colValue", kAlone, 4},
    {"RadialProgress", "Label5", kAlone, 5},
    {"RadialProgress", "Label6", kAlone, 6},
    {"RadialProgress", "Label7", kAlone, 7},
    {"RadialProgress", "Label8", kAlone, 8},
    {"RadialProgress", "Label9", kAlone, 2},
    {"RadialProgress", "pmFont", kAlone, 3},
    {"RadialProgress", "Label10", kAlone, 4},
    {"RadialProgress", "fldTextSize", kAlone, 5},
    {"RadialProgress", "chkBold", kAlone, 6},
    {"RadialProgress", "chkItalic", kAlone, 7},
    {"RadialProgress", "chkUnderline", kAlone, 8},
    {"RadialProgress", "Label11", kAlone, 10},
    {"RadialProgress", "fldTextSize1", kAlone, 11},
    {"WindowNotifier", "titleLabel", kAlone, 1},
    {"WindowNotifier", "titleValue", kAlone, 2},
    {"WindowNotifier", "contentLabel", kAlone, 3},
    {"WindowNotifier", "contentValue", kAlone, 4},
    {"WindowNotifier", "buttonLabel", kAlone, 10},
    {"WindowNotifier", "buttonValue", kAlone, 11},
    {"WindowNotifier", "typeLabel", kAlone, 5},
    {"WindowNotifier", "typeValue", kAlone, 6},
    {"WindowNotifier", "positionLabel", kAlone, 8},
    {"WindowNotifier", "positionValue", kAlone, 9},
    {"WindowNotifier", "checkWidth", kAlone, 12},
    {"WindowNotifier", "checkHeight", kAlone, 13},
    {"WindowNotifier", "checkContainer", kAlone, 14},
    {"WindowNotifier", "checkTimed", kAlone, 17},
    {"WindowNotifier", "radioIcon", kAlone, 16},
    {"WindowNotifier", "eventList", kAlone, 7},
    {"Button", "cpBG", kAlone, 19},
    {"Button", "StaticText5", kAlone, 20},
    {"Button", "cgBGOver", kAlone, 21},
    {"Button", "StaticText6", kAlone, 22},
    {"Button", "cpBGDown", kAlone, 23},
    {"Button", "StaticText7", kAlone, 24},
    {"Button", "cpTextN", kAlone, 25},
    {"Button", "StaticText8", kAlone, 26},
    {"Button", "cpTextO", kAlone, 27},
    {"Button", "StaticText9", kAlone, 28},
    {"Button", "cpTextD", kAlone, 29},
    {"Button", "StaticText10", kAlone, 30},
    {"Button", "cpTextDis", kAlone, 31},
    {"Button", "StaticText11", kAlone, 32},
    {"Button", "cpBorderL", kAlone, 33},
    {"Button", "StaticText12", kAlone, 34},
    {"Button", "cpBorderD", kAlone, 35},
    {"Button", "StaticText13", kAlone, 36},
    {"Button", "StaticText15", kAlone, 50},
    {"Button", "chkDisable", kAlone, 51},
    {"Button", "KestovaButton6", kAlone, 1},
    {"Button", "KestovaButton5", kAlone, 2},
    {"Button", "KestovaButton3", kAlone, 1},
    {"Button", "KestovaButton4", kAlone, 2},
    {"FontAwesome", "labelIconName", kAlone, 0},
};

// GoogleTest finds this overload through the namespace of Designed, so it has to stay beside the
// struct; without it a failing case would show the row as raw bytes. Member 3 of cpOne prints as
// ActionBar.cpOne(3), and a control outside any set as ActionBar.chkOne.
void PrintTo(const Designed& d, std::ostream* os) {
  *os << d.product << "." << d.control;
  if (d.member != kAlone) *os << "(" << d.member << ")";
}

// The window fixture supplies openProduct and the test base class, and WithParamInterface adds
// only GetParam, so both bases are needed for TEST_P.
class BarsButtonsTabIndex : public registrytest::ProductWindowFixture,
                            public ::testing::WithParamInterface<Designed> {};

TEST_P(BarsButtonsTabIndex, IsTheControlsTabIndex) {
  const Designed& d = GetParam();
  // QPointer turns null if the window is destroyed, so the check below covers that as well as a
  // product that did not open.
  QPointer<windowProductDemo> window = openProduct(d.product);
  ASSERT_FALSE(window.isNull());
  // The member is passed on even for a control outside a set, where kAlone equals the framework's
  // own kNoIndex and so asks for no particular member.
  fw::DesktopUIControl* control = window->ControlNamed(QString::fromLatin1(d.control), d.member);
  // A fatal check, because the next line dereferences the pointer; a misspelt name in a row ends
  // here instead of crashing the run.
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->TabIndex(), d.tabIndex);
}

// GoogleTest wants case names that are unique and made of letters, digits and underscores, hence
// the underscore before the member where PrintTo uses brackets. The fourth row, cpOne member 0,
// has position 3 and becomes ActionBar_cpOne_0_3; Label1 right after it becomes
// ActionBar_Label1_4.
INSTANTIATE_TEST_SUITE_P(Designed, BarsButtonsTabIndex, ::testing::ValuesIn(kDesigned), [](const auto& info) {
  std::string name = std::string(info.param.product) + "_" + info.param.control;
  if (info.param.member != kAlone) name += "_" + std::to_string(info.param.member);
  // The row's position keeps names unique even if a control is listed twice. Inserting a row
  // shifts the names of all rows after it, which matters to anyone selecting cases by full name.
  return name + "_" + std::to_string(info.index);
});

struct Walk {
  // Used as the case name, so it must be unique in the table and hold only letters, digits and
  // underscores. The product would not do, since Button has two walks.
  const char* name;
  const char* product;
  int page;            // the page of TabPanel1 shown first; -1: the window has none
  const char* from;    // the control the walk starts on
  // Its length also sets how many times Tab is pressed, so adding a name lengthens the walk by one
  // press.
  QStringList reaches; // the controls Tab reaches from there, in order
};

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class BarsButtonsTabWalk : public registrytest::ProductWindowFixture, public ::testing::WithParamInterface<Walk> {};

TEST_P(BarsButtonsTabWalk, FollowsTheDesignedIndexes) {
  const Walk& walk = GetParam();
  QPointer<windowProductDemo> window = openProduct(walk.product);
  ASSERT_FALSE(window.isNull());
  // The page has to be turned before the walk starts, because a control on a page that is not
  // showing cannot take the focus.
  if (walk.page >= 0) {
    // The cast gives null both when the window has no TabPanel1 and when that name belongs to
    // another kind of control, so the one check below catches either.
    auto* panel = dynamic_cast<fw::DesktopTabPanel*>(window->ControlNamed(QStringLiteral("TabPanel1")));
    ASSERT_NE(panel, nullptr);
    panel->SelectedPanelIndex(walk.page);
  }
  // Whole lists are compared, so a control that is skipped, extra or out of turn fails the case,
  // and the failure prints both lists in full.
  EXPECT_EQ(tabwalks::WalkFrom(*window, walk.from, int(walk.reaches.size())), walk.reaches);
}

// Keeps the order given, repeats included, since a walk's list is a sequence and a name may close
// the round it began.
QStringList names(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* name : list) out << QString::fromLatin1(name);
  return out;
}

// The ActionBar walk makes a full round, ending on PopupMenu1 where it began; others cover a
// stretch. Indexes nest: in the FadeLabel walk chkUnderline is 14 and CheckBox1 is 16, and between
// them come btnAdd, btnRemove and btnRemAll, numbered 1 to 3 in the place of GroupBox1 at 15.
// Controls that are numbered but take no focus are left out of the lists, as cpSelect at 4 is
// here.
const Walk kWalks[] = {
    // Down the left column, down the right one, then the log between them.
    {"ActionBar", "ActionBar", -1, "PopupMenu1",
     names({"chkOne", "chkButtonPos", "PopupMenu2", "chkTwo", "chkButtonPos1", "lstEvents", "PopupMenu1"})},
    // Frame by frame; in the frames made right to left, the right button first.
    {"ButtonToolbars", "Button", 3, "KestovaButton4",
     names({"KestovaButton7", "KestovaButton6", "KestovaButton5", "KestovaButton10", "KestovaButton9",
            "KestovaButton8", "KestovaButton11"})},
    {"ButtonToolbarsEnd", "Button", 3, "KestovaButton27", names({"KestovaButton28", "chkDisable", "lstEvents",
                                                                  "btnDefault", "btnCancel", "TabPanel1"})},
    // The caption field, placed last above the font, tabs last on its page.
    {"RadialProgressText", "RadialProgress", 2, "chkShowText",
     names({"pmFont", "fldTextSize", "chkBold", "chkItalic", "chkUnderline", "fldTextSize1", "TabPanel1"})},
    {"FadeLabel", "FadeLabel", -1, "sldTrans",
     names({"chkBold", "chkItalic", "chkUnderline", "lstColors", "btnAdd", "btnRemove", "btnRemAll", "CheckBox1"})},
    {"FieldLabel", "FieldLabel", -1, "txtNew",
     names({"chkColors", "pmLabelAlign", "chkLabelWidth", "pmLabelPos", "fldLabelText", "chkShiftIcon", "pmIconPos",
            "chkIcon", "chkEnabled", "txtRowHeight"})},
    // Show first, the log after the type, the icon choice before "Timed".
    {"WindowNotifier", "WindowNotifier", -1, "checkHeight",
     names({"checkContainer", "radioIcon"})},
};

// The prefix Windows and the walk's own name make up the case name, so the two Button walks stay
// apart as ButtonToolbars and ButtonToolbarsEnd.
INSTANTIATE_TEST_SUITE_P(Windows, BarsButtonsTabWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace barsbuttonstabs
