// A subclass's versions of the editor's operations are the ones the editor's
// own paths call: the several-entry adds, cut, paste, the edit menu, the
// page export, the file and image insertions, and the page's toolbar and
// clipboard messages (those through the real page).

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include "framework/io/FolderItem.h"
#include "framework/ui/Clipboard.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

using simpleeditortest::TestEditor;

// Notes every call of the operations below, then does the editor's own work.
class NotingEditor : public TestEditor {
 public:
  // Mutable because SanitizeFont is const and still has to add its note.
  mutable QStringList calls;

  // As in the overrides below, the note goes in before the base call, so whatever the base work
  // calls in turn is listed after its caller. A cut from the menu therefore reads Cut, Copy,
  // Delete and not the reverse.
  void AddMention(const QString& text) override {
    calls << QStringLiteral("AddMention ") + text;
    TestEditor::AddMention(text);
  }
  void AddHashTag(const QString& text) override {
    calls << QStringLiteral("AddHashTag ") + text;
    TestEditor::AddHashTag(text);
  }
  void Copy() override {
    calls << QStringLiteral("Copy");
    TestEditor::Copy();
  }
  void Cut() override {
    calls << QStringLiteral("Cut");
    TestEditor::Cut();
  }
  void Delete() override {
    calls << QStringLiteral("Delete");
    TestEditor::Delete();
  }
  void Paste() override {
    calls << QStringLiteral("Paste");
    TestEditor::Paste();
  }
  void Undo() override {
    calls << QStringLiteral("Undo");
    TestEditor::Undo();
  }
  void Redo() override {
    calls << QStringLiteral("Redo");
    TestEditor::Redo();
  }
  void SelectAll() override {
    calls << QStringLiteral("SelectAll");
    TestEditor::SelectAll();
  }
  void InsertHTML(const QString& html) override {
    calls << QStringLiteral("InsertHTML ") + html;
    TestEditor::InsertHTML(html);
  }
  void InsertImage(const QString& address, const QString& alt, int64_t position, int64_t width, int64_t height,
                   bool hasAlt) override {
    // The address itself is left out of the note: in these cases it would hold the temporary
    // directory's path, which differs from run to run and could not stand in a fixed expected
    // list.
    calls << QStringLiteral("InsertImage address");
    TestEditor::InsertImage(address, alt, position, width, height, hasAlt);
  }
  void InsertImage(const fw::Ref<fw::FolderItem>& file, const QString& alt, int64_t position, int64_t width,
                   int64_t height, bool hasAlt) override {
    // A null file is noted as "Nil", so the note itself never dereferences it.
    calls << QStringLiteral("InsertImage file ") + (file ? file->Name() : QStringLiteral("Nil"));
    TestEditor::InsertImage(file, alt, position, width, height, hasAlt);
  }
  void InsertTableColumn() override {
    calls << QStringLiteral("InsertTableColumn");
    TestEditor::InsertTableColumn();
  }
  void InsertTableRow() override {
    calls << QStringLiteral("InsertTableRow");
    TestEditor::InsertTableRow();
  }
  // A key of its own for each font.
  QString SanitizeFont(const QString& name) const override {
    calls << QStringLiteral("SanitizeFont ") + name;
    // The prefix tells this key from the base one: "Noto Sans" becomes "notosans" in the base and
    // "ownnotosans" here.
    return QStringLiteral("own") + TestEditor::SanitizeFont(name);
  }
  // Unlike the other overrides this one does not call the base. The fixed sheet is what the page
  // export case looks for in its result.
  QString ExportCSS() override {
    calls << QStringLiteral("ExportCSS");
    return QStringLiteral(".from-the-subclass {}");
  }
};

// ---- Without a page: the scripts go to a recorder ----------------------------------

struct OwnPathCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(NotingEditor&, const QTemporaryDir&)> act;
  // The complete list of notes expected, nested calls included, in call order.
  QStringList calls;
};

// GoogleTest builds a new fixture for each case, so every list of calls starts empty. Nothing
// clears it after SetUp, so a step added there that reaches a noted operation would show up in
// every case's list.
class SimpleEditorOwnPath : public ::testing::TestWithParam<OwnPathCase> {
 protected:
  void SetUp() override {
    window = std::make_unique<fw::DesktopWindow>();
    editor = new NotingEditor;
    editor->Recorder(&recorder);
    window->AddControl(editor);
    // No page exists here to report that it has loaded, so both ready states are set by hand.
    editor->isReady(true);
    editor->isReallyReady_ = true;
    // Three characters selected, as the page last reported them.
    editor->selStart_ = 1;
    // Start, length and text describe one selection and have to agree: three characters, "abc".
    editor->selLength_ = 3;
    editor->selText_ = QStringLiteral("abc");
    // The clipboard is shared beyond this fixture, so it is filled again for every case; text left
    // there by an earlier copy or cut cannot change what the paste case inserts.
    fw::Clipboard clipboard;
    clipboard.Text(QStringLiteral("one\ntwo"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The image cases need a real file on disk. If saving fails, the fatal failure in SetUp keeps
    // the test body from running.
    ASSERT_TRUE(picture.save(QDir(dir.path()).filePath(QStringLiteral("a.png")), "PNG"));
  }

  kestova::test::FakeClockScope clock{simpleeditortest::kClockStart};
  // Declared before the window on purpose to be kept: members are destroyed in reverse order, so
  // the window goes first and the recorder, whose address the editor was given, outlives it. The
  // clock outlives both.
  fw::ScriptRecorder recorder;
  std::unique_ptr<fw::DesktopWindow> window;
  NotingEditor* editor = nullptr;
  QTemporaryDir dir;
};

// The file name has to match the picture that SetUp saves.
QString pictureURL(const QTemporaryDir& dir) {
  return QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("a.png"))).toString();
}

