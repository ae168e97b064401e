#include "controls/fieldlabel/KestovaFieldFrame.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace KestovaFieldFrame {

using fw::Color;
using fw::Picture;
using fw::Ref;

namespace SA = KestovaColors::SystemAware;

// Lightened colours keep their transparency; darkened ones come out opaque.
Color Lighten(Color c, int64_t a) { return KestovaPictureOps::Lighten(c, a, KestovaPictureOps::ShiftAlpha::Keep); }

Color Darken(Color c, int64_t a) { return KestovaPictureOps::Darken(c, a, KestovaPictureOps::ShiftAlpha::Opaque); }

Ref<Picture> ColorizeIcon(const Ref<Picture>& picture, Color color) { return KestovaPictureOps::Tint(picture, color); }

int ClearButtonSide(bool icon, double sf) { return fw::TruncToInt((icon ? 16 : 8) * sf); }

Ref<Picture> ClearButton(const Ref<Picture>& icon, bool shift, double sf) {
  const int s = ClearButtonSide(bool(icon), sf);
  if (icon) {
    auto p = fw::New<Picture>(s, s);
    Ref<Picture> shown = icon->BestRepresentation(s, s, sf);
    if (shift) shown = ColorizeIcon(shown, SA::TextControl());
    p->Graphics().DrawPicture(shown, 0, 0, s, s, 0, 0, shown->Width(), shown->Height());
    return p;
  }
  auto p = fw::New<Picture>(s, s);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(SA::TextControl());
  const double w = 2 * sf;
  g.PenSize(w);
  // Started half a stroke outside, so the cross fills the square.
  g.DrawLine(-w / 2, -w / 2, s, s);
  g.DrawLine(-w / 2, s - w / 2, s - w / 2, -w / 2);
  return p;
}

Color FieldAreaColor(bool systemColors, Color custom, bool enabled) {
  Color c = Color::RGB(255, 255, 255);
  if (SA::IsDarkMode(false)) c = Lighten(Color::FillColor(), 50);
  if (!systemColors) c = custom;
  if (!enabled) c = Darken(c, 20);
  return c;
}

FrameColors Colors(bool systemColors, Color labelBack, Color labelText, Color border) {
  if (!systemColors) return {labelBack, labelText, border};
  const Color bevel = Color::DarkBevelColor();
  return {Color::FillColor(), Color::TextColor(),
          Color::RGB(bevel.Red(), bevel.Green(), bevel.Blue(), 100)};
}

void BandFont(fw::Graphics& g, const QString& font, int64_t size, bool bold, bool italic, bool underline,
              double sf) {
  g.FontName(font);
  g.FontSize(double(size) * sf);
  g.Bold(bold);
  g.Italic(italic);
  g.Underline(underline);
}

Ref<Picture> NewBuffer(const KestovaSuite::PictureArea& area, int w, int h, double radius, Color fill) {
  auto buffer = area.NewOpaquePicture();
  if (!buffer) return nullptr;
  fw::Graphics& m = buffer->Mask()->Graphics();
  m.Translate(-area.x, -area.y);
  m.DrawingColor(Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, w, h);
  m.DrawingColor(Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, w, h, radius, radius);
  fw::Graphics& g = buffer->Graphics();
  g.DrawingColor(fill);
  g.FillRoundRectangle(0, 0, w, h, radius, radius);
  return buffer;
}

fw::Ref<fw::Picture> Compose(const KestovaSuite::PictureArea& area, int w, int h, double radius, fw::Color fill,
                             fw::Color border, const std::function<void(fw::Graphics&)>& drawBand,
                             const fw::Ref<fw::Picture>& clearButton, const fw::Rect& clearBounds) {
  auto buffer = NewBuffer(area, w, h, radius, fill);
  if (!buffer) return nullptr;
  fw::Graphics& g = buffer->Graphics();
  if (drawBand) drawBand(g);
  if (clearButton) {
    g.DrawPicture(clearButton, clearBounds.Left, clearBounds.Top, clearButton->Width(), clearButton->Height(), 0, 0,
                  clearButton->Width(), clearButton->Height());
  }
  g.DrawingColor(border);
  g.PenSize(1);
  g.DrawRoundRectangle(0, 0, w, h, radius, radius);
  return buffer;
}

}  // namespace KestovaFieldFrame
