// The same handlers in the controls' demonstration windows, opened from
// their cards and used with real keys, presses and the wheel, beside the
// windows' own handlers (which log each event): the text field's and the
// search field's completion corrected by a handler, the styled list box's
// edit whose end a handler answers with a row at the top, the tree view's
// set that a handler overrides, and the pop-up menu's row a handler refuses.

#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "demos/lists/ListDemos.h"
#include "demos/lists/wndListbox.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/pickers/wndPopupMenu.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTextField.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndTreeView.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace setfromhandlerwindows {
namespace {

using kestova::test::WaitFor;
using NodeRef = KestovaTreeView::NodeRef;

std::string Str(const QString& s) { return s.toStdString(); }

void Settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

class SetFromHandlerWindow;

struct WindowCase {
  const char* name;
  std::function<std::string(SetFromHandlerWindow& t)> run;
  const char* expected;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class SetFromHandlerWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& more : {TextFieldDemos::WindowClasses(), ListDemos::WindowClasses(), TreeDemos::WindowClasses(),
                             PickerDemos::WindowClasses()})
      classes.insert(classes.end(), more.begin(), more.end());
    SetUpWith(classes);
  }

 public:
  template <typename W>
  W* Open(const char* product) {
    W* w = OpenDemo<W>(QString::fromLatin1(product));
    EXPECT_NE(w, nullptr) << "no " << product << " window";
    Settle();
    return w;
  }
  // A click at p, the pointer coming onto it from beside it.
  static void Click(QWidget* on, QPointF p) {
    realinput::Move(on, p + QPointF(1, 1));
    realinput::Move(on, p);
    Settle();
    realinput::Click(on, p);
    Settle();
  }
  static void ClickMiddle(QWidget* on) { Click(on, QPointF(on->width() / 2.0, on->height() / 2.0)); }
  static void Type(QWidget* in, const QString& text) {
    realinput::Type(in, text);
    Settle();
  }
  // The editor that has the focus: its text, its selected part in brackets.
  static std::string Focused() {
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!line) return "no field has the focus";
    return Str(line->text()) + " [" + Str(line->selectedText()) + "]";
  }
  static bool WaitForAField() {
    return WaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }, 5000);
  }
};

