// The select group: its item list and selection rules with their errors
// and events, the chip layout and pictures, and its input: keys, the
// neighbour search, presses through the scroll offset, hover, the wheel
// and the scroll bar beside it.

#include "controls/selectgroup/KestovaSelectGroup.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/PaintCount.h"
#include "tests/support/RealInput.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using Item = KestovaSelectGroup::Item;
using Modes = KestovaSelectGroup::SelectionModes;

namespace {

// Opens the group's internals to the tests.
class Probe : public KestovaSelectGroup {
 public:
  using KestovaSelectGroup::drawTextBlock;
  using KestovaSelectGroup::ensureLayout;
  using KestovaSelectGroup::FaceRenders;
  using KestovaSelectGroup::findItemAbove;
  using KestovaSelectGroup::findItemBelow;
  using KestovaSelectGroup::FocusedItem;
  using KestovaSelectGroup::getValueIcon;
  using KestovaSelectGroup::Scrollbar;
  using KestovaSelectGroup::ScrollAreaHeight;
  using KestovaSelectGroup::ScrollAreaSize;
  using KestovaSelectGroup::ScrollAreaTop;
  using KestovaSelectGroup::ToggleItem;
  // Calls the handler directly with position and horizontal delta zero, and hands back its answer
  // so a test can tell an answered wheel from a refused one.
  bool Wheel(int deltaY) { return onMouseWheel(0, 0, 0, deltaY); }
  // Enters at the key handler itself, so the key tests need no keyboard focus on the window.
  void KeyUp(const QString& key) { onKeyUp(key); }
  // Draining the event queue after the refresh means that work the paint posts is done before the
  // caller goes on. Work on a timer is not: the tests call Advance for that.
  void Paint() {
    Refresh(true);
    QApplication::processEvents();
  }
};

Item NewItem(const QString& text) { return fw::New<KestovaSelectGroupItem>(text); }

class SelectGroupTest : public kestova::test::ControlTest {
 protected:
  // The fixed origin of 10, 10 matters to the scroll bar tests: the bar is a sibling on the
  // parent, so its expected place is 10 plus a place inside the group.
  Probe* Group(int width = 400, int height = 200) {
    auto* g = Add<Probe>(10, 10, width, height);
    return g;
  }
  // The vector holds the same items as the group, so a change made through it reaches the group's
  // chips. Captions restart at "Item 0" with each call, and a second call on a group adds repeated
  // captions.
  std::vector<Item> Fill(KestovaSelectGroup* g, int n) {
    std::vector<Item> items;
    for (int i = 0; i < n; ++i) {
      items.push_back(NewItem(QStringLiteral("Item %1").arg(i)));
      g->Add(items.back());
    }
    return items;
  }
  // Forty chips in a group too low for them, on the shown window, laid out
  // and painted until its scroll bar stands.
  Probe* Overflowing(std::vector<Item>& items) {
    auto* g = Group(200, 80);
    // A group that grows to fit makes no scroll bar, so the overflow has to be forced by switching
    // growth off.
    g->AutoHeight(false);
    items = Fill(g, 40);
    Open();
    g->Paint();
    // The first paint measures the chips, the bar takes its place and range from that on a delay,
    // and the second paint then runs against the settled bar. With one paint alone the bar may not
    // be showing yet.
    Advance(10);
    g->Paint();
    return g;
  }
};

// ---------------------------------------------------------------------------
// Items and selection
// ---------------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  // Gets the group and the three items filled into it, and has to raise. Returning normally fails
  // the row.
  std::function<void(Probe*, const std::vector<Item>&)> call;
  // Compared as text with the exception's own TypeName, so a class derived from the expected one
  // does not pass for it.
  const char* type;
  const char* message;  // "" when the framework's message stands
};

class SelectGroupErrorTest : public SelectGroupTest, public ::testing::WithParamInterface<ErrorCase> {};

