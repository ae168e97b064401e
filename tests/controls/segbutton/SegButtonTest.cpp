// The segmented button: its list operations and what each repaints, the
// selection types, widths and the fit count, hit testing and the tooltip's
// place, pointer, key and wheel input, the segment and overflow menus
// through the pop-up seam, and its pixels at scale 1 and 2.

#include "controls/segbutton/KestovaSegButton.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using fw::Color;
using fw::DesktopMenuItem;
using fw::Ref;
using kestova::test::EffectiveScale;
using SegmentRef = KestovaSegButton::SegmentRef;
using SelectionTypes = KestovaSegButton::SelectionTypes;

namespace {

// Opens the layout, input state and painters to the tests, and counts paints.
class Probe : public KestovaSegButton {
 public:
  using KestovaSegButton::focusIndex;
  using KestovaSegButton::getItemFromXY;
  using KestovaSegButton::getTooltipLeft;
  using KestovaSegButton::getTooltipTop;
  using KestovaSegButton::getVisibleMax;
  using KestovaSegButton::internal_GetTrueLeft;
  using KestovaSegButton::internal_GetTrueTop;
  using KestovaSegButton::layout;
  using KestovaSegButton::mouseOverItem;
  using KestovaSegButton::onMouseWheel;
  using KestovaSegButton::segmentPadding;
  // Tests read this as a difference between two moments, through Settle, because opening already
  // paints.
  int paints = 0;
  // Segments past this index go to the overflow menu; -2 shows all.
  int hideAfter = -2;

 protected:
  // The base must still run: the pixel tests look at its drawing, and AutoWidth fits the control
  // after a paint.
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaSegButton::onPaint(g, areas);
  }
  // The answer is the index of the last segment shown, and -1 already means that none fits; that
  // is why "show all" is marked by -2. A changed hideAfter takes effect only when the layout is
  // worked out again.
  int visibleMaximum(double room) const override {
    return hideAfter == -2 ? KestovaSegButton::visibleMaximum(room) : hideAfter;
  }
};

// A segment with a text, no icon and an empty variant, enough wherever only text and order matter.
SegmentRef Segment(const QString& text) { return fw::New<KestovaSegButtonItem>(text, nullptr, fw::Variant()); }

// A solid square of 16 by 16, so an icon adds a known amount to a segment's width.
Ref<fw::Picture> Icon() {
  auto p = fw::New<fw::Picture>(16, 16);
  p->Graphics().DrawingColor(Color::RGB(200, 0, 0));
  p->Graphics().FillRectangle(0, 0, 16, 16);
  return p;
}

// The texts of the segments, in order, joined by commas.
std::string Texts(const KestovaSegButton& b) {
  std::string out;
  // Goes by index and not by a range loop, because loops over the control move its one cursor and
  // would disturb the iteration tests. An empty text in the middle shows as two commas in a row,
  // as in "A,,B".
  for (int64_t i = 0; i < b.ItemCount(); ++i) out += (out.empty() ? "" : ",") + b.Item(i)->Text().toStdString();
  return out;
}

// Answers the pop-up seam: records the menu shown and picks an entry.
class PopUpScope {
 public:
  // The hook is shared by all menus and holds a pointer to this object, so the scope has to be
  // alive for as long as a menu may pop up. A pick that returns Nil stands for a dismissed menu.
  explicit PopUpScope(std::function<Ref<DesktopMenuItem>(DesktopMenuItem&)> pick) {
    DesktopMenuItem::SetPopUpHook([this, pick](DesktopMenuItem& menu, int, int) {
      ++shown;
      return pick(menu);
    });
  }
  // Clears the hook and does not restore an earlier one, so scopes must follow each other and not
  // overlap; the tests put them in separate blocks.
  ~PopUpScope() { DesktopMenuItem::SetPopUpHook({}); }
  int shown = 0;
};

// The application object the tooltips go through; failures reaching it
// count as caught.
class TestApp : public fw::DesktopApplication {
 public:
  // Keeps a reference to the fixture's list, which has to outlive this object.
  explicit TestApp(testsupport::CaughtExceptions& caught) : caught_(caught) {}

 protected:
  bool onUnhandledException(const fw::RuntimeException& e) override {
    // The message joins the fixture's own list, so a failure raised inside an event can be checked
    // afterwards with TakeCaught.
    caught_.messages.push_back(e.Message());
    return true;
  }

 private:
  testsupport::CaughtExceptions& caught_;
};

class SegButtonTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Made after the base set-up and before any test adds a control, so each control lives its
    // whole life with an application present.
    app_ = std::make_unique<TestApp>(caught_);
  }
  void TearDown() override {
    // The recorder is static and may refer to a test's local variables, which are gone by now, so
    // it is dropped before the controls are taken down. The application goes last, after the base
    // has finished with the window.
    fw::DesktopApplication::SetTooltipRecorder({});
    ControlTest::TearDown();
    app_.reset();
  }
  std::unique_ptr<TestApp> app_;
  // A control with the given segments, opened, at scale 1 by default.
  Probe* Make(const std::vector<QString>& texts, int width = 300, int height = 22) {
    // The handlers turn events into a short log: "Cb " is a click on b, "Mb:two " the entry "two"
    // chosen from b's menu. The segments go in before Open, so the first layout covers them all
    // and their Bounds can be read as soon as this returns.
    auto* b = Add<Probe>(20, 20, width, height);
    for (const auto& t : texts) b->AddItem(Segment(t));
    b->ItemClicked = [this](const SegmentRef& s) { log += "C" + s->Text().toStdString() + " "; };
    b->ItemMenuClicked = [this](const SegmentRef& s, const Ref<DesktopMenuItem>& e) {
      log += "M" + s->Text().toStdString() + ":" + e->Text().toStdString() + " ";
    };
    Open();
    return b;
  }
  // The middle of segment i, in points.
  QPointF Middle(Probe* b, int i) {
    // Bounds are pixels while the input helpers take points, hence the division: at scale 2 a
    // segment from 100 with width 100 has its middle at 150 pixels, 75 points. A segment in the
    // overflow menu has no Bounds, so this is only for visible ones.
    const auto& r = *b->Item(i)->Bounds;
    const double s = b->ScaleFactor();
    return {(r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s};
  }
  void ClickSegment(Probe* b, int i) {
    // The control follows the segment under the pointer, so the pointer arrives there before the
    // button goes down, as with a real mouse.
    testinput::Hover(b, Middle(b, i));
    testinput::Click(b, Middle(b, i));
  }
  // Runs the pending events and returns how many paints they brought. Called with the result
  // ignored, it clears paints still owed to earlier steps, so the next call counts only what came
  // after.
  int Settle(Probe* b) {
    const int before = b->paints;
    QCoreApplication::processEvents();
    return b->paints - before;
  }
  std::string log;
};

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

