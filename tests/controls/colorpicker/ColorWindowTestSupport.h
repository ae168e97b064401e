#pragma once
// Reaches the colour window's private parts for its tests and benchmark.

#include "controls/colorpicker/KestovaColorPickerWindow.h"

#include <QStringList>

struct ColorPickerWindowProbe {
  using W = KestovaColorPickerWindow;
  static fw::DesktopPagePanel* Pages(W* w) { return w->PagePanel1(); }
  static KestovaColorPickerTabBar* Tabs(W* w) { return w->gtbMain(); }
  static KestovaColorSpectrum* Spectrum(W* w) { return w->KestovaColorSpectrum1(); }
  static QStringList& Recent(W* w) { return w->recentColors_; }
  static fw::Color HexToRGB(const QString& text) { return W::HexToRGB(text); }
  static void DrawColorCell(fw::Graphics& g, fw::Color c) { W::DrawColorCell(g, c); }
  static QString SystemCaption(const QString& key) { return W::SystemCaption(key); }
  // What OK does to the list and the file, without the window's controls.
  static void AddAndSave(W* w, const QString& hex, bool save = true) {
    w->recentColors_.prepend(hex);
    w->KillDupesRecent();
    if (save) w->SaveRecentColors();
  }
};
