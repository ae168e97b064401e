#pragma once
// How a text input answers a text dropped on it, once it took what it
// keeps: Qt's editors accept the action the drag proposes before they
// insert, so a drop the input refused (a mask) or cut (a limit, or a
// TextChanged handler's correction) would still be answered as moved, and
// its source would delete what the input never kept. Only a drop kept
// whole stays a move; one kept in part is a copy, one kept not at all is
// refused. A drop from the input onto itself is Qt's own and stays as Qt
// answered it (its source deletes nothing on that answer).

#include "framework/values/Text.h"

#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QString>

namespace fw {

// kept: how many characters the input grew by through the drop; dropped:
// the text it was given, in the form it inserts it.
inline void AnswerTextDrop(QDropEvent& e, const QObject* input, int kept, const QString& dropped) {
  if (!e.isAccepted() || e.source() == input) return;
  if (kept >= Length(WholeCharacters(dropped))) return;
  if (kept > 0 && (e.possibleActions() & Qt::CopyAction)) {
    e.setDropAction(Qt::CopyAction);
    e.accept();
    return;
  }
  e.setDropAction(Qt::IgnoreAction);
  e.ignore();
}

// A line editor answering its drops so, for an input with no cut of its
// own after the editor's event (the program's TextChanged may still cut).
template <typename LineEditor>
class AnswersTextDrops : public LineEditor {
 protected:
  void dropEvent(QDropEvent* e) override {
    const int before = Length(this->text());
    LineEditor::dropEvent(e);
    if (const QMimeData* data = e->mimeData()) AnswerTextDrop(*e, this, Length(this->text()) - before, data->text());
  }
};

}  // namespace fw
