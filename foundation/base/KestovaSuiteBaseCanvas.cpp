#include "foundation/base/KestovaSuiteBaseCanvas.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace KestovaSuite {

BaseCanvas::BaseCanvas() = default;

BaseCanvas::~BaseCanvas() = default;

const fw::Ref<fw::Picture>& PictureCache::get(const CacheKey& key,
                                              const std::function<void(fw::Graphics&)>& draw) {
  if (key == key_ && picture_) return picture_;
  picture_ = nullptr;
  key_ = key;
  // A control of no area has no picture; its paint draws nothing.
  if (key.width <= 0 || key.height <= 0) return picture_;
  picture_ = fw::Picture::BitmapForCaching(key.width, key.height, key.scale);
  ++draws_;
  if (draw) draw(picture_->Graphics());
  return picture_;
}

const fw::Ref<fw::Picture>& PictureCache::made(const CacheKey& key,
                                               const std::function<fw::Ref<fw::Picture>()>& make) {
  if (key == key_) return picture_;
  picture_ = nullptr;
  key_ = key;
  if (key.width <= 0 || key.height <= 0) return picture_;
  ++draws_;
  if (make) picture_ = make();
  return picture_;
}

fw::Ref<fw::Picture> MeasuringPicture(double scale) {
  return fw::Picture::BitmapForCaching(1, 1, scale > 0 ? scale : 1);
}

}  // namespace KestovaSuite
