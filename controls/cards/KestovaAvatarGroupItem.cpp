#include "controls/cards/KestovaAvatarGroupItem.h"

#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarText.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

KestovaAvatarGroupItem::KestovaAvatarGroupItem(const QString& name, fw::Ref<fw::Picture> image) {
  Name(name);
  Image(std::move(image));
}

KestovaAvatarGroupItem::~KestovaAvatarGroupItem() = default;

void KestovaAvatarGroupItem::BackgroundColor(fw::Color color) {
  mBackgroundColor = color;
  invalidate();
}
void KestovaAvatarGroupItem::BorderColor(fw::Color color) {
  mBorderColor = color;
  invalidate();
}
void KestovaAvatarGroupItem::HasStatus(bool on) {
  mHasStatus = on;
  invalidate();
}
void KestovaAvatarGroupItem::Image(fw::Ref<fw::Picture> picture) {
  mImage = std::move(picture);
  invalidate();
}
void KestovaAvatarGroupItem::Name(const QString& name) {
  mName = name;
  invalidate();
}
void KestovaAvatarGroupItem::StatusColor(fw::Color color) {
  mStatusColor = color;
  invalidate();
}
void KestovaAvatarGroupItem::TextColor(fw::Color color) {
  mTextColor = color;
  invalidate();
}

void KestovaAvatarGroupItem::invalidate() {
  KestovaAvatarGroup* group = mParent.data();
  if (!group) return;
  if (group->Height() < 1) {
    // No room for a rendering: nothing to draw until the group has a height.
    value = nullptr;
    valueInitials = nullptr;
  } else {
    if (mImage) drawAvatar();
    else value = nullptr;
    drawInitials();
  }
  group->Refresh(false);
}

fw::Ref<fw::Picture> KestovaAvatarGroupItem::renderingPicture(const fw::Ref<fw::Picture>& cache) const {
  // A cached picture of the right size is cleared and reused.
  KestovaAvatarGroup* group = mParent.data();
  const double c = group->Height();
  if (cache && cache->PointWidth() == c && cache->PointHeight() == c) {
    fw::Graphics& g = cache->Graphics();
    g.ClearRectangle(0, 0, g.Width(), g.Height());
    return cache;
  }
  const double sf = group->ScaleFactor();
  return KestovaUIControl::BitmapForCaching(c, c, fw::Point(sf, sf), group);
}

void KestovaAvatarGroupItem::drawAvatar() {
  fw::Ref<fw::Picture> picture = renderingPicture(value);
  fw::Graphics& g = picture->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(mBackgroundColor);
  g.FillOval(0, 0, W, H);
  if (mImage) {
    if (const fw::Ref<fw::Picture> image = getImage(W, H)) g.DrawPicture(image, 0, 0);
  }
  g.PenSize(mParent->ScaleFactor());
  g.DrawingColor(mBorderColor);
  g.DrawOval(0, 0, W, H);
  drawStatus(g);
  value = picture;
}

void KestovaAvatarGroupItem::drawInitials() {
  fw::Ref<fw::Picture> picture = renderingPicture(valueInitials);
  fw::Graphics& g = picture->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(mBackgroundColor);
  g.FillOval(0, 0, W, H);
  const double sf = mParent->ScaleFactor();
  QString text = KestovaAvatarText::getInitials(mName);
  if (text == QStringLiteral("+")) text = mName;  // the more item shows "+N" whole
  g.FontSize(KestovaAvatarText::getFontSize(text, H - 10 * sf, W - 10 * sf));
  const double tw = g.TextWidth(text), th = g.TextHeight();
  g.DrawingColor(mTextColor);
  if (!text.isEmpty()) g.DrawText(text, (W - tw) / 2, g.FontAscent() + (H - th) / 2, tw, false);
  g.PenSize(sf);
  g.DrawingColor(mBorderColor);
  g.DrawOval(0, 0, W, H);
  drawStatus(g);
  valueInitials = picture;
}

void KestovaAvatarGroupItem::drawStatus(fw::Graphics& g) const {
  if (!mHasStatus) return;
  const double W = g.Width(), H = g.Height();
  const double d = 0.2 * std::min(W, H);
  const double p = 0.1 * d;
  g.DrawingColor(mBorderColor);
  g.FillOval(W - d - 2 * p, H - d - 2 * p, d + 2 * p, d + 2 * p);
  g.DrawingColor(mStatusColor);
  g.FillOval(W - d - p, H - d - p, d, d);
}

fw::Ref<fw::Picture> KestovaAvatarGroupItem::getImage(double width, double height) const {
  // The picture covers the box, centred, clipped to the circle.
  if (!mImage || mImage->Width() < 1 || mImage->Height() < 1) return nullptr;
  const double iw = mImage->Width(), ih = mImage->Height();
  const double ratio = std::max(width / iw, height / ih);
  const double sw = iw * ratio, sh = ih * ratio;
  const double sf = mParent->ScaleFactor();
  const int pw = int(sw * sf), ph = int(sh * sf);
  if (pw < 1 || ph < 1) return nullptr;
  auto p = fw::New<fw::Picture>(pw, ph);
  p->Graphics().DrawPicture(mImage, (width - sw) / 2, (height - sh) / 2, sw, sh, 0, 0, iw, ih);
  fw::Ref<fw::Picture> mask = p->CopyMask();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillOval(0, 0, width, height);
  p->ApplyMask(mask);
  return p;
}
