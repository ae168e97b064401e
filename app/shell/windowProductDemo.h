#pragma once
// The base of every demonstration window. Constructed with the product's row
// of the product table, it keeps the row and takes the product's name as
// its title. When it opens, it puts the demonstration header across its top,
// moves its own content down by the header's height and grows by as much,
// then raises its own Opening event, in which a demonstration window does its
// start-up work: the header is in place by then and every control sits at
// its designed place plus the header's height.
//
// A demonstration window is designed without room for the header: its
// content starts at its top edge and its designed height covers the content.
//
//   class wndAccordion : public windowProductDemo {
//    public:
//     explicit wndAccordion(const fw::Ref<fw::DatabaseRow>& row) : windowProductDemo(row) {
//       ... create the designed controls ...
//     }
//    protected:
//     void onDemoOpening() override { ... }  // or attach to Opening
//   };

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>

namespace fw {
class DatabaseRow;
class DesktopUIControl;
}  // namespace fw

class DemoWindowHeader;

class windowProductDemo : public fw::DesktopWindow {
 public:
  // Stores the row and sets the title to its "name" column.
  // NilObjectException for a Nil row; InvalidArgumentException for a row
  // without a "name" column.
  explicit windowProductDemo(const fw::Ref<fw::DatabaseRow>& product);
  ~windowProductDemo() override;

  // Raised once, when the window has opened and its header is in place.
  fw::Event<void()> Opening;

  // A control designed inside one of the window's holders (a canvas, a
  // group, a page panel) and made after the window opened: moved down by
  // the header's height, as its holder was, so it keeps its designed place
  // within the holder. Nothing before the window opens.
  void ShiftAsItsHolder(fw::DesktopUIControl* control) const;

 protected:
  // Raises this class's Opening; override for a demonstration's start-up.
  virtual void onDemoOpening() { Opening(); }

  // The window's own opening: header, shift, then onDemoOpening.
  void onOpening() final;

 private:
  QPointer<DemoWindowHeader> headerContainer_;
  int shift_ = 0;  // how far the opening moved the content
  fw::Ref<fw::DatabaseRow> product_;
};
