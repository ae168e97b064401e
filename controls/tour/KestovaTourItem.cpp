/*
 * Stores a step's texts with either a control or a rectangle, leaving the other unset.
 */
#include "controls/tour/KestovaTourItem.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopUIControl.h"

// With a null target the backdrop gets no opening and positionCard() leaves the card unplaced.
KestovaTourItem::KestovaTourItem(fw::DesktopUIControl* target, const QString& title,
                                 const QString& message)
    : Title(title), Message(message), target_(target) {}

KestovaTourItem::KestovaTourItem(const fw::Rect& targetRect, const QString& title,
                                 const QString& message)
    : Title(title), Message(message), targetRect_(targetRect) {}

// Defined here, where Picture is a complete type.
KestovaTourItem::~KestovaTourItem() = default;
