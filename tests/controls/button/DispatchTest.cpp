// The style dispatch, recorded: for every style and the states that matter,
// which painter runs with which colours in which order. Every colour
// property holds its own colour, so each colour a painter receives reads
// back as the name of the member it came from.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <array>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dispatchtest {

using buttontest::ButtonProbe;
using fw::Color;
using fw::Picture;
using fw::Ref;
using Styles = KestovaButton::Styles;

// Keeps each call instead of drawing it.
class Recorder : public ButtonProbe {
 public:
  mutable std::vector<PainterCall> calls;
  Ref<Picture> RunPainter(fw::Graphics&, const PainterCall& call) const override {
    calls.push_back(call);
    return nullptr;
  }
};

// The 25 colour members in the order of RepaintColors; each property gets
// a colour of its own, away from black, white and the system colours.
const char* const kNames[] = {"face",        "faceOver",    "faceDown",       "light",          "lightOver",
                              "lightDown",   "dark",        "darkOver",       "darkDown",       "text",
                              "textOver",    "textDown",    "textDisabled",   "ddFace",         "ddFaceOver",
                              "ddFaceDown",  "ddLight",     "ddLightOver",    "ddLightDown",    "ddDark",
                              "ddDarkOver",  "ddDarkDown",  "ddTriangle",     "ddTriangleOver", "ddTriangleDown"};
Color Own(int i) { return Color::RGB(100 + 3 * i, 60 + 2 * i, 140 + i); }

void Colour(KestovaButton& b) {
  // A std::array: GCC's bounds check misreads a built-in array of member
  // pointers (it reports a wild index for i in range).
  using Setter = void (KestovaButton::*)(Color);
  const std::array<Setter, 25> setters = {
      &KestovaButton::BackColor,           &KestovaButton::BackOver,
      &KestovaButton::BackDown,            &KestovaButton::BorderColorLight,
      &KestovaButton::BorderColorLightOver, &KestovaButton::BorderColorLightDown,
      &KestovaButton::BorderColorDark,     &KestovaButton::BorderColorDarkOver,
      &KestovaButton::BorderColorDarkDown, &KestovaButton::TextColorNormal,
      &KestovaButton::TextColorOver,       &KestovaButton::TextColorDown,
      &KestovaButton::TextColorDisabled,   &KestovaButton::DropDownBackColor,
      &KestovaButton::DropDownBackOver,    &KestovaButton::DropDownBackDown,
      &KestovaButton::DropDownBorderLight, &KestovaButton::DropDownBorderLightOver,
      &KestovaButton::DropDownBorderLightDown, &KestovaButton::DropDownBorderDark,
      &KestovaButton::DropDownBorderDarkOver,  &KestovaButton::DropDownBorderDarkDown,
      &KestovaButton::DropDownTriangle,    &KestovaButton::DropDownTriangleOver,
      &KestovaButton::DropDownTriangleDown};
  for (size_t i = 0; i < setters.size(); ++i) (b.*setters[i])(Own(int(i)));
}

// The name of a colour: a member's own, or one of the colours the
// dispatch makes (the face members lightened or darkened by 40, the system
// fill, black and the Office2003 blue).
std::string NameOf(Color c) {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> m;
    auto key = [](Color k) { return (k.Red() << 16) | (k.Green() << 8) | k.Blue(); };
    for (int i = 0; i < 25; ++i) m[key(Own(i))] = kNames[i];
    for (int i = 0; i < 3; ++i) {
      m[key(ButtonProbe::Darken(Own(i), 40))] = std::string(kNames[i]) + "-40";
      m[key(ButtonProbe::Lighten(Own(i), 40))] = std::string(kNames[i]) + "+40";
    }
    m[key(Color::RGB(0, 0, 0))] = "black";
    m[key(Color::RGB(59, 97, 156))] = "blue2003";
    m[key(Color::FillColor())] = "FillColor";
    return m;
  }();
  const auto it = names.find((c.Red() << 16) | (c.Green() << 8) | c.Blue());
  return it != names.end() ? it->second
                           : "rgb(" + std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," +
                                 std::to_string(c.Blue()) + ")";
}

