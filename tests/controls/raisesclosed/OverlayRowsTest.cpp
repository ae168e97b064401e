// The rows of the scheduling calendar, the in-window modals, the tour, the
// notes and their notifier, the slideshow, the tooltips and the spinner; the
// fixture and the check are tests/support/RaiseClosed.h. The modal, the tour
// and the notifier put overlays of their own on the window, and the tooltip
// a window of its own: a row ends by looking that the close took them down.

#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "controls/overlay/KestovaTooltipWindow.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/slideshow/KestovaSlideshowItem.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"

#include "framework/core/Clock.h"
#include "framework/core/Dictionary.h"
#include "framework/core/System.h"
#include "framework/values/DateTime.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/tour/TourTestSupport.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QPointer>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace raisesclosed::overlays {

// ---- Shared pieces -------------------------------------------------------------------------------

// Runs once the row is through (its rig dropped), the close then made: what
// a row looks at of its overlays once the window has gone.
class AtTheEnd {
 public:
  explicit AtTheEnd(std::function<void()> look) : look_(std::move(look)) {}
  ~AtTheEnd() {
    if (look_) look_();
  }
  AtTheEnd(const AtTheEnd&) = delete;
  AtTheEnd& operator=(const AtTheEnd&) = delete;

 private:
  std::function<void()> look_;
};

// The act, and a look at the end kept alive with it.
std::function<void()> ThenLook(std::function<void()> act, std::function<void()> look) {
  auto end = std::make_shared<AtTheEnd>(std::move(look));
  return [act = std::move(act), end] { act(); };
}

// Whether a raise is the first, kept outside the handler (a raise runs a
// copy of it).
std::shared_ptr<bool> FirstOnly() { return std::make_shared<bool>(true); }

// A click, then the time the tweens it starts take.
std::function<void()> ClickAndSettle(QWidget* control, QPointF p, double ms) {
  return [control, p, ms] {
    ClickAt(control, p)();
    Pass(ms);
  };
}

// ---- Slideshow and spinner -----------------------------------------------------------------------

Rig SlideshowPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaSlideshow>(20, 20, 300, 200);
  for (int i = 0; i < 2; ++i) c->Add(fw::New<KestovaSlideshowItem>(Face()));
  c->Pressed = [&t](fw::Point) { t.Raised(); };
  return Clicked(t, c, {150, 100});
}

Rig SpinnerPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaSpinner>(20, 20, 64, 64);
  c->Pressed = [&t] { t.Raised(); };
  return Clicked(t, c, {32, 32});
}

// ---- Note ----------------------------------------------------------------------------------------

// The note's layout, where its parts are.
struct LaidNote : KestovaNote {
  using KestovaNote::layout;
};

LaidNote* PlaceNote(RaiseClosed& t) {
  auto* c = t.Place<LaidNote>(20, 20, 400, 90);
  c->Title(QStringLiteral("Saved"));
  c->Content(QStringLiteral("Read <link>more</link> here"));
  c->Compact(false);  // the links are live only with the title above the body
  c->CloseButton(true);
  c->ButtonText(QStringLiteral("Undo"));
  c->AnimationTime(100);
  c->HeightChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return c;
}

Rig NotePressed(RaiseClosed& t) {
  LaidNote* c = PlaceNote(t);
  c->Pressed = [&t](fw::Point) { t.Raised(); };
  c->LinkPressed = [&t](int64_t, const QString&) { t.After(); };
  return {c, ClickAt(c, {4, 4})};
}

Rig NoteClosePressed(RaiseClosed& t) {
  LaidNote* c = PlaceNote(t);
  c->ClosePressed = [&t] {
    t.Raised();
    return false;  // the note rolls up
  };
  EXPECT_TRUE(c->layout().closeRect) << "the note shows its close cross";
  // The roll-up runs on once the answer came: nothing of it after a close.
  return {c, ClickAndSettle(c, Middle(c->layout().closeRect.value_or(fw::Rect())), 200)};
}

Rig NoteButtonPressed(RaiseClosed& t) {
  LaidNote* c = PlaceNote(t);
  c->ButtonPressed = [&t] { t.Raised(); };
  EXPECT_TRUE(c->layout().buttonBounds) << "the note shows its button";
  return {c, ClickAt(c, Middle(c->layout().buttonBounds.value_or(fw::Rect())))};
}

Rig NoteLinkPressed(RaiseClosed& t) {
  LaidNote* c = PlaceNote(t);
  c->LinkPressed = [&t](int64_t, const QString&) { t.Raised(); };
  c->Pressed = [&t](fw::Point) { t.After(); };
  const auto& l = c->layout();
  std::optional<QPointF> at;
  for (const auto& word : l.tokens)
    if (word.inLink && !at) at = QPointF(l.contentOffsetX + word.x + word.width / 2, l.contentOffsetY + word.y + word.height / 2);
  EXPECT_TRUE(at) << "the link is laid out";
  return {c, ClickAt(c, at.value_or(QPointF(0, 0)))};
}

// The program lengthens the body of a note that takes the height it needs:
// the paint finds it different and HeightChanged follows the paint.
Rig NoteHeightChanged(RaiseClosed& t) {
  LaidNote* c = PlaceNote(t);
  c->AutoHeight(true);
  // Its first fit, before the row's.
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->Height() == c->layout().height; }, 5000));
  c->HeightChanged = [&t] { t.Raised(); };
  return {c, [&t, c] {
            c->Content(QStringLiteral("A body long enough to wrap onto more lines than the note had: ") +
                       QStringLiteral("read <link>more</link> here, and here, and here, and here again."));
            (void)kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000);
          }};
}

// The program puts a note on the shown window: it opens there.
Rig NoteOpen(RaiseClosed& t) {
  auto* under = t.Place<fw::DesktopButton>(20, 300, 100, 30);
  t.Follow(under);
  t.OpenWindow();
  auto* c = new KestovaNote(QStringLiteral("Saved"), QStringLiteral("All changes are safe."));
  c->Width(300);
  c->Height(60);
  c->Open = [&t] { t.Raised(); };
  c->HeightChanged = [&t] { t.After(); };
  c->installEventFilter(new PaintsAfter(t.closed, t.paintsAfterClose, c));
  fw::DesktopWindow* window = under->Window();
  return {under, [window, c] { window->AddControl(c); }};
}

