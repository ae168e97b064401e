#pragma once
// The content of the font pickers' favourites file, "<executable
// name>.fonts.xml": the fonts that are favourites or recent, and the recent
// ones in order. Every picker of an application shares the file. A picker
// reads it once as it opens; at each save it reads the file again as it
// stands and writes back the change it made since its own last save
// (Merge), so no picker's save erases what another saved meanwhile.
//
// The file: a root element (its name is not read) holding one element per
// font with "name", "favorite" and "recent" ("True"/"False", read ignoring
// case) and "recentOrder" (0 the most recent, -1 when not recent; read as
// its leading number, truncated). Names are told apart ignoring case.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct KestovaFontFavourites {
  struct Font {
    QString name;
    bool favorite = false;
  };
  // Every font with a flag, each name once (letter case ignored), in the
  // order its element is written. Both lists change through Add only.
  std::vector<Font> fonts;
  // The recent ones among them, most recent first.
  QStringList recents;

  // Adds the font (or, for a name already held, its flag) at the end.
  void Add(const QString& name, bool favorite, bool recent);
  bool IsFavorite(const QString& name) const;
  bool IsRecent(const QString& name) const;
  // The place among the recents, -1 when not recent.
  int RecentIndex(const QString& name) const;

  // The key two names that differ only in letter case share.
  static QString Folded(const QString& name) { return name.toCaseFolded(); }
  bool operator==(const KestovaFontFavourites& other) const;

  // The file as it stands; nullopt when it cannot be read, is no XML or has
  // no root element (a missing file included).
  static std::optional<KestovaFontFavourites> Read(const QString& nativePath);
  // Replaces the file whole, atomically: a failed write (RuntimeException)
  // leaves the old file as it was.
  void Write(const QString& nativePath) const;

  // `file` with one picker's change applied: what the picker held at its
  // last save or its opening (`before`) against what it holds now (`after`).
  // A favourite the picker set or cleared is set or cleared; a font it took
  // out of its recents goes out; the fonts it brought to the front of its
  // recents (new ones, or ones it moved; `picked` is a font it made the most
  // recent again, which no comparison of the two lists shows when it already
  // was) lead, in its order, before the file's others. Everything the
  // picker left alone stays as the file has it. The picker's fonts are
  // written first, in its order, then the file's others in theirs.
  static KestovaFontFavourites Merge(const KestovaFontFavourites& file, const KestovaFontFavourites& before,
                                     const KestovaFontFavourites& after, const QString& picked = {});

  // Where each folded name stands in fonts and in recents: a file of many
  // thousand names reads, merges and writes in time linear in its length.
  QHash<QString, size_t> fontAt;
  QHash<QString, int> recentAt;
};
