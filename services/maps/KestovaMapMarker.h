#pragma once
// A pin on the map: position, title, optional picture and label, a tooltip
// and flags. The viewer creates the page marker from toJavaScript once, then
// applies each notified change to it in place.

#include "framework/core/Variant.h"
#include "services/maps/KestovaMap.h"

#include <QString>
#include <cstdint>

namespace KestovaMap {

class Marker : public MapObject {
 public:
  enum class AnimationTypes : int64_t { None = 0, Drop = 1, Bounce = 2 };

  // Notifies nobody: there is no owner yet.
  Marker(const QString& title, const fw::Ref<Point>& position);
  ~Marker() override;

  // ---- Properties (the notification key in brackets) ---------------------------
  AnimationTypes AnimationType() const { return animationType_; }
  void AnimationType(AnimationTypes value);  // "animation"
  // Address of the marker's picture; empty: the page's default marker.
  const QString& IconURL() const { return iconURL_; }
  void IconURL(const QString& value);  // "icon"
  bool IsClickable() const { return clickable_; }
  void IsClickable(bool value);  // "clickable"
  bool IsDraggable() const { return draggable_; }
  void IsDraggable(bool value);  // "draggable"
  const QString& Label() const { return label_; }
  void Label(const QString& value);  // "label"
  double Opacity() const { return opacity_; }
  void Opacity(double value);  // "opacity"
  // Read as coordinates only; a query text is not used.
  const fw::Ref<Point>& Position() const { return position_; }
  void Position(const fw::Ref<Point>& value);  // "position"
  const QString& Title() const { return title_; }
  void Title(const QString& value);  // "title"
  // Shown by the viewer's page while the pointer rests on the marker.
  const QString& Tooltip() const { return tooltip_; }
  void Tooltip(const QString& value);  // "tooltip"
  bool Visible() const { return visible_; }
  void Visible(bool value);  // "visible"
  // Negative: the page's default order.
  int64_t ZIndex() const { return zIndex_; }
  void ZIndex(int64_t value);  // "zindex"

  const QString& ID() const { return id_; }
  // The application's own value; never reaches the page, notifies nobody.
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // "var options = {...};" [animation statement] "var marker<ID> = new
  // google.maps.Marker(options);". The options carry no map: the viewer's
  // page code attaches the marker.
  QString toJavaScript() const;

 private:
  QString id_;
  AnimationTypes animationType_ = AnimationTypes::None;
  QString iconURL_;
  bool clickable_ = true;
  bool draggable_ = false;
  QString label_;
  double opacity_ = 1.0;
  fw::Ref<Point> position_;
  QString title_;
  QString tooltip_;
  bool visible_ = true;
  int64_t zIndex_ = -1;
  fw::Variant tag_;
};

}  // namespace KestovaMap
