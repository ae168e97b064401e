/*
 * Builds a window around one tree control and routes the tree's callbacks into handlers that log
 * them, fill or empty a node, alter the drawing or start a drag. The constructor places the
 * controls and wires the callbacks; the sample nodes and the icons follow when the tree's Opening
 * runs. Some handlers answer the tree with a bool: false refuses a removal or leaves the drawing
 * to the tree. The three icon members are shared state, since sample nodes, added rows and both
 * JSON callbacks rely on the same picture objects. Controls are held through QPointer, which does
 * not own them.
 */
#include "demos/trees/wndTreeView.h"

#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Waiting.h"
#include "framework/core/System.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Place.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Random.h"

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Locks;

namespace {

// Serves both as the sample node's text and as the key the expand and collapse handlers compare
// with, so another node that bears this text behaves as a dynamic one too.
const QString kDynamic = QStringLiteral("Dynamic Children");
// ktvMainOpening writes this into a node's Tag and hasBackground looks for it; both drawing
// handlers depend on the match.
const QString kHasBackground = QStringLiteral("hasBackground");
const QString kInvalidJSON = QStringLiteral("Invalid JSON data provided.");

bool equalsIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The nil test comes first, so a node without a Tag answers false before a string conversion is
// tried. Both drawing handlers ask this, which keeps the gradient and the cyan text on the same
// nodes.
bool hasBackground(const KestovaTreeViewNode& node) {
  return !node.Tag.IsNil() && equalsIgnoringCase(node.Tag.ToString(), kHasBackground);
}

// Fixes the width at 80 and by default locks to the top and right edges, so a button keeps its
// distance from the right side when the window widens. Button2 passes its own locks.
fw::DesktopButton* button(const QString& name, const QString& caption, int left, int top, int height,
                          Locks locks = Locks::Top | Locks::Right) {
  return fw::Place(new fw::DesktopButton(caption), name, left, top, 80, height, locks);
}

// ---- The three icons: 32 x 32, drawn once per window --------------------------------

fw::Ref<fw::Picture> blankIcon() { return fw::New<fw::Picture>(32, 32); }

fw::Ref<fw::Picture> glassIcon() {
  auto p = blankIcon();
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(0x2E, 0x86, 0xC1));
  // The bowl narrows from 18 wide at y 4 to 4 wide at y 17, centred on x 16. The stem (15 to 17)
  // and the foot (10 to 22) share that centre, and the stem ends at y 26, where the foot begins.
  auto bowl = fw::New<fw::GraphicsPath>();
  bowl->MoveToPoint(7, 4);
  bowl->AddLineToPoint(25, 4);
  bowl->AddLineToPoint(18, 17);
  bowl->AddLineToPoint(14, 17);
  bowl->AddLineToPoint(7, 4);
  g.FillPath(bowl);
  g.FillRectangle(15, 17, 2, 9);
  g.FillRectangle(10, 26, 12, 2);
  return p;
}

fw::Ref<fw::Picture> musicIcon() {
  auto p = blankIcon();
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(0x8E, 0x44, 0xAD));
  // The note heads end at x 14 and x 27, which are also the right edges of the two stems below, so
  // each stem rises from the right side of its head.
  g.FillOval(5, 21, 9, 7);
  g.FillOval(18, 18, 9, 7);
  g.FillRectangle(12, 6, 2, 18);
  g.FillRectangle(25, 3, 2, 18);
  // The beam joins the stem tops at (12, 6) and (27, 3) and is 4 deep at both ends; the last line
  // returns to the first point to close the shape.
  auto beam = fw::New<fw::GraphicsPath>();
  beam->MoveToPoint(12, 6);
  beam->AddLineToPoint(27, 3);
  beam->AddLineToPoint(27, 7);
  beam->AddLineToPoint(12, 10);
  beam->AddLineToPoint(12, 6);
  g.FillPath(beam);
  return p;
}

fw::Ref<fw::Picture> envelopeIcon() {
  auto p = blankIcon();
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(0xD3, 0x54, 0x00));
  g.FillRectangle(3, 8, 26, 17);
  // The flap is drawn in white over the filled body, so the body has to come first. Its two
  // strokes meet at (16, 18), the middle of a body that spans x 3 to 29.
  g.DrawingColor(Color::RGB(0xFF, 0xFF, 0xFF));
  g.PenSize(2);
  g.DrawLine(4, 9, 16, 18);
  g.DrawLine(16, 18, 28, 9);
  return p;
}

}  // namespace

