// The cases of the controls' own timers and delayed calls, and of the
// framework's pointer machinery that runs on the loop's next turn: the
// accordion's slide, the default button's key timer, the wall's refresh
// and slide, the drill-down menu's slide, the in-window modal's tween, the
// rating's widening, the calendar's smooth scroll, the select group's
// height report, the drawn slider's repeat, the tab bar's re-clamp, the
// long press, a move taken where the pointer rests, and the crossings
// taken again under a resting pointer. The fixture and the ways:
// TimedEnds.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/button/KestovaButton.h"
#include "controls/containers/KestovaWall.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/rating/KestovaRating.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "foundation/base/KestovaUIControl.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"

#include "tests/controls/timedends/TimedEnds.h"
#include "tests/support/CloseDuringWait.h"

#include <QString>

#include <memory>
#include <string>

namespace timedends {
namespace controlends {

std::string Text(const char* what, int64_t n) { return std::string(what) + "=" + std::to_string(n) + " "; }

// ---- Accordion ----------------------------------------------------------------------------------------

// A press on the second header opens it over the accordion's slide, whose
// end raises ItemExpanded (the row's).
Rig AccordionSlide(TimedEnds& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  accordion->Animated(true);
  accordion->AnimationTime(200);
  auto expanded = std::make_shared<int>(0);
  accordion->ItemExpanded = [&t, expanded](const KestovaAccordion::ItemRef&) {
    ++*expanded;
    t.Raised();
  };
  t.OpenWindow();
  const QPointF p = closewait::SecondHeader(accordion);
  QPointer<KestovaAccordion> held(accordion);
  return Timed(accordion, [held, p] {
                 if (!held) return;
                 ClickAt(held, p);
               },
               100, 200, [held, expanded] {
                 return Text("expanded", *expanded) + Text("open", held && held->Item(1)->Expanded()) +
                        Text("sliding", held && held->IsAnimating());
               },
               "expanded=1 open=1 sliding=0 ");
}

// ---- Styled button ------------------------------------------------------------------------------------

// The window's default button: Return typed in a field presses it at the
// next tick of its key timer (Action, the row's).
Rig DefaultButtonKey(TimedEnds& t) {
  auto* field = t.Place<fw::DesktopTextField>(20, 20, 200, 24);
  auto* button = t.Place<KestovaButton>(20, 60, 120, 30);
  button->Default(true);
  auto actions = std::make_shared<int>(0);
  button->Action = [&t, actions](int64_t, int64_t, int64_t) {
    ++*actions;
    t.Raised();
  };
  t.OpenWindow();
  field->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor([field] { return field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()); },
                                     5000))
      << "the field has the keys";
  QPointer<fw::DesktopTextField> held(field);
  return Timed(button, [held] {
                 if (held) realinput::Key(held, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
               },
               0, 100, [actions] { return Text("actions", *actions); }, "actions=1 ");
}

// ---- Wall -------------------------------------------------------------------------------------------

fw::DesktopContainer* Box(int width, int height) {
  auto* box = new fw::DesktopContainer;
  box->Width(width);
  box->Height(height);
  return box;
}

// The program adds an item: the wall places its items again after its
// refresh delay, sliding them when animated, and reports the end
// (PositioningComplete, the row's).
Rig WallPlacing(TimedEnds& t, bool animated) {
  auto* wall = t.Place<KestovaWall>(20, 20, 400, 300);
  wall->Animated(false);
  t.OpenWindow();
  for (auto [w, h] : {std::pair{100, 40}, std::pair{100, 60}, std::pair{100, 50}}) wall->AddItem(Box(w, h), true);
  wall->Update();
  Pass(KestovaWall::kRefreshDelay + 100);
  wall->Animated(animated);
  auto done = std::make_shared<int>(0);
  wall->PositioningComplete = [&t, done] {
    ++*done;
    t.Raised();
  };
  QPointer<KestovaWall> held(wall);
  return Timed(wall, [held] { if (held) held->AddItem(Box(100, 70), true); }, KestovaWall::kRefreshDelay / 2,
               KestovaWall::kRefreshDelay + 20 * KestovaWall::kAnimationSteps * KestovaWall::kAnimationTick,
               [done] { return Text("placed", *done); }, "placed=1 ");
}
Rig WallRefresh(TimedEnds& t) { return WallPlacing(t, false); }
Rig WallSlide(TimedEnds& t) { return WallPlacing(t, true); }

// ---- Drill-down menu --------------------------------------------------------------------------------

// A press on an item with children slides to their level; the slide's end
// raises ViewChange (the row's).
Rig DrillSlide(TimedEnds& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  closewait::AddThreeDrillItems(drill);
  drill->Animated(true);
  auto changes = std::make_shared<int>(0);
  drill->ViewChange = [&t, changes](const KestovaDrillMenu::ItemRef&) {
    ++*changes;
    t.Raised();
  };
  t.OpenWindow();
  const fw::Rect r = drill->RowBounds(1);
  const double s = drill->ScaleFactor();
  const QPointF p((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  QPointer<KestovaDrillMenu> held(drill);
  return Timed(drill, [held, p] {
                 if (!held) return;
                 ClickAt(held, p);
               },
               30, 400, [held, changes] { return Text("changes", *changes) + Text("sliding", held && held->IsSliding()); },
               "changes=1 sliding=0 ");
}

// ---- In-window modal --------------------------------------------------------------------------------

// A modal shown on the window: its show tween's end raises Shown (the row's).
Rig ModalShow(TimedEnds& t) {
  t.Place<fw::DesktopButton>(20, 20, 100, 30);
  auto* content = new KestovaModalContainer;
  content->Width(300);
  content->Height(200);
  auto* modal = new KestovaModalInstance(QStringLiteral("Question"), content);
  modal->AnimationLength = 100;
  t.OpenWindow();
  t.Window()->AddControl(modal);
  auto shown = std::make_shared<int>(0);
  modal->Shown = [&t, shown] {
    ++*shown;
    t.Raised();
  };
  QPointer<KestovaModalInstance> held(modal);
  return Timed(modal, [held] {
                 if (!held) return;
                 held->Visible(true);
                 held->Show();
               },
               50, 150, [shown] { return Text("shown", *shown); }, "shown=1 ");
}

// ---- Rating -----------------------------------------------------------------------------------------

// An icon rating the pointer comes into widens in steps; its end raises
// Resized (the row's).
Rig RatingWiden(TimedEnds& t) {
  auto* rating = t.Place<KestovaRating>(20, 20, 32, 24);
  rating->View(KestovaRating::Views::Icon);
  auto resized = std::make_shared<int>(0);
  rating->Resized = [&t, resized] {
    ++*resized;
    t.Raised();
  };
  t.OpenWindow();
  realinput::Move(rating, {-10, 12});
  QPointer<KestovaRating> held(rating);
  const int narrow = rating->Width();
  Rig rig = Timed(rating, [held] { if (held) realinput::Move(held, {16, 12}); }, 20, 400,
                  [held, resized, narrow] { return Text("resized", *resized) + Text("wider", held && held->Width() > narrow); },
                  "resized=1 wider=1 ");
  // The question takes the pointer: the rating narrows again once answered.
  rig.expectedAfterAQuestion = "resized=2 wider=0 ";
  return rig;
}

// ---- Scheduling calendar ----------------------------------------------------------------------------

// The wheel in the week's agenda scrolls it smoothly on the calendar's
// timer: nothing of the program's is raised, and nothing drawn after a
// close.
Rig CalendarSmoothScroll(TimedEnds& t) {
  auto* calendar = t.Place<KestovaVuvOzodorav>(10, 10, 600, 400);
  calendar->ViewMode(KestovaVuvOzodorav::CalendarViews::WeekAgenda);
  t.OpenWindow();
  QPointer<KestovaVuvOzodorav> held(calendar);
  const QPointF at(300, 250);
  realinput::Move(calendar, at);
  Rig rig = Timed(calendar, [held, at] { if (held) realinput::Wheel(held, at, QPoint(0, -120)); }, 30, 600,
                  [held] { return std::string(held ? "calendar up" : "calendar gone"); }, "calendar up");
  rig.raises = false;
  return rig;
}

// ---- Select group -----------------------------------------------------------------------------------

// A group that takes the height it needs, given more items: its new
// height is reported after a delay (HeightChanged, the row's).
Rig SelectGroupHeight(TimedEnds& t) {
  auto* group = t.Place<KestovaSelectGroup>(20, 20, 200, 40);
  group->AutoHeight(true);
  group->Add(fw::New<KestovaSelectGroupItem>(QStringLiteral("Red")));
  t.OpenWindow();
  Pass(50);
  auto changes = std::make_shared<int>(0);
  group->HeightChanged = [&t, changes] {
    ++*changes;
    t.Raised();
  };
  QPointer<KestovaSelectGroup> held(group);
  const int before = group->Height();
  return Timed(group, [held] {
                 if (!held) return;
                 for (const char* s : {"Green", "Blue", "Yellow", "Purple", "Orange", "Brown", "Black"})
                   held->Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(s)));
                 held->Refresh(true);
               },
               0, 200,
               [held, changes, before] { return Text("reported", *changes > 0) + Text("taller", held && held->Height() > before); },
               "reported=1 taller=1 ");
}

// ---- Drawn slider -----------------------------------------------------------------------------------

// A press held on the drawn slider's track steps toward the pointer on the
// slider's own timer (ValueChange, the row's, at each step).
Rig DrawnSliderRepeat(TimedEnds& t) {
  auto* slider = t.Place<KestovaSlider>(20, 20, 300, 30);
  slider->Maximum(1000);
  slider->SmallChange(5);
  t.OpenWindow();
  QPointer<KestovaSlider> held(slider);
  const QPointF p(290, 15);
  realinput::Move(slider, p - QPointF(2, 0));
  realinput::Move(slider, p);
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  slider->ValueChange = [&t] { t.Raised(); };
  Rig rig;
  rig.control = slider;
  rig.runs = 500;  // the slider's repeat runs on the fixture's clock
  rig.start = [held, p] {
    if (held) realinput::Press(held, p);
  };
  rig.release = [held, p] {
    if (held) realinput::Release(held, p);
  };
  const int64_t from = slider->Value();
  rig.steps = [held, from] { return held ? int(held->Value() - from) / 5 : -1; };
  return rig;
}

// ---- Tab bar ----------------------------------------------------------------------------------------

// A bar of more tabs than it shows, narrowed by the program: its paint
// finds the drawn area moved and clamps its scrolling again on the next
// turn: nothing of the program's is raised, nothing drawn after a close.
Rig TabBarReclamp(TimedEnds& t) {
  auto* bar = t.Place<KestovaTabBar>(20, 20, 400, 30);
  for (int i = 0; i < 12; ++i) bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr));
  t.OpenWindow();
  Pass(50);
  QPointer<KestovaTabBar> held(bar);
  Rig rig = Timed(bar, [held] {
                    if (!held) return;
                    held->Width(250);
                    held->Refresh(true);
                  },
                  0, 50, [held] { return std::string(held ? "bar up" : "bar gone"); }, "bar up");
  rig.raises = false;
  return rig;
}

