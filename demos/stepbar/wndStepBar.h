#pragma once
// The step bar demonstration window: one step bar across the top and, under
// it, a tab panel of settings. "General" lists the steps (row n is step n of
// the bar: a press on a row selects that step, "Delete" removes the selected
// row's step from both, "Add" asks for a new one in a sheet), the point
// width and border radius with their arrows, and whether a click on the bar
// selects a step. "Text" sets the fonts, sizes and styles of the titles and
// descriptions, "Color" the bar's custom colours.
//
// Every selection of a step, from the list or the bar, shows
// "SelectionChanged: " and the step's title in a message box.
//
// The settings start from their own designed values, not from the bar's:
// the style boxes are clear while the titles are bold, "0" stands in the
// radius field while the bar's radius is 5 and "AllowNavigation" is clear
// while clicks select; a setting reaches the bar only when its control
// changes. The first step keeps its own colours whatever the colour page
// says. A typed text size reaches the bar as at most kMaxTypedSize points.

#include "app/shell/windowProductDemo.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class KestovaColorPicker;
class KestovaStepBar;
class KestovaStepBarItem;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopMenuItem;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextField;
class DesktopUIControl;
class DesktopUpDownArrows;
class Line;
}  // namespace fw

class wndStepBar : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  // The largest title or description size a size field passes on: far
  // larger sizes stall the drawing of the glyphs.
  static constexpr int64_t kMaxTypedSize = 400;
  // The pages of TabPanel1.
  enum Pages { kGeneral = 0, kText = 1, kColor = 2 };

  explicit wndStepBar(const fw::Ref<fw::DatabaseRow>& product);
  ~wndStepBar() override;

  // ---- Controls, in creation order ------------------------------------------------
  KestovaStepBar* KestovaStepBar1() const { return kestovaStepBar1_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopListBox* lstSteps() const { return lstSteps_; }
  fw::DesktopButton* btnDelete() const { return btnDelete_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::Line* Line1() const { return line1_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopLabel* Label3() const { return label3_; }
  fw::DesktopLabel* Label4() const { return label4_; }
  fw::DesktopLabel* Label5() const { return label5_; }
  fw::DesktopLabel* Label6() const { return label6_; }
  fw::DesktopPopupMenu* pmFontTitle() const { return pmFontTitle_; }
  fw::DesktopTextField* fldTitleSize() const { return fldTitleSize_; }
  fw::DesktopCheckBox* chkTitleBold() const { return chkTitleBold_; }
  fw::DesktopCheckBox* chkTitleItalic() const { return chkTitleItalic_; }
  fw::DesktopCheckBox* chkTitleUnderline() const { return chkTitleUnderline_; }
  fw::DesktopLabel* Label7() const { return label7_; }
  fw::DesktopLabel* Label8() const { return label8_; }
  fw::DesktopLabel* Label9() const { return label9_; }
  fw::DesktopLabel* Label10() const { return label10_; }
  fw::DesktopLabel* Label11() const { return label11_; }
  fw::DesktopLabel* Label12() const { return label12_; }
  fw::DesktopPopupMenu* pmFontDesc() const { return pmFontDesc_; }
  fw::DesktopTextField* fldDescSize() const { return fldDescSize_; }
  fw::DesktopCheckBox* chkDescBold() const { return chkDescBold_; }
  fw::DesktopCheckBox* chkDescItalic() const { return chkDescItalic_; }
  fw::DesktopCheckBox* chkDescUnderline() const { return chkDescUnderline_; }
  KestovaColorPicker* cpBGA() const { return cpBGA_; }
  fw::DesktopCheckBox* chkColors() const { return chkColors_; }
  fw::DesktopLabel* Label13() const { return label13_; }
  KestovaColorPicker* cpBGI() const { return cpBGI_; }
  fw::DesktopLabel* Label14() const { return label14_; }
  KestovaColorPicker* cpTA() const { return cpTA_; }
  fw::DesktopLabel* Label17() const { return label17_; }
  KestovaColorPicker* cpTI() const { return cpTI_; }
  fw::DesktopLabel* Label18() const { return label18_; }
  KestovaColorPicker* cpDA() const { return cpDA_; }
  fw::DesktopLabel* Label19() const { return label19_; }
  KestovaColorPicker* cpDI() const { return cpDI_; }
  fw::DesktopLabel* Label20() const { return label20_; }
  fw::DesktopLabel* Label21() const { return label21_; }
  fw::DesktopTextField* txtPwidth() const { return txtPwidth_; }
  fw::DesktopUpDownArrows* udPwidth() const { return udPwidth_; }
  fw::DesktopUpDownArrows* udBradius() const { return udBradius_; }
  fw::DesktopTextField* txtBradius() const { return txtBradius_; }
  fw::DesktopLabel* Label22() const { return label22_; }
  fw::DesktopCheckBox* chkMouse() const { return chkMouse_; }
  fw::DesktopButton* btnAdd() const { return btnAdd_; }

  // The whole number a field's text stands for: the number at its start
  // (none: 0), cut toward zero.
  static int64_t FieldNumber(const QString& text);
  // A typed text size as it reaches the bar: FieldNumber, at most
  // kMaxTypedSize; 0 and negative sizes pass.
  static int64_t TypedSize(const QString& text);
  // Appends the step's row to the list: text in column 0, the step as that
  // cell's tag, its description in column 1.
  static void AppendStepRow(fw::DesktopListBox& list, const fw::Ref<KestovaStepBarItem>& step, const QString& text);

 protected:
  // Adds the three sample steps and their rows, and the system's fonts.
  void onDemoOpening() override;

 private:
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  // Made on a page, from window coordinates.
  void addToPage(Pages page, fw::DesktopUIControl* control);
  fw::DesktopLabel* addLabel(Pages page, const QString& name, const QString& text, int left, int top, int width,
                             int tabIndex);
  fw::DesktopTextField* addField(Pages page, const QString& name, const QString& text, int left, int top, int width,
                                 int tabIndex);
  fw::DesktopCheckBox* addBox(Pages page, const QString& name, const QString& caption, int left, int top, int width,
                              int tabIndex);
  fw::DesktopPopupMenu* addFontMenu(const QString& name, int left, int top, int tabIndex);
  KestovaColorPicker* addSwatch(const QString& name, int left, int top, int tabIndex);
  fw::DesktopUpDownArrows* addArrows(const QString& name, int top, int tabIndex);
  fw::DesktopButton* addButton(const QString& name, const QString& caption, int left, int tabIndex);

  // ---- Handlers ---------------------------------------------------------------------
  void kestovaStepBar1SelectionChanged(KestovaStepBar* bar);
  bool lstStepsCellPressed(fw::DesktopListBox* list, int64_t row, int column, double x, double y);
  void btnDeletePressed(fw::DesktopButton* button);
  void pmFontTitleSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>& item);
  void fldTitleSizeKeyUp(fw::DesktopTextField* field, const QString& key);
  void chkTitleBoldValueChanged(fw::DesktopCheckBox* box);
  void chkTitleItalicValueChanged(fw::DesktopCheckBox* box);
  void chkTitleUnderlineValueChanged(fw::DesktopCheckBox* box);
  void pmFontDescSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>& item);
  void fldDescSizeKeyUp(fw::DesktopTextField* field, const QString& key);
  void chkDescBoldValueChanged(fw::DesktopCheckBox* box);
  void chkDescItalicValueChanged(fw::DesktopCheckBox* box);
  void chkDescUnderlineValueChanged(fw::DesktopCheckBox* box);
  void cpBGAColorChange(KestovaColorPicker* swatch);
  void chkColorsValueChanged(fw::DesktopCheckBox* box);
  void cpBGIColorChange(KestovaColorPicker* swatch);
  void cpTAColorChange(KestovaColorPicker* swatch);
  void cpTIColorChange(KestovaColorPicker* swatch);
  void cpDAColorChange(KestovaColorPicker* swatch);
  void cpDIColorChange(KestovaColorPicker* swatch);
  void txtPwidthTextChanged(fw::DesktopTextField* field);
  void udPwidthUpPressed(fw::DesktopUpDownArrows* arrows);
  void udPwidthDownPressed(fw::DesktopUpDownArrows* arrows);
  void udBradiusUpPressed(fw::DesktopUpDownArrows* arrows);
  void udBradiusDownPressed(fw::DesktopUpDownArrows* arrows);
  void txtBradiusTextChanged(fw::DesktopTextField* field);
  void chkMouseValueChanged(fw::DesktopCheckBox* box);
  void btnAddPressed(fw::DesktopButton* button);

  QPointer<KestovaStepBar> kestovaStepBar1_;
  QPointer<fw::DesktopTabPanel> tabPanel1_;
  QPointer<fw::DesktopListBox> lstSteps_;
  QPointer<fw::DesktopButton> btnDelete_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::Line> line1_;
  QPointer<fw::DesktopLabel> label2_, label3_, label4_, label5_, label6_;
  QPointer<fw::DesktopPopupMenu> pmFontTitle_;
  QPointer<fw::DesktopTextField> fldTitleSize_;
  QPointer<fw::DesktopCheckBox> chkTitleBold_, chkTitleItalic_, chkTitleUnderline_;
  QPointer<fw::DesktopLabel> label7_, label8_, label9_, label10_, label11_, label12_;
  QPointer<fw::DesktopPopupMenu> pmFontDesc_;
  QPointer<fw::DesktopTextField> fldDescSize_;
  QPointer<fw::DesktopCheckBox> chkDescBold_, chkDescItalic_, chkDescUnderline_;
  QPointer<KestovaColorPicker> cpBGA_;
  QPointer<fw::DesktopCheckBox> chkColors_;
  QPointer<fw::DesktopLabel> label13_;
  QPointer<KestovaColorPicker> cpBGI_;
  QPointer<fw::DesktopLabel> label14_;
  QPointer<KestovaColorPicker> cpTA_;
  QPointer<fw::DesktopLabel> label17_;
  QPointer<KestovaColorPicker> cpTI_;
  QPointer<fw::DesktopLabel> label18_;
  QPointer<KestovaColorPicker> cpDA_;
  QPointer<fw::DesktopLabel> label19_;
  QPointer<KestovaColorPicker> cpDI_;
  QPointer<fw::DesktopLabel> label20_, label21_;
  QPointer<fw::DesktopTextField> txtPwidth_;
  QPointer<fw::DesktopUpDownArrows> udPwidth_, udBradius_;
  QPointer<fw::DesktopTextField> txtBradius_;
  QPointer<fw::DesktopLabel> label22_;
  QPointer<fw::DesktopCheckBox> chkMouse_;
  QPointer<fw::DesktopButton> btnAdd_;
};
