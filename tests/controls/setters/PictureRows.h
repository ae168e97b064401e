/*
 * Builds a list of rows, each describing one way a control or one of its items takes a picture,
 * and creates no control until a row's make is called. Given a window and a picture, make places a
 * control, puts it in the state where that picture is drawn, and returns a Held. The Held pairs
 * the control to look at with give, which later swaps in another picture. ButtonRow and TreeRow
 * produce the rows that differ only by setter and state, and Rows joins them with the rows written
 * out in full. Controls are captured as raw pointers, so a Held is usable only while its control
 * exists.
 */
#pragma once
// The table of every holder of a program's picture: how to place the
// control with a picture where it shows, and how to give it a picture.
// Each row is named "Class_Setter" after the setter (or adder)
// tests/support/scripts/setter_sites.py finds.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/cards/KestovaCard.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/note/KestovaNote.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/segbutton/KestovaSegButtonItem.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/slideshow/KestovaSlideshowItem.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/PlaceOn.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace pictures {

using Pic = fw::Ref<fw::Picture>;

// A control placed with its picture.
struct Held {
  // For items, tiles, nodes and the like this is the host control, not the object that owns the
  // setter: the KestovaTabBarItem_Icon row returns the bar here while give writes to the tab.
  fw::DesktopUIControl* shown;  // whose pixels show the picture; Refresh asked of it
  // Captures the control pointer or a copy of the item handle, so it can be called repeatedly
  // after make has returned, but not once the control is destroyed.
  std::function<void(const Pic&)> give;  // the setter (or, for an adder, what replaces the picture)
};

// An aggregate that the rows fill by position, so the order of the fields matters. The note's row
// ends in "true, true, false, 0, 16", which reads as assignAgain, refreshes, setterRepaints =
// false, fromScale = 0 and side = 16. A field added in the middle would shift such lists, and
// since bools and small constants convert to each other's types here, the compiler may not object.
// Fields left out keep the defaults below.
struct PictureRow {
  // Names have to stay distinct, because the name is what identifies a row when it is printed.
  // Where one setter serves two rows, the second gets a suffix, as in
  // KestovaButton_BGPictureNormalDisabled.
  std::string name;
  // Captures at most setters, flags and values, never a window or control, so every call places a
  // new control in the window passed in. The rows place their control at the same corner (10, 10),
  // so two rows made in one window would overlap. The picture is used as given: make neither
  // checks it against side nor looks at fromScale, which are for the caller to honour.
  std::function<Held(fw::DesktopWindow&, const Pic&)> make;
  // A setter gives the same picture again (an adder has none).
  bool assignAgain = true;
  // Refresh draws the picture anew by the control's design.
  bool refreshes = true;
  // The setter asks for a repaint itself.
  bool setterRepaints = true;
  // Drawn only from this scale factor on (a 2X picture).
  double fromScale = 0;
  // The picture's side in pixels.
  int side = 24;
};

// GoogleTest looks this function up by argument-dependent lookup to print a parameter value, so it
// must stay in the same namespace as PictureRow. With it a failing case shows the row's name
// instead of a dump of the struct's bytes.
inline void PrintTo(const PictureRow& row, std::ostream* os) { *os << row.name; }

using testsupport::PlaceOn;

// A button in the system's colours with a caption beside its icon. A
// button that holds the focus paints as under the pointer: unless the row
// wants that state, a field before it takes the window's first focus.
inline KestovaButton* SampleButton(fw::DesktopWindow& w, bool focused) {
  // This has to run before the button is placed, since the first control able to take the focus
  // gets it. At y = 400 the field lies well below the button, which spans y = 10 to 58, so it does
  // not cover the button's pixels.
  if (!focused) PlaceOn<fw::DesktopTextField>(w, 10, 400, 100, 24);
  auto* b = PlaceOn<KestovaButton>(w, 10, 10, 160, 48);
  b->UseSystemColors(true);
  // Only a starting style: ButtonRow applies the row's state after this function, and the Image
  // states then replace it with ImageButton.
  b->Style(KestovaButton::Styles(1));
  b->Text(QStringLiteral("Caption"));
  b->IconPosition(1);
  return b;
}

using ButtonSetter = void (KestovaButton::*)(Pic);

