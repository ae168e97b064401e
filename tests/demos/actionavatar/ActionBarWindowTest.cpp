// The action bar window opened from its card: both bars filled at opening,
// the look menus and their pictures, the swatch sets writing one bar colour
// each, the log of bar events (appended and scrolled to), the handle drags
// within their limits (a step out of range dropped whole) with the header
// kept window-wide, and the window as drawn after a look change and a
// drag, at scale factors 1 and 2.

#include "tests/demos/cards/CardDemoTestSupport.h"

#include "app/shell/DemoWindowHeader.h"
#include "app/shell/ProjectPictures.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "demos/cards/wndActionBar.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/controls/actionbar/SplitDragCases.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

using namespace carddemotest;

namespace {

using PictureRef = fw::Ref<fw::Picture>;

class ActionBarWindow : public CardDemoTest {
 protected:
  void SetUp() override {
    CardDemoTest::SetUp();
    w = OpenFromCard<wndActionBar>(QStringLiteral("ActionBar"));
    ASSERT_NE(w, nullptr);
    left = w->KestovaActionBar1();
    right = w->KestovaActionBar2();
    log = w->lstEvents();
  }

  QStringList rows() const { return demotest::RowsAsText(*log); }
  static std::vector<PictureRef> buttons(const KestovaActionBar* bar) {
    std::vector<PictureRef> out;
    for (int64_t i = 0; i < bar->ButtonCount(); ++i) out.push_back(bar->GetButton(i));
    return out;
  }
  static std::vector<PictureRef> normal() {
    return {ProjectPictures::icon_add(), ProjectPictures::icon_subtract(), ProjectPictures::icon_clear()};
  }
  static std::vector<PictureRef> light() {
    return {ProjectPictures::icon_add_light(), ProjectPictures::icon_subtract_light(),
            ProjectPictures::icon_clear_light()};
  }
  static QPointF buttonCentre(const KestovaActionBar* bar, int64_t index) {
    const fw::Rect r = bar->ButtonBounds(index);
    return {r.Left + r.Width / 2, r.Top + r.Height / 2};
  }
  // A point in the handle zone: the right end of the left bar, the left
  // edge itself of the right bar (whose edge goes where the pointer goes).
  static QPointF handle(const KestovaActionBar* bar) {
    return bar->HandlePosition() == KestovaActionBar::HandleRight ? QPointF(bar->Width() - 3, 10) : QPointF(0, 10);
  }
  // Presses the handle, moves the pointer by dx in ten steps and releases.
  // The pointer moves on the screen: each step is given in the bar's
  // coordinates of that moment, as the platform reports it.
  static void dragHandle(KestovaActionBar* bar, int dx) {
    const QPointF start = handle(bar);
    const QPointF startOnScreen = bar->mapToGlobal(start);
    testinput::Press(bar, start);
    const int steps = 10;
    QPointF at = start;
    for (int i = 1; i <= steps; ++i) {
      at = bar->mapFromGlobal(startOnScreen + QPointF(double(dx) * i / steps, 0));
      testinput::Drag(bar, at);
    }
    testinput::Release(bar, at);
  }
  DemoWindowHeader* header() const {
    for (fw::DesktopUIControl* c : w->Controls())
      if (auto* h = dynamic_cast<DemoWindowHeader*>(c)) return h;
    return nullptr;
  }

