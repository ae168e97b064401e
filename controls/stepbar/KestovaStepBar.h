#pragma once
// KestovaStepBar: a row of steps (KestovaStepBarItem) side by side in equal
// shares of the control's width, each an arrow-shaped segment (a pointed
// right edge PointWidth points long lying over the next step, casting a
// soft shadow on it) with an optional icon, a title and a description. One
// step is the selected one (SelectedItem) and is drawn in the active
// colours and icon; the whole row is cut to a rounded rectangle and framed.
//
// Pointer, gesture by gesture:
// - Move: the step under the pointer becomes the hovered step:
//   MouseExitItem for the one hovered before, then MouseEnterItem for the
//   new one. Over no step nothing changes; the hovered step is never
//   cleared, so coming back onto it raises nothing.
// - Press: taken only while AllowNavigation is on; otherwise no release
//   follows and clicks do nothing.
// - Release over a step other than the selected one: StepClicked (True
//   keeps the selection), then the step is selected (SelectionChanged).
//   Only where the release lands counts.
// No keys, no focus, no wheel.
//
// Which step lies under a point is read from a hit picture the last paint
// made (one pixel per point, each step's silhouette in its own opaque key
// colour, drawn without antialiasing), so until the first paint no step is
// found. List operations never change SelectedItem, which keeps any
// integer: after an insertion or removal at or before it, the same index
// names another step, and no event is raised.

#include "controls/stepbar/KestovaStepBarItem.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class ColorGroup;
class Graphics;
class Picture;
}  // namespace fw

class KestovaStepBar : public KestovaSuite::BaseCanvas {
 public:
  using ItemRef = fw::Ref<KestovaStepBarItem>;

  KestovaStepBar();
  ~KestovaStepBar() override;

  // ---- Events --------------------------------------------------------------------
  // The pointer moved onto a step other than the one it was last over.
  fw::Event<void(ItemRef item)> MouseEnterItem;
  // Raised with the step last hovered, just before MouseEnterItem.
  fw::Event<void(ItemRef item)> MouseExitItem;
  // Every assignment of SelectedItem, from code or a click, its current
  // value included, after the repaint request.
  fw::Event<void()> SelectionChanged;
  // A click released over a step other than the selected one while
  // AllowNavigation is on; True keeps the selection where it is.
  fw::Event<bool(ItemRef item, int64_t index)> StepClicked;

