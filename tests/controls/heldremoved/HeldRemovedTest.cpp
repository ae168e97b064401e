// What a press, a drag or a raise began on, gone or moved when it ends. A
// press held while the program removes its item or reloads the control, a
// tree drag whose node goes meanwhile, and a handler that removes, reloads,
// folds or rebuilds what raised it: the control goes on only with an item
// it still holds, found again where it now is, and nothing escapes (the
// fixture expects no exception at the barrier); a list box's row drag
// starts only with a row its DragRow handler left, and its reorder drop
// moves the rows it carries from where they then stand. One table over every
// control on those paths (the avatar group's removed avatar drawn on top
// no more), with real presses on shown controls; the guards
// are the same gestures with nothing changed, and handlers that remove and
// answer True. Then the styled list box's refused drag entry.

#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "framework/core/Color.h"
#include "framework/core/Timer.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DragItem.h"
#include "tests/controls/grid/DropMarker.h"
#include "tests/controls/stillhover/StillHoverSubjects.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Drops.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QColor>
#include <QImage>
#include <QMimeData>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using stillhover::MoveOnto;
using stillhover::Settle;
using stillhover::Str;
using NodeRef = KestovaTreeView::NodeRef;
using Types = PropertyListChild::Types;

class HeldRemoved;

struct HeldCase {
  const char* name;
  // Shows the control, makes the gesture with the program's change in it;
  // answers what the control raised after the change and what it holds.
  std::function<std::string(HeldRemoved& t)> run;
  const char* expected;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return "[" + out + "]";
}

class HeldRemoved : public kestova::test::ControlTest, public ::testing::WithParamInterface<HeldCase> {
 public:
  using ControlTest::Add;
  void Show() {
    Open();
    Settle();
  }
  // What the control raised since the last Forget.
  std::vector<std::string> raised;
  void Forget() { raised.clear(); }

