// The ribbon demonstration window. Sections:
//   1. The window's design: the controls in creation order
//   2. The option boxes
//   3. The sample ribbon (krDemo's Opening)
//   4. The log, the captions ribbon and Find

#include "demos/bars/wndRibbon.h"

#include "app/shell/ProjectPictures.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/ccRibbonRadio.h"
#include "demos/shared/ccTabTwo.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopProgressWheel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;

namespace {

// For controls that hold their designed distance from the window's top left corner and keep their
// size when the window is resized.
constexpr auto kLeftTop = Locks::Left | Locks::Top;

// The adjacent literals join into one paragraph with no line break in it. The text is plain ASCII,
// so the fromLatin1 call that loads it into txtTest changes no character.
const char* const kLorem =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Maecenas cursus turpis at scelerisque consequat. "
    "Suspendisse nec congue lectus. Proin semper augue sit amet sapien scelerisque, sit amet tincidunt ex "
    "condimentum. Nam eu gravida mi, quis mattis leo. Vivamus imperdiet, justo sed tristique pretium, mauris magna "
    "ullamcorper sapien, condimentum congue sapien turpis eu ligula. Aenean ac dictum leo. Nam a sodales sem. Mauris "
    "rhoncus, dui id condimentum blandit, augue magna aliquet justo, et accumsan purus velit et orci. Integer in mi "
    "tortor. Sed sit amet egestas nisi. Integer vel est nec nibh laoreet consequat eget fermentum enim. Morbi euismod "
    "dignissim purus. Sed ac ipsum vel velit dapibus eleifend blandit ac enim.";

// A ribbon's designed colours, as #RRGGBB; they show only under
// CustomColors, which both designs leave off.
struct RibbonColors {
  // NewRibbon reads these fields by name, but kDemoColors fills them by position. They share one
  // type, so a field inserted or moved here silently shifts the colours after it; change the
  // initialiser in the same step.
  uint32_t background, buttonBackground, buttonBackgroundDown, buttonBackgroundHover;
  uint32_t buttonBorder, buttonBorderDown, buttonBorderHover;
  uint32_t buttonText, buttonTextDown, buttonTextHover;
  uint32_t groupBackground, groupBorder, groupText, groupTextDown, groupTextHover;
  uint32_t tabBackground;
};

// In field order: the first value, 0xFC74C9, is background, the eleventh, 0xC72F29, is
// groupBackground, and the sixteenth, 0xFB0010, is tabBackground.
constexpr RibbonColors kDemoColors{0xFC74C9, 0x1D1D7E, 0x1F1847, 0x1407BD, 0x5929AB, 0x7546DC, 0x8D85B8, 0xFFFEFE,
                                   0xFFFEFE, 0x000000, 0xC72F29, 0x761325, 0xFFFEFE, 0x000000, 0xFFFEFE, 0xFB0010};
// The empty braces set each field to 0, which rgb turns into black.
constexpr RibbonColors kCaptionsColors{};

// Shifts each channel down to the lowest byte and masks off the rest: 0xFC74C9 gives red 0xFC
// (252), green 0x74 (116) and blue 0xC9 (201). Bits above the lowest 24 are dropped.
Color rgb(uint32_t hex) { return Color::RGB(int(hex >> 16) & 0xFF, int(hex >> 8) & 0xFF, int(hex) & 0xFF); }

// Applies the settings krDemo and krCaptions have in common; position, height, colours, tab bar
// and tab index are what differ. The ribbon comes back without handlers and not yet on the window,
// so the caller has to call AddControl and attach its events.
KestovaRibbon* NewRibbon(const QString& name, int top, int height, const RibbonColors& c, bool tabBarVisible,
                         int tabIndex) {
  // 842 is kDesignWidth, so the ribbon spans the window, and the locks on both sides keep it doing
  // so when the window grows wider.
  auto* ribbon = fw::Place(new KestovaRibbon, name, 0, top, 842, height, Locks::Left | Locks::Top | Locks::Right);
  ribbon->AllowFocus(false);
  ribbon->AllowFocusRing(true);
  ribbon->AllowTabs(false);
  ribbon->BackgroundColor(rgb(c.background));
  ribbon->ButtonBackgroundColor(rgb(c.buttonBackground));
  ribbon->ButtonBackgroundColorDown(rgb(c.buttonBackgroundDown));
  ribbon->ButtonBackgroundColorHover(rgb(c.buttonBackgroundHover));
  ribbon->ButtonBorderColor(rgb(c.buttonBorder));
  ribbon->ButtonBorderColorDown(rgb(c.buttonBorderDown));
  ribbon->ButtonBorderColorHover(rgb(c.buttonBorderHover));
  ribbon->ButtonTextColor(rgb(c.buttonText));
  ribbon->ButtonTextColorDown(rgb(c.buttonTextDown));
  ribbon->ButtonTextColorHover(rgb(c.buttonTextHover));
  ribbon->CustomColors(false);
  ribbon->GroupBackgroundColor(rgb(c.groupBackground));
  ribbon->GroupBorderColor(rgb(c.groupBorder));
  ribbon->GroupTextColor(rgb(c.groupText));
  ribbon->GroupTextColorDown(rgb(c.groupTextDown));
  ribbon->GroupTextColorHover(rgb(c.groupTextHover));
  ribbon->HasBorder(true);
  ribbon->LockUpdate(false);
  ribbon->ShiftIconsByStyle(true);
  ribbon->Style(KestovaRibbon::Styles::Automatic);
  ribbon->TabBackgroundColor(rgb(c.tabBackground));
  // RibbonColors has no fields for the remaining tab colours or for the ticks, so both ribbons get
  // black for them.
  const Color black = Color::RGB(0, 0, 0);
  ribbon->TabBackgroundColorHover(black);
  ribbon->TabBarVisible(tabBarVisible);
  ribbon->TabBorderColor(black);
  ribbon->TabBorderColorHover(black);
  ribbon->TabCaretColor(black);
  ribbon->TabCaretColorDown(black);
  ribbon->TabCaretColorHover(black);
  ribbon->TabIndex(tabIndex);
  ribbon->TabTextColor(black);
  ribbon->TabTextColorHover(black);
  ribbon->TabTextColorSelected(black);
  ribbon->TickColor(black);
  ribbon->TickColorDown(black);
  ribbon->TickColorHover(black);
  ribbon->Transparent(false);
  return ribbon;
}

// A text field of the window's design: white ground, black text.
fw::DesktopTextField* NewField(const QString& name, int left, int top, int width, Locks locks, int tabIndex) {
  auto* field = fw::Place(new fw::DesktopTextField, name, left, top, width, 22, locks);
  field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  field->TextColor(Color::RGB(0, 0, 0));
  field->HasBorder(true);
  field->TabIndex(tabIndex);
  return field;
}

// Left edge, size and rows are the same for the three hosted menus; top and tab index vary. The
// caller adds the menu to the window.
fw::DesktopPopupMenu* NewNumbersMenu(const QString& name, int top, int tabIndex) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, 143, top, 80, 22, kLeftTop);
  // One row for each line, ten in all. The rows have to be in before row 0, "One", can be selected
  // on the next line.
  menu->InitialValue(QStringLiteral("One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen"));
  menu->SelectedRowIndex(0);
  menu->TabIndex(tabIndex);
  return menu;
}