wndTreeView::wndTreeView(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // Locked on all sides, the tree takes up the extra width and height of a larger window, while
  // the controls locked to the right keep their size and move with the edge.
  ktvMain_ = fw::Place(new KestovaTreeView, QStringLiteral("ktvMain"), 0, 0, 284, kDesignHeight, Locks::All);
  KestovaTreeView& tree = *ktvMain_;
  tree.Style(KestovaTreeView::Styles::Modern);
  tree.HasHeader(true);
  tree.HeaderAlignment(KestovaTreeView::Alignments::Center);
  tree.HeaderHeight(32);
  tree.HeaderTextFont(QStringLiteral("System"));
  tree.HeaderTextSize(16);
  tree.RowHeight(35);
  tree.RowTextFont(QStringLiteral("System"));
  tree.RowTextSize(0);
  tree.ColumnWidthMinimum(20);
  tree.ColumnWidthMaximum(-1);
  tree.AllowColumnResize(true);
  tree.MultiSelect(true);
  // Holds just until the tree opens: ktvMainOpening turns full-row selection on.
  tree.FullRowSelect(false);
  tree.AllowDeselect(false);
  tree.CanDrag(true);
  tree.ShowBorder(true);
  tree.AllowFocus(false);
  tree.AllowFocusRing(true);
  tree.AllowTabs(false);
  AddControl(ktvMain_);
  // The callbacks capture this and reach the controls through members, so they read whatever those
  // members hold when they fire, not when they are wired.
  tree.Opening = [this] { ktvMainOpening(); };
  tree.NodeRemove = [this](const NodeRef& n) { return ktvMainNodeRemove(n); };
  tree.NodeCollapse = [this](const NodeRef& n) { return ktvMainNodeCollapse(n); };
  tree.MouseEnterNode = [this](const NodeRef& n) { logNode("MouseEnterNode", n); };
  tree.MouseExitNode = [this](const NodeRef& n) { logNode("MouseExitNode", n); };
  tree.NodeEditBegin = [this](const NodeRef& n) { logNode("NodeEditBegin", n); };
  tree.NodeEditCanceled = [this](const NodeRef& n) { logNode("NodeEditCanceled", n); };
  tree.NodeEditComplete = [this](const NodeRef& n) { logNode("NodeEditComplete", n); };
  tree.NodeExpand = [this](const NodeRef& n) { return ktvMainNodeExpand(n); };
  tree.RightClick = [this](const NodeRef& n) { ktvMainRightClick(n); };
  tree.NodeDoubleClick = [this](const NodeRef& n) { logNode("NodeDoubleClick", n); };
  tree.MouseDrag = [this](const NodeRef& n, double x, double y) { ktvMainMouseDrag(n, x, y); };
  tree.ColumnResized = [this](int64_t column) { ktvMainColumnResized(column); };
  tree.SelectionChanged = [this] { ktvMainSelectionChanged(); };
  tree.NodeValueChange = [this](const NodeRef& n) { ktvMainNodeValueChange(n); };
  // The vertical position the tree offers is dropped here, because ktvMainDrawNodeText works out
  // its own baseline from the row and text heights.
  tree.DrawNodeText = [this](const NodeRef& n, int64_t column, fw::Graphics& g, const QString& text, int64_t x, int64_t,
                             int64_t width) { return ktvMainDrawNodeText(n, column, g, text, x, width); };
  tree.DrawNodeBackground = [this](const NodeRef& n, fw::Graphics& g) { return ktvMainDrawNodeBackground(n, g); };

  fieldJSON_ =
      fw::Place(new fw::DesktopTextArea, QStringLiteral("fieldJSON"), 612, 52, 264, 328, Locks::Top | Locks::Right);
  fieldJSON_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  fieldJSON_->TextColor(Color::RGB(0, 0, 0));
  fieldJSON_->AllowStyledText(true);
  fieldJSON_->AllowSpellChecking(true);
  AddControl(fieldJSON_);

  // The three buttons above the text area span its width of 264: 612 to 692, 704 to 784 and 796 to
  // 876, with gaps of 12.
  toJSON_ = button(QStringLiteral("toJSON"), QStringLiteral("ToJSON"), 612, 20, 20);
  AddControl(toJSON_);
  toJSON_->Pressed = [this] { toJSONPressed(); };
  fromJSON_ = button(QStringLiteral("fromJSON"), QStringLiteral("FromJSON"), 796, 20, 20);
  AddControl(fromJSON_);
  fromJSON_->Pressed = [this] { fromJSONPressed(); };
  button1_ = button(QStringLiteral("Button1"), QStringLiteral("Clear"), 704, 20, 20);
  AddControl(button1_);
  button1_->Pressed = [this] { button1Pressed(); };

  lstEvents_ =
      fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 300, 40, 300, 300, Locks::Top | Locks::Right);
  lstEvents_->ColumnCount(1);
  lstEvents_->HasHeader(false);
  lstEvents_->DefaultRowHeight(29);
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->AllowAutoHideScrollbars(true);
  AddControl(lstEvents_);

  pmStyle_ =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmStyle"), 300, 20, 300, 20, Locks::Top | Locks::Right);
  // The order of these rows matters: pmStyleSelectionChanged casts the row index straight to
  // KestovaTreeView::Styles, so a row added or moved here needs the same change in that
  // enumeration.
  for (const char* row : {"Modern", "Classic", "Dark Mode"}) pmStyle_->AddRow(QString::fromLatin1(row));
  pmStyle_->SelectedRowIndex(0);  // before its handler: the tree keeps its design style
  AddControl(pmStyle_);
  pmStyle_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmStyleSelectionChanged(); };

  btnScroll_ = button(QStringLiteral("btnScroll"), QStringLiteral("ScrollTo"), 312, 352, 22);
  AddControl(btnScroll_);
  btnScroll_->Pressed = [this] { btnScrollPressed(); };

  lblDrop_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Drop a Node Here")), QStringLiteral("lblDrop"), 404, 353,
                       176, 20, Locks::Top | Locks::Right);
  lblDrop_->TextColor(Color::RGB(0, 0, 0));
  AddControl(lblDrop_);
  lblDropTarget_ = new fw::DropTarget(lblDrop_);
  // The target is read when the label opens, by which time the line above has set it. This call is
  // what lets the label take dragged text.
  lblDrop_->Opening = [this] { lblDropTarget_->AcceptTextDrop(); };
  lblDropTarget_->DropObject = [this](fw::DragItem& item, fw::DragItem::Types) { lblDropDropObject(item); };

  button2_ = button(QStringLiteral("Button2"), QStringLiteral("Add Rows"), 412, 380, 20, Locks::Left | Locks::Top);
  AddControl(button2_);
  button2_->Pressed = [this] { button2Pressed(); };

  ApplyTabOrder(*this, {"ktvMain", "fieldJSON"});
  // The remaining controls get explicit indexes from 3 to 10, following the two named in the call
  // above.
  const std::pair<fw::DesktopUIControl*, int> tabOrder[] = {{toJSON_, 3},    {fromJSON_, 4}, {button1_, 5},
                                                            {lstEvents_, 6}, {pmStyle_, 7},  {btnScroll_, 8},
                                                            {lblDrop_, 9},   {button2_, 10}};
  for (const auto& [control, index] : tabOrder) control->TabIndex(index);
}

