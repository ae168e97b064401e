#pragma once
// The seam between Printing.cpp and the module kestova_fw_print
// (print/QtPrinter.cpp), which holds Qt's print support and is loaded with
// the first print job. Linked, the print support library bound its symbols at
// every start of every program that draws, though only a print uses it.
// The module implements the virtual functions and calls nothing of ours.

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace fw {

// One job's printer.
class PrinterEngine {
 public:
  virtual ~PrinterEngine() = default;
  // What the job's painter draws on.
  virtual QPagedPaintDevice& Device() = 0;
  // Whether the job was cancelled.
  virtual bool Aborted() const = 0;
  virtual void Landscape(bool landscape) = 0;
  // Prints as PDF into the file instead of to a printer.
  virtual void PrintToPDF(const QString& path) = 0;
  // The PDF file the job prints into (PrintToPDF's, or the one the dialog's
  // "print to file" chose); empty when it prints to a printer. The printer
  // itself never writes it: the job writes the document whole.
  virtual QString OutputFile() const = 0;
  // The page and the resolution chosen for the job.
  virtual QPageLayout PageLayout() const = 0;
  virtual int Resolution() const = 0;
  // The print dialog on this printer; whether it was accepted.
  virtual bool ShowDialog() = 0;
  // The page's printable area, in points.
  virtual QRectF PaintRectPoints() const = 0;
};

// A new printer at high resolution.
using PrinterEngineFactory = PrinterEngine* (*)();
inline constexpr char kPrinterEngineFactoryName[] = "kestova_new_printer_engine";

}  // namespace fw
