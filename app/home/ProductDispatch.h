#pragma once
// The product dispatch: from a product row to a new demonstration window of
// that product, shown beside the main window.
//
// Two tables. The fixed one names, for each of the 95 product names, its
// demonstration window class (94 classes: "TOTPField" and "TOTPProvider"
// share wndTOTP); names match without regard to letter case and are used
// as read, untrimmed. The second holds the window classes that exist in this
// build, each with a factory that makes the window from the row. A name
// without an entry, or whose class has no factory (or whose factory makes
// no window), opens nothing and reports nothing.
//
// Every call makes a new window; nothing is kept. Main thread only.

#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace fw {
class DatabaseRow;
}  // namespace fw

class windowProductDemo;

namespace ProductDispatch {

// Makes a demonstration window from the product row (through
// windowProductDemo's constructor with the row).
using Factory = std::function<windowProductDemo*(const fw::Ref<fw::DatabaseRow>& row)>;

// The window class of a product name; empty when the table has none.
QString WindowClassFor(const QString& productName);
// The 95 product names of the table, in its order.
QStringList ProductNames();

// Makes a window class available (replacing an earlier factory of the same
// class); an empty factory removes it. Returns the previous factory.
Factory RegisterWindowClass(const QString& className, Factory factory);
bool HasWindowClass(const QString& className);

// Reads the row's "name", makes the window of its class and shows it with
// no parent. Returns the window (owned by itself: it deletes itself when
// closed), or Nil when the name has no entry or its class no window. A Nil
// row or a row without "name" raises NilObjectException; errors of the
// window's construction pass to the caller.
windowProductDemo* Show(const fw::Ref<fw::DatabaseRow>& row);

}  // namespace ProductDispatch
