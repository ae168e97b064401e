// The proportional layout: attaching a view, the records it makes (capture,
// capabilities by class, font sizes), the scaling pass, the anchors and the
// window's proportional mode.

#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"

#include <functional>
#include <memory>

using Ref = fw::Ref<KestovaLayoutObject>;
using Sizings = KestovaLayout::FontSizings;

// Each test drives the layout the same way: a view is built with View() or taken from the window,
// controls are placed in it, a KestovaLayout is attached, the view is resized, and the bounds,
// fonts or pictures that result are compared. Attaching is what records the controls and the
// reference size, so controls must be placed first, or picked up later with Update(). Options and
// the InitializingObject handler are likewise set before the view where the recording depends on
// them.
class LayoutTest : public kestova::test::ControlTest {
 protected:
  // An open container view of the size on the (open) window.
  fw::DesktopContainer* View(int width, int height) {
    // A test may have opened the window itself or may call View() more than once, so the window is
    // opened just the first time.
    if (!window_->IsOpen()) Open();
    auto* view = new fw::DesktopContainer;
    view->Width(width);
    view->Height(height);
    view->EmbedWithin(window_, 0, 0);
    return view;
  }
  // Bounds are set before the control joins its parent. Left and top are in the coordinates of the
  // enclosing window or container even when the parent is a canvas: a label placed at 20 in a
  // canvas that starts at 10 lies 10 from the canvas's edge.
  template <typename T>
  T* Place(fw::ControlParent* parent, int left, int top, int width, int height) {
    T* control = new T;
    control->Left(left);
    control->Top(top);
    control->Width(width);
    control->Height(height);
    parent->AddControl(control);
    return control;
  }
  static fw::Rect Bounds(const fw::DesktopUIControl* c) {
    return {double(c->Left()), double(c->Top()), double(c->Width()), double(c->Height())};
  }
  // Takes the layout by non-const reference because looping over it moves the layout's own cursor.
  // Called in the middle of a walk it would count the remaining records; after a finished walk it
  // counts from the start.
  static int Count(KestovaLayout& layout) {
    int n = 0;
    for (const Ref& record : layout) n += record ? 1 : 0;
    return n;
  }
};

// ---------------------------------------------------------------------------
// Attaching the view
// ---------------------------------------------------------------------------

template <typename E>
QString MessageOf(const std::function<void()>& f) {
  // E cannot be deduced and must be named by the caller. An exception of another type is not
  // caught here and fails the test, so a matching message also proves the type.
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  // This text equals none of the expected messages, so a call that raises nothing fails the
  // comparison instead of passing unnoticed.
  return QStringLiteral("(nothing raised)");
}

TEST_F(LayoutTest, ANilOrForeignViewIsRefusedAndASecondViewToo) {
  const QString invalid = QStringLiteral("Invalid or nil view supplied.");
  EXPECT_EQ(MessageOf<fw::InvalidArgumentException>([] { KestovaLayout layout(nullptr); }), invalid);

  KestovaLayout layout;
  EXPECT_EQ(MessageOf<fw::InvalidArgumentException>([&] { layout.View(nullptr); }), invalid);
  // Nil leaves the layout free for a real view.
  layout.View(window_);
  EXPECT_EQ(layout.View(), window_.data());
  const QString second = QStringLiteral("A view has already been calibrated for this instance.");
  // The outer View is the layout's setter, the inner one the fixture's helper, which also opens
  // the window. The view offered is valid in itself; it is refused because one is already
  // attached.
  EXPECT_EQ(MessageOf<fw::RuntimeException>([&] { layout.View(View(10, 10)); }), second);
  EXPECT_EQ(layout.View(), window_.data());

  // A control that is no container is no view, and it stays the view.
  auto* canvas = Add<fw::DesktopCanvas>(0, 0, 10, 10);
  KestovaLayout foreign;
  // The order of these two calls matters: the first raises the same message as nil does, yet
  // leaves the layout occupied, which the second shows by being refused for a good window.
  EXPECT_EQ(MessageOf<fw::InvalidArgumentException>([&] { foreign.View(canvas); }), invalid);
  EXPECT_EQ(MessageOf<fw::RuntimeException>([&] { foreign.View(window_); }), second);
}

