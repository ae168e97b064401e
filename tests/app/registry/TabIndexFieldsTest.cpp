// The tab indexes the demonstration windows give the controls of their
// option panels, lists, fields and content views, as designed, and the Tab
// walk those indexes make on a shown window (the tests themselves are in
// TabIndexTest.cpp).

#include "tests/app/registry/TabIndexes.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using registrytest::Designed;
using registrytest::DesignedTabIndex;
using registrytest::TabWalk;
using registrytest::Walk;

// Supplies rows and walks to two shared test suites and defines no test itself. Each index row
// goes to DesignedTabIndex, whose expectDesigned opens the product's window and compares one
// control's index; each walk goes to TabWalk, whose expectWalk focuses the first control, presses
// Tab and compares the names reached. The instantiations bring only values, so the test bodies
// must be linked into the same program. Indexes restart within each parent, which is why Signature
// has TabPanel1, txtBASE64 and PushButton1 all at 1.
const Designed kFieldRows[] = {
    {"Signature", "TabPanel1", 1},
    {"Signature", "txtBASE64", 1},
    {"Signature", "Label2", 2},
    {"Signature", "cnvPicture", 3},
    {"Signature", "PushButton1", 1},
    {"Signature", "Label3", 2},
    {"Signature", "chkGuide", 3},
    {"Signature", "gcpGuide", 4},
    {"Signature", "Label4", 5},
    {"Signature", "gcpBackground", 6},
    {"Signature", "Label5", 7},
    {"Signature", "gcpBorder", 8},
    {"Signature", "Label6", 9},
    {"Signature", "gcpPenColor", 10},
    {"Signature", "Label7", 11},
    {"OptionBox", "gobRadio", 1},
    {"OptionBox", "btnCheckInd", 2},
    {"OptionBox", "btnRadioInd", 3},
    {"OptionBox", "gobCustom", 4},
    {"OptionBox", "gobCheckSmall", 5},
    {"OptionBox", "gobRadioSmall", 6},
    {"OptionBox", "chkEnabled", 7},
    {"OptionBox", "pmType", 8},
    {"OptionBox", "gobCustom1", 10},
    {"OptionBox", "Label1", 12},
    {"OptionBox", "Label2", 13},
    {"OptionBox", "Canvas1", 14},
    {"OptionBox", "Canvas2", 15},
    {"Pagination", "chkEnabled", 1},
    {"Pagination", "txtCurrent", 2},
    {"Pagination", "udCurrent", 3},
    {"Pagination", "Label1", 4},
    {"Pagination", "txtTotal", 5},
    {"Pagination", "udTotal", 6},
    {"Pagination", "Label2", 7},
    {"Pagination", "txtVisible", 8},
    {"Pagination", "udVisible", 9},
    {"Pagination", "Label3", 10},
    {"Pagination", "chkStyle", 11},
    {"Splitter", "PopupMenu1", 5},
    {"Splitter", "Label1", 6},
    {"Splitter", "Label2", 7},
    {"Splitter", "Label3", 8},
    {"Splitter", "fldMinLeft", 9},
    {"Splitter", "fldMinRight", 10},
    {"Splitter", "Canvas2", 11},
    {"Splitter", "KestovaSplitter1", 1},
    {"Splitter", "Canvas1", 2},
    {"SearchCanvas", "GroupBox1", 6},
    {"SearchCanvas", "Label1", 1},
    {"SearchCanvas", "radLine", 2},
    {"SearchCanvas", "radWord", 3},
    {"SearchCanvas", "GroupBox2", 7},
    {"SearchCanvas", "btnAdd", 1},
    {"SearchCanvas", "btnRemove", 2},
    {"SearchCanvas", "btnClear", 3},
    {"SearchCanvas", "txtNew", 4},
    {"TagField", "gtfMain", 4},
    {"TagField", "scrollHorz", 6},
    {"TagField", "lstEvents", 7},
    {"TagField", "btnAdd", 8},
    {"TagField", "fldAdd", 9},
    {"TagField", "Label1", 10},
    {"TagField", "checkSelect", 11},
    {"HTMLLabel", "pmAlign", 1},
    {"HTMLLabel", "Label1", 2},
    {"HTMLLabel", "Label4", 8},
    {"HTMLLabel", "TextArea1", 9},
    {"HTMLLabel", "pmAlign1", 10},
    {"HTMLLabel", "Label2", 11},
    {"MaterialIcons", "labelIconType", 1},
    {"MaterialIcons", "menuType", 2},
    {"MaterialIcons", "listIcons", 3},
    {"MaterialIcons", "viewer", 5},
    {"MaterialIcons", "SearchField1", 6},
    {"Lineicons", "labelIconType", 1},
    {"Lineicons", "menuType", 2},
    {"Lineicons", "listIcons", 3},
    {"Lineicons", "viewer", 5},
    {"Lineicons", "SearchField1", 6},
    {"BootstrapIcons", "listIcons", 3},
    {"BootstrapIcons", "viewer", 5},
    {"BootstrapIcons", "SearchField1", 6},
    {"Colors", "lblCompare", 1},
    {"Colors", "kcpCompare", 2},
    {"Colors", "chkDark", 3},
    {"Colors", "lblModulesBody", 1},
    {"Colors", "lblFunctionsTitle", 1},
    {"SearchField", "fieldSearchLimited", 1},
    {"SearchField", "fieldSearchAutocomplete", 2},
    {"SearchField", "fieldSearchCustom", 3},
    {"SearchField", "listEvents", 4},
    {"Spinner", "buttonStart", 1},
    {"Spinner", "buttonStop", 2},
    {"Spinner", "spinner1", 3},
    {"Spinner", "menuType", 4},
    {"Ribbon", "radTest1", 1},
    {"Ribbon", "radTest2", 2},
    {"Ribbon", "Label1", 3},
    {"FontPicker", "kfpMain", 2},
    {"FontPicker", "fldFont", 3},
    {"FontPicker", "PushButton1", 4},
    {"Card", "gcTwo", 1},
    {"Card", "gcThree", 2},
    {"AvatarGroup", "eventsList", 1},
    {"Dropzone", "lstFiles", 1},
    {"SplitView", "labelBody", 1},
    {"ScrollableArea", "Rectangle1", 1},
    {"ScrollableArea", "ListBox1", 2},
};

