// Where the arrow keys move from once a press has opened a row's editor and
// a key has ended or left it: from the edited row, never from the row
// pressed before. Real presses and keys through the shown window.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/RealInput.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace propertylisttest;

struct AfterEditCase {
  std::string name;
  int64_t edited;  // the row whose value is pressed
  int key;         // Qt::Key_Return, Key_Escape or Key_Tab
  int arrow;       // Qt::Key_Up or Key_Down
};
void PrintTo(const AfterEditCase& c, std::ostream* os) { *os << c.name; }

// Row 0 the section; each typed row is followed by a Boolean row, so a Tab
// out of it selects a row that opens no editor.
std::vector<fw::Ref<PropertyListChild>> SampleRows() {
  auto pick = Row("Pick", "Red", Types::PopupMenu);
  pick->ListItems = Items({{"Red", "0"}, {"Blue", "1"}});
  return {Row("Plain", "p", Types::Normal),    Row("Text", "t", Types::SingleLine), Row("FlagA", "False", Types::Boolean),
          Row("Count", "1", Types::Integer),   Row("FlagB", "False", Types::Boolean),
          Row("Secret", "pw", Types::Password), Row("FlagC", "False", Types::Boolean), pick,
          Row("FlagD", "False", Types::Boolean), Row("End", "e", Types::Normal)};
}

QString keyText(int key) {
  switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
  }
}

constexpr int64_t kIntegerRow = 4;
constexpr int64_t kPopupRow = 8;

// An Integer cell swallows Escape: its editor stays open, and passes the
// arrow on to the list.
bool KeepsEditor(const AfterEditCase& c) { return c.edited == kIntegerRow && c.key == Qt::Key_Escape; }

// The row the arrow selects: a Tab has moved the selection one row down
// first (over the Boolean row that follows every typed row).
int64_t Expected(const AfterEditCase& c) {
  const int64_t from = c.key == Qt::Key_Tab ? c.edited + 1 : c.edited;
  return c.arrow == Qt::Key_Up ? from - 1 : from + 1;
}

std::vector<AfterEditCase> Cases() {
  struct Edited {
    const char* name;
    int64_t row;
  };
  const Edited rows[] = {{"SingleLine", 2}, {"Integer", kIntegerRow}, {"Password", 6}, {"PopupMenu", kPopupRow}};
  const std::pair<const char*, int> keys[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape},
                                              {"Tab", Qt::Key_Tab}};
  const std::pair<const char*, int> arrows[] = {{"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}};
  std::vector<AfterEditCase> out;
  for (const auto& r : rows)
    for (const auto& [keyName, key] : keys)
      for (const auto& [arrowName, arrow] : arrows)
        out.push_back({std::string(r.name) + keyName + arrowName, r.row, key, arrow});
  return out;
}

class RowAfterEdit : public PropertyListTest, public ::testing::WithParamInterface<AfterEditCase> {
 protected:
  void SetUp() override {
    PropertyListTest::SetUp();
    // The pop-up row's menu: dismissed by the key the case presses.
    fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    PropertyListTest::TearDown();
  }
  QWidget* Body() { return list->lbBody(); }
  void ClickCell(int64_t row, int column) {
    const QPointF at = CellPoint(row, column, 5, 5);
    realinput::Click(Body(), at);
    QApplication::processEvents();
  }
};

TEST_P(RowAfterEdit, TheArrowMovesFromTheEditedRow) {
  const AfterEditCase& c = GetParam();
  NewList();
  PropertyListHeader::Create("S", list, true)->Children = SampleRows();
  list->Reload();
  ClickCell(1, 0);  // another row first: it has the keyboard until the press below
  ASSERT_EQ(list->ListIndex(), 1);
  ClickCell(c.edited, 1);
  ASSERT_EQ(list->ListIndex(), c.edited);
  if (c.edited != kPopupRow) {
    ASSERT_TRUE(list->ActiveCell()) << "no editor opened";
  }
  realinput::Key(Body(), c.key, Qt::NoModifier, keyText(c.key));
  QApplication::processEvents();
  if (c.key != Qt::Key_Tab) {
    EXPECT_EQ(list->ActiveCell() != nullptr, KeepsEditor(c));
  }
  realinput::Key(Body(), c.arrow);
  QApplication::processEvents();
  EXPECT_EQ(list->ListIndex(), Expected(c));
  EXPECT_EQ(list->lbBody()->SelectedRowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, RowAfterEdit, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
