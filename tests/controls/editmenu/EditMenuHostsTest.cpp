// Every control that lays an editor or a field over itself and ends or hides
// it when the focus leaves: a right press on the editor opens its own edit
// menu, and the window's menu bar reached by the keys (Alt alone, Alt and a
// menu's letter) or by a click on a menu's title takes the keys until it is
// left; both only borrow them. After the menu (Select All or Paste chosen,
// or escaped) the edit goes on with what was typed, nothing was committed or
// cancelled meanwhile, and the next key lands in it; a click on another
// control then ends the edit as ever.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/treeview/KestovaTreeView.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include "tests/support/ControlTest.h"
#include "tests/support/EditMenu.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The text of Qt's editor widget, and the part of it selected.
QString TextOf(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* area = qobject_cast<QTextEdit*>(w)) return area->toPlainText();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
  return QStringLiteral("<not an editor>");
}
QString SelectedOf(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->selectedText();
  if (auto* area = qobject_cast<QTextEdit*>(w)) return area->textCursor().selectedText();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->textCursor().selectedText();
  return {};
}

using realinput::Type;

class EditMenuHosts;

// What Paste puts in: one digit, which every field takes.
constexpr const char* kPasted = "4";

// One host's edit, begun by the user.
struct Edit {
  std::function<bool()> open;         // the edit is still on, its editor shown
  std::function<void()> elsewhere;    // a click that gives another control the focus
  std::function<QString()> stored;    // what the host holds for the edited value now
};

struct HostCase {
  const char* name;
  std::function<Edit(EditMenuHosts&, std::string& log)> begin;
  const char* typed;
  const char* next;     // the key typed after the menu
  const char* ended;    // the log once the focus moved on
  bool storesTyped;     // whether ending by the focus keeps the typed text
  bool underTheBar;     // whether the editor's window has the menu bar
  friend void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }
};

// How the user lends the keys and has them back: the editor's own menu
// (Select All chosen with the pointer, Paste with the keys, or escaped), or
// the window's menu bar (see tests/support/MenuBar.h).
struct Way {
  const char* name;
  std::function<std::string(QWidget* editor)> take;  // what went wrong; empty when all went as a user sees it
  bool pastes = false;      // Paste was chosen
  bool selectsAll = false;  // Select All was chosen
  bool byTheBar = false;
  friend void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }
};

Way EditorMenu(editmenu::Close how) {
  return {editmenu::Name(how),
          [how](QWidget* editor) -> std::string {
            const editmenu::Outcome menu = editmenu::OpenAndClose(editor, {6, 6}, how);
            if (!menu.shown) return "the editor's own menu did not open";
            if (how != editmenu::Close::Escape && !menu.chosen) return "the menu had no such entry";
            return {};
          },
          how == editmenu::Close::Paste, how == editmenu::Close::SelectAll};
}

Way ByTheBar(menubar::Way how) {
  return {menubar::Name(how), [how](QWidget* editor) { return menubar::Take(editor, how); },
          how == menubar::Way::AltLetterThenEntry, false, true};
}

class EditMenuHosts : public kestova::test::ControlTest,
                      public ::testing::WithParamInterface<std::tuple<HostCase, Way>> {
 public:
  using ControlTest::Add;
  using ControlTest::Open;
  fw::DesktopWindow* Window() { return window_; }
  // A field far from every host, to click into.
  fw::DesktopTextField* Other() {
    if (!other_) other_ = Add<fw::DesktopTextField>(600, 540, 150, 22);
    return other_;
  }

 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The application's Edit menu, on the window as on every document window.
    auto bar = fw::New<fw::DesktopMenuBar>();
    auto edit = fw::New<fw::DesktopMenuItem>(QStringLiteral("&Edit"));
    for (const auto& [name, text, shortcut] :
         {std::tuple{"EditCut", "Cu&t", "Ctrl+X"}, std::tuple{"EditCopy", "&Copy", "Ctrl+C"},
          std::tuple{"EditPaste", "&Paste", "Ctrl+V"}, std::tuple{"EditSelectAll", "Select &All", "Ctrl+A"}}) {
      auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text));
      item->Name(QString::fromLatin1(name));
      item->Shortcut(QString::fromLatin1(shortcut));
      edit->AddMenu(item);
    }
    bar->AddMenu(edit);
    window_->MenuBar(bar);
    ASSERT_TRUE(dir_.isValid());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dir_.path());
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kPasted));
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    ControlTest::TearDown();
  }

 private:
  QTemporaryDir dir_;
  fw::DesktopTextField* other_ = nullptr;
};

