#pragma once
// The demonstration window of the UUID source: a read-only text area and
// "Next 10", which adds ten new version-7 UUID texts to the end of the area,
// one a line, and scrolls so that the last is in view.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

namespace fw {
class DesktopButton;
class DesktopTextArea;
}  // namespace fw

class windowUUID : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 435;
  static constexpr int kDesignHeight = 284;
  static constexpr int kBatch = 10;

  explicit windowUUID(const fw::Ref<fw::DatabaseRow>& product);
  ~windowUUID() override;

  fw::DesktopTextArea* TextArea1() const { return textArea1_; }
  fw::DesktopButton* buttonGenerate() const { return buttonGenerate_; }

 private:
  void buttonGeneratePressed();

  QPointer<fw::DesktopTextArea> textArea1_;
  QPointer<fw::DesktopButton> buttonGenerate_;
};
