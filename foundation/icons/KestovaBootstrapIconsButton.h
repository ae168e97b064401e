#pragma once
// KestovaBootstrapIconsButton: an icon button (see KestovaIconButton) showing an icon
// of KestovaBootstrapIcons.
// A new size only repaints: the icon is drawn stretched until a property
// change renders it again.

#include "foundation/icons/KestovaIconButton.h"
#include "foundation/icons/KestovaBootstrapIcons.h"

class KestovaBootstrapIconsButton : public KestovaIconButton {
 public:
  KestovaBootstrapIconsButton();
  ~KestovaBootstrapIconsButton() override;

 protected:
  fw::Ref<fw::Picture> renderFromStore(const fw::Ref<fw::ColorGroup>& color, double width,
                                       double height) override;
};
