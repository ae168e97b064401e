#pragma once
// The demonstration window of the SVG service: a list of five sample icons
// (of the icon set the window credits), each with a 50 x 50 thumbnail the
// service rendered once, when the window opened; the selected icon's SVG
// text in an editable text area; Render draws that text into the viewer
// at the width and height typed in the two size fields (three digits at
// most; an empty field counts as 0 and gives no picture). Two link labels
// open the project pages of the icon set and of the SVG renderer, read
// from the deployment settings, in the web browser.
//
// Keyboard: Tab follows the controls from the text area to the second
// link; the Render button is the default button.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopLabel.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace fw {
class DesktopButton;
class DesktopImageViewer;
class DesktopListBox;
class DesktopTextArea;
class DesktopTextField;
class Graphics;
}  // namespace fw

class wndSVG : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 436;
  // The side of every thumbnail, in pixels.
  static constexpr int kThumbnailSize = 50;

  // The four plain labels, one control set told apart by Index.
  class labels : public fw::DesktopLabel {
   public:
    explicit labels(int index) { Index(index); }
    // A further member made at run time: member 0 as designed (black
    // "Size", its place and size) with the lowest index the window's set
    // leaves free, placed on the window. NilObjectException without one.
    explicit labels(wndSVG* window);
  };

  explicit wndSVG(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSVG() override;

  // The sample icons in list order: each name with its SVG text.
  static std::vector<std::pair<QString, QString>> SampleIcons();

  fw::DesktopTextArea* fieldSource() const { return fieldSource_; }
  fw::DesktopButton* btnRender() const { return btnRender_; }
  fw::DesktopImageViewer* iwView() const { return iwView_; }
  fw::DesktopListBox* listIcons() const { return listIcons_; }
  fw::DesktopTextField* fieldWidth() const { return fieldWidth_; }
  fw::DesktopTextField* fieldHeight() const { return fieldHeight_; }
  fw::DesktopLabel* labelLink() const { return labelLink_; }
  fw::DesktopLabel* labelLink1() const { return labelLink1_; }
  labels* labelAt(int index) const { return labelsSet_.MemberAs<labels>(index); }

 protected:
  void onDemoOpening() override;

 private:
  labels* addLabel(int index, int left, int top, int width, int height, const QString& text);
  // Member 0's design, or another member's: its place, look and text.
  void designLabel(labels* label, int left, int top, int width, int height, const QString& text);
  fw::DesktopLabel* addLink(const QString& name, int left, int top, int width, int height, const QString& text);
  fw::DesktopTextField* addSizeField(const QString& name, int left);

  void btnRenderPressed();
  void listIconsSelectionChanged();
  void listIconsOpening();
  bool listIconsPaintCellBackground(fw::Graphics& g, int64_t row, int column);
  void renderAll();

  QPointer<fw::DesktopTextArea> fieldSource_;
  QPointer<fw::DesktopButton> btnRender_;
  QPointer<fw::DesktopImageViewer> iwView_;
  QPointer<fw::DesktopListBox> listIcons_;
  QPointer<fw::DesktopTextField> fieldWidth_;
  QPointer<fw::DesktopTextField> fieldHeight_;
  QPointer<fw::DesktopLabel> labelLink_;
  QPointer<fw::DesktopLabel> labelLink1_;
  fw::ControlSet labelsSet_{QStringLiteral("labels")};
};
