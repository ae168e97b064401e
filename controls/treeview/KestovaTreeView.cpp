// KestovaTreeView
//   1. Construction, opening and the events by name
//   2. Properties that do more than store
//   3. Attached bars and editor
//   4. Repaint requests, invalidation and node reports
//   5. Iteration over the roots
//   6. Paint entry
//   7. Colour and icon helpers
// Columns, layout and hit tests: KestovaTreeViewGeometry.cpp. Selection,
// checking and badges: KestovaTreeViewSelection.cpp. Scrolling:
// KestovaTreeViewScroll.cpp.

#include "controls/treeview/KestovaTreeView.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <QByteArray>

#include <algorithm>

// ---- 1. Construction, opening and the events by name ----------------------------------

KestovaTreeView::KestovaTreeView() {
  // A wheel turn on a disabled tree stops here, unscrolled.
  HandleWhileDisabled(fw::ControlEvents::MouseWheel);
  // The tree takes the keys; Tab moves the current row and edits it
  // instead of leaving the tree.
  AllowFocus(true);
  AllowTabs(true);
  // A scroll or another layout finds the row under a still pointer again
  // (and so does a paint that lays the rows out otherwise: rowsPlaced).
  HoverFollowsLayout();
  // The editor is a field of the window: it goes when the tree does.
  PutsAwayOutOfReach();
}

KestovaTreeView::~KestovaTreeView() {
  // The field lives on the window and may outlive the tree: it must not
  // call into a tree that is gone. The bars are the tree's children.
  releaseEditor();
}

void KestovaTreeView::onOpening() {
  // The base raises Opening, whose handler may close the window.
  BaseCanvas::onOpening();
  if (fw::Closed(this)) return;
  refreshPics_ = true;
  // The bars are children of the tree, laid over its edges; the setters
  // place and wire them.
  auto* vertical = new fw::DesktopScrollbar;
  vertical->Width(kBarThickness);
  vertical->Height(kBarLength);
  AddControl(vertical);
  VerticalScroll(vertical);
  auto* horizontal = new fw::DesktopScrollbar;
  horizontal->Width(kBarLength);
  horizontal->Height(kBarThickness);
  AddControl(horizontal);
  HorizontalScroll(horizontal);
  // The field lives on the window, so it can cover any row.
  if (fw::DesktopWindow* window = Window()) {
    auto* field = new fw::DesktopTextField;
    field->Width(kEditorWidth);
    field->Height(kEditorHeight);
    window->AddControl(field);
    Editor(field);
  }
}

bool KestovaTreeView::IsEventImplemented(const QString& name) const {
  const std::pair<const char*, bool> events[] = {
      {"ColumnResized", ColumnResized.IsImplemented()},
      {"DrawNodeBackground", DrawNodeBackground.IsImplemented()},
      {"DrawNodeText", DrawNodeText.IsImplemented()},
      {"MouseDown", MouseDown.IsImplemented()},
      {"MouseDrag", MouseDrag.IsImplemented()},
      {"MouseEnterNode", MouseEnterNode.IsImplemented()},
      {"MouseExitNode", MouseExitNode.IsImplemented()},
      {"MouseUp", MouseUp.IsImplemented()},
      {"NodeCollapse", NodeCollapse.IsImplemented()},
      {"NodeDoubleClick", NodeDoubleClick.IsImplemented()},
      {"NodeDrag", NodeDrag.IsImplemented()},
      {"NodeDrop", NodeDrop.IsImplemented()},
      {"NodeEditBegin", NodeEditBegin.IsImplemented()},
      {"NodeEditCanceled", NodeEditCanceled.IsImplemented()},
      {"NodeEditComplete", NodeEditComplete.IsImplemented()},
      {"NodeExpand", NodeExpand.IsImplemented()},
      {"NodeMultiselectionChange", NodeMultiselectionChange.IsImplemented()},
      {"NodeRemove", NodeRemove.IsImplemented()},
      {"NodeSelectionChange", NodeSelectionChange.IsImplemented()},
      {"NodeValueChange", NodeValueChange.IsImplemented()},
      {"Opening", Opening.IsImplemented()},
      {"RightClick", RightClick.IsImplemented()},
      {"SelectionChanged", SelectionChanged.IsImplemented()},
  };
  for (const auto& [event, handled] : events)
    if (name.compare(QLatin1String(event), Qt::CaseInsensitive) == 0) return handled;
  return false;
}