  wndActionBar* w = nullptr;
  KestovaActionBar* left = nullptr;
  KestovaActionBar* right = nullptr;
  fw::DesktopListBox* log = nullptr;
};

TEST_F(ActionBarWindow, OpensWithBothBarsFilledInTheGlareLook) {
  EXPECT_EQ(w->Title(), "ActionBar");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  for (KestovaActionBar* bar : {left, right}) {
    SCOPED_TRACE(bar->Name().toStdString());
    EXPECT_EQ(buttons(bar), normal());
    EXPECT_EQ(bar->Style(), KestovaActionBar::StyleGlare);
    EXPECT_FALSE(bar->UseCustomColors());
    EXPECT_EQ(bar->ButtonPosition(), KestovaActionBar::Alignments::Left);
  }
  for (fw::DesktopPopupMenu* menu : {w->PopupMenu1(), w->PopupMenu2()}) {
    SCOPED_TRACE(menu->Name().toStdString());
    EXPECT_EQ(menu->SelectedRowText(), "0 - Glare");
    QStringList texts;
    for (int r = 0; r < menu->RowCount(); ++r) texts << menu->RowTextAt(r);
    EXPECT_EQ(texts, (QStringList{"0 - Glare", "1 - Graphite", "2 - FlatDark", "3 - FlatLight"}));
  }
  for (fw::DesktopCheckBox* box : {w->chkOne(), w->chkTwo(), w->chkButtonPos(), w->chkButtonPos1()})
    EXPECT_FALSE(box->Value()) << box->Name().toStdString();
  // The design line only: the window logged nothing while it was built.
  EXPECT_EQ(rows(), QStringList{"Events"});
  // Placed below the header, in the window's coordinates.
  EXPECT_EQ(left->Top(), 454);
  EXPECT_EQ(right->Left(), 405);
  EXPECT_EQ(w->cpTwo(3)->Left(), 421);
  EXPECT_EQ(w->cpTwo(3)->Top(), 74 + 172);
}

// Each row of the left menu: the bar's look, and the light pictures for the
// dark look alone; always three buttons, the right bar untouched.
class ActionBarStyleRows : public ActionBarWindow, public ::testing::WithParamInterface<int> {};

TEST_P(ActionBarStyleRows, SetsTheLookAndItsPictures) {
  const int row = GetParam();
  // Through the dark look first, so the normal pictures must come back.
  w->PopupMenu1()->SelectedRowIndex(2);
  w->PopupMenu1()->SelectedRowIndex(row);
  EXPECT_EQ(left->Style(), row);
  EXPECT_EQ(buttons(left), row == 2 ? light() : normal());
  EXPECT_EQ(buttons(right), normal());
  EXPECT_EQ(right->Style(), KestovaActionBar::StyleGlare);
  EXPECT_EQ(rows(), QStringList{"Events"});
}

INSTANTIATE_TEST_SUITE_P(Rows, ActionBarStyleRows, ::testing::Values(0, 1, 2, 3));

TEST_F(ActionBarWindow, TheRightMenuDrivesTheRightBarOnly) {
  w->PopupMenu2()->SelectedRowIndex(2);
  EXPECT_EQ(buttons(right), light());
  EXPECT_EQ(right->Style(), KestovaActionBar::StyleFlatDark);
  EXPECT_EQ(buttons(left), normal());
  EXPECT_EQ(left->Style(), KestovaActionBar::StyleGlare);
}

// Swatch index -> bar colour, for both sets: the colour arrives whole
// (transparency kept) in its own bar alone and is logged nowhere.
using BarColour = fw::Color (KestovaActionBar::*)() const;
const BarColour kColours[] = {&KestovaActionBar::BGColor,         &KestovaActionBar::BGHover,
                              &KestovaActionBar::BGPressed,       &KestovaActionBar::HandleColorDark,
                              &KestovaActionBar::HandleColorLight, &KestovaActionBar::BorderColor};

class ActionBarSwatches : public ActionBarWindow, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(ActionBarSwatches, WriteTheirOwnBarColour) {
  const auto [leftSet, index] = GetParam();
  KestovaColorPicker* swatch = leftSet ? w->cpOne(index) : w->cpTwo(index);
  ASSERT_NE(swatch, nullptr);
  KestovaActionBar* own = leftSet ? left : right;
  KestovaActionBar* other = leftSet ? right : left;
  const fw::Color picked = fw::Color::RGB(12, 140, 230, 77);
  swatch->ColorValue(picked);
  const fw::Color black = fw::Color::RGB(0, 0, 0);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((own->*kColours[i])(), i == index ? picked : black);
    EXPECT_EQ((other->*kColours[i])(), black);
  }
  // The colour waits in the bar until custom colours are on.
  EXPECT_FALSE(own->UseCustomColors());
  EXPECT_EQ(rows(), QStringList{"Events"});
}

INSTANTIATE_TEST_SUITE_P(BothSets, ActionBarSwatches,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 6)));

// Each column is one set: its members are found by the set's name and
// their index, sit in their column on the row of their label, and the set
// ends at index 5.
TEST_F(ActionBarWindow, SwatchSetsAreFoundByNameAndIndex) {
  for (int i = 0; i < wndActionBar::kSwatchCount; ++i) {
    SCOPED_TRACE(i);
    auto* one = demotest::ControlOf<KestovaColorPicker>(w, QStringLiteral("cpOne"), i);
    auto* two = demotest::ControlOf<KestovaColorPicker>(w, QStringLiteral("cpTwo"), i);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one, w->cpOne(i));
    EXPECT_EQ(two, w->cpTwo(i));
    EXPECT_EQ(one->Index(), i);
    EXPECT_EQ(one->Parent(), static_cast<fw::ControlParent*>(w->cnvLeft()));
    EXPECT_EQ(two->Parent(), static_cast<fw::ControlParent*>(w->cnvRight()));
    EXPECT_EQ(one->Left(), 16);
    EXPECT_EQ(two->Left(), 421);
    EXPECT_EQ(one->Top(), 74 + 76 + 32 * i);
    EXPECT_EQ(two->Top(), one->Top());
  }
  EXPECT_EQ(w->cpOne(6), nullptr);
  EXPECT_EQ(w->cpTwo(-1), nullptr);
}

