/*
 * Shows one pair of texts in two diff viewers, each with its own kind of view. The constructor
 * applies the window design and calls createControls(), which takes name, view, position and Tab
 * index from a two-row table and gives both viewers the same titles and options. The texts come
 * from two static methods that join a list of lines, so both viewers compare equal input. Later
 * access to a viewer goes through its name.
 */
#include "demos/webcharts/wndDiffViewer.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"

#include <QStringList>

using fw::Locks;

// One list entry is one line, and the join puts line feeds between entries only; an empty
// QString() gives a blank line. In the raw string at the end, the last bracket before the quote
// closes the literal, so the text itself ends in a single bracket.
QString wndDiffViewer::SampleBaseText() {
  return QStringList{
      QStringLiteral("dim pData as Pair = data"),
      QString(),
      QStringLiteral("dim target as Picture = pData.Right"),
      QString(),
      QStringLiteral("dim timeStart as Double = System.Microseconds"),
      QString(),
      QStringLiteral("dim surface as RGBSurface = target.RGBSurface"),
      QString(),
      QStringLiteral("dim sumR, sumG, sumB as Double"),
      QStringLiteral("dim current as Double"),
      QStringLiteral("dim total as Double = target.Width * target.Height"),
      QString(),
      QStringLiteral("dim currentValue as Color"),
      QStringLiteral("for x as Integer = 0 to target.Width"),
      QStringLiteral("  for y as Integer = 0 to target.Height"),
      QStringLiteral("    currentValue = surface.Pixel( x, y )"),
      QStringLiteral("    "),
      QStringLiteral("    sumR = sumR + currentValue.Red"),
      QStringLiteral("    sumG = sumG + currentValue.Green"),
      QStringLiteral("    sumB = sumB + currentValue.Blue"),
      QStringLiteral("    "),
      QStringLiteral("    current = current + 1"),
      QStringLiteral("  next"),
      QStringLiteral("next"),
      QString(),
      QStringLiteral("dim reseesf!ult as Color = color.RGB( sumR / total, sumG / total, sumB / total )"),
      QStringLiteral("dim timeElapsed as Double = (System.Microseconds - timeStart) / 1000"),
      QStringLiteral(R"(me.AddUserInterfaceUpdate( "index" : pData.Left, "result" : result, "time" : timeElapsed ))"),
  }
      .join(QLatin1Char('\n'));
}

// Set against the base text, dim has become var, a guard line opens the text, some blank lines and
// the sumG line are gone, and a break line is added in the inner loop. The loop headers and the
// sumR and sumB lines are equal in both texts and give the viewers unchanged lines between the
// changes, so an edit to one of them belongs in both lists.
QString wndDiffViewer::SampleModifiedText() {
  return QStringList{
      QStringLiteral("if data isa Pair = false then Return"),
      QString(),
      QStringLiteral("var pData as Pair = data"),
      QStringLiteral("var target as Picture = pData.Right"),
      QStringLiteral("var timeStart as Double = System.Microseconds"),
      QStringLiteral("var surface as RGBSurface = target.RGBSurface"),
      QString(),
      QStringLiteral("var sumR, sumG, sumB as Double"),
      QStringLiteral("var current as Double"),
      QStringLiteral("var total as Double = target.Width * target.Height"),
      QString(),
      QStringLiteral("var currentValue as Color"),
      QStringLiteral("for x as Integer = 0 to target.Width"),
      QStringLiteral("  for y as Integer = 0 to target.Height"),
      QStringLiteral("    currentValue = surface.Pixel( x, y )"),
      QStringLiteral("    "),
      QStringLiteral("    sumR = sumR + currentValue.Red"),
      QStringLiteral("    sumB = sumB + currentValue.Blue"),
      QStringLiteral("    "),
      QStringLiteral("    current = current + 1"),
      QStringLiteral("    if current = y then break"),
      QStringLiteral("  next"),
      QStringLiteral("next"),
      QString(),
      QStringLiteral("var result as Color = color.RGB( sumR / total, sumG / total, sumB / total )"),
      QStringLiteral("var timeElapsed as Double = (System.Microseconds - timeStart) / 1000"),
      QStringLiteral(R"(me.AddUserInterfaceUpdate( "index" : pData.Left, "result" : result, "time" : timeElapsed ))"),
  }
      .join(QLatin1Char('\n'));
}

wndDiffViewer::wndDiffViewer(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  HasBackgroundColor(false);
  createControls();
}

wndDiffViewer::~wndDiffViewer() = default;

// The name must match the one in the table of createControls(); the same holds for the accessor
// below.
KestovaDiffViewer* wndDiffViewer::diffInline() const {
  return demos::NamedControl<KestovaDiffViewer>(*this, "diffInline");
}

KestovaDiffViewer* wndDiffViewer::diffSideBySide() const {
  return demos::NamedControl<KestovaDiffViewer>(*this, "diffSideBySide");
}

void wndDiffViewer::createControls() {
  // The inline viewer first: it also comes first in the Tab order.
  struct Design {
    const char* name;
    KestovaDiffViewer::ViewTypes view;
    int top;
    int tabIndex;
  };
  // Each row is spelled out as Design because a loop over a bare brace list could not deduce the
  // element type. The rows are not in screen order: side by side spans 20 to 380 from the top,
  // inline 388 to 748.
  for (const Design& d : {Design{"diffInline", KestovaDiffViewer::ViewTypes::Inline, 388, 0},
                          Design{"diffSideBySide", KestovaDiffViewer::ViewTypes::SideBySide, 20, 1}}) {
    // A left edge of 20 and a width of 700 leave 20 points free on the right of the 740-point
    // window. With left, top and right locked, the width follows the window and the height stays
    // 360.
    auto* viewer = fw::Place(new KestovaDiffViewer, QString::fromLatin1(d.name), 20, d.top, 700, 360,
                             Locks::Left | Locks::Top | Locks::Right);
    AddControl(viewer);
    viewer->ViewType(d.view);
    viewer->TextBase(SampleBaseText());
    viewer->TextCompare(SampleModifiedText());
    viewer->TitleBase(QStringLiteral("Base Text"));
    viewer->TitleCompare(QStringLiteral("Modified Text"));
    viewer->ContextSize(1);
    viewer->ShowAttribution(true);
    viewer->ShowLoaderOnEvents(false);
    viewer->TabIndex(d.tabIndex);
    viewer->AddEditMenuHandlers();
  }
}
