/*
 * Builds the colour settings panel and makes each swatch the writer of one accordion colour.
 * addSwatch takes the setter as a member pointer, so all swatches share one handler body, while
 * the check box has its own. The handlers reach the accordion through parent() at the moment of
 * the change, so a panel without one can still be built, shown and scrolled. Measuring, scrolling
 * and focus come from ScrollingPanel.
 */
#include "demos/panels/scAccordionColors.h"

#include "controls/accordion/KestovaAccordion.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"

using fw::Color;
using fw::Locks;

scAccordionColors::scAccordionColors() : ScrollingPanel(kDesignWidth, kDesignHeight) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));  // kept, not painted
  HasBackgroundColor(false);

  // The creation order is the panel's control order; each control gets its
  // design values before its handler, so they change nothing on the
  // accordion (a swatch's first colour raises its ColorChange unheard).
  cpBackColor_ = addSwatch(QStringLiteral("cpBackColor"), 38, 2, &KestovaAccordion::BackColor);

  chkCustomColors_ =
      fw::Place(new fw::DesktopCheckBox, QStringLiteral("chkCustomColors"), 20, 14, 155, 20, Locks::Left | Locks::Top);
  chkCustomColors_->Caption(QStringLiteral("UseCustomColors"));
  chkCustomColors_->Value(false);
  chkCustomColors_->Transparent(true);
  chkCustomColors_->TabIndex(3);
  AddControl(chkCustomColors_);
  chkCustomColors_->ValueChanged = [this] {
    KestovaAccordion& a = parent();
    a.UseCustomColors(chkCustomColors_->Value());
  };

  addLabel(QStringLiteral("Label1"), 39, QStringLiteral("BackColor"), 4);
  addLabel(QStringLiteral("Label2"), 64, QStringLiteral("BorderColor"), 5);
  cpBorderColor_ = addSwatch(QStringLiteral("cpBorderColor"), 63, 6, &KestovaAccordion::BorderColor);
  addLabel(QStringLiteral("Label3"), 90, QStringLiteral("ItemBackColor"), 7);
  cpiBackColor_ = addSwatch(QStringLiteral("cpiBackColor"), 89, 8, &KestovaAccordion::ItemBackColor);
  addLabel(QStringLiteral("Label4"), 142, QStringLiteral("ItemBackColorOver"), 9);
  cpIBackColorO_ = addSwatch(QStringLiteral("cpIBackColorO"), 141, 10, &KestovaAccordion::ItemBackColorOver);
  addLabel(QStringLiteral("Label6"), 168, QStringLiteral("TextColor"), 13);
  cpTextColor_ = addSwatch(QStringLiteral("cpTextColor"), 167, 14, &KestovaAccordion::TextColor);
  addLabel(QStringLiteral("Label7"), 221, QStringLiteral("TextColorOver"), 15);
  cpTextColorO_ = addSwatch(QStringLiteral("cpTextColorO"), 220, 16, &KestovaAccordion::TextColorOver);
  // The bars are made late but hold the tab indexes 0 and 1: creation order and tab order are set
  // apart from each other.
  addVert(0);
  addHorz(1);
  // Made after the bars, yet this row stands at 116, between Label3 at 90 and Label4 at 142. The
  // top given here decides the place on the panel, not the order of the calls.
  addLabel(QStringLiteral("Label5"), 116, QStringLiteral("ItemBackColorExpanded"), 17);
  cplBackColorE_ = addSwatch(QStringLiteral("cplBackColorE"), 115, 18, &KestovaAccordion::ItemBackColorExpanded);
  addLabel(QStringLiteral("Label8"), 194, QStringLiteral("TextColorExpanded"), 19);
  cpTextColorE_ = addSwatch(QStringLiteral("cpTextColorE"), 193, 20, &KestovaAccordion::TextColorExpanded);
}

// The other constructor builds everything first, so parent_ is still null during the building, and
// a handler run by a design value would throw.
scAccordionColors::scAccordionColors(KestovaAccordion* accordion) : scAccordionColors() { parent_ = accordion; }

scAccordionColors::~scAccordionColors() = default;

KestovaAccordion& scAccordionColors::parent() const {
  // A QPointer turns null by itself when its object is destroyed, so this covers an accordion that
  // has gone as well as one never given.
  if (!parent_) throw fw::NilObjectException(QStringLiteral("The colour settings panel has no accordion"));
  return *parent_;
}

KestovaColorPicker* scAccordionColors::addSwatch(const QString& name, int top, int tabIndex, Setter setter) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, 20, top, 22, 22, Locks::Left | Locks::Top);
  swatch->ColorValue(Color::RGB(0, 0, 0));
  swatch->HexValue(QString());
  swatch->RealTime(true);
  swatch->ShowGlare(false);
  swatch->ShowInnerBorder(false);
  swatch->ShowOuterBorder(false);
  swatch->InnerBorderColor(Color::RGB(255, 255, 255));
  swatch->OuterBorderColor(Color::RGB(0, 0, 0));
  swatch->Brightness(150);
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  swatch->TabIndex(tabIndex);
  AddControl(swatch);
  // The handler is kept by the swatch it captures, so the plain pointer is good for as long as the
  // handler can run. The setter is captured by value, since the parameter ends with this call.
  swatch->ColorChange = [this, swatch, setter] {
    KestovaAccordion& a = parent();
    (a.*setter)(swatch->ColorValue());
  };
  return swatch;
}

// Left 50 is 8 points past the swatch, which covers 20 to 42. No pointer is kept, as nothing here
// changes a label later.
void scAccordionColors::addLabel(const QString& name, int top, const QString& text, int tabIndex) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, 50, top, 164, 20, Locks::Left | Locks::Top);
  label->TextColor(Color::RGB(0, 0, 0));
  label->Transparent(true);
  label->TabIndex(tabIndex);
  AddControl(label);
}
