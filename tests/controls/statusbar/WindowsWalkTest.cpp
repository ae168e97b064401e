// The walk of the five Windows-family looks: where their cells go, the
// boxes they draw (Win32's panels, the taskbars' buttons), the WinXP groove,
// and a paint that goes on past cells no picture can hold.

#include "tests/controls/statusbar/StatusBarFixture.h"

#include <cmath>

namespace {

using Styles = KestovaStatusBar::Styles;
using Sizes = KestovaStatusBarItem::Sizes;
using Types = KestovaStatusBarItem::ItemTypes;
using Kind = StatusBarLook::Cell::Kind;

// How many pixels of a rectangle differ from another picture of the same size.
int CountChanged(const QImage& image, const QImage& before, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
      if (image.pixel(x, y) != before.pixel(x, y)) ++n;
  return n;
}

// One row of a vertical gradient from top (row 0) to bottom (reached one
// row below the last), each channel truncated.
RGB GradientRow(RGB top, RGB bottom, int y, int height) {
  auto mix = [&](int t, int b) { return int(std::trunc(double(t) * (height - y) / height + double(b) * y / height)); };
  return {mix(std::get<0>(top), std::get<0>(bottom)), mix(std::get<1>(top), std::get<1>(bottom)),
          mix(std::get<2>(top), std::get<2>(bottom))};
}

Item Hidden(const QString& width = "50") {
  auto item = TextItem("x", width);
  item->Visible(false);
  return item;
}

// ---- The walk table over the five looks ------------------------------------------

struct LookCase {
  const char* name;
  Styles style;
  bool framed;
  int64_t hidden;        // room a hidden item takes
  int64_t separator20;   // room a separator of width "20" takes
  int64_t otherType;     // room a Type of 2 takes
};

class WindowsWalkTest : public StatusBarTest, public testing::WithParamInterface<LookCase> {};

TEST_P(WindowsWalkTest, HiddenItemsSeparatorsAndOtherTypes) {
  const LookCase& k = GetParam();
  MakeBar(600, 22, k.style);
  auto other = TextItem("o", "30");
  other->Type(Types(2));
  const Item items[] = {Hidden(), Separator("20"), other, TextItem("a", "10")};
  for (const Item& i : items) bar->AddItem(i);
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    int64_t x = 3;
    EXPECT_EQ(items[0]->BoundsLeft, -1);
    EXPECT_EQ(items[0]->BoundsRight, x += k.hidden);
    EXPECT_EQ(items[1]->BoundsLeft, -1);
    EXPECT_EQ(items[1]->BoundsRight, x += k.separator20);
    EXPECT_EQ(items[2]->BoundsLeft, -1);
    EXPECT_EQ(items[2]->BoundsRight, x += k.otherType);
    EXPECT_EQ(items[3]->BoundsLeft, x);
    EXPECT_EQ(l.cells[2].kind, k.otherType == 4 ? Kind::Separator : Kind::Ignored);
    EXPECT_NO_THROW(Picture(scale));
  }
}

// Shares of the bar in pixels at the scale factor, less 12 per item in the
// framed looks; pixel widths are never scaled.
TEST_P(WindowsWalkTest, WidthTexts) {
  const LookCase& k = GetParam();
  MakeBar(200, 22, k.style);
  const int64_t reduction = k.framed ? 12 * 6 : 0;
  const std::pair<const char*, int64_t> widths[] = {
      {"25%", 100}, {"12.5%", 48}, {"abc", 0}, {"", 0}, {"120.9", 120}, {"120", 120}};
  for (const auto& [text, w] : widths) bar->AddItem(TextItem("t", text));
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    for (size_t i = 0; i < std::size(widths); ++i) {
      SCOPED_TRACE(widths[i].first);
      const bool share = QString(widths[i].first).contains('%');
      const int64_t want = share ? int64_t(double(widths[i].second) * scale / 2) - reduction : widths[i].second;
      EXPECT_EQ(l.cells[i].w, want);
      if (k.framed) {
        EXPECT_EQ(l.cells[i].frameWidth, double(want) + 6);
      }
    }
  }
}

