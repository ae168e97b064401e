/*
 * Builds the window and its controls in the constructor, fills the menu when the menu opens, and
 * after that reacts to events. An option travels one path: the user edits a control, TextChanged
 * of its frame or ValueChanged of its box fires, and the handler reads the control and calls the
 * matching setter on menuDemo_. The handlers reach the controls through the members, so those must
 * be set before any event arrives. menuDemoOpening also leaves an item in scrollItem_, and the
 * ScrollTo button has a target only once that has run.
 */
#include "demos/menus/wndDrillMenu.h"

#include "app/shell/ProjectPictures.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using fw::Color;
using fw::Locks;
using Item = KestovaDrillMenuItem;

namespace {

// These locks serve the text fields and the Animated and ExpandOnDblClick boxes; the set with
// Right added serves the frames, the ScrollTo button and the ScrollOnDrag box.
constexpr Locks kLeftTop = Locks::Left | Locks::Top;
constexpr Locks kLeftTopRight = Locks::Left | Locks::Top | Locks::Right;

// The Back row's colours, pointer away and over it.
const Color kBackBackground = Color::RGB(200, 0, 0);
const Color kBackBackgroundOver = Color::RGB(200, 50, 50);
const Color kBackText = Color::RGB(255, 255, 255);
const Color kBackTextOver = Color::RGB(200, 200, 200);

}  // namespace