void ClickAt(QWidget* w, QPointF at) { realinput::Click(w, at); }

// ---- The hosts ------------------------------------------------------------------------

Edit GridCell(EditMenuHosts& t, std::string& log) {
  auto* grid = t.Add<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  t.Other();
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("name"), QStringLiteral("Name"), QStringLiteral("150")));
  std::vector<KestovaGrid::RowRef> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(fw::New<KestovaGridRow>(nullptr, -1));
    rows.back()->Value(QStringLiteral("name"), QStringLiteral("Name %1").arg(i));
    grid->AddRow(rows.back());
  }
  // As the owner does: a double click edits the cell.
  grid->CellDoubleClick = [grid](const KestovaGrid::RowRef& r, const KestovaGrid::ColumnRef& c) { grid->EditCell(r, c); };
  grid->EditCommitted = [&log](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { log += "Committed;"; };
  grid->EditCanceled = [&log](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { log += "Canceled;"; };
  t.Open();
  // The header is 30 points high, the rows 24: "Name 2" is the third.
  realinput::DoubleClick(grid, {50, 30 + 24 * 2 + 12});
  const KestovaGrid::RowRef row = rows[2];
  return {[grid] { return grid->EditingRow() && grid->EditField()->Visible(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [row] { return row->Value(QStringLiteral("name")).ToString(); }};
}

Edit TreeCell(EditMenuHosts& t, std::string& log) {
  auto* tree = t.Add<KestovaTreeView>(10, 10, 400, 300);
  t.Other();
  tree->ColumnCount(1);
  KestovaTreeView::NodeRef edited;
  for (const char* text : {"Parent", "Editable Child 1", "Other"}) {
    auto node = fw::New<KestovaTreeViewNode>(QString::fromLatin1(text), false, nullptr, fw::Variant(), false, false,
                                             true, 0, false, false, false);
    node->CanEdit(true);
    tree->AddNode(node);
    if (!edited) edited = node;
    if (node->Text() == QLatin1String("Editable Child 1")) edited = node;
  }
  tree->NodeEditComplete = [&log](const KestovaTreeView::NodeRef&) { log += "Complete;"; };
  tree->NodeEditCanceled = [&log](const KestovaTreeView::NodeRef&) { log += "Canceled;"; };
  t.Open();
  QCoreApplication::processEvents();
  const auto text = tree->PartBounds(edited, KestovaTreeView::Part::Text);
  if (text && edited->Bounds)
    realinput::DoubleClick(tree, {edited->Bounds->Left + text->Left + 10, edited->Bounds->Top + text->Height / 2});
  return {[tree] { return tree->Editor() && tree->Editor()->Visible(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [edited] { return edited->Text(); }};
}

// The framework list under a control, and the middle of a cell of it.
fw::DesktopListBox* BodyOf(QWidget* control) { return control->findChild<fw::DesktopListBox*>(); }

Edit ListboxCell(EditMenuHosts& t, std::string& log) {
  auto* list = t.Add<KestovaListbox>(10, 10, 300, 200);
  t.Other();
  list->ColumnCount(2);
  for (const char* text : {"zero", "one", "two"}) list->AddRow(QStringList{QString::fromLatin1(text), QStringLiteral("x")});
  list->ColumnType(0, KestovaListbox::CellTypes::TextField);
  list->CellAction = [&log](int64_t row, int) { log += "Action " + std::to_string(row) + ";"; };
  list->CellLostFocus = [&log](int64_t row, int) { log += "Lost " + std::to_string(row) + ";"; };
  t.Open();
  fw::DesktopListBox* body = BodyOf(list);
  const auto cell = list->CellBounds(1, 0);
  if (body && cell) {
    // A click selects the row, a second one opens its editor.
    const QPointF at(cell->Left + 20, cell->Top + cell->Height / 2);
    realinput::Click(body, at);
    realinput::Click(body, at);
  }
  return {[body] { return body && body->ActiveTextControl() && body->ActiveTextControl()->Visible(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [list] { return list->Cell(1, 0); }};
}

Edit PropertyCell(EditMenuHosts& t, std::string& log) {
  auto* list = t.Add<KestovaPropertyList>(10, 10, 400, 300);
  t.Other();
  list->AutoEdit(true);
  auto child = fw::New<PropertyListChild>(QStringLiteral("Name"), QStringLiteral("value"),
                                          PropertyListChild::Types::SingleLine, true);
  PropertyListHeader::Create(QStringLiteral("S"), list, true)->Children = {child};
  list->Reload();
  list->ValueChange = [&log](const fw::Ref<PropertyListChild>&, const QString& text) {
    log += "ValueChange " + text.toStdString() + ";";
  };
  t.Open();
  fw::DesktopListBox* body = BodyOf(list);
  // Row 0 is the section, row 1 the property; a press on its value edits it.
  if (const auto cell = list->CellBounds(1, 1); body && cell) realinput::Click(body, {cell->Left + 5, cell->Top + 5});
  return {[body] { return body && body->ActiveTextControl() && body->ActiveTextControl()->Visible(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [child] { return child->Value; }};
}

Edit TaskItem(EditMenuHosts& t, std::string& log) {
  auto* list = t.Add<KestovaTaskList>(10, 10, 300, 400);
  t.Other();
  list->Editable(true);
  auto card = fw::New<KestovaTaskListItem>(QStringLiteral("Title"), QStringLiteral("Line one"), true, true);
  list->AddItem(card);
  list->ItemValueChange = [&log](const KestovaTaskList::ItemRef&) { log += "ValueChange;"; };
  t.Open();
  QCoreApplication::processEvents();
  // The card's buttons show under the pointer; then its edit button.
  if (card->rect) {
    const QPointF over(100, card->rect->Top + 5);
    realinput::Move(list, over);
    realinput::Move(list, over + QPointF(1, 0));
  }
  const double scale = list->ScaleFactor();
  if (const auto edit = list->PartBounds(card, KestovaTaskList::Part::Edit))
    realinput::Click(list, {(edit->Left + edit->Width / 2) / scale, (edit->Top + edit->Height / 2) / scale});
  QPointer<KestovaTaskListItemEdit> editor = list->findChild<KestovaTaskListItemEdit*>();
  return {[editor] { return editor && editor->isVisible(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [card] { return card->Title(); }};
}

Edit FontSearch(EditMenuHosts& t, std::string&) {
  auto* picker = t.Add<KestovaFontPicker>(10, 20, 300, 400);
  t.Other();
  t.Open();
  // A click on the search bar shows its field.
  realinput::Click(picker, {100, 20});
  QPointer<QWidget> editor = QApplication::focusWidget();
  return {[editor] { return editor && editor->isVisible(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [picker] { return picker->Value(); }};
}

// The colour window, shown and active over the test's window.
KestovaColorPickerWindow* ShowColorWindow(EditMenuHosts& t) {
  t.Other();
  t.Open();
  KestovaColorPickerWindow* w = KestovaColorPickerWindow::Instance();
  w->Show();
  QApplication::setActiveWindow(w);
  kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 3000);
  return w;
}

Edit ColorField(EditMenuHosts& t, std::string&) {
  KestovaColorPickerWindow* w = ShowColorWindow(t);
  // A click on the red value shows its field.
  realinput::Click(w->colorLabel(0), {10, 10});
  fw::DesktopTextField* field = w->colorField(0);
  return {[field] { return field->Visible(); },
          [w] { ClickAt(w->colorLabel(1), {10, 10}); },  // the green value's field takes the focus
          [w] { return w->colorLabel(0)->Text(); }};
}

// The hex field stays shown; its text becomes the colour when the focus
// leaves, or goes back to the colour's when it is none (what is typed
// here never is one).
Edit HexField(EditMenuHosts& t, std::string&) {
  KestovaColorPickerWindow* w = ShowColorWindow(t);
  fw::DesktopTextField* field = w->fldHex();
  field->Text(QString());
  realinput::Click(field, {10, 10});
  return {[field] { return field->Visible() && field->HasFocus(); },
          [w] { ClickAt(w->colorLabel(1), {10, 10}); },
          [w] { return KestovaColors::toHex(w->KestovaColorPicker1()->ColorValue()); }};
}

// The framework's own field, whose owner takes its text when the focus
// leaves (FocusLost), as a form does.
Edit PlainField(EditMenuHosts& t, std::string& log) {
  auto* field = t.Add<fw::DesktopTextField>(10, 10, 200, 24);
  t.Other();
  t.Open();
  realinput::Click(field, {10, 10});
  auto taken = std::make_shared<QString>();
  field->FocusReceived = [&log] { log += "Received;"; };
  field->FocusLost = [&log, field, taken] {
    log += "Lost;";
    *taken = field->Text();
  };
  return {[field] { return field->HasFocus(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [taken] { return *taken; }};
}

// The drawn text field: its input shows while it has the focus and hides
// when the focus leaves.
Edit DecoratedField(EditMenuHosts& t, std::string& log) {
  auto* field = t.Add<KestovaTextField>(10, 10, 200, 32);
  t.Other();
  t.Open();
  realinput::Click(field, {20, 16});
  field->FocusLost = [&log] { log += "Lost;"; };
  fw::DesktopTextControl* input = field->InputControl();
  return {[input] { return input && input->Visible() && input->HasFocus(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [] { return QString(); }};
}

// The search field: its field shows while it has the focus (its history
// menu borrows the keys too) and hides when the focus leaves.
Edit SearchBox(EditMenuHosts& t, std::string& log) {
  auto* search = t.Add<KestovaSearchField>(10, 10, 200, 28);
  t.Other();
  t.Open();
  realinput::Click(search, {100, 14});
  search->FocusLost = [&log] { log += "Lost;"; };
  QPointer<QWidget> editor = QApplication::focusWidget();
  return {[editor] { return editor && editor->isVisible() && editor->hasFocus(); },
          [&t] { ClickAt(t.Other(), {20, 10}); },
          [] { return QString(); }};
}

// ---- The table ------------------------------------------------------------------------

TEST_P(EditMenuHosts, TheEditGoesOnThroughAMenuThatBorrowsTheKeys) {
  const auto& [host, way] = GetParam();
  std::string log;
  const Edit edit = host.begin(*this, log);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr) << "the edit began";
  ASSERT_NE(editor, Other()->focusProxy()) << "the edit began";
  ASSERT_TRUE(edit.open());
  const QString typed = QString::fromLatin1(host.typed);
  Type(editor, typed);
  ASSERT_EQ(TextOf(editor), typed);
  const QString before = edit.stored();

  EXPECT_EQ(way.take(editor), "");
  ASSERT_TRUE(edit.open()) << "the edit is still on";
  EXPECT_EQ(QApplication::focusWidget(), editor);
  const bool selectAll = way.selectsAll;
  const QString after = way.pastes ? typed + QString::fromLatin1(kPasted) : typed;
  EXPECT_EQ(TextOf(editor), after) << "nothing typed was lost";
  if (selectAll) {
    EXPECT_EQ(SelectedOf(editor), typed);
  }
  EXPECT_EQ(log, "") << "nothing committed or cancelled meanwhile";
  EXPECT_EQ(edit.stored(), before);

  const QString next = QString::fromLatin1(host.next);
  Type(editor, next);
  const QString now = selectAll ? next : after + next;
  EXPECT_EQ(TextOf(editor), now) << "the next key landed in the editor";

  edit.elsewhere();
  EXPECT_FALSE(edit.open()) << "the focus moving on ends the edit";
  EXPECT_EQ(log, host.ended);
  EXPECT_EQ(edit.stored(), host.storesTyped ? now : before);
}

// Every host with every way; the colour window is a floating window, which
// has no menu bar of its own.
std::vector<std::tuple<HostCase, Way>> Cases() {
  const HostCase hosts[] = {
      {"GridCell", GridCell, "abc", "d", "Canceled;", false, true},
      {"TreeViewCell", TreeCell, "abc", "d", "", false, true},
      {"ListboxCell", ListboxCell, "abc", "d", "Lost 1;Action 1;", true, true},
      {"PropertyListCell", PropertyCell, "abc", "d", "ValueChange ;", true, true},
      {"TaskListItemEditor", TaskItem, "abc", "d", "", true, true},
      {"FontPickerSearchBox", FontSearch, "abc", "d", "", false, true},
      {"ColorWindowField", ColorField, "12", "3", "", false, false},
      {"ColorWindowHexField", HexField, "abc", "d", "", false, false},
      {"TextField", PlainField, "abc", "d", "Lost;", true, true},
      {"DecoratedTextField", DecoratedField, "abc", "d", "Lost;", false, true},
      {"SearchField", SearchBox, "abc", "d", "Lost;", false, true},
  };
  const Way ways[] = {
      EditorMenu(editmenu::Close::SelectAll),        EditorMenu(editmenu::Close::Paste),
      EditorMenu(editmenu::Close::Escape),           ByTheBar(menubar::Way::AltThenEscape),
      ByTheBar(menubar::Way::AltTwice),              ByTheBar(menubar::Way::AltLetterThenEscape),
      ByTheBar(menubar::Way::AltLetterThenEntry),    ByTheBar(menubar::Way::ClickTitleThenEscape),
  };
  std::vector<std::tuple<HostCase, Way>> cases;
  for (const HostCase& host : hosts)
    for (const Way& way : ways)
      if (host.underTheBar || !way.byTheBar) cases.emplace_back(host, way);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Hosts, EditMenuHosts, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
});

// ---- The bar left for another control ----------------------------------------------

// The user reaches the bar and leaves it holding the keys (Alt alone, or a
// menu opened by its letter and escaped once).
Way HeldByTheBar(bool letter) {
  return {letter ? "AltLetterThenEscapeOnce" : "Alt",
          [letter](QWidget* editor) { return menubar::HoldTheKeys(editor, letter); },
          false, false, true};
}

// A click on another control while the bar has the keys ends the edit as
// the click would without the bar: the edit's end comes first, then the
// other control's gain.
class EditMenuHostsLeftForAnother : public EditMenuHosts {};

TEST_P(EditMenuHostsLeftForAnother, TheEditEndsBeforeTheOtherControlGainsTheFocus) {
  const auto& [host, way] = GetParam();
  std::string log;
  const Edit edit = host.begin(*this, log);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr) << "the edit began";
  Type(editor, QString::fromLatin1(host.typed));
  ASSERT_EQ(way.take(editor), "");
  Other()->FocusReceived = [&log] { log += "Other received;"; };
  edit.elsewhere();
  EXPECT_FALSE(edit.open());
  EXPECT_EQ(log, std::string(host.ended) + "Other received;");
}

std::vector<std::tuple<HostCase, Way>> BarCases() {
  std::vector<std::tuple<HostCase, Way>> cases;
  for (const auto& [host, way] : Cases())
    if (way.byTheBar && std::string(way.name) == menubar::Name(menubar::Way::AltThenEscape))
      for (bool letter : {false, true}) cases.emplace_back(host, HeldByTheBar(letter));
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Hosts, EditMenuHostsLeftForAnother, ::testing::ValuesIn(BarCases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
});

}  // namespace
