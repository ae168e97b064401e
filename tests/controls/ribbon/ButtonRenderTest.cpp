// The pictures of single items: large, small and tool buttons in every
// state, the grey look of a disabled button, and the fading separator
// line. Sizes follow the scale factor (pad, icon, caret and tick in whole
// pixels); the table runs at 1, 1.5 and 2.

#include "RibbonTestSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace ribbontest;
using Styles = KestovaRibbon::Styles;

class RibbonButtonPicture : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(0, 0, 400, 120);
    ribbon->Style(Styles::Light);
    Open();  // the marks exist from the opening on
  }
  fw::Ref<fw::Picture> Draw(const fw::Ref<KestovaRibbonButton>& b, int64_t width = -1) {
    return Access::drawButton(*ribbon, b.get(), width);
  }
  static fw::Ref<fw::DesktopMenuItem> Menu() { return fw::New<fw::DesktopMenuItem>(QStringLiteral("Menu")); }
  int64_t Tw(const KestovaRibbonItem& item, const QString& text) { return Access::captionWidth(*ribbon, item, text); }
  KestovaRibbon* ribbon = nullptr;
};

// The colour drawn where it covers a transparent picture (part-transparent
// colours lose a step to rounding).
bool near(const QColor& drawn, fw::Color c) {
  const QColor want = c.ToQColor();
  return std::abs(drawn.red() - want.red()) <= 2 && std::abs(drawn.green() - want.green()) <= 2 &&
         std::abs(drawn.blue() - want.blue()) <= 2 && std::abs(drawn.alpha() - want.alpha()) <= 2;
}

struct Scaled {
  double s;
  int p, i, c, t;
};

class RibbonButtonScales : public RibbonButtonPicture, public ::testing::WithParamInterface<Scaled> {};

// A large button with an icon and a menu and no caption: the icon and the
// caret centred together, p from the left; a menu without an icon puts the
// tick in the corner.
TEST_P(RibbonButtonScales, LargeSizesFollowTheScale) {
  const Scaled k = GetParam();
  kestova::test::EffectiveScale at(k.s);
  const auto b = fw::New<KestovaRibbonButtonLarge>(QString(), squareIcon());
  b->Menu(Menu());
  const auto picture = Draw(b);
  ASSERT_FALSE(picture.IsNil());
  const int W = picture->Width(), H = picture->Height();
  EXPECT_EQ(W, int(k.i + 3 * k.p + k.c + 4 * k.s));
  EXPECT_EQ(H, int(64 * k.s));
  const int iconTop = 2 * k.p + int(4 * k.s);
  EXPECT_EQ(alphaAt(picture, k.p, iconTop), 255);  // the icon's corners
  EXPECT_EQ(alphaAt(picture, k.p + k.i - 1, iconTop + k.i - 1), 255);
  EXPECT_EQ(alphaAt(picture, k.p - 1, iconTop), 0);
  EXPECT_EQ(alphaAt(picture, k.p, iconTop - 1), 0);
  // The caret: a pad right of the icon, its top at the icon's middle.
  const int cx = 2 * k.p + k.i, cy = iconTop + k.i / 2;
  EXPECT_TRUE(anyDrawn(picture, cx, cy, cx + k.c, cy + k.c));
  EXPECT_FALSE(anyDrawn(picture, k.p + k.i, 0, cx, H));
  EXPECT_FALSE(anyDrawn(picture, cx + k.c, 0, W, H));
  EXPECT_FALSE(anyDrawn(picture, k.p + k.i, cy + k.c, W, H));

  const auto tickOnly = fw::New<KestovaRibbonButtonLarge>();
  tickOnly->Menu(Menu());
  const auto ticked = Draw(tickOnly);
  EXPECT_EQ(ticked->Width(), int(3 * k.p + k.c + 4 * k.s));
  const int tx = ticked->Width() - k.t - 2, ty = H - k.t - 2;
  EXPECT_EQ(alphaAt(ticked, tx + k.t - 1, ty + k.t - 1), 255);  // the tick's right angle
  EXPECT_FALSE(anyDrawn(ticked, 0, 0, ticked->Width(), ty));
  EXPECT_FALSE(anyDrawn(ticked, tx + k.t, 0, ticked->Width(), H));
}

