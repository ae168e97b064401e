#pragma once
// Fontconfig's font choice for a font engine's match, made once per face and
// shared by the engines of every size (FontMatchShare.cpp, which defines
// FcFontMatch for the program's libraries). A match that names a scalable
// font's file chooses the same font at every size; only the preparation of
// its settings depends on the size, and that still runs for every match, so
// every result is the one fontconfig's own match gives.
//
// It works only where the program's libraries come before fontconfig in
// the lookup order, as the program and its start probe name them
// (kestova_start_order); Active says whether the font system's matches
// reach it.
//
// Test seam: Enable(false) sends every match to fontconfig's own, so a test
// can compare the two; ChoicesKept counts the choices kept so far.

namespace fw::FontMatchShare {

bool Active();
void Enable(bool on);
bool Enabled();
int ChoicesKept();

}  // namespace fw::FontMatchShare