TEST_F(LayoutTest, RatiosAreOneUntilTheFirstResize) {
  auto* view = View(300, 200);
  KestovaLayout layout(view);
  EXPECT_EQ(layout.CurrentWidthRatio(), 1.0);
  EXPECT_EQ(layout.CurrentHeightRatio(), 1.0);
  // Each axis has its own ratio against the size at attachment: 600 / 300 gives 2 across, while
  // the untouched height stays at 1.
  view->Width(600);
  EXPECT_EQ(layout.CurrentWidthRatio(), 2.0);
  EXPECT_EQ(layout.CurrentHeightRatio(), 1.0);
}

// With ConstrainToContent the extent plus the margin grows and shrinks by
// what the view gains or loses from its size at calibration.
TEST_F(LayoutTest, ConstrainToContentWithoutControlsScalesTheMarginSquareByWhatTheViewGains) {
  auto* view = View(300, 200);
  KestovaLayout layout;
  // Set before the view is attached, so that it is in force when the reference is taken. With no
  // controls the extent is 0 and the reference is the margin alone, 20 by 20. The view gains 40
  // across and 20 down, so the ratios are (20 + 40) / 20 = 3 and (20 + 20) / 20 = 2.
  layout.ConstrainToContent(true);
  layout.View(view);
  view->Width(340);
  view->Height(220);
  EXPECT_EQ(layout.CurrentWidthRatio(), 3.0);
  EXPECT_EQ(layout.CurrentHeightRatio(), 2.0);
}

TEST_F(LayoutTest, ConstrainToContentScalesTheExtentByWhatTheViewLosesAndComesBack) {
  auto* view = View(700, 300);
  auto* label = Place<fw::DesktopLabel>(view, 38, -30, 600, 80);  // reaches 638; a negative top adds nothing
  KestovaLayout layout;
  layout.ConstrainToContent(true);
  layout.View(view);
  view->Width(638);
  // The reference is the extent 638 plus the margin 20, and the view has lost 700 - 638 = 62. The
  // ratio is 596 / 658, about 0.906, which takes the width from 600 to 543 and the left from 38 to
  // 34 after truncation.
  EXPECT_DOUBLE_EQ(layout.CurrentWidthRatio(), (658.0 - 62) / 658.0);
  EXPECT_EQ(label->Width(), int(600 * (658.0 - 62) / 658.0));
  EXPECT_EQ(label->Left(), int(38 * (658.0 - 62) / 658.0));
  // Coming back gives exactly 600 and 38 because the pass starts from the recorded bounds. Scaling
  // the truncated 543 back up would end at 599.
  view->Width(700);
  EXPECT_EQ(layout.CurrentWidthRatio(), 1.0);
  EXPECT_EQ(label->Width(), 600);
  EXPECT_EQ(label->Left(), 38);
}

TEST_F(LayoutTest, AZeroSizeGivesRatioOne) {
  auto* view = View(300, 200);
  auto* label = Place<fw::DesktopLabel>(view, 30, 20, 100, 40);
  KestovaLayout layout(view);
  // Taken literally, 0 / 300 would shrink the label to nothing. The ratio falls back to 1 instead,
  // so the label keeps its recorded width.
  view->Width(0);
  EXPECT_EQ(layout.CurrentWidthRatio(), 1.0);
  EXPECT_EQ(label->Width(), 100);
}

TEST_F(LayoutTest, AZeroReferenceGivesRatioOne) {
  // A view attached at size 0 has no reference to divide by. The ratio stays at 1 whatever size
  // the view takes later, and the controls are not scaled.
  auto* view = View(0, 0);
  auto* label = Place<fw::DesktopLabel>(view, 0, 0, 100, 40);
  KestovaLayout layout(view);
  view->Width(300);
  view->Height(300);
  EXPECT_EQ(layout.CurrentWidthRatio(), 1.0);
  EXPECT_EQ(layout.CurrentHeightRatio(), 1.0);
  EXPECT_EQ(Bounds(label), fw::Rect(0, 0, 100, 40));
}

// ---------------------------------------------------------------------------
// Records: discovery, capture, capabilities
// ---------------------------------------------------------------------------

