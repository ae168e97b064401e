// The simple editor's toolbar operations, pickers, appearance, insertions and
// mention lists in its real page.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/base/HostileIDs.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/io/FolderItem.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using kestova::test::WebPageTest;
using simpleeditortest::TestEditor;
using Items = KestovaSimpleEditor::ToolbarItems;

class SimpleEditorInsertPage : public WebPageTest {
 protected:
  void open(const std::function<void(TestEditor*)>& before = {}) {
    editor = Add<TestEditor>(800, 500);
    if (before) before(editor);
    WaitReady();
    EXPECT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));
    settle();
  }
  void settle(int ms = 250) {
    WaitUntil([] { return false; }, ms);
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  int number(const QString& script) { return int(Eval(script).IntegerValue()); }
  // Selects in the page as the user would and waits for the report.
  void select(int index, int length) {
    Eval(QStringLiteral("quill.setSelection(%1, %2, 'user'); 1;").arg(index).arg(length));
    EXPECT_TRUE(WaitUntil([&] { return editor->selStart_ == index && editor->selLength_ == length; }));
    settle(50);
  }

  TestEditor* editor = nullptr;
};

TEST_F(SimpleEditorInsertPage, ToolbarPickersAndAppearance) {
  std::optional<QStringList> fonts;
  open([&](TestEditor*) {
    fonts = fw::System::SetFontList(QStringList{QStringLiteral("A'B</style>"), QStringLiteral("Alpha")});
  });
  fw::System::SetFontList(fonts);

  // A quote and a closing tag in a family name break neither the toolbar nor the sheet.
  EXPECT_EQ(text(QStringLiteral("$('select.ql-font option').map(function() { return this.value; }).get().join('|');")),
            QStringLiteral("A'B</style>|Alpha"));
  EXPECT_EQ(number(QStringLiteral("$('#toolbar-container .ql-font .ql-picker-item').length;")), 2);
  EXPECT_EQ(number(QStringLiteral("$('#ql_clean .ql-clean').length;")), 1);
  EXPECT_TRUE(text(QStringLiteral("var s = $('<span class=\"ql-font-abstyle\">x</span>').appendTo('body');"
                                  "var f = getComputedStyle(s[0]).fontFamily; s.remove(); f;"))
                  .contains(QLatin1String("A'B</style>")));
  EXPECT_TRUE(text(QStringLiteral("getComputedStyle(document.querySelector('.ql-editor')).whiteSpace;")) ==
              QLatin1String("pre-wrap"))
      << "the sheet after the font rules still applies";

  // Custom buttons: two with one id, one removal detaches the first.
  QStringList clicked;
  editor->Toolbar_ButtonClick = [&](const QString& name) { clicked << name; };
  editor->ToolbarAddButton(QStringLiteral("x"), QStringLiteral("<b>1</b>"), QStringLiteral("t1"));
  editor->ToolbarAddButton(QStringLiteral("x"), QStringLiteral("<i>2</i>"), QStringLiteral("t2"));
  EXPECT_EQ(number(QStringLiteral("$('#ql_custom button').length;")), 2);
  EXPECT_EQ(text(QStringLiteral("$('#ql_custom').css('display');")), QStringLiteral("inline-block"));
  editor->ToolbarRemoveButton(QStringLiteral("x"));
  EXPECT_EQ(text(QStringLiteral("$('#ql_custom button').map(function() { return this.title; }).get().join();")),
            QStringLiteral("t2"));
  Eval(QStringLiteral("$('#ql_custom button').click(); 1;"));
  settle(50);
  EXPECT_EQ(clicked, QStringList{QStringLiteral("x")});
  editor->ToolbarRemoveButton(QStringLiteral("never"));
  EXPECT_EQ(text(QStringLiteral("$('#ql_custom').css('display');")), QStringLiteral("none"));
  EXPECT_EQ(number(QStringLiteral("$('#ql_custom button').length;")), 1);

  // Names that would end a script text or read as a selector: each button
  // carries its name exactly, shows, hides, reports its click and goes.
  for (const QString& name : kestova::test::HostileIDs()) {
    SCOPED_TRACE(name.toStdString());
    const QString element = QStringLiteral("document.getElementById(") + kestova::test::ScriptLiteral(name) +
                            QStringLiteral(")");
    clicked.clear();
    editor->ToolbarAddButton(name, QStringLiteral("<b>n</b>"), QStringLiteral("tip"));
    EXPECT_EQ(text(QStringLiteral("String(") + element + QStringLiteral(" && ") + element + QStringLiteral(".title);")),
              QStringLiteral("tip"));
    editor->ToolbarItemVisible_Custom(name, false);
    EXPECT_EQ(text(element + QStringLiteral(".style.display;")), QStringLiteral("none"));
    editor->ToolbarItemVisible_Custom(name, true);
    EXPECT_EQ(text(element + QStringLiteral(".style.display;")), QStringLiteral("inline-block"));
    Eval(element + QStringLiteral(".click(); 1;"));
    settle(50);
    EXPECT_EQ(clicked, QStringList{name});
    editor->ToolbarRemoveButton(name);
    EXPECT_EQ(text(QStringLiteral("String(") + element + QStringLiteral(");")), QStringLiteral("null"));
  }
  EXPECT_EQ(Eval(kestova::test::NoIDRanScript()), fw::Variant(true));
  EXPECT_EQ(number(QStringLiteral("$('#ql_custom button').length;")), 1);

  // Items, groups and tooltips.
  editor->ToolbarItemVisible({Items::GroupColors}, false);
  EXPECT_EQ(text(QStringLiteral("$('#ql_colors').css('display');")), QStringLiteral("none"));
  editor->ToolbarItemVisible({Items::GroupColors, Items::Italic}, true);
  EXPECT_EQ(text(QStringLiteral("$('#ql_colors').css('display');")), QStringLiteral("inline-block"));
  // Floated buttons compute as blocks: the inline style is what was set.
  EXPECT_EQ(text(QStringLiteral("$('.ql-italic')[0].style.display;")), QStringLiteral("inline-block"));
  editor->ToolbarTooltip(Items::Bold, QStringLiteral("a'b\"c\\d\ne"));
  EXPECT_EQ(text(QStringLiteral("$('.ql-bold').prop('title');")), QStringLiteral("a'b\"c\\d\r\ne"));
  editor->ToolbarTooltip(Items::SizeList, QStringLiteral("Size"));
  EXPECT_EQ(text(QStringLiteral("$('span.ql-size').prop('title');")), QStringLiteral("Size"));

  // The toolbar's bold click toggles through the selection setter.
  select(0, 4);
  Send(QStringLiteral("toolbarClick"), QStringLiteral("['BOLD']"));
  EXPECT_EQ(text(QStringLiteral("String(quill.getFormat(0, 4).bold);")), QStringLiteral("true"));
  settle();
  Send(QStringLiteral("toolbarClick"), QStringLiteral("['clean']"));
  EXPECT_EQ(text(QStringLiteral("String(quill.getFormat(0, 4).bold);")), QStringLiteral("true"));

  // Without the toolbar the editing area takes the container's inner height.
  editor->ToolbarVisible(false);
  settle();
  EXPECT_EQ(text(QStringLiteral("$('#toolbar-container').css('display');")), QStringLiteral("none"));
  EXPECT_EQ(number(QStringLiteral("Math.round(parseFloat($('.ql-editor').css('height')));")),
            number(QStringLiteral("Math.round($('#outter').parent().innerHeight());")));
  editor->ToolbarVisible(true);
  settle();
  EXPECT_EQ(text(QStringLiteral("$('#toolbar-container').css('display');")), QStringLiteral("block"));
  EXPECT_LT(number(QStringLiteral("Math.round(parseFloat($('.ql-editor').css('height')));")), 500);

  // Margins and the read-only state.
  editor->EditorMarginTop(7);
  EXPECT_EQ(text(QStringLiteral("$('.ql-editor').css('padding-top') + ' ' + $('.ql-editor').css('padding-left');")),
            QStringLiteral("7px 0px"));
  editor->Enabled(false);
  EXPECT_EQ(text(QStringLiteral("quill.root.getAttribute('contenteditable');")), QStringLiteral("false"));
  editor->Enabled(true);
  EXPECT_EQ(text(QStringLiteral("quill.root.getAttribute('contenteditable');")), QStringLiteral("true"));

  // Spell checking changes only the attributes: a word typed within the
  // report delay stays.
  settle(300);
  Eval(QStringLiteral("quill.insertText(quill.getLength() - 1, ' typed', 'user'); 1;"));
  editor->SpellCheck(false);
  settle(300);
  EXPECT_TRUE(text(QStringLiteral("quill.getText();")).contains(QLatin1String(" typed")));
  EXPECT_EQ(text(QStringLiteral("$('.ql-editor').attr('spellcheck');")), QStringLiteral("false"));
}

