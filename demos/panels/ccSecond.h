#pragma once
// The page of the accordion window's "Files" section: the caption "Files
// List" over a four-column list of the files in the program's folder (the
// folder of SpecialFolder::ExecutableFile), filled once when the list opens:
// name, short date, short time and size ("1,234,567 b"), after the caption
// row "Name", "Date", "Time", "Size". Sub-folders get no row; an entry that
// cannot be read is skipped and the listing goes on.

#include "framework/ui/DesktopContainer.h"

#include <QPointer>

namespace fw {
class DesktopLabel;
class DesktopListBox;
}  // namespace fw

class ccSecond : public fw::DesktopContainer {
 public:
  static constexpr int kDesignSize = 300;

  ccSecond();
  ~ccSecond() override;

  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopListBox* Listbox1() const { return listbox1_; }

 private:
  void listbox1Opening();

  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopListBox> listbox1_;
};
