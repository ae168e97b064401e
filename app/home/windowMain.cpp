// windowMain: the window's settings and its controls, in creation order.
//
// Positions are window coordinates, also for the children of the header and
// footer canvases (the framework measures every control from its window).

#include "app/home/windowMain.h"

#include "app/home/HomeLinks.h"
#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/containers/KestovaWall.h"
#include "controls/tour/KestovaTour.h"
#include "foundation/base/KestovaAnimatorControl.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <utility>

namespace {

// Splits 0xRRGGBB into its three bytes: 0x006BBF becomes 0, 107, 191. Callers that want a plain
// colour leave alpha at 0.
fw::Ref<fw::ColorGroup> single(uint32_t rgb, int alpha = 0) {
  return fw::New<fw::ColorGroup>(fw::Color::RGB(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), alpha));
}

using fw::Locks;
// The side locks matter if the window's width changes: a control locked on both sides stretches,
// one locked on a single side keeps its distance from that side.
constexpr Locks kLeftTop = Locks::Left | Locks::Top;
constexpr Locks kRightTop = Locks::Right | Locks::Top;
constexpr Locks kSides = Locks::Left | Locks::Top | Locks::Right;

}  // namespace

windowMain::windowMain() {
  // The window's settings that differ from a window's defaults.
  BackgroundColor(single(0xFFFFFF));
  Width(kWidth);
  Height(kHeight);
  Title(QString::fromLatin1(kTitle));
  HasMaximizeButton(false);
  Resizeable(false);
  // Comes after the size is set, because the controls are placed by fixed numbers and locked to
  // the window's edges.
  CreateControls();
}

windowMain::~windowMain() = default;

void windowMain::Open() {
  // The header's, the search panel's and the footer's pictures decode while
  // the window is built and opened; its first paint draws them.
  ProjectPictures::Prefetch({QStringLiteral("v4_bg.png"), QStringLiteral("logo_light_full-400.png"),
                             QStringLiteral("quilmdawinner.png"), QStringLiteral("divider_top.png"),
                             QStringLiteral("divider_bottom.png")});
  // No pointer is kept or returned, so each call opens another window, which outlives this
  // function.
  auto* window = new windowMain;
  // Centred on the main screen.
  if (fw::DesktopDisplay::DisplayCount() > 0) {
    // Centres within the available area, not the whole screen. An area that starts at 25 and is
    // 900 high puts a window 700 high at 25 + 100 = 125. On an area smaller than the window the
    // offset turns negative and the window overhangs both edges alike.
    const fw::Ref<fw::DesktopDisplay> screen = fw::DesktopDisplay::DisplayAt(0);
    window->Left(screen->AvailableLeft() + (screen->AvailableWidth() - kWidth) / 2);
    window->Top(screen->AvailableTop() + (screen->AvailableHeight() - kHeight) / 2);
  }
  // Shown only after it is placed, so it does not appear somewhere else first and then jump. With
  // no display reported it keeps the position it was built with.
  window->Show();
}

// Needs canvasHeader_, since it adds the button to the header itself; CreateControls() therefore
// makes the header before the first call. The caller only attaches Pressed.
KestovaFontAwesomeButton* windowMain::makeIconButton(const QString& name, int left, bool lockRight,
                                                     const QString& icon, int64_t iconType,
                                                     const QString& tooltip) {
  auto* button = fw::Place(new KestovaFontAwesomeButton, name, left, 5, 24, 24, lockRight ? kRightTop : kLeftTop);
  button->BackgroundColor(single(0xFFFFFF));
  button->BackgroundColorHover(single(0xC8C8C8));
  // The type travels as a plain integer and becomes the enum again here; CreateControls() converts
  // Brands and Solid the other way.
  button->IconType(KestovaFontAwesome::IconTypes(iconType));
  button->Tooltip(tooltip);
  button->BorderRadius(8);
  button->Padding(8);
  // The name last: each of the settings above renders the icon again once
  // the button has a name, and only the last rendering is ever shown.
  button->IconName(icon);
  button->Transparent(true);
  button->Cancel(false);
  button->Default(false);
  button->AllowFocus(false);
  button->AllowFocusRing(true);
  button->AllowTabs(false);
  canvasHeader_->AddControl(button);
  return button;
}

