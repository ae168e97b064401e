#pragma once
// Shared set-up of the icon browser window tests: product rows made by hand,
// a control test fixture that also opens browser windows and deletes them
// afterwards, the expected sorted names straight from the icon stores, and
// the search a window is expected to make.

#include "framework/core/Color.h"
#include "framework/io/DatabaseRow.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace icondemotest {

inline fw::Ref<fw::DatabaseRow> ProductRow(const QString& name) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), name);
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-icons"));
  row->Column(QStringLiteral("release_added"), 60.0);
  row->Column(QStringLiteral("release_updated"), 0.0);
  row->Column(QStringLiteral("documentation_url"), QString());
  return row;
}

inline QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

inline QStringList Column0(const fw::DesktopListBox& list) {
  QStringList out;
  for (int64_t r = 0; r < list.RowCount(); ++r) out << list.CellTextAt(r, 0);
  return out;
}

// The first index of the names holding the text (ignoring case); -1 when none.
inline int FirstHolding(const QStringList& names, const QString& text) {
  for (int i = 0; i < names.size(); ++i)
    if (names[i].contains(text, Qt::CaseInsensitive)) return i;
  return -1;
}

// Where a list scrolls when asked to put the row at its top.
inline int64_t ExpectedScroll(const fw::DesktopListBox& list, int64_t row) {
  return std::clamp<int64_t>(row, 0, std::max<int64_t>(0, list.RowCount() - list.VisibleRowCount()));
}

// Whether two colours are the same but for antialiasing noise.
inline bool Near(const QColor& a, const QColor& b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

inline QColor TextColor() { return fw::Color::TextColor().ToQColor(); }

// Opens demonstration windows and deletes them after the test.
class IconWindowTest : public kestova::test::ControlTest {
 protected:
  using ControlTest::Open;
  template <typename W>
  W* Open(const QString& product) {
    auto* w = new W(ProductRow(product));
    windows_.emplace_back(w);
    w->Show();
    return w;
  }
  void TearDown() override {
    for (auto& w : windows_) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlTest::TearDown();
  }

 private:
  std::vector<QPointer<fw::DesktopWindow>> windows_;
};

}  // namespace icondemotest
