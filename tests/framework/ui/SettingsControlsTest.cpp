// The standard controls of settings panels: the slider, the up/down arrows,
// the separator, the radio group, the tab panel, controls placed on other
// controls from window coordinates, and control sets.

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopRadioGroup.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;
using testinput::Click;

namespace settingscontrols {

class SettingsControls : public kestova::test::ControlTest {};

// ---- The slider ------------------------------------------------------------------

// Where the native slider draws its thumb now.
QRect ThumbOf(QSlider* s) {
  // The option is filled by hand from the slider's public getters, because QSlider's own
  // initStyleOption is protected. The style works out the thumb from these values, so one left out
  // could shift the rectangle.
  QStyleOptionSlider opt;
  opt.initFrom(s);
  opt.orientation = s->orientation();
  opt.minimum = s->minimum();
  opt.maximum = s->maximum();
  // Position and value are separate: while a drag goes on without tracking, the position follows
  // the pointer and the value waits for the release.
  opt.sliderPosition = s->sliderPosition();
  opt.sliderValue = s->value();
  opt.singleStep = s->singleStep();
  opt.pageStep = s->pageStep();
  opt.subControls = QStyle::SC_All;
  // The rectangle is in the slider's own coordinates, so its centre can be used directly as a
  // press point.
  return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
}

TEST_F(SettingsControls, ASliderReportsACodeSetValueOnceAndNothingForTheSameValue) {
  auto* slider = Add<DesktopSlider>(10, 10, 150, 20);
  int changes = 0;
  slider->ValueChanged = [&] { ++changes; };
  // ValueChanged is raised for a value set by code too, not just for one set by the user; a
  // handler that sets the value must reckon with that.
  slider->Value(40);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(slider->Value(), 40);
  slider->Value(40);
  EXPECT_EQ(changes, 1);
  // 500 becomes 100, the maximum at this point, and counts as one change from 40.
  slider->Value(500);  // held within the range
  EXPECT_EQ(slider->Value(), 100);
  EXPECT_EQ(changes, 2);
  slider->MaximumValue(50);  // narrowing moves the value in: one report
  EXPECT_EQ(slider->Value(), 50);
  EXPECT_EQ(changes, 3);
  // Changing the steps leaves the value alone, so the count stays at 3.
  slider->LineStep(5);
  slider->PageStep(25);
  EXPECT_EQ(slider->LineStep(), 5);
  EXPECT_EQ(slider->PageStep(), 25);
  EXPECT_EQ(changes, 3);
}

class SliderDrag : public SettingsControls, public ::testing::WithParamInterface<bool> {};

TEST_P(SliderDrag, ADragReportsLiveOnlyWithLiveScrolling) {
  const bool live = GetParam();
  auto* slider = Add<DesktopSlider>(10, 10, 200, 24);
  slider->AllowLiveScrolling(live);
  std::vector<int> reported;
  slider->ValueChanged = [&] { reported.push_back(slider->Value()); };
  Open();
  auto* native = slider->findChild<QSlider*>();
  ASSERT_NE(native, nullptr);
  // The drag has to begin on the thumb, since a press on the groove need not take hold of it. The
  // point is read after Open, when the slider has its final layout.
  const QPoint start = ThumbOf(native).center();
  testinput::Press(native, start);
  // Two moves to different places, so that live scrolling has at least two values to report before
  // the release.
  testinput::Drag(native, start + QPoint(50, 0));
  testinput::Drag(native, start + QPoint(100, 0));
  // Counted before the release, to tell reports made during the drag from the one that ends it.
  const int whileDragging = int(reported.size());
  testinput::Release(native, start + QPoint(100, 0));
  // Makes sure the drag really moved the thumb; otherwise having no reports during the drag would
  // prove nothing.
  ASSERT_GT(slider->Value(), 0);
  if (live) {
    EXPECT_GE(whileDragging, 2);
    EXPECT_EQ(reported.back(), slider->Value());
  } else {
    EXPECT_EQ(whileDragging, 0) << "nothing before the release";
    // Comparing the whole list checks both that there is a single report and that it carries the
    // final value.
    EXPECT_EQ(reported, std::vector<int>{slider->Value()}) << "one report at the release";
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLiveScrolling, SliderDrag, ::testing::Bool());

TEST_F(SettingsControls, ASliderLiesVerticallyWhenTallerThanWide) {
  auto* slider = Add<DesktopSlider>(10, 10, 150, 20);
  auto* native = slider->findChild<QSlider*>();
  EXPECT_EQ(native->orientation(), Qt::Horizontal);
  // Width goes first, so the slider is briefly 20 x 20; the orientation is looked at only once it
  // is 20 x 150.
  slider->Width(20);
  slider->Height(150);
  EXPECT_EQ(native->orientation(), Qt::Vertical);
}

// ---- The up/down arrows --------------------------------------------------------------

TEST_F(SettingsControls, EachClickOnTheArrowsRaisesOneEventAndTheFieldKeepsTheFocus) {
  auto* field = Add<DesktopTextField>(10, 10, 80, 22);
  auto* arrows = Add<DesktopUpDownArrows>(90, 10, 13, 22);
  int up = 0, down = 0;
  arrows->UpPressed = [&] { ++up; };
  arrows->DownPressed = [&] { ++down; };
  Open();
  field->SetFocus();
  ASSERT_TRUE(field->HasFocus());
  // The arrows are 22 high, so the halves meet at 11: a click at 4 falls in the upper one and a
  // click at 18 in the lower one.
  Click(arrows, QPointF(6, 4));
  EXPECT_EQ(up, 1);
  EXPECT_EQ(down, 0);
  Click(arrows, QPointF(6, 18));
  EXPECT_EQ(down, 1);
  // Held down, the arrow does not repeat.
  testinput::Press(arrows, QPointF(6, 4));
  Advance(1500);
  testinput::Release(arrows, QPointF(6, 4));
  // One from the first click and one from the long press.
  EXPECT_EQ(up, 2);
  Click(arrows, QPointF(6, 4), Qt::RightButton);
  EXPECT_EQ(up, 2) << "the right button steps nothing";
  EXPECT_TRUE(field->HasFocus());
  EXPECT_FALSE(arrows->HasFocus());
  // Even a direct request leaves the focus in the field, so the user can go on typing there after
  // stepping.
  arrows->SetFocus();
  EXPECT_TRUE(field->HasFocus());
}

TEST_F(SettingsControls, TheArrowsDrawTwoHalvesAtBothScales) {
  auto* arrows = Add<DesktopUpDownArrows>(10, 10, 13, 22);
  Open();
  for (double s : {1.0, 2.0}) {
    const QImage image = Render(arrows, s);
    // At scale 2 the 13 x 22 control must come out as 26 x 44 pixels.
    ASSERT_EQ(image.size(), QSize(int(13 * s), int(22 * s)));
    // Each half draws an arrow: its pixels are not all one colour.
    for (int top : {0, 11}) {
      // The first pixel of the half is the reference, and the scan stops at the first one that
      // differs. At scale 2 the lower half covers rows 22 to 43.
      const QColor first = image.pixelColor(0, int(top * s));
      bool varied = false;
      for (int y = int(top * s); y < int((top + 11) * s) && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x) varied = image.pixelColor(x, y) != first;
      EXPECT_TRUE(varied) << "half at " << top << ", scale " << s;
    }
  }
}

// ---- The separator ---------------------------------------------------------------------

struct SeparatorCase {
  int width, height;
  bool vertical;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. It names the case readably in messages.
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class SeparatorShape : public SettingsControls, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(SeparatorShape, DrawsOneLineAlongItsLongerSide) {
  const auto c = GetParam();
  auto* line = Add<DesktopSeparator>(10, 10, c.width, c.height);
  EXPECT_EQ(line->IsVertical(), c.vertical);
  Open();
  for (double s : {1.0, 2.0}) {
    const QImage image = Render(line, s);
    // Anything that is not the window's background colour counts as drawn, so the line's own
    // colour need not be known here.
    const QColor background = window_->palette().color(QPalette::Window);
    // The drawn pixels run along the long side, through the middle.
    int drawnAlong = 0;
    const int length = c.vertical ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
      bool drawn = false;
      const int across = c.vertical ? image.width() : image.height();
      // Looks across the line at one position along it and stops at the first drawn pixel, so a
      // thicker line counts no more than a thin one.
      for (int j = 0; j < across && !drawn; ++j) {
        const QColor px = c.vertical ? image.pixelColor(j, i) : image.pixelColor(i, j);
        drawn = px != background;
      }
      drawnAlong += drawn;
    }
    // Nine tenths leaves room for short undrawn ends: at scale 1 at least 135 of 150 positions, at
    // scale 2 at least 270 of 300.
    EXPECT_GE(drawnAlong, length * 9 / 10) << "scale " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(WideAndTall, SeparatorShape,
                         ::testing::Values(SeparatorCase{150, 4, false}, SeparatorCase{4, 150, true}));

// ---- The radio group -------------------------------------------------------------------

TEST_F(SettingsControls, ARadioGroupReportsEachSelectionChangeOnce) {
  auto* group = Add<DesktopRadioGroup>(10, 10, 145, 69);
  for (const char* caption : {"No Icon", "Image Icon", "SVG Icon"}) group->AddItem(caption);
  int changes = 0;
  group->SelectionChanged = [&] { ++changes; };
  // Adding items selects none of them; -1 stands for no selection.
  EXPECT_EQ(group->SelectedIndex(), -1);
  group->SelectedIndex(0);
  EXPECT_EQ(changes, 1);
  group->SelectedIndex(0);
  group->SelectedIndex(3);  // no such item
  // -1 would clear the selection, but a lower index is ignored just as one past the end is: no
  // event and no change.
  group->SelectedIndex(-2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(group->SelectedIndex(), 0);
  Open();
  // The checks below take the buttons in the order in which the items were added.
  const auto buttons = group->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_TRUE(buttons[0]->isChecked());
  // Near the left end at half height, where the button's indicator lies.
  Click(buttons[2], QPointF(5, buttons[2]->height() / 2.0));
  EXPECT_EQ(group->SelectedIndex(), 2);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(buttons[0]->isChecked());
  Click(buttons[2], QPointF(5, buttons[2]->height() / 2.0));
  EXPECT_EQ(changes, 2) << "the selected item clicked again changes nothing";
  // Clearing by code is a change like any other and is reported. It also unchecks the native
  // button.
  group->SelectedIndex(-1);
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(buttons[2]->isChecked());
  EXPECT_EQ(group->Items(), (QStringList{"No Icon", "Image Icon", "SVG Icon"}));
  // Reading a caption past the end raises, unlike selecting such an index, which is ignored.
  EXPECT_THROW(group->ItemCaptionAt(3), OutOfBoundsException);
}

// ---- The tab panel ------------------------------------------------------------------------

TEST_F(SettingsControls, OnlyTheSelectedPagesControlsShow) {
  auto* panel = Add<DesktopTabPanel>(10, 10, 300, 200);
  // Each line of the text makes one tab, with that line as its caption.
  panel->TabDefinition(QStringLiteral("General\nText\nColors"));
  EXPECT_EQ(panel->PanelCount(), 3);
  EXPECT_EQ(panel->CaptionAt(1), "Text");
  std::vector<DesktopCheckBox*> boxes;
  for (int page = 0; page < 3; ++page) {
    auto* box = new DesktopCheckBox;
    box->Left(30);
    // The tops 60, 61 and 62 differ, so a box that ended up with another page's place would be
    // noticed below.
    box->Top(60 + page);
    panel->AddControlToPanel(page, box);
    boxes.push_back(box);
  }
  int changes = 0;
  panel->PanelChanged = [&] { ++changes; };
  Open();
  // Reads Qt's effective visibility, which is false for everything until the window is open; that
  // is why Open comes first.
  auto shown = [&] {
    std::vector<bool> out;
    for (auto* b : boxes) out.push_back(b->isVisible());
    return out;
  };
  EXPECT_EQ(panel->SelectedPanelIndex(), 0);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  auto* tabs = panel->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  Click(tabs, tabs->tabRect(2).center());
  EXPECT_EQ(panel->SelectedPanelIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // Selecting by code must move the native tab bar as well as the pages, just as a click on the
  // bar does.
  panel->SelectedPanelIndex(1);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(boxes[size_t(page)]->PanelIndex(), page);
    EXPECT_EQ(boxes[size_t(page)]->Left(), 30) << "window coordinates";
    EXPECT_EQ(boxes[size_t(page)]->Top(), 60 + page);
  }
  // A shorter definition drops the pages past its end: three become one, and index 1, valid until
  // now, raises.
  panel->TabDefinition(QStringLiteral("General"));
  EXPECT_EQ(panel->PanelCount(), 1);
  EXPECT_EQ(tabs->count(), 1);
  EXPECT_EQ(panel->TabDefinition(), "General");
  EXPECT_THROW(panel->CaptionAt(1), OutOfBoundsException);
}

// ---- Controls on controls -------------------------------------------------------------------

enum class Holder { GroupBox, Canvas, Rectangle, TabPage };

// Each holder kind is tried in both orders, because a child's window coordinates must come out the
// same whether or not its holder is on the window yet.
struct PlacementCase {
  Holder holder;
  bool holderPlacedFirst;  // else filled before it goes on the window
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  // Indexed by the enumerator's number, so the order must match Holder; a new kind needs its name
  // at the same position.
  static const char* const names[] = {"group box", "canvas", "rectangle", "tab page"};
  *os << names[int(c.holder)] << (c.holderPlacedFirst ? ", placed first" : ", filled first");
}

// Makes a bare holder that is not yet on any window; the caller sets its bounds and places it.
DesktopUIControl* MakeHolder(Holder h) {
  switch (h) {
    case Holder::GroupBox: return new DesktopGroupBox(QStringLiteral("Group"));
    case Holder::Canvas: return new DesktopCanvas;
    case Holder::Rectangle: return new DesktopRectangle;
    case Holder::TabPage: return new DesktopTabPanel;
  }
  return nullptr;
}

void PutOn(DesktopUIControl* holder, DesktopUIControl* child) {
  // A tab panel takes controls by page, the other holders directly. Page 0 is used without
  // defining tabs, as a new panel already has it.
  if (auto* panel = dynamic_cast<DesktopTabPanel*>(holder)) panel->AddControlToPanel(0, child);
  else holder->AddControl(child);
}

class ControlOnControl : public SettingsControls,
                         public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ControlOnControl, IsPlacedFromWindowCoordinatesAndFollowsItsRightLock) {
  const auto c = GetParam();
  DesktopUIControl* holder = MakeHolder(c.holder);
  holder->Left(400);
  holder->Top(60);
  holder->Width(200);
  holder->Height(150);
  auto* child = new DesktopCheckBox;
  // Given in window coordinates: with the holder at 400, 60 the child must end up 421 - 400 = 21
  // and 76 - 60 = 16 inside it.
  child->Left(421);
  child->Top(76);
  child->Width(60);
  child->LockRight(true);
  if (c.holderPlacedFirst) {
    window_->AddControl(holder);
    PutOn(holder, child);
  } else {
    PutOn(holder, child);
    EXPECT_EQ(child->Left(), 421) << "measured as if the holder stood where it will";
    window_->AddControl(holder);
  }
  // Asks Qt for the real offset in the holder, so that the control's own Left and Top are not the
  // only evidence.
  EXPECT_EQ(child->mapTo(holder, QPoint(0, 0)), QPoint(21, 16));
  EXPECT_EQ(child->Left(), 421);
  EXPECT_EQ(child->Top(), 76);
  EXPECT_EQ(child->Parent(), static_cast<ControlParent*>(holder));
  // The right edge moves by 250 - 200 = 50, so the child goes from 421 to 471.
  holder->Width(250);  // right lock only: the child moves with the right edge
  EXPECT_EQ(child->Left(), 471);
  EXPECT_EQ(child->Width(), 60);
  // The holder moves 100 to the left, and 471 becomes 371 though nobody set the child.
  holder->Left(300);  // the child goes with its holder
  EXPECT_EQ(child->Left(), 371);
  EXPECT_EQ(child->Top(), 76);
  // With the holder now at 300, a window place of 310 means 10 inside it.
  child->Left(310);  // and is moved in window coordinates
  EXPECT_EQ(child->mapTo(holder, QPoint(0, 0)).x(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    EveryHolder, ControlOnControl,
    ::testing::Values(PlacementCase{Holder::GroupBox, true}, PlacementCase{Holder::GroupBox, false},
                      PlacementCase{Holder::Canvas, true}, PlacementCase{Holder::Canvas, false},
                      PlacementCase{Holder::Rectangle, true}, PlacementCase{Holder::Rectangle, false},
                      PlacementCase{Holder::TabPage, true}, PlacementCase{Holder::TabPage, false}));

TEST_F(SettingsControls, ADisabledGroupBoxDisablesItsControls) {
  auto* box = Add<DesktopGroupBox>(20, 20, 200, 100);
  auto* inner = new DesktopCheckBox;
  inner->Left(30);
  inner->Top(40);
  box->AddControl(inner);
  auto* off = new DesktopCheckBox;
  off->Left(30);
  off->Top(70);
  // Disabled on its own account before the box is, to show that enabling the box again does not
  // override a control's own setting.
  off->Enabled(false);
  box->AddControl(off);
  Open();
  box->Enabled(false);
  // isEnabled is Qt's effective state, holders included, while Enabled is the control's own
  // setting. The two differ here on purpose.
  EXPECT_FALSE(inner->isEnabled());
  EXPECT_TRUE(inner->Enabled()) << "its own setting stays";
  auto* native = inner->findChild<QCheckBox*>();
  Click(native, QPointF(8, 10));
  EXPECT_FALSE(inner->Value()) << "a disabled control takes no click";
  box->Enabled(true);
  EXPECT_TRUE(inner->isEnabled());
  EXPECT_FALSE(off->isEnabled()) << "a control disabled itself stays disabled";
}

// ---- Control sets ----------------------------------------------------------------------------

// A member class: its index comes with its constructor.
class OptionMember : public DesktopCheckBox {
 public:
  // The index is set during construction, so the member can go into a set as soon as it exists.
  explicit OptionMember(int index) { Index(index); }
};

TEST_F(SettingsControls, OneHandlerIsToldWhichSetMemberRaised) {
  ControlSet set(QStringLiteral("cpOne"));
  std::vector<int> raised;
  // The event is named by a pointer to member, and the handler receives the member that raised it.
  // It is registered before any member is added, so Add has to connect each newcomer.
  set.Handle<OptionMember>(&OptionMember::ValueChanged,
                           [&](OptionMember* member) { raised.push_back(member->Index()); });
  std::vector<OptionMember*> members;
  for (int i = 0; i < 3; ++i) {
    auto* m = window_->AddNew<OptionMember>(i);
    m->Top(20 * i);
    set.Add(m);
    members.push_back(m);
  }
  auto* single = Add<DesktopCheckBox>(100, 100, 100, 20);
  single->Name(QStringLiteral("chkSingle"));
  Open();
  Click(members[2]->findChild<QCheckBox*>(), QPointF(8, 10));
  members[0]->Value(true);
  // Both ways of changing a value arrive, in the order they happened: the click on member 2, then
  // the value set by code on member 0.
  EXPECT_EQ(raised, (std::vector<int>{2, 0}));
  // The lowest int, written as a subtraction because 2147483648 does not fit an int and so cannot
  // simply be negated as one.
  EXPECT_EQ(single->Index(), -2147483647 - 1);
  EXPECT_EQ(single->Index(), DesktopUIControl::kNoIndex);
  EXPECT_EQ(members[1]->Name(), "cpOne");
  EXPECT_EQ(set.Member(1), members[1]);
  EXPECT_EQ(set.Member(3), nullptr);
  EXPECT_EQ(set.Count(), 3);
  // The lookup ignores case, and the index picks the member. Without an index, as on the next
  // line, a member of a set is not found.
  EXPECT_EQ(window_->ControlNamed(QStringLiteral("cpone"), 1), members[1]);
  EXPECT_EQ(window_->ControlNamed(QStringLiteral("cpOne")), nullptr) << "no single control of that name";
  EXPECT_EQ(window_->ControlNamed(QStringLiteral("chkSingle")), single);
  // A closed member leaves the set by itself. Its index falls empty and the others keep theirs, so
  // Count is not an upper bound for the indexes in use.
  members[1]->Close();
  EXPECT_EQ(set.Member(1), nullptr);
  EXPECT_EQ(set.Count(), 2);
}

TEST_F(SettingsControls, ASetRefusesMembersWithoutAnIndexOrWithATakenOne) {
  ControlSet set(QStringLiteral("fields"));
  set.Add(window_->AddNew<OptionMember>(0));
  EXPECT_THROW(set.Add(window_->AddNew<OptionMember>(0)), InvalidArgumentException);
  EXPECT_THROW(set.Add(window_->AddNew<DesktopCheckBox>()), InvalidArgumentException);
  EXPECT_THROW(set.Add(nullptr), NilObjectException);
  EXPECT_THROW(OptionMember(-3), InvalidArgumentException);
  // Only the first Add took effect; the refused ones left the set as it was.
  EXPECT_EQ(set.Count(), 1);
}

// A further member made at run time takes the lowest index its set leaves
// free, closed members' included.
struct FurtherCase {
  const char* name;
  std::vector<int> members;  // the indexes made first
  int closed;                // the index closed before; -1: none
  // The index the further member is expected to get.
  int takes;
};

void PrintTo(const FurtherCase& c, std::ostream* os) { *os << c.name; }

class FurtherMember : public SettingsControls, public ::testing::WithParamInterface<FurtherCase> {};

TEST_P(FurtherMember, TakesTheLowestFreeIndexJoinsItsSetAndShows) {
  const FurtherCase& c = GetParam();
  ControlSet set(QStringLiteral("cpOne"));
  std::vector<int> raised;
  // Bound to the base check box class because the further member is a plain DesktopCheckBox, not
  // an OptionMember.
  set.Handle<DesktopCheckBox>(&DesktopCheckBox::ValueChanged,
                              [&](DesktopCheckBox* member) { raised.push_back(member->Index()); });
  for (int i : c.members) set.Add(window_->AddNew<OptionMember>(i));
  if (c.closed >= 0) set.Member(c.closed)->Close();
  Open();
  auto* further = new DesktopCheckBox;
  int designed = 0;
  // The callback designs the control and returns the set it joins. It runs once, before the index
  // is given, so design code cannot rely on Index.
  ControlSet::AddFurther(further, window_.data(), [&]() -> ControlSet& {
    ++designed;
    EXPECT_EQ(further->Index(), DesktopUIControl::kNoIndex) << "designed before it takes its index";
    further->Left(200);
    return set;
  });
  EXPECT_EQ(designed, 1);
  EXPECT_EQ(further->Index(), c.takes);
  EXPECT_EQ(set.Member(c.takes), further);
  EXPECT_EQ(further->Name(), "cpOne");
  EXPECT_EQ(window_->ControlNamed(QStringLiteral("cpOne"), c.takes), further);
  // Controls are children of the window's control surface, not of the window widget itself.
  EXPECT_EQ(further->parentWidget(), window_->ControlSurface());
  EXPECT_TRUE(further->isVisible()) << "shown at once on the open window";
  further->Value(true);
  EXPECT_EQ(raised, std::vector<int>{c.takes}) << "the set's handler is bound";
}

// Gap has 0, 1 and 3, so 2 is taken; NoMemberZero starts at 1, so 0 is; Full has no hole and goes
// on to 3. ClosedMember reuses 1 once that member is closed.
INSTANTIATE_TEST_SUITE_P(Sets, FurtherMember,
                         ::testing::Values(FurtherCase{"Empty", {}, -1, 0}, FurtherCase{"Full", {0, 1, 2}, -1, 3},
                                           FurtherCase{"Gap", {0, 1, 3}, -1, 2},
                                           FurtherCase{"NoMemberZero", {1, 2}, -1, 0},
                                           FurtherCase{"ClosedMember", {0, 1, 2}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsControls, AFurtherMemberWithoutAParentIsRefusedBeforeItsDesign) {
  ControlSet set(QStringLiteral("cpOne"));
  bool designed = false;
  // A local object will do, since the call is refused and no parent takes the control.
  DesktopCheckBox further;
  EXPECT_THROW(ControlSet::AddFurther(&further, nullptr,
                                      [&]() -> ControlSet& {
                                        designed = true;
                                        return set;
                                      }),
               NilObjectException);
  EXPECT_FALSE(designed);
  EXPECT_EQ(set.Count(), 0);
}

// A set designed on a page of a tab panel: the further member goes on that
// page, whichever page shows; a page that does not exist is refused before
// the design.
TEST_F(SettingsControls, AFurtherMemberGoesOnItsSetsPageWhicheverPageShows) {
  auto* panel = Add<DesktopTabPanel>(10, 10, 300, 200);
  // The panel starts with one page, so two more give pages 0 to 2, and 3 is the first index that
  // does not exist.
  panel->AddPanel();
  panel->AddPanel();
  ControlSet set(QStringLiteral("cpOne"));
  set.Add(new OptionMember(0));
  panel->AddControlToPanel(1, set.Member(0));
  Open();
  // Shows a page other than the set's page 1, so the further member cannot land there just by
  // following the selection.
  panel->SelectedPanelIndex(2);

  bool designed = false;
  auto* refused = new DesktopCheckBox;
  EXPECT_THROW(ControlSet::AddFurther(refused, panel, 3,
                                      [&]() -> ControlSet& {
                                        designed = true;
                                        return set;
                                      }),
               OutOfBoundsException);
  EXPECT_FALSE(designed);
  EXPECT_EQ(set.Count(), 1);
  // The refused control was given no parent, so the test still has to delete it.
  delete refused;

  auto* further = new DesktopCheckBox;
  ControlSet::AddFurther(further, panel, 1, [&]() -> ControlSet& { return set; });
  // Index 0 is taken by the first member, so this one gets 1. That it equals the page number is a
  // coincidence of the case.
  EXPECT_EQ(further->Index(), 1);
  EXPECT_EQ(further->PanelIndex(), 1);
  EXPECT_EQ(further->parentWidget(), panel->PageSurface(1));
  // The window finds the member by name even though it lies on a tab page and is not showing.
  EXPECT_EQ(window_->ControlNamed(QStringLiteral("cpOne"), 1), further);
  EXPECT_FALSE(further->isVisible()) << "its page is not the one showing";
  panel->SelectedPanelIndex(1);
  EXPECT_TRUE(further->isVisible());
}

}  // namespace settingscontrols
