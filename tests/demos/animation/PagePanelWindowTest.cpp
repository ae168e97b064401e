// The page panel window opened from its card: its design, the four pages and
// how each sizes its content, "Next" cycling through them with the slide
// from the right and back from the left, presses during a slide, the
// random opaque colours of each window and the panel following the window.

#include "AnimationDemoTestSupport.h"

#include "controls/containers/KestovaPagePanel.h"
#include "demos/animation/wndPagePanel.h"
#include "demos/shared/containerPagePanelContents.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"

#include <QSize>

#include <vector>

using namespace animationdemotest;

namespace {

// Each test gets a freshly opened window and its panel, then presses Button1 or resizes the window
// and reads back the selected index, the places of the page views and the sizes of their content.
// Presses change the index at once, while the views move only as Advance steps the fake clock.
class PagePanelWindow : public AnimationDemoTest {
 protected:
  void SetUp() override {
    AnimationDemoTest::SetUp();
    w = open();
    // Ends the set-up on a null window, before pageDemo() is called through it.
    ASSERT_NE(w, nullptr);
    panel = w->pageDemo();
  }
  // Leaves w and panel alone, so a test can open a second window beside the fixture's and compare
  // the two.
  wndPagePanel* open() {
    auto* window = OpenFromCard<wndPagePanel>(QStringLiteral("PagePanel"));
    settle();
    return window;
  }
  KestovaScrollableArea* view(int page) { return panel->ItemAt(page)->View(); }
  auto* content(int page) { return dynamic_cast<containerPagePanelContents*>(panel->ItemAt(page)->Container()); }
  std::vector<fw::Color> colours(KestovaPagePanel* p) {
    std::vector<fw::Color> out;
    // LastIndex is the last valid index, not a count: 3 for four pages, hence <=.
    for (int64_t i = 0; i <= p->LastIndex(); ++i)
      out.push_back(dynamic_cast<containerPagePanelContents*>(p->ItemAt(i)->Container())->BackgroundColor()->Value());
    return out;
  }
  wndPagePanel* w = nullptr;
  KestovaPagePanel* panel = nullptr;
};

TEST_F(PagePanelWindow, OpensOnTheFirstOfFourPagesWithoutASlide) {
  EXPECT_EQ(w->Title(), "PagePanel");
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(600, 432 + kHeader));
  EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()), QRect(20, 20 + kHeader, 560, 360));
  EXPECT_EQ(w->Button1()->Caption(), "Next");
  ASSERT_EQ(panel->LastIndex(), 3);
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_EQ(view(0)->Left(), 0);  // in place at once
  EXPECT_TRUE(view(0)->Visible());
  struct Page {
    const char* title;
    QSize size;
  };
  // The panel measures 560 by 360. A filled direction takes the panel's measure and the other
  // keeps the content's own 612 or 624, so FillHorizontal gives 560 by 624.
  const Page pages[] = {{"Default Size", {612, 624}},
                        {"FillBoth", {560, 360}},
                        {"FillHorizontal", {560, 624}},
                        {"FillVertical", {612, 360}}};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(content(i), nullptr);
    EXPECT_EQ(content(i)->Title(), pages[i].title);
    EXPECT_EQ(QSize(content(i)->Width(), content(i)->Height()), pages[i].size) << pages[i].title;
  }
}

TEST_F(PagePanelWindow, NextCyclesWithTheSlideFromTheRightAndBackFromTheLeft) {
  w->Button1()->Press();
  EXPECT_EQ(panel->SelectedIndex(), 1);
  EXPECT_EQ(view(1)->Left(), 560);  // enters from the right
  Advance(100);
  EXPECT_GT(view(1)->Left(), 0);
  EXPECT_LT(view(1)->Left(), 560);
  Advance(200);
  EXPECT_EQ(view(1)->Left(), 0);
  for (int expected : {2, 3}) {
    w->Button1()->Press();
    Advance(300);
    EXPECT_EQ(panel->SelectedIndex(), expected);
  }
  // The fourth press wraps from page 3 to page 0.
  w->Button1()->Press();
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_EQ(view(0)->Left(), -560);  // back to the first: from the left
  Advance(300);
  EXPECT_EQ(view(0)->Left(), 0);
}

TEST_F(PagePanelWindow, EachPressDuringASlideAdvancesOnePage) {
  for (int i = 0; i < 3; ++i) {
    w->Button1()->Press();
    // Shorter than a slide, which is still under way after 100 ms, so the next press lands in the
    // middle of one.
    Advance(30);
  }
  EXPECT_EQ(panel->SelectedIndex(), 3);
  Advance(300);
  EXPECT_EQ(view(3)->Left(), 0);
}

TEST_F(PagePanelWindow, EachWindowDrawsFourNewOpaqueColours) {
  const std::vector<fw::Color> first = colours(panel);
  wndPagePanel* second = open();
  ASSERT_NE(second, nullptr);
  const std::vector<fw::Color> other = colours(second->pageDemo());
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(other.size(), 4u);
  // Alpha counts transparency here: 0 is opaque.
  for (fw::Color c : first) EXPECT_EQ(c.Alpha(), 0);
  for (fw::Color c : other) EXPECT_EQ(c.Alpha(), 0);
  // Compares the four colours as a whole, so one page matching by chance does not fail the test.
  EXPECT_NE(first, other);
}

TEST_F(PagePanelWindow, AWiderWindowWidensPanelAndButton) {
  w->Width(700);
  settle();
  // The 20-point margins stay: 700 - 2 * 20 = 660.
  EXPECT_EQ(panel->Width(), 660);
  EXPECT_EQ(w->Button1()->Width(), 230);
  EXPECT_EQ(w->Button1()->Height(), 20);
  EXPECT_EQ(view(0)->Width(), 660);
}

}  // namespace
