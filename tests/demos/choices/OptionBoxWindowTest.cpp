// The option box window opened from its card: the design below the header,
// the indeterminate buttons, the groups on their canvases, the custom box's
// cycle, the "Enabled" check box, the type menu and the edges the controls
// follow.

#include "ChoiceDemoTestSupport.h"

#include "controls/optionbox/KestovaOptionBox.h"
#include "demos/choices/wndOptionBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/support/Input.h"

#include <QCheckBox>

#include <set>
#include <string>
#include <vector>

using namespace choicedemotest;
using Types = KestovaOptionBox::Types;
using Values = KestovaOptionBox::Values;

namespace {

// One letter per value lets an expected group read as a row: {C, I, U, C, U} lists five members
// from the lowest index up.
constexpr Values U = Values::Unchecked, C = Values::Checked, I = Values::Indeterminate;

// Opens a new window for each test and finds its controls by name. The two groups are one indexed
// set, "gobGroup": members 0 to 4 sit on the first canvas, and those from 5 on the second.
class OptionBoxWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it hands over the window classes that opening from the
    // card relies on.
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<wndOptionBox>(QStringLiteral("OptionBox"));
    // A fatal failure here keeps the test body from running, so the tests use w without checking
    // it again.
    ASSERT_NE(w, nullptr);
    // Several tests read positions and sizes straight away, so the posted layouts must have run by
    // then.
    settle();
  }
  // A user's click in the box's middle.
  static void click(KestovaOptionBox* box) { testinput::Click(box, {box->Width() / 2.0, box->Height() / 2.0}); }
  KestovaOptionBox* box(const char* name) const {
    return demotest::ControlOf<KestovaOptionBox>(w, QString::fromLatin1(name));
  }
  // All members carry the same name, so only the set index tells them apart; it runs on across
  // both groups.
  KestovaOptionBox* member(int index) const {
    return demotest::ControlOf<KestovaOptionBox>(w, QStringLiteral("gobGroup"), index);
  }
  // Takes the set index of a group's first member, 0 or 5, and reads five in a row. Each of the
  // five must exist, because the lookup result is used unchecked.
  std::vector<Values> groupValues(int first) const {
    std::vector<Values> values;
    for (int i = first; i < first + 5; ++i) values.push_back(member(i)->Value());
    return values;
  }
  // The names (and set indexes) of the window's disabled option boxes.
  std::set<std::string> disabledBoxes() const {
    // A set makes the result independent of the order of the children, and comparing it whole
    // shows a box too many as well as one missing.
    std::set<std::string> names;
    // The boxes declare no meta-object of their own, so findChildren would
    // take any widget for one.
    for (auto* child : w->findChildren<QWidget*>()) {
      auto* b = dynamic_cast<KestovaOptionBox*>(child);
      // A member of a set gets its index appended, so "gobGroup" with index 5 becomes "gobGroup5";
      // a box outside any set keeps its bare name.
      if (b && !b->Enabled())
        names.insert(b->Name().toStdString() +
                     (b->Index() == fw::DesktopUIControl::kNoIndex ? "" : std::to_string(b->Index())));
    }
    return names;
  }
  wndOptionBox* w = nullptr;
};

