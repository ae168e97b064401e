/*
 * Turns a control's font settings into a QFont through SettingsFont, which ShowIn gives to a
 * widget; a null widget is left alone.
 */
#include "framework/ui/ControlFont.h"

#include "framework/graphics/FontSettings.h"

#include <QWidget>

namespace fw {

QFont ControlFont::Font() const { return SettingsFont(name, size, bold, italic, underline); }

void ControlFont::ShowIn(QWidget* widget) const {
  if (widget) widget->setFont(Font());
}

bool ControlFont::IsFontSize(const QString& propertyName) {
  return propertyName.compare(QLatin1String("FontSize"), Qt::CaseInsensitive) == 0;
}

}  // namespace fw