// "25%" of 200 points at scale 2 with three items: 100, or 64 framed.
TEST_P(WindowsWalkTest, ShareWithThreeItems) {
  const LookCase& k = GetParam();
  MakeBar(200, 22, k.style);
  for (int i = 0; i < 3; ++i) bar->AddItem(TextItem("t", "25%"));
  EXPECT_EQ(LayoutAt(2).cells[0].w, k.framed ? 64 : 100);
}

// FontSize 0 becomes 10, hidden items and separators included, and is
// measured at 20 at scale 2; an empty bar lays out nothing.
TEST_P(WindowsWalkTest, FontSizeDefaultAndEmptyBar) {
  const LookCase& k = GetParam();
  MakeBar(400, 22, k.style);
  EXPECT_TRUE(LayoutAt(1).cells.empty());
  auto hidden = Hidden(), separator = Separator(), text = TextItem("Measured", "", Sizes::Contents);
  for (const Item& i : {hidden, separator, text}) bar->AddItem(i);
  const StatusBarLook::Layout l = LayoutAt(2);
  for (const Item& i : {hidden, separator, text}) EXPECT_EQ(i->FontSize(), 10);
  EXPECT_DOUBLE_EQ(l.cells[2].wrap, MeasuredWidth("Measured", 10, 2));
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowsWalkTest,
                         testing::Values(LookCase{"Win32", Styles::Win32, true, 0, 26, 0},
                                         LookCase{"WinXP", Styles::WinXP, false, 5, 5, 0},
                                         LookCase{"WinVista", Styles::WinVista, false, 0, 4, 4},
                                         LookCase{"Silver", Styles::WinXPSilverTaskbar, true, 0, 26, 0},
                                         LookCase{"Blue", Styles::WinXPBlueTaskbar, true, 0, 26, 0}),
                         [](const testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

// ---- Win32: sunken panels ----------------------------------------------------------

const RGB kDark{130, 125, 121};
const RGB kWhite{255, 255, 255};

TEST_F(StatusBarTest, Win32PanelWithoutCustomColours) {
  MakeBar(300, 22, Styles::Win32);
  bar->AddItem(TextItem("", "120"));
  bar->AddItem(TextItem("", "10"));
  const QImage image = Picture(1);
  for (int x = 3; x < 129; ++x) EXPECT_EQ(PixelOf(image, x, 3), kDark) << x;
  for (int y = 3; y < 18; ++y) EXPECT_EQ(PixelOf(image, 3, y), kDark) << y;
  for (int x = 3; x <= 129; ++x) EXPECT_EQ(PixelOf(image, x, 18), kWhite) << x;
  for (int y = 3; y <= 18; ++y) EXPECT_EQ(PixelOf(image, 129, y), kWhite) << y;
  EXPECT_EQ(PixelOf(image, 60, 10), RGB(211, 207, 198));  // no fill: the background
  EXPECT_EQ(LayoutAt(1).cells[1].left, 132);
}

struct Win32Colours {
  const char* name;
  bool barCustom, itemCustom;
  RGB light;
};

class Win32ColourTest : public StatusBarTest, public testing::WithParamInterface<Win32Colours> {};

// The fill and dark edges follow either switch; the light edges only the bar's.
TEST_P(Win32ColourTest, FillAndEdges) {
  MakeBar(300, 22, Styles::Win32);
  bar->UseCustomColors(GetParam().barCustom);
  auto item = TextItem("", "120");
  item->CustomColors(GetParam().itemCustom);
  item->BorderColor(fw::Color::RGB(100, 100, 100));
  item->BGColor(fw::Color::RGB(10, 200, 30));
  bar->AddItem(item);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 60, 3), RGB(80, 80, 80));
  EXPECT_EQ(PixelOf(image, 3, 10), RGB(80, 80, 80));
  EXPECT_EQ(PixelOf(image, 60, 18), GetParam().light);
  EXPECT_EQ(PixelOf(image, 129, 10), GetParam().light);
  // The fill covers rows 3 to 20, past the bottom edge; row 21 is the bar's.
  for (int y : {10, 19, 20}) EXPECT_EQ(PixelOf(image, 60, y), RGB(10, 200, 30)) << y;
  EXPECT_NE(PixelOf(image, 60, 21), RGB(10, 200, 30));
  EXPECT_EQ(PixelOf(image, 128, 10), RGB(10, 200, 30));
  EXPECT_NE(PixelOf(image, 131, 10), RGB(10, 200, 30));
}

