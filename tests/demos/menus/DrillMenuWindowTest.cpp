// The drill-down menu window opened from its card: its design (the menu,
// the six frames holding their fields and boxes, none of whose values is
// applied at opening), the sample tree of 395 items and its colour styles,
// "ScrollTo", the options with the typed row height held to 1000 points,
// the clear button, the Back text, and the red Back row at scale factors 1
// and 2, at rest and under the pointer.

#include "MenuDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/fieldlabel/KestovaFieldFrame.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "demos/menus/wndDrillMenu.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QAbstractButton>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

using namespace menudemotest;
using ItemRef = wndDrillMenu::ItemRef;
using fw::Color;

namespace {

class DrillMenuWindow : public MenuDemoTest {
 protected:
  void SetUp() override {
    MenuDemoTest::SetUp();
    w = OpenFromCard<wndDrillMenu>(QStringLiteral("DrillMenu"));
    ASSERT_NE(w, nullptr);
    menu = w->menuDemo();
    draw();
  }
  // Draws the window (the frames place their controls after a paint) and
  // lets what the paint posted run. The scale multiplies the program's own.
  QImage draw(double scale = 1) {
    QImage shot = demotest::RenderWindow(w, scale);
    settle();
    return shot;
  }
  void finishSlide() {
    for (int i = 0; i < 200 && menu->IsSliding(); ++i) Advance(10);
    ASSERT_FALSE(menu->IsSliding());
  }
  void press(fw::DesktopButton* button) {
    auto* native = button->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    testinput::Click(native, QPointF(native->width() / 2.0, native->height() / 2.0));
  }
  ItemRef first() { return menu->Item(0); }
  // Item 1.n under "First Item".
  ItemRef level2(int n) { return first()->Item(n - 1); }
  // Shows the level that holds the item, selecting the item.
  void showLevelOf(const ItemRef& item) {
    menu->ScrollTo(item, true);
    finishSlide();
  }
  // A point in the middle of a rectangle of the menu (pixels), in points.
  QPointF middleOf(const fw::Rect& r) {
    const double s = menu->ScaleFactor();
    return QPointF((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  }

  wndDrillMenu* w = nullptr;
  KestovaDrillMenu* menu = nullptr;
};

TEST_F(DrillMenuWindow, OpensAsDesignedWithTheOptionsNotApplied) {
  EXPECT_EQ(w->Title(), "DrillMenu");
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(600, 400 + kHeader));
  EXPECT_EQ(QRect(menu->Left(), menu->Top(), menu->Width(), menu->Height()), QRect(20, 20 + kHeader, 285, 360));
  EXPECT_EQ(w->btnScrollTo()->Caption(), "ScrollTo");

  struct Frame {
    KestovaFieldLabel* frame;
    fw::DesktopUIControl* control;
    const char* label;
    int top;
    bool clear;
  };
  const Frame frames[] = {{w->ktfAnimated(), w->chkAnim(), "Animated", 20, false},
                          {w->ktfExpand(), w->chkDblClick(), "ExpandOnDblClick", 56, false},
                          {w->ktfScroll(), w->chkScrollDrag(), "ScrollOnDrag", 92, false},
                          {w->ktfRowHeight(), w->txtRowHeight(), "RowHeight", 128, true},
                          {w->ktfBorderRadius(), w->txtBorderRadius(), "BorderRadius", 164, true},
                          {w->ktfBackItemText(), w->txtBackItemText(), "BackItemText", 200, true}};
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.label);
    EXPECT_EQ(f.frame->Label(), f.label);
    EXPECT_EQ(QRect(f.frame->Left(), f.frame->Top(), f.frame->Width(), f.frame->Height()),
              QRect(317, f.top + kHeader, 263, 24));
    EXPECT_EQ(f.frame->ShowClearButton(), f.clear);
    EXPECT_TRUE(f.frame->SystemColors());
    // Held in the field area: beside the 120-point label, 2 below the top,
    // the frame's height less 4.
    EXPECT_EQ(f.frame->Field(), f.control);
    EXPECT_EQ(f.control->parentWidget(), f.frame);
    EXPECT_GE(f.control->x(), 120);
    EXPECT_LE(f.control->x() + f.control->width(), 263);
    EXPECT_EQ(f.control->y(), 2);
    EXPECT_EQ(f.control->height(), 20);
  }
  EXPECT_EQ(w->txtRowHeight()->Text(), "45");
  EXPECT_EQ(w->txtBorderRadius()->Text(), "12");
  EXPECT_EQ(w->txtBackItemText()->Text(), "Back");
  // The boxes start clear while the menu animates and scrolls on drag.
  for (auto* box : {w->chkAnim(), w->chkDblClick(), w->chkScrollDrag()}) EXPECT_FALSE(box->Value());
  EXPECT_TRUE(menu->Animated());
  EXPECT_TRUE(menu->ScrollOnDrag());
  EXPECT_FALSE(menu->ExpandOnDoubleClick());
  EXPECT_EQ(menu->RowHeight(), 45);
  EXPECT_EQ(menu->BorderRadius(), 12);
  EXPECT_EQ(menu->BackItemText(), "Back");
  EXPECT_FALSE(menu->CustomColors());
  EXPECT_FALSE(menu->CurrentView());
  EXPECT_FALSE(menu->SelectedItem());
}

