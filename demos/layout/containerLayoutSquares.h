#pragma once
// Four coloured squares, one in each corner, kept in their corners by the
// container's own proportional layout: each square's width follows the
// container's width and its height the container's height, measured
// against the squares' extent plus a 20-point margin. The container hands
// itself to the layout when it opens; until its first resize the squares
// keep their designed places. The container paints nothing itself: its
// holder draws behind the squares through Paint.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopRectangle.h"

#include <QPointer>
#include <memory>

class KestovaLayout;
class KestovaLayoutObject;

class containerLayoutSquares : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 300;
  static constexpr int kSquareSide = 100;

  containerLayoutSquares();
  ~containerLayoutSquares() override;

  KestovaLayout* KestovaLayout1() const { return layout_.get(); }
  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  fw::DesktopRectangle* Rectangle2() const { return rectangle2_; }
  fw::DesktopRectangle* Rectangle3() const { return rectangle3_; }
  fw::DesktopRectangle* Rectangle4() const { return rectangle4_; }

 protected:
  // Hands the container to its layout, then raises Opening.
  void onOpening() override;

 private:
  // Pins each square to its own corner; takes every control.
  bool kestovaLayout1InitializingObject(const fw::Ref<KestovaLayoutObject>& obj);

  std::unique_ptr<KestovaLayout> layout_;
  QPointer<fw::DesktopRectangle> rectangle1_, rectangle2_, rectangle3_, rectangle4_;
};
