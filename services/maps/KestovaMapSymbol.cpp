/*
 * Turns map symbols and icon sequences into fresh JSON objects. IconSequence::toJSON nests its
 * symbol's toJSON, so one call on a sequence yields the whole tree. Optional settings are left out
 * instead of being written as their internal "not set" values.
 */
#include "services/maps/KestovaMapSymbol.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Variant.h"

namespace KestovaMap {

namespace {

fw::Ref<fw::JSONItem> pointJSON(const fw::Point& p) {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("x"), p.X);
  json->Value(QStringLiteral("y"), p.Y);
  return json;
}

}  // namespace

// ---- Symbol --------------------------------------------------------------------

Symbol::Symbol(SymbolPaths path, fw::Color fillColor) : path_(path), fillColor_(fillColor) {}

Symbol::~Symbol() = default;

QString Symbol::pathToString() const {
  // The switch has no default, so a compiler that warns about unhandled enumerators points here
  // when a path is added. A value cast in from outside the enumeration falls through to the empty
  // text.
  switch (path_) {
    case SymbolPaths::Circle: return QStringLiteral("CIRCLE");
    case SymbolPaths::BackwardClosedArrow: return QStringLiteral("BACKWARD_CLOSED_ARROW");
    case SymbolPaths::BackwardOpenArrow: return QStringLiteral("BACKWARD_OPEN_ARROW");
    case SymbolPaths::ForwardClosedArrow: return QStringLiteral("FORWARD_CLOSED_ARROW");
    case SymbolPaths::ForwardOpenArrow: return QStringLiteral("FORWARD_OPEN_ARROW");
  }
  return {};
}

fw::Ref<fw::JSONItem> Symbol::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("path"), pathToString());
  json->Value(QStringLiteral("fillColor"), KestovaColors::toRGBAStringWeb(fillColor_));
  json->Value(QStringLiteral("rotation"), rotation_);
  // Zero counts as set: a scale of 0 is written, the initial -1 is not.
  if (scale_ >= 0) json->Value(QStringLiteral("scale"), scale_);
  // The weight decides for both members: a stroke colour set while the weight is still -1 leaves
  // no trace in the JSON, and a weight of 0 writes both.
  if (strokeWeight_ >= 0) {
    json->Value(QStringLiteral("strokeColor"), KestovaColors::toRGBAStringWeb(strokeColor_));
    json->Value(QStringLiteral("strokeWeight"), fw::Variant(strokeWeight_));
  }
  if (anchor_) json->Value(QStringLiteral("anchor"), fw::Variant(pointJSON(*anchor_)));
  if (labelOrigin_) json->Value(QStringLiteral("labelOrigin"), fw::Variant(pointJSON(*labelOrigin_)));
  return json;
}

// ---- IconSequence --------------------------------------------------------------

IconSequence::IconSequence(const fw::Ref<Symbol>& icon, const QString& offset) : icon_(icon), offset_(offset) {}

IconSequence::~IconSequence() = default;

fw::Ref<fw::JSONItem> IconSequence::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("fixedRotation"), fixedRotation_);
  json->Value(QStringLiteral("offset"), offset_);
  json->Value(QStringLiteral("repeat"), repeat_);
  // The symbol is converted at this moment, so the JSON carries its settings as they are now.
  if (icon_) json->Value(QStringLiteral("icon"), fw::Variant(icon_->toJSON()));
  return json;
}

}  // namespace KestovaMap
