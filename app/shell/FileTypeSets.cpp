/*
 * Builds the file types from literal rows and holds them in file-local references, one group per
 * namespace. Each Initialize sends its rows through makeType, and the accessors then hand out the
 * stored references without building anything. InitFileTypes runs the four Initialize functions
 * before Run makes the App object. A second Initialize would put new objects in the references.
 */
#include "app/shell/FileTypeSets.h"

namespace {

// Rows fill this by position and every field is a const char*, so two swapped values still
// compile; a reordered field means reordering every row.
struct TypeFields {
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
  const char* mimeType;
  const char* conformsTo;
  const char* uti;  // nullptr: not set
};

constexpr const char* kData = ", public.data";

// Makes the type, sets its fields in the design's order and registers it.
fw::Ref<fw::FileType> makeType(const TypeFields& f) {
  auto type = fw::New<fw::FileType>();
  // fromLatin1 reads one byte as one character, so the literals must stay within Latin-1.
  type->Name(QString::fromLatin1(f.name));
  type->Extensions(QString::fromLatin1(f.extensions));
  type->MacType(QString::fromLatin1(f.macType));
  type->MacCreator(QString::fromLatin1(f.macCreator));
  type->MIMEType(QString::fromLatin1(f.mimeType));
  type->Imported(true);
  type->ConformsTo(QString::fromLatin1(f.conformsTo));
  // Skipped for a null uti, because the setter should not be called with a null string turned
  // empty; only the "special/any" and PDF rows supply one.
  if (f.uti) type->UTI(QString::fromLatin1(f.uti));
  (void)type->ToString();
  return type;
}

}  // namespace

// ---- AnyTypes -----------------------------------------------------------------

namespace AnyTypes {
namespace {
fw::Ref<fw::FileType> any;
}
void Initialize() { any = makeType({"special/any", "", "????", "", "", kData, "public.data"}); }
fw::Ref<fw::FileType> Any() { return any; }
QString All() { return QStringLiteral("special/any"); }
}  // namespace AnyTypes

// ---- ImageWellDropTypes ------------------------------------------------------------

namespace ImageWellDropTypes {
namespace {
// The png and jpeg here are separate objects from those in ImageTypes.
fw::Ref<fw::FileType> pict, png, bmp, tiff, jpeg, supported;
}
void Initialize() {
  pict = makeType({"PICT Files", ".pict", "PICT", "prvw", "", kData, nullptr});
  png = makeType({"PNG Files", ".png", "PNGf", "ogle", "", kData, nullptr});
  bmp = makeType({"BMP Files", ".bmp;.xbm", "BMP", "prvw", "", kData, nullptr});
  tiff = makeType({"TIFF Files", ".tiff", "TIFF", "prvw", "", kData, nullptr});
  jpeg = makeType({"JPEG Files", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", "", kData, nullptr});
  // Repeats by hand the extensions of the five types above, 1 + 1 + 2 + 1 + 4 = 9, so an extension
  // added to one of them must be added here too.
  supported = makeType({"All Supported Formats", ".bmp;.xbm;.pict;.png;.tiff;.jfif;.jpe;.jpeg;.jpg", "????",
                        "????", "", kData, nullptr});
}
fw::Ref<fw::FileType> Pict() { return pict; }
fw::Ref<fw::FileType> Png() { return png; }
fw::Ref<fw::FileType> Bmp() { return bmp; }
fw::Ref<fw::FileType> Tiff() { return tiff; }
fw::Ref<fw::FileType> Jpeg() { return jpeg; }
fw::Ref<fw::FileType> Supported() { return supported; }
// Spells out the six names again; renaming a type above does not change this text.
QString All() {
  return QStringLiteral("PICT Files;PNG Files;BMP Files;TIFF Files;JPEG Files;All Supported Formats");
}
}  // namespace ImageWellDropTypes

// ---- ImageTypes ------------------------------------------------------------------------

namespace ImageTypes {
namespace {
fw::Ref<fw::FileType> jpeg, gif, png;
}
void Initialize() {
  // These rows carry a MIME type and no name, the reverse of the image well's rows.
  jpeg = makeType({"", ".jpg;.jpeg", "", "", "image/jpeg", kData, nullptr});
  gif = makeType({"", ".gif", "", "", "image/gif", kData, nullptr});
  png = makeType({"", ".png", "", "", "image/png", kData, nullptr});
}
fw::Ref<fw::FileType> JPEGImage() { return jpeg; }
fw::Ref<fw::FileType> GIFImage() { return gif; }
fw::Ref<fw::FileType> PNGImage() { return png; }
QString All() { return QStringLiteral(";"); }
}  // namespace ImageTypes

// ---- PDFFileTypeGroup ----------------------------------------------------------------------

namespace PDFFileTypeGroup {
namespace {
fw::Ref<fw::FileType> pdf;
}
void Initialize() {
  pdf = makeType({"PDFdocument", ".pdf", "", "", "",
                  "public.data, public.item, public.composite-content, public.content", "com.adobe.pdf"});
}
fw::Ref<fw::FileType> PDFdocument() { return pdf; }
}  // namespace PDFFileTypeGroup
