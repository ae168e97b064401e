// PDF documents and the print dialog's seam: pages in points, written on
// Save, printed as PDF when the seam answers with a file.

#include "framework/io/FolderItem.h"
#include "framework/ui/Printing.h"
#include "framework/core/Exceptions.h"
#include "tests/support/SpecialFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const fw::Ref<fw::FolderItem>& file) {
  QFile f(file->NativePath());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page objects of a PDF written by Qt (the page tree is "/Type /Pages").
int PageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

TEST(PrintingTest, APDFDocumentIsA4InPointsAndWritesItsPagesOnSave) {
  auto document = fw::New<fw::PDFDocument>();
  fw::PagedGraphics& g = document->Graphics();
  EXPECT_NEAR(g.Width(), 595.3, 0.5);
  EXPECT_NEAR(g.Height(), 841.9, 0.5);
  g.DrawText(QStringLiteral("one"), 36, 45);
  g.NextPage();
  g.DrawText(QStringLiteral("two"), 36, 45);
  g.NextPage();
  EXPECT_EQ(g.PageCount(), 3);
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  document->Save(file);
  const QByteArray pdf = Bytes(file);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(PageCount(pdf), 3);
  EXPECT_THROW(document->Save(nullptr), fw::NilObjectException);
  EXPECT_THROW(document->Graphics(), fw::UnsupportedOperationException);
}

// A save on a full disk raises and leaves the old file as it was; with
// room again the same document is written.
TEST(PrintingTest, APDFSavedOnAFullDiskRaisesAndKeepsTheOldFile) {
  auto document = fw::New<fw::PDFDocument>();
  document->Graphics().DrawText(QStringLiteral("one"), 36, 45);
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  {
    QFile old(file->NativePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old document");
  }
  {
    kestova::test::FullDisk disk(0);
    EXPECT_THROW(document->Save(file), fw::IOException);
  }
  EXPECT_EQ(Bytes(file), QByteArray("old document"));
  document->Save(file);
  EXPECT_TRUE(Bytes(file).startsWith("%PDF-"));
}

// The job writes its file at Finish; one released unfinished (its drawing
// failed half-way) leaves the file as it was.
TEST(PrintingTest, TheDialogSeamPrintsIntoItsFileOrCancels) {
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  auto previous = fw::PrinterSetup::DialogAnswerer().Replace([&] { return file; });
  {
    const auto job = fw::New<fw::PrinterSetup>()->ShowPrinterDialog();
    ASSERT_TRUE(job);
    job->Graphics().DrawText(QStringLiteral("unfinished"), 36, 45);
  }
  EXPECT_TRUE(Bytes(file).isEmpty());
  {
    const auto job = fw::New<fw::PrinterSetup>()->ShowPrinterDialog();
    ASSERT_TRUE(job);
    job->Graphics().DrawText(QStringLiteral("printed"), 36, 45);
    job->Finish();
    job->Finish();
    EXPECT_THROW(job->Graphics(), fw::UnsupportedOperationException);
  }
  EXPECT_TRUE(Bytes(file).startsWith("%PDF-"));
  fw::PrinterSetup::DialogAnswerer().Replace([] { return fw::Ref<fw::FolderItem>(); });
  EXPECT_FALSE(fw::New<fw::PrinterSetup>()->ShowPrinterDialog());
  fw::PrinterSetup::DialogAnswerer().Replace(std::move(previous));
}

TEST(PrintingTest, ALandscapeSetupTurnsThePagesAndAPDFJobIsNeverCancelled) {
  const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  auto previous = fw::PrinterSetup::DialogAnswerer().Replace([&] { return file; });
  for (bool landscape : {false, true}) {
    const auto setup = fw::New<fw::PrinterSetup>();
    EXPECT_FALSE(setup->Landscape());
    setup->Landscape(landscape);
    const auto job = setup->ShowPrinterDialog();
    ASSERT_TRUE(job);
    const fw::PagedGraphics& g = job->Graphics();
    EXPECT_EQ(g.Width() > g.Height(), landscape);
    EXPECT_FALSE(g.PrintingCancelled());
  }
  fw::PrinterSetup::DialogAnswerer().Replace(std::move(previous));
}

}  // namespace
