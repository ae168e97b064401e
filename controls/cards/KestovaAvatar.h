#pragma once
// KestovaAvatar: stands for one person. It shows the person's picture, or
// else the initials of UserName, inside a rounded rectangle or an oval
// filling the control, or a rounded diamond centred in it; draws an outline
// and, on request, a status dot at the lower right.
//
// The pointer counts as over the avatar only where the shape's fill is
// drawn (the layout's region, known before any paint): there the avatar takes its hover colours, shows
// the finger cursor and UserName as a tooltip, may show the initials instead
// of the picture (ShowInitialsOnHover), and raises MouseEnter and MouseExit.
// Pressed and DoublePressed follow a release or double click on that same
// drawn region; a disabled avatar takes no press and does not hover. No keys.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QEvent;

namespace fw {
class Graphics;
class GraphicsPath;
class Picture;
}  // namespace fw

class KestovaAvatar : public KestovaSuite::BaseCanvas {
 public:
  enum class Shapes : int64_t {
    Rectangle = 0,  // rounded rectangle over the whole control
    Oval = 1,       // oval inscribed in the control
    Diamond = 2,    // rounded rhombus in the centred square of the smaller side
  };

  KestovaAvatar();
  ~KestovaAvatar() override;

  // ---- Properties ----------------------------------------------------------------
  QString UserName() const { return username_; }
  void UserName(const QString& name) { setProperty(username_, name, KestovaSuite::Dirty::Layout); }
  // Drawn instead of the initials; shared with the caller, not copied.
  const fw::Ref<fw::Picture>& Image() const { return image_; }
  void Image(fw::Ref<fw::Picture> picture) { setProperty(image_, std::move(picture)); }
  Shapes Shape() const { return shape_; }
  void Shape(Shapes shape) { setProperty(shape_, shape, KestovaSuite::Dirty::Layout); }
  // Corner rounding in points, clamped on set to 0 .. half the smaller side.
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double radius);
  int64_t BorderWidth() const { return borderWidth_; }
  void BorderWidth(int64_t width) { setProperty(borderWidth_, width); }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color color) { setProperty(backgroundColor_, color); }
  fw::Color BackgroundColorHover() const { return backgroundColorHover_; }
  void BackgroundColorHover(fw::Color color) { setProperty(backgroundColorHover_, color); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color color) { setProperty(borderColor_, color); }
  fw::Color BorderColorHover() const { return borderColorHover_; }
  void BorderColorHover(fw::Color color) { setProperty(borderColorHover_, color); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color color) { setProperty(textColor_, color); }
  fw::Color TextColorHover() const { return textColorHover_; }
  void TextColorHover(fw::Color color) { setProperty(textColorHover_, color); }
  bool HasStatus() const { return hasStatus_; }
  void HasStatus(bool on) { setProperty(hasStatus_, on); }
  fw::Color StatusColor() const { return statusColor_; }
  void StatusColor(fw::Color color) { setProperty(statusColor_, color); }
  // A plain setting: changing it repaints nothing by itself.
  bool ShowInitialsOnHover() const { return showInitialsOnHover_; }
  void ShowInitialsOnHover(bool on) { showInitialsOnHover_ = on; }

  // ---- Events -------------------------------------------------------------------
  fw::Event<void()> DoublePressed;
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void()> Pressed;

 protected:
  // ---- Geometry -----------------------------------------------------------------
  // The status dot's ring and dot in a control of width x height points.
  static std::pair<fw::Rect, fw::Rect> statusRects(double width, double height);
  // Whether (x, y) lies where the shape's fill is drawn; False outside the
  // control and for a diamond too round to draw.
  bool inDrawnRegion(double x, double y) const;

  // ---- Framework events, taken over -------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;

  virtual void onPressed() { Pressed(); }
  virtual void onAvatarDoublePressed() { DoublePressed(); }
  virtual void onAvatarMouseEnter() { MouseEnter(); }
  virtual void onAvatarMouseExit() { MouseExit(); }

 private:
  // What the size, shape and name decide, computed outside any paint.
  struct Layout {
    fw::Ref<fw::Picture> region;  // one pixel per point: black where the fill goes, white elsewhere
    QString initials;
    int fontSize = 0;  // the initials' fitted size
  };
  const Layout& layout() const;
  Layout computeLayout() const;

  static fw::Ref<fw::GraphicsPath> getDiamondPath(double w, double h, double r);
  static fw::Ref<fw::Picture> getDiamondFill(double size, double r, fw::Color colour);
  fw::Ref<fw::Picture> getDiamondBorder(double size, double r) const;
  fw::Ref<fw::Picture> getImage(double width, double height) const;
  void leaveHover();

  QString username_;
  fw::Ref<fw::Picture> image_;
  Shapes shape_ = Shapes::Rectangle;
  double borderRadius_ = 0;
  int64_t borderWidth_ = 3;
  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color backgroundColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color textColor_ = fw::Color::RGB(255, 255, 255);
  fw::Color textColorHover_ = fw::Color::RGB(0, 0, 0);
  bool hasStatus_ = false;
  fw::Color statusColor_ = fw::Color::RGB(0, 0, 0);
  bool showInitialsOnHover_ = true;

  bool isMouseOver_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
