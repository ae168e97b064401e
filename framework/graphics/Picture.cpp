// Pictures.
//
// Sections: construction, factories, size and resolution, masks, pixels,
// image sets, encoding, internals.

#include "framework/graphics/Picture.h"

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"
#include "framework/graphics/FontSettings.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsInternals.h"
#include "framework/graphics/ImageDecode.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace fw {

namespace {
// One count for every picture: a generation is never given twice, so a
// picture freed and another made at its address never pass for each other.
std::atomic<uint64_t> generations{0};
uint64_t nextGeneration() { return generations.fetch_add(1, std::memory_order_relaxed) + 1; }
// Moved by the first drawing into a plane after its generation was read
// (the mark's own change), and by a new mask: see Picture::ChangeCount.
std::atomic<uint64_t> changes{0};
void noteChange() { changes.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

struct Picture::Data {
  QImage image;  // colour plane; null for an image set
  bool alpha = true;
  Ref<Picture> mask;
  std::vector<Ref<Picture>> bitmaps;  // image set only
  int width = 0;                      // image set: points
  int height = 0;
  int hres = 72;
  int vres = 72;
  std::unique_ptr<fw::Graphics> graphics;
  // The generation: moved at every change of the pixels of this picture's
  // own plane. A drawing operation only marks the plane drawn (a plain
  // store: the mark is set once per operation); the next read of the
  // generation takes a new one from the shared count.
  uint64_t version = nextGeneration();
  bool drawn = false;
  void markDrawn() {
    if (drawn) return;
    drawn = true;
    noteChange();
  }
  uint64_t current() {
    if (drawn) {
      version = nextGeneration();
      drawn = false;
    }
    return version;
  }
  // The picture with its mask applied, for drawing.
  QImage composite;
  uint64_t compositeVersion = std::numeric_limits<uint64_t>::max();
  uint64_t compositeMaskVersion = std::numeric_limits<uint64_t>::max();
};

namespace {

[[noreturn]] void throwRange() {
  throw OutOfBoundsException(QStringLiteral("Width/Height needs to be in the range 1-32767"));
}

void checkSides(double width, double height) {
  if (!Picture::Fits(width, height)) throwRange();
}

QImage blankImage(int width, int height, QRgb fill) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull())
    throw RuntimeException(QStringLiteral("Not enough memory for a picture of %1 x %2 pixels")
                               .arg(width)
                               .arg(height));
  img.fill(fill);
  return img;
}

// Grey level of a premultiplied pixel seen over white: a mask's own
// transparent pixels count as white (transparent).
int greyOverWhite(QRgb px) {
  const int under = 255 - qAlpha(px);
  return qGray(qRed(px) + under, qGreen(px) + under, qBlue(px) + under);
}

QImage greyImage(const QImage& alphaSource) {
  QImage out(alphaSource.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < alphaSource.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(alphaSource.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < alphaSource.width(); ++x) {
      const int g = 255 - qAlpha(in[x]);
      o[x] = qRgb(g, g, g);
    }
  }
  return out;
}

const char* formatName(Picture::Formats f) {
  switch (f) {
    case Picture::Formats::JPEG: return "JPEG";
    case Picture::Formats::BMP: return "BMP";
    case Picture::Formats::PNG: break;
  }
  return "PNG";
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

Picture::Picture(int width, int height) : d_(std::make_unique<Data>()) {
  checkSides(width, height);
  d_->image = blankImage(width, height, 0);
}

Picture::Picture(int width, int height, int /*depth*/) : d_(std::make_unique<Data>()) {
  checkSides(width, height);
  d_->image = blankImage(width, height, 0xFFFFFFFF);
  d_->alpha = false;
}

Picture::Picture(int width, int height, const std::vector<Ref<Picture>>& bitmaps)
    : d_(std::make_unique<Data>()) {
  checkSides(width, height);
  if (bitmaps.empty())
    throw InvalidArgumentException(QStringLiteral("An image set needs at least one bitmap"));
  for (const Ref<Picture>& b : bitmaps) {
    if (!b) throw NilObjectException(QStringLiteral("An image set cannot hold a Nil bitmap"));
    if (b->IsImageSet())
      throw InvalidArgumentException(QStringLiteral("An image set cannot hold another image set"));
  }
  d_->bitmaps = bitmaps;
  std::stable_sort(d_->bitmaps.begin(), d_->bitmaps.end(),
                   [](const Ref<Picture>& a, const Ref<Picture>& b) {
                     return a->Width() * a->Height() < b->Width() * b->Height();
                   });
  d_->width = width;
  d_->height = height;
}

Picture::~Picture() {
  // The painter must end before the bitmap it paints on goes.
  d_->graphics.reset();
}

Ref<Picture> Picture::self() {
  return Ref<Picture>(std::static_pointer_cast<Picture>(shared_from_this()));
}

// ---------------------------------------------------------------------------
// Factories
// ---------------------------------------------------------------------------

Ref<Picture> Picture::BitmapForCaching(double width, double height, double scale) {
  return BitmapForCaching(width, height, scale, scale);
}

Ref<Picture> Picture::BitmapForCaching(double width, double height, double scaleX, double scaleY) {
  if (!(std::isfinite(scaleX) && scaleX > 0 && std::isfinite(scaleY) && scaleY > 0))
    throw InvalidArgumentException(QStringLiteral("The scale of a picture must be above 0"));
  const double w = std::trunc(width * scaleX);
  const double h = std::trunc(height * scaleY);
  checkSides(w, h);
  auto p = New<Picture>(int(w), int(h));
  p->d_->hres = std::max(1, int(72 * scaleX));
  p->d_->vres = std::max(1, int(72 * scaleY));
  fw::Graphics& g = p->Graphics();
  g.ScaleX(scaleX);
  g.ScaleY(scaleY);
  return p;
}

Ref<Picture> Picture::FromQImage(QImage image) {
  if (image.isNull()) return nullptr;
  checkSides(image.width(), image.height());
  auto p = New<Picture>(1, 1);
  p->d_->image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A shared copy would see our painting; make the bitmap our own (no copy
  // when the caller handed its image over).
  p->d_->image.detach();
  // Font sizes resolve through the bitmap's dots per inch; a file's own
  // (even 0) must not change how text is drawn into it.
  p->d_->image.setDotsPerMeterX(3780);
  p->d_->image.setDotsPerMeterY(3780);
  return p;
}

namespace {
bool isPng(const QByteArray& data) {
  static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
  return data.startsWith(kPngSignature);
}

// Reads within maxPixels: a size told beforehand past it is refused, and
// Qt's own limit (128 MB; 0 is none), which would refuse what the bound
// allows, is raised to the bound, counted at 8 bytes a pixel, the widest
// form a reader decodes into (16 bits a channel).
bool readWithin(QImageReader& reader, int64_t maxPixels, bool sizeFirst, QImage* image) {
  const QSize size = reader.size();
  if (size.isValid() ? int64_t(size.width()) * size.height() > maxPixels : sizeFirst) return false;
  const int64_t neededMiB = (std::min<int64_t>(maxPixels, int64_t(1) << 40) * 8 + (int64_t(1) << 20) - 1) >> 20;
  if (reader.allocationLimit() != 0 && neededMiB > reader.allocationLimit())
    reader.setAllocationLimit(int(std::min<int64_t>(neededMiB, std::numeric_limits<int>::max())));
  return reader.read(image);
}
}  // namespace

QImage DecodeImage(const QByteArray& data) {
  QImage image;
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  if (isPng(data)) {
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    if (readWithin(reader, Picture::kHandedMaxPixels, false, &image)) return image;
    buffer.seek(0);
  }
  // Any other file, and a damaged PNG, the usual way (which finds no more),
  // within the one bound of a handed picture.
  QImageReader reader(&buffer);
  if (!readWithin(reader, Picture::kHandedMaxPixels, false, &image)) return {};
  return image;
}

QImage DecodeImage(const QByteArray& data, int64_t maxPixels) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  const bool png = isPng(data);
  QImageReader reader(&buffer, png ? QByteArray("png") : QByteArray());
  reader.setAutoDetectImageFormat(!png);
  QImage image;
  if (!readWithin(reader, maxPixels, true, &image)) return {};
  return image;
}

Ref<Picture> Picture::FromData(const QByteArray& data) {
  if (data.isEmpty()) return nullptr;
  QImage img = DecodeImage(data);
  if (img.isNull()) return nullptr;
  return FromQImage(std::move(img));
}

Ref<Picture> Picture::Open(const QString& path) {
  QFile f;
  QString why;
  // A pipe or a device would hold the read for good or never end.
  if (!OpenRegularFile(f, path, why))
    throw IOException(QStringLiteral("Cannot read the picture file %1: %2").arg(path, why));
  const QByteArray data = f.readAll();
  Ref<Picture> p = FromData(data);
  if (!p) throw UnsupportedFormatException(QStringLiteral("Not a picture file: ") + path);
  return p;
}

Ref<Picture> Picture::OpenWithin(const QString& path, int64_t maxBytes, int64_t maxPixels) {
  // Reading a pipe or a device could wait forever or never end.
  QFile f;
  QString why;
  if (!OpenRegularFile(f, path, why)) {
    if (!IsRegularFile(path)) return nullptr;  // swapped for one meanwhile
    throw IOException(QStringLiteral("Cannot read the picture file %1: %2").arg(path, why));
  }
  const qint64 size = f.size();
  if (size > maxBytes) return nullptr;
  // One byte past the measured size tells a file that grew since.
  const QByteArray data = f.read(size + 1);
  if (data.isEmpty() || data.size() > size) return nullptr;
  QImage img = DecodeImage(data, maxPixels);
  if (img.isNull()) return nullptr;
  return FromQImage(std::move(img));
}

// ---------------------------------------------------------------------------
// Size and resolution
// ---------------------------------------------------------------------------

int Picture::Width() const { return IsImageSet() ? d_->width : d_->image.width(); }
int Picture::Height() const { return IsImageSet() ? d_->height : d_->image.height(); }

double Picture::PointWidth() const {
  return IsImageSet() ? d_->width : d_->image.width() * 72.0 / d_->hres;
}
double Picture::PointHeight() const {
  return IsImageSet() ? d_->height : d_->image.height() * 72.0 / d_->vres;
}

int Picture::HorizontalResolution() const { return d_->hres; }
void Picture::HorizontalResolution(int dpi) {
  if (dpi <= 0) throw InvalidArgumentException(QStringLiteral("A resolution must be above 0"));
  d_->hres = dpi;
}
int Picture::VerticalResolution() const { return d_->vres; }
void Picture::VerticalResolution(int dpi) {
  if (dpi <= 0) throw InvalidArgumentException(QStringLiteral("A resolution must be above 0"));
  d_->vres = dpi;
}

bool Picture::HasAlphaChannel() const { return !IsImageSet() && d_->alpha; }
bool Picture::IsImageSet() const { return !d_->bitmaps.empty(); }

uint64_t Picture::ChangeCount() { return changes.load(std::memory_order_relaxed); }

uint64_t Picture::Generation() const {
  // Every generation given later is larger: the largest of the parts moves
  // whenever any part is drawn into.
  uint64_t g = d_->current();
  if (d_->mask) g = std::max(g, d_->mask->Generation());
  for (const Ref<Picture>& b : d_->bitmaps) g = std::max(g, b->Generation());
  return g;
}

fw::Graphics& Picture::Graphics() {
  if (IsImageSet())
    throw NilObjectException(QStringLiteral("A picture made of several bitmaps has no Graphics"));
  if (!d_->graphics) d_->graphics.reset(new fw::Graphics(*this));
  return *d_->graphics;
}

// ---------------------------------------------------------------------------
// Masks
// ---------------------------------------------------------------------------

Ref<Picture> Picture::Mask(bool create) {
  if (IsImageSet())
    throw UnsupportedOperationException(QStringLiteral("A picture made of several bitmaps has no mask"));
  if (d_->mask || !create) return d_->mask;
  auto mask = New<Picture>(d_->image.width(), d_->image.height(), 32);
  mask->d_->hres = d_->hres;
  mask->d_->vres = d_->vres;
  if (d_->alpha) {
    // Move the alpha into the new mask; the colour plane becomes opaque.
    QImage& plane = PictureInternals::WritablePlane(*this);
    mask->d_->image = greyImage(plane);
    for (int y = 0; y < plane.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(plane.scanLine(y));
      for (int x = 0; x < plane.width(); ++x) {
        const QRgb c = qUnpremultiply(row[x]);
        row[x] = qRgb(qRed(c), qGreen(c), qBlue(c));
      }
    }
    d_->alpha = false;
  } else {
    mask->d_->image.fill(0xFF000000);  // all shown
  }
  d_->mask = mask;
  noteChange();
  return d_->mask;
}

void Picture::ApplyMask(const Ref<Picture>& mask) {
  if (!mask) throw NilObjectException(QStringLiteral("ApplyMask needs a mask picture"));
  if (IsImageSet())
    throw UnsupportedOperationException(QStringLiteral("A picture made of several bitmaps has no mask"));
  QImage m = mask->ToQImage();
  const int w = d_->image.width();
  const int h = d_->image.height();
  if (m.size() != QSize(w, h)) m = m.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  m = m.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (d_->alpha) {
    QImage& plane = PictureInternals::WritablePlane(*this);
    for (int y = 0; y < h; ++y) {
      const QRgb* mr = reinterpret_cast<const QRgb*>(m.constScanLine(y));
      QRgb* row = reinterpret_cast<QRgb*>(plane.scanLine(y));
      for (int x = 0; x < w; ++x) {
        // A pixel nothing was drawn on has no colour to show: the mask
        // leaves it empty rather than opaque black.
        if (qAlpha(row[x]) == 0) continue;
        const QRgb c = qUnpremultiply(row[x]);
        row[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), 255 - greyOverWhite(mr[x])));
      }
    }
  } else {
    Ref<Picture> own = Mask(true);
    QImage& plane = PictureInternals::WritablePlane(*own);
    for (int y = 0; y < h; ++y) {
      const QRgb* mr = reinterpret_cast<const QRgb*>(m.constScanLine(y));
      QRgb* row = reinterpret_cast<QRgb*>(plane.scanLine(y));
      for (int x = 0; x < w; ++x) {
        const int g = greyOverWhite(mr[x]);
        row[x] = qRgb(g, g, g);
      }
    }
  }
}

