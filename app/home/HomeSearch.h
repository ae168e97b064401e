#pragma once
// HomeSearch: the search panel above the product wall. A borderless search
// field with a magnifying glass before it, and after it a filter icon, the
// name of the current filter ("All", "New", "Updated") and a chevron, on a
// white rounded box with a soft shadow.
//
// Every change of the text raises FilterChanged, and so does every choice in
// the filter pop-up (a press right of the field opens it). Return in the
// field never enters the text: its release raises EnterPressed. A press left
// of the filter puts the focus in the field; the panel itself takes no focus
// and hands any it gets to the field.
//
// The three icons are rendered once, through the Font Awesome store, when
// the SVG service is ready (at the panel's opening, since the application
// readies it at start-up), and are drawn at one pixel per point.

#include "app/home/HomeCard.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace fw {
class DesktopMenuItem;
class Graphics;
class Picture;
}  // namespace fw

class HomeSearch : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  HomeSearch();
  ~HomeSearch() override;

  // ---- Properties ---------------------------------------------------------------
  // Writing it stores the value only: no label change, no event.
  HomeCard::RibbonTypes FilterType() const { return HomeCard::RibbonTypes(filterType_); }
  void FilterType(HomeCard::RibbonTypes type) { setProperty(filterType_, int64_t(type), KestovaSuite::Dirty::Repaint); }
  // The field's text as typed.
  QString SearchText() const;
  void SearchText(const QString& text);

  // The panel takes no focus itself: it hands it to the search field.
  void SetFocus() override;

  // ---- Events -------------------------------------------------------------------
  fw::Event<void(HomeSearch* panel)> EnterPressed;
  fw::Event<void(HomeSearch* panel)> FilterChanged;

  // ---- Parts ----------------------------------------------------------------------
  fw::DesktopCanvas* canvasDropdown() const { return canvasDropdown_; }
  fw::DesktopLabel* labelFilter() const { return labelFilter_; }
  fw::DesktopTextField* fieldSearch() const { return fieldSearch_; }
  fw::DesktopCanvas* canvasSearchIcon() const { return canvasSearchIcon_; }
  fw::DesktopCanvas* canvasFilterIcon() const { return canvasFilterIcon_; }
  bool IsInitialized() const { return isInitialized_; }
  const fw::Ref<fw::Picture>& IconSearch() const { return iconSearch_; }
  const fw::Ref<fw::Picture>& IconFilter() const { return iconFilter_; }
  const fw::Ref<fw::Picture>& IconDropdown() const { return iconDropdown_; }

  // Geometry of the panel, from its size and the places of its parts.
  struct Layout {
    fw::Rect box;            // the white rounded box
    double separatorX = 0;   // the line before the filter icon
    double separatorTop = 0, separatorBottom = 0;
    double fieldEnd = 0;     // a press up to here focuses the field
    double filterStart = 0;  // a press from here opens the filter pop-up
    double fingerStart = 0;  // right of here the pointer is a finger
  };
  const Layout& layout() const;

  // Shows the filter pop-up at the pointer and applies the choice.
  void showFilterPopup();
  // Applies a filter entry as the pop-up does: stores it, names it in the
  // label and raises FilterChanged. OutOfBoundsException outside 0-2.
  void ChooseFilter(int64_t index);
  // The pop-up's entries, with the current one checked.
  fw::Ref<fw::DesktopMenuItem> FilterMenu() const;

  // What shows the pop-up and returns the chosen entry (Nil: dismissed);
  // tests replace it. An empty function restores the platform pop-up.
  using PopupRunner = std::function<fw::Ref<fw::DesktopMenuItem>(fw::DesktopMenuItem& menu)>;
  static PopupRunner SetPopupRunner(PopupRunner runner);

  static QString FilterName(int64_t index);

 protected:
  // The container's events are the panel's own; none reaches its owner
  // (the rest are withheld in the constructor).
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  bool onMouseDown(double x, double y) override;
  void onFocusReceived() override;

 private:
  enum class Icon { Search, Dropdown, Filter };

  void onSVGInitialized();
  void renderIcon(Icon which);
  void paintIcon(Icon which, fw::Graphics& g) const;
  Layout computeLayout() const;
  bool fieldSearchKeyDown(const QString& key);
  void fieldSearchKeyUp(const QString& key);

  int64_t filterType_ = 0;
  bool isInitialized_ = false;
  fw::Ref<fw::Picture> iconSearch_;
  fw::Ref<fw::Picture> iconFilter_;
  fw::Ref<fw::Picture> iconDropdown_;
  mutable KestovaSuite::LayoutCache<Layout> layout_;

  QPointer<fw::DesktopCanvas> canvasDropdown_;
  QPointer<fw::DesktopLabel> labelFilter_;
  QPointer<fw::DesktopTextField> fieldSearch_;
  QPointer<fw::DesktopCanvas> canvasSearchIcon_;
  QPointer<fw::DesktopCanvas> canvasFilterIcon_;
};
