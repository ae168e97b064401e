// The drill menu's and its items' tree operations, the pop-up menu's row
// operations and PopUp, and the menu window's ShowAt and ShowInPlace may be
// overridden, and the controls' own paths reach the overrides: the arrow
// keys keep the selection in view through ScrollTo, Return drills into an
// item only when its ItemCount says it has children, isSiblingOf reads the
// parent's ItemCount and Item, and a release on the pop-up menu opens it
// through PopUp. Each subclass overrides every such operation, so it
// compiles only while each is virtual. Keys and clicks come as a user's,
// through the shown window.

#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <optional>

namespace menusoverride {

using ItemRef = KestovaDrillMenuItem::ItemRef;

class OverridingMenu : public KestovaDrillMenu {
 public:
  using Base = KestovaDrillMenu;
  kestova::test::OverrideCalls calls;
  std::optional<int64_t> count;  // what ItemCount answers, when set

  void AddItem(const ItemRef& item) override { return note("AddItem"), Base::AddItem(item); }
  int64_t ItemCount() const override { return note("ItemCount"), count ? *count : Base::ItemCount(); }
  ItemRef Item(int64_t index) const override { return note("Item"), Base::Item(index); }
  void InsertItem(int64_t index, const ItemRef& item) override {
    return note("InsertItem"), Base::InsertItem(index, item);
  }
  void RemoveItem(int64_t index) override { return note("RemoveItem"), Base::RemoveItem(index); }
  void RemoveAll() override { return note("RemoveAll"), Base::RemoveAll(); }
  int64_t getItemIndex(const ItemRef& item) const override { return note("getItemIndex"), Base::getItemIndex(item); }
  void ScrollTo(const ItemRef& item, bool select) override { return note("ScrollTo"), Base::ScrollTo(item, select); }

 private:
  void note(const char* name) const { calls.Count(name); }
};

class OverridingItem : public KestovaDrillMenuItem {
 public:
  using Base = KestovaDrillMenuItem;
  using Base::Base;
  std::optional<int64_t> count;  // what ItemCount answers, when set

  void AddItem(const ItemRef& child) override { Base::AddItem(child); }
  void InsertItem(int64_t index, const ItemRef& child) override { Base::InsertItem(index, child); }
  void RemoveItem(int64_t index) override { Base::RemoveItem(index); }
  void RemoveAll() override { Base::RemoveAll(); }
  ItemRef Item(int64_t index) const override { return Base::Item(index); }
  int64_t ItemCount() const override { return count ? *count : Base::ItemCount(); }
  bool isChildOf(const ItemRef& item) const override { return Base::isChildOf(item); }
  bool isParentOf(const ItemRef& item) const override { return Base::isParentOf(item); }
  bool isSiblingOf(const ItemRef& item) const override { return Base::isSiblingOf(item); }
};

fw::Ref<OverridingItem> item(const char* caption) {
  return fw::New<OverridingItem>(QString::fromLatin1(caption), nullptr, -1);
}

class DrillOverride : public kestova::test::ControlTest {
 protected:
  // Rows "A" to "C" on show; "B" has the child "B1". Focused.
  void SetUp() override {
    ControlTest::SetUp();
    menu = Add<OverridingMenu>(0, 0, 300, 300);
    menu->Animated(false);
    for (const auto& row : {a, b, c}) menu->AddItem(row);
    b->AddItem(b1);
    Open();
    menu->AllowFocus(true);
    menu->SetFocus();
    menu->calls.Forget();
  }
  void key(int code) { realinput::Key(menu, code); }

  OverridingMenu* menu = nullptr;
  fw::Ref<OverridingItem> a = item("A"), b = item("B"), c = item("C"), b1 = item("B1");
};

TEST_F(DrillOverride, TheArrowKeysKeepTheSelectionInViewThroughScrollTo) {
  key(Qt::Key_Down);
  EXPECT_EQ(menu->SelectedItem(), a);
  key(Qt::Key_Up);
  EXPECT_EQ(menu->SelectedItem(), c);
  EXPECT_EQ(menu->calls.Of("ScrollTo"), 2);
}

TEST_F(DrillOverride, ReturnDrillsOnlyIntoWhatItsItemCountSaysHasChildren) {
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  ASSERT_EQ(menu->SelectedItem(), b);
  b->count = 0;
  key(Qt::Key_Return);
  EXPECT_EQ(menu->CurrentView(), nullptr);
  b->count.reset();
  key(Qt::Key_Return);
  EXPECT_EQ(menu->CurrentView(), b);
}

// A child finds its siblings through its parent's ItemCount and Item.
TEST_F(DrillOverride, IsSiblingOfAsksTheParentsItemCount) {
  auto b2 = item("B2");
  b->AddItem(b2);
  EXPECT_TRUE(b1->isSiblingOf(b2));
  b->count = 1;
  EXPECT_TRUE(b1->isSiblingOf(b1));
  EXPECT_FALSE(b1->isSiblingOf(b2));
}

// A count that overstates the list lets nothing read past it.
TEST_F(DrillOverride, AnOverstatedItemCountReadsNothingPastTheList) {
  menu->count = 10;
  b->count = 10;
  EXPECT_EQ(menu->Item(5), nullptr);
  EXPECT_EQ(b->Item(5), nullptr);
  menu->RemoveItem(5);
  b->RemoveItem(5);
  menu->InsertItem(5, item("D"));
  b->InsertItem(5, item("B2"));
  menu->count.reset();
  b->count.reset();
  EXPECT_EQ(menu->ItemCount(), 4);
  EXPECT_EQ(b->ItemCount(), 2);
  EXPECT_EQ(menu->Item(3)->Caption(), QStringLiteral("D"));
}

// ---- Pop-up menu and menu window -------------------------------------------------

class OverridingPopup : public KestovaPopupMenu {
 public:
  using Base = KestovaPopupMenu;
  kestova::test::OverrideCalls calls;
  bool ownPopUp = false;  // PopUp opens the menu as the control's own does

