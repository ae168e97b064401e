/*
 * Turns a category and an icon name into a drawn Lineicons picture, or lists a category's names.
 * Both public calls go through one lazily built store that holds the set's index. The category
 * becomes the text key of an index group, the icon's SVG text is looked up by that key and the
 * name, and the text goes to the shared icon-set renderer with size and colour.
 */
#include "foundation/icons/KestovaLineicons.h"

#include "foundation/icons/KestovaIconSet.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

namespace {
std::unique_ptr<KestovaLineicons> instance;
}

// The index loads before the body runs, so if loading throws, the SVG service is not asked for.
// The private Key type keeps outside code from building a second store, though make_unique needs a
// public constructor.
KestovaLineicons::KestovaLineicons(Key) : icons_(KestovaIconSet::Index::Load(QStringLiteral("lineicons"))) {
  KestovaSVG::Initialize();
}

KestovaLineicons::~KestovaLineicons() = default;

KestovaLineicons& KestovaLineicons::shared() {
  // Kept only once built, so a failed construction is tried again next time.
  if (!instance) instance = std::make_unique<KestovaLineicons>(Key());
  return *instance;
}

// These must equal the group keys the generator derives from the package's folder names, such as
// "food-and-restaurant" from "Food and Restaurant".
QString KestovaLineicons::typeToString(IconTypes category) {
  switch (category) {
    case IconTypes::Brand: return QStringLiteral("brand");
    case IconTypes::Business: return QStringLiteral("business");
    case IconTypes::Communication: return QStringLiteral("communication");
    case IconTypes::Construction: return QStringLiteral("construction");
    case IconTypes::Currency: return QStringLiteral("currency");
    case IconTypes::Design: return QStringLiteral("design");
    case IconTypes::Direction: return QStringLiteral("direction");
    case IconTypes::Education: return QStringLiteral("education");
    case IconTypes::FoodAndRestaurant: return QStringLiteral("food-and-restaurant");
    case IconTypes::HealthAndMedical: return QStringLiteral("health-and-medical");
    case IconTypes::InterfaceAndSign: return QStringLiteral("interface-and-sign");
    case IconTypes::Marketing: return QStringLiteral("marketing");
    case IconTypes::Media: return QStringLiteral("media");
    case IconTypes::Nature: return QStringLiteral("nature");
    case IconTypes::PartyAndFest: return QStringLiteral("party-and-fest");
    case IconTypes::Personal: return QStringLiteral("personal");
    case IconTypes::Smileys: return QStringLiteral("smileys");
    case IconTypes::Spinner: return QStringLiteral("spinner");
    case IconTypes::TextEditor: return QStringLiteral("text-editor");
    case IconTypes::Travel: return QStringLiteral("travel");
    case IconTypes::Weather: return QStringLiteral("weather");
    case IconTypes::WebAndTechnology: return QStringLiteral("web-and-technology");
  }
  return {};
}

// An unknown category has the empty key, which the set's own look-up rejects.
QStringList KestovaLineicons::Names(IconTypes category) { return shared().icons_->Names(typeToString(category)); }

fw::Ref<fw::Picture> KestovaLineicons::Render(IconTypes category, const QString& name,
                                              const fw::Ref<fw::ColorGroup>& color, double width,
                                              double height) {
  KestovaLineicons& store = shared();
  // Each side defaults on its own: 0 x 48 becomes 512 x 48. A side of 0.5 is kept and truncates to
  // no whole pixel, which gives Nil.
  if (width <= 0) width = 512;
  if (height <= 0) height = 512;
  return KestovaIconSet::Render(KestovaIconSet::IconText(*store.icons_, typeToString(category), name), width,
                                height, color);
}
