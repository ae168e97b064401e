#pragma once
// Internal to the graphics area: access to a picture's bitmaps for its
// Graphics, and the font rules shared by Graphics and TextShape.

#include "framework/graphics/Picture.h"

#include <QFont>
#include <QImage>

class QPaintDevice;

namespace fw {

struct PictureInternals {
  // The colour plane for a painter to begin on; marks the picture changed.
  static QImage& PaintTarget(Picture& p);
  // The picture's QImage as the device that resolves font sizes (no access
  // to its pixels, so painting need not stop).
  static const QPaintDevice* FontDevice(Picture& p);
  // Marks the picture changed after drawing.
  static void Touch(Picture& p);
  // The pixels as drawn (mask applied), with painting stopped. Not for image
  // sets: pick a bitmap first.
  static const QImage& Drawable(Picture& p);
  // The colour plane with painting stopped; writable marks it changed.
  static const QImage& Plane(Picture& p);
  static QImage& WritablePlane(Picture& p);
};

// The QFont for a framework font: "System" or empty is the application
// font, size 0 its size (times defaultScale, for text drawn in the device
// pixels of a surface at that scale); sizes are points (device-independent
// pixels) and resolve to pixels on the device.
QFont MakeFont(const QString& name, double size, int unit, bool bold, bool italic, bool underline,
               const QPaintDevice* device, double defaultScale = 1);

}  // namespace fw
