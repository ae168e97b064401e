/*
 * Shows an accordion of four sections with the controls that drive it and a list that logs its
 * scroll updates. The constructor builds and connects the controls; the items are added later, in
 * the accordion's Opening. Scrolling runs both ways: the bar writes the accordion's position, and
 * ScrollUpdate writes range and position back to the bar. A colour in an item's Tag turns on the
 * swatch, the moved caption and expander, and the click that picks a new colour. The two settings
 * pages get the accordion itself and change it without passing through the window.
 */
#include "demos/panels/wndAccordion.h"

#include "app/shell/ProjectPictures.h"
#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "demos/panels/ccFirst.h"
#include "demos/panels/ccSecond.h"
#include "demos/panels/scAccordionColors.h"
#include "demos/panels/scAccordionText.h"
#include "demos/shared/DemoWindowDesign.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

#include <algorithm>
#include <initializer_list>

using fw::Color;
using fw::Locks;

namespace {

// Places the button but leaves adding it to the window, and its handler, to the caller.
fw::DesktopButton* newAccordionButton(const QString& name, int left, const QString& caption, int tabIndex) {
  auto* button = fw::Place(new fw::DesktopButton, name, left, 52, 107, 22, Locks::Left | Locks::Top);
  button->Caption(caption);
  button->TabIndex(tabIndex);
  return button;
}

}  // namespace

