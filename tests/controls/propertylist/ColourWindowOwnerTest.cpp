// The shared colour window as the property list's closing leaves it. Two
// swatches use it in turn: the list's own (a colour row pressed) and one on
// another window. Closing the list's window closes the colour window only
// while it serves the list's swatch; while it serves the other window's
// swatch it stays open, the pick typed into it still there, and OK (or, in
// real time, the pick itself) reaches that swatch. Both real-time modes,
// through real clicks and keys on the shown windows.

#include "tests/controls/propertylist/ColourWindowSupport.h"
#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/Input.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "framework/io/SpecialFolder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace {

using namespace propertylisttest;

struct OwnerCase {
  const char* name;
  bool listsOwn;  // the list's colour row opened the window, else the other window's swatch
  bool realTime;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class ColourWindowOwner : public PropertyListTest, public ::testing::WithParamInterface<OwnerCase> {
 protected:
  void SetUp() override {
    PropertyListTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    // The colour window keeps its recent colours here.
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dir_.path());
  }
  void TearDown() override {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    delete other_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    PropertyListTest::TearDown();
  }

  QTemporaryDir dir_;
  QPointer<fw::DesktopWindow> other_;
};

TEST_P(ColourWindowOwner, ClosingTheListsWindowClosesItOnlyWhileItServesTheList) {
  const OwnerCase& c = GetParam();
  NewList();
  PropertyListHeader::Create("S", list, true)->Children = {Row("Fill", "#FF0000", Types::Color)};
  list->Reload();
  list->ColorPicker()->RealTime(c.realTime);
  QPointer<TestList> alive(list);

  other_ = new fw::DesktopWindow;
  other_->Left(520);
  other_->Top(60);
  other_->Width(200);
  other_->Height(120);
  auto* swatch = new KestovaColorPicker;
  swatch->Left(20);
  swatch->Top(20);
  swatch->Width(20);
  swatch->Height(20);
  swatch->RealTime(c.realTime);
  swatch->ColorValue(fw::Color::RGB(0, 0, 255));
  other_->AddControl(swatch);
  ASSERT_TRUE(colourwindow::Activate(other_));

  KestovaColorPicker* own = list->ColorPicker();
  colourwindow::PickThenCloseTheListsWindow(
      [&] {
        if (c.listsOwn) {
          const QPointF at = CellPoint(1, 1, 5, 5);
          testinput::Press(list->lbBody(), at);
          testinput::Release(list->lbBody(), at);
        } else {
          realinput::Click(swatch, QPointF(10, 10));
        }
      },
      c.listsOwn ? own : swatch, c.listsOwn ? swatch : own, window_, c.listsOwn, c.realTime);
  EXPECT_FALSE(alive) << "the list went with its window";
}

INSTANTIATE_TEST_SUITE_P(Swatches, ColourWindowOwner,
                         ::testing::Values(OwnerCase{"AnotherWindowsSwatchRealTime", false, true},
                                           OwnerCase{"AnotherWindowsSwatchConfirmedByOK", false, false},
                                           OwnerCase{"TheListsOwnSwatchRealTime", true, true},
                                           OwnerCase{"TheListsOwnSwatchConfirmedByOK", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
