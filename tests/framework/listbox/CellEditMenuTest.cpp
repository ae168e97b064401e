// The list box's own cell editor through its edit menu: the menu a right
// press opens on the editor only borrows the keys, so the edit goes on with
// what was typed; the focus moving to another control ends it as ever.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/EditMenu.h"
#include "tests/support/RealInput.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextField.h"

#include <string>
#include <vector>

using namespace fw;

namespace {

// Sets up a list with three rows next to a text field that can take the focus away, and logs the
// list's focus and action events with their row. Each test runs once for each way of closing the
// menu.
class CellEditMenu : public uitest::WindowTest, public ::testing::WithParamInterface<editmenu::Close> {
 protected:
  void SetUp() override {
    DesktopWindow* w = NewWindow(320, 200);
    list = new DesktopListBox;
    list->setGeometry(10, 10, 200, 120);
    w->AddControl(list);
    list->RemoveAllRows();
    for (const char* text : {"zero", "one", "two"}) list->AddRow(QString::fromLatin1(text));
    list->ColumnTypeAt(0, DesktopListBox::CellTypes::TextField);
    other = new DesktopTextField;
    other->setGeometry(220, 10, 90, 22);
    w->AddControl(other);
    ASSERT_TRUE(ShowActive(w));
    list->CellFocusReceived = [this](int64_t r, int) { log.push_back("Focus " + std::to_string(r)); };
    list->CellFocusLost = [this](int64_t r, int) { log.push_back("Lost " + std::to_string(r)); };
    list->CellAction = [this](int64_t r, int) { log.push_back("Action " + std::to_string(r)); };
  }
  void TearDown() override {
    // A test that fails halfway may leave the menu open, and an open popup takes the mouse and
    // keyboard input meant for other widgets, so it is closed before the window goes.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    uitest::WindowTest::TearDown();
  }
  // The user selects row 1 with a click and a second click opens its editor.
  QWidget* StartEdit() {
    const Rect r = list->CellBoundsAt(1, 0);
    const QPointF at(r.Left + 20, r.Top + r.Height / 2);
    realinput::Click(list, at);
    realinput::Click(list, at);
    DesktopTextField* editor = list->ActiveTextControl();
    // With no editor open this gives null, which the test asserts on before it types.
    if (!editor) return nullptr;
    // When the editor passes its focus on to an inner widget, that widget is the one that gets the
    // keys and the right press.
    return editor->focusProxy() ? editor->focusProxy() : editor;
  }
  static void Type(QWidget* anywhere, const QString& text) {
    // The key code is counted from the letter, so c, two after a, gives Key_C. This holds only for
    // the lower-case letters a to z.
    for (QChar c : text) realinput::Key(anywhere, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
  }
  DesktopListBox* list = nullptr;
  DesktopTextField* other = nullptr;
  std::vector<std::string> log;
};

TEST_P(CellEditMenu, TheEditGoesOnThroughTheMenuAndEndsWhenTheFocusMoves) {
  QWidget* field = StartEdit();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), field);
  Type(field, QStringLiteral("abc"));
  DesktopTextField* editor = list->ActiveTextControl();
  ASSERT_EQ(editor->Text(), "abc");
  // Opening the editor may have logged events already; from here on the log holds only what the
  // menu and the later steps cause.
  log.clear();

  const editmenu::Outcome menu = editmenu::OpenAndClose(field, {10, 8}, GetParam());
  EXPECT_TRUE(menu.shown) << "the editor's edit menu opened";
  ASSERT_EQ(list->ActiveTextControl(), editor) << "the edit is still on";
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_EQ(editor->Text(), "abc");
  const bool selectAll = GetParam() == editmenu::Close::SelectAll;
  if (selectAll) {
    EXPECT_TRUE(menu.chosen);
    EXPECT_EQ(editor->SelectionStart(), 0);
    EXPECT_EQ(editor->SelectionLength(), 3);
  }
  EXPECT_EQ(log, std::vector<std::string>{}) << "nothing committed or ended meanwhile";
  EXPECT_EQ(list->CellTextAt(1, 0), "one");

  Type(field, QStringLiteral("d"));
  // After Select All the three letters are selected and the d replaces them. After Escape the
  // caret is still behind the c, so the same key gives abcd.
  EXPECT_EQ(editor->Text(), selectAll ? "d" : "abcd");

  realinput::Click(other, {10, 10});
  EXPECT_EQ(list->ActiveTextControl(), nullptr) << "the focus moving on commits";
  EXPECT_EQ(list->CellTextAt(1, 0), selectAll ? "d" : "abcd");
  // The order matters: the cell loses its focus first and then reports the action, each once.
  EXPECT_EQ(log, (std::vector<std::string>{"Lost 1", "Action 1"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, CellEditMenu, ::testing::Values(editmenu::Close::SelectAll, editmenu::Close::Escape),
                         [](const auto& info) { return std::string(editmenu::Name(info.param)); });

}  // namespace
