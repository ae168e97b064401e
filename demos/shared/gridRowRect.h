#pragma once
// A sample content for controls that host a whole container (a field label's
// field, a data grid's cell): a button above a one-column list that fills
// itself with "Row 1" .. "Row 50" when it opens and selects "Row 2". Both
// follow any size the host gives the container. The button does nothing.

#include "framework/ui/DesktopContainer.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"

#include <QPointer>

class gridRowRect : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 200;
  static constexpr int kRowCount = 50;

  gridRowRect();
  ~gridRowRect() override;

  // Clears the list's selection; the rows stay.
  void ClearData();

  fw::DesktopButton* PushButton1() const { return pushButton1_; }
  fw::DesktopListBox* Listbox1() const { return listbox1_; }

 protected:
  // Draws nothing of its own.
  void onPaint(fw::Graphics&, const std::vector<fw::Rect>&) override {}

 private:
  void listbox1Opening();

  QPointer<fw::DesktopButton> pushButton1_;
  QPointer<fw::DesktopListBox> listbox1_;
};
