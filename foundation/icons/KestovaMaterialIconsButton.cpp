/*
 * Ties an icon button to the Material store by adding a category and a style to the name the base
 * class keeps. Drawing and the check for a missing icon use the same three values, so they speak
 * of the same icon.
 */
#include "foundation/icons/KestovaMaterialIconsButton.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

KestovaMaterialIconsButton::KestovaMaterialIconsButton() : KestovaIconButton(Family::Standard) {}

KestovaMaterialIconsButton::~KestovaMaterialIconsButton() = default;

void KestovaMaterialIconsButton::IconCategory(KestovaMaterialIcons::IconCategories category) {
  if (setProperty(iconCategory_, category)) refreshIcon();
}

void KestovaMaterialIconsButton::IconType(KestovaMaterialIcons::IconTypes type) {
  if (setProperty(iconType_, type)) refreshIcon();
}

fw::Ref<fw::Picture> KestovaMaterialIconsButton::renderFromStore(const fw::Ref<fw::ColorGroup>& color,
                                                                 double width, double height) {
  // Nil when the category lacks the name or the icon the style: the tile
  // then shows alone.
  return KestovaMaterialIcons::Render(iconCategory_, iconType_, IconName(), color, width, height);
}

bool KestovaMaterialIconsButton::storeLacksIcon() const {
  // This reads only the index. A style listed without a text still counts as present, so Render
  // may fall back to a lower style.
  return !KestovaMaterialIcons::HasRepresentation(iconCategory_, iconType_, IconName());
}
