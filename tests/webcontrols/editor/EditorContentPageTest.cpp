// The editor's selection and layout script, inserts, output and settings in
// its real page (the pinned SunEditor). One page per test; each test walks
// one area through its cases.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Printing.h"
#include "framework/values/Pair.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;

namespace {

class EditorContentPageTest : public kestova::test::WebPageTest {
 protected:
  EditorTestHost* open() {
    host = Add<EditorTestHost>();
    WaitReady();
    settle();
    return host;
  }
  // The page's first layout pass gives the editing area its height.
  void settle() { EXPECT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); })); }
  // A resize to another height: the layout pass sizes the editing area anew.
  void remake() { Eval(QStringLiteral("editor.core.options.height = '1px'; onResize(); true;")); }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // Every page message so far has reached the control.
  void flush() { Send(QStringLiteral("kestova-flush"), QStringLiteral("[]")); }
  QString content() { return text(QStringLiteral("editor.getContents(true);")); }
  // Mark-up as it is, past the library's own clean-up (which rewrites
  // styles and classes): what the page's scripts meet in the area.
  void setAreaMarkup(const QString& html) {
    Eval(QStringLiteral("document.querySelector('.sun-editor-editable').innerHTML = '") +
         KestovaWebUIControl::EscapeString(html) + QStringLiteral("'; true;"));
  }
  void setContent(const QString& html) {
    Eval(QStringLiteral("editor.setContents('") + KestovaWebUIControl::EscapeString(html) +
         QStringLiteral("'); true;"));
  }

  EditorTestHost* host = nullptr;
};

// ---- Selection and layout

TEST_F(EditorContentPageTest, SelectionLabelsAndOffsets) {
  open();
  // A selection set by script, then reported at once (the page's own
  // selectionchange report follows later with the same values).
  const auto select = [&](const QString& script) {
    host->events.clear();
    Eval(QStringLiteral("(function () {var area = document.querySelector('.sun-editor-editable');"
                        "var sel = window.getSelection();") +
         script + QStringLiteral("})(); onSelect(null); true;"));
    flush();
    QString last;
    for (const QString& e : host->events)
      if (e.startsWith(QLatin1String("onSelChange "))) last = e.mid(12);
    return last;
  };
  const auto labels = [&] {
    return text(
        QStringLiteral("$('button[data-command=\"font\"] .txt').first().text() + '|' + "
                       "$('button[data-command=\"fontSize\"] .txt').first().text();"));
  };
  ASSERT_TRUE(
      truth(QStringLiteral("$('button[data-command=\"font\"] .txt').length > 0 && "
                           "$('button[data-command=\"fontSize\"] .txt').length > 0;")));

  setAreaMarkup(
      QStringLiteral("<p><span style=\"font-family: &quot;DejaVu Sans&quot;, sans-serif; font-size: 12px;\">abc</span>"
                     "<span style=\"font-family: &quot;DejaVu Sans&quot;, sans-serif; font-size: 14px;\">def</span></p>"
                     "<p><span style=\"font-size: 12px;\">gh</span>ij</p>"
                     "<p><span style=\"font-size: 1.5em;\">kl</span></p>"
                     "<p>mn</p>"));
  const QString p = QStringLiteral("var p = area.querySelectorAll('p');");
  // A uniform run: its family unquoted and its inline size without px.
  select(p + QStringLiteral("var t = p[0].firstChild.firstChild; sel.setBaseAndExtent(t, 0, t, 2);"));
  EXPECT_EQ(labels(), QStringLiteral("DejaVu Sans, sans-serif|12"));
  // 12px beside 14px.
  select(p + QStringLiteral("sel.setBaseAndExtent(p[0].firstChild.firstChild, 1, p[0].lastChild.firstChild, 1);"));
  EXPECT_EQ(labels().section(QLatin1Char('|'), 1), QStringLiteral("--"));
  // 12px beside no inline size.
  select(p + QStringLiteral("sel.setBaseAndExtent(p[1].firstChild.firstChild, 0, p[1].lastChild, 2);"));
  EXPECT_EQ(labels().section(QLatin1Char('|'), 1), QStringLiteral("12"));
  // Another unit keeps its unit.
  select(p + QStringLiteral("var t = p[2].firstChild.firstChild; sel.setBaseAndExtent(t, 1, t, 1);"));
  EXPECT_EQ(labels().section(QLatin1Char('|'), 1), QStringLiteral("1.5em"));
  // No inline size at all.
  select(p + QStringLiteral("var t = p[3].firstChild; sel.setBaseAndExtent(t, 1, t, 1);"));
  EXPECT_EQ(labels().section(QLatin1Char('|'), 1), QStringLiteral("--"));
  // No selection: both labels "--", both indexes null.
  EXPECT_EQ(select(QStringLiteral("sel.removeAllRanges();")), QStringLiteral("[null,null]"));
  EXPECT_EQ(labels(), QStringLiteral("--|--"));

  // Offsets count the text of the blocks before, back to back.
  setContent(QStringLiteral("<p>ab</p><p>cde</p><p>fghi</p>"));
  EXPECT_EQ(select(p + QStringLiteral("var t = p[2].firstChild; sel.setBaseAndExtent(t, 2, t, 2);")),
            QStringLiteral("[7,0]"));
  EXPECT_EQ(select(p + QStringLiteral("sel.setBaseAndExtent(p[2].firstChild, 3, p[0].firstChild, 1);")),
            QStringLiteral("[8,-7]"))
      << "right to left: the anchor is the start";
  // Outside the editing area: the offset within its node.
  EXPECT_EQ(select(QStringLiteral("var outside = document.createElement('div'); outside.textContent = 'outside';"
                                  "document.body.appendChild(outside);"
                                  "sel.setBaseAndExtent(outside.firstChild, 3, outside.firstChild, 5);")),
            QStringLiteral("[3,2]"));
}

