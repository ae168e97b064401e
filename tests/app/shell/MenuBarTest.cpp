// The application's menu bar: menus, items, captions, shortcuts and the one
// shared instance.

#include "app/shell/MainMenuBar.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The expected menu bar is written out as nested tables, menus holding items, and the first test
// walks them by index beside the real bar. Later tests look items up by name to check separators,
// the quit item and the shared instance. The last test builds a separate bar from a subclass, so
// the shared one keeps its empty Help menu whatever order the tests run in.
struct ItemCase {
  const char* name;
  const char* text;
  const char* shortcut;
};

struct MenuCase {
  const char* name;
  const char* text;
  std::vector<ItemCase> items;
};

// Positions count here: row m is compared with MenuAt(m), and the same holds for the items inside
// a menu. An empty item list is checked too, as a count of 0.
const std::vector<MenuCase> kMenus = {
    {"FileMenu", "&File", {{"FileQuit", "&Quit", "Ctrl+Q"}}},
    {"EditMenu",
     "&Edit",
     {{"EditUndo", "&Undo", "Ctrl+Z"},
      {"EditSeparator1", "-", ""},
      {"EditCut", "Cu&t", "Ctrl+X"},
      {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"},
      {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", ""},
      {"EditSelectAll", "Select &All", "Ctrl+A"}}},
    {"WindowMenu", "Window", {}},
    {"HelpMenu", "&Help", {}},
};

// Serves menus and items alike; a menu is passed an empty shortcut. The trace puts the expected
// name into each failure message, which the shared lines would otherwise not tell apart.
void expectItem(const fw::Ref<fw::DesktopMenuItem>& item, const char* name, const char* text,
                const char* shortcut) {
  SCOPED_TRACE(name);
  EXPECT_EQ(item->Name(), QString::fromLatin1(name));
  EXPECT_EQ(item->Text(), QString::fromLatin1(text));
  EXPECT_EQ(item->Shortcut(), QString::fromLatin1(shortcut));
  EXPECT_TRUE(item->AutoEnabled());
  EXPECT_TRUE(item->Visible());
}

}  // namespace

TEST(MenuBar, HoldsFileEditWindowAndHelpWithTheirItemsInOrder) {
  fw::Ref<MainMenuBar> bar = MainMenuBar::Instance();
  // Asserted rather than expected, because the loop uses the table's size to index the bar. The
  // item count below is asserted for the same reason.
  ASSERT_EQ(bar->Count(), int(kMenus.size()));
  for (size_t m = 0; m < kMenus.size(); ++m) {
    const MenuCase& menu = kMenus[m];
    fw::Ref<fw::DesktopMenuItem> item = bar->MenuAt(int(m));
    expectItem(item, menu.name, menu.text, "");
    ASSERT_EQ(item->Count(), int(menu.items.size())) << menu.name;
    for (size_t i = 0; i < menu.items.size(); ++i)
      expectItem(item->MenuAt(int(i)), menu.items[i].name, menu.items[i].text, menu.items[i].shortcut);
  }
}

TEST(MenuBar, SeparatorsAreSeparatorsAndQuitIsThePlatformsQuitItem) {
  fw::Ref<MainMenuBar> bar = MainMenuBar::Instance();
  fw::Ref<fw::DesktopMenuItem> edit = bar->Child(QStringLiteral("EditMenu"));
  EXPECT_TRUE(edit->Child(QStringLiteral("EditSeparator1"))->IsSeparator());
  EXPECT_TRUE(edit->Child(QStringLiteral("EditSeparator2"))->IsSeparator());
  // EditClear has no shortcut, just like the separators, so this shows that an empty shortcut
  // alone makes no separator.
  EXPECT_FALSE(edit->Child(QStringLiteral("EditClear"))->IsSeparator());
  fw::Ref<fw::DesktopMenuItem> quit = bar->Child(QStringLiteral("FileMenu"))->Child(QStringLiteral("FileQuit"));
  EXPECT_TRUE(fw::As<fw::DesktopQuitMenuItem>(quit));
  // The Edit items act through the platform's handlers: none of their own.
  EXPECT_FALSE(edit->Child(QStringLiteral("EditCopy"))->Select());
}

TEST(MenuBar, IsBuiltOnceAndShared) {
  fw::Ref<MainMenuBar> first = MainMenuBar::Instance();
  fw::Ref<MainMenuBar> second = MainMenuBar::Instance();
  EXPECT_EQ(first.get(), second.get());
  // A second call must not append the menus again: the counts stay 4 and 8.
  EXPECT_EQ(second->Count(), 4);
  EXPECT_EQ(second->Child(QStringLiteral("EditMenu"))->Count(), 8);
}

// ---- A subclass's builders ------------------------------------------------------

namespace {

// Counts its builders and gives the Help menu an entry.
class OwnMenus : public MainMenuBar {
 public:
  // The base constructor has built the four menus with its own builders
  // (C++ reaches no override from there); this one reaches the override.
  OwnMenus() { HelpMenu(); }
  // Set to 0 after the base constructor has finished and before the body of OwnMenus runs, so it
  // counts only calls made from that body onwards.
  int built = 0;

 protected:
  void FileMenu() override { ++built, MainMenuBar::FileMenu(); }
  void EditMenu() override { ++built, MainMenuBar::EditMenu(); }
  void WindowMenu() override { ++built, MainMenuBar::WindowMenu(); }
  // Unlike the other three overrides, this one leaves out the base builder: the Help menu already
  // exists by now, and only the new entry is added to it.
  void HelpMenu() override {
    ++built;
    AddNamedItem(QStringLiteral("HelpMenu"), fw::New<fw::DesktopMenuItem>(), QStringLiteral("HelpAbout"),
                 QStringLiteral("&About"));
  }
};

}  // namespace

TEST(MenuBar, ASubclassBuildsOnTheStandardMenusThroughItsOwnBuilders) {
  const auto bar = fw::New<OwnMenus>();
  // Only the HelpMenu call in the subclass's constructor is counted. A 4 or 5 here would mean that
  // the standard menus had gone through the overrides as well.
  EXPECT_EQ(bar->built, 1);
  ASSERT_EQ(bar->Count(), int(kMenus.size()));
  const fw::Ref<fw::DesktopMenuItem> help = bar->MenuAt(3);
  ASSERT_EQ(help->Count(), 1);
  expectItem(help->MenuAt(0), "HelpAbout", "&About", "");
}
