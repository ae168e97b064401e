#pragma once
// KestovaTour: a guided tour of one window. The owner gives it the window
// once and adds steps (KestovaTourItem); Start lays a transparent stage over
// the window showing a dimmed picture of it with a rounded opening around
// the current step's target, and a step card (KestovaTourCard) beside the
// target. The card's buttons and keys move between the steps; each card
// animates in and out on the tour's own animator in one of twelve styles.
// Highlight shows the stage and opening around one control, container or
// rectangle for a while, without a card.
//
// While its stage is up the tour disables the window's controls whenever it
// captures the window (and keeps each control's own state, so a control the
// program had disabled stays disabled after the tour); the stage takes every
// click. At the end the focus goes back to the control that had it.
//
// Events of one run through three steps with the Next button: Started;
// BeforeMoveNext, MovedNext; BeforeMoveNext, MovedNext; (Done) Ended once
// the last card has animated out. A BeforeMoveNext handler answering True
// stops the tour (Cancelled). The tour is its own iterator over its steps
// (one shared cursor): `for (auto& step : tour)` or IteratorMoveNext/Value.

#include "controls/tour/KestovaTourItem.h"
#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaReveal.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fw {
class ControlParent;
class DesktopCanvas;
class DesktopContainer;
class DesktopUIControl;
class DesktopWindow;
class Graphics;
class Picture;
}  // namespace fw

class KestovaTour : public fw::Object {
 public:
  // The reveal styles, shared with every control that reveals a picture.
  // None: every animation takes no time.
  using AnimationStyles = KestovaSuite::RevealStyle;

  // What a highlight points at: a control (a container is one too) or an
  // area in window coordinates.
  struct HighlightTarget {
    fw::DesktopUIControl* Control = nullptr;
    std::optional<fw::Rect> Area;
  };

  using Item = fw::Ref<KestovaTourItem>;

  KestovaTour();
  // Stores the window without the checks of the Window setter.
  explicit KestovaTour(fw::DesktopWindow* window);
  // Removes a stage that is still up (raising Ended or Cancelled) and gives
  // the window's controls their enabled states back.
  ~KestovaTour() override;
  KestovaTour(const KestovaTour&) = delete;
  KestovaTour& operator=(const KestovaTour&) = delete;

  // ---- Events -----------------------------------------------------------------------
  // Before leaving a step that is not the last; True stops the tour.
  fw::Event<bool()> BeforeMoveNext;
  fw::Event<void()> Cancelled;
  fw::Event<void()> Ended;
  fw::Event<void(const HighlightTarget& target)> HighlightCompleted;
  fw::Event<void(const Item& step, int64_t linkIndex, const QString& linkText)> LinkPressed;
  fw::Event<void()> MovedNext;
  fw::Event<void()> MovedPrevious;
  // After the stage drew the backdrop and any card snapshot.
  fw::Event<void(fw::Graphics& g, const std::vector<fw::Rect>& areas)> Paint;
  fw::Event<void()> Started;
  fw::Event<void(const HighlightTarget& target)> UnhighlightCompleted;

  // ---- Properties ---------------------------------------------------------------------
  fw::DesktopWindow* Window() const { return window_; }
  // Set once: InvalidArgumentException "Window property value must be a
  // DesktopWindow." for a container or other control, "Window property value
  // is read-only after set." for another value once a window is set.
  void Window(fw::ControlParent* value);
  // True while the stage is up (a tour or a highlight).
  bool Active() const;
  int64_t CurrentStep() const { return currentStep_; }
  // While the tour runs, shows that step (animating the shown card out
  // first); otherwise only stores it. Ignored outside the steps the tour
  // holds (an overridden LastIndex does not widen them).
  void CurrentStep(int64_t value);

  AnimationStyles AnimationStyle = AnimationStyles::Fade;
  KestovaAnimator::Easings AnimationEasing = KestovaAnimator::Easings::Linear;
  int64_t AnimationLength = 250;  // milliseconds
  int64_t BorderRadius = 10;      // of the cards and of the opening
  QString StepTextFormat = QStringLiteral("{current} of {max}");
  bool HasOverlayColor = false;