TEST_F(LayoutTest, InitializingObjectTrueLeavesTheControlAlone) {
  auto* view = View(200, 100);
  auto* kept = Place<fw::DesktopLabel>(view, 10, 10, 50, 20);
  auto* left = Place<fw::DesktopLabel>(view, 100, 10, 50, 20);
  left->LockRight(true);
  KestovaLayout layout;
  // Returning true drops the record, so the layout never scales or anchors that control. The
  // handler must be in place before View(), since the records are made there.
  layout.InitializingObject = [&](const Ref& obj) { return obj->Control() == left; };
  layout.View(view);
  EXPECT_FALSE(layout.ObjectFromContents(left));
  ASSERT_TRUE(layout.ObjectFromContents(kept));
  EXPECT_TRUE(left->LockRight());  // its own anchoring is untouched
  EXPECT_TRUE(kept->LockLeft());
  EXPECT_TRUE(kept->LockTop());
  view->Width(400);
  EXPECT_EQ(kept->Left(), 20);
  EXPECT_EQ(left->Left(), 300);  // moved by its own lock, not scaled
  EXPECT_EQ(left->Width(), 50);
}

TEST_F(LayoutTest, UpdateRecordsOnlyControlsAddedSince) {
  auto* view = View(200, 100);
  Place<fw::DesktopLabel>(view, 10, 10, 50, 20);
  auto* box = new fw::DesktopContainer;
  box->Width(40);
  box->Height(40);
  box->EmbedWithin(view, 100, 10);
  Place<fw::DesktopLabel>(box, 0, 0, 10, 10);  // the box's own, not the view's
  KestovaLayout layout(view);
  EXPECT_EQ(Count(layout), 2);
  // Nothing was added in between, so a second look at the view must not record the same controls
  // twice.
  layout.Update();
  EXPECT_EQ(Count(layout), 2);
  auto* late = Place<fw::DesktopLabel>(view, 10, 50, 50, 20);
  view->Width(400);
  EXPECT_EQ(late->Left(), 10);  // unmanaged until Update
  layout.Update();
  EXPECT_EQ(Count(layout), 3);
  EXPECT_TRUE(layout.ObjectFromContents(late));
  EXPECT_TRUE(layout.ObjectFromContents(box)->Container() == box);
}

TEST_F(LayoutTest, IterationSharesOneCursor) {
  auto* view = View(200, 100);
  for (int i = 0; i < 3; ++i) Place<fw::DesktopLabel>(view, 10 * i, 0, 5, 5);
  KestovaLayout layout(view);
  // The cursor belongs to the layout, not to the loop: MoveNext() puts it on the first record, and
  // the range-for below continues from there instead of starting over.
  ASSERT_TRUE(layout.MoveNext());
  const Ref first = layout.Value();
  int rest = 0;
  for (const Ref& r : layout) rest += r != first;
  EXPECT_EQ(rest, 2);  // the loop went on after the first
  EXPECT_EQ(Count(layout), 3);
  // Count() has just walked to the end, and past the last record there is no current value. The
  // next walk begins at the first record again.
  EXPECT_FALSE(layout.Value());
}

TEST_F(LayoutTest, RelativeBoundsAgainstAWindowAndAHolder) {
  window_->Width(600);
  auto* onWindow = Add<fw::DesktopLabel>(20, 30, 100, 40);
  auto* holder = Add<fw::DesktopCanvas>(10, 200, 300, 100);
  auto* inside = Place<fw::DesktopLabel>(holder, 20, 220, 100, 40);
  // In these relative bounds Left and Top are gaps to the holder's near edges, but Width and
  // Height are gaps to its far edges, not sizes. On the window the right gap is 600 - (20 + 100) =
  // 480. In the canvas, which spans 10 to 310 across and 200 to 300 down, the left gap is 20 - 10
  // = 10, the right gap 310 - 120 = 190 and the bottom gap 300 - 260 = 40.
  KestovaLayoutObject a(onWindow), b(inside);
  ASSERT_TRUE(a.OriginalRelativeBounds());
  EXPECT_EQ(a.OriginalRelativeBounds()->Left, 20);
  EXPECT_EQ(a.OriginalRelativeBounds()->Width, 480);
  ASSERT_TRUE(b.OriginalRelativeBounds());
  EXPECT_EQ(b.OriginalRelativeBounds()->Left, 10);
  EXPECT_EQ(b.OriginalRelativeBounds()->Width, 190);
  EXPECT_EQ(b.OriginalRelativeBounds()->Height, 40);

  // A control with no parent has nothing to measure against, so the optional is empty and must be
  // tested before use.
  fw::DesktopLabel loose;
  EXPECT_FALSE(KestovaLayoutObject(&loose).OriginalRelativeBounds());
}

