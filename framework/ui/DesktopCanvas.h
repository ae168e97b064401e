#pragma once
// A control that draws itself: Paint receives a Graphics over the control,
// in points, at the screen's scale factor, and the areas to redraw. An
// opaque canvas (Transparent False) starts each paint from the window
// colour; a transparent one from whatever its parent drew. A Backdrop
// picture, when set, is drawn at the top-left corner before Paint.
//
// The mouse, key and focus events are those of DesktopUIControl.

#include "framework/ui/DesktopUIControl.h"

namespace fw {

class Picture;

class DesktopCanvas : public DesktopUIControl {
 public:
  DesktopCanvas();
  ~DesktopCanvas() override;

  const Ref<Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(Ref<Picture> picture);

  Event<void(Graphics& g, const std::vector<Rect>& areas)> Paint;

 protected:
  virtual void onPaint(Graphics& g, const std::vector<Rect>& areas) { Paint(g, areas); }

  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  Ref<Picture> backdrop_;
};

}  // namespace fw
