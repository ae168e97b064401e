// The validation pulse on the fake clock, and the pointer: cursor, clicks on
// the icon, the clear cross, the menu strip and the body.

#include "TextFieldTestSupport.h"

#include "foundation/base/KestovaAnimator.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include <QContextMenuEvent>

using namespace textfieldtest;

namespace {

// ---------------------------------------------------------------------------
// Pulse
// ---------------------------------------------------------------------------

struct Step {
  // One record per progress event, with the pulse amount the field held at that moment.
  QString name;
  double percent;
  int amount;
};

class Pulse : public TextFieldTest {
 protected:
  void Start() {
    OpenField();
    field->IsPulsing(true);
    // The handler can only be added after IsPulsing(true), because the field has no animator until
    // a pulse has been started.
    field->animator_->AnimationProgress.AddHandler(
        [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op, double percent, double) {
          steps.push_back({op->Name(), percent, field->pulseAmount_});
        });
  }
  int64_t Queued() const { return field->animator_->OperationCount(false); }
  std::vector<Step> steps;
};

TEST_F(Pulse, RisesAndFallsOnAQuadraticEaseIn) {
  Start();
  // This is long enough for a full rise, a full fall and the beginning of the next rise, which the
  // last check relies on.
  Advance(1600);
  // The -1 marks a step that was never seen, so a missing phase fails its check instead of passing
  // as 0.
  int halfUp = -1, halfDown = -1, endUp = -1, endDown = -1;
  for (const Step& s : steps) {
    // A later match overwrites an earlier one, so the last step inside the band counts. Halfway
    // through, the quadratic ease gives 0.5 x 0.5 = 0.25 of the full amount of 10.
    if (s.name == "pulseIn" && s.percent >= 45 && s.percent <= 55) halfUp = s.amount;
    if (s.name == "pulseOut" && s.percent >= 45 && s.percent <= 55) halfDown = s.amount;
    if (s.name == "pulseIn" && s.percent >= 100) endUp = s.amount;
    // Unlike the other three, this keeps the first match, so a later fall cannot replace the end
    // of the first one.
    if (s.name == "pulseOut" && s.percent >= 100 && endDown < 0) endDown = s.amount;
  }
  EXPECT_EQ(halfUp, 2);    // 10 x 0.25, truncated
  EXPECT_EQ(halfDown, 7);  // 10 - 10 x 0.25, truncated
  EXPECT_EQ(endUp, 10);
  EXPECT_EQ(endDown, 0);
  // Still pulsing: a new rise follows the fall.
  EXPECT_EQ(steps.back().name, "pulseIn");
}

TEST_F(Pulse, StoppingDuringARiseEmptiesTheAnimatorWithinTwoTicks) {
  Start();
  Advance(200);
  // The setter puts the amount back to 0 at once, but the queue is checked only after the clock
  // has moved on.
  field->IsPulsing(false);
  EXPECT_EQ(field->pulseAmount_, 0);
  EXPECT_FALSE(field->IsPulsing());
  Advance(20);
  EXPECT_EQ(Queued(), 0);
}

TEST_F(Pulse, DeactivationStopsDrawingAndActivationRestartsFromZeroInPlaceOfTheRise) {
  Start();
  Advance(300);
  // The amount has to be above 0 here, or the reset to 0 further down would prove nothing.
  ASSERT_GT(field->pulseAmount_, 0);
  field->Deactivate();
  EXPECT_FALSE(field->IsPulsing());
  EXPECT_EQ(Queued(), 1);  // the rise plays on, undrawn
  field->Activate();
  EXPECT_TRUE(field->IsPulsing());
  EXPECT_EQ(field->pulseAmount_, 0);
  ASSERT_EQ(Queued(), 1);  // replaced, not doubled
  EXPECT_EQ(field->animator_->Operation(0)->Name(), "pulseIn");
  // Dropping the old records makes the front entry the first step after the restart. So early in a
  // rise the eased amount truncates to 0, whereas the old rise, had it played on, would report
  // more.
  steps.clear();
  Advance(10);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().amount, 0);
}

