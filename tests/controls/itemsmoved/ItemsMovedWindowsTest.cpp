// The same acts in the demonstration windows, opened from their cards and
// used with real clicks and keys: the property list window's colour window
// OK after a section above the row was folded or unfolded, the tree view
// window's current row after a node above it was folded, and the grid
// window's Down after a sort and after a row drag. Each lands on the item
// first chosen. The Accordion window's hovered header removed by the
// program and the Command Bar window's button removed by its own press,
// then the pointer moved on or off: each item's enter meets its exit, the
// command bar's in the window's own log.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/treeview/KestovaTreeView.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/menus/MenuDemos.h"
#include "demos/menus/wndCommandBar.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/wndAccordion.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndPropertyList.h"
#include "demos/trees/wndTreeView.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "tests/controls/itemsmoved/ColourWindowOK.h"
#include "tests/controls/itemsmoved/PropertyListRows.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

namespace {

using RowRef = KestovaGrid::RowRef;
using ColumnRef = KestovaGrid::ColumnRef;
using NodeRef = KestovaTreeView::NodeRef;
using itemsmovedtest::ColourWindowOK;
using kestova::test::WaitFor;

class ItemsMovedWindow;

struct WindowCase {
  const char* name;
  std::function<std::string(ItemsMovedWindow& t)> run;
  const char* chosen;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ItemsMovedWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowCase> {
 public:
  template <typename W>
  W* Open(const char* product) {
    W* w = OpenDemo<W>(QString::fromLatin1(product));
    EXPECT_NE(w, nullptr) << product << " did not open and become active";
    settle();
    return w;
  }
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  // ---- The property list window -----------------------------------------------------------
  KestovaPropertyList* PropertyList() {
    wndPropertyList* w = Open<wndPropertyList>("PropertyList");
    list = w ? w->KestovaPropertyList1() : nullptr;
    return list;
  }
  void ListClick(const QString& name, int column) { itemsmovedtest::ClickRow(*list, name, column); }
  // The rows that took the colour, and the header colour the window gave
  // the list.
  std::string TookColour(const QString& hex) const {
    std::string took;
    for (const auto& header : list->Headers)
      for (const auto& child : header->Children)
        if (child->Value == hex) took += (took.empty() ? "" : " ") + child->Name.toStdString();
    return took + " / " + KestovaColors::toHex8(list->HeaderBGColor()).toStdString();
  }

  // ---- The tree view window ----------------------------------------------------------------
  KestovaTreeView* Tree() {
    wndTreeView* w = Open<wndTreeView>("TreeView");
    tree = w ? w->ktvMain() : nullptr;
    if (tree) tree->grab();
    return tree;
  }
  // The shown node with that text, in display order.
  NodeRef Shown(const QString& text) const {
    const std::vector<NodeRef> rows = DisplayOrder();
    for (const NodeRef& n : rows)
      if (n->Text() == text) return n;
    ADD_FAILURE() << "no row " << text.toStdString();
    return nullptr;
  }
  std::vector<NodeRef> DisplayOrder() const {
    std::vector<NodeRef> rows;
    std::function<void(const std::vector<NodeRef>&)> walk = [&](const std::vector<NodeRef>& nodes) {
      for (const NodeRef& n : nodes) {
        rows.push_back(n);
        if (n->Expanded()) walk(n->Nodes);
      }
    };
    walk(tree->Nodes);
    return rows;
  }
  void TreeClick(const NodeRef& node, KestovaTreeView::Part part) {
    const std::optional<fw::Rect> r = tree->PartBounds(node, part);
    ASSERT_TRUE(r && node->Bounds) << node->Text().toStdString();
    const QPointF at(node->Bounds->Left + r->Left + r->Width / 2, node->Bounds->Top + r->Top + r->Height / 2);
    realinput::Click(tree, at);
    settle();
    tree->grab();
  }
  // The node the keys would act on.
  std::string Current() const {
    const std::vector<NodeRef> rows = DisplayOrder();
    const int64_t i = tree->ListIndex();
    return i >= 0 && i < int64_t(rows.size()) ? rows[size_t(i)]->Text().toStdString() : std::string("none");
  }

  // ---- The grid window ---------------------------------------------------------------------
  KestovaGrid* Grid() {
    wndGrid* w = Open<wndGrid>("Grid");
    if (!w) return nullptr;
    demo = w->ggDemo();
    frozen = w->ggFrozen();
    // Every row at the grids' row height, so the rows dragged over stay in view.
    for (int64_t i = 0; i < demo->RowCount(); ++i) demo->GetRow(i)->Height = -1;
    demo->UpdateRows();
    frozen->UpdateRows();
    settle();
    return demo;
  }
  // The middle of a cell in the grid's points; the row is in view.
  QPointF Cell(int64_t index, const QString& id) const {
    const double s = demo->ScaleFactor();
    const ColumnRef column = demo->GetColumnByID(id);
    const RowRef row = demo->GetRow(index);
    const RowRef first = demo->GetRow(demo->ScrollPositionY());
    EXPECT_TRUE(column && row && row->Bounds && first && first->Bounds);
    if (!column || !row || !row->Bounds || !first || !first->Bounds) return {};
    const double x = (double(demo->GetColumnLeft(column)) + double(demo->GetColumnWidth(column)) / 2 +
                      double(demo->ScrollPositionX())) /
                     s;
    const double y = row->Bounds->Top - first->Bounds->Top + double(demo->HeaderHeight()) + row->Bounds->Height / 2;
    return {x, y};
  }
  QPointF Header(const QString& id) const {
    const ColumnRef column = demo->GetColumnByID(id);
    return {(double(demo->GetColumnLeft(column)) + double(demo->GetColumnWidth(column)) / 2) / demo->ScaleFactor(),
            double(demo->HeaderHeight()) / 2};
  }
  void GridDown() { GridKey(Qt::Key_Down); }
  void GridKey(int key) {
    ASSERT_TRUE(WaitFor([this] { return demo->HasFocus(); }, 5000));
    realinput::Key(demo, key);
    settle();
  }
  // The grid scrolled to row 20 with the wheel, then the X cell of the row
  // at index pressed and the window's question answered Yes.
  void RemoveByItsXCell(int64_t index) {
    const QPointF middle(100, 200);
    for (int turns = 0; turns < 100 && demo->ScrollPositionY() < 20; ++turns) {
      realinput::Wheel(demo, middle, QPoint(0, -120));
      settle();
    }
    ASSERT_EQ(demo->ScrollPositionY(), 20);
    const RowRef row = demo->GetRow(index);
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
    realinput::Click(demo, Cell(index, QStringLiteral("remove")));
    settle();
    fw::MessageDialog::SetAnswerer(nullptr);
    ASSERT_EQ(demo->GetRowIndex(row), -1) << "the row was not removed";
  }
  static std::string Numbers(const std::vector<RowRef>& rows) {
    std::string out;
    for (const RowRef& r : rows)
      out += (out.empty() ? "" : " ") + r->Value(QStringLiteral("num")).ToString().toStdString();
    return out;
  }
  // The rows selected in the main grid and in the frozen one.
  std::string Selected() const { return Numbers(demo->SelectedRows()) + " / " + Numbers(frozen->SelectedRows()); }

  // ---- The accordion and command bar windows ------------------------------------------------
  // The pointer onto p from a point beside it (Qt hands on no move to where
  // it already is), and what that move queued let run.
  static void PointerOnto(QWidget* w, QPointF p) {
    realinput::Move(w, p + QPointF(1, 1));
    realinput::Move(w, p);
    settle();
  }
  KestovaAccordion* Accordion() {
    wndAccordion* w = Open<wndAccordion>("Accordion");
    accordion = w ? w->gaMain() : nullptr;
    if (!accordion) return nullptr;
    const auto note = [this](const char* what, const KestovaAccordion::ItemRef& item) {
      noted += (noted.empty() ? "" : ", ") + std::string(what) + " " + item->Caption().toStdString();
    };
    accordion->ItemMouseEnter.AddHandler([note](const KestovaAccordion::ItemRef& i) { note("enter", i); });
    accordion->ItemMouseExit.AddHandler([note](const KestovaAccordion::ItemRef& i) { note("exit", i); });
    return accordion;
  }
  // Into the header of the item now at that index, as laid out now.
  QPointF Header(int64_t index) const {
    accordion->ScrollMax();
    const KestovaAccordion::ItemRef item = accordion->Item(index);
    EXPECT_TRUE(item);
    return item ? QPointF(accordion->Width() / 2.0, double(item->Y) / accordion->ScaleFactor() + 10) : QPointF();
  }
  // The window's bar; a program's handler beside the window's removes each
  // button pressed.
  KestovaCommandBar* CommandBar() {
    commandWindow = Open<wndCommandBar>("CommandBar");
    commands = commandWindow ? commandWindow->demoBar() : nullptr;
    if (!commands) return nullptr;
    commands->ButtonPressed.AddHandler(
        [this](const KestovaCommandBar::ButtonRef& b) { commands->Remove(commands->Index(b)); });
    return commands;
  }
  QPointF ButtonNamed(const QString& tooltip) const {
    for (int64_t i = 0; i < commands->Count(); ++i)
      if (const auto b = fw::As<KestovaCommandBarButton>(commands->Item(i)); b && b->Tooltip == tooltip) {
        const std::optional<fw::Rect> r = commands->ItemBounds(i);
        if (r) return {r->Left + r->Width / 2, r->Top + r->Height / 2};
      }
    ADD_FAILURE() << "no button " << tooltip.toStdString();
    return {};
  }
  // The window's log of that button, oldest first.
  std::string Logged(const QString& tooltip) const {
    std::string out;
    fw::DesktopListBox* log = commandWindow->listEvents();
    for (int64_t r = log->RowCount() - 1; r >= 0; --r)
      if (log->CellTextAt(r, 1) == tooltip) out += (out.empty() ? "" : ", ") + log->CellTextAt(r, 0).toStdString();
    return out;
  }

  KestovaAccordion* accordion = nullptr;
  wndCommandBar* commandWindow = nullptr;
  KestovaCommandBar* commands = nullptr;
  std::string noted;
  KestovaPropertyList* list = nullptr;
  KestovaTreeView* tree = nullptr;
  KestovaGrid* demo = nullptr;
  KestovaGrid* frozen = nullptr;
  kestova::test::FakeClockScope clock_;

 protected:
  void SetUp() override {
    ASSERT_TRUE(appData_.isValid());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, appData_.path());
    demotest::WindowClassList classes = GridDemos::WindowClasses();
    for (const auto& c : TreeDemos::WindowClasses()) classes.push_back(c);
    for (const auto& c : PanelDemos::WindowClasses()) classes.push_back(c);
    for (const auto& c : MenuDemos::WindowClasses()) classes.push_back(c);
    SetUpWith(classes);
    previousBox_ = fw::SetMessageBoxHandler([](const QString&) {});
  }
  void TearDown() override {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    // The pointer leaves for the next test.
    if (accordion) realinput::Move(accordion->window(), {-10, -10});
    if (commands) realinput::Move(commands->window(), {-10, -10});
    DemoFromMainWindow::TearDown();
    fw::SetMessageBoxHandler(std::move(previousBox_));
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }

 private:
  QTemporaryDir appData_;
  fw::MessageBoxHandler previousBox_;
};

TEST_P(ItemsMovedWindow, TheActLandsOnTheItemFirstChosen) {
  EXPECT_EQ(GetParam().run(*this), GetParam().chosen);
}

const WindowCase kWindowCases[] = {
    {"PropertyListColourWindowOpenTestFoldedAbove",
     [](ItemsMovedWindow& t) {
       if (!t.PropertyList()) return std::string("no window");
       t.ListClick(QStringLiteral("HeaderBGColor"), 1);
       t.ListClick(QStringLiteral("Test"), 0);
       ColourWindowOK(QStringLiteral("123456"));
       t.settle();
       return t.TookColour(QStringLiteral("#12345600"));
     },
     "HeaderBGColor / #12345600"},
    {"PropertyListTestFoldedColourWindowOpenTestUnfolded",
     [](ItemsMovedWindow& t) {
       if (!t.PropertyList()) return std::string("no window");
       t.ListClick(QStringLiteral("Test"), 0);
       t.ListClick(QStringLiteral("HeaderBGColor"), 1);
       t.ListClick(QStringLiteral("Test"), 0);
       const QString longText = t.list->FindChildInHeader(QStringLiteral("Test"), QStringLiteral("Long Text"))->Value;
       ColourWindowOK(QStringLiteral("123456"));
       t.settle();
       const bool kept =
           t.list->FindChildInHeader(QStringLiteral("Test"), QStringLiteral("Long Text"))->Value == longText;
       return t.TookColour(QStringLiteral("#12345600")) + (kept ? "" : " / Long Text changed");
     },
     "HeaderBGColor / #12345600"},
    {"TreeViewCurrentRowAfterANodeAboveFolded",
     [](ItemsMovedWindow& t) {
       if (!t.Tree()) return std::string("no window");
       t.TreeClick(t.Shown(QStringLiteral("Level 1,1")), KestovaTreeView::Part::Text);
       t.TreeClick(t.Shown(QStringLiteral("Child 1")), KestovaTreeView::Part::Expander);
       return t.Current();
     },
     "Level 1,1"},
    {"GridSortedByNameThenDown",
     [](ItemsMovedWindow& t) {
       if (!t.Grid()) return std::string("no window");
       realinput::Click(t.demo, t.Cell(2, QStringLiteral("name2")));  // "Item Number 3"
       t.settle();
       realinput::Click(t.demo, t.Header(QStringLiteral("name")));
       t.settle();
       t.GridDown();
       return t.Selected();
     },
     "30 / 30"},
    {"GridRowDraggedFromTheThirdPlaceToTheSeventhThenDown",
     [](ItemsMovedWindow& t) {
       if (!t.Grid()) return std::string("no window");
       realinput::Press(t.demo, t.Cell(2, QStringLiteral("name2")));
       t.clock_.Advance(1000);
       realinput::Move(t.demo, t.Cell(6, QStringLiteral("name2")));
       realinput::Release(t.demo, t.Cell(6, QStringLiteral("name2")));
       t.settle();
       t.GridDown();
       return t.Selected();
     },
     "7 / 7"},
    // Scrolled down, a row's X cell pressed and Yes: the row that takes
    // its place is current, and the arrows go on from there.
    {"GridRowRemovedByItsXCellWhileScrolledThenDown",
     [](ItemsMovedWindow& t) {
       if (!t.Grid()) return std::string("no window");
       t.RemoveByItsXCell(25);  // "Item Number 26"
       t.GridDown();
       return t.Selected() + " at " + std::to_string(t.demo->ScrollPositionY());
     },
     "28 / 28 at 20"},
    {"GridRowRemovedByItsXCellWhileScrolledThenUp",
     [](ItemsMovedWindow& t) {
       if (!t.Grid()) return std::string("no window");
       t.RemoveByItsXCell(25);
       t.GridKey(Qt::Key_Up);
       return t.Selected() + " at " + std::to_string(t.demo->ScrollPositionY());
     },
     "25 / 25 at 20"},
    // "Files" hovered and removed by the program: "Text Properties" comes
    // under the pointer; then onto "Color Properties".
    {"AccordionHoveredHeaderRemovedThenThePointerMoved",
     [](ItemsMovedWindow& t) {
       if (!t.Accordion()) return std::string("no window");
       ItemsMovedWindow::PointerOnto(t.accordion, t.Header(1));
       t.accordion->RemoveItem(1);
       t.settle();
       ItemsMovedWindow::PointerOnto(t.accordion, t.Header(2));
       return t.noted;
     },
     "enter Files, exit Files, enter Text Properties, exit Text Properties, enter Color Properties"},
    {"AccordionHoveredHeaderRemovedThenThePointerLeft",
     [](ItemsMovedWindow& t) {
       if (!t.Accordion()) return std::string("no window");
       ItemsMovedWindow::PointerOnto(t.accordion, t.Header(3));
       t.accordion->RemoveItem(3);
       t.settle();
       realinput::Move(t.accordion, QPointF(t.accordion->Width() / 2.0, -20));  // onto the window's strip
       t.settle();
       return t.noted;
     },
     "enter Color Properties, exit Color Properties"},
    {"CommandBarButtonRemovedByItsButtonPressedThenThePointerLeft",
     [](ItemsMovedWindow& t) {
       if (!t.CommandBar()) return std::string("no window");
       const QPointF p = t.ButtonNamed(QStringLiteral("Two"));
       ItemsMovedWindow::PointerOnto(t.commands, p);
       realinput::Click(t.commands, p);
       t.settle();
       realinput::Move(t.commands, p + QPointF(t.commands->Width() + 20, 0));  // onto the window beside the bar
       t.settle();
       return t.Logged(QStringLiteral("Two"));
     },
     "ButtonMouseEnter, ButtonPressed, ButtonMouseExit"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemsMovedWindow, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
