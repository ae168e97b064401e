// KestovaLayout
//   1. Life: view, calibration, tear-down
//   2. Discovery and lookup
//   3. Resize events: ratios, backdrop, proportional mode
//   4. The scaling pass
//   5. Iteration

#include "controls/layout/KestovaLayout.h"

#include "controls/layout/KestovaLayoutCanvas.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kInvalidView = QStringLiteral("Invalid or nil view supplied.");

// A ratio of a current size to a reference size; 1.0 where that says
// nothing (a reference or a current size of 0).
double ratioOf(double current, double reference) {
  if (reference == 0) return 1.0;
  const double r = current / reference;
  return (r == 0 || !std::isfinite(r)) ? 1.0 : r;
}

// The whole of source stretched into a new picture of the ratio-scaled
// size; Nil when that size has no pixel.
fw::Ref<fw::Picture> stretched(const fw::Ref<fw::Picture>& source, double w, double h) {
  const int width = fw::Picture::LimitSide(fw::TruncToInt(source->Width() * w));
  const int height = fw::Picture::LimitSide(fw::TruncToInt(source->Height() * h));
  if (width < 1 || height < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(width, height);
  picture->Graphics().DrawPicture(source, 0, 0, width, height, 0, 0, source->Width(),
                                  source->Height());
  return picture;
}

// Clears a flag however the scope is left.
struct FlagScope {
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  bool& flag_;
};

}  // namespace

// ---------------------------------------------------------------------------
// 1. Life: view, calibration, tear-down
// ---------------------------------------------------------------------------

KestovaLayout::KestovaLayout() = default;

KestovaLayout::KestovaLayout(QObject* view) {
  if (!view) throw fw::InvalidArgumentException(kInvalidView);
  View(view);
}

KestovaLayout::~KestovaLayout() {
  for (const auto& record : controls_) record->Destroy();
  controls_.clear();
  if (window_) {
    window_->Resized.RemoveHandler(resizedToken_);
    window_->Resizing.RemoveHandler(resizingToken_);
  } else if (container_) {
    container_->Resized.RemoveHandler(resizedToken_);
    container_->Resizing.RemoveHandler(resizingToken_);
  }
}

void KestovaLayout::View(QObject* view) {
  if (hasView_)
    throw fw::RuntimeException(QStringLiteral("A view has already been calibrated for this instance."));
  view_ = view;
  hasView_ = view != nullptr;
  initView();
}

void KestovaLayout::initView() {
  // A container first: it is the narrower kind.
  if (auto* container = dynamic_cast<fw::DesktopContainer*>(view_.data())) {
    container_ = container;
  } else if (auto* window = dynamic_cast<fw::DesktopWindow*>(view_.data())) {
    window_ = window;
  } else {
    throw fw::InvalidArgumentException(kInvalidView);
  }
  originalBackdrop_ = container_ ? container_->Backdrop() : window_->Backdrop();
  loadControls();
  originContentBounds_ = calculateViewBounds();
  const double left = container_ ? container_->Left() : window_->Left();
  const double top = container_ ? container_->Top() : window_->Top();
  const double width = container_ ? container_->Width() : window_->Width();
  const double height = container_ ? container_->Height() : window_->Height();
  if (constrainToContent_) {
    originalBounds_ = {left, top, originContentBounds_.Width, originContentBounds_.Height};
    // The view is seldom as large as its content plus the margin: what it
    // has more or less stays so, and the content scales by what the view
    // gains or loses. At the size it had here it shows its controls as
    // they stand now, however often it was resized in between.
    slack_ = {width - originalBounds_.Width, height - originalBounds_.Height};
  } else {
    originalBounds_ = {left, top, width, height};
  }
  if (container_) {
    resizingToken_ = container_->Resizing.AddHandler([this] { onResizeContainer(false); });
    resizedToken_ = container_->Resized.AddHandler([this] { onResizeContainer(true); });
  } else {
    resizingToken_ = window_->Resizing.AddHandler([this] { onResizeWindow(false); });
    resizedToken_ = window_->Resized.AddHandler([this] { onResizeWindow(true); });
  }
  resizeControls(1.0, 1.0);
}

