// The colour library window opened from its card: its frame after opening,
// the module list (five modules, rows built as they expand, value texts, the
// header menu), the function table a colour row press shows, the pages, the
// context menu's commands and the inspector they open.

#include "ColorDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/colors/wndColors.h"
#include "demos/colors/wndColorsInspectDict.h"
#include "foundation/colors/KestovaColors.h"
#include "foundation/colors/KestovaColorsPalettes.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopTextField.h"

#include <QCoreApplication>

#include <algorithm>

using namespace colordemotest;

namespace {

// Works the colour library window as a user would and reads the results back from the function
// table, the visible page, the comparison swatch and the inspectors. The fixture opens the window
// from its card, and its helpers look rows up by name at the moment of use, because expanding,
// collapsing and sorting shift row numbers. Derived fixtures run tables of expansions and of
// context-menu cases, and one more reaches an inspector through the menu. Inspectors are top-level
// windows of their own, so the fixture finds them among the application's windows and deletes them
// after each test.
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);

// The order in which the modules load, which is not alphabetical. Tests expect it after opening
// and after a reload, and the sort test derives both of its expected orders from it.
const QStringList kModules{"SystemAware", "Named", "Bootstrap", "Material", "Palettes"};

// An entry's index is its row in the function table, so the bare row numbers in the tests can be
// looked up here: row 2 is CartesianDisctance, row 8 GetContrast, row 20 NamedClosest. Inserting a
// caption shifts all the rows after it, and the two lists of row numbers below with them.
const QStringList kCaptions{"Blend",          "Brighten (25%)",   "CartesianDisctance", "Complement",
                            "ComplementReadable", "Darken (25%)", "Desaturate (25%)",   "GetBrightness",
                            "GetContrast",    "GetLuminance",     "Hue (25%)",          "Invert",
                            "IsDark",         "IsLight",          "IsReadableLarge",    "IsReadableMedium",
                            "IsReadableSmall", "Lighten (25%)",   "Mix (25%)",          "Monochromatic",
                            "NamedClosest",   "Saturate (25%)"};

// Rows of the function table by their number in the table (1-based).
const int kCrossedRows[] = {8, 10, 13, 14};
// Functions that take the comparison colour but return a number or a truth value, so their swatch
// shows the comparison colour instead of a result. Tests subtract one to get the row: 9 is
// GetContrast, in row 8.
const int kComparisonRows[] = {3, 9, 15, 16, 17};

class ColorsWindow : public ColorDemoTest {
 protected:
  void SetUp() override {
    ColorDemoTest::SetUp();
    w = OpenFromCard<wndColors>(QStringLiteral("Colors"));
    ASSERT_NE(w, nullptr);
    modules = w->lstColors();
    table = w->lstFunctions();
  }
  void TearDown() override {
    // topLevelWidgets returns its list by value, so deleting inspectors does not disturb the loop.
    // One left alive would be counted by openInspectors in the next test.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* inspector = dynamic_cast<wndColorsInspectDict*>(top)) delete inspector;
    ColorDemoTest::TearDown();
  }

  int page() const { return w->pgpFunctions()->SelectedPanelIndex(); }
  // Expands the row of that name among the rows shown; its index.
  int64_t expand(const QString& name) {
    const int64_t row = RowOf(*modules, name);
    // An ASSERT macro returns without a value and would not compile in a function that returns a
    // row, so this only records the failure; the condition below keeps -1 away from the list.
    EXPECT_GE(row, 0) << name.toStdString();
    if (row >= 0) modules->Expanded(row, true);
    return row;
  }
  // The rows directly below a row, at the depth below it.
  QStringList childrenOf(int64_t row) {
    QStringList out;
    // The list is flat, with a row's descendants directly after it. The loop ends at the first row
    // no deeper than the start: below a row of depth 0, the depths 1, 2, 2, 1, 0 yield the two
    // names at depth 1.
    const int depth = modules->RowDepth(row);
    for (int64_t r = row + 1; r < modules->ListCount() && modules->RowDepth(r) > depth; ++r)
      if (modules->RowDepth(r) == depth + 1) out << modules->Cell(r, 1);
    return out;
  }
  // Presses the colour row of a module's key (the module expanded first).
  void pressColour(const QString& module, const QString& key) {
    // A module that is already open is left alone, so a test can press several colours of one
    // module in turn.
    if (!modules->Expanded(RowOf(*modules, module))) expand(module);
    // Looked up only after the expansion, since the key has no row before it. The first match from
    // the top wins, so a key that also occurs in an open module higher up would be found there
    // instead.
    const int64_t row = RowOf(*modules, key);
    // A fatal failure leaves only this helper; the test that called it carries on with its next
    // statement.
    ASSERT_GE(row, 0) << key.toStdString();
    PressCell(*modules, row);
  }
  std::vector<wndColorsInspectDict*> openInspectors() const {
    std::vector<wndColorsInspectDict*> out;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* inspector = dynamic_cast<wndColorsInspectDict*>(top)) out.push_back(inspector);
    return out;
  }

  // All three pointers refer to the window opened in SetUp; a test that closes it has to read the
  // lists of the window it opens next.
  wndColors* w = nullptr;
  KestovaListbox* modules = nullptr;
  KestovaListbox* table = nullptr;
};

