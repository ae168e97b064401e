// The paint table (PaintRaises.h) inside the demonstration windows: each
// control kind in its own window, made from a product row as the program
// makes it and shown, the row's handler in place of the demonstration's
// own handler of the event; the demonstration's other handlers stay. The
// program's own drawing runs on the Accordion window's header canvas, the
// Tour window's highlighted container, the Split View window itself and
// the Layout window's layout canvas.

#include "tests/controls/paintraises/PaintRaises.h"
#include "tests/demos/DemoProductRow.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Wait.h"

#include "demos/containers/wndSplitView.h"
#include "demos/shared/containerLayoutTest.h"
#include "demos/grid/wndGrid.h"
#include "demos/layout/wndLayout.h"
#include "demos/lists/wndListbox.h"
#include "demos/menus/wndDrillMenu.h"
#include "demos/overlays/wndTour.h"
#include "demos/panels/wndAccordion.h"
#include "demos/panels/wndPanelSelector.h"
#include "demos/pickers/wndPopupMenu.h"
#include "demos/stepbar/wndStepBar.h"
#include "demos/trees/wndPropertyList.h"
#include "demos/trees/wndTreeView.h"

// What the windows' accessors hand out, complete.
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/Line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <functional>

namespace paintraises {
namespace {

using demotest::ProductRow;

// The control of the window by name, as T; Nil with a failure when none.
template <typename T>
T* Named(QWidget* window, const QString& name) {
  for (auto* control : window->findChildren<fw::DesktopUIControl*>())
    if (control->Name() == name)
      if (auto* typed = dynamic_cast<T*>(control)) return typed;
  ADD_FAILURE() << "no control " << name.toStdString();
  return nullptr;
}

class PaintRaisesInWindow : public kestova::test::ControlTest,
                            public Rig,
                            public ::testing::WithParamInterface<Row> {
 public:
  KestovaGrid* Grid() override { return Driven(Open<wndGrid>(QStringLiteral("Grid"))->ggDemo()); }
  fw::DesktopListBox* ListBox() override {
    return Driven(Open<wndStepBar>(QStringLiteral("StepBar"))->lstSteps());
  }
  KestovaListbox* Styled() override {
    return Driven(Open<wndListbox>(QStringLiteral("Listbox"))->KestovaListbox1());
  }
  KestovaDrillMenu* Drill() override {
    return Driven(Open<wndDrillMenu>(QStringLiteral("DrillMenu"))->menuDemo());
  }
  KestovaAccordion* Accordion() override {
    return Driven(Open<wndAccordion>(QStringLiteral("Accordion"))->gaMain());
  }
  KestovaPanelSelector* Panels() override {
    // The horizontal one: its tiles have descriptions.
    return Driven(Open<wndPanelSelector>(QStringLiteral("PanelSelector"))->panelHorz());
  }
  KestovaPopupMenu* Popup() override {
    return Driven(Open<wndPopupMenu>(QStringLiteral("PopupMenu"))->kpmText());
  }
  KestovaTreeView* Tree() override { return Driven(Open<wndTreeView>(QStringLiteral("TreeView"))->ktvMain()); }
  // Once open, every section but the first collapsed and the list scrolled
  // to its last rows by its user, so that it shows its drawn row ("Custom"),
  // a section's header and space below its rows.
  KestovaPropertyList* PropertyList() override {
    auto* list = Driven(Open<wndPropertyList>(QStringLiteral("PropertyList"))->KestovaPropertyList1());
    opened_ = [list] {
      int64_t first = -1;
      for (int64_t r = 0; r < list->ListCount() && first < 0; ++r)
        if (list->RowIsFolder(r)) first = r;
      for (int64_t r = list->ListCount() - 1; r > first; --r)
        if (list->RowIsFolder(r) && list->Expanded(r)) list->Expanded(r, false);
      list->ScrollPosition(std::max<int64_t>(0, list->ListCount() - 4));
    };
    return list;
  }
  KestovaTour* Tour() override {
    auto* w = Open<wndTour>(QStringLiteral("Tour"));
    start_ = Driven(w->buttonStart());
    return &w->tour();
  }
  // Pressed by the user, as the window's Start button.
  void StartTour(KestovaTour*) override {
    if (start_) realinput::Click(start_, QPointF(start_->Width() / 2.0, start_->Height() / 2.0));
  }
  fw::DesktopCanvas* Canvas() override {
    return Driven(Open<wndAccordion>(QStringLiteral("Accordion"))->cnvHeader());
  }
  fw::DesktopContainer* Container() override {
    return Driven(Open<wndTour>(QStringLiteral("Tour"))->containerHighlight());
  }
  // The Layout window's indeterminate progress bar animates for ever, and
  // the window repaints under it at each step: only the canvas's own
  // paints tell whether its paint settles.
  KestovaLayoutCanvas* LayoutCanvas() override {
    auto* w = Open<wndLayout>(QStringLiteral("Layout"));
    auto* canvas = Driven(Named<KestovaLayoutCanvas>(w, QStringLiteral("KestovaLayoutCanvas1")));
    paints.scope = canvas;
    return canvas;
  }
  KestovaSplitView* Split() override {
    return Driven(Open<wndSplitView>(QStringLiteral("SplitView"))->KestovaSplitView1());
  }
  fw::DesktopWindow* PaintedWindow() override { return Open<wndSplitView>(QStringLiteral("SplitView")); }

  fw::DesktopWindow* Host() override { return demo_; }
  // Shown and made active as the program shows it.
  void Show() override {
    demo_->Show();
    QApplication::setActiveWindow(demo_);
    EXPECT_TRUE(kestova::test::WaitFor([this] { return !demo_ || demo_->isActiveWindow(); }, 3000))
        << "the window becomes active";
    if (opened_ && demo_) opened_();
  }
  void Wait(double milliseconds) override { Advance(milliseconds); }
  const Row& Param() const override { return GetParam(); }
  std::vector<QString> TakeExceptions() override { return TakeCaught(); }

 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Begin();
  }
  void TearDown() override {
    End();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    delete demo_.data();
    ControlTest::TearDown();
  }

 private:
  // The product's demonstration window, made as the program makes it, not
  // yet shown.
  template <typename W>
  W* Open(const QString& product) {
    W* w = new W(ProductRow(product));
    demo_ = w;
    return w;
  }
  // The control the row drives, which stands in its window.
  template <typename T>
  T* Driven(T* control) {
    EXPECT_TRUE(control && demo_->isAncestorOf(control)) << "the control stands in its demonstration window";
    return control;
  }
  QPointer<fw::DesktopWindow> demo_;
  QPointer<fw::DesktopButton> start_;
  std::function<void()> opened_;  // what the user does once the window is open
};

TEST_P(PaintRaisesInWindow, TheControlLivesAndThePaintSettles) { Check(); }

INSTANTIATE_TEST_SUITE_P(EveryPaintEvent, PaintRaisesInWindow, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           const std::string& look = std::get<2>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_InWindow_" +
                                  Name(std::get<1>(info.param)) + (look.empty() ? "" : "_" + look);
                         });

}  // namespace
}  // namespace paintraises
