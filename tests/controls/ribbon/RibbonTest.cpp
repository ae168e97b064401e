// The ribbon control: its opening, tab list, selection, removals, the For-Each
// cursor, the update lock and the change notification, on a window shown
// offscreen, and its plain face at scale factors 1 and 2.

#include "RibbonTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/values/Encodings.h"
#include "tests/support/ControlTest.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ribbontest;

class RibbonTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
    ribbon->TabChange = [this] {
      ++tabChanges;
      selectedAtChange.push_back(ribbon->SelectedTab());
    };
  }
  // Adds tabs "T0", "T1" ... to the ribbon.
  std::vector<TabRef> addTabs(int n) {
    std::vector<TabRef> tabs;
    for (int i = 0; i < n; ++i) {
      tabs.push_back(tabNamed(QStringLiteral("T%1").arg(i)));
      ribbon->AddTab(tabs.back());
    }
    return tabs;
  }
  KestovaRibbon* ribbon = nullptr;
  int tabChanges = 0;
  std::vector<TabRef> selectedAtChange;
};

TEST_F(RibbonTest, ANewRibbon) {
  EXPECT_EQ(ribbon->Count(), 0);
  EXPECT_EQ(ribbon->LastTabIndex(), -1);
  EXPECT_TRUE(ribbon->Tab(0).IsNil());
  EXPECT_TRUE(ribbon->SelectedTab().IsNil());
  EXPECT_TRUE(ribbon->TabBarVisible());
  EXPECT_FALSE(ribbon->LockUpdate());
  int loops = 0;
  for (const fw::Variant& v : *ribbon) loops += v.IsNil() ? 1 : 1;
  EXPECT_EQ(loops, 0);
  EXPECT_TRUE(Access::tick(*ribbon).IsNil());  // before Opening
}

