#pragma once
// The frame of a demonstration window as designed: its size before the
// demonstration header, its limits, whether the user may resize it, the
// buttons of its title bar and where it opens. Every demonstration window is
// a document window with a title bar, at most 32000 x 32000. Whether the
// user may resize a window says nothing of its buttons: each is named on
// its own.
//
//   ApplyWindowDesign(*this, {.width = 600, .height = 432, .maximizeButton = false});

#include "framework/ui/DesktopWindow.h"

#include <initializer_list>
#include <span>

struct DemoWindowDesign {
  int width = 0;
  int height = 0;
  int minimumWidth = 64;
  int minimumHeight = 64;
  bool resizeable = true;
  bool closeButton = true;
  bool minimizeButton = true;
  bool maximizeButton = true;
  // Where it opens; most demonstration windows are centred on the main screen.
  fw::DesktopWindow::Locations location = fw::DesktopWindow::Locations::MainScreen;
};

void ApplyWindowDesign(fw::DesktopWindow& window, const DemoWindowDesign& design);

// A control's designed tab index: the first control of the window with that
// name (a control inside a holder included), or a control set's member.
struct DesignedTabIndex {
  const char* name;
  int tabIndex;
  int member = fw::DesktopUIControl::kNoIndex;
};

// The designed tab indexes, each given to its control, found through
// demos::NamedControl. A name the window does not have is a fault of the
// design, not something to pass over: NilObjectException naming the window
// and the control.
void ApplyTabIndexes(const fw::DesktopWindow& window, std::span<const DesignedTabIndex> indexes);
void ApplyTabIndexes(const fw::DesktopWindow& window, std::initializer_list<DesignedTabIndex> indexes);

// A designed tab order given as a list: the named controls take TabIndex
// 0, 1, 2, ... in the order listed, as ApplyTabIndexes gives them. Each list
// orders controls of one parent.
void ApplyTabOrder(const fw::DesktopWindow& window, std::initializer_list<const char*> names);
