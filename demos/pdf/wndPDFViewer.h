#pragma once
// The window of the product "PDFViewer", which this build of the suite does not
// include: it says what the product does and that it is missing here.

#include "app/shell/windowProductDemo.h"

namespace fw {
class DesktopLabel;
}  // namespace fw

class wndPDFViewer : public windowProductDemo {
 public:
  explicit wndPDFViewer(const fw::Ref<fw::DatabaseRow>& product);
  ~wndPDFViewer() override;

  fw::DesktopLabel* lblAbout() const { return lblAbout_; }

 private:
  fw::DesktopLabel* lblAbout_ = nullptr;
};