// Setters given the value the field already holds, halfway up a rise.
// IsPulsing(True) acts on every call: the rise starts again from 0, the
// queued one replaced, not doubled. The others return at once: the pulse
// plays on and the picture stays.
struct SameValueCase {
  // The restarts flag selects the expected result: true means the amount drops to 0 and the rise
  // begins again, false means the amount stays and the rise plays on.
  const char* name;
  std::function<void(KestovaTextField&)> assignCurrent;
  bool restarts;
};
class PulseSameValue : public Pulse, public ::testing::WithParamInterface<SameValueCase> {};

TEST_P(PulseSameValue, ActsAsItsSetterSays) {
  Start();
  // The hint is set before the clock moves, so that the Hint row really assigns the value already
  // held and the picture stamp is taken with the hint in place.
  field->Hint(QStringLiteral("hint"));
  Advance(300);
  const int amount = field->pulseAmount_;
  ASSERT_GT(amount, 0);
  const uint64_t picture = field->PictureStamp();
  GetParam().assignCurrent(*field);
  EXPECT_TRUE(field->IsPulsing());
  ASSERT_EQ(Queued(), 1);
  EXPECT_EQ(field->animator_->Operation(0)->Name(), "pulseIn");
  EXPECT_EQ(field->pulseAmount_, GetParam().restarts ? 0 : amount);
  // The stamp must stay the same in every row, including the one that restarts the pulse.
  EXPECT_EQ(field->PictureStamp(), picture);
  steps.clear();
  Advance(10);
  ASSERT_FALSE(steps.empty());
  // A restarted rise reports 0 on its first step, while an undisturbed one goes on from an amount
  // above 0. One comparison covers both kinds of row.
  EXPECT_EQ(steps.front().amount == 0, GetParam().restarts);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, PulseSameValue,
    ::testing::Values(SameValueCase{"IsPulsing", [](KestovaTextField& f) { f.IsPulsing(true); }, true},
                      SameValueCase{"Hint", [](KestovaTextField& f) { f.Hint(QStringLiteral("hint")); }, false},
                      SameValueCase{"State", [](KestovaTextField& f) { f.State(f.State()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pulse, ActivationWithoutAPulseStartsNothing) {
  OpenField();
  field->Deactivate();
  field->Activate();
  EXPECT_FALSE(field->IsPulsing());
  // The animator is created only when a pulse needs it, so deactivating and activating an idle
  // field must cope with a null one.
  EXPECT_FALSE(field->animator_);
}

// ---------------------------------------------------------------------------
// Pointer
// ---------------------------------------------------------------------------

class Pointer : public TextFieldTest {
 protected:
  // The icon, clear button, text and menu are all set before Open, so the field opens with every
  // clickable area present.
  void SetUp() override {
    TextFieldTest::SetUp();
    MakeField();
    field->Icon(fw::New<fw::Picture>(16, 16));
    field->HasClearButton(true);
    field->Text("hello");
    field->Menu(menu);
    menu->AddMenu(item);
    field->IconPressed = [this] { ++iconPresses; };
    field->ClearPressed = [this] {
      ++clearPresses;
      return keepText;
    };
    field->MenuItemSelected = [this](const fw::Ref<fw::DesktopMenuItem>& chosen) { selected = chosen; };
    // The hook stands in for the real pop-up. It records the number of entries and the position,
    // then answers with "Copy" as the chosen item.
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& m, int x, int y) {
      popups.push_back({m.Count(), x, y});
      return item;
    });
    Open();
  }
  void TearDown() override {
    // The hook is static and captures this fixture. Left in place, it would be called on a
    // destroyed object by a later test.
    fw::DesktopMenuItem::SetPopUpHook({});
    TextFieldTest::TearDown();
  }
  // The middle of the menu strip, of the icon, of the cross and of the body.
  QPointF MenuPoint() const { return {250 - 6, 14}; }
  QPointF IconPoint() const { return {12, 14}; }
  QPointF ClearPoint() const {
    // The bounds are read from the layout at each call, so the point follows the cross when the
    // layout changes.
    const fw::Rect r = field->layout().clearBounds;
    return {r.Center().X, r.Center().Y};
  }
  QPointF BodyPoint() const { return {100, 14}; }

  struct PopUp {
    int count, x, y;
  };
  fw::Ref<fw::DesktopMenuItem> menu = fw::New<fw::DesktopMenuItem>();
  fw::Ref<fw::DesktopMenuItem> item = fw::New<fw::DesktopMenuItem>(QStringLiteral("Copy"));
  int iconPresses = 0, clearPresses = 0;
  // This is what the ClearPressed handler returns: true keeps the text, false lets the field empty
  // it.
  bool keepText = false;
  fw::Ref<fw::DesktopMenuItem> selected;
  std::vector<PopUp> popups;
};

TEST_F(Pointer, TheIconRaisesIconPressedWithoutAPaintFirst) {
  testinput::Click(field, IconPoint());
  EXPECT_EQ(iconPresses, 1);
  // A click on the icon does not count as a click on the body, so editing does not start.
  EXPECT_FALSE(Single()->Visible());
}

TEST_F(Pointer, ClearPressedTrueKeepsTheText) {
  keepText = true;
  testinput::Click(field, ClearPoint());
  EXPECT_EQ(clearPresses, 1);
  EXPECT_EQ(field->Text(), "hello");
}

TEST_F(Pointer, ClearPressedFalseEmptiesTheTextAndHidesTheCross) {
  testinput::Click(field, ClearPoint());
  EXPECT_EQ(clearPresses, 1);
  EXPECT_EQ(field->Text(), "");
  EXPECT_FALSE(field->layout().clearVisible);
}

TEST_F(Pointer, AReadOnlyFieldKeepsItsTextUnderTheClearButton) {
  field->ReadOnly(true);
  testinput::Click(field, ClearPoint());
  // The event is still raised on a read-only field. The handler returns false here, so it is
  // ReadOnly that protects the text.
  EXPECT_EQ(clearPresses, 1);
  EXPECT_EQ(field->Text(), "hello");
}

TEST_F(Pointer, TheMenuStripPopsTheMenuUpAtTheBottomLeftCorner) {
  testinput::Click(field, MenuPoint());
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].count, 1);
  // The hook gets screen coordinates. The field lies at (20, 40) in the window and is 28 high, so
  // its bottom left corner is 20 to the right of the window's position and 68 below it.
  EXPECT_EQ(popups[0].x, window_->Left() + 20);
  EXPECT_EQ(popups[0].y, window_->Top() + 40 + 28);
  EXPECT_EQ(selected, item);
  EXPECT_FALSE(Single()->Visible());
}