// Small and tool buttons: 24 points tall, the 16-point icon p in (small)
// or centred (tool).
TEST_P(RibbonButtonScales, SmallAndToolSizesFollowTheScale) {
  const Scaled k = GetParam();
  kestova::test::EffectiveScale at(k.s);
  const auto small = fw::New<KestovaRibbonButtonSmall>(QString(), squareIcon());
  const auto picture = Draw(small);
  const int i = int(16 * k.s), H = int(24 * k.s);
  EXPECT_EQ(picture->Width(), i + 3 * k.p);
  EXPECT_EQ(picture->Height(), H);
  EXPECT_EQ(alphaAt(picture, k.p, H / 2 - i / 2), 255);
  EXPECT_EQ(alphaAt(picture, k.p - 1, H / 2), 0);
  const auto tool = fw::New<KestovaRibbonButtonTool>(QString(), squareIcon());
  const auto square = Draw(tool);
  EXPECT_EQ(square->Width(), H);
  EXPECT_EQ(square->Height(), H);
  EXPECT_EQ(alphaAt(square, H / 2 - i / 2, H / 2 - i / 2), 255);
  EXPECT_EQ(alphaAt(square, H / 2 - i / 2 - 1, H / 2), 0);  // inside the frame, outside the icon
}

INSTANTIATE_TEST_SUITE_P(Scales, RibbonButtonScales,
                         ::testing::Values(Scaled{1, 2, 32, 7, 4}, Scaled{1.5, 3, 48, 10, 6}, Scaled{2, 4, 64, 14, 8}));

// At 1: an icon above a caption wider than it (the picture grows to the
// caption, the icon centred, the caption from x 2 at baseline 46 plus the
// ascent); with a menu and a short caption 49 wide, the caret at 36-43 x
// 24-31, the caption centred.
TEST_F(RibbonButtonPicture, LargeWithIconAndCaption) {
  kestova::test::EffectiveScale at(1);
  const QString text = QStringLiteral("A caption much wider than its icon");
  const auto b = fw::New<KestovaRibbonButtonLarge>(text, squareIcon());
  const int64_t tw = Tw(*b, text);
  ASSERT_GT(tw, 40);
  const auto picture = Draw(b);
  ASSERT_EQ(picture->Width(), tw + 4);
  EXPECT_EQ(picture->Height(), 64);
  const double left = picture->Width() / 2.0 - 16;
  EXPECT_EQ(alphaAt(picture, int(std::ceil(left)), 8), 255);
  EXPECT_EQ(alphaAt(picture, int(left + 31), 39), 255);
  EXPECT_EQ(alphaAt(picture, int(std::ceil(left)), 40), 0);  // the icon ends at 40
  // The caption: nothing left of x 2, nothing between the icon and the
  // text's top at 46, glyphs below it.
  EXPECT_FALSE(anyDrawn(picture, 0, 0, 2, 64));
  EXPECT_FALSE(anyDrawn(picture, 0, 40, picture->Width(), 46));
  EXPECT_TRUE(anyDrawn(picture, 2, 46, 8, 64));
  // The width argument is ignored.
  for (int64_t width : {int64_t(0), int64_t(300)}) EXPECT_EQ(Draw(b, width)->Width(), picture->Width()) << width;

  const auto menu = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Go"), squareIcon());
  menu->Menu(Menu());
  const int64_t short_ = Tw(*menu, QStringLiteral("Go"));
  ASSERT_LE(short_, 45);
  const auto withMenu = Draw(menu);
  EXPECT_EQ(withMenu->Width(), 49);
  EXPECT_EQ(alphaAt(withMenu, 2, 8), 255);
  EXPECT_EQ(alphaAt(withMenu, 33, 39), 255);
  EXPECT_TRUE(anyDrawn(withMenu, 36, 24, 43, 31));
  EXPECT_FALSE(anyDrawn(withMenu, 34, 0, 36, 46));
  // Centred: starts at 24.5 - tw / 2 (14.5 for a 20-pixel caption).
  EXPECT_FALSE(anyDrawn(withMenu, 0, 46, int(24.5 - short_ / 2.0), 64));
}

