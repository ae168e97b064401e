#pragma once
// Shared set-up of the gradient label, gradient panel and gradient selector
// window tests: the library's window classes registered with the product
// dispatch, each window opened by pressing its card on the main window, a
// fixed font list, and a colour dialog answered by the test.

#include "demos/gradients/GradientDemos.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Dialogs.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

namespace gradientdemotest {

inline const fw::Color kRed = fw::Color::RGB(255, 0, 0);
inline const fw::Color kGreen = fw::Color::RGB(0, 255, 0);
inline const fw::Color kBlue = fw::Color::RGB(0, 0, 255);
inline const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
inline const fw::Color kWhite = fw::Color::RGB(255, 255, 255);

// The fonts the system reports to the windows, in this (unsorted) order.
inline const QStringList kFonts{QStringLiteral("Zeta Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("alpha Serif")};

// The colour in each row's tag, in row order.
inline std::vector<fw::Color> RowColours(const fw::DesktopListBox& list) {
  std::vector<fw::Color> out;
  for (int64_t r = 0; r < list.RowCount(); ++r) out.push_back(list.CellTagAt(r, 0).ColorValue());
  return out;
}

// The middle of a row of the list, in the list's coordinates.
inline QPointF RowMiddle(const fw::DesktopListBox& list, int64_t row) {
  const fw::Rect r = list.CellBoundsAt(row, 0);
  return {r.Left + r.Width / 2, r.Top + r.Height / 2};
}

class GradientDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(kFonts);
    previousAnswerer_ = fw::SetColorDialogAnswerer(
        [this](fw::Color start, const QString& prompt, bool allowAlpha) -> std::optional<fw::Color> {
          dialogs.push_back({start, prompt, allowAlpha});
          return answer;
        });
    SetUpWith(GradientDemos::WindowClasses());
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::SetColorDialogAnswerer(previousAnswerer_);
    fw::System::SetFontList(previousFonts_);
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  struct DialogSeen {
    fw::Color start;
    QString prompt;
    bool allowAlpha;
  };
  // Every colour dialog asked for, and what the user answers (none: cancel).
  std::vector<DialogSeen> dialogs;
  std::optional<fw::Color> answer;

 private:
  std::optional<QStringList> previousFonts_;
  fw::ColorDialogAnswerFunction previousAnswerer_;
};

}  // namespace gradientdemotest
