#pragma once
// A picture shown at its own size in points, centred in the control. The
// viewer draws nothing else (no border, no background), so its parent shows
// around a small picture; a picture larger than the control is cut at the
// control's edges. It takes no input of its own.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

#include <typeinfo>

namespace fw {

class Picture;

class DesktopImageViewer : public DesktopUIControl {
 public:
  DesktopImageViewer();
  ~DesktopImageViewer() override;

  // The picture shown; Nil shows nothing. Setting the picture it already
  // shows asks for no repaint.
  const Ref<Picture>& Image() const { return image_; }
  void Image(Ref<Picture> picture);

  // Where the picture is drawn, in the viewer's coordinates (points); an
  // empty rectangle without a picture.
  Rect ImageBounds() const;

 protected:
  bool paintsSurface() const override { return true; }
  // A plain viewer hears the pointer only through its events.
  bool isDecoration() const override { return typeid(*this) == typeid(DesktopImageViewer); }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  Ref<Picture> image_;
};

}  // namespace fw
