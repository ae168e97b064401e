// Where the focus goes when what holds it hides, with real clicks and keys on
// a shown window: to the control the user was working in (an editor's
// owner, the field a note took the focus from, the strip pressed to change
// the page), with no text selected for it, or to no control; never on to
// the next control of the focus chain as Tab would, nor back to a place the
// user left before the hidden field (a field hidden by its host's press, a
// wheel turn, a bar drag or a narrower window). A focused control disabled
// leaves the same way and has the focus back when enabled again.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <string>
#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace {

enum class Goes { Owner, Title, Strip, None };

struct HideCase {
  const char* name;
  // What the user does; the last step hides what holds the focus.
  enum class Steps {
    EditorReturn, EditorEscape, EditorAfterAPressOnAHolder, EditorOwnerDisabled, EditorOwnerTakesNoFocus,
    NoteTimesOut, NoteClosedByItsMark, PageByFocusableStrip, PageByPlainStrip
  } steps;
  Goes expected;
};

// In placing (and so Tab) order: a title field, a drawn owner with its
// in-place editor beside it, a field after the editor, a page strip, the
// page with its field, and a note with a field and a close mark.
class FocusReturn : public WindowTest, public ::testing::WithParamInterface<HideCase> {
 protected:
  void SetUp() override {
    window = NewWindow(400, 400);
    title = field(window, "Title", 10, 10);
    owner = window->AddNew<DesktopCanvas>();
    owner->setGeometry(10, 40, 150, 60);
    owner->AllowFocus(true);
    owner->MouseDown = [this](double, double) {
      owner->SetFocus();
      return true;
    };
    owner->DoublePressed = [this](double, double) {
      editor->Visible(true);
      editor->SetFocus();
    };
    owner->KeyDown = [this](const QString& key) {
      ownerKeys += key;
      return true;
    };
    editor = field(window, "", 20, 50);
    editor->Visible(false);
    editor->KeyDown = [this](const QString& key) {
      if (key != QStringLiteral("\r") && key != QString(QChar(27))) return false;
      editor->Visible(false);
      return true;
    };
    next = field(window, "Next", 10, 110);
    strip = window->AddNew<DesktopCanvas>();
    strip->setGeometry(10, 140, 150, 20);
    strip->MouseDown = [this](double, double) {
      page->Visible(false);
      return true;
    };
    strip->KeyDown = [this](const QString& key) {
      stripKeys += key;
      return true;
    };
    page = window->AddNew<DesktopContainer>();
    page->setGeometry(10, 170, 200, 40);
    pageField = field(page, "Days", 5, 5);
    note = window->AddNew<DesktopContainer>();
    note->setGeometry(10, 220, 200, 60);
    noteField = field(note, "", 5, 5);
    closeMark = note->AddNew<DesktopCanvas>();
    closeMark->setGeometry(170, 5, 20, 20);
    closeMark->MouseDown = [](double, double) { return true; };
    closeMark->MouseUp = [this](double, double) { note->Visible(false); };
    note->Visible(false);
    ASSERT_TRUE(ShowActive(window));
  }

  static DesktopTextField* field(ControlParent* parent, const char* text, int x, int y) {
    auto* f = parent->AddNew<DesktopTextField>();
    f->setGeometry(x, y, 120, 22);
    f->Text(QString::fromLatin1(text));
    return f;
  }
  void type(int key, const QString& text) { realinput::Key(window, key, Qt::NoModifier, text); }
  // Clicks the title field at its end, as a user about to type on.
  void workInTitle() {
    realinput::Click(title, {110, 11});
    ASSERT_TRUE(title->HasFocus());
    title->SelectionStart(int(title->Text().size()));
  }

  DesktopWindow* window = nullptr;
  DesktopTextField *title = nullptr, *editor = nullptr, *next = nullptr, *pageField = nullptr, *noteField = nullptr;
  DesktopCanvas *owner = nullptr, *strip = nullptr, *closeMark = nullptr;
  DesktopContainer *page = nullptr, *note = nullptr;
  QString ownerKeys, stripKeys;
};

