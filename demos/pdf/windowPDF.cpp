/*
 * Shows a fixed notice describing the PDF product; the constructor leaves all layout to
 * PdfNotice::Build and keeps the label it returns.
 */
#include "demos/pdf/windowPDF.h"

#include "demos/pdf/PdfNotice.h"

windowPDF::windowPDF(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  lblAbout_ = PdfNotice::Build(*this, QStringLiteral("PDF"),
                               QStringLiteral(
      "PDF makes PDF documents: a program records drawing, text, pictures, form fields and "
      "tables page by page, and PDF writes them out as one document."));
}

windowPDF::~windowPDF() = default;
