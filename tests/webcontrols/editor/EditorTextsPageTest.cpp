// What the rich-text editor puts into its real page from outside: mark-up
// (pasted HTML, cleaned inserts, custom menu entries) runs nothing, whatever
// it holds, and keeps the allowed mark-up; texts (face names, line-height
// captions, style and template names, custom button and menu titles) show
// as written in the library's lists and tooltips, at set-up and after it.

#include "framework/ui/Clipboard.h"
#include "tests/support/HostileMarkup.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;
using kestova::test::MarkupPayload;
using Icons = KestovaEditorToolbarItem::Icons;

namespace {

QString literal(const QString& text) {
  return QStringLiteral("'") + KestovaWebUIControl::EscapeString(text) + QStringLiteral("'");
}

class EditorTextsPage : public kestova::test::WebPageTest {
 protected:
  EditorTestHost* open(const std::function<void(EditorTestHost*)>& beforeReady = {}) {
    host = Add<EditorTestHost>(900, 500);
    if (beforeReady) beforeReady(host);
    WaitReady();
    EXPECT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
    return host;
  }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  bool noMarkupRan() {
    WaitUntil([] { return false; }, 300);  // time for images to fail and elements to toggle
    Send(QStringLiteral("done"), QStringLiteral("[]"));
    return truth(QString::fromLatin1(kestova::test::NoMarkupRanScript()));
  }
  // Buttons of the library's lists (the layer's class given) that show the
  // text, with it as their tooltip.
  int listed(const char* layer, const QString& text) {
    return int(Eval(QStringLiteral("Array.from(document.querySelectorAll('%1 button')).filter(function (b) {"
                                   " return b.textContent === %2 && b.getAttribute('title') === %2; }).length;")
                        .arg(QLatin1String(layer), literal(text)))
                   .IntegerValue());
  }
  // The library makes these lists when their menu first opens.
  void openMenus() {
    for (const char* command : {"lineHeight", "paragraphStyle", "textStyle", "template"})
      Dispatch(QStringLiteral(".sun-editor button[data-command='%1']").arg(QLatin1String(command)), QStringLiteral("click"));
  }
  QString tooltip(const fw::Ref<KestovaEditorToolbarItem>& item) {
    return Eval(QStringLiteral("(function () { var b = document.querySelector(\".sun-editor button[data-command='%1']\");"
                               " return b ? b.querySelector('.se-tooltip-text').textContent : 'missing'; })();")
                    .arg(item->ID()))
        .ToString();
  }

  EditorTestHost* host = nullptr;
};

// ---- Mark-up from outside

class EditorHostileMarkup : public EditorTextsPage, public ::testing::WithParamInterface<MarkupPayload> {};

TEST_P(EditorHostileMarkup, RunsInNoInsertPasteOrMenuEntry) {
  const QString payload = QString::fromUtf8(GetParam().html);
  const QString allowed = QString::fromUtf8(kestova::test::AllowedMarkup());
  open();
  host->AllowClipboardAccess(true);
  auto values = std::make_shared<QStringList>(QStringList{payload, allowed});
  auto menu = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("Pick"), Icons::MorePlus, values);
  host->toolbar->AddAt(0, fw::New<KestovaEditorToolbarSection>(
                              QStringLiteral("Custom"), std::initializer_list<fw::Ref<KestovaEditorToolbarItem>>{menu}));
  const QString button = QStringLiteral(".sun-editor button[data-command='") + menu->ID() + QStringLiteral("']");
  ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("document.querySelector(\"") + button + QStringLiteral("\") !== null;")); }));
  Dispatch(button, QStringLiteral("click"));
  EXPECT_EQ(Eval(QString::fromStdString(
                kestova::test::ShowsAllowedMarkupScript(".se-list-" + menu->ID().toStdString() + " li:nth-child(2) button"))),
            Variant(true));

  host->InsertCleaned(payload, false);
  host->InsertCleaned(allowed, false);
  fw::Clipboard().AddRawData(payload.toUtf8(), QStringLiteral("text/html"));
  host->selection->Paste();
  ASSERT_TRUE(WaitUntil([&] {
    return truth(QStringLiteral("!!document.querySelector('.sun-editor-editable a[href=\"https://example.com/x\"]');"));
  }));
  EXPECT_TRUE(noMarkupRan()) << GetParam().html;
  TakeBlockedRequests();  // an address left as an attribute value is no concern here
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorHostileMarkup, ::testing::ValuesIn(kestova::test::HostileMarkup()),
                         kestova::test::PayloadName);

// ---- Texts

const QString kMarkupText = QStringLiteral("<img src=x onerror=\"window.kestovaMarkupRan=1\">");