fw::Size KestovaLayout::calculateViewBounds() const {
  double right = 0, bottom = 0;
  for (const auto& record : controls_) {
    const fw::DesktopUIControl* item = record->Control();
    if (!item) item = record->Container();
    if (!item) continue;
    right = std::max(right, double(item->Left()) + item->Width());
    bottom = std::max(bottom, double(item->Top()) + item->Height());
  }
  return {contentMargin_ + right, contentMargin_ + bottom};
}

// ---------------------------------------------------------------------------
// 2. Discovery and lookup
// ---------------------------------------------------------------------------

void KestovaLayout::Update() { loadControls(); }

void KestovaLayout::loadControls() {
  std::vector<fw::DesktopUIControl*> items;
  const QObject* view = nullptr;
  if (container_) {
    items = container_->Controls();
    view = container_.data();
  } else if (window_) {
    items = window_->Controls();
    view = window_.data();
  }
  for (fw::DesktopUIControl* item : items) {
    // One an earlier handler closed is no longer the view's.
    if (!item || fw::Closed(item) || ObjectFromContents(item)) continue;
    fw::Ref<KestovaLayoutObject> record;
    if (auto* container = dynamic_cast<fw::DesktopContainer*>(item))
      record = fw::New<KestovaLayoutObject>(container);
    else
      record = fw::New<KestovaLayoutObject>(item);
    // The handler may ask its user, and the view may close meanwhile: the
    // controls still to come are offered no more.
    const auto skipped = InitializingObject(record);
    if (fw::Closed(view)) return;
    if (skipped || fw::Closed(item)) continue;
    // The framework's own anchoring would fight the layout's.
    item->LockLeft(true);
    item->LockTop(true);
    item->LockRight(false);
    item->LockBottom(false);
    index_[item] = controls_.size();
    controls_.push_back(record);
  }
}

fw::Ref<KestovaLayoutObject> KestovaLayout::ObjectFromContents(const QObject* obj) const {
  if (!obj) return nullptr;
  auto it = index_.find(obj);
  if (it == index_.end()) return nullptr;
  const fw::Ref<KestovaLayoutObject>& record = controls_[it->second];
  const QObject* tracked = record->Control();
  if (!tracked) tracked = record->Container();
  return tracked == obj ? record : nullptr;
}

// ---------------------------------------------------------------------------
// 3. Resize events: ratios, backdrop, proportional mode
// ---------------------------------------------------------------------------

void KestovaLayout::Resize() {
  if (container_) onResizeContainer(true);
  else if (window_) onResizeWindow(true);
}

void KestovaLayout::computeRatios(double width, double height) {
  currentWidthRatio_ = ratioOf(std::max(0.0, width - slack_.Width), originalBounds_.Width);
  currentHeightRatio_ = ratioOf(std::max(0.0, height - slack_.Height), originalBounds_.Height);
}

fw::Ref<fw::Picture> KestovaLayout::scaledBackdrop() const {
  return stretched(originalBackdrop_, currentWidthRatio_, currentHeightRatio_);
}

void KestovaLayout::onResizeWindow(bool closing) {
  // Setting the window's bounds below raises its resize events again.
  if (isResizing_) return;
  fw::DesktopWindow* window = window_;
  if (!window) return;
  {
    FlagScope guard(isResizing_);
    // The place of the window when this resize began, as Left and Top give
    // it (the content's place), so that pinning it there moves nothing.
    if (!resizeStartBounds_)
      resizeStartBounds_ = fw::Rect(window->Left(), window->Top(), window->Width(), window->Height());
    computeRatios(window->Width(), window->Height());
    if (originalBackdrop_) window->Backdrop(scaledBackdrop());
    if (constrainProportions_) {
      const double r = std::min(currentWidthRatio_, currentHeightRatio_);
      window->Top(fw::TruncToInt(resizeStartBounds_->Top));
      window->Left(fw::TruncToInt(resizeStartBounds_->Left));
      window->Width(fw::TruncToInt(originalBounds_.Width * r + slack_.Width));
      window->Height(fw::TruncToInt(originalBounds_.Height * r + slack_.Height));
      resizeControls(r, r);
    } else {
      resizeControls(currentWidthRatio_, currentHeightRatio_);
    }
    // Each resize records its own starting place.
    if (closing) resizeStartBounds_.reset();
  }
  if (closing) Resized();
  else Resizing();
}

