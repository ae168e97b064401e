#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::ControlTest;
using kestova::test::ScaleScope;

// One item row as the owner-draw events see it: 285 points wide, the item
// with an icon (a red square), children and a badge, and a plain item below.
class DrillOwnerBase : public ControlTest {
 protected:
  void Build(int64_t count = 7, const QString& caption = QStringLiteral("Caption")) {
    menu_ = Add<KestovaDrillMenu>(0, 0, 285, 300);
    auto icon = fw::New<fw::Picture>(16, 16);
    icon->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
    icon->Graphics().FillRectangle(0, 0, 16, 16);
    rich_ = fw::New<KestovaDrillMenuItem>(caption, icon, count);
    rich_->ShiftIcon(false);
    child_ = Make(QStringLiteral("child"));
    rich_->AddItem(child_);
    menu_->AddItem(rich_);
    menu_->AddItem(plain_);
  }
  // A measuring context with the caption font at the scale factor.
  static fw::Graphics& Font(double s) {
    static fw::Ref<fw::Picture> pic = fw::New<fw::Picture>(20, 20);
    fw::Graphics& g = pic->Graphics();
    g.FontName(QStringLiteral("System"));
    g.FontSize(14 * s);
    return g;
  }
  KestovaDrillMenu* menu_ = nullptr;
  ItemRef rich_, child_, plain_ = Make(QStringLiteral("plain"));
};

class DrillOwnerDraw : public DrillOwnerBase, public ::testing::WithParamInterface<double> {};

TEST_P(DrillOwnerDraw, ItemEventsInOrderWithTheirPartsAndState) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build();
  Open();
  testinput::Hover(menu_, {150, 22});
  ASSERT_EQ(menu_->HoverItem().get(), rich_.get());
  struct Call {
    std::string what;
    KestovaDrillMenuItem* item;
    fw::Rect box;
    bool hovered;
    double width, height;
    QRgb colour;
  };
  std::vector<Call> calls;
  const auto log = [&](const char* what, fw::Graphics& g, const ItemRef& item, fw::Rect box, bool hovered) {
    calls.push_back({what, item.get(), box, hovered, g.Width(), g.Height(), g.DrawingColor().ToQColor().rgba()});
    return false;
  };
  menu_->DrawItemBackground = [&](fw::Graphics& g, const ItemRef& i, bool h) { return log("background", g, i, {}, h); };
  menu_->DrawItemIcon = [&](fw::Graphics& g, const ItemRef& i, const fw::Rect& r, bool h) { return log("icon", g, i, r, h); };
  menu_->DrawItemExpandWidget = [&](fw::Graphics& g, const ItemRef& i, const fw::Rect& r, bool h) {
    return log("expand", g, i, r, h);
  };
  menu_->DrawItemNotification = [&](fw::Graphics& g, const ItemRef& i, bool h) { return log("badge", g, i, {}, h); };
  menu_->DrawItemText = [&](fw::Graphics& g, const ItemRef& i, fw::Rect& r, bool h) {
    EXPECT_EQ(g.FontSize(), 14 * s);  // a size of 0 draws at 14 points
    return log("text", g, i, r, h);
  };
  Render(menu_, s);
  std::vector<std::string> order;
  for (const Call& c : calls) order.push_back(c.what + (c.item == rich_.get() ? " rich" : " plain"));
  // Icon, chevron and badge only where the item has them.
  EXPECT_EQ(order, (std::vector<std::string>{"background rich", "icon rich", "expand rich", "badge rich", "text rich",
                                              "background plain", "text plain"}));
  ASSERT_EQ(calls.size(), 7u);
  const double w = std::trunc(285 * s), h = std::trunc(45 * s), box = 16 * s;
  for (int i : {0, 1, 2, 4, 5, 6}) {
    EXPECT_EQ(calls[size_t(i)].width, w) << calls[size_t(i)].what;  // the row picture, in pixels
    EXPECT_EQ(calls[size_t(i)].height, h) << calls[size_t(i)].what;
  }
  EXPECT_EQ(calls[1].box, fw::Rect(10 * s, h / 2 - 8 * s, box, box));
  EXPECT_EQ(calls[2].box, fw::Rect(w - 10 * s - box, h / 2 - 8 * s, box, box));
  // The badge's own graphics: the digit and 8 points either side, one line high.
  EXPECT_EQ(calls[3].width, std::trunc(Font(s).TextWidth(QStringLiteral("7")) + 16 * s));
  EXPECT_EQ(calls[3].height, std::trunc(Font(s).TextHeight()));
  // Hovered flags, and the colour each part is about to take.
  const QRgb white = qRgb(255, 255, 255);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(calls[size_t(i)].hovered) << calls[size_t(i)].what;
  for (int i = 5; i < 7; ++i) EXPECT_FALSE(calls[size_t(i)].hovered) << calls[size_t(i)].what;
  EXPECT_EQ(calls[0].colour, fw::Color::HighlightColor().ToQColor().rgb());
  EXPECT_EQ(calls[1].colour, white);  // the caption colour of the hover state
  EXPECT_EQ(calls[3].colour, white);  // the badge of the hover state
  EXPECT_EQ(calls[4].colour, white);
  EXPECT_EQ(qAlpha(calls[5].colour), 0);  // a normal row is not filled
  EXPECT_EQ(calls[6].colour, fw::Color::TextColor().ToQColor().rgb());
}

