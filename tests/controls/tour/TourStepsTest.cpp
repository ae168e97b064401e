// The tour's step list, settings, iteration and refusals; no window shown.

#include "tests/controls/tour/TourTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopContainer.h"

namespace {

using Item = KestovaTour::Item;

// Checks the tour as a plain list with settings, with no window on screen. Steps built here aim at
// a fixed rectangle, so they need no control, and their titles serve as marks for reading the
// order back. Most tests change a list and compare the joined titles or the stored position. The
// others provoke refusals and check that the tour is left idle and its data unchanged.
Item Step(const char* title) { return fw::New<KestovaTourItem>(fw::Rect(0, 0, 10, 10), title, ""); }

QString Titles(KestovaTour& tour) {
  QStringList out;
  // LastIndex is the last valid index, not a count, hence the "<=". An empty tour gives -1, so the
  // loop doesn't run and the result is an empty string.
  for (int64_t i = 0; i <= tour.LastIndex(); ++i) out << tour.ItemAt(i)->Title;
  return out.join(',');
}

TEST(TourSteps, ANewTour) {
  KestovaTour tour;
  EXPECT_EQ(tour.LastIndex(), -1);
  EXPECT_EQ(tour.CurrentStep(), 0);
  EXPECT_FALSE(tour.CurrentStepItem());
  EXPECT_FALSE(tour.Active());
  EXPECT_EQ(tour.Window(), nullptr);
  int visited = 0;
  for (const Item& step : tour) {
    (void)step;
    ++visited;
  }
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(tour.CaptionNext(), QStringLiteral("Next"));
  EXPECT_EQ(tour.CaptionDone(), QStringLiteral("Done"));
  EXPECT_EQ(tour.CaptionPrevious(), QStringLiteral("Previous"));
  EXPECT_EQ(tour.StepTextFormat, QStringLiteral("{current} of {max}"));
  EXPECT_EQ(tour.AnimationLength, 250);
  EXPECT_EQ(tour.BorderRadius, 10);
  // Stop, Reset and Unhighlight on an idle tour change nothing.
  tour.Stop();
  tour.Reset();
  tour.Unhighlight();
  EXPECT_FALSE(tour.Active());
}

struct AddAtCase {
  int64_t index;
  const char* expected;
};

class TourAddAt : public ::testing::TestWithParam<AddAtCase> {};

// The list holds two steps before the insert. Index -5 is raised to 0, 2 is the place just after
// the last step, and 7 is appended as well.
TEST_P(TourAddAt, InsertsClampsOrAppends) {
  KestovaTour tour;
  tour.Add(Step("a"));
  tour.Add(Step("b"));
  tour.AddAt(GetParam().index, Step("s"));
  EXPECT_EQ(Titles(tour), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Tour, TourAddAt,
                         ::testing::Values(AddAtCase{-5, "s,a,b"}, AddAtCase{0, "s,a,b"},
                                           AddAtCase{1, "a,s,b"}, AddAtCase{2, "a,b,s"},
                                           AddAtCase{7, "a,b,s"}));

TEST(TourSteps, NilStepsAreIgnoredAndRemovalsOutOfRangeChangeNothing) {
  KestovaTour tour;
  tour.Add(nullptr);
  tour.AddAt(0, nullptr);
  // The null in the middle is skipped without leaving a gap, so "b" gets index 1.
  tour.AddMultiple({Step("a"), nullptr, Step("b")});
  tour.AddMultiple({});
  EXPECT_EQ(Titles(tour), QStringLiteral("a,b"));
  EXPECT_FALSE(tour.ItemAt(-1));
  EXPECT_FALSE(tour.ItemAt(2));
  tour.RemoveAt(-1);
  tour.RemoveAt(2);
  // Still two steps: neither -1 nor 2 removed a neighbour.
  EXPECT_EQ(tour.LastIndex(), 1);
  tour.RemoveAt(0);
  EXPECT_EQ(Titles(tour), QStringLiteral("b"));
  tour.RemoveAll();
  EXPECT_EQ(tour.LastIndex(), -1);
}

TEST(TourSteps, IterationSharesOneCursor) {
  KestovaTour tour;
  tour.AddMultiple({Step("a"), Step("b"), Step("c")});
  QStringList seen;
  for (const Item& step : tour) seen << step->Title;
  for (const Item& step : tour) seen << step->Title;  // a full loop starts over
  EXPECT_EQ(seen.join(','), QStringLiteral("a,b,c,a,b,c"));

  seen.clear();
  for (const Item& step : tour) {
    seen << step->Title;
    break;  // leaves the cursor on "a"
  }
  // Goes on from the shared cursor instead of starting over: the broken loop gave "a", this one
  // adds only "b" and "c". A nested loop over the same tour would disturb the outer one in the
  // same way.
  for (const Item& step : tour) seen << step->Title;
  EXPECT_EQ(seen.join(','), QStringLiteral("a,b,c"));
  EXPECT_THROW(tour.Value(), fw::OutOfBoundsException);  // cursor back at -1
}

TEST(TourSteps, CurrentStepOnAnIdleTourOnlyStoresValidIndexes) {
  KestovaTour tour;
  for (int i = 0; i < 5; ++i) tour.Add(Step("s"));
  tour.CurrentStep(2);
  EXPECT_EQ(tour.CurrentStep(), 2);
  // With five steps the last valid index is 4, so 5 is just past the end. Both bad values are
  // dropped without an exception, whereas StartAt throws for them.
  tour.CurrentStep(5);
  tour.CurrentStep(-1);
  EXPECT_EQ(tour.CurrentStep(), 2);
  // On an idle tour the moves only shift the stored position, so no window is needed.
  tour.MovePrevious();
  EXPECT_EQ(tour.CurrentStep(), 1);
  tour.MoveNext();
  EXPECT_EQ(tour.CurrentStep(), 2);
}

TEST(TourSteps, RefusalsCarryTheirExactTexts) {
  KestovaTour empty;
  // Turns a refusal into "type: text". A call that doesn't throw gives an empty string, so a
  // refusal that fails to come also fails the comparison.
  auto message = [](auto&& call) {
    try {
      call();
    } catch (const fw::RuntimeException& e) {
      return QString(e.TypeName()) + ": " + e.Message();
    }
    return QString();
  };
  const QString outOfRange =
      QStringLiteral("OutOfBoundsException: Index supplied is outside the range of Tour items.");
  EXPECT_EQ(message([&] { empty.Start(); }), outOfRange);
  EXPECT_EQ(message([&] { empty.StartAt(0); }), outOfRange);
  KestovaTour five;
  for (int i = 0; i < 5; ++i) five.Add(Step("s"));
  // This tour has no window either, yet the index is what gets reported: it is checked before the
  // window.
  EXPECT_EQ(message([&] { five.StartAt(5); }), outOfRange);
  EXPECT_EQ(message([&] { five.StartAt(-1); }), outOfRange);
  EXPECT_FALSE(five.Active());

  QPointer<fw::DesktopWindow> window = new fw::DesktopWindow;
  QPointer<fw::DesktopWindow> other = new fw::DesktopWindow;
  auto* container = new fw::DesktopContainer;
  container->EmbedWithin(window);
  KestovaTour tour;
  EXPECT_EQ(
      message([&] { tour.Window(container); }),
      QStringLiteral("InvalidArgumentException: Window property value must be a DesktopWindow."));
  EXPECT_EQ(tour.Window(), nullptr);
  // Works because the refused container left the property unset; only a window that was accepted
  // makes it read-only.
  tour.Window(window);
  tour.Window(window);  // the same window again is accepted
  const QString readOnly =
      QStringLiteral("InvalidArgumentException: Window property value is read-only after set.");
  EXPECT_EQ(message([&] { tour.Window(other); }), readOnly);
  EXPECT_EQ(message([&] { tour.Window(nullptr); }), readOnly);
  EXPECT_EQ(tour.Window(), window.data());
  // The QPointers don't own the windows, so the test deletes them itself.
  delete other.data();
  delete window.data();
}

TEST(TourSteps, StartingWithoutAWindowFailsWithoutAStage) {
  KestovaTour tour;
  tour.Add(Step("a"));
  EXPECT_THROW(tour.Start(), fw::NilObjectException);
  EXPECT_THROW(tour.Highlight(fw::Rect(0, 0, 5, 5), 10), fw::NilObjectException);
  // Both calls threw, and neither may leave the tour half started.
  EXPECT_FALSE(tour.Active());
}

// A subclass may count its steps differently; the index guards read the
// list itself, so nothing past its end is read, removed or inserted at.
class OverCountingTour : public KestovaTour {
 public:
  // With one step in the list this returns 2, so indexes 1 and 2 look valid to code that trusts
  // the count.
  int64_t LastIndex() const override { return KestovaTour::LastIndex() + 2; }
};

TEST(TourSteps, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  OverCountingTour tour;
  const Item first = Step("first");
  tour.Add(first);
  EXPECT_FALSE(tour.ItemAt(1));
  tour.RemoveAt(1);
  EXPECT_EQ(tour.ItemAt(0), first);
  const Item added = Step("added");
  // Index 2 is within the overridden count, but the list holds one step, so the new one lands at
  // 1.
  tour.AddAt(2, added);
  EXPECT_EQ(tour.ItemAt(1), added) << "past the end appends";
}

}  // namespace