wndAccordion::wndAccordion(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .maximizeButton = false,
                            .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // Each control gets its design values, then its handlers.
  btnExpand_ = newAccordionButton(QStringLiteral("btnExpand"), 20, QStringLiteral("ExpandAll"), 5);
  AddControl(btnExpand_);
  // The accordion is made further down. The handler reads gaMain_ when the button is pressed, so
  // it can be connected before that.
  btnExpand_->Pressed = [this] { gaMain_->ExpandAll(); };

  btnCollapse_ = newAccordionButton(QStringLiteral("btnCollapse"), 298, QStringLiteral("CollapseAll"), 6);
  AddControl(btnCollapse_);
  btnCollapse_->Pressed = [this] { gaMain_->CollapseAll(); };

  scroller_ =
      fw::Place(new fw::DesktopScrollbar, QStringLiteral("scroller"), 407, 86, 17, 459, Locks::Right | Locks::Top);
  scroller_->MinimumValue(0);
  scroller_->MaximumValue(100);
  scroller_->Value(0);
  scroller_->LineStep(20);
  scroller_->PageStep(50);
  scroller_->AllowLiveScrolling(false);
  scroller_->AllowFocus(true);
  scroller_->TabIndex(7);
  AddControl(scroller_);
  // Has to come after Value(0) above, because gaMain_ holds no accordion yet and a call now would
  // go through a null pointer.
  scroller_->ValueChanged = [this] { gaMain_->ScrollPosition(scroller_->Value()); };

  lstEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 0, 545, 424, 118,
                         Locks::Left | Locks::Right | Locks::Bottom);
  lstEvents_->ColumnCount(1);
  lstEvents_->HasHeader(false);
  lstEvents_->InitialValue(QStringLiteral("Events"));  // shows as the first row
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->AllowAutoHideScrollbars(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->TabIndex(8);
  AddControl(lstEvents_);

  // The accordion ends at x 405, two points short of the bar at 407, and at y 86 + 459 = 545,
  // where the event list begins. A change to one of these numbers has to be carried to the others.
  gaMain_ = fw::Place(new KestovaAccordion, QStringLiteral("gaMain"), 0, 86, 405, 459, Locks::All);
  gaMain_->Animated(true);
  gaMain_->AnimationTime(250);
  gaMain_->HeaderHeight(kHeaderHeight);
  gaMain_->TextFont(QStringLiteral("System"));
  gaMain_->TextSize(0);
  using ColourSetter = void (KestovaAccordion::*)(Color);
  // Black is also what every swatch of scAccordionColors starts with, and its box starts clear
  // like UseCustomColors below, so that page and the accordion agree until the first change. The
  // spelled-out member pointer type picks the overload that takes a colour, should a name also
  // serve a getter.
  for (ColourSetter colour : std::initializer_list<ColourSetter>{
           &KestovaAccordion::BackColor, &KestovaAccordion::BorderColor, &KestovaAccordion::ItemBackColor,
           &KestovaAccordion::ItemBackColorExpanded, &KestovaAccordion::ItemBackColorOver, &KestovaAccordion::TextColor,
           &KestovaAccordion::TextColorExpanded, &KestovaAccordion::TextColorOver})
    (gaMain_->*colour)(Color::RGB(0, 0, 0));
  gaMain_->UseCustomColors(false);
  gaMain_->AllowFocus(false);
  gaMain_->AllowTabs(false);
  gaMain_->TabIndex(9);
  AddControl(gaMain_);
  // Connected once scroller_ and lstEvents_ exist, because gaMainScrollUpdate writes to both.
  gaMain_->Opening = [this] { gaMainOpening(); };
  gaMain_->ScrollUpdate = [this] { gaMainScrollUpdate(); };
  gaMain_->ItemClick = [this](const ItemRef& item, int64_t x, int64_t y) { return gaMainItemClick(item, x, y); };
  // The rectangle comes by reference in the three drawing handlers. The text and expander handlers
  // only move r.Left and return false, which leaves the drawing itself to the accordion.
  gaMain_->DrawItemText = [this](fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
    return gaMainDrawItemText(g, item, r);
  };
  gaMain_->DrawItemExpander = [this](fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
    return gaMainDrawItemExpander(g, item, r);
  };
  gaMain_->DrawItemBackground = [this](fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
    return gaMainDrawItemBackground(g, item, r);
  };

  // The switches below are added to this canvas and not to the window, so it has to be made before
  // them.
  cnvHeader_ = fw::Place(new fw::DesktopCanvas, QStringLiteral("cnvHeader"), 0, 0, kDesignWidth, 45,
                         Locks::Left | Locks::Top | Locks::Right);
  cnvHeader_->Transparent(true);
  cnvHeader_->AllowFocus(false);
  cnvHeader_->TabIndex(10);
  AddControl(cnvHeader_);
  // Fills the size g has at the time, so the strip stays covered when its left and right locks
  // stretch it.
  cnvHeader_->Paint = [](fw::Graphics& g, const std::vector<fw::Rect>&) {
    g.DrawingColor(Color::RGB(169, 169, 169));
    g.FillRectangle(0, 0, g.Width(), g.Height());
  };

  // Both switches start clear although the accordion starts enabled and
  // animated: the first click sets what it already is.
  lblEnabled_ =
      addSwitchLabel(QStringLiteral("lblEnabled"), 40, 145, Locks::Left | Locks::Top, QStringLiteral("Enabled"), 0);
  chkEnabled_ = addSwitch(QStringLiteral("chkEnabled"), 20, Locks::Left | Locks::Top, QStringLiteral("Enabled"), 2);
  chkEnabled_->ValueChanged = [this] { gaMain_->Enabled(chkEnabled_->Value()); };
  // Taking the press brings the release, wherever the pointer is then.
  lblEnabled_->MouseDown = [](double, double) { return true; };
  // The label only flips the box; writing to the accordion is left to the box's ValueChanged, so a
  // click on either takes one path.
  lblEnabled_->MouseUp = [this](double, double) { chkEnabled_->Value(!chkEnabled_->Value()); };

  lblAnimated_ =
      addSwitchLabel(QStringLiteral("lblAnimated"), 305, 100, Locks::Right | Locks::Top, QStringLiteral("Animated"), 3);
  // The box shares its label's lock on the right edge, so the 5 points between them (286 + 14 =
  // 300, label at 305) stay when the width changes.
  chkAnim_ = addSwitch(QStringLiteral("chkAnim"), 286, Locks::Right | Locks::Top, QStringLiteral("Animated"), 4);
  chkAnim_->ValueChanged = [this] { gaMain_->Animated(chkAnim_->Value()); };
  lblAnimated_->MouseDown = [](double, double) { return true; };
  lblAnimated_->MouseUp = [this](double, double) { chkAnim_->Value(!chkAnim_->Value()); };
}

