// Drawn controls' rows inside their own demonstration windows, each
// window opened from its product's card; the fixture and the check are
// tests/demos/RaiseClosedWindow.h, the test itself WindowRowsTest.cpp's.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaWall.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "controls/dropzone/KestovaDropzone.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaResponsive.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"

#include "demos/animation/wndPagePanel.h"
#include "demos/containers/wndWall.h"
#include "demos/colors/wndColorPicker.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "demos/containers/windowScrollableArea.h"
#include "demos/droptargets/wndDropzone.h"
#include "demos/layout/wndLayout.h"
#include "demos/layout/wndResponsive.h"
#include "demos/notes/wndHTMLLabel.h"
#include "demos/notes/wndModal.h"
#include "demos/overlays/wndTooltip.h"
#include "demos/overlays/wndTour.h"
#include "demos/overlays/wndWindowNotifier.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "demos/pickers/wndPopupMenu.h"
#include "demos/pictures/windowSlideshow.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopRectangle.h"

#include "tests/controls/colorpicker/ColorWindowTestSupport.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/controls/tour/TourTestSupport.h"
#include "tests/demos/RaiseClosedWindow.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <optional>

// Named: the folder's files build as one unit.
namespace raisesclosed::windowpickers {

// A press on a button of the window, where its native button stands.
std::function<void()> PressButton(fw::DesktopButton* button) {
  auto* native = button ? button->findChild<QPushButton*>() : nullptr;
  EXPECT_NE(native, nullptr) << "the button is drawn";
  if (!native) return [] {};
  return ClickAt(native, {native->width() / 2.0, native->height() / 2.0});
}

// ---- The date-time picker window: its button's pop-up -----------------------------------------

struct PickerButtonParts : KestovaDateTimePickerButton {
  using KestovaDateTimePickerButton::popup;
};

// The button's pop-up, up under it after a press; Nil (with a failure)
// when it did not come up.
KestovaDateTimePickerPopup* PopUp(KestovaDateTimePickerButton* button) {
  PressButton(button)();
  KestovaDateTimePickerPopup* popup = (button->*(&PickerButtonParts::popup))();
  EXPECT_TRUE(popup && kestova::test::WaitFor([popup] { return popup->isVisible() && popup->isActiveWindow(); }, 5000))
      << "the pop-up is up";
  if (!popup) return nullptr;
  popup->gdtp()->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
  QCoreApplication::processEvents();
  return popup;
}

// A click on the 10th in the pop-up's month.
std::function<void()> ClickTenth(KestovaDateTimePicker* picker) {
  const fw::Rect r = PickerProbe::DayRectOf(*picker, 10);
  const double s = picker->ScaleFactor();
  return ClickAt(picker, {double(int((r.Left + r.Width / 2) / s)), double(int((r.Top + r.Height / 2) / s))});
}

Rig DateTimePickerButtonValueChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndDateTimePicker>(QStringLiteral("DateTimePicker"));
  if (!w) return {};
  KestovaDateTimePickerButton* c = w->ktdpButton();
  c->ValueChanged = [&t] { t.Raised(); };
  t.Follow(c);
  KestovaDateTimePickerPopup* popup = PopUp(c);
  if (!popup) return {c, [] {}};
  // The pop-up is the button's: it acts no further once the button's window closed.
  t.Follow(popup->gdtp());
  return {c, ClickTenth(popup->gdtp())};
}

// The pop-up's own change: the button's handler of it (which writes the
// caption and raises the button's change) stays, the program asks beside it.
Rig DateTimePickerPopupValueChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndDateTimePicker>(QStringLiteral("DateTimePicker"));
  if (!w) return {};
  KestovaDateTimePickerButton* c = w->ktdpButton();
  t.Count(c->ValueChanged);
  t.Follow(c);
  KestovaDateTimePickerPopup* popup = PopUp(c);
  if (!popup) return {c, [] {}};
  popup->ValueChanged.AddHandler([&t] { t.Raised(); });
  t.Follow(popup->gdtp());
  return {c, ClickTenth(popup->gdtp())};
}

// ---- The pop-up menu window ---------------------------------------------------------------------

