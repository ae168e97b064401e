#pragma once
// Drag and drop lives in the ui area (canvases take drops too); this name
// stays for the code that found it beside the list box.
#include "framework/ui/DragItem.h"
