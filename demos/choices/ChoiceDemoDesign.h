#pragma once
// What the choice demonstration windows share in their designs: labels in
// black, text fields white with black text (colours set before anything
// else), the whole number a field's text stands for, and the event log of
// the windows that show their control's events.

#include "demos/shared/DemoContentDesign.h"
#include "framework/ui/Place.h"

#include <QString>

#include <cstdint>

namespace fw {
class DesktopLabel;
class DesktopListBox;
class DesktopTextField;
}  // namespace fw

namespace ChoiceDemoDesign {

// A single-line label in the system font with black text, named and placed;
// the caller places it on its parent.
fw::DesktopLabel* NewLabel(const QString& name, const QString& text, int left, int top, int width,
                           fw::Locks locks = fw::Locks::Left | fw::Locks::Top);

// A bordered text field, white with black text, holding the text.
fw::DesktopTextField* NewField(const QString& name, const QString& text, int left, int top, int width,
                               fw::Locks locks = fw::Locks::Left | fw::Locks::Top);

using DemoContentDesign::WholeNumber;

// A one-column list without a header, bordered, with a vertical scroll bar
// when it needs one: the control's events, one row each, newest on top
// (LogEvent). The caller places it on its parent.
fw::DesktopListBox* NewEventLog(const QString& name, int left, int top, int width, int height,
                                fw::Locks locks = fw::Locks::Left | fw::Locks::Top);
void LogEvent(fw::DesktopListBox& log, const QString& row);

}  // namespace ChoiceDemoDesign
