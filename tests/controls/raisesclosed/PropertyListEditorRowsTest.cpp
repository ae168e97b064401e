// The property list's editor opened by a double click on a row (the press
// on a row's button is a row of the raise table), a handler that asks its user while a timer closes the window (or
// closes it itself): the list acts no further once it closed (no editor of
// the list box opened, no refresh, no event, no paint), and the window is
// freed once the event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"

#include <optional>

namespace raisesclosed::propertyeditor {

using raisesclosed::RaiseClosed;
using raisesclosed::Rig;

KestovaPropertyList* PlaceEditedList(RaiseClosed& t, PropertyListChild::Types type, const QString& value) {
  auto* list = t.Place<KestovaPropertyList>(20, 20, 400, 300);
  PropertyListHeader::Create(QStringLiteral("S"), list, true)->Children = {
      fw::New<PropertyListChild>(QStringLiteral("R"), value, type, true)};
  list->Reload();
  // Whatever the list box does after the editor counts once the list closed.
  list->MouseOver = [&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>&) { t.After(); };
  t.Follow(list);
  t.OpenWindow();
  return list;
}

QPointF CellPlace(KestovaPropertyList* list, int64_t row, int column) {
  const std::optional<fw::Rect> r = list->CellBounds(row, column);
  EXPECT_TRUE(r) << "the cell is laid out";
  const fw::Rect at = r.value_or(fw::Rect());
  return {at.Left + 5, at.Top + at.Height / 2};
}

// A double click on a Boolean row's value flips it: ValueChange asks; the
// list's refresh after it comes only while the list stands.
Rig BooleanDoubleClicked(RaiseClosed& t) {
  KestovaPropertyList* list = PlaceEditedList(t, PropertyListChild::Types::Boolean, QStringLiteral("False"));
  list->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.Raised(); };
  const QPointF at = CellPlace(list, 1, 1);
  return {list, [list, at] { realinput::DoubleClick(list->lbBody(), at); }};
}

const raisesclosed::Case kEditorCases[] = {
    {"KestovaPropertyList_ValueChangeOfADoubleClick", BooleanDoubleClicked},
};

}  // namespace raisesclosed::propertyeditor

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(PropertyList, RaiseClosed, ::testing::ValuesIn(Rows(propertyeditor::kEditorCases)), RowName);

}  // namespace raisesclosed