TEST_F(LayoutTest, FontSizeByName) {
  auto* canvas = Add<fw::DesktopCanvas>(0, 0, 10, 10);
  auto* label = Add<fw::DesktopLabel>(0, 0, 10, 10);
  auto* sized = Add<fw::DesktopLabel>(0, 0, 10, 10);
  sized->FontSize(13.7);
  // The answers fall into three kinds: -1 for a control without a font size, 0 for a label left at
  // the system size, and otherwise the size cut to a whole number, so 13.7 reads as 13.
  EXPECT_EQ(KestovaLayoutObject(canvas).FontSize(), -1);
  EXPECT_EQ(KestovaLayoutObject(label).FontSize(), 0);
  KestovaLayoutObject record(sized);
  EXPECT_EQ(record.FontSize(), 13);
  record.FontSize(20);
  EXPECT_EQ(sized->FontSize(), 20);
  auto* box = new fw::DesktopContainer;
  box->EmbedWithin(window_, 0, 0, 10, 10);
  KestovaLayoutObject boxRecord(box);
  EXPECT_EQ(boxRecord.FontSize(), -1);
  boxRecord.FontSize(20);  // nothing to set
  EXPECT_EQ(boxRecord.FontSize(), -1);
}

// The control comes from a function so that it is created inside the running test, not when the
// table is built. The flags are, in order, what the record may scale and whether its font starts
// out locked.
struct ClassCase {
  const char* name;
  std::function<fw::DesktopUIControl*()> make;
  bool width, height, font, lockFont;
};

class LayoutClasses : public LayoutTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(LayoutClasses, CapabilitiesAndPresetFontLock) {
  const ClassCase& c = GetParam();
  fw::DesktopUIControl* control = c.make();
  control->Width(50);
  control->Height(20);
  window_->AddControl(control);
  // The pointer's static type picks the record's constructor, so a container held as a plain
  // control has to be cast back to reach the container one.
  auto record = dynamic_cast<fw::DesktopContainer*>(control)
                    ? std::make_unique<KestovaLayoutObject>(static_cast<fw::DesktopContainer*>(control))
                    : std::make_unique<KestovaLayoutObject>(control);
  EXPECT_EQ(record->CanResizeWidth(), c.width);
  EXPECT_EQ(record->CanResizeHeight(), c.height);
  EXPECT_EQ(record->CanResizeFont(), c.font);
  EXPECT_EQ(record->LockFontSize(), c.lockFont);
}

// The last flag is not simply the third reversed: the combo box and the pop-up menu may scale
// their font but start with it locked. Nor does a true third flag promise a font, since the canvas
// has it and still reports a size of -1.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutClasses,
    ::testing::Values(
        ClassCase{"PopupArrow", [] { return new fw::DesktopPopupArrow; }, false, true, true, false},
        ClassCase{"DisclosureTriangle", [] { return new fw::DesktopDisclosureTriangle; }, false, true, true, false},
        ClassCase{"Button", [] { return new fw::DesktopButton; }, true, true, true, false},
        ClassCase{"ComboBox", [] { return new fw::DesktopComboBox; }, true, false, true, true},
        ClassCase{"PopupMenu", [] { return new fw::DesktopPopupMenu; }, true, false, true, true},
        ClassCase{"DateTimePicker", [] { return new fw::DesktopDateTimePicker; }, true, false, false, true},
        ClassCase{"SearchField", [] { return new fw::DesktopSearchField; }, true, true, false, true},
        ClassCase{"SegmentedButton", [] { return new fw::DesktopSegmentedButton; }, true, true, false, true},
        ClassCase{"Canvas", [] { return new fw::DesktopCanvas; }, true, true, true, false},
        ClassCase{"Label", [] { return new fw::DesktopLabel; }, true, true, true, false}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, AContainerRecordMayScaleEverythingButHasNoFont) {
  auto* box = new fw::DesktopContainer;
  box->EmbedWithin(window_, 0, 0, 10, 10);
  KestovaLayoutObject record(box);
  EXPECT_EQ(record.Container(), box);
  // A record made from a container answers through Container() and leaves Control() null, so code
  // that handles records must be ready for either to be missing.
  EXPECT_EQ(record.Control(), nullptr);
  EXPECT_TRUE(record.CanResizeWidth());
  EXPECT_TRUE(record.CanResizeHeight());
  EXPECT_TRUE(record.CanResizeFont());
  EXPECT_FALSE(record.LockFontSize());
}

