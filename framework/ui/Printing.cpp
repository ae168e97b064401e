/*
 * Draws paged output through one QPainter that stays open across the pages, either into a
 * QPdfWriter backed by memory or onto a printer engine's device. Document and job both start the
 * painter at the first Graphics call, hand out the same PagedGraphics until they finish, and
 * refuse drawing afterwards. Finishing releases the graphics, ends the painter and closes the
 * buffer, in that order, before the bytes go to WriteWhole. A job reads its target from the
 * printer at the first Graphics call, so the dialog has to be through by then.
 */
#include "framework/ui/Printing.h"

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"
#include "framework/core/LibraryBeside.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/PrinterEngine.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace fw {

namespace {
// A painter over the device in points: Graphics units are 1/72 inch
// whatever the device's resolution.
double pointScaleOf(QPagedPaintDevice& device) {
  const int dpi = device.logicalDpiY();
  // At 600 dpi this gives 600 / 72 = 8.33 device pixels per point, at 72 dpi exactly 1; without a
  // positive dpi the device is drawn unscaled.
  return dpi > 0 ? dpi / 72.0 : 1.0;
}

// Qt's print support, loaded with the first print job.
PrinterEngineFactory printerFactory() {
  static const PrinterEngineFactory factory = reinterpret_cast<PrinterEngineFactory>(ResolveBeside(
      reinterpret_cast<const void*>(&pointScaleOf), QStringLiteral(KESTOVA_PRINT_MODULE), kPrinterEngineFactoryName));
  return factory;
}
}  // namespace

PagedGraphics::PagedGraphics(QPainter& painter, QPagedPaintDevice& device, double widthPoints, double heightPoints,
                             double pointScale, const PrinterEngine* printer)
    : Graphics(painter, widthPoints, heightPoints, pointScale), device_(device), printer_(printer) {}

bool PagedGraphics::PrintingCancelled() const { return printer_ && printer_->Aborted(); }

void PagedGraphics::NextPage() {
  device_.newPage();
  ++pages_;
}

// ---- PDF documents ----------------------------------------------------------

struct PDFDocument::Impl {
  // The order matters: members are destroyed in reverse, so the painter goes before the writer it
  // draws on, the writer before its buffer, and the buffer before the bytes it points to.
  QByteArray bytes;
  QBuffer buffer{&bytes};
  std::optional<QPdfWriter> writer;
  QPainter painter;
  std::unique_ptr<PagedGraphics> graphics;
  bool finished = false;
};

