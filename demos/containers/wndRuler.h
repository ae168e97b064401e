#pragma once
// The demonstration window of the ruler: a page eight and a half units wide
// and eleven tall (inches at the chosen resolution), seen through a view
// with a scroll bar on its right and bottom edges, one ruler along its top
// and one down its left. The rulers follow the view: each scroll sets the
// ruler's ScrollOffset to the view's scroll position, and the wheel over
// the page scrolls too. The page draws a grid of quarter units and two
// shapes, so the rulers can be read against them. One menu gives both
// rulers the light or the dark look, another the resolution (one unit in
// points) of the rulers and the page alike; a line under the view shows
// both offsets. The ruler raises no events of its own, so the window logs
// none.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>

class KestovaRuler;

namespace fw {
class DesktopCanvas;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopScrollbar;
class Graphics;
}  // namespace fw

class wndRuler : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 640;
  static constexpr int kDesignHeight = 500;
  // The page in units.
  static constexpr double kPageWidth = 8.5;
  static constexpr double kPageHeight = 11;

  explicit wndRuler(const fw::Ref<fw::DatabaseRow>& product);
  ~wndRuler() override;

  KestovaRuler* rulerTop() const { return rulerTop_; }
  KestovaRuler* rulerLeft() const { return rulerLeft_; }
  fw::DesktopCanvas* cnvPage() const { return cnvPage_; }
  fw::DesktopScrollbar* sbHorizontal() const { return sbHorizontal_; }
  fw::DesktopScrollbar* sbVertical() const { return sbVertical_; }
  fw::DesktopPopupMenu* pmLook() const { return pmLook_; }
  fw::DesktopPopupMenu* pmResolution() const { return pmResolution_; }
  fw::DesktopLabel* lblOffsets() const { return lblOffsets_; }
  std::array<KestovaRuler*, 2> Rulers() const { return {rulerTop_, rulerLeft_}; }

  // The looks of the menu, in its order.
  enum class Looks { Light = 0, Dark = 1 };
  static void ApplyLook(KestovaRuler& ruler, Looks look);

 private:
  KestovaRuler* addRuler(const QString& name, int left, int top, int width, int height);
  fw::DesktopScrollbar* addBar(const QString& name, int left, int top, int width, int height);
  // Ranges of both bars from the page's size at the rulers' resolution.
  void fitBars();
  // Both rulers and the readout in step with the bars.
  void follow();
  bool pageWheel(int deltaX, int deltaY);
  void paintPage(fw::Graphics& g) const;

  KestovaRuler* rulerTop_ = nullptr;
  KestovaRuler* rulerLeft_ = nullptr;
  fw::DesktopCanvas* cnvPage_ = nullptr;
  fw::DesktopScrollbar* sbHorizontal_ = nullptr;
  fw::DesktopScrollbar* sbVertical_ = nullptr;
  fw::DesktopPopupMenu* pmLook_ = nullptr;
  fw::DesktopPopupMenu* pmResolution_ = nullptr;
  fw::DesktopLabel* lblOffsets_ = nullptr;
};
