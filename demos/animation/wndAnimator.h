#pragma once
// The demonstration window of the tween engine. The pointer entering the
// target canvas fades its coloured area from red to blue, leaving it fades
// it back; each click on the target shrinks the area to a centred 20 x 20
// square (the caption fading to black) or grows it back to the whole canvas
// (the caption fading to white), plotting the tween's eased curve below and
// showing the seconds since the click and the percent done. The easing is
// the pop-up's row, the length the field's number of milliseconds. "Stop"
// ends the running tweens at once (and shakes itself), "NextKeyframe" does
// the same without the shake, and "Chaining" runs a keyframed sequence on
// the button itself and one on the window. Tween starts, the button's
// keyframes and caption sizes and the sequence's end go to the debug log.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <vector>

class KestovaAnimator;
class KestovaAnimatorControl;
class KestovaAnimatorKeyframe;
class KestovaAnimatorOperation;
class KestovaAnimatorWindow;

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextField;
class Graphics;
}  // namespace fw

class wndAnimator : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 688;

  explicit wndAnimator(const fw::Ref<fw::DatabaseRow>& product);
  ~wndAnimator() override;

  // ---- Controls ---------------------------------------------------------------
  const fw::Ref<KestovaAnimator>& gaDemo() const { return gaDemo_; }
  fw::DesktopCanvas* cnvTarget() const { return cnvTarget_; }
  fw::DesktopCanvas* cnvPlot() const { return cnvPlot_; }
  fw::DesktopLabel* lblElapsed() const { return lblElapsed_; }
  fw::DesktopLabel* lblPercent() const { return lblPercent_; }
  fw::DesktopPopupMenu* pmEasing() const { return pmEasing_; }
  fw::DesktopTextField* fldSpeed() const { return fldSpeed_; }
  fw::DesktopButton* btnStop() const { return btnStop_; }
  fw::DesktopButton* btnNextKeyframe() const { return btnNextKeyframe_; }
  fw::DesktopButton* btnBounce() const { return btnBounce_; }

  // ---- State ------------------------------------------------------------------
  // The fill of the coloured area; every assignment repaints the target.
  fw::Color currentBGColor() const { return currentBGColor_; }
  void currentBGColor(fw::Color color);
  fw::Color textColor() const { return textColor_; }
  // The coloured area of the target, in the target's coordinates.
  const fw::Rect& drawBounds() const { return drawBounds_; }
  bool isExpandedWidth() const { return isExpandedWidth_; }
  bool isExpandedHeight() const { return isExpandedHeight_; }
  // The plot's points: x in the plot's points, y the value (100 down to 0).
  const std::vector<QPointF>& animPoints() const { return animPoints_; }

  // The caption of the target.
  static QString TargetCaption() { return QStringLiteral("Mouse Over or Click Me"); }

 private:
  void gaDemoAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double percent, double value);
  void gaDemoAtKeyframe();
  void gaDemoAnimationStart(const fw::Ref<KestovaAnimatorOperation>& operation);
  void cnvTargetPaint(fw::Graphics& g);
  void cnvTargetMouseUp();
  void cnvTargetMouseEnter();
  void cnvTargetMouseExit();
  void cnvTargetOpening();
  void cnvPlotPaint(fw::Graphics& g);
  void btnStopPressed();
  void btnNextKeyframePressed();
  void btnBouncePressed();
  void eventResized();
  void bounceProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value);
  void bounceKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe);
  void bounceFinished();

  // The hover fade towards a colour, under the target's colour keys.
  void fadeTo(fw::Color color);
  // Queues one tween on gaDemo with the pop-up's easing and the field's
  // length.
  void queue(const QString& key, double start, double end);

  fw::Ref<KestovaAnimator> gaDemo_;
  QPointer<fw::DesktopCanvas> cnvTarget_;
  QPointer<fw::DesktopCanvas> cnvPlot_;
  QPointer<fw::DesktopLabel> lblElapsed_;
  QPointer<fw::DesktopLabel> lblPercent_;
  QPointer<fw::DesktopPopupMenu> pmEasing_;
  QPointer<fw::DesktopTextField> fldSpeed_;
  QPointer<fw::DesktopButton> btnStop_;
  QPointer<fw::DesktopButton> btnNextKeyframe_;
  QPointer<fw::DesktopButton> btnBounce_;

  fw::Color currentBGColor_ = fw::Color::RGB(255, 0, 0);
  fw::Color textColor_ = fw::Color::RGB(255, 255, 255);
  const fw::Color textColorStart_ = fw::Color::RGB(255, 255, 255);
  const fw::Color textColorEnd_ = fw::Color::RGB(0, 0, 0);
  fw::Rect drawBounds_;
  bool isExpandedWidth_ = true;
  bool isExpandedHeight_ = true;
  double msStart_ = 0;
  std::vector<QPointF> animPoints_;
  fw::Ref<KestovaAnimatorControl> animControl_;
  fw::Ref<KestovaAnimatorWindow> animWindow_;
};