TEST_P(SimpleEditorOwnPath, CallsTheSubclasssOperations) {
  GetParam().act(*editor, dir);
  // Whole lists are compared, so a missing, extra or reordered call fails the case.
  EXPECT_EQ(editor->calls, GetParam().calls);
}

// "Cut" is absent because the case using this list calls the base version directly; the menu case,
// which goes through the override, has it in front.
const QStringList kCutCalls{QStringLiteral("Copy"), QStringLiteral("Delete")};
// SetUp's clipboard text "one\ntwo" after the paste has turned its line break into a br element.
const QString kPasted = QStringLiteral("InsertHTML one<br>two");

// A call qualified with KestovaSimpleEditor:: switches virtual dispatch off, so the override of
// that operation adds no note and the list starts with what the base code calls. The menu cases
// enter through HandleMenuCommand, so their lists start with the override itself.
INSTANTIATE_TEST_SUITE_P(
    Operations, SimpleEditorOwnPath,
    ::testing::Values(
        OwnPathCase{"AddMentionsAddsEachThroughAddMention",
                    [](NotingEditor& e, const QTemporaryDir&) {
                      e.AddMentions({QStringLiteral("Ann"), QStringLiteral("Bo")});
                    },
                    {QStringLiteral("AddMention Ann"), QStringLiteral("AddMention Bo")}},
        OwnPathCase{"AddHashTagsAddsEachThroughAddHashTag",
                    [](NotingEditor& e, const QTemporaryDir&) {
                      e.AddHashTags({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
                    },
                    {QStringLiteral("AddHashTag x"), QStringLiteral("AddHashTag y"), QStringLiteral("AddHashTag z")}},
        OwnPathCase{"CutCopiesAndDeletes",
                    [](NotingEditor& e, const QTemporaryDir&) { e.KestovaSimpleEditor::Cut(); }, kCutCalls},
        OwnPathCase{"PasteInsertsTheClipboardAsHTML",
                    [](NotingEditor& e, const QTemporaryDir&) { e.KestovaSimpleEditor::Paste(); }, {kPasted}},
        OwnPathCase{"MenuCut",
                    [](NotingEditor& e, const QTemporaryDir&) { e.HandleMenuCommand(QStringLiteral("EditCut")); },
                    {QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Delete")}},
        OwnPathCase{"MenuCopy",
                    [](NotingEditor& e, const QTemporaryDir&) { e.HandleMenuCommand(QStringLiteral("EditCopy")); },
                    {QStringLiteral("Copy")}},
        OwnPathCase{"MenuPaste",
                    [](NotingEditor& e, const QTemporaryDir&) { e.HandleMenuCommand(QStringLiteral("EditPaste")); },
                    {QStringLiteral("Paste"), kPasted}},
        OwnPathCase{"MenuClear",
                    [](NotingEditor& e, const QTemporaryDir&) { e.HandleMenuCommand(QStringLiteral("EditClear")); },
                    {QStringLiteral("Delete")}},
        OwnPathCase{"MenuUndo",
                    [](NotingEditor& e, const QTemporaryDir&) { e.HandleMenuCommand(QStringLiteral("EditUndo")); },
                    {QStringLiteral("Undo")}},
        OwnPathCase{"MenuRedo",
                    [](NotingEditor& e, const QTemporaryDir&) { e.HandleMenuCommand(QStringLiteral("EditRedo")); },
                    {QStringLiteral("Redo")}},
        OwnPathCase{"MenuSelectAll",
                    [](NotingEditor& e, const QTemporaryDir&) {
                      e.HandleMenuCommand(QStringLiteral("EditSelectAll"));
                    },
                    {QStringLiteral("SelectAll")}},
        OwnPathCase{"PageExportTakesTheStyleSheetOfExportCSS",
                    [](NotingEditor& e, const QTemporaryDir&) {
                      // The single expected note covers both exports: this one asks for the sheet,
                      // and a request from the second would make the list one entry too long.
                      EXPECT_TRUE(e.toPage(QStringLiteral("t"), true, QString())
                                      .contains(QLatin1String("<style>.from-the-subclass {}")));
                      // Without the style flag the sheet is not asked for.
                      e.toPage(QStringLiteral("t"), false, QStringLiteral("p {}"));
                    },
                    {QStringLiteral("ExportCSS")}},
        OwnPathCase{"TheFontKeysOfThePageAreSanitizeFonts",
                    [](NotingEditor& e, const QTemporaryDir&) {
                      // The font list belongs to the whole process, so the old one is put back as
                      // soon as the header is set up. With one font in the list, exactly one
                      // SanitizeFont call is expected.
                      const auto previous = fw::System::SetFontList(QStringList{QStringLiteral("Noto Sans")});
                      e.onSetupHeader();
                      fw::System::SetFontList(previous);
                      // The overridden key must also be the one stored, with the font's real name
                      // as its value.
                      EXPECT_EQ(e.fonts_->Value(QStringLiteral("ownnotosans")).StringValue(),
                                QStringLiteral("Noto Sans"));
                    },
                    {QStringLiteral("SanitizeFont Noto Sans")}},
        OwnPathCase{"AFileAddressGoesToTheFileForm",
                    [](NotingEditor& e, const QTemporaryDir& dir) {
                      e.AllowLocalImageDrops = true;
                      // The qualified call passes over the noting address form. The base turns the
                      // file URL into a file and calls the other overload, which is the only note.
                      e.KestovaSimpleEditor::InsertImage(pictureURL(dir), QString(), 0, -1, -1, false);
                    },
                    {QStringLiteral("InsertImage file a.png")}},
        OwnPathCase{"APictureFileGoesThroughBothImageForms",
                    [](NotingEditor& e, const QTemporaryDir& dir) {
                      e.AllowLocalImageDrops = true;
                      // InsertFile hands the picture on as an address first, and the address form
                      // then passes it to the file form, hence two notes for one insertion.
                      e.InsertFile(fw::FolderItem::FromPath(QDir(dir.path()).filePath(QStringLiteral("a.png"))), 0);
                    },
                    {QStringLiteral("InsertImage address"), QStringLiteral("InsertImage file a.png")}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Through the real page ------------------------------------------------------------

class SimpleEditorOverridePage : public kestova::test::WebPageTest {
 protected:
  // The order matters: the control must be loaded, then report itself really ready, then have its
  // first reports delivered. Only after that is the list cleared, so that calls made during
  // start-up do not count.
  void open() {
    editor = Add<NotingEditor>(800, 500);
    WaitReady();
    ASSERT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));
    settle();
    editor->calls.clear();
  }
  // Every message sent so far has arrived once the mark has.
  void settle(int ms = 250) {
    // The condition is never true, so this waits its full time and gives delayed page timers a
    // chance to fire before the mark is sent.
    WaitUntil([] { return false; }, ms);
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
  }
  // Ctrl and a key in the editing area, as the page's key listener reads it.
  void ctrlKey(int keyCode) {
    const QString code = QString::number(keyCode);
    // The getter defined on the event itself makes sure the listener reads the wanted code, since
    // keyCode is a legacy read-only property. The closing 1 gives the script a plain result.
    Eval(QStringLiteral("var ev = new KeyboardEvent('keydown', {keyCode: ") + code +
         QStringLiteral(", ctrlKey: true, bubbles: true, cancelable: true}); Object.defineProperty(ev, 'keyCode', "
                        "{get: function() { return ") +
         code + QStringLiteral("; }}); quill.root.dispatchEvent(ev); 1;"));
    settle();
  }
  NotingEditor* editor = nullptr;
};

TEST_F(SimpleEditorOverridePage, ToolbarTableButtonsAndClipboardKeysReachTheSubclass) {
  open();
  {
    fw::Clipboard clipboard;
    clipboard.Text(QStringLiteral("pasted"));
  }
  // A caret and not a selection, because the page disables the table buttons while text is
  // selected.
  Eval(QStringLiteral("quill.setSelection(1, 0, 'user'); 1;"));
  Eval(QStringLiteral("$('.ql-tableinsertrow').click(); 1;"));
  // Waiting between the two clicks keeps their messages apart, so the row is noted before the
  // column.
  settle();
  Eval(QStringLiteral("$('.ql-tableinsertcolumn').click(); 1;"));
  settle();
  EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("InsertTableRow"), QStringLiteral("InsertTableColumn")}));

  // Ctrl+V in the editing area: the page asks the control to paste.
  editor->calls.clear();
  ctrlKey(86);
  // The message reaches the Paste override, whose base work then calls InsertHTML. One line of
  // text arrives without any br.
  EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("Paste"), QStringLiteral("InsertHTML pasted")}));

  // Ctrl+X over a selection of three characters: cut, through copy and delete.
  Eval(QStringLiteral("quill.setSelection(0, 3, 'user'); getSel(); 1;"));
  settle();
  // Checks that the page's report has updated the control's stored selection before the cut, so a
  // late report fails here and not as a puzzling call list.
  ASSERT_EQ(editor->selLength_, 3);
  editor->calls.clear();
  ctrlKey(88);
  EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Delete")}));
  TakeMessages();
}

}  // namespace
