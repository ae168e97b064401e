// The helpers that demonstration window tests read windows with: controls
// found by name and set index at any depth, list rows as text, a window
// rendered offscreen, and a timer's tick run at once.

#include "tests/demos/DemoWindowSupport.h"

#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopGroupBox.h"

#include <gtest/gtest-spi.h>

using namespace fw;

namespace {

// Takes its set index when it is made. Being a class of its own, it also lets the lookup be tested
// with a derived type.
class Member : public DesktopCheckBox {
 public:
  explicit Member(int index) { Index(index); }
};

class DemoWindowSupport : public kestova::test::ControlTest {};

TEST_F(DemoWindowSupport, FindsControlsByNameAndSetIndexInsideContainersAndGroups) {
  auto* box = Add<DesktopContainer>(10, 10, 300, 200);
  auto* group = box->AddNew<DesktopGroupBox>();
  // Both members share a name but lie at different depths, index 1 in the group and index 0 in the
  // container, and index 1 is made first. Only the index can tell them apart, not the order of
  // creation.
  auto* second = new Member(1);
  second->Name(QStringLiteral("cpOne"));
  group->AddControl(second);
  auto* first = new Member(0);
  first->Name(QStringLiteral("cpOne"));
  box->AddControl(first);
  auto* single = window_->AddNew<DesktopCheckBox>();
  single->Name(QStringLiteral("chkBold"));
  // The name is asked for in lower case, so the lookup must ignore case.
  EXPECT_EQ(demotest::ControlOf<Member>(window_, QStringLiteral("cpone"), 1), second);
  EXPECT_EQ(demotest::ControlOf(window_, QStringLiteral("cpOne"), 0), first);
  EXPECT_EQ(demotest::ControlOf<DesktopCheckBox>(window_, QStringLiteral("chkBold")), single);
  // This macro passes only if the statement causes exactly one non-fatal failure whose message
  // contains the given text.
  EXPECT_NONFATAL_FAILURE(demotest::ControlOf(window_, QStringLiteral("cpOne"), 2), "no control cpOne(2)");
  EXPECT_NONFATAL_FAILURE(demotest::ControlOf<DesktopGroupBox>(window_, QStringLiteral("chkBold")),
                          "another class");
}

TEST_F(DemoWindowSupport, GivesListRowsAsTabbedText) {
  auto* list = Add<DesktopListBox>(0, 0, 200, 100);
  list->ColumnCount(2);
  list->AddRow(QStringList{"1", "Opening"});
  // An empty cell keeps its tab, so the row reads as 2 followed by a tab and the columns stay
  // countable.
  list->AddRow(QStringList{"2", ""});
  EXPECT_EQ(demotest::RowsAsText(*list), (QStringList{"1\tOpening", "2\t"}));
}

TEST_F(DemoWindowSupport, RendersAWindowAtBothScales) {
  window_->Width(120);
  window_->Height(80);
  for (double s : {1.0, 2.0}) {
    const QImage image = demotest::RenderWindow(window_, s);
    // The size grows with the scale: 120 by 80 becomes 240 by 160 at 2.0.
    EXPECT_EQ(image.size(), QSize(int(120 * s), int(80 * s)));
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 255, 255));
  }
}

TEST_F(DemoWindowSupport, RunsATimersTickAtOnceAsTheClockWould) {
  Timer timer;
  int ticks = 0;
  // Starts with a value the single tick must not show, so the Off checked below was really seen
  // inside the action.
  Timer::RunModes modeSeen = Timer::RunModes::Multiple;
  timer.Action = [&] {
    ++ticks;
    modeSeen = timer.RunMode();
  };
  timer.RunMode(Timer::RunModes::Single);
  demotest::RunTimerAction(timer);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(modeSeen, Timer::RunModes::Off) << "a single tick turns the timer off first";
  demotest::RunTimerAction(timer);  // off: nothing
  EXPECT_EQ(ticks, 1);
  timer.RunMode(Timer::RunModes::Multiple);
  timer.Period(100);
  Advance(250);  // the fake clock drives it too
  // With a period of 100, the 250 cover the ticks at 100 and 200, which makes three with the
  // first.
  EXPECT_EQ(ticks, 3);
}

}  // namespace