// Sets the look shared by the tour badge and the two footer badges. Unlike makeIconButton() it
// adds the badge to nothing: the caller attaches the handlers and then adds it to the footer or
// header.
KestovaBadge* windowMain::makeBadge(const QString& name, const QString& text, int left, int top, int width,
                                    int height, int64_t radius, int64_t padding, uint32_t background) {
  // The locks follow from the name: "buttonTour" is held to the left, every other badge to the
  // right. Renaming that badge in CreateControls() alone would change its locks.
  const bool header = name == QLatin1String("buttonTour");
  auto* badge = fw::Place(new KestovaBadge, name, left, top, width, height, header ? kLeftTop : kRightTop);
  badge->BackgroundColor(single(background));
  badge->TextColor(single(0xFFFFFF));
  badge->Text(text);
  badge->BorderRadius(radius);
  badge->TextPadding(padding);
  badge->TextFont(QStringLiteral("System"));
  badge->Bold(false);
  badge->Italic(false);
  badge->Underline(false);
  badge->IsButton(false);
  badge->IsPill(false);
  badge->Transparent(false);
  badge->AllowFocus(false);
  badge->AllowFocusRing(false);
  badge->AllowTabs(false);
  return badge;
}

// The main areas stack without gaps: header 0 to 200, search panel 200 to 280, wall 280 to 636,
// footer 636 to 716. Changing one height means moving its neighbours. The order of creation
// matters as well: a parent comes before its children, and the tab order comes after all of them.
void windowMain::CreateControls() {
  // 1. The product wall.
  auto* wall = fw::Place(new KestovaWall, QStringLiteral("wallProducts"), 0, 280, 650, 356, Locks::All);
  wall->BackgroundColor(single(0xFFFFFF));
  wall->ColumnCount(-1);
  wall->MinColumns(2);
  wall->GutterWidth(10);
  wall->GutterHeight(10);
  wall->Animated(false);
  wall->AllowTabs(false);
  wall->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { wallProductsPaint(g); };
  AddControl(wall);
  wallProducts_ = wall;

  // 2. The footer and its children.
  auto* footer = fw::Place(new fw::DesktopCanvas, QStringLiteral("canvasDividerBottom"), 0, 636, 650, 80,
                           Locks::Left | Locks::Right | Locks::Bottom);
  footer->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { canvasDividerBottomPaint(g); };
  footer->MouseDown = [this](double x, double y) { return canvasDividerBottomMouseDown(x, y); };
  AddControl(footer);
  // The member is set as soon as the control exists, because the handlers and the tab order
  // further down reach the controls through these members.
  canvasDividerBottom_ = footer;

  // The top is counted from the window, so 661 lies 25 below the footer's upper edge at 636.
  auto* label = fw::Place(new fw::DesktopLabel(QStringLiteral("Version Info")), QStringLiteral("labelVersion"), 20,
                          661, 154, 40, kLeftTop);
  label->TextColor(fw::Color::RGB(0x22, 0x22, 0x22));
  label->FontSize(8);
  label->Multiline(true);
  label->TextAlignment(fw::DesktopLabel::TextAlignments::Left);
  label->Opening = [this] { labelVersionOpening(); };
  footer->AddControl(label);
  labelVersion_ = label;

  // Ends at 468 + 162 = 630, which leaves the same 20 to the right edge as the version label has
  // on the left. The blue given here lasts only until buttonSubscribeOpening() replaces it.
  auto* subscribe = makeBadge(QStringLiteral("buttonSubscribe"), QStringLiteral("Subscribe Now!"), 468, 656, 162, 39,
                              12, 4, 0x006BBF);
  subscribe->Opening = [this] { buttonSubscribeOpening(); };
  subscribe->Pressed = [this] { buttonSubscribePressed(); };
  subscribe->MouseExit = [this] { buttonSubscribeMouseExit(); };
  subscribe->MouseEnter = [this] { buttonSubscribeMouseEnter(); };
  footer->AddControl(subscribe);
  buttonSubscribe_ = subscribe;

  // Ends at 314 + 142 = 456, 12 before the subscribe badge. A longer caption that needs more width
  // has to move the left edge too.
  auto* plans = makeBadge(QStringLiteral("buttonSeePlans"), QStringLiteral("See Plans..."), 314, 656, 142, 39, 12, 4,
                          0x006BBF);
  plans->Opening = [this] { buttonSeePlansOpening(); };
  plans->Pressed = [this] { buttonSeePlansPressed(); };
  plans->MouseExit = [this] { buttonSeePlansMouseExit(); };
  plans->MouseEnter = [this] { buttonSeePlansMouseEnter(); };
  footer->AddControl(plans);
  buttonSeePlans_ = plans;

  // 3. The header and its children.
  auto* header = fw::Place(new fw::DesktopCanvas, QStringLiteral("canvasHeader"), 0, 0, 650, 200, kSides);
  header->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { canvasHeaderPaint(g); };
  AddControl(header);
  // Has to be set before the icon buttons below are made, because makeIconButton() adds them
  // through this member.
  canvasHeader_ = header;

  const auto brands = int64_t(KestovaFontAwesome::IconTypes::Brands);
  const auto solid = int64_t(KestovaFontAwesome::IconTypes::Solid);
  // The buttons are 24 wide and stand 28 apart, which leaves gaps of 4. The left group runs from 6
  // to 118 in that step.
  buttonShareXTwitter_ = makeIconButton(QStringLiteral("buttonShareXTwitter"), 6, false, QStringLiteral("x-twitter"),
                                        brands, QStringLiteral("Share on X"));
  buttonShareFacebook_ = makeIconButton(QStringLiteral("buttonShareFacebook"), 34, false, QStringLiteral("facebook"),
                                        brands, QStringLiteral("Share on Facebook"));
  buttonShareLinkedIn_ = makeIconButton(QStringLiteral("buttonShareLinkedIn"), 62, false,
                                        QStringLiteral("linkedin-in"), brands, QStringLiteral("Share on LinkedIn"));
  buttonShareMastodon_ = makeIconButton(QStringLiteral("buttonShareMastodon"), 90, false, QStringLiteral("mastodon"),
                                        brands, QStringLiteral("Follow on Mastodon"));
  buttonShareBlueSky_ = makeIconButton(QStringLiteral("buttonShareBlueSky"), 118, false, QStringLiteral("bluesky"),
                                       brands, QStringLiteral("Follow on BlueSky"));
  // The right group counts down from 620 by the same 28. Its last button ends at 644, so the
  // margin of 6 matches the left group's.
  buttonSupport_ = makeIconButton(QStringLiteral("buttonSupport"), 620, true, QStringLiteral("life-ring"), solid,
                                  QStringLiteral("Support"));
  buttonDocs_ = makeIconButton(QStringLiteral("buttonDocs"), 592, true, QStringLiteral("book"), solid,
                               QStringLiteral("Documentation"));
  buttonNews_ = makeIconButton(QStringLiteral("buttonNews"), 564, true, QStringLiteral("newspaper"), solid,
                               QStringLiteral("Latest News"));
  buttonAccount_ = makeIconButton(QStringLiteral("buttonAccount"), 536, true, QStringLiteral("circle-user"), solid,
                                  QStringLiteral("Account"));
  // Attached here because makeIconButton() knows nothing of the handlers. The lambdas hold the
  // window's plain pointer, so the buttons must not raise Pressed after the window is gone.
  buttonShareXTwitter_->Pressed = [this] { buttonShareXTwitterPressed(); };
  buttonShareFacebook_->Pressed = [this] { buttonShareFacebookPressed(); };
  buttonShareLinkedIn_->Pressed = [this] { buttonShareLinkedInPressed(); };
  buttonShareMastodon_->Pressed = [this] { buttonShareMastodonPressed(); };
  buttonShareBlueSky_->Pressed = [this] { buttonShareBlueSkyPressed(); };
  buttonSupport_->Pressed = [this] { buttonSupportPressed(); };
  buttonDocs_->Pressed = [this] { buttonDocsPressed(); };
  buttonNews_->Pressed = [this] { buttonNewsPressed(); };
  buttonAccount_->Pressed = [this] { buttonAccountPressed(); };

  // Spans 275 to 375, centred on 325, half of the 650 width. Its top is 0 and its corner radius 0,
  // so it sits flush with the upper edge.
  auto* tourBadge = makeBadge(QStringLiteral("buttonTour"), QStringLiteral("Take a Tour"), 275, 0, 100, 24, 0, 0,
                              0xC73333);
  tourBadge->Pressed = [this] { buttonTourPressed(); };
  // Entering and leaving share one method, told apart by the flag.
  tourBadge->MouseEnter = [this] { buttonTourHover(true); };
  tourBadge->MouseExit = [this] { buttonTourHover(false); };
  header->AddControl(tourBadge);
  buttonTour_ = tourBadge;

  // 4. The HTML viewer, out of sight. It is never asked for a page, so it
  // starts no web engine (see DesktopHTMLViewer).
  using Actions = fw::DesktopHTMLViewer::EditActions;
  // Lies wholly outside the window: its right edge is at -32 + 30 = -2 and its lower edge at -58 +
  // 30 = -28.
  auto* viewer = fw::Place(new fw::DesktopHTMLViewer, QStringLiteral("htmlViewerHidden"), -32, -58, 30, 30, kLeftTop);
  // Out of the Tab cycle: a Tab that landed on a control nobody sees would
  // leave no focus in sight and send the next keys to it.
  viewer->AllowTabStop(false);
  AddControl(viewer);
  // The Edit menu's items act on its page while it has the focus (with no
  // page there is nothing to act on); each answers False, so the window's
  // and the application's handlers still run.
  const std::pair<const char*, Actions> items[] = {{"EditClear", Actions::Clear},
                                                   {"EditCopy", Actions::Copy},
                                                   {"EditCut", Actions::Cut},
                                                   {"EditPaste", Actions::Paste},
                                                   {"EditSelectAll", Actions::SelectAll}};
  // The handlers outlive this loop and its local table, so each takes its own copy of the action.
  // The copy is spelled out as action = action because a name from a structured binding cannot be
  // captured plainly before C++20.
  for (const auto& [name, action] : items)
    viewer->AddMenuHandler(QString::fromLatin1(name), [viewer, action = action] {
      viewer->EditAction(action);
      return false;
    });
  htmlViewerHidden_ = viewer;

  // 5. The search panel.
  auto* search = fw::Place(new HomeSearch, QStringLiteral("searchPanel"), 0, 200, 650, 80, kSides);
  search->AllowTabs(true);
  search->Composited(true);
  // Replaces the Transparent(true) that the panel's own constructor set, so it has to come after
  // construction.
  search->Transparent(false);
  // The panel passes itself along, so the window's handlers can read the text and filter from
  // their argument.
  search->EnterPressed = [this](HomeSearch* panel) { searchPanelEnterPressed(panel); };
  search->FilterChanged = [this](HomeSearch* panel) { searchPanelFilterChanged(panel); };
  AddControl(search);
  searchPanel_ = search;

  // The designed tab order, each index within the control's parent.
  const std::pair<fw::DesktopUIControl*, int> tabOrder[] = {
      {wallProducts_, 1},        {canvasDividerBottom_, 3}, {labelVersion_, 1},         {buttonSubscribe_, 0},
      {buttonSeePlans_, 2},      {canvasHeader_, 2},        {buttonShareXTwitter_, 4}, {buttonShareFacebook_, 5},
      {buttonShareLinkedIn_, 6}, {buttonShareMastodon_, 7}, {buttonShareBlueSky_, 8},  {buttonSupport_, 9},
      {buttonDocs_, 10},         {buttonNews_, 11},         {buttonAccount_, 12},      {buttonTour_, 13},
      {htmlViewerHidden_, 4},    {searchPanel_, 0}};
  // Within the window the order is search panel, wall, header, footer, viewer; within the footer
  // it is subscribe, version label, plans. Each entry is used without a null test, so every
  // control in the table must have been created by now.
  for (const auto& [control, index] : tabOrder) control->TabIndex(index);

  // 6. The tour; it gets this window and its steps when the window opens.
  tour_ = fw::New<KestovaTour>();
  tour_->OverlayColor(single(0x000000, 0x11));
  tour_->AllowClose(true);
  tour_->AnimationEasing = KestovaAnimator::Easings::Linear;
  tour_->AnimationLength = 250;
  tour_->AnimationStyle = KestovaTour::AnimationStyles::Fade;
  tour_->BorderRadius = 20;
  tour_->ButtonsVisible(true);
  tour_->CaptionDone(QStringLiteral("Done"));
  tour_->CaptionNext(QStringLiteral("Next"));
  tour_->CaptionPrevious(QStringLiteral("Previous"));
  tour_->CurrentStep(0);
  tour_->HasOverlayColor = false;
  tour_->IsAnimated(true);
  tour_->OverlayNextOnClick(false);
  tour_->Padding(10);
  tour_->StepTextFormat = QStringLiteral("{current} of {max}");
}

