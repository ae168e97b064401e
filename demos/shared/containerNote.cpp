/*
 * Builds two text lines that share a colour, a left edge and a width, and differ in font and
 * height; no event is handled here.
 */
#include "demos/shared/containerNote.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/ui/DesktopLabel.h"

using fw::Color;
using fw::Locks;

containerNote::containerNote() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/false});
  // The text is red 1, not black: the design's own colour, kept as given.
  const Color text = Color::RGB(1, 0, 0);
  // There is no bottom lock, so extra height goes below the text. Both labels run from 11 to 290,
  // which leaves 10 on the right of the design width.
  const Locks across = Locks::Left | Locks::Top | Locks::Right;

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Title"), text, 11,
                                        9, 279, 20, across);
  label1_->FontSize(18);
  label1_->Bold(true);
  AddControl(label1_);

  // Starts at 30, just below the title's end at 9 + 20 = 29, and ends at 70 of 72.
  label2_ = DemoContentDesign::NewLabel(QStringLiteral("Label2"),
                                        QStringLiteral("Now with Containers!"), text, 11, 30, 279,
                                        40, across);
  AddControl(label2_);
}

containerNote::~containerNote() = default;