  bool AllowClose() const { return allowClose_; }
  void AllowClose(bool v) { allowClose_ = v; }
  bool ButtonsVisible() const { return buttonsVisible_; }
  void ButtonsVisible(bool v) { buttonsVisible_ = v; }
  const QString& CaptionDone() const { return captionDone_; }
  void CaptionDone(const QString& v) { captionDone_ = v; }
  const QString& CaptionNext() const { return captionNext_; }
  void CaptionNext(const QString& v) { captionNext_ = v; }
  const QString& CaptionPrevious() const { return captionPrevious_; }
  void CaptionPrevious(const QString& v) { captionPrevious_ = v; }
  bool IsAnimated() const { return isAnimated_; }
  void IsAnimated(bool v) { isAnimated_ = v; }
  const fw::Ref<fw::ColorGroup>& OverlayColor() const { return overlayColor_; }
  void OverlayColor(fw::Ref<fw::ColorGroup> v) { overlayColor_ = std::move(v); }
  bool OverlayNextOnClick() const { return overlayNextOnClick_; }
  void OverlayNextOnClick(bool v) { overlayNextOnClick_ = v; }
  int64_t Padding() const { return padding_; }
  void Padding(int64_t v) { padding_ = v; }

  // ---- Steps ---------------------------------------------------------------------------
  // While a step's card is up, a step inserted or removed before it keeps
  // CurrentStep on the step shown; otherwise the number stays.
  virtual void Add(const Item& step);
  virtual void AddAt(int64_t index, const Item& step);
  virtual void AddMultiple(const std::vector<Item>& steps);
  virtual Item CurrentStepItem() const;
  virtual Item ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const;
  virtual void RemoveAll();
  virtual void RemoveAt(int64_t index);

  // ---- Running ---------------------------------------------------------------------------
  // OutOfBoundsException "Index supplied is outside the range of Tour items."
  // without steps. Ends a highlight that is up. While a tour is up it goes to
  // the first step on the stage already shown.
  virtual void Start();
  // The same for an index of a step the tour holds.
  virtual void StartAt(int64_t index);
  // Shows the stored step again (the first one when it no longer exists);
  // does nothing while a tour is up.
  virtual void Resume();
  // Ends the tour as cancelled.
  virtual void Stop();
  // Back to the first step; ends the tour.
  virtual void Reset();
  virtual void MoveNext();
  virtual void MovePrevious();
  // Shows the stage with an opening around the target for timeout
  // milliseconds (negative: until Unhighlight or a click with
  // OverlayNextOnClick). Ignored for Nil or while the stage is up.
  virtual void Highlight(fw::DesktopContainer* container, int64_t timeout);
  virtual void Highlight(fw::DesktopUIControl* control, int64_t timeout);
  virtual void Highlight(const fw::Rect& area, int64_t timeout);
  virtual void Unhighlight();

  // ---- Iteration (one cursor per tour) -------------------------------------------------
  KestovaTour& Iterator() { return *this; }
  // Advances the cursor; past the last step it goes back to -1 and answers False.
  bool IteratorMoveNext();
  // The step at the cursor; Nil past the end (steps removed during the loop).
  // OutOfBoundsException before the first advance (or after the last).
  Item Value() const;

  class StepIterator {
   public:
    StepIterator(KestovaTour* tour, bool atEnd) : tour_(tour), atEnd_(atEnd) {}
    Item operator*() const { return tour_->Value(); }
    StepIterator& operator++() {
      atEnd_ = !tour_->IteratorMoveNext();
      return *this;
    }
    bool operator!=(const StepIterator& other) const { return atEnd_ != other.atEnd_; }

   private:
    KestovaTour* tour_;
    bool atEnd_;
  };
  StepIterator begin() { return StepIterator(this, !IteratorMoveNext()); }
  StepIterator end() { return StepIterator(this, true); }