TEST_F(OptionBoxWindow, DesignBelowTheHeader) {
  EXPECT_EQ(w->Title(), "OptionBox");
  EXPECT_EQ(w->Width(), 353);
  // Vertical positions in the design count from below the header, so the expected height is 430 +
  // 74 = 504. Horizontal ones need no such shift.
  EXPECT_EQ(w->Height(), 430 + kHeader);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(w->gobCheck()->Top(), 20 + kHeader);
  EXPECT_EQ(w->gobCheck()->Caption(), "Checkbox");
  EXPECT_EQ(w->gobCheck()->ValuePosition(), KestovaOptionBox::Positions::Right);
  EXPECT_TRUE(w->gobCheck()->SystemColors());
  EXPECT_EQ(w->gobRadio()->Type(), Types::RadioButton);
  // With no group name this radio button stands alone, which is why a second click can uncheck it
  // in the tests below.
  EXPECT_TRUE(w->gobRadio()->RadioGroupName().isEmpty());
  EXPECT_EQ(w->btnCheckInd()->Caption(), "Set Indeterminate");
  EXPECT_EQ(w->gobCustom()->Type(), Types::Custom);
  EXPECT_FALSE(w->gobCustom()->SystemColors());
  EXPECT_EQ(w->gobCustom()->ValueColor(), fw::Color::RGB(255, 128, 0));
  EXPECT_NE(w->gobCustom()->IconChecked(), nullptr);
  EXPECT_NE(w->gobCustom()->IconUnchecked(), nullptr);
  EXPECT_EQ(w->gobCustom()->IconIndeterminate(), nullptr);
  EXPECT_EQ(w->gobCustom1()->IconUnchecked(), w->gobCustom()->IconUnchecked()) << "one picture, shared";
  EXPECT_EQ(w->gobCheckSmall()->Width(), 12);
  EXPECT_TRUE(w->gobCheckSmall()->Caption().isEmpty());
  // Pinned start states: the check box is clear while the boxes are
  // enabled, the menu says "Checkbox" while the box is custom.
  EXPECT_FALSE(w->chkEnabled()->Value());
  EXPECT_EQ(disabledBoxes(), (std::set<std::string>{"gobGroup0", "gobGroup5"}));
  EXPECT_EQ(w->pmType()->SelectedRowText(), "Checkbox");
  EXPECT_EQ(w->pmType()->RowCount(), 3);
  // The members are on their canvases, 20 points inside, in the set.
  for (int i = 0; i < wndOptionBox::kGroupSize; ++i) {
    KestovaOptionBox* m = member(i);
    ASSERT_NE(m, nullptr);
    // The window's own accessor and the lookup by name and index must give the same object.
    EXPECT_EQ(w->gobGroupAt(i), m);
    fw::DesktopCanvas* canvas = i < 5 ? w->Canvas1() : w->Canvas2();
    EXPECT_EQ(m->Parent(), static_cast<fw::ControlParent*>(canvas)) << i;
    // A member's position counts from the window and not from its canvas, hence the subtraction.
    EXPECT_EQ(m->Left() - canvas->Left(), 20) << i;
    EXPECT_EQ(m->Width(), 105);
    EXPECT_EQ(m->RadioGroupName(), i < 5 ? "DemoGroup" : "DemoGroupCheck");
    EXPECT_EQ(m->Type(), i < 5 ? Types::RadioButton : Types::Checkbox);
  }
  EXPECT_EQ(member(0)->Top() - w->Canvas1()->Top(), 20);
  EXPECT_EQ(member(4)->Top(), 372 + kHeader);
  EXPECT_EQ(w->Canvas2()->Top(), 217 + kHeader);
}

// ---- The indeterminate buttons ------------------------------------------------------

struct IndeterminateCase {
  // Both fields are control names used for the lookup; the box's name also names the test case.
  const char* box;
  const char* button;
};
class IndeterminateButton : public OptionBoxWindow, public ::testing::WithParamInterface<IndeterminateCase> {};

TEST_P(IndeterminateButton, ClicksToggleAndTheClickAfterSetIndeterminateUnchecks) {
  KestovaOptionBox* b = box(GetParam().box);
  auto* button = demotest::ControlOf<fw::DesktopButton>(w, QString::fromLatin1(GetParam().button));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(button, nullptr);
  int changes = 0;
  // Added before the first click, so the count covers both user clicks and would also show a
  // change raised by the button.
  b->ValueChanged.AddHandler([&] { ++changes; });
  click(b);
  EXPECT_EQ(b->Value(), C);
  click(b);
  EXPECT_EQ(b->Value(), U);
  EXPECT_EQ(changes, 2);
  button->Press();
  EXPECT_EQ(b->Value(), I);
  EXPECT_EQ(changes, 2) << "set from code: no ValueChanged";
  click(b);
  EXPECT_EQ(b->Value(), U) << "unchecked by the window, not checked";
  // Nothing of the indeterminate state may linger: from unchecked, the box toggles to checked as
  // usual.
  click(b);
  EXPECT_EQ(b->Value(), C);
}

INSTANTIATE_TEST_SUITE_P(Both, IndeterminateButton,
                         ::testing::Values(IndeterminateCase{"gobCheck", "btnCheckInd"},
                                           // No group: the radio button toggles like a check box.
                                           IndeterminateCase{"gobRadio", "btnRadioInd"}),
                         [](const auto& info) { return std::string(info.param.box); });

// ---- The groups ---------------------------------------------------------------------

