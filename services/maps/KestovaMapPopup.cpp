/*
 * Holds the state of one info window and turns it into the JSON form of its options. Changes and
 * operations are announced through notify with a key, after any state they touch has been stored.
 * Visibility travels only by those keys and is not part of the JSON.
 */
#include "services/maps/KestovaMapPopup.h"

#include "services/maps/KestovaMapText.h"

namespace KestovaMap {

// The identity is set before the setters run, since they already notify.
Popup::Popup(const QString& content, const fw::Ref<Point>& position) : id_(NewIdentity()) {
  Position(position);
  Content(content);
}

Popup::~Popup() = default;

// ---- Setters: store, then notify -----------------------------------------------------

void Popup::AriaLabel(const QString& value) {
  ariaLabel_ = value;
  notify(QStringLiteral("aria"));
}

void Popup::AutoPan(bool value) {
  autoPan_ = value;
  notify(QStringLiteral("autoPan"));
}

void Popup::Content(const QString& value) {
  content_ = value;
  notify(QStringLiteral("content"));
}

void Popup::MaxWidth(int64_t value) {
  maxWidth_ = value;
  notify(QStringLiteral("maxWidth"));
}

void Popup::MinWidth(int64_t value) {
  minWidth_ = value;
  notify(QStringLiteral("minWidth"));
}

void Popup::PixelOffset(const std::optional<fw::Point>& value) {
  pixelOffset_ = value;
  notify(QStringLiteral("pixelOffset"));
}

void Popup::Position(const fw::Ref<Point>& value) {
  position_ = value;
  notify(QStringLiteral("position"));
}

// Leaves the flag to Show and Hide, which are virtual, so an override also takes part when
// visibility is assigned. Assigning true twice calls Show once.
void Popup::Visible(bool value) {
  if (visible_ && !value)
    Hide();
  else if (!visible_ && value)
    Show();
}

// ---- Operations ----------------------------------------------------------------------

void Popup::Show() {
  visible_ = true;
  notify(QStringLiteral("show"));
}

void Popup::Hide() {
  visible_ = false;
  notify(QStringLiteral("hide"));
}

void Popup::Focus() { notify(QStringLiteral("focus")); }

// ---- JSON ----------------------------------------------------------------------------

fw::Ref<fw::JSONItem> Popup::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  if (!ariaLabel_.isEmpty()) json->Value(QStringLiteral("ariaLabel"), ariaLabel_);
  if (!content_.isEmpty()) json->Value(QStringLiteral("content"), content_);
  // The page option has the opposite sense: the default autoPan_ of true is written as false.
  json->Value(QStringLiteral("disableAutoPan"), !autoPan_);
  // Zero counts as set and is written; the initial -1 is not, and the same holds for the minimum.
  if (maxWidth_ >= 0) json->Value(QStringLiteral("maxWidth"), fw::Variant(maxWidth_));
  if (minWidth_ >= 0) json->Value(QStringLiteral("minWidth"), fw::Variant(minWidth_));
  // Written unconditionally, so position_ must not be null here.
  json->Value(QStringLiteral("position"), fw::Variant(position_->toJSON()));
  // The offset is a screen distance, with X written as width and Y as height: (10, -20) becomes a
  // width of 10 and a height of -20.
  if (pixelOffset_) {
    auto offset = fw::New<fw::JSONItem>();
    offset->Value(QStringLiteral("width"), pixelOffset_->X);
    offset->Value(QStringLiteral("height"), pixelOffset_->Y);
    json->Value(QStringLiteral("pixelOffset"), fw::Variant(offset));
  }
  return json;
}

}  // namespace KestovaMap
