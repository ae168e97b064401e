/*
 * Builds the window's three selectors in the constructor, each from addSelector's common settings
 * and then its own overrides. The tiles come later, from the Opening handlers. panelHorz's drawing
 * and press handlers know their tiles by index alone, so the order in which panelHorzOpening adds
 * them decides which tile gets which look. Painting the second tile reads the button labels from
 * its Tag and stores the button rectangles in buttonBounds_; a press is tested against those, so
 * it finds no button until the tile has been painted once.
 */
#include "demos/panels/wndPanelSelector.h"

#include "app/shell/ProjectPictures.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

#include <QStringList>

#include <initializer_list>

using fw::Color;
using fw::Locks;
using Easings = KestovaAnimator::Easings;
using Item = KestovaPanelSelectorItem;

namespace {

// Makes a new group on each call, so no two properties set through it share one object.
fw::Ref<fw::ColorGroup> oneColour(Color c) { return fw::New<fw::ColorGroup>(c); }

// The labels of the drawn buttons, kept in their tile's Tag.
class ButtonLabels : public fw::Object {
 public:
  // Being an fw::Object lets the list sit in a tile's Tag and be fetched again with
  // As<ButtonLabels>().
  explicit ButtonLabels(QStringList labels) : labels(std::move(labels)) {}
  QStringList labels;
};

const QString kLongText = QStringLiteral(
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Nam tincidunt velit in efficitur dapibus. Nunc tempor "
    "nibh suscipit tristique tempor. Cras semper accumsan lectus, ac vulputate sem tincidunt ultricies. Vestibulum "
    "feugiat tortor nec odio consequat mattis. Vivamus et lectus enim. Suspendisse porttitor turpis sit amet dolor "
    "pellentesque, a placerat neque luctus. Proin at mattis risus. Suspendisse sit amet lacus vel nibh ullamcorper "
    "suscipit iaculis id urna. Sed sed arcu pellentesque, laoreet neque ut, condimentum ex.");

}  // namespace

wndPanelSelector::wndPanelSelector(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(oneColour(Color::RGB(255, 255, 255)));  // kept, not painted
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  HasBackgroundColor(false);

  // The three rectangles share one grid: a margin of 20 at the window's edges and gaps of 12.
  // Across, 592 + 380 = 972, which is 20 short of 992, and panelHorz ends at 20 + 560 = 580. Down,
  // 392 + 326 = 718, which is 20 short of 738. Changing one size means moving its neighbours.
  panelVert_ = addSelector(QStringLiteral("panelVert"), 592, 392, 380, 326, Locks::Top | Locks::Right | Locks::Bottom);
  panelVert_->Orientation(KestovaPanelSelector::Orientations::Vertical);
  // These replace the padding of 5 and the border that addSelector has just set, so they have to
  // follow that call.
  panelVert_->Padding(0);
  panelVert_->HasBorder(false);
  panelVert_->BorderSize(2);
  panelVert_->AnimationEasing(Easings::BackOut);
  panelVert_->AnimationLength(750);
  panelVert_->TitleFontSize(18);
  panelVert_->DescriptionFontSize(10);
  panelVert_->DescriptionFontBold(true);
  panelVert_->TabIndex(2);
  AddControl(panelVert_);
  panelVert_->Opening = [this] { panelVertOpening(); };
  // Only sets the shadow brush and returns false; it draws no rectangle of its own.
  panelVert_->DrawSelectionRect = [](fw::Graphics& g, fw::Rect&) {
    g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, Color::RGB(0, 0, 0), 5.0));
    return false;
  };

  panelHorz_ = addSelector(QStringLiteral("panelHorz"), 20, 392, 560, 326, Locks::All);
  panelHorz_->AnimationEasing(Easings::BounceOut);
  panelHorz_->AnimationLength(750);
  panelHorz_->TabIndex(0);
  AddControl(panelHorz_);
  // The handlers below capture the selector object itself through this reference. They are stored
  // in that same selector, so the reference stays valid for as long as they exist.
  KestovaPanelSelector& horz = *panelHorz_;
  horz.Opening = [this] { panelHorzOpening(); };
  horz.PaintItemBackground = [this, &horz](fw::Graphics& g, const ItemRef& item) {
    return panelHorzPaintItemBackground(horz, g, item);
  };
  horz.DrawSelectionRect = [](fw::Graphics& g, fw::Rect&) {
    g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, Color::RGB(51, 51, 51), 5.0));
    return false;
  };
  horz.DrawItemTitle = [this, &horz](fw::Graphics& g, const ItemRef& item, fw::Rect&) {
    return panelHorzDrawItemTitle(horz, g, item);
  };
  horz.DrawItemDescription = [this, &horz](fw::Graphics& g, const ItemRef& item, fw::Rect&) {
    return panelHorzDrawItemDescription(horz, g, item);
  };
  horz.DrawItemIcon = [this, &horz](fw::Graphics& g, const ItemRef& item, fw::Rect&) {
    return panelHorzDrawItemIcon(horz, g, item);
  };
  horz.ItemPressed = [this, &horz](const ItemRef& item, fw::Point& point) {
    return panelHorzItemPressed(horz, item, point);
  };

  panelHorzLarge_ =
      addSelector(QStringLiteral("panelHorzLarge"), 20, 20, 952, 360, Locks::Left | Locks::Top | Locks::Right);
  panelHorzLarge_->AnimationEasing(Easings::Linear);
  panelHorzLarge_->AnimationLength(250);
  panelHorzLarge_->AllowFocus(true);  // the only one: its arrow keys move the selection
  panelHorzLarge_->TabIndex(3);
  AddControl(panelHorzLarge_);
  panelHorzLarge_->Opening = [this] { panelHorzLargeOpening(); };
}