// ---- 2. Properties that do more than store --------------------------------------------

void KestovaTreeView::CustomPictures(bool v) {
  // Acts on every call: assigning the current value rebuilds the pictures,
  // so a new tint can be applied without changing anything else.
  customPictures_ = v;
  InvalidateAll(false);
  refreshPics_ = true;
  invalidate(KestovaSuite::Dirty::Picture, unlessLocked());
}

void KestovaTreeView::setIcon(PictureRef& field, PictureRef value) {
  // The picture given again once drawn into is a new value.
  if (samePicture(field, value)) return;
  refreshPics_ = true;
  field = std::move(value);
  notePicture(field);
  InvalidateAll(false);
  invalidate(KestovaSuite::Dirty::Picture, unlessLocked());
}

uint64_t KestovaTreeView::marksGeneration() const {
  return KestovaSuite::LatestGeneration(
      {iconChecked_.get(), iconCheckedHover_.get(), iconCheckedSelected_.get(), iconUnchecked_.get(),
       iconUncheckedHover_.get(), iconUncheckedSelected_.get(), iconFolderCollapsed_.get(),
       iconFolderCollapsedHover_.get(), iconFolderCollapsedSelected_.get(), iconFolderExpanded_.get(),
       iconFolderExpandedHover_.get(), iconFolderExpandedSelected_.get(), iconRemove_.get(), iconRemoveHover_.get(),
       iconRemoveSelected_.get(), iconReorder_.get(), iconReorderHover_.get(), iconReorderSelected_.get()});
}

int64_t KestovaTreeView::ListIndex() const { return currentNode_ ? rowOf(currentNode_) : listIndex_; }

void KestovaTreeView::ListIndex(int64_t i) {
  // A handler of either raise that sets the index itself (one keeping the
  // user on the node left) has the last word: this set stops there, or it
  // would select its own row beside the handler's.
  const uint64_t set = ++listIndexSets_;
  DoDeselectAll();
  auto rowNode = [this](int64_t row) -> NodeRef {
    return row >= 0 && row < int64_t(flattenedNodeList_.size()) ? flattenedNodeList_[size_t(row)] : nullptr;
  };
  // The handlers may ask their user, and the window may close meanwhile; one
  // that sets the index itself has the last word.
  if (const NodeRef old = rowNode(ListIndex())) {
    NodeSelectionChange(old);
    if (fw::Closed(this) || set != listIndexSets_) return;
  }
  listIndex_ = i;
  currentNode_ = rowNode(i);
  SelectByIndex(i);
  if (const NodeRef now = rowNode(i)) {
    NodeSelectionChange(now);
    if (fw::Closed(this) || set != listIndexSets_) return;
  }
  refreshUnlessLocked();
  SelectionChanged();
}

void KestovaTreeView::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (!v) Refresh();
}

