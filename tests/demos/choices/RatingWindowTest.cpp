// The rating window opened from its card: the design below the header, the
// settings panel reaching the star button rating alone, the value and size
// menus, "Enabled" acting from its second click, the flat ratings following
// their icon ratings' widening, and the picture at opening.

#include "ChoiceDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/rating/KestovaRating.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/choices/wndRating.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QCheckBox>

#include <functional>
#include <optional>
#include <vector>

using namespace choicedemotest;

namespace {

// A fixed list makes the font menu the same on every machine: row 0 is "System", row 1 "Alpha
// Sans", row 2 "Beta Serif".
const QStringList kFonts = {QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif")};

class RatingWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    // The list must be replaced before the window opens, because opening is what fills the font
    // menu from it.
    previousFonts_ = fw::System::SetFontList(kFonts);
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<wndRating>(QStringLiteral("Rating"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp. The font list is shared by the whole program, so
    // leaving it replaced would reach later tests.
    ChoiceDemoTest::TearDown();
    fw::System::SetFontList(previousFonts_);
  }
  void clickEnabled() { testinput::Click(w->chkEnabled()->findChild<QCheckBox*>(), {8, 10}); }
  static QStringList rows(const fw::DesktopPopupMenu* menu) {
    QStringList texts;
    for (int i = 0; i < menu->RowCount(); ++i) texts << menu->RowTextAt(i);
    return texts;
  }

  wndRating* w = nullptr;

 private:
  std::optional<QStringList> previousFonts_;
};

TEST_F(RatingWindow, OpensAsDesignedBelowTheHeader) {
  EXPECT_EQ(w->Title(), "Rating");
  EXPECT_EQ(w->Width(), 296);
  EXPECT_EQ(w->Height(), 570 + kHeader);
  EXPECT_FALSE(w->Resizeable());
  // A value of -1 means not rated: the button ratings then show their caption and the icon ratings
  // no text.
  for (KestovaRating* r : w->Ratings()) {
    EXPECT_EQ(r->Value(), -1) << r->Name().toStdString();
    EXPECT_TRUE(r->Enabled());
  }
  EXPECT_EQ(w->grbButton()->ButtonText(), "Rate Me!");
  EXPECT_EQ(w->grbHeartButton()->ButtonText(), "Rate Me!");
  EXPECT_EQ(w->grbIcon()->IconText(), "");
  EXPECT_EQ(w->grbHeartIcon()->IconText(), "");
  EXPECT_EQ(w->grbFlat()->Left(), 176);
  EXPECT_EQ(w->grbHeartFlat()->Top(), 64 + kHeader);
  EXPECT_EQ(w->grbButton()->TextSize(), 14);
  EXPECT_EQ(w->grbHeartIcon()->TextSize(), 10);
  EXPECT_EQ(w->grbHeartButton()->IconColor(), fw::Color::RGB(0xFF, 0x80, 0x80));
  // The panel starts where its design puts it, not where the ratings are.
  EXPECT_FALSE(w->chkEnabled()->Value());
  EXPECT_EQ(w->fldVal()->Text(), "Rate Me!");
  // The panel and the button disagree at opening: "%1 Stars!" against "%1 Stars", size 7 against
  // 14, grey 0x89 against 0xE1. The panel's starting values are not applied; a setting reaches the
  // button when it is changed.
  EXPECT_EQ(w->fldValFormat()->Text(), "%1 Stars!");
  EXPECT_EQ(w->grbButton()->ValueFormat(), "%1 Stars");
  EXPECT_EQ(w->pmValue()->SelectedRowValue(), "-1");
  EXPECT_EQ(w->pmTextSize()->SelectedRowValue(), "7");
  EXPECT_EQ(w->pmTextFont()->SelectedRowValue(), "System");
  EXPECT_EQ(w->gcpIconBackground()->ColorValue(), fw::Color::RGB(0x89, 0x89, 0x89));
  EXPECT_EQ(w->gcpTextColor()->ColorValue(), fw::Color::RGB(0x89, 0x89, 0x89));
  EXPECT_EQ(w->grbButton()->IconBackground(), fw::Color::RGB(0xE1, 0xE1, 0xE1));
  EXPECT_EQ(w->Label(2)->Text(), "IconColor");
  EXPECT_EQ(w->Label(2)->Top(), 530 + kHeader);
  EXPECT_EQ(w->gcpIconColor()->Top(), 526 + kHeader);
  // The opening filled the font list after "System", in the system's order.
  EXPECT_EQ(rows(w->pmTextFont()), (QStringList{"System", "Alpha Sans", "Beta Serif"}));
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(w->Separator(i)->Colors, std::vector<fw::Color>{fw::Color::RGB(170, 170, 170)}) << i;
}

// ---- Each setting reaches grbButton and no other rating ----------------------------

struct SettingCase {
  const char* name;
  std::function<void(wndRating&)> act;
  // The property the setting writes, as text, for any of the six ratings.
  std::function<QString(const KestovaRating&)> read;
  const char* expected;
};

class Setting : public RatingWindow, public ::testing::WithParamInterface<SettingCase> {};

// Takes the property of all six ratings before acting, so a setting that leaks into another rating
// shows up as a difference from that rating's own earlier value.
TEST_P(Setting, ReachesTheStarButtonOnly) {
  const SettingCase& c = GetParam();
  std::vector<QString> before;
  for (KestovaRating* r : w->Ratings()) before.push_back(c.read(*r));
  c.act(*w);
  EXPECT_EQ(c.read(*w->grbButton()), c.expected);
  const auto ratings = w->Ratings();
  // Starting at 1 skips grbButton, so this relies on Ratings() listing it first.
  for (size_t i = 1; i < ratings.size(); ++i)
    EXPECT_EQ(c.read(*ratings[i]), before[i]) << ratings[i]->Name().toStdString();
}

// The number has no leading zeros, so an expected text for a colour with a red part below 0x10
// would be shorter than six digits.
QString hexOf(fw::Color c) { return QString::number(c.ToWord(), 16); }

// Builds a case from two member pointers, the swatch to set and the property to read. The three
// parts of the colour differ, so channels swapped on the way would not read "123456".
SettingCase colourCase(const char* name, KestovaColorPicker* (wndRating::*swatch)() const,
                       fw::Color (KestovaRating::*property)() const) {
  return {name, [swatch](wndRating& w) { (w.*swatch)()->ColorValue(fw::Color::RGB(0x12, 0x34, 0x56)); },
          [property](const KestovaRating& r) { return hexOf((r.*property)()); }, "123456"};
}

// Rows count from 0. Row 4 of the value menu is 1.5 (-1, 0, 0.5, 1, 1.5), row 5 of the size menu
// is 16 (7, 8, 10, 12, 14, 16) and row 2 of the font menu is the second test font.
INSTANTIATE_TEST_SUITE_P(
    Panel, Setting,
    ::testing::Values(
        SettingCase{"Caption", [](wndRating& w) { w.fldVal()->Text(QStringLiteral("Go")); },
                    [](const KestovaRating& r) { return r.Caption(); }, "Go"},
        SettingCase{"EmptyCaption", [](wndRating& w) { w.fldVal()->Text(QString()); },
                    [](const KestovaRating& r) { return r.Caption(); }, ""},
        SettingCase{"Value", [](wndRating& w) { w.pmValue()->SelectedRowIndex(4); },
                    [](const KestovaRating& r) { return QString::number(r.Value()); }, "1.5"},
        SettingCase{"Format", [](wndRating& w) { w.fldValFormat()->Text(QStringLiteral("%1 of 5")); },
                    [](const KestovaRating& r) { return r.ValueFormat(); }, "%1 of 5"},
        SettingCase{"Font", [](wndRating& w) { w.pmTextFont()->SelectedRowIndex(2); },
                    [](const KestovaRating& r) { return r.TextFont(); }, "Beta Serif"},
        SettingCase{"Size", [](wndRating& w) { w.pmTextSize()->SelectedRowIndex(5); },
                    [](const KestovaRating& r) { return QString::number(r.TextSize()); }, "16"},
        colourCase("Background", &wndRating::gcpBackground, &KestovaRating::BackgroundColor),
        colourCase("Border", &wndRating::gcpBorder, &KestovaRating::BorderColor),
        colourCase("IconBackground", &wndRating::gcpIconBackground, &KestovaRating::IconBackground),
        colourCase("IconBorder", &wndRating::gcpIconBorder, &KestovaRating::IconBorder),
        colourCase("IconColor", &wndRating::gcpIconColor, &KestovaRating::IconColor),
        colourCase("TextColor", &wndRating::gcpTextColor, &KestovaRating::TextColor)),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(RatingWindow, TheValueMenuSetsEachRowsNumberAndAValueInEffectRaisesNothing) {
  const QStringList expected = {"-1", "0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
  ASSERT_EQ(rows(w->pmValue()), expected);
  KestovaRating* button = w->grbButton();
  int changes = 0;
  button->ValueChange.AddHandler([&] { ++changes; });
  // Runs from the last row to the first because the button starts at -1, the value of row 0.
  // Starting there would set a value already in effect and raise one event fewer than the twelve
  // rows.
  for (int i = expected.size() - 1; i >= 0; --i) {
    w->pmValue()->SelectedRowIndex(i);
    EXPECT_EQ(button->Value(), expected[i].toDouble()) << expected[i].toStdString();
  }
  EXPECT_EQ(changes, expected.size());  // row 11 first: every row a change
  EXPECT_EQ(button->ButtonText(), "Rate Me!") << "-1 shows the caption again";

  // Rated elsewhere, then the same value chosen: no change at all.
  button->Value(3);
  // Cleared after Value(3), whose own step away from -1 is a change. Row 7 is "3", so the menu
  // moves from row 0 to row 7 while the button's value stays.
  changes = 0;
  w->pmValue()->SelectedRowIndex(7);
  EXPECT_EQ(button->Value(), 3);
  EXPECT_EQ(changes, 0);
}

TEST_F(RatingWindow, TheSizeMenuOffersSevenAndTheEvenSizesToSeventyTwo) {
  QStringList expected = {"7"};
  for (int n = 8; n <= 72; n += 2) expected << QString::number(n);
  // Checks the list built here before row 33 is used: one row for 7 and 33 for the even sizes 8 to
  // 72.
  ASSERT_EQ(expected.size(), 34);
  EXPECT_EQ(rows(w->pmTextSize()), expected);
  w->pmTextSize()->SelectedRowIndex(33);
  EXPECT_EQ(w->grbButton()->TextSize(), 72);
  w->pmTextSize()->SelectedRowIndex(0);
  EXPECT_EQ(w->grbButton()->TextSize(), 7);
}

// The first click ticks a box that was clear while the ratings were enabled, so it brings the two
// into step. The second clears it and disables all six, and the third enables them again.
TEST_F(RatingWindow, EnabledDisablesAllSixAtItsSecondClick) {
  clickEnabled();
  EXPECT_TRUE(w->chkEnabled()->Value());
  for (KestovaRating* r : w->Ratings()) EXPECT_TRUE(r->Enabled()) << r->Name().toStdString();
  clickEnabled();
  EXPECT_FALSE(w->chkEnabled()->Value());
  for (KestovaRating* r : w->Ratings()) EXPECT_FALSE(r->Enabled()) << r->Name().toStdString();
  clickEnabled();
  for (KestovaRating* r : w->Ratings()) EXPECT_TRUE(r->Enabled()) << r->Name().toStdString();
}

// ---- The flat rating follows its icon rating -----------------------------------------

class FlatFollows : public RatingWindow, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter picks the row: true for the hearts, false for the stars.
  KestovaRating* icon() const { return GetParam() ? w->grbHeartIcon() : w->grbIcon(); }
  KestovaRating* flat() const { return GetParam() ? w->grbHeartFlat() : w->grbFlat(); }
  KestovaRating* otherFlat() const { return GetParam() ? w->grbFlat() : w->grbHeartFlat(); }
  // The flat rating's Left at every step of the icon rating's animation.
  std::vector<int> moves;
  // Adds its handlers after the window's own, so the Left it notes is the one the flat rating has
  // already been moved to. Call it once in a test; a second call would note each step twice.
  void record() {
    icon()->Resizing.AddHandler([this] { moves.push_back(flat()->Left()); });
    icon()->Resized.AddHandler([this] { moves.push_back(flat()->Left()); });
  }
};

// The icon rating widens from 32 to 100, by 68 points, and the flat rating moves by the same 68,
// from 176 to 244. Steps of 6 make eleven moves to 242 and a twelfth of 2; the way back runs 238
// to 178 and ends at 176.
TEST_P(FlatFollows, OutTo244AndBackTo176InTwelveMovesEach) {
  record();
  testinput::Enter(icon(), {5, 5});
  Advance(300);
  std::vector<int> out;
  for (int left = 182; left <= 242; left += 6) out.push_back(left);
  out.push_back(244);
  EXPECT_EQ(moves, out);
  EXPECT_EQ(icon()->Width(), 100);
  // Past the window's right edge, cut off there.
  EXPECT_GT(flat()->Left() + flat()->Width(), w->Width());

  // Cleared so that the way back is compared on its own.
  moves.clear();
  testinput::Leave(icon());
  Advance(300);
  std::vector<int> back;
  for (int left = 238; left >= 178; left -= 6) back.push_back(left);
  back.push_back(176);
  EXPECT_EQ(moves, back);
  EXPECT_EQ(otherFlat()->Left(), 176) << "the rows are independent";
}

TEST_P(FlatFollows, ADisabledIconRatingLeavesItsFlatRatingAt176) {
  // Two clicks are needed to disable the ratings, as the first one just ticks the box. Recording
  // starts afterwards, and no step at all may be noted.
  clickEnabled();
  clickEnabled();
  record();
  testinput::Enter(icon(), {5, 5});
  Advance(300);
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(icon()->Width(), 32);
  EXPECT_EQ(flat()->Left(), 176);
}

INSTANTIATE_TEST_SUITE_P(Rows, FlatFollows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Hearts" : "Stars");
                         });

// ---- The picture at opening ---------------------------------------------------------------

class RatingPicture : public RatingWindow, public ::testing::WithParamInterface<double> {
 protected:
  // The pixels per point of the picture: the scale asked for times the
  // program's own (QT_SCALE_FACTOR).
  double pixelsPerPoint(const QImage& image) const { return image.width() / double(w->width()); }
  // The control's pixels within the window's picture.
  QRect pixelsOf(const QImage& image, const QWidget* control) const {
    // Turns points into pixels of the picture, cutting fractions. At two pixels a point, a control
    // at (10, 64) that is 32 wide starts at (20, 128) and is 64 wide.
    const double s = pixelsPerPoint(image);
    const QPoint at = control->mapTo(w, QPoint(0, 0));
    return QRect(int(at.x() * s), int(at.y() * s), int(control->width() * s), int(control->height() * s));
  }
};

TEST_P(RatingPicture, GreySeparatorsFlatRatingsInPlaceAndTheCaptionDrawn) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  ASSERT_FALSE(image.isNull());
  // At one pixel a point the line covers its pixel row exactly; at two the
  // one-pixel line falls between two rows and shows half-covered on both,
  // still neutral grey and never darker than #AAAAAA (black would be).
  const bool exact = pixelsPerPoint(image) == 1.0;
  for (int i = 1; i <= 4; ++i) {
    const QRect r = pixelsOf(image, w->Separator(i));
    // Taken two pixels above the separator in the same column, as the reference that a
    // half-covered line must be darker than.
    const QColor background = image.pixelColor(r.center().x(), r.top() - 2);
    int inkRows = 0, darkRows = 0;
    std::string seen;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QColor c = image.pixelColor(r.center().x(), y);
      seen += c.name().toStdString() + " ";
      // QColor::value is the largest of the three channels, so a pixel counts as dark when all of
      // them are below 0xAA.
      if (c.value() < 0xAA) ++darkRows;
      const bool neutral = c.red() == c.green() && c.green() == c.blue();
      // Half of 0xAA over white gives about 212 in each channel: neutral, below the background's
      // 255 and not dark. At one pixel a point the colour has to match exactly.
      if (exact ? c == QColor(0xAA, 0xAA, 0xAA) : neutral && c.value() < background.value()) ++inkRows;
    }
    EXPECT_GT(inkRows, 0) << "separator " << i << ": " << seen;
    EXPECT_EQ(darkRows, 0) << "separator " << i << ": " << seen;
  }
  EXPECT_EQ(w->grbFlat()->Left(), 176);
  EXPECT_EQ(w->grbHeartFlat()->Left(), 176);
  // The caption's dark text right of the icon area (grey icons, light frame).
  for (KestovaRating* button : {w->grbButton(), w->grbHeartButton()}) {
    // Moves the left edge 34 points in, 68 pixels at two a point, so that the icon area is left
    // out of the count.
    const QRect r = pixelsOf(image, button).adjusted(int(34 * pixelsPerPoint(image)), 0, 0, 0);
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.pixelColor(x, y).value() < 0x50) ++dark;
    // Asks for more than ten dark pixels, so that a few stray ones do not pass for a drawn
    // caption.
    EXPECT_GT(dark, 10) << button->Name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RatingPicture, ::testing::Values(1.0, 2.0));

}  // namespace
