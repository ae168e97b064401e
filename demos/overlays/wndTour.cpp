/*
 * Builds the window of the guided tour and drives the tour from it. The constructor creates the
 * sample cards, buttons and menus and configures the tour object; the opening handler then binds
 * that object to the window and gives it its nine steps, most of which point at the controls made
 * before. The button handlers copy the animation menu's row into the tour and then start, jump or
 * resume, while highlighting takes its target from a second menu. All of them work on the one tour
 * object, which the destructor releases first.
 */
#include "demos/overlays/wndTour.h"

#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

#include <QStringList>

#include <vector>

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kTourLeftTop = Locks::Left | Locks::Top;

// Gives a fresh group on each call, so the twelve colour properties of a card never share one
// object.
fw::Ref<fw::ColorGroup> black() { return fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0)); }

// Holds what differs between the sample cards; newCard fixes everything else. The callers fill it
// by position, so a field moved or inserted here shifts the flags of all three cards without a
// compile error.
struct CardDesign {
  QString title;
  QString message;
  bool leftVisible = false;
  bool leftEnabled = true;
  bool rightVisible = false;
  bool closeVisible = true;
  bool restrictFocus = true;
};

// A sample card: its colour groups first (all black, unused while the card
// draws in its own colours), then its settings.
KestovaTourCard* newCard(const QString& name, int left, int top, int width, int height, Locks locks,
                         const CardDesign& design) {
  // The card is returned without belonging to a window yet; each caller passes it to AddControl.
  auto* card = new KestovaTourCard;
  card->BackgroundColor(black());
  card->BorderColor(black());
  card->ButtonLeftColor(black());
  card->ButtonLeftTextColor(black());
  card->ButtonRightColor(black());
  card->ButtonRightTextColor(black());
  card->CloseButtonColor(black());
  card->MessageFontColor(black());
  card->MessageLinkColor(black());
  card->MessageLinkColorHover(black());
  card->StepFontColor(black());
  card->TitleFontColor(black());
  fw::Place(card, name, left, top, width, height, locks);
  card->AllowFocus(true);
  card->AllowFocusRing(false);
  card->AllowTabs(true);
  card->Transparent(true);
  card->BorderRadius(12.0);
  card->Margin(8.0);
  card->HasCustomColors(false);
  card->TitleText(design.title);
  card->TitleFontName(QStringLiteral("System"));
  card->TitleFontSize(0);
  card->TitleFontBold(true);
  card->MessageText(design.message);
  card->MessageFontName(QStringLiteral("System"));
  card->MessageFontSize(0);
  // A fixed text: these cards stand alone on the window, so no tour counts steps for them.
  card->StepText(QStringLiteral("1 of 1"));
  card->StepFontName(QStringLiteral("System"));
  card->StepFontSize(10);
  card->ButtonLeftCaption(QStringLiteral("Previous"));
  card->ButtonLeftVisible(design.leftVisible);
  card->ButtonLeftEnabled(design.leftEnabled);
  card->ButtonRightCaption(QStringLiteral("Next"));
  card->ButtonRightVisible(design.rightVisible);
  card->ButtonRightEnabled(true);
  card->CloseButtonVisible(design.closeVisible);
  card->RestrictFocus = design.restrictFocus;
  return card;
}

// A card reports a link's words as it lays them out, each with the space
// that follows it; the messages show the words alone.
QString linkWords(const QString& text) { return text.trimmed(); }

// The tour buttons share one row, so only left and width vary. The first four are 80 wide and 12
// apart: 20 + 80 + 12 = 112, then 204, then 296.
fw::DesktopButton* newTourButton(const QString& name, int left, int width, const QString& caption) {
  auto* button = fw::Place(new fw::DesktopButton, name, left, 20, width, 20, kTourLeftTop);
  button->Caption(caption);
  return button;
}

// Each handler of a sample card's button reports its full name.
void reportPressed(KestovaTourCard* card, const QString& prefix) {
  // The prefix is captured by value because the handlers run long after this call has returned.
  card->ClosePressed = [prefix] { fw::MessageBox(prefix + QStringLiteral(".ClosePressed")); };
  card->LeftButtonPressed = [prefix] { fw::MessageBox(prefix + QStringLiteral(".LeftButtonPressed")); };
  card->RightButtonPressed = [prefix] { fw::MessageBox(prefix + QStringLiteral(".RightButtonPressed")); };
}

}  // namespace