// The calls as one line: "Painter(colour,...); ...", Draw1PXFrame with its
// flag, the background picture by its property's name.
std::string Written(const Recorder& b) {
  std::string out;
  for (const auto& call : b.calls) {
    if (!out.empty()) out += "; ";
    out += ButtonProbe::PainterName(call.painter);
    out += "(";
    std::string args;
    for (Color c : call.colors) args += (args.empty() ? "" : ",") + NameOf(c);
    if (call.painter == ButtonProbe::StylePainter::Frame1PX) args += call.flag ? ",True" : ",False";
    if (call.painter == ButtonProbe::StylePainter::BackgroundPicture)
      args = call.picture == b.BGPictureNormal() ? "BGPictureNormal"
             : call.picture == b.BGPictureOver() ? "BGPictureOver"
             : call.picture == b.BGPictureDown() ? "BGPictureDown"
                                                 : "?";
    out += args + ")";
  }
  return out;
}

// ---------------------------------------------------------------------------
// The states
// ---------------------------------------------------------------------------

enum StateId { kNormal, kOver, kDown, kBoth, kDisabled, kToggle, kOverDD, kBothDD, kDownDD, kStates };
const char* const kStateNames[] = {"normal", "over",     "down",     "bothFlags", "disabled",
                                   "toggleOnAway", "overDropDown", "bothPressed", "dropDownPressed"};

class Dispatch : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    b_ = Add<Recorder>(10, 10, 100, 30);
    Colour(*b_);
    b_->BGPictureNormal(fw::New<Picture>(4, 4, 32));
    b_->BGPictureOver(fw::New<Picture>(4, 4, 32));
    b_->BGPictureDown(fw::New<Picture>(4, 4, 32));
  }

  // What the style passes in the state.
  std::string Calls(Styles style, StateId id) {
    b_->calls.clear();
    b_->Enabled(id != kDisabled);
    if (id == kToggle) {
      // A real toggle that is on, with the pointer elsewhere: the whole
      // paint, which turns the value into the pressed flag.
      b_->Style(style);
      b_->CheckBoxBehavior(true);
      b_->CheckValue(true);
      b_->Repaint();
      b_->CheckBoxBehavior(false);
      return Written(*b_);
    }
    ButtonProbe::State s;
    s.isMouseOver = id == kOver || id == kBoth || id == kDisabled || id == kOverDD;
    s.isMouseDown = id == kDown || id == kBoth || id == kDisabled || id == kBothDD;
    s.isMouseOverDD = id == kOverDD;
    s.isMouseDownDD = id == kBothDD || id == kDownDD;
    auto p = fw::New<Picture>(100, 30, 32);
    b_->PaintStyle(p->Graphics(), style, s, b_->ResolveColors(s, style));
    return Written(*b_);
  }

  Recorder* b_ = nullptr;
};

// ---------------------------------------------------------------------------
// The table: what each style passes in each state
// ---------------------------------------------------------------------------

struct Case {
  int id;
  // By state: normal, over, down, both flags, disabled, toggle on away
  // from the pointer; for the drop-down styles also the pointer over the
  // drop-down part, both parts pressed and the drop-down part pressed.
  std::vector<std::string> calls;
};

std::string Call(const std::string& painter, const std::string& args) { return painter + "(" + args + ")"; }

