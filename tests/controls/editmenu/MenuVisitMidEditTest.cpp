// A visit to the menus in the middle of an edit, as a user makes one: the
// window's bar reached by the keys (Alt alone, the Edit menu's Alt+E) or by
// the pointer (a click on the menu's title), or the editor's own menu, then
// left with Escape. The one-line
// editors go on with the text as edited: a date-time entry's field emptied
// by Cut or Backspace stays empty, so that the Paste or the digit that
// follows goes into it, and an editable combo box takes no row for its text
// meanwhile. The focus moving on to another control still ends the edit as
// ever. The date-time entry alone and in each window that shows one (Layout,
// Modal and the scheduling calendar's event editor), the combo box and the
// text fields alone and in the Layout window.

#include "app/shell/MainMenuBar.h"
#include "demos/layout/LayoutDemos.h"
#include "demos/layout/wndLayout.h"
#include "demos/notes/NoteDemos.h"
#include "demos/notes/wndModal.h"
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "demos/schedulingcalendar/windowVuvOzodoravEdit.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MenuLoan.h"
#include "framework/values/DateTime.h"

#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/DateTimeEntry.h"
#include "tests/support/EditMenu.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace menuvisit {
namespace {

class MenuVisit;

// What the user works in, shown and active under the application's bar,
// and a control beside it that a click gives the focus to.
struct Opened {
  QWidget* window = nullptr;
  fw::DesktopUIControl* editor = nullptr;
  fw::DesktopUIControl* other = nullptr;
};

struct Host {
  const char* name;
  std::function<Opened(MenuVisit&)> open;
  friend void PrintTo(const Host& h, std::ostream* os) { *os << h.name; }
};

// The menus visited, and left again, between the edit and what follows it:
// the window's bar (see tests/support/MenuBar.h) or the editor's own menu
// (a right press, then Escape).
enum class Visit { None, AltThenEscape, EditMenuByKeys, EditMenuByPointer, OwnMenu };
const char* Name(Visit v) {
  switch (v) {
    case Visit::None: return "NoVisit";
    case Visit::AltThenEscape: return "AltThenEscape";
    case Visit::EditMenuByKeys: return "EditMenuByKeys";
    case Visit::EditMenuByPointer: return "EditMenuByPointer";
    case Visit::OwnMenu: break;
  }
  return "OwnMenu";
}
void PrintTo(Visit v, std::ostream* os) { *os << Name(v); }

// The visit from the window to the menus and back; `editor` is the widget
// with the keys.
std::string Take(QWidget* window, QWidget* editor, Visit v) {
  switch (v) {
    case Visit::None: return {};
    case Visit::AltThenEscape: return menubar::Take(window, menubar::Way::AltThenEscape);
    case Visit::EditMenuByKeys: return menubar::Take(window, menubar::Way::AltLetterThenEscape);
    case Visit::EditMenuByPointer: return menubar::Take(window, menubar::Way::ClickTitleThenEscape);
    case Visit::OwnMenu: break;
  }
  QLineEdit* line = fw::LineEditorOf(editor);
  if (!line) return "no line editor has the keys";
  if (!editmenu::OpenAndClose(line, {6, 6}, editmenu::Close::Escape).shown) return "the editor's own menu did not open";
  // The offscreen desktop leaves the keyboard with no window once the menu
  // is gone; a real one gives it back to the window, as here.
  if (QGuiApplication::focusWindow() != window->windowHandle()) realinput::Activate(window);
  return {};
}

// The Edit menu's entry chosen by its letter, through the bar.
std::string Choose(QWidget* window, const char* entry) {
  return menubar::Take(window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QString::fromLatin1(entry));
}

// The moment the entries hold: the first of January, so the day's field is
// one digit ("1/1/2027").
fw::Ref<fw::DateTime> NewYear() { return fw::New<fw::DateTime>(2027, 1, 1, 10, 0); }

class MenuVisit : public demotest::DemoFromMainWindow {
 public:
  using ControlTest::Add;
  // The event editor the scheduling calendar opens for a double click on a
  // time, under the bar.
  windowVuvOzodoravEdit* OpenEventEditor() {
    auto* calendar = OpenFromCard<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
    if (!calendar) return nullptr;
    calendar->Show();
    QApplication::setActiveWindow(calendar);
    if (!HasTheKeyboard(calendar)) return nullptr;
    calendar->calendar()->DateDoubleClicked(NewYear());
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<windowVuvOzodoravEdit*>(top); e && !e->IsClosed() && e->isVisible()) editor_ = e;
    return editor_ && ShowUnderTheBar(editor_) ? editor_.data() : nullptr;
  }
  // Once the desktop has given the window the keyboard, and told the
  // program of every window shown before (a late activation of another
  // window would take the focus from the editor meanwhile).
  static bool HasTheKeyboard(QWidget* window) {
    const bool has = kestova::test::WaitFor(
        [window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return has && QGuiApplication::focusWindow() == window->windowHandle();
  }

 protected:
  void SetUp() override {
    // The entries' format is the locale's: "M/d/yyyy h:mm AP".
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    demotest::WindowClassList classes;
    for (const auto& list :
         {LayoutDemos::WindowClasses(), NoteDemos::WindowClasses(), SchedulingCalendarDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
    previousClipboard_ = QGuiApplication::clipboard()->text();
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (editor_) editor_->Close();
    QGuiApplication::clipboard()->setText(previousClipboard_);
    DemoFromMainWindow::TearDown();
    QLocale::setDefault(previousLocale_);
  }

 private:
  QPointer<windowVuvOzodoravEdit> editor_;
  QString previousClipboard_;
  QLocale previousLocale_;
};

// ---- The date-time entries ------------------------------------------------------------------------------------------

Opened EntryAlone(MenuVisit& t) {
  auto* picker = t.Add<fw::DesktopDateTimePicker>(20, 20, 200, 24);
  picker->DisplayMode(fw::DesktopDateTimePicker::DisplayModes::DateAndTime);
  picker->SelectedDate(NewYear());
  auto* other = t.Add<fw::DesktopTextField>(20, 80, 150, 22);
  return {t.OpenAlone(), picker, other};
}

Opened EntryInLayout(MenuVisit& t) {
  auto* w = t.OpenDemo<wndLayout>(QStringLiteral("Layout"));
  if (!w) return {};
  auto* picker = demotest::ControlOf<fw::DesktopDateTimePicker>(w, QStringLiteral("DateTimePicker1"));
  if (picker) picker->SelectedDate(NewYear());
  return {w, picker, demotest::ControlOf<fw::DesktopTextField>(w, QStringLiteral("TextField1"))};
}

Opened EntryInModal(MenuVisit& t) {
  auto* w = t.OpenDemo<wndModal>(QStringLiteral("Modal"));
  if (!w) return {};
  w->DateTimePicker1()->SelectedDate(NewYear());
  return {w, w->DateTimePicker1(), w->ListBox1()};
}

Opened EntryInEventEditor(MenuVisit& t) {
  windowVuvOzodoravEdit* e = t.OpenEventEditor();
  if (!e) return {};
  return {e, e->pickerStart(), e->fieldTitle()};
}

std::vector<Host> Entries() {
  return {{"DateTimeEntry", EntryAlone},
          {"LayoutWindow", EntryInLayout},
          {"ModalWindow", EntryInModal},
          {"EventEditor", EntryInEventEditor}};
}

QDateTimeEdit* EntryOf(fw::DesktopUIControl* picker) { return picker ? picker->findChild<QDateTimeEdit*>() : nullptr; }
QString Shown(QDateTimeEdit* entry) { return fw::LineEditorOf(entry)->text(); }

// How the day's field is emptied.
enum class Empty { MenuCut, KeysCut, Backspace };
const char* Name(Empty e) {
  switch (e) {
    case Empty::MenuCut: return "MenuCut";
    case Empty::KeysCut: return "KeysCut";
    case Empty::Backspace: break;
  }
  return "Backspace";
}
void PrintTo(Empty e, std::ostream* os) { *os << Name(e); }

std::string EmptyTheField(QWidget* window, Empty how) {
  switch (how) {
    case Empty::MenuCut: return Choose(window, "Cut");
    case Empty::KeysCut: realinput::Key(window, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")); break;
    case Empty::Backspace: realinput::Key(window, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); break;
  }
  return {};
}

// What goes into the emptied field: the day cut ("1") pasted back by the
// menu or the keys, or a "2" typed.
enum class Then { MenuPaste, KeysPaste, TypeTwo };
const char* Name(Then t) {
  switch (t) {
    case Then::MenuPaste: return "MenuPaste";
    case Then::KeysPaste: return "KeysPaste";
    case Then::TypeTwo: break;
  }
  return "TypeTwo";
}
void PrintTo(Then t, std::ostream* os) { *os << Name(t); }

// The entry's day field selected by a double click on it, and emptied; the
// text as the user sees it then, and where the field is.
struct Emptied {
  QString full, emptied;
  int at = -1;
};

Emptied SelectAndEmptyTheDay(const Opened& o, Empty how) {
  Emptied e;
  QDateTimeEdit* entry = EntryOf(o.editor);
  EXPECT_TRUE(entry && datetimeentry::ClickField(entry, QDateTimeEdit::DaySection)) << "the day's field selected";
  if (!entry) return e;
  QLineEdit* line = fw::LineEditorOf(entry);
  e.full = line->text();
  EXPECT_EQ(line->selectedText(), QStringLiteral("1")) << e.full.toStdString();
  e.at = line->selectionStart();
  // A Backspace puts nothing on the clipboard: the day is there already.
  QGuiApplication::clipboard()->setText(QStringLiteral("1"));
  EXPECT_EQ(EmptyTheField(o.window, how), "");
  e.emptied = line->text();
  EXPECT_EQ(e.emptied, QString(e.full).remove(e.at, 1)) << "the day's field emptied";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
  return e;
}

class EmptiedField : public MenuVisit, public ::testing::WithParamInterface<std::tuple<Host, Empty, Visit, Then>> {};

TEST_P(EmptiedField, StaysEmptyThroughTheMenusForWhatTheUserPutsIn) {
  const auto& [host, how, visit, then] = GetParam();
  const Opened o = host.open(*this);
  ASSERT_TRUE(o.window && o.editor) << "the entry opened";
  ASSERT_TRUE(HasTheKeyboard(o.window));
  QDateTimeEdit* entry = EntryOf(o.editor);
  ASSERT_NE(entry, nullptr);
  const Emptied e = SelectAndEmptyTheDay(o, how);
  ASSERT_FALSE(e.emptied.isEmpty());

  EXPECT_EQ(Take(o.window, entry, visit), "");
  EXPECT_EQ(QApplication::focusWidget(), entry) << "the entry has the keys again";
  EXPECT_EQ(Shown(entry), e.emptied) << "the field stayed empty";

  switch (then) {
    case Then::MenuPaste: EXPECT_EQ(Choose(o.window, "Paste"), ""); break;
    case Then::KeysPaste: realinput::Key(o.window, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); break;
    case Then::TypeTwo: datetimeentry::Type(o.window, QStringLiteral("2")); break;
  }
  const int day = then == Then::TypeTwo ? 2 : 1;
  EXPECT_EQ(Shown(entry), QString(e.emptied).insert(e.at, QString::number(day)));
  const fw::Ref<fw::DateTime> held = static_cast<fw::DesktopDateTimePicker*>(o.editor)->SelectedDate();
  EXPECT_EQ(held->SQLDateTime().toStdString(), day == 1 ? "2027-01-01 10:00:00" : "2027-01-02 10:00:00");
}

std::vector<std::tuple<Host, Empty, Visit, Then>> EmptiedCases() {
  std::vector<std::tuple<Host, Empty, Visit, Then>> cases;
  for (const Host& host : Entries())
    for (Empty how : {Empty::MenuCut, Empty::KeysCut, Empty::Backspace})
      for (Visit visit :
           {Visit::None, Visit::AltThenEscape, Visit::EditMenuByKeys, Visit::EditMenuByPointer, Visit::OwnMenu})
        for (Then then : {Then::MenuPaste, Then::KeysPaste, Then::TypeTwo}) cases.emplace_back(host, how, visit, then);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Entries, EmptiedField, ::testing::ValuesIn(EmptiedCases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + Name(std::get<1>(info.param)) + Name(std::get<2>(info.param)) +
         Name(std::get<3>(info.param));
});

// How the focus moves on from the half-edited entry: a click on another
// control, straight away or while the bar holds the keys (reached by Alt,
// or by Alt+E and one Escape).
enum class Leave { Click, AltThenClick, EditMenuEscapedThenClick };
const char* Name(Leave l) {
  switch (l) {
    case Leave::Click: return "Click";
    case Leave::AltThenClick: return "AltThenClick";
    case Leave::EditMenuEscapedThenClick: break;
  }
  return "EditMenuEscapedThenClick";
}
void PrintTo(Leave l, std::ostream* os) { *os << Name(l); }

std::string HoldTheBar(QWidget* window, Leave how) {
  if (how == Leave::Click) return {};
  return menubar::HoldTheKeys(window, how == Leave::EditMenuEscapedThenClick);
}

class EmptiedFieldLeft : public MenuVisit, public ::testing::WithParamInterface<std::tuple<Host, Empty, Leave>> {};

TEST_P(EmptiedFieldLeft, IsFilledAgainWhenTheFocusMovesOn) {
  const auto& [host, how, leave] = GetParam();
  const Opened o = host.open(*this);
  ASSERT_TRUE(o.window && o.editor && o.other) << "the entry opened";
  ASSERT_TRUE(HasTheKeyboard(o.window));
  QDateTimeEdit* entry = EntryOf(o.editor);
  ASSERT_NE(entry, nullptr);
  const Emptied e = SelectAndEmptyTheDay(o, how);
  ASSERT_FALSE(e.emptied.isEmpty());
  ASSERT_EQ(HoldTheBar(o.window, leave), "");
  EXPECT_EQ(Shown(entry), e.emptied) << "empty while the bar has the keys";
  QString shownAtTheGain = QStringLiteral("<no gain>");
  o.other->FocusReceived = [&shownAtTheGain, entry] { shownAtTheGain = Shown(entry); };
  realinput::Click(o.other, {10, 10});
  ASSERT_TRUE(o.other->HasFocus());
  EXPECT_EQ(Shown(entry), e.full) << "the entry shows what it holds again";
  EXPECT_EQ(shownAtTheGain, e.full) << "before the other control heard of its gain";
  EXPECT_EQ(static_cast<fw::DesktopDateTimePicker*>(o.editor)->SelectedDate()->SQLDateTime().toStdString(),
            "2027-01-01 10:00:00");
  EXPECT_EQ(fw::LineEditorOf(entry)->selectedText(), QString()) << "the selection went with the focus";
}

std::vector<std::tuple<Host, Empty, Leave>> LeftCases() {
  std::vector<std::tuple<Host, Empty, Leave>> cases;
  for (const Host& host : Entries())
    for (Empty how : {Empty::KeysCut, Empty::Backspace})
      for (Leave leave : {Leave::Click, Leave::AltThenClick, Leave::EditMenuEscapedThenClick})
        cases.emplace_back(host, how, leave);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Entries, EmptiedFieldLeft, ::testing::ValuesIn(LeftCases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + Name(std::get<1>(info.param)) + Name(std::get<2>(info.param));
});

// ---- The other one-line editors ---------------------------------------------------------------------------------------

// A combo box whose rows are "one", "two" and "three", "one" chosen; the
// text fields.
Opened ComboAlone(MenuVisit& t) {
  auto* combo = t.Add<fw::DesktopComboBox>(20, 20, 150, 22);
  combo->InitialValue(QStringLiteral("one\ntwo\nthree"));
  combo->SelectedRowIndex(0);
  auto* other = t.Add<fw::DesktopTextField>(20, 80, 150, 22);
  return {t.OpenAlone(), combo, other};
}

Opened ComboInLayout(MenuVisit& t) {
  auto* w = t.OpenDemo<wndLayout>(QStringLiteral("Layout"));
  if (!w) return {};
  return {w, demotest::ControlOf<fw::DesktopComboBox>(w, QStringLiteral("ComboBox1")),
          demotest::ControlOf<fw::DesktopTextField>(w, QStringLiteral("TextField1"))};
}

template <typename T>
Opened FieldAlone(MenuVisit& t) {
  auto* field = t.Add<T>(20, 20, 150, 22);
  auto* other = t.Add<fw::DesktopTextField>(20, 80, 150, 22);
  return {t.OpenAlone(), field, other};
}

Opened FieldInLayout(MenuVisit& t) {
  auto* w = t.OpenDemo<wndLayout>(QStringLiteral("Layout"));
  if (!w) return {};
  auto* combo = demotest::ControlOf<fw::DesktopComboBox>(w, QStringLiteral("ComboBox1"));
  return {w, demotest::ControlOf<fw::DesktopTextField>(w, QStringLiteral("TextField1")), combo};
}

struct LineHost {
  Host host;
  bool combo = false;  // a combo box, its first row chosen
  // Whether the combo box has a row "two", which it takes for the text
  // when the focus leaves (the Layout window's is "Two": no row is taken).
  bool takesTwo = false;
  friend void PrintTo(const LineHost& h, std::ostream* os) { *os << h.host.name; }
};

class TypedText : public MenuVisit, public ::testing::WithParamInterface<std::tuple<LineHost, Visit>> {};

// "two" typed over the whole text: a combo box takes the row it names
// only when the focus moves on, as without the menus.
TEST_P(TypedText, StaysAsTypedThroughTheMenusAndEndsWithTheFocus) {
  const auto& [line, visit] = GetParam();
  const Opened o = line.host.open(*this);
  ASSERT_TRUE(o.window && o.editor && o.other) << "the editor opened";
  ASSERT_TRUE(HasTheKeyboard(o.window));
  realinput::Click(o.editor, {o.editor->Width() / 2.0, o.editor->Height() / 2.0});
  QLineEdit* editor = fw::LineEditorOf(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "the editor has the keys";
  auto* combo = line.combo ? static_cast<fw::DesktopComboBox*>(o.editor) : nullptr;
  std::vector<int> chosen;
  if (combo) combo->SelectionChanged = [&chosen, combo](const auto&) { chosen.push_back(combo->SelectedRowIndex()); };
  realinput::Key(o.window, Qt::Key_End);
  realinput::Key(o.window, Qt::Key_Home, Qt::ShiftModifier);
  realinput::Type(o.window, QStringLiteral("two"));
  ASSERT_EQ(editor->text(), QStringLiteral("two"));

  EXPECT_EQ(Take(o.window, QApplication::focusWidget(), visit), "");
  EXPECT_EQ(editor->text(), QStringLiteral("two")) << "as typed";
  if (combo) {
    EXPECT_EQ(chosen, std::vector<int>{}) << "no row taken meanwhile";
    EXPECT_EQ(combo->SelectedRowIndex(), 0);
  }
  realinput::Type(o.window, QStringLiteral("s"));
  EXPECT_EQ(editor->text(), QStringLiteral("twos")) << "the next key went in";
  realinput::Key(o.window, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));

  realinput::Click(o.other, {10, 10});
  ASSERT_TRUE(o.other->HasFocus());
  EXPECT_EQ(editor->text(), QStringLiteral("two"));
  if (combo) {
    EXPECT_EQ(chosen, line.takesTwo ? std::vector<int>{1} : std::vector<int>{})
        << "the row the text names taken as the focus left";
    EXPECT_EQ(combo->SelectedRowIndex(), line.takesTwo ? 1 : 0);
  }
}

std::vector<std::tuple<LineHost, Visit>> TypedCases() {
  const LineHost hosts[] = {
      {{"ComboBox", ComboAlone}, true, true},
      {{"LayoutWindowComboBox", ComboInLayout}, true},
      {{"TextField", FieldAlone<fw::DesktopTextField>}},
      {{"SearchField", FieldAlone<fw::DesktopSearchField>}},
      {{"LayoutWindowTextField", FieldInLayout}},
  };
  std::vector<std::tuple<LineHost, Visit>> cases;
  for (const LineHost& host : hosts)
    for (Visit visit : {Visit::AltThenEscape, Visit::EditMenuByKeys, Visit::EditMenuByPointer, Visit::OwnMenu})
      cases.emplace_back(host, visit);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Editors, TypedText, ::testing::ValuesIn(TypedCases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).host.name) + Name(std::get<1>(info.param));
});

}  // namespace
}  // namespace menuvisit
