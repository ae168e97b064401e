// KestovaProDiffViewer: life, properties and the comparison pipeline.
//
// Sections:
//   1. Life: opening and closing
//   2. Properties
//   3. The pipeline: restart, the worker's run, installing results

#include "controls/diffviewer/KestovaProDiffViewer.h"

#include "controls/diffviewer/KestovaDiffCompare.h"
#include "framework/core/Thread.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>
#include <map>

using KestovaSuite::Dirty;

// ============================================================================
// 1. Life
// ============================================================================

KestovaProDiffViewer::KestovaProDiffViewer() : expandedHunks_(fw::New<fw::Dictionary>()) {}

// The worker is stopped and joined by its own destructor; its messages die
// with it.
KestovaProDiffViewer::~KestovaProDiffViewer() = default;

void KestovaProDiffViewer::onOpening() {
  QPointer<KestovaProDiffViewer> self(this);
  if (!loadingThread_) loadingThread_ = fw::New<fw::Thread>();
  // The bars lie over the right and bottom edges. They are the control's
  // children, yet placed like it, in its parent's coordinates.
  const auto makeBar = [&](int left, int top, int width, int height, int lineStep, int pageStep) {
    auto* bar = new fw::DesktopScrollbar;
    bar->Visible(false);
    bar->Left(left);
    bar->Top(top);
    bar->Width(std::max(1, width));
    bar->Height(std::max(1, height));
    bar->LineStep(lineStep);
    bar->PageStep(pageStep);
    bar->AllowLiveScrolling(true);
    AddControl(bar);
    bar->ValueChanged = [self] {
      if (self) self->onScroll();
    };
    fw::WaitFromThumbRelease(*bar, [self] {
      if (self) self->registerScrollActivity();
    });
    return bar;
  };
  scrollbarY_ = makeBar(Left() + Width() - kBarThickness, Top(), kBarThickness, Height() - kBarThickness, 18, 180);
  scrollbarX_ = makeBar(Left(), Top() + Height() - kBarThickness, Width() - kBarThickness, kBarThickness, 20, 200);

  autoHideTimer_ = fw::New<fw::Timer>(this);
  autoHideTimer_->Period(200);
  autoHideTimer_->Action = [self] {
    if (self) self->autoHideTimerAction();
  };
  autoScrollTimer_ = fw::New<fw::Timer>(this);
  autoScrollTimer_->Period(30);
  autoScrollTimer_->RunMode(fw::Timer::RunModes::Off);
  autoScrollTimer_->Action = [self] {
    if (self) self->autoScrollTimerAction();
  };
  layoutScrollBars();
  BaseCanvas::onOpening();
}

void KestovaProDiffViewer::onClosing() {
  // The base raises Closing, whose handler may ask its user.
  BaseCanvas::onClosing();
  if (fw::Closed(this)) return;
  // Nothing of a running comparison is installed after this, and no timer
  // fires into a closed control.
  if (loadingThread_) {
    loadingThread_->Stop();
    loadingThread_->Join();
  }
  comparing_ = false;
  for (const auto& timer : {autoHideTimer_, autoScrollTimer_, smoothScrollTimer_})
    if (timer) timer->RunMode(fw::Timer::RunModes::Off);
  for (fw::DesktopScrollbar* bar : {scrollbarY_.data(), scrollbarX_.data()}) {
    if (!bar) continue;
    bar->ValueChanged = nullptr;
    bar->ThumbReleased = nullptr;
    bar->Close();
  }
}

// ============================================================================
// 2. Properties
// ============================================================================

void KestovaProDiffViewer::TextBase(const QString& v) {
  baseText_ = v;
  updateTexts();
}

void KestovaProDiffViewer::TextCompare(const QString& v) {
  compareText_ = v;
  updateTexts();
}

void KestovaProDiffViewer::ChangeContextLines(int64_t v) {
  changeContextLines_ = v;
  updateTexts();
}

void KestovaProDiffViewer::Mode(Modes v) {
  if (mode_ == v) return;
  mode_ = v;
  invalidate(Dirty::Layout);
  updateTexts();
}

void KestovaProDiffViewer::setColor(ColorRef& field, ColorRef v) {
  field = std::move(v);
  invalidate(Dirty::Repaint);
}

// ============================================================================
// 3. The pipeline
// ============================================================================

// A started comparison is loading until its result is installed, also
// between the worker's end and the arrival of its last message.
bool KestovaProDiffViewer::isLoading() const {
  if (comparing_) return true;
  return diffs_.empty() && loadingProgress_ > 0 && loadingProgress_ < 1;
}

