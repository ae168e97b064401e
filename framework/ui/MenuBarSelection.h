#pragma once
// A Qt editor of one line (a line editor, or a widget built on one: an
// editable combo box, a date-time entry) that keeps its selection while the
// window's menu bar borrows the keys.
//
// Qt's line editor drops its selection on every loss of the focus except
// to a pop-up or with the window, and the bar reached by the keys (Alt
// alone, a menu's Alt+letter, Escape out of one of its menus) takes the
// focus with a reason of its own: the Edit menu's Copy, Cut and Delete,
// chosen by their letters, found nothing selected, while by the pointer
// (the menu a pop-up) and by their keys they acted on the selection. Here
// the bar's loan is told to the editor as a pop-up's, both ways (coming
// back, a date-time entry would otherwise select its first field). When the
// focus goes on from the bar to another widget, the selection goes as the
// loss would have taken it without the bar.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace fw {

// The line editor a one-line editor types into: itself, or its own (an
// editable combo box's, a spin box's or date-time entry's); Nil for any
// other widget.
inline QLineEdit* LineEditorOf(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(widget))
    return widget->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

template <typename Editor>
class KeepsSelectionThroughMenuBar : public Editor {
 public:
  using Editor::Editor;
  ~KeepsSelectionThroughMenuBar() override { QObject::disconnect(loan_); }

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    if (e->reason() != Qt::MenuBarFocusReason) {
      Editor::focusOutEvent(e);
      return;
    }
    QFocusEvent lent(QEvent::FocusOut, Qt::PopupFocusReason);
    Editor::focusOutEvent(&lent);
    followLoan();
  }
  void focusInEvent(QFocusEvent* e) override {
    QObject::disconnect(std::exchange(loan_, {}));
    if (e->reason() != Qt::MenuBarFocusReason) {
      Editor::focusInEvent(e);
      return;
    }
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    Editor::focusInEvent(&back);
  }

 private:
  void followLoan() {
    if (loan_) return;
    loan_ = QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      // Still with the bar or its menus, or with no widget (the window
      // inactive meanwhile): the loan goes on.
      if (!now || qobject_cast<QMenuBar*>(now) || now->window()->windowType() == Qt::Popup) return;
      QObject::disconnect(std::exchange(loan_, {}));
      if (now == this) return;  // the gain that follows ends the loan
      if (QLineEdit* line = LineEditorOf(this)) line->deselect();
    });
  }

  QMetaObject::Connection loan_;
};

}  // namespace fw
