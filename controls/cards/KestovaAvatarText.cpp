/*
 * Shortens a name to its initials and searches for a font size by measuring text on a scratch
 * picture, from size 1 upwards.
 */
#include "controls/cards/KestovaAvatarText.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Text.h"

#include <QStringList>

namespace KestovaAvatarText {

QString getInitials(const QString& name) {
  QString initials;
  // Repeated spaces yield empty words, which are skipped: "ada  lee" gives "AL".
  for (const QString& word : name.split(QLatin1Char(' ')))
    if (!word.isEmpty()) initials += fw::Left(word, 1).toUpper();
  return initials;
}

int getFontSize(const QString& text, double maxHeight, double maxWidth) {
  auto scratch = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = scratch->Graphics();
  // Known cost: up to 998 measurements per call.
  for (int size = 1; size <= 998; ++size) {
    g.FontSize(size);
    if (g.TextWidth(text) > maxWidth || g.TextHeight(text, maxWidth) > maxHeight) return size;
  }
  // Reached when even size 998 exceeds neither limit.
  return 0;
}

}  // namespace KestovaAvatarText
