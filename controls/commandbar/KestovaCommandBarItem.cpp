// Command bar items.
//
// Sections:
//   1. Item (owner link, visibility)
//   2. Button face
//   3. Spacer

#include "controls/commandbar/KestovaCommandBarItem.h"

#include "controls/commandbar/KestovaCommandBar.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// 1. Item
// ---------------------------------------------------------------------------

KestovaCommandBarItem::KestovaCommandBarItem() = default;
KestovaCommandBarItem::~KestovaCommandBarItem() = default;

std::optional<fw::Rect> KestovaCommandBarItem::bounds() const {
  if (!parent_) return std::nullopt;
  const auto& items = parent_->items_;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == this) return parent_->ItemBounds(int64_t(i));
  return std::nullopt;
}

void KestovaCommandBarItem::Visible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  changed(KestovaSuite::Dirty::Layout);
}

void KestovaCommandBarItem::changed(KestovaSuite::Dirty what) const {
  if (parent_) parent_->itemChanged(what);
}

// ---------------------------------------------------------------------------
// 2. Button face
// ---------------------------------------------------------------------------

KestovaCommandBarButton::KestovaCommandBarButton(fw::Ref<fw::Picture> icon, const QString& tooltip,
                                                 fw::Ref<fw::DesktopMenuItem> menu)
    : Menu(std::move(menu)), Tooltip(tooltip), icon_(std::move(icon)) {}

KestovaCommandBarButton::~KestovaCommandBarButton() = default;

fw::Ref<fw::Picture> KestovaCommandBarButton::toPicture(double size, double scale, bool hovered, bool pressed,
                                                         bool asMenuIcon) {
  if (!(size > 0) || !(scale > 0)) return nullptr;
  namespace SA = KestovaColors::SystemAware;
  // Saturated: a face beyond a picture's largest side is none, like one below a pixel.
  const int P = fw::TruncToInt(size * scale);
  if (!fw::Picture::Fits(P, P)) return nullptr;
  auto face = fw::New<fw::Picture>(P, P);
  cached_ = face;
  fw::Graphics& g = face->Graphics();

  // Indicator strip: the selected colour wins over the pressed one.
  std::optional<fw::Color> strip;
  if (!asMenuIcon && value_) strip = useCustomColors_ ? indicatorColor_ : SA::TextControl();
  else if (!asMenuIcon && pressed) strip = useCustomColors_ ? indicatorActiveColor_ : SA::Accent();
  if (strip) {
    g.DrawingColor(*strip);
    g.FillRectangle(0, 0, 3 * scale, P);
  }

  if (icon_) {
    const fw::Ref<fw::Picture> rep = icon_->BestRepresentation(fw::TruncToInt(size), fw::TruncToInt(size), scale);
    // Drawn at its size in points times the scale, shrunk to the face when
    // larger, centred: the icon takes the same share of the face at every
    // scale factor, and a large icon still shows whole in a menu row.
    const double pw = rep->PointWidth(), ph = rep->PointHeight();
    const double k = std::min(1.0, size / std::max(pw, ph));
    const double dw = pw * k * scale, dh = ph * k * scale;
    const double x = (P - dw) / 2, y = (P - dh) / 2;
    if (!iconShift_) {
      g.DrawPicture(rep, x, y, dw, dh, 0, 0, rep->Width(), rep->Height());
    } else {
      fw::Color tint;
      if (asMenuIcon) tint = useCustomColors_ ? foregroundColor_ : SA::TextMenuItem();
      else if (hovered) tint = useCustomColors_ ? foregroundHoverColor_ : SA::TextControl();
      else if (value_) tint = useCustomColors_ ? foregroundActiveColor_ : SA::TextHighlight();
      else if (useCustomColors_) tint = foregroundColor_;
      else tint = SA::IsDarkMode(false) ? KestovaColors::Darken(SA::TextControl(), 50)
                                        : KestovaColors::Lighten(SA::TextControl(), 10);
      // The icon's shape in one colour: the icon drawn into the mask of a
      // picture filled with the tint (dark ink opaque, light or clear ink not).
      const int iw = rep->Width(), ih = rep->Height();
      auto tinted = fw::New<fw::Picture>(iw, ih, 32);
      tinted->HorizontalResolution(rep->HorizontalResolution());
      tinted->VerticalResolution(rep->VerticalResolution());
      fw::Graphics& t = tinted->Graphics();
      t.DrawingColor(tint);
      t.FillRectangle(0, 0, iw, ih);
      fw::Graphics& m = tinted->Mask()->Graphics();
      m.DrawingColor(fw::Color::RGB(255, 255, 255));
      m.FillRectangle(0, 0, m.Width(), m.Height());
      m.DrawPicture(rep, 0, 0, m.Width(), m.Height(), 0, 0, iw, ih);
      g.DrawPicture(tinted, x, y, dw, dh, 0, 0, iw, ih);
    }
  }

  if (Menu && !asMenuIcon) {
    const fw::Ref<fw::Picture> tick = drawMenuTick(scale);
    // 2 scaled points from the face's right and bottom edges.
    g.DrawPicture(tick, P - tick->Width() - 2 * scale, size * scale - tick->Height() - 2 * scale);
  }
  return face;
}

fw::Ref<fw::Picture> KestovaCommandBarButton::drawMenuTick(double scale) const {
  const double s = 8 * scale;
  const int side = fw::Picture::LimitSide(fw::TruncToInt(s), 1);
  auto tick = fw::New<fw::Picture>(side, side);
  fw::Graphics& g = tick->Graphics();
  g.DrawingColor(useCustomColors_ ? tickColor_ : KestovaColors::SystemAware::TextControl());
  // The lower right half of the square, its right angle in the corner.
  g.FillPolygon({{0, s}, {s, 0}, {s, s}});
  return tick;
}

// ---------------------------------------------------------------------------
// 3. Spacer
// ---------------------------------------------------------------------------

KestovaCommandBarSpacer::KestovaCommandBarSpacer() = default;

KestovaCommandBarSpacer::KestovaCommandBarSpacer(double size, Types type) : size_(size), type_(type) {}

KestovaCommandBarSpacer::~KestovaCommandBarSpacer() = default;

void KestovaCommandBarSpacer::Size(double size) {
  if (size_ == size) return;
  size_ = size;
  changed(KestovaSuite::Dirty::Layout);
}

void KestovaCommandBarSpacer::Type(Types type) {
  if (type_ == type) return;
  type_ = type;
  changed(KestovaSuite::Dirty::Layout);
}
