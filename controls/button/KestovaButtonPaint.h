#pragma once
// Shared by the style painters' source files only: the fixed colours and a
// few one-line drawing steps, so each painter reads as its list of layers.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace kestova_button_paint {

// A working picture; Nil when it would have no area.
using Pic = fw::Ref<fw::Picture>;

inline const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
inline const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
// The opaque grey of level v, as masks use it.
inline fw::Color Grey(int v) { return fw::Color::RGB(v, v, v); }

inline void Fill(fw::Graphics& g, fw::Color c, double x, double y, double w, double h) {
  g.DrawingColor(c);
  g.FillRectangle(x, y, w, h);
}
inline void Outline(fw::Graphics& g, fw::Color c, double x, double y, double w, double h) {
  g.DrawingColor(c);
  g.DrawRectangle(x, y, w, h);
}
inline void Line(fw::Graphics& g, fw::Color c, double x1, double y1, double x2, double y2) {
  g.DrawingColor(c);
  g.DrawLine(x1, y1, x2, y2);
}
inline void RoundFill(fw::Graphics& g, fw::Color c, double x, double y, double w, double h, double aw,
                      double ah) {
  g.DrawingColor(c);
  g.FillRoundRectangle(x, y, w, h, aw, ah);
}
inline void RoundOutline(fw::Graphics& g, fw::Color c, double x, double y, double w, double h, double aw,
                         double ah) {
  g.DrawingColor(c);
  g.DrawRoundRectangle(x, y, w, h, aw, ah);
}

// The graphics of p's mask (made black, fully opaque, on first request).
inline fw::Graphics& MaskOf(const fw::Ref<fw::Picture>& p) { return p->Mask()->Graphics(); }
// Fills the whole of p's mask with the grey.
inline void FillMask(const fw::Ref<fw::Picture>& p, fw::Color grey) {
  Fill(MaskOf(p), grey, 0, 0, p->Width(), p->Height());
}

}  // namespace kestova_button_paint
