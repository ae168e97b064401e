#pragma once
// The demonstration window of the split view: one view, stacked, filling the
// window but for a 20-point margin. Its top pane shows a content that follows
// the pane's width and is 800 high (the pane scrolls when lower); its bottom
// pane a content that follows the pane's height and keeps its own width.
// Dragging the handle and scrolling are the view's own; the window keeps no
// state.

#include "app/shell/windowProductDemo.h"

#include <QPointer>
#include <QString>

class KestovaSplitView;

class wndSplitView : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  // The top content's height.
  static constexpr int kBeforeHeight = 800;

  explicit wndSplitView(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSplitView() override;

  KestovaSplitView* KestovaSplitView1() const { return splitView_; }

  // The filler both panes show under their titles.
  static QString FillerText();

 private:
  void kestovaSplitView1Opening(KestovaSplitView& sender);

  QPointer<KestovaSplitView> splitView_;
};