// The text menu's choice moved on by a turn of the wheel over it.
Rig PopupMenuChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndPopupMenu>(QStringLiteral("PopupMenu"));
  if (!w) return {};
  KestovaPopupMenu* c = w->kpmText();
  c->Change = [&t] { t.Raised(); };
  t.Follow(c);
  const QPointF at(c->Width() / 2.0, c->Height() / 2.0);
  return {c, [c, at] {
            realinput::Move(c, at - QPointF(4, 0));
            realinput::Move(c, at);
            realinput::Wheel(c, at, QPoint(0, -120));
          }};
}

// ---- The text windows: dropzone, HTML label ------------------------------------------------------

struct DropzoneParts : KestovaDropzone {
  using KestovaDropzone::Layout;
  using KestovaDropzone::layout;
};

// The caption's first link, "Here" (the window's own handler opens a file
// dialog).
Rig DropzoneLinkClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndDropzone>(QStringLiteral("Dropzone"));
  if (!w) return {};
  KestovaDropzone* c = w->KestovaDropzone1();
  c->grab();
  c->LinkClick = [&t](int) { t.Raised(); };
  t.Count(c->FilesDropped);
  const auto& l = (c->*(&DropzoneParts::layout))();
  std::optional<QPointF> at;
  for (const auto& word : l.tokens)
    if (word.inLink && !at)
      at = QPointF(l.contentOffsetX + word.x + word.width / 2, l.contentOffsetY + word.y + word.height / 2) /
           c->ScaleFactor();
  EXPECT_TRUE(at) << "the link is laid out";
  return ClickedIn(t, c, at.value_or(QPointF()));
}

// The label's first link (the window's own handler opens the address).
Rig HTMLLabelLinkClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndHTMLLabel>(QStringLiteral("HTMLLabel"));
  if (!w) return {};
  KestovaHTMLLabel* c = w->KestovaHTMLLabel1();
  c->grab();
  c->LinkClick = [&t](const QString&) { t.Raised(); };
  t.Count(c->Open);
  EXPECT_FALSE(c->Links().empty()) << "the link is laid out";
  const auto r = c->Links().empty() ? KestovaHTMLLabel::LinkRecord{} : c->Links().front();
  return ClickedIn(t, c, {(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2});
}

// ---- The container windows: page panel, scrollable area, wall --------------------------------------

// The window's button shows the next page; the slide runs on, on the
// clock, once the window may have gone.
Rig PagePanelSelectionChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndPagePanel>(QStringLiteral("PagePanel"));
  if (!w) return {};
  KestovaPagePanel* c = w->pageDemo();
  c->SelectionChanged = [&t] { t.Raised(); };
  t.Follow(c);
  const auto press = PressButton(w->Button1());
  return {c, [&t, press] {
            press();
            if (t.Demo()) t.Pass(600);
          }};
}

// A turn of the wheel over the area, once the pointer is in.
Rig ScrollableAreaScrolled(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowScrollableArea>(QStringLiteral("ScrollableArea"));
  if (!w) return {};
  KestovaScrollableArea* c = w->scrollDemo();
  t.Follow(c);
  const QPointF at(c->Width() / 2.0, c->Height() / 2.0);
  return {c, [c, at, &t] {
            realinput::Move(c, at - QPointF(4, 0));
            realinput::Move(c, at);
            QCoreApplication::processEvents();
            // Every pass the area lays out reports: the first the turn lays out asks.
            c->Scrolled = [&t, first = std::make_shared<bool>(true)] {
              if (!std::exchange(*first, false)) return t.After();
              t.Raised();
            };
            realinput::Wheel(c, at, QPoint(0, -120));
          }};
}

// The program's own call: two columns, laid out on the clock.
Rig WallPositioningComplete(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndWall>(QStringLiteral("Wall"));
  if (!w) return {};
  KestovaWall* c = w->myWall();
  c->Animated(false);
  t.Pass(KestovaWall::kRefreshDelay);
  c->PositioningComplete = [&t] { t.Raised(); };
  t.Count(c->ContainerResized);
  t.Follow(c);
  return {c, [c, &t] {
            c->ColumnCount(c->ColumnCount() == 2 ? 3 : 2);
            if (t.Demo()) t.Pass(KestovaWall::kRefreshDelay);
          }};
}

// ---- The layout windows: the window resized by the program ----------------------------------------

