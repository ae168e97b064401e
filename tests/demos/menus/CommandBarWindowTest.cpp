// The command bar window opened from its card: its design (the bar down the
// left edge with its eight items and menu, the pop-up row, the log), the
// rows each bar event inserts at the top of the log in the three modes, the
// spacers that follow their buttons' visibility, and the overflow menu of a
// short window, which logs as the bar does.

#include "MenuDemoTestSupport.h"

#include "controls/commandbar/KestovaCommandBar.h"
#include "demos/menus/wndCommandBar.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/graphics/Picture.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QRect>

using namespace menudemotest;
using Spacer = KestovaCommandBarSpacer;
using Button = KestovaCommandBarButton;

namespace {

const QString kFirstRow = QStringLiteral("Method\tParameters");

class CommandBarWindow : public MenuDemoTest {
 protected:
  void SetUp() override {
    MenuDemoTest::SetUp();
    w = OpenFromCard<wndCommandBar>(QStringLiteral("CommandBar"));
    ASSERT_NE(w, nullptr);
    settle();
    bar = w->demoBar();
  }
  QStringList rows() { return demotest::RowsAsText(*w->listEvents()); }
  // The rows logged so far, newest first, without the list's own first row.
  QStringList logged() {
    QStringList all = rows();
    EXPECT_EQ(all.value(all.size() - 1), kFirstRow) << "the first row stays the last";
    all.removeLast();
    return all;
  }
  fw::Ref<Button> button(int index) { return fw::As<Button>(bar->Item(index)); }
  // The centre of a rectangle of the bar's layout (points).
  static QPointF centre(const fw::Rect& r) { return QPointF(r.Left + r.Width / 2, r.Top + r.Height / 2); }
  void click(const QPointF& at, Qt::MouseButton b = Qt::LeftButton) {
    testinput::Hover(bar, at);
    testinput::Click(bar, at, b);
  }
  void clickItem(int index) {
    std::optional<fw::Rect> r = bar->ItemBounds(index);
    ASSERT_TRUE(r) << "item " << index << " is not on the bar";
    click(centre(*r));
  }
  // Chooses the button's entry in the bar's contextual menu.
  void flipVisible(const QString& tooltip) {
    chooseText(tooltip);
    click(QPointF(25, 100), Qt::RightButton);
  }
  void mode(int row) { w->menuSelection()->SelectedRowIndex(row); }

  wndCommandBar* w = nullptr;
  KestovaCommandBar* bar = nullptr;
};

TEST_F(CommandBarWindow, OpensAsDesigned) {
  EXPECT_EQ(w->Title(), "CommandBar");
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(600, 400 + kHeader));
  EXPECT_EQ(QRect(bar->Left(), bar->Top(), bar->Width(), bar->Height()), QRect(0, kHeader, 50, 400));
  auto* list = w->listEvents();
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), QRect(50, 54 + kHeader, 550, 346));
  EXPECT_EQ(w->Label1()->Text(), "Selection Type");
  EXPECT_EQ(w->menuSelection()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->menuSelection()->RowCount(), 3);
  EXPECT_EQ(bar->Mode(), KestovaCommandBar::Modes::None);
  EXPECT_EQ(rows(), QStringList{kFirstRow});

  // With Menu, Two, flexible, Three, 5 %, Four, 10 points, Five.
  ASSERT_EQ(bar->Count(), 8);
  const QStringList tooltips{"With Menu", "Two", "", "Three", "", "Four", "", "Five"};
  for (int i = 0; i < 8; ++i) {
    auto b = button(i);
    EXPECT_EQ(bool(b), !tooltips[i].isEmpty()) << i;
    if (b) {
      EXPECT_EQ(b->Tooltip, tooltips[i]);
      EXPECT_TRUE(b->Icon());
      EXPECT_EQ(bool(b->Menu), i == 0);
    }
  }
  const auto spacer = [&](int i) { return fw::As<Spacer>(bar->Item(i)); };
  EXPECT_EQ(spacer(2)->Type(), Spacer::Types::Flexible);
  EXPECT_EQ(spacer(4)->Type(), Spacer::Types::Percentage);
  EXPECT_EQ(spacer(4)->Size(), 5.0);
  EXPECT_EQ(spacer(6)->Type(), Spacer::Types::Fixed);
  EXPECT_EQ(spacer(6)->Size(), 10.0);
  ASSERT_TRUE(bar->Menu());
  ASSERT_TRUE(bar->MenuButton());
  EXPECT_EQ(bar->MenuButton()->Tooltip, "Menu");  // the empty designed text is not applied

  // The bar follows the window's height.
  w->Height(w->Height() + 100);
  EXPECT_EQ(bar->Height(), 500);
}