// The catch takes the common base and the row's type name then tells the classes apart. FAIL
// returns from the test at once, so the check on the list below runs only for calls that did
// raise.
TEST_P(SelectGroupErrorTest, RaisesAndChangesNothing) {
  const ErrorCase& c = GetParam();
  auto* g = Group();
  auto items = Fill(g, 3);
  try {
    c.call(g, items);
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_STREQ(e.TypeName(), c.type);
    if (*c.message) {
      EXPECT_EQ(e.Message(), QString(c.message));
    }
  }
  // Three items give a last index of 2. An add that slipped through would make it 3 and a removal
  // 1.
  EXPECT_EQ(g->LastIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectGroupErrorTest,
    ::testing::Values(
        ErrorCase{"AddNil", [](Probe* g, auto&) { g->Add(nullptr); }, "NilObjectException", "Item cannot be Nil."},
        ErrorCase{"AddAtNil", [](Probe* g, auto&) { g->AddAt(1, nullptr); }, "NilObjectException",
                  "Item cannot be Nil."},
        ErrorCase{"RemoveNil", [](Probe* g, auto&) { g->Remove(nullptr); }, "NilObjectException",
                  "Item cannot be nil."},
        ErrorCase{"RemoveStranger", [](Probe* g, auto&) { g->Remove(NewItem("x")); }, "InvalidArgumentException",
                  "Item does not exist."},
        ErrorCase{"ItemFromPointNil", [](Probe* g, auto&) { g->ItemFromPoint(std::nullopt); }, "NilObjectException",
                  "Position cannot be Nil"},
        ErrorCase{"FindAboveNil", [](Probe* g, auto&) { g->findItemAbove(nullptr); }, "NilObjectException",
                  "Item parameter cannot be Nil"},
        ErrorCase{"FindBelowNil", [](Probe* g, auto&) { g->findItemBelow(nullptr); }, "NilObjectException",
                  "Item parameter cannot be Nil"},
        ErrorCase{"RemoveAtPastEnd", [](Probe* g, auto&) { g->RemoveAt(3); }, "OutOfBoundsException", ""},
        ErrorCase{"RemoveAtNegative", [](Probe* g, auto&) { g->RemoveAt(-1); }, "OutOfBoundsException", ""},
        ErrorCase{"ItemAtPastEnd", [](Probe* g, auto&) { g->ItemAt(3); }, "OutOfBoundsException", ""},
        ErrorCase{"SelectNil", [](Probe* g, auto&) { g->SelectItem(nullptr); }, "NilObjectException", ""},
        ErrorCase{"DeselectNil", [](Probe* g, auto&) { g->DeselectItem(nullptr); }, "NilObjectException", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Traces one list. After -5 it is front, 0, 1, 2; inserting at 2 gives front, 0, middle, 1, 2; 99
// is past the end, so it appends at index 5. Adding front again puts a second entry at 6, and
// Remove drops the one at 0, which leaves the survivor last, at 5.
TEST_F(SelectGroupTest, AddAtClampsAndAppends) {
  auto* g = Group();
  auto items = Fill(g, 3);
  auto front = NewItem("front"), end = NewItem("end"), middle = NewItem("middle");
  g->AddAt(-5, front);
  EXPECT_EQ(g->IndexOf(front), 0);
  g->AddAt(2, middle);
  EXPECT_EQ(g->IndexOf(middle), 2);
  EXPECT_EQ(g->IndexOf(items[0]), 1);
  g->AddAt(99, end);
  EXPECT_EQ(g->IndexOf(end), g->LastIndex());
  // Twice in the list: the first occurrence counts and goes first.
  g->Add(front);
  EXPECT_EQ(g->IndexOf(front), 0);
  g->Remove(front);
  EXPECT_EQ(g->IndexOf(front), g->LastIndex());
  // One entry came from AddAt and one from Add. Remove takes neither away, so the size counts
  // additions and does not tell how often the item is still listed.
  EXPECT_EQ(front->parents.size(), 2u);  // never pruned
}

// The count runs through the whole test, so each expected number includes the steps before it.
// Handing the selection from item 1 to item 2 adds one event, not one for the deselection and
// another for the selection.
TEST_F(SelectGroupTest, SingleSelectionEvents) {
  auto* g = Group();
  auto items = Fill(g, 3);
  int changes = 0;
  g->ValueChanged = [&] { ++changes; };
  g->SelectItem(items[1]);
  g->SelectItem(items[2]);  // one event for the whole change
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(items[1]->Value());
  EXPECT_EQ(g->SelectedItem(), items[2]);
  g->SelectItem(items[2]);  // the selected row again: reported again
  EXPECT_EQ(changes, 3);
  // With deselection forbidden, selecting the selected chip again is silent: the count stays at 3
  // and the value stays true.
  g->AllowDeselectOnSingle(false);
  g->SelectItem(items[2]);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(items[2]->Value());
  g->ToggleItem(items[2]);  // deselects whatever AllowDeselectOnSingle says
  EXPECT_FALSE(items[2]->Value());
  EXPECT_EQ(changes, 4);
  g->DeselectItem(items[0]);  // not selected: still reported
  EXPECT_EQ(changes, 5);
}

TEST_F(SelectGroupTest, MultipleSelectionEvents) {
  auto* g = Group();
  auto items = Fill(g, 3);
  g->SelectionMode = Modes::Multiple;
  int changes = 0;
  g->ValueChanged = [&] { ++changes; };
  // Three calls give three events though only two chips end up selected, because the repeated call
  // on item 2 is reported as well.
  g->SelectItem(items[0]);
  g->SelectItem(items[2]);
  g->SelectItem(items[2]);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(g->SelectedItems(), (std::vector<Item>{items[0], items[2]}));
  // With several chips selected, the text is that of the first one.
  EXPECT_EQ(g->SelectedItemText(), "Item 0");
  g->SelectionMode = Modes(7);  // no such mode: nothing changes
  g->SelectItem(items[1]);
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(items[1]->Value());
}

TEST_F(SelectGroupTest, BulkOperationsAreSilent) {
  auto* g = Group();
  auto items = Fill(g, 3);
  int changes = 0;
  g->ValueChanged = [&] { ++changes; };
  g->SelectAll();
  EXPECT_EQ(g->SelectedItems().size(), 3u);  // also under Single
  EXPECT_EQ(g->SelectedItem(), items[0]);
  // Inverts each chip on its own: all three were selected, so none is left.
  g->ToggleSelection();
  EXPECT_TRUE(g->SelectedItems().empty());
  g->SelectAll();
  g->DeselectAll();
  EXPECT_EQ(g->SelectedItem(), nullptr);
  EXPECT_EQ(changes, 0);
  // A removed row keeps its value.
  items[1]->Value(true);
  g->RemoveAll();
  EXPECT_EQ(g->LastIndex(), -1);
  // The value lives in the item and not in the group, so adding the item back brings its selection
  // along without a SelectItem call.
  g->Add(items[1]);
  EXPECT_EQ(g->SelectedItem(), items[1]);
}

TEST_F(SelectGroupTest, ItemOutlivesItsGroup) {
  auto item = NewItem("lasting");
  {
    auto* g = Group();
    g->Add(item);
    Open();
    g->Paint();
    ASSERT_TRUE(item->face);
    // Deletes the group while the item is still held here. The item's link back to it must not
    // keep it alive, nor dangle afterwards.
    delete g;
  }
  ASSERT_EQ(item->parents.size(), 1u);
  // The entry stays in the list but reads null once the group is gone, so code that walks the
  // parents has to test each one before using it.
  EXPECT_TRUE(item->parents[0].isNull());
  item->Text("changed");  // reaches no group, raises nothing
  item->Value(true);
  // The dead parent still counts as an entry, so the changes drop the cached face here, unlike for
  // the item below, whose parent list is empty.
  EXPECT_EQ(item->face, nullptr);
  // An item in no group keeps its face.
  auto alone = NewItem("alone");
  alone->face = fw::New<fw::Picture>(4, 4);
  alone->Text("still alone");
  EXPECT_TRUE(alone->face);
}

TEST_F(SelectGroupTest, InvalidateAllResetsTheMeasures) {
  auto* g = Group();
  auto items = Fill(g, 2);
  Open();
  g->Paint();
  ASSERT_TRUE(items[0]->bounds);
  g->InvalidateAll();
  // Unset bounds and the -1 values both mean not measured yet. They are different from a measured
  // empty area, which would have real numbers.
  EXPECT_FALSE(items[0]->bounds);
  EXPECT_FALSE(items[0]->face);
  EXPECT_EQ(g->ScrollAreaTop(), -1);
  EXPECT_EQ(g->ScrollAreaSize(), -1);
  EXPECT_EQ(g->Scrollbar(), nullptr) << "a group growing to fit makes no bar for it";
}

// Scrolled by the wheel on the shown window, the group starts again at its
// top: the bar at 0, and a click where the first chip was laid out picks it.
TEST_F(SelectGroupTest, InvalidateAllPutsTheScrollBarBackAtTheTop) {
  std::vector<Item> items;
  auto* g = Overflowing(items);
  auto* bar = g->Scrollbar();
  ASSERT_TRUE(bar && bar->Visible());
  // The two deltas have opposite signs: here a negative vertical delta scrolls down, while the
  // handler that Probe::Wheel calls moves down for a positive one.
  realinput::Wheel(g, {60, 40}, {0, -120});
  realinput::Wheel(g, {60, 40}, {0, -120});
  ASSERT_GT(bar->Value(), 0);

  g->InvalidateAll();
  // Checked before the next paint: the reset sets the bar at once and does not wait for a new
  // layout.
  EXPECT_EQ(bar->Value(), 0);
  g->Paint();
  ASSERT_TRUE(items[0]->bounds);
  Item pressed;
  g->ValueChanged = [&] { pressed = g->SelectedItem(); };
  // Bounds are places in the unscrolled content. They serve as click points only because the bar
  // is at 0; with an offset of 40 the same click would land 40 points further down the content.
  realinput::Click(g, QPointF(items[0]->bounds->Center().X, items[0]->bounds->Center().Y));
  EXPECT_EQ(pressed, items[0]);
}

// ---------------------------------------------------------------------------
// Layout and pictures
// ---------------------------------------------------------------------------

class SelectGroupScaleTest : public SelectGroupTest, public ::testing::WithParamInterface<double> {};

// Faces set beforehand make the chip widths independent of any font. The first chip takes 5 to
// 105, the second starts at 110 and ends at 230, and the third would run from 235 to 535 in a
// group 400 wide, so it wraps to the left edge, one chip height and one gap of 5 lower.
TEST_P(SelectGroupScaleTest, FacesFlowAndWrap) {
  kestova::test::ScaleScope at(GetParam());
  auto* g = Group(400, 200);
  g->AutoHeight(false);
  std::vector<Item> items;
  for (int w : {100, 120, 300}) {
    items.push_back(NewItem("x"));
    g->Add(items.back());
    items.back()->face = KestovaUIControl::BitmapForCaching(w, 30, std::nullopt, g);
  }
  Open();
  g->Paint();
  ASSERT_TRUE(items[2]->bounds);
  EXPECT_EQ(items[0]->bounds->Left, 5);
  EXPECT_EQ(items[0]->bounds->Top, 5);
  EXPECT_EQ(items[1]->bounds->Left, 110);
  EXPECT_EQ(items[2]->bounds->Left, 5);
  EXPECT_EQ(items[2]->bounds->Top, 5 + 30 + 5);
  EXPECT_EQ(items[2]->bounds->Width, 300);
}

TEST_P(SelectGroupScaleTest, ChipSizeAndDisc) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* g = Group(600, 200);
  g->ItemBorderSize(3);
  auto item = NewItem("Caption");
  auto next = NewItem("Next");
  g->Add(item);
  g->Add(next);
  Open();
  g->Paint();
  auto m = fw::New<fw::Picture>(10, 10);
  // The scratch picture has to use the chips' font and be made inside the scale scope, or the text
  // measures would not match those of the layout.
  m->Graphics().FontName("System");
  const double tw = m->Graphics().TextWidth("Caption"), th = m->Graphics().TextHeight();
  ASSERT_TRUE(item->bounds);
  // The 6 is the border of 3 on both sides. With a text width of 47.6 the sum is 63.6 and the chip
  // is 63 wide: the fraction is cut off, not rounded, and only after everything is added up.
  EXPECT_EQ(item->bounds->Width, std::trunc(10 + tw + 6));
  EXPECT_EQ(item->bounds->Height, std::trunc(10 + th + 6));
  EXPECT_EQ(next->bounds->Left, 5 + item->bounds->Width + 5);
  const QImage plain = Render(g, s);

  g->SelectItem(item);
  g->Paint();
  // The disc is as wide as the truncated text height and brings a gap of 5. With a text height of
  // 15.4 and width of 47.6 this is 10 + 15 + 5 + 47.6 + 6 = 83.6, so 83: the chip grows from 63 by
  // 20 and its neighbour moves by as much.
  EXPECT_EQ(item->bounds->Width, std::trunc(10 + std::trunc(th) + 5 + tw + 6));
  EXPECT_EQ(next->bounds->Left, 5 + item->bounds->Width + 5);  // the next chip moved over
  const QImage selected = Render(g, s);
  EXPECT_NE(plain, selected);
}

// A border of no size, or of any size: the chips are still pictures, at
// least a point a side, no wider than the group, no taller than a picture
// can be, and the group paints.
TEST_P(SelectGroupScaleTest, ChipsOfEveryBorderSizeArePictures) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* g = Group(300, 200);
  const auto items = Fill(g, 2);
  Open();
  using L = std::numeric_limits<double>;
  // Each value replaces the one before on the same chips, so a size left over from one border
  // would show up under the next. A comparison with NaN is false, so NaN passes straight through a
  // clamp written as plain less-than tests.
  for (double border : {L::quiet_NaN(), L::infinity(), -L::infinity(), L::max(), L::lowest()}) {
    SCOPED_TRACE(border);
    g->ItemBorderSize(border);
    g->Paint();
    Render(g, s);
    EXPECT_TRUE(TakeCaught().empty());
    for (const Item& item : items) {
      ASSERT_TRUE(item->bounds);
      EXPECT_GE(item->bounds->Width, 1);
      EXPECT_LE(item->bounds->Width, 300);
      EXPECT_GE(item->bounds->Height, 1);
      // Bounds are in points but the picture limit is in pixels, hence the factor: at scale 2 a
      // chip may be at most half as many points high as at scale 1.
      EXPECT_LE(item->bounds->Height * s, fw::Picture::kMaxSide);
    }
  }
}

TEST_P(SelectGroupScaleTest, ItemAreaBelowTitleAndSubtitle) {
  kestova::test::ScaleScope at(GetParam());
  auto* g = Group(400, 300);
  g->AutoHeight(false);
  Fill(g, 1);
  Open();
  // Measures with the group's own text routine on a scratch picture, so the expected tops follow
  // whatever line height the platform's font has. The width of 385 is the group's 400 less 15.
  auto blockHeight = [&](const QString& text, const QString& font, int64_t size, bool bold) {
    auto m = fw::New<fw::Picture>(10, 10);
    m->Graphics().FontName(font);
    m->Graphics().FontSize(double(size));
    m->Graphics().Bold(bold);
    return g->drawTextBlock(m->Graphics(), text, 5, 0, 400 - 15, 0, fw::DesktopLabel::TextAlignments::Left, false)
        .Height;
  };
  g->Paint();
  EXPECT_EQ(g->ScrollAreaTop(), 5);
  EXPECT_EQ(g->ScrollAreaHeight(), 300 - 5 - 5);
  const double title = blockHeight("Title", "System", 16, true);
  const double subtitle = blockHeight("Sub", "System", 0, false);
  g->Title("Title");
  g->Paint();
  // A title adds its height and 5, a subtitle alone its height and 10, both together their heights
  // and 15. With a title of 20 and a subtitle of 14 the item area starts at 5, 30, 29 and 54 in
  // the four steps.
  EXPECT_EQ(g->ScrollAreaTop(), 10 + title);
  g->Title("");
  g->Subtitle("Sub");
  g->Paint();
  EXPECT_EQ(g->ScrollAreaTop(), 15 + subtitle);
  g->Title("Title");
  g->Paint();
  EXPECT_EQ(g->ScrollAreaTop(), 20 + title + subtitle);
}

TEST_P(SelectGroupScaleTest, ValueCheckMarkIsCutOut) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* g = Group();
  auto item = NewItem("x");
  g->Add(item);
  Open();
  item->Value(true);
  auto icon = g->getValueIcon(item, 16);
  ASSERT_TRUE(icon);
  QImage im = icon->ToQImage();
  ASSERT_EQ(im.width(), int(16 * s));
  // Takes places in points and reads the matching pixel: at scale 2 the point 8, 2 is pixel 16, 4.
  auto alpha = [&](double x, double y) { return im.pixelColor(int(x * s), int(y * s)).alpha(); };
  // On the strokes (3.2, 8) -> (5.33, 12) -> (12, 4): the mark is cut out.
  EXPECT_LT(alpha(4.27 + 0.5, 10 + 0.5), 128);
  EXPECT_LT(alpha(8.67 + 0.5, 8 + 0.5), 128);
  // Elsewhere in the disc: opaque; outside it: transparent.
  EXPECT_EQ(alpha(11, 11), 255);
  EXPECT_EQ(alpha(8, 2), 255);
  // This corner is about 10.6 points from the centre at 8, 8, well beyond the disc's radius of 8,
  // while the two opaque probes are about 4.2 and 6 away.
  EXPECT_EQ(alpha(0.5, 0.5), 0);
  item->Value(false);
  EXPECT_FALSE(g->getValueIcon(item, 16));
}

TEST_P(SelectGroupScaleTest, RightAlignedTitleEndsAtTheBlockWidth) {
  const double s = GetParam();
  auto* g = Group(300, 100);
  g->AutoHeight(false);
  g->Title("IIII");
  g->TitleColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0)));
  g->TitleAlignment(fw::DesktopLabel::TextAlignments::Right);
  Open();
  QImage im = Render(g, s);
  // Stays -1 when no red pixel turns up, so a title that was not drawn at all fails the lower
  // bound below.
  int rightmost = -1;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      const QColor c = im.pixelColor(x, y);
      // The thresholds take strong red and leave out faint edge pixels, whose colour depends on
      // the font's smoothing.
      if (c.red() > 200 && c.green() < 100) rightmost = std::max(rightmost, x);
    }
  // Ends at x = 300 - 15, not at 5 + 285.
  EXPECT_LE(rightmost, int(285 * s));
  // The 5 points of slack cover the blank space a letter may have on its right. At scale 2 the
  // last red pixel has to lie between 560 and 570.
  EXPECT_GE(rightmost, int(280 * s));
}

