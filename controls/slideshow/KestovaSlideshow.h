#pragma once
// KestovaSlideshow: a canvas that shows an ordered list of slides
// (KestovaSlideshowItem) one at a time, each a picture covering the control
// with a title and a caption on a translucent band, and a strip of small
// bars at the bottom that marks the slide shown.
//
// Advancing. Start runs the slide timer: every ImageInterval milliseconds
// the show moves one slide on (or back, after a MovePrevious) through the
// Transition effect, which lasts TransitionLength milliseconds; the next
// interval counts from the end of the transition. A tick does nothing while
// the pointer is over the control (PauseOnHover) or while it has the focus
// (PauseOnFocus); the timer keeps ticking. MoveNext and MovePrevious step at
// once (True) or through the transition (False); a move made during a
// transition only turns its direction. Stop ends a running transition on
// the slide it was leaving and stops the timer.
//
// Input. A release of a mouse button inside the control raises Pressed,
// with PauseOnHover False while the handler runs, so a move it starts is not
// held back. With AllowKeyboardNavigation the left and right arrow keys are
// taken and their release moves back or on through the transition.
//
// Drawing. Every paint draws the background, then the current slide's
// cached picture (during a transition, a frame of the Transition painter
// from the current and the incoming slide's pictures), the indicator strip
// and the border. A slide is rendered once per size, scale factor and appearance;
// a frame of a transition draws two cached pictures and nothing else.