TEST_F(ActionBarWindow, CustomColoursKeepWhatWasPickedWhileOff) {
  w->cpOne(0)->ColorValue(fw::Color::RGB(200, 0, 0));
  w->chkOne()->Value(true);
  EXPECT_TRUE(left->UseCustomColors());
  EXPECT_EQ(left->BGColor(), fw::Color::RGB(200, 0, 0));
  w->chkOne()->Value(false);
  EXPECT_FALSE(left->UseCustomColors());
  w->chkTwo()->Value(true);
  EXPECT_TRUE(right->UseCustomColors());
  EXPECT_FALSE(left->UseCustomColors());
}

TEST_F(ActionBarWindow, ButtonPositionBoxLaysOutFromTheLeftOnlyWhileTicked) {
  w->chkButtonPos()->Value(true);  // the value the bar has: nothing moves
  EXPECT_EQ(left->ButtonPosition(), KestovaActionBar::Alignments::Left);
  w->chkButtonPos()->Value(false);
  EXPECT_EQ(left->ButtonPosition(), KestovaActionBar::Alignments::Right);
  EXPECT_EQ(right->ButtonPosition(), KestovaActionBar::Alignments::Left);
  w->chkButtonPos1()->Value(true);
  w->chkButtonPos1()->Value(false);
  EXPECT_EQ(right->ButtonPosition(), KestovaActionBar::Alignments::Right);
  // Packed right, the clear button keeps its index.
  testinput::Click(left, buttonCentre(left, 2));
  EXPECT_EQ(rows().last(), "Left Bar: ButtonClick( 2 )");
}

TEST_F(ActionBarWindow, BarEventsAppendRowsInOrder) {
  testinput::Click(left, buttonCentre(left, 2));
  testinput::Click(right, buttonCentre(right, 0));
  testinput::Hover(left, buttonCentre(left, 1));
  testinput::Hover(left, buttonCentre(left, 1) + QPointF(1, 0));  // the same button: no row
  testinput::Press(right, handle(right));
  testinput::Release(right, handle(right));  // not moved, still one row
  EXPECT_EQ(rows(), (QStringList{"Events", "Left Bar: ButtonClick( 2 )", "Right Bar: ButtonClick( 0 )",
                                 "Left Bar: ButtonHover( 1 )", "Resized: Right Bar"}));
  dragHandle(left, -40);
  EXPECT_EQ(rows().last(), "Resized: Left Bar");
  EXPECT_EQ(log->RowCount(), 6);
}

TEST_F(ActionBarWindow, EveryNewRowIsScrolledIntoView) {
  for (int i = 0; i < 60; ++i) testinput::Hover(left, buttonCentre(left, i % 2));
  ASSERT_EQ(log->RowCount(), 61);
  ASSERT_LT(log->VisibleRowCount(), 61);
  auto lastShown = [&] {
    return log->ScrollPosition() <= log->LastRowIndex() &&
           log->ScrollPosition() + log->VisibleRowCount() > log->LastRowIndex();
  };
  EXPECT_TRUE(lastShown());
  log->ScrollPosition(0);  // the user scrolls up
  testinput::Click(right, buttonCentre(right, 1));
  EXPECT_EQ(rows().last(), "Right Bar: ButtonClick( 1 )");
  EXPECT_TRUE(lastShown());
}

// On the left the log comes before the column it stands beside; each column
// runs menu, "Custom Colors", "ButtonPos Left" (the bars and swatches take
// no focus), the left one before the right one. A left bar that takes the
// focus comes first on its canvas, before the log, though placed last.
TEST_F(ActionBarWindow, TabRunsTheLeftBarTheLogThenEachColumnTopDown) {
  ASSERT_TRUE(demotest::ShowActive(w));
  log->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 6).join(' ').toStdString(),
            "PopupMenu1 chkOne chkButtonPos PopupMenu2 chkTwo chkButtonPos1");
  EXPECT_EQ(demotest::TabWalk(w, 6, true).join(' ').toStdString(),
            "chkTwo PopupMenu2 chkButtonPos chkOne PopupMenu1 lstEvents");

  left->AllowFocus(true);
  EXPECT_EQ(demotest::TabWalk(w, 1, true).join(' ').toStdString(), "KestovaActionBar1");
  EXPECT_EQ(demotest::TabWalk(w, 2).join(' ').toStdString(), "lstEvents PopupMenu1");
}