INSTANTIATE_TEST_SUITE_P(Switches, Win32ColourTest,
                         testing::Values(Win32Colours{"Bar", true, false, {120, 120, 120}},
                                         Win32Colours{"Both", true, true, {120, 120, 120}},
                                         Win32Colours{"ItemOnly", false, true, {255, 255, 255}}),
                         [](const testing::TestParamInfo<Win32Colours>& i) { return std::string(i.param.name); });

// Contents boxes end at a fractional x; the next box follows 3 pixels after
// the truncated end. An icon sits at (6, 3), H - 7 high.
TEST_F(StatusBarTest, Win32ContentsAndIconCells) {
  MakeBar(600, 22, Styles::Win32);
  auto plain = TextItem("Status", "", Sizes::Contents), icon = TextItem("Status", "", Sizes::Contents);
  icon->Icon(SolidIcon(16, 16, 255, 0, 0));
  auto empty = TextItem("", ""), full = TextItem("", "100%");
  bar->AddItem(plain);
  bar->AddItem(icon);
  bar->AddItem(empty);
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    const double tw = MeasuredWidth("Status", 10, scale);
    EXPECT_DOUBLE_EQ(l.cells[0].frameWidth, tw + 6);
    EXPECT_EQ(l.cells[0].textX, 6);
    const int64_t x1 = int64_t(std::trunc(6 + tw)) + 6;
    EXPECT_EQ(l.cells[0].right, x1);
    EXPECT_DOUBLE_EQ(l.cells[1].frameWidth, 16 + 3 + tw + 6);
    EXPECT_EQ(l.cells[1].iconX, double(x1 + 3));
    EXPECT_EQ(l.cells[1].iconY, 3);
    EXPECT_EQ(l.cells[1].iconHeight, 22 * scale - 7);
    const int64_t x2 = int64_t(std::trunc(double(x1) + 22 + tw)) + 6;
    EXPECT_EQ(l.cells[1].right, x2);
    EXPECT_EQ(l.cells[2].frameWidth, 6);  // an empty width: a box of 6
    EXPECT_EQ(l.cells[2].right, x2 + 9);
  }
  const QImage image = Picture(1);
  const int iconX = int(LayoutAt(1).cells[1].iconX);
  EXPECT_EQ(PixelOf(image, iconX, 3), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(image, iconX + 15, 17), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(image, iconX + 15, 18), kWhite);  // the bottom edge
  // One "100%" cell on 300 pixels: 288 wide, the box from 3 to 297.
  bar->RemoveAll();
  bar->Width(300);
  bar->AddItem(full);
  const QImage whole = Picture(1);
  EXPECT_EQ(PixelOf(whole, 297, 10), kWhite);
  EXPECT_EQ(PixelOf(whole, 298, 10), RGB(211, 207, 198));
}

// A squeezed icon (16 in a cell of 10) is drawn 4 wide; the walk goes on
// from its content's x as written: x0 + 2w - iconW + 9, overlapping.
TEST_F(StatusBarTest, Win32SqueezedIcon) {
  MakeBar(300, 22, Styles::Win32);
  auto item = TextItem("Text", "10");
  item->Icon(SolidIcon(16, 16, 255, 0, 0));
  bar->AddItem(item);
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    EXPECT_EQ(l.cells[0].iconWidth, 4);
    EXPECT_EQ(l.cells[0].textX, 3 + 3 + 10 + 3);
    EXPECT_EQ(l.cells[0].wrap, -12);
    EXPECT_EQ(l.cells[0].right, 3 + 2 * 10 - 16 + 9);
    EXPECT_FALSE(Picture(scale).isNull());
  }
}

// ---- WinXP: grooves and cramped texts ----------------------------------------------

const RGB kGroove{148, 136, 141};

