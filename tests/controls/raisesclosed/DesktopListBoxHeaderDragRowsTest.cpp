// The list box's raises that the heading's click and a drag over the list
// make, each a handler that asks its user while a timer closes the window:
// nothing of the list acts after the close (no second raise, no sort, no
// paint), and the window is freed once the event is through.

#include "tests/support/RaiseClosed.h"

#include "framework/listbox/DesktopListBox.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QMimeData>

#include <memory>

namespace raisesclosed::dlbheaderdrag {

// A click on the first column's heading: HeaderPressed asks, ColumnSorted
// (and the sort) come only while the list stands.
raisesclosed::Rig HeaderPressedClosing(raisesclosed::RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  c->HasHeader(true);
  c->ColumnCount(2);
  for (const char* s : {"b", "c", "a"}) c->AddRow(s);
  c->HeaderPressed = [&t](int) {
    t.Raised();
    return false;
  };
  c->ColumnSorted = [&t](int) {
    t.After();
    return false;
  };
  c->RowComparison = [&t](int64_t, int64_t, int, int&) {
    t.After();
    return false;
  };
  return raisesclosed::Clicked(t, c, {20, 5});
}

// A drag of text over the first row: DragOver asks, DragOverRow comes only
// while the list stands.
raisesclosed::Rig DragOverClosing(raisesclosed::RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  for (const char* s : {"a", "b", "c"}) c->AddRow(s);
  c->AcceptTextDrop();
  c->DragEnter = [](fw::DragItem&, fw::DragItem::Types) { return false; };
  c->DragOver = [&t](double, double, fw::DragItem&, fw::DragItem::Types) {
    t.Raised();
    return false;
  };
  c->DragOverRow = [&t](double, double, fw::DragItem&, fw::DragItem::Types, int64_t&, int64_t&,
                        fw::DesktopListBox::DropLocations&) {
    t.After();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<fw::DesktopListBox> held(c);
            auto data = std::make_shared<QMimeData>();
            data->setText(QStringLiteral("dropped"));
            const QPoint at(40, int(c->RowHeight() / 2));
            QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c, &enter);
            if (!held) return;
            QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c, &move);
          }};
}

const raisesclosed::Case kCases[] = {
    {"DesktopListBox_HeaderPressed", HeaderPressedClosing},
    {"DesktopListBox_DragOver", DragOverClosing},
};

}  // namespace raisesclosed::dlbheaderdrag

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(ListBox, RaiseClosed, ::testing::ValuesIn(Rows(dlbheaderdrag::kCases)), RowName);

}  // namespace raisesclosed
