/*
 * Detects changed pictures by comparing each object and its generation with the pair stored
 * earlier, and passes item changes to an observer. Note stores such a pair under the address of
 * the field, IsCurrent only compares, and both TakeIn forms compare and then store. The list form
 * keeps its own record, apart from the field notes.
 */
#include "foundation/base/KestovaItemKit.h"

#include "framework/core/Variant.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <atomic>

namespace KestovaSuite {

namespace {
uint64_t generationOf(const fw::Picture* p) { return p ? p->Generation() : 0; }
}  // namespace

uint64_t LatestGeneration(std::initializer_list<const fw::Picture*> pictures) {
  uint64_t g = 0;
  for (const fw::Picture* p : pictures) g = std::max(g, generationOf(p));
  return g;
}

bool HeldPictures::IsCurrent(const fw::Ref<fw::Picture>& field) const {
  for (const Field& f : fields_)
    if (f.field == &field) return f.picture == field.get() && f.generation == generationOf(field.get());
  return !field;
}

namespace {
std::atomic<uint64_t> notes{0};
}  // namespace

uint64_t HeldPictures::NoteCount() { return notes.load(std::memory_order_relaxed); }

void HeldPictures::Note(const fw::Ref<fw::Picture>& field, uint8_t what) {
  // Relaxed order is enough: the counter publishes no other data.
  notes.fetch_add(1, std::memory_order_relaxed);
  const Field now{&field, field.get(), generationOf(field.get()), what};
  for (Field& f : fields_)
    if (f.field == &field) {
      f = now;
      return;
    }
  fields_.push_back(now);
}

uint8_t HeldPictures::TakeIn() {
  uint8_t changed = 0;
  for (Field& f : fields_) {
    // Reads through the stored address, so a noted field must still exist here.
    const fw::Picture* p = f.field->get();
    const uint64_t g = generationOf(p);
    if (p == f.picture && g == f.generation) continue;
    f.picture = p;
    f.generation = g;
    // If fields noted with 1 and 4 both changed, the result is 5; an immediate second call gives
    // 0.
    changed |= f.what;
  }
  return changed;
}

bool HeldPictures::TakeIn(const std::vector<const fw::Picture*>& pictures) {
  // Comparing sizes first keeps list_[i] in range.
  bool same = pictures.size() == list_.size();
  for (size_t i = 0; same && i < pictures.size(); ++i)
    same = list_[i].first == pictures[i] && list_[i].second == generationOf(pictures[i]);
  if (same) return false;
  list_.clear();
  for (const fw::Picture* p : pictures) list_.emplace_back(p, generationOf(p));
  return true;
}

ItemKit::~ItemKit() = default;

void ItemKit::reportTo(KestovaUpdateInterface* observer, const char* key) {
  if (!observer) return;
  // Holding self keeps the item alive until UpdateProperty returns.
  std::shared_ptr<fw::Object> self = weak_from_this().lock();
  observer->UpdateProperty(self ? fw::Variant(fw::Ref<fw::Object>(self)) : fw::Variant(),
                           key ? QString::fromLatin1(key) : QString());
}

}  // namespace KestovaSuite
