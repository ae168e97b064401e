#pragma once
// The one reading of the framework's font settings (a name, bold, italic,
// underline) into a Qt font, for drawn text (MakeFont, behind Graphics and
// TextShape) and for the text native widgets show (ControlFont) alike; the
// size rule below is the native widgets' one. Drawn text passes no size here
// and keeps its own rule in MakeFont: its size in the settings' unit, for the
// device it draws on.
//
// The font sets only what the settings set, by Qt's resolve mask: "System"
// or an empty name, a size that is not a positive number, and emphasis that
// is off leave that attribute unresolved, so a widget given the font takes
// it from its parent's font (in the end the application's) and follows that
// font when it changes, as a plain Qt widget given a bold-only font does.
// Resolve the font against a base for the full font that draws.
//
// A size is in the framework's points, device-independent pixels as for
// drawn text (Qt's own points are 1/72 inch and would draw a label a third
// larger): a whole size is a pixel size; a fraction, which a pixel size
// cannot hold, goes through the primary screen's logical resolution.

#include <QFont>
#include <QString>

namespace fw {

QFont SettingsFont(const QString& name, double points, bool bold, bool italic, bool underline);

// Whether a font name means the application's font: "System" (any case) or
// empty.
bool IsSystemFontName(const QString& name);

}  // namespace fw
