#include "framework/core/System.h"

#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <cmath>

namespace fw {

bool operator==(const MouseCursor& a, const MouseCursor& b) {
  if (a.IsNil() || b.IsNil()) return a.IsNil() == b.IsNil();
  if (a.cursor_->shape() != b.cursor_->shape()) return false;
  if (a.cursor_->shape() != Qt::BitmapCursor) return true;
  return a.cursor_->pixmap().cacheKey() == b.cursor_->pixmap().cacheKey();
}

namespace {
std::shared_ptr<Clock>& realClock() {
  static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
  return clock;
}
std::shared_ptr<Clock>& currentClock() {
  static std::shared_ptr<Clock> clock = realClock();
  return clock;
}
std::shared_ptr<WallClock>& systemWallClock() {
  static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
  return clock;
}
std::shared_ptr<WallClock>& currentWallClock() {
  static std::shared_ptr<WallClock> clock = systemWallClock();
  return clock;
}

// A desktop with no program for an address says so in a warning on standard
// error; the caller of GotoURL tells the user instead. While the desktop is
// asked, the messages of the asking thread are dropped and every other
// thread's pass on.
std::atomic<QtMessageHandler> passedOn{nullptr};
thread_local bool asking = false;

void dropWhileAsking(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (asking) return;
  if (const QtMessageHandler handler = passedOn.load()) handler(type, context, message);
}

bool openQuietly(const QUrl& url) {
  // Qt asks the desktop on the application's thread only, so one handler is
  // ever in place at a time.
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return QDesktopServices::openUrl(url);
  asking = true;
  passedOn = qInstallMessageHandler(dropWhileAsking);
  const bool opened = QDesktopServices::openUrl(url);
  qInstallMessageHandler(passedOn.exchange(nullptr));
  asking = false;
  return opened;
}

}  // namespace

double System::Microseconds() { return currentClock()->Microseconds(); }

int64_t System::Ticks() { return int64_t(std::floor(Microseconds() * 60.0 / 1'000'000.0)); }

std::shared_ptr<Clock> System::SetClock(std::shared_ptr<Clock> clock) {
  std::shared_ptr<Clock> old = currentClock();
  currentClock() = clock ? std::move(clock) : realClock();
  return old;
}

std::shared_ptr<Clock> System::CurrentClock() { return currentClock(); }

std::shared_ptr<WallClock> System::SetWallClock(std::shared_ptr<WallClock> clock) {
  std::shared_ptr<WallClock> old = currentWallClock();
  currentWallClock() = clock ? std::move(clock) : systemWallClock();
  return old;
}

std::shared_ptr<WallClock> System::CurrentWallClock() { return currentWallClock(); }

int System::MouseX() { return QCursor::pos().x(); }

int System::MouseY() { return QCursor::pos().y(); }

bool System::GotoURL(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                         scheme != QLatin1String("mailto")))
    throw InvalidArgumentException(QStringLiteral("Not a web or mail address: %1").arg(address));
  return openQuietly(url);
}

namespace {
// The system debug log is no console: its lines show only where the
// category is switched on (QT_LOGGING_RULES="kestova.debuglog.debug=true").
Q_LOGGING_CATEGORY(debugLogCategory, "kestova.debuglog", QtInfoMsg)

System::DebugLogSink& debugLogSink() {
  static System::DebugLogSink sink;
  return sink;
}
}  // namespace

void System::DebugLog(const QString& message) {
  if (debugLogSink()) {
    debugLogSink()(message);
    return;
  }
  qCDebug(debugLogCategory).noquote() << message;
}

System::DebugLogSink System::SetDebugLogSink(DebugLogSink sink) {
  DebugLogSink previous = std::move(debugLogSink());
  debugLogSink() = std::move(sink);
  return previous;
}

}  // namespace fw

namespace fw {

namespace {
// Function-local, so a library that sets the sound while it loads finds them.
std::function<void()>& beepHook() {
  static std::function<void()> hook;
  return hook;
}
void (*&beepSound())() {
  static void (*sound)() = nullptr;
  return sound;
}
}  // namespace

void System::Beep() {
  if (beepHook()) {
    beepHook()();
    return;
  }
  if (beepSound()) beepSound()();
}

std::function<void()> System::SetBeepHook(std::function<void()> hook) {
  std::function<void()> previous = std::move(beepHook());
  beepHook() = std::move(hook);
  return previous;
}

void System::SetBeepSound(void (*sound)()) { beepSound() = sound; }

}  // namespace fw

namespace {
std::optional<QStringList>& fontListOverride() {
  static std::optional<QStringList> list;
  return list;
}
QStringList fontList() {
  if (fontListOverride()) return *fontListOverride();
  return QFontDatabase::families();
}
}  // namespace

namespace fw {

int System::FontCount() { return int(fontList().size()); }

QString System::FontAt(int index) {
  const QStringList fonts = fontList();
  if (index < 0 || index >= fonts.size())
    throw OutOfBoundsException(QStringLiteral("Font index %1 is out of range").arg(index));
  return fonts.at(index);
}

std::optional<QStringList> System::SetFontList(std::optional<QStringList> fonts) {
  std::optional<QStringList> previous = std::move(fontListOverride());
  fontListOverride() = std::move(fonts);
  return previous;
}

}  // namespace fw