// Makes a row for one button setter. The parameter's exact type also picks the overload that takes
// a Pic, so a plain &KestovaButton::Name can be passed even if the name is overloaded. The setter
// and state are captured by value because the row outlives this call.
inline PictureRow ButtonRow(const char* name, ButtonSetter set, std::function<void(KestovaButton&)> state,
                            double fromScale = 0, bool focused = false) {
  // Only name and make are given here, so the other fields start at their defaults. For
  // KestovaButton_PictureNormal2X, fromScale then becomes 2 while side stays 24 and the three
  // flags stay true.
  PictureRow row{name, [set, state, focused](fw::DesktopWindow& w, const Pic& p) {
                   // The order is button, state, picture: the state may change the style, so it
                   // must follow SampleButton, and the picture goes in last, to a button already
                   // in the state that shows it.
                   KestovaButton* b = SampleButton(w, focused);
                   state(*b);
                   (b->*set)(p);
                   // The same member pointer serves for the first picture and for later ones, so
                   // give exercises exactly the setter the row is named after. The setter takes
                   // its Pic by value, hence the copy made from q.
                   return Held{b, [b, set](const Pic& q) { (b->*set)(q); }};
                 }};
  // Set by name instead of by position, which spares spelling out the three flags that come before
  // it in the struct.
  row.fromScale = fromScale;
  return row;
}

// A do-nothing state for rows that need none. It cannot be swapped for an empty std::function,
// since ButtonRow calls the state unconditionally and an empty one would throw
// std::bad_function_call.
inline void Plain(KestovaButton&) {}
// Used for the PictureDisabled rows, and through ImageDisabled for the background picture.
inline void Disabled(KestovaButton& b) { b.Enabled(false); }
// A toggle button pressed in: drawn in the down state.
inline void Down(KestovaButton& b) {
  // The pressed look comes from the toggle's value and not from a mouse press, so it lasts for as
  // long as the value is set and needs no simulated input.
  b.CheckBoxBehavior(true);
  b.CheckValue(true);
}
// The BGPicture rows all go through this style, directly or by way of ImageDown and ImageDisabled;
// the PictureXxx rows keep the style from SampleButton.
inline void Image(KestovaButton& b) { b.Style(KestovaButton::Styles::ImageButton); }
// Sets the style first and the toggle state second. Its row also passes focused = true, because
// the toggle alone is not enough for the image style to show the pressed picture.
inline void ImageDown(KestovaButton& b) {
  Image(b);
  Down(b);
}
inline void ImageDisabled(KestovaButton& b) {
  Image(b);
  Disabled(b);
}

using TreeSetter = void (KestovaTreeView::*)(Pic);

// A tree with its own pictures: a root with a child, checkable, removable
// and reorderable, expanded or not, selected or not.
inline PictureRow TreeRow(const char* name, TreeSetter set, bool expanded, bool selected) {
  // Both flags choose which of the tree's pictures is on screen, so a setter must be paired with
  // the right values: IconFolderExpandedSelected needs (true, true), and with (false, true) the
  // collapsed folder's selected picture would be drawn in its place.
  return PictureRow{name, [set, expanded, selected](fw::DesktopWindow& w, const Pic& p) {
                      auto* tree = PlaceOn<KestovaTreeView>(w, 10, 10, 300, 120);
                      tree->ColumnCount(1);
                      // Switches the tree to the pictures set on it; the rows made here depend on
                      // this for their picture to appear.
                      tree->CustomPictures(true);
                      // The expanded flag fills two neighbouring constructor arguments, so it
                      // stands for the checked state as well. That is why the IconChecked rows
                      // pass true and the IconUnchecked rows pass false although they are not
                      // about folders.
                      auto root = fw::New<KestovaTreeViewNode>(QStringLiteral("Root"), true, nullptr, fw::Variant(),
                                                               expanded, expanded, true, 0, false, true, true);
                      tree->AddNode(root);
                      // The child makes the root a folder that can be collapsed or expanded. Its
                      // own two state arguments are fixed at false, so only the root follows the
                      // row's flag.
                      tree->AddNode(root, fw::New<KestovaTreeViewNode>(QStringLiteral("Child"), true, nullptr,
                                                                       fw::Variant(), false, false, true, 0, false,
                                                                       true, false));
                      // Selects the root, not the child, so the Selected pictures appear on the
                      // same node whose expanded and checked state the row controls.
                      if (selected) root->Selected(true);
                      (tree->*set)(p);
                      // The pictures belong to the tree and not to a node, so give calls the
                      // tree's setter and needs no node handle.
                      return Held{tree, [tree, set](const Pic& q) { (tree->*set)(q); }};
                    }};
}

