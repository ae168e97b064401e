#pragma once
// The fonts of the task list's texts, in device pixels at scale s: the
// card's title (12 when its size is 0) and content (10), and the title bar (12).

#include "controls/tasklist/KestovaTaskListItem.h"

#include <QString>

#include <cstdint>

namespace fw {
class Graphics;
}

namespace KestovaTaskListFonts {
void Title(fw::Graphics& g, const KestovaTaskListItem& item, double s);
void Content(fw::Graphics& g, const KestovaTaskListItem& item, double s);
void Bar(fw::Graphics& g, const QString& name, int64_t size, double s, bool bold, bool italic, bool underline);
}  // namespace KestovaTaskListFonts