// Without an icon: a menu gives the least width 17 with the tick at
// (11, 58); nothing at all gives 8 x 64, which shows its background and
// frame only while highlighted.
TEST_F(RibbonButtonPicture, LargeWithoutIcon) {
  kestova::test::EffectiveScale at(1);
  const auto ticked = fw::New<KestovaRibbonButtonLarge>();
  ticked->Menu(Menu());
  const auto picture = Draw(ticked);
  EXPECT_EQ(picture->Width(), 17);
  EXPECT_EQ(alphaAt(picture, 14, 61), 255);
  EXPECT_FALSE(anyDrawn(picture, 0, 0, 17, 58));
  EXPECT_FALSE(anyDrawn(picture, 0, 0, 11, 64));

  const auto empty = fw::New<KestovaRibbonButtonLarge>();
  const auto bare = Draw(empty);
  EXPECT_EQ(bare->Width(), 8);
  EXPECT_EQ(bare->Height(), 64);
  EXPECT_FALSE(anyDrawn(bare, 0, 0, 8, 64));
  empty->Active(true);
  const auto lit = Draw(empty);
  EXPECT_TRUE(near(pixelOf(lit, 0, 32), Access::buttonBorder(*ribbon, *empty)));
  EXPECT_TRUE(near(pixelOf(lit, 4, 32), Access::buttonBG(*ribbon, *empty)));
}

// At 1: icon and a 40-pixel caption 62 x 24 (more for a longer caption),
// the icon at 2-18 x 4-20, the caption from 20; asked for 100 it keeps its
// content left and puts the tick at 94-98 x 18-22; asked for 0 it is the
// tool form; nothing at all is 4 x 24.
TEST_F(RibbonButtonPicture, SmallLayout) {
  kestova::test::EffectiveScale at(1);
  const QString text = QStringLiteral("Caption");
  const auto b = fw::New<KestovaRibbonButtonSmall>(text, squareIcon());
  const int64_t tw = Tw(*b, text);
  const auto picture = Draw(b);
  EXPECT_EQ(picture->Width(), tw + 22);
  EXPECT_EQ(picture->Height(), 24);
  EXPECT_EQ(alphaAt(picture, 2, 4), 255);
  EXPECT_EQ(alphaAt(picture, 17, 19), 255);
  EXPECT_EQ(alphaAt(picture, 18, 12), 0);
  EXPECT_FALSE(anyDrawn(picture, 18, 0, 20, 24));
  EXPECT_TRUE(anyDrawn(picture, 20, 0, 26, 24));
  EXPECT_EQ(Draw(b, 3)->Width(), picture->Width());  // below natural: natural

  b->Menu(Menu());
  const auto wide = Draw(b, 100);
  EXPECT_EQ(wide->Width(), std::max<int64_t>(100, tw + 26));
  EXPECT_EQ(alphaAt(wide, 2, 4), 255);
  if (tw + 26 <= 100) {
    EXPECT_EQ(alphaAt(wide, 97, 21), 255);
    EXPECT_FALSE(anyDrawn(wide, 94, 0, 100, 18));
    EXPECT_FALSE(anyDrawn(wide, 98, 0, 100, 24));
  }

  const auto compact = Draw(b, 0);
  EXPECT_EQ(compact->Width(), 24);
  EXPECT_EQ(alphaAt(compact, 4, 4), 255);  // the icon centred, no caption
  const auto empty = fw::New<KestovaRibbonButtonSmall>();
  EXPECT_EQ(Draw(empty)->Width(), 4);
  EXPECT_EQ(Draw(fw::New<KestovaRibbonButtonSmall>(squareIcon()))->Width(), 22);  // empty caption
}

// A tool button is framed whenever enabled, filled only while highlighted.
TEST_F(RibbonButtonPicture, ToolFrame) {
  kestova::test::EffectiveScale at(1);
  const auto b = fw::New<KestovaRibbonButtonTool>(squareIcon());
  b->CustomColors = true;
  b->BorderColor(fw::Color::RGB(255, 0, 0));
  b->BackgroundColorHover(fw::Color::RGB(0, 0, 255));
  const auto picture = Draw(b, 300);
  EXPECT_EQ(picture->Width(), 24);
  EXPECT_EQ(alphaAt(picture, 4, 4), 255);
  EXPECT_EQ(alphaAt(picture, 20, 12), 0);
  EXPECT_EQ(pixelOf(picture, 0, 12).rgb(), qRgb(255, 0, 0));  // at rest
  EXPECT_EQ(pixelOf(picture, 23, 12).rgb(), qRgb(255, 0, 0));
  EXPECT_EQ(alphaAt(picture, 2, 2), 0);
  Access::hover(*ribbon, b);
  EXPECT_EQ(pixelOf(Draw(b), 2, 2).rgb(), qRgb(0, 0, 255));
}

