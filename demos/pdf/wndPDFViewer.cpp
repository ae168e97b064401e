/*
 * Builds a window around a single notice label, which PdfNotice::Build makes from the product's
 * name and its description.
 */
#include "demos/pdf/wndPDFViewer.h"

#include "demos/pdf/PdfNotice.h"

wndPDFViewer::wndPDFViewer(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  lblAbout_ = PdfNotice::Build(*this, QStringLiteral("PDFViewer"),
                               QStringLiteral(
      "PDFViewer shows PDF files in a window, page by page."));
}

wndPDFViewer::~wndPDFViewer() = default;