wndPanelSelector::~wndPanelSelector() = default;

// Returns a selector with the settings all three have in common. It is not in the window yet: the
// caller makes its changes and then passes it to AddControl.
KestovaPanelSelector* wndPanelSelector::addSelector(const QString& name, int left, int top, int width, int height,
                                                    Locks locks) {
  auto* selector = fw::Place(new KestovaPanelSelector, name, left, top, width, height, locks);
  // Black everywhere, never drawn: the selectors keep their built-in colours.
  using Setter = void (KestovaPanelSelector::*)(KestovaPanelSelector::ColorRef);
  // The Setter type picks the overload that takes a colour where a name has several. oneColour
  // runs once for each entry, so every property gets its own group.
  for (Setter colour : std::initializer_list<Setter>{
           &KestovaPanelSelector::BackgroundColor, &KestovaPanelSelector::BorderColor,
           &KestovaPanelSelector::DescriptionColorDefault, &KestovaPanelSelector::DescriptionColorHovered,
           &KestovaPanelSelector::DescriptionColorSelected, &KestovaPanelSelector::PanelBackgroundColorDefault,
           &KestovaPanelSelector::PanelBackgroundColorHovered, &KestovaPanelSelector::PanelBackgroundColorSelected,
           &KestovaPanelSelector::SelectionColor, &KestovaPanelSelector::TitleColorDefault,
           &KestovaPanelSelector::TitleColorHovered, &KestovaPanelSelector::TitleColorSelected})
    (selector->*colour)(oneColour(Color::RGB(0, 0, 0)));
  selector->Padding(5);
  selector->PanelPadding(5);
  selector->PanelBorderRadius(14);
  selector->PanelBorderSize(4.0);
  selector->HasBorder(true);
  selector->BorderSize(1);
  selector->HasBackground(false);
  selector->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Automatic);
  selector->TitleFontName(QStringLiteral("System"));
  selector->TitleFontBold(true);
  selector->DescriptionFontName(QStringLiteral("System"));
  selector->UseCustomColors(false);
  selector->AllowFocus(false);
  selector->AllowTabs(false);
  selector->Transparent(true);
  return selector;
}

// ---- Tiles ---------------------------------------------------------------------------