// Defined here, where fw::Picture is a complete type; the header only forward-declares it.
wndTreeView::~wndTreeView() = default;

// ---- The sample tree -----------------------------------------------------------------------

void wndTreeView::makeIcons() {
  // Creates new picture objects, so a second call would leave existing nodes holding pictures that
  // toJSONCallback no longer recognises.
  pGlass_ = glassIcon();
  pMusic_ = musicIcon();
  pEnvelope_ = envelopeIcon();
}

// Fills the tree once it opens. Updates are locked from the first setting to the last node, so the
// closing LockUpdate(false) must be reached on whatever path is added here. A parent is added
// before its own children.
void wndTreeView::ktvMainOpening() {
  KestovaTreeView& tree = *ktvMain_;
  tree.LockUpdate(true);
  tree.HeaderText(QStringLiteral("KestovaTreeView"));
  tree.MultiSelect(true);
  tree.FullRowSelect(true);
  tree.ColumnCount(11);
  tree.ColumnWidths(QStringLiteral("75%\t25%\t100\t100\t100"));
  // Fifteen widths for eleven columns, as designed: the extra ones are unused.
  for (int i = 0; i < 10; ++i) tree.ColumnWidths(tree.ColumnWidths() + QStringLiteral("\t100"));
  makeIcons();

  // Passes an empty Variant and a final false for the two constructor arguments that the sample
  // does not vary, leaving the call sites with the flags that differ.
  const auto node = [](const QString& text, bool canCheck, const fw::Ref<fw::Picture>& icon, bool checked,
                       bool expanded, bool canRemove, int64_t count, bool canEdit, bool canReorder) {
    return fw::New<KestovaTreeViewNode>(text, canCheck, icon, fw::Variant(), checked, expanded, canRemove, count,
                                        canEdit, canReorder, false);
  };
  const fw::Ref<fw::Picture> none;

  auto level1 = node(QStringLiteral("Level 1"), false, pGlass_, false, true, true, 0, false, false);
  level1->Tag = kHasBackground;
  // The node's own text and these ten make eleven values, one for each column set by ColumnCount
  // above.
  for (int i = 1; i <= 10; ++i) level1->AddColumn(QStringLiteral("Column %1").arg(i));
  // With one argument AddNode adds a top-level node; with two, the first is the parent.
  tree.AddNode(level1);

  auto child1 = node(QStringLiteral("Child 1"), true, none, true, true, true, 0, true, true);
  child1->AddColumn(QStringLiteral("Child Column 1"));
  child1->AddColumn(QStringLiteral("Child Column 2"));
  tree.AddNode(level1, child1);
  tree.AddNode(child1, node(QStringLiteral("Editable Child 1"), true, none, false, true, false, 10, true, false));
  auto editable2 = node(QStringLiteral("Editable Child 2"), true, pMusic_, false, false, false, 5, true, false);
  tree.AddNode(child1, editable2);
  for (int i = 1; i <= 3; ++i)
    tree.AddNode(editable2,
                 node(QStringLiteral("Deep Child %1").arg(i), true, pEnvelope_, false, true, false, 0, false, false));
  tree.AddNode(level1, node(QStringLiteral("Level 2"), false, pMusic_, false, true, false, 0, false, false));

  auto level11 = node(QStringLiteral("Level 1,1"), false, none, true, false, false, 0, false, false);
  tree.AddNode(level11);
  for (int i = 1; i <= 5; ++i)
    tree.AddNode(level11,
                 node(QStringLiteral("Child %1").arg(i), true, pEnvelope_, false, true, false, 0, false, false));

  auto dynamic = node(kDynamic, false, none, false, false, false, 0, false, false);
  // The node has no children yet, so it is marked expandable by hand. Opening it then fires
  // NodeExpand, whose handler supplies the children.
  dynamic->CanExpand(true);
  tree.AddNode(dynamic);
  tree.LockUpdate(false);
}

