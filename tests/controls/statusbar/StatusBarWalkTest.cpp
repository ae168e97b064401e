// The walk of each non-Windows look: where the cells go, what the bounds
// say, and the pixels that show a style's own choices.

#include "tests/controls/statusbar/StatusBarFixture.h"

#include <cmath>

namespace {

using Styles = KestovaStatusBar::Styles;
using Sizes = KestovaStatusBarItem::Sizes;
using Kind = StatusBarLook::Cell::Kind;

// ---- Dark Mode: the plain walk ---------------------------------------------------

TEST_F(StatusBarTest, DarkModeTextCellsAndHiddenItems) {
  MakeBar(400, 22, Styles::DarkMode);
  auto a = TextItem("Ready", "100"), hidden = TextItem("x", "50"), b = TextItem("Done", "100");
  hidden->Visible(false);
  bar->AddItem(a);
  bar->AddItem(hidden);
  bar->AddItem(b);
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    EXPECT_EQ(l.cells[0].left, 3);
    EXPECT_EQ(l.cells[0].right, 106);  // a pixel width is not scaled
    EXPECT_EQ(l.cells[1].left, -1);
    EXPECT_EQ(l.cells[1].right, 110);  // a hidden item keeps 4 pixels
    EXPECT_EQ(l.cells[2].left, 110);
    EXPECT_EQ(l.cells[0].textX, 3);
    EXPECT_EQ(l.cells[0].wrap, 100);
    EXPECT_EQ(a->FontSize(), 12);
    EXPECT_EQ(hidden->FontSize(), 12);
    EXPECT_EQ(b->BoundsLeft, 110);
    EXPECT_EQ(hidden->BoundsLeft, -1);
    EXPECT_EQ(hidden->BoundsRight, 110);
  }
}

// A separator draws nothing and takes no room.
TEST_F(StatusBarTest, DarkModeSeparatorTakesNoRoom) {
  MakeBar(400, 22, Styles::DarkMode);
  bar->AddItem(TextItem("a", "100"));
  bar->AddItem(Separator("20"));
  bar->AddItem(TextItem("b", "100"));
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_EQ(l.cells[1].kind, Kind::Separator);
  EXPECT_EQ(l.cells[1].left, -1);
  EXPECT_EQ(l.cells[1].right, 106);
  EXPECT_EQ(l.cells[2].left, 106);
}

// A Contents cell ends after its measured text, truncated, plus 3.
TEST_F(StatusBarTest, DarkModeContentsWidth) {
  MakeBar(400, 22, Styles::DarkMode);
  bar->AddItem(TextItem("Contents 40.6", "", Sizes::Contents));
  bar->AddItem(TextItem("", "", Sizes::Contents));
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    const double tw = MeasuredWidth("Contents 40.6", 12, scale);
    EXPECT_EQ(l.cells[0].wrap, tw);
    EXPECT_EQ(l.cells[0].right, int64_t(std::trunc(3 + tw)) + 3);
    EXPECT_EQ(l.cells[1].right, l.cells[0].right + 3);  // an empty text takes 3
  }
}

// Icon cells: with a text a Fixed cell advances by w, without by w + 6; a
// Contents icon cell without text by the icon and 3. Icons are centred at
// their own height; a narrower cell squeezes the icon.
TEST_F(StatusBarTest, DarkModeIconCells) {
  MakeBar(600, 22, Styles::DarkMode);
  auto withText = TextItem("abc", "100"), empty = TextItem("", "100"), contents = TextItem("", "", Sizes::Contents),
       squeezed = TextItem("", "10");
  for (const Item& i : {withText, empty, contents, squeezed}) {
    i->Icon(SolidIcon(16, 12, 255, 0, 0));
    bar->AddItem(i);
  }
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_EQ(l.cells[0].right, 103);
  EXPECT_EQ(l.cells[0].iconY, 5);  // 22 / 2 - 12 / 2
  EXPECT_EQ(l.cells[0].iconHeight, 12);
  EXPECT_EQ(l.cells[0].textX, 22);
  EXPECT_EQ(l.cells[0].wrap, 78);
  EXPECT_EQ(l.cells[1].right, 103 + 106);
  EXPECT_EQ(l.cells[2].right, 209 + 19);
  // Squeezed to w - 6 at the cell's left; the walk then goes on as written.
  EXPECT_EQ(l.cells[3].iconWidth, 4);
  EXPECT_EQ(l.cells[3].right, 228 + 2 * 10 - 16 + 6);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 3, 5), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(image, 18, 16), RGB(255, 0, 0));
  EXPECT_NE(PixelOf(image, 18, 17), RGB(255, 0, 0));
}

