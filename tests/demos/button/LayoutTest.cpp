// The button window opened from its card: title, size and the places of
// the five window-level controls after the header moved them, how they
// follow a resize, the 90 controls by name and class, the starting page,
// and the menus and swatches as the opening leaves them.

#include "ButtonDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <QCheckBox>
#include <QFontInfo>

#include <map>

using namespace buttondemotest;

namespace {

// A control's place and size as one value, so that a single EXPECT_EQ checks all four numbers and
// a failure prints them together through the stream operator below.
struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};
Bounds BoundsOf(const fw::DesktopUIControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "(" << b.left << ", " << b.top << ") " << b.width << " x " << b.height;
}

// Every control of the window by name, and a test of its class.
using ClassTest = bool (*)(fw::DesktopUIControl*);
// Each instantiation has the same signature, so tests for different classes fit in one map as
// plain function pointers.
template <typename T>
bool Is(fw::DesktopUIControl* c) {
  // The cast also succeeds for a class derived from T, so this asks whether the control can be
  // used as a T, not whether T is its exact class.
  return dynamic_cast<T*>(c) != nullptr;
}
// Builds the expected names with their class tests. The numbered runs are inclusive: 2 to 34 gives
// 33 buttons, which with the three named ones makes 36, and 1 to 11 gives the 11 group boxes.
std::map<QString, ClassTest> Inventory() {
  std::map<QString, ClassTest> out;
  // Assigning by key means that a name listed twice takes one entry and the later test wins. The
  // size check of 90 in the test that uses the map would then fail.
  const auto add = [&out](ClassTest test, std::initializer_list<const char*> names) {
    for (const char* n : names) out[QString::fromUtf8(n)] = test;
  };
  add(&Is<KestovaButton>, {"KestovaButton1", "btnDefault", "btnCancel"});
  for (int i = 2; i <= 34; ++i) out[QStringLiteral("KestovaButton%1").arg(i)] = &Is<KestovaButton>;
  for (int i = 1; i <= 11; ++i) out[QStringLiteral("GroupBox%1").arg(i)] = &Is<fw::DesktopGroupBox>;
  add(&Is<fw::DesktopTabPanel>, {"TabPanel1"});
  add(&Is<fw::DesktopCheckBox>, {"chkFocusRect", "chkEnable", "chkBehavior", "chkValue", "chkColors", "chkBold",
                                 "chkItalic", "chkUnderline", "chkPic", "chkDisable"});
  add(&Is<fw::DesktopPopupMenu>, {"pmStyle", "pmFont", "pmTextPos", "pmIconPos"});
  add(&Is<fw::DesktopLabel>, {"StaticText1", "StaticText2", "StaticText3", "StaticText5", "StaticText6",
                              "StaticText7", "StaticText8", "StaticText9", "StaticText10", "StaticText11",
                              "StaticText12", "StaticText13", "StaticText15", "StaticText16", "StaticText17",
                              "Label1"});
  add(&Is<fw::DesktopTextField>, {"fldSize"});
  add(&Is<fw::DesktopTextArea>, {"fldText"});
  add(&Is<fw::DesktopListBox>, {"lstEvents"});
  add(&Is<KestovaColorPicker>, {"cpBG", "cgBGOver", "cpBGDown", "cpTextN", "cpTextO", "cpTextD", "cpTextDis",
                                "cpBorderL", "cpBorderD"});
  return out;
}

using ButtonWindowLayout = ButtonWindowTest;

}  // namespace