wndAccordion::~wndAccordion() = default;

fw::DesktopLabel* wndAccordion::addSwitchLabel(const QString& name, int left, int width, Locks locks,
                                               const QString& text, int tabIndex) {
  // Top 13 and height 20 are the same as in addSwitch, which keeps text and box on one line.
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, 13, width, 20, locks);
  label->TextColor(Color::RGB(0, 0, 0));
  label->Transparent(true);
  label->TabIndex(tabIndex);
  cnvHeader_->AddControl(label);
  return label;
}

fw::DesktopCheckBox* wndAccordion::addSwitch(const QString& name, int left, Locks locks, const QString& caption,
                                             int tabIndex) {
  // 14 points wide: the box only; the label beside it names it.
  auto* box = fw::Place(new fw::DesktopCheckBox, name, left, 13, 14, 20, locks);
  box->Caption(caption);
  box->Value(false);
  box->Transparent(true);
  box->TabIndex(tabIndex);
  cnvHeader_->AddControl(box);
  return box;
}

// New rows go in at the top, so the latest event is read first and the starting row "Events" sinks
// to the bottom.
void wndAccordion::Log(const QString& text) { lstEvents_->AddRowAt(0, text); }

Color wndAccordion::randomColor() {
  fw::Random random;  // a fresh generator for every colour
  // Three statements fix the order of the draws; as arguments of one call their order would be
  // unspecified.
  const int red = int(random.InRange(0, 255));
  const int green = int(random.InRange(0, 255));
  const int blue = int(random.InRange(0, 255));
  return Color::RGB(red, green, blue);
}

// ---- The accordion -------------------------------------------------------------------

void wndAccordion::gaMainOpening() {
  // Each item is complete before it is added: its setters only store.
  auto first = fw::New<KestovaAccordionItem>(ProjectPictures::down(), QStringLiteral("Custom Drawing and Positioning"),
                                             new ccFirst);
  first->CustomColors(true);
  first->BackgroundColor(randomColor());
  first->BackgroundColorExpanded(randomColor());
  first->BackgroundColorOver(randomColor());
  // Each text colour is worked out from a background read back from the item, so the three
  // backgrounds have to be set before these lines.
  first->TextColor(KestovaColors::ComplementReadable(first->BackgroundColor()));
  first->TextColorExpanded(KestovaColors::ComplementReadable(first->BackgroundColorExpanded()));
  first->TextColorOver(KestovaColors::ComplementReadable(first->BackgroundColorOver()));
  // This is the only item given a Tag here. The click, text and expander handlers test for it and
  // leave the other three items alone.
  first->Tag = randomColor();  // the swatch
  first->Expanded(true);
  gaMain_->AddItem(first);

  gaMain_->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Files"), new ccSecond));
  // This page and the next sit inside the accordion they change. They hold it by QPointer, so they
  // neither own it nor keep it alive.
  gaMain_->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Text Properties"), new scAccordionText(gaMain_)));
  // gaMainDrawItemBackground finds this item by its caption, so the text has to be changed in both
  // places.
  gaMain_->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Color Properties"), new scAccordionColors(gaMain_)));
}

void wndAccordion::gaMainScrollUpdate() {
  // The range first, so that the position always fits it. A negative
  // ScrollMax (all fits) leaves the range 0 .. 0: the bar's minimum stays.
  scroller_->MaximumValue(fw::ClampToInt(gaMain_->ScrollMax()));
  scroller_->MinimumValue(0);
  // With ScrollMax 300 and a position of 120 the bar ends at 120 of 0 .. 300. Had the position 120
  // been set while the maximum was still 100, the bar would have cut it to 100.
  scroller_->Value(fw::ClampToInt(gaMain_->ScrollPosition()));
  Log(QStringLiteral("ScrollUpdate"));
}

