// The web controls' own page code: every library that carries page files
// lists them (pages.txt beside them in its resources), each listed file is
// there, and each control's page loads once with no console error and no
// script failure (the page fixture fails on either).

#include "tests/support/AnnouncedWebControl.h"
#include "tests/webcontrols/mapviewer/MapTestViewer.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"
#include "webcontrols/timeline/KestovaTimeline.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Every library's page files by resource folder ("webbase" -> its names).
QMap<QString, QStringList> pageFiles() {
  QMap<QString, QStringList> found;
  for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("pages.txt")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString list = it.next();
    QFile f(list);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString folder = QFileInfo(list).path().mid(2);
    found[folder] = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  return found;
}

TEST(PageFiles, EveryListedFileIsCarriedAndNotEmpty) {
  const QMap<QString, QStringList> found = pageFiles();
  // The kit's and these controls' own page code at least; the others' as
  // their libraries list theirs.
  for (const char* folder : {"webbase", "webchart", "webdiffviewer", "mapviewer", "orgchart", "timeline"})
    EXPECT_TRUE(found.contains(QLatin1String(folder))) << folder;
  for (auto it = found.cbegin(); it != found.cend(); ++it) {
    EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString();
    for (const QString& name : it.value()) {
      QFile f(QStringLiteral(":/") + it.key() + QLatin1Char('/') + name);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << (it.key() + QLatin1Char('/') + name).toStdString();
      EXPECT_GT(f.size(), 0) << (it.key() + QLatin1Char('/') + name).toStdString();
    }
  }
}

class ControlPage : public kestova::test::MapPageTest {
 public:
  template <typename T>
  void Load() {
    // Named as on a window: pages address their elements by the name.
    Add<kestova::test::Announced<T>>(800, 500)->setObjectName(QStringLiteral("Control1"));
    WaitReady();
    // What the page's timers do after the start-up script (a redraw a second
    // later, say), then a round trip: every report sent before it is in.
    WaitUntil([] { return false; }, 1500);
    Send(QStringLiteral("consolelog"), QStringLiteral("{\"0\": \"loaded\"}"));
  }
};

struct PageCase {
  const char* name;
  std::function<void(ControlPage&)> load;
};

class ControlPageLoads : public ControlPage, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ControlPageLoads, OnceWithNoConsoleError) {
  if (QLatin1String(GetParam().name) == QLatin1String("mapviewer")) {
    // With the what3words components, so the grid's page code runs too.
    kestova::test::MapSettings::ThreeWordsKey(QStringLiteral("key"));
  }
  GetParam().load(*this);
  if (QLatin1String(GetParam().name) == QLatin1String("mapviewer")) {
    EXPECT_TRUE(WaitUntil([&] { return fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral("!!window.__map"))); }))
        << "the map function never ran";
  }
}

const PageCase kControls[] = {
    {"chart", [](ControlPage& t) { t.Load<KestovaChart>(); }},
    {"diffviewer", [](ControlPage& t) { t.Load<KestovaDiffViewer>(); }},
    {"mapviewer", [](ControlPage& t) { t.Load<TestViewer>(); }},
    {"orgchart", [](ControlPage& t) { t.Load<KestovaOrgChart>(); }},
    {"timeline", [](ControlPage& t) { t.Load<KestovaTimeline>(); }},
    {"kanban", [](ControlPage& t) { t.Load<KestovaKanban>(); }},
    {"calendar", [](ControlPage& t) { t.Load<KestovaCalendar>(); }},
    {"editor", [](ControlPage& t) { t.Load<KestovaEditor>(); }},
    {"simpleeditor", [](ControlPage& t) { t.Load<KestovaSimpleEditor>(); }},
    {"syntaxeditor", [](ControlPage& t) { t.Load<KestovaSyntaxEditor>(); }},
};

INSTANTIATE_TEST_SUITE_P(WebControls, ControlPageLoads, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
