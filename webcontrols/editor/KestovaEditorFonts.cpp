// KestovaEditorLineHeight, KestovaEditorLineHeights, KestovaEditorFonts
//
//   1. Line heights
//   2. Fonts: construction and faces
//   3. Fonts: defaults and the page's line height
//   4. Fonts: JSON and head mark-up

#include "webcontrols/editor/KestovaEditorFonts.h"

#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/values/Text.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/editor/KestovaEditorKept.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The binary search in Add relies on fonts_ being ordered under this comparison; on a list ordered
// otherwise it could miss a listed face.
bool lessIgnoringCase(const QString& a, const QString& b) { return fw::Compare(a, b) < 0; }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Line heights
// ---------------------------------------------------------------------------

fw::Ref<fw::JSONItem> KestovaEditorLineHeight::toJSON() const {
  // The first built-in entry becomes {"text": "Half", "value": 0.5}.
  auto item = fw::New<fw::JSONItem>();
  item->Value(QStringLiteral("text"), caption_);
  item->Value(QStringLiteral("value"), value_);
  return item;
}

KestovaEditorLineHeights::KestovaEditorLineHeights() {
  // Filled directly rather than through Add, so building the list notifies no host.
  lineHeights_ = {fw::New<KestovaEditorLineHeight>(QStringLiteral("Half"), 0.5),
                 fw::New<KestovaEditorLineHeight>(QStringLiteral("Single"), 1.0),
                 fw::New<KestovaEditorLineHeight>(QStringLiteral("Double"), 2.0),
                 fw::New<KestovaEditorLineHeight>(QStringLiteral("Triple"), 3.0)};
}

void KestovaEditorLineHeights::Add(const fw::Ref<KestovaEditorLineHeight>& entry) {
  // toJSON calls every entry without a null check, so a null must not enter the list.
  if (!entry) return;
  lineHeights_.push_back(entry);
  if (KestovaEditorHost* host = mParent()) host->updateLineHeights();
}

fw::Ref<KestovaEditorLineHeight> KestovaEditorLineHeights::Item(int64_t index) const {
  return fw::ElementOrNil(lineHeights_, index);
}

// Cast to a signed type before the subtraction, so an empty list gives -1 and the four built-in
// entries give 3.
int64_t KestovaEditorLineHeights::LastIndex() const { return int64_t(lineHeights_.size()) - 1; }

void KestovaEditorLineHeights::Remove(int64_t index) {
  // An index outside the list changes nothing and notifies no one; erasing at such a position
  // would be undefined behaviour.
  if (!fw::InList(lineHeights_, index)) return;
  lineHeights_.erase(lineHeights_.begin() + index);
  if (KestovaEditorHost* host = mParent()) host->updateLineHeights();
}

void KestovaEditorLineHeights::RemoveAll() {
  lineHeights_.clear();
  if (KestovaEditorHost* host = mParent()) host->updateLineHeights();
}

fw::Ref<fw::JSONItem> KestovaEditorLineHeights::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  // The array keeps the list's own order: later additions follow the built-in entries, neither
  // sorted nor checked for duplicates.
  for (const fw::Ref<KestovaEditorLineHeight>& entry : lineHeights_) json->Add(entry->toJSON());
  return json;
}

// ---------------------------------------------------------------------------
// 2. Fonts: construction and faces
// ---------------------------------------------------------------------------

KestovaEditorFonts::KestovaEditorFonts()
    : lineHeights_(fw::New<KestovaEditorLineHeights>()), sizes_{8,  9,  10, 11, 12, 14, 16, 18,
                                                                20, 22, 24, 26, 28, 36, 48, 72} {
  // Sorted once, on keys folded once per family: with thousands of
  // families installed, a sorted insert per family or folding at every
  // comparison made construction grow much faster than the list.
  const int count = fw::System::FontCount();
  std::vector<std::pair<QString, QString>> keyed;  // folded name, name
  keyed.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    QString name = fw::System::FontAt(i);
    // On Windows a leading @ marks a font's variant for vertical writing, so those names are left
    // out. The folded key is a finished temporary before emplace_back takes over the name's text,
    // since std::move by itself moves nothing.
    if (!name.startsWith(QLatin1Char('@'))) keyed.emplace_back(name.toCaseFolded(), std::move(name));
  }
  // Stable, so names with equal folded keys stay in the order the system listed them.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
  fonts_.reserve(qsizetype(keyed.size()));
  for (auto& entry : keyed) fonts_ << std::move(entry.second);
}

