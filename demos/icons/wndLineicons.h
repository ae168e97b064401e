#pragma once
// The demonstration window of the Lineicons store: a pop-up menu of the
// store's 22 categories; the names of the chosen category, sorted, each with
// its icon drawn beside it; the selected icon large in a viewer; and a search
// field that selects, scrolls to and previews the first name holding the
// typed text.
//
// The list's icons are rendered when the list is filled (at opening and at
// every change of category) in the text colour of that moment, and kept in
// the cells. The preview is rendered afresh at each selection.

#include "demos/icons/IconBrowser.h"

class wndLineicons : public IconBrowserWindow {
 public:
  static constexpr int kDesignWidth = 699;
  static constexpr int kDesignHeight = 440;

  // The menu's captions; row i is KestovaLineicons::IconTypes value i.
  static QStringList CategoryCaptions();

  explicit wndLineicons(const fw::Ref<fw::DatabaseRow>& product);
  ~wndLineicons() override;

  fw::DesktopSearchField* SearchField1() const { return searchField(); }

 protected:
  // Refills the list for the chosen category, sorted, then renders it.
  void fill() override;
  void preview() override;
};
