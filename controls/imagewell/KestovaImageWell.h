#pragma once
// KestovaImageWell: one picture on a filled background that the user looks
// at: zoomed in whole steps (levels -4 .. -1 shrink, 1 .. 4 enlarge; 0 is
// no level), moved with the pointer (snapped to the grid when SnapToGrid)
// or the arrow keys, under a caption strip along the bottom edge with the
// Zoom In and Zoom Out actions at its right end and Open File at its left.
// The strip shows all the time (ShowCaption) or slides in while the
// pointer is over the control (ShowCaptionOnHover as well).
//
// Pointer: a quick press and release on the well (under 10 ticks, no
// unsnapped pan) is a click: on an action it acts (ClickOpen for Open
// File), elsewhere it raises Click. With a picture shown and AllowDrag
// off, presses do nothing.
// A picture pushed past a 10-point margin jumps back to the edge it left
// at the release. Keys (with the focus and EnableKeyboardMovement): the
// arrows move the picture SmallKeyboardMovement points, with Shift
// LargeKeyboardMovement; no key is consumed.
//
// The well opens no file and takes no drop itself: its owner answers
// ClickOpen, or a drop it registered, by setting Image.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class QEvent;

namespace fw {
class Graphics;
class Picture;
class Timer;
}  // namespace fw

class KestovaImageWell : public KestovaSuite::BaseCanvas {
 public:
  KestovaImageWell();
  ~KestovaImageWell() override;

