#pragma once
// The picture addresses of the kanban and map samples: the static cards'
// avatar and background, the map marker's icon and the picture laid over
// the map. Each is a deployment setting (AppSettings) when it names an https
// address, else a small picture of ours drawn once and given as a data:
// address, so the samples show without any network.

#include <QString>

namespace WebBoardPictures {

QString KanbanAvatar();
QString KanbanCardImage();
QString MapMarkerIcon();
QString MapOverlay();

}  // namespace WebBoardPictures
