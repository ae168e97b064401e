#pragma once
// Keys typed into a tag field's window as its suggestion pop-up first
// opens: the first key opens the pop-up, whose window takes the keys only
// once it is active; the keys typed before that (here: with no event let
// through between them) land in the field's own search field.

#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>

namespace earlykeys {

inline QLineEdit* EditorOf(fw::DesktopTextField* field) { return field->findChild<QLineEdit*>(); }

// The field's search field given the keyboard, as a click on the field gives it.
inline bool FocusTheSearch(KestovaTagField& field) {
  field.SearchField()->SetFocus();
  return kestova::test::WaitFor(
      [&field] { return QApplication::focusWidget() == EditorOf(field.SearchField()); }, 10000);
}

// Lower-case letters into the window that holds `into`, one key after another.
inline void Keys(fw::DesktopTextField* into, const QString& letters) {
  for (QChar c : letters) realinput::Key(into, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
}

// The pop-up's window activated, as the window manager does a moment after
// it is shown, and waited for until its field takes the keys.
inline bool ThePopUpTakesTheKeys(KestovaTagPopup* popup, fw::DesktopTextField* typed) {
  popup->activateWindow();
  return kestova::test::WaitFor(
      [popup, typed] { return popup->isActiveWindow() && QApplication::focusWidget() == EditorOf(typed); }, 10000);
}

}  // namespace earlykeys
