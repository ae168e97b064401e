// The animator demonstration window.
//
//   1. Construction: the layout and the controls
//   2. The target: its colour, paint and pointer handlers
//   3. The engine's events and the plot
//   4. Stop, NextKeyframe and Chaining

#include "demos/animation/wndAnimator.h"

#include "demos/shared/DemoWindowDesign.h"
#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaAnimatorControl.h"
#include "foundation/base/KestovaAnimatorObject.h"
#include "foundation/base/KestovaAnimatorWindow.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

using fw::Color;
using fw::Locks;
using Easings = KestovaAnimator::Easings;

namespace {

// The canvas's name is also the prefix of its tween keys. The handlers that queue a tween and the
// progress handler that reads its key both build it from here, so a rename keeps them in step.
const QString kTarget = QStringLiteral("cnvTarget");
// The tween behind the curve. It moves nothing on screen; its values are only collected as points.
const QString kPlotKey = QStringLiteral("plot");
// Used on the button's own animator, not on gaDemo_, so it needs no target prefix.
const QString kTextSizeKey = QStringLiteral("textsize");
const QString kReadoutPattern = QStringLiteral("#0.00000#");

// QString::compare answers 0 for equal strings, so "CNVTARGET_width" and "cnvTarget_WIDTH" count
// as the same key.
bool sameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The rows of the easing pop-up, in the order of the engine's easing ids.
const char* const kEasingRows[] = {
    "Linear",    "QuadIn",    "QuadOut",      "QuadInOut", "CubicIn",    "CubicOut",    "CubicInOut", "QuartIn",
    "QuartOut",  "QuartInOut", "QuintIn",     "QuintOut",  "QuintInOut", "SineIn",      "SineOut",    "SineInOut",
    "ExpoIn",    "ExpoOut",   "ExpoInOut",    "CircIn",    "CircOut",    "CircInOut",   "ElasticIn",  "ElasticOut",
    "ElasticInOut", "BackIn", "BackOut",      "BackInOut", "BounceIn",   "BounceOut",   "BounceInOut"};

// The label comes back placed but not yet in the window. The caller hands it to add, which gives
// it its tab index and adds it.
fw::DesktopLabel* newLabel(const QString& name, int left, int top, Locks locks, const QString& text, bool bold) {
  auto* label = fw::Place(new fw::DesktopLabel, name, left, top, 123, 20, locks);
  label->Bold(bold);
  label->Text(text);
  label->TextColor(Color::RGB(0, 0, 0));
  return label;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction: the layout and the controls
// ---------------------------------------------------------------------------

wndAnimator::wndAnimator(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  HasBackgroundColor(false);
  // All positions below are measured in this designed size. The plot's top of 476 and height of
  // 212 end exactly on the bottom edge at 688, so a change of the size needs a change of the
  // positions too.
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                           .height = kDesignHeight,
                           .location = fw::DesktopWindow::Locations::Default});

