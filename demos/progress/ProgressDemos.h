#pragma once
// The progress, radial progress and spinner demonstration windows of this
// library, by window class, each with a factory that makes the window from
// a product row; the application's product dispatch registers them under
// these class names. (The progress window's style overview opens from that
// window only, so it has no entry.)

#include "framework/core/Ref.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace fw {
class DatabaseRow;
}  // namespace fw

class windowProductDemo;

namespace ProgressDemos {

using Factory = std::function<windowProductDemo*(const fw::Ref<fw::DatabaseRow>& product)>;

// "wndProgress", "wndRadialProgress" and "windowSpinner", in that order.
std::vector<std::pair<QString, Factory>> WindowClasses();

}  // namespace ProgressDemos
