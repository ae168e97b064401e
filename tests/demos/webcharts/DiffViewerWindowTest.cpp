// The web diff viewer window opened from its card, without waiting for its
// pages: the frame, both viewers' places and settings, the sample texts and
// how the viewers follow the window's width.

#include "demos/webcharts/wndDiffViewer.h"
#include "tests/demos/webcharts/WebChartsWindowSupport.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"

using webchartstest::WebChartsWindow;

namespace {

// Opens a fresh window from its card before each test and keeps it in w, which the tests then read
// and resize directly. The checks compare whole frames and settings against fixed numbers, so a
// changed margin or default shows up as a failed rectangle or value. The sample texts come from
// static functions, and their own test compares them line by line without using w.
class DiffViewerWindow : public WebChartsWindow {
 protected:
  void SetUp() override {
    WebChartsWindow::SetUp();
    w = Open<wndDiffViewer>(QStringLiteral("DiffViewer"));
    // A fatal failure in SetUp skips the test body, so the tests use w without checking it for
    // null.
    ASSERT_NE(w, nullptr);
  }
  wndDiffViewer* w = nullptr;
};

QRect frameOf(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

TEST_F(DiffViewerWindow, FrameAndViewers) {
  EXPECT_EQ(w->Title(), QStringLiteral("DiffViewer"));
  EXPECT_TRUE(w->Resizeable());
  // The frames fill this size: 20 + 700 + 20 gives the width 740, and 94 + 360 + a gap of 8 + 360
  // + a margin of 20 gives the height 842.
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(740, 842));
  EXPECT_EQ(frameOf(w->diffSideBySide()), QRect(20, 94, 700, 360));
  EXPECT_EQ(frameOf(w->diffInline()), QRect(20, 462, 700, 360));
  EXPECT_EQ(w->diffSideBySide()->ViewType(), int64_t(KestovaDiffViewer::ViewTypes::SideBySide));
  EXPECT_EQ(w->diffInline()->ViewType(), int64_t(KestovaDiffViewer::ViewTypes::Inline));
  // The lower viewer comes first in the Tab order.
  EXPECT_EQ(w->diffInline()->TabIndex(), 0);
  EXPECT_EQ(w->diffSideBySide()->TabIndex(), 1);
  for (KestovaDiffViewer* v : {w->diffInline(), w->diffSideBySide()}) {
    SCOPED_TRACE(v->Name().toStdString());
    EXPECT_EQ(v->TitleBase(), QStringLiteral("Base Text"));
    EXPECT_EQ(v->TitleCompare(), QStringLiteral("Modified Text"));
    EXPECT_EQ(v->ContextSize(), 1);
    EXPECT_TRUE(v->ShowAttribution());
    EXPECT_EQ(v->TextBase(), wndDiffViewer::SampleBaseText());
    EXPECT_EQ(v->TextCompare(), wndDiffViewer::SampleModifiedText());
  }
}

TEST_F(DiffViewerWindow, SampleTextsAsGiven) {
  const QString base = wndDiffViewer::SampleBaseText(), modified = wndDiffViewer::SampleModifiedText();
  // Splitting keeps empty parts, so 28 lines mean 27 line breaks, and a break at the end would
  // count as one more, empty line. Indexes below start at 0.
  const QStringList baseLines = base.split(QLatin1Char('\n')), modifiedLines = modified.split(QLatin1Char('\n'));
  EXPECT_EQ(baseLines.size(), 28);
  EXPECT_EQ(modifiedLines.size(), 27);
  EXPECT_FALSE(base.endsWith(QLatin1Char('\n')));
  EXPECT_FALSE(modified.endsWith(QLatin1Char('\n')));
  EXPECT_EQ(baseLines[16], QStringLiteral("    "));
  EXPECT_EQ(baseLines[20], QStringLiteral("    "));
  EXPECT_EQ(modifiedLines[15], QStringLiteral("    "));
  EXPECT_TRUE(baseLines[1].isEmpty());
  EXPECT_TRUE(baseLines[25].contains(QLatin1String("reseesf!ult")));
  EXPECT_EQ(modifiedLines[20], QStringLiteral("    if current = y then break"));
  EXPECT_EQ(baseLines.last().count(QLatin1Char('"')), 6);
  EXPECT_EQ(baseLines.last(), modifiedLines.last());
}

TEST_F(DiffViewerWindow, WideningWidensBothAndKeepsTheirHeight) {
  w->Width(1000);
  w->Height(1100);
  QCoreApplication::processEvents();
  // 1000 less a margin of 20 on each side is 960. The extra height goes to neither viewer, and the
  // lower one stays at 462.
  EXPECT_EQ(frameOf(w->diffSideBySide()), QRect(20, 94, 960, 360));
  EXPECT_EQ(frameOf(w->diffInline()), QRect(20, 462, 960, 360));
  // Narrower than the opening width of 740, the same margins hold: 500 - 40 = 460.
  w->Width(500);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->diffInline()->Width(), 460);
}

}  // namespace