TEST_F(ColorsWindow, OpensWithFiveCollapsedModulesAndTheIntroduction) {
  EXPECT_EQ(w->Title(), "Colors");
  EXPECT_EQ(w->Width(), 976);
  EXPECT_EQ(w->Height(), 648);
  EXPECT_EQ(ColumnTexts(*modules, 1), kModules);
  for (int64_t row = 0; row < modules->ListCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(modules->Expanded(row));
    EXPECT_EQ(modules->RowDepth(row), 0);
    EXPECT_TRUE(modules->Cell(row, 0).isEmpty());
    EXPECT_TRUE(modules->Cell(row, 2).isEmpty());
  }
  EXPECT_EQ(modules->ListIndex(), -1);
  EXPECT_EQ(page(), wndColors::kIntroductionPage);
  EXPECT_EQ(table->ListCount(), 0);
  EXPECT_EQ(w->kcpCompare()->ColorValue(), kBlack);
  EXPECT_EQ(w->selColor(), kBlack);
  EXPECT_FALSE(w->inCheckOpen());
  // The expected value is worked out at run time, so the test holds on a desktop in light mode as
  // well as in dark mode.
  EXPECT_EQ(w->chkDark()->Value(), KestovaColors::SystemAware::IsDarkMode(false));
  EXPECT_EQ(w->lblCheckbox()->Text(), "DarkMode");
  EXPECT_EQ(w->lblCompare()->Text(), "Compare To");
  // The window's own layout sits 74 points lower; the table keeps the panel's bounds.
  EXPECT_EQ(modules->Top(), 57 + 74);
  EXPECT_EQ(w->cnvHeader()->Top(), 74);
  EXPECT_EQ(w->kcpCompare()->Top(), 11 + 74);
  EXPECT_EQ(w->pgpFunctions()->Top(), 57 + 74);
  EXPECT_EQ(table->Left(), 526);
  EXPECT_EQ(table->Top(), 57 + 74);
  EXPECT_EQ(table->Width(), 430);
  EXPECT_EQ(table->Height(), 496);
  EXPECT_EQ(ColumnTexts(*modules, 1).size(), 5);
  EXPECT_EQ(modules->Heading(1), "Color Name");
  EXPECT_EQ(table->Heading(2), "Function");
}

// What expanding each kind of row inserts below it.
struct Expansion {
  const char* name;
  std::vector<const char*> path;  // rows expanded in turn
  int count;                      // rows inserted by the last one
  int depth;
  std::vector<const char*> first;  // the first names inserted
  bool folders;                    // the inserted rows are themes or palettes
};

class ModuleExpansion : public ColorsWindow, public ::testing::WithParamInterface<Expansion> {};

