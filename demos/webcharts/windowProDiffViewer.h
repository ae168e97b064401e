#pragma once
// The demonstration window of the drawn text diff viewer: two editable text
// areas (base and compare, filled with a 100-line sample listing and its
// edited copy) above the viewer, which compares every edit at once; a
// pop-up for the mode (inline or side by side), a field for the number of
// unchanged lines kept around each change, and "Print" / "PDF" segments.
//
// The two areas share the window's width in equal columns as it resizes.
// "PDF" asks for a file, writes the comparison there and says so when
// nothing could be written (no comparison yet, or the file refused);
// a failed print is reported too.

#include "app/shell/windowProductDemo.h"

#include <QString>

class KestovaProDiffViewer;

namespace fw {
class DesktopLabel;
class DesktopPopupMenu;
class DesktopSegmentedButton;
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw

class windowProDiffVIewer : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 494;

  explicit windowProDiffVIewer(const fw::Ref<fw::DatabaseRow>& product);
  ~windowProDiffVIewer() override;

  // The controls, by name; NilObjectException once the window is gone.
  KestovaProDiffViewer* diff() const;
  fw::DesktopTextArea* valueBase() const;
  fw::DesktopTextArea* valueCompare() const;
  fw::DesktopPopupMenu* menuMode() const;
  fw::DesktopLabel* labelContext() const;
  fw::DesktopTextField* TextField1() const;
  fw::DesktopLabel* labelContext1() const;
  fw::DesktopSegmentedButton* SegmentedButton1() const;

  // The sample listing (100 lines, no final line feed) and its edited copy.
  static QString SampleBaseText();
  static QString SampleCompareText();

 protected:
  void onDemoOpening() override;
  void onResizing() override;

 private:
  void createControls();
  void baseTextChanged();
  void compareTextChanged();
  void modeSelected();
  void contextLinesChanged();
  void outputPressed(int segmentIndex);
  void printComparison();
  void saveComparisonAsPDF();
};