TEST_F(RibbonTest, OpeningBuildsTheIconsBeforeRaisingOpening) {
  bool iconsAtOpening = false;
  ribbon->Opening = [&] { iconsAtOpening = !Access::tick(*ribbon).IsNil() && !Access::caret(*ribbon).IsNil(); };
  Open();
  EXPECT_TRUE(iconsAtOpening);
  const auto& tick = Access::tick(*ribbon);
  EXPECT_EQ(tick->Width(), 10);
  EXPECT_EQ(tick->Height(), 10);
  EXPECT_EQ(Access::caret(*ribbon)->Width(), 12);
  ASSERT_TRUE(Access::tabCaretBounds(*ribbon).has_value());
  EXPECT_EQ(*Access::tabCaretBounds(*ribbon), fw::Rect());
  // Three bitmaps each; the 16-pixel tick is opaque in the bottom right
  // corner, half along the diagonal, clear at the top left.
  ASSERT_EQ(tick->ImageCount(), 3);
  EXPECT_EQ(Access::caret(*ribbon)->ImageCount(), 3);
  EXPECT_EQ(Access::caret(*ribbon)->ImageAt(2)->Width(), 36);
  const auto bitmap = tick->ImageAt(1);
  ASSERT_EQ(bitmap->Width(), 16);
  const QImage image = bitmap->ToQImage();
  EXPECT_EQ(qAlpha(image.pixel(15, 15)), 255);
  EXPECT_EQ(qAlpha(image.pixel(8, 7)), 127);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

// The 12-pixel caret: rows 2 and 3 across the square with soft ends, a
// pixel narrower on each side per row below, the faint point in row 8.
TEST_F(RibbonTest, TheCaretBitmap) {
  Open();
  const QImage caret = Access::caret(*ribbon)->ImageAt(0)->ToQImage();
  ASSERT_EQ(caret.width(), 12);
  const auto alpha = [&](int x, int y) { return qAlpha(caret.pixel(x, y)); };
  for (int x = 0; x < 12; ++x) EXPECT_EQ(alpha(x, 1), 0) << x;
  EXPECT_EQ(alpha(6, 2), 255);
  EXPECT_GT(alpha(0, 2), 0);
  EXPECT_LT(alpha(0, 2), 255);
  EXPECT_GT(alpha(11, 3), 0);
  EXPECT_EQ(alpha(0, 4), 0);
  EXPECT_GT(alpha(1, 4), 0);
  EXPECT_EQ(alpha(6, 6), 255);
  EXPECT_GT(alpha(5, 8), 0);
  EXPECT_LT(alpha(5, 8), 255);
  EXPECT_GT(alpha(6, 8), 0);
  EXPECT_EQ(alpha(4, 8), 0);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(alpha(x, 9), 0) << x;
}

TEST_F(RibbonTest, TheFirstPaintSelectsTheFirstTabSilently) {
  const auto tabs = addTabs(3);
  EXPECT_TRUE(ribbon->SelectedTab().IsNil());  // adding selects nothing
  Open();
  EXPECT_EQ(ribbon->SelectedTab(), tabs[0]);
  EXPECT_EQ(tabChanges, 0);
}

TEST_F(RibbonTest, AddTabTakesTheSameTabTwiceAndRefusesNil) {
  const auto tab = tabNamed(QStringLiteral("Twice"));
  ribbon->AddTab(tab);
  ribbon->AddTab(tab);
  EXPECT_EQ(ribbon->Count(), 2);
  EXPECT_THROW(ribbon->AddTab(nullptr), fw::NilObjectException);
  EXPECT_EQ(ribbon->Count(), 2);
  ribbon->Remove(tab);  // the first occurrence only
  EXPECT_EQ(ribbon->Count(), 1);
  EXPECT_EQ(ribbon->Tab(0), tab);
}

struct RemovalCase {
  const char* name;
  int tabs;
  int selected;  // index selected before, −1 for none
  int removed;
  int expected;  // index (in the list before) selected after, −1 for Nil
};

class RibbonRemoval : public RibbonTest, public ::testing::WithParamInterface<RemovalCase> {};

// Whichever tab goes, the one before it (or the first) becomes selected,
// with one TabChange; by tab and by position alike.
TEST_P(RibbonRemoval, SelectsTheTabBefore) {
  const RemovalCase& c = GetParam();
  for (bool byPosition : {false, true}) {
    ribbon->RemoveAll();
    const auto tabs = addTabs(c.tabs);
    if (c.selected >= 0) ribbon->SelectedTab(tabs[size_t(c.selected)]);
    tabChanges = 0;
    if (byPosition)
      ribbon->Remove(int64_t(c.removed));
    else
      ribbon->Remove(tabs[size_t(c.removed)]);
    EXPECT_EQ(tabChanges, 1);
    EXPECT_EQ(ribbon->Count(), c.tabs - 1);
    if (c.expected < 0)
      EXPECT_TRUE(ribbon->SelectedTab().IsNil());
    else
      EXPECT_EQ(ribbon->SelectedTab(), tabs[size_t(c.expected)]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RibbonRemoval,
                         ::testing::Values(RemovalCase{"ThirdOfFourSelected", 4, 2, 2, 1},
                                           RemovalCase{"First", 4, 0, 0, 1},
                                           RemovalCase{"Only", 1, 0, 0, -1},
                                           RemovalCase{"NotSelected", 4, 0, 3, 2},
                                           RemovalCase{"NothingSelected", 3, -1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibbonTest, RemovingNothingRaisesNothing) {
  const auto tabs = addTabs(2);
  ribbon->Remove(int64_t(-1));
  ribbon->Remove(ribbon->Count());
  ribbon->Remove(TabRef());
  ribbon->Remove(tabNamed(QStringLiteral("Stranger")));
  EXPECT_EQ(ribbon->Count(), 2);
  EXPECT_EQ(tabChanges, 0);
}

TEST_F(RibbonTest, EveryAssignmentAndRemoveAllRaiseTabChange) {
  ribbon->RemoveAll();  // an empty ribbon too
  EXPECT_EQ(tabChanges, 1);
  const auto tabs = addTabs(2);
  ribbon->SelectedTab(tabs[1]);
  ribbon->SelectedTab(tabs[1]);
  EXPECT_EQ(tabChanges, 3);
  const auto stranger = tabNamed(QStringLiteral("Stranger"));
  ribbon->SelectedTab(stranger);  // taken as it is
  EXPECT_EQ(ribbon->SelectedTab(), stranger);
  ribbon->RemoveAll();
  EXPECT_EQ(tabChanges, 5);
  EXPECT_EQ(ribbon->Count(), 0);
  EXPECT_TRUE(ribbon->SelectedTab().IsNil());
}

// On a shown ribbon, Nil selects the first tab again by the paint that the
// assignment makes at once, before TabChange.
TEST_F(RibbonTest, NilOnAShownRibbonSelectsTheFirstTabBeforeTabChange) {
  const auto tabs = addTabs(3);
  Open();
  ribbon->SelectedTab(tabs[2]);
  ribbon->SelectedTab(nullptr);
  ASSERT_EQ(selectedAtChange.size(), 2u);
  EXPECT_EQ(selectedAtChange[1], tabs[0]);
}

TEST_F(RibbonTest, RemovedTabsKeepReportingToTheRibbon) {
  const auto tabs = addTabs(2);
  Open();
  ribbon->Remove(tabs[0]);
  const int64_t before = Access::placingPasses(*ribbon);
  tabs[0]->Caption(QStringLiteral("gone"));
  EXPECT_EQ(Access::placingPasses(*ribbon), before + 1);
}

struct CursorCase {
  const char* name;
  int stopAfter;  // tabs visited by the first loop before leaving it; −1 runs to the end
  std::vector<int> second;
  std::vector<int> third;
};

class RibbonCursor : public RibbonTest, public ::testing::WithParamInterface<CursorCase> {};

// One cursor: a loop left early is continued by the next one; a finished
// loop starts the next from the first tab.
TEST_P(RibbonCursor, LoopsShareOneCursor) {
  const CursorCase& c = GetParam();
  const auto tabs = addTabs(4);
  const auto index = [&](const fw::Variant& v) {
    for (size_t i = 0; i < tabs.size(); ++i)
      if (v.As<KestovaRibbonTab>() == tabs[i]) return int(i);
    return -1;
  };
  int visited = 0;
  for (const fw::Variant& v : *ribbon) {
    (void)v;
    if (++visited == c.stopAfter) break;
  }
  std::vector<int> second, third;
  for (const fw::Variant& v : *ribbon) second.push_back(index(v));
  for (const fw::Variant& v : *ribbon) third.push_back(index(v));
  EXPECT_EQ(second, c.second);
  EXPECT_EQ(third, c.third);
}

INSTANTIATE_TEST_SUITE_P(Cases, RibbonCursor,
                         ::testing::Values(CursorCase{"LeftAfterTheSecond", 2, {2, 3}, {0, 1, 2, 3}},
                                           CursorCase{"LeftAfterTheLast", 4, {}, {0, 1, 2, 3}},
                                           CursorCase{"RunToTheEnd", -1, {0, 1, 2, 3}, {0, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibbonTest, ValueBeforeTheFirstMoveNextRaises) {
  addTabs(1);
  EXPECT_THROW(ribbon->Value(), fw::OutOfBoundsException);
  ASSERT_TRUE(ribbon->MoveNext());
  EXPECT_EQ(ribbon->Value().As<KestovaRibbonTab>(), ribbon->Tab(0));
  EXPECT_FALSE(ribbon->MoveNext());
}

TEST_F(RibbonTest, ALockedBatchEndsInOneRepaint) {
  Open();
  EventCounter paints(ribbon, QEvent::Paint);
  ribbon->LockUpdate(true);
  const auto tabs = addTabs(3);
  auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
  tabs[0]->AddGroup(group);
  for (int i = 0; i < 5; ++i) group->AddItem(fw::New<KestovaRibbonButtonLarge>(QStringLiteral("B%1").arg(i)));
  ribbon->StaticButton(fw::New<KestovaRibbonButton>(QStringLiteral("File")));
  Advance(50);
  EXPECT_TRUE(ribbon->SelectedTab().IsNil());  // nothing painted while locked
  paints.count = 0;
  ribbon->LockUpdate(false);
  Advance(50);
  EXPECT_EQ(paints.count, 1);
  EXPECT_EQ(ribbon->SelectedTab(), tabs[0]);
}

// Each notification places the hosted controls at once, also while locked,
// and asks for a repaint; keys do not matter.
TEST_F(RibbonTest, EveryNotificationRunsOnePlacingPass) {
  ribbon->LockUpdate(true);
  const int64_t before = Access::placingPasses(*ribbon);
  ribbon->UpdateProperty(fw::Variant(), QString());
  ribbon->UpdateProperty(fw::Variant(), QStringLiteral("anything"));
  EXPECT_EQ(Access::placingPasses(*ribbon), before + 2);
}

// The tabs hold the ribbon without owning it: once it is gone their
// changes report to nobody.
TEST_F(RibbonTest, ElementsOutlivingTheRibbonReportToNobody) {
  const auto tabs = addTabs(1);
  const auto button = fw::New<KestovaRibbonButton>(QStringLiteral("B"));
  auto group = fw::New<KestovaRibbonGroup>();
  group->AddItem(button);
  tabs[0]->AddGroup(group);
  delete ribbon;
  ribbon = nullptr;
  EXPECT_EQ(button->mObserver(), nullptr);
  button->Caption(QStringLiteral("after"));
  tabs[0]->Caption(QStringLiteral("after"));
}

TEST_F(RibbonTest, TheStaticButtonIsNotObserved) {
  const auto button = fw::New<KestovaRibbonButton>(QStringLiteral("File"));
  ribbon->StaticButton(button);
  EXPECT_EQ(ribbon->StaticButton(), button);
  EXPECT_EQ(button->mObserver(), nullptr);
}

// A PNG of n x n pixels, filled opaque with the colour, as Base64 text.
QString pngOf(int n, QRgb colour) {
  QImage image(n, n, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return fw::EncodeBase64(bytes);
}

TEST_F(RibbonTest, AnImageSetDrawsTheBitmapForTheScale) {
  const auto picture = Access::buildRetinaPicture(
      12, {pngOf(12, qRgb(255, 0, 0)), pngOf(24, qRgb(0, 255, 0)), pngOf(36, qRgb(0, 0, 255))});
  EXPECT_EQ(picture->Width(), 12);
  EXPECT_EQ(picture->Height(), 12);
  // Drawn into a picture at scale 2, the 24-pixel bitmap (green) shows.
  const auto target = fw::Picture::BitmapForCaching(12, 12, 2);
  target->Graphics().DrawPicture(picture, 0, 0);
  const QImage image = target->ToQImage();
  ASSERT_EQ(image.width(), 24);
  EXPECT_EQ(image.pixel(12, 12), qRgb(0, 255, 0));
  EXPECT_THROW(Access::buildRetinaPicture(12, {QStringLiteral("no picture")}), fw::UnsupportedFormatException);
}

}  // namespace
