// Sections:
//   1. Page item
//   2. Construction, opening and closing
//   3. Pages
//   4. Selection and iteration
//   5. Layout and painting
//   6. Page change (slide)

#include "controls/containers/KestovaPagePanel.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "foundation/base/KestovaAnimator.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Waiting.h"


namespace {

// An operation's tag names the page it moves.
fw::Variant pageTag(const KestovaPagePanel::Page& page) {
  auto tag = fw::New<fw::Dictionary>();
  tag->Value(QStringLiteral("item"), fw::Variant(page));
  return fw::Variant(tag);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Page item
// ---------------------------------------------------------------------------

KestovaPagePanelItem::KestovaPagePanelItem(fw::DesktopContainer* content, Sizings sizing)
    : container_(content), withoutContent_(!content), containerSize_(sizing), view_(new KestovaScrollableArea) {
  // The panel gives the view its own size when the page is added.
  view_->Width(100);
  view_->Height(100);
}

KestovaPagePanelItem::~KestovaPagePanelItem() {
  // A view never placed on a panel has no Qt parent to delete it, nor has
  // content never placed in its view (a panel that never opened).
  if (view_ && !view_->parentWidget()) view_->deleteLater();
  if (container_ && !container_->parentWidget()) container_->deleteLater();
}

// ---------------------------------------------------------------------------
// 2. Construction, opening and closing
// ---------------------------------------------------------------------------

KestovaPagePanel::KestovaPagePanel() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseMove | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::Keys | fw::ControlEvents::Focus |
           fw::ControlEvents::ContextualMenu);
}

KestovaPagePanel::~KestovaPagePanel() {
  if (animator_) {
    animator_->AnimationProgress = nullptr;
    animator_->AnimationComplete = nullptr;
    animator_->Stop();
  }
}

void KestovaPagePanel::onOpening() {
  animator_ = fw::New<KestovaAnimator>(this);
  animator_->AnimationProgress = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op,
                                        double, double value) { onAnimationProgress(op, value); };
  animator_->AnimationComplete = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op) {
    onAnimationComplete(op);
  };
  Opening();  // owners add their pages here
  if (fw::Closed(this)) return;
  // Pages added before the panel opened: their views can host only now.
  // Hosting runs the content's Opening, whose handler may add or remove
  // pages: one added meanwhile was hosted by its own Add.
  fw::ForEachHeld(items_, [this](const Page& page) {
    if (page->view_ && page->container_ && page->view_->Container() != page->container_)
      initializeContainer(page);
    return !fw::Closed(this);
  });
  if (fw::Closed(this)) return;
  if (selectedIndex_ == -1 && !items_.empty()) selectedIndex_ = 0;
  // With no page on screen yet the page is placed without a slide.
  SelectedIndex(selectedIndex_);
}

void KestovaPagePanel::onClosing() {
  // The panel's own close takes every page: one AddAt took without content
  // has none to close, and refusing it here would leave the pages after it
  // open and the close unannounced.
  for (const Page& page : items_) page->withoutContent_ = false;
  RemoveAll();
  if (fw::Closed(this)) return;
  Closing();
}

// ---------------------------------------------------------------------------
// 3. Pages
// ---------------------------------------------------------------------------

void KestovaPagePanel::Add(const Page& page) {
  if (!page || !page->Container()) return;
  items_.push_back(page);
  initializeView(page);
  initializeContainer(page);
}

void KestovaPagePanel::AddAt(int64_t index, const Page& page) {
  if (!page) return;
  index = std::max<int64_t>(0, index);
  if (!fw::InList(items_, index)) {
    Add(page);
    return;
  }
  items_.insert(items_.begin() + index, page);
  // The selection keeps naming the page it named.
  if (lastIndex_ >= index) ++lastIndex_;
  if (selectedIndex_ >= index) ++selectedIndex_;
  initializeView(page);
  initializeContainer(page);
}

int64_t KestovaPagePanel::IndexOf(const Page& page) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == page.get()) return int64_t(i);
  return -1;
}

