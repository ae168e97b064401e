// The page panel: pages and their hosting, selection, the slide between
// pages (driven by the fake clock), removal and insertion during use.

#include "ContainersTestSupport.h"

#include "controls/containers/KestovaPagePanel.h"
#include "framework/core/Exceptions.h"
#include "tests/support/CaughtExceptions.h"
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <memory>

using containers_test::Box;
using containers_test::ControlTest;
using Page = KestovaPagePanel::Page;
using Sizings = KestovaPagePanelItem::Sizings;

// Each test builds its panel with Make, then drives it through SelectedIndex, Add and the
// removals, moves the fake clock with Advance or Settle, and reads the result from the pages'
// views. A view's Left tells where its page stands relative to the panel, and Visible tells which
// pages show: one at rest, two during a slide. The panel is 400 wide, so a page waiting or gone to
// one side stands at 400 or -400. The changes field counts reports of SelectionChanged, the one
// made on opening included.
class PagePanel : public ControlTest {
 protected:
  // An open panel of 400 x 300; with pages > 0 the owner adds that many
  // pages in the panel's Opening.
  void Make(int pages) {
    panel = new KestovaPagePanel;
    panel->Width(400);
    panel->Height(300);
    panel->SelectionChanged = [this] { ++changes; };
    // Both handlers are set before EmbedWithin and Open, so the pages exist in time for the
    // opening selection and its report is counted.
    panel->Opening = [this, pages] {
      for (int i = 0; i < pages; ++i) panel->Add(NewPage());
    };
    panel->EmbedWithin(window_, 0, 0);
    Open();
  }
  Page NewPage(Sizings sizing = Sizings::DefaultSize) {
    // The content is 200 x 500, unlike the 400 x 300 panel in both directions, so a test can tell
    // a stretched side from one left alone.
    return fw::New<KestovaPagePanelItem>(Box(200, 500), sizing);
  }
  // The index must name a page in the list: ItemAt gives null outside it, and the result is used
  // here unchecked.
  KestovaScrollableArea* View(int64_t index) const { return panel->ItemAt(index)->View(); }
  // The indexes of the pages whose views show.
  std::vector<int64_t> Visible() const {
    std::vector<int64_t> out;
    // LastIndex is the last valid index and not a count, hence the inclusive bound.
    for (int64_t i = 0; i <= panel->LastIndex(); ++i)
      if (View(i)->Visible()) out.push_back(i);
    return out;
  }
  // Long enough for any slide of the default speed to end.
  void Settle() { Advance(600); }

  KestovaPagePanel* panel = nullptr;
  int changes = 0;
};

// ---------------------------------------------------------------------------
// Opening and hosting
// ---------------------------------------------------------------------------

TEST_F(PagePanel, OpensOnItsFirstPageWithoutASlide) {
  Make(4);
  EXPECT_EQ(panel->SelectedIndex(), 0);
  // The single report comes from the panel choosing page 0 as it opens; the test itself selects
  // nothing.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0}));
  EXPECT_EQ(View(0)->Left(), 0);
  for (int64_t i = 0; i < 4; ++i) {
    EXPECT_EQ(View(i)->Width(), 400);
    EXPECT_EQ(View(i)->Height(), 300);
    EXPECT_EQ(View(i)->Container(), panel->ItemAt(i)->Container()) << "hosted in its view";
  }
}

TEST_F(PagePanel, AnEmptyPanelSelectsNothing) {
  Make(0);
  EXPECT_EQ(panel->SelectedIndex(), -1);
  EXPECT_EQ(changes, 0);
  // With no page to clamp to, the set leaves -1 in place and is not reported, unlike a set on a
  // panel with pages, which is reported even when nothing changes.
  panel->SelectedIndex(2);
  EXPECT_EQ(panel->SelectedIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST_F(PagePanel, PagesAddedLaterStayHiddenUntilSelected) {
  Make(0);
  panel->Add(NewPage());
  panel->Add(NewPage());
  EXPECT_TRUE(Visible().empty());
  panel->SelectedIndex(1);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{1}));
  // No page was showing, so there is nothing to slide out: the page is in place at once, without
  // the clock moving.
  EXPECT_EQ(View(1)->Left(), 0);
}

