#pragma once
// The slideshow and thumbnail list demonstration windows of this library,
// by window class, each with a factory that makes the window from a product
// row; the application's product dispatch registers them under these class
// names ("Slideshow" opens windowSlideshow, "ThumbList" windowThumbList).

#include "app/shell/DemoWindowFactory.h"

namespace PictureDemos {

// "windowSlideshow" and "windowThumbList", in that order.
DemoWindowClassList WindowClasses();

}  // namespace PictureDemos
