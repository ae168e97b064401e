// A row, node or segment a control names for a later act, chosen with the
// pointer on a shown window, then the items moved (sorted, dragged, folded
// or unfolded above it, one inserted or removed before it), then the act (a
// key, the colour window's OK, a click, a drag): it lands on the item first
// chosen, and on none where that item is gone. One table over every control
// that keeps such a row: the grid's keyboard row, the tree view's current
// row and Control+Shift anchor, the property list's colour window, shown
// password and hovered row, the list box's last reported selection, the
// framework list's keyboard row, anchor and pressed row, the diff viewer's
// selected lines, the tour's step while its card is up and the segmented
// button's focus. The hovered header, button, avatar or card removed, then
// the pointer moved on or off the control: each item's enter event meets
// its exit, the removed item's included.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/segbutton/KestovaSegButtonItem.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "framework/core/Thread.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DragItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/controls/itemsmoved/ColourWindowOK.h"
#include "tests/controls/tour/TourTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Types = PropertyListChild::Types;
using NodeRef = KestovaTreeView::NodeRef;
using RowRef = KestovaGrid::RowRef;
using itemsmovedtest::ColourWindowOK;
using kestova::test::WaitFor;

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class ItemsMoved;

// The avatar under a point, as the group's own hit test finds it.
class AvatarsProbe : public KestovaAvatarGroup {
 public:
  // The middle of the columns, at half height, where the named avatar is
  // the one found.
  QPointF Only(const char* name) const {
    double first = -1, last = -1;
    for (double x = 0; x < Width(); x += 1)
      if (const ItemRef item = itemFromPoint(x, Height() / 2.0); item && item->Name() == QLatin1String(name)) {
        if (first < 0) first = x;
        last = x;
      }
    EXPECT_GE(first, 0) << name << " is not drawn";
    return {(first + last) / 2, Height() / 2.0};
  }
};

