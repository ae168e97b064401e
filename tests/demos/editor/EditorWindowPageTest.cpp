// The editor window on its real page (two loads, network blocked): the
// sample as the page shows it, the preview and its printing, the preview's
// scripts off, the Edit menu on both viewers, no preview file left; then
// the log from the page: shortcuts, views, the custom buttons and menu; the
// editing area's settings, the hidden toolbar and the code view through
// resizes of the window and the sidebar's locale and direction; the
// editing keys of a read-only editor, and the edits of a selected word
// (tests/webcontrols/editor/EditorReadOnlyEdits.h) and the bar's Edit > Undo
// on the editor's history (EditorEditMenuHistory.h) with the window under
// the program's menu bar; the history walked with the keys, the sample
// invoice's included (EditorUndoSteps.h).

#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/Printing.h"
#include "tests/demos/editor/EditorWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorEditMenuHistory.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"
#include "tests/webcontrols/editor/EditorUndoSteps.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using editorwindowtest::EditorWindow;
using editorwindowtest::LogRows;
using editorwindowtest::Peek;

using kestova::test::WaitFor;

namespace {

QString fileText(const fw::Ref<fw::FolderItem>& file) {
  if (!file) return {};
  QFile f(file->NativePath());
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

class EditorWindowPage : public EditorWindow {
 protected:
  void SetUp() override {
    EditorWindow::SetUp();
    if (HasFatalFailure()) return;
    editor->ControlReady = [this] { ready = true; };
    ASSERT_TRUE(WaitFor([this] { return ready; }));
    // Past the page's first resize timer (500 ms), which rebuilds the editing area.
    eval(
        QStringLiteral("window.kestovaSettled = false;"
                       "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
    ASSERT_TRUE(WaitFor([this] { return eval(QStringLiteral("window.kestovaSettled;")).BooleanValue(); }));
    previousPrinter_ = fw::PrinterSetup::DialogAnswerer().Replace([this] {
      ++printAnswers;
      printed = dir.filePath(QStringLiteral("printed-%1.pdf").arg(printAnswers));
      return fw::New<fw::FolderItem>(printed);
    });
  }
  void TearDown() override {
    fw::PrinterSetup::DialogAnswerer().Replace(previousPrinter_);
    EditorWindow::TearDown();
  }
  fw::Variant eval(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  bool menu(fw::DesktopHTMLViewer* viewer, const char* name) {
    auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(name));
    item->Name(QString::fromLatin1(name));
    (void)viewer;
    return w->HandleMenuItem(*item);
  }
  // The parameters of the newest row of that event.
  QString latest(const QString& name) {
    for (int64_t r = 0; r < w->events()->ListCount(); ++r)
      if (w->events()->Cell(r, 0) == name) return w->events()->Cell(r, 1);
    return QStringLiteral("(none)");
  }
  int rowsNamed(const QString& name) {
    int n = 0;
    for (int64_t r = 0; r < w->events()->ListCount(); ++r) n += w->events()->Cell(r, 0) == name ? 1 : 0;
    return n;
  }
  // The window's editor as the edit tables drive it: settled by a mark sent
  // through the page (named so each table counts its own), its changes read
  // from the log's Changed rows, "Read Only" clicked as a user clicks it.
  kestova::test::editoredits::Surface WindowSurface(const QString& mark) {
    kestova::test::editoredits::Surface surface;
    surface.window = w;
    surface.editor = editor;
    surface.eval = [this](const QString& script) { return eval(script); };
    // The handler outlives the test's body: the counts are shared with it.
    auto seen = std::make_shared<int>(0), marks = std::make_shared<int>(0);
    editor->ExecuteEvent.AddHandler([seen, mark](const QString& name, const fw::Ref<fw::JSONItem>&) {
      if (name == mark) ++*seen;
    });
    surface.settle = [this, seen, marks, mark] {
      ++*marks;
      eval(QStringLiteral("triggerServerEvent('%1', null); true;").arg(mark));
      ASSERT_TRUE(WaitFor([&] { return *seen == *marks; }));
    };
    surface.changes = [this] { return rowsNamed(QStringLiteral("Changed")); };
    surface.readOnly = [this](bool value) {
      if (w->basicsReadOnly()->Value() == value) return;
      realinput::Click(w->basicsReadOnly(), QPointF(8, w->basicsReadOnly()->Height() / 2.0));
      ASSERT_EQ(w->basicsReadOnly()->Value(), value);
    };
    surface.html = [this](const QString& html) { editor->HTML(html); };
    return surface;
  }

  bool ready = false;
  QTemporaryDir dir;
  int printAnswers = 0;
  QString printed;

 private:
  fw::Answerer<fw::PrinterSetup::DialogAnswer>::Function previousPrinter_;
};

TEST_F(EditorWindowPage, SamplePreviewPrintEditMenuAndNoPreviewFileLeft) {
  // The sample as the page shows it; no handler row from the opening.
  EXPECT_EQ(text(QStringLiteral("var s = document.getElementById('additionalCss');"
                                "s ? s.tagName + ':' + s.textContent : 'none';")),
            "STYLE:");
  EXPECT_TRUE(editor->HTML().contains(QStringLiteral("$711.49")));
  EXPECT_EQ(text(QStringLiteral("var found = '';"
                                "document.querySelectorAll('.sun-editor-editable span').forEach(function (s) {"
                                "  if (s.textContent == 'INVOICE') { var c = getComputedStyle(s);"
                                "    found = c.fontSize + ' ' + c.color; } }); found;")),
            "26px rgb(0, 150, 255)");
  EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.sun-editor-editable thead + tbody > tr').length;"))
                .IntegerValue(),
            3);
  // The window's picture, viewed.
  WaitFor([] { return false; }, 1500);
  for (double scale : {1.0, 2.0}) {
    const QImage picture = demotest::RenderWindow(w, scale);
    EXPECT_FALSE(picture.isNull());
    picture.save(QStringLiteral("%1/editor-window-at-%2.png").arg(QDir::tempPath()).arg(scale));
  }
  // The web font stays offline: its sheet's request was blocked.
  EXPECT_TRUE(WaitFor([this] { return blocked.join(' ').contains(QStringLiteral("css2?family=Ephesis")); }))
      << blocked.join(' ').toStdString();

  // "Preview": the content with inline styles and no toolbar.
  QStringList pageFiles;
  QStringList titles;
  w->previewViewer()->TitleChanged = [&titles](const QString& t) { titles << t; };
  w->main()->SelectedPanelIndex(1);
  ASSERT_NE(w->previewViewer()->PageFile(), nullptr);
  pageFiles << w->previewViewer()->PageFile()->NativePath();
  QString preview = fileText(w->previewViewer()->PageFile());
  EXPECT_TRUE(preview.contains(QStringLiteral("$711.49")));
  EXPECT_TRUE(preview.contains(QStringLiteral("style=")));
  EXPECT_FALSE(preview.contains(QStringLiteral("se-toolbar")));

  // An edit, then "Preview" again shows it; "Edit" leaves the preview alone.
  w->main()->SelectedPanelIndex(0);
  editor->HTML(QStringLiteral("<p>Second draft</p><img src=\"x\" onerror=\"document.title='ran'\">"));
  ASSERT_TRUE(WaitFor([this] { return editor->HTML().contains(QStringLiteral("Second draft")); }));
  const QString before = w->previewViewer()->PageFile()->NativePath();
  w->main()->SelectedPanelIndex(1);
  pageFiles << w->previewViewer()->PageFile()->NativePath();
  preview = fileText(w->previewViewer()->PageFile());
  EXPECT_TRUE(preview.contains(QStringLiteral("Second draft")));
  EXPECT_FALSE(preview.contains(QStringLiteral("$711.49")));
  EXPECT_FALSE(QFileInfo::exists(before));  // the earlier snapshot's file is gone
  w->main()->SelectedPanelIndex(0);
  EXPECT_EQ(fileText(w->previewViewer()->PageFile()), preview);

  // The mend: the preview runs no script of the content.
  bool loaded = false;
  w->previewViewer()->DocumentComplete = [&loaded](const QString&) { loaded = true; };
  w->main()->SelectedPanelIndex(1);
  pageFiles << w->previewViewer()->PageFile()->NativePath();
  ASSERT_TRUE(WaitFor([&loaded] { return loaded; }));
  WaitFor([] { return false; }, 500);
  EXPECT_FALSE(titles.contains(QStringLiteral("ran"))) << titles.join(',').toStdString();
  // Whatever the editor keeps of such mark-up, the preview page runs none.
  loaded = false;
  w->previewViewer()->LoadPage(QStringLiteral("<title>kept</title><img src=\"x\" onerror=\"document.title='ran'\">"));
  pageFiles << w->previewViewer()->PageFile()->NativePath();
  ASSERT_TRUE(WaitFor([&loaded] { return loaded; }));
  WaitFor([] { return false; }, 500);
  EXPECT_FALSE(titles.contains(QStringLiteral("ran"))) << titles.join(',').toStdString();
  EXPECT_TRUE(titles.contains(QStringLiteral("kept"))) << titles.join(',').toStdString();
  w->main()->SelectedPanelIndex(0);
  loaded = false;
  w->main()->SelectedPanelIndex(1);
  pageFiles << w->previewViewer()->PageFile()->NativePath();

  // The Edit menu on either viewer runs its action and answers not handled.
  ASSERT_TRUE(WaitFor([&loaded] { return loaded; }));
  w->Focus(w->previewViewer());
  ASSERT_TRUE(WaitFor([this] { return w->Focus() == w->previewViewer(); }));
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(menu(w->previewViewer(), "EditSelectAll"));
  EXPECT_FALSE(menu(w->previewViewer(), "EditCopy"));
  EXPECT_TRUE(
      WaitFor([] { return QGuiApplication::clipboard()->text().contains(QLatin1String("Second draft")); }));
  EXPECT_FALSE(w->previewViewer()->HandleMenuCommand(QStringLiteral("EditCopy")));

  // "Print" asks the print dialog for the preview page.
  bool previewPrinted = false;
  w->previewViewer()->PrintComplete = [&previewPrinted] { previewPrinted = true; };
  w->previewPrint()->Press();
  EXPECT_EQ(printAnswers, 1);
  EXPECT_TRUE(WaitFor([&previewPrinted] { return previewPrinted; }));
  EXPECT_GT(QFileInfo(printed).size(), 0);

  w->main()->SelectedPanelIndex(0);
  w->Focus(editor);
  ASSERT_TRUE(WaitFor([this] { return w->Focus() == editor.data(); }));
  // As a user's click would: the caret in the editing area.
  eval(QStringLiteral("document.querySelector('.sun-editor-editable').focus(); true;"));
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(menu(editor, "EditSelectAll"));
  EXPECT_TRUE(WaitFor(
      [this] { return eval(QStringLiteral("window.getSelection().toString().length;")).IntegerValue() > 0; }));
  EXPECT_FALSE(menu(editor, "EditCopy"));
  EXPECT_TRUE(
      WaitFor([] { return QGuiApplication::clipboard()->text().contains(QLatin1String("Second draft")); }))
      << QGuiApplication::clipboard()->text().left(200).toStdString();
  EXPECT_FALSE(editor->HandleMenuCommand(QStringLiteral("EditCopy")));  // the viewer's own answer

  // Five page loads (four previews) and closing: no preview file is left.
  EXPECT_EQ(pageFiles.size(), 5);
  w->Close();
  WaitFor([] { return false; }, 300);
  for (const QString& file : pageFiles) EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
}

TEST_F(EditorWindowPage, TheLogFromThePage) {
  EXPECT_EQ(w->events()->ListCount(), 0);
  // Ctrl+F in either case; with Shift, Alt or Meta instead no match. The last
  // key marks the end, since the page's messages come in order.
  const auto key = [this](const char* init) {
    eval(QStringLiteral("var area = document.querySelector('.sun-editor-editable');"
                        "area.dispatchEvent(new KeyboardEvent('keydown', Object.assign({bubbles: true, cancelable: "
                        "true}, %1))); true;")
             .arg(QLatin1String(init)));
  };
  key(R"({"key": "F", "keyCode": 70, "ctrlKey": true})");
  key(R"({"key": "F", "keyCode": 70, "ctrlKey": true, "shiftKey": true})");
  key(R"({"key": "f", "keyCode": 70, "ctrlKey": true, "altKey": true})");
  key(R"({"key": "f", "keyCode": 70, "metaKey": true})");
  key(R"({"key": "f", "keyCode": 70, "ctrlKey": true})");
  ASSERT_TRUE(WaitFor([this] { return rowsNamed(QStringLiteral("ShortcutPressed")) >= 2; }));
  EXPECT_EQ(rowsNamed(QStringLiteral("ShortcutPressed")), 2);
  EXPECT_EQ(latest(QStringLiteral("ShortcutPressed")), "Ctrl+F");

  // The code view and back.
  editor->View(KestovaEditor::Views::Code);
  ASSERT_TRUE(WaitFor([this] { return rowsNamed(QStringLiteral("ViewChanged")) == 1; }));
  EXPECT_EQ(latest(QStringLiteral("ViewChanged")), "Code");
  editor->View(KestovaEditor::Views::WYSIWYG);
  ASSERT_TRUE(WaitFor([this] { return rowsNamed(QStringLiteral("ViewChanged")) == 2; }));
  EXPECT_EQ(latest(QStringLiteral("ViewChanged")), "WYSIWYG");

  // "Two" in the placeholders menu.
  auto custom = editor->Toolbar()->Item(0);
  Peek::Message(*editor, QStringLiteral("customSubmenu"),
                QStringLiteral("[\"%1\",\"Two\"]").arg(custom->Item(2)->ID()));
  EXPECT_EQ(LogRows(*w->events()).value(0), "CustomMenuSelected | Placeholders Menu > Two");

  // The Preview Button: page 1, its styled page shown last.
  auto save = editor->Toolbar()->Item(QStringLiteral("Save"));
  Peek::Message(*editor, QStringLiteral("customButtonAction"), QStringLiteral("[\"%1\"]").arg(save->Item(0)->ID()));
  EXPECT_EQ(w->main()->SelectedPanelIndex(), 1);
  EXPECT_EQ(LogRows(*w->events()).value(0), "CustomButtonPressed | Preview Button");
  const QString page = fileText(w->previewViewer()->PageFile());
  EXPECT_TRUE(page.contains(QStringLiteral("Preview</title>"))) << page.left(400).toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("family=Ephesis&display=swap")));
  EXPECT_EQ(page.count(QStringLiteral("<link ")), 3);
  EXPECT_TRUE(page.contains(QStringLiteral(".__se__redText{color: #f00}")));
  EXPECT_TRUE(page.contains(QStringLiteral("errorBlock")));
  EXPECT_TRUE(page.contains(QStringLiteral("$711.49")));
  // The tag in capitals acts the same.
  save->Item(0)->Tag(QStringLiteral("PREVIEW"));
  w->main()->SelectedPanelIndex(0);
  Peek::Message(*editor, QStringLiteral("customButtonAction"), QStringLiteral("[\"%1\"]").arg(save->Item(0)->ID()));
  EXPECT_EQ(w->main()->SelectedPanelIndex(), 1);
  EXPECT_TRUE(fileText(w->previewViewer()->PageFile()).contains(QStringLiteral("Preview</title>")));

  // "Print": printed through the test printer; "Edit" stays.
  w->main()->SelectedPanelIndex(0);
  Peek::Message(*editor, QStringLiteral("customButtonAction"), QStringLiteral("[\"%1\"]").arg(save->Item(1)->ID()));
  EXPECT_EQ(w->main()->SelectedPanelIndex(), 0);
  EXPECT_EQ(LogRows(*w->events()).value(0), "CustomButtonPressed | Print");
  ASSERT_TRUE(WaitFor([this] { return !Peek::Printing(*editor); }));
  EXPECT_EQ(printAnswers, 1);
  EXPECT_GT(QFileInfo(printed).size(), 0);
}

// The editing area as the design and the sidebar left it, through the
// window resized taller and shorter, as a user would, and the toolbar's
// language set from the sidebar: each makes the page editor build its area
// anew.
TEST_F(EditorWindowPage, TheEditingAreaKeepsItsSettingsThroughResizesAndTheLocale) {
  const QString settings = QStringLiteral(
      "var a = editor.core.context.element.wysiwyg;"
      "[a.getAttribute('spellcheck'), a.getAttribute('lang'), a.getAttribute('autocorrect'),"
      " a.getAttribute('autocomplete'), a.style.padding, a.getAttribute('contenteditable'),"
      " editor.core.context.element.wysiwygFrame.classList.contains('se-read-only')].join('|');");
  // The design's spell checking, past the first layout.
  EXPECT_EQ(text(settings), "true|en_US|on|on|16px|true|false");

  editor->SpellCheck(false);
  editor->SpellCheckLanguage(QStringLiteral("de_DE"));
  editor->Autocorrect(false);
  w->paddingValue()->Text(QStringLiteral("7"));
  w->paddingSet()->Press();
  w->basicsReadOnly()->Value(true);
  const QString expected = QStringLiteral("false|de_DE|off|off|7px|true|true");
  EXPECT_EQ(text(settings), expected);

  const auto laidOutAt = [this](int height) {
    return WaitFor([&] {
      return editor->Height() == height &&
             eval(QStringLiteral("(function () { var $t = $('.se-toolbar').first();"
                                 " var t = $t.css('display') == 'none' ? 0 : $t.outerHeight();"
                                 " return $(editorContainer).outerHeight() == %1 &&"
                                 " editor.core.options.height === (%1 - t) + 'px'; })();")
                      .arg(height))
                 .BooleanValue();
    });
  };
  const int designed = editor->Height();
  w->Height(w->Height() + 140);
  ASSERT_TRUE(laidOutAt(designed + 140));
  EXPECT_EQ(text(settings), expected) << "taller";
  w->Height(w->Height() - 220);
  ASSERT_TRUE(laidOutAt(designed - 80));
  EXPECT_EQ(text(settings), expected) << "shorter";

  // "DE": the toolbar in German, the area as it was.
  eval(QStringLiteral("window.kestovaArea = editor.core.context.element.wysiwyg; true;"));
  w->localeMenu()->SelectedRowIndex(3);
  w->localeSet()->Press();
  ASSERT_TRUE(WaitFor([this] {
    return eval(QStringLiteral("editor.core.context.element.wysiwyg !== window.kestovaArea;")).BooleanValue();
  }));
  EXPECT_EQ(text(QStringLiteral("editor.core.lang.toolbar.save;")), "Speichern");
  EXPECT_EQ(text(settings), expected) << "German";
}


// The sidebar's "Toolbar Visible" box cleared and the code view shown, then
// the page editor remade by the sidebar's locale and direction, and the
// window resized as a user would (the same area at its new height): the
// toolbar stays hidden with its box cleared, the code view stays shown, and
// the log has the one switch.
TEST_F(EditorWindowPage, TheToolbarAndTheCodeViewStayThroughTheLocaleTheDirectionAndResizes) {
  w->basicsToolbarVisible()->Value(false);
  editor->View(KestovaEditor::Views::Code);
  ASSERT_TRUE(WaitFor([this] { return rowsNamed(QStringLiteral("ViewChanged")) == 1; }));
  const auto laidOut = [this] {
    return WaitFor([&] {
      return eval(QStringLiteral("(function () { var $t = $('.se-toolbar').first();"
                                 " var t = $t.css('display') == 'none' ? 0 : $t.outerHeight();"
                                 " return editor.core.options.height === ($(editorContainer).outerHeight() - t) + "
                                 "'px'; })();"))
          .BooleanValue();
    });
  };
  const QString state = QStringLiteral(
      "$('.se-toolbar').first().css('display') + '|' + editor.core._variable.isCodeView + '|' +"
      " editor.core.context.element.wysiwygFrame.style.display;");
  ASSERT_EQ(text(state), "none|true|none");
  ASSERT_TRUE(laidOut());

  struct Remaking {
    const char* name;
    std::function<void()> make;
    bool newArea = true;  // a new height is taken in the same area
  };
  const int designed = w->Height();
  const Remaking remakings[] = {
      {"German",
       [this] {
         w->localeMenu()->SelectedRowIndex(3);
         w->localeSet()->Press();
       }},
      {"right to left", [this] { w->basicsRTL()->Value(true); }},
      {"taller", [&] { w->Height(designed + 140); }, false},
      {"shorter", [&] { w->Height(designed - 80); }, false},
  };
  const auto remade = [this] {
    return eval(QStringLiteral("editor.core.context.element.wysiwyg !== window.kestovaArea;")).BooleanValue();
  };
  for (const Remaking& remaking : remakings) {
    SCOPED_TRACE(remaking.name);
    eval(QStringLiteral("window.kestovaArea = editor.core.context.element.wysiwyg; true;"));
    const QString height = text(QStringLiteral("String(editor.core.options.height);"));
    remaking.make();
    if (remaking.newArea) {
      ASSERT_TRUE(WaitFor(remade)) << "the area was not made anew";
    } else {
      ASSERT_TRUE(WaitFor([&] { return text(QStringLiteral("String(editor.core.options.height);")) != height; }))
          << "the area never took the new height";
      EXPECT_FALSE(remade()) << "a new height makes no new editing area";
    }
    EXPECT_EQ(text(state), "none|true|none");
    EXPECT_TRUE(laidOut());
    EXPECT_FALSE(w->basicsToolbarVisible()->Value());
    EXPECT_EQ(editor->View(), KestovaEditor::Views::Code);
    EXPECT_EQ(editor->LastView(), KestovaEditor::Views::Code);
  }
  EXPECT_EQ(text(QStringLiteral("editor.core.lang.toolbar.save;")), "Speichern");
  // The page's messages so far are in once a mark sent after them is.
  bool marked = false;
  editor->ExecuteEvent.AddHandler([&marked](const QString& name, const fw::Ref<fw::JSONItem>&) {
    if (name == QLatin1String("kestova-window-mark")) marked = true;
  });
  eval(QStringLiteral("triggerServerEvent('kestova-window-mark', null); true;"));
  ASSERT_TRUE(WaitFor([&marked] { return marked; }));
  EXPECT_EQ(rowsNamed(QStringLiteral("ViewChanged")), 1);
  EXPECT_EQ(latest(QStringLiteral("ViewChanged")), "Code");
}

// The sidebar's "Read Only" box checked, the caret put in the text by a
// press and arrow keys, then BackSpace, Delete and Space typed on the
// window: the document, the caret and the Save button stay, and the log
// shows no change.
TEST_F(EditorWindowPage, AReadOnlyEditorTakesNoEditingKeys) {
  w->basicsReadOnly()->Value(true);
  ASSERT_TRUE(WaitFor([this] { return eval(QStringLiteral("editor.core.isReadOnly;")).BooleanValue(); }));
  // A press on the first text of the sample a press there would reach:
  // the start of a text of some length, in sight in the editing area.
  const QStringList press =
      text(QStringLiteral(
               "var area = editor.core.context.element.wysiwyg, walker = document.createTreeWalker(area,"
               " NodeFilter.SHOW_TEXT), found = '';"
               "for (var t = walker.nextNode(); t && !found; t = walker.nextNode()) {"
               "  if (t.textContent.trim().length < 8) continue;"
               "  var range = document.createRange(); range.setStart(t, 0); range.setEnd(t, 1);"
               "  var r = range.getBoundingClientRect(), x = r.left + r.width / 2, y = r.top + r.height / 2;"
               "  var hit = document.elementFromPoint(x, y);"
               "  if (hit && hit.contains(t)) found = x + ',' + y; }"
               "found;"))
          .split(QLatin1Char(','));
  ASSERT_EQ(press.size(), 2) << "no text in sight";
  realinput::Click(editor, QPointF(press[0].toDouble(), press[1].toDouble()));
  ASSERT_TRUE(WaitFor([this] {
    return eval(QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;")).BooleanValue();
  })) << "the editing area never had the focus";
  eval(QStringLiteral("window.kestovaKeysUp = 0;"
                      "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
  int typed = 0;
  const auto type = [&](int key, const char* sent) {
    realinput::Key(w, key, Qt::NoModifier, QString::fromLatin1(sent));
    ++typed;
    return WaitFor([&] { return eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() >= typed; });
  };
  // The caret as the page has it: its text node's text and its offset there.
  const auto caret = [this] {
    return text(QStringLiteral("var s = window.getSelection();"
                               "s.rangeCount && s.isCollapsed ? s.anchorNode.textContent + '@' + s.anchorOffset :"
                               " 'no caret';"));
  };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(type(Qt::Key_Right, ""));
  const QString at = caret();
  ASSERT_NE(at, QStringLiteral("no caret"));
  const QString html = editor->HTML();
  const QString saveState = QStringLiteral(
      "String(document.querySelector('.se-toolbar button[data-command=\"save\"]').hasAttribute('disabled'));");
  const QString save = text(saveState);
  const int changes = rowsNamed(QStringLiteral("Changed"));
  bool marked = false;
  editor->ExecuteEvent.AddHandler([&marked](const QString& name, const fw::Ref<fw::JSONItem>&) {
    if (name == QLatin1String("kestova-window-mark")) marked = true;
  });

  ASSERT_TRUE(type(Qt::Key_Backspace, "\b")) << "the key never reached the page";
  ASSERT_TRUE(type(Qt::Key_Delete, "\x7f")) << "the key never reached the page";
  ASSERT_TRUE(type(Qt::Key_Space, " ")) << "the key never reached the page";
  // Every page message the keys brought has come once a mark sent after them has.
  eval(QStringLiteral("triggerServerEvent('kestova-window-mark', null); true;"));
  ASSERT_TRUE(WaitFor([&marked] { return marked; }));
  EXPECT_EQ(rowsNamed(QStringLiteral("Changed")), changes);
  EXPECT_EQ(editor->HTML(), html);
  EXPECT_EQ(caret(), at);
  EXPECT_EQ(text(saveState), save);
}

// The table of edits on a word in the window under the program's bar, its
// "Read Only" box clicked as a user does, the log's Changed rows counted.
class EditorWindowEdits : public EditorWindowPage,
                          public ::testing::WithParamInterface<kestova::test::editoredits::Edit> {};

TEST_P(EditorWindowEdits, TakeWhatTheyShould) {
  ASSERT_TRUE(ShowUnderTheBar(w));
  kestova::test::editoredits::Surface surface = WindowSurface(QStringLiteral("kestova-edits-mark"));
  surface.styleOnly = [this](bool value) { editor->AllowStyleChangesOnly(value); };
  kestova::test::editoredits::Run(surface, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachEdit, EditorWindowEdits, ::testing::ValuesIn(kestova::test::editoredits::kEdits),
                         kestova::test::editoredits::Name);

}  // namespace

namespace {

// The window's Edit > Undo on its editor under the program's bar (which has
// no Redo; tests/webcontrols/editor/EditorEditMenuHistory.h), the log's
// Changed rows counted.
class EditorWindowEditMenu : public EditorWindowPage,
                             public ::testing::WithParamInterface<kestova::test::editorhistory::Case> {};

TEST_P(EditorWindowEditMenu, WalksTheEditorsHistory) {
  ASSERT_TRUE(ShowUnderTheBar(w));
  const kestova::test::editoredits::Surface surface = WindowSurface(QStringLiteral("kestova-history-mark"));
  kestova::test::editorhistory::Run(surface, GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(EachCase, EditorWindowEditMenu, ::testing::ValuesIn(kestova::test::editorhistory::kCases),
                         kestova::test::editorhistory::Name);

}  // namespace

namespace {

// The editor's history walked with real keys in the window
// (tests/webcontrols/editor/EditorUndoSteps.h), the program's questions
// put to the window's editor.
class EditorWindowHistory : public EditorWindowPage,
                            public ::testing::WithParamInterface<kestova::test::editorundo::Case> {};

TEST_P(EditorWindowHistory, WalksTheHistory) {
  ASSERT_TRUE(ShowUnderTheBar(w));
  const kestova::test::editoredits::Surface surface = WindowSurface(QStringLiteral("kestova-undo-mark"));
  kestova::test::editorundo::Run(
      surface,
      {[this] { return editor->History()->CanUndo(); }, [this] { return editor->History()->CanRedo(); },
       [this] { editor->History()->Reset(); }},
      GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachCase, EditorWindowHistory, ::testing::ValuesIn(kestova::test::editorundo::kCases),
                         kestova::test::editorundo::Name);
INSTANTIATE_TEST_SUITE_P(Sample, EditorWindowHistory, ::testing::Values(kestova::test::editorundo::kSample),
                         kestova::test::editorundo::Name);

}  // namespace
