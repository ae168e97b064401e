#pragma once
// Pictures: bitmaps in pixels that are drawn, measured and stored.
//
// Three kinds:
//  - with an alpha channel (Picture(width, height)): starts fully transparent;
//  - opaque with a separate mask (Picture(width, height, depth)): starts
//    opaque white; Mask() hands out a grey picture, made black (fully opaque)
//    on first request, whose grey level L gives the picture's pixels the
//    opacity (255 - L) / 255: black opaque, white transparent;
//  - an image set (Picture(width, height, bitmaps)): one picture in points
//    made of bitmaps at several resolutions (1x, 2x, 3x). It is read-only:
//    drawing it picks the bitmap that suits the target's scale.
//
// A picture has one Graphics for its whole life, whose settings persist
// between calls. Its HorizontalResolution/VerticalResolution (72 = 1x) decide
// the size it is drawn at: Width * 72 / HorizontalResolution points, so a
// picture made by BitmapForCaching at scale 2 draws at half its pixel size.
//
// Pictures always live in a Ref (fw::New<Picture>(...)).

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class QImage;

namespace fw {

class Graphics;
class RGBSurface;

class Picture : public Object {
 public:
  enum class Formats { PNG, JPEG, BMP };
  static constexpr int kMaxSide = 32767;
  // A side held to what a picture can have: pixels past kMaxSide become
  // kMaxSide, pixels below least become least. Without a least nothing is
  // raised, so a side below 1 still fails where a picture is made of it.
  static constexpr int LimitSide(int64_t pixels, int64_t least = std::numeric_limits<int>::min()) {
    return int(std::clamp<int64_t>(pixels, least, kMaxSide));
  }
  // Whether a picture can have these sides: both in 1-32767 (NaN never).
  static constexpr bool Fits(double width, double height) {
    return width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide;
  }

  // Sides must lie in 1-32767, else OutOfBoundsException
  // "Width/Height needs to be in the range 1-32767".
  Picture(int width, int height);
  // The depth is accepted for compatibility; every picture holds 32 bits.
  Picture(int width, int height, int depth);
  // An image set of width x height points. Every bitmap must be a plain
  // bitmap (not an image set); InvalidArgumentException otherwise or when
  // the list is empty.
  Picture(int width, int height, const std::vector<Ref<Picture>>& bitmaps);
  ~Picture() override;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // A transparent picture of trunc(width * scale) x trunc(height * scale)
  // pixels, resolution trunc(72 * scale), whose Graphics is scaled by scale
  // so callers draw in points. Scales must be finite and above 0.
  static Ref<Picture> BitmapForCaching(double width, double height, double scale);
  static Ref<Picture> BitmapForCaching(double width, double height, double scaleX, double scaleY);
  // Decodes PNG, JPEG, BMP, GIF ... bytes; Nil when they are no picture.
  static Ref<Picture> FromData(const QByteArray& data);
  // IOException when the file cannot be read or is no regular file (a pipe,
  // a device), UnsupportedFormatException when it holds no picture.
  static Ref<Picture> Open(const QString& path);
  // Open for files from outside, with bounds: Nil when the item is no
  // regular file (a folder, a pipe, a device), is longer than maxBytes,
  // holds no picture or one of more than maxPixels pixels. IOException when
  // it cannot be read.
  static Ref<Picture> OpenWithin(const QString& path, int64_t maxBytes, int64_t maxPixels);
  // OpenWithin's bounds for a picture a user hands in by a drop or a file
  // dialog, and the pixel bound of Open and FromData: a photograph of 128 Mi pixels
  // (512 MiB held), past any camera's of 100 megapixels, in any format
  // (uncompressed too); beyond, the picture cannot be held.
  static constexpr int64_t kHandedMaxPixels = int64_t(128) << 20;
  static constexpr int64_t kHandedMaxBytes = kHandedMaxPixels * 4 + (int64_t(1) << 20);
  // A picture with an alpha channel holding its own copy of the image's
  // pixels (an image moved in is taken over, not copied); Nil for a null
  // image. OutOfBoundsException for sides above 32767.
  static Ref<Picture> FromQImage(QImage image);

