// The windows whose controls a layout manager keeps in proportion, grown as
// a user drags their frame and brought back to the size they opened at:
// every control stands where it stood, as large as it was, however far the
// window went in between (at scales 1 and 2, as CTest runs this program).

#include "demos/layout/LayoutDemos.h"
#include "demos/layout/wndLayout.h"
#include "demos/layout/wndLayoutContainer.h"
#include "framework/ui/DesktopButton.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace layoutcomesback {

using demotest::ControlOf;

class LayoutComesBack;

struct Managed {
  const char* window;
  // Opens the window as a user does.
  fw::DesktopWindow* (*open)(LayoutComesBack& test);
  // How far the frame is dragged out, in points, before it goes back.
  QSize grown;
};

void PrintTo(const Managed& m, std::ostream* os) { *os << m.window; }

class LayoutComesBack : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Managed> {
 public:
  wndLayout* openLayout() {
    auto* w = OpenFromCard<wndLayout>(QStringLiteral("Layout"));
    if (w) w->Show();
    Advance(50);
    return w;
  }
  // The container window "Container Test" opens on the layout window.
  fw::DesktopWindow* openContainerWindow() {
    wndLayout* layout = openLayout();
    if (!layout) return nullptr;
    const QWidgetList before = QApplication::topLevelWidgets();
    ControlOf<fw::DesktopButton>(layout, QStringLiteral("buttonContainer"))->Press();
    Advance(50);
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* c = dynamic_cast<wndLayoutContainer*>(t); c && !before.contains(t)) return keep(c);
    ADD_FAILURE() << "Container Test opened no window";
    return nullptr;
  }

 protected:
  void SetUp() override { SetUpWith(LayoutDemos::WindowClasses()); }

  // Every control of the window, those inside others included, with its
  // place and size.
  static std::vector<std::pair<std::string, QRect>> places(const fw::DesktopWindow& w) {
    std::vector<std::pair<std::string, QRect>> out;
    std::function<void(fw::DesktopUIControl*, const std::string&)> walk = [&](fw::DesktopUIControl* c,
                                                                               const std::string& path) {
      const std::string name = path + c->Name().toStdString();
      out.emplace_back(name, QRect(c->Left(), c->Top(), c->Width(), c->Height()));
      for (fw::DesktopUIControl* inner : c->Controls()) walk(inner, name + "/");
    };
    for (fw::DesktopUIControl* c : w.Controls()) walk(c, "");
    return out;
  }

  // Drags the frame to the size, as the window system resizes it.
  void frameTo(fw::DesktopWindow& w, QSize size) {
    w.resize(size);
    Advance(50);
  }
};

TEST_P(LayoutComesBack, EveryControlStandsWhereItBeganOnceTheWindowIsBackAtItsSize) {
  const Managed& m = GetParam();
  QPointer<fw::DesktopWindow> w = m.open(*this);
  ASSERT_FALSE(w.isNull());
  const QSize opened = w->size();
  const auto before = places(*w);

  frameTo(*w, opened + m.grown);
  ASSERT_EQ(w->size(), opened + m.grown);
  const auto grown = places(*w);
  frameTo(*w, opened);
  ASSERT_EQ(w->size(), opened);
  EXPECT_NE(grown, before) << "the larger window scaled nothing";

  const auto after = places(*w);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].first, before[i].first);
    EXPECT_EQ(after[i].second, before[i].second) << before[i].first;
  }
}

// The layout window grown to 700 x 960 from its 638 x 910 below the menu
// bar; the container window by as much.
const Managed kManaged[] = {
    {"wndLayout", [](LayoutComesBack& t) -> fw::DesktopWindow* { return t.openLayout(); }, {62, 50}},
    {"wndLayoutContainer", [](LayoutComesBack& t) { return t.openContainerWindow(); }, {62, 50}},
};

INSTANTIATE_TEST_SUITE_P(EveryManagedWindow, LayoutComesBack, ::testing::ValuesIn(kManaged),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace layoutcomesback