void KestovaTreeView::Style(Styles v) {
  // Acts on every call, the current value too: the pictures are rebuilt.
  style_ = v;
  if (v == Styles::Modern) childOffset_ = 5;
  if (v == Styles::Classic) childOffset_ = 20;
  refreshPics_ = true;
  // The look changes every row: repainted whatever LockUpdate holds.
  InvalidateAll(false);
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaTreeView::RowHeight(int64_t v) {
  if (rowHeight_ == v) return;
  rowHeight_ = v;
  InvalidateAll(false);
  invalidate(KestovaSuite::Dirty::Layout, unlessLocked());
}

void KestovaTreeView::ColumnCount(int64_t v) {
  columnCount_ = v == 0 ? 1 : v;
  InvalidateAll(false);
  GetColumnWidths();
  invalidate(KestovaSuite::Dirty::Layout, unlessLocked());
}

void KestovaTreeView::ColumnWidths(const QString& v) {
  columnWidths_ = v;
  InvalidateAll(false);
  GetColumnWidths();
  invalidate(KestovaSuite::Dirty::Layout, unlessLocked());
}

// ---- 3. Attached bars and editor -----------------------------------------------------

void KestovaTreeView::detachBar(QPointer<fw::DesktopScrollbar>& bar, uint64_t& token) {
  if (bar) {
    bar->ValueChanged.RemoveHandler(token);
    bar->Visible(false);
  }
  bar = nullptr;
  token = 0;
}

void KestovaTreeView::VerticalScroll(fw::DesktopScrollbar* bar) {
  detachBar(verticalScroll_, verticalToken_);
  guardVertical_ = false;
  verticalScroll_ = bar;
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  if (!bar) return;
  const double rowPixels = double(rowHeight_) * ScaleFactor();
  bar->LineStep(fw::TruncToInt(rowPixels));
  bar->PageStep(fw::TruncToInt(rowPixels * 10));
  verticalToken_ = bar->ValueChanged.AddHandler([this, b = QPointer<fw::DesktopScrollbar>(bar)] {
    if (b) ScrollChange(*b);
  });
  // In doubles: a header height at the 64-bit ends must not overflow.
  const double above = hasHeader_ ? double(headerHeight_) + 1 : 1;
  bar->Top(fw::TruncToInt(Top() + above));
  bar->Height(std::max(0, fw::TruncToInt(Height() - (above + 1))));
  bar->Left(Left() + Width() - bar->Width() - 1);
  bar->LockLeft(false);
  bar->LockTop(true);
  bar->LockRight(true);
  bar->LockBottom(true);
}

void KestovaTreeView::HorizontalScroll(fw::DesktopScrollbar* bar) {
  detachBar(horizontalScroll_, horizontalToken_);
  guardHorizontal_ = false;
  horizontalScroll_ = bar;
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  if (!bar) return;
  bar->LineStep(Width() / 10);
  bar->PageStep(Width());
  horizontalToken_ = bar->ValueChanged.AddHandler([this, b = QPointer<fw::DesktopScrollbar>(bar)] {
    if (b) ScrollChangeH(*b);
  });
  bar->Top(Top() + Height() - bar->Height());
  bar->Left(Left());
  bar->Width(Width());
  bar->LockLeft(true);
  bar->LockTop(false);
  bar->LockRight(true);
  bar->LockBottom(true);
}

void KestovaTreeView::releaseEditor() {
  if (editor_) {
    editor_->RemoveKeyFilter(editorKeyFilter_);
    editor_->KeyUp.RemoveHandler(editorKeyUpToken_);
    editor_->FocusLost.RemoveHandler(editorFocusToken_);
  }
  editorKeyFilter_ = editorKeyUpToken_ = editorFocusToken_ = 0;
}

void KestovaTreeView::Editor(fw::DesktopTextField* field) {
  releaseEditor();
  if (editor_) editor_->Visible(false);
  editor_ = field;
  if (!field) return;
  // The tree sees the field's keys first: Tab, Return and Escape end an edit.
  editorKeyFilter_ = field->AddKeyFilter([this](const QString& key) { return EditorKeyDown(key); });
  editorKeyUpToken_ = field->KeyUp.AddHandler([this](const QString& key) { EditorKeyUp(key); });
  editorFocusToken_ = field->FocusLost.AddHandler([this] { EditorLostFocus(); });
  field->Visible(false);
}

// ---- 4. Repaint requests, invalidation and node reports ------------------------------

void KestovaTreeView::refreshUnlessLocked() {
  if (!lockUpdate_) Refresh();
}

void KestovaTreeView::Invalidate(const NodeRef& node, bool refresh) {
  if (!node) return;
  // Up the Parent links. A removed node keeps its link, so the links can
  // loop: the slow walker, one step for the fast one's two, meets the fast
  // one inside a loop, and the walk stops there.
  NodeRef fast = node, slow = node;
  for (bool step = false; fast;) {
    fast->image = nullptr;
    fast = fast->Parent();
    if (step) slow = slow->Parent();
    step = !step;
    if (fast && fast == slow) break;
  }
  if (refresh) Refresh();
}

void KestovaTreeView::InvalidateAll(bool refresh) {
  // Rows out of view (below collapsed nodes) are drawn again too when they
  // show.
  ++drawStamp_;
  for (const NodeRef& node : flattenNodes(false)) Invalidate(node, false);
  if (refresh) Refresh();
}

void KestovaTreeView::ForcePaint() {
  InvalidateAll(false);
  Refresh();
}

void KestovaTreeView::UpdateProperty(const fw::Variant& sender, const QString&) {
  // Whatever the node changed may show in its row.
  if (const auto node = sender.As<KestovaTreeViewNode>()) node->image = nullptr;
  Refresh();
}

void KestovaTreeView::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

void KestovaTreeView::onScaleFactorChanged(double newScaleFactor) {
  refreshPics_ = true;
  BaseCanvas::onScaleFactorChanged(newScaleFactor);
  if (fw::Closed(this)) return;
  Refresh();
}

// ---- 5. Iteration over the roots -------------------------------------------------------

bool KestovaTreeView::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ < int64_t(Nodes.size())) return true;
  iterationIndex_ = -1;
  return false;
}

