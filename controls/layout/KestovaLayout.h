#pragma once
// KestovaLayout: keeps every control of a window or container in proportion
// when that view is resized: positions, sizes, fonts, segment widths, plain
// canvases' backdrops and the view's own backdrop.
//
// Give it its view once (View, or the constructor). It then records every
// control and embedded container of the view (one KestovaLayoutObject each,
// offered first to InitializingObject), takes the view's size, or the extent
// of its controls plus ContentMargin with ConstrainToContent, as the
// reference, and follows the view's Resizing and Resized events beside the
// view's own handlers. Each event scales every record from what it recorded
// by the ratios of the view's size to the reference (1.0 on an axis whose
// reference or current size is 0), then raises the layout's event of the
// same name. With ConstrainToContent the view's size counts less what it
// had beyond the reference at calibration, so that the content grows and
// shrinks by what the view does and the size the view had then gives 1.0.
// ConstrainProportions holds a window to its reference proportions (plus
// that difference), at the place it had when the resize began.
//
// Controls added to the view later are managed after Update. Controls inside
// an embedded container belong to that container (give it a layout of its
// own). The layout is its own iterator over its records.

#include "controls/layout/KestovaLayoutObject.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Picture.h"

#include <QObject>
#include <QPointer>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fw {
class DesktopContainer;
class DesktopWindow;
}  // namespace fw

class KestovaLayout {
 public:
  // Which ratio scales fonts. The second names are aliases of the first.
  enum class FontSizings : int {
    ByHeight = 0,
    ByWidth = 1,
    BySmallerRatio = 2,
    ByLargerRatio = 3,
    Fixed = 4,
    BySmaller = BySmallerRatio,
    ByLarger = ByLargerRatio,
    None = Fixed,
  };

  KestovaLayout();
  // InvalidArgumentException "Invalid or nil view supplied." for Nil or an
  // object that is neither a window nor a container.
  explicit KestovaLayout(QObject* view);
  virtual ~KestovaLayout();
  KestovaLayout(const KestovaLayout&) = delete;
  KestovaLayout& operator=(const KestovaLayout&) = delete;

  // ---- Events ------------------------------------------------------------------
  // Offered each new record before it is used: set its locks here; True
  // leaves the control out of the layout.
  fw::Event<bool(const fw::Ref<KestovaLayoutObject>& obj)> InitializingObject;
  // After the layout followed the view's Resizing / Resized.
  fw::Event<void()> Resizing;
  fw::Event<void()> Resized;

  // ---- Properties ------------------------------------------------------------------
  // The window or container under management; Nil before one is given.
  // Assigning a second time raises RuntimeException "A view has already been
  // calibrated for this instance." and changes nothing.
  QObject* View() const { return view_; }
  void View(QObject* view);
  // The size standing in for a recorded font size of 0 (the system size).
  int BaseFontSize() const { return baseFontSize_; }
  void BaseFontSize(int v) { baseFontSize_ = v; }
  // For a window view: hold the window to its reference proportions (from
  // the next resize event on).
  bool ConstrainProportions() const { return constrainProportions_; }
  void ConstrainProportions(bool v) { constrainProportions_ = v; }
  // Take the reference size from the controls' extent plus ContentMargin
  // (both read at calibration).
  bool ConstrainToContent() const { return constrainToContent_; }
  void ConstrainToContent(bool v) { constrainToContent_ = v; }
  int ContentMargin() const { return contentMargin_; }
  void ContentMargin(int v) { contentMargin_ = v; }
  // Read by every pass; any other value counts as ByHeight.
  FontSizings FontSizing() const { return fontSizing_; }
  void FontSizing(FontSizings v) { fontSizing_ = v; }
  // The ratios of the latest resize event; 1.0 before the first.
  double CurrentWidthRatio() const { return currentWidthRatio_; }
  double CurrentHeightRatio() const { return currentHeightRatio_; }

  // ---- Operations --------------------------------------------------------------------
  // Records the controls added to the view since the last look; scales nothing.
  virtual void Update();
  // Applies the layout to the view's current size, as its Resized would.
  virtual void Resize();
  // The record that manages obj (by identity), or Nil.
  virtual fw::Ref<KestovaLayoutObject> ObjectFromContents(const QObject* obj) const;

  // ---- Iteration (the layout is its own iterator, with one cursor) -----------------
  KestovaLayout* Iterator() { return this; }
  bool MoveNext();
  // The record at the cursor; Nil outside the records.
  fw::Ref<KestovaLayoutObject> Value() const;
  KestovaSelfIterator<KestovaLayout, fw::Ref<KestovaLayoutObject>> begin() {
    return KestovaSelfIterator<KestovaLayout, fw::Ref<KestovaLayoutObject>>(this);
  }
  KestovaSelfIterator<KestovaLayout, fw::Ref<KestovaLayoutObject>> end() { return {}; }

 protected:
  virtual void loadControls();
  virtual bool raiseInitControl(const fw::Ref<KestovaLayoutObject>& obj) {
    return InitializingObject(obj);
  }

  QPointer<fw::DesktopContainer> container_;
  QPointer<fw::DesktopWindow> window_;
  std::vector<fw::Ref<KestovaLayoutObject>> controls_;

 private:
  void initView();
  fw::Size calculateViewBounds() const;
  void onResizeWindow(bool closing);
  void onResizeContainer(bool closing);
  void computeRatios(double width, double height);
  fw::Ref<fw::Picture> scaledBackdrop() const;
  void resizeControls(double widthRatio, double heightRatio);
  // False once a pass ran inside this one (pass), which then placed the
  // controls as they stood: this one stops.
  bool applyRecord(KestovaLayoutObject& record, double w, double h, double fontRatio, uint64_t pass);
  std::vector<fw::Ref<KestovaLayoutObject>> passOrder();

  int baseFontSize_ = 12;
  bool constrainProportions_ = false;
  bool constrainToContent_ = false;
  int contentMargin_ = 20;
  FontSizings fontSizing_ = FontSizings::ByHeight;
  QPointer<QObject> view_;
  bool hasView_ = false;
  double currentWidthRatio_ = 1.0;
  double currentHeightRatio_ = 1.0;
  bool isResizing_ = false;
  int iterationIndex_ = -1;
  fw::Ref<fw::Picture> originalBackdrop_;
  fw::Rect originalBounds_;
  fw::Size originContentBounds_;
  // With ConstrainToContent: the view's size at calibration less the
  // reference; the view keeps it at every size. Zero otherwise.
  fw::Size slack_;
  std::optional<fw::Rect> resizeStartBounds_;
  uint64_t resizingToken_ = 0;
  uint64_t resizedToken_ = 0;
  // Records in the order a pass applies them: holders before what they hold.
  std::vector<fw::Ref<KestovaLayoutObject>> order_;
  size_t orderedCount_ = 0;
  // Counts the scaling passes: one that finds a pass ran inside its own
  // (a handler's Update and Resize) stops.
  uint64_t passes_ = 0;
  // Tracked object -> the position of its record, for lookups during
  // discovery. A stale entry (its object gone, the address reused) is
  // recognised because the record no longer tracks that object.
  std::unordered_map<const QObject*, size_t> index_;
};
