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

#include "app/shell/windowProductDemo.h"

#include <QStringList>
#include <cstdint>

namespace fw {
class DesktopImageViewer;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopSearchField;
class Graphics;
}  // namespace fw

class wndLineicons : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 699;
  static constexpr int kDesignHeight = 440;

  // The menu's captions; row i is KestovaLineicons::IconTypes value i.
  static QStringList CategoryCaptions();

  explicit wndLineicons(const fw::Ref<fw::DatabaseRow>& product);
  ~wndLineicons() override;

  fw::DesktopLabel* labelIconType() const { return mlabelIconType; }
  fw::DesktopPopupMenu* menuType() const { return mmenuType; }
  fw::DesktopListBox* listIcons() const { return mlistIcons; }
  fw::DesktopImageViewer* viewer() const { return mviewer; }
  fw::DesktopSearchField* SearchField1() const { return mSearchField1; }

 protected:
  void onDemoOpening() override;

 private:
  void createControls();
  // Refills the list for the chosen category, sorted, then renders it.
  void refreshTypes();
  void renderAll();

  void menuType_SelectionChanged();
  void listIcons_SelectionChanged();
  bool listIcons_PaintCellText(fw::Graphics& g, int64_t row, int column);
  void SearchField1_TextChanged();

  fw::DesktopLabel* mlabelIconType = nullptr;
  fw::DesktopPopupMenu* mmenuType = nullptr;
  fw::DesktopListBox* mlistIcons = nullptr;
  fw::DesktopImageViewer* mviewer = nullptr;
  fw::DesktopSearchField* mSearchField1 = nullptr;
};
