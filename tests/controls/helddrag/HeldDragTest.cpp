// A drag held while the wheel turns, over every control whose drag keeps
// its target from the drag steps: the thumbnail list's drop index, the
// scheduling calendar's agenda resize and the tab bar's dragged tab and its
// picture, which stays with the pointer. The
// button pressed, the drag begun, the wheel turned with the button still
// down and the button let go with no move: the gesture lands where the
// pointer is over the content drawn there now, on the item the press took.
// The same gestures without the wheel are the guards. Real events through
// the shown window.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tabbar/KestovaTabBarStyle.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Locale.h"
#include "tests/controls/helddrag/HeldGestures.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/tabbar/TabBarTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace helddrag {
namespace {

// Berlin's rules, set before main so that Qt never reads another zone.
[[maybe_unused]] const bool kBerlin = kestova::test::PinProgramZone("CET-1CEST,M3.5.0,M10.5.0/3");

using Access = KestovaVuvOzodoravTestAccess;

using heldgestures::Settle;

class HeldDrag;

struct Case {
  const char* name;
  // Places the control, makes the gesture (the wheel turned while the
  // button is held when `wheel`) and checks where it landed.
  std::function<void(HeldDrag&, bool wheel)> run;
};

struct Param {
  Case c;
  bool wheel;
};

void PrintTo(const Param& p, std::ostream* os) { *os << p.c.name << (p.wheel ? "" : "WithoutTheWheel"); }

class HeldDrag : public kestova::test::ControlTest, public ::testing::WithParamInterface<Param> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  void Show() {
    Open();
    Settle();
  }
  void Wait(double ms) { Advance(ms); }
  std::string heard;

 protected:
  void TearDown() override {
    // A case that stopped short lets its button go.
    if (window_ && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window_, {-10, -10});
    if (window_) realinput::Move(window_, {-10, -10});  // the pointer leaves for the next test
    ControlTest::TearDown();
  }
};

TEST_P(HeldDrag, LandsWhereThePointerIsOverTheContentDrawnNow) { GetParam().c.run(*this, GetParam().wheel); }

// ---- The thumbnail list: twenty items "T0" to "T19" in one column that
// shows about five.

KestovaThumbList* MakeThumbs(HeldDrag& t) {
  auto* list = t.Place<KestovaThumbList>(10, 10, 150, 300);
  list->Type(KestovaThumbList::Types::Vertical);
  for (int i = 0; i < 20; ++i) {
    auto picture = fw::New<fw::Picture>(4, 4);
    picture->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
    picture->Graphics().FillRectangle(0, 0, 4, 4);
    list->Add(fw::New<KestovaThumbListItem>(picture, QStringLiteral("T%1").arg(i)));
  }
  t.Show();
  heldgestures::Hear(list, t.heard);
  return list;
}

void ThumbDrop(HeldDrag& t, bool wheel) { heldgestures::Drop(MakeThumbs(t), t.heard, wheel); }

void ThumbPress(HeldDrag& t, bool wheel) { heldgestures::Press(MakeThumbs(t), t.heard, wheel); }

// ---- The scheduling calendar's day agenda: an event from 01:00 to 02:00
// on 15 January 2027, the grid scrolled to its top.