TEST_F(PagePanel, FillSizingsStretchTheContentToTheView) {
  Make(0);
  panel->Add(NewPage(Sizings::FillBoth));
  panel->Add(NewPage(Sizings::FillHorizontal));
  const auto both = panel->ItemAt(0)->Container();
  const auto across = panel->ItemAt(1)->Container();
  EXPECT_EQ(both->Width(), 400);
  EXPECT_EQ(both->Height(), 300);
  EXPECT_EQ(across->Width(), 400);
  EXPECT_EQ(across->Height(), 500);
  // Resizing after the pages were added tells a lasting lock to the edges from a size set just
  // once.
  panel->Width(600);
  EXPECT_EQ(both->Width(), 600) << "locked to the view's edges";
  EXPECT_EQ(across->Width(), 600);
}

TEST_F(PagePanel, NilPagesAndPagesWithoutContentAreIgnored) {
  Make(1);
  panel->Add(nullptr);
  panel->Add(fw::New<KestovaPagePanelItem>(nullptr));
  // Index 5 lies past the end of a one-page list, and there a page without content is dropped as
  // by Add. At an index inside the list AddAt keeps such a page, which the removal tests below
  // build on.
  panel->AddAt(5, fw::New<KestovaPagePanelItem>(nullptr));
  panel->Remove(nullptr);
  // A page never added leaves its content with the caller.
  const std::unique_ptr<fw::DesktopContainer> stray(Box(200, 500));
  panel->Remove(fw::New<KestovaPagePanelItem>(stray.get()));
  EXPECT_EQ(panel->LastIndex(), 0);
}

TEST_F(PagePanel, AddAtClampsANegativeIndexAndAppendsPastTheEnd) {
  Make(2);
  const Page front = NewPage();
  const Page back = NewPage();
  // -3 becomes 0 and moves the two existing pages to 1 and 2; 99 then appends at 3. That makes 4
  // the first index past the end.
  panel->AddAt(-3, front);
  panel->AddAt(99, back);
  EXPECT_EQ(panel->IndexOf(front), 0);
  EXPECT_EQ(panel->IndexOf(back), 3);
  EXPECT_EQ(panel->ItemAt(4), nullptr);
  EXPECT_EQ(panel->ItemAt(-1), nullptr);
}

// A subclass may count its pages differently; the index guards of ItemAt
// and AddAt read the list itself, so nothing past its end is read or
// inserted at.
class OverCountingPagePanel : public KestovaPagePanel {
 public:
  // With one page in the list this reports 2 rather than 0, so the indexes 1 and 2 used below look
  // valid by the count but lie past the real list.
  int64_t LastIndex() const override { return KestovaPagePanel::LastIndex() + 2; }
};

TEST_F(PagePanel, AnOverriddenCountReadsAndInsertsNothingPastTheList) {
  auto* over = new OverCountingPagePanel;
  over->Width(400);
  over->Height(300);
  over->EmbedWithin(window_, 0, 0);
  Open();
  const Page first = NewPage();
  over->Add(first);
  EXPECT_EQ(over->ItemAt(1), nullptr);
  const Page added = NewPage();
  over->AddAt(2, added);
  EXPECT_EQ(over->IndexOf(first), 0);
  EXPECT_EQ(over->IndexOf(added), 1) << "past the end appends";
}

// ---------------------------------------------------------------------------
// Selection and the slide
// ---------------------------------------------------------------------------

TEST_F(PagePanel, SelectedIndexIsClampedAndEverySetIsReported) {
  Make(4);
  // Drops the report made on opening, so the counts below are of the sets alone.
  changes = 0;
  panel->SelectedIndex(-5);
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_EQ(changes, 1) << "reported also when it does not change";
  panel->SelectedIndex(99);
  EXPECT_EQ(panel->SelectedIndex(), 3);
  EXPECT_EQ(changes, 2);
}

TEST_F(PagePanel, AForwardSlideMovesBothPagesEdgeToEdgeAndLeavesOnlyTheNewPage) {
  Make(4);
  panel->SelectedIndex(2);
  EXPECT_EQ(View(2)->Left(), 400) << "enters from the right";
  Advance(130);
  const int oldLeft = View(0)->Left();
  const int newLeft = View(2)->Left();
  EXPECT_LT(oldLeft, 0);
  EXPECT_GT(newLeft, 0);
  // The two pages move as one strip: with the old one at -150, say, the new one is at 250. The
  // tolerance allows the two whole-number positions to differ by one.
  EXPECT_NEAR(newLeft - oldLeft, 400, 1);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0, 2}));

  Settle();
  EXPECT_EQ(Visible(), (std::vector<int64_t>{2}));
  EXPECT_EQ(View(2)->Left(), 0);
  EXPECT_EQ(View(0)->Left(), -400);
  EXPECT_EQ(View(1)->Left(), 0) << "the page between is not touched";
}

