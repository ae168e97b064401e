#pragma once
// What the field label and the field label container draw alike: the
// colour shifts, the recoloured icon, the clear button's picture, the field
// area's colour, the buffer cut to the rounded frame and the order the
// picture is composed in. Their layout is KestovaFieldLabelBase's, with
// margins of their own.
//
// Everything here works in pixels of the buffer; sf is the scale factor the
// buffer is drawn at.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <functional>

#include <QString>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

namespace KestovaFieldFrame {

// Red, green and blue moved by amount; Color::RGB brings a sum outside
// 0-255 back into range. Lighten keeps the transparency, Darken is opaque.
fw::Color Lighten(fw::Color c, int64_t amount);
fw::Color Darken(fw::Color c, int64_t amount);

// A new picture of the picture's pixel size in colour wherever the picture
// is dark: black comes out in the colour, white and clear parts clear.
fw::Ref<fw::Picture> ColorizeIcon(const fw::Ref<fw::Picture>& picture, fw::Color color);

// The clear button: the icon stretched over 16 x 16 points (recoloured to
// the control text colour when shift), or without an icon a cross of
// 8 x 8 points with a 2-point stroke in the control text colour.
fw::Ref<fw::Picture> ClearButton(const fw::Ref<fw::Picture>& icon, bool shift, double sf);
// The side of that picture in pixels, for the layout.
int ClearButtonSide(bool icon, double sf);

// The field area: white (in the dark appearance the platform fill lightened
// by 50), or custom when systemColors is off; darkened by 20 while disabled.
fw::Color FieldAreaColor(bool systemColors, fw::Color custom, bool enabled);

// Colours of the band and the border.
struct FrameColors {
  fw::Color band, bandText, border;
};
FrameColors Colors(bool systemColors, fw::Color labelBack, fw::Color labelText, fw::Color border);

// A new buffer of the field's area (the field is w x h pixels), opaque
// inside the rectangle with corner arcs of radius pixels (diameters) and
// clear outside, filled there with fill; drawn on in the field's own
// pixels. Nil when the area is empty.
fw::Ref<fw::Picture> NewBuffer(const KestovaSuite::PictureArea& area, int w, int h, double radius, fw::Color fill);

// The field's whole picture: NewBuffer, the band drawn by drawBand (when
// given), the clear button (when given) at its place and the border last,
// over both. Nil like NewBuffer.
fw::Ref<fw::Picture> Compose(const KestovaSuite::PictureArea& area, int w, int h, double radius, fw::Color fill,
                             fw::Color border,
                             const std::function<void(fw::Graphics&)>& drawBand,
                             const fw::Ref<fw::Picture>& clearButton, const fw::Rect& clearBounds);

// The band text's font in pixels: size points times sf.
void BandFont(fw::Graphics& g, const QString& font, int64_t size, bool bold, bool italic, bool underline,
              double sf);

// Whether a non-empty rectangle holds the point: an empty one (no band, no
// clear button) holds none, its corner included.
inline bool Hits(const fw::Rect& r, const fw::Point& p) {
  return r.Width > 0 && r.Height > 0 && r.Contains(p);
}

}  // namespace KestovaFieldFrame
