/*
 * Renders one avatar as a filled circle with an outline, showing either the picture or the
 * initials, and keeps each variant in its own cache slot. The group asks for a variant through
 * rendering(), which draws only when the slot no longer matches the item's stamp or the group's
 * height, scale or appearance. The drawing helpers dereference the group unchecked, so they rely
 * on rendering() having tested it first.
 */
#include "controls/cards/KestovaAvatarGroupItem.h"

#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarText.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

KestovaAvatarGroupItem::KestovaAvatarGroupItem(const QString& name, fw::Ref<fw::Picture> image)
    : image_(std::move(image)), name_(name) {}

KestovaAvatarGroupItem::~KestovaAvatarGroupItem() = default;

void KestovaAvatarGroupItem::invalidate() {
  // Nothing is freed here: the moved stamp makes both slots stale, and each is redrawn when next
  // requested.
  ++stamp_;
  if (KestovaAvatarGroup* group = group_.data()) group->Refresh();
}

const fw::Ref<fw::Picture>& KestovaAvatarGroupItem::rendering(bool initials) const {
  Rendering& r = initials ? initials_ : picture_;
  const KestovaAvatarGroup* group = group_.data();
  const int height = group ? group->Height() : -1;
  const double scale = group ? group->ScaleFactor() : 0;
  const uint64_t appearance = group ? group->AppearanceStamp() : 0;
  // A new slot holds stamp 0 while stamp_ starts at 1, so the first request never matches. The key
  // is stored even when the result is null, so a missing picture is not worked out again at each
  // paint.
  if (r.stamp == stamp_ && r.appearance == appearance && r.height == height && r.scale == scale) return r.picture;
  r.stamp = stamp_;
  r.appearance = appearance;
  r.height = height;
  r.scale = scale;
  // No room for a rendering until the group has a height.
  if (!group || height < 1 || (!initials && !image_)) r.picture = nullptr;
  else r.picture = initials ? drawInitials() : drawAvatar();
  return r.picture;
}

fw::Ref<fw::Picture> KestovaAvatarGroupItem::newRendering() const {
  KestovaAvatarGroup* group = group_.data();
  const double c = group->Height();
  const double sf = group->ScaleFactor();
  return KestovaUIControl::BitmapForCaching(c, c, fw::Point(sf, sf), group);
}

fw::Ref<fw::Picture> KestovaAvatarGroupItem::drawAvatar() const {
  fw::Ref<fw::Picture> picture = newRendering();
  fw::Graphics& g = picture->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(backgroundColor_);
  g.FillOval(0, 0, W, H);
  if (image_) {
    // Null for a picture without pixels; the plain background circle then remains.
    if (const fw::Ref<fw::Picture> image = getImage(W, H)) g.DrawPicture(image, 0, 0);
  }
  g.PenSize(group_->ScaleFactor());
  g.DrawingColor(borderColor_);
  g.DrawOval(0, 0, W, H);
  drawStatus(g);
  return picture;
}

fw::Ref<fw::Picture> KestovaAvatarGroupItem::drawInitials() const {
  fw::Ref<fw::Picture> picture = newRendering();
  fw::Graphics& g = picture->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(backgroundColor_);
  g.FillOval(0, 0, W, H);
  const double sf = group_->ScaleFactor();
  // "+12" is a single word and shortens to "+", which the next line looks for; another name with
  // just that initial is also shown whole.
  QString text = KestovaAvatarText::getInitials(name_);
  if (text == QStringLiteral("+")) text = name_;  // the more item shows "+N" whole
  g.FontSize(KestovaAvatarText::getFontSize(text, H - 10 * sf, W - 10 * sf));
  const double tw = g.TextWidth(text), th = g.TextHeight();
  g.DrawingColor(textColor_);
  if (!text.isEmpty()) g.DrawText(text, (W - tw) / 2, g.FontAscent() + (H - th) / 2, tw, false);
  g.PenSize(sf);
  g.DrawingColor(borderColor_);
  g.DrawOval(0, 0, W, H);
  drawStatus(g);
  return picture;
}

void KestovaAvatarGroupItem::drawStatus(fw::Graphics& g) const {
  if (!hasStatus_) return;
  const double W = g.Width(), H = g.Height();
  // In a 100 by 100 rendering d is 20 and p is 2: the ring fills 76 to 100 and the dot 78 to 98,
  // leaving a rim of 2 in the border colour.
  const double d = 0.2 * std::min(W, H);
  const double p = 0.1 * d;
  g.DrawingColor(borderColor_);
  g.FillOval(W - d - 2 * p, H - d - 2 * p, d + 2 * p, d + 2 * p);
  g.DrawingColor(statusColor_);
  g.FillOval(W - d - p, H - d - p, d, d);
}

fw::Ref<fw::Picture> KestovaAvatarGroupItem::getImage(double width, double height) const {
  // The picture covers the box, centred, clipped to the circle.
  if (!image_ || image_->Width() < 1 || image_->Height() < 1) return nullptr;
  const double iw = image_->Width(), ih = image_->Height();
  // The larger ratio leaves no gap: a 200 by 100 picture in a 50 by 50 box takes 0.5, becomes 100
  // by 50 and is drawn at x = -25, losing both sides equally.
  const double ratio = std::max(width / iw, height / ih);
  const double sw = iw * ratio, sh = ih * ratio;
  const double sf = group_->ScaleFactor();
  const int pw = int(sw * sf), ph = int(sh * sf);
  if (pw < 1 || ph < 1) return nullptr;
  auto p = fw::New<fw::Picture>(pw, ph);
  p->Graphics().DrawPicture(image_, (width - sw) / 2, (height - sh) / 2, sw, sh, 0, 0, iw, ih);
  fw::Ref<fw::Picture> mask = p->CopyMask();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  // Black keeps the picture inside the oval; the white around it hides the corners.
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillOval(0, 0, width, height);
  p->ApplyMask(mask);
  return p;
}
