// Tooltips: the window's place by pointer and display, the item's text
// measurement and setters, the size correction after a paint, and the
// manager's binding, lookups, removal and events.

#include "OverlayTestSupport.h"

#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "controls/overlay/KestovaTooltipWindow.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"

#include <QCursor>
#include <QImage>
#include <memory>

using overlay_test::FakeDisplays;
using kestova::test::ControlTest;

namespace {

// Returns a raw, newly allocated container. Most tests hand it straight to an item's constructor
// and never delete it; the one test that keeps a box out of an item's ownership wraps it in a
// unique_ptr.
fw::DesktopContainer* Box(int width, int height) {
  auto* box = new fw::DesktopContainer;
  box->Width(width);
  box->Height(height);
  return box;
}

// Width of a text in the tooltip's default font (the system font at 10).
double WidthOf(const QString& text) {
  // The picture exists only to supply a Graphics to measure with. Font name and size must be set
  // before TextWidth, and they must match what the item uses for a text tooltip, or every expected
  // width below is off.
  auto picture = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = picture->Graphics();
  g.FontName("System");
  g.FontSize(10);
  return g.TextWidth(text);
}

}  // namespace

// Fixture with two named buttons on an open window and a manager whose ItemShown and ItemHidden
// are counted. Tests that depend on the place install FakeDisplays and call Pointer before Show,
// because the place is worked out from both.
class Tooltip : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Position and size put the window's centre at (50 + 150, 50 + 100) = (200, 150), which is the
    // point the display tests reckon with.
    window_->Width(300);
    window_->Height(200);
    window_->Left(50);
    window_->Top(50);
    button = window_->AddNew<fw::DesktopButton>();
    // The names are part of the expected exception messages about bound and unbound controls.
    button->Name("Save");
    other = window_->AddNew<fw::DesktopButton>();
    other->Name("Load");
    Open();
    // Both counters count reports from the manager, not windows on screen: one entry of the
    // pointer into a bound control adds two to shown.
    manager.ItemShown = [this](const fw::Ref<KestovaTooltipItem>& item) {
      ++shown;
      lastShown = item;
    };
    manager.ItemHidden = [this](const fw::Ref<KestovaTooltipItem>&) { ++hidden; };
  }
  // Moves the real cursor and checks that the framework reads the same position back, since every
  // expected coordinate is derived from it. A failed ASSERT leaves only this helper, not the
  // calling test, and it requires the void return type.
  static void Pointer(int x, int y) {
    QCursor::setPos(x, y);
    ASSERT_EQ(fw::System::MouseX(), x);
    ASSERT_EQ(fw::System::MouseY(), y);
  }

  fw::DesktopButton* button = nullptr;
  fw::DesktopButton* other = nullptr;
  KestovaTooltip manager;
  int shown = 0;
  int hidden = 0;
  fw::Ref<KestovaTooltipItem> lastShown;
};

// ---------------------------------------------------------------------------
// The window's place
// ---------------------------------------------------------------------------

struct PlaceCase {
  // Pointer position first, then the expected top left corner of the tooltip.
  int mouseX, mouseY;
  int left, top;
};

// Joins the fixture to the parameter interface, so each PlaceCase runs with its own fresh window
// and manager.
class TooltipPlace : public Tooltip, public ::testing::WithParamInterface<PlaceCase> {};

// A 200 x 50 tooltip on one 640 x 480 display at (0, 0).
TEST_P(TooltipPlace, NextToThePointerInsideTheDisplay) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, Box(200, 50));
  Pointer(GetParam().mouseX, GetParam().mouseY);
  item->Show();
  EXPECT_EQ(item->Window()->Left(), GetParam().left);
  EXPECT_EQ(item->Window()->Top(), GetParam().top);
  EXPECT_TRUE(item->Window()->IsVisible());
  EXPECT_TRUE(item->IsShown);
}

