// KestovaTreeView: keys and in-place editing
//   1. The tree's keys: taken at the press, acted on at the release
//   2. The editor: opening it over a cell
//   3. The editor's keys and its loss of focus
// Keys arrive as the framework's key texts (arrows are Chr(28) to Chr(31));
// the modifier keys are those of the event being handled. No key scrolls
// the current row into view.

#include "controls/treeview/KestovaTreeView.h"

#include "framework/core/Truncate.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QPoint>

namespace {

// Character codes of the framework's key texts.
constexpr ushort kBackspace = 8, kTab = 9, kReturn = 13, kEscape = 27, kLeft = 28, kRight = 29, kUp = 30, kDown = 31,
                 kSpace = 32, kDelete = 127;

ushort codeOf(const QString& key) { return key.isEmpty() ? 0 : key.at(0).unicode(); }

}  // namespace

// ---- 1. The tree's keys --------------------------------------------------------------

bool KestovaTreeView::onKeyDown(const QString& key) {
  // Return opens the current node's editor at its release: the key is the
  // tree's then, not a styled default button's.
  if (codeOf(key) == kReturn && Enabled() && HasFocus()) {
    const NodeRef node = FindNodeWithIndex(flattenedNodeList_, ListIndex());
    if (node && node->CanEdit()) fw::Keyboard::TakeHandledKey();
  }
  return true;
}

bool KestovaTreeView::takesControlKey(const QString& key) const {
  return key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
}

void KestovaTreeView::extendTo(int64_t i) {
  const NodeRef node = isRow(i) ? flattenedNodeList_[size_t(i)] : nullptr;
  listIndex_ = i;
  currentNode_ = node;
  if (node) node->Selected(true);
  NodeSelectionChange(node);
  if (fw::Closed(this)) return;
  refreshUnlessLocked();
  SelectionChanged();
}

void KestovaTreeView::onKeyUp(const QString& key) {
  if (!Enabled() || !HasFocus()) return;
  if (key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 && fw::Keyboard::ControlKey()) {
    SelectAll();
    return;
  }
  const int64_t last = int64_t(flattenedNodeList_.size()) - 1;
  // The current node's row, wherever folding, unfolding, adding or
  // removing nodes above it has moved it.
  const int64_t current = ListIndex();
  const bool shift = fw::Keyboard::ShiftKey();
  const auto deselectIfAllowed = [this] {
    if (AllowDeselect()) DoDeselectAll();
  };
  switch (codeOf(key)) {
    case kLeft: {
      const NodeRef node = FindNodeWithIndex(flattenedNodeList_, current);
      if (!node) {
        deselectIfAllowed();
      } else if (!node->Nodes.empty() && node->Expanded()) {
        node->Expanded(false);
        refreshUnlessLocked();
      } else if (const NodeRef parent = node->Parent()) {
        ListIndex(parent->VisibleIndex);
      }
      break;
    }
    case kRight: {
      const NodeRef node = FindNodeWithIndex(flattenedNodeList_, current);
      if (!node) {
        deselectIfAllowed();
      } else if (!node->Nodes.empty() && !node->Expanded()) {
        node->Expanded(true);
        refreshUnlessLocked();
      } else if (!node->Nodes.empty() && current + 1 <= last) {
        ListIndex(current + 1);
      }
      break;
    }
    case kDown:
      if (current + 1 <= last) {
        if (shift)
          extendTo(current + 1);
        else
          ListIndex(current + 1);
      } else if (!shift) {
        deselectIfAllowed();
      }
      break;
    case kUp:
      if (current - 1 >= 0) {
        if (shift)
          extendTo(current - 1);
        else
          ListIndex(current - 1);
      } else if (!shift) {
        deselectIfAllowed();
      }
      break;
    case kSpace: {
      if (!isRow(current)) break;
      const NodeRef node = FindNodeWithIndex(Nodes, current);
      if (!node || !node->CanCheck()) break;
      node->Checked(!node->Checked());
      NodeValueChange(node);
      if (fw::Closed(this)) return;
      refreshUnlessLocked();
      break;
    }
    case kBackspace:
    case kDelete: {
      if (!isRow(current)) break;
      const NodeRef node = FindNodeWithIndex(Nodes, current);
      if (!node || !node->CanRemove()) break;
      // The handler may ask its user, and the window may close meanwhile.
      const auto removes = NodeRemove(node);
      if (fw::Closed(this) || !removes) break;
      ListIndex(AllowDeselect() ? -1 : 0);
      if (fw::Closed(this)) break;
      RemoveNode(node);
      break;
    }
    case kReturn:
      if (const NodeRef node = FindNodeWithIndex(flattenedNodeList_, current); node && node->CanEdit())
        EditNode(node);
      break;
    case kTab: {
      if (last < 0) break;
      int64_t target = shift ? current - 1 : current + 1;
      if (target > last) target = last;
      if (target < 0) target = 0;
      ListIndex(target);
      if (fw::Closed(this)) break;
      // The owner's selection handlers may have changed the rows meanwhile,
      // or kept the user where he was: only a row the move reached is edited.
      if (ListIndex() == target && isRow(target) && flattenedNodeList_[size_t(target)]->CanEdit())
        EditNode(flattenedNodeList_[size_t(target)]);
      break;
    }
    default:
      break;
  }
}

