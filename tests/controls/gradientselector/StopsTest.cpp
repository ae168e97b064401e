// The stop list: the control's operations, the transforms the renderers
// run, the one iteration cursor, and which changes ask for a repaint.

#include "GradientTest.h"

#include "controls/gradientselector/KestovaGradientStops.h"
#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Checks a gradient's stop list at two levels. The plain tests hand literal lists to the
// KestovaGradient transforms and compare what comes back, while the fixture tests drive a selector
// through its own calls and read the list again with PositionsOf and StopsOf. Stops are reference
// objects, so many checks ask whether two entries are the same object and not merely whether their
// fields agree. The repaint tests depend on order: Settle gives a paint count to start from, the
// change is made, and the count is read again, either at once or after another Settle.
struct KestovaGradientSelectorTestAccess {
  static KestovaGradient::Stops copyValues(const KestovaGradientSelector& s) { return s.CopyValues(); }
};

namespace {

using namespace gradienttest;
using KestovaGradient::Stops;

// Takes the position first because most tests vary only that; the KSColor constructor wants the
// colour first. Left out, the scale is 50 and the colour black.
fw::Ref<KSColor> Stop(int64_t position, int64_t scale = 50, fw::Color c = Rgb(0, 0, 0)) {
  return fw::New<KSColor>(c, position, scale);
}

// ---- Transforms ------------------------------------------------------------------

TEST(GradientStops, SortIsStableAndLeavesTheExcludedStopOut) {
  // Equal positions in pairs make stability visible: 50, 10, 50, 10 must come back as indexes 1,
  // 3, 0, 2. Comparing positions alone would not notice two equal stops trading places.
  Stops values{Stop(50), Stop(10), Stop(50), Stop(10)};
  const Stops sorted = KestovaGradient::SortValues(values, nullptr);
  ASSERT_EQ(sorted.size(), 4u);
  // The second, the fourth, the first and the third: the same objects.
  EXPECT_TRUE(sorted[0] == values[1]);
  EXPECT_TRUE(sorted[1] == values[3]);
  EXPECT_TRUE(sorted[2] == values[0]);
  EXPECT_TRUE(sorted[3] == values[2]);
  // The stop to leave out is matched as an object. values[1] also stands at 10 and has the same
  // colour and scale, yet it stays and comes first.
  const Stops without = KestovaGradient::SortValues(values, values[3]);
  ASSERT_EQ(without.size(), 3u);
  EXPECT_TRUE(without[0] == values[1]);
  EXPECT_TRUE(KestovaGradient::SortValues({}, nullptr).empty());
}

// One gap between two stops. The scale belongs to the stop at `from` and says how far along the
// gap, in percent, the blend goes.
struct ScaleCase {
  std::string name;
  int64_t from, to, scale;
  int64_t expected;  // position of the intermediate stop
};

class InsertScaleValuesTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(InsertScaleValuesTest, PlacesTheBlendWhereScaleSays) {
  const ScaleCase& c = GetParam();
  // The second stop's 70 must have no influence: it has no gap after it, so the blend's place
  // follows from c.scale alone.
  const Stops in{Stop(c.from, c.scale, Rgb(255, 0, 0)), Stop(c.to, 70, Rgb(0, 0, 255))};
  const Stops out = KestovaGradient::InsertScaleValues(in);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]->Position, c.from);
  EXPECT_EQ(out[1]->Position, c.expected);
  EXPECT_EQ(out[2]->Position, c.to);
  // Each channel is the halved sum with the fraction dropped: (255 + 0) / 2 gives 127 for red and
  // for blue.
  EXPECT_EQ(out[1]->Value, Rgb(127, 0, 127));
  // The scale has been turned into a real stop by now, so every stop returned carries the neutral
  // 50, even the last, which came in with 70.
  for (const auto& s : out) EXPECT_EQ(s->Scale, 50);
  // New objects: the input is untouched.
  EXPECT_FALSE(out[0] == in[0]);
  EXPECT_EQ(in[0]->Scale, c.scale);
}

// Whole-number arithmetic would put the blend of 0 to 58 at 29. The 28 expected here is what
// doubles give: 0.58 * 0.5 is 0.29, and 0.29 * 100 comes to 28.999999999999996, which truncates to
// 28. From 10 to 68 the start is added and the result is 39. Changing the order or type of the
// arithmetic can shift these by one.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertScaleValuesTest,
    ::testing::Values(ScaleCase{"RedBlueAtQuarter", 0, 100, 25, 25},
                      // Just below a whole number: truncation, not rounding.
                      ScaleCase{"ZeroTo58", 0, 58, 50, 28}, ScaleCase{"TenTo68", 10, 68, 50, 39},
                      ScaleCase{"ZeroTo29AtFull", 0, 29, 100, 28}),
    [](const auto& info) { return info.param.name; });

