/*
 * Builds a fixed-size rating window and wires its settings panel to the ratings. The constructor
 * sets the window up and hands over to createControls, which makes the ratings from the kRatings
 * table and the panel through small add helpers that place a control, add it to the window and
 * return it. From then on control runs through the attached handlers: a field, menu or swatch
 * changes, its handler reads the value back from that control and passes it to grbButton_. The
 * font and size menus start with one row and gain the others in their Opening handlers.
 */
#include "demos/choices/wndRating.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/rating/KestovaRating.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/choices/ChoiceDemoDesign.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <functional>

using fw::Locks;

namespace {

constexpr Locks kRatingLocks = Locks::Left | Locks::Top;
// The separators' line, set as the window opens.
const fw::Color kSeparatorGrey = fw::Color::RGB(170, 170, 170);

// Splits 0xRRGGBB into its three bytes: 0xF0E600 gives red 240, green 230, blue 0. Bits above the
// lowest 24 are masked away.
fw::Color hex(uint32_t rgb) { return fw::Color::RGB(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

// What differs from one rating to the next; newRating sets everything the six share, such as the
// height of 32 and the text colour.
struct RatingDesign {
  const char* name;
  int left, top, width;
  KestovaRating::Views view;
  KestovaRating::Styles style;
  bool captioned;  // "Rate Me!", else empty
  int64_t textSize;
  uint32_t iconBorder, iconColor;
};

using View = KestovaRating::Views;
using Style = KestovaRating::Styles;
// The order matters: createControls pairs row i with the i-th entry of its own pointer list. The
// lefts of each row already keep kFlatGap: 132 + 32 + 12 = 176.
constexpr RatingDesign kRatings[6] = {
    {"grbButton", 20, 20, 100, View::Button, Style::Star, true, 14, 0x898989, 0xF0E600},
    {"grbIcon", 132, 20, 32, View::Icon, Style::Star, false, 7, 0x898989, 0xF0E600},
    {"grbFlat", 176, 20, 100, View::Flat, Style::Star, true, 14, 0x898989, 0xF0E600},
    {"grbHeartButton", 20, 64, 100, View::Button, Style::Heart, true, 14, 0x800000, 0xFF8080},
    {"grbHeartIcon", 132, 64, 32, View::Icon, Style::Heart, false, 10, 0x800000, 0xFF8080},
    {"grbHeartFlat", 176, 64, 100, View::Flat, Style::Heart, true, 14, 0x800000, 0xFF8080},
};

// Gives back a rating with its whole design set but not yet added to the window; the caller does
// that.
KestovaRating* newRating(const RatingDesign& d) {
  auto* r = fw::Place(new KestovaRating, QString::fromLatin1(d.name), d.left, d.top, d.width, 32, kRatingLocks);
  r->View(d.view);
  r->Style(d.style);
  r->Caption(d.captioned ? QStringLiteral("Rate Me!") : QString());
  r->TextFont(QStringLiteral("System"));
  r->TextSize(d.textSize);
  r->TextColor(hex(0x000000));
  r->BackgroundColor(hex(0xFFFFFF));
  r->BorderColor(hex(0xC8C8C8));
  r->IconBackground(hex(0xE1E1E1));
  r->IconBorder(hex(d.iconBorder));
  r->IconColor(hex(d.iconColor));
  r->Transparent(true);
  r->AllowFocus(false);
  r->AllowTabs(false);
  return r;
}

}  // namespace

wndRating::wndRating(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(hex(0xFFFFFF)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  Resizeable(false);
  HasMinimizeButton(false);
  HasMaximizeButton(false);
  createControls();
}

wndRating::~wndRating() = default;

void wndRating::createControls() {
  chkEnabled_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Enabled")), QStringLiteral("chkEnabled"), 20, 123,
                          100, 20, kRatingLocks);
  AddControl(chkEnabled_);
  // The handler goes through Ratings(), whose pointers are null until the loop below has filled
  // them, so nothing may change this box's value before that loop is done.
  chkEnabled_->ValueChanged = [this] { chkEnabledValueChanged(); };

  // Addresses of the members, so that the loop can store into them. The order has to match
  // kRatings, or a member would hold a rating of another design.
  KestovaRating** ratings[6] = {&grbButton_, &grbIcon_, &grbFlat_, &grbHeartButton_, &grbHeartIcon_, &grbHeartFlat_};
  for (int i = 0; i < 6; ++i) {
    *ratings[i] = newRating(kRatings[i]);
    AddControl(*ratings[i]);
  }
  // Every step of the widening and its last one alike.
  grbIcon_->Resizing = [this] { followIcon(*grbIcon_, *grbFlat_); };
  grbIcon_->Resized = [this] { followIcon(*grbIcon_, *grbFlat_); };
  grbHeartIcon_->Resizing = [this] { followIcon(*grbHeartIcon_, *grbHeartFlat_); };
  grbHeartIcon_->Resized = [this] { followIcon(*grbHeartIcon_, *grbHeartFlat_); };

  gcpIconBorder_ = addSwatch(QStringLiteral("gcpIconBorder"), 494, hex(0x898989));
  addLabel(1, 20, 494, QStringLiteral("IconBorder"));
  gcpIconColor_ = addSwatch(QStringLiteral("gcpIconColor"), 526, hex(0xF0E600));
  addLabel(2, 20, 530, QStringLiteral("IconColor"));

  addLabel(3, 20, 155, QStringLiteral("Caption"));
  fldVal_ = ChoiceDemoDesign::NewField(QStringLiteral("fldVal"), QStringLiteral("Rate Me!"), 132, 155, 144);
  AddControl(fldVal_);
  // The whole text, the empty one too.
  fldVal_->TextChanged = [this] { grbButton_->Caption(fldVal_->Text()); };

  addLabel(4, 20, 187, QStringLiteral("Value"));
  // One row per line of text. The handler turns the chosen row back into a number with Val, so
  // every row has to read as one.
  pmValue_ = addMenu(QStringLiteral("pmValue"), 187,
                     QStringLiteral("-1\n0\n0.5\n1\n1.5\n2\n2.5\n3\n3.5\n4\n4.5\n5"));
  pmValue_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmValueSelectionChanged(); };

  addLabel(5, 20, 219, QStringLiteral("ValueFormat"));
  fldValFormat_ = ChoiceDemoDesign::NewField(QStringLiteral("fldValFormat"), QStringLiteral("%1 Stars!"), 132, 219, 144);
  AddControl(fldValFormat_);
  fldValFormat_->TextChanged = [this] { grbButton_->ValueFormat(fldValFormat_->Text()); };

  addSeparator(1, 108);
  addSeparator(2, 251);

  addLabel(6, 20, 266, QStringLiteral("TextFont"));
  // Just the first row, which addMenu selects; pmTextFontOpening appends the installed fonts below
  // it.
  pmTextFont_ = addMenu(QStringLiteral("pmTextFont"), 266, QStringLiteral("System"));
  pmTextFont_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmTextFontSelectionChanged(); };
  pmTextFont_->Opening = [this] { pmTextFontOpening(); };

