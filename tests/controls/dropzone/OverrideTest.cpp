// The drop zone's file list operations may be overridden: the subclass
// overrides all five, so it compiles only while each is virtual; the
// indexed ones guard with the list itself.

#include "controls/dropzone/KestovaDropzone.h"
#include "framework/io/FolderItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"

#include <gtest/gtest.h>

namespace dropzoneoverride {

class Overriding : public KestovaDropzone {
 public:
  using Base = KestovaDropzone;
  kestova::test::OverrideCalls calls;
  int lastIndex = -2;  // what LastFileIndex answers, when not -2

  void AddFile(fw::Ref<fw::FolderItem> file, int index) override {
    return calls.Count("AddFile"), Base::AddFile(file, index);
  }
  fw::Ref<fw::FolderItem> File(int index) const override { return calls.Count("File"), Base::File(index); }
  int LastFileIndex() const override {
    return calls.Count("LastFileIndex"), lastIndex != -2 ? lastIndex : Base::LastFileIndex();
  }
  void RemoveFile(int index) override { return calls.Count("RemoveFile"), Base::RemoveFile(index); }
  void RemoveAllFiles() override { return calls.Count("RemoveAllFiles"), Base::RemoveAllFiles(); }
};

class DropzoneOverride : public kestova::test::ControlTest {};

// A LastFileIndex that overstates the list lets nothing read past it.
TEST_F(DropzoneOverride, AnOverstatedLastFileIndexReadsNothingPastTheList) {
  auto* zone = Add<Overriding>(10, 10, 300, 200);
  KestovaDropzone& base = *zone;
  const auto file = fw::New<fw::FolderItem>(QStringLiteral("/tmp/a.txt"));
  base.AddFile(file, -1);
  zone->lastIndex = 5;
  EXPECT_EQ(base.LastFileIndex(), 5);
  EXPECT_EQ(base.File(0), file);
  EXPECT_EQ(base.File(3), nullptr);
  base.RemoveFile(3);
  base.RemoveAllFiles();
  EXPECT_EQ(base.File(0), nullptr);
  EXPECT_EQ(zone->calls.Of("AddFile") + zone->calls.Of("File") + zone->calls.Of("RemoveFile") +
                zone->calls.Of("RemoveAllFiles"),
            6);
}

}  // namespace dropzoneoverride