// ---- Window notifier -----------------------------------------------------------------------------

// A notifier with one note slid in, no time-out.
struct Notified {
  KestovaWindowNotifier* notifier = nullptr;
  LaidNote* note = nullptr;
  fw::DesktopButton* under = nullptr;  // a control of the window, the notes aside
};

Notified Notify(RaiseClosed& t, bool slideIn = true) {
  auto* under = t.Place<fw::DesktopButton>(20, 300, 100, 30);
  t.Follow(under);
  t.OpenWindow();
  auto* notifier = new KestovaWindowNotifier;
  notifier->Window(under->Window());
  notifier->AnimationTime(100);
  // The notifier's own note, with a button and a cross, a note of ours so
  // that its parts can be found.
  auto* note = new LaidNote;
  note->Title(QStringLiteral("Saved"));
  note->Content(QStringLiteral("All changes are <link>safe</link>."));
  note->Compact(false);
  note->ButtonText(QStringLiteral("Undo"));
  note->CloseButton(true);
  note->AutoHeight(true);
  note->Width(0);
  note->Height(0);
  note->MaxHeight(600);
  note->Style(KestovaNote::NoteStyles::NoBar);
  notifier->NoteShown = [&t](KestovaNote*) { t.After(); };
  notifier->NoteHidden = [&t](KestovaNote*) { t.After(); };
  if (slideIn) {
    notifier->Add(note, 0);
    Pass(200);
    t.Follow(note);
  }
  return {notifier, note, under};
}

Rig NotifierNotePressed(RaiseClosed& t) {
  const Notified n = Notify(t);
  n.notifier->NotePressed = [&t](KestovaNote*) { t.Raised(); };
  return {n.note, ClickAt(n.note, {4, 4})};
}

Rig NotifierNoteButtonPressed(RaiseClosed& t) {
  const Notified n = Notify(t);
  n.notifier->NoteButtonPressed = [&t](KestovaNote*) { t.Raised(); };
  EXPECT_TRUE(n.note->layout().buttonBounds) << "the note shows its button";
  return {n.note, ClickAt(n.note, Middle(n.note->layout().buttonBounds.value_or(fw::Rect())))};
}

Rig NotifierNoteLinkPressed(RaiseClosed& t) {
  const Notified n = Notify(t);
  n.notifier->NoteLinkPressed = [&t](KestovaNote*, int64_t, const QString&) { t.Raised(); };
  n.notifier->NotePressed = [&t](KestovaNote*) { t.After(); };
  const auto& l = n.note->layout();
  std::optional<QPointF> at;
  for (const auto& word : l.tokens)
    if (word.inLink && !at) at = QPointF(l.contentOffsetX + word.x + word.width / 2, l.contentOffsetY + word.y + word.height / 2);
  EXPECT_TRUE(at) << "the link is laid out";
  return {n.note, ClickAt(n.note, at.value_or(QPointF(0, 0)))};
}

// The cross slides the note out; its end asks.
Rig NotifierNoteHidden(RaiseClosed& t) {
  const Notified n = Notify(t);
  n.notifier->NoteHidden = [&t](KestovaNote*) { t.Raised(); };
  EXPECT_TRUE(n.note->layout().closeRect) << "the note shows its close cross";
  return {n.under, ClickAndSettle(n.note, Middle(n.note->layout().closeRect.value_or(fw::Rect())), 200)};
}

// The program adds the note; the end of its slide-in asks.
Rig NotifierNoteShown(RaiseClosed& t) {
  const Notified n = Notify(t, false);
  n.notifier->NoteShown = [&t](KestovaNote*) { t.Raised(); };
  QPointer<LaidNote> note(n.note);
  QPointer<KestovaWindowNotifier> notifier(n.notifier);
  return {n.under, [notifier, note] {
            if (notifier && note) notifier->Add(note, 0);
            Pass(200);
          }};
}

// ---- Tooltip -------------------------------------------------------------------------------------

// A manager that lives as long as the control it serves.
class TooltipManager : public QObject {
 public:
  explicit TooltipManager(QObject* control) : QObject(control) {}
  KestovaTooltip tips;
};

struct Tipped {
  fw::DesktopButton* button = nullptr;
  KestovaTooltip* tips = nullptr;
  QPointer<KestovaTooltipWindow> window;
};

Tipped Tip(RaiseClosed& t) {
  auto* button = t.Place<fw::DesktopButton>(20, 20, 120, 30);
  button->Caption(QStringLiteral("Save"));
  auto* manager = new TooltipManager(button);
  auto item = fw::New<KestovaTooltipItem>(button, QStringLiteral("Save the file"), 200);
  manager->tips.BindTo(item, button);
  button->MouseUp = [&t](double, double) { t.After(); };
  button->installEventFilter(new PaintsAfter(t.closed, t.paintsAfterClose, button));
  t.OpenWindow();
  return {button, &manager->tips, item->Window()};
}

// The tooltip's own window went with the one it served.
std::function<void()> TooltipGone(RaiseClosed& t, QPointer<KestovaTooltipWindow> window) {
  return [&t, window] {
    if (t.closed) {
      EXPECT_FALSE(window && window->isVisible()) << "the tooltip closed with its window";
    }
  };
}

// Entering reports ItemShown twice (the item's, then the manager's) and
// each move once more: the first asks, the others follow it.
Rig TooltipItemShown(RaiseClosed& t) {
  const Tipped tip = Tip(t);
  tip.tips->ItemShown = [&t, first = FirstOnly()](const fw::Ref<KestovaTooltipItem>&) {
    if (std::exchange(*first, false)) t.Raised();
    else t.After();
  };
  tip.tips->ItemHidden = [&t](const fw::Ref<KestovaTooltipItem>&) { t.After(); };
  fw::DesktopButton* b = tip.button;
  return {b, ThenLook(
                 [b] {
                   realinput::Move(b, {-20, 15});
                   realinput::Move(b, {30, 15});
                   realinput::Move(b, {40, 15});
                 },
                 TooltipGone(t, tip.window))};
}