// The test name cuts the scale to a whole number, and gtest wants unique names: adding 1.5 here
// would clash with 1.0 as "x1".
INSTANTIATE_TEST_SUITE_P(Scales, SelectGroupScaleTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

// ---------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------

TEST_F(SelectGroupTest, NeighbourSearchTakesTheBestOverlap) {
  auto* g = Group();
  auto items = Fill(g, 4);
  // Bounds are set by hand and the window is never opened, so no paint replaces them. The searched
  // chip spans 100 to 180: item 1 shares 55 points with it, item 2 shares 20, and item 0 ends 10
  // short. The scores follow that overlap: each is 25 more than it.
  items[0]->bounds = fw::Rect(20, 40, 70, 30);   // score 15
  items[1]->bounds = fw::Rect(95, 40, 60, 30);   // score 80
  items[2]->bounds = fw::Rect(160, 40, 90, 30);  // score 45
  items[3]->bounds = fw::Rect(100, 75, 80, 30);
  EXPECT_EQ(g->findItemAbove(items[3]), items[1]);
  EXPECT_EQ(g->findItemBelow(items[3]), nullptr);  // the last item
  EXPECT_EQ(g->findItemBelow(items[1]), items[3]);
  EXPECT_EQ(g->findItemAbove(items[0]), nullptr);  // first line
  // A chip without bounds is passed over, not treated as an error, and the next best overlap wins.
  items[1]->bounds.reset();
  EXPECT_EQ(g->findItemAbove(items[3]), items[2]);
}

struct PressCase {
  const char* name;
  Modes mode;
  bool allowDeselect;
  bool selectedBefore;  // the pressed chip (another chip is selected otherwise)
  bool selectedAfter;
  int valueChanges;
  // Whether item 0 is selected after the press. It can be true only where it was selected
  // beforehand, and Single mode clears it when the pressed chip takes over.
  bool otherAfter;
};

class SelectGroupPressTest : public SelectGroupTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SelectGroupPressTest, PressRule) {
  const PressCase& c = GetParam();
  auto* g = Group();
  g->SelectionMode = c.mode;
  g->AllowDeselectOnSingle(c.allowDeselect);
  auto items = Fill(g, 3);
  Open();
  g->Paint();
  // Set on the item before the handlers are attached, so this preparation cannot add to the
  // counts.
  items[c.selectedBefore ? 1 : 0]->Value(true);
  int changes = 0, focus = 0;
  std::string order;
  g->ValueChanged = [&] { ++changes; order += 'V'; };
  g->FocusChanged = [&] { ++focus; order += 'F'; };
  const auto p = items[1]->bounds->Center();
  testinput::Click(g, {p.X, p.Y}, Qt::RightButton);  // a contextual press acts alike
  EXPECT_EQ(items[1]->Value(), c.selectedAfter);
  EXPECT_EQ(items[0]->Value(), c.otherAfter);
  EXPECT_EQ(changes, c.valueChanges);
  EXPECT_EQ(g->FocusedItem(), items[1]);
  // Focus has to be reported before the value, so a ValueChanged handler already sees the pressed
  // chip as the focused one. A press that changes no value still reports focus.
  EXPECT_EQ(order, c.valueChanges ? "FV" : "F");
}

