// The ribbon's pointer: hit testing against frames set by hand (the
// renderers set none yet), hover with its events, tooltips and repaints,
// what a release does, and the menus it pops up.

#include "RibbonTestSupport.h"

#include "framework/ui/DesktopApplication.h"
#include "framework/values/Pair.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace ribbontest;
using namespace testinput;

using Log = std::vector<std::string>;

// Appends "paint" to a log for every paint of a widget.
class PaintLog : public QObject {
 public:
  PaintLog(QWidget* watched, Log& log) : log_(log) { watched->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) log_.push_back("paint");
    return false;
  }

 private:
  Log& log_;
};

// A ribbon at (20, 10) of 400 x 100 points:
//   static button "File" 0-40 and tabs T0 40-100, T1 100-160 (disabled), T2;
//   T0 holds group GA (0-200) and GB (200-400), content from y 24;
//   GA: B1 0-50 and B2 50-100 (48 high), separator 100-104, column COL
//       104-164 with C1 (0-20) and C2 (20-40), B3 170-190 (disabled);
//   GB: BG 0-50, and the hosted HC drawn at (260, 30), 50 x 20.
// The caption band is y 76 and below.
class RibbonPointer : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(20, 10, 400, 100);
    ribbon->Style(KestovaRibbon::Styles::Light);
    const auto button = [&](const char* name, fw::Rect at) {
      auto b = fw::New<KestovaRibbonButtonLarge>(QString::fromLatin1(name));
      b->HelpTag(QStringLiteral("tip ") + QString::fromLatin1(name));
      b->bounds = at;
      items[name] = b;
      designed[name] = at;
      return b;
    };
    const auto tab = [&](const char* name, fw::Rect at) {
      auto t = tabNamed(QString::fromLatin1(name));
      t->bounds = at;
      items[name] = t;
      designed[name] = at;
      ribbon->AddTab(t);
      return t;
    };
    const auto file = fw::New<KestovaRibbonButton>(QStringLiteral("File"));
    file->bounds = fw::Rect(0, 0, 40, 24);
    items["File"] = file;
    designed["File"] = *file->bounds;
    ribbon->StaticButton(file);
    tab("T0", fw::Rect(40, 0, 60, 24));
    tab("T1", fw::Rect(100, 0, 60, 24))->Enabled(false);
    tab("T2", fw::Rect());

    ga = fw::New<KestovaRibbonGroup>(QStringLiteral("GA"));
    ga->bounds = fw::Rect(0, 0, 200, 100);
    items["GA"] = ga;
    designed["GA"] = *ga->bounds;
    ga->AddItem(button("B1", fw::Rect(0, 0, 50, 48)));
    ga->AddItem(button("B2", fw::Rect(50, 0, 50, 48)));
    const auto separator = fw::New<KestovaRibbonSeparator>();
    separator->bounds = fw::Rect(100, 0, 4, 48);
    ga->AddItem(separator);
    column = fw::New<KestovaRibbonColumn>();
    column->bounds = fw::Rect(104, 0, 60, 48);
    column->HelpTag(QStringLiteral("column tip"));
    items["COL"] = column;
    designed["COL"] = *column->bounds;
    column->AddItem(button("C1", fw::Rect(0, 0, 60, 20)));
    column->AddItem(button("C2", fw::Rect(0, 20, 60, 20)));
    ga->AddItem(column);
    ga->AddItem(button("B3", fw::Rect(170, 0, 20, 48)));
    item<KestovaRibbonButton>("B3")->Enabled(false);

    gb = fw::New<KestovaRibbonGroup>(QStringLiteral("GB"));
    gb->bounds = fw::Rect(200, 0, 200, 100);
    items["GB"] = gb;
    designed["GB"] = *gb->bounds;
    gb->AddItem(button("BG", fw::Rect(0, 0, 50, 48)));
    // Hosted items keep window points: the ribbon's place plus where drawn.
    const auto hosted = fw::New<KestovaRibbonControl>();
    hosted->bounds = fw::Rect(20 + 260, 10 + 30, 50, 20);
    items["HC"] = hosted;
    designed["HC"] = *hosted->bounds;
    gb->AddItem(hosted);
    item<KestovaRibbonTab>("T0")->AddGroup(ga);
    item<KestovaRibbonTab>("T0")->AddGroup(gb);

    ribbon->SelectedTab(item<KestovaRibbonTab>("T0"));
    ribbon->ItemHover = [this](const ItemRef& i) { log.push_back("hover " + nameOf(i)); };
    ribbon->ButtonClick = [this](const KestovaRibbon::ButtonRef& b) { log.push_back("click " + nameOf(b)); };
    ribbon->ButtonMenu = [this](const KestovaRibbon::ButtonRef& b, const fw::Ref<fw::DesktopMenuItem>& entry) {
      log.push_back("menu " + nameOf(b) + " " + entry->Text().toStdString());
    };
    ribbon->TabChange = [this] { log.push_back("tab " + nameOf(ribbon->SelectedTab())); };
    fw::DesktopApplication::SetTooltipRecorder([this](const fw::DesktopApplication::TooltipCall& c) {
      log.push_back(c.shown ? "show " + c.text.toStdString() + (c.autoHide ? " auto" : "") : "hide");
    });
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) {
      popped.push_back(menu.Count());
      for (int i = 0; i < menu.Count(); ++i)
        if (menu.MenuAt(i)->Text() == choose) return menu.MenuAt(i);
      return fw::Ref<fw::DesktopMenuItem>();
    });
    Open();
    // The frames above stand for what a drawing leaves; later paints show
    // the first drawing and keep them.
    ribbon->LockUpdate(true);
    for (const auto& [name, it] : items) it->bounds = designed.at(name);
    paints = std::make_unique<PaintLog>(ribbon, log);
    log.clear();
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook({});
    fw::DesktopApplication::SetTooltipRecorder({});
    paints.reset();
    ControlTest::TearDown();
  }
  template <typename T>
  fw::Ref<T> item(const std::string& name) {
    return fw::As<T>(items.at(name));
  }
  std::string nameOf(const ItemRef& i) const {
    for (const auto& [name, it] : items)
      if (it == i) return name;
    return i ? "?" : "Nil";
  }
  // Moves, letting any repaint asked for happen.
  void MoveTo(double x, double y) {
    Hover(ribbon, QPointF(x, y));
    QCoreApplication::processEvents();
  }
  // Releases a press made before.
  void ReleaseAt(double x, double y) {
    Release(ribbon, QPointF(x, y));
    QCoreApplication::processEvents();
  }
  // Presses (what the press logs is dropped) and releases at the point.
  void ClickAt(double x, double y) {
    const size_t before = log.size();
    Press(ribbon, QPointF(x, y));
    QCoreApplication::processEvents();
    log.resize(before);
    ReleaseAt(x, y);
  }

  KestovaRibbon* ribbon = nullptr;
  GroupRef ga, gb;
  ColumnRef column;
  std::map<std::string, ItemRef> items;
  std::map<std::string, fw::Rect> designed;
  Log log;
  std::unique_ptr<PaintLog> paints;
  QString choose;  // the entry the pop-up hook picks
  std::vector<int> popped;  // the entry counts of the menus popped up
};

