// The printed listing: rows placed on pages of the PDF document, breaks
// before the bottom margin without blank pages, markers in their colours,
// and no file without a result.

#include "tests/controls/diffviewer/DiffViewerTestSupport.h"

#include "framework/io/FolderItem.h"
#include "framework/ui/Printing.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace difftest {
namespace {

// Searches the raw bytes, so it counts page objects that stand uncompressed in the file. The
// lookahead leaves out "/Type /Pages", the page tree's own nodes, and Latin-1 turns each byte into
// one character, so binary streams do no harm.
int PageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

using PrintTest = DiffViewerTest;

TEST_F(PrintTest, RowsBreakBeforeTheBottomMarginAndNoPageStartsEmpty) {
  // A line too tall for any page stands alone, with no blank page before it.
  QString huge = QString(QStringLiteral("word ")).repeated(3000);
  MakeViewer(Lines(150) + "\n" + huge, Lines(140, "C"), 400, 200, -1);
  auto document = fw::New<fw::PDFDocument>();
  fw::PagedGraphics& g = document->Graphics();
  const auto plan = viewer->printPlan(g);
  // One entry for each listed range, so the plan can be walked by the same index as diffs().
  ASSERT_EQ(plan.size(), viewer->diffs().size());
  const double H = g.Height();
  int page = 0;
  for (size_t k = 0; k < plan.size(); ++k) {
    const auto& row = plan[k];
    EXPECT_GE(row.height, 13);
    // Pages count from 0. As long as row 0 lies on page 0 this branch is entered from k = 1 on, so
    // plan[k - 1] exists.
    if (row.page != page) {
      EXPECT_EQ(row.page, page + 1) << "no page is skipped";
      EXPECT_DOUBLE_EQ(row.y, 36);
      // A break is right only if the row would have crossed the bottom margin. Were H 792, the
      // limit would be 756: after a row ending at 750, a row 13 high would reach 763 and has to
      // move on.
      EXPECT_GT(plan[k - 1].y + plan[k - 1].height + row.height, H - 36) << "the row did not fit where it was";
      page = row.page;
    }
    // A row at the very top of a page is exempt, since one taller than the page overruns the
    // margin wherever it is put.
    if (row.y > 36) {
      EXPECT_LE(row.y + row.height, H - 36);
    }
  }
  EXPECT_GE(page, 3);
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  viewer->PrintToPDF(file);
  QFile f(file->NativePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // page is the index of the last planned page, so the written file must hold one more than that.
  EXPECT_EQ(PageCount(pdf), page + 1);
}

TEST_F(PrintTest, MarkersAndCaptionsGoIntoTheListing) {
  MakeViewer("x\ny\nd", "y\nx\nn", 400, 200, -1);
  auto document = fw::New<fw::PDFDocument>();
  const auto plan = viewer->printPlan(document->Graphics());
  // The line "y" is listed twice, at its new place and at its old one. With the unchanged "x", the
  // deleted "d" and the added "n" that makes five rows.
  ASSERT_EQ(plan.size(), 5u);
  const QStringList listed = Describe(viewer->diffs());
  EXPECT_EQ(listed[0], "M 0 1 y (Moved from line 2)");
  EXPECT_EQ(listed[2], "M 2 -2 y (Moved to line 1)");
  EXPECT_EQ(KestovaProDiffViewer::PrintMarker(*viewer->diffs()[0]), "m");
  EXPECT_EQ(KestovaProDiffViewer::PrintMarker(*viewer->diffs()[3]), "-");
  EXPECT_EQ(KestovaProDiffViewer::PrintMarker(*viewer->diffs()[4]), "+");
  EXPECT_EQ(KestovaProDiffViewer::PrintMarker(*viewer->diffs()[1]), "");
}

TEST_F(PrintTest, NothingIsWrittenWithoutAResultOrAFile) {
  MakeViewer("", "");
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  // Any file already at this path has to go first, so that one found later can only come from
  // PrintToPDF.
  QFile::remove(file->NativePath());
  viewer->PrintToPDF(file);
  EXPECT_FALSE(QFile::exists(file->NativePath()));
  viewer->PrintToPDF(nullptr);
  bool asked = false;
  // Replace hands back the answerer that was set before. It is put back at the end, as this one
  // refers to the local variable asked.
  auto previous = fw::PrinterSetup::DialogAnswerer().Replace([&] {
    asked = true;
    return fw::Ref<fw::FolderItem>();
  });
  viewer->Print(nullptr);
  EXPECT_FALSE(asked) << "no dialog without a result";
  fw::PrinterSetup::DialogAnswerer().Replace(std::move(previous));
}

TEST_F(PrintTest, PrintGoesThroughTheDialog) {
  MakeViewer("a", "b");
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  auto previous = fw::PrinterSetup::DialogAnswerer().Replace([&] { return file; });
  viewer->Print(nullptr);
  // Restored before the assertion below, which leaves the test when it fails and would otherwise
  // keep an answerer that refers to the local file.
  fw::PrinterSetup::DialogAnswerer().Replace(std::move(previous));
  QFile f(file->NativePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("%PDF-"));
}

}  // namespace
}  // namespace difftest
