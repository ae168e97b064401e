// KestovaButton: the caption. Sections:
//   1. Placement on the face
//   2. Layout of icon and rows
//   3. Rows and word wrap
//   4. Measuring helpers

#include "controls/button/KestovaButton.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;
using fw::TruncToInt64;

namespace {

double t(double v) { return double(TruncToInt64(v)); }

// Every line ending of text as "\n".
QString normalisedLines(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void captionFont(Graphics& g, const QString& name, double size, bool bold, bool underline, bool italic) {
  g.FontName(name);
  g.FontSize(size);
  g.Bold(bold);
  g.Underline(underline);
  g.Italic(italic);
}

// One row as drawn: its text without the mnemonic marker, its size, and
// where the mnemonic's underline runs.
struct RowMeasure {
  QString text;
  int64_t w = 0, h = 0;
  bool marked = false;
  double u0 = 0, u1 = 0;
};

// knownWidth: the row's width when the wrap measured it already, else < 0.
RowMeasure measureRow(Graphics& g, QString row, bool& mnemonic, double s, double knownWidth = -1) {
  RowMeasure r;
  if (!mnemonic) {
    // "&&" is two ampersands, never a marker.
    qsizetype pos = row.indexOf(QLatin1Char('&'));
    while (pos >= 0) {
      if (row.mid(pos, 2) == QLatin1String("&&")) {
        pos = row.indexOf(QLatin1Char('&'), pos + 2);
      } else {
        mnemonic = r.marked = true;
        break;
      }
    }
    if (r.marked) {
      row.remove(pos, 1);
      // The font's spacing between two characters, added after each one; a
      // pair of UTF-16 surrogates is one character.
      const double adj = g.TextWidth(QStringLiteral("@@")) - 2 * g.TextWidth(QStringLiteral("@"));
      const QStringList characters = fw::Split(row, QString());
      const int before = fw::CharacterIndex(row, int(pos));
      for (int i = 0; i < before; ++i) r.u0 += g.TextWidth(characters[i]) + adj;
      r.u1 = r.u0 + (before < characters.size() ? g.TextWidth(characters[before]) : 0) + adj;
    }
  }
  r.w = TruncToInt64((knownWidth >= 0 && !r.marked ? knownWidth : g.TextWidth(row)) + 1);
  // The row set at its own width, wider than its text: one line (rows hold
  // no line ending), without laying the text out again.
  r.h = TruncToInt64(g.TextHeight());
  if (r.marked) r.h = TruncToInt64(double(r.h) + 2 * s);  // room for the underline
  r.text = std::move(row);
  return r;
}

// A row of the wrap, with its width when the wrap measured it as it stands
// (else -1), so that a caption measures it only once.
struct WrappedRow {
  QString text;
  double width = -1;
};

// The rows of text broken between words to fit `width`, measured in g.
std::vector<WrappedRow> wrapRows(Graphics& g, const QString& text, int64_t width) {
  std::vector<WrappedRow> rows;
  const double limit = double(width);
  auto push = [&rows](const QString& line, double measured) {
    QString trimmed = line.trimmed();
    const double known = trimmed.size() == line.size() ? measured : -1;
    rows.push_back({std::move(trimmed), known});
  };
  for (const QString& paragraph : normalisedLines(text).split(QLatin1Char('\n'))) {
    QString line;
    double lineWidth = -1;  // of line, when measured as it stands
    const QStringList fields = paragraph.split(QLatin1Char(' '));
    for (qsizetype j = 0; j < fields.size(); ++j) {
      const QString word = j > 0 ? QLatin1Char(' ') + fields[j] : fields[j];
      // Strictly wider breaks: a line exactly as wide as the limit stays. A
      // first word wider than the limit leaves an empty row before it.
      const double w = g.TextWidth(line + word);
      if (w > limit) {
        push(line, lineWidth);
        line = word;
        lineWidth = -1;
      } else {
        line += word;
        lineWidth = w;
      }
    }
    push(line, lineWidth);
  }
  return rows;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Placement on the face
// ---------------------------------------------------------------------------

int64_t KestovaButton::MaxCaptionWidth(double pixelWidth, Styles style) {
  const int64_t m = TruncToInt64(pixelWidth - 4);
  // The drop-down part keeps the right end.
  return IsDropDownStyle(style) ? m - 24 : m;
}

bool KestovaButton::CaptionOrigin(int64_t maxWidth, double pixelHeight, int64_t cw, int64_t ch,
                                  int64_t textPosition, int64_t& x, int64_t& y) {
  y = int64_t(std::floor(pixelHeight / 2 - double(ch) / 2));
  switch (textPosition) {
    case 0: x = int64_t(std::floor(double(maxWidth) / 2 - double(cw) / 2 + 1)); return true;
    case 1: x = 2; return true;
    case 2: x = maxWidth - cw; return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// 2. Layout of icon and rows
// ---------------------------------------------------------------------------

KestovaButton::CaptionPlan KestovaButton::PlanCaption(const std::vector<std::pair<int64_t, int64_t>>& rowSizes,
                                                      int64_t iconWidth, int64_t iconHeight, int64_t width,
                                                      int64_t textPosition, int64_t iconPosition, double scale,
                                                      int64_t padding) {
  CaptionPlan plan;
  const double p = double(padding) * scale;
  const bool icon = iconWidth > 0 && iconHeight > 0;
  const double iw = double(iconWidth), ih = double(iconHeight);
  int64_t H = 0, W = 0;
  for (const auto& [w, h] : rowSizes) {
    H += h;
    W = std::max(W, w);
  }
  if (icon) {
    if (iconPosition == 0) {
      H += iconHeight;
    } else if (iconPosition == 1 || iconPosition == 2) {
      H = std::max(iconHeight, H);
      W = TruncToInt64(iw + double(W) + p);
    }
  }
  // A negative width (a button narrower than its margins) draws nothing,
  // as width 0 does.
  if (H == 0 || width <= 0) return plan;
  plan.width = width;
  plan.height = H;
  const double gw = double(width), gh = double(H);
  double y = t(gh / 2 - double(H) / 2);

  int64_t iconX = 0;
  if (icon && textPosition >= 0 && textPosition <= 2 && iconPosition >= 0 && iconPosition <= 2) {
    plan.drawIcon = true;
    plan.iconY = y;
    const bool side = iconPosition != 0;
    if (side && textPosition != 0) plan.iconY = gh / 2 - ih / 2;
    switch (textPosition * 3 + iconPosition) {
      case 0: plan.iconX = gw / 2 - iw / 2; break;
      case 1:
        W = TruncToInt64(iw + double(W) + p);
        iconX = TruncToInt64(gw / 2 - double(W) / 2 + iw / 2);
        break;
      case 2:
        W = TruncToInt64(iw + double(W) + p);
        iconX = TruncToInt64(gw - (gw / 2 - double(W) / 2 + iw));
        break;
      case 3: plan.iconX = 0; break;
      case 4: iconX = TruncToInt64(p); break;
      case 5: iconX = TruncToInt64(double(W) - iw / 2); break;
      case 6: plan.iconX = gw - iw; break;
      case 7: iconX = TruncToInt64(gw - (double(W) + p)); break;
      case 8: iconX = TruncToInt64(gw - (iw + p)); break;
    }
    if (side) plan.iconX = double(iconX);
    else y += ih;
  }
  plan.blockWidth = W;

  // Rows without an icon sit as under an icon above them.
  const int64_t rowIconPosition = !icon && (iconPosition == 1 || iconPosition == 2) ? 0 : iconPosition;
  const double w2 = double(W) / 2;
  for (const auto& [rw_, rh] : rowSizes) {
    const double rw = double(rw_);
    double x = 0;
    if (textPosition >= 0 && textPosition <= 2 && rowIconPosition >= 0 && rowIconPosition <= 2) {
      const double ix = double(iconX);
      switch (textPosition * 3 + rowIconPosition) {
        case 0: x = gw / 2 - rw / 2 + 1; break;
        case 1: x = ix + (w2 - rw / 2); break;
        case 2: x = ix - (w2 + rw / 2) + p + iw / 2; break;
        case 3: x = 5 * scale; break;
        case 4: x = (iw + ix) + p; break;
        case 5: x = p; break;
        case 6: x = (gw - rw) - 5 * scale; break;
        case 7: x = (iw + ix) + p; break;
        case 8: x = ix - (rw + p); break;
      }
    }
    plan.rows.emplace_back(TruncToInt64(x), TruncToInt64(y));
    y += double(rh);
  }
  return plan;
}

const Ref<Picture>& KestovaButton::CaptionIcon(const State& s) const {
  const bool twoX = ScaleFactor() > 1.5;
  auto pick = [twoX](const Ref<Picture>& one, const Ref<Picture>& two) -> const Ref<Picture>& {
    return twoX && two ? two : one;
  };
  // No other state's icon stands in for a missing one.
  if (!Enabled()) return pick(pictureDisabled_, pictureDisabled2X_);
  switch (PaintState(s)) {
    case PaintStates::Over: return pick(pictureOver_, pictureOver2X_);
    case PaintStates::Down: return pick(pictureDown_, pictureDown2X_);
    case PaintStates::Normal: break;
  }
  return pick(pictureNormal_, pictureNormal2X_);
}

Ref<Picture> KestovaButton::DrawText(Color captionColor, int64_t width, int64_t x0, int64_t x1) const {
  if (width <= 0) return nullptr;
  const double scale = ScaleFactor();
  const double size = double(CaptionFontSize()) * scale;
  // One picture measures every row of the call.
  auto scratch = fw::New<Picture>(20, 20, colorDepth_ > 0 ? int(colorDepth_) : 32);
  Graphics& sg = scratch->Graphics();
  captionFont(sg, fontName_, size, bold_, underline_, italic_);
  std::vector<RowMeasure> rows;
  std::vector<std::pair<int64_t, int64_t>> sizes;
  bool mnemonic = false;
  for (const WrappedRow& row : wrapRows(sg, text_, width)) {
    RowMeasure r = measureRow(sg, row.text, mnemonic, scale, row.width);
    // A row under a pixel takes no room and draws nothing.
    if (r.w < 1 || r.h < 1) continue;
    sizes.emplace_back(r.w, r.h);
    rows.push_back(std::move(r));
  }
  const Ref<Picture>& icon = CaptionIcon(PaintedState());
  const CaptionPlan plan = PlanCaption(sizes, icon ? icon->Width() : 0, icon ? icon->Height() : 0, width,
                                       int64_t(textPosition_), iconPosition_, scale, iconPadding_);
  if (plan.width == 0) return nullptr;
  x0 = std::clamp<int64_t>(x0, 0, plan.width);
  x1 = std::clamp<int64_t>(x1, x0, plan.width);
  if (x1 == x0) return nullptr;
  auto caption = fw::New<Picture>(int(std::min<int64_t>(x1 - x0, INT32_MAX)),
                                  int(std::min<int64_t>(plan.height, INT32_MAX)));
  Graphics& g = caption->Graphics();
  if (x0) g.Translate(-double(x0), 0);
  if (plan.drawIcon)
    g.DrawPicture(icon, plan.iconX, plan.iconY, icon->Width(), icon->Height(), 0, 0, icon->Width(),
                  icon->Height());
  // Each row straight in the caption colour: what its row picture (opaque
  // ink on its mask) would lay down, without a picture and mask per row.
  captionFont(g, fontName_, size, bold_, underline_, italic_);
  g.DrawingColor(captionColor);
  const double a = g.FontAscent();
  for (size_t i = 0; i < rows.size(); ++i) {
    const RowMeasure& r = rows[i];
    const double x = double(plan.rows[i].first), y = double(plan.rows[i].second);
    // Its width holds the text, so no wrap: drawn without a wrap width.
    g.DrawString(r.text, x, y + a);
    if (r.marked) g.DrawLine(x + r.u0, y + a + 2 * scale, x + r.u1, y + a + 2 * scale);
  }
  return caption;
}

// ---------------------------------------------------------------------------
// 3. Rows and word wrap
// ---------------------------------------------------------------------------

Ref<Picture> KestovaButton::DrawTextRow(QString row, Color fill, Color ink, bool& mnemonic) const {
  const double s = ScaleFactor();
  const int depth = colorDepth_ > 0 ? int(colorDepth_) : 32;
  const double size = double(CaptionFontSize()) * s;
  auto scratch = fw::New<Picture>(20, 20, depth);
  Graphics& sg = scratch->Graphics();
  captionFont(sg, fontName_, size, bold_, underline_, italic_);
  const RowMeasure r = measureRow(sg, std::move(row), mnemonic, s);
  if (r.w < 1 || r.h < 1) return nullptr;

  auto picture = fw::New<Picture>(int(std::min<int64_t>(r.w, INT32_MAX)), int(std::min<int64_t>(r.h, INT32_MAX)),
                                  depth);
  Graphics& g = picture->Graphics();
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  Graphics& m = picture->Mask()->Graphics();
  m.DrawingColor(Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  captionFont(m, fontName_, size, bold_, underline_, italic_);
  m.DrawingColor(ink);
  const double a = m.FontAscent();
  m.DrawString(r.text, 0, a, double(r.w), false);
  if (r.marked) m.DrawLine(r.u0, a + 2 * s, r.u1, a + 2 * s);
  return picture;
}

std::vector<QString> KestovaButton::GetTextArrays(int64_t width) const {
  auto scratch = fw::New<Picture>(20, 20, colorDepth_ > 0 ? int(colorDepth_) : 32);
  Graphics& g = scratch->Graphics();
  captionFont(g, fontName_, double(CaptionFontSize()) * ScaleFactor(), bold_, underline_, italic_);
  std::vector<QString> rows;
  for (WrappedRow& row : wrapRows(g, text_, width)) rows.push_back(std::move(row.text));
  return rows;
}

// ---------------------------------------------------------------------------
// 4. Measuring helpers
// ---------------------------------------------------------------------------

int64_t KestovaButton::GetStringWidth(Graphics& g, const QString& text, int64_t maximum) {
  int64_t widest = 0, run = 0;
  for (const QString& c : fw::Split(text, QString())) {
    if (c == QLatin1String("\n")) {
      widest = std::max(widest, run);
      run = 0;
      continue;
    }
    const int64_t cw = TruncToInt64(g.TextWidth(c));
    if (run + cw > maximum) {
      widest = std::max(widest, run);
      run = cw;
    } else {
      run += cw;
    }
  }
  return std::max(widest, run);
}

int64_t KestovaButton::GetStringWidth1(Graphics& g, const QString& text, int64_t maximum) {
  return GetStringWidth(g, text, maximum);
}

int64_t KestovaButton::GetTextWidth(Graphics& g, const QString& text) {
  int64_t widest = 0;
  for (const QString& line : normalisedLines(text).split(QLatin1Char('\n')))
    widest = std::max(widest, TruncToInt64(g.TextWidth(line)));
  return widest;
}

int64_t KestovaButton::InStrRev(const QString& text, const QString& find) {
  if (fw::Length(find) != 1) return 0;
  const QStringList characters = fw::Split(text, QString());
  for (qsizetype i = characters.size() - 1; i >= 0; --i)
    if (QString::compare(characters[i], find, Qt::CaseInsensitive) == 0) return int64_t(i) + 1;
  return 0;
}