TEST_F(EditorContentPageTest, HeightPaddingAndControllers) {
  open();
  const auto height = [&] { return Eval(QStringLiteral("parseFloat(editor.core.options.height);")).DoubleValue(); };
  const double container = Eval(QStringLiteral("$(editorContainer).outerHeight();")).DoubleValue();
  const double toolbar = Eval(QStringLiteral("$('.se-toolbar').first().outerHeight();")).DoubleValue();
  ASSERT_GT(toolbar, 0);
  Eval(QStringLiteral("onResize(); true;"));
  EXPECT_DOUBLE_EQ(height(), container - toolbar);
  Eval(QStringLiteral("editor.toolbar.hide(); onResize(); true;"));
  EXPECT_DOUBLE_EQ(height(), container);
  Eval(QStringLiteral("editor.toolbar.show(); onResize(); true;"));
  EXPECT_DOUBLE_EQ(height(), container - toolbar);

  // A report of the height in force (the set-up's delayed pass, an
  // observer's first report) remakes nothing: the selection stays.
  setContent(QStringLiteral("<p>abc</p>"));
  Eval(
      QStringLiteral("window.kestovaArea = editor.core.context.element.wysiwyg;"
                     "var t = kestovaArea.querySelector('p').firstChild;"
                     "getSelection().setBaseAndExtent(t, 1, t, 2); onResize(); true;"));
  EXPECT_EQ(host->selection->Text(), QStringLiteral("b"));
  EXPECT_TRUE(truth(QStringLiteral("editor.core.context.element.wysiwyg === kestovaArea;")));

  // A resize in the code view keeps the code view.
  Eval(QStringLiteral("editor.core.toggleCodeView(); true;"));
  ASSERT_TRUE(truth(QStringLiteral("editor.core._variable.isCodeView;")));
  remake();
  EXPECT_TRUE(truth(QStringLiteral("editor.core._variable.isCodeView;")));
  Eval(QStringLiteral("editor.core.toggleCodeView(); true;"));

  // Padding as the page keeps it and the resize applies it.
  const std::pair<int64_t, const char*> paddings[] = {{0, "0px"}, {-4, "-4px"}, {8, "8px"}};
  for (const auto& [value, css] : paddings) {
    host->Padding(value);
    EXPECT_EQ(text(QStringLiteral("$(element).data('padding');")), QLatin1String(css));
    remake();
    if (value >= 0) {
      EXPECT_EQ(text(QStringLiteral("document.querySelector('.sun-editor-editable').style.padding;")),
                QLatin1String(css));
    }
  }

  // Controllers: two fixed boxes, the second outside the area's bottom right.
  const QString make = QStringLiteral(
      "var area = document.querySelector('.sun-editor-editable').getBoundingClientRect();"
      "function box(left, top) { var b = document.createElement('div');"
      "b.style.cssText = 'position:fixed;width:50px;height:40px;left:' + left + 'px;top:' + top + 'px';"
      "document.body.appendChild(b); return b; }"
      "var inside = box(area.left + 5, area.top + 5);"
      "var out = box(area.right - 10, area.bottom - 10);");
  const QString expected = QStringLiteral("(area.right - 50) + 'px ' + (area.bottom - 40) + 'px'");
  EXPECT_TRUE(truth(make +
                    QStringLiteral("editor.showController('image', [inside, out]);"
                                   "out.style.left + ' ' + out.style.top == ") +
                    expected + QStringLiteral(";")));
  EXPECT_TRUE(truth(make + QStringLiteral("var before = inside.style.left + inside.style.top;"
                                          "editor.showController('image', [inside, out]);"
                                          "before == inside.style.left + inside.style.top;")))
      << "a controller inside stays";
  // The table's last controller stays where it was put; the others move in.
  EXPECT_EQ(text(make +
                 QStringLiteral("var first = box(area.right - 10, area.bottom - 10);"
                                "var before = out.style.left + out.style.top;"
                                "editor.showController('table', [first, out]);"
                                "(before == out.style.left + out.style.top) + ' ' + "
                                "(first.style.left + ' ' + first.style.top == ") +
                 expected + QStringLiteral(");")),
            QStringLiteral("true true"));
  // Any other name moves nothing.
  EXPECT_TRUE(truth(make + QStringLiteral("var before = out.style.left + out.style.top;"
                                          "editor.showController('link', [inside, out]);"
                                          "before == out.style.left + out.style.top;")));
  EXPECT_FALSE(truth(QStringLiteral("editor.util.isEmptyLine(document.createElement('p'));")));

  // After a resize the editor's focus still lands in its editing area, so
  // the control's Focus and SetFocus give the user a caret.
  setContent(QStringLiteral("<p>ab</p>"));
  Eval(
      QStringLiteral("var t = document.querySelector('.sun-editor-editable p').firstChild;"
                     "editor.core.setRange(t, 1, t, 1); true;"));
  remake();
  Eval(QStringLiteral("editor.core.focus(); document.execCommand('insertText', false, 'Z'); true;"));
  EXPECT_TRUE(content().contains(QLatin1Char('Z'))) << content().toStdString();
}