TEST(GradientStops, InsertScaleValuesOfOneOrNoStop) {
  // With no second stop there is no gap to blend, so the single stop comes back alone, its 80
  // reset to 50.
  const Stops one = KestovaGradient::InsertScaleValues({Stop(30, 80)});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->Scale, 50);
  EXPECT_TRUE(KestovaGradient::InsertScaleValues({}).empty());
}

TEST(GradientStops, InvertMirrorsPositionsAndScalePoints) {
  // The red channel tags each stop, so the expected table can tell which input ended up where.
  const Stops in{Stop(0, 30, Rgb(1, 0, 0)), Stop(40, 70, Rgb(2, 0, 0)), Stop(100, 50, Rgb(3, 0, 0))};
  const Stops out = KestovaGradient::InvertColors(in);
  ASSERT_EQ(out.size(), 3u);
  // Positions become 100 - p and the order is reversed. A scale describes a gap, so it moves to
  // the stop that now begins that gap: the gap from 40 to 100 had 70, and its mirror from 0 to 60
  // gets 100 - 70 = 30. The last stop begins no gap and gets 0, whatever it held before.
  const int64_t expected[3][3] = {{0, 30, 3}, {60, 70, 2}, {100, 0, 1}};  // position, scale, red
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(out[i]->Position, expected[i][0]) << i;
    EXPECT_EQ(out[i]->Scale, expected[i][1]) << i;
    EXPECT_EQ(out[i]->Value.Red(), expected[i][2]) << i;
  }
  const Stops single = KestovaGradient::InvertColors({Stop(30, 80)});
  EXPECT_EQ(single[0]->Position, 70);
  // A lone stop counts as the last one, so its scale is 0 and not 100 - 80 = 20.
  EXPECT_EQ(single[0]->Scale, 0);
}

TEST(GradientStops, BlendIsTheTruncatedMeanAndOpaque) {
  // Green shows the truncation: (10 + 15) / 2 is 12.5 and becomes 12. The next line swaps the
  // arguments, since the blend must not depend on their order.
  EXPECT_EQ(KestovaGradient::BlendRGB(Rgb(255, 10, 0), Rgb(0, 15, 255)), Rgb(127, 12, 127));
  EXPECT_EQ(KestovaGradient::BlendRGB(Rgb(0, 15, 255), Rgb(255, 10, 0)), Rgb(127, 12, 127));
  const fw::Color half = KestovaGradient::BlendRGB(fw::Color::RGB(200, 0, 0, 128), fw::Color::RGB(0, 0, 0, 128));
  // Alpha counts transparency here, so 0 is opaque: two half-transparent colours still blend to an
  // opaque one.
  EXPECT_EQ(half.Alpha(), 0);
}

TEST(GradientStops, CopyGivesNewStopsAtScale50) {
  const Stops in{Stop(10, 70)};
  const Stops out = KestovaGradient::CopyColorsArray(in);
  EXPECT_EQ(out[0]->Scale, 50);
  out[0]->Position = 99;
  EXPECT_EQ(in[0]->Position, 10);
}

// ---- The control's list ------------------------------------------------------------

class StopListTest : public SelectorTest {};

// The whole list copied as CopyColorsArray copies it: new stops in list
// order, each Value (alpha included) and Position kept and Scale 50, the
// list itself untouched, and neither side reaching the other afterwards.
struct StopFields {
  fw::Color value;
  int64_t position, scale;
};
struct CopyCase {
  std::string name;
  std::vector<StopFields> stops;  // added in this order
  bool firstAddedTwice = false;  // the list holds its first stop object twice
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as CopyCase. A failure then shows the case's name instead of a dump of
// bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

// SelectorTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class CopyValuesTest : public SelectorTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyValuesTest, CopiesTheListAsCopyColorsArrayDoes) {
  const CopyCase& c = GetParam();
  Make(200, 40);
  for (const StopFields& f : c.stops) sel->AddValue(fw::New<KSColor>(f.value, f.position, f.scale));
  // Adds the very object already at the front, not an equal one, so the list has two entries for
  // one stop.
  if (c.firstAddedTwice) sel->AddValue(StopsOf(*sel).front());
  const Stops list = StopsOf(*sel);

