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

Symbol::Symbol(SymbolPaths path, fw::Color fillColor) : mPath(path), mFillColor(fillColor) {}

Symbol::~Symbol() = default;

QString Symbol::pathToString() const {
  switch (mPath) {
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
  json->Value(QStringLiteral("fillColor"), KestovaColors::toRGBAStringWeb(mFillColor));
  json->Value(QStringLiteral("rotation"), mRotation);
  if (mScale >= 0) json->Value(QStringLiteral("scale"), mScale);
  if (mStrokeWeight >= 0) {
    json->Value(QStringLiteral("strokeColor"), KestovaColors::toRGBAStringWeb(mStrokeColor));
    json->Value(QStringLiteral("strokeWeight"), fw::Variant(mStrokeWeight));
  }
  if (mAnchor) json->Value(QStringLiteral("anchor"), fw::Variant(pointJSON(*mAnchor)));
  if (mLabelOrigin) json->Value(QStringLiteral("labelOrigin"), fw::Variant(pointJSON(*mLabelOrigin)));
  return json;
}

// ---- IconSequence --------------------------------------------------------------

IconSequence::IconSequence(const fw::Ref<Symbol>& icon, const QString& offset) : mIcon(icon), mOffset(offset) {}

IconSequence::~IconSequence() = default;

fw::Ref<fw::JSONItem> IconSequence::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("fixedRotation"), mFixedRotation);
  json->Value(QStringLiteral("offset"), mOffset);
  json->Value(QStringLiteral("repeat"), mRepeat);
  if (mIcon) json->Value(QStringLiteral("icon"), fw::Variant(mIcon->toJSON()));
  return json;
}

}  // namespace KestovaMap
