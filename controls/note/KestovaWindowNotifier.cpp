// Window notifier.
//
// Sections:
//   1. Shared count, position, look-ups and iteration
//   2. Making and showing notes
//   3. Layout of the stack
//   4. Slides, time-outs and the count-down bar
//   5. Removal and release

#include "controls/note/KestovaWindowNotifier.h"

#include "foundation/base/KestovaAnimatorControl.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBarHeight = 5;
constexpr int kBarInset = 3;

bool isTop(KestovaWindowNotifier::Positions p) {
  return p == KestovaWindowNotifier::Positions::TopLeft || p == KestovaWindowNotifier::Positions::TopCenter ||
         p == KestovaWindowNotifier::Positions::TopRight;
}
bool isBottom(KestovaWindowNotifier::Positions p) {
  return p == KestovaWindowNotifier::Positions::BottomLeft || p == KestovaWindowNotifier::Positions::BottomCenter ||
         p == KestovaWindowNotifier::Positions::BottomRight;
}
bool isCenter(KestovaWindowNotifier::Positions p) {
  return p == KestovaWindowNotifier::Positions::TopCenter || p == KestovaWindowNotifier::Positions::BottomCenter;
}
int centred(int windowWidth, int noteWidth) { return fw::TruncToInt((double(windowWidth) - noteWidth) / 2); }

}  // namespace

int64_t KestovaWindowNotifier::notificationCount_ = 0;
KestovaWindowNotifier::DockBounceTypes KestovaWindowNotifier::dockBounceType_ =
    KestovaWindowNotifier::DockBounceTypes::Default;

KestovaWindowNotifier::KestovaWindowNotifier() = default;

KestovaWindowNotifier::~KestovaWindowNotifier() {
  // Nothing the notes, timers or animators still hold may call back here.
  const std::vector<RecordPtr> records = std::move(notes_);
  // The shared count outlives this notifier: its notes leave it now.
  const auto counted = std::count_if(records.begin(), records.end(), [](const RecordPtr& r) { return r->counted; });
  if (counted > 0) NotificationCount(notificationCount_ - counted);
  for (const RecordPtr& record : records) {
    if (KestovaNote* note = record->note) {
      note->Pressed = nullptr;
      note->ClosePressed = nullptr;
      note->ButtonPressed = nullptr;
      note->HeightChanged = nullptr;
      note->LinkPressed = nullptr;
    }
    if (record->timer) record->timer->Action = nullptr;
    if (record->progressTimer) record->progressTimer->Action = nullptr;
    if (record->animator) record->animator->OnComplete(nullptr).OnProgress(nullptr).Stop();
  }
}

// ---------------------------------------------------------------------------
// 1. Shared count, position, look-ups and iteration
// ---------------------------------------------------------------------------

void KestovaWindowNotifier::NotificationCount(int64_t value) {
  value = std::max<int64_t>(value, 0);
  if (value > 0 && value > notificationCount_) BounceIcon();
  notificationCount_ = value;
  updateNotificationBadge(value);
}

// This platform has no dock to bounce and no icon badge.
void KestovaWindowNotifier::BounceIcon() {}
void KestovaWindowNotifier::updateNotificationBadge(int64_t) {}

void KestovaWindowNotifier::Position(Positions value) {
  position_ = value;
  positionNotes();  // the setter's last act
}

fw::DesktopWindow* KestovaWindowNotifier::window() const {
  fw::DesktopWindow* w = Window();
  if (!w) throw fw::NilObjectException(QStringLiteral("The notifier is on no window"));
  return w;
}

KestovaWindowNotifier::RecordPtr KestovaWindowNotifier::findTarget(const KestovaNote* note) const {
  for (const RecordPtr& r : notes_)
    if (note && r->note == note) return r;
  return nullptr;
}

KestovaWindowNotifier::RecordPtr KestovaWindowNotifier::findTargetByAnimator(
    const KestovaAnimatorControl* animator) const {
  for (const RecordPtr& r : notes_)
    if (animator && r->animator.get() == animator) return r;
  return nullptr;
}

