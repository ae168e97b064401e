#include "foundation/base/KestovaPictureOps.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/icons/KestovaIconSet.h"

#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/PersistentCache.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/FontIdentity.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <charconv>
#include <cstring>

#include <cmath>

// The sets live in this library's resources; registering them explicitly
// keeps them there when the library is linked statically too. Q_INIT_RESOURCE
// must stand outside any namespace.
static void initIconData() { Q_INIT_RESOURCE(kestova_icon_data); }

namespace KestovaIconSet {

namespace {

// The bytes of a resource: in place when stored uncompressed (as the build
// stores the sets), otherwise unpacked into keep.
bool resourceBytes(const QString& path, const char*& bytes, int64_t& size, QByteArray& keep) {
  const QResource resource(path);
  if (!resource.isValid()) return false;
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    bytes = reinterpret_cast<const char*>(resource.data());
    size = resource.size();
  } else {
    keep = resource.uncompressedData();
    bytes = keep.constData();
    size = keep.size();
  }
  return true;
}

// The fields of one index line (without its line break), split by tabs.
struct Fields {
  const char* at[5];
  qsizetype size[5];
  int count = 0;
};

bool splitLine(const char* begin, const char* end, Fields& f) {
  f.count = 0;
  const char* p = begin;
  while (true) {
    if (f.count == 5) return false;
    const char* tab = static_cast<const char*>(std::memchr(p, '\t', size_t(end - p)));
    const char* stop = tab ? tab : end;
    f.at[f.count] = p;
    f.size[f.count] = stop - p;
    ++f.count;
    if (!tab) return true;
    p = tab + 1;
  }
}

bool number(const char* at, qsizetype size, int64_t& value) {
  const std::from_chars_result r = std::from_chars(at, at + size, value);
  return r.ec == std::errc() && r.ptr == at + size && size > 0 && value >= 0;
}

fw::IOException damaged(const QString& name) {
  return fw::IOException(QStringLiteral("The icon set ") + name + QStringLiteral(" has a damaged index."));
}

}  // namespace

std::unique_ptr<Index> Index::Load(const QString& name) {
  static const bool registered = (initIconData(), true);
  (void)registered;
  const QString base = QStringLiteral(":/kestova-icons/") + name;
  auto index = std::make_unique<Index>();
  index->name_ = name;
  const char* bytes = nullptr;
  int64_t size = 0;
  if (!resourceBytes(base + QStringLiteral(".index"), bytes, size, index->indexUnpacked_) ||
      !resourceBytes(base + QStringLiteral(".data"), index->data_, index->dataSize_, index->dataUnpacked_))
    throw fw::IOException(QStringLiteral("The icon set ") + name + QStringLiteral(" is not in the program."));

  // Only the group lines: each gives the length of its icon lines to skip.
  static constexpr char kHeader[] = "kestova-icon-index 1\n";
  const char* p = bytes;
  const char* const end = bytes + size;
  if (size < int64_t(sizeof kHeader - 1) || std::memcmp(p, kHeader, sizeof kHeader - 1) != 0) throw damaged(name);
  p += sizeof kHeader - 1;
  while (p < end) {
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    if (!eol) throw damaged(name);
    Fields f;
    Group group;
    if (!splitLine(p, eol, f) || f.count != 4 || f.size[0] != 1 || f.at[0][0] != 'G' ||
        !number(f.at[2], f.size[2], group.count) || !number(f.at[3], f.size[3], group.linesSize) ||
        group.linesSize > end - (eol + 1))
      throw damaged(name);
    group.lines = eol + 1;
    p = group.lines + group.linesSize;
    const QString key = QString::fromUtf8(f.at[1], f.size[1]);
    if (index->groups_.contains(key)) throw damaged(name);
    index->groups_.insert(key, std::move(group));
  }
  return index;
}

namespace {

// One icon line (p up to its line break eol) into entry and name; false when
// it does not read or points outside the data. styleKeys holds one string
// per style key, shared by the icons read with it.
bool readIconLine(const char* p, const char* eol, int64_t dataSize, QHash<QByteArray, QString>& styleKeys,
                  Index::Entry& entry, QString& name) {
  Fields f;
  if (!splitLine(p, eol, f) || f.count < 4 || f.size[0] != 1 || f.at[0][0] != 'I' ||
      !number(f.at[2], f.size[2], entry.offset) || !number(f.at[3], f.size[3], entry.length) ||
      entry.offset > dataSize || entry.length > dataSize - entry.offset)
    return false;
  if (f.count == 5) {
    // "<key>:<length>" or "<key>:-", the texts one after another.
    int64_t at = entry.offset;
    for (const QByteArray& item : QByteArray::fromRawData(f.at[4], f.size[4]).split(',')) {
      const qsizetype colon = item.lastIndexOf(':');
      if (colon <= 0) return false;
      Index::Style style;
      const QByteArray key = item.left(colon);
      QString& shared = styleKeys[key];
      if (shared.isEmpty()) shared = QString::fromUtf8(key);
      style.key = shared;
      const QByteArray length = item.mid(colon + 1);
      if (length != "-") {
        if (!number(length.constData(), length.size(), style.length)) return false;
        style.offset = at;
        at += style.length;
      }
      entry.styles.push_back(std::move(style));
    }
    if (at != entry.offset + entry.length) return false;
  }
  name = QString::fromUtf8(f.at[1], f.size[1]);
  return true;
}

}  // namespace

