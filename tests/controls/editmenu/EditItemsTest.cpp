// The application's Edit items act on the focused control: every control
// that is typed into through a line editor (and a text area beside them),
// alone under the application's menu bar and in its own demonstration
// window, with a part of its text selected by the keys as a user selects
// it. Each item is chosen through the bar by its letter (Alt+E, then the
// letter: the bar takes the keys meanwhile, as it does not when the menu is
// opened by the pointer); the text, the selection and the clipboard come
// out as the item says, and the editor has the keys again.

#include "app/home/HomeSearch.h"
#include "app/shell/MainMenuBar.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/treeview/KestovaTreeView.h"
#include "demos/layout/LayoutDemos.h"
#include "demos/layout/wndLayout.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/pickers/wndFontPicker.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/textfields/wndFieldLabel.h"
#include "demos/textfields/wndSearchCanvas.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTagField.h"
#include "demos/textfields/wndTextField.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndPropertyList.h"
#include "demos/utilities/UtilityDemos.h"
#include "demos/utilities/wndTOTP.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MenuLoan.h"
#include "services/totp/KestovaTOTPField.h"

#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class EditItems;

// What the user works in: a line editor (or the one a combo box or a
// date-time entry types into), or a text area.
struct Editor {
  QPointer<QWidget> widget;
  QString Text() const {
    if (QLineEdit* line = fw::LineEditorOf(widget)) return line->text();
    if (auto* area = qobject_cast<QTextEdit*>(widget)) return area->toPlainText();
    return QStringLiteral("<no editor>");
  }
  QString Selected() const {
    if (QLineEdit* line = fw::LineEditorOf(widget)) return line->selectedText();
    if (auto* area = qobject_cast<QTextEdit*>(widget)) return area->textCursor().selectedText();
    return {};
  }
  int SelectionStart() const {
    if (QLineEdit* line = fw::LineEditorOf(widget)) return line->selectionStart();
    if (auto* area = qobject_cast<QTextEdit*>(widget)) return area->textCursor().selectionStart();
    return -1;
  }
};

void Press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  realinput::Key(window, key, mods, text);
}

// "deleteme" typed into the emptied editor, then "delete" selected from its
// end back to the start: End, Left twice, Shift+Home (the caret at 0).
void TypeAndSelectDelete(QWidget* window) {
  Press(window, Qt::Key_End);
  Press(window, Qt::Key_Home, Qt::ShiftModifier);
  Press(window, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  realinput::Type(window, QStringLiteral("deleteme"));
  Press(window, Qt::Key_End);
  Press(window, Qt::Key_Left);
  Press(window, Qt::Key_Left);
  Press(window, Qt::Key_Home, Qt::ShiftModifier);
}

// A control's own text, all of it selected from its end: End, Shift+Home.
void SelectAllOfIt(QWidget* window) {
  Press(window, Qt::Key_End);
  Press(window, Qt::Key_Home, Qt::ShiftModifier);
}

struct Host {
  const char* name;
  // Shows the control, alone or in its window, and starts typing into it
  // as a user does; answers the focused editor's window (Nil: it failed).
  std::function<QWidget*(EditItems&)> open;
  // Types and selects (TypeAndSelectDelete unless told).
  std::function<void(QWidget* window)> select = TypeAndSelectDelete;
  // What Paste puts in, from the editor as it is.
  std::function<QString(const Editor&)> pasted = [](const Editor&) { return QStringLiteral("XY"); };
  // A date-time entry always holds a whole moment: Cut and Delete of all
  // of it take nothing away, as its keys do (Cut copies).
  bool keepsAMoment = false;
  // A one-time password box hands the keys on to the next box once it has
  // its digit.
  bool movesOnWithADigit = false;
  friend void PrintTo(const Host& h, std::ostream* os) { *os << h.name; }
};

enum class Item { Copy, Cut, Paste, Delete, SelectAll };
const char* EntryOf(Item item) {
  switch (item) {
    case Item::Copy: return "Copy";
    case Item::Cut: return "Cut";
    case Item::Paste: return "Paste";
    case Item::Delete: return "Delete";
    case Item::SelectAll: break;
  }
  return "Select All";
}

using Case = std::tuple<Host, Item>;

class EditItems : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Case> {
 public:
  using ControlTest::Add;
  using ControlTest::Open;

  windowMain* ShowMain() {
    windowMain* w = Main();
    return ShowUnderTheBar(w) ? w : nullptr;
  }

 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {LayoutDemos::WindowClasses(), TextFieldDemos::WindowClasses(),
                             UtilityDemos::WindowClasses(), TreeDemos::WindowClasses(), PickerDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
    previousClipboard_ = QGuiApplication::clipboard()->text();
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QGuiApplication::clipboard()->setText(previousClipboard_);
    DemoFromMainWindow::TearDown();
  }

 private:
  QString previousClipboard_;
};

// A click that gives the control the focus; answers the window.
QWidget* ClickInto(fw::DesktopUIControl* control, QPointF at) {
  if (!control) return nullptr;
  realinput::Click(control, at);
  return control->window();
}
QWidget* ClickInto(fw::DesktopUIControl* control) { return ClickInto(control, {12, control->Height() / 2.0}); }

// ---- The controls alone ---------------------------------------------------------------------------------------------

template <typename T>
QWidget* Alone(EditItems& t, int width, int height, QPointF at) {
  auto* control = t.Add<T>(20, 20, width, height);
  t.OpenAlone();
  return ClickInto(control, at);
}

QWidget* AloneDateTime(EditItems& t) {
  auto* picker = t.Add<fw::DesktopDateTimePicker>(20, 20, 200, 24);
  picker->DisplayMode(fw::DesktopDateTimePicker::DisplayModes::DateAndTime);
  t.OpenAlone();
  return ClickInto(picker);
}

QWidget* AloneTagField(EditItems& t) {
  auto* tags = t.Add<KestovaTagField>(20, 20, 300, 34);
  t.OpenAlone();
  // A release beside the tags focuses the field.
  return ClickInto(tags, {150, 17});
}

QWidget* AloneTOTP(EditItems& t) {
  auto* totp = t.Add<KestovaTOTPField>(20, 20, KestovaTOTPField::kWidth, KestovaTOTPField::kHeight);
  t.OpenAlone();
  return ClickInto(totp->fields(0), {8, 16});
}

// "5" typed into the first box moves on to the second; Left comes back and
// selects the first box's digit.
void SelectTheFirstDigit(QWidget* window) {
  realinput::Type(window, QStringLiteral("5"));
  Press(window, Qt::Key_Left);
}

// The list box of a list and a press on a cell's text, which opens its
// editor (a second press for a list box row not yet selected).
QWidget* PressCell(KestovaListbox* list, int64_t row, int column, int presses) {
  fw::DesktopListBox* body = list->findChild<fw::DesktopListBox*>();
  const auto cell = list->CellBounds(row, column);
  if (!body || !cell) return nullptr;
  for (int i = 0; i < presses; ++i) realinput::Click(body, {cell->Left + 20, cell->Top + cell->Height / 2});
  return list->window();
}

QWidget* AlonePropertyList(EditItems& t) {
  auto* list = t.Add<KestovaPropertyList>(20, 20, 400, 300);
  list->AutoEdit(true);
  PropertyListHeader::Create(QStringLiteral("S"), list, true)->Children = {
      fw::New<PropertyListChild>(QStringLiteral("Name"), QStringLiteral("v"), PropertyListChild::Types::SingleLine, true)};
  list->Reload();
  t.OpenAlone();
  return PressCell(list, 1, 1, 1);
}

QWidget* AloneListbox(EditItems& t) {
  auto* list = t.Add<KestovaListbox>(20, 20, 300, 200);
  list->ColumnCount(2);
  for (const char* text : {"zero", "one"}) list->AddRow(QStringList{QString::fromLatin1(text), QStringLiteral("x")});
  list->ColumnType(0, KestovaListbox::CellTypes::TextField);
  t.OpenAlone();
  return PressCell(list, 1, 0, 2);
}

QWidget* AloneTreeView(EditItems& t) {
  auto* tree = t.Add<KestovaTreeView>(20, 20, 400, 300);
  tree->ColumnCount(1);
  auto node = fw::New<KestovaTreeViewNode>(QStringLiteral("Node"), false, nullptr, fw::Variant(), false, false, true, 0,
                                           false, false, false);
  node->CanEdit(true);
  tree->AddNode(node);
  t.OpenAlone();
  QCoreApplication::processEvents();
  const auto text = tree->PartBounds(node, KestovaTreeView::Part::Text);
  if (!text || !node->Bounds) return nullptr;
  realinput::DoubleClick(tree, {node->Bounds->Left + text->Left + 10, node->Bounds->Top + text->Height / 2});
  return tree->window();
}

QWidget* AloneTaskList(EditItems& t) {
  auto* list = t.Add<KestovaTaskList>(20, 20, 300, 400);
  list->Editable(true);
  auto card = fw::New<KestovaTaskListItem>(QStringLiteral("Title"), QStringLiteral("Line one"), true, true);
  list->AddItem(card);
  t.OpenAlone();
  QCoreApplication::processEvents();
  if (!card->rect) return nullptr;
  // The card's buttons show under the pointer; then its edit button.
  realinput::Move(list, {100, card->rect->Top + 5});
  realinput::Move(list, {101, card->rect->Top + 5});
  const double scale = list->ScaleFactor();
  const auto edit = list->PartBounds(card, KestovaTaskList::Part::Edit);
  if (!edit) return nullptr;
  realinput::Click(list, {(edit->Left + edit->Width / 2) / scale, (edit->Top + edit->Height / 2) / scale});
  return list->window();
}

QWidget* AloneFontPicker(EditItems& t) {
  auto* picker = t.Add<KestovaFontPicker>(20, 20, 300, 400);
  t.OpenAlone();
  // A click on the search bar shows its field.
  return ClickInto(picker, {100, 20});
}

QWidget* AloneFieldLabel(EditItems& t) {
  auto* label = t.Add<KestovaFieldLabel>(20, 20, 300, 24);
  auto* field = new fw::DesktopTextField;
  label->AddControl(field);
  label->Opening = [label, field] { label->Field(field); };
  t.OpenAlone();
  return ClickInto(field);
}

QWidget* AloneHomeSearch(EditItems& t) {
  auto* panel = t.Add<HomeSearch>(20, 20, 650, 80);
  t.OpenAlone();
  return ClickInto(panel->fieldSearch());
}

// ---- The controls in their windows ----------------------------------------------------------------------------------

template <typename W, typename F>
QWidget* InDemo(EditItems& t, const char* product, F control, std::function<QWidget*(fw::DesktopUIControl*)> click = {}) {
  W* w = t.OpenDemo<W>(QString::fromLatin1(product));
  if (!w) return nullptr;
  fw::DesktopUIControl* c = control(*w);
  return click ? click(c) : ClickInto(c);
}

template <typename T>
std::function<fw::DesktopUIControl*(wndLayout&)> LayoutControl(const char* name) {
  return [name](wndLayout& w) { return demotest::ControlOf<T>(&w, QString::fromLatin1(name)); };
}

QWidget* DemoPropertyList(EditItems& t) {
  auto* w = t.OpenDemo<wndPropertyList>(QStringLiteral("PropertyList"));
  if (!w) return nullptr;
  KestovaPropertyList* list = w->KestovaPropertyList1();
  // The first row typed into in place.
  for (int64_t row = 0; row < list->ListCount(); ++row) {
    const fw::Ref<PropertyListChild> child = list->CellTag(row, 2).As<PropertyListChild>();
    if (child && child->Type == PropertyListChild::Types::SingleLine && !child->ReadOnly)
      return PressCell(list, row, 1, 1);
  }
  ADD_FAILURE() << "no row typed into in place";
  return nullptr;
}

QWidget* DemoMain(EditItems& t) {
  windowMain* w = t.ShowMain();
  return w ? ClickInto(w->searchPanel()->fieldSearch()) : nullptr;
}

// ---- The table --------------------------------------------------------------------------------------------------------

TEST_P(EditItems, TheItemActsOnTheFocusedControlsSelection) {
  const auto& [host, item] = GetParam();
  QWidget* window = host.open(*this);
  ASSERT_NE(window, nullptr) << "the control opened";
  Editor editor{QApplication::focusWidget()};
  ASSERT_TRUE(editor.widget && (fw::LineEditorOf(editor.widget) || qobject_cast<QTextEdit*>(editor.widget)))
      << "the focus is in an editor: " << (editor.widget ? editor.widget->metaObject()->className() : "none");
  host.select(window);
  const QString text = editor.Text();
  const QString selected = editor.Selected();
  const int start = editor.SelectionStart();
  ASSERT_FALSE(selected.isEmpty()) << "selected by the keys in \"" << text.toStdString() << "\"";

  const QString pasted = host.pasted(editor);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(item == Item::Paste ? pasted : QStringLiteral("kept"));
  const QString without = QString(text).remove(start, selected.size());

  EXPECT_EQ(menubar::Take(window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QString::fromLatin1(EntryOf(item))),
            "");
  if (!(host.movesOnWithADigit && item == Item::Paste)) {
    EXPECT_EQ(QApplication::focusWidget(), editor.widget.data()) << "the editor has the keys again";
  }
  QString textAfter = text, selectedAfter = selected, clipboardAfter = QStringLiteral("kept");
  switch (item) {
    case Item::Copy: clipboardAfter = selected; break;
    case Item::Cut:
      clipboardAfter = selected;
      if (host.keepsAMoment) break;
      textAfter = without;
      selectedAfter.clear();
      break;
    case Item::Paste:
      textAfter = QString(without).insert(start, pasted);
      selectedAfter.clear();
      clipboardAfter = pasted;
      break;
    case Item::Delete:
      if (host.keepsAMoment) break;
      textAfter = without;
      selectedAfter.clear();
      break;
    case Item::SelectAll: selectedAfter = text; break;
  }
  EXPECT_EQ(editor.Text(), textAfter);
  EXPECT_EQ(editor.Selected(), selectedAfter);
  EXPECT_EQ(clipboard->text(), clipboardAfter);
}

std::vector<Host> Hosts() {
  const auto totpPaste = [](const Editor&) { return QStringLiteral("7"); };
  // Another moment in the entry's own format.
  const auto otherMoment = [](const Editor& e) {
    auto* entry = qobject_cast<QDateTimeEdit*>(e.widget);
    if (!entry) return QString();
    return entry->locale().toString(entry->dateTime().addYears(1).addDays(1), entry->displayFormat());
  };
  return {
      // The platform's editors, then the controls built on them.
      {"TextField", [](EditItems& t) { return Alone<fw::DesktopTextField>(t, 200, 24, {12, 12}); }},
      {"SearchFieldOfThePlatform", [](EditItems& t) { return Alone<fw::DesktopSearchField>(t, 200, 24, {60, 12}); }},
      {"ComboBox", [](EditItems& t) { return Alone<fw::DesktopComboBox>(t, 200, 24, {20, 12}); }},
      {"DateTimeEntry", AloneDateTime, SelectAllOfIt, otherMoment, true},
      {"TextArea", [](EditItems& t) { return Alone<fw::DesktopTextArea>(t, 200, 100, {12, 12}); }},
      {"DecoratedTextField", [](EditItems& t) { return Alone<KestovaTextField>(t, 200, 32, {20, 16}); }},
      {"SearchField", [](EditItems& t) { return Alone<KestovaSearchField>(t, 200, 28, {100, 14}); }},
      {"TagFieldInput", AloneTagField},
      {"TOTPBox", AloneTOTP, SelectTheFirstDigit, totpPaste, false, true},
      {"PropertyListEditor", AlonePropertyList},
      {"ListboxCellEditor", AloneListbox},
      {"TreeViewEditor", AloneTreeView},
      {"TaskListEditor", AloneTaskList},
      {"FontPickerSearch", AloneFontPicker},
      {"FieldLabelField", AloneFieldLabel},
      {"MainWindowSearchPanel", AloneHomeSearch},
      // Each in its own window.
      {"LayoutWindowTextField",
       [](EditItems& t) { return InDemo<wndLayout>(t, "Layout", LayoutControl<fw::DesktopTextField>("TextField1")); }},
      {"LayoutWindowSearchField",
       [](EditItems& t) {
         return InDemo<wndLayout>(t, "Layout", LayoutControl<fw::DesktopSearchField>("SearchField1"),
                                  [](fw::DesktopUIControl* c) { return ClickInto(c, {50, 11}); });
       }},
      {"LayoutWindowComboBox",
       [](EditItems& t) { return InDemo<wndLayout>(t, "Layout", LayoutControl<fw::DesktopComboBox>("ComboBox1")); }},
      {"LayoutWindowDateTimeEntry",
       [](EditItems& t) {
         return InDemo<wndLayout>(t, "Layout", LayoutControl<fw::DesktopDateTimePicker>("DateTimePicker1"));
       },
       SelectAllOfIt, otherMoment, true},
      {"TextFieldWindow",
       [](EditItems& t) { return InDemo<wndTextField>(t, "TextField", [](wndTextField& w) { return w.bordered(0); }); }},
      {"SearchFieldWindow",
       [](EditItems& t) {
         return InDemo<wndSearchField>(t, "SearchField", [](wndSearchField& w) { return w.fieldSearchFull(); },
                                       [](fw::DesktopUIControl* c) { return ClickInto(c, {c->Width() / 2.0, 14}); });
       }},
      {"SearchCanvasWindow",
       [](EditItems& t) {
         return InDemo<wndSearchCanvas>(t, "SearchCanvas",
                                        [](wndSearchCanvas& w) { return w.SearchCanvas1()->Field(); });
       }},
      {"TagFieldWindow",
       [](EditItems& t) {
         return InDemo<wndTagField>(t, "TagField", [](wndTagField& w) { return w.gtfMain(); },
                                    [](fw::DesktopUIControl* c) {
                                      return ClickInto(c, {c->Width() - 20.0, c->Height() / 2.0});
                                    });
       }},
      {"FieldLabelWindow",
       [](EditItems& t) {
         return InDemo<wndFieldLabel>(t, "FieldLabel", [](wndFieldLabel& w) { return w.ktfDemo()->Field(); });
       }},
      {"TOTPWindow",
       [](EditItems& t) {
         return InDemo<wndTOTP>(t, "TOTPField", [](wndTOTP& w) { return w.totpValidate()->fields(0); },
                                [](fw::DesktopUIControl* c) { return ClickInto(c, {8, 16}); });
       },
       SelectTheFirstDigit, totpPaste, false, true},
      {"PropertyListWindow", DemoPropertyList},
      {"FontPickerWindow",
       [](EditItems& t) {
         return InDemo<wndFontPicker>(t, "FontPicker", [](wndFontPicker& w) { return w.kfpMain(); },
                                      [](fw::DesktopUIControl* c) { return ClickInto(c, {100, 20}); });
       }},
      {"MainWindow", DemoMain},
  };
}

std::vector<Case> ItemCases() {
  std::vector<Case> cases;
  for (const Host& host : Hosts())
    for (Item item : {Item::Copy, Item::Cut, Item::Paste, Item::Delete, Item::SelectAll})
      cases.emplace_back(host, item);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Controls, EditItems, ::testing::ValuesIn(ItemCases()), [](const auto& info) {
  std::string item = EntryOf(std::get<1>(info.param));
  item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
  return std::string(std::get<0>(info.param).name) + item;
});

}  // namespace
