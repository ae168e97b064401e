/*
 * Wraps one label so that a cell can be made in a single call and its caption and text colour
 * changed later. The accessors keep no copy of their own and go straight to the label; the
 * background belongs to the container instead.
 */
#include "demos/shared/containerResponsiveCell.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"

using fw::Color;
using fw::Locks;

containerResponsiveCell::containerResponsiveCell(const QString& caption,
                                                 fw::Ref<fw::ColorGroup> textColor,
                                                 fw::Ref<fw::ColorGroup> backgroundColor) {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/false});
  labelInner_ = DemoContentDesign::NewLabel(QStringLiteral("labelInner"), QStringLiteral("Cell"),
                                            fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0)), 0, 0,
                                            kDesignWidth, kDesignHeight, Locks::All);
  labelInner_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  labelInner_->Transparent(false);
  AddControl(labelInner_);

  // These replace the placeholder "Cell" and the black set above, even when the caption is empty.
  Text(caption);
  TextColor(std::move(textColor));
  // Tested before the move, which gives the reference away. Without a colour, neither background
  // property is touched.
  if (backgroundColor) {
    HasBackgroundColor(true);
    BackgroundColor(std::move(backgroundColor));
  }
}

containerResponsiveCell::~containerResponsiveCell() = default;

// The label holds the one copy of the text, so this and the other accessors need it to exist: they
// follow the pointer without a check.
QString containerResponsiveCell::Text() const { return labelInner_->Text(); }

void containerResponsiveCell::Text(const QString& text) { labelInner_->Text(text); }

fw::Ref<fw::ColorGroup> containerResponsiveCell::TextColor() const {
  return labelInner_->TextColorGroup();
}

void containerResponsiveCell::TextColor(fw::Ref<fw::ColorGroup> color) {
  labelInner_->TextColor(std::move(color));
}
