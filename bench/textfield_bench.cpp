// The decorated text field, 250 x 28 points painted at scale factor 2: a
// Solid, valid field with a line, an icon, a clear cross and text. Ratio to
// read:
//  - BM_TextFieldPaint/1 over BM_TextFieldPaint/0: a paint at full glow
//    (pulseAmount_ 10: a lightened fill and the line drawn with a shadow of
//    blur 20) against the same paint without the pulse. At most 3. The
//    line and its glow are kept while the strength holds (the pulse holds
//    each strength over several 10 ms ticks).
//  - BM_TextFieldPaintPulseStep over BM_TextFieldPaint/0: every paint at a
//    new strength (9 and 10 in turn), so every paint blurs the line anew:
//    the cost of a tick that moves the glow.

#include "bench/support/BenchMain.h"
#include "controls/textfield/KestovaTextField.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

// Reaches the glow's strength, which the pulse's timer sets otherwise.
class GlowField : public KestovaTextField {
 public:
  void Glow(bool on) {
    IsPulsing(on);
    pulseAmount_ = on ? 10 : 0;
  }
  void Strength(int amount) { pulseAmount_ = amount; }
};

GlowField* sharedField() {
  static GlowField* field = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(400);
    window->Height(100);
    auto* f = new GlowField;
    f->Left(20);
    f->Top(40);
    f->Width(250);
    f->Height(28);
    f->Type(KestovaTextField::Types::Solid);
    f->State(KestovaTextField::States::Valid);
    f->HasBorder(true);
    f->HasClearButton(true);
    auto icon = fw::New<fw::Picture>(32, 32);
    icon->Graphics().FillOval(0, 0, 32, 32);
    f->Icon(icon);
    f->IconColorized(true);
    f->Text("Some text to show");
    window->AddControl(f);
    window->Show();
    QCoreApplication::processEvents();
    return f;
  }();
  return field;
}

void BM_TextFieldPaint(benchmark::State& state) {
  GlowField* field = sharedField();
  field->Glow(state.range(0) != 0);
  const double s = field->devicePixelRatioF();
  QImage image(int(250 * s), int(28 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  for (auto _ : state) {
    QPainter p(&image);
    field->render(&p);
  }
  field->Glow(false);
}
BENCHMARK(BM_TextFieldPaint)->Arg(0)->Arg(1);

void BM_TextFieldPaintPulseStep(benchmark::State& state) {
  GlowField* field = sharedField();
  field->Glow(true);
  const double s = field->devicePixelRatioF();
  QImage image(int(250 * s), int(28 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  int i = 0;
  for (auto _ : state) {
    field->Strength(9 + (i++ % 2));
    QPainter p(&image);
    field->render(&p);
  }
  field->Glow(false);
}
BENCHMARK(BM_TextFieldPaintPulseStep);

}  // namespace
