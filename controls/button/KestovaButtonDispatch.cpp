// KestovaButton: from a style id to its painter calls. Sections:
//   1. The style table: for each id, its steps, each a state rule, a
//      painter and the colours it takes in each look
//   2. Looks: the state rules
//   3. Dispatch
//   4. Running a call
// Every style paints through RunPainter, one call per step, so what a style
// passes in each state is read off one table and checked by recording.

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"

#include "framework/core/Truncate.h"

#include <array>
#include <iterator>
#include <utility>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;
using namespace kestova_button_paint;

// ---------------------------------------------------------------------------
// 1. The style table
// ---------------------------------------------------------------------------

namespace kestova_button_dispatch {

// The table and its rules, friends of the button so that they can name its
// painters and its state.
struct Table {
  // Where a colour of a call comes from: a member of RepaintColors, or one
  // of the few colours a style makes itself.
  enum class Src : uint8_t {
    None,  // no further colour (or, first in a look, no call in that look)
    face, faceOver, faceDown, light, lightOver, lightDown, dark, darkOver, darkDown,
    ddFace, ddFaceOver, ddFaceDown, ddLight, ddLightOver, ddLightDown, ddDark, ddDarkOver, ddDarkDown,
    ddTriangle, ddTriangleOver, ddTriangleDown,
    SystemFill,                    // "3D Hover" at rest
    Black, Office2003Line,         // "Office2003": its frame and its bottom line
    FaceDarker, FaceLighter,       // Darken / Lighten (face, 40)
    OverDarker, OverLighter,       // the same of faceOver
    DownDarker, DownLighter,       // the same of faceDown
    OfficeFillOver, OfficeFillDown, OfficeOutline,  // "OfficeXP": system or property colours
  };

  // How a step picks its look (normal, over, down) from the state.
  enum class Rule : uint8_t {
    Standard,    // over: over, not pressed; down: pressed; both enabled
    Pointer,     // down: over and pressed; over: over; both enabled
    PressFirst,  // down: pressed, not over; over: over; both enabled
    Held,        // down: pressed and enabled; normal otherwise
    Soft,        // normal with the system colours, standard otherwise
    DropDown,    // the five cases of the split looks, for both parts
  };

  using Args = std::array<Src, 4>;
  // The colours of a step in each look: normal, over, down.
  using LookArgs = std::array<Args, 3>;

  struct Step {
    Rule rule = Rule::Standard;
    KestovaButton::StylePainter painter = KestovaButton::StylePainter::FillAll;
    LookArgs main{};
    // Split looks: the drop-down part's colours, idle, over and pressed.
    LookArgs dropDown{};
    bool flag = false;
  };

  using Row = std::vector<Step>;

  using enum Src;
  using P = KestovaButton::StylePainter;

  static constexpr LookArgs kTriple = {Args{face, light, dark}, Args{faceOver, lightOver, darkOver},
                                       Args{faceDown, lightDown, darkDown}};
  static constexpr LookArgs kFaces = {Args{face}, Args{faceOver}, Args{faceDown}};
  // The dark colour before the light one in every look.
  static constexpr LookArgs kDarkFirst = {Args{face, dark, light}, Args{faceOver, darkOver, lightOver},
                                          Args{faceDown, darkDown, lightDown}};
  static constexpr LookArgs kDropIdleOverPressed = {Args{ddFace, ddLight, ddDark, ddTriangle},
                                                    Args{ddFaceOver, ddLightOver, ddDarkOver, ddTriangleOver},
                                                    Args{ddFaceDown, ddLightDown, ddDarkDown, ddTriangleDown}};
  static constexpr LookArgs kDropExchanged = {Args{ddFace, ddLight, ddDark, ddTriangle},
                                              Args{ddFaceOver, ddLightOver, ddDarkOver, ddTriangleOver},
                                              Args{ddFaceDown, ddDarkDown, ddLightDown, ddTriangleDown}};
  static constexpr LookArgs kMainExchanged = {Args{face, light, dark}, Args{faceOver, lightOver, darkOver},
                                              Args{faceDown, darkDown, lightDown}};

  static Step paint(P painter, LookArgs args = kTriple, Rule rule = Rule::Standard) {
    return {rule, painter, args, {}, false};
  }
  static Step frame(LookArgs args, Rule rule = Rule::Standard) { return {rule, P::Frame1PX, args, {}, true}; }
  static Step split(P painter, LookArgs main, LookArgs dropDown) {
    return {Rule::DropDown, painter, main, dropDown, false};
  }

