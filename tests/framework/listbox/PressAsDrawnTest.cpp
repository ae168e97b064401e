// A press on a list acts on the row drawn under it when it came, though the
// focus it takes makes another control's focus handler insert or remove rows
// first (a window that logs the focus's comings and goings at the top of the
// list); and a list that does not allow the focus takes none at a press.
// Real presses on a shown window, a text field holding the focus before.

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>

#include <functional>
#include <ostream>
#include <string>

namespace pressasdrawn {
namespace {

using fw::DesktopListBox;

struct Case {
  const char* name;
  // What the field's FocusLost does to the list (none: nothing).
  std::function<void(DesktopListBox&)> onFocusLost;
  int pressed;                 // the row pressed, as drawn
  const char* part;            // "text" or "check": where in the row
  const char* selected;        // the row selected after, by text; "" for none
  const char* checked = "";    // the rows whose check box is on after
  bool allowFocus = true;      // the list's AllowFocus
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

class PressAsDrawn : public kestova::test::ControlTest, public ::testing::WithParamInterface<Case> {};

// Rows "r0" to "r5", a check box before each text.
TEST_P(PressAsDrawn, ActsOnTheRowDrawnUnderThePress) {
  const Case& c = GetParam();
  auto* field = Add<fw::DesktopTextField>(10, 10, 200, 22);
  auto* list = Add<DesktopListBox>(10, 50, 240, 200);
  list->ColumnCount(2);
  list->ColumnWidths(QStringLiteral("30,*"));
  for (int i = 0; i < 6; ++i) {
    list->AddRow(QStringList{QString(), QStringLiteral("r%1").arg(i)});
    list->CellTypeAt(i, 0, DesktopListBox::CellTypes::CheckBox);
  }
  list->AllowFocus(c.allowFocus);
  Open();
  ASSERT_TRUE(kestova::test::WaitFor([this] { return window_->isActiveWindow(); }, 5000));
  field->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([&] { return field->HasFocus(); }, 5000));
  int lost = 0;
  field->FocusLost = [&] {
    ++lost;
    if (c.onFocusLost) c.onFocusLost(*list);
  };

  const fw::Rect cell = list->CellBoundsAt(c.pressed, std::string(c.part) == "check" ? 0 : 1);
  const QPointF at(cell.Left + cell.Width / 2, cell.Top + cell.Height / 2);
  realinput::Move(list, at);
  realinput::Click(list, at);
  settle();

  const int64_t row = list->SelectedRowIndex();
  EXPECT_EQ(row < 0 ? std::string() : list->CellTextAt(row, 1).toStdString(), c.selected);
  std::string checked;
  for (int64_t r = 0; r < list->RowCount(); ++r)
    if (list->CellCheckBoxValueAt(r, 0)) checked += (checked.empty() ? "" : " ") + list->CellTextAt(r, 1).toStdString();
  EXPECT_EQ(checked, c.checked);
  if (c.allowFocus) {
    EXPECT_TRUE(list->HasFocus()) << "the press took no focus";
    EXPECT_EQ(lost, 1);
  } else {
    EXPECT_TRUE(field->HasFocus()) << "a list that does not allow the focus took it";
    EXPECT_EQ(lost, 0);
  }
}

void insertAtTop(DesktopListBox& l) { l.AddRowAt(0, QStringList{QString(), QStringLiteral("new")}); }

INSTANTIATE_TEST_SUITE_P(
    FocusHandlers, PressAsDrawn,
    ::testing::Values(
        // The log's way: a row at the top moves every row down by one.
        Case{"RowInsertedAbove", insertAtTop, 3, "text", "r3"},
        Case{"RowRemovedAbove", [](DesktopListBox& l) { l.RemoveRowAt(0); }, 3, "text", "r3"},
        Case{"CheckBoxWithARowInsertedAbove", insertAtTop, 2, "check", "r2", "r2"},
        // The pressed row gone: nothing is selected or toggled.
        Case{"PressedRowRemoved", [](DesktopListBox& l) { l.RemoveRowAt(3); }, 3, "text", ""},
        // Guards: rows changed below the pressed one, or none.
        Case{"RowInsertedBelow", [](DesktopListBox& l) { l.AddRowAt(5, QStringList{QString(), QStringLiteral("new")}); },
             3, "text", "r3"},
        Case{"NothingChanged", nullptr, 3, "text", "r3"},
        // A list that does not allow the focus takes none, so the field's
        // handler does not run; the press selects and toggles all the same.
        Case{"NoFocusAllowed", insertAtTop, 3, "text", "r3", "", false},
        Case{"NoFocusAllowedCheckBox", insertAtTop, 2, "check", "r2", "r2", false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pressasdrawn