// The menu gets its settings before AddControl and its event hooks after it. The sample tree is
// not made here: menuDemoOpening makes it when the menu raises Opening, so right after
// construction the menu has no items from this class and scrollItem_ is still empty.
wndDrillMenu::wndDrillMenu(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));  // kept, not painted
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // ---- The menu, as designed: colours black but unused (CustomColors off).
  menuDemo_ = fw::Place(new KestovaDrillMenu, QStringLiteral("menuDemo"), 20, 20, 285, 360,
                        Locks::Left | Locks::Top | Locks::Bottom);
  KestovaDrillMenu& menu = *menuDemo_;
  const Color black = Color::RGB(0, 0, 0);
  menu.AllowFocus(false);
  menu.AllowFocusRing(true);
  menu.AllowTabs(false);
  menu.Animated(true);
  menu.BackItemText(QStringLiteral("Back"));
  menu.BackItemTextBold(false);
  menu.BackItemTextBoldHover(false);
  menu.BackItemTextColor(black);
  menu.BackItemTextColorHover(black);
  menu.BackItemTextFont(QStringLiteral("System"));
  menu.BackItemTextFontHover(QStringLiteral("System"));
  menu.BackItemTextItalic(false);
  menu.BackItemTextItalicHover(false);
  menu.BackItemTextSize(14);
  menu.BackItemTextSizeHover(14);
  menu.BackItemTextUnderline(false);
  menu.BackItemTextUnderlineHover(false);
  menu.BGColor(black);
  menu.BorderColor(black);
  menu.BorderRadius(12);
  menu.CustomColors(false);
  menu.ExpandOnDoubleClick(false);
  using ColourSetter = void (KestovaDrillMenu::*)(const Color&);
  // The named pointer type matters: it selects the overload that takes a colour, should the same
  // name also have a getter. Taking the addresses without a target type would be ambiguous for
  // such a name.
  for (ColourSetter setter : std::initializer_list<ColourSetter>{
           &KestovaDrillMenu::ItemBGColor, &KestovaDrillMenu::ItemBGColorHover, &KestovaDrillMenu::ItemBGColorSelected,
           &KestovaDrillMenu::ItemBorderColor, &KestovaDrillMenu::ItemBorderColorHover,
           &KestovaDrillMenu::ItemBorderColorSelected})
    (menu.*setter)(black);
  menu.LockUpdate(false);
  for (ColourSetter setter : std::initializer_list<ColourSetter>{&KestovaDrillMenu::NotificationBGColor,
                                                                 &KestovaDrillMenu::NotificationBGColorHover,
                                                                 &KestovaDrillMenu::NotificationBGColorSelected})
    (menu.*setter)(black);
  menu.ReverseDragScrollDirection(false);
  menu.RowHeight(45);
  menu.ScrollOnDrag(true);
  menu.TabIndex(0);
  menu.TextBold(false);
  menu.TextBoldHover(false);
  menu.TextBoldSelected(false);
  menu.TextColor(black);
  menu.TextColorHover(black);
  menu.TextColorSelected(black);
  menu.TextFont(QStringLiteral("System"));
  menu.TextFontHover(QStringLiteral("System"));
  menu.TextFontSelected(QString());
  menu.TextItalic(false);
  menu.TextItalicHover(false);
  menu.TextItalicSelected(false);
  menu.TextSize(14);
  menu.TextSizeHover(14);
  menu.TextSizeSelected(0);
  menu.TextUnderline(false);
  menu.TextUnderlineHover(false);
  menu.TextUnderlineSelected(false);
  menu.Transparent(false);
  AddControl(menuDemo_);
  menu.Opening = [this] { menuDemoOpening(); };
  // The three Back row hooks hand on the bool of their methods. The background method paints the
  // area itself and answers true; the other two only choose a colour and answer false.
  menu.DrawBackBackground = [this](fw::Graphics& g, bool over) { return menuDemoDrawBackBackground(g, over); };
  menu.DrawBackText = [this](fw::Graphics& g, fw::Rect& r, bool over) { return menuDemoDrawBackText(g, r, over); };
  menu.DrawBackExpandWidget = [this](fw::Graphics& g, const fw::Rect& r, bool over) {
    return menuDemoDrawBackExpandWidget(g, r, over);
  };

  btnScrollTo_ = fw::Place(new fw::DesktopButton(QStringLiteral("ScrollTo")), QStringLiteral("btnScrollTo"), 410, 236,
                           80, 22, kLeftTopRight);
  btnScrollTo_->TabIndex(1);
  AddControl(btnScrollTo_);
  btnScrollTo_->Pressed = [this] { btnScrollToPressed(); };

  // ---- The option frames. The text fields start on the window above its
  // visible area, the check boxes in their frames; each frame takes its
  // control in its Opening and places it at its first paint.
  ktfRowHeight_ = addFrame(QStringLiteral("ktfRowHeight"), 128, QStringLiteral("RowHeight"), true, 5);
  // The lambda reads txtRowHeight_ when it runs, not when it is bound, so the field may be made a
  // few lines further down. It must be assigned before the frame opens, or Field would be given a
  // null pointer. The other five frames rely on the same order.
  ktfRowHeight_->Opening = [this] { ktfRowHeight_->Field(txtRowHeight_); };
  ktfRowHeight_->ClearClicked = [this] { ktfRowHeightClearClicked(); };
  ktfRowHeight_->TextChanged = [this] { ktfRowHeightTextChanged(); };
  txtRowHeight_ =
      addField(nullptr, QStringLiteral("txtRowHeight"), 181, -124, QStringLiteral("45"), QStringLiteral("#"), 6);

  ktfBorderRadius_ = addFrame(QStringLiteral("ktfBorderRadius"), 164, QStringLiteral("BorderRadius"), true, 8);
  ktfBorderRadius_->Opening = [this] { ktfBorderRadius_->Field(txtBorderRadius_); };
  ktfBorderRadius_->ClearClicked = [this] { ktfBorderRadiusClearClicked(); };
  ktfBorderRadius_->TextChanged = [this] { ktfBorderRadiusTextChanged(); };
  txtBorderRadius_ =
      addField(nullptr, QStringLiteral("txtBorderRadius"), 201, -104, QStringLiteral("12"), QStringLiteral("#"), 7);

  ktfBackItemText_ = addFrame(QStringLiteral("ktfBackItemText"), 200, QStringLiteral("BackItemText"), true, 9);
  ktfBackItemText_->Opening = [this] { ktfBackItemText_->Field(txtBackItemText_); };
  ktfBackItemText_->ClearClicked = [this] { ktfBackItemTextClearClicked(); };
  ktfBackItemText_->TextChanged = [this] { ktfBackItemTextTextChanged(); };
  txtBackItemText_ =
      addField(nullptr, QStringLiteral("txtBackItemText"), 221, -84, QStringLiteral("Back"), QString(), 10);

  ktfAnimated_ = addFrame(QStringLiteral("ktfAnimated"), 20, QStringLiteral("Animated"), false, 11);
  ktfAnimated_->Opening = [this] { ktfAnimated_->Field(chkAnim_); };
  // The frame has to exist before its box, because addCheckBox adds the box to it at once. The
  // text fields above go to the window instead.
  chkAnim_ = addCheckBox(ktfAnimated_, QStringLiteral("chkAnim"), 361, 20, 70, kLeftTop);
  chkAnim_->ValueChanged = [this] { chkAnimValueChanged(); };

  ktfExpand_ = addFrame(QStringLiteral("ktfExpand"), 56, QStringLiteral("ExpandOnDblClick"), false, 12);
  ktfExpand_->Opening = [this] { ktfExpand_->Field(chkDblClick_); };
  chkDblClick_ = addCheckBox(ktfExpand_, QStringLiteral("chkDblClick"), 360, 56, 199, kLeftTop);
  chkDblClick_->ValueChanged = [this] { chkDblClickValueChanged(); };

  ktfScroll_ = addFrame(QStringLiteral("ktfScroll"), 92, QStringLiteral("ScrollOnDrag"), false, 13);
  ktfScroll_->Opening = [this] { ktfScroll_->Field(chkScrollDrag_); };
  chkScrollDrag_ = addCheckBox(ktfScroll_, QStringLiteral("chkScrollDrag"), 361, 96, 199, kLeftTopRight);
  chkScrollDrag_->ValueChanged = [this] { chkScrollDragValueChanged(); };
}

