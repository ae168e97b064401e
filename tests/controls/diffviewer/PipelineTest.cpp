// The comparison pipeline: one worker at a time, results installed on the
// main thread in order, the scroll position restored, nothing after closing.

#include "tests/controls/diffviewer/DiffViewerTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace difftest {
namespace {

using Messages = std::vector<fw::Ref<fw::Dictionary>>;

// Carries no "diffs" entry and isComplete false, so installing it can move the progress but brings
// no result to put in place.
fw::Ref<fw::Dictionary> Progress(double share) {
  auto d = fw::New<fw::Dictionary>();
  d->Value("progress", share);
  d->Value("isComplete", false);
  return d;
}

// The vector is taken by value and moved into the list object, so a test that passes its own
// result keeps a whole copy to compare with viewer->diffs() afterwards.
fw::Ref<fw::Dictionary> Final(std::vector<DiffRangeRef> diffs, double savedScrollY) {
  auto list = fw::New<KestovaProDiffViewerRangeList>();
  list->Items = std::move(diffs);
  auto d = fw::New<fw::Dictionary>();
  d->Value("progress", 1.0);
  d->Value("isComplete", true);
  d->Value("diffs", list);
  d->Value("savedScrollY", savedScrollY);
  return d;
}

using PipelineTest = DiffViewerTest;

TEST_F(PipelineTest, AFreshViewerComparesTwoQuotationMarksWithNothingOnItsFirstPaint) {
  viewer = Add<ViewerProbe>(0, 0, 300, 200);
  EXPECT_EQ(viewer->TextBase(), "\"\"");
  EXPECT_EQ(viewer->ChangeContextLines(), 1);
  EXPECT_EQ(viewer->Mode(), KestovaProDiffViewer::Modes::Inline);
  Open();
  Render(viewer, 1);
  Settle(*viewer);
  // The two marks are ordinary text, not an empty string: one base line, listed as deleted, with
  // no line on the other side.
  EXPECT_EQ(Describe(viewer->diffs()), (QStringList{"D 1 0 \"\""}));
}

TEST_F(PipelineTest, TwoQuickSetsLeaveOneWorkerAndOnlyTheLastResult) {
  MakeViewer("a", "a");
  viewer->TextBase(Lines(400, "B"));
  // Holding this reference keeps the first worker reachable once the second set has put another
  // thread in loadingThread().
  const fw::Ref<fw::Thread> first = viewer->loadingThread();
  viewer->TextBase("z");
  EXPECT_TRUE(first->StopRequested());
  EXPECT_FALSE(viewer->loadingThread()->StopRequested());
  Settle(*viewer);
  EXPECT_EQ(Describe(viewer->diffs()), (QStringList{"D 1 1 z", "A 0 1 a"}));
}

TEST_F(PipelineTest, ABatchOfProgressAndTheFinalMessageInstallsOnce) {
  MakeViewer("a", "b");
  const auto result = Diff("p", "q");
  // Called directly with both messages in one batch, so no worker is involved. They count in
  // order: 0.35 is overtaken by the final 1.0.
  viewer->installMessages(Messages{Progress(0.35), Final(result, 0)});
  EXPECT_DOUBLE_EQ(viewer->loadingProgress(), 1.0);
  EXPECT_EQ(viewer->diffs(), result);
  viewer->installMessages(Messages{Progress(0.5)});
  EXPECT_DOUBLE_EQ(viewer->loadingProgress(), 0.5);
  EXPECT_EQ(viewer->diffs(), result) << "a progress message alone keeps the result";
}

TEST_F(PipelineTest, TheSavedScrollPositionIsRestoredWithinTheNewContent) {
  MakeViewer("a", "b", 300, 100);
  const double L = viewer->lineHeight();
  ASSERT_GT(L, 0);
  const auto ten = Diff(Lines(10), Lines(10), -1);
  viewer->installMessages(Messages{Final(ten, 500)});
  // Ten rows of height L in a view 100 high leave 10 * L - 100 to scroll. With L = 16 that is 60,
  // so the saved 500 is cut down to 60.
  EXPECT_EQ(viewer->scrollbarY()->Value(), int(10 * L - 100));
  // 40 is kept as it stands only while it lies within that range, which takes a line height of at
  // least 14.
  viewer->installMessages(Messages{Final(ten, 40)});
  EXPECT_EQ(viewer->scrollbarY()->Value(), 40);
}

TEST_F(PipelineTest, ClosingWhileAComparisonRunsInstallsNothing) {
  MakeViewer("a", "b");
  const auto before = viewer->diffs();
  bool closingRan = false;
  viewer->Closing = [&] { closingRan = true; };
  viewer->TextBase(Lines(3000, "B"));
  viewer->TextCompare(Lines(3000, "C"));
  const fw::Ref<fw::Thread> worker = viewer->loadingThread();
  viewer->Close();
  EXPECT_TRUE(closingRan);
  EXPECT_EQ(worker->ThreadState(), fw::Thread::ThreadStates::NotRunning) << "closing joins the worker";
  // The pointer turns null if closing destroys the viewer, so the result is read below only while
  // there is still a viewer to ask.
  QPointer<ViewerProbe> guard(viewer);
  // A worker may post messages before it ends. Delivering the queue now gives such late messages
  // their chance to install, which they must not take.
  QCoreApplication::sendPostedEvents();
  if (guard) {
    EXPECT_EQ(guard->diffs(), before);
  }
}

TEST_F(PipelineTest, ModeRestartsOnlyOnAChangeAndBuildsRowsWithTheResult) {
  MakeViewer("a\nb", "a\nc", 300, 100, -1);
  const fw::Ref<fw::Thread> worker = viewer->loadingThread();
  viewer->Mode(KestovaProDiffViewer::Modes::Inline);
  EXPECT_EQ(viewer->loadingThread(), worker);
  viewer->Mode(KestovaProDiffViewer::Modes::SideBySide);
  // The reference held in worker keeps the old thread alive, so its address cannot be reused and a
  // different pointer does mean a new worker.
  EXPECT_NE(viewer->loadingThread(), worker);
  Settle(*viewer);
  // The deleted "b" and the added "c" share one row, so there are two rows here and not three.
  ASSERT_EQ(viewer->sideBySideRows().size(), 2u);
  EXPECT_EQ(viewer->sideBySideRows()[1]->LeftContent, "b");
  EXPECT_EQ(viewer->sideBySideRows()[1]->RightContent, "c");
}

TEST_F(PipelineTest, TwoEmptyTextsShowAnEmptyControlWithoutRestarting) {
  MakeViewer("", "");
  EXPECT_TRUE(viewer->diffs().empty());
  const fw::Ref<fw::Thread> worker = viewer->loadingThread();
  // An empty result must not be mistaken for a missing one, or each paint would start the
  // comparison again.
  Render(viewer, 1);
  Render(viewer, 1);
  EXPECT_EQ(viewer->loadingThread(), worker);
  EXPECT_FALSE(viewer->isLoading());
}

}  // namespace
}  // namespace difftest