  void AddRow(const QStringList& items) override { return note("AddRow"), Base::AddRow(items); }
  void InsertRow(int64_t row, const QString& text, int indent) override {
    return note("InsertRow"), Base::InsertRow(row, text, indent);
  }
  void RemoveRow(int64_t row) override { return note("RemoveRow"), Base::RemoveRow(row); }
  void RemoveAllRows() override { return note("RemoveAllRows"), Base::RemoveAllRows(); }
  int64_t ListCount() const override { return note("ListCount"), Base::ListCount(); }
  int64_t LastIndex() const override { return note("LastIndex"), Base::LastIndex(); }
  QString Cell(int64_t row, int column) const override { return note("Cell"), Base::Cell(row, column); }
  void Cell(int64_t row, int column, const QString& text) override {
    return note("Cell="), Base::Cell(row, column, text);
  }
  QString Row(int64_t row) const override { return note("Row"), Base::Row(row); }
  void Row(int64_t row, const QString& text) override { return note("Row="), Base::Row(row, text); }
  fw::Variant CellTag(int64_t row, int column) const override { return note("CellTag"), Base::CellTag(row, column); }
  void CellTag(int64_t row, int column, const fw::Variant& tag) override {
    return note("CellTag="), Base::CellTag(row, column, tag);
  }
  fw::Variant RowTag(int64_t row) const override { return note("RowTag"), Base::RowTag(row); }
  void RowTag(int64_t row, const fw::Variant& tag) override { return note("RowTag="), Base::RowTag(row, tag); }
  QString Heading(int column) const override { return note("Heading"), Base::Heading(column); }
  void Heading(int column, const QString& caption) override {
    return note("Heading="), Base::Heading(column, caption);
  }
  QString Text() const override { return note("Text"), Base::Text(); }
  void Text(const QString& text) override { return note("Text="), Base::Text(text); }
  void PopUp() override {
    note("PopUp");
    if (ownPopUp) Base::PopUp();
  }

 private:
  void note(const char* name) const { calls.Count(name); }
};

class OverridingMenuWindow : public KestovaMenuWindow {
 public:
  using KestovaMenuWindow::KestovaMenuWindow;
  int shows = 0;
  void ShowAt(int x, int y) override { return ++shows, KestovaMenuWindow::ShowAt(x, y); }
  void ShowInPlace() override { return ++shows, KestovaMenuWindow::ShowInPlace(); }
};

class PopupOverride : public kestova::test::ControlTest {};

TEST_F(PopupOverride, AReleaseOpensTheMenuThroughPopUp) {
  auto* popup = Add<OverridingPopup>(10, 20, 120, 24);
  popup->AddRow({QStringLiteral("one")});
  Open();
  realinput::Click(popup, {5, 5});
  EXPECT_EQ(popup->calls.Of("PopUp"), 1);
  ASSERT_TRUE(popup->menuWindow);
  EXPECT_FALSE(popup->menuWindow->Visible()) << "the override kept the menu shut";
}

TEST_F(PopupOverride, TheMenuWindowsShowingsAreTheSubclasss) {
  auto* caller = Add<fw::DesktopContainer>(10, 20, 120, 24);
  Open();
  auto* content = new fw::DesktopContainer;
  content->Height(50);
  QPointer<OverridingMenuWindow> window = new OverridingMenuWindow(caller, content, false);
  KestovaMenuWindow& base = *window;
  base.ShowInPlace();
  base.ShowAt(40, 60);
  EXPECT_EQ(window->shows, 2);
  window->Close();
}

}  // namespace menusoverride