// The cases cover no flip, each axis alone, both axes together and the exact fit at the right
// edge, which fixes the comparison as strictly greater.
INSTANTIATE_TEST_SUITE_P(
    Pointer, TooltipPlace,
    ::testing::Values(PlaceCase{100, 100, 110, 105},
                      // 510 + 200 passes 640: to the left of the pointer.
                      PlaceCase{500, 100, 295, 105},
                      // 465 + 50 passes 480: above the pointer.
                      PlaceCase{100, 460, 110, 405},
                      // 440 + 200 is exactly 640: not flipped.
                      PlaceCase{430, 100, 440, 105},
                      PlaceCase{500, 460, 295, 405}));

// Tells the two displays apart: 740 + 200 = 940 passes the first display's edge at 640, which
// would flip the window to 525, but stays within the second one's edge at 1280.
TEST_F(Tooltip, TheDisplayOfTheCallersWindowDecides) {
  // The window's centre lies on the second display.
  FakeDisplays displays({{0, 0, 640, 480}, {640, 0, 640, 480}});
  // Moves the centre to 700 + 150 = 850, inside the second display's range of 640 to 1280.
  window_->Left(700);
  auto item = fw::New<KestovaTooltipItem>(button, Box(200, 50));
  Pointer(730, 100);
  item->Show();
  EXPECT_EQ(item->Window()->Left(), 740) << "the second display's right edge counts";
}

// The centre's y of 150 lies below both displays, so neither contains it. The sums are horizontal
// plus vertical distance to the bottom right corners: 250 against 50. The tooltip would end at 110
// + 200 = 310, past 240, so it flips to -105; the result is not pushed back to the display's left
// edge.
TEST_F(Tooltip, WithNoDisplayContainingTheWindowTheNearestCorner) {
  // Centre (200, 150); corners at distances 140 + 110 and 40 + 10.
  FakeDisplays displays({{0, 0, 60, 40}, {0, 0, 240, 140}});
  auto item = fw::New<KestovaTooltipItem>(button, Box(200, 50));
  Pointer(100, 100);
  item->Show();
  EXPECT_EQ(item->Window()->Left(), 100 - 200 - 5) << "flipped against the nearer display";
}

// With an empty display list there is no edge to flip against. The same pointer on a 640 x 480
// display would flip both axes, since 610 + 200 and 475 + 50 both pass the edges.
TEST_F(Tooltip, WithoutDisplaysTheWindowOpensUnflipped) {
  FakeDisplays displays({});
  auto item = fw::New<KestovaTooltipItem>(button, Box(200, 50));
  Pointer(600, 470);
  item->Show();
  EXPECT_EQ(item->Window()->Left(), 610);
  EXPECT_EQ(item->Window()->Top(), 475);
}

// Showing an item that is already visible must place it again from the current pointer; the
// manager relies on this when the pointer moves over a control.
TEST_F(Tooltip, AShownWindowFollowsThePointer) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, Box(200, 50));
  Pointer(100, 100);
  item->Show();
  Pointer(120, 130);
  item->Show();
  EXPECT_EQ(item->Window()->Left(), 130);
  EXPECT_EQ(item->Window()->Top(), 135);
}

// The window's edge and tool-window helpers, as a subclass reaches them.
struct TooltipWindowHelpers : KestovaTooltipWindow {
  using KestovaTooltipWindow::GetTrueLeft;
  using KestovaTooltipWindow::GetTrueTop;
  using KestovaTooltipWindow::SetToolWindow;
};

