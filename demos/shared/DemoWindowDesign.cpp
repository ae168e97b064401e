/*
 * Sets a window's frame from a design record and the tab indexes of its controls from a list; both
 * list forms end in the span overload, which looks controls up by name, so the controls must
 * already be in the window.
 */
#include "demos/shared/DemoWindowDesign.h"

#include "demos/shared/NamedControl.h"

#include <vector>

void ApplyWindowDesign(fw::DesktopWindow& window, const DemoWindowDesign& design) {
  window.Width(design.width);
  window.Height(design.height);
  window.MinimumWidth(design.minimumWidth);
  window.MinimumHeight(design.minimumHeight);
  window.MaximumWidth(32000);
  window.MaximumHeight(32000);
  window.Type(fw::DesktopWindow::Types::Document);
  window.Resizeable(design.resizeable);
  window.HasTitleBar(true);
  window.HasCloseButton(design.closeButton);
  window.HasMaximizeButton(design.maximizeButton);
  window.HasMinimizeButton(design.minimizeButton);
  window.DefaultLocation(design.location);
}

// A failed lookup throws out of the loop: entries before it keep their new index, later ones are
// not reached.
void ApplyTabIndexes(const fw::DesktopWindow& window, std::span<const DesignedTabIndex> indexes) {
  for (const DesignedTabIndex& d : indexes)
    demos::NamedControl<fw::DesktopUIControl>(window, d.name, d.member)->TabIndex(d.tabIndex);
}

void ApplyTabIndexes(const fw::DesktopWindow& window, std::initializer_list<DesignedTabIndex> indexes) {
  ApplyTabIndexes(window, std::span<const DesignedTabIndex>(indexes.begin(), indexes.size()));
}

void ApplyTabOrder(const fw::DesktopWindow& window, std::initializer_list<const char*> names) {
  std::vector<DesignedTabIndex> indexes;
  indexes.reserve(names.size());
  // The size is read before the entry is added, so the first name gets 0 and the second 1.
  for (const char* name : names) indexes.push_back({name, int(indexes.size())});
  ApplyTabIndexes(window, indexes);
}