  // ---- The task list: cards "0" to "5" with check boxes ----------------------------------
  stillhover::TaskList tl;
  void TaskList() {
    tl.list = Add<KestovaTaskList>(10, 10, 300, 500);
    for (int i = 0; i < 6; ++i) {
      auto card = fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true);
      card->HasValue(true);
      tl.list->AddItem(card);
    }
    Show();
    tl.Hook();
  }
  std::string TaskListHolds() const {
    std::string titles;
    for (int64_t i = 0; tl.list->Item(i); ++i)
      titles += (titles.empty() ? "" : " ") + Str(tl.list->Item(i)->Title()) + (tl.list->Item(i)->Value() ? "+" : "");
    return Joined(tl.acts) + " " + titles + (tl.cards[3]->Value() ? " / T3 ticked" : "");
  }
  void TaskListReload() {
    tl.list->RemoveAll();
    for (int i = 0; i < 3; ++i) tl.list->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("N%1").arg(i), QString(), true, true));
  }

  // ---- The tree view: roots "R0" to "R4" with handles --------------------------------------
  stillhover::TreeView tv;
  static NodeRef TreeNode(const QString& text) {
    return fw::New<KestovaTreeViewNode>(text, true, nullptr, fw::Variant(), false, false, true, 0, true, true, false);
  }
  void Tree() {
    tv.tree = Add<KestovaTreeView>(10, 20, 400, 300);
    tv.tree->ColumnCount(1);
    tv.tree->LockUpdate(true);
    for (int i = 0; i < 5; ++i) tv.tree->AddNode(TreeNode(QStringLiteral("R%1").arg(i)));
    tv.tree->LockUpdate(false);
    Show();
    tv.tree->NodeSelectionChange.AddHandler(
        [this](const NodeRef& n) { raised.push_back("NodeSelectionChange " + tv.Name(n)); });
    // The owner hears of each drop and lets the tree make it.
    tv.tree->NodeDrop = [this](const NodeRef& n, const NodeRef&, KestovaTreeView::DropPositions) {
      raised.push_back("NodeDrop " + tv.Name(n));
      return false;
    };
  }
  NodeRef Root(int i) const { return tv.tree->Nodes.at(size_t(i)); }
  void TreeReload() {
    tv.tree->RemoveAllNodes(nullptr);
    for (int i = 0; i < 5; ++i) tv.tree->AddNode(TreeNode(QStringLiteral("R%1").arg(i)));
  }
  std::string TreeHolds() const {
    std::string roots, selected;
    for (const NodeRef& n : tv.tree->Nodes) roots += (roots.empty() ? "" : " ") + tv.Name(n);
    for (const NodeRef& n : tv.tree->SelectedNodes()) selected += " " + tv.Name(n);
    return Joined(raised) + " " + roots + " / selected" + selected;
  }
  // R1 by its handle into the lower third of R3's row, still held.
  QPointF TreeDragR1ToR3() {
    const QPointF from = tv.PartPoint(Root(1), KestovaTreeView::Part::ReorderHandle);
    MoveOnto(tv.tree, from);
    const fw::Rect r3 = *Root(3)->Bounds;
    const QPointF to(100, r3.Top + r3.Height - 3);
    realinput::Press(tv.tree, from);
    realinput::MoveInSteps(tv.tree, from, to);
    Settle();
    return to;
  }

  // ---- The accordion: items "0" to "3", closed ------------------------------------------
  stillhover::Accordion ac;
  void Accordion() {
    ac.accordion = Add<KestovaAccordion>(10, 10, 300, 400);
    ac.accordion->Animated(false);
    for (int i = 0; i < 4; ++i) {
      auto* container = new fw::DesktopContainer;
      container->Width(298);
      container->Height(60);
      ac.accordion->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Item %1").arg(i), container));
    }
    Show();
    ac.Hook();
    ac.accordion->ItemExpanded.AddHandler(
        [this](const KestovaAccordion::ItemRef& item) { ac.acts.push_back("expanded " + std::to_string(ac.IndexOf(item))); });
  }
  std::string AccordionHolds() const {
    std::string open;
    for (int64_t i = 0; i < ac.accordion->ItemCount(); ++i)
      if (ac.accordion->Item(i)->Expanded()) open += " " + Str(ac.accordion->Item(i)->Caption());
    return Joined(ac.acts) + " " + std::to_string(ac.accordion->ItemCount()) + " items / open" + open;
  }

  // ---- The avatar group: "A" to "E" ----------------------------------------------------
  stillhover::AvatarGroupProbe* avatars = nullptr;
  void Avatars() {
    avatars = Add<stillhover::AvatarGroupProbe>(10, 10, 400, 60);
    for (const char* name : {"A", "B", "C", "D", "E"})
      avatars->Add(fw::New<KestovaAvatarGroupItem>(QString::fromLatin1(name)));
    Show();
    avatars->Pressed.AddHandler(
        [this](const KestovaAvatarGroup::ItemRef& item) { raised.push_back("Pressed " + Str(item->Name())); });
    avatars->DoublePressed.AddHandler(
        [this](const KestovaAvatarGroup::ItemRef& item) { raised.push_back("DoublePressed " + Str(item->Name())); });
  }
  // Whether the group draws as a fresh group of the avatars it holds now,
  // none of them hovered (a hovered avatar is drawn on top of the row).
  bool AvatarsDrawnUnhovered() {
    auto* fresh = Add<KestovaAvatarGroup>(10, 100, 400, 60);
    for (int64_t i = 0; i <= avatars->LastIndex(); ++i) fresh->Add(fw::New<KestovaAvatarGroupItem>(avatars->Item(i)->Name()));
    fresh->Visible(true);
    Settle();
    const bool same = avatars->grab().toImage() == fresh->grab().toImage();
    delete fresh;
    return same;
  }

  // ---- The command bar: buttons "B0" to "B3" --------------------------------------------
  KestovaCommandBar* commands = nullptr;
  void CommandBar() {
    commands = Add<KestovaCommandBar>(10, 10, 40, 300);
    for (int i = 0; i < 4; ++i)
      commands->Add(fw::New<KestovaCommandBarButton>(nullptr, QStringLiteral("B%1").arg(i), nullptr));
    Show();
    commands->ButtonPressed.AddHandler(
        [this](const KestovaCommandBar::ButtonRef& b) { raised.push_back("ButtonPressed " + Str(b->Tooltip)); });
  }
  QPointF CommandCentre(int64_t index) const {
    const std::optional<fw::Rect> r = commands->ItemBounds(index);
    EXPECT_TRUE(r.has_value());
    return r ? QPointF(r->Left + r->Width / 2, r->Top + r->Height / 2) : QPointF();
  }

  // ---- The tab bar: "Tab 0" to "Tab 5", each with a close button, Tab 2 selected ------
  stillhover::TabBar tb;
  void TabBar() {
    tb.bar = Add<KestovaTabBar>(10, 10, 700, 30);
    tb.bar->AllowFocus(true);
    for (int i = 0; i < 6; ++i) {
      auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr);
      tab->HasCloseButton(true);
      tb.bar->Add(tab);
    }
    tb.bar->SelectedIndex(2);
    Show();
    tb.Hook();
  }
  QPointF CloseOf(int64_t index) {
    const KestovaTabBar::ItemRef tab = tb.bar->ItemAt(index);
    EXPECT_TRUE(tab && tab->closeBounds && tb.bar->drawingArea());
    if (!tab || !tab->closeBounds || !tb.bar->drawingArea()) return {};
    const fw::Rect& r = *tab->closeBounds;
    return {r.Left + r.Width / 2 + tb.bar->drawingArea()->Left + double(tb.bar->scrollOffset()), r.Top + r.Height / 2};
  }
  void TabClose(int64_t index) {
    const QPointF p = CloseOf(index);
    MoveOnto(tb.bar, p);
    realinput::Click(tb.bar, p);
    Settle();
  }
  void TabsReload() {
    tb.bar->RemoveAll();
    for (int i = 0; i < 3; ++i) tb.bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("New %1").arg(i), nullptr));
  }
  std::string TabBarHolds() const {
    std::string tabs;
    for (int64_t i = 0; i <= tb.bar->LastIndex(); ++i) tabs += (tabs.empty() ? "" : " ") + Str(tb.bar->ItemAt(i)->Text());
    const KestovaTabBar::ItemRef s = tb.bar->SelectedItem();
    return Joined(tb.acts) + " " + tabs + " / selected " + (s ? Str(s->Text()) : std::string("Nil"));
  }

  // ---- The panel selector: tiles "A" to "C", 100 points each -------------------------------
  KestovaPanelSelector* panels = nullptr;
  static fw::Ref<KestovaPanelSelectorItem> Tile(const QString& title) {
    auto tile = fw::New<KestovaPanelSelectorItem>(title, QString());
    tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
    tile->SizeValue(QStringLiteral("100"));
    return tile;
  }
  void PanelSelector() {
    panels = Add<KestovaPanelSelector>(10, 10, 300, 100);
    panels->Padding(0);
    panels->PanelPadding(0);
    for (const char* t : {"A", "B", "C"}) panels->Add(Tile(QString::fromLatin1(t)));
    Show();
    panels->SelectionChanged.AddHandler([this] {
      const auto s = panels->SelectedItem();
      raised.push_back("SelectionChanged " + (s ? Str(s->Title()) : std::string("Nil")));
    });
  }
  void PanelsReload() {
    panels->RemoveAll();
    for (const char* t : {"D", "E", "F"}) panels->Add(Tile(QString::fromLatin1(t)));
  }
  void PanelPress(const char* title) {
    for (int64_t i = 0; panels->ItemAt(i); ++i)
      if (panels->ItemAt(i)->Title() == QString::fromLatin1(title) && panels->ItemAt(i)->bounds) {
        const fw::Rect& b = *panels->ItemAt(i)->bounds;
        const QPointF p(b.Left + b.Width / 2, b.Top + b.Height / 2);
        MoveOnto(panels, p);
        realinput::Click(panels, p);
        Settle();
        return;
      }
    ADD_FAILURE() << "no tile " << title << " laid out";
  }
  std::string PanelsHold() const {
    const auto s = panels->SelectedItem();
    return Joined(raised) + " selected " + (s ? Str(s->Title()) : std::string("Nil"));
  }

  // ---- The drill menu: "0" to "2", each with two children -----------------------------
  KestovaDrillMenu* drill = nullptr;
  static KestovaDrillMenu::ItemRef DrillItem(const QString& caption) {
    return fw::New<KestovaDrillMenuItem>(caption, nullptr, -1);
  }
  void DrillMenu() {
    drill = Add<KestovaDrillMenu>(10, 10, 300, 400);
    drill->Animated(false);
    for (int i = 0; i < 3; ++i) {
      const auto item = DrillItem(QString::number(i));
      item->AddItem(DrillItem(QStringLiteral("%1.a").arg(i)));
      item->AddItem(DrillItem(QStringLiteral("%1.b").arg(i)));
      drill->AddItem(item);
    }
    Show();
    drill->ItemClick.AddHandler(
        [this](const KestovaDrillMenu::ItemRef& item) { raised.push_back("ItemClick " + Str(item->Caption())); });
  }
  void DrillReload() {
    drill->RemoveAll();
    for (const char* c : {"X", "Y"}) drill->AddItem(DrillItem(QString::fromLatin1(c)));
  }
  void DrillPress(size_t row) {
    const fw::Rect r = drill->RowBounds(row);
    const double s = drill->ScaleFactor();
    const QPointF p((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
    MoveOnto(drill, p);
    realinput::Click(drill, p);
    Settle();
  }
  std::string DrillHolds() const {
    const auto view = drill->CurrentView();
    const auto sel = drill->SelectedItem();
    return Joined(raised) + " view " + (view ? Str(view->Caption()) : std::string("top")) + " / selected " +
           (sel ? Str(sel->Caption()) : std::string("Nil"));
  }

  // ---- The property list: "Test" holding "Normal" above "Style" holding
  // "Size", "HeaderBGColor" and "Width" --------------------------------------------------
  KestovaPropertyList* list = nullptr;
  static fw::Ref<PropertyListChild> Property(const char* name, const char* value, Types type) {
    return fw::New<PropertyListChild>(QString::fromLatin1(name), QString::fromLatin1(value), type, true);
  }
  void PropertyList(bool testOpen) {
    list = Add<KestovaPropertyList>(10, 10, 400, 500);
    PropertyListHeader::Create(QStringLiteral("Test"), list, true)->Children = {
        Property("Normal", "Nil", Types::Normal)};
    PropertyListHeader::Create(QStringLiteral("Style"), list, true)->Children = {
        Property("Size", "a3", Types::SingleLine), Property("HeaderBGColor", "#aaaaff", Types::Color),
        Property("Width", "12", Types::SingleLine)};
    list->Reload();
    if (!testOpen) Fold("Test", false);
    list->ValueChange.AddHandler([this](const fw::Ref<PropertyListChild>& c, const QString&) {
      raised.push_back("ValueChange " + (c ? Str(c->Name) : std::string("Nil")));
    });
    Show();
  }
  int64_t RowNamed(const QString& name) const {
    for (int64_t r = 0; r < list->ListCount(); ++r)
      if (list->Cell(r, 0) == name) return r;
    return -1;
  }
  // The colour cell of the row pressed, as a user presses it.
  void ColourCellClick(const QString& name) {
    const std::optional<fw::Rect> r = list->CellBounds(RowNamed(name), 1);
    ASSERT_TRUE(r.has_value());
    const QPointF at(r->Left + 5, r->Top + r->Height / 2);
    MoveOnto(list->lbBody(), at);
    realinput::Click(list->lbBody(), at);
    Settle();
  }
  void Fold(const char* header, bool open) { list->Expanded(RowNamed(QString::fromLatin1(header)), open); }
  // The rows whose cell shows the hex, and the properties that hold it.
  std::string TookColour() const {
    const QString hex = QStringLiteral("#12345600");
    std::string cells, values;
    for (int64_t r = 0; r < list->ListCount(); ++r)
      if (list->Cell(r, 1) == hex) cells += " " + Str(list->Cell(r, 0));
    for (const auto& header : list->Headers)
      for (const auto& child : header->Children)
        if (child->Value == hex) values += " " + Str(child->Name);
    return Joined(raised) + " cells" + cells + " / values" + values;
  }

  // ---- The grid: rows "0" to "7" of 24 points under a header of 30 ------------------------
  KestovaGrid* grid = nullptr;
  void Grid() {
    grid = Add<KestovaGrid>(10, 10, 400, 300);
    grid->HasScrollbars(false);
    grid->DragReorderRows(true);
    grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("100")));
    for (int i = 0; i < 8; ++i) {
      auto row = fw::New<KestovaGridRow>(nullptr, -1);
      row->Value(QStringLiteral("v"), i);
      grid->AddRow(row);
    }
    grid->RowDrop = [this](int64_t from, int64_t to) {
      raised.push_back("RowDrop " + std::to_string(from) + " -> " + std::to_string(to));
    };
    Show();
  }
  // The middle of the row shown i rows below the header.
  static QPointF GridRowPoint(double i) { return {50, 30 + 24 * i + 12}; }
  // The rows' values, and the row the marker stands over as the picture
  // shows it while the button is held ("none" without one).
  std::string GridHolds(int64_t marker) const {
    std::string values;
    for (int64_t i = 0; i < grid->RowCount(); ++i)
      values += (values.empty() ? "" : " ") + grid->GetRow(i)->Value(QStringLiteral("v")).ToString().toStdString();
    return Joined(raised) + " " + values + " / marker " + (marker < 0 ? std::string("none") : std::to_string(marker));
  }

  // ---- The thumbnail list: one column of "T0" to "T5", reordering on ---------------------
  KestovaThumbList* thumbs = nullptr;
  void Thumbs() {
    thumbs = Add<KestovaThumbList>(10, 10, 150, 700);
    thumbs->Type(KestovaThumbList::Types::Vertical);
    thumbs->AllowReorder(true);
    for (int i = 0; i < 6; ++i) {
      auto picture = fw::New<fw::Picture>(4, 4);
      picture->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
      picture->Graphics().FillRectangle(0, 0, 4, 4);
      thumbs->Add(fw::New<KestovaThumbListItem>(picture, QStringLiteral("T%1").arg(i)));
    }
    thumbs->ItemReordered.AddHandler([this](const KestovaThumbList::ItemRef& item, int64_t from, int64_t to) {
      raised.push_back("ItemReordered " + Str(item->Text()) + " " + std::to_string(from) + " -> " + std::to_string(to));
    });
    Show();
  }
  QPointF ThumbPoint(int64_t i, double down) const {
    const fw::Rect& b = *thumbs->ItemAt(i)->bounds;
    return {b.Left + b.Width / 2, b.Top + b.Height * down};
  }
  std::string ThumbsHold() const {
    std::string texts;
    for (int64_t i = 0; i <= thumbs->LastIndex(); ++i) texts += (texts.empty() ? "" : " ") + Str(thumbs->ItemAt(i)->Text());
    return Joined(raised) + " " + texts;
  }

  // The program's change made during a gesture.
  using Change = std::function<void(HeldRemoved&)>;

  // ---- The framework's list box: rows "a" to "e", dragged and reordered -------------------
  fw::DesktopListBox* flist = nullptr;
  fw::DragItem::DragHook previousDragHook_;
  bool dragHookSet_ = false;
  void FrameworkList(bool dragging, bool reordering) {
    flist = Add<fw::DesktopListBox>(10, 10, 200, 200);
    for (const char* text : {"a", "b", "c", "d", "e"}) flist->AddRow(QString::fromLatin1(text));
    flist->AllowRowDragging(dragging);
    flist->AllowRowReordering(reordering);
    // The receiver refuses: what was dragged is noted, nothing dropped.
    previousDragHook_ = fw::DragItem::SetDragHook([this](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
      const QString payload = QString::fromUtf8(item.RawData(QStringLiteral("application/x-kestova-listbox-rows")));
      raised.push_back("drag " + Str(item.Text()) + " rows " + Str(payload.section(QLatin1Char(','), 1)));
      return fw::DragItem::Types::Default;
    });
    dragHookSet_ = true;
    Show();
  }
  // The styled list box: the same rows, its body the framework's list.
  KestovaListbox* styled = nullptr;
  std::string StyledRowDragged(int64_t pressed, const Change& change) {
    styled = Add<KestovaListbox>(10, 10, 200, 200);
    for (const char* text : {"a", "b", "c", "d", "e"}) styled->AddRow(QString::fromLatin1(text));
    flist = styled->lbBody();
    flist->AllowRowDragging(true);
    previousDragHook_ = fw::DragItem::SetDragHook([this](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
      raised.push_back("drag " + Str(item.Text()));
      return fw::DragItem::Types::Default;
    });
    dragHookSet_ = true;
    styled->DragRow = NotedDragRow(change);
    Show();
    return RowDraggedAlong(pressed);
  }
  // A DragRow handler that notes the row, makes the change and asks for
  // the drag.
  std::function<bool(fw::DragItem&, int64_t)> NotedDragRow(const Change& change) {
    return [this, change](fw::DragItem& item, int64_t row) {
      raised.push_back("DragRow " + Str(item.Text()) + " " + std::to_string(row));
      if (change) change(*this);
      return true;
    };
  }
  // Row `pressed` of the list pressed and dragged 30 points along, then
  // released there.
  std::string RowDraggedAlong(int64_t pressed) {
    const fw::Rect b = flist->CellBoundsAt(pressed, 0);
    const QPointF p(20, b.Top + b.Height / 2), to = p + QPointF(30, 0);
    MoveOnto(flist, p);
    realinput::Press(flist, p);
    realinput::MoveInSteps(flist, p, to);
    realinput::Release(flist, to);
    Settle();
    return FrameworkListHolds();
  }
  std::string FrameworkListHolds() const {
    std::string texts;
    for (int64_t r = 0; r < flist->RowCount(); ++r) texts += (texts.empty() ? "" : " ") + Str(flist->CellTextAt(r, 0));
    return Joined(raised) + " " + texts;
  }
  // Row `pressed` pressed and dragged 30 points along (a drag), the change
  // made by the DragRow handler (which asks for the drag), the release.
  std::string FrameworkRowDragged(int64_t pressed, const Change& change,
                                  bool dragging = true, bool reordering = true) {
    FrameworkList(dragging, reordering);
    flist->DragRow = NotedDragRow(change);
    return RowDraggedAlong(pressed);
  }

  // ---- The gestures of the table, each with the program's change (none
  // for the guards) while the press is held or inside the handler.
  // Row `pressed` of a reordering list (rows "a" to "e"; `selected`
  // chosen as the drag starts) pressed and dragged; the drag's loop (the hook, for the
  // platform's) brings the rows over row `onto`'s upper quarter (the place
  // before it), or below the rows for -1, where a timer of the program's
  // makes the change; a move on the same point, as a hand's, and the drop.
  std::string FrameworkRowsReordered(int64_t pressed, int64_t onto, const Change& change,
                                     const std::vector<int64_t>& selected = {},
                                     const Change& atTheDrop = nullptr) {
    flist = Add<fw::DesktopListBox>(10, 10, 200, 200);
    for (const char* text : {"a", "b", "c", "d", "e"}) flist->AddRow(QString::fromLatin1(text));
    flist->AllowRowReordering(true);
    if (!selected.empty()) {
      // The press selects its row alone: the rest join as the drag starts.
      flist->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Multiple);
      flist->AllowRowDragging(true);
      flist->DragRow = [this, selected](fw::DragItem&, int64_t) {
        for (const int64_t row : selected) flist->RowSelectedAt(row, true);
        return true;
      };
    }
    flist->DragReorderRows = [this, atTheDrop](int64_t position, int64_t) {
      raised.push_back("DragReorderRows " + std::to_string(position));
      if (atTheDrop) atTheDrop(*this);
      return false;
    };
    previousDragHook_ = fw::DragItem::SetDragHook([this, onto, change](fw::DragItem& item, fw::DesktopUIControl*,
                                                                       fw::DragItem::Types) {
      const std::unique_ptr<QMimeData> data(item.ToMimeData());
      const auto at = [this, onto] {
        if (onto < 0) return QPoint(20, 190);
        const fw::Rect b = flist->CellBoundsAt(onto, 0);
        return QPoint(20, int(b.Top + b.Height / 4));
      };
      testdrop::Enter(flist, *data, at());
      testdrop::Move(flist, *data, at());
      if (change) fw::Timer::CallLater(10, [this, change] { change(*this); });
      Advance(20);
      testdrop::Move(flist, *data, at());
      QPoint p = at();
      QObject* to = testdrop::Receiver(flist, p);
      QDropEvent drop(QPointF(p), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(to, &drop);
      return drop.isAccepted() ? fw::DragItem::Types::Move : fw::DragItem::Types::Default;
    });
    dragHookSet_ = true;
    Show();
    return RowDraggedAlong(pressed);
  }

  // Tab `from` of a reordering bar pressed and dragged into tab `onto`'s
  // left quarter (the place before it), or 20 points past the last tab for
  // -1; a timer of the program's makes the change while the button is held,
  // then the release there. DisallowReorder is `ask` when given
  // (`releasing` tells it the release has come).
  bool releasing = false;
  std::string TabDragHeld(int64_t from, int64_t onto, const Change& change,
                          const std::function<bool(HeldRemoved&, const KestovaTabBar::ItemRef&,
                                                   const KestovaTabBar::ItemRef&)>& ask = nullptr) {
    TabBar();
    tb.bar->AllowDragReordering(true);
    tb.bar->ItemReordered = [this](KestovaTabBar::ItemRef tab, int64_t index) {
      tb.acts.push_back("ItemReordered " + Str(tab->Text()) + " " + std::to_string(index));
    };
    if (ask)
      tb.bar->DisallowReorder = [this, ask](KestovaTabBar::ItemRef tab, KestovaTabBar::ItemRef before) {
        return ask(*this, tab, before);
      };
    Settle();
    const std::optional<fw::Rect> last = tb.Shown(tb.bar->ItemAt(tb.bar->LastIndex()));
    const std::optional<fw::Rect> target = onto >= 0 ? tb.Shown(tb.bar->ItemAt(onto)) : last;
    EXPECT_TRUE(last && target);
    if (!last || !target) return {};
    const QPointF p = tb.Centre(from);
    const QPointF to =
        onto >= 0 ? QPointF(target->Left + target->Width / 4, p.y()) : QPointF(last->Right() + 20, p.y());
    MoveOnto(tb.bar, p);
    realinput::Press(tb.bar, p);
    realinput::MoveInSteps(tb.bar, p, to);
    Settle();
    if (change) fw::Timer::CallLater(10, [this, change] { change(*this); });
    Advance(20);
    releasing = true;
    realinput::Release(tb.bar, to);
    Settle();
    return TabBarHolds();
  }
  KestovaTabBar::ItemRef TabNamed(const QString& text) const {
    for (int64_t i = 0; i <= tb.bar->LastIndex(); ++i)
      if (tb.bar->ItemAt(i)->Text() == text) return tb.bar->ItemAt(i);
    return nullptr;
  }

  // A press at p, the change while it is held, the release there.
  static void HeldThrough(QWidget* w, QPointF p, const std::function<void()>& change) {
    realinput::Press(w, p);
    if (change) change();
    Settle();
    realinput::Release(w, p);
    Settle();
  }
  std::function<void()> Bound(const Change& change) {
    return change ? std::function<void()>([this, change] { change(*this); }) : nullptr;
  }
  // Row `from` pressed, held past the grid's wait and dragged onto row 2's
  // middle (the marker over its top), the change made while it is held, the
  // marker read, the release there.
  std::string GridDragHeld(int from, const Change& change) {
    Grid();
    const QPointF p = GridRowPoint(from), to = GridRowPoint(2);
    MoveOnto(grid, p);
    realinput::Press(grid, p);
    clock_.Advance(1000);
    realinput::MoveInSteps(grid, p, to);
    Settle();
    EXPECT_EQ(gridtest::MarkerSlot(grid, 0x000000), 2);
    if (change) change(*this);
    Settle();
    const int64_t marker = gridtest::MarkerSlot(grid, 0x000000);
    realinput::Release(grid, to);
    Settle();
    EXPECT_EQ(gridtest::MarkerLine(grid, 0x000000), -1) << "the marker outlived the release";
    return GridHolds(marker);
  }
  // Item `from` pressed and dragged into item 1's upper quarter (the drop
  // before it), or to `down` of item `onto`'s height (past the last item's
  // middle: the drop below the last), the change made while it is held,
  // the release there.
  std::string ThumbDragHeld(int64_t from, const Change& change, int64_t onto = 1, double down = 0.25) {
    Thumbs();
    const QPointF p = ThumbPoint(from, 0.5), to = ThumbPoint(onto, down);
    MoveOnto(thumbs, p);
    realinput::Press(thumbs, p);
    realinput::MoveInSteps(thumbs, p, to);
    Settle();
    if (change) change(*this);
    Settle();
    realinput::Release(thumbs, to);
    Settle();
    return ThumbsHold();
  }
  // Card 3's check box.
  std::string TaskCheckHeld(const Change& change) {
    TaskList();
    HeldThrough(tl.list, tl.PointOnto(3, KestovaTaskList::Part::Check), Bound(change));
    return TaskListHolds();
  }
  // R2's text, the press's own report forgotten.
  std::string TreeRowHeld(const Change& change) {
    Tree();
    const QPointF p = tv.RowPoint(Root(2));
    MoveOnto(tv.tree, p);
    HeldThrough(tv.tree, p, [this, change] {
      Forget();
      if (change) change(*this);
    });
    return TreeHolds();
  }
  // R2's text pressed with the contextual button.
  std::string TreeRightHeld(const Change& change) {
    Tree();
    tv.tree->RightClick.AddHandler([this](const NodeRef& n) { raised.push_back("RightClick " + tv.Name(n)); });
    const QPointF p = tv.RowPoint(Root(2));
    MoveOnto(tv.tree, p);
    realinput::Press(tv.tree, p, Qt::RightButton);
    Forget();
    if (change) change(*this);
    Settle();
    realinput::Release(tv.tree, p, Qt::RightButton);
    Settle();
    return TreeHolds();
  }
  std::string TreeDragHeld(const Change& change) {
    Tree();
    const QPointF to = TreeDragR1ToR3();
    Forget();
    if (change) change(*this);
    Settle();
    realinput::Release(tv.tree, to);
    Settle();
    return TreeHolds();
  }
  // Card 3's edit button, ItemClickEdit changing the cards and answering
  // False; the editor the list then opens, if any.
  std::string TaskEdited(const Change& change) {
    TaskList();
    tl.list->Editable(true);  // the cards show their edit buttons
    tl.list->ItemClickEdit = [this, change](const KestovaTaskList::ItemRef&) {
      if (change) change(*this);
      return false;
    };
    HeldThrough(tl.list, tl.PointOnto(3, KestovaTaskList::Part::Edit), nullptr);
    const bool editor = tl.list->findChild<KestovaTaskListItemEdit*>() != nullptr;
    return TaskListHolds() + (editor && tl.list->editItem ? " / editing " + Str(tl.list->editItem->Title()) : "");
  }
  // Item 2's header, ItemClick changing the items and answering so.
  std::string AccordionClicked(bool answer, const Change& change) {
    Accordion();
    ac.accordion->ItemClick = [this, answer, change](const KestovaAccordion::ItemRef&, int64_t, int64_t) {
      if (change) change(*this);
      return answer;
    };
    const QPointF p = ac.HeaderPoint(2);
    MoveOnto(ac.accordion, p);
    HeldThrough(ac.accordion, p, nullptr);
    return AccordionHolds();
  }
  // Item 2's header.
  std::string AccordionHeld(const Change& change) {
    Accordion();
    const QPointF p = ac.HeaderPoint(2);
    MoveOnto(ac.accordion, p);
    HeldThrough(ac.accordion, p, Bound(change));
    return AccordionHolds();
  }
  // Avatar C held: what the release raised, and whether the group drew C
  // on top meanwhile.
  std::string AvatarHeld(const Change& change) {
    Avatars();
    const QPointF p = avatars->Centre(QStringLiteral("C"), 30);
    MoveOnto(avatars, p);
    realinput::Press(avatars, p);
    if (change) change(*this);
    Settle();
    const bool unhovered = AvatarsDrawnUnhovered();
    realinput::Release(avatars, p);
    Settle();
    return Joined(raised) + " " + std::to_string(avatars->LastIndex() + 1) + (unhovered ? " / none on top" : " / on top");
  }
  // Avatar C clicked, the change made before the second press of a double
  // click comes (nothing run between).
  std::string AvatarDoublePressed(const Change& change) {
    Avatars();
    const QPointF p = avatars->Centre(QStringLiteral("C"), 30);
    MoveOnto(avatars, p);
    using namespace realinput::detail;
    Held() |= Qt::LeftButton;
    Mouse(avatars, p, Qt::LeftButton, QEvent::MouseButtonPress, NextStamp());
    Held() &= ~Qt::MouseButtons(Qt::LeftButton);
    Mouse(avatars, p, Qt::LeftButton, QEvent::MouseButtonRelease, NextStamp(20));
    if (change) change(*this);
    Held() |= Qt::LeftButton;
    Mouse(avatars, p, Qt::LeftButton, QEvent::MouseButtonPress, NextStamp(20));
    Held() &= ~Qt::MouseButtons(Qt::LeftButton);
    Mouse(avatars, p, Qt::LeftButton, QEvent::MouseButtonRelease, NextStamp(20));
    Settle();
    return Joined(raised) + " " + std::to_string(avatars->LastIndex() + 1);
  }
  // Button B2.
  std::string CommandHeld(const Change& change) {
    CommandBar();
    const QPointF p = CommandCentre(2);
    MoveOnto(commands, p);
    HeldThrough(commands, p, Bound(change));
    return Joined(raised) + " " + std::to_string(commands->Count());
  }
  // The close button of tab index, ItemCancelClose changing the tabs and
  // answering so.
  std::string TabClosed(int64_t index, bool answer,
                        const std::function<void(HeldRemoved&, const KestovaTabBar::ItemRef&)>& change) {
    TabBar();
    tb.bar->ItemCancelClose = [this, answer, change](const KestovaTabBar::ItemRef& tab) {
      if (change) change(*this, tab);
      return answer;
    };
    TabClose(index);
    return TabBarHolds();
  }
  // Tab 4 clicked, or the Right arrow pressed from Tab 2,
  // CancelSelectionChange changing the tabs and answering False.
  std::string TabChosen(bool arrow, const std::function<void(HeldRemoved&, const KestovaTabBar::ItemRef&)>& change) {
    TabBar();
    tb.bar->CancelSelectionChange = [this, change](const KestovaTabBar::ItemRef& tab) {
      if (change) change(*this, tab);
      return false;
    };
    if (arrow) {
      tb.bar->SetFocus();
      EXPECT_TRUE(kestova::test::WaitFor([this] { return tb.bar->HasFocus(); }, 5000));
      realinput::Key(tb.bar, Qt::Key_Right);
    } else {
      const QPointF p = tb.Centre(4);
      MoveOnto(tb.bar, p);
      realinput::Click(tb.bar, p);
    }
    Settle();
    return TabBarHolds();
  }
  // Tile B, ItemPressed changing the tiles and answering so.
  std::string PanelPressed(bool answer, const Change& change) {
    PanelSelector();
    panels->ItemPressed = [this, answer, change](const fw::Ref<KestovaPanelSelectorItem>&, fw::Point&) {
      if (change) change(*this);
      return answer;
    };
    PanelPress("B");
    return PanelsHold();
  }
  // Item 1, ItemExpand changing the items and answering so.
  std::string DrillPressed(bool answer, const Change& change) {
    DrillMenu();
    drill->ItemExpand = [this, answer, change](const KestovaDrillMenu::ItemRef&) {
      if (change) change(*this);
      return answer;
    };
    DrillPress(1);
    return DrillHolds();
  }
  // HeaderBGColor's colour cell, the owner's ColorEdit setting the colour,
  // then changing the rows, then answering True.
  std::string ColourEdited(bool testOpen, const Change& change) {
    PropertyList(testOpen);
    list->ColorEdit = [this, change](const fw::Ref<PropertyListChild>& child) {
      child->Value = QStringLiteral("#12345600");
      if (change) change(*this);
      return true;
    };
    ColourCellClick(QStringLiteral("HeaderBGColor"));
    return TookColour();
  }

 protected:
  void TearDown() override {
    if (window_) realinput::Move(window_, {-10, -10});  // the pointer leaves for the next test
    if (dragHookSet_) fw::DragItem::SetDragHook(previousDragHook_);
    ControlTest::TearDown();
  }
};