// The tooltip stands at 110 and the test window at 50, so an answer of zero shows that the helpers
// do not report the position. A null window is accepted by GetTrueTop and SetToolWindow.
TEST_F(Tooltip, TheFrameEdgeHelpersAnswerZeroAndTheToolWindowHelperChangesNothing) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, Box(200, 50));
  Pointer(100, 100);
  item->Show();
  KestovaTooltipWindow* tip = item->Window();
  ASSERT_EQ(tip->Left(), 110);
  EXPECT_EQ(TooltipWindowHelpers::GetTrueLeft(tip), 0);
  EXPECT_EQ(TooltipWindowHelpers::GetTrueTop(tip), 0);
  EXPECT_EQ(TooltipWindowHelpers::GetTrueLeft(window_), 0);
  EXPECT_EQ(TooltipWindowHelpers::GetTrueTop(nullptr), 0);

  // Flags are taken before the calls and compared after them, because changing a Qt window's flags
  // can hide it; the visibility checks below cover that effect too.
  const Qt::WindowFlags flags = tip->windowFlags();
  TooltipWindowHelpers::SetToolWindow(tip);
  TooltipWindowHelpers::SetToolWindow(nullptr);
  EXPECT_EQ(tip->windowFlags(), flags);
  EXPECT_EQ(tip->Left(), 110);
  EXPECT_EQ(tip->Top(), 105);
  EXPECT_TRUE(tip->IsVisible());
  // IsVisible is the framework's own answer and isVisible is Qt's; both have to agree that the
  // window is still up.
  EXPECT_TRUE(tip->isVisible());
}

// No Show is needed: the window exists and has its size once the item is constructed. Unlike a
// text tooltip, a container gets no padding, so 120 x 70 stays 120 x 70.
TEST_F(Tooltip, AContainerShowsAtTheTopLeftAtItsOwnSize) {
  auto* box = Box(120, 70);
  auto item = fw::New<KestovaTooltipItem>(button, box);
  EXPECT_EQ(item->Window()->Width(), 120);
  EXPECT_EQ(item->Window()->Height(), 70);
  EXPECT_EQ(box->Window(), item->Window());
  EXPECT_EQ(box->Left(), 0);
  EXPECT_EQ(box->Top(), 0);
}

// Building an item for a control without a window is allowed; only Show refuses it, and it must
// leave the tooltip window hidden.
TEST_F(Tooltip, ACallerOnNoWindowIsRefused) {
  auto* loose = new fw::DesktopButton;
  auto item = fw::New<KestovaTooltipItem>(loose, Box(200, 50));
  EXPECT_THROW(item->Show(), fw::NilObjectException);
  EXPECT_FALSE(item->Window()->IsVisible());
  // The item is closed while its control is still alive. The button belongs to no window, so the
  // test has to delete it itself.
  item->Close();
  delete loose;
}

// ---------------------------------------------------------------------------
// The item: text measurement and setters
// ---------------------------------------------------------------------------

TEST_F(Tooltip, ATextTooltipFitsItsText) {
  // The measured width is rounded up and 5 of padding is added on each side, so a text 71.3 wide
  // would give 72 + 10 = 82. Rounding down could leave the text wider than its room.
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  EXPECT_EQ(item->FontSize(), 10) << "0 stands for 10";
  EXPECT_EQ(item->TextLines().size(), 1);
  EXPECT_EQ(item->Window()->Width(), int(std::ceil(WidthOf("Save the file"))) + 10);
}

// A maximum of 200 less twice 5 of padding leaves 190 for each line. Text() returns the wrapped
// form, so a caller reads back line breaks that were not in the string it passed.
TEST_F(Tooltip, LongTextIsWrappedAndStoredWrapped) {
  const QString text = "The quick brown fox jumps over the lazy dog and keeps on running far away";
  auto item = fw::New<KestovaTooltipItem>(button, text, 200);
  ASSERT_GT(item->TextLines().size(), 1);
  for (const QString& line : item->TextLines()) EXPECT_LE(WidthOf(line), 190) << line.toStdString();
  EXPECT_EQ(item->Text(), item->TextLines().join('\n'));
  // replace edits its string in place, so it works on a copy. Turning the breaks back into spaces
  // must give the input exactly, which shows that wrapping lost and added no characters.
  EXPECT_EQ(QString(item->Text()).replace('\n', ' '), text) << "only spaces became breaks";
  EXPECT_LE(item->Window()->Width(), 200);
}