  // Indexed by style id. A look whose first colour is None makes no call.
  static const std::vector<Row>& styleTable() {
    static const std::vector<Row> table = {
        /* 0 Windows 16-bit */ {paint(P::Win16)},
        /* 1 Windows 32-bit: pressed, the raised frame with its colours exchanged */
        {paint(P::FillAll, kFaces), frame({Args{light, dark}, Args{light, dark}, Args{dark, light}})},
        /* 2 Windows XP: bottom colour, then top colour */
        {paint(P::XPBG, {Args{FaceDarker, FaceLighter}, Args{face, faceOver}, Args{faceOver, faceDown}}),
         paint(P::XPBorder, {Args{light}, Args{lightOver}, Args{lightDown}})},
        /* 3 Aqua */ {paint(P::Aqua)},
        /* 4 KDE2: an inner rectangle over and pressed only */
        {paint(P::KDE), paint(P::Outline3, {Args{None}, Args{lightOver}, Args{darkDown}})},
        /* 5 Mac Classic: the face pressed-first, the outline by the press alone */
        {paint(P::FillAll, kFaces, Rule::PressFirst),
         paint(P::Outline1, {Args{darkDown}, Args{darkDown}, Args{lightDown}}, Rule::Held)},
        /* 6 OfficeXP: no frame at rest (the outline in the face colour) */
        {paint(P::FillAll, {Args{face}, Args{OfficeFillOver}, Args{OfficeFillDown}}),
         paint(P::OutlineAll, {Args{face}, Args{OfficeOutline}, Args{OfficeOutline}})},
        /* 7 Gel */ {paint(P::Gel)},
        /* 8 3D Hover: the normal face when over; pressed, the down pair exchanged */
        {paint(P::FillAll, {Args{SystemFill}, Args{face}, Args{faceDown}}),
         frame({Args{None}, Args{lightOver, darkOver}, Args{darkDown, lightDown}})},
        /* 9 Faded */ {paint(P::Faded, kFaces)},
        /* 10 WordPress: over keeps the normal face; over and down pass dark first */
        {paint(P::WP, {Args{face, light, dark}, Args{face, darkOver, lightOver}, Args{faceDown, darkDown, lightDown}})},
        /* 11 FireFox */ {paint(P::FireFox)},
        /* 12 Oval Popup: a flat face at rest */
        {paint(P::FillAll, {Args{face}, Args{face}, Args{face}}, Rule::Pointer),
         paint(P::Oval, {Args{None}, Args{faceOver, darkOver}, Args{faceDown, darkDown}}, Rule::Pointer)},
        /* 13 Image Button: the look's picture, no colour */
        {paint(P::BackgroundPicture, {}, Rule::Pointer)},
        /* 14 TabXP: face, outline (dark), top strip (light) */
        {paint(P::XPTab, kDarkFirst, Rule::Pointer)},
        /* 15 Inset Orb: face, outline (dark), orb (light) */
        {paint(P::InsetOrb, kDarkFirst, Rule::Pointer)},
        /* 16 Plastic Orb */ {paint(P::PlasticOrb, kFaces, Rule::Pointer)},
        /* 17 Neon And Steel: face, frame (dark), neon (light) */ {paint(P::NeonSteel, kDarkFirst)},
        /* 18 InsetRect: the normal pair in every look, dark on the top and left */
        {paint(P::FillAll, kFaces),
         paint(P::Frame1PX, {Args{dark, light}, Args{dark, light}, Args{dark, light}})},
        /* 19 Office2003: a black frame over and pressed, a blue bottom line at rest */
        {paint(P::XPBG, {Args{FaceDarker, FaceLighter}, Args{OverDarker, OverLighter}, Args{DownLighter, DownDarker}}),
         paint(P::OutlineAll, {Args{None}, Args{Black}, Args{Black}}),
         paint(P::BottomLine, {Args{Office2003Line}, Args{None}, Args{None}})},
        /* 20 Sleek */ {paint(P::Sleek, kFaces)},
        /* 21 AYB:Framed: light first */
        {paint(P::AYB,
               {Args{light, face, dark}, Args{lightOver, faceOver, darkOver}, Args{lightDown, faceDown, darkDown}})},
        /* 22 SimpleFlat */ {paint(P::SimpleFlat)},
        /* 23 Dented */ {paint(P::Dented)},
        /* 24 Riveted */ {paint(P::Riveted)},
        /* 25 Aurora */ {paint(P::Aurora)},
        /* 26 LongView */ {paint(P::LongView)},
        /* 27 LongView Duo */ {paint(P::LongViewDuo)},
        /* 28 Flock: also the double-size picture */ {paint(P::Flock)},
        /* 29 LongView Trio */ {paint(P::LongViewTrio)},
        /* 30 Vintage AOL */ {paint(P::VAOL)},
        /* 31 Dual Grip XP */ {paint(P::DualGripXP)},
        /* 32 Picture Frame */ {paint(P::PictureFrame)},
        /* 33 Keyboard Keys */ {paint(P::RoundedKeys)},
        /* 34 GlassTech: pressed, dark before light */ {paint(P::GlassTech, kMainExchanged)},
        /* 35 Boxed Left */ {paint(P::BoxedLeft)},
        /* 36 Boxed Right */ {paint(P::BoxedRight)},
        /* 37 Pro Outlined Bevel */ {paint(P::MetalPipe)},
        /* 38 Glowing Tool */ {paint(P::GlowTool)},
        /* 39 GelCap */ {paint(P::Pill)},
        /* 40 Diamonesque */ {paint(P::Diamonesque)},
        /* 41 Banded */ {paint(P::Banded)},
        /* 42 Electric */ {paint(P::Electric)},
        /* 43 Stock */ {paint(P::Stock)},
        /* 44 ThinPill */ {paint(P::ThinPill)},
        /* 45 Yahoo! */ {paint(P::Yahoo)},
        /* 46 LongView Quatro */ {paint(P::LongViewQuatro)},
        /* 47 HotNET */ {paint(P::HotNET)},
        /* 48 LongView Quint */ {paint(P::LongViewQuint)},
        /* 49 LongView Hexad */ {paint(P::LongViewHexad)},
        /* 50 Banded Top */ {paint(P::BandedTop)},
        /* 51 Round Media */ {paint(P::RoundMedia)},
        /* 52 Soft Bevel XP: the painter reads the state itself under the system colours */
        {paint(P::SoftBevelXP, kTriple, Rule::Soft)},
        /* 53 Win16 DropDown: no exchange */ {split(P::DropWin16, kTriple, kDropIdleOverPressed)},
        /* 54 FireFox2 Middle */ {paint(P::FF2Middle)},
        /* 55 FireFox2 Left */ {paint(P::FF2Left)},
        /* 56 FireFox2 Right */ {paint(P::FF2Right)},
        /* 57 Win32 DropDown: both parts exchange */ {split(P::DropWin32, kMainExchanged, kDropExchanged)},
        /* 58 WinXP DropDown: the drop-down part exchanges */ {split(P::DropWinXP, kTriple, kDropExchanged)},
        /* 59 Plastic Middle */ {paint(P::PlasticMiddle)},
        /* 60 Plastic Left */ {paint(P::PlasticLeft)},
        /* 61 Plastic Right */ {paint(P::PlasticRight)},
        /* 62 WinXP DropDown Divided */ {split(P::DropWinXPDiv, kMainExchanged, kDropExchanged)},
        /* 63 Soft Bevel XP DropDown */ {split(P::DropWinXPSoft, kMainExchanged, kDropExchanged)},
        /* 64 Win7 Default */ {paint(P::Win7Default)},
    };
    return table;
  }

