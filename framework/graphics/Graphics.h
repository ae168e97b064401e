#pragma once
// Graphics: the drawing surface of a picture or of a control's paint event.
//
// Coordinates and sizes are in points; ScaleX/ScaleY pixels per point. The
// settings (colour, pen, font, brush, shadow, transparency, transformation,
// clip) persist until changed; SaveState/RestoreState keep and bring back
// all of them.
//
// Geometry of outlines, drawn with PenSize p:
//  - DrawRectangle/DrawRoundRectangle/DrawOval(x, y, w, h) lie INSIDE the
//    rectangle: the outline covers x..x+w and y..y+h, like the fill.
//  - DrawLine(x1, y1, x2, y2) covers the p x p square (top-left corner on
//    the line) swept from one end to the other: a horizontal line at y with
//    pen 1 fills the pixel row y..y+1, from x1 to x2 + 1. LineCap Round
//    gives round ends instead.
//  - DrawPolygon strokes the same way as DrawLine; DrawPath strokes centred
//    on the path with LineCap, LineJoin and LineDash.
//  - Round rectangle arc width and height are diameters of the corner ellipse.
// Text: DrawText's y is the BASELINE of the first line; lines follow at
// TextHeight() intervals. No text measure is ever negative, whatever the
// font size (where the platform's metrics overflow, the measure is 0).

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace fw {

class GraphicsBrush;
class GraphicsPath;
class Object2D;
class Picture;
class ShadowBrush;

class Graphics {
 public:
  enum class LineCapTypes { Butt = 0, Round = 1, Square = 2 };
  enum class LineJoinTypes { Miter = 0, Bevel = 1, Round = 2 };
  // Pixel, Point and Default are all points (device-independent pixels).
  enum class FontUnits { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

  // Over the painter of a paint event: the painter's logical coordinates are
  // points (Qt applies the device pixel ratio), the surface is widthPoints x
  // heightPoints and scaleFactor is the device pixel ratio. The painter's
  // state is restored when this Graphics ends.
  Graphics(QPainter& painter, double widthPoints, double heightPoints, double scaleFactor);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // The application's font changed: every Graphics makes its font again at
  // its next use, as a new one would. Each Graphics watches the application
  // for it with a filter of its own until the framework's application-wide
  // key filter (framework/ui) says it hears the change and tells it here:
  // one filter fewer on every event of the program.
  static void ApplicationFontChanged();
  static void ApplicationFontHeard();
  // That filter goes (with its application object): the watch is its own again.
  static void ApplicationFontUnheard();

  // ---- Surface ------------------------------------------------------------
  double Width() const;
  double Height() const;
  // Pixels per point. Must be finite and above 0 (InvalidArgumentException).
  double ScaleX() const;
  void ScaleX(double scale);
  double ScaleY() const;
  void ScaleY(double scale);

  // ---- Settings -----------------------------------------------------------
  Color DrawingColor() const;
  void DrawingColor(Color color);
  // Outline width in points; 0 or less draws no outline.
  double PenSize() const;
  void PenSize(double size);
  // "System" (or empty) is the application font.
  QString FontName() const;
  void FontName(const QString& name);
  // 0 is the application font's size.
  double FontSize() const;
  void FontSize(double size);
  // For text drawn at `scale` pixels per point on a surface that is not
  // scaled itself (a picture in device pixels): size x scale, and a size 0
  // the application font's size at that scale, as every other size is
  // (FontSize() then answers 0). A scale that is not above 0 counts as 1.
  void FontSize(double size, double scale);
  FontUnits FontUnit() const;
  void FontUnit(FontUnits unit);
  bool Bold() const;
  void Bold(bool on);
  bool Italic() const;
  void Italic(bool on);
  bool Underline() const;
  void Underline(bool on);
  // Points added to every character's advance, in drawing and in
  // measuring alike; 0 (the default) leaves the font's own advances.
  double CharacterSpacing() const;
  void CharacterSpacing(double points);
  bool AntiAliased() const;
  void AntiAliased(bool on);
  // Percent: 0 opaque, 100 invisible; applies to everything drawn after.
  double Transparency() const;
  void Transparency(double percent);
  // Used instead of DrawingColor while set; Nil goes back to the colour.
  const Ref<GraphicsBrush>& Brush() const;
  void Brush(Ref<GraphicsBrush> brush);
  const Ref<fw::ShadowBrush>& ShadowBrush() const;
  void ShadowBrush(Ref<fw::ShadowBrush> shadow);
  LineCapTypes LineCap() const;
  void LineCap(LineCapTypes cap);
  LineJoinTypes LineJoin() const;
  void LineJoin(LineJoinTypes join);
  // Dash and gap lengths in multiples of the pen size; empty is solid.
  const std::vector<double>& LineDash() const;
  void LineDash(std::vector<double> pattern);

  // ---- State and transformation -------------------------------------------
  void SaveState();
  // Without a matching SaveState it does nothing.
  void RestoreState();
  void Translate(double dx, double dy);
  // Radians, clockwise on screen, about (centerX, centerY).
  void Rotate(double angle, double centerX = 0, double centerY = 0);
  void Scale(double sx, double sy);
  // Narrows the clip to the rectangle (intersected with the current clip).
  void ClipToRectangle(double x, double y, double width, double height);

  // ---- Shapes -------------------------------------------------------------
  void FillRectangle(double x, double y, double width, double height);
  void DrawRectangle(double x, double y, double width, double height);
  // Clears to transparent; on an opaque picture to white, on a control to
  // the window colour.
  void ClearRectangle(double x, double y, double width, double height);
  void FillRoundRectangle(double x, double y, double width, double height, double arcWidth,
                          double arcHeight);
  void DrawRoundRectangle(double x, double y, double width, double height, double arcWidth,
                          double arcHeight);
  void FillOval(double x, double y, double width, double height);
  void DrawOval(double x, double y, double width, double height);
  void DrawLine(double x1, double y1, double x2, double y2);
  void FillPolygon(const std::vector<Point>& points);
  void DrawPolygon(const std::vector<Point>& points);
  void FillPath(const Ref<GraphicsPath>& path, bool closePath = false);
  void DrawPath(const Ref<GraphicsPath>& path, bool closePath = false);
  // Draws a shape at (x, y) with its own colours.
  void DrawObject(const Ref<Object2D>& object, double x = 0, double y = 0);

  // ---- Pictures -----------------------------------------------------------
  // At its own size (PointWidth x PointHeight) with its top-left at (x, y).
  void DrawPicture(const Ref<Picture>& picture, double x, double y);
  // At its own size, clipped to destWidth x destHeight.
  void DrawPicture(const Ref<Picture>& picture, double x, double y, double destWidth,
                   double destHeight);
  // The source rectangle (in the picture's Width/Height units) scaled
  // smoothly into the destination; parts outside the picture draw nothing.
  void DrawPicture(const Ref<Picture>& picture, double x, double y, double destWidth,
                   double destHeight, double sourceX, double sourceY, double sourceWidth,
                   double sourceHeight);

  // ---- Text ---------------------------------------------------------------
  // Baseline at y. With wrapWidth > 0 the text wraps at that width (at word
  // boundaries, inside words when a word is wider); with condense it stays
  // on one line and ends in an ellipsis when wider than wrapWidth.
  void DrawText(const QString& text, double x, double y, double wrapWidth = 0,
                bool condense = false);
  void DrawString(const QString& text, double x, double y, double wrapWidth = 0,
                  bool condense = false) {
    DrawText(text, x, y, wrapWidth, condense);
  }
  // Width of the text on one line (the widest of its lines).
  double TextWidth(const QString& text);
  double StringWidth(const QString& text) { return TextWidth(text); }
  // Height of one line.
  double TextHeight();
  // Height of the text as DrawText lays it out at the wrap width (0: no
  // wrapping): lines x TextHeight(), at least one line.
  double TextHeight(const QString& text, double wrapWidth);
  double StringHeight(const QString& text, double wrapWidth) { return TextHeight(text, wrapWidth); }
  double FontAscent();
  double FontDescent();

  // ---- Pixels -------------------------------------------------------------
  // The pixel under the point (x, y) (transformations other than the scale
  // ignored). Reading a control's surface raises UnsupportedOperationException.
  Color Pixel(double x, double y);
  // Sets the point's pixels (ScaleX x ScaleY of them) to the colour, replacing
  // what was there.
  void Pixel(double x, double y, Color color);

  // The Qt painter, set up with every setting and the transformation, for the
  // rest of the platform layer (style drawing of native controls). Leave its
  // state as found (save/restore); it is valid until the next call on this
  // Graphics or its picture.
  QPainter& QtPainter();

 private:
  struct Impl;
  friend class Picture;
  friend struct PictureInternals;
  explicit Graphics(Picture& picture);
  // Ends painting into the picture so its bitmap can be read or changed.
  void suspend();
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
