#pragma once
// The catalogue of the system's named images: one accessor per image (in
// the generated header, from SystemImages.tsv), each asking FromName for its
// system name, and the table of them all by display name. This platform has
// no named system images, so every accessor yields no picture; what the
// catalogue carries is its vocabulary of names.

#include "controls/nsimages/KestovaNSImagesAccessors.h"
#include "framework/core/Dictionary.h"

#include <QString>

namespace KestovaNSImages {

// The one lookup of a system image by name; no picture for any name here.
// Width and height are passed through unread.
fw::Ref<fw::Picture> FromName(const QString& systemName, int64_t width, int64_t height);

// A new table from each image's display name to its accessor's picture at
// 32 x 32, in the catalogue's order. An exception from an accessor passes to
// the caller and no table is returned.
fw::Ref<fw::Dictionary> toDictionary();

}  // namespace KestovaNSImages
