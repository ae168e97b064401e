// The pointer's events that realinput sends carry the modifiers its keys
// left held, as a window system's do: a Chord lets its modifier go, a
// modifier pressed alone stays held until its release.

#include "tests/support/RealInput.h"

#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <utility>

namespace {

class PressRecorder : public QWidget {
 public:
  Qt::KeyboardModifiers pressed{Qt::KeyboardModifier(-1)};

 protected:
  void mousePressEvent(QMouseEvent* e) override { pressed = e->modifiers(); }
};

struct KeysCase {
  const char* name;
  std::function<void(QWidget*)> keys;
  Qt::KeyboardModifiers held;  // at the click after them
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class RealInputModifiers : public ::testing::TestWithParam<KeysCase> {
 protected:
  void SetUp() override {
    window = std::make_unique<PressRecorder>();
    window->resize(100, 100);
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  void TearDown() override {
    // Whatever a case left held is let go, for the cases after it.
    const std::pair<int, Qt::KeyboardModifier> keys[] = {
        {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}};
    for (const auto& [key, bit] : keys)
      if (realinput::detail::HeldKeys() & bit) realinput::KeyRelease(window.get(), key, realinput::detail::HeldKeys());
    window.reset();
  }
  std::unique_ptr<PressRecorder> window;
};

TEST_P(RealInputModifiers, TheNextClickCarriesWhatTheKeysLeftHeld) {
  GetParam().keys(window.get());
  realinput::Click(window.get(), QPointF(50, 50));
  EXPECT_EQ(int(window->pressed), int(GetParam().held));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RealInputModifiers,
    ::testing::Values(
        KeysCase{"ShiftChord", [](QWidget* w) { realinput::Chord(w, Qt::Key_Shift, Qt::Key_X, QStringLiteral("X")); },
                 Qt::NoModifier},
        KeysCase{"ControlChord",
                 [](QWidget* w) { realinput::Chord(w, Qt::Key_Control, Qt::Key_Z, QStringLiteral("\x1a")); },
                 Qt::NoModifier},
        KeysCase{"ShiftHeld", [](QWidget* w) { realinput::KeyPress(w, Qt::Key_Shift); }, Qt::ShiftModifier},
        KeysCase{"ControlAndShiftHeld",
                 [](QWidget* w) {
                   realinput::KeyPress(w, Qt::Key_Control);
                   realinput::KeyPress(w, Qt::Key_Shift, Qt::ControlModifier);
                 },
                 Qt::ControlModifier | Qt::ShiftModifier},
        // A modifier's release lets it go whatever state its event says
        // was held before it (tests that clear the keyboard send it bare).
        KeysCase{"ShiftLetGoBare", [](QWidget* w) { realinput::KeyRelease(w, Qt::Key_Shift); }, Qt::NoModifier},
        KeysCase{"ShiftHeldThenLetGoBare",
                 [](QWidget* w) {
                   realinput::KeyPress(w, Qt::Key_Shift);
                   realinput::KeyRelease(w, Qt::Key_Shift);
                 },
                 Qt::NoModifier},
        KeysCase{"AltAlone", [](QWidget* w) { realinput::ModifierKey(w, Qt::Key_Alt); }, Qt::NoModifier},
        // A key sent with a modifier of its own, no modifier key pressed.
        KeysCase{"KeyWithControl",
                 [](QWidget* w) { realinput::Key(w, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")); },
                 Qt::ControlModifier}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

}  // namespace