KestovaWindowNotifier::RecordPtr KestovaWindowNotifier::findTargetByProgressTimer(const fw::Timer* timer) const {
  for (const RecordPtr& r : notes_)
    if (timer && r->progressTimer.get() == timer) return r;
  return nullptr;
}

KestovaWindowNotifier::RecordPtr KestovaWindowNotifier::findTargetByTimer(const fw::Timer* timer) const {
  for (const RecordPtr& r : notes_)
    if (timer && r->timer.get() == timer) return r;
  return nullptr;
}

int64_t KestovaWindowNotifier::IndexOf(const KestovaNote* note) const {
  for (size_t i = 0; i < notes_.size(); ++i)
    if (note && notes_[i]->note == note) return int64_t(i);
  return -1;
}

int64_t KestovaWindowNotifier::LastIndex() const { return int64_t(notes_.size()) - 1; }

KestovaNote* KestovaWindowNotifier::NoteAt(int64_t index) const {
  if (!fw::InList(notes_, index)) return nullptr;
  return notes_[size_t(index)]->note;
}

bool KestovaWindowNotifier::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

std::shared_ptr<const KestovaWindowNotifier::Record> KestovaWindowNotifier::Value() const {
  return fw::ElementOrNil(notes_, iterationIndex_);
}

// ---------------------------------------------------------------------------
// 2. Making and showing notes
// ---------------------------------------------------------------------------

KestovaNote* KestovaWindowNotifier::Create(KestovaNote::NoteTypes type, fw::DesktopContainer* container) {
  auto* note = new KestovaNote(container);
  note->AllowFocus(true);
  note->AutoHeight(false);
  note->Compact(false);
  if (container) {
    note->Height(container->Height());
    note->MaxHeight(container->Height());
    note->Width(container->Width());
  }
  note->Type(type);
  note->Style(KestovaNote::NoteStyles::NoBar);
  return note;
}

KestovaNote* KestovaWindowNotifier::Create(KestovaNote::NoteTypes type, const QString& title,
                                           const QString& content) {
  const int windowHeight = window()->Height();
  auto* note = new KestovaNote(title, content);
  // No size of its own: Add gives it the window's width, and its text its height.
  note->Width(0);
  note->Height(0);
  note->AllowFocus(true);
  note->AutoHeight(true);
  note->Compact(false);
  note->MaxHeight(windowHeight);
  note->Type(type);
  note->Style(KestovaNote::NoteStyles::NoBar);
  return note;
}

