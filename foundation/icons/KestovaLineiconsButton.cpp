/*
 * Ties an icon button to the Lineicons store by adding a category to the name the base class
 * keeps.
 */
#include "foundation/icons/KestovaLineiconsButton.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

KestovaLineiconsButton::KestovaLineiconsButton() : KestovaIconButton(Family::Standard) {}

KestovaLineiconsButton::~KestovaLineiconsButton() = default;

void KestovaLineiconsButton::IconType(KestovaLineicons::IconTypes type) {
  if (setProperty(iconType_, type)) refreshIcon();
}

fw::Ref<fw::Picture> KestovaLineiconsButton::renderFromStore(const fw::Ref<fw::ColorGroup>& color,
                                                             double width, double height) {
  // Nothing is caught here, so the store's error for an unknown name reaches the caller.
  return KestovaLineicons::Render(iconType_, IconName(), color, width, height);
}
