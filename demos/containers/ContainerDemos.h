#pragma once
// The container demonstration windows of this library, by window class, each
// with a factory that makes the window from a product row; the application's
// product dispatch registers them under these class names.

#include "framework/core/Ref.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace fw {
class DatabaseRow;
}  // namespace fw

class windowProductDemo;

namespace ContainerDemos {

using Factory = std::function<windowProductDemo*(const fw::Ref<fw::DatabaseRow>& product)>;

// "windowScrollableArea", "wndSeparator", "wndSplitView", "wndSplitter" and
// "wndWall", in that order.
std::vector<std::pair<QString, Factory>> WindowClasses();

}  // namespace ContainerDemos
