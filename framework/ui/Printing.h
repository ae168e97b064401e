#pragma once
// Printing and PDF documents: a paged Graphics in points, over Qt's printer
// or PDF writer.
//
// PDFDocument draws into memory and writes the file at Save (A4 portrait,
// no margins, one point per unit). PrinterSetup::ShowPrinterDialog shows the
// print dialog and answers a PrintJob whose Graphics draws the first page;
// the job prints at Finish. Pages follow with NextPage.
//
// A job that prints to a file (the dialog's "print to file") draws into
// memory too, and Finish writes the document whole: the old file stays as
// it was until the new one is on the disk, and a failure reaches the caller
// of Finish. Qt's printer would cut the file at its start and check none of
// its writes, so a full disk left a broken file that looked printed.
//
// Test seam: PrinterSetup::SetDialogAnswerer answers the dialog instead of
// showing it: a file prints as PDF into that file, Nil cancels.

#include "framework/core/Ref.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Answerer.h"

#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace fw {

class FolderItem;
class PrinterEngine;

class PagedGraphics : public Graphics {
 public:
  // printer: the print job's, none for a PDF document.
  PagedGraphics(QPainter& painter, QPagedPaintDevice& device, double widthPoints, double heightPoints,
                double pointScale, const PrinterEngine* printer = nullptr);
  // Ends the page and starts the next; the drawing settings stay.
  void NextPage();
  // Pages begun so far, the first included.
  int PageCount() const { return pages_; }
  // Whether the printer's job was cancelled (never for a PDF document).
  bool PrintingCancelled() const;

 private:
  QPagedPaintDevice& device_;
  const PrinterEngine* printer_;
  int pages_ = 1;
};

class PDFDocument : public Object {
 public:
  PDFDocument();
  ~PDFDocument() override;

  // The first page, then whatever NextPage begins.
  PagedGraphics& Graphics();
  // Finishes the document and writes it to the file (replacing it
  // atomically); drawing ends here. Raises NilObjectException for Nil and
  // IOException when the file cannot be written. A second Save writes the
  // same document again.
  void Save(const Ref<FolderItem>& file);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

class PrintJob : public Object {
 public:
  // Released unfinished, a job still sends its pages to a printer, but
  // writes no file: a drawing that failed half-way replaces nothing.
  ~PrintJob() override;
  PagedGraphics& Graphics();
  // Ends the job: the pages go to the printer, or the file is written whole
  // (replacing it atomically). Raises IOException when the printer refuses
  // the job or the file cannot be written; the old file is then as it was.
  // Drawing ends here; a second call does nothing. A job nothing was drawn
  // into prints nothing.
  void Finish();

 private:
  friend class PrinterSetup;
  PrintJob();
  struct Impl;
  std::unique_ptr<Impl> d_;
};

class PrinterSetup : public Object {
 public:
  // The print dialog with this setup's settings; Nil when cancelled.
  Ref<PrintJob> ShowPrinterDialog();
  // Pages turned sideways; False for a new setup.
  bool Landscape() const { return landscape_; }
  void Landscape(bool value) { landscape_ = value; }

  using DialogAnswer = Ref<FolderItem>();
  static Answerer<DialogAnswer>& DialogAnswerer();

 private:
  bool landscape_ = false;
};

}  // namespace fw
