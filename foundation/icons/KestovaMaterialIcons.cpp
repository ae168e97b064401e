/*
 * Tells whether a Material icon exists in a style, lists a category's names and draws icons.
 * Render asks HasRepresentation first and answers Nil on a no, before it touches any icon text.
 * For a listed style it gives getIcon a look-up into that icon's index entry, and getIcon walks
 * down the styles until one yields text. The look-ups share one index, loaded when the store is
 * first used.
 */
#include "foundation/icons/KestovaMaterialIcons.h"

#include "foundation/icons/KestovaIconSet.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

namespace {
std::unique_ptr<KestovaMaterialIcons> instance;
}  // namespace

KestovaMaterialIcons::KestovaMaterialIcons(Key) : icons_(KestovaIconSet::Index::Load(QStringLiteral("material-icons"))) {
  KestovaSVG::Initialize();
}

// Defined here because the header only forward-declares Index, and unique_ptr needs the complete
// type to delete it.
KestovaMaterialIcons::~KestovaMaterialIcons() = default;

KestovaMaterialIcons& KestovaMaterialIcons::shared() {
  // Kept only once built, so a failed construction is tried again next time.
  if (!instance) instance = std::make_unique<KestovaMaterialIcons>(Key());
  return *instance;
}

QString KestovaMaterialIcons::categoryToString(IconCategories category) {
  switch (category) {
    case IconCategories::Action: return QStringLiteral("action");
    case IconCategories::Alert: return QStringLiteral("alert");
    case IconCategories::AV: return QStringLiteral("av");
    case IconCategories::Communication: return QStringLiteral("communication");
    case IconCategories::Content: return QStringLiteral("content");
    case IconCategories::Device: return QStringLiteral("device");
    case IconCategories::Editor: return QStringLiteral("editor");
    case IconCategories::File: return QStringLiteral("file");
    case IconCategories::Hardware: return QStringLiteral("hardware");
    case IconCategories::Home: return QStringLiteral("home");
    case IconCategories::Image: return QStringLiteral("image");
    case IconCategories::Maps: return QStringLiteral("maps");
    case IconCategories::Navigation: return QStringLiteral("navigation");
    case IconCategories::Notification: return QStringLiteral("notification");
    case IconCategories::Places: return QStringLiteral("places");
    case IconCategories::Social: return QStringLiteral("social");
    case IconCategories::Toggle: return QStringLiteral("toggle");
  }
  return {};
}

// These must equal the style keys the generator writes into the index. They are compared whole, so
// a key changed on one side only makes its style count as missing.
QString KestovaMaterialIcons::typeToString(IconTypes type) {
  switch (type) {
    case IconTypes::Default: return QStringLiteral("materialicons");
    case IconTypes::Outlined: return QStringLiteral("materialiconsoutlined");
    case IconTypes::Round: return QStringLiteral("materialiconsround");
    case IconTypes::Sharp: return QStringLiteral("materialiconssharp");
    case IconTypes::TwoTone: return QStringLiteral("materialiconstwotone");
  }
  return {};
}

QString KestovaMaterialIcons::getIcon(const std::function<std::optional<QString>(const QString& style)>& textOf,
                                      IconTypes type) {
  // Only lower styles are tried: TwoTone falls back through Sharp, Round and
  // Outlined to Default, never upwards.
  for (int64_t t = int64_t(type); t >= 0; --t) {
    // Example: for Sharp (3), when neither Sharp nor Round (2) has a text, the walk goes 3, 2, 1
    // and returns the Outlined text.
    const QString key = typeToString(IconTypes(t));
    // A value above TwoTone has no key: 6 and 5 would be skipped and the search would begin at 4.
    // A negative value never enters the loop and gives the empty text.
    if (key.isEmpty()) continue;
    if (const std::optional<QString> text = textOf(key)) return *text;
  }
  return {};
}

// An unknown category has the empty key, which the set's own look-up rejects.
// The index lists each icon's styles, so this unpacks no icon text.
bool KestovaMaterialIcons::HasRepresentation(IconCategories category, IconTypes type, const QString& name) {
  // Null here means the category is known but lacks the name; an unknown category raises its error
  // inside Find.
  const KestovaIconSet::Index::Entry* icon = shared().icons_->Find(categoryToString(category), name);
  if (!icon) return false;
  const QString key = typeToString(type);
  if (key.isEmpty()) return false;
  for (const KestovaIconSet::Index::Style& style : icon->styles)
    if (style.key == key) return true;
  return false;
}

QStringList KestovaMaterialIcons::Names(IconCategories category) {
  return shared().icons_->Names(categoryToString(category));
}

fw::Ref<fw::Picture> KestovaMaterialIcons::Render(IconCategories category, IconTypes type, const QString& name,
                                                  const fw::Ref<fw::ColorGroup>& color, double width,
                                                  double height) {
  KestovaMaterialIcons& store = shared();
  // Must come before the Find below, whose result is dereferenced without a null check. It also
  // stops a style outside the enumeration, so getIcon starts from a style the icon lists.
  if (!HasRepresentation(category, type, name)) return nullptr;
  if (width <= 0) width = 512;
  if (height <= 0) height = 512;
  const KestovaIconSet::Index& index = *store.icons_;
  const KestovaIconSet::Index::Entry& icon = *index.Find(categoryToString(category), name);
  // Only the text of the style that answers is unpacked.
  const QString svg = getIcon(
      [&](const QString& key) -> std::optional<QString> {
        // A negative length marks a style that is listed without a text. Answering nothing for it,
        // as for an unlisted style, is what makes getIcon go on to the next lower one.
        for (const KestovaIconSet::Index::Style& style : icon.styles)
          if (style.key == key) return style.length < 0 ? std::nullopt : std::optional(index.Text(style));
        return std::nullopt;
      },
      type);
  // The message names the style that was asked for, not the last one tried.
  if (svg.isEmpty())
    throw fw::RuntimeException(QStringLiteral("Icon named '") + name +
                               QStringLiteral("' does not appear to have a a representation for ") +
                               typeToString(type) + QStringLiteral("."));
  return KestovaIconSet::Render(svg, width, height, color);
}