TEST_F(PagePanel, FromTheLastPageBackToTheFirstTheSlideRunsBackward) {
  Make(4);
  panel->SelectedIndex(3);
  Settle();
  // Direction follows the indexes, 3 down to 0, and does not wrap round from last to first. The
  // places mirror those of a forward slide.
  panel->SelectedIndex(0);
  EXPECT_EQ(View(0)->Left(), -400) << "enters from the left";
  Settle();
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0}));
  EXPECT_EQ(View(3)->Left(), 400) << "left to the right";
}

TEST_F(PagePanel, SelectingThePageOnScreenQueuesNothing) {
  Make(2);
  panel->SelectedIndex(0);
  Advance(20);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0}));
  // A slide would have placed the other page at 400 or -400; 0 is where a page stands that has
  // never taken part in one.
  EXPECT_EQ(View(1)->Left(), 0);
}

TEST_F(PagePanel, GoingBackToTheLeavingPageMidSlideLeavesThatPageShowing) {
  Make(4);
  panel->SelectedIndex(1);
  Advance(100);
  // Page 0 is on its way out and page 1 on its way in when the roles swap. The end state is that
  // of a plain backward change from 1 to 0: page 0 in place, page 1 hidden at the right.
  panel->SelectedIndex(0);
  Settle();
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0}));
  EXPECT_EQ(View(0)->Left(), 0);
  EXPECT_EQ(View(1)->Left(), 400);
}

TEST_F(PagePanel, QuickChangesEndOnTheLastRequestedPage) {
  Make(4);
  panel->SelectedIndex(1);
  panel->SelectedIndex(0);
  panel->SelectedIndex(1);
  // No time passes between the three changes. This wait is longer than Settle's, leaving room for
  // several slides in turn, and the last request must still win.
  Advance(2000);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{1}));
  EXPECT_EQ(View(1)->Left(), 0);
}

TEST_F(PagePanel, ASecondForwardChangeMidSlideSettlesTheFirstThenRunsInFull) {
  Make(4);
  panel->SelectedIndex(1);
  Advance(100);
  panel->SelectedIndex(2);
  // These are read before the clock moves again: the change itself ends the first slide, then
  // starts the second from its full distance, so one Settle is enough for the rest.
  EXPECT_EQ(View(1)->Left(), 0) << "the entering page jumps to its place";
  EXPECT_EQ(View(2)->Left(), 400);
  Settle();
  EXPECT_EQ(Visible(), (std::vector<int64_t>{2}));
  EXPECT_EQ(View(0)->Left(), -400);
  EXPECT_EQ(View(1)->Left(), -400);
}

TEST_F(PagePanel, ResizingAtRestPutsEveryPageAtItsRestingPlace) {
  Make(3);
  panel->SelectedIndex(1);
  Settle();
  // Until now page 2 has not slid and has no side of its own. The resize places pages before the
  // selected one at minus the new width and pages after it at plus the new width, here -500, 0 and
  // 500.
  panel->Width(500);
  EXPECT_EQ(View(0)->Left(), -500);
  EXPECT_EQ(View(1)->Left(), 0);
  EXPECT_EQ(View(2)->Left(), 500);
  EXPECT_EQ(View(2)->Width(), 500);
}

TEST_F(PagePanel, PagesAddedAndSelectedBeforeOpeningShowWhenItOpens) {
  // Make is not used because it adds pages during Opening; here both the pages and the selection
  // must exist before the panel is embedded.
  panel = new KestovaPagePanel;
  panel->Add(NewPage());
  panel->Add(NewPage());
  panel->SelectedIndex(0);
  EXPECT_NO_THROW(panel->SelectedIndex(1));
  panel->EmbedWithin(window_, 0, 0);
  Open();
  EXPECT_EQ(panel->SelectedIndex(), 1);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{1}));
  EXPECT_EQ(View(1)->Container(), panel->ItemAt(1)->Container()) << "hosted once the panel opened";
}

// ---------------------------------------------------------------------------
// Removal and insertion during use
// ---------------------------------------------------------------------------

