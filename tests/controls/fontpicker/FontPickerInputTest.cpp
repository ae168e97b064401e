// The font picker's pointer, wheel and search field.

#include "tests/controls/fontpicker/FontPickerSupport.h"
#include "tests/controls/fontpicker/FontPickerWheel.h"

#include "tests/support/Input.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"

#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

using namespace fontpickertest;
using ItemRef = KestovaFontPicker::ItemRef;

namespace {

class InputTest : public FontPickerTest {
 protected:
  // Default rows (24 points): the search bar, no favourites or recents, the
  // ALL header at 56 and the rows from 80; Arial is the first row.
  double RowY(const Probe* p, int row) const {
    return const_cast<Probe*>(p)->layout().all.bounds.Top + 24 * row + 12;
  }
};

}  // namespace

struct StarCase {
  int x;
  bool toggles;
};

class StarZoneTest : public InputTest, public ::testing::WithParamInterface<StarCase> {};

// On a 281-point control the star zone is 243 < x < 281.
TEST_P(StarZoneTest, ReleasePicksOrTogglesTheFavourite) {
  Probe* p = Picker();
  int changes = 0;
  p->Change = [&] { ++changes; };
  const double y = RowY(p, 0);
  p->Move(100, y);
  ItemRef arial = p->Named("Arial");
  ASSERT_EQ(p->hoverItem(), arial);
  p->Up(GetParam().x, y);
  if (GetParam().toggles) {
    EXPECT_TRUE(arial->Favorite());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(p->Value(), "");
  } else {
    EXPECT_FALSE(arial->Favorite());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(p->Value(), "Arial");
    EXPECT_EQ(p->allRecents().front(), arial);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, StarZoneTest,
                         ::testing::Values(StarCase{243, false}, StarCase{244, true}, StarCase{262, true},
                                           StarCase{280, true}, StarCase{20, false}));

TEST_F(InputTest, ClickThroughTheWindowPicksOnceAndShowsTheCheckOnThatRowOnly) {
  Probe* p = Picker();
  int changes = 0;
  p->Change = [&] { ++changes; };
  p->Value("Bariol");
  const QPointF at(100, RowY(p, 0));  // Arial
  testinput::Hover(p, at);
  testinput::Click(p, at);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(p->Value(), "Arial");
  // Both former and new choice are rendered again (the check mark moves).
  EXPECT_FALSE(p->Named("Bariol")->Image);
}

TEST_F(InputTest, StarOnAFavouriteRowRemovesIt) {
  Probe* p = Picker();
  ItemRef bariol = p->Named("Bariol");
  p->AddFavorite(bariol, false);
  const fw::Rect fav = p->layout().fav.bounds;
  p->Move(100, fav.Top + 12);
  ASSERT_EQ(p->hoverItem(), bariol);
  p->Up(270, fav.Top + 12);
  EXPECT_FALSE(bariol->Favorite());
  EXPECT_FALSE(p->layout().fav.laidOut);
}

TEST_F(InputTest, ClearButtonWorksOnlyOnTheButton) {
  Probe* p = Picker();
  p->AddFavorite(p->Named("Arial"), false);
  p->AddFavorite(p->Named("Bariol"), false);
  const Probe::Layout& L = p->layout();
  p->Up(20, L.fav.header.Top + 5);  // on the header, left of the button
  EXPECT_TRUE(p->Named("Arial")->Favorite());
  const fw::Rect c = p->layout().fav.clear;
  p->Up(c.Left + c.Width / 2, c.Top + c.Height / 2);
  EXPECT_FALSE(p->Named("Arial")->Favorite());
  EXPECT_FALSE(p->Named("Bariol")->Favorite());
  EXPECT_EQ(p->favScrollbar()->MaximumValue(), 0);
}

// An emptied rectangle holds no point: with the search bar hidden, a
// release at the very corner opens nothing.
TEST_F(InputTest, ReleaseAtTheCornerWithoutSearchBarOpensNothing) {
  Probe* p = Picker();
  p->ShowSearch(false);
  p->Up(0, 0);
  EXPECT_FALSE(p->searchField()->Visible());
}

// Nor does a section that is not on show: its favourite, never drawn, is
// neither hovered nor picked at the corner.
TEST_F(InputTest, HiddenSectionHoldsNoRowAtTheCorner) {
  Probe* p = Picker();
  p->AddFavorite(p->Named("Bariol"), false);
  p->ShowFavorites(false);
  p->Move(0, 0);
  EXPECT_FALSE(p->hoverItem());
  p->Up(0, 0);
  EXPECT_EQ(p->Value(), "");
}

TEST_F(InputTest, ReleaseOnTheSearchBarOpensTheFieldOverIt) {
  Probe* p = Picker();  // at (10, 20)
  p->Up(100, 20);
  fw::DesktopTextField* field = p->searchField();
  ASSERT_TRUE(field->Visible());
  // 4 points inside the bar left and right, 8 points less high.
  EXPECT_EQ(field->Left(), 10 + 8 + 4);
  EXPECT_EQ(field->Width(), 265 - 8);
  EXPECT_EQ(field->Height(), 30 - 8);
  EXPECT_EQ(field->Top(), 20 + 8 + 15 - 11);  // centred with the field's former height 22
}

struct WheelCase {
  int deltaY;
  int rows;
};
void PrintTo(const WheelCase& c, std::ostream* os) { *os << "deltaY " << c.deltaY << " -> " << c.rows << " rows"; }

class WheelTest : public InputTest, public ::testing::WithParamInterface<WheelCase> {};

// A row for every three units, rounded away from zero, the same both ways:
// the framework's single notch (1 or -1) moves a row down or up.
TEST_P(WheelTest, RowsAreAThirdRoundedAwayFromZero) {
  Fonts(ManyFonts(10));
  Probe* p = Picker();
  for (int i = 1; i <= 10; ++i) p->AddFavorite(p->Named(FontName(i)), false);
  p->favScrollPosition(2);
  const fw::Rect fav = p->layout().fav.bounds;
  EXPECT_FALSE(p->Wheel(50, fav.Top + 5, GetParam().deltaY));
  EXPECT_EQ(p->favScrollPosition(), 2 + GetParam().rows);
  EXPECT_EQ(p->favScrollbar()->Value(), p->favScrollPosition());
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelTest,
                         ::testing::Values(WheelCase{1, 1}, WheelCase{2, 1}, WheelCase{3, 1}, WheelCase{4, 2},
                                           WheelCase{0, 0}, WheelCase{-1, -1}, WheelCase{-2, -1},
                                           WheelCase{-3, -1}, WheelCase{-4, -2}, WheelCase{-6, -2}));

// A real wheel over each scrolled list of a shown picker, at scale factors
// 1 and 2: sixty fonts, twelve of them favourites, so both lists hold more
// rows than they show.
class WheelBothWaysTest : public FontPickerTest,
                          public ::testing::WithParamInterface<std::tuple<double, fontpickerwheel::List>> {
 protected:
  void SetUp() override {
    FontPickerTest::SetUp();
    scale_ = std::make_unique<kestova::test::EffectiveScale>(std::get<0>(GetParam()));
  }
  void TearDown() override {
    scale_.reset();
    FontPickerTest::TearDown();
  }
  std::unique_ptr<kestova::test::EffectiveScale> scale_;
};

TEST_P(WheelBothWaysTest, ANotchMovesARowDownOrUpAndTheEndsHold) {
  Fonts(ManyFonts(55));
  Probe* p = Picker();
  for (int i = 1; i <= 12; ++i) p->AddFavorite(p->Named(FontName(i)), false);
  ASSERT_DOUBLE_EQ(p->ScaleFactor(), std::get<0>(GetParam()));
  fontpickerwheel::TurnBothWays(p, std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    ListsAndScales, WheelBothWaysTest,
    ::testing::Combine(::testing::Values(1.0, 2.0),
                       ::testing::Values(fontpickerwheel::List::Favorites, fontpickerwheel::List::Others)),
    [](const ::testing::TestParamInfo<WheelBothWaysTest::ParamType>& info) {
      return std::string(fontpickerwheel::NameOf(std::get<1>(info.param))) + "At" +
             std::to_string(int(std::get<0>(info.param)));
    });

TEST_F(InputTest, WheelStaysInRangeAndScrollsOnlyTheListsItIsOver) {
  Fonts(ManyFonts(30));
  Probe* p = Picker();
  const fw::Rect all = p->layout().all.bounds;
  EXPECT_FALSE(p->Wheel(50, all.Top + 5, -9));
  EXPECT_EQ(p->allScrollPosition(), 0);
  for (int i = 0; i < 40; ++i) p->Wheel(50, all.Top + 5, 3);
  EXPECT_LE(p->allScrollPosition(), p->Count() - 1);
  const int held = p->allScrollPosition();
  EXPECT_FALSE(p->Wheel(50, 20, 3));  // over the search bar
  EXPECT_EQ(p->allScrollPosition(), held);
}

TEST_F(InputTest, ScrollBarsShowInTheirStripOnly) {
  Fonts(ManyFonts(30));
  Probe* p = Picker();
  fw::DesktopScrollbar* all = p->allScrollbar();
  ASSERT_FALSE(all->Visible());
  const double y = RowY(p, 1);
  p->Move(275, y);  // the right 18 points of the all-fonts rows
  EXPECT_TRUE(all->Visible());
  EXPECT_FALSE(p->favScrollbar()->Visible());
  EXPECT_FALSE(p->hoverItem());
  p->Move(100, y);
  EXPECT_FALSE(all->Visible());
  p->Move(275, y);
  p->Exit();
  EXPECT_FALSE(all->Visible());
}

// The pointer on the picker's own bar has not left the picker: the bar
// stays while the pointer is over it, and a real drag on its thumb scrolls.
TEST_F(InputTest, TheBarStaysUnderThePointerAndItsThumbDrags) {
  Fonts(ManyFonts(30));
  Probe* p = Picker();
  fw::DesktopScrollbar* all = p->allScrollbar();
  int exits = 0;
  p->MouseExit = [&exits] { ++exits; };
  const double y = RowY(p, 1);
  realinput::Move(p, {100, y});
  realinput::Move(p, {272, y});  // the strip: the bar shows there
  ASSERT_TRUE(all->isVisible());
  const QPoint from = kestova::test::ThumbCentre(all);
  realinput::Move(all, from);
  EXPECT_TRUE(all->isVisible()) << "the bar stays under the pointer";
  realinput::Press(all, from);
  realinput::Move(all, from + QPoint(0, 20));
  realinput::Release(all, from + QPoint(0, 20));
  EXPECT_TRUE(all->isVisible());
  EXPECT_GT(p->allScrollPosition(), 0) << "the drag scrolls the list";
  EXPECT_EQ(exits, 0);
  realinput::Move(p, {100, y});
  EXPECT_FALSE(all->isVisible()) << "the rows hide it again";
}

TEST_F(InputTest, ScrollBarWithNothingToScrollStaysHidden) {
  Probe* p = Picker();  // four fonts: the all-fonts bar's maximum is 4
  p->allScrollbar()->MaximumValue(0);
  p->Move(275, RowY(p, 0));
  EXPECT_FALSE(p->allScrollbar()->Visible());
}

TEST_F(InputTest, AlwaysShownScrollBarsIgnoreThePointer) {
  Probe* p = Picker();
  p->AlwaysShowScrollbars(true);
  EXPECT_TRUE(p->allScrollbar()->Visible());
  EXPECT_TRUE(p->favScrollbar()->Visible());
  p->Move(100, RowY(p, 0));
  p->Exit();
  EXPECT_TRUE(p->allScrollbar()->Visible());
}

TEST_F(InputTest, LeavingDropsTheHover) {
  Probe* p = Picker();
  p->Move(100, RowY(p, 1));
  ItemRef hovered = p->hoverItem();
  ASSERT_TRUE(hovered);
  Render(p, 1);
  ASSERT_TRUE(hovered->Image);
  p->Exit();
  EXPECT_FALSE(p->hoverItem());
  EXPECT_FALSE(hovered->Image);
}

// ---- The search field ------------------------------------------------------

TEST_F(InputTest, ReturnOnAWholeNamePicksItOnce) {
  Probe* p = Picker();
  int changes = 0;
  p->Change = [&] { ++changes; };
  fw::DesktopTextField* field = p->searchField();
  p->Up(100, 20);
  field->Text("arial");
  EXPECT_TRUE(field->KeyDown(QString(QChar(13))));  // through the field's own event
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(p->Value(), "Arial");
  EXPECT_EQ(field->Text(), "Arial");
  EXPECT_FALSE(field->Visible());
}

TEST_F(InputTest, ReturnOnAPrefixOnlyHides) {
  Probe* p = Picker();
  int changes = 0;
  p->Change = [&] { ++changes; };
  fw::DesktopTextField* field = p->searchField();
  p->Up(100, 20);
  field->Text("Ari");
  EXPECT_TRUE(p->searchBoxKeyDown(QString(QChar(3))));  // Enter
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(p->Value(), "");
  EXPECT_EQ(field->Text(), "Ari");  // the filter stays
  EXPECT_FALSE(field->Visible());
}

TEST_F(InputTest, EscapeClearsAndIsConsumedOtherKeysAreNot) {
  Probe* p = Picker();
  fw::DesktopTextField* field = p->searchField();
  p->Up(100, 20);
  field->Text("ar");
  EXPECT_FALSE(p->searchBoxKeyDown("a"));
  EXPECT_FALSE(p->searchBoxKeyDown(QString(QChar(9))));
  EXPECT_TRUE(p->searchBoxKeyDown(QString(QChar(27))));
  EXPECT_EQ(field->Text(), "");
  EXPECT_FALSE(field->Visible());
  EXPECT_EQ(p->layout().all.rows.size(), 4u);
}

TEST_F(InputTest, EachKeystrokeReturnsTheListsToTheirFirstRow) {
  Fonts(ManyFonts(30));
  Probe* p = Picker();
  for (int i = 1; i <= 8; ++i) p->AddFavorite(p->Named(FontName(i)), false);
  p->favScrollPosition(3);
  p->allScrollPosition(5);
  p->layout();
  ASSERT_EQ(p->favScrollPosition(), 3);
  p->searchField()->Text("F");
  EXPECT_EQ(p->favScrollPosition(), 0);
  EXPECT_EQ(p->allScrollPosition(), 0);
}

// The wheel's point is the pointer in the control's own points: the picker
// stands at (10, 20), and nothing of that is subtracted.
TEST_F(InputTest, WheelThroughTheWindowScrollsTheListUnderThePointer) {
  Fonts(ManyFonts(10));
  Probe* p = Picker();
  for (int i = 1; i <= 10; ++i) p->AddFavorite(p->Named(FontName(i)), false);
  const fw::Rect fav = p->layout().fav.bounds;
  testinput::Wheel(p, QPointF(50, fav.Top + 5), QPoint(0, -120));  // one notch down
  EXPECT_EQ(p->favScrollPosition(), 1);
}
