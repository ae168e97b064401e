// The cells of KestovaStatusBar: one walk lays the items out from the left
// by a style's rules, and one painter draws what it laid out.
//
//   1. The rules of the six non-Windows looks, then of the five Windows ones
//   2. Separators and frames
//   3. The walk
//   4. Painting the cells

#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarLook.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Text.h"

#include <algorithm>

namespace StatusBarLook {

namespace {

// The first cell's left edge, the frames' top, and the room kept below.
constexpr int64_t kStart = 3;
constexpr double kFrameTop = 3;
// A width beyond any picture is held here, so running sums stay exact.
constexpr double kWidthLimit = 1e12;

bool customText(const KestovaStatusBar& bar, const KestovaStatusBarItem& item) {
  return bar.UseCustomColors() || item.CustomColors();
}

// ---------------------------------------------------------------------------
// 2. Separators and frames
// ---------------------------------------------------------------------------

// A groove: a light line one pixel short of both ends, a dark one right of
// it over the whole height.
void grooveSeparator(const KestovaStatusBar& bar, const Surface& s, const Cell& c) {
  const bool custom = bar.UseCustomColors();
  const auto x = double(c.start);
  s.g.DrawingColor(custom ? Lighten(bar.BarBorderColor(), 20) : rgb(255, 255, 255));
  s.g.DrawLine(x, 1, x, s.height - 2);
  s.g.DrawingColor(custom ? Darken(bar.BarBorderColor(), 20) : rgb(173, 173, 173));
  s.g.DrawLine(x + 1, 0, x + 1, s.height);
}

// One dark line over the whole height, a pixel right of the running x.
void graphiteSeparator(const KestovaStatusBar& bar, const Surface& s, const Cell& c) {
  s.g.DrawingColor(bar.UseCustomColors() ? Darken(bar.BarBorderColor(), 20) : rgb(173, 173, 173));
  s.g.DrawLine(double(c.start) + 1, 0, double(c.start) + 1, s.height);
}

// A grey line at the running x, 3 pixels short of the top and 4 of the
// bottom, in every colour scheme.
void osxSeparator(const KestovaStatusBar&, const Surface& s, const Cell& c) {
  s.g.DrawingColor(rgb(160, 160, 160));
  s.g.DrawLine(double(c.start), 3, double(c.start), s.height - 4);
}

// A filled frame with rounded corners. A cell without an icon has its
// outline in its fill colour while custom colours apply.
void kdeFrame(const KestovaStatusBar& bar, const Surface& s, const Cell& c) {
  const KestovaStatusBarItem& item = *c.item;
  const bool barCustom = bar.UseCustomColors();
  const bool anyCustom = customText(bar, item);
  const bool contents = item.Size() == KestovaStatusBarItem::Sizes::Contents;
  fw::Color line;
  if (item.Icon())
    line = barCustom ? item.BorderColor() : contents ? rgb(148, 136, 141) : rgb(130, 125, 121);
  else
    line = anyCustom ? item.BGColor() : rgb(130, 125, 121);
  const double h = s.height - 4;
  s.g.DrawingColor(anyCustom ? item.BGColor() : rgb(233, 233, 233));
  s.g.FillRoundRectangle(double(c.start), kFrameTop, c.frameWidth, h, 2, 2);
  s.g.DrawingColor(line);
  s.g.DrawRoundRectangle(double(c.start), kFrameTop, c.frameWidth, h, 2, 2);
}

// Text taller than this fits no bar; a larger size is held here rather
// than handed to the font engine.
constexpr double kLargestFont = 4096;

void applyFont(fw::Graphics& g, const KestovaStatusBarItem& item, double scale) {
  g.FontName(item.FontName());
  g.FontSize(double(float(std::min(double(item.FontSize()) * scale, kLargestFont))));
  g.Bold(item.Bold());
  g.Italic(item.Italic());
  g.Underline(item.Underline());
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The rules
// ---------------------------------------------------------------------------

// Dark Mode is the plain walk: hidden items keep 4 pixels, separators draw
// nothing and take no room, light grey text.
const ItemRules kItemsDarkMode = {
    .defaultFontSize = 12,
    .hiddenAdvance = 4,
    .scaledPixelWidths = false,
    .separatorTakesWidth = false,
    .separatorAdvance = 0,
    .separator = nullptr,
    .frame = nullptr,
    .contentInset = 0,
    .stretchIcon = false,
    .textAdvance = 3,
    .iconTextAdvance = 3,
    .emptyIconAdvance = 0,
    .textColor = rgb(200, 200, 200),
    .twoTextPasses = false,
};

const ItemRules kItemsGradient = {
    .defaultFontSize = 10,
    .hiddenAdvance = 0,
    .scaledPixelWidths = false,
    .separatorTakesWidth = false,
    .separatorAdvance = 4,
    .separator = grooveSeparator,
    .frame = nullptr,
    .contentInset = 0,
    .stretchIcon = false,
    .textAdvance = 3,
    .iconTextAdvance = 6,
    .emptyIconAdvance = 0,
    .textColor = rgb(0, 0, 0),
    .twoTextPasses = false,
};

// As Gradient, but a Fixed icon cell with text takes exactly its width.
const ItemRules kItemsLeopardReflection = [] {
  ItemRules r = kItemsGradient;
  r.iconTextAdvance = 3;
  return r;
}();

// As Leopard Reflection, with one dark separator line and the text over a
// copy of itself.
const ItemRules kItemsLeopardGraphite = [] {
  ItemRules r = kItemsLeopardReflection;
  r.separator = graphiteSeparator;
  r.twoTextPasses = true;
  return r;
}();

// Framed cells 3 pixels apart, icons stretched to the frame's inside,
// separators a blank gap of their width and 6.
const ItemRules kItemsKDE = {
    .defaultFontSize = 10,
    .hiddenAdvance = 0,
    .scaledPixelWidths = false,
    .separatorTakesWidth = true,
    .separatorAdvance = 6,
    .separator = nullptr,
    .frame = kdeFrame,
    .contentInset = 3,
    .stretchIcon = true,
    .textAdvance = 6,
    .iconTextAdvance = 9,
    .emptyIconAdvance = 6,
    .textColor = rgb(0, 0, 0),
    .twoTextPasses = false,
};

// As Leopard Reflection, with pixel widths (and an empty width, 16 points)
// following the scale factor and a grey separator line.
const ItemRules kItemsOSX = [] {
  ItemRules r = kItemsLeopardReflection;
  r.scaledPixelWidths = true;
  r.separator = osxSeparator;
  return r;
}();

// ---------------------------------------------------------------------------
// 1b. The rules of the Windows-family looks
// ---------------------------------------------------------------------------

// WinVista, the open walk: icons centred at their own height, texts black,
// hidden items no room, and any Type but Normal a blank gap of 4.
const ItemRules kItemsWinVista = [] {
  ItemRules r = kItemsDarkMode;
  r.defaultFontSize = 10;
  r.hiddenAdvance = 0;
  r.separatorAdvance = 4;
  r.textColor = rgb(0, 0, 0);
  r.squeezeFromContent = true;
  r.singleLineText = true;
  return r;
}();

// As WinVista, with a groove of 5 pixels for hidden items and separators,
// other types ignored, and no text beside an icon that leaves it no room.
const ItemRules kItemsWinXP = [] {
  ItemRules r = kItemsWinVista;
  r.hiddenAdvance = 5;
  r.hidden = GrooveWinXP;
  r.separator = GrooveWinXP;
  r.separatorAdvance = 5;
  r.otherTypesIgnored = true;
  r.crampedTextHidden = true;
  return r;
}();

// Framed as KDE, with Win32's panels; a share of the bar gives up 12 per
// item, other types take no room, and the icon and text follow WinVista.
const ItemRules kItemsWin32 = [] {
  ItemRules r = kItemsKDE;
  r.frame = FrameWin32;
  r.percentReduction = 12;
  r.otherTypesIgnored = true;
  r.squeezeFromContent = true;
  r.singleLineText = true;
  return r;
}();

const ItemRules kItemsWinXPSilver = [] {
  ItemRules r = kItemsWin32;
  r.frame = FrameXPSilver;
  return r;
}();

const ItemRules kItemsWinXPBlue = [] {
  ItemRules r = kItemsWin32;
  r.frame = FrameXPBlue;
  r.textColor = rgb(255, 255, 255);
  return r;
}();

// ---------------------------------------------------------------------------
// 3. The walk
// ---------------------------------------------------------------------------

int64_t CellWidth(const QString& width, double barWidth, double scale, bool scaledPixels,
                  int64_t percentReduction) {
  double w = 0;
  const int percent = fw::InStr(width, QStringLiteral("%"));
  if (percent > 0) {
    // Whole percent of the bar's width in pixels: the fraction first.
    const double p = std::trunc(fw::Val(fw::Left(width, percent)));
    w = p / 100.0 * barWidth;
    return fw::TruncToInt64(std::clamp(w, -kWidthLimit, kWidthLimit)) - percentReduction;
  } else if (scaledPixels) {
    w = (width.isEmpty() ? 16.0 : fw::Val(width)) * scale;
  } else {
    w = std::trunc(fw::Val(width));
  }
  return fw::TruncToInt64(std::clamp(w, -kWidthLimit, kWidthLimit));
}

Layout Walk(const KestovaStatusBar& bar, const ItemRules* rules, double width, double height, double scale) {
  Layout l;
  l.rules = rules;
  l.width = width;
  l.height = height;
  l.scale = scale;
  if (!rules) return l;
  const int64_t last = bar.LastIndex();
  l.cells.reserve(size_t(last + 1));
  // Text is measured where it is drawn: in pixels, at the item's size
  // times the scale factor.
  auto measuring = fw::New<fw::Picture>(1, 1);
  fw::Graphics& m = measuring->Graphics();
  // A share of the bar gives up this much for every item of the list.
  const int64_t reduction = rules->percentReduction * (last + 1);
  int64_t x = kStart;
  for (int64_t i = 0; i <= last; ++i) {
    Cell c;
    c.item = bar.Item(i);
    // Through the bar's LastIndex and Item, which a subclass may answer:
    // a position it answers none for has no cell.
    if (!c.item) continue;
    KestovaStatusBarItem& item = *c.item;
    // The look's own size stays in the item; its setter asks for one more
    // paint, whose walk finds the size set.
    if (item.FontSize() == 0) item.FontSize(rules->defaultFontSize);
    c.start = x;
    if (!item.Visible()) {
      x += rules->hiddenAdvance;
      c.right = x;
      l.cells.push_back(std::move(c));
      continue;
    }
    const int64_t w = CellWidth(item.Width(), width, scale, rules->scaledPixelWidths, reduction);
    c.w = w;
    const auto type = int64_t(item.Type());
    if (rules->otherTypesIgnored && type != 0 && type != 1) {
      c.kind = Cell::Kind::Ignored;
      c.right = x;
      l.cells.push_back(std::move(c));
      continue;
    }
    if (type != 0) {
      c.kind = Cell::Kind::Separator;
      x += (rules->separatorTakesWidth ? w : 0) + rules->separatorAdvance;
      c.right = x;
      l.cells.push_back(std::move(c));
      continue;
    }
    c.kind = Cell::Kind::Normal;
    c.left = x;
    applyFont(m, item, scale);
    const double tw = m.TextWidth(item.Text());
    c.baseline = height / 2 - m.TextHeight() / 2 + m.FontAscent();
    const bool contents = item.Size() == KestovaStatusBarItem::Sizes::Contents;
    const fw::Ref<fw::Picture>& icon = item.Icon();
    const double iconW = icon ? double(icon->Width()) : 0;
    if (rules->frame) {
      c.frameWidth = !contents ? double(w) + 6 : icon ? iconW + 3 + tw + 6 : tw + 6;
      x += rules->contentInset;
    }
    if (icon) {
      const double iconH = icon->Height();
      c.icon = true;
      c.iconX = double(x);
      c.iconY = rules->stretchIcon ? kFrameTop : height / 2 - iconH / 2;
      c.iconHeight = rules->stretchIcon ? height - 7 : iconH;
      if (!contents && double(w) < iconW) {
        // Squeezed into a cell narrower than the icon: the next cell may
        // overlap this one.
        c.iconWidth = double(w) - 6;
        x = (rules->squeezeFromContent ? x : c.left) + w + 3;
      } else {
        c.iconWidth = iconW;
        x += int64_t(iconW) + 3;
      }
      if (item.Text().isEmpty()) {
        x += contents ? rules->emptyIconAdvance : w - int64_t(iconW) + 3;
      } else if (!contents && rules->crampedTextHidden && w - int64_t(iconW) - 6 <= 0) {
        // No room left beside the icon: the text is left out and the next
        // cell follows the icon.
      } else {
        c.text = true;
        c.textX = double(x);
        if (contents) {
          c.wrap = tw;
          x = fw::TruncToInt64(double(x) + tw) + rules->textAdvance;
        } else {
          c.wrap = double(w) - (iconW + 6);
          x += w - (int64_t(iconW) + 6) + rules->iconTextAdvance;
        }
      }
    } else {
      // Without an icon the text is drawn, even when empty.
      c.text = true;
      c.textX = double(x);
      if (contents) {
        c.wrap = tw;
        x = fw::TruncToInt64(double(x) + tw) + rules->textAdvance;
      } else {
        c.wrap = double(w);
        x += w + rules->textAdvance;
      }
    }
    c.right = x;
    l.cells.push_back(std::move(c));
  }
  return l;
}

// ---------------------------------------------------------------------------
// 4. Painting the cells
// ---------------------------------------------------------------------------

void PaintCells(const KestovaStatusBar& bar, const Surface& s, const Layout& l) {
  const ItemRules* rules = l.rules;
  if (!rules) return;
  for (const Cell& c : l.cells) {
    const KestovaStatusBarItem& item = *c.item;
    if (c.kind == Cell::Kind::Hidden) {
      if (rules->hidden) rules->hidden(bar, s, c);
      continue;
    }
    if (c.kind == Cell::Kind::Separator) {
      if (rules->separator) rules->separator(bar, s, c);
      continue;
    }
    if (c.kind != Cell::Kind::Normal) continue;
    if (rules->frame) rules->frame(bar, s, c);
    if (c.icon) {
      const fw::Ref<fw::Picture>& icon = item.Icon();
      s.g.DrawPicture(icon, c.iconX, c.iconY, c.iconWidth, c.iconHeight, 0, 0, icon->Width(), icon->Height());
    }
    if (!c.text) continue;
    applyFont(s.g, item, l.scale);
    // Without a positive wrap width the text is not shortened; it still
    // keeps to one line.
    QString flat;
    const bool oneLine = rules->singleLineText && !(c.wrap > 0);
    if (oneLine) {
      flat = item.Text();
      flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
      flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
      flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    const QString& text = oneLine ? flat : item.Text();
    const fw::Color color = customText(bar, item) ? item.TextColor() : rules->textColor;
    if (rules->twoTextPasses) {
      // A copy one pixel lower; over it the text, in the item's own colour
      // beside an icon.
      s.g.DrawingColor(color);
      s.g.DrawText(text, c.textX, c.baseline + 1, c.wrap, true);
      s.g.DrawingColor(c.icon ? item.TextColor() : color);
    } else {
      s.g.DrawingColor(color);
    }
    s.g.DrawText(text, c.textX, c.baseline, c.wrap, true);
  }
}

}  // namespace StatusBarLook