PDFDocument::PDFDocument() : d_(std::make_unique<Impl>()) {
  d_->buffer.open(QIODevice::WriteOnly);
  d_->writer.emplace(&d_->buffer);
  d_->writer->setResolution(72);
  d_->writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

PDFDocument::~PDFDocument() {
  d_->graphics.reset();
  if (d_->painter.isActive()) d_->painter.end();
}

PagedGraphics& PDFDocument::Graphics() {
  if (d_->finished) throw UnsupportedOperationException(QStringLiteral("The PDF document was saved"));
  if (!d_->graphics) {
    if (!d_->painter.begin(&*d_->writer)) throw IOException(QStringLiteral("Cannot draw into the PDF document"));
    // The writer's 72 dpi makes this 1, so the painter needs no scale call here, unlike a print
    // job's.
    const double s = pointScaleOf(*d_->writer);
    const QRectF page = d_->writer->pageLayout().fullRectPoints();
    d_->graphics = std::make_unique<PagedGraphics>(d_->painter, *d_->writer, page.width(), page.height(), s);
  }
  return *d_->graphics;
}

void PDFDocument::Save(const Ref<FolderItem>& file) {
  if (!file) throw NilObjectException(QStringLiteral("No file to save the PDF document to"));
  if (!d_->finished) {
    if (!d_->graphics) Graphics();  // an untouched document still has its one page
    d_->graphics.reset();
    d_->painter.end();
    d_->buffer.close();
    // Set before the write, so a Save that fails on the disk can be called again, also with
    // another file, and writes the same bytes.
    d_->finished = true;
  }
  QString why;
  if (!WriteWhole(file->NativePath(), d_->bytes, why))
    throw IOException(QStringLiteral("Cannot write the PDF file %1: %2").arg(file->NativePath(), why));
}

// ---- Printing ---------------------------------------------------------------

struct PrintJob::Impl {
  // Declared first and so destroyed last: the painter may draw on this printer's device.
  std::unique_ptr<PrinterEngine> printer{printerFactory()()};
  // A print to a file: the document, drawn in memory.
  QString file;
  QByteArray bytes;
  QBuffer buffer{&bytes};
  std::optional<QPdfWriter> writer;
  QPainter painter;
  std::unique_ptr<PagedGraphics> graphics;
  bool finished = false;

  // Ends the drawing; whether the device took it.
  bool end() {
    graphics.reset();
    return !painter.isActive() || painter.end();
  }
};

PrintJob::PrintJob() : d_(std::make_unique<Impl>()) {}

PrintJob::~PrintJob() {
  if (d_->finished) return;
  d_->end();
}

PagedGraphics& PrintJob::Graphics() {
  if (d_->finished) throw UnsupportedOperationException(QStringLiteral("The print job has finished"));
  if (!d_->graphics) {
    d_->file = d_->printer->OutputFile();
    QPagedPaintDevice* device = &d_->printer->Device();
    QRectF page = d_->printer->PaintRectPoints();
    if (!d_->file.isEmpty()) {
      // The printer's page and resolution, into memory.
      d_->buffer.open(QIODevice::WriteOnly);
      d_->writer.emplace(&d_->buffer);
      d_->writer->setResolution(d_->printer->Resolution());
      d_->writer->setPageLayout(d_->printer->PageLayout());
      device = &*d_->writer;
      page = d_->writer->pageLayout().paintRect(QPageLayout::Point);
    }
    if (!d_->painter.begin(device)) throw IOException(QStringLiteral("Cannot start printing"));
    const double s = pointScaleOf(*device);
    d_->painter.scale(s, s);
    d_->graphics =
        std::make_unique<PagedGraphics>(d_->painter, *device, page.width(), page.height(), s, d_->printer.get());
  }
  return *d_->graphics;
}

void PrintJob::Finish() {
  if (d_->finished) return;
  // Set before anything can throw: after a failure neither a second Finish nor the destructor
  // tries again.
  d_->finished = true;
  // Read before end(), which leaves the painter inactive and would hide whether drawing had begun.
  const bool drawn = d_->painter.isActive();
  const bool ended = d_->end();
  // The name is also empty when Graphics was never called; end() then answers true and nothing is
  // raised.
  if (d_->file.isEmpty()) {
    if (!ended) throw IOException(QStringLiteral("The printer did not take the print job"));
    return;
  }
  if (!drawn) return;
  d_->buffer.close();
  // Stands as the reason when ended is false, since || then skips WriteWhole.
  QString why = QStringLiteral("the document could not be finished");
  if (!ended || !WriteWhole(d_->file, d_->bytes, why))
    throw IOException(QStringLiteral("Cannot write the PDF file %1: %2").arg(d_->file, why));
}

Answerer<PrinterSetup::DialogAnswer>& PrinterSetup::DialogAnswerer() {
  static Answerer<DialogAnswer> answerer;
  return answerer;
}

Ref<PrintJob> PrinterSetup::ShowPrinterDialog() {
  // The constructor is private, out of std::make_shared's reach, so this friend calls new itself.
  Ref<PrintJob> job(std::shared_ptr<PrintJob>(new PrintJob));
  PrinterEngine& printer = *job->d_->printer;
  printer.Landscape(landscape_);
  if (DialogAnswerer()) {
    const Ref<FolderItem> file = DialogAnswerer()();
    if (!file) return {};
    printer.PrintToPDF(file->NativePath());
    return job;
  }
  if (!printer.ShowDialog()) return {};
  return job;
}

}  // namespace fw
