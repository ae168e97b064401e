#pragma once
// The generated catalogue as data, in the name table's order, and the seam
// that lets tests watch (or fail) the lookups.

#include "controls/nsimages/KestovaNSImages.h"

#include <array>
#include <functional>

namespace KestovaNSImages {

struct TableEntry {
  const char* accessor;
  const char* systemName;
  const char* key;
  fw::Ref<fw::Picture> (*image)(int64_t width, int64_t height);
};

const std::array<TableEntry, AccessorCount>& Table();

// While set, FromName answers through this instead of the platform; an empty
// function restores the platform.
using Lookup = std::function<fw::Ref<fw::Picture>(const QString& systemName, int64_t width, int64_t height)>;
void SetLookupForTesting(Lookup lookup);

}  // namespace KestovaNSImages