Rig TooltipItemHidden(RaiseClosed& t) {
  const Tipped tip = Tip(t);
  tip.tips->ItemHidden = [&t](const fw::Ref<KestovaTooltipItem>&) { t.Raised(); };
  tip.tips->ItemShown = [&t](const fw::Ref<KestovaTooltipItem>&) { t.After(); };
  fw::DesktopButton* b = tip.button;
  realinput::Move(b, {-20, 15});
  realinput::Move(b, {30, 15});
  return {b, ThenLook(
                 [b] {
                   realinput::Move(b, {-20, 15});
                   realinput::Move(b, {30, 15});
                 },
                 TooltipGone(t, tip.window))};
}

// ---- Modal ---------------------------------------------------------------------------------------

// A dialog content with one button that answers.
class Question : public KestovaModalContainer {
 public:
  Question() {
    Width(300);
    Height(200);
    yes = new fw::DesktopButton;
    yes->Caption(QStringLiteral("Yes"));
    yes->Left(100);
    yes->Top(150);
    yes->Width(100);
    yes->Height(30);
    AddControl(yes);
    yes->Pressed = [this] {
      auto answer = fw::New<fw::Dictionary>();
      answer->Value(fw::Variant("button"), fw::Variant("yes"));
      RaiseAction(answer);
    };
  }
  fw::DesktopButton* yes = nullptr;
};

// A modal on the window, shown and settled, the content's keys followed.
struct Shown {
  KestovaModalInstance* modal = nullptr;
  Question* content = nullptr;
  std::shared_ptr<KestovaModal> manager;
};

constexpr double kTween = 100;

Shown Modal(RaiseClosed& t, bool managed, bool show = true) {
  auto* under = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  under->Caption(QStringLiteral("Under"));
  auto* content = new Question;
  auto* modal = new KestovaModalInstance(QStringLiteral("Question"), content);
  modal->AnimationLength = int64_t(kTween);
  Shown s{modal, content, nullptr};
  t.OpenWindow();
  fw::DesktopWindow* window = under->Window();
  if (managed) {
    s.manager = std::make_shared<KestovaModal>();
    s.manager->Window(window);
    s.manager->Add(modal);
    if (show) s.manager->Show(modal);
  } else {
    window->AddControl(modal);
    modal->AllowFocus(true);
    if (show) {
      modal->Visible(true);
      modal->Show();
    }
  }
  content->EnterKeyPressed = [&t] { t.After(); };
  content->EscapeKeyPressed = [&t] { t.After(); };
  content->KeyPressed = [&t](const QString&) { t.After(); };
  modal->installEventFilter(new PaintsAfter(t.closed, t.paintsAfterClose, modal));
  if (show) {
    Pass(kTween + 50);
    EXPECT_TRUE(kestova::test::WaitFor([modal] { return modal->hasFocus(); }, 5000)) << "the shown modal has the keys";
  }
  return s;
}

// The overlay and its content went with the window (the check sees the
// modal freed); the manager dropped only at the end.
std::function<void()> KeptTill(std::function<void()> act, std::shared_ptr<KestovaModal> manager) {
  return [act = std::move(act), manager] { act(); };
}

std::function<void()> Typed(KestovaModalInstance* modal, int key, QString text, double settle = 0) {
  return [modal, key, text, settle] {
    QPointer<KestovaModalInstance> held(modal);
    if (held) realinput::Key(held->window(), key, Qt::NoModifier, text);
    if (settle > 0) Pass(settle);
  };
}

Rig ContainerEnterKeyPressed(RaiseClosed& t) {
  const Shown s = Modal(t, false);
  s.content->EnterKeyPressed = [&t] { t.Raised(); };
  return {s.modal, Typed(s.modal, Qt::Key_Return, QStringLiteral("\r"))};
}

Rig ContainerEscapeKeyPressed(RaiseClosed& t) {
  const Shown s = Modal(t, false);
  s.content->EscapeKeyPressed = [&t] { t.Raised(); };
  return {s.modal, Typed(s.modal, Qt::Key_Escape, QString(QChar(27)))};
}

Rig ContainerKeyPressed(RaiseClosed& t) {
  const Shown s = Modal(t, false);
  s.content->KeyPressed = [&t](const QString&) { t.Raised(); };
  return {s.modal, Typed(s.modal, Qt::Key_Y, QStringLiteral("y"))};
}

// A content on the window by itself: its button's answer.
Rig ContainerAction(RaiseClosed& t) {
  auto* content = t.Place<Question>(20, 20, 300, 200);
  content->Action = [&t](const fw::Ref<fw::Dictionary>&) { t.Raised(); };
  t.Follow(content->yes);
  t.OpenWindow();
  return {content, ClickAt(content->yes, {50, 15})};
}

// The show tween's end: the modal's Shown asks, the content's follows.
Rig ContainerShown(RaiseClosed& t) {
  const Shown s = Modal(t, false, false);
  s.content->Shown = [&t] { t.Raised(); };
  KestovaModalInstance* modal = s.modal;
  return {modal, [modal] {
            modal->Visible(true);
            modal->Show();
            Pass(kTween + 50);
          }};
}

Rig InstanceShown(RaiseClosed& t) {
  const Shown s = Modal(t, false, false);
  s.modal->Shown = [&t] { t.Raised(); };
  s.content->Shown = [&t] { t.After(); };
  KestovaModalInstance* modal = s.modal;
  return {modal, [modal] {
            modal->Visible(true);
            modal->Show();
            Pass(kTween + 50);
          }};
}

Rig InstanceDataAvailable(RaiseClosed& t) {
  const Shown s = Modal(t, false);
  s.modal->DataAvailable = [&t](const fw::Ref<fw::Dictionary>&) { t.Raised(); };
  s.modal->Hidden = [&t] { t.After(); };
  t.Follow(s.content->yes);
  return {s.modal, ClickAt(s.content->yes, {50, 15})};
}

// A press beside the content dismisses the modal; the end of the hide asks.
Rig InstanceHidden(RaiseClosed& t) {
  const Shown s = Modal(t, false);
  s.modal->DismissOnPress = true;
  s.modal->Hidden = [&t] { t.Raised(); };
  return {s.modal, ClickAndSettle(s.modal, {10, 10}, kTween + 100)};
}