// ---- 2. The editor: opening it over a cell ------------------------------------------------

void KestovaTreeView::EditCurrentNode() {
  if (const NodeRef node = FindNodeWithIndex(flattenedNodeList_, ListIndex())) EditNode(node);
}

void KestovaTreeView::EditNode(const NodeRef& node) {
  fw::DesktopTextField* field = editor_.data();
  if (!node || !field) return;
  lastEditNode_ = node;
  const std::optional<fw::Rect> text = PartBounds(node, Part::Text);  // lays the rows out as they are now
  if (text && node->Bounds) {
    // The cell in the tree (the row's left edge moves with the columns),
    // mapped to the field's own parent through every container between.
    const fw::Rect& cell = *text;
    const double left = node->Bounds->Left + cell.Left, top = node->Bounds->Top;
    const QPoint inTree(fw::TruncToInt(left), fw::TruncToInt(top));
    QWidget* holder = field->parentWidget();
    const QPoint at = holder ? mapTo(holder, inTree) : mapToGlobal(inTree);
    // Left and Top count from the field's coordinate root, which lies
    // (Left - x, Top - y) from its parent's origin.
    field->Left(field->Left() - field->x() + at.x());
    field->Top(field->Top() - field->y() + at.y());
    field->Width(fw::TruncToInt(cell.Width));
    field->Height(fw::TruncToInt(cell.Height));
  }
  field->Text(node->Text());
  field->Visible(true);
  field->SetFocus();
  field->SelectionStart(0);
  field->SelectionLength(fw::Length(field->Text()));
  NodeEditBegin(node);
}

// ---- 3. The editor's keys and its loss of focus -----------------------------------------

bool KestovaTreeView::EditorKeyDown(const QString& key) {
  const ushort code = codeOf(key);
  // Return and Escape end the edit at their release; the key is the
  // editor's, not a styled default or cancel button's.
  if (code == kReturn || code == kEscape) fw::Keyboard::TakeHandledKey();
  return code == kTab || code == kReturn || code == kEscape;
}

void KestovaTreeView::closeEditor() {
  if (editor_) editor_->Visible(false);
  SetFocus();
}

void KestovaTreeView::commitEdit() {
  const NodeRef node = lastEditNode_;
  // As typed: not trimmed, and an emptied field empties the text.
  if (editor_) node->Text(editor_->Text());
  closeEditor();
  refreshUnlessLocked();
  NodeEditComplete(node);
}

void KestovaTreeView::EditorKeyUp(const QString& key) {
  if (!lastEditNode_) return;
  switch (codeOf(key)) {
    case kReturn:
      commitEdit();  // the key's last act
      break;
    case kEscape: {
      const NodeRef node = lastEditNode_;
      closeEditor();
      NodeEditCanceled(node);
      break;
    }
    case kTab: {
      const bool back = fw::Keyboard::ShiftKey();
      commitEdit();
      if (fw::Closed(this)) break;
      // From the current row, which need not be the edited node's.
      const int64_t next = back ? ListIndex() - 1 : ListIndex() + 1;
      if (isRow(next)) {
        ListIndex(next);
        if (fw::Closed(this)) break;
      }
      if (isRow(ListIndex()) && flattenedNodeList_[size_t(ListIndex())]->CanEdit())
        EditNode(flattenedNodeList_[size_t(ListIndex())]);
      else
        closeEditor();
      break;
    }
    default:
      break;
  }
}

void KestovaTreeView::EditorLostFocus() {
  if (!editor_ || !editor_->Visible()) return;
  editor_->Visible(false);
  refreshUnlessLocked();
}