struct MovedCase {
  const char* name;
  // Places the control, chooses the item, moves the items and acts;
  // answers what the act landed on.
  std::function<std::string(ItemsMoved& t)> run;
  const char* chosen;  // what the act must land on
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

class ItemsMoved : public kestova::test::ControlTest, public ::testing::WithParamInterface<MovedCase> {
 public:
  using ControlTest::Add;
  using ControlTest::Open;
  // ---- The grid: rows 60 down to 1 under one column "v" ------------------------------------
  KestovaGrid* Grid() {
    grid = Add<KestovaGrid>(10, 10, 300, 560);
    grid->HasScrollbars(false);
    grid->DragReorderRows(true);
    grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("100")));
    for (int v = 60; v >= 1; --v) grid->AddRow(GridRow(v));
    Open();
    return grid;
  }
  static RowRef GridRow(int v) {
    auto row = fw::New<KestovaGridRow>(nullptr);
    row->Value(QStringLiteral("v"), v);
    return row;
  }
  // The middle of the row at that index, in the grid's points.
  QPointF GridAt(int64_t index) const {
    const RowRef row = grid->GetRow(index);
    EXPECT_TRUE(row && row->Bounds);
    if (!row || !row->Bounds) return {};
    return {50, row->Bounds->Top + row->Bounds->Height / 2};
  }
  void GridClick(int64_t index) {
    testinput::Hover(grid, GridAt(index));
    testinput::Click(grid, GridAt(index));
  }
  // A row held past the grid's wait and dropped at another place.
  void GridDrag(int64_t from, int64_t to) {
    testinput::Hover(grid, GridAt(from));
    testinput::Press(grid, GridAt(from));
    Advance(1000);
    testinput::Drag(grid, GridAt(to));
    testinput::Release(grid, GridAt(to));
  }
  std::string GridSelected() const {
    std::string out;
    for (const RowRef& r : grid->SelectedRows())
      out += (out.empty() ? "" : " ") + r->Value(QStringLiteral("v")).ToString().toStdString();
    return out;
  }
  void GridDown() { GridKey(Qt::Key_Down); }
  void GridUp() { GridKey(Qt::Key_Up); }
  void GridKey(int key) {
    ASSERT_TRUE(WaitFor([this] { return grid->HasFocus(); }, 5000));
    testinput::Key(grid, key);
  }

  // ---- The tree: roots R0 to R9, R1 holding C0 to C2 ------------------------------------
  KestovaTreeView* Tree(bool r1Expanded) {
    tree = Add<KestovaTreeView>(10, 10, 300, 560);
    tree->ColumnCount(1);
    tree->MultiSelect(true);
    tree->LockUpdate(true);
    for (int i = 0; i < 10; ++i) tree->AddNode(TreeNode(QStringLiteral("R%1").arg(i)));
    for (int i = 0; i < 3; ++i) tree->AddNode(tree->Nodes[1], TreeNode(QStringLiteral("C%1").arg(i)));
    tree->Nodes[1]->Expanded(r1Expanded);
    tree->LockUpdate(false);
    tree->NodeRemove = [](const NodeRef&) { return true; };
    tree->NodeCollapse = [](const NodeRef&) { return true; };
    tree->NodeExpand = [](const NodeRef&) { return true; };
    Open();
    TreeShown();
    tree->SetFocus();
    EXPECT_TRUE(WaitFor([this] { return tree->HasFocus(); }, 5000));
    return tree;
  }
  static NodeRef TreeNode(const QString& text) {
    return fw::New<KestovaTreeViewNode>(text, true, nullptr, fw::Variant(), false, false, true, 0, false, false,
                                        false);
  }
  NodeRef Root(int i) const { return tree->Nodes[size_t(i)]; }
  // A paint: the rows as the user sees them now.
  void TreeShown() {
    settle();
    tree->grab();
  }
  QPointF TreePart(const NodeRef& node, KestovaTreeView::Part part) const {
    const std::optional<fw::Rect> r = tree->PartBounds(node, part);
    EXPECT_TRUE(r && node->Bounds) << node->Text().toStdString();
    if (!r || !node->Bounds) return {};
    return {node->Bounds->Left + r->Left + r->Width / 2, node->Bounds->Top + r->Top + r->Height / 2};
  }
  void TreeClick(QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    testinput::Hover(tree, at);
    testinput::Modifiers held(mods);
    testinput::Click(tree, at);
    TreeShown();
  }
  void TreeClick(const NodeRef& node, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    TreeClick(TreePart(node, KestovaTreeView::Part::Text), mods);
  }
  void TreeExpander(const NodeRef& node) { TreeClick(TreePart(node, KestovaTreeView::Part::Expander)); }
  void TreeKey(int key, const QString& text = {}) {
    EXPECT_TRUE(tree->HasFocus());
    testinput::Key(tree, key, text);
    TreeShown();
  }
  // The texts of every node (roots and children) whose flag is set.
  std::string TreeNodes(const std::function<bool(const KestovaTreeViewNode&)>& flag) const {
    std::string out;
    std::function<void(const std::vector<NodeRef>&)> walk = [&](const std::vector<NodeRef>& nodes) {
      for (const NodeRef& n : nodes) {
        if (flag(*n)) out += (out.empty() ? "" : " ") + n->Text().toStdString();
        walk(n->Nodes);
      }
    };
    walk(tree->Nodes);
    return out;
  }
  std::string TreeSelected() const {
    return TreeNodes([](const KestovaTreeViewNode& n) { return n.Selected(); });
  }
  std::string TreeChecked() const {
    return TreeNodes([](const KestovaTreeViewNode& n) { return n.Checked(); });
  }

  // ---- The property list: "Test" holding "Normal", "Style" holding more --------------------
  // Rows: 0 "Test", 1 "Normal", 2 "Style", then the style rows.
  KestovaPropertyList* Properties(std::vector<fw::Ref<PropertyListChild>> style) {
    list = Add<KestovaPropertyList>(10, 10, 400, 500);
    PropertyListHeader::Create(QStringLiteral("Test"), list, true)->Children = {
        fw::New<PropertyListChild>(QStringLiteral("Normal"), QStringLiteral("Nil"), Types::Normal, true)};
    PropertyListHeader::Create(QStringLiteral("Style"), list, true)->Children = std::move(style);
    list->Reload();
    // Each row once for a run of reports (the colour window reports its
    // colour as it is typed and again at OK).
    list->ValueChange = [this](const fw::Ref<PropertyListChild>& c, const QString&) {
      const std::string name = c ? c->Name.toStdString() : std::string("<nil>");
      if (name != lastChange_) changes += (changes.empty() ? "" : " ") + name;
      lastChange_ = name;
    };
    Open();
    return list;
  }
  static fw::Ref<PropertyListChild> Property(const char* name, const char* value, Types type) {
    return fw::New<PropertyListChild>(QString::fromLatin1(name), QString::fromLatin1(value), type, true);
  }
  // The colour rows of the Style section.
  KestovaPropertyList* ColourProperties() {
    return Properties({Property("HeaderBGColor", "#aaaaff", Types::Color),
                       Property("HeaderTextColor", "#000000", Types::Color),
                       Property("ValueTextColor", "#000000", Types::Color)});
  }
  int64_t RowNamed(const QString& name) const {
    for (int64_t r = 0; r < list->ListCount(); ++r)
      if (list->Cell(r, 0) == name) return r;
    ADD_FAILURE() << "no row " << name.toStdString();
    return -1;
  }
  QPointF CellAt(int64_t row, int column) const {
    const std::optional<fw::Rect> r = list->CellBounds(row, column);
    EXPECT_TRUE(r.has_value());
    return r ? QPointF(r->Left + 5, r->Top + r->Height / 2) : QPointF();
  }
  void ListClick(const QString& name, int column) {
    testinput::Hover(list->lbBody(), CellAt(RowNamed(name), column));
    testinput::Click(list->lbBody(), CellAt(RowNamed(name), column));
    settle();
  }
  // Which rows took the colour, and which rows ValueChange named since.
  std::string TookColour(const QString& hex) {
    std::string took;
    for (const auto& header : list->Headers)
      for (const auto& child : header->Children)
        if (child->Value == hex) took += (took.empty() ? "" : " ") + child->Name.toStdString();
    return took + " / " + changes;
  }

  // ---- The list boxes: rows "d", "b", "a", "e", "c" ------------------------------------------
  fw::DesktopListBox* FrameworkList(bool multiple) {
    flist = Add<fw::DesktopListBox>(10, 10, 300, 300);
    flist->HasHeader(true);
    flist->RowSelectionType(multiple ? fw::DesktopListBox::RowSelectionTypes::Multiple
                                     : fw::DesktopListBox::RowSelectionTypes::Single);
    for (const char* t : {"d", "b", "a", "e", "c"}) flist->AddRow(QString::fromLatin1(t));
    Open();
    flist->SetFocus();
    return flist;
  }
  QPointF FrameworkRow(const QString& text) const {
    for (int64_t r = 0; r < flist->RowCount(); ++r)
      if (flist->CellTextAt(r, 0) == text) {
        const fw::Rect b = flist->CellBoundsAt(r, 0);
        return {20, b.Top + b.Height / 2};
      }
    ADD_FAILURE() << "no row " << text.toStdString();
    return {};
  }
  void FrameworkClick(const char* text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF at = FrameworkRow(QString::fromLatin1(text));
    testinput::Modifiers held(mods);
    testinput::Click(flist, at);
  }
  // A click on the heading of column 0: sorted by it.
  void FrameworkSort() { testinput::Click(flist, QPointF(20, 5)); }
  std::string FrameworkSelected() const {
    std::string out;
    for (int64_t r = 0; r < flist->RowCount(); ++r)
      if (flist->RowSelectedAt(r)) out += (out.empty() ? "" : " ") + flist->CellTextAt(r, 0).toStdString();
    return out;
  }

  // ---- The diff viewer: L1 to L10 alike, then X against Y ------------------------------------
  // One context line: a header over L1 to L9, L10, X deleted, Y added.
  KestovaProDiffViewer* Diff(bool sideBySide) {
    diff = Add<KestovaProDiffViewer>(10, 10, 400, 500);
    Open();
    if (sideBySide) diff->Mode(KestovaProDiffViewer::Modes::SideBySide);
    diff->ChangeContextLines(1);
    QStringList lines;
    for (int i = 1; i <= 10; ++i) lines << QStringLiteral("L%1").arg(i);
    diff->TextBase(lines.join(QLatin1Char('\n')) + QStringLiteral("\nX"));
    diff->TextCompare(lines.join(QLatin1Char('\n')) + QStringLiteral("\nY"));
    DiffShown();
    return diff;
  }
  // The worker's result installed and drawn.
  void DiffShown() {
    EXPECT_TRUE(WaitFor(
        [this] {
          if (const auto& worker = diff->loadingThread()) worker->Join();
          QCoreApplication::sendPostedEvents();
          return !diff->isLoading();
        },
        5000));
    diff->grab();
  }
  void DiffClick(int64_t line) {
    const QPointF at(100, (double(line) + 0.5) * diff->lineHeight() - diff->scrollbarY()->Value());
    testinput::Press(diff, at);
    testinput::Release(diff, at);
  }
  std::string DiffCopied() {
    fw::Clipboard().Text(QString());
    testinput::Key(diff, Qt::Key_C, QStringLiteral("c"), Qt::ControlModifier);
    return fw::Clipboard().Text().toStdString();
  }

  // ---- The tour: steps "S0" to "S2" over three buttons ---------------------------------------
  void Tour() {
    tour = fw::New<KestovaTour>(window_.data());
    tour->IsAnimated(false);
    for (int i = 0; i < 3; ++i) tour->Add(TourStep(QStringLiteral("S%1").arg(i), 20 + 120 * i));
    Open();
    tour->Start();
    Advance(700);
  }
  fw::Ref<KestovaTourItem> TourStep(const QString& title, int left) {
    auto* target = Add<fw::DesktopButton>(left, 300, 100, 24);
    return fw::New<KestovaTourItem>(target, title, QStringLiteral("Message"));
  }
  // The card's Next button, as the user presses it.
  void TourNext() {
    const KestovaTour::Item step = tour->CurrentStepItem();
    KestovaTourCard* card = step ? step->card() : nullptr;
    ASSERT_TRUE(card && !card->IsClosed());
    const fw::Rect next = *KestovaTourCardProbe::RightBounds(*card);
    testinput::Click(card, QPointF(next.Left + next.Width / 2, next.Top + next.Height / 2));
    Advance(700);
  }
  std::string TourShown() const {
    const KestovaTour::Item step = tour->CurrentStepItem();
    KestovaTourCard* card = step ? step->card() : nullptr;
    return card && !card->IsClosed() ? step->Title.toStdString() : std::string("none");
  }

  // ---- The segmented button: "a" to "e" ----------------------------------------------------
  KestovaSegButton* Segments() {
    seg = Add<KestovaSegButton>(20, 20, 400, 24);
    for (const char* t : {"a", "b", "c", "d", "e"})
      seg->AddItem(fw::New<KestovaSegButtonItem>(QString::fromLatin1(t), nullptr, fw::Variant()));
    seg->ItemClicked = [this](const fw::Ref<KestovaSegButtonItem>& s) {
      clicked += (clicked.empty() ? "" : " ") + s->Text().toStdString();
    };
    Open();
    return seg;
  }
  void SegmentClick(int i) {
    const fw::Rect& r = *seg->Item(i)->Bounds;
    const double s = seg->ScaleFactor();
    const QPointF at((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
    testinput::Hover(seg, at);
    testinput::Click(seg, at);
  }

  // A control with no segments, made empty again by `empty` when given,
  // then filled by InsertItem: "a", "b", "c" inserted each at the end, or
  // "c", "b", "a" each at 0 (the keys stay on "c", the first inserted). Answers the segment drawn focused
  // once the control has the focus (the one whose face differs from the
  // others), then what Space, Return, and Right then Space clicked.
  std::string SegmentsInserted(const std::function<void(KestovaSegButton&)>& empty, bool atEnd) {
    seg = Add<KestovaSegButton>(20, 20, 400, 24);
    seg->ItemClicked = [this](const fw::Ref<KestovaSegButtonItem>& s) {
      clicked += (clicked.empty() ? "" : " ") + s->Text().toStdString();
    };
    Open();
    if (empty) empty(*seg);
    for (const char* t : {"a", "b", "c"}) {
      const char text[2] = {atEnd ? t[0] : char('a' + 'c' - t[0]), 0};
      seg->InsertItem(atEnd ? seg->ItemCount() : 0,
                      fw::New<KestovaSegButtonItem>(QString::fromLatin1(text), nullptr, fw::Variant()));
    }
    settle();
    seg->AllowFocus(true);
    seg->SetFocus();
    EXPECT_TRUE(WaitFor([this] { return seg->HasFocus(); }, 5000));
    settle();
    // A point of each face away from its text, in points (the bounds are
    // device pixels at the screen's factor).
    std::vector<QPointF> inside;
    for (int i = 0; i < 3; ++i) {
      const fw::Rect& r = *seg->Item(i)->Bounds;
      inside.emplace_back((r.Left + r.Width * 0.2) / seg->ScaleFactor(), (r.Top + r.Height / 2) / seg->ScaleFactor());
    }
    std::string drawn = "none";
    for (double scale : {1.0, 2.0}) {
      const QImage face = Render(seg, scale);
      std::vector<QRgb> looks;
      const double k = double(face.width()) / seg->Width();  // pixels a point, as rendered
      for (const QPointF& p : inside) looks.push_back(face.pixel(int(p.x() * k), int(p.y() * k)));
      std::string at = "none";
      for (int i = 0; i < 3; ++i)
        if (looks[size_t(i)] != looks[size_t((i + 1) % 3)] && looks[size_t(i)] != looks[size_t((i + 2) % 3)])
          at = seg->Item(i)->Text().toStdString();
      if (scale == 1.0) drawn = at;
      EXPECT_EQ(at, drawn) << "at scale " << scale;
    }
    clicked.clear();
    testinput::Key(seg, Qt::Key_Space, QStringLiteral(" "));
    testinput::Key(seg, Qt::Key_Return, QStringLiteral("\r"));
    testinput::Key(seg, Qt::Key_Right);
    testinput::Key(seg, Qt::Key_Space, QStringLiteral(" "));
    return drawn + " / " + clicked;
  }

  // ---- Hovered items removed ---------------------------------------------------------------
  // Each control notes its item events as "enter X" and "exit X" (X the
  // last letter of the item's name) and its presses as "press X".
  static std::string Last(const QString& name) { return name.right(1).toStdString(); }
  // The pointer onto p from a point beside it (Qt hands on no move to where
  // it already is), and what that move queued let run.
  static void PointerOnto(QWidget* w, QPointF p) {
    realinput::Move(w, p + QPointF(1, 1));
    realinput::Move(w, p);
    settle();
  }
  // Off the control, still over the window.
  void PointerOff() {
    realinput::Move(window_, QPointF(700, 550));
    settle();
  }
  // The accordion: "Item 0" to "Item 3", closed, without animation.
  KestovaAccordion* Accordion() {
    accordion = Add<KestovaAccordion>(10, 10, 300, 300);
    accordion->Animated(false);
    for (int i = 0; i < 4; ++i) {
      auto* container = new fw::DesktopContainer;
      container->Width(298);
      container->Height(60);
      accordion->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Item %1").arg(i), container));
    }
    accordion->ItemMouseEnter.AddHandler([this](const KestovaAccordion::ItemRef& i) { Note("enter " + Last(i->Caption())); });
    accordion->ItemMouseExit.AddHandler([this](const KestovaAccordion::ItemRef& i) { Note("exit " + Last(i->Caption())); });
    Open();
    settle();
    return accordion;
  }
  // Into the header of the item now at that index, as laid out now.
  QPointF Header(int64_t index) const {
    accordion->ScrollMax();  // lays the headers out
    const KestovaAccordion::ItemRef item = accordion->Item(index);
    EXPECT_TRUE(item);
    return item ? QPointF(150, double(item->Y) / accordion->ScaleFactor() + 10) : QPointF();
  }
  // The command bar: buttons "B0" to "B3"; a press removes its button.
  KestovaCommandBar* Commands() {
    commands = Add<KestovaCommandBar>(10, 10, 40, 300);
    for (int i = 0; i < 4; ++i)
      commands->Add(fw::New<KestovaCommandBarButton>(nullptr, QStringLiteral("B%1").arg(i), nullptr));
    commands->ButtonMouseEnter.AddHandler([this](const KestovaCommandBar::ButtonRef& b) { Note("enter " + Last(b->Tooltip)); });
    commands->ButtonMouseExit.AddHandler([this](const KestovaCommandBar::ButtonRef& b) { Note("exit " + Last(b->Tooltip)); });
    commands->ButtonPressed.AddHandler([this](const KestovaCommandBar::ButtonRef& b) {
      Note("press " + Last(b->Tooltip));
      commands->Remove(commands->Index(b));
    });
    Open();
    settle();
    return commands;
  }
  QPointF Button(int64_t index) const {
    const std::optional<fw::Rect> r = commands->ItemBounds(index);
    EXPECT_TRUE(r.has_value());
    return r ? QPointF(r->Left + r->Width / 2, r->Top + r->Height / 2) : QPointF();
  }
  // The avatar group: "A" to "E", all shown.
  AvatarsProbe* Avatars() {
    avatars = Add<AvatarsProbe>(10, 10, 400, 60);
    for (const char* name : {"A", "B", "C", "D", "E"})
      avatars->Add(fw::New<KestovaAvatarGroupItem>(QString::fromLatin1(name)));
    avatars->MouseEnterItem.AddHandler([this](const KestovaAvatarGroup::ItemRef& i) { Note("enter " + Last(i->Name())); });
    avatars->MouseExitItem.AddHandler([this](const KestovaAvatarGroup::ItemRef& i) { Note("exit " + Last(i->Name())); });
    avatars->Pressed.AddHandler([this](const KestovaAvatarGroup::ItemRef& i) { Note("press " + Last(i->Name())); });
    Open();
    settle();
    return avatars;
  }
  // The task list: cards "T0" to "T5"; it has no item events, so the card
  // it holds as hovered is noted ("none" for none).
  KestovaTaskList* Tasks() {
    tasks = Add<KestovaTaskList>(10, 10, 300, 500);
    for (int i = 0; i < 6; ++i) tasks->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true));
    Open();
    settle();
    return tasks;
  }
  QPointF Card(int64_t index) const {
    tasks->itemFromXY(0, 0);  // lays the cards out
    const KestovaTaskList::ItemRef card = tasks->Item(index);
    EXPECT_TRUE(card && card->rect);
    return card && card->rect ? QPointF(card->rect->Left + 20, card->rect->Top + card->rect->Height / 2) : QPointF();
  }
  void NoteOver() { Note(tasks->OverItem() ? Last(tasks->OverItem()->Title()) : std::string("none")); }

  KestovaAccordion* accordion = nullptr;
  KestovaCommandBar* commands = nullptr;
  AvatarsProbe* avatars = nullptr;
  KestovaTaskList* tasks = nullptr;
  KestovaGrid* grid = nullptr;
  KestovaTreeView* tree = nullptr;
  KestovaPropertyList* list = nullptr;
  fw::DesktopListBox* flist = nullptr;
  KestovaSegButton* seg = nullptr;
  KestovaProDiffViewer* diff = nullptr;
  fw::Ref<KestovaTour> tour;
  // What the controls' events told, as the cases note it.
  std::string changes, clicked, noted;
  void Note(const std::string& what) { noted += (noted.empty() ? "" : " ") + what; }
  void ForgetChanges() {
    changes.clear();
    lastChange_.clear();
  }

 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(appData_.isValid());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, appData_.path());
  }
  void TearDown() override {
    if (tour) tour->Stop();
    tour = nullptr;
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    ControlTest::TearDown();
  }

 private:
  QTemporaryDir appData_;
  std::string lastChange_;
};

