#pragma once
// KestovaButton: a drawn button in one of 65 named styles. It works as a
// push button, as a toggle button (CheckBoxBehavior: each ordinary click
// flips CheckValue, and the button shows pressed while it is True) or, in
// the five drop-down styles (53, 57, 58, 62, 63), as a split button whose
// rightmost 20 points are a drop-down area of their own.
//
// Input:
// - A click (a press on the button, released wherever the pointer is then,
//   on the button or off it) raises Action(code, x, y) with the release's
//   coordinates, code 0 for the primary button and 1 for a contextual
//   click; a toggle button flips CheckValue first, on a primary click only.
//   On a drop-down style the release's x alone decides: in the drop-down
//   area it raises DropDownClick instead, and at or left of the left edge
//   (x <= 0), on the area's boundary or past the right edge nothing.
// - The pointer entering, leaving and moving raises MouseEnter, MouseExit
//   and MouseMove, enabled or not. A focused button keeps its pointer-over
//   look after the pointer leaves.
// - Keys, while the button has the focus: Space and Return raise
//   Action(0, 0, 0); any other key raises KeyPress. Every key is consumed.
//   A disabled button raises nothing from keys.
// - Default and Cancel: Enter (the keypad Enter or Return) presses the
//   default button and Escape the cancel button wherever the focus is in
//   the window (see KBTimer).
//
// Painting: the button renders its state into a picture of its size in
// pixels (size times scale factor, truncated), drawn by the painter of its
// Style in the colours of its state, and shows it scaled into its points.
// The picture is kept until something drawn changes.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class KBTimer;

