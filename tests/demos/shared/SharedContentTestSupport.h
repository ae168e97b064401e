#pragma once
// What the tests of the shared demonstration content use: the control test
// fixture with a helper that embeds a container on its window, and the
// bounds of a control as one comparable value.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopContainer.h"

#include <QRect>
#include <ostream>

namespace sharedcontent {

// A control's bounds in its container's coordinates.
inline QRect Bounds(const fw::DesktopUIControl* c) {
  return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

class ContentTest : public kestova::test::ControlTest {
 protected:
  // Embeds the container on the window at (10, 10) in the given size (-1
  // keeps its own) and opens the window.
  template <typename T>
  T* Embed(T* container, int width = -1, int height = -1) {
    container->EmbedWithin(window_, 10, 10, width, height);
    Open();
    return container;
  }
};

}  // namespace sharedcontent

inline std::ostream& operator<<(std::ostream& os, const QRect& r) {
  return os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