// The deselect permission decides one situation only: a press on the selected chip in Single mode.
// An unselected chip is selected either way, and Multiple deselects a selected chip even with the
// permission off.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectGroupPressTest,
    ::testing::Values(PressCase{"SingleUnselected", Modes::Single, true, false, true, 1, false},
                      PressCase{"SingleUnselectedNoDeselect", Modes::Single, false, false, true, 1, false},
                      PressCase{"SingleSelected", Modes::Single, true, true, false, 1, false},
                      PressCase{"SingleSelectedNoDeselect", Modes::Single, false, true, true, 0, false},
                      PressCase{"MultipleUnselected", Modes::Multiple, true, false, true, 1, true},
                      PressCase{"MultipleSelected", Modes::Multiple, false, true, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectGroupTest, PressBetweenChipsDoesNothingAndDoublePressReports) {
  auto* g = Group();
  auto items = Fill(g, 3);
  Open();
  g->Paint();
  int events = 0;
  Item doubled;
  g->ValueChanged = [&] { ++events; };
  g->FocusChanged = [&] { ++events; };
  g->ItemDoublePressed = [&](const Item& item) { doubled = item; };
  const auto& b = *items[0]->bounds;
  // Chips on a line are 5 points apart, so 2.5 past the right edge is the middle of the gap.
  testinput::Click(g, {b.Right() + 2.5, b.Center().Y});  // in the gap
  EXPECT_EQ(events, 0);
  // Puts enough time between the press in the gap and the next one that the two cannot pair up as
  // a double press.
  Advance(600);
  const auto p = items[2]->bounds->Center();
  testinput::Click(g, {p.X, p.Y});
  testinput::Click(g, {p.X, p.Y});
  EXPECT_EQ(doubled, items[2]);
  EXPECT_TRUE(items[2]->Value());  // selected by the first press only
}

TEST_F(SelectGroupTest, HoverColoursBeatSelected) {
  auto* g = Group();
  auto items = Fill(g, 2);
  const fw::Color hover = fw::Color::RGB(0, 200, 0), selected = fw::Color::RGB(200, 0, 0);
  g->ItemBackgroundColorHover(fw::New<fw::ColorGroup>(hover));
  items[0]->BackgroundColorSelected(fw::New<fw::ColorGroup>(selected));
  items[0]->Value(true);
  Open();
  g->Paint();
  const auto c = items[0]->bounds->Center();
  // Reads a point 8 above the chip's centre, clear of the caption's letters, since the comparisons
  // need the exact background colour.
  auto at = [&] { return Render(g, 1).pixelColor(int(c.X) + 10, int(c.Y) - 8); };
  EXPECT_EQ(at(), QColor(200, 0, 0));
  testinput::Enter(g, {c.X, c.Y});
  testinput::Hover(g, {c.X, c.Y});
  EXPECT_EQ(at(), QColor(0, 200, 0));
  // Leaving has to bring back the selected colour: hovering covers the selection and does not
  // change it.
  testinput::Leave(g);
  EXPECT_EQ(at(), QColor(200, 0, 0));
}

TEST_F(SelectGroupTest, OnlyChipsInSightAreDrawnWithTheSamePixels) {
  // The chips scrolled out of sight are skipped; what shows is unchanged.
  auto* g = Group(200, 80);
  g->AutoHeight(false);
  auto items = Fill(g, 40);
  const fw::Color red = fw::Color::RGB(255, 0, 0);
  Open();
  g->Paint();
  Advance(10);
  g->Paint();
  ASSERT_TRUE(g->Scrollbar() && g->Scrollbar()->Visible());
  g->Scrollbar()->Value(40);
  // A chip that reaches above the item area is cut at its top.
  Item cut;
  // Finds a chip that crosses the top edge of the area once shifted up by 40. With chips 25 high
  // and the area starting at 5, the second line lies at 35 to 60, shows at -5 to 20 and so
  // qualifies. The last match of the line is kept.
  for (const auto& item : items)
    if (item->bounds->Top - 40 < g->ScrollAreaTop() && item->bounds->Bottom() - 40 > g->ScrollAreaTop()) cut = item;
  ASSERT_TRUE(cut);
  cut->BackgroundColor(fw::New<fw::ColorGroup>(red));
  const QImage im = Render(g, 1);
  const auto& b = *cut->bounds;
  EXPECT_EQ(im.pixelColor(int(b.Left + 8), int(g->ScrollAreaTop() + 1)), QColor(255, 0, 0));
  // Two points above the area the chip's colour must be gone, although its shifted bounds reach
  // there: drawing is clipped to the item area.
  EXPECT_NE(im.pixelColor(int(b.Left + 8), int(g->ScrollAreaTop() - 2)), QColor(255, 0, 0));
  // An item listed twice still shows in both places' lines.
  g->Scrollbar()->Value(0);
  g->AddAt(0, items[39]);
  items[39]->BackgroundColor(fw::New<fw::ColorGroup>(red));
  g->Paint();
  const QImage again = Render(g, 1);
  const auto& first = *items[0]->bounds;
  EXPECT_NE(again.pixelColor(int(first.Left + 8), int(first.Top + 2)), QColor(255, 0, 0));
}

TEST_F(SelectGroupTest, FirstPaintFocusesTheFirstChipOnce) {
  auto* g = Group();
  auto items = Fill(g, 3);
  g->AllowFocus(true);
  g->AllowFocusRing(true);
  int focusChanges = 0;
  g->FocusChanged = [&] { ++focusChanges; };
  Open();
  g->Paint();
  g->Paint();
  EXPECT_EQ(focusChanges, 1);
  EXPECT_EQ(g->FocusedItem(), items[0]);
  // The focused chip depends on the ring being allowed. The next paint takes the focus away and
  // reports it as one more change.
  g->AllowFocusRing(false);
  g->Paint();
  EXPECT_EQ(focusChanges, 2);
  EXPECT_EQ(g->FocusedItem(), nullptr);
}

TEST_F(SelectGroupTest, KeysWithoutAFocusedChipDoNothing) {
  auto* g = Group();
  auto items = Fill(g, 3);
  Open();
  g->Paint();
  // This group was not told to allow focus, so its first paint gives none to a chip, which the
  // keys below rely on.
  ASSERT_EQ(g->FocusedItem(), nullptr);
  int events = 0;
  g->FocusChanged = [&] { ++events; };
  g->ValueChanged = [&] { ++events; };
  for (int code : {30, 31, 32, 28}) g->KeyUp(QString(QChar(code)));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(g->SelectedItem(), nullptr);
  // The right arrow focuses the first chip; no wrap at the end.
  g->KeyUp(QString(QChar(29)));
  EXPECT_EQ(g->FocusedItem(), items[0]);
  g->KeyUp(QString(QChar(32)));
  EXPECT_TRUE(items[0]->Value());
  // One focus change from the arrow and one value change from the space, which is character 32.
  EXPECT_EQ(events, 2);
}

TEST_F(SelectGroupTest, PressesSelectThroughTheScrollOffset) {
  std::vector<Item> items;
  auto* g = Overflowing(items);
  auto* bar = g->Scrollbar();
  ASSERT_TRUE(bar);
  ASSERT_TRUE(bar->Visible());
  bar->Value(40);
  // ItemFromPoint works in content places and adds no offset, while a click does. The click at 60
  // with the bar at 40 therefore has to find the chip at 60 + 40 = 100.
  Item expected = g->ItemFromPoint(fw::Point(30, 100));
  ASSERT_TRUE(expected);
  int changes = 0;
  g->ValueChanged = [&] { ++changes; };
  testinput::Click(g, {30, 60});
  EXPECT_TRUE(expected->Value());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(g->FocusedItem(), expected);
}

TEST_F(SelectGroupTest, ScrollbarMadeThenPlacedAMillisecondLater) {
  auto* g = Group(200, 80);
  Fill(g, 40);
  g->AutoHeight(false);  // the setter places the bar: it is made now
  auto* bar = g->Scrollbar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Width(), 18);
  EXPECT_EQ(bar->LineStep(), 8);
  EXPECT_EQ(bar->PageStep(), 16);
  EXPECT_EQ(bar->MinimumValue(), 0);
  EXPECT_EQ(bar->MaximumValue(), 100);
  EXPECT_EQ(bar->Top(), 0);
  // At first the bar has its place relative to the group, 200 - 18 = 182. The delayed step adds
  // the group's own origin, which makes it 192 on the parent.
  EXPECT_EQ(bar->Left(), 200 - 18);
  Advance(1);
  EXPECT_EQ(bar->Top(), 10);  // beside the group, on its parent
  EXPECT_EQ(bar->Left(), 10 + 200 - 18);

  Open();
  g->Paint();
  Advance(10);
  EXPECT_EQ(bar->Top(), 10 + int(g->ScrollAreaTop()));
  EXPECT_EQ(bar->Height(), int(g->ScrollAreaHeight()));
  // The maximum is the full height of the content, cut to a whole number, and replaces the initial
  // 100 once the chips are measured.
  EXPECT_EQ(bar->MaximumValue(), int(g->ScrollAreaSize()));

  // The wheel: 3 units move 24 points.
  g->Paint();
  ASSERT_TRUE(bar->Visible());
  bar->Value(0);
  EXPECT_TRUE(g->Wheel(3));
  // The 24 equals 3 units times the LineStep of 8.
  EXPECT_EQ(bar->Value(), 24);
  // Nil is accepted here and means the top, unlike in SelectItem or Remove, which raise on it.
  g->ScrollTo(nullptr);
  EXPECT_EQ(bar->Value(), 0);
}

