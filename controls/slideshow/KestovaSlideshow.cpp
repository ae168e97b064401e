// KestovaSlideshow, in sections:
//   1. Construction, opening and closing
//   2. Properties
//   3. Slides
//   4. Navigation, the slide timer and the transition clock
//   5. Input
//   6. Drawing
// The sixteen transition painters are in KestovaSlideshowTransitions.cpp.

#include "controls/slideshow/KestovaSlideshow.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Clock steps of a transition come no closer than this; the progress follows
// the time that passed, so the length does not depend on it.
constexpr int kClockStep = 10;

// The indicator strip: bars of kBarWidth x kBarHeight, kBarPitch apart from
// left edge to left edge, kStripBottom above the control's bottom edge.
constexpr double kBarWidth = 20, kBarHeight = 8, kBarPitch = 24, kStripBottom = 4;
// The transparency of the bars of the slides not shown.
constexpr int64_t kOtherBarAlpha = 150;

}  // namespace

// ---- 1. Construction, opening and closing ---------------------------------------

KestovaSlideshow::KestovaSlideshow() {
  Withhold(fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseMove | fw::ControlEvents::MouseWheel |
           fw::ControlEvents::Activation | fw::ControlEvents::Drag);
}

KestovaSlideshow::~KestovaSlideshow() {
  // The slides may outlive the show; they lose their owner with it.
  for (const ItemRef& item : items_) item->parentRef_ = nullptr;
  if (slideTimer_) slideTimer_->Action = nullptr;
}

void KestovaSlideshow::onOpening() {
  slideTimer_ = fw::New<fw::Timer>(this);
  slideTimer_->RunMode(fw::Timer::RunModes::Off);
  slideTimer_->Period(int(std::min<int64_t>(imageInterval_, std::numeric_limits<int>::max())));
  slideTimer_->Action = [this] { onNextSlide(true); };
  BaseCanvas::onOpening();
}

void KestovaSlideshow::onClosing() {
  if (slideTimer_) {
    slideTimer_->RunMode(fw::Timer::RunModes::Off);
    slideTimer_->Action = nullptr;
  }
  BaseCanvas::onClosing();
}

// ---- 2. Properties ------------------------------------------------------------

void KestovaSlideshow::ImageInterval(int64_t v) {
  imageInterval_ = std::max<int64_t>(v, 250);
  if (slideTimer_) slideTimer_->Period(int(std::min<int64_t>(imageInterval_, std::numeric_limits<int>::max())));
}

void KestovaSlideshow::SelectedItemIndex(int64_t v) { selectedItemIndex_ = std::min(v, Count() - 1); }

void KestovaSlideshow::ShowSelectionIndicator(bool v) {
  // The band of each slide leaves room for the strip.
  if (setProperty(showSelectionIndicator_, v, KestovaSuite::Dirty::Repaint)) invalidateAll();
}

void KestovaSlideshow::invalidateAll() {
  for (const ItemRef& item : items_) item->Invalidate();
}

void KestovaSlideshow::onScaleFactorChanged(double) {
  invalidateAll();
  Refresh(false);
}

void KestovaSlideshow::sizeChanged(QSize oldSize) {
  // A slide is rendered at the control's size.
  invalidateAll();
  BaseCanvas::sizeChanged(oldSize);
}

void KestovaSlideshow::changeEvent(QEvent* e) {
  // The band's and the texts' default colours follow the appearance, and
  // the texts the system font.
  switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
      invalidateAll();
      break;
    default:
      break;
  }
  BaseCanvas::changeEvent(e);
}

// ---- 3. Slides ----------------------------------------------------------------

void KestovaSlideshow::Add(const ItemRef& item) { AddAt(Count(), item); }

void KestovaSlideshow::AddAt(int64_t index, const ItemRef& item) {
  if (!item) throw fw::NilObjectException(QStringLiteral("The slide is Nil"));
  fw::CheckInsertPlace(items_, index, [&] { return QStringLiteral("Index %1 out of bounds").arg(index); });
  items_.insert(items_.begin() + index, item);
  item->parentRef_ = this;
  if (selectedItemIndex_ < 0) {
    selectedItemIndex_ = 0;
    Refresh(false);
  }
}

int64_t KestovaSlideshow::IndexOf(const ItemRef& item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() || !item ? -1 : int64_t(it - items_.begin());
}

KestovaSlideshow::ItemRef KestovaSlideshow::ItemAt(int64_t index) const {
  return fw::ElementAt(items_, index, [&] { return QStringLiteral("Index %1 out of bounds").arg(index); });
}

