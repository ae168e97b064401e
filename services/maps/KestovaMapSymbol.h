#pragma once
// Marker symbols (a vector shape the map service draws itself) and icon
// sequences (a symbol placed along a line). JSON forms only: a polyline puts
// them into its options. No identity, no owner; changes notify nobody.

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/values/JSONItem.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace KestovaMap {

class Symbol : public fw::Object {
 public:
  enum class SymbolPaths : int64_t {
    Circle = 0,
    BackwardClosedArrow = 1,
    BackwardOpenArrow = 2,
    ForwardClosedArrow = 3,
    ForwardOpenArrow = 4,
  };

  Symbol(SymbolPaths path, fw::Color fillColor);
  ~Symbol() override;

  SymbolPaths Path() const { return path_; }
  void Path(SymbolPaths value) { path_ = value; }
  fw::Color FillColor() const { return fillColor_; }
  void FillColor(fw::Color value) { fillColor_ = value; }
  // Written only together with a StrokeWeight of 0 or more.
  fw::Color StrokeColor() const { return strokeColor_; }
  void StrokeColor(fw::Color value) { strokeColor_ = value; }
  // Negative: not set.
  int64_t StrokeWeight() const { return strokeWeight_; }
  void StrokeWeight(int64_t value) { strokeWeight_ = value; }
  double Rotation() const { return rotation_; }
  void Rotation(double value) { rotation_ = value; }
  // Negative: not set.
  double Scale() const { return scale_; }
  void Scale(double value) { scale_ = value; }
  // Empty: not set.
  const std::optional<fw::Point>& Anchor() const { return anchor_; }
  void Anchor(const std::optional<fw::Point>& value) { anchor_ = value; }
  const std::optional<fw::Point>& LabelOrigin() const { return labelOrigin_; }
  void LabelOrigin(const std::optional<fw::Point>& value) { labelOrigin_ = value; }

  // The API's name of the built-in path ("CIRCLE" ...); empty for a value
  // outside the enumeration.
  QString pathToString() const;
  // "path", "fillColor", "rotation", then "scale", "strokeColor" with
  // "strokeWeight", "anchor" and "labelOrigin" when set.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  SymbolPaths path_;
  fw::Color fillColor_;
  fw::Color strokeColor_ = fw::Color::RGB(0, 0, 0);
  int64_t strokeWeight_ = -1;
  double rotation_ = 0;
  double scale_ = -1;
  std::optional<fw::Point> anchor_;
  std::optional<fw::Point> labelOrigin_;
};

class IconSequence : public fw::Object {
 public:
  // icon may be Nil.
  IconSequence(const fw::Ref<Symbol>& icon, const QString& offset);
  ~IconSequence() override;

  const fw::Ref<Symbol>& Icon() const { return icon_; }
  void Icon(const fw::Ref<Symbol>& value) { icon_ = value; }
  // Where along the line the first symbol sits, as the page reads it ("50%").
  const QString& Offset() const { return offset_; }
  void Offset(const QString& value) { offset_ = value; }
  const QString& Repeat() const { return repeat_; }
  void Repeat(const QString& value) { repeat_ = value; }
  bool FixedRotation() const { return fixedRotation_; }
  void FixedRotation(bool value) { fixedRotation_ = value; }

  // "fixedRotation", "offset", "repeat", then "icon" when there is one.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  fw::Ref<Symbol> icon_;
  QString offset_;
  QString repeat_ = QStringLiteral("0");
  bool fixedRotation_ = false;
};

using IconSequenceList = fw::Ref<std::vector<fw::Ref<IconSequence>>>;

}  // namespace KestovaMap
