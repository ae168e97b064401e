#pragma once
// The demonstration window of the separator: a horizontal separator across
// the top and a vertical one down the right, with one set of settings. A
// list of colour rows mirrors both separators' colour lists (add the
// swatch's colour, remove the selected row, remove all); a check box turns
// gradient drawing on, a menu chooses one of the fifteen styles and a slider
// the border width. Every change goes to both separators, the horizontal one
// first.

#include "app/shell/windowProductDemo.h"
#include "framework/ui/Place.h"

#include <QPointer>

class KestovaColorPicker;
class KestovaSeparator;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopSlider;
class Graphics;
}  // namespace fw

class wndSeparator : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 356;
  static constexpr int kDesignHeight = 356;

  explicit wndSeparator(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSeparator() override;

  KestovaSeparator* KestovaSeparator1() const { return separator1_; }
  KestovaSeparator* KestovaSeparator2() const { return separator2_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopListBox* lstColors() const { return lstColors_; }
  fw::DesktopButton* btnAdd() const { return btnAdd_; }
  fw::DesktopButton* btnRemove() const { return btnRemove_; }
  fw::DesktopButton* btnRemAll() const { return btnRemAll_; }
  KestovaColorPicker* cpSelect() const { return cpSelect_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  fw::DesktopSlider* Slider1() const { return slider1_; }
  fw::DesktopLabel* StaticText3() const { return staticText3_; }

 protected:
  void onDemoOpening() override;

 private:
  KestovaSeparator* addSeparator(const QString& name, int left, int top, int width, int height, fw::Locks locks,
                                 int orientation);
  fw::DesktopButton* addButton(const QString& name, const QString& caption, int left, int top, int width);
  fw::DesktopLabel* addLabel(const QString& name, const QString& text, int left, int top, int width);
  bool lstColorsPaintCellBackground(fw::Graphics& g, int64_t row);
  void btnAddPressed();
  void btnRemovePressed();
  void btnRemAllPressed();

  QPointer<KestovaSeparator> separator1_;
  QPointer<KestovaSeparator> separator2_;
  QPointer<fw::DesktopGroupBox> groupBox1_;
  QPointer<fw::DesktopListBox> lstColors_;
  QPointer<fw::DesktopButton> btnAdd_;
  QPointer<fw::DesktopButton> btnRemove_;
  QPointer<fw::DesktopButton> btnRemAll_;
  QPointer<KestovaColorPicker> cpSelect_;
  QPointer<fw::DesktopCheckBox> checkBox1_;
  QPointer<fw::DesktopPopupMenu> popupMenu1_;
  QPointer<fw::DesktopSlider> slider1_;
  QPointer<fw::DesktopLabel> staticText3_;
};