// The standard rule: normal, over, down, down, normal, down.
Case Standard(int id, const std::string& painter, const std::string& n, const std::string& o,
              const std::string& d) {
  const std::string N = Call(painter, n), O = Call(painter, o), D = Call(painter, d);
  return {id, {N, O, D, D, N, D}};
}
Case Triple(int id, const std::string& painter) {
  return Standard(id, painter, "face,light,dark", "faceOver,lightOver,darkOver", "faceDown,lightDown,darkDown");
}
// The pointer rule: pressed only with the pointer over the button; a toggle
// away from the pointer shows the normal look.
Case Pointer(int id, const std::string& n, const std::string& o, const std::string& d) {
  return {id, {n, o, n, d, n, n}};
}
// The split looks: the main part, then the drop-down part.
Case Split(int id, const std::string& painter, bool exchangeMain, bool exchangeDropDown) {
  const std::string N = "face,light,dark", O = "faceOver,lightOver,darkOver";
  const std::string D = exchangeMain ? "faceDown,darkDown,lightDown" : "faceDown,lightDown,darkDown";
  const std::string dI = "ddFace,ddLight,ddDark,ddTriangle", dO = "ddFaceOver,ddLightOver,ddDarkOver,ddTriangleOver";
  const std::string dP = exchangeDropDown ? "ddFaceDown,ddDarkDown,ddLightDown,ddTriangleDown"
                                          : "ddFaceDown,ddLightDown,ddDarkDown,ddTriangleDown";
  auto c = [&](const std::string& main, const std::string& dd) { return Call(painter, main + "," + dd); };
  return {id,
          {c(N, dI), c(O, dO), c(D, dI), c(D, dI), c(N, dI), c(D, dI), c(N, dO), c(N, dP), c(N, dP)}};
}