// ---- The event log -------------------------------------------------------------------------

void wndTreeView::log(const QString& text) { lstEvents_->AddRowAt(0, text); }

// Writes an entry such as NodeExpand('Level 2'). The node is dereferenced without a test, so a
// caller that may hold a null reference has to check first, as ktvMainRightClick does.
void wndTreeView::logNode(const char* event, const NodeRef& node) {
  log(QString::fromLatin1(event) + QStringLiteral("('") + node->Text() + QStringLiteral("')"));
}

void wndTreeView::ktvMainRightClick(const NodeRef& node) {
  // Released over no row: nothing to name.
  if (node) logNode("RightClick", node);
}

void wndTreeView::ktvMainColumnResized(int64_t column) {
  log(QStringLiteral("ColumnResize(%1) = %2").arg(column).arg(ktvMain_->ColumnWidth(column)));
}

void wndTreeView::ktvMainSelectionChanged() {
  // Logs the number of selected nodes, not their names; an emptied selection gives
  // SelectionChanged(0).
  log(QStringLiteral("SelectionChanged(%1)").arg(ktvMain_->SelectedNodes().size()));
}

void wndTreeView::ktvMainNodeValueChange(const NodeRef& node) {
  // Counted afresh over the tree on each change, so the total includes nodes that were checked by
  // other means, such as the sample's initial states.
  const size_t checked = ktvMain_->GetCheckedNodes().size();
  log(QStringLiteral("NodeValueChange('%1') = %2 ... %3 nodes checked.")
          .arg(node->Text(), node->Checked() ? QStringLiteral("True") : QStringLiteral("False"))
          .arg(checked));
}

// ---- Removal, expansion and collapse -------------------------------------------------------