// ---------------------------------------------------------------------------
// The scaling pass
// ---------------------------------------------------------------------------

TEST_F(LayoutTest, TheWorkedExample) {
  auto* view = View(400, 240);
  auto* free = Place<fw::DesktopCanvas>(view, 100, 40, 200, 30);
  auto* held = Place<fw::DesktopCanvas>(view, 100, 140, 200, 30);
  KestovaLayout layout;
  layout.InitializingObject = [&](const Ref& obj) {
    // The lock is set on the record while it is being made; returning false then keeps the record,
    // in contrast to returning true, which would leave the control unmanaged.
    if (obj->Control() == held) obj->LockLeft(true);
    return false;
  };
  layout.View(view);
  view->Width(600);
  view->Height(300);
  // The ratios are 600 / 400 = 1.5 and 300 / 240 = 1.25. That gives left 150, top 50, width 300
  // and height 37.5, truncated to 37.
  EXPECT_EQ(Bounds(free), fw::Rect(150, 50, 300, 37));
  EXPECT_EQ(held->Left(), 100);
  EXPECT_EQ(held->Width(), 350);  // its right edge lands at 450 all the same
}

struct SizingCase {
  Sizings sizing;
  double expected;
};

class LayoutFontSizing : public LayoutTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(LayoutFontSizing, TwelvePointsAtOnePointFiveByHalf) {
  auto* view = View(200, 200);
  auto* label = Place<fw::DesktopLabel>(view, 0, 0, 50, 20);
  label->FontSize(12);
  KestovaLayout layout;
  layout.FontSizing(GetParam().sizing);
  layout.View(view);
  // The two axes are pulled opposite ways, 300 / 200 = 1.5 and 100 / 200 = 0.5, so that the 12
  // points become 18 by the width and 6 by the height and the modes can be told apart.
  view->Width(300);
  view->Height(100);
  EXPECT_EQ(label->FontSize(), GetParam().expected);
}

// The value 9 names no mode and must still give a size. The expected 6 fits both the height and
// the smaller ratio, so this row does not tell which of them it falls back to.
INSTANTIATE_TEST_SUITE_P(Table, LayoutFontSizing,
                         ::testing::Values(SizingCase{Sizings::ByHeight, 6}, SizingCase{Sizings::ByWidth, 18},
                                           SizingCase{Sizings::BySmaller, 6}, SizingCase{Sizings::ByLarger, 18},
                                           SizingCase{Sizings::Fixed, 12}, SizingCase{Sizings(9), 6}));

TEST_F(LayoutTest, ASystemSizeFontTakesTheBaseSizeOnce) {
  auto* view = View(200, 200);
  auto* label = Place<fw::DesktopLabel>(view, 0, 0, 50, 20);
  KestovaLayout layout;
  layout.BaseFontSize(10);
  layout.View(view);
  // The label was at the system size, 0, which cannot be scaled. It takes the base size as soon as
  // the view is attached, before any resize.
  EXPECT_EQ(label->FontSize(), 10);
  layout.BaseFontSize(30);  // too late for this record
  view->Height(400);
  // The record keeps the 10 it took and doubles it with the height. Had it read the new base size,
  // the result would be 60.
  EXPECT_EQ(label->FontSize(), 20);
}

