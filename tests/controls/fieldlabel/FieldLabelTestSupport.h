#pragma once
// What the field label tests share: probes that open the layout and the
// handlers, a fixed palette (so the system colours are known), rendering
// at an effective scale factor, and the native editor of a text control.

#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fieldlabel/KestovaFieldLabelContainer.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Color.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextControl.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>

#include <optional>
#include <ostream>

namespace fw {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << ")";
}
}  // namespace fw

namespace fieldlabeltest {

using kestova::test::EffectiveScale;

class LabelProbe : public KestovaFieldLabel {
 public:
  using KestovaFieldLabel::layout;
  using KestovaFieldLabel::Layout;
  using KestovaFieldLabel::Repaint;
};

class ContainerProbe : public KestovaFieldLabelContainer {
 public:
  using KestovaFieldLabelContainer::layout;
  using KestovaFieldLabelContainer::Layout;
  using KestovaFieldLabelContainer::Repaint;
};

// Platform colours the tests can tell apart; the light appearance.
inline const fw::Color kFill = fw::Color::RGB(210, 211, 212);
inline const fw::Color kText = fw::Color::RGB(1, 2, 3);
inline const fw::Color kDarkBevel = fw::Color::RGB(90, 91, 92);

inline QPalette Palette(bool dark) {
  QPalette p = QApplication::palette();
  p.setColor(QPalette::Window, dark ? QColor(40, 41, 42) : kFill.ToQColor());
  p.setColor(QPalette::WindowText, dark ? QColor(230, 231, 232) : kText.ToQColor());
  p.setColor(QPalette::Dark, kDarkBevel.ToQColor());
  return p;
}

class FieldLabelTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previous_ = QApplication::palette();
    QApplication::setPalette(Palette(false));
  }
  void TearDown() override {
    scale_.reset();
    QApplication::setPalette(previous_);
    ControlTest::TearDown();
  }
  // Holds the effective scale factor for the rest of the test.
  void AtScale(double s) {
    scale_.reset();
    scale_.emplace(s);
  }
  // The control's pixels at the scale factor in force (after AtScale).
  static QImage Shot(QWidget* w) { return w->grab().toImage(); }
  // Lets a paint happen, and the placing after it.
  static void Paint(QWidget* w) { w->grab(); }

  std::optional<EffectiveScale> scale_;
  QPalette previous_;
};

// The native editor of a text control, where typed keys go.
inline QWidget* Editor(fw::DesktopTextControl* c) {
  if (auto* line = c->findChild<QLineEdit*>()) return line;
  return c->findChild<QTextEdit*>();
}

// Types the characters one key at a time, as the keyboard sends them.
inline void Type(fw::DesktopTextControl* c, const QString& text) {
  for (QChar ch : text) {
    int key = ch.toUpper().unicode();
    if (ch == QLatin1Char(' ')) key = Qt::Key_Space;
    testinput::Key(Editor(c), key, QString(ch));
  }
}

inline bool Press(fw::DesktopTextControl* c, int key, const QString& text = {}) {
  return testinput::Key(Editor(c), key, text);
}

inline bool IsDark(const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

inline QColor Q(fw::Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// The width of the text on a picture's surface, in pixels at size pixels:
// how the band measures its text.
inline double TextWidth(const QString& text, double size) {
  auto p = fw::New<fw::Picture>(1, 1);
  fw::Graphics& g = p->Graphics();
  g.FontSize(size);
  return g.TextWidth(text);
}

}  // namespace fieldlabeltest
