// The board's real page: head, container, start-up, layout switch, life
// cycle, theme and dark mode (light and dark test palettes), and the column
// width classes on column elements in the page.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;

class KanbanPage : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    palette_ = QApplication::palette();
    setPalette(false);
  }
  void TearDown() override {
    QApplication::setPalette(palette_);
    QCoreApplication::processEvents();
    WebPageTest::TearDown();
  }
  static void setPalette(bool dark) {
    QPalette p(dark ? QColor(0x20, 0x20, 0x20) : QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    QApplication::setPalette(p);
    QCoreApplication::processEvents();
  }
  TestBoard* open(int width = 600, int height = 400) {
    board = Add<TestBoard>(width, height);
    WaitReady();
    return board;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  QString theme() { return text(QStringLiteral("document.getElementById('theme').textContent;")); }
  // Every message sent so far has arrived once the mark has.
  QStringList messages() {
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = board->Messages();
    list.removeAll(QStringLiteral("flush []"));
    return list;
  }

  TestBoard* board = nullptr;
  QPalette palette_;
};

TEST_F(KanbanPage, StartsWithItsContainerDragInstancesAndBothThemes) {
  open();
  EXPECT_EQ(board->onSetupHTML(),
            QStringLiteral(
                "<div id='inner' style='height:100%;width:100%;overflow:hidden;overflow:auto;padding-top:1em'></div>"));
  EXPECT_EQ(text(QStringLiteral("document.getElementById('inner').getAttribute('style');")),
            QStringLiteral("height:100%;width:100%;overflow:hidden;overflow:auto;padding-top:1em"));
  EXPECT_EQ(theme().trimmed(), board->darkThemeBlock() + QLatin1Char(' ') + board->lightThemeBlock());
  EXPECT_TRUE(theme().trimmed().startsWith(QLatin1String("@media (prefers-color-scheme: dark) {")));
  EXPECT_EQ(Eval(QStringLiteral("$('#inner').data('dragula_items').containers.length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('#inner').data('dragula_columns').containers[0].id;")), Variant("inner"));
  EXPECT_EQ(Eval(QStringLiteral("window.dragTarget;")), Variant("anywhere"));
  EXPECT_EQ(Eval(QStringLiteral("typeof window.kestovaSanitizeNodes;")), Variant("function"));
  EXPECT_EQ(Eval(QStringLiteral("$('style#customCSS').length;")), Variant(1));
  EXPECT_TRUE(board->isInitialized_);
  EXPECT_FALSE(board->darkMode_);
}

TEST_F(KanbanPage, LifeCycleEventsStayWithTheBoard) {
  int resized = 0, dropped = 0, closed = 0;
  board = Add<TestBoard>();
  board->Resized = [&] { ++resized; };
  board->FileDropped = [&](const QString&) { ++dropped; };
  board->Close = [&] { ++closed; };
  WaitReady();
  const QString url = board->URL();

  // A file dropped on the board: its load is cancelled, nothing changes.
  board->LoadURL(QStringLiteral("file:///tmp/kanban-dropped-file.html"));
  WaitUntil([] { return false; }, 300);
  EXPECT_EQ(board->URL(), url);
  EXPECT_EQ(Eval(QStringLiteral("$('#inner').length;")), Variant(1));

  // The layout switch: columns stacked below 768 pixels, side by side from it.
  EXPECT_EQ(text(QStringLiteral("document.getElementById('inner').style.display;")), QString());
  Window()->Width(800);
  board->Width(768);
  EXPECT_TRUE(WaitUntil([&] {
    return text(QStringLiteral("document.getElementById('inner').style.display;")) == QLatin1String("flex");
  }));
  board->Width(767);
  EXPECT_TRUE(
      WaitUntil([&] { return text(QStringLiteral("document.getElementById('inner').style.display;")).isEmpty(); }));
  EXPECT_EQ(Eval(QStringLiteral("window.innerWidth;")), Variant(767));

  board->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(resized, 0);
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(board->messages.empty());
}

struct HeadTheme {
  const char* theme;
  const char* inHead;  // as the page file carries it
};

class KanbanHeadTheme : public KanbanPage, public ::testing::WithParamInterface<HeadTheme> {};

// A custom theme set before the page is built is the theme element's whole
// text; one that holds a style end tag cannot end the element in the page
// file (as written, the script after it ran at page build). The queued
// theme script then writes it as text, unchanged.
TEST_P(KanbanHeadTheme, IsTheWholeThemeAndCannotEndItsElement) {
  const QString custom = QString::fromUtf8(GetParam().theme);
  board = Add<TestBoard>();
  board->CustomTheme(custom);
  EXPECT_TRUE(board->onSetupHeader().startsWith(QStringLiteral("<style id='theme'> ") +
                                                QString::fromUtf8(GetParam().inHead) + QStringLiteral(" </style>")));
  WaitReady();
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('style#theme').length;")), Variant(1));
  EXPECT_EQ(Eval(QStringLiteral("Array.from(document.querySelectorAll('script, img'))"
                                ".some(function (e) { return e.outerHTML.indexOf(\"'x'\") >= 0; });")),
            Variant(false));
  EXPECT_EQ(theme(), custom);
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(board->CustomTheme(), custom);
}

INSTANTIATE_TEST_SUITE_P(
    Kanban, KanbanHeadTheme,
    ::testing::Values(HeadTheme{".card { background: #123456; }", ".card { background: #123456; }"},
                      HeadTheme{"</style><script>triggerServerEvent('x',[])</script>",
                                "<\\/style><script>triggerServerEvent('x',[])</script>"},
                      HeadTheme{"a{}</STYLE\n><img src=x onerror=\"triggerServerEvent('x',[])\">",
                                "a{}<\\/STYLE\n><img src=x onerror=\"triggerServerEvent('x',[])\">"}));

TEST_F(KanbanPage, ThemeAndDarkMode) {
  open();
  const QString dark = board->darkThemeBlock();
  const QString light = board->lightThemeBlock();

  board->CustomTheme(QString());
  EXPECT_EQ(theme(), dark + light);

  const QString custom = QStringLiteral("/* it's \"quoted\" \\ and\r\nbroken\nover lines */ body { color: red; }");
  board->CustomTheme(custom);
  EXPECT_EQ(theme(), custom);
  EXPECT_EQ(board->CustomTheme(), custom);

  // Light system: the assigned value is not used; the light block alone,
  // over the custom theme too, which CustomTheme keeps.
  board->DarkMode(true);
  EXPECT_EQ(theme(), light);
  EXPECT_FALSE(board->DarkMode());
  EXPECT_EQ(board->CustomTheme(), custom);

  // The kit's appearance change: the dark block alone.
  setPalette(true);
  EXPECT_TRUE(WaitUntil([&] { return theme() == dark; }));
  EXPECT_TRUE(board->DarkMode());
  EXPECT_TRUE(board->darkMode_);

  // The switch waits for the theme element.
  Eval(QStringLiteral("window.keptTheme = $('style#theme').detach(); true;"));
  setPalette(false);
  WaitUntil([] { return false; }, 250);
  Eval(QStringLiteral("$('head').append(window.keptTheme); true;"));
  EXPECT_TRUE(WaitUntil([&] { return theme() == light; }));
  EXPECT_EQ(messages(), QStringList());
}

TEST_F(KanbanPage, WidthSettingsSwapTheGridClassOnEveryColumn) {
  open();
  Eval(
      QStringLiteral("$('#inner').append(\"<div id='c1' class='col-12 col-sm-6 col-md-6 col-lg-4 col-xl-3'></div>\","
                     " \"<div id='c2' class='col-12 col-sm-6 col-md-6 col-lg-4 col-xl-3'></div>\","
                     " \"<div id='fixed' style='min-width:200px;max-width:200px'></div>\"); true;"));
  const auto classes = [&](const char* id) {
    return text(QStringLiteral("document.getElementById('%1').className;").arg(QString::fromLatin1(id)));
  };
  board->ColumnsWidthMedium(25);
  for (const char* id : {"c1", "c2"})
    EXPECT_EQ(classes(id), QStringLiteral("col-12 col-sm-6 col-lg-4 col-xl-3 col-md-3")) << id;
  // A fixed-width column takes the new class like every other.
  EXPECT_EQ(classes("fixed"), QStringLiteral("col-md-3"));

  board->ColumnsWidthExtraSmall(150);
  board->ColumnsWidthExtraLarge(-3);
  EXPECT_EQ(classes("c1"), QStringLiteral("col-sm-6 col-lg-4 col-md-3 col-12 col-xl-2"));
  EXPECT_EQ(board->ColumnsWidthExtraSmall(), 100);
  EXPECT_EQ(board->ColumnsWidthExtraLarge(), 10);
  EXPECT_EQ(board->ColumnsWidthSmall(), 50);
  EXPECT_EQ(board->ColumnsWidthMedium(), 25);
  EXPECT_EQ(board->ColumnsWidthLarge(), 33);
}

}  // namespace
