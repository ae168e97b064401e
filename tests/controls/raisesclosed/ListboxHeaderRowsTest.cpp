// The list's raises as the pointer crosses its header, a handler that asks
// its user while a timer closes the window: nothing of the list acts after
// the close (no exit from the column, no entry, no paint), and the window is freed
// once the event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/listbox/KestovaListbox.h"

namespace raisesclosed::listboxheader {

// The pointer comes onto the first column's heading, whose entry asks, then
// goes on to the second: the exit from the first and the entry on the
// second come only while the list stands.
raisesclosed::Rig HeaderMouseEnterClosing(raisesclosed::RaiseClosed& t) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 100);
  c->ColumnCount(2);
  c->ColumnWidths(QStringLiteral("100, 100"));
  c->HeaderMouseEnter = [&t](int column) {
    if (column == 0) t.Raised();
    else t.After();
  };
  c->HeaderMouseExit = [&t](int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Move(c, {40, 30});  // below the heading, over the rows
            realinput::Move(c, {40, 10});
            QCoreApplication::processEvents();
            if (held) realinput::Move(c, {150, 10});
          }};
}

const raisesclosed::Case kCases[] = {
    {"KestovaListbox_HeaderMouseEnter", HeaderMouseEnterClosing},
};

}  // namespace raisesclosed::listboxheader

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(Listbox, RaiseClosed, ::testing::ValuesIn(Rows(listboxheader::kCases)), RowName);

}  // namespace raisesclosed