void KestovaProDiffViewer::updateTexts() {
  // The running worker ends at its next check and nothing it queued
  // arrives; dropping it waits for that end.
  if (loadingThread_) loadingThread_->Stop();
  if (scrollbarY_) savedScrollY_ = scrollbarY_->Value();

  // The worker compares a snapshot: it reads nothing of the control.
  KestovaDiffCompare::Inputs inputs;
  inputs.base = baseText_;
  inputs.compare = compareText_;
  inputs.contextLines = changeContextLines_;
  for (int k = 0; k < expandedHunks_->KeyCount(); ++k) {
    bool ok = false;
    const int64_t hunk = expandedHunks_->Key(k).StringValue().toLongLong(&ok);
    if (ok && expandedHunks_->ValueAt(k).BooleanValue()) inputs.expandedHunks.insert(hunk);
  }
  const double savedScrollY = savedScrollY_;

  loadingThread_ = fw::New<fw::Thread>();
  loadingThread_->Run = [inputs = std::move(inputs), savedScrollY](fw::Thread& worker) {
    KestovaDiffCompare::Hooks hooks;
    hooks.progress = [&worker](double share) {
      worker.AddUserInterfaceUpdate(fw::New<fw::Dictionary>(
          std::initializer_list<std::pair<fw::Variant, fw::Variant>>{{"progress", share}, {"isComplete", false}}));
    };
    hooks.stopped = [&worker] { return worker.StopRequested(); };
    auto result = KestovaDiffCompare::BuildDiff(inputs, hooks);
    if (!result) return;
    auto list = fw::New<KestovaProDiffViewerRangeList>();
    list->Items = std::move(*result);
    worker.AddUserInterfaceUpdate(fw::New<fw::Dictionary>(std::initializer_list<std::pair<fw::Variant, fw::Variant>>{
        {"progress", 1.0}, {"isComplete", true}, {"diffs", list}, {"savedScrollY", savedScrollY}}));
  };
  QPointer<KestovaProDiffViewer> self(this);
  loadingThread_->UserInterfaceUpdate = [self](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& messages) {
    if (self) self->installMessages(messages);
  };
  loadingProgress_ = 0;
  comparing_ = true;
  loadingThread_->Start();
  Refresh(false);
}

void KestovaProDiffViewer::installMessages(const std::vector<fw::Ref<fw::Dictionary>>& messages) {
  for (const auto& message : messages) {
    if (!message) continue;
    if (message->HasKey("progress")) {
      loadingProgress_ = message->Value("progress").DoubleValue();
      Refresh(false);
    }
    if (!(message->HasKey("isComplete") && message->Value("isComplete").BooleanValue())) continue;
    // After a hunk opened or closed the lines have moved: the selected ones
    // are held by what they show and found again in the new result.
    const bool follow = hunkToggled_ && hasResult_ && installedMode_ == mode_;
    std::vector<LineKey> held;
    std::optional<LineKey> heldAnchor;
    if (follow) {
      for (int64_t p : selectedIndexes_)
        if (const std::optional<LineKey> key = lineKey(p)) held.push_back(*key);
      heldAnchor = lineKey(selectionAnchorIndex_);
    }
    auto list = message->Value("diffs").As<KestovaProDiffViewerRangeList>();
    diffs_ = list ? std::move(list->Items) : std::vector<DiffRangeRef>{};
    hasResult_ = true;
    comparing_ = false;
    ++resultStamp_;
    if (mode_ == Modes::SideBySide) sideBySideRows_ = KestovaDiffCompare::BuildSideBySideRows(diffs_);
    installedMode_ = mode_;
    hunkToggled_ = false;
    if (follow) {
      std::map<LineKey, int64_t> at;
      const int64_t count = mode_ == Modes::SideBySide ? int64_t(sideBySideRows_.size()) : int64_t(diffs_.size());
      for (int64_t p = 0; p < count; ++p)
        if (const std::optional<LineKey> key = lineKey(p)) at.emplace(*key, p);
      selectedIndexes_.clear();
      for (const LineKey& key : held)
        if (const auto it = at.find(key); it != at.end()) selectedIndexes_.insert(it->second);
      const auto anchor = heldAnchor ? at.find(*heldAnchor) : at.end();
      selectionAnchorIndex_ = anchor == at.end() ? -1 : anchor->second;
    }
    invalidate(Dirty::Layout);
    if (message->HasKey("savedScrollY") && scrollbarY_) {
      const Layout& L = layout();
      const double limit = std::max(0.0, L.contentHeight() - Height());
      const double saved = message->Value("savedScrollY").DoubleValue();
      const int value = fw::TruncToInt(std::min(saved, limit));
      // The bar's range follows the new content at the next paint; it must
      // already hold the restored value.
      if (scrollbarY_->MaximumValue() < value) scrollbarY_->MaximumValue(value);
      scrollbarY_->Value(value);
    }
    Refresh(false);
  }
}
