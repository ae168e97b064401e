#pragma once
// KestovaFieldLabelContainer: the field label's frame around a container
// (Field): a label band with an optional icon at the left or right edge, an
// optional clear button, the field area's background and a rounded border,
// with the container made a child of the frame and placed in the slot the
// frame leaves for it. Nothing of the container is styled, disabled or
// emptied, and nothing is completed.
//
// Its drawing is the field label's with its own measures: margins of
// 4 x the scale factor, the clear button 12 points from the right edge at
// every scale factor, the band's text always centred vertically and
// shortened with an ellipsis to LabelWidth, an icon after the text one
// inner margin away from it, and an icon centred on the band's height.
//
// Placing: after the next paint when a property that needs it changed, the
// scale factor changed, or the frame moved (one of its centres changed).
// PositionControl may change or replace the slot first.
//
// Input: a release on the clear button raises ClearClicked and nothing
// else (the owner decides what clearing means), also while Enabled is
// False; a release on the label band raises LabelClicked.
//
// The text properties (FieldTextColor, FieldTextFont, FieldTextSize) are
// kept for owners that treat both frames alike; they style nothing here.
// LabelTextFont is the band text's font.

#include "controls/fieldlabel/KestovaFieldLabelBase.h"
#include "framework/ui/DesktopContainer.h"

// The properties, events and layout it shares with the field label are
// declared in KestovaFieldLabelBase.
class KestovaFieldLabelContainer : public KestovaFieldLabelBase {
 public:
  KestovaFieldLabelContainer();
  ~KestovaFieldLabelContainer() override;

  // The framed container; Nil for none. The one replaced stays where it is.
  fw::DesktopContainer* Field() const { return static_cast<fw::DesktopContainer*>(framed()); }
  void Field(fw::DesktopContainer* container);

 protected:
  void DrawLabel(fw::Graphics& g) const override;

  // ---- Framework events -----------------------------------------------------
  void onMouseUp(double x, double y) override;
};