void KestovaLayout::onResizeContainer(bool closing) {
  fw::DesktopContainer* container = container_;
  if (!container) return;
  computeRatios(container->Width(), container->Height());
  if (originalBackdrop_) container->Backdrop(scaledBackdrop());
  resizeControls(currentWidthRatio_, currentHeightRatio_);
  if (closing) Resized();
  else Resizing();
}

// ---------------------------------------------------------------------------
// 4. The scaling pass
// ---------------------------------------------------------------------------

std::vector<fw::Ref<KestovaLayoutObject>> KestovaLayout::passOrder() {
  if (orderedCount_ == controls_.size()) return order_;
  // How many controls hold the item; a holder is applied before what it
  // holds, so its children anchor to its new bounds.
  auto depth = [this](const KestovaLayoutObject* record) {
    const fw::DesktopUIControl* item = record->Control();
    if (!item) item = record->Container();
    int d = 0;
    for (fw::ControlParent* p = item ? item->Parent() : nullptr; p;) {
      auto* holder = dynamic_cast<fw::DesktopUIControl*>(p);
      if (!holder || holder == view_.data() || dynamic_cast<fw::DesktopContainer*>(holder)) break;
      ++d;
      p = holder->Parent();
    }
    return d;
  };
  std::vector<std::pair<int, fw::Ref<KestovaLayoutObject>>> keyed;
  keyed.reserve(controls_.size());
  for (const auto& record : controls_) keyed.emplace_back(depth(record.get()), record);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  order_.clear();
  for (const auto& k : keyed) order_.push_back(k.second);
  orderedCount_ = controls_.size();
  return order_;
}

void KestovaLayout::resizeControls(double widthRatio, double heightRatio) {
  double fontRatio = heightRatio;
  switch (fontSizing_) {
    case FontSizings::ByWidth: fontRatio = widthRatio; break;
    case FontSizings::BySmallerRatio: fontRatio = std::min(widthRatio, heightRatio); break;
    case FontSizings::ByLargerRatio: fontRatio = std::max(widthRatio, heightRatio); break;
    case FontSizings::Fixed: fontRatio = 1.0; break;
    default: break;
  }
  // Each control's geometry, font and backdrop may run the program's
  // handlers (its Resized), which may record more controls (Update) and
  // apply the layout again (Resize), rebuilding the pass order: the pass
  // walks its own copy of the order, and once a pass has run inside it, it
  // leaves the controls to that one.
  const uint64_t pass = ++passes_;
  for (const fw::Ref<KestovaLayoutObject>& record : passOrder()) {
    if (!applyRecord(*record, widthRatio, heightRatio, fontRatio, pass)) return;
    record->Refresh();
  }
}