struct GroupCase {
  const char* name;
  // The set index of the group's disabled member, which is also the offset for the positions in
  // start.
  int first;
  std::vector<Values> start;
  // These are set indexes, not places within the group: in the second row 6 is place 1 of start
  // (checked), 8 is place 3 (indeterminate) and 7 is place 2 (unchecked).
  int checkedMember, indeterminateMember, clicked;
};
class Group : public OptionBoxWindow, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(Group, AClickChecksOneMemberAndClearsTheRestTheDisabledOneIncluded) {
  const GroupCase g = GetParam();
  EXPECT_EQ(groupValues(g.first), g.start);
  // A checked or indeterminate member keeps its value, and so does the group.
  click(member(g.checkedMember));
  // Had either click changed its member or cleared the others, the comparison with the start
  // values would fail.
  click(member(g.indeterminateMember));
  EXPECT_EQ(groupValues(g.first), g.start);

  click(member(g.clicked));
  std::vector<Values> only(5, U);
  // The set index becomes a place in the group: clicked 7 with first 5 gives place 2, so {U, U, C,
  // U, U} is expected.
  only[size_t(g.clicked - g.first)] = C;
  EXPECT_EQ(groupValues(g.first), only);
  click(member(g.clicked));
  EXPECT_EQ(groupValues(g.first), only) << "clicking the checked member changes nothing";
  // The disabled first member takes no click, though the group cleared it.
  click(member(g.first));
  // Had the click counted, the first member would be checked and the clicked one cleared.
  EXPECT_EQ(groupValues(g.first), only);
}

