#include "framework/graphics/PictureCursor.h"

#include "framework/graphics/Picture.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace fw {

MouseCursor PictureCursor(const Ref<Picture>& picture, int hotX, int hotY) {
  QImage image = picture->ToQImage();
  image.setDevicePixelRatio(1.0);  // one picture pixel per screen pixel
  return MouseCursor(QCursor(QPixmap::fromImage(image), hotX, hotY));
}

}  // namespace fw
