// A button's menu in the ribbon window, opened and chosen from with the
// pointer through the real pop-up menu: the tab bar's File button and the
// buttons in the tabs log ButtonMenu with the entry chosen; a menu closed
// unchosen logs nothing; a button the program takes out of the ribbon while
// its menu is up is not named, and one it leaves there is, whatever else
// went (File lies in no tab, so clearing the tabs leaves it the ribbon's).

#include "tests/demos/bars/BarsTestSupport.h"

#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>

#include <functional>
#include <ostream>
#include <string>

namespace ribbonmenuchoice {
namespace {

using barstest::RibbonWindow;

enum class Which { File, New, Bare };

struct ChoiceCase {
  const char* name;
  Which button;
  const char* entry;  // chosen by the pointer; "" closes the menu unchosen
  // What the program does while the menu is up (none: nothing).
  std::function<void(KestovaRibbon&)> meanwhile;
  // The rows logged meanwhile and after (clearing the tabs logs the tab
  // change to none), with "<ID>" for the bare button's ID.
  QStringList logged;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class RibbonMenuChoice : public RibbonWindow, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  void SetUp() override {
    RibbonWindow::SetUp();
    // The real pop-up menu, not the fixture's stand-in.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
  }
  void TearDown() override {
    if (w) realinput::Move(w, {-10, -10});
    RibbonWindow::TearDown();
  }

  KestovaRibbon::ButtonRef buttonOf(Which which) const {
    switch (which) {
      case Which::File: return demo()->StaticButton();
      case Which::New: return element<KestovaRibbonButton>(0, 0);
      case Which::Bare: return element<KestovaRibbonButton>(1, 0, 0);
    }
    return nullptr;
  }
};

TEST_P(RibbonMenuChoice, TheChosenEntryIsLoggedForTheButtonStillThere) {
  const ChoiceCase& c = GetParam();
  const KestovaRibbon::ButtonRef button = buttonOf(c.button);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->Menu(), nullptr);
  const auto at = pointOf(demo(), button);
  ASSERT_TRUE(at.has_value()) << "the button is not drawn";
  const QStringList before = rows();

  QObject context;
  bool shown = false;
  QStringList offered;
  testmenu::WhenMenuIsUp(&context, [&](QMenu* menu) {
    shown = true;
    for (QAction* action : menu->actions()) offered << action->text();
    if (c.meanwhile) c.meanwhile(*demo());
    if (*c.entry) testmenu::ChooseEntry(menu, QString::fromLatin1(c.entry), testmenu::Choose::Pointer);
    if (menu->isVisible()) testmenu::EscapeMenu(menu);
  });
  realinput::Move(demo(), *at);
  realinput::Click(demo(), *at);
  EXPECT_TRUE(kestova::test::WaitFor([&] { return shown && !QApplication::activePopupWidget(); }, 6000));
  Advance(10);

  EXPECT_EQ(offered.size(), button->Menu()->Count());
  QStringList expected;
  for (QString row : c.logged) expected << row.replace(QStringLiteral("<ID>"), button->ID);
  const auto joined = [](const QStringList& list) { return list.join(QLatin1Char('|')).toStdString(); };
  EXPECT_EQ(joined(rows().mid(before.size())), joined(expected));
  EXPECT_FALSE(button->Active()) << "a menu choice toggles nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RibbonMenuChoice,
    ::testing::Values(
        ChoiceCase{"FileFirstEntry", Which::File, "One", nullptr, {"ButtonMenu\tButton: File, Menu: One"}},
        ChoiceCase{"FileLaterEntry", Which::File, "ROCKET!", nullptr, {"ButtonMenu\tButton: File, Menu: ROCKET!"}},
        ChoiceCase{"FileLastEntry", Which::File, "menu", nullptr, {"ButtonMenu\tButton: File, Menu: menu"}},
        ChoiceCase{"FileClosedUnchosen", Which::File, "", nullptr, {}},
        ChoiceCase{"FileWhileTheTabsAreCleared", Which::File, "Two", [](KestovaRibbon& r) { r.RemoveAll(); },
                   {"TabChange\t", "ButtonMenu\tButton: File, Menu: Two"}},
        ChoiceCase{"FileTakenAwayMeanwhile", Which::File, "Two",
                   [](KestovaRibbon& r) { r.StaticButton(nullptr); }, {}},
        ChoiceCase{"FileReplacedMeanwhile", Which::File, "Two",
                   [](KestovaRibbon& r) { r.StaticButton(fw::New<KestovaRibbonButton>(QStringLiteral("Other"))); },
                   {}},
        ChoiceCase{"TabButton", Which::New, "Two", nullptr, {"ButtonMenu\tButton: New, Menu: Two"}},
        ChoiceCase{"TabButtonClosedUnchosen", Which::New, "", nullptr, {}},
        ChoiceCase{"TabButtonWhileFileIsTakenAway", Which::New, "Two",
                   [](KestovaRibbon& r) { r.StaticButton(nullptr); }, {"ButtonMenu\tButton: New, Menu: Two"}},
        ChoiceCase{"TabButtonTakenAwayMeanwhile", Which::New, "Two", [](KestovaRibbon& r) { r.RemoveAll(); },
                   {"TabChange\t"}},
        ChoiceCase{"BareTabButton", Which::Bare, "One", nullptr, {"ButtonMenu\tButton: <ID>, Menu: One"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ribbonmenuchoice