// ---- Long press -------------------------------------------------------------------------------------

// A press held on a drawn control a second: PointerLongPress (the row's).
Rig LongPress(TimedEnds& t) {
  auto* pad = t.Place<KestovaUIControl>(20, 20, 200, 100);
  t.OpenWindow();
  const QPointF p(100, 50);
  realinput::Move(pad, p);
  auto presses = std::make_shared<int>(0);
  pad->PointerLongPress = [&t, presses](fw::Point&, KestovaUIControl::MouseButtons) {
    ++*presses;
    t.Raised();
  };
  QPointer<KestovaUIControl> held(pad);
  Rig rig;
  rig.control = pad;
  rig.runs = KestovaUIControl::kLongPressMilliseconds + 200;
  rig.start = [held, p] {
    if (held) realinput::Press(held, p);
  };
  rig.release = [held, p] {
    if (held) realinput::Release(held, p);
  };
  rig.steps = [presses] { return *presses; };
  rig.repeats = false;
  return rig;
}

// ---- A move where the pointer rests, crossings taken again -------------------------------------------

// The pointer rests over a list the program scrolls: the list hears a move
// there on the loop's next turn (MouseMove, the row's).
Rig RestingMove(TimedEnds& t) {
  auto* list = t.Place<fw::DesktopListBox>(20, 20, 300, 200);
  for (int i = 0; i < 200; ++i) list->AddRow(QStringLiteral("Row %1").arg(i));
  t.OpenWindow();
  realinput::Move(list, {96, 100});
  realinput::Move(list, {100, 100});
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  auto moves = std::make_shared<int>(0);
  list->MouseMove = [&t, moves](double, double) {
    ++*moves;
    t.Raised();
  };
  QPointer<fw::DesktopListBox> held(list);
  return Timed(list, [held] { if (held) held->ScrollPosition(20); }, 0, 20,
               [held, moves] { return Text("moves", *moves > 0) + Text("at", held ? held->ScrollPosition() : -1); },
               "moves=1 at=20 ");
}