TEST_F(StatusBarTest, WinXPGrooves) {
  MakeBar(400, 24, Styles::WinXP);
  auto a = TextItem("", "10"), h1 = Hidden(), h2 = Hidden(), separator = Separator("40"), b = TextItem("", "10");
  for (const Item& i : {a, h1, h2, separator, b}) bar->AddItem(i);
  for (double scale : {1.0, 2.0}) {
    const QImage image = Picture(scale);
    const int bottom = int(24 * scale) - 4;
    for (int x : {16, 21, 26}) {  // two hidden items and the separator, 5 apart
      for (int y = 3; y <= bottom; ++y) {
        EXPECT_EQ(PixelOf(image, x, y), kGroove) << x << "," << y;
        EXPECT_EQ(PixelOf(image, x + 1, y), kWhite) << x << "," << y;
      }
      EXPECT_NE(PixelOf(image, x, 2), kGroove);
      EXPECT_NE(PixelOf(image, x, bottom + 1), kGroove);
    }
    EXPECT_EQ(h1->BoundsLeft, -1);
    EXPECT_EQ(h1->BoundsRight, 21);
    EXPECT_EQ(separator->BoundsLeft, -1);
    EXPECT_EQ(separator->BoundsRight, 31);
    EXPECT_EQ(b->BoundsLeft, 31);
  }
  // A hidden item first pushes the first cell to 8.
  bar->RemoveAll();
  bar->AddItem(h1);
  bar->AddItem(a);
  EXPECT_EQ(LayoutAt(1).cells[1].left, 8);
  EXPECT_EQ(PixelOf(Picture(1), 3, 10), kGroove);
}

// Beside a 16-pixel icon, "22" leaves no room for the text; "23" leaves 1.
TEST_F(StatusBarTest, WinXPCrampedText) {
  MakeBar(400, 24, Styles::WinXP);
  auto cramped = TextItem("Text", "22"), roomy = TextItem("Text", "23");
  for (const Item& i : {cramped, roomy}) {
    i->Icon(SolidIcon(16, 16, 255, 0, 0));
    bar->AddItem(i);
  }
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_FALSE(l.cells[0].text);
  EXPECT_EQ(l.cells[0].iconWidth, 16);
  EXPECT_EQ(l.cells[0].right, 3 + 19);
  EXPECT_TRUE(l.cells[1].text);
  EXPECT_EQ(l.cells[1].wrap, 1);
  EXPECT_EQ(l.cells[1].right, 22 + 23);
}

// Custom colours change the text only: no fill, and the groove keeps its colours.
TEST_F(StatusBarTest, WinXPIgnoresCellColours) {
  MakeBar(400, 24, Styles::WinXP);
  bar->UseCustomColors(true);
  auto item = TextItem("", "100");
  item->BGColor(fw::Color::RGB(255, 0, 0));
  item->BorderColor(fw::Color::RGB(0, 255, 0));
  bar->AddItem(item);
  bar->AddItem(Hidden());
  const QImage image = Picture(1);
  EXPECT_EQ(CountColour(image, 0, 0, 400, 24, RGB(255, 0, 0)), 0);
  EXPECT_EQ(CountColour(image, 0, 0, 400, 24, RGB(0, 255, 0)), 0);
  EXPECT_EQ(PixelOf(image, 106, 10), kGroove);
}

// ---- WinVista: bare cells -------------------------------------------------------------

TEST_F(StatusBarTest, WinVistaCaptionsAndGaps) {
  MakeBar(400, 22, Styles::WinVista);
  for (const char* t : {"A", "B", "C"}) bar->AddItem(TextItem(t, "", Sizes::Contents));
  for (double scale : {1.0, 2.0}) {
    const StatusBarLook::Layout l = LayoutAt(scale);
    double x = 3;
    for (const char* t : {"A", "B", "C"}) {
      const StatusBarLook::Cell& c = l.cells[size_t(t[0] - 'A')];
      EXPECT_EQ(c.textX, x) << t;
      x = std::trunc(x + MeasuredWidth(t, 10, scale) + 3);
    }
  }
  // A separator leaves 4 blank pixels, with custom colours too.
  bar->RemoveAll();
  bar->UseCustomColors(true);
  auto a = TextItem("", "10"), separator = Separator("30"), b = TextItem("", "10");
  separator->BGColor(fw::Color::RGB(255, 0, 0));
  for (const Item& i : {a, separator, b}) bar->AddItem(i);
  const QImage image = Picture(1);
  EXPECT_EQ(separator->BoundsRight, 20);
  EXPECT_EQ(b->BoundsLeft, 20);
  EXPECT_EQ(CountColour(image, 0, 0, 400, 22, RGB(255, 0, 0)), 0);
}