// The frames take no focus; each control they hold follows its frame's
// TabIndex, so Tab runs down the column as the design orders it.
TEST_F(DrillMenuWindow, TabFollowsTheDesignedIndexes) {
  ASSERT_TRUE(demotest::ShowActive(w));
  w->btnScrollTo()->SetFocus();
  ASSERT_EQ(w->Focus(), w->btnScrollTo());
  const QStringList forward{"txtRowHeight", "txtBorderRadius", "txtBackItemText",
                            "chkAnim",      "chkDblClick",     "chkScrollDrag"};
  EXPECT_EQ(demotest::TabWalk(w, 6), forward);
}

// ---- The sample tree -----------------------------------------------------------------

int64_t countItems(const ItemRef& item) {
  int64_t n = 1;
  for (const ItemRef& child : item->Children) n += countItems(child);
  return n;
}

// In every state, text and border are the background's complement.
void expectStyled(const ItemRef& item) {
  SCOPED_TRACE(item->Caption().toStdString());
  EXPECT_TRUE(item->CustomStyle());
  const auto opposite = [](Color c) { return Color::RGB(255 - c.Red(), 255 - c.Green(), 255 - c.Blue()); };
  EXPECT_EQ(item->TextColor(), opposite(item->BGColor()));
  EXPECT_EQ(item->TextColorHover(), opposite(item->BGColorHover()));
  EXPECT_EQ(item->TextColorSelected(), opposite(item->BGColorSelected()));
  EXPECT_EQ(item->BorderColor(), item->TextColor());
  EXPECT_EQ(item->BorderColorHover(), item->TextColorHover());
  EXPECT_EQ(item->BorderColorSelected(), item->TextColorSelected());
  for (Color c : {item->BGColor(), item->NotificationBGColor(), item->NotificationBGColorSelected()})
    EXPECT_EQ(c.Alpha(), 0);
}

// A random icon is one of the 13 pictures; a random count lies in -1 .. max.
void expectRandom(const ItemRef& item, int64_t maxCount) {
  static const std::set<const fw::Picture*> icons = [] {
    std::set<const fw::Picture*> s;
    for (const auto& pic :
         {ProjectPictures::imgArrowLeft2018(), ProjectPictures::imgNoteRocket1(), ProjectPictures::imgHelp2018(),
          ProjectPictures::imgNew2018(), ProjectPictures::imgOpen2018(), ProjectPictures::imgSave2018(),
          ProjectPictures::imgEmail2018(), ProjectPictures::imgPaste2018(), ProjectPictures::imgCopy2018(),
          ProjectPictures::imgHome2018(), ProjectPictures::imgBookmark2018(), ProjectPictures::imgCog2018(),
          ProjectPictures::imgArrowRight2018()})
      s.insert(pic.get());
    return s;
  }();
  EXPECT_TRUE(icons.count(item->Icon().get())) << item->Caption().toStdString();
  EXPECT_GE(item->NotificationCount(), -1) << item->Caption().toStdString();
  EXPECT_LE(item->NotificationCount(), maxCount) << item->Caption().toStdString();
}

