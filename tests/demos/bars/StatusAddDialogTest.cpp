// "Add StatusBar Item" opened by the status bar window's Add: its frame and
// start state, what OK refuses, the item and list row it builds from the
// fields (a table of field settings), the fields a separator or the
// contents size disables (and still copies), and Cancel or the close box
// changing nothing.

#include "tests/demos/bars/BarsTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"

#include <string>

namespace statusadd {

using barstest::StatusWindow;
using Sizes = KestovaStatusBarItem::Sizes;
using Types = KestovaStatusBarItem::ItemTypes;

using StatusAddDialog = StatusWindow;

// The hook sees the dialog while it is open, so the start values are read before anything is
// edited. Pressing Cancel at the end closes the dialog again.
TEST_F(StatusAddDialog, OpensModallyOverTheWindowWithItsDesignedValues) {
  modal = [](fw::DesktopWindow& window) {
    auto* d = dynamic_cast<wndStatusAdd*>(&window);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Title(), QStringLiteral("Add StatusBar Item"));
    EXPECT_EQ(d->Width(), 410);
    EXPECT_EQ(d->Height(), 371);
    EXPECT_FALSE(d->Resizeable());
    EXPECT_FALSE(d->HasMaximizeButton());
    EXPECT_TRUE(d->HasMinimizeButton());
    EXPECT_EQ(d->pmSize()->SelectedRowText(), QStringLiteral("0 - kSizeFixed"));
    EXPECT_EQ(d->pmSize()->RowCount(), 2);
    EXPECT_EQ(d->fldWidth()->Text(), QStringLiteral("100"));
    EXPECT_EQ(d->pmWidth()->SelectedRowText(), QStringLiteral("px"));
    EXPECT_TRUE(d->btnOK()->Default());
    EXPECT_TRUE(d->btnCancel()->Cancel());
    EXPECT_EQ(d->fldText()->TabIndex(), 0);
    EXPECT_EQ(d->cpText()->TabIndex(), 8);
    EXPECT_EQ(d->btnCancel()->TabIndex(), 13);
    for (fw::DesktopUIControl* c :
         {static_cast<fw::DesktopUIControl*>(d->fldText()), static_cast<fw::DesktopUIControl*>(d->fldWidth()),
          static_cast<fw::DesktopUIControl*>(d->chkIcon())})
      EXPECT_TRUE(c->Enabled());
    d->btnCancel()->Press();
  };
  w->PushButton1()->Press();
  // Shows that the hook ran exactly once; without this the test would also pass if Add opened
  // nothing.
  EXPECT_EQ(modals, 1);
}

TEST_F(StatusAddDialog, OkWithoutTextIconOrSeparatorLeavesTheDialogOpen) {
  // QPointer turns null when the dialog object is destroyed, which lets the test look at it safely
  // both inside the hook and after the dialog has gone.
  QPointer<wndStatusAdd> dialog;
  modal = [&](fw::DesktopWindow& window) {
    dialog = dynamic_cast<wndStatusAdd*>(&window);
    // Nothing has been filled in: the text is empty and neither "Add Icon" nor "Separator" is
    // ticked, so OK has nothing to build an item from.
    dialog->btnOK()->Press();
    EXPECT_TRUE(dialog && dialog->Visible()) << "still open";
    dialog->btnCancel()->Press();
  };
  w->PushButton1()->Press();
  Advance(10);
  // Being closed is not enough here: the pointer is null once the dialog object itself has been
  // deleted, which is why Advance comes first.
  EXPECT_TRUE(dialog.isNull());
  // LastIndex is zero-based, so 0 means that one item is left, the "Click Me" the window starts
  // with.
  EXPECT_EQ(bar()->LastIndex(), 0);
  EXPECT_EQ(rows().size(), 1);
}

TEST_F(StatusAddDialog, CancelOrTheCloseBoxChangesNothing) {
  modal = [](fw::DesktopWindow& window) {
    auto* d = dynamic_cast<wndStatusAdd*>(&window);
    d->fldText()->Text(QStringLiteral("Kept out"));
    d->btnCancel()->Press();
  };
  w->PushButton1()->Press();
  // Replaces the first hook, so the second press on Add takes the close box route. The text is
  // typed in both rounds, so there is something that could wrongly be kept.
  modal = [](fw::DesktopWindow& window) {
    dynamic_cast<wndStatusAdd*>(&window)->fldText()->Text(QStringLiteral("Kept out"));
    window.Close();
  };
  w->PushButton1()->Press();
  EXPECT_EQ(modals, 2);
  // The bar and the list are checked separately, because a change could reach one without the
  // other.
  EXPECT_EQ(itemTexts(), QStringList{QStringLiteral("Click Me")});
  EXPECT_EQ(rows(), QStringList{QStringLiteral("Click Me")});
}