  enum Look { kNormal = 0, kOver = 1, kDown = 2 };

  // Enabled is read only once the flags before it hold, as each rule states.
  template <typename IsEnabled>
  static Look lookOf(Rule rule, const KestovaButton::State& s, bool systemColors, IsEnabled enabled) {
    switch (rule) {
      case Rule::Soft:
        if (systemColors) return kNormal;
        [[fallthrough]];
      case Rule::Standard:
        if (s.isMouseOver && !s.isMouseDown && enabled()) return kOver;
        if (s.isMouseDown && enabled()) return kDown;
        return kNormal;
      case Rule::Pointer:
        if (s.isMouseOver && s.isMouseDown && enabled()) return kDown;
        if (s.isMouseOver && enabled()) return kOver;
        return kNormal;
      case Rule::PressFirst:
        if (s.isMouseDown && !s.isMouseOver && enabled()) return kDown;
        if (s.isMouseOver && enabled()) return kOver;
        return kNormal;
      case Rule::Held:
        return s.isMouseDown && enabled() ? kDown : kNormal;
      case Rule::DropDown:
        break;
    }
    return kNormal;
  }

  // The split looks' five cases, in order: the looks of the main part and of
  // the drop-down part (idle, over, pressed as normal, over, down).
  template <typename IsEnabled>
  static std::pair<Look, Look> dropDownLooks(const KestovaButton::State& s, IsEnabled enabled) {
    if (s.isMouseOver && !s.isMouseDown && !s.isMouseOverDD && !s.isMouseDownDD && enabled()) return {kOver, kOver};
    if (s.isMouseDown && !s.isMouseOverDD && !s.isMouseDownDD && enabled()) return {kDown, kNormal};
    if (s.isMouseOverDD && !s.isMouseDownDD && enabled()) return {kNormal, kOver};
    if (s.isMouseDownDD && enabled()) return {kNormal, kDown};
    return {kNormal, kNormal};
  }
};

}  // namespace kestova_button_dispatch

