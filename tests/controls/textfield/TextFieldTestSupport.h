#pragma once
// What the text field tests share: a probe that opens the field's internals,
// the fixture with one field on the window, and small input helpers.

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "controls/textfield/KestovaTextField.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>

namespace textfieldtest {

class FieldProbe : public KestovaTextField {
 public:
  using KestovaTextField::Layout;
  using KestovaTextField::animator_;
  using KestovaTextField::autocompleteActive_;
  using KestovaTextField::inputMultiline_;
  using KestovaTextField::inputSingleline_;
  using KestovaTextField::lastClearVisible_;
  using KestovaTextField::layout;
  using KestovaTextField::hasFocus_;
  using KestovaTextField::pulseAmount_;
  void Activate() { onActivated(); }
  void Deactivate() { onDeactivated(); }
  int paints = 0;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaTextField::onPaint(g, areas);
  }
};

// The native editor inside a hosted input.
inline QWidget* Editor(fw::DesktopTextControl* c) {
  if (auto* line = c->findChild<QLineEdit*>()) return line;
  return c->findChild<QTextEdit*>();
}

// Presses and releases a key in the input's editor.
inline void Type(fw::DesktopTextControl* c, int key, const QString& text = {},
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
  testinput::Key(Editor(c), key, text, mods);
}

inline void TypeText(fw::DesktopTextControl* c, const QString& text) {
  for (QChar ch : text) Type(c, Qt::Key_A + (ch.toUpper().unicode() - 'A'), QString(ch));
}

inline QColor Q(fw::Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// The pixel under the point (x, y) of a rendering at scale s.
inline QColor At(const QImage& image, double x, double y, double s) {
  return image.pixelColor(int(x * s), int(y * s));
}

inline fw::Ref<fw::ColorGroup> Group(fw::Color c) { return fw::New<fw::ColorGroup>(c); }

// The application in dark appearance for its lifetime.
class DarkAppearance {
 public:
  DarkAppearance() : saved_(QApplication::palette()) {
    QPalette dark = saved_;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
  }
  ~DarkAppearance() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

// One 250 x 28 field at (20, 40) on the test window.
class TextFieldTest : public kestova::test::ControlTest {
 protected:
  FieldProbe* MakeField(int left = 20, int top = 40, int width = 250, int height = 28) {
    // The window gives its first control the focus when it opens; a field
    // that is to start idle is not the first.
    if (window_->ControlCount() == 0) Add<fw::DesktopTextField>(600, 500, 50, 22);
    field = Add<FieldProbe>(left, top, width, height);
    return field;
  }
  // The field open on an active window.
  FieldProbe* OpenField() {
    MakeField();
    Open();
    return field;
  }
  fw::DesktopTextField* Single() const { return field->inputSingleline_; }
  fw::DesktopTextArea* Area() const { return field->inputMultiline_; }
  // Gives the field the focus, which hands it on to the input in use.
  void Focus() {
    field->SetFocus();
    QCoreApplication::processEvents();
  }

  FieldProbe* field = nullptr;
};

}  // namespace textfieldtest