// A carriage return followed by a line feed has to count as one break; counted as two, it would
// put an empty line between the words.
TEST_F(Tooltip, LineEndingsOfAnyKindBreakLines) {
  for (const QString& text : {QString("one\r\ntwo"), QString("one\rtwo"), QString("one\ntwo")}) {
    auto item = fw::New<KestovaTooltipItem>(button, text, 200);
    EXPECT_EQ(item->TextLines(), (QStringList{"one", "two"}));
    item->Close();
  }
}

// The two strings differ in letter case alone. A comparison that ignored case would skip the
// update and leave the window at the narrower lower-case width.
TEST_F(Tooltip, TheTextSetterComparesExactly) {
  auto item = fw::New<KestovaTooltipItem>(button, "save", 200);
  const int before = item->Window()->Width();
  item->Text("SAVE");
  EXPECT_EQ(item->Text(), "SAVE") << "a change of letter case is a change";
  EXPECT_GT(item->Window()->Width(), before) << "and is measured";
}

// For a text tooltip, a new font size measures the text again at once, without a Show. For a
// container tooltip, the same setters leave the window's size alone.
TEST_F(Tooltip, RefreshingSettersResizeTheWindow) {
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  const int before = item->Window()->Width();
  item->FontSize(14);
  EXPECT_GT(item->Window()->Width(), before);
  // A container tooltip only stores them.
  auto boxed = fw::New<KestovaTooltipItem>(other, Box(120, 70));
  boxed->FontSize(30);
  EXPECT_EQ(boxed->Window()->Width(), 120);
  const std::unique_ptr<fw::DesktopContainer> ignored(Box(10, 10));  // stays ours
  // Setting another container after construction must not resize the window to that container's
  // width of 10.
  boxed->Container(ignored.get());
  EXPECT_EQ(boxed->Window()->Width(), 120) << "the kind and container are fixed";
}

// ---------------------------------------------------------------------------
// The size correction after a paint
// ---------------------------------------------------------------------------

TEST_F(Tooltip, APaintOfAFittingWindowSchedulesNothing) {
  // grab renders the widget immediately, so the paint has happened when it returns and no event
  // loop is needed. A pending correction is looked up by the item and the method name, not by the
  // window.
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  Pointer(100, 100);
  item->Show();
  item->Window()->grab();
  const fw::Object* key = item.get();
  EXPECT_EQ(fw::Timer::PendingCallCount(key, "updateDimensions"), 0);
}

// Two paints of the same misfit must not queue two corrections. Once the correction has run,
// another paint finds the fitting size and queues nothing; otherwise painting and resizing would
// keep triggering each other.
TEST_F(Tooltip, AMisfitWindowIsCorrectedOnceAndThenLeftAlone) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  Pointer(100, 100);
  item->Show();
  const int fitting = item->Window()->Width();
  // Widening the window behind the item's back creates the misfit.
  item->Window()->Width(fitting + 40);
  item->Window()->grab();
  item->Window()->grab();
  const fw::Object* key = item.get();
  EXPECT_EQ(fw::Timer::PendingCallCount(key, "updateDimensions"), 1) << "one at most";
  // Moves time on far enough for the pending correction to run.
  Advance(25);
  EXPECT_EQ(item->Window()->Width(), fitting);
  item->Window()->grab();
  EXPECT_EQ(fw::Timer::PendingCallCount(key, "updateDimensions"), 0) << "settled";
}

// The resize alone has to schedule the correction, as nothing here paints. The count stays at one
// while the misfit changes and drops to zero when the size fits again, so a request that is no
// longer needed is cancelled instead of left to run.
TEST_F(Tooltip, AResizedWindowAsksForItsSizeWithoutAPaint) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  Pointer(100, 100);
  item->Show();
  const int fitting = item->Window()->Width();
  item->Window()->Width(fitting + 40);
  const fw::Object* key = item.get();
  EXPECT_EQ(fw::Timer::PendingCallCount(key, "updateDimensions"), 1);
  item->Window()->Width(fitting + 50);  // a newer misfit replaces the request
  EXPECT_EQ(fw::Timer::PendingCallCount(key, "updateDimensions"), 1);
  item->Window()->Width(fitting);  // fits again: nothing to correct
  EXPECT_EQ(fw::Timer::PendingCallCount(key, "updateDimensions"), 0);
}

