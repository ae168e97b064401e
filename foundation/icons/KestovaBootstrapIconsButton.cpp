/*
 * Ties the shared icon button to the Bootstrap store: the base calls renderFromStore for a
 * picture, and the button's current icon name selects it, colour and size passed on unchanged.
 */
#include "foundation/icons/KestovaBootstrapIconsButton.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

KestovaBootstrapIconsButton::KestovaBootstrapIconsButton() : KestovaIconButton(Family::Standard) {}

KestovaBootstrapIconsButton::~KestovaBootstrapIconsButton() = default;

fw::Ref<fw::Picture> KestovaBootstrapIconsButton::renderFromStore(const fw::Ref<fw::ColorGroup>& color,
                                                                  double width, double height) {
  return KestovaBootstrapIcons::Render(IconName(), color, width, height);
}