wndTour::HighlightContainer::HighlightContainer() = default;
wndTour::HighlightContainer::~HighlightContainer() = default;

// Each control is placed, added and, where it has one, given its handler. The tour is only
// configured here; it gets its window and steps in onDemoOpening.
wndTour::wndTour(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  HasBackgroundColor(false);
  // The coordinates below are laid out for this 806 by 314 size with a margin of 20: the bottom
  // card, for instance, ends at 20 + 766 = 786 across and 240 + 54 = 294 down.
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});

  cardNoButtons_ = newCard(
      QStringLiteral("cardNoButtons"), 20, 52, 300, 166, kTourLeftTop,
      {QStringLiteral("A long title, indeed."),
       QStringLiteral("A <link>sufficiently</link> long bit of text to simulate a description for the focused UI "
                      "<link>element</link> of this control. It could be anything, really."),
       /*leftVisible=*/false, /*leftEnabled=*/true, /*rightVisible=*/false, /*closeVisible=*/true,
       /*restrictFocus=*/true});
  AddControl(cardNoButtons_);
  reportPressed(cardNoButtons_, QStringLiteral("wndTour.cardNoButtons"));
  // The first link arrives as "sufficiently " and is reported as "sufficiently", after the index
  // the card passes.
  cardNoButtons_->LinkPressed = [](int64_t index, const QString& text) {
    fw::MessageBox(QStringLiteral("wndTour.cardNoButtons.LinkPressed (") + QString::number(index) +
                   QStringLiteral(", ") + linkWords(text) + QStringLiteral(")"));
  };

  cardBottomButton_ = newCard(QStringLiteral("cardBottomButton"), 20, 240, 766, 54,
                              Locks::Left | Locks::Right | Locks::Bottom,
                              {QString(), QString(), /*leftVisible=*/true, /*leftEnabled=*/false,
                               /*rightVisible=*/true, /*closeVisible=*/false, /*restrictFocus=*/true});
  AddControl(cardBottomButton_);
  // The bottom lock answers a resize of the window, not a change of the card's own height, so the
  // handler moves the card itself.
  cardBottomButton_->HeightChanged = [this] { cardBottomButtonHeightChanged(); };

  buttonStart_ = newTourButton(QStringLiteral("buttonStart"), 20, 80, QStringLiteral("Start"));
  AddControl(buttonStart_);
  buttonStart_->Pressed = [this] { buttonStartPressed(); };

  cardSingleButton_ = newCard(
      QStringLiteral("cardSingleButton"), 332, 52, 300, 166, kTourLeftTop,
      {QStringLiteral("A long title, indeed."),
       QStringLiteral("A sufficiently long bit of text to simulate a description for the focused UI element of "
                      "this control. It could be anything, really."),
       /*leftVisible=*/true, /*leftEnabled=*/true, /*rightVisible=*/true, /*closeVisible=*/true,
       /*restrictFocus=*/false});
  AddControl(cardSingleButton_);
  reportPressed(cardSingleButton_, QStringLiteral("wndTour.cardSingleButton"));

  buttonStartAt_ = newTourButton(QStringLiteral("buttonStartAt"), 112, 80, QStringLiteral("StartAt(3)"));
  AddControl(buttonStartAt_);
  buttonStartAt_->Pressed = [this] { buttonStartAtPressed(); };

  buttonResume_ = newTourButton(QStringLiteral("buttonResume"), 204, 80, QStringLiteral("Resume"));
  AddControl(buttonResume_);
  buttonResume_->Pressed = [this] { buttonResumePressed(); };

  buttonReset_ = newTourButton(QStringLiteral("buttonReset"), 296, 80, QStringLiteral("Reset"));
  AddControl(buttonReset_);
  buttonReset_->Pressed = [this] { buttonResetPressed(); };

  // Row i is the tour's animation style of value i.
  menuAnimationStyle_ =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("menuAnimationStyle"), 636, 22, 150, 20,
                Locks::Top | Locks::Right);
  // takeAnimationStyle casts the row number straight to the style, so the rows must stay in the
  // order of the enum's values, from 0 for "Fade" to 11 for "None".
  menuAnimationStyle_->AddAllRows({QStringLiteral("Fade"), QStringLiteral("SlideUp"), QStringLiteral("SlideDown"),
                                   QStringLiteral("SlideLeft"), QStringLiteral("SlideRight"), QStringLiteral("Grow"),
                                   QStringLiteral("Reveal"), QStringLiteral("RollHorizontal"),
                                   QStringLiteral("RollVertical"), QStringLiteral("WindowShade"),
                                   QStringLiteral("Doors"), QStringLiteral("None")});
  menuAnimationStyle_->SelectedRowIndex(0);
  AddControl(menuAnimationStyle_);

  tour_ = fw::New<KestovaTour>();
  tour_->OverlayColor(fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0, 0x11)));
  tour_->AllowClose(true);
  tour_->AnimationEasing = KestovaAnimator::Easings(0);
  tour_->AnimationLength = 250;
  // Matches row 0 of the menu. It is only a starting value, since Start, StartAt and Resume are
  // each preceded by a fresh reading of the menu.
  tour_->AnimationStyle = KestovaTour::AnimationStyles::Fade;
  tour_->BorderRadius = 20;
  tour_->ButtonsVisible(true);
  tour_->CaptionDone(QStringLiteral("Done"));
  tour_->CaptionNext(QStringLiteral("Next"));
  tour_->CaptionPrevious(QStringLiteral("Previous"));
  tour_->HasOverlayColor = false;
  tour_->IsAnimated(true);
  tour_->OverlayNextOnClick(false);
  tour_->Padding(10);
  tour_->StepTextFormat = QStringLiteral("{current} of {max}");
  // Captures the window rather than a copy of tour_: a counted reference stored inside the tour
  // would keep the tour alive after the destructor has let go of it.
  tour_->LinkPressed = [this](const KestovaTour::Item&, int64_t, const QString& text) {
    fw::MessageBox(QStringLiteral("Pressed Link with text '") + linkWords(text) + QStringLiteral("' on item ") +
                   QString::number(tour_->CurrentStep()));
  };

  buttonHighlight_ = newTourButton(QStringLiteral("buttonHighlight"), 526, 91, QStringLiteral("Highlight"));
  AddControl(buttonHighlight_);
  buttonHighlight_->Pressed = [this] { buttonHighlightPressed(); };

  // Ends at 396 + 128 = 524, two points before the button that reads it. The row order is the one
  // buttonHighlightPressed switches on.
  menuHighlight_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("menuHighlight"), 396, 22, 128, 20, kTourLeftTop);
  menuHighlight_->AddAllRows({QStringLiteral("Container"), QStringLiteral("Control"), QStringLiteral("Rect")});
  menuHighlight_->SelectedRowIndex(0);
  AddControl(menuHighlight_);

  containerHighlight_ = new HighlightContainer;
  // Window() of this class answers from its own weak reference alone, and this is the one place in
  // the window that sets it.
  containerHighlight_->_SetWindow(this);
  containerHighlight_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(0x94, 0x11, 0x00)));
  fw::Place(containerHighlight_, QStringLiteral("containerHighlight"), 644, 52, 142, 166, kTourLeftTop);
  containerHighlight_->HasBackgroundColor(true);
  containerHighlight_->Transparent(true);
  containerHighlight_->Composited(false);
  containerHighlight_->AllowFocus(false);
  containerHighlight_->AllowFocusRing(false);
  containerHighlight_->AllowTabs(true);
  AddControl(containerHighlight_);
}