  const Stops copy = KestovaGradientSelectorTestAccess::copyValues(*sel);
  const Stops expected = KestovaGradient::CopyColorsArray(list);
  ASSERT_EQ(copy.size(), expected.size());
  for (size_t i = 0; i < copy.size(); ++i) {
    // Compares the whole word so that a lost or altered alpha fails too.
    EXPECT_EQ(copy[i]->Value.ToWord(), expected[i]->Value.ToWord()) << i;
    EXPECT_EQ(copy[i]->Position, expected[i]->Position) << i;
    EXPECT_EQ(copy[i]->Scale, 50) << i;
    for (const auto& stop : list) EXPECT_NE(copy[i], stop) << i << " is a stop of the list";
    // Matters for OneStopTwice: the two entries that share a stop must yield two separate copies.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(copy[i], copy[j]) << i << " and " << j << " are one stop";
  }
  // The list as it was: the same objects, their own scales.
  EXPECT_EQ(StopsOf(*sel), list);
  for (size_t i = 0; i < list.size(); ++i) {
    // The extra entry has no field set of its own. In OneStopTwice the list has three entries for
    // two sets, so index 2 maps back to set 0.
    const StopFields& added = c.stops[c.firstAddedTwice && i == c.stops.size() ? 0 : i];
    EXPECT_EQ(list[i]->Scale, added.scale) << i;
  }
  // Independent both ways.
  for (const auto& stop : copy) {
    // Adding, rather than assigning, also exposes a shared copy: it would be raised by 2000 and
    // fail the last check below.
    stop->Position += 1000;
    stop->Value = Rgb(1, 2, 3);
  }
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->Position, expected[i]->Position) << i;
  for (const auto& stop : list) stop->Position = -7;
  for (size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy[i]->Position, expected[i]->Position + 1000) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CopyValuesTest,
    ::testing::Values(CopyCase{"Empty", {}},
                      CopyCase{"One", {{fw::Color::RGB(255, 0, 0, 128), 30, 70}}},
                      // Not in order, two at one place, positions beyond 0-100 and scales of any size.
                      CopyCase{"Several",
                               {{kBlue, 80, 10},
                                {kRed, 20, 90},
                                {Rgb(0, 255, 0), 20, 50},
                                {fw::Color::RGB(0, 0, 0, 200), 130, -5},
                                {Rgb(9, 9, 9), -5, 100}}},
                      CopyCase{"OneStopTwice", {{kRed, 40, 70}, {kBlue, 60, 30}}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(StopListTest, IterationVisitsListOrderWithOneSharedCursor) {
  KestovaGradientSelector s;
  EXPECT_FALSE(s.MoveNext());  // no stops: False, cursor back before the first
  EXPECT_THROW(s.Value(), fw::OutOfBoundsException);
  s.AddValue(Rgb(1, 0, 0), 80, 50);
  s.AddValue(Rgb(2, 0, 0), 20, 50);
  s.AddValue(Rgb(3, 0, 0), 50, 50);
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{80, 20, 50}));
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{80, 20, 50}));  // a finished loop starts over
  // A loop left early leaves the cursor; the next goes on after it.
  for (const auto& stop : s) {
    // The cursor belongs to the selector, not to the loop. It stays on the 80, so the next walk
    // gives only 20 and 50, then runs off the end and resets.
    if (stop->Position == 80) break;
  }
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{20, 50}));
  EXPECT_THROW(s.Value(), fw::OutOfBoundsException);  // back before the first
}

TEST_F(StopListTest, StopsAreSharedObjects) {
  KestovaGradientSelector s;
  auto stop = Stop(30);
  s.AddValue(stop);
  s.AddValue(fw::Ref<KSColor>());  // Nil: nothing
  // Moved after it was added: the list must report 60, because it holds the caller's object and no
  // copy.
  stop->Position = 60;
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{60}));
  EXPECT_TRUE(StopsOf(s)[0] == stop);
}

TEST_F(StopListTest, FindMarkerComparesAllOfTheColour) {
  KestovaGradientSelector s;
  s.AddValue(fw::Color::RGB(10, 20, 30), 40, 50);
  s.AddValue(fw::Color::RGB(10, 20, 30, 1), 40, 50);
  // Both stops agree in red, green, blue and position, so only the alpha can lead to index 1
  // instead of 0.
  EXPECT_EQ(s.FindMarker(fw::Color::RGB(10, 20, 30, 1), 40), 1);
  EXPECT_EQ(s.FindMarker(fw::Color::RGB(10, 20, 30, 2), 40), -1);
  EXPECT_EQ(s.FindMarker(fw::Color::RGB(10, 20, 30), 41), -1);
  EXPECT_EQ(s.FindMarker(StopsOf(s)[1]), 1);
  EXPECT_EQ(s.FindMarker(Stop(40)), -1);  // equal fields, another object
}

