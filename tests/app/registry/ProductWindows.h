#pragma once
// Every product's demonstration window, opened as the program opens it: the
// product dispatch with the product's row, one window at a time.

#include "app/home/ProductDispatch.h"
#include "app/shell/windowProductDemo.h"
#include "framework/io/DatabaseRow.h"
#include "framework/io/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <gtest/gtest.h>

#include <functional>

namespace registrytest {

// How many product rows were read and how many windows they opened.
struct Walked {
  int products = 0;
  int windows = 0;
};

// Opens the window of each row of the product table, in name order, hands
// it to visit once its opening has run (the window may close itself
// meanwhile: visit sees a Nil pointer then), and deletes it before the
// next. A row that opens no window ends the walk as a failure.
inline void ForEachProductWindow(fw::SQLiteDatabase& db, Walked& walked,
                                 const std::function<void(const QString& name, QPointer<windowProductDemo>& window)>& visit) {
  const fw::Ref<fw::RowSet> rows = db.SelectSQL(QStringLiteral("SELECT * FROM desktop_products ORDER BY name ASC;"));
  for (const fw::Ref<fw::DatabaseRow>& row : *rows) {
    ++walked.products;
    const QString name = row->Column(QStringLiteral("name"))->StringValue();
    SCOPED_TRACE(name.toStdString());
    QPointer<windowProductDemo> window = ProductDispatch::Show(row);
    ASSERT_FALSE(window.isNull()) << "opened no window";
    ++walked.windows;
    QCoreApplication::processEvents();
    visit(name, window);
    // One window at a time: ninety open at once would only cost memory.
    delete window.data();
    QCoreApplication::processEvents();
  }
}

}  // namespace registrytest