TEST_P(DrillOwnerDraw, BackEventsInOrderWithThePointerOverTheBackRow) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build();
  rich_->BackItemText(QStringLiteral("Up"));
  menu_->Animated(false);
  menu_->CurrentView(rich_);
  menu_->SelectedItem(child_);  // the Back row's hover follows only then
  Open();
  std::vector<std::string> order;
  std::vector<bool> over;
  fw::Rect chevron, text;
  menu_->DrawBackBackground = [&](fw::Graphics& g, bool o) {
    order.push_back("background");
    over.push_back(o);
    EXPECT_EQ(g.Width(), std::trunc(285 * s));
    return false;
  };
  menu_->DrawBackExpandWidget = [&](fw::Graphics&, const fw::Rect& r, bool o) {
    order.push_back("chevron");
    over.push_back(o);
    chevron = r;
    return false;
  };
  menu_->DrawBackText = [&](fw::Graphics& g, fw::Rect& r, bool o) {
    order.push_back("text");
    over.push_back(o);
    text = r;
    EXPECT_EQ(g.DrawingColor().ToQColor().rgb(), o ? qRgb(255, 255, 255) : fw::Color::TextColor().ToQColor().rgb());
    return false;
  };
  Render(menu_, s);
  testinput::Hover(menu_, {150, 22});
  Render(menu_, s);
  EXPECT_EQ(order, (std::vector<std::string>{"background", "chevron", "text", "background", "chevron", "text"}));
  EXPECT_EQ(over, (std::vector<bool>{false, false, false, true, true, true}));
  const double h = std::trunc(45 * s);
  EXPECT_EQ(chevron, fw::Rect(10 * s, h / 2 - 8 * s, 16 * s, 16 * s));
  // The item's own Back text; every side of its box rounded up.
  fw::Graphics& f = Font(s);
  const double th = f.TextHeight(QStringLiteral("Up"), 9999);
  EXPECT_EQ(text, fw::Rect(std::ceil(36 * s), std::ceil(h / 2 - th / 2 + f.FontAscent()),
                           std::ceil(f.TextWidth(QStringLiteral("Up"))), std::ceil(th)));
  // Without one, the menu's.
  rich_->BackItemText(QString());
  Render(menu_, s);
  EXPECT_EQ(text.Width, std::ceil(f.TextWidth(QStringLiteral("Back"))));
}

