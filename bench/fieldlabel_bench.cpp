// The field label's completion. Ratio to read:
//  - BM_FieldLabelCompletion/100000 over BM_FieldLabelCompletion/10000: a
//    key typed into the attached text field is completed from a list of
//    100,000 values against one of 10,000, the only match standing last.
//    The walk is one pass over the list, so the ratio stays at most 11.

#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <map>

namespace {

struct Setup {
  KestovaFieldLabel* label = nullptr;
  fw::DesktopTextField* field = nullptr;
};

Setup setupFor(int count) {
  static std::map<int, Setup> made;
  Setup& s = made[count];
  if (s.label) return s;
  auto* window = new fw::DesktopWindow;
  window->Width(400);
  window->Height(100);
  s.label = new KestovaFieldLabel;
  s.label->Left(10);
  s.label->Top(10);
  s.label->Width(300);
  s.label->Height(30);
  s.field = new fw::DesktopTextField;
  window->AddControl(s.label);
  window->AddControl(s.field);
  s.label->Field(s.field);
  s.label->AutoComplete(true);
  for (int i = 0; i < count - 1; ++i) s.label->AutoCompleteValues.append(QStringLiteral("value %1").arg(i));
  s.label->AutoCompleteValues.append(QStringLiteral("zebra"));
  window->Show();
  QCoreApplication::processEvents();
  return s;
}

void BM_FieldLabelCompletion(benchmark::State& state) {
  const Setup s = setupFor(int(state.range(0)));
  QWidget* editor = s.field->findChild<QLineEdit*>();
  for (auto _ : state) {
    s.field->Text(QString());  // set by code: not completed
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(editor, &press);
    if (s.field->Text() != QLatin1String("zebra")) state.SkipWithError("not completed");
  }
}
BENCHMARK(BM_FieldLabelCompletion)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