// What a button is called in the log: its caption, else its help tag.
QString CaptionOrHelpTag(const KestovaRibbonButton& button) {
  // The caption wins where both are set: "Help" is logged by its caption, not as "Get Help &
  // Support". The result is empty when the button has neither, and krDemo_ButtonMenu handles that
  // case itself.
  return button.Caption().isEmpty() ? button.HelpTag() : button.Caption();
}

}  // namespace

// ---- 1. The window's design ----------------------------------------------------------

wndRibbon::wndRibbon(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // 296 + 104 = 400, the design height, so the log sits on the window's bottom edge. It is locked
  // there and not at the top, so a taller window moves it down and leaves its height alone.
  lstEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 0, 296, 842, 104,
                         Locks::Left | Locks::Right | Locks::Bottom);
  // Two columns for the two cells LogMessage writes: a quarter of the width for the event name,
  // the rest for its details.
  lstEvents_->ColumnCount(2);
  lstEvents_->ColumnWidths(QStringLiteral("25%,*"));
  lstEvents_->HasHeader(false);
  // With the header off, the design's first line is the log's first row.
  lstEvents_->InitialValue(QStringLiteral("Event\tInfo"));
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->AllowAutoHideScrollbars(true);
  lstEvents_->RequiresSelection(false);
  lstEvents_->TabIndex(1);
  AddControl(lstEvents_);

  // Makes a ticked box at the left edge and adds it to the window. It returns the box without a
  // handler, because the two callers attach different ones.
  auto box = [this](const char* name, const QString& caption, int top, int tabIndex) {
    auto* b = fw::Place(new fw::DesktopCheckBox(caption), QLatin1String(name), 20, top, 144, 20, kLeftTop);
    b->Value(true);  // before its handler: the ribbon starts enabled, its tab bar shown
    b->TabIndex(tabIndex);
    AddControl(b);
    return b;
  };
  chkEnabled_ = box("chkEnabled", QStringLiteral("Enabled"), 200, 2);
  // The handler uses krDemo_ without a null check, and krDemo_ is made only further down. The box
  // must therefore not change its value between here and there, which is also why box() ticks it
  // before any handler is attached.
  chkEnabled_->ValueChanged = [this] { chkEnabled_ValueChanged(chkEnabled_); };
  chkEnabled1_ = box("chkEnabled1", QStringLiteral("TabBarVisible"), 232, 3);
  chkEnabled1_->ValueChanged = [this] { chkEnabled1_ValueChanged(chkEnabled1_); };

  krDemo_ = NewRibbon(QStringLiteral("krDemo"), 0, 135, kDemoColors, true, 0);
  AddControl(krDemo_);
  // The closures below are stored in the ribbon itself, so the plain pointer they capture lives as
  // long as they do. It is what the handlers receive as their sender.
  KestovaRibbon* demo = krDemo_;
  // krDemo_Opening wraps pwTest_, fldTest_ and the other hosted controls, which are created below.
  // The event must not be raised before the constructor has made them, or the items would be built
  // on null pointers.
  krDemo_->Opening = [this, demo] { krDemo_Opening(demo); };
  krDemo_->ButtonClick = [this, demo](const KestovaRibbon::ButtonRef& b) { krDemo_ButtonClick(demo, b); };
  krDemo_->ButtonMenu = [this, demo](const KestovaRibbon::ButtonRef& b, const fw::Ref<fw::DesktopMenuItem>& e) {
    krDemo_ButtonMenu(demo, b, e);
  };
  krDemo_->TabChange = [this, demo] { krDemo_TabChange(demo); };

  // The controls krDemo hosts wait out of sight until it places them.
  pwTest_ = fw::Place(new fw::DesktopProgressWheel, QStringLiteral("pwTest"), 305, -107, 16, 16, kLeftTop);
  pwTest_->Transparent(true);
  pwTest_->AllowTabStop(false);
  pwTest_->TabIndex(11);
  AddControl(pwTest_);

  // Its bottom edge lies at -157 + 20 = -137, so the whole bar is above the window's visible area.
  pbTest_ = fw::Place(new fw::DesktopProgressBar, QStringLiteral("pbTest"), 13, -157, 100, 20, kLeftTop);
  pbTest_->Maximum(100);
  pbTest_->Value(0);
  pbTest_->Indeterminate(false);
  pbTest_->AllowTabStop(false);
  pbTest_->TabIndex(12);
  AddControl(pbTest_);

  // The two containers do not go through fw::Place and AddControl like the other controls. Name
  // and locks are set by hand, and EmbedWithin then gives them their window and bounds in one
  // call.
  auto* tabTwo = new ccTabTwo;
  tabTwo->Name(QStringLiteral("ccTabTwo1"));
  tabTwo->LockLeft(true);
  tabTwo->LockTop(true);
  tabTwo->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  tabTwo->HasBackgroundColor(false);
  tabTwo->Transparent(true);
  tabTwo->AllowFocus(false);
  tabTwo->AllowFocusRing(false);
  tabTwo->AllowTabs(true);
  tabTwo->TabIndex(13);
  tabTwo->EmbedWithin(this, 641, -157, 300, 60);
  ccTabTwo1_ = tabTwo;

  auto* radio = new ccRibbonRadio;
  radio->Name(QStringLiteral("ccRibbonRadio1"));
  radio->LockLeft(true);
  radio->LockTop(true);
  radio->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  radio->HasBackgroundColor(false);
  radio->Transparent(false);
  radio->AllowFocus(false);
  radio->AllowFocusRing(false);
  radio->AllowTabs(true);
  radio->TabIndex(10);
  // At 161 points high it reaches down to -157 + 161 = 4, inside the window. What hides it is its
  // left position: the right edge is at -165 + 112 = -53. Keep that in mind when changing either
  // number.
  radio->EmbedWithin(this, -165, -157, 112, 161);
  ccRibbonRadio1_ = radio;

  // The menus are created from the last to the first, while their tab indexes 5, 6 and 7 follow
  // the order pmTest, pmTest1, pmTest2 in which krDemo_Opening stacks them in one column.
  pmTest2_ = NewNumbersMenu(QStringLiteral("pmTest2"), -99, 7);
  AddControl(pmTest2_);
  pmTest1_ = NewNumbersMenu(QStringLiteral("pmTest1"), -125, 6);
  AddControl(pmTest1_);
  pmTest_ = NewNumbersMenu(QStringLiteral("pmTest"), -152, 5);
  AddControl(pmTest_);

  txtTest_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("txtTest"), 351, -291, 216, 200, kLeftTop);
  txtTest_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  txtTest_->TextColor(Color::RGB(0, 0, 0));
  txtTest_->MultiLine(true);
  txtTest_->HasBorder(true);
  txtTest_->AllowStyledText(true);
  txtTest_->AllowSpellChecking(true);
  txtTest_->Text(QString::fromLatin1(kLorem));
  txtTest_->TabIndex(9);
  AddControl(txtTest_);

  fldTest_ = NewField(QStringLiteral("fldTest"), 0, -67, 113, kLeftTop, 4);
  AddControl(fldTest_);

  // Starts at 135, where krDemo's height ends, and reaches down to 188, just above the check boxes
  // at 200. The false hides its tab bar, so krCaptions_Opening has to select the tab itself.
  krCaptions_ = NewRibbon(QStringLiteral("krCaptions"), 135, 53, kCaptionsColors, false, 15);
  AddControl(krCaptions_);
  KestovaRibbon* captions = krCaptions_;
  krCaptions_->Opening = [this, captions] { krCaptions_Opening(captions); };

  fldCaptionsField_ = NewField(QStringLiteral("fldCaptionsField"), 143, 155, 80, kLeftTop, 0);
  // This field goes straight to the ribbon, not to the window as krDemo's hosted controls do. Its
  // designed place, 155 to 177 from the top, already lies within the ribbon's 135 to 188.
  krCaptions_->AddControl(fldCaptionsField_);

  gbSearch_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Search")), QStringLiteral("gbSearch"), 553, 200, 269,
                        84, Locks::Top | Locks::Right);
  gbSearch_->TabIndex(16);
  AddControl(gbSearch_);
  // Placed in window coordinates although its parent is the group box: 573 to 715 falls between
  // the box's edges at 553 and 822, and the button follows at 727.
  fldFind_ = NewField(QStringLiteral("fldFind"), 573, 236, 142, Locks::Left | Locks::Top | Locks::Right, 0);
  gbSearch_->AddControl(fldFind_);
  btnFind_ = fw::Place(new fw::DesktopButton(QStringLiteral("Find")), QStringLiteral("btnFind"), 727, 237, 80, 20,
                       Locks::Left | Locks::Top | Locks::Right);
  btnFind_->TabIndex(1);
  gbSearch_->AddControl(btnFind_);
  btnFind_->Pressed = [this] { btnFind_Pressed(); };
}