// ---- What OK builds ----------------------------------------------------------------------

struct AddCase {
  // Used as the test's name, so it must be unique and hold just letters, digits or underscores.
  // The table uses designated initialisers, which must follow the order of these fields.
  const char* name;
  const char* text;
  bool icon = false;
  bool separator = false;
  int size = 0;  // pmSize's row
  const char* width = "100";
  bool percent = false;  // pmWidth on "%"
  // Expected.
  const char* row;
  // The defaults describe a plain fixed item 100 pixels wide, so a row in the table names just
  // what differs from that.
  Types type = Types::Normal;
  Sizes itemSize = Sizes::Fixed;
  const char* itemWidth = "100";
};

class StatusAddCases : public StatusWindow, public ::testing::WithParamInterface<AddCase> {};

TEST_P(StatusAddCases, BuildsTheItemAndNamesItInTheList) {
  const AddCase& c = GetParam();
  // The fields are set in this order on purpose: the icon is ticked before the separator disables
  // its box, and the size is chosen before the width fields it disables. Values set from code
  // still reach a disabled field, as the Contents case shows with "100%".
  AddThroughDialog([&](wndStatusAdd& d) {
    d.fldText()->Text(QString::fromUtf8(c.text));
    d.chkIcon()->Value(c.icon);
    d.chkSep()->Value(c.separator);
    d.pmSize()->SelectedRowIndex(c.size);
    d.fldWidth()->Text(QString::fromUtf8(c.width));
    d.pmWidth()->SelectedRowIndex(c.percent ? 1 : 0);
  });
  // The new item follows "Click Me" at index 0, so it must be at 1. ASSERT ends the test here if
  // it was not added, before Item(1) is used.
  ASSERT_EQ(bar()->LastIndex(), 1);
  const auto item = bar()->Item(1);
  // value(1) gives an empty string if the row is missing, so the test fails with a message instead
  // of reading past the end of the list.
  EXPECT_EQ(rows().value(1), QString::fromUtf8(c.row));
  EXPECT_EQ(item->Text(), QString::fromUtf8(c.text));
  EXPECT_EQ(item->Type(), c.type);
  EXPECT_EQ(item->Size(), c.itemSize);
  EXPECT_EQ(item->Width(), QString::fromUtf8(c.itemWidth));
  // Works both ways: with the icon ticked the item must hold the alert picture, and without it
  // must not.
  EXPECT_EQ(item->Icon() == ProjectPictures::alert(), c.icon);
  // If the alert picture failed to load, both sides above would be null and compare equal; this
  // catches that.
  if (c.icon) {
    EXPECT_NE(item->Icon(), nullptr);
  }
  EXPECT_TRUE(item->Visible());
  EXPECT_FALSE(item->CustomColors());
}

// The list row is "(Separator)" for a separator whatever its text, otherwise the text, and
// "(Icon)" when there is an icon but no text. The width is the field's text with "%" appended when
// that unit is chosen, without any parsing: "50%" becomes "50%%", and "wide" stays "wide". A
// separator ends up with an empty width though the field still holds "100".
INSTANTIATE_TEST_SUITE_P(
    Fields, StatusAddCases,
    ::testing::Values(
        AddCase{.name = "Text", .text = "Ready", .row = "Ready"},
        AddCase{.name = "SpacesAreAText", .text = "   ", .row = "   "},
        AddCase{.name = "IconAlone", .text = "", .icon = true, .row = "(Icon)"},
        AddCase{.name = "IconAndText", .text = "Mail", .icon = true, .row = "Mail"},
        AddCase{.name = "Separator",
                .text = "kept",
                .separator = true,
                .row = "(Separator)",
                .type = Types::Separator,
                .itemWidth = ""},
        // "Add Icon" ticked before "Separator" disabled it: the separator
        // gets the icon too.
        AddCase{.name = "SeparatorWithIcon",
                .text = "",
                .icon = true,
                .separator = true,
                .row = "(Separator)",
                .type = Types::Separator,
                .itemWidth = ""},
        AddCase{.name = "Percent", .text = "P", .percent = true, .row = "P", .itemWidth = "100%"},
        AddCase{.name = "PercentTwice", .text = "P", .width = "50%", .percent = true, .row = "P", .itemWidth = "50%%"},
        AddCase{.name = "PercentAsPixels", .text = "P", .width = "50%", .row = "P", .itemWidth = "50%"},
        AddCase{.name = "UncheckedWidth", .text = "P", .width = "wide", .row = "P", .itemWidth = "wide"},
        // The disabled width fields are copied all the same.
        AddCase{.name = "Contents",
                .text = "C",
                .size = 1,
                .percent = true,
                .row = "C",
                .itemSize = Sizes::Contents,
                .itemWidth = "100%"}),
    [](const auto& info) { return std::string(info.param.name); });