INSTANTIATE_TEST_SUITE_P(BothGroups, Group,
                         ::testing::Values(GroupCase{"DemoGroup", 0, {C, I, U, C, U}, 3, 1, 2},
                                           GroupCase{"DemoGroupCheck", 5, {C, C, U, I, U}, 6, 8, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lone boxes are checked first, so a group that cleared too much would show. Member 2 must
// also outlast the later click on member 7, which keeps the two groups apart.
TEST_F(OptionBoxWindow, TheGroupsDoNotReachTheOtherBoxes) {
  click(w->gobCheck());
  click(w->gobRadio());
  click(member(2));
  click(member(7));
  EXPECT_EQ(w->gobCheck()->Value(), C);
  EXPECT_EQ(w->gobRadio()->Value(), C);
  EXPECT_EQ(member(7)->Value(), C);
  EXPECT_EQ(member(2)->Value(), C);
}

// ---- The custom boxes ----------------------------------------------------------------

TEST_F(OptionBoxWindow, TheSmallCustomBoxAlternatesBetweenIndeterminateAndUnchecked) {
  KestovaOptionBox* b = w->gobCustom1();
  // The value before any click comes first, so four clicks give five entries.
  std::vector<Values> seen{b->Value()};
  for (int i = 0; i < 4; ++i) {
    click(b);
    seen.push_back(b->Value());
  }
  EXPECT_EQ(seen, (std::vector<Values>{U, I, U, I, U}));
  // From checked (set in code), the click unchecks and the window checks again.
  b->Value(C);
  click(b);
  EXPECT_EQ(b->Value(), C);
}

TEST_F(OptionBoxWindow, ASmallCustomBoxOfAnotherTypeOnlyToggles) {
  KestovaOptionBox* b = w->gobCustom1();
  // The window's extra step depends on the type: as a check box, the same control goes from
  // unchecked to checked and never stops at indeterminate.
  b->Type(Types::Checkbox);
  click(b);
  EXPECT_EQ(b->Value(), C);
  click(b);
  EXPECT_EQ(b->Value(), U);
}

// ---- "Enabled" and the type menu -------------------------------------------------------

TEST_F(OptionBoxWindow, EnabledClickedTwiceDisablesExactlyTheFiveBoxes) {
  // The click goes to the Qt check box inside the control, in that widget's own coordinates.
  auto* native = w->chkEnabled()->findChild<QCheckBox*>();
  ASSERT_NE(native, nullptr);
  const std::set<std::string> designed = disabledBoxes();
  testinput::Click(native, {8, 10});
  ASSERT_TRUE(w->chkEnabled()->Value());
  EXPECT_EQ(disabledBoxes(), designed) << "the first tick sets what is already set";
  testinput::Click(native, {8, 10});
  ASSERT_FALSE(w->chkEnabled()->Value());
  std::set<std::string> expected = designed;
  // The small custom box is not among the five and stays enabled, as do the other group members.
  expected.insert({"gobCheck", "gobCheckSmall", "gobCustom", "gobRadio", "gobRadioSmall"});
  EXPECT_EQ(disabledBoxes(), expected);
  EXPECT_TRUE(w->btnCheckInd()->Enabled());
  EXPECT_TRUE(w->pmType()->Enabled());
  // A disabled box takes no click.
  click(w->gobCheck());
  EXPECT_EQ(w->gobCheck()->Value(), U);
  testinput::Click(native, {8, 10});
  // Ticking again brings back exactly the opening state, so the two members disabled by design
  // must not be enabled along with the five.
  EXPECT_EQ(disabledBoxes(), designed);
}

TEST_F(OptionBoxWindow, EachTypeRowSetsTheCustomBoxsType) {
  const Types expected[] = {Types::Checkbox, Types::RadioButton, Types::Custom};
  // Row 0 is already selected at opening, although the box is custom. Starting at row 1 makes
  // every step a real change of row, and row 0 is then reached from another row.
  for (int row : {1, 0, 2, 1}) {
    w->pmType()->SelectedRowIndex(row);
    EXPECT_EQ(w->gobCustom()->Type(), expected[row]) << w->pmType()->RowTextAt(row).toStdString();
  }
  EXPECT_EQ(w->gobCustom1()->Type(), Types::Custom) << "the small custom box keeps its type";
}

// ---- Resizing ---------------------------------------------------------------------------

TEST_F(OptionBoxWindow, ATallerWiderWindowMovesAndStretchesByTheLocks) {
  // Taken before the resize, so the checks compare shifts: each control must move or stretch by
  // the full 100 or 50 points, or not at all.
  const int customTop = w->gobCustom()->Top(), menuTop = w->pmType()->Top(), checkTop = w->gobCheck()->Top();
  const int checkWidth = w->gobCheck()->Width(), buttonLeft = w->btnCheckInd()->Left();
  const int groupTop = member(4)->Top();
  w->Height(w->Height() + 100);
  w->Width(w->Width() + 50);
  settle();
  EXPECT_EQ(w->gobCustom()->Top(), customTop + 100);
  EXPECT_EQ(w->pmType()->Top(), menuTop + 100);
  EXPECT_EQ(w->gobCheck()->Top(), checkTop);
  EXPECT_EQ(member(4)->Top(), groupTop);
  EXPECT_EQ(w->gobCheck()->Width(), checkWidth + 50);
  // Measured against the check box's width, so this also requires the two to be equally wide at
  // opening.
  EXPECT_EQ(w->gobRadio()->Width(), checkWidth + 50);
  EXPECT_EQ(w->btnCheckInd()->Left(), buttonLeft + 50);
  EXPECT_EQ(w->btnRadioInd()->Left(), buttonLeft + 50);
  EXPECT_EQ(w->gobCustom()->Width(), 145);
}

// ---- Rendering -------------------------------------------------------------------------------

// The unchecked custom box shows its cog tinted in its orange value colour;
// indeterminate it has no picture, so the box's square shows no orange.
TEST_F(OptionBoxWindow, TheSmallCustomBoxDrawsItsCogInOrangeAndNothingIndeterminate) {
  // Counts the orange pixels in the 12-point square at the box's top left corner, taken from a
  // picture of the whole window.
  const auto orangeIn = [&](double scale) {
    const QImage image = demotest::RenderWindow(w, scale);
    const double dpr = image.devicePixelRatio();  // the program's own factor times scale
    // The origin is in points and the picture in pixels, so both the origin and the square are
    // multiplied by the ratio: at 2 the square is 24 x 24 pixels.
    const QPoint origin = w->gobCustom1()->mapTo(w, QPoint(0, 0));
    int count = 0;
    for (int y = 0; y < int(12 * dpr); ++y)
      for (int x = 0; x < int(12 * dpr); ++x) {
        const QColor c = image.pixelColor(int(origin.x() * dpr) + x, int(origin.y() * dpr) + y);
        // The bounds leave room around RGB(255, 128, 0) for blended edges, while white fails on
        // green and blue.
        if (c.red() > 230 && c.green() > 100 && c.green() < 160 && c.blue() < 30) ++count;
      }
    return count;
  };
  for (double scale : {1.0, 2.0}) {
    // The previous round leaves the box indeterminate, so each scale has to set it back first.
    w->gobCustom1()->Value(U);
    EXPECT_GT(orangeIn(scale), 0) << scale;
    w->gobCustom1()->Value(I);
    EXPECT_EQ(orangeIn(scale), 0) << scale;
  }
}

}  // namespace