void KestovaWindowNotifier::Add(KestovaNote* note, int64_t timeout) {
  // A note shown already keeps its one record (a second would double every
  // event); a note gone (hidden, or closed by its owner) is not laid back.
  if (!note || findTarget(note) || fw::Closed(note)) return;
  fw::DesktopWindow* w = window();

  note->Pressed = [this, note](fw::Point) { NotePressed(note); };
  note->ClosePressed = [this, note] { return onClosePressed(note); };
  note->ButtonPressed = [this, note] { NoteButtonPressed(note); };
  note->HeightChanged = [this] { positionNotes(); };  // the change's last act
  note->LinkPressed = [this, note](int64_t index, const QString& content) { NoteLinkPressed(note, index, content); };

  auto record = std::make_shared<Record>();
  record->note = note;
  record->animator = fw::New<KestovaAnimatorControl>(note);
  record->timeout = timeout;
  // Idle until the slide-in ends; a note without a time-out keeps it for closing.
  record->timer = fw::New<fw::Timer>(this);
  record->timer->RunMode(fw::Timer::RunModes::Off);
  record->timer->Period(fw::ClampToInt(std::max<int64_t>(timeout, 0)));
  record->timer->Action = [this, t = record->timer.get()] { onTimer(t); };

  note->TitleSize(note->TitleSize());  // 0 becomes 12
  note->ContentSize(note->ContentSize());
  const int W = w->Width(), H = w->Height(), M = fw::ClampToInt(margin_);
  if (note->Width() <= 0) note->Width(W - 2 * M);
  if (note->Height() <= 0) {
    note->Height(35);
    note->MaxHeight(H);
    note->Refresh();
  }

  // Just outside the window; the target on the sliding axis only.
  const int nw = note->Width(), nh = note->Height();
  int left = note->Left(), top = note->Top();
  int toLeft = left, toTop = top;
  switch (position_) {
    case Positions::TopLeft: left = -nw; top = M; toLeft = M; toTop = top; break;
    case Positions::TopCenter: left = centred(W, nw); top = -nh; toLeft = left; toTop = M; break;
    case Positions::TopRight: left = W; top = M; toLeft = W - nw - M; toTop = top; break;
    case Positions::BottomLeft: left = -nw; top = H - nh - M; toLeft = M; toTop = top; break;
    case Positions::BottomCenter: left = centred(W, nw); top = H; toLeft = left; toTop = H - nh - M; break;
    case Positions::BottomRight: left = W; top = H - nh - M; toLeft = W - nw - M; toTop = top; break;
  }
  note->Left(left);
  note->Top(top);
  record->startLeft = left;
  record->startTop = top;

  w->AddControl(note);
  note->SetFocus();

  if (timeout > 0) {
    auto* bar = new fw::DesktopProgressBar;
    bar->Height(kBarHeight);
    bar->Maximum(100);
    bar->Value(100);
    bar->Left(left + kBarInset);
    bar->Top(top + nh - kBarHeight);
    bar->Width(nw - 2 * kBarInset);
    w->AddControl(bar);
    record->bar = bar;
    record->progressTimer = fw::New<fw::Timer>(this);
    record->progressTimer->RunMode(fw::Timer::RunModes::Off);
    // About sixty steps over the time-out, at most one every 10 ms.
    record->progressTimer->Period(fw::ClampToInt(std::max<int64_t>(fw::TruncToInt64(double(timeout) / 1000 / 60), 10)));
    record->progressTimer->Action = [this, t = record->progressTimer.get()] { onProgressTimer(t); };
  }

  notes_.push_back(record);
  // A note its owner closes takes its record with it, whatever its
  // time-out: at the next turn, when the window it may have gone with is
  // no longer half taken down (this notifier then goes too, and the call
  // with it).
  QObject::connect(note, &QObject::destroyed, this, [this] {
    fw::Barrier::Guard([this] {
      fw::Timer::CancelCallLater(this, "dropClosedNotes");
      fw::Timer::CallLater(0, this, "dropClosedNotes", [this] { dropClosedNotes(); });
    });
  });
  record->isAnimating = true;
  record->animator->Move(toLeft, toTop, animationTime_, easing_)
      .OnProgress([this](KestovaAnimatorControl& a, const fw::Ref<KestovaAnimatorOperation>&, double) {
        onAnimationProgress(a);
      })
      .OnComplete([this](KestovaAnimatorControl& a) { showComplete(a); })
      .Play(true);
  // A note pushed out raises NoteHidden, whose handler may close the window.
  positionNotes();
  if (fw::Closed(this)) return;
  if (showCountInDock_) {
    record->counted = true;
    NotificationCount(notificationCount_ + 1);
  }
}

// ---------------------------------------------------------------------------
// 3. Layout of the stack
// ---------------------------------------------------------------------------

void KestovaWindowNotifier::placeBar(const Record& record) const {
  KestovaNote* note = record.note;
  fw::DesktopProgressBar* bar = record.bar;
  if (!note || !bar) return;
  bar->Left(note->Left() + kBarInset);
  bar->Top(note->Top() + note->Height() - bar->Height());
}

