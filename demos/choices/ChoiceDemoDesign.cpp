/*
 * Gives the choice windows controls of one look. Labels and fields are passed on to
 * DemoContentDesign with a fixed height, 20 for a label and 22 for a field, while the event log is
 * placed and set up here directly. LogEvent keeps no state of its own and writes to whichever list
 * box it is given.
 */
#include "demos/choices/ChoiceDemoDesign.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Color.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

namespace ChoiceDemoDesign {

fw::DesktopLabel* NewLabel(const QString& name, const QString& text, int left, int top, int width, fw::Locks locks) {
  return DemoContentDesign::NewLabel(name, text, fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0)), left, top, width,
                                     20, locks);
}

fw::DesktopTextField* NewField(const QString& name, const QString& text, int left, int top, int width,
                               fw::Locks locks) {
  return DemoContentDesign::NewField(name, text, left, top, width, 22, locks);
}

fw::DesktopListBox* NewEventLog(const QString& name, int left, int top, int width, int height, fw::Locks locks) {
  auto* log = fw::Place(new fw::DesktopListBox, name, left, top, width, height, locks);
  log->ColumnCount(1);
  log->HasHeader(false);
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->HasHorizontalScrollbar(false);
  log->AllowAutoHideScrollbars(true);
  log->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  log->RequiresSelection(false);
  return log;
}

// Inserting at row 0 pushes the earlier rows down, so after events A and B the list reads B, A. No
// row is removed here, so the list grows with each event.
void LogEvent(fw::DesktopListBox& log, const QString& row) { log.AddRowAt(0, row); }

}  // namespace ChoiceDemoDesign
