// The badge window opened from its card: the colours the menus give the
// five main badges at opening, the text field and the menus driving only
// those five, the large badge's random size, the log of mouse events, and
// the badges' pixels at scale factors 1 and 2.

#include "CardDemoTestSupport.h"

#include "controls/cards/KestovaBadge.h"
#include "demos/cards/wndBadge.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Children.h"

#include <QLineEdit>
#include <QStringList>

using namespace carddemotest;

namespace {

const fw::Color kPrimary = fw::Color::RGB(0x00, 0x7B, 0xFF);
const fw::Color kLight = fw::Color::RGB(0xF8, 0xF9, 0xFA);
const fw::Color kRed = fw::Color::RGB(0xBF, 0x26, 0x2F);
const fw::Color kGreen = fw::Color::RGB(0x29, 0x61, 0x36);
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);

class BadgeWindow : public CardDemoTest {
 protected:
  void SetUp() override {
    CardDemoTest::SetUp();
    w = OpenFromCard<wndBadge>(QStringLiteral("Badge"));
    ASSERT_NE(w, nullptr);
    log = w->eventsList();
  }
  std::vector<KestovaBadge*> markers() const {
    return {w->KestovaBadge1(), w->KestovaBadge2(), w->KestovaBadge3(), w->KestovaBadge4()};
  }
  // The markers and their colours never change.
  void expectMarkersUntouched() const {
    const fw::Color colours[] = {kRed, kGreen, kRed, kGreen};
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(markers()[i]->Text(), "4");
      EXPECT_EQ(markers()[i]->BackgroundColor()->Value(), colours[i]);
      EXPECT_EQ(markers()[i]->TextColor()->Value(), kWhite);
    }
  }
  QStringList texts() const {
    QStringList out;
    for (KestovaBadge* b : w->mainBadges()) out << b->Text();
    return out;
  }
  void type(int key, const QString& text) {
    auto* editor = w->textValue()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    testinput::Key(editor, key, text);
  }

  wndBadge* w = nullptr;
  fw::DesktopListBox* log = nullptr;
};

TEST_F(BadgeWindow, OpensWithPrimaryOnLightAndUntouchedMarkers) {
  EXPECT_EQ(w->Title(), "Badge");
  EXPECT_EQ(w->Width(), 312);
  EXPECT_EQ(w->Height(), 662);  // the header keeps its 74 points in this narrow window
  EXPECT_FALSE(w->Resizeable());
  EXPECT_EQ(w->bgColorValue()->SelectedRowText(), "Primary");
  EXPECT_EQ(w->textColorValue()->SelectedRowText(), "Light");
  EXPECT_EQ(w->bgColorValue()->RowCount(), 19);
  for (KestovaBadge* b : w->mainBadges()) {
    SCOPED_TRACE(b->Name().toStdString());
    EXPECT_EQ(b->BackgroundColor()->Value(), kPrimary);
    EXPECT_EQ(b->TextColor()->Value(), kLight);
  }
  EXPECT_EQ(texts(), (QStringList{"Button", "Normal", "Pill", "Pill Button", "Click to Resize"}));
  expectMarkersUntouched();
  EXPECT_TRUE(w->textValue()->Text().isEmpty());
  EXPECT_EQ(w->textValue()->Hint(), "Changes all Badges");
  EXPECT_TRUE(w->Label1()->Text().startsWith(
      "NOTE: Overlapping controls on Windows results in lack of transparency.\n\n"));
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(BadgeWindow, EachKeystrokeGivesTheFiveTheFieldsTextAndClearingEmptiesThem) {
  type(Qt::Key_A, "a");
  EXPECT_EQ(texts(), QStringList(5, "a"));
  type(Qt::Key_B, "b");
  EXPECT_EQ(texts(), QStringList(5, "ab"));
  type(Qt::Key_Backspace, {});
  type(Qt::Key_Backspace, {});
  EXPECT_TRUE(w->textValue()->Text().isEmpty());
  EXPECT_EQ(texts(), QStringList(5, QString()));
  expectMarkersUntouched();
  EXPECT_EQ(log->RowCount(), 0);
}

// Each menu drives one colour of the five main badges, nothing else; the
// same colour in both is allowed.
TEST_F(BadgeWindow, MenuChoicesChangeOnlyTheFive) {
  const int light = w->bgColorValue()->SelectedRowIndex() - 3;  // "Light" is three rows above "Primary"
  ASSERT_EQ(w->bgColorValue()->RowTextAt(light), "Light");
  w->bgColorValue()->SelectedRowIndex(light);
  for (KestovaBadge* b : w->mainBadges()) {
    EXPECT_EQ(b->BackgroundColor()->Value(), kLight);
    EXPECT_EQ(b->TextColor()->Value(), kLight);
  }
  const int danger = 1;
  ASSERT_EQ(w->textColorValue()->RowTextAt(danger), "Danger");
  w->textColorValue()->SelectedRowIndex(danger);
  for (KestovaBadge* b : w->mainBadges()) {
    EXPECT_EQ(b->BackgroundColor()->Value(), kLight);
    EXPECT_EQ(b->TextColor()->Value(), fw::Color::RGB(0xDC, 0x35, 0x45));
  }
  expectMarkersUntouched();
}

TEST_F(BadgeWindow, ResizeBadgeTakesARandomSizeWithinBoundsAtAFixedCornerAndLogsNoPress) {
  KestovaBadge* badge = w->badgeResize();
  const int left = badge->Left(), top = badge->Top();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    testinput::Click(badge, {5, 5});  // inside at every size: at least 24 x 24
    EXPECT_GE(badge->Height(), 24);
    EXPECT_LE(badge->Height(), 146);
    EXPECT_GE(badge->Width(), 24);
    EXPECT_LE(badge->Width(), 272);
    EXPECT_EQ(badge->Left(), left);
    EXPECT_EQ(badge->Top(), top);
    Advance(600);  // no double click
  }
  EXPECT_EQ(log->RowCount(), 0);
  // Its double click is logged all the same.
  testinput::DoubleClick(badge, {5, 5});
  ASSERT_EQ(log->RowCount(), 1);
  EXPECT_EQ(log->CellTextAt(0, 0), "badgeResize");
  EXPECT_EQ(log->CellTextAt(0, 1), "DoublePressed");
}