TEST_F(SimpleEditorInsertPage, InsertionsAndMentions) {
  QTemporaryDir dir;
  const QString png = QDir(dir.path()).filePath(QStringLiteral("a.png"));
  QImage picture(640, 480, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(png, "PNG"));
  open([](TestEditor* e) {
    e->HTML(QStringLiteral("<p>hello world</p>"));
    e->AllowLocalImageDrops = true;
  });
  const QString dot = QStringLiteral(
      "data:image/"
      "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

  // An alt text without hasAlt sets no alt attribute; with it, it does.
  select(1, 0);
  editor->InsertImage(dot, QStringLiteral("Logo"), 1, -1, -1, false);
  editor->InsertImage(dot, QStringLiteral("Logo"), 1, -1, -1, true);
  EXPECT_EQ(text(QStringLiteral("$(quill.root).find('img').map(function() { return String(this.getAttribute('alt')); "
                                "}).get().join();")),
            QStringLiteral("Logo,null"));
  // The file form: only the height is set, the file's own bytes embedded.
  editor->InsertImage(fw::FolderItem::FromPath(png), QString(), 1, -1, 250, false);
  EXPECT_EQ(text(QStringLiteral("var i = quill.root.querySelector('img'); i.getAttribute('height') + ' ' + "
                                "String(i.getAttribute('width')) + ' ' + i.src.slice(0, 22);")),
            QStringLiteral("250 null data:image/png;base64,"));
  settle();

  // Audio replaces the selected three characters.
  Eval(QStringLiteral("quill.setContents([{insert: 'abcdef\\n'}], 'user'); 1;"));
  select(1, 3);
  editor->InsertAudio(QStringLiteral("data:audio/wav;base64,UklGRg=="));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('audio').length;")), 1);
  // The player is a block of its own where "bcd" was.
  EXPECT_EQ(text(QStringLiteral("quill.getText().replace(/\\n/g, '|');")), QStringLiteral("a||ef|"));
  settle();

  // A link address with quotes and a backslash stays one string.
  Eval(QStringLiteral("quill.setContents([{insert: 'abcdefghij\\n'}], 'user'); 1;"));
  select(2, 0);
  const QString address = QStringLiteral("https://e.invalid/?a='b\"c\\d");
  editor->InsertLink(address, QStringLiteral("link"), 0, 0);
  EXPECT_EQ(text(QStringLiteral("quill.root.querySelector('a').getAttribute('href');")), address);
  EXPECT_EQ(text(QStringLiteral("quill.getText(2, 4);")), QStringLiteral("link"));
  settle();

  // A Delta at the stored start; a rule and a soft break at the selection.
  select(7, 0);
  editor->InsertDeltas(fw::New<fw::JSONItem>(QStringLiteral(R"({"ops":[{"insert":"Z"}]})")));
  EXPECT_EQ(text(QStringLiteral("quill.getText(7, 1);")), QStringLiteral("Z"));
  editor->InsertHorizontalRule();
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('hr').length;")), 1);

  // A mention text reaches the page as one valid literal, entity-encoded.
  const QString mention = QStringLiteral("a'b\"c\\d\ne\u00e9");
  editor->AddMention(mention);
  editor->AddMention(QStringLiteral("second"));
  EXPECT_EQ(number(QStringLiteral("window.atValues.length;")), 2);
  EXPECT_EQ(text(QStringLiteral("window.atValues[0].value;")),
            KestovaHTMLExporter::HTMLEntityEncode(mention).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  EXPECT_EQ(editor->Mention(0), mention);
  editor->RemoveMention(0);
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(window.atValues);")), QStringLiteral(R"([{"id":0,"value":"second"}])"));
}

}  // namespace
