#pragma once
// The demonstration window of the Bootstrap icon store: every icon name of
// the set, sorted, with the icon drawn beside it; the selected icon large in
// a viewer; and a search field that selects, scrolls to and previews the
// first name holding the typed text.
//
// The list's icons are rendered once, when the window opens, in the text
// colour of that moment, and kept in the cells; painting only scales them
// into place. The preview is rendered afresh at each selection.

#include "app/shell/windowProductDemo.h"

#include <cstdint>

namespace fw {
class DesktopImageViewer;
class DesktopListBox;
class DesktopSearchField;
class Graphics;
}  // namespace fw

class wndBootstrapIcons : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 699;
  static constexpr int kDesignHeight = 440;

  explicit wndBootstrapIcons(const fw::Ref<fw::DatabaseRow>& product);
  ~wndBootstrapIcons() override;

  fw::DesktopListBox* listIcons() const { return mlistIcons; }
  fw::DesktopImageViewer* viewer() const { return mviewer; }
  fw::DesktopSearchField* SearchField1() const { return mSearchField1; }

 protected:
  void onDemoOpening() override;

 private:
  void createControls();
  // Fills the list with the set's names, sorted, then renders their icons.
  void refreshList();
  // Renders every row's icon into the tag of its second cell.
  void renderAll();

  void listIcons_SelectionChanged();
  bool listIcons_PaintCellText(fw::Graphics& g, int64_t row, int column);
  void SearchField1_TextChanged();

  fw::DesktopListBox* mlistIcons = nullptr;
  fw::DesktopImageViewer* mviewer = nullptr;
  fw::DesktopSearchField* mSearchField1 = nullptr;
};
