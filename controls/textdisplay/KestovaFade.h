#pragma once
// The fade controls draw a horizontal gradient over an ordered list of
// colour stops (Colors, left to right), one segment per pair of neighbours.
//
// KestovaFadeLabel: one line of text cut out of the gradient, as through a
// stencil, over an optional background colour, with an optional one-pixel
// frame and a transparency for the text (0 opaque, 255 invisible; the frame
// stays opaque). Fewer than three stops draw the text black. Drawn at the
// screen's scale factor.
//
// KestovaFadePanel: its whole area filled with the gradient turned by
// Rotation degrees, with an optional one-point frame. The gradient is that
// of a square 1.5 times the longer side turned about its centre; the buffer
// holds the part of the square under the panel's part in view, kept while
// that part stays.
//
// Both redraw their picture only when a property, a stop, the size or the
// scale factor changed. Colors is open to code; a change to it shows at the
// next paint. No input.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

namespace KestovaFade {
// Fills g with a gradient from b at 0 to a at its far edge (height when
// vertical, else width), one line per pixel; channels truncated, opaque.
void DrawGradient(fw::Graphics& g, fw::Color a, fw::Color b, bool vertical);
// Draws one segment per pair of neighbouring stops from x on, each
// trunc(width / pairs) wide and height high; returns where the last ended.
// Segments narrower than a pixel are left out.
double DrawStops(fw::Graphics& g, const std::vector<fw::Color>& stops, double x, double width, double height);
}  // namespace KestovaFade

class KestovaFadeLabel : public KestovaSuite::BaseCanvas {
 public:
  KestovaFadeLabel();
  ~KestovaFadeLabel() override;

  std::vector<fw::Color> Colors;
  virtual void AddColor(fw::Color c);
  // An index above the last removes nothing; a negative one raises
  // OutOfBoundsException.
  virtual void RemoveColor(int64_t index);
  virtual void RemoveAllColors();

  // ---- Properties -----------------------------------------------------------------
  // 0 left, 1 centre, 2 right; other values put the text at x 0.
  int64_t Alignment() const { return alignment_; }
  void Alignment(int64_t a) { setProperty(alignment_, a); }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color c) { setProperty(backgroundColor_, c); }
  bool Bold() const { return bold_; }
  void Bold(bool on) { setProperty(bold_, on); }
  bool Border() const { return border_; }
  void Border(bool on) { setProperty(border_, on); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  bool Italic() const { return italic_; }
  void Italic(bool on) { setProperty(italic_, on); }
  QString Text() const { return text_; }
  void Text(const QString& t) { setProperty(text_, t); }
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& f) { setProperty(textFont_, f); }
  // Points; 0 stands for 12 and reads 12 after the next paint.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t s) { setProperty(textSize_, s); }
  // Grey level of the text in its stencil: 0 opaque, 255 invisible.
  int64_t Transparency() const { return transparency_; }
  void Transparency(int64_t t) { setProperty(transparency_, t); }
  bool Underline() const { return underline_; }
  void Underline(bool on) { setProperty(underline_, on); }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  fw::Ref<fw::Picture> makePicture() const;

  int64_t alignment_ = 0;
  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0, 255);
  bool bold_ = false;
  bool border_ = false;
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  bool italic_ = false;
  QString text_;
  QString textFont_;
  int64_t textSize_ = 0;
  int64_t transparency_ = 0;
  bool underline_ = false;
  std::vector<fw::Color> drawnStops_;
  KestovaSuite::PictureCache picture_;
};

class KestovaFadePanel : public KestovaSuite::BaseCanvas {
 public:
  KestovaFadePanel();
  ~KestovaFadePanel() override;

  std::vector<fw::Color> Colors;
  virtual void AddColor(fw::Color c);
  virtual void RemoveColor(int64_t index);
  virtual void RemoveAllColors();

  // ---- Properties -----------------------------------------------------------------
  bool Border() const { return border_; }
  void Border(bool on) { setProperty(border_, on, KestovaSuite::Dirty::Repaint); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c, KestovaSuite::Dirty::Repaint); }
  // Degrees.
  int64_t Rotation() const { return rotation_; }
  void Rotation(int64_t degrees) { setProperty(rotation_, degrees, KestovaSuite::Dirty::Repaint); }
  // The turn in radians: degrees / 57.2958.
  double RotationRadians() const { return double(rotation_) / 57.2958; }

  // The side of the square the gradient is drawn into, in points; 0 before
  // the first paint.
  int BufferSide() const { return side_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  bool border_ = false;
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  // The columns [x, x + width) and rows [y, y + height) of the square that
  // the buffer holds: those under the part in view, at most a picture's
  // largest side each way.
  struct Window {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Window&) const = default;
  };
  Window bufferWindow(int side) const;
  void drawWindow(const Window& w, int side);

  int64_t rotation_ = 0;
  int side_ = 0;
  Window window_;
  fw::Ref<fw::Picture> buffer_;
  std::vector<fw::Color> drawnStops_;
  uint64_t drawnStamp_ = 0;
};
