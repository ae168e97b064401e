#pragma once
// The demonstration window of the search canvas: one search box hosting a
// plain text field, a group that switches the box's inline completion on
// and off and chooses line or word completion, and a group with the
// editable list of completion values. The list's rows and the box's
// AutoCompleteValues are kept equal: every row added, removed or cleared is
// added, removed or cleared in the values at the same index. The box's
// clear button shows the message "ClearClicked" before the field empties.
//
// The "Line" and "Word" buttons set the mode only when they become
// selected: the radio buttons also report the one that turns off.

#include "app/shell/windowProductDemo.h"

class KestovaSearchCanvas;

namespace fw {
class DesktopBevelButton;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopRadioButton;
class DesktopTextField;
}  // namespace fw

class wndSearchCanvas : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 307;
  static constexpr int kDesignHeight = 459;

  explicit wndSearchCanvas(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSearchCanvas() override;

  KestovaSearchCanvas* SearchCanvas1() const { return searchCanvas1_; }
  fw::DesktopTextField* TextField1() const { return textField1_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopCheckBox* chkAC() const { return chkAC_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopRadioButton* radLine() const { return radLine_; }
  fw::DesktopRadioButton* radWord() const { return radWord_; }
  fw::DesktopGroupBox* GroupBox2() const { return groupBox2_; }
  fw::DesktopListBox* lstValues() const { return lstValues_; }
  fw::DesktopBevelButton* btnAdd() const { return btnAdd_; }
  fw::DesktopBevelButton* btnRemove() const { return btnRemove_; }
  fw::DesktopBevelButton* btnClear() const { return btnClear_; }
  fw::DesktopTextField* txtNew() const { return txtNew_; }

 protected:
  // Copies the list's rows into the box's values, in order.
  void onDemoOpening() override;

 private:
  fw::DesktopBevelButton* addButton(const QString& name, int left, const QString& caption);
  void searchCanvas1Opening();
  bool searchCanvas1ClearClicked();
  void chkACValueChanged();
  void radLineValueChanged();
  void radWordValueChanged();
  void btnAddPressed();
  void btnRemovePressed();
  void btnClearPressed();

  KestovaSearchCanvas* searchCanvas1_ = nullptr;
  fw::DesktopTextField* textField1_ = nullptr;
  fw::DesktopGroupBox* groupBox1_ = nullptr;
  fw::DesktopCheckBox* chkAC_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopRadioButton* radLine_ = nullptr;
  fw::DesktopRadioButton* radWord_ = nullptr;
  fw::DesktopGroupBox* groupBox2_ = nullptr;
  fw::DesktopListBox* lstValues_ = nullptr;
  fw::DesktopBevelButton* btnAdd_ = nullptr;
  fw::DesktopBevelButton* btnRemove_ = nullptr;
  fw::DesktopBevelButton* btnClear_ = nullptr;
  fw::DesktopTextField* txtNew_ = nullptr;
};
