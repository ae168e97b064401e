#pragma once
// The styled button's demonstration window of this library, by window
// class, with a factory that makes the window from a product row; the
// application's product dispatch registers it under this class name.

#include "framework/core/Ref.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace fw {
class DatabaseRow;
}  // namespace fw

class windowProductDemo;

namespace ButtonDemos {

using Factory = std::function<windowProductDemo*(const fw::Ref<fw::DatabaseRow>& product)>;

// "wndButton".
std::vector<std::pair<QString, Factory>> WindowClasses();

}  // namespace ButtonDemos