// ---------------------------------------------------------------------------
// The manager
// ---------------------------------------------------------------------------

TEST_F(Tooltip, AnEmptyManager) {
  // LastIndex is the last valid index, so -1 means empty and 0 means one item.
  EXPECT_EQ(manager.LastIndex(), -1);
  // The cast picks the lookup by index; a plain 0 could also convert to the pointer taken by the
  // lookup by control. A lookup by index answers nil for a miss, while a lookup by item answers
  // -1.
  EXPECT_TRUE(manager.Item(int64_t(0)).IsNil());
  EXPECT_EQ(manager.Item(fw::New<KestovaTooltipItem>(button, "x", 200)), -1);
  manager.RemoveAll();
  EXPECT_EQ(hidden, 0);
}

// A control may have one bound item. The refusal has to come before the second item is listed, so
// LastIndex still stands at 0 afterwards.
TEST_F(Tooltip, BindingASecondItemToAControlIsRefused) {
  manager.BindTo(fw::New<KestovaTooltipItem>(button, "first", 200), button);
  try {
    manager.BindTo(fw::New<KestovaTooltipItem>(button, "second", 200), button);
    // Reached only if BindTo did not throw; without it the test would pass silently.
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(), "A KestovaTooltipItem is already bound to Save");
  }
  EXPECT_EQ(manager.LastIndex(), 0) << "the list is unchanged";
}

// Add alone is enough to make the control count as taken: the check looks for a listed item with
// that control, whichever way the item got there.
TEST_F(Tooltip, BindingAControlWhoseItemWasAddedIsRefused) {
  manager.Add(fw::New<KestovaTooltipItem>(button, "added", 200));
  EXPECT_THROW(manager.BindTo(fw::New<KestovaTooltipItem>(button, "bound", 200), button),
               fw::RuntimeException);
}

// The item names the control but was never listed, so there is nothing to unbind and the call
// throws instead of doing nothing.
TEST_F(Tooltip, UnbindingAControlWithoutItemIsRefused) {
  try {
    manager.UnbindFrom(fw::New<KestovaTooltipItem>(other, "x", 200), other);
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(), "A KestovaTooltipItem is not bound to Load");
  }
}

// Entering the control reports twice, while each later move adds a single report, which takes the
// count from 2 to 3. Leaving reports once and clears both the window's visibility and the item's
// IsShown.
TEST_F(Tooltip, ThePointerShowsMovesAndHidesABoundTooltip) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  manager.BindTo(item, button);
  Pointer(100, 100);
  overlay_test::Enter(button);
  EXPECT_EQ(shown, 2) << "once from the item, once from the manager";
  EXPECT_TRUE(lastShown == item);
  EXPECT_TRUE(item->Window()->IsVisible());
  Pointer(120, 100);
  overlay_test::Hover(button, {5, 5});
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(item->Window()->Left(), 130) << "the window follows";
  overlay_test::Leave(button);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(item->Window()->IsVisible());
  EXPECT_FALSE(item->IsShown);
}

// The tooltip appears while the user may be typing in the window below, so showing it must not
// make it the active window.
TEST_F(Tooltip, AFollowingTooltipLeavesTheKeyboardFocusWhereItIs) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  manager.BindTo(item, button);
  QApplication::setActiveWindow(window_);
  Pointer(100, 100);
  overlay_test::Enter(button);
  ASSERT_TRUE(item->Window()->IsVisible());
  EXPECT_EQ(QApplication::activeWindow(), window_);
}

// The hide report arrives although the tooltip was never shown, so ItemHidden does not always
// follow an ItemShown. Afterwards the item has no control, and entering the button no longer
// reaches it.
TEST_F(Tooltip, UnbindingDetachesAndClosesTheItem) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save", 200);
  manager.BindTo(item, button);
  manager.UnbindFrom(item, button);
  EXPECT_EQ(hidden, 1) << "closing hides first";
  EXPECT_EQ(manager.LastIndex(), -1);
  EXPECT_EQ(item->Control(), nullptr);
  overlay_test::Enter(button);
  EXPECT_EQ(shown, 0);
}

