#include "controls/accordion/KestovaAccordionItem.h"

#include "controls/accordion/KestovaAccordion.h"
#include "framework/core/Exceptions.h"

KestovaAccordionItem::KestovaAccordionItem(fw::Ref<fw::Picture> icon, const QString& caption,
                                           fw::DesktopContainer* container)
    : mCaption(caption), mChildContainer(container), mIcon(std::move(icon)) {
  if (!container)
    throw fw::NilObjectException(QStringLiteral("KestovaAccordionItem: the child container is Nil"));
  ExpandedHeight = container->Height();
  setupContainer();
}

KestovaAccordionItem::KestovaAccordionItem(const QString& caption, fw::DesktopContainer* container)
    : KestovaAccordionItem(nullptr, caption, container) {}

KestovaAccordionItem::~KestovaAccordionItem() = default;

KestovaAccordion* KestovaAccordionItem::Observer() const {
  return observerLife_ ? dynamic_cast<KestovaAccordion*>(mObserver) : nullptr;
}

void KestovaAccordionItem::observe(KestovaUpdateInterface* observer, QObject* life) {
  mObserver = observer;
  observerLife_ = life;
}

void KestovaAccordionItem::report(const char* key) {
  if (observerLife_) reportTo(mObserver, key);
}

void KestovaAccordionItem::setupContainer() {
  if (mChildContainer) mChildContainer->Height(mExpanded ? int(ExpandedHeight) : 0);
}
