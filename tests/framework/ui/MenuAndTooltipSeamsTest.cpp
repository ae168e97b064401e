// Menu items cloned, the pop-up seam that answers for a menu loop, and the
// application's tooltip: plain text always, how long it stays, and its
// recorder.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

using namespace fw;
using uitest::WindowTest;

using MenuAndTooltipSeams = WindowTest;

TEST_F(MenuAndTooltipSeams, CloneCopiesTheItemAndItsChildrenDeeply) {
  auto item = New<DesktopMenuItem>("Open", Variant("tag"));
  item->HasCheckMark(true);
  item->Enabled(false);
  item->Icon(New<Picture>(4, 4));
  auto child = New<DesktopMenuItem>("Child", Variant(7));
  child->AddMenu(New<DesktopMenuItem>("Grandchild"));
  item->AddMenu(child);
  auto parent = New<DesktopMenuItem>();
  parent->AddMenu(item);

  const Ref<DesktopMenuItem> copy = item->Clone();
  EXPECT_EQ(copy->Text(), "Open");
  EXPECT_EQ(copy->Tag().StringValue(), "tag");
  EXPECT_TRUE(copy->HasCheckMark());
  EXPECT_FALSE(copy->Enabled());
  EXPECT_EQ(copy->Icon(), item->Icon());
  EXPECT_EQ(copy->Parent(), nullptr);
  ASSERT_EQ(copy->Count(), 1);
  EXPECT_NE(copy->MenuAt(0), child);
  EXPECT_EQ(copy->MenuAt(0)->Tag().IntegerValue(), 7);
  EXPECT_EQ(copy->MenuAt(0)->MenuAt(0)->Text(), "Grandchild");
  // The clone is its own: changing it leaves the original alone.
  copy->MenuAt(0)->Tag(Variant(8));
  EXPECT_EQ(child->Tag().IntegerValue(), 7);
  EXPECT_EQ(parent->Count(), 1);
}

// A bar built with the design helpers, as the demonstration windows build theirs.
class DesignedBar : public DesktopMenuBar {
 public:
  DesignedBar() {
    AddNamedMenu("FileMenu", "&File");
    AddNamedItem("filemenu", New<DesktopQuitMenuItem>(), "FileQuit", "&Quit", "Ctrl+Q");
    AddNamedMenu("EditMenu", "&Edit");
    AddNamedItem("EditMenu", New<DesktopMenuItem>(), "Sep", "-", "Ctrl+S");
    auto sub = AddNamedItem("EditMenu", New<DesktopMenuItem>(), "EditMore", "More");
    sub->AddMenu(New<DesktopMenuItem>("Deep"));
    sub->MenuAt(0)->Name("EditDeep");
  }
  void AddToMissingMenu() { AddNamedItem("ViewMenu", New<DesktopMenuItem>(), "ViewZoom", "Zoom"); }
};

// A menu of 200,000 levels goes without one call per level; an item held
// elsewhere stays with its children and no longer names its gone parent.
TEST_F(MenuAndTooltipSeams, ADeepMenuIsReleasedLevelByLevel) {
  Ref<DesktopMenuItem> kept = New<DesktopMenuItem>("kept");
  kept->AddMenu(New<DesktopMenuItem>("under"));
  Ref<DesktopMenuItem> top = kept;
  for (int i = 0; i < 200000; ++i) {
    auto parent = New<DesktopMenuItem>("level");
    parent->AddMenu(top);
    top = parent;
  }
  EXPECT_NE(kept->Parent(), nullptr);
  top = nullptr;
  EXPECT_EQ(kept->Parent(), nullptr);
  ASSERT_EQ(kept->Count(), 1);
  EXPECT_EQ(kept->MenuAt(0)->Parent(), kept.get());
}

TEST_F(MenuAndTooltipSeams, DesignHelpersNameAndPlaceItemsAndFindReachesEveryDepth) {
  auto bar = New<DesignedBar>();
  ASSERT_EQ(bar->Count(), 2);
  Ref<DesktopMenuItem> quit = bar->Find("filequit");
  ASSERT_TRUE(As<DesktopQuitMenuItem>(quit));
  EXPECT_EQ(quit->Text(), "&Quit");
  EXPECT_EQ(quit->Shortcut(), "Ctrl+Q");
  EXPECT_TRUE(quit->AutoEnabled());
  EXPECT_TRUE(quit->Visible());
  EXPECT_EQ(quit->Parent(), bar->Child("FileMenu").get());
  // A separator keeps no shortcut.
  EXPECT_EQ(bar->Find("Sep")->Shortcut(), "");
  // Menus themselves and items below a sub-menu are found too; nothing else.
  EXPECT_EQ(bar->Find("EditMenu"), bar->Child("EditMenu"));
  EXPECT_EQ(bar->Find("EDITDEEP")->Text(), "Deep");
  EXPECT_FALSE(bar->Find("Missing"));
  EXPECT_THROW(bar->AddToMissingMenu(), NilObjectException);
}

