#pragma once
// An info window: HTML content anchored at a map position, which the
// application shows, hides and focuses and the user can close. The viewer
// makes the page's info window from toJSON and answers "show", "hide" and
// "focus"; any other key re-applies the JSON form.
//
// Content is HTML. Plain text from outside (a three-word address, a place
// name from a service) goes in through
// KestovaHTMLExporter::HTMLEscape (Escapes::Attribute).

#include "framework/core/Geometry.h"
#include "framework/core/Variant.h"
#include "services/maps/KestovaMap.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace KestovaMap {

class Popup : public MapObject {
 public:
  // Notifies nobody: there is no owner yet.
  Popup(const QString& content, const fw::Ref<Point>& position);
  ~Popup() override;

  // ---- Properties (the notification key in brackets) ---------------------------
  // The accessible label ("ariaLabel" in the JSON form).
  const QString& AriaLabel() const { return ariaLabel_; }
  void AriaLabel(const QString& value);  // "aria"
  bool AutoPan() const { return autoPan_; }
  void AutoPan(bool value);  // "autoPan"
  const QString& Content() const { return content_; }
  void Content(const QString& value);  // "content"
  // Negative: not set.
  int64_t MaxWidth() const { return maxWidth_; }
  void MaxWidth(int64_t value);  // "maxWidth"
  int64_t MinWidth() const { return minWidth_; }
  void MinWidth(int64_t value);  // "minWidth"
  // Empty: not set.
  const std::optional<fw::Point>& PixelOffset() const { return pixelOffset_; }
  void PixelOffset(const std::optional<fw::Point>& value);  // "pixelOffset"
  const fw::Ref<Point>& Position() const { return position_; }
  void Position(const fw::Ref<Point>& value);  // "position"
  // Whether the popup is open. Assigning calls Show or Hide only when the
  // value changes; otherwise nothing happens.
  bool Visible() const { return visible_; }
  void Visible(bool value);

  const QString& ID() const { return id_; }
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // ---- Operations (each notifies, also when nothing changes) --------------------
  virtual void Show();   // "show"
  virtual void Hide();   // "hide"
  virtual void Focus();  // "focus"

  // For the owner: the user closed the window on the page. Clears Visible
  // without telling the page again.
  void ClosedOnPage() { visible_ = false; }

  // "ariaLabel", "content" (when not empty), "disableAutoPan", "maxWidth",
  // "minWidth" (when set), "position", "pixelOffset" (when set).
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString id_;
  QString ariaLabel_;
  bool autoPan_ = true;
  QString content_;
  int64_t maxWidth_ = -1;
  int64_t minWidth_ = -1;
  std::optional<fw::Point> pixelOffset_;
  fw::Ref<Point> position_;
  bool visible_ = false;
  fw::Variant tag_;
};

}  // namespace KestovaMap