const char* KestovaButton::PainterName(StylePainter p) {
  static const char* const names[] = {
      "FillRectangle", "DrawRectangle", "DrawRectangle(1)", "DrawRectangle(3)", "DrawLine(bottom)",
      "Draw1PXFrame", "DrawPicture", "DrawXPBG", "DrawXPBorder", "DrawWin16", "DrawAqua", "DrawKDE",
      "DrawGel", "DrawFaded", "DrawWP", "DrawFireFox", "DrawOval", "DrawXPTab", "DrawInsetOrb",
      "DrawPlasticOrb", "DrawNeonSteel", "DrawSleek", "DrawAYB", "DrawSimpleFlat", "DrawDentedButton",
      "DrawRiveted", "DrawAurora", "DrawLongView", "DrawLongViewDuo", "DrawFlock", "DrawLongViewTrio",
      "DrawVAOL", "DrawDualGripXP", "DrawPictureFrame", "DrawRoundedKeys", "DrawGlassTech", "DrawBoxedLeft",
      "DrawBoxedRight", "DrawMetalPipe", "DrawGlowTool", "DrawPill", "DrawDiamonesque", "DrawBanded",
      "DrawElectric", "DrawStock", "DrawThinPill", "DrawYahoo", "DrawLongViewQuatro", "DrawHotNET",
      "DrawLongViewQuint", "DrawLongViewHexad", "DrawBandedTop", "DrawRoundMedia", "DrawSoftBevelXP",
      "Draw_Drop_Win16", "DrawFF2Middle", "DrawFF2Left", "DrawFF2Right", "Draw_Drop_Win32", "Draw_Drop_WinXP",
      "DrawPlasticMiddle", "DrawPlasticLeft", "DrawPlasticRight", "Draw_Drop_WinXP_Div",
      "Draw_Drop_WinXP_Soft", "DrawWin7Default"};
  static_assert(std::size(names) == size_t(StylePainter::Win7Default) + 1);
  return names[size_t(p)];
}

// ---------------------------------------------------------------------------
// 3. Dispatch
// ---------------------------------------------------------------------------

