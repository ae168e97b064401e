#include "foundation/icons/KestovaFontAwesome.h"

#include "foundation/icons/KestovaIconSet.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Text.h"

namespace {
std::unique_ptr<KestovaFontAwesome> instance;
}

KestovaFontAwesome::KestovaFontAwesome(Key) : icons_(KestovaIconSet::Index::Load(QStringLiteral("fontawesome"))) {
  KestovaSVG::Initialize();
}

KestovaFontAwesome::~KestovaFontAwesome() = default;

KestovaFontAwesome& KestovaFontAwesome::shared() {
  // Kept only once built, so a failed construction is tried again next time.
  if (!instance) instance = std::make_unique<KestovaFontAwesome>(Key());
  return *instance;
}

QString KestovaFontAwesome::typeToString(IconTypes style) {
  switch (style) {
    case IconTypes::Regular: return QStringLiteral("regular");
    case IconTypes::Solid: return QStringLiteral("solid");
    case IconTypes::Brands: return QStringLiteral("brands");
  }
  return {};
}

// An unknown style has the empty key, which the set's own look-up rejects.
QStringList KestovaFontAwesome::Names(IconTypes style) { return shared().icons_->Names(typeToString(style)); }

fw::Ref<fw::Picture> KestovaFontAwesome::Render(IconTypes style, const QString& name,
                                                const fw::Ref<fw::ColorGroup>& color, double width,
                                                double height) {
  KestovaFontAwesome& store = shared();
  if (name.isEmpty()) throw fw::RuntimeException(QStringLiteral("Empty icon name supplied."));
  QString key = name;
  if (key.left(3).compare(QStringLiteral("fa-"), Qt::CaseInsensitive) == 0) key = key.mid(3);
  if (width <= 0 || height <= 0)
    throw fw::RuntimeException(QStringLiteral("Invalid icon dimensions supplied: ") + fw::Str(width) +
                               QStringLiteral("x") + fw::Str(height));
  const QString group = typeToString(style);
  // A kept picture is one an earlier run of this build rendered: the icon
  // exists and has its text.
  return KestovaIconSet::RenderNamed(
      QStringLiteral("fontawesome/") + group + QLatin1Char('/') + key,
      [&] { return KestovaIconSet::IconText(*store.icons_, group, key); }, width, height, color);
}