// The hovered tool button's frame has square corners: each corner pixel is
// the frame's colour, opaque, at every scale (a stroked frame left them at
// three quarters).
TEST_F(RibbonButtonPicture, ToolFrameCornersAreSquare) {
  for (double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    kestova::test::EffectiveScale at(scale);
    const auto b = fw::New<KestovaRibbonButtonTool>(squareIcon());
    Access::hover(*ribbon, b);
    const auto picture = Draw(b);
    const int right = picture->Width() - 1, bottom = picture->Height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_EQ(alphaAt(picture, x, y), 255) << x << "," << y;
      EXPECT_EQ(pixelOf(picture, x, y).rgb(), qRgb(0xA4, 0xCE, 0xF9)) << x << "," << y;  // the light hover frame
    }
  }
}

// Disabled (the button or the ribbon): no background or frame, and every
// drawn pixel flat B4B4B4 with the opacity it has when enabled; an
// active disabled button is not highlighted.
TEST_F(RibbonButtonPicture, DisabledIsAGreySilhouette) {
  for (double scale : {1.0, 2.0}) {
    kestova::test::EffectiveScale at(scale);
    const std::vector<fw::Ref<KestovaRibbonButton>> buttons = {
        fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Paste"), squareIcon()),
        fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Cut"), squareIcon()),
        fw::New<KestovaRibbonButtonTool>(squareIcon())};
    for (const auto& b : buttons) {
      b->Menu(Menu());
      // The enabled tool button's frame is not part of the silhouette.
      const bool tool = bool(fw::As<KestovaRibbonButtonTool>(b));
      const QImage enabled = Draw(b)->ToQImage();
      for (int way = 0; way < 2; ++way) {
        b->Active(true);
        if (way == 0) b->Enabled(false);
        else ribbon->Enabled(false);
        const QImage grey = Draw(b)->ToQImage();
        b->Enabled(true);
        ribbon->Enabled(true);
        b->Active(false);
        ASSERT_EQ(grey.size(), enabled.size());
        int drawn = 0;
        for (int y = 1; y < grey.height() - 1; ++y)
          for (int x = 1; x < grey.width() - 1; ++x) {
            const QColor g = grey.pixelColor(x, y);
            if (!tool) {
              ASSERT_EQ(g.alpha(), enabled.pixelColor(x, y).alpha()) << x << "," << y;
            }
            if (g.alpha() == 255) {
              ++drawn;
              ASSERT_EQ(g.rgb(), qRgb(0xB4, 0xB4, 0xB4)) << x << "," << y;
            }
          }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(grey.pixelColor(0, 0).alpha(), 0) << "no frame";
      }
    }
  }
}

// A mark is recoloured once per colour and scale, however many buttons
// show it.
TEST_F(RibbonButtonPicture, MarksAreRecolouredOncePerColourAndScale) {
  kestova::test::EffectiveScale at(1);
  const size_t before = Access::recolouredMarks(*ribbon);
  std::vector<fw::Ref<KestovaRibbonButtonSmall>> buttons;
  for (int k = 0; k < 10; ++k) {
    buttons.push_back(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("B%1").arg(k)));
    buttons.back()->Menu(Menu());
    Draw(buttons.back());
  }
  EXPECT_EQ(Access::recolouredMarks(*ribbon), before + 1);
  Access::hover(*ribbon, buttons[3]);  // the hovered tick's colour
  Draw(buttons[3]);
  Draw(buttons[3]);
  EXPECT_EQ(Access::recolouredMarks(*ribbon), before + 2);
  kestova::test::EffectiveScale twice(2);
  Draw(buttons[0]);
  EXPECT_EQ(Access::recolouredMarks(*ribbon), before + 3);
}