KestovaPagePanel::Page KestovaPagePanel::ItemAt(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

int64_t KestovaPagePanel::LastIndex() const { return int64_t(items_.size()) - 1; }

void KestovaPagePanel::Remove(const Page& page) {
  if (!page) return;
  RemoveAt(IndexOf(page));
}

void KestovaPagePanel::RemoveAll() {
  // From the last page to the first, each where it then stands: a page's
  // close may run the program's handlers, which may add or remove pages.
  fw::ForEachHeldBackward(items_, [this](const Page& page) {
    RemoveAt(IndexOf(page));
    return !fw::Closed(this);
  });
}

void KestovaPagePanel::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  const Page page = items_[size_t(index)];
  // Only AddAt takes a page without content; removing it is refused before
  // anything is closed, so the caller learns of the page it put there.
  if (page->withoutContent_)
    throw fw::NilObjectException(QStringLiteral("KestovaPagePanel.RemoveAt: the page at %1 has no content").arg(index));
  // The content's and the view's Closing may run the program's handlers,
  // which may add or remove pages: the page is taken out where it then
  // stands, and not at all once a handler took it out itself.
  if (page->container_) page->container_->Close();
  if (page->view_) page->view_->Close();
  page->view_ = nullptr;
  const int64_t at = fw::EraseHeld(items_, page, index);
  if (at < 0) return;
  // The selection keeps naming the page on screen; without it, nothing is.
  auto follow = [at](int64_t& selected) {
    const int64_t index = at;
    if (index < selected) --selected;
    else if (index == selected) selected = -1;
  };
  follow(lastIndex_);
  follow(selectedIndex_);
}

void KestovaPagePanel::initializeView(const Page& page) {
  if (!page || !page->view_) return;
  KestovaScrollableArea* view = page->view_;
  if (!view->Parent()) view->EmbedWithin(this, 0, 0, -1, -1);
  view->Width(Width());
  view->Height(Height());
  view->Left(0);
  view->Top(0);
  view->Visible(false);  // until selected
}

void KestovaPagePanel::initializeContainer(const Page& page) {
  if (!page || !page->view_ || !page->container_) return;
  KestovaScrollableArea* view = page->view_;
  fw::DesktopContainer* content = page->container_;
  content->Visible(true);
  view->Container(content);
  content->Left(0);
  content->LockLeft(true);
  content->Top(0);
  content->LockTop(true);
  const auto sizing = page->ContainerSize();
  if (sizing == KestovaPagePanelItem::Sizings::FillHorizontal ||
      sizing == KestovaPagePanelItem::Sizings::FillBoth) {
    content->Width(view->Width());
    content->LockRight(true);
  }
  if (sizing == KestovaPagePanelItem::Sizings::FillVertical ||
      sizing == KestovaPagePanelItem::Sizings::FillBoth) {
    content->Height(view->Height());
    content->LockBottom(true);
  }
}

// ---------------------------------------------------------------------------
// 4. Selection and iteration
// ---------------------------------------------------------------------------

void KestovaPagePanel::SelectedIndex(int64_t value) {
  value = std::max<int64_t>(0, value);
  value = std::min(value, int64_t(items_.size()) - 1);
  if (value == -1) return;  // no pages
  animatePanelChange(value);
  selectedIndex_ = value;
  lastIndex_ = value;
  SelectionChanged();
}

bool KestovaPagePanel::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaPagePanel::Page KestovaPagePanel::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("KestovaPagePanel.Value: no current page; call MoveNext first"));
  return ItemAt(iterationIndex_);
}

// ---------------------------------------------------------------------------
// 5. Layout and painting
// ---------------------------------------------------------------------------

void KestovaPagePanel::onResizing() {
  Refresh(false);
  repositionContainers();
}

void KestovaPagePanel::onResized() {
  Refresh(false);
  repositionContainers();
}

void KestovaPagePanel::onScaleFactorChanged(double) {
  Refresh(false);
  repositionContainers();
}