TEST_F(DrillMenuWindow, TheSampleTree) {
  ASSERT_EQ(menu->ItemCount(), 20);
  int64_t total = 0;
  for (int64_t i = 0; i < menu->ItemCount(); ++i) total += countItems(menu->Item(i));
  EXPECT_EQ(total, 395);

  const ItemRef top = first();
  EXPECT_EQ(top->Caption(), "First Item");
  EXPECT_EQ(top->Icon(), ProjectPictures::cut2x());
  EXPECT_EQ(top->NotificationCount(), 10);
  EXPECT_FALSE(top->ShiftIcon());  // its icon in its own colours
  EXPECT_EQ(top->HelpTag, "Custom Help Tag");
  EXPECT_FALSE(top->CustomStyle());
  ASSERT_EQ(top->ItemCount(), 25);

  const ItemRef styled = top->Item(0);
  EXPECT_EQ(styled->Caption(), "Item 1.1 (Custom Style)");
  expectStyled(styled);
  expectRandom(styled, 10000);
  ASSERT_EQ(styled->ItemCount(), 50);
  for (int n = 1; n <= 50; ++n) {
    const ItemRef child = styled->Item(n - 1);
    EXPECT_EQ(child->Caption(), QStringLiteral("Item 1.1.%1").arg(n));
    expectStyled(child);
    expectRandom(child, 10000);
  }

  for (int n = 2; n <= 25; ++n) {
    const ItemRef item = level2(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(item->Caption(), QStringLiteral("Item 1.%1").arg(n));
    EXPECT_FALSE(item->CustomStyle());
    expectRandom(item, 100);
    if (n % 2) {
      EXPECT_EQ(item->ItemCount(), 0);
      EXPECT_EQ(item->BackItemText(), "");
      continue;
    }
    EXPECT_EQ(item->BackItemText(), "Child Back!");
    ASSERT_EQ(item->ItemCount(), 25);
    for (int k = 1; k <= 25; ++k) {
      EXPECT_EQ(item->Item(k - 1)->Caption(), QStringLiteral("Item 1.%1.%2").arg(n).arg(k));
      EXPECT_EQ(item->Item(k - 1)->Parent(), item);
      expectRandom(item->Item(k - 1), 10000);
    }
  }

  for (int n = 2; n <= 20; ++n) {
    const ItemRef item = menu->Item(n - 1);
    EXPECT_EQ(item->Caption(), QStringLiteral("Top Level Item %1").arg(n));
    EXPECT_EQ(item->ParentMenu, menu);
    expectRandom(item, 10000);
    if (n % 3 == 0)
      expectStyled(item);
    else
      EXPECT_FALSE(item->CustomStyle()) << n;
  }
  EXPECT_EQ(w->scrollItem(), level2(24)->Item(24));
}

TEST(DrillMenuColours, TheOppositeIsTheOpaqueComplement) {
  EXPECT_EQ(wndDrillMenu::oppositeColor(Color::RGB(0, 0, 0)), Color::RGB(255, 255, 255));
  EXPECT_EQ(wndDrillMenu::oppositeColor(Color::RGB(128, 128, 128)), Color::RGB(127, 127, 127));
  EXPECT_EQ(wndDrillMenu::oppositeColor(Color::RGB(10, 200, 30, 128)), Color::RGB(245, 55, 225));
  // Each colour has a generator of its own, seeded apart: 20 draws in a row
  // do not all repeat the first.
  const Color one = wndDrillMenu::randomColor();
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const Color c = wndDrillMenu::randomColor();
    EXPECT_EQ(c.Alpha(), 0);
    differs = differs || c != one;
  }
  EXPECT_TRUE(differs);
}