  gaDemo_ = fw::New<KestovaAnimator>();
  gaDemo_->PreserveTimes(true);
  // The handlers capture the bare window pointer, which is why the destructor has to take them off
  // again.
  gaDemo_->AnimationProgress = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& operation,
                                      double percent, double value) {
    gaDemoAnimationProgress(operation, percent, value);
  };
  gaDemo_->AtKeyframe = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorKeyframe>&) { gaDemoAtKeyframe(); };
  gaDemo_->AnimationStart = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& operation) {
    gaDemoAnimationStart(operation);
  };

  // Created in the tab order.
  int tabIndex = 0;
  // Each call takes the next number, so the order of the calls below is the tab order: the target
  // gets 0, the plot 1 and the easing pop-up 8. Moving a call moves the control in that order.
  auto add = [this, &tabIndex](fw::DesktopUIControl* control) {
    control->TabIndex(tabIndex++);
    AddControl(control);
  };

  cnvTarget_ = fw::Place(new fw::DesktopCanvas, kTarget, 0, 86, 600, 314, Locks::All);
  cnvTarget_->Transparent(true);
  add(cnvTarget_);
  cnvTarget_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { cnvTargetPaint(g); };
  // The press only answers true; the click takes effect on release, in cnvTargetMouseUp.
  cnvTarget_->MouseDown = [](double, double) { return true; };
  cnvTarget_->MouseUp = [this](double, double) { cnvTargetMouseUp(); };
  cnvTarget_->MouseEnter = [this] { cnvTargetMouseEnter(); };
  cnvTarget_->MouseExit = [this] { cnvTargetMouseExit(); };
  cnvTarget_->Opening = [this] { cnvTargetOpening(); };

  cnvPlot_ = fw::Place(new fw::DesktopCanvas, QStringLiteral("cnvPlot"), 0, 476, 600, 212,
                       Locks::Left | Locks::Right | Locks::Bottom);
  cnvPlot_->Transparent(true);
  add(cnvPlot_);
  cnvPlot_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { cnvPlotPaint(g); };

  const Locks leftBottom = Locks::Left | Locks::Bottom;
  add(newLabel(QStringLiteral("Label1"), 20, 412, leftBottom, QStringLiteral("Time Elapsed"), true));
  // The two value labels are kept in members because the progress handler rewrites them; the fixed
  // headings are not needed again.
  add(lblElapsed_ = newLabel(QStringLiteral("lblElapsed"), 20, 444, leftBottom, QStringLiteral("0"), false));
  add(newLabel(QStringLiteral("Label2"), 457, 412, leftBottom, QStringLiteral("% Complete"), true));
  add(lblPercent_ = newLabel(QStringLiteral("lblPercent"), 457, 444, leftBottom, QStringLiteral("0"), false));
  add(newLabel(QStringLiteral("Label3"), 20, 20, Locks::Left | Locks::Top, QStringLiteral("Easing"), true));
  add(newLabel(QStringLiteral("Label4"), 457, 20, Locks::Right | Locks::Top, QStringLiteral("Time (ms)"), true));

  pmEasing_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmEasing"), 20, 52, 123, 22,
                        Locks::Left | Locks::Top);
  for (const char* row : kEasingRows) pmEasing_->AddRow(QString::fromLatin1(row));
  // Gives queue a row to turn into an easing before the user has picked one.
  pmEasing_->SelectedRowIndex(0);
  add(pmEasing_);

  fldSpeed_ = fw::Place(new fw::DesktopTextField, QStringLiteral("fldSpeed"), 457, 52, 123, 22,
                        Locks::Right | Locks::Top);
  fldSpeed_->HasBorder(true);
  fldSpeed_->TextColor(fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0)));
  fldSpeed_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  // Stays plain text here; queue parses it anew for each tween.
  fldSpeed_->Text(QStringLiteral("2500"));
  add(fldSpeed_);

  btnStop_ = fw::Place(new fw::DesktopButton(QStringLiteral("Stop")), QStringLiteral("btnStop"), 365, 52, 80, 22,
                       Locks::Right | Locks::Top);
  add(btnStop_);
  btnStop_->Pressed = [this] { btnStopPressed(); };

  btnNextKeyframe_ = fw::Place(new fw::DesktopButton(QStringLiteral("NextKeyframe")),
                               QStringLiteral("btnNextKeyframe"), 155, 52, 125, 22, Locks::Left | Locks::Top);
  add(btnNextKeyframe_);
  btnNextKeyframe_->Pressed = [this] { btnNextKeyframePressed(); };

  // 3 points below the top edge, not in the row of the other buttons.
  btnBounce_ = fw::Place(new fw::DesktopButton(QStringLiteral("Chaining")), QStringLiteral("btnBounce"), 283, 3,
                         80, 22, Locks::Left | Locks::Top);
  add(btnBounce_);
  btnBounce_->Pressed = [this] { btnBouncePressed(); };

  Resized = [this] { eventResized(); };
}