namespace kestova_button_dispatch {
struct Table;
}

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaButton : public KestovaSuite::BaseCanvas {
  // The style table names the painters and reads the state.
  friend struct kestova_button_dispatch::Table;

 public:
  // The visual styles; StyleName gives each one's display name.
  enum class Styles : int64_t {
    Windows16Bit = 0, Windows32Bit = 1, WindowsXP = 2, Aqua = 3, KDE2 = 4, MacClassic = 5, OfficeXP = 6,
    Gel = 7, ThreeDHover = 8, Faded = 9, WordPress = 10, FireFox = 11, OvalPopup = 12, ImageButton = 13,
    TabXP = 14, InsetOrb = 15, PlasticOrb = 16, NeonAndSteel = 17, InsetRect = 18, Office2003 = 19,
    Sleek = 20, AYBFramed = 21, SimpleFlat = 22, Dented = 23, Riveted = 24, Aurora = 25, LongView = 26,
    LongViewDuo = 27, Flock = 28, LongViewTrio = 29, VintageAOL = 30, DualGripXP = 31, PictureFrame = 32,
    KeyboardKeys = 33, GlassTech = 34, BoxedLeft = 35, BoxedRight = 36, ProOutlinedBevel = 37,
    GlowingTool = 38, GelCap = 39, Diamonesque = 40, Banded = 41, Electric = 42, Stock = 43, ThinPill = 44,
    Yahoo = 45, LongViewQuatro = 46, HotNET = 47, LongViewQuint = 48, LongViewHexad = 49, BandedTop = 50,
    RoundMedia = 51, SoftBevelXP = 52, Win16DropDown = 53, FireFox2Middle = 54, FireFox2Left = 55,
    FireFox2Right = 56, Win32DropDown = 57, WinXPDropDown = 58, PlasticMiddle = 59, PlasticLeft = 60,
    PlasticRight = 61, WinXPDropDownDivided = 62, SoftBevelXPDropDown = 63, Win7Default = 64,
  };
  // Where the caption sits.
  enum class Positions : int64_t { Center = 0, Left = 1, Right = 2 };

  KestovaButton();
  ~KestovaButton() override;

  // ---- Events ---------------------------------------------------------------
  fw::Event<void(int64_t mouseButton, int64_t x, int64_t y)> Action;
  fw::Event<void()> DropDownClick;
  fw::Event<void()> FocusLost;
  fw::Event<void()> FocusReceived;
  fw::Event<void(const QString& key)> KeyPress;
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void(int64_t x, int64_t y)> MouseMove;
  fw::Event<void()> Opening;

  // ---- Methods --------------------------------------------------------------
  // Raises Action(mouseButton, 0, 0) and nothing else: no flag, no toggle.
  virtual void Push(int64_t mouseButton);
  // The number of styles, 65.
  virtual int64_t StyleCount() const;
  // The display name of the style; "" outside 0 .. 64.
  virtual QString StyleName(int64_t id) const;

  // ---- Face and border colours (normal, pointer over, pressed) ---------------
  fw::Color BackColor() const { return backColor_; }
  void BackColor(fw::Color v) { setProperty(backColor_, v); }
  fw::Color BackOver() const { return backOver_; }
  void BackOver(fw::Color v) { setProperty(backOver_, v); }
  fw::Color BackDown() const { return backDown_; }
  void BackDown(fw::Color v) { setProperty(backDown_, v); }
  fw::Color BorderColorLight() const { return borderColorLight_; }
  void BorderColorLight(fw::Color v) { setProperty(borderColorLight_, v); }
  fw::Color BorderColorLightOver() const { return borderColorLightOver_; }
  void BorderColorLightOver(fw::Color v) { setProperty(borderColorLightOver_, v); }
  fw::Color BorderColorLightDown() const { return borderColorLightDown_; }
  void BorderColorLightDown(fw::Color v) { setProperty(borderColorLightDown_, v); }
  fw::Color BorderColorDark() const { return borderColorDark_; }
  void BorderColorDark(fw::Color v) { setProperty(borderColorDark_, v); }
  fw::Color BorderColorDarkOver() const { return borderColorDarkOver_; }
  void BorderColorDarkOver(fw::Color v) { setProperty(borderColorDarkOver_, v); }
  fw::Color BorderColorDarkDown() const { return borderColorDarkDown_; }
  void BorderColorDarkDown(fw::Color v) { setProperty(borderColorDarkDown_, v); }

  // ---- Caption colours ---------------------------------------------------------
  fw::Color TextColorNormal() const { return textColorNormal_; }
  void TextColorNormal(fw::Color v) { setProperty(textColorNormal_, v); }
  fw::Color TextColorOver() const { return textColorOver_; }
  void TextColorOver(fw::Color v) { setProperty(textColorOver_, v); }
  fw::Color TextColorDown() const { return textColorDown_; }
  void TextColorDown(fw::Color v) { setProperty(textColorDown_, v); }
  fw::Color TextColorDisabled() const { return textColorDisabled_; }
  void TextColorDisabled(fw::Color v) { setProperty(textColorDisabled_, v); }

  // ---- Drop-down area colours (idle, pointer over, pressed) -------------------
  fw::Color DropDownBackColor() const { return dropDownBackColor_; }
  void DropDownBackColor(fw::Color v) { setProperty(dropDownBackColor_, v); }
  fw::Color DropDownBackOver() const { return dropDownBackOver_; }
  void DropDownBackOver(fw::Color v) { setProperty(dropDownBackOver_, v); }
  fw::Color DropDownBackDown() const { return dropDownBackDown_; }
  void DropDownBackDown(fw::Color v) { setProperty(dropDownBackDown_, v); }
  fw::Color DropDownBorderLight() const { return dropDownBorderLight_; }
  void DropDownBorderLight(fw::Color v) { setProperty(dropDownBorderLight_, v); }
  fw::Color DropDownBorderLightOver() const { return dropDownBorderLightOver_; }
  void DropDownBorderLightOver(fw::Color v) { setProperty(dropDownBorderLightOver_, v); }
  fw::Color DropDownBorderLightDown() const { return dropDownBorderLightDown_; }
  void DropDownBorderLightDown(fw::Color v) { setProperty(dropDownBorderLightDown_, v); }
  fw::Color DropDownBorderDark() const { return dropDownBorderDark_; }
  void DropDownBorderDark(fw::Color v) { setProperty(dropDownBorderDark_, v); }
  fw::Color DropDownBorderDarkOver() const { return dropDownBorderDarkOver_; }
  void DropDownBorderDarkOver(fw::Color v) { setProperty(dropDownBorderDarkOver_, v); }
  fw::Color DropDownBorderDarkDown() const { return dropDownBorderDarkDown_; }
  void DropDownBorderDarkDown(fw::Color v) { setProperty(dropDownBorderDarkDown_, v); }
  fw::Color DropDownTriangle() const { return dropDownTriangle_; }
  void DropDownTriangle(fw::Color v) { setProperty(dropDownTriangle_, v); }
  fw::Color DropDownTriangleOver() const { return dropDownTriangleOver_; }
  void DropDownTriangleOver(fw::Color v) { setProperty(dropDownTriangleOver_, v); }
  fw::Color DropDownTriangleDown() const { return dropDownTriangleDown_; }
  void DropDownTriangleDown(fw::Color v) { setProperty(dropDownTriangleDown_, v); }
  // Kept for the owner; nothing draws with it.
  fw::Color ForeColor() const { return foreColor_; }
  void ForeColor(fw::Color v) { setProperty(foreColor_, v); }

  // ---- Pictures ------------------------------------------------------------------
  // The face of the "Image Button" style per state (the disabled one is kept
  // for the owner; a disabled button shows the normal one).
  const fw::Ref<fw::Picture>& BGPictureNormal() const { return bgPictureNormal_; }
  void BGPictureNormal(fw::Ref<fw::Picture> v) { setProperty(bgPictureNormal_, std::move(v)); }
  const fw::Ref<fw::Picture>& BGPictureOver() const { return bgPictureOver_; }
  void BGPictureOver(fw::Ref<fw::Picture> v) { setProperty(bgPictureOver_, std::move(v)); }
  const fw::Ref<fw::Picture>& BGPictureDown() const { return bgPictureDown_; }
  void BGPictureDown(fw::Ref<fw::Picture> v) { setProperty(bgPictureDown_, std::move(v)); }
  const fw::Ref<fw::Picture>& BGPictureDisabled() const { return bgPictureDisabled_; }
  void BGPictureDisabled(fw::Ref<fw::Picture> v) { setProperty(bgPictureDisabled_, std::move(v)); }
  // The icon per state beside the caption; the 2X ones serve scale factors
  // above 1.5 when set.
  const fw::Ref<fw::Picture>& PictureNormal() const { return pictureNormal_; }
  void PictureNormal(fw::Ref<fw::Picture> v) { setProperty(pictureNormal_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureOver() const { return pictureOver_; }
  void PictureOver(fw::Ref<fw::Picture> v) { setProperty(pictureOver_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureDown() const { return pictureDown_; }
  void PictureDown(fw::Ref<fw::Picture> v) { setProperty(pictureDown_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureDisabled() const { return pictureDisabled_; }
  void PictureDisabled(fw::Ref<fw::Picture> v) { setProperty(pictureDisabled_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureNormal2X() const { return pictureNormal2X_; }
  void PictureNormal2X(fw::Ref<fw::Picture> v) { setProperty(pictureNormal2X_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureOver2X() const { return pictureOver2X_; }
  void PictureOver2X(fw::Ref<fw::Picture> v) { setProperty(pictureOver2X_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureDown2X() const { return pictureDown2X_; }
  void PictureDown2X(fw::Ref<fw::Picture> v) { setProperty(pictureDown2X_, std::move(v)); }
  const fw::Ref<fw::Picture>& PictureDisabled2X() const { return pictureDisabled2X_; }
  void PictureDisabled2X(fw::Ref<fw::Picture> v) { setProperty(pictureDisabled2X_, std::move(v)); }

  // ---- Caption --------------------------------------------------------------------
  const QString& Text() const { return text_; }
  void Text(const QString& v) { setProperty(text_, v); }
  const QString& FontName() const { return fontName_; }
  void FontName(const QString& v) { setProperty(fontName_, v); }
  // Points; 0 stands for 10.
  int64_t FontSize() const { return fontSize_; }
  void FontSize(int64_t v) { setProperty(fontSize_, v); }
  bool Bold() const { return bold_; }
  void Bold(bool v) { setProperty(bold_, v); }
  bool Italic() const { return italic_; }
  void Italic(bool v) { setProperty(italic_, v); }
  bool Underline() const { return underline_; }
  void Underline(bool v) { setProperty(underline_, v); }
  Positions TextPosition() const { return textPosition_; }
  void TextPosition(Positions v) { setProperty(textPosition_, v); }
  // 0 above the caption, 1 at its left, 2 at its right. Repaints at once.
  int64_t IconPosition() const { return iconPosition_; }
  void IconPosition(int64_t v);

  // ---- Look and behaviour ---------------------------------------------------------
  // Repaints at once. An id outside 0 .. 64 paints as style 0 and is set
  // back to 0 after the paint (which asks for one more paint).
  Styles Style() const { return style_; }
  void Style(Styles v);
  // The system colours (with fixed colours for some styles) in place of the
  // colour properties.
  bool UseSystemColors() const { return useSystemColors_; }
  void UseSystemColors(bool v) { setProperty(useSystemColors_, v); }
  // Whether the focus mark shows while the button has the focus; Opening
  // turns it on.
  bool ShowFocusRect() const { return showFocusRect_; }
  void ShowFocusRect(bool v) { setProperty(showFocusRect_, v); }
  // A toggle button; turning it off also turns CheckValue off.
  bool CheckBoxBehavior() const { return checkBoxBehavior_; }
  void CheckBoxBehavior(bool v);
  // The toggle state; repaints only for a toggle button.
  bool CheckValue() const { return checkValue_; }
  void CheckValue(bool v);
  // Enter presses the button (Default) / Escape presses it (Cancel).
  bool Default() const { return default_; }
  void Default(bool v);
  bool Cancel() const { return cancel_; }
  void Cancel(bool v);

  // "FontSize" by name, for layouts that scale the fonts of the controls
  // they hold.
  bool ReadProperty(const QString& name, fw::Variant& value) const override;
  bool AssignProperty(const QString& name, const fw::Variant& value) override;

 protected:
  // The state the input handlers keep and the painting reads.
  struct State {
    bool hasFocus = false;       // holds the keyboard focus (taken while enabled)
    bool isMouseOver = false;    // pointer over, or focused
    bool isMouseDown = false;    // main part pressed
    bool isMouseOverDD = false;  // pointer over the drop-down area
    bool isMouseDownDD = false;  // drop-down area pressed
    int64_t mouseButton = 0;     // last press on the main part: 0 primary, 1 contextual
  };
  const State& state() const { return state_; }
  // Stores a state flag; asks for a repaint only when it changed.
  void setState(bool State::*flag, bool value);
  // Bits per pixel of the pictures the button makes; set when it opens.
  int64_t ColorDepth() const { return colorDepth_; }
  // Gap between icon and caption, in points.
  int64_t IconPadding() const { return iconPadding_; }
  // The key timer while Default or Cancel is on; Nil otherwise.
  KBTimer* KeyTimer() const { return timer_.get(); }
  // The control's scale factor.
  double ScalingFactor() const { return ScaleFactor(); }
  // Whether the style has a drop-down area, and whether x lies in it.
  static bool IsDropDownStyle(Styles s);
  bool InDropDownArea(double x) const;

  // ---- Rendering -------------------------------------------------------------------
  // A new picture of the button in its current state: trunc(Width * scale) x
  // trunc(Height * scale) pixels; Nil for a button of no area. Of a button
  // too large for a picture, the face of its part in view and a margin about
  // it (faceArea), the caption at its place on the whole button.
  fw::Ref<fw::Picture> Repaint();

  // ---- Colour helpers (channels out of 0 .. 255 are clamped by Color::RGB) ----------
  static fw::Color Darken(fw::Color c, int64_t n);
  static fw::Color Lighten(fw::Color c, int64_t n);
  // A grey of level (n rem 127) * 3.
  static fw::Color BlendAlpha(int64_t n);
  // Distance of the two colours in hue, saturation and value (0 .. sqrt 3).
  static double CartesianDistance(fw::Color a, fw::Color b);
  // The colour with hue, saturation and value mirrored; white or black when
  // that lies too close to c.
  static fw::Color OppositeColor(fw::Color c);

  // ---- Picture helpers -------------------------------------------------------------
  fw::Ref<fw::Picture> Blur(const fw::Ref<fw::Picture>& p, int64_t radius, int64_t mode, int64_t axisSwitch,
                            bool overlay) const;
  fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t percent, int64_t quality = 0) const;
  fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t width, int64_t height,
                              int64_t sizingMode) const;

  // ---- Drawing primitives (pixels of the graphics given) -----------------------------
  void Draw1PXFrame(fw::Graphics& g, fw::Color topLeft, fw::Color bottomRight, bool outlined) const;
  void Draw2PXFrame(fw::Graphics& g, fw::Color topLeft, fw::Color bottomRight, int64_t x = -1, int64_t y = -1,
                    int64_t width = -1, int64_t height = -1) const;
  void DrawGradient(fw::Graphics& g, fw::Color a, fw::Color b, bool vertical) const;
  void DrawDiagonalGradient(fw::Graphics& g, fw::Color a, fw::Color b, bool vertical, int64_t slant) const;
  void DrawRectGradient(fw::Graphics& g, fw::Color a, fw::Color b, int64_t count) const;
  void DrawOvalGradient(fw::Graphics& g, fw::Color a, fw::Color b, int64_t xOffset, int64_t yOffset) const;
  void DrawRoundRectGradient(fw::Graphics& g, fw::Color a, fw::Color b, int64_t xOffset, int64_t yOffset,
                             int64_t arc) const;
  void DrawBorder3DGradient(fw::Graphics& g, fw::Color topLeft, fw::Color bottomRight, int64_t band) const;
  void DrawDiamond(fw::Graphics& g) const;
  void DrawFocusRect(fw::Graphics& g, fw::Color c) const;
  void DrawFocusRect7(fw::Graphics& g, fw::Color c) const;
  // Always in the system highlight colour, whatever colour is given.
  void DrawFocusRectDD(fw::Graphics& g, fw::Color c) const;
  // The picture at its size, centred (raised by half a caption line when
  // there is a caption); nothing for Nil.
  void DrawPicture(fw::Graphics& g, const fw::Ref<fw::Picture>& picture) const;

  // ---- Row gradient and marker fills (pixels of the graphics given) -----------------
  // Rows from `top` on row 0 to `bottom` on row trunc(H), each weighted by
  // its distance from the top; a graphics of no height draws nothing.
  void DrawXPBG(fw::Graphics& g, fw::Color bottom, fw::Color top) const;
  // In the graphics' drawing colour: the diamond whose corners touch the
  // middle of each side, and the triangle with its apex up or down (H) or
  // left or right (V). FillTriangleH and FillDiamond keep inside the last
  // row and column; the others reach W and H.
  void FillDiamond(fw::Graphics& g) const;
  void FillTriangleH(fw::Graphics& g, bool up) const;
  void FillTriangleV(fw::Graphics& g, bool left) const;
  // The outline of FillTriangleH's triangle, to W and H.
  void DrawTriangleH(fw::Graphics& g, bool up) const;
  // Filled, as FillTriangleV.
  void DrawTriangleV(fw::Graphics& g, bool left) const;

  // ---- Style painters ------------------------------------------------------------------
  // Each draws the face and frame of its style over the whole of g, in g's
  // pixels (no constant grows with the scale factor), with the colours of
  // one state. They keep nothing between calls and leave g's drawing colour
  // (and, where said, its pen size) as they last set it. A working picture
  // that would have a side below one pixel is left out with the layers that
  // use it, so no painter raises on a small button.

  // LongView.
  void DrawLongView(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawLongViewDuo(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawLongViewTrio(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawLongViewQuatro(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawLongViewQuint(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawLongViewHexad(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;

  // Plastic and gel.
  void DrawAqua(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawGel(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawPill(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // Leaves g's pen size at 2.
  void DrawSleek(fw::Graphics& g, fw::Color face) const;
  void DrawPlasticMiddle(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawPlasticLeft(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawPlasticRight(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;

  // Banded, boxed, riveted, keys and dented.
  void DrawBanded(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawBandedTop(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawBoxedLeft(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawBoxedRight(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawDentedButton(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawRiveted(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // Drawn 2 pixels lower while the button is held down (enabled or not).
  void DrawRoundedKeys(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;

  // Electric, glass, flock, neon, metal and HotNET.
  // `light` is not used.
  void DrawElectric(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // Draws the look on g and returns the shape's mask at twice g's size:
  // white outside the oval, black inside, grey along the edge.
  fw::Ref<fw::Picture> DrawFlock(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawGlassTech(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // Where the hatching lines of DrawGlassTech start along the bottom edge of
  // a graphics `width` pixels wide: -20, -17, ... while not past the width.
  static std::vector<int64_t> GlassTechHatch(double width);
  void DrawMetalPipe(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawHotNET(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawNeonSteel(fw::Graphics& g, fw::Color face, fw::Color frame, fw::Color neon) const;

  // Flat, frame and browser looks.
  void DrawKDE(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawFaded(fw::Graphics& g, fw::Color face) const;
  void DrawFireFox(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawOval(fw::Graphics& g, fw::Color fill, fw::Color outline) const;
  void DrawAYB(fw::Graphics& g, fw::Color frame, fw::Color face, fw::Color line) const;
  void DrawSimpleFlat(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawAurora(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawDualGripXP(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawPictureFrame(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // Draws with the face only.
  void DrawGlowTool(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawDiamonesque(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawStock(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // Reads the pointer, press and focus state and Enabled: a hover look, a
  // pressed look (held, or focused and enabled) or the plain face.
  void DrawSoftBevelXP(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawFF2Middle(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawFF2Left(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawFF2Right(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;

  // Orbs.
  void DrawInsetOrb(fw::Graphics& g, fw::Color face, fw::Color dark, fw::Color light) const;
  void DrawPlasticOrb(fw::Graphics& g, fw::Color face) const;
  void DrawRoundMedia(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;

  // Windows and web looks.
  // A two-pixel bevel inside a black outline.
  void DrawWin16(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // The black rounded outline, with a thick `highlight` inside it while the
  // button is pointed at, pressed or focused (drawXPBorderNOHL: never).
  void DrawXPBorder(fw::Graphics& g, fw::Color highlight) const;
  void drawXPBorderNOHL(fw::Graphics& g) const;
  void DrawWP(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // A tab: top corners rounded, a band in `dark` along the top, bottom
  // corners square in `light`.
  void DrawXPTab(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  void DrawVAOL(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // A white sheen over the upper half and a thin two-stroke pill outline.
  void DrawThinPill(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // `light` is not used; leaves g's pen size at 2.
  void DrawYahoo(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;
  // The one painter whose pens and arcs follow the scale factor; leaves g's
  // pen size at the scale factor.
  void DrawWin7Default(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark) const;

  // Drop-down looks: the main part's face, light and dark colours, then the
  // drop-down part's face, light and dark colours and its arrow colour.
  // Each ends with the arrow, 7 x 5 pixels centred on x = W - 11.5.
  void drawDropWin16(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark, fw::Color ddFace,
                       fw::Color ddLight, fw::Color ddDark, fw::Color arrow) const;
  void drawDropWin32(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark, fw::Color ddFace,
                       fw::Color ddLight, fw::Color ddDark, fw::Color arrow) const;
  // The drop-down part's face, light and dark and the main dark colour are
  // not used.
  void drawDropWinXP(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark, fw::Color ddFace,
                       fw::Color ddLight, fw::Color ddDark, fw::Color arrow) const;
  void drawDropWinXPDiv(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark, fw::Color ddFace,
                           fw::Color ddLight, fw::Color ddDark, fw::Color arrow) const;
  // Both parts in the main colours; of the drop-down ones only the arrow.
  void drawDropWinXPSoft(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark, fw::Color ddFace,
                            fw::Color ddLight, fw::Color ddDark, fw::Color arrow) const;

  // ---- State colours, caption, focus mark and outline ---------------------------------
  // The 25 colours of one paint: face, light and dark border of the normal,
  // over and down states, the four caption colours, and the drop-down
  // part's face, borders and arrow when idle, pointed at and pressed.
  struct RepaintColors {
    fw::Color face, faceOver, faceDown;
    fw::Color light, lightOver, lightDown;
    fw::Color dark, darkOver, darkDown;
    fw::Color text, textOver, textDown, textDisabled;
    fw::Color ddFace, ddFaceOver, ddFaceDown;
    fw::Color ddLight, ddLightOver, ddLightDown;
    fw::Color ddDark, ddDarkOver, ddDarkDown;
    fw::Color ddTriangle, ddTriangleOver, ddTriangleDown;
  };
  enum class PaintStates { Normal, Over, Down };

  // ---- Style dispatch ---------------------------------------------------------------------
  // Every painting step a style takes. Besides the painters above: a fill,
  // the outlines at 0, 1 and 3 pixels in, the bottom line, Draw1PXFrame and
  // the background picture of "Image Button".
  enum class StylePainter : uint8_t {
    FillAll, OutlineAll, Outline1, Outline3, BottomLine, Frame1PX, BackgroundPicture, XPBG, XPBorder,
    Win16, Aqua, KDE, Gel, Faded, WP, FireFox, Oval, XPTab, InsetOrb, PlasticOrb, NeonSteel, Sleek, AYB,
    SimpleFlat, Dented, Riveted, Aurora, LongView, LongViewDuo, Flock, LongViewTrio, VAOL, DualGripXP,
    PictureFrame, RoundedKeys, GlassTech, BoxedLeft, BoxedRight, MetalPipe, GlowTool, Pill, Diamonesque,
    Banded, Electric, Stock, ThinPill, Yahoo, LongViewQuatro, HotNET, LongViewQuint, LongViewHexad,
    BandedTop, RoundMedia, SoftBevelXP, DropWin16, FF2Middle, FF2Left, FF2Right, DropWin32, DropWinXP,
    PlasticMiddle, PlasticLeft, PlasticRight, DropWinXPDiv, DropWinXPSoft, Win7Default,
  };
  // The name of the painter's method (or drawing call), for messages.
  static const char* PainterName(StylePainter p);
  // One painter call as the dispatch makes it: the colours in the order
  // the painter takes them, Draw1PXFrame's flag, and the background
  // picture of "Image Button" (Nil when not set).
  struct PainterCall {
    StylePainter painter = StylePainter::FillAll;
    std::vector<fw::Color> colors;
    bool flag = false;
    fw::Ref<fw::Picture> picture;
  };
  // Paints the style's look on g for the state with the colours, one
  // RunPainter call per step of the style's row in the style table. Returns
  // the double-size picture for "Flock" (twice g's size, holding the
  // outline mask its painter returns), Nil for every other style. An id
  // outside the table paints nothing.
  fw::Ref<fw::Picture> PaintStyle(fw::Graphics& g, Styles style, const State& s, const RepaintColors& c) const;
  // Runs one call on g; the result is DrawFlock's mask, Nil for the rest.
  // Tests replace it to record what each style passes.
  virtual fw::Ref<fw::Picture> RunPainter(fw::Graphics& g, const PainterCall& call) const;
  // Where the caption layout puts the icon and each row, in pixels of a
  // caption picture `width` wide and `height` high; Nil-like (width 0)
  // when there is nothing to draw.
  struct CaptionPlan {
    int64_t width = 0, height = 0;
    int64_t blockWidth = 0;  // the rows (and a side icon) as laid out
    bool drawIcon = false;
    double iconX = 0, iconY = 0;
    std::vector<std::pair<int64_t, int64_t>> rows;  // x, y of each row picture
  };

  // The state and style a paint draws: a toggle button is down exactly
  // while its value is on, and an id past the catalogue paints as style 0.
  State PaintedState() const;
  Styles PaintedStyle() const;
  // Over: pointer over, not pressed, enabled. Down: pressed and enabled.
  // Normal otherwise; a disabled button is always normal.
  PaintStates PaintState(const State& s) const;
  // The colours for a state and style: the colour properties, or with
  // UseSystemColors the system colours (read at each call) with the fixed
  // colours some styles put over them.
  RepaintColors ResolveColors(const State& s, Styles style) const;
  // The caption colour of the state; a disabled button's whatever it does.
  fw::Color CaptionColor(const RepaintColors& c, const State& s) const;
  // The caption's size in points: 0 stands for 10.
  int64_t CaptionFontSize() const;

  // The widest caption for a picture `pixelWidth` wide: 4 pixels of margin,
  // and room for the drop-down part on the drop-down styles.
  static int64_t MaxCaptionWidth(double pixelWidth, Styles style);
  // Where a caption picture cw x ch lands on a picture `pixelHeight` high;
  // false for a position outside centre, left and right.
  static bool CaptionOrigin(int64_t maxWidth, double pixelHeight, int64_t cw, int64_t ch, int64_t textPosition,
                            int64_t& x, int64_t& y);
  // The caption layout for rows of the given sizes and an icon of iconSize
  // (0 x 0: none) in a picture `width` wide.
  static CaptionPlan PlanCaption(const std::vector<std::pair<int64_t, int64_t>>& rowSizes, int64_t iconWidth,
                                 int64_t iconHeight, int64_t width, int64_t textPosition, int64_t iconPosition,
                                 double scale, int64_t padding);
  // The icon of the state (the 2X one above scale 1.5 when set); Nil for none.
  const fw::Ref<fw::Picture>& CaptionIcon(const State& s) const;
  // The caption and icon of the painted state, laid out in a picture
  // `width` wide; Nil when there is nothing to draw or width < 1. The
  // picture holds the columns [x0, x1) of that layout (all by default; a
  // caption as wide as a button too large for a picture is drawn where it
  // shows); Nil when none of them is in it.
  fw::Ref<fw::Picture> DrawText(fw::Color captionColor, int64_t width, int64_t x0 = 0,
                                int64_t x1 = INT64_MAX) const;
  // One row in `fill`, its glyphs (and the underline of its mnemonic) in
  // `ink` on its mask. The first single "&" of a caption marks the
  // mnemonic: it is removed and `mnemonic` set, and later rows keep theirs.
  // Nil for a row under 1 pixel.
  fw::Ref<fw::Picture> DrawTextRow(QString row, fw::Color fill, fw::Color ink, bool& mnemonic) const;
  // The rows of Text broken between words to fit `width` pixels.
  std::vector<QString> GetTextArrays(int64_t width) const;
  // Measuring helpers: the widest line of text wrapped at the character
  // that passes `maximum` (each character's width truncated), the widest
  // line of text, and the last 1-based position of the one character
  // `find` (case ignored), 0 when none.
  static int64_t GetStringWidth(fw::Graphics& g, const QString& text, int64_t maximum);
  static int64_t GetStringWidth1(fw::Graphics& g, const QString& text, int64_t maximum);
  static int64_t GetTextWidth(fw::Graphics& g, const QString& text);
  static int64_t InStrRev(const QString& text, const QString& find);

  // White over the face at 105/255 (style 48: only inside its frame).
  void DrawDisabledWash(fw::Graphics& g, Styles style) const;
  // The keyboard-focus mark, when the state has the focus and
  // ShowFocusRect is on.
  void DrawFocusMark(fw::Graphics& g, Styles style, const State& s) const;
  // The picture's mask: the outline of a shaped style, black elsewhere.
  // Style 28 takes its mask from `doubleSize` (twice the picture's size);
  // without it the whole picture shows.
  void FillOutlineMask(fw::Picture& picture, Styles style, const State& s,
                       const fw::Ref<fw::Picture>& doubleSize) const;
  // Whether Style is one of the styles listed as see-through.
  bool isTransStyle() const;
  // A mask of the source: white where a pixel equals the top-left one
  // (alpha included), black elsewhere.
  fw::Ref<fw::Picture> GenerateMask(const fw::Ref<fw::Picture>& source) const;

  // ---- Framework events -------------------------------------------------------------
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  bool onKeyDown(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  void onScaleFactorChanged(double factor) override;

 private:
  // Replaces the key timer by a new one for the button's current window.
  void makeKeyTimer();
  // Toggles CheckValue for a primary click of a toggle button.
  void toggleOnClick();
  // A working picture of trunc(width) x trunc(height) pixels at the
  // button's colour depth; Nil when a side comes to less than one pixel.
  fw::Ref<fw::Picture> workPicture(double width, double height) const;
  // The two boxed styles; `right` puts the box at the right end.
  void drawBoxed(fw::Graphics& g, fw::Color face, fw::Color light, fw::Color dark, bool right) const;

  fw::Color backColor_, backOver_, backDown_;
  fw::Color borderColorLight_, borderColorLightOver_, borderColorLightDown_;
  fw::Color borderColorDark_, borderColorDarkOver_, borderColorDarkDown_;
  fw::Color textColorNormal_, textColorOver_, textColorDown_, textColorDisabled_;
  fw::Color dropDownBackColor_, dropDownBackOver_, dropDownBackDown_;
  fw::Color dropDownBorderLight_, dropDownBorderLightOver_, dropDownBorderLightDown_;
  fw::Color dropDownBorderDark_, dropDownBorderDarkOver_, dropDownBorderDarkDown_;
  fw::Color dropDownTriangle_, dropDownTriangleOver_, dropDownTriangleDown_;
  fw::Color foreColor_;
  fw::Ref<fw::Picture> bgPictureNormal_, bgPictureOver_, bgPictureDown_, bgPictureDisabled_;
  fw::Ref<fw::Picture> pictureNormal_, pictureOver_, pictureDown_, pictureDisabled_;
  fw::Ref<fw::Picture> pictureNormal2X_, pictureOver2X_, pictureDown2X_, pictureDisabled2X_;
  QString text_, fontName_;
  int64_t fontSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  Positions textPosition_ = Positions::Center;
  int64_t iconPosition_ = 0;
  Styles style_ = Styles::Windows16Bit;
  bool useSystemColors_ = false;
  bool showFocusRect_ = false;
  bool checkBoxBehavior_ = false;
  bool checkValue_ = false;
  bool default_ = false;
  bool cancel_ = false;

  State state_;
  int64_t colorDepth_ = 0;
  int64_t iconPadding_ = 5;
  fw::Ref<KBTimer> timer_;

  // The part of the button its picture covers, in its pixels: the whole
  // button when that fits a picture; else the part in view widened by a
  // margin on each side where the button goes on, within a picture's limit.
  KestovaSuite::PictureArea faceArea() const;

  // The last picture, kept while nothing drawn changed.
  fw::Ref<fw::Picture> picture_;
  KestovaSuite::CacheKey pictureKey_;
  KestovaSuite::PictureArea pictureArea_;
};
