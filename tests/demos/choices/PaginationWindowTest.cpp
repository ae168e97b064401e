// The pagination window opened from its card: the design below the header,
// the fields' rewrite of every text into range, the arrows, the title that
// follows the strip's Change only, the check boxes, and the strip's own
// colours once "SystemStyle" is cleared.

#include "ChoiceDemoTestSupport.h"

#include "controls/pagination/KestovaPagination.h"
#include "demos/choices/wndPagination.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "tests/support/Input.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace choicedemotest;

namespace {

// GoogleTest builds a new fixture object for each test, so the window, the strip and the counter
// never carry over. A failed null assertion in SetUp keeps the test body from running, so tests
// use w and pager unchecked.
class PaginationWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<wndPagination>(QStringLiteral("Pagination"));
    ASSERT_NE(w, nullptr);
    settle();
    pager = w->gpDemo();
    // The counter joins after the window has opened and settled, so it leaves out whatever was
    // raised during opening.
    pager->Change.AddHandler([this] { ++changes; });
  }
  fw::DesktopTextField* field(const char* name) const {
    return demotest::ControlOf<fw::DesktopTextField>(w, QString::fromLatin1(name));
  }
  // Moves onto the page's button (the part the bar shows) and clicks there.
  void clickPage(int64_t page) {
    // Bounds are in pixels and a step's Left counts from prev.Right(), so that offset is added and
    // the sum divided by the scale s. With s = 1, prev.Right() = 64 and a step from 0 to 86.4, x
    // is round(64 + 43.2) = 107. A step may run past the bar, hence the cut at barWidth.
    const auto& L = pager->layout();
    for (const auto& [p, r] : L.stepBounds) {
      if (p != page) continue;
      const double right = std::min(r.Right(), double(L.barWidth));
      const double x = std::round((L.prev.Right() + (r.Left + right) / 2) / L.s);
      // Hovering first lets HoverPage confirm the aim. A failed assertion leaves just this helper;
      // the calling test runs on.
      testinput::Hover(pager, {x, 10});
      ASSERT_EQ(pager->HoverPage(), page);
      testinput::Click(pager, {x, 10});
      return;
    }
    FAIL() << "page " << page << " is not on the bar";
  }
  static void up(fw::DesktopUpDownArrows* arrows) { testinput::Click(arrows, {6, 4}); }
  static void down(fw::DesktopUpDownArrows* arrows) { testinput::Click(arrows, {6, 19}); }
  static void clickCheckBox(fw::DesktopCheckBox* box) { testinput::Click(box->findChild<QCheckBox*>(), {8, 10}); }

  wndPagination* w = nullptr;
  KestovaPagination* pager = nullptr;
  int changes = 0;
};

TEST_F(PaginationWindow, DesignBelowTheHeader) {
  EXPECT_EQ(w->Title(), "Pagination");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 172 + kHeader);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(pager->Top(), 13 + kHeader);
  EXPECT_EQ(pager->Width(), 560);
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(pager->NumberOfPages(), 10);
  EXPECT_EQ(pager->VisiblePages(), 5);
  EXPECT_TRUE(pager->SystemStyle());
  EXPECT_TRUE(pager->Enabled());
  EXPECT_EQ(w->txtCurrent()->Text(), "1");
  EXPECT_EQ(w->txtTotal()->Text(), "10");
  EXPECT_EQ(w->txtVisible()->Text(), "5");
  EXPECT_TRUE(w->chkEnabled()->Value());
  EXPECT_TRUE(w->chkStyle()->Value());
  EXPECT_EQ(w->chkStyle()->Caption(), "SystemStyle");
  EXPECT_EQ(w->Label2()->Text(), "Number of Pages");
  // The arrows overlap their field's right edge by one point.
  EXPECT_EQ(w->udTotal()->Left(), w->txtTotal()->Left() + w->txtTotal()->Width() - 1);
  EXPECT_EQ(w->udVisible()->Top(), w->txtVisible()->Top());
  EXPECT_EQ(pager->PageBGColorSelected(), fw::Color::RGB(0, 0, 255));
  EXPECT_EQ(changes, 0);
}

// ---- Every text rewritten into range -----------------------------------------------------