Rig ModalDataAvailable(RaiseClosed& t) {
  const Shown s = Modal(t, true);
  s.manager->DataAvailable = [&t](KestovaModalInstance*, const fw::Ref<fw::Dictionary>&) { t.Raised(); };
  s.manager->Hidden = [&t](KestovaModalInstance*) { t.After(); };
  t.Follow(s.content->yes);
  return {s.modal, KeptTill(ClickAt(s.content->yes, {50, 15}), s.manager)};
}

// Escape answers; the program hides the modal on it, and the hide's end asks.
Rig ModalHidden(RaiseClosed& t) {
  const Shown s = Modal(t, true);
  KestovaModal* manager = s.manager.get();
  KestovaModalInstance* modal = s.modal;
  s.content->EscapeKeyPressed = [manager, modal] { manager->Hide(modal); };
  s.manager->Hidden = [&t](KestovaModalInstance*) { t.Raised(); };
  return {s.modal, KeptTill(Typed(s.modal, Qt::Key_Escape, QString(QChar(27)), kTween + 100), s.manager)};
}

Rig ModalShown(RaiseClosed& t) {
  const Shown s = Modal(t, true, false);
  s.manager->Shown = [&t](KestovaModalInstance*) { t.Raised(); };
  s.content->Shown = [&t] { t.After(); };
  KestovaModal* manager = s.manager.get();
  KestovaModalInstance* modal = s.modal;
  return {modal, KeptTill(
                     [manager, modal] {
                       manager->Show(modal);
                       Pass(kTween + 50);
                     },
                     s.manager)};
}

// ---- Tour ----------------------------------------------------------------------------------------

// The tour's tweens, short, and time enough for a card to go and the next
// to come.
constexpr int64_t kTourTween = 80;
constexpr double kCardTween = 3 * kTourTween;

// A tour of two steps over two buttons, started, its first card in.
struct Touring {
  fw::Ref<KestovaTour> tour;
  KestovaTourCard* card = nullptr;
  fw::DesktopButton* target = nullptr;  // a control of the window: the tour's cards come and go
};

Touring Tour(RaiseClosed& t, int steps = 2, const QString& message = QStringLiteral("Message")) {
  auto* first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  auto* second = t.Place<fw::DesktopButton>(200, 20, 100, 30);
  t.OpenWindow();
  Touring r;
  r.target = first;
  r.tour = fw::New<KestovaTour>(first->Window());
  r.tour->AllowClose(true);
  r.tour->AnimationLength = kTourTween;
  fw::DesktopUIControl* targets[] = {first, second};
  for (int i = 0; i < steps; ++i)
    r.tour->Add(fw::New<KestovaTourItem>(targets[i], QStringLiteral("Title"), message));
  KestovaTour* tour = r.tour.get();
  tour->MovedNext = [&t] { t.After(); };
  tour->MovedPrevious = [&t] { t.After(); };
  tour->Cancelled = [&t] { t.After(); };
  tour->Ended = [&t] { t.After(); };
  tour->Start();
  Pass(kCardTween);
  const KestovaTour::Item step = tour->CurrentStepItem();
  r.card = step ? step->card() : nullptr;
  EXPECT_TRUE(r.card && r.card->isVisible()) << "the first card is in";
  if (r.card) t.Follow(r.card);
  return r;
}

// The card's button pressed, the tweens it starts run. The tour's stage and
// card are on the window: a close takes them down with it. The tour is
// dropped only once the row is through.
std::function<void()> PressOnCard(RaiseClosed& t, const Touring& r,
                                  std::optional<fw::Rect> (*part)(const KestovaTourCard&)) {
  KestovaTourCard* card = r.card;
  const std::optional<fw::Rect> where = card ? part(*card) : std::nullopt;
  EXPECT_TRUE(where) << "the card shows the button";
  const QPointF p = Middle(where.value_or(fw::Rect()));
  QPointer<fw::DesktopCanvas> stage(KestovaTourProbe::Stage(*r.tour));
  QPointer<KestovaTourCard> shown(card);
  EXPECT_TRUE(stage) << "the stage is up";
  fw::Ref<KestovaTour> tour = r.tour;
  return ThenLook([card, p] { ClickAndSettle(card, p, kCardTween)(); },
                  [&t, tour, stage, shown] {
                    if (!t.closed) return;
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    EXPECT_FALSE(stage) << "the stage went with its window";
                    EXPECT_FALSE(shown) << "the card went with its window";
                    EXPECT_FALSE(tour->Active());
                  });
}

Rig TourBeforeMoveNext(RaiseClosed& t) {
  const Touring r = Tour(t);
  r.tour->BeforeMoveNext = [&t] {
    t.Raised();
    return false;
  };
  return {r.target, PressOnCard(t, r, KestovaTourCardProbe::RightBounds)};
}

Rig TourMovedNext(RaiseClosed& t) {
  const Touring r = Tour(t);
  r.tour->BeforeMoveNext = [&t] {
    t.After();
    return false;
  };
  r.tour->MovedNext = [&t] { t.Raised(); };
  return {r.target, PressOnCard(t, r, KestovaTourCardProbe::RightBounds)};
}

Rig TourCancelled(RaiseClosed& t) {
  const Touring r = Tour(t);
  r.tour->Cancelled = [&t] { t.Raised(); };
  return {r.target, PressOnCard(t, r, KestovaTourCardProbe::CloseBounds)};
}

// The middle of the card's first link word.
std::optional<fw::Rect> FirstLink(const KestovaTourCard& card) {
  const fw::Point offset = KestovaTourCardProbe::ContentOffset(card);
  for (const KestovaTourCard::Token& word : KestovaTourCardProbe::Tokens(card))
    if (word.inLink) return fw::Rect(offset.X + word.x, offset.Y + word.y, word.width, word.height);
  return std::nullopt;
}

// A link in the step's message: the tour reports it with its step.
Rig TourLinkPressed(RaiseClosed& t) {
  const Touring r = Tour(t, 2, QStringLiteral("Read <link>more</link> here"));
  r.tour->LinkPressed = [&t](const KestovaTour::Item&, int64_t, const QString&) { t.Raised(); };
  return {r.target, PressOnCard(t, r, FirstLink)};
}

// One step: Done ends the tour once its card animated out.
Rig TourEnded(RaiseClosed& t) {
  const Touring r = Tour(t, 1);
  r.tour->Ended = [&t] { t.Raised(); };
  return {r.target, PressOnCard(t, r, KestovaTourCardProbe::RightBounds)};
}

// The program starts the tour: Started asks, and the first card would come
// in after it; a close meanwhile leaves neither stage nor card.
Rig TourStarted(RaiseClosed& t) {
  auto* first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  t.Follow(first);
  t.OpenWindow();
  auto tour = fw::New<KestovaTour>(first->Window());
  tour->AnimationLength = kTourTween;
  tour->Add(fw::New<KestovaTourItem>(first, QStringLiteral("Title"), QStringLiteral("Message")));
  tour->Started = [&t] { t.Raised(); };
  tour->Ended = [&t] { t.After(); };
  tour->Cancelled = [&t] { t.After(); };
  tour->MovedNext = [&t] { t.After(); };
  return {first, ThenLook(
                     [tour] {
                       tour->Start();
                       Pass(kCardTween);
                     },
                     [&t, tour] {
                       if (!t.closed) return;
                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                       const KestovaTour::Item step = tour->CurrentStepItem();
                       KestovaTourCard* card = step ? step->card() : nullptr;
                       EXPECT_FALSE(card && !card->IsClosed()) << "no card on the closed window";
                       EXPECT_FALSE(KestovaTourProbe::Stage(*tour)) << "no stage on the closed window";
                     })};
}

// The program highlights a control for a while: the end of the stage's
// coming in asks; the highlight's end comes after it, on the clock.
Rig TourHighlightCompleted(RaiseClosed& t) {
  auto* first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  t.Follow(first);
  t.OpenWindow();
  auto tour = fw::New<KestovaTour>(first->Window());
  tour->AnimationLength = kTourTween;
  tour->HighlightCompleted = [&t](const KestovaTour::HighlightTarget&) { t.Raised(); };
  tour->UnhighlightCompleted = [&t](const KestovaTour::HighlightTarget&) { t.After(); };
  tour->Ended = [&t] { t.After(); };
  tour->Cancelled = [&t] { t.After(); };
  return {first, ThenLook(
                     [tour, first] {
                       tour->Highlight(first, 300);
                       Pass(kCardTween + 300 + kCardTween);
                     },
                     [&t, tour] {
                       if (!t.closed) return;
                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                       EXPECT_FALSE(KestovaTourProbe::Stage(*tour)) << "no stage on the closed window";
                     })};
}

// A highlight's end on the clock takes its stage down, which reports the
// end; the highlight's own end follows it.
Rig TourEndedAfterAHighlight(RaiseClosed& t) {
  auto* first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  t.Follow(first);
  t.OpenWindow();
  auto tour = fw::New<KestovaTour>(first->Window());
  tour->AnimationLength = kTourTween;
  tour->Ended = [&t] { t.Raised(); };
  tour->UnhighlightCompleted = [&t](const KestovaTour::HighlightTarget&) { t.After(); };
  tour->Cancelled = [&t] { t.After(); };
  return {first, ThenLook(
                     [tour, first] {
                       tour->Highlight(first, 100);
                       Pass(kCardTween + 100 + kCardTween);
                     },
                     [&t, tour] {
                       if (!t.closed) return;
                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                       EXPECT_FALSE(KestovaTourProbe::Stage(*tour)) << "no stage on the closed window";
                     })};
}

// A highlight up, the program starts the tour: the highlight's stage goes
// first and reports its end, which asks; the tour would start after it.
Rig TourEndedWhenAStartEndsAHighlight(RaiseClosed& t) {
  auto* first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  t.Follow(first);
  t.OpenWindow();
  auto tour = fw::New<KestovaTour>(first->Window());
  tour->AnimationLength = kTourTween;
  tour->Add(fw::New<KestovaTourItem>(first, QStringLiteral("Title"), QStringLiteral("Message")));
  tour->Highlight(first, -1);
  Pass(kCardTween);
  EXPECT_TRUE(tour->Active()) << "the highlight is up";
  tour->Ended = [&t] { t.Raised(); };
  tour->Started = [&t] { t.After(); };
  tour->Cancelled = [&t] { t.After(); };
  tour->UnhighlightCompleted = [&t](const KestovaTour::HighlightTarget&) { t.After(); };
  return {first, ThenLook(
                     [tour] {
                       tour->Start();
                       Pass(kCardTween);
                     },
                     [&t, tour] {
                       if (!t.closed) return;
                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                       EXPECT_FALSE(KestovaTourProbe::Stage(*tour)) << "no stage on the closed window";
                       const KestovaTour::Item step = tour->CurrentStepItem();
                       KestovaTourCard* card = step ? step->card() : nullptr;
                       EXPECT_FALSE(card && !card->IsClosed()) << "no card on the closed window";
                     })};
}

// Back from the second step: the card's left button.
Rig TourMovedPrevious(RaiseClosed& t) {
  Touring r = Tour(t);
  r.tour->BeforeMoveNext = [] { return false; };
  KestovaTourCard* card = r.card;
  const auto next = card ? KestovaTourCardProbe::RightBounds(*card) : std::nullopt;
  EXPECT_TRUE(next);
  ClickAndSettle(card, Middle(next.value_or(fw::Rect())), kCardTween)();
  const KestovaTour::Item step = r.tour->CurrentStepItem();
  r.card = step ? step->card() : nullptr;
  EXPECT_TRUE(r.card && r.card->isVisible() && r.tour->CurrentStep() == 1) << "the second card is in";
  if (r.card) t.Follow(r.card);
  r.tour->MovedPrevious = [&t] { t.Raised(); };
  return {r.target, PressOnCard(t, r, KestovaTourCardProbe::LeftBounds)};
}

// A card by itself on the window.
struct TitledCard : KestovaTourCard {
  TitledCard() : KestovaTourCard(QStringLiteral("Title"), QStringLiteral("Message")) {}
};

