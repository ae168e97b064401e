#pragma once
// What the status bar and ribbon window tests share: each window opened from
// its card and shown, the message boxes, pop-up menus, modal dialogs and
// tooltips answered or recorded instead of shown, and the gestures the tests
// make on the two controls: pressing a status bar item by its laid-out cell,
// and pressing a ribbon element where the ribbon's own hit test finds it.

#include "controls/ribbon/KestovaRibbon.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "demos/bars/BarDemos.h"
#include "demos/bars/wndRibbon.h"
#include "demos/bars/wndStatus.h"
#include "demos/bars/wndStatusAdd.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageBox.h"
#include "tests/controls/ribbon/RibbonTestSupport.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace barstest {

// The hooks every window test of this folder sets: message boxes recorded,
// pop-up menus recorded (their entries' texts) and answered by `choose`
// (Nil: dismissed), modal windows handed to `modal` (closed when it is
// empty), tooltips recorded.
class BarsFixture : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(BarDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
      QStringList texts;
      for (int i = 0; i < menu.Count(); ++i) texts << menu.MenuAt(i)->Text();
      menus.push_back(texts);
      return choose ? choose(menu) : nullptr;
    });
    previousModal_ = fw::DesktopWindow::SetModalHook([this](fw::DesktopWindow& window) {
      ++modals;
      if (modal)
        modal(window);
      else
        window.Close();
    });
    fw::DesktopApplication::SetTooltipRecorder([this](const fw::DesktopApplication::TooltipCall& call) {
      if (call.shown) tooltips << call.text;
    });
  }
  void TearDown() override {
    fw::DesktopApplication::SetTooltipRecorder(nullptr);
    fw::DesktopWindow::SetModalHook(previousModal_);
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
  }

  QStringList messages;
  std::vector<QStringList> menus;
  std::function<fw::Ref<fw::DesktopMenuItem>(fw::DesktopMenuItem&)> choose;
  std::function<void(fw::DesktopWindow&)> modal;
  int modals = 0;
  QStringList tooltips;

 private:
  fw::MessageBoxHandler previousBox_;
  fw::DesktopWindow::ModalHook previousModal_;
};

// ---- The status bar window -------------------------------------------------------------

class StatusWindow : public BarsFixture {
 protected:
  void SetUp() override {
    BarsFixture::SetUp();
    w = OpenFromCard<wndStatus>(QStringLiteral("StatusBar"));
    ASSERT_NE(w, nullptr);
    w->Show();
    Advance(50);
  }

  KestovaStatusBar* bar() const { return w->KestovaStatusBar1(); }
  QStringList rows() const { return demotest::RowsAsText(*w->ListBox1()); }
  QStringList itemTexts() const {
    QStringList texts;
    for (int64_t i = 0; i <= bar()->LastIndex(); ++i) texts << bar()->Item(i)->Text();
    return texts;
  }

  // The middle of item i's cell, in the bar's points (the layout is made
  // first, by a move at the bar's left edge).
  QPointF cellMiddle(int64_t i) const {
    testinput::Hover(bar(), {0, 11});
    const auto item = bar()->Item(i);
    const double scale = bar()->ScaleFactor();
    return {(double(item->BoundsLeft) + double(item->BoundsRight)) / 2 / scale, 11};
  }
  void pressItem(int64_t i, Qt::MouseButton button = Qt::LeftButton) { testinput::Click(bar(), cellMiddle(i), button); }
  void doublePressItem(int64_t i) {
    const QPointF p = cellMiddle(i);
    testinput::Hover(bar(), p);
    testinput::DoubleClick(bar(), p);
  }

  // Presses Add; the dialog gets the fields filled by `fill` and then its OK
  // pressed. A failure when the dialog stays open.
  void AddThroughDialog(const std::function<void(wndStatusAdd&)>& fill) {
    QPointer<wndStatusAdd> seen;
    modal = [&](fw::DesktopWindow& window) {
      auto* dialog = dynamic_cast<wndStatusAdd*>(&window);
      ASSERT_NE(dialog, nullptr);
      seen = dialog;
      fill(*dialog);
      dialog->btnOK()->Press();
    };
    w->PushButton1()->Press();
    modal = nullptr;
    Advance(10);
    EXPECT_TRUE(seen.isNull()) << "the dialog stayed open";
  }

  wndStatus* w = nullptr;
};

// ---- The ribbon window -------------------------------------------------------------------

class RibbonWindow : public BarsFixture {
 protected:
  using Access = KestovaRibbonTestAccess;

  void SetUp() override {
    BarsFixture::SetUp();
    w = OpenFromCard<wndRibbon>(QStringLiteral("Ribbon"));
    ASSERT_NE(w, nullptr);
    w->Show();
    Advance(50);
    paint();
  }

  KestovaRibbon* demo() const { return w->krDemo(); }
  KestovaRibbon* captions() const { return demotest::ControlOf<KestovaRibbon>(w, QStringLiteral("krCaptions")); }
  QStringList rows() const { return demotest::RowsAsText(*w->lstEvents()); }

  // Draws the window, so the ribbons lay out and place their hosted
  // controls; the frames the hit test reads are those of this drawing.
  void paint() {
    demotest::RenderWindow(w, 1);
    Advance(10);
  }

  // The elements of the selected tab of "Main" by their path: group g,
  // element e, and within a column element c.
  fw::Ref<KestovaRibbonGroup> group(int g, int tab = 0) const { return demo()->Tab(tab)->Child(g); }
  template <typename T = KestovaRibbonItem>
  fw::Ref<T> element(int g, int e, int c = -1, int tab = 0) const {
    KestovaRibbon::ItemRef item = group(g, tab)->Child(e);
    if (c >= 0) item = fw::As<KestovaRibbonColumn>(item)->Child(c);
    return fw::As<T>(item);
  }

  // A point of the ribbon (in its points) where its hit test finds the
  // element; Nil when the last drawing shows it nowhere.
  std::optional<QPointF> pointOf(KestovaRibbon* ribbon, const KestovaRibbon::ItemRef& item) const {
    for (int y = 1; y < ribbon->Height(); y += 2)
      for (int x = 1; x < ribbon->Width(); x += 2)
        if (Access::hoverObject(*ribbon, x, y) == item) return QPointF(x, y);
    return std::nullopt;
  }
  // Presses the element where the ribbon finds it (a failure when nowhere).
  void press(const KestovaRibbon::ItemRef& item, KestovaRibbon* ribbon = nullptr) {
    if (!ribbon) ribbon = demo();
    const auto p = pointOf(ribbon, item);
    ASSERT_TRUE(p.has_value()) << "the element is not drawn";
    testinput::Hover(ribbon, *p);
    testinput::Click(ribbon, *p);
    paint();
  }

  wndRibbon* w = nullptr;
};

}  // namespace barstest