wndAnimator::~wndAnimator() {
  // Ticks after the window has gone would reach handlers of a dead window.
  gaDemo_->AnimationProgress = nullptr;
  gaDemo_->AtKeyframe = nullptr;
  gaDemo_->AnimationStart = nullptr;
  // This animator exists only after the first press of "Chaining", so a window closed before that
  // has nothing to clear here.
  if (animControl_) {
    animControl_->OnProgress(nullptr).OnKeyframe(nullptr).OnComplete(nullptr);
  }
}

// ---------------------------------------------------------------------------
// 2. The target: its colour, paint and pointer handlers
// ---------------------------------------------------------------------------

void wndAnimator::currentBGColor(Color color) {
  // Repaints on every assignment, also of the same colour.
  currentBGColor_ = color;
  cnvTarget_->Refresh();
}

// Paints in layers: the coloured area, the caption over it and the frame last, so that the area at
// full size does not cover the frame.
void wndAnimator::cnvTargetPaint(fw::Graphics& g) {
  g.DrawingColor(currentBGColor_);
  g.FillRectangle(drawBounds_.Left, drawBounds_.Top, drawBounds_.Width, drawBounds_.Height);

  // Centred in the whole canvas, whatever the coloured area.
  const QString caption = TargetCaption();
  g.DrawingColor(textColor_);
  const double w = g.TextWidth(caption);
  const double h = g.TextHeight(caption, w);
  // The y handed over is the text's baseline, hence the ascent on top of the centred upper edge.
  // In a canvas 314 high, a caption 16 high with an ascent of 12 has its top at 157 - 8 = 149 and
  // its baseline at 161.
  g.DrawText(caption, g.Width() / 2 - w / 2, g.Height() / 2 - h / 2 + g.FontAscent(), w);

  g.DrawingColor(Color::DarkBevelColor());
  g.DrawRectangle(0, 0, g.Width(), g.Height());
}

// The full area matches the expanded flags, which start as true, so the first click shrinks it.
void wndAnimator::cnvTargetOpening() { drawBounds_ = fw::Rect(0, 0, cnvTarget_->Width(), cnvTarget_->Height()); }

void wndAnimator::eventResized() { drawBounds_ = fw::Rect(0, 0, cnvTarget_->Width(), cnvTarget_->Height()); }

void wndAnimator::queue(const QString& key, double start, double end) {
  // The row number is cast straight to the engine's easing, row 0 being Linear and row 3
  // QuadInOut. A row inserted or moved in kEasingRows without the same change in the engine's ids
  // would pick the wrong curve.
  const auto easing = Easings(pmEasing_->SelectedRowIndex());
  // Easing and length are read as the tween is queued, so a later change in the controls reaches
  // only later tweens. Fractions of a millisecond are cut off: "2500.9" gives 2500.
  const double length = double(fw::TruncToInt64(fw::Val(fldSpeed_->Text())));
  gaDemo_->AddAnimation(fw::New<KestovaAnimatorOperation>(key, start, end, length, easing));
}

// Each tween starts from the value now on show, not from the end of the last one, so a click in
// the middle of a tween turns round without a jump. The first click flips both flags to false and
// queues width 600 to 20, height 314 to 20 and the caption from white to black.
void wndAnimator::cnvTargetMouseUp() {
  // The clock and the points are reset before Play, so that the first tick already measures from
  // this click and draws into an empty plot.
  msStart_ = fw::System::Microseconds();
  animPoints_.clear();
  isExpandedWidth_ = !isExpandedWidth_;
  isExpandedHeight_ = !isExpandedHeight_;
  // One flag can choose the caption's colour for both directions because the two flags are only
  // ever flipped together, just above.
  const Color caption = isExpandedWidth_ ? textColorStart_ : textColorEnd_;
  queue(kTarget + QStringLiteral("_width"), drawBounds_.Width, isExpandedWidth_ ? cnvTarget_->Width() : 20);
  queue(kTarget + QStringLiteral("_height"), drawBounds_.Height, isExpandedHeight_ ? cnvTarget_->Height() : 20);
  // Runs with the same easing and length as the size tweens, so the curve drawn is the one the
  // area follows.
  queue(kPlotKey, 100, 0);
  queue(kTarget + QStringLiteral("_text_color_red"), textColor_.Red(), caption.Red());
  queue(kTarget + QStringLiteral("_text_color_green"), textColor_.Green(), caption.Green());
  queue(kTarget + QStringLiteral("_text_color_blue"), textColor_.Blue(), caption.Blue());
  gaDemo_->Play();
}

