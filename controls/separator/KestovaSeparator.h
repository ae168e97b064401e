#pragma once
// KestovaSeparator: a divider, a horizontal or vertical line in one of
// fifteen styles (single, double and triple solid, dashed and dotted lines;
// single, double and triple inset and raised strips), coloured flat with the
// first of its colours or with a gradient through all of them. A display
// only: it draws itself and leaves every input event to its owner.
//
// Drawing. Every paint rebuilds one picture of the control's size in pixels
// (size times scale factor, truncated) with a separate mask: the colour
// plane is filled with the flat colour (or the gradient), and the style's
// painter marks in the mask which pixels show (line styles), or draws its
// bevel strips and marks them (relief styles). The picture object is kept
// while the pixel size holds. BorderWidth is in pixels, never scaled.
//
// File index (KestovaSeparator.cpp): properties and colours, paint, the
// line styles, the relief styles, the gradient.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaSeparator : public KestovaSuite::BaseCanvas {
 public:
  enum class Directions : int64_t { Horizontal = 0, Vertical = 1 };
  enum class Styles : int64_t {
    Solid = 0, DoubleSolid = 1, TripleSolid = 2, Dashed = 3, DoubleDashed = 4, TripleDashed = 5,
    Dotted = 6, DoubleDotted = 7, TripleDotted = 8, Inset = 9, DoubleInset = 10, TripleInset = 11,
    Raised = 12, DoubleRaised = 13, TripleRaised = 14 };

  KestovaSeparator();
  ~KestovaSeparator() override;

  // ---- Properties (each change repaints at once) ---------------------------------
  // Pen of the solid styles and the shift of every line style, in pixels.
  int64_t BorderWidth() const { return border_; }
  void BorderWidth(int64_t v) { set(border_, v); }
  bool IsGradient() const { return isGradient_; }
  void IsGradient(bool on) { set(isGradient_, on); }
  // 0 is horizontal; any other value draws vertically.
  int64_t Orientation() const { return orientation_; }
  void Orientation(int64_t v) { set(orientation_, v); }
  void Orientation(Directions d) { Orientation(int64_t(d)); }
  // Values outside 0-14 draw nothing.
  int64_t Style() const { return style_; }
  void Style(int64_t v) { set(style_, v); }
  void Style(Styles s) { Style(int64_t(s)); }

  // ---- Colours ---------------------------------------------------------------------
  // The colour stops: the first colours a flat separator, all of them in
  // order make the gradient. A direct change shows at the next paint.
  std::vector<fw::Color> Colors;
  virtual void AddColor(fw::Color c);
  // Outside 0 .. last index: nothing happens, not even a repaint.
  virtual void ChangeColor(int64_t index, fw::Color c);
  // Above the last index nothing is removed but the control still repaints;
  // a negative index raises OutOfBoundsException and changes nothing.
  virtual void RemoveColor(int64_t index);
  virtual void RemoveAllColors();

  // ---- Shared with the splitter ------------------------------------------------------
  // Fills g with a two-colour gradient, one line per whole offset from the
  // far end back to 0: second colour at 0, first at the full extent; top to
  // bottom when vertical, else left to right. The weights are formed first
  // and each channel truncated, so equal stops can come out one lower.
  static void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);

  // How many times the picture was rebuilt (one per paint); for tests and
  // benchmarks.
  int64_t RepaintCount() const { return repaints_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  // Every setter repaints before it returns: nothing is cached to drop.
  template <typename T, typename V>
  void set(T& field, V&& value) {
    setProperty(field, std::forward<V>(value), KestovaSuite::Dirty::Repaint, KestovaSuite::Repaint::Now);
  }

  void repaint();
  bool horizontal() const { return orientation_ == 0; }
  // Line styles: the mask only.
  void drawSolid(fw::Graphics& mg);
  void drawSolidBand(fw::Graphics& mg, int lines);
  void drawMarks(fw::Graphics& mg, int lines, bool dashes);
  // Relief styles: the picture plane and the mask.
  void drawPartInset(fw::Graphics& g);
  void drawPartRaised(fw::Graphics& g);
  void drawRelief(fw::Graphics& pg, fw::Graphics& mg, bool raised, const std::vector<double>& offsets,
                  bool maskPenScaled);
  // Gradients along the length, one segment per pair of neighbouring stops.
  void drawGradient(fw::Graphics& pg, bool vertical);

  int64_t border_ = 1;
  bool isGradient_ = false;
  int64_t orientation_ = 0;
  int64_t style_ = 0;
  fw::Ref<fw::Picture> picBuffer_;
  int64_t repaints_ = 0;
};
