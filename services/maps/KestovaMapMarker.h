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
  AnimationTypes AnimationType() const { return mAnimationType; }
  void AnimationType(AnimationTypes value);  // "animation"
  // Address of the marker's picture; empty: the page's default marker.
  const QString& IconURL() const { return mIconURL; }
  void IconURL(const QString& value);  // "icon"
  bool IsClickable() const { return mClickable; }
  void IsClickable(bool value);  // "clickable"
  bool IsDraggable() const { return mDraggable; }
  void IsDraggable(bool value);  // "draggable"
  const QString& Label() const { return mLabel; }
  void Label(const QString& value);  // "label"
  double Opacity() const { return mOpacity; }
  void Opacity(double value);  // "opacity"
  // Read as coordinates only; a query text is not used.
  const fw::Ref<Point>& Position() const { return mPosition; }
  void Position(const fw::Ref<Point>& value);  // "position"
  const QString& Title() const { return mTitle; }
  void Title(const QString& value);  // "title"
  // Shown by the viewer's page while the pointer rests on the marker.
  const QString& Tooltip() const { return mTooltip; }
  void Tooltip(const QString& value);  // "tooltip"
  bool Visible() const { return mVisible; }
  void Visible(bool value);  // "visible"
  // Negative: the page's default order.
  int64_t ZIndex() const { return mZIndex; }
  void ZIndex(int64_t value);  // "zindex"

  const QString& ID() const { return mID; }
  // The application's own value; never reaches the page, notifies nobody.
  const fw::Variant& Tag() const { return mTag; }
  void Tag(const fw::Variant& value) { mTag = value; }

  // "var options = {...};" [animation statement] "var marker<ID> = new
  // google.maps.Marker(options);". The options carry no map: the viewer's
  // page code attaches the marker.
  QString toJavaScript() const;

 private:
  QString mID;
  AnimationTypes mAnimationType = AnimationTypes::None;
  QString mIconURL;
  bool mClickable = true;
  bool mDraggable = false;
  QString mLabel;
  double mOpacity = 1.0;
  fw::Ref<Point> mPosition;
  QString mTitle;
  QString mTooltip;
  bool mVisible = true;
  int64_t mZIndex = -1;
  fw::Variant mTag;
};

}  // namespace KestovaMap
