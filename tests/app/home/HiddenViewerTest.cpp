// The main window's HTML viewer: made with the window's other controls, in
// their order, out of sight and without a page; shown, focused and given the
// Edit menu's items with no page, it starts no web engine (whose view would
// make Qt replace the shown window's native window); passed over by Tab at
// scale factors 1 and 2, and the target of the application's Edit menu
// while it has the focus.

#include "HomeTestSupport.h"

#include "app/shell/MainMenuBar.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/MenuBar.h"
#include "tests/support/NativeWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>

#include <string>

using hometest::HomeFixture;

namespace {

class HiddenViewer : public HomeFixture {
 protected:
  // The main window shown and active.
  windowMain* showMain() {
    windowMain* w = openMain();
    w->Show();
    w->activateWindow();
    EXPECT_TRUE(kestova::test::WaitFor([w] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    return w;
  }
};

TEST_F(HiddenViewer, IsMadeWithTheWindowsControlsInTheirOrder) {
  auto* w = keep(new windowMain);  // neither opened nor shown
  fw::DesktopHTMLViewer* viewer = w->htmlViewerHidden();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(w->ControlNamed(QStringLiteral("htmlViewerHidden")), viewer);
  // Between the header (which holds the tour button) and the search panel.
  const QObjectList siblings = viewer->parentWidget()->children();
  const qsizetype at = siblings.indexOf(viewer);
  EXPECT_EQ(siblings.indexOf(w->canvasHeader()), at - 1);
  EXPECT_EQ(siblings.indexOf(w->searchPanel()), at + 1);
}

// Shown, given the focus and the Edit menu's items with no page, the viewer
// starts no engine.
TEST_F(HiddenViewer, StartsNoEngine) {
  app_->MenuBar(MainMenuBar::Instance());
  windowMain* w = showMain();
  kestova::test::RunEventsFor(1000);
  EXPECT_EQ(kestova::test::TextureWidgets(w), QStringList());
  fw::DesktopHTMLViewer* viewer = w->htmlViewerHidden();
  viewer->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([&] { return w->Focus() == viewer; }));
  for (const char* entry : {"Delete", "Copy", "Cut", "Paste", "Select All"}) {
    SCOPED_TRACE(entry);
    viewer->SetFocus();
    EXPECT_EQ(menubar::Take(viewer, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                            QString::fromLatin1(entry)),
              "");
    kestova::test::RunEventsFor(100);
    EXPECT_EQ(kestova::test::TextureWidgets(w), QStringList());
  }
  EXPECT_TRUE(viewer->URL().isEmpty());
}

TEST_F(HiddenViewer, StandsOutOfSightWithoutAPage) {
  windowMain* w = showMain();
  fw::DesktopHTMLViewer* viewer = w->htmlViewerHidden();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(w->ControlNamed(QStringLiteral("htmlViewerHidden")), viewer);
  EXPECT_EQ(viewer->Parent(), w);
  EXPECT_EQ(QRect(viewer->Left(), viewer->Top(), viewer->Width(), viewer->Height()), QRect(-32, -58, 30, 30));
  EXPECT_EQ(viewer->Left() + viewer->Width(), -2);
  EXPECT_EQ(viewer->Top() + viewer->Height(), -28);
  EXPECT_TRUE(viewer->LockLeft());
  EXPECT_TRUE(viewer->LockTop());
  EXPECT_FALSE(viewer->LockRight());
  EXPECT_FALSE(viewer->LockBottom());
  EXPECT_EQ(viewer->TabIndex(), 4);
  EXPECT_FALSE(viewer->AllowTabStop());
  EXPECT_TRUE(viewer->Visible());
  EXPECT_TRUE(viewer->Enabled());
  EXPECT_TRUE(viewer->Tooltip().isEmpty());
  // Nothing of it lies in the window's content.
  EXPECT_FALSE(viewer->geometry().intersects(QRect(0, 0, w->Width(), w->Height())));
  // No page asked for.
  EXPECT_TRUE(viewer->URL().isEmpty()) << viewer->URL().toStdString();
  EXPECT_FALSE(viewer->IsLoading());
  EXPECT_EQ(viewer->PageFile(), nullptr);
  // The window keeps its size and the search field its focus.
  EXPECT_EQ(w->Width(), 650);
  EXPECT_EQ(w->Height(), 716);
  EXPECT_TRUE(kestova::test::WaitFor(
      [w] { return QApplication::focusWidget() == w->searchPanel()->fieldSearch()->focusWidget(); }));
}

// Tab and Shift+Tab, round the shown window, go between the search field
// and the wall and never to the viewer nobody can see.
class HiddenViewerTabWalk : public HiddenViewer, public testing::WithParamInterface<double> {};

TEST_P(HiddenViewerTabWalk, NeverLandsOnTheViewer) {
  kestova::test::EffectiveScale at(GetParam());
  windowMain* w = showMain();
  ASSERT_NE(w->htmlViewerHidden(), nullptr);
  w->searchPanel()->fieldSearch()->SetFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w->searchPanel()->fieldSearch()->focusWidget());
  QStringList reached;
  for (const bool back : {false, false, false, false, true, true, true, true}) {
    realinput::Key(w, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier,
                   back ? QString() : QStringLiteral("\t"));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    while (focus && !(dynamic_cast<fw::DesktopUIControl*>(focus) && !focus->objectName().isEmpty()))
      focus = focus->parentWidget();
    reached << (focus ? focus->objectName() : QStringLiteral("(none)"));
  }
  EXPECT_EQ(reached, (QStringList{"Vert", "fieldSearch", "Vert", "fieldSearch", "Vert", "fieldSearch", "Vert",
                                  "fieldSearch"}));
}

INSTANTIATE_TEST_SUITE_P(Scales, HiddenViewerTabWalk, testing::Values(1.0, 2.0));

// The application's Edit items, chosen through the menu bar while the viewer
// has the focus, act on its page, in the order the window binds them.
TEST_F(HiddenViewer, TheEditItemsActOnItsPage) {
  app_->MenuBar(MainMenuBar::Instance());
  windowMain* w = showMain();
  fw::DesktopHTMLViewer* viewer = w->htmlViewerHidden();
  ASSERT_NE(viewer, nullptr);
  // A page of the test's own: the window shows none.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fw::Ref<fw::FolderItem> page = fw::New<fw::FolderItem>(dir.filePath(QStringLiteral("page.html")));
  viewer->LoadPage(QStringLiteral("<!DOCTYPE html><html><body><textarea id=t></textarea></body></html>"), page);
  const auto value = [viewer](const QString& script) { return viewer->ExecuteJavaScriptSyncValue(script).ToString(); };
  ASSERT_TRUE(kestova::test::WaitFor(
      [&] { return !viewer->IsLoading() && value(QStringLiteral("document.getElementById('t') ? 'yes' : 'no'")) == "yes"; }))
      << "the test's page loaded";
  viewer->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([&] { return w->Focus() == viewer; }));