 protected:
  virtual bool onBeforeMoveNext() { return BeforeMoveNext(); }
  virtual void onCancelled() { Cancelled(); }
  virtual void onEnded() { Ended(); }
  virtual void onHighlightCompleted(const HighlightTarget& t) { HighlightCompleted(t); }
  virtual void onLinkPressed(const Item& step, int64_t index, const QString& text) {
    LinkPressed(step, index, text);
  }
  virtual void onMovedNext() { MovedNext(); }
  virtual void onMovedPrevious() { MovedPrevious(); }
  virtual void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) { Paint(g, areas); }
  virtual void onStarted() { Started(); }
  virtual void onUnhighlightCompleted(const HighlightTarget& t) { UnhighlightCompleted(t); }

 private:
  friend struct KestovaTourProbe;  // white-box access for the tests

  // ---- Run control (KestovaTour.cpp) ----
  void endTour();
  // Ends the highlight up (isHighlighting_) before a run starts; answers
  // whether its end was reported (destroyStage). The caller asks whether the
  // window closed meanwhile.
  bool endHighlightForStart();
  void highlight(HighlightTarget target, int64_t timeout);
  int64_t indexOf(const KestovaTourItem* step) const;

  // ---- Stage, backdrop and control locking (KestovaTourStage.cpp) ----
  // Puts the stage on the window and raises Started (its caller asks whether
  // the window closed meanwhile).
  void createStage();
  // Takes the stage down and reports the end; answers whether it reported
  // it (not over a window already closed). The caller asks whether the
  // window closed meanwhile.
  bool destroyStage();
  void createWindowImage();
  void createBackdrop();
  void getControls(fw::ControlParent* parent, std::vector<fw::DesktopUIControl*>& controls) const;
  void cacheControlStates(fw::ControlParent* parent);
  void setControlsEnabled(fw::ControlParent* parent, bool enabled);
  void restoreControlStates();
  bool skipsControl(fw::DesktopUIControl* control) const;
  fw::Point getControlPosition(fw::DesktopUIControl* control) const;
  // Position and size of the current target; empty without one.
  std::optional<fw::Rect> targetArea() const;
  void positionCard();
  void onStagePaint(fw::Graphics& g, const std::vector<fw::Rect>& areas);
  bool onStageMouseDown(double x, double y);
  void onStageResized();
  void drawCardImage(fw::Graphics& g);

  // ---- Cards and animation (KestovaTourAnimation.cpp) ----
  void itemInitialize(const Item& step);
  void animateIn();
  void animateOut();
  void destroyCard(KestovaTourCard* card);
  void clearCardImages();
  void ensureAnimator();
  int64_t tweenLength() const;
  void onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& op, double value);
  void onAnimationComplete(const fw::Ref<KestovaAnimatorOperation>& op);
  void onItemHeightChanged(KestovaTourCard* card);
  void scheduleHighlightEnd();
  void cancelHighlightEnd();

  std::vector<Item> items_;
  int64_t iterationIndex_ = -1;
  int64_t currentStep_ = 0;
  QPointer<fw::DesktopWindow> window_;
  Item controlItem_;
  int64_t animateToStep_ = 0;
  // A step inserted (by 1) or removed (by -1) at index while a card is up.
  void shownStepMoved(int64_t index, int64_t by);
  bool isHighlighting_ = false;
  std::optional<HighlightTarget> highlightedObject_;
  QPointer<fw::DesktopUIControl> highlightedControl_;  // watches highlightedObject's control
  int64_t highlightedTimeout_ = 5000;
  QPointer<fw::DesktopUIControl> focusedControl_;
  bool isEnding_ = false;
  bool wasCancelled_ = false;
  QPointer<fw::DesktopCanvas> stage_;
  fw::Ref<fw::Picture> windowImage_, backdrop_;
  // Each control's own Enabled, kept while the tour disables them; empty
  // optional when nothing is kept.
  std::optional<std::vector<std::pair<QPointer<fw::DesktopUIControl>, bool>>> controlsEnabledState_;
  // Moves whenever the record is taken, dropped or the controls disabled:
  // a restore whose handlers did either meanwhile leaves the rest to them.
  uint64_t controlStatesChanges_ = 0;
  fw::Ref<KestovaAnimator> animator_;
  double animationValue_ = 0;
  // Set while the backdrop is rebuilt after the window changed size.
  bool doResize_ = false, resizeRedraw_ = false;
  bool isReducedTransparency_ = false;

  bool allowClose_ = true, buttonsVisible_ = true, isAnimated_ = true;
  bool overlayNextOnClick_ = false;
  int64_t padding_ = 10;
  QString captionDone_ = QStringLiteral("Done"), captionNext_ = QStringLiteral("Next"),
          captionPrevious_ = QStringLiteral("Previous");
  fw::Ref<fw::ColorGroup> overlayColor_;
  // Lets delayed calls notice that the tour has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Counts the stages; a tween queued for an earlier stage is ignored when it
  // ends after that stage has gone.
  int64_t stageGeneration_ = 0;
};
