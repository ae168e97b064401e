#include "controls/grid/KestovaGridColumn.h"

KestovaGridColumn::KestovaGridColumn(const QString& id, const QString& title, int64_t width)
    : ID(id), mTitle(title), mWidth(QString::number(width)) {}

KestovaGridColumn::KestovaGridColumn(const QString& id, const QString& title, const QString& width)
    : ID(id), mTitle(title), mWidth(width) {}

KestovaGridColumn::~KestovaGridColumn() = default;

void KestovaGridColumn::observe(KestovaUpdateInterface* observer, QObject* life) {
  mObserver = observer;
  observerLife_ = life;
}

void KestovaGridColumn::report(const char* key) {
  if (observerLife_) reportTo(mObserver, key);
}
