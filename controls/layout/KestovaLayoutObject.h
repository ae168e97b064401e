#pragma once
// KestovaLayoutObject: what the proportional layout (KestovaLayout) knows of
// one control or embedded container of its view, captured when the layout
// first met it: its bounds, its gaps to its parent's right and bottom edges,
// its font size, a plain canvas's backdrop and a segmented button's segment
// widths. Every scaling pass starts again from these, so repeated resizing
// loses nothing to rounding.
//
// It also says, by control class, whether the width, the height and the
// font may be scaled at all. The owner pins edges, sizes or the font through
// the seven Lock flags, usually from the layout's InitializingObject event.

#include "framework/core/Dictionary.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>
#include <optional>

class KestovaLayoutObject : public fw::Object {
 public:
  // Captures a control, or an embedded container. NilObjectException for Nil.
  explicit KestovaLayoutObject(fw::DesktopUIControl* control);
  explicit KestovaLayoutObject(fw::DesktopContainer* container);

  // ---- What it tracks (one of the two is Nil) ------------------------------------
  fw::DesktopUIControl* Control() const { return control_; }
  fw::DesktopContainer* Container() const { return container_; }

  // ---- Locks ---------------------------------------------------------------------
  // Left/Top: the edge is not scaled. Right/Bottom: the edge keeps its
  // captured gap to the parent's edge. Width/Height: the size is not scaled.
  bool LockLeft() const { return lockLeft_; }
  void LockLeft(bool on) { lockLeft_ = on; }
  bool LockTop() const { return lockTop_; }
  void LockTop(bool on) { lockTop_ = on; }
  bool LockRight() const { return lockRight_; }
  void LockRight(bool on) { lockRight_ = on; }
  bool LockBottom() const { return lockBottom_; }
  void LockBottom(bool on) { lockBottom_ = on; }
  bool LockWidth() const { return lockWidth_; }
  void LockWidth(bool on) { lockWidth_ = on; }
  bool LockHeight() const { return lockHeight_; }
  void LockHeight(bool on) { lockHeight_ = on; }
  // Preset for controls whose font must not be scaled (see CanResizeFont):
  // by this class's CanResizeFont, since the constructor sets it, and C++
  // does not reach a subclass's override from there.
  bool LockFontSize() const { return lockFontSize_; }
  void LockFontSize(bool on) { lockFontSize_ = on; }

  // ---- What may be scaled, by class ----------------------------------------------
  virtual bool CanResizeWidth() const;
  virtual bool CanResizeHeight() const;
  virtual bool CanResizeFont() const;

  // The tracked object's "FontSize" property, truncated to a whole number;
  // -1 when it has none (a container, a plain canvas). Assigning writes the
  // property when there is one and does nothing otherwise.
  virtual int64_t FontSize() const;
  virtual void FontSize(int64_t value);

  // Asks the tracked control or container to redraw (not at once).
  virtual void Refresh();

  // ---- Captured state (read and extended by the layout) ---------------------------
  const fw::Rect& OriginalBounds() const { return originalBounds_; }
  // Left and top gaps to the parent, then its right and bottom gaps in Width
  // and Height; empty when the object had no parent.
  const std::optional<fw::Rect>& OriginalRelativeBounds() const { return originalRelativeBounds_; }
  int64_t OriginalFontSize() const { return originalFontSize_; }
  void OriginalFontSize(int64_t size) { originalFontSize_ = size; }
  const fw::Ref<fw::Picture>& OriginalBackdrop() const { return originalBackdrop_; }
  // Segment -> Integer width as first seen.
  const fw::Ref<fw::Dictionary>& SegmentWidths() const { return segmentWidths_; }

  // Lets go of the tracked control, the backdrop and the rectangles; the
  // layout calls it on each of its records as it goes.
  virtual void Destroy();

 private:
  fw::DesktopUIControl* tracked() const;
  void capture(fw::DesktopUIControl* item);

  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  bool lockWidth_ = false, lockHeight_ = false, lockFontSize_ = false;
  QPointer<fw::DesktopUIControl> control_;
  QPointer<fw::DesktopContainer> container_;
  fw::Rect originalBounds_;
  std::optional<fw::Rect> originalRelativeBounds_;
  int64_t originalFontSize_ = -1;
  fw::Ref<fw::Picture> originalBackdrop_;
  fw::Ref<fw::Dictionary> segmentWidths_;
};
