#include "services/maps/KestovaMapPopup.h"

#include "services/maps/KestovaMapText.h"

namespace KestovaMap {

Popup::Popup(const QString& content, const fw::Ref<Point>& position) : mID(NewIdentity()) {
  Position(position);
  Content(content);
}

Popup::~Popup() = default;

// ---- Setters: store, then notify -----------------------------------------------------

void Popup::AriaLabel(const QString& value) {
  mAriaLabel = value;
  notify(QStringLiteral("aria"));
}

void Popup::AutoPan(bool value) {
  mAutoPan = value;
  notify(QStringLiteral("autoPan"));
}

void Popup::Content(const QString& value) {
  mContent = value;
  notify(QStringLiteral("content"));
}

void Popup::MaxWidth(int64_t value) {
  mMaxWidth = value;
  notify(QStringLiteral("maxWidth"));
}

void Popup::MinWidth(int64_t value) {
  mMinWidth = value;
  notify(QStringLiteral("minWidth"));
}

void Popup::PixelOffset(const std::optional<fw::Point>& value) {
  mPixelOffset = value;
  notify(QStringLiteral("pixelOffset"));
}

void Popup::Position(const fw::Ref<Point>& value) {
  mPosition = value;
  notify(QStringLiteral("position"));
}

void Popup::Visible(bool value) {
  if (mVisible && !value)
    Hide();
  else if (!mVisible && value)
    Show();
}

// ---- Operations ----------------------------------------------------------------------

void Popup::Show() {
  mVisible = true;
  notify(QStringLiteral("show"));
}

void Popup::Hide() {
  mVisible = false;
  notify(QStringLiteral("hide"));
}

void Popup::Focus() { notify(QStringLiteral("focus")); }

// ---- JSON ----------------------------------------------------------------------------

fw::Ref<fw::JSONItem> Popup::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  if (!mAriaLabel.isEmpty()) json->Value(QStringLiteral("ariaLabel"), mAriaLabel);
  if (!mContent.isEmpty()) json->Value(QStringLiteral("content"), mContent);
  json->Value(QStringLiteral("disableAutoPan"), !mAutoPan);
  if (mMaxWidth >= 0) json->Value(QStringLiteral("maxWidth"), fw::Variant(mMaxWidth));
  if (mMinWidth >= 0) json->Value(QStringLiteral("minWidth"), fw::Variant(mMinWidth));
  json->Value(QStringLiteral("position"), fw::Variant(mPosition->toJSON()));
  if (mPixelOffset) {
    auto offset = fw::New<fw::JSONItem>();
    offset->Value(QStringLiteral("width"), mPixelOffset->X);
    offset->Value(QStringLiteral("height"), mPixelOffset->Y);
    json->Value(QStringLiteral("pixelOffset"), fw::Variant(offset));
  }
  return json;
}

}  // namespace KestovaMap