TEST_F(Tooltip, RemoveAllClosesEveryItemInOrder) {
  std::vector<fw::Ref<KestovaTooltipItem>> items{
      fw::New<KestovaTooltipItem>(button, "a", 200), fw::New<KestovaTooltipItem>(other, "b", 200),
      fw::New<KestovaTooltipItem>(window_->AddNew<fw::DesktopButton>(), "c", 200)};
  std::vector<fw::Ref<KestovaTooltipItem>> order;
  // Replaces the fixture's handler, so hidden is not counted in this test. The report must come
  // before the item leaves the list, so that a handler can still look it up.
  manager.ItemHidden = [&](const fw::Ref<KestovaTooltipItem>& item) {
    order.push_back(item);
    EXPECT_GE(manager.Item(item), 0) << "still listed while reported";
  };
  for (const auto& item : items) manager.Add(item);
  manager.RemoveAll();
  EXPECT_EQ(order.size(), 3);
  for (size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(order[i] == items[i]);
  EXPECT_EQ(manager.LastIndex(), -1);
}

// Add does not reject duplicates: the same item listed twice gives LastIndex 1, and looking it up
// answers the first place, 0. An index past the end reads as nil, and removing there is ignored
// without an exception.
TEST_F(Tooltip, LookupsAndDuplicates) {
  auto item = fw::New<KestovaTooltipItem>(button, "a", 200);
  manager.Add(item);
  manager.Add(item);
  EXPECT_EQ(manager.LastIndex(), 1);
  EXPECT_EQ(manager.Item(item), 0);
  EXPECT_TRUE(manager.Item(button) == item);
  EXPECT_TRUE(manager.Item(other).IsNil());
  EXPECT_TRUE(manager.Item(int64_t(2)).IsNil());
  manager.RemoveAt(5);
  EXPECT_EQ(manager.LastIndex(), 1);
}

// The item is passed directly and never added to the manager. One report for each known action is
// expected, and "toggle" changes neither count.
TEST_F(Tooltip, ExecuteIgnoresCaseAndUnknownActions) {
  auto item = fw::New<KestovaTooltipItem>(button, "a", 200);
  manager.Execute("SHOW", item);
  manager.Execute("Hide", item);
  manager.Execute("toggle", item);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
}

// The second BindTo is accepted because the lookup goes by the item's own control, which is
// button, so other still counts as free. The item is then listed twice, yet it shows only for the
// control it was built for.
TEST_F(Tooltip, AnItemBoundToAnotherControlShowsNothingThere) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "a", 200);
  manager.BindTo(item, button);
  manager.BindTo(item, other);
  EXPECT_EQ(manager.LastIndex(), 1);
  Pointer(100, 100);
  overlay_test::Enter(other);
  EXPECT_EQ(shown, 0);
  overlay_test::Enter(button);
  EXPECT_EQ(shown, 2);
}

TEST_F(Tooltip, AStaticTooltipHidesWhenItsWindowLosesActivation) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "static", 200);
  auto plain = fw::New<KestovaTooltipItem>(other, "plain", 200);
  manager.Add(item);
  manager.Add(plain);
  // A static tooltip is the kind that goes away with its activation; the plain one beside it is
  // there to show that the rule does not reach further.
  item->IsStatic = true;
  Pointer(100, 100);
  plain->Show();
  item->Show();
  // The tooltip has to become active first, because it can only lose an activation it holds.
  QApplication::setActiveWindow(item->Window());
  QApplication::setActiveWindow(window_);
  EXPECT_FALSE(item->Window()->IsVisible());
  EXPECT_FALSE(item->IsShown);
  EXPECT_EQ(hidden, 1) << "once, for the static item";
  EXPECT_TRUE(plain->Window()->IsVisible()) << "a non-static window stays";
}

