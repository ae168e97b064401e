#include "tests/support/TestEnvironment.h"

#include "framework/core/Clock.h"
#include "framework/core/System.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

namespace kestova::test {

void PrepareEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Only the fonts the set-up installs, also when run outside CTest.
  if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) qputenv("FONTCONFIG_FILE", KESTOVA_TEST_FONTS_CONF);
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // Caches kept between runs (fw::PersistentCache) and the application data
  // (settings, favourite fonts, recent colours) go to folders of this run's
  // own, removed at its end: no test reads or writes the user's, nor what
  // the program left there.
  static const QTemporaryDir cacheHome(QDir::tempPath() + QStringLiteral("/kestova-test-cache-XXXXXX"));
  qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
  static const QTemporaryDir dataHome(QDir::tempPath() + QStringLiteral("/kestova-test-data-XXXXXX"));
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --no-sandbox --disable-background-networking --disable-component-update");
  // Web views need a shared GL context set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void PrepareApplication() {
  QFont font(kSystemFontFamily);
  font.setPixelSize(kSystemFontPixelSize);
  QApplication::setFont(font);
  // The offscreen platform keeps a pointer of its own, at (10, 10) of the
  // screen, and tells each window shown over it that the pointer came in
  // there. A test's pointer is the one its input moves (RealInput.h), so
  // the platform's rests off every window.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) QCursor::setPos(-20000, -20000);
}

void SetTestWallClock() {
  int64_t seconds = kTestNowSeconds;
  const QString asked = qEnvironmentVariable("KESTOVA_TEST_NOW");
  if (!asked.isEmpty()) {
    const QDateTime moment = QDateTime::fromString(asked, Qt::ISODate);
    // A moment without an offset would depend on the zone it is read in.
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
      qFatal("KESTOVA_TEST_NOW is no ISO 8601 time with an offset: %s", qPrintable(asked));
    seconds = moment.toSecsSinceEpoch();
  }
  fw::System::SetWallClock(std::make_shared<fw::PresetWallClock>(seconds * 1'000'000'000));
}

}  // namespace kestova::test
