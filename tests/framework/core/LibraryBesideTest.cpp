// Libraries loaded when first needed, from the folder of the asking library:
// a function is found by name; a missing library or function raises an
// exception that names the library.

#include "framework/core/Exceptions.h"
#include "framework/core/LibraryBeside.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// The asking library here is the one holding the platform core (the start
// library), whose file lies in the build's library folder.
const void* coreAnchor() { return reinterpret_cast<const void*>(&fw::ResolveBeside); }

const QString kCoreFile = QStringLiteral("libkestova_start.so");

TEST(LibraryBeside, FindsAFunctionOfALibraryBesideTheAsker) {
  // Any exported function will do; this one is ResolveBeside itself.
  void* found = fw::ResolveBeside(coreAnchor(), kCoreFile, "_ZN2fw13ResolveBesideEPKvRK7QStringPKc");
  EXPECT_EQ(found, coreAnchor());
}

struct MissingCase {
  const char* file;
  const char* function;
};

class LibraryBesideMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(LibraryBesideMissing, RaisesNamingTheLibrary) {
  const MissingCase c = GetParam();
  try {
    fw::ResolveBeside(coreAnchor(), QString::fromLatin1(c.file), c.function);
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QString::fromLatin1(c.file)), -1) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryBesideMissing,
                         ::testing::Values(MissingCase{"libkestova_no_such_module.so", "entry"},
                                           MissingCase{"libkestova_start.so", "kestova_no_such_function"}));

}  // namespace