// The caption's box: from 36 points after an icon; up to the chevron's box at
// 259 points, or 16 points less before the badge's gap; Top is the baseline.
TEST_P(DrillOwnerDraw, CaptionRectangle) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build(-1, QString(60, QChar('W')));  // wider than any room
  std::vector<fw::Rect> boxes;
  double badge = 0;
  menu_->DrawItemText = [&](fw::Graphics&, const ItemRef&, fw::Rect& r, bool) {
    boxes.push_back(r);
    return false;
  };
  menu_->DrawItemNotification = [&](fw::Graphics& g, const ItemRef&, bool) {
    badge = g.Width();
    return false;
  };
  Render(menu_, s);
  fw::Graphics& f = Font(s);
  const double h = std::trunc(45 * s);
  const double wide = f.TextHeight(QString(60, QChar('W')), 9999);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], fw::Rect(36 * s, std::floor(h / 2 - wide / 2 + f.FontAscent()), 223 * s, std::ceil(wide)));
  // Without icon or children the caption still stops 16 points short.
  const double pw = f.TextWidth(QStringLiteral("plain"));
  EXPECT_EQ(boxes[1].Left, 10 * s);
  EXPECT_EQ(boxes[1].Width, std::ceil(pw));
  // A badge bw pixels wide takes bw and a 10-point gap from the caption.
  boxes.clear();
  rich_->NotificationCount(12);
  Render(menu_, s);
  ASSERT_GT(badge, 0);
  EXPECT_EQ(boxes[0].Left + boxes[0].Width, 249 * s - badge);
}

TEST_P(DrillOwnerDraw, TheCaptionSitsOnTheBaselineInsideItsBox) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build(-1, QStringLiteral("WWWW"));
  menu_->CustomColors(true);
  menu_->BGColor(fw::Color::RGB(255, 255, 255));
  menu_->ItemBGColor(fw::Color::RGB(255, 255, 255));
  menu_->TextColor(fw::Color::RGB(0, 0, 0));
  fw::Rect box;
  menu_->DrawItemText = [&](fw::Graphics&, const ItemRef& i, fw::Rect& r, bool) {
    if (i == rich_) box = r;
    return false;
  };
  menu_->DrawItemIcon = [](fw::Graphics&, const ItemRef&, const fw::Rect&, bool) { return true; };
  const QImage img = Render(menu_, s);
  int left = img.width(), right = -1, bottom = -1;
  for (int y = int(2 * s); y < int(43 * s); ++y)
    for (int x = int(30 * s); x < int(250 * s); ++x)
      if (qRed(img.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  EXPECT_GE(left, box.Left);
  EXPECT_LE(right, box.Left + box.Width);
  EXPECT_NEAR(bottom, box.Top - 1, 1);  // W has no descender
}

// Icons and chevrons take the caption colour of the row's state: white on
// the highlighted row under the pointer, the text colour elsewhere.
TEST_P(DrillOwnerDraw, IconAndChevronInTheCaptionColourOfTheState) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build(-1);
  rich_->ShiftIcon(true);
  plain_->Icon(rich_->Icon());
  plain_->AddItem(Make());
  Open();
  testinput::Hover(menu_, {150, 22});
  const QImage img = Render(menu_, s);
  const int mid = int(22 * s), below = int(67 * s);
  EXPECT_EQ(img.pixel(int(18 * s), mid), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(int(18 * s), below), fw::Color::TextColor().ToQColor().rgb());
  const auto darkest = [&](int y) {
    int v = 255;
    for (int x = int(259 * s); x < int(275 * s); ++x) v = std::min(v, qGray(img.pixel(x, y)));
    return v;
  };
  const auto lightest = [&](int y) {
    int v = 0;
    for (int x = int(259 * s); x < int(275 * s); ++x) v = std::max(v, qGray(img.pixel(x, y)));
    return v;
  };
  EXPECT_EQ(lightest(mid), 255);  // the white chevron on the highlight
  EXPECT_LT(darkest(below), 100);  // the dark one on the light row
}

// A badge is a capsule in the badge colour with its digits cut out: the row
// shows through them.
TEST_P(DrillOwnerDraw, TheBadgesDigitsShowTheRowBehind) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build(888);
  menu_->CustomColors(true);
  menu_->ItemBGColor(fw::Color::RGB(255, 0, 0));
  menu_->NotificationBGColor(fw::Color::RGB(0, 128, 0));
  double bw = 0;
  menu_->DrawItemNotification = [&](fw::Graphics& g, const ItemRef&, bool) {
    bw = g.Width();
    return false;
  };
  const QImage img = Render(menu_, s);
  const int right = int(249 * s), left = right - int(bw), mid = int(22 * s);
  int badge = 0, row = 0;
  for (int x = left + int(bw / 4); x < right - int(bw / 4); ++x) {
    badge += img.pixel(x, mid) == qRgb(0, 128, 0);
    row += img.pixel(x, mid) == qRgb(255, 0, 0);
  }
  EXPECT_GT(badge, 0);
  EXPECT_GT(row, 0);  // through the digits
  EXPECT_EQ(img.pixel(right + 1, mid), qRgb(255, 0, 0));  // the gap after it
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillOwnerDraw, ::testing::Values(1.0, 2.0));