// The responsive grid is locked to the window's edges.
Rig ResponsiveResized(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndResponsive>(QStringLiteral("Responsive"));
  if (!w) return {};
  KestovaResponsive* c = w->responsive();
  c->Resized = [&t] { t.Raised(); };
  t.Count(c->Resizing);
  t.Follow(c);
  return {c, [w] { w->Width(w->Width() + 80); }};
}

// The layout's view is the window itself; a control of it stands for it.
Rig LayoutResizing(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndLayout>(QStringLiteral("Layout"));
  if (!w) return {};
  KestovaLayout* layout = w->KestovaLayout1();
  layout->Resizing = [&t] { t.Raised(); };
  t.Count(layout->Resized);
  auto* c = w->findChild<fw::DesktopUIControl*>();
  if (!c) return {};
  t.Follow(c);
  return {c, [w] { w->Width(w->Width() + 80); }};
}

// ---- The notifier window ----------------------------------------------------------------------------

// The window's Show button puts up a note; a press on it, once it slid in.
Rig WindowNotifierNotePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndWindowNotifier>(QStringLiteral("WindowNotifier"));
  if (!w) return {};
  KestovaWindowNotifier* n = w->controller();
  auto shown = std::make_shared<QPointer<KestovaNote>>();
  n->NoteShown.AddHandler([shown](KestovaNote* note) { *shown = note; });
  PressButton(w->showButton())();
  for (int i = 0; i < 40 && !*shown; ++i) t.Pass(50);
  KestovaNote* note = *shown;
  EXPECT_NE(note, nullptr) << "the note slid in";
  if (!note) return {};
  n->NotePressed = [&t](KestovaNote*) { t.Raised(); };
  t.Count(n->NoteHidden);
  t.Count(n->NoteButtonPressed);
  t.Follow(note);
  return ClickedIn(t, note, {note->Width() / 2.0, 6});
}

// ---- The modal window: the OK / Cancel modal -------------------------------------------------------

// The window's OK/Cancel button shows its modal; the modal once shown.
KestovaModalInstance* ShowOKCancel(RaiseClosedWindow& t, wndModal* w) {
  auto shown = std::make_shared<bool>(false);
  w->modalDemo().Shown.AddHandler([shown](KestovaModalInstance*) { *shown = true; });
  PressButton(w->buttonOKCancel())();
  for (int i = 0; i < 40 && !*shown; ++i) t.Pass(50);
  EXPECT_TRUE(*shown) << "the modal is shown";
  KestovaModalInstance* modal = w->modalDemo().ModalWithName(QStringLiteral("okcancel"));
  return *shown ? modal : nullptr;
}

