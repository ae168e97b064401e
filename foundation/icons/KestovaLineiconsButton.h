#pragma once
// KestovaLineiconsButton: an icon button (see KestovaIconButton) showing an icon
// of KestovaLineicons.
// A new size only repaints: the icon is drawn stretched until a property
// change renders it again.

#include "foundation/icons/KestovaIconButton.h"
#include "foundation/icons/KestovaLineicons.h"

class KestovaLineiconsButton : public KestovaIconButton {
 public:
  KestovaLineiconsButton();
  ~KestovaLineiconsButton() override;

  // The category of the icon; Brand by default.
  KestovaLineicons::IconTypes IconType() const { return iconType_; }
  void IconType(KestovaLineicons::IconTypes type);

 protected:
  fw::Ref<fw::Picture> renderFromStore(const fw::Ref<fw::ColorGroup>& color, double width,
                                       double height) override;

 private:
  KestovaLineicons::IconTypes iconType_ = KestovaLineicons::IconTypes::Brand;
};