// ---- An answer of True skips the part ---------------------------------------------

// Colours of the menu with every part told apart.
const QRgb kMenuBG = qRgb(200, 200, 255), kRowBG = qRgb(240, 240, 240), kBackOver = qRgb(255, 200, 0);

struct SkipCase {
  const char* name;
  bool back;  // on the Back row, with the pointer over it
  std::function<void(KestovaDrillMenu&, bool answer)> attach;
  double left, top, right, bottom;  // the part's area in the row, points
  QRgb without;                      // what the area shows when the part is skipped
};

class DrillOwnerSkip : public DrillOwnerBase, public ::testing::WithParamInterface<std::tuple<SkipCase, double>> {
 protected:
  QImage Draw(double s) { return Render(menu_, s); }
  // Pixels of the area that differ from the colour of a skipped part.
  static int Marked(const QImage& img, const SkipCase& c, double s) {
    int n = 0;
    for (int y = int(c.top * s); y < int(c.bottom * s); ++y)
      for (int x = int(c.left * s); x < int(c.right * s); ++x)
        if (img.pixel(x, y) != c.without) ++n;
    return n;
  }
};

TEST_P(DrillOwnerSkip, TrueSkipsThePartFalseDrawsIt) {
  const auto& [c, s] = GetParam();
  ScaleScope scale(s);
  Build();
  menu_->CustomColors(true);
  menu_->BGColor(fw::Color::FromQColor(QColor(kMenuBG)));
  menu_->ItemBGColor(fw::Color::FromQColor(QColor(kRowBG)));
  menu_->ItemBGColorHover(fw::Color::FromQColor(QColor(kBackOver)));
  menu_->NotificationBGColor(fw::Color::RGB(0, 128, 0));
  if (c.back) {
    menu_->Animated(false);
    menu_->CurrentView(rich_);
    menu_->SelectedItem(child_);
  }
  Open();
  if (c.back) testinput::Hover(menu_, {150, 22});
  EXPECT_GT(Marked(Draw(s), c, s), 0) << "no handler";
  c.attach(*menu_, false);
  EXPECT_GT(Marked(Draw(s), c, s), 0) << "False";
  c.attach(*menu_, true);
  EXPECT_EQ(Marked(Draw(s), c, s), 0) << "True";
}

std::vector<SkipCase> SkipCases() {
  return {
      {"ItemBackground", false,
       [](KestovaDrillMenu& m, bool a) { m.DrawItemBackground = [a](fw::Graphics&, const ItemRef&, bool) { return a; }; },
       150, 3, 200, 10, kMenuBG},
      {"ItemIcon", false,
       [](KestovaDrillMenu& m, bool a) {
         m.DrawItemIcon = [a](fw::Graphics&, const ItemRef&, const fw::Rect&, bool) { return a; };
       },
       11, 16, 25, 29, kRowBG},
      {"ItemExpandWidget", false,
       [](KestovaDrillMenu& m, bool a) {
         m.DrawItemExpandWidget = [a](fw::Graphics&, const ItemRef&, const fw::Rect&, bool) { return a; };
       },
       // the right of the box: with True the badge moves 16 points right
       266, 14, 275, 31, kRowBG},
      {"ItemNotification", false,
       [](KestovaDrillMenu& m, bool a) { m.DrawItemNotification = [a](fw::Graphics&, const ItemRef&, bool) { return a; }; },
       236, 18, 247, 27, kRowBG},
      {"ItemText", false,
       [](KestovaDrillMenu& m, bool a) { m.DrawItemText = [a](fw::Graphics&, const ItemRef&, fw::Rect&, bool) { return a; }; },
       36, 8, 120, 37, kRowBG},
      {"BackBackground", true,
       [](KestovaDrillMenu& m, bool a) { m.DrawBackBackground = [a](fw::Graphics&, bool) { return a; }; }, 150, 3, 250,
       10, kMenuBG},
      {"BackExpandWidget", true,
       [](KestovaDrillMenu& m, bool a) { m.DrawBackExpandWidget = [a](fw::Graphics&, const fw::Rect&, bool) { return a; }; },
       10, 14, 26, 31, kBackOver},
      {"BackText", true,
       [](KestovaDrillMenu& m, bool a) { m.DrawBackText = [a](fw::Graphics&, fw::Rect&, bool) { return a; }; }, 36, 8,
       120, 37, kBackOver},
  };
}