Index::Group& Index::knownGroup(const QString& key) const {
  const auto it = groups_.find(key);
  if (it == groups_.end()) throw fw::KeyNotFoundException(QStringLiteral("Key not found: %1").arg(key));
  return it.value();
}

Index::Group& Index::group(const QString& key) const {
  Group& g = knownGroup(key);
  if (g.read) return g;

  QStringList names;
  std::vector<Entry> entries;
  names.reserve(qsizetype(g.count));
  entries.reserve(size_t(g.count));
  QHash<QByteArray, QString> styleKeys;
  const char* p = g.lines;
  const char* const end = g.lines + g.linesSize;
  while (p < end) {
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    if (!eol) throw damaged(name_);
    Entry entry;
    QString iconName;
    if (!readIconLine(p, eol, dataSize_, styleKeys, entry, iconName)) throw damaged(name_);
    names << std::move(iconName);
    entries.push_back(std::move(entry));
    p = eol + 1;
  }
  if (names.size() != qsizetype(g.count)) throw damaged(name_);
  g.names = std::move(names);
  g.entries = std::move(entries);
  g.read = true;
  return g;
}

const QStringList& Index::Names(const QString& key) const { return group(key).names; }

const Index::Entry* Index::Find(const QString& key, const QString& name) const {
  Group& g = knownGroup(key);
  if (!g.read) {
    // A start looks up a few icons of groups of thousands: only the icon's
    // own line is read, found by its name field.
    if (const auto it = g.found.find(name); it != g.found.end()) return &it->second;
    const QByteArray field = "I\t" + name.toUtf8() + '\t';
    const char* p = g.lines;
    const char* const end = g.lines + g.linesSize;
    while (p < end) {
      const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
      if (!eol) throw damaged(this->name_);
      if (eol - p >= field.size() && std::memcmp(p, field.constData(), size_t(field.size())) == 0) {
        Entry entry;
        QString iconName;
        QHash<QByteArray, QString> styleKeys;
        if (!readIconLine(p, eol, dataSize_, styleKeys, entry, iconName)) throw damaged(this->name_);
        return &g.found.emplace(name, std::move(entry)).first->second;
      }
      p = eol + 1;
    }
    return nullptr;
  }
  if (g.lookup.isEmpty() && !g.names.isEmpty()) {
    g.lookup.reserve(g.names.size());
    for (qsizetype i = 0; i < g.names.size(); ++i) g.lookup.insert(g.names.at(i), int(i));
  }
  const auto it = g.lookup.constFind(name);
  return it == g.lookup.constEnd() ? nullptr : &g.entries[size_t(it.value())];
}

QString Index::Text(const Entry& entry) const { return unpack(entry.offset, entry.length); }

QString Index::Text(const Style& style) const {
  return style.length < 0 ? QString() : unpack(style.offset, style.length);
}

QString Index::unpack(int64_t offset, int64_t length) const {
  const auto* packed = reinterpret_cast<const uchar*>(data_ + offset);
  const QByteArray text = qUncompress(packed, qsizetype(length));
  // qUncompress answers a damaged text with an empty one; an empty icon text
  // packs to four zero bytes (its length). A damaged text is a build fault.
  static constexpr char kEmpty[4] = {};
  if (text.isEmpty() && !(length == 4 && std::memcmp(packed, kEmpty, 4) == 0)) throw damaged(name_);
  return QString::fromUtf8(text);
}