TEST_F(PagePanel, RemovingClosesTheContentAndTheView) {
  Make(2);
  const Page page = panel->ItemAt(1);
  // A QPointer turns null when its object is destroyed, so the checks below accept content and
  // view that are either already gone or closed and awaiting deletion. The page reference keeps
  // the item itself alive to be asked for its view.
  QPointer<fw::DesktopContainer> content = page->Container();
  QPointer<KestovaScrollableArea> view = page->View();
  panel->RemoveAt(1);
  EXPECT_EQ(panel->LastIndex(), 0);
  EXPECT_EQ(page->View(), nullptr);
  EXPECT_TRUE(!content || content->IsClosed());
  EXPECT_TRUE(!view || view->IsClosed());
}

// A page holds its content from the moment it is made: one let go before
// any panel placed it (the panel never opened, or it never had one) takes
// its content and view with it.
TEST_F(PagePanel, APageLetGoBeforeItsPanelOpensTakesItsContentWithIt) {
  QPointer<fw::DesktopContainer> content = Box(100, 100);
  QPointer<KestovaScrollableArea> view;
  {
    auto* unopened = new KestovaPagePanel;
    const Page page = fw::New<KestovaPagePanelItem>(content.data());
    view = page->View();
    unopened->Add(page);
    // Deleting the panel and leaving this scope lets go of the page. Objects handed to deleteLater
    // die only when their event is delivered, so the deferred deletions are sent before the
    // pointers are checked.
    delete unopened;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(content.isNull());
  EXPECT_TRUE(view.isNull());
}

// AddAt takes a page without content; every way of removing it refuses with
// the nil-object error, the page and its view untouched.
struct RemovalCase {
  const char* name;
  void (*remove)(KestovaPagePanel& panel, const Page& empty);
  // Four pages stand at 0 to 3 with the empty one at 1. RemoveAll takes 3 and 2 and fails at 1,
  // leaving a last index of 1; the single removals change nothing and leave 3.
  int64_t lastIndexAfter;  // RemoveAll works down from the end and stops at it
};
// GoogleTest finds this through the type's namespace and prints the case by name in its messages.
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class PagePanelEmptyPageRemoval : public PagePanel, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(PagePanelEmptyPageRemoval, FailsWithTheNilObjectErrorBeforeClosingIt) {
  Make(3);
  const Page empty = fw::New<KestovaPagePanelItem>(nullptr);
  panel->AddAt(1, empty);
  // The RemoveAt case has index 1 written into it, so the test is meaningful only if the empty
  // page really stands there.
  ASSERT_EQ(panel->IndexOf(empty), 1);
  QPointer<KestovaScrollableArea> view = empty->View();
  EXPECT_THROW(GetParam().remove(*panel, empty), fw::NilObjectException);
  EXPECT_EQ(panel->LastIndex(), GetParam().lastIndexAfter);
  EXPECT_EQ(panel->IndexOf(empty), 1);
  EXPECT_EQ(empty->View(), view.data());
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->IsClosed());
  EXPECT_FALSE(panel->ItemAt(0)->Container()->IsClosed());
}

