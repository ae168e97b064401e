#pragma once
// What the held-drag table shares alone and in the demonstration windows:
// the wheel turned with the button held, and the thumbnail list's held
// gestures over a column whose second item is enabled and in view, with
// more items below than it shows.

#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace heldgestures {

inline void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The wheel turned n notches down at p, the button still held.
inline void Notches(QWidget* w, QPointF p, int n) {
  for (int i = 0; i < n; ++i) realinput::Wheel(w, p, QPoint(0, -120));
  Settle();
}

inline QPointF ThumbPoint(KestovaThumbList* list, int64_t i, double down) {
  const fw::Rect& b = *list->ItemAt(i)->bounds;
  return {b.Left + b.Width / 2, b.Top + b.Height * down};
}

// The notches (10 points each) of about two items.
inline int TwoThumbs(KestovaThumbList* list) {
  return int(2 * (list->ItemAt(1)->bounds->Top - list->ItemAt(0)->bounds->Top) / 10);
}

// Where a drop at p lands in the column drawn now: before the first item
// whose middle lies below p.
inline int64_t DropIndexAt(KestovaThumbList* list, QPointF p) {
  for (int64_t i = 0; i <= list->LastIndex(); ++i) {
    const fw::Rect& b = *list->ItemAt(i)->bounds;
    if (b.Top + b.Height / 2 > p.y()) return i;
  }
  return list->LastIndex() + 1;
}

// The list's reorders and presses, written into heard.
inline void Hear(KestovaThumbList* list, std::string& heard) {
  list->ItemReordered.AddHandler([&heard](const KestovaThumbList::ItemRef& item, int64_t from, int64_t to) {
    heard += "reordered " + item->Text().toStdString() + " " + std::to_string(from) + " " + std::to_string(to);
  });
  list->ItemPressed.AddHandler([&heard](const KestovaThumbList::ItemRef& item, KestovaUIControl::MouseButtons) {
    heard += "pressed " + item->Text().toStdString();
  });
}

// The second item pressed and dragged into the third's lower quarter, the
// wheel turned two items down when `wheel`, let go with no move: it lands
// before the item whose middle is now the first below the pointer.
inline void Drop(KestovaThumbList* list, const std::string& heard, bool wheel) {
  const std::string name = list->ItemAt(1)->Text().toStdString();
  const QPointF from = ThumbPoint(list, 1, 0.5), to = ThumbPoint(list, 2, 0.75);
  realinput::Move(list, from + QPointF(1, 1));
  realinput::Press(list, from);
  realinput::MoveInSteps(list, from, to);
  if (wheel) Notches(list, to, TwoThumbs(list));
  const int64_t drop = DropIndexAt(list, to);
  ASSERT_EQ(drop, wheel ? 5 : 3) << "the column did not scroll as planned";
  realinput::Release(list, to);
  Settle();
  EXPECT_EQ(heard, "reordered " + name + " 1 " + std::to_string(drop - 1));
  EXPECT_EQ(list->ItemAt(drop - 1)->Text().toStdString(), name);
}

// The second item pressed (and so selected), the wheel turned two items
// down with the button held when `wheel`, let go with no move over the
// fourth: one gesture, one item, the one pressed.
inline void Press(KestovaThumbList* list, const std::string& heard, bool wheel) {
  const KestovaThumbList::ItemRef pressed = list->ItemAt(1);
  const QPointF p = ThumbPoint(list, 1, 0.5);
  realinput::Move(list, p + QPointF(1, 1));
  realinput::Press(list, p);
  ASSERT_EQ(list->SelectedItem(), pressed);
  if (wheel) {
    Notches(list, p, TwoThumbs(list));
    ASSERT_TRUE(list->ItemAt(3)->bounds->Contains(fw::Point(p.x(), p.y()))) << "the fourth item is not under the pointer";
  }
  realinput::Release(list, p);
  Settle();
  EXPECT_EQ(heard, "pressed " + pressed->Text().toStdString());
  EXPECT_EQ(list->SelectedItem(), pressed);
}

}  // namespace heldgestures
