/*
 * Lets tests call the protected members of KestovaButton directly, through a derived class that
 * stands in for the button. Painting still runs the button's own code, except that one override
 * can withhold the face, leaving what is drawn around it to be examined. A separate event filter
 * watches a widget from outside and tallies the paint events Qt delivers to it. A test creates the
 * widget, then the filter, makes its change, lets pending events run where needed and reads the
 * tally.
 */
#pragma once
// Test helpers of the styled button: a probe that opens the button's
// protected helpers and state to the tests, and a paint counter.

#include "controls/button/KBTimer.h"
#include "controls/button/KestovaButton.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace buttontest {

// The using-declarations change access only: a call through the probe runs the base's member on
// the same object. Each name must stay accessible to a derived class, so making one private in
// KestovaButton stops this class from compiling.
class ButtonProbe : public KestovaButton {
 public:
  using KestovaButton::BlendAlpha;
  using KestovaButton::Blur;
  using KestovaButton::CartesianDistance;
  using KestovaButton::ColorDepth;
  using KestovaButton::Darken;
  using KestovaButton::Draw1PXFrame;
  using KestovaButton::Draw2PXFrame;
  using KestovaButton::DrawDiamond;
  using KestovaButton::DrawFocusRect;
  using KestovaButton::DrawFocusRect7;
  using KestovaButton::DrawFocusRectDD;
  using KestovaButton::DrawGradient;
  using KestovaButton::DrawOvalGradient;
  using KestovaButton::DrawPicture;
  using KestovaButton::DrawRectGradient;
  using KestovaButton::IconPadding;
  using KestovaButton::KeyTimer;
  using KestovaButton::Lighten;
  using KestovaButton::OppositeColor;
  using KestovaButton::Repaint;
  using KestovaButton::Resize;
  using KestovaButton::ScalingFactor;
  using KestovaButton::setState;
  using KestovaButton::state;
  // The style painters.
  using KestovaButton::DrawXPBG;
  using KestovaButton::FillDiamond;
  using KestovaButton::FillTriangleH;
  using KestovaButton::DrawLongView;
  using KestovaButton::DrawLongViewDuo;
  using KestovaButton::DrawLongViewTrio;
  using KestovaButton::DrawLongViewQuatro;
  using KestovaButton::DrawLongViewQuint;
  using KestovaButton::DrawLongViewHexad;
  using KestovaButton::DrawAqua;
  using KestovaButton::DrawGel;
  using KestovaButton::DrawPill;
  using KestovaButton::DrawSleek;
  using KestovaButton::DrawPlasticMiddle;
  using KestovaButton::DrawPlasticLeft;
  using KestovaButton::DrawPlasticRight;
  using KestovaButton::DrawBanded;
  using KestovaButton::DrawBandedTop;
  using KestovaButton::DrawBoxedLeft;
  using KestovaButton::DrawBoxedRight;
  using KestovaButton::DrawDentedButton;
  using KestovaButton::DrawRiveted;
  using KestovaButton::DrawRoundedKeys;
  using KestovaButton::DrawElectric;
  using KestovaButton::DrawFlock;
  using KestovaButton::DrawGlassTech;
  using KestovaButton::GlassTechHatch;
  using KestovaButton::DrawMetalPipe;
  using KestovaButton::DrawHotNET;
  using KestovaButton::DrawNeonSteel;
  using KestovaButton::DrawKDE;
  using KestovaButton::DrawFaded;
  using KestovaButton::DrawFireFox;
  using KestovaButton::DrawOval;
  using KestovaButton::DrawAYB;
  using KestovaButton::DrawSimpleFlat;
  using KestovaButton::DrawAurora;
  using KestovaButton::DrawDualGripXP;
  using KestovaButton::DrawPictureFrame;
  using KestovaButton::DrawGlowTool;
  using KestovaButton::DrawDiamonesque;
  using KestovaButton::DrawStock;
  using KestovaButton::DrawSoftBevelXP;
  using KestovaButton::DrawFF2Middle;
  using KestovaButton::DrawFF2Left;
  using KestovaButton::DrawFF2Right;
  using KestovaButton::DrawInsetOrb;
  using KestovaButton::DrawPlasticOrb;
  using KestovaButton::DrawRoundMedia;
  using KestovaButton::DrawWin16;
  using KestovaButton::DrawXPBorder;
  using KestovaButton::drawXPBorderNOHL;
  using KestovaButton::DrawWP;
  using KestovaButton::DrawXPTab;
  using KestovaButton::DrawVAOL;
  using KestovaButton::DrawThinPill;
  using KestovaButton::DrawYahoo;
  using KestovaButton::DrawWin7Default;
  using KestovaButton::drawDropWin16;
  using KestovaButton::drawDropWin32;
  using KestovaButton::drawDropWinXP;
  using KestovaButton::drawDropWinXPDiv;
  using KestovaButton::drawDropWinXPSoft;
  using KestovaButton::FillTriangleV;
  using KestovaButton::DrawTriangleH;
  using KestovaButton::DrawTriangleV;
  // The style dispatch.
  using KestovaButton::PainterCall;
  using KestovaButton::PainterName;
  using KestovaButton::PaintStyle;
  using KestovaButton::StylePainter;

  // Off: every painter call of the dispatch is skipped and the picture
  // keeps the white ground, for tests of what lies over the face.
  bool paintFaces = true;
  // The flag is read at each call and setting it asks for no repaint, so a test sets it before the
  // paint it wants to examine.
  fw::Ref<fw::Picture> RunPainter(fw::Graphics& g, const PainterCall& call) const override {
    // The qualified name makes this call non-virtual; without it the override would call itself
    // without end. With the flag off, g is left untouched and an empty Ref is returned.
    return paintFaces ? KestovaButton::RunPainter(g, call) : nullptr;
  }
  // State colours, caption, focus mark and outline.
  using KestovaButton::CaptionColor;
  using KestovaButton::CaptionFontSize;
  using KestovaButton::CaptionIcon;
  using KestovaButton::CaptionOrigin;
  using KestovaButton::CaptionPlan;
  using KestovaButton::DrawDisabledWash;
  using KestovaButton::DrawFocusMark;
  using KestovaButton::DrawText;
  using KestovaButton::DrawTextRow;
  using KestovaButton::FillOutlineMask;
  using KestovaButton::GenerateMask;
  using KestovaButton::GetStringWidth;
  using KestovaButton::GetStringWidth1;
  using KestovaButton::GetTextArrays;
  using KestovaButton::GetTextWidth;
  using KestovaButton::InStrRev;
  using KestovaButton::isTransStyle;
  using KestovaButton::MaxCaptionWidth;
  using KestovaButton::PaintedState;
  using KestovaButton::PaintedStyle;
  using KestovaButton::PaintState;
  using KestovaButton::PaintStates;
  using KestovaButton::PlanCaption;
  using KestovaButton::RepaintColors;
  using KestovaButton::ResolveColors;
  using KestovaButton::State;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // The widget must not be null and is not owned. Paints delivered earlier are not counted, so
  // tests drain the event loop before creating a counter.
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  // Never reset: a test that wants a fresh count makes a new counter.
  int paints = 0;

 protected:
  // Runs before the widget handles the event. The watched object is ignored, so a counter
  // installed on a second widget would add both together.
  bool eventFilter(QObject*, QEvent* e) override {
    // Counts delivered events, not requests: Qt merges pending updates, so 50 rounds of three
    // setters are expected to give 1.
    if (e->type() == QEvent::Paint) ++paints;
    // Returning true would swallow the event, and the widget would never paint.
    return false;
  }
};

}  // namespace buttontest