TEST_F(StopListTest, AStopHeldTwiceIsDeletedTwice) {
  KestovaGradientSelector s;
  auto twice = Stop(10);
  s.AddValue(twice);
  s.AddValue(Rgb(1, 1, 1), 20, 50);
  s.AddValue(twice);
  // One call takes out both entries of this object and leaves the stop between them.
  s.DeleteValue(twice);
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{20}));
  s.DeleteValue(Stop(20));  // not in the list: nothing
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{20}));
}

TEST_F(StopListTest, InsertOutOfRangeRaisesAndChangesNothing) {
  KestovaGradientSelector s;
  s.AddValue(Rgb(0, 0, 0), 10, 50);
  // With one stop the valid indexes are 0 and 1, so -1 and 2 are the nearest values outside on
  // either side.
  EXPECT_THROW(s.InsertValue(-1, Rgb(0, 0, 0), 5), fw::OutOfBoundsException);
  EXPECT_THROW(s.InsertValue(2, Rgb(0, 0, 0), 5), fw::OutOfBoundsException);
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{10}));
  s.InsertValue(1, Rgb(0, 0, 0), 30);  // the count itself appends
  s.InsertValue(0, Rgb(0, 0, 0), 0);
  EXPECT_EQ(PositionsOf(s), (std::vector<int64_t>{0, 10, 30}));
  EXPECT_EQ(StopsOf(s)[0]->Scale, 50);
}

// Out-of-range indexes are silent and ask for no repaint.
struct SilentCase {
  std::string name;
  std::function<void(KestovaGradientSelector&, int64_t)> call;
};

// Unlike InsertValue, which raises, these calls ignore a bad index.
class SilentIndexTest : public SelectorTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentIndexTest, IndexOutsideTheListDoesNothing) {
  Make(200, 60);
  sel->AddValue(Rgb(9, 9, 9), 40, 50);
  const int before = Settle();
  // With one stop only index 0 exists, so 1, the count itself, is already outside; InsertValue
  // would accept it.
  for (int64_t index : {int64_t(-1), int64_t(1)}) GetParam().call(*sel, index);
  EXPECT_EQ(Settle(), before);
  auto stops = StopsOf(*sel);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0]->Position, 40);
  EXPECT_EQ(stops[0]->Value, Rgb(9, 9, 9));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SilentIndexTest,
    ::testing::Values(
        SilentCase{"DeleteValue", [](KestovaGradientSelector& s, int64_t i) { s.DeleteValue(i); }},
        SilentCase{"UpdateColour", [](KestovaGradientSelector& s, int64_t i) { s.UpdateValue(i, Rgb(1, 2, 3)); }},
        SilentCase{"UpdateBoth", [](KestovaGradientSelector& s, int64_t i) { s.UpdateValue(i, Rgb(1, 2, 3), 7); }},
        SilentCase{"UpdatePosition", [](KestovaGradientSelector& s, int64_t i) { s.UpdateValue(i, int64_t(7)); }}),
    [](const auto& info) { return info.param.name; });

// ---- Repaints ------------------------------------------------------------------------

struct RefreshCase {
  std::string name;
  bool noUpdate;  // NoUpdate while the change is made
  std::function<void(KestovaGradientSelector&)> change;
  int paints;      // paints the change asks for
  bool immediate;  // the paint happens before the call returns
  // False for the list operations, where a repeat is a fresh change: a second AddValue adds
  // another stop.
  bool setter = true;  // a property: the same value again asks for nothing
};

class RefreshTest : public SelectorTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshTest, PaintsAsTheTableSays) {
  const RefreshCase& c = GetParam();
  Make(200, 60);
  sel->AddValue(Rgb(255, 0, 0), 0, 50);
  sel->NoUpdate(c.noUpdate);
  // Taken after NoUpdate is set, so paints still owed for the setup are not charged to the change.
  const int before = Settle();
  c.change(*sel);
  // Reads the counter without settling, so only a paint made inside the call itself can show up
  // here.
  EXPECT_EQ(sel->paints - before, c.immediate ? 1 : 0) << "before returning";
  EXPECT_EQ(Settle() - before, c.paints);
  if (!c.setter) return;
  // The same value again asks for nothing more.
  const int again = Settle();
  c.change(*sel);
  EXPECT_EQ(Settle(), again) << "unchanged value";
}