namespace {

// Rendered icons are kept between runs, so a start after the first draws
// its icons without parsing SVG. The key holds all a picture depends on:
// the renderer's and the painting libraries' builds, the SVG text, the
// pixel size (the scale factor is in it) and the tint.
// An icon of a set compiled into this library is named instead of its text
// (kind 1): within one build of the library a name stands for one text.
QByteArray storedIconKey(quint8 kind, const QString& svgOrName, int64_t w, int64_t h,
                         const fw::Ref<fw::ColorGroup>& color) {
  static const QByteArray code = fw::PersistentCache::CodeIdentity(
      &storedIconKey, &KestovaSVG::Initialize, &KestovaSuite::MeasuringPicture, &fw::FontSystemIdentity,
      &QImageReader::supportedImageFormats);
  QByteArray key;
  QDataStream out(&key, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  out << code << kind << svgOrName << qint64(w) << qint64(h) << bool(color)
      << (color ? color->Value().ToWord() : 0u);
  return key;
}

// Size, resolution and the premultiplied pixels as drawn: a picture read
// back draws exactly as the rendered one.
QByteArray storedIconValue(const fw::Ref<fw::Picture>& picture) {
  const QImage image = picture->ToQImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray value;
  QDataStream out(&value, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  out << qint32(image.width()) << qint32(image.height()) << qint32(picture->HorizontalResolution())
      << qint32(picture->VerticalResolution());
  for (int y = 0; y < image.height(); ++y)
    out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  return value;
}

// Nil for a value that is no picture.
fw::Ref<fw::Picture> storedIconPicture(const QByteArray& value) {
  QDataStream in(value);
  in.setVersion(QDataStream::Qt_6_0);
  qint32 width = 0, height = 0, hres = 0, vres = 0;
  in >> width >> height >> hres >> vres;
  if (in.status() != QDataStream::Ok || !fw::Picture::Fits(width, height) || hres <= 0 || vres <= 0 ||
      value.size() != 16 + qsizetype(width) * height * 4)
    return nullptr;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) in.readRawData(reinterpret_cast<char*>(image.scanLine(y)), width * 4);
  fw::Ref<fw::Picture> picture = fw::Picture::FromQImage(std::move(image));
  picture->HorizontalResolution(hres);
  picture->VerticalResolution(vres);
  return picture;
}

}  // namespace

namespace {

// Render's way, the key's text (the SVG text, or the icon's name) apart
// from the SVG text, which is read only when the picture is not kept.
fw::Ref<fw::Picture> renderKept(quint8 kind, const QString& keyText, const std::function<QString()>& svgText,
                                double width, double height, const fw::Ref<fw::ColorGroup>& color) {
  // Whole pixels toward zero; a size below one pixel gives no picture.
  const double w = std::trunc(width), h = std::trunc(height);
  if (!fw::Picture::Fits(w, h)) {
    (void)svgText();  // an unknown icon still fails as its store says
    return nullptr;
  }
  // Only where the service would render: before it is ready it makes no
  // picture, and neither does the cache.
  const bool ready = KestovaSVG::IsInitialized() && !keyText.isEmpty();
  fw::PersistentCache& cache = fw::PersistentCache::Named(QStringLiteral("icons"));
  const QByteArray key = ready ? storedIconKey(kind, keyText, int64_t(w), int64_t(h), color) : QByteArray();
  if (ready)
    if (const std::optional<QByteArray> stored = cache.Find(key))
      if (fw::Ref<fw::Picture> picture = storedIconPicture(*stored)) return picture;
  const QString svg = svgText();
  fw::Ref<fw::Picture> picture = KestovaSVG::Render(svg, int64_t(w), int64_t(h));
  if (color && picture) picture = Tint(picture, color);
  if (ready && !svg.isEmpty() && picture) cache.Store(key, storedIconValue(picture));
  return picture;
}

}  // namespace

QString IconText(const Index& index, const QString& group, const QString& name) {
  const Index::Entry* icon = index.Find(group, name);
  if (!icon)
    throw fw::KeyNotFoundException(QStringLiteral("Icon name '") + name + QStringLiteral("' does not exist."));
  QString svg = index.Text(*icon);
  if (svg.isEmpty())
    throw fw::RuntimeException(QStringLiteral("Icon named '") + name +
                               QStringLiteral("' does not appear to have any data."));
  return svg;
}

fw::Ref<fw::Picture> Render(const QString& svg, double width, double height,
                            const fw::Ref<fw::ColorGroup>& color) {
  return renderKept(0, svg, [&svg] { return svg; }, width, height, color);
}

fw::Ref<fw::Picture> RenderNamed(const QString& name, const std::function<QString()>& svgText, double width,
                                 double height, const fw::Ref<fw::ColorGroup>& color) {
  return renderKept(1, name, svgText, width, height, color);
}

fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& rendered, const fw::Ref<fw::ColorGroup>& color) {
  if (!rendered || !color) return rendered;
  return KestovaPictureOps::Tint(rendered, color->Value(), KestovaPictureOps::TintDraw::OwnSize);
}

}  // namespace KestovaIconSet
