#pragma once
// What the four icon stores share: looking an icon up in a set carried as a
// resource, rendering an icon's SVG text through KestovaSVG and tinting the
// result. Internal to the icon stores.

#include "framework/core/Ref.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace fw {
class ColorGroup;
class Picture;
}  // namespace fw

namespace KestovaIconSet {

// One set as the build compiled it into the library: an index of its groups
// and icons over the icons' texts. Load finds the groups; a group's icons
// are read from the index when its names are first asked for (a look-up
// before that reads only the icon's own line), and an icon's text
// (packed on its own) is unpacked when it is asked for. The generator
// (generator/IconSetGenerator.cpp) describes the format. Main thread only.
class Index {
 public:
  // A style of an icon in styles: its key and where its text lies (length
  // -1: the style has no 24-pixel text).
  struct Style {
    QString key;
    int64_t offset = 0;
    int64_t length = -1;
  };
  // Where an icon's text lies; for an icon in styles, its styles in order.
  struct Entry {
    int64_t offset = 0;
    int64_t length = 0;
    std::vector<Style> styles;
  };

  // The set "<name>" compiled into the library. IOException when its
  // resources are missing or the index does not read (a build fault; a
  // group's own lines are checked when they are read).
  static std::unique_ptr<Index> Load(const QString& name);

  // The names of a group, in the set's order; a flat set has one group, the
  // empty key. KeyNotFoundException "Key not found: <group>" (the text of a
  // JSONItem look-up) for a group the set lacks.
  const QStringList& Names(const QString& group) const;
  // The icon of the group, or nullptr when the group lacks the name;
  // KeyNotFoundException as Names for an unknown group. Before the group's
  // names are asked for, it reads the icon's own line only.
  const Entry* Find(const QString& group, const QString& name) const;
  // The icon's text, or a style's. IOException when it does not unpack (a
  // build fault).
  QString Text(const Entry& entry) const;
  QString Text(const Style& style) const;

 private:
  struct Group {
    const char* lines = nullptr;  // the group's icon lines in the index
    int64_t linesSize = 0;
    int64_t count = 0;
    // Read on the group's first use.
    bool read = false;
    QStringList names;
    std::vector<Entry> entries;   // in the order of names
    QHash<QString, int> lookup;   // name -> entry, made on the first Find after the group was read
    // Icons Find read on their own before the group was read.
    std::map<QString, Entry> found;
  };
  Group& knownGroup(const QString& key) const;
  // The group, read (and its lines checked) on its first use.
  Group& group(const QString& key) const;
  QString unpack(int64_t offset, int64_t length) const;

  QString name_;
  mutable QHash<QString, Group> groups_;
  const char* data_ = nullptr;
  int64_t dataSize_ = 0;
  QByteArray indexUnpacked_, dataUnpacked_;  // only when the resources were compressed
};

// KestovaSVG::Render of the text at width x height cut toward zero to whole
// pixels, then tinted when a colour is given. Nil when the service makes no
// picture; the service's own failures reach the caller. Pictures are kept
// between runs (fw::PersistentCache "icons"), so a later run reads the same
// pixels back instead of parsing the SVG again.
fw::Ref<fw::Picture> Render(const QString& svg, double width, double height,
                            const fw::Ref<fw::ColorGroup>& color);
// The text of the group's icon in the set. KeyNotFoundException "Icon name
// '<name>' does not exist." for a name the group lacks, RuntimeException for
// an icon without a text.
QString IconText(const Index& index, const QString& group, const QString& name);

// Render of an icon of a set of this library, kept under its name
// ("<set>/<group>/<name>"): svgText gives its text (or raises the store's
// error) and is called only when the picture is not kept, so a later run
// neither looks the icon up nor unpacks its text.
fw::Ref<fw::Picture> RenderNamed(const QString& name, const std::function<QString()>& svgText, double width,
                                 double height, const fw::Ref<fw::ColorGroup>& color);

// A picture of the rendered one's size in the colour of the current
// appearance wherever the rendered picture is dark, fading with its grey
// levels, transparent where it is white or clear. The icon's own colours
// are dropped: only its darkness counts.
fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& rendered, const fw::Ref<fw::ColorGroup>& color);

}  // namespace KestovaIconSet