Ref<Picture> Picture::CopyMask() {
  if (IsImageSet())
    throw UnsupportedOperationException(QStringLiteral("A picture made of several bitmaps has no mask"));
  auto out = New<Picture>(d_->image.width(), d_->image.height(), 32);
  out->d_->hres = d_->hres;
  out->d_->vres = d_->vres;
  out->d_->image = greyImage(PictureInternals::Drawable(*this));
  return out;
}

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

Ref<fw::RGBSurface> Picture::RGBSurface() {
  if (IsImageSet()) return nullptr;
  return New<fw::RGBSurface>(self());
}

Color RGBSurface::Pixel(int x, int y) const {
  const QImage& img = PictureInternals::Plane(*picture_);
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
    throw OutOfBoundsException(QStringLiteral("Pixel (%1, %2) lies outside the picture").arg(x).arg(y));
  const QRgb c = qUnpremultiply(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
  return Color::RGB(qRed(c), qGreen(c), qBlue(c), 255 - qAlpha(c));
}

void RGBSurface::Pixel(int x, int y, Color color) {
  QImage& img = PictureInternals::WritablePlane(*picture_);
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
    throw OutOfBoundsException(QStringLiteral("Pixel (%1, %2) lies outside the picture").arg(x).arg(y));
  reinterpret_cast<QRgb*>(img.scanLine(y))[x] =
      qPremultiply(qRgba(color.Red(), color.Green(), color.Blue(), 255 - color.Alpha()));
}

// ---------------------------------------------------------------------------
// Image sets
// ---------------------------------------------------------------------------

Ref<Picture> Picture::BestRepresentation(double width, double height, double scale) {
  if (!IsImageSet()) return self();
  const double needW = width * scale;
  const double needH = height * scale;
  // Bitmaps are sorted by area, smallest first.
  for (const Ref<Picture>& b : d_->bitmaps)
    if (b->Width() >= needW && b->Height() >= needH) return b;
  return d_->bitmaps.back();
}

int Picture::ImageCount() const { return IsImageSet() ? int(d_->bitmaps.size()) : 1; }

Ref<Picture> Picture::ImageAt(int index) {
  if (index < 0 || index >= ImageCount())
    throw OutOfBoundsException(QStringLiteral("No bitmap at index %1").arg(index));
  return IsImageSet() ? d_->bitmaps[size_t(index)] : self();
}

// ---------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------

QImage Picture::ToQImage() {
  if (IsImageSet()) return d_->bitmaps.back()->ToQImage();
  return PictureInternals::Drawable(*this);
}

QByteArray Picture::ToData(Formats format, int quality) {
  QImage img = ToQImage();
  if (format != Formats::PNG) {
    // No alpha in these formats: show the picture over white.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, img);
    p.end();
    img = flat;
  } else {
    img = img.convertToFormat(QImage::Format_ARGB32);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, formatName(format), quality))
    throw UnsupportedFormatException(QStringLiteral("Cannot encode the picture as %1")
                                         .arg(QLatin1String(formatName(format))));
  return bytes;
}