bool wndTreeView::ktvMainNodeRemove(const NodeRef& node) {
  fw::MessageDialog dialog;
  dialog.IconType(fw::MessageDialog::IconTypes::Question);
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.CancelButton().Visible(true);
  dialog.CancelButton().Caption(QStringLiteral("No"));
  dialog.Message(
      QStringLiteral("Are you sure you wish to remove this row?\n"
                     "NOTE: This will also remove all children of the row."));
  dialog.Title(QStringLiteral("Confirmation"));
  // The window may close while the question is up: then nothing is removed.
  const auto answer = dialog.ShowModal();
  // The window test must stay first: the modal question lets other events run, and logNode below
  // needs the window's list box. The answer is matched by the button's address, so No and a
  // dismissed dialog both refuse. Logging follows the test, so a refused removal leaves no entry.
  if (fw::Closed(this) || answer != &dialog.ActionButton()) return false;
  logNode("NodeRemove", node);
  return true;
}

bool wndTreeView::ktvMainNodeExpand(const NodeRef& node) {
  // Matched by text and not by identity. The children are added before the handler returns, while
  // the tree is still asking about the expansion.
  if (equalsIgnoringCase(node->Text(), kDynamic)) {
    KestovaTreeView& tree = *ktvMain_;
    tree.LockUpdate(true);
    // The counter also becomes the node's count, so Dynamic Node 1 carries 1 and Dynamic Node 100
    // carries 100.
    for (int i = 1; i <= 100; ++i)
      tree.AddNode(node, fw::New<KestovaTreeViewNode>(QStringLiteral("Dynamic Node %1").arg(i), true, nullptr,
                                                      fw::Variant(), false, false, true, i, false, false, false));
    tree.LockUpdate(false);
  }
  logNode("NodeExpand", node);
  return true;
}

bool wndTreeView::ktvMainNodeCollapse(const NodeRef& node) {
  // Dropping the children here keeps the next expansion at 100 nodes; without it a second one
  // would add to the first and show 200.
  if (equalsIgnoringCase(node->Text(), kDynamic)) ktvMain_->RemoveAllNodes(node);
  logNode("NodeCollapse", node);
  return true;
}

// ---- Custom drawing ------------------------------------------------------------------------

bool wndTreeView::ktvMainDrawNodeBackground(const NodeRef& node, fw::Graphics& g) {
  // A selected row keeps the tree's own highlight, so no brush is set for it.
  if (node->Selected()) return false;
  if (hasBackground(*node)) {
    std::vector<fw::GradientStop> stops{{0.0, Color::RGB(0xFF, 0x00, 0xFF)}, {1.0, Color::RGB(0x44, 0x00, 0x44)}};
    // Nothing is filled here: the handler sets the brush and returns false, which leaves the
    // filling to the tree. The gradient runs from the top to g.Height(), so it fits whatever row
    // height is in use.
    g.Brush(fw::New<fw::LinearGradientBrush>(fw::Point(0, 0), fw::Point(0, g.Height()), std::move(stops)));
  }
  return false;
}

// Returns true when it has drawn the text itself and false when the tree should. It may also
// change the drawing colour and still return false, so false does not mean that g was left
// untouched.
bool wndTreeView::ktvMainDrawNodeText(const NodeRef& node, int64_t column, fw::Graphics& g, const QString& text,
                                       int64_t x, int64_t width) {
  // Leaves before any colour is set, so text on a selected row keeps the colour the tree chose for
  // it.
  if (node->Selected()) return false;
  // Before the column test: the tree's own drawing of the other columns
  // takes this colour too.
  if (hasBackground(*node)) g.DrawingColor(Color::RGB(0x00, 0xFF, 0xFF));
  if (column != 1) return false;
  // The wrapped block centred in the row; a block taller than the row keeps
  // its first baseline at the top edge.
  const double y = std::max(0.0, g.FontAscent() + (g.Height() - g.TextHeight(text, double(width))) / 2);
  g.DrawText(text, double(x), std::trunc(y), double(width), false);
  return true;
}

// ---- Dragging onto the label ---------------------------------------------------------------

void wndTreeView::ktvMainMouseDrag(const NodeRef& node, double, double) {
  if (!node) return;
  auto item = fw::New<fw::DragItem>();
  // The drag's rectangle only places a drag picture, and none is given.
  if (node->Icon()) item->Picture(node->Icon());
  QStringList texts;
  for (const NodeRef& selected : ktvMain_->SelectedNodes()) texts << selected->Text();
  // Two selected nodes give a text such as "Child 1, Child 2", in the order SelectedNodes returns
  // them.
  item->Text(texts.join(QStringLiteral(", ")));
  item->Drag(ktvMain_);
}

