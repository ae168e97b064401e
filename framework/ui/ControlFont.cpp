#include "framework/ui/ControlFont.h"

#include "framework/ui/FontPoints.h"

#include <QApplication>
#include <QWidget>

namespace fw {

QFont ControlFont::Font() const {
  QFont font = QApplication::font();
  if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) font.setFamily(name);
  if (size > 0) SetFontPoints(font, size);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

void ControlFont::ShowIn(QWidget* widget) const {
  if (widget) widget->setFont(Font());
}

bool ControlFont::IsFontSize(const QString& propertyName) {
  return propertyName.compare(QLatin1String("FontSize"), Qt::CaseInsensitive) == 0;
}

}  // namespace fw
