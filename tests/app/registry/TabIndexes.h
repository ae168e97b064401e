#pragma once
// The tab indexes the demonstration windows give their controls, as
// designed, and the walk a user makes with Tab through a shown window. The
// tests are written once (TabIndexTest.cpp); each file of rows instantiates
// them with its own table.

#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/app/registry/OpenedWindows.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace registrytest {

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

// A control's designed tab index.
struct Designed {
  const char* product;
  const char* control;  // the first control of that name, one inside another or a container included
  int tabIndex;
};

inline void PrintTo(const Designed& d, std::ostream* os) { *os << d.product << "." << d.control; }

inline std::string DesignedName(const ::testing::TestParamInfo<Designed>& info) {
  return std::string(info.param.product) + "_" + info.param.control;
}

class DesignedTabIndex : public ProductWindowFixture, public ::testing::WithParamInterface<Designed> {};

// A walk with Tab through a product's window.
struct Walk {
  const char* product;
  const char* from;     // the control the walk starts on
  QStringList reaches;  // the controls Tab reaches from there, in order
};

inline void PrintTo(const Walk& w, std::ostream* os) { *os << w.product; }

inline std::string WalkName(const ::testing::TestParamInfo<Walk>& info) { return info.param.product; }

class TabWalk : public ProductWindowFixture, public ::testing::WithParamInterface<Walk> {};

}  // namespace registrytest
