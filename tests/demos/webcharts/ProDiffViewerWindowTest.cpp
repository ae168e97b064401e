// The text diff window opened from its card: the frame, the comparison of
// the sample listings, the resize layout of the two text areas, the mode
// and context controls, and "Print" / "PDF" with answered dialogs.

#include "app/shell/FileTypeSets.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "demos/webcharts/windowProDiffViewer.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Printing.h"
#include "tests/demos/webcharts/WebChartsWindowSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

using webchartstest::WaitFor;
using webchartstest::WebChartsWindow;

namespace {

using Range = KestovaProDiffViewerRange;

// Drives the text diff window through its own controls and answers its save and print dialogs from
// fields, so no test waits for a user. SetUp installs the two answerers, opens the window and
// waits for the first comparison; a test then sets saveAnswer or printAnswer, presses a segment,
// and reads the recorded titles, filters and dialog count, the base fixture's messages or the
// files in the temporary directory. Comparisons run on a worker, so a test that reads the result
// after changing a text must call settle first.
class ProDiffViewerWindow : public WebChartsWindow {
 protected:
  void SetUp() override {
    WebChartsWindow::SetUp();
    // As the program's start-up does.
    if (!PDFFileTypeGroup::PDFdocument()) PDFFileTypeGroup::Initialize();
    // The answerer returns saveAnswer as it stands when the dialog is shown, so a test must set it
    // before pressing the button. The lambda captures this fixture, which is why TearDown has to
    // take it out again.
    previousSave_ = fw::SaveFileDialog::SetAnswerer([this](const fw::SaveFileDialog& d) {
      saveTitles << d.Title();
      saveFilters << d.NameFilters().join(QLatin1Char(';'));
      return saveAnswer;
    });
    previousPrint_ = fw::PrinterSetup::DialogAnswerer().Replace([this] {
      ++printDialogs;
      return printAnswer;
    });
    w = Open<windowProDiffVIewer>(QStringLiteral("ProDiffViewer"));
    ASSERT_NE(w, nullptr);
    // Every test starts with the samples' comparison installed, or fails here and never runs its
    // body.
    ASSERT_TRUE(settle());
  }
  // Undoes SetUp in reverse order. The previous answerers go back before the fixture is destroyed,
  // since the installed ones point into it.
  void TearDown() override {
    fw::PrinterSetup::DialogAnswerer().Replace(std::move(previousPrint_));
    fw::SaveFileDialog::SetAnswerer(std::move(previousSave_));
    WebChartsWindow::TearDown();
  }
  // Until the viewer's comparison is installed.
  bool settle() {
    return WaitFor([this] { return !w->diff()->isLoading(); });
  }
  // Keeps the viewer's order and drops unchanged ranges and hunk headers, leaving additions,
  // deletions and both ends of moves. The result describes the current texts only once settle has
  // returned true.
  std::vector<fw::Ref<Range>> changes() const {
    std::vector<fw::Ref<Range>> out;
    for (const auto& r : w->diff()->diffs())
      if (r->Type != Range::ChangeTypes::Unchanged && !r->IsHunkHeader()) out.push_back(r);
    return out;
  }
  QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

  windowProDiffVIewer* w = nullptr;
  QTemporaryDir dir;
  // Null stands for a cancelled dialog, and both answers start out null.
  fw::Ref<fw::FolderItem> saveAnswer;
  fw::Ref<fw::FolderItem> printAnswer;
  QStringList saveTitles, saveFilters;
  int printDialogs = 0;

