/*
 * Serves the icons of one set by name and walks those names as an iterator. The static calls share
 * one object, built on first use, which holds the loaded index and the walk's position. Render
 * finds the name in that index, reads the icon's text and hands it to the icon set's renderer. The
 * walk starts before the first name, so MoveNext has to come before Value.
 */
#include "foundation/icons/KestovaBootstrapIcons.h"

#include "foundation/icons/KestovaIconSet.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

namespace {
std::unique_ptr<KestovaBootstrapIcons> instance;
}

KestovaBootstrapIcons::KestovaBootstrapIcons(Key)
    : icons_(KestovaIconSet::Index::Load(QStringLiteral("bootstrap-icons"))) {
  KestovaSVG::Initialize();
}

KestovaBootstrapIcons::~KestovaBootstrapIcons() = default;

KestovaBootstrapIcons& KestovaBootstrapIcons::Instance() {
  // Kept only once built, so a failed construction is tried again next time.
  if (!instance) instance = std::make_unique<KestovaBootstrapIcons>(Key());
  return *instance;
}

// The set is one flat group, the empty key.
const QStringList& KestovaBootstrapIcons::names() const { return icons_->Names(QString()); }

QStringList KestovaBootstrapIcons::Names() { return Instance().names(); }

fw::Ref<fw::Picture> KestovaBootstrapIcons::Render(const QString& name, const fw::Ref<fw::ColorGroup>& color,
                                                   double width, double height) {
  KestovaBootstrapIcons& store = Instance();
  // Each side is replaced on its own: 0 by 24 renders at 512 by 24, while a side of 0.5 is above 0
  // and stays as given.
  if (width <= 0) width = 512;
  if (height <= 0) height = 512;
  // No check of its own: an unknown name fails as the set's look-up does.
  const KestovaIconSet::Index::Entry* icon = store.icons_->Find(QString(), name);
  if (!icon) throw fw::KeyNotFoundException(QStringLiteral("Key not found: %1").arg(name));
  const QString svg = store.icons_->Text(*icon);
  if (svg.isEmpty())
    throw fw::RuntimeException(QStringLiteral("Icon named '") + name +
                               QStringLiteral("' does not appear to have any data."));
  return KestovaIconSet::Render(svg, width, height, color);
}

bool KestovaBootstrapIcons::MoveNext() {
  // With three names the calls reach 0, 1 and 2, then return False with the position back at -1,
  // so a further call starts over.
  ++iterationIndex_;
  if (iterationIndex_ < names().size()) return true;
  iterationIndex_ = -1;
  return false;
}

fw::Variant KestovaBootstrapIcons::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("The iteration has no current name."));
  const QStringList& all = names();
  if (iterationIndex_ >= all.size()) return QString();
  return all.at(qsizetype(iterationIndex_));
}