TEST_P(HeldRemoved, TheControlGoesOnOnlyWithAnItemItStillHolds) {
  EXPECT_EQ(GetParam().run(*this), GetParam().expected);
}

const HeldCase kCases[] = {
    // ---- A press held while the program removes or reloads: the release acts on nothing.
    {"TaskListCheckHeldCardRemoved",
     [](HeldRemoved& t) { return t.TaskCheckHeld([](HeldRemoved& t) { t.tl.list->RemoveItem(t.tl.cards[3]); }); },
     "[] T0 T1 T2 T4 T5"},
    {"TaskListCheckHeldListReloaded",
     [](HeldRemoved& t) { return t.TaskCheckHeld([](HeldRemoved& t) { t.TaskListReload(); }); }, "[] N0 N1 N2"},
    {"TaskListCheckHeldNothingChanged", [](HeldRemoved& t) { return t.TaskCheckHeld(nullptr); },
     "[check 3] T0 T1 T2 T3+ T4 T5 / T3 ticked"},
    {"TaskListCloseHandlerRemovesTheCardAndAnswersFalse",
     [](HeldRemoved& t) {
       t.TaskList();
       t.tl.list->ItemClickClose = [&t](const KestovaTaskList::ItemRef& card) {
         t.tl.list->RemoveItem(card);
         return false;
       };
       t.HeldThrough(t.tl.list, t.tl.PointOnto(3, KestovaTaskList::Part::Close), nullptr);
       return t.TaskListHolds();
     },
     "[close 3] T0 T1 T2 T4 T5"},
    {"TaskListEditHandlerRemovesTheCardAndAnswersFalse",
     [](HeldRemoved& t) { return t.TaskEdited([](HeldRemoved& t) { t.tl.list->RemoveItem(t.tl.cards[3]); }); },
     "[] T0 T1 T2 T4 T5"},
    {"TaskListEditHandlerChangesNothing", [](HeldRemoved& t) { return t.TaskEdited(nullptr); },
     "[] T0 T1 T2 T3 T4 T5 / editing T3"},
    {"TreeViewRowHeldNodeRemoved",
     [](HeldRemoved& t) { return t.TreeRowHeld([](HeldRemoved& t) { t.tv.tree->RemoveNode(t.Root(2)); }); },
     "[] R0 R1 R3 R4 / selected"},
    {"TreeViewRowHeldTreeReloaded", [](HeldRemoved& t) { return t.TreeRowHeld([](HeldRemoved& t) { t.TreeReload(); }); },
     "[] R0 R1 R2 R3 R4 / selected"},
    {"TreeViewRowHeldNothingChanged", [](HeldRemoved& t) { return t.TreeRowHeld(nullptr); },
     "[NodeSelectionChange R2] R0 R1 R2 R3 R4 / selected R2"},
    {"TreeViewRightPressHeldNodeRemoved",
     [](HeldRemoved& t) { return t.TreeRightHeld([](HeldRemoved& t) { t.tv.tree->RemoveNode(t.Root(2)); }); },
     "[RightClick Nil] R0 R1 R3 R4 / selected"},
    {"TreeViewRightPressHeldNothingChanged", [](HeldRemoved& t) { return t.TreeRightHeld(nullptr); },
     "[RightClick R2] R0 R1 R2 R3 R4 / selected"},
    {"AccordionHeaderHeldItemRemoved",
     [](HeldRemoved& t) { return t.AccordionHeld([](HeldRemoved& t) { t.ac.accordion->RemoveItem(2); }); },
     "[] 3 items / open"},
    {"AccordionHeaderHeldAllRemoved",
     [](HeldRemoved& t) { return t.AccordionHeld([](HeldRemoved& t) { t.ac.accordion->RemoveAll(); }); },
     "[] 0 items / open"},
    {"AccordionHeaderHeldNothingChanged", [](HeldRemoved& t) { return t.AccordionHeld(nullptr); },
     "[click 2, expanded 2] 4 items / open Item 2"},
    {"AccordionClickHandlerRemovesTheItemAndAnswersFalse",
     [](HeldRemoved& t) { return t.AccordionClicked(false, [](HeldRemoved& t) { t.ac.accordion->RemoveItem(2); }); },
     "[click 2] 3 items / open"},
    {"AccordionClickHandlerRemovesTheItemAndAnswersTrue",
     [](HeldRemoved& t) { return t.AccordionClicked(true, [](HeldRemoved& t) { t.ac.accordion->RemoveItem(2); }); },
     "[click 2] 3 items / open"},
    {"CommandBarButtonHeldButtonRemoved",
     [](HeldRemoved& t) { return t.CommandHeld([](HeldRemoved& t) { t.commands->Remove(2); }); }, "[] 3"},
    {"CommandBarButtonHeldAllRemoved",
     [](HeldRemoved& t) { return t.CommandHeld([](HeldRemoved& t) { t.commands->RemoveAll(); }); }, "[] 0"},
    {"CommandBarButtonHeldNothingChanged", [](HeldRemoved& t) { return t.CommandHeld(nullptr); },
     "[ButtonPressed B2] 4"},
    // The avatar hovered for the press stays hovered until the next move
    // (which raises its exit), but is neither drawn on top nor pressed.
    {"AvatarGroupAvatarHeldAvatarRemoved",
     [](HeldRemoved& t) { return t.AvatarHeld([](HeldRemoved& t) { t.avatars->RemoveAt(2); }); },
     "[] 4 / none on top"},
    {"AvatarGroupAvatarHeldAllRemoved",
     [](HeldRemoved& t) { return t.AvatarHeld([](HeldRemoved& t) { t.avatars->RemoveAll(); }); },
     "[] 0 / none on top"},
    {"AvatarGroupAvatarHeldNothingChanged", [](HeldRemoved& t) { return t.AvatarHeld(nullptr); },
     "[Pressed C] 5 / on top"},
    // The second press finds the avatar drawn under the pointer since.
    {"AvatarGroupDoublePressAfterTheAvatarRemoved",
     [](HeldRemoved& t) { return t.AvatarDoublePressed([](HeldRemoved& t) { t.avatars->RemoveAt(2); }); },
     "[Pressed C, DoublePressed D, Pressed D] 4"},
    {"AvatarGroupDoublePressNothingChanged", [](HeldRemoved& t) { return t.AvatarDoublePressed(nullptr); },
     "[Pressed C, DoublePressed C, Pressed C] 5"},
    {"TabBarTabHeldTabRemoved",
     [](HeldRemoved& t) {
       t.TabBar();
       const QPointF p = t.tb.Centre(4);
       MoveOnto(t.tb.bar, p);
       t.HeldThrough(t.tb.bar, p, [&t] { t.tb.bar->Remove(t.tb.bar->ItemAt(4)); });
       return t.TabBarHolds();
     },
     "[] Tab 0 Tab 1 Tab 2 Tab 3 Tab 5 / selected Tab 2"},

    // ---- A tree drag whose node goes meanwhile: the drop puts nothing back.
    {"TreeViewDragNodeRemoved",
     [](HeldRemoved& t) { return t.TreeDragHeld([](HeldRemoved& t) { t.tv.tree->RemoveNode(t.Root(1)); }); },
     "[] R0 R2 R3 R4 / selected"},
    {"TreeViewDragTreeReloaded", [](HeldRemoved& t) { return t.TreeDragHeld([](HeldRemoved& t) { t.TreeReload(); }); },
     "[] R0 R1 R2 R3 R4 / selected"},
    {"TreeViewDragNothingChanged", [](HeldRemoved& t) { return t.TreeDragHeld(nullptr); },
     "[NodeDrop R1] R0 R2 R3 R1 R4 / selected"},

    // ---- A grid row drag (the last of eight up to row 2, or row 5 up) whose
    // rows go meanwhile: the pressed row moves from where it stands, the
    // marker where the pointer rests, nothing once the row itself is gone.
    {"GridDragTwoRowsRemovedAbove",
     [](HeldRemoved& t) {
       return t.GridDragHeld(7, [](HeldRemoved& t) {
         t.grid->RemoveRow(int64_t(0));
         t.grid->RemoveRow(int64_t(0));
       });
     },
     "[RowDrop 5 -> 2] 2 3 7 4 5 6 / marker 2"},
    {"GridDragTwoRowsRemovedBetween",
     [](HeldRemoved& t) {
       return t.GridDragHeld(7, [](HeldRemoved& t) {
         t.grid->RemoveRow(int64_t(3));
         t.grid->RemoveRow(int64_t(3));
       });
     },
     "[RowDrop 5 -> 2] 0 1 7 2 5 6 / marker 2"},
    {"GridDragTwoRowsRemovedBelow",
     [](HeldRemoved& t) {
       return t.GridDragHeld(5, [](HeldRemoved& t) {
         t.grid->RemoveRow(int64_t(6));
         t.grid->RemoveRow(int64_t(6));
       });
     },
     "[RowDrop 5 -> 2] 0 1 5 2 3 4 / marker 2"},
    {"GridDragTheDraggedRowRemoved",
     [](HeldRemoved& t) { return t.GridDragHeld(7, [](HeldRemoved& t) { t.grid->RemoveRow(int64_t(7)); }); },
     "[] 0 1 2 3 4 5 6 / marker none"},
    {"GridDragTheDraggedRowAndOneAboveRemoved",
     [](HeldRemoved& t) {
       return t.GridDragHeld(7, [](HeldRemoved& t) {
         t.grid->RemoveRow(int64_t(7));
         t.grid->RemoveRow(int64_t(0));
       });
     },
     "[] 1 2 3 4 5 6 / marker none"},
    {"GridDragNothingChanged", [](HeldRemoved& t) { return t.GridDragHeld(7, nullptr); },
     "[RowDrop 7 -> 2] 0 1 7 2 3 4 5 6 / marker 2"},

    // ---- The same for a thumbnail drag (T5, or T3, into T1's upper quarter).
    {"ThumbListDragTwoItemsRemovedAbove",
     [](HeldRemoved& t) {
       return t.ThumbDragHeld(5, [](HeldRemoved& t) {
         t.thumbs->RemoveAt(0);
         t.thumbs->RemoveAt(0);
       });
     },
     "[ItemReordered T5 3 -> 1] T2 T5 T3 T4"},
    {"ThumbListDragTwoItemsRemovedBetween",
     [](HeldRemoved& t) {
       return t.ThumbDragHeld(5, [](HeldRemoved& t) {
         t.thumbs->RemoveAt(2);
         t.thumbs->RemoveAt(2);
       });
     },
     "[ItemReordered T5 3 -> 1] T0 T5 T1 T4"},
    {"ThumbListDragTwoItemsRemovedBelow",
     [](HeldRemoved& t) {
       return t.ThumbDragHeld(3, [](HeldRemoved& t) {
         t.thumbs->RemoveAt(4);
         t.thumbs->RemoveAt(4);
       });
     },
     "[ItemReordered T3 3 -> 1] T0 T3 T1 T2"},
    {"ThumbListDragTheDraggedItemRemoved",
     [](HeldRemoved& t) { return t.ThumbDragHeld(5, [](HeldRemoved& t) { t.thumbs->RemoveAt(5); }); },
     "[] T0 T1 T2 T3 T4"},
    {"ThumbListDragNothingChanged", [](HeldRemoved& t) { return t.ThumbDragHeld(5, nullptr); },
     "[ItemReordered T5 5 -> 1] T0 T5 T1 T2 T3 T4"},
    // Dragged below the last item (T5 or T0, past T5's middle), items
    // removed meanwhile: the drop place is the end of the items as they
    // stand, and the report names where the item landed, or nothing where
    // it stays.
    {"ThumbListDragLastBelowTheLastTheFirstRemoved",
     [](HeldRemoved& t) { return t.ThumbDragHeld(5, [](HeldRemoved& t) { t.thumbs->RemoveAt(0); }, 5, 0.9); },
     "[] T1 T2 T3 T4 T5"},
    {"ThumbListDragFirstBelowTheLastTheLastTwoRemoved",
     [](HeldRemoved& t) {
       return t.ThumbDragHeld(0, [](HeldRemoved& t) {
         t.thumbs->RemoveAt(5);
         t.thumbs->RemoveAt(4);
       }, 5, 0.9);
     },
     "[ItemReordered T0 0 -> 3] T1 T2 T3 T0"},
    {"ThumbListDragFirstBelowTheLastOneBetweenRemoved",
     [](HeldRemoved& t) { return t.ThumbDragHeld(0, [](HeldRemoved& t) { t.thumbs->RemoveAt(2); }, 5, 0.9); },
     "[ItemReordered T0 0 -> 4] T1 T3 T4 T5 T0"},
    {"ThumbListDragBelowTheLastTheDraggedItemRemoved",
     [](HeldRemoved& t) { return t.ThumbDragHeld(0, [](HeldRemoved& t) { t.thumbs->RemoveAt(0); }, 5, 0.9); },
     "[] T1 T2 T3 T4 T5"},
    {"ThumbListDragFirstBelowTheLastNothingChanged",
     [](HeldRemoved& t) { return t.ThumbDragHeld(0, nullptr, 5, 0.9); },
     "[ItemReordered T0 0 -> 5] T1 T2 T3 T4 T5 T0"},
    {"ThumbListDragLastBelowTheLastNothingChanged",
     [](HeldRemoved& t) { return t.ThumbDragHeld(5, nullptr, 5, 0.9); }, "[] T0 T1 T2 T3 T4 T5"},

    // ---- The framework list box's row drag (the last row, "e"), its
    // DragRow handler changing the rows: a drag starts only with a row the
    // list still holds, and carries it where it now stands.
    {"FrameworkListDragRowHandlerRemovesTheDraggedLastRow",
     [](HeldRemoved& t) { return t.FrameworkRowDragged(4, [](HeldRemoved& t) { t.flist->RemoveRowAt(4); }); },
     "[DragRow e 4] a b c d"},
    {"FrameworkListDragRowHandlerRemovesAllRows",
     [](HeldRemoved& t) { return t.FrameworkRowDragged(4, [](HeldRemoved& t) { t.flist->RemoveAllRows(); }); },
     "[DragRow e 4] "},
    {"FrameworkListDragRowHandlerRemovesTheDraggedRowNoReordering",
     [](HeldRemoved& t) {
       return t.FrameworkRowDragged(4, [](HeldRemoved& t) { t.flist->RemoveRowAt(4); }, true, false);
     },
     "[DragRow e 4] a b c d"},
    {"FrameworkListDragRowHandlerRemovesARowAbove",
     [](HeldRemoved& t) { return t.FrameworkRowDragged(4, [](HeldRemoved& t) { t.flist->RemoveRowAt(0); }); },
     "[DragRow e 4, drag e rows 3] b c d e"},
    {"FrameworkListDragRowHandlerChangesNothing", [](HeldRemoved& t) { return t.FrameworkRowDragged(4, nullptr); },
     "[DragRow e 4, drag e rows 4] a b c d e"},
    {"StyledListDragRowHandlerRemovesTheDraggedLastRow",
     [](HeldRemoved& t) { return t.StyledRowDragged(4, [](HeldRemoved& t) { t.styled->RemoveRow(4); }); },
     "[DragRow e 4] a b c d"},
    {"StyledListDragRowHandlerChangesNothing", [](HeldRemoved& t) { return t.StyledRowDragged(4, nullptr); },
     "[DragRow e 4, drag e] a b c d e"},
    {"FrameworkListReorderingOnlyNoHandler",
     [](HeldRemoved& t) { return t.FrameworkRowDragged(4, nullptr, false, true); }, "[drag e rows 4] a b c d e"},

    // ---- The framework list box's reorder drag, rows changed by a timer
    // of the program's during the drag's loop: the rows dragged move from
    // where they stand at the drop, none once gone.
    {"FrameworkListReorderARowAboveRemoved",
     [](HeldRemoved& t) { return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) { t.flist->RemoveRowAt(0); }); },
     "[DragReorderRows 4] c d e b"},
    {"FrameworkListReorderToTheFrontARowAboveRemoved",
     [](HeldRemoved& t) { return t.FrameworkRowsReordered(3, 0, [](HeldRemoved& t) { t.flist->RemoveRowAt(0); }); },
     "[DragReorderRows 0] d b c e"},
    {"FrameworkListReorderARowInsertedAbove",
     [](HeldRemoved& t) {
       return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) { t.flist->AddRowAt(0, QStringLiteral("x")); });
     },
     "[DragReorderRows 6] x a c d e b"},
    {"FrameworkListReorderRowsSortedDescending",
     [](HeldRemoved& t) {
       return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) {
         t.flist->ColumnSortDirectionAt(0, fw::DesktopListBox::SortDirections::Descending);
         t.flist->SortingColumn(0);
         t.flist->Sort();
       });
     },
     "[DragReorderRows 5] e d c a b"},
    {"FrameworkListReorderTheDraggedRowRemoved",
     [](HeldRemoved& t) { return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) { t.flist->RemoveRowAt(1); }); },
     "[] a c d e"},
    {"FrameworkListReorderAllRowsRemoved",
     [](HeldRemoved& t) { return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) { t.flist->RemoveAllRows(); }); },
     "[] "},
    {"FrameworkListReorderTwoSelectedARowAboveRemoved",
     [](HeldRemoved& t) {
       return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) { t.flist->RemoveRowAt(0); }, {1, 3});
     },
     "[DragReorderRows 4] c e b d"},
    {"FrameworkListReorderTwoSelectedOneRemoved",
     [](HeldRemoved& t) {
       return t.FrameworkRowsReordered(1, -1, [](HeldRemoved& t) { t.flist->RemoveRowAt(3); }, {1, 3});
     },
     "[DragReorderRows 4] a c e b"},
    {"FrameworkListReorderHandlerRemovesTheDraggedRow",
     [](HeldRemoved& t) {
       return t.FrameworkRowsReordered(1, -1, nullptr, {}, [](HeldRemoved& t) { t.flist->RemoveRowAt(1); });
     },
     "[DragReorderRows 5] a c d e"},
    {"FrameworkListReorderHandlerRemovesARowAbove",
     [](HeldRemoved& t) {
       return t.FrameworkRowsReordered(1, -1, nullptr, {}, [](HeldRemoved& t) { t.flist->RemoveRowAt(0); });
     },
     "[DragReorderRows 5] c d e b"},
    {"FrameworkListReorderNothingChanged", [](HeldRemoved& t) { return t.FrameworkRowsReordered(1, -1, nullptr); },
     "[DragReorderRows 5] a c d e b"},
    {"FrameworkListReorderToTheFrontNothingChanged",
     [](HeldRemoved& t) { return t.FrameworkRowsReordered(3, 0, nullptr); }, "[DragReorderRows 0] d a b c e"},
    {"FrameworkListReorderTwoSelectedNothingChanged",
     [](HeldRemoved& t) { return t.FrameworkRowsReordered(1, -1, nullptr, {1, 3}); },
     "[DragReorderRows 5] a c e b d"},

    // ---- The tab bar's drag, tabs removed by a timer of the program's
    // while it is held: the drop is placed among the tabs as they stand
    // and reports where the tab landed. A drop after its own place (past
    // the last by the last tab) reports the unchanged index, as the drop
    // on its own right half does.
    {"TabBarDragLastPastTheLastTheFirstRemoved",
     [](HeldRemoved& t) { return t.TabDragHeld(5, -1, [](HeldRemoved& t) { t.tb.bar->RemoveAt(0); }); },
     "[ItemReordered Tab 5 4] Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 / selected Tab 2"},
    {"TabBarDragFirstPastTheLastTheLastTwoRemoved",
     [](HeldRemoved& t) {
       return t.TabDragHeld(0, -1, [](HeldRemoved& t) {
         t.tb.bar->RemoveAt(5);
         t.tb.bar->RemoveAt(4);
       });
     },
     "[ItemReordered Tab 0 3] Tab 1 Tab 2 Tab 3 Tab 0 / selected Tab 2"},
    {"TabBarDragFirstPastTheLastOneBetweenRemoved",
     [](HeldRemoved& t) { return t.TabDragHeld(0, -1, [](HeldRemoved& t) { t.tb.bar->RemoveAt(3); }); },
     "[ItemReordered Tab 0 4] Tab 1 Tab 2 Tab 4 Tab 5 Tab 0 / selected Tab 2"},
    {"TabBarDragPastTheLastTheDraggedTabRemoved",
     [](HeldRemoved& t) { return t.TabDragHeld(0, -1, [](HeldRemoved& t) { t.tb.bar->RemoveAt(0); }); },
     "[] Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 / selected Tab 2"},
    // The place before Tab 3, which goes: the tab that came under the
    // pointer is the place.
    {"TabBarDragFirstBeforeATabThatIsRemoved",
     [](HeldRemoved& t) { return t.TabDragHeld(0, 3, [](HeldRemoved& t) { t.tb.bar->RemoveAt(3); }); },
     "[ItemReordered Tab 0 2] Tab 1 Tab 2 Tab 0 Tab 4 Tab 5 / selected Tab 2"},
    {"TabBarDragLastPastTheLastNothingChanged", [](HeldRemoved& t) { return t.TabDragHeld(5, -1, nullptr); },
     "[ItemReordered Tab 5 5] Tab 0 Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 / selected Tab 2"},
    {"TabBarDragFirstPastTheLastNothingChanged", [](HeldRemoved& t) { return t.TabDragHeld(0, -1, nullptr); },
     "[ItemReordered Tab 0 5] Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 Tab 0 / selected Tab 2"},
    {"TabBarDragFirstBeforeTab3NothingChanged", [](HeldRemoved& t) { return t.TabDragHeld(0, 3, nullptr); },
     "[ItemReordered Tab 0 2] Tab 1 Tab 2 Tab 0 Tab 3 Tab 4 Tab 5 / selected Tab 2"},
    // The release's DisallowReorder takes out the tab the drop was to go
    // before, and refuses the end: the place it allowed is gone, so no tab
    // moves (never to a place it was not asked about).
    {"TabBarDropAskRemovesTheTargetAndRefusesTheEnd",
     [](HeldRemoved& t) {
       return t.TabDragHeld(0, 3, nullptr, [](HeldRemoved& t, const auto&, const auto& before) {
         if (!before) return true;
         if (t.releasing && before->Text() == QStringLiteral("Tab 3")) t.tb.bar->Remove(before);
         return false;
       });
     },
     "[] Tab 0 Tab 1 Tab 2 Tab 4 Tab 5 / selected Tab 2"},
    {"TabBarDropAskRemovesTheDraggedTab",
     [](HeldRemoved& t) {
       return t.TabDragHeld(0, 3, nullptr, [](HeldRemoved& t, const auto& tab, const auto&) {
         if (t.releasing) t.tb.bar->Remove(tab);
         return false;
       });
     },
     "[] Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 / selected Tab 2"},
    {"TabBarDropAskRemovesATabBefore",
     [](HeldRemoved& t) {
       return t.TabDragHeld(5, 3, nullptr, [](HeldRemoved& t, const auto&, const auto&) {
         if (t.releasing && t.TabNamed(QStringLiteral("Tab 0"))) t.tb.bar->Remove(t.TabNamed(QStringLiteral("Tab 0")));
         return false;
       });
     },
     "[ItemReordered Tab 5 2] Tab 1 Tab 2 Tab 5 Tab 3 Tab 4 / selected Tab 2"},
    {"TabBarDropAskRefusesTheEndNothingChanged",
     [](HeldRemoved& t) {
       return t.TabDragHeld(0, 3, nullptr, [](HeldRemoved&, const auto&, const auto& before) { return !before; });
     },
     "[ItemReordered Tab 0 2] Tab 1 Tab 2 Tab 0 Tab 3 Tab 4 Tab 5 / selected Tab 2"},

    // ---- The tab bar's close, its handlers changing the tabs.
    {"TabBarCloseHandlerRemovesTheTabAndAnswersFalse",
     [](HeldRemoved& t) { return t.TabClosed(2, false, [](HeldRemoved& t, const auto& tab) { t.tb.bar->Remove(tab); }); },
     "[select Nil] Tab 0 Tab 1 Tab 3 Tab 4 Tab 5 / selected Nil"},
    {"TabBarCloseHandlerReloadsAndAnswersFalse",
     [](HeldRemoved& t) { return t.TabClosed(4, false, [](HeldRemoved& t, const auto&) { t.TabsReload(); }); },
     "[] New 0 New 1 New 2 / selected Nil"},
    {"TabBarCloseSelectionChangedRebuildsTheTabs",
     [](HeldRemoved& t) {
       t.TabBar();
       bool rebuilt = false;
       t.tb.bar->SelectionChanged = [&t, &rebuilt] {
         if (!std::exchange(rebuilt, true)) t.TabsReload();
       };
       t.TabClose(2);
       return t.TabBarHolds();
     },
     "[select Nil] New 0 New 1 New 2 / selected Nil"},
    {"TabBarCloseHandlerChangesNothing", [](HeldRemoved& t) { return t.TabClosed(2, false, nullptr); },
     "[select Tab 3] Tab 0 Tab 1 Tab 3 Tab 4 Tab 5 / selected Tab 3"},
    {"TabBarCloseHandlerRemovesTheTabAndAnswersTrue",
     [](HeldRemoved& t) { return t.TabClosed(4, true, [](HeldRemoved& t, const auto& tab) { t.tb.bar->Remove(tab); }); },
     "[] Tab 0 Tab 1 Tab 2 Tab 3 Tab 5 / selected Tab 2"},

    // ---- The tab bar's CancelSelectionChange, at a click and at an arrow key.
    {"TabBarClickSelectionHandlerRemovesTheTab",
     [](HeldRemoved& t) { return t.TabChosen(false, [](HeldRemoved& t, const auto& tab) { t.tb.bar->Remove(tab); }); },
     "[] Tab 0 Tab 1 Tab 2 Tab 3 Tab 5 / selected Tab 2"},
    {"TabBarClickSelectionHandlerReloads",
     [](HeldRemoved& t) { return t.TabChosen(false, [](HeldRemoved& t, const auto&) { t.TabsReload(); }); },
     "[] New 0 New 1 New 2 / selected Nil"},
    {"TabBarClickSelectionHandlerChangesNothing", [](HeldRemoved& t) { return t.TabChosen(false, nullptr); },
     "[select Tab 4] Tab 0 Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 / selected Tab 4"},
    {"TabBarArrowSelectionHandlerRemovesTheTab",
     [](HeldRemoved& t) { return t.TabChosen(true, [](HeldRemoved& t, const auto& tab) { t.tb.bar->Remove(tab); }); },
     "[] Tab 0 Tab 1 Tab 2 Tab 4 Tab 5 / selected Tab 2"},
    {"TabBarArrowSelectionHandlerChangesNothing", [](HeldRemoved& t) { return t.TabChosen(true, nullptr); },
     "[select Tab 3] Tab 0 Tab 1 Tab 2 Tab 3 Tab 4 Tab 5 / selected Tab 3"},

    // ---- The panel selector's ItemPressed.
    {"PanelSelectorPressHandlerRemovesTheTile",
     [](HeldRemoved& t) { return t.PanelPressed(false, [](HeldRemoved& t) { t.panels->RemoveAt(1); }); },
     "[] selected Nil"},
    {"PanelSelectorPressHandlerReloads",
     [](HeldRemoved& t) { return t.PanelPressed(false, [](HeldRemoved& t) { t.PanelsReload(); }); }, "[] selected Nil"},
    {"PanelSelectorPressHandlerChangesNothing", [](HeldRemoved& t) { return t.PanelPressed(false, nullptr); },
     "[SelectionChanged B] selected B"},
    {"PanelSelectorPressHandlerRemovesTheTileAndAnswersTrue",
     [](HeldRemoved& t) { return t.PanelPressed(true, [](HeldRemoved& t) { t.panels->RemoveAt(1); }); },
     "[] selected Nil"},

    // ---- The drill menu's ItemExpand.
    {"DrillMenuExpandHandlerRemovesTheItem",
     [](HeldRemoved& t) { return t.DrillPressed(false, [](HeldRemoved& t) { t.drill->RemoveItem(1); }); },
     "[] view top / selected Nil"},
    {"DrillMenuExpandHandlerReloads",
     [](HeldRemoved& t) { return t.DrillPressed(false, [](HeldRemoved& t) { t.DrillReload(); }); },
     "[] view top / selected Nil"},
    {"DrillMenuExpandHandlerChangesNothing", [](HeldRemoved& t) { return t.DrillPressed(false, nullptr); },
     "[ItemClick 1] view 1 / selected 1"},
    {"DrillMenuExpandHandlerRemovesTheItemAndAnswersTrue",
     [](HeldRemoved& t) { return t.DrillPressed(true, [](HeldRemoved& t) { t.drill->RemoveItem(1); }); },
     "[] view top / selected Nil"},

    // ---- The property list's ColorEdit answered True.
    {"PropertyListColorEditFoldsTheSectionAbove",
     [](HeldRemoved& t) { return t.ColourEdited(true, [](HeldRemoved& t) { t.Fold("Test", false); }); },
     "[ValueChange HeaderBGColor] cells HeaderBGColor / values HeaderBGColor"},
    {"PropertyListColorEditUnfoldsTheSectionAbove",
     [](HeldRemoved& t) { return t.ColourEdited(false, [](HeldRemoved& t) { t.Fold("Test", true); }); },
     "[ValueChange HeaderBGColor] cells HeaderBGColor / values HeaderBGColor"},
    {"PropertyListColorEditFoldsItsOwnSection",
     [](HeldRemoved& t) { return t.ColourEdited(true, [](HeldRemoved& t) { t.Fold("Style", false); }); },
     "[ValueChange HeaderBGColor] cells / values HeaderBGColor"},
    {"PropertyListColorEditRemovesTheRowAndAnswersTrue",
     [](HeldRemoved& t) {
       return t.ColourEdited(true, [](HeldRemoved& t) {
         auto& children = t.list->FindHeader(QStringLiteral("Style"))->Children;
         children.erase(children.begin() + 1);
         t.list->Reload();
       });
     },
     "[] cells / values"},
    {"PropertyListColorEditChangesNothing", [](HeldRemoved& t) { return t.ColourEdited(true, nullptr); },
     "[ValueChange HeaderBGColor] cells HeaderBGColor / values HeaderBGColor"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeldRemoved, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// ---- The styled list box's refused drag entry ---------------------------------------------

struct EntryCase {
  const char* name;
  bool header;  // the drag enters the header, else the body
  bool refuse;  // the owner's DragEnter answers True
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class RefusedEntry : public kestova::test::ControlTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  // The frame's left edge, half way down, as a paint at the scale draws it.
  static bool FrameIs(KestovaListbox* list, fw::Color colour, double scale) {
    const QImage image = kestova::test::Render(list, scale);
    return QColor(image.pixel(0, image.height() / 2)).rgb() == colour.ToQColor().rgb();
  }
};

// A drag entering, then leaving, then a second one entering: a refused
// entry leaves no mark (the frame in its bevel colour once the drag has
// gone, and the next drag asked again); an accepted one marks the frame
// until it leaves.
TEST_P(RefusedEntry, ARefusedEntryLeavesTheMarkAsItFoundIt) {
  const EntryCase& c = GetParam();
  auto* list = Add<KestovaListbox>(10, 10, 300, 300);
  list->AcceptFileDrop("*");
  int enters = 0, exits = 0;
  list->DragEnter = [&](fw::DragItem&, fw::DragItem::Types) {
    ++enters;
    return c.refuse;
  };
  list->DragExit = [&](fw::DragItem&, fw::DragItem::Types) { ++exits; };
  Open();
  QWidget* target = c.header ? static_cast<QWidget*>(list->cnvHeader()) : list->lbBody();
  const std::unique_ptr<QMimeData> files = testdrop::Files({QStringLiteral("/tmp/a.txt")});
  const QPoint at(20, c.header ? 10 : 40);
  EXPECT_EQ(testdrop::Enter(target, *files, at), !c.refuse);
  for (const double scale : {1.0, 2.0})
    EXPECT_TRUE(FrameIs(list, c.refuse ? fw::Color::DarkBevelColor() : fw::Color::HighlightColor(), scale))
        << "during the drag at " << scale;
  testdrop::Leave(target);
  for (const double scale : {1.0, 2.0})
    EXPECT_TRUE(FrameIs(list, fw::Color::DarkBevelColor(), scale)) << "after the drag at " << scale;
  testdrop::Enter(target, *files, at);
  testdrop::Leave(target);
  EXPECT_EQ(enters, 2) << "the second drag is asked too";
  EXPECT_EQ(exits, c.refuse ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEntry,
                         ::testing::Values(EntryCase{"BodyRefused", false, true}, EntryCase{"HeaderRefused", true, true},
                                           EntryCase{"BodyAccepted", false, false},
                                           EntryCase{"HeaderAccepted", true, false}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
