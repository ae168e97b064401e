#pragma once
// The least of five standard controls that other code must tell apart by
// type (the proportional layout treats each its own way): a segmented button
// with its segments, a combo box, a pop-up arrow, a disclosure triangle and
// a date-time picker. They hold their state and draw nothing of their own
// yet; their demonstration windows grow them.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

#include <QString>
#include <vector>

namespace fw {

// One segment of a segmented button. A reference object, so a segment can
// key a Dictionary by identity.
class Segment : public Object {
 public:
  Segment() = default;
  explicit Segment(const QString& caption, int width = 0) : caption_(caption), width_(width) {}
  QString Caption() const { return caption_; }
  void Caption(const QString& caption) { caption_ = caption; }
  int Width() const { return width_; }
  void Width(int width) { width_ = width; }
  bool Selected() const { return selected_; }
  void Selected(bool on) { selected_ = on; }

 private:
  QString caption_;
  int width_ = 0;
  bool selected_ = false;
};

class DesktopSegmentedButton : public DesktopUIControl {
 public:
  // Appends a segment; Nil is ignored.
  void AddSegment(Ref<Segment> segment);
  int SegmentCount() const { return int(segments_.size()); }
  // OutOfBoundsException outside 0 .. SegmentCount - 1.
  Ref<Segment> SegmentAt(int index) const;

 private:
  std::vector<Ref<Segment>> segments_;
};

class DesktopComboBox : public DesktopUIControl {
 public:
  QString Text() const { return text_; }
  void Text(const QString& text) { text_ = text; }

 private:
  QString text_;
};

class DesktopPopupArrow : public DesktopUIControl {};

class DesktopDisclosureTriangle : public DesktopUIControl {
 public:
  bool Value() const { return value_; }
  void Value(bool open) { value_ = open; }

 private:
  bool value_ = false;
};

class DesktopDateTimePicker : public DesktopUIControl {};

}  // namespace fw
