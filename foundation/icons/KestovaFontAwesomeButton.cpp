/*
 * Feeds the shared icon button from the Font Awesome store, where style and name together select
 * the icon.
 */
#include "foundation/icons/KestovaFontAwesomeButton.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

KestovaFontAwesomeButton::KestovaFontAwesomeButton() : KestovaIconButton(Family::FontAwesome) {}

KestovaFontAwesomeButton::~KestovaFontAwesomeButton() = default;

void KestovaFontAwesomeButton::IconType(KestovaFontAwesome::IconTypes type) {
  // The picture the base keeps was drawn in the former style, so a new style needs a new
  // rendering.
  if (setProperty(iconType_, type)) refreshIcon();
}

fw::Ref<fw::Picture> KestovaFontAwesomeButton::renderFromStore(const fw::Ref<fw::ColorGroup>& color,
                                                               double width, double height) {
  return KestovaFontAwesome::Render(iconType_, IconName(), color, width, height);
}