// The option box's three pictures, each shown in its own value.
struct OptionCase {
  // A string literal, so the pointer stays valid however long the case is kept; it becomes a
  // std::string when the row is built.
  const char* name;
  // Must match value below: the box draws only the picture of its current value, so a mismatched
  // pair would place a control on which the picture never shows.
  void (KestovaOptionBox::*set)(Pic);
  KestovaOptionBox::Values value;
};

// Builds a new vector on every call and places nothing itself. When adding a row, put the control
// in the state that draws the picture before returning, and give any flag that differs from the
// defaults by position after the lambda.
inline std::vector<PictureRow> Rows() {
  std::vector<PictureRow> rows = {
      ButtonRow("KestovaButton_PictureNormal", &KestovaButton::PictureNormal, Plain),
      ButtonRow("KestovaButton_PictureNormal2X", &KestovaButton::PictureNormal2X, Plain, 2),
      // The focus shows as the pointer's state.
      ButtonRow("KestovaButton_PictureOver", &KestovaButton::PictureOver, Plain, 0, true),
      ButtonRow("KestovaButton_PictureOver2X", &KestovaButton::PictureOver2X, Plain, 2, true),
      ButtonRow("KestovaButton_PictureDown", &KestovaButton::PictureDown, Down),
      ButtonRow("KestovaButton_PictureDown2X", &KestovaButton::PictureDown2X, Down, 2),
      ButtonRow("KestovaButton_PictureDisabled", &KestovaButton::PictureDisabled, Disabled),
      ButtonRow("KestovaButton_PictureDisabled2X", &KestovaButton::PictureDisabled2X, Disabled, 2),
      ButtonRow("KestovaButton_BGPictureNormal", &KestovaButton::BGPictureNormal, Image),
      ButtonRow("KestovaButton_BGPictureOver", &KestovaButton::BGPictureOver, Image, 0, true),
      // The image style shows its pressed picture only under the pointer.
      ButtonRow("KestovaButton_BGPictureDown", &KestovaButton::BGPictureDown, ImageDown, 0, true),
      // Every disabled button shows the normal background picture.
      ButtonRow("KestovaButton_BGPictureNormalDisabled", &KestovaButton::BGPictureNormal, ImageDisabled),

      PictureRow{"KestovaAvatar_Image",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* a = PlaceOn<KestovaAvatar>(w, 10, 10, 64, 64);
                   a->Image(p);
                   return Held{a, [a](const Pic& q) { a->Image(q); }};
                 }},
      PictureRow{"KestovaAvatarGroupItem_Image",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* group = PlaceOn<KestovaAvatarGroup>(w, 10, 10, 200, 48);
                   // The picture enters through the constructor here, so the Image setter is first
                   // used when give is called. Rows for other items built with a picture, such as
                   // the tab, segment and slide, work the same way.
                   auto item = fw::New<KestovaAvatarGroupItem>(QStringLiteral("Ann"), p);
                   group->Add(item);
                   return Held{group, [item](const Pic& q) { item->Image(q); }};
                 },
                 true, false},
      PictureRow{"KestovaCard_Image",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* c = PlaceOn<KestovaCard>(w, 10, 10, 200, 260);
                   c->Header(QStringLiteral("Header"));
                   c->Content(QStringLiteral("Content"));
                   c->Image(p);
                   return Held{c, [c](const Pic& q) { c->Image(q); }};
                 },
                 true, true, true, 0, 64},
      PictureRow{"KestovaCommandBarButton_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaCommandBar>(w, 10, 10, 48, 200);
                   // Placed inside a bar, which is the control returned as shown; the button is
                   // only reached through the handle that give copies.
                   auto button = fw::New<KestovaCommandBarButton>(p, QStringLiteral("Tip"), nullptr);
                   button->IconShift(false);
                   bar->Add(button);
                   return Held{bar, [button](const Pic& q) { button->Icon(q); }};
                 }},
      PictureRow{"KestovaFieldLabelBase_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   // The row is named after the base class that has the setter, while the object
                   // placed is the derived KestovaFieldLabel. The ribbon row does likewise with
                   // KestovaRibbonButtonLarge.
                   auto* f = PlaceOn<KestovaFieldLabel>(w, 10, 10, 240, 32);
                   f->Label(QStringLiteral("Name"));
                   f->LabelWidth(90);
                   f->Icon(p);
                   return Held{f, [f](const Pic& q) { f->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaFieldLabelBase_ClearIcon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* f = PlaceOn<KestovaFieldLabel>(w, 10, 10, 240, 32);
                   // The clear icon needs more than its setter to be visible: a field linked to
                   // the label, text in that field, and the clear button switched on. The field
                   // goes straight to the window's AddControl, and give captures only the label.
                   auto* field = new fw::DesktopTextField;
                   w.AddControl(field);
                   field->Text(QStringLiteral("text"));
                   f->Field(field);
                   f->ShowClearButton(true);
                   f->ClearIcon(p);
                   return Held{f, [f](const Pic& q) { f->ClearIcon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaImageWell_Image",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* well = PlaceOn<KestovaImageWell>(w, 10, 10, 200, 150);
                   well->Image(p);
                   return Held{well, [well](const Pic& q) { well->Image(q); }};
                 },
                 true, true, true, 0, 48},
      PictureRow{"KestovaLayoutCanvas_Backdrop",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* c = PlaceOn<KestovaLayoutCanvas>(w, 10, 10, 200, 150);
                   c->Backdrop(p);
                   return Held{c, [c](const Pic& q) { c->Backdrop(q); }};
                 },
                 true, true, true, 0, 48},
      PictureRow{"KestovaLink_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* l = PlaceOn<KestovaLink>(w, 10, 10, 200, 30);
                   l->Text(QStringLiteral("Link"));
                   l->Icon(p);
                   return Held{l, [l](const Pic& q) { l->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaDrillMenuItem_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* menu = PlaceOn<KestovaDrillMenu>(w, 10, 10, 285, 200);
                   auto item = fw::New<KestovaDrillMenuItem>(QStringLiteral("Row"), p, -1);
                   item->ShiftIcon(false);
                   menu->AddItem(item);
                   return Held{menu, [item](const Pic& q) { item->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaNote_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* n = PlaceOn<KestovaNote>(w, 10, 10, 300, 80);
                   n->Title(QStringLiteral("Title"));
                   n->Content(QStringLiteral("Content"));
                   n->Icon(p);
                   return Held{n, [n](const Pic& q) { n->Icon(q); }};
                 },
                 true, true, false, 0, 16},
      PictureRow{"KestovaPanelSelectorItem_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* s = PlaceOn<KestovaPanelSelector>(w, 10, 10, 300, 110);
                   auto tile = fw::New<KestovaPanelSelectorItem>(p, QStringLiteral("Tile"), QStringLiteral("About"));
                   // The tile gets a fixed size of 120, passed as a string, so its extent does not
                   // depend on its texts. The background row below uses the same size.
                   tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
                   tile->SizeValue(QStringLiteral("120"));
                   s->Add(tile);
                   return Held{s, [tile](const Pic& q) { tile->Icon(q); }};
                 },
                 true, false},
      PictureRow{"KestovaPanelSelectorItem_BackgroundImage",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* s = PlaceOn<KestovaPanelSelector>(w, 10, 10, 300, 110);
                   // Uses the constructor without a picture, so the tile has no icon and the
                   // background set below is the only picture on it.
                   auto tile = fw::New<KestovaPanelSelectorItem>(QStringLiteral("Tile"), QStringLiteral("About"));
                   tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
                   tile->SizeValue(QStringLiteral("120"));
                   tile->BackgroundImageMode(KestovaPanelSelectorItem::BackgroundModes::Stretch);
                   tile->BackgroundImage(p);
                   s->Add(tile);
                   return Held{s, [tile](const Pic& q) { tile->BackgroundImage(q); }};
                 },
                 true, false},
      PictureRow{"KestovaSpinner_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* s = PlaceOn<KestovaSpinner>(w, 10, 10, 64, 64);
                   s->Icon(p);
                   return Held{s, [s](const Pic& q) { s->Icon(q); }};
                 },
                 true, true, false},
      PictureRow{"KestovaRibbonButton_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* r = PlaceOn<KestovaRibbon>(w, 10, 10, 400, 114);
                   auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
                   auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group"));
                   // The button sits three levels down, in a group, in a tab, in the ribbon. Each
                   // level is attached before the ribbon is returned as shown, and give later
                   // reaches the button directly through its handle.
                   auto button = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Button"), p);
                   button->IconShift(false);
                   group->AddItem(button);
                   tab->AddGroup(group);
                   r->AddTab(tab);
                   return Held{r, [button](const Pic& q) { button->Icon(q); }};
                 },
                 true, true, true, 0, 32},
      PictureRow{"KestovaSegButtonItem_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* s = PlaceOn<KestovaSegButton>(w, 10, 10, 240, 32);
                   auto segment = fw::New<KestovaSegButtonItem>(QStringLiteral("One"), p, fw::Variant());
                   s->AddItem(segment);
                   // A second segment without a picture, so the given picture appears once in the
                   // control.
                   s->AddItem(QStringLiteral("Two"));
                   return Held{s, [segment](const Pic& q) { segment->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaSlideshowItem_Image",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* s = PlaceOn<KestovaSlideshow>(w, 10, 10, 200, 150);
                   auto slide = fw::New<KestovaSlideshowItem>(p, QStringLiteral("Title"), QStringLiteral("Content"));
                   s->Add(slide);
                   return Held{s, [slide](const Pic& q) { slide->Image(q); }};
                 },
                 true, false, false, 0, 48},
      PictureRow{"KestovaStatusBarItem_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaStatusBar>(w, 10, 10, 300, 26);
                   auto item = fw::New<KestovaStatusBarItem>();
                   item->Size(KestovaStatusBarItem::Sizes::Contents);
                   item->Text(QStringLiteral("Ready"));
                   item->Icon(p);
                   bar->AddItem(item);
                   return Held{bar, [item](const Pic& q) { item->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaStepBarItem_IconActive",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaStepBar>(w, 10, 10, 320, 64);
                   auto step = fw::New<KestovaStepBarItem>(QStringLiteral("One"), QStringLiteral("First"));
                   // The active icon goes on the step at index 0, and SelectedItem(0) below makes
                   // that step the active one. Selecting index 1 instead would leave this picture
                   // undrawn.
                   step->IconActive(p);
                   bar->Add(step);
                   bar->Add(fw::New<KestovaStepBarItem>(QStringLiteral("Two"), QStringLiteral("Second")));
                   bar->SelectedItem(0);
                   return Held{bar, [step](const Pic& q) { step->IconActive(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaStepBarItem_IconInactive",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaStepBar>(w, 10, 10, 320, 64);
                   bar->Add(fw::New<KestovaStepBarItem>(QStringLiteral("One"), QStringLiteral("First")));
                   // The mirror of the row above: the icon goes on the second step, index 1, while
                   // SelectedItem(0) selects the first, so this step is drawn as inactive.
                   auto step = fw::New<KestovaStepBarItem>(QStringLiteral("Two"), QStringLiteral("Second"));
                   step->IconInactive(p);
                   bar->Add(step);
                   bar->SelectedItem(0);
                   return Held{bar, [step](const Pic& q) { step->IconInactive(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaTabBarItem_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaTabBar>(w, 10, 10, 300, 40);
                   auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("Tab"), p);
                   bar->Add(tab);
                   return Held{bar, [tab](const Pic& q) { tab->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaTextField_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* f = PlaceOn<KestovaTextField>(w, 10, 10, 240, 32);
                   f->Icon(p);
                   return Held{f, [f](const Pic& q) { f->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaThumbListItem_Value",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* list = PlaceOn<KestovaThumbList>(w, 10, 10, 300, 150);
                   auto item = fw::New<KestovaThumbListItem>(p, QStringLiteral("Thumb"));
                   // The row marks refreshes as false and setterRepaints as true: a Refresh of the
                   // list is not expected to draw the picture anew, while assigning a new Value
                   // is.
                   list->Add(item);
                   return Held{list, [item](const Pic& q) { item->Value(q); }};
                 },
                 true, false, true, 0, 48},
      PictureRow{"KestovaTreeViewNode_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* tree = PlaceOn<KestovaTreeView>(w, 10, 10, 300, 120);
                   tree->ColumnCount(1);
                   // Here the picture belongs to the node itself, as its third constructor
                   // argument, so CustomPictures is not switched on as it is in TreeRow, where the
                   // node's picture is null.
                   auto node = fw::New<KestovaTreeViewNode>(QStringLiteral("Node"), false, p, fw::Variant(), false,
                                                            false, false, 0, false, false, false);
                   tree->AddNode(node);
                   return Held{tree, [node](const Pic& q) { node->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      TreeRow("KestovaTreeView_IconFolderCollapsed", &KestovaTreeView::IconFolderCollapsed, false, false),
      TreeRow("KestovaTreeView_IconFolderCollapsedSelected", &KestovaTreeView::IconFolderCollapsedSelected, false,
              true),
      TreeRow("KestovaTreeView_IconFolderExpanded", &KestovaTreeView::IconFolderExpanded, true, false),
      TreeRow("KestovaTreeView_IconFolderExpandedSelected", &KestovaTreeView::IconFolderExpandedSelected, true, true),
      TreeRow("KestovaTreeView_IconUnchecked", &KestovaTreeView::IconUnchecked, false, false),
      TreeRow("KestovaTreeView_IconUncheckedSelected", &KestovaTreeView::IconUncheckedSelected, false, true),
      TreeRow("KestovaTreeView_IconChecked", &KestovaTreeView::IconChecked, true, false),
      TreeRow("KestovaTreeView_IconCheckedSelected", &KestovaTreeView::IconCheckedSelected, true, true),
      TreeRow("KestovaTreeView_IconRemove", &KestovaTreeView::IconRemove, false, false),
      TreeRow("KestovaTreeView_IconRemoveSelected", &KestovaTreeView::IconRemoveSelected, false, true),
      TreeRow("KestovaTreeView_IconReorder", &KestovaTreeView::IconReorder, false, false),
      TreeRow("KestovaTreeView_IconReorderSelected", &KestovaTreeView::IconReorderSelected, false, true),
      PictureRow{"KestovaAccordionItem_Icon",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* a = PlaceOn<KestovaAccordion>(w, 10, 10, 300, 200);
                   a->Animated(false);
                   // The section's content is a new, empty container, so the item's icon is the
                   // only picture in the accordion.
                   auto item = fw::New<KestovaAccordionItem>(p, QStringLiteral("Section"), new fw::DesktopContainer);
                   a->AddItem(item);
                   return Held{a, [item](const Pic& q) { item->Icon(q); }};
                 },
                 true, true, true, 0, 16},
      PictureRow{"KestovaActionBar_AddButton",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaActionBar>(w, 10, 10, 200, 30);
                   bar->AddButton(p);
                   return Held{bar, [bar](const Pic& q) {
                                 // AddButton only appends, so calling it alone would leave the old
                                 // picture on screen beside the new one. Clearing first keeps the
                                 // bar at one button. As this replaces the button instead of
                                 // setting its picture, assignAgain is false.
                                 bar->RemoveAll();
                                 bar->AddButton(q);
                               }};
                 },
                 false, true, true, 0, 16},
      PictureRow{"KestovaActionBar_InsertButton",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* bar = PlaceOn<KestovaActionBar>(w, 10, 10, 200, 30);
                   // A button without a picture comes first, so that the insertion at index 0 goes
                   // in front of an existing button and differs from a plain append.
                   bar->AddButton(nullptr);
                   bar->InsertButton(0, p);
                   return Held{bar, [bar](const Pic& q) {
                                 // Removing index 0 before inserting there keeps the bar at two
                                 // buttons: [p, none] becomes [none], then [q, none]. Inserting
                                 // first would put q at index 0 and the removal would then take q
                                 // away again, leaving p.
                                 bar->RemoveButton(0);
                                 bar->InsertButton(0, q);
                               }};
                 },
                 false, true, true, 0, 16},
      PictureRow{"KestovaListbox_RowPicture",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* list = PlaceOn<KestovaListbox>(w, 10, 10, 300, 150);
                   // The row must exist before RowPicture can address it; index 0 is this first
                   // and only row, both here and in give.
                   list->AddRow(QStringLiteral("Row"));
                   list->RowPicture(0, p);
                   return Held{list, [list](const Pic& q) { list->RowPicture(0, q); }};
                 },
                 true, true, true, 0, 16},
      // A picture in a cell's value: the grid keeps each row's picture, and
      // a row picture follows the pictures in its cells.
      PictureRow{"KestovaGrid_CellPicture",
                 [](fw::DesktopWindow& w, const Pic& p) {
                   auto* grid = PlaceOn<KestovaGrid>(w, 10, 10, 300, 150);
                   grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"), 120));
                   auto row = fw::New<KestovaGridRow>();
                   // The key "a" must equal the column's identifier above, and give has to write
                   // to the same key, or the new picture would go to a value that no column shows.
                   row->Value(QStringLiteral("a"), fw::Variant(p));
                   grid->AddRow(row);
                   return Held{grid, [grid, row](const Pic& q) {
                                 // Writing the value does not go through a picture setter on the
                                 // grid, so give drops the kept picture of row 0 and then
                                 // refreshes. Without the InvalidateRow call, the Refresh could
                                 // draw the old picture again. The repaint thus comes from give
                                 // itself, and assignAgain is false.
                                 row->Value(QStringLiteral("a"), fw::Variant(q));
                                 grid->InvalidateRow(0);
                                 grid->Refresh();
                               }};
                 },
                 false, true, true, 0, 16},
  };
  // The cases live in a temporary list that is gone when the loop ends, long before a row's make
  // runs. The lambdas therefore capture c by value, which copies the whole OptionCase; capturing
  // by reference would leave them dangling.
  for (const OptionCase& c : {OptionCase{"KestovaOptionBox_IconChecked", &KestovaOptionBox::IconChecked,
                                          KestovaOptionBox::Values::Checked},
                               OptionCase{"KestovaOptionBox_IconUnchecked", &KestovaOptionBox::IconUnchecked,
                                          KestovaOptionBox::Values::Unchecked},
                               OptionCase{"KestovaOptionBox_IconIndeterminate", &KestovaOptionBox::IconIndeterminate,
                                          KestovaOptionBox::Values::Indeterminate}}) {
    rows.push_back(PictureRow{c.name,
                              [c](fw::DesktopWindow& w, const Pic& p) {
                                auto* box = PlaceOn<KestovaOptionBox>(w, 10, 10, 200, 32);
                                box->Type(KestovaOptionBox::Types::Custom);
                                box->Caption(QStringLiteral("Option"));
                                // Chooses which of the three pictures is drawn, so the row for
                                // IconIndeterminate puts the box in the Indeterminate value before
                                // its picture is set.
                                box->Value(c.value);
                                (box->*c.set)(p);
                                // Copies c a second time, so that give does not depend on the row
                                // or its make still existing.
                                return Held{box, [box, c](const Pic& q) { (box->*c.set)(q); }};
                              },
                              true, true, true, 0, 16});
  }
  return rows;
}

// Setters the script finds that no drawing reads their picture through:
// the table names them with what stands for the picture on the screen.
//   KestovaButton_BGPictureDisabled: stored and returned; a disabled button
//     shows BGPictureNormal (row KestovaButton_BGPictureNormalDisabled).
//   KestovaTreeView_IconCheckedHover, _IconUncheckedHover,
//     _IconFolderCollapsedHover, _IconFolderExpandedHover, _IconRemoveHover,
//     _IconReorderHover: the row under the pointer, through the same setter
//     and row key as the Selected rows.
//   PropertyListChild_ValuePicture: read once, when the child is added,
//     into the list's cell (the Listbox rows show a held picture).
inline const char* const kSamePath[] = {
    "KestovaButton_BGPictureDisabled",
    "KestovaTreeView_IconCheckedHover",       "KestovaTreeView_IconUncheckedHover",
    "KestovaTreeView_IconFolderCollapsedHover", "KestovaTreeView_IconFolderExpandedHover",
    "KestovaTreeView_IconRemoveHover",        "KestovaTreeView_IconReorderHover",
    "PropertyListChild_ValuePicture",
};

}  // namespace pictures
