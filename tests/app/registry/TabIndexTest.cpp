// The tab indexes the demonstration windows give their controls, as
// designed, and the Tab walk they make: a user pressing Tab goes from
// control to control in the order of those indexes.

#include "tests/app/registry/TabIndexes.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using registrytest::Designed;
using registrytest::DesignedTabIndex;
using registrytest::TabWalk;
using registrytest::Walk;

// Defines the bodies of the two shared parameterised tests and runs them on a first set of tables.
// The fixtures do the work: they open the row's window, find the control or walk with Tab, and
// compare. Every table that instantiates DesignedTabIndex or TabWalk runs through the bodies here,
// so a change to them reaches all those tables.
const Designed kDesigned[] = {
    {"MaterialIconsButton", "buttonDemo", 0},
    {"MaterialIconsButton", "Label1", 1},
    {"MaterialIconsButton", "menuType", 2},
    {"MaterialIconsButton", "Label2", 3},
    {"MaterialIconsButton", "Label3", 5},
    {"MaterialIconsButton", "fieldBorderRadius", 6},
    {"MaterialIconsButton", "Label4", 7},
    {"MaterialIconsButton", "fieldPadding", 8},
    {"MaterialIconsButton", "Label5", 9},
    {"MaterialIconsButton", "Label6", 10},
    {"MaterialIconsButton", "pickerNormal", 11},
    {"MaterialIconsButton", "pickerHover", 12},
    {"MaterialIconsButton", "menuIconName", 13},
    {"MaterialIconsButton", "Label7", 14},
    {"MaterialIconsButton", "menuCategory", 15},
    {"BootstrapIconsButton", "Label2", 3},
    {"BootstrapIconsButton", "fieldBorderRadius", 6},
    {"BootstrapIconsButton", "menuIconName", 13},
    {"FontAwesomeButton", "menuType", 2},
    {"FontAwesomeButton", "fieldPadding", 8},
    {"FontAwesomeButton", "menuIconName", 13},
    {"LineiconsButton", "menuType", 2},
    {"LineiconsButton", "pickerHover", 12},
    {"LineiconsButton", "menuIconName", 13},
    {"FieldLabel", "ktfCheck", 18},
    {"FieldLabel", "chkAnim", 0},
    {"FieldLabel", "ktfPopupMenu", 19},
    {"FieldLabel", "pmField", 0},
    {"FieldLabel", "ktfPopupMenu1", 20},
    {"FieldLabel", "lstField", 21},
    {"FieldLabel", "KestovaFieldLabelContainer1", 22},
    {"FieldLabel", "gridRowRect1", 0},
    {"FieldLabel", "PushButton1", 0},
    {"FieldLabel", "Listbox1", 1},
    {"PopupMenu", "kpmText", 1},
    {"PopupMenu", "kpmColor", 2},
};

// A fatal check inside expectDesigned leaves only that method, so a statement added after this
// call would still run.
TEST_P(DesignedTabIndex, IsTheControlsTabIndex) { expectDesigned(); }

INSTANTIATE_TEST_SUITE_P(Designed, DesignedTabIndex, ::testing::ValuesIn(kDesigned), registrytest::DesignedName);

TEST_P(TabWalk, FollowsTheDesignedIndexes) { expectWalk(); }

// Both walks stop short of a full round. From menuType at 2, four presses reach the indexes 6, 8,
// 13 and 15; the labels between them and the pickers at 11 and 12 are passed over.
const Walk kWalks[] = {
    {"MaterialIconsButton",
     "menuType",
     {QStringLiteral("fieldBorderRadius"), QStringLiteral("fieldPadding"), QStringLiteral("menuIconName"),
      QStringLiteral("menuCategory")}},
    {"FieldLabel",
     "chkAnim",
     {QStringLiteral("pmField"), QStringLiteral("lstField"), QStringLiteral("PushButton1"),
      QStringLiteral("Listbox1")}},
};

INSTANTIATE_TEST_SUITE_P(Windows, TabWalk, ::testing::ValuesIn(kWalks), registrytest::WalkName);

}  // namespace
