#pragma once
// A control that draws itself: Paint receives a Graphics over the control,
// in points, at the screen's scale factor, and the areas to redraw. An
// opaque canvas (Transparent False) starts each paint from the window
// colour; a transparent one from whatever its parent drew. A Backdrop
// picture, when set, is drawn at the top-left corner before Paint.
//
// The mouse, key and focus events are those of DesktopUIControl; a plain
// canvas is a decoration there, passing on the pointer input its events do
// not hear.
//
// Focus: a canvas that has the keyboard focus while its AllowFocus and
// AllowFocusRing are True shows the platform style's focus frame around its
// edge (as Qt's own widgets show it: the Fusion style draws it once the
// focus has moved by the keyboard), over what Paint drew and over the
// controls the canvas holds (its scroll bars along its edges): a child of
// the canvas above the others, which the pointer passes through, shown
// while the canvas has the focus. A control whose own drawing shows its
// focus says so (drawsOwnFocusRing), and gets no frame beside its own.
//
// Drops: a canvas takes none until an Accept...Drop registers a kind (see
// DropTypes in DragItem.h); then drags of those kinds raise DragEnter,
// DragOver, DragExit and DropObject, and every other kind is refused. A
// control built on the canvas that must know when any drag leaves it calls
// ReportPassingDrags (see DropTarget).

#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DragItem.h"

#include <typeinfo>

namespace fw {

class Picture;

class DesktopCanvas : public DesktopUIControl {
 public:
  DesktopCanvas();
  ~DesktopCanvas() override;

  const Ref<Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(Ref<Picture> picture);

  Event<void(Graphics& g, const std::vector<Rect>& areas)> Paint;

  // ---- Drops ----------------------------------------------------------------------
  void AcceptFileDrop(const QString& fileType);
  void AcceptPictureDrop();
  void AcceptRawDataDrop(const QString& type);
  void AcceptTextDrop();
  // True from DragEnter or DragOver refuses the drag at that point.
  Event<bool(DragItem& item, DragItem::Types action)> DragEnter;
  Event<bool(double x, double y, DragItem& item, DragItem::Types action)> DragOver;
  Event<void(DragItem& item, DragItem::Types action)> DragExit;
  Event<void(DragItem& item, DragItem::Types action)> DropObject;

 protected:
  virtual void onPaint(Graphics& g, const std::vector<Rect>& areas) { Paint(g, areas); }
  virtual bool onDragEnter(DragItem& item, DragItem::Types action) {
    return !Withholds(ControlEvents::DragEnter) && DragEnter(item, action);
  }
  virtual bool onDragOver(double x, double y, DragItem& item, DragItem::Types action) {
    return !Withholds(ControlEvents::DragOver) && DragOver(x, y, item, action);
  }
  virtual void onDragExit(DragItem& item, DragItem::Types action) {
    if (!Withholds(ControlEvents::DragExit)) DragExit(item, action);
  }
  virtual void onDropObject(DragItem& item, DragItem::Types action) {
    if (!Withholds(ControlEvents::DropObject)) DropObject(item, action);
  }

  // Drags of every other kind raise DragExit as they leave the canvas, and
  // pass on to what lies below it.
  void ReportPassingDrags();

  // True for a control whose own drawing shows the focus, reading
  // AllowFocusRing itself: the frame is then not drawn.
  virtual bool drawsOwnFocusRing() const { return false; }

  bool paintsSurface() const override { return true; }
  // A plain canvas hears the pointer only through its events; a subclass
  // may take it in its own hooks.
  bool isDecoration() const override { return typeid(*this) == typeid(DesktopCanvas); }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class FocusFrame;
  // Whether the frame shows now.
  bool showsFocusFrame() const;

  Ref<Picture> backdrop_;
  // Made at the first registration: a canvas that takes no drops has none.
  DropTarget* drops();
  DropTarget* drops_ = nullptr;
  // Made at the first focus: a canvas that never has it has none.
  QWidget* focusFrame_ = nullptr;
};

}  // namespace fw
