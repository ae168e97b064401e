// KestovaTooltipItem: the text side. Measuring and the window's layout break
// the text into lines by the same greedy word wrap; the measurement sizes the
// window and stores the wrapped text. The layout, at the window's width and
// outside any paint, gives the paint its lines; when the window takes a size
// that does not hold them, the item asks for a correction.

#include "controls/overlay/KestovaTooltipItem.h"

#include "controls/overlay/KestovaTooltipWindow.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// One small picture whose Graphics measures every item's text, for the whole
// run (released with the application, before the font system goes).
fw::Graphics& measuringSurface() {
  static fw::Ref<fw::Picture> surface;
  if (!surface) {
    surface = fw::New<fw::Picture>(10, 10);
    qAddPostRoutine([] { surface = nullptr; });
  }
  return surface->Graphics();
}

// The text's paragraphs: every CR LF, CR or LF is a break.
QStringList paragraphs(const QString& text) {
  static const QRegularExpression lineEnding(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineEnding);
}

// Greedy word wrap of one paragraph against the limit. Words are split at
// every single space, so two spaces give an empty word and joining restores
// them. The first line counts each word with its trailing space; a
// continuation line starts with its first word alone.
void wrap(fw::Graphics& g, const QString& paragraph, double limit, QStringList& out) {
  QStringList line;
  double width = 0;
  for (const QString& word : paragraph.split(QLatin1Char(' '))) {
    const double w = g.TextWidth(word + QLatin1Char(' '));
    if (width + w <= limit) {
      line.append(word);
      width += w;
    } else {
      if (!line.isEmpty()) out.append(line.join(QLatin1Char(' ')));
      line = QStringList{word};
      width = g.TextWidth(word);
    }
  }
  if (!line.isEmpty()) out.append(line.join(QLatin1Char(' ')));
}

}  // namespace

void KestovaTooltipItem::setFont(fw::Graphics& g) const {
  g.FontName(fontName_);
  if (g.FontName().isEmpty()) g.FontName(QStringLiteral("System"));
  g.FontSize(fontSize_);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
}

fw::Size KestovaTooltipItem::getTextDimensions(double limit) {
  fw::Graphics& g = measuringSurface();
  if (fontSize_ == 0) fontSize_ = 10;
  setFont(g);

  QStringList lines;
  for (const QString& paragraph : paragraphs(content_)) {
    if (g.TextWidth(paragraph) > limit) wrap(g, paragraph, limit, lines);
    else lines.append(paragraph);
  }
  double widest = -1;
  double height = 0;
  for (const QString& line : lines) {
    height += g.TextHeight();
    widest = std::min(std::max(g.TextWidth(line), widest), limit);
  }
  textLines_ = lines;
  content_ = lines.join(QLatin1Char('\n'));
  return {std::ceil(widest), std::ceil(height)};
}

const KestovaTooltipItem::TextLayout& KestovaTooltipItem::textLayout() const {
  const TextLayoutKey key{textStamp_, window_ ? window_->Width() : 0,
                          window_ ? window_->ScaleFactor() : 1.0, padding};
  if (!(key == textLayoutKey_)) {
    textLayout_ = computeTextLayout();
    textLayoutKey_ = key;
  }
  return textLayout_;
}

KestovaTooltipItem::TextLayout KestovaTooltipItem::computeTextLayout() const {
  TextLayout l;
  if (!window_) return l;
  const double W = window_->Width();
  // Measured as the window's paint draws: at its scale factor.
  fw::Ref<fw::Picture> measuring = KestovaSuite::MeasuringPicture(window_->ScaleFactor());
  fw::Graphics& g = measuring->Graphics();
  setFont(g);
  l.lineHeight = g.TextHeight();
  l.ascent = g.FontAscent();
  for (const QString& paragraph : paragraphs(content_)) {
    if (g.TextWidth(paragraph) > maximumWidth_) wrap(g, paragraph, W, l.lines);
    else l.lines.append(paragraph);
  }
  double widest = -1;
  double height = 0;
  for (const QString& line : l.lines) {
    const double w = g.TextWidth(line);
    l.widths.push_back(w);
    height += l.lineHeight;
    widest = std::min(std::max(w, widest), W);
  }
  // The window should hold this layout with its padding, rounded up as the
  // measurement rounds, within the sizes the window can take (so that an
  // unreachable size is not asked for again and again).
  l.fit = fw::Size(std::clamp(std::ceil(widest) + 2 * padding, double(window_->MinimumWidth()),
                              double(window_->MaximumWidth())),
                   std::clamp(std::ceil(height) + 2 * padding, double(window_->MinimumHeight()),
                              double(window_->MaximumHeight())));
  return l;
}

void KestovaTooltipItem::onWindowPaint(fw::Graphics& g) {
  if (!isTextTooltip() || !window_) return;
  if (hasBackgroundColor_) {
    g.DrawingColor(backgroundColor_->Value());
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  setFont(g);
  const TextLayout& l = textLayout();
  g.DrawingColor(hasTextColor_ ? textColor_->Value() : KestovaColors::SystemAware::TextWindow());
  double y = padding;
  for (int i = 0; i < int(l.lines.size()); ++i) {
    const double lineWidth = l.widths[size_t(i)];
    double x = padding;
    if (textAlignment_ == TextAlignments::Center) x = (g.Width() - lineWidth) / 2;
    else if (textAlignment_ == TextAlignments::Right) x = g.Width() - lineWidth - padding;
    // Laid out already: drawn without wrapping again.
    g.DrawText(l.lines[i], x, l.ascent + y);
    y += l.lineHeight;
  }
}

void KestovaTooltipItem::requestFit() {
  if (!isTextTooltip() || !window_) return;
  const fw::Size fit = textLayout().fit;
  const fw::Object* key = this;
  // A window that fits is never resized again; at most one correction is
  // pending, and one pending for this very size stays as it is.
  if (window_->Width() == int(fit.Width) && window_->Height() == int(fit.Height)) {
    fw::Timer::CancelCallLater(key, "updateDimensions");
    return;
  }
  if (fw::Timer::PendingCallCount(key, "updateDimensions") > 0 && pendingFit_ == fit) return;
  fw::Timer::CancelCallLater(key, "updateDimensions");
  pendingFit_ = fit;
  std::weak_ptr<fw::Object> alive = weak_from_this();
  fw::Timer::CallLater(25, key, "updateDimensions", [alive, this, fit] {
    if (alive.lock()) updateDimensions(fit);
  });
}

void KestovaTooltipItem::updateDimensions(fw::Size size) {
  if (!window_) return;
  const int width = int(size.Width);
  const int height = int(size.Height);
  if (window_->Width() != width) window_->Width(width);
  if (window_->Height() != height) window_->Height(height);
}
