#pragma once
// The property list's three editor windows, each titled "Edit Value" and
// made for one edit of one row (node_):
//  - wndPLEditString: the row's Value in a multi-line text area; Enter, or
//    Shift with Return, writes the text into Value and closes; Escape closes.
//  - wndPLEditList: the row's ListItems, the last one matching Value (case
//    ignored) selected; a press, a cell action, Return or Enter writes the
//    item's text into Value and its tag into SelListTag and closes; Escape
//    or losing the activation closes.
//  - wndPLEditDateTime: a date-time picker on the row's ValueDateTime (on
//    today while it has none); Enter or Return writes the picked moment into
//    ValueDateTime and closes; Escape or losing the activation closes.
// A window writes only its row. It is not shown by its constructor: the
// opener places it, runs it with ShowModal, then copies the row into the
// list's cell and raises the list's ValueChange. A Nil row raises
// NilObjectException from the constructor.

#include "controls/propertylist/PropertyListChild.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopWindow.h"

#include <QString>
#include <cstdint>

class KestovaDateTimePicker;

namespace fw {
class DesktopListBox;
class DesktopTextArea;
}  // namespace fw

class wndPLEditString : public fw::DesktopWindow {
 public:
  explicit wndPLEditString(fw::Ref<PropertyListChild> row);
  ~wndPLEditString() override;

  fw::DesktopTextArea* EditField1() const { return editField1_; }
  // True when the key is taken (confirm or cancel).
  bool EditField1_KeyDown(fw::DesktopTextArea& field, const QString& key);

 private:
  fw::Ref<PropertyListChild> node_;
  fw::DesktopTextArea* editField1_ = nullptr;
};

class wndPLEditList : public fw::DesktopWindow {
 public:
  explicit wndPLEditList(fw::Ref<PropertyListChild> row);
  ~wndPLEditList() override;

  virtual fw::DesktopListBox* lstValues() const { return lstValues_; }

 protected:
  bool onKeyDown(const QString& key) override;
  void onDeactivated() override;
  // The list's handlers: a press or an action on a row takes it.
  virtual bool lstValuesCellPressed(int64_t row, int column, double x, double y);
  virtual void lstValuesCellAction(int64_t row, int column);

 private:
  void AddValues(const std::vector<fw::Ref<fw::Pair>>& items);
  void FindValue();
  // Writes the row's cell-0 text and tag into the row and closes.
  void accept(int64_t row);

  fw::Ref<PropertyListChild> node_;
  fw::DesktopListBox* lstValues_ = nullptr;
};

class wndPLEditDateTime : public fw::DesktopWindow {
 public:
  explicit wndPLEditDateTime(fw::Ref<PropertyListChild> row);
  ~wndPLEditDateTime() override;

  KestovaDateTimePicker* dtpValue() const { return dtpValue_; }

 protected:
  bool onKeyDown(const QString& key) override;
  void onDeactivated() override;
  void onResized() override;

 private:
  fw::Ref<PropertyListChild> node_;
  KestovaDateTimePicker* dtpValue_ = nullptr;
};
