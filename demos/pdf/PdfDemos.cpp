/*
 * Pairs each of the three PDF window class names with its factory and hands the list to the demo
 * library macro under the name pdf.
 */
#include "demos/pdf/PdfDemos.h"

#include "demos/pdf/windowPDF.h"
#include "demos/pdf/wndHTMLtoPDF.h"
#include "demos/pdf/wndPDFViewer.h"

namespace PdfDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("windowPDF"), MakeDemoWindow<windowPDF>()},
          {QStringLiteral("wndHTMLtoPDF"), MakeDemoWindow<wndHTMLtoPDF>()},
          {QStringLiteral("wndPDFViewer"), MakeDemoWindow<wndPDFViewer>()}};
}

}  // namespace PdfDemos

KESTOVA_DEMO_LIBRARY(pdf, PdfDemos::WindowClasses)
