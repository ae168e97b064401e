#pragma once
// KestovaMaterialIconsButton: an icon button (see KestovaIconButton) showing an icon
// of KestovaMaterialIcons.
// A name the category lacks, or a style the icon lacks, clears the icon: the
// tile shows alone. A new size only repaints.

#include "foundation/icons/KestovaIconButton.h"
#include "foundation/icons/KestovaMaterialIcons.h"

class KestovaMaterialIconsButton : public KestovaIconButton {
 public:
  KestovaMaterialIconsButton();
  ~KestovaMaterialIconsButton() override;

  // The category and the style of the icon; Action and Default by default.
  KestovaMaterialIcons::IconCategories IconCategory() const { return iconCategory_; }
  void IconCategory(KestovaMaterialIcons::IconCategories category);
  KestovaMaterialIcons::IconTypes IconType() const { return iconType_; }
  void IconType(KestovaMaterialIcons::IconTypes type);

 protected:
  fw::Ref<fw::Picture> renderFromStore(const fw::Ref<fw::ColorGroup>& color, double width,
                                       double height) override;
  bool storeLacksIcon() const override;

 private:
  KestovaMaterialIcons::IconCategories iconCategory_ = KestovaMaterialIcons::IconCategories::Action;
  KestovaMaterialIcons::IconTypes iconType_ = KestovaMaterialIcons::IconTypes::Default;
};