void CalendarResize(HeldDrag& t, bool wheel) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
  auto* cal = t.Place<KestovaVuvOzodorav>(0, 0, 800, 500);
  cal->ViewMode(KestovaVuvOzodorav::CalendarViews::DayAgenda);
  cal->DisplayDate(fw::DateTime::FromString(QStringLiteral("2027-01-15")));
  cal->TimeMarkerVisible(false);
  const auto start = fw::DateTime::FromString(QStringLiteral("2027-01-15 01:00"));
  auto event = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("resized"), QString(), start,
                                                fw::DateTime::FromString(QStringLiteral("2027-01-15 02:00")));
  event->IsResizable(true);
  event->IsDraggable(true);
  cal->AddEvent(event);
  cal->EventResized = [&t](const auto&, const auto&, const auto& end, bool&) {
    t.heard += "resized to " + end->SQLDateTime().left(16).toStdString();
    return false;
  };
  t.Show();
  cal->ScrollTo(start);
  t.Wait(1500);  // the ease ends and the bars hide
  Settle();
  const double slot = Access::SlotHeight(*cal), top = Access::GridTop(*cal);
  // The block's lower edge, dragged down by 40 points.
  const double x = 400, bottom = top + 2 * slot - Access::AgendaScroll(*cal);
  ASSERT_GT(bottom, top + 10) << "the block is out of view";
  const QPointF from(x, bottom - 2), to(x, bottom + 40);
  realinput::Move(cal, from + QPointF(1, 1));
  realinput::Move(cal, from);
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, to);
  const double scrolled = Access::AgendaScroll(*cal);
  if (wheel) {
    heldgestures::Notches(cal, to, 2);
    t.Wait(1000);  // the wheel's ease runs out
    Settle();
    ASSERT_GT(Access::AgendaScroll(*cal), scrolled + 20) << "the grid did not scroll";
  }
  // Held, the preview reaches down to the pointer over the grid drawn now.
  EXPECT_NEAR(Access::ResizeSize(*cal), to.y() - (top + slot - Access::AgendaScroll(*cal)), 0.5);
  // The moment drawn under the pointer now, in whole minutes on from 01:00.
  const double minutes = std::ceil(((to.y() - top + Access::AgendaScroll(*cal)) / slot - 1) * 60);
  realinput::Release(cal, to);
  Settle();
  const auto want = start->AddInterval(fw::DateInterval(0, 0, 0, 0, int(minutes)));
  EXPECT_EQ(t.heard, "resized to " + want->SQLDateTime().left(16).toStdString());
  fw::Locale::SetCurrent(nullptr);
  QLocale::setDefault(previous);
}

// ---- The tab bar: twenty tabs "Tab 00" to "Tab 19" on a 300-point bar.

// Tab 00 pressed, the wheel turned until another tab lies under the
// pointer, then dragged 140 points right and let go: the press's tab moves.
void TabDrag(HeldDrag& t, bool wheel) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 300, 30);
  bar->AllowDragReordering(true);
  for (int i = 0; i < 20; ++i)
    bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i, 2, 10, QLatin1Char('0')), nullptr));
  t.Show();
  bar->SelectedIndex(0);
  Settle();
  bar->ItemReordered = [&t](const KestovaTabBar::ItemRef& item, int64_t to) {
    t.heard += "reordered " + item->Text().toStdString() + " to " + std::to_string(to);
  };
  const auto shownLeft = [bar](int64_t i) {
    return bar->ItemAt(i)->bounds->Left + bar->drawingArea()->Left + double(bar->scrollOffset());
  };
  const QPointF p(shownLeft(0) + bar->ItemAt(0)->bounds->Width / 2, bar->Height() / 2.0);
  realinput::Move(bar, p + QPointF(1, 1));
  realinput::Move(bar, p);
  Settle();
  const KestovaTabBar::ItemRef first = bar->ItemAt(0);
  ASSERT_EQ(bar->HoverItem(), first);
  realinput::Press(bar, p);
  if (wheel) {
    // The wheel moves the hover until the first drag step.
    for (int i = 0; i < 12 && bar->HoverItem() == first; ++i) heldgestures::Notches(bar, p, 1);
    ASSERT_EQ(bar->HoverItem(), bar->ItemAt(1)) << "Tab 01 is not under the pointer";
  }
  const QPointF to = p + QPointF(140, 0);
  realinput::MoveInSteps(bar, p, to);
  realinput::Release(bar, to);
  Settle();
  EXPECT_EQ(t.heard.rfind("reordered Tab 00 to ", 0), 0u) << t.heard;
}

