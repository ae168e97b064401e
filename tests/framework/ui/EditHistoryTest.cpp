// The undo history of the text inputs as a user walks it, on a shown window
// with an Edit menu (Undo Ctrl+Z, Redo Ctrl+Y): text typed with real keys
// goes back with Ctrl+Z or Edit > Undo and comes again with Edit > Redo;
// text a program sets (Text) or adds (AddText) is no step of it, so Ctrl+Z
// and Edit > Undo leave it.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <ostream>
#include <string>

using namespace fw;

namespace {

// What the program does once the user's text is typed.
enum class ByCode { Nothing, SetText, AddText };
// How the user undoes: the key, or the Edit menu's entry through the bar.
enum class UndoBy { Key, Menu };

struct HistoryCase {
  const char* name;
  bool area;  // the text area, or the text field
  const char* typed;  // typed first, with real keys
  ByCode byCode;
  const char* codeText;  // what the program sets or adds
  UndoBy undo;
  const char* afterUndo;  // the text after one undo
  int changesByUndo;  // TextChanged raised by it
  const char* afterRedo;  // after Edit > Redo, or nullptr: not chosen
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

const HistoryCase kCases[] = {
    {"AreaTypedThroughTheMenu", true, "hi", ByCode::Nothing, nullptr, UndoBy::Menu, "", 1, "hi"},
    {"FieldTypedThroughTheMenu", false, "hi", ByCode::Nothing, nullptr, UndoBy::Menu, "", 1, "hi"},
    {"AreaAddedByCodeAfterTyping", true, "hi", ByCode::AddText, "X", UndoBy::Key, "hiX", 0, nullptr},
    {"AreaAddedByCodeThroughTheMenu", true, "hi", ByCode::AddText, "X", UndoBy::Menu, "hiX", 0, nullptr},
    // Guards: Ctrl+Z after typing; a text set by the program, with no
    // history behind it.
    {"AreaTypedCtrlZ", true, "hi", ByCode::Nothing, nullptr, UndoBy::Key, "", 1, nullptr},
    {"FieldTypedCtrlZ", false, "hi", ByCode::Nothing, nullptr, UndoBy::Key, "", 1, nullptr},
    {"AreaSetByCode", true, "", ByCode::SetText, "set", UndoBy::Menu, "set", 0, nullptr},
    {"FieldSetByCode", false, "", ByCode::SetText, "set", UndoBy::Menu, "set", 0, nullptr},
    {"AreaSetByCodeCtrlZ", true, "", ByCode::SetText, "set", UndoBy::Key, "set", 0, nullptr},
};

class EditHistory : public uitest::WindowTest, public ::testing::WithParamInterface<HistoryCase> {
 protected:
  void SetUp() override {
    window = NewWindow(320, 200);
    auto bar = New<DesktopMenuBar>();
    auto edit = New<DesktopMenuItem>(QStringLiteral("&Edit"));
    edit->Name(QStringLiteral("EditMenu"));
    for (const auto& [name, text, shortcut] :
         {std::tuple{"EditUndo", "&Undo", "Ctrl+Z"}, std::tuple{"EditRedo", "&Redo", "Ctrl+Y"}}) {
      auto item = New<DesktopMenuItem>(QString::fromLatin1(text));
      item->Name(QString::fromLatin1(name));
      item->Shortcut(QString::fromLatin1(shortcut));
      edit->AddMenu(item);
    }
    bar->AddMenu(edit);
    window->MenuBar(bar);
  }
  // The native editor the user types into.
  QWidget* editor() const {
    if (auto* line = control->findChild<QLineEdit*>()) return line;
    return control->findChild<QTextEdit*>();
  }
  void menu(const char* entry) {
    ASSERT_EQ(menubar::Take(window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                            QString::fromLatin1(entry)),
              "");
  }

  DesktopWindow* window = nullptr;
  DesktopTextControl* control = nullptr;
  int changes = 0;
};

TEST_P(EditHistory, TakesBackOnlyWhatTheUserDid) {
  const HistoryCase& c = GetParam();
  if (c.area) control = new DesktopTextArea;
  else control = new DesktopTextField;
  control->Left(10);
  control->Top(10);
  control->Width(280);
  control->Height(c.area ? 120 : 24);
  window->AddControl(control);
  control->TextChanged = [this] { ++changes; };
  ASSERT_TRUE(ShowActive(window));
  realinput::Click(editor(), QPointF(20, 10));
  ASSERT_TRUE(uitest::WaitUntil([&] { return QApplication::focusWidget() == editor(); }))
      << "the input never had the focus";

  realinput::Type(window, QString::fromLatin1(c.typed));
  ASSERT_EQ(control->Text(), QString::fromLatin1(c.typed));
  if (c.byCode == ByCode::SetText) control->Text(QString::fromLatin1(c.codeText));
  if (c.byCode == ByCode::AddText) static_cast<DesktopTextArea*>(control)->AddText(QString::fromLatin1(c.codeText));
  const QString before = control->Text();
  changes = 0;

  if (c.undo == UndoBy::Key) realinput::Key(window, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
  else menu("Undo");
  if (HasFatalFailure()) return;
  EXPECT_EQ(control->Text(), QString::fromLatin1(c.afterUndo)) << "before the undo: " << before.toStdString();
  EXPECT_EQ(changes, c.changesByUndo);
  if (!c.afterRedo) return;

  changes = 0;
  menu("Redo");
  if (HasFatalFailure()) return;
  EXPECT_EQ(control->Text(), QString::fromLatin1(c.afterRedo));
  EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(EachInput, EditHistory, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HistoryCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
