// One tile's drawing: the column's geometry (planned, then as drawn with the
// owner's changes), the background picture's four modes clipped to the
// rounded panel, the colour of each state, the length rule and the wrapped
// text block.

#include "PanelSelectorTestSupport.h"

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/colors/KestovaColors.h"

#include <QImage>

#include <optional>

namespace {

using namespace panelselectortest;
using ColumnInput = Item::ColumnInput;

// ---- The column, planned ---------------------------------------------------------------

struct ColumnCase {
  const char* name;
  // In order: the tile's width and height, the padding, the icon's side, the title's width and
  // line height, whether there is a description, and the height of its block.
  ColumnInput in;
  // measure is the height of the parts with a padding between them: "All" gives 48 + 10 + 16 + 10
  // + 32 = 116. top centres that, (150 - 116) / 2 = 17, but does not go below the padding:
  // "Overflowing" gives (100 - 148) / 2 = -24 and is held at 10.
  double measure, top;
  // The title's Top is the bottom of its line, not the top: 17 + 48 + 10 + 16 = 91 in "All". The
  // description's Top lies two paddings further down, at 111; standing alone it is one padding
  // under the column's top, 59 + 10 = 69. Its planned height is 0 in these cases.
  fw::Rect icon, title, description;
};

class ColumnPlanTest : public ::testing::TestWithParam<ColumnCase> {};

// The figures are compared exactly. A part the tile lacks must come back as an all-zero rectangle,
// which is what the empty braces in the cases stand for.
TEST_P(ColumnPlanTest, CentresTheColumnAndStacksItsParts) {
  const ColumnCase& c = GetParam();
  const Item::ColumnPlan plan = Item::PlanColumn(c.in);
  EXPECT_EQ(plan.measure, c.measure);
  EXPECT_EQ(plan.top, c.top);
  const auto same = [](const fw::Rect& a, const fw::Rect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
  };
  EXPECT_TRUE(same(plan.icon, c.icon));
  EXPECT_TRUE(same(plan.title, c.title));
  EXPECT_TRUE(same(plan.description, c.description));
}

// A 200 x 150 tile, padding 10, a 48-point icon, a title 60 wide on a 16-point
// line, a description block 32 high.
INSTANTIATE_TEST_SUITE_P(
    Tiles, ColumnPlanTest,
    ::testing::Values(
        ColumnCase{"All", {200, 150, 10, 48, 60, 16, true, 32}, 116, 17, {76, 17, 48, 48}, {70, 91, 60, 16},
                   {10, 111, 180, 0}},
        ColumnCase{"IconAndTitle", {200, 150, 10, 48, 60, 16, false, 0}, 74, 38, {76, 38, 48, 48},
                   {70, 112, 60, 16}, {}},
        ColumnCase{"TitleOnly", {200, 150, 10, 0, 60, 16, false, 0}, 16, 67, {}, {70, 83, 60, 16}, {}},
        ColumnCase{"DescriptionOnly", {200, 150, 10, 0, 0, 0, true, 32}, 32, 59, {}, {}, {10, 69, 180, 0}},
        ColumnCase{"IconSize32", {200, 150, 10, 32, 60, 16, true, 32}, 100, 25, {84, 25, 32, 32},
                   {70, 83, 60, 16}, {10, 103, 180, 0}},
        // Taller than the tile: the column starts at the padding.
        ColumnCase{"Overflowing", {200, 100, 10, 48, 60, 16, true, 64}, 148, 10, {76, 10, 48, 48},
                   {70, 84, 60, 16}, {10, 104, 180, 0}},
        // Wider than the tile: starts left of it.
        ColumnCase{"WideTitle", {200, 150, 10, 0, 300, 16, false, 0}, 16, 67, {}, {-50, 83, 300, 16}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The column, drawn ------------------------------------------------------------------

class TileTest : public PanelSelectorTest {
 protected:
  // A 200 x 150 tile (alone in the strip) with padding 10.
  fw::Ref<CountingItem> Tile(double scale = 1) {
    // The scale comes last, after Open, and is held in a member so that it outlasts this call; the
    // pictures a test then draws are made at it.
    Make(200, 150);
    sel->PanelPadding(10);
    tile = AddItem();
    Open();
    at_.emplace(scale);
    return tile;
  }
  // Calls the tile's draw directly and not through a paint of the selector, so each call is a new
  // drawing with the setters and hooks as they stand. The tile's own size rule still applies to
  // the width offered here.
  fw::Ref<fw::Picture> Draw(double width = 200, double height = 150) {
    return tile->draw(width, height, 10, Orientations::Horizontal);
  }
  // What the hooks saw: rectangles and drawing colours.
  void Record() {
    // Each hook returns false, so the tile's own drawing goes on after it. The background hook
    // runs with the chosen fill already set as the drawing colour, which is what ColourTest reads.
    // Record replaces all four hooks, so a test that wants its own must set it afterwards.
    sel->PaintItemBackground = [this](fw::Graphics& g, const ItemRef&) {
      background = g.DrawingColor();
      return false;
    };
    sel->DrawItemIcon = [this](fw::Graphics&, const ItemRef&, fw::Rect& r) {
      // The copy is made before iconChange runs, so icon holds the rectangle as offered, while the
      // change reaches the drawing through the reference. The title hook works the same way.
      icon = r;
      iconChange(r);
      return false;
    };
    sel->DrawItemTitle = [this](fw::Graphics& g, const ItemRef&, fw::Rect& r) {
      title = r;
      titleColor = g.DrawingColor();
      titleChange(r);
      return false;
    };
    sel->DrawItemDescription = [this](fw::Graphics& g, const ItemRef&, fw::Rect& r) {
      description = r;
      descriptionColor = g.DrawingColor();
      return false;
    };
  }
  // The title font's measures.
  std::pair<double, double> TitleMetrics(const QString& text) {
    // This font has to match the one the tile uses for its title, or the plan would be worked out
    // from other measures than the drawing.
    const auto p = KestovaSuite::MeasuringPicture(1);
    p->Graphics().FontName(QStringLiteral("System"));
    p->Graphics().FontSize(0);
    return {p->Graphics().TextWidth(text), p->Graphics().TextHeight()};
  }

  std::optional<kestova::test::EffectiveScale> at_;
  fw::Ref<CountingItem> tile;
  std::optional<fw::Rect> icon, title, description;
  fw::Color background, titleColor, descriptionColor;
  // These do nothing by default so that the hooks can call them without a check; calling an empty
  // std::function throws.
  std::function<void(fw::Rect&)> iconChange = [](fw::Rect&) {};
  std::function<void(fw::Rect&)> titleChange = [](fw::Rect&) {};
};

// The plan is fed the title's real measures, so the test holds for whatever font the platform
// supplies. The icon must match exactly, while the title's sides allow for the rounding of
// measured widths.
TEST_F(TileTest, TheDrawnColumnFollowsThePlanWithTheFontsMeasures) {
  Tile();
  tile->Icon(Solid(48, 48, fw::Color::RGB(0, 0, 200)));
  tile->Title(QStringLiteral("Title"));
  Record();
  const auto picture = Draw();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PointWidth(), 200);
  const auto [tw, th] = TitleMetrics(QStringLiteral("Title"));
  const Item::ColumnPlan plan = Item::PlanColumn({200, 150, 10, 48, tw, th, false, 0});
  ASSERT_TRUE(icon && title);
  EXPECT_EQ(icon->Top, plan.top);
  EXPECT_EQ(icon->Left, 76);
  EXPECT_DOUBLE_EQ(title->Top, plan.title.Top);
  EXPECT_DOUBLE_EQ(title->Left, plan.title.Left);
  EXPECT_FALSE(description.has_value());  // no description, no event
}

// The longer side, 64, serves for both, so a 64 x 32 icon becomes a square. A set IconSize takes
// its place: 32 points, centred at (200 - 32) / 2 = 84.
TEST_F(TileTest, AnIconOfTwoSidesIsStretchedToItsLongerSide) {
  Tile();
  tile->Icon(Solid(64, 32, fw::Color::RGB(0, 0, 200)));
  Record();
  Draw();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Width, 64);
  EXPECT_EQ(icon->Height, 64);
  tile->IconSize(32);
  Draw();
  EXPECT_EQ(icon->Width, 32);
  EXPECT_EQ(icon->Left, 84);
}

TEST_F(TileTest, TheOwnersIconHeightMovesTheTitleAndItsTrueDrawsNothing) {
  Tile();
  tile->Icon(Solid(48, 48, fw::Color::RGB(0, 0, 200)));
  tile->Title(QStringLiteral("Title"));
  tile->TitleColorDefault(Group(200, 0, 0));
  Record();
  Draw();
  const double before = title->Top;
  // 64 in place of 48 pushes the title down by the full 16. Had the column been centred again, the
  // title would have moved by 8, so the column's top stays where it was planned.
  iconChange = [](fw::Rect& r) { r.Height = 64; };
  const auto picture = Draw();
  EXPECT_EQ(title->Top, before + 16);
  // The icon is drawn as the owner left its rectangle: 64 high.
  const QImage image = picture->ToQImage();
  EXPECT_EQ(image.pixel(100, int(icon->Top) + 60), qRgb(0, 0, 200));

  // An owner that draws the title itself: no title ink anywhere.
  sel->DrawItemTitle = [](fw::Graphics&, const ItemRef&, fw::Rect&) { return true; };
  sel->DrawItemIcon = [](fw::Graphics&, const ItemRef&, fw::Rect&) { return true; };
  const QImage bare = Draw()->ToQImage();
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x) {
      const QRgb px = bare.pixel(x, y);
      ASSERT_FALSE(qRed(px) > 150 && qGreen(px) < 100 && qAlpha(px) > 0) << x << "," << y;
      ASSERT_NE(px, qRgb(0, 0, 200)) << x << "," << y;
    }
}

TEST_F(TileTest, ATitleTheOwnerNarrowedIsShortenedToThatWidth) {
  Tile();
  tile->Title(QStringLiteral("WWWWWWWWWWWW"));
  tile->TitleColorDefault(Group(200, 0, 0));
  tile->BackgroundColorDefault(Group(255, 255, 255));
  Record();
  titleChange = [](fw::Rect& r) { r.Width = 40; };
  const QImage image = Draw()->ToQImage();
  ASSERT_TRUE(title);
  // Starting at -1 lets a tile with no title ink fail the next check instead of passing as narrow
  // enough. The limit on green keeps the white background out of the search.
  int right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 150) right = std::max(right, x);
  ASSERT_GE(right, 0);
  EXPECT_LE(right, int(title->Left + 40) + 1);
}

