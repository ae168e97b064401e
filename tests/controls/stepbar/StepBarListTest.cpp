// The step bar's properties, list operations and iteration: what they
// store, what they leave alone (the selection, events) and which repaints
// they ask for.

#include "tests/controls/stepbar/StepBarFixture.h"

#include "framework/core/Exceptions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Item = fw::Ref<KestovaStepBarItem>;

Item Step(const QString& title) { return fw::New<KestovaStepBarItem>(title, QString()); }

// LastIndex() is -1 on an empty bar, so the loop body never runs and the result is empty. The
// signed index is what makes that comparison work.
std::vector<QString> Titles(KestovaStepBar& bar) {
  std::vector<QString> out;
  for (int64_t i = 0; i <= bar.LastIndex(); ++i) out.push_back(bar.ItemAt(i)->Title());
  return out;
}

TEST_F(StepBarTest, Defaults) {
  auto* b = MakeBar(300, 40, 0);
  // The default index is 1 even with no steps in the bar, so a selection need not name an existing
  // step.
  EXPECT_EQ(b->SelectedItem(), 1);
  EXPECT_EQ(b->BorderRadius(), 20);
  EXPECT_EQ(b->PointWidth(), 0);
  EXPECT_FALSE(b->AllowNavigation());
  EXPECT_FALSE(b->UseCustomColors());
  EXPECT_EQ(b->LastIndex(), -1);
}

// Each pair holds the width assigned, then the width read back.
class PointWidthTest : public StepBarTest, public ::testing::WithParamInterface<std::pair<int64_t, int64_t>> {};

TEST_P(PointWidthTest, IsKeptWithinZeroToFifty) {
  auto* b = MakeBar(300, 40, 0);
  b->PointWidth(GetParam().first);
  EXPECT_EQ(b->PointWidth(), GetParam().second);
}
// 80 is cut to 50 and -3 is raised to 0, while 20 and the upper limit 50 itself pass unchanged.
INSTANTIATE_TEST_SUITE_P(Values, PointWidthTest,
                         ::testing::Values(std::pair<int64_t, int64_t>{80, 50}, std::pair<int64_t, int64_t>{-3, 0},
                                           std::pair<int64_t, int64_t>{20, 20},
                                           std::pair<int64_t, int64_t>{50, 50}));

TEST_F(StepBarTest, AddAtClampsAndAppendsAndNilIsIgnored) {
  auto* b = MakeBar(300, 40, 0);
  b->Add(Step("a"));
  b->Add(Step("b"));
  b->Add(Step("c"));
  // With a, b, c in the bar, -5 is taken as 0 and gives first, a, b, c. Then 100 is taken as the
  // end and puts last after c, and 2 puts mid in front of b. The two nil references that follow
  // leave no gap in the list.
  b->AddAt(-5, Step("first"));
  b->AddAt(100, Step("last"));
  b->AddAt(2, Step("mid"));
  b->Add(Item());
  b->AddAt(1, Item());
  EXPECT_EQ(Titles(*b), (std::vector<QString>{"first", "a", "mid", "b", "c", "last"}));
  for (int64_t i = 0; i <= b->LastIndex(); ++i) EXPECT_EQ(b->ItemAt(i)->myParent, b);
}

TEST_F(StepBarTest, OutOfRangeAccessAndRemovalDoNothing) {
  auto* b = MakeBar(300, 40, 3);
  EXPECT_FALSE(b->ItemAt(-1));
  EXPECT_FALSE(b->ItemAt(3));
  EXPECT_EQ(b->IndexOf(Item()), -1);
  EXPECT_EQ(b->IndexOf(Step("elsewhere")), -1);
  b->RemoveAt(10);
  b->RemoveAt(-1);
  EXPECT_EQ(b->LastIndex(), 2);
}