  // ---- Properties -----------------------------------------------------------------
  // The pointer may move the picture.
  bool AllowDrag() const { return allowDrag_; }
  void AllowDrag(bool on) { allowDrag_ = on; }
  fw::Color BGColor() const { return bgColor_; }
  void BGColor(fw::Color c) { setProperty(bgColor_, c); }
  bool Border() const { return border_; }
  void Border(bool on) { setProperty(border_, on); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  // The strip's text while the pointer is over no action.
  QString Caption() const { return caption_; }
  void Caption(const QString& text) { setProperty(caption_, text); }
  fw::Color CaptionBGColor() const { return captionBGColor_; }
  void CaptionBGColor(fw::Color c) { setProperty(captionBGColor_, c); }
  fw::Color CaptionForeColor() const { return captionForeColor_; }
  void CaptionForeColor(fw::Color c) { setProperty(captionForeColor_, c); }
  // Percent: 100 opaque, 0 invisible.
  int CaptionOpacity() const { return captionOpacity_; }
  void CaptionOpacity(int percent) { setProperty(captionOpacity_, percent); }
  bool EnableKeyboardMovement() const { return enableKeyboardMovement_; }
  void EnableKeyboardMovement(bool on) { enableKeyboardMovement_ = on; }
  fw::Color GridColor() const { return gridColor_; }
  void GridColor(fw::Color c) { setProperty(gridColor_, c); }
  int GridOpacity() const { return gridOpacity_; }
  void GridOpacity(int percent) { setProperty(gridOpacity_, percent); }
  // Points between grid lines and snap points; 0 or less is stored as 1.
  int GridSize() const { return gridSize_; }
  void GridSize(int size) { setProperty(gridSize_, size <= 0 ? 1 : size); }
  // Shared with the caller. Every set, of the picture held too, goes back
  // to level 1 and centres it; Nil keeps the last position and size.
  const fw::Ref<fw::Picture>& Image() const { return image_; }
  void Image(fw::Ref<fw::Picture> picture);
  // The picture's top-left corner in points; no bounds, no snapping.
  int ImageX() const { return imageX_; }
  void ImageX(int x) { setProperty(imageX_, x, KestovaSuite::Dirty::Layout); }
  int ImageY() const { return imageY_; }
  void ImageY(int y) { setProperty(imageY_, y, KestovaSuite::Dirty::Layout); }
  int LargeKeyboardMovement() const { return largeKeyboardMovement_; }
  void LargeKeyboardMovement(int points) { largeKeyboardMovement_ = points; }
  bool ShowCaption() const { return showCaption_; }
  void ShowCaption(bool on);
  bool ShowCaptionOnHover() const { return showCaptionOnHover_; }
  void ShowCaptionOnHover(bool on);
  bool ShowGrid() const { return showGrid_; }
  void ShowGrid(bool on) { setProperty(showGrid_, on); }
  bool ShowOpenInCaption() const { return showOpenInCaption_; }
  void ShowOpenInCaption(bool on) { setProperty(showOpenInCaption_, on); }
  bool ShowZoomInCaption() const { return showZoomInCaption_; }
  void ShowZoomInCaption(bool on) { setProperty(showZoomInCaption_, on); }
  int SmallKeyboardMovement() const { return smallKeyboardMovement_; }
  void SmallKeyboardMovement(int points) { smallKeyboardMovement_ = points; }
  bool SnapToGrid() const { return snapToGrid_; }
  void SnapToGrid(bool on) { setProperty(snapToGrid_, on); }
  // Any level but 0 while a picture is shown (0 is refused then).
  int ZoomLevel() const { return zoomLevel_; }
  void ZoomLevel(int level);

  // Whether the zoom actions would act now; a subclass may govern them.
  virtual bool CanZoomIn() const;
  virtual bool CanZoomOut() const;

  // ---- Events ---------------------------------------------------------------------
  fw::Event<void()> Click;
  fw::Event<void()> ClickOpen;
  // Declared for owners that listen to it; the well never raises it.
  fw::Event<void()> ValueChanged;

 protected:
  // Where things are, in points: the strip's top edge (the control's height
  // when it is hidden) and the picture.
  struct Layout {
    double stripTop = 0;
    fw::Rect picture;  // empty without a picture
  };
  const Layout& layout() const;

  // The nearest grid point on each axis, within the control.
  int GetNearestX(int value) const;
  int GetNearestY(int value) const;
  // State for tests and subclasses.
  int ZoomWidth() const { return zoomWidth_; }
  int ZoomHeight() const { return zoomHeight_; }
  // Buffer pixels of the strip showing: 0 .. trunc(20 * scale).
  int CaptionPosition() const { return captionPosition_; }
  // The label of the action under the pointer, or empty.
  const QString& ActionLabel() const { return actionLabel_; }

  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onPressLost() override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  bool onKeyDown(const QString& key) override;

 private:
  enum class Band { None, ZoomIn, ZoomOut, Elsewhere };
  bool inPicture(double x, double y) const;
  bool inStrip(double y) const { return y > layout().stripTop; }
  void zoomTo(int level);
  void clickZoomIn();
  void clickZoomOut();
  // Puts a picture pushed past the margin back at the edge it left;
  // answers whether it moved.
  bool applyBounds();
  void slide(int direction);
  void slideStep();

  // Painting, in buffer pixels.
  fw::Ref<fw::Picture> drawBuffer() const;
  void DrawBG(fw::Graphics& g) const;
  void DrawImage(fw::Graphics& g, int width, int height) const;
  fw::Ref<fw::Picture> DrawGrid(int width, int height) const;
  void DrawCaption(fw::Graphics& g, int width, int height) const;
  void DrawBorder(fw::Graphics& g, int width, int height) const;
  void DrawDisabledLayer(fw::Graphics& g, int width, int height) const;
  fw::Ref<fw::Picture> DrawZoomIn(fw::Color c) const;
  fw::Ref<fw::Picture> DrawZoomOut(fw::Color c) const;
  fw::Ref<fw::Picture> DrawOpen(fw::Color c) const;

  bool allowDrag_ = false;
  fw::Color bgColor_;
  bool border_ = false;
  fw::Color borderColor_;
  QString caption_;
  fw::Color captionBGColor_;
  fw::Color captionForeColor_;
  int captionOpacity_ = 0;
  bool enableKeyboardMovement_ = false;
  fw::Color gridColor_;
  int gridOpacity_ = 0;
  int gridSize_ = 5;
  fw::Ref<fw::Picture> image_;
  int imageX_ = 0, imageY_ = 0;
  int largeKeyboardMovement_ = 10;
  bool showCaption_ = false;
  bool showCaptionOnHover_ = false;
  bool showGrid_ = true;
  bool showOpenInCaption_ = false;
  bool showZoomInCaption_ = false;
  int smallKeyboardMovement_ = 1;
  bool snapToGrid_ = true;
  int zoomLevel_ = 1;

  int zoomWidth_ = 0, zoomHeight_ = 0;
  int lastZoomLevel_ = 0;
  int captionPosition_ = 0;
  QString actionLabel_;
  bool isMouseOver_ = false;
  bool isAnimating_ = false;
  int slideDirection_ = 0;
  fw::Ref<fw::Timer> slideTimer_;
  int64_t downTicks_ = 0;
  bool dragStartedInImage_ = false;
  bool wasDrag_ = false;
  double lastX_ = 0, lastY_ = 0;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