 private:
  fw::SaveFileDialog::AnswerFunction previousSave_;
  std::function<fw::Ref<fw::FolderItem>()> previousPrint_;
};

TEST_F(ProDiffViewerWindow, FrameAndControls) {
  EXPECT_EQ(w->Title(), QStringLiteral("ProDiffViewer"));
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(600, 568));
  // Margins of 20 leave 600 - 40 = 560 for the width, and 278 + 272 = 550 ends 18 above the
  // window's bottom edge.
  EXPECT_EQ(QRect(w->diff()->Left(), w->diff()->Top(), w->diff()->Width(), w->diff()->Height()),
            QRect(20, 278, 560, 272));
  EXPECT_EQ(w->menuMode()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->TextField1()->Text(), QStringLiteral("3"));
  EXPECT_EQ(w->SegmentedButton1()->SegmentAt(0)->Caption(), QStringLiteral("Print"));
  EXPECT_EQ(w->SegmentedButton1()->SegmentAt(1)->Caption(), QStringLiteral("PDF"));
  // The position in this list is the expected tab index, so the order of the names matters.
  const char* order[] = {"diff",         "valueBase",  "valueCompare",  "menuMode",
                         "labelContext", "TextField1", "labelContext1", "SegmentedButton1"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(demotest::ControlOf(w, QString::fromLatin1(order[i]))->TabIndex(), i) << order[i];
}

TEST_F(ProDiffViewerWindow, TheSampleListingsDifferByTheirFourEdits) {
  const QStringList base = windowProDiffVIewer::SampleBaseText().split(QLatin1Char('\n'));
  const QStringList compare = windowProDiffVIewer::SampleCompareText().split(QLatin1Char('\n'));
  ASSERT_EQ(base.size(), 100);
  ASSERT_EQ(compare.size(), 100);
  EXPECT_EQ(base[0], QStringLiteral("Private Sub buildDiff()"));
  EXPECT_EQ(compare[0], QStringLiteral("Private Sub buildADiff()"));
  EXPECT_EQ(base[10], QStringLiteral("        dr.LineStart = 0"));
  EXPECT_EQ(compare[12], QStringLiteral("        diffs.Add(dr)"));
  EXPECT_EQ(compare[13], base[10]);
  EXPECT_EQ(compare.mid(10, 3), base.mid(11, 3));
  EXPECT_EQ(compare[19], QString(base[19]).replace(QLatin1String("baseLines"), QLatin1String("baseALines")));
  EXPECT_EQ(compare[23], QString(base[23]).replace(QLatin1String("Integer"), QLatin1String("InAteger")));
  EXPECT_NE(compare[19], base[19]);
  EXPECT_NE(compare[23], base[23]);
  EXPECT_EQ(compare.mid(24), base.mid(24));
  EXPECT_EQ(base.last(), QStringLiteral("End Sub"));
  // Two spaces a level.
  for (const QString& line : base) {
    // The indent is the length lost when leading spaces are removed: four spaces before "x" give 5
    // - 1 = 4.
    const qsizetype indent = line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size();
    EXPECT_EQ(indent % 2, 0) << line.toStdString();
  }
}

TEST_F(ProDiffViewerWindow, OpensComparingTheSamplesInline) {
  KestovaProDiffViewer* viewer = w->diff();
  EXPECT_EQ(viewer->TextBase(), windowProDiffVIewer::SampleBaseText());
  EXPECT_EQ(viewer->TextCompare(), windowProDiffVIewer::SampleCompareText());
  EXPECT_EQ(viewer->Mode(), KestovaProDiffViewer::Modes::Inline);
  EXPECT_EQ(viewer->ChangeContextLines(), 3);
  // Type:line of every change (the viewer counts added lines from 0): the
  // three edits as a deletion and an addition each, and both ends of the move.
  QStringList seen;
  for (const auto& r : changes()) seen << QStringLiteral("%1:%2").arg(int(r->Type)).arg(r->LineStart);
  // Type 2 is a deletion, 1 an addition and 3 a move. The edit at index 19 reads 2:20 and 1:19, as
  // deletions count lines from 1 and additions from 0. Both ends of the move count from 1, so
  // indexes 10 and 13 appear as 11 and 14.
  EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("2:1 1:0 3:11 3:14 2:20 1:19 2:24 1:23"));
  const auto moved = changes()[2];
  EXPECT_TRUE(moved->Content.startsWith(QLatin1String("        dr.LineStart = 0"))) << moved->Content.toStdString();
  EXPECT_TRUE(changes()[1]->Content.contains(QLatin1String("buildADiff")));
  EXPECT_TRUE(changes()[5]->Content.contains(QLatin1String("baseALines")));
  EXPECT_TRUE(changes()[7]->Content.contains(QLatin1String("InAteger")));
}