TEST_F(MenuAndTooltipSeams, PopUpHookAnswersInsteadOfAMenuLoop) {
  auto menu = New<DesktopMenuItem>();
  menu->AddMenu(New<DesktopMenuItem>("One"));
  menu->AddMenu(New<DesktopMenuItem>("Two"));
  DesktopMenuItem* seen = nullptr;
  QPoint at;
  DesktopMenuItem::SetPopUpHook([&](DesktopMenuItem& m, int x, int y) {
    seen = &m;
    at = QPoint(x, y);
    return m.MenuAt(1);
  });
  EXPECT_EQ(menu->PopUp(30, 40), menu->MenuAt(1));
  EXPECT_EQ(seen, menu.get());
  EXPECT_EQ(at, QPoint(30, 40));
  DesktopMenuItem::SetPopUpHook([](DesktopMenuItem&, int, int) { return Ref<DesktopMenuItem>(); });
  EXPECT_FALSE(menu->PopUp());
  DesktopMenuItem::SetPopUpHook({});
}

TEST_F(MenuAndTooltipSeams, TooltipRecorderSeesShowAndHide) {
  DesktopApplication app;
  std::vector<DesktopApplication::TooltipCall> calls;
  DesktopApplication::SetTooltipRecorder([&](const DesktopApplication::TooltipCall& c) { calls.push_back(c); });
  app.ShowTooltip("Tip", 10, 20, true);
  app.HideTooltip();
  DesktopApplication::SetTooltipRecorder({});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].shown);
  EXPECT_EQ(calls[0].text, "Tip");
  EXPECT_EQ(calls[0].screenX, 10);
  EXPECT_EQ(calls[0].screenY, 20);
  EXPECT_TRUE(calls[0].autoHide);
  EXPECT_FALSE(calls[1].shown);
}

// Text that looks like mark-up shows as typed.
TEST_F(MenuAndTooltipSeams, TooltipIsPlainText) {
  DesktopApplication app;
  app.ShowTooltip("<b>bold</b> & co", 10, 20, true);
  if (!QToolTip::isVisible()) GTEST_SKIP() << "no tooltip on this platform";
  EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText("<b>bold</b> & co", Qt::WhiteSpaceNormal));
  EXPECT_TRUE(QToolTip::text().contains("&lt;b&gt;"));
  app.HideTooltip();
}

// A control's tooltip reads back as set and shows as typed, like the
// application's: Qt would take text that looks like mark-up for rich text.
TEST_F(MenuAndTooltipSeams, ControlTooltipIsPlainText) {
  DesktopCanvas canvas;
  canvas.Tooltip("<b>bold</b> & co");
  EXPECT_EQ(canvas.Tooltip(), "<b>bold</b> & co");
  EXPECT_EQ(canvas.toolTip(), Qt::convertFromPlainText("<b>bold</b> & co", Qt::WhiteSpaceNormal));
  canvas.Tooltip("");
  EXPECT_EQ(canvas.Tooltip(), "");
  EXPECT_EQ(canvas.toolTip(), "");
}

// How long the shown tip is kept: ten seconds with autoHide; without, a
// week, which stands for "until hidden" (Qt would hide it after a time of
// its own).
TEST_F(MenuAndTooltipSeams, TooltipWithoutAutoHideStays) {
  DesktopApplication app;
  const auto expiry = [] {
    int longest = -1;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible())
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(w))
          longest = std::max(longest, timer.interval);
    return longest;
  };
  app.ShowTooltip("Stays", 10, 20, false);
  if (!QToolTip::isVisible()) GTEST_SKIP() << "no tooltip on this platform";
  EXPECT_EQ(expiry(), 7 * 24 * 3600 * 1000);
  app.ShowTooltip("Goes", 10, 20, true);
  EXPECT_EQ(expiry(), 10000);
  app.HideTooltip();
}
