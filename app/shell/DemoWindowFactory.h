#pragma once
// How a demonstration library hands its windows to the product dispatch:
// each window class with a factory that makes the window from its product
// row. Every library's WindowClasses() returns such a list.

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "framework/core/Ref.h"

namespace fw {
class DatabaseRow;
}  // namespace fw

class windowProductDemo;

using DemoWindowFactory = std::function<windowProductDemo *(const fw::Ref<fw::DatabaseRow> &product)>;
using DemoWindowClassList = std::vector<std::pair<QString, DemoWindowFactory>>;

// The factory of window class W, made through W's constructor with the row.
// Instantiated where W is complete (a library's WindowClasses()).
template <typename W>
DemoWindowFactory MakeDemoWindow() {
  return [](const fw::Ref<fw::DatabaseRow> &product) -> windowProductDemo * { return new W(product); };
}

// The unmangled entry by which the program finds a demo library's windows
// when it loads the library (app/registry): one per library, after its
// WindowClasses(), named by the library's short name (kestova_demo_<name>).
#define KESTOVA_DEMO_LIBRARY(name, classes)                                                   \
  extern "C" Q_DECL_EXPORT const DemoWindowClassList*                                       \
      kestova_demo_##name##_window_classes() {                                             \
    static const DemoWindowClassList list = classes();                                     \
    return &list;                                                                          \
  }