  addLabel(7, 20, 300, QStringLiteral("TextSize"));
  pmTextSize_ = addMenu(QStringLiteral("pmTextSize"), 300, QStringLiteral("7"));
  pmTextSize_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmTextSizeSelectionChanged(); };
  pmTextSize_->Opening = [this] { pmTextSizeOpening(); };

  addSeparator(3, 368);

  gcpBackground_ = addSwatch(QStringLiteral("gcpBackground"), 383, hex(0xFFFFFF));
  addLabel(8, 20, 383, QStringLiteral("BackgroundColor"));
  gcpBorder_ = addSwatch(QStringLiteral("gcpBorder"), 415, hex(0xC8C8C8));
  addLabel(9, 20, 415, QStringLiteral("BorderColor"));

  addSeparator(4, 447);

  gcpIconBackground_ = addSwatch(QStringLiteral("gcpIconBackground"), 462, hex(0x898989));
  addLabel(10, 20, 462, QStringLiteral("IconBackground"));
  // Sits among the text settings at 332 although it is created last: the place comes from the top
  // argument, not from the order of the calls.
  gcpTextColor_ = addSwatch(QStringLiteral("gcpTextColor"), 332, hex(0x898989));
  addLabel(11, 20, 332, QStringLiteral("TextColor"));

  // Each swatch gives its colour to one property of the star button rating,
  // at every assignment (the colour window assigns as the user picks).
  using Setter = void (KestovaRating::*)(fw::Color);
  // This array ends with createControls, so each handler below keeps its own copies of the swatch
  // pointer and the setter instead of referring to the array.
  const std::pair<KestovaColorPicker*, Setter> swatches[] = {
      {gcpIconBorder_, &KestovaRating::IconBorder},   {gcpIconColor_, &KestovaRating::IconColor},
      {gcpBackground_, &KestovaRating::BackgroundColor}, {gcpBorder_, &KestovaRating::BorderColor},
      {gcpIconBackground_, &KestovaRating::IconBackground}, {gcpTextColor_, &KestovaRating::TextColor},
  };
  // std::invoke, not (grbButton_->*setter)(...): GCC 12 under -fsanitize=undefined
  // loads `this` on the virtual branch only, so a plain setter got a stale one.
  for (const auto& [swatch, setter] : swatches)
    swatch->ColorChange = [this, swatch = swatch, setter = setter] {
      std::invoke(setter, grbButton_, swatch->ColorValue());
    };
}