// The members are QPointers, which own nothing, so there is nothing for this destructor to release
// by hand.
wndRibbon::~wndRibbon() = default;

// ---- 2. The option boxes ---------------------------------------------------------------

// A disabled ribbon draws its tabs and buttons disabled and takes no
// pointer input; its hosted controls keep their own Enabled.
void wndRibbon::chkEnabled_ValueChanged(fw::DesktopCheckBox* sender) { krDemo_->Enabled(sender->Value()); }

// Runs on changes only. The ribbon is created with its tab bar shown and the box already ticked,
// so the two agree from the start without a call.
void wndRibbon::chkEnabled1_ValueChanged(fw::DesktopCheckBox* sender) { krDemo_->TabBarVisible(sender->Value()); }

// ---- 3. The sample ribbon ------------------------------------------------------------------

void wndRibbon::krDemo_Opening(KestovaRibbon* sender) {
  using namespace ProjectPictures;
  using Button = fw::Ref<KestovaRibbonButton>;
  // Held back until the whole sample is in: one drawing of the result.
  sender->LockUpdate(true);

  // The sample menu, shared by "File", "New" and the first tool button.
  auto menu = fw::New<fw::DesktopMenuItem>();
  // Each text is paired with the function that supplies its picture, not with the picture itself.
  // A null function means the entry gets no icon, and the loop below tests for it before calling.
  const std::pair<const char*, PictureRef (*)()> entries[] = {{"One", &imgArrowLeft2018},
                                                              {"Two", &imgArrowRight2018},
                                                              {"Three", &imgHome2018},
                                                              {"-", nullptr},
                                                              {"ROCKET!", &imgNoteRocket},
                                                              {"-", nullptr},
                                                              {"This", nullptr},
                                                              {"is", nullptr},
                                                              {"a", nullptr},
                                                              {"button", nullptr},
                                                              {"menu", nullptr}};
  for (const auto& [text, icon] : entries) {
    auto entry = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text));
    if (icon) entry->Icon(icon());
    menu->AddMenu(entry);
  }

  sender->StaticButton(fw::New<KestovaRibbonButton>(QStringLiteral("File")));
  // StaticButton has to be set before it can be read back here. The same menu object also hangs on
  // two other buttons, so a chosen entry alone does not tell where it came from; krDemo_ButtonMenu
  // logs the button with it.
  sender->StaticButton()->Menu(menu);

  auto mainTab = fw::New<KestovaRibbonTab>(QStringLiteral("Main"));
  sender->AddTab(mainTab);
  sender->SelectedTab(mainTab);  // logs "TabChange" | "Main" while the tab is still empty

  // "Main", group 1: a share of the width between 110 and 200 points.
  auto percentage = fw::New<KestovaRibbonGroup>(QStringLiteral("Percentage"));
  // Width takes its rule as text: "30%" is a share, "flex" takes what is left and a bare number is
  // points. Of the full 842 points, 30% would be about 253, so at the designed size MaxWidth holds
  // the group at 200.
  percentage->Width(QStringLiteral("30%"));
  percentage->MinWidth(110);
  percentage->MaxWidth(200);
  mainTab->AddGroup(percentage);
  Button newButton = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("New"), imgNew2018());
  newButton->Menu(menu);
  percentage->AddItem(newButton);
  Button open = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Open"), imgOpen2018());
  // chkEnabled switches the ribbon as a whole and does not touch this flag, so Open stays disabled
  // while the box is ticked.
  open->Enabled(false);
  percentage->AddItem(open);
  auto output = fw::New<KestovaRibbonColumn>();
  output->MinWidth(24);
  output->HelpTag(QStringLiteral("Output"));
  // The column joins its group while still empty and is filled afterwards. The order does not
  // matter, as the "Share..." button added late to the tools column shows.
  percentage->AddItem(output);
  output->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Save"), imgSave2018()));
  Button saveAs = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Save As..."), cut());
  saveAs->IconShift(false);
  output->AddItem(saveAs);
  output->AddItem(fw::New<KestovaRibbonSeparator>());
  output->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Import"), imgOpen2018()));

  // "Main", group 2: the width the other two leave, with the hosted controls.
  auto flexible = fw::New<KestovaRibbonGroup>();
  // At the designed width this leaves about 842 - 200 - 52 = 590 points, less any room the ribbon
  // needs around its groups.
  flexible->Width(QStringLiteral("flex"));
  flexible->MinWidth(32);
  mainTab->AddGroup(flexible);

  auto tools = fw::New<KestovaRibbonColumn>();
  tools->MinWidth(24);
  // Having a menu, this button reports its choices through ButtonMenu. The two tool buttons after
  // it have none, so a click on them raises ButtonClick and toggles their Active look.
  Button tool1 = fw::New<KestovaRibbonButtonTool>(imgEmail2018());
  tool1->Menu(menu);
  tools->AddItem(tool1);
  tools->AddItem(fw::New<KestovaRibbonButtonTool>(imgEmail2018()));
  tools->AddItem(fw::New<KestovaRibbonButtonTool>(imgEmail2018()));
  // data() hands over the plain pointer held by the QPointer, which would be null if the control
  // did not exist. The constructor must have made the control by now.
  tools->AddItem(fw::New<KestovaRibbonControl>(pwTest_.data(), -1));
  flexible->AddItem(tools);
  // Added after its column joined the group, it still comes last in it.
  Button share = fw::New<KestovaRibbonButtonTool>(imgEmail2018());
  // The button is built from a picture alone, so this tag is the name the log shows for it.
  share->HelpTag(QStringLiteral("Share..."));
  tools->AddItem(share);

  flexible->AddItem(fw::New<KestovaRibbonSeparator>());
  auto field = fw::New<KestovaRibbonControl>(fldTest_.data(), -1);
  field->MinWidth(50);
  flexible->AddItem(field);
  flexible->AddItem(fw::New<KestovaRibbonSeparator>());

  auto menus = fw::New<KestovaRibbonColumn>();
  menus->MinWidth(10);
  menus->AddItem(fw::New<KestovaRibbonControl>(pmTest_.data(), 20));
  // Fully transparent: a separator's room with no line.
  menus->AddItem(fw::New<KestovaRibbonSeparator>(Color::RGB(0, 0, 0, 255)));
  menus->AddItem(fw::New<KestovaRibbonControl>(pmTest1_.data(), -1));
  menus->AddItem(fw::New<KestovaRibbonControl>(pmTest2_.data(), -1));
  menus->AddItem(fw::New<KestovaRibbonSeparator>());
  menus->AddItem(fw::New<KestovaRibbonControl>(pbTest_.data(), -1));
  // Has no menu, so clicking it logs "Test" and switches its Active look on or off.
  menus->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Test")));
  flexible->AddItem(menus);

  // Carries a colour of its own, a light orange, where the separators built without an argument
  // leave the colour to the ribbon.
  flexible->AddItem(fw::New<KestovaRibbonSeparator>(Color::RGB(255, 205, 155)));
  auto text = fw::New<KestovaRibbonControl>(txtTest_.data(), -1);
  text->MinWidth(25);
  flexible->AddItem(text);
  flexible->AddItem(fw::New<KestovaRibbonSeparator>());
  auto radios = fw::New<KestovaRibbonContainer>(ccRibbonRadio1_.data());
  // A minimum of 0 sets no floor, so the container may give up all of its width when the group
  // gets narrow.
  radios->MinWidth(0);
  flexible->AddItem(radios);

  // "Main", group 3: a fixed 52 points.
  auto fixed = fw::New<KestovaRibbonGroup>(QStringLiteral("Static"));
  fixed->Width(QStringLiteral("52"));
  mainTab->AddGroup(fixed);
  Button help = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Help"), imgHelp2018());
  help->HelpTag(QStringLiteral("Get Help & Support"));
  fixed->AddItem(help);

  // "Edit": one caption-less group as wide as the content, holding a page.
  auto editTab = fw::New<KestovaRibbonTab>(QStringLiteral("Edit"));
  sender->AddTab(editTab);
  auto page = fw::New<KestovaRibbonGroup>(QString());
  page->Width(QStringLiteral("100%"));
  page->MinWidth(0);
  // The group is the only one on its tab, so separators would have nothing to divide.
  page->SeparatorHorizontal(false);
  page->SeparatorVertical(false);
  editTab->AddGroup(page);
  // The page keeps its place out of sight until "Edit" is selected, because a ribbon places hosted
  // controls when it lays out the selected tab.
  page->AddItem(fw::New<KestovaRibbonContainer>(ccTabTwo1_.data()));

  // Has no groups. Selecting it shows an empty ribbon, yet it is logged as a TabChange like the
  // others.
  sender->AddTab(fw::New<KestovaRibbonTab>(QStringLiteral("View")));

  // Ends the hold begun at the top of this method. A return added anywhere between the two calls
  // would leave the ribbon locked.
  sender->LockUpdate(false);
}

