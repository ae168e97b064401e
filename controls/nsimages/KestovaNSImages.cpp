#include "controls/nsimages/KestovaNSImages.h"

#include "controls/nsimages/KestovaNSImagesTable.h"

namespace KestovaNSImages {

namespace {
Lookup& testLookup() {
  static Lookup lookup;
  return lookup;
}
}  // namespace

void SetLookupForTesting(Lookup lookup) { testLookup() = std::move(lookup); }

fw::Ref<fw::Picture> FromName(const QString& systemName, int64_t width, int64_t height) {
  if (const Lookup& lookup = testLookup()) return lookup(systemName, width, height);
  // A platform with named system images would look the name up here.
  return nullptr;
}

fw::Ref<fw::Dictionary> toDictionary() {
  auto table = fw::New<fw::Dictionary>();
  for (const TableEntry& entry : Table()) {
    table->Value(QString::fromLatin1(entry.key), entry.image(32, 32));
  }
  return table;
}

}  // namespace KestovaNSImages
