// Sections:
//   1. Construction and the product row
//   2. Geometry
//   3. Painting
//   4. Pointer

#include "app/shell/DemoWindowHeader.h"

#include "app/shell/ProjectPictures.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/Text.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <tuple>

namespace {

constexpr double kTextLeft = 20;
// A header too narrow for the release lines at kTextLeft moves them left, no
// further than this, so that "Not Available" is not cut at the right edge.
constexpr double kLeastTextLeft = 4;
constexpr double kLinkRightMargin = 20;
// The least room between the numbers and a link beside them.
constexpr double kLinkGap = 12;
constexpr fw::Color kTextColor = fw::Color::FromWord(0x00212529u);
constexpr fw::Color kLinkColor = fw::Color::FromWord(0x000D6EFDu);

const QString kAddedLabel = QStringLiteral("Release Added: ");
const QString kUpdatedLabel = QStringLiteral("Release Updated: ");

// The named column of the row; the row's own error for a missing one.
fw::Ref<fw::DatabaseColumn> column(const fw::Ref<fw::DatabaseRow>& row, const QString& name) {
  fw::Ref<fw::DatabaseColumn> c = row->Column(name);
  if (!c) throw fw::InvalidArgumentException(QStringLiteral("The row has no column \"%1\"").arg(name));
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and the product row
// ---------------------------------------------------------------------------

DemoWindowHeader::DemoWindowHeader(const fw::Ref<fw::DatabaseRow>& product) {
  // The texts are ready before the first paint.
  this->product(product);
  Width(kDesignWidth);
  Height(kDesignHeight);
  Transparent(true);
  HasBackgroundColor(false);
  Composited(false);
  AllowFocus(false);
  AllowFocusRing(false);
  LockLeft(true);
  LockTop(true);
}

void DemoWindowHeader::product(const fw::Ref<fw::DatabaseRow>& row) {
  if (!row) throw fw::NilObjectException(QStringLiteral("The product row is Nil"));
  product_ = row;
  valueAdded_ = FormatRelease(column(row, QStringLiteral("release_added"))->DoubleValue());
  valueUpdated_ = FormatRelease(column(row, QStringLiteral("release_updated"))->DoubleValue());
  const IconText icon = ParseIconText(column(row, QStringLiteral("icon"))->StringValue());
  iconType_ = icon.type;
  iconName_ = icon.name;
  // The documentation column is optional: without it the header has no link.
  fw::Ref<fw::DatabaseColumn> docs = row->Column(QStringLiteral("documentation_url"));
  const QString address = docs ? docs->StringValue().trimmed() : QString();
  documentationURL_ = IsWebAddress(address) ? address : QString();
  metrics_.reset();
  layout_ = {};
}

QString DemoWindowHeader::FormatRelease(double release) {
  if (!(release > 0)) return QString::fromLatin1(kNotAvailable);
  return fw::Format(release, QStringLiteral("#0.0"));
}

DemoWindowHeader::IconText DemoWindowHeader::ParseIconText(const QString& text) {
  IconText icon;
  const QStringList fields = text.split(QLatin1Char(' '));
  if (fields.size() == 1) {
    icon.name = text;
    return icon;
  }
  const QString style = fields[0].toLower();
  if (style == QLatin1String("fas") || style == QLatin1String("fa-solid"))
    icon.type = KestovaFontAwesome::IconTypes::Solid;
  else if (style == QLatin1String("fab") || style == QLatin1String("fa-brands"))
    icon.type = KestovaFontAwesome::IconTypes::Brands;
  icon.name = fields[1];
  return icon;
}

bool DemoWindowHeader::IsWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

void DemoWindowHeader::onOpening() {
  // Repaints once the SVG service is ready (at once when it already is).
  QPointer<DemoWindowHeader> self(this);
  KestovaSVG::Initialize([self] {
    if (self) self->delayedRefresh();
  });
  fw::DesktopContainer::onOpening();
}

void DemoWindowHeader::delayedRefresh() { Refresh(false); }

// ---------------------------------------------------------------------------
// 2. Geometry
// ---------------------------------------------------------------------------

const DemoWindowHeader::TextMetrics& DemoWindowHeader::metrics() const {
  if (!metrics_) {
    // Measured on a scratch picture in the font the header paints with.
    fw::Ref<fw::Picture> scratch = fw::New<fw::Picture>(1, 1);
    fw::Graphics& g = scratch->Graphics();
    TextMetrics m;
    m.height = g.TextHeight();
    m.ascent = g.FontAscent();
    m.valueWidth = std::max(g.TextWidth(valueAdded_), g.TextWidth(valueUpdated_));
    m.linkWidth = g.TextWidth(QString::fromLatin1(kDocumentationLink));
    g.Bold(true);
    m.labelWidth = std::max(g.TextWidth(kAddedLabel), g.TextWidth(kUpdatedLabel));
    metrics_ = m;
  }
  return *metrics_;
}

std::pair<double, double> DemoWindowHeader::Baselines(double textHeight, double ascent, double height) {
  const double t = textHeight, a = ascent;
  const double first = a + (height - (2 * t + (t - a))) / 2;
  return {first, first + t + (t - a)};
}

const DemoWindowHeader::Layout& DemoWindowHeader::layout() const {
  if (layout_.width != Width() || layout_.height != Height()) layout_ = computeLayout(Width(), Height());
  return layout_;
}

DemoWindowHeader::Layout DemoWindowHeader::computeLayout(int width, int height) const {
  const TextMetrics& m = metrics();
  const double step = m.step();
  Layout l;
  l.width = width;
  l.height = height;
  l.textLeft = textLeft(width);
  auto placeLines = [&](double linesHeight) {
    std::tie(l.baseline1, l.baseline2) = Baselines(m.height, m.ascent, linesHeight);
    l.text = fw::Rect(l.textLeft, l.baseline1 - m.ascent, m.labelWidth + m.valueWidth, l.baseline2 - l.baseline1 + m.height);
  };
  placeLines(height);
  if (documentationURL_.isEmpty()) return l;

  // Beside the second line while it clears the numbers.
  if (linkFitsBeside(width)) {
    l.linkBaseline = l.baseline2;
    l.link = fw::Rect(width - kLinkRightMargin - m.linkWidth, l.baseline2 - m.ascent, m.linkWidth, m.height);
    return l;
  }
  // Else on a line of its own below them, the two lines centred above it;
  // a header too low for three lines keeps its two and shows no link.
  const auto [first, second] = Baselines(m.height, m.ascent, height - step);
  const fw::Rect below(l.textLeft, second + step - m.ascent, m.linkWidth, m.height);
  if (first - m.ascent < 0 || below.Bottom() > height) return l;
  placeLines(height - step);
  l.linkBaseline = second + step;
  l.link = below;
  return l;
}

double DemoWindowHeader::textLeft(int width) const {
  const TextMetrics& m = metrics();
  return std::clamp(width - kLeastTextLeft - m.labelWidth - m.valueWidth, kLeastTextLeft, kTextLeft);
}

bool DemoWindowHeader::linkFitsBeside(int width) const {
  const TextMetrics& m = metrics();
  return width - kLinkRightMargin - m.linkWidth >= textLeft(width) + m.labelWidth + m.valueWidth + kLinkGap;
}

// ---------------------------------------------------------------------------
// 3. Painting
// ---------------------------------------------------------------------------

void DemoWindowHeader::onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  // The whole header, whatever the areas.
  if (fw::Ref<fw::Picture> backdrop = ProjectPictures::divider_top())
    g.DrawPicture(backdrop, 0, 0, g.Width(), g.Height(), 0, 0, backdrop->Width(), backdrop->Height());

  const Layout& l = layout();
  g.DrawingColor(kTextColor);
  g.Bold(true);
  const double labelWidth = metrics().labelWidth;
  g.DrawText(kAddedLabel, l.textLeft, l.baseline1, labelWidth, false);
  g.DrawText(kUpdatedLabel, l.textLeft, l.baseline2, labelWidth, false);
  g.Bold(false);
  g.DrawText(valueAdded_, l.textLeft + labelWidth, l.baseline1, g.TextWidth(valueAdded_), false);
  g.DrawText(valueUpdated_, l.textLeft + labelWidth, l.baseline2, g.TextWidth(valueUpdated_), false);

  if (l.link) {
    g.DrawingColor(kLinkColor);
    g.Underline(true);
    g.DrawText(QString::fromLatin1(kDocumentationLink), l.link->Left, l.linkBaseline);
    g.Underline(false);
  }
  fw::DesktopContainer::onPaint(g, areas);
}

// ---------------------------------------------------------------------------
// 4. Pointer
// ---------------------------------------------------------------------------

void DemoWindowHeader::onMouseMove(double x, double y) {
  const std::optional<fw::Rect>& link = layout().link;
  const fw::MouseCursor wanted = link && link->Contains(fw::Point(x, y)) ? fw::System::Cursors::FingerPointer()
                                                                         : fw::System::Cursors::StandardPointer();
  if (MouseCursor() != wanted) MouseCursor(wanted);
  fw::DesktopContainer::onMouseMove(x, y);
}

bool DemoWindowHeader::onMouseDown(double x, double y) {
  const std::optional<fw::Rect>& link = layout().link;
  if (link && link->Contains(fw::Point(x, y))) {
    // Read again from the row, and opened only as a web address.
    fw::Ref<fw::DatabaseColumn> docs = product_->Column(QStringLiteral("documentation_url"));
    const QString address = docs ? docs->StringValue().trimmed() : QString();
    if (IsWebAddress(address)) fw::GotoURLOrShowAddress(address);
  }
  fw::DesktopContainer::onMouseDown(x, y);
  // The press is never claimed.
  return false;
}
