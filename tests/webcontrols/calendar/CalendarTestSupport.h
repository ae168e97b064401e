#pragma once
// What the calendar tests share: a calendar that opens its inner state to
// the tests, and a script recorder for exact script texts without a page.

#include "framework/core/Timer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/io/FolderItem.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/calendar/KestovaCalendar.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace calendartest {

inline fw::Ref<fw::DateTime> at(int y, int mo, int d, int h = 0, int mi = 0) {
  return fw::New<fw::DateTime>(y, mo, d, h, mi);
}

class TestCalendar : public KestovaCalendar {
 public:
  using KestovaCalendar::dateIsDisabled;
  using KestovaCalendar::disabledDays_;
  using KestovaCalendar::events_;
  using KestovaCalendar::EventToString;
  using KestovaCalendar::externalDragEvent_;
  using KestovaCalendar::externalSources_;
  using KestovaCalendar::FindEvent;
  using KestovaCalendar::FindEventIndex;
  using KestovaCalendar::GetEvent;
  using KestovaCalendar::GetHeaderOptions;
  using KestovaCalendar::iterationIndex_;
  using KestovaCalendar::PrepareEvent;
  using KestovaCalendar::RestrictionOptions;
  using KestovaCalendar::UpdateHeader;
  using KestovaCalendar::viewButtons_;
  // A page message as the base hands it on.
  void message(const QString& name, const QString& json) { onExecuteEvent(name, fw::New<fw::JSONItem>(json)); }
  bool askCancelLoad(const QString& url) { return onCancelLoad(url); }
  // The page's "ready" report, as the page's own file sends it.
  void reportReady() {
    onJavaScriptRequest(QStringLiteral("ready"), {}, QUrl::fromLocalFile(PageFile()->NativePath()).toString());
  }
  void resize() { onResized(); }
  // Whether the refresh a second after ready is still to come.
  bool RefreshPending() const {
    return fw::Timer::PendingCallCount(static_cast<const QObject*>(this), kWeekNumberRefresh) > 0;
  }
  // Any script, sent as the calendar's own are.
  void script(const QString& text) { ExecuteJS(text, false); }
  using KestovaWebUIControl::WrapScript;

  // The page's view renderings, as the "ViewChanged" message each sends.
  int viewRenders = 0;
  // The names of the page's messages, in order, and each one's values.
  QStringList messages;
  QStringList contents;

 protected:
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    messages << name;
    contents << (content ? content->ToString() : QString());
    if (name == QLatin1String("ViewChanged")) ++viewRenders;
    KestovaCalendar::onExecuteEvent(name, content);
  }
};

// The scripts of a batch the calendar sent (between the page's batch begin
// and end, each in its own wrapper), unwrapped in order; empty for a text
// that is no batch.
inline QStringList BatchScripts(const QString& text) {
  const QString begin = QStringLiteral("if (window.kestovaCalendarBatch) kestovaCalendarBatch.begin();\ntry {\n");
  const QString end = QStringLiteral("} finally {\n  if (window.kestovaCalendarBatch) kestovaCalendarBatch.end();\n}");
  if (!text.startsWith(begin) || !text.endsWith(end)) return {};
  const QStringList wrapper = TestCalendar::WrapScript(QStringLiteral("\x01")).split(QLatin1Char('\x01'));
  const QString prefix = wrapper.value(0), suffix = wrapper.value(1) + QLatin1Char('\n');
  QStringList scripts;
  qsizetype at = begin.size();
  const qsizetype stop = text.size() - end.size();
  while (at < stop) {
    if (text.mid(at, prefix.size()) != prefix) return {};
    const qsizetype close = text.indexOf(suffix, at + prefix.size());
    if (close < 0 || close > stop) return {};
    scripts << text.mid(at + prefix.size(), close - at - prefix.size());
    at = close + suffix.size();
  }
  return scripts;
}

// A calendar whose scripts a recorder takes instead of a page. Shown, its
// window builds the page file (which then never reports ready by itself:
// reportReady stands in).
struct Recorded {
  explicit Recorded(bool shown = false) {
    window = std::make_unique<fw::DesktopWindow>();
    calendar = new TestCalendar;
    calendar->Recorder(&recorder);
    window->AddControl(calendar);
    if (shown) window->Show();
  }
  ~Recorded() { window.reset(); }
  // The texts sent since the last call.
  QStringList Take() {
    const QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  // Runs the ready sequence's page side as the page would report it.
  void Ready() { calendar->isReady(true); }

  fw::ScriptRecorder recorder;
  std::unique_ptr<fw::DesktopWindow> window;
  TestCalendar* calendar = nullptr;
};

// The application's palette, dark or light, for the life of the object.
class TestPalette {
 public:
  explicit TestPalette(bool dark) : previous_(QApplication::palette()) {
    QPalette palette(dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }
  ~TestPalette() {
    QApplication::setPalette(previous_);
    QCoreApplication::processEvents();
  }
  TestPalette(const TestPalette&) = delete;
  TestPalette& operator=(const TestPalette&) = delete;

 private:
  QPalette previous_;
};

}  // namespace calendartest