// Ten steps of 100 points each way: the step that would cross a bound is
// dropped, and so is every one after it, the pointer then lying beyond it.
TEST_F(ActionBarWindow, LeftHandleMovesTheColumnBoundaryWithinItsLimits) {
  fw::DesktopCanvas* column = w->cnvLeft();
  dragHandle(left, 1000);
  EXPECT_EQ(left->Left() + left->Width(), 295);
  EXPECT_EQ(column->Left() + column->Width(), 295);
  EXPECT_EQ(log->Left(), 295);
  EXPECT_EQ(log->Left() + log->Width(), 405);  // the log's right edge stays
  dragHandle(left, -1000);
  EXPECT_EQ(left->Left() + left->Width(), 195);
  EXPECT_EQ(log->Left(), 195);
  EXPECT_EQ(rows().mid(1), (QStringList{"Resized: Left Bar", "Resized: Left Bar"}));
}

TEST_F(ActionBarWindow, RightHandleMovesTheRightColumnAndNeverTheHeader) {
  DemoWindowHeader* h = header();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->Width(), w->Width());
  dragHandle(right, -1000);
  EXPECT_EQ(right->Left(), 105);
  EXPECT_EQ(w->cnvRight()->Left(), 105);
  EXPECT_EQ(w->cnvLeftBack()->Left() + w->cnvLeftBack()->Width(), 105);
  EXPECT_EQ(h->Left(), 0);
  EXPECT_EQ(h->Width(), w->Width());
  dragHandle(right, 1000);
  EXPECT_EQ(right->Left(), 505);
  EXPECT_EQ(right->Left() + right->Width(), 600);  // its right edge stays
  EXPECT_EQ(w->cnvRight()->Left(), 505);
  EXPECT_EQ(h->Width(), w->Width());
  // A window resized afterwards still carries the header across.
  w->Width(700);
  EXPECT_EQ(h->Width(), 700);
}

// The bar's handle drags on the window shown under the application's bar,
// with real pointer events at scale factors 1 and 2: the left bar's column
// and the log, or the two halves of the window, follow the edge; the
// header keeps the window's width; one row logs the release, the last.
class ActionBarWindowSplitDrag : public ActionBarWindow,
                                 public ::testing::WithParamInterface<std::tuple<splitdrag::Case, double>> {
 protected:
  void SetUp() override {
    scale_.emplace(std::get<1>(GetParam()));
    ActionBarWindow::SetUp();
  }
  void TearDown() override {
    ActionBarWindow::TearDown();
    scale_.reset();
  }
  std::optional<kestova::test::EffectiveScale> scale_;
};

TEST_P(ActionBarWindowSplitDrag, AStepOutOfRangeIsDroppedWhole) {
  const auto& [c, scale] = GetParam();
  ASSERT_TRUE(ShowUnderTheBar(w));
  const bool onLeftBar = c.handle == KestovaActionBar::HandleRight;
  KestovaActionBar* bar = onLeftBar ? left : right;
  ASSERT_EQ(bar->HandlePosition(), c.handle);
  ASSERT_EQ(bar->ScaleFactor(), scale);
  fw::DesktopUIControl* leftOfEdge = onLeftBar ? static_cast<fw::DesktopUIControl*>(w->cnvLeft()) : w->cnvLeftBack();
  fw::DesktopUIControl* rightOfEdge = onLeftBar ? static_cast<fw::DesktopUIControl*>(log) : w->cnvRight();
  DemoWindowHeader* h = header();
  ASSERT_NE(h, nullptr);

  const std::vector<int> edges = splitdrag::Drag(bar, c, [&](size_t step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const int edge = splitdrag::Edge(*bar);
    EXPECT_EQ(leftOfEdge->Left() + leftOfEdge->Width(), edge);
    EXPECT_EQ(rightOfEdge->Left(), edge);
    EXPECT_EQ(rightOfEdge->Left() + rightOfEdge->Width(), onLeftBar ? 405 : 600);
    EXPECT_EQ(h->Left(), 0);
    EXPECT_EQ(h->Width(), w->Width());
  });
  EXPECT_EQ(edges, c.edge);
  EXPECT_EQ(rows().filter(QStringLiteral("Resized")), QStringList{onLeftBar ? "Resized: Left Bar" : "Resized: Right Bar"});
  EXPECT_EQ(rows().last(), onLeftBar ? "Resized: Left Bar" : "Resized: Right Bar");
}