KestovaTourCard* Card(RaiseClosed& t) {
  KestovaTourCard* card = t.Place<TitledCard>(20, 20, 300, 160);
  card->ButtonLeftCaption(QStringLiteral("Back"));
  card->ButtonRightCaption(QStringLiteral("Next"));
  card->ButtonLeftEnabled(true);
  card->ButtonLeftVisible(true);
  card->ButtonRightVisible(true);
  card->CloseButtonVisible(true);
  card->LeftButtonPressed = [&t] { t.After(); };
  card->RightButtonPressed = [&t] { t.After(); };
  card->ClosePressed = [&t] { t.After(); };
  card->Pressed = [&t] { t.After(); };
  t.Follow(card);
  t.OpenWindow();
  return card;
}

Rig CardRightButtonPressed(RaiseClosed& t) {
  KestovaTourCard* card = Card(t);
  card->RightButtonPressed = [&t] { t.Raised(); };
  const auto r = KestovaTourCardProbe::RightBounds(*card);
  EXPECT_TRUE(r);
  return {card, ClickAt(card, Middle(r.value_or(fw::Rect())))};
}

Rig CardLeftButtonPressed(RaiseClosed& t) {
  KestovaTourCard* card = Card(t);
  card->LeftButtonPressed = [&t] { t.Raised(); };
  const auto r = KestovaTourCardProbe::LeftBounds(*card);
  EXPECT_TRUE(r);
  return {card, ClickAt(card, Middle(r.value_or(fw::Rect())))};
}

Rig CardClosePressed(RaiseClosed& t) {
  KestovaTourCard* card = Card(t);
  card->ClosePressed = [&t] { t.Raised(); };
  const auto r = KestovaTourCardProbe::CloseBounds(*card);
  EXPECT_TRUE(r);
  return {card, ClickAt(card, Middle(r.value_or(fw::Rect())))};
}

// A press on the card's message, away from its buttons.
Rig CardPressed(RaiseClosed& t) {
  KestovaTourCard* card = Card(t);
  card->Pressed = [&t] { t.Raised(); };
  const fw::Point message = KestovaTourCardProbe::ContentOffset(*card);
  return {card, ClickAt(card, {message.X + 2, message.Y + 2})};
}

Rig CardReturnKey(RaiseClosed& t) {
  KestovaTourCard* card = Card(t);
  card->AllowFocus(true);
  card->RightButtonPressed = [&t] { t.Raised(); };
  return {card, KeyInto(card, Qt::Key_Return, QStringLiteral("\r"))};
}

// ---- Scheduling calendar -------------------------------------------------------------------------

using Calendar = KestovaVuvOzodorav;
using CalendarAccess = KestovaVuvOzodoravTestAccess;

fw::Ref<fw::DateTime> Day(const char* text) { return fw::DateTime::FromString(QString::fromLatin1(text)); }

// March 2024 by month, one draggable event on the 12th; every selection
// the calendar reports after the first raise is followed.
struct Planned {
  Calendar* cal = nullptr;
  fw::Ref<KestovaVuvOzodoravEvent> event;
};

Planned Plan(RaiseClosed& t) {
  auto* cal = t.Place<Calendar>(0, 0, 800, 600);
  cal->FirstDayOfWeek(1);
  cal->ViewMode(Calendar::CalendarViews::Month);
  cal->DisplayDate(Day("2024-03-15 10:30"));
  cal->TimeMarkerVisible(false);
  auto e = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("e"), QString(), Day("2024-03-12 09:00"),
                                            Day("2024-03-12 10:00"));
  e->IsDraggable(true);
  e->IsResizable(true);
  cal->AddEvent(e);
  cal->SelectionChanged = [&t] { t.After(); };
  cal->EventSelected = [&t](const auto&) { t.After(); };
  cal->DateClicked = [&t](const auto&) { t.After(); };
  cal->DateDoubleClicked = [&t](const auto&) { t.After(); };
  cal->EventDoubleClicked = [&t](const auto&) { t.After(); };
  cal->DateRangeSelected = [&t](const auto&, const auto&) { t.After(); };
  t.Follow(cal);
  t.OpenWindow();
  return {cal, e};
}

// An empty spot of a day's cell, under its bars.
QPointF EmptyOf(Calendar* cal, const char* day) {
  for (const auto& c : CalendarAccess::LayoutOf(*cal).cells)
    if (c.date && *c.date == *Day(day)) return {c.bounds.Left + c.bounds.Width / 2, c.bounds.Top + c.bounds.Height - 5};
  ADD_FAILURE() << "no cell for " << day;
  return {};
}

fw::Rect SegmentBounds(Calendar* cal, const fw::Ref<KestovaVuvOzodoravEvent>& e) {
  const auto& l = CalendarAccess::LayoutOf(*cal);
  for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
    if (l.eventSegmentEvents[i] == e) return l.eventSegmentBounds[i];
  ADD_FAILURE() << "the event is not drawn";
  return {};
}

QPointF SegmentOf(Calendar* cal, const fw::Ref<KestovaVuvOzodoravEvent>& e) { return Middle(SegmentBounds(cal, e)); }

std::function<void()> DoubleClickAt(QWidget* c, QPointF p) {
  return [c, p] {
    realinput::Move(c, p - QPointF(4, 0));
    realinput::Move(c, p);
    realinput::DoubleClick(c, p);
  };
}

std::function<void()> DragFromTo(QWidget* c, QPointF from, QPointF to) {
  return [c, from, to] {
    QPointer<QWidget> held(c);
    realinput::Move(c, from);
    realinput::Press(c, from);
    realinput::MoveInSteps(c, from, to);
    realinput::Release(c, to);
  };
}

Rig CalendarDateClicked(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->DateClicked = [&t](const auto&) { t.Raised(); };
  return {p.cal, ClickAt(p.cal, EmptyOf(p.cal, "2024-03-20"))};
}

Rig CalendarEventSelected(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->EventSelected = [&t](const auto&) { t.Raised(); };
  return {p.cal, ClickAt(p.cal, SegmentOf(p.cal, p.event))};
}

Rig CalendarSelectionChanged(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->SelectionChanged = [&t] { t.Raised(); };
  return {p.cal, ClickAt(p.cal, SegmentOf(p.cal, p.event))};
}

