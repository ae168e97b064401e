/*
 * Writes the creation scripts for two kinds of overlay, a heat map and a picture laid over bounds.
 * Both gather their settings in a JSON options object and add around it the parts JSON cannot
 * express, such as constructor calls and listeners. The heat map's setters only change stored
 * state, while the picture's opacity setter also notifies.
 */
#include "services/maps/KestovaMapOverlays.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/values/Encodings.h"
#include "framework/values/PageScript.h"
#include "services/maps/KestovaMapText.h"

#include <QStringList>

namespace KestovaMap::Overlays {

// ---- Heatmap -------------------------------------------------------------------------

Heatmap::Heatmap(const WeightedPointList& points) : Points(points), id_(NewIdentity()) {}

Heatmap::~Heatmap() = default;

// Remembers that a choice was made, so an assigned false is sent while an untouched false is left
// out.
void Heatmap::Dissipating(bool value) {
  dissipating_ = value;
  isDissipatingSet_ = true;
}

// If the check throws, the assignment does not happen and the old identity stays.
void Heatmap::ID(const QString& value) { id_ = CheckedIdentity(value); }

QString Heatmap::toJavaScript() const {
  QStringList data;
  // Points itself and each entry are dereferenced, so neither the list nor a point in it may be
  // null.
  for (const fw::Ref<WeightedPoint>& point : *Points) data << point->toJavaScript();

  // Starting from "[]" makes the item an array, to which Add appends in the order of
  // GradientColors.
  auto gradient = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (const fw::Color color : GradientColors) gradient->Add(KestovaColors::toRGBAStringWeb(color));

  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("gradient"), fw::Variant(gradient));
  if (isDissipatingSet_) options->Value(QStringLiteral("dissipating"), dissipating_);
  // Zero is above -1 and is therefore sent, both here and for Radius.
  if (MaximumIntensity > -1) options->Value(QStringLiteral("maxIntensity"), MaximumIntensity);
  options->Value(QStringLiteral("opacity"), Opacity);
  if (Radius > -1) options->Value(QStringLiteral("radius"), fw::Variant(Radius));

  // The text after the options continues the same var statement: "var options = {...}, data =
  // [...];". The points are script expressions rather than JSON values, so they are joined as text
  // and attached to options afterwards, before the layer is constructed.
  return QStringLiteral("var options = ") + options->ToString() + QStringLiteral(", ") +
         QStringLiteral("    data = [") + data.join(QLatin1Char(',')) + QStringLiteral("];") +
         QStringLiteral("options.data = data;") +
         QStringLiteral("var heatmap = new google.maps.visualization.HeatmapLayer(options);");
}

// ---- Image ---------------------------------------------------------------------------

Image::Image(const fw::Ref<fw::Picture>& picture, const fw::Ref<KestovaMap::Bounds>& bounds)
    : id_(NewIdentity()), bounds_(bounds), pictureObject_(picture) {
  // A null picture skips the encoding and leaves pictureURL_ empty.
  if (picture)
    pictureURL_ = QStringLiteral("data:image/png;base64,") +
                  fw::EncodeBase64(picture->ToData(fw::Picture::Formats::PNG));
}

Image::Image(const QString& pictureURL, const fw::Ref<KestovaMap::Bounds>& bounds)
    : id_(NewIdentity()), bounds_(bounds), pictureURL_(pictureURL) {}

Image::~Image() = default;

void Image::Opacity(double value) {
  // Clamps before storing, so the getter and the script see the limited value: 1.7 becomes 1.0 and
  // -0.2 becomes 0.0.
  if (value > 1.0) value = 1.0;
  if (value < 0.0) value = 0.0;
  opacity_ = value;
  notify(QStringLiteral("opacity"));
}

void Image::ID(const QString& value) { id_ = CheckedIdentity(value); }

QString Image::toJavaScript(const QString& /*controlName*/) const {
  const QString& id = CheckedIdentity(id_);
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("opacity"), opacity_);
  options->Value(QStringLiteral("clickable"), clickable_);

  QStringList js;
  // The address stands inside a single-quoted script literal, so it is escaped for that; a quote
  // in it would end the literal early. The bounds need no quotes, since their JSON text serves as
  // an object literal. bounds_ must not be null.
  js << QStringLiteral("var imageOverlay = new google.maps.GroundOverlay('") + fw::ScriptString(pictureURL_) +
            QStringLiteral("', ") + bounds_->toJSON()->ToString() + QStringLiteral(", ") + options->ToString() +
            QStringLiteral(");");
  // The listeners exist only if the flag was set when the script was made. They copy the event's
  // coordinates into a plain object, because lat and lng of the page's position are methods and
  // not data fields.
  if (clickable_) {
    js << QStringLiteral("imageOverlay.addListener('click', function(e) {")
       << QStringLiteral("  var position = {lat: e.latLng.lat(), lng: e.latLng.lng()};")
       << QStringLiteral("  triggerServerEvent('imageOverlayClick', ['") + id + QStringLiteral("', position]);")
       << QStringLiteral("});") << QStringLiteral("imageOverlay.addListener('dblclick', function(e) {")
       << QStringLiteral("  var position = {lat: e.latLng.lat(), lng: e.latLng.lng()};")
       << QStringLiteral("  triggerServerEvent('imageOverlayDoubleClick', ['") + id +
              QStringLiteral("', position]);")
       << QStringLiteral("});");
  }
  return js.join(QString());
}

}  // namespace KestovaMap::Overlays