bool KestovaLayout::applyRecord(KestovaLayoutObject& record, double w, double h, double fontRatio, uint64_t pass) {
  fw::DesktopUIControl* item = record.Control();
  const bool isControl = item != nullptr;
  if (!item) item = record.Container();
  if (!item) return true;
  const fw::Rect o = record.OriginalBounds();
  // After each write: the write ran a handler that applied the layout again.
  const auto overtaken = [this, pass] { return passes_ != pass; };

  // Edges and sizes, from the recorded bounds. With a held edge the size
  // takes the shift, so the far edge still lands where it scales to; with
  // both edges held, the near edge moves back by that shift from where this
  // pass puts it (not from where the last pass left it, which would walk).
  if (!record.LockLeft()) item->Left(fw::TruncToInt(o.Left * w));
  if (overtaken()) return false;
  if (!record.LockTop()) item->Top(fw::TruncToInt(o.Top * h));
  if (overtaken()) return false;
  if (record.CanResizeWidth() && !record.LockWidth()) {
    const double shift = record.LockLeft() ? o.Left * w - o.Left : 0;
    item->Width(fw::TruncToInt(o.Width * w + shift));
    if (overtaken()) return false;
    if (record.LockRight()) {
      const double base = record.LockLeft() ? o.Left : double(fw::TruncToInt(o.Left * w));
      item->Left(fw::TruncToInt(base - shift));
      if (overtaken()) return false;
    }
  }
  if (record.CanResizeHeight() && !record.LockHeight()) {
    const double shift = record.LockTop() ? o.Top * h - o.Top : 0;
    item->Height(fw::TruncToInt(o.Height * h + shift));
    if (overtaken()) return false;
    if (record.LockBottom()) {
      const double base = record.LockTop() ? o.Top : double(fw::TruncToInt(o.Top * h));
      item->Top(fw::TruncToInt(base - shift));
      if (overtaken()) return false;
    }
  }

  // Anchors: the recorded gap to the parent's far edge holds again.
  if (const auto gaps = record.OriginalRelativeBounds(); gaps && (record.LockRight() || record.LockBottom())) {
    fw::ControlParent* parent = item->Parent();
    auto* window = dynamic_cast<fw::DesktopWindow*>(parent);
    auto* box = dynamic_cast<fw::DesktopContainer*>(parent);
    auto* holder = dynamic_cast<fw::DesktopUIControl*>(parent);
    if (window || box || holder) {
      // A window or container measures from its own origin; a control that
      // holds controls shares its children's origin.
      const bool root = window || box;
      const double pl = root ? 0 : holder->Left();
      const double pt = root ? 0 : holder->Top();
      const double pw = window ? window->Width() : (box ? box->Width() : holder->Width());
      const double ph = window ? window->Height() : (box ? box->Height() : holder->Height());
      if (record.LockRight()) {
        if (record.LockLeft()) item->Width(fw::TruncToInt(pw - gaps->Width - (item->Left() - pl)));
        else item->Left(fw::TruncToInt(pl + pw - item->Width() - gaps->Width));
        if (overtaken()) return false;
      }
      if (record.LockBottom()) {
        if (record.LockTop()) item->Height(fw::TruncToInt(ph - gaps->Height - (item->Top() - pt)));
        else item->Top(fw::TruncToInt(pt + ph - item->Height() - gaps->Height));
        if (overtaken()) return false;
      }
    }
  }
  if (!isControl) return true;

  // Font.
  if (fontSizing_ != FontSizings::Fixed && record.CanResizeFont() &&
      record.OriginalFontSize() != -1 && !record.LockFontSize()) {
    if (record.OriginalFontSize() == 0) record.OriginalFontSize(baseFontSize_);
    record.FontSize(fw::TruncToInt64(record.OriginalFontSize() * fontRatio));
    if (overtaken()) return false;
  }

  // Segments, each from the width it had when first seen; the count read
  // anew at each, and the segment taken from the button as it then stands.
  if (auto* segmented = dynamic_cast<fw::DesktopSegmentedButton*>(item)) {
    const fw::Ref<fw::Dictionary> widths = record.SegmentWidths();
    for (int i = 0; i < segmented->SegmentCount(); ++i) {
      const fw::Ref<fw::Segment> segment = segmented->SegmentAt(i);
      if (!widths->HasKey(segment)) widths->Value(segment, segment->Width());
      segment->Width(fw::TruncToInt(widths->Value(segment).IntegerValue() * w));
      if (overtaken()) return false;
    }
  }

  // A plain canvas's backdrop; the layout canvas scales its own.
  if (auto* canvas = dynamic_cast<fw::DesktopCanvas*>(item);
      canvas && !dynamic_cast<KestovaLayoutCanvas*>(item) && record.OriginalBackdrop()) {
    canvas->Backdrop(stretched(record.OriginalBackdrop(), w, h));
    if (overtaken()) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// 5. Iteration
// ---------------------------------------------------------------------------

bool KestovaLayout::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ >= int(controls_.size())) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Ref<KestovaLayoutObject> KestovaLayout::Value() const {
  if (iterationIndex_ < 0 || iterationIndex_ >= int(controls_.size())) return nullptr;
  return controls_[size_t(iterationIndex_)];
}
