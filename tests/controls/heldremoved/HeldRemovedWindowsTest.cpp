// The same handlers in the demonstration windows, opened from their cards
// and used with real clicks: the tab bar window's close, where the program
// removes the tab itself or rebuilds the tabs beside the window's own
// handlers, and the property list window's colour row with an owner's
// ColorEdit that folds or unfolds the section above (the window's own
// ValueChange applies the style row, which reloads the rows). Nothing
// escapes, and the colour lands in the row pressed.

#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/tabbar/wndTabBar.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndPropertyList.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageDialog.h"
#include "tests/controls/itemsmoved/PropertyListRows.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using ItemRef = KestovaTabBar::ItemRef;

class HeldRemovedWindow;

struct WindowCase {
  const char* name;
  std::function<std::string(HeldRemovedWindow& t)> run;
  const char* expected;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

std::string Text(const QString& s) { return s.toStdString(); }

class HeldRemovedWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowCase> {
 public:
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // The pointer onto p from beside it, so the control takes its hover there.
  static void onto(QWidget* w, QPointF p) {
    realinput::Move(w, p + QPointF(1, 1));
    realinput::Move(w, p);
    settle();
  }

  // ---- The tab bar window's third bar ("tabEdge"), wide enough for every tab:
  // "Edge", "Renderer", then "Item 0" to "Item 10" ("Item 1" an icon alone);
  // "Item 0" closes with no confirmation --------------------------------------------
  KestovaTabBar* bar = nullptr;
  KestovaTabBar* TabBar() {
    wndTabBar* w = OpenDemo<wndTabBar>(QStringLiteral("TabBar"));
    if (!w) return nullptr;
    w->Width(1800);
    settle();
    bar = w->tabEdge();
    return bar;
  }
  ItemRef Tab(const QString& text) const {
    for (int64_t i = 0; i <= bar->LastIndex(); ++i)
      if (bar->ItemAt(i)->Text() == text) return bar->ItemAt(i);
    ADD_FAILURE() << "no tab " << Text(text);
    return nullptr;
  }
  void ClickTab(const QString& text) {
    const ItemRef tab = Tab(text);
    ASSERT_TRUE(tab && tab->bounds && bar->drawingArea());
    const QPointF p(tab->bounds->Left + 10 + bar->drawingArea()->Left + double(bar->scrollOffset()),
                    bar->Height() / 2.0);
    onto(bar, p);
    realinput::Click(bar, p);
    settle();
  }
  void CloseTab(const QString& text) {
    const ItemRef tab = Tab(text);
    ASSERT_TRUE(tab && tab->closeBounds && bar->drawingArea());
    const fw::Rect& r = *tab->closeBounds;
    const QPointF p(r.Left + r.Width / 2 + bar->drawingArea()->Left + double(bar->scrollOffset()),
                    r.Top + r.Height / 2);
    onto(bar, p);
    realinput::Click(bar, p);
    settle();
  }
  void Rebuild() {
    bar->RemoveAll();
    for (int i = 0; i < 3; ++i) bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("New %1").arg(i), nullptr));
  }
  // A tab by its text, "icon" for one that shows an icon alone.
  static std::string Name(const ItemRef& tab) {
    if (!tab) return "Nil";
    return tab->Text().isEmpty() ? std::string("icon") : Text(tab->Text());
  }
  std::string Tabs() const {
    std::string tabs;
    for (int64_t i = 0; i <= bar->LastIndex(); ++i) tabs += (tabs.empty() ? "" : " ") + Name(bar->ItemAt(i));
    return tabs + " / selected " + Name(bar->SelectedItem());
  }

  // ---- The property list window ----------------------------------------------------
  KestovaPropertyList* list = nullptr;
  KestovaPropertyList* PropertyList() {
    wndPropertyList* w = OpenDemo<wndPropertyList>(QStringLiteral("PropertyList"));
    list = w ? w->KestovaPropertyList1() : nullptr;
    return list;
  }
  int64_t RowNamed(const QString& name) const { return itemsmovedtest::RowNamed(*list, name); }
  void ListClick(const QString& name, int column) { itemsmovedtest::ClickRow(*list, name, column); }
  // The owner's colour editor: the colour set, the section "Test" folded
  // or unfolded, True.
  void OwnerEditsColourAndFoldsTest(bool open) {
    list->ColorEdit = [this, open](const fw::Ref<PropertyListChild>& child) {
      child->Value = QStringLiteral("#12345600");
      list->Expanded(RowNamed(QStringLiteral("Test")), open);
      return true;
    };
  }
  // The rows whose cell shows the hex, and the properties that hold it.
  std::string TookColour() const {
    const QString hex = QStringLiteral("#12345600");
    std::string cells, values;
    for (int64_t r = 0; r < list->ListCount(); ++r)
      if (list->Cell(r, 1) == hex) cells += " " + Text(list->Cell(r, 0));
    for (const auto& header : list->Headers)
      for (const auto& child : header->Children)
        if (child->Value == hex) values += " " + Text(child->Name);
    return "cells" + cells + " / values" + values;
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(appData_.isValid());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, appData_.path());
    demotest::WindowClassList classes = TabBarDemos::WindowClasses();
    for (const auto& c : TreeDemos::WindowClasses()) classes.push_back(c);
    SetUpWith(classes);
    // The application reports what reaches the barrier as its own: the
    // test takes the reports over from here on.
    escaped_.emplace();
    // The window's close confirmation answered Yes, as a user does.
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
  }
  void TearDown() override {
    for (const QString& m : escaped_->messages) ADD_FAILURE() << "escaped to the barrier: " << Text(m);
    escaped_.reset();
    fw::MessageDialog::SetAnswerer(nullptr);
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }

 private:
  QTemporaryDir appData_;
  std::optional<testsupport::CaughtExceptions> escaped_;
};