TEST_P(ItemsMoved, TheActLandsOnTheItemFirstChosen) {
  EXPECT_EQ(GetParam().run(*this), GetParam().chosen);
}

const MovedCase kCases[] = {
    // The grid's keyboard row (CursorIndex): row 58 is the third.
    {"GridSortedByItsHeader",
     [](ItemsMoved& t) {
       t.Grid();
       t.GridClick(2);
       testinput::Click(t.grid, QPointF(50, t.grid->HeaderHeight() / 2.0));
       t.GridDown();
       return t.GridSelected();
     },
     "59"},
    {"GridRowDraggedFromTheThirdPlaceToTheSeventh",
     [](ItemsMoved& t) {
       t.Grid();
       t.GridDrag(2, 6);  // it lands before the seventh row, at the sixth place
       t.GridDown();
       return t.GridSelected();
     },
     "54"},
    {"GridRowRemovedBefore",
     [](ItemsMoved& t) {
       t.Grid();
       t.GridClick(2);
       t.grid->RemoveRow(int64_t(0));
       t.GridDown();
       return t.GridSelected();
     },
     "57"},
    {"GridRowInsertedBefore",
     [](ItemsMoved& t) {
       t.Grid();
       t.GridClick(2);
       t.grid->InsertRow(0, ItemsMoved::GridRow(99));
       t.GridDown();
       return t.GridSelected();
     },
     "57"},
    {"GridRowItselfRemoved",
     [](ItemsMoved& t) {
       t.Grid();
       t.GridClick(2);
       t.grid->RemoveRow(int64_t(2));
       // The row that takes its place is current: Down goes on from there.
       const std::string cursor = std::to_string(t.grid->CursorIndex());
       t.GridDown();
       return cursor + " " + t.GridSelected();
     },
     "2 56"},
    {"GridLastRowItselfRemoved",
     [](ItemsMoved& t) {
       t.Grid();
       while (t.grid->RowCount() > 10) t.grid->RemoveRow(int64_t(10));  // 60 to 51, all in view
       t.GridClick(9);
       t.grid->RemoveRow(int64_t(9));
       // The row above is current then: Up goes on from there.
       const std::string cursor = std::to_string(t.grid->CursorIndex());
       t.GridUp();
       return cursor + " " + t.GridSelected();
     },
     "8 53"},

    // The tree view's current row (ListIndex) and Control+Shift anchor.
    {"TreeFoldedAboveThenDown",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(5));
       t.TreeExpander(t.Root(1));
       t.TreeKey(Qt::Key_Down);
       return t.TreeSelected();
     },
     "R6"},
    {"TreeFoldedAboveThenSpace",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(5));
       t.TreeExpander(t.Root(1));
       t.TreeKey(Qt::Key_Space, QStringLiteral(" "));
       return t.TreeChecked();
     },
     "R5"},
    {"TreeFoldedAboveThenDelete",
     [](ItemsMoved& t) {
       t.Tree(true);
       const NodeRef r5 = t.Root(5);
       t.TreeClick(r5);
       t.TreeExpander(t.Root(1));
       t.TreeKey(Qt::Key_Delete);
       return std::string(std::find(t.tree->Nodes.begin(), t.tree->Nodes.end(), r5) == t.tree->Nodes.end()
                              ? "R5 removed"
                              : "R5 kept") +
              " " + std::to_string(t.tree->Nodes.size());
     },
     "R5 removed 9"},
    {"TreeUnfoldedAboveThenDown",
     [](ItemsMoved& t) {
       t.Tree(false);
       t.TreeClick(t.Root(5));
       t.TreeExpander(t.Root(1));
       t.TreeKey(Qt::Key_Down);
       return t.TreeSelected();
     },
     "R6"},
    {"TreeRootRemovedBeforeThenSpace",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(5));
       t.tree->RemoveNode(t.Root(0));
       t.TreeShown();
       t.TreeKey(Qt::Key_Space, QStringLiteral(" "));
       return t.TreeChecked();
     },
     "R5"},
    {"TreeRootInsertedBeforeThenSpace",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(5));
       t.tree->InsertNode(0, ItemsMoved::TreeNode(QStringLiteral("X")), nullptr);
       t.TreeShown();
       t.TreeKey(Qt::Key_Space, QStringLiteral(" "));
       return t.TreeChecked();
     },
     "R5"},
    {"TreeCurrentNodeRemovedThenSpace",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(5));
       t.tree->RemoveNode(t.Root(5));
       t.TreeShown();
       // Its row went with it: Space checks nothing, and no row is current.
       t.TreeKey(Qt::Key_Space, QStringLiteral(" "));
       return t.TreeChecked() + "/" + std::to_string(t.tree->ListIndex());
     },
     "/-1"},
    {"TreeCurrentNodeFoldedAwayThenSpace",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(1)->Nodes[1]);
       t.TreeExpander(t.Root(1));
       // C1 is out of sight under R1: no row is current, Space checks nothing.
       t.TreeKey(Qt::Key_Space, QStringLiteral(" "));
       return t.TreeChecked() + "/" + std::to_string(t.tree->ListIndex());
     },
     "/-1"},
    {"TreeAnchorFoldedAboveThenControlShiftClick",
     [](ItemsMoved& t) {
       t.Tree(true);
       t.TreeClick(t.Root(0));
       t.TreeClick(t.Root(5), Qt::ControlModifier | Qt::ShiftModifier);
       t.TreeExpander(t.Root(1));
       t.TreeClick(t.Root(7), Qt::ControlModifier | Qt::ShiftModifier);
       return t.TreeSelected();
     },
     "R5 R6 R7"},

    // The property list: the row its colour window writes into.
    {"ColourWindowOpenSectionAboveFolded",
     [](ItemsMoved& t) {
       t.ColourProperties();
       t.ListClick(QStringLiteral("HeaderBGColor"), 1);
       t.ForgetChanges();
       t.ListClick(QStringLiteral("Test"), 0);
       ColourWindowOK(QStringLiteral("123456"));
       return t.TookColour(QStringLiteral("#12345600"));
     },
     "HeaderBGColor / HeaderBGColor"},
    {"ColourWindowOpenSectionAboveUnfolded",
     [](ItemsMoved& t) {
       t.ColourProperties();
       t.ListClick(QStringLiteral("Test"), 0);
       t.ListClick(QStringLiteral("HeaderBGColor"), 1);
       t.ForgetChanges();
       t.ListClick(QStringLiteral("Test"), 0);
       ColourWindowOK(QStringLiteral("123456"));
       return t.TookColour(QStringLiteral("#12345600"));
     },
     "HeaderBGColor / HeaderBGColor"},
    {"ColourWindowOpenItsOwnSectionFolded",
     [](ItemsMoved& t) {
       t.ColourProperties();
       t.ListClick(QStringLiteral("HeaderBGColor"), 1);
       t.ForgetChanges();
       t.ListClick(QStringLiteral("Style"), 0);
       ColourWindowOK(QStringLiteral("123456"));
       // The row shows the colour once its section is open again.
       t.ListClick(QStringLiteral("Style"), 0);
       return t.TookColour(QStringLiteral("#12345600")) + " / " +
              t.list->Cell(t.RowNamed(QStringLiteral("HeaderBGColor")), 1).toStdString();
     },
     "HeaderBGColor / HeaderBGColor / #12345600"},
    {"ColourWindowOpenTheListGivenOtherRows",
     [](ItemsMoved& t) {
       t.ColourProperties();
       t.ListClick(QStringLiteral("HeaderBGColor"), 1);
       t.ForgetChanges();
       // The program puts other rows in: the row chosen is gone, and no
       // row of the new ones takes its colour.
       t.list->Reset();
       auto fresh = PropertyListHeader::Create(QStringLiteral("New"), t.list, true);
       for (int i = 0; i < 6; ++i)
         fresh->Children.push_back(fw::New<PropertyListChild>(QStringLiteral("C%1").arg(i),
                                                              QStringLiteral("#000000"), Types::Color, true));
       t.list->Reload();
       ColourWindowOK(QStringLiteral("123456"));
       return t.TookColour(QStringLiteral("#12345600"));
     },
     " / "},
    // The row whose password a double click shows in clear.
    {"PasswordShownSectionAboveFoldedThenAnotherRowClicked",
     [](ItemsMoved& t) {
       t.Properties({ItemsMoved::Property("Password", "abc", Types::Password),
                     ItemsMoved::Property("Other", "x", Types::SingleLine)});
       const QPointF at = t.CellAt(t.RowNamed(QStringLiteral("Password")), 0);
       QWidget* body = t.list->lbBody();
       testinput::Hover(body, at);
       testinput::Press(body, at);
       testinput::Release(body, at);
       testinput::DoubleClick(body, at);
       testinput::Release(body, at);
       settle();
       const std::string shown = t.list->Cell(t.RowNamed(QStringLiteral("Password")), 1).toStdString();
       t.list->Expanded(0, false);  // the program folds "Test"
       t.ListClick(QStringLiteral("Other"), 0);
       return shown + " " + t.list->Cell(t.RowNamed(QStringLiteral("Password")), 1).toStdString() + " " +
              t.list->Cell(t.RowNamed(QStringLiteral("Other")), 1).toStdString();
     },
     "abc ●●● x"},
    // The row MouseOver was last raised for.
    {"HoveredRowSectionAboveFoldedUnderAStillPointer",
     [](ItemsMoved& t) {
       t.Properties({ItemsMoved::Property("A", "1", Types::Normal), ItemsMoved::Property("B", "2", Types::Normal)});
       t.list->MouseOver = [&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>& c) {
         t.Note(c ? c->Name.toStdString() : std::string("-"));
       };
       const QPointF at = t.CellAt(t.RowNamed(QStringLiteral("A")), 0);
       testinput::Hover(t.list->lbBody(), at);
       t.list->Expanded(0, false);  // the program folds "Test": B comes under the pointer
       testinput::Hover(t.list->lbBody(), at + QPointF(1, 0));
       return t.noted;
     },
     "A B"},

    // The list box's Change: the row last reported moved by rows added above.
    {"ListBoxRowInsertedAboveThenTheRowAtItsOldNumberClicked",
     [](ItemsMoved& t) {
       auto* l = t.Add<KestovaListbox>(10, 10, 300, 300);
       for (const char* r : {"a", "b", "c", "d"}) l->AddRow(QString::fromLatin1(r));
       l->Change = [&t, l] { t.Note(l->ListIndex() < 0 ? "-" : l->Cell(l->ListIndex(), 0).toStdString()); };
       t.Open();
       const auto click = [l](int64_t row) {
         const std::optional<fw::Rect> r = l->CellBounds(row, 0);
         ASSERT_TRUE(r.has_value());
         testinput::Click(l->lbBody(), QPointF(r->Left + 5, r->Top + r->Height / 2));
       };
       click(2);
       l->InsertRow(0, QStringLiteral("z"));
       click(2);  // "b", which moved there
       return t.noted;
     },
     "c b"},
    // The framework list's keyboard row, anchor and pressed row.
    {"FrameworkListSortedThenDownFromTheLastRowPicked",
     [](ItemsMoved& t) {
       t.FrameworkList(true);
       t.FrameworkClick("b", Qt::ControlModifier);
       t.FrameworkClick("c", Qt::ControlModifier);
       t.FrameworkSort();
       testinput::Key(t.flist, Qt::Key_Down);
       return t.FrameworkSelected();
     },
     "d"},
    {"FrameworkListSortedThenShiftClickFromTheAnchor",
     [](ItemsMoved& t) {
       t.FrameworkList(true);
       t.FrameworkClick("b");
       t.FrameworkSort();
       t.FrameworkClick("d", Qt::ShiftModifier);
       return t.FrameworkSelected();
     },
     "b c d"},
    {"FrameworkListRowInsertedAboveAPressThenDragged",
     [](ItemsMoved& t) {
       t.FrameworkList(false);
       t.flist->AllowRowDragging(true);
       t.flist->DragRow = [&t](fw::DragItem& item, int64_t) {
         t.Note(item.Text().toStdString());
         return false;  // no drag of its own: only the row it names counts
       };
       const QPointF at = t.FrameworkRow(QStringLiteral("b"));
       testinput::Press(t.flist, at);
       t.flist->AddRowAt(0, QStringLiteral("z"));
       testinput::Drag(t.flist, at + QPointF(30, 0));
       testinput::Release(t.flist, at + QPointF(30, 0));
       return t.noted;
     },
     "b"},

    // The diff viewer's selected lines: a hunk above opened.
    {"DiffLineSelectedHunkAboveOpenedThenCopy",
     [](ItemsMoved& t) {
       t.Diff(false);
       t.DiffClick(1);  // L10, under the header of nine hidden lines
       t.DiffClick(0);  // the header opens
       t.DiffShown();
       return t.DiffCopied();
     },
     " L10"},
    {"DiffRowSelectedSideBySideHunkAboveOpenedThenCopy",
     [](ItemsMoved& t) {
       t.Diff(true);
       t.DiffClick(1);
       t.DiffClick(0);
       t.DiffShown();
       return t.DiffCopied();
     },
     " L10"},

    // The tour's current step while its card is up.
    {"TourStepAddedBeforeTheShownOneThenNext",
     [](ItemsMoved& t) {
       t.Tour();
       t.TourNext();  // S1 shown
       t.tour->AddAt(0, t.TourStep(QStringLiteral("X"), 400));
       t.TourNext();
       return t.TourShown();
     },
     "S2"},
    {"TourStepRemovedBeforeTheShownOneThenNext",
     [](ItemsMoved& t) {
       t.Tour();
       t.TourNext();  // S1 shown
       t.tour->RemoveAt(0);
       t.TourNext();
       return t.TourShown();
     },
     "S2"},

    // The segmented button's keyboard focus.
    {"SegmentInsertedBeforeThenSpace",
     [](ItemsMoved& t) {
       t.Segments();
       t.SegmentClick(2);
       t.clicked.clear();
       t.seg->InsertItem(0, fw::New<KestovaSegButtonItem>(QStringLiteral("x"), nullptr, fw::Variant()));
       testinput::Key(t.seg, Qt::Key_Space, QStringLiteral(" "));
       return t.clicked;
     },
     "c"},
    // Filled by InsertItem where no segment had the keys: the first one has them.
    {"SegmentsInsertedAtTheStartOfNone",
     [](ItemsMoved& t) { return t.SegmentsInserted(nullptr, false); }, "c / c c a"},
    {"SegmentsInsertedAtTheEndOfNone",
     [](ItemsMoved& t) { return t.SegmentsInserted(nullptr, true); }, "a / a a b"},
    {"SegmentsInsertedAfterRemoveAll",
     [](ItemsMoved& t) {
       return t.SegmentsInserted(
           [](KestovaSegButton& s) {
             for (const char* x : {"x", "y", "z"})
               s.AddItem(fw::New<KestovaSegButtonItem>(QString::fromLatin1(x), nullptr, fw::Variant()));
             s.RemoveAll();
           },
           true);
     },
     "a / a a b"},
    {"SegmentsInsertedAfterAnEmptyInitialValue",
     [](ItemsMoved& t) {
       return t.SegmentsInserted(
           [](KestovaSegButton& s) {
             s.InitialValue(QStringLiteral("x\ty"));
             s.InitialValue(QString());
           },
           false);
     },
     "c / c c a"},
    // The hovered item removed by the program, then the pointer moved on or
    // off the control: the removed item's exit comes with the move that
    // replaces it, the one under the pointer meanwhile, if any, is entered
    // and left in turn.
    {"AccordionHoveredHeaderRemovedThenThePointerMoved",
     [](ItemsMoved& t) {
       t.Accordion();
       ItemsMoved::PointerOnto(t.accordion, t.Header(1));
       t.accordion->RemoveItem(1);  // Item 2 comes under the pointer
       settle();
       ItemsMoved::PointerOnto(t.accordion, t.Header(2));  // Item 3
       return t.noted;
     },
     "enter 1 exit 1 enter 2 exit 2 enter 3"},
    {"AccordionHoveredHeaderRemovedThenThePointerLeft",
     [](ItemsMoved& t) {
       t.Accordion();
       ItemsMoved::PointerOnto(t.accordion, t.Header(1));
       t.accordion->RemoveItem(1);
       settle();
       t.PointerOff();
       return t.noted;
     },
     "enter 1 exit 1 enter 2 exit 2"},
    {"AccordionLastHeaderRemovedThenThePointerLeft",
     [](ItemsMoved& t) {
       t.Accordion();
       ItemsMoved::PointerOnto(t.accordion, t.Header(3));
       t.accordion->RemoveItem(3);  // no header under the pointer then
       settle();
       t.PointerOff();
       return t.noted;
     },
     "enter 3 exit 3"},
    {"AccordionAllRemovedThenThePointerMoved",
     [](ItemsMoved& t) {
       t.Accordion();
       ItemsMoved::PointerOnto(t.accordion, t.Header(1));
       t.accordion->RemoveAll();
       settle();
       ItemsMoved::PointerOnto(t.accordion, QPointF(150, 200));
       return t.noted + " / " + std::to_string(t.accordion->ItemCount());
     },
     "enter 1 exit 1 / 0"},
    {"CommandBarButtonRemovedByItsButtonPressedThenThePointerMoved",
     [](ItemsMoved& t) {
       t.Commands();
       ItemsMoved::PointerOnto(t.commands, t.Button(1));
       realinput::Click(t.commands, t.Button(1));  // B2 comes under the pointer
       settle();
       ItemsMoved::PointerOnto(t.commands, t.Button(2));  // B3
       return t.noted;
     },
     "enter 1 press 1 exit 1 enter 2 exit 2 enter 3"},
    {"CommandBarButtonRemovedByItsButtonPressedThenThePointerLeft",
     [](ItemsMoved& t) {
       t.Commands();
       ItemsMoved::PointerOnto(t.commands, t.Button(1));
       realinput::Click(t.commands, t.Button(1));
       settle();
       t.PointerOff();
       return t.noted;
     },
     "enter 1 press 1 exit 1 enter 2 exit 2"},
    {"CommandBarHoveredButtonRemovedByCodeThenThePointerLeft",
     [](ItemsMoved& t) {
       t.Commands();
       ItemsMoved::PointerOnto(t.commands, t.Button(3));
       t.commands->Remove(3);  // nothing under the pointer then
       settle();
       t.PointerOff();
       return t.noted;
     },
     "enter 3 exit 3"},
    {"AvatarGroupHoveredAvatarRemovedThenThePointerMoved",
     [](ItemsMoved& t) {
       t.Avatars();
       ItemsMoved::PointerOnto(t.avatars, t.avatars->Only("E"));
       t.avatars->RemoveAt(4);  // no avatar under the pointer then
       settle();
       ItemsMoved::PointerOnto(t.avatars, t.avatars->Only("D"));
       return t.noted;
     },
     "enter E exit E enter D"},
    {"AvatarGroupHoveredAvatarRemovedThenThePointerLeft",
     [](ItemsMoved& t) {
       t.Avatars();
       ItemsMoved::PointerOnto(t.avatars, t.avatars->Only("C"));
       t.avatars->RemoveAt(2);
       settle();
       t.PointerOff();
       return t.noted;
     },
     "enter C exit C enter D exit D"},
    // The list's removals leave its hover as it is until the next move,
    // which finds the card drawn under the pointer.
    {"TaskListHoveredCardRemovedThenThePointerMovedAndLeft",
     [](ItemsMoved& t) {
       t.Tasks();
       ItemsMoved::PointerOnto(t.tasks, t.Card(1));
       t.tasks->RemoveItem(int64_t(1));
       t.NoteOver();
       settle();  // T2 comes under the pointer
       t.NoteOver();
       ItemsMoved::PointerOnto(t.tasks, t.Card(2));  // T3
       t.NoteOver();
       t.PointerOff();
       t.NoteOver();
       return t.noted;
     },
     "1 2 3 none"},
    {"SegmentRemovedBeforeThenSpace",
     [](ItemsMoved& t) {
       t.Segments();
       t.SegmentClick(2);
       t.clicked.clear();
       t.seg->RemoveItem(0);
       testinput::Key(t.seg, Qt::Key_Space, QStringLiteral(" "));
       return t.clicked;
     },
     "c"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemsMoved, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MovedCase>& info) { return std::string(info.param.name); });

}  // namespace
