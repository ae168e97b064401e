// The font pickers' favourites file: reading, writing, and one picker's
// change applied to the file as it stands.

#include "controls/fontpicker/KestovaFontFavourites.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The folded names of a list, each with its first place.
QHash<QString, int> placesOf(const QStringList& names) {
  QHash<QString, int> places;
  places.reserve(names.size());
  for (int i = 0; i < names.size(); ++i) {
    const QString key = KestovaFontFavourites::Folded(names[i]);
    if (!places.contains(key)) places.insert(key, i);
  }
  return places;
}

int placeIn(const QHash<QString, int>& places, const QString& name) {
  return places.value(KestovaFontFavourites::Folded(name), -1);
}

QString flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. The content
// ---------------------------------------------------------------------------

void KestovaFontFavourites::Add(const QString& name, bool favorite, bool recent) {
  const QString key = Folded(name);
  auto at = fontAt.constFind(key);
  if (at == fontAt.cend()) {
    at = fontAt.insert(key, fonts.size());
    fonts.push_back(Font{name, false});
  }
  Font& font = fonts[*at];
  font.favorite = font.favorite || favorite;
  if (recent && !recentAt.contains(key)) {
    recentAt.insert(key, int(recents.size()));
    recents.push_back(font.name);
  }
}

bool KestovaFontFavourites::IsFavorite(const QString& name) const {
  const auto at = fontAt.constFind(Folded(name));
  return at != fontAt.cend() && fonts[*at].favorite;
}

bool KestovaFontFavourites::IsRecent(const QString& name) const { return RecentIndex(name) >= 0; }

int KestovaFontFavourites::RecentIndex(const QString& name) const { return recentAt.value(Folded(name), -1); }

bool KestovaFontFavourites::operator==(const KestovaFontFavourites& other) const {
  if (fonts.size() != other.fonts.size() || recents != other.recents) return false;
  for (size_t i = 0; i < fonts.size(); ++i)
    if (fonts[i].name != other.fonts[i].name || fonts[i].favorite != other.fonts[i].favorite) return false;
  return true;
}

// ---------------------------------------------------------------------------
// 2. The file
// ---------------------------------------------------------------------------

std::optional<KestovaFontFavourites> KestovaFontFavourites::Read(const QString& nativePath) {
  try {
    fw::XMLDocument doc;
    doc.PreserveWhitespace(false);
    doc.LoadXMLFile(nativePath);
    fw::Ref<fw::XMLNode> root = doc.DocumentElement();
    if (!root) return std::nullopt;
    KestovaFontFavourites out;
    std::vector<std::pair<int64_t, QString>> recent;
    const int n = root->ChildCount();
    for (int i = 0; i < n; ++i) {
      fw::Ref<fw::XMLNode> node = root->Child(i);
      if (node->Type() != fw::XMLNode::Types::Element) continue;
      const QString name = node->GetAttribute(QStringLiteral("name"));
      const bool favorite = sameName(node->GetAttribute(QStringLiteral("favorite")), QStringLiteral("true"));
      const bool isRecent = sameName(node->GetAttribute(QStringLiteral("recent")), QStringLiteral("true"));
      if (!favorite && !isRecent) continue;
      out.Add(name, favorite, false);
      if (isRecent)
        recent.emplace_back(fw::TruncToInt64(fw::Val(node->GetAttribute(QStringLiteral("recentOrder")))), name);
    }
    // Equal numbers keep the file's order.
    std::stable_sort(recent.begin(), recent.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& r : recent) out.Add(r.second, false, true);
    return out;
  } catch (const fw::RuntimeException&) {
    return std::nullopt;  // unreadable or not XML
  }
}

void KestovaFontFavourites::Write(const QString& nativePath) const {
  fw::XMLDocument doc;
  fw::Ref<fw::XMLNode> root = doc.AppendChild(doc.CreateElement(QStringLiteral("font")));
  for (const Font& font : fonts) {
    const int order = RecentIndex(font.name);
    if (!font.favorite && order < 0) continue;
    fw::Ref<fw::XMLNode> e = doc.CreateElement(QStringLiteral("font"));
    try {
      e->SetAttribute(QStringLiteral("name"), font.name);
    } catch (const fw::XMLException&) {
      continue;  // a name XML cannot carry stays out, so the rest is saved
    }
    root->AppendChild(e);
    e->SetAttribute(QStringLiteral("favorite"), flag(font.favorite));
    e->SetAttribute(QStringLiteral("recent"), flag(order >= 0));
    e->SetAttribute(QStringLiteral("recentOrder"), QString::number(order));
  }
  doc.SaveXMLFile(nativePath);
}

// ---------------------------------------------------------------------------
// 3. One picker's change applied to the file
// ---------------------------------------------------------------------------

KestovaFontFavourites KestovaFontFavourites::Merge(const KestovaFontFavourites& file,
                                                   const KestovaFontFavourites& before,
                                                   const KestovaFontFavourites& after, const QString& picked) {
  // The fonts the picker brought to the front: the head of its recents
  // before the longest tail that it held before, in the order it held them.
  qsizetype lead = after.recents.size();
  int later = INT_MAX;
  while (lead > 0) {
    const int at = before.RecentIndex(after.recents[lead - 1]);
    if (at < 0 || at >= later) break;
    later = at;
    --lead;
  }
  if (!picked.isEmpty()) lead = std::max<qsizetype>(lead, after.RecentIndex(picked) + 1);
  const QStringList fronted = after.recents.mid(0, lead);
  const QHash<QString, int> frontedAt = placesOf(fronted);

  const auto favorite = [&](const QString& name) {
    const bool was = before.IsFavorite(name), is = after.IsFavorite(name);
    return was != is ? is : file.IsFavorite(name);
  };
  const auto keepsFilesRecent = [&](const QString& name) {
    const bool takenOut = before.IsRecent(name) && !after.IsRecent(name);
    return !takenOut && placeIn(frontedAt, name) < 0;
  };

  KestovaFontFavourites all;
  for (const Font& f : after.fonts) all.Add(f.name, favorite(f.name), false);
  for (const Font& f : file.fonts) all.Add(f.name, favorite(f.name), false);
  QStringList recents = fronted;
  for (const QString& name : file.recents)
    if (keepsFilesRecent(name)) recents.push_back(name);

  // Only fonts with a flag are kept; each recent one in the spelling kept.
  KestovaFontFavourites out;
  const QHash<QString, int> recentPlaces = placesOf(recents);
  for (const Font& f : all.fonts)
    if (f.favorite || placeIn(recentPlaces, f.name) >= 0) out.Add(f.name, f.favorite, false);
  for (const QString& name : recents) out.Add(name, false, true);
  return out;
}