// ---- 4. The log, the captions ribbon and Find -----------------------------------------

void wndRibbon::LogMessage(const QString& eventName, const QString& details) {
  lstEvents_->AddRow(QStringList{eventName, details});
  // LastRowIndex is read after the row went in, so it is the new row's index. The design's "Event"
  // and "Info" line is row 0, which makes the first logged event row 1.
  lstEvents_->ScrollPosition(lstEvents_->LastRowIndex());
}

void wndRibbon::krDemo_ButtonClick(KestovaRibbon*, const KestovaRibbon::ButtonRef& button) {
  // The row is written before the toggle and does not mention the new state: two clicks on "Save"
  // log the same row twice and leave its Active look as it was.
  LogMessage(QStringLiteral("ButtonClick"), CaptionOrHelpTag(*button));
  button->Active(!button->Active());
}

void wndRibbon::krDemo_ButtonMenu(KestovaRibbon*, const KestovaRibbon::ButtonRef& button,
                                  const fw::Ref<fw::DesktopMenuItem>& entry) {
  // Unlike a click, a menu choice names a bare button by its ID.
  QString name = CaptionOrHelpTag(*button);
  if (name.isEmpty()) name = button->ID;
  // Choosing "Two" under "New" logs "Button: New, Menu: Two". A null entry is accepted and leaves
  // nothing after "Menu: ".
  LogMessage(QStringLiteral("ButtonMenu"),
             QStringLiteral("Button: ") + name + QStringLiteral(", Menu: ") + (entry ? entry->Text() : QString()));
}

