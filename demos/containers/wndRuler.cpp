/*
 * Shows a scrollable page with two rulers that keep step with it. The scroll bars hold the scroll
 * position and the top ruler holds the scale; the painting and the range calculation read both
 * from there, so no copy can fall out of step. A moved bar runs follow, which passes the offsets
 * to the rulers and the readout and asks for a repaint. A new resolution goes to the rulers first,
 * then fitBars sets new ranges, and follow brings the rest up to date.
 */
#include "demos/containers/wndRuler.h"

#include "controls/ruler/KestovaRuler.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kRulerLocks = Locks::Left | Locks::Top;
// The view and its rulers, in window coordinates.
constexpr int kRulerDepth = 25, kBar = 15;
// With the 15 points of the bars the view ends at 620 across and 419 down, which leaves 20 to the
// right edge of the window and room for the menus from 438 on.
constexpr int kViewLeft = 45, kViewTop = 45, kViewWidth = 560, kViewHeight = 359;
// The wheel moves the page by a quarter unit a notch.
constexpr double kWheelStep = 0.25;

const Color kDesk = Color::RGB(0xC8, 0xC8, 0xC8);
const Color kPaper = Color::RGB(0xFF, 0xFF, 0xFF);
const Color kQuarterLine = Color::RGB(0xE4, 0xEC, 0xF4);
const Color kUnitLine = Color::RGB(0xA8, 0xBE, 0xD8);
const Color kShapeFill = Color::RGB(0xCF, 0xE3, 0xFA);
const Color kShapeLine = Color::RGB(0x1E, 0x64, 0xC8);

fw::DesktopLabel* rulerLabel(const QString& name, const QString& text, int left, int top, int width) {
  return DemoContentDesign::NewLabel(name, text, Color::RGB(0, 0, 0), left, top, width, 20, kRulerLocks);
}

}  // namespace

wndRuler::wndRuler(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  // The page's view is fixed: its bars and rulers have their lengths.
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .minimumWidth = kDesignWidth,
                            .minimumHeight = kDesignHeight,
                            .resizeable = false,
                            .minimizeButton = false,
                            .maximizeButton = false});

  // Each ruler lies just outside the view and starts level with it, so that its zero meets the
  // page's edge at offset 0. It runs on by the thickness of the bar: 560 + 15 makes 575.
  rulerTop_ = addRuler(QStringLiteral("rulerTop"), kViewLeft, kViewTop - kRulerDepth, kViewWidth + kBar, kRulerDepth);
  rulerLeft_ =
      addRuler(QStringLiteral("rulerLeft"), kViewLeft - kRulerDepth, kViewTop, kRulerDepth, kViewHeight + kBar);

  cnvPage_ = fw::Place(new fw::DesktopCanvas, QStringLiteral("cnvPage"), kViewLeft, kViewTop, kViewWidth, kViewHeight,
                       kRulerLocks);
  cnvPage_->AllowFocus(false);
  AddControl(cnvPage_);
  sbHorizontal_ = addBar(QStringLiteral("sbHorizontal"), kViewLeft, kViewTop + kViewHeight, kViewWidth, kBar);
  sbVertical_ = addBar(QStringLiteral("sbVertical"), kViewLeft + kViewWidth, kViewTop, kBar, kViewHeight);

  AddControl(rulerLabel(QStringLiteral("lblLook"), QStringLiteral("Look"), 20, 440, 60));
  pmLook_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmLook"), 90, 438, 140, 22, kRulerLocks);
  pmLook_->AddAllRows({QStringLiteral("Light"), QStringLiteral("Dark")});
  pmLook_->SelectedRowIndex(0);
  AddControl(pmLook_);
  AddControl(rulerLabel(QStringLiteral("lblResolution"), QStringLiteral("ImageResolution"), 260, 440, 120));
  pmResolution_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmResolution"), 390, 438, 100, 22, kRulerLocks);
  pmResolution_->AddAllRows({QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("144")});
  pmResolution_->SelectedRowIndex(0);
  AddControl(pmResolution_);
  lblOffsets_ = rulerLabel(QStringLiteral("lblOffsets"), QString(), 20, 470, 400);
  AddControl(lblOffsets_);

  // The order counts: fitBars reads the top ruler's resolution, and follow reads the bars and
  // writes to the label and the canvas, so all of these must exist by now. The handlers are
  // attached only afterwards, so setting up the bars does not run follow early.
  for (KestovaRuler* ruler : Rulers()) ApplyLook(*ruler, Looks::Light);
  fitBars();
  follow();

  cnvPage_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { paintPage(g); };
  cnvPage_->MouseWheel = [this](double, double, int dx, int dy) { return pageWheel(dx, dy); };
  sbHorizontal_->ValueChanged = [this] { follow(); };
  sbVertical_->ValueChanged = [this] { follow(); };
  pmLook_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    const int row = pmLook_->SelectedRowIndex();
    if (row < 0) return;
    // The row index is the value of Looks, so the menu's rows and the enumeration must keep the
    // same order.
    for (KestovaRuler* ruler : Rulers()) ApplyLook(*ruler, Looks(row));
  };
  pmResolution_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    // The number comes from the row's text, not from its index, so a further resolution needs no
    // more than another row.
    const int64_t resolution = fw::TruncToInt64(fw::Val(pmResolution_->SelectedRowText()));
    for (KestovaRuler* ruler : Rulers()) ruler->ImageResolution(resolution);
    fitBars();
    // Called outright, as a bar whose value still fits its new range need not report a change,
    // while the page has to be redrawn at the new scale.
    follow();
  };
}