INSTANTIATE_TEST_SUITE_P(Events, DrillOwnerSkip,
                         ::testing::Combine(::testing::ValuesIn(SkipCases()), ::testing::Values(1.0, 2.0)),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) == 1.0 ? "_x1" : "_x2");
                         });

// ---- A handler answering False leaves its colour and box to the menu -------------

class DrillOwnerHandOver : public DrillOwnerDraw {};

TEST_P(DrillOwnerHandOver, TheColourAndBoxAHandlerLeavesAreDrawnWith) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build(-1);
  rich_->ShiftIcon(true);
  const fw::Color blue = fw::Color::RGB(0, 0, 255), green = fw::Color::RGB(0, 255, 0);
  menu_->DrawItemIcon = [&](fw::Graphics& g, const ItemRef&, const fw::Rect&, bool) {
    g.DrawingColor(blue);
    return false;
  };
  menu_->DrawItemText = [&](fw::Graphics& g, const ItemRef& i, fw::Rect& r, bool) {
    if (i == rich_) {
      g.DrawingColor(green);
      r.Left = 150 * s;  // moved right
    }
    return false;
  };
  const QImage img = Render(menu_, s);
  // The icon silhouette, and the chevron after it, in the handler's blue.
  EXPECT_EQ(img.pixel(int(18 * s), int(22 * s)), qRgb(0, 0, 255));
  int chevronBlue = 0, captionGreen = 0, inkBefore = 0;
  for (int y = int(8 * s); y < int(37 * s); ++y) {
    for (int x = int(259 * s); x < int(275 * s); ++x)
      if (qBlue(img.pixel(x, y)) > 200 && qRed(img.pixel(x, y)) < 80) ++chevronBlue;
    for (int x = int(150 * s); x < int(259 * s); ++x)
      if (qGreen(img.pixel(x, y)) > 200 && qRed(img.pixel(x, y)) < 80) ++captionGreen;
    for (int x = int(36 * s); x < int(150 * s); ++x)
      if (img.pixel(x, y) != fw::Color::LightTingeColor().ToQColor().rgb()) ++inkBefore;
  }
  EXPECT_GT(chevronBlue, 0);
  EXPECT_GT(captionGreen, 0);
  EXPECT_EQ(inkBefore, 0);
}

TEST_P(DrillOwnerHandOver, TheBackTextGoesWhereTheHandlerPutsIt) {
  const double s = GetParam();
  ScaleScope scale(s);
  Build(-1);
  menu_->Animated(false);
  menu_->CurrentView(rich_);
  menu_->DrawBackText = [&](fw::Graphics&, fw::Rect& r, bool) {
    r = fw::Rect(150 * s, r.Top, r.Width, r.Height);
    return false;
  };
  const QImage img = Render(menu_, s);
  const QRgb tinge = fw::Color::LightTingeColor().ToQColor().rgb();
  int before = 0, after = 0;
  for (int y = int(8 * s); y < int(37 * s); ++y) {
    for (int x = int(36 * s); x < int(150 * s); ++x) before += img.pixel(x, y) != tinge;
    for (int x = int(150 * s); x < int(250 * s); ++x) after += img.pixel(x, y) != tinge;
  }
  EXPECT_EQ(before, 0);
  EXPECT_GT(after, 0);
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillOwnerHandOver, ::testing::Values(1.0, 2.0));

}  // namespace
