#pragma once
// Initials and their fitted font size, shared by the avatar and the avatar
// group's items.

#include <QString>

namespace KestovaAvatarText {

// The first letter of every word of the name, upper-cased, joined. Words are
// split at single spaces, so empty pieces (leading, trailing or doubled
// spaces) add nothing: " alpha  beta " gives "AB".
QString getInitials(const QString& name);

// The first font size, from 1 upwards, at which the text is wider than
// maxWidth or, wrapped at maxWidth, taller than maxHeight; 0 (the default
// size) when it still fits at 998. Measured with the default font.
int getFontSize(const QString& text, double maxHeight, double maxWidth);

}  // namespace KestovaAvatarText