TEST_F(RibbonButtonPicture, APlainButtonHasNoPicture) {
  const auto plain = fw::New<KestovaRibbonButton>(QStringLiteral("Plain"), squareIcon());
  EXPECT_TRUE(Draw(plain).IsNil());
  plain->Enabled(false);
  EXPECT_TRUE(Draw(plain).IsNil());
  EXPECT_TRUE(Access::drawButton(*ribbon, nullptr, -1).IsNil());
}

// ---- Separators ---------------------------------------------------------------------

class RibbonSeparatorPicture : public RibbonButtonPicture {};

// The opacity of each row of a vertical separator 1 pixel wide.
std::vector<int> rowAlphas(const fw::Ref<fw::Picture>& p) {
  std::vector<int> out;
  for (int y = 0; y < p->Height(); ++y) out.push_back(alphaAt(p, 0, y));
  return out;
}

TEST_F(RibbonSeparatorPicture, FadesFromTheMiddle) {
  const auto black = fw::New<KestovaRibbonSeparator>(fw::Color::RGB(0, 0, 0));
  // Row 5 full; 4/6 at 0.8, 3/7 at 0.6, 2/8 at 0.4, 1/9 at 0.2; row 0
  // invisible. Transparency 255 x the end weight, truncated.
  EXPECT_EQ(rowAlphas(Access::drawSeparator(*ribbon, black.get(), 1, 10)),
            (std::vector<int>{0, 51, 102, 153, 204, 255, 204, 153, 102, 51}));
  // Odd: the middle pair at 5 / 5.5, none at the line colour exactly.
  const auto odd = rowAlphas(Access::drawSeparator(*ribbon, black.get(), 1, 11));
  EXPECT_EQ(odd[5], 255 - 23);
  EXPECT_EQ(odd[6], 255 - 23);
  EXPECT_EQ(odd[0], 0);
  // 1 x 1 counts as vertical and shows nothing; 2 x 1 is horizontal.
  EXPECT_EQ(alphaAt(Access::drawSeparator(*ribbon, black.get(), 1, 1), 0, 0), 0);
  const auto flat = Access::drawSeparator(*ribbon, black.get(), 2, 1);
  EXPECT_EQ(alphaAt(flat, 0, 0), 0);
  EXPECT_EQ(alphaAt(flat, 1, 0), 255);
  // A half transparent line stays half transparent at its middle.
  const auto half = fw::New<KestovaRibbonSeparator>(fw::Color::RGB(0, 0, 0, 128));
  const auto faded = rowAlphas(Access::drawSeparator(*ribbon, half.get(), 1, 10));
  EXPECT_EQ(faded[5], 127);
  EXPECT_EQ(faded[0], 0);
}

TEST_F(RibbonSeparatorPicture, ColourAndEmptySizes) {
  const auto plain = fw::New<KestovaRibbonSeparator>();
  const auto line = Access::drawSeparator(*ribbon, plain.get(), 1, 10);
  EXPECT_EQ(pixelOf(line, 0, 5).rgb(), qRgb(0xC6, 0xC7, 0xC8));  // the light style's colour
  ribbon->Style(Styles::Dark);
  EXPECT_EQ(pixelOf(Access::drawSeparator(*ribbon, plain.get(), 1, 10), 0, 5).rgb(), qRgb(0x5B, 0x5B, 0x5B));
  const auto red = fw::New<KestovaRibbonSeparator>(fw::Color::RGB(255, 0, 0));
  EXPECT_EQ(pixelOf(Access::drawSeparator(*ribbon, red.get(), 1, 10), 0, 5).rgb(), qRgb(255, 0, 0));
  EXPECT_TRUE(Access::drawSeparator(*ribbon, nullptr, 1, 10).IsNil());
  EXPECT_TRUE(Access::drawSeparator(*ribbon, plain.get(), 0, 10).IsNil());
  EXPECT_TRUE(Access::drawSeparator(*ribbon, plain.get(), 1, -5).IsNil());
  // A side beyond a picture's limit is held there, not refused.
  EXPECT_EQ(Access::drawSeparator(*ribbon, plain.get(), 1, INT64_MAX)->Height(), fw::Picture::kMaxSide);
}

}  // namespace