// ---- Insertion

TEST_F(EditorContentPageTest, InsertsReachTheDocumentAsGiven) {
  open();
  // What reaches the library's two calls.
  Eval(
      QStringLiteral("window.kestovaInserted = []; var realInsert = editor.insertHTML;"
                     "editor.insertHTML = function (html, a, b, c) { kestovaInserted.push(html);"
                     " return realInsert.call(editor, html, a, b, c); };"
                     "var realAppend = editor.appendContents;"
                     "editor.appendContents = function (html) { kestovaInserted.push(html);"
                     " return realAppend.call(editor, html); }; true;"));
  setContent(QStringLiteral("<p>start</p>"));
  host->Append(QString());
  host->Append(QStringLiteral("<p>'\"\\ a\rb\nc\r\nd</p>"));
  EXPECT_EQ(text(QStringLiteral("kestovaInserted.join('|');")), QStringLiteral("<p>'\"\\ a\r\nb\r\nc\r\nd</p>"));
  EXPECT_EQ(text(QStringLiteral("var ps = document.querySelectorAll('.sun-editor-editable p');"
                                "ps[ps.length - 1].textContent;")),
            QStringLiteral("'\"\\ a\nb\nc\nd"));

  // Empty paragraphs arrive with a line feed before their end tag.
  host->Insert(QStringLiteral("<p><br></p><p><br></p>"), false);
  EXPECT_EQ(text(QStringLiteral("kestovaInserted.pop();")), QStringLiteral("<p><br>\n</p><p><br>\n</p>"));

  // Selected or not after the insert.
  setContent(QStringLiteral("<p>x</p>"));
  host->Insert(QStringLiteral("<strong>picked</strong>"), true);
  EXPECT_EQ(text(QStringLiteral("window.getSelection().toString();")), QStringLiteral("picked"));
  host->Insert(QStringLiteral("<em>after</em>"), false);
  EXPECT_TRUE(truth(QStringLiteral("window.getSelection().isCollapsed;")));
  EXPECT_TRUE(
      truth(QStringLiteral("var r = window.getSelection().getRangeAt(0);"
                           "var em = document.querySelector('.sun-editor-editable em');"
                           "r.comparePoint(em, em.childNodes.length) <= 0 || em.contains(r.startContainer);")));

  // Addresses and texts stay values: no attribute, script or mark-up of theirs.
  host->events.clear();
  setContent(QStringLiteral("<p>x</p>"));
  const QString hostile = QStringLiteral("x' onerror='triggerServerEvent(\"p\",[])");
  host->InsertImage(hostile, QStringLiteral("a'b"), 0, 0);
  host->InsertLink(QStringLiteral("https://example.invalid/"), QStringLiteral("<b>x</b>"), false, QString());
  host->InsertImage(QStringLiteral("y.png"), QString(), 0, 0,
                    fw::New<fw::Pair>(Variant(QStringLiteral("a b")), Variant(int64_t(1))));
  Eval(QStringLiteral("true;"));
  WaitUntil([] { return false; }, 300);  // a broken image reports its error by then
  flush();
  EXPECT_EQ(
      text(QStringLiteral("var imgs = document.querySelectorAll('.sun-editor-editable img');"
                          "imgs.length + '|' + imgs[0].getAttribute('src') + '|' + imgs[0].getAttribute('alt') + '|' +"
                          "imgs[0].hasAttribute('onerror');")),
      QStringLiteral("1|") + hostile + QStringLiteral("|a'b|false"));
  EXPECT_EQ(text(QStringLiteral("var a = document.querySelector('.sun-editor-editable a');"
                                "a.textContent + '|' + a.querySelectorAll('b').length;")),
            QStringLiteral("<b>x</b>|0"));
  for (const QString& e : host->events) EXPECT_FALSE(e.startsWith(QLatin1String("p "))) << e.toStdString();
  TakeBlockedRequests();

  // The media and link dialogs open through their plug-ins.
  const std::pair<std::function<void()>, const char*> dialogs[] = {
      {[&] { host->ShowLinkModal(); }, "link"},
      {[&] { host->ShowImageModal(); }, "image"},
      {[&] { host->ShowVideoModal(); }, "video"},
      {[&] { host->ShowAudioModal(); }, "audio"},
  };
  for (const auto& [show, plugin] : dialogs) {
    show();
    EXPECT_TRUE(truth(QStringLiteral("var form = editor.core.modalForm;"
                                     "!!form && form === editor.core.context['") +
                      QLatin1String(plugin) + QStringLiteral("'].modal && form.style.display == 'block';")))
        << plugin;
    Eval(QStringLiteral("editor.core.plugins.dialog.close.call(editor.core); true;"));
  }
}

