// The HTML label and the fade panel. Ratios to read:
//  - BM_LabelRender/20000 over BM_LabelRender/2000: a whole rendering (rows
//    walked, measured, drawn and placed, links recorded), what a paint
//    after a change of text costs, for ten times the characters (at most 11x).
//  - BM_LabelOpenTags/50 over BM_LabelOpenTags/0: the same text under fifty
//    tags left open on every row, against none (at most 2x): the style is
//    built once per change of the open list, not once per character.
//  - BM_FadePanelPaint/800 over BM_FadePanelPaint/400: a paint that redraws
//    the gradient (a stop changed) at 800 x 600 against 400 x 300 (at most 5x).

#include "controls/textdisplay/KestovaFade.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

fw::DesktopWindow* window() {
  static fw::DesktopWindow* w = [] {
    auto* win = new fw::DesktopWindow;
    win->Width(1000);
    win->Height(800);
    win->Show();
    QCoreApplication::processEvents();
    return win;
  }();
  return w;
}

KestovaHTMLLabel* label() {
  static KestovaHTMLLabel* l = [] {
    auto* x = new KestovaHTMLLabel;
    x->Width(600);
    x->Height(400);
    window()->AddControl(x);
    return x;
  }();
  return l;
}

// Rows of 80 characters with a bold word and a link in each.
QString markup(int characters, int openTags) {
  QString row = QString("<b>").repeated(openTags);
  row += "Plain words then <b>bold</b> and <a href=\"https://x.org/?q=1\">a link</a> to close it ok.";
  QString text;
  int count = 0;
  while (count < characters) {
    text += row + "<br>";
    count += 80;
  }
  return text;
}

void BM_LabelRender(benchmark::State& state) {
  KestovaHTMLLabel* l = label();
  l->Text(markup(int(state.range(0)), 0));
  std::vector<KestovaHTMLLabel::LinkRecord> links;
  for (auto _ : state) {
    links.clear();
    benchmark::DoNotOptimize(l->DrawHTMLText(600, 400, &links));
  }
}
BENCHMARK(BM_LabelRender)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LabelOpenTags(benchmark::State& state) {
  KestovaHTMLLabel* l = label();
  l->Text(markup(4000, int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(l->DrawHTMLText(600, 400));
}
BENCHMARK(BM_LabelOpenTags)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_FadePanelPaint(benchmark::State& state) {
  auto* panel = new KestovaFadePanel;
  const int w = int(state.range(0));
  panel->Width(w);
  panel->Height(w * 3 / 4);
  panel->Rotation(30);
  panel->Colors = {fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 255, 0), fw::Color::RGB(0, 0, 255)};
  window()->AddControl(panel);
  QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    panel->Colors[1] = fw::Color::RGB(0, 255, (i++) & 1);  // the gradient is drawn again
    QPainter p(&image);
    panel->render(&p);
  }
  delete panel;
}
BENCHMARK(BM_FadePanelPaint)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace
