/*
 * Creates, copies and refills the record of a tab bar's look. ForSystem marks a new style as
 * adaptive and fills it through loadSystemValues, which can be called again whenever the system's
 * colours may have changed.
 */
#include "controls/tabbar/KestovaTabBarStyle.h"

#include "foundation/colors/KestovaColors.h"

#include <memory>

KestovaTabBarStyle::~KestovaTabBarStyle() = default;

fw::Ref<KestovaTabBarStyle> KestovaTabBarStyle::ForSystem() {
  auto style = fw::New<KestovaTabBarStyle>();
  style->IsSystemAdaptive = true;
  style->loadSystemValues();
  return style;
}

// IsSystemAdaptive is copied as well, so the clone of an adaptive style is adaptive too. The copy
// constructor is protected, hence the plain new inside a member.
fw::Ref<KestovaTabBarStyle> KestovaTabBarStyle::Clone() const {
  // Every member is public record data: a member-by-member copy is the
  // whole of it, and a subclass's extras are not part of the record.
  return fw::Ref<KestovaTabBarStyle>(std::shared_ptr<KestovaTabBarStyle>(new KestovaTabBarStyle(*this)));
}

void KestovaTabBarStyle::loadSystemValues() {
  namespace Sys = KestovaColors::SystemAware;
  // A new group each time: a clone sharing the old one keeps its colour.
  auto group = [](fw::Color c) { return fw::New<fw::ColorGroup>(c); };
  // Both metrics are overwritten on each call, so a width or radius set by hand does not survive a
  // refill.
  BorderWidth = 0;
  BorderRadius = 0;
  DropIndicatorColor = group(Sys::Accent());
  BackgroundColor = group(Sys::BackgroundControlDisabled());
  BorderColor = group(Sys::BevelLight());
  ItemBackgroundColor = group(Sys::BackgroundControl());
  // Hover and selected get equal colours throughout, so the two states look alike in a system
  // style.
  ItemBackgroundColorHover = group(Sys::Accent());
  ItemBackgroundColorSelected = group(Sys::Accent());
  ItemBorderColor = group(Sys::BevelDark());
  ItemBorderColorHover = group(Sys::BevelLight());
  ItemBorderColorSelected = group(Sys::BevelLight());
  // The fourth value is transparency: 255 is fully clear, so a normal close button shows no
  // background.
  ItemCloseButtonBackgroundColor = group(fw::Color::RGB(0, 0, 0, 255));
  ItemCloseButtonBackgroundColorHover = group(Sys::BackgroundTextHighlight());
  ItemCloseButtonBackgroundColorSelected = group(Sys::BackgroundTextHighlight());
  ItemCloseButtonForegroundColor = group(Sys::TextControl());
  ItemCloseButtonForegroundColorHover = group(Sys::TextHighlight());
  ItemCloseButtonForegroundColorSelected = group(Sys::TextHighlight());
  ItemForegroundColor = group(Sys::TextControl());
  ItemForegroundColorHover = group(Sys::TextHighlight());
  ItemForegroundColorSelected = group(Sys::TextHighlight());
  // The overflow buttons use the same system colours as the tabs, with pressed in the place of
  // selected.
  OverflowBackgroundColor = group(Sys::BackgroundControl());
  OverflowBackgroundColorHover = group(Sys::Accent());
  OverflowBackgroundColorPressed = group(Sys::Accent());
  OverflowBorderColor = group(Sys::BevelDark());
  OverflowBorderColorHover = group(Sys::BevelLight());
  OverflowBorderColorPressed = group(Sys::BevelLight());
  OverflowForegroundColor = group(Sys::TextControl());
  OverflowForegroundColorHover = group(Sys::TextHighlight());
  OverflowForegroundColorPressed = group(Sys::TextHighlight());
}