// ---- Output

// Pictures from files reach the page as the files hold them, in the order
// they and what was inserted between them were sent: a small one in one
// script, a large one in slices the page joins.
TEST_F(EditorContentPageTest, PictureFilesReachThePageAndReadBackTheSame) {
  open();
  QTemporaryDir dir;
  const auto picture = [&](const QString& name, int width, int height, bool noise) {
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        image.setPixel(x, y, noise ? random.generate() | 0xFF000000u : qRgba(x * 7, y * 9, 120, 60 + x % 190));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  };
  const QString small = picture(QStringLiteral("small.png"), 40, 30, false);
  const QString large = picture(QStringLiteral("large.png"), 200, 150, true);
  host->PictureSlice(5000);
  setContent(QStringLiteral("<p><br></p>"));
  host->InsertImage(fw::New<fw::FolderItem>(small));
  host->Insert(QStringLiteral("<p>between</p>"), false);
  host->InsertImage(fw::New<fw::FolderItem>(large), fw::New<fw::Pair>(Variant(QStringLiteral("n")), Variant(2)));
  ASSERT_TRUE(WaitUntil([&] {
    return text(QStringLiteral("document.querySelectorAll('.sun-editor-editable img').length + '';")) ==
           QLatin1String("2");
  }));
  // In the order sent.
  EXPECT_TRUE(truth(QStringLiteral("var area = document.querySelector('.sun-editor-editable');"
                                   "var imgs = area.querySelectorAll('img'), p = Array.from(area.querySelectorAll('p'))"
                                   ".find(function (e) { return e.textContent === 'between'; });"
                                   "!!p && !!(imgs[0].compareDocumentPosition(p) & Node.DOCUMENT_POSITION_FOLLOWING) &&"
                                   " !!(p.compareDocumentPosition(imgs[1]) & Node.DOCUMENT_POSITION_FOLLOWING);")))
      << content().replace(QRegularExpression(QStringLiteral("base64,[^\"']*")), QStringLiteral("base64,...")).toStdString();
  // (The page editor keeps its own size attributes.)
  EXPECT_EQ(text(QStringLiteral("var i = document.querySelectorAll('.sun-editor-editable img');"
                                "[i[0].getAttribute('alt'), i[1].getAttribute('alt'), i[1].getAttribute('data-n')].join('|');")),
            QStringLiteral("small.png|large.png|2"));
  EXPECT_TRUE(truth(QStringLiteral("typeof window.kestovaPictureParts === 'undefined';")));
  // Each reads back as the file's picture.
  const QStringList files{small, large};
  for (int i = 0; i < 2; ++i) {
    const QString src = text(QStringLiteral("document.querySelectorAll('.sun-editor-editable img')[%1].getAttribute('src');").arg(i));
    const QString scheme = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(src.startsWith(scheme)) << src.left(60).toStdString();
    const QImage shown = QImage::fromData(QByteArray::fromBase64(src.mid(scheme.size()).toLatin1()), "PNG")
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage held = fw::Picture::OpenWithin(files[i], fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels)
                            ->ToQImage()
                            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(shown.isNull());
    EXPECT_TRUE(shown == held) << files[i].toStdString();
  }
}