// DesignedName builds a case name from the product and the control without the row's position, so
// a control may stand only once per product in this table; one that must be listed twice needs
// NumberedDesignedName instead. The prefix Fields keeps these cases apart from those other tables
// feed to the same suite, so each table needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(Fields, DesignedTabIndex, ::testing::ValuesIn(kFieldRows), registrytest::DesignedName);

// Each walk comes back round to where it started. In the splitter window the
// walk goes into the nested canvases after the fields; in the spinner window
// the buttons, made first, come before the menu.
const Walk kFieldWalks[] = {
    {"Signature",
     "PopupMenu1",
     {QStringLiteral("PushButton1"), QStringLiteral("chkGuide"), QStringLiteral("TabPanel1"),
      QStringLiteral("PopupMenu1")}},
    {"Splitter",
     "PopupMenu1",
     {QStringLiteral("fldMinLeft"), QStringLiteral("fldMinRight"), QStringLiteral("TextArea1"),
      QStringLiteral("Listbox1"), QStringLiteral("Listbox2"), QStringLiteral("PopupMenu1")}},
    {"Pagination",
     "chkEnabled",
     {QStringLiteral("txtCurrent"), QStringLiteral("txtTotal"), QStringLiteral("txtVisible"),
      QStringLiteral("chkStyle"), QStringLiteral("chkEnabled")}},
    {"SearchCanvas",
     "TextField1",
     {QStringLiteral("chkAC"), QStringLiteral("radLine"), QStringLiteral("radWord"), QStringLiteral("lstValues"),
      QStringLiteral("txtNew"), QStringLiteral("TextField1")}},
    {"Spinner",
     "buttonStart",
     {QStringLiteral("buttonStop"), QStringLiteral("menuType"), QStringLiteral("buttonStart")}},
};

// These walks set no name, so WalkName falls back on the product, and a second walk for one
// product would need a name to stay unique. They set no page either, so each window is walked as
// it opens. Tab is pressed once per listed name: Pagination takes five presses, from chkEnabled at
// 1 to txtCurrent at 2, txtTotal at 5, txtVisible at 8 and chkStyle at 11, then back to
// chkEnabled, passing over the labels and the controls udCurrent, udTotal and udVisible.
INSTANTIATE_TEST_SUITE_P(Fields, TabWalk, ::testing::ValuesIn(kFieldWalks), registrytest::WalkName);

}  // namespace