wndRuler::~wndRuler() = default;

// Sets all four colours at each call, so that nothing of the previous look is left over. A value
// other than Dark gives the light look.
void wndRuler::ApplyLook(KestovaRuler& ruler, Looks look) {
  const bool dark = look == Looks::Dark;
  ruler.RulerBG(dark ? Color::RGB(0x2B, 0x2B, 0x2B) : Color::RGB(0xF4, 0xF4, 0xF4));
  ruler.MarkerColor(dark ? Color::RGB(0xD8, 0xD8, 0xD8) : Color::RGB(0x40, 0x40, 0x40));
  ruler.MarkerTextColor(dark ? Color::RGB(0xFF, 0xFF, 0xFF) : Color::RGB(0, 0, 0));
  ruler.BorderColor(dark ? Color::RGB(0x55, 0x55, 0x55) : Color::RGB(0xAD, 0xAD, 0xAD));
}

KestovaRuler* wndRuler::addRuler(const QString& name, int left, int top, int width, int height) {
  auto* ruler = fw::Place(new KestovaRuler, name, left, top, width, height, kRulerLocks);
  ruler->AllowFocus(false);
  AddControl(ruler);
  return ruler;
}

// Sets what both bars share; the maximum and the page step depend on the resolution and come from
// fitBars. Live scrolling lets the page follow while the thumb is dragged.
fw::DesktopScrollbar* wndRuler::addBar(const QString& name, int left, int top, int width, int height) {
  auto* bar = fw::Place(new fw::DesktopScrollbar, name, left, top, width, height, kRulerLocks);
  bar->MinimumValue(0);
  bar->LineStep(8);
  bar->AllowLiveScrolling(true);
  AddControl(bar);
  return bar;
}

void wndRuler::fitBars() {
  // A unit is ImageResolution points on the rulers; the page uses the same.
  const double unit = double(rulerTop_->ImageResolution());
  // Rounded up, so that a fraction of a point at the page's far edge can still be scrolled into
  // view.
  const int pageWidth = int(std::ceil(kPageWidth * unit)), pageHeight = int(std::ceil(kPageHeight * unit));
  // The range is the part of the page that does not fit. At 72 points a unit the page is 612 by
  // 792, which gives 612 - 560 = 52 across and 792 - 359 = 433 down. A page smaller than the view
  // gives 0, not a negative maximum.
  sbHorizontal_->MaximumValue(std::max(0, pageWidth - kViewWidth));
  sbHorizontal_->PageStep(kViewWidth);
  sbVertical_->MaximumValue(std::max(0, pageHeight - kViewHeight));
  sbVertical_->PageStep(kViewHeight);
}