TEST_P(ModuleExpansion, InsertsItsRowsDirectlyBelowOneLevelDeeper) {
  const Expansion& e = GetParam();
  int64_t row = -1;
  // Each name becomes visible only once the one before it is open, so the path is walked in order.
  // Row ends up as the last one expanded, and it stays valid because new rows go in below it.
  for (const char* name : e.path) row = expand(QString::fromLatin1(name));
  ASSERT_GE(row, 0);
  const QStringList children = childrenOf(row);
  // Fatal, because the loops below index the children and the rows up to row + count without
  // checking again.
  ASSERT_EQ(children.size(), e.count);
  for (size_t i = 0; i < e.first.size(); ++i) EXPECT_EQ(children[qsizetype(i)], e.first[i]);
  // Inserted folders arrive collapsed, so the count rows straight below are exactly the children:
  // for Bootstrap, 23 themes at depth 1 with none of their colours in between.
  for (int64_t r = row + 1; r <= row + e.count; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(modules->RowDepth(r), e.depth);
    EXPECT_EQ(modules->RowIsFolder(r), e.folders);
    EXPECT_TRUE(modules->Cell(r, 0).isEmpty());
    EXPECT_EQ(modules->Cell(r, 2).isEmpty(), e.folders);
    if (!e.folders) {
      // The text is checked against the colour in the row's tag, so the two cannot drift apart in
      // any row, not just in the few whose names are listed.
      EXPECT_EQ(modules->Cell(r, 2), KestovaColors::toRGBAStringWeb(modules->RowTag(r).ColorValue()));
    }
  }
  // Collapsing and expanding again builds the same rows.
  QStringList values;
  for (int64_t r = row + 1; r <= row + e.count; ++r) values << modules->Cell(r, 2);
  modules->Expanded(row, false);
  EXPECT_TRUE(childrenOf(row).isEmpty());
  modules->Expanded(row, true);
  EXPECT_EQ(childrenOf(row), children);
  QStringList again;
  for (int64_t r = row + 1; r <= row + e.count; ++r) again << modules->Cell(r, 2);
  EXPECT_EQ(again, values);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModuleExpansion,
    ::testing::Values(
        Expansion{"Material", {"Material"}, 12, 1, {"Background", "Error", "OnBackground"}, false},
        Expansion{"SystemAware", {"SystemAware"}, 28, 1, {"Accent", "BackgroundControl"}, false},
        Expansion{"Named", {"Named"}, 147, 1, {"AliceBlue", "AntiqueWhite"}, false},
        Expansion{"Bootstrap", {"Bootstrap"}, 23, 1, {"Default5", "Default", "Cerulean"}, true},
        Expansion{"Default5", {"Bootstrap", "Default5"}, 31, 2, {"Black", "Blue", "Cyan"}, false},
        Expansion{"Yeti", {"Bootstrap", "Yeti"}, 19, 2, {"Cyan", "Danger", "Dark"}, false},
        Expansion{"Palettes", {"Palettes"}, 60, 1, {"AndroidLolipop", "Beach"}, true},
        Expansion{"Beach", {"Palettes", "Beach"}, 5, 2, {"Index 0", "Index 1", "Index 2", "Index 3", "Index 4"},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// The value column is the colour's rgba text, translucency as opacity;
// entries that are no colour, table or palette make no row.
TEST_F(ColorsWindow, ValueTextsShowOpacityAndOtherValuesMakeNoRow) {
  // The row's tag refers to the module's own dictionary, so changing it here changes what the row
  // will list. It has to happen before the expansion, which is when the rows are built.
  const fw::Ref<fw::Dictionary> material = modules->RowTag(RowOf(*modules, "Material")).As<fw::Dictionary>();
  ASSERT_TRUE(material);
  material->RemoveAll();
  // The fourth argument counts transparency, not opacity: 0 is opaque and 0xFF fully clear. Half
  // gives 1 - 128/255 = 0.498, which the value column shows as 0.50.
  material->Value("Opaque", fw::Color::RGB(0x33, 0x66, 0x99, 0));
  material->Value("Half", fw::Color::RGB(0x33, 0x66, 0x99, 0x80));
  material->Value("Clear", fw::Color::RGB(0x33, 0x66, 0x99, 0xFF));
  material->Value("Number", 12);
  material->Value("Text", "red");
  const int64_t row = expand("Material");
  EXPECT_EQ(childrenOf(row), (QStringList{"Opaque", "Half", "Clear"}));
  EXPECT_EQ(modules->Cell(row + 1, 2), "rgba(51,102,153,1.00)");
  EXPECT_EQ(modules->Cell(row + 2, 2), "rgba(51,102,153,0.50)");
  EXPECT_EQ(modules->Cell(row + 3, 2), "rgba(51,102,153,0.00)");
}

TEST_F(ColorsWindow, TheNameHeaderMenuSortsAndMovesTheOneCheckMark) {
  const fw::Ref<fw::DesktopMenuItem> menu = modules->HeaderMenu(1);
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->Count(), 2);
  EXPECT_EQ(menu->MenuAt(0)->Text(), "Sort Ascending");
  EXPECT_EQ(menu->MenuAt(1)->Text(), "Sort Descending");
  EXPECT_FALSE(menu->MenuAt(0)->HasCheckMark());
  EXPECT_FALSE(menu->MenuAt(1)->HasCheckMark());

  // Chooses from the menu as a user does: a click in the last 24 points of
  // the "Color Name" header.
  auto choose = [&](const QString& caption) {
    // The hook stands in for the user's pick: the item it returns is the one chosen, and null
    // chooses nothing. It holds the caption by reference, so it is removed before this lambda
    // returns.
    fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& m, int, int) -> fw::Ref<fw::DesktopMenuItem> {
      for (int i = 0; i < m.Count(); ++i)
        if (m.MenuAt(i)->Text() == caption) return m.MenuAt(i);
      return nullptr;
    });
    // Read anew for each choice; the point 10 points in from the right edge falls inside the 24
    // points that open the menu, where a click further left would miss it.
    const std::vector<fw::Rect> headers = modules->HeaderBounds();
    ASSERT_GE(headers.size(), 2u);
    const QPointF p(headers[1].Right() - 10, headers[1].Top + headers[1].Height / 2);
    testinput::Hover(modules->cnvHeader(), p);
    testinput::Click(modules->cnvHeader(), p);
    fw::DesktopMenuItem::SetPopUpHook({});
  };

  QStringList descending = kModules;
  // The five initials differ, so they alone decide: SystemAware, Palettes, Named, Material,
  // Bootstrap. Neither this order nor its reverse equals the load order, so a sort that did
  // nothing would fail.
  std::sort(descending.begin(), descending.end(), [](const QString& a, const QString& b) { return a > b; });
  choose("Sort Descending");
  EXPECT_EQ(ColumnTexts(*modules, 1), descending);
  EXPECT_FALSE(menu->MenuAt(0)->HasCheckMark());
  EXPECT_TRUE(menu->MenuAt(1)->HasCheckMark());

  QStringList ascending = descending;
  std::reverse(ascending.begin(), ascending.end());
  choose("Sort Ascending");
  EXPECT_EQ(ColumnTexts(*modules, 1), ascending);
  EXPECT_TRUE(menu->MenuAt(0)->HasCheckMark());
  EXPECT_FALSE(menu->MenuAt(1)->HasCheckMark());

  // The swatch column's header never sorts.
  EXPECT_FALSE(modules->ColumnSortable(0));
  const std::vector<fw::Rect> headers = modules->HeaderBounds();
  testinput::Hover(modules->cnvHeader(), QPointF(headers[0].Left + 10, 10));
  testinput::Click(modules->cnvHeader(), QPointF(headers[0].Left + 10, 10));
  EXPECT_EQ(modules->SortedColumn(), 1);
  EXPECT_EQ(ColumnTexts(*modules, 1), ascending);
}

