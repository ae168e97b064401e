#pragma once
// One table of texts with characters beyond the basic plane (two UTF-16
// units each) for the text field's character limit, single-line and
// multi-line, and the steps that type, paste or set each through the shown
// window. Shared by the field's own tests and those of its window.

#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/WholeText.h"

#include "controls/textfield/KestovaTextField.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopTextControl.h"
#include "framework/values/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace wholecharacters {

inline const QString kGrin = QStringLiteral("\U0001F600");
inline const QString kBeam = QStringLiteral("\U0001F601");
inline const QString kAcute = QStringLiteral("e\u0301");
inline const QString kHigh = QString(QChar(0xD83D));

enum class Way { Typed, Pasted, SetByCode };

struct PairRow {
  const char* name;
  bool multiline;
  int limit;
  QString start;
  int caret;  // in characters
  Way way;
  QString input;
  QString expected;
  int beeps;
  friend void PrintTo(const PairRow& r, std::ostream* os) { *os << r.name; }
};

inline std::vector<PairRow> Rows() {
  return {
      // The text area: its keys are refused by the characters it holds, and
      // what comes in is cut in whole characters.
      {"AreaAPairFillsTheLimit", true, 5, "abcd", 4, Way::Typed, kGrin, "abcd" + kGrin, 0},
      {"AreaAPairTypedBeforeAPair", true, 5, "ab" + kGrin, 2, Way::Typed, kBeam, "ab" + kBeam + kGrin, 0},
      {"AreaALetterAfterAPairBelowTheLimit", true, 5, "ab" + kGrin + "c", 4, Way::Typed, "d",
       "ab" + kGrin + "cd", 0},
      {"AreaAPairAtTheLimitBeeps", true, 5, "abc" + kGrin + "d", 5, Way::Typed, kBeam, "abc" + kGrin + "d", 1},
      {"AreaAPairAfterACombiningMark", true, 4, kAcute + "a", 3, Way::Typed, kGrin, kAcute + "a" + kGrin, 0},
      {"AreaTwoPairsPastedOverTheLimit", true, 3, "a", 1, Way::Pasted, kGrin + kBeam + "x", "a" + kGrin + kBeam, 0},
      {"AreaAPairPastedOverTheLimit", true, 3, "ab", 2, Way::Pasted, kGrin + "c", "ab" + kGrin, 0},
      {"AreaAPairPastedAfterACombiningMark", true, 4, kAcute, 2, Way::Pasted, kGrin + "xy", kAcute + kGrin + "x", 0},
      {"AreaALoneHalfPasted", true, 5, "ab", 2, Way::Pasted, kHigh + "c", "abc", 0},
      {"AreaAPairSetByCodeStaysWhole", true, 2, "", 0, Way::SetByCode, "ab" + kGrin, "ab" + kGrin, 0},
      // The single line: the framework field's own limit.
      {"LineAPairFillsTheLimit", false, 3, "ab", 2, Way::Typed, kGrin, "ab" + kGrin, 0},
      {"LineAPairOverTheLimitIsRefused", false, 2, "ab", 2, Way::Typed, kGrin, "ab", 0},
      {"LineAPairPastedOverTheLimit", false, 3, "ab", 2, Way::Pasted, kGrin + "c", "ab" + kGrin, 0},
      {"LineAPairSetByCodeOverTheLimit", false, 3, "", 0, Way::SetByCode, "ab" + kGrin + "c", "ab" + kGrin, 0},
      {"LineALoneHalfPasted", false, 0, "ab", 2, Way::Pasted, "x" + kHigh, "abx", 0},
      // ASCII at and over each limit, as before.
      {"AreaLettersToTheLimitThenABeep", true, 3, "a", 1, Way::Typed, "bcd", "abc", 1},
      {"AreaLettersPastedOverTheLimit", true, 3, "ab", 2, Way::Pasted, "cd", "abc", 0},
      {"LineLettersOverTheLimit", false, 3, "a", 1, Way::Typed, "bcd", "abc", 0},
      {"LineLettersPastedOverTheLimit", false, 3, "ab", 2, Way::Pasted, "cd", "abc", 0},
  };
}

inline QWidget* EditorOf(fw::DesktopTextControl* input) {
  if (auto* line = input->findChild<QLineEdit*>()) return line;
  return input->findChild<QTextEdit*>();
}

inline bool WaitFor(const std::function<bool()>& done) {
  return kestova::test::WaitFor(done, 3000);
}

// Each character as one key, as a keyboard or an input method hands it over.
inline void TypeKeys(QWidget* editor, const QString& text) {
  for (const QString& c : fw::Split(text, QString())) {
    const QChar first = c.at(0);
    int key = Qt::Key_unknown;
    if (first >= u'a' && first <= u'z') key = Qt::Key_A + (first.unicode() - u'a');
    realinput::Key(editor, key, Qt::NoModifier, c);
  }
}

// Runs the row on a field shown on an active window: the limit, the start
// text and caret, then the keys, Control+V or the code; the text is read
// back and must save whole.
inline void Run(KestovaTextField* field, const PairRow& r) {
  int beeps = 0;
  auto previous = fw::System::SetBeepHook([&beeps] { ++beeps; });
  field->Multiline(r.multiline);
  field->MaximumCharactersAllowed(r.limit);
  field->Text(r.start);
  field->SetFocus();
  fw::DesktopTextControl* input = field->InputControl();
  QWidget* editor = EditorOf(input);
  ASSERT_TRUE(WaitFor([editor] { return QApplication::focusWidget() == editor; })) << "the input never had the focus";
  input->SelectionStart(r.caret);
  switch (r.way) {
    case Way::Typed: TypeKeys(editor, r.input); break;
    case Way::Pasted:
      QGuiApplication::clipboard()->setText(r.input);
      realinput::Key(editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
      break;
    case Way::SetByCode: field->Text(r.input); break;
  }
  fw::System::SetBeepHook(previous);
  EXPECT_EQ(field->Text(), r.expected);
  EXPECT_EQ(beeps, r.beeps);
  EXPECT_TRUE(testsupport::SavesWhole(field->Text()));
}

}  // namespace wholecharacters