// NoUpdate does not hold back everything. Angle, BGColor and the list changes stay silent under
// it, while the border and marker colours, Style, AntiAliasRadial, ShowControls and FillBackground
// still paint. FillBackgroundColourWhileOn makes two changes and expects one paint, since deferred
// requests merge.
INSTANTIATE_TEST_SUITE_P(
    Table, RefreshTest,
    ::testing::Values(
        RefreshCase{"Angle", false, [](auto& s) { s.Angle(30); }, 1, false},
        RefreshCase{"AngleHeld", true, [](auto& s) { s.Angle(30); }, 0, false},
        RefreshCase{"BGColorHeld", true, [](auto& s) { s.BGColor(kRed); }, 0, false},
        RefreshCase{"BorderColorHeld", true, [](auto& s) { s.BorderColor(kRed); }, 1, false},
        RefreshCase{"MarkerBGColorHeld", true, [](auto& s) { s.MarkerBGColor(kRed); }, 1, false},
        RefreshCase{"MarkerBorderColorHeld", true, [](auto& s) { s.MarkerBorderColor(kRed); }, 1, false},
        RefreshCase{"StyleHeld", true, [](auto& s) { s.Style(KestovaGradientSelector::Styles::Radial); }, 1, false},
        RefreshCase{"AntiAliasRadialHeld", true, [](auto& s) { s.AntiAliasRadial(true); }, 1, false},
        RefreshCase{"ShowControlsAtOnce", true, [](auto& s) { s.ShowControls(false); }, 1, true},
        RefreshCase{"FillBackgroundOnLater", true, [](auto& s) { s.FillBackground(true); }, 1, false},
        RefreshCase{"FillBackgroundColourWhileOff", false, [](auto& s) { s.FillBackgroundColor(kRed); }, 0, false},
        RefreshCase{"FillBackgroundColourWhileOn", false,
                    [](auto& s) { s.FillBackground(true); s.FillBackgroundColor(kRed); }, 1, false},
        RefreshCase{"ScaleMarkerBGColor", false, [](auto& s) { s.ScaleMarkerBGColor(kRed); }, 0, false},
        RefreshCase{"NoUpdateReleased", true, [](auto& s) { s.NoUpdate(false); }, 1, false},
        RefreshCase{"NoUpdateSet", false, [](auto& s) { s.NoUpdate(true); }, 0, false},
        RefreshCase{"AddValue", false, [](auto& s) { s.AddValue(kRed, 10, 50); }, 1, false, false},
        RefreshCase{"AddValueHeld", true, [](auto& s) { s.AddValue(kRed, 10, 50); }, 0, false, false},
        RefreshCase{"DeleteAllHeld", true, [](auto& s) { s.DeleteAll(); }, 0, false, false},
        RefreshCase{"UpdateValueHeld", true, [](auto& s) { s.UpdateValue(0, int64_t(70)); }, 0, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(StopListTest, FillBackgroundOffRepaintsBeforeReturning) {
  Make(200, 60);
  sel->FillBackground(true);
  const int before = Settle();
  sel->FillBackground(false);
  // No Settle here on purpose: it would also let a deferred paint through, and the test could not
  // tell the two apart. Switching the fill on, by contrast, paints later.
  EXPECT_EQ(sel->paints, before + 1);
}

TEST_F(StopListTest, BatchedChangesPaintOnce) {
  Make(200, 60);
  const int before = Settle();
  sel->NoUpdate(true);
  for (int i = 0; i <= 100; i += 10) sel->AddValue(Rgb(i, 0, 0), i, 50);
  sel->Angle(90);
  // The cast selects the overload that takes an index, not the one that takes a stop.
  sel->DeleteValue(int64_t(0));
  EXPECT_EQ(Settle(), before);
  sel->NoUpdate(false);
  // Eleven added stops, a new angle and a deletion come to a single paint, requested by the
  // release.
  EXPECT_EQ(Settle(), before + 1);
  EXPECT_FALSE(sel->NoUpdate());
}

TEST_F(StopListTest, DeleteAllOfAnEmptyListStillRepaints) {
  Make(200, 60);
  const int before = Settle();
  // Nothing is removed, yet a paint is asked for: DeleteAll does not check first whether the list
  // has stops.
  sel->DeleteAll();
  EXPECT_EQ(Settle(), before + 1);
}

}  // namespace