TEST_F(DrillMenuWindow, FirstItemShowsItsHelpTag) {
  const QPointF at = middleOf(menu->RowBounds(0));
  testinput::Enter(menu, at);
  testinput::Hover(menu, at);
  ASSERT_FALSE(tips.empty());
  EXPECT_TRUE(tips.back().shown);
  EXPECT_EQ(tips.back().text, "Custom Help Tag");
  testinput::Hover(menu, middleOf(menu->RowBounds(1)));
  EXPECT_FALSE(tips.back().shown);
}

// ScrollTo slides to Item 1.24's level and leaves Item 1.24.25 selected and
// in view.
TEST_F(DrillMenuWindow, ScrollToShowsTheLastItemOfTheDeepestBranch) {
  press(w->btnScrollTo());
  EXPECT_TRUE(menu->IsSliding());
  finishSlide();
  EXPECT_EQ(menu->CurrentView(), level2(24));
  EXPECT_EQ(menu->SelectedItem(), w->scrollItem());
  EXPECT_EQ(menu->SelectedItem()->Caption(), "Item 1.24.25");
  const fw::Rect row = menu->RowBounds(24);
  const double bottom = menu->Height() * menu->ScaleFactor();
  EXPECT_GE(row.Top, menu->BackBounds().Top + menu->BackBounds().Height);
  EXPECT_LE(row.Top + row.Height, bottom);
}

// ---- The options ---------------------------------------------------------------------

