// KestovaPanelSelectorItem, in sections:
//   1. Properties and notification
//   2. Measuring: the length rule, the text block, the column
//   3. Drawing

#include "controls/panelselector/KestovaPanelSelectorItem.h"

#include "foundation/base/KestovaFontStyle.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/values/Text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using Orientations = KestovaPanelSelector::Orientations;

// A picture side in points at the scale, cut to what a picture can hold.
double pictureSide(double points, double scale) {
  // The limit is on pixels, so it is divided by the scale to give points; flooring keeps the
  // scaled side within the limit.
  const double most = std::floor(double(fw::Picture::kMaxSide) / scale);
  // A fraction of a point is dropped: 120.7 becomes 120.
  return std::min(std::trunc(points), most);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Properties and notification
// ---------------------------------------------------------------------------

KestovaPanelSelectorItem::KestovaPanelSelectorItem() = default;

KestovaPanelSelectorItem::KestovaPanelSelectorItem(PictureRef icon, const QString& title, const QString& description)
    : title_(title), description_(description), image_(std::move(icon)) {}

// Goes through the setters, unlike the constructor above, which fills the fields directly.
KestovaPanelSelectorItem::KestovaPanelSelectorItem(const QString& title, const QString& description) {
  Title(title);
  Description(description);
}

KestovaPanelSelectorItem::~KestovaPanelSelectorItem() = default;

// Nil takes the image away; the stored size then keeps its old value, which drawBackgroundImage
// does not read without an image.
void KestovaPanelSelectorItem::BackgroundImage(PictureRef v) {
  // The picture given again once drawn into is a new value.
  if (samePicture(backgroundImage_, v)) return;
  // The size first: a repaint the change causes scales from it.
  if (v) backgroundOriginalSize_ = fw::Size(v->Width(), v->Height());
  backgroundImage_ = std::move(v);
  // Reads the member, since v has been moved from by now.
  notePicture(backgroundImage_);
  Invalidate();
}

// Dropping the tile's picture makes the next layout draw it again; telling the selector makes that
// layout happen. With the first alone, the composed strip picture would go on showing the old
// tile.
void KestovaPanelSelectorItem::Invalidate() {
  dropDisplay();
  updateParent();
}

// For a change that leaves the tile's own picture valid but may alter the strip. Does nothing
// while the tile has no selector.
void KestovaPanelSelectorItem::updateParent() {
  if (KestovaPanelSelector* selector = parent_.data()) {
    // Set before the refresh, so that a paint it brings about already finds the strip marked for a
    // new layout.
    selector->contentsChanged = true;
    selector->Refresh(true);
  }
}

fw::Ref<KestovaPanelSelectorItem> KestovaPanelSelectorItem::self() {
  // Nil for a tile that no Ref holds.
  return fw::Ref<KestovaPanelSelectorItem>(
      std::static_pointer_cast<KestovaPanelSelectorItem>(weak_from_this().lock()));
}

// ---------------------------------------------------------------------------
// 2. Measuring
// ---------------------------------------------------------------------------

double KestovaPanelSelectorItem::calculateSize(double defaultExtent) const {
  // The size is held as text and cut to a whole number, so 33.9 counts as 33.
  const auto number = [this] { return double(fw::TruncToInt64(fw::Val(sizeValue_))); };
  switch (sizeType_) {
    case Sizes::Default:
      return defaultExtent;
    case Sizes::Fixed:
      return std::max(number(), 0.0);
    // A share of the selector's whole side along the strip, with its Padding not taken off: 25 in
    // a selector 400 wide gives 100. A negative number gives 0, for which draw makes no picture.
    case Sizes::Percentage: {
      const KestovaPanelSelector* selector = parent_.data();
      // Without a selector there is nothing to take a share of, so the default extent stands in.
      if (!selector) return defaultExtent;
      const double base =
          selector->Orientation() == Orientations::Horizontal ? selector->Width() : selector->Height();
      return std::max(base * (number() / 100), 0.0);
    }
  }
  // Reached when sizeType_ holds none of the values above.
  return 0;
}

// Breaks the text greedily at spaces, draws the lines and returns the block's size. The draw
// method calls it once on a scratch picture for the height and again to draw, so both passes break
// lines by the same rules. The caller sets the font first, as all measures come from g.
fw::Size KestovaPanelSelectorItem::drawTextBlock(fw::Graphics& g, const QString& text, double x, double y,
                                                 double width, double spacing, int64_t alignment) {
  QString normal = text;
  // Pairs go first: replacing the lone returns before them would turn each pair into two line
  // breaks.
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList paragraphs = normal.split(QLatin1Char('\n'));

  const double lineHeight = g.TextHeight();
  QStringList lines;
  double widest = -1, height = 0;
  const auto addLine = [&](const QString& line) {
    lines << line;
    // Spacing is counted after the last line too: three lines of 16 with spacing 2 make 54.
    height += lineHeight + spacing;
    // A word too long for the line may stick out, yet the reported width stops at the width given.
    widest = std::min(std::max(g.TextWidth(line), widest), width);
  };
  for (const QString& paragraph : paragraphs) {
    // A paragraph that fits is kept whole; an empty one still adds a line, so blank lines keep
    // their height.
    if (g.TextWidth(paragraph) <= width) {
      addLine(paragraph);
      continue;
    }
    // Runs of spaces give empty words, which come back as spaces when joined.
    const QStringList words = paragraph.split(QLatin1Char(' '));
    QStringList line;
    double running = 0;
    for (const QString& word : words) {
      // The trailing space is measured with the word. On a paragraph's first line this asks for
      // one space more than is drawn: with width 100, 60 used, a word of 38 and a space of 4, the
      // sum is 102 and the word wraps.
      const double measure = g.TextWidth(word + QLatin1Char(' '));
      if (running + measure <= width) {
        line << word;
        running += measure;
        continue;
      }
      // Nothing is pending when the very first word is too wide; without the test a blank line
      // would come before it.
      if (!line.isEmpty()) addLine(line.join(QLatin1Char(' ')));
      // The word starts the new line whatever its width; one wider than the line is not split.
      line = QStringList{word};
      // Measured without a space: the next word brings one along, so from here on the sum matches
      // the joined line.
      running = g.TextWidth(word);
    }
    if (!line.isEmpty()) addLine(line.join(QLatin1Char(' ')));
  }

  // DrawText is given the baseline, so each line's top is moved down by the ascent.
  const double ascent = g.FontAscent();
  double top = y;
  for (const QString& line : lines) {
    // No wrap width: the line is already broken.
    if (const std::optional<double> left = LineLeft(x, width, g.TextWidth(line), alignment))
      g.DrawText(line, *left, top + ascent, 0, false);
    top += lineHeight + spacing;
  }
  // Rounded up, so that a caller reserving whole points does not cut the block short.
  return fw::Size(std::ceil(widest), std::ceil(height));
}

// 0 and 1 align left, 2 centres, 3 aligns right. With x 10, width 100 and a line of 60, they start
// at 10, 30 and 50. For another value there is no position, and drawTextBlock leaves the line
// undrawn but keeps its height.
std::optional<double> KestovaPanelSelectorItem::LineLeft(double x, double width, double lineWidth,
                                                         int64_t alignment) {
  switch (alignment) {
    case 0:
    case 1:
      return x;
    case 2:
      // Not held to x: a line wider than the block sticks out equally on both sides.
      return x + (width - lineWidth) / 2;
    case 3:
      // An overlong line starts at x and runs out to the right.
      return x + std::max(0.0, width - lineWidth);
    default:
      return std::nullopt;
  }
}

KestovaPanelSelectorItem::ColumnPlan KestovaPanelSelectorItem::PlanColumn(const ColumnInput& in) {
  const double p = in.padding;
  // A line height of 0 is how the caller says there is no title.
  const bool hasTitle = in.lineHeight > 0;
  const bool hasText = hasTitle || in.hasDescription;
  ColumnPlan plan;
  // The gap below the icon counts when some text follows it.
  if (in.iconSide > 0) plan.measure = hasText ? in.iconSide + p : in.iconSide;
  if (hasTitle) plan.measure += in.lineHeight + (in.hasDescription ? p : 0);
  if (in.hasDescription) plan.measure += in.descriptionHeight;
  const double gw = std::trunc(in.width), gh = std::trunc(in.height);
  // A column too tall for the tile starts at the padding and runs over the bottom edge, so its
  // beginning stays visible.
  plan.top = std::max(p, (gh - plan.measure) / 2);
  double y = plan.top;
  if (in.iconSide > 0) {
    plan.icon = fw::Rect((gw - in.iconSide) / 2, y, in.iconSide, in.iconSide);
    y += plan.icon.Height + (hasText ? p : 0);
  }
  if (hasTitle) {
    const double x = std::min((gw - in.titleWidth) / 2, gw - 2 * p);
    // Added before the rectangle is made: its Top is the y that DrawText gets as baseline, at the
    // bottom of the title's line.
    y += in.lineHeight;
    plan.title = fw::Rect(x, y, in.titleWidth, in.lineHeight);
    if (in.hasDescription) y += p;
  }
  // The description's own leading gap is not part of the measure.
  if (in.hasDescription) plan.description = fw::Rect(p, y + p, in.width - 2 * p, 0);
  return plan;
}

// ---------------------------------------------------------------------------
// 3. Drawing
// ---------------------------------------------------------------------------

namespace {

// The colour of a state: the tile's own, the selector's when custom colours
// are on, then (text only) the tile's default, else the system role.
fw::Color pick(std::initializer_list<const fw::Ref<fw::ColorGroup>*> order, fw::Color fallback) {
  // Skips both null entries, which stand for selector colours while custom colours are off, and
  // colours never set.
  for (const fw::Ref<fw::ColorGroup>* c : order)
    if (c && *c) return (*c)->Value();
  return fallback;
}

}  // namespace

// Measures first, then draws background, icon, title and description into a new picture, letting
// the owner replace each part. Returns Nil without a selector or when a side is below one point.
// The orientation is read from the selector, not from the last parameter.
KestovaPanelSelectorItem::PictureRef KestovaPanelSelectorItem::draw(double width, double height, int64_t padding,
                                                                   KestovaPanelSelector::Orientations) {
  KestovaPanelSelector* selector = parent_.data();
  if (!selector) return nullptr;
  // Handed to the owner's handlers; it also keeps a tile held by a Ref alive should a handler
  // remove it.
  const fw::Ref<KestovaPanelSelectorItem> me = self();
  const bool selected = selector->SelectedItem().get() == this;
  // Selection wins: a selected tile under the pointer is drawn as selected.
  const bool hovered = !selected && selector->mouseOverItem().get() == this;
  const bool custom = selector->UseCustomColors();
  // Points at the selector's own field, as the getters return references; a getter returning a
  // copy would leave the pointer dangling.
  const auto ifCustom = [custom](const ColorRef& c) { return custom ? &c : nullptr; };

  const double p = double(padding);
  const bool hasTitle = !title_.isEmpty(), hasDescription = !description_.isEmpty();

  // Measure the column on a scratch picture.
  const double scale = selector->ScaleFactor();
  const fw::Ref<fw::Picture> scratch = KestovaSuite::MeasuringPicture(scale);
  fw::Graphics& sg = scratch->Graphics();
  ColumnInput in;
  // The icon's square: IconSize, or the icon's longer side.
  if (image_)
    in.iconSide = imageSize_ > 0 ? double(imageSize_) : double(std::max(image_->Width(), image_->Height()));
  in.padding = p;
  in.hasDescription = hasDescription;
  const auto titleFont = [&](fw::Graphics& g) {
    KestovaSuite::ApplyFont(g, selector->TitleFontName(), selector->TitleFontSize(), selector->TitleFontBold(),
                            selector->TitleFontItalic(), selector->TitleFontUnderline());
  };
  if (hasTitle) {
    // The font has to be set before the two measures below.
    titleFont(sg);
    in.lineHeight = sg.TextHeight();
    in.titleWidth = sg.TextWidth(title_);
  }
  // The tile's size rule governs the side along the strip; the other side stays as the caller gave
  // it.
  if (selector->Orientation() == Orientations::Horizontal) width = calculateSize(width);
  else height = calculateSize(height);
  // A picture needs a whole point each way.
  if (!(std::trunc(width) >= 1 && std::trunc(height) >= 1)) return nullptr;
  const double gw = pictureSide(width, scale), gh = pictureSide(height, scale);
  const auto descriptionFont = [&](fw::Graphics& g) {
    KestovaSuite::ApplyFont(g, selector->DescriptionFontName(), selector->DescriptionFontSize(),
                            selector->DescriptionFontBold(), selector->DescriptionFontItalic(),
                            selector->DescriptionFontUnderline());
  };
  if (hasDescription) {
    descriptionFont(sg);
    // Same width, spacing and alignment as the final drawing below, else the planned height would
    // not match the drawn block.
    in.descriptionHeight = drawTextBlock(sg, description_, 0, 0, width - 2 * p, 0, 2).Height;
  }
  in.width = width;
  in.height = height;
  const ColumnPlan plan = PlanColumn(in);

  const fw::Ref<fw::Picture> picture = KestovaUIControl::BitmapForCaching(gw, gh, std::nullopt, selector);
  fw::Graphics& g = picture->Graphics();
  // Also clears the shadow brush, so one set by an owner's handler does not carry over to the next
  // part.
  const auto restore = [&g] {
    g.RestoreState();
    g.ShadowBrush(nullptr);
  };

  // Background.
  const fw::Color background =
      selected ? pick({&backgroundColorSelected_, ifCustom(selector->PanelBackgroundColorSelected())},
                      KestovaColors::SystemAware::BackgroundControl())
      : hovered ? pick({&backgroundColorHovered_, ifCustom(selector->PanelBackgroundColorHovered())},
                       KestovaColors::SystemAware::BackgroundControl())
                : pick({&backgroundColorDefault_, ifCustom(selector->PanelBackgroundColorDefault())},
                       KestovaColors::SystemAware::BackgroundControl());
  g.DrawingColor(background);
  g.SaveState();
  // An owner that draws the background replaces both the fill and the image.
  if (!selector->raisePaintItemBackground(g, me)) {
    const double r = double(selector->PanelBorderRadius());
    g.FillRoundRectangle(0, 0, g.Width(), g.Height(), r, r);
    // Comes after the fill, so the colour shows wherever the image is transparent or does not
    // reach.
    if (backgroundImage_) drawClippedBackground(g, *selector);
  }
  restore();

  // The plan's rectangles, moved down by what the owner added to the icon.
  double shift = 0;
  if (image_) {
    const double s = in.iconSide;
    const fw::Ref<fw::Picture> icon = image_->BestRepresentation(s, s, scale);
    fw::Rect r = plan.icon;
    g.SaveState();
    // The handler may change r even when it answers False; the icon is then scaled into the
    // changed rectangle.
    if (!selector->raiseDrawItemIcon(g, me, r))
      g.DrawPicture(icon, r.Left, r.Top, r.Width, r.Height, 0, 0, icon->Width(), icon->Height());
    restore();
    // Follows the icon's bottom edge: if the owner raises the height from 32 to 40, title and
    // description move down by 8.
    shift = (r.Top + r.Height) - (plan.icon.Top + plan.icon.Height);
  }

  if (hasTitle) {
    // For a selected or hovered tile the selector's default title colour is not tried: after the
    // tile's own default comes the system colour. The description follows the same order.
    g.DrawingColor(selected  ? pick({&titleColorSelected_, ifCustom(selector->TitleColorSelected()),
                                     &titleColorDefault_},
                                    KestovaColors::SystemAware::TextControl())
                   : hovered ? pick({&titleColorHovered_, ifCustom(selector->TitleColorHovered()), &titleColorDefault_},
                                    KestovaColors::SystemAware::TextControl())
                             : pick({&titleColorDefault_, ifCustom(selector->TitleColorDefault())},
                                    KestovaColors::SystemAware::TextControl()));
    titleFont(g);
    // A copy, so a handler's change affects this title alone and does not move the description.
    fw::Rect r = plan.title;
    r.Top += shift;
    g.SaveState();
    // Condensed to the width: one line, shortened when the owner narrowed it.
    if (!selector->raiseDrawItemTitle(g, me, r)) g.DrawText(title_, r.Left, r.Top, r.Width, true);
    restore();
  }

  if (hasDescription) {
    g.DrawingColor(selected ? pick({&descriptionColorSelected_, ifCustom(selector->DescriptionColorSelected()),
                                    &descriptionColorDefault_},
                                   KestovaColors::SystemAware::TextControl())
                   : hovered
                       ? pick({&descriptionColorHovered_, ifCustom(selector->DescriptionColorHovered()),
                               &descriptionColorDefault_},
                              KestovaColors::SystemAware::TextControl())
                       : pick({&descriptionColorDefault_, ifCustom(selector->DescriptionColorDefault())},
                              KestovaColors::SystemAware::TextControl()));
    descriptionFont(g);
    const fw::Rect planned(plan.description.Left, plan.description.Top + shift, plan.description.Width, 0);
    fw::Rect r = planned;
    g.SaveState();
    // The rectangle is not read back: the block keeps its place.
    if (!selector->raiseDrawItemDescription(g, me, r))
      drawTextBlock(g, description_, planned.Left, planned.Top, planned.Width, 0, 2);
    g.RestoreState();
  }
  return picture;
}

// Rounds the image's corners through the mask of a separate layer, so the fill already in g stays
// untouched. In a mask, black is opaque and white clear.
void KestovaPanelSelectorItem::drawClippedBackground(fw::Graphics& g, const KestovaPanelSelector& selector) const {
  const double w = g.Width(), h = g.Height();
  const fw::Ref<fw::Picture> layer = KestovaUIControl::BitmapForCaching(w, h, std::nullopt, &selector);
  drawBackgroundImage(layer->Graphics());
  // In the layer's pixels: white (clear) outside the rounded panel, the
  // layer's own transparency inside it.
  const int pw = layer->Width(), ph = layer->Height();
  // The radius turned from points into pixels: a layer 100 points and 200 pixels wide makes 14
  // into 28.
  const double r = double(selector.PanelBorderRadius()) * (double(pw) / w);
  const auto shape = fw::New<fw::Picture>(pw, ph, 32);
  fw::Graphics& sg = shape->Graphics();
  sg.DrawingColor(fw::Color::RGB(0, 0, 0));
  sg.FillRectangle(0, 0, pw, ph);
  sg.DrawingColor(fw::Color::RGB(255, 255, 255));
  sg.FillRoundRectangle(0, 0, pw, ph, r, r);
  const auto outside = fw::New<fw::Picture>(pw, ph);
  outside->Graphics().DrawingColor(fw::Color::RGB(255, 255, 255));
  outside->Graphics().FillRectangle(0, 0, pw, ph);
  // Leaves a white sheet with a clear, rounded hole: shape is black, so opaque, at the corners and
  // white inside.
  outside->ApplyMask(shape);
  const fw::Ref<fw::Picture> mask = layer->CopyMask();
  // Whitens the corners of the layer's mask; through the hole the image's own transparency is
  // kept.
  mask->Graphics().DrawPicture(outside, 0, 0);
  layer->ApplyMask(mask);
  g.DrawPicture(layer, 0, 0);
}

void KestovaPanelSelectorItem::drawBackgroundImage(fw::Graphics& g) const {
  if (!backgroundImage_ || !parent_) return;
  const double ow = backgroundOriginalSize_.Width, oh = backgroundOriginalSize_.Height;
  double sx = g.Width() / ow, sy = g.Height() / oh;
  // A zero factor comes from a target without extent; 1 stands in for it.
  if (sx == 0) sx = 1;
  if (sy == 0) sy = 1;
  // Cover takes the larger factor to fill the tile, Center the smaller to show the whole image.
  // For a 100 x 100 image on 200 x 100, Cover draws 200 x 200 from top -50, and Center 100 x 100
  // from left 50.
  const double s = backgroundImageMode_ == BackgroundModes::Cover ? std::max(sx, sy) : std::min(sx, sy);
  const fw::Ref<fw::Picture>& pic = backgroundImage_;
  const double pw = pic->Width(), ph = pic->Height();
  switch (backgroundImageMode_) {
    case BackgroundModes::Center:
    case BackgroundModes::Cover: {
      const double w = pw * s, h = ph * s;
      g.DrawPicture(pic, (g.Width() - w) / 2, (g.Height() - h) / 2, w, h, 0, 0, pw, ph);
      break;
    }
    // Fills both sides independently, so the image's proportions may change.
    case BackgroundModes::Stretch:
      g.DrawPicture(pic, 0, 0, g.Width(), g.Height(), 0, 0, pw, ph);
      break;
    // One image pixel per point from the top left corner; what exceeds the layer is cut off.
    case BackgroundModes::Unscaled:
      g.DrawPicture(pic, 0, 0, pw, ph, 0, 0, pw, ph);
      break;
  }
}
