// The selection, formatting and custom toolbar items against the real
// editor page (the pinned SunEditor in the test host): what the page shows
// and reports after each operation. One page per test; each test walks one
// area through its states.

#include "framework/ui/Clipboard.h"
#include "framework/core/Exceptions.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/base/HostileIDs.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;
using Icons = KestovaEditorToolbarItem::Icons;

namespace {

class EditorModelPageTest : public kestova::test::WebPageTest {
 protected:
  EditorTestHost* open() {
    auto* host = Add<EditorTestHost>();
    WaitReady();
    // Past the page's first layout pass, as a user acts.
    EXPECT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
    return host;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  void contents(const char* html) {
    Eval(QStringLiteral("editor.setContents('%1'); true;").arg(QString::fromUtf8(html)));
  }
  // Selects from (node, offset) to (node, offset); the nodes are script
  // expressions.
  void select(const QString& anchor, int anchorOffset, const QString& focus, int focusOffset) {
    Eval(QStringLiteral("getSelection().setBaseAndExtent(%1, %2, %3, %4); true;")
             .arg(anchor)
             .arg(anchorOffset)
             .arg(focus)
             .arg(focusOffset));
  }
  QString editable() { return text(QStringLiteral("document.querySelector('.sun-editor-editable').innerHTML;")); }
  // Every page message sent so far has arrived.
  void flush() { Send(QStringLiteral("flush"), QStringLiteral("[]")); }
};

const QString kSecondText = QStringLiteral("document.querySelectorAll('.sun-editor-editable p')[1].firstChild");

TEST_F(EditorModelPageTest, SelectionRangeTextAndSearch) {
  EditorTestHost* host = open();
  const fw::Ref<KestovaEditorSelection>& selection = host->selection;
  contents("<p>Hello</p><p>quick brown fox</p><p>end</p><p>four</p><p>five</p>");

  // A caret.
  select(kSecondText, 2, kSecondText, 2);
  fw::Ref<KestovaEditorSelectionRange> range = selection->Get();
  ASSERT_TRUE(range);
  EXPECT_EQ(range->Length(), 0);
  EXPECT_EQ(selection->Text(), QString());

  // The same span selected both ways: the left end and a positive length.
  select(kSecondText, 2, kSecondText, 9);
  const int64_t forwardStart = selection->Get()->Start();
  EXPECT_EQ(selection->Text(), QStringLiteral("ick bro"));
  select(kSecondText, 9, kSecondText, 2);
  range = selection->Get();
  EXPECT_EQ(range->Start(), forwardStart);
  EXPECT_EQ(range->Length(), 7);

  // A caret after the editing area's second child.
  selection->Set(fw::New<KestovaEditorSelectionRange>(2, 3));
  EXPECT_TRUE(
      truth(QStringLiteral("var s = getSelection(); s.isCollapsed && s.anchorOffset == 2 &&"
                           " s.anchorNode === document.querySelector('.se-wrapper-wysiwyg');")));

  // Searches.
  EXPECT_FALSE(selection->Find(QString()));
  EXPECT_EQ(text(QStringLiteral("typeof window.lastFind;")), QStringLiteral("undefined"));
  EXPECT_FALSE(selection->FindNext());
  EXPECT_FALSE(selection->FindActive());
  EXPECT_TRUE(selection->Find(QStringLiteral("fox")));
  EXPECT_TRUE(selection->FindActive());
  EXPECT_EQ(selection->Text(), QStringLiteral("fox"));
  selection->Replace(QString());
  selection->Replace(QStringLiteral("cat"));
  EXPECT_TRUE(WaitUntil([&] { return editable().contains(QLatin1String("quick brown cat")); }))
      << editable().toStdString();
  EXPECT_FALSE(editable().contains(QLatin1String("fox")));
  EXPECT_EQ(host->inserted, QStringList{QStringLiteral("cat")});

  // Cut: the page writes the clipboard and says so in an alert.
  QStringList alerts;
  host->PageAlert = [&alerts](const QString& message) { alerts << message; };
  host->AllowClipboardAccess(true);
  const QString first = QStringLiteral("document.querySelector('.sun-editor-editable p').firstChild");
  fw::Clipboard().Text(QStringLiteral("before"));
  select(first, 0, first, 5);
  selection->Cut();
  ASSERT_TRUE(WaitUntil([&] { return !alerts.isEmpty(); })) << "no alert";
  EXPECT_EQ(alerts, QStringList{QStringLiteral("success")});
  // The engine may raise the alert before it hands the written text to the
  // system clipboard.
  EXPECT_TRUE(WaitUntil([] { return fw::Clipboard().Text() == QLatin1String("Hello"); }))
      << fw::Clipboard().Text().toStdString();
  EXPECT_FALSE(editable().contains(QLatin1String("Hello"))) << editable().toStdString();
}

// A copy started while the page does not have the focus yet (the focus the
// copy asks for can reach the page after its script) writes once the page
// has it, or after two seconds at the most; what it writes is what was
// selected when it started.
TEST_F(EditorModelPageTest, ACopyWaitsForThePagesFocus) {
  EditorTestHost* host = open();
  QStringList alerts;
  host->PageAlert = [&alerts](const QString& message) { alerts << message; };
  host->AllowClipboardAccess(true);
  contents("<p>Hello world</p>");
  const QString first = QStringLiteral("document.querySelector('.sun-editor-editable p').firstChild");
  const auto copyWithoutTheFocus = [&] {
    alerts.clear();
    fw::Clipboard().Text(QStringLiteral("before"));
    select(first, 0, first, 5);
    Eval(QStringLiteral("window.realHasFocus = document.hasFocus; document.hasFocus = function() { return false; }; "
                        "true;"));
    host->selection->Copy();
    select(first, 6, first, 11);  // the selection moves on; the copy keeps what it took
    Eval(QStringLiteral("document.hasFocus = window.realHasFocus; true;"));
  };

  copyWithoutTheFocus();
  WaitUntil([] { return false; }, 400);
  EXPECT_TRUE(alerts.isEmpty()) << alerts.join(QLatin1Char('|')).toStdString();
  Eval(QStringLiteral("window.dispatchEvent(new Event('focus')); true;"));
  ASSERT_TRUE(WaitUntil([&] { return !alerts.isEmpty(); })) << "no alert";
  EXPECT_EQ(alerts, QStringList{QStringLiteral("success")});
  EXPECT_TRUE(WaitUntil([] { return fw::Clipboard().Text() == QLatin1String("Hello"); }))
      << fw::Clipboard().Text().toStdString();
  // The focus event again writes nothing more.
  Eval(QStringLiteral("window.dispatchEvent(new Event('focus')); true;"));
  WaitUntil([] { return false; }, 200);
  EXPECT_EQ(alerts.size(), 1);

  // No focus event: the write goes ahead after its wait.
  copyWithoutTheFocus();
  ASSERT_TRUE(WaitUntil([&] { return !alerts.isEmpty(); })) << "no alert";
  EXPECT_EQ(alerts, QStringList{QStringLiteral("success")});
  EXPECT_TRUE(WaitUntil([] { return fw::Clipboard().Text() == QLatin1String("Hello"); }))
      << fw::Clipboard().Text().toStdString();
}

TEST_F(EditorModelPageTest, PastesAreCleanedAndTextStaysText) {
  EditorTestHost* host = open();
  const fw::Ref<KestovaEditorSelection>& selection = host->selection;
  contents("<p>start</p>");
  const auto caretAtEnd = [&] {
    Eval(
        QStringLiteral("var r = document.createRange();"
                       "r.selectNodeContents(document.querySelector('.sun-editor-editable p'));"
                       "r.collapse(false); getSelection().removeAllRanges(); getSelection().addRange(r); true;"));
  };

  // Mark-up in clipboard HTML loses what would run.
  caretAtEnd();
  fw::Clipboard html;
  html.AddRawData(QByteArray("<html><body><p>pic <img src=x onerror=\"triggerServerEvent('p',[])\"></p></body></html>"),
                  QStringLiteral("text/html"));
  selection->Paste();
  ASSERT_TRUE(WaitUntil([&] { return editable().contains(QLatin1String("pic")); })) << editable().toStdString();
  WaitUntil([] { return false; }, 300);  // time for a broken image to fail
  flush();
  EXPECT_FALSE(editable().contains(QLatin1String("onerror"), Qt::CaseInsensitive)) << editable().toStdString();
  EXPECT_TRUE(truth(QStringLiteral("document.querySelectorAll('.sun-editor-editable img').length == 1;")));
  ASSERT_EQ(host->inserted.size(), 1);
  EXPECT_FALSE(host->inserted[0].contains(QLatin1String("onerror"))) << host->inserted[0].toStdString();
  for (const QString& event : host->events) EXPECT_FALSE(event.startsWith(QLatin1String("p "))) << event.toStdString();

  // A body without its end tag keeps the rest.
  html.AddRawData(QByteArray("<html><body class='x'><p>tail part</p>"), QStringLiteral("text/html"));
  caretAtEnd();
  selection->Paste();
  ASSERT_TRUE(WaitUntil([&] { return editable().contains(QLatin1String("tail part")); })) << editable().toStdString();
  EXPECT_FALSE(editable().contains(QLatin1String("body"))) << editable().toStdString();

  // Text that looks like mark-up shows as written.
  fw::Clipboard().Text(QStringLiteral("<b>x</b> and a<b"));
  caretAtEnd();
  selection->Paste();
  ASSERT_TRUE(WaitUntil([&] {
    return text(QStringLiteral("document.querySelector('.sun-editor-editable').textContent;"))
        .contains(QLatin1String("<b>x</b> and a<b"));
  })) << editable().toStdString();
  EXPECT_TRUE(truth(QStringLiteral("document.querySelectorAll('.sun-editor-editable b').length == 0;")));
  TakeBlockedRequests();
}

TEST_F(EditorModelPageTest, FormattingReadAndWrittenInThePage) {
  EditorTestHost* host = open();
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  contents("<p><strong>bold</strong> plain <a href=\"https://example.com/\">link</a></p>");
  const QString para = QStringLiteral("document.querySelector('.sun-editor-editable p')");

  // Bold: setting the state in force sends nothing, the other one toggles.
  select(para + QStringLiteral(".firstChild.firstChild"), 1, para + QStringLiteral(".firstChild.firstChild"), 3);
  EXPECT_TRUE(format->Bold());
  host->calls.clear();
  format->Bold(true);
  EXPECT_EQ(host->calls, QStringList{QStringLiteral("ask")});
  format->Bold(false);
  EXPECT_FALSE(format->Bold());

  // A quarter-transparent red is drawn three quarters opaque.
  select(para + QStringLiteral(".childNodes[1]"), 1, para + QStringLiteral(".childNodes[1]"), 6);
  format->FontColor(fw::Color::RGB(255, 0, 0, 64));
  EXPECT_EQ(
      text(QStringLiteral("getComputedStyle(getSelection().getRangeAt(0).commonAncestorContainer.parentNode).color;")),
      QStringLiteral("rgba(255, 0, 0, 0.75)"));
  EXPECT_EQ(format->FontColor(), fw::Color::RGB(255, 0, 0, 63));  // 255 - 255 x 0.75, cut

  // The link's attributes, quotes and backslashes intact.
  const QString linkText = para + QStringLiteral(".querySelector('a').firstChild");
  select(linkText, 1, linkText, 1);
  EXPECT_EQ(format->LinkURL(), QStringLiteral("https://example.com/"));
  const QString odd = QStringLiteral("It's \"quoted\" \\ here");
  format->LinkTitle(odd);
  format->LinkTarget(QStringLiteral("_blank"));
  format->LinkURL(QStringLiteral("https://example.com/?q='a'&b=\"c\""));
  EXPECT_EQ(format->LinkTitle(), odd);
  EXPECT_EQ(format->LinkTarget(), QStringLiteral("_blank"));
  EXPECT_EQ(text(para + QStringLiteral(".querySelector('a').getAttribute('href');")),
            QStringLiteral("https://example.com/?q='a'&b=\"c\""));
  TakeMessages();  // LinkTarget logs the element it found
}

TEST_F(EditorModelPageTest, CustomButtonsAndMenusInThePage) {
  EditorTestHost* host = open();
  auto press = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Adjust"), Icons::CustomClass);
  press->IconValue(Variant(QStringLiteral("fas fa-adjust")));
  const QString address = QStringLiteral("data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg'/>");
  auto picture = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Picture"), Icons::CustomURL);
  picture->IconValue(Variant(address));
  auto values = std::make_shared<QStringList>(QStringList{"One", "Two", "Three", "A & B"});
  auto menu = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("Pick"), Icons::MorePlus, values);
  auto empty = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("None"), Icons::Bookmark);
  // IDs of the program's own, of every form the page takes; one it cannot
  // carry is refused before it reaches any script.
  press->ID(QStringLiteral("press_1"));
  menu->ID(QStringLiteral("Menu2"));
  for (const QString& id : kestova::test::HostileIDs())
    EXPECT_THROW(picture->ID(id), fw::InvalidArgumentException) << id.toStdString();
  auto section = fw::New<KestovaEditorToolbarSection>(
      QStringLiteral("Custom"), std::initializer_list<fw::Ref<KestovaEditorToolbarItem>>{press, picture, menu, empty});
  host->calls.clear();
  host->toolbar->AddAt(0, section);
  EXPECT_EQ(host->calls, QStringList{QStringLiteral("updateToolbar")});

