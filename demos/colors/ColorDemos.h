#pragma once
// The colour library and colour swatch demonstration windows of this
// library, by window class, each with a factory that makes the window from
// a product row; the application's product dispatch registers them under
// these class names. The colour dictionary inspector opens only from the
// colour library window and has no class entry.

#include "framework/core/Ref.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace fw {
class DatabaseRow;
}  // namespace fw

class windowProductDemo;

namespace ColorDemos {

using Factory = std::function<windowProductDemo*(const fw::Ref<fw::DatabaseRow>& product)>;

// "wndColors" and "wndColorPicker", in that order.
std::vector<std::pair<QString, Factory>> WindowClasses();

}  // namespace ColorDemos