TEST_P(SetFromHandlerWindow, TheControlGoesOnFromWhatTheHandlerLeft) {
  const WindowCase& c = GetParam();
  EXPECT_EQ(c.run(*this), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DemoWindows, SetFromHandlerWindow,
    ::testing::Values(
        // The fifth bordered field completes from "One,Two,Three"; the window logs each change.
        WindowCase{"TextFieldCompletionUpperCased",
                   [](SetFromHandlerWindow& t) {
                     auto* w = t.Open<wndTextField>("TextField");
                     if (!w) return std::string();
                     KestovaTextField* field = w->bordered(4);
                     field->TextChanged.AddHandler([field] { field->Text(field->Text().toUpper()); });
                     t.ClickMiddle(field);
                     if (!t.WaitForAField()) return std::string("the click gave no focus");
                     t.Type(w, QStringLiteral("o"));
                     return t.Focused();
                   },
                   "ONE [NE]"},
        // The full search field completes from its history, "Tacos" among it.
        WindowCase{"SearchFieldCompletionUpperCased",
                   [](SetFromHandlerWindow& t) {
                     auto* w = t.Open<wndSearchField>("SearchField");
                     if (!w) return std::string();
                     KestovaSearchField* field = w->fieldSearchFull();
                     field->TextChanged.AddHandler([field] { field->Text(field->Text().toUpper()); });
                     t.ClickMiddle(field);
                     if (!t.WaitForAField()) return std::string("the click gave no focus");
                     t.Type(w, QStringLiteral("t"));
                     return t.Focused();
                   },
                   "TACOS [ACOS]"},
        // The list's first column is edited in place; the end of an edit logs a row at the top.
        WindowCase{"ListboxEditEndLogsARowAtTheTop",
                   [](SetFromHandlerWindow& t) {
                     auto* w = t.Open<wndListbox>("Listbox");
                     if (!w) return std::string();
                     KestovaListbox* list = w->KestovaListbox1();
                     fw::DesktopListBox* body = list->lbBody();
                     std::string acted;
                     list->CellLostFocus.AddHandler([list](int64_t, int) { list->InsertRow(0, QStringLiteral("log")); });
                     list->CellAction.AddHandler(
                         [list, &acted](int64_t row, int column) { acted += " " + Str(list->Cell(row, column)); });
                     const fw::Rect cell = body->CellBoundsAt(2, 0);
                     const QPointF p(cell.Left + cell.Width / 2, cell.Top + cell.Height / 2);
                     t.Click(body, p);
                     t.Click(body, p);  // selected: the second press edits
                     if (!WaitFor([body] { return body->ActiveTextControl() && body->ActiveTextControl()->HasFocus(); },
                                  5000))
                       return std::string("no editor opened");
                     t.Type(w, QStringLiteral("z"));
                     realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                     Settle();
                     return "CellAction" + acted + ", rows " + Str(list->Cell(0, 0)) + " " + Str(list->Cell(3, 0));
                   },
                   "CellAction z, rows log z"},
        // A handler keeps the user on the node clicked when the program moves on.
        WindowCase{"TreeViewSetOverriddenByAHandler",
                   [](SetFromHandlerWindow& t) {
                     auto* w = t.Open<wndTreeView>("TreeView");
                     if (!w) return std::string();
                     KestovaTreeView* tree = w->ktvMain();
                     const NodeRef first = tree->Nodes.at(0);
                     const NodeRef kept = first->Nodes.at(0);
                     const std::optional<fw::Rect> text = tree->PartBounds(kept, KestovaTreeView::Part::Text);
                     if (!text || !kept->Bounds) return std::string("Child 1 is not drawn");
                     t.Click(tree, QPointF(kept->Bounds->Left + text->Left + 4,
                                           kept->Bounds->Top + text->Top + text->Height / 2));
                     const int64_t at = tree->ListIndex();
                     bool busy = false;
                     tree->NodeSelectionChange.AddHandler([tree, kept, at, &busy](const NodeRef& n) {
                       if (busy || n != kept) return;
                       busy = true;
                       tree->ListIndex(at);
                       busy = false;
                     });
                     tree->ListIndex(at + 1);
                     Settle();
                     std::string selected;
                     for (const NodeRef& n : tree->SelectedNodes()) selected += " " + Str(n->Text());
                     return "selected" + selected + (tree->ListIndex() == at ? ", on the node kept" : ", moved on");
                   },
                   "selected Child 1, on the node kept"},
        // The wheel over the first menu steps to "2.1", which a handler refuses.
        WindowCase{"PopupMenuRowRefusedByAHandler",
                   [](SetFromHandlerWindow& t) {
                     auto* w = t.Open<wndPopupMenu>("PopupMenu");
                     if (!w) return std::string();
                     KestovaPopupMenu* menu = w->kpmText();
                     menu->Change.AddHandler([menu] {
                       if (menu->ListIndex() >= 0 && menu->Row(menu->ListIndex()) == QLatin1String("2.1")) menu->ListIndex(0);
                     });
                     realinput::Wheel(menu, QPointF(menu->width() / 2.0, menu->height() / 2.0), QPoint(0, -120));
                     Settle();
                     const std::string chosen = Str(menu->Row(menu->ListIndex()));
                     menu->InitialValue(QStringLiteral("4.1\t4.2\n5.1\t5.2\n6.1\t6.2"));
                     return "chosen " + chosen + ", after new rows " + Str(menu->Row(menu->ListIndex()));
                   },
                   "chosen 1.1, after new rows 4.1"}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setfromhandlerwindows