TEST_F(LayoutTest, ValuesAreTruncated) {
  auto* view = View(100, 100);
  auto* wide = Place<fw::DesktopCanvas>(view, 0, 0, 101, 10);
  auto* seven = Place<fw::DesktopCanvas>(view, 7, 20, 10, 10);
  KestovaLayout layout(view);
  view->Width(50);
  // Half of 101 is 50.5 and becomes 50. Below, 7 times 1.99 is 13.93 and becomes 13; rounding to
  // nearest would give 51 and 14.
  EXPECT_EQ(wide->Width(), 50);
  view->Width(199);
  EXPECT_EQ(seven->Left(), 13);
}

TEST_F(LayoutTest, SegmentsScaleFromTheirFirstWidths) {
  auto* view = View(200, 100);
  auto* segmented = Place<fw::DesktopSegmentedButton>(view, 0, 0, 100, 20);
  auto one = fw::New<fw::Segment>("One", 41);
  segmented->AddSegment(one);
  KestovaLayout layout(view);
  EXPECT_EQ(layout.ObjectFromContents(segmented)->SegmentWidths()->KeyCount(), 1);
  auto two = fw::New<fw::Segment>("Two", 30);
  // This segment arrives after the record was made, so its first width is not yet known. The next
  // pass takes 30 as its starting point and scales it together with the other.
  segmented->AddSegment(two);
  view->Width(300);
  EXPECT_EQ(one->Width(), 61);
  EXPECT_EQ(two->Width(), 45);
  // Both widths are again computed from the first ones: 41 * 0.5 = 20.5, cut to 20, and 30 * 0.5 =
  // 15. Halving the current 61 and 45 would give 30 and 22.
  view->Width(100);
  EXPECT_EQ(one->Width(), 20);
  EXPECT_EQ(two->Width(), 15);
}

TEST_F(LayoutTest, APlainCanvasBackdropIsRebuiltTheLayoutCanvasKeepsItsOwn) {
  auto* view = View(200, 100);
  auto* plain = Place<fw::DesktopCanvas>(view, 0, 0, 40, 20);
  auto* scaling = Place<KestovaLayoutCanvas>(view, 50, 0, 40, 20);
  auto picture = fw::New<fw::Picture>(40, 20);
  plain->Backdrop(picture);
  scaling->Backdrop(picture);
  KestovaLayout layout(view);
  view->Width(300);
  ASSERT_TRUE(plain->Backdrop());
  EXPECT_EQ(plain->Backdrop()->Width(), 60);
  EXPECT_EQ(plain->Backdrop()->Height(), 20);
  EXPECT_EQ(scaling->Backdrop(), picture);
  // The qualified call reads the base class's own backdrop, which stays empty: the layout canvas
  // holds the picture itself, and the layout's pass leaves that one alone.
  EXPECT_FALSE(scaling->fw::DesktopCanvas::Backdrop());
}

TEST_F(LayoutTest, TheViewBackdropIsScaledFromTheFirstOne) {
  auto* view = View(200, 100);
  auto picture = fw::New<fw::Picture>(100, 50);
  view->Backdrop(picture);
  KestovaLayout layout(view);
  view->Width(300);
  view->Height(50);
  ASSERT_TRUE(view->Backdrop());
  EXPECT_EQ(view->Backdrop()->Width(), 150);
  EXPECT_EQ(view->Backdrop()->Height(), 25);
  // The width ratio is now 1 / 200, which makes the 100-pixel picture half a pixel wide, truncated
  // to 0. The view then has no backdrop rather than an empty picture.
  view->Width(1);  // too small for one pixel across
  EXPECT_FALSE(view->Backdrop());
}

// Both edges held: each pass computes from the recorded bounds, so ten
// passes leave the control where one does (it used to walk left).
TEST_F(LayoutTest, BothLocksDoNotWalkOverRepeatedPasses) {
  auto* view = View(400, 200);
  auto* control = Place<fw::DesktopCanvas>(view, 50, 40, 100, 30);
  KestovaLayout layout;
  layout.InitializingObject = [&](const Ref& obj) {
    obj->LockLeft(true);
    obj->LockRight(true);
    obj->LockTop(true);
    obj->LockBottom(true);
    return false;
  };
  layout.View(view);
  view->Width(600);
  view->Height(300);
  const fw::Rect once = Bounds(control);
  // Each call runs a full pass with the view's size unchanged, so any drift from using the current
  // bounds instead of the recorded ones would add up here.
  for (int i = 0; i < 10; ++i) layout.Resize();
  EXPECT_EQ(Bounds(control), once);
  // The recorded gaps hold: right 250, bottom 130.
  EXPECT_EQ(600 - (control->Left() + control->Width()), 250);
  EXPECT_EQ(300 - (control->Top() + control->Height()), 130);
}