TEST_F(StepBarTest, RemovalFreesTheItemsFromTheBar) {
  auto* b = MakeBar(300, 40, 3);
  // Held here so that the step can still be examined once the bar has let go of it.
  Item second = b->ItemAt(1);
  b->RemoveAt(1);
  EXPECT_EQ(second->myParent, nullptr);
  EXPECT_EQ(b->IndexOf(second), -1);
  Item first = b->ItemAt(0);
  b->RemoveAll();
  EXPECT_EQ(b->LastIndex(), -1);
  EXPECT_EQ(first->myParent, nullptr);
  b->RemoveAll();  // empty: nothing
}

// List operations never touch the selection: the same index then names
// another step, silently.
TEST_F(StepBarTest, InsertionBeforeTheSelectionMovesItWithoutAnEvent) {
  auto* b = MakeBar(300, 40, 0);
  Item a = Step("a");
  b->Add(a);
  b->Add(Step("b"));
  int changes = 0;
  b->SelectionChanged = [&] { ++changes; };
  // Index 1 names b at this point. After the insertion the list is new, a, b and the same index
  // names a; removing new makes it name b again.
  ASSERT_EQ(b->SelectedItem(), 1);
  b->AddAt(0, Step("new"));
  EXPECT_EQ(b->SelectedItem(), 1);
  EXPECT_EQ(b->ItemAt(b->SelectedItem()), a);
  b->RemoveAt(0);
  EXPECT_EQ(b->SelectedItem(), 1);
  EXPECT_EQ(changes, 0);
}

TEST_F(StepBarTest, SelectedItemKeepsAnyInteger) {
  auto* b = MakeBar(300, 40, 3);
  // The steps are 0 to 2, so both -1 and 99 name none of them, yet neither is clamped or refused.
  // The paint tests rely on -1 to show a bar with no step selected.
  b->SelectedItem(-1);
  EXPECT_EQ(b->SelectedItem(), -1);
  b->SelectedItem(99);
  EXPECT_EQ(b->SelectedItem(), 99);
}

