#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <QtGlobal>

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
}

}  // namespace kestova::test