TEST_F(LayoutTest, RightLockKeepsTheGapToAHolder) {
  auto* view = View(400, 200);
  auto* holder = Place<fw::DesktopCanvas>(view, 100, 20, 200, 100);
  auto* inside = Place<fw::DesktopCanvas>(holder, 150, 40, 100, 20);  // gap 50 to the holder's right
  KestovaLayout layout;
  layout.InitializingObject = [&](const Ref& obj) {
    if (obj->Control() == inside) obj->LockRight(true);
    return false;
  };
  layout.View(view);
  view->Width(800);
  // The holder was applied first, so the gap is to its new right edge, 600.
  EXPECT_EQ(holder->Left() + holder->Width(), 600);
  // Without the lock the right edge would scale from 250 to 500. With it the edge sits 50 short of
  // the holder's new right edge.
  EXPECT_EQ(inside->Left() + inside->Width(), 550);
}

TEST_F(LayoutTest, AnEmbeddedContainerIsMovedAndSizedNotItsControls) {
  auto* view = View(200, 100);
  auto* box = new fw::DesktopContainer;
  box->EmbedWithin(view, 20, 10, 100, 50);
  auto* inner = Place<fw::DesktopLabel>(box, 5, 5, 20, 10);
  KestovaLayout layout(view);
  view->Width(400);
  // The ratio 2 applies to the box's left and width; its top and height keep ratio 1. The inner
  // label is placed in the box's own coordinates and has no record in this layout, so it keeps its
  // bounds.
  EXPECT_EQ(Bounds(box), fw::Rect(40, 10, 200, 50));
  EXPECT_EQ(inner->Left(), 5);
  EXPECT_EQ(inner->Width(), 20);
}

// ---------------------------------------------------------------------------
// Window views
// ---------------------------------------------------------------------------

TEST_F(LayoutTest, OneWindowResizeRaisesOneOfEachEvent) {
  Open();
  window_->Width(400);
  window_->Height(300);
  auto* label = Add<fw::DesktopCanvas>(100, 100, 100, 50);
  // The window gets its 400 by 300 before the layout is attached, because the size at that moment
  // is the reference for every ratio that follows.
  KestovaLayout layout(window_);
  int resizing = 0, resized = 0;
  layout.Resizing = [&] { ++resizing; };
  layout.Resized = [&] { ++resized; };
  window_->Width(800);
  EXPECT_EQ(resizing, 1);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(label->Left(), 200);
  EXPECT_EQ(layout.CurrentWidthRatio(), 2.0);
}

TEST_F(LayoutTest, ProportionalModeHoldsTheWindowAndIgnoresItsOwnResizes) {
  Open();
  window_->Width(400);
  window_->Height(300);
  auto* label = Add<fw::DesktopCanvas>(100, 100, 100, 50);
  KestovaLayout layout(window_);
  layout.ConstrainProportions(true);
  int events = 0;
  layout.Resizing = [&] { ++events; };
  layout.Resized = [&] { ++events; };
  // The smaller of the ratios 800 / 400 = 2 and 300 / 300 = 1 is used for both sides, so the
  // window goes back to its old width before this call returns.
  window_->Width(800);  // twice as wide, as high: held at ratio 1
  EXPECT_EQ(window_->Width(), 400);
  EXPECT_EQ(window_->Height(), 300);
  EXPECT_EQ(events, 2);  // the handler's own resize of the window raised nothing more
  EXPECT_EQ(label->Left(), 100);

  // Each resize starts from where the window is now, not from where the
  // first one began.
  window_->Left(window_->Left() + 37);
  const int left = window_->Left();
  // The widget's own height() includes a part that Height() leaves out. It is added to the size
  // passed to resize(), so that Height() comes out at the 600 wanted.
  const int menu = window_->height() - window_->Height();
  // Both sides must change in one step. Set one after the other, each would be held back by the
  // side that had not grown yet, as the width was above.
  window_->resize(800, 600 + menu);
  EXPECT_EQ(window_->Left(), left);
  EXPECT_EQ(window_->Width(), 800);
  EXPECT_EQ(window_->Height(), 600);
  EXPECT_EQ(label->Left(), 200);
  EXPECT_EQ(layout.CurrentWidthRatio(), 2.0);
}

