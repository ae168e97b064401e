// The property list window and the colour swatch window, each opened from
// its card, sharing the one colour window. The Property List window's
// colour row and the swatch window's demo swatch (its RealTime box clicked
// on, or on and off again) open it in turn; a pick is typed into it and the
// Property List window is closed: the colour window closes with it only
// while it serves that window's list, and otherwise stays with the pick
// for the swatch, which OK (or real time) gives it.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "demos/colors/ColorDemos.h"
#include "demos/colors/wndColorPicker.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndPropertyList.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSlider.h"
#include "tests/controls/propertylist/ColourWindowSupport.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/trees/PropertyListRows.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace {

struct WindowCase {
  const char* name;
  bool listsOwn;
  bool realTime;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class PropertyListAndSwatchWindows : public demotest::DemoFromMainWindow,
                                     public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The colour window's recent colours, and the path rows' documents.
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, folder_.path());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Documents, folder_.path());
    demotest::WindowClassList classes = TreeDemos::WindowClasses();
    for (auto& c : ColorDemos::WindowClasses()) classes.push_back(c);
    SetUpWith(classes);
    lists = OpenFromCard<wndPropertyList>(QStringLiteral("PropertyList"));
    swatches = OpenFromCard<wndColorPicker>(QStringLiteral("ColorPicker"));
    ASSERT_TRUE(lists && swatches);
  }
  void TearDown() override {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Documents, QString());
  }
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  static void click(fw::DesktopCheckBox* box) {
    auto* native = box->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    realinput::Click(native, QPointF(8, native->height() / 2.0));
    settle();
  }
  void pressTheColourRow() {
    ASSERT_TRUE(colourwindow::Activate(lists));
    proplistwindow::PressTheHeaderColourRow(lists->KestovaPropertyList1());
  }

  QTemporaryDir folder_;
  wndPropertyList* lists = nullptr;
  wndColorPicker* swatches = nullptr;
};

TEST_P(PropertyListAndSwatchWindows, ClosingThePropertyListWindowLeavesTheSwatchItsColourWindow) {
  const WindowCase& c = GetParam();
  KestovaColorPicker* own = lists->KestovaPropertyList1()->ColorPicker();
  KestovaColorPicker* demo = swatches->KestovaColorPicker1();
  ASSERT_TRUE(own && demo);
  ASSERT_TRUE(colourwindow::Activate(swatches));
  // The RealTime box starts clear while the swatch is in real time: on, then
  // off again for the other mode.
  ASSERT_NO_FATAL_FAILURE(click(swatches->chkRealTime()));
  if (!c.realTime) {
    ASSERT_NO_FATAL_FAILURE(click(swatches->chkRealTime()));
  }
  ASSERT_EQ(demo->RealTime(), c.realTime);
  own->RealTime(c.realTime);  // no control of the window sets the list's
  colourwindow::PickThenCloseTheListsWindow(
      [&] {
        if (c.listsOwn) {
          pressTheColourRow();
        } else {
          ASSERT_TRUE(colourwindow::Activate(swatches));
          realinput::Click(demo, QPointF(10, 10));
          settle();
        }
      },
      c.listsOwn ? own : demo, c.listsOwn ? demo : own, lists, c.listsOwn, c.realTime);
}

INSTANTIATE_TEST_SUITE_P(Swatches, PropertyListAndSwatchWindows,
                         ::testing::Values(WindowCase{"TheSwatchWindowsSwatchRealTime", false, true},
                                           WindowCase{"TheSwatchWindowsSwatchConfirmedByOK", false, false},
                                           WindowCase{"ThePropertyListsRowRealTime", true, true},
                                           WindowCase{"ThePropertyListsRowConfirmedByOK", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