struct LogCase {
  const char* badge;
};

class BadgeWindowLog : public BadgeWindow, public ::testing::WithParamInterface<LogCase> {};

TEST_P(BadgeWindowLog, EnterThenLeaveLogsTheNameWithExitOnTop) {
  auto* badge = testsupport::ChildOf<KestovaBadge>(w, GetParam().badge);
  ASSERT_NE(badge, nullptr);
  testinput::Enter(badge, {5, 5});
  testinput::Leave(badge);
  ASSERT_EQ(log->RowCount(), 2);
  EXPECT_EQ(log->CellTextAt(0, 0), GetParam().badge);
  EXPECT_EQ(log->CellTextAt(0, 1), "MouseExit");
  EXPECT_EQ(log->CellTextAt(1, 0), GetParam().badge);
  EXPECT_EQ(log->CellTextAt(1, 1), "MouseEnter");
}

INSTANTIATE_TEST_SUITE_P(MainBadges, BadgeWindowLog,
                         ::testing::Values(LogCase{"badgeNormal"}, LogCase{"badgePill"}, LogCase{"badgeButton"},
                                           LogCase{"badgePillButton"}, LogCase{"badgeResize"}),
                         [](const auto& info) { return std::string(info.param.badge); });

TEST_F(BadgeWindow, SmallBadgesLogTheirPress) {
  testinput::Click(w->badgePill(), {35, 12});
  ASSERT_EQ(log->RowCount(), 1);
  EXPECT_EQ(log->CellTextAt(0, 0), "badgePill");
  EXPECT_EQ(log->CellTextAt(0, 1), "Pressed");
}

TEST_F(BadgeWindow, MarkersNeverLog) {
  for (KestovaBadge* m : markers()) {
    testinput::Enter(m, {5, 5});
    testinput::Click(m, {5, 5});
    testinput::Leave(m);
    Advance(600);
  }
  EXPECT_EQ(log->RowCount(), 0);
}

// The window as drawn at opening, at scale factors 1 and 2: the fills of
// the five main badges and of the markers (the markers over the pills stand
// on top of them).
class BadgeWindowPixels : public BadgeWindow, public ::testing::WithParamInterface<double> {};

TEST_P(BadgeWindowPixels, MainBadgesArePrimaryAndMarkersRedAndGreen) {
  const double scale = GetParam();
  const QImage image = kestova::test::Render(w, scale);
  ASSERT_EQ(image.width(), int(w->Width() * scale));
  const QColor primary = kPrimary.ToQColor(), red = kRed.ToQColor(), green = kGreen.ToQColor();
  // Each badge at the middle of its top edge, just inside it, above the
  // text (the markers over the pills stand clear of that point).
  for (KestovaBadge* b : w->mainBadges()) {
    SCOPED_TRACE(b->Name().toStdString());
    EXPECT_TRUE(Near(PixelOf(image, b, w, b->Width() / 2.0, 2.5), primary))
        << PixelOf(image, b, w, b->Width() / 2.0, 2.5).name().toStdString();
  }
  const QColor colours[] = {red, green, red, green};
  for (size_t i = 0; i < 4; ++i) {
    KestovaBadge* m = markers()[i];
    SCOPED_TRACE(m->Name().toStdString());
    EXPECT_TRUE(Near(PixelOf(image, m, w, m->Width() / 2.0, 2.5), colours[i]))
        << PixelOf(image, m, w, m->Width() / 2.0, 2.5).name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, BadgeWindowPixels, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace
