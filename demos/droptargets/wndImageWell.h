#pragma once
// The demonstration window of the image well: the well across the top and,
// below it, a tab panel whose pages "General", "Caption" and "Grid" hold the
// controls that set the well's properties, each the moment it changes. The
// well's open action loads a picture file chosen in the open-file dialog;
// picture data or a picture file dropped on the well is shown there.
//
// Designed start kept as it is: the settings controls do not mirror the
// well (the nine boxes start clear while the well's nine properties are on,
// the keyboard step fields read "10" and "1" while the well has 1 and 10,
// the swatches are black) and nothing brings them into line; a box sets its
// property to the box's value at every change. Numbers typed in the fields
// are truncated toward zero, negative steps kept. The box
// "EnableKeyboardMovement" has no handler: ticking it changes nothing.
//
// A file the picture loader cannot read leaves picture and caption as they
// were, and a message names the file.

#include "app/shell/windowProductDemo.h"

#include <QString>

class KestovaColorPicker;
class KestovaImageWell;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopSlider;
class DesktopTabPanel;
class DesktopTextField;
class DragItem;
class FolderItem;
}  // namespace fw

class wndImageWell : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 687;
  static constexpr int kDesignHeight = 479;

  explicit wndImageWell(const fw::Ref<fw::DatabaseRow>& product);
  ~wndImageWell() override;

  // The controls, in creation order.
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopSlider* sldCaptionOpacity() const { return sldCaptionOpacity_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopCheckBox* CheckBox4() const { return checkBox4_; }
  fw::DesktopCheckBox* CheckBox3() const { return checkBox3_; }
  fw::DesktopCheckBox* CheckBox2() const { return checkBox2_; }
  fw::DesktopCheckBox* chkCaption() const { return chkCaption_; }
  fw::DesktopLabel* StaticText1() const { return staticText1_; }
  fw::DesktopTextField* EditField1() const { return editField1_; }
  fw::DesktopLabel* lblCapOp() const { return lblCapOp_; }
  fw::DesktopLabel* Label3() const { return label3_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopCheckBox* chkKeyboard() const { return chkKeyboard_; }
  fw::DesktopCheckBox* CheckBox6() const { return checkBox6_; }
  fw::DesktopCheckBox* CheckBox5() const { return checkBox5_; }
  fw::DesktopTextField* txtSmallChange() const { return txtSmallChange_; }
  fw::DesktopTextField* txtLargeChange() const { return txtLargeChange_; }
  fw::DesktopSlider* sldGridOpacity() const { return sldGridOpacity_; }
  fw::DesktopLabel* Label6() const { return label6_; }
  fw::DesktopLabel* lblGridOp() const { return lblGridOp_; }
  KestovaColorPicker* cpGrid() const { return cpGrid_; }
  fw::DesktopLabel* Label5() const { return label5_; }
  fw::DesktopCheckBox* chkGrid() const { return chkGrid_; }
  fw::DesktopLabel* Label4() const { return label4_; }
  fw::DesktopTextField* txtGridSize() const { return txtGridSize_; }
  KestovaColorPicker* cpCaptionBG() const { return cpCaptionBG_; }
  fw::DesktopLabel* Label7() const { return label7_; }
  KestovaColorPicker* cpCaptionFore() const { return cpCaptionFore_; }
  fw::DesktopLabel* Label8() const { return label8_; }
  KestovaColorPicker* colBorder() const { return colBorder_; }
  fw::DesktopLabel* Label9() const { return label9_; }
  KestovaColorPicker* colBG() const { return colBG_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  KestovaImageWell* KestovaImageWell1() const { return kestovaImageWell1_; }

  // The tab panel's pages.
  enum Page { General = 0, Caption = 1, Grid = 2 };

 private:
  void CreateControls();
  fw::DesktopLabel* addLabel(Page page, const QString& name, int left, int top, int width, int height,
                             const QString& text, bool lockTop = false);
  fw::DesktopCheckBox* addCheckBox(Page page, const QString& name, int left, int top, int width,
                                   const QString& caption, bool lockTop = false);
  fw::DesktopTextField* addTextField(Page page, const QString& name, int left, int top, int width,
                                     const QString& text, bool stretch = false);
  fw::DesktopSlider* addSlider(const QString& name, int left, int top, int width);
  KestovaColorPicker* addSwatch(Page page, const QString& name, int left, int top, int side, bool lockTop);

  // The text as a whole number of points: Val, truncated toward zero.
  static int stepOf(const fw::DesktopTextField& field);
  // Shows the picture in the file with its name as caption; a file the
  // loader cannot read changes nothing and is named in a message.
  void loadPicture(const fw::Ref<fw::FolderItem>& file);

  void kestovaImageWell1ClickOpen();
  void kestovaImageWell1DropObject(fw::DragItem& item);
  void kestovaImageWell1Opening();

  fw::DesktopTabPanel* tabPanel1_ = nullptr;
  fw::DesktopSlider* sldCaptionOpacity_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopCheckBox* checkBox4_ = nullptr;
  fw::DesktopCheckBox* checkBox3_ = nullptr;
  fw::DesktopCheckBox* checkBox2_ = nullptr;
  fw::DesktopCheckBox* chkCaption_ = nullptr;
  fw::DesktopLabel* staticText1_ = nullptr;
  fw::DesktopTextField* editField1_ = nullptr;
  fw::DesktopLabel* lblCapOp_ = nullptr;
  fw::DesktopLabel* label3_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopCheckBox* chkKeyboard_ = nullptr;
  fw::DesktopCheckBox* checkBox6_ = nullptr;
  fw::DesktopCheckBox* checkBox5_ = nullptr;
  fw::DesktopTextField* txtSmallChange_ = nullptr;
  fw::DesktopTextField* txtLargeChange_ = nullptr;
  fw::DesktopSlider* sldGridOpacity_ = nullptr;
  fw::DesktopLabel* label6_ = nullptr;
  fw::DesktopLabel* lblGridOp_ = nullptr;
  KestovaColorPicker* cpGrid_ = nullptr;
  fw::DesktopLabel* label5_ = nullptr;
  fw::DesktopCheckBox* chkGrid_ = nullptr;
  fw::DesktopLabel* label4_ = nullptr;
  fw::DesktopTextField* txtGridSize_ = nullptr;
  KestovaColorPicker* cpCaptionBG_ = nullptr;
  fw::DesktopLabel* label7_ = nullptr;
  KestovaColorPicker* cpCaptionFore_ = nullptr;
  fw::DesktopLabel* label8_ = nullptr;
  KestovaColorPicker* colBorder_ = nullptr;
  fw::DesktopLabel* label9_ = nullptr;
  KestovaColorPicker* colBG_ = nullptr;
  fw::DesktopCheckBox* checkBox1_ = nullptr;
  KestovaImageWell* kestovaImageWell1_ = nullptr;
};