TEST_F(ColorsWindow, AColourRowPressShowsTheTwentyTwoFunctionsAgainstTheComparisonColour) {
  w->kcpCompare()->ColorValue(kWhite);  // before any colour: the table is built for black
  EXPECT_EQ(page(), wndColors::kFunctionsPage);
  EXPECT_EQ(ColumnTexts(*table, 2), kCaptions);
  // Changing the comparison colour has already brought up the functions page, so the page is set
  // back; otherwise the press below could not be shown to switch it.
  w->pgpFunctions()->SelectedPanelIndex(wndColors::kIntroductionPage);

  pressColour("Named", "Black");
  EXPECT_EQ(w->selColor(), kBlack);
  EXPECT_EQ(page(), wndColors::kFunctionsPage);
  ASSERT_EQ(table->ListCount(), 22);
  EXPECT_EQ(ColumnTexts(*table, 2), kCaptions);
  const QStringList values = ColumnTexts(*table, 3);
  EXPECT_EQ(values[0], "rgba(0,0,0,1.00)");       // Blend: an opaque colour over anything
  EXPECT_EQ(values[1], "rgba(63,63,63,1.00)");    // Brighten
  // The distance is scaled so that black and white, the two colours furthest apart, give 1.0.
  EXPECT_EQ(values[2], "1.0");                    // CartesianDisctance of black and white
  EXPECT_EQ(values[7], "0.0");                    // GetBrightness
  // The contrast ratio is (1 + 0.05) / (0 + 0.05) = 21, its highest possible value; two equal
  // colours give 1.
  EXPECT_EQ(values[8], "21.0");                   // GetContrast
  EXPECT_EQ(values[12], "True");                  // IsDark
  EXPECT_EQ(values[13], "False");                 // IsLight
  EXPECT_EQ(values[16], "True");                  // IsReadableSmall
  // A quarter of the way from 0 to 255 is 63.75; the expected 63 means the fraction is dropped,
  // not rounded.
  EXPECT_EQ(values[18], "rgba(63,63,63,1.00)");   // Mix 25 % towards white
  EXPECT_EQ(values[20], "Black");                 // NamedClosest
  for (int64_t row = 0; row < 22; ++row) {
    SCOPED_TRACE(row);
    // The swatch columns carry their colour in the cell's tag and leave the text empty, so the
    // tags are what has to be compared here.
    EXPECT_EQ(table->CellTag(row, 0).ColorValue(), kBlack);
    EXPECT_TRUE(table->Cell(row, 0).isEmpty());
    EXPECT_TRUE(table->Cell(row, 1).isEmpty());
  }
  for (int n : kCrossedRows) {
    SCOPED_TRACE(n);
    // A Boolean tag of False stands for "no colour to show", as for GetBrightness or IsDark; the
    // type is checked first because a colour tag would mean something else.
    EXPECT_EQ(table->CellTag(n - 1, 1).Type(), fw::Variant::Types::Boolean);
    EXPECT_FALSE(table->CellTag(n - 1, 1).BooleanValue());
  }
  for (int n : kComparisonRows) {
    SCOPED_TRACE(n);
    EXPECT_EQ(table->CellTag(n - 1, 1).ColorValue(), kWhite);
  }
  EXPECT_EQ(table->CellTag(20, 1).ColorValue(), kBlack) << "NamedClosest's value";
  EXPECT_EQ(table->CellTag(1, 1).ColorValue(), fw::Color::RGB(63, 63, 63)) << "a colour result";

  // Rebuilt again: still twenty-two rows.
  pressColour("Named", "Black");
  EXPECT_EQ(table->ListCount(), 22);
}