void KestovaSlideshow::RemoveAt(int64_t index) {
  // Not through ItemAt: an override may answer another item than the one erased.
  fw::CheckInList(items_, index, [&] { return QStringLiteral("Index %1 out of bounds").arg(index); });
  const ItemRef item = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  item->Invalidate();
  item->parentRef_ = nullptr;
}

void KestovaSlideshow::Remove(const ItemRef& item) {
  RemoveAt(IndexOf(item));
  item->parentRef_ = nullptr;
}

// ---- 4. Navigation, the slide timer and the transition clock ---------------------

int64_t KestovaSlideshow::stepped(int64_t from) const {
  const int64_t last = Count() - 1;
  int64_t n = from + direction_;
  if (n < 0) n = last;
  if (n > last) n = 0;
  return n;
}

void KestovaSlideshow::MoveNext(bool skipTransition) { move(1, skipTransition); }

void KestovaSlideshow::MovePrevious(bool skipTransition) { move(-1, skipTransition); }

void KestovaSlideshow::move(int64_t step, bool skipTransition) {
  // A move during a transition turns it to the new side.
  direction_ = step;
  if (isTransitioning_) return;
  if (skipTransition) {
    selectedItemIndex_ = stepped(selectedItemIndex_);
    Refresh(false);
    return;
  }
  slideTimer_->RunMode(fw::Timer::RunModes::Off);
  // A move asked for is made, whatever the pointer and the focus.
  onNextSlide(false);
}

void KestovaSlideshow::Start() { slideTimer_->RunMode(fw::Timer::RunModes::Multiple); }

void KestovaSlideshow::Stop() {
  slideTimer_->RunMode(fw::Timer::RunModes::Off);
  if (!isTransitioning_) return;
  // The running transition ends on the slide it was leaving; its pending
  // clock step finds another generation and stops.
  ++generation_;
  isTransitioning_ = false;
  transitionProgress_ = 0;
  direction_ = 1;
  Refresh(false);
}

bool KestovaSlideshow::IsRunning() const {
  return slideTimer_ && slideTimer_->RunMode() == fw::Timer::RunModes::Multiple;
}

void KestovaSlideshow::onNextSlide(bool heldByPauses) {
  // A tick held back leaves the timer running: it tries again an interval on.
  if (heldByPauses && ((pauseOnHover_ && isHovered_) || (pauseOnFocus_ && isFocused_))) return;
  transitionProgress_ = 0;
  transitionStart_ = std::trunc(fw::System::Microseconds() / 1000);
  slideTimer_->RunMode(fw::Timer::RunModes::Off);
  isTransitioning_ = true;
  onTransitionProgress(++generation_);
}

void KestovaSlideshow::onTransitionProgress(uint64_t generation) {
  if (generation != generation_ || !isTransitioning_) return;
  const double length = double(transitionLength_);
  const double now = fw::System::Microseconds() / 1000;
  // Linear in time; a length of 0 or less is over at once.
  const double progress = length > 0 ? 100 - (transitionStart_ + length - now) / length * 100 : 100;
  if (!(progress < 100)) {
    isTransitioning_ = false;
    transitionProgress_ = 0;
    ++generation_;
    // The next interval counts from the end of the transition.
    if (slideTimer_) slideTimer_->RunMode(fw::Timer::RunModes::Multiple);
    // From the slide the frames showed; a show emptied meanwhile steps as
    // an empty show does.
    selectedItemIndex_ = stepped(items_.empty() ? selectedItemIndex_ : shownIndex());
    direction_ = 1;
    Refresh(true);
    return;
  }
  transitionProgress_ = std::max(progress, 0.0);
  fw::Timer::CallLater(kClockStep, static_cast<const QObject*>(this), "transition",
                       [this, generation] { onTransitionProgress(generation); });
  Refresh(true);
}

// ---- 5. Input -------------------------------------------------------------------

bool KestovaSlideshow::onMouseDown(double, double) {
  // Claimed, so that the release comes here.
  return true;
}

void KestovaSlideshow::onMouseUp(double x, double y) {
  if (!(x >= 0 && x <= Width() && y >= 0 && y <= Height())) return;
  // While the owner handles the press, the pointer over the control holds
  // nothing back: a move the handler starts is made.
  // The handler may ask its user, and the show may go with its window
  // meanwhile: then nothing of it is written back.
  struct Restore {
    QPointer<KestovaSlideshow> show;
    bool value;
    ~Restore() {
      if (show) show->pauseOnHover_ = value;
    }
  } restore{this, pauseOnHover_};
  pauseOnHover_ = false;
  Pressed(fw::Point(x, y));
}

