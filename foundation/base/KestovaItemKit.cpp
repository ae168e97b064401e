#include "foundation/base/KestovaItemKit.h"

#include "framework/core/Variant.h"

namespace KestovaSuite {

ItemKit::~ItemKit() = default;

void ItemKit::reportTo(KestovaUpdateInterface* observer, const char* key) {
  if (!observer) return;
  std::shared_ptr<fw::Object> self = weak_from_this().lock();
  observer->UpdateProperty(self ? fw::Variant(fw::Ref<fw::Object>(self)) : fw::Variant(),
                           key ? QString::fromLatin1(key) : QString());
}

}  // namespace KestovaSuite
