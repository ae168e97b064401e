#pragma once
// The demonstration window of the signature pad: the pad across the top
// and a tab panel below it. Page "Options" clears the pad, picks its
// capture method ("Timer", "DragEvent"), switches its guide and sets its
// guide, background, border and pen colours; page "Output" shows what the
// pad gives after every stroke and every Clear: the JPEG data address in a
// text area and the strokes alone, in the pen swatch's colour on
// transparency, stretched over a canvas.
//
// Designed start kept as it is: the guide box starts clear while the pad
// draws its guide, and the pen swatch white while the pad's pen is black,
// so the output picture draws white strokes until a pen colour is picked.
// Colour and guide changes repaint the pad only; the outputs follow at the
// next stroke or Clear.

#include "app/shell/windowProductDemo.h"

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

class KestovaColorPicker;
class KestovaSignature;

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextArea;
class Graphics;
class Picture;
}  // namespace fw

class wndSignature : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 412;
  static constexpr int kDesignHeight = 536;

  explicit wndSignature(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSignature() override;

  KestovaSignature* gsigDemo() const { return gsigDemo_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopTextArea* txtBASE64() const { return txtBASE64_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopCanvas* cnvPicture() const { return cnvPicture_; }
  fw::DesktopButton* PushButton1() const { return pushButton1_; }
  fw::DesktopLabel* Label3() const { return label3_; }
  fw::DesktopCheckBox* chkGuide() const { return chkGuide_; }
  KestovaColorPicker* gcpGuide() const { return gcpGuide_; }
  KestovaColorPicker* gcpBackground() const { return gcpBackground_; }
  KestovaColorPicker* gcpBorder() const { return gcpBorder_; }
  KestovaColorPicker* gcpPenColor() const { return gcpPenColor_; }

  // The picture cnvPicture shows stretched; Nil until the first output.
  // (Kept here rather than as the canvas's backdrop, which the canvas would
  // also draw unstretched at its corner.)
  const fw::Ref<fw::Picture>& OutputPicture() const { return outputPicture_; }

  // The tab panel's pages.
  enum Page { Options = 0, Output = 1 };

 private:
  fw::DesktopLabel* addLabel(Page page, const QString& name, int left, int top, int width, int height,
                             const QString& text, bool bold = false);
  KestovaColorPicker* addSwatch(const QString& name, int top, fw::Color colour);

  void gsigDemoChanged();
  void cnvPicturePaint(fw::Graphics& g);

  KestovaSignature* gsigDemo_ = nullptr;
  fw::DesktopTabPanel* tabPanel1_ = nullptr;
  fw::DesktopPopupMenu* popupMenu1_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopTextArea* txtBASE64_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopCanvas* cnvPicture_ = nullptr;
  fw::DesktopButton* pushButton1_ = nullptr;
  fw::DesktopLabel* label3_ = nullptr;
  fw::DesktopCheckBox* chkGuide_ = nullptr;
  fw::DesktopLabel* label4_ = nullptr;
  fw::DesktopLabel* label5_ = nullptr;
  fw::DesktopLabel* label6_ = nullptr;
  fw::DesktopLabel* label7_ = nullptr;
  KestovaColorPicker* gcpGuide_ = nullptr;
  KestovaColorPicker* gcpBackground_ = nullptr;
  KestovaColorPicker* gcpBorder_ = nullptr;
  KestovaColorPicker* gcpPenColor_ = nullptr;
  fw::Ref<fw::Picture> outputPicture_;
};
