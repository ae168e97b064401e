#pragma once
// The demonstration window of the Bootstrap icon store: every icon name of
// the set, sorted, with the icon drawn beside it; the selected icon large in
// a viewer; and a search field that selects, scrolls to and previews the
// first name holding the typed text.
//
// The list's icons are rendered once, when the window opens, in the text
// colour of that moment, and kept in the cells; painting only scales them
// into place. The preview is rendered afresh at each selection.

#include "demos/icons/IconBrowser.h"

class wndBootstrapIcons : public IconBrowserWindow {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 699;
  static constexpr int kDesignHeight = 440;

  explicit wndBootstrapIcons(const fw::Ref<fw::DatabaseRow>& product);
  ~wndBootstrapIcons() override;

  fw::DesktopSearchField* SearchField1() const { return searchField(); }

 protected:
  // Fills the list with the set's names, sorted, then renders their icons
  // into the tags of the second cells.
  void fill() override;
  void preview() override;
};