void wndRibbon::krDemo_TabChange(KestovaRibbon* sender) {
  const KestovaRibbon::TabRef& tab = sender->SelectedTab();
  // With no tab selected the reference is null, and the row is logged with an empty second cell.
  LogMessage(QStringLiteral("TabChange"), tab ? tab->Caption() : QString());
}

void wndRibbon::krCaptions_Opening(KestovaRibbon* sender) {
  auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Main"));
  sender->AddTab(tab);
  // With the tab bar hidden the user has no tab to click, so the selection is made here.
  // krCaptions has no TabChange handler, so unlike krDemo's it is not logged.
  sender->SelectedTab(tab);

  auto group1 = fw::New<KestovaRibbonGroup>();
  group1->Width(QStringLiteral("100"));
  tab->AddGroup(group1);
  group1->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Item 1")));
  group1->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Item 2")));

  auto group2 = fw::New<KestovaRibbonGroup>();
  // Between two fixed groups of 100 points this one gets about 842 - 200 = 642 at the designed
  // width.
  group2->Width(QStringLiteral("flex"));
  tab->AddGroup(group2);
  auto field = fw::New<KestovaRibbonControl>(fldCaptionsField_.data(), -1);
  // The item also takes the width its group has left, so the field stretches well beyond its
  // designed 80 points.
  field->Width(QStringLiteral("flex"));
  group2->AddItem(field);

  auto group3 = fw::New<KestovaRibbonGroup>();
  group3->Width(QStringLiteral("100"));
  tab->AddGroup(group3);
  for (int i = 0; i < 3; ++i) group3->AddItem(fw::New<KestovaRibbonButtonTool>(ProjectPictures::imgEmail2018()));
}

