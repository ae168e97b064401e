#pragma once
// The demonstration window of the tree view: a sample tree of fifteen nodes
// in eleven columns with three icons, a style chooser above a log of the
// tree's events (newest first), a scroll button, a label that takes node
// texts dropped on it, a button that adds rows, and a text area with buttons
// that carry the whole tree to and from JSON.
//
// The three icons are made once per window and every node that shows one
// holds that very picture: the JSON callbacks tell them apart by identity.
// The node tagged "hasBackground" draws a magenta-to-purple gradient and cyan
// text while unselected; column 1 of every unselected row wraps its text
// and centres the block vertically. "Dynamic Children" (any case) makes a
// hundred children each time it expands and drops them when it collapses.

#include "app/shell/windowProductDemo.h"
#include "controls/treeview/KestovaTreeView.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopTextArea;
class DragItem;
class DropTarget;
class Graphics;
class Picture;
}  // namespace fw

class wndTreeView : public windowProductDemo {
 public:
  using NodeRef = KestovaTreeView::NodeRef;

  static constexpr int kDesignWidth = 896;
  static constexpr int kDesignHeight = 400;

  explicit wndTreeView(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTreeView() override;

  KestovaTreeView* ktvMain() const { return ktvMain_; }
  fw::DesktopTextArea* fieldJSON() const { return fieldJSON_; }
  fw::DesktopButton* toJSON() const { return toJSON_; }
  fw::DesktopButton* fromJSON() const { return fromJSON_; }
  fw::DesktopButton* Button1() const { return button1_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  fw::DesktopPopupMenu* pmStyle() const { return pmStyle_; }
  fw::DesktopButton* btnScroll() const { return btnScroll_; }
  fw::DesktopLabel* lblDrop() const { return lblDrop_; }
  fw::DropTarget* lblDropTarget() const { return lblDropTarget_; }
  fw::DesktopButton* Button2() const { return button2_; }

  const fw::Ref<fw::Picture>& pGlass() const { return pGlass_; }
  const fw::Ref<fw::Picture>& pMusic() const { return pMusic_; }
  const fw::Ref<fw::Picture>& pEnvelope() const { return pEnvelope_; }

  // The JSON converters of the icons: "glass", "music", "envelope" by
  // identity out, by name (any case) back in; every tag is dropped.
  QString toJSONCallback(const KestovaTreeViewNode& node, const QString& key) const;
  fw::Variant fromJSONCallback(KestovaTreeViewNode& node, const QString& key, const fw::Variant& value) const;

 private:
  void ktvMainOpening();
  bool ktvMainNodeRemove(const NodeRef& node);
  bool ktvMainNodeCollapse(const NodeRef& node);
  bool ktvMainNodeExpand(const NodeRef& node);
  void ktvMainRightClick(const NodeRef& node);
  void ktvMainMouseDrag(const NodeRef& node, double x, double y);
  void ktvMainColumnResized(int64_t column);
  void ktvMainSelectionChanged();
  void ktvMainNodeValueChange(const NodeRef& node);
  bool ktvMainDrawNodeText(const NodeRef& node, int64_t column, fw::Graphics& g, const QString& text, int64_t x,
                            int64_t width);
  bool ktvMainDrawNodeBackground(const NodeRef& node, fw::Graphics& g);
  void toJSONPressed();
  void fromJSONPressed();
  void button1Pressed();
  void pmStyleSelectionChanged();
  void btnScrollPressed();
  void lblDropDropObject(fw::DragItem& item);
  void button2Pressed();

  void makeIcons();
  void log(const QString& text);
  void logNode(const char* event, const NodeRef& node);

  QPointer<KestovaTreeView> ktvMain_;
  QPointer<fw::DesktopTextArea> fieldJSON_;
  QPointer<fw::DesktopButton> toJSON_;
  QPointer<fw::DesktopButton> fromJSON_;
  QPointer<fw::DesktopButton> button1_;
  QPointer<fw::DesktopListBox> lstEvents_;
  QPointer<fw::DesktopPopupMenu> pmStyle_;
  QPointer<fw::DesktopButton> btnScroll_;
  QPointer<fw::DesktopLabel> lblDrop_;
  QPointer<fw::DropTarget> lblDropTarget_;
  QPointer<fw::DesktopButton> button2_;

  fw::Ref<fw::Picture> pEnvelope_;
  fw::Ref<fw::Picture> pGlass_;
  fw::Ref<fw::Picture> pMusic_;
};