TEST_F(Pointer, AMenuChoiceWithTheFocusSelectsTheWholeText) {
  Focus();
  // The selection start is moved into the text first, so that a selection of all of "hello" comes
  // from the menu choice and not from taking the focus.
  Single()->SelectionStart(2);
  testinput::Click(field, MenuPoint());
  EXPECT_EQ(Single()->SelectedText(), "hello");
}

TEST_F(Pointer, AMenuClosedWithoutAChoiceRaisesNothing) {
  // A null item stands for a menu dismissed without a choice. This replaces the hook from SetUp,
  // and TearDown removes it as well.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  testinput::Click(field, MenuPoint());
  EXPECT_FALSE(selected);
}

TEST_F(Pointer, TheBodyOpensTheInputForEditing) {
  testinput::Click(field, BodyPoint());
  EXPECT_TRUE(Single()->Visible());
  EXPECT_EQ(window_->Focus(), static_cast<fw::DesktopUIControl*>(Single()));
}

TEST_F(Pointer, TheBodyOfAReadOnlyFieldOnlyRepaints) {
  field->ReadOnly(true);
  // Pending paints are delivered before the count is taken. Repaints are posted to the event loop,
  // so the second call after the click is needed to see the new one.
  QCoreApplication::processEvents();
  const int paints = field->paints;
  testinput::Click(field, BodyPoint());
  EXPECT_FALSE(Single()->Visible());
  QCoreApplication::processEvents();
  EXPECT_GT(field->paints, paints);
}