TEST_F(TileTest, AnOwnerThatPaintsTheBackgroundLeavesTheTileClearBehindTheText) {
  Tile();
  sel->PaintItemBackground = [](fw::Graphics&, const ItemRef&) { return true; };
  const QImage image = Draw()->ToQImage();
  EXPECT_EQ(qAlpha(image.pixel(100, 75)), 0);
}

// The fixed size replaces the 200 that Draw offers, so the result is nil for 0 and for 0.5.
// Whoever calls draw has to test for nil before using the picture.
TEST_F(TileTest, NothingIsDrawnForALengthUnderOnePoint) {
  Tile();
  tile->SizeType(Item::Sizes::Fixed);
  tile->SizeValue(QStringLiteral("0"));
  EXPECT_TRUE(Draw().IsNil());
  tile->SizeValue(QStringLiteral("0.5"));
  EXPECT_TRUE(Draw().IsNil());
}

// ---- Background picture -------------------------------------------------------------------

// Four stripes 100 wide: red, yellow, blue, magenta, on a 400 x 200 picture.
fw::Ref<fw::Picture> stripes() {
  auto p = fw::New<fw::Picture>(400, 200);
  const fw::Color colors[] = {fw::Color::RGB(255, 0, 0), fw::Color::RGB(255, 255, 0), fw::Color::RGB(0, 0, 255),
                              fw::Color::RGB(255, 0, 255)};
  for (int i = 0; i < 4; ++i) {
    p->Graphics().DrawingColor(colors[i]);
    p->Graphics().FillRectangle(i * 100, 0, 100, 200);
  }
  return p;
}