wndDrillMenu::~wndDrillMenu() = default;

// Makes an option frame with the look all six share and adds it to the window; the caller binds
// the events afterwards. Frames are 24 high and their tops step by 36 (20, 56, 92, 128, 164, 200),
// which leaves 12 between neighbours, so a seventh would go to 236, beside the ScrollTo button's
// top.
KestovaFieldLabel* wndDrillMenu::addFrame(const QString& name, int top, const QString& label, bool clearButton,
                                          int tabIndex) {
  auto* frame = fw::Place(new KestovaFieldLabel, name, 317, top, 263, 24, kLeftTopRight);
  frame->Enabled(true);
  frame->AllowFocus(false);
  frame->AllowFocusRing(true);
  frame->AllowTabs(false);
  frame->AutoComplete(false);
  frame->AutoCompleteMode(0);
  frame->BorderColor(Color::RGB(0xC0, 0xC0, 0xC0));
  frame->BorderRadius(8.0);
  frame->FieldBackColor(Color::RGB(0xE1, 0xE1, 0xE1));
  frame->FieldTextColor(Color::RGB(0, 0, 0));
  frame->FieldTextFont(QStringLiteral("System"));
  frame->FieldTextSize(0);
  frame->IconPosition(KestovaFieldLabel::Positions::Left);
  frame->Label(label);
  // Shown only without the system colours.
  frame->LabelBackColor(Color::RGB(0x18, 0x9B, 0xDC));
  frame->LabelPosition(KestovaFieldLabel::Positions::Left);
  frame->LabelTextAlignment(KestovaFieldLabel::Alignments::Left);
  frame->LabelTextAlignmentVertical(KestovaFieldLabel::VerticalAlignments::Middle);
  frame->LabelTextBold(false);
  frame->LabelTextColor(Color::RGB(255, 255, 255));
  frame->LabelTextFont(QStringLiteral("System"));
  frame->LabelTextItalic(false);
  frame->LabelTextSize(12);
  frame->LabelTextUnderline(false);
  frame->LabelWidth(120);
  frame->ResizeFieldHeight = true;
  frame->ResizeFieldWidth = true;
  frame->ShiftClearIcon(false);
  frame->ShiftIcon(false);
  // The callers pass true for the three text frames, which also bind ClearClicked to restore a
  // default, and false for the check box frames, which bind no such handler.
  frame->ShowClearButton(clearButton);
  frame->SystemColors(true);
  frame->TabIndex(tabIndex);
  frame->Transparent(true);
  AddControl(frame);
  return frame;
}

// A null frame puts the field on the window itself, which is what the three callers here ask for;
// otherwise the frame becomes its parent. The text is set in NewField, before the field has a
// parent.
fw::DesktopTextField* wndDrillMenu::addField(KestovaFieldLabel* frame, const QString& name, int left, int top,
                                             const QString& text, const QString& format, int tabIndex) {
  auto* field = DemoContentDesign::NewField(name, text, left, top, 80, 20, kLeftTop);
  field->Format(format);
  field->TabIndex(tabIndex);
  if (frame)
    frame->AddControl(field);
  else
    AddControl(field);
  return field;
}

// Unlike addField, this needs a frame that is not null, as it is used without a check. The box's
// value is left alone, so it does not reflect the menu's setting at the start.
fw::DesktopCheckBox* wndDrillMenu::addCheckBox(KestovaFieldLabel* frame, const QString& name, int left, int top,
                                               int width, Locks locks) {
  // The frame's label serves as its caption.
  auto* box = fw::Place(new fw::DesktopCheckBox, name, left, top, width, 20, locks);
  box->Transparent(true);
  box->TabIndex(0);
  frame->AddControl(box);
  return box;
}

// ---- The sample tree ------------------------------------------------------------------

