/*
 * Shows the same kind of notice for HTMLtoPDF, with PdfNotice::Build doing the layout and
 * lblAbout_ keeping the label.
 */
#include "demos/pdf/wndHTMLtoPDF.h"

#include "demos/pdf/PdfNotice.h"

wndHTMLtoPDF::wndHTMLtoPDF(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  lblAbout_ = PdfNotice::Build(*this, QStringLiteral("HTMLtoPDF"),
                               QStringLiteral(
      "HTMLtoPDF turns an HTML document into a PDF document."));
}

wndHTMLtoPDF::~wndHTMLtoPDF() = default;
