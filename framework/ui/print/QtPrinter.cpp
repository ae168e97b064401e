// The module kestova_fw_print: a print job's printer over Qt's print support
// (PrinterEngine.h).

#include "framework/ui/PrinterEngine.h"

#include "framework/core/FreeAfterWaits.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

namespace {

class QtPrinter final : public fw::PrinterEngine {
 public:
  QPagedPaintDevice& Device() override { return printer_; }
  bool Aborted() const override { return printer_.printerState() == QPrinter::Aborted; }
  void Landscape(bool landscape) override {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  void PrintToPDF(const QString& path) override {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
  }
  QString OutputFile() const override {
    return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
  }
  QPageLayout PageLayout() const override { return printer_.pageLayout(); }
  int Resolution() const override { return printer_.resolution(); }
  bool ShowDialog() override {
    QPrintDialog dialog(&printer_);
    // Its loop may close the window that asked: nothing is freed under it.
    const fw::RunningWait running;
    return dialog.exec() == QDialog::Accepted;
  }
  QRectF PaintRectPoints() const override { return printer_.pageLayout().paintRect(QPageLayout::Point); }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

extern "C" Q_DECL_EXPORT fw::PrinterEngine* kestova_new_printer_engine() { return new QtPrinter; }

// The module's factory has the seam's type.
static_assert(std::is_same_v<decltype(&kestova_new_printer_engine), fw::PrinterEngineFactory>);
