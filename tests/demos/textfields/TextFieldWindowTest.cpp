// The text field window opened from its card: the window's settings, the
// twenty-one fields in their grid with their design (a table of the
// roster), the menus their opening gives, the tab order, and the rows that
// typing, the menus, the clear button and the icon write into the log.

#include "TextFieldDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/textfields/wndTextField.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/Menus.h"

#include <QMenu>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace textfielddemotest;
using States = KestovaTextField::States;
using Types = KestovaTextField::Types;
using IconPositions = KestovaTextField::IconPositions;

namespace {

// Starts each test with the text field window already open and its log still empty. The inherited
// w and log point at that window and its list, and the helpers below find a field by set and
// index, type into it and locate its clear cross.
class TextFieldWindow : public LoggingWindowTest<wndTextField> {
 protected:
  void SetUp() override {
    LoggingWindowTest::SetUp();
    // The assertion inside OpenWindow leaves only OpenWindow itself. This wrapper carries its
    // failure up to SetUp, and googletest then skips the test body, so the tests can use w without
    // a null check. The base SetUp has to come first because it registers the window classes that
    // the card opens.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(QStringLiteral("TextField")));
  }
  // Every name other than "bordered" and "solid" ends at the multi-line set, so the set strings in
  // the tables below have to be spelt exactly.
  KestovaTextField* field(const QString& set, int index) const {
    if (set == QLatin1String("bordered")) return w->bordered(index);
    if (set == QLatin1String("solid")) return w->solid(index);
    return w->multiline(index);
  }
  // Types into the field's input as a user does once it is open.
  void type(KestovaTextField* f, const QString& text) { Type(f->InputControl(), text); }
  // The middle of a single-line field's clear cross, once it shows.
  QPointF clearPoint(KestovaTextField* f) const {
    // The padding grows with the scale factor while the further 6 stays fixed. On a field 247 wide
    // and 38 high at factor 1 the point is x = 247 - 4 - 6 = 237, y = 19.
    const double pad = 4 * f->ScaleFactor();
    return {f->Width() - pad - 6, f->Height() / 2.0};
  }
};

TEST_F(TextFieldWindow, OpensCentredNotResizableWithAnEmptyLogAlongTheBottom) {
  EXPECT_EQ(w->Title(), "TextField");
  EXPECT_EQ(w->Width(), 864);
  EXPECT_EQ(w->Height(), 750);
  EXPECT_FALSE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_TRUE(w->HasMinimizeButton());
  EXPECT_TRUE(w->HasCloseButton());
  EXPECT_EQ(w->DefaultLocation(), fw::DesktopWindow::Locations::MainScreen);
  // The log starts at 550 and its lower edge meets the window's at 750, which leaves it 200 high
  // across the full width of 864.
  EXPECT_EQ(log->Top(), 476 + 74);
  EXPECT_EQ(log->Top() + log->Height(), w->Height());
  EXPECT_EQ(log->Width(), 864);
  EXPECT_EQ(log->ColumnCount(), 3);
  EXPECT_EQ((QStringList{log->HeaderAt(0), log->HeaderAt(1), log->HeaderAt(2)}),
            (QStringList{"Source", "Event", "Data"}));
  EXPECT_FALSE(log->AllowResizableColumns());
  EXPECT_FALSE(log->AllowRowDragging());
  EXPECT_FALSE(log->AllowRowReordering());
  EXPECT_EQ(log->RowSelectionType(), fw::DesktopListBox::RowSelectionTypes::Single);
  // The colours, icons and design given at creation wrote nothing.
  EXPECT_EQ(log->RowCount(), 0);
  EXPECT_FALSE(w->IsEventImplemented(QStringLiteral("Opening")));
}

// The numbers fit together: single-line fields are 38 high at a step of 50, so 12 stays free
// between rows. The first column ends at 20 + 247 = 267, and the second starts 12 further on at
// 279.
TEST_F(TextFieldWindow, TheFieldsStandInTheirGridBelowTheHeader) {
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->bordered(i)->Left(), 20);
    EXPECT_EQ(w->bordered(i)->Top(), 94 + 50 * i);
    EXPECT_EQ(w->solid(i)->Left(), 279);
    EXPECT_EQ(w->solid(i)->Top(), 94 + 50 * i);
    EXPECT_EQ(w->bordered(i)->Width(), 247);
    EXPECT_EQ(w->solid(i)->Height(), 38);
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->multiline(i)->Left(), 538);
    // A multi-line field spans three single-line rows: 3 * 50 - 12 = 138. The last one ends at 94
    // + 300 + 138 = 532, level with the ninth row (494 + 38) and 18 above the log.
    EXPECT_EQ(w->multiline(i)->Top(), 94 + 150 * i);
    EXPECT_EQ(w->multiline(i)->Width(), 306);
    EXPECT_EQ(w->multiline(i)->Height(), 138);
    // Clear of the log.
    EXPECT_LE(w->multiline(i)->Top() + w->multiline(i)->Height(), log->Top());
  }
  // The valid indexes of this set are 0 to 8. One past the end throws instead of returning null,
  // so loops over a set must stop at its size.
  EXPECT_THROW(w->bordered(9), fw::NilObjectException);
}

