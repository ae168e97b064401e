// KestovaTooltipItem: the text side. Measuring and painting break the text
// into lines by the same greedy word wrap; the measurement sizes the window
// and stores the wrapped text, the paint lays the text out afresh and, when
// the window does not fit that layout, asks for a size correction after the
// paint.

#include "controls/overlay/KestovaTooltipItem.h"

#include "controls/overlay/KestovaTooltipWindow.h"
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

void KestovaTooltipItem::onWindowPaint(fw::Graphics& g) {
  if (!isTextTooltip() || !window_) return;
  if (hasBackgroundColor_) {
    g.DrawingColor(backgroundColor_->Value());
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  setFont(g);

  // The layout of this paint; the item keeps the measured one.
  QStringList lines;
  const double lineHeight = g.TextHeight();
  for (const QString& paragraph : paragraphs(content_)) {
    if (g.TextWidth(paragraph) > maximumWidth_) wrap(g, paragraph, g.Width(), lines);
    else lines.append(paragraph);
  }
  double widest = -1;
  double height = 0;
  for (const QString& line : lines) {
    height += lineHeight;
    widest = std::min(std::max(g.TextWidth(line), widest), g.Width());
  }

  g.DrawingColor(hasTextColor_ ? textColor_->Value() : KestovaColors::SystemAware::TextWindow());
  double y = padding;
  for (const QString& line : lines) {
    const double lineWidth = g.TextWidth(line);
    double x = padding;
    if (textAlignment_ == TextAlignments::Center) x = (g.Width() - lineWidth) / 2;
    else if (textAlignment_ == TextAlignments::Right) x = g.Width() - lineWidth - padding;
    // Laid out already: drawn without wrapping again.
    g.DrawText(line, x, g.FontAscent() + y);
    y += g.TextHeight();
  }

  // The window should hold this layout with its padding, rounded up as the
  // measurement rounds. Only a window that does not fit asks for a
  // correction, and at most one is pending, so a window that fits is never
  // resized again and the correction cannot keep the window repainting.
  // Held within the sizes the window can take, so that an unreachable size
  // is not asked for again after every paint.
  const fw::Size fit(
      std::clamp(std::ceil(widest) + 2 * padding, double(window_->MinimumWidth()),
                 double(window_->MaximumWidth())),
      std::clamp(std::ceil(height) + 2 * padding, double(window_->MinimumHeight()),
                 double(window_->MaximumHeight())));
  const fw::Object* key = this;
  if (window_->Width() == int(fit.Width) && window_->Height() == int(fit.Height)) {
    fw::Timer::CancelCallLater(key, "updateDimensions");
    return;
  }
  // A correction already pending for this size stays as it is: a paint
  // meanwhile (the window repainting at its misfit size) must not push it on.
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
