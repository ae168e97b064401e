#pragma once
// One page of the page-panel demonstration: a framed rectangle in the page's
// colour covering the whole page, with the page's title centred on it. Both
// follow any size the page panel gives the page.
//
// Title and BackgroundColor are kept by the container and pushed into the
// label and the rectangle when these exist; a value written while they do
// not (before the design made them, or after they were closed) is only kept.
// BackgroundColor is the page's own colour and hides the container's: the
// container paints no background of its own.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"

#include <QPointer>
#include <QString>

namespace fw {
class ColorGroup;
}  // namespace fw

class containerPagePanelContents : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 612;
  static constexpr int kDesignHeight = 624;

  containerPagePanelContents(const QString& title, fw::Ref<fw::ColorGroup> color);
  ~containerPagePanelContents() override;

  QString Title() const { return title_; }
  // Empty stays empty.
  void Title(const QString& title);
  // The very group written, shared with the writer.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  // Nil is kept, and leaves the rectangle's fill as it was.
  void BackgroundColor(fw::Ref<fw::ColorGroup> color);

  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  fw::DesktopLabel* Label1() const { return label1_; }

 private:
  void design();

  QString title_;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  QPointer<fw::DesktopRectangle> rectangle1_;
  QPointer<fw::DesktopLabel> label1_;
};
