// The four file-type sets: their types, fields, fixed texts and registration.

#include "app/shell/FileTypeSets.h"
#include "app/shell/Startup.h"
#include "framework/io/FileType.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each row of this table pairs a file type's accessor with the texts expected of it, and the tests
// walk the rows instead of naming every type. The accessor is held as a function pointer, not as a
// reference already fetched, because the types are nil until InitFileTypes runs and the table is
// built before that.
struct TypeCase {
  const char* label;
  fw::Ref<fw::FileType> (*accessor)();
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
  const char* mimeType;
  const char* conformsTo;
  const char* uti;
};

// The leading comma and space belong to the expected value, since ConformsTo is compared character
// for character. The PDFdocument row spells out its own list without them.
const char* const kData = ", public.data";

// Row order matters: the registration test matches these rows one by one against the end of the
// registry, so a new type belongs at its place in that order.
const std::vector<TypeCase> kTypes = {
    {"AnyTypes.Any", AnyTypes::Any, "special/any", "", "????", "", "", kData, "public.data"},
    {"Pict", ImageWellDropTypes::Pict, "PICT Files", ".pict", "PICT", "prvw", "", kData, ""},
    {"Png", ImageWellDropTypes::Png, "PNG Files", ".png", "PNGf", "ogle", "", kData, ""},
    {"Bmp", ImageWellDropTypes::Bmp, "BMP Files", ".bmp;.xbm", "BMP", "prvw", "", kData, ""},
    {"Tiff", ImageWellDropTypes::Tiff, "TIFF Files", ".tiff", "TIFF", "prvw", "", kData, ""},
    {"Jpeg", ImageWellDropTypes::Jpeg, "JPEG Files", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", "", kData, ""},
    {"Supported", ImageWellDropTypes::Supported, "All Supported Formats",
     ".bmp;.xbm;.pict;.png;.tiff;.jfif;.jpe;.jpeg;.jpg", "????", "????", "", kData, ""},
    {"JPEGImage", ImageTypes::JPEGImage, "", ".jpg;.jpeg", "", "", "image/jpeg", kData, ""},
    {"GIFImage", ImageTypes::GIFImage, "", ".gif", "", "", "image/gif", kData, ""},
    {"PNGImage", ImageTypes::PNGImage, "", ".png", "", "", "image/png", kData, ""},
    {"PDFdocument", PDFFileTypeGroup::PDFdocument, "PDFdocument", ".pdf", "", "", "",
     "public.data, public.item, public.composite-content, public.content", "com.adobe.pdf"},
};

}  // namespace

TEST(FileTypes, AreNilUntilTheStartUpInitialisesThem) {
  // The types are process-wide and no test here resets them, so the nil state can be seen only
  // before any other test initialises them. One accessor stands for all of them.
  if (AnyTypes::Any()) GTEST_SKIP() << "initialised by an earlier test of this process";
  for (const TypeCase& c : kTypes) EXPECT_FALSE(c.accessor()) << c.label;
}

TEST(FileTypes, HoldTheirFieldsAfterInitialisation) {
  KestovaStartup::InitFileTypes();
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.label);
    fw::Ref<fw::FileType> type = c.accessor();
    // Stops here on nil, as the lines below dereference the type.
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Name(), QString::fromLatin1(c.name));
    EXPECT_EQ(type->Extensions(), QString::fromLatin1(c.extensions));
    EXPECT_EQ(type->MacType(), QString::fromLatin1(c.macType));
    EXPECT_EQ(type->MacCreator(), QString::fromLatin1(c.macCreator));
    EXPECT_EQ(type->MIMEType(), QString::fromLatin1(c.mimeType));
    EXPECT_EQ(type->ConformsTo(), QString::fromLatin1(c.conformsTo));
    EXPECT_EQ(type->UTI(), QString::fromLatin1(c.uti));
    EXPECT_TRUE(type->Imported());
    EXPECT_TRUE(type->IsRegistered());
  }
}

TEST(FileTypes, AreRegisteredInSetOrderAndTypeOrder) {
  KestovaStartup::InitFileTypes();
  const std::vector<fw::Ref<fw::FileType>> registered = fw::FileType::Registered();
  // At least, not equal: the registry may hold more than this table's 11 types. The check also
  // keeps the unsigned subtraction below from wrapping; with 22 registered, the comparison starts
  // at index 11.
  ASSERT_GE(registered.size(), kTypes.size());
  // The latest initialisation's types close the registry, in order.
  const size_t first = registered.size() - kTypes.size();
  for (size_t i = 0; i < kTypes.size(); ++i)
    EXPECT_EQ(registered[first + i].get(), kTypes[i].accessor().get()) << kTypes[i].label;
}

TEST(FileTypes, FixedTextsOfTheSets) {
  EXPECT_EQ(AnyTypes::All(), QStringLiteral("special/any"));
  EXPECT_EQ(ImageWellDropTypes::All(),
            QStringLiteral("PICT Files;PNG Files;BMP Files;TIFF Files;JPEG Files;All Supported Formats"));
  // A literal of its own, not the three empty names of this set joined together.
  EXPECT_EQ(ImageTypes::All(), QStringLiteral(";"));
  KestovaStartup::InitFileTypes();
  // What the image well's open dialog receives as its filter.
  EXPECT_EQ(ImageWellDropTypes::Supported()->ToString(), QStringLiteral("All Supported Formats"));
}
