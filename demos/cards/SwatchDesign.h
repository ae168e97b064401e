#pragma once
// The design every colour swatch of the action bar and avatar windows
// shares: opaque black, no glare and no borders, live picking, transparent
// and never focused. Setting the colour raises ColorChange, so a window
// applies this before it attaches the swatch's handler.

class KestovaColorPicker;

namespace CardDemos {

void ApplySwatchDesign(KestovaColorPicker& swatch);

}  // namespace CardDemos