TEST_F(EditorTextsPage, ListEntriesAndTooltipsShowTheirTextsAsWritten) {
  const QString quoted = QStringLiteral("Qu\"oted Face");
  // One text per list, so each is found in its own.
  const auto texts = [](const QString& when) {
    QStringList list;
    for (const char* kind : {"face", "line", "paragraph", "text", "template"})
      list << kMarkupText + QLatin1Char(' ') + when + QLatin1Char(' ') + QLatin1String(kind);
    return list;
  };
  const auto fill = [](EditorTestHost* editor, const QStringList& t, int n) {
    editor->fonts->Add(t[0], QString());
    editor->fonts->LineHeights()->Add(fw::New<KestovaEditorLineHeight>(t[1], 1.5 + n));
    editor->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Paragraph,
                                                    QStringLiteral("p%1").arg(n), t[2], QStringLiteral("color: red")));
    editor->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("t%1").arg(n),
                                                    t[3], QStringLiteral("color: blue")));
    editor->templates->Add(fw::New<KestovaEditorTemplate>(t[4], QStringLiteral("<p>template</p>")));
  };
  const QStringList setUp = texts(QStringLiteral("set-up")), later = texts(QStringLiteral("later"));
  open([&](EditorTestHost* editor) {
    fill(editor, setUp, 0);
    editor->fonts->Add(quoted, QString());
  });
  openMenus();
  for (const QString& t : setUp) EXPECT_GT(listed(".se-list-layer", t), 0) << t.toStdString();
  EXPECT_GT(listed(".se-list-font-family", setUp[0]), 0);
  // The face with the quote is one entry that picks the face as written.
  EXPECT_GT(Eval(QStringLiteral("Array.from(document.querySelectorAll('.se-list-font-family button')).filter(function (b) {"
                                " return b.textContent === %1 && b.getAttribute('data-value') === %1; }).length;")
                     .arg(literal(quoted)))
                .IntegerValue(),
            0);

  // Custom button and menu titles are their tooltips.
  const auto button = fw::New<KestovaEditorToolbarButton>(kMarkupText + QStringLiteral(" button"), Icons::MorePlus);
  const auto menu = fw::New<KestovaEditorToolbarMenu>(kMarkupText + QStringLiteral(" menu"), Icons::Bookmark);
  host->toolbar->AddAt(0, fw::New<KestovaEditorToolbarSection>(
                              QStringLiteral("Custom"),
                              std::initializer_list<fw::Ref<KestovaEditorToolbarItem>>{button, menu}));
  ASSERT_TRUE(WaitUntil([&] { return tooltip(menu) == menu->Title(); })) << tooltip(menu).toStdString();
  EXPECT_EQ(tooltip(button), button->Title());

  // Changed after the set-up: the lists are built again from the new texts.
  fill(host, later, 1);
  openMenus();
  for (const QString& t : later) EXPECT_GT(listed(".se-list-layer", t), 0) << t.toStdString();
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('.sun-editor img').length;")), Variant(0));
  EXPECT_TRUE(noMarkupRan());
  TakeBlockedRequests();
}

// The export's one style element holds every sheet, whatever they say.
TEST_F(EditorTextsPage, ExportedPageKeepsItsSheetsInsideTheStyleElement) {
  open();
  host->CustomCSS(QStringLiteral("p {color: red}</STYLE><script>window.kestovaMarkupRan=1</script></sTyLe >"));
  const QString page = host->ToPage(QStringLiteral("Export"), false,
                                    QStringLiteral("</style><img src=x onerror=\"window.kestovaMarkupRan=1\">"));
  EXPECT_EQ(page.count(QLatin1String("</style"), Qt::CaseInsensitive), 1) << page.toStdString();
  // Read by a browser, the page runs nothing and its style element keeps the sheets.
  Eval(QStringLiteral("var f = document.createElement('iframe'); f.id = 'exported'; f.srcdoc = %1;"
                      " document.body.appendChild(f); true;")
           .arg(literal(page)));
  ASSERT_TRUE(WaitUntil([&] {
    return truth(QStringLiteral("(function () { var d = document.getElementById('exported').contentDocument;"
                                " return !!d && d.readyState === 'complete' && !!d.querySelector('.sun-editor-editable'); })();"));
  }));
  EXPECT_EQ(Eval(QStringLiteral("(function () { var d = document.getElementById('exported').contentDocument;"
                                " return [d.querySelectorAll('style').length, d.querySelectorAll('script, img').length,"
                                " d.querySelector('style').textContent.indexOf('color: red') >= 0].join(); })();")),
            Variant(QStringLiteral("1,0,true")));
  EXPECT_TRUE(noMarkupRan());
  EXPECT_EQ(Eval(QStringLiteral("typeof document.getElementById('exported').contentWindow.kestovaMarkupRan;")),
            Variant(QStringLiteral("undefined")));
  TakeBlockedRequests();
}

}  // namespace
