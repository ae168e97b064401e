#pragma once
// The demonstration window of the Material icon store: a pop-up menu of the
// store's 17 categories and a hierarchical list of the chosen category's icon
// names, each expanding into five style rows ("Default", "Outlined", "Round",
// "Sharp", "TwoTone") with the icon drawn in that style beside the caption,
// or a red crossed circle where the icon lacks the style. Choosing a style
// row shows the icon large in a viewer; the search field selects, scrolls to
// and previews the first row whose text holds the typed text.
//
// Names are listed without pictures; an expansion renders its five pictures,
// in the text colour of that moment, and keeps them in its rows.

#include "demos/icons/IconBrowser.h"

class wndMaterialIcons : public IconBrowserWindow {
 public:
  static constexpr int kDesignWidth = 699;
  static constexpr int kDesignHeight = 440;

  // The menu's captions; row i is KestovaMaterialIcons::IconCategories value i.
  static QStringList CategoryCaptions();
  // The style rows' captions; caption i is KestovaMaterialIcons::IconTypes value i.
  static QStringList StyleCaptions();

  explicit wndMaterialIcons(const fw::Ref<fw::DatabaseRow>& product);
  ~wndMaterialIcons() override;

  fw::DesktopSearchField* SearchField1() const { return searchField(); }

 protected:
  // Rebuilds the list, collapsed and sorted, for the chosen category.
  void fill() override;
  // A style row's icon; nothing for a name row.
  void preview() override;

 private:
  // The white disc with a red ring and slash that stands for a missing
  // picture, side x side points at the window's scale.
  fw::Ref<fw::Picture> missingMark(int side) const;

  bool listIconsPaintCellText(fw::Graphics& g, int64_t row, int column);
  void listIconsRowExpanded(int64_t row);
};
