/*
 * Keeps the state of one marker and writes the page script that creates it. The setters store
 * first and notify second, so whoever reads the marker in answer to a notification finds the new
 * value. The script is built from the whole state at once: a JSON object of options, an optional
 * animation statement, then the marker variable.
 */
#include "services/maps/KestovaMapMarker.h"

#include "services/maps/KestovaMapText.h"

namespace KestovaMap {

// The identity is drawn before the body runs, because both setters already call notify.
Marker::Marker(const QString& title, const fw::Ref<Point>& position) : id_(NewIdentity()) {
  Title(title);
  Position(position);
}

Marker::~Marker() = default;

// ---- Setters: store, then notify -----------------------------------------------------

void Marker::AnimationType(AnimationTypes value) {
  animationType_ = value;
  notify(QStringLiteral("animation"));
}

void Marker::IconURL(const QString& value) {
  iconURL_ = value;
  notify(QStringLiteral("icon"));
}

void Marker::IsClickable(bool value) {
  clickable_ = value;
  notify(QStringLiteral("clickable"));
}

void Marker::IsDraggable(bool value) {
  draggable_ = value;
  notify(QStringLiteral("draggable"));
}

void Marker::Label(const QString& value) {
  label_ = value;
  notify(QStringLiteral("label"));
}

void Marker::Opacity(double value) {
  opacity_ = value;
  notify(QStringLiteral("opacity"));
}

void Marker::Position(const fw::Ref<Point>& value) {
  position_ = value;
  notify(QStringLiteral("position"));
}

void Marker::Title(const QString& value) {
  title_ = value;
  notify(QStringLiteral("title"));
}

void Marker::Tooltip(const QString& value) {
  tooltip_ = value;
  notify(QStringLiteral("tooltip"));
}

void Marker::Visible(bool value) {
  visible_ = value;
  notify(QStringLiteral("visible"));
}

// The notification key is all lower case, while the script option below is "zIndex"; the two
// spellings are not interchangeable.
void Marker::ZIndex(int64_t value) {
  zIndex_ = value;
  notify(QStringLiteral("zindex"));
}

// ---- Script --------------------------------------------------------------------------

QString Marker::toJavaScript() const {
  // The identity becomes part of a variable name, where quoting cannot protect it, so it is
  // checked before any script is built. An identity "abc" gives "var markerabc = ...".
  const QString& id = CheckedIdentity(id_);
  auto position = fw::New<fw::JSONItem>();
  // Needs a position: position_ is dereferenced without a test.
  position->Value(QStringLiteral("lat"), position_->Latitude());
  position->Value(QStringLiteral("lng"), position_->Longitude());

  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("title"), title_);
  options->Value(QStringLiteral("tooltip"), tooltip_);
  options->Value(QStringLiteral("position"), fw::Variant(position));
  options->Value(QStringLiteral("clickable"), clickable_);
  options->Value(QStringLiteral("draggable"), draggable_);
  options->Value(QStringLiteral("opacity"), opacity_);
  options->Value(QStringLiteral("label"), label_);
  options->Value(QStringLiteral("visible"), visible_);
  if (!iconURL_.isEmpty()) options->Value(QStringLiteral("icon"), iconURL_);
  // Zero is a real order and is sent; the initial -1 leaves the option out.
  if (zIndex_ >= 0) options->Value(QStringLiteral("zIndex"), fw::Variant(zIndex_));
  options->Value(QStringLiteral("id"), id);

  QString js = QStringLiteral("var options = ") + options->ToString() + QLatin1Char(';');
  // The animation is a constant of the page's library, not a JSON value. Inside the options object
  // it would become a plain string, so it is assigned by a statement of its own, which must stand
  // between the options and the constructor call.
  if (animationType_ == AnimationTypes::Drop)
    js += QStringLiteral("options.animation = google.maps.Animation.DROP;");
  else if (animationType_ == AnimationTypes::Bounce)
    js += QStringLiteral("options.animation = google.maps.Animation.BOUNCE;");
  js += QStringLiteral("var marker") + id + QStringLiteral(" = new google.maps.Marker(options);");
  return js;
}

}  // namespace KestovaMap