struct RewriteCase {
  const char* name;
  const char* field;
  const char* pages;  // written into "Number of Pages" first; nullptr keeps 10
  const char* text;
  const char* shown;
  int64_t value;  // the strip's property that the field sets
};
class Rewrite : public PaginationWindow, public ::testing::WithParamInterface<RewriteCase> {};

// The number of pages goes in first because it limits the field under test: with 5 pages, "8"
// visible becomes 5. A field name other than txtCurrent or txtTotal reads VisiblePages. The title
// check holds while no case lowers the total below the current page, since that raises Change.
TEST_P(Rewrite, TheFieldShowsAndSetsTheValueInRange) {
  const RewriteCase c = GetParam();
  if (c.pages) w->txtTotal()->Text(QString::fromLatin1(c.pages));
  fw::DesktopTextField* f = field(c.field);
  f->Text(QString::fromLatin1(c.text));
  EXPECT_EQ(f->Text(), c.shown);
  const std::string name = c.field;
  const int64_t value = name == "txtCurrent" ? pager->CurrentPage()
                        : name == "txtTotal" ? pager->NumberOfPages()
                                             : pager->VisiblePages();
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(w->Title(), "Pagination") << "a field never writes the title";
}

// Beyond the greatest int64_t, 9223372036854775807. The expected result is 1 in all three fields,
// not the upper limit that "12" is held to.
constexpr const char* kTwentyDigits = "12345678901234567890";

