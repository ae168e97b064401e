#pragma once
// The fixture every control test starts from: an 800 x 600 white window on
// a fake clock, exceptions that reach the barrier collected and expected to
// be none at the end, and rendering of a control at a chosen scale factor.
//
//   class BadgeTest : public kestova::test::ControlTest {};
//   TEST_F(BadgeTest, Fill) {
//     auto* badge = Add<KestovaBadge>(10, 10, 80, 24);
//     Open();
//     QImage at2 = Render(badge, 2);  // 160 x 48 pixels
//   }

#include "tests/support/CaughtExceptions.h"
#include "tests/support/FakeClock.h"

#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace kestova::test {

// Sets the screens' scale factor for its lifetime (the offscreen platform
// follows it at once: controls report it as ScaleFactor and paint at it).
class ScaleScope {
 public:
  explicit ScaleScope(double scale);
  ~ScaleScope();
  ScaleScope(const ScaleScope&) = delete;
  ScaleScope& operator=(const ScaleScope&) = delete;

 private:
  double previous_;
};

// The scale factor the screens have now.
double CurrentScale();

// Makes the effective scale factor `scale` whatever QT_SCALE_FACTOR the
// program runs under (the screens' own factor set to scale / that factor),
// and puts the screens' own factor back afterwards.
class EffectiveScale {
 public:
  explicit EffectiveScale(double scale) : outer_(1.0), inner_(scale / CurrentScale()) {}

 private:
  ScaleScope outer_;  // the screens' own factor at 1, and back afterwards
  ScaleScope inner_;
};

// The control's pixels as a paint at the scale factor draws them: an image
// of trunc(width * scale) x trunc(height * scale) pixels with that device
// pixel ratio. The scale factor is restored afterwards.
QImage Render(QWidget* control, double scale);

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Places a new control on the window at the given place and size.
  template <typename T>
  T* Add(int left, int top, int width, int height) {
    T* control = new T;
    control->Left(left);
    control->Top(top);
    control->Width(width);
    control->Height(height);
    window_->AddControl(control);
    return control;
  }
  // Shows the window, makes it active and lets its first paint happen.
  void Open();
  // Moves the fake clock on in 10 ms steps, letting posted events run.
  void Advance(double milliseconds);
  QImage Render(QWidget* control, double scale) { return kestova::test::Render(control, scale); }
  // The messages of the exceptions caught so far, which the fixture then
  // no longer reports as unexpected.
  std::vector<QString> TakeCaught();

  FakeClockScope clock_;
  testsupport::CaughtExceptions caught_;
  QPointer<fw::DesktopWindow> window_;
};

}  // namespace kestova::test