// The bar hides while the chips fit the group and shows once they
// overflow it, each time after the group's paint, never inside it (a paint
// changes no control).
TEST_F(SelectGroupTest, TheScrollBarShowsAndHidesAfterThePaint) {
  auto* g = Group(200, 80);
  g->AutoHeight(false);
  Fill(g, 1);
  Open();
  g->Paint();
  Advance(10);
  auto* bar = g->Scrollbar();
  ASSERT_TRUE(bar);
  struct Watch : QObject {
    Probe* group = nullptr;
    int changes = 0, insidePaint = 0;
    // Answering false lets each event go on to the bar, so watching does not alter what it does.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
        ++changes;
        if (group->IsPainting()) ++insidePaint;
      }
      return false;
    }
  } watch;
  watch.group = g;
  // Attached only after the first layout, so showing or hiding done while the bar was being set up
  // is not counted.
  bar->installEventFilter(&watch);
  g->Paint();
  EXPECT_FALSE(bar->Visible()) << "one chip fits the group";
  Fill(g, 40);
  g->Paint();
  // Paint drains the event queue before returning, so a change put off until after the paint has
  // already been made by this check.
  EXPECT_TRUE(bar->Visible()) << "the chips overflow the group";
  bar->removeEventFilter(&watch);
  EXPECT_GE(watch.changes, 1);
  EXPECT_EQ(watch.insidePaint, 0) << "the bar changed outside the group's paint";
}