// Released by hand so that the order does not depend on where tour_ stands among the members.
wndTour::~wndTour() {
  // The tour gives the controls their states back while they still exist.
  tour_ = nullptr;
}

// Dividing by 2.0 keeps the halves: 806 by 314 gives left 365.5 and top 144.5. A window narrower
// than 75 gives a negative left.
fw::Rect wndTour::CentredRect(int windowWidth, int windowHeight) {
  return fw::Rect((windowWidth - 75) / 2.0, (windowHeight - 25) / 2.0, 75, 25);
}

// The tour gets its window before its steps, and the base class's opening runs last, when the tour
// is complete.
void wndTour::onDemoOpening() {
  tour_->Window(this);
  // Step 0's rectangle is fixed now: later resizing leaves it where it is.
  auto first = fw::New<KestovaTourItem>(CentredRect(Width(), Height()), QStringLiteral("Arbitrarily Positioned"),
                                        QStringLiteral("Highlight any portion of the window's contents!"));
  // The only step given a style of its own; the eight built from the table below set none.
  first->AnimationStyle = KestovaTourItem::AnimationStyles::Reveal;
  std::vector<KestovaTour::Item> steps{first};
  // The table's order is the order of the tour, after the rectangle at step 0. Entry i is
  // therefore step i + 1, and StartAt(3) begins at the Resume button, entry 2. A row inserted
  // before it changes where that button starts.
  const struct {
    fw::DesktopUIControl* target;
    const char* title;
    const char* message;
  } rest[] = {
      {buttonStart_, "Start Button", "You <link>clicked</link> this to start the tour!"},
      {buttonStartAt_, "StartAt Button", "Starts the tour a specified index. In this case, 1."},
      {buttonResume_, "Resume Button",
       "When a tour is cancelled by clicking the close button, you can resume it by calling the Resume method."},
      {buttonReset_, "Reset Button",
       "Call this method to cancel any currently running tour and reset the start point to 0."},
      {menuAnimationStyle_, "Animation Style",
       "There's a long list of great looking animations to choose from. Each card will animate in and out."},
      {cardNoButtons_, "A Card", "This is just a card with no buttons to show drawing."},
      {cardSingleButton_, "Another Card",
       "This one has a single button and is used as a point of comparison for drawing."},
      {cardBottomButton_, "Vertical Repositioning",
       "Just to show vertical repositiong and another way to use the KestovaTourCard."},
  };
  for (const auto& step : rest)
    steps.push_back(
        fw::New<KestovaTourItem>(step.target, QString::fromUtf8(step.title), QString::fromUtf8(step.message)));
  tour_->AddMultiple(steps);
  windowProductDemo::onDemoOpening();
}

