// The calendar's theme colours: the four sets, computed again only when the
// appearance or the high-contrast switch changed, and the background the
// paint fills with, at scale factors 1 and 2.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/ColorGroup.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <ostream>

using calendartest::At;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using fw::Color;

namespace {

// The dark appearance for the life of the scope.
class DarkAppearance {
 public:
  // The palette found is copied before the dark one goes in, so the destructor can put back
  // exactly that one. The new palette starts as the same copy, so only the two roles set below
  // differ from it.
  DarkAppearance() : previous_(QApplication::palette()) {
    QPalette p = previous_;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(p);
  }
  ~DarkAppearance() { QApplication::setPalette(previous_); }
  // A copy would set the old palette a second time when it died, perhaps in the middle of another
  // scope.
  DarkAppearance(const DarkAppearance&) = delete;
  DarkAppearance& operator=(const DarkAppearance&) = delete;

 private:
  QPalette previous_;
};

// One combination of the two switches with the whole set of colours expected for it. The expected
// set is filled by position, so its values must stand in the order of the members of ThemeColors.
struct SetCase {
  const char* name;
  bool dark, highContrast;
  Calendar::ThemeColors expected;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, not the
// bytes of the struct.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class ThemeSets : public testing::TestWithParam<SetCase> {};

TEST_P(ThemeSets, HoldTheDesignedColours) {
  const SetCase& c = GetParam();
  const Calendar::ThemeColors t = Calendar::ThemeColorsFor(c.dark, c.highContrast);
  // Each row holds the colour computed and the colour expected. Comparing their strings makes a
  // failure show readable values, and the name added to it tells which of the colours is off.
  const std::pair<const char*, std::pair<Color, Color>> entries[] = {
      {"background", {t.background, c.expected.background}},
      {"contentBackground", {t.contentBackground, c.expected.contentBackground}},
      {"header", {t.header, c.expected.header}},
      {"text", {t.text, c.expected.text}},
      {"mutedText", {t.mutedText, c.expected.mutedText}},
      {"border", {t.border, c.expected.border}},
      {"monthBorder", {t.monthBorder, c.expected.monthBorder}},
      {"eventFill", {t.eventFill, c.expected.eventFill}},
      {"eventBorder", {t.eventBorder, c.expected.eventBorder}},
      {"button", {t.button, c.expected.button}},
      {"selectedButton", {t.selectedButton, c.expected.selectedButton}}};
  for (const auto& [name, pair] : entries)
    EXPECT_EQ(pair.first.ToString(), pair.second.ToString()) << name;
}

const Color black = Color::RGB(0, 0, 0), white = Color::RGB(255, 255, 255);
INSTANTIATE_TEST_SUITE_P(
    Appearances, ThemeSets,
    testing::Values(
        SetCase{"light", false, false,
                {white, white, Color::RGB(246, 246, 248), Color::RGB(28, 28, 30), Color::RGB(99, 99, 102),
                 Color::RGB(209, 209, 214, 180), Color::RGB(229, 229, 234, 180), Color::RGB(0, 122, 255),
                 Color::RGB(0, 102, 214), Color::RGB(229, 229, 234), white}},
        SetCase{"dark", true, false,
                {Color::RGB(30, 30, 32), Color::RGB(28, 28, 30), Color::RGB(28, 28, 30), Color::RGB(245, 245, 247),
                 Color::RGB(152, 152, 157), Color::RGB(58, 58, 60, 180), Color::RGB(58, 58, 60, 180),
                 Color::RGB(10, 132, 255), Color::RGB(100, 210, 255), Color::RGB(44, 44, 46),
                 Color::RGB(72, 72, 74)}},
        SetCase{"highContrastLight", false, true,
                {white, white, white, black, black, black, black, Color::RGB(0, 122, 255), black,
                 Color::RGB(240, 240, 240), Color::RGB(208, 208, 208)}},
        SetCase{"highContrastDark", true, true,
                {black, black, black, white, white, white, white, Color::RGB(10, 132, 255), white,
                 Color::RGB(48, 48, 48), Color::RGB(96, 96, 96)}}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// A small calendar in an open window, painted to an image and judged by the one pixel at its
// centre.
class CalendarPaint : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // A month whose view has a day of its own at the centre: in some months
    // that is a day of the month before or after, drawn in another colour.
    clock_.Clock().UnixNanoseconds(int64_t(At("2026-06-17 10:00")->SecondsFrom1970()) * 1'000'000'000);
    // The clock has to be set before this line: a new calendar takes its display date from the
    // current time, so a later change would leave another month on show.
    cal_ = Add<Calendar>(10, 10, 300, 200);
    Open();
  }
  // The pixel at the control's centre, painted at the scale.
  QColor centre(double scale) {
    const QImage image = Render(cal_, scale);
    // The image may be denser than asked for, so the width is checked against the ratio it
    // reports: 300 points at ratio 2 make 600 pixels, and the centre is then read at pixel 300.
    EXPECT_GE(image.devicePixelRatio(), scale);  // more under QT_SCALE_FACTOR
    EXPECT_EQ(image.width(), int(300 * image.devicePixelRatio()));
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }
  int64_t computations() const { return Access::ThemeComputations(*cal_); }

  Calendar* cal_ = nullptr;
};

// A paint computes the palette only after the appearance or the switch moved.
TEST_F(CalendarPaint, TheBackgroundFollowsTheAppearanceAtTheNextPaint) {
  // Both passes use the same calendar, so the first must end as it began: light appearance, month
  // view, high contrast off.
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    EXPECT_EQ(centre(scale), QColor(255, 255, 255));
    // The count is taken after the first paint, which may itself compute the colours. What follows
    // is checked as a difference from it.
    const int64_t light = computations();
    EXPECT_EQ(centre(scale), QColor(255, 255, 255));
    EXPECT_EQ(computations(), light);  // nothing changed, nothing computed
    {
      // The palette changes while the calendar stays untouched. The first paint in this scope has
      // to notice that by itself and compute once; the second must use the stored result.
      DarkAppearance dark;
      EXPECT_EQ(centre(scale), QColor(30, 30, 32));
      EXPECT_EQ(computations(), light + 1);
      EXPECT_EQ(centre(scale), QColor(30, 30, 32));
      EXPECT_EQ(computations(), light + 1);
      cal_->HighContrastEnabled(true);
      EXPECT_EQ(centre(scale), QColor(0, 0, 0));
      EXPECT_EQ(computations(), light + 2);
      cal_->ViewMode(Views::WeekAgenda);  // the agenda lies on the content colour
      cal_->HighContrastEnabled(false);
      // The content colour of the dark set, 28, 28, 30, is close to its background, 30, 30, 32,
      // but not equal, so this pixel tells which of the two was painted.
      EXPECT_EQ(centre(scale), QColor(28, 28, 30));
      cal_->ViewMode(Views::Month);
    }
    // The scope's end has put the old palette back, so this paint must find its way from dark to
    // light as well.
    EXPECT_EQ(centre(scale), QColor(255, 255, 255));
  }
}

TEST_F(CalendarPaint, ABackgroundColourCoversTheTheme) {
  // The first colour of the group serves the light appearance and the second the dark one.
  cal_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(10, 200, 30), Color::RGB(90, 20, 20)));
  for (double scale : {1.0, 2.0}) {
    EXPECT_EQ(centre(scale), QColor(10, 200, 30)) << scale;
    // Declared after the light check and gone at the end of each pass, so the next scale starts in
    // the light appearance again.
    DarkAppearance dark;
    EXPECT_EQ(centre(scale), QColor(90, 20, 20)) << scale;
  }
}

}  // namespace