// Replaces the label's text with the joined names that ktvMainMouseDrag put in the item; earlier
// drops are not kept.
void wndTreeView::lblDropDropObject(fw::DragItem& item) { lblDrop_->Text(item.Text()); }

// ---- Buttons and the style chooser ---------------------------------------------------------

void wndTreeView::btnScrollPressed() {
  const KestovaTreeView::NodeList selected = ktvMain_->SelectedNodes();
  // An empty selection must stop here: the upper bound below would be -1 and there would be no
  // element to index.
  if (selected.empty()) return;
  auto random = fw::New<fw::Random>();
  // The bound is the last index, so three selected nodes draw from 0 to 2.
  ktvMain_->ScrollTo(selected[size_t(random->InRange(0, int64_t(selected.size()) - 1))]);
}

// A null parent clears the whole tree, where the collapse handler passes a node to clear just its
// children.
void wndTreeView::button1Pressed() { ktvMain_->RemoveAllNodes(nullptr); }

void wndTreeView::button2Pressed() {
  // Adds a hundred top-level rows that share the window's glass icon, so they export as "glass".
  // They have the text of the first sample node but no Tag, and so no gradient.
  for (int i = 0; i < 100; ++i)
    ktvMain_->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("Level 1"), false, pGlass_, fw::Variant(), false,
                                                   true, true, 0, false, false, false));
}

void wndTreeView::pmStyleSelectionChanged() { ktvMain_->Style(KestovaTreeView::Styles(pmStyle_->SelectedRowIndex())); }

// ---- JSON ----------------------------------------------------------------------------------

void wndTreeView::toJSONPressed() {
  const fw::Ref<fw::JSONItem> json =
      ktvMain_->ToJSON([this](const KestovaTreeViewNode& n, const QString& key) { return toJSONCallback(n, key); });
  fieldJSON_->Text(json->ToString());
}

void wndTreeView::fromJSONPressed() {
  // A blank field carries no nodes (an empty tree's own text, "[]", adds
  // none either).
  if (fieldJSON_->Text().trimmed().isEmpty()) return;
  try {
    // The text is parsed inside the try as well, so a syntax error and a node the tree refuses end
    // in the same message.
    ktvMain_->FromJSON(fw::New<fw::JSONItem>(fieldJSON_->Text()),
                       [this](KestovaTreeViewNode& n, const QString& key, const fw::Variant& value) {
                         return fromJSONCallback(n, key, value);
                       });
  } catch (const fw::RuntimeException&) {
    // Malformed text, JSON that is not an array, or a node the tree cannot
    // read: every refusal says so. The nodes read before the fault stay.
    fw::MessageBox(kInvalidJSON);
  }
}

QString wndTreeView::toJSONCallback(const KestovaTreeViewNode& node, const QString& key) const {
  // An empty string means that this callback has no text for the key. The icon case below gives
  // the same answer for a node with no icon or with a picture that is not one of the window's
  // three.
  if (!equalsIgnoringCase(key, QStringLiteral("icon"))) return QString();
  const fw::Ref<fw::Picture>& icon = node.Icon();
  if (icon == pGlass_) return QStringLiteral("glass");
  if (icon == pMusic_) return QStringLiteral("music");
  if (icon == pEnvelope_) return QStringLiteral("envelope");
  return QString();
}

fw::Variant wndTreeView::fromJSONCallback(KestovaTreeViewNode&, const QString& key, const fw::Variant& value) const {
  // A nil Variant is the answer for other keys, for a missing value and, at the end, for an
  // unknown name.
  if (!equalsIgnoringCase(key, QStringLiteral("icon")) || value.IsNil()) return fw::Variant();
  const QString name = value.ToString();
  fw::System::DebugLog(name);
  // Hands back the window's own picture and not a copy, so a tree read from JSON can be written
  // out again with the same icon names.
  if (equalsIgnoringCase(name, QStringLiteral("glass"))) return fw::Variant(pGlass_);
  if (equalsIgnoringCase(name, QStringLiteral("music"))) return fw::Variant(pMusic_);
  if (equalsIgnoringCase(name, QStringLiteral("envelope"))) return fw::Variant(pEnvelope_);
  return fw::Variant();
}
