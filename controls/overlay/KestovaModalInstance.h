#pragma once
// KestovaModalInstance: one in-window modal. While shown it covers its whole
// window with a picture of that window under a dark tint, disables the
// window's own controls and presents one content (a KestovaModalContainer)
// at one of nine places; the content enters and leaves in one of twelve
// animation styles. KestovaModal keeps a window's modals and finds them by
// name (the control Name given to the constructor).
//
// Life of a modal: hidden -> showing (the "in" tween: the overlay draws a
// picture of the content moving in) -> shown (the live content is a child of
// the overlay, which holds the keyboard focus) -> hiding (the "out" tween)
// -> hidden. Shown and Hidden mark the ends of the tweens. Show and Hide act
// only from the states that make sense: Show needs a window and a content,
// Hide a shown content.
//
// Keys: while the modal is up (showing or shown) every press that reaches
// the overlay is consumed, and while it is shown its releases go to the
// content (Return and Enter raise its EnterKeyPressed, Escape its
// EscapeKeyPressed). A hiding or hidden modal takes no key, so a key typed
// after an answer answers nothing. When it has hidden, the focus goes back
// to the control that had it before the show, if that control is still
// there, visible, enabled and takes the focus; otherwise no control keeps
// it. A refit to a resized window hides and shows the content again: the
// content's control that had the focus has it back after. With
// DismissOnPress a click released outside the content hides the modal. The content's result (its Action) comes out as
// DataAvailable; the modal does not hide itself on a result.
//
// The window's controls: when the modal first captures the window it records
// each control's Enabled state and disables them; when it has hidden, or is
// closed while shown, each control gets exactly its recorded state back.
//
// The overlay takes the content's Action slot, and its Resized slot when that
// is free (a content resize then re-places it). Its own input, focus and
// drag events are withheld from the owner, who sees only DataAvailable,
// Hidden, Paint and Shown.

#include "controls/overlay/KestovaModalContainer.h"
#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaReveal.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace fw {
class DesktopWindow;
class Picture;
class ShadowBrush;
}  // namespace fw

class KestovaModalInstance : public KestovaSuite::BaseCanvas {
 public:
  // The reveal styles, shared with every control that reveals a picture.
  using AnimationStyles = KestovaSuite::RevealStyle;
  // column x 3 + row: columns left, centre, right; rows top, middle, bottom.
  enum class Placements : int64_t {
    LeftTop = 0,
    LeftMiddle = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterMiddle = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightMiddle = 7,
    RightBottom = 8,
  };

  // A modal named `name` around `content` (which may be Nil: such a modal
  // never shows). The modal owns the content. It starts invisible and on no
  // window: KestovaModal::Add places it, KestovaModal::Show shows it.
  KestovaModalInstance(const QString& name, KestovaModalContainer* content);
  ~KestovaModalInstance() override;

  // ---- Events (Paint is the canvas's, raised after the overlay has drawn) ----
  // The content's result, the same dictionary object.
  fw::Event<void(const fw::Ref<fw::Dictionary>& result)> DataAvailable;
  // The hide tween has ended (not in a resize cycle).
  fw::Event<void()> Hidden;
  // The show tween has ended (not in a resize cycle); the content's own
  // Shown follows.
  fw::Event<void()> Shown;

  // ---- Properties (set between construction and Show) ---------------------
  KestovaAnimator::Easings AnimationEasing = KestovaAnimator::Easings::Linear;
  // Milliseconds of each tween. Show and Hide set it to 0 whenever the style
  // is None, and it keeps that value.
  int64_t AnimationLength = 750;
  AnimationStyles AnimationStyle = AnimationStyles::Fade;
  // Fill of the content's rounded background when the content has no
  // background colour of its own; Nil: the system window colour.
  fw::Ref<fw::ColorGroup> BackgroundColor;
  // Corner radius of the content's background, in points.
  int64_t BorderRadius = 0;
  // A click released on the overlay outside the content hides the modal.
  bool DismissOnPress = false;
  // Laid over the window picture instead of the standard dark tint.
  fw::Ref<fw::ColorGroup> OverlayColor;
  Placements Placement = Placements::CenterMiddle;
  // Distance kept from each edge a placement touches, in points.
  int64_t PlacementBoundaryMargin = 10;
  // The owner's own value; the modal never reads it.
  fw::Variant Tag;

