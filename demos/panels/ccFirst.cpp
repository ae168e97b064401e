/*
 * Builds a square page around one bordered, multi-line text area that starts with a sample text.
 */
#include "demos/panels/ccFirst.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Place.h"

using fw::Color;

ccFirst::ccFirst() {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));  // kept, not painted
  HasBackgroundColor(false);
  Width(kDesignSize);
  Height(kDesignSize);

  // A side of 290 placed at 5 leaves 300 - 5 - 290 = 5 points at the right and bottom too. The
  // lock on all four edges keeps these margins when the accordion gives the page another size.
  textArea1_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("TextArea1"), 5, 5, 290, 290, fw::Locks::All);
  textArea1_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  textArea1_->TextColor(Color::RGB(0, 0, 0));
  textArea1_->MultiLine(true);
  textArea1_->HasBorder(true);
  textArea1_->AllowStyledText(true);
  textArea1_->AllowSpellChecking(true);
  textArea1_->AllowFocus(true);
  textArea1_->TabIndex(0);
  textArea1_->Text(QStringLiteral(
      "The embedded panels are actually containers, so the license of your development tool may restrict you "
      "from using this class, but it's an amazingly elegant solution."));
  AddControl(textArea1_);
}

ccFirst::~ccFirst() = default;
