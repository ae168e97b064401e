#pragma once
// A benchmark's scale factor switch (Qt's own seam for screen scaling;
// every widget reads the factor afresh). Programs that include it link
// Qt6::GuiPrivate.

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace kestova::bench {

// Sets the screens' effective scale factor for its lifetime, whatever
// QT_SCALE_FACTOR the program runs under (Qt's own seam for screen
// scaling; every widget reads the factor afresh).
class EffectiveScale {
 public:
  explicit EffectiveScale(double scale) : previous_(ownFactor()) {
    const double program = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    set(scale / program);
  }
  ~EffectiveScale() { set(previous_); }

 private:
  static double ownFactor() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QVariant own = screen ? screen->property("_q_scaleFactor") : QVariant();
    return own.isValid() ? own.toDouble() : 1.0;
  }
  static void set(double factor) {
    for (QScreen* screen : QGuiApplication::screens()) QHighDpiScaling::setScreenFactor(screen, factor);
  }
  double previous_;
};

}  // namespace kestova::bench