TEST_F(ColorsWindow, TheSameColourTwiceIsNoDistanceAndContrastOne) {
  pressColour("Named", "Tomato");
  w->kcpCompare()->ColorValue(w->selColor());
  // Rows 2, 8 and 14 are the distance, the contrast and IsReadableLarge: equal colours lie 0.0
  // apart at a contrast of 1.0, too little for even large text.
  EXPECT_EQ(table->Cell(2, 3), "0.0");
  EXPECT_EQ(table->Cell(8, 3), "1.0");
  EXPECT_EQ(table->Cell(14, 3), "False");
}

TEST_F(ColorsWindow, OtherRowsShowTheirDescriptionAndAnEmptySelectionTheIntroduction) {
  pressColour("Named", "Red");
  const fw::Color red = w->selColor();
  PressCell(*modules, RowOf(*modules, "Bootstrap"));
  EXPECT_EQ(page(), wndColors::kModulePage);
  EXPECT_EQ(w->lblModulesTitle()->Text(), "Bootstrap");
  EXPECT_EQ(w->lblModulesBody()->Text(), "Static colors from the popular Bootstrap by Twitter UI framwork for web.");
  EXPECT_EQ(w->selColor(), red);
  // Row 20 names the colour nearest to the chosen one, so "Red" shows that the table was neither
  // emptied nor refilled for the module row.
  EXPECT_EQ(table->Cell(20, 3), "Red") << "the function table stays";

  expand("Bootstrap");
  // Pressed in the value column, which is empty for a theme: the press counts for the whole row,
  // not just for its name.
  PressCell(*modules, RowOf(*modules, "Yeti"), 2);
  EXPECT_EQ(w->lblModulesTitle()->Text(), "Yeti");
  EXPECT_EQ(w->lblModulesBody()->Text(), "A static theme or palette.");

  // Clearing the selection in code does switch the page, whereas selecting a row in code does not;
  // the next two lines pin down that difference.
  modules->ListIndex(-1);
  EXPECT_EQ(page(), wndColors::kIntroductionPage);
  modules->ListIndex(0);
  EXPECT_EQ(page(), wndColors::kIntroductionPage) << "selecting by itself changes no page";
}

TEST_F(ColorsWindow, DescriptionsMatchNamesIgnoringCase) {
  EXPECT_EQ(wndColors::ModuleDescription("named"), "Colors that have a specific name and value.");
  EXPECT_TRUE(wndColors::ModuleDescription("SYSTEMAWARE").startsWith("Colors that are used by this system."));
  EXPECT_TRUE(wndColors::ModuleDescription("material").endsWith("applying to opaque surfaces."));
  EXPECT_EQ(wndColors::ModuleDescription("Palettes"),
            "Various different color schemes with no specific intended use, but many are compelling.");
  // Any name that is not one of the modules gets this general text, so themes and palettes need no
  // entry of their own.
  EXPECT_EQ(wndColors::ModuleDescription("Beach"), "A static theme or palette.");
}

// The context menu by the kind of the selected row.
struct MenuCase {
  const char* name;
  std::vector<const char*> path;  // expanded, then the last one selected; none: no selection
  std::vector<bool> enabled;      // Compare..., Copy Name, Inspect...; empty: no menu
};

