#include "foundation/base/KestovaSuiteBaseCanvas.h"

namespace KestovaSuite {

BaseCanvas::BaseCanvas() = default;

BaseCanvas::~BaseCanvas() = default;

}  // namespace KestovaSuite
