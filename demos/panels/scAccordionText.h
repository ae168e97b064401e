#pragma once
// The accordion window's text settings panel: the font, size and style of
// the accordion's captions. Each change of a control is written to the
// accordion at once, one property per change; the panel never reads the
// accordion back, so its controls start from their design values ("System",
// "0", three clear boxes) whatever the accordion holds.
//
// The size field's text is read as a number and truncated toward zero; the
// accordion gets at most kMaximumTextSize (larger sizes stall the glyph
// rendering), zero and negative sizes as they are.

#include "demos/panels/ScrollingPanel.h"

#include <QPointer>

class KestovaAccordion;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextField;
}  // namespace fw

class scAccordionText : public ScrollingPanel {
 public:
  static constexpr int kDesignWidth = 510;
  static constexpr int kDesignHeight = 194;
  static constexpr int64_t kMaximumTextSize = 400;

  // Without an accordion every change raises NilObjectException.
  scAccordionText();
  explicit scAccordionText(KestovaAccordion* accordion);
  ~scAccordionText() override;

  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopPopupMenu* pmFonts() const { return pmFonts_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopTextField* fldSize() const { return fldSize_; }
  fw::DesktopCheckBox* chkBold() const { return chkBold_; }
  fw::DesktopCheckBox* chkItalic() const { return chkItalic_; }
  fw::DesktopCheckBox* chkUnderline() const { return chkUnderline_; }

  // The size the field's text gives the accordion.
  static int64_t TextSizeOf(const QString& text);

 private:
  fw::DesktopLabel* addLabel(const QString& name, int top, const QString& text, int tabIndex);
  fw::DesktopCheckBox* addCheckBox(const QString& name, int top, const QString& caption, int tabIndex);
  // The accordion; NilObjectException when the panel has none.
  KestovaAccordion& parent() const;

  QPointer<KestovaAccordion> parent_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopPopupMenu> pmFonts_;
  QPointer<fw::DesktopLabel> label2_;
  QPointer<fw::DesktopTextField> fldSize_;
  QPointer<fw::DesktopCheckBox> chkBold_;
  QPointer<fw::DesktopCheckBox> chkItalic_;
  QPointer<fw::DesktopCheckBox> chkUnderline_;
};