struct TypedCase {
  const char* text;
  int64_t rowHeight;  // before the menu raises it to its scale factor
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DrillMenuRowHeight : public DrillMenuWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(DrillMenuRowHeight, TheFieldsNumberReachesTheMenu) {
  const TypedCase& c = GetParam();
  w->txtRowHeight()->Text(QString::fromLatin1(c.text));
  const int64_t scale = fw::TruncToInt64(menu->ScaleFactor());
  EXPECT_EQ(menu->RowHeight(), std::max(c.rowHeight, scale));
  draw();  // rows of that height draw
}

INSTANTIATE_TEST_SUITE_P(Typed, DrillMenuRowHeight,
                         ::testing::Values(TypedCase{"12px", 12}, TypedCase{"30.9", 30}, TypedCase{"-0.5", 0},
                                           TypedCase{"abc", 0}, TypedCase{"", 0}, TypedCase{"1000", 1000},
                                           TypedCase{"99999999", 1000}, TypedCase{"1e300", 1000},
                                           TypedCase{"-99999999999999999999", 0}));

TEST_F(DrillMenuWindow, BorderRadiusPassesAnyWholeNumber) {
  // Beyond the int range at any scale, the frame's corners still draw.
  const std::pair<const char*, int64_t> cases[] = {
      {"20", 20}, {"0", 0}, {"-5", -5}, {"7.9pt", 7}, {"x", 0}, {"99999999999", 99999999999}, {"-1e30", INT64_MIN}};
  for (const auto& [text, radius] : cases) {
    w->txtBorderRadius()->Text(QString::fromLatin1(text));
    EXPECT_EQ(menu->BorderRadius(), radius) << text;
    EXPECT_FALSE(draw().isNull()) << text;
  }
}

TEST_F(DrillMenuWindow, TheClearButtonPutsTheDefaultBack) {
  w->txtRowHeight()->Text(QStringLiteral("60"));
  ASSERT_EQ(menu->RowHeight(), 60);
  std::vector<int64_t> seen;
  w->ktfRowHeight()->TextChanged.AddHandler([&] { seen.push_back(menu->RowHeight()); });
  KestovaFieldLabel* frame = w->ktfRowHeight();
  const double sf = frame->devicePixelRatioF();
  const int side = KestovaFieldFrame::ClearButtonSide(false, sf);
  const QPointF button((fw::TruncToInt(frame->width() * sf) - 12 - side / 2.0) / sf, frame->height() / 2.0);
  testinput::Click(frame, button);
  // Emptied (0, raised to the scale factor), then the default again.
  EXPECT_EQ(seen, (std::vector<int64_t>{std::max<int64_t>(1, fw::TruncToInt64(menu->ScaleFactor())), 45}));
  EXPECT_EQ(w->txtRowHeight()->Text(), "45");
}

TEST_F(DrillMenuWindow, TheBoxesCopyTheirValues) {
  w->chkAnim()->Value(true);
  EXPECT_TRUE(menu->Animated()) << "the first tick sets what is set";
  w->chkAnim()->Value(false);
  EXPECT_FALSE(menu->Animated());
  // Unanimated, ScrollTo switches the level at once.
  press(w->btnScrollTo());
  EXPECT_FALSE(menu->IsSliding());
  EXPECT_EQ(menu->CurrentView(), level2(24));

  w->chkScrollDrag()->Value(true);
  EXPECT_TRUE(menu->ScrollOnDrag());
  w->chkScrollDrag()->Value(false);
  EXPECT_FALSE(menu->ScrollOnDrag());
  w->chkDblClick()->Value(true);
  EXPECT_TRUE(menu->ExpandOnDoubleClick());
  w->chkDblClick()->Value(false);
  EXPECT_FALSE(menu->ExpandOnDoubleClick());
}

// ---- The Back row ----------------------------------------------------------------------

// The Back row as drawn in the window's picture.
QImage backRowOf(wndDrillMenu* w, const QImage& shot) {
  const double scale = shot.devicePixelRatio();
  KestovaDrillMenu* menu = w->menuDemo();
  const fw::Rect back = menu->BackBounds();
  const double s = menu->ScaleFactor();
  const QRect r(int(std::lround((menu->Left() + back.Left / s) * scale)),
                int(std::lround((menu->Top() + back.Top / s) * scale)), int(back.Width / s * scale),
                int(back.Height / s * scale));
  return shot.copy(r);
}

int pixelsOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

TEST_F(DrillMenuWindow, ATypedBackTextShowsExceptUnderItsOwnBackText) {
  // The level of "First Item", whose own Back text is empty: the menu's shows.
  showLevelOf(level2(2));
  ASSERT_EQ(menu->CurrentView(), first());
  const QImage before = backRowOf(w, draw());
  w->txtBackItemText()->Text(QStringLiteral("Up one level"));
  EXPECT_EQ(menu->BackItemText(), "Up one level");
  EXPECT_NE(backRowOf(w, draw()), before);

  // Item 1.2's level keeps "Child Back!".
  showLevelOf(level2(2)->Item(0));
  const QImage own = backRowOf(w, draw());
  w->txtBackItemText()->Text(QStringLiteral("Something else"));
  EXPECT_EQ(backRowOf(w, draw()), own);
}

class DrillMenuBackRow : public DrillMenuWindow, public ::testing::WithParamInterface<double> {};

// At rest red with white text and arrow; under the pointer lighter red with
// grey ones. The arrow stands at the left, the text after it.
TEST_P(DrillMenuBackRow, IsRedWithWhiteTextAndArrow) {
  const double scale = GetParam();
  showLevelOf(level2(2)->Item(0));
  ASSERT_EQ(menu->CurrentView(), level2(2));

  const auto check = [&](QRgb background, QRgb ink) {
    const QImage shot = draw(scale);
    const QImage row = backRowOf(w, shot);
    ASSERT_FALSE(row.isNull());
    EXPECT_GT(pixelsOf(row, background), row.width() * row.height() / 2);
    const QImage arrow = row.copy(0, 0, row.width() / 8, row.height());
    const QImage text = row.copy(row.width() / 8, 0, row.width() / 2, row.height());
    EXPECT_GT(pixelsOf(arrow, ink), 0);
    EXPECT_GT(pixelsOf(text, ink), int(4 * shot.devicePixelRatio()));
  };
  check(qRgb(200, 0, 0), qRgb(255, 255, 255));

  const QPointF over = middleOf(menu->BackBounds());
  testinput::Enter(menu, over);
  testinput::Hover(menu, over);
  ASSERT_TRUE(menu->IsOverBack());
  check(qRgb(200, 50, 50), qRgb(200, 200, 200));
}

INSTANTIATE_TEST_SUITE_P(Scales, DrillMenuBackRow, ::testing::Values(1.0, 2.0));

}  // namespace
