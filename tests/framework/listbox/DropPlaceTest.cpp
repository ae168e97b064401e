// A drop ends where the last move left the drag (Qt sends no move before
// it), and the program may change the rows while the pointer rests there:
// the drop then names the place under the pointer as the rows now stand (a
// row that exists, or the end of the list below the rows), never the last
// move's row among rows that are gone. Guard: rows left alone keep the
// move's place.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/Drops.h"

#include "framework/listbox/DesktopListBox.h"

#include <QMimeData>

#include <functional>
#include <string>

namespace dropplace {
namespace {

using namespace fw;
using uitest::WindowTest;

struct PlaceCase {
  const char* name;
  std::function<void(DesktopListBox&)> meanwhile;  // while the pointer rests on row 3
  const char* dropped;                             // the row's text, "" for the end of the list
};

class DropPlace : public WindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DropPlace, TheDropNamesWhatIsUnderThePointerNow) {
  const PlaceCase& c = GetParam();
  DesktopWindow* w = NewWindow(300, 260);
  auto* list = new DesktopListBox;
  list->Left(10);
  list->Top(10);
  list->Width(240);
  list->Height(200);
  w->AddControl(list);
  for (int i = 0; i < 5; ++i) list->AddRow(QStringLiteral("r%1").arg(i));
  list->AcceptTextDrop();
  ASSERT_TRUE(ShowActive(w));
  QString onRow;
  int atEnd = 0;
  list->DropObjectOnRow = [&](double, double, DragItem&, DragItem::Types, int64_t row, int64_t,
                              DesktopListBox::DropLocations) { onRow = list->CellTextAt(row, 0); };
  list->DropObject = [&](DragItem&, DragItem::Types) { ++atEnd; };
  QMimeData data;
  data.setText(QStringLiteral("dropped"));
  const QPoint onThird(40, int(list->RowHeight() * 3.5));
  testdrop::Enter(list, data, onThird);
  ASSERT_TRUE(testdrop::Move(list, data, onThird));
  c.meanwhile(*list);
  testdrop::DropWhereMoved(list, data, onThird);
  if (*c.dropped) {
    EXPECT_EQ(onRow, QString::fromUtf8(c.dropped));
    EXPECT_EQ(atEnd, 0);
  } else {
    EXPECT_TRUE(onRow.isNull()) << onRow.toStdString();
    EXPECT_EQ(atEnd, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DropPlace,
    ::testing::Values(PlaceCase{"RowsLeftAlone", [](DesktopListBox&) {}, "r3"},
                      PlaceCase{"TextChanged", [](DesktopListBox& l) { l.CellTextAt(3, 0, "new"); }, "new"},
                      PlaceCase{"FirstRemoved", [](DesktopListBox& l) { l.RemoveRowAt(0); }, "r4"},
                      PlaceCase{"RowAddedAtTheTop", [](DesktopListBox& l) { l.AddRowAt(0, "top"); }, "r2"},
                      PlaceCase{"LastTwoRemoved",
                                [](DesktopListBox& l) {
                                  l.RemoveRowAt(4);
                                  l.RemoveRowAt(3);
                                },
                                ""},
                      PlaceCase{"AllRemoved", [](DesktopListBox& l) { l.RemoveAllRows(); }, ""},
                      PlaceCase{"ReplacedByTwo",
                                [](DesktopListBox& l) {
                                  l.RemoveAllRows();
                                  l.AddRow("a");
                                  l.AddRow("b");
                                },
                                ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dropplace
