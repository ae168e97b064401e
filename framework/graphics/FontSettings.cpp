#include "framework/graphics/FontSettings.h"

#include <QGuiApplication>
#include <QScreen>

#include <climits>
#include <cmath>

namespace fw {

bool IsSystemFontName(const QString& name) {
  return name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
}

QFont SettingsFont(const QString& name, double points, bool bold, bool italic, bool underline) {
  QFont font;
  // A name is read as Qt's font constructor reads it: a comma-separated
  // list is families in order of preference.
  if (!IsSystemFontName(name)) font.setFamilies(QFont(name).families());
  if (std::isfinite(points) && points > 0) {
    if (points == std::trunc(points) && points <= INT_MAX) {
      font.setPixelSize(int(points));
    } else {
      const QScreen* screen = QGuiApplication::primaryScreen();
      const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
      font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 96.0));
    }
  }
  if (bold) font.setBold(true);
  if (italic) font.setItalic(true);
  if (underline) font.setUnderline(true);
  return font;
}

}  // namespace fw