TEST_F(ProDiffViewerWindow, ModeAndContextFollowTheirControls) {
  // The row already shown starts no comparison.
  const fw::Thread* worker = w->diff()->loadingThread().get();
  w->menuMode()->SelectedRowIndex(0);
  EXPECT_EQ(w->diff()->loadingThread().get(), worker);
  EXPECT_FALSE(w->diff()->isLoading());
  w->menuMode()->SelectedRowIndex(1);
  EXPECT_EQ(w->diff()->Mode(), KestovaProDiffViewer::Modes::SideBySide);
  w->menuMode()->SelectedRowIndex(0);
  EXPECT_EQ(w->diff()->Mode(), KestovaProDiffViewer::Modes::Inline);
  // The mode reads back at once, but the comparison may still be running, so it is awaited before
  // the context is edited.
  ASSERT_TRUE(settle());
  // An empty field counts as 0 context lines, and leading zeros are dropped, so "007" gives 7.
  w->TextField1()->Text(QString());
  EXPECT_EQ(w->diff()->ChangeContextLines(), 0);
  w->TextField1()->Text(QStringLiteral("007"));
  EXPECT_EQ(w->diff()->ChangeContextLines(), 7);
  w->TextField1()->Text(QStringLiteral("10"));
  EXPECT_EQ(w->diff()->ChangeContextLines(), 10);
  // Each edit of an area goes to the viewer at once.
  w->valueBase()->Text(QStringLiteral("a"));
  EXPECT_EQ(w->diff()->TextBase(), QStringLiteral("a"));
  w->valueCompare()->Text(QStringLiteral("b"));
  EXPECT_EQ(w->diff()->TextCompare(), QStringLiteral("b"));
}

// One window width with the layout expected from it. The expected numbers follow from three gaps
// of 20: each area takes (width - 60) / 2, rounded down, and the right one starts at that width
// plus 40. For 800 this gives 370 and 410.
struct WidthCase {
  int width, compareLeft, areaWidth;
};

class ProDiffViewerWidths : public ProDiffViewerWindow, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ProDiffViewerWidths, TheAreasShareTheWidth) {
  w->Width(GetParam().width);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->valueBase()->Left(), 20);
  EXPECT_EQ(w->valueBase()->Width(), GetParam().areaWidth);
  EXPECT_EQ(w->valueCompare()->Left(), GetParam().compareLeft);
  EXPECT_EQ(w->valueCompare()->Width(), GetParam().areaWidth);
}

// At 601 the odd pixel goes to neither area, so the widths match those for 600. At 64 only 4
// pixels remain to share, 2 for each area.
INSTANTIATE_TEST_SUITE_P(Window, ProDiffViewerWidths,
                         ::testing::Values(WidthCase{800, 410, 370}, WidthCase{601, 310, 270}, WidthCase{64, 42, 2},
                                           WidthCase{600, 310, 270}));

TEST_F(ProDiffViewerWindow, WithoutAComparisonNothingPrintsAndThePDFSaysSo) {
  w->valueBase()->Text(QString());
  w->valueCompare()->Text(QString());
  ASSERT_TRUE(settle());
  ASSERT_TRUE(w->diff()->diffs().empty());
  // Segment 0 prints and segment 1 writes the PDF. With no ranges, printing stops before its
  // dialog, while the PDF button still asks for a name and only then reports that nothing was
  // written.
  w->SegmentedButton1()->Press(0);
  EXPECT_EQ(printDialogs, 0);
  saveAnswer = fw::FolderItem::FromPath(path("empty.pdf"));
  w->SegmentedButton1()->Press(1);
  EXPECT_EQ(saveTitles, QStringList{QStringLiteral("Save As PDF")});
  EXPECT_FALSE(QFile::exists(path("empty.pdf")));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QLatin1String("Nothing was written"))) << messages[0].toStdString();
}

