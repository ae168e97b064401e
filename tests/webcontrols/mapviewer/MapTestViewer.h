#pragma once
// A map viewer for tests: its protected pieces reachable, every script it
// sends noted (the base still runs or keeps it) and every page message it
// receives noted; and the page fixture, whose stand-ins for the map
// service's script and the what3words components are served from a local
// server that the viewer's script hosts point at.

#include "tests/support/HttpTestServer.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class TestViewer : public KestovaMapViewer {
 public:
  using KestovaMapViewer::addressToPoint;
  using KestovaMapViewer::ExecuteJS;
  using KestovaMapViewer::gestureHandlingToString;
  using KestovaMapViewer::heatmaps_;
  using KestovaMapViewer::imageOverlayFromID;
  using KestovaMapViewer::imageOverlays_;
  using KestovaMapViewer::mapStyleToString;
  using KestovaMapViewer::mapTypeFromString;
  using KestovaMapViewer::mapTypeToString;
  using KestovaMapViewer::markerFromID;
  using KestovaMapViewer::markers_;
  using KestovaMapViewer::onSetupHTML;
  using KestovaMapViewer::onSetupJavascriptFramework;
  using KestovaMapViewer::optionsToJSON;
  using KestovaMapViewer::popupFromID;
  using KestovaMapViewer::popups_;
  using KestovaMapViewer::routeFromID;
  using KestovaMapViewer::routes_;
  using KestovaMapViewer::shapeFromID;
  using KestovaMapViewer::shapes_;
  using KestovaMapViewer::styles_;

  // The base's opening without a page: the style table.
  void open() { onControlOpening(); }
  QString options() const { return optionsToJSON()->ToString(); }
  // A page message as the base hands it over (content: JSON text, or
  // empty for a Nil content), without a page.
  void page(const QString& name, const QString& content) {
    onExecuteEvent(name, content.isEmpty() ? nullptr : fw::New<fw::JSONItem>(content));
  }
  // The page's map exists, without a page.
  void mapInit() { page(QStringLiteral("mapInit"), QStringLiteral("[]")); }
  // The last script sent; empty when none was.
  QString last() const { return scripts.isEmpty() ? QString() : scripts.last(); }

  QStringList scripts;
  QStringList messages;  // "name content", the fixture's marks left out
  QStringList debug;     // what the base reported, which the viewer keeps to itself

 protected:
  void ExecuteJS(const QString& script, bool force) override {
    scripts << script;
    KestovaMapViewer::ExecuteJS(script, force);
  }
  // The viewer keeps ControlReady and ExecuteEvent from its users; the
  // fixture waits for the first and listens for its marks (only) on the second.
  void onDebugMessage(MessageLevels level, const QString& text) override {
    debug << QString::number(int(level)) + QLatin1Char(' ') + text;
    KestovaMapViewer::onDebugMessage(level, text);
  }
  void onControlReady() override {
    KestovaMapViewer::onControlReady();
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    if (name.startsWith(QLatin1String("kestova-test-mark-"))) return KestovaWebUIControl::onExecuteEvent(name, content);
    messages << name + QLatin1Char(' ') + (content ? content->ToString() : QStringLiteral("null"));
    KestovaMapViewer::onExecuteEvent(name, content);
  }
};

namespace kestova::test {

// The stand-ins' paths: the ones the viewer's addresses name.
inline const QByteArray kMapsPath = "/maps/api/js";
inline const QByteArray kThreeWordsPath = "/javascript-components@4-latest/dist/what3words/what3words.js";

inline QByteArray standIn(const char* file) {
  QFile f(QStringLiteral(KESTOVA_MAPVIEWER_TEST_DIR "/") + QLatin1String(file));
  if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing stand-in " << file;
  return f.readAll();
}

// What a test changes of the module settings, put back afterwards.
class MapSettings {
 public:
  MapSettings()
      : maps_(KestovaMapViewerHosts::MapsBaseURL()),
        words_(KestovaMapViewerHosts::ThreeWordsBaseURL()),
        key_(KestovaW3W::APIKey()),
        languages_(KestovaW3W::Languages()),
        language_(KestovaW3W::SystemLanguage()) {}
  ~MapSettings() {
    KestovaMapViewerHosts::MapsBaseURL(maps_);
    KestovaMapViewerHosts::ThreeWordsBaseURL(words_);
    KestovaW3W::Languages(languages_);
    KestovaW3W::APIKey(key_);
    KestovaW3W::SystemLanguage(language_);
  }
  // A what3words key; a language list first, so setting it fetches none.
  static void ThreeWordsKey(const QString& key) {
    if (KestovaW3W::Languages().empty()) {
      auto english = fw::New<KestovaW3W::Language>();
      english->Code = QStringLiteral("en");
      KestovaW3W::Languages({english});
    }
    KestovaW3W::APIKey(key);
  }

 private:
  QString maps_, words_, key_;
  std::vector<fw::Ref<KestovaW3W::Language>> languages_;
  fw::Ref<KestovaW3W::Language> language_;
};

class MapPageTest : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    server_.Route("GET", kMapsPath, standIn("maps-standin.js"), "text/javascript");
    server_.Route("GET", kThreeWordsPath, standIn("w3w-standin.js"), "text/javascript");
    AllowHost(QStringLiteral("127.0.0.1"));
    KestovaMapViewerHosts::MapsBaseURL(server_.Url(QString()));
    KestovaMapViewerHosts::ThreeWordsBaseURL(server_.Url(QStringLiteral("/")));
  }

  TestViewer* add(const QString& name = QStringLiteral("Map1")) {
    viewer = Add<TestViewer>();
    viewer->setObjectName(name);
    return viewer;
  }
  // Ready, and then the stand-in's map made by the page's map function.
  void waitMap() {
    WaitReady();
    ASSERT_TRUE(WaitUntil([&] { return fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral("!!window.__map"))); }))
        << "the map function never ran";
  }
  // The stand-ins' calls so far, as JSON text.
  QString calls() { return Eval(QStringLiteral("JSON.stringify(window.__calls || [])")).ToString(); }
  // The names of the calls so far.
  QStringList callNames() {
    return Eval(QStringLiteral("(window.__calls || []).map(function (c) { return c[0]; }).join('|')"))
        .ToString()
        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
  }

  MapSettings settings_;
  HttpTestServer server_;
  TestViewer* viewer = nullptr;
};

}  // namespace kestova::test