KestovaTreeView::NodeRef KestovaTreeView::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("No root at index %1: the loop has not started").arg(iterationIndex_));
  return iterationIndex_ < int64_t(Nodes.size()) ? Nodes[size_t(iterationIndex_)] : nullptr;
}

// ---- 6. Paint entry ------------------------------------------------------------------

void KestovaTreeView::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (!customPictures_ && refreshPics_) {
    LoadPictures();
    refreshPics_ = false;
  }
  fw::Color fill = fw::Color::RGB(172, 207, 223);
  if (style_ == Styles::Classic) fill = fw::Color::RGB(220, 220, 220);
  if (style_ == Styles::Dark) fill = fw::Color::RGB(21, 25, 27);
  if (customColors_) fill = backgroundColor_;
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, Width(), Height());

  // The whole control in device pixels, where it lies.
  const fw::Ref<fw::Picture> buffer = Repaint();
  if (buffer) KestovaSuite::PictureAreaOf(*this).Draw(g, buffer);

  if (!Enabled()) {
    // The header stays unveiled.
    const double top = hasHeader_ ? double(headerHeight_) : 0;
    g.DrawingColor(fw::Color::RGB(255, 255, 255, 100));
    g.FillRectangle(0, top, Width(), Height());
  }
  AfterPaint([this] { UpdateScrollbar(); });
}

// ---- 7. Colour and icon helpers -------------------------------------------------------

fw::Color KestovaTreeView::Darken(fw::Color c, int64_t amount) {
  return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Keep);
}

fw::Color KestovaTreeView::Lighten(fw::Color c, int64_t amount) {
  return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Keep);
}

fw::Ref<fw::Picture> KestovaTreeView::Icon_Draw(const QString& data, fw::Color c) {
  const fw::Ref<fw::Picture> shape = fw::Picture::FromData(QByteArray::fromBase64(data.toLatin1()));
  if (!shape) throw fw::UnsupportedFormatException(QStringLiteral("The icon data is no readable picture"));
  return KestovaPictureOps::Tint(shape, c);
}
