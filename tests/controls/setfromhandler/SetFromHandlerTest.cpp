// A program's change handler that sets the same control again, as programs
// validate: it corrects, refuses, inserts, sorts or reloads, and the control
// goes on from what the handler left. A completing text field does not
// complete the handler's correction again (which would raise the change
// again without end); a text input keeps the caret where the user types; a
// list box's press ticks, and an edit's end names, the row the user acted
// on, wherever the handler moved it; the tree view's set that a handler
// overrode goes no further; the styled pop-up menu keeps the row its
// handler left. One table over every control on that path, with real keys,
// presses and the wheel through the shown window; the guards are a handler
// that sets nothing and the same set made outside any handler.

#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/controls/searchfield/SearchFieldSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace setfromhandler {
namespace {

using fw::DesktopListBox;
using kestova::test::WaitFor;
using NodeRef = KestovaTreeView::NodeRef;

std::string Str(const QString& s) { return s.toStdString(); }

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class SetFromHandler;

struct SetCase {
  const char* name;
  // Builds the control, hooks the handler, acts as the user does; answers
  // what the control holds afterwards.
  std::function<std::string(SetFromHandler& t)> run;
  const char* expected;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

// A text input's text, its selected part in brackets and the caret.
std::string TextState(const fw::DesktopTextControl& in) {
  const QString text = in.Text();
  const QString selected = text.mid(in.SelectionStart(), in.SelectionLength());
  return Str(text) + " [" + Str(selected) + "]";
}

// ---- The list boxes' rows: a check box and a text each --------------------------------

void Fill(DesktopListBox& l, const char* texts) {
  for (const char* t = texts; *t; ++t) {
    l.AddRow(QStringList{QString(), QString(QChar::fromLatin1(*t))});
    l.CellTypeAt(l.LastRowIndex(), 0, DesktopListBox::CellTypes::CheckBox);
  }
}

void SortDescending(DesktopListBox& l) {
  l.ColumnSortDirectionAt(1, DesktopListBox::SortDirections::Descending);
  l.SortingColumn(1);
  l.Sort();
}

void Reload(DesktopListBox& l) {
  l.RemoveAllRows();
  Fill(l, "NOPQRS");
}

// The middle of a row's check box, or of its text, as drawn now.
QPointF BoxOf(DesktopListBox& l, int64_t row) {
  const fw::Rect r = l.CellBoundsAt(row, 0);
  return {r.Left + 4 + 6, r.Top + r.Height / 2};
}

QPointF TextOf(DesktopListBox& l, int64_t row) {
  const fw::Rect r = l.CellBoundsAt(row, 1);
  return {r.Left + r.Width / 2, r.Top + r.Height / 2};
}

std::string Ticked(const DesktopListBox& l) {
  std::string ticked;
  for (int64_t r = 0; r < l.RowCount(); ++r)
    if (l.CellCheckBoxValueAt(r, 0)) ticked += (ticked.empty() ? "" : " ") + Str(l.CellTextAt(r, 1));
  return ticked;
}

class SetFromHandler : public kestova::test::ControlTest, public ::testing::WithParamInterface<SetCase> {
 public:
  using ControlTest::Add;

  // Shows the window and waits for it to be active.
  void Show() {
    Open();
    ASSERT_TRUE(WaitFor([this] { return window_->isActiveWindow(); }, 5000));
    Settle();
  }
  QWidget* Window() const { return window_; }
  // A click on the control's middle, then a wait for the focus to reach
  // focused (the control itself or the input it hosts).
  void ClickInto(QWidget* control, fw::DesktopUIControl* focused) {
    const QPointF middle(control->width() / 2.0, control->height() / 2.0);
    realinput::Move(control, middle + QPointF(1, 1));
    realinput::Move(control, middle);
    realinput::Click(control, middle);
    ASSERT_TRUE(WaitFor([focused] { return focused->HasFocus(); }, 5000)) << "the click gave no focus";
    Settle();
  }
  void Type(const QString& text) {
    realinput::Type(window_, text);
    Settle();
  }
  void Key(int key, const QString& text = {}) {
    realinput::Key(window_, key, Qt::NoModifier, text);
    Settle();
  }

