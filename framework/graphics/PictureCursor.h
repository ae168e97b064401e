#pragma once
// A mouse cursor made from a picture and a hot spot: the picture is shown at
// its own pixel size (the same at every scale factor) with the hot spot,
// in the picture's pixels, at the pointer's position.

#include "framework/core/Ref.h"
#include "framework/core/System.h"

namespace fw {

class Picture;

// NilObjectException for a Nil picture.
MouseCursor PictureCursor(const Ref<Picture>& picture, int hotX, int hotY);

}  // namespace fw
