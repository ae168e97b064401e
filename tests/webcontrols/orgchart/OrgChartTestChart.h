#pragma once
// An organisation chart for tests: its protected pieces reachable, every
// script it sends noted (the base still runs or keeps it), every page
// message it receives noted before it handles it; and an owner that notes
// the notices of items.

#include "foundation/base/KestovaUpdateInterface.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class TestChart : public KestovaOrgChart {
 public:
  using KestovaOrgChart::chartScript;
  using KestovaOrgChart::findItem;
  using KestovaOrgChart::itemsToJSON;
  using KestovaOrgChart::darkMode_;
  using KestovaOrgChart::onSetupHTML;
  using KestovaOrgChart::onSetupJavascriptFramework;
  using KestovaOrgChart::rootUUID_;
  using KestovaOrgChart::themeSheet;

  QString root() const { return rootUUID_; }
  // A page message as the base hands it on.
  void send(const QString& name, const QString& json) {
    onExecuteEvent(name, json == QLatin1String("null") ? fw::Ref<fw::JSONItem>() : fw::New<fw::JSONItem>(json));
  }
  ItemRef find(const QString& id) const { return findItem(id, topItems()); }
  std::vector<ItemRef> topItems() const {
    std::vector<ItemRef> list;
    for (int64_t i = 0; i <= LastIndex(); ++i) list.push_back(Item(i));
    return list;
  }

  // The head, noting the theme it was built with.
  QString onSetupHeader() override {
    headBuiltDark = darkMode_;
    return KestovaOrgChart::onSetupHeader();
  }

  bool headBuiltDark = false;
  QStringList scripts;
  QStringList messages;  // "name content", the fixture's marks left out
  bool ready = false;

 protected:
  void ExecuteJS(const QString& script, bool force) override {
    scripts << script;
    KestovaOrgChart::ExecuteJS(script, force);
  }
  // The chart keeps ControlReady and ExecuteEvent from its users; the
  // fixture waits for the first and listens for its marks on the second.
  void onControlReady() override {
    KestovaOrgChart::onControlReady();
    ready = true;
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    if (!name.startsWith(QLatin1String("kestova-test-mark-")))
      messages << name + QLatin1Char(' ') + (content ? content->ToString() : QStringLiteral("null"));
    KestovaOrgChart::onExecuteEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

// Notes every notice: key and the item it names.
class NoticeRecorder : public KestovaUpdateInterface {
 public:
  struct Notice {
    QString key;
    KestovaOrgChart::ItemRef item;
  };
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    notices.push_back({key, sender.As<KestovaOrgChartItem>()});
  }
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}
  std::vector<Notice> notices;
};

inline KestovaOrgChart::ItemRef newItem(const QString& title, const QString& content = QString()) {
  return fw::New<KestovaOrgChartItem>(title, content);
}