void KestovaWindowNotifier::positionNotes() {
  // The newest note nearest the edge; every older one a slot (its height
  // and the margin) farther in. Only the slides move notes gradually.
  fw::DesktopWindow* w = Window();
  if (!w || !(isTop(position_) || isBottom(position_))) return;
  // Each pass is counted: a Remove below may be the program's own, and its
  // code may add or remove notes, whose change lays the stack out again.
  const uint64_t pass = ++placingPasses_;
  const int W = w->Width(), H = w->Height(), M = fw::ClampToInt(margin_);
  const bool top = isTop(position_), centre = isCenter(position_);
  int total = 0;
  for (const RecordPtr& r : notes_)
    if (r->note) total += r->note->Height() + M;
  int y = top ? M + total : H - total;

  // Every note is placed first (a move reaches no handler), and only then
  // are the ones that no longer fit removed.
  std::vector<QPointer<KestovaNote>> pushedOut;
  for (const RecordPtr& r : notes_) {
    KestovaNote* note = r->note;
    if (!note) continue;
    const int nh = note->Height(), nw = note->Width();
    if (top) y -= nh + M;
    if (!(r->isAnimating && centre)) {
      note->Top(y);
      if (!centre) r->startTop = y;
    }
    if (!top) y += nh + M;
    if (!r->isAnimating) {
      switch (position_) {
        case Positions::TopLeft:
        case Positions::BottomLeft:
          note->Left(M);
          r->startLeft = -nw;
          r->startTop = note->Top();
          break;
        case Positions::TopRight:
        case Positions::BottomRight:
          note->Left(W - nw - M);
          r->startLeft = W + nw;
          r->startTop = note->Top();
          break;
        case Positions::TopCenter:
          note->Left(centred(W, nw));
          r->startLeft = note->Left();
          r->startTop = -nh;
          break;
        case Positions::BottomCenter:
          note->Left(centred(W, nw));
          r->startLeft = note->Left();
          r->startTop = H + nh;
          break;
      }
    }
    // The oldest notes are pushed out of the window.
    if ((!top && note->Top() < 0) || (top && note->Top() + nh > H)) pushedOut.emplace_back(note);
    placeBar(*r);
  }
  // A pass that ran inside a Remove laid out what stood then, and removed
  // what did not fit: the rest is left to it.
  for (const QPointer<KestovaNote>& note : pushedOut) {
    if (!note || !findTarget(note)) continue;
    Remove(note);
    if (fw::Closed(this) || placingPasses_ != pass) return;
  }
}

// ---------------------------------------------------------------------------
// 4. Slides, time-outs and the count-down bar
// ---------------------------------------------------------------------------

void KestovaWindowNotifier::showComplete(KestovaAnimatorControl& animator) {
  // A window closed while a wait runs still stands: its notes end unreported.
  if (fw::Closed(this)) return;
  RecordPtr r = findTarget(dynamic_cast<KestovaNote*>(animator.Target()));
  if (!r) return;
  r->isAnimating = false;
  // The note's own steps come before NoteShown, whose handler may throw, ask
  // its user or close the window: its time-out runs whatever the handler does.
  // The time-out counts from the moment the note is fully shown.
  if (r->progressTimer) {
    r->progressStart = fw::System::Microseconds();
    r->progressTimer->RunMode(fw::Timer::RunModes::Multiple);
  }
  if (r->timeout > 0 && r->timer) r->timer->RunMode(fw::Timer::RunModes::Single);
  // A note pushed out by the layout starts its slide-out there.
  positionNotes();
  if (fw::Closed(this)) return;
  if (KestovaNote* note = r->note; note && findTarget(note) == r) NoteShown(note);  // the slide's last act
}

void KestovaWindowNotifier::onTimer(fw::Timer* timer) {
  if (fw::Closed(this)) return;
  RecordPtr r = findTargetByTimer(timer);
  if (!r) return;
  r->isAnimating = true;
  if (!r->note) {
    // Nothing left to slide: hidden at once.
    finishHide(r);  // the time-out's last act
    return;
  }
  // Replaces a slide-in still running: the note turns back where it is.
  r->animator->Move(r->startLeft, r->startTop, animationTime_, easing_)
      .OnComplete([this](KestovaAnimatorControl& a) { hideComplete(a); })
      .Play(true);
}

void KestovaWindowNotifier::onProgressTimer(fw::Timer* timer) {
  if (fw::Closed(this)) return;
  RecordPtr r = findTargetByProgressTimer(timer);
  if (!r || r->timeout <= 0 || !r->bar) return;
  const double now = fw::System::Microseconds();
  const double start = r->progressStart >= 0 ? r->progressStart : now;
  const double elapsed = (now - start) / 1000 / double(r->timeout) * 100;
  // The bar ticks on through the slide-out; it stops at empty.
  r->bar->Value(std::max(0.0, 100 - elapsed));
}

void KestovaWindowNotifier::onAnimationProgress(KestovaAnimatorControl& animator) {
  if (fw::Closed(this)) return;  // nothing drawn on a closed window
  if (RecordPtr r = findTargetByAnimator(&animator)) placeBar(*r);
  if (fw::DesktopWindow* w = Window()) w->update();
}