// Checks the window as it opens, then resizes it and checks the same five controls again. The
// second half relies on the sizes of the first, so the two sets of numbers have to be changed
// together.
TEST_F(ButtonWindowLayout, OpensWithTheHeaderAboveTheFiveWindowControls) {
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Button");
  EXPECT_EQ(w->Width(), 537);
  EXPECT_EQ(w->Height(), 557);
  EXPECT_EQ(BoundsOf(w->KestovaButton1()), (Bounds{181, 84, 175, 43}));
  EXPECT_EQ(BoundsOf(w->btnDefault()), (Bounds{20, 93, 114, 24}));
  EXPECT_EQ(BoundsOf(w->btnCancel()), (Bounds{403, 93, 114, 24}));
  EXPECT_EQ(BoundsOf(w->TabPanel1()), (Bounds{14, 129, 509, 291}));
  EXPECT_EQ(BoundsOf(w->lstEvents()), (Bounds{0, 432, 537, 125}));
  // The page's controls keep their designed window coordinates.
  EXPECT_EQ(BoundsOf(w->pmStyle()), (Bounds{166, 121 + 74, 259, 20}));
  // Tops on the pages are written as the designed value plus the same 74, so 193 becomes 267 here
  // and the style menu's 121 becomes 195. Both are window coordinates, not offsets within the tab
  // panel.
  EXPECT_EQ(BoundsOf(w->KestovaButton30()), (Bounds{170, 193 + 74, 28, 28}));
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), "General\nText\nColors\nToolbars\nGroupable Styles");
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0) << "opens on \"General\"";
  // Each settings control on its page; only the first page's show.
  const std::pair<fw::DesktopUIControl*, int> pages[] = {
      {w->chkPic(), 0},   {w->pmStyle(), 0},  {w->fldText(), 1},     {w->pmFont(), 1},      {w->cpBG(), 2},
      {w->StaticText13(), 2}, {w->GroupBox1(), 3}, {w->chkDisable(), 3}, {w->GroupBox11(), 4}, {w->StaticText16(), 4}};
  for (const auto& [control, page] : pages) {
    SCOPED_TRACE(control->Name().toStdString());
    EXPECT_EQ(control->PanelIndex(), page);
    // Page 0 is the selected one, so a control is expected to be visible exactly when its page
    // number is 0.
    EXPECT_EQ(control->isVisible(), page == 0);
  }
  // An index of -1 marks a control that belongs to no page, so it stays in view whichever tab is
  // chosen.
  EXPECT_EQ(w->KestovaButton1()->PanelIndex(), -1);
  EXPECT_EQ(w->lstEvents()->RowCount(), 0);
  EXPECT_EQ(w->lstEvents()->ColumnCount(), 1);
  EXPECT_FALSE(w->lstEvents()->HasHeader());

  // Wider and taller: the buttons stretch both ways, the panel and the
  // log stretch sideways and move down.
  w->Width(537 + 50);
  // The window has grown by 50 and 30. The main button goes from 175 x 43 to 225 x 73 with its
  // corner fixed, while the log keeps its height of 125 and moves from 432 to 462, so its lower
  // edge is at 587, the new window height.
  w->Height(557 + 30);
  EXPECT_EQ(BoundsOf(w->KestovaButton1()), (Bounds{181, 84, 225, 73}));
  EXPECT_EQ(BoundsOf(w->btnDefault()), (Bounds{20, 93, 164, 54}));
  EXPECT_EQ(BoundsOf(w->btnCancel()), (Bounds{403, 93, 164, 54}));
  EXPECT_EQ(BoundsOf(w->TabPanel1()), (Bounds{14, 159, 559, 291}));
  EXPECT_EQ(BoundsOf(w->lstEvents()), (Bounds{0, 462, 587, 125}));
}

