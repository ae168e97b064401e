#pragma once
// KestovaSlideshowItem: one slide of a KestovaSlideshow, a picture with an
// optional title and caption (Content). The slide draws itself once into a
// cached picture of the show's size, at the show's scale factor: the picture
// scaled to cover the whole slide (cropped equally at both ends of the axis
// along which it overflows) and, at the bottom, a translucent band with the
// centred title above the wrapped caption. The show's transitions only draw
// these cached pictures, so no frame lays out text or scales a picture.
//
// Fonts, the band's colour, the text colours and whether the band leaves room
// for the selection indicator come from the show, which the slide reaches
// through a weak reference; a slide without a show never renders.

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace fw {
class Picture;
}  // namespace fw

class KestovaSlideshow;

class KestovaSlideshowItem : public fw::Object {
 public:
  explicit KestovaSlideshowItem(fw::Ref<fw::Picture> image);
  KestovaSlideshowItem(fw::Ref<fw::Picture> image, const QString& title, const QString& content);
  ~KestovaSlideshowItem() override;

  // Each setter drops the cached rendering (through Invalidate); the new
  // look shows when the show next paints, which the setter does not ask for.
  const QString& Content() const { return content_; }
  void Content(const QString& value);
  const fw::Ref<fw::Picture>& Image() const { return image_; }
  void Image(fw::Ref<fw::Picture> value);
  const QString& Title() const { return title_; }
  void Title(const QString& value);

  // Drops the cached rendering; the next paint of the show renders again.
  virtual void Invalidate();

 protected:
  // Renders into the cache at width x height points unless a rendering is
  // cached already (whatever its size), the size is below 1 point or no show
  // owns the slide. Only the show calls it, while it paints.
  virtual void paint(int64_t width, int64_t height);
  // The cached rendering; Nil until rendered and after an invalidation.
  const fw::Ref<fw::Picture>& buffer() const { return buffer_; }

 private:
  friend class KestovaSlideshow;

  fw::Ref<fw::Picture> buffer_;
  QString content_;
  fw::Ref<fw::Picture> image_;
  // The picture as the slide last took it in.
  KestovaSuite::HeldPictures heldImage_;
  QString title_;
  QPointer<KestovaSlideshow> parentRef_;
};