// A word cannot be split, so the long one overflows the limit of 40 and "ab" starts a new line.
// The window is 40 + 2 * 5 = 50 wide, not as wide as the word.
TEST_F(Tooltip, AWordWiderThanTheLimitStandsOnItsOwnLine) {
  // maximumWidth 50 and padding 5: a limit of 40.
  ASSERT_GT(WidthOf("Supercalifragilistic"), 40);
  auto item = fw::New<KestovaTooltipItem>(button, "Supercalifragilistic ab", 50);
  EXPECT_EQ(item->TextLines(), (QStringList{"Supercalifragilistic", "ab"}));
  EXPECT_EQ(item->Window()->Width(), 50) << "the measured width is capped at the limit";
}

TEST_F(Tooltip, APaintFillsTheBackgroundColour) {
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save the file", 200);
  item->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0)));
  item->HasBackgroundColor(true);
  Pointer(100, 100);
  item->Show();
  const QImage image = item->Window()->grab().toImage();
  // Point (1, 1) lies inside the 5-point padding, where no text can cover the fill.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0)) << "the padding shows the fill";
}

// ---------------------------------------------------------------------------
// A text tooltip drawn at scale factors 1 and 2
// ---------------------------------------------------------------------------

class TooltipAtScale : public Tooltip, public ::testing::WithParamInterface<double> {};

// Renders at the given scale and finds the first text pixel from the left and from the top. At
// scale 2 the text must start at pixel 10 or later and before pixel 16; at scale 1, from 5 and
// before 8. Both outer corners must be red, so the fill has to cover the whole scaled window.
TEST_P(TooltipAtScale, BackgroundFillsTheWindowAndTheTextKeepsItsPadding) {
  const double s = GetParam();
  FakeDisplays displays({{0, 0, 640, 480}});
  auto item = fw::New<KestovaTooltipItem>(button, "Save", 200);
  item->HasBackgroundColor(true);
  item->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0)));
  item->HasTextColor(true);
  item->TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 255)));
  Pointer(100, 100);
  item->Show();
  KestovaTooltipWindow* window = item->Window();
  const QImage image = Render(window, s);
  ASSERT_EQ(image.size(), QSize(int(window->Width() * s), int(window->Height() * s)));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(255, 0, 0));
  // Text (blue-ish) somewhere, and only inside the 5-point padding.
  int textLeft = image.width(), textTop = image.height();
  // The fill has no blue and the text is fully blue, so a threshold of 128 also sorts the blended
  // pixels at glyph edges. The image's own size serves as the "nothing found" value checked after
  // the loop.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).blue() > 128) {
        textLeft = std::min(textLeft, x);
        textTop = std::min(textTop, y);
      }
  ASSERT_LT(textLeft, image.width()) << "no text drawn";
  EXPECT_GE(textLeft, int(5 * s));
  EXPECT_GE(textTop, int(5 * s));
  EXPECT_LT(textLeft, int(8 * s)) << "the text starts at the padding";
}

INSTANTIATE_TEST_SUITE_P(Scales, TooltipAtScale, ::testing::Values(1.0, 2.0));

// A subclass may count its items differently; the index guards read the
// list itself, so nothing past its end is read or removed.
class OverCountingTooltip : public KestovaTooltip {
 public:
  // With one item in the list the inherited answer is 0 and this one is 2, so index 1 looks valid
  // to anyone who trusts the count.
  int64_t LastIndex() const override { return KestovaTooltip::LastIndex() + 2; }
};

// Index 1 lies within the inflated count but past the one real item. Reading it must give nil and
// removing it must do nothing, after which the item is still at index 0.
TEST_F(Tooltip, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  OverCountingTooltip over;
  const auto only = fw::New<KestovaTooltipItem>(button, "only", 200);
  over.Add(only);
  EXPECT_TRUE(over.Item(int64_t(1)).IsNil());
  over.RemoveAt(1);
  EXPECT_EQ(over.Item(int64_t(0)), only);
  EXPECT_EQ(over.Item(only), 0);
}
