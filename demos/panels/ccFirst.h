#pragma once
// The page of the accordion window's first section: one editable text area
// that fills it, 5 points inside its edges. What the user types stays until
// the window closes.

#include "framework/ui/DesktopContainer.h"

#include <QPointer>

namespace fw {
class DesktopTextArea;
}  // namespace fw

class ccFirst : public fw::DesktopContainer {
 public:
  static constexpr int kDesignSize = 300;

  ccFirst();
  ~ccFirst() override;

  fw::DesktopTextArea* TextArea1() const { return textArea1_; }

 private:
  QPointer<fw::DesktopTextArea> textArea1_;
};
