// The UUID window opened from its card: each "Next 10" adds ten version-7
// lines whose time lies between the Unix milliseconds read just before and
// after the press (the source reads SQLite's clock, not the fake one), keeps
// the lines before, and scrolls the last into view; the lines are no step of
// the user's undo history.

#include "UtilityDemoTestSupport.h"

#include "demos/utilities/windowUUID.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/values/Text.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

namespace {

class UUIDWindow : public utilitydemotest::UtilityDemoTest {};

}  // namespace

TEST_F(UUIDWindow, NextTenAddsTenVersionSevenLinesAndKeepsTheEndInView) {
  windowUUID* w = OpenFromCard<windowUUID>(QStringLiteral("UUID"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->TextArea1()->Text().isEmpty());
  EXPECT_TRUE(w->TextArea1()->ReadOnly());
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  w->buttonGenerate()->Press();
  const qint64 after = QDateTime::currentMSecsSinceEpoch();
  const QString text = w->TextArea1()->Text();
  ASSERT_EQ(text.size(), 370);
  EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
  const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 10);
  static const QRegularExpression form(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
  for (const QString& line : lines) {
    EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    const qint64 ms = (line.left(8) + line.mid(9, 4)).toLongLong(nullptr, 16);
    // The database's clock counts in Julian days: its millisecond can round
    // down one below the wall clock's.
    EXPECT_GE(ms, before - 1);
    EXPECT_LE(ms, after);
  }
  auto* editor = w->TextArea1()->findChild<QTextEdit*>();
  ASSERT_NE(editor, nullptr);
  for (int press = 2; press <= 6; ++press) {
    editor->verticalScrollBar()->setValue(0);  // the user looked elsewhere
    w->buttonGenerate()->Press();
    EXPECT_EQ(w->TextArea1()->Text().count(QLatin1Char('\n')), 10 * press);
    EXPECT_TRUE(w->TextArea1()->Text().startsWith(text));
    EXPECT_EQ(editor->verticalScrollBar()->value(), editor->verticalScrollBar()->maximum());
  }
  EXPECT_GT(editor->verticalScrollBar()->maximum(), 0);
}

// The generated lines are the program's, no step of the user's undo
// history: neither Ctrl+Z in the area nor the bar's Edit > Undo takes them
// back, after one press or two.
class UUIDWindowUndo : public UUIDWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(UUIDWindowUndo, LeavesTheGeneratedLines) {
  const bool byMenu = GetParam();
  windowUUID* w = OpenDemo<windowUUID>(QStringLiteral("UUID"));
  ASSERT_NE(w, nullptr);
  auto* editor = w->TextArea1()->findChild<QTextEdit*>();
  ASSERT_NE(editor, nullptr);
  const QPointF middle(w->buttonGenerate()->Width() / 2.0, w->buttonGenerate()->Height() / 2.0);
  realinput::Click(w->buttonGenerate(), middle);
  realinput::Click(w->buttonGenerate(), middle);
  const QString generated = w->TextArea1()->Text();
  ASSERT_EQ(generated.count(QLatin1Char('\n')), 20);
  realinput::Click(editor->viewport(), QPointF(20, 10));
  ASSERT_TRUE(kestova::test::WaitFor([&] { return QApplication::focusWidget() == editor; }))
      << "the area never had the focus";
  int changes = 0;
  w->TextArea1()->TextChanged = [&changes] { ++changes; };
  for (int i = 0; i < 2; ++i) {
    if (byMenu) {
      ASSERT_EQ(menubar::Take(w, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Undo")),
                "");
    } else {
      realinput::Key(w, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    }
  }
  EXPECT_EQ(w->TextArea1()->Text(), generated);
  EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(CtrlZAndTheMenu, UUIDWindowUndo, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "EditUndo" : "CtrlZ");
                         });

// Next 10 leaves the area's selection as the user made it: after
// Control+A in the area, the first ten lines stay selected (and copied by
// Control+C), not the twenty the area then holds; the caret, with no
// selection, stays where it was too.
class UUIDWindowSelection : public UUIDWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(UUIDWindowSelection, NextTenKeepsWhatTheUserSelected) {
  const bool selectAll = GetParam();
  windowUUID* w = OpenDemo<windowUUID>(QStringLiteral("UUID"));
  ASSERT_NE(w, nullptr);
  fw::DesktopTextArea* area = w->TextArea1();
  auto* editor = area->findChild<QTextEdit*>();
  ASSERT_NE(editor, nullptr);
  const QPointF middle(w->buttonGenerate()->Width() / 2.0, w->buttonGenerate()->Height() / 2.0);
  realinput::Click(w->buttonGenerate(), middle);
  const QString first = area->Text();
  ASSERT_EQ(first.count(QLatin1Char('\n')), 10);
  realinput::Click(editor->viewport(), QPointF(20, 10));
  ASSERT_TRUE(kestova::test::WaitFor([&] { return QApplication::focusWidget() == editor; }))
      << "the area never had the focus";
  if (selectAll) realinput::Key(w, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  const int start = area->SelectionStart(), length = area->SelectionLength();
  EXPECT_EQ(length, selectAll ? fw::Length(first) : 0);
  realinput::Click(w->buttonGenerate(), middle);
  ASSERT_EQ(area->Text().count(QLatin1Char('\n')), 20);
  EXPECT_EQ(area->SelectionStart(), start);
  EXPECT_EQ(area->SelectionLength(), length);
  EXPECT_EQ(area->SelectedText(), selectAll ? first : QString());
  if (selectAll) {
    area->SetFocus();
    ASSERT_TRUE(kestova::test::WaitFor([&] { return QApplication::focusWidget() == editor; }));
    QApplication::clipboard()->clear();
    realinput::Key(w, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(QApplication::clipboard()->text(), first);
  }
}

INSTANTIATE_TEST_SUITE_P(SelectAllAndCaret, UUIDWindowSelection, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "SelectAll" : "Caret");
                         });
