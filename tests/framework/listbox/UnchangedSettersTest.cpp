// A setter given the value the list already holds returns at once: it asks
// no repaint (a paint handler that sets a look to what it is would otherwise
// repaint for ever). The list is shown and painted, then each setter is
// given its own value from outside any paint; the guard gives new values.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Color.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <ostream>
#include <string>

using namespace fw;
using uitest::WindowTest;

namespace {

using Lb = DesktopListBox;

// Checks that the list's setters tell an unchanged value from a new one. A table pairs a test name
// with a call that gives a setter the value the list already holds, and the parameterized test
// runs one entry at a time on a freshly built, shown list. An event filter on that list counts
// paint events; a check notes the count, calls the setter, pumps the event queue and compares. A
// test without a window covers which tags count as equal, and a guard with new values proves that
// the counting notices real repaints.
struct OwnValueSetter {
  std::string name;
  std::function<void(Lb&)> setOwn;
};

void PrintTo(const OwnValueSetter& setter, std::ostream* os) { *os << setter.name; }

// Paints of the list and of its children.
class ListPaints : public QObject {
 public:
  // Returning false lets the event go on to the list, so counting a paint does not suppress it.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
  // Runs on for the whole test without a reset, paints from the set-up included, so the tests
  // compare two readings instead of expecting zero.
  int count = 0;
};

// The names become test names, so they must be unique and hold letters, digits or underscores. Row
// 1 carries no tag or picture, while row 2 gets both in ShownList. The last two entries pass
// literals, which must stay equal to the "100, *" and 13 set there, or they would be real changes.
const OwnValueSetter kOwnValueSetters[] = {
    {"HasVerticalScrollbar", [](Lb& l) { l.HasVerticalScrollbar(l.HasVerticalScrollbar()); }},
    {"HasHorizontalScrollbar", [](Lb& l) { l.HasHorizontalScrollbar(l.HasHorizontalScrollbar()); }},
    {"AllowAutoHideScrollbars", [](Lb& l) { l.AllowAutoHideScrollbars(l.AllowAutoHideScrollbars()); }},
    {"CellTextAt", [](Lb& l) { l.CellTextAt(1, 0, l.CellTextAt(1, 0)); }},
    {"CellTagAt", [](Lb& l) { l.CellTagAt(1, 0, l.CellTagAt(1, 0)); }},
    {"CellAlignmentAt", [](Lb& l) { l.CellAlignmentAt(1, 0, l.CellAlignmentAt(1, 0)); }},
    {"CellAlignmentOffsetAt", [](Lb& l) { l.CellAlignmentOffsetAt(1, 0, l.CellAlignmentOffsetAt(1, 0)); }},
    {"CellBoldAt", [](Lb& l) { l.CellBoldAt(1, 0, l.CellBoldAt(1, 0)); }},
    {"CellItalicAt", [](Lb& l) { l.CellItalicAt(1, 0, l.CellItalicAt(1, 0)); }},
    {"CellUnderlineAt", [](Lb& l) { l.CellUnderlineAt(1, 0, l.CellUnderlineAt(1, 0)); }},
    {"CellTypeAt", [](Lb& l) { l.CellTypeAt(1, 0, l.CellTypeAt(1, 0)); }},
    {"RowTagAt", [](Lb& l) { l.RowTagAt(1, l.RowTagAt(1)); }},
    {"RowImageAt", [](Lb& l) { l.RowImageAt(1, l.RowImageAt(1)); }},
    {"RowExpandableAt", [](Lb& l) { l.RowExpandableAt(1, l.RowExpandableAt(1)); }},
    {"ColumnWidths", [](Lb& l) { l.ColumnWidths(l.ColumnWidths()); }},
    {"ColumnAlignmentAt", [](Lb& l) { l.ColumnAlignmentAt(0, l.ColumnAlignmentAt(0)); }},
    {"ColumnAlignmentOffsetAt", [](Lb& l) { l.ColumnAlignmentOffsetAt(0, l.ColumnAlignmentOffsetAt(0)); }},
    {"ColumnTagAt", [](Lb& l) { l.ColumnTagAt(0, l.ColumnTagAt(0)); }},
    {"ColumnTypeAt", [](Lb& l) { l.ColumnTypeAt(0, l.ColumnTypeAt(0)); }},
    {"ColumnSortDirectionAt", [](Lb& l) { l.ColumnSortDirectionAt(0, l.ColumnSortDirectionAt(0)); }},
    {"HeaderAt", [](Lb& l) { l.HeaderAt(0, l.HeaderAt(0)); }},
    {"SortingColumn", [](Lb& l) { l.SortingColumn(l.SortingColumn()); }},
    {"DefaultRowHeight", [](Lb& l) { l.DefaultRowHeight(l.DefaultRowHeight()); }},
    {"GridLineStyle", [](Lb& l) { l.GridLineStyle(l.GridLineStyle()); }},
    {"HasBorder", [](Lb& l) { l.HasBorder(l.HasBorder()); }},
    {"FontName", [](Lb& l) { l.FontName(l.FontName()); }},
    {"FontSize", [](Lb& l) { l.FontSize(l.FontSize()); }},
    {"FontUnit", [](Lb& l) { l.FontUnit(l.FontUnit()); }},
    {"Bold", [](Lb& l) { l.Bold(l.Bold()); }},
    {"Italic", [](Lb& l) { l.Italic(l.Italic()); }},
    {"Underline", [](Lb& l) { l.Underline(l.Underline()); }},
    {"AllowExpandableRows", [](Lb& l) { l.AllowExpandableRows(l.AllowExpandableRows()); }},
    // Values that are not the defaults, set before the window shows.
    {"CellTagAtHoldingAColour", [](Lb& l) { l.CellTagAt(2, 1, l.CellTagAt(2, 1)); }},
    {"RowImageAtHoldingAPicture", [](Lb& l) { l.RowImageAt(2, l.RowImageAt(2)); }},
    {"ColumnWidthsGiven", [](Lb& l) { l.ColumnWidths(QStringLiteral("100, *")); }},
    {"FontSizeGiven", [](Lb& l) { l.FontSize(13); }},
};

// A tag's text differing only in case is another tag: it is stored.
TEST(UnchangedSettersTags, ATextTagDifferingInCaseIsStored) {
  Lb list;
  list.ColumnCount(1);
  list.AddRow(QStringLiteral("a"));
  list.CellTagAt(0, 0, Variant(QStringLiteral("tag")));
  // A comparison that ignored case would take "TAG" for the value already held, and the early
  // return would leave "tag" in place.
  list.CellTagAt(0, 0, Variant(QStringLiteral("TAG")));
  EXPECT_EQ(list.CellTagAt(0, 0).StringValue(), QStringLiteral("TAG"));
  list.RowTagAt(0, Variant(QStringLiteral("row")));
  list.RowTagAt(0, Variant(QStringLiteral("ROW")));
  EXPECT_EQ(list.RowTagAt(0).StringValue(), QStringLiteral("ROW"));
  // The two numbers are equal in value, so the setter has to compare the types as well; the check
  // reads the type because the value could not tell them apart.
  list.ColumnTagAt(0, Variant(1));
  list.ColumnTagAt(0, Variant(1.0));
  EXPECT_EQ(list.ColumnTagAt(0).Type(), Variant(1.0).Type()) << "a number of another type is stored";
}

class UnchangedSetters : public WindowTest, public ::testing::WithParamInterface<OwnValueSetter> {
 protected:
  Lb* ShownList() {
    DesktopWindow* w = NewWindow(260, 160);
    auto* list = new Lb;
    list->setGeometry(10, 10, 240, 140);
    w->AddControl(list);
    list->ColumnCount(2);
    list->HasHeader(true);
    list->HeaderAt(0, QStringLiteral("First"));
    list->SortingColumn(0);
    for (int i = 0; i < 4; ++i) list->AddRow({QStringLiteral("row %1").arg(i), QStringLiteral("second")});
    list->CellTagAt(2, 1, Variant(Color::RGB(0, 128, 128)));
    auto dot = New<Picture>(8, 8);
    list->RowImageAt(2, dot);
    list->ColumnWidths(QStringLiteral("100, *"));
    list->FontSize(13);
    // An EXPECT because gtest's ASSERT macros return without a value, which does not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(ShowActive(w));
    // Installed once the list is filled and shown; the Settle after it lets the paints still
    // pending from that happen before a test takes its first reading.
    list->installEventFilter(&paints_);
    Settle();
    return list;
  }
  // Lets every repaint asked for so far happen.
  static void Settle() {
    // Handling one event may post another, such as an update request that leads to a paint, so a
    // single pass could end too early.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  ListPaints paints_;
};

// ShownList has settled when the first reading is taken, so a paint counted after it comes from
// the setter under test.
TEST_P(UnchangedSetters, AskNoRepaint) {
  Lb* list = ShownList();
  const int before = paints_.count;
  GetParam().setOwn(*list);
  Settle();
  EXPECT_EQ(paints_.count, before) << "the setter given its own value asked a repaint";
}

INSTANTIATE_TEST_SUITE_P(Setters, UnchangedSetters, ::testing::ValuesIn(kOwnValueSetters),
                         [](const auto& info) { return info.param.name; });

// The guard: the same setters given new values repaint.
TEST_F(UnchangedSetters, NewValuesRepaint) {
  // A plain TEST_F on the parameterized fixture: it has no parameter, and GetParam must not be
  // called here.
  Lb* list = ShownList();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"CellTextAt", [list] { list->CellTextAt(1, 0, QStringLiteral("changed")); }},
      {"FontName", [list] { list->FontName(QStringLiteral("DejaVu Serif")); }},
      {"GridLineStyle", [list] { list->GridLineStyle(Lb::GridLineStyles::Both); }},
      {"HeaderAt", [list] { list->HeaderAt(0, QStringLiteral("Other")); }},
      {"ColumnWidths", [list] { list->ColumnWidths(QStringLiteral("80, *")); }},
  };
  for (const auto& [name, change] : changes) {
    // Read anew for each change, so that a change has to bring a paint of its own and cannot pass
    // on the paints of the one before.
    const int before = paints_.count;
    change();
    Settle();
    EXPECT_GT(paints_.count, before) << name;
  }
}

}  // namespace