// A 24-pixel icon in a cell of 20 is squeezed to 14; its text gets a wrap
// width of -10 and is drawn on one line.
TEST_F(StatusBarTest, WinVistaSqueezedIcon) {
  MakeBar(400, 60, Styles::WinVista);
  const QImage background = Picture(1);
  auto item = TextItem("Wide\nText", "20");
  item->Icon(SolidIcon(24, 16, 255, 0, 0));
  bar->AddItem(item);
  bar->AddItem(TextItem("", "10"));
  const StatusBarLook::Layout l = LayoutAt(1);
  EXPECT_EQ(l.cells[0].iconWidth, 14);
  EXPECT_EQ(l.cells[0].wrap, -10);
  EXPECT_EQ(l.cells[1].left, 3 + 16);
  const QImage image = Picture(1);
  const int baseline = int(l.cells[0].baseline);
  EXPECT_GT(CountChanged(image, background, 26, 0, 400, baseline + 1), 0);
  EXPECT_EQ(CountChanged(image, background, 26, baseline + 5, 400, 60), 0);  // no second line
}

// ---- The taskbars: buttons ----------------------------------------------------------

const RGB kBlueFill{0x74, 0xA6, 0xF8};
const RGB kBlueBorder{0x0E, 0x3B, 0xA1};

TEST_F(StatusBarTest, BlueButtonStyleColours) {
  MakeBar(300, 24, Styles::WinXPBlueTaskbar);
  const QImage background = Picture(1);
  auto item = TextItem("HHHH", "100");
  item->FontSize(16);
  item->Bold(true);
  bar->AddItem(item);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 80, 12), kBlueFill);
  EXPECT_EQ(PixelOf(image, 80, 3), kBlueBorder);
  EXPECT_EQ(PixelOf(image, 80, 21), kBlueBorder);
  EXPECT_EQ(PixelOf(image, 108, 12), kBlueBorder);
  EXPECT_GT(CountColour(image, 6, 3, 100, 21, kWhite), 0);  // the caption
  // The mask cuts the corners: the background shows through them.
  EXPECT_NE(PixelOf(image, 3, 3), kBlueFill);
  EXPECT_NE(PixelOf(image, 3, 3), kBlueBorder);
  EXPECT_EQ(PixelOf(image, 80, 22), PixelOf(background, 80, 22));
}

struct TaskbarCustom {
  const char* name;
  bool barCustom, itemCustom;
};

class TaskbarCustomTest : public StatusBarTest, public testing::WithParamInterface<TaskbarCustom> {};

// Either switch gives the item's colours; equal fill and border still show
// cut corners.
TEST_P(TaskbarCustomTest, ItemColours) {
  MakeBar(300, 24, Styles::WinXPBlueTaskbar);
  bar->UseCustomColors(GetParam().barCustom);
  auto item = TextItem("HHHH", "100"), same = TextItem("", "50");
  for (const Item& i : {item, same}) {
    i->CustomColors(GetParam().itemCustom);
    i->BGColor(fw::Color::RGB(20, 120, 20));
    i->BorderColor(fw::Color::RGB(200, 20, 20));
    i->TextColor(fw::Color::RGB(250, 250, 0));
    i->FontSize(16);
    i->Bold(true);
    bar->AddItem(i);
  }
  same->BorderColor(fw::Color::RGB(20, 120, 20));
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 80, 12), RGB(20, 120, 20));
  EXPECT_EQ(PixelOf(image, 80, 3), RGB(200, 20, 20));
  EXPECT_GT(CountColour(image, 6, 3, 100, 21, RGB(250, 250, 0)), 0);
  EXPECT_EQ(CountColour(image, 6, 3, 100, 21, kWhite), 0);
  EXPECT_NE(PixelOf(image, 112, 3), RGB(20, 120, 20));
  EXPECT_NE(PixelOf(image, 112 + 55, 21), RGB(20, 120, 20));
  EXPECT_NE(PixelOf(image, 112, 21), RGB(20, 120, 20));
  EXPECT_EQ(PixelOf(image, 140, 3), RGB(20, 120, 20));
}