std::vector<Case> Cases() {
  std::vector<Case> cases = {
      Triple(0, "DrawWin16"),
      // The pressed frame is the raised one with its colours exchanged;
      // the over and down border colours are not used.
      Standard(1, "", "", "", ""),
      Standard(2, "", "", "", ""),
      Triple(3, "DrawAqua"),
      Standard(4, "", "", "", ""),
      // Press-first face, outline by the press alone: both flags fill with
      // faceOver and outline in lightDown.
      {5,
       {"FillRectangle(face); DrawRectangle(1)(darkDown)", "FillRectangle(faceOver); DrawRectangle(1)(darkDown)",
        "FillRectangle(faceDown); DrawRectangle(1)(lightDown)", "FillRectangle(faceOver); DrawRectangle(1)(lightDown)",
        "FillRectangle(face); DrawRectangle(1)(darkDown)", "FillRectangle(faceDown); DrawRectangle(1)(lightDown)"}},
      Standard(6, "", "", "", ""),
      Triple(7, "DrawGel"),
      Standard(8, "", "", "", ""),
      Standard(9, "DrawFaded", "face", "faceOver", "faceDown"),
      // Over keeps the normal face; over and down pass dark before light.
      Standard(10, "DrawWP", "face,light,dark", "face,darkOver,lightOver", "faceDown,darkDown,lightDown"),
      Triple(11, "DrawFireFox"),
      Pointer(12, "FillRectangle(face)", "FillRectangle(face); DrawOval(faceOver,darkOver)",
              "FillRectangle(face); DrawOval(faceDown,darkDown)"),
      Pointer(13, "DrawPicture(BGPictureNormal)", "DrawPicture(BGPictureOver)", "DrawPicture(BGPictureDown)"),
      Pointer(14, "DrawXPTab(face,dark,light)", "DrawXPTab(faceOver,darkOver,lightOver)",
              "DrawXPTab(faceDown,darkDown,lightDown)"),
      Pointer(15, "DrawInsetOrb(face,dark,light)", "DrawInsetOrb(faceOver,darkOver,lightOver)",
              "DrawInsetOrb(faceDown,darkDown,lightDown)"),
      Pointer(16, "DrawPlasticOrb(face)", "DrawPlasticOrb(faceOver)", "DrawPlasticOrb(faceDown)"),
      Standard(17, "DrawNeonSteel", "face,dark,light", "faceOver,darkOver,lightOver", "faceDown,darkDown,lightDown"),
      Standard(18, "", "", "", ""),
      Standard(19, "", "", "", ""),
      Standard(20, "DrawSleek", "face", "faceOver", "faceDown"),
      Standard(21, "DrawAYB", "light,face,dark", "lightOver,faceOver,darkOver", "lightDown,faceDown,darkDown"),
      Triple(22, "DrawSimpleFlat"),
      Triple(23, "DrawDentedButton"),
      Triple(24, "DrawRiveted"),
      Triple(25, "DrawAurora"),
      Triple(26, "DrawLongView"),
      Triple(27, "DrawLongViewDuo"),
      Triple(28, "DrawFlock"),
      Triple(29, "DrawLongViewTrio"),
      Triple(30, "DrawVAOL"),
      Triple(31, "DrawDualGripXP"),
      Triple(32, "DrawPictureFrame"),
      Triple(33, "DrawRoundedKeys"),
      // Pressed: the light and dark down colours change places.
      Standard(34, "DrawGlassTech", "face,light,dark", "faceOver,lightOver,darkOver", "faceDown,darkDown,lightDown"),
      Triple(35, "DrawBoxedLeft"),
      Triple(36, "DrawBoxedRight"),
      Triple(37, "DrawMetalPipe"),
      Triple(38, "DrawGlowTool"),
      Triple(39, "DrawPill"),
      Triple(40, "DrawDiamonesque"),
      Triple(41, "DrawBanded"),
      Triple(42, "DrawElectric"),
      Triple(43, "DrawStock"),
      Triple(44, "DrawThinPill"),
      Triple(45, "DrawYahoo"),
      Triple(46, "DrawLongViewQuatro"),
      Triple(47, "DrawHotNET"),
      Triple(48, "DrawLongViewQuint"),
      Triple(49, "DrawLongViewHexad"),
      Triple(50, "DrawBandedTop"),
      Triple(51, "DrawRoundMedia"),
      // With the colour properties: the standard rule.
      Triple(52, "DrawSoftBevelXP"),
      Split(53, "Draw_Drop_Win16", false, false),
      Triple(54, "DrawFF2Middle"),
      Triple(55, "DrawFF2Left"),
      Triple(56, "DrawFF2Right"),
      Split(57, "Draw_Drop_Win32", true, true),
      Split(58, "Draw_Drop_WinXP", false, true),
      Triple(59, "DrawPlasticMiddle"),
      Triple(60, "DrawPlasticLeft"),
      Triple(61, "DrawPlasticRight"),
      Split(62, "Draw_Drop_WinXP_Div", true, true),
      Split(63, "Draw_Drop_WinXP_Soft", true, true),
      Triple(64, "DrawWin7Default"),
      // An id without a body draws nothing.
      {-1, {"", "", "", "", "", ""}},
  };
  // The styles that draw around or without a painter, written out.
  auto set = [&cases](int id, std::vector<std::string> calls) {
    for (Case& c : cases)
      if (c.id == id) c.calls = std::move(calls);
  };
  auto standard = [](const std::string& n, const std::string& o, const std::string& d) {
    return std::vector<std::string>{n, o, d, d, n, d};
  };
  set(1, standard("FillRectangle(face); Draw1PXFrame(light,dark,True)",
                  "FillRectangle(faceOver); Draw1PXFrame(light,dark,True)",
                  "FillRectangle(faceDown); Draw1PXFrame(dark,light,True)"));
  // Bottom colour, then top colour.
  set(2, standard("DrawXPBG(face-40,face+40); DrawXPBorder(light)", "DrawXPBG(face,faceOver); DrawXPBorder(lightOver)",
                  "DrawXPBG(faceOver,faceDown); DrawXPBorder(lightDown)"));
  set(4, standard("DrawKDE(face,light,dark)", "DrawKDE(faceOver,lightOver,darkOver); DrawRectangle(3)(lightOver)",
                  "DrawKDE(faceDown,lightDown,darkDown); DrawRectangle(3)(darkDown)"));
  // With the colour properties off the system: BackOver, BackDown and
  // BorderColorLight, the same values as faceOver, faceDown and light.
  set(6, standard("FillRectangle(face); DrawRectangle(face)", "FillRectangle(faceOver); DrawRectangle(light)",
                  "FillRectangle(faceDown); DrawRectangle(light)"));
  // Over fills with the normal face; at rest the system fill and no frame;
  // pressed, the down pair exchanged (the choice made for this style).
  set(8, standard("FillRectangle(FillColor)", "FillRectangle(face); Draw1PXFrame(lightOver,darkOver,True)",
                  "FillRectangle(faceDown); Draw1PXFrame(darkDown,lightDown,True)"));
  // The normal pair in every look, on the outermost pixels.
  set(18, standard("FillRectangle(face); Draw1PXFrame(dark,light,False)",
                   "FillRectangle(faceOver); Draw1PXFrame(dark,light,False)",
                   "FillRectangle(faceDown); Draw1PXFrame(dark,light,False)"));
  set(19, standard("DrawXPBG(face-40,face+40); DrawLine(bottom)(blue2003)",
                   "DrawXPBG(faceOver-40,faceOver+40); DrawRectangle(black)",
                   "DrawXPBG(faceDown+40,faceDown-40); DrawRectangle(black)"));
  return cases;
}