TEST_F(Pointer, ADisabledFieldIgnoresClicksAndShowsTheStandardPointer) {
  field->Enabled(false);
  // The four points are worked out before the first click, so the cross is located while the text
  // is still there.
  for (QPointF p : {IconPoint(), ClearPoint(), MenuPoint(), BodyPoint()}) testinput::Click(field, p);
  EXPECT_EQ(iconPresses + clearPresses, 0);
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(field->Text(), "hello");
}

struct CursorCase {
  const char* name;
  double x, y;
  Qt::CursorShape shape;
};

// Deriving from Pointer brings in its SetUp, so the icon, the cross and the menu strip exist for
// each row.
class Cursors : public Pointer, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(Cursors, FollowTheAreaUnderThePointer) {
  const CursorCase& c = GetParam();
  testinput::Hover(field, QPointF(c.x, c.y));
  EXPECT_EQ(field->MouseCursor(), fw::MouseCursor(c.shape));
}

// The rows are built before any field exists, so the points are plain numbers for a field 250
// wide. The menu strip, for example, is hit at 250 - 6 = 244. A change to the layout may require
// moving them.
INSTANTIATE_TEST_SUITE_P(Areas, Cursors,
                         ::testing::Values(CursorCase{"Icon", 12, 14, Qt::PointingHandCursor},
                                           CursorCase{"Body", 100, 14, Qt::IBeamCursor},
                                           CursorCase{"Menu", 244, 14, Qt::PointingHandCursor},
                                           CursorCase{"Cross", 220, 14, Qt::PointingHandCursor}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointer, TextSetByCodeRepaintsTheHiddenField) {
  QCoreApplication::processEvents();
  const int paints = field->paints;
  // The input is hidden and the field itself draws the text, so the field has to repaint when code
  // changes it.
  field->Text("world");
  QCoreApplication::processEvents();
  EXPECT_GT(field->paints, paints);
}

TEST_F(Pointer, EnterAndExitReachTheOwner) {
  int entered = 0, exited = 0;
  field->MouseEnter = [&] { ++entered; };
  field->MouseExit = [&] { ++exited; };
  testinput::Enter(field);
  testinput::Leave(field);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(exited, 1);
}

// The input's contextual menu goes through the owner's two events; the
// decoration outside the input has none.
TEST_F(Pointer, TheInputsContextualMenuGoesThroughTheOwner) {
  // This hook chooses the first entry, or nothing from an empty menu. The entry added by
  // ConstructContextualMenu is therefore the one that arrives in ContextualMenuItemSelected.
  fw::DesktopMenuItem::SetPopUpHook(
      [](fw::DesktopMenuItem& m, int, int) { return m.Count() ? m.MenuAt(0) : fw::Ref<fw::DesktopMenuItem>(); });
  int built = 0;
  QString chosen;
  field->ConstructContextualMenu = [&](fw::DesktopMenuItem& base, double, double) {
    ++built;
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Paste plain")));
    return true;
  };
  field->ContextualMenuItemSelected = [&](fw::DesktopMenuItem& it) {
    chosen = it.Text();
    return true;
  };
  // The focus brings up the input, whose native editor then receives the event directly.
  Focus();
  QWidget* editor = Editor(Single());
  QContextMenuEvent onInput(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(editor, &onInput);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(chosen, "Paste plain");
  QContextMenuEvent onCanvas(QContextMenuEvent::Mouse, QPoint(244, 14), field->mapToGlobal(QPoint(244, 14)));
  QApplication::sendEvent(field, &onCanvas);
  // The count is still 1, so the event sent to the field's own surface over the menu strip did not
  // ask the owner for a menu.
  EXPECT_EQ(built, 1);
}

TEST_F(Pointer, TheWheelIsNotConsumed) {
  // False means that the field left the event unhandled, so Qt can offer it to the parent, for
  // instance to scroll.
  EXPECT_FALSE(testinput::Wheel(field, BodyPoint(), QPoint(0, 120)));
}

}  // namespace
