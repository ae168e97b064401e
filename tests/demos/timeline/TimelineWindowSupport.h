#pragma once
// The fixture of the timeline window tests: the window opened by pressing its
// card on a fake clock (Wednesday 2022-04-27 10:00 Berlin unless a test asks
// another moment) in en_US. Record() takes the timeline's scripts over (none
// reaches a page) so that rebuilds can be counted; Message() hands the
// timeline a page message as its bridge does.

#include "demos/timeline/TimelineDemos.h"
#include "demos/timeline/wndTimeline.h"
#include "framework/values/Locale.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTime>
#include <QTimeZone>
#include <cstdint>
#include <ctime>

namespace timelinewindowtest {

// Set before anything reads the local zone; the page processes inherit it.
inline const bool kZoneAndLocale = [] {
  kestova::test::PinProgramZone("Europe/Berlin");
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  return true;
}();

// Nanoseconds since 1970 of a Berlin wall-clock time.
inline int64_t BerlinNanoseconds(int year, int month, int day, int hour, int minute) {
  const QDateTime t(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
  return t.toSecsSinceEpoch() * 1000000000LL;
}

// The timeline's page messages, as its bridge delivers them.
struct Peek : KestovaTimeline {
  static void Message(KestovaTimeline& t, const QString& name, const QString& json) {
    (t.*(&Peek::onExecuteEvent))(name, fw::New<fw::JSONItem>(json));
  }
};

class TimelineWindow : public demotest::DemoFromMainWindow {
 protected:
  virtual int64_t OpeningNanoseconds() const { return BerlinNanoseconds(2022, 4, 27, 10, 0); }

  void SetUp() override {
    ASSERT_TRUE(kZoneAndLocale);
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
    clock.Clock().UnixNanoseconds(OpeningNanoseconds());
    SetUpWith(TimelineDemos::WindowClasses());
    w = OpenFromCard<wndTimeline>(QStringLiteral("Timeline"));
    ASSERT_NE(w, nullptr);
    w->Show();
    kwt = w->kwtDemo();
  }
  void TearDown() override {
    if (kwt) kwt->Recorder(nullptr);
    DemoFromMainWindow::TearDown();
    fw::Locale::SetCurrent(nullptr);
  }

  // From now on the timeline's scripts are noted, none reaching the page.
  void Record() {
    kwt->Recorder(&recorder);
    recorder.Clear();
  }
  // Full rebuilds of the page timeline noted since Record().
  int Rebuilds() const {
    int n = 0;
    for (const QString& s : recorder.Texts())
      if (s.startsWith(QLatin1String("if (timeline) timeline.destroy();"))) ++n;
    return n;
  }
  QString LastRebuild() const {
    const QStringList texts = recorder.Texts();
    for (auto i = texts.size(); i-- > 0;)
      if (texts[i].startsWith(QLatin1String("if (timeline) timeline.destroy();"))) return texts[i];
    return {};
  }

  kestova::test::FakeClockScope clock;
  wndTimeline* w = nullptr;
  QPointer<KestovaTimeline> kwt;
  fw::ScriptRecorder recorder;
};

}  // namespace timelinewindowtest
