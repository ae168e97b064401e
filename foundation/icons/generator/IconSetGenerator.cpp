// Build-time tool: turns the pinned icon packages in node_modules into the
// four icon sets that the icon stores carry as resources.
//
//   kestova_icongen <node_modules> <output folder>
//
// Writes, per set (fontawesome, bootstrap-icons, lineicons, material-icons),
// "<set>.index" and "<set>.data": the data file holds every icon's text one
// after another, each packed on its own (qCompress), the index names each
// group and icon with where its packed text lies, so a store looks an icon
// up and unpacks it without reading the whole set. Format of
// the index (UTF-8, one record a line, fields split by tabs):
//
//   kestova-icon-index 1
//   G <group key> <icon count> <bytes of the group's I lines that follow>
//   I <name> <byte offset in the data> <packed byte length> [<styles>]
//
// A flat set is one group with the empty key. The group's byte count lets a
// store skip groups it has not been asked for. Groups and icons keep the
// order of the set; SVG texts are copied unchanged.
//
// An icon is its SVG text, or, where it comes in styles (Material), one SVG
// text per style: the styles field lists them in order as "<key>:<packed
// byte length>" split by commas, their texts lying one after another from
// the offset; "<key>:-" is a style without a 24-pixel text.
//
// Fails (exit code 1, a message on standard error) when a package folder is
// missing or holds no icons, so a broken install stops the build instead of
// shipping an empty set.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
  return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail(QStringLiteral("cannot write %1").arg(path));
  if (f.write(bytes) != bytes.size()) fail(QStringLiteral("cannot write %1").arg(path));
}

// A field of the index may hold neither the field nor the record separator
// (nor, in the styles list, a comma or a colon).
QByteArray field(const QString& text, bool inList = false) {
  if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
      (inList && (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char(':')))))
    fail(QStringLiteral("icon, group or style name '%1' holds a tab, a line break, a comma or a colon").arg(text));
  return text.toUtf8();
}

using Groups = QList<QPair<QString, QJsonObject>>;  // group key -> name -> SVG text or styles

// Writes "<set>.index" and "<set>.data" (format above).
void writeIndexed(const QDir& out, const QString& set, const Groups& groups) {
  QByteArray index("kestova-icon-index 1\n");
  QByteArray data;
  for (const auto& [group, icons] : groups) {
    QByteArray lines;
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
      QByteArray text, styles;
      if (it.value().isObject()) {
        // style -> {"24px": SVG}: each style's text packed on its own.
        const QJsonObject object = it.value().toObject();
        QByteArrayList list;
        for (auto style = object.constBegin(); style != object.constEnd(); ++style) {
          const QJsonObject sizes = style.value().toObject();
          if (!sizes.contains(QStringLiteral("24px"))) {
            list << field(style.key(), true) + ":-";
            continue;
          }
          const QByteArray packed = qCompress(sizes.value(QStringLiteral("24px")).toString().toUtf8(), 9);
          list << field(style.key(), true) + ':' + QByteArray::number(packed.size());
          text += packed;
        }
        styles = list.join(',');
      } else {
        // Packed one by one: a third of the size, and an icon unpacks alone.
        text = qCompress(it.value().toString().toUtf8(), 9);
      }
      lines += "I\t" + field(it.key()) + '\t' + QByteArray::number(data.size()) + '\t' +
               QByteArray::number(text.size());
      if (it.value().isObject()) lines += '\t' + styles;
      lines += '\n';
      data += text;
    }
    index += "G\t" + field(group) + '\t' + QByteArray::number(icons.size()) + '\t' +
             QByteArray::number(lines.size()) + '\n' + lines;
  }
  writeFile(out.filePath(set + QStringLiteral(".index")), index);
  writeFile(out.filePath(set + QStringLiteral(".data")), data);
}

// The groups of a set whose top level is group key -> name -> value.
Groups grouped(const QJsonObject& set) {
  Groups groups;
  for (auto it = set.constBegin(); it != set.constEnd(); ++it) groups.append({it.key(), it.value().toObject()});
  return groups;
}

// name (file name without ".svg") -> SVG text, for every SVG file of a folder.
QJsonObject svgFolder(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists()) fail(QStringLiteral("missing icon folder %1").arg(folder));
  QJsonObject icons;
  const QStringList files = dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
  for (const QString& file : files)
    icons.insert(QFileInfo(file).completeBaseName(), QString::fromUtf8(readFile(dir.filePath(file))));
  if (icons.isEmpty()) fail(QStringLiteral("no icons in %1").arg(folder));
  return icons;
}

// Font Awesome Free: one group per style folder.
QJsonObject fontAwesome(const QString& modules) {
  const QString base = modules + QStringLiteral("/@fortawesome/fontawesome-free/svgs/");
  QJsonObject set;
  for (const char* style : {"brands", "solid", "regular"})
    set.insert(QLatin1String(style), svgFolder(base + QLatin1String(style)));
  return set;
}