// A canvas the program moves under the resting pointer: it hears the
// pointer come in on the loop's next turn (MouseEnter, the row's).
Rig MovedUnderThePointer(TimedEnds& t) {
  auto* canvas = t.Place<fw::DesktopCanvas>(20, 20, 100, 100);
  t.OpenWindow();
  realinput::Move(t.Window(), {396, 300});
  realinput::Move(t.Window(), {400, 300});
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  auto entries = std::make_shared<int>(0);
  canvas->MouseEnter = [&t, entries] {
    ++*entries;
    t.Raised();
  };
  QPointer<fw::DesktopCanvas> held(canvas);
  return Timed(canvas, [held] {
                 if (!held) return;
                 held->Left(350);
                 held->Top(250);
               },
               0, 20, [entries] { return Text("entered", *entries); }, "entered=1 ");
}

const Case<TimedEnds> kCases[] = {
    {"KestovaAccordion_animTimer", AccordionSlide},
    {"KBTimer_onAction", DefaultButtonKey},
    {"KestovaWall_kRefreshKey", WallRefresh},
    {"KestovaWall_animTimer", WallSlide},
    {"KestovaDrillMenu_animTimer", DrillSlide},
    {"KestovaModalInstance_imageAnimator_AnimationComplete", ModalShow},
    {"KestovaRating_animTimer", RatingWiden},
    {"KestovaVuvOzodorav_verticalScrollAnimationTimer", CalendarSmoothScroll},
    {"KestovaSelectGroup_raiseHeightChanged", SelectGroupHeight},
    {"KestovaSlider_repeat", DrawnSliderRepeat},
    {"KestovaTabBar_kDelayedRefreshKey", TabBarReclamp},
    {"KestovaUIControl_kLongPressKey", LongPress},
    {"DesktopUIControl_takeContentMove", RestingMove},
    {"PointerWatch_retake", MovedUnderThePointer},
};

}  // namespace controlends

INSTANTIATE_TEST_SUITE_P(ControlEnds, TimedEnds, ::testing::ValuesIn(Rows(controlends::kCases)), RowName<TimedEnds>);

}  // namespace timedends
