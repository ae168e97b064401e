// The toolbar's own state and the view, read back from the real page after
// every remaking of the page editor (the language, the direction, the
// toolbar's buttons, the fonts) and after a new height as the window is
// resized, which the page takes in the same editing area.
// The language and the buttons give the page editor a new toolbar, every
// one a new editing area. Each state is set before the page is ready where
// the page takes it then, and after; with each, the area keeps the height
// below the toolbar and the view stays as the control last reported it.
// Then the area follows the toolbar as it comes back or grows on a new
// toolbar.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <functional>

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;

namespace {

class EditorRemakingPage : public kestova::test::WebPageTest {
 protected:
  static constexpr int kHeight = 400;

  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }

  // The editor locked to the window's edges, on a page past its first
  // layout and the delayed layout pass after it.
  void open(const std::function<void(EditorTestHost&)>& beforeReady = nullptr) {
    host = Add<EditorTestHost>(600, kHeight);
    host->LockLeft(true);
    host->LockTop(true);
    host->LockRight(true);
    host->LockBottom(true);
    host->ViewChanged = [this] { ++viewChanges; };
    if (beforeReady) beforeReady(*host);
    WaitReady();
    // The toolbar's scripts go to the page at once, so a state set before it
    // is ready fails there (the set-up carries it).
    if (beforeReady) TakeMessages();
    ASSERT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
    Eval(QStringLiteral("window.kestovaSettled = false;"
                        "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
    ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("window.kestovaSettled;")); }));
  }
  // The editing area and the toolbar in force are marked, so that a
  // remaking shows as a new area (and, where it makes one, a new toolbar).
  void mark() {
    Eval(QStringLiteral("window.kestovaArea = editor.core.context.element.wysiwyg;"
                        "window.kestovaToolbar = editor.core.context.element.toolbar; true;"));
  }
  bool remade() { return truth(QStringLiteral("editor.core.context.element.wysiwyg !== window.kestovaArea;")); }
  bool newToolbar() {
    return truth(QStringLiteral("editor.core.context.element.toolbar !== window.kestovaToolbar;"));
  }
  bool laidOut() { return truth(kestova::test::EditorLaidOutScript()); }

  EditorTestHost* host = nullptr;
  int viewChanges = 0;
};

// ---------------------------------------------------------------------------
// Each state through each remaking
// ---------------------------------------------------------------------------

struct ToolbarOrViewState {
  const char* name;
  std::function<void(EditorTestHost&)> set;
  bool beforeReady;  // set before the page is ready, else after it
  // A page script whose value is the state as the page shows it.
  std::function<QString()> read;
  const char* expected;
  KestovaEditor::Views view;  // as the control reports it
};

void PrintTo(const ToolbarOrViewState& state, std::ostream* os) { *os << state.name; }

QString toolbarShown() { return QStringLiteral("$('.se-toolbar').first().css('display');"); }
// The cover over the buttons, and whether a press on Bold's middle would
// land on the button rather than on the cover.
QString toolbarCover() {
  return QStringLiteral("editor.core.context.tool.cover.style.display + '|' + ") +
         kestova::test::HitAtItsMiddleScript(
             QStringLiteral("document.querySelector('.se-toolbar button[data-command=\"bold\"]')"))
             .chopped(1) +
         QStringLiteral(";");
}
// Every button group's two paddings.
QString groupPaddings() {
  return QStringLiteral(
      "var g = document.querySelectorAll('.se-toolbar .se-btn-module-border'), seen = {};"
      "g.forEach(function (e) { seen[e.style.paddingLeft + '/' + e.style.paddingRight] = true; });"
      "g.length + ' groups: ' + Object.keys(seen).join(',');");
}
// The code view shown, the editing view not, and the code as it stands.
QString codeView() {
  return QStringLiteral(
      "var e = editor.core.context.element;"
      "editor.core._variable.isCodeView + '|' + e.wysiwygFrame.style.display + '|' +"
      " editor.core.options.codeMirrorEditor.getValue();");
}

const ToolbarOrViewState kStates[] = {
    {"ToolbarHiddenBefore", [](EditorTestHost& e) { e.toolbar->Visible(false); }, true, toolbarShown, "none",
     KestovaEditor::Views::WYSIWYG},
    {"ToolbarHiddenAfter", [](EditorTestHost& e) { e.toolbar->Visible(false); }, false, toolbarShown, "none",
     KestovaEditor::Views::WYSIWYG},
    // The toolbar's Enabled reaches a page that has its editor only.
    {"ToolbarDisabledAfter", [](EditorTestHost& e) { e.toolbar->Enabled(false); }, false, toolbarCover,
     "block|false", KestovaEditor::Views::WYSIWYG},
    // The toolbar disabled with the editor, then enabled alone: the
    // buttons take presses again while the area stays disabled.
    {"ToolbarEnabledOverADisabledEditorAfter",
     [](EditorTestHost& e) {
       e.Enabled(false);
       e.toolbar->Enabled(true);
     },
     false,
     [] { return QStringLiteral("editor.core.context.element.wysiwyg.getAttribute('contenteditable') + '|' + ") +
                 toolbarCover(); },
     "false|none|true", KestovaEditor::Views::WYSIWYG},
    {"SectionPaddingBefore", [](EditorTestHost& e) { e.toolbar->SectionPadding(10); }, true, groupPaddings,
     "9 groups: 5px/5px", KestovaEditor::Views::WYSIWYG},
    {"SectionPaddingAfter", [](EditorTestHost& e) { e.toolbar->SectionPadding(10); }, false, groupPaddings,
     "9 groups: 5px/5px", KestovaEditor::Views::WYSIWYG},
    // The code view, and what was typed in it: a remaking must not put the
    // editing area's older text back over it.
    {"CodeViewAfter", [](EditorTestHost& e) { e.View(KestovaEditor::Views::Code); }, false, codeView,
     "true|none|typed1", KestovaEditor::Views::Code},
};

class EditorToolbarAndViewPage : public EditorRemakingPage,
                                 public ::testing::WithParamInterface<ToolbarOrViewState> {
 protected:
  // The window resized as a user would; the editor follows, and the page
  // lays it out at its new height.
  void resizeWindow(int height) {
    Window()->Height(height);
    ASSERT_TRUE(WaitUntil([&] { return host->Height() == height; })) << "the editor stayed " << host->Height();
  }
  // In the code view: the code replaced as the user would, by keys.
  void typeCode() {
    const QStringList box =
        text(QStringLiteral("var r = document.querySelector('.CodeMirror').getBoundingClientRect();"
                            "[r.left, r.top, r.width, r.height].join(',');"))
            .split(QLatin1Char(','));
    ASSERT_EQ(box.size(), 4);
    realinput::Click(host, QPointF(box[0].toDouble() + 40, box[1].toDouble() + 10));
    ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("editor.core.options.codeMirrorEditor.hasFocus();")); }))
        << "the code view never had the focus";
    realinput::Key(Window(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    const QString typed = QStringLiteral("typed1");
    realinput::Type(Window(), typed);
    ASSERT_TRUE(WaitUntil([&] {
      return text(QStringLiteral("editor.core.options.codeMirrorEditor.getValue();")) == typed;
    })) << text(QStringLiteral("editor.core.options.codeMirrorEditor.getValue();")).toStdString();
  }
};

TEST_P(EditorToolbarAndViewPage, HoldsThroughEveryRemaking) {
  const ToolbarOrViewState& state = GetParam();
  open(state.beforeReady ? state.set : nullptr);
  if (HasFatalFailure()) return;
  if (!state.beforeReady) state.set(*host);
  if (state.view == KestovaEditor::Views::Code) {
    ASSERT_TRUE(WaitUntil([&] { return viewChanges == 1; })) << "the code view was never reported";
    typeCode();
    if (HasFatalFailure()) return;
  }
  const int reportedViews = viewChanges;
  const QString expected = QString::fromLatin1(state.expected);
  ASSERT_EQ(text(state.read()), expected) << "as set";
  ASSERT_TRUE(WaitUntil([&] { return laidOut(); })) << "as set";

  struct Remaking {
    const char* name;
    std::function<void()> make;
    bool newToolbar;
    bool newArea = true;  // a new height is taken in the same area
  };
  const Remaking remakings[] = {
      {"language", [&] { host->Locale(KestovaEditor::Languages::German); }, true},
      {"direction", [&] { host->RTL(true); }, false},
      {"toolbar", [&] { host->toolbar->Item(0)->Remove(1); }, true},
      {"fonts", [&] { host->fonts->DefaultSize(18); }, false},
      {"taller", [&] { resizeWindow(kHeight + 120); }, false, false},
      {"shorter", [&] { resizeWindow(kHeight - 60); }, false, false},
  };
  for (const Remaking& remaking : remakings) {
    SCOPED_TRACE(remaking.name);
    mark();
    remaking.make();
    if (remaking.newArea) {
      ASSERT_TRUE(WaitUntil([&] { return remade(); })) << "the area was not made anew";
    } else {
      ASSERT_TRUE(WaitUntil([&] { return laidOut(); })) << "the area never took the new height";
      EXPECT_FALSE(remade()) << "a new height makes no new editing area";
    }
    EXPECT_EQ(newToolbar(), remaking.newToolbar);
    EXPECT_EQ(text(state.read()), expected);
    EXPECT_TRUE(WaitUntil([&] { return laidOut(); })) << "the area is not the height below the toolbar";
    EXPECT_EQ(host->View(), state.view);
    EXPECT_EQ(host->LastView(), state.view);
  }
  Send(QStringLiteral("flush"), QStringLiteral("[]"));  // every earlier page message has arrived
  EXPECT_EQ(viewChanges, reportedViews) << "no remaking changes the view";
}

INSTANTIATE_TEST_SUITE_P(EachState, EditorToolbarAndViewPage, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<ToolbarOrViewState>& info) {
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// The area below a new toolbar
// ---------------------------------------------------------------------------

struct NewToolbar {
  const char* name;
  std::function<void(EditorTestHost&)> make;
};

void PrintTo(const NewToolbar& remaking, std::ostream* os) { *os << remaking.name; }

const NewToolbar kNewToolbars[] = {
    {"Language", [](EditorTestHost& e) { e.Locale(KestovaEditor::Languages::French); }},
    {"Buttons", [](EditorTestHost& e) { e.toolbar->Item(1)->Remove(0); }},
};

class EditorToolbarLayoutPage : public EditorRemakingPage, public ::testing::WithParamInterface<NewToolbar> {
 protected:
  int toolbarHeight() {
    return int(Eval(QStringLiteral("Math.round($('.se-toolbar').first().outerHeight());")).IntegerValue());
  }
};

// On the new toolbar, as the owner's style rules make it taller, as it is
// hidden and as it comes back: the editing area fills what the toolbar leaves.
TEST_P(EditorToolbarLayoutPage, TheAreaFollowsTheNewToolbar) {
  open();
  if (HasFatalFailure()) return;
  mark();
  GetParam().make(*host);
  ASSERT_TRUE(WaitUntil([&] { return remade() && newToolbar(); })) << "no new toolbar";
  ASSERT_TRUE(WaitUntil([&] { return laidOut(); }));
  const int rows = toolbarHeight();

  host->CustomCSS(QStringLiteral(".sun-editor .se-toolbar .se-btn-tray { padding-bottom: 60px; }"));
  ASSERT_TRUE(WaitUntil([&] { return toolbarHeight() >= rows + 60; })) << toolbarHeight();
  EXPECT_TRUE(WaitUntil([&] { return laidOut(); })) << "the area stayed below the old toolbar";

  host->toolbar->Visible(false);
  EXPECT_TRUE(WaitUntil([&] { return laidOut(); })) << "hidden";
  host->toolbar->Visible(true);
  EXPECT_TRUE(WaitUntil([&] { return laidOut(); })) << "back";

  host->CustomCSS(QString());
  ASSERT_TRUE(WaitUntil([&] { return toolbarHeight() == rows; }));
  EXPECT_TRUE(WaitUntil([&] { return laidOut(); })) << "the area stayed short";
}

INSTANTIATE_TEST_SUITE_P(EachNewToolbar, EditorToolbarLayoutPage, ::testing::ValuesIn(kNewToolbars),
                         [](const ::testing::TestParamInfo<NewToolbar>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