  // In pixels; for an image set in points.
  int Width() const;
  int Height() const;
  // The size drawn by DrawPicture at the picture's own size, in points.
  double PointWidth() const;
  double PointHeight() const;
  // Dots per inch; 72 is 1x. Must be above 0 (InvalidArgumentException).
  int HorizontalResolution() const;
  void HorizontalResolution(int dpi);
  int VerticalResolution() const;
  void VerticalResolution(int dpi);

  bool HasAlphaChannel() const;
  bool IsImageSet() const;

  // Moves each time the picture is drawn into (through its Graphics, its
  // RGBSurface or its mask; an image set's through any of its bitmaps) and
  // at no other time. A value is never given twice, to this picture or any
  // other, so a drawing made from a picture and kept (a control's face) is
  // current while the picture's Generation is the one it was made at: the
  // same object drawn anew is a changed picture.
  uint64_t Generation() const;
  // Moves whenever some picture's Generation may have moved since it was
  // last read (a picture drawn into, or given its mask), and at no other
  // time: while it stands, none has. A holder of many pictures asks it
  // before reading each one's Generation again.
  static uint64_t ChangeCount();

  // The picture's one Graphics. An image set has none: NilObjectException.
  fw::Graphics& Graphics();

  // The grey mask (see the top of this file); Nil when it does not exist yet
  // and create is false. On a picture with an alpha channel the first
  // request moves the alpha into a new mask: from then on the picture is
  // opaque with a separate mask and looks the same. An image set has no mask
  // (UnsupportedOperationException).
  Ref<Picture> Mask(bool create = true);
  // Sets the transparency from a mask picture: its grey level L (of the mask
  // as it looks over white, so its own transparent pixels count as white)
  // gives opacity (255 - L) / 255. Colours stay. A mask of another size is
  // scaled to this picture's size first.
  void ApplyMask(const Ref<Picture>& mask);
  // A new opaque grey picture of the transparency: black opaque, white clear.
  Ref<Picture> CopyMask();

  // Pixel access in pixels; Nil for an image set.
  Ref<fw::RGBSurface> RGBSurface();

  // For an image set, the bitmap best for drawing width x height points at
  // the scale: the smallest at least that many pixels, else the largest.
  // A plain bitmap answers itself.
  Ref<Picture> BestRepresentation(double width, double height, double scale);
  // The bitmaps of an image set; a plain bitmap counts as one, itself.
  int ImageCount() const;
  Ref<Picture> ImageAt(int index);

  // Encoded bytes (quality 0-100 for JPEG, -1 the default). An image set
  // encodes its largest bitmap.
  QByteArray ToData(Formats format = Formats::PNG, int quality = -1);
  // Replaces the file whole (the old one stays as it was on any failure).
  // IOException when it cannot be written or is no regular file.
  void Save(const QString& path, Formats format = Formats::PNG, int quality = -1);

  // The pixels as they are drawn (mask applied), ARGB32 premultiplied. An
  // image set gives its largest bitmap.
  QImage ToQImage();

 private:
  friend struct PictureInternals;
  struct Data;
  std::unique_ptr<Data> d_;
  Ref<Picture> self();
};

// Reads and writes single pixels of a picture's own bitmap. Alpha is
// transparency, as everywhere in the framework. Coordinates outside the
// picture raise OutOfBoundsException. Of an opaque picture with a mask it
// reaches the colour plane; the mask is a picture of its own.
class RGBSurface : public Object {
 public:
  explicit RGBSurface(Ref<Picture> picture) : picture_(std::move(picture)) {}

  Color Pixel(int x, int y) const;
  void Pixel(int x, int y, Color color);

 private:
  Ref<Picture> picture_;
};

}  // namespace fw