TEST_F(SelectGroupTest, NoScrollbarWhileGrowingToFit) {
  auto* g = Group(200, 80);
  Fill(g, 40);
  Open();
  g->Paint();
  Advance(20);
  EXPECT_EQ(g->Scrollbar(), nullptr);
  EXPECT_TRUE(g->Wheel(3));  // answered, nothing to scroll
}

TEST_F(SelectGroupTest, AutoHeightThenHeightChangedTenMsLater) {
  auto* g = Group(200, 30);
  auto items = Fill(g, 20);
  int heightChanges = 0;
  g->HeightChanged = [&] { ++heightChanges; };
  Open();
  g->Paint();
  // The fitted height is the last chip's bottom plus the same 5 points that lie above the first
  // line.
  const double bottom = items.back()->bounds->Bottom() + 5;
  EXPECT_EQ(g->Height(), int(bottom));
  EXPECT_EQ(heightChanges, 0);
  // The height itself changes with the paint, but the event waits 10 ms, so the handler does not
  // run inside painting.
  Advance(10);
  EXPECT_EQ(heightChanges, 1);
  g->Paint();
  Advance(20);
  EXPECT_EQ(heightChanges, 1);  // the height fits now
}

using testsupport::PaintCount;

// A group fitting its height on a shown window, left idle at a scale factor
// whose chips are a fractional number of points high: one height change
// and one HeightChanged, then no more paints.
class SelectGroupIdleTest : public SelectGroupTest, public ::testing::WithParamInterface<double> {};