// One row of expected design. The rows are filled by position and several bools stand side by
// side, so two swapped values still compile. The border member is compared with HasBorder(), which
// is separate from the Bordered type: the bordered rows have it false, and solid 6 alone has it
// true.
struct RosterCase {
  const char* set;
  int index;
  const char* hint;
  States state;
  Types type;
  bool pulsing, enabled, border, icon;
  IconPositions iconPosition;
  bool colorized, clear, autocomplete;
  const char* values;
};

// Being built on the window fixture, this opens a new window for each row of the table, so no row
// sees changes made by another.
class Roster : public TextFieldWindow, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(Roster, EachFieldHoldsItsDesign) {
  const RosterCase& c = GetParam();
  KestovaTextField* f = field(QString::fromLatin1(c.set), c.index);
  // Members of a set share the set's name; the index is what tells them apart.
  EXPECT_EQ(f->Name(), c.set);
  EXPECT_EQ(f->Index(), c.index);
  EXPECT_EQ(f->Hint(), c.hint);
  EXPECT_EQ(f->State(), c.state);
  EXPECT_EQ(f->Type(), c.type);
  EXPECT_EQ(f->IsPulsing(), c.pulsing);
  EXPECT_EQ(f->Enabled(), c.enabled);
  EXPECT_EQ(f->HasBorder(), c.border);
  EXPECT_EQ(bool(f->Icon()), c.icon);
  if (c.icon) {
    EXPECT_EQ(f->Icon().get(), ProjectPictures::imgHelp2018().get());  // one shared picture
  }
  EXPECT_EQ(f->IconPosition(), c.iconPosition);
  EXPECT_EQ(f->IconColorized(), c.colorized);
  EXPECT_EQ(f->HasClearButton(), c.clear);
  EXPECT_EQ(f->Autocomplete(), c.autocomplete);
  EXPECT_EQ(f->AutocompleteValues(), c.values);
  EXPECT_EQ(f->Multiline(), QByteArray(c.set) == "multiline");
  // The currency format is derived here instead of having a column in the table: it belongs to
  // index 5 of the two single-line sets, and the other fields must have an empty format.
  const bool currency = c.index == 5 && QByteArray(c.set) != "multiline";
  EXPECT_EQ(f->Format(), currency ? QStringLiteral("\\$###,###,##0.00;(\\$###,###,##0.00);") : QString());
  if (currency) {
    // The doubled backslashes are C++ escapes, so the string holds a single one before each dollar
    // sign. Its length is 2 + 14 + 1 for the first part, 1 + 2 + 14 + 1 for the bracketed part and
    // 1 for the last semicolon: 36.
    EXPECT_EQ(f->Format().size(), 36);
  }
  EXPECT_TRUE(f->Text().isEmpty());
  EXPECT_FALSE(f->UseCustomColors());
  // Nine groups of opaque black, each its own.
  const KestovaTextField::ColorRef groups[] = {f->BackgroundColor(), f->BorderColor(),     f->ClearButtonColor(),
                                               f->HintColor(),       f->IconColor(),       f->StateInvalidColor(),
                                               f->StateUnvalidatedColor(), f->StateValidColor(), f->TextColor()};
  for (size_t i = 0; i < 9; ++i) {
    ASSERT_TRUE(groups[i]);
    EXPECT_EQ(groups[i]->Value(), fw::Color::RGB(0, 0, 0));
    // All nine values are equal, so the pointers are compared. Each group is held against those
    // before it, 36 pairs in all; two fields of the design sharing one group would change colour
    // together.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(groups[i].get(), groups[j].get());
  }
}