// A colour is faded as three tweens, one for each component, starting from the colour now on show.
// From red to blue, red runs 255 to 0, green 0 to 0 and blue 0 to 255; leaving halfway fades back
// from the mixture reached.
void wndAnimator::fadeTo(Color color) {
  queue(kTarget + QStringLiteral("_color_red"), currentBGColor_.Red(), color.Red());
  queue(kTarget + QStringLiteral("_color_green"), currentBGColor_.Green(), color.Green());
  queue(kTarget + QStringLiteral("_color_blue"), currentBGColor_.Blue(), color.Blue());
  gaDemo_->Play();
}

void wndAnimator::cnvTargetMouseEnter() { fadeTo(Color::RGB(0, 0, 255)); }

void wndAnimator::cnvTargetMouseExit() { fadeTo(Color::RGB(255, 0, 0)); }

// ---------------------------------------------------------------------------
// 3. The engine's events and the plot
// ---------------------------------------------------------------------------

void wndAnimator::gaDemoAnimationStart(const fw::Ref<KestovaAnimatorOperation>& operation) {
  fw::System::DebugLog(QStringLiteral("Starting ") + operation->Name());
}

// Starts the curve afresh, so that no line joins points from before the keyframe to points after
// it.
void wndAnimator::gaDemoAtKeyframe() { animPoints_.clear(); }

void wndAnimator::gaDemoAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double percent,
                                           double value) {
  const QString& key = operation->Name();
  // A tween of no length is done at once: 100 %, where the engine's share
  // of a zero length is not a number.
  const double p = operation->Length() <= 0 ? 100.0 : percent;
  // "_color_" is found in the keys of the fill and of the caption ("cnvTarget_text_color_red"), so
  // a hover fade does not disturb the readouts of a click. Width, height and plot ticks write
  // them, the time turned from microseconds into seconds.
  if (!key.contains(QLatin1String("_color_"), Qt::CaseInsensitive)) {
    lblElapsed_->Text(fw::Str((fw::System::Microseconds() - msStart_) / 1000000.0, kReadoutPattern));
    lblPercent_->Text(fw::Str(p, kReadoutPattern));
  }

  // Pixel sizes and colour components take the whole number; the plot below uses the unrounded
  // value and keeps its curve smooth.
  const int whole = fw::TruncToInt(value);
  // Replaces the one component the key ends in and keeps the other two: "_green" with 40 turns
  // (10, 0, 200) into (10, 40, 200). Whatever is not red or green is taken as blue, so it may be
  // called for colour keys only.
  const auto withComponent = [&key, whole](Color c) {
    if (key.endsWith(QLatin1String("_red"), Qt::CaseInsensitive)) return Color::RGB(whole, c.Green(), c.Blue());
    if (key.endsWith(QLatin1String("_green"), Qt::CaseInsensitive)) return Color::RGB(c.Red(), whole, c.Blue());
    return Color::RGB(c.Red(), c.Green(), whole);
  };
  // Whole keys are compared, not endings, because "_color_red" also ends the caption's key
  // "_text_color_red".
  if (sameKey(key, kTarget + QStringLiteral("_width"))) {
    drawBounds_.Width = whole;
    // Keeps the area centred as it changes: in a canvas 600 wide, a width of 20 gives 300 - 10 =
    // 290.
    drawBounds_.Left = fw::TruncToInt(cnvTarget_->Width() / 2.0 - drawBounds_.Width / 2.0);
    cnvTarget_->Refresh(true);
  } else if (sameKey(key, kTarget + QStringLiteral("_height"))) {
    drawBounds_.Height = whole;
    drawBounds_.Top = fw::TruncToInt(cnvTarget_->Height() / 2.0 - drawBounds_.Height / 2.0);
    cnvTarget_->Refresh(true);
  } else if (sameKey(key, kPlotKey)) {
    // The percent becomes a position across the canvas, 50 % of 600 being 300, while the eased
    // value is stored as it is and scaled only when painted.
    animPoints_.emplace_back(cnvPlot_->Width() / 100.0 * p, value);
    cnvPlot_->Refresh();
  } else if (sameKey(key, kTarget + QStringLiteral("_color_red")) ||
             sameKey(key, kTarget + QStringLiteral("_color_green")) ||
             sameKey(key, kTarget + QStringLiteral("_color_blue"))) {
    currentBGColor(withComponent(currentBGColor_));
  } else if (sameKey(key, kTarget + QStringLiteral("_text_color_red")) ||
             sameKey(key, kTarget + QStringLiteral("_text_color_green")) ||
             sameKey(key, kTarget + QStringLiteral("_text_color_blue"))) {
    // Shown at the next repaint, which the size tweens ask for.
    textColor_ = withComponent(textColor_);
  }
}

