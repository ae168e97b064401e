#include "controls/tasklist/KestovaTaskListItem.h"

#include "controls/tasklist/KestovaTaskList.h"

KestovaTaskListItem::KestovaTaskListItem(const QString& title, const QString& content, bool canClose,
                                         bool editable)
    : mCanClose(canClose), mContent(content), mEditable(editable), mTitle(title) {}

KestovaTaskListItem::~KestovaTaskListItem() = default;

uint64_t KestovaTaskListItem::nextVersion() {
  static uint64_t last = 0;  // main thread only
  return ++last;
}

KestovaTaskList* KestovaTaskListItem::Observer() const {
  return observerLife_ ? dynamic_cast<KestovaTaskList*>(mObserver) : nullptr;
}

void KestovaTaskListItem::observe(KestovaUpdateInterface* observer, QObject* life) {
  mObserver = observer;
  observerLife_ = life;
}

void KestovaTaskListItem::report(const char* key) {
  if (!mObserver || !observerLife_) return;
  // The item travels as a Ref; one nobody holds (being made or destroyed)
  // has none to hand over.
  std::shared_ptr<fw::Object> self = weak_from_this().lock();
  mObserver->UpdateProperty(self ? fw::Variant(fw::Ref<fw::Object>(self)) : fw::Variant(),
                            QString::fromLatin1(key));
}
