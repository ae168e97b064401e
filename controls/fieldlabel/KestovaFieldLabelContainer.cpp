// KestovaFieldLabelContainer
//
// Sections:
//   1. Construction and properties
//   2. Drawing the band
//   3. Framework events

#include "controls/fieldlabel/KestovaFieldLabelContainer.h"

#include "controls/fieldlabel/KestovaFieldFrame.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaFieldLabelContainer::KestovaFieldLabelContainer()
    : KestovaFieldLabelBase({/*scaled=*/true, /*rightOfLeftBand=*/2}) {}

KestovaFieldLabelContainer::~KestovaFieldLabelContainer() = default;

// The container given again is placed again at the next paint.
void KestovaFieldLabelContainer::Field(fw::DesktopContainer* container) {
  frame(container);
  doSync_ = true;
  invalidate(KestovaSuite::Dirty::Repaint);
}

// ---------------------------------------------------------------------------
// 2. Drawing the band
// ---------------------------------------------------------------------------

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
// 3. Framework events
// ---------------------------------------------------------------------------

void KestovaFieldLabelContainer::onMouseUp(double x, double y) {
  const Layout& l = layout();
  const fw::Point at(x * l.scale, y * l.scale);
  // Clearing the container's content is the owner's to do.
  if (KestovaFieldFrame::Hits(l.clearBounds, at)) ClearClicked();
  else if (KestovaFieldFrame::Hits(l.labelBounds, at)) LabelClicked();
}
