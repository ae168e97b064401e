/*
 * Lays out a caption over a list and leaves the filling to the list's Opening handler, which hands
 * the program's folder to the shared AddFileRows.
 */
#include "demos/panels/ccSecond.h"

#include "demos/shared/DemoFileListing.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/Place.h"

using fw::Locks;

ccSecond::ccSecond() {
  HasBackgroundColor(false);
  Width(kDesignSize);
  Height(kDesignSize);

  label1_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Files List")), QStringLiteral("Label1"), 7, 7, 286, 20,
                      Locks::Left | Locks::Top | Locks::Right);
  label1_->TextColor(fw::Color::RGB(0, 0, 0));
  label1_->Transparent(true);
  label1_->TabIndex(1);
  AddControl(label1_);

  listbox1_ = fw::Place(new fw::DesktopListBox, QStringLiteral("Listbox1"), 7, 32, 286, 260, Locks::All);
  listbox1_->ColumnCount(4);
  listbox1_->ColumnWidths(QStringLiteral("40%,20%, 20%, 20%"));
  listbox1_->HasHeader(false);
  // Tabs part the cells, one for each of the four columns. With the header off this is an ordinary
  // row, so it has to be there before the files are added below it.
  listbox1_->InitialValue(QStringLiteral("Name\tDate\tTime\tSize"));
  listbox1_->HasBorder(true);
  listbox1_->HasVerticalScrollbar(true);
  listbox1_->HasHorizontalScrollbar(false);
  listbox1_->AllowAutoHideScrollbars(true);
  listbox1_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  listbox1_->TabIndex(2);
  AddControl(listbox1_);
  // Building the page reads no folder; that waits until the list opens.
  listbox1_->Opening = [this] { listbox1Opening(); };
}

ccSecond::~ccSecond() = default;

void ccSecond::listbox1Opening() {
  const fw::Ref<fw::FolderItem> program = fw::SpecialFolder::ExecutableFile();
  // Without an executable item the list keeps its caption row alone.
  if (program) AddFileRows(*listbox1_, program->Parent(), QStringLiteral(" b"));
}