// A subclass's Insert is handed each picture file's fragment: what it makes
// of one is what the page shows, one it keeps never shows, and one it
// passes on as it was reads back as the file's picture, slices and all.
TEST_F(EditorContentPageTest, ASubclassesInsertHasThePictureFilesFragments) {
  open();
  QTemporaryDir dir;
  const auto picture = [&](const QString& name, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  };
  const QString framed = picture(QStringLiteral("framed.png"), 20, 10);
  const QString kept = picture(QStringLiteral("kept.png"), 20, 10);
  const QString plain = picture(QStringLiteral("plain.png"), 200, 150);
  host->PictureSlice(5000);
  QStringList handed;
  host->insertInstead = [&](const QString& html, bool selectInserted) {
    if (html.startsWith(QLatin1String("<img ")))
      handed << html.section(QLatin1String("alt='"), 1).section(QLatin1Char('\''), 0, 0);
    if (html.contains(QLatin1String("alt='kept.png'"))) return;
    if (html.contains(QLatin1String("alt='framed.png'"))) {
      const QString changed = QString(html).replace(QLatin1String("<img "), QLatin1String("<img data-framed='yes' "));
      return host->KestovaEditor::Insert(changed, selectInserted);
    }
    host->KestovaEditor::Insert(html, selectInserted);
  };
  setContent(QStringLiteral("<p><br></p>"));
  host->InsertImage(fw::New<fw::FolderItem>(framed));
  host->InsertImage(fw::New<fw::FolderItem>(kept));
  host->InsertImage(fw::New<fw::FolderItem>(plain));
  host->Insert(QStringLiteral("<p>after</p>"), false);
  ASSERT_TRUE(WaitUntil(
      [&] {
        return truth(QStringLiteral("Array.from(document.querySelectorAll('.sun-editor-editable p'))"
                                    ".some(function (p) { return p.textContent === 'after'; });"));
      }));
  EXPECT_EQ(handed, (QStringList{QStringLiteral("framed.png"), QStringLiteral("kept.png"), QStringLiteral("plain.png")}));
  // (The library puts a picture inserted right after another before it.)
  EXPECT_EQ(text(QStringLiteral("Array.from(document.querySelectorAll('.sun-editor-editable img')).map(function (i) {"
                                " return i.getAttribute('alt') + ':' + (i.getAttribute('data-framed') || '-'); })"
                                ".sort().join('|');")),
            QStringLiteral("framed.png:yes|plain.png:-"));
  const QString src =
      text(QStringLiteral("document.querySelector(\".sun-editor-editable img[alt='plain.png']\").getAttribute('src');"));
  const QString scheme = QStringLiteral("data:image/png;base64,");
  ASSERT_TRUE(src.startsWith(scheme)) << src.left(60).toStdString();
  const QImage shown = QImage::fromData(QByteArray::fromBase64(src.mid(scheme.size()).toLatin1()), "PNG")
                           .convertToFormat(QImage::Format_ARGB32);
  EXPECT_TRUE(shown == QImage(plain).convertToFormat(QImage::Format_ARGB32));
  EXPECT_TRUE(truth(QStringLiteral("typeof window.kestovaPictureParts === 'undefined';")));
}

