// A subclass's versions of the bar's button operations are the ones its own
// paths call: a real click on the shown window asks GetButton for the
// picture it passes, and an insertion past the end appends through AddButton.

#include "controls/actionbar/KestovaActionBar.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

fw::Ref<fw::Picture> icon() { return fw::New<fw::Picture>(16, 16); }

// Notes the calls, then does the bar's own work; GetButton answers its own
// picture for every button.
class NotingBar : public KestovaActionBar {
 public:
  QStringList calls;
  fw::Ref<fw::Picture> replacement = icon();

  void AddButton(fw::Ref<fw::Picture> picture) override {
    calls << QStringLiteral("AddButton");
    KestovaActionBar::AddButton(std::move(picture));
  }
  fw::Ref<fw::Picture> GetButton(int64_t index) const override {
    const_cast<NotingBar*>(this)->calls << QStringLiteral("GetButton %1").arg(index);
    return KestovaActionBar::GetButton(index) ? replacement : nullptr;
  }
};

struct PathCase {
  const char* name;
  std::function<void(NotingBar&)> act;
  QStringList expected;
};

class ActionBarOverrides : public kestova::test::ControlTest, public ::testing::WithParamInterface<PathCase> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Away from the window's corner, so window and control places differ.
    bar = Add<NotingBar>(30, 40, 195, 20);
    for (int i = 0; i < 3; ++i) bar->KestovaActionBar::AddButton(icon());
    bar->ButtonClick = [this](int64_t index, const fw::Ref<fw::Picture>& picture) {
      bar->calls << QStringLiteral("ButtonClick %1%2").arg(index).arg(picture == bar->replacement ? " replaced" : "");
    };
    Open();
    bar->calls.clear();
  }
  NotingBar* bar = nullptr;
};

// The target has no twin at scale 2, so the test takes both scales itself.
TEST_P(ActionBarOverrides, TheBarsOwnPathCallsTheSubclass) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    kestova::test::EffectiveScale scope(scale);
    bar->calls.clear();
    GetParam().act(*bar);
    EXPECT_EQ(bar->calls, GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ActionBarOverrides,
    ::testing::Values(
        // With the handle on the right (the default) the buttons stand from 0 on, 20 points wide.
        PathCase{"ClickAsksGetButton", [](NotingBar& b) { realinput::Click(&b, {30, 10}); },
                 {"GetButton 1", "ButtonClick 1 replaced"}},
        PathCase{"InsertPastTheEndAppendsThroughAddButton",
                 [](NotingBar& b) { b.InsertButton(b.ButtonCount(), icon()); },
                 {"AddButton"}},
        PathCase{"InsertInsideStaysInTheList", [](NotingBar& b) { b.InsertButton(1, icon()); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