void KestovaWindowNotifier::hideComplete(KestovaAnimatorControl& animator) {
  if (RecordPtr r = findTargetByAnimator(&animator)) finishHide(r);  // the slide's last act
}

void KestovaWindowNotifier::finishHide(const RecordPtr& r) {
  if (fw::Closed(this)) return;
  r->isAnimating = false;
  // The record leaves, the count falls and the note goes before NoteHidden,
  // whose handler may throw, ask its user or close the window: a gone note
  // never comes back with the next layout. The count falls first: the
  // layout that follows the release may run the program's Remove.
  const QPointer<KestovaNote> note = r->note;
  notes_.erase(std::remove(notes_.begin(), notes_.end(), r), notes_.end());
  uncount(*r);
  destroyNote(r);
  if (fw::Closed(this)) return;
  if (note) NoteHidden(note);  // the slide's last act
}

// ---------------------------------------------------------------------------
// 5. Removal and release
// ---------------------------------------------------------------------------

bool KestovaWindowNotifier::onClosePressed(KestovaNote* note) {
  // Always handled here: the note slides out instead of rolling up.
  RecordPtr r = findTarget(note);
  if (!r || !r->timer) return true;
  r->timer->RunMode(fw::Timer::RunModes::Off);
  onTimer(r->timer.get());
  return true;
}

void KestovaWindowNotifier::Remove(KestovaNote* note) {
  if (note) onClosePressed(note);
}

void KestovaWindowNotifier::RemoveAll() {
  const std::vector<RecordPtr> records = notes_;
  for (const RecordPtr& r : records) {
    if (KestovaNote* note = r->note) {
      onClosePressed(note);
      if (fw::Closed(this)) return;
    }
  }
}

void KestovaWindowNotifier::RemoveAt(int64_t index) {
  if (index < 0 || index > LastIndex()) return;
  if (KestovaNote* note = NoteAt(index)) Remove(note);
}

void KestovaWindowNotifier::Resize() { positionNotes(); }  // its last act

void KestovaWindowNotifier::dropClosedNotes() {
  // Gone with no slide-out, nothing left to report: every record whose note
  // went leaves the list and the count first, its timers, animator and bar
  // are let go, and the stack is laid out once, which may run the
  // program's Remove: whatever its code does, no such record stays.
  std::vector<RecordPtr> gone;
  for (const RecordPtr& r : notes_)
    if (!r->note) gone.push_back(r);
  if (gone.empty()) return;
  for (const RecordPtr& r : gone) {
    fw::EraseHeld(notes_, r);
    uncount(*r);
  }
  for (const RecordPtr& r : gone) release(*r);
  positionNotes();  // its last act
}

void KestovaWindowNotifier::uncount(Record& r) {
  // Counted once when added, uncounted once when it goes.
  if (!r.counted) return;
  r.counted = false;
  NotificationCount(notificationCount_ - 1);
}

void KestovaWindowNotifier::destroyNote(const RecordPtr& r) {
  if (!r) return;
  release(*r);
  notes_.erase(std::remove(notes_.begin(), notes_.end(), r), notes_.end());
  positionNotes();
}

void KestovaWindowNotifier::release(Record& r) {
  if (KestovaNote* note = r.note) {
    note->Pressed = nullptr;
    note->ClosePressed = nullptr;
    note->ButtonPressed = nullptr;
    note->HeightChanged = nullptr;
    note->LinkPressed = nullptr;
    note->Close();
  }
  if (r.timer) {
    r.timer->Action = nullptr;
    r.timer->RunMode(fw::Timer::RunModes::Off);
  }
  if (r.progressTimer) {
    r.progressTimer->Action = nullptr;
    r.progressTimer->RunMode(fw::Timer::RunModes::Off);
  }
  if (r.animator) {
    // It may be inside its own completion call: it keeps itself alive until that returns.
    r.animator->OnComplete(nullptr).OnProgress(nullptr).Stop();
    r.animator = nullptr;
  }
  if (fw::DesktopProgressBar* bar = r.bar) bar->Close();
}