TEST_F(EditorContentPageTest, FormattedAndInlinedHTML) {
  open();
  const std::pair<const char*, const char*> formatted[] = {
      {"<p>a</p><p>b</p>", "\n<p>\n  a\n  </p>\n\n<p>\n  b\n  </p>\n"},
      {"<div><p>Hello world</p></div>", "<div>\n  \n  <p>\n    Hello world\n    </p>\n  </div>\n"},
      {"<p>and/or</p><p>b</p>", "\n<p>\n  and/or\n  </p>\n<p>\n  b\n  </p>\n"},
  };
  // The content as the library would give it (it rewrites some mark-up itself).
  Eval(QStringLiteral("window.realGetContents = editor.getContents; true;"));
  for (const auto& [in, out] : formatted) {
    Eval(QStringLiteral("editor.getContents = function () { return '") +
         KestovaWebUIControl::EscapeString(QString::fromUtf8(in)) + QStringLiteral("'; }; true;"));
    EXPECT_EQ(host->FormattedHTML(), QString::fromUtf8(out)) << in;
  }
  Eval(QStringLiteral("editor.getContents = realGetContents; true;"));
  setContent(QStringLiteral("<p>a</p><p>b</p>"));
  EXPECT_EQ(host->FormattedHTML(), QString::fromUtf8(formatted[0].second)) << "the page's own content";

  host->CustomCSS(QStringLiteral(".sun-editor-inline p.red {color: red; text-align: inherit;}"));
  setAreaMarkup(QStringLiteral("<p class=\"red\">x</p><table><tbody><tr><td><div>c</div></td></tr></tbody></table>"));
  const QString inlined = host->HTMLInline();
  EXPECT_FALSE(inlined.contains(QStringLiteral("sun-editor"))) << "the area element itself is left out";
  static const QRegularExpression redStyle(QStringLiteral("<p class=\"red\" style=\"([^\"]*)\""));
  const auto match = redStyle.match(inlined);
  ASSERT_TRUE(match.hasMatch()) << inlined.toStdString();
  EXPECT_TRUE(match.captured(1).contains(QStringLiteral("color: red"))) << match.captured(1).toStdString();
  EXPECT_FALSE(match.captured(1).contains(QStringLiteral("inherit"))) << match.captured(1).toStdString();
  // The area shows table borders; the export has none.
  EXPECT_EQ(
      text(QStringLiteral("getComputedStyle(document.querySelector('.sun-editor-editable table')).borderTopWidth;")),
      QStringLiteral("1px"));
  static const QRegularExpression tableStyle(QStringLiteral("<table style=\"([^\"]*)\""));
  const auto table = tableStyle.match(inlined);
  ASSERT_TRUE(table.hasMatch()) << inlined.toStdString();
  EXPECT_TRUE(table.captured(1).contains(QStringLiteral("border: 0px"))) << table.captured(1).toStdString();
  EXPECT_EQ(text(QStringLiteral("document.querySelectorAll('.sun-editor-inline').length;")), QStringLiteral("0"))
      << "the copy left the page";
}

// ---- Settings and properties in the page

class OrderedEditor : public EditorTestHost {
 public:
  QStringList order;

 protected:
  QString onSetupJavascriptFramework() override {
    order << QStringLiteral("set-up");
    return EditorTestHost::onSetupJavascriptFramework();
  }
  void ExecuteJS(const QString& script, bool force) override {
    if (force) order << script;
    EditorTestHost::ExecuteJS(script, force);
  }
  using EditorTestHost::ExecuteJS;
};

