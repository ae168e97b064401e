#pragma once
// Shared set-up of the progress, radial progress and spinner window tests:
// the library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window, a fixed font list,
// and the style overviews a test opened closed again at its end.

#include "demos/progress/ProgressDemos.h"
#include "demos/progress/wndProgressOverview.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace progressdemotest {

// The fonts the system reports to the windows, in this (unsorted) order.
inline const QStringList kFonts{QStringLiteral("Zeta Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Alpha Serif")};

// Values as text, so that one table of cases can compare any property.
inline QString Num(int64_t v) { return QString::number(v); }
inline QString OnOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }
inline QString Colour(fw::Color c) { return QString::number(c.ToWord(), 16); }
// A colour a swatch hands on; its alpha must survive.
inline const fw::Color kPicked = fw::Color::RGB(0x12, 0x34, 0x56, 0x78);

class ProgressDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(kFonts);
    SetUpWith(ProgressDemos::WindowClasses());
  }
  void TearDown() override {
    for (wndProgressOverview* w : Overviews()) delete w;
    DemoFromMainWindow::TearDown();
    fw::System::SetFontList(previousFonts_);
  }

  // The style overviews open now, in no particular order.
  static std::vector<wndProgressOverview*> Overviews() {
    std::vector<wndProgressOverview*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* o = dynamic_cast<wndProgressOverview*>(w); o && !o->IsClosed()) out.push_back(o);
    return out;
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

 private:
  std::optional<QStringList> previousFonts_;
};

}  // namespace progressdemotest
