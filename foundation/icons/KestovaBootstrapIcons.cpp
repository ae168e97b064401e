#include "foundation/icons/KestovaBootstrapIcons.h"

#include "foundation/icons/KestovaIconSet.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"

namespace {
std::unique_ptr<KestovaBootstrapIcons> instance;
}

KestovaBootstrapIcons::KestovaBootstrapIcons(Key) : icons(KestovaIconSet::Load(QStringLiteral("bootstrap-icons"))) {
  KestovaSVG::Initialize();
}

KestovaBootstrapIcons::~KestovaBootstrapIcons() = default;

KestovaBootstrapIcons& KestovaBootstrapIcons::Instance() {
  // Kept only once built, so a failed construction is tried again next time.
  if (!instance) instance = std::make_unique<KestovaBootstrapIcons>(Key());
  return *instance;
}

QStringList KestovaBootstrapIcons::Names() { return Instance().icons->Keys(); }

fw::Ref<fw::Picture> KestovaBootstrapIcons::Render(const QString& name, const fw::Ref<fw::ColorGroup>& color,
                                                   double width, double height) {
  KestovaBootstrapIcons& store = Instance();
  if (width <= 0) width = 512;
  if (height <= 0) height = 512;
  // An unknown name fails in the set's own look-up.
  const QString svg = store.icons->Value(name).StringValue();
  if (svg.isEmpty())
    throw fw::RuntimeException(QStringLiteral("Icon named '") + name +
                               QStringLiteral("' does not appear to have any data."));
  return KestovaIconSet::Render(svg, width, height, color);
}

bool KestovaBootstrapIcons::MoveNext() {
  ++iterationIndex;
  if (iterationIndex < icons->Count()) return true;
  iterationIndex = -1;
  return false;
}

fw::Variant KestovaBootstrapIcons::Value() const {
  if (iterationIndex < 0)
    throw fw::OutOfBoundsException(QStringLiteral("The iteration has no current name."));
  if (iterationIndex >= icons->Count()) return QString();
  return icons->KeyAt(int(iterationIndex));
}
