// Every setter that changes what a cell draws shows on the screen at once:
// the list on a shown window is painted, one setter runs from outside any
// paint, and what the window hands the screen over the list afterwards is
// what a paint of the list draws now (and not what it held before). The paint events draw
// from the tags, as a program's painters do, so the tags' setters count.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/ControlTest.h"
#include "tests/support/ScreenPixels.h"

#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"

#include <QImage>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

using namespace fw;
using kestova::test::EffectiveScale;
using uitest::WindowTest;

namespace {

using Lb = DesktopListBox;

struct LookSetter {
  std::string name;
  std::function<void(Lb&)> prepare;  // before the window is shown
  std::function<void(Lb&)> change;   // once it is drawn
};

void PrintTo(const LookSetter& setter, std::ostream* os) { *os << setter.name; }

// Fills a cell with the colour its own tag, its row's or its column's holds,
// the first of them that is a colour.
bool paintFromTags(Lb& list, Graphics& g, int64_t row, int column) {
  for (const Variant& tag : {list.CellTagAt(row, column), list.RowTagAt(row), list.ColumnTagAt(column)}) {
    if (tag.Kind() != Variant::Kinds::Color) continue;
    g.DrawingColor(tag.ColorValue());
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return true;
  }
  return false;
}

Ref<Picture> dot() {
  auto picture = New<Picture>(12, 12);
  picture->Graphics().DrawingColor(Color::RGB(200, 0, 0));
  picture->Graphics().FillRectangle(0, 0, 12, 12);
  return picture;
}

const auto noPreparation = [](Lb&) {};
const Variant kTeal = Variant(Color::RGB(0, 128, 128));

const LookSetter kSetters[] = {
    {"CellTextAt", noPreparation, [](Lb& l) { l.CellTextAt(1, 0, QStringLiteral("changed")); }},
    {"CellTagAt", noPreparation, [](Lb& l) { l.CellTagAt(1, 0, kTeal); }},
    {"CellTagAtFromOneColourToAnother", [](Lb& l) { l.CellTagAt(1, 0, Variant(Color::RGB(200, 0, 0))); },
     [](Lb& l) { l.CellTagAt(1, 0, kTeal); }},
    {"CellAlignmentAt", noPreparation, [](Lb& l) { l.CellAlignmentAt(1, 0, Lb::Alignments::Right); }},
    {"CellAlignmentOffsetAt", noPreparation, [](Lb& l) { l.CellAlignmentOffsetAt(1, 0, 30); }},
    {"CellBoldAt", noPreparation, [](Lb& l) { l.CellBoldAt(1, 0, true); }},
    {"CellItalicAt", noPreparation, [](Lb& l) { l.CellItalicAt(1, 0, true); }},
    {"CellUnderlineAt", noPreparation, [](Lb& l) { l.CellUnderlineAt(1, 0, true); }},
    {"CellTypeAt", noPreparation, [](Lb& l) { l.CellTypeAt(1, 0, Lb::CellTypes::CheckBox); }},
    {"CellCheckBoxValueAt", [](Lb& l) { l.CellTypeAt(1, 0, Lb::CellTypes::CheckBox); },
     [](Lb& l) { l.CellCheckBoxValueAt(1, 0, true); }},
    {"RowTagAt", noPreparation, [](Lb& l) { l.RowTagAt(1, kTeal); }},
    {"RowImageAt", noPreparation, [](Lb& l) { l.RowImageAt(1, dot()); }},
    {"RowExpandableAt", [](Lb& l) { l.AllowExpandableRows(true); }, [](Lb& l) { l.RowExpandableAt(1, true); }},
    {"ColumnTagAt", noPreparation, [](Lb& l) { l.ColumnTagAt(1, kTeal); }},
    {"ColumnAlignmentAt", noPreparation, [](Lb& l) { l.ColumnAlignmentAt(0, Lb::Alignments::Right); }},
    {"ColumnAlignmentOffsetAt", noPreparation, [](Lb& l) { l.ColumnAlignmentOffsetAt(0, 30); }},
    {"ColumnTypeAt", noPreparation, [](Lb& l) { l.ColumnTypeAt(0, Lb::CellTypes::CheckBox); }},
    {"HeaderAt", [](Lb& l) { l.HasHeader(true); }, [](Lb& l) { l.HeaderAt(0, QStringLiteral("Heading")); }},
    {"ColumnSortDirectionAt",
     [](Lb& l) {
       l.HasHeader(true);
       l.HeaderAt(0, QStringLiteral("Heading"));
       l.SortingColumn(0);
     },
     [](Lb& l) { l.ColumnSortDirectionAt(0, Lb::SortDirections::Descending); }},
    {"Bold", noPreparation, [](Lb& l) { l.Bold(true); }},
};

// What a paint of the list draws now, as the screen holds it.
QImage drawnNow(QWidget* list) { return list->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class CellLookSetters : public WindowTest, public ::testing::WithParamInterface<std::tuple<LookSetter, double>> {};

TEST_P(CellLookSetters, ShowOnTheScreenAtOnce) {
  const auto& [setter, scale] = GetParam();
  const EffectiveScale at(scale);
  DesktopWindow* w = NewWindow(260, 140);
  auto* list = new Lb;
  list->setGeometry(10, 10, 240, 120);
  w->AddControl(list);
  list->ColumnCount(2);
  list->RemoveAllRows();
  for (int i = 0; i < 4; ++i) list->AddRow({QStringLiteral("row %1").arg(i), QStringLiteral("second")});
  list->PaintCellBackground = [list](Graphics& g, int64_t row, int column) {
    return paintFromTags(*list, g, row, column);
  };
  setter.prepare(*list);
  ASSERT_TRUE(ShowActive(w));
  const QImage before = screenpixels::Stored(list);
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(screenpixels::Apart(before, drawnNow(list)), 0) << "the shown list as it draws";

  setter.change(*list);
  EXPECT_GT(screenpixels::Apart(before, drawnNow(list)), 0) << "the setter changes what the list draws";
  // Given time for the repaints it asked for, the screen shows what the list
  // draws now; one never asked for never comes.
  QImage after;
  uitest::WaitUntil([&] {
    after = screenpixels::Stored(list);
    return screenpixels::Apart(after, drawnNow(list)) == 0;
  });
  EXPECT_EQ(screenpixels::Apart(after, drawnNow(list)), 0) << "the screen shows what the list draws now";
}

INSTANTIATE_TEST_SUITE_P(Setters, CellLookSetters, ::testing::Combine(::testing::ValuesIn(kSetters),
                                                                        ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_at_" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

}  // namespace