// Numbers count from 1: number 3 makes "Label3" and is kept at index 2. The array has 11 places,
// and at() throws for a number outside 1 to 11.
fw::DesktopLabel* wndRating::addLabel(int number, int left, int top, const QString& text) {
  fw::DesktopLabel* label = ChoiceDemoDesign::NewLabel(QStringLiteral("Label%1").arg(number), text, left, top, 100);
  AddControl(label);
  labels_.at(number - 1) = label;
  return label;
}

// Sets the start colour before returning, and createControls attaches ColorChange later, so that
// first assignment reaches no rating.
KestovaColorPicker* wndRating::addSwatch(const QString& name, int top, fw::Color colour) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, 132, top, 24, 24, kRatingLocks);
  swatch->ColorValue(colour);
  swatch->Brightness(150);
  swatch->ShowInnerBorder(true);
  swatch->ShowOuterBorder(true);
  swatch->InnerBorderColor(hex(0x000000));
  swatch->OuterBorderColor(hex(0x000000));
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  swatch->AllowTabs(false);
  AddControl(swatch);
  return swatch;
}

KestovaSeparator* wndRating::addSeparator(int number, int top) {
  // Solid, one pixel, horizontal: the separator's own defaults.
  auto* separator =
      fw::Place(new KestovaSeparator, QStringLiteral("KestovaSeparator%1").arg(number), 20, top, 256, 3, kRatingLocks);
  separator->Transparent(true);
  separator->AllowFocus(false);
  separator->AllowTabs(false);
  AddControl(separator);
  // Straight into the list: the separator reads it at its next paint.
  separator->Opening = [separator] { separator->Colors.push_back(kSeparatorGrey); };
  // Numbered from 1 like the labels, with four places; at() throws for any other number.
  separators_.at(number - 1) = separator;
  return separator;
}

// The rows go in before the first one is selected, since index 0 needs a row to point at. Callers
// attach SelectionChanged to the returned menu, after this selection is made.
fw::DesktopPopupMenu* wndRating::addMenu(const QString& name, int top, const QString& rows) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, 132, top, 144, 22, kRatingLocks);
  menu->InitialValue(rows);
  menu->SelectedRowIndex(0);
  AddControl(menu);
  return menu;
}

// ---- Handlers ---------------------------------------------------------------------

void wndRating::chkEnabledValueChanged() {
  const bool on = chkEnabled_->Value();
  for (KestovaRating* rating : Ratings()) rating->Enabled(on);
}

// Moves the flat rating without changing its width. At the designed size the sum is 132 + 32 + 12
// = 176, its designed left; with the icon 100 wide it becomes 244.
void wndRating::followIcon(const KestovaRating& icon, KestovaRating& flat) {
  flat.Left(icon.Left() + icon.Width() + kFlatGap);
}

void wndRating::pmValueSelectionChanged() {
  // The rating ignores its current value and holds others to -1 .. 5.
  grbButton_->Value(fw::Val(pmValue_->SelectedRowValue()));
}

// The row's text is itself the font name, so it is passed on unchanged.
void wndRating::pmTextFontSelectionChanged() { grbButton_->TextFont(pmTextFont_->SelectedRowValue()); }

void wndRating::pmTextFontOpening() {
  // After "System", in the system's own order.
  const int count = fw::System::FontCount();
  // Font indexes start at 0. With a count of 0 the loop adds nothing and "System" stays the single
  // choice.
  for (int i = 0; i < count; ++i) pmTextFont_->AddRow(fw::System::FontAt(i));
}

void wndRating::pmTextSizeSelectionChanged() {
  grbButton_->TextSize(ChoiceDemoDesign::WholeNumber(pmTextSize_->SelectedRowValue()));
}

void wndRating::pmTextSizeOpening() {
  // Appends the even sizes 8, 10, 12 up to and including 72, which is 33 rows after the designed
  // "7".
  for (int size = 8; size <= 72; size += 2) pmTextSize_->AddRow(fw::Str(size));
}
