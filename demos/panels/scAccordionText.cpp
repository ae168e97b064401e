/*
 * Builds the text settings panel, in which the font menu, the size field and three style boxes
 * each write one accordion property. The helpers make and add the labels and boxes, and the
 * constructor then connects the handlers. A handler looks the accordion up through parent() when
 * it runs, so the panel can be built before it has one. Scrolling and measuring come from
 * ScrollingPanel.
 */
#include "demos/panels/scAccordionText.h"

#include "controls/accordion/KestovaAccordion.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

#include <algorithm>

using fw::Color;
using fw::Locks;

scAccordionText::scAccordionText() : ScrollingPanel(kDesignWidth, kDesignHeight) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));  // kept, not painted
  HasBackgroundColor(false);

  // Each control gets its design values before its handler: they change
  // nothing on the accordion.
  label1_ = addLabel(QStringLiteral("Label1"), 15, QStringLiteral("TextFont:"), 2);

  pmFonts_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmFonts"), 99, 14, 145, 20, Locks::Left | Locks::Top);
  pmFonts_->InitialValue(QStringLiteral("System"));
  // The row has to exist before it can be selected, so this follows InitialValue.
  pmFonts_->SelectedRowIndex(0);
  pmFonts_->TabIndex(3);
  AddControl(pmFonts_);
  // The item passed in is not used; the font name is read from the menu's selected row.
  pmFonts_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    KestovaAccordion& a = parent();
    a.TextFont(pmFonts_->SelectedRowValue());
  };

  label2_ = addLabel(QStringLiteral("Label2"), 46, QStringLiteral("TextSize:"), 4);

  fldSize_ = fw::Place(new fw::DesktopTextField, QStringLiteral("fldSize"), 99, 45, 80, 22, Locks::Left | Locks::Top);
  fldSize_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  fldSize_->TextColor(Color::RGB(0, 0, 0));
  fldSize_->HasBorder(true);
  fldSize_->Text(QStringLiteral("0"));
  fldSize_->TabIndex(5);
  AddControl(fldSize_);
  // Half-typed numbers are written too: typing 12 into an empty field gives the accordion 1 and
  // then 12.
  fldSize_->TextChanged = [this] {
    KestovaAccordion& a = parent();
    a.TextSize(TextSizeOf(fldSize_->Text()));
  };

  chkBold_ = addCheckBox(QStringLiteral("chkBold"), 79, QStringLiteral("Bold"), 6);
  chkBold_->ValueChanged = [this] {
    KestovaAccordion& a = parent();
    a.Bold(chkBold_->Value());
  };
  chkItalic_ = addCheckBox(QStringLiteral("chkItalic"), 111, QStringLiteral("Italic"), 7);
  chkItalic_->ValueChanged = [this] {
    KestovaAccordion& a = parent();
    a.Italic(chkItalic_->Value());
  };
  chkUnderline_ = addCheckBox(QStringLiteral("chkUnderline"), 143, QStringLiteral("Underline"), 8);
  chkUnderline_->ValueChanged = [this] {
    KestovaAccordion& a = parent();
    a.Underline(chkUnderline_->Value());
  };

  // The bars take the tab indexes 0 and 1, which is why the controls above count from 2.
  addVert(0);
  addHorz(1);
}

// parent_ is set only after all controls are built, so no handler may run before this body does.
scAccordionText::scAccordionText(KestovaAccordion* accordion) : scAccordionText() { parent_ = accordion; }

scAccordionText::~scAccordionText() = default;

int64_t scAccordionText::TextSizeOf(const QString& text) {
  // The fraction goes first, then the upper limit applies: "12.9" gives 12, "1000" gives 400 and
  // "-3.5" gives -3. There is no lower limit.
  return std::min(fw::TruncToInt64(fw::Val(text)), kMaximumTextSize);
}

KestovaAccordion& scAccordionText::parent() const {
  // Null both when no accordion was given and after the accordion was destroyed, since the
  // QPointer clears itself.
  if (!parent_) throw fw::NilObjectException(QStringLiteral("The text settings panel has no accordion"));
  return *parent_;
}

fw::DesktopLabel* scAccordionText::addLabel(const QString& name, int top, const QString& text, int tabIndex) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, 20, top, 67, 20, Locks::Left | Locks::Top);
  label->TextColor(Color::RGB(0, 0, 0));
  label->Transparent(true);
  label->TabIndex(tabIndex);
  AddControl(label);
  return label;
}

// Left 99 lines the boxes up with the menu and the size field. The caller connects ValueChanged
// after this returns, so Value(false) here reaches no handler.
fw::DesktopCheckBox* scAccordionText::addCheckBox(const QString& name, int top, const QString& caption, int tabIndex) {
  auto* box = fw::Place(new fw::DesktopCheckBox, name, 99, top, 100, 20, Locks::Left | Locks::Top);
  box->Caption(caption);
  box->Value(false);
  box->Transparent(true);
  box->TabIndex(tabIndex);
  AddControl(box);
  return box;
}