TEST_P(FocusReturn, GoesWhereTheUserWasWorking) {
  using Steps = HideCase::Steps;
  const HideCase& c = GetParam();
  switch (c.steps) {
    case Steps::EditorReturn:
    case Steps::EditorEscape:
    case Steps::EditorAfterAPressOnAHolder:
    case Steps::EditorOwnerDisabled:
    case Steps::EditorOwnerTakesNoFocus:
      if (c.steps == Steps::EditorOwnerTakesNoFocus) {
        // The keys went to the title until the owner's double click.
        workInTitle();
        owner->AllowFocus(false);
      }
      realinput::DoubleClick(owner, {30, 30});
      ASSERT_TRUE(editor->HasFocus());
      type(Qt::Key_X, QStringLiteral("x"));
      if (c.steps == Steps::EditorOwnerDisabled) owner->Enabled(false);
      // The empty part of the page: the user is still at the edit.
      if (c.steps == Steps::EditorAfterAPressOnAHolder) realinput::Click(page, {180, 30});
      if (c.steps == Steps::EditorEscape) type(Qt::Key_Escape, QString(QChar(27)));
      else type(Qt::Key_Return, QStringLiteral("\r"));
      break;
    case Steps::NoteTimesOut:
    case Steps::NoteClosedByItsMark:
      workInTitle();
      note->Visible(true);
      noteField->SetFocus();
      ASSERT_TRUE(noteField->HasFocus());
      // A time-out hides the note with no input at all.
      if (c.steps == Steps::NoteTimesOut) note->Visible(false);
      else realinput::Click(closeMark, {10, 10});
      break;
    case Steps::PageByFocusableStrip:
    case Steps::PageByPlainStrip:
      strip->AllowFocus(c.steps == Steps::PageByFocusableStrip);
      realinput::Click(pageField, {20, 11});
      ASSERT_TRUE(pageField->HasFocus());
      realinput::Click(strip, {20, 10});
      break;
  }
  const bool pageCase = c.steps == Steps::PageByFocusableStrip || c.steps == Steps::PageByPlainStrip;
  ASSERT_FALSE(editor->isVisible() || note->isVisible() || page->isVisible() == pageCase)
      << "what held the focus hid";

  DesktopUIControl* const places[] = {owner, title, strip, nullptr};
  EXPECT_EQ(window->Focus(), places[int(c.expected)]);
  // Nothing selected for the keys to replace.
  for (DesktopTextField* f : {title, next})
    EXPECT_EQ(f->SelectionLength(), 0) << f->Text().toStdString();

  type(Qt::Key_A, QStringLiteral("a"));
  type(Qt::Key_Space, QStringLiteral(" "));
  type(Qt::Key_Down, QString());
  const QString typed = QStringLiteral("a ") + QChar(31);
  EXPECT_EQ(ownerKeys, c.expected == Goes::Owner ? typed : QString());
  EXPECT_EQ(stripKeys, c.expected == Goes::Strip ? typed : QString());
  EXPECT_EQ(title->Text(), c.expected == Goes::Title ? QStringLiteral("Titlea ") : QStringLiteral("Title"));
  EXPECT_EQ(next->Text(), "Next");
}