class EveryStyle : public Dispatch, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryStyle, PassesTheColoursOfItsRule) {
  const Case& c = GetParam();
  for (size_t state = 0; state < c.calls.size(); ++state)
    EXPECT_EQ(Calls(Styles(c.id), StateId(state)), c.calls[state]) << kStateNames[state];
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return info.param.id < 0 ? std::string("None") : "Style" + std::to_string(info.param.id);
});

// ---------------------------------------------------------------------------
// Cases outside the table
// ---------------------------------------------------------------------------

// Under the system colours Soft Bevel XP is always handed its normal
// colours: the painter reads the state itself.
TEST_F(Dispatch, SoftBevelUnderSystemColoursAlwaysTakesTheNormalSet) {
  b_->UseSystemColors(true);
  for (StateId id : {kNormal, kOver, kDown, kBoth, kDisabled}) {
    b_->calls.clear();
    b_->Enabled(id != kDisabled);
    ButtonProbe::State s;
    s.isMouseOver = id == kOver || id == kBoth || id == kDisabled;
    s.isMouseDown = id == kDown || id == kBoth || id == kDisabled;
    const auto colors = b_->ResolveColors(s, Styles::SoftBevelXP);
    auto p = fw::New<Picture>(60, 20, 32);
    b_->PaintStyle(p->Graphics(), Styles::SoftBevelXP, s, colors);
    ASSERT_EQ(b_->calls.size(), 1u) << kStateNames[id];
    EXPECT_EQ(b_->calls[0].colors, (std::vector<Color>{colors.face, colors.light, colors.dark})) << kStateNames[id];
  }
}

// OfficeXP under the system colours: the highlight, lightened by 80 over
// the button and darkened by 40 pressed, outlined in the highlight.
TEST_F(Dispatch, OfficeXPUnderSystemColoursTakesTheHighlight) {
  b_->UseSystemColors(true);
  const Color h = Color::HighlightColor();
  ButtonProbe::State over;
  over.isMouseOver = true;
  auto p = fw::New<Picture>(60, 20, 32);
  b_->PaintStyle(p->Graphics(), Styles::OfficeXP, over, b_->ResolveColors(over, Styles::OfficeXP));
  ASSERT_EQ(b_->calls.size(), 2u);
  EXPECT_EQ(b_->calls[0].colors[0], ButtonProbe::Lighten(h, 80));
  EXPECT_EQ(b_->calls[1].colors[0], h);
  b_->calls.clear();
  ButtonProbe::State down;
  down.isMouseDown = true;
  b_->PaintStyle(p->Graphics(), Styles::OfficeXP, down, b_->ResolveColors(down, Styles::OfficeXP));
  ASSERT_EQ(b_->calls.size(), 2u);
  EXPECT_EQ(b_->calls[0].colors[0], ButtonProbe::Darken(h, 40));
  EXPECT_EQ(b_->calls[1].colors[0], h);
}

// The whole paint goes through the dispatch once per paint, with the
// painted style: an id past the catalogue paints as style 0.
TEST_F(Dispatch, RepaintDispatchesThePaintedStyleOnce) {
  b_->Style(Styles(70));
  b_->Repaint();
  EXPECT_EQ(Written(*b_), "DrawWin16(face,light,dark)");
}

}  // namespace dispatchtest