// Return in the shown modal (the window's own handler presses OK).
Rig ModalContainerEnterKeyPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndModal>(QStringLiteral("Modal"));
  if (!w) return {};
  KestovaModalInstance* modal = ShowOKCancel(t, w);
  if (!modal || !modal->Container()) return {};
  KestovaModalContainer* content = modal->Container();
  content->EnterKeyPressed = [&t] { t.Raised(); };
  t.Count(content->Action);
  t.Count(modal->Hidden);
  t.Follow(modal);
  return {modal, [modal] {
            QPointer<KestovaModalInstance> held(modal);
            if (held) realinput::Key(held->window(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          }};
}

// Escape in the shown modal presses Cancel: the modal leaves on the clock.
Rig ModalInstanceHidden(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndModal>(QStringLiteral("Modal"));
  if (!w) return {};
  KestovaModalInstance* modal = ShowOKCancel(t, w);
  if (!modal) return {};
  modal->Hidden = [&t] { t.Raised(); };
  t.Count(modal->DataAvailable);
  t.Count(modal->Shown);
  t.Follow(modal);
  return {modal, [modal, &t] {
            QPointer<KestovaModalInstance> held(modal);
            if (held) realinput::Key(held->window(), Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            for (int i = 0; i < 40 && t.asked == 0 && t.Demo(); ++i) t.Pass(50);
          }};
}

// ---- The tour and tooltip windows -------------------------------------------------------------------

// The window's Start button starts the tour; the first card's right button,
// once the card is in, asks before the tour moves on.
Rig TourBeforeMoveNext(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTour>(QStringLiteral("Tour"));
  if (!w) return {};
  KestovaTour& tour = w->tour();
  PressButton(w->buttonStart())();
  KestovaTourCard* card = nullptr;
  for (int i = 0; i < 40 && !(card && card->isVisible()); ++i) {
    t.Pass(50);
    const KestovaTour::Item step = tour.CurrentStepItem();
    card = step ? step->card() : nullptr;
  }
  EXPECT_TRUE(card && card->isVisible()) << "the first card is in";
  if (!card) return {};
  card->grab();
  const auto right = KestovaTourCardProbe::RightBounds(*card);
  EXPECT_TRUE(right) << "the card shows its right button";
  tour.BeforeMoveNext = [&t] {
    t.Raised();
    return false;
  };
  t.Count(tour.MovedNext);
  t.Count(tour.Ended);
  t.Count(tour.Cancelled);
  t.Follow(card);
  const auto click = ClickAt(card, tour_test::Center(right.value_or(fw::Rect())));
  return {w->buttonStart(), [&t, click] {
            click();
            for (int i = 0; i < 10 && t.Demo(); ++i) t.Pass(50);
          }};
}

// The window's Start button starts the tour: its start asks.
Rig TourStarted(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTour>(QStringLiteral("Tour"));
  if (!w) return {};
  KestovaTour& tour = w->tour();
  tour.Started = [&t] { t.Raised(); };
  t.Count(tour.MovedNext);
  t.Count(tour.Ended);
  t.Count(tour.Cancelled);
  t.Follow(w->buttonStart());
  const auto press = PressButton(w->buttonStart());
  return {w->buttonStart(), [&t, press] {
            press();
            for (int i = 0; i < 10 && t.Demo(); ++i) t.Pass(50);
          }};
}

// The pointer led onto the single-line button: the window's own handlers
// show its tip. Each show reports again: the first asks.
Rig TooltipItemShown(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTooltip>(QStringLiteral("Tooltip"));
  if (!w) return {};
  KestovaTooltip& tips = w->tooltipController();
  tips.ItemShown = [&t, first = std::make_shared<bool>(true)](const fw::Ref<KestovaTooltipItem>&) {
    if (std::exchange(*first, false)) t.Raised();
    else t.After();
  };
  fw::DesktopButton* b = w->singleLineButton();
  t.Follow(b);
  auto* native = b->findChild<QPushButton*>();
  QWidget* into = native ? static_cast<QWidget*>(native) : b;
  return {b, [&t, into] {
            realinput::Move(into, {-20, into->height() / 2.0});
            realinput::Move(into, {into->width() / 2.0, into->height() / 2.0});
            realinput::Move(into, {into->width() / 2.0 + 4, into->height() / 2.0});
            for (int i = 0; i < 20 && t.asked == 0 && t.Demo(); ++i) t.Pass(50);
          }};
}

// ---- The scheduling calendar window ------------------------------------------------------------------

// A weekend restriction of the window's schedule, described anew by the
// program (nothing else raises it). The calendar's own handler stays.
Rig VuvOzodoravRestrictionChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
  if (!w) return {};
  KestovaVuvOzodorav* c = w->calendar();
  const auto r = c->RestrictionAt(0);
  EXPECT_TRUE(r) << "the schedule has a restriction";
  if (!r) return {};
  r->Changed.AddHandler([&t](KestovaVuvOzodoravRestriction&) { t.Raised(); });
  t.Follow(c);
  return {c, [r] { r->Description(QStringLiteral("Closed")); }};
}

// An event of the window's schedule that stands alone (a series' move asks
// through the window's own prompt), dragged a day on in the month: the
// calendar's own handler of its change stays, the program asks beside it.
Rig VuvOzodoravEventChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
  if (!w) return {};
  KestovaVuvOzodorav* c = w->calendar();
  c->ViewMode(KestovaVuvOzodorav::CalendarViews::Month);
  c->grab();
  // The first point, scanning the month's rows, on a single draggable event.
  std::optional<QPointF> at;
  KestovaVuvOzodorav::EventRef event;
  for (int y = 40; y < c->Height() - 10 && !at; y += 4)
    for (int x = 10; x < c->Width() - 120 && !at; x += 8) {
      const auto e = c->EventAtPoint(fw::Point(x, y));
      if (e && !e->IsRecurring() && !e->AllDay() && e->IsDraggable() && c->EventAtPoint(fw::Point(x + 100, y)) != e) {
        at = QPointF(x + 2, y);
        event = e;
      }
    }
  EXPECT_TRUE(at) << "a single event is drawn";
  if (!at) return {};
  event->Changed.AddHandler([&t, first = std::make_shared<bool>(true)](KestovaVuvOzodoravEvent&) {
    if (std::exchange(*first, false)) t.Raised();
  });
  t.Follow(c);
  const QPointF from = *at, to = from + QPointF(c->Width() / 7.0, 0);
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

// ---- The colour picker window's colour window ------------------------------------------------------

// The shared colour window, opened by a press on the window's inner-border
// swatch (which takes its colours live); its page showing. The swatch
// stands for the row: its window is the one that closes, and its change
// (the window's own handler keeps the demo swatch's border) and its paints
// count after the close. The colour window serves the whole program: it
// stays, and the row shuts it once through.
struct ColorWindowOpen {
  KestovaColorPicker* swatch = nullptr;
  KestovaColorPickerWindow* colors = nullptr;
};

ColorWindowOpen OpenColorWindow(RaiseClosedWindow& t, int page) {
  auto* w = t.OpenWindow<wndColorPicker>(QStringLiteral("ColorPicker"));
  if (!w) return {};
  KestovaColorPicker* swatch = w->kcpInnerBorder();
  QObject::connect(t.timers, &QObject::destroyed, [] {
    if (KestovaColorPickerWindow* cw = KestovaColorPickerWindow::OpenInstance()) cw->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  ClickAt(swatch, {swatch->Width() / 2.0, swatch->Height() / 2.0})();
  KestovaColorPickerWindow* colors = nullptr;
  EXPECT_TRUE(kestova::test::WaitFor([&colors] {
    colors = KestovaColorPickerWindow::OpenInstance();
    return colors && colors->isVisible() && colors->isActiveWindow();
  }, 5000)) << "the colour window is up";
  if (!colors) return {};
  ColorPickerWindowProbe::Pages(colors)->SelectedPanelIndex(page);
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  t.Count(swatch->ColorChange);
  t.Follow(swatch);
  return {swatch, colors};
}

// The colour window's own handlers of its parts stay; only the part's
// first raise asks (the colour window stands on after the close, and its
// parts with it).
Rig ColorPickerTabBarChanged(RaiseClosedWindow& t) {
  const ColorWindowOpen o = OpenColorWindow(t, 0);
  if (!o.colors) return {};
  KestovaColorPickerTabBar* c = ColorPickerWindowProbe::Tabs(o.colors);
  c->Changed.AddHandler([&t](int64_t) {
    if (t.asked == 0) t.Raised();
  });
  c->grab();
  const auto& tabs = c->TabLayout().bounds;
  EXPECT_EQ(tabs.size(), size_t(KestovaColorPickerTabBar::kTabCount)) << "the tabs are laid out";
  const fw::Rect r = tabs.size() > 2 ? tabs[2] : fw::Rect();
  const double s = c->ScaleFactor();
  return {o.swatch, ClickAt(c, {std::floor((r.Left + r.Width / 2) / s), std::floor((r.Top + r.Height / 2) / s)})};
}

// A drag over a part of the colour window, from its middle a fifth across.
std::function<void()> DragAcross(QWidget* c) {
  const QPointF from(c->width() / 2.0, c->height() / 2.0), to = from + QPointF(c->width() / 5.0, 0);
  return [c, from, to] {
    realinput::Move(c, from - QPointF(1, 0));
    realinput::Move(c, from);
    realinput::Press(c, from);
    realinput::MoveInSteps(c, from, to);
    realinput::Release(c, to);
  };
}

Rig ColorWheelChanged(RaiseClosedWindow& t) {
  const ColorWindowOpen o = OpenColorWindow(t, 3);
  if (!o.colors) return {};
  KestovaColorWheel* c = o.colors->gcwWheel();
  c->Changed.AddHandler([&t](fw::Color) {
    if (t.asked == 0) t.Raised();
  });
  c->grab();
  return {o.swatch, DragAcross(c)};
}

// The spectrum picks only from what it has painted.
Rig ColorSpectrumChanged(RaiseClosedWindow& t) {
  const ColorWindowOpen o = OpenColorWindow(t, 4);
  if (!o.colors) return {};
  KestovaColorSpectrum* c = ColorPickerWindowProbe::Spectrum(o.colors);
  c->Changed.AddHandler([&t](fw::Color) {
    if (t.asked == 0) t.Raised();
  });
  c->update();
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->isVisible(); }, 5000)) << "the spectrum shows";
  c->grab();
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  return {o.swatch, DragAcross(c)};
}