struct ModeCase {
  const char* name;
  Item::BackgroundModes mode;
  // Colours seen at x = 25, 75, 125, 175 along y = 100, and at (60, 25).
  QRgb along[4];
  // This point tells Center from Stretch: along the middle both show the same four colours, but at
  // y = 25 Center leaves the panel's green.
  QRgb top;
};

constexpr QRgb kRed = 0xFFFF0000, kYellow = 0xFFFFFF00, kBlue = 0xFF0000FF, kMagenta = 0xFFFF00FF,
               kGreen = 0xFF00FF00;

class BackgroundModeTest : public TileTest,
                           public ::testing::WithParamInterface<std::tuple<ModeCase, double>> {};

// On the 200 x 200 tile, Center halves the picture, so its stripes are 50 wide. Cover keeps its
// size and shifts it by -100, so x = 25 shows picture column 125, yellow. Unscaled starts at the
// left edge, so x = 125 is also column 125 and x = 25 is red. A mode it does not know leaves the
// plain fill.
TEST_P(BackgroundModeTest, PlacesThePictureAndKeepsTheCornersClear) {
  const auto& [c, scale] = GetParam();
  Tile(scale);
  sel->PanelPadding(0);
  tile->BackgroundColorDefault(Group(0, 255, 0));
  tile->BackgroundImage(stripes());
  tile->BackgroundImageMode(c.mode);
  // Draw would pass a height of 150 and a padding of 10, so the square tile is drawn directly. Of
  // the corner points checked below, (1, 1) is about 18.4 from the corner's centre at (14, 14),
  // which is still outside the radius of 14.
  const auto picture = tile->draw(200, 200, 0, Orientations::Horizontal);
  ASSERT_TRUE(picture);
  const QImage image = picture->ToQImage();
  ASSERT_EQ(image.width(), int(200 * scale));
  // The scale is copied into the lambda by name because a structured binding cannot be captured
  // directly before C++20.
  const auto at = [&, scale = scale](double x, double y) { return image.pixel(int(x * scale), int(y * scale)); };
  const double xs[] = {25, 75, 125, 175};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(at(xs[i], 100), c.along[i]) << "x " << xs[i];
  EXPECT_EQ(at(60, 25), c.top);
  // Outside the rounded panel (corner 14) nothing of the picture shows.
  for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 199}, {199, 199}, {1, 1}})
    EXPECT_EQ(qAlpha(at(x, y)), 0) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BackgroundModeTest,
    ::testing::Combine(
        ::testing::Values(
            // 200 x 100 at (0, 50): the panel's green above it.
            ModeCase{"Center", Item::BackgroundModes::Center, {kRed, kYellow, kBlue, kMagenta}, kGreen},
            // 400 x 200 at (-100, 0): the middle two stripes.
            ModeCase{"Cover", Item::BackgroundModes::Cover, {kYellow, kYellow, kBlue, kBlue}, kYellow},
            ModeCase{"Stretch", Item::BackgroundModes::Stretch, {kRed, kYellow, kBlue, kMagenta}, kYellow},
            ModeCase{"Unscaled", Item::BackgroundModes::Unscaled, {kRed, kRed, kYellow, kYellow}, kRed},
            ModeCase{"Unknown", Item::BackgroundModes(9), {kGreen, kGreen, kGreen, kGreen}, kGreen}),
        ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 1 ? "At1" : "At2");
    });