constexpr auto U = States::Unvalidated, V = States::Valid, I = States::Invalid;
constexpr auto B = Types::Bordered, S = Types::Solid;
constexpr auto L = IconPositions::Left, R = IconPositions::Right;

// The 9 + 9 + 3 rows cover every field of the window. Set and index together form the test's name,
// such as "bordered4", and googletest needs these names to be unique, so a field can have one row
// only.
INSTANTIATE_TEST_SUITE_P(
    Fields, Roster,
    ::testing::Values(
        RosterCase{"bordered", 0, "Unvalidated Border", U, B, false, true, false, false, L, false, true, false, ""},
        RosterCase{"bordered", 1, "Valid Border", V, B, false, true, false, false, L, false, true, false, ""},
        RosterCase{"bordered", 2, "Invalid Border", I, B, false, true, false, false, L, false, true, false, ""},
        RosterCase{"bordered", 3, "Pulsing Border", I, B, true, true, false, false, L, false, true, false, ""},
        RosterCase{"bordered", 4, "Unvalidated Border", U, B, false, true, false, false, L, false, true, true,
                   "One,Two,Three"},
        RosterCase{"bordered", 5, "Unvalidated Border", U, B, false, true, false, false, L, false, true, true,
                   "1000,2000,3000"},
        RosterCase{"bordered", 6, "Disabled Border", U, B, false, false, false, false, L, false, true, true, ""},
        RosterCase{"bordered", 7, "Icon Bordered", I, B, false, true, false, true, L, false, true, false, ""},
        RosterCase{"bordered", 8, "Icon Colorized Bordered", I, B, false, true, false, true, L, true, true, false, ""},
        RosterCase{"solid", 0, "Unvalidated Solid", U, S, false, true, false, false, L, false, true, false, ""},
        RosterCase{"solid", 1, "Valid Solid", V, S, false, true, false, false, L, false, true, false, ""},
        RosterCase{"solid", 2, "Invalid Solid", I, S, false, true, false, false, L, false, true, false, ""},
        RosterCase{"solid", 3, "Pulsing Solid", I, S, true, true, false, false, L, false, true, false, ""},
        RosterCase{"solid", 4, "Unvalidated Solid", U, S, false, true, false, false, L, false, true, true,
                   "One,Two,Three"},
        RosterCase{"solid", 5, "Unvalidated Solid", U, S, false, true, false, false, L, false, true, true,
                   "1000,2000,3000"},
        RosterCase{"solid", 6, "Disabled Solid", U, S, false, false, true, false, L, false, true, true, ""},
        RosterCase{"solid", 7, "Icon Solid", I, S, false, true, false, true, R, false, true, false, ""},
        RosterCase{"solid", 8, "Icon Colorized Solid", I, S, false, true, false, true, R, true, true, false, ""},
        RosterCase{"multiline", 0, "Unvalidated Multiline", U, B, false, true, false, true, L, false, false, false,
                   ""},
        RosterCase{"multiline", 1, "Valid Multiline", V, B, false, true, false, true, R, false, false, false, ""},
        RosterCase{"multiline", 2, "Invalid Multiline", I, B, false, true, false, true, L, true, true, false,
                   "One,Two,Three"}),
    [](const auto& info) { return std::string(info.param.set) + std::to_string(info.param.index); });

