// KestovaFieldLabelContainer
//
// Sections:
//   1. Construction and properties
//   2. Layout (band, slot, clear button)
//   3. Drawing
//   4. Placing the container
//   5. Framework events

#include "controls/fieldlabel/KestovaFieldLabelContainer.h"

#include "controls/fieldlabel/KestovaFieldFrame.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"

#include <QEvent>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaFieldLabelContainer::KestovaFieldLabelContainer() {
  // Outside rounded corners whatever lies under the frame shows.
  Transparent(true);
}

KestovaFieldLabelContainer::~KestovaFieldLabelContainer() = default;

// No repaint: the colour shows when something else repaints.
void KestovaFieldLabelContainer::BorderColor(Color v) {
  setProperty(borderColor_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Repaint::None);
}

void KestovaFieldLabelContainer::LabelTextColor(Color v) {
  setProperty(labelTextColor_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Repaint::None);
}

void KestovaFieldLabelContainer::Field(fw::DesktopContainer* container) {
  if (field_ == container) return;
  field_ = container;
  doSync_ = true;
  invalidate(KestovaSuite::Dirty::Repaint);
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

Ref<Picture> KestovaFieldLabelContainer::bandIcon() const {
  if (!icon_) return nullptr;
  return icon_->BestRepresentation(icon_->Width(), icon_->Height(), ScaleFactor());
}

const KestovaFieldLabelContainer::Layout& KestovaFieldLabelContainer::layout() const {
  return layout_.Get(*this, [&] {
    Layout l;
    const double sf = ScaleFactor();
    const double p = 3 * sf;
    // The margin unit: in pixels beside the band, in points elsewhere.
    const double P = 4 * sf;
    l.scale = sf;
    l.bufferWidth = fw::TruncToInt(Width() * sf);
    l.bufferHeight = fw::TruncToInt(Height() * sf);

    auto scratch = KestovaSuite::MeasuringPicture(1);
    Graphics& m = scratch->Graphics();
    KestovaFieldFrame::BandFont(m, labelTextFont_, labelTextSize_, labelTextBold_, labelTextItalic_, labelTextUnderline_, sf);
    l.textWidth = m.TextWidth(label_);
    double tw = labelWidth_ >= 0 ? double(labelWidth_) * sf : l.textWidth;
    if (Ref<Picture> ip = bandIcon()) {
      l.iconWidth = ip->Width();
      l.iconHeight = ip->Height();
      tw += l.iconWidth + (label_.isEmpty() ? 0 : 2 * p);
    }
    l.band = (!label_.isEmpty() || icon_) && labelWidth_ != 0;

    const double W = Width();
    if (!l.band) {
      l.fieldLeft = P;
      l.fieldWidth = W - 2 * l.fieldLeft;
    } else {
      l.bandWidth = fw::TruncToInt(2 * p + tw);
      l.bandHeight = l.bufferHeight;
      if (labelPosition_ == Positions::Left) {
        l.bandLeft = 0;
        l.fieldLeft = (l.bandWidth + P) / sf;
        l.fieldWidth = W - l.fieldLeft - 2 * P;
      } else {
        l.bandLeft = l.bufferWidth - l.bandWidth;
        l.fieldLeft = P / sf;
        l.fieldWidth = W - l.bandWidth / sf - l.fieldLeft - P;
      }
      l.labelBounds = {l.bandLeft, 0, double(l.bandWidth), double(l.bandHeight)};
    }

    // The clear button, 3P pixels (12 points) from the right edge or the band there.
    if (showClearButton_) {
      const int side = KestovaFieldFrame::ClearButtonSide(bool(clearIcon_), sf);
      l.clearBounds = {l.bufferWidth - side - 3 * P, l.bufferHeight / 2.0 - side / 2.0, double(side),
                       double(side)};
      if (labelPosition_ == Positions::Right && l.band) l.clearBounds.Left -= l.bandWidth;
      l.fieldWidth -= side / sf + 2 * P;
    }
    return l;
  });
}

// ---------------------------------------------------------------------------
// 3. Drawing
// ---------------------------------------------------------------------------

Color KestovaFieldLabelContainer::Lighten(Color c, int64_t amount) { return KestovaFieldFrame::Lighten(c, amount); }
Color KestovaFieldLabelContainer::Darken(Color c, int64_t amount) { return KestovaFieldFrame::Darken(c, amount); }

Ref<Picture> KestovaFieldLabelContainer::ColorizeIcon(const Ref<Picture>& picture, Color color) {
  return KestovaFieldFrame::ColorizeIcon(picture, color);
}

Color KestovaFieldLabelContainer::fieldAreaColor() const {
  return KestovaFieldFrame::FieldAreaColor(systemColors_, fieldBackColor_, enabled_);
}

Ref<Picture> KestovaFieldLabelContainer::DrawClearButton() const {
  return KestovaFieldFrame::ClearButton(clearIcon_, shiftClearIcon_, ScaleFactor());
}

Ref<Picture> KestovaFieldLabelContainer::Repaint() const {
  const Layout& l = layout();
  const auto colors = KestovaFieldFrame::Colors(systemColors_, labelBackColor_, labelTextColor_, borderColor_);
  std::function<void(Graphics&)> band;
  if (l.band) band = [this](Graphics& g) { DrawLabel(g); };
  return KestovaFieldFrame::Compose(KestovaSuite::PictureAreaOf(*this), l.bufferWidth, l.bufferHeight,
                                    borderRadius_ * l.scale, fieldAreaColor(),
                                    colors.border, band, showClearButton_ ? DrawClearButton() : nullptr,
                                    l.clearBounds);
}

void KestovaFieldLabelContainer::DrawLabel(Graphics& g) const {
  const Layout& l = layout();
  const double sf = l.scale, p = 3 * sf;
  const double x0 = l.bandLeft, bw = l.bandWidth, bh = l.bandHeight;
  const auto colors = KestovaFieldFrame::Colors(systemColors_, labelBackColor_, labelTextColor_, borderColor_);
  g.SaveState();
  g.ClipToRectangle(x0, 0, bw, bh);
  g.DrawingColor(colors.band);
  g.FillRectangle(x0, 0, bw, bh);

  KestovaFieldFrame::BandFont(g, labelTextFont_, labelTextSize_, labelTextBold_, labelTextItalic_, labelTextUnderline_, sf);
  Ref<Picture> icon = bandIcon();
  if (icon && shiftIcon_) icon = ColorizeIcon(icon, colors.bandText);
  const double iw = icon ? icon->Width() : 0, ih = icon ? icon->Height() : 0;
  const double th = g.TextHeight(label_, 999), asc = g.FontAscent();
  // Every place counts from the text's own width, also when the text is
  // shortened to a narrower LabelWidth.
  const double T = l.textWidth;
  const double s = bw / 2 - (iw + p + T) / 2;

  double textX = p, iconX = 0;
  const bool iconLeft = iconPosition_ == Positions::Left;
  switch (labelAlignment_) {
    case Alignments::Left:
      if (!icon) textX = p;
      else if (iconLeft) iconX = p, textX = 2 * p + iw;
      else textX = p, iconX = 2 * p + T;
      break;
    case Alignments::Center:
      if (!icon) textX = bw / 2 - T / 2;
      else if (iconLeft) iconX = s, textX = s + iw + p;
      else textX = s, iconX = s + T + p;
      break;
    case Alignments::Right:
      if (!icon) textX = bw - p - T;
      else if (iconLeft) textX = bw - p - T, iconX = bw - 2 * p - T - iw;
      else iconX = bw - p - iw, textX = bw - 2 * p - iw - T;
      break;
  }
  if (icon) g.DrawPicture(icon, x0 + iconX, bh / 2 - ih / 2, iw, ih, 0, 0, iw, ih);
  // Shortened with an ellipsis to the width kept for the text.
  const double limit = icon ? bw - 4 * p - iw : bw - 2 * p;
  if (!label_.isEmpty() && limit > 0) {
    g.DrawingColor(colors.bandText);
    g.DrawText(label_, x0 + textX, bh / 2 - th / 2 + asc, limit, true);
  }

  g.DrawingColor(colors.border);
  g.PenSize(1);
  g.DrawLine(x0, 0, x0, bh);
  g.DrawLine(x0 + bw - sf, 0, x0 + bw - sf, bh);
  g.RestoreState();
}

// ---------------------------------------------------------------------------
// 4. Placing the container
// ---------------------------------------------------------------------------

void KestovaFieldLabelContainer::SyncField() {
  fw::DesktopContainer* field = field_.data();
  if (!field) return;
  const Layout& l = layout();
  const double H = Height();
  fw::Rect bounds(l.fieldLeft, H / 2 - (H - 4) / 2, l.fieldWidth, H - 4);
  PositionControl(bounds);
  if (field->Parent() != static_cast<fw::ControlParent*>(this)) field->Parent(this);
  field->Top(fw::TruncToInt(Top() + bounds.Top));
  field->Left(fw::TruncToInt(Left() + bounds.Left));
  if (ResizeFieldWidth) field->Width(fw::TruncToInt(bounds.Width));
  if (ResizeFieldHeight) field->Height(fw::TruncToInt(bounds.Height));
}

void KestovaFieldLabelContainer::afterPaint() {
  const fw::Rect bounds(Left(), Top(), Width(), Height());
  if (!hasLastBounds_ || bounds.Center().X != lastBounds_.Center().X ||
      bounds.Center().Y != lastBounds_.Center().Y) {
    lastBounds_ = bounds;
    hasLastBounds_ = true;
    doSync_ = true;
  }
  if (!doSync_) return;
  SyncField();
  doSync_ = false;
}

// ---------------------------------------------------------------------------
// 5. Framework events
// ---------------------------------------------------------------------------

void KestovaFieldLabelContainer::onPaint(Graphics& g, const std::vector<fw::Rect>&) {
  const auto& picture = picture_.Make(*this, [&] { return Repaint(); });
  if (picture) picture_.Draw(g);
  AfterPaint([this] { afterPaint(); });
}

bool KestovaFieldLabelContainer::onMouseDown(double, double) { return true; }

void KestovaFieldLabelContainer::onMouseUp(double x, double y) {
  const Layout& l = layout();
  const fw::Point at(x * l.scale, y * l.scale);
  // Clearing the container's content is the owner's to do.
  if (KestovaFieldFrame::Hits(l.clearBounds, at)) ClearClicked();
  else if (KestovaFieldFrame::Hits(l.labelBounds, at)) LabelClicked();
}

void KestovaFieldLabelContainer::onScaleFactorChanged(double) { doSync_ = true; }