void wndPanelSelector::panelVertOpening() {
  const std::pair<const char*, Item::BackgroundModes> tiles[] = {
      {"Background Cover", Item::BackgroundModes::Cover},
      {"Background Center", Item::BackgroundModes::Center},
      {"Background Stretch", Item::BackgroundModes::Stretch}};
  // The tiles differ only in title and background mode, so the three modes can be compared on the
  // same picture.
  for (const auto& [title, mode] : tiles) {
    auto tile = fw::New<Item>(ProjectPictures::logo_150(), QString::fromLatin1(title), QString());
    tile->IconSize(64);
    tile->BackgroundImage(ProjectPictures::v4_bg());
    tile->BackgroundImageMode(mode);
    tile->TitleColorDefault(oneColour(Color::RGB(0, 0, 0)));
    tile->DescriptionColorDefault(oneColour(Color::RGB(51, 51, 51)));
    panelVert_->Add(tile);
  }
  // Has to come after the loop, since ItemAt(0) needs the first tile to be there.
  panelVert_->SelectedItem(panelVert_->ItemAt(0));
}

void wndPanelSelector::panelHorzOpening() {
  // Must be added first: the gradient background and the title, description and icon handlers all
  // look for index 0.
  auto custom = fw::New<Item>(ProjectPictures::logo_150(), QStringLiteral("Custom-Drawn Item"), kLongText);
  custom->IconSize(64);
  custom->SizeValue(QStringLiteral("75"));
  custom->SizeType(Item::Sizes::Percentage);
  custom->Tooltip = QStringLiteral("Long text item");
  panelHorz_->Add(custom);

  // Must be added second, because index 1 is what gets the painted buttons and the press test.
  auto buttons = fw::New<Item>(QStringLiteral("Default"), QStringLiteral("Custom-Drawn Buttons"));
  // The labels travel with the tile, so the paint handler needs no text of its own; the first
  // entry goes on the left button, the second on the right.
  buttons->Tag = fw::New<ButtonLabels>(QStringList{QStringLiteral("Button One"), QStringLiteral("Button Two")});
  panelHorz_->Add(buttons);

  panelHorz_->SelectedItem(custom);
}

void wndPanelSelector::panelHorzLargeOpening() {
  // Four tiles of 50 percent each ask for 200 percent in all, more than one view holds.
  for (int i = 1; i <= 4; ++i) {
    auto tile = fw::New<Item>(QStringLiteral("Panel %1 of %2").arg(i).arg(4),
                              QStringLiteral("Default Rendering and spacing\nArrow keys to change selection."));
    tile->SizeType(Item::Sizes::Percentage);
    tile->SizeValue(QStringLiteral("50"));
    panelHorzLarge_->Add(tile);
  }
  // Indexes start at 0, so this selects "Panel 2 of 4".
  panelHorzLarge_->SelectedItem(panelHorzLarge_->ItemAt(1));
}

// ---- panelHorz's own drawing ---------------------------------------------------------