class ContextMenuByRow : public ColorsWindow, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ContextMenuByRow, EnablesOnlyTheCommandsForTheRowKind) {
  const MenuCase& c = GetParam();
  // Written as i + 1 < size because the NoSelection case has an empty path: size() - 1 would wrap
  // round to a huge unsigned number.
  for (size_t i = 0; i + 1 < c.path.size(); ++i) expand(QString::fromLatin1(c.path[i]));
  if (!c.path.empty()) modules->ListIndex(RowOf(*modules, QString::fromLatin1(c.path.back())));
  const std::vector<MenuItemSeen> seen = ContextMenu(*modules);
  std::vector<MenuItemSeen> expected;
  // With no expected flags the list stays empty, which matches ContextMenu's result when no menu
  // opens. That differs from PaletteRow, where a menu opens with all three commands disabled.
  if (!c.enabled.empty())
    expected = {{"Compare...", c.enabled[0]}, {"Copy Name", c.enabled[1]}, {"Inspect...", c.enabled[2]}};
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContextMenuByRow,
    ::testing::Values(MenuCase{"ColourRow", {"Named", "Gold"}, {true, true, false}},
                      MenuCase{"PaletteColourRow", {"Palettes", "Beach", "Index 2"}, {true, true, false}},
                      MenuCase{"ModuleRow", {"Named"}, {false, false, true}},
                      MenuCase{"ThemeRow", {"Bootstrap", "Yeti"}, {false, false, true}},
                      MenuCase{"PaletteRow", {"Palettes", "Beach"}, {false, false, false}},
                      MenuCase{"NoSelection", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorsWindow, CopyNameOnAPaletteElementCopiesItsIndexName) {
  expand("Palettes");
  expand("Beach");
  const int64_t row = RowOf(*modules, "Index 3");
  modules->ListIndex(row);
  // Other text goes in first, so the check cannot pass on a leftover from an earlier copy.
  fw::Clipboard().Text("before");
  ContextMenu(*modules, "Copy Name");
  EXPECT_EQ(fw::Clipboard().Text(), "Index 3");
}

TEST_F(ColorsWindow, CompareRefillsTheTableForTheChosenColourNotTheSelectedRow) {
  pressColour("Named", "White");
  PressCell(*modules, RowOf(*modules, "Bootstrap"));
  ASSERT_EQ(page(), wndColors::kModulePage);
  const int64_t navy = RowOf(*modules, "Navy");
  // Selecting Navy in code leaves the chosen colour at White. The command therefore has two
  // different colours to work with: Navy becomes the comparison and White stays the subject of the
  // table.
  modules->ListIndex(navy);
  ContextMenu(*modules, "Compare...");
  EXPECT_EQ(w->kcpCompare()->ColorValue(), fw::Color::RGB(0, 0, 0x80));
  EXPECT_EQ(w->selColor(), kWhite);
  EXPECT_EQ(page(), wndColors::kFunctionsPage);
  EXPECT_EQ(table->CellTag(0, 0).ColorValue(), kWhite);
  EXPECT_EQ(table->CellTag(2, 1).ColorValue(), fw::Color::RGB(0, 0, 0x80));
}

TEST_F(ColorsWindow, InspectOpensAnInspectorOnTheRowsOwnTable) {
  const int64_t named = RowOf(*modules, "Named");
  modules->ListIndex(named);
  ContextMenu(*modules, "Inspect...");
  ASSERT_EQ(openInspectors().size(), 1u);
  wndColorsInspectDict* inspector = openInspectors()[0];
  EXPECT_EQ(inspector->Title(), "Named");
  EXPECT_EQ(inspector->values(), modules->RowTag(named).As<fw::Dictionary>()) << "the very table, not a copy";
  KestovaListbox& list = *inspector->lstMain();
  ASSERT_EQ(list.ListCount(), 147);
  EXPECT_EQ(list.Cell(0, 0), "AliceBlue: rgba(240,248,255,1.00)");
  EXPECT_EQ(list.Cell(146, 0), "YellowGreen: rgba(154,205,50,1.00)");
  EXPECT_EQ(list.ListIndex(), -1);

  // Twice: two inspectors.
  ContextMenu(*modules, "Inspect...");
  EXPECT_EQ(openInspectors().size(), 2u);
}

TEST_F(ColorsWindow, InspectingBootstrapOrPalettesListsNothing) {
  // These two modules hold themes and palettes rather than colours, and the inspector lists only
  // entries that are colours themselves, so it opens with its heading and no rows.
  for (const char* module : {"Bootstrap", "Palettes"}) {
    SCOPED_TRACE(module);
    modules->ListIndex(RowOf(*modules, module));
    ContextMenu(*modules, "Inspect...");
  }
  ASSERT_EQ(openInspectors().size(), 2u);
  for (wndColorsInspectDict* inspector : openInspectors()) {
    EXPECT_EQ(inspector->lstMain()->ListCount(), 0);
    EXPECT_EQ(inspector->lstMain()->Heading(0), "Colors");
  }
}

TEST_F(ColorsWindow, TheDarkModeLabelTogglesTheBoxWhereverItIsReleased) {
  const bool start = w->chkDark()->Value();
  testinput::Click(w->lblCheckbox(), QPointF(10, 10));
  EXPECT_EQ(w->chkDark()->Value(), !start);
  // The click above is one toggle and this press with its distant release is a second, so the box
  // has to be back at its start value.
  testinput::Press(w->lblCheckbox(), QPointF(10, 10));
  testinput::Release(w->lblCheckbox(), QPointF(400, 300));  // far outside the label
  EXPECT_EQ(w->chkDark()->Value(), start);
  EXPECT_EQ(page(), wndColors::kIntroductionPage) << "the box changes nothing else";
  EXPECT_EQ(ColumnTexts(*modules, 1), kModules);
}

TEST_F(ColorsWindow, AppearanceChangedReloadsTheModulesAndKeepsTheRest) {
  pressColour("Named", "Gold");
  const fw::Color gold = w->selColor();
  w->kcpCompare()->ColorValue(kWhite);
  w->AppearanceChanged();
  // The press above left Named expanded with 147 rows below it; finding just the five names again
  // shows that the reload collapses every module.
  EXPECT_EQ(ColumnTexts(*modules, 1), kModules);
  EXPECT_EQ(page(), wndColors::kIntroductionPage);
  EXPECT_EQ(w->selColor(), gold);
  EXPECT_EQ(w->kcpCompare()->ColorValue(), kWhite);
  EXPECT_EQ(table->ListCount(), 22) << "the table's rows stay, hidden";
}

// Tab runs the module list, the function table (while its page shows) and
// last the header strip's dark-mode box, whatever order they were placed in.
TEST_F(ColorsWindow, TabRunsTheModulesTheTableThenTheHeader) {
  ASSERT_TRUE(demotest::ShowActive(w));
  // The function table can take the focus only while its page is showing, so the page is brought
  // up before the walk.
  w->pgpFunctions()->SelectedPanelIndex(wndColors::kFunctionsPage);
  // A styled list takes the focus in its inner list: named by the list.
  const auto nameOf = [](fw::DesktopUIControl* focus) {
    for (QWidget* p = focus; p; p = p->parentWidget())
      if (auto* list = dynamic_cast<KestovaListbox*>(p)) return list->Name();
    return focus->Name();
  };
  // The box is the last stop, so both walks start from there and go round the same ring of three
  // in opposite directions; the longer one ends at the box again.
  w->chkDark()->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 3, true, nameOf).join(' ').toStdString(), "lstFunctions lstColors chkDark");
  EXPECT_EQ(demotest::TabWalk(w, 2, false, nameOf).join(' ').toStdString(), "lstColors lstFunctions");
}

