#include "tests/support/ControlTest.h"

#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <string>

namespace kestova::test {

double CurrentScale() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

namespace {
void setScale(double scale) {
  // Qt's own test seam for screen scaling; the offscreen platform has one
  // screen, and every window and widget reads the factor afresh.
  for (QScreen* screen : QGuiApplication::screens()) QHighDpiScaling::setScreenFactor(screen, scale);
}

// The factor the screen itself was given, without the program's own
// (QT_SCALE_FACTOR), which multiplies it: that is what the scope puts back.
double ownScreenFactor() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QVariant own = screen ? screen->property("_q_scaleFactor") : QVariant();
  return own.isValid() ? own.toDouble() : 1.0;
}
}  // namespace

ScaleScope::ScaleScope(double scale) : previous_(ownScreenFactor()) { setScale(scale); }

ScaleScope::~ScaleScope() { setScale(previous_); }

QImage Render(QWidget* control, double scale) {
  ScaleScope at(scale);
  return control->grab().toImage();
}

void ControlTest::SetUp() {
  window_ = new fw::DesktopWindow;
  window_->Width(800);
  window_->Height(600);
  window_->HasBackgroundColor(true);
  window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
}

void ControlTest::TearDown() {
  delete window_.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Each one named, not only the first.
  for (size_t i = 0; i < caught_.messages.size(); ++i)
    ADD_FAILURE() << "unexpected exception"
                  << (i < caught_.types.size() ? " " + caught_.types[i].toStdString() : std::string()) << ": "
                  << caught_.messages[i].toStdString();
}

void ControlTest::Open() {
  window_->Show();
  QApplication::setActiveWindow(window_);
  QCoreApplication::processEvents();
}

void ControlTest::Advance(double milliseconds) {
  for (double done = 0; done < milliseconds; done += 10) {
    clock_.Advance(std::min(10.0, milliseconds - done));
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<QString> ControlTest::TakeCaught() {
  std::vector<QString> taken;
  taken.swap(caught_.messages);
  return taken;
}

}  // namespace kestova::test
