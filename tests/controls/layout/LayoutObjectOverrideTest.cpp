// The layout record's capability questions, its FontSize and its Refresh
// may be overridden: the subclass overrides all six, so it compiles only
// while each is virtual.

#include "controls/layout/KestovaLayoutObject.h"
#include "framework/ui/DesktopLabel.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"

#include <gtest/gtest.h>

namespace layoutobjectoverride {

// Lets nothing be scaled.
class Pinned : public KestovaLayoutObject {
 public:
  using Base = KestovaLayoutObject;
  using Base::Base;
  kestova::test::OverrideCalls calls;

  bool CanResizeWidth() const override { return calls.Count("CanResizeWidth"), false; }
  bool CanResizeHeight() const override { return calls.Count("CanResizeHeight"), false; }
  bool CanResizeFont() const override { return calls.Count("CanResizeFont"), false; }
  int64_t FontSize() const override { return calls.Count("FontSize"), Base::FontSize(); }
  void FontSize(int64_t value) override { return calls.Count("FontSize="), Base::FontSize(value); }
  void Refresh() override { return calls.Count("Refresh"), Base::Refresh(); }
};

class LayoutObjectOverride : public kestova::test::ControlTest {};

TEST_F(LayoutObjectOverride, TheRecordsAnswersAreTheSubclasss) {
  auto* label = Add<fw::DesktopLabel>(10, 10, 100, 20);
  auto record = fw::New<Pinned>(static_cast<fw::DesktopUIControl*>(label));
  const KestovaLayoutObject& base = *record;
  EXPECT_FALSE(base.CanResizeWidth() || base.CanResizeHeight() || base.CanResizeFont());
  // Set by the constructor from this class's own answer, which C++ gives
  // there: a label's font may be scaled.
  EXPECT_FALSE(record->LockFontSize());
  record->FontSize(14);
  EXPECT_EQ(base.FontSize(), 14);
  record->Refresh();
  EXPECT_EQ(record->calls.Of("FontSize="), 1);
  EXPECT_EQ(record->calls.Of("Refresh"), 1);
}

}  // namespace layoutobjectoverride