Ref<Picture> KestovaButton::PaintStyle(Graphics& g, Styles style, const State& s, const RepaintColors& c) const {
  using T = kestova_button_dispatch::Table;
  using Src = T::Src;
  using Args = T::Args;
  const int64_t id = int64_t(style);
  const std::vector<T::Row>& table = T::styleTable();
  if (id < 0 || id >= int64_t(table.size())) return nullptr;
  auto enabled = [this] { return Enabled(); };

  auto colour = [&](Src src) -> Color {
    // The enumeration by its own name: Clang 14 takes no alias here.
    using enum T::Src;
    switch (src) {
      case None: break;
      case face: return c.face;
      case faceOver: return c.faceOver;
      case faceDown: return c.faceDown;
      case light: return c.light;
      case lightOver: return c.lightOver;
      case lightDown: return c.lightDown;
      case dark: return c.dark;
      case darkOver: return c.darkOver;
      case darkDown: return c.darkDown;
      case ddFace: return c.ddFace;
      case ddFaceOver: return c.ddFaceOver;
      case ddFaceDown: return c.ddFaceDown;
      case ddLight: return c.ddLight;
      case ddLightOver: return c.ddLightOver;
      case ddLightDown: return c.ddLightDown;
      case ddDark: return c.ddDark;
      case ddDarkOver: return c.ddDarkOver;
      case ddDarkDown: return c.ddDarkDown;
      case ddTriangle: return c.ddTriangle;
      case ddTriangleOver: return c.ddTriangleOver;
      case ddTriangleDown: return c.ddTriangleDown;
      case SystemFill: return Color::FillColor();
      case Black: return kBlack;
      case Office2003Line: return Color::RGB(59, 97, 156);
      case FaceDarker: return Darken(c.face, 40);
      case FaceLighter: return Lighten(c.face, 40);
      case OverDarker: return Darken(c.faceOver, 40);
      case OverLighter: return Lighten(c.faceOver, 40);
      case DownDarker: return Darken(c.faceDown, 40);
      case DownLighter: return Lighten(c.faceDown, 40);
      // With the colour properties these are the same values as faceOver,
      // faceDown and light.
      case OfficeFillOver: return UseSystemColors() ? Lighten(Color::HighlightColor(), 80) : BackOver();
      case OfficeFillDown: return UseSystemColors() ? Darken(Color::HighlightColor(), 40) : BackDown();
      case OfficeOutline: return UseSystemColors() ? Color::HighlightColor() : BorderColorLight();
    }
    return kBlack;
  };
  auto append = [&](std::vector<Color>& to, const Args& args) {
    for (Src src : args)
      if (src != Src::None) to.push_back(colour(src));
  };

  // "Flock" makes its double-size picture before it looks at the state.
  Ref<Picture> doubleSize;
  if (style == Styles::Flock) doubleSize = workPicture(g.Width() * 2, g.Height() * 2);

  Ref<Picture> flockMask;
  for (const T::Step& step : table[size_t(id)]) {
    PainterCall call;
    call.painter = step.painter;
    call.flag = step.flag;
    if (step.rule == T::Rule::DropDown) {
      const auto [mainLook, dropLook] = T::dropDownLooks(s, enabled);
      append(call.colors, step.main[mainLook]);
      append(call.colors, step.dropDown[dropLook]);
    } else {
      const T::Look look = T::lookOf(step.rule, s, useSystemColors_, enabled);
      if (step.painter == StylePainter::BackgroundPicture) {
        call.picture = look == T::kDown ? bgPictureDown_ : look == T::kOver ? bgPictureOver_ : bgPictureNormal_;
      } else {
        const Args& args = step.main[look];
        if (args[0] == Src::None) continue;
        append(call.colors, args);
      }
    }
    Ref<Picture> result = RunPainter(g, call);
    if (step.painter == StylePainter::Flock) flockMask = std::move(result);
  }

  if (!doubleSize || !flockMask) return nullptr;
  Graphics& d = doubleSize->Graphics();
  d.DrawPicture(flockMask, 0, 0, d.Width(), d.Height(), 0, 0, flockMask->Width(), flockMask->Height());
  return doubleSize;
}

// ---------------------------------------------------------------------------
// 4. Running a call
// ---------------------------------------------------------------------------

