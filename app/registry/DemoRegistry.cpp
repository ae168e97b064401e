#include "app/registry/DemoRegistry.h"

#include "app/home/ProductDispatch.h"
#include "app/shell/DemoWindowFactory.h"
#include "framework/core/LibraryBeside.h"

#include <QHash>
#include <QSet>

namespace DemoRegistry {

namespace {

// The demo libraries by short name, as the build lists them
// (app/CMakeLists.txt): library kestova_demo_<name>, entry
// kestova_demo_<name>_window_classes (KESTOVA_DEMO_LIBRARY).
const char* const kLibraries[] = {KESTOVA_DEMO_LIBRARIES};

// The factories the libraries provide, by class, once loaded.
QHash<QString, DemoWindowFactory>& loaded() {
  static QHash<QString, DemoWindowFactory> factories;
  return factories;
}

// The product table's classes, without repeats.
QStringList tableClasses() {
  QStringList classes;
  QSet<QString> seen;
  for (const QString& product : ProductDispatch::ProductNames()) {
    const QString cls = ProductDispatch::WindowClassFor(product);
    if (!cls.isEmpty() && !seen.contains(cls)) {
      seen.insert(cls);
      classes << cls;
    }
  }
  return classes;
}

}  // namespace

void LoadLibraries() {
  static bool done = false;
  if (done) return;
  using Entry = const DemoWindowClassList* (*)();
  QHash<QString, DemoWindowFactory> factories;
  for (const char* name : kLibraries) {
    const QString library = QStringLiteral(KESTOVA_DEMO_LIBRARY_FILE).arg(QLatin1String(name));
    const QByteArray entryName = QByteArrayLiteral("kestova_demo_") + name + QByteArrayLiteral("_window_classes");
    const auto entry = reinterpret_cast<Entry>(
        fw::ResolveBeside(reinterpret_cast<const void*>(&LoadLibraries), library, entryName.constData()));
    for (const auto& [windowClass, factory] : *entry()) factories.insert(windowClass, factory);
  }
  // Registered only once every library loaded: a failure leaves the
  // placeholders, which try again at the next opening. A class no library
  // provides loses its placeholder, so its card opens nothing.
  done = true;
  loaded() = factories;
  for (const QString& cls : tableClasses())
    if (!factories.contains(cls)) ProductDispatch::RegisterWindowClass(cls, {});
  for (auto it = factories.cbegin(); it != factories.cend(); ++it)
    ProductDispatch::RegisterWindowClass(it.key(), it.value());
}

void RegisterAll() {
  for (const QString& cls : tableClasses()) {
    if (ProductDispatch::HasWindowClass(cls)) continue;
    ProductDispatch::RegisterWindowClass(cls, [cls](const fw::Ref<fw::DatabaseRow>& row) -> windowProductDemo* {
      // Loading replaces this placeholder, so nothing of it is used after.
      const QString windowClass = cls;
      LoadLibraries();
      const DemoWindowFactory factory = loaded().value(windowClass);
      return factory ? factory(row) : nullptr;
    });
  }
}

}  // namespace DemoRegistry
