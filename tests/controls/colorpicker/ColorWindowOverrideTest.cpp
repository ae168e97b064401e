// The colour window's ShowColorPicker and its two colour-list handlers may
// be overridden: the named and the system list call the window's handlers
// as its overridable operations, so a subclass's answer is the list's. The
// subclass overrides all three, so it compiles only while each is virtual.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/listbox/KestovaListbox.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace colorwindowoverride {

using Seen = std::vector<std::pair<KestovaListbox*, int64_t>>;

// Answers True for every cell and does none of the window's own work.
class OverridingWindow : public KestovaColorPickerWindow {
 public:
  kestova::test::OverrideCalls calls;
  Seen clicked, painted;

  void ShowColorPicker(KestovaColorPicker* caller) override {
    calls.Count("ShowColorPicker");
    KestovaColorPickerWindow::ShowColorPicker(caller);
  }

 private:
  bool colorListCellBackgroundPaint(KestovaListbox* list, fw::Graphics&, int64_t row, int) override {
    painted.emplace_back(list, row);
    return true;
  }
  bool colorListCellClick(KestovaListbox* list, int64_t row) override {
    clicked.emplace_back(list, row);
    return true;
  }
};

class ColorWindowOverride : public kestova::test::ControlTest {
 protected:
  void TearDown() override {
    if (window) window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlTest::TearDown();
  }
  QPointer<OverridingWindow> window;
};

TEST_F(ColorWindowOverride, TheColourListsCallTheWindowsOwnHandlers) {
  auto* caller = Add<KestovaColorPicker>(10, 10, 40, 20);
  caller->ColorValue(fw::Color::RGB(1, 2, 3));
  Open();
  window = new OverridingWindow;
  window->ShowColorPicker(caller);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->calls.Of("ShowColorPicker"), 1);

  KestovaListbox* named = window->lstNamed();
  KestovaListbox* system = window->lstSys();
  auto picture = fw::New<fw::Picture>(10, 10);
  for (KestovaListbox* list : {named, system}) {
    EXPECT_TRUE(list->CellClick(2, 1, 5, 5));
    // Column 1 is not the window's to paint; the override says it painted.
    EXPECT_TRUE(list->CellBackgroundPaint(picture->Graphics(), 3, 1));
  }
  EXPECT_EQ(window->clicked, (Seen{{named, 2}, {system, 2}}));
  EXPECT_EQ(window->painted, (Seen{{named, 3}, {system, 3}}));
  // The window's own click handler, which picks the row's colour, did not run.
  EXPECT_EQ(window->KestovaColorPicker1()->ColorValue(), fw::Color::RGB(1, 2, 3));
}

}  // namespace colorwindowoverride
