// A control that goes on after the program's handler: the thumbnail list's
// right press (its press, then its contextual menu), the framework list's
// editor keys (the key, then the end of the edit), and the framework's
// contextual menu on a canvas and on a text field (its construction, then
// the menu). The handler asks its user, and a timer closes the window while
// the question is up: the process lives, nothing is raised and no menu
// shows after the close, and the window is freed once the event is through.
// The guards: the question answered with nothing closed lets the control go
// on; the handler closing the window itself with the program's Close().
// Real presses and keys on a shown window.

#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageDialog.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

// Named: the folder's files build as one unit.
namespace raisethenclose {

enum class Way { Answered, ClosedDuringTheQuestion, ClosedByTheHandler };

const char* Name(Way w) {
  switch (w) {
    case Way::Answered: return "Answered";
    case Way::ClosedDuringTheQuestion: return "ClosedDuringTheQuestion";
    case Way::ClosedByTheHandler: break;
  }
  return "ClosedByTheHandler";
}

class RaiseThenClose;

// The control, the handler under test hooked (it calls Ask), what the
// control raises after it hooked (each calls After), and the real input
// that raises it.
struct Rig {
  QWidget* control = nullptr;
  std::function<void()> act;
};

using Case = closewait::Case<Rig, RaiseThenClose>;
using Row = closewait::Row<Case, Way>;

class ThumbCanvas : public fw::DesktopCanvas {};

class RaiseThenClose : public closewait::Table<Row> {
 public:
  void OpenWindow() {
    Open();
    ASSERT_TRUE(kestova::test::WaitFor([this] { return window_->isActiveWindow(); }, 5000));
  }
  // The handler under test: it asks its user (or closes the window itself).
  void Ask() {
    ++asked;
    closewait::AskOrClose(window_, GetParam().way == Way::ClosedByTheHandler, closed);
  }
  // What the control raises once the handler under test has returned.
  void After() {
    ++after;
    if (closed) ++afterClose;
  }
  int asked = 0, after = 0, afterClose = 0;
  bool closed = false;
};

fw::Ref<fw::Picture> Solid(int w, int h) {
  auto p = fw::New<fw::Picture>(w, h);
  p->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

void AddEntries(fw::DesktopMenuItem& base) {
  for (const char* text : {"One", "Two"}) base.AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text)));
}

Rig ThumbListRightPress(RaiseThenClose& t) {
  auto* list = t.Place<KestovaThumbList>(10, 10, 300, 200);
  for (int i = 0; i < 3; ++i) list->Add(fw::New<KestovaThumbListItem>(Solid(4, 4), QStringLiteral("T%1").arg(i)));
  list->ItemPressed = [&t](const KestovaThumbList::ItemRef&, KestovaThumbList::MouseButtons) { t.Ask(); };
  list->ConstructContextualMenu = [&t](const fw::Ref<fw::DesktopMenuItem>& base, const KestovaThumbList::ItemRef&,
                                       int64_t, int64_t) {
    t.After();
    AddEntries(*base);
    return true;
  };
  t.OpenWindow();
  QCoreApplication::processEvents();
  const auto item = list->ItemAt(1);
  EXPECT_TRUE(item->bounds) << "the item is laid out";
  const fw::Rect r = item->bounds.value_or(fw::Rect());
  const QPointF p(r.Left + r.Width / 2, r.Top + r.Height / 2);
  testmenu::WhenMenuIsUp(t.timers, testmenu::EscapeMenu);
  return {list, [list, p] {
            QPointer<QWidget> held(list);
            realinput::Press(list, p, Qt::RightButton);
            if (held) realinput::Release(list, p, Qt::RightButton);
          }};
}

Rig ListEditorKey(RaiseThenClose& t) {
  auto* list = t.Place<fw::DesktopListBox>(10, 10, 240, 200);
  for (const char* text : {"a", "b", "c"}) list->AddRow(text);
  list->CellTypeAt(1, 0, fw::DesktopListBox::CellTypes::TextField);
  list->CellKeyDown = [&t](int64_t, int, const QString& key) {
    if (key == QStringLiteral("\r")) t.Ask();
    return false;
  };
  list->CellFocusLost = [&t](int64_t, int) { t.After(); };
  list->CellAction = [&t](int64_t, int) { t.After(); };
  t.OpenWindow();
  list->EditCellAt(1, 0);
  fw::DesktopTextField* editor = list->ActiveTextControl();
  EXPECT_TRUE(editor) << "the edit began";
  EXPECT_TRUE(kestova::test::WaitFor([editor] { return editor && editor->HasFocus(); }, 5000));
  return {list, [editor] {
            if (editor) realinput::Key(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          }};
}

// A canvas or a text field whose contextual menu the handler builds.
template <typename Control>
Rig ContextualMenu(RaiseThenClose& t, QRect place) {
  auto* control = t.Place<Control>(place.left(), place.top(), place.width(), place.height());
  control->ConstructContextualMenu = [&t](fw::DesktopMenuItem& base, double, double) {
    t.Ask();
    AddEntries(base);
    return true;
  };
  control->ContextualMenuItemSelected = [&t](fw::DesktopMenuItem&) {
    t.After();
    return true;
  };
  t.OpenWindow();
  testmenu::WhenMenuIsUp(t.timers, [&t](QMenu* menu) {
    t.After();  // the menu that follows the handler
    testmenu::ChooseEntry(menu, QStringLiteral("Two"), testmenu::Choose::Pointer);
  });
  const QPointF p(place.width() / 2.0, place.height() / 2.0);
  return {control, [control, p] {
            QPointer<QWidget> held(control);
            realinput::Press(control, p, Qt::RightButton);
            if (held) realinput::Release(control, p, Qt::RightButton);
          }};
}

Rig CanvasContextualMenu(RaiseThenClose& t) { return ContextualMenu<ThumbCanvas>(t, QRect(20, 20, 150, 100)); }

Rig TextFieldContextualMenu(RaiseThenClose& t) {
  return ContextualMenu<fw::DesktopTextField>(t, QRect(20, 20, 200, 24));
}

TEST_P(RaiseThenClose, NothingActsAfterTheClose) {
  const Row row = GetParam();
  const Rig rig = row.c.build(*this);
  ASSERT_NE(rig.control, nullptr);
  QPointer<fw::DesktopWindow> window(window_);
  QPointer<QWidget> control(rig.control);
  // Inside the question's loop: the window closes, then the user answers.
  closewait::AnswerQuestion(timers, window, row.way == Way::ClosedDuringTheQuestion, closed);
  rig.act();
  QCoreApplication::processEvents();
  EXPECT_EQ(asked, 1) << "the handler ran";
  EXPECT_EQ(afterClose, 0) << "nothing is raised after the close";
  EXPECT_FALSE(closewait::AnyMenuShown()) << "no menu stays up";
  if (row.way == Way::Answered) {
    EXPECT_GE(after, 1) << "the control goes on after the handler";
    EXPECT_TRUE(window && control);
    return;
  }
  closewait::ExpectFreed(window, control);
}

const Case kCases[] = {
    {"ThumbListRightPress", ThumbListRightPress},
    {"ListEditorKey", ListEditorKey},
    {"CanvasContextualMenu", CanvasContextualMenu},
    {"TextFieldContextualMenu", TextFieldContextualMenu},
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Case& c : kCases)
    for (Way w : {Way::Answered, Way::ClosedDuringTheQuestion, Way::ClosedByTheHandler}) rows.push_back({c, w});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Raises, RaiseThenClose, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.c.name) + "_" + Name(info.param.way);
                         });

}  // namespace raisethenclose
