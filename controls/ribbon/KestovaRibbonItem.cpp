#include "controls/ribbon/KestovaRibbonItem.h"

#include "framework/values/Random.h"

KestovaRibbonItem::KestovaRibbonItem() : ID(GenerateUUID()) {}

KestovaRibbonItem::~KestovaRibbonItem() = default;

QString KestovaRibbonItem::GenerateUUID() {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  QString id;
  id.reserve(25);
  for (int i = 0; i < 25; ++i) id.append(letters.at(qsizetype(random->InRange(1, 52) - 1)));
  return id;
}

KestovaUpdateInterface* KestovaRibbonItem::mObserver() const {
  if (guarded_ && !observerLife_) return nullptr;
  return observer_;
}

void KestovaRibbonItem::mObserver(KestovaUpdateInterface* observer) {
  observer_ = observer;
  QObject* life = dynamic_cast<QObject*>(observer);
  guarded_ = life != nullptr;
  observerLife_ = life;
  updateObservers(observer);
}

void KestovaRibbonItem::updateObservers(KestovaUpdateInterface*) {}

void KestovaRibbonItem::report(const char* key) { reportTo(mObserver(), key); }