// ---- Colours --------------------------------------------------------------------------------

enum Set : unsigned {
  // The flags are bits, so one case can set several groups. The same number also makes the shade,
  // 10 for TileDefault and 40 for TileSelected, so a recorded colour tells which group it came
  // from.
  TileDefault = 1, TileHovered = 2, TileSelected = 4, SelDefault = 8, SelHovered = 16, SelSelected = 32,
};
enum class State { Default, Hovered, Selected, Both };
// Where a colour comes from: the system role, or the group of that flag.
constexpr unsigned kSystem = 0;

struct ColourCase {
  const char* name;
  State state;
  unsigned set;
  bool custom;
  // The two are given apart because the background and the texts fall back differently when the
  // state has no colour of its own.
  unsigned background, text;  // the flag whose colour is drawn (kSystem: the role)
};

class ColourTest : public TileTest, public ::testing::WithParamInterface<ColourCase> {};

// Each flag's colours: the background (r, 0, 0), the title (0, r, 0), the
// description (0, 0, r).
int shade(unsigned flag) { return 10 * int(flag); }

// Background, title and description each use a channel of their own, so a colour taken from the
// wrong part shows up as well as one from the wrong group. The hooks record the colours, so no
// pixel has to be read through soft text edges.
TEST_P(ColourTest, PicksTheStatesColourInOrder) {
  const ColourCase& c = GetParam();
  Tile();
  tile->Title(QStringLiteral("T"));
  tile->Description(QStringLiteral("D"));
  const auto bg = [](unsigned f) { return Group(shade(f), 0, 0); };
  const auto title = [](unsigned f) { return Group(0, shade(f), 0); };
  const auto desc = [](unsigned f) { return Group(0, 0, shade(f)); };
  if (c.set & TileDefault) {
    tile->BackgroundColorDefault(bg(TileDefault));
    tile->TitleColorDefault(title(TileDefault));
    tile->DescriptionColorDefault(desc(TileDefault));
  }
  if (c.set & TileHovered) {
    tile->BackgroundColorHovered(bg(TileHovered));
    tile->TitleColorHovered(title(TileHovered));
    tile->DescriptionColorHovered(desc(TileHovered));
  }
  if (c.set & TileSelected) {
    tile->BackgroundColorSelected(bg(TileSelected));
    tile->TitleColorSelected(title(TileSelected));
    tile->DescriptionColorSelected(desc(TileSelected));
  }
  if (c.set & SelDefault) {
    sel->PanelBackgroundColorDefault(bg(SelDefault));
    sel->TitleColorDefault(title(SelDefault));
    sel->DescriptionColorDefault(desc(SelDefault));
  }
  if (c.set & SelHovered) {
    sel->PanelBackgroundColorHovered(bg(SelHovered));
    sel->TitleColorHovered(title(SelHovered));
    sel->DescriptionColorHovered(desc(SelHovered));
  }
  if (c.set & SelSelected) {
    sel->PanelBackgroundColorSelected(bg(SelSelected));
    sel->TitleColorSelected(title(SelSelected));
    sel->DescriptionColorSelected(desc(SelSelected));
  }
  // This switch governs the selector's colours and not the tile's: with it off,
  // "SelectorIgnoredWithoutCustom" gets the system role, while "HoveredWithTileDefaultOnly" still
  // gets the tile's title colour.
  sel->UseCustomColors(c.custom);
  if (c.state == State::Hovered || c.state == State::Both) sel->mouseOverItem(tile);
  if (c.state == State::Selected || c.state == State::Both) sel->SelectedItem(tile);
  Record();
  Draw();
  const fw::Color wantBg = c.background == kSystem ? KestovaColors::SystemAware::BackgroundControl()
                                                   : fw::Color::RGB(shade(c.background), 0, 0);
  const fw::Color wantTitle =
      c.text == kSystem ? KestovaColors::SystemAware::TextControl() : fw::Color::RGB(0, shade(c.text), 0);
  const fw::Color wantDesc =
      c.text == kSystem ? KestovaColors::SystemAware::TextControl() : fw::Color::RGB(0, 0, shade(c.text));
  EXPECT_EQ(rgb(background), rgb(wantBg));
  EXPECT_EQ(rgb(titleColor), rgb(wantTitle));
  EXPECT_EQ(rgb(descriptionColor), rgb(wantDesc));
}