Rig CalendarDateDoubleClicked(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->DateDoubleClicked = [&t](const auto&) { t.Raised(); };
  return {p.cal, DoubleClickAt(p.cal, EmptyOf(p.cal, "2024-03-20"))};
}

Rig CalendarEventDoubleClicked(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->EventDoubleClicked = [&t](const auto&) { t.Raised(); };
  return {p.cal, DoubleClickAt(p.cal, SegmentOf(p.cal, p.event))};
}

Rig CalendarDateRangeSelected(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->DateRangeSelected = [&t](const auto&, const auto&) { t.Raised(); };
  return {p.cal, DragFromTo(p.cal, EmptyOf(p.cal, "2024-03-18"), EmptyOf(p.cal, "2024-03-21"))};
}

// A drag of the event to another day: the drop writes its times, and each
// write raises the event's Changed. The first asks; the drop's other writes
// finish the move (an event left half moved would be lost data), so they
// are not counted; the calendar's own events and paints after the close are.
Rig CalendarEventChanged(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.event->Changed = [&t, first = FirstOnly()](KestovaVuvOzodoravEvent&) {
    if (std::exchange(*first, false)) t.Raised();
  };
  return {p.cal, DragFromTo(p.cal, SegmentOf(p.cal, p.event), EmptyOf(p.cal, "2024-03-14"))};
}

// Return on the day the keyboard is on: the calendar's double click.
Rig CalendarReturnDateDoubleClicked(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->AllowFocus(true);
  p.cal->DateDoubleClicked = [&t](const auto&) { t.Raised(); };
  Calendar* cal = p.cal;
  return {cal, [cal] {
            KeyInto(cal, Qt::Key_Right)();
            realinput::Key(cal, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          }};
}

// A right click: the handler that builds the menu asks, and adds nothing
// (so no menu comes).
Rig CalendarEventConstructContextualMenu(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->EventConstructContextualMenu = [&t](auto&, const auto&) { t.Raised(); };
  const QPointF at = SegmentOf(p.cal, p.event);
  Calendar* cal = p.cal;
  return {cal, [cal, at] {
            QPointer<QWidget> held(cal);
            realinput::Move(cal, at);
            realinput::Press(cal, at, Qt::RightButton);
            if (held) realinput::Release(cal, at, Qt::RightButton);
          }};
}

Rig CalendarDateTimeConstructContextualMenu(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->DateTimeConstructContextualMenu = [&t](auto&, const auto&) { t.Raised(); };
  const QPointF at = EmptyOf(p.cal, "2024-03-20");
  Calendar* cal = p.cal;
  return {cal, [cal, at] {
            QPointer<QWidget> held(cal);
            realinput::Move(cal, at);
            realinput::Press(cal, at, Qt::RightButton);
            if (held) realinput::Release(cal, at, Qt::RightButton);
          }};
}

// The event's right edge dragged onto a later day: the resize writes its end.
Rig CalendarEventChangedByResize(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.event->Changed = [&t, first = FirstOnly()](KestovaVuvOzodoravEvent&) {
    if (std::exchange(*first, false)) t.Raised();
  };
  const fw::Rect r = SegmentBounds(p.cal, p.event);
  const QPointF handle(std::ceil(r.Right() - 3), r.Top + r.Height / 2);
  fw::Ref<KestovaVuvOzodoravEvent> e = p.event;
  return {p.cal, ThenLook(DragFromTo(p.cal, handle, EmptyOf(p.cal, "2024-03-14")), [&t, e] {
            if (t.closed) return;
            EXPECT_EQ(e->StartDateTime()->Day(), 12) << "a resize keeps the start";
            EXPECT_EQ(e->EndDateTime()->Day(), 14) << "and moves the end";
          })};
}

// The event dragged to another day, or its right edge dragged onto a later
// day (a resize handed to the gesture's commit): the move's or the resize's
// handler asks, and the commit and the selection come only while the
// calendar stands.
Rig CalendarEventMoved(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->EventMoved = [&t](const auto&, const auto&, const auto&, bool&) {
    t.Raised();
    return false;
  };
  return {p.cal, DragFromTo(p.cal, SegmentOf(p.cal, p.event), EmptyOf(p.cal, "2024-03-14"))};
}

Rig CalendarEventResized(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->EventResized = [&t](const auto&, const auto&, const auto&, bool&) {
    t.Raised();
    return false;
  };
  const fw::Rect r = SegmentBounds(p.cal, p.event);
  const QPointF handle(std::ceil(r.Right() - 3), r.Top + r.Height / 2);
  fw::Ref<KestovaVuvOzodoravEvent> e = p.event;
  return {p.cal, ThenLook(DragFromTo(p.cal, handle, EmptyOf(p.cal, "2024-03-14")), [&t, e] {
            if (t.closed) return;
            EXPECT_EQ(e->EndDateTime()->Day(), 14) << "the resize is committed while the calendar stands";
          })};
}

// A menu of one item for the event under a right click, its item chosen
// with the keys once the menu is up; the choice asks.
std::function<void()> ChooseFromMenu(Calendar* cal, QPointF at, QObject* timers) {
  return [cal, at, timers] {
    auto* poll = new QTimer(timers);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      poll->stop();
      realinput::Key(menu, Qt::Key_Down);
      realinput::Key(menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    });
    poll->start();
    QPointer<QWidget> held(cal);
    realinput::Move(cal, at);
    realinput::Press(cal, at, Qt::RightButton);
    if (held) realinput::Release(cal, at, Qt::RightButton);
  };
}

Rig CalendarEventContextualMenuItemSelected(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->EventConstructContextualMenu = [](fw::DesktopMenuItem& base, const auto&) {
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Delete")));
  };
  p.cal->EventContextualMenuItemSelected = [&t](auto&, const auto&) { t.Raised(); };
  return {p.cal, ChooseFromMenu(p.cal, SegmentOf(p.cal, p.event), t.timers)};
}

Rig CalendarDateTimeContextualMenuItemSelected(RaiseClosed& t) {
  const Planned p = Plan(t);
  p.cal->DateTimeConstructContextualMenu = [](fw::DesktopMenuItem& base, const auto&) {
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("New event")));
  };
  p.cal->DateTimeContextualMenuItemSelected = [&t](auto&, const auto&) { t.Raised(); };
  return {p.cal, ChooseFromMenu(p.cal, EmptyOf(p.cal, "2024-03-20"), t.timers)};
}