INSTANTIATE_TEST_SUITE_P(Table, ActionBarWindowSplitDrag,
                         ::testing::Combine(::testing::ValuesIn(splitdrag::Cases()), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return splitdrag::Name(std::get<0>(info.param), std::get<1>(info.param));
                         });

// After the dark look on the left bar and a right-bar drag of 100 to the
// left: the dark fill, the light greys of the right bar and the header
// still drawn to the window's right edge.
class ActionBarWindowPixels : public ActionBarWindow, public ::testing::WithParamInterface<double> {};

TEST_P(ActionBarWindowPixels, DarkLeftBarGlareRightBarAndAFullHeader) {
  const double scale = GetParam();
  settle(*w);
  const QImage before = kestova::test::Render(w, scale);
  const double edge = w->Width() - 1.5;
  std::vector<QColor> headerEdge;
  for (double y : {10.0, 37.0, 64.0}) headerEdge.push_back(PixelOf(before, w, w, edge, y));

  w->PopupMenu1()->SelectedRowIndex(2);
  dragHandle(right, -100);
  ASSERT_EQ(right->Left(), 305);
  settle(*w);
  const QImage image = kestova::test::Render(w, scale);
  ASSERT_EQ(image.width(), int(w->Width() * image.devicePixelRatio()));

  // Past the three buttons, short of the handle.
  const QColor dark = PixelOf(image, left, w, 150, 10);
  EXPECT_TRUE(Near(dark, QColor(34, 34, 34), 2)) << dark.name().toStdString();
  const QColor glare = PixelOf(image, right, w, right->Width() - 40, 10);
  EXPECT_LE(std::max({glare.red(), glare.green(), glare.blue()}) - std::min({glare.red(), glare.green(), glare.blue()}),
            4)
      << glare.name().toStdString();
  EXPECT_GE(glare.red(), 150) << glare.name().toStdString();
  int i = 0;
  for (double y : {10.0, 37.0, 64.0}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(PixelOf(image, w, w, edge, y), headerEdge[size_t(i++)]);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ActionBarWindowPixels, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

// Each look of the left menu shows its pictures plainly on its bar: the
// dark glyphs on the light bars, the light ones on the dark bar. Measured as
// how much darker (lighter on the dark bar) than the bar's own fill, on the
// same pixel row past the buttons, the strongest pixel of a button's picture
// square is (4 points in from the button's edges, clear of its lines).
class ActionBarIconContrast : public ActionBarWindow,
                              public ::testing::WithParamInterface<std::tuple<int, double>> {};

TEST_P(ActionBarIconContrast, TheGlyphsStandOutFromTheirBar) {
  const auto [row, requested] = GetParam();
  w->PopupMenu1()->SelectedRowIndex(row);
  settle(*w);
  const QImage image = kestova::test::Render(w, requested);
  const double scale = image.devicePixelRatio();  // the screen's own scale included
  auto lightness = [](QColor c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
  const QPoint origin = left->mapTo(w, QPoint(0, 0));
  const int fillX = int((origin.x() + 150) * scale);
  const bool darkBar = row == 2;  // FlatDark
  ASSERT_EQ(left->ButtonCount(), 3);
  for (int64_t b = 0; b < left->ButtonCount(); ++b) {
    SCOPED_TRACE(b);
    const fw::Rect button = left->ButtonBounds(b);
    ASSERT_LT(button.Right(), 150);
    const fw::Rect r(button.Left + 4, button.Top + 4, button.Width - 8, button.Height - 8);
    double strongest = 0;
    for (int y = int((origin.y() + r.Top) * scale); y < int((origin.y() + r.Bottom()) * scale); ++y) {
      const double fill = lightness(image.pixelColor(fillX, y));
      for (int x = int((origin.x() + r.Left) * scale); x < int((origin.x() + r.Right()) * scale); ++x) {
        const double ink = lightness(image.pixelColor(x, y)) - fill;
        strongest = std::max(strongest, darkBar ? ink : -ink);
      }
    }
    EXPECT_GE(strongest, 60) << "the glyph is lost in its bar";
  }
}

INSTANTIATE_TEST_SUITE_P(LooksAndScales, ActionBarIconContrast,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return "look" + std::to_string(std::get<0>(info.param)) + "_x" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

}  // namespace
