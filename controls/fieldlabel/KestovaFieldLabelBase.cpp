// KestovaFieldLabelBase
//
// Sections:
//   1. Construction and properties
//   2. Layout (band, slot, clear button)
//   3. Drawing
//   4. Placing the framed control
//   5. Framework events

#include "controls/fieldlabel/KestovaFieldLabelBase.h"

#include "controls/fieldlabel/KestovaFieldFrame.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/Waiting.h"

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaFieldLabelBase::KestovaFieldLabelBase(Margins margins) : margins_(margins) {
  // Outside rounded corners whatever lies under the frame shows.
  Transparent(true);
}

KestovaFieldLabelBase::~KestovaFieldLabelBase() = default;

// No repaint: the colour shows when something else repaints.
void KestovaFieldLabelBase::BorderColor(Color v) {
  setProperty(borderColor_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Repaint::None);
}

void KestovaFieldLabelBase::LabelTextColor(Color v) {
  setProperty(labelTextColor_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Repaint::None);
}

// Both go to the framed control on every call, the value held too (a
// program may have changed it there since).
void KestovaFieldLabelBase::Enabled(bool v) {
  enabled_ = v;
  enabledChanged();
  doSync_ = true;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaFieldLabelBase::FieldTextColor(Color v) {
  fieldTextColor_ = v;
  fieldTextColorChanged();
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

Ref<Picture> KestovaFieldLabelBase::bandIcon() const {
  if (!icon_) return nullptr;
  return icon_->BestRepresentation(icon_->Width(), icon_->Height(), ScaleFactor());
}

const KestovaFieldLabelBase::Layout& KestovaFieldLabelBase::layout() const {
  return layout_.Get(*this, [&] {
    Layout l;
    const double sf = ScaleFactor();
    const double p = 3 * sf;
    const double m = margins_.scaled ? 4 * sf : 4;
    l.scale = sf;
    l.bufferWidth = fw::TruncToInt(Width() * sf);
    l.bufferHeight = fw::TruncToInt(Height() * sf);

    // The band: 2p around the text (or LabelWidth), the icon and, with both,
    // another 2p.
    auto scratch = KestovaSuite::MeasuringPicture(1);
    Graphics& g = scratch->Graphics();
    KestovaFieldFrame::BandFont(g, labelTextFont_, labelTextSize_, labelTextBold_, labelTextItalic_,
                                labelTextUnderline_, sf);
    l.textWidth = g.TextWidth(label_);
    double tw = labelWidth_ >= 0 ? double(labelWidth_) * sf : l.textWidth;
    if (Ref<Picture> ip = bandIcon()) {
      l.iconWidth = ip->Width();
      l.iconHeight = ip->Height();
      tw += l.iconWidth + (label_.isEmpty() ? 0 : 2 * p);
    }
    l.band = (!label_.isEmpty() || icon_) && labelWidth_ != 0;

    const double W = Width();
    if (!l.band) {
      l.fieldLeft = m;
      l.fieldWidth = W - 2 * m;
    } else {
      l.bandWidth = fw::TruncToInt(2 * p + tw);
      l.bandHeight = l.bufferHeight;
      if (labelPosition_ == Positions::Left) {
        l.bandLeft = 0;
        l.fieldLeft = (l.bandWidth + m) / sf;
        l.fieldWidth = W - l.fieldLeft - margins_.rightOfLeftBand * m;
      } else {
        l.bandLeft = l.bufferWidth - l.bandWidth;
        l.fieldLeft = m / sf;
        l.fieldWidth = W - l.bandWidth / sf - l.fieldLeft - m;
      }
      l.labelBounds = {l.bandLeft, 0, double(l.bandWidth), double(l.bandHeight)};
    }

    // The clear button, 3m pixels from the right edge (or the band there).
    if (showClearButton_) {
      const int side = KestovaFieldFrame::ClearButtonSide(bool(clearIcon_), sf);
      l.clearBounds = {l.bufferWidth - side - 3 * m, l.bufferHeight / 2.0 - side / 2.0, double(side),
                       double(side)};
      if (labelPosition_ == Positions::Right && l.band) l.clearBounds.Left -= l.bandWidth;
      l.fieldWidth -= side / sf + 2 * m;
    }
    return l;
  });
}

// ---------------------------------------------------------------------------
// 3. Drawing
// ---------------------------------------------------------------------------

Color KestovaFieldLabelBase::Lighten(Color c, int64_t amount) { return KestovaFieldFrame::Lighten(c, amount); }
Color KestovaFieldLabelBase::Darken(Color c, int64_t amount) { return KestovaFieldFrame::Darken(c, amount); }

Ref<Picture> KestovaFieldLabelBase::ColorizeIcon(const Ref<Picture>& picture, Color color) {
  return KestovaFieldFrame::ColorizeIcon(picture, color);
}

Color KestovaFieldLabelBase::fieldAreaColor() const {
  return KestovaFieldFrame::FieldAreaColor(systemColors_, fieldBackColor_, enabled_);
}

Ref<Picture> KestovaFieldLabelBase::DrawClearButton() const {
  return KestovaFieldFrame::ClearButton(clearIcon_, shiftClearIcon_, ScaleFactor());
}

Ref<Picture> KestovaFieldLabelBase::Repaint() const {
  const Layout& l = layout();
  const auto colors = KestovaFieldFrame::Colors(systemColors_, labelBackColor_, labelTextColor_, borderColor_);
  std::function<void(Graphics&)> band;
  if (l.band) band = [this](Graphics& g) { DrawLabel(g); };
  return KestovaFieldFrame::Compose(KestovaSuite::PictureAreaOf(*this), l.bufferWidth, l.bufferHeight,
                                    borderRadius_ * l.scale, fieldAreaColor(), colors.border, band,
                                    showClearButton_ ? DrawClearButton() : nullptr, l.clearBounds);
}

// ---------------------------------------------------------------------------
// 4. Placing the framed control
// ---------------------------------------------------------------------------

fw::DesktopUIControl* KestovaFieldLabelBase::placeField() {
  fw::DesktopUIControl* field = field_.data();
  if (!field) return nullptr;
  const Layout& l = layout();
  const double H = Height();
  fw::Rect bounds(l.fieldLeft, H / 2 - (H - 4) / 2, l.fieldWidth, H - 4);
  // The handler may ask its user, and the window may close meanwhile.
  PositionControl(bounds);
  if (fw::Closed(this)) return nullptr;
  // The handler may also have closed or replaced the field.
  field = field_.data();
  if (!field) return nullptr;
  if (field->Parent() != static_cast<fw::ControlParent*>(this)) field->Parent(this);
  // The field stands in the frame's own coordinates.
  field->Top(fw::TruncToInt(Top() + bounds.Top));
  field->Left(fw::TruncToInt(Left() + bounds.Left));
  if (ResizeFieldWidth) field->Width(fw::TruncToInt(bounds.Width));
  if (ResizeFieldHeight) field->Height(fw::TruncToInt(bounds.Height));
  return field;
}

void KestovaFieldLabelBase::afterPaint() {
  // A move is a change of either centre; a resize about the same centres
  // is none.
  const fw::Rect bounds(Left(), Top(), Width(), Height());
  if (!hasLastBounds_ || bounds.Center().X != lastBounds_.Center().X ||
      bounds.Center().Y != lastBounds_.Center().Y) {
    lastBounds_ = bounds;
    hasLastBounds_ = true;
    doSync_ = true;
  }
  afterPaintStyling();
  if (!doSync_) return;
  SyncField();
  // Left set when placing failed, so the next paint tries again.
  doSync_ = false;
}

// ---------------------------------------------------------------------------
// 5. Framework events
// ---------------------------------------------------------------------------

void KestovaFieldLabelBase::onPaint(Graphics& g, const std::vector<fw::Rect>&) {
  const auto& picture = picture_.Make(*this, [&] { return Repaint(); });
  if (picture) picture_.Draw(g);
  AfterPaint([this] { afterPaint(); });
}

bool KestovaFieldLabelBase::onMouseDown(double, double) { return true; }

void KestovaFieldLabelBase::onScaleFactorChanged(double) { doSync_ = true; }
