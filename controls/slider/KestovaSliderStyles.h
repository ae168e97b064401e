#pragma once
// The nine looks of the slider: for each style a thumb painter and a track
// painter that read a SliderLook and return a new picture in device pixels
// whose mask gives its shape (Nil: nothing to draw).
//
// ThumbSize is the one source of a thumb's size: the slider's layout places
// the thumbs with it before any paint, and the thumb painters make their
// pictures at it.

#include "controls/slider/KestovaSliderDrawing.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <cstdint>

namespace fw {
class Picture;
}  // namespace fw

namespace KestovaSliderStyles {

// Mirrors KestovaSlider::Styles.
enum class Style : int64_t {
  IndieDark = 0, Soft = 1, AquaRound = 2, GraphiteRound = 3, AquaPoint = 4,
  GraphitePoint = 5, LightHandles = 6, ModernDark = 7, BlueSky = 8,
};

// What a painter reads of the slider.
struct SliderLook {
  int bufferWidth = 0, bufferHeight = 0;  // the composed picture, pixels
  double scale = 1;                       // the control's scale factor
  int width = 0, height = 0;              // the control, points
  bool useDefaultColors = false;
  fw::Color sliderBG, sliderBorder, trackBG, trackBorder, value;
  int colorDepth = 32;                    // the first screen's
  KestovaSliderDrawing::ThumbRects thumbs;  // pixels; read by the track painters only
};

struct Size {
  int64_t w = 0, h = 0;
  bool IsEmpty() const { return w < 1 || h < 1; }
};

// The thumb picture's size for the style; empty for a style outside the
// nine or a control too small for its thumb.
Size ThumbSize(int64_t style, const SliderLook& look);

// The dispatchers: the style's painter, or Nil for a style outside the nine.
fw::Ref<fw::Picture> DrawSlider(int64_t style, const SliderLook& look);
fw::Ref<fw::Picture> DrawTrack(int64_t style, const SliderLook& look);

// The pointed thumb's outline (black, shown through grey levels of its
// mask) and its shape as a mask picture; used by both pointed styles.
fw::Ref<fw::Picture> DrawSlider_AquaPoint_Border(const SliderLook& look);
fw::Ref<fw::Picture> DrawSlider_AquaPoint_Mask(const SliderLook& look);

}  // namespace KestovaSliderStyles
