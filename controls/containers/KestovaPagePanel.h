#pragma once
// KestovaPagePanel: an ordered list of pages showing one at a time, filling
// the panel. Each page (KestovaPagePanelItem) hosts a caller's container in a
// scrollable area of its own, so content larger than the panel scrolls.
// Selecting another page slides the old page out and the new one in
// horizontally (AnimationSpeed ms, linear), moving the live page views.
//
// A page's content is hosted by its scrollable area, which can take it only
// once open: pages added before the panel opens are hosted when it opens.
// The panel opens on its first page (without a slide) when it has pages by
// then; its owner typically adds them in the panel's Opening event.
// The selection follows insertions and removals: it keeps naming the page on
// screen, and removing the page on screen leaves no page selected.
//
// The panel withholds its mouse, key, focus and contextual-menu events from
// its owner.

#include "controls/containers/KestovaScrollableArea.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <cstdint>
#include <vector>

class KestovaAnimator;
class KestovaAnimatorOperation;

// One page: the caller's content, how it is sized, and the scrollable area
// (view) that hosts it on the panel.
class KestovaPagePanelItem : public fw::Object {
 public:
  enum class Sizings : int64_t { DefaultSize = 0, FillHorizontal = 1, FillVertical = 2, FillBoth = 3 };

  explicit KestovaPagePanelItem(fw::DesktopContainer* content, Sizings sizing = Sizings::DefaultSize);
  ~KestovaPagePanelItem() override;

  fw::DesktopContainer* Container() const { return container_; }
  // Read when the page is added.
  Sizings ContainerSize() const { return containerSize_; }
  void ContainerSize(Sizings value) { containerSize_ = value; }
  // Free data for the caller; the panel never reads it.
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }
  // The page's scrollable area; Nil once the page has been removed.
  KestovaScrollableArea* View() const { return view_; }

 private:
  friend class KestovaPagePanel;
  QPointer<fw::DesktopContainer> container_;
  // Made without content (only AddAt takes such a page), so its removal is
  // refused; content the owner has since closed does not count. The panel's
  // own close clears it, as it takes every page.
  bool withoutContent_ = false;
  Sizings containerSize_ = Sizings::DefaultSize;
  fw::Variant tag_;
  QPointer<KestovaScrollableArea> view_;
};

class KestovaPagePanel : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  using Page = fw::Ref<KestovaPagePanelItem>;

  KestovaPagePanel();
  ~KestovaPagePanel() override;

  // ---- Events (Opening and Closing are the container's) -----------------------
  // After every accepted set of SelectedIndex, when the change is requested
  // (before a slide ends), also when the index does not change.
  fw::Event<void()> SelectionChanged;

  // ---- Pages -------------------------------------------------------------------
  // Appends a page; a Nil page, or one without content, is ignored. New pages
  // stay hidden until selected.
  virtual void Add(const Page& page);
  // Inserts at an index (below 0: at 0; past the end: as Add).
  virtual void AddAt(int64_t index, const Page& page);
  // -1 when the page is not on the panel.
  virtual int64_t IndexOf(const Page& page) const;
  // Nil outside the pages.
  virtual Page ItemAt(int64_t index) const;
  // -1 without pages.
  virtual int64_t LastIndex() const;
  // Closes the page's content and view; a removed page cannot show again.
  virtual void Remove(const Page& page);
  virtual void RemoveAll();
  // An index out of range does nothing. A page made without content (which
  // only AddAt takes) raises NilObjectException, and nothing is removed.
  virtual void RemoveAt(int64_t index);

  // ---- Selection ---------------------------------------------------------------
  // -1 while no page is selected. Setting clamps to the pages held, whatever
  // an overridden LastIndex answers (nothing happens without pages), and
  // slides to the page.
  int64_t SelectedIndex() const { return selectedIndex_; }
  void SelectedIndex(int64_t value);
  // Length of one slide in milliseconds.
  int64_t AnimationSpeed() const { return animationSpeed_; }
  void AnimationSpeed(int64_t value) { animationSpeed_ = value; }

  // ---- Iteration (the panel is its own iterator: one cursor per panel) -----------
  KestovaPagePanel& Iterator() { return *this; }
  bool MoveNext();
  // The page under the cursor; Nil past the end. OutOfBoundsException before
  // the first MoveNext (or after the last).
  Page Value() const;
  KestovaSelfIterator<KestovaPagePanel, Page> begin() {
    return KestovaSelfIterator<KestovaPagePanel, Page>(&Iterator());
  }
  KestovaSelfIterator<KestovaPagePanel, Page> end() { return {}; }

 protected:
  void onOpening() override;
  void onClosing() override;
  void onResizing() override;
  void onResized() override;
  void onScaleFactorChanged(double factor) override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  void initializeView(const Page& page);
  void initializeContainer(const Page& page);
  void repositionContainers();
  // The page change (slide).
  void animatePanelChange(int64_t index);
  void onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value);
  void onAnimationComplete(const fw::Ref<KestovaAnimatorOperation>& operation);
  static Page pageOf(const fw::Ref<KestovaAnimatorOperation>& operation);

  int64_t animationSpeed_ = 250;
  fw::Ref<KestovaAnimator> animator_;
  std::vector<Page> items_;
  int64_t iterationIndex_ = -1;
  // The page on screen (-1: none) and the selection; equal after every set.
  int64_t lastIndex_ = -1;
  int64_t selectedIndex_ = -1;
};