INSTANTIATE_TEST_SUITE_P(
    Removals, PagePanelEmptyPageRemoval,
    ::testing::Values(RemovalCase{"RemoveAt", [](KestovaPagePanel& p, const Page&) { p.RemoveAt(1); }, 3},
                      RemovalCase{"Remove", [](KestovaPagePanel& p, const Page& e) { p.Remove(e); }, 3},
                      RemovalCase{"RemoveAll", [](KestovaPagePanel& p, const Page&) { p.RemoveAll(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel's own close takes every page, one without content too, whose
// refusal would leave the pages after it open and the close unannounced.
TEST_F(PagePanel, ClosingTakesEveryPageAlsoOneWithoutContent) {
  Make(3);
  const Page empty = fw::New<KestovaPagePanelItem>(nullptr);
  panel->AddAt(1, empty);
  std::vector<QPointer<fw::DesktopContainer>> contents;
  // Index 1 is left out because the empty page there has no container to watch; its view is
  // watched instead.
  for (int64_t i : {0, 2, 3}) contents.emplace_back(panel->ItemAt(i)->Container());
  QPointer<KestovaScrollableArea> view = empty->View();
  bool announced = false;
  panel->Closing = [&] { announced = true; };
  testsupport::CaughtExceptions caught;
  panel->Close();
  EXPECT_EQ(caught.messages, std::vector<QString>{});
  EXPECT_TRUE(announced);
  for (const auto& content : contents) EXPECT_TRUE(!content || content->IsClosed());
  EXPECT_TRUE(!view || view->IsClosed());
}

TEST_F(PagePanel, APageWhoseContentItsOwnerClosedIsRemovedQuietly) {
  Make(2);
  const Page page = panel->ItemAt(1);
  page->Container()->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The page now has null content just like one made without any, yet its removal must not throw:
  // content that was given and then closed is told apart from content never given.
  ASSERT_EQ(page->Container(), nullptr);
  EXPECT_NO_THROW(panel->RemoveAt(1));
  EXPECT_EQ(panel->LastIndex(), 0);
  EXPECT_EQ(page->View(), nullptr);
}

TEST_F(PagePanel, RemovingThePageOnScreenLeavesNoPageSelectedAndTheNextChangeShowsItsPage) {
  Make(4);
  panel->SelectedIndex(3);
  Settle();
  panel->RemoveAt(3);
  EXPECT_EQ(panel->SelectedIndex(), -1);
  panel->SelectedIndex(3);  // clamped to the new last page
  EXPECT_EQ(panel->SelectedIndex(), 2);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{2}));
  // The removed page left nothing to slide out, so page 2 stands in place without any Settle.
  EXPECT_EQ(View(2)->Left(), 0);
  EXPECT_TRUE(caught_.messages.empty());
}

TEST_F(PagePanel, TheSelectionFollowsInsertionsAndRemovalsBeforeIt) {
  Make(3);
  panel->SelectedIndex(2);
  Settle();
  const Page shown = panel->ItemAt(2);
  // The selection moves from 2 to 3 with the insertion, then back to 2 when a page before it goes,
  // and names the same page throughout. Selecting page 0 must then hide that very page; a stale
  // index would leave it showing.
  panel->AddAt(0, NewPage());
  EXPECT_EQ(panel->SelectedIndex(), 3);
  panel->RemoveAt(1);
  EXPECT_EQ(panel->SelectedIndex(), 2);
  EXPECT_EQ(panel->ItemAt(2).get(), shown.get());
  panel->SelectedIndex(0);
  Settle();
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0}));
  EXPECT_FALSE(shown->View()->Visible());
}

TEST_F(PagePanel, RemovingASlidingPageLetsTheSlideFinishWithoutErrors) {
  Make(3);
  panel->SelectedIndex(1);
  Advance(50);
  // The entering page moves from index 1 to 0 while still sliding, and it must still reach its
  // place and stay selected.
  panel->RemoveAt(0);  // the leaving page
  Settle();
  EXPECT_TRUE(caught_.messages.empty());
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_EQ(Visible(), (std::vector<int64_t>{0}));
  EXPECT_EQ(View(0)->Left(), 0);
}

TEST_F(PagePanel, IterationSharesOneCursorAcrossLoops) {
  Make(3);
  EXPECT_THROW(panel->Value(), fw::OutOfBoundsException);
  std::vector<KestovaPagePanelItem*> seen;
  for (const Page& page : *panel) {
    seen.push_back(page.get());
    if (seen.size() == 1) break;
  }
  // Leaving the first loop after page 0 does not rewind the shared cursor, so this loop yields
  // pages 1 and 2. A fresh cursor would give page 0 again and make four entries.
  for (const Page& page : *panel) seen.push_back(page.get());
  ASSERT_EQ(seen.size(), 3u);
  for (int64_t i = 0; i < 3; ++i) EXPECT_EQ(seen[size_t(i)], panel->ItemAt(i).get());
}

// The panel paints red only where no page covers it: all of an empty panel,
// none of one showing a page, at every scale factor.
class PagePanelScale : public PagePanel, public ::testing::WithParamInterface<double> {};

TEST_P(PagePanelScale, RedShowsOnlyWhereNoPageCovers) {
  const double s = GetParam();
  Make(0);
  QImage image = Render(panel, s);
  ASSERT_EQ(image.width(), int(400 * s));
  ASSERT_EQ(image.height(), int(300 * s));
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_EQ(image.pixel(0, 0), red);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), red);

  panel->Add(NewPage());
  // A page added after opening stays hidden until selected. Being the first one shown, it covers
  // the panel at once, so the picture needs no wait for a slide.
  panel->SelectedIndex(0);
  image = Render(panel, s);
  EXPECT_NE(image.pixel(0, 0), red);
  EXPECT_NE(image.pixel(image.width() - 1, image.height() - 1), red);
}

INSTANTIATE_TEST_SUITE_P(Scales, PagePanelScale, ::testing::Values(1.0, 2.0));
