/*
 * Ties a section's open state to its container's height and passes change keys to the accordion
 * last given to observe, while that lives.
 */
#include "controls/accordion/KestovaAccordionItem.h"

#include "controls/accordion/KestovaAccordion.h"
#include "framework/core/Exceptions.h"

KestovaAccordionItem::KestovaAccordionItem(fw::Ref<fw::Picture> icon, const QString& caption,
                                           fw::DesktopContainer* container)
    : caption_(caption), childContainer_(container), icon_(std::move(icon)) {
  if (!container)
    throw fw::NilObjectException(QStringLiteral("KestovaAccordionItem: the child container is Nil"));
  // Read before setupContainer, which sets the height to 0 as expanded_ starts false; a 200-point
  // container would otherwise be remembered as 0.
  ExpandedHeight = container->Height();
  setupContainer();
}

KestovaAccordionItem::KestovaAccordionItem(const QString& caption, fw::DesktopContainer* container)
    : KestovaAccordionItem(nullptr, caption, container) {}

KestovaAccordionItem::~KestovaAccordionItem() = default;

KestovaAccordion* KestovaAccordionItem::Observer() const {
  // observer_ dangles once the accordion is destroyed, so the guard is tested before the cast.
  return observerLife_ ? dynamic_cast<KestovaAccordion*>(observer_) : nullptr;
}

void KestovaAccordionItem::observe(KestovaUpdateInterface* observer, QObject* life) {
  observer_ = observer;
  observerLife_ = life;
}

void KestovaAccordionItem::report(const char* key) {
  if (observerLife_) reportTo(observer_, key);
}

void KestovaAccordionItem::setupContainer() {
  // The QPointer turns null if the container is destroyed first.
  if (childContainer_) childContainer_->Height(expanded_ ? int(ExpandedHeight) : 0);
}