INSTANTIATE_TEST_SUITE_P(Switches, TaskbarCustomTest,
                         testing::Values(TaskbarCustom{"Bar", true, false}, TaskbarCustom{"Item", false, true},
                                         TaskbarCustom{"Both", true, true}),
                         [](const testing::TestParamInfo<TaskbarCustom>& i) { return std::string(i.param.name); });

// Contents buttons are a picture of the truncated width drawn at the real
// one; a Fixed icon button of 100 puts the caption at 22 and the next at 109.
TEST_F(StatusBarTest, BlueButtonGeometry) {
  MakeBar(600, 30, Styles::WinXPBlueTaskbar);
  auto plain = TextItem("Status", "", Sizes::Contents), icon = TextItem("Status", "100");
  icon->Icon(SolidIcon(16, 8, 255, 0, 0));
  bar->AddItem(plain);
  bar->AddItem(icon);
  const StatusBarLook::Layout l = LayoutAt(1);
  const double tw = MeasuredWidth("Status", 10, 1);
  EXPECT_DOUBLE_EQ(l.cells[0].frameWidth, tw + 6);
  EXPECT_EQ(l.cells[0].textX, 6);
  const int64_t x0 = int64_t(std::trunc(6 + tw)) + 6;
  EXPECT_EQ(l.cells[1].left, x0);
  EXPECT_EQ(l.cells[1].frameWidth, 106);
  EXPECT_EQ(l.cells[1].textX, double(x0 + 22));
  EXPECT_EQ(l.cells[1].right, x0 + 109);
  // H 30: buttons on rows 3 to 27, icons on rows 3 to 25 whatever their height.
  const QImage image = Picture(1);
  const int mid = int(x0) + 60;
  EXPECT_EQ(PixelOf(image, mid, 27), kBlueBorder);
  EXPECT_NE(PixelOf(image, mid, 28), kBlueBorder);
  EXPECT_EQ(PixelOf(image, int(x0) + 3, 3), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(image, int(x0) + 18, 25), RGB(255, 0, 0));
  EXPECT_NE(PixelOf(image, int(x0) + 18, 26), RGB(255, 0, 0));
}

// At scale 2 the text doubles; insets, gaps, rows and corners stay pixels.
TEST_F(StatusBarTest, TaskbarPixelsAtScale2) {
  MakeBar(300, 24, Styles::WinXPBlueTaskbar);
  bar->AddItem(TextItem("", "100"));
  bar->AddItem(TextItem("", "100"));
  const StatusBarLook::Layout l = LayoutAt(2);
  EXPECT_EQ(l.cells[0].textX, 6);
  EXPECT_EQ(l.cells[1].left, 3 + 106 + 3);
  const QImage image = Picture(2);
  EXPECT_EQ(PixelOf(image, 50, 3), kBlueBorder);
  EXPECT_EQ(PixelOf(image, 50, 48 - 3), kBlueBorder);
  EXPECT_NE(PixelOf(image, 3, 3), kBlueBorder);
  EXPECT_NE(PixelOf(image, 3, 3), kBlueFill);
  EXPECT_EQ(PixelOf(image, 50, 4), kBlueFill);
  // The second button, alike, shares the first one's picture.
  EXPECT_EQ(PixelOf(image, 112 + 50, 4), kBlueFill);
  EXPECT_EQ(PixelOf(image, 112 + 50, 3), kBlueBorder);
}