TEST_P(HeldRemovedWindow, NothingEscapesAndTheValueLandsInTheItemPressed) {
  EXPECT_EQ(GetParam().run(*this), GetParam().expected);
}

const WindowCase kWindowCases[] = {
    {"TabBarCloseTheProgramRemovesTheTabItself",
     [](HeldRemovedWindow& t) {
       if (!t.TabBar()) return std::string("no window");
       t.bar->ItemCancelClose.AddHandler([&t](const ItemRef& tab) { t.bar->Remove(tab); });
       t.CloseTab(QStringLiteral("Item 0"));
       return t.Tabs();
     },
     "Edge Renderer icon Item 2 Item 3 Item 4 Item 5 Item 6 Item 7 Item 8 Item 9 Item 10 / selected Nil"},
    {"TabBarCloseTheSelectionChangeRebuildsTheTabs",
     [](HeldRemovedWindow& t) {
       if (!t.TabBar()) return std::string("no window");
       t.ClickTab(QStringLiteral("Item 0"));
       bool rebuilt = false;
       t.bar->SelectionChanged.AddHandler([&t, &rebuilt] {
         if (!std::exchange(rebuilt, true)) t.Rebuild();
       });
       t.CloseTab(QStringLiteral("Item 0"));
       return t.Tabs();
     },
     "New 0 New 1 New 2 / selected Nil"},
    {"TabBarCloseTheWindowsOwnHandlersAlone",
     [](HeldRemovedWindow& t) {
       if (!t.TabBar()) return std::string("no window");
       t.ClickTab(QStringLiteral("Item 0"));
       t.CloseTab(QStringLiteral("Item 0"));
       return t.Tabs();
     },
     "Edge Renderer icon Item 2 Item 3 Item 4 Item 5 Item 6 Item 7 Item 8 Item 9 Item 10 / selected icon"},
    {"PropertyListColorEditFoldsTheSectionAbove",
     [](HeldRemovedWindow& t) {
       if (!t.PropertyList()) return std::string("no window");
       t.OwnerEditsColourAndFoldsTest(false);
       t.ListClick(QStringLiteral("UnusedBGColor"), 1);
       return t.TookColour();
     },
     "cells UnusedBGColor / values UnusedBGColor"},
    {"PropertyListColorEditUnfoldsTheSectionAbove",
     [](HeldRemovedWindow& t) {
       if (!t.PropertyList()) return std::string("no window");
       t.ListClick(QStringLiteral("Test"), 0);
       t.OwnerEditsColourAndFoldsTest(true);
       t.ListClick(QStringLiteral("UnusedBGColor"), 1);
       return t.TookColour();
     },
     "cells UnusedBGColor / values UnusedBGColor"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeldRemovedWindow, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
