/*
 * Stacks a button over a list and leaves filling the list to the list's own opening event. Until
 * that event has run, the list has no rows and no selection from here.
 */
#include "demos/shared/gridRowRect.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"

using fw::Locks;

gridRowRect::gridRowRect() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::None,
                                   /*transparent=*/false, /*composited=*/false});

  pushButton1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Button")),
                           QStringLiteral("PushButton1"), 20, 20, 260, 22,
                           Locks::Left | Locks::Top | Locks::Right);
  pushButton1_->TabIndex(0);
  AddControl(pushButton1_);

  // Starts 12 below the button, which ends at 42, and leaves 20 free at the right and at the
  // bottom; the locks keep these margins.
  listbox1_ = fw::Place(new fw::DesktopListBox, QStringLiteral("Listbox1"), 20, 54, 260, 126,
                        Locks::All);
  listbox1_->TabIndex(1);
  listbox1_->ColumnCount(1);
  listbox1_->HasHeader(false);
  listbox1_->HasBorder(true);
  listbox1_->HasVerticalScrollbar(true);
  listbox1_->HasHorizontalScrollbar(false);
  listbox1_->AllowAutoHideScrollbars(true);
  listbox1_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  listbox1_->RequiresSelection(false);
  listbox1_->AllowFocusRing(true);
  // Attached before the list is added, so that the handler is in place whenever the list opens.
  listbox1_->Opening = [this] { listbox1Opening(); };
  AddControl(listbox1_);
}

gridRowRect::~gridRowRect() = default;

// Index -1 stands for no row; the list is set up not to require a selection.
void gridRowRect::ClearData() { listbox1_->SelectedRowIndex(-1); }

void gridRowRect::listbox1Opening() {
  // Appended to what the list holds: it opens once.
  for (int n = 1; n <= kRowCount; ++n) listbox1_->AddRow(QStringLiteral("Row %1").arg(n));
  // Indexes count from 0, so 1 is the second row. It is set after the loop, when that row exists.
  listbox1_->SelectedRowIndex(1);
}
