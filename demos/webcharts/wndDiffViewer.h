#pragma once
// The demonstration window of the web diff viewer: two viewers comparing
// the same pair of short sample listings, side by side above and inline
// below, each with one line of context around a change and the page
// library's attribution. Everything is set when the controls are made; the
// window has no handlers of its own. While a viewer has the focus the Edit
// menu acts on its page.

#include "app/shell/windowProductDemo.h"

#include <QString>

class KestovaDiffViewer;

class wndDiffViewer : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 740;
  static constexpr int kDesignHeight = 768;

  explicit wndDiffViewer(const fw::Ref<fw::DatabaseRow>& product);
  ~wndDiffViewer() override;

  // The controls, by name; NilObjectException once the window is gone.
  KestovaDiffViewer* diffInline() const;
  KestovaDiffViewer* diffSideBySide() const;

  // The two sample texts (28 and 27 lines, no final line feed).
  static QString SampleBaseText();
  static QString SampleModifiedText();

 private:
  void createControls();
};
