// The text inputs laid over drawn controls: when TextChanged is raised and
// who caused it, Tab and Shift+Tab in a hosted input, its contextual menu,
// the look properties, and a field moved onto a canvas.

#include "UiTestHelpers.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Menus.h"

#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace {

// The native editor a text control shows.
QWidget* Editor(DesktopTextControl* c) {
  if (auto* line = c->findChild<QLineEdit*>()) return line;
  return c->findChild<QTextEdit*>();
}

void Paste(DesktopTextControl* c) {
  if (auto* line = qobject_cast<QLineEdit*>(Editor(c))) line->paste();
  else static_cast<QTextEdit*>(Editor(c))->paste();
}

void Undo(DesktopTextControl* c) {
  if (auto* line = qobject_cast<QLineEdit*>(Editor(c))) line->undo();
  else static_cast<QTextEdit*>(Editor(c))->undo();
}

enum class Input { Field, Area };

DesktopTextControl* Make(Input kind) {
  if (kind == Input::Field) return new DesktopTextField;
  return new DesktopTextArea;
}

// ---------------------------------------------------------------------------
// TextChanged: a table of changes on both inputs
// ---------------------------------------------------------------------------

struct Change {
  const char* name;
  const char* before;                        // the text held before
  std::function<void(DesktopTextControl*)> act;
  int raised;                                // TextChanged raised by act
  bool byUser;                               // ChangedByUser while it ran
  const char* after;
};

class TextChanges : public WindowTest,
                    public ::testing::WithParamInterface<std::tuple<Input, Change>> {};

TEST_P(TextChanges, RaisedOncePerRealChangeBeforeReturningAndToldByOrigin) {
  const auto& [kind, change] = GetParam();
  DesktopWindow* w = NewWindow();
  DesktopTextControl* input = Make(kind);
  w->AddControl(input);
  ASSERT_TRUE(ShowActive(w));
  input->SetFocus();
  input->Text(change.before);
  int raised = 0;
  bool byUser = !change.byUser;
  input->TextChanged = [&] {
    ++raised;
    byUser = input->ChangedByUser();
  };
  change.act(input);
  // Counted right after act returns: the event is synchronous.
  EXPECT_EQ(raised, change.raised);
  if (change.raised > 0) {
    EXPECT_EQ(byUser, change.byUser);
  }
  EXPECT_EQ(input->Text(), change.after);
  EXPECT_FALSE(input->ChangedByUser());  // only while TextChanged runs
}

const Change kChanges[] = {
    {"SameTextByCode", "abc", [](DesktopTextControl* c) { c->Text("abc"); }, 0, false, "abc"},
    {"NewTextByCode", "abc", [](DesktopTextControl* c) { c->Text("abd"); }, 1, false, "abd"},
    {"EmptiedByCode", "abc", [](DesktopTextControl* c) { c->Text(""); }, 1, false, ""},
    {"Typed", "ab",
     [](DesktopTextControl* c) {
       c->SelectionStart(2);
       uitest::Key(Editor(c), Qt::Key_C, "c");
     },
     1, true, "abc"},
    {"Pasted", "ab",
     [](DesktopTextControl* c) {
       QGuiApplication::clipboard()->setText("XY");
       c->SelectionStart(2);
       Paste(c);
     },
     1, true, "abXY"},
    {"PastedOverTheSameText", "ab",
     [](DesktopTextControl* c) {
       QGuiApplication::clipboard()->setText("ab");
       c->SelectAll();
       Paste(c);
     },
     0, true, "ab"},
    {"Undone", "ab",
     [](DesktopTextControl* c) {
       c->SelectionStart(2);
       uitest::Key(Editor(c), Qt::Key_C, "c");
       c->TextChanged = nullptr;
       int n = 0;
       c->TextChanged = [&] { n += c->ChangedByUser() ? 1 : 100; };
       Undo(c);
       c->TextChanged = nullptr;
       EXPECT_EQ(n, 1);
     },
     1, true, "ab"},
    // A control typing for the user (a key the editor types nothing for):
    // in place of the selection, the caret after it, one step of the undo.
    {"TypedForTheUser", "abc",
     [](DesktopTextControl* c) {
       c->SelectionStart(1);
       c->SelectionLength(1);
       c->TypeText("XY");
       EXPECT_EQ(c->SelectionStart(), 3);
       EXPECT_EQ(c->SelectionLength(), 0);
     },
     1, true, "aXYc"},
    // Right after a typed key it is undone with it, as typing is.
    {"TypedForTheUserAndUndone", "abc",
     [](DesktopTextControl* c) {
       c->SelectionStart(3);
       uitest::Key(Editor(c), Qt::Key_D, "d");
       c->TypeText("XY");
       EXPECT_EQ(c->Text(), "abcdXY");
       Undo(c);
     },
     3, true, "abc"},
    {"TypedForTheUserIntoAReadOnlyInput", "abc",
     [](DesktopTextControl* c) {
       c->ReadOnly(true);
       c->TypeText("XY");
     },
     0, false, "abc"},
};