bool wndPanelSelector::panelHorzPaintItemBackground(KestovaPanelSelector& sender, fw::Graphics& g,
                                                     const ItemRef& item) {
  const double W = g.Width(), H = g.Height();
  // Takes the selector's own corner radius, 14 from addSelector, so the painted shape follows that
  // setting if it changes.
  const double r = double(sender.PanelBorderRadius());
  switch (sender.IndexOf(item)) {
    case 0:
      // Both points have x = 0, so the colours change from top to bottom only.
      g.Brush(fw::New<fw::LinearGradientBrush>(
          fw::Point(0, 0), fw::Point(0, H),
          std::vector<fw::GradientStop>{{0.0, Color::RGB(255, 0, 255)}, {1.0, Color::RGB(0, 255, 255)}}));
      g.FillRoundRectangle(0, 0, W, H, r, r);
      return true;
    case 1: {
      g.DrawingColor(Color::RGB(100, 50, 100));
      g.FillRoundRectangle(0, 0, W, H, r, r);
      // The colours set for the strip and its text last only until RestoreState below.
      g.SaveState();
      const auto labels = item->Tag.As<ButtonLabels>();
      // A missing Tag gives empty texts, and value() returns an empty string for an index past the
      // end, so a short list leaves a button blank instead of failing.
      const QString left = labels ? labels->labels.value(0) : QString();
      const QString right = labels ? labels->labels.value(1) : QString();
      const double top = H - kButtonStrip;
      // Stored anew on every painting, so presses follow the tile's current size. With W = 200 and
      // H = 300 the strip starts at 255 and the buttons are 100 wide, from x = 0 and x = 100.
      buttonBounds_ = {fw::Rect(0, top, W / 2, kButtonStrip), fw::Rect(W / 2, top, W / 2, kButtonStrip)};
      g.DrawingColor(Color::RGB(13, 110, 253));
      g.FillRectangle(0, top, W / 2, kButtonStrip);
      g.DrawingColor(Color::RGB(108, 117, 125));
      g.FillRectangle(W / 2, top, W / 2, kButtonStrip);
      g.DrawingColor(Color::RGB(248, 249, 250));
      // Centres the text in the strip: with a text height of 15 the baseline lies (15 + 45) / 2 =
      // 30 below top, leaving 15 above and 15 below.
      const double baseline = top + (g.TextHeight() + kButtonStrip) / 2;
      const double w0 = g.TextWidth(left);
      // Centred in its half: with W = 200 and a text 60 wide it starts at (100 - 60) / 2 = 20. The
      // right label uses the same sum plus W / 2.
      g.DrawText(left, (W / 2 - w0) / 2, baseline, w0, false);
      const double w1 = g.TextWidth(right);
      g.DrawText(right, (W / 2 - w1) / 2 + W / 2, baseline, w1, false);
      g.DrawLine(W / 2, top, W / 2, H);
      g.RestoreState();
      return true;
    }
    default:
      return false;
  }
}

// Changes only the colour and shadow on the graphics for the first tile and draws no text; the
// result is false for every tile.
bool wndPanelSelector::panelHorzDrawItemTitle(KestovaPanelSelector& sender, fw::Graphics& g, const ItemRef& item) {
  if (sender.IndexOf(item) == 0) {
    g.DrawingColor(Color::RGB(221, 221, 221));
    g.ShadowBrush(fw::New<fw::ShadowBrush>(2, 2, Color::RGB(0, 0, 0), 1.0));
  }
  return false;
}

bool wndPanelSelector::panelHorzDrawItemDescription(KestovaPanelSelector& sender, fw::Graphics& g,
                                                     const ItemRef& item) {
  if (sender.IndexOf(item) == 0) {
    // Runs from corner to corner, so this gradient is diagonal, unlike the background's.
    g.Brush(fw::New<fw::LinearGradientBrush>(
        fw::Point(0, 0), fw::Point(g.Width(), g.Height()),
        std::vector<fw::GradientStop>{{0.0, Color::RGB(51, 51, 51)}, {1.0, Color::RGB(0, 0, 0)}}));
    g.ShadowBrush(fw::New<fw::ShadowBrush>(2, 2, Color::RGB(0, 0, 255, 130), 1.0));
  }
  return false;
}

bool wndPanelSelector::panelHorzDrawItemIcon(KestovaPanelSelector& sender, fw::Graphics& g, const ItemRef& item) {
  if (sender.IndexOf(item) == 0) g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, Color::RGB(0, 255, 255), 32.0));
  return false;
}

// Compares the point directly with the stored rectangles, so it must be in the tile's coordinates.
// Returns true only when a button was hit; other tiles, the area above the strip and an empty
// buttonBounds_ all give false.
bool wndPanelSelector::panelHorzItemPressed(KestovaPanelSelector& sender, const ItemRef& item,
                                             const fw::Point& point) {
  if (sender.IndexOf(item) != 1) return false;
  // The left button first: a point both hold counts as the left one.
  for (size_t i = 0; i < buttonBounds_.size(); ++i) {
    if (buttonBounds_[i].Contains(point)) {
      fw::MessageBox(QStringLiteral("Pressed button %1").arg(i));
      return true;
    }
  }
  return false;
}