void wndDrillMenu::menuDemoOpening() {
  // Builds the tree from the leaves up and hands the menu only finished top-level items. The total
  // is 1 first item, 51 in the styled branch, 24 further children, 300 grandchildren and 19 more
  // top-level items, 395 together.
  KestovaDrillMenu& menu = *menuDemo_;
  const std::vector<fw::Ref<fw::Picture>> icons{
      ProjectPictures::imgArrowLeft2018(), ProjectPictures::imgNoteRocket1(),  ProjectPictures::imgHelp2018(),
      ProjectPictures::imgNew2018(),       ProjectPictures::imgOpen2018(),     ProjectPictures::imgSave2018(),
      ProjectPictures::imgEmail2018(),     ProjectPictures::imgPaste2018(),    ProjectPictures::imgCopy2018(),
      ProjectPictures::imgHome2018(),      ProjectPictures::imgBookmark2018(), ProjectPictures::imgCog2018(),
      ProjectPictures::imgArrowRight2018()};
  // One generator for the icons and counts; the styles draw from their own.
  auto r = fw::New<fw::Random>();
  // Captures icons and r by reference, so it may be used only inside this method. The icon bound
  // comes from the list's size: with 13 pictures the index runs from 0 to 12, and a picture added
  // to the list is drawn without another change.
  const auto item = [&](const QString& caption, int64_t maxCount) {
    const int64_t icon = r->InRange(0, int64_t(icons.size()) - 1);
    // The range starts at -1, so an item can get a count below zero as well as zero.
    const int64_t count = r->InRange(-1, maxCount);
    return fw::New<Item>(caption, icons[size_t(icon)], count);
  };

  auto first = fw::New<Item>(QStringLiteral("First Item"), ProjectPictures::cut2x(), 10);
  first->ShiftIcon(false);
  first->HelpTag = QStringLiteral("Custom Help Tag");

  ItemRef styled = randomStyle(item(QStringLiteral("Item 1.1 (Custom Style)"), 10000));
  // randomStyle changes the item it is given and returns the same reference, which is why the
  // calls can be nested. All 51 items of this branch get colours of their own.
  for (int n = 1; n <= 50; ++n) styled->AddItem(randomStyle(item(QStringLiteral("Item 1.1.%1").arg(n), 10000)));
  first->AddItem(styled);

  // Only even children get a third level: n = 2, 4 up to 24 makes 12 branches of 25 items, while
  // Item 1.3 and the other odd ones stay leaves.
  for (int n = 2; n <= 25; ++n) {
    ItemRef child = item(QStringLiteral("Item 1.%1").arg(n), 100);
    if (n % 2 == 0) {
      child->BackItemText(QStringLiteral("Child Back!"));
      for (int k = 1; k <= 25; ++k) {
        // Overwritten on each pass, so after the loops it holds the last item made: n = 24, k =
        // 25. Changing either bound moves the ScrollTo target; with n up to 26 it would be Item
        // 1.26.25.
        scrollItem_ = item(QStringLiteral("Item 1.%1.%2").arg(n).arg(k), 10000);
        child->AddItem(scrollItem_);
      }
    }
    first->AddItem(child);
  }
  menu.AddItem(first);

  for (int n = 2; n <= 20; ++n) {
    ItemRef top = item(QStringLiteral("Top Level Item %1").arg(n), 10000);
    // The result can be dropped because the item is styled in place. This picks items 3, 6, 9, 12,
    // 15 and 18.
    if (n % 3 == 0) randomStyle(top);
    menu.AddItem(top);
  }
  // One refresh after the whole tree is in, rather than one for each item added.
  menu.Refresh(false);
}

// Each channel is mirrored on its own: (200, 50, 10) gives (55, 205, 245). Applying it twice
// returns the first red, green and blue.
Color wndDrillMenu::oppositeColor(Color c) { return Color::RGB(255 - c.Red(), 255 - c.Green(), 255 - c.Blue()); }

Color wndDrillMenu::randomColor() {
  // A generator per colour, each seeded from entropy.
  auto r = fw::New<fw::Random>();
  // Drawn in three statements because C++ leaves the order of evaluating call arguments open; this
  // way red always takes the first number and blue the last.
  const int red = int(r->InRange(0, 255));
  const int green = int(r->InRange(0, 255));
  const int blue = int(r->InRange(0, 255));
  return Color::RGB(red, green, blue);
}

