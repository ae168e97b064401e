#pragma once
// Demonstration windows opened as a user opens them: a product's window from
// its row, as the program opens it, and the window a press of one of its
// buttons opens.

#include "app/home/ProductDispatch.h"
#include "app/registry/DemoRegistry.h"
#include "app/shell/windowProductDemo.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/app/home/HomeTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <gtest/gtest.h>

#include <functional>

namespace registrytest {

// A product's window and a button of it that opens another window.
struct OpenedBy {
  const char* product;
  const char* button;
  const char* windowClass;
};

class ProductWindowFixture : public hometest::HomeFixture {
 protected:
  // The product's window, opened as the program opens it from its row and
  // kept to the end of the test; Nil (and a failure) for a name the
  // product table lacks.
  windowProductDemo* openProduct(const char* name) {
    DemoRegistry::RegisterAll();
    fw::Ref<fw::DatabaseRow> product;
    const fw::Ref<fw::RowSet> rows = db().SelectSQL(QStringLiteral("SELECT * FROM desktop_products;"));
    for (const fw::Ref<fw::DatabaseRow>& row : *rows)
      if (row->Column(QStringLiteral("name"))->StringValue() == QLatin1String(name)) product = row;
    if (!product) {
      ADD_FAILURE() << "no product " << name;
      return nullptr;
    }
    QPointer<windowProductDemo> window = ProductDispatch::Show(product);
    if (window) keep(window.data());
    QCoreApplication::processEvents();
    return window.data();
  }

  // Presses the opener's button and hands see the one window the press
  // opened, shown: a modal one before its modal loop starts (it is closed
  // after), one of its own once the press is over (kept to the end of the
  // test). Fails when the press opens no window, or more than one.
  void openFrom(const OpenedBy& o, const std::function<void(fw::DesktopWindow& window)>& see) {
    QPointer<windowProductDemo> opener = openProduct(o.product);
    ASSERT_FALSE(opener.isNull());
    auto* button = dynamic_cast<fw::DesktopButton*>(opener->ControlNamed(QString::fromLatin1(o.button)));
    ASSERT_NE(button, nullptr);
    int seen = 0;
    const QWidgetList before = QApplication::topLevelWidgets();
    const fw::DesktopWindow::ModalHook previous = fw::DesktopWindow::SetModalHook([&](fw::DesktopWindow& w) {
      ++seen;
      see(w);
      w.Close();
    });
    button->Press();
    fw::DesktopWindow::SetModalHook(previous);
    QCoreApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* w = dynamic_cast<fw::DesktopWindow*>(widget);
      if (!w || before.contains(widget) || !w->isVisible()) continue;
      ++seen;
      see(*w);
      keep(w);
    }
    EXPECT_EQ(seen, 1) << "the press opened " << seen << " windows";
  }
};

}  // namespace registrytest
