// A key typed into a long spell-checked text area, with the set-up's
// American English dictionary. Ratio to read:
//  - BM_KeyInALongArea/10000/1 over BM_KeyInALongArea/10000/0: a letter typed
//    at the end of an area of 10,000 paragraphs with spell checking on,
//    against the same without. Checking runs again for the paragraph the key
//    changed only, so the ratio stays near 1, not near the 10,000-fold work
//    of checking the whole text again.
//  - BM_KeyInALongArea/10000/1 over BM_KeyInALongArea/10/1: the same key in
//    an area of 10 paragraphs. What grows with the text is the editor's own
//    work (reading the whole text to tell a change), not the checking.

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <map>

namespace {

// One window per size and setting, made once: a sentence with a misspelled
// word per paragraph.
fw::DesktopTextArea* areaFor(int paragraphs, bool spellChecking) {
  static std::map<std::pair<int, bool>, fw::DesktopTextArea*> made;
  fw::DesktopTextArea*& area = made[{paragraphs, spellChecking}];
  if (area) return area;
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  auto* window = new fw::DesktopWindow;
  window->Width(400);
  window->Height(300);
  area = new fw::DesktopTextArea;
  area->Width(380);
  area->Height(280);
  area->AllowSpellChecking(spellChecking);
  window->AddControl(area);
  QString text;
  for (int i = 0; i < paragraphs; ++i) text += QStringLiteral("The quick brwon fox jumps over the lazy dog %1.\n").arg(i);
  area->Text(text);
  window->Show();
  QCoreApplication::processEvents();
  area->SetFocus();
  auto* editor = area->findChild<QTextEdit*>();
  editor->moveCursor(QTextCursor::End);
  return area;
}

void BM_KeyInALongArea(benchmark::State& state) {
  fw::DesktopTextArea* area = areaFor(int(state.range(0)), state.range(1) != 0);
  QWidget* editor = area->findChild<QTextEdit*>();
  for (auto _ : state) {
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(editor, &a);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(editor, &back);
  }
}
BENCHMARK(BM_KeyInALongArea)->Args({10, 1})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
