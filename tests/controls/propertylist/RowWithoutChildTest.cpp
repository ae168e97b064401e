// Rows a program adds through the list box it inherits, without the child
// the list's own rows carry in their trailing tag: a press on such a row
// and typing into it fail to the barrier with the framework's exception for
// a missing object or an object of the wrong class; the commits, the end of
// an edit and the colour window pass over it. Real presses and keys.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/RealInput.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>

namespace {

using namespace propertylisttest;

enum class Tag { None, Text, OtherClass };

struct BrokenRowCase {
  const char* name;
  Tag tag;
  int column;            // pressed: 1 (value) or 2 (trailing)
  const char* onPress;   // the exception a press reports
  const char* onTyping;  // the exception typing reports; "" for none
};

void PrintTo(const BrokenRowCase& c, std::ostream* os) { *os << c.name; }

class RowWithoutChild : public PropertyListTest, public ::testing::WithParamInterface<BrokenRowCase> {
 protected:
  void SetUp() override {
    PropertyListTest::SetUp();
    previous_ = fw::Barrier::SetReporter([this](const fw::RuntimeException& e) {
      reported << QString::fromLatin1(e.TypeName());
      return true;
    });
  }
  void TearDown() override {
    fw::Barrier::SetReporter(std::move(previous_));
    PropertyListTest::TearDown();
  }
  // A section with one row of its own, then the program's row, typed single
  // line, with the case's trailing tag.
  int64_t AddBrokenRow(Tag tag) {
    NewList();
    PropertyListHeader::Create("S", list, true)->Children = {Row("Own", "o", Types::SingleLine)};
    list->Reload();
    list->AddRow(QStringList{QStringLiteral("Broken"), QStringLiteral("b")});
    const int64_t row = list->LastAddedIndex();
    list->CellTag(row, 0, int64_t(Types::SingleLine));
    switch (tag) {
      case Tag::None: break;
      case Tag::Text: list->CellTag(row, 2, QStringLiteral("child")); break;
      case Tag::OtherClass: list->CellTag(row, 2, fw::New<fw::Pair>(QStringLiteral("a"), QStringLiteral("b"))); break;
    }
    return row;
  }
  void ClickCell(int64_t row, int column) {
    realinput::Click(list->lbBody(), CellPoint(row, column, 5, 5));
    QApplication::processEvents();
  }

  QStringList reported;

 private:
  fw::Barrier::Reporter previous_;
};

TEST_P(RowWithoutChild, APressFailsToTheBarrier) {
  const BrokenRowCase& c = GetParam();
  const int64_t row = AddBrokenRow(c.tag);
  ClickCell(1, 0);
  ClickCell(row, c.column);
  EXPECT_EQ(reported, QStringList{QString::fromLatin1(c.onPress)});
  // The press selected the row before it failed; no editor opened.
  EXPECT_EQ(list->ListIndex(), row);
  EXPECT_FALSE(list->ActiveCell());
  // The list goes on: its own row still opens.
  reported.clear();
  ClickCell(1, 1);
  EXPECT_TRUE(list->ActiveCell());
  EXPECT_TRUE(reported.isEmpty());
}

TEST_P(RowWithoutChild, TypingFailsToTheBarrierForATagOfAnotherKind) {
  const BrokenRowCase& c = GetParam();
  // Typing goes to the value's editor whichever part was pressed: the value
  // row of the same tag covers it.
  if (c.column != 1) GTEST_SKIP() << "the value row of this tag types";
  const int64_t row = AddBrokenRow(c.tag);
  list->CellType(row, 1, KestovaListbox::CellTypes::TextField);
  list->EditCell(row, 1);
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_TRUE(editor);
  realinput::Key(list->lbBody(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::processEvents();
  const QStringList expected =
      *c.onTyping ? QStringList{QString::fromLatin1(c.onTyping)} : QStringList{};
  EXPECT_EQ(reported, expected);
  // Return commits nothing into a row without its child, and reports nothing.
  reported.clear();
  realinput::Key(list->lbBody(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::processEvents();
  EXPECT_FALSE(list->ActiveCell());
  EXPECT_TRUE(reported.isEmpty()) << reported.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RowWithoutChild,
    ::testing::Values(BrokenRowCase{"NoTagValue", Tag::None, 1, "NilObjectException", ""},
                      BrokenRowCase{"NoTagButton", Tag::None, 2, "NilObjectException", ""},
                      BrokenRowCase{"TextValue", Tag::Text, 1, "TypeMismatchException", "TypeMismatchException"},
                      BrokenRowCase{"OtherClassValue", Tag::OtherClass, 1, "TypeMismatchException",
                                    "TypeMismatchException"},
                      BrokenRowCase{"OtherClassButton", Tag::OtherClass, 2, "TypeMismatchException",
                                    "TypeMismatchException"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
