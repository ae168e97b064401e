#pragma once
// What the search field and search canvas tests share: a probe that opens
// the search field's geometry (and can stand in icons of chosen sizes), a
// fixture with one field on the window, and typing into a hosted editor.

#include "controls/searchfield/KestovaSearchField.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace searchtest {

class Probe : public KestovaSearchField {
 public:
  using KestovaSearchField::boundsClear;
  using KestovaSearchField::boundsMagnifier;
  using KestovaSearchField::field;
  using KestovaSearchField::Layout;
  using KestovaSearchField::layout;
  // Pixels of stand-in caret and clear icons (0: the real icons).
  int caretPixels = 0;
  int clearPixels = 0;

 protected:
  fw::Ref<fw::Picture> drawSuggestionIcon(double size, const fw::Ref<fw::ColorGroup>& color) const override {
    if (caretPixels > 0) return fw::New<fw::Picture>(caretPixels, caretPixels);
    return KestovaSearchField::drawSuggestionIcon(size, color);
  }
  fw::Ref<fw::Picture> drawClearIcon(double size, const fw::Ref<fw::ColorGroup>& color) const override {
    if (clearPixels > 0) return fw::New<fw::Picture>(clearPixels, clearPixels);
    return KestovaSearchField::drawClearIcon(size, color);
  }
};

inline QLineEdit* EditorOf(fw::DesktopTextField* f) { return f->findChild<QLineEdit*>(); }

inline int KeyFor(QChar c) {
  if (c == QLatin1Char(' ')) return Qt::Key_Space;
  if (c.isLetter()) return Qt::Key_A + (c.toUpper().unicode() - 'A');
  return 0;
}

// Types each character into the field's editor, as a key press and release.
inline void Type(fw::DesktopTextField* f, const QString& text) {
  for (QChar c : text) testinput::Key(EditorOf(f), KeyFor(c), QString(c));
}
inline void Press(fw::DesktopTextField* f, int key, const QString& text = {}) {
  testinput::Key(EditorOf(f), key, text);
}

// A 408 x 39 search field at (20, 10), its events logged by name.
class SearchFieldTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    sf = Add<Probe>(20, 10, 408, 39);
    sf->Closing = [this] { log.push_back("Closing"); };
    sf->EnterPressed = [this] { log.push_back("EnterPressed"); };
    sf->HistoryCleared = [this] { log.push_back("HistoryCleared"); };
    sf->Opening = [this] { log.push_back("Opening"); };
    sf->TextChanged = [this] { log.push_back("TextChanged"); };
    sf->TextCleared = [this] { log.push_back("TextCleared"); };
  }
  fw::DesktopTextField* field() const { return sf->field(); }
  // Opens the window and focuses the control, so the hosted field shows.
  void OpenFocused() {
    Open();
    sf->SetFocus();
    QCoreApplication::processEvents();
    log.clear();
  }
  // Moves the focus to another field, so the control draws its text itself.
  void Unfocus() {
    auto* other = Add<fw::DesktopTextField>(20, 200, 100, 22);
    other->SetFocus();
    QCoreApplication::processEvents();
  }
  int count(const std::string& name) const { return int(std::count(log.begin(), log.end(), name)); }

  Probe* sf = nullptr;
  std::vector<std::string> log;
};

}  // namespace searchtest