INSTANTIATE_TEST_SUITE_P(
    BothInputs, TextChanges,
    ::testing::Combine(::testing::Values(Input::Field, Input::Area), ::testing::ValuesIn(kChanges)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == Input::Field ? "Field_" : "Area_") +
             std::get<1>(info.param).name;
    });

// Completion writes the text inside its own TextChanged and relies on the
// equal text raising nothing to stop.
class TextChangeChain : public WindowTest, public ::testing::WithParamInterface<Input> {};

TEST_P(TextChangeChain, AWriteInsideTextChangedRaisesOneNestedEventAndStops) {
  DesktopWindow* w = NewWindow();
  DesktopTextControl* input = Make(GetParam());
  w->AddControl(input);
  std::vector<std::pair<QString, bool>> seen;
  input->TextChanged = [&] {
    seen.emplace_back(input->Text(), input->ChangedByUser());
    if (input->Text() == "app") input->Text("apple");  // completes
    else if (input->Text() == "apple") input->Text("apple");  // the same: nothing
  };
  input->SetFocus();
  input->Text("ap");
  input->SelectionStart(2);
  uitest::Key(Editor(input), Qt::Key_P, "p");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(QString("ap"), false));
  EXPECT_EQ(seen[1], std::make_pair(QString("app"), true));
  EXPECT_EQ(seen[2], std::make_pair(QString("apple"), false));  // nested: by code
  EXPECT_EQ(input->Text(), "apple");
}

INSTANTIATE_TEST_SUITE_P(BothInputs, TextChangeChain, ::testing::Values(Input::Field, Input::Area));

// A subscriber beside the owner's handler follows the same changes.
TEST_F(WindowTest, TextChangedSubscribersFollowAndDetach) {
  DesktopTextArea area;
  int owner = 0, subscriber = 0;
  area.TextChanged = [&] { ++owner; };
  auto token = area.TextChanged.AddHandler([&] { ++subscriber; });
  area.Text("a");
  area.TextChanged.RemoveHandler(token);
  area.Text("b");
  area.TextChanged = nullptr;
  area.Text("c");
  EXPECT_EQ(owner, 2);
  EXPECT_EQ(subscriber, 1);
}

// ---------------------------------------------------------------------------
// Tab, Shift+Tab and FocusPrevious
// ---------------------------------------------------------------------------

// Three fields side by side on an active window.
class TabKeys : public WindowTest {
 protected:
  void SetUp() override {
    window = NewWindow(400, 100);
    for (int i = 0; i < 3; ++i) {
      fields[i] = new DesktopTextField;
      fields[i]->Left(10 + 120 * i);
      fields[i]->Top(10);
      window->AddControl(fields[i]);
    }
    ASSERT_TRUE(ShowActive(window));
    fields[1]->SetFocus();
    ASSERT_EQ(window->Focus(), fields[1]);
    fields[1]->KeyDown = [this](const QString& key) {
      downs.push_back(key);
      shift.push_back(Keyboard::ShiftKey());
      return keep;
    };
    fields[1]->KeyUp = [this](const QString& key) { ups.push_back(key); };
  }
  DesktopWindow* window = nullptr;
  DesktopTextField* fields[3] = {};
  bool keep = false;
  std::vector<QString> downs, ups;
  std::vector<bool> shift;
};

struct TabCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers mods;
  bool keep;
  bool shifted;
  int focusAfter;  // index of the focused field
};