void KestovaPagePanel::repositionContainers() {
  // Pages before the selected one wait off the left edge, those after it off
  // the right edge; a running slide goes on with its own distances.
  // A view's size may run the program's handlers (its content's Resized),
  // which may add, remove or select pages: the walk holds its own copy, and
  // places each page by where it then stands against the selection then.
  fw::ForEachHeld(items_, [this](const Page& page) {
    const int w = Width();
    const int h = Height();
    if (!page->view_) return true;
    page->view_->Width(w);
    if (fw::Closed(this)) return false;
    if (!page->view_) return true;
    page->view_->Height(h);
    if (fw::Closed(this)) return false;
    const int64_t i = fw::HeldItem<Page>(page).IndexIn(items_);
    if (i < 0 || !page->view_) return true;
    const int64_t selected = selectedIndex_;
    page->view_->Left(i < selected ? -w : (i > selected ? w : 0));
    return !fw::Closed(this);
  });
}

void KestovaPagePanel::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // Shows only where no page covers the panel.
  g.DrawingColor(fw::Color::RGB(0xFF, 0x00, 0x00));
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

// ---------------------------------------------------------------------------
// 6. Page change (slide)
// ---------------------------------------------------------------------------

void KestovaPagePanel::animatePanelChange(int64_t index) {
  const int64_t last = lastIndex_;
  if (index == last) return;  // already on screen
  const Page leaving = ItemAt(last);
  const Page entering = ItemAt(index);

  // Nothing on screen yet (or the panel has not opened, so there is no
  // animator): place the page at once.
  if (!leaving || !entering || !animator_ || !leaving->view_ || !entering->view_) {
    if (leaving && leaving->view_) leaving->view_->Visible(false);
    if (entering && entering->view_) {
      entering->view_->Visible(true);
      entering->view_->Left(0);
    }
    return;
  }

  KestovaScrollableArea* oldView = leaving->view_;
  KestovaScrollableArea* newView = entering->view_;
  const bool forward = last < index;
  oldView->Left(0);
  newView->Left(forward ? Width() : -Width());
  oldView->Visible(true);
  newView->Visible(true);

  // Cuts a running slide short: its pages settle at the next tick.
  animator_->NextKeyframe();

  const double w = Width();
  auto out = fw::New<KestovaAnimatorOperation>(QStringLiteral("out"), double(oldView->Left()),
                                               forward ? -w : w, double(animationSpeed_),
                                               KestovaAnimator::Easings::Linear);
  out->Tag(pageTag(leaving));
  animator_->AddAnimation(out);

  auto in = fw::New<KestovaAnimatorOperation>(QStringLiteral("in"), forward ? w : -w, 0.0,
                                              double(animationSpeed_), KestovaAnimator::Easings::Linear);
  in->Tag(pageTag(entering));
  animator_->AddAnimation(in);

  // A later slide waits behind this one.
  animator_->AddKeyframe();
  animator_->Play();
}

KestovaPagePanel::Page KestovaPagePanel::pageOf(const fw::Ref<KestovaAnimatorOperation>& operation) {
  if (!operation) return nullptr;
  const auto tag = operation->Tag().As<fw::Dictionary>();
  if (!tag) return nullptr;
  return tag->Lookup(QStringLiteral("item"), fw::Variant()).As<KestovaPagePanelItem>();
}

void KestovaPagePanel::onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation,
                                           double value) {
  const Page page = pageOf(operation);
  if (!page || !page->view_) return;  // removed meanwhile
  page->view_->Left(fw::TruncToInt(value));
  // An entering page shows, also one that a cut-short slide had hidden.
  if (operation->Name().compare(QLatin1String("in"), Qt::CaseInsensitive) == 0)
    page->view_->Visible(true);
  Refresh(false);
}

void KestovaPagePanel::onAnimationComplete(const fw::Ref<KestovaAnimatorOperation>& operation) {
  const Page page = pageOf(operation);
  if (!page || !page->view_) return;
  page->view_->Left(fw::TruncToInt(operation->ValueEnd()));
  // A leaving page hides, unless a newer change has brought it back.
  if (operation->Name().compare(QLatin1String("out"), Qt::CaseInsensitive) == 0 &&
      ItemAt(lastIndex_).get() != page.get())
    page->view_->Visible(false);
}