constexpr unsigned kAll = TileDefault | TileHovered | TileSelected | SelDefault | SelHovered | SelSelected;
constexpr unsigned kSelector = SelDefault | SelHovered | SelSelected;

// The background looks for the state's colour on the tile, then on the selector if custom colours
// are on, then takes the system role. In "SelectedWithTileDefaultOnly" neither has a selected
// colour, so the background goes to the system role past both defaults, while the text takes the
// tile's default.
INSTANTIATE_TEST_SUITE_P(
    States, ColourTest,
    ::testing::Values(
        ColourCase{"NothingSet", State::Default, 0, false, kSystem, kSystem},
        ColourCase{"CustomWithNothingSet", State::Selected, 0, true, kSystem, kSystem},
        ColourCase{"TileDefault", State::Default, kAll, true, TileDefault, TileDefault},
        ColourCase{"SelectorIgnoredWithoutCustom", State::Default, kSelector, false, kSystem, kSystem},
        ColourCase{"SelectorDefault", State::Default, kSelector, true, SelDefault, SelDefault},
        ColourCase{"SelectorHovered", State::Hovered, kSelector, true, SelHovered, SelHovered},
        ColourCase{"SelectorSelected", State::Selected, kSelector, true, SelSelected, SelSelected},
        ColourCase{"TileHovered", State::Hovered, kAll, true, TileHovered, TileHovered},
        ColourCase{"TileSelectedBeatsSelector", State::Selected, kAll, true, TileSelected, TileSelected},
        // The tile's default background serves only the default state; its
        // default text colours serve every state.
        ColourCase{"HoveredWithTileDefaultOnly", State::Hovered, TileDefault, false, kSystem, TileDefault},
        ColourCase{"SelectedWithTileDefaultOnly", State::Selected, TileDefault | SelDefault, true, kSystem,
                   TileDefault},
        ColourCase{"SelectedBeatsHovered", State::Both, kAll, true, TileSelected, TileSelected},
        ColourCase{"SelectedBeatsHoveredOnTheSelector", State::Both, kSelector, true, SelSelected, SelSelected}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Length rule ------------------------------------------------------------------------------

struct SizeCase {
  const char* name;
  Item::Sizes type;
  const char* value;
  bool vertical;
  double want;  // for an offered 123.5 in a 560 x 300 selector
};

class SizeRuleTest : public PanelSelectorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeRuleTest, GivesTheLengthAlongTheStrip) {
  const SizeCase& c = GetParam();
  // The selector is 560 x 300 as a whole, and percentages are taken of that: 75 percent is 420,
  // where the 550 inside the margins would give 412.5. A vertical strip uses the height, so 50
  // percent is 150.
  sel = Add<Probe>(0, 0, 560, 300);
  auto tile = AddItem();
  if (c.vertical) sel->Orientation(Orientations::Vertical);
  tile->SizeType(c.type);
  tile->SizeValue(QString::fromUtf8(c.value));
  EXPECT_EQ(tile->calculateSize(123.5), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SizeRuleTest,
    ::testing::Values(SizeCase{"Percent75", Item::Sizes::Percentage, "75", false, 420},
                      SizeCase{"Percent50", Item::Sizes::Percentage, "50", false, 280},
                      SizeCase{"PercentOfHeightWhenVertical", Item::Sizes::Percentage, "50", true, 150},
                      SizeCase{"NegativePercent", Item::Sizes::Percentage, "-5", false, 0},
                      SizeCase{"Fixed", Item::Sizes::Fixed, "75", false, 75},
                      SizeCase{"FixedNegative", Item::Sizes::Fixed, "-10", false, 0},
                      SizeCase{"FixedNotANumber", Item::Sizes::Fixed, "abc", false, 0},
                      SizeCase{"DefaultIgnoresTheValue", Item::Sizes::Default, "75", false, 123.5},
                      SizeCase{"UnknownType", Item::Sizes(7), "75", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With no selector there is no length to take the percentage of, so the offered 99 comes back
// unchanged instead of 49.5.
TEST(SizeRule, APercentageWithoutASelectorIsTheOffer) {
  Item tile;
  tile.SizeType(Item::Sizes::Percentage);
  tile.SizeValue(QStringLiteral("50"));
  EXPECT_EQ(tile.calculateSize(99), 99);
}

// ---- Text block ---------------------------------------------------------------------------------

class TextBlockTest : public PanelSelectorTest {
 protected:
  // Made on first use and then kept, so that W, Lines and the blocks all measure with one font;
  // the edge cases below depend on equal widths.
  fw::Graphics& G() {
    if (!picture_) {
      picture_ = KestovaSuite::MeasuringPicture(1);
      picture_->Graphics().FontName(QStringLiteral("System"));
      picture_->Graphics().FontSize(12);
    }
    return picture_->Graphics();
  }
  double W(const QString& s) { return G().TextWidth(s); }
  // How many lines a block of text in a box of width takes.
  int Lines(const QString& text, double width) {
    // The height is rounded up to a whole point, so dividing by the line height can come out
    // slightly high, and lround takes that off again: three lines of 14.5 give 44, and 44 / 14.5 =
    // 3.03 is 3. The spacing has to be 0 for this to count lines.
    return int(std::lround(Item::drawTextBlock(G(), text, 0, 0, width, 0, 2).Height / G().TextHeight()));
  }
  fw::Ref<fw::Picture> picture_;
};

// A carriage return followed by a line feed counts as one ending: two lines, not three. Doubled,
// it leaves an empty paragraph that takes a full line height. The width is that of the widest
// line, rounded up like the height.
TEST_F(TextBlockTest, EveryLineEndingStartsALineAndAnEmptyParagraphIsALine) {
  const double lh = G().TextHeight();
  for (const char* text : {"one\r\ntwo", "one\rtwo", "one\ntwo"}) {
    const fw::Size s = Item::drawTextBlock(G(), QString::fromUtf8(text), 0, 0, 500, 0, 2);
    EXPECT_EQ(s.Height, std::ceil(2 * lh)) << text;
    EXPECT_EQ(s.Width, std::ceil(W(QStringLiteral("one")) > W(QStringLiteral("two")) ? W(QStringLiteral("one"))
                                                                                     : W(QStringLiteral("two"))));
  }
  EXPECT_EQ(Item::drawTextBlock(G(), QStringLiteral("one\r\n\r\ntwo"), 0, 0, 500, 0, 2).Height, std::ceil(3 * lh));
  // Spacing follows every line, the last included.
  EXPECT_EQ(Item::drawTextBlock(G(), QStringLiteral("one"), 0, 0, 500, 3, 2).Height, std::ceil(lh + 3));
}

TEST_F(TextBlockTest, AFirstWordWiderThanTheBoxTakesALineOfItsOwn) {
  const QString text = QStringLiteral("Extraordinarily wide");
  // The box is as wide as the first five letters, so the first word cannot fit. It still goes on
  // the first line and the second word on the next, which makes two lines.
  const double box = W(QStringLiteral("Extra"));
  const fw::Size s = Item::drawTextBlock(G(), text, 0, 0, box, 0, 2);
  EXPECT_EQ(s.Height, std::ceil(2 * G().TextHeight()));  // no empty line before it
  EXPECT_EQ(s.Width, std::ceil(box));                     // never wider than the box
}

TEST_F(TextBlockTest, AWordEndingExactlyAtTheWidthStaysOnTheLine) {
  // Each word is measured with the space after it, and the two widths add up to exactly the box.
  // At that width both words share a line and the long word takes the second. Half a point less
  // sends "bb " to a line of its own, which makes three.
  const double box = W(QStringLiteral("aa ")) + W(QStringLiteral("bb "));
  // The last word is wider than the box: a line of its own either way.
  const QString text = QStringLiteral("aa bb cccccccccccccccccccc");
  EXPECT_EQ(Lines(text, box), 2);
  EXPECT_EQ(Lines(text, box - 0.5), 3);
}

// The arguments are the box's left and width, the line's width and the alignment. 2 centres, 20 +
// (300 - 100) / 2 = 120, and 3 sets the line to the right, 20 + 300 - 100 = 220. A line of 400
// would start at -80 and is held at the box's left. 0 and 1 start at the left, and 4 has no
// answer.
TEST(TextBlockAlignment, StartsEachLineByItsAlignment) {
  EXPECT_EQ(Item::LineLeft(20, 300, 100, 2), 120);
  EXPECT_EQ(Item::LineLeft(20, 300, 100, 3), 220);
  EXPECT_EQ(Item::LineLeft(20, 300, 400, 3), 20);
  EXPECT_EQ(Item::LineLeft(20, 300, 100, 0), 20);
  EXPECT_EQ(Item::LineLeft(20, 300, 100, 1), 20);
  EXPECT_FALSE(Item::LineLeft(20, 300, 100, 4).has_value());
}

// The height is still reported for alignment 7, so a caller can lay out around the block even
// though no pixel is touched. The picture is therefore still clear for the centred drawing that
// follows.
TEST_F(TextBlockTest, AnAlignmentItDoesNotKnowDrawsNothingButCountsTheLines) {
  auto picture = fw::New<fw::Picture>(200, 40);
  fw::Graphics& g = picture->Graphics();
  g.FontSize(12);
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  const fw::Size s = Item::drawTextBlock(g, QStringLiteral("Text"), 0, 0, 200, 0, 7);
  EXPECT_EQ(s.Height, std::ceil(g.TextHeight()));
  const QImage image = picture->ToQImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
  // Centred, the ink lies around the box's middle.
  Item::drawTextBlock(g, QStringLiteral("Text"), 0, 0, 200, 0, 2);
  const QImage centred = picture->ToQImage();
  // Starting at the picture's full width makes a drawing without ink fail the check below. The
  // tolerance of 2 covers the blank space beside the first letter and its soft edge.
  int left = 200;
  for (int y = 0; y < centred.height(); ++y)
    for (int x = 0; x < centred.width(); ++x)
      if (qAlpha(centred.pixel(x, y)) > 0) left = std::min(left, x);
  EXPECT_NEAR(left, (200 - g.TextWidth(QStringLiteral("Text"))) / 2, 2);
}

}  // namespace