// The one place where the bars' values go out to the rest of the window. The canvas takes no
// offset; it is asked to repaint, and paintPage reads the bars itself.
void wndRuler::follow() {
  rulerTop_->ScrollOffset(sbHorizontal_->Value());
  rulerLeft_->ScrollOffset(sbVertical_->Value());
  lblOffsets_->Text(
      QStringLiteral("ScrollOffset: %1 across, %2 down").arg(sbHorizontal_->Value()).arg(sbVertical_->Value()));
  cnvPage_->Refresh(false);
}

bool wndRuler::pageWheel(int deltaX, int deltaY) {
  // The step grows with the scale, so a notch covers the same part of the page: 18 points at 72,
  // 36 at 144.
  const int step = int(std::lround(kWheelStep * double(rulerTop_->ImageResolution())));
  // The bars clamp to their range.
  if (deltaX != 0) sbHorizontal_->Value(sbHorizontal_->Value() + deltaX * step);
  // Setting the bar is enough: its ValueChanged handler runs follow, which moves the ruler and the
  // page.
  if (deltaY != 0) sbVertical_->Value(sbVertical_->Value() + deltaY * step);
  return true;
}

void wndRuler::paintPage(fw::Graphics& g) const {
  const double unit = double(rulerTop_->ImageResolution());
  const double quarter = unit / 4;
  // The page's top left corner in canvas coordinates. Scrolling 52 across puts it at -52, and all
  // that follows is drawn relative to it.
  const double x0 = -sbHorizontal_->Value(), y0 = -sbVertical_->Value();
  const double pageW = kPageWidth * unit, pageH = kPageHeight * unit;
  g.DrawingColor(kDesk);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(kPaper);
  g.FillRectangle(x0, y0, pageW, pageH);
  // Only the lines in view: a page at a high resolution costs what the view shows.
  g.PenSize(1);
  // The first line at or just before the view's left edge. At 72 a unit, a quarter is 18 points,
  // so an offset of 52 gives floor(52 / 18) = 2, drawn at -52 + 36 = -16.
  const int firstX = std::max(0, int(std::floor(-x0 / quarter)));
  const int lastX = std::min(int(kPageWidth * 4), int(std::ceil((g.Width() - x0) / quarter)));
  for (int k = firstX; k <= lastX; ++k) {
    g.DrawingColor(k % 4 == 0 ? kUnitLine : kQuarterLine);
    // Worked out from the line's number and not by adding up steps, so rounding does not build up
    // across the page.
    const double x = std::floor(x0 + k * quarter);
    // Cut to the part where page and view overlap, so no line runs out over the desk around the
    // page.
    g.DrawLine(x, std::max(0.0, y0), x, std::min(g.Height(), y0 + pageH));
  }
  const int firstY = std::max(0, int(std::floor(-y0 / quarter)));
  const int lastY = std::min(int(kPageHeight * 4), int(std::ceil((g.Height() - y0) / quarter)));
  for (int k = firstY; k <= lastY; ++k) {
    g.DrawingColor(k % 4 == 0 ? kUnitLine : kQuarterLine);
    const double y = std::floor(y0 + k * quarter);
    g.DrawLine(std::max(0.0, x0), y, std::min(g.Width(), x0 + pageW), y);
  }
  // A box two units by one at (1, 1) and a circle of one unit's radius
  // around (5, 3): edges on whole units, to read off the rulers.
  g.DrawingColor(kShapeFill);
  g.FillRectangle(x0 + unit, y0 + unit, 2 * unit, unit);
  // An oval is given by its bounding box, so the circle around (5, 3) starts one radius before it,
  // at (4, 2), and measures two units each way.
  g.FillOval(x0 + 4 * unit, y0 + 2 * unit, 2 * unit, 2 * unit);
  g.DrawingColor(kShapeLine);
  g.PenSize(2);
  // The outlines repeat the numbers of the fills and come after them, or the fills would cover the
  // inner half of the line. Change each pair together.
  g.DrawRectangle(x0 + unit, y0 + unit, 2 * unit, unit);
  g.DrawOval(x0 + 4 * unit, y0 + 2 * unit, 2 * unit, 2 * unit);
}