// ---- The footer's badges and the header's links ----

bool windowMain::canvasDividerBottomMouseDown(double, double) { return false; }

// Runs after makeBadge() has set its values, so these win: the badge ends up transparent and green
// (0x198754) instead of opaque and blue. A new colour for it belongs here, not in
// CreateControls().
void windowMain::buttonSubscribeOpening() {
  buttonSubscribe_->Transparent(true);
  buttonSubscribe_->BackgroundColor(single(0x198754));
}
// Like the other link handlers below, it asks HomeLinks for the address at the time of the press
// and keeps no copy in the window.
void windowMain::buttonSubscribePressed() { HomeLinks::Open(HomeLinks::SubscribeAddress()); }
// The cursor belongs to the badge, so leaving has to undo what entering set. Both handlers are
// needed for the finger to show only over the badge.
void windowMain::buttonSubscribeMouseExit() { buttonSubscribe_->MouseCursor(fw::System::Cursors::StandardPointer()); }
void windowMain::buttonSubscribeMouseEnter() { buttonSubscribe_->MouseCursor(fw::System::Cursors::FingerPointer()); }

// Changes only the transparency; the badge keeps the blue it got in CreateControls(), which sets
// it apart from the green one beside it.
void windowMain::buttonSeePlansOpening() { buttonSeePlans_->Transparent(true); }
void windowMain::buttonSeePlansPressed() { HomeLinks::Open(HomeLinks::PlansAddress()); }
void windowMain::buttonSeePlansMouseExit() { buttonSeePlans_->MouseCursor(fw::System::Cursors::StandardPointer()); }
void windowMain::buttonSeePlansMouseEnter() { buttonSeePlans_->MouseCursor(fw::System::Cursors::FingerPointer()); }

