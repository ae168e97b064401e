#pragma once
// A timeline for tests: its protected pieces reachable, every script it
// sends noted (wrapped ones through ExecuteJS, rebuilds through RunNow; the
// base still runs them), its ready handshake and marks passed on so the
// page fixture can wait for them; and an owner that notes notices.

#include "foundation/base/KestovaUpdateInterface.h"
#include "tests/support/LocalZone.h"
#include "webcontrols/timeline/KestovaTimeline.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

// The timeline tests' zone, set before anything reads it (the page
// processes inherit it).
inline const bool kTimelineZone = kestova::test::PinProgramZone("Europe/Berlin");

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class TestTimeline : public KestovaTimeline {
 public:
  using KestovaTimeline::AlignmentToString;
  using KestovaTimeline::AxisOrientationToString;
  using KestovaTimeline::BarToString;
  using KestovaTimeline::BuildClassString;
  using KestovaTimeline::CreationScript;
  using KestovaTimeline::CustomOptionsToString;
  using KestovaTimeline::DateToString;
  using KestovaTimeline::EventsToString;
  using KestovaTimeline::FindBar;
  using KestovaTimeline::FindGroup;
  using KestovaTimeline::FindItem;
  using KestovaTimeline::formatToString;
  using KestovaTimeline::GroupsToString;
  using KestovaTimeline::GroupToString;
  using KestovaTimeline::HeaderText;
  using KestovaTimeline::HeightModeToString;
  using KestovaTimeline::isInitialized_;
  using KestovaTimeline::ItemOrientationToString;
  using KestovaTimeline::ItemsToString;
  using KestovaTimeline::ItemToString;
  using KestovaTimeline::LocaleToString;
  using KestovaTimeline::maxOrder_;
  using KestovaTimeline::onSetupHTML;
  using KestovaTimeline::OptionsToString;
  using KestovaTimeline::ResetSelection;
  using KestovaTimeline::RestrictionsToString;
  using KestovaTimeline::RestrictionToString;
  using KestovaTimeline::TimeScaleToString;
  using KestovaTimeline::UpdateDimensions;
  using KestovaTimeline::UpdateOptionsText;

  // A page message as the bridge hands it over (content Nil for null).
  void deliver(const QString& name, const QString& contentJSON) {
    onExecuteEvent(name, contentJSON == QLatin1String("null") ? nullptr : fw::New<fw::JSONItem>(contentJSON));
  }

  // Counts as set up (no page): scripts are noted only.
  void fakeInitialized() {
    offline = true;
    isInitialized_ = true;
  }

  QStringList scripts;   // through ExecuteJS, in send order
  QStringList rebuilds;  // through RunNow
  QStringList setups;    // what the handshake asked for
  bool offline = false;  // note only, run nothing
  bool ready = false;

 protected:
  void ExecuteJS(const QString& script, bool force) override {
    scripts << script;
    if (!offline) KestovaTimeline::ExecuteJS(script, force);
  }
  void ExecuteJS(const QStringList& lines) override { ExecuteJS(lines.join(QString()), false); }
  void RunNow(const QString& script) override {
    rebuilds << script;
    if (!offline) KestovaTimeline::RunNow(script);
  }
  QString onSetupJavascriptFramework() override {
    const QString text = KestovaTimeline::onSetupJavascriptFramework();
    setups << text;
    return text;
  }
  void onControlReady() override {
    KestovaTimeline::onControlReady();
    ready = true;
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    KestovaTimeline::onExecuteEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

// Notes every notice: key and the object it names.
class NoticeRecorder : public KestovaUpdateInterface {
 public:
  struct Notice {
    QString key;
    fw::Variant object;
  };
  void UpdateProperty(const fw::Variant& sender, const QString& key) override { notices.push_back({key, sender}); }
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}
  std::vector<Notice> notices;
};

inline fw::Ref<fw::DateTime> At(double seconds) { return fw::New<fw::DateTime>(seconds); }
