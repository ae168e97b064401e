#pragma once
// The displays (screens) of the desktop, in global screen coordinates
// (points). Index 0 is the main display.
//
// The list normally comes from the system. SetDisplaySource replaces it with
// a list of the caller's own (a test's fake screen, a fixed kiosk layout);
// every later question is answered from that list until the source is set
// back to Nil.

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <functional>
#include <vector>

namespace fw {

class DesktopDisplay : public Object {
 public:
  // One display's description: its whole area, the part free of panels and
  // docks, its device pixels per point and its bits per pixel.
  struct Description {
    Rect bounds;
    Rect available;
    double scaleFactor = 1.0;
    int colorDepth = 32;
  };
  using Source = std::function<std::vector<Description>()>;

  explicit DesktopDisplay(Description description) : d_(description) {}

  int Left() const { return int(d_.bounds.Left); }
  int Top() const { return int(d_.bounds.Top); }
  int Width() const { return int(d_.bounds.Width); }
  int Height() const { return int(d_.bounds.Height); }
  int AvailableLeft() const { return int(d_.available.Left); }
  int AvailableTop() const { return int(d_.available.Top); }
  int AvailableWidth() const { return int(d_.available.Width); }
  int AvailableHeight() const { return int(d_.available.Height); }
  double ScaleFactor() const { return d_.scaleFactor; }
  // Bits per pixel.
  int ColorDepth() const { return d_.colorDepth; }
  // The colour depth of display 0; 32 when there is no display.
  static int MainColorDepth();

  static int DisplayCount();
  // DisplayCount() - 1; -1 when there is no display.
  static int LastDisplayIndex() { return DisplayCount() - 1; }
  // OutOfBoundsException outside 0 .. LastDisplayIndex.
  static Ref<DesktopDisplay> DisplayAt(int index);

  // Replaces the system's list (Nil restores it); returns the source that was
  // in use, Nil for the system's.
  static Source SetDisplaySource(Source source);

 private:
  Description d_;
};

}  // namespace fw
