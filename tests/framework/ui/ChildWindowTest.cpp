// fw::AdoptChildWindow reads Qt's private widget state only on the Qt release
// it was built against; on any other it only re-parents.

#include "framework/ui/ChildWindow.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct ReleaseCase {
  const char* running;
  bool reaches;
};

class ChildWindowRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ChildWindowRelease, ReachesTheInternalsOnlyOnTheReleaseBuiltAgainst) {
  EXPECT_EQ(fw::detail::ReachesWidgetInternals(GetParam().running), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(Releases, ChildWindowRelease,
                         testing::Values(ReleaseCase{QT_VERSION_STR, true},
                                         // A prefix or an extension of the release is another release.
                                         ReleaseCase{"6", false}, ReleaseCase{QT_VERSION_STR ".1", false},
                                         ReleaseCase{"", false}, ReleaseCase{nullptr, false}));

// Whichever release runs, the window becomes the parent's child window with
// the flags it had.
TEST_P(ChildWindowRelease, AdoptsTheWindowWithItsFlags) {
  auto parent = std::make_unique<QWidget>();
  auto* window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  fw::detail::AdoptChildWindow(window, parent.get(), GetParam().running);
  EXPECT_EQ(window->parentWidget(), parent.get());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
}

}  // namespace