struct ListCase {
  const char* name;
  std::function<void(KestovaSegButton&)> op;
  const char* after;
  // Exact number of paints that follow the operation; 0 means it must not ask for one.
  int repaints;
};
class SegButtonListTest : public SegButtonTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SegButtonListTest, OperationAndRepaint) {
  auto* b = Make({"a", "b", "c"});
  // Works off the paints left from opening, which would otherwise be counted for the operation.
  Settle(b);
  GetParam().op(*b);
  EXPECT_EQ(Texts(*b), GetParam().after);
  EXPECT_EQ(Settle(b), GetParam().repaints);
}

// An insert index is brought into range, so -5 inserts at the front and 99 at the end, while a
// remove index outside the list, such as 3 with three segments, does nothing. Adding by text asks
// for no repaint, unlike adding a segment. A segment asks for one only when a value really
// changes, and its Tag never does.
INSTANTIATE_TEST_SUITE_P(
    Operations, SegButtonListTest,
    ::testing::Values(
        ListCase{"AddSegment", [](KestovaSegButton& b) { b.AddItem(Segment("d")); }, "a,b,c,d", 1},
        ListCase{"AddNilSegment", [](KestovaSegButton& b) { b.AddItem(SegmentRef()); }, "a,b,c", 0},
        ListCase{"AddText", [](KestovaSegButton& b) { b.AddItem(QString("d")); }, "a,b,c,d", 0},
        ListCase{"InsertNegative", [](KestovaSegButton& b) { b.InsertItem(-5, Segment("d")); }, "d,a,b,c", 1},
        ListCase{"InsertMiddle", [](KestovaSegButton& b) { b.InsertItem(1, Segment("d")); }, "a,d,b,c", 1},
        ListCase{"InsertPastTheEnd", [](KestovaSegButton& b) { b.InsertItem(99, Segment("d")); }, "a,b,c,d", 1},
        ListCase{"RemoveOne", [](KestovaSegButton& b) { b.RemoveItem(1); }, "a,c", 1},
        ListCase{"RemoveOutside", [](KestovaSegButton& b) { b.RemoveItem(3); }, "a,b,c", 0},
        ListCase{"RemoveNegative", [](KestovaSegButton& b) { b.RemoveItem(-1); }, "a,b,c", 0},
        ListCase{"RemoveAll", [](KestovaSegButton& b) { b.RemoveAll(); }, "", 1},
        ListCase{"SegmentChange", [](KestovaSegButton& b) { b.Item(0)->Text("x"); }, "x,b,c", 1},
        ListCase{"SegmentSameValue", [](KestovaSegButton& b) { b.Item(0)->Text("a"); }, "a,b,c", 0},
        ListCase{"SegmentTag", [](KestovaSegButton& b) { b.Item(0)->Tag = fw::Variant(5); }, "a,b,c", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Indexes on both sides of the list, -1 and the count itself, answer Nil without raising, so
// callers can probe for the end.
TEST_F(SegButtonTest, ItemOutsideTheListIsNil) {
  auto* b = Make({"a", "b"});
  EXPECT_FALSE(b->Item(-1));
  EXPECT_FALSE(b->Item(2));
  EXPECT_EQ(b->Item(1)->Text(), "b");
  EXPECT_EQ(b->ItemCount(), 2);
}

// Differs from AddItem, which ignores Nil silently. The list is unchanged after the exception.
TEST_F(SegButtonTest, InsertingNilRaises) {
  auto* b = Make({"a"});
  EXPECT_THROW(b->InsertItem(0, SegmentRef()), fw::NilObjectException);
  EXPECT_EQ(b->ItemCount(), 1);
}

TEST_F(SegButtonTest, InitialValueSplitsAtTabsAndReplacesEverything) {
  auto* b = Make({"x"});
  // Two tabs in a row enclose an empty segment, so this makes three, and the earlier "x" is gone.
  // The text itself is kept and read back unchanged.
  b->InitialValue(QString("A\t\tB"));
  EXPECT_EQ(Texts(*b), "A,,B");
  EXPECT_EQ(b->Item(0)->observer_, nullptr) << "segments from the text report nothing";
  EXPECT_EQ(b->InitialValue(), "A\t\tB");
  b->InitialValue(QString());
  EXPECT_EQ(b->ItemCount(), 0) << "an empty text makes no segment";
}

TEST_F(SegButtonTest, RemovedSegmentsStopReporting) {
  auto* b = Make({"a", "b"});
  // The test's own reference keeps the segment alive after its removal. Changing it then must not
  // repaint a control it no longer belongs to, which is why its observer has to be empty.
  SegmentRef kept = b->Item(0);
  b->RemoveItem(0);
  EXPECT_EQ(kept->observer_, nullptr);
  Settle(b);
  kept->Text("changed");
  EXPECT_EQ(Settle(b), 0);
}

struct SelectionCase {
  const char* name;
  SelectionTypes type;
  // One value for each segment in list order; the test makes four segments, so each list has four
  // values.
  std::vector<bool> before, after;
};
class SegButtonSelectionTypeTest : public SegButtonTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SegButtonSelectionTypeTest, SetterBringsValuesInLine) {
  const auto& c = GetParam();
  auto* b = Make({"a", "b", "c", "d"});
  // Starting from Multiple makes the setter under test a real change in every row, with several
  // segments selected beforehand where the row says so.
  b->SelectionType(SelectionTypes::Multiple);
  for (size_t i = 0; i < c.before.size(); ++i) b->Item(int64_t(i))->Value(c.before[i]);
  // Single keeps the lowest selected index and clears the rest, so 0,1,0,1 becomes 0,1,0,0. It
  // does not select anything by itself when nothing was selected.
  b->SelectionType(c.type);
  std::vector<bool> after;
  for (const auto& s : *b) after.push_back(s->Value());
  EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Types, SegButtonSelectionTypeTest,
    ::testing::Values(SelectionCase{"SingleKeepsTheFirst", SelectionTypes::Single, {0, 1, 0, 1}, {0, 1, 0, 0}},
                      SelectionCase{"SingleSelectsNone", SelectionTypes::Single, {0, 0, 0, 0}, {0, 0, 0, 0}},
                      SelectionCase{"NoneClearsAll", SelectionTypes::None, {1, 1, 0, 1}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each setter given the value the control already holds. InitialValue and
// SelectionType act on every call; the others return at once, unpainted.
struct SameValueCase {
  const char* name;
  // Has to pass the value that the test body has already set, or the row would test an ordinary
  // change.
  std::function<void(KestovaSegButton&)> assignCurrent;
  const char* texts;
  std::vector<bool> selected;
  bool repaints;
};
class SegButtonSameValueTest : public SegButtonTest, public ::testing::WithParamInterface<SameValueCase> {};

TEST_P(SegButtonSameValueTest, ActsAsItsSetterSays) {
  const auto& c = GetParam();
  auto* b = Make({});
  b->InitialValue(QString("a\tb\tc"));
  // Added outside the initial text, so setting the same text again shows itself by dropping "d".
  b->AddItem(Segment("d"));
  b->SelectionType(SelectionTypes::Single);
  // These two are the values the Bold and TextSize rows assign a second time; a change here has to
  // be made in the rows too.
  b->Bold(true);
  b->TextSize(12);
  // Several selected under Single: allowed until the type is applied again.
  b->Item(1)->Value(true);
  b->Item(3)->Value(true);
  Settle(b);
  c.assignCurrent(*b);
  EXPECT_EQ(Texts(*b), c.texts);
  std::vector<bool> selected;
  for (const auto& segment : *b) selected.push_back(segment->Value());
  EXPECT_EQ(selected, c.selected);
  // Asks only whether a paint came, since how many does not matter here.
  EXPECT_EQ(Settle(b) > 0, c.repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, SegButtonSameValueTest,
    ::testing::Values(
        SameValueCase{"InitialValueRebuildsDroppingAddedSegments",
                      [](KestovaSegButton& b) { b.InitialValue(QString("a\tb\tc")); }, "a,b,c", {0, 0, 0}, true},
        SameValueCase{"SelectionTypeSingleKeepsTheFirstSelected",
                      [](KestovaSegButton& b) { b.SelectionType(SelectionTypes::Single); }, "a,b,c,d",
                      {0, 1, 0, 0}, true},
        SameValueCase{"Bold", [](KestovaSegButton& b) { b.Bold(true); }, "a,b,c,d", {0, 1, 0, 1}, false},
        SameValueCase{"TextSize", [](KestovaSegButton& b) { b.TextSize(12); }, "a,b,c,d", {0, 1, 0, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The control is its own iterator: every loop moves its one cursor, and a
// loop does not start the cursor again.
TEST_F(SegButtonTest, LoopsShareTheOneCursor) {
  // Starting a loop does not rewind the cursor; only running past the last segment does. The loop
  // left at "a" leaves the cursor at index 0, so the next one visits "bc", ends, and thereby
  // rewinds. MoveNext then stands on "a" and the last loop again yields "bc". Code that breaks out
  // of a loop has to expect this.
  auto* b = Make({"a", "b", "c"});
  std::string visited;
  for (const auto& s : *b) visited += s->Text().toStdString();
  EXPECT_EQ(visited, "abc");
  std::string again;
  for (const auto& s : *b) again += s->Text().toStdString();
  EXPECT_EQ(again, "abc") << "a loop run to its end puts the cursor back before the first";
  for (const auto& s : *b)
    if (s->Text() == "a") break;
  std::string rest;
  for (const auto& s : *b) rest += s->Text().toStdString();
  EXPECT_EQ(rest, "bc") << "a loop left early: the next one goes on after the segment it stopped at";
  ASSERT_TRUE(b->MoveNext());
  EXPECT_EQ(&b->Iterator(), b);
  EXPECT_EQ(b->Value()->Text(), "a") << "Iterator leaves the cursor where it is";
  std::string fromCursor;
  for (const auto& s : *b) fromCursor += s->Text().toStdString();
  EXPECT_EQ(fromCursor, "bc");
}

TEST_F(SegButtonTest, RemovingSegmentsLeavesTheCursorWhereItIs) {
  // Two steps put the cursor at index 1, on "b". Without "a" the list is b, c, d, and index 1 is
  // now "c". On the emptied list index 1 lies past the end, where Value is Nil. With x and y
  // added, the next step goes to 2, finds no segment and rewinds, and before the first segment
  // Value raises.
  auto* b = Make({"a", "b", "c", "d"});
  ASSERT_TRUE(b->MoveNext());
  ASSERT_TRUE(b->MoveNext());
  b->RemoveItem(0);
  EXPECT_EQ(b->Value()->Text(), "c") << "the cursor keeps its index";
  b->RemoveAll();
  EXPECT_EQ(b->Value(), nullptr) << "past the end";
  b->AddItem(Segment("x"));
  b->AddItem(Segment("y"));
  EXPECT_FALSE(b->MoveNext()) << "the cursor was still at 1";
  EXPECT_THROW(b->Value(), fw::OutOfBoundsException);
}

// ---------------------------------------------------------------------------
// Layout and hit testing
// ---------------------------------------------------------------------------

struct WidthCase {
  const char* name;
  bool text, icon;
  double extraAt1;  // what the segment adds to its text width at scale 1
};
class SegButtonWidthTest : public SegButtonTest,
                           public ::testing::WithParamInterface<std::tuple<WidthCase, double>> {};

// With padding 4: a text 40 wide gives 48, with an icon 64, an icon alone
// 20, nothing at all 8; at scale 2 the icon and paddings double.
TEST_P(SegButtonWidthTest, NaturalWidth) {
  const auto& [c, scale] = GetParam();
  // Set before Make, because the control takes its scale when it opens and keeps it.
  EffectiveScale at(scale);
  auto* b = Make({});
  auto segment = fw::New<KestovaSegButtonItem>(c.text ? QString("Wide") : QString(), c.icon ? Icon() : nullptr,
                                               fw::Variant());
  b->AddItem(segment);
  EXPECT_EQ(b->segmentPadding(), 4 * scale);
  // Works out calcWidth directly, so the test need not wait for a paint.
  b->layout();
  // Text widths depend on the fonts installed, so the expected value is measured here in the same
  // size, 13 times the scale, instead of being written down as a number.
  auto scratch = fw::New<fw::Picture>(20, 20);
  scratch->Graphics().FontSize(13 * scale);
  const double tw = scratch->Graphics().TextWidth(segment->Text());
  EXPECT_DOUBLE_EQ(segment->calcWidth, tw + c.extraAt1 * scale);
}

INSTANTIATE_TEST_SUITE_P(Widths, SegButtonWidthTest,
                         ::testing::Combine(::testing::Values(WidthCase{"Text", true, false, 8},
                                                              WidthCase{"TextAndIcon", true, true, 24},
                                                              WidthCase{"IconOnly", false, true, 20},
                                                              WidthCase{"Empty", false, false, 8}),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           // The scale is cut to an int because the dot in "1.000000" is not
                           // allowed in a test name; the results read like "TextAt1" and
                           // "IconOnlyAt2".
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

TEST_F(SegButtonTest, PaddingKeepsTheScaleOfTheOpening) {
  EffectiveScale at(1);
  auto* b = Make({"a"});
  // The scale changes under an open control. Its padding stays at 4 where a control opened now
  // would have 8.
  EffectiveScale later(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(b->segmentPadding(), 4);
}

TEST_F(SegButtonTest, VisibleMaxOfThreeSegmentsOf48) {
  EffectiveScale at(1);
  auto* b = Make({"a", "b", "c"});
  // The layout is what sets calcWidth, so it runs before the widths are overwritten with 48. Fixed
  // widths keep the results independent of the font.
  b->layout();
  for (const auto& s : *b) s->calcWidth = 48;
  // The result is the index of the last segment that fits, with -1 for none. It is more than a sum
  // of widths: a room of 150 gives 1, although three times 48 is only 144.
  EXPECT_EQ(b->getVisibleMax(200), 2);
  EXPECT_EQ(b->getVisibleMax(150), 1);
  EXPECT_EQ(b->getVisibleMax(60), 0);
  EXPECT_EQ(b->getVisibleMax(48), 0) << "a segment as wide as the share stays";
  EXPECT_EQ(b->getVisibleMax(40), -1);
  b->RemoveAll();
  EXPECT_EQ(b->getVisibleMax(200), -1) << "an empty list shows nothing";
}

class SegButtonScaleTest : public SegButtonTest, public ::testing::WithParamInterface<double> {};

// Three segments share 100 points: 33, 33 and 34 (times the scale, the last
// taking the rounding); a shared edge belongs to the lower index.
TEST_P(SegButtonScaleTest, EqualSharesAndSharedEdges) {
  const double s = GetParam();
  EffectiveScale at(s);
  auto* b = Make({"a", "b", "c"}, 100, 22);
  // At scale 1 the shares are 33, 33 and 34, at scale 2 they are 66, 66 and 68. The last segment
  // takes what the whole-number division leaves, so the segments cover the full width without a
  // gap.
  const int W = int(100 * s), H = int(22 * s), w = W / 3;
  EXPECT_EQ(*b->Item(0)->Bounds, fw::Rect(0, 0, w, H));
  EXPECT_EQ(*b->Item(1)->Bounds, fw::Rect(w, 0, w, H));
  EXPECT_EQ(*b->Item(2)->Bounds, fw::Rect(2 * w, 0, W - 2 * w, H));
  // A shared edge counts for the left segment: at scale 1, 33 hits the first and 34 the second.
  // The outer edge, 100, still belongs to the last segment and 101 to none.
  EXPECT_EQ(b->getItemFromXY(w, 5), b->Item(0));
  EXPECT_EQ(b->getItemFromXY(w + 1, 5), b->Item(1));
  EXPECT_EQ(b->getItemFromXY(W, 5), b->Item(2));
  EXPECT_FALSE(b->getItemFromXY(W + 1, 5));
}

TEST_F(SegButtonTest, TooltipBelowTheSegmentInScreenPoints) {
  EffectiveScale at(2);
  auto* b = Make({"a", "b"});
  window_->Left(300);
  window_->Top(200);
  b->Left(20);
  b->Top(120);
  b->layout();
  // Put in by hand after the layout, which would otherwise set its own rectangle. Window and
  // control positions are points, Bounds are pixels: 300 + 20 + 100 / 2 = 370 across and 200 + 120
  // + 44 / 2 = 342 down, the segment's lower edge.
  b->Item(1)->Bounds = fw::Rect(100, 0, 96, 44);
  EXPECT_EQ(b->getTooltipLeft(b->Item(1)), 370);
  EXPECT_EQ(b->getTooltipTop(b->Item(1)), 342);
  // 101 / 2 is 50.5, which makes 370.5 and is cut to 370.
  b->Item(1)->Bounds = fw::Rect(101, 0, 96, 44);
  EXPECT_EQ(b->getTooltipLeft(b->Item(1)), 370) << "truncated, not rounded";
  // The window's frame edges are not asked for: this platform answers 0.
  EXPECT_EQ(Probe::internal_GetTrueLeft(window_), 0);
  EXPECT_EQ(Probe::internal_GetTrueTop(window_), 0);
}

// ---------------------------------------------------------------------------
// Pointer, keys and wheel
// ---------------------------------------------------------------------------

struct ClickCase {
  const char* name;
  SelectionTypes type;
  // Indexes of the segments clicked, in order. At least one is needed, because the test compares
  // the focus with the last of them.
  std::vector<int> clicks;
  std::vector<bool> values;
  const char* log;
};
class SegButtonClickTest : public SegButtonTest, public ::testing::WithParamInterface<ClickCase> {};

// Under Single a second click on b leaves it selected but still raises the event. Under Multiple
// each click toggles, so b, a, b ends with only a selected. Under None nothing is selected, yet
// the clicks are reported and the focus moves.
TEST_P(SegButtonClickTest, Clicks) {
  const auto& c = GetParam();
  auto* b = Make({"a", "b", "c"});
  b->SelectionType(c.type);
  for (int i : c.clicks) ClickSegment(b, i);
  std::vector<bool> values;
  for (const auto& s : *b) values.push_back(s->Value());
  EXPECT_EQ(values, c.values);
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(b->focusIndex(), c.clicks.back());
}

INSTANTIATE_TEST_SUITE_P(
    Types, SegButtonClickTest,
    ::testing::Values(ClickCase{"Single", SelectionTypes::Single, {1, 1, 2}, {0, 0, 1}, "Cb Cb Cc "},
                      ClickCase{"Multiple", SelectionTypes::Multiple, {1, 0, 1}, {1, 0, 0}, "Cb Ca Cb "},
                      ClickCase{"None", SelectionTypes::None, {1, 2}, {0, 0, 0}, "Cb Cc "}),
    [](const auto& info) { return std::string(info.param.name); });

// The segment under the pointer at the release counts, not the one that was pressed.
TEST_F(SegButtonTest, DragOntoAnotherSegmentActivatesThatOne) {
  auto* b = Make({"a", "b", "c"});
  testinput::Hover(b, Middle(b, 0));
  testinput::Press(b, Middle(b, 0));
  testinput::Drag(b, Middle(b, 2));
  testinput::Release(b, Middle(b, 2));
  EXPECT_EQ(log, "Cc ");
  // The second gesture starts at y 30, below the control's height of 22, and ends far away, so its
  // release has no segment to activate.
  testinput::Drag(b, {299.5, 30});
  testinput::Press(b, {299.5, 30});
  testinput::Drag(b, {400, 400});
  testinput::Release(b, {400, 400});
  EXPECT_EQ(log, "Cc ") << "released over no segment: nothing";
}

// A release with the pointer unmoved after its segment was removed
// activates nothing, and the focus is back in the list.
TEST_F(SegButtonTest, ReleaseAfterARemovalActivatesNothing) {
  auto* b = Make({"a", "b", "c"});
  ClickSegment(b, 2);
  log.clear();
  // The segments are 100 wide, so the press is at x 250 on "c", and the release comes at the same
  // x. With two segments left, that place now belongs to "b". No pointer move has reported it, so
  // "b" must not be activated. The focus, which was on index 2, falls back to the new last index,
  // 1.
  testinput::Press(b, Middle(b, 2));
  b->RemoveItem(2);
  EXPECT_FALSE(b->mouseOverItem());
  EXPECT_EQ(b->focusIndex(), 1);
  testinput::Release(b, {250, 10});
  EXPECT_EQ(log, "");
  EXPECT_FALSE(b->Item(1)->Value());
}

TEST_F(SegButtonTest, SegmentMenuThroughThePopUp) {
  auto* b = Make({"a", "b"});
  auto menu = fw::New<DesktopMenuItem>();
  menu->AddMenu(fw::New<DesktopMenuItem>("one"));
  menu->AddMenu(fw::New<DesktopMenuItem>("two"));
  b->Item(1)->Menu = menu;
  {
    // Index 1 is the entry "two"; returning it stands for the user's choice.
    PopUpScope pick([](DesktopMenuItem& m) { return m.MenuAt(1); });
    ClickSegment(b, 1);
    EXPECT_EQ(pick.shown, 1);
  }
  EXPECT_EQ(log, "Mb:two ");
  EXPECT_TRUE(b->Item(1)->Value()) << "the selection changes before the menu";
  {
    // Nil is the answer of a menu closed without a choice.
    PopUpScope dismiss([](DesktopMenuItem&) { return Ref<DesktopMenuItem>(); });
    ClickSegment(b, 1);
  }
  EXPECT_EQ(log, "Mb:two ") << "a dismissed menu raises nothing";
}

// The segment's menu shown for real: the pointer leaving the control for
// the menu must not lose the segment whose menu it is.
struct RealMenuCase {
  const char* name;
  bool byKey;  // the segment activated with Return, else clicked
  // Whether the entry in the open menu is picked with the pointer or with keys.
  testmenu::Choose choose;
};
class SegButtonRealMenuTest : public SegButtonTest, public ::testing::WithParamInterface<RealMenuCase> {};

TEST_P(SegButtonRealMenuTest, TheChoiceIsRaisedOnceForThePressedSegment) {
  const auto& c = GetParam();
  auto* b = Make({"a", "b", "c"});
  auto menu = fw::New<DesktopMenuItem>();
  for (const char* text : {"one", "two", "three"}) menu->AddMenu(fw::New<DesktopMenuItem>(text));
  b->Item(1)->Menu = menu;
  std::vector<std::pair<SegmentRef, Ref<DesktopMenuItem>>> raised;
  b->ItemMenuClicked = [&](const SegmentRef& s, const Ref<DesktopMenuItem>& e) { raised.emplace_back(s, e); };
  // Prepared before the segment is activated, since the menu opens during the activation and the
  // choice has to be waiting for it.
  const auto run = testmenu::ChooseWhenShown(b, "two", c.choose);
  if (c.byKey) {
    b->SetFocus();
    testinput::Hover(b, Middle(b, 1));  // the menu opens under the pointer
    // The focus starts on segment 0, so one Right brings it to the segment with the menu, and
    // Return then activates it as a click would.
    testinput::Key(b, Qt::Key_Right);
    testinput::Key(b, Qt::Key_Return, "\r");
  } else {
    ClickSegment(b, 1);
  }
  EXPECT_EQ(run->offered, (QStringList{"one", "two", "three"}));
  // Stops the test when the count is wrong, since the next lines read the first element.
  ASSERT_EQ(raised.size(), 1u) << log;
  EXPECT_EQ(raised[0].first, b->Item(1));
  EXPECT_EQ(raised[0].second, menu->MenuAt(1)) << "the menu's own entry";
  EXPECT_EQ(log, "") << "no ItemClicked for a segment with a menu";
  EXPECT_TRUE(b->Item(1)->Value());
  EXPECT_EQ(b->focusIndex(), 1);
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SegButtonRealMenuTest,
    ::testing::Values(RealMenuCase{"ClickedThenPointer", false, testmenu::Choose::Pointer},
                      RealMenuCase{"ClickedThenKeys", false, testmenu::Choose::Keys},
                      RealMenuCase{"ReturnThenPointer", true, testmenu::Choose::Pointer},
                      RealMenuCase{"ReturnThenKeys", true, testmenu::Choose::Keys}),
    [](const auto& info) { return std::string(info.param.name); });

class SegButtonOverflowTest : public SegButtonTest {
 protected:
  // Four segments, the last two in the overflow menu; d has a menu.
  Probe* MakeOverflow() {
    auto* b = Make({"a", "b", "c", "d"});
    // Set after Make has opened the window, so the existing layout still shows all four segments;
    // only the new layout, forced by switching AutoWidth on and off below, leaves a and b visible
    // and hides c and d.
    b->hideAfter = 1;
    auto menu = fw::New<DesktopMenuItem>();
    original = fw::New<DesktopMenuItem>("one");
    menu->AddMenu(original);
    b->Item(3)->Menu = menu;
    b->Item(3)->Value(false);
    b->AutoWidth(true);  // drops the layout
    b->AutoWidth(false);
    return b;
  }
  QPointF Disclosure(Probe* b) {
    // There is a disclosure rectangle only while segments are hidden, so this needs the overflow
    // state set up above. It is in pixels, like Bounds, and is turned into points for the input
    // helpers.
    const auto& r = *b->layout().disclosure;
    const double s = b->ScaleFactor();
    return {(r.Left + r.Width / 2) / s, r.Height / 2 / s};
  }
  void ReleaseOnDisclosure(Probe* b) {
    testinput::Hover(b, Disclosure(b));
    testinput::Click(b, Disclosure(b));
  }
  // The entry in d's own menu, kept to prove that the event hands out this object and not the copy
  // shown in the overflow menu.
  Ref<DesktopMenuItem> original;
};

TEST_F(SegButtonOverflowTest, MenuListsTheHiddenSegments) {
  auto* b = MakeOverflow();
  ASSERT_TRUE(b->layout().disclosure);
  EXPECT_FALSE(b->Item(2)->Bounds) << "a hidden segment is never hit";
  // The overflow button begins exactly where the last visible segment ends.
  EXPECT_EQ(b->layout().disclosure->Left, b->Item(1)->Bounds->Right());
  Ref<DesktopMenuItem> shown;
  PopUpScope keep([&](DesktopMenuItem& m) {
    // Keeps a copy, because the checks run after the pop-up has returned. Answering Nil dismisses
    // the menu, so the log has to stay empty.
    shown = m.Clone();
    return Ref<DesktopMenuItem>();
  });
  ReleaseOnDisclosure(b);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->Count(), 2);
  EXPECT_EQ(shown->MenuAt(0)->Text(), "c");
  EXPECT_EQ(shown->MenuAt(1)->Count(), 1) << "the segment's menu as its submenu";
  EXPECT_EQ(log, "");
}

// Picking hidden c acts like a click on it: selected, one ItemClicked. Picking the entry below d
// selects d, deselects c and raises ItemMenuClicked.
TEST_F(SegButtonOverflowTest, ChoosingASegmentOrItsMenuEntry) {
  auto* b = MakeOverflow();
  {
    PopUpScope pick([](DesktopMenuItem& m) { return m.MenuAt(0); });
    ReleaseOnDisclosure(b);
  }
  EXPECT_EQ(log, "Cc ");
  EXPECT_TRUE(b->Item(2)->Value());
  Ref<DesktopMenuItem> raised;
  // Replaces the handler from Make in order to catch the entry itself, and writes the same log
  // format.
  b->ItemMenuClicked = [&](const SegmentRef& s, const Ref<DesktopMenuItem>& e) {
    raised = e;
    log += "M" + s->Text().toStdString() + ":" + e->Text().toStdString() + " ";
  };
  {
    // The copy carries the segment and the entry of its own menu.
    PopUpScope pick([](DesktopMenuItem& m) { return m.MenuAt(1)->MenuAt(0); });
    ReleaseOnDisclosure(b);
  }
  EXPECT_EQ(log, "Cc Md:one ");
  EXPECT_EQ(raised, original) << "the segment's own entry, not the copy";
  EXPECT_TRUE(b->Item(3)->Value());
  EXPECT_FALSE(b->Item(2)->Value());
  {
    // The segment's own entry: its value changes, no event (it has a menu).
    PopUpScope pick([](DesktopMenuItem& m) { return m.MenuAt(1); });
    // Under Multiple the choice toggles, so d, selected by the step before, goes back to
    // unselected. That makes the change of value visible although no event is raised.
    b->SelectionType(SelectionTypes::Multiple);
    ReleaseOnDisclosure(b);
  }
  EXPECT_EQ(log, "Cc Md:one ");
  EXPECT_FALSE(b->Item(3)->Value());
}

TEST_F(SegButtonOverflowTest, AnEntryTagWithoutItsKeysRaises) {
  auto* b = MakeOverflow();
  // A copied entry leads back to its segment and its original through its Tag. Here the Tag is
  // replaced by a dictionary with a single key, so that look-up fails: one exception is caught and
  // no event is raised.
  PopUpScope pick([](DesktopMenuItem& m) {
    auto entry = m.MenuAt(1)->MenuAt(0);
    entry->Tag(fw::Variant(fw::New<fw::Dictionary>(
        std::initializer_list<std::pair<fw::Variant, fw::Variant>>{{fw::Variant("parent"), entry->Tag()}})));
    return entry;
  });
  ReleaseOnDisclosure(b);
  const auto caught = TakeCaught();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(log, "");
}

struct KeyCase {
  const char* name;
  // Number of Right presses made before the keys under test; the focus begins at index 0.
  int start;
  std::vector<int> keys;
  int focus;
};
class SegButtonKeyTest : public SegButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SegButtonKeyTest, ArrowsWrap) {
  auto* b = Make({"a", "b", "c"});
  b->SetFocus();
  for (int i = 0; i < GetParam().start; ++i) testinput::Key(b, Qt::Key_Right);
  // Each arrow must also be reported as consumed, whether it wraps or not. With three segments,
  // Right from 2 leads to 0 and Left from 0 leads to 2.
  for (int key : GetParam().keys) EXPECT_TRUE(testinput::Key(b, key));
  EXPECT_EQ(b->focusIndex(), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(Keys, SegButtonKeyTest,
                         ::testing::Values(KeyCase{"RightFromLast", 2, {Qt::Key_Right}, 0},
                                           KeyCase{"LeftFromFirst", 0, {Qt::Key_Left}, 2},
                                           KeyCase{"RightTwice", 0, {Qt::Key_Right, Qt::Key_Right}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Right moves the focus from a to b, and each of the two activating keys raises ItemClicked once.
// The second does not unselect the segment.
TEST_F(SegButtonTest, SpaceAndReturnActivateTheFocusedSegment) {
  auto* b = Make({"a", "b", "c"});
  b->SetFocus();
  testinput::Key(b, Qt::Key_Right);
  EXPECT_TRUE(testinput::Key(b, Qt::Key_Space, " "));
  EXPECT_TRUE(testinput::Key(b, Qt::Key_Return, "\r"));
  EXPECT_EQ(log, "Cb Cb ");
  EXPECT_TRUE(b->Item(1)->Value());
}

// Wrapping to the left leads to the last index, the count less one, which is -1 without segments.
// Right then gives 0 although no segment is there, so the focus index alone does not prove that a
// segment exists.
TEST_F(SegButtonTest, KeysOnAnEmptyControl) {
  auto* b = Make({});
  b->SetFocus();
  testinput::Key(b, Qt::Key_Left);
  EXPECT_EQ(b->focusIndex(), -1);
  testinput::Key(b, Qt::Key_Right);
  EXPECT_EQ(b->focusIndex(), 0);
  EXPECT_FALSE(testinput::Key(b, Qt::Key_Space, " ")) << "nothing to activate: passed on";
}

// The last argument decides: positive goes back, and from the first segment that wraps to index 2;
// negative goes forward, wrapping to 0. Its size is ignored, so -5 moves one segment. The third
// argument alone moves nothing, but the event still counts as handled.
TEST_F(SegButtonTest, WheelGoesBackOnAPositiveDelta) {
  auto* b = Make({"a", "b", "c"});
  EXPECT_TRUE(b->onMouseWheel(0, 0, 0, 1));
  EXPECT_EQ(b->focusIndex(), 2);
  EXPECT_TRUE(b->onMouseWheel(0, 0, 0, -5));
  EXPECT_EQ(b->focusIndex(), 0) << "one segment per event";
  EXPECT_TRUE(b->onMouseWheel(0, 0, 3, 0));
  EXPECT_EQ(b->focusIndex(), 0);
}

TEST_F(SegButtonTest, MouseOverItemOncePerEntryAndTheTooltip) {
  auto* b = Make({"a", "b"});
  b->Item(0)->HelpTag = "first";
  std::vector<fw::DesktopApplication::TooltipCall> calls;
  fw::DesktopApplication::SetTooltipRecorder([&](const auto& call) { calls.push_back(call); });
  std::string entered;
  // The second hover stays within a and must not raise the event again, so the entries are a, b,
  // a. The answer True takes over the tooltip for b. Each entry into a makes two calls and b none,
  // which gives the four calls checked below.
  b->MouseOverItem = [&](const SegmentRef& s) {
    entered += s->Text().toStdString();
    return s->Text() == "b";  // b keeps the tooltip as it is
  };
  testinput::Hover(b, Middle(b, 0));
  testinput::Hover(b, Middle(b, 0) + QPointF(2, 0));
  testinput::Hover(b, Middle(b, 1));
  testinput::Hover(b, Middle(b, 0));
  EXPECT_EQ(entered, "aba");
  // Entering a: hide, then show below it; b answered True: nothing.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_FALSE(calls[0].shown);
  EXPECT_TRUE(calls[1].shown);
  EXPECT_EQ(calls[1].text, "first");
  // The recorded place has to agree with the two position methods, whose arithmetic has its own
  // test.
  EXPECT_EQ(calls[1].screenX, b->getTooltipLeft(b->Item(0)));
  EXPECT_EQ(calls[1].screenY, b->getTooltipTop(b->Item(0)));
  EXPECT_TRUE(calls[1].autoHide);
}

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

bool Near(const QColor& a, const QColor& b, int tolerance = 2) {
  // Compares the three colour channels one by one and ignores alpha. The small tolerance absorbs
  // rounding in drawing and scaling.
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_P(SegButtonScaleTest, SelectedSeparatorsGradientAndCorners) {
  const double s = GetParam();
  EffectiveScale at(s);
  // The texts are empty so that a sampled pixel shows the segment's fill and never a letter. The
  // width of 150 divides evenly: 50 for each segment at scale 1 and 100 at scale 2.
  auto* b = Make({"", "", ""}, 150, 24);
  b->Item(1)->Value(true);
  QCoreApplication::processEvents();
  const QImage image = b->grab().toImage();
  const int W = int(150 * s), H = int(24 * s), w = W / 3;
  // Makes sure the grabbed image is in pixels at the tested scale, because every position below is
  // calculated on that footing.
  ASSERT_EQ(image.width(), W);
  const Color accent = KestovaColors::SystemAware::Accent();
  EXPECT_TRUE(Near(image.pixelColor(w + w / 2, H / 2), QColor(accent.Red(), accent.Green(), accent.Blue())));
  // The separator in the rightmost column of every segment but the last.
  EXPECT_TRUE(Near(image.pixelColor(w - 1, H / 2), QColor(169, 169, 169)));
  // The last segment has no separator; the sample sits one column in from the control's edge.
  EXPECT_FALSE(Near(image.pixelColor(W - 2, H / 2), QColor(169, 169, 169)));
  // Normal segments: a gradient from white darkened by 35 % at the top to
  // white at the bottom.
  const QColor top = image.pixelColor(w / 2, int(2 * s)), bottom = image.pixelColor(w / 2, H - int(3 * s));
  EXPECT_LT(top.red(), bottom.red());
  EXPECT_GT(bottom.red(), 235);
  // The corners are rounded off.
  EXPECT_GT(image.pixelColor(0, 0).red(), 200);
}

// Held down on a selected segment: the pressed fill (D3D3D3) over the
// selected look; the press follows the pointer, not the segment pressed.
TEST_P(SegButtonScaleTest, PressedLook) {
  const double s = GetParam();
  EffectiveScale at(s);
  auto* b = Make({"", "", ""}, 150, 24);
  b->Item(1)->Value(true);
  testinput::Hover(b, Middle(b, 1));
  testinput::Press(b, Middle(b, 1));
  QCoreApplication::processEvents();
  const int w = int(150 * s) / 3, H = int(24 * s);
  QImage image = b->grab().toImage();
  EXPECT_TRUE(Near(image.pixelColor(w + w / 2, H / 2), QColor(211, 211, 211)));
  // Moving on with the button down gives the pressed fill to the first segment. The second shows
  // the accent colour again, because nothing is activated before the release and it is still the
  // selected one.
  testinput::Drag(b, Middle(b, 0));
  QCoreApplication::processEvents();
  image = b->grab().toImage();
  EXPECT_TRUE(Near(image.pixelColor(w / 2, H / 2), QColor(211, 211, 211)));
  const Color accent = KestovaColors::SystemAware::Accent();
  EXPECT_TRUE(Near(image.pixelColor(w + w / 2, H / 2), QColor(accent.Red(), accent.Green(), accent.Blue())));
  // Ends the press, so the test does not finish with the button held down.
  testinput::Release(b, Middle(b, 0));
}

// Runs every TEST_P of this fixture at both scales, those on shares and edges as well as those on
// pixels.
INSTANTIATE_TEST_SUITE_P(Scales, SegButtonScaleTest, ::testing::Values(1.0, 2.0));

TEST_F(SegButtonTest, OverflowButtonShowsTheChevron) {
  EffectiveScale at(2);
  auto* b = Make({"a", "b", "c"}, 150, 24);
  // Leaves only the first segment visible. As in the overflow fixture, switching AutoWidth on and
  // off makes the control take this up.
  b->hideAfter = 0;
  b->AutoWidth(true);
  b->AutoWidth(false);
  QCoreApplication::processEvents();
  const auto r = *b->layout().disclosure;
  EXPECT_EQ(r.Width, 32);
  const QImage image = b->grab().toImage();
  // Counts dark pixels inside the overflow button only. The lower limit rules out a missing
  // chevron, the upper one a filled square of 16 by 16. Reading red alone is enough to tell black
  // from the light fill.
  int dark = 0;
  for (int y = int(r.Top); y < int(r.Bottom()); ++y)
    for (int x = int(r.Left); x < int(r.Right()); ++x)
      if (image.pixelColor(x, y).red() < 80) ++dark;
  EXPECT_GT(dark, 10) << "a black chevron, 16 pixels square at scale 2";
  EXPECT_LT(dark, 16 * 16);
}

TEST_F(SegButtonTest, AutoWidthFitsAfterThePaintAndReportsAChange) {
  EffectiveScale at(1);
  // The starting width of 371 differs from what two short texts need, so the fit has to change it.
  auto* b = Make({"One", "Two"}, 371, 24);
  int changed = 0;
  b->WidthChanged = [&] { ++changed; };
  b->AutoWidth(true);
  // The width is fitted after a paint, so a single round of events may only get as far as the
  // paint; the second lets the new width and its event through.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // Each segment's width is cut to whole pixels before adding, so the sum can be smaller than the
  // cut sum of both.
  const int natural = int(b->Item(0)->calcWidth) + int(b->Item(1)->calcWidth);
  EXPECT_EQ(b->Width(), natural);
  EXPECT_EQ(changed, 1);
  // Paints once more with the width already fitting, which must not report a change again.
  b->Refresh();
  QCoreApplication::processEvents();
  EXPECT_EQ(changed, 1) << "no change, no event";
}

// ---------------------------------------------------------------------------
// A segment changed by code, however it was made
// ---------------------------------------------------------------------------

// How the segment that changes came into the control.
enum class Made { InitialValue, AddItemText, AddItemSegment, InsertItem };

struct ChangedCase {
  const char* name;
  Made made;
};
// gtest finds this by its name and uses it in messages; otherwise it would print the raw bytes of
// the struct.
void PrintTo(const ChangedCase& c, std::ostream* os) { *os << c.name; }

class SegButtonChangedTest : public SegButtonTest,
                             public ::testing::WithParamInterface<std::tuple<ChangedCase, double>> {
 protected:
  // A fitted control (AutoWidth on) of the segments "One" and "Two", the
  // second made as the case says.
  Probe* Made2(Made made) {
    // Each case ends with "One" before "Two", which the test asserts. The InsertItem case gets
    // there by adding "Two" first and putting "One" in front at index 0. AutoWidth is switched on
    // only once both segments are in.
    auto* b = Add<Probe>(20, 20, 300, 24);
    switch (made) {
      case Made::InitialValue:
        b->InitialValue(QStringLiteral("One\tTwo"));
        break;
      case Made::AddItemText:
        b->AddItem(QStringLiteral("One"));
        b->AddItem(QStringLiteral("Two"));
        break;
      case Made::AddItemSegment:
        b->AddItem(Segment(QStringLiteral("One")));
        b->AddItem(Segment(QStringLiteral("Two")));
        break;
      case Made::InsertItem:
        b->AddItem(Segment(QStringLiteral("Two")));
        b->InsertItem(0, Segment(QStringLiteral("One")));
        break;
    }
    b->AutoWidth(true);
    b->ItemClicked = [this](const SegmentRef& seg) { log += "C" + seg->Text().toStdString() + " "; };
    return b;
  }
  static void settle() {
    // Several rounds, because a paint leads to a fitted width and the new width to another paint.
    // Unlike Settle, this counts nothing.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
};

// The second segment renamed and selected by code shows at the next paint
// as a fresh control with those texts and that selection does: the same
// segment widths, the same fitted Width, the same rectangles under real
// presses, the same pixels.
TEST_P(SegButtonChangedTest, ARenamedSegmentLaysOutAsAFreshControlsDoes) {
  const auto& [c, scale] = GetParam();
  EffectiveScale at(scale);
  Probe* b = Made2(c.made);
  Open();
  settle();
  ASSERT_EQ(Texts(*b), "One,Two");
  // Compared with the fresh control's width further down, to prove that the longer text really
  // needs more room; otherwise equal widths would say nothing about the renaming.
  const int before = b->Width();
  b->Item(1)->Text(QStringLiteral("A much longer second segment"));
  b->Item(1)->Value(true);
  // A segment InitialValue made reports to nobody: the control does not
  // repaint for it by itself.
  if (c.made == Made::InitialValue) {
    EXPECT_EQ(Settle(b), 0);
  }
  // The next paint, whatever asks for it.
  b->Refresh();
  settle();

  // The reference: built with the final text and selection from the start and placed lower down,
  // so it does not cover the control under test.
  auto* fresh = Add<Probe>(20, 100, 300, 24);
  fresh->InitialValue(QStringLiteral("One\tA much longer second segment"));
  fresh->Item(1)->Value(true);
  fresh->AutoWidth(true);
  settle();
  ASSERT_GT(fresh->Width(), before);
  EXPECT_EQ(b->Width(), fresh->Width());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(b->Item(i)->calcWidth, fresh->Item(i)->calcWidth);
    // Bounds can be empty, so their presence is asserted before both are read.
    ASSERT_TRUE(b->Item(i)->Bounds && fresh->Item(i)->Bounds);
    EXPECT_EQ(*b->Item(i)->Bounds, *fresh->Item(i)->Bounds);
  }
  EXPECT_EQ(Render(b, scale), Render(fresh, scale));
  // A press in each of the fresh control's segments activates that segment.
  b->SelectionType(SelectionTypes::None);
  settle();
  for (int i = 0; i < 2; ++i) {
    log.clear();
    // The point comes from the fresh control and the press goes to the renamed one. Had that one
    // kept its old rectangles, the press would land on the wrong segment or on none.
    const QPointF middle = Middle(fresh, i);
    realinput::Click(b, middle);
    settle();
    EXPECT_EQ(log, "C" + b->Item(i)->Text().toStdString() + " ") << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SegButtonChangedTest,
    ::testing::Combine(::testing::Values(ChangedCase{"InitialValue", Made::InitialValue},
                                         ChangedCase{"AddItemText", Made::AddItemText},
                                         ChangedCase{"AddItemSegment", Made::AddItemSegment},
                                         ChangedCase{"InsertItem", Made::InsertItem}),
                       ::testing::Values(1.0, 2.0)),
    [](const ::testing::TestParamInfo<std::tuple<ChangedCase, double>>& info) {
      // Adds the scale to the name, as each of the four ways runs twice and gtest needs distinct
      // names, for example "InsertItem_at_2".
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 2 ? "_at_2" : "_at_1");
    });

}  // namespace
