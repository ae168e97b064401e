/*
 * Stamps each reported change with a fresh version, then passes its key to the observing list
 * while that list exists.
 */
#include "controls/tasklist/KestovaTaskListItem.h"

#include "controls/tasklist/KestovaTaskList.h"

KestovaTaskListItem::KestovaTaskListItem(const QString& title, const QString& content, bool canClose,
                                         bool editable)
    : canClose_(canClose), content_(content), editable_(editable), title_(title) {}

KestovaTaskListItem::~KestovaTaskListItem() = default;

uint64_t KestovaTaskListItem::nextVersion() {
  static uint64_t last = 0;  // main thread only
  return ++last;
}

// The guard is tested first: observer_ dangles once the list is destroyed.
KestovaTaskList* KestovaTaskListItem::Observer() const {
  return observerLife_ ? dynamic_cast<KestovaTaskList*>(observer_) : nullptr;
}

void KestovaTaskListItem::observe(KestovaUpdateInterface* observer, QObject* life) {
  observer_ = observer;
  observerLife_ = life;
}

// The version changes first, so a list that measures during the report sees the new one.
void KestovaTaskListItem::report(const char* key) {
  version_ = nextVersion();
  if (observerLife_) reportTo(observer_, key);
}