void wndAnimator::cnvPlotPaint(fw::Graphics& g) {
  const double w = g.Width();
  const double h = g.Height();
  g.DrawingColor(Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, w, h);
  g.DrawingColor(Color::RGB(0, 0, 255));
  g.DrawLine(0, h / 4, w, h / 4);
  g.DrawLine(0, h - h / 4, w, h - h / 4);
  // 100 on the lower guide, 0 on the upper.
  g.DrawingColor(Color::RGB(255, 0, 0));
  // With a height of 212, the value 0 lands at 53 and 100 at 159, the two guides. The free quarter
  // on each side leaves room for easings that overshoot: 150 still fits, at 212, and -50 at 0.
  const auto y = [h](double value) { return value / 100 * h / 2 + h / 4; };
  // Starts at the second point, since each line needs the one before it; with no point or a single
  // one nothing is drawn.
  for (size_t i = 1; i < animPoints_.size(); ++i) {
    const QPointF& a = animPoints_[i - 1];
    const QPointF& b = animPoints_[i];
    g.DrawLine(a.x(), y(a.y()), b.x(), y(b.y()));
  }
  g.DrawingColor(Color::DarkBevelColor());
  g.DrawRectangle(0, 0, w, h);
}

// ---------------------------------------------------------------------------
// 4. Stop, NextKeyframe and Chaining
// ---------------------------------------------------------------------------

void wndAnimator::btnStopPressed() {
  // Reaches the target's tweens only; the shake below runs on an animator of its own.
  gaDemo_->Stop();
  // The shaking animator keeps itself alive while it plays.
  fw::New<KestovaAnimatorControl>(btnStop_.data())->Shake(5, 5, 0, 800, Easings::CubicOut).Play(true);
}

void wndAnimator::btnNextKeyframePressed() { gaDemo_->NextKeyframe(); }