  // ---- The completing text field: values "Apple", "Banana" ---------------------------
  KestovaTextField* field = nullptr;
  fw::DesktopTextControl* FocusedTextField(bool autocomplete = true) {
    field = Add<KestovaTextField>(20, 20, 240, 30);
    field->Autocomplete(autocomplete);
    field->AutocompleteValues(QStringLiteral("Apple,Banana"));
    Show();
    ClickInto(field, field->InputControl());
    return field->InputControl();
  }

  // ---- The search field: history "Apple" ----------------------------------------------
  searchtest::Probe* search = nullptr;
  fw::DesktopTextControl* FocusedSearchField() {
    search = Add<searchtest::Probe>(20, 20, 300, 39);
    search->Autocomplete(true);
    search->AddHistory(QStringList{QStringLiteral("Apple")});
    Show();
    ClickInto(search, search->field());
    return search->field();
  }

  // ---- The search canvas over a field of the window, values "Apple" -------------------
  fw::DesktopTextField* canvasField = nullptr;
  fw::DesktopTextControl* FocusedSearchCanvas() {
    auto* canvas = Add<KestovaSearchCanvas>(20, 20, 300, 30);
    canvasField = Add<fw::DesktopTextField>(40, 22, 240, 26);
    canvas->AutoComplete(true);
    canvas->AutoCompleteValues = QStringList{QStringLiteral("Apple")};
    canvas->Field(canvasField);
    Show();
    ClickInto(canvasField, canvasField);
    return canvasField;
  }

  // ---- The framework's text field and area ------------------------------------------
  template <typename Input>
  Input* FocusedInput() {
    auto* in = Add<Input>(20, 20, 300, 80);
    if constexpr (std::is_same_v<Input, fw::DesktopTextField>) in->Height(26);
    Show();
    ClickInto(in, in);
    return in;
  }

  // ---- The framework list box: a check box and a text per row, "A" to "F" -------------
  DesktopListBox* list = nullptr;
  std::vector<std::string> acts;
  void List(DesktopListBox::RowSelectionTypes selection = DesktopListBox::RowSelectionTypes::Single) {
    list = Add<DesktopListBox>(20, 20, 260, 220);
    list->ColumnCount(2);
    list->ColumnWidths(QStringLiteral("30,*"));
    list->ColumnTypeAt(1, DesktopListBox::CellTypes::TextField);
    list->RowSelectionType(selection);
    Fill(*list, "ABCDEF");
    // Named by the row's text, whichever cell acted.
    list->CellAction.AddHandler([this](int64_t row, int) { acts.push_back("CellAction " + Str(list->CellTextAt(row, 1))); });
    Show();
  }
  // A click at a point the pointer comes onto from beside it (Qt hands on
  // no move to where the pointer already is, and a hover is taken from
  // the move).
  void Press(QWidget* on, QPointF at) {
    realinput::Move(on, at + QPointF(1, 1));
    realinput::Move(on, at);
    Settle();
    realinput::Click(on, at);
    Settle();
  }
  std::string ListHolds(const DesktopListBox& l) const {
    std::string rows, acted;
    for (int64_t r = 0; r < l.RowCount(); ++r) rows += Str(l.CellTextAt(r, 1));
    for (const std::string& a : acts) acted += ", " + a;
    return rows + " / ticked " + Ticked(l) + acted;
  }
  // Rows "A", "B", "P", "D" without check boxes, P expanded with its
  // children "p1" and "p2", p1 selected by a click.
  void ExpandedList() {
    list = Add<DesktopListBox>(20, 20, 260, 220);
    list->ColumnCount(2);
    list->ColumnWidths(QStringLiteral("40,*"));
    list->AllowExpandableRows(true);
    for (const char* t : {"A", "B", "P", "D"}) {
      if (*t == 'P') list->AddExpandableRow(QString());
      else list->AddRow(QString());
      list->CellTextAt(list->LastRowIndex(), 1, QString::fromLatin1(t));
    }
    list->RowExpanded = [this](int64_t) {
      for (const char* t : {"p1", "p2"}) list->AddRow(QStringList{QString(), QString::fromLatin1(t)});
    };
    list->RowCollapsed.AddHandler(
        [this](int64_t row) { acts.push_back("RowCollapsed " + Str(list->CellTextAt(row, 1))); });
    list->RowExpandedAt(2, true);
    Show();
    Press(list, TextOf(*list, 3));
  }
  // The middle of the row's disclosure triangle, at the left of its first cell.
  QPointF TriangleOf(int64_t row) const {
    const fw::Rect r = list->CellBoundsAt(row, 0);
    return {r.Left + 8, r.Top + r.Height / 2};
  }