// Works out the text without showing it; btnFind_Pressed puts it in a message box. The search
// covers krDemo alone, not krCaptions.
QString wndRibbon::FindMessage(const QString& text) const {
  // Every caption holds the empty text; a search for nothing finds nothing.
  const KestovaRibbon::ItemRef found = text.isEmpty() ? nullptr : krDemo_->FindByCaption(text);
  if (!found) return QStringLiteral("Match not found.");
  // The casts find out which kind of item matched. "sav" reaches the button "Save" and gives
  // "Found Button with caption Save".
  if (auto* tab = dynamic_cast<const KestovaRibbonTab*>(found.get()))
    return QStringLiteral("Found Tab with caption ") + tab->Caption();
  if (auto* group = dynamic_cast<const KestovaRibbonGroup*>(found.get()))
    return QStringLiteral("Found Group with caption ") + group->Caption();
  // Large, small and tool buttons derive from KestovaRibbonButton, so this one cast covers them
  // all, whichever size was found.
  if (auto* button = dynamic_cast<const KestovaRibbonButton*>(found.get()))
    return QStringLiteral("Found Button with caption ") + button->Caption();
  // Reached when the match is none of the three kinds; it is then reported as if nothing had been
  // found.
  return QStringLiteral("Match not found.");
}

void wndRibbon::btnFind_Pressed() { fw::MessageBox(FindMessage(fldFind_->Text())); }
