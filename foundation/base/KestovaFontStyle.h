#pragma once
// The five font settings a drawn control keeps for each of its texts (name,
// size in points, bold, italic, underline), put on a graphics context in one
// call before the text is measured or drawn.

#include "framework/graphics/Graphics.h"

#include <QString>

namespace KestovaSuite {

inline void ApplyFont(fw::Graphics& g, const QString& name, double size, bool bold, bool italic, bool underline) {
  g.FontName(name);
  g.FontSize(size);
  g.Bold(bold);
  g.Italic(italic);
  g.Underline(underline);
}

}  // namespace KestovaSuite
