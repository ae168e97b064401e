#pragma once
// The twelve reveal styles in which a picture of a content (a modal's
// content, a tour's card) enters and leaves: where the picture goes at a
// progress from 0 (absent) to 100 (in place), and which part of it is drawn.
// Pure geometry, shared by KestovaModalInstance and KestovaTour, so that one
// table test pins every style down.
//
// Fade and Doors do not move the picture: they draw a picture composed anew
// at each progress (ComposeReveal) over the content rectangle.

#include <cstdint>

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

namespace fw {
class Picture;
}

namespace KestovaSuite {

// The modal overlay and the tour offer these as their AnimationStyles; a
// tour step numbers them one higher, after its Default.
enum class RevealStyle : int64_t {
  Fade = 0,
  SlideUp = 1,
  SlideDown = 2,
  SlideLeft = 3,
  SlideRight = 4,
  Grow = 5,
  Reveal = 6,
  RollHorizontal = 7,
  RollVertical = 8,
  WindowShade = 9,
  Doors = 10,
  None = 11,
};

// Where the None style grows from: the content's own centre (the modal) or
// the centre of the canvas (the tour).
enum class RevealNoneOrigin { Content, Canvas };

struct RevealGeometry {
  fw::Rect destination;  // points, on the canvas
  fw::Rect source;       // the picture's pixels
  // Fade and Doors: draw ComposeReveal's picture, all of it, at destination.
  bool composed = false;
  friend bool operator==(const RevealGeometry&, const RevealGeometry&) = default;
};

// One frame of a reveal. content: where the content stands when in place;
// canvas: the size of what the picture is drawn on; picture: the picture's
// size in pixels. A style outside the twelve gives an empty frame.
RevealGeometry RevealFrame(RevealStyle style, double progress, const fw::Rect& content,
                           const fw::Size& canvas, const fw::Size& picture,
                           RevealNoneOrigin none = RevealNoneOrigin::Content);

// How Fade lays the picture into its composed frame: stretched to the
// content's size (the modal), or at the picture's own size (the tour, whose
// snapshot may predate a change of the card's height).
enum class RevealFadeFit { Stretch, Natural };

// The picture a Fade or Doors frame draws: width x height points at the
// scale factor, the content picture composed at the progress. Nil for the
// other styles.
fw::Ref<fw::Picture> ComposeReveal(RevealStyle style, double progress,
                                   const fw::Ref<fw::Picture>& picture, double width, double height,
                                   double scale, RevealFadeFit fit = RevealFadeFit::Stretch);

}  // namespace KestovaSuite