class TabKeyTable : public TabKeys, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabKeyTable, KeyDownSeesChr9BeforeTheFocusMoves) {
  const TabCase& c = GetParam();
  keep = c.keep;
  uitest::Key(Editor(fields[1]), c.key, {}, c.mods);
  ASSERT_EQ(downs, std::vector<QString>{QString(QChar(9))});
  EXPECT_EQ(shift, std::vector<bool>{c.shifted});
  EXPECT_EQ(window->Focus(), fields[c.focusAfter]);
  // The release reaches the field that had the key down only when it kept it.
  if (c.keep) {
    EXPECT_EQ(ups, std::vector<QString>{QString(QChar(9))});
  }
  EXPECT_EQ(fields[1]->Text(), "");  // a tab never types into a field
}

INSTANTIATE_TEST_SUITE_P(
    HostedField, TabKeyTable,
    ::testing::Values(TabCase{"TabKept", Qt::Key_Tab, Qt::NoModifier, true, false, 1},
                      TabCase{"TabPassed", Qt::Key_Tab, Qt::NoModifier, false, false, 2},
                      TabCase{"BacktabKept", Qt::Key_Backtab, Qt::NoModifier, true, true, 1},
                      TabCase{"BacktabPassed", Qt::Key_Backtab, Qt::NoModifier, false, true, 0},
                      TabCase{"ShiftBacktabPassed", Qt::Key_Backtab, Qt::ShiftModifier, false,
                              true, 0},
                      TabCase{"ShiftTabPassed", Qt::Key_Tab, Qt::ShiftModifier, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabKeys, KeyUpOfAKeptTabReportsChr9) {
  keep = true;
  uitest::Key(Editor(fields[1]), Qt::Key_Backtab);
  EXPECT_EQ(ups, std::vector<QString>{QString(QChar(9))});
}

TEST_F(TabKeys, FocusPreviousWalksBackInTabOrder) {
  fields[2]->SetFocus();
  window->FocusPrevious();
  EXPECT_EQ(window->Focus(), fields[1]);
  window->FocusPrevious();
  EXPECT_EQ(window->Focus(), fields[0]);
}

TEST_F(TabKeys, FocusPreviousSkipsAControlThatTakesNoFocus) {
  fields[1]->Enabled(false);
  fields[2]->SetFocus();
  window->FocusPrevious();
  EXPECT_EQ(window->Focus(), fields[0]);
}

// A text area types a tab only with AllowTabs; without, Tab moves the focus.
struct AreaTabCase {
  bool allowTabs;
  bool focusMoves;
  const char* text;
};

class AreaTabs : public WindowTest, public ::testing::WithParamInterface<AreaTabCase> {};

TEST_P(AreaTabs, AllowTabsDecidesWhatAnUntakenTabDoes) {
  DesktopWindow* w = NewWindow(400, 200);
  auto* area = new DesktopTextArea;
  auto* next = new DesktopTextField;
  area->Left(10);
  area->Top(10);
  next->Left(200);
  next->Top(10);
  w->AddControl(area);
  w->AddControl(next);
  ASSERT_TRUE(ShowActive(w));
  area->AllowTabs(GetParam().allowTabs);
  area->SetFocus();
  int downs = 0;
  area->KeyDown = [&](const QString& key) {
    downs += key == QString(QChar(9));
    return false;
  };
  uitest::Key(Editor(area), Qt::Key_Tab, "\t");
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(w->Focus(), GetParam().focusMoves ? static_cast<DesktopUIControl*>(next) : area);
  EXPECT_EQ(area->Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(TextArea, AreaTabs,
                         ::testing::Values(AreaTabCase{false, true, ""},
                                           AreaTabCase{true, false, "\t"}));

// ---------------------------------------------------------------------------
// Contextual menu of a hosted input
// ---------------------------------------------------------------------------

class HostedContextMenu : public WindowTest, public ::testing::WithParamInterface<Input> {
 protected:
  void SetUp() override {
    window = NewWindow();
    input = Make(GetParam());
    input->Left(20);
    input->Top(30);
    input->Width(150);
    window->AddControl(input);
    ASSERT_TRUE(ShowActive(window));
  }
  void TearDown() override {
    DesktopMenuItem::SetPopUpHook({});
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    WindowTest::TearDown();
  }
  // A right click at (x, y) of the input, as the platform sends it.
  void RightClick(int x, int y) {
    QWidget* target = Editor(input);
    if (auto* area = qobject_cast<QTextEdit*>(target)) target = area->viewport();
    const QPoint local = target->mapFrom(input, QPoint(x, y));
    QContextMenuEvent e(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &e);
  }
  DesktopWindow* window = nullptr;
  DesktopTextControl* input = nullptr;
};

TEST_P(HostedContextMenu, ATakenMenuGoesThroughPopUpAndReportsTheChoice) {
  input->ConstructContextualMenu = [](DesktopMenuItem& base, double, double) {
    base.AddMenu(New<DesktopMenuItem>("Alpha"));
    auto more = New<DesktopMenuItem>("More");
    more->AddMenu(New<DesktopMenuItem>("Deep"));
    base.AddMenu(more);
    return true;
  };
  std::vector<QString> chosen;
  input->ContextualMenuItemSelected = [&](DesktopMenuItem& item) {
    chosen.push_back(item.Text());
    return true;
  };
  int asked = 0;
  QPoint at;
  // The script answers an item, Nil, then an item of a submenu.
  DesktopMenuItem::SetPopUpHook([&](DesktopMenuItem& menu, int x, int y) -> Ref<DesktopMenuItem> {
    at = {x, y};
    switch (asked++) {
      case 0: return menu.MenuAt(0);
      case 1: return {};
      default: return menu.MenuAt(1)->MenuAt(0);
    }
  });
  for (int i = 0; i < 3; ++i) RightClick(15, 8);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(at, input->mapToGlobal(QPoint(15, 8)));
  EXPECT_EQ(chosen, (std::vector<QString>{"Alpha", "Deep"}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no platform menu
}

TEST_P(HostedContextMenu, ItSeesThePointInTheInputsCoordinates) {
  QPointF seen;
  input->ConstructContextualMenu = [&](DesktopMenuItem&, double x, double y) {
    seen = {x, y};
    return false;
  };
  RightClick(40, 9);
  EXPECT_EQ(seen, QPointF(40, 9));
}

TEST_P(HostedContextMenu, UntakenOrWithoutAHandlerThePlatformsEditMenuShows) {
  int asked = 0;
  DesktopMenuItem::SetPopUpHook([&](DesktopMenuItem&, int, int) {
    ++asked;
    return Ref<DesktopMenuItem>();
  });
  RightClick(15, 8);  // no handler
  EXPECT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
  QApplication::activePopupWidget()->close();
  input->ConstructContextualMenu = [](DesktopMenuItem& base, double, double) {
    base.AddMenu(New<DesktopMenuItem>("Alpha"));
    return false;
  };
  RightClick(15, 8);
  EXPECT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
  EXPECT_EQ(asked, 0);
}

INSTANTIATE_TEST_SUITE_P(BothInputs, HostedContextMenu,
                         ::testing::Values(Input::Field, Input::Area));

// ---------------------------------------------------------------------------
// An input deleted while it holds the focus and a selection
// ---------------------------------------------------------------------------

// The editor loses the focus, and drops its selection, only once the control
// around it is half gone: nothing of the control may hear of it.
class DeletedWithFocus : public WindowTest, public ::testing::WithParamInterface<Input> {};

TEST_P(DeletedWithFocus, RaisesNothingAsItGoes) {
  DesktopWindow* w = NewWindow();
  DesktopTextControl* c = Make(GetParam());
  w->AddControl(c);
  ASSERT_TRUE(ShowActive(w));
  c->Text("some words");
  c->SetFocus();
  ASSERT_TRUE(uitest::WaitUntil([c] { return Editor(c)->hasFocus(); }));
  c->SelectAll();
  int raised = 0;
  c->SelectionChanged = [&] { ++raised; };
  c->TextChanged = [&] { ++raised; };
  delete c;
  EXPECT_EQ(raised, 0);
}

INSTANTIATE_TEST_SUITE_P(BothInputs, DeletedWithFocus, ::testing::Values(Input::Field, Input::Area));

// ---------------------------------------------------------------------------
// Text reads what was written
// ---------------------------------------------------------------------------

struct Characters {
  const char* name;
  const char* text;   // UTF-8
  bool area;          // only a text area holds line ends
  const char* read;   // what Text then gives; null for the text itself
};

const Characters kCharacters[] = {
    {"NoBreakSpace", "10\u00A0km", false, nullptr},
    {"NarrowNoBreakSpace", "10\u202Fkm", false, nullptr},
    {"Tab", "a\tb", false, nullptr},
    {"SoftHyphen", "co\u00ADoperate", false, nullptr},
    {"Emoji", "ok \U0001F600\U0001F44D\U0001F3FD", false, nullptr},
    {"ZeroWidthJoiner", "\U0001F469\u200D\U0001F4BB", false, nullptr},
    {"LineEnds", "one\ntwo\n\nfour\n", true, nullptr},
    {"NoBreakSpaceOnLines", "\u00A0\n\u00A0a\u00A0\n", true, nullptr},
    // A line separator starts a line, as LineNumber counts lines.
    {"LineSeparator", "a\u2028b", true, "a\nb"},
};

// Each case on the inputs that hold it.
std::vector<std::tuple<Input, Characters>> CharacterCases() {
  std::vector<std::tuple<Input, Characters>> cases;
  for (const Characters& c : kCharacters) {
    if (!c.area) cases.emplace_back(Input::Field, c);
    cases.emplace_back(Input::Area, c);
  }
  return cases;
}

class CharacterRoundTrip : public ::testing::TestWithParam<std::tuple<Input, Characters>> {};

TEST_P(CharacterRoundTrip, TextReadsWhatWasWritten) {
  const auto& [kind, c] = GetParam();
  std::unique_ptr<DesktopTextControl> input(Make(kind));
  const QString text = QString::fromUtf8(c.text);
  const QString read = c.read ? QString::fromUtf8(c.read) : text;
  int changes = 0;
  input->TextChanged = [&] { ++changes; };
  input->Text(text);
  EXPECT_EQ(input->Text(), read);
  EXPECT_EQ(changes, 1);
  // Written again, it is the same text: no change.
  input->Text(read);
  EXPECT_EQ(changes, 1);
  input->SelectAll();
  EXPECT_EQ(input->SelectedText(), read);
}

INSTANTIATE_TEST_SUITE_P(BothInputs, CharacterRoundTrip, ::testing::ValuesIn(CharacterCases()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Input::Field ? "Field_" : "Area_") +
                                  std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------------------
// Format, colours, Beep
// ---------------------------------------------------------------------------

struct FormatCase {
  const char* text;
  const char* pattern;
  const char* formatted;
};

class FormattedTexts : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormattedTexts, TheTextsNumberThroughThePattern) {
  DesktopTextField field;
  field.Text(GetParam().text);
  field.Format(GetParam().pattern);
  EXPECT_EQ(field.FormattedText(), GetParam().formatted);
  EXPECT_EQ(field.Text(), GetParam().text);  // the text itself is left alone
}

INSTANTIATE_TEST_SUITE_P(Table, FormattedTexts,
                         ::testing::Values(FormatCase{"1234.5", "#,##0.00", "1,234.50"},
                                           FormatCase{"1234.5", "", "1234.5"},
                                           FormatCase{"abc", "", "abc"},
                                           FormatCase{"-7", "0.0", "-7.0"}));

class AppearanceSwitch : public ::testing::Test {
 protected:
  void TearDown() override { QApplication::setPalette(saved_); }
  static void Appearance(bool dark) {
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    pal.setColor(QPalette::WindowText, dark ? QColor(0xEE, 0xEE, 0xEE) : Qt::black);
    QApplication::setPalette(pal);
  }
  QPalette saved_ = QApplication::palette();
};

TEST_F(AppearanceSwitch, ColorGroupsAreResolvedAgainOnALightDarkSwitch) {
  Appearance(false);
  DesktopTextArea area;
  DesktopTextField field;
  const Color light = Color::RGB(10, 20, 30), dark = Color::RGB(220, 230, 240);
  for (DesktopTextControl* c : {static_cast<DesktopTextControl*>(&area),
                                static_cast<DesktopTextControl*>(&field)}) {
    c->TextColor(New<ColorGroup>(light, dark));
    c->BackgroundColor(New<ColorGroup>(dark, light));
    EXPECT_EQ(Editor(c)->palette().color(QPalette::Text), light.ToQColor());
    EXPECT_EQ(Editor(c)->palette().color(QPalette::Base), dark.ToQColor());
  }
  Appearance(true);
  QCoreApplication::processEvents();
  for (DesktopTextControl* c : {static_cast<DesktopTextControl*>(&area),
                                static_cast<DesktopTextControl*>(&field)}) {
    EXPECT_EQ(Editor(c)->palette().color(QPalette::Text), dark.ToQColor());
    EXPECT_EQ(Editor(c)->palette().color(QPalette::Base), light.ToQColor());
  }
}

TEST(TextControlLook, FontAndStyleReachTheEditor) {
  DesktopTextArea area;
  area.FontSize(17);
  area.Bold(true);
  area.Italic(true);
  area.Underline(true);
  const QFont font = Editor(&area)->font();
  // Points are device-independent pixels, as for drawn text.
  EXPECT_EQ(font.pixelSize(), 17);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  Variant size;
  ASSERT_TRUE(area.ReadProperty("fontsize", size));
  EXPECT_EQ(size.DoubleValue(), 17);
}

// A limit of 0 is none: nothing of a long text set or pasted is cut, on a
// new field and on one whose limit was taken off again; a limit cuts a
// paste to it.
TEST(TextFieldLimit, ZeroKeepsEveryCharacterAndALimitCuts) {
  QString value;
  for (int i = 0; i < 100000; ++i) value += QChar(u'a' + i % 26);
  DesktopTextField field;
  field.Text(value);
  EXPECT_EQ(field.Text(), value);
  field.MaximumCharactersAllowed(5);
  field.Text(QString());
  QGuiApplication::clipboard()->setText(value);
  Paste(&field);
  EXPECT_EQ(field.Text(), value.left(5));
  field.MaximumCharactersAllowed(0);
  EXPECT_EQ(field.MaximumCharactersAllowed(), 0);
  field.Text(QString());
  Paste(&field);
  EXPECT_EQ(field.Text(), value);
}

TEST(TextControlSelection, AreaSelectionCountsCharactersAcrossLines) {
  DesktopTextArea area;
  area.Text("one\ntwo");
  area.SelectionStart(2);
  area.SelectionLength(3);
  EXPECT_EQ(area.SelectionStart(), 2);
  EXPECT_EQ(area.SelectionLength(), 3);
  EXPECT_EQ(area.SelectedText(), "e\nt");
  area.SelectionLength(99);  // held to the text
  EXPECT_EQ(area.SelectionLength(), 5);
  area.SelectAll();
  EXPECT_EQ(area.SelectionLength(), 7);
}

TEST(SystemBeep, TheHookCountsBeepsAndUnsetRestoresTheSound) {
  int beeps = 0;
  System::SetBeepHook([&] { ++beeps; });
  System::Beep();
  System::Beep();
  const auto previous = System::SetBeepHook({});
  EXPECT_EQ(beeps, 2);
  ASSERT_TRUE(bool(previous));
  System::Beep();  // the platform's alert: no hook counts it
  EXPECT_EQ(beeps, 2);
}

// ---------------------------------------------------------------------------
// A field moved onto a canvas
// ---------------------------------------------------------------------------

// A red canvas under a transparent, borderless field: after the field's
// Parent became the canvas it keeps its place and the red shows through
// beside its text.
class FieldOnCanvas : public WindowTest,
                      public ::testing::WithParamInterface<std::tuple<Input, bool>> {};

TEST_P(FieldOnCanvas, KeepsLeftTopAndShowsTheCanvasBesideItsText) {
  const auto [kind, inContainer] = GetParam();
  DesktopWindow* w = NewWindow(400, 300);
  ControlParent* host = w;
  if (inContainer) {
    auto* box = new DesktopContainer;
    box->Left(30);
    box->Top(40);
    box->Width(300);
    box->Height(200);
    w->AddControl(box);
    host = box;
  }
  auto* canvas = new DesktopCanvas;
  canvas->Left(10);
  canvas->Top(10);
  canvas->Width(200);
  canvas->Height(100);
  canvas->Paint = [](Graphics& g, const std::vector<Rect>&) {
    g.DrawingColor(Color::RGB(255, 0, 0));
    g.FillRectangle(0, 0, g.Width(), g.Height());
  };
  host->AddControl(canvas);
  DesktopTextControl* field = Make(kind);
  field->Left(40);
  field->Top(50);
  field->Width(120);
  field->Height(22);
  field->HasBorder(false);
  field->BackgroundColor(New<ColorGroup>(Color::RGB(255, 255, 255, 255)));
  field->TextColor(Color::RGB(0, 0, 0));
  field->Text("Hi");
  host->AddControl(field);
  field->Parent(canvas);
  EXPECT_EQ(field->Left(), 40);
  EXPECT_EQ(field->Top(), 50);
  EXPECT_EQ(field->Parent(), static_cast<ControlParent*>(canvas));
  w->Show();
  QCoreApplication::processEvents();
  for (double scale : {1.0, 2.0}) {
    const QImage image = kestova::test::Render(canvas, scale);
    // The field's top-left is (30, 40) on the canvas.
    auto at = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * scale); };
    // Beside the text, well right of "Hi": the canvas's red through the field.
    EXPECT_EQ(at(30 + 100, 40 + 11), QColor(255, 0, 0)) << "scale " << scale;
    // Somewhere in the text's first letters a dark pixel: the field draws above.
    bool dark = false;
    for (int x = 30; x < 50 && !dark; ++x)
      for (int y = 40; y < 62 && !dark; ++y) dark = at(x, y).red() < 128;
    EXPECT_TRUE(dark) << "scale " << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(BothInputsOnWindowAndInContainer, FieldOnCanvas,
                         ::testing::Combine(::testing::Values(Input::Field, Input::Area),
                                            ::testing::Bool()));

// ---------------------------------------------------------------------------
// A pop-up menu borrowing the keys from a focused input
// ---------------------------------------------------------------------------

class PopUpLoan : public WindowTest {
 protected:
  // Nothing for keeps leaves the control's default.
  void Start(Input kind, std::optional<bool> keeps) {
    DesktopWindow* w = NewWindow();
    input = Make(kind);
    input->Width(150);
    w->AddControl(input);
    other = new DesktopTextField;
    other->Top(100);
    w->AddControl(other);
    ASSERT_TRUE(ShowActive(w));
    if (keeps) input->KeepsFocusThroughPopUps(*keeps);
    input->SetFocus();
    ASSERT_TRUE(input->HasFocus());
    input->FocusLost = [this] { ++lost; };
    input->FocusReceived = [this] { ++received; };
  }
  // Shows a real menu and closes it with the keys.
  void PopUpAndClose(std::vector<int> keys) {
    QObject timers;
    testmenu::WhenMenuIsUp(&timers, [keys](QMenu* menu) {
      for (int key : keys) uitest::Key(menu, key);
    });
    auto menu = New<DesktopMenuItem>();
    menu->AddMenu(New<DesktopMenuItem>(QStringLiteral("One")));
    menu->AddMenu(New<DesktopMenuItem>(QStringLiteral("Two")));
    EXPECT_EQ(menu->PopUp(10, 10), nullptr);
  }
  DesktopTextControl* input = nullptr;
  DesktopTextField* other = nullptr;
  int lost = 0, received = 0;
};

struct LoanCase {
  const char* name;
  Input input;
  std::vector<int> keys;  // close the menu; Down first moves the focus into it
};

class PopUpLoanKept : public PopUpLoan, public ::testing::WithParamInterface<LoanCase> {};

TEST_P(PopUpLoanKept, RaisesNoFocusEventAndLeavesTheFocusInPlace) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam().input, std::nullopt));
  EXPECT_TRUE(input->KeepsFocusThroughPopUps()) << "the loan is every control's default";
  PopUpAndClose(GetParam().keys);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(received, 0);
  EXPECT_TRUE(input->HasFocus());
  other->SetFocus();
  EXPECT_EQ(lost, 1) << "the focus leaving for another control is reported";
  input->SetFocus();
  EXPECT_EQ(received, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BothInputs, PopUpLoanKept,
    ::testing::Values(LoanCase{"FieldEscape", Input::Field, {Qt::Key_Escape}},
                      LoanCase{"FieldDownEscape", Input::Field, {Qt::Key_Down, Qt::Key_Escape}},
                      LoanCase{"AreaEscape", Input::Area, {Qt::Key_Escape}},
                      LoanCase{"AreaDownEscape", Input::Area, {Qt::Key_Down, Qt::Key_Escape}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpLoan, TurnedOffTheLoanIsReportedAsALossAndAGain) {
  ASSERT_NO_FATAL_FAILURE(Start(Input::Field, false));
  PopUpAndClose({Qt::Key_Escape});
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(input->HasFocus());
}

}  // namespace
