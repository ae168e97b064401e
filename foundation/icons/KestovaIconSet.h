#pragma once
// What the four icon stores share: reading an icon set carried as a resource,
// rendering an icon's SVG text through KestovaSVG and tinting the result.
// Internal to the icon stores.

#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>

namespace fw {
class ColorGroup;
class JSONItem;
class Picture;
}  // namespace fw

namespace KestovaIconSet {

// The parsed set "<name>.json" compiled into the library. IOException when
// the resource is missing (a build fault), JSONException when it does not
// parse.
fw::Ref<fw::JSONItem> Load(const QString& name);

// KestovaSVG::Render of the text at width x height cut toward zero to whole
// pixels, then tinted when a colour is given. Nil when the service makes no
// picture; the service's own failures reach the caller.
fw::Ref<fw::Picture> Render(const QString& svg, double width, double height,
                            const fw::Ref<fw::ColorGroup>& color);

// A picture of the rendered one's size in the colour of the current
// appearance wherever the rendered picture is dark, fading with its grey
// levels, transparent where it is white or clear. The icon's own colours
// are dropped: only its darkness counts.
fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& rendered, const fw::Ref<fw::ColorGroup>& color);

}  // namespace KestovaIconSet
