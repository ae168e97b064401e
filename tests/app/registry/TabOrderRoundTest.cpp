// Every window's Tab order as a user meets it: a round of real Tab keys on
// the shown window, from its first stop back to it, reaches the controls in
// the order their tab indexes give (on each parent by TabIndex, equal
// indexes in the order placed, a control's own stop before those of the
// controls it holds), each once, and nothing that no design names.

#include "app/home/windowMain.h"
#include "app/registry/DemoRegistry.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/app/home/HomeTestSupport.h"
#include "tests/app/registry/ProductWindows.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

fw::DesktopUIControl* asControl(QObject* o) { return dynamic_cast<fw::DesktopUIControl*>(o); }

std::string className(const QObject* o) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : typeid(*o).name();
}

// The named control a widget is part of: a control without a name is part
// of the named one that holds it. Nil when none does.
fw::DesktopUIControl* namedOwner(QWidget* widget, const QWidget* window) {
  for (QWidget* w = widget; w && w != window; w = w->parentWidget())
    if (fw::DesktopUIControl* control = asControl(w); control && !w->objectName().isEmpty()) return control;
  return nullptr;
}

// The name a stop goes by: its named control's (a set's member with its
// index); a stop of no named control, which no design has, by its class.
QString stopName(QWidget* widget, const QWidget* window) {
  fw::DesktopUIControl* control = namedOwner(widget, window);
  if (!control) return QStringLiteral("(unnamed %1)").arg(QString::fromStdString(className(widget)));
  if (control->Index() == fw::DesktopUIControl::kNoIndex) return control->objectName();
  return QStringLiteral("%1(%2)").arg(control->objectName()).arg(control->Index());
}

QWidget* focusTaker(QWidget* w) {
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}

bool reachable(const QWidget* w, const QWidget* window) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window) && w->isEnabled();
}

// The widget Tab lands on for the control: the one that takes its focus, or
// a part of it that is no control of its own (a tab panel's tabs); Nil when
// Tab passes it by.
QWidget* stopOf(fw::DesktopUIControl* control, const QWidget* window) {
  if (QWidget* w = focusTaker(control); reachable(w, window)) return w;
  const std::function<QWidget*(QWidget*)> part = [&](QWidget* w) -> QWidget* {
    for (QObject* o : w->children()) {
      auto* child = qobject_cast<QWidget*>(o);
      if (!child || child->isWindow() || asControl(child)) continue;
      if (reachable(child, window)) return child;
      if (QWidget* inner = part(child)) return inner;
    }
    return nullptr;
  };
  return part(control);
}

// The controls directly under a widget, plain widgets in between (a page
// panel's pages) looked through, in the order they were placed.
void childControls(const QWidget* widget, std::vector<fw::DesktopUIControl*>& out) {
  for (QObject* o : widget->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (!child || child->isWindow()) continue;
    if (fw::DesktopUIControl* control = asControl(child)) out.push_back(control);
    else childControls(child, out);
  }
}

struct Stop {
  QString name;
  QWidget* widget;
};

// The order the tab indexes give, one entry for the stops of one named
// control that follow each other.
void designedOrder(const QWidget* parent, const QWidget* window, std::vector<Stop>& out) {
  std::vector<fw::DesktopUIControl*> controls;
  childControls(parent, controls);
  std::stable_sort(controls.begin(), controls.end(),
                   [](const auto* a, const auto* b) { return a->TabIndex() < b->TabIndex(); });
  for (fw::DesktopUIControl* c : controls) {
    if (QWidget* w = stopOf(c, window); w && namedOwner(c, window)) {
      const QString name = stopName(c, window);
      if (out.empty() || out.back().name != name) out.push_back({name, w});
    }
    designedOrder(c, window, out);
  }
}

// A round of Tab presses from the first designed stop back to it: the stops
// the focus reaches, one entry for a control whose own parts take Tab in
// turn (a date-time picker's fields). A control that keeps Tab for itself
// (a web page's elements, a control whose AllowTabs is on) ends a stretch
// of the round, and the next stretch starts at the stop designed after it;
// keptBy names each such control that does not take Tab by design.
QStringList tabRound(fw::DesktopWindow& window, const std::vector<Stop>& designed, QStringList& keptBy) {
  QStringList reached;
  const auto focusOn = [&](size_t i) {
    designed[i].widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    reached << stopName(QApplication::focusWidget(), &window);
  };
  focusOn(0);
  constexpr int kKept = 12;  // more presses than any control has parts
  int unmoved = 0;
  QWidget* last = QApplication::focusWidget();
  const qsizetype most = qsizetype(designed.size()) * 4 + 40;
  for (qsizetype i = 0; i < most; ++i) {
    realinput::Key(&window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    const QString now = focus && focus->window() == &window ? stopName(focus, &window) : QStringLiteral("(none)");
    if (now == reached.first() && (reached.size() > 1 || designed.size() == 1)) break;
    if (now != reached.back()) reached << now;
    if (focus != last) {
      last = focus;
      unmoved = 0;
      continue;
    }
    if (++unmoved < kKept) continue;
    unmoved = 0;
    fw::DesktopUIControl* keeper = focus ? namedOwner(focus, &window) : nullptr;
    bool byDesign = false;
    for (QWidget* w = focus; w && !byDesign; w = w->parentWidget())
      byDesign = dynamic_cast<fw::DesktopHTMLViewer*>(w) || (asControl(w) && asControl(w)->AllowTabs());
    if (!keeper || !byDesign) keptBy << now;
    size_t at = 0;
    while (at < designed.size() && designed[at].name != now) ++at;
    if (at + 1 >= designed.size()) break;
    focusOn(at + 1);
    last = QApplication::focusWidget();
  }
  return reached;
}

class TabOrderRound : public hometest::HomeFixture {
 protected:
  // How the window's round differs from its design; empty when it does not.
  static std::string differences(const QString& name, fw::DesktopWindow& window) {
    window.Show();
    window.activateWindow();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    std::vector<Stop> designed;
    designedOrder(&window, &window, designed);
    if (designed.empty()) return {};
    QStringList keptBy;
    const QStringList reached = tabRound(window, designed, keptBy);
    QStringList names;
    for (const Stop& s : designed) names << s.name;
    std::string out;
    if (reached != names)
      out += "  designed: " + names.join(u' ').toStdString() + "\n  reached:  " + reached.join(u' ').toStdString() +
             "\n";
    if (!keptBy.isEmpty()) out += "  Tab kept by " + keptBy.join(u' ').toStdString() + "\n";
    return out.empty() ? out : name.toStdString() + "\n" + out;
  }
};

TEST_F(TabOrderRound, EveryWindowFollowsItsTabIndexes) {
  DemoRegistry::RegisterAll();
  std::string report;
  int differ = 0, windows = 1;
  const auto note = [&](const std::string& d) {
    if (d.empty()) return;
    ++differ;
    report += d;
  };
  note(differences(QStringLiteral("(main)"), *openMain()));
  registrytest::Walked walked;
  registrytest::ForEachProductWindow(db(), walked, [&](const QString& name, QPointer<windowProductDemo>& window) {
    ASSERT_FALSE(window.isNull()) << "closed itself while opening";
    ++windows;
    note(differences(name, *window));
  });
  EXPECT_EQ(report, "") << differ << " of " << windows << " windows differ";
}

}  // namespace