// Walks the window's controls once, counting each expected name and testing its class, and only
// afterwards compares the counts. A missing control and a doubled one are therefore both reported
// by name.
TEST_F(ButtonWindowLayout, EachOfTheNinetyNamesFindsOneControlOfItsClass) {
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  const std::map<QString, ClassTest> inventory = Inventory();
  ASSERT_EQ(inventory.size(), 90u);
  std::map<QString, int> found;
  for (fw::DesktopUIControl* c : w->Controls()) {
    auto it = inventory.find(c->Name());
    // Controls whose names are not in the inventory are passed over, so additional controls in the
    // window do not fail this test.
    if (it == inventory.end()) continue;
    ++found[c->Name()];
    EXPECT_TRUE(it->second(c)) << c->Name().toStdString() << " is of another class";
    EXPECT_EQ(c->Index(), fw::DesktopUIControl::kNoIndex) << c->Name().toStdString() << " is in a control set";
  }
  // Reading found with a name that was not met inserts a zero, so a missing control shows as 0
  // against 1, and two controls of one name show as 2.
  for (const auto& [name, test] : inventory) EXPECT_EQ(found[name], 1) << name.toStdString();
  // The accessors answer the controls of their names.
  EXPECT_EQ(w->KestovaButton7()->Name(), "KestovaButton7");
  EXPECT_EQ(w->cgBGOver()->Name(), "cgBGOver");
  EXPECT_EQ(w->StaticText11()->Name(), "StaticText11");
  EXPECT_EQ(w->GroupBox11()->Name(), "GroupBox11");
  for (int n = 2; n <= 34; ++n) EXPECT_EQ(w->PresetButton(n)->Name(), QStringLiteral("KestovaButton%1").arg(n));
  // PresetButton covers 2 to 34 only. The numbers just outside answer null, including 1, although
  // a KestovaButton1 exists.
  EXPECT_EQ(w->PresetButton(1), nullptr);
  EXPECT_EQ(w->PresetButton(35), nullptr);
}

TEST_F(ButtonWindowLayout, TheStyleMenuListsTheStylesAndTheButtonOpensInStyleZero) {
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  fw::DesktopPopupMenu* styles = w->pmStyle();
  ASSERT_EQ(styles->RowCount(), 65);
  EXPECT_EQ(styles->RowTextAt(0), "0 - Windows 16-bit");
  EXPECT_EQ(styles->RowTextAt(1), "1 - Windows 32-bit");
  EXPECT_EQ(styles->RowTextAt(64), "64 - Win7 Default");
  // Row number, number in the text and style name have to agree, because choosing row k sets style
  // k. A row inserted or moved in the menu alone would select the wrong style.
  for (int k = 0; k < 65; ++k)
    EXPECT_EQ(styles->RowTextAt(k), QString::number(k) + " - " + w->KestovaButton1()->StyleName(k));
  EXPECT_EQ(styles->SelectedRowIndex(), 0);
  EXPECT_EQ(w->KestovaButton1()->Style(), KestovaButton::Styles::Windows16Bit);
  // The other menus keep their designed choice.
  EXPECT_EQ(w->pmTextPos()->SelectedRowText(), "0 - Center");
  EXPECT_EQ(w->pmIconPos()->SelectedRowText(), "0 - Top");
}

TEST_F(ButtonWindowLayout, TheFontMenuListsSystemThenTheFontsSorted) {
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  QStringList rows;
  for (int i = 0; i < w->pmFont()->RowCount(); ++i) rows << w->pmFont()->RowTextAt(i);
  // "System" stays first and the rest are sorted without regard to case, which is why "arial"
  // comes before "Courier". A sort by character code would put the lower-case name last.
  EXPECT_EQ(rows, (QStringList{"System", "arial", "Courier", "DejaVu Sans", "Zapf"}));
  EXPECT_EQ(w->pmFont()->SelectedRowIndex(), 0);
  // Filling the menus changed nothing on the button but its style.
  EXPECT_EQ(w->KestovaButton1()->FontName(), "System");
  EXPECT_EQ(w->KestovaButton1()->Text(), "&Kestova&Button\nRocks!");
}

