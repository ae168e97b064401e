#include "foundation/icons/KestovaIconSet.h"

#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"

#include <QFile>

#include <cmath>

// The sets live in this library's resources; registering them explicitly
// keeps them there when the library is linked statically too. Q_INIT_RESOURCE
// must stand outside any namespace.
static void initIconData() { Q_INIT_RESOURCE(kestova_icon_data); }

namespace KestovaIconSet {

fw::Ref<fw::JSONItem> Load(const QString& name) {
  static const bool registered = (initIconData(), true);
  (void)registered;
  QFile file(QStringLiteral(":/kestova-icons/") + name + QStringLiteral(".json"));
  if (!file.open(QIODevice::ReadOnly))
    throw fw::IOException(QStringLiteral("The icon set ") + name + QStringLiteral(" is not in the program."));
  return fw::New<fw::JSONItem>(QString::fromUtf8(file.readAll()));
}

fw::Ref<fw::Picture> Render(const QString& svg, double width, double height,
                            const fw::Ref<fw::ColorGroup>& color) {
  // Whole pixels toward zero; a size below one pixel gives no picture.
  const double w = std::trunc(width), h = std::trunc(height);
  if (!(w >= 1 && h >= 1 && w <= fw::Picture::kMaxSide && h <= fw::Picture::kMaxSide)) return nullptr;
  fw::Ref<fw::Picture> picture = KestovaSVG::Render(svg, int64_t(w), int64_t(h));
  if (!color || !picture) return picture;
  return Tint(picture, color);
}

fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& rendered, const fw::Ref<fw::ColorGroup>& color) {
  if (!rendered || !color) return rendered;
  const int w = rendered->Width(), h = rendered->Height();
  auto fill = fw::New<fw::Picture>(w, h);
  fw::Graphics& fg = fill->Graphics();
  fg.DrawingColor(color->Value());
  fg.FillRectangle(0, 0, fg.Width(), fg.Height());

  // The icon over opaque white: black where it draws, white where it does not.
  auto mask = fw::New<fw::Picture>(w, h);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  mg.DrawPicture(rendered, 0, 0);
  fill->ApplyMask(mask);
  return fill;
}

}  // namespace KestovaIconSet