// Cells no picture can hold are left out and the rest is painted: many
// small shares make negative widths, a bar 5 high leaves no height.
TEST_F(StatusBarTest, TaskbarButtonsWithoutRoomAreSkipped) {
  for (Styles style : {Styles::WinXPBlueTaskbar, Styles::WinXPSilverTaskbar}) {
    MakeBar(300, 24, style);
    for (int i = 0; i < 200; ++i) bar->AddItem(TextItem("1", "1%"));
    for (double scale : {1.0, 2.0}) {
      EXPECT_LT(LayoutAt(scale).cells[0].frameWidth, 0);
      EXPECT_FALSE(Picture(scale).isNull());
    }
    bar->RemoveAll();
    bar->AddItem(TextItem("x", "40"));
    bar->Height(2);
    EXPECT_FALSE(Picture(1).isNull());
  }
}

// ---- Silver: gradient buttons ---------------------------------------------------------

const RGB kSilverBorder{0x8C, 0x8C, 0x8C};

// The button's shading, row by row, of a picture 19 high.
TEST(StatusBarLookTest, SilverGradientRows) {
  auto p = fw::New<fw::Picture>(8, 19, 32);
  StatusBarLook::DrawGradient(p->Graphics(), fw::Color::RGB(219, 219, 229), fw::Color::RGB(255, 255, 255), true);
  const QImage image = p->ToQImage();
  EXPECT_EQ(PixelOf(image, 4, 0), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(PixelOf(image, 4, 1), RGB(0xFD, 0xFD, 0xFD));
  EXPECT_EQ(PixelOf(image, 4, 9), RGB(0xED, 0xED, 0xF2));
  EXPECT_EQ(PixelOf(image, 4, 10), RGB(0xEC, 0xEC, 0xF1));
  EXPECT_EQ(PixelOf(image, 4, 18), RGB(0xDC, 0xDC, 0xE6));
}

struct SilverCase {
  const char* name;
  bool custom, contentsIcon;
  RGB top, bottom;
};

class SilverButtonTest : public StatusBarTest, public testing::WithParamInterface<SilverCase> {};

TEST_P(SilverButtonTest, Shading) {
  const SilverCase& k = GetParam();
  MakeBar(400, 24, Styles::WinXPSilverTaskbar);
  bar->UseCustomColors(k.custom);
  auto item = TextItem("", "100", k.contentsIcon ? Sizes::Contents : Sizes::Fixed);
  if (k.contentsIcon) item->Icon(SolidIcon(16, 16, 255, 0, 0));
  item->BGColor(fw::Color::RGB(100, 150, 200));
  item->BorderColor(fw::Color::RGB(0, 0, 128));
  bar->AddItem(item);
  const QImage image = Picture(1);
  const int x = 3 + 2;  // right of the outline, left of the icon
  for (int y : {2, 9, 10, 16}) EXPECT_EQ(PixelOf(image, x, 3 + y), GradientRow(k.top, k.bottom, y, 19)) << y;
  EXPECT_EQ(PixelOf(image, 24, 3), k.custom ? RGB(0, 0, 128) : kSilverBorder);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SilverButtonTest,
    testing::Values(SilverCase{"Style", false, false, {255, 255, 255}, {219, 219, 229}},
                    SilverCase{"StyleContentsIcon", false, true, {0xEF, 0xEF, 0xF9}, {0xC7, 0xC7, 0xD1}},
                    SilverCase{"Custom", true, false, {255, 255, 255}, {100, 150, 200}},
                    SilverCase{"CustomContentsIcon", true, true, {120, 170, 220}, {80, 130, 180}}),
    [](const testing::TestParamInfo<SilverCase>& i) { return std::string(i.param.name); });

// Lighten and Darken hold the channels to 0-255.
TEST_F(StatusBarTest, SilverShadingClampsNearTheEnds) {
  MakeBar(400, 24, Styles::WinXPSilverTaskbar);
  bar->UseCustomColors(true);
  auto item = TextItem("", "", Sizes::Contents);
  item->Icon(SolidIcon(16, 16, 255, 0, 0));
  item->BGColor(fw::Color::RGB(250, 5, 128));
  bar->AddItem(item);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 5, 5), GradientRow({255, 25, 148}, {230, 0, 108}, 2, 19));
}

}  // namespace