void wndAnimator::btnBouncePressed() {
  if (!animControl_) animControl_ = fw::New<KestovaAnimatorControl>(btnBounce_.data());
  // The place and size are measured next and serve as the end of the sequence. Measured in
  // mid-flight they would leave the button displaced for good.
  if (animControl_->State() == KestovaAnimator::States::Playing) return;

  const double l = btnBounce_->Left();
  const double t = btnBounce_->Top();
  const double w = btnBounce_->Width();
  const double h = btnBounce_->Height();
  // A button at the system's size answers 0 (or nothing, taken as 0).
  fw::Variant fontSize;
  // A size of 12 grows to 24 and returns to 12; with 0 both caption tweens run from 0 to 0.
  const double s = btnBounce_->ReadProperty(QStringLiteral("FontSize"), fontSize) ? fontSize.DoubleValue() : 0;

  // All targets are absolute and derived from the values measured above. From 283, 3 and 80 x 22
  // the button drops to top 33 and returns, then widens to 160 while its left edge goes to 243,
  // which keeps its centre at 323, and shrinks back.
  animControl_->AddOperation(fw::New<KestovaAnimatorOperation>(kTextSizeKey, s, 2 * s, 1000, Easings::BounceOut))
      .Move(l, t + 30, 1000, Easings::BounceOut)
      .AddKeyframe(QStringLiteral("MidBounce"), 1000)
      .AddOperation(fw::New<KestovaAnimatorOperation>(kTextSizeKey, 2 * s, s, 1000, Easings::BounceOut))
      .Move(l, t, 1000, Easings::BounceOut)
      .AddKeyframe(QStringLiteral("BeforeResize"), 0)
      .Resize(2 * w, h, 1000, Easings::ElasticOut)
      .Move(l - w / 2, t, 1000, Easings::ElasticOut)
      .Play(true)
      .AddKeyframe(QStringLiteral("MidResize"), 1000)
      .Resize(w, h, 1000, Easings::ElasticOut)
      .Move(l, t, 1000, Easings::ElasticOut)
      .Play(true);
  // The text size is an operation of the window's own, so its values have to be applied here,
  // through bounceProgress.
  animControl_
      ->OnProgress([this](KestovaAnimatorControl&, const fw::Ref<KestovaAnimatorOperation>& operation, double value) {
        bounceProgress(operation, value);
      })
      .OnKeyframe([this](const fw::Ref<KestovaAnimatorKeyframe>& keyframe) { bounceKeyframe(keyframe); })
      .OnComplete([this](KestovaAnimatorControl&) { bounceFinished(); })
      .Play(true);

  if (!animWindow_) animWindow_ = fw::New<KestovaAnimatorWindow>(this);
  // A guard of its own, because the window's sequence runs on a separate animator and need not end
  // together with the button's.
  if (animWindow_->State() == KestovaAnimator::States::Playing) return;
  const double x = Left();
  const double y = Top();
  const double ww = Width();
  const double wh = Height();
  // Halves the height and restores it, then widens by 200 while moving 100 to the left, so that
  // the window grows evenly to both sides. The last steps name the measured place and size again,
  // which brings it back to where it started.
  animWindow_->Shake(5, 20, 0, 600, Easings::CubicOut)
      .AddKeyframe(QStringLiteral("AfterShake"), 0)
      .Resize(ww, wh / 2, 1200, Easings::ElasticOut)
      .AddKeyframe(QStringLiteral("AfterVShrink"), 0)
      .Resize(ww, wh, 1200, Easings::ElasticOut)
      .AddKeyframe(QStringLiteral("AfterVGrow"), 0)
      .Move(x - 100, y, 1200, Easings::BounceOut)
      .Resize(ww + 200, wh, 1200, Easings::BounceOut)
      .AddKeyframe(QStringLiteral("AfterHGrow"), 0)
      .Move(x, y, 1200, Easings::BounceOut)
      .Resize(ww, wh, 1200, Easings::BounceOut)
      .Play(true);
}

// Lets only the text size through. The value is narrowed to single precision first, so that the
// size assigned and the size logged are the same number.
void wndAnimator::bounceProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value) {
  if (!sameKey(operation->Name(), kTextSizeKey)) return;
  const float size = float(value);
  btnBounce_->AssignProperty(QStringLiteral("FontSize"), fw::Variant(double(size)));
  fw::System::DebugLog(operation->Name() + QStringLiteral(": ") + fw::Str(double(size)));
}

void wndAnimator::bounceKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  fw::System::DebugLog(QStringLiteral("At Keyframe: ") + keyframe->Name());
}

// Reports the end of the button's sequence only; the window's animator has no handler.
void wndAnimator::bounceFinished() { fw::System::DebugLog(QStringLiteral("We bounced!")); }