// Each style box shows its caption in the style it switches, and starts
// clear, as the button starts plain.
TEST_F(ButtonWindowLayout, TheStyleBoxesShowTheirCaptionsInTheirOwnStyle) {
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  const struct {
    fw::DesktopCheckBox* box;
    bool bold, italic, underline;
  } boxes[] = {{w->chkBold(), true, false, false},
               {w->chkItalic(), false, true, false},
               {w->chkUnderline(), false, false, true}};
  for (const auto& [box, bold, italic, underline] : boxes) {
    SCOPED_TRACE(box->Name().toStdString());
    // The framework's check box holds a Qt one that draws the caption, so the font is read from
    // that inner widget.
    const QCheckBox* shown = box->findChild<QCheckBox*>();
    ASSERT_NE(shown, nullptr);
    // QFontInfo describes the font that was matched for drawing, so bold and italic have to
    // survive the matching. The underline is read from the requested font instead.
    const QFontInfo font(shown->font());
    EXPECT_EQ(font.bold(), bold);
    EXPECT_EQ(font.italic(), italic);
    EXPECT_EQ(shown->font().underline(), underline);
    EXPECT_FALSE(box->Value());
  }
  EXPECT_FALSE(w->KestovaButton1()->Bold());
  EXPECT_FALSE(w->KestovaButton1()->Italic());
  EXPECT_FALSE(w->KestovaButton1()->Underline());
}

TEST_F(ButtonWindowLayout, EachSwatchShowsTheButtonsColourWhichStaysUnchanged) {
  // Nine distinct colours given to the button before the window opens.
  using Get = fw::Color (KestovaButton::*)() const;
  using Set = void (KestovaButton::*)(fw::Color);
  // Getter and setter share one name, so the Get and Set member types pick the right overload in
  // each row.
  const struct {
    const char* swatch;
    Get get;
    Set set;
  } rows[] = {{"cpBG", &KestovaButton::BackColor, &KestovaButton::BackColor},
              {"cgBGOver", &KestovaButton::BackOver, &KestovaButton::BackOver},
              {"cpBGDown", &KestovaButton::BackDown, &KestovaButton::BackDown},
              {"cpTextN", &KestovaButton::TextColorNormal, &KestovaButton::TextColorNormal},
              {"cpTextO", &KestovaButton::TextColorOver, &KestovaButton::TextColorOver},
              {"cpTextD", &KestovaButton::TextColorDown, &KestovaButton::TextColorDown},
              {"cpTextDis", &KestovaButton::TextColorDisabled, &KestovaButton::TextColorDisabled},
              {"cpBorderL", &KestovaButton::BorderColorLight, &KestovaButton::BorderColorLight},
              {"cpBorderD", &KestovaButton::BorderColorDark, &KestovaButton::BorderColorDark}};
  // Every channel changes with i, so two swatches mixed up cannot pass: row 0 is (10, 200, 0) and
  // row 8 is (170, 80, 56), all within 0 to 255.
  const auto colour = [](size_t i) { return fw::Color::RGB(int(20 * i + 10), int(200 - 15 * i), int(7 * i)); };
  // The hook captures the table and the colour function by reference, so it must run while this
  // test's locals exist. It has to be set before Open is called, or the swatches would be filled
  // from the button's own colours.
  beforeOpening = [&](wndButton& w) {
    for (size_t i = 0; i < std::size(rows); ++i) (w.KestovaButton1()->*rows[i].set)(colour(i));
  };
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  std::map<QString, KestovaColorPicker*> swatches;
  for (KestovaColorPicker* s : {w->cpBG(), w->cgBGOver(), w->cpBGDown(), w->cpTextN(), w->cpTextO(), w->cpTextD(),
                                w->cpTextDis(), w->cpBorderL(), w->cpBorderD()})
    swatches[s->Name()] = s;
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].swatch);
    EXPECT_EQ(swatches[QString::fromUtf8(rows[i].swatch)]->ColorValue(), colour(i));
    // Filling a swatch could write back into the button, so the button's colour is checked as well
    // as the swatch's.
    EXPECT_EQ((w->KestovaButton1()->*rows[i].get)(), colour(i));
  }
}