// Text in the look's grey unless custom colours apply.
TEST_F(StatusBarTest, DarkModeTextColour) {
  MakeBar(300, 22, Styles::DarkMode);
  auto item = TextItem("HHHH", "100");
  item->Bold(true);
  item->FontSize(20);
  item->TextColor(fw::Color::RGB(0, 255, 0));
  bar->AddItem(item);
  EXPECT_GT(CountColour(Picture(1), 3, 0, 103, 22, RGB(200, 200, 200)), 0);
  EXPECT_EQ(CountColour(Picture(1), 3, 0, 103, 22, RGB(0, 255, 0)), 0);
  bar->UseCustomColors(true);
  EXPECT_GT(CountColour(Picture(1), 3, 0, 103, 22, RGB(0, 255, 0)), 0);
  bar->UseCustomColors(false);
  item->CustomColors(true);
  EXPECT_GT(CountColour(Picture(2), 3, 0, 103, 44, RGB(0, 255, 0)), 0);
}

// ---- Gradient and Leopard Reflection: grooves -------------------------------------------

struct GrooveCase {
  Styles style;
  int64_t iconNext;  // where the next cell starts after an icon cell with text
};

class StatusBarGrooveTest : public StatusBarTest, public ::testing::WithParamInterface<GrooveCase> {};

TEST_P(StatusBarGrooveTest, SeparatorLinesAndIconAdvance) {
  MakeBar(400, 22, GetParam().style);
  auto hidden = TextItem("h", "10");
  hidden->Visible(false);
  bar->AddItem(TextItem("", "100"));
  bar->AddItem(Separator("50%"));
  bar->AddItem(hidden);
  bar->AddItem(TextItem("", "100"));
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_EQ(l.cells[0].right, 106);
  EXPECT_EQ(l.cells[1].left, -1);
  EXPECT_EQ(l.cells[1].right, 110);
  EXPECT_EQ(l.cells[2].right, 110);  // hidden: no room
  EXPECT_EQ(l.cells[3].left, 110);
  EXPECT_EQ(bar->Item(0)->FontSize(), 10);
  QImage image = Picture(1);
  EXPECT_NE(PixelOf(image, 106, 0), RGB(255, 255, 255));  // the light line stops short of the top
  EXPECT_EQ(PixelOf(image, 106, 1), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(image, 106, 19), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(image, 107, 0), RGB(173, 173, 173));
  EXPECT_EQ(PixelOf(image, 107, 21), RGB(173, 173, 173));
  // Custom groove colours follow BarBorderColor only.
  bar->UseCustomColors(true);
  bar->BarColor(fw::Color::RGB(200, 200, 200));
  bar->BarBorderColor(fw::Color::RGB(100, 100, 100));
  image = Picture(2);
  EXPECT_EQ(PixelOf(image, 106, 10), RGB(120, 120, 120));
  EXPECT_EQ(PixelOf(image, 107, 10), RGB(80, 80, 80));

  bar->RemoveAll();
  auto icon = TextItem("abc", "100");
  icon->Icon(SolidIcon(16, 16, 0, 0, 255));
  bar->AddItem(icon);
  const StatusBarLook::Layout withIcon = LayoutAt(1);
  EXPECT_EQ(withIcon.cells[0].textX, 22);
  EXPECT_EQ(withIcon.cells[0].wrap, 78);
  EXPECT_EQ(withIcon.cells[0].right, GetParam().iconNext);
}

INSTANTIATE_TEST_SUITE_P(Looks, StatusBarGrooveTest,
                         ::testing::Values(GrooveCase{Styles::Gradient, 106},
                                           GrooveCase{Styles::LeopardReflection, 103}));

// ---- KDE: framed cells ------------------------------------------------------------

