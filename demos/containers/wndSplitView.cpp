/*
 * Sets up one split view whose two panes size their contents in different ways. The constructor
 * configures the view and adds it to the window, but the panes stay without content until the view
 * raises Opening, which leads to kestovaSplitView1Opening.
 */
#include "demos/containers/wndSplitView.h"

#include "controls/containers/KestovaSplitView.h"
#include "demos/shared/containerSplitView.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Place.h"

namespace {
// Makes a new group on each call, so the five colour properties do not share one object.
fw::Ref<fw::ColorGroup> black() { return fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0)); }
}  // namespace

wndSplitView::wndSplitView(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  DefaultLocation(Locations::MainScreen);

  // The colours stay unseen while CustomColors is off; they are set as the
  // design sets them.
  auto* view = new KestovaSplitView;
  view->BackgroundColor(black());
  view->BorderColor(black());
  view->HandleBackgroundColor(black());
  view->HandleBorderColor(black());
  view->HandleColor(black());
  // The 20-point margin comes from the designed size: 600 - 2 * 20 = 560 and 400 - 2 * 20 = 360.
  splitView_ = fw::Place(view, QStringLiteral("KestovaSplitView1"), 20, 20, 560, 360, fw::Locks::All);
  view->AllowDragResize(true);
  view->AllowFocus(false);
  view->CustomColors(false);
  view->HandleSize(10.0);
  view->Position(50.0);
  view->SnapDistance(10);
  view->StackDirection(KestovaSplitView::StackDirections::Vertical);
  // Attached before AddControl, so that it is in place whenever the view opens. The view holds
  // this handler itself, so the captured pointer lives as long as the handler does.
  view->Opening = [this, view] { kestovaSplitView1Opening(*view); };
  AddControl(view);
}

wndSplitView::~wndSplitView() = default;

// The adjacent pieces join into one string without line breaks. A space between words must
// therefore stand inside one of the two pieces that meet.
QString wndSplitView::FillerText() {
  return QStringLiteral(
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Donec venenatis dolor ut sapien mollis, nec"
      " pellentesque sapien sagittis. Integer vitae nisl at lectus faucibus tincidunt. Praesent commodo, "
      "urna quis porta tristique, felis erat interdum magna, a ultrices massa justo nec lorem. Suspendisse "
      "potenti. Nulla ac erat. Nam feugiat, metus sit amet cursus hendrerit, justo leo iaculis arcu, in "
      "placerat nibh odio eu mauris. Cras eget ligula et neque. Morbi sagittis, erat id fermentum congue, "
      "ipsum risus rhoncus nunc, vitae tempor lorem quam non diam. Curabitur posuere, massa at elementum "
      "ornare, nunc elit luctus justo, sed consequat sem tortor in libero. Etiam luctus sapien quis tellus "
      "bibendum, at viverra velit dignissim. Sed non tortor nisl. Vestibulum in aliquet ipsum, vel gravida "
      "risus.");
}

// Content comes first in each pane, because the height is then set through it. The upper content
// is 800 high in a view of only 360, so it is taller than its pane. The lower one is given no
// height here, as FillHeight supplies it.
void wndSplitView::kestovaSplitView1Opening(KestovaSplitView& sender) {
  sender.AreaBefore()->Content(new containerSplitView(QStringLiteral("Before (FillWidth)"), FillerText()));
  sender.AreaBefore()->Content()->Height(kBeforeHeight);
  sender.AreaBefore()->ContainerSize(KestovaSplitViewArea::Sizings::FillWidth);
  sender.AreaAfter()->Content(new containerSplitView(QStringLiteral("After (FillHeight)"), FillerText()));
  sender.AreaAfter()->ContainerSize(KestovaSplitViewArea::Sizings::FillHeight);
}
