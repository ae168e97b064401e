#pragma once
// The accordion window's colour settings panel: a box for the accordion's
// UseCustomColors and a swatch for each of its eight colours. Each change
// is written to the accordion at once, the colour whole (its transparency
// included); the panel never reads the accordion back, so the box starts
// clear and every swatch black whatever the accordion holds.

#include "demos/panels/ScrollingPanel.h"
#include "framework/core/Color.h"

#include <QPointer>

class KestovaAccordion;
class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
}  // namespace fw

class scAccordionColors : public ScrollingPanel {
 public:
  static constexpr int kDesignWidth = 496;
  static constexpr int kDesignHeight = 270;

  // Without an accordion every change raises NilObjectException.
  scAccordionColors();
  explicit scAccordionColors(KestovaAccordion* accordion);
  ~scAccordionColors() override;

  fw::DesktopCheckBox* chkCustomColors() const { return chkCustomColors_; }
  KestovaColorPicker* cpBackColor() const { return cpBackColor_; }
  KestovaColorPicker* cpBorderColor() const { return cpBorderColor_; }
  KestovaColorPicker* cpiBackColor() const { return cpiBackColor_; }
  KestovaColorPicker* cplBackColorE() const { return cplBackColorE_; }
  KestovaColorPicker* cpIBackColorO() const { return cpIBackColorO_; }
  KestovaColorPicker* cpTextColor() const { return cpTextColor_; }
  KestovaColorPicker* cpTextColorE() const { return cpTextColorE_; }
  KestovaColorPicker* cpTextColorO() const { return cpTextColorO_; }

 private:
  using Setter = void (KestovaAccordion::*)(fw::Color);
  KestovaColorPicker* addSwatch(const QString& name, int top, int tabIndex, Setter setter);
  void addLabel(const QString& name, int top, const QString& text, int tabIndex);
  // The accordion; NilObjectException when the panel has none.
  KestovaAccordion& parent() const;

  QPointer<KestovaAccordion> parent_;
  QPointer<fw::DesktopCheckBox> chkCustomColors_;
  QPointer<KestovaColorPicker> cpBackColor_;
  QPointer<KestovaColorPicker> cpBorderColor_;
  QPointer<KestovaColorPicker> cpiBackColor_;
  QPointer<KestovaColorPicker> cplBackColorE_;
  QPointer<KestovaColorPicker> cpIBackColorO_;
  QPointer<KestovaColorPicker> cpTextColor_;
  QPointer<KestovaColorPicker> cpTextColorE_;
  QPointer<KestovaColorPicker> cpTextColorO_;
};