// The order inside matters, since later colours are read back from the item: backgrounds first,
// then the text from the backgrounds, then the borders from the text.
wndDrillMenu::ItemRef wndDrillMenu::randomStyle(const ItemRef& item) {
  item->CustomStyle(true);
  item->BGColor(randomColor());
  item->BGColorHover(randomColor());
  item->BGColorSelected(randomColor());
  // Reads the background just set, so a background of (0, 100, 255) gives text of (255, 155, 0).
  // Moved above the background setters, it would use the item's earlier colour.
  item->TextColor(oppositeColor(item->BGColor()));
  item->TextColorHover(oppositeColor(item->BGColorHover()));
  item->TextColorSelected(oppositeColor(item->BGColorSelected()));
  item->BorderColor(item->TextColor());
  item->BorderColorHover(item->TextColorHover());
  item->BorderColorSelected(item->TextColorSelected());
  // The notification backgrounds are drawn independently, so they have no fixed relation to the
  // item's own background.
  item->NotificationBGColor(randomColor());
  item->NotificationBGColorHover(randomColor());
  item->NotificationBGColorSelected(randomColor());
  return item;
}

// ---- The Back row -----------------------------------------------------------------------

bool wndDrillMenu::menuDemoDrawBackBackground(fw::Graphics& g, bool isOverBack) {
  // The colour has to be set before the fill, which uses the current drawing colour. The rectangle
  // covers the full size of g.
  g.DrawingColor(isOverBack ? kBackBackgroundOver : kBackBackground);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return true;
}

// Draws nothing itself: it leaves the text colour in g and answers false. The rectangle is not
// used, so the text's place is unchanged.
bool wndDrillMenu::menuDemoDrawBackText(fw::Graphics& g, fw::Rect&, bool isOverBack) {
  g.DrawingColor(isOverBack ? kBackTextOver : kBackText);
  return false;
}

// Uses the same two colours as the text, so the widget and the caption change together when the
// pointer enters the row.
bool wndDrillMenu::menuDemoDrawBackExpandWidget(fw::Graphics& g, const fw::Rect&, bool isOverBack) {
  g.DrawingColor(isOverBack ? kBackTextOver : kBackText);
  return false;
}

// ---- The button and the options ---------------------------------------------------------

void wndDrillMenu::btnScrollToPressed() { menuDemo_->ScrollTo(scrollItem_, true); }

// The frame has emptied its field already; the default goes back in, and
// its change reaches the menu as any other.
void wndDrillMenu::ktfRowHeightClearClicked() {
  // The cast gives null for an empty frame or another kind of control, and then nothing happens.
  // The 45 also stands in the constructor, as the menu's RowHeight and the field's first text;
  // change all three together.
  if (auto* field = dynamic_cast<fw::DesktopTextField*>(ktfRowHeight_->Field())) field->Text(QStringLiteral("45"));
}

// Limits the number from above only: 60 passes as 60, while 1500 becomes 1000. The limit applies
// to the menu alone, and the field keeps the text as typed.
void wndDrillMenu::ktfRowHeightTextChanged() {
  if (auto* field = dynamic_cast<fw::DesktopTextField*>(ktfRowHeight_->Field()))
    menuDemo_->RowHeight(std::min(DemoContentDesign::WholeNumber(field->Text()), kMaxRowHeight));
}

void wndDrillMenu::ktfBorderRadiusClearClicked() {
  // The same 12 is the menu's BorderRadius and the field's first text in the constructor; keep
  // them equal.
  if (auto* field = dynamic_cast<fw::DesktopTextField*>(ktfBorderRadius_->Field())) field->Text(QStringLiteral("12"));
}

void wndDrillMenu::ktfBorderRadiusTextChanged() {
  // The number goes on without the upper limit that the row height has.
  if (auto* field = dynamic_cast<fw::DesktopTextField*>(ktfBorderRadius_->Field()))
    menuDemo_->BorderRadius(DemoContentDesign::WholeNumber(field->Text()));
}

void wndDrillMenu::ktfBackItemTextClearClicked() {
  if (auto* field = dynamic_cast<fw::DesktopTextField*>(ktfBackItemText_->Field())) field->Text(QStringLiteral("Back"));
}

// The text is passed on as typed, without trimming, and an empty text goes through as well.
void wndDrillMenu::ktfBackItemTextTextChanged() {
  if (auto* field = dynamic_cast<fw::DesktopTextField*>(ktfBackItemText_->Field()))
    menuDemo_->BackItemText(field->Text());
}

// This and the two handlers below copy the box's present value rather than toggling the menu, so
// the menu agrees with the box after any change, whatever it was set to before.
void wndDrillMenu::chkAnimValueChanged() { menuDemo_->Animated(chkAnim_->Value()); }

void wndDrillMenu::chkDblClickValueChanged() { menuDemo_->ExpandOnDoubleClick(chkDblClick_->Value()); }

void wndDrillMenu::chkScrollDragValueChanged() { menuDemo_->ScrollOnDrag(chkScrollDrag_->Value()); }