// A restriction is the program's own: its setters raise Changed.
Rig CalendarRestrictionChanged(RaiseClosed& t) {
  const Planned p = Plan(t);
  auto r = fw::New<KestovaVuvOzodoravRestriction>(Day("2024-03-20"), Day("2024-03-20"), QStringLiteral("Closed"));
  p.cal->AddRestriction(r);
  r->Changed = [&t](KestovaVuvOzodoravRestriction&) { t.Raised(); };
  return {p.cal, [r] { r->Description(QStringLiteral("Shut")); }};
}

}  // namespace raisesclosed::overlays

namespace raisesclosed {

const Case kOverlayCases[] = {
    {"KestovaSlideshow_Pressed", overlays::SlideshowPressed},
    {"KestovaSpinner_Pressed", overlays::SpinnerPressed},
    {"KestovaNote_Pressed", overlays::NotePressed},
    {"KestovaNote_ClosePressed", overlays::NoteClosePressed},
    {"KestovaNote_ButtonPressed", overlays::NoteButtonPressed},
    {"KestovaNote_LinkPressed", overlays::NoteLinkPressed},
    {"KestovaNote_HeightChanged", overlays::NoteHeightChanged},
    {"KestovaNote_Open", overlays::NoteOpen},
    {"KestovaWindowNotifier_NotePressed", overlays::NotifierNotePressed},
    {"KestovaWindowNotifier_NoteButtonPressed", overlays::NotifierNoteButtonPressed},
    {"KestovaWindowNotifier_NoteLinkPressed", overlays::NotifierNoteLinkPressed},
    {"KestovaWindowNotifier_NoteHidden", overlays::NotifierNoteHidden},
    {"KestovaWindowNotifier_NoteShown", overlays::NotifierNoteShown},
    {"KestovaTooltip_ItemShown", overlays::TooltipItemShown},
    {"KestovaTooltip_ItemHidden", overlays::TooltipItemHidden},
    {"KestovaModalContainer_EnterKeyPressed", overlays::ContainerEnterKeyPressed},
    {"KestovaModalContainer_EscapeKeyPressed", overlays::ContainerEscapeKeyPressed},
    {"KestovaModalContainer_KeyPressed", overlays::ContainerKeyPressed},
    {"KestovaModalContainer_Action", overlays::ContainerAction},
    {"KestovaModalContainer_Shown", overlays::ContainerShown},
    {"KestovaModalInstance_Shown", overlays::InstanceShown},
    {"KestovaModalInstance_DataAvailable", overlays::InstanceDataAvailable},
    {"KestovaModalInstance_Hidden", overlays::InstanceHidden},
    {"KestovaModal_DataAvailable", overlays::ModalDataAvailable},
    {"KestovaModal_Hidden", overlays::ModalHidden},
    {"KestovaModal_Shown", overlays::ModalShown},
    {"KestovaTour_BeforeMoveNext", overlays::TourBeforeMoveNext},
    {"KestovaTour_MovedNext", overlays::TourMovedNext},
    {"KestovaTour_Cancelled", overlays::TourCancelled},
    {"KestovaTour_Ended", overlays::TourEnded},
    {"KestovaTour_Started", overlays::TourStarted},
    {"KestovaTour_LinkPressed", overlays::TourLinkPressed},
    {"KestovaTour_HighlightCompleted", overlays::TourHighlightCompleted},
    {"KestovaTour_EndedAfterAHighlight", overlays::TourEndedAfterAHighlight},
    {"KestovaTour_EndedWhenAStartEndsAHighlight", overlays::TourEndedWhenAStartEndsAHighlight},
    {"KestovaTour_MovedPrevious", overlays::TourMovedPrevious},
    {"KestovaTourCard_RightButtonPressed", overlays::CardRightButtonPressed},
    {"KestovaTourCard_LeftButtonPressed", overlays::CardLeftButtonPressed},
    {"KestovaTourCard_ClosePressed", overlays::CardClosePressed},
    {"KestovaTourCard_ReturnKey", overlays::CardReturnKey},
    {"KestovaTourCard_Pressed", overlays::CardPressed},
    {"KestovaVuvOzodorav_DateClicked", overlays::CalendarDateClicked},
    {"KestovaVuvOzodorav_EventSelected", overlays::CalendarEventSelected},
    {"KestovaVuvOzodorav_SelectionChanged", overlays::CalendarSelectionChanged},
    {"KestovaVuvOzodorav_DateDoubleClicked", overlays::CalendarDateDoubleClicked},
    {"KestovaVuvOzodorav_EventDoubleClicked", overlays::CalendarEventDoubleClicked},
    {"KestovaVuvOzodorav_DateRangeSelected", overlays::CalendarDateRangeSelected},
    {"KestovaVuvOzodorav_DateDoubleClickedByReturn", overlays::CalendarReturnDateDoubleClicked},
    {"KestovaVuvOzodorav_EventConstructContextualMenu", overlays::CalendarEventConstructContextualMenu},
    {"KestovaVuvOzodorav_DateTimeConstructContextualMenu", overlays::CalendarDateTimeConstructContextualMenu},
    {"KestovaVuvOzodorav_EventMoved", overlays::CalendarEventMoved},
    {"KestovaVuvOzodorav_EventResized", overlays::CalendarEventResized},
    {"KestovaVuvOzodorav_DateTimeContextualMenuItemSelected", overlays::CalendarDateTimeContextualMenuItemSelected},
    {"KestovaVuvOzodorav_EventContextualMenuItemSelected", overlays::CalendarEventContextualMenuItemSelected},
    {"KestovaVuvOzodoravEvent_Changed", overlays::CalendarEventChanged},
    {"KestovaVuvOzodoravEvent_ChangedByResize", overlays::CalendarEventChangedByResize},
    {"KestovaVuvOzodoravRestriction_Changed", overlays::CalendarRestrictionChanged},
};

INSTANTIATE_TEST_SUITE_P(Overlays, RaiseClosed, ::testing::ValuesIn(Rows(kOverlayCases)), RowName);

}  // namespace raisesclosed
