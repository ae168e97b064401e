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

  SymbolPaths Path() const { return mPath; }
  void Path(SymbolPaths value) { mPath = value; }
  fw::Color FillColor() const { return mFillColor; }
  void FillColor(fw::Color value) { mFillColor = value; }
  // Written only together with a StrokeWeight of 0 or more.
  fw::Color StrokeColor() const { return mStrokeColor; }
  void StrokeColor(fw::Color value) { mStrokeColor = value; }
  // Negative: not set.
  int64_t StrokeWeight() const { return mStrokeWeight; }
  void StrokeWeight(int64_t value) { mStrokeWeight = value; }
  double Rotation() const { return mRotation; }
  void Rotation(double value) { mRotation = value; }
  // Negative: not set.
  double Scale() const { return mScale; }
  void Scale(double value) { mScale = value; }
  // Empty: not set.
  const std::optional<fw::Point>& Anchor() const { return mAnchor; }
  void Anchor(const std::optional<fw::Point>& value) { mAnchor = value; }
  const std::optional<fw::Point>& LabelOrigin() const { return mLabelOrigin; }
  void LabelOrigin(const std::optional<fw::Point>& value) { mLabelOrigin = value; }

  // The API's name of the built-in path ("CIRCLE" ...); empty for a value
  // outside the enumeration.
  QString pathToString() const;
  // "path", "fillColor", "rotation", then "scale", "strokeColor" with
  // "strokeWeight", "anchor" and "labelOrigin" when set.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  SymbolPaths mPath;
  fw::Color mFillColor;
  fw::Color mStrokeColor = fw::Color::RGB(0, 0, 0);
  int64_t mStrokeWeight = -1;
  double mRotation = 0;
  double mScale = -1;
  std::optional<fw::Point> mAnchor;
  std::optional<fw::Point> mLabelOrigin;
};

class IconSequence : public fw::Object {
 public:
  // icon may be Nil.
  IconSequence(const fw::Ref<Symbol>& icon, const QString& offset);
  ~IconSequence() override;

  const fw::Ref<Symbol>& Icon() const { return mIcon; }
  void Icon(const fw::Ref<Symbol>& value) { mIcon = value; }
  // Where along the line the first symbol sits, as the page reads it ("50%").
  const QString& Offset() const { return mOffset; }
  void Offset(const QString& value) { mOffset = value; }
  const QString& Repeat() const { return mRepeat; }
  void Repeat(const QString& value) { mRepeat = value; }
  bool FixedRotation() const { return mFixedRotation; }
  void FixedRotation(bool value) { mFixedRotation = value; }

  // "fixedRotation", "offset", "repeat", then "icon" when there is one.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  fw::Ref<Symbol> mIcon;
  QString mOffset;
  QString mRepeat = QStringLiteral("0");
  bool mFixedRotation = false;
};

using IconSequenceList = fw::Ref<std::vector<fw::Ref<IconSequence>>>;

}  // namespace KestovaMap
