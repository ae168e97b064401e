// The cases inside the demonstration windows, opened from their cards: the
// notifier's window (its Show button, a note's close cross), the tour's
// (its Highlight button), and the held arrows of the scrollable area's and
// the grid's windows. A row's handler replaces the window's own handler of
// the event under test; the window's other handlers stay.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/tour/KestovaTour.h"

#include "demos/choices/ChoiceDemos.h"
#include "demos/choices/wndSlider.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "demos/containers/windowScrollableArea.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/menus/MenuDemos.h"
#include "demos/menus/wndDrillMenu.h"
#include "demos/notes/NoteDemos.h"
#include "demos/notes/wndModal.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/overlays/wndTour.h"
#include "demos/overlays/wndWindowNotifier.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/wndAccordion.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopScrollbar.h"

#include "tests/controls/timedends/TimedEnds.h"

#include <QAbstractSlider>
#include <QPushButton>
#include <QString>

#include <memory>
#include <string>

namespace timedends {

void TimedEndsInWindow::SetUp() {
  demotest::WindowClassList classes;
  for (const auto& list : {OverlayDemos::WindowClasses(), ContainerDemos::WindowClasses(), GridDemos::WindowClasses(),
                           PanelDemos::WindowClasses(), ChoiceDemos::WindowClasses(), MenuDemos::WindowClasses(),
                           NoteDemos::WindowClasses()})
    classes.insert(classes.end(), list.begin(), list.end());
  SetUpWith(classes);
}

namespace inwindow {

std::string Text(const char* what, int64_t n) { return std::string(what) + "=" + std::to_string(n) + " "; }

// The window's own button, pressed as a user presses it.
void Press(fw::DesktopButton* button) {
  auto* native = button ? button->findChild<QPushButton*>() : nullptr;
  EXPECT_NE(native, nullptr) << "the button is drawn";
  if (native) ClickAt(native, {native->width() / 2.0, native->height() / 2.0});
}

// A note's layout, reached on any note.
struct NoteParts : KestovaNote {
  using KestovaNote::layout;
};

// ---- The notifier's window ------------------------------------------------------------------------

constexpr double kSlide = 1000;  // the window's slides

struct NotifierWindow {
  wndWindowNotifier* w = nullptr;
  std::shared_ptr<int> shown = std::make_shared<int>(0), hidden = std::make_shared<int>(0);
};

// The window with its notes timed or not; the row's handler takes NoteShown
// (rowShown) or NoteHidden, the other is counted beside the window's own.
NotifierWindow OpenNotifier(TimedEndsInWindow& t, bool timed, bool rowShown) {
  NotifierWindow n;
  n.w = t.OpenWindow<wndWindowNotifier>(QStringLiteral("WindowNotifier"));
  if (!n.w) return n;
  n.w->checkTimed()->Value(timed);
  KestovaWindowNotifier* notifier = n.w->controller();
  auto shown = n.shown, hidden = n.hidden;
  if (rowShown) {
    notifier->NoteShown = [&t, shown](KestovaNote*) {
      ++*shown;
      t.Raised();
    };
    notifier->NoteHidden.AddHandler([hidden](KestovaNote*) { ++*hidden; });
  } else {
    notifier->NoteShown.AddHandler([shown](KestovaNote*) { ++*shown; });
  }
  return n;
}

std::function<std::string()> NotifierState(const NotifierWindow& n) {
  QPointer<KestovaWindowNotifier> notifier(n.w->controller());
  auto shown = n.shown, hidden = n.hidden;
  return [notifier, shown, hidden] {
    return Text("shown", *shown) + Text("hidden", *hidden) + Text("notes", notifier ? notifier->LastIndex() + 1 : -1);
  };
}

// Show puts up a timed note: the end of its slide-in raises NoteShown (the
// row's), its time-out then slides it out.
Rig WindowNoteShown(TimedEndsInWindow& t) {
  NotifierWindow n = OpenNotifier(t, true, true);
  if (!n.w) return NotBuilt(nullptr);
  QPointer<fw::DesktopButton> show(n.w->showButton());
  return Timed(n.w->showButton(), [show] { Press(show); }, kSlide / 2,
               kSlide + wndWindowNotifier::kTimeout + kSlide + 200, NotifierState(n), "shown=1 hidden=1 notes=0 ");
}

// A note shown without a time-out: its close cross slides it out, whose end
// raises NoteHidden (the row's).
Rig WindowNoteHidden(TimedEndsInWindow& t) {
  NotifierWindow n = OpenNotifier(t, false, false);
  if (!n.w) return NotBuilt(nullptr);
  Press(n.w->showButton());
  Pass(kSlide + 200);
  KestovaWindowNotifier* notifier = n.w->controller();
  KestovaNote* note = notifier->NoteAt(0);
  EXPECT_NE(note, nullptr) << "the note slid in";
  if (!note) return NotBuilt(n.w->showButton());
  const auto cross = (note->*(&NoteParts::layout))().closeRect;
  EXPECT_TRUE(cross) << "the note shows its close cross";
  const fw::Rect r = cross.value_or(fw::Rect());
  auto hidden = n.hidden;
  notifier->NoteHidden = [&t, hidden](KestovaNote*) {
    ++*hidden;
    t.Raised();
  };
  QPointer<KestovaNote> held(note);
  const QPointF at(r.Left + r.Width / 2, r.Top + r.Height / 2);
  return Timed(n.w->showButton(), [held, at] { if (held) ClickAt(held, at); }, kSlide / 2, kSlide + 200,
               NotifierState(n), "shown=1 hidden=1 notes=0 ");
}

// ---- The tour's window ------------------------------------------------------------------------------

// Highlight shows the stage around the window's container for five
// seconds: the fade-in's end raises HighlightCompleted (the row's), the
// time-out's end fades it out.
Rig WindowHighlight(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<wndTour>(QStringLiteral("Tour"));
  if (!w) return NotBuilt(nullptr);
  KestovaTour& tour = w->tour();
  auto completed = std::make_shared<int>(0), unhighlighted = std::make_shared<int>(0);
  tour.HighlightCompleted = [&t, completed](const KestovaTour::HighlightTarget&) {
    ++*completed;
    t.Raised();
  };
  tour.UnhighlightCompleted.AddHandler([unhighlighted](const KestovaTour::HighlightTarget&) { ++*unhighlighted; });
  QPointer<fw::DesktopButton> button(w->buttonHighlight());
  const double tween = double(tour.AnimationLength);
  wndTour* window = w;
  return Timed(w->buttonHighlight(), [button] { Press(button); }, tween / 2, 3 * tween + 5000 + 3 * tween,
               [window, completed, unhighlighted] {
                 return Text("completed", *completed) + Text("unhighlighted", *unhighlighted) +
                        Text("active", window->tour().Active());
               },
               "completed=1 unhighlighted=1 active=0 ");
}

// ---- Held arrows ------------------------------------------------------------------------------------

// A press held on the lower arrow of the bar's native range; its steps
// read from its value.
Rig HeldArrow(fw::DesktopUIControl* control, fw::DesktopScrollbar* bar) {
  EXPECT_TRUE(bar && bar->isVisible()) << "the bar is shown";
  auto* native = bar ? bar->findChild<QAbstractSlider*>() : nullptr;
  if (!native) return NotBuilt(control);
  return Held(control, native, FarEnd(native, true), native->singleStep());
}

// The window's scrollable area: each step of its bar scrolls the content
// (Scrolled, the row's).
Rig WindowAreaArrow(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<windowScrollableArea>(QStringLiteral("ScrollableArea"));
  if (!w) return NotBuilt(nullptr);
  KestovaScrollableArea* area = w->scrollDemo();
  Rig rig = HeldArrow(area, area->VerticalScrollbar());
  area->Scrolled = [&t] { t.Raised(); };
  return rig;
}

// The window's grid: each step of its bar scrolls the grid (Scroll, the
// row's).
Rig WindowGridArrow(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<wndGrid>(QStringLiteral("Grid"));
  if (!w) return NotBuilt(nullptr);
  KestovaGrid* grid = w->ggDemo();
  Rig rig = HeldArrow(grid, grid->ScrollbarVertical());
  grid->Scroll = [&t] { t.Raised(); };
  return rig;
}

// ---- The accordion's, the drill-down menu's, the modal's and the slider's windows ---------------------

// A press on the second header opens it over the window's slide; its end
// raises ItemExpanded (the row's).
Rig WindowAccordionSlide(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<wndAccordion>(QStringLiteral("Accordion"));
  if (!w) return NotBuilt(nullptr);
  KestovaAccordion* accordion = w->gaMain();
  const KestovaAccordion::ItemRef item = accordion->Item(1);
  const bool wasOpen = item->Expanded();
  auto changes = std::make_shared<int>(0);
  // The second item's own change (the window's accordion may close another
  // as it opens one).
  const auto row = [&t, changes, item](const KestovaAccordion::ItemRef& changed) {
    if (changed != item) return;
    ++*changes;
    t.Raised();
  };
  // The header opens or closes it, whichever it is not.
  if (wasOpen) accordion->ItemCollapsed = row;
  else accordion->ItemExpanded = row;
  QPointer<KestovaAccordion> held(accordion);
  const QPointF at(60, double(item->Y) / accordion->ScaleFactor() + 10);
  return Timed(accordion, [held, at] { if (held) ClickAt(held, at); }, 100, double(accordion->AnimationTime()) + 100,
               [held, changes, wasOpen] {
                 return Text("changes", *changes) + Text("flipped", held && held->Item(1)->Expanded() != wasOpen) +
                        Text("sliding", held && held->IsAnimating());
               },
               "changes=1 flipped=1 sliding=0 ");
}

// The window's menu: a press on "First Item", which has children, slides to
// their level; the slide's end raises ViewChange (the row's).
Rig WindowDrillSlide(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<wndDrillMenu>(QStringLiteral("DrillMenu"));
  if (!w) return NotBuilt(nullptr);
  KestovaDrillMenu* drill = w->menuDemo();
  auto changes = std::make_shared<int>(0);
  drill->ViewChange = [&t, changes](const KestovaDrillMenu::ItemRef&) {
    ++*changes;
    t.Raised();
  };
  const fw::Rect r = drill->RowBounds(0);
  const double sc = drill->ScaleFactor();
  const QPointF at((r.Left + r.Width / 2) / sc, (r.Top + r.Height / 2) / sc);
  QPointer<KestovaDrillMenu> held(drill);
  return Timed(drill, [held, at] { if (held) ClickAt(held, at); }, 30, 600,
               [held, changes] { return Text("changes", *changes) + Text("sliding", held && held->IsSliding()); },
               "changes=1 sliding=0 ");
}

// The window's OK/Cancel button shows its modal; the show tween's end
// raises Shown (the row's).
Rig WindowModalShow(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<wndModal>(QStringLiteral("Modal"));
  if (!w) return NotBuilt(nullptr);
  KestovaModal& modal = w->modalDemo();
  auto shown = std::make_shared<int>(0);
  modal.Shown = [&t, shown](KestovaModalInstance*) {
    ++*shown;
    t.Raised();
  };
  QPointer<fw::DesktopButton> button(w->buttonOKCancel());
  return Timed(w->buttonOKCancel(), [button] { Press(button); }, 50, 1500, [shown] { return Text("shown", *shown); },
               "shown=1 ");
}

// The window's first slider: a press held on its track steps toward the
// pointer on the slider's timer (ValueChange, the row's).
Rig WindowSliderRepeat(TimedEndsInWindow& t) {
  auto* w = t.OpenWindow<wndSlider>(QStringLiteral("Slider"));
  if (!w) return NotBuilt(nullptr);
  KestovaSlider* slider = w->gslideDemo(0);
  slider->grab();
  const auto& thumb = slider->ThumbRects();
  const bool across = slider->Width() >= slider->Height();
  // Beside the thumb, on the far side of the track.
  const QPointF p = across ? QPointF(slider->Width() - 8.0, double(thumb.SliderY) + thumb.SliderH / 2.0)
                           : QPointF(double(thumb.SliderX) + thumb.SliderW / 2.0, 8.0);
  realinput::Move(slider, p - QPointF(2, 0));
  realinput::Move(slider, p);
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  slider->ValueChange = [&t] { t.Raised(); };
  QPointer<KestovaSlider> held(slider);
  const int64_t from = slider->Value();
  const int64_t unit = std::max<int64_t>(1, slider->SmallChange());
  Rig rig;
  rig.control = slider;
  rig.runs = 500;
  rig.start = [held, p] {
    if (held) realinput::Press(held, p);
  };
  rig.release = [held, p] {
    if (held) realinput::Release(held, p);
  };
  rig.steps = [held, from, unit] { return held ? int(std::abs(held->Value() - from) / unit) : -1; };
  return rig;
}

const Case<TimedEndsInWindow> kCases[] = {
    {"KestovaAccordion_animTimer_InAccordion", WindowAccordionSlide},
    {"KestovaDrillMenu_animTimer_InDrillMenu", WindowDrillSlide},
    {"KestovaModalInstance_imageAnimator_AnimationComplete_InModal", WindowModalShow},
    {"KestovaSlider_repeat_InSlider", WindowSliderRepeat},
    {"KestovaWindowNotifier_OnComplete_showComplete_InWindowNotifier", WindowNoteShown},
    {"KestovaWindowNotifier_OnComplete_hideComplete_InWindowNotifier", WindowNoteHidden},
    {"KestovaTour_animator_AnimationComplete_ByAHighlight_InTour", WindowHighlight},
    {"DesktopRangeControl_valueChanged_ScrollableAreaScrolled_InScrollableArea", WindowAreaArrow},
    {"DesktopRangeControl_valueChanged_GridScroll_InGrid", WindowGridArrow},
};

}  // namespace inwindow

TEST_P(TimedEndsInWindow, EndsAsTheWindowAndTheHandlerLeaveIt) { Check(); }

INSTANTIATE_TEST_SUITE_P(InWindows, TimedEndsInWindow, ::testing::ValuesIn(Rows(inwindow::kCases)),
                         RowName<TimedEndsInWindow>);

}  // namespace timedends
