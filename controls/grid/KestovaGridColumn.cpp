/*
 * Stores a column's width rule as text and forwards its property changes to one observer.
 */
#include "controls/grid/KestovaGridColumn.h"

KestovaGridColumn::KestovaGridColumn(const QString& id, const QString& title, int64_t width)
    : ID(id), title_(title), width_(QString::number(width)) {}

KestovaGridColumn::KestovaGridColumn(const QString& id, const QString& title, const QString& width)
    : ID(id), title_(title), width_(width) {}

KestovaGridColumn::~KestovaGridColumn() = default;

void KestovaGridColumn::observe(KestovaUpdateInterface* observer, QObject* life) {
  observer_ = observer;
  observerLife_ = life;
}

// observer_ is a raw pointer, so observerLife_, null before observe() and after the grid's
// destruction, must gate its use.
void KestovaGridColumn::report(const char* key) {
  if (observerLife_) reportTo(observer_, key);
}