// Every field of the window follows its window's real activation: the main
// window taking it back clears isActivated in all twenty-one, the field
// window taking it again sets it in all.
TEST_F(TextFieldWindow, EveryFieldsIsActivatedFollowsItsWindow) {
  std::vector<KestovaTextField*> fields;
  for (int i = 0; i < 9; ++i) fields.insert(fields.end(), {w->bordered(i), w->solid(i)});
  for (int i = 0; i < 3; ++i) fields.push_back(w->multiline(i));
  // The window system activates a window in its own time, so this waits up to ten seconds for it.
  // The wait looks at the window and not at the fields, so the counts below show whether the
  // fields have followed by then.
  const auto activate = [](fw::DesktopWindow* window) {
    window->Show();
    window->activateWindow();
    return kestova::test::WaitFor([window] { return window->isActiveWindow(); }, 10000);
  };
  const auto activated = [&fields] {
    int n = 0;
    for (KestovaTextField* f : fields) n += f->isActivated() ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(activate(w));
  EXPECT_EQ(activated(), 21);
  ASSERT_TRUE(activate(Main()));
  EXPECT_EQ(activated(), 0);
  // The second activation shows that the flag is set again after having been cleared, and not just
  // once at opening.
  ASSERT_TRUE(activate(w));
  EXPECT_EQ(activated(), 21);
}

TEST_F(TextFieldWindow, OnlyTheFieldsWithValuesGetAMenuOfThem) {
  struct Expected {
    const char* set;
    int index;
    QStringList entries;
  };
  // A menu depends on the values and not on the autocomplete flag. In the roster, bordered 6 and
  // solid 6 have the flag but no values and get no menu, while multiline 2 has values without the
  // flag and gets one.
  const Expected withMenu[] = {{"bordered", 4, {"One", "Two", "Three"}},
                               {"bordered", 5, {"1000", "2000", "3000"}},
                               {"solid", 4, {"One", "Two", "Three"}},
                               {"solid", 5, {"1000", "2000", "3000"}},
                               {"multiline", 2, {"One", "Two", "Three"}}};
  int menus = 0;
  for (const QString set : {"bordered", "solid", "multiline"}) {
    for (int i = 0; i < (set == QLatin1String("multiline") ? 3 : 9); ++i) {
      SCOPED_TRACE((set + QString::number(i)).toStdString());
      const fw::Ref<fw::DesktopMenuItem>& menu = field(set, i)->Menu();
      const Expected* expected = nullptr;
      for (const Expected& e : withMenu)
        if (set == QLatin1String(e.set) && i == e.index) expected = &e;
      // Checked in both directions: a missing menu fails, and so does one on a field that is not
      // listed.
      ASSERT_EQ(bool(menu), expected != nullptr);
      if (!menu) continue;
      ++menus;
      QStringList entries;
      for (int k = 0; k < menu->Count(); ++k) entries << menu->MenuAt(k)->Text();
      EXPECT_EQ(entries, expected->entries);
      EXPECT_TRUE(menu->Text().isEmpty());
    }
  }
  // This is the number of rows in withMenu and has to change with that table.
  EXPECT_EQ(menus, 5);
}

TEST_F(TextFieldWindow, TabOrderRunsTheLogThenTheSetsByIndex) {
  std::vector<QWidget*> expected{log};
  for (int i = 0; i < 9; ++i) expected.push_back(w->bordered(i));
  for (int i = 0; i < 9; ++i) expected.push_back(w->solid(i));
  for (int i = 0; i < 3; ++i) expected.push_back(w->multiline(i));
  // The order in which the focus chain meets them, from the log on.
  std::vector<QWidget*> met{log};
  // The focus chain is a ring, so the walk ends when it is back at the log. It also passes widgets
  // that are not in the expected list, such as the fields' inner editors, and these are skipped.
  // Disabled fields are part of the chain too, so index 6 of both single-line sets is expected.
  for (QWidget* next = log->nextInFocusChain(); next && next != log; next = next->nextInFocusChain())
    if (std::find(expected.begin(), expected.end(), next) != expected.end()) met.push_back(next);
  EXPECT_EQ(met, expected);
}

struct TypingCase {
  const char* set;
  const char* changedData;
};

class Typing : public TextFieldWindow, public ::testing::WithParamInterface<TypingCase> {};

// The helper sends a press and a release, yet the exact list allows two rows: the key's code (120
// for "x") and the change. The solid set logs its change with empty data although the field's text
// is "x" as in the other sets.
TEST_P(Typing, ALetterLogsItsCodeThenTheChangeAndNoKeyUp) {
  KestovaTextField* f = field(QString::fromLatin1(GetParam().set), 0);
  type(f, "x");
  const QString source = QStringLiteral("%1(0)").arg(GetParam().set);
  EXPECT_EQ(RowsAsText(*log),
            (QStringList{source + "\tKeyDown\t120", source + "\tTextChanged\t" + GetParam().changedData}));
  EXPECT_EQ(f->Text(), "x");
}

INSTANTIATE_TEST_SUITE_P(Sets, Typing,
                         ::testing::Values(TypingCase{"bordered", "x"}, TypingCase{"solid", ""},
                                           TypingCase{"multiline", "x"}),
                         [](const auto& info) { return std::string(info.param.set); });

TEST_F(TextFieldWindow, TypingCompletesBeforeTheRowIsWritten) {
  // The field offers One, Two and Three, so "t" is completed to "Two" regardless of case. The key
  // row still has the typed letter, 116, and there is a single change row, holding the completed
  // text.
  type(w->bordered(4), "t");
  EXPECT_EQ(RowsAsText(*log), (QStringList{"bordered(4)\tKeyDown\t116", "bordered(4)\tTextChanged\tTwo"}));
}

TEST_F(TextFieldWindow, AMenuEntryBecomesTheTextBeforeItsRow) {
  // The hook answers in place of a menu on screen. Entries count from 0, so MenuAt(1) is "Two".
  // The hook is static and would outlast this test, which is why the shared TearDown resets it.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem& menu, int, int) { return menu.MenuAt(1); });
  KestovaTextField* f = w->bordered(4);
  testinput::Click(f, QPointF(f->Width() - 6, f->Height() / 2.0));
  EXPECT_EQ(f->Text(), "Two");
  EXPECT_EQ(RowsAsText(*log), (QStringList{"bordered(4)\tTextChanged\tTwo", "bordered(4)\tMenuItemSelected\tTwo"}));
}

// Editing a field, the user opens its drop-down from the menu strip and
// closes it; the next key must still go to that field, with no focus row of
// it or of the field after it (the currency field) in the log.
struct MenuClosing {
  const char* name;
  std::function<void(QMenu*)> close;
  QStringList rows;  // what closing the menu logs
  friend void PrintTo(const MenuClosing& c, std::ostream* os) { *os << c.name; }
};

class MenuStripFocus : public TextFieldWindow, public ::testing::WithParamInterface<MenuClosing> {
 protected:
  // Qt ends the timers and connections that belong to an object when it is deleted. Doing this
  // before the base teardown keeps them from firing during it.
  void TearDown() override {
    delete menuTimers;
    TextFieldWindow::TearDown();
  }
  QObject* menuTimers = new QObject;
};

TEST_P(MenuStripFocus, TheNextKeyGoesToTheEditedField) {
  KestovaTextField* f = w->bordered(4);
  KestovaTextField* currency = w->bordered(5);
  // The application has a focus widget only while one of its windows is active, and the checks
  // below read that widget.
  QApplication::setActiveWindow(w);
  testinput::Click(f, QPointF(60, f->Height() / 2.0));
  type(f, "x");
  ASSERT_EQ(QApplication::focusWidget(), EditorOf(f->InputControl()));
  // Drops the rows of the click and the typed letter, so that the next list shows only what the
  // menu caused.
  log->RemoveAllRows();

  // Arranged before the click because the rows are read straight after it: the menu has to open
  // and close again within that click. No hook is set here, so a real QMenu comes up.
  testmenu::WhenMenuIsUp(menuTimers, GetParam().close);
  testinput::Click(f, QPointF(f->Width() - 6, f->Height() / 2.0));
  EXPECT_EQ(RowsAsText(*log), GetParam().rows);
  ASSERT_EQ(QApplication::focusWidget(), EditorOf(f->InputControl()));
  EXPECT_EQ(f->InputControl()->SelectionStart(), 0);
  EXPECT_EQ(f->InputControl()->SelectionLength(), f->Text().size()) << "the whole text is selected";

  log->RemoveAllRows();
  // The key goes to whichever widget has the focus, not to this field's editor by name, so a focus
  // that had moved on would show in the currency field. With the whole text selected, "y" replaces
  // "x" or "Two"; it begins none of the three values and is not completed.
  testinput::Key(QApplication::focusWidget(), Qt::Key_Y, "y");
  EXPECT_EQ(f->Text(), "y");
  EXPECT_EQ(currency->Text(), "");
  EXPECT_EQ(RowsAsText(*log), (QStringList{"bordered(4)\tKeyDown\t121", "bordered(4)\tTextChanged\ty"}));
}

// Leaving by Escape logs nothing. Choosing "Two" by pointer or by keys must give the same two
// rows, the change before the selection.
INSTANTIATE_TEST_SUITE_P(
    Ways, MenuStripFocus,
    ::testing::Values(
        MenuClosing{"Escape", testmenu::EscapeMenu, {}},
        MenuClosing{"Pointer", [](QMenu* m) { testmenu::ChooseEntry(m, QStringLiteral("Two"), testmenu::Choose::Pointer); },
                    {"bordered(4)\tTextChanged\tTwo", "bordered(4)\tMenuItemSelected\tTwo"}},
        MenuClosing{"ArrowsAndReturn", [](QMenu* m) { testmenu::ChooseEntry(m, QStringLiteral("Two"), testmenu::Choose::Keys); },
                    {"bordered(4)\tTextChanged\tTwo", "bordered(4)\tMenuItemSelected\tTwo"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFieldWindow, TheClearButtonLogsThenTheFieldEmpties) {
  KestovaTextField* f = w->bordered(0);
  f->Text(QStringLiteral("abc"));
  // The cross shows only once the field has text, so the window is drawn before the click. The log
  // is emptied next, because setting the text from code can write rows of its own.
  settle(*w);
  log->RemoveAllRows();
  testinput::Click(f, clearPoint(f));
  EXPECT_EQ(RowsAsText(*log), (QStringList{"bordered(0)\tClearPressed\t", "bordered(0)\tTextChanged\t"}));
  EXPECT_TRUE(f->Text().isEmpty());
}

TEST_F(TextFieldWindow, RowsOfOneSetDifferOnlyInTheirSource) {
  testinput::Enter(w->bordered(3));
  testinput::Enter(w->bordered(4));
  // The icon of this field stands on the right, so the point is taken from that edge: 4 + 8 = 12
  // inwards at a scale factor of 1, at half the height of 38.
  testinput::Click(w->solid(7), QPointF(w->solid(7)->Width() - 4 * w->ScaleFactor() - 8, 19));  // its icon
  EXPECT_EQ(RowsAsText(*log),
            (QStringList{"bordered(3)\tMouseEnter\t", "bordered(4)\tMouseEnter\t", "solid(7)\tIconPressed\t"}));
}

// A key text without a character (a modifier alone) logs 0; a character
// beyond the basic plane its whole code point.
TEST_F(TextFieldWindow, KeyCodesOfEmptyAndWideKeyTexts) {
  // The event is raised directly because the typing helper cannot produce these texts: it sends
  // nothing for an empty string and splits a wide character into its two halves. U+1F600 is
  // 128512; its first UTF-16 half alone would be 55357.
  KestovaTextField* f = w->solid(2);
  EXPECT_FALSE(f->KeyDown(QString()));
  EXPECT_FALSE(f->KeyDown(QString::fromUcs4(U"\U0001F600")));
  EXPECT_EQ(RowsAsText(*log), (QStringList{"solid(2)\tKeyDown\t0", "solid(2)\tKeyDown\t128512"}));
}

TEST_F(TextFieldWindow, EveryNewRowIsScrolledIntoViewAlsoAfterScrollingBack) {
  KestovaTextField* f = w->multiline(1);
  for (int i = 0; i < 20; ++i) type(f, "a");
  // Every letter writes a KeyDown and a TextChanged row, so 20 letters make 40. That many are
  // needed to overflow the list, or the scrolling below would prove nothing.
  ASSERT_EQ(log->RowCount(), 40);
  log->ScrollPosition(0);
  type(f, "b");
  // The first visible row plus the number of visible rows has to reach the end of the list. The
  // check after it rules out a list that still stands at its top.
  EXPECT_GE(log->ScrollPosition() + log->VisibleRowCount(), log->RowCount());
  EXPECT_GT(log->ScrollPosition(), 0);
}

TEST_F(TextFieldWindow, ALogRowForANilFieldIsRefusedAndWritesNothing) {
  EXPECT_THROW(w->logMessage(nullptr, QStringLiteral("FocusLost"), QString()), fw::NilObjectException);
  // The refusal comes before any row is added, so a failed call leaves no half-written entry.
  EXPECT_EQ(log->RowCount(), 0);
}

// Made without an index, a member of a set is member 0 with everything the
// window's creation would give it, its handlers included.
TEST_F(TextFieldWindow, AFieldMadeWithoutAnIndexIsACompleteFirstMember) {
  // Closing the first member frees index 0, and the events run next let the removal take effect
  // before a new member asks for an index.
  w->multiline(0)->Close();
  QCoreApplication::processEvents();
  // The keyword class is needed because the window also has a function called multiline, which
  // hides the type of that name.
  auto* made = new class wndTextField::multiline(w);
  EXPECT_EQ(w->multiline(0), made);
  EXPECT_EQ(made->Index(), 0);
  EXPECT_EQ(made->Icon().get(), ProjectPictures::imgHelp2018().get());
  EXPECT_EQ(made->Hint(), "Unvalidated Multiline");
  EXPECT_TRUE(made->Multiline());
  EXPECT_FALSE(made->HasClearButton());
  EXPECT_EQ(made->Width(), 306);
  // Typing shows that the new member's handlers are connected: without them the field would take
  // the letter but the log would stay empty.
  type(made, "x");
  EXPECT_EQ(RowsAsText(*log), (QStringList{"multiline(0)\tKeyDown\t120", "multiline(0)\tTextChanged\tx"}));
  // Beside member 0 a member takes the next free index; one without a window
  // is refused.
  EXPECT_EQ((new class wndTextField::solid(w))->Index(), 9);
  EXPECT_THROW(new class wndTextField::bordered(static_cast<wndTextField*>(nullptr)), fw::NilObjectException);
}

// Made with an index alone, a member is a bare text field.
TEST(TextFieldSetMember, WithAnIndexAloneItHasNothingElse) {
  // No window is involved, so this is a plain TEST with the field on the stack. Picture, colours,
  // hint and handlers come with construction from a window; the index constructor sets the index
  // and leaves the colour groups null, so code reading them must check first.
  class wndTextField::bordered bare(3);
  EXPECT_EQ(bare.Index(), 3);
  EXPECT_FALSE(bare.Icon());
  EXPECT_FALSE(bare.BackgroundColor());
  EXPECT_TRUE(bare.Hint().isEmpty());
  EXPECT_FALSE(bare.KeyDown.IsImplemented());
}

}  // namespace
