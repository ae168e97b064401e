// The editor's insert dialogs keep their designed tab indexes, the hidden
// Cancel buttons included.

#include "demos/simpleeditor/SimpleEditorDialogs.h"
#include "tests/demos/DemoWindowSupport.h"

#include <QPointer>

#include <ostream>
#include <string>

namespace {

using demotest::DesignedTab;

enum class Dialog { Link, Video, Image, Table };

struct DialogTab {
  Dialog dialog;
  DesignedTab row;
};

// The result goes into both the printed parameter and the test's name, so it must differ for each
// dialog.
const char* NameOf(Dialog d) {
  switch (d) {
    case Dialog::Link: return "Link";
    case Dialog::Video: return "Video";
    case Dialog::Image: return "Image";
    case Dialog::Table: return "Table";
  }
  return "";
}

void PrintTo(const DialogTab& c, std::ostream* os) { *os << NameOf(c.dialog) << "." << c.row.control; }

class PromptDialogTab : public kestova::test::ControlTest, public ::testing::WithParamInterface<DialogTab> {};

// Every row is a test of its own and builds a fresh dialog, so no row sees what another did to a
// window.
TEST_P(PromptDialogTab, HasItsDesignedTabIndex) {
  // Becomes null if the window is destroyed during the check, which makes the delete at the end
  // harmless instead of a double delete.
  QPointer<fw::DesktopWindow> dialog;
  switch (GetParam().dialog) {
    case Dialog::Link: dialog = new windowSimpleEditorAddLink; break;
    case Dialog::Video: dialog = new windowSimpleEditorAddVideo; break;
    case Dialog::Image: dialog = new windowSimpleEditorAddImage; break;
    case Dialog::Table: dialog = new windowSimpleEditorInsertTable(nullptr); break;
  }
  demotest::ExpectDesignedTab(dialog, GetParam().row);
  delete dialog.data();
}

// Within each dialog the indexes run from 0 without gap or repeat, Link from 0 to 6 for example,
// so a control inserted in the middle shifts the rows after it.
INSTANTIATE_TEST_SUITE_P(
    Controls, PromptDialogTab,
    ::testing::Values(
        DialogTab{Dialog::Link, {"lblURL", 4}}, DialogTab{Dialog::Link, {"fldURL", 1}},
        DialogTab{Dialog::Link, {"fldText", 0}}, DialogTab{Dialog::Link, {"lblText", 5}},
        DialogTab{Dialog::Link, {"btnOK", 2}}, DialogTab{Dialog::Link, {"PushButton1", 3}},
        DialogTab{Dialog::Link, {"btnRemove", 6}}, DialogTab{Dialog::Video, {"Label1", 3}},
        DialogTab{Dialog::Video, {"fldURL", 0}}, DialogTab{Dialog::Video, {"btnOK", 1}},
        DialogTab{Dialog::Video, {"PushButton1", 2}}, DialogTab{Dialog::Image, {"fldURL", 0}},
        DialogTab{Dialog::Image, {"btnOK", 2}}, DialogTab{Dialog::Image, {"PushButton1", 3}},
        DialogTab{Dialog::Image, {"btnBrowse", 1}}, DialogTab{Dialog::Image, {"fldAlt", 4}},
        DialogTab{Dialog::Image, {"fldWidth", 5}}, DialogTab{Dialog::Image, {"fldHeight", 6}},
        DialogTab{Dialog::Image, {"Label1", 7}}, DialogTab{Dialog::Table, {"fldRows", 0}},
        DialogTab{Dialog::Table, {"fldCols", 1}}, DialogTab{Dialog::Table, {"btnOK", 2}}),
    [](const ::testing::TestParamInfo<DialogTab>& info) {
      // Test names must be unique and may hold no dot: fldURL occurs in three dialogs, so the
      // prefix gives Link_fldURL, Video_fldURL and Image_fldURL.
      return std::string(NameOf(info.param.dialog)) + "_" + info.param.row.control;
    });

}  // namespace