// ---- Hit testing --------------------------------------------------------------------

struct HitCase {
  const char* name;
  double x, y;
  bool tabBar;
  const char* expected;  // "Nil" for nothing
};

class RibbonHit : public RibbonPointer, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RibbonHit, FindsTheElement) {
  const HitCase& c = GetParam();
  ribbon->TabBarVisible(c.tabBar);
  EXPECT_EQ(nameOf(Access::hoverObject(*ribbon, c.x, c.y)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonHit,
    ::testing::Values(
        HitCase{"StaticButtonBeforeTabs", 40, 10, true, "File"},
        HitCase{"ATab", 70, 10, true, "T0"},
        HitCase{"ADisabledTab", 130, 10, true, "T1"},
        HitCase{"BarRowIsBar", 210, 24, true, "Nil"},  // BG begins at y 24, but that row is the bar's
        HitCase{"FirstContentRow", 210, 25, true, "BG"},
        HitCase{"HiddenBarSearchesContent", 10, 10, false, "B1"},
        HitCase{"SharedEdgeLowerPosition", 50, 30, true, "B1"},
        HitCase{"SharedGroupEdgeEarlierGroup", 200, 30, true, "Nil"},
        HitCase{"SharedGroupEdgeInCaptionBand", 200, 90, true, "GA"},
        HitCase{"SeparatorIsTransparent", 102, 30, true, "Nil"},
        HitCase{"SeparatorInCaptionBand", 102, 76, true, "GA"},
        HitCase{"ColumnChild", 110, 30, true, "C1"},
        HitCase{"ColumnSharedEdge", 110, 44, true, "C1"},
        HitCase{"ColumnSwallowsItsFrame", 110, 70, true, "COL"},
        HitCase{"AboveTheCaptionBand", 30, 74, true, "Nil"},
        HitCase{"CaptionBand", 30, 90, true, "GA"},
        HitCase{"DisabledButton", 180, 30, true, "B3"},
        HitCase{"HostedWhereDrawn", 270, 35, true, "HC"},
        HitCase{"HostedNotAtItsWindowPlace", 20 + 260 + 5, 10 + 30 + 24 + 2, true, "Nil"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Hover --------------------------------------------------------------------------

TEST_F(RibbonPointer, MovingWithinAButtonRaisesOnce) {
  MoveTo(10, 30);
  EXPECT_EQ(log, (Log{"hide", "show tip B1", "hover B1", "paint"}));
  log.clear();
  for (int i = 0; i < 100; ++i) MoveTo(10 + i % 40, 30 + i % 20);
  EXPECT_TRUE(log.empty());
  // To empty space: the tip goes, a repaint, ItemHover with Nil.
  MoveTo(102, 30);
  EXPECT_EQ(log, (Log{"hide", "hover Nil", "paint"}));
}

// A disabled button hovers and shows its tip; so does a disabled tab
// (without a tip); a button without a help tag shows none.
TEST_F(RibbonPointer, DisabledElementsHover) {
  MoveTo(180, 30);
  MoveTo(130, 10);
  item<KestovaRibbonButton>("B2")->HelpTag(QString());
  MoveTo(60, 30);
  EXPECT_EQ(log, (Log{"hide", "show tip B3", "hover B3", "paint", "hide", "hover T1", "paint", "hide", "hover B2",
                      "paint"}));
}

// Inside the caret (while tabs are hidden) every move repaints at once;
// the element hovered before stays, with its tip; leaving raises nothing.
TEST_F(RibbonPointer, TheCaretAndLeaving) {
  Access::hideTabs(*ribbon, {item<KestovaRibbonTab>("T2")}, fw::Rect(380, 0, 20, 24));
  MoveTo(10, 30);
  log.clear();
  for (int i = 0; i < 3; ++i) MoveTo(385 + i, 10);
  EXPECT_EQ(log, (Log{"paint", "paint", "paint"}));
  EXPECT_TRUE(Access::caretHover(*ribbon));
  EXPECT_EQ(nameOf(Access::hovered(*ribbon)), "B1");
  log.clear();
  Leave(ribbon);
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (Log{"hide", "paint"}));
  EXPECT_TRUE(Access::hovered(*ribbon).IsNil());
  EXPECT_FALSE(Access::caretHover(*ribbon));
}

// With no tab hidden the caret's last square (at first the empty one at
// the corner) is no caret.
TEST_F(RibbonPointer, NoCaretWhileNoTabIsHidden) {
  Access::hideTabs(*ribbon, {}, fw::Rect());
  MoveTo(0, 0);
  EXPECT_FALSE(Access::caretHover(*ribbon));
  EXPECT_EQ(nameOf(Access::hovered(*ribbon)), "File");
}

TEST_F(RibbonPointer, PressAndWheel) {
  MoveTo(10, 30);
  log.clear();
  Press(ribbon, QPointF(60, 30));  // the press belongs to the element hovered
  QCoreApplication::processEvents();
  EXPECT_TRUE(Access::mouseDown(*ribbon));
  EXPECT_EQ(nameOf(Access::hovered(*ribbon)), "B1");
  EXPECT_EQ(log, (Log{"paint"}));
  EXPECT_FALSE(Wheel(ribbon, QPointF(10, 30), QPoint(0, 120)));
}

// Through the window, with no Leave told: the held pointer leaving ends
// the pressed look and the hover; coming back over the button brings both
// back, and the release there clicks it.
TEST_F(RibbonPointer, AHeldPointerComingBackIsPressedAgain) {
  realinput::Press(ribbon, QPointF(25, 40));
  realinput::Move(ribbon, QPointF(25, 150));
  EXPECT_FALSE(Access::mouseDown(*ribbon));
  EXPECT_TRUE(Access::hovered(*ribbon).IsNil());
  realinput::Move(ribbon, QPointF(25, 40));
  EXPECT_TRUE(Access::mouseDown(*ribbon)) << "drawn pressed again";
  EXPECT_EQ(nameOf(Access::hovered(*ribbon)), "B1");
  log.clear();
  realinput::Release(ribbon, QPointF(25, 40));
  EXPECT_EQ(log.front(), "click B1");
  EXPECT_FALSE(Access::mouseDown(*ribbon));
  realinput::Move(ribbon, QPointF(-10, -10));
}

// ---- Release ------------------------------------------------------------------------

struct ReleaseCase {
  const char* name;
  double x, y;
  const char* choose;  // the entry the menu hook picks
  Log expected;
  bool fileMenu = false;  // the static button has the menu too
};

class RibbonRelease : public RibbonPointer, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(RibbonRelease, RaisesThenRepaints) {
  const ReleaseCase& c = GetParam();
  const auto menu = fw::New<fw::DesktopMenuItem>();
  menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("One")));
  menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Two")));
  item<KestovaRibbonButton>("B2")->Menu(menu);
  if (c.fileMenu) item<KestovaRibbonButton>("File")->Menu(menu);
  ga->hiddenItems = {item<KestovaRibbonItem>("C2")};
  Access::hideTabs(*ribbon, {item<KestovaRibbonTab>("T1"), item<KestovaRibbonTab>("T2")}, fw::Rect(380, 0, 20, 24));
  MoveTo(c.x, c.y);
  choose = QString::fromLatin1(c.choose);
  log.clear();
  ClickAt(c.x, c.y);
  EXPECT_EQ(log, c.expected);
  EXPECT_FALSE(Access::mouseDown(*ribbon));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonRelease,
    ::testing::Values(
        ReleaseCase{"DisabledButton", 180, 30, "", {}},
        ReleaseCase{"Button", 10, 30, "", {"click B1", "paint"}},
        ReleaseCase{"StaticButton", 10, 10, "", {"click File", "paint"}},
        ReleaseCase{"ButtonMenu", 60, 30, "Two", {"menu B2 Two", "paint"}},
        ReleaseCase{"ButtonMenuClosed", 60, 30, "", {"paint"}},
        ReleaseCase{"StaticButtonMenu", 10, 10, "Two", {"menu File Two", "paint"}, true},
        ReleaseCase{"StaticButtonMenuClosed", 10, 10, "", {"paint"}, true},
        ReleaseCase{"Tab", 70, 10, "", {"paint", "tab T0", "paint"}},
        ReleaseCase{"DisabledTab", 130, 10, "", {}},
        ReleaseCase{"CaptionBand", 30, 90, "C2", {"click C2", "paint"}},
        ReleaseCase{"ColumnSpace", 110, 70, "", {"paint"}},
        ReleaseCase{"CaretHiddenTab", 390, 10, "T2", {"paint", "tab T2", "paint"}},
        ReleaseCase{"SeparatorAboveTheBand", 102, 30, "", {"paint"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hidden-tab menu lists the hidden tabs in order; a disabled tab's
// entry cannot be chosen, as a click cannot select it.
TEST_F(RibbonPointer, HiddenTabEntriesFollowTheirTab) {
  Access::hideTabs(*ribbon, {item<KestovaRibbonTab>("T1"), item<KestovaRibbonTab>("T2")}, fw::Rect(380, 0, 20, 24));
  MoveTo(390, 10);
  // The menu lives only during the release: it is checked in the hook.
  fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) {
    EXPECT_EQ(menu.Count(), 2);
    EXPECT_EQ(menu.MenuAt(0)->Text(), "T1");
    EXPECT_FALSE(menu.MenuAt(0)->Enabled());
    EXPECT_TRUE(menu.MenuAt(1)->Enabled());
    EXPECT_EQ(menu.MenuAt(1)->Tag().As<KestovaRibbonTab>(), item<KestovaRibbonTab>("T2"));
    return fw::Ref<fw::DesktopMenuItem>();
  });
  ClickAt(390, 10);
  EXPECT_EQ(ribbon->SelectedTab(), item<KestovaRibbonTab>("T0"));
}

// Press on one button, release on another: the second is clicked and
// recorded without ItemHover.
TEST_F(RibbonPointer, TheReleaseDecides) {
  MoveTo(10, 30);
  Press(ribbon, QPointF(10, 30));
  log.clear();
  ReleaseAt(60, 30);
  EXPECT_EQ(log, (Log{"click B2", "paint"}));
  EXPECT_EQ(nameOf(Access::hovered(*ribbon)), "B2");
}

// An empty overflow menu still pops up.
TEST_F(RibbonPointer, AnEmptyOverflowMenuPopsUp) {
  ClickAt(300, 90);
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0], 0);
  EXPECT_EQ(log, (Log{"paint"}));
}

// ---- Menus --------------------------------------------------------------------------

TEST_F(RibbonPointer, TheOverflowMenu) {
  kestova::test::EffectiveScale at(2);
  // A hidden active button with an icon and a menu of its own, a
  // separator, a column with a button, one with hosted items only, and a
  // hosted item.
  QImage red(32, 32, QImage::Format_ARGB32);
  red.fill(qRgb(255, 0, 0));
  const auto hidden = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Hidden"), fw::Picture::FromQImage(red));
  hidden->Active(true);
  const auto own = fw::New<fw::DesktopMenuItem>();
  own->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Own"), fw::Variant(QStringLiteral("owner's"))));
  own->MenuAt(0)->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Deep"), fw::Variant(QStringLiteral("deep"))));
  hidden->Menu(own);
  const auto untitled = fw::New<KestovaRibbonButtonTool>();
  untitled->HelpTag(QStringLiteral("Help only"));
  untitled->Enabled(false);
  const auto more = fw::New<KestovaRibbonColumn>();
  more->HelpTag(QStringLiteral("More"));
  more->AddItem(untitled);
  const auto hostedOnly = fw::New<KestovaRibbonColumn>();
  hostedOnly->AddItem(fw::New<KestovaRibbonControl>());
  ga->hiddenItems = {hidden, fw::New<KestovaRibbonSeparator>(), more, hostedOnly, fw::New<KestovaRibbonContainer>()};

  const auto menu = Access::overflowMenu(*ribbon, ga);
  ASSERT_EQ(menu->Count(), 3);
  const auto first = menu->MenuAt(0);
  EXPECT_EQ(first->Text(), "Hidden");
  EXPECT_EQ(first->Tag().As<KestovaRibbonButton>(), hidden);
  EXPECT_TRUE(first->HasCheckMark());
  ASSERT_FALSE(first->Icon().IsNil());
  EXPECT_EQ(first->Icon()->Width(), 16);
  EXPECT_EQ(first->Icon()->Height(), 16);
  EXPECT_EQ(QColor(first->Icon()->ToQImage().pixel(8, 8)).rgb(), qRgb(255, 0, 0));
  // The button's own entries, cloned and marked as the button's.
  ASSERT_EQ(first->Count(), 1);
  const auto pair = first->MenuAt(0)->Tag().As<fw::Pair>();
  ASSERT_FALSE(pair.IsNil());
  EXPECT_EQ(pair->Left().ToString(), "button");
  EXPECT_EQ(pair->Right().As<KestovaRibbonButton>(), hidden);
  EXPECT_EQ(first->MenuAt(0)->MenuAt(0)->Tag().ToString(), "deep");
  EXPECT_EQ(own->MenuAt(0)->Tag().ToString(), "owner's");  // the owner's menu unchanged
  EXPECT_TRUE(menu->MenuAt(1)->IsSeparator());
  const auto sub = menu->MenuAt(2);
  EXPECT_EQ(sub->Text(), "More");
  ASSERT_EQ(sub->Count(), 1);
  EXPECT_EQ(sub->MenuAt(0)->Text(), "Help only");
  EXPECT_FALSE(sub->MenuAt(0)->Enabled());
  EXPECT_TRUE(sub->MenuAt(0)->Icon().IsNil());

  EXPECT_TRUE(Access::overflowMenu(*ribbon, nullptr).IsNil());
  EXPECT_EQ(Access::overflowMenu(*ribbon, item<KestovaRibbonItem>("B1"))->Count(), 0);
  EXPECT_TRUE(Access::menuItem(*ribbon, hostedOnly).IsNil());
}

// Chosen in the overflow menu: the button's entry clicks it; the copy of
// its own entry raises ButtonMenu with the copy; a deeper entry of the
// owner's raises nothing.
TEST_F(RibbonPointer, ChoicesInTheOverflowMenu) {
  const auto own = fw::New<fw::DesktopMenuItem>();
  own->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Own"), fw::Variant(QStringLiteral("owner's"))));
  const auto hidden = item<KestovaRibbonButton>("C2");
  hidden->Menu(own);
  ga->hiddenItems = {hidden};
  std::vector<std::function<fw::Ref<fw::DesktopMenuItem>(fw::DesktopMenuItem&)>> picks = {
      [](fw::DesktopMenuItem& m) { return m.MenuAt(0); },
      [](fw::DesktopMenuItem& m) { return m.MenuAt(0)->MenuAt(0); },
      [](fw::DesktopMenuItem&) { return fw::New<fw::DesktopMenuItem>(QStringLiteral("Stranger"), fw::Variant(1)); },
  };
  for (const auto& pick : picks) {
    fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& m, int, int) { return pick(m); });
    ClickAt(30, 90);
  }
  EXPECT_EQ(log, (Log{"click C2", "paint", "menu C2 Own", "paint", "paint"}));
}

}  // namespace