// A control's height is a whole number while the content may end at, say, 92.8. A fit that
// compared 92 with 92.8 would find a difference at each paint, resize and paint again without end.
TEST_P(SelectGroupIdleTest, FitsOnceAndSettles) {
  kestova::test::EffectiveScale at(GetParam());
  auto* g = Group(200, 30);
  Fill(g, 7);
  g->Title(QStringLiteral("Plan"));
  int heightChanges = 0;
  g->HeightChanged = [&] { ++heightChanges; };
  auto* paints = new PaintCount(g);
  Open();
  Advance(250);
  const int fitted = g->Height();
  const int settledAt = paints->count;
  Advance(250);
  EXPECT_EQ(heightChanges, 1);
  EXPECT_EQ(g->Height(), fitted);
  // Without this, a group that was never painted would also count as settled.
  EXPECT_GT(settledAt, 0);
  EXPECT_EQ(paints->count, settledAt) << "a group at rest paints no more";
  EXPECT_NE(fitted, 30);
}

// The factor of 100 keeps the names apart, as in "At125" and "At150", where a plain cut would give
// both the same one.
INSTANTIATE_TEST_SUITE_P(Scales, SelectGroupIdleTest, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param * 100)); });

TEST_F(SelectGroupTest, HoverRendersAtMostTwoFaces) {
  auto* g = Group(400, 200);
  auto items = Fill(g, 30);
  Open();
  g->Paint();
  const auto ca = items[0]->bounds->Center(), cb = items[1]->bounds->Center();
  const QPointF a(ca.X, ca.Y), b(cb.X, cb.Y);
  testinput::Enter(g, a);
  testinput::Hover(g, a);
  g->Paint();
  // Taken while the first chip is already drawn hovered, so the difference covers just the move:
  // the first chip loses its hover look and the second gains it. The other 28 faces come from the
  // cache, though the whole group is repainted.
  const int64_t before = g->FaceRenders();
  testinput::Hover(g, b);
  g->Paint();
  EXPECT_EQ(g->FaceRenders() - before, 2);
  testinput::Hover(g, {b.x() + 1, b.y()});
  g->Paint();
  EXPECT_EQ(g->FaceRenders() - before, 2);  // same chip: nothing rendered
}

}  // namespace

