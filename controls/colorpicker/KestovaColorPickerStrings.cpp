/*
 * Returns fixed English captions whatever language is passed: the parameters are unnamed and never
 * read, so ButtonOK() and ButtonOK with a language both give OK.
 */
#include "controls/colorpicker/KestovaColorPickerStrings.h"

namespace KestovaColorPickerStrings {

// QStringLiteral lays out its text at compile time, so a call allocates no string data.
QString ButtonCancel(const QString&) { return QStringLiteral("Cancel"); }
QString ButtonOK(const QString&) { return QStringLiteral("OK"); }
QString LabelAlpha(const QString&) { return QStringLiteral("Alpha:"); }
QString LabelBlue(const QString&) { return QStringLiteral("Blue:"); }
QString LabelGreen(const QString&) { return QStringLiteral("Green:"); }
QString LabelHexValue(const QString&) { return QStringLiteral("Hex Value:"); }
QString LabelRed(const QString&) { return QStringLiteral("Red:"); }
QString LabelSelectedColor(const QString&) { return QStringLiteral("Selected Color:"); }
QString Title(const QString&) { return QStringLiteral("Color Selector"); }

}  // namespace KestovaColorPickerStrings
