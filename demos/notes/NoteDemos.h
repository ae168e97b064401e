#pragma once
// The modal, note and HTML label demonstration windows of this library, by
// window class, each with a factory that makes the window from a product
// row; the application's product dispatch registers them under these class
// names.

#include "app/shell/DemoWindowFactory.h"

namespace NoteDemos {

// "wndHTMLLabel", "wndModal" and "wndNote", in that order.
DemoWindowClassList WindowClasses();

// The maker's web site, the address the HTML label window's first link
// names: the same deployment setting the main window reads
// (KESTOVA_SITE_ADDRESS, with the same default), read on every call.
QString SiteAddress();

}  // namespace NoteDemos