// Bootstrap Icons: one flat group.
QJsonObject bootstrapIcons(const QString& modules) {
  return svgFolder(modules + QStringLiteral("/bootstrap-icons/icons"));
}

// Lineicons: the package's category folders ("Food and Restaurant") become
// keys in lower case with hyphens ("food-and-restaurant").
QJsonObject lineicons(const QString& modules) {
  const QDir root(modules + QStringLiteral("/lineicons/svg-files"));
  if (!root.exists()) fail(QStringLiteral("missing icon folder %1").arg(root.path()));
  QJsonObject set;
  for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString key = folder.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('-'));
    set.insert(key, svgFolder(root.filePath(folder)));
  }
  if (set.isEmpty()) fail(QStringLiteral("no icon categories in %1").arg(root.path()));
  return set;
}

// Material icons: category -> name -> style key -> {"24px": SVG}. The
// package keeps one folder per icon with one file per style, and lists each
// icon's categories in data.json; the first category is the icon's. Three
// categories of the package have no place among the store's seventeen and
// go to the classic category of their best-known icons.
QJsonObject materialIcons(const QString& modules) {
  const QString base = modules + QStringLiteral("/@material-icons/svg");
  const QJsonDocument data = QJsonDocument::fromJson(readFile(base + QStringLiteral("/data.json")));
  const QJsonArray list = data.object().value(QStringLiteral("icons")).toArray();
  if (list.isEmpty()) fail(QStringLiteral("no icons listed in %1/data.json").arg(base));

  static const QMap<QString, QString> moved = {
      {QStringLiteral("search"), QStringLiteral("action")},
      {QStringLiteral("shopping"), QStringLiteral("action")},
      {QStringLiteral("math"), QStringLiteral("editor")},
  };
  static const QStringList categories = {
      QStringLiteral("action"),       QStringLiteral("alert"),   QStringLiteral("av"),
      QStringLiteral("communication"), QStringLiteral("content"), QStringLiteral("device"),
      QStringLiteral("editor"),       QStringLiteral("file"),    QStringLiteral("hardware"),
      QStringLiteral("home"),         QStringLiteral("image"),   QStringLiteral("maps"),
      QStringLiteral("navigation"),   QStringLiteral("notification"), QStringLiteral("places"),
      QStringLiteral("social"),       QStringLiteral("toggle")};
  // package file -> store style key
  static const QList<QPair<QString, QString>> styles = {
      {QStringLiteral("baseline.svg"), QStringLiteral("materialicons")},
      {QStringLiteral("outline.svg"), QStringLiteral("materialiconsoutlined")},
      {QStringLiteral("round.svg"), QStringLiteral("materialiconsround")},
      {QStringLiteral("sharp.svg"), QStringLiteral("materialiconssharp")},
      {QStringLiteral("twotone.svg"), QStringLiteral("materialiconstwotone")},
  };

  QMap<QString, QJsonObject> byCategory;
  for (const QJsonValue& entry : list) {
    const QJsonObject icon = entry.toObject();
    const QString name = icon.value(QStringLiteral("name")).toString();
    const QJsonArray cats = icon.value(QStringLiteral("categories")).toArray();
    if (name.isEmpty() || cats.isEmpty()) fail(QStringLiteral("icon without name or category in data.json"));
    QString category = cats.first().toString();
    category = moved.value(category, category);
    if (!categories.contains(category)) fail(QStringLiteral("icon %1 has unknown category %2").arg(name, category));
    QJsonObject variants;
    for (const auto& [file, key] : styles) {
      const QString path = base + QStringLiteral("/svg/") + name + QLatin1Char('/') + file;
      if (!QFileInfo::exists(path)) continue;  // a style the icon lacks
      QJsonObject sizes;
      sizes.insert(QStringLiteral("24px"), QString::fromUtf8(readFile(path)));
      variants.insert(key, sizes);
    }
    if (variants.isEmpty()) fail(QStringLiteral("icon %1 has no SVG file").arg(name));
    byCategory[category].insert(name, variants);
  }
  QJsonObject set;
  for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it) set.insert(it.key(), it.value());
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: kestova_icongen <node_modules> <output folder>\n");
    return 2;
  }
  const QString modules = args.at(1);
  const QDir out(args.at(2));
  try {
    if (!QDir().mkpath(out.path())) fail(QStringLiteral("cannot make %1").arg(out.path()));
    writeIndexed(out, QStringLiteral("fontawesome"), grouped(fontAwesome(modules)));
    writeIndexed(out, QStringLiteral("bootstrap-icons"), {{QString(), bootstrapIcons(modules)}});
    writeIndexed(out, QStringLiteral("lineicons"), grouped(lineicons(modules)));
    writeIndexed(out, QStringLiteral("material-icons"), grouped(materialIcons(modules)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestova_icongen: %s (run './kestova setup' to install the pinned packages)\n", e.what());
    return 1;
  }
  return 0;
}
