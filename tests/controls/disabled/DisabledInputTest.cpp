// What the pointer does to a disabled drawn control: the events it still
// raises to its owner, whether a wheel turn over it stops there or goes on to
// its window, and that none of it changes how it looks, at scale 1 and 2.

#include "controls/button/KestovaButton.h"
#include "controls/link/KestovaLink.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/rating/KestovaRating.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/textfield/KestovaTextField.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

// The owner's view of the framework events every control may raise:
// E(nter), X (exit), M(ove), W(heel).
void LogFrameworkEvents(fw::DesktopUIControl* c, std::string& log) {
  c->MouseEnter = [&log] { log += "E"; };
  c->MouseExit = [&log] { log += "X"; };
  c->MouseMove = [&log](double, double) { log += "M"; };
  c->MouseWheel = [&log](double, double, int, int) {
    log += "W";
    return true;
  };
}

template <typename T>
T* Logged(T* c, std::string& log) {
  LogFrameworkEvents(c, log);
  return c;
}

struct DisabledCase {
  const char* name;
  std::function<fw::DesktopUIControl*(std::string& log)> make;
  // After enter, a move, a wheel turn and exit, all while disabled.
  const char* raised;
  bool wheelStopsHere;
};

void PrintTo(const DisabledCase& c, std::ostream* os) { *os << c.name; }

class DisabledInputTest : public kestova::test::ControlTest,
                          public ::testing::WithParamInterface<std::tuple<DisabledCase, double>> {};

TEST_P(DisabledInputTest, RaisesWhatItsPartAsksAndLooksTheSame) {
  const auto& [c, scale] = GetParam();
  std::string log;
  fw::DesktopUIControl* control = c.make(log);
  control->Left(20);
  control->Top(20);
  control->Width(200);
  control->Height(60);
  window_->AddControl(control);
  Open();
  control->Enabled(false);
  const QImage before = kestova::test::Render(control, scale);
  log.clear();
  testinput::Enter(control, {30, 30});
  testinput::Hover(control, {30, 30});
  testinput::Hover(control, {60, 30});
  const bool stopped = testinput::Wheel(control, {60, 30}, {0, -120});
  testinput::Leave(control);
  EXPECT_EQ(log, c.raised);
  EXPECT_EQ(stopped, c.wheelStopsHere) << "a wheel the control does not stop reaches its window";
  EXPECT_EQ(kestova::test::Render(control, scale), before) << "the pointer changes no disabled look";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DisabledInputTest,
    ::testing::Combine(
        ::testing::Values(
            // Moves, entry and exit still reach the owner; the wheel passes on.
            DisabledCase{"Button",
                         [](std::string& log) {
                           auto* b = Logged(new KestovaButton, log);
                           b->MouseEnter = [&log] { log += "e"; };
                           b->MouseExit = [&log] { log += "x"; };
                           b->MouseMove = [&log](int64_t, int64_t) { log += "m"; };
                           return b;
                         },
                         "emmx", false},
            // The wheel stops here, scrolling nothing: no ScrollChange.
            DisabledCase{"TaskList",
                         [](std::string& log) {
                           auto* t = Logged(new KestovaTaskList, log);
                           t->ScrollChange = [&log](int64_t, int64_t) { log += "S"; };
                           return t;
                         },
                         "E", true},
            DisabledCase{"Pagination", [](std::string& log) { return Logged(new KestovaPagination, log); }, "E",
                         false},
            DisabledCase{"Rating", [](std::string& log) { return Logged(new KestovaRating, log); }, "", false},
            DisabledCase{"TextField", [](std::string& log) { return Logged(new KestovaTextField, log); }, "EX",
                         false},
            DisabledCase{"Slider", [](std::string& log) { return Logged(new KestovaSlider, log); }, "", false},
            DisabledCase{"Switch", [](std::string& log) { return Logged(new KestovaSwitch, log); }, "", false},
            DisabledCase{"Link", [](std::string& log) { return Logged(new KestovaLink, log); }, "", false},
            // Entry and exit raise the bar's own events; moves and the wheel do nothing.
            DisabledCase{"TabBar",
                         [](std::string& log) {
                           auto* b = Logged(new KestovaTabBar, log);
                           b->Add(fw::New<KestovaTabBarItem>(QStringLiteral("A"), nullptr));
                           b->ItemMouseEnter = [&log](KestovaTabBar::ItemRef) { log += "i"; };
                           return b;
                         },
                         "EX", false},
            DisabledCase{"SegmentedButton", [](std::string& log) { return Logged(new KestovaSegButton, log); },
                         "", false}),
        ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_x" + std::to_string(int(std::get<1>(info.param)));
    });

}  // namespace