// The red channel's slider.
Rig GradientSliderValueChange(RaiseClosedWindow& t) {
  const ColorWindowOpen o = OpenColorWindow(t, 0);
  if (!o.colors) return {};
  KestovaGradientSlider* c = o.colors->colorSlider(0);
  c->ValueChange.AddHandler([&t](int64_t) {
    if (t.asked == 0) t.Raised();
  });
  c->grab();
  return {o.swatch, DragAcross(c)};
}

// ---- The slideshow window ------------------------------------------------------------------------------

// The window's loader asks a picture service that refuses, so its slides are
// drawn ones and the show page comes up at once; a press on the stage's
// right half (the window's own handler goes on to the next slide).
Rig SlideshowPressed(RaiseClosedWindow& t) {
  QString refused;
  {
    kestova::test::HttpTestServer gone;
    refused = gone.Url(QString());
  }
  qputenv("KESTOVA_PICTURE_SERVICE_ADDRESS", refused.toUtf8());
  QObject::connect(t.timers, &QObject::destroyed, [] { qunsetenv("KESTOVA_PICTURE_SERVICE_ADDRESS"); });
  auto* w = t.OpenWindow<windowSlideshow>(QStringLiteral("Slideshow"));
  if (!w) return {};
  EXPECT_TRUE(kestova::test::WaitFor([w] { return w->pages()->SelectedPanelIndex() == 1; }, 20000))
      << "the show is up";
  KestovaSlideshow* c = w->stage();
  c->Pressed = [&t](fw::Point) { t.Raised(); };
  return ClickedIn(t, c, {c->Width() * 0.75, c->Height() / 2.0});
}

