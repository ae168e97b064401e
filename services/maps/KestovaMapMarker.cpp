#include "services/maps/KestovaMapMarker.h"

#include "services/maps/KestovaMapText.h"

namespace KestovaMap {

Marker::Marker(const QString& title, const fw::Ref<Point>& position) : mID(NewIdentity()) {
  Title(title);
  Position(position);
}

Marker::~Marker() = default;

// ---- Setters: store, then notify -----------------------------------------------------

void Marker::AnimationType(AnimationTypes value) {
  mAnimationType = value;
  notify(QStringLiteral("animation"));
}

void Marker::IconURL(const QString& value) {
  mIconURL = value;
  notify(QStringLiteral("icon"));
}

void Marker::IsClickable(bool value) {
  mClickable = value;
  notify(QStringLiteral("clickable"));
}

void Marker::IsDraggable(bool value) {
  mDraggable = value;
  notify(QStringLiteral("draggable"));
}

void Marker::Label(const QString& value) {
  mLabel = value;
  notify(QStringLiteral("label"));
}

void Marker::Opacity(double value) {
  mOpacity = value;
  notify(QStringLiteral("opacity"));
}

void Marker::Position(const fw::Ref<Point>& value) {
  mPosition = value;
  notify(QStringLiteral("position"));
}

void Marker::Title(const QString& value) {
  mTitle = value;
  notify(QStringLiteral("title"));
}

void Marker::Tooltip(const QString& value) {
  mTooltip = value;
  notify(QStringLiteral("tooltip"));
}

void Marker::Visible(bool value) {
  mVisible = value;
  notify(QStringLiteral("visible"));
}

void Marker::ZIndex(int64_t value) {
  mZIndex = value;
  notify(QStringLiteral("zindex"));
}

// ---- Script --------------------------------------------------------------------------

QString Marker::toJavaScript() const {
  const QString& id = CheckedIdentity(mID);
  auto position = fw::New<fw::JSONItem>();
  position->Value(QStringLiteral("lat"), mPosition->Latitude());
  position->Value(QStringLiteral("lng"), mPosition->Longitude());

  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("title"), mTitle);
  options->Value(QStringLiteral("tooltip"), mTooltip);
  options->Value(QStringLiteral("position"), fw::Variant(position));
  options->Value(QStringLiteral("clickable"), mClickable);
  options->Value(QStringLiteral("draggable"), mDraggable);
  options->Value(QStringLiteral("opacity"), mOpacity);
  options->Value(QStringLiteral("label"), mLabel);
  options->Value(QStringLiteral("visible"), mVisible);
  if (!mIconURL.isEmpty()) options->Value(QStringLiteral("icon"), mIconURL);
  if (mZIndex >= 0) options->Value(QStringLiteral("zIndex"), fw::Variant(mZIndex));
  options->Value(QStringLiteral("id"), id);

  QString js = QStringLiteral("var options = ") + options->ToString() + QLatin1Char(';');
  if (mAnimationType == AnimationTypes::Drop)
    js += QStringLiteral("options.animation = google.maps.Animation.DROP;");
  else if (mAnimationType == AnimationTypes::Bounce)
    js += QStringLiteral("options.animation = google.maps.Animation.BOUNCE;");
  js += QStringLiteral("var marker") + id + QStringLiteral(" = new google.maps.Marker(options);");
  return js;
}

}  // namespace KestovaMap
