#pragma once
// The captions of the colour window. Each takes the language to translate
// into; no translation is registered, so each answers its English text.

#include <QString>

namespace KestovaColorPickerStrings {

QString ButtonCancel(const QString& language = {});
QString ButtonOK(const QString& language = {});
QString LabelAlpha(const QString& language = {});
QString LabelBlue(const QString& language = {});
QString LabelGreen(const QString& language = {});
QString LabelHexValue(const QString& language = {});
QString LabelRed(const QString& language = {});
QString LabelSelectedColor(const QString& language = {});
QString Title(const QString& language = {});

}  // namespace KestovaColorPickerStrings
