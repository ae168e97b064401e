// The ribbon's raise as a click chooses a tab, a handler that asks its user
// while a timer closes the window: nothing of the ribbon acts after the close
// (no hover's event, no paint), and the window is freed once the event is
// through.

#include "tests/support/RaiseClosed.h"

#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"

#include <optional>

namespace raisesclosed::ribbontab {

// A click on the second tab: TabChange asks; the hover's events after it
// come only while the ribbon stands.
raisesclosed::Rig TabChangeClosing(raisesclosed::RaiseClosed& t) {
  auto* ribbon = t.Place<KestovaRibbon>(20, 10, 400, 100);
  auto home = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
  auto view = fw::New<KestovaRibbonTab>(QStringLiteral("View"));
  for (const auto& tab : {home, view}) {
    auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group"));
    group->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Small"), raisesclosed::Face()));
    tab->AddGroup(group);
    ribbon->AddTab(tab);
  }
  ribbon->SelectedTab(home);
  t.Follow(ribbon);
  t.OpenWindow();
  // Where the drawing put the tab: the first point whose move hovers it.
  KestovaRibbon::ItemRef hovered;
  ribbon->ItemHover = [&hovered](const KestovaRibbon::ItemRef& i) { hovered = i; };
  std::optional<QPointF> at;
  for (int y = 2; y < 30 && !at; y += 2)
    for (int x = 2; x < 400 && !at; x += 3) {
      realinput::Move(ribbon, QPointF(x, y));
      if (hovered == view) at = QPointF(x + 3, y);
    }
  EXPECT_TRUE(at) << "the tab is drawn";
  ribbon->ItemHover = [&t](const KestovaRibbon::ItemRef&) { t.After(); };
  ribbon->TabChange = [&t] { t.Raised(); };
  return {ribbon, raisesclosed::ClickAt(ribbon, at.value_or(QPointF(0, 0)))};
}

const raisesclosed::Case kCases[] = {
    {"KestovaRibbon_TabChange", TabChangeClosing},
};

}  // namespace raisesclosed::ribbontab

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(Ribbon, RaiseClosed, ::testing::ValuesIn(Rows(ribbontab::kCases)), RowName);

}  // namespace raisesclosed
