#pragma once
// The four sets of file types that the demonstration windows hand to drop
// targets (the types a control accepts) and to file dialogs (their filters).
// The start-up fills each set once, in the order AnyTypes, ImageWellDropTypes,
// ImageTypes, PDFFileTypeGroup, registering every type; before that every
// type accessor returns Nil. All returns the set's fixed text.

#include "framework/core/Ref.h"
#include "framework/io/FileType.h"

#include <QString>

namespace AnyTypes {
void Initialize();
fw::Ref<fw::FileType> Any();
QString All();  // "special/any"
}  // namespace AnyTypes

namespace ImageWellDropTypes {
void Initialize();
fw::Ref<fw::FileType> Pict();
fw::Ref<fw::FileType> Png();
fw::Ref<fw::FileType> Bmp();
fw::Ref<fw::FileType> Tiff();
fw::Ref<fw::FileType> Jpeg();
fw::Ref<fw::FileType> Supported();
QString All();
}  // namespace ImageWellDropTypes

namespace ImageTypes {
void Initialize();
fw::Ref<fw::FileType> JPEGImage();
fw::Ref<fw::FileType> GIFImage();
fw::Ref<fw::FileType> PNGImage();
QString All();  // ";": the three types have no names
}  // namespace ImageTypes

namespace PDFFileTypeGroup {
void Initialize();
fw::Ref<fw::FileType> PDFdocument();
}  // namespace PDFFileTypeGroup
