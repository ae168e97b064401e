#pragma once
// The demonstration window of the drill-down menu. The left half holds the
// menu, filled at its opening with a sample tree of 395 items (random icons,
// counts and colour styles) and a red Back row; the right half holds six
// option frames around three text fields (RowHeight, BorderRadius,
// BackItemText) and three check boxes (Animated, ExpandOnDoubleClick,
// ScrollOnDrag), each copying its value into the menu when the user changes
// it, and the "ScrollTo" button, which shows the last item of the deepest
// branch, selected.
//
// The options start as designed and are not applied at opening: the check
// boxes start clear while the menu animates and scrolls on drag, so their
// first tick sets what is already set. A typed row height reaches the menu
// at most kMaxRowHeight points.

#include "app/shell/windowProductDemo.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"

#include <QPointer>

#include <cstdint>

class KestovaFieldLabel;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopTextField;
class Graphics;
enum class Locks : uint8_t;
}  // namespace fw

class wndDrillMenu : public windowProductDemo {
 public:
  using ItemRef = KestovaDrillMenu::ItemRef;

  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  // The largest row height the RowHeight field passes on: the menu draws
  // every row as a picture of that height.
  static constexpr int64_t kMaxRowHeight = 1000;

  explicit wndDrillMenu(const fw::Ref<fw::DatabaseRow>& product);
  ~wndDrillMenu() override;

  KestovaDrillMenu* menuDemo() const { return menuDemo_; }
  fw::DesktopButton* btnScrollTo() const { return btnScrollTo_; }
  KestovaFieldLabel* ktfRowHeight() const { return ktfRowHeight_; }
  fw::DesktopTextField* txtRowHeight() const { return txtRowHeight_; }
  KestovaFieldLabel* ktfBorderRadius() const { return ktfBorderRadius_; }
  fw::DesktopTextField* txtBorderRadius() const { return txtBorderRadius_; }
  KestovaFieldLabel* ktfBackItemText() const { return ktfBackItemText_; }
  fw::DesktopTextField* txtBackItemText() const { return txtBackItemText_; }
  KestovaFieldLabel* ktfAnimated() const { return ktfAnimated_; }
  fw::DesktopCheckBox* chkAnim() const { return chkAnim_; }
  KestovaFieldLabel* ktfExpand() const { return ktfExpand_; }
  fw::DesktopCheckBox* chkDblClick() const { return chkDblClick_; }
  KestovaFieldLabel* ktfScroll() const { return ktfScroll_; }
  fw::DesktopCheckBox* chkScrollDrag() const { return chkScrollDrag_; }

  // The item "ScrollTo" shows: the last third-level item made (Item 1.24.25).
  const ItemRef& scrollItem() const { return scrollItem_; }

  // The RGB complement of c, opaque.
  static fw::Color oppositeColor(fw::Color c);
  // An opaque colour from a generator of its own.
  static fw::Color randomColor();
  // Gives the item its own random colours in every state (text and border
  // the complement of the background) and answers it.
  static ItemRef randomStyle(const ItemRef& item);

 private:
  KestovaFieldLabel* addFrame(const QString& name, int top, const QString& label, bool clearButton, int tabIndex);
  fw::DesktopTextField* addField(KestovaFieldLabel* frame, const QString& name, int left, int top, const QString& text,
                                 const QString& format, int tabIndex);
  fw::DesktopCheckBox* addCheckBox(KestovaFieldLabel* frame, const QString& name, int left, int top, int width,
                                   fw::Locks locks);

  void menuDemoOpening();
  bool menuDemoDrawBackBackground(fw::Graphics& g, bool isOverBack);
  bool menuDemoDrawBackText(fw::Graphics& g, fw::Rect& rect, bool isOverBack);
  bool menuDemoDrawBackExpandWidget(fw::Graphics& g, const fw::Rect& rect, bool isOverBack);
  void btnScrollToPressed();
  void ktfRowHeightClearClicked();
  void ktfRowHeightTextChanged();
  void ktfBorderRadiusClearClicked();
  void ktfBorderRadiusTextChanged();
  void ktfBackItemTextClearClicked();
  void ktfBackItemTextTextChanged();
  void chkAnimValueChanged();
  void chkDblClickValueChanged();
  void chkScrollDragValueChanged();

  QPointer<KestovaDrillMenu> menuDemo_;
  QPointer<fw::DesktopButton> btnScrollTo_;
  QPointer<KestovaFieldLabel> ktfRowHeight_;
  QPointer<fw::DesktopTextField> txtRowHeight_;
  QPointer<KestovaFieldLabel> ktfBorderRadius_;
  QPointer<fw::DesktopTextField> txtBorderRadius_;
  QPointer<KestovaFieldLabel> ktfBackItemText_;
  QPointer<fw::DesktopTextField> txtBackItemText_;
  QPointer<KestovaFieldLabel> ktfAnimated_;
  QPointer<fw::DesktopCheckBox> chkAnim_;
  QPointer<KestovaFieldLabel> ktfExpand_;
  QPointer<fw::DesktopCheckBox> chkDblClick_;
  QPointer<KestovaFieldLabel> ktfScroll_;
  QPointer<fw::DesktopCheckBox> chkScrollDrag_;

  ItemRef scrollItem_;
};