INSTANTIATE_TEST_SUITE_P(
    Hides, FocusReturn,
    ::testing::Values(HideCase{"EditorEndedByReturn", HideCase::Steps::EditorReturn, Goes::Owner},
                      HideCase{"EditorEndedByEscape", HideCase::Steps::EditorEscape, Goes::Owner},
                      HideCase{"EditorAfterAClickOnAnEmptyPage", HideCase::Steps::EditorAfterAPressOnAHolder,
                               Goes::Owner},
                      HideCase{"EditorOfADisabledOwner", HideCase::Steps::EditorOwnerDisabled, Goes::None},
                      HideCase{"EditorOfAnOwnerThatTakesNoFocus", HideCase::Steps::EditorOwnerTakesNoFocus,
                               Goes::None},
                      HideCase{"NoteTimesOut", HideCase::Steps::NoteTimesOut, Goes::Title},
                      HideCase{"NoteClosedByItsMark", HideCase::Steps::NoteClosedByItsMark, Goes::Title},
                      HideCase{"PageByAStripThatTakesTheFocus", HideCase::Steps::PageByFocusableStrip,
                               Goes::Strip},
                      HideCase{"PageByAStripThatTakesNone", HideCase::Steps::PageByPlainStrip, Goes::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// A field inside a drawn host, hidden by the host itself
// ---------------------------------------------------------------------------

// Where the user worked before the field, and what hides it.
enum class HostOlder { Button, CheckBox, Field };
enum class HostHider { HostPress, Wheel, ScrollBarDrag, WindowResize };

struct HostCase {
  HostOlder older;
  HostHider hider;
  bool hostTakesFocus;
};

// A drawn host (as an accordion, a ribbon or a grid) holding a cell with a
// field, and a scroll bar of its own; the press on the host, a wheel turn
// over it, a drag of its bar and a narrower window each hide the cell. Above
// it a button, a check box and a field the user worked in before.
class HostHides : public WindowTest, public ::testing::WithParamInterface<HostCase> {
 protected:
  void SetUp() override {
    window = NewWindow(400, 300);
    button = window->AddNew<DesktopButton>();
    button->setGeometry(10, 10, 80, 24);
    button->Caption(QStringLiteral("Older"));
    button->Pressed = [this] { ++presses; };
    box = window->AddNew<DesktopCheckBox>();
    box->setGeometry(100, 10, 80, 24);
    box->Caption(QStringLiteral("Box"));
    older = window->AddNew<DesktopTextField>();
    older->setGeometry(190, 10, 120, 22);
    older->Text(QStringLiteral("Older"));
    host = window->AddNew<DesktopCanvas>();
    host->setGeometry(10, 50, 300, 200);
    host->AllowFocus(GetParam().hostTakesFocus);
    host->MouseDown = [this](double, double y) {
      if (y < 20) cell->Visible(false);
      return true;
    };
    host->MouseWheel = [this](double, double, int, int) {
      cell->Visible(false);
      return true;
    };
    host->KeyDown = [this](const QString& key) {
      hostKeys += key;
      return true;
    };
    cell = host->AddNew<DesktopContainer>();
    cell->setGeometry(10, 30, 200, 40);
    field = cell->AddNew<DesktopTextField>();
    field->setGeometry(5, 5, 120, 22);
    bar = host->AddNew<DesktopScrollbar>();
    bar->setGeometry(280, 0, 16, 200);
    bar->MaximumValue(100);
    bar->ValueChanged = [this] { cell->Visible(false); };
    window->Resized = [this] {
      if (window->Width() < 380) cell->Visible(false);
    };
    ASSERT_TRUE(ShowActive(window));
  }

  void type(int key, const QString& text) { realinput::Key(window, key, Qt::NoModifier, text); }

  DesktopWindow* window = nullptr;
  DesktopButton* button = nullptr;
  DesktopCheckBox* box = nullptr;
  DesktopTextField *older = nullptr, *field = nullptr;
  DesktopCanvas* host = nullptr;
  DesktopContainer* cell = nullptr;
  DesktopScrollbar* bar = nullptr;
  int presses = 0;
  QString hostKeys;
};

TEST_P(HostHides, NeverSendsTheKeysToTheOlderPlace) {
  const HostCase c = GetParam();
  switch (c.older) {
    case HostOlder::Button: realinput::Click(button, {40, 12}); break;
    case HostOlder::CheckBox: realinput::Click(box, {40, 12}); break;
    case HostOlder::Field: realinput::Click(older, {110, 11}); break;
  }
  ASSERT_NE(window->Focus(), nullptr) << "the older place took the focus";
  presses = 0;
  const bool ticked = box->Value();
  realinput::Click(field, {20, 11});
  ASSERT_TRUE(field->HasFocus());
  type(Qt::Key_A, QStringLiteral("a"));
  switch (c.hider) {
    case HostHider::HostPress: realinput::Click(host, {150, 10}); break;
    case HostHider::Wheel: ASSERT_TRUE(testinput::Wheel(host, {150, 100}, {0, -120})); break;
    case HostHider::ScrollBarDrag: realinput::DragThrough(bar, {8, 24}, {{8, 80}, {8, 150}}); break;
    case HostHider::WindowResize: window->Width(360); break;
  }
  QCoreApplication::processEvents();
  ASSERT_FALSE(cell->isVisible()) << "the cell hid";
  EXPECT_EQ(window->Focus(), c.hostTakesFocus ? static_cast<DesktopUIControl*>(host) : nullptr);
  type(Qt::Key_Space, QStringLiteral(" "));
  type(Qt::Key_M, QStringLiteral("m"));
  type(Qt::Key_7, QStringLiteral("7"));
  type(Qt::Key_Down, QString());
  EXPECT_EQ(presses, 0) << "the older button was pressed";
  EXPECT_EQ(box->Value(), ticked);
  EXPECT_EQ(older->Text(), "Older");
  EXPECT_EQ(field->Text(), "a");
  EXPECT_EQ(hostKeys, c.hostTakesFocus ? QStringLiteral(" m7") + QChar(31) : QString());
}

std::vector<HostCase> hostCases() {
  std::vector<HostCase> cases;
  for (HostOlder older : {HostOlder::Button, HostOlder::CheckBox, HostOlder::Field})
    for (HostHider hider : {HostHider::HostPress, HostHider::Wheel, HostHider::ScrollBarDrag, HostHider::WindowResize})
      for (bool focusable : {false, true}) cases.push_back({older, hider, focusable});
  return cases;
}

std::string hostCaseName(const ::testing::TestParamInfo<HostCase>& info) {
  static const char* const olders[] = {"Button", "CheckBox", "Field"};
  static const char* const hiders[] = {"HostPress", "Wheel", "ScrollBarDrag", "WindowResize"};
  return std::string("After") + olders[int(info.param.older)] + "_" + hiders[int(info.param.hider)] +
         (info.param.hostTakesFocus ? "_ToTheHost" : "_ToNone");
}

INSTANTIATE_TEST_SUITE_P(Hides, HostHides, ::testing::ValuesIn(hostCases()), hostCaseName);

// ---------------------------------------------------------------------------
// The focused control disabled
// ---------------------------------------------------------------------------

enum class DisableCase { TheField, ItsHolder, ThenAPressElsewhere, ThenAKeyOnTheHolder, ThenAnotherEnabled };

class DisabledFocus : public WindowTest, public ::testing::WithParamInterface<DisableCase> {};

// Disabled, the field hands the focus on as a hide would: not to the field
// the user left nor to the next one of the chain, but to its holder when
// that takes the focus. Enabled again before the user works elsewhere, it
// has the focus back.
TEST_P(DisabledFocus, LeavesAsAHideAndComesBack) {
  DesktopWindow* window = NewWindow(400, 200);
  const auto field = [](ControlParent* parent, int y, const char* text) {
    auto* f = parent->AddNew<DesktopTextField>();
    f->setGeometry(10, y, 120, 22);
    f->Text(QString::fromLatin1(text));
    return f;
  };
  DesktopTextField* before = field(window, 10, "Before");
  auto* holder = window->AddNew<DesktopCanvas>();
  holder->setGeometry(0, 40, 300, 60);
  holder->AllowFocus(GetParam() == DisableCase::ThenAKeyOnTheHolder);
  QString holderKeys;
  holder->KeyDown = [&holderKeys](const QString& key) {
    holderKeys += key;
    return true;
  };
  DesktopTextField* edited = field(holder, 10, "");
  DesktopTextField* next = field(window, 110, "Next");
  ASSERT_TRUE(ShowActive(window));
  realinput::Click(before, {110, 11});
  realinput::Click(edited, {20, 11});
  ASSERT_TRUE(edited->HasFocus());
  const auto typeM = [window] { realinput::Key(window, Qt::Key_M, Qt::NoModifier, QStringLiteral("m")); };
  typeM();
  DesktopUIControl* disabled = GetParam() == DisableCase::ItsHolder ? static_cast<DesktopUIControl*>(holder) : edited;
  disabled->Enabled(false);
  EXPECT_EQ(window->Focus(), GetParam() == DisableCase::ThenAKeyOnTheHolder ? static_cast<DesktopUIControl*>(holder)
                                                                         : nullptr);
  if (GetParam() == DisableCase::ThenAPressElsewhere) realinput::Click(next, {110, 11});
  if (GetParam() == DisableCase::ThenAKeyOnTheHolder) typeM();
  // The program enables another control meanwhile (a tool it had greyed).
  if (GetParam() == DisableCase::ThenAnotherEnabled) {
    next->Enabled(false);
    next->Enabled(true);
  }
  disabled->Enabled(true);
  typeM();
  switch (GetParam()) {
    case DisableCase::TheField:
    case DisableCase::ItsHolder:
    case DisableCase::ThenAnotherEnabled:
      EXPECT_EQ(window->Focus(), edited);
      EXPECT_EQ(edited->Text(), "mm");
      EXPECT_EQ(next->Text(), "Next");
      break;
    case DisableCase::ThenAPressElsewhere:
      EXPECT_EQ(window->Focus(), next);
      EXPECT_EQ(edited->Text(), "m");
      break;
    case DisableCase::ThenAKeyOnTheHolder:
      EXPECT_EQ(window->Focus(), holder);
      EXPECT_EQ(edited->Text(), "m");
      EXPECT_EQ(holderKeys, "mm");
      break;
  }
  EXPECT_EQ(before->Text(), "Before");
}

std::string disableName(const ::testing::TestParamInfo<DisableCase>& info) {
  static const char* const names[] = {"TheField", "ItsHolder", "ThenAPressElsewhere", "ThenAKeyOnTheHolder",
                                      "ThenAnotherEnabled"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, DisabledFocus,
                         ::testing::Values(DisableCase::TheField, DisableCase::ItsHolder, DisableCase::ThenAPressElsewhere,
                                           DisableCase::ThenAKeyOnTheHolder, DisableCase::ThenAnotherEnabled),
                         disableName);

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// No control, through the window's activations
// ---------------------------------------------------------------------------

// How the window comes to have no control focused: its host's press hides
// the field, the field is disabled, an in-place edit is committed, the
// program sets the window's focus to none; or (Kept) the field keeps it.
enum class NoneBy { HostPress, Disabled, EditCommitted, Code, Kept };
// What takes the window's activation away and gives it back, as the window
// manager does.
enum class Away { OtherWindow, Minimised, ModalDialog };

struct ActivationCase {
  NoneBy by;
  Away away;
};

// The first control of the window's chain is a button, which Qt would focus
// on activation: Space would press it. Then a field the user worked in
// before, a drawn host (no focus) holding a cell with the field worked in,
// and an owner (no focus) of an in-place editor.
class NoControlLasts : public WindowTest, public ::testing::WithParamInterface<ActivationCase> {
 protected:
  void SetUp() override {
    window = NewWindow(400, 300);
    first = window->AddNew<DesktopButton>();
    first->setGeometry(10, 10, 80, 24);
    first->Caption(QStringLiteral("First"));
    first->Pressed = [this] { ++presses; };
    older = window->AddNew<DesktopTextField>();
    older->setGeometry(100, 10, 120, 22);
    older->Text(QStringLiteral("Older"));
    host = window->AddNew<DesktopCanvas>();
    host->setGeometry(10, 50, 300, 120);
    host->MouseDown = [this](double, double y) {
      if (y < 20) cell->Visible(false);
      return true;
    };
    cell = host->AddNew<DesktopContainer>();
    cell->setGeometry(10, 30, 200, 40);
    field = cell->AddNew<DesktopTextField>();
    field->setGeometry(5, 5, 120, 22);
    owner = window->AddNew<DesktopCanvas>();
    owner->setGeometry(10, 180, 150, 40);
    owner->DoublePressed = [this](double, double) {
      editor->Visible(true);
      editor->SetFocus();
    };
    editor = window->AddNew<DesktopTextField>();
    editor->setGeometry(20, 190, 120, 22);
    editor->Visible(false);
    editor->KeyDown = [this](const QString& key) {
      if (key != QStringLiteral("\r")) return false;
      committed = editor->Text();
      editor->Visible(false);
      return true;
    };
    ASSERT_TRUE(ShowActive(window));
  }
  void TearDown() override {
    DesktopWindow::SetModalHook(nullptr);
    WindowTest::TearDown();
  }

  void type(int key, const QString& text = {}) { realinput::Key(window, key, Qt::NoModifier, text); }
  static DesktopWindow* withField(DesktopWindow* w) {
    auto* f = w->AddNew<DesktopTextField>();
    f->setGeometry(10, 10, 120, 22);
    return w;
  }
  void goAwayAndBack(Away away) {
    switch (away) {
      case Away::OtherWindow: {
        DesktopWindow* other = withField(NewWindow(200, 100));
        other->Show();
        realinput::Activate(other);
        ASSERT_TRUE(other->isActiveWindow());
        break;
      }
      case Away::Minimised:
        window->showMinimized();
        realinput::Activate(nullptr);
        ASSERT_FALSE(window->isActiveWindow());
        window->showNormal();
        break;
      case Away::ModalDialog: {
        DesktopWindow* dialog = withField(NewWindow(200, 100));
        bool shown = false;
        DesktopWindow::SetModalHook([&shown](DesktopWindow& d) {
          realinput::Activate(&d);
          shown = d.isActiveWindow();
          d.Close();
        });
        dialog->ShowModal(window);
        ASSERT_TRUE(shown) << "the dialog had the keys";
        break;
      }
    }
    realinput::Activate(window);
    ASSERT_TRUE(window->isActiveWindow());
  }

  DesktopWindow* window = nullptr;
  DesktopButton* first = nullptr;
  DesktopTextField *older = nullptr, *field = nullptr, *editor = nullptr;
  DesktopCanvas *host = nullptr, *owner = nullptr;
  DesktopContainer* cell = nullptr;
  int presses = 0;
  QString committed;
};

// A window left with no control focused keeps none when it is active again
// (Qt would give the focus to its first control, as if tabbed there): Space,
// a letter and Down change nothing until a Tab. One that had a control gives
// it the keys again.
TEST_P(NoControlLasts, ThroughTheWindowsActivation) {
  const ActivationCase c = GetParam();
  realinput::Click(older, {110, 11});
  if (c.by == NoneBy::EditCommitted) {
    realinput::DoubleClick(owner, {30, 20});
    ASSERT_TRUE(editor->HasFocus());
    type(Qt::Key_Q, QStringLiteral("q"));
    type(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(committed, "q");
  } else {
    realinput::Click(field, {20, 11});
    ASSERT_TRUE(field->HasFocus());
    type(Qt::Key_A, QStringLiteral("a"));
    switch (c.by) {
      case NoneBy::HostPress: realinput::Click(host, {150, 10}); break;
      case NoneBy::Disabled: field->Enabled(false); break;
      case NoneBy::Code: window->Focus(nullptr); break;
      default: break;
    }
  }
  const bool kept = c.by == NoneBy::Kept;
  ASSERT_EQ(window->Focus(), kept ? field : nullptr);

  ASSERT_NO_FATAL_FAILURE(goAwayAndBack(c.away));
  EXPECT_EQ(window->Focus(), kept ? field : nullptr);
  type(Qt::Key_Space, QStringLiteral(" "));
  type(Qt::Key_M, QStringLiteral("m"));
  type(Qt::Key_Down);
  EXPECT_EQ(presses, 0) << "the first control was pressed";
  EXPECT_EQ(older->Text(), "Older");
  EXPECT_EQ(field->Text(), c.by == NoneBy::EditCommitted ? QString() : kept ? QStringLiteral("a m") : QStringLiteral("a"));
  EXPECT_EQ(editor->Text(), c.by == NoneBy::EditCommitted ? QStringLiteral("q") : QString());
  EXPECT_FALSE(editor->isVisible());
  if (kept) return;
  // Until the user tabs to a control.
  type(Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_EQ(window->Focus(), first);
}

std::vector<ActivationCase> activationCases() {
  std::vector<ActivationCase> cases;
  for (NoneBy by : {NoneBy::HostPress, NoneBy::Disabled, NoneBy::EditCommitted, NoneBy::Code, NoneBy::Kept})
    for (Away away : {Away::OtherWindow, Away::Minimised, Away::ModalDialog}) cases.push_back({by, away});
  return cases;
}

std::string activationName(const ::testing::TestParamInfo<ActivationCase>& info) {
  static const char* const bys[] = {"HostPress", "Disabled", "EditCommitted", "Code", "Kept"};
  static const char* const aways[] = {"OtherWindow", "Minimised", "ModalDialog"};
  return std::string(bys[int(info.param.by)]) + "_" + aways[int(info.param.away)];
}

INSTANTIATE_TEST_SUITE_P(Activations, NoControlLasts, ::testing::ValuesIn(activationCases()), activationName);

class FromTheWindowsOwnFocus : public NoControlLasts {};

// The window holding its own focus holds no control: a press in it is a
// press on a control, and an editor opened by a press on its owner (which
// takes the focus only when given it) gives the focus to that owner.
TEST_F(FromTheWindowsOwnFocus, AnEditorGivesTheFocusToItsPressedOwner) {
  owner->AllowFocus(true);
  realinput::Click(field, {20, 11});
  window->Focus(nullptr);
  ASSERT_NO_FATAL_FAILURE(goAwayAndBack(Away::OtherWindow));
  ASSERT_EQ(window->Focus(), nullptr);
  realinput::DoubleClick(owner, {30, 20});
  ASSERT_TRUE(editor->HasFocus());
  type(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(window->Focus(), owner);
}

}  // namespace