Ref<Picture> KestovaButton::RunPainter(Graphics& g, const PainterCall& call) const {
  using P = StylePainter;
  const std::vector<Color>& k = call.colors;
  const double W = g.Width(), H = g.Height();
  // Three-colour painters take face, light and dark in that order.
  auto three = [&](void (KestovaButton::*painter)(Graphics&, Color, Color, Color) const) {
    (this->*painter)(g, k.at(0), k.at(1), k.at(2));
  };
  auto seven = [&](void (KestovaButton::*painter)(Graphics&, Color, Color, Color, Color, Color, Color, Color)
                       const) { (this->*painter)(g, k.at(0), k.at(1), k.at(2), k.at(3), k.at(4), k.at(5), k.at(6)); };
  switch (call.painter) {
    case P::FillAll: Fill(g, k.at(0), 0, 0, W, H); break;
    case P::OutlineAll: Outline(g, k.at(0), 0, 0, W, H); break;
    case P::Outline1: Outline(g, k.at(0), 1, 1, W - 2, H - 2); break;
    case P::Outline3: Outline(g, k.at(0), 3, 3, W - 6, H - 6); break;
    case P::BottomLine: Line(g, k.at(0), 0, H - 1, W, H - 1); break;
    case P::Frame1PX: Draw1PXFrame(g, k.at(0), k.at(1), call.flag); break;
    case P::BackgroundPicture:
      // At its own pixel size from the top-left corner; without a picture
      // the white ground shows.
      if (const Ref<Picture>& p = call.picture)
        g.DrawPicture(p, 0, 0, p->Width(), p->Height(), 0, 0, p->Width(), p->Height());
      break;
    case P::XPBG: DrawXPBG(g, k.at(0), k.at(1)); break;
    case P::XPBorder: DrawXPBorder(g, k.at(0)); break;
    case P::Win16: three(&KestovaButton::DrawWin16); break;
    case P::Aqua: three(&KestovaButton::DrawAqua); break;
    case P::KDE: three(&KestovaButton::DrawKDE); break;
    case P::Gel: three(&KestovaButton::DrawGel); break;
    case P::Faded: DrawFaded(g, k.at(0)); break;
    case P::WP: three(&KestovaButton::DrawWP); break;
    case P::FireFox: three(&KestovaButton::DrawFireFox); break;
    case P::Oval: DrawOval(g, k.at(0), k.at(1)); break;
    case P::XPTab: three(&KestovaButton::DrawXPTab); break;
    case P::InsetOrb: three(&KestovaButton::DrawInsetOrb); break;
    case P::PlasticOrb: DrawPlasticOrb(g, k.at(0)); break;
    case P::NeonSteel: three(&KestovaButton::DrawNeonSteel); break;
    case P::Sleek: DrawSleek(g, k.at(0)); break;
    case P::AYB: three(&KestovaButton::DrawAYB); break;
    case P::SimpleFlat: three(&KestovaButton::DrawSimpleFlat); break;
    case P::Dented: three(&KestovaButton::DrawDentedButton); break;
    case P::Riveted: three(&KestovaButton::DrawRiveted); break;
    case P::Aurora: three(&KestovaButton::DrawAurora); break;
    case P::LongView: three(&KestovaButton::DrawLongView); break;
    case P::LongViewDuo: three(&KestovaButton::DrawLongViewDuo); break;
    case P::Flock: return DrawFlock(g, k.at(0), k.at(1), k.at(2));
    case P::LongViewTrio: three(&KestovaButton::DrawLongViewTrio); break;
    case P::VAOL: three(&KestovaButton::DrawVAOL); break;
    case P::DualGripXP: three(&KestovaButton::DrawDualGripXP); break;
    case P::PictureFrame: three(&KestovaButton::DrawPictureFrame); break;
    case P::RoundedKeys: three(&KestovaButton::DrawRoundedKeys); break;
    case P::GlassTech: three(&KestovaButton::DrawGlassTech); break;
    case P::BoxedLeft: three(&KestovaButton::DrawBoxedLeft); break;
    case P::BoxedRight: three(&KestovaButton::DrawBoxedRight); break;
    case P::MetalPipe: three(&KestovaButton::DrawMetalPipe); break;
    case P::GlowTool: three(&KestovaButton::DrawGlowTool); break;
    case P::Pill: three(&KestovaButton::DrawPill); break;
    case P::Diamonesque: three(&KestovaButton::DrawDiamonesque); break;
    case P::Banded: three(&KestovaButton::DrawBanded); break;
    case P::Electric: three(&KestovaButton::DrawElectric); break;
    case P::Stock: three(&KestovaButton::DrawStock); break;
    case P::ThinPill: three(&KestovaButton::DrawThinPill); break;
    case P::Yahoo: three(&KestovaButton::DrawYahoo); break;
    case P::LongViewQuatro: three(&KestovaButton::DrawLongViewQuatro); break;
    case P::HotNET: three(&KestovaButton::DrawHotNET); break;
    case P::LongViewQuint: three(&KestovaButton::DrawLongViewQuint); break;
    case P::LongViewHexad: three(&KestovaButton::DrawLongViewHexad); break;
    case P::BandedTop: three(&KestovaButton::DrawBandedTop); break;
    case P::RoundMedia: three(&KestovaButton::DrawRoundMedia); break;
    case P::SoftBevelXP: three(&KestovaButton::DrawSoftBevelXP); break;
    case P::DropWin16: seven(&KestovaButton::drawDropWin16); break;
    case P::FF2Middle: three(&KestovaButton::DrawFF2Middle); break;
    case P::FF2Left: three(&KestovaButton::DrawFF2Left); break;
    case P::FF2Right: three(&KestovaButton::DrawFF2Right); break;
    case P::DropWin32: seven(&KestovaButton::drawDropWin32); break;
    case P::DropWinXP: seven(&KestovaButton::drawDropWinXP); break;
    case P::PlasticMiddle: three(&KestovaButton::DrawPlasticMiddle); break;
    case P::PlasticLeft: three(&KestovaButton::DrawPlasticLeft); break;
    case P::PlasticRight: three(&KestovaButton::DrawPlasticRight); break;
    case P::DropWinXPDiv: seven(&KestovaButton::drawDropWinXPDiv); break;
    case P::DropWinXPSoft: seven(&KestovaButton::drawDropWinXPSoft); break;
    case P::Win7Default: three(&KestovaButton::DrawWin7Default); break;
  }
  return nullptr;
}