TEST_F(CommandBarWindow, PressesAndThePointerLogAtTheTop) {
  std::optional<fw::Rect> two = bar->ItemBounds(1);
  ASSERT_TRUE(two);
  testinput::Enter(bar, centre(*two));
  click(centre(*two));
  EXPECT_EQ(logged(), (QStringList{"ButtonPressed\tTwo", "ButtonMouseEnter\tTwo"}));
  ASSERT_FALSE(tips.empty());
  EXPECT_TRUE(tips.back().shown);
  EXPECT_EQ(tips.back().text, "Two");
  EXPECT_TRUE(bar->SelectedItems().empty());
  testinput::Leave(bar);
  EXPECT_EQ(logged().first(), "ButtonMouseExit\tTwo");
  EXPECT_FALSE(tips.back().shown);
}

TEST_F(CommandBarWindow, TheButtonsMenuLogsItsChoiceOnly) {
  for (int row : {0, 1, 2}) {
    mode(row);
    choose = nullptr;  // dismissed
    clickItem(0);
    chooseText(QStringLiteral("Menu"));
    clickItem(0);
    EXPECT_FALSE(button(0)->Value()) << "mode " << row;
  }
  ASSERT_EQ(popped.size(), 6u);
  EXPECT_EQ(popped[0], (QStringList{"Test", "-", "Menu"}));
  const QStringList rows = logged().filter(QStringLiteral("ButtonMenuPressed"));
  EXPECT_EQ(rows, QStringList(3, QStringLiteral("ButtonMenuPressed\tWith Menu: Menu")));
}

TEST_F(CommandBarWindow, TheBarsMenuLogsTheEntry) {
  chooseText(QStringLiteral("Save As..."));
  ASSERT_TRUE(bar->MenuBounds());
  click(centre(*bar->MenuBounds()));
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0], (QStringList{"New", "-", "Save", "Save As...", "-", "Export..."}));
  EXPECT_EQ(logged().first(), "MenuPressed\tSave As...");
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back().text, "Menu");
}

TEST_F(CommandBarWindow, SingleSelectsOneButton) {
  mode(1);
  EXPECT_EQ(bar->Mode(), KestovaCommandBar::Modes::Single);
  EXPECT_EQ(rows(), QStringList{kFirstRow}) << "switching logs nothing";
  clickItem(3);
  clickItem(5);
  EXPECT_EQ(logged().filter(QStringLiteral("Selection")),
            (QStringList{"SelectionChanged\tFour", "SelectionChanged\tThree"}));
}

TEST_F(CommandBarWindow, ToggleListsTheSelectionInBarOrder) {
  mode(2);
  for (int index : {1, 5, 1, 5}) clickItem(index);
  EXPECT_EQ(logged().filter(QStringLiteral("Selection")),
            (QStringList{"SelectionChanged\t", "SelectionChanged\tFour", "SelectionChanged\tTwo, Four",
                         "SelectionChanged\tTwo"}));

  // Back to None: the selection stays and a press is a press.
  mode(2);
  clickItem(3);
  mode(0);
  EXPECT_EQ(bar->SelectedItems().size(), 1u);
  clickItem(1);
  EXPECT_EQ(logged().first(), "ButtonPressed\tTwo");
  ASSERT_EQ(bar->SelectedItems().size(), 1u);
  EXPECT_EQ(bar->SelectedItems()[0]->Tooltip, "Three");
}

TEST_F(CommandBarWindow, ASpacerFollowsTheButtonBeforeIt) {
  flipVisible(QStringLiteral("Three"));
  EXPECT_FALSE(bar->Item(3)->Visible());
  EXPECT_FALSE(bar->Item(4)->Visible());
  EXPECT_FALSE(bar->ItemBounds(4));
  EXPECT_EQ(logged().first(), "ButtonVisibilityChanged\tThree");
  flipVisible(QStringLiteral("Three"));
  EXPECT_TRUE(bar->Item(3)->Visible());
  EXPECT_TRUE(bar->Item(4)->Visible());
  EXPECT_EQ(logged().filter(QStringLiteral("Visibility")), QStringList(2, "ButtonVisibilityChanged\tThree"));

  // A button before a button: only the row.
  flipVisible(QStringLiteral("With Menu"));
  EXPECT_FALSE(bar->Item(0)->Visible());
  EXPECT_TRUE(bar->Item(1)->Visible());
  EXPECT_EQ(logged().first(), "ButtonVisibilityChanged\tWith Menu");
}

