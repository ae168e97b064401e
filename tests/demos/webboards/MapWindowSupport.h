#pragma once
// The fixture of the map window tests: a local HTTP server stands in for
// every outside service (the map service's script and the what3words
// components, served from the map viewer tests' stand-ins, and the
// what3words REST service, whose answers a test sets), named through the
// deployment settings, which the application and the window apply; the
// window opened by pressing its card. Peek hands the map page messages and
// reads its object lists.

#include "demos/webboards/WebBoardDemos.h"
#include "demos/webboards/wndMapViewer.h"
#include "framework/core/Barrier.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/values/JSONItem.h"
#include "services/maps/KestovaW3W.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/HttpTestServer.h"

#include <QApplication>
#include <QFile>
#include <QPointer>

namespace mapwindowtest {

using kestova::test::HttpTestServer;

struct Peek : KestovaMapViewer {
  // Whether the window's handler ran to its end (an exception it lets pass
  // ends at the framework's barrier, as a page message's does).
  static bool Message(KestovaMapViewer& map, const QString& name, const QString& json) {
    const auto content = fw::New<fw::JSONItem>(json);
    return fw::Barrier::Guard([&] { (map.*(&Peek::onExecuteEvent))(name, content); });
  }
  static auto Heatmaps() { return &Peek::heatmaps_; }
  static auto Overlays() { return &Peek::imageOverlays_; }
  static auto Shapes() { return &Peek::shapes_; }
  static auto Popups() { return &Peek::popups_; }
  static auto Markers() { return &Peek::markers_; }
};

inline QByteArray StandIn(const char* file) {
  QFile f(QStringLiteral(KESTOVA_MAPVIEWER_TEST_DIR "/") + QLatin1String(file));
  if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing stand-in " << file;
  return f.readAll();
}

// The module settings the window and the application change, put back afterwards.
class SavedSettings {
 public:
  SavedSettings()
      : maps_(KestovaMapViewerHosts::MapsBaseURL()),
        words_(KestovaMapViewerHosts::ThreeWordsBaseURL()),
        base_(KestovaW3W::BaseURL()),
        key_(KestovaW3W::APIKey()),
        timeout_(KestovaW3W::ConnectionTimeout()),
        languages_(KestovaW3W::Languages()),
        geocoderKey_(KestovaMap::Geocoder::APIKey()) {}
  ~SavedSettings() {
    for (const char* name : kVariables) qunsetenv(name);
    KestovaMapViewerHosts::MapsBaseURL(maps_);
    KestovaMapViewerHosts::ThreeWordsBaseURL(words_);
    KestovaW3W::BaseURL(base_);
    KestovaW3W::Languages(languages_);
    KestovaW3W::APIKey(key_);
    KestovaW3W::ConnectionTimeout(timeout_);
    KestovaMap::Geocoder::APIKey(geocoderKey_);
  }
  static constexpr const char* kVariables[] = {"KESTOVA_MAPS_SCRIPT_ADDRESS", "KESTOVA_W3W_COMPONENTS_ADDRESS",
                                               "KESTOVA_W3W_ADDRESS", "KESTOVA_W3W_API_KEY"};

 private:
  QString maps_, words_, base_, key_;
  int timeout_;
  std::vector<fw::Ref<KestovaW3W::Language>> languages_;
  QString geocoderKey_;
};

class MapWindow : public demotest::DemoFromMainWindow {
 protected:
  // Whether the page gets the map service's stand-in. Without it the page
  // makes no map, so only the test's own messages reach the window.
  virtual bool RealMap() const { return false; }

  void SetUp() override {
    if (RealMap()) server.Route("GET", "/maps/api/js", StandIn("maps-standin.js"), "text/javascript");
    server.Route("GET", "/javascript-components@4-latest/dist/what3words/what3words.js", StandIn("w3w-standin.js"),
                 "text/javascript");
    server.Route("GET", "/v3/available-languages",
                 QByteArray(R"({"languages":[{"code":"en","name":"English","nativeName":"English"}]})"),
                 "application/json");
    Answer(R"({"words":"index.home.raft","language":"en"})");
    qputenv("KESTOVA_MAPS_SCRIPT_ADDRESS", server.Url(QString()).toUtf8());
    qputenv("KESTOVA_W3W_COMPONENTS_ADDRESS", server.Url(QString()).toUtf8());
    qputenv("KESTOVA_W3W_ADDRESS", server.Url(QString()).toUtf8());
    qputenv("KESTOVA_W3W_API_KEY", "w3wkey");
    KestovaMap::Geocoder::APIKey(QStringLiteral("left-over"));
    // The application's start hands the what3words key and address to the client.
    SetUpWith(WebBoardDemos::WindowClasses());
    w = OpenFromCard<wndMapViewer>(QStringLiteral("MapViewer"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    map = w->demoMap();
    log = demotest::ControlOf<fw::DesktopListBox>(w, QStringLiteral("listEvents"));
  }

  // The what3words service's answer to every conversion from now on.
  void Answer(const QByteArray& json) { server.Route("GET", "/v3/convert-to-3wa", json, "application/json"); }
  bool Message(const QString& name, const QString& json) { return Peek::Message(*map, name, json); }
  void MapInit() { Message(QStringLiteral("mapInit"), QStringLiteral("[]")); }
  QStringList Rows() const { return demotest::RowsAsText(*log); }
  std::vector<KestovaMapViewer::PopupRef> Popups() const { return (*map).*Peek::Popups(); }

  SavedSettings saved;
  HttpTestServer server;
  wndMapViewer* w = nullptr;
  QPointer<KestovaMapViewer> map;
  fw::DesktopListBox* log = nullptr;
};

}  // namespace mapwindowtest