// ---------------------------------------------------------------------------
// Presses find the chip where the layout puts it, painted or not
// ---------------------------------------------------------------------------

namespace {

struct LayoutPressCase {
  const char* name;
  // When false the window is not opened either, so the group gets its layout from ensureLayout
  // alone.
  bool paint;  // one paint before the change
  // Changes the group after that paint; answers the chip to press.
  std::function<Item(Probe*, const std::vector<Item>&)> change;
  // Press near the chip's right edge (inside only as laid out now) or at its centre.
  bool nearRightEdge;
  // The events in the order they arrive, each with the caption of the chip concerned. Empty means
  // that the press must go unanswered.
  std::vector<std::string> events;
};

class SelectGroupLayoutPressTest : public SelectGroupTest, public ::testing::WithParamInterface<LayoutPressCase> {};

TEST_P(SelectGroupLayoutPressTest, PressRaisesTheChipsEvents) {
  const LayoutPressCase& c = GetParam();
  auto* g = Group(400, 200);
  g->AutoHeight(false);
  auto items = Fill(g, 3);
  if (c.paint) {
    Open();
    g->Paint();
  }
  const Item target = c.change(g, items);
  std::vector<std::string> events;
  g->FocusChanged = [&] { events.push_back("focus " + g->FocusedItem()->Text().toStdString()); };
  g->ValueChanged = [&] { events.push_back("value " + g->SelectedItemText().toStdString()); };
  // Brings the bounds up to date without a paint, so the press is aimed at the present layout
  // while the last picture may still show the old one.
  g->ensureLayout();
  ASSERT_TRUE(target->bounds);
  // A copy, because the press can change the layout and with it the item's own bounds.
  const fw::Rect b = *target->bounds;
  const QPointF at = c.nearRightEdge ? QPointF(b.Right() - 2, b.Center().Y) : QPointF(b.Center().X, b.Center().Y);
  testinput::Click(g, at);
  EXPECT_EQ(events, c.events);
}

// The first row has valid bounds and still expects no event: a layout alone does not make the
// group answer presses. The others show that once it has been painted, the layout at the time of
// the press counts and not the painted one.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectGroupLayoutPressTest,
    ::testing::Values(
        LayoutPressCase{"BeforeTheFirstPaintNothing", false, [](Probe*, auto& items) { return items[1]; }, false, {}},
        LayoutPressCase{"Painted", true, [](Probe*, auto& items) { return items[1]; }, false,
                        {"focus Item 1", "value Item 1"}},
        // The new chip takes the first place: the old first chip's place.
        LayoutPressCase{"AddedInFront",
                        true,
                        [](Probe* g, auto&) {
                          Item item = NewItem("New");
                          g->AddAt(0, item);
                          return item;
                        },
                        false,
                        {"focus New", "value New"}},
        // The selected first chip grows by its mark: the second moves right.
        LayoutPressCase{"NeighbourGrew",
                        true,
                        [](Probe*, auto& items) {
                          // The mark widens the first chip by its disc and a gap of 5, so 2 points
                          // inside the second chip's new right edge is beyond its old one.
                          // Matching against the old bounds would miss the chip.
                          items[0]->Value(true);
                          return items[1];
                        },
                        true,
                        {"focus Item 1", "value Item 1"}},
        // Dropped bounds are laid out again, not skipped.
        LayoutPressCase{"Invalidated",
                        true,
                        [](Probe* g, auto& items) {
                          g->InvalidateAll();
                          return items[2];
                        },
                        false,
                        {"focus Item 2", "value Item 2"}},
        LayoutPressCase{"Narrowed",
                        true,
                        [](Probe* g, auto& items) {
                          // Three chips of 48 points need 5 + 3 * 48 + 2 * 5 = 159 points, so at a
                          // width of 120 the third goes to the next line and the press has to find
                          // it there.
                          g->Width(120);
                          return items[2];
                        },
                        false,
                        {"focus Item 2", "value Item 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A subclass may count its items differently; the index guards read the
// list itself, so nothing past its end is read, removed or inserted at.
class OverCountingGroup : public Probe {
 public:
  // Reports two more than the real last index: with one item in the list it answers 2 instead of
  // 0.
  int64_t LastIndex() const override { return Probe::LastIndex() + 2; }
};

TEST_F(SelectGroupTest, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  auto* g = Add<OverCountingGroup>(10, 10, 400, 200);
  auto items = Fill(g, 1);
  // Index 1 is within the overridden count but past the one stored item, so a guard built on
  // LastIndex would let it through.
  EXPECT_THROW(g->ItemAt(1), fw::OutOfBoundsException);
  EXPECT_THROW(g->RemoveAt(1), fw::OutOfBoundsException);
  const Item added = NewItem("added");
  // The overridden count would accept 2 as it stands, yet the list has one element and can take an
  // insertion at 0 or 1 at most. Clamping to the list's own size gives 1.
  g->AddAt(2, added);
  EXPECT_EQ(g->IndexOf(items[0]), 0);
  EXPECT_EQ(g->IndexOf(added), 1) << "past the end appends";
}

}  // namespace