TEST_F(StatusBarTest, KDEFramesAndSeparators) {
  MakeBar(400, 22, Styles::KDE);
  bar->AddItem(TextItem("", "100"));
  bar->AddItem(Separator("20"));
  auto icon = TextItem("", "", Sizes::Contents);
  icon->Icon(SolidIcon(16, 16, 0, 0, 255));
  bar->AddItem(icon);
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_EQ(l.cells[0].start, 3);
  EXPECT_EQ(l.cells[0].frameWidth, 106);
  EXPECT_EQ(l.cells[0].textX, 6);
  EXPECT_EQ(l.cells[0].right, 112);
  EXPECT_EQ(l.cells[1].right, 138);  // 20 + 6
  EXPECT_EQ(l.cells[2].left, 138);
  EXPECT_EQ(l.cells[2].frameWidth, 25);
  EXPECT_EQ(l.cells[2].right, 138 + 28);
  // The icon keeps its width and is stretched to the frame's inside.
  EXPECT_EQ(l.cells[2].iconX, 141);
  EXPECT_EQ(l.cells[2].iconY, 3);
  EXPECT_EQ(l.cells[2].iconHeight, 15);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 141, 3), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(image, 156, 17), RGB(0, 0, 255));
  EXPECT_NE(PixelOf(image, 156, 18), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(image, 120, 10), RGB(255, 255, 255));  // a separator is a blank gap
}

struct KdeColourCase {
  const char* name;
  bool barCustom, itemCustom, icon;
  Sizes size;
  RGB fill, border;
};

class StatusBarKdeColourTest : public StatusBarTest, public ::testing::WithParamInterface<KdeColourCase> {};

TEST_P(StatusBarKdeColourTest, FillAndBorder) {
  const KdeColourCase& c = GetParam();
  MakeBar(300, 22, Styles::KDE);
  bar->UseCustomColors(c.barCustom);
  auto item = TextItem("", c.size == Sizes::Fixed ? "100" : "", c.size);
  item->CustomColors(c.itemCustom);
  item->BGColor(fw::Color::RGB(10, 20, 30));
  item->BorderColor(fw::Color::RGB(200, 0, 0));
  if (c.icon) item->Icon(SolidIcon(16, 16, 0, 0, 255));
  bar->AddItem(item);
  const QImage image = Picture(1);
  const int x = int(LayoutAt(1).cells[0].frameWidth) - 1;  // right of any icon
  EXPECT_EQ(PixelOf(image, x, 10), c.fill);
  EXPECT_EQ(PixelOf(image, x, 3), c.border);
}

const RGB kBG{10, 20, 30}, kBorder{200, 0, 0}, kFill{233, 233, 233}, kGrey{130, 125, 121},
    kContentsGrey{148, 136, 141};

INSTANTIATE_TEST_SUITE_P(
    Table, StatusBarKdeColourTest,
    ::testing::Values(KdeColourCase{"BuiltIn", false, false, false, Sizes::Fixed, kFill, kGrey},
                      KdeColourCase{"BuiltInIconContents", false, false, true, Sizes::Contents, kFill, kContentsGrey},
                      KdeColourCase{"BuiltInIconFixed", false, false, true, Sizes::Fixed, kFill, kGrey},
                      KdeColourCase{"ItemOwnNoIcon", false, true, false, Sizes::Fixed, kBG, kBG},
                      KdeColourCase{"ItemOwnIcon", false, true, true, Sizes::Fixed, kBG, kGrey},
                      KdeColourCase{"BarCustomNoIcon", true, false, false, Sizes::Fixed, kBG, kBG},
                      KdeColourCase{"BarCustomIcon", true, false, true, Sizes::Contents, kBG, kBorder}),
    [](const ::testing::TestParamInfo<KdeColourCase>& info) { return std::string(info.param.name); });

// ---- Leopard Graphite: one line, two text passes ---------------------------------------