void KestovaSlideshow::onMouseEnter() { isHovered_ = true; }

void KestovaSlideshow::onMouseExit() { isHovered_ = false; }

namespace {

// The character code of a one-character key, else 0.
int keyCode(const QString& key) { return key.size() == 1 ? key.at(0).unicode() : 0; }

constexpr int kLeftArrow = 28, kRightArrow = 29;

}  // namespace

bool KestovaSlideshow::onKeyDown(const QString& key) {
  const int code = keyCode(key);
  return allowKeyboardNavigation_ && (code == kLeftArrow || code == kRightArrow);
}

void KestovaSlideshow::onKeyUp(const QString& key) {
  if (!allowKeyboardNavigation_) return;
  const int code = keyCode(key);
  if (code == kLeftArrow) MovePrevious(false);
  if (code == kRightArrow) MoveNext(false);
}

void KestovaSlideshow::onFocusReceived() { isFocused_ = true; }

void KestovaSlideshow::onFocusLost() { isFocused_ = false; }

// ---- 6. Drawing -------------------------------------------------------------------

int64_t KestovaSlideshow::shownIndex() const {
  return std::clamp<int64_t>(selectedItemIndex_, 0, std::max<int64_t>(Count() - 1, 0));
}

void KestovaSlideshow::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double width = g.Width(), height = g.Height();
  if (hasBackground_) {
    g.DrawingColor(backgroundColor_ ? backgroundColor_->Value() : fw::Color::FromWord(0x00000000));
    g.FillRectangle(0, 0, width, height);
  }
  if (items_.empty()) return;

  // An index outside the list (negative, or past the end after a removal)
  // shows the nearest slide and is stored after the paint.
  const int64_t shown = shownIndex();
  if (shown != selectedItemIndex_) AfterPaint([this] { selectedItemIndex_ = shownIndex(); });

  KestovaSlideshowItem& current = *items_[size_t(shown)];
  KestovaSlideshowItem& incoming = *items_[size_t(stepped(shown))];
  const int64_t w = fw::TruncToInt64(width), h = fw::TruncToInt64(height);
  current.paint(w, h);
  incoming.paint(w, h);
  if (current.buffer_ && incoming.buffer_) {
    // At rest the slide shown is drawn alone: several painters lay the
    // incoming slide under the outgoing one, which would show through
    // wherever a slide is translucent (a slide without a picture). A value
    // without a painter cuts.
    const bool still = !isTransitioning_ || transitionProgress_ <= 0;
    if (still || !DrawTransition(transition_, g, current.buffer_, incoming.buffer_, transitionProgress_)) {
      const fw::Ref<fw::Picture>& frame = still ? current.buffer_ : incoming.buffer_;
      g.DrawPicture(frame, 0, 0, width, height, 0, 0, frame->Width(), frame->Height());
    }
  }

  if (showSelectionIndicator_) drawIndicator(g, shown);

  if (hasBorder_) {
    g.DrawingColor(borderColor_ ? borderColor_->Value() : KestovaColors::SystemAware::BevelDark());
    g.DrawRectangle(0, 0, width, height);
  }
}

void KestovaSlideshow::drawIndicator(fw::Graphics& g, int64_t shown) const {
  // White bars on a dark base, black ones on a light base; the base is the
  // band's colour when set, else what the paint drew with last.
  const fw::Color base = contentBackgroundColor_ ? contentBackgroundColor_->Value() : g.DrawingColor();
  const fw::Color bar = KestovaColors::ComplementReadable(base);
  const fw::Color other = KestovaColors::SetAlphaChannel(bar, kOtherBarAlpha);
  const double n = double(Count());
  const double left = (g.Width() - (kBarPitch * n - (kBarPitch - kBarWidth))) / 2;
  const double top = g.Height() - kBarHeight - kStripBottom;
  // Only the bars in view are drawn: a long list costs what the width holds.
  const int64_t first = std::max<int64_t>(0, fw::TruncToInt64(std::floor(-left / kBarPitch)));
  const int64_t last = std::min<int64_t>(Count() - 1, fw::TruncToInt64(std::ceil((g.Width() - left) / kBarPitch)));
  for (int64_t i = first; i <= last; ++i) {
    g.DrawingColor(i == shown ? bar : other);
    g.FillRectangle(left + kBarPitch * double(i), top, kBarWidth, kBarHeight);
  }
}
