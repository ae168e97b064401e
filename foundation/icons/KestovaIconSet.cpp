#include "foundation/icons/KestovaIconSet.h"

#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QResource>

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

int64_t number(const QByteArray& text, bool& ok) {
  bool converted = false;
  const int64_t value = text.toLongLong(&converted);
  ok = ok && converted && value >= 0;
  return value;
}

}  // namespace

std::unique_ptr<Index> Index::Load(const QString& name) {
  static const bool registered = (initIconData(), true);
  (void)registered;
  const QString base = QStringLiteral(":/kestova-icons/") + name;
  auto index = std::make_unique<Index>();
  const char* indexBytes = nullptr;
  int64_t indexSize = 0;
  QByteArray indexKeep;
  if (!resourceBytes(base + QStringLiteral(".index"), indexBytes, indexSize, indexKeep) ||
      !resourceBytes(base + QStringLiteral(".data"), index->data, index->dataSize, index->unpacked))
    throw fw::IOException(QStringLiteral("The icon set ") + name + QStringLiteral(" is not in the program."));

  // A broken index is a build fault: it fails the whole set, never one icon.
  const auto damaged = [&name] {
    return fw::IOException(QStringLiteral("The icon set ") + name + QStringLiteral(" has a damaged index."));
  };
  const QByteArray text = QByteArray::fromRawData(indexBytes, qsizetype(indexSize));
  const QList<QByteArray> lines = text.split('\n');
  if (lines.isEmpty() || lines.first() != "kestova-icon-index 1") throw damaged();
  Group* current = nullptr;
  int64_t expected = 0;
  QHash<QByteArray, QStringList> keyLists;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines.at(i);
    if (line.isEmpty()) continue;
    const QList<QByteArray> fields = line.split('\t');
    bool ok = true;
    if (fields.first() == "G" && fields.size() == 3) {
      if (current && qsizetype(expected) != current->names.size()) throw damaged();
      const QString key = QString::fromUtf8(fields.at(1));
      if (index->groups.contains(key)) throw damaged();
      current = &index->groups[key];
      expected = number(fields.at(2), ok);
      current->names.reserve(qsizetype(expected));
      current->entries.reserve(size_t(expected));
    } else if (fields.first() == "I" && (fields.size() == 4 || fields.size() == 5) && current) {
      Entry entry;
      entry.offset = number(fields.at(2), ok);
      entry.length = number(fields.at(3), ok);
      if (fields.size() == 5) {
        // Most icons of a set list the same keys: one shared list for them.
        QStringList& keys = keyLists[fields.at(4)];
        if (keys.isEmpty())
          for (const QByteArray& key : fields.at(4).split(',')) keys << QString::fromUtf8(key);
        entry.keys = keys;
      }
      if (entry.offset > index->dataSize || entry.length > index->dataSize - entry.offset) ok = false;
      current->names << QString::fromUtf8(fields.at(1));
      current->entries.push_back(std::move(entry));
    } else {
      ok = false;
    }
    if (!ok) throw damaged();
  }
  if (current && qsizetype(expected) != current->names.size()) throw damaged();
  return index;
}

const Index::Group& Index::group(const QString& key) const {
  const auto it = groups.constFind(key);
  if (it == groups.constEnd()) throw fw::KeyNotFoundException(QStringLiteral("Key not found: %1").arg(key));
  return it.value();
}

const QStringList& Index::Names(const QString& key) const { return group(key).names; }

const Index::Entry* Index::Find(const QString& key, const QString& name) const {
  const Group& g = group(key);
  if (g.lookup.isEmpty() && !g.names.isEmpty()) {
    g.lookup.reserve(g.names.size());
    for (qsizetype i = 0; i < g.names.size(); ++i) g.lookup.insert(g.names.at(i), int(i));
  }
  const auto it = g.lookup.constFind(name);
  return it == g.lookup.constEnd() ? nullptr : &g.entries[size_t(it.value())];
}

QString Index::Text(const Entry& entry) const {
  return QString::fromUtf8(data + entry.offset, qsizetype(entry.length));
}

fw::Ref<fw::Picture> Render(const QString& svg, double width, double height,
                            const fw::Ref<fw::ColorGroup>& color) {
  // Whole pixels toward zero; a size below one pixel gives no picture.
  const double w = std::trunc(width), h = std::trunc(height);
  if (!(w >= 1 && h >= 1 && w <= fw::Picture::kMaxSide && h <= fw::Picture::kMaxSide)) return nullptr;
  fw::Ref<fw::Picture> picture = KestovaSVG::Render(svg, int64_t(w), int64_t(h));
  if (!color || !picture) return picture;
  return Tint(picture, color);
}

fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& rendered, const fw::Ref<fw::ColorGroup>& color) {
  if (!rendered || !color) return rendered;
  const int w = rendered->Width(), h = rendered->Height();
  auto fill = fw::New<fw::Picture>(w, h);
  fw::Graphics& fg = fill->Graphics();
  fg.DrawingColor(color->Value());
  fg.FillRectangle(0, 0, fg.Width(), fg.Height());

  // The icon over opaque white: black where it draws, white where it does not.
  auto mask = fw::New<fw::Picture>(w, h);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  mg.DrawPicture(rendered, 0, 0);
  fill->ApplyMask(mask);
  return fill;
}

}  // namespace KestovaIconSet
