/*
 * Builds steps in several forms, each of which draws a random hit colour, and turns every reported
 * property change into a repaint of the bar that holds the step. A constructor given one picture
 * uses it for both icon states; the text-only one leaves both icons Nil.
 */
#include "controls/stepbar/KestovaStepBarItem.h"

#include "controls/stepbar/KestovaStepBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Random.h"

// The copy comes before the move because iconActive_ is declared ahead of iconInactive_; in the
// reverse order it would copy an emptied reference.
KestovaStepBarItem::KestovaStepBarItem(fw::Ref<fw::Picture> icon)
    : detectColor(RandomDetectColor()), iconActive_(icon), iconInactive_(std::move(icon)) {}

KestovaStepBarItem::KestovaStepBarItem(fw::Ref<fw::Picture> iconActive, fw::Ref<fw::Picture> iconInactive,
                                       const QString& title, const QString& description)
    : detectColor(RandomDetectColor()),
      description_(description),
      iconActive_(std::move(iconActive)),
      iconInactive_(std::move(iconInactive)),
      title_(title) {}

KestovaStepBarItem::KestovaStepBarItem(fw::Ref<fw::Picture> icon, const QString& title,
                                       const QString& description)
    : detectColor(RandomDetectColor()),
      description_(description),
      iconActive_(icon),
      iconInactive_(std::move(icon)),
      title_(title) {}

KestovaStepBarItem::KestovaStepBarItem(const QString& title, const QString& description)
    : detectColor(RandomDetectColor()), description_(description), title_(title) {}

KestovaStepBarItem::~KestovaStepBarItem() = default;

fw::Color KestovaStepBarItem::RandomDetectColor() {
  fw::Random random;
  const int red = int(random.InRange(0, 255));
  const int green = int(random.InRange(0, 255));
  const int blue = int(random.InRange(0, 255));
  return fw::Color::RGB(red, green, blue);
}

void KestovaStepBarItem::report(const char*) {
  // The key is ignored. The QPointer turns null by itself once the bar is destroyed.
  if (myParent) myParent->Refresh();
}