  // Row "C" edited: selected by a first click, its text cell pressed again,
  // "z" typed; the edit still open.
  void EditC(DesktopListBox& l) {
    Press(&l, TextOf(l, 2));
    Press(&l, TextOf(l, 2));
    ASSERT_TRUE(WaitFor([&l] { return l.ActiveTextControl() && l.ActiveTextControl()->HasFocus(); }, 5000))
        << "the second press opened no editor";
    Type(QStringLiteral("z"));
  }

  // ---- The styled list box: the same rows in its body -----------------------------------
  KestovaListbox* styled = nullptr;
  void Styled() {
    styled = Add<KestovaListbox>(20, 20, 260, 240);
    styled->ColumnCount(2);
    styled->ColumnWidths(QStringLiteral("30,*"));
    styled->HasHeading(false);
    styled->ColumnType(1, KestovaListbox::CellTypes::TextField);
    Fill(*styled->lbBody(), "ABCDEF");
    styled->CellAction.AddHandler([this](int64_t row, int) { acts.push_back("CellAction " + Str(styled->Cell(row, 1))); });
    Show();
  }

  // ---- The tree view: roots "R0" to "R4", single selection, R2 current ------------------
  KestovaTreeView* tree = nullptr;
  bool busy = false;  // the handler's own set is under way
  int selectionChanged = 0;
  void Tree() {
    tree = Add<KestovaTreeView>(20, 20, 300, 300);
    tree->ColumnCount(1);
    tree->LockUpdate(true);
    for (int i = 0; i < 5; ++i) {
      // Editable, nothing else to press on the row.
      tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), false, nullptr, fw::Variant(), false,
                                                 false, false, 0, true, false, false));
    }
    tree->LockUpdate(false);
    Show();
    const fw::Rect r2 = *tree->Nodes.at(2)->Bounds;
    Press(tree, QPointF(100, r2.Top + r2.Height / 2));
    EXPECT_TRUE(WaitFor([this] { return tree->HasFocus(); }, 5000));
    tree->SelectionChanged.AddHandler([this] { ++selectionChanged; });
  }
  NodeRef Root(int i) const { return tree->Nodes.at(size_t(i)); }
  // A handler that keeps the user on R2 when node is left or reached.
  void KeepOnR2When(const NodeRef& node) {
    tree->NodeSelectionChange = [this, node](const NodeRef& n) {
      if (busy || n != node) return;
      busy = true;
      tree->ListIndex(2);
      busy = false;
    };
  }
  std::string TreeHolds() const {
    std::string selected;
    for (const NodeRef& n : tree->SelectedNodes()) selected += " " + Str(n->Text());
    fw::DesktopTextField* editor = tree->Editor();
    return "selected" + selected + ", ListIndex " + std::to_string(tree->ListIndex()) + ", SelectionChanged x" +
           std::to_string(selectionChanged) +
           (editor && editor->Visible() ? ", editing " + Str(editor->Text()) : std::string());
  }

  // ---- The styled pop-up menu: rows "a", "b", "c", b chosen -----------------------------
  KestovaPopupMenu* popup = nullptr;
  void Popup() {
    popup = Add<KestovaPopupMenu>(20, 20, 160, 26);
    popup->HasHeading(false);
    popup->InitialValue(QStringLiteral("a\nb\nc"));
    popup->ListIndex(1);
    Show();
  }
  // A Change handler that refuses the row "c", going back to the first.
  void RefuseC() {
    popup->Change = [this] {
      if (popup->ListIndex() >= 0 && popup->Row(popup->ListIndex()) == QLatin1String("c")) popup->ListIndex(0);
    };
  }
  void WheelDown() {
    const QPointF middle(80, 13);
    realinput::Wheel(popup, middle, QPoint(0, -120));
    Settle();
  }
  // The row chosen now, then the one the rows chosen again after new rows.
  std::string PopupHolds() {
    std::string out = "chosen " + Str(popup->Row(popup->ListIndex()));
    popup->InitialValue(QStringLiteral("x\ny\nz"));
    return out + ", after new rows " + Str(popup->Row(popup->ListIndex()));
  }
};