TEST_F(ProDiffViewerWindow, CancellingTheSaveWritesAndShowsNothing) {
  saveAnswer = nullptr;
  w->SegmentedButton1()->Press(1);
  EXPECT_EQ(saveTitles.size(), 1);
  EXPECT_TRUE(saveFilters[0].contains(QLatin1String("(*.pdf)"))) << saveFilters[0].toStdString();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProDiffViewerWindow, ThePDFIsWrittenUnderTheChosenName) {
  saveAnswer = fw::FolderItem::FromPath(path("out.pdf"));
  w->SegmentedButton1()->Press(1);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  // Comparing the whole listing also shows that no other file was left beside the PDF.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path("out.pdf"), QStringLiteral("-")});
  // This needs the pdftotext program on the machine: if it cannot start, the wait returns false
  // and the test fails. The final "-" argument sends the text to standard output.
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString listing = QString::fromUtf8(text.readAllStandardOutput());
  // (The PDF's text may join "ff" into one ligature.)
  EXPECT_TRUE(listing.contains(QLatin1String("buildADi"))) << listing.left(400).toStdString();
  // Looks for a digit, the marker and then some text, as in "1 + Private", once each for added,
  // deleted and moved lines. The marker is escaped because a bare plus would be read as a
  // quantifier.
  for (const char* marker : {"+", "-", "m"})
    EXPECT_TRUE(listing.contains(QRegularExpression(
        QStringLiteral("\\d\\s+%1\\s+\\S").arg(QRegularExpression::escape(QString::fromLatin1(marker))))))
        << marker << listing.toStdString();
}

// A target under a plain file cannot be made, whoever runs the test.
TEST_F(ProDiffViewerWindow, AFileThatCannotBeWrittenIsReported) {
  // Opening for writing creates the file, which then stands where the target path needs a
  // directory.
  QFile plain(path("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  saveAnswer = fw::FolderItem::FromPath(path("plain.txt/out.pdf"));
  w->SegmentedButton1()->Press(1);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QLatin1String("could not be written"))) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(path("plain.txt/out.pdf"))) << messages[0].toStdString();

  printAnswer = fw::FolderItem::FromPath(path("plain.txt/printed.pdf"));
  w->SegmentedButton1()->Press(0);
  EXPECT_EQ(printDialogs, 1);
  // Messages pile up over the test, so the print failure is the second one.
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[1].startsWith(QLatin1String("The comparison could not be printed")))
      << messages[1].toStdString();
}

TEST_F(ProDiffViewerWindow, PrintingGoesThroughThePrintDialog) {
  printAnswer = fw::FolderItem::FromPath(path("printed.pdf"));
  w->SegmentedButton1()->Press(0);
  EXPECT_EQ(printDialogs, 1);
  EXPECT_TRUE(QFile::exists(path("printed.pdf")));
  // A cancelled print dialog is still counted, but it brings up no message.
  printAnswer = nullptr;
  w->SegmentedButton1()->Press(0);
  EXPECT_EQ(printDialogs, 2);
  EXPECT_TRUE(messages.isEmpty());
}

// The worker may still run when the window goes.
TEST_F(ProDiffViewerWindow, ClosingDuringAComparisonIsSafe) {
  w->valueCompare()->Text(windowProDiffVIewer::SampleCompareText() + QStringLiteral("\nmore"));
  w->Close();
  // The condition is never true, so this runs the full 300 milliseconds and gives a late worker
  // time to finish. It leaves w alone, as the window has been closed.
  WaitFor([] { return false; }, 300);
  SUCCEED();
}

}  // namespace
