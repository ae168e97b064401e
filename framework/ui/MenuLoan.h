#pragma once
// A Qt editor of one line (a line editor, or a widget built on one: an
// editable combo box, a date-time entry) that goes on with its edit while a
// menu borrows the keys: a pop-up (a menu opened by the pointer, the
// editor's own menu, a drop-down) or the window's menu bar reached by the
// keys (Alt alone, a menu's Alt+letter, Escape out of one of its menus),
// which takes the focus with a reason of its own.
//
// Qt's editors end their edit on such a loss as on any other: the line
// editor drops its selection on the bar's (the Edit menu's Copy, Cut and
// Delete chosen by their letters found nothing selected), fixes its text up
// through its validator and says editingFinished on both (an editable combo
// box then takes the row the text names), and a date-time entry reads its
// text again (a field emptied by Cut or Backspace came back while the menu
// was open, so the Paste or the digit that followed went in beside the old
// value: "11" for "1"). Here either loan is told to the editor as a pop-up's
// loss, without that end of its edit, and the return as a pop-up's (a
// date-time entry would otherwise select its first field). When the focus
// goes on from the loan to another widget, the editor hears the loss then,
// as it would have without the menu.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>
#include <QWidget>

#include <type_traits>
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
class KeepsEditThroughMenus : public Editor {
 public:
  using Editor::Editor;
  ~KeepsEditThroughMenus() override { endLoan(); }

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    if (!isLoan(e->reason())) {
      endLoan();  // a loan that was on ends in this loss
      Editor::focusOutEvent(e);
      return;
    }
    if (!lent_) lend();
    followLoan();
  }
  void focusInEvent(QFocusEvent* e) override {
    endLoan();
    if (!isLoan(e->reason())) {
      Editor::focusInEvent(e);
      return;
    }
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    Editor::focusInEvent(&back);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The bar hears of its loss before the widget that takes the focus hears
    // of its gain: the edit ends first, as it would have without the bar.
    if (bar_ && watched == bar_ && e->type() == QEvent::FocusOut) loanGoesOn(QApplication::focusWidget());
    return Editor::eventFilter(watched, e);
  }

 private:
  static bool isLoan(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
  }

  // A pop-up's loss without the end of the edit: the line editor neither
  // fixes its text up nor says the edit finished, and a spin box's or
  // date-time entry's own handling (which reads the text again) is left
  // out; the caret stops as for any loss.
  void lend() {
    lent_ = true;
    QFocusEvent lent(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit* line = LineEditorOf(this);
    const QPointer<const QValidator> validator = line ? line->validator() : nullptr;
    if (line && validator) line->setValidator(nullptr);
    {
      const QSignalBlocker quiet(line);
      if constexpr (std::is_base_of_v<QAbstractSpinBox, Editor>) {
        if (line) line->event(&lent);
        QWidget::focusOutEvent(&lent);
      } else {
        Editor::focusOutEvent(&lent);
      }
    }
    if (line && validator) line->setValidator(validator);
  }

  void followLoan() {
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()); bar && bar != bar_) {
      if (bar_) bar_->removeEventFilter(this);
      bar_ = bar;
      bar->installEventFilter(this);
    }
    if (loan_) return;
    loan_ = QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { loanGoesOn(now); });
  }

  void loanGoesOn(QWidget* now) {
    if (!lent_) return;
    // Still with the bar or its menus, or with no widget (the window
    // inactive meanwhile): the loan goes on.
    if (!now || qobject_cast<QMenuBar*>(now) || now->window()->windowType() == Qt::Popup) return;
    endLoan();
    if (now == this || this->isAncestorOf(now)) return;  // the gain that follows ends the loan
    QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
    Editor::focusOutEvent(&lost);
  }

  void endLoan() {
    lent_ = false;
    QObject::disconnect(std::exchange(loan_, {}));
    if (QWidget* bar = std::exchange(bar_, nullptr)) bar->removeEventFilter(this);
  }

  bool lent_ = false;
  QMetaObject::Connection loan_;
  QPointer<QWidget> bar_;
};

}  // namespace fw