// The nine header links differ only in the address they ask for. A further link needs a button and
// its Pressed handler in CreateControls(), an entry in the tab order and a method like these.
void windowMain::buttonShareXTwitterPressed() { HomeLinks::Open(HomeLinks::ShareOnXAddress()); }
void windowMain::buttonShareFacebookPressed() { HomeLinks::Open(HomeLinks::ShareOnFacebookAddress()); }
void windowMain::buttonShareLinkedInPressed() { HomeLinks::Open(HomeLinks::ShareOnLinkedInAddress()); }
void windowMain::buttonShareMastodonPressed() { HomeLinks::Open(HomeLinks::MastodonAddress()); }
void windowMain::buttonShareBlueSkyPressed() { HomeLinks::Open(HomeLinks::BlueskyAddress()); }
void windowMain::buttonSupportPressed() { HomeLinks::Open(HomeLinks::SupportAddress()); }
void windowMain::buttonDocsPressed() { HomeLinks::Open(HomeLinks::DocumentationAddress()); }
void windowMain::buttonNewsPressed() { HomeLinks::Open(HomeLinks::NewsAddress()); }
void windowMain::buttonAccountPressed() { HomeLinks::Open(HomeLinks::AccountAddress()); }

void windowMain::buttonTourPressed() {
  // Without a tour the press does nothing. The window and the steps are not set in
  // CreateControls(), so a start makes sense only after the window has opened.
  if (tour_) tour_->Start();
}
