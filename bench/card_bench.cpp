// The content card. Ratios to read:
//  - BM_CardPaintAfterIdleMove over BM_CardPaintAfterChange: a mouse move
//    over the card that changes nothing it draws (the pointer stays off the
//    button), then a paint of the card, against a paint after a property
//    changed (the sections measured, wrapped and composed again). Everything
//    the move asks for is counted with it.

#include "bench/support/BenchMain.h"
#include "controls/cards/KestovaCard.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

KestovaCard* sharedCard() {
  static KestovaCard* card = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(400);
    window->Height(600);
    auto* c = new KestovaCard;
    c->Left(20);
    c->Top(20);
    c->Width(300);
    c->Height(200);
    c->Title(QStringLiteral("Quarterly report"));
    c->Header(QStringLiteral("Sales"));
    c->Subheader(QStringLiteral("Up eight percent"));
    c->Content(QStringLiteral("The second quarter closed above the plan in every region but one, "
                              "where a late shipment moved two large orders into July.\nDetails follow."));
    c->Button(QStringLiteral("Open"));
    window->AddControl(c);
    window->Show();
    QCoreApplication::processEvents();
    return c;
  }();
  return card;
}

void paintOnce(KestovaCard& card, QImage& image) {
  QPainter p(&image);
  card.render(&p);
}

void moveTo(QWidget* w, QPointF p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void BM_CardPaintAfterIdleMove(benchmark::State& state) {
  KestovaCard* card = sharedCard();
  QImage image(card->size(), QImage::Format_ARGB32_Premultiplied);
  paintOnce(*card, image);
  int i = 0;
  for (auto _ : state) {
    // Two points in the title bar, far from the button.
    moveTo(card, QPointF(4 + (i++ & 1), 4));
    QCoreApplication::processEvents();
    paintOnce(*card, image);
  }
}
BENCHMARK(BM_CardPaintAfterIdleMove)->Unit(benchmark::kMicrosecond);

void BM_CardPaintAfterChange(benchmark::State& state) {
  KestovaCard* card = sharedCard();
  QImage image(card->size(), QImage::Format_ARGB32_Premultiplied);
  const QString a = card->Subheader(), b = a + QStringLiteral("!");
  int i = 0;
  for (auto _ : state) {
    card->Subheader((i++ & 1) ? a : b);
    paintOnce(*card, image);
  }
  card->Subheader(a);
}
BENCHMARK(BM_CardPaintAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace

