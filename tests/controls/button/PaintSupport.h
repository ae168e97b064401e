#pragma once
// Helpers of the style painters' tests: pictures to paint on, pixels to
// read, and the list of every painter with its colours in one order.

#include "ButtonProbe.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace buttontest {

using Pic = fw::Ref<fw::Picture>;

// A new opaque white picture, as the button's rendering starts from.
inline Pic WhitePicture(int w, int h) { return fw::New<fw::Picture>(w, h, 32); }
inline fw::Color At(const Pic& p, int x, int y) { return p->RGBSurface()->Pixel(x, y); }
inline fw::Color Grey(int v) { return fw::Color::RGB(v, v, v); }
// The largest difference of the red, green and blue channels.
inline int Distance(fw::Color a, fw::Color b) {
  return std::max({std::abs(a.Red() - b.Red()), std::abs(a.Green() - b.Green()), std::abs(a.Blue() - b.Blue())});
}
// Whether two pictures of one size have the same pixels.
inline bool SamePixels(const Pic& a, const Pic& b) {
  if (a->Width() != b->Width() || a->Height() != b->Height()) return false;
  for (int y = 0; y < a->Height(); ++y)
    for (int x = 0; x < a->Width(); ++x)
      if (At(a, x, y) != At(b, x, y)) return false;
  return true;
}

// A painter called with the three colours of a state, face, light, dark, in
// the order the dispatcher passes them to every painter.
struct Painter {
  std::string name;
  std::function<void(const ButtonProbe&, fw::Graphics&, fw::Color, fw::Color, fw::Color)> paint;
};

inline std::vector<Painter> AllPainters() {
  using G = fw::Graphics;
  using C = fw::Color;
#define KB_PAINTER(name) \
  Painter { #name, [](const ButtonProbe& b, G& g, C f, C l, C d) { b.name(g, f, l, d); } }
  return {
      KB_PAINTER(DrawLongView), KB_PAINTER(DrawLongViewDuo), KB_PAINTER(DrawLongViewTrio),
      KB_PAINTER(DrawLongViewQuatro), KB_PAINTER(DrawLongViewQuint), KB_PAINTER(DrawLongViewHexad),
      KB_PAINTER(DrawAqua), KB_PAINTER(DrawGel), KB_PAINTER(DrawPill),
      Painter{"DrawSleek", [](const ButtonProbe& b, G& g, C f, C, C) { b.DrawSleek(g, f); }},
      KB_PAINTER(DrawPlasticMiddle), KB_PAINTER(DrawPlasticLeft), KB_PAINTER(DrawPlasticRight),
      KB_PAINTER(DrawBanded), KB_PAINTER(DrawBandedTop), KB_PAINTER(DrawBoxedLeft), KB_PAINTER(DrawBoxedRight),
      KB_PAINTER(DrawDentedButton), KB_PAINTER(DrawRiveted), KB_PAINTER(DrawRoundedKeys),
      KB_PAINTER(DrawElectric), KB_PAINTER(DrawFlock), KB_PAINTER(DrawGlassTech), KB_PAINTER(DrawMetalPipe),
      KB_PAINTER(DrawHotNET),
      // Its frame is the dark colour and its neon the light one.
      Painter{"DrawNeonSteel", [](const ButtonProbe& b, G& g, C f, C l, C d) { b.DrawNeonSteel(g, f, d, l); }},
      KB_PAINTER(DrawKDE),
      Painter{"DrawFaded", [](const ButtonProbe& b, G& g, C f, C, C) { b.DrawFaded(g, f); }},
      KB_PAINTER(DrawFireFox),
      Painter{"DrawOval", [](const ButtonProbe& b, G& g, C f, C, C d) { b.DrawOval(g, f, d); }},
      Painter{"DrawAYB", [](const ButtonProbe& b, G& g, C f, C l, C d) { b.DrawAYB(g, l, f, d); }},
      KB_PAINTER(DrawSimpleFlat), KB_PAINTER(DrawAurora), KB_PAINTER(DrawDualGripXP),
      KB_PAINTER(DrawPictureFrame), KB_PAINTER(DrawGlowTool), KB_PAINTER(DrawDiamonesque), KB_PAINTER(DrawStock),
      KB_PAINTER(DrawSoftBevelXP), KB_PAINTER(DrawFF2Middle), KB_PAINTER(DrawFF2Left), KB_PAINTER(DrawFF2Right),
      Painter{"DrawInsetOrb", [](const ButtonProbe& b, G& g, C f, C l, C d) { b.DrawInsetOrb(g, f, d, l); }},
      Painter{"DrawPlasticOrb", [](const ButtonProbe& b, G& g, C f, C, C) { b.DrawPlasticOrb(g, f); }},
      KB_PAINTER(DrawRoundMedia),
      KB_PAINTER(DrawWin16), KB_PAINTER(DrawWP), KB_PAINTER(DrawXPTab), KB_PAINTER(DrawVAOL),
      KB_PAINTER(DrawThinPill), KB_PAINTER(DrawYahoo), KB_PAINTER(DrawWin7Default),
      Painter{"DrawXPBG", [](const ButtonProbe& b, G& g, C f, C l, C) { b.DrawXPBG(g, f, l); }},
      Painter{"DrawXPBorder", [](const ButtonProbe& b, G& g, C, C l, C) { b.DrawXPBorder(g, l); }},
      // The drop-down part in the same colours, the arrow in the dark one.
      Painter{"Draw_Drop_Win16",
              [](const ButtonProbe& b, G& g, C f, C l, C d) { b.drawDropWin16(g, f, l, d, f, l, d, d); }},
      Painter{"Draw_Drop_Win32",
              [](const ButtonProbe& b, G& g, C f, C l, C d) { b.drawDropWin32(g, f, l, d, f, l, d, d); }},
      Painter{"Draw_Drop_WinXP",
              [](const ButtonProbe& b, G& g, C f, C l, C d) { b.drawDropWinXP(g, f, l, d, f, l, d, d); }},
      Painter{"Draw_Drop_WinXP_Div",
              [](const ButtonProbe& b, G& g, C f, C l, C d) { b.drawDropWinXPDiv(g, f, l, d, f, l, d, d); }},
      Painter{"Draw_Drop_WinXP_Soft",
              [](const ButtonProbe& b, G& g, C f, C l, C d) { b.drawDropWinXPSoft(g, f, l, d, f, l, d, d); }},
  };
#undef KB_PAINTER
}

}  // namespace buttontest