bool wndAccordion::gaMainItemClick(const ItemRef& item, int64_t x, int64_t y) {
  if (item->Tag.IsNil()) return false;
  // With a width of 405 and a header of 30 the strip starts at 405 - 30 + 2 = 377. That is where
  // gaMainDrawItemText puts the swatch at scale 1: 405 less the side 26 less the margin 2. The two
  // formulas have to change together.
  const int64_t header = gaMain_->HeaderHeight();
  // The swatch's strip: from its left edge to the accordion's right edge,
  // over the header's full height.
  if (x < gaMain_->Width() - header + 2 || y > header) return false;
  Color chosen = Color::RGB(0, 0, 0);  // from black every time, not from the swatch
  // A cancelled dialog leaves the Tag as it was, and the handler still returns true, because the
  // click was on the swatch.
  if (Color::SelectedFromDialog(chosen, QStringLiteral("Select a new color value"), false)) item->Tag = chosen;
  return true;
}

bool wndAccordion::gaMainDrawItemText(fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
  if (item->Tag.IsNil()) return false;
  const double scale = gaMain_->ScaleFactor();
  // The 4 points taken off leave a margin of 2 above and below the swatch. The side is in pixels:
  // a header of 30 at scale 2 gives (30 - 4) * 2 = 52.
  const int s =
      fw::Picture::LimitSide(fw::TruncToInt64(double(gaMain_->HeaderHeight() - 4) * scale), 1);
  // A picture of its own keeps the caption's font and colour on g intact.
  auto swatch = fw::New<fw::Picture>(s, s);
  fw::Graphics& sg = swatch->Graphics();
  sg.DrawingColor(item->Tag.ColorValue());
  sg.FillRoundRectangle(0, 0, s, s, 8 * scale, 8 * scale);
  // The outline comes after the fill, which would otherwise paint over it.
  sg.DrawingColor(Color::DarkBevelColor());
  sg.DrawRoundRectangle(0, 0, s, s, 8 * scale, 8 * scale);
  // s is already scaled, so the margins are multiplied by scale as well. At scale 1, with g 405
  // wide, s 26 and a caption 200 wide, the swatch starts at 377 and the caption at 405 - 26 - 200
  // - 10 = 169, ending at 369.
  g.DrawPicture(swatch, g.Width() - s - 2 * scale, 2 * scale);
  // The caption ends 8 points before the swatch, whatever its length.
  r.Left = g.Width() - s - r.Width - 10 * scale;
  return false;
}

bool wndAccordion::gaMainDrawItemExpander(fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
  // The caption of such an item is moved to the right, and its expander goes to a quarter of the
  // width: at 100 in a header 400 wide.
  if (!item->Tag.IsNil()) r.Left = g.Width() / 4;
  return false;
}

bool wndAccordion::gaMainDrawItemBackground(fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
  // The item is known by its caption alone, compared without regard to case; the others keep the
  // usual fill.
  if (item->Caption().compare(QStringLiteral("Color Properties"), Qt::CaseInsensitive) != 0) return false;
  // Chosen again at each drawing, so a change between dark and light shows the next time the
  // header is painted.
  const fw::Ref<fw::Picture> picture = KestovaColors::SystemAware::IsDarkMode(false)
                                           ? ProjectPictures::demo_header_bg_dark()
                                           : ProjectPictures::demo_header_bg_light();
  if (!picture) return false;  // a missing file: the usual fill
  // The whole picture is stretched to r's width and height, without keeping its proportions. It
  // starts at g's corner; r's own position is not used.
  g.DrawPicture(picture, 0, 0, r.Width, r.Height, 0, 0, picture->Width(), picture->Height());
  return true;
}
