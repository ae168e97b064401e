// The search canvas window opened from its card: the value list and the
// box's values kept equal through "+", "-" and "X", completion switched on
// and off in line and word mode, and the clear button's message.

#include "TextFieldDemoTestSupport.h"

#include "controls/searchfield/KestovaSearchCanvas.h"
#include "demos/textfields/wndSearchCanvas.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTextField.h"

#include <QAbstractButton>
#include <QApplication>

using namespace textfielddemotest;

namespace {

const QStringList kSeven{"This", "Will", "Help", "You", "Test The", "AutoComplete Functionality", "Of This Class"};

class SearchCanvasWindow : public TextFieldDemoTest {
 protected:
  void SetUp() override {
    TextFieldDemoTest::SetUp();
    w = OpenFromCard<wndSearchCanvas>(QStringLiteral("SearchCanvas"));
    ASSERT_NE(w, nullptr);
    box = w->SearchCanvas1();
    field = w->TextField1();
  }
  // The list and the box's values hold the same texts in the same order.
  void expectValues(const QStringList& expected) {
    EXPECT_EQ(RowsAsText(*w->lstValues()), expected);
    EXPECT_EQ(box->AutoCompleteValues, expected);
  }
  void press(fw::DesktopBevelButton* button) {
    auto* native = button->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    testinput::Click(native, QPointF(native->width() / 2.0, native->height() / 2.0));
  }
  void typeInBox(const QString& text) {
    QApplication::setActiveWindow(w);
    field->SetFocus();
    QCoreApplication::processEvents();
    Type(field, text);
  }
  void expectBox(const QString& text, int start, int length) {
    EXPECT_EQ(field->Text(), text);
    EXPECT_EQ(field->SelectionStart(), start);
    EXPECT_EQ(field->SelectionLength(), length);
  }

  wndSearchCanvas* w = nullptr;
  KestovaSearchCanvas* box = nullptr;
  fw::DesktopTextField* field = nullptr;
};

TEST_F(SearchCanvasWindow, OpensWithTheSevenValuesInBothPlacesAndCompletionOff) {
  EXPECT_EQ(w->Title(), "SearchCanvas");
  EXPECT_EQ(w->Width(), 307);
  EXPECT_EQ(w->Height(), 533);  // the header keeps its 74 points in this narrow window
  EXPECT_TRUE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  expectValues(kSeven);
  EXPECT_FALSE(w->chkAC()->Value());
  EXPECT_FALSE(w->radLine()->Value());
  EXPECT_FALSE(w->radWord()->Value());
  EXPECT_EQ(w->GroupBox1()->Caption(), "AutoComplete Options");
  EXPECT_EQ(w->GroupBox2()->Caption(), "AutoComplete Values");
  // The box holds its field, laid over it past the glass and short of the
  // clear button.
  EXPECT_EQ(box->Field(), field);
  EXPECT_EQ(field->Left(), box->Left() + 20);
  EXPECT_EQ(field->Width(), box->Width() - 20 - 16);
  EXPECT_EQ(box->Top(), 25 + 74);
  typeInBox("T");
  expectBox("T", 1, 0);
}

TEST_F(SearchCanvasWindow, PlusAddsTheTextAsTyped) {
  press(w->btnAdd());  // empty: nothing
  expectValues(kSeven);
  w->txtNew()->Text(QStringLiteral("Alpha"));
  press(w->btnAdd());
  press(w->btnAdd());
  expectValues(kSeven + QStringList{"Alpha", "Alpha"});
  EXPECT_EQ(w->txtNew()->Text(), "Alpha");
  w->txtNew()->Text(QStringLiteral("  "));
  press(w->btnAdd());
  EXPECT_EQ(box->AutoCompleteValues.last(), "  ");
  EXPECT_EQ(w->lstValues()->RowCount(), 10);
}

TEST_F(SearchCanvasWindow, MinusRemovesTheSelectedRowFromBothAndNothingWithoutOne) {
  press(w->btnRemove());
  expectValues(kSeven);
  w->lstValues()->SelectedRowIndex(2);
  ASSERT_EQ(w->lstValues()->SelectedRowText(), "Help");
  press(w->btnRemove());
  QStringList rest = kSeven;
  rest.removeAt(2);
  expectValues(rest);
  EXPECT_EQ(box->AutoCompleteValues.at(2), "You");
}

TEST_F(SearchCanvasWindow, XEmptiesBothAndCompletionThenFindsNothing) {
  press(w->btnClear());
  expectValues({});
  press(w->btnRemove());
  expectValues({});
  w->chkAC()->Value(true);
  typeInBox("T");
  expectBox("T", 1, 0);
}

TEST_F(SearchCanvasWindow, LineModeCompletesFromTheFirstValueInListOrder) {
  w->chkAC()->Value(true);  // no mode chosen yet: line mode
  typeInBox("T");
  expectBox("This", 1, 3);
  Press(field, Qt::Key_Backspace);  // removes the completion and makes none
  expectBox("T", 1, 0);
  Type(field, "e");
  expectBox("Test The", 2, 6);
  Type(field, "st T");
  expectBox("Test The", 6, 2);
}

TEST_F(SearchCanvasWindow, WordModeCompletesTheWordAfterTheLastSpace) {
  w->chkAC()->Value(true);
  w->radWord()->Value(true);
  EXPECT_EQ(box->AutoCompleteMode(), 1);
  typeInBox("Test Th");
  expectBox("Test This", 7, 2);
  ASSERT_TRUE(field->HasFocus());
  // Tab accepts the completion and the focus stays in the box.
  Press(field, Qt::Key_Tab, "\t");
  expectBox("Test This", 9, 0);
  EXPECT_TRUE(field->HasFocus());
}

// Each radio button sets its mode when it becomes selected, whatever the
// one that turns off reports.
TEST_F(SearchCanvasWindow, TheSelectedModeButtonDecides) {
  w->radWord()->Value(true);
  EXPECT_EQ(box->AutoCompleteMode(), 1);
  w->radLine()->Value(true);
  EXPECT_EQ(box->AutoCompleteMode(), 0);
  w->radWord()->Value(true);
  EXPECT_EQ(box->AutoCompleteMode(), 1);
}

TEST_F(SearchCanvasWindow, AddedValuesCompleteAtOnceAndUncheckingStopsCompletion) {
  w->txtNew()->Text(QStringLiteral("Zebra"));
  press(w->btnAdd());
  w->chkAC()->Value(true);
  typeInBox("Z");
  expectBox("Zebra", 1, 4);
  field->Text(QString());
  w->chkAC()->Value(false);
  Type(field, "Z");
  expectBox("Z", 1, 0);
  EXPECT_EQ(box->AutoCompleteValues.size(), 8);
}

TEST_F(SearchCanvasWindow, ClearButtonShowsTheMessageThenTheFieldIsEmpty) {
  settle(*w);  // the clear button is placed by the paint
  for (const QString& text : {QStringLiteral("Test"), QString()}) {
    SCOPED_TRACE(text.toStdString());
    messages.clear();
    field->Text(text);
    // 8 points wide, 6 points from the right edge, centred.
    testinput::Click(box, QPointF(box->Width() - 6 - 4, box->Height() / 2.0));
    EXPECT_EQ(messages, std::vector<QString>{"ClearClicked"});
    EXPECT_TRUE(field->Text().isEmpty());
  }
}

}  // namespace