const WindowCase kWindowsPickersContainersOverlaysCases[] = {
    {"KestovaDateTimePickerButton_ValueChanged_InDateTimePicker", DateTimePickerButtonValueChanged},
    {"KestovaDateTimePickerPopup_ValueChanged_InDateTimePicker", DateTimePickerPopupValueChanged},
    {"KestovaPopupMenu_Change_InPopupMenu", PopupMenuChange},
    {"KestovaDropzone_LinkClick_InDropzone", DropzoneLinkClick},
    {"KestovaHTMLLabel_LinkClick_InHTMLLabel", HTMLLabelLinkClick},
    {"KestovaPagePanel_SelectionChanged_InPagePanel", PagePanelSelectionChanged},
    {"KestovaScrollableArea_Scrolled_InScrollableArea", ScrollableAreaScrolled},
    {"KestovaWall_PositioningComplete_InWall", WallPositioningComplete},
    {"KestovaResponsive_Resized_InResponsive", ResponsiveResized},
    {"KestovaLayout_Resizing_InLayout", LayoutResizing},
    {"KestovaWindowNotifier_NotePressed_InWindowNotifier", WindowNotifierNotePressed},
    {"KestovaModalContainer_EnterKeyPressed_InModal", ModalContainerEnterKeyPressed},
    {"KestovaModalInstance_Hidden_InModal", ModalInstanceHidden},
    {"KestovaTour_BeforeMoveNext_InTour", TourBeforeMoveNext},
    {"KestovaTour_Started_InTour", TourStarted},
    {"KestovaTooltip_ItemShown_InTooltip", TooltipItemShown},
    {"KestovaVuvOzodoravRestriction_Changed_InVuvOzodorav", VuvOzodoravRestrictionChanged},
    {"KestovaVuvOzodoravEvent_Changed_InVuvOzodorav", VuvOzodoravEventChanged},
    {"KestovaColorPickerTabBar_Changed_InColorPicker", ColorPickerTabBarChanged},
    {"KestovaColorWheel_Changed_InColorPicker", ColorWheelChanged},
    {"KestovaColorSpectrum_Changed_InColorPicker", ColorSpectrumChanged},
    {"KestovaGradientSlider_ValueChange_InColorPicker", GradientSliderValueChange},
    {"KestovaSlideshow_Pressed_InSlideshow", SlideshowPressed},
};

INSTANTIATE_TEST_SUITE_P(WindowsPickersContainersOverlays, RaiseClosedWindow,
                         ::testing::ValuesIn(WindowRows(kWindowsPickersContainersOverlaysCases)),
                         WindowRowName);

}  // namespace raisesclosed::windowpickers
