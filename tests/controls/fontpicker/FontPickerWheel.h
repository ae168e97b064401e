#pragma once
// A real wheel turned over one of the font picker's two scrolled lists (the
// favourites and the other fonts), through the picker's shown window, a
// notch at a time: down and up at the top of the list and at its bottom.
// Shared by the picker's own tests and those of its demonstration window.

#include "controls/fontpicker/KestovaFontPicker.h"

#include "tests/support/RealInput.h"

#include "framework/ui/DesktopScrollbar.h"

#include <QImage>
#include <QPoint>
#include <QPointF>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fontpickerwheel {

enum class List { Favorites, Others };

inline const char* NameOf(List list) { return list == List::Favorites ? "Favorites" : "Others"; }

// Reaches the picker's protected state through its own members.
struct Access : KestovaFontPicker {
  using KestovaFontPicker::allScrollbar;
  using KestovaFontPicker::favScrollbar;
  using KestovaFontPicker::Layout;
  using KestovaFontPicker::layout;
  using KestovaFontPicker::Section;
};

inline const Access::Section& SectionOf(KestovaFontPicker* p, List list) {
  const Access::Layout& L = (p->*(&Access::layout))();
  return list == List::Favorites ? L.fav : L.all;
}

inline fw::DesktopScrollbar* BarOf(KestovaFontPicker* p, List list) {
  return list == List::Favorites ? (p->*(&Access::favScrollbar))() : (p->*(&Access::allScrollbar))();
}

// One notch toward the user scrolls down, one away from the user up.
inline void NotchDown(QWidget* w, QPointF at) { realinput::Wheel(w, at, QPoint(0, -120)); }
inline void NotchUp(QWidget* w, QPointF at) { realinput::Wheel(w, at, QPoint(0, 120)); }

// The picker's face as its window shows it, at the scale factor in force.
inline QImage Face(KestovaFontPicker* p) { return p->grab().toImage(); }

// The list must be at its top and hold more rows than it shows; the
// picker's window shown.
inline void TurnBothWays(KestovaFontPicker* p, List list) {
  SCOPED_TRACE(NameOf(list));
  const auto section = [&]() -> const Access::Section& { return SectionOf(p, list); };
  fw::DesktopScrollbar* bar = BarOf(p, list);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(section().laidOut);
  ASSERT_EQ(section().position, 0);
  const fw::Rect b = section().bounds;
  const QPointF at(50, b.Top + b.Height / 2);
  const auto first = [&] {
    const Access::Section& s = section();
    return s.rows.empty() ? std::string() : s.rows.front()->Name().toStdString();
  };

  // At the top a notch up moves nothing.
  NotchUp(p, at);
  EXPECT_EQ(section().position, 0);
  EXPECT_EQ(bar->Value(), 0);
  const QImage atTop = Face(p);
  std::vector<std::string> firsts{first()};

  // Three notches down, a row each, and three up, a row each, to the top.
  for (int i = 1; i <= 3; ++i) {
    NotchDown(p, at);
    EXPECT_EQ(section().position, i) << "notch down " << i;
    EXPECT_EQ(bar->Value(), i) << "notch down " << i;
    firsts.push_back(first());
  }
  for (int i = 2; i >= 0; --i) {
    NotchUp(p, at);
    EXPECT_EQ(section().position, i) << "notch up to " << i;
    EXPECT_EQ(first(), firsts[size_t(i)]) << "notch up to " << i;
    EXPECT_EQ(bar->Value(), i) << "notch up to " << i;
  }
  // The same rows in the same places, the row under the pointer lit.
  EXPECT_TRUE(Face(p) == atTop) << "the face back at the top differs";

  // Down to the bottom: the list stops where it shows its last row.
  int end = section().position;
  for (int n = 0; n < 200; ++n) {
    NotchDown(p, at);
    if (section().position == end) break;
    end = section().position;
  }
  ASSERT_GT(end, 3);
  EXPECT_GE(end + int(section().rows.size()) - 1, section().last);
  // A notch up there moves one row, a notch down back to the bottom.
  NotchUp(p, at);
  EXPECT_EQ(section().position, end - 1);
  EXPECT_EQ(bar->Value(), end - 1);
  const std::string aboveBottom = first();
  NotchDown(p, at);
  EXPECT_EQ(section().position, end);
  EXPECT_EQ(bar->Value(), end);
  const std::string bottom = first();
  EXPECT_NE(bottom, aboveBottom);
  const QImage atBottom = Face(p);
  // Further notches down move nothing; one up still moves one row.
  NotchDown(p, at);
  NotchDown(p, at);
  EXPECT_EQ(section().position, end);
  EXPECT_EQ(first(), bottom);
  NotchUp(p, at);
  EXPECT_EQ(section().position, end - 1);
  EXPECT_EQ(first(), aboveBottom);
  NotchDown(p, at);
  EXPECT_EQ(section().position, end);
  EXPECT_TRUE(Face(p) == atBottom) << "the face back at the bottom differs";
}

}  // namespace fontpickerwheel
