#pragma once
// The tab indexes the demonstration windows give their controls, as
// designed, and the walk a user makes with Tab through a shown window. The
// tests are written once, as fixture checks; each file of rows
// instantiates them with its own table.

#include "app/shell/windowProductDemo.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/app/registry/OpenedWindows.h"
#include "tests/support/DesignedTab.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

namespace registrytest {

constexpr int kAlone = fw::DesktopUIControl::kNoIndex;

// The control that has the keyboard focus: the focus widget or the named
// control it is part of; "(none)" when nothing has it.
inline QString FocusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (dynamic_cast<fw::DesktopUIControl*>(w) && !w->objectName().isEmpty()) return w->objectName();
  return QStringLiteral("(none)");
}

// Focuses the window's control named from, presses Tab as often as given and answers the control each
// press reached; empty (and a failure) when from cannot take the focus.
inline QStringList WalkWithTab(fw::DesktopWindow& window, const QString& from, qsizetype presses) {
  window.activateWindow();
  fw::DesktopUIControl* start = window.ControlNamed(from);
  if (!start) {
    ADD_FAILURE() << "no control " << from.toStdString();
    return {};
  }
  start->SetFocus();
  QCoreApplication::processEvents();
  if (FocusedControl() != from) {
    ADD_FAILURE() << from.toStdString() << " did not take the focus";
    return {};
  }
  QStringList reached;
  for (qsizetype i = 0; i < presses; ++i) {
    realinput::Key(&window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    reached << FocusedControl();
  }
  return reached;
}

inline QStringList Names(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* name : list) out << QString::fromLatin1(name);
  return out;
}

// A control's designed tab index, in its product's window.
struct Designed {
  constexpr Designed(const char* product, testsupport::DesignedTab row) : product(product), row(row) {}
  // A control's row by its name and tab index, written flat in the tables.
  constexpr Designed(const char* product, const char* control, int tabIndex)
      : product(product), row{control, tabIndex} {}

  const char* product;
  testsupport::DesignedTab row;
};

// A control set's member's designed tab index.
constexpr Designed Member(const char* product, const char* set, int member, int tabIndex) {
  return {product, {set, tabIndex, member}};
}

inline void PrintTo(const Designed& d, std::ostream* os) {
  *os << d.product << ".";
  testsupport::PrintTo(d.row, os);
}

inline std::string DesignedName(const ::testing::TestParamInfo<Designed>& info) {
  return std::string(info.param.product) + "_" + testsupport::DesignedTabCaseName(info.param.row);
}

// The same, numbered by the row's place in its table, for a table that
// names one control more than once.
inline std::string NumberedDesignedName(const ::testing::TestParamInfo<Designed>& info) {
  return DesignedName(info) + "_" + std::to_string(info.index);
}

// A table's rows, each in its product's window as opened.
template <typename Row>
class RowWindowFixture : public ProductWindowFixture, public ::testing::WithParamInterface<Row> {
 protected:
  // The row's product window, kept to the end of the test; Nil (and a failure) when it does not open.
  windowProductDemo* rowWindow() {
    windowProductDemo* window = openProduct(this->GetParam().product);
    if (!window) ADD_FAILURE() << "no window for " << this->GetParam().product;
    return window;
  }
};

class DesignedTabIndex : public RowWindowFixture<Designed> {
 protected:
  // The row's control, in its product's window as opened, has the row's tab index.
  void expectDesigned() {
    const testsupport::DesignedTab& d = GetParam().row;
    windowProductDemo* window = rowWindow();
    if (!window) return;
    const QString name = QString::fromLatin1(d.control);
    // A set's member by its index; any other control by name alone, at any depth, inside a container's own
    // controls too.
    fw::DesktopUIControl* control = d.member != kAlone
                                        ? window->ControlNamed(name, d.member)
                                        : dynamic_cast<fw::DesktopUIControl*>(window->findChild<QWidget*>(name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->TabIndex(), d.tabIndex);
  }
};

// A walk with Tab through a product's window.
struct Walk {
  const char* product;
  const char* from;            // the control the walk starts on
  QStringList reaches;         // the controls Tab reaches from there, in order
  int page = -1;               // the page of TabPanel1 shown first; -1: the window as it opens
  const char* name = nullptr;  // the case's name; the product's when none
};

inline void PrintTo(const Walk& w, std::ostream* os) { *os << (w.name ? w.name : w.product); }

inline std::string WalkName(const ::testing::TestParamInfo<Walk>& info) {
  return info.param.name ? info.param.name : info.param.product;
}

class TabWalk : public RowWindowFixture<Walk> {
 protected:
  // Tab, pressed on the shown window, reaches the row's controls in order.
  void expectWalk() {
    const Walk& walk = GetParam();
    windowProductDemo* window = rowWindow();
    if (!window) return;
    if (walk.page >= 0) {
      auto* panel = dynamic_cast<fw::DesktopTabPanel*>(window->ControlNamed(QStringLiteral("TabPanel1")));
      ASSERT_NE(panel, nullptr);
      panel->SelectedPanelIndex(walk.page);
    }
    EXPECT_EQ(WalkWithTab(*window, QString::fromLatin1(walk.from), walk.reaches.size()), walk.reaches);
  }
};

}  // namespace registrytest