  // The content shown by this modal.
  KestovaModalContainer* Container() const { return container_; }

  // ---- Operations -----------------------------------------------------------
  // Captures the window, disables its controls, lays the overlay over the
  // window, places the content and starts the show tween. Nothing without a
  // window or a content.
  virtual void Show();
  // Captures the content as it is now and starts the hide tween. Nothing
  // unless the content is shown (during a show tween, or when hidden).
  virtual void Hide();
  // Re-lays out a shown modal without events: a hide and a show of length 0.
  // With redraw the window and content pictures are captured anew (the window
  // changed size); without, the old pictures are kept (the content changed
  // size). Ignored while a tween runs and while the modal is hidden.
  virtual void Resize(bool redraw);

  // ---- State, for the owner and for tests -----------------------------------
  // True from the start of a show or hide until its tween ends.
  bool IsAnimating() const { return isAnimating_; }
  // The tween's position: 0 content absent, 100 content in place.
  double AnimationValue() const { return animationValue_; }
  // Where the content stands (or will stand) for the placement, for an
  // overlay of width x height: the x and y of its top-left corner.
  std::pair<double, double> PlacementPosition(double width, double height) const;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onClosing() override;
  // Every click stops at the overlay, and so does every key press while the
  // modal is up.
  bool onKeyDown(const QString&) override;
  void onKeyUp(const QString& key) override;
  bool onMouseDown(double, double) override { return true; }
  void onMouseUp(double x, double y) override;
  void onScaleFactorChanged(double) override { Refresh(false); }

 private:
  enum class Phase { Hidden, Showing, Shown, Hiding };
  Phase phase() const;
  // The content's result and size changes.
  void onDataAvailable(const fw::Ref<fw::Dictionary>& result);
  void onResize();
  void attachContent();
  void detachContent();
  // The animator's notices.
  void onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value);
  void onAnimationComplete(const fw::Ref<KestovaAnimatorOperation>& operation);
  void queue(const QString& name, double from, double to);

  // Whether Show and Hide capture pictures now (always, except in a resize
  // cycle without redraw).
  bool captures() const { return !doResize_ || resizeRedraw_; }
  fw::Color contentColor() const;
  fw::Rect contentRect() const;
  // One frame of a tween: where the content picture goes, which part of it
  // is drawn, or whether a composed picture is drawn instead.
  KestovaSuite::RevealGeometry frameFor(double v) const;
  void captureContent();
  void drawOverlay();
  void drawContainer();

  // The window's controls: collect, disable with a record, restore.
  void getControls(fw::ControlParent* source, std::vector<fw::DesktopUIControl*>& list) const;
  void disableControls();
  void restoreControls();
  // The window's focus: noted as a show begins, given back after the hide.
  void noteFocus();
  void returnFocus();
  // The content's focus: noted as a refit begins, given back as it ends.
  void noteContentFocus();
  bool resumeContentFocus();

  QPointer<KestovaModalContainer> container_;
  bool tookResized_ = false;
  double animationValue_ = 0;
  fw::Ref<fw::Picture> containerImage_;
  fw::Ref<fw::ShadowBrush> containerShadow_;
  bool doResize_ = false;
  fw::Ref<KestovaAnimator> imageAnimator_;
  bool isAnimating_ = false;
  bool isReducedTransparency_ = false;
  bool resizeRedraw_ = false;
  fw::Ref<fw::Picture> windowImage_;
  // The tween whose end decides the state; an older one cut short by a new
  // Show ends without effect.
  fw::Ref<KestovaAnimatorOperation> currentOperation_;
  // Each window control's Enabled state when the modal first disabled it.
  std::vector<std::pair<QPointer<fw::DesktopUIControl>, bool>> savedStates_;
  bool holdsStates_ = false;
  // Where the focus was before the show.
  QPointer<fw::DesktopUIControl> focusBefore_;
  // The content's widget that had the focus when a refit began.
  QPointer<QWidget> contentFocus_;
};
