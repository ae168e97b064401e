#pragma once
// KestovaWindowNotifier: shows note boxes (KestovaNote) as notifications at
// one of six places along the top or bottom edge of the window it sits on.
// Each note slides in from outside the window, stacks with the others at
// that place (the newest nearest the edge), may count a time-out down on a
// thin bar along its bottom edge, and slides out again when the time-out
// ends, its close cross is pressed or it is removed. The oldest notes slide
// out when the stack no longer fits the window.
//
//   auto* note = notifier->Create(KestovaNote::NoteTypes::Success, "Saved", "All changes are safe.");
//   notifier->Add(note, 5000);  // gone after 5 s once shown
//
// The notifier takes over five events of every note it shows (Pressed,
// ClosePressed, ButtonPressed, HeightChanged, LinkPressed) and raises its
// own in their place. NotificationCount counts the notes on screen of every
// notifier whose ShowCountInDock is on. The host window calls Resize from
// its Resized event. Slides run on each note's KestovaAnimatorControl.

#include "controls/note/KestovaNote.h"
#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopControl.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class KestovaAnimatorControl;

namespace fw {
class DesktopContainer;
class DesktopProgressBar;
class Timer;
}  // namespace fw

class KestovaWindowNotifier : public fw::DesktopControl {
 public:
  enum class Positions : int64_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
  };
  // How the application icon draws attention; no effect on this platform.
  enum class DockBounceTypes : int64_t {
    Default = 0,
    Critical = 1,
    Informational = 2,
  };

  // What the notifier keeps for one shown note.
  struct Record {
    QPointer<KestovaNote> note;
    fw::Ref<fw::Timer> timer;                    // the time-out; idle until the slide-in ends
    fw::Ref<KestovaAnimatorControl> animator;    // both slides
    int64_t timeout = 0;                         // milliseconds; 0 or less: none
    int startLeft = 0, startTop = 0;             // where the slide-out goes
    QPointer<fw::DesktopProgressBar> bar;        // with a time-out only
    fw::Ref<fw::Timer> progressTimer;            // with a time-out only
    bool isAnimating = false;                    // sliding in or out
    double progressStart = -1;                   // microseconds; -1 until shown
    bool counted = false;                        // counted in NotificationCount
  };

  KestovaWindowNotifier();
  ~KestovaWindowNotifier() override;

  // ---- Properties ----------------------------------------------------------------
  // Length of each slide, milliseconds.
  int64_t AnimationTime() const { return animationTime_; }
  void AnimationTime(int64_t v) { animationTime_ = v; }
  KestovaAnimator::Easings Easing() const { return easing_; }
  void Easing(KestovaAnimator::Easings v) { easing_ = v; }
  // Inset from the window's edges and gap between two notes.
  int64_t Margin() const { return margin_; }
  void Margin(int64_t v) { margin_ = v; }
  // Whether this notifier's notes count in NotificationCount (read as a note is added).
  bool ShowCountInDock() const { return showCountInDock_; }
  void ShowCountInDock(bool v) { showCountInDock_ = v; }
  static DockBounceTypes DockBounceType() { return dockBounceType_; }
  static void DockBounceType(DockBounceTypes v) { dockBounceType_ = v; }
  Positions Position() const { return position_; }
  // Moves the notes that are not sliding to the new place at once.
  void Position(Positions value);
  // Notes on screen of every notifier whose ShowCountInDock is on (a
  // notifier that goes takes its notes out); never below 0.
  static int64_t NotificationCount() { return notificationCount_; }
  static void NotificationCount(int64_t value);

  // ---- Events ------------------------------------------------------------------
  fw::Event<void(KestovaNote* note)> NoteButtonPressed;
  fw::Event<void(KestovaNote* note)> NoteHidden;
  fw::Event<void(KestovaNote* note, int64_t index, const QString& content)> NoteLinkPressed;
  fw::Event<void(KestovaNote* note)> NotePressed;
  fw::Event<void(KestovaNote* note)> NoteShown;

  // ---- Operations ----------------------------------------------------------------
  // Shows the note: places it just outside the window, slides it in, and
  // with a time-out above 0 slides it out that long after it is shown. A
  // note with no width takes the window's less the margins, one with no
  // height 35. Nil, a note already shown, or one gone (hidden, or closed by
  // its owner), does nothing. A note its owner closes leaves the notifier,
  // and the count, at the next turn. NilObjectException when the notifier
  // is on no window. The slides' and time-outs' ends (NoteShown, NoteHidden)
  // come after the notifier's own steps, and none once its window closed.
  virtual void Add(KestovaNote* note, int64_t timeout);
  // A note showing the container (its size), not yet shown.
  virtual KestovaNote* Create(KestovaNote::NoteTypes type, fw::DesktopContainer* container);
  // A note with a title and a text, fitting its height to them, not yet
  // shown. NilObjectException when the notifier is on no window.
  virtual KestovaNote* Create(KestovaNote::NoteTypes type, const QString& title, const QString& content);
  // The position of the note among those shown (oldest 0); -1 when not shown.
  virtual int64_t IndexOf(const KestovaNote* note) const;
  virtual int64_t LastIndex() const;
  // Nil outside 0 .. LastIndex.
  virtual KestovaNote* NoteAt(int64_t index) const;
  // Slide the note (all notes, the note at the index) out; a note not shown
  // and an index out of range do nothing.
  virtual void Remove(KestovaNote* note);
  virtual void RemoveAll();
  virtual void RemoveAt(int64_t index);
  // Lays the notes out again for the window's size.
  virtual void Resize();
  // Draws attention to the application's icon; nothing on this platform.
  static void BounceIcon();

  // ---- Iteration over the records, oldest first ------------------------------------
  KestovaWindowNotifier* Iterator() { return this; }
  bool MoveNext();
  std::shared_ptr<const Record> Value() const;
  KestovaSelfIterator<KestovaWindowNotifier, std::shared_ptr<const Record>> begin() {
    return KestovaSelfIterator<KestovaWindowNotifier, std::shared_ptr<const Record>>(this);
  }
  KestovaSelfIterator<KestovaWindowNotifier, std::shared_ptr<const Record>> end() { return {}; }

 protected:
  using RecordPtr = std::shared_ptr<Record>;
  RecordPtr findTarget(const KestovaNote* note) const;
  RecordPtr findTargetByAnimator(const KestovaAnimatorControl* animator) const;
  RecordPtr findTargetByProgressTimer(const fw::Timer* timer) const;
  RecordPtr findTargetByTimer(const fw::Timer* timer) const;

 private:
  static void updateNotificationBadge(int64_t count);
  fw::DesktopWindow* window() const;
  // Lays the stack out, then pushes out what no longer fits through Remove,
  // which a program may override (its code may change the notes, or close
  // the window).
  void positionNotes();
  void placeBar(const Record& record) const;
  void showComplete(KestovaAnimatorControl& animator);
  void hideComplete(KestovaAnimatorControl& animator);
  void onAnimationProgress(KestovaAnimatorControl& animator);
  void onTimer(fw::Timer* timer);
  void onProgressTimer(fw::Timer* timer);
  bool onClosePressed(KestovaNote* note);
  // Lets the record's note, timers, animator and bar go, takes it out of
  // the list and lays the stack out.
  void destroyNote(const RecordPtr& record);
  // The same without the list and the layout.
  void release(Record& record);
  // Takes the record's note out of the shared count, once.
  void uncount(Record& record);
  // Hides at once every record whose note has been destroyed.
  void dropClosedNotes();

  void finishHide(const RecordPtr& record);

  int64_t animationTime_ = 500;
  KestovaAnimator::Easings easing_ = KestovaAnimator::Easings::Linear;
  int64_t margin_ = 5;
  bool showCountInDock_ = true;
  std::vector<RecordPtr> notes_;
  Positions position_ = Positions::TopLeft;
  int64_t iterationIndex_ = -1;
  uint64_t placingPasses_ = 0;  // layouts begun, to tell one that ran inside another
  static int64_t notificationCount_;
  static DockBounceTypes dockBounceType_;
};
