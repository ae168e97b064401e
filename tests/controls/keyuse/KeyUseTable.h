#pragma once
// The key-use table: keys a control uses that must do nothing else, keys
// that must do what the pointer does, and a cancel that must stay undone,
// on the controls alone on a shown window. Each row places its control,
// acts through real events and checks; the rows come from the files of
// this folder, one family each.

#include "tests/controls/keyuse/KeyUseRig.h"
#include "tests/support/ControlTest.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace keyuse {

class KeyUse;

struct Row {
  std::string name;
  std::function<void(KeyUse&)> run;
};

inline void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class KeyUse : public kestova::test::ControlTest, public ::testing::WithParamInterface<Row> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  fw::DesktopWindow* Window() const { return window_; }
  // The window's styled OK and Cancel buttons (before Show).
  void AddButtons() { buttons.AddTo(window_); }
  void Show() {
    Open();
    Settle();
  }
  // The fake clock on (the buttons' key timers tick every 10 ms).
  void Wait(double ms) {
    Advance(ms);
    Settle();
  }
  DialogButtons buttons;
  std::string heard;

 protected:
  void TearDown() override {
    // A row that stopped short lets its button go.
    if (window_ && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window_, {-10, -10});
    if (window_) realinput::Move(window_, {-10, -10});  // the pointer leaves for the next row
    ControlTest::TearDown();
  }
};

// The rows of each family.
std::vector<Row> EditorRows();
std::vector<Row> CalendarRows();
std::vector<Row> TabBarRows();
std::vector<Row> ListArrowRows();
std::vector<Row> MenuKeyRows();
std::vector<Row> OptionBoxRows();
std::vector<Row> UsedKeyRows();

}  // namespace keyuse
