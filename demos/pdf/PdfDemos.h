#pragma once
// The windows of the PDF products, by window class, each with a factory that
// makes the window from a product row; the application's product dispatch
// registers them under these class names.
//
// This build of the suite has no PDF tools: each window says what its
// product is and that it is not included, and does nothing else.

#include "app/shell/DemoWindowFactory.h"

namespace PdfDemos {

// "windowPDF", "wndHTMLtoPDF" and "wndPDFViewer", in that order.
DemoWindowClassList WindowClasses();

}  // namespace PdfDemos