TEST_P(SetFromHandler, TheControlGoesOnFromWhatTheHandlerLeft) {
  const SetCase& c = GetParam();
  EXPECT_EQ(c.run(*this), c.expected);
}

const auto upperCase = [](auto* control) {
  return [control] { control->Text(control->Text().toUpper()); };
};

INSTANTIATE_TEST_SUITE_P(
    Handlers, SetFromHandler,
    ::testing::Values(
        // ---- Completion: the handler's correction is not completed again --------------
        SetCase{"TextFieldUpperCasesTheCompletion",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedTextField();
                  t.field->TextChanged = upperCase(t.field);
                  t.Type(QStringLiteral("a"));
                  const std::string first = TextState(*in);
                  t.Type(QStringLiteral("p"));
                  return first + " " + TextState(*in);
                },
                "APPLE [PPLE] APPLE [PLE]"},
        SetCase{"TextFieldHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedTextField();
                  t.field->TextChanged = [] {};
                  t.Type(QStringLiteral("a"));
                  return TextState(*in);
                },
                "Apple [pple]"},
        SetCase{"TextFieldSetOutsideAnyHandler",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedTextField();
                  t.field->Text(QStringLiteral("a"));
                  return TextState(*in) + " caret " + std::to_string(in->SelectionStart());
                },
                "a [] caret 1"},
        SetCase{"TextFieldCorrectedInTheMiddle",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedTextField(false);
                  t.field->TextChanged = upperCase(t.field);
                  t.Type(QStringLiteral("ac"));
                  t.Key(Qt::Key_Left);
                  t.Type(QStringLiteral("bx"));
                  return TextState(*in);
                },
                "ABXC []"},
        SetCase{"SearchFieldUpperCasesTheCompletion",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedSearchField();
                  t.search->TextChanged = upperCase(t.search);
                  t.Type(QStringLiteral("a"));
                  return TextState(*in);
                },
                "APPLE [PPLE]"},
        SetCase{"SearchFieldHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedSearchField();
                  t.search->TextChanged = [] {};
                  t.Type(QStringLiteral("a"));
                  return TextState(*in);
                },
                "Apple [pple]"},
        SetCase{"SearchFieldSetOutsideAnyHandler",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedSearchField();
                  t.search->Text(QStringLiteral("a"));
                  return TextState(*in);
                },
                "a []"},
        SetCase{"SearchCanvasUpperCasesTheCompletion",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedSearchCanvas();
                  t.canvasField->TextChanged = upperCase(t.canvasField);
                  t.Type(QStringLiteral("a"));
                  return TextState(*in);
                },
                "APPLE [PPLE]"},
        SetCase{"SearchCanvasHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  fw::DesktopTextControl* in = t.FocusedSearchCanvas();
                  t.canvasField->TextChanged = [] {};
                  t.Type(QStringLiteral("a"));
                  return TextState(*in);
                },
                "Apple [pple]"},

        // ---- The caret stays where the user types ----------------------------------------
        SetCase{"FieldCorrectedInTheMiddle",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextField>();
                  in->TextChanged = upperCase(in);
                  t.Type(QStringLiteral("ac"));
                  t.Key(Qt::Key_Left);
                  t.Type(QStringLiteral("bx"));
                  return TextState(*in);
                },
                "ABXC []"},
        SetCase{"FieldHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextField>();
                  in->TextChanged = [] {};
                  t.Type(QStringLiteral("ac"));
                  t.Key(Qt::Key_Left);
                  t.Type(QStringLiteral("bx"));
                  return TextState(*in);
                },
                "abxc []"},
        SetCase{"FieldSetOutsideAnyHandler",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextField>();
                  t.Type(QStringLiteral("ab"));
                  t.Key(Qt::Key_Left);
                  in->Text(QStringLiteral("xyz"));  // the caret goes to the end, as ever
                  t.Type(QStringLiteral("q"));
                  return TextState(*in);
                },
                "xyzq []"},
        SetCase{"AreaUpperCasesWhatIsTyped",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextArea>();
                  in->TextChanged = upperCase(in);
                  t.Type(QStringLiteral("abc"));
                  return TextState(*in);
                },
                "ABC []"},
        SetCase{"AreaRefusesADigitAtTheEnd",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextArea>();
                  in->TextChanged = [in] {
                    QString text = in->Text();
                    text.remove(QRegularExpression(QStringLiteral("[0-9]")));
                    in->Text(text);
                  };
                  t.Type(QStringLiteral("ab1c"));
                  return TextState(*in);
                },
                "abc []"},
        SetCase{"AreaCorrectedAfterASelectionDeleted",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextArea>();
                  t.Type(QStringLiteral("abcd"));
                  in->TextChanged = [in] {
                    if (!in->Text().endsWith(QLatin1Char('!'))) in->Text(in->Text() + QStringLiteral("!"));
                  };
                  // Shift+Left twice selects "cd" backwards; Delete takes it; the
                  // handler adds "!" behind the caret; "x" goes where the caret was.
                  realinput::KeyPress(t.Window(), Qt::Key_Shift);
                  realinput::Key(t.Window(), Qt::Key_Left, Qt::ShiftModifier);
                  realinput::Key(t.Window(), Qt::Key_Left, Qt::ShiftModifier);
                  realinput::KeyRelease(t.Window(), Qt::Key_Shift, Qt::ShiftModifier);
                  t.Key(Qt::Key_Delete);
                  in->TextChanged = nullptr;
                  t.Type(QStringLiteral("x"));
                  return TextState(*in);
                },
                "abx! []"},
        SetCase{"AreaHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextArea>();
                  in->TextChanged = [] {};
                  t.Type(QStringLiteral("abc"));
                  return TextState(*in);
                },
                "abc []"},
        SetCase{"AreaSetOutsideAnyHandler",
                [](SetFromHandler& t) {
                  auto* in = t.FocusedInput<fw::DesktopTextArea>();
                  t.Type(QStringLiteral("ab"));
                  in->Text(QStringLiteral("xyz"));  // the caret goes to the start, as ever
                  t.Type(QStringLiteral("q"));
                  return TextState(*in);
                },
                "qxyz []"},

        // ---- The framework list box: the press ticks the row pressed -------------------
        SetCase{"ListLogsARowAtTheTopThenTicks",
                [](SetFromHandler& t) {
                  t.List();
                  t.list->SelectionChanged = [&t] { t.list->AddRowAt(0, QStringList{QString(), QStringLiteral("L")}); };
                  t.Press(t.list, BoxOf(*t.list, 2));
                  return t.ListHolds(*t.list);
                },
                "LABCDEF / ticked C, CellAction C"},
        SetCase{"ListSortsThenTicks",
                [](SetFromHandler& t) {
                  t.List();
                  t.list->SelectionChanged = [&t] { SortDescending(*t.list); };
                  t.Press(t.list, BoxOf(*t.list, 2));
                  return t.ListHolds(*t.list);
                },
                "FEDCBA / ticked C, CellAction C"},
        SetCase{"ListReloadsThenTicksNothing",
                [](SetFromHandler& t) {
                  t.List();
                  t.list->SelectionChanged = [&t] {
                    t.list->SelectionChanged = nullptr;
                    Reload(*t.list);
                  };
                  t.Press(t.list, BoxOf(*t.list, 2));
                  return t.ListHolds(*t.list);
                },
                "NOPQRS / ticked "},
        SetCase{"ListRemovesThePressedRowThenTicksNothing",
                [](SetFromHandler& t) {
                  t.List();
                  t.list->SelectionChanged = [&t] {
                    if (t.list->SelectedRowIndex() >= 0) t.list->RemoveRowAt(t.list->SelectedRowIndex());
                  };
                  t.Press(t.list, BoxOf(*t.list, 2));
                  return t.ListHolds(*t.list);
                },
                "ABDEF / ticked "},
        SetCase{"ListSortsThenEditsThePressedRow",
                [](SetFromHandler& t) {
                  t.List(DesktopListBox::RowSelectionTypes::Multiple);
                  t.Press(t.list, TextOf(*t.list, 2));
                  realinput::Move(t.list, TextOf(*t.list, 1));
                  realinput::KeyPress(t.Window(), Qt::Key_Control);
                  realinput::Click(t.list, TextOf(*t.list, 1));  // B and C selected
                  realinput::KeyRelease(t.Window(), Qt::Key_Control, Qt::ControlModifier);
                  Settle();
                  t.list->SelectionChanged = [&t] { SortDescending(*t.list); };
                  t.Press(t.list, TextOf(*t.list, 2));  // C alone: the list sorts, then C's edit opens
                  fw::DesktopTextField* editor = t.list->ActiveTextControl();
                  return t.ListHolds(*t.list) + (editor ? ", editing " + Str(editor->Text()) : std::string());
                },
                "FEDCBA / ticked , editing C"},
        SetCase{"ListHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.List();
                  t.list->SelectionChanged = [] {};
                  t.Press(t.list, BoxOf(*t.list, 2));
                  return t.ListHolds(*t.list);
                },
                "ABCDEF / ticked C, CellAction C"},
        SetCase{"ListSortedOutsideAnyHandler",
                [](SetFromHandler& t) {
                  t.List();
                  SortDescending(*t.list);
                  Settle();
                  t.Press(t.list, BoxOf(*t.list, 2));
                  return t.ListHolds(*t.list);
                },
                "FEDCBA / ticked D, CellAction D"},
        // ---- ... a collapse names the row collapsed ------------------------------------
        SetCase{"ListCollapseLogsARowAtTheTop",
                [](SetFromHandler& t) {
                  t.ExpandedList();
                  t.list->SelectionChanged = [&t] { t.list->AddRowAt(0, QStringList{QString(), QStringLiteral("L")}); };
                  t.Press(t.list, t.TriangleOf(2));  // takes the selected p1 away
                  return t.ListHolds(*t.list);
                },
                "LABPD / ticked , RowCollapsed P"},
        SetCase{"ListCollapseWithAHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.ExpandedList();
                  t.list->SelectionChanged = [] {};
                  t.Press(t.list, t.TriangleOf(2));
                  return t.ListHolds(*t.list);
                },
                "ABPD / ticked , RowCollapsed P"},
        // ---- ... and an edit's end names the row edited --------------------------------
        SetCase{"EditEndLogsARowAtTheTop",
                [](SetFromHandler& t) {
                  t.List();
                  t.EditC(*t.list);
                  t.list->CellFocusLost = [&t](int64_t, int) {
                    t.list->AddRowAt(0, QStringList{QString(), QStringLiteral("L")});
                  };
                  t.Key(Qt::Key_Return, QStringLiteral("\r"));
                  return t.ListHolds(*t.list);
                },
                "LABzDEF / ticked , CellAction z"},
        SetCase{"EditEndSorts",
                [](SetFromHandler& t) {
                  t.List();
                  t.EditC(*t.list);
                  t.list->CellFocusLost = [&t](int64_t, int) { SortDescending(*t.list); };
                  t.Key(Qt::Key_Return, QStringLiteral("\r"));
                  return t.ListHolds(*t.list);
                },
                "zFEDBA / ticked , CellAction z"},
        SetCase{"EditEndRemovesTheEditedRow",
                [](SetFromHandler& t) {
                  t.List();
                  t.EditC(*t.list);
                  t.list->CellFocusLost = [&t](int64_t row, int) { t.list->RemoveRowAt(row); };
                  t.Key(Qt::Key_Return, QStringLiteral("\r"));
                  return t.ListHolds(*t.list);
                },
                "ABDEF / ticked "},
        SetCase{"EditEndHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.List();
                  t.EditC(*t.list);
                  t.list->CellFocusLost = [](int64_t, int) {};
                  t.Key(Qt::Key_Return, QStringLiteral("\r"));
                  return t.ListHolds(*t.list);
                },
                "ABzDEF / ticked , CellAction z"},

        // ---- The styled list box, through its body --------------------------------------
        SetCase{"StyledListSortsThenTicks",
                [](SetFromHandler& t) {
                  t.Styled();
                  DesktopListBox& body = *t.styled->lbBody();
                  t.styled->Change = [&body] { SortDescending(body); };
                  t.Press(&body, BoxOf(body, 2));
                  return t.ListHolds(body);
                },
                "FEDCBA / ticked C, CellAction C"},
        SetCase{"StyledListLogsARowAtTheTopThenTicks",
                [](SetFromHandler& t) {
                  t.Styled();
                  DesktopListBox& body = *t.styled->lbBody();
                  t.styled->Change = [&t] { t.styled->InsertRow(0, QString()); };
                  t.Press(&body, BoxOf(body, 2));
                  return t.ListHolds(body);
                },
                "ABCDEF / ticked C, CellAction C"},
        SetCase{"StyledEditEndLogsARowAtTheTop",
                [](SetFromHandler& t) {
                  t.Styled();
                  DesktopListBox& body = *t.styled->lbBody();
                  t.EditC(body);
                  t.styled->CellLostFocus = [&t](int64_t, int) { t.styled->InsertRow(0, QString()); };
                  t.Key(Qt::Key_Return, QStringLiteral("\r"));
                  return t.ListHolds(body);
                },
                "ABzDEF / ticked , CellAction z"},
        SetCase{"StyledListHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.Styled();
                  DesktopListBox& body = *t.styled->lbBody();
                  t.styled->Change = [] {};
                  t.Press(&body, BoxOf(body, 2));
                  return t.ListHolds(body);
                },
                "ABCDEF / ticked C, CellAction C"},

        // ---- The tree view: a set that a handler overrode goes no further ----------------
        SetCase{"TreeKeepsTheUserOnTheNodeLeft",
                [](SetFromHandler& t) {
                  t.Tree();
                  t.KeepOnR2When(t.Root(2));
                  t.Key(Qt::Key_Down);
                  return t.TreeHolds();
                },
                "selected R2, ListIndex 2, SelectionChanged x1"},
        SetCase{"TreeRefusesTheNodeReached",
                [](SetFromHandler& t) {
                  t.Tree();
                  t.KeepOnR2When(t.Root(3));
                  t.Key(Qt::Key_Down);
                  return t.TreeHolds();
                },
                "selected R2, ListIndex 2, SelectionChanged x1"},
        SetCase{"TreeTabKeptOnTheNodeLeftEditsNothing",
                [](SetFromHandler& t) {
                  t.Tree();
                  t.KeepOnR2When(t.Root(2));
                  t.Key(Qt::Key_Tab, QStringLiteral("\t"));
                  return t.TreeHolds();
                },
                "selected R2, ListIndex 2, SelectionChanged x1"},
        SetCase{"TreeHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.Tree();
                  t.tree->NodeSelectionChange = [](const NodeRef&) {};
                  t.Key(Qt::Key_Down);
                  return t.TreeHolds();
                },
                "selected R3, ListIndex 3, SelectionChanged x1"},
        SetCase{"TreeTabWithAHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.Tree();
                  t.tree->NodeSelectionChange = [](const NodeRef&) {};
                  t.Key(Qt::Key_Tab, QStringLiteral("\t"));
                  return t.TreeHolds();
                },
                "selected R3, ListIndex 3, SelectionChanged x1, editing R3"},
        SetCase{"TreeListIndexSetOutsideAnyHandler",
                [](SetFromHandler& t) {
                  t.Tree();
                  t.tree->ListIndex(3);
                  Settle();
                  return t.TreeHolds();
                },
                "selected R3, ListIndex 3, SelectionChanged x1"},

        // ---- The styled pop-up menu keeps the row its handler left ------------------------
        SetCase{"PopupRefusesTheRowTheWheelChose",
                [](SetFromHandler& t) {
                  t.Popup();
                  t.RefuseC();
                  t.WheelDown();
                  return t.PopupHolds();
                },
                "chosen a, after new rows x"},
        SetCase{"PopupRefusesTheRowTheProgramSet",
                [](SetFromHandler& t) {
                  t.Popup();
                  t.RefuseC();
                  t.popup->ListIndex(2);
                  return t.PopupHolds();
                },
                "chosen a, after new rows x"},
        SetCase{"PopupHandlerThatSetsNothing",
                [](SetFromHandler& t) {
                  t.Popup();
                  t.popup->Change = [] {};
                  t.WheelDown();
                  return t.PopupHolds();
                },
                "chosen c, after new rows z"},
        SetCase{"PopupSetOutsideAnyHandler",
                [](SetFromHandler& t) {
                  t.Popup();
                  t.popup->ListIndex(2);
                  return t.PopupHolds();
                },
                "chosen c, after new rows z"}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setfromhandler