// Just some of the swatches and style boxes are touched, so the test also shows that the others
// keep their defaults and that no value lands in a neighbouring property.
TEST_F(StatusAddDialog, OkCopiesTheColoursAndTheTextStyle) {
  AddThroughDialog([](wndStatusAdd& d) {
    d.fldText()->Text(QStringLiteral("Styled"));
    d.cpBG()->ColorValue(fw::Color::RGB(10, 20, 30));
    d.cpBorder()->ColorValue(fw::Color::RGB(40, 50, 60));
    d.chkBold()->Value(true);
    d.chkUnderline()->Value(true);
  });
  const auto item = bar()->Item(1);
  EXPECT_EQ(item->BGColor(), fw::Color::RGB(10, 20, 30));
  EXPECT_EQ(item->BorderColor(), fw::Color::RGB(40, 50, 60));
  EXPECT_EQ(item->TextColor(), fw::Color::RGB(0, 0, 0)) << "an untouched swatch gives black";
  EXPECT_TRUE(item->Bold());
  EXPECT_FALSE(item->Italic());
  EXPECT_TRUE(item->Underline());
}

TEST_F(StatusAddDialog, TheContentsSizeDisablesTheWidthFieldsAndTheSeparatorFiveFields) {
  modal = [](fw::DesktopWindow& window) {
    auto* d = dynamic_cast<wndStatusAdd*>(&window);
    // Row 1 is the contents size. At this point just the two width fields go grey; the text field
    // stays usable.
    d->pmSize()->SelectedRowIndex(1);
    EXPECT_FALSE(d->fldWidth()->Enabled());
    EXPECT_FALSE(d->pmWidth()->Enabled());
    EXPECT_TRUE(d->fldText()->Enabled());
    // Ticked while the contents size is still chosen, so the width fields are now disabled for two
    // reasons at once.
    d->chkSep()->Value(true);
    for (fw::DesktopUIControl* c : std::initializer_list<fw::DesktopUIControl*>{
             d->chkIcon(), d->fldText(), d->fldWidth(), d->pmSize(), d->pmWidth()})
      EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    // Colours and text style can still be set for a separator, and both buttons must work or the
    // dialog could not be finished.
    for (fw::DesktopUIControl* c :
         std::initializer_list<fw::DesktopUIControl*>{d->cpBG(), d->chkBold(), d->btnOK(), d->btnCancel()})
      EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
    // Cleared again, the width fields come back whatever the size says.
    d->chkSep()->Value(false);
    for (fw::DesktopUIControl* c : std::initializer_list<fw::DesktopUIControl*>{
             d->chkIcon(), d->fldText(), d->fldWidth(), d->pmSize(), d->pmWidth()})
      EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
    // Back on the fixed size, the width field must be enabled as well, so choosing row 0 does not
    // disturb what clearing the separator restored.
    d->pmSize()->SelectedRowIndex(0);
    EXPECT_TRUE(d->fldWidth()->Enabled());
    d->btnCancel()->Press();
  };
  w->PushButton1()->Press();
  EXPECT_EQ(modals, 1);
}

// Made without an owner, OK has no bar to add to: it says so and adds
// nothing anywhere.
TEST_F(StatusAddDialog, WithoutAnOwnerOkRaisesAndAddsNothing) {
  // Created directly rather than through Add, so no modal hook runs and the test has to close and
  // delete the dialog itself.
  QPointer<wndStatusAdd> d = new wndStatusAdd;
  d->fldText()->Text(QStringLiteral("Lost"));
  // The handler is called directly, so the exception comes straight to EXPECT_THROW. The text set
  // above matters: with empty fields OK would refuse before it needed the owner.
  EXPECT_THROW(d->btnOK_Pressed(), fw::NilObjectException);
  EXPECT_EQ(bar()->LastIndex(), 0);
  EXPECT_EQ(rows().size(), 1);
  d->Close();
  // Should closing already have destroyed the dialog, the QPointer is null and deleting null does
  // nothing, so it is never deleted twice.
  delete d.data();
}

}  // namespace statusadd