  struct Step {
    const char* item;     // the item's name
    const char* entry;    // its text in the Edit menu
    const char* prepare;  // the textarea's text and selection before it
    const char* clipboardBefore;
    const char* text;  // the textarea's text after it
    const char* selected;
    const char* clipboardAfter;
  };
  const Step steps[] = {
      {"EditClear", "Delete", "t.value = 'alpha beta'; t.setSelectionRange(6, 10);", "kept", "alpha ", "", "kept"},
      {"EditCopy", "Copy", "t.value = 'alpha beta'; t.setSelectionRange(0, 5);", "before", "alpha beta", "alpha",
       "alpha"},
      {"EditCut", "Cut", "t.value = 'alpha beta'; t.setSelectionRange(6, 10);", "before", "alpha ", "", "beta"},
      {"EditPaste", "Paste", "t.value = 'alpha beta'; t.setSelectionRange(0, 5);", "gamma", "gamma beta", "", "gamma"},
      {"EditSelectAll", "Select All", "t.value = 'alpha beta'; t.setSelectionRange(3, 3);", "kept", "alpha beta",
       "alpha beta", "kept"},
  };
  const QString state = QStringLiteral(
      "var t = document.getElementById('t'); "
      "t.value + '|' + t.value.substring(t.selectionStart, t.selectionEnd);");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.item);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(s.clipboardBefore));
    value(QStringLiteral("var t = document.getElementById('t'); t.focus(); ") + QString::fromLatin1(s.prepare));
    ASSERT_EQ(w->Focus(), viewer);
    EXPECT_EQ(menubar::Take(viewer, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                            QString::fromLatin1(s.entry)),
              "");
    const QString expected = QString::fromLatin1(s.text) + QLatin1Char('|') + QString::fromLatin1(s.selected);
    EXPECT_TRUE(kestova::test::WaitFor(
        [&] {
          return value(state) == expected &&
                 QGuiApplication::clipboard()->text() == QString::fromLatin1(s.clipboardAfter);
        }))
        << "text|selection: " << value(state).toStdString()
        << ", clipboard: " << QGuiApplication::clipboard()->text().toStdString();
  }
}

}  // namespace