TEST_F(EditorContentPageTest, SettingsBeforeTheHandshakeReachThePageAfterItsSetUp) {
  auto* editor = Add<OrderedEditor>();
  host = editor;
  editor->HTML(QStringLiteral("<p>initial</p>"));
  editor->Enabled(false);
  editor->fonts->DefaultFace(QStringLiteral("DejaVu Serif"));
  editor->Autocorrect(false);
  WaitReady();
  // The buffered scripts run right after the set-up script, in order.
  ASSERT_GE(editor->order.size(), 3);
  EXPECT_EQ(editor->order[0], QStringLiteral("set-up"));
  EXPECT_EQ(editor->order[1], QStringLiteral("kestovaEditorSet('Enabled', false);"));
  EXPECT_TRUE(editor->order[2].startsWith(QStringLiteral("editor.setOptions({\"defaultStyle\"")))
      << editor->order[2].toStdString();
  int fontScripts = 0;
  for (const QString& s : editor->order)
    if (s.contains(QLatin1String("printTemplate"))) ++fontScripts;
  EXPECT_EQ(fontScripts, 1);
  EXPECT_TRUE(editor->order[2].contains(QStringLiteral("printTemplate")));
  EXPECT_TRUE(truth(QStringLiteral("String(editor.core.options.printTemplate).indexOf('{{contents}}') > 0;")));
  EXPECT_EQ(text(QStringLiteral("$(editor.getContext().element.wysiwyg).attr('autocorrect') + '|' +"
                                "$(editor.getContext().element.wysiwyg).attr('autocomplete');")),
            QStringLiteral("off|off"));
  EXPECT_EQ(content(), QStringLiteral("<p>initial</p>"));
  EXPECT_EQ(editor->HTML(), QStringLiteral("<p>initial</p>"));
  // A resize keeps the editing area disabled and without autocorrection.
  remake();
  EXPECT_EQ(text(QStringLiteral("var w = editor.core.context.element.wysiwyg;"
                                "w.getAttribute('autocorrect') + '|' + w.getAttribute('autocomplete') + '|' +"
                                "w.getAttribute('contenteditable');")),
            QStringLiteral("off|off|false"));

  // After the handshake: sent escaped, read from the page, the field kept.
  editor->HTML(QStringLiteral("<p>it's \"new\"</p>"));
  EXPECT_EQ(editor->HTML(), QStringLiteral("<p>it's \"new\"</p>"));

  // The view as the page has it; Code twice stays Code.
  EXPECT_EQ(editor->View(), KestovaEditor::Views::WYSIWYG);
  editor->View(KestovaEditor::Views::Code);
  editor->View(KestovaEditor::Views::Code);
  EXPECT_TRUE(WaitUntil([&] { return editor->LastView() == KestovaEditor::Views::Code; }));
  flush();
  EXPECT_EQ(editor->View(), KestovaEditor::Views::Code);
  EXPECT_TRUE(truth(QStringLiteral("editor.core._variable.isCodeView;")));
  editor->View(KestovaEditor::Views::WYSIWYG);
  EXPECT_TRUE(WaitUntil([&] { return editor->LastView() == KestovaEditor::Views::WYSIWYG; }));
}

// ---- Printing

// The print steps noted: the flag handed to the printer, the private folder
// as it was then, and page completions that can be held back.
class PrintingEditor : public EditorTestHost {
 public:
  QList<bool> dialogFlags;
  int sources = 0;
  QString source;           // when set, the print page instead of the content
  int dropCompletions = 0;  // completions (other than "about:") that never arrive
  QString folder;
  QFile::Permissions folderPermissions;
  QStringList folderFiles;
  QString page;  // the print page's text as the viewer loaded it

  using KestovaEditor::IsPrinting;
  void loadWait(int milliseconds) { printLoadMilliseconds_ = milliseconds; }
  void complete(const QString& address) { KestovaEditor::onPrintDocumentComplete(PrintViewer(), address); }

 protected:
  QString printSource() override {
    ++sources;
    return source.isEmpty() ? EditorTestHost::printSource() : source;
  }
  void printLoaded(bool showDialog) override {
    dialogFlags << showDialog;
    folder = printFolder();
    folderPermissions = QFileInfo(folder).permissions();
    folderFiles = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QFile file(QDir(folder).filePath(folderFiles.value(0)));
    page = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    EditorTestHost::printLoaded(showDialog);
  }
  void onPrintDocumentComplete(fw::DesktopHTMLViewer* viewer, const QString& address) override {
    if (dropCompletions > 0 && !address.startsWith(QLatin1String("about"), Qt::CaseInsensitive)) {
      --dropCompletions;
      return;
    }
    EditorTestHost::onPrintDocumentComplete(viewer, address);
  }
};