// A fraction is cut, not rounded (3.9 gives 3), and an empty, zero or negative text gives 1. The
// current page and the visible pages stop at the number of pages, while 100000 stands as a number
// of pages.
INSTANTIATE_TEST_SUITE_P(
    Texts, Rewrite,
    ::testing::Values(RewriteCase{"Empty", "txtCurrent", nullptr, "", "1", 1},
                      RewriteCase{"Letters", "txtCurrent", nullptr, "abc", "1", 1},
                      RewriteCase{"Fraction", "txtCurrent", nullptr, "3.9", "3", 3},
                      RewriteCase{"TrailingPoint", "txtCurrent", nullptr, "3.", "3", 3},
                      RewriteCase{"Negative", "txtCurrent", nullptr, "-4", "1", 1},
                      RewriteCase{"LeadingZero", "txtCurrent", nullptr, "05", "5", 5},
                      RewriteCase{"CurrentTwentyDigits", "txtCurrent", nullptr, kTwentyDigits, "1", 1},
                      RewriteCase{"TotalTwentyDigits", "txtTotal", nullptr, kTwentyDigits, "1", 1},
                      RewriteCase{"VisibleTwentyDigits", "txtVisible", nullptr, kTwentyDigits, "1", 1},
                      RewriteCase{"CurrentAboveThePages", "txtCurrent", nullptr, "12", "10", 10},
                      RewriteCase{"NoPages", "txtTotal", nullptr, "0", "1", 1},
                      RewriteCase{"ManyPages", "txtTotal", nullptr, "100000", "100000", 100000},
                      RewriteCase{"VisibleAboveThePages", "txtVisible", "5", "8", "5", 5},
                      RewriteCase{"TotalLeadingZero", "txtTotal", nullptr, "05", "5", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaginationWindow, EveryTypedTextApplies) {
  // Typing "12" into an empty field: "1" applies, then "12" is held to 10.
  w->txtCurrent()->Text(QString());
  EXPECT_EQ(w->txtCurrent()->Text(), "1");
  w->txtCurrent()->Text(QStringLiteral("12"));
  EXPECT_EQ(w->txtCurrent()->Text(), "10");
  EXPECT_EQ(pager->CurrentPage(), 10);
  EXPECT_EQ(changes, 0) << "setting the page from the field raises no Change";
}

// ---- The arrows -------------------------------------------------------------------------

TEST_F(PaginationWindow, TheArrowsStepTheirFieldAndTheFieldHoldsTheLimits) {
  // An arrow's step passes through the field's text, so the field's rewrite limits it: at page 10
  // the step up writes 11 and 10 comes back.
  up(w->udCurrent());
  EXPECT_EQ(w->txtCurrent()->Text(), "2");
  EXPECT_EQ(pager->CurrentPage(), 2);
  w->txtCurrent()->Text(QStringLiteral("10"));
  up(w->udCurrent());
  EXPECT_EQ(w->txtCurrent()->Text(), "10") << "eleven written, ten kept";
  EXPECT_EQ(pager->CurrentPage(), 10);
  up(w->udTotal());
  EXPECT_EQ(w->txtTotal()->Text(), "11");
  EXPECT_EQ(pager->NumberOfPages(), 11);
  down(w->udVisible());
  EXPECT_EQ(w->txtVisible()->Text(), "4");
  EXPECT_EQ(pager->VisiblePages(), 4);
  EXPECT_EQ(w->Title(), "Pagination");
}

TEST_F(PaginationWindow, DownAtOneStaysAtOneInEachField) {
  // All three values must be at their lowest before the clicks; the current page already is. A
  // step down from 1 asks for 0, which becomes 1 again.
  w->txtTotal()->Text(QStringLiteral("1"));
  w->txtVisible()->Text(QStringLiteral("1"));
  for (fw::DesktopUpDownArrows* arrows : {w->udCurrent(), w->udTotal(), w->udVisible()}) down(arrows);
  EXPECT_EQ(w->txtCurrent()->Text(), "1");
  EXPECT_EQ(w->txtTotal()->Text(), "1");
  EXPECT_EQ(w->txtVisible()->Text(), "1");
  EXPECT_EQ(pager->NumberOfPages(), 1);
}

// Nine digits show whether the number survives its way through the text: QString::number on a
// double writes six significant digits by default, which would give 1.23457e+08.
TEST_F(PaginationWindow, AManyDigitNumberOfPagesStepsByExactlyOne) {
  w->txtTotal()->Text(QStringLiteral("123456789"));
  up(w->udTotal());
  EXPECT_EQ(w->txtTotal()->Text(), "123456790");
  EXPECT_EQ(pager->NumberOfPages(), 123456790);
}

// ---- The title follows Change only ---------------------------------------------------------

TEST_F(PaginationWindow, AClickOnAPageWritesTheTitleAndLeavesTheField) {
  clickPage(6);
  EXPECT_EQ(w->Title(), "KestovaPagination Demo [Page 6 of 10]");
  EXPECT_EQ(pager->CurrentPage(), 6);
  EXPECT_EQ(w->txtCurrent()->Text(), "1");
  // Replacing the title makes the second write visible, since both clicks produce the same text.
  w->Title(QStringLiteral("cleared"));
  clickPage(6);
  EXPECT_EQ(changes, 2) << "the current page clicked again raises Change again";
  EXPECT_EQ(w->Title(), "KestovaPagination Demo [Page 6 of 10]");
}

TEST_F(PaginationWindow, FewerPagesThanTheCurrentMoveThePageAndWriteTheTitle) {
  w->txtCurrent()->Text(QStringLiteral("7"));
  EXPECT_EQ(pager->CurrentPage(), 7);
  EXPECT_EQ(w->Title(), "Pagination");
  // Four pages cannot hold page 7, so the strip itself moves to 4 and raises Change. Nothing
  // writes back to the field, which goes on reading 7.
  w->txtTotal()->Text(QStringLiteral("4"));
  EXPECT_EQ(pager->CurrentPage(), 4);
  EXPECT_EQ(w->Title(), "KestovaPagination Demo [Page 4 of 4]");
  EXPECT_EQ(w->txtCurrent()->Text(), "7");
}

TEST_F(PaginationWindow, MorePagesShowInTheTitleOnlyAfterTheNextClick) {
  clickPage(2);
  ASSERT_EQ(w->Title(), "KestovaPagination Demo [Page 2 of 10]");
  // Page 2 stays valid among 100 pages, so the current page does not move and no Change is raised;
  // the title keeps its old total until a click composes it anew.
  w->txtTotal()->Text(QStringLiteral("100"));  // a zero typed at the end
  EXPECT_EQ(pager->NumberOfPages(), 100);
  EXPECT_EQ(w->Title(), "KestovaPagination Demo [Page 2 of 10]");
  clickPage(3);
  EXPECT_EQ(w->Title(), "KestovaPagination Demo [Page 3 of 100]");
}

TEST_F(PaginationWindow, VisiblePagesAboveTheWidthKeepTheTextAndShowTenButtons) {
  // The total is raised first, because with 10 pages the field would cut "15" to 10 and agree with
  // the strip. With 20 pages the field keeps 15, while the strip's width gives 432 / 40 = 10.8, so
  // ten whole buttons.
  w->txtTotal()->Text(QStringLiteral("20"));
  w->txtVisible()->Text(QStringLiteral("15"));
  EXPECT_EQ(w->txtVisible()->Text(), "15");
  EXPECT_EQ(pager->VisiblePages(), 10) << "(560 - 128) / 40";
  demotest::RenderWindow(w, 1);
  const auto& L = pager->layout();
  const auto whole = std::count_if(L.stepBounds.begin(), L.stepBounds.end(),
                                   [&](const auto& step) { return step.second.Right() <= L.barWidth; });
  EXPECT_EQ(whole, 10);
}

TEST_F(PaginationWindow, ADisabledStripIgnoresClicksWhileTheFieldsStillMoveIt) {
  clickCheckBox(w->chkEnabled());
  ASSERT_FALSE(w->chkEnabled()->Value());
  EXPECT_FALSE(pager->Enabled());
  const auto& L = pager->layout();
  // The point lies five pixels inside the third button, away from the current page, so a click
  // that got through would move CurrentPage off 1.
  const double x = (L.prev.Right() + L.stepBounds[2].second.Left + 5) / L.s;
  testinput::Hover(pager, {x, 10});
  testinput::Click(pager, {x, 10});
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(w->Title(), "Pagination");
  // Disabling stops the pointer, not the property: the field still sets the page.
  w->txtCurrent()->Text(QStringLiteral("4"));
  EXPECT_EQ(pager->CurrentPage(), 4);
  clickCheckBox(w->chkEnabled());
  EXPECT_TRUE(pager->Enabled());
}

// ---- Colours --------------------------------------------------------------------------------

bool Near(const QColor& a, fw::Color b, int tolerance = 12) {
  return std::abs(a.red() - b.Red()) <= tolerance && std::abs(a.green() - b.Green()) <= tolerance &&
         std::abs(a.blue() - b.Blue()) <= tolerance;
}

// The buttons are a vertical gradient around their colour: the middle row
// shows it, within the gradient's half step where a channel is clamped.
TEST_F(PaginationWindow, ClearedSystemStyleShowsTheDesignColoursAndTickedTheSystemOnes) {
  // Paints anew at each call, so the sample shows the state of that moment. Page 2 is read int(64
  // + 86.4 + 5) = 155 points from the strip's left edge, page 5 at 414; mapTo adds the strip's
  // place in the window.
  const auto pageColour = [&](double scale, int64_t page) {
    const QImage image = demotest::RenderWindow(w, scale);
    // Page buttons of 432 / 5 points after the two 32-point buttons.
    const QPoint p = pager->mapTo(w, QPoint(int(64 + 86.4 * double(page - 1) + 5), pager->Height() / 2));
    const double dpr = image.devicePixelRatio();  // the program's own factor times scale
    return image.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
  };
  const fw::Color fill = fw::Color::FillColor(), accent = KestovaColors::SystemAware::Accent();
  // The two sets of colours must differ by more than 30 in some channel. A pixel within 12 of both
  // would put them at most 24 apart, so past these assertions no sample can match both.
  ASSERT_FALSE(Near(QColor(130, 192, 255), fill, 30));
  ASSERT_FALSE(Near(QColor(0, 0, 255), accent, 30));
  for (double scale : {1.0, 2.0}) {
    clickCheckBox(w->chkStyle());
    ASSERT_FALSE(pager->SystemStyle());
    EXPECT_TRUE(Near(pageColour(scale, 2), fw::Color::RGB(130, 192, 255))) << scale;
    EXPECT_TRUE(Near(pageColour(scale, 5), fw::Color::RGB(130, 192, 255))) << scale;
    EXPECT_TRUE(Near(pageColour(scale, 1), fw::Color::RGB(0, 0, 255))) << scale;
    // Ticking the box again also restores the state that the next scale starts from, where the
    // first click has to clear it.
    clickCheckBox(w->chkStyle());
    ASSERT_TRUE(pager->SystemStyle());
    EXPECT_TRUE(Near(pageColour(scale, 2), fill)) << scale;
    EXPECT_TRUE(Near(pageColour(scale, 1), accent)) << scale;
  }
}

}  // namespace