  // ---- Properties ------------------------------------------------------------------
  // Whether a click on a step may select it. Stored only.
  bool AllowNavigation() const { return allowNavigation_; }
  void AllowNavigation(bool v) { allowNavigation_ = v; }
  // The six colour groups apply, where set, while UseCustomColors is on;
  // BGColorInactive also fills the bar's background then.
  const fw::Ref<fw::ColorGroup>& BGColorActive() const { return bgColorActive_; }
  void BGColorActive(fw::Ref<fw::ColorGroup> v) { setProperty(bgColorActive_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& BGColorInactive() const { return bgColorInactive_; }
  void BGColorInactive(fw::Ref<fw::ColorGroup> v) { setProperty(bgColorInactive_, std::move(v)); }
  // The outline; Nil draws the system's dark bevel colour.
  const fw::Ref<fw::ColorGroup>& BorderColor() const { return borderColor_; }
  void BorderColor(fw::Ref<fw::ColorGroup> v) { setProperty(borderColor_, std::move(v)); }
  // Corner radius of the bar and of its outer step corners; repaints at once.
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t v);
  bool DescriptionBold() const { return descriptionBold_; }
  void DescriptionBold(bool v) { setProperty(descriptionBold_, v); }
  const fw::Ref<fw::ColorGroup>& DescriptionColorActive() const { return descriptionColorActive_; }
  void DescriptionColorActive(fw::Ref<fw::ColorGroup> v) { setProperty(descriptionColorActive_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& DescriptionColorInactive() const { return descriptionColorInactive_; }
  void DescriptionColorInactive(fw::Ref<fw::ColorGroup> v) {
    setProperty(descriptionColorInactive_, std::move(v));
  }
  bool DescriptionItalic() const { return descriptionItalic_; }
  void DescriptionItalic(bool v) { setProperty(descriptionItalic_, v); }
  const QString& DescriptionTextFont() const { return descriptionTextFont_; }
  void DescriptionTextFont(const QString& v) { setProperty(descriptionTextFont_, v); }
  // 0 is the application font's size.
  int64_t DescriptionTextSize() const { return descriptionTextSize_; }
  void DescriptionTextSize(int64_t v) { setProperty(descriptionTextSize_, v); }
  bool DescriptionUnderline() const { return descriptionUnderline_; }
  void DescriptionUnderline(bool v) { setProperty(descriptionUnderline_, v); }
  // How far each step's point reaches into the next step; kept in 0-50.
  int64_t PointWidth() const { return pointWidth_; }
  void PointWidth(int64_t v);
  // The index of the selected step, any integer (out of range: none is
  // drawn selected). Every assignment repaints and raises SelectionChanged.
  int64_t SelectedItem() const { return selectedItem_; }
  void SelectedItem(int64_t v);
  bool TitleBold() const { return titleBold_; }
  void TitleBold(bool v) { setProperty(titleBold_, v); }
  const fw::Ref<fw::ColorGroup>& TitleColorActive() const { return titleColorActive_; }
  void TitleColorActive(fw::Ref<fw::ColorGroup> v) { setProperty(titleColorActive_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& TitleColorInactive() const { return titleColorInactive_; }
  void TitleColorInactive(fw::Ref<fw::ColorGroup> v) { setProperty(titleColorInactive_, std::move(v)); }
  bool TitleItalic() const { return titleItalic_; }
  void TitleItalic(bool v) { setProperty(titleItalic_, v); }
  const QString& TitleTextFont() const { return titleTextFont_; }
  void TitleTextFont(const QString& v) { setProperty(titleTextFont_, v); }
  int64_t TitleTextSize() const { return titleTextSize_; }
  void TitleTextSize(int64_t v) { setProperty(titleTextSize_, v); }
  bool TitleUnderline() const { return titleUnderline_; }
  void TitleUnderline(bool v) { setProperty(titleUnderline_, v); }
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool v) { setProperty(useCustomColors_, v); }

  // ---- Steps (index 0 leftmost) -----------------------------------------------------
  // Appends the step; Nil does nothing.
  virtual void Add(ItemRef item);
  // Inserts the step at index (below 0 counts as 0; past the end appends
  // through Add); Nil does nothing.
  virtual void AddAt(int64_t index, ItemRef item);
  // By reference; -1 when absent or Nil.
  virtual int64_t IndexOf(const ItemRef& item) const;
  // Nil outside 0 .. LastIndex.
  virtual ItemRef ItemAt(int64_t index) const;
  // -1 when empty.
  virtual int64_t LastIndex() const;
  // Removes every step, last first.
  virtual void RemoveAll();
  // Outside 0 .. LastIndex does nothing.
  virtual void RemoveAt(int64_t index);

  // ---- Iteration (the bar is its own iterator: one cursor per bar) ------------------
  KestovaStepBar& Iterator() { return *this; }
  bool MoveNext();
  // The step under the cursor; Nil past the end. OutOfBoundsException
  // before the first MoveNext.
  ItemRef Value() const;
  KestovaSelfIterator<KestovaStepBar, ItemRef> begin() {
    return KestovaSelfIterator<KestovaStepBar, ItemRef>(&Iterator());
  }
  KestovaSelfIterator<KestovaStepBar, ItemRef> end() { return {}; }

 protected:
  // Where the steps lie, from the width, the step count and PointWidth.
  struct Layout {
    double stepWidth = 0;     // S: Ceil(W / n), the same for every step
    double pictureWidth = 0;  // S + PointWidth: a step with its point
    double faceWidth = 0;     // S
    std::vector<double> left;  // x of each step's picture; the last ends at W
  };
  const Layout& layout() const;

  // One line of a face: where it goes and whether it is drawn.
  struct FaceLine {
    bool laidOut = false;  // its measured height is above 0
    bool drawn = false;    // its wrap width lets it be drawn
    double x = 0;
    double baseline = 0;
    double wrap = 0;
  };
  // A face's measurements and what the plan makes of them (points).
  struct FaceInput {
    double width = 0;   // wf
    double height = 0;  // the control's height
    double point = 0;   // PointWidth
    bool hasIcon = false;
    KestovaStepBarItem::Alignments alignment = KestovaStepBarItem::Alignments::Left;
    double titleWidth = 0, titleHeight = 0, titleAscent = 0;
    double descriptionWidth = 0, descriptionHeight = 0, descriptionAscent = 0;
  };
  struct FacePlan {
    bool icon = false;  // an icon is drawn
    double iconX = 0, iconY = 0, iconSize = 0;
    FaceLine title;
    FaceLine description;
  };
  // Places the icon and the two lines of a face by its alignment.
  static FacePlan planFace(const FaceInput& in);

  // The colours a step is drawn in: the system's, the bar's custom ones
  // when UseCustomColors is on and set, the item's own when set.
  struct StepColors {
    fw::Color fill;
    fw::Color title;
    fw::Color description;
  };
  StepColors stepColors(int64_t index) const;

  // The painting members (called by the paint; protected for tests).
  fw::Ref<fw::Picture> drawItem(int64_t index, int64_t width) const;
  fw::Ref<fw::Picture> drawFace(int64_t index, double width) const;
  static void fillDiamond(fw::Graphics& g, double x, double y, double width, double height);
  // The step under the point (control points), from the layout: the step
  // whose silhouette covers the point's pixel, a lower index lying over a
  // higher one; -1 over no step or before the first paint.
  int64_t stepFromXY(double x, double y) const;

  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // The steps' icons: one drawn anew shows at the next paint.
  void heldPictures(std::vector<const fw::Picture*>& pictures) const override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onScaleFactorChanged(double factor) override;

 private:
  // Composes the bar picture at the scale factor.
  fw::Ref<fw::Picture> repaint() const;
  // Fills step index's silhouette, a picture w x h points with its
  // top-left at (x, 0), in g's drawing colour.
  void fillShape(fw::Graphics& g, int64_t index, double x, double w, double h) const;
  // Whether fillShape(index, x, w, h) covers the point (px, py).
  bool shapeContains(int64_t index, double x, double w, double h, double px, double py) const;
  // Gives item a hit colour no other step of this bar has.
  void freshDetectColor(const ItemRef& item) const;
  void listChanged();

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;
  ItemRef mouseOverItem_;
  // Set by the first paint: before it, the pointer finds no step.
  mutable bool painted_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;

  bool allowNavigation_ = false;
  fw::Ref<fw::ColorGroup> bgColorActive_;
  fw::Ref<fw::ColorGroup> bgColorInactive_;
  fw::Ref<fw::ColorGroup> borderColor_;
  int64_t borderRadius_ = 20;
  bool descriptionBold_ = false;
  fw::Ref<fw::ColorGroup> descriptionColorActive_;
  fw::Ref<fw::ColorGroup> descriptionColorInactive_;
  bool descriptionItalic_ = false;
  QString descriptionTextFont_;
  int64_t descriptionTextSize_ = 0;
  bool descriptionUnderline_ = false;
  int64_t pointWidth_ = 0;
  int64_t selectedItem_ = 1;
  bool titleBold_ = false;
  fw::Ref<fw::ColorGroup> titleColorActive_;
  fw::Ref<fw::ColorGroup> titleColorInactive_;
  bool titleItalic_ = false;
  QString titleTextFont_;
  int64_t titleTextSize_ = 0;
  bool titleUnderline_ = false;
  bool useCustomColors_ = false;
};