TEST_F(StepBarTest, IterationSharesOneCursor) {
  auto* b = MakeBar(300, 40, 0);
  for (const char* t : {"a", "b", "c"}) b->Add(Step(t));
  EXPECT_THROW(b->Value(), fw::OutOfBoundsException);  // before MoveNext
  // Range loops advance a cursor kept by the bar, not one of their own. The first loop leaves it
  // on a, the second adds b and c and runs to the end, and the third starts over with a, b, c,
  // which makes six titles.
  std::vector<QString> seen;
  for (const Item& item : *b) {
    seen.push_back(item->Title());
    if (item->Title() == "a") break;
  }
  for (const Item& item : *b) seen.push_back(item->Title());  // goes on after "a"
  for (const Item& item : *b) seen.push_back(item->Title());  // a completed loop starts again
  EXPECT_EQ(seen, (std::vector<QString>{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(StepBarTest, AnItemRepaintsOnlyTheBarItIsIn) {
  auto* b = MakeBar(300, 40, 0);
  Item item = Step("a");
  // The window has to be open before paints are counted, as a hidden widget gets no paint events.
  Open();
  // The first processEvents delivers repaints still pending, such as those of Add or RemoveAt just
  // before the call, so they are not credited to the change. The second delivers what the change
  // itself asked for.
  auto paintsAfter = [&](auto change) {
    QCoreApplication::processEvents();
    const int before = b->paints;
    change();
    QCoreApplication::processEvents();
    return b->paints - before;
  };
  EXPECT_EQ(paintsAfter([&] { item->Title("free"); }), 0);
  b->Add(item);
  EXPECT_GT(paintsAfter([&] { item->Title("in the bar"); }), 0);
  EXPECT_GT(paintsAfter([&] { item->BackgroundColorActive(Group(1, 2, 3)); }), 0);
  EXPECT_EQ(paintsAfter([&] { item->Title("in the bar"); }), 0);  // unchanged
  b->RemoveAt(0);
  EXPECT_EQ(paintsAfter([&] { item->Title("removed"); }), 0);
  EXPECT_EQ(item->Title(), "removed");
}

TEST_F(StepBarTest, ItemConstructorsFillTheirFields) {
  auto icon = SolidIcon(8, 255, 0, 0);
  auto other = SolidIcon(8, 0, 0, 255);
  KestovaStepBarItem one(icon);
  EXPECT_EQ(one.IconActive(), icon);
  EXPECT_EQ(one.IconInactive(), icon);
  EXPECT_TRUE(one.Title().isEmpty());
  KestovaStepBarItem two(icon, other, "t", "d");
  EXPECT_EQ(two.IconActive(), icon);
  EXPECT_EQ(two.IconInactive(), other);
  EXPECT_EQ(two.Description(), "d");
  KestovaStepBarItem three(icon, "t", "d");
  EXPECT_EQ(three.IconInactive(), icon);
  EXPECT_EQ(three.Title(), "t");
  KestovaStepBarItem four("t", "d");
  EXPECT_FALSE(four.IconActive());
  EXPECT_EQ(four.TextAlignment(), KestovaStepBarItem::Alignments::Left);
  EXPECT_EQ(four.detectColor.Alpha(), 0);  // opaque: a transparent hit pixel never matches
}

// Random key colours may collide; a step joining a bar gets one no other
// step of that bar has (else one of the two could never be clicked).
TEST_F(StepBarTest, AJoiningStepGetsAFreshHitColour) {
  auto* b = MakeBar(300, 40, 0);
  const fw::Color same = fw::Color::RGB(10, 20, 30);
  Item a = Step("a");
  Item c = Step("c");
  Item d = Step("d");
  // Forces the collision before any step has joined. The first to join keeps the colour, and each
  // later one gives way, even d, which is inserted in front of a.
  a->detectColor = c->detectColor = d->detectColor = same;
  b->Add(a);
  b->Add(c);
  b->AddAt(0, d);
  EXPECT_EQ(a->detectColor, same);
  EXPECT_NE(c->detectColor, same);
  EXPECT_NE(d->detectColor, same);
  EXPECT_NE(c->detectColor, d->detectColor);
  const fw::Color kept = a->detectColor;
  b->Add(a);  // the same step twice does not collide with itself
  EXPECT_EQ(a->detectColor, kept);
}

}  // namespace

// Setters given the value the bar already holds: SelectedItem acts on every
// call (SelectionChanged, a new picture); the others return at once.
struct SameValueCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // characters GoogleTest accepts in a name.
  const char* name;
  std::function<void(KestovaStepBar&)> assignCurrent;
  // SelectionChanged events expected over both calls the test makes, so 2 means one for each call.
  int changes;
  bool redraws;
};
class StepBarSameValueTest : public StepBarTest, public ::testing::WithParamInterface<SameValueCase> {};

TEST_P(StepBarSameValueTest, ActsAsItsSetterSays) {
  auto* b = MakeBar(300, 40, 3);
  // These put the bar in the state the cases assign again. They come before the handler is
  // attached and the stamp is read, so their own effects are not counted. The text size case needs
  // no such line because it reads the current value itself.
  b->SelectedItem(1);
  b->DescriptionBold(true);
  int changes = 0;
  b->SelectionChanged = [&] { ++changes; };
  const uint64_t picture = b->PictureStamp();
  GetParam().assignCurrent(*b);
  GetParam().assignCurrent(*b);
  EXPECT_EQ(changes, GetParam().changes);
  EXPECT_EQ(b->PictureStamp() != picture, GetParam().redraws);
  EXPECT_EQ(b->SelectedItem(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, StepBarSameValueTest,
    ::testing::Values(SameValueCase{"SelectedItem", [](KestovaStepBar& b) { b.SelectedItem(1); }, 2, true},
                      SameValueCase{"DescriptionBold", [](KestovaStepBar& b) { b.DescriptionBold(true); }, 0, false},
                      SameValueCase{"DescriptionTextSize",
                                    [](KestovaStepBar& b) { b.DescriptionTextSize(b.DescriptionTextSize()); }, 0,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });
