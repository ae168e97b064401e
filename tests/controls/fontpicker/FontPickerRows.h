#pragma once
// A font's row where a picker's layout draws it now, and the pointer's two
// acts on it through the window, as a user makes them: the pointer moved
// onto the row, then a click on its star (a favourite set or cleared) or on
// its name (the font picked).

#include "controls/fontpicker/KestovaFontPicker.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <optional>

namespace fontpickerrows {

struct Access : KestovaFontPicker {
  using KestovaFontPicker::layout;
};

// The middle of the font's row, in the picker's points; nullopt while the
// row is not on show.
inline std::optional<double> RowMiddle(KestovaFontPicker& picker, const QString& name) {
  const auto& L = (picker.*(&Access::layout))();
  for (const auto* section : {&L.fav, &L.recent, &L.all}) {
    if (!section->laidOut) continue;
    for (const KestovaFontPicker::ItemRef& item : section->rows)
      if (item->Name() == name) return section->bounds.Top + item->bounds.Top + item->bounds.Height / 2;
  }
  return std::nullopt;
}

inline bool ClickRow(KestovaFontPicker& picker, const QString& name, double x) {
  const std::optional<double> y = RowMiddle(picker, name);
  if (!y) return false;
  const QPointF at(x, *y);
  realinput::Move(&picker, at + QPointF(1, 0));
  realinput::Move(&picker, at);
  realinput::Click(&picker, at);
  QCoreApplication::processEvents();
  return true;
}

// A click on the star at the row's right end (the star zone is the last
// 38 points of the row).
inline bool Star(KestovaFontPicker& picker, const QString& name) {
  return ClickRow(picker, name, picker.Width() - 19);
}

// A click on the font's name.
inline bool Pick(KestovaFontPicker& picker, const QString& name) { return ClickRow(picker, name, 100); }

}  // namespace fontpickerrows
