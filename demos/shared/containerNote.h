#pragma once
// The custom content of a window notification: a bold "Title" line and a
// "Now with Containers!" line, both fixed. The notifier reads the
// container's size (300 x 72) for its note; both labels stretch with the
// width and keep their place and height when the note grows taller.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"

#include <QPointer>

class containerNote : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 72;

  containerNote();
  ~containerNote() override;

  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopLabel* Label2() const { return label2_; }

 private:
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopLabel> label2_;
};