TEST_F(ColorsWindow, ResizingMovesTheStripsRightSideAndStretchesTheModuleList) {
  // The distances to the right edge are noted before resizing, because the swatch and the page
  // panel must keep them while the dark-mode box keeps its distance to the left edge.
  const int swatchGap = w->Width() - w->kcpCompare()->Left();
  const int panelGap = w->Width() - w->pgpFunctions()->Left();
  const int listHeight = modules->Height();
  w->Width(w->Width() + 100);
  w->Height(w->Height() + 50);
  EXPECT_EQ(w->cnvHeader()->Width(), 976 + 100);
  EXPECT_EQ(w->Width() - w->kcpCompare()->Left(), swatchGap);
  EXPECT_EQ(w->Width() - w->pgpFunctions()->Left(), panelGap);
  EXPECT_EQ(w->chkDark()->Left(), 20);
  EXPECT_EQ(modules->Width(), 494 + 100);
  EXPECT_EQ(modules->Height(), listHeight + 50);
  EXPECT_EQ(w->pgpFunctions()->Height(), 496);
  EXPECT_EQ(table->Height(), 496);
}

TEST_F(ColorsWindow, ClosingAndOpeningAgainStartsAfresh) {
  pressColour("Named", "Gold");
  w->kcpCompare()->ColorValue(kWhite);
  w->Close();
  // No event loop runs between these statements, so deletions posted by the close are carried out
  // here. From now on w, modules and table may point at destroyed objects, and only the window
  // opened next is read.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* again = OpenFromCard<wndColors>(QStringLiteral("Colors"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->selColor(), kBlack);
  EXPECT_EQ(again->kcpCompare()->ColorValue(), kBlack);
  EXPECT_EQ(again->pgpFunctions()->SelectedPanelIndex(), wndColors::kIntroductionPage);
  EXPECT_EQ(ColumnTexts(*again->lstColors(), 1), kModules);
  EXPECT_EQ(again->lstFunctions()->ListCount(), 0);
}