#include "controls/slideshow/KestovaSlideshowItem.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaSlideshow : public KestovaSuite::BaseCanvas {
 public:
  using ItemRef = fw::Ref<KestovaSlideshowItem>;
  using ColorRef = fw::Ref<fw::ColorGroup>;

  enum class Transitions : int64_t {
    Fade = 0,
    CrossFade = 1,
    SlideLeft = 2,
    SlideRight = 3,
    SlideUp = 4,
    SlideDown = 5,
    SlidingDoorsHorizontal = 6,
    SlidingDoorsVertical = 7,
    BlindsHorizontal = 8,
    BlindsVertical = 9,
    ScaleIn = 10,
    ScaleOut = 11,
    WipeLeft = 12,
    WipeRight = 13,
    WipeDown = 14,
    WipeUp = 15,
  };

  KestovaSlideshow();
  ~KestovaSlideshow() override;

  // ---- Events -----------------------------------------------------------------
  // Opening (after the slide timer is made) and Closing (after it is
  // stopped) are the framework's. Pressed: a release inside the control, at
  // the release position in the control's coordinates.
  fw::Event<void(fw::Point position)> Pressed;

  // ---- Properties ---------------------------------------------------------------
  // Whether the arrow keys are taken and move the show.
  bool AllowKeyboardNavigation() const { return allowKeyboardNavigation_; }
  void AllowKeyboardNavigation(bool v) { allowKeyboardNavigation_ = v; }
  // Nil: black.
  const ColorRef& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(ColorRef v) { setProperty(backgroundColor_, std::move(v), KestovaSuite::Dirty::Repaint); }
  // Nil: the system's dark bevel colour.
  const ColorRef& BorderColor() const { return borderColor_; }
  void BorderColor(ColorRef v) { setProperty(borderColor_, std::move(v), KestovaSuite::Dirty::Repaint); }
  // The caption band's colour; Nil: translucent black in the dark
  // appearance, translucent white in the light one. The slides' setters
  // below drop their renderings and leave the repaint to the next paint.
  const ColorRef& ContentBackgroundColor() const { return contentBackgroundColor_; }
  void ContentBackgroundColor(ColorRef v) { setSlideProperty(contentBackgroundColor_, std::move(v)); }
  // The caption's colour; Nil: white in the dark appearance, black in the
  // light one.
  const ColorRef& ContentColor() const { return contentColor_; }
  void ContentColor(ColorRef v) { setSlideProperty(contentColor_, std::move(v)); }
  bool ContentFontBold() const { return contentFontBold_; }
  void ContentFontBold(bool v) { setSlideProperty(contentFontBold_, v); }
  bool ContentFontItalic() const { return contentFontItalic_; }
  void ContentFontItalic(bool v) { setSlideProperty(contentFontItalic_, v); }
  // Empty: the system font.
  const QString& ContentFontName() const { return contentFontName_; }
  void ContentFontName(const QString& v) { setSlideProperty(contentFontName_, v); }
  // Points; 0 is the system font's size.
  int64_t ContentFontSize() const { return contentFontSize_; }
  void ContentFontSize(int64_t v) { setSlideProperty(contentFontSize_, v); }
  bool ContentFontUnderline() const { return contentFontUnderline_; }
  void ContentFontUnderline(bool v) { setSlideProperty(contentFontUnderline_, v); }
  bool HasBackground() const { return hasBackground_; }
  void HasBackground(bool v) { setProperty(hasBackground_, v, KestovaSuite::Dirty::Repaint); }
  bool HasBorder() const { return hasBorder_; }
  void HasBorder(bool v) { setProperty(hasBorder_, v, KestovaSuite::Dirty::Repaint); }
  // Milliseconds between automatic moves; below 250 is stored as 250.
  int64_t ImageInterval() const { return imageInterval_; }
  void ImageInterval(int64_t v);
  bool PauseOnFocus() const { return pauseOnFocus_; }
  void PauseOnFocus(bool v) { pauseOnFocus_ = v; }
  bool PauseOnHover() const { return pauseOnHover_; }
  void PauseOnHover(bool v) { pauseOnHover_ = v; }
  // The slide shown; -1 without slides. A value past the last slide is
  // stored as the last index; a negative one is kept until the next paint,
  // which shows slide 0 and stores 0. No repaint.
  int64_t SelectedItemIndex() const { return selectedItemIndex_; }
  void SelectedItemIndex(int64_t v);
  // The indicator strip; the band of each slide leaves room for it, so a
  // change renders the slides again.
  bool ShowSelectionIndicator() const { return showSelectionIndicator_; }
  void ShowSelectionIndicator(bool v);
  // The title's colour; Nil: as ContentColor's default.
  const ColorRef& TitleColor() const { return titleColor_; }
  void TitleColor(ColorRef v) { setSlideProperty(titleColor_, std::move(v)); }
  bool TitleFontBold() const { return titleFontBold_; }
  void TitleFontBold(bool v) { setSlideProperty(titleFontBold_, v); }
  bool TitleFontItalic() const { return titleFontItalic_; }
  void TitleFontItalic(bool v) { setSlideProperty(titleFontItalic_, v); }
  const QString& TitleFontName() const { return titleFontName_; }
  void TitleFontName(const QString& v) { setSlideProperty(titleFontName_, v); }
  int64_t TitleFontSize() const { return titleFontSize_; }
  void TitleFontSize(int64_t v) { setSlideProperty(titleFontSize_, v); }
  bool TitleFontUnderline() const { return titleFontUnderline_; }
  void TitleFontUnderline(bool v) { setSlideProperty(titleFontUnderline_, v); }
  // Read at every paint. A value outside the sixteen cuts: the current
  // slide at rest, the incoming one while a transition runs.
  Transitions Transition() const { return transition_; }
  void Transition(Transitions v) { transition_ = v; }
  // Milliseconds; 0 or less moves at the transition's first step.
  int64_t TransitionLength() const { return transitionLength_; }
  void TransitionLength(int64_t v) { transitionLength_ = v; }

  // ---- Slides -------------------------------------------------------------------
  // Add and AddAt raise NilObjectException for Nil, AddAt, ItemAt and RemoveAt
  // OutOfBoundsException outside the list (AddAt takes 0 up to the count);
  // nothing changes then. The first slide of an empty show becomes the one
  // shown. Adding or removing never moves SelectedItemIndex: another slide
  // may come to stand at it.
  virtual void Add(const ItemRef& item);
  virtual void AddAt(int64_t index, const ItemRef& item);
  // -1 when the slide is not in the list.
  virtual int64_t IndexOf(const ItemRef& item) const;
  virtual ItemRef ItemAt(int64_t index) const;
  int64_t Count() const { return int64_t(items_.size()); }
  // Through the transition (skipTransition False) or at once. Both wrap
  // around. Before the control has opened, a move through the transition
  // raises NilObjectException (no slide timer yet), as do Start and Stop.
  virtual void MoveNext(bool skipTransition);
  virtual void MovePrevious(bool skipTransition);
  // OutOfBoundsException when the slide is not in the list.
  virtual void Remove(const ItemRef& item);
  virtual void RemoveAt(int64_t index);
  virtual void Start();
  virtual void Stop();

  // ---- State, for tests ---------------------------------------------------------
  bool IsTransitioning() const { return isTransitioning_; }
  // Percent, 0 at rest.
  double TransitionProgress() const { return transitionProgress_; }
  // +1 or -1: the step of the next (or the running) transition.
  int64_t Direction() const { return direction_; }
  bool IsRunning() const;

  // Draws one frame of a transition: the cached pictures of the outgoing
  // and the incoming slide at progress p percent (0: the outgoing slide
  // whole). Returns False, drawing nothing, for a value outside the sixteen.
  static bool DrawTransition(Transitions transition, fw::Graphics& g, const fw::Ref<fw::Picture>& outgoing,
                             const fw::Ref<fw::Picture>& incoming, double p);

 protected:
  void onOpening() override;
  void onClosing() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  void onScaleFactorChanged(double factor) override;
  void sizeChanged(QSize oldSize) override;
  void changeEvent(QEvent* e) override;

 private:
  friend class KestovaSlideshowItem;

  template <typename T, typename V>
  void setSlideProperty(T& field, V&& value) {
    if (setProperty(field, std::forward<V>(value), KestovaSuite::Dirty::Repaint, KestovaSuite::Repaint::None))
      invalidateAll();
  }
  // Drops every slide's rendering.
  void invalidateAll();
  void move(int64_t step, bool skipTransition);
  // The index one step by direction_ from `from`, wrapping around.
  int64_t stepped(int64_t from) const;
  // The index a paint shows: SelectedItemIndex brought into the list.
  int64_t shownIndex() const;
  // Starts a transition unless a pause holds it back (a tick of the timer).
  void onNextSlide(bool heldByPauses);
  // One step of the transition clock of the given transition.
  void onTransitionProgress(uint64_t generation);
  void drawIndicator(fw::Graphics& g, int64_t shown) const;

  std::vector<ItemRef> items_;
  fw::Ref<fw::Timer> slideTimer_;
  int64_t direction_ = 1;
  bool isTransitioning_ = false;
  double transitionProgress_ = 0;
  double transitionStart_ = 0;  // milliseconds of the clock
  // Counts transitions begun or ended: a clock step of an earlier one finds
  // another count and stops.
  uint64_t generation_ = 0;
  bool isHovered_ = false;
  bool isFocused_ = false;

  bool allowKeyboardNavigation_ = true;
  ColorRef backgroundColor_, borderColor_, contentBackgroundColor_, contentColor_, titleColor_;
  bool contentFontBold_ = false, contentFontItalic_ = false, contentFontUnderline_ = false;
  QString contentFontName_;
  int64_t contentFontSize_ = 12;
  bool hasBackground_ = true;
  bool hasBorder_ = false;
  int64_t imageInterval_ = 5000;
  bool pauseOnFocus_ = true;
  bool pauseOnHover_ = true;
  int64_t selectedItemIndex_ = -1;
  bool showSelectionIndicator_ = true;
  bool titleFontBold_ = false, titleFontItalic_ = false, titleFontUnderline_ = false;
  QString titleFontName_;
  int64_t titleFontSize_ = 0;
  Transitions transition_ = Transitions::Fade;
  int64_t transitionLength_ = 1000;
};
