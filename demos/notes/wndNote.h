#pragma once
// The demonstration window of the note box: every type and style of note
// twice, compact under "Compact" and expanded under "Exapnded" (two sets of
// six, knSuccess and knExpanded), and beside them knAutoHeight, whose height
// follows its text at its width (which follows the window's).
//
// Everything is set when the controls are made; the window answers none of
// the notes' events, so a note whose close glyph is pressed rolls itself up
// and stays at height 0 for the window's life.

#include "app/shell/windowProductDemo.h"
#include "controls/note/KestovaNote.h"
#include "framework/ui/ControlSet.h"

namespace fw {
class DesktopLabel;
class DesktopSeparator;
}  // namespace fw

class wndNote : public windowProductDemo {
 public:
  // The classes of the two sets (below).
  class knSuccess;
  class knExpanded;

  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 1062;
  static constexpr int kDesignHeight = 550;

  explicit wndNote(const fw::Ref<fw::DatabaseRow>& product);
  ~wndNote() override;

  // The compact and the expanded notes, index 0 to 5; Nil outside.
  KestovaNote* knSuccess(int index) const;
  KestovaNote* knExpanded(int index) const;
  KestovaNote* knAutoHeight() const { return knAutoHeight_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopSeparator* Separator1() const { return separator1_; }
  fw::DesktopSeparator* Separator2() const { return separator2_; }

 private:
  // Gives the bare note the colours and design of member `index` of the
  // compact or the expanded set and adds it to the set and the window.
  void placeNote(KestovaNote* note, bool compact, int index);
  // The colours and design alone.
  void designNote(KestovaNote* note, bool compact, int index) const;

  fw::ControlSet knSuccess_{QStringLiteral("knSuccess")};
  fw::ControlSet knExpanded_{QStringLiteral("knExpanded")};
  KestovaNote* knAutoHeight_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopSeparator* separator1_ = nullptr;
  fw::DesktopSeparator* separator2_ = nullptr;
};

// The classes of the two sets. Made with an index, a note is a bare note
// with that index: the window's creation gives it everything else. Made for
// a window, it is a further member of that window's set as member 0 is
// designed (black colour groups, the design of member 0 of its set), with
// the lowest index the set leaves free: NilObjectException without a window.
class wndNote::knSuccess : public KestovaNote {
 public:
  explicit knSuccess(int index) { Index(index); }
  explicit knSuccess(wndNote* window);
};

class wndNote::knExpanded : public KestovaNote {
 public:
  explicit knExpanded(int index) { Index(index); }
  explicit knExpanded(wndNote* window);
};