  const auto button = [](const fw::Ref<KestovaEditorToolbarItem>& item) {
    return QStringLiteral(".sun-editor button[data-command='") + item->ID() + QStringLiteral("']");
  };
  ASSERT_TRUE(WaitUntil([&] {
    return truth(QStringLiteral("document.querySelector(\"") + button(empty) + QStringLiteral("\") !== null;"));
  }));
  EXPECT_EQ(text(QStringLiteral("document.querySelector(\"") + button(press) + QStringLiteral(" i\").className;")),
            QStringLiteral("fas fa-adjust"));
  EXPECT_EQ(text(QStringLiteral("document.querySelector(\"") + button(picture) +
                 QStringLiteral(" img\").getAttribute('src');")),
            address);

  // A press reports the button.
  Dispatch(button(press), QStringLiteral("click"));
  flush();
  EXPECT_TRUE(host->events.contains(QStringLiteral("customButtonAction [\"") + press->ID() + QStringLiteral("\"]")))
      << host->events.join(QLatin1Char('|')).toStdString();

  // A menu lists its entries in order; a choice reports the entry's mark-up.
  Dispatch(button(menu), QStringLiteral("click"));
  EXPECT_EQ(text(QStringLiteral("Array.from(editor.core.submenu.querySelectorAll('li button'))"
                                ".map(function (b) { return b.textContent; }).join('|');")),
            QStringLiteral("One|Two|Three|A & B"));
  Eval(QStringLiteral("editor.core.submenu.querySelectorAll('li button')[3].click(); true;"));
  flush();
  EXPECT_TRUE(
      host->events.contains(QStringLiteral("customSubmenu [\"") + menu->ID() + QStringLiteral("\",\"A &amp; B\"]")))
      << host->events.join(QLatin1Char('|')).toStdString();

  Dispatch(button(empty), QStringLiteral("click"));
  EXPECT_EQ(Eval(QStringLiteral("editor.core.submenu.querySelectorAll('li').length;")), Variant(0));
  EXPECT_EQ(Eval(kestova::test::NoIDRanScript()), Variant(true));
}

}  // namespace
