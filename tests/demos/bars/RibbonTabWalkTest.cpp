// Tab and Shift+Tab on the shown ribbon window, with real key events, at
// window widths at which the sample ribbon has room for all, some or few of
// its hosted controls, at scale factors 1 and 2: every stop is a control
// the user sees, the walk passes every such control once and leaves the
// ribbon for the captions ribbon, the option boxes, the log and Search; a
// Down typed after each Tab changes no control that is out of view.

#include "tests/demos/bars/BarsTestSupport.h"

#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QSet>

#include <map>
#include <string>
#include <tuple>

namespace ribbontabwalk {

using barstest::RibbonWindow;

struct WalkCase {
  int width;
  bool back;  // Shift+Tab
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.width << (c.back ? " Shift+Tab" : " Tab"); }

class RibbonTabWalk : public RibbonWindow, public ::testing::WithParamInterface<std::tuple<WalkCase, double>> {
 protected:
  void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // Drawn at the scale in effect, so the ribbons lay out and place their
  // hosted controls for it.
  void drawAtScale() {
    ASSERT_DOUBLE_EQ(demo()->ScaleFactor(), std::get<1>(GetParam()));
    (void)w->grab();
    Advance(10);
    settle();
  }

  // On view: shown, and some of it inside the window and, for a control a
  // ribbon hosts, inside that ribbon.
  bool onView(QWidget* control) const {
    if (!control || !control->isVisible()) return false;
    const QRect frame(control->mapTo(w, QPoint()), control->size());
    if (!frame.intersects(w->rect())) return false;
    for (QWidget* p = control->parentWidget(); p && p != w; p = p->parentWidget())
      if (auto* ribbon = dynamic_cast<KestovaRibbon*>(p))
        if (!frame.intersects(QRect(ribbon->mapTo(w, QPoint()), ribbon->size()))) return false;
    return true;
  }

  static fw::DesktopUIControl* controlOf(QWidget* widget) {
    for (QWidget* p = widget; p; p = p->parentWidget())
      if (auto* c = dynamic_cast<fw::DesktopUIControl*>(p)) return c;
    return nullptr;
  }

  // The controls Tab should stop at: on view, enabled and taking Tab.
  QSet<QString> stopsOnView() const {
    QSet<QString> names;
    for (QWidget* widget : w->findChildren<QWidget*>()) {
      if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled()) continue;
      fw::DesktopUIControl* c = controlOf(widget);
      if (c && onView(widget) && onView(c)) names << c->Name();
    }
    return names;
  }

  QString focusName() const {
    fw::DesktopUIControl* c = w->Focus();
    return c ? c->Name() : QStringLiteral("none");
  }

  void tab(bool back) {
    realinput::Key(w, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier,
                   back ? QString() : QStringLiteral("\t"));
    settle();
  }

  void startIn(fw::DesktopUIControl* control) {
    ASSERT_TRUE(demotest::ShowActive(w));
    control->SetFocus();
    settle();
    ASSERT_EQ(focusName(), control->Name());
  }
};

TEST_P(RibbonTabWalk, StopsOnlyAtShownControlsAndLeavesTheRibbon) {
  const auto& [c, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  w->Width(c.width);
  drawAtScale();
  const QSet<QString> expected = stopsOnView();
  for (const char* outside : {"lstEvents", "chkEnabled", "chkEnabled1", "fldCaptionsField", "fldFind", "btnFind"})
    EXPECT_TRUE(expected.contains(QLatin1String(outside))) << outside;
  startIn(demotest::ControlOf<fw::DesktopTextField>(w, QStringLiteral("fldFind")));

  // Once round: as many presses as stops, each at a new control on view,
  // the last back in Search.
  QStringList walked;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    tab(c.back);
    walked << focusName();
    EXPECT_TRUE(onView(w->Focus())) << "stop " << i + 1 << ": " << walked.last().toStdString();
  }
  EXPECT_EQ(walked.last(), QStringLiteral("fldFind")) << walked.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(QSet<QString>(walked.begin(), walked.end()), expected) << walked.join(QLatin1Char(' ')).toStdString();
}

TEST_P(RibbonTabWalk, ADownAfterEachTabChangesNothingOutOfView) {
  const auto& [c, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  w->Width(c.width);
  drawAtScale();
  std::map<QString, int64_t> outOfView;
  for (const char* name : {"pmTest", "pmTest1", "pmTest2"}) {
    auto* menu = demotest::ControlOf<fw::DesktopPopupMenu>(w, QString::fromLatin1(name));
    if (!onView(menu)) outOfView[menu->Name()] = menu->SelectedRowIndex();
  }
  const qsizetype presses = 2 * stopsOnView().size();
  // From the log both ways lead into the sample ribbon at once.
  startIn(w->lstEvents());

  // Down moves on from the buttons and check boxes by itself, so the walk
  // is not counted round; each place it reaches must be on view.
  bool ribbonReached = false;
  const auto noteRibbon = [&] { ribbonReached = ribbonReached || (w->Focus() && demo()->isAncestorOf(w->Focus())); };
  for (qsizetype i = 0; i < presses; ++i) {
    tab(c.back);
    EXPECT_TRUE(onView(w->Focus())) << "after Tab " << i + 1 << ": " << focusName().toStdString();
    noteRibbon();
    realinput::Key(w, Qt::Key_Down, Qt::NoModifier, QString());
    settle();
    EXPECT_TRUE(onView(w->Focus())) << "after Down " << i + 1 << ": " << focusName().toStdString();
    noteRibbon();
  }
  EXPECT_TRUE(ribbonReached);
  drawAtScale();
  for (const auto& [name, row] : outOfView)
    EXPECT_EQ(demotest::ControlOf<fw::DesktopPopupMenu>(w, name)->SelectedRowIndex(), row) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Widths, RibbonTabWalk,
                         ::testing::Combine(::testing::Values(WalkCase{300, false}, WalkCase{300, true},
                                                              WalkCase{420, false}, WalkCase{420, true},
                                                              WalkCase{560, false}, WalkCase{560, true},
                                                              WalkCase{842, false}, WalkCase{842, true}),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           const WalkCase& c = std::get<0>(info.param);
                           return std::to_string(c.width) + (c.back ? "_ShiftTab" : "_Tab") + "_at_" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

}  // namespace ribbontabwalk
