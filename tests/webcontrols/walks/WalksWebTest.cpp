// The walk table (tests/controls/walks/Walks.h) over the walks of the web
// controls, each on a shown window through its real page: the editor's
// shortcuts, matched by a key typed into the page, and the map viewer's
// popups, hidden as they are all removed.

#include "tests/controls/walks/Walks.h"

#include "framework/web/DesktopHTMLViewer.h"
#include "services/maps/KestovaMapPopup.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/editor/KestovaEditorShortcut.h"
#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "tests/support/HttpTestServer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>

namespace walks {
namespace {

bool Truth(fw::DesktopHTMLViewer* view, const QString& script) {
  return fw::DesktopHTMLViewer::PageBoolean(
      view->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds()));
}

// ---- The editor ------------------------------------------------------------------------------

// The editor's shortcuts as its page learns them (their ids, in order).
class ShortcutEditor : public KestovaEditor {
 public:
  QStringList ShortcutIds() const {
    QStringList ids;
    const fw::Ref<fw::JSONItem> list = getShortcuts();
    for (int i = 0; list && list->IsArray() && i < list->Count(); ++i)
      ids << list->ChildAt(i)->Value(QStringLiteral("id")).StringValue();
    return ids;
  }
};

// Shortcuts "A" (registered twice) and "B", both on F9: the key typed into
// the page matches each entry, and every message the page sends raises
// ShortcutPressed once for each entry of its id, in order. The editor
// gives no way to take a shortcut back: a removal takes the editor itself
// out of its window, and its shortcuts with it.
Rig EditorOnExecuteEvent(Walks& t) {
  auto* editor = t.Place<ShortcutEditor>(10, 10, 560, 360);
  auto names = std::make_shared<std::map<QString, QString>>();
  const auto shortcut = [names](const QString& name, const QString& key) {
    auto s = fw::New<KestovaEditorShortcut>(key);
    (*names)[s->id()] = name;
    return s;
  };
  const auto a = shortcut(QStringLiteral("A"), QStringLiteral("F9"));
  editor->RegisterShortcut(a);
  editor->RegisterShortcut(a);
  editor->RegisterShortcut(shortcut(QStringLiteral("B"), QStringLiteral("F9")));
  editor->HTML(QStringLiteral("<p>abc</p>"));
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([editor] { return editor->isReady(); })) << "the page never got ready";
  EXPECT_TRUE(kestova::test::WaitFor([editor] { return Truth(editor, kestova::test::EditorLaidOutScript()); }));
  editor->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor(
      [editor] {
        return Truth(editor, QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;"));
      }))
      << "the page never had the focus";
  const QPointer<ShortcutEditor> held(editor);
  editor->ShortcutPressed = [&t, held](const fw::Ref<KestovaEditorShortcut>&) {
    EXPECT_FALSE(!held || fw::Closed(held.data())) << "an editor taken out of its window raises nothing more";
    t.Raised();
  };
  Rig rig;
  rig.subject.addItem = [editor, shortcut] { editor->RegisterShortcut(shortcut(Added(), QStringLiteral("F9"))); };
  rig.subject.removeWalked = [editor] { editor->Close(); };
  rig.subject.removeEvery = [editor] { editor->Close(); };
  rig.subject.items = [held, names] {
    QStringList list;
    if (held && !fw::Closed(held.data()))
      for (const QString& id : held->ShortcutIds()) list << (*names)[id];
    return list;
  };
  rig.act = [&t, editor] {
    realinput::Key(editor, Qt::Key_F9, Qt::NoModifier, QString());
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.raises > 0; }))
        << "the page's message never raised ShortcutPressed";
    // The page's further messages, one for each entry it matched.
    for (int i = 0; i < 20 && t.Window(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  return rig;
}

// ---- The map viewer --------------------------------------------------------------------------

// A program's popup, as a program may subclass it: its Hide runs the
// program's own code first.
class ProgramPopup : public KestovaMap::Popup {
 public:
  ProgramPopup(const QString& name, std::function<void()> hiding)
      : Popup(name, fw::New<KestovaMap::Point>(52.5, 13.4)), hiding_(std::move(hiding)) {}
  void Hide() override {
    if (hiding_) hiding_();
    Popup::Hide();
  }

 private:
  std::function<void()> hiding_;
};

// The map service's scripts served, empty, from a local server while the
// row runs: nothing is fetched from the service.
class MapHosts {
 public:
  MapHosts() : maps_(KestovaMapViewerHosts::MapsBaseURL()), words_(KestovaMapViewerHosts::ThreeWordsBaseURL()) {
    server_.Route("GET", "/maps/api/js", QByteArray(), "text/javascript");
    KestovaMapViewerHosts::MapsBaseURL(server_.Url(QString()));
    KestovaMapViewerHosts::ThreeWordsBaseURL(server_.Url(QStringLiteral("/")));
  }
  ~MapHosts() {
    KestovaMapViewerHosts::MapsBaseURL(maps_);
    KestovaMapViewerHosts::ThreeWordsBaseURL(words_);
  }

 private:
  kestova::test::HttpTestServer server_;
  QString maps_, words_;
};

// Popups A to D shown on the map viewer's page; all removed, each visible
// one is hidden first, from the last.
Rig MapViewerRemoveAllPopups(Walks& t) {
  auto hosts = std::make_shared<MapHosts>();
  auto* viewer = t.Place<KestovaMapViewer>(0, 0, 600, 400);
  const auto popup = [&t](const QString& name) {
    auto p = fw::New<ProgramPopup>(name, [&t] { t.Raised(); });
    p->Tag(fw::Variant(name));
    return p;
  };
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([viewer] { return viewer->isReady(); })) << "the page never got ready";
  for (const char* name : {"A", "B", "C", "D"}) {
    const auto p = popup(QString::fromLatin1(name));
    viewer->AddPopup(p);
    p->Show();
  }
  Rig rig;
  rig.subject.addItem = [viewer, popup] {
    const auto p = popup(Added());
    viewer->AddPopup(p);
    p->Show();
  };
  rig.subject.removeWalked = [viewer] {
    for (int64_t i = 0; i <= viewer->LastPopupIndex(); ++i)
      if (viewer->PopupAt(i)->Tag().StringValue() == QStringLiteral("D")) return viewer->RemovePopup(viewer->PopupAt(i));
  };
  rig.subject.removeEvery = [viewer] { viewer->RemoveAllPopups(); };
  rig.subject.items = [viewer] {
    QStringList names;
    for (int64_t i = 0; i <= viewer->LastPopupIndex(); ++i) names << viewer->PopupAt(i)->Tag().StringValue();
    return names;
  };
  // Every popup goes, one a handler added too, as the page's removal
  // script closes every popup it holds.
  rig.op = Op::Empty();
  rig.act = [viewer, hosts] { viewer->RemoveAllPopups(); };
  return rig;
}

const Case kCases[] = {
    {"KestovaEditor_onExecuteEvent", EditorOnExecuteEvent},
    {"KestovaMapViewer_RemoveAllPopups", MapViewerRemoveAllPopups},
};

TEST_P(Walks, TheWalkTakesItsOwnItemsAndKeepsTheRest) { Check(); }

INSTANTIATE_TEST_SUITE_P(EveryWebWalk, Walks, ::testing::ValuesIn(Rows(kCases)), RowName);

}  // namespace
}  // namespace walks