// Tab 02, in a style of its own drawn red, dragged 40 points right and
// held; the wheel turned six notches (60 points of strip) when `wheel`.
// The tab's picture stays with the pointer, where the tab stood at the
// first drag step moved by the pointer's travel, not with the strip; the
// drop marker and the drop go where the pointer is over the strip now.
void TabPicture(HeldDrag& t, bool wheel) {
  auto* bar = t.Place<TabBarProbe>(10, 10, 300, 30);
  bar->AllowDragReordering(true);
  for (int i = 0; i < 20; ++i)
    bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i, 2, 10, QLatin1Char('0')), nullptr));
  const KestovaTabBar::ItemRef dragged = bar->ItemAt(2);
  auto red = fw::New<KestovaTabBarStyle>();
  for (auto* group : {&red->ItemBackgroundColor, &red->ItemBackgroundColorHover, &red->ItemBackgroundColorSelected,
                      &red->ItemBorderColor, &red->ItemBorderColorHover, &red->ItemBorderColorSelected})
    *group = fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0));
  dragged->Style(red);
  t.Show();
  bar->SelectedIndex(0);
  Settle();
  bar->ItemReordered = [&t](const KestovaTabBar::ItemRef& item, int64_t to) {
    t.heard += "reordered " + item->Text().toStdString() + " to " + std::to_string(to);
  };
  const auto shownLeft = [bar](const KestovaTabBar::ItemRef& item) {
    return item->bounds->Left + bar->drawingArea()->Left + double(bar->scrollOffset());
  };
  const QPointF p(shownLeft(dragged) + 12, bar->Height() / 2.0);
  realinput::Move(bar, p + QPointF(1, 1));
  realinput::Move(bar, p);
  Settle();
  ASSERT_EQ(bar->HoverItem(), dragged);
  const double stoodAt = shownLeft(dragged);
  realinput::Press(bar, p);
  const QPointF to = p + QPointF(40, 0);
  realinput::MoveInSteps(bar, p, to);
  Settle();
  ASSERT_TRUE(bar->dragStart_) << "no drag under way";
  // Where the picture belongs: where the tab stood, moved as far as the
  // pointer went since the first drag step.
  const double pictureLeft = stoodAt + to.x() - bar->dragStart_->X;
  EXPECT_DOUBLE_EQ(bar->dragPosition_, pictureLeft);
  const int64_t scrolled = bar->scrollOffset();
  if (wheel) {
    heldgestures::Notches(bar, to, 6);
    ASSERT_EQ(bar->scrollOffset(), scrolled - 60) << "the strip did not scroll six notches";
  }
  EXPECT_DOUBLE_EQ(bar->dragPosition_, pictureLeft) << "the picture follows the pointer, not the strip";
  // Drawn there: the picture's red body (from 12 to 62 points into it, above
  // the caption) lies over the strip, also beyond the tab's own place in the
  // strip, which the wheel moved away with the strip.
  const QImage image = bar->grab().toImage();
  const double ownRight = shownLeft(dragged) + dragged->bounds->Width;
  int samples = 0, reddish = 0;
  for (double x = pictureLeft + 12; x <= pictureLeft + 62; x += 2) {
    if (x <= ownRight) continue;
    const QRgb c = PixelAt(image, x, bar->Height() / 4.0);
    ++samples;
    if (qRed(c) > 200 && qGreen(c) < 120) ++reddish;
  }
  if (wheel) {
    EXPECT_GT(samples, 20);
  }
  EXPECT_GE(reddish * 10, samples * 8) << reddish << " of " << samples << " points of the picture drawn at " << pictureLeft;
  // The drop goes before the tab the pointer is over in the strip drawn now.
  const KestovaTabBar::ItemRef target = bar->itemFromDragPoint(fw::Point(to.x(), to.y()));
  ASSERT_TRUE(target);
  ASSERT_EQ(bar->dragOverItem_, target) << "the marker stands where the drop goes";
  const int64_t before = bar->IndexOf(target);
  realinput::Release(bar, to);
  Settle();
  EXPECT_EQ(t.heard, "reordered Tab 02 to " + std::to_string(before > 2 ? before - 1 : before));
}

const Case kCases[] = {
    {"ThumbListDropIndex", ThumbDrop},
    {"ThumbListPressAndRelease", ThumbPress},
    {"SchedulingCalendarAgendaResize", CalendarResize},
    {"TabBarDraggedTab", TabDrag},
    {"TabBarDraggedTabPicture", TabPicture},
};

std::vector<Param> Params() {
  std::vector<Param> out;
  for (const Case& c : kCases)
    for (bool wheel : {true, false}) out.push_back({c, wheel});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Controls, HeldDrag, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           return std::string(info.param.c.name) + (info.param.wheel ? "" : "WithoutTheWheel");
                         });

}  // namespace
}  // namespace helddrag