// The last button has no spacer after it; its change is logged all the same.
TEST_F(CommandBarWindow, TheLastButtonsChangeIsLogged) {
  flipVisible(QStringLiteral("Five"));
  EXPECT_FALSE(bar->Item(7)->Visible());
  EXPECT_TRUE(bar->Item(6)->Visible());
  EXPECT_EQ(logged().first(), "ButtonVisibilityChanged\tFive");
  flipVisible(QStringLiteral("Five"));
  EXPECT_TRUE(bar->Item(7)->Visible());
  EXPECT_EQ(logged().filter(QStringLiteral("Visibility")), QStringList(2, "ButtonVisibilityChanged\tFive"));
}

// A short window offers what does not fit in the overflow menu, which logs
// the same rows as the bar.
TEST_F(CommandBarWindow, TheOverflowMenuLogsAsTheBar) {
  w->Height(kHeader + 120);
  ASSERT_EQ(bar->Height(), 120);
  ASSERT_TRUE(bar->OverflowBounds());
  ASSERT_FALSE(bar->ItemBounds(7)) << "Five overflows";
  const QPointF strip = centre(*bar->OverflowBounds());

  chooseText(QStringLiteral("Five"));
  click(strip);
  EXPECT_EQ(logged().first(), "ButtonPressed\tFive");

  mode(2);
  click(strip);
  click(strip);
  EXPECT_EQ(logged().filter(QStringLiteral("Selection")),
            (QStringList{"SelectionChanged\t", "SelectionChanged\tFive"}));

  // Shorter still, the button with a menu overflows with its entries.
  w->Height(kHeader + 70);
  ASSERT_FALSE(bar->ItemBounds(0));
  chooseText(QStringLiteral("Test"));
  click(centre(*bar->OverflowBounds()));
  EXPECT_EQ(logged().first(), "ButtonMenuPressed\tWith Menu: Test");
}

// The real overflow menu of a window at 600 x 160: every overflowed button's
// row shows that button's 16 x 16 icon, the row of the button with a menu
// (a row with children) as well.
TEST_F(CommandBarWindow, EveryOverflowRowHasItsButtonsIcon) {
  fw::DesktopMenuItem::SetPopUpHook({});  // the menu's own loop runs
  w->Width(600);
  w->Height(160);
  settle();
  ASSERT_TRUE(bar->OverflowBounds());
  std::vector<fw::Ref<Button>> overflowed;
  for (int i = 0; i < bar->Count(); ++i)
    if (auto b = button(i); b && b->Visible() && !bar->ItemBounds(i)) overflowed.push_back(b);
  ASSERT_FALSE(overflowed.empty());
  ASSERT_EQ(overflowed.front()->Tooltip, "With Menu") << "the window shows the row with children";

  QStringList rows;
  std::vector<QImage> icons;
  QStringList childrenOfWithMenu;
  bool shown = false;
  QObject timers;
  testmenu::WhenMenuIsUp(&timers, [&](QMenu* menu) {
    shown = true;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      rows << action->text();
      const QIcon icon = action->icon();
      EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)}) << action->text().toStdString();
      icons.push_back(icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
      if (action->text() == "With Menu" && action->menu())
        for (QAction* child : action->menu()->actions()) childrenOfWithMenu << child->text();
    }
    testmenu::EscapeMenu(menu);
  });
  const fw::Rect strip = *bar->OverflowBounds();
  const QPointF at = centre(strip);
  realinput::Move(bar, at);
  realinput::Click(bar, at);
  ASSERT_TRUE(shown) << "the overflow menu did not show";

  ASSERT_EQ(rows.size(), qsizetype(overflowed.size()));
  for (size_t i = 0; i < overflowed.size(); ++i) {
    const fw::Ref<Button>& b = overflowed[i];
    EXPECT_EQ(rows[qsizetype(i)], b->Tooltip);
    const QImage own = b->toPicture(16, 1, false, false, true)->ToQImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(icons[i], own) << b->Tooltip.toStdString() << "'s row shows another picture";
  }
  EXPECT_EQ(childrenOfWithMenu, (QStringList{"Test", "", "Menu"})) << "the row keeps its children";
}

}  // namespace