// Held to its proportions step after step, the window stays where it is:
// pinning it to where the resize began must not move it by its frame.
TEST_F(LayoutTest, ProportionalStepsLeaveTheWindowWhereItIs) {
  Open();
  window_->Width(400);
  window_->Height(300);
  window_->Left(100);
  window_->Top(80);
  KestovaLayout layout(window_);
  layout.ConstrainProportions(true);
  // The reference size times the smaller ratio, each side truncated.
  const auto held = [](fw::Size s) {
    const double r = std::min(s.Width / 400, s.Height / 300);
    return fw::Size(int(400 * r), int(300 * r));
  };
  const int menu = window_->height() - window_->Height();
  for (int step = 1; step <= 20; ++step) {
    // Wider by 13, higher by 7 each step: the height ratio is the smaller.
    // Resizing holds the size asked for, then Resized holds what that gave.
    const fw::Size asked(400 + 13 * step, 300 + 7 * step);
    window_->resize(int(asked.Width), int(asked.Height) + menu);
    // Truncation makes the second hold count. In step 1, 413 by 307 is asked for: the height ratio
    // 307 / 300 gives 409 by 307, then 409 / 400 = 1.0225 is the smaller ratio and gives 409 by
    // 306.
    const fw::Size expected = held(held(asked));
    EXPECT_EQ(fw::Size(window_->Width(), window_->Height()), expected) << "step " << step;
    // The position is compared after every step, not just at the end, so that a shift is reported
    // at the step where it first appears.
    EXPECT_EQ(fw::Point(window_->Left(), window_->Top()), fw::Point(100, 80)) << "step " << step;
  }
}

TEST_F(LayoutTest, AViewThatGoesFirstIsNoLongerFollowed) {
  auto* view = View(200, 100);
  // Held by pointer so that the test decides the order: the view closes first and the layout is
  // destroyed after it. Reaching the end without a crash is the whole check.
  auto layout = std::make_unique<KestovaLayout>(view);
  view->Close();
  layout.reset();  // nothing to unsubscribe from
  SUCCEED();
}

TEST_F(LayoutTest, TheLayoutsOwnHandlerMayResizeTheWindowAgain) {
  Open();
  window_->Width(400);
  window_->Height(300);
  auto* label = Add<fw::DesktopCanvas>(100, 100, 100, 50);
  KestovaLayout layout(window_);
  int resized = 0;
  layout.Resized = [&] {
    // The guard is down by now: this resize is followed like any other.
    if (++resized == 1) window_->Width(1200);
  };
  // The first Resized handler widens the window to 1200, which runs a complete nested pass and
  // raises Resized a second time before the first handler returns. The label ends at 100 * 1200 /
  // 400 = 300; the counter in the handler keeps it from resizing again.
  window_->Width(800);
  EXPECT_EQ(resized, 2);
  EXPECT_EQ(label->Left(), 300);
}

TEST_F(LayoutTest, AContainerViewIsNeverHeldToItsProportions) {
  auto* view = View(200, 100);
  KestovaLayout layout(view);
  layout.ConstrainProportions(true);
  // A window in this mode would be put back to 200 wide, since its height did not grow. A
  // container takes the 400 by 100 as given, although the option is on.
  view->Width(400);
  EXPECT_EQ(view->Width(), 400);
  EXPECT_EQ(view->Height(), 100);
}

TEST_F(LayoutTest, WithoutAViewNothingHappens) {
  KestovaLayout layout;
  // Every call must tolerate a layout that has no view yet: Resize() and Update() do nothing, and
  // there is no record to move to.
  layout.Resize();
  layout.Update();
  EXPECT_FALSE(layout.MoveNext());
  EXPECT_EQ(layout.View(), nullptr);
}