void wndTour::cardBottomButtonHeightChanged() {
  // With the height at 314 and a card of 54 this gives 240, the designed top. A card that grows to
  // 80 moves up to 214, so its lower edge stays 20 above the window's.
  cardBottomButton_->Top(Height() - cardBottomButton_->Height() - 20);
}

void wndTour::takeAnimationStyle() {
  // Row 5, "Grow", becomes the style of value 5. Choosing a row does nothing by itself; it counts
  // from the next button press that calls this.
  tour_->AnimationStyle = KestovaTour::AnimationStyles(menuAnimationStyle_->SelectedRowIndex());
}

void wndTour::buttonStartPressed() {
  // Must come before Start, which would otherwise run with the style of the previous press. The
  // same holds for the next two handlers.
  takeAnimationStyle();
  tour_->Start();
}

void wndTour::buttonStartAtPressed() {
  takeAnimationStyle();
  tour_->StartAt(3);
}

void wndTour::buttonResumePressed() {
  takeAnimationStyle();
  tour_->Resume();
}

// Leaves the style alone, as the next start reads it from the menu anyway.
void wndTour::buttonResetPressed() { tour_->Reset(); }

void wndTour::buttonHighlightPressed() {
  // The casts select the overload of Highlight, for a container or for a single control. "Control"
  // highlights this very menu. The rectangle is computed at the press, so unlike step 0 of the
  // tour it follows the window's current size. With no row selected nothing happens.
  switch (menuHighlight_->SelectedRowIndex()) {
    case 0: tour_->Highlight(static_cast<fw::DesktopContainer*>(containerHighlight_), kHighlightMilliseconds); break;
    case 1: tour_->Highlight(static_cast<fw::DesktopUIControl*>(menuHighlight_), kHighlightMilliseconds); break;
    case 2: tour_->Highlight(CentredRect(Width(), Height()), kHighlightMilliseconds); break;
    default: break;
  }
}
