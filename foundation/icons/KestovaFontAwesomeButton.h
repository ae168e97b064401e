#pragma once
// KestovaFontAwesomeButton: an icon button (see KestovaIconButton) showing an icon
// of KestovaFontAwesome.
// Its hidden button for the default and cancel keys exists only while
// Default or Cancel is on; it renders its icon again after a paint at a new
// size, and raises MouseEnter and MouseExit.

#include "foundation/icons/KestovaIconButton.h"
#include "foundation/icons/KestovaFontAwesome.h"

class KestovaFontAwesomeButton : public KestovaIconButton {
 public:
  KestovaFontAwesomeButton();
  ~KestovaFontAwesomeButton() override;

  // The style of the icon; Regular by default.
  KestovaFontAwesome::IconTypes IconType() const { return iconType_; }
  void IconType(KestovaFontAwesome::IconTypes type);

 protected:
  fw::Ref<fw::Picture> renderFromStore(const fw::Ref<fw::ColorGroup>& color, double width,
                                       double height) override;

 private:
  KestovaFontAwesome::IconTypes iconType_ = KestovaFontAwesome::IconTypes::Regular;
};
