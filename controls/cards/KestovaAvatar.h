#pragma once
// KestovaAvatar: stands for one person. It shows the person's picture, or
// else the initials of UserName, inside a rounded rectangle or an oval
// filling the control, or a rounded diamond centred in it; draws an outline
// and, on request, a status dot at the lower right.
//
// The pointer counts as over the avatar only where the shape's fill was
// drawn at the last paint: there the avatar takes its hover colours, shows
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

  // ---- Properties (each setter repaints) -----------------------------------------
  QString UserName() const { return mUsername; }
  void UserName(const QString& name);
  // Drawn instead of the initials; shared with the caller, not copied.
  const fw::Ref<fw::Picture>& Image() const { return mImage; }
  void Image(fw::Ref<fw::Picture> picture);
  Shapes Shape() const { return mShape; }
  void Shape(Shapes shape);
  // Corner rounding in points, clamped on set to 0 .. half the smaller side.
  double BorderRadius() const { return mBorderRadius; }
  void BorderRadius(double radius);
  int64_t BorderWidth() const { return mBorderWidth; }
  void BorderWidth(int64_t width);
  fw::Color BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Color color);
  fw::Color BackgroundColorHover() const { return mBackgroundColorHover; }
  void BackgroundColorHover(fw::Color color);
  fw::Color BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Color color);
  fw::Color BorderColorHover() const { return mBorderColorHover; }
  void BorderColorHover(fw::Color color);
  fw::Color TextColor() const { return mTextColor; }
  void TextColor(fw::Color color);
  fw::Color TextColorHover() const { return mTextColorHover; }
  void TextColorHover(fw::Color color);
  bool HasStatus() const { return mHasStatus; }
  void HasStatus(bool on);
  fw::Color StatusColor() const { return mStatusColor; }
  void StatusColor(fw::Color color);
  // A plain setting: changing it repaints nothing by itself.
  bool ShowInitialsOnHover() const { return mShowInitialsOnHover; }
  void ShowInitialsOnHover(bool on) { mShowInitialsOnHover = on; }

  // ---- Events -------------------------------------------------------------------
  fw::Event<void()> DoublePressed;
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void()> Pressed;

 protected:
  // ---- Geometry -----------------------------------------------------------------
  // The status dot's ring and dot in a control of width x height points.
  static std::pair<fw::Rect, fw::Rect> statusRects(double width, double height);
  // Whether (x, y) lies where the last paint drew the shape's fill; False
  // before the first paint and outside the control.
  bool inDrawnRegion(double x, double y) const;

  // ---- Framework events, taken over -------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override {}
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}
  bool onMouseWheel(double, double, int, int) override { return false; }
  void onActivated() override {}
  void onDeactivated() override {}
  void onFocusReceived() override {}
  void onFocusLost() override {}
  void onScaleFactorChanged(double) override { Refresh(); }

  virtual void onPressed() { Pressed(); }
  virtual void onAvatarDoublePressed() { DoublePressed(); }
  virtual void onAvatarMouseEnter() { MouseEnter(); }
  virtual void onAvatarMouseExit() { MouseExit(); }

 private:
  static fw::Ref<fw::GraphicsPath> getDiamondPath(double w, double h, double r);
  fw::Ref<fw::Picture> getDiamondFill(double size, double r) const;
  fw::Ref<fw::Picture> getDiamondBorder(double size, double r) const;
  fw::Ref<fw::Picture> getImage(double width, double height) const;
  void leaveHover();

  QString mUsername;
  fw::Ref<fw::Picture> mImage;
  Shapes mShape = Shapes::Rectangle;
  double mBorderRadius = 0;
  int64_t mBorderWidth = 3;
  fw::Color mBackgroundColor = fw::Color::RGB(0, 0, 0);
  fw::Color mBackgroundColorHover = fw::Color::RGB(0, 0, 0);
  fw::Color mBorderColor = fw::Color::RGB(0, 0, 0);
  fw::Color mBorderColorHover = fw::Color::RGB(0, 0, 0);
  fw::Color mTextColor = fw::Color::RGB(255, 255, 255);
  fw::Color mTextColorHover = fw::Color::RGB(0, 0, 0);
  bool mHasStatus = false;
  fw::Color mStatusColor = fw::Color::RGB(0, 0, 0);
  bool mShowInitialsOnHover = true;

  fw::Ref<fw::Picture> drawnRegion;  // opaque white except where the fill was drawn
  bool isMouseOver = false;
};