// The printer's pages (the engine prints them as pictures, so no text).
int pdfPages(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  if (!pdfinfo.waitForFinished(20000)) return -1;
  static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
  const auto match = pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

class EditorPrintTest : public EditorContentPageTest {
 protected:
  void TearDown() override {
    fw::PrinterSetup::DialogAnswerer().Replace(previous_);
    EditorContentPageTest::TearDown();
  }
  // The test printer: each answer a new PDF file in the test's folder.
  void usePrinter() {
    previous_ = fw::PrinterSetup::DialogAnswerer().Replace([this] {
      ++answers;
      printed = dir.filePath(QStringLiteral("printed-%1.pdf").arg(answers));
      return fw::New<fw::FolderItem>(printed);
    });
  }
  // The engine prints pages as pictures, which takes a while on a busy machine.
  bool waitPrinted(PrintingEditor* editor) {
    return WaitUntil([&] { return !editor->IsPrinting(); });
  }

  QTemporaryDir dir;
  int answers = 0;
  QString printed;

 private:
  fw::Answerer<fw::PrinterSetup::DialogAnswer>::Function previous_;
};

TEST_F(EditorPrintTest, PrintsTheContentOnceAtATimeFromAPrivatePage) {
  auto* editor = Add<PrintingEditor>();
  host = editor;
  WaitReady();
  settle();
  usePrinter();
  setContent(QStringLiteral("<p>Printed paragraph</p>"));
  ASSERT_NE(editor->PrintViewer(), nullptr);
  EXPECT_FALSE(editor->PrintViewer()->JavaScriptEnabled());
  EXPECT_FALSE(editor->PrintViewer()->AllowRemoteAccess());

  // Without the dialog; a second request meanwhile is ignored.
  editor->Print(false);
  EXPECT_TRUE(editor->IsPrinting());
  editor->Print(true);
  EXPECT_EQ(editor->sources, 1);
  ASSERT_TRUE(waitPrinted(editor));
  EXPECT_EQ(editor->dialogFlags, QList<bool>{false});
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(pdfPages(printed), 1);
  // The content with its styles inline, not the editor page.
  EXPECT_TRUE(editor->page.startsWith(QStringLiteral("<p style="))) << editor->page.toStdString();
  EXPECT_TRUE(editor->page.contains(QStringLiteral("Printed paragraph")));
  EXPECT_FALSE(editor->page.contains(QStringLiteral("se-toolbar")));
  EXPECT_FALSE(editor->PrintViewer()->JavaScriptEnabled());
  // The page lived alone in a folder only its owner can enter, and went with it.
  EXPECT_EQ(editor->folderFiles.size(), 1) << editor->folderFiles.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(editor->folderFiles.value(0).endsWith(QStringLiteral(".html")));
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_TRUE(editor->folderPermissions & QFile::ExeOwner);
  EXPECT_FALSE(editor->folderPermissions & others);
  EXPECT_FALSE(QFileInfo::exists(editor->folder));

  // With the dialog (the answerer stands in for it); the blank start page's
  // completion, in any case, prints nothing.
  editor->Print(true);
  editor->complete(QStringLiteral("ABOUT:blank"));
  editor->complete(QStringLiteral("about:blank"));
  EXPECT_EQ(editor->dialogFlags.size(), 1);
  ASSERT_TRUE(waitPrinted(editor));
  EXPECT_EQ(editor->dialogFlags, (QList<bool>{false, true}));
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(editor->sources, 2);
}

TEST_F(EditorPrintTest, ThePrintPageRunsNoScriptAndAPageThatNeverLoadsEndsThePrint) {
  auto* editor = Add<PrintingEditor>();
  host = editor;
  WaitReady();
  usePrinter();
  QStringList titles;
  editor->PrintViewer()->TitleChanged.AddHandler([&](const QString& title) { titles << title; });
  editor->source = QStringLiteral(
      "<html><head><title>static</title></head><body><p>Document text</p>"
      "<script>document.title = 'ran';</script></body></html>");
  editor->Print(false);
  ASSERT_TRUE(waitPrinted(editor));
  EXPECT_TRUE(titles.contains(QStringLiteral("static"))) << titles.join(QStringLiteral(", ")).toStdString();
  EXPECT_FALSE(titles.contains(QStringLiteral("ran")));
  EXPECT_EQ(pdfPages(printed), 1);

  // A print page that never reports its load: given up after the wait, with
  // its folder removed and an error reported; the next print works.
  editor->dropCompletions = 1;
  editor->loadWait(300);
  editor->Print(false);
  ASSERT_TRUE(WaitUntil([&] { return !editor->IsPrinting(); }));
  EXPECT_EQ(editor->dialogFlags.size(), 1);
  EXPECT_EQ(answers, 1);
  bool reported = false;
  for (const auto& m : TakeMessages()) reported |= m.level == 3 && m.text.contains(QStringLiteral("print page"));
  EXPECT_TRUE(reported);
  editor->loadWait(KestovaEditor::kPrintLoadMilliseconds);
  editor->Print(false);
  ASSERT_TRUE(waitPrinted(editor));
  EXPECT_EQ(editor->dialogFlags.size(), 2);
  EXPECT_EQ(answers, 2);
}

}  // namespace