void KestovaEditorFonts::Add(const QString& face, const QString& markup) {
  if (face.isEmpty()) return;
  // The range gives both answers at once: it is empty when the face is new, and its end is then
  // the place that keeps the order. With Arial and Verdana listed, Courier gets an empty range at
  // index 1 and goes in between them.
  const auto place = std::equal_range(fonts_.begin(), fonts_.end(), face, lessIgnoringCase);
  // This return comes before the markup is handled, so markup passed with a listed face is neither
  // sent nor kept.
  if (place.first != place.second) return;  // listed already, in some letter case
  fonts_.insert(place.second, face);
  KestovaEditorHost* host = mParent();
  // The markup goes two ways: into the head of the open page now, if there is a host, and into
  // fontTags_ in either case, from which getFontTags supplies the head of an exported page.
  if (!markup.isEmpty()) {
    if (host)
      host->RunScript(QStringLiteral("$('head').append('") + KestovaWebUIControl::EscapeString(markup) +
                      QStringLiteral("');"));
    fontTags_ << markup;
  }
  if (host) host->updateFonts();
}

QString KestovaEditorFonts::Item(int64_t index) const {
  return fw::ElementOrNil(fonts_, index);
}

int64_t KestovaEditorFonts::LastIndex() const { return int64_t(fonts_.size()) - 1; }

void KestovaEditorFonts::Remove(int64_t index) {
  if (!fw::InList(fonts_, index)) return;
  // Only the name goes; markup that Add kept for the face stays in fontTags_.
  fonts_.removeAt(qsizetype(index));
  notify();
}

void KestovaEditorFonts::RemoveAll() {
  fonts_.clear();
  notify();
}

void KestovaEditorFonts::notify() {
  if (KestovaEditorHost* host = mParent()) host->updateFonts();
}

// ---------------------------------------------------------------------------
// 3. Fonts: defaults and the page's line height
// ---------------------------------------------------------------------------

void KestovaEditorFonts::DefaultFace(const QString& value) {
  defaultFace_ = value;
  notify();
}

void KestovaEditorFonts::DefaultSize(int64_t value) {
  defaultSize_ = value;
  notify();
}

// Asks the page each time and returns a factor of the font size, not pixels; 0 means there is no
// host to ask.
double KestovaEditorFonts::DefaultLineHeight() {
  KestovaEditorHost* host = mParent();
  if (!host) return 0;
  const QString height = host->AskScript(QStringLiteral("var $element = $('.sun-editor-editable'),") +
                                         QStringLiteral("  value = $element.css('line-height') || 1.0;") +
                                         QStringLiteral("value.toString(10);"))
                             .ToString()
                             .trimmed();
  // The page computes a line height in pixels ("24px"), or "normal"; only
  // the script's own fallback is a factor already.
  if (!height.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
    // The script's fallback arrives as "1" and is used as it is, while a text that yields no
    // positive number counts as 1.0.
    const double factor = fw::Val(height);
    return factor > 0 ? factor : 1.0;
  }
  const double pixels = fw::Val(height);
  const double fontSize =
      fw::Val(host->AskScript(QStringLiteral("$('.sun-editor-editable').css('font-size') || '';")).ToString());
  // The font size query can answer with an empty text, so this check also keeps the division below
  // from a zero divisor. A height of 24px at a font size of 16px gives 1.5.
  if (pixels <= 0 || fontSize <= 0) return 1.0;
  return pixels / fontSize;
}

void KestovaEditorFonts::DefaultLineHeight(double value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  // No member holds the value, unlike the default face and size, so a call without a host leaves
  // no trace. The format writes at least one decimal and at most two, so 2 goes out as 2.0.
  host->RunScript(kestova::editor::KeptStateScript("DefaultLineHeight", fw::Format(value, QStringLiteral("#0.0#"))));
}

// ---------------------------------------------------------------------------
// 4. Fonts: JSON and head mark-up
// ---------------------------------------------------------------------------

QString KestovaEditorFonts::getFontTags() const { return fontTags_.join(QString()); }

fw::Ref<fw::JSONItem> KestovaEditorFonts::namesToJSON() const {
  auto json = fw::New<fw::JSONItem>();
  for (const QString& face : fonts_) json->Add(face);
  return json;
}

fw::Ref<fw::JSONItem> KestovaEditorFonts::sizesToJSON() const {
  auto json = fw::New<fw::JSONItem>();
  // int64_t is long on some platforms and long long on others; the cast hands Variant the same
  // type on all of them.
  for (int64_t size : sizes_) json->Add(fw::Variant(static_cast<long long>(size)));
  return json;
}
