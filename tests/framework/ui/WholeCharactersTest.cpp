// Characters beyond the basic plane (two UTF-16 units each) in the text
// inputs, typed and pasted through the shown window: the single-line
// field's limit counts and cuts characters, a handler's correction keeps
// the caret's character, the selection counts characters, what is pasted
// loses halves of pairs that stand alone, and AddText leaves the area's
// caret and selection where they were. Every text read back saves whole.

#include "UiTestHelpers.h"

#include "tests/support/RealInput.h"
#include "tests/support/WholeText.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

#include <ostream>
#include <utility>
#include <vector>
#include <string>

using namespace fw;
using testsupport::SavesWhole;
using uitest::WaitUntil;
using uitest::WindowTest;

namespace {

const QString kGrin = QStringLiteral("\U0001F600");   // 😀
const QString kBeam = QStringLiteral("\U0001F601");   // 😁
const QString kAcute = QStringLiteral("e\u0301");     // e and a combining acute
const QString kHigh = QString(QChar(0xD83D));         // a high half alone

QWidget* EditorOf(DesktopTextControl* c) {
  if (auto* line = c->findChild<QLineEdit*>()) return line;
  return c->findChild<QTextEdit*>();
}

// Each character typed as its own key, as a keyboard (or an input method)
// hands over a character beyond the basic plane: one key, two units.
void TypeKeys(QWidget* editor, const QString& text) {
  for (const QString& c : fw::Split(text, QString())) {
    const QChar first = c.at(0);
    int key = Qt::Key_unknown;
    if (first >= u'a' && first <= u'z') key = Qt::Key_A + (first.unicode() - u'a');
    else if (first.isDigit()) key = Qt::Key_0 + (first.unicode() - u'0');
    realinput::Key(editor, key, Qt::NoModifier, c);
  }
}

void PasteKeys(QWidget* editor, const QString& clip) {
  QGuiApplication::clipboard()->setText(clip);
  realinput::Key(editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
}

class WholeCharacters : public WindowTest {
 protected:
  template <typename T>
  T* Shown(T* input) {
    window_ = NewWindow(300, 200);
    input->Left(10);
    input->Top(10);
    input->Width(260);
    input->Height(input->Height() < 60 ? 22 : 120);
    window_->AddControl(input);
    EXPECT_TRUE(ShowActive(window_));
    input->SetFocus();
    EXPECT_TRUE(WaitUntil([input] { return QApplication::focusWidget() == EditorOf(input); }));
    return input;
  }
  DesktopWindow* window_ = nullptr;
};

// ---------------------------------------------------------------------------
// The single-line field's limit, in characters
// ---------------------------------------------------------------------------

enum class Way { Typed, Pasted, SetByCode };

struct LimitRow {
  const char* name;
  int limit;
  QString start;
  int caret;  // characters, where the edit goes in
  Way way;
  QString input;
  QString expected;
  int expectedCaret;
  bool cut;  // the limit took part of what came in
};

void PrintTo(const LimitRow& r, std::ostream* os) { *os << r.name; }

class FieldLimit : public WholeCharacters, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(FieldLimit, CountsAndCutsWholeCharacters) {
  const LimitRow& r = GetParam();
  auto* field = Shown(new DesktopTextField);
  field->MaximumCharactersAllowed(r.limit);
  field->Text(r.start);
  field->SelectionStart(r.caret);
  QWidget* editor = EditorOf(field);
  int changes = 0;
  field->TextChanged = [&changes] { ++changes; };
  switch (r.way) {
    case Way::Typed: TypeKeys(editor, r.input); break;
    case Way::Pasted: PasteKeys(editor, r.input); break;
    case Way::SetByCode: field->Text(r.input); break;
  }
  EXPECT_EQ(field->Text(), r.expected);
  if (r.limit > 0) {
    EXPECT_LE(fw::Length(field->Text()), r.limit);
  }
  EXPECT_TRUE(SavesWhole(field->Text()));
  if (r.way != Way::SetByCode) {
    EXPECT_EQ(field->SelectionStart(), r.expectedCaret);
  }
  // One change reported for one edit, none for a refused one.
  if (r.way != Way::Typed || fw::Length(r.input) == 1) {
    EXPECT_EQ(changes, r.expected == r.start ? 0 : 1);
  }
  if (r.way == Way::Pasted && r.cut && r.expected != r.start) {
    // The cut paste is one step of the undo, as a plain paste is.
    realinput::Key(editor, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(field->Text(), r.start);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldLimit,
    ::testing::Values(
        LimitRow{"APairTypedWithRoom", 3, "ab", 2, Way::Typed, kGrin, "ab" + kGrin, 3, false},
        LimitRow{"APairTypedAtTheLimit", 2, "ab", 2, Way::Typed, kGrin, "ab", 2, true},
        LimitRow{"APairIsTheWholeOfALimitOfOne", 1, "", 0, Way::Typed, kGrin, kGrin, 1, false},
        LimitRow{"ASecondPairIntoALimitOfOne", 1, kGrin, 1, Way::Typed, kBeam, kGrin, 1, true},
        LimitRow{"TwoPairsTypedUpToTheLimit", 3, "a", 1, Way::Typed, kGrin + kBeam, "a" + kGrin + kBeam, 3, false},
        LimitRow{"APairTypedBeforeAPair", 4, "ab" + kGrin, 2, Way::Typed, kBeam, "ab" + kBeam + kGrin, 3, false},
        LimitRow{"APairAfterACombiningMark", 3, kAcute, 2, Way::Typed, kGrin, kAcute + kGrin, 3, false},
        LimitRow{"APairPastedOverTheLimit", 3, "ab", 2, Way::Pasted, kGrin + "c", "ab" + kGrin, 3, true},
        LimitRow{"TwoPairsPastedOverTheLimit", 2, "a", 1, Way::Pasted, kGrin + kBeam, "a" + kGrin, 2, true},
        LimitRow{"APairPastedBeforeAPairOverTheLimit", 3, "a" + kGrin, 1, Way::Pasted, kBeam + "x",
                 "a" + kBeam + kGrin, 2, true},
        LimitRow{"APairPastedAfterACombiningMark", 3, kAcute, 2, Way::Pasted, kGrin + "x", kAcute + kGrin, 3, true},
        LimitRow{"ALoneHalfPastedLosesIt", 3, "ab", 2, Way::Pasted, kHigh + "c", "abc", 3, false},
        LimitRow{"ALoneHalfPastedWithNoLimit", 0, "ab", 2, Way::Pasted, "x" + kHigh + "y", "abxy", 4, false},
        LimitRow{"APairSetByCodeOverTheLimit", 3, "", 0, Way::SetByCode, "ab" + kGrin + "c", "ab" + kGrin, 3, true},
        // ASCII at and over the limit, as before.
        LimitRow{"LettersTypedToTheLimit", 3, "a", 1, Way::Typed, "bcd", "abc", 3, true},
        LimitRow{"LettersPastedOverTheLimit", 3, "ab", 2, Way::Pasted, "cd", "abc", 3, true},
        LimitRow{"LettersPastedInTheMiddle", 4, "ab", 1, Way::Pasted, "xyz", "axyb", 3, true},
        LimitRow{"LettersSetByCodeOverTheLimit", 3, "", 0, Way::SetByCode, "abcd", "abc", 3, true},
        LimitRow{"LettersWithNoLimit", 0, "ab", 2, Way::Pasted, "cdef", "abcdef", 6, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A text longer than a limit set afterwards keeps its first characters.
TEST_F(WholeCharacters, ALimitSetBelowTheTextKeepsItsFirstWholeCharacters) {
  auto* field = Shown(new DesktopTextField);
  field->Text("ab" + kGrin + "c");
  field->MaximumCharactersAllowed(3);
  EXPECT_EQ(field->Text(), "ab" + kGrin);
  field->MaximumCharactersAllowed(0);
  TypeKeys(EditorOf(field), "z");
  EXPECT_EQ(field->Text(), "ab" + kGrin + "z");
}

// The limit beside a mask: a digit typed past the limit is refused, a
// letter the mask refuses is refused, within both the digit goes in.
TEST_F(WholeCharacters, TheLimitAndTheMaskBothHold) {
  auto* field = Shown(new DesktopTextField);
  field->ValidationMask(QStringLiteral("###"));
  field->MaximumCharactersAllowed(2);
  QWidget* editor = EditorOf(field);
  TypeKeys(editor, "1a23");
  EXPECT_EQ(field->Text(), "12");
  field->MaximumCharactersAllowed(0);
  TypeKeys(editor, "3b4");
  EXPECT_EQ(field->Text(), "123");
}

// ---------------------------------------------------------------------------
// A handler correcting typed text keeps the caret's character
// ---------------------------------------------------------------------------

struct CorrectionRow {
  const char* name;
  bool area;
  bool handler;
  QString expected;
  int caret;
};

class HandlerCorrection : public WholeCharacters, public ::testing::WithParamInterface<CorrectionRow> {};

TEST_P(HandlerCorrection, KeepsTheCaretAfterTheCharacterTyped) {
  const CorrectionRow& r = GetParam();
  DesktopTextControl* input = r.area ? static_cast<DesktopTextControl*>(Shown(new DesktopTextArea))
                                     : static_cast<DesktopTextControl*>(Shown(new DesktopTextField));
  if (r.handler)
    input->TextChanged = [input] {
      if (input->ChangedByUser() && input->Text().contains(u'x'))
        input->Text(input->Text().replace(u'x', QStringLiteral("\U0001F600")));
    };
  QWidget* editor = EditorOf(input);
  TypeKeys(editor, "ab");
  realinput::Key(editor, r.area ? Qt::Key_Home : Qt::Key_Home);
  TypeKeys(editor, "xc");
  EXPECT_EQ(input->Text(), r.expected);
  EXPECT_EQ(input->SelectionStart(), r.caret);
  EXPECT_TRUE(SavesWhole(input->Text()));
}

INSTANTIATE_TEST_SUITE_P(Table, HandlerCorrection,
                         ::testing::Values(CorrectionRow{"Field", false, true, kGrin + "cab", 2},
                                           CorrectionRow{"Area", true, true, kGrin + "cab", 2},
                                           CorrectionRow{"FieldWithNoHandler", false, false, "xcab", 2},
                                           CorrectionRow{"AreaWithNoHandler", true, false, "xcab", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The selection counts characters
// ---------------------------------------------------------------------------

class Selection : public WholeCharacters, public ::testing::WithParamInterface<bool> {};

TEST_P(Selection, CountsAPairAsOneCharacter) {
  DesktopTextControl* input = GetParam() ? static_cast<DesktopTextControl*>(Shown(new DesktopTextArea))
                                         : static_cast<DesktopTextControl*>(Shown(new DesktopTextField));
  input->Text("a" + kGrin + kAcute + kBeam + "b");
  QWidget* editor = EditorOf(input);
  // Keys select the second character: the pair.
  realinput::Key(editor, Qt::Key_Home);
  realinput::Key(editor, Qt::Key_Right);
  realinput::Key(editor, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(input->SelectionStart(), 1);
  EXPECT_EQ(input->SelectionLength(), 1);
  EXPECT_EQ(input->SelectedText(), kGrin);
  // Set in characters: the mark and the pair after it.
  input->SelectionStart(3);
  input->SelectionLength(3);
  EXPECT_EQ(input->SelectedText(), QStringLiteral("\u0301") + kBeam + "b");
  EXPECT_EQ(input->SelectionStart(), 3);
  EXPECT_EQ(input->SelectionLength(), 3);
  // A caret set after a pair types after it, never between its halves.
  input->SelectionStart(2);
  TypeKeys(editor, "z");
  EXPECT_EQ(input->Text(), "a" + kGrin + "z" + kAcute + kBeam + "b");
  EXPECT_EQ(input->SelectionStart(), 3);
  EXPECT_TRUE(SavesWhole(input->Text()));
  // Past the end: the end.
  input->SelectionStart(100);
  EXPECT_EQ(input->SelectionStart(), 7);
  input->SelectionStart(0);
  input->SelectionLength(100);
  EXPECT_EQ(input->SelectionLength(), 7);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Selection, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Area" : "Field"); });

// ---------------------------------------------------------------------------
// A password field, whose echo is one mark per UTF-16 unit: the caret never
// stops between a pair's halves, and Delete takes the whole character
// ---------------------------------------------------------------------------

struct PasswordKeysRow {
  const char* name;
  // Keys typed after Home.
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  QString typed;  // then typed, if any
  QString expected;
  int caret;  // characters
  QString selected;
};

void PrintTo(const PasswordKeysRow& r, std::ostream* os) { *os << r.name; }

class PasswordKeys : public WholeCharacters, public ::testing::WithParamInterface<PasswordKeysRow> {};

TEST_P(PasswordKeys, StepOverWholeCharacters) {
  const PasswordKeysRow& r = GetParam();
  auto* field = Shown(new DesktopTextField);
  field->Password(true);
  field->Text("a" + kGrin + kAcute + "b");
  QWidget* editor = EditorOf(field);
  realinput::Key(editor, Qt::Key_Home);
  for (const auto& [key, mods] : r.keys) realinput::Key(editor, key, mods);
  if (!r.typed.isEmpty()) TypeKeys(editor, r.typed);
  EXPECT_EQ(field->Text(), r.expected);
  EXPECT_EQ(field->SelectionStart() + field->SelectionLength(), r.caret);
  EXPECT_EQ(field->SelectedText(), r.selected);
  EXPECT_TRUE(SavesWhole(field->Text()));
}

const auto kRight = std::make_pair(int(Qt::Key_Right), Qt::KeyboardModifiers(Qt::NoModifier));
const auto kLeft = std::make_pair(int(Qt::Key_Left), Qt::KeyboardModifiers(Qt::NoModifier));
const auto kShiftRight = std::make_pair(int(Qt::Key_Right), Qt::KeyboardModifiers(Qt::ShiftModifier));
const auto kDelete = std::make_pair(int(Qt::Key_Delete), Qt::KeyboardModifiers(Qt::NoModifier));
const auto kBackspace = std::make_pair(int(Qt::Key_Backspace), Qt::KeyboardModifiers(Qt::NoModifier));

INSTANTIATE_TEST_SUITE_P(
    Keys, PasswordKeys,
    ::testing::Values(
        PasswordKeysRow{"RightStepsOverThePair", {kRight, kRight}, {}, "a" + kGrin + kAcute + "b", 2, {}},
        PasswordKeysRow{"LeftStepsBackOverIt", {kRight, kRight, kLeft}, {}, "a" + kGrin + kAcute + "b", 1, {}},
        PasswordKeysRow{"TypedAfterThePair", {kRight, kRight}, "z", "a" + kGrin + "z" + kAcute + "b", 3, {}},
        PasswordKeysRow{"DeleteTakesThePairWhole", {kRight, kDelete}, {}, "a" + kAcute + "b", 1, {}},
        PasswordKeysRow{"ShiftRightSelectsThePair", {kRight, kShiftRight}, {}, "a" + kGrin + kAcute + "b", 2, kGrin},
        // Qt's own: Backspace takes a pair whole, a combining mark alone.
        PasswordKeysRow{"BackspaceTakesThePairWhole", {kRight, kRight, kBackspace}, {}, "a" + kAcute + "b", 1, {}},
        PasswordKeysRow{"DeleteTakesAMarkAlone", {kRight, kRight, kRight, kDelete}, {}, "a" + kGrin + "eb", 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click where Qt's echo puts the caret between the pair's two marks: the
// caret goes after the character.
TEST_F(WholeCharacters, APasswordClickBetweenAPairsMarksGoesAfterIt) {
  auto* field = Shown(new DesktopTextField);
  field->Password(true);
  field->Text("a" + kGrin + "b");
  auto* line = field->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  line->setCursorPosition(2);  // between the halves, as Qt's echo lays them
  const QPoint between = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  line->setCursorPosition(0);
  realinput::Click(line, between);
  EXPECT_EQ(line->cursorPosition(), 3);
  TypeKeys(line, "z");
  EXPECT_EQ(field->Text(), "a" + kGrin + "zb");
}

// ---------------------------------------------------------------------------
// The area's paste loses halves of pairs that stand alone
// ---------------------------------------------------------------------------

struct AreaPasteRow {
  const char* name;
  bool styled;
  QString clip;
  QString expected;
};

class AreaPaste : public WholeCharacters, public ::testing::WithParamInterface<AreaPasteRow> {};

TEST_P(AreaPaste, TakesWholeCharactersOnly) {
  const AreaPasteRow& r = GetParam();
  auto* area = Shown(new DesktopTextArea);
  area->AllowStyledText(r.styled);
  area->Text("ab");
  area->SelectionStart(2);
  PasteKeys(EditorOf(area), r.clip);
  EXPECT_EQ(area->Text(), r.expected);
  EXPECT_TRUE(SavesWhole(area->Text()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AreaPaste,
    ::testing::Values(AreaPasteRow{"ALoneHalf", false, "x" + kHigh + "y", "abxy"},
                      AreaPasteRow{"ALoneHalfStyled", true, "x" + kHigh + "y", "abxy"},
                      AreaPasteRow{"ALoneLowHalfLast", false, "x" + QString(QChar(0xDE00)), "abx"},
                      AreaPasteRow{"TwoPairs", false, kGrin + kBeam, "ab" + kGrin + kBeam},
                      AreaPasteRow{"APairAfterACombiningMark", true, kAcute + kGrin, "ab" + kAcute + kGrin},
                      AreaPasteRow{"Letters", false, "cd", "abcd"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// AddText leaves the area's caret and selection where they were
// ---------------------------------------------------------------------------

struct AddRow {
  const char* name;
  int start, length;
};

class AddTextKeeps : public WholeCharacters, public ::testing::WithParamInterface<AddRow> {};

TEST_P(AddTextKeeps, TheSelectionAndTheCaret) {
  const AddRow& r = GetParam();
  auto* area = Shown(new DesktopTextArea);
  area->Text("abc");
  QWidget* editor = EditorOf(area);
  // Made by the keys: the caret to the selection's start, Shift+Right over it.
  realinput::Key(editor, Qt::Key_Home);
  for (int i = 0; i < r.start; ++i) realinput::Key(editor, Qt::Key_Right);
  for (int i = 0; i < r.length; ++i) realinput::Key(editor, Qt::Key_Right, Qt::ShiftModifier);
  const QString selected = area->SelectedText();
  ASSERT_EQ(area->SelectionStart(), r.start);
  ASSERT_EQ(area->SelectionLength(), r.length);
  area->AddText("\ndef\n");
  EXPECT_EQ(area->Text(), "abc\ndef\n");
  EXPECT_EQ(area->SelectionStart(), r.start);
  EXPECT_EQ(area->SelectionLength(), r.length);
  EXPECT_EQ(area->SelectedText(), selected);
  // Typing goes on where the caret was.
  TypeKeys(editor, "z");
  EXPECT_TRUE(area->Text().startsWith(QStringLiteral("abc").left(r.start) + "z"));
}

INSTANTIATE_TEST_SUITE_P(Table, AddTextKeeps,
                         ::testing::Values(AddRow{"AllOfIt", 0, 3}, AddRow{"ToTheEnd", 1, 2},
                                           AddRow{"TheFirstLetter", 0, 1}, AddRow{"TheCaretAtTheEnd", 3, 0},
                                           AddRow{"TheCaretAtTheStart", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Select-all by Control+A, then a second AddText: the selection is still
// the first text only.
TEST_F(WholeCharacters, AddTextAfterSelectAllKeepsTheSelectionToTheOldText) {
  auto* area = Shown(new DesktopTextArea);
  area->AddText("one\n");
  realinput::Key(EditorOf(area), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  ASSERT_EQ(area->SelectedText(), "one\n");
  area->AddText("two\n");
  EXPECT_EQ(area->SelectedText(), "one\n");
  EXPECT_EQ(area->SelectionStart(), 0);
  EXPECT_EQ(area->SelectionLength(), 4);
}

}  // namespace
