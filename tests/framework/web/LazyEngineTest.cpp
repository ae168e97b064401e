// An HTML viewer starts its web engine only when it is first asked for a
// page, a script or an engine action. Until then it makes no widget that
// composes its window through the GPU (the engine's view): made inside a
// shown window such a widget makes Qt replace the window's native window.
// So whatever else a window does with its viewer (placing it, hiding and
// showing it, its focus settings, handlers, Edit menu items and actions, its
// settings, scripts a recorder takes) leaves the engine unstarted and the
// shown window with the native window it first showed; a page, a script or a
// print starts it, with the settings made before in force, and a viewer asked
// for its page as its window opens starts it before the window first shows.
// On the offscreen platform and again on an X server (test_fw_web_on_x),
// where the native window is the server's.

#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/NativeWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace fw;

namespace {

using kestova::test::TextureWidgets;

// A shown window with a field and a viewer (made and added before the
// window showed).
class ViewerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = new DesktopWindow;
    window->Width(400);
    window->Height(300);
    field = Place(new DesktopTextField, QStringLiteral("field"), 10, 10, 120, 22);
    window->AddControl(field);
    viewer = Place(new DesktopHTMLViewer, QStringLiteral("viewer"), 10, 40, 300, 200);
    window->AddControl(viewer);
    window->installEventFilter(&changes);
    window->Show();
    window->activateWindow();
    ASSERT_TRUE(kestova::test::WaitFor(
        [this] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    firstId = window->winId();
    changesAtShow = changes.count;
  }
  void TearDown() override { delete window.data(); }

  static void settle(int milliseconds = 300) { kestova::test::RunEventsFor(milliseconds); }

  QPointer<DesktopWindow> window;
  DesktopTextField* field = nullptr;
  DesktopHTMLViewer* viewer = nullptr;
  kestova::test::WindowIdChanges changes;
  WId firstId = 0;
  int changesAtShow = 0;
};

// ---- What starts nothing ------------------------------------------------------

struct Untouched {
  const char* name;
  std::function<void(DesktopHTMLViewer& viewer, DesktopWindow& window)> act;
};

void PrintTo(const Untouched& u, std::ostream* os) { *os << u.name; }

class ViewerWithoutAnEngine : public ViewerWindow, public ::testing::WithParamInterface<Untouched> {};

TEST_P(ViewerWithoutAnEngine, StartsNoEngineAndTheWindowKeepsItsNativeWindow) {
  GetParam().act(*viewer, *window);
  settle();
  EXPECT_EQ(TextureWidgets(window), QStringList());
  EXPECT_EQ(viewer->URL(), QString());
  EXPECT_FALSE(viewer->IsLoading());
  EXPECT_EQ(viewer->PageFile(), nullptr);
  EXPECT_EQ(window->winId(), firstId) << "the window's native window was replaced";
  EXPECT_EQ(changes.count, changesAtShow);
}

const Untouched kUntouched[] = {
    {"Shown", [](DesktopHTMLViewer&, DesktopWindow&) {}},
    {"PlacedAndResized",
     [](DesktopHTMLViewer& v, DesktopWindow& w) {
       v.Left(-32);
       v.Top(-58);
       v.Width(30);
       v.Height(30);
       v.LockRight(true);
       v.LockBottom(true);
       w.Width(500);
     }},
    {"HiddenAndShownAgain",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       v.Visible(false);
       QCoreApplication::processEvents();
       v.Visible(true);
     }},
    {"FocusSettings",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       v.AllowFocus(false);
       v.AllowTabStop(false);
       v.TabIndex(4);
       v.AllowFocus(true);
       v.AllowTabStop(true);
     }},
    {"Handlers",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       v.CancelLoad = [](const QString&) { return false; };
       v.DocumentBegin = [](const QString&) {};
       v.DocumentComplete = [](const QString&) {};
       v.TitleChanged = [](const QString&) {};
       v.NewWindow = [](const QString&) -> DesktopHTMLViewer* { return nullptr; };
       v.JavaScriptRequest = [](const QString&, const QStringList&, const QString&) { return QString(); };
       v.ConsoleMessage = [](int, const QString&, int, const QString&) {};
       v.PrintComplete = [] {};
       v.PrintError = [](const QString&) {};
     }},
    {"Settings",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       v.UserAgent(QStringLiteral("KestovaTest/1"));
       (void)v.UserAgent();
       v.AllowLocalFileAccess(true);
       v.DeveloperTools(true);
       v.DeveloperTools(false);
       v.JavaScriptEnabled(false);
       v.AllowRemoteAccess(false);
       v.AllowClipboardAccess(true);
     }},
    {"EditMenuItemsWhileFocused",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       v.AddEditMenuHandlers();
       v.SetFocus();
       for (const char* item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
         EXPECT_FALSE(v.HandleMenuCommand(QString::fromLatin1(item))) << item;
     }},
    {"EditActions",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       using Actions = DesktopHTMLViewer::EditActions;
       for (const Actions a : {Actions::Undo, Actions::Cut, Actions::Copy, Actions::Paste, Actions::Clear,
                               Actions::SelectAll})
         EXPECT_FALSE(v.EditAction(a)) << "an action with no page to act on";
     }},
    {"ScriptsToARecorder",
     [](DesktopHTMLViewer& v, DesktopWindow&) {
       ScriptRecorder recorder;
       recorder.Answer(QStringLiteral("1 + 1"), Variant(2));
       v.Recorder(&recorder);
       v.ExecuteJavaScript(QStringLiteral("document.title = 'x';"));
       EXPECT_EQ(v.ExecuteJavaScriptSyncValue(QStringLiteral("1 + 1")).IntegerValue(), 2);
       v.Recorder(nullptr);
       EXPECT_EQ(recorder.Texts(), (QStringList{"document.title = 'x';", "1 + 1"}));
     }},
    {"ClickedTabbedToAndTypedInto",
     [](DesktopHTMLViewer& v, DesktopWindow& w) {
       QApplication::setActiveWindow(&w);
       realinput::Click(&v, {150, 100});
       realinput::Key(&w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
       realinput::Key(&w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
       realinput::Key(&w, Qt::Key_Backtab, Qt::ShiftModifier);
     }},
    {"AnotherAddedToTheShownWindow",
     [](DesktopHTMLViewer&, DesktopWindow& w) {
       auto* other = Place(new DesktopHTMLViewer, QStringLiteral("other"), 10, 250, 100, 40);
       other->AddEditMenuHandlers();
       w.AddControl(other);
     }},
};

INSTANTIATE_TEST_SUITE_P(Uses, ViewerWithoutAnEngine, ::testing::ValuesIn(kUntouched),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What starts it -------------------------------------------------------------

struct Starting {
  const char* name;
  // Asks the viewer for something, and answers whether it was done.
  std::function<bool(DesktopHTMLViewer& viewer)> ask;
};

void PrintTo(const Starting& s, std::ostream* os) { *os << s.name; }

class ViewerStartingItsEngine : public ViewerWindow, public ::testing::WithParamInterface<Starting> {};

TEST_P(ViewerStartingItsEngine, StartsItAndDoesWhatWasAsked) {
  EXPECT_TRUE(GetParam().ask(*viewer));
  EXPECT_NE(TextureWidgets(viewer), QStringList()) << "the engine's view";
  // The view is the viewer's face: it fills it.
  for (QWidget* child : viewer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->inherits("QWebEngineView")) {
      EXPECT_EQ(child->geometry(), QRect(0, 0, 300, 200));
    }
}

// Loads html and waits for its document to complete.
bool loadPage(DesktopHTMLViewer& v, const QString& html) {
  bool complete = false;
  v.DocumentComplete = [&complete](const QString&) { complete = true; };
  v.LoadPage(html);
  const bool done = kestova::test::WaitFor([&complete] { return complete; });
  v.DocumentComplete = nullptr;
  return done;
}

const Starting kStarting[] = {
    {"APage",
     [](DesktopHTMLViewer& v) {
       return loadPage(v, QStringLiteral("<html><body>page</body></html>")) &&
              v.ExecuteJavaScriptSync(QStringLiteral("document.body.textContent")) == QLatin1String("page");
     }},
    {"AnAddress",
     [](DesktopHTMLViewer& v) {
       v.LoadURL(QStringLiteral("about:blank"));
       return kestova::test::WaitFor([&v] { return v.URL() == QLatin1String("about:blank") && !v.IsLoading(); });
     }},
    {"AScript",
     [](DesktopHTMLViewer& v) {
       v.ExecuteJavaScript(QStringLiteral("document.title = 'asked';"));
       return kestova::test::WaitFor(
           [&v] { return v.ExecuteJavaScriptSync(QStringLiteral("document.title")) == QLatin1String("asked"); });
     }},
    {"AScriptsValue",
     [](DesktopHTMLViewer& v) {
       return v.ExecuteJavaScriptSyncValue(QStringLiteral("6 * 7")).IntegerValue() == 42;
     }},
    {"APrint",
     [](DesktopHTMLViewer& v) {
       QTemporaryDir dir;
       bool complete = false;
       v.PrintComplete = [&complete] { complete = true; };
       v.PrintToPDF(New<FolderItem>(dir.filePath(QStringLiteral("page.pdf"))));
       const bool done = kestova::test::WaitFor([&complete] { return complete; });
       v.PrintComplete = nullptr;
       return done;
     }},
    {"TheEnginesUserAgent", [](DesktopHTMLViewer& v) { return v.UserAgent().contains(QLatin1String("Chrome")); }},
    {"AnEditActionOnceAPageIsShown",
     [](DesktopHTMLViewer& v) {
       if (!loadPage(v, QStringLiteral("<html><body><textarea id=t>page</textarea></body></html>"))) return false;
       QApplication::setActiveWindow(v.window());
       v.SetFocus();
       EXPECT_TRUE(kestova::test::WaitFor([&v] { return v.HasFocus(); })) << "the page has the keyboard";
       const QString text = QStringLiteral("document.getElementById('t').value");
       v.ExecuteJavaScriptSync(
           QStringLiteral("var t = document.getElementById('t'); t.focus(); t.setSelectionRange(0, 2);"));
       const bool acted = v.EditAction(DesktopHTMLViewer::EditActions::Clear);
       const bool cleared = kestova::test::WaitFor([&] { return v.ExecuteJavaScriptSync(text) == QLatin1String("ge"); });
       EXPECT_TRUE(acted);
       EXPECT_TRUE(cleared) << v.ExecuteJavaScriptSync(text).toStdString();
       return acted && cleared;
     }},
};

INSTANTIATE_TEST_SUITE_P(Asks, ViewerStartingItsEngine, ::testing::ValuesIn(kStarting),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Settings made before the start ------------------------------------------------

// Each setting is made on a viewer without an engine; the page it then loads
// shows it in force.
struct EarlySetting {
  const char* name;
  std::function<void(DesktopHTMLViewer& viewer)> set;
  const char* page;      // the page's body; %1 is a picture's address on the test server
  const char* expected;  // what the page tells (executeInHost('told', ...)); empty: nothing
  bool reachesServer;    // whether the page's request reached the test server
};

void PrintTo(const EarlySetting& s, std::ostream* os) { *os << s.name; }

class ViewerSettingsBeforeItsEngine : public ViewerWindow, public ::testing::WithParamInterface<EarlySetting> {};

TEST_P(ViewerSettingsBeforeItsEngine, HoldOnceItStarts) {
  const EarlySetting& s = GetParam();
  kestova::test::HttpTestServer server;
  ASSERT_NE(server.Port(), 0);
  server.Route("GET", "/picture", QByteArray("x"), "image/png");
  QStringList told;
  viewer->JavaScriptRequest = [&told](const QString& method, const QStringList& parameters, const QString&) {
    if (method == QLatin1String("told")) told << parameters.value(0);
    return QString();
  };
  s.set(*viewer);
  ASSERT_EQ(TextureWidgets(viewer), QStringList()) << "the setting started the engine";
  bool complete = false;
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  const QString body = QString::fromLatin1(s.page).replace(QStringLiteral("%1"), server.Url(QStringLiteral("/picture")));
  viewer->LoadPage(QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"));
  ASSERT_TRUE(kestova::test::WaitFor([&complete] { return complete; })) << "the page never completed";
  if (*s.expected) {
    EXPECT_TRUE(kestova::test::WaitFor([&told] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList{QString::fromLatin1(s.expected)});
  } else {
    settle(500);
    EXPECT_EQ(told, QStringList());
  }
  if (s.reachesServer) EXPECT_TRUE(server.WaitForRequests(1, 10000));
  else EXPECT_FALSE(server.WaitForRequests(1, 500));
}

const EarlySetting kEarlySettings[] = {
    {"UserAgent", [](DesktopHTMLViewer& v) { v.UserAgent(QStringLiteral("KestovaEarly/2")); },
     "<img src='%1'><script>executeInHost('told', navigator.userAgent);</script>", "KestovaEarly/2", true},
    {"ScriptsOff", [](DesktopHTMLViewer& v) { v.JavaScriptEnabled(false); },
     "<script>executeInHost('told', 'ran');</script>", "", false},
    {"RemoteAccessOff", [](DesktopHTMLViewer& v) { v.AllowRemoteAccess(false); },
     "<img src='%1'><script>executeInHost('told', 'ran');</script>", "ran", false},
    {"DefaultsKept", [](DesktopHTMLViewer&) {},
     "<img src='%1'><script>executeInHost('told', 'ran');</script>", "ran", true},
};

INSTANTIATE_TEST_SUITE_P(Settings, ViewerSettingsBeforeItsEngine, ::testing::ValuesIn(kEarlySettings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A viewer asked for its page as its window opens (as every web control and
// a window's Opening handler ask) starts its engine before the window first
// shows: the window keeps the native window it first showed.
TEST(ViewerAskedAsItsWindowOpens, KeepsTheWindowsNativeWindow) {
  QPointer<DesktopWindow> window = new DesktopWindow;
  window->Width(400);
  window->Height(300);
  auto* viewer = Place(new DesktopHTMLViewer, QStringLiteral("viewer"), 10, 10, 300, 200);
  bool complete = false;
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  viewer->Opening = [viewer] { viewer->LoadPage(QStringLiteral("<html><body>page</body></html>")); };
  window->AddControl(viewer);
  kestova::test::WindowIdChanges changes;
  window->installEventFilter(&changes);
  window->Show();
  ASSERT_TRUE(kestova::test::WaitFor(
      [&window] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
  const WId first = window->winId();
  const int changesAtShow = changes.count;
  EXPECT_TRUE(kestova::test::WaitFor([&complete] { return complete; })) << "the page never completed";
  kestova::test::RunEventsFor(1000);
  EXPECT_EQ(window->winId(), first) << "the window's native window was replaced";
  EXPECT_EQ(changes.count, changesAtShow);
  delete window.data();
}