// Written whole: a full disk leaves the old file as it was, and a pipe or a
// device in the file's place is refused (an open would wait on it for good).
void Picture::Save(const QString& path, Formats format, int quality) {
  const QByteArray bytes = ToData(format, quality);
  QString why;
  if (!WriteWhole(path, bytes, why))
    throw IOException(QStringLiteral("Cannot write the picture file %1: %2").arg(path, why));
}

// ---------------------------------------------------------------------------
// Internals
// ---------------------------------------------------------------------------

QImage& PictureInternals::PaintTarget(Picture& p) {
  p.d_->markDrawn();
  return p.d_->image;
}

const QPaintDevice* PictureInternals::FontDevice(Picture& p) { return &p.d_->image; }

void PictureInternals::Touch(Picture& p) { p.d_->markDrawn(); }

const QImage& PictureInternals::Plane(Picture& p) {
  if (p.d_->graphics) p.d_->graphics->suspend();
  return p.d_->image;
}

QImage& PictureInternals::WritablePlane(Picture& p) {
  if (p.d_->graphics) p.d_->graphics->suspend();
  p.d_->markDrawn();
  return p.d_->image;
}

const QImage& PictureInternals::Drawable(Picture& p) {
  Picture::Data& d = *p.d_;
  if (!d.mask) return Plane(p);
  Picture& mask = *d.mask;
  const QImage& plane = Plane(p);
  const QImage& grey = Drawable(mask);
  const uint64_t version = d.current(), maskVersion = mask.d_->current();
  if (d.compositeVersion == version && d.compositeMaskVersion == maskVersion) return d.composite;
  QImage out(plane.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < plane.height(); ++y) {
    const QRgb* c = reinterpret_cast<const QRgb*>(plane.constScanLine(y));
    const QRgb* m = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < plane.width(); ++x) {
      const int a = 255 - greyOverWhite(m[x]);
      // Premultiplied: scale every channel by the mask's opacity.
      const QRgb px = c[x];
      o[x] = qRgba(qRed(px) * a / 255, qGreen(px) * a / 255, qBlue(px) * a / 255,
                   qAlpha(px) * a / 255);
    }
  }
  d.composite = out;
  d.compositeVersion = version;
  d.compositeMaskVersion = maskVersion;
  return d.composite;
}

QFont MakeFont(const QString& name, double size, int unit, bool bold, bool italic, bool underline,
               const QPaintDevice* device, double defaultScale) {
  const QFont app = QGuiApplication::font();
  // The settings over the application's family alone, every other attribute
  // Qt's default: drawn text does not take the application font's other
  // attributes. The size is this device's.
  QFont f = SettingsFont(name, 0, bold, italic, underline).resolve(QFont(app.family()));
  double px = size;
  if (!(std::isfinite(px) && px > 0)) {
    if (app.pixelSize() > 0) {
      px = app.pixelSize();
    } else {
      const QScreen* screen = QGuiApplication::primaryScreen();
      px = app.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    }
    if (std::isfinite(defaultScale) && defaultScale > 0) px *= defaultScale;
  } else if (unit == 3) {
    px = size * 72;  // inches
  } else if (unit == 4) {
    px = size * 72 / 25.4;  // millimetres
  }
  const int dpi = device ? device->logicalDpiY() : 72;
  f.setPointSizeF(std::max(0.01, px * 72.0 / (dpi > 0 ? dpi : 72)));
  // Unhinted advances keep text widths the same at every scale factor.
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

}  // namespace fw