// ---- The inspector ---------------------------------------------------------------

class Inspector : public ColorsWindow {
 protected:
  // Null when no inspector opened, so callers check first. With several open, whichever the
  // application lists first is returned, so a test should call this only once.
  wndColorsInspectDict* inspectNamed() {
    modules->ListIndex(RowOf(*modules, "Named"));
    ContextMenu(*modules, "Inspect...");
    const auto all = openInspectors();
    return all.empty() ? nullptr : all[0];
  }
};

TEST_F(Inspector, SearchSelectsTheFirstRowContainingTheText) {
  wndColorsInspectDict* inspector = inspectNamed();
  ASSERT_NE(inspector, nullptr);
  KestovaListbox& list = *inspector->lstMain();
  fw::DesktopTextField& field = *inspector->TextField1();
  // Each row's text contains "rgba(", so this matches them all if case is ignored, and the
  // selection moves from none to the top row.
  field.Text("RGBA");
  EXPECT_EQ(list.ListIndex(), 0);
  field.Text("blue");
  EXPECT_EQ(list.Cell(list.ListIndex(), 0), "AliceBlue: rgba(240,248,255,1.00)") << "the upper of many";
  field.Text("Tomato");
  const int64_t tomato = list.ListIndex();
  EXPECT_TRUE(list.Cell(tomato, 0).startsWith("Tomato: "));
  field.Text("no such colour");
  // A search without a match leaves the selection where it was, and so does an empty field,
  // although an empty text is contained in every row.
  EXPECT_EQ(list.ListIndex(), tomato);
  field.Text("");
  EXPECT_EQ(list.ListIndex(), tomato);
}

TEST_F(Inspector, WideningWidensOnlyTheList) {
  wndColorsInspectDict* inspector = inspectNamed();
  ASSERT_NE(inspector, nullptr);
  EXPECT_EQ(inspector->Width(), 402);
  EXPECT_EQ(inspector->Height(), 400);
  inspector->Width(602);
  inspector->Height(500);
  EXPECT_EQ(inspector->lstMain()->Width(), 602);
  // The list follows the window's height with 22 points kept free: 500 - 22 = 478.
  EXPECT_EQ(inspector->lstMain()->Height(), 478);
  EXPECT_EQ(inspector->TextField1()->Width(), 402);
}

TEST_F(Inspector, ListsOnlyColourEntriesInOrder) {
  auto mixed = fw::New<fw::Dictionary>();
  mixed->Value("One", fw::Color::RGB(1, 2, 3));
  mixed->Value("Number", 5);
  mixed->Value("Nested", fw::New<fw::Dictionary>());
  mixed->Value("Two", fw::Color::RGB(4, 5, 6, 0x80));
  mixed->Value("Text", "x");
  // Built directly, without the main window; the fixture's TearDown finds it among the top-level
  // windows and deletes it.
  auto* inspector = new wndColorsInspectDict("Mixed", mixed);
  KestovaListbox& list = *inspector->lstMain();
  EXPECT_EQ(ColumnTexts(list, 0), (QStringList{"One: rgba(1,2,3,1.00)", "Two: rgba(4,5,6,0.50)"}));
  // Row numbers count only the listed entries: "Two" is the fourth key of the dictionary but sits
  // in row 1.
  EXPECT_EQ(list.RowTag(1).ColorValue(), fw::Color::RGB(4, 5, 6, 0x80));
  EXPECT_EQ(inspector->Title(), "Mixed");
  inspector->TextField1()->Text("rgba");
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(Inspector, ANilTableFailsBeforeAnyWindowShows) {
  // When a constructor throws, new releases the memory itself, so there is nothing to delete, and
  // the next line finds no half-built window left behind.
  EXPECT_THROW(new wndColorsInspectDict("Nothing", nullptr), fw::NilObjectException);
  EXPECT_TRUE(openInspectors().empty());
}

}  // namespace