TEST_F(StatusBarTest, LeopardGraphiteSeparator) {
  MakeBar(300, 22, Styles::LeopardGraphite);
  bar->AddItem(TextItem("", "44"));
  bar->AddItem(Separator("30%"));
  bar->AddItem(TextItem("", "10"));
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_EQ(l.cells[1].start, 50);
  EXPECT_EQ(l.cells[1].right, 54);
  EXPECT_EQ(l.cells[2].left, 54);
  QImage image = Picture(1);
  for (int y : {1, 10, 20}) EXPECT_EQ(PixelOf(image, 51, y), RGB(173, 173, 173)) << y;
  bar->UseCustomColors(true);
  bar->BarBorderColor(fw::Color::RGB(100, 100, 100));
  image = Picture(1);
  EXPECT_EQ(PixelOf(image, 51, 10), RGB(80, 80, 80));
}

// Beside an icon the text is the item's own colour over a black copy one
// pixel lower; without an icon both copies are black. (Edges are
// antialiased, so pixels are told by their hue.)
TEST_F(StatusBarTest, LeopardGraphiteTwoPasses) {
  MakeBar(300, 30, Styles::LeopardGraphite);
  auto withIcon = TextItem("HHHH", "120");
  withIcon->Icon(SolidIcon(8, 8, 255, 0, 0));
  auto plain = TextItem("HHHH", "100");
  for (const Item& i : {withIcon, plain}) {
    i->Bold(true);
    i->FontSize(20);
    i->TextColor(fw::Color::RGB(0, 0, 255));
    bar->AddItem(i);
  }
  const StatusBarLook::Layout l = LayoutAt(1);
  const QImage image = Picture(1);
  const int split = int(l.cells[1].left);
  auto blue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; };
  auto black = [](QRgb p) { return qBlue(p) < 40 && qRed(p) < 40 && qGreen(p) < 40; };
  // Rows holding pixels of a kind between x0 and x1: the first and the last.
  auto rows = [&](int x0, int x1, bool (*is)(QRgb)) {
    std::pair<int, int> r{30, -1};
    for (int y = 0; y < 30; ++y)
      for (int x = x0; x < x1; ++x)
        if (is(image.pixel(x, y))) r = {std::min(r.first, y), std::max(r.second, y)};
    return r;
  };
  const auto iconBlue = rows(14, split, blue), iconBlack = rows(14, split, black);
  ASSERT_GE(iconBlue.second, 0);
  ASSERT_GE(iconBlack.second, 0);
  // The black copy shows below the blue one, never above it.
  EXPECT_GT(iconBlack.first, iconBlue.first);
  EXPECT_GT(iconBlack.second, iconBlue.second);
  EXPECT_EQ(rows(split, 300, blue).second, -1);
  EXPECT_GE(rows(split, 300, black).second, 0);
}

// ---- Mac OSX: pixel widths scale, grey separator lines ----------------------------------

TEST_F(StatusBarTest, MacOSXWidthsAndSeparator) {
  MakeBar(400, 22, Styles::MacOSX);
  bar->AddItem(TextItem("", "100"));
  bar->AddItem(Separator());
  bar->AddItem(TextItem("", ""));
  StatusBarLook::Layout l = LayoutAt(2);
  EXPECT_EQ(l.cells[0].w, 200);
  EXPECT_EQ(l.cells[0].right, 206);
  EXPECT_EQ(l.cells[1].right, 210);
  EXPECT_EQ(l.cells[2].w, 32);
  l = LayoutAt(1);
  EXPECT_EQ(l.cells[1].start, 106);
  EXPECT_EQ(l.cells[2].left, 110);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 106, 3), RGB(160, 160, 160));
  EXPECT_EQ(PixelOf(image, 106, 18), RGB(160, 160, 160));
  EXPECT_EQ(PixelOf(image, 106, 2), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(image, 106, 19), RGB(255, 255, 255));
  EXPECT_EQ(bar->Item(0)->FontSize(), 10);
}

// Text is black unless custom colours apply.
TEST_F(StatusBarTest, MacOSXTextColour) {
  MakeBar(300, 22, Styles::MacOSX);
  auto item = TextItem("HHHH", "100");
  item->Bold(true);
  item->FontSize(20);
  item->TextColor(fw::Color::RGB(0, 160, 0));
  bar->AddItem(item);
  EXPECT_GT(CountColour(Picture(1), 3, 0, 103, 22, RGB(0, 0, 0)), 0);
  item->CustomColors(true);
  EXPECT_GT(CountColour(Picture(1), 3, 0, 103, 22, RGB(0, 160, 0)), 0);
}

}  // namespace
