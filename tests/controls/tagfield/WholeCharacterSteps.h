#pragma once
// Characters beyond the basic plane (two UTF-16 units each) in a tag
// field's search, typed as a user types them through the shown window: the
// steps that bring the suggestion pop-up back with the search field's caret
// before such a character, shared by the field's tests and its window's.

#include "tests/controls/tagfield/EarlyKeys.h"
#include "tests/support/RealInput.h"
#include "tests/support/WholeText.h"

#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/Text.h"

#include <QApplication>

#include <functional>

namespace tagcharacters {

inline const QString kGrin = QStringLiteral("\U0001F600");

// Each character as one key into the window that holds `into`.
inline void TypeKeys(fw::DesktopTextField* into, const QString& text) {
  for (const QString& c : fw::Split(text, QString())) {
    const QChar first = c.at(0);
    const int key = first >= u'a' && first <= u'z' ? Qt::Key_A + (first.unicode() - u'a') : Qt::Key_unknown;
    realinput::Key(earlykeys::EditorOf(into), key, Qt::NoModifier, c);
  }
}

// `first` typed into the search (the pop-up opens on it, takes the keys,
// and is put away by activating the field's window again), then Home and "a": the pop-up comes
// back with its caret one character after the search field's, where "b" is
// typed. Answers the pop-up's search text then.
// `slide` lets the pop-up's slide open (the tests' clock).
inline QString TypedAfterTheCaretCameBack(KestovaTagField& field, const std::function<KestovaTagPopup*()>& popup,
                                          fw::DesktopTextField* typed, const QString& first,
                                          const std::function<void()>& slide) {
  fw::DesktopWindow* window = field.Window();
  if (!earlykeys::FocusTheSearch(field)) return QStringLiteral("no focus");
  TypeKeys(field.SearchField(), first);
  if (!popup() || !popup()->IsShown) return QStringLiteral("no pop-up");
  slide();
  if (!earlykeys::ThePopUpTakesTheKeys(popup(), typed)) return QStringLiteral("no keys for the pop-up");
  // The user goes back to the field's window: the pop-up hides.
  window->Show();
  QApplication::setActiveWindow(window);
  if (!kestova::test::WaitFor([&] { return !popup()->IsShown; }, 10000)) return QStringLiteral("still shown");
  if (!earlykeys::FocusTheSearch(field)) return QStringLiteral("no focus again");
  realinput::Key(earlykeys::EditorOf(field.SearchField()), Qt::Key_Home);
  TypeKeys(field.SearchField(), QStringLiteral("a"));
  if (!popup()->IsShown) return QStringLiteral("not shown again");
  slide();
  if (!earlykeys::ThePopUpTakesTheKeys(popup(), typed)) return QStringLiteral("no keys for the pop-up");
  TypeKeys(typed, QStringLiteral("b"));
  return typed->Text();
}

}  // namespace tagcharacters
