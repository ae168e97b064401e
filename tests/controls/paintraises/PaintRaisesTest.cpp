// The paint table (PaintRaises.h) over each control alone on a shown
// window, painted as it shows.

#include "tests/controls/paintraises/PaintRaises.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

namespace paintraises {
namespace {

// ---- What each control holds alone ------------------------------------------------------

// Two columns, twelve rows.
void FillGrid(KestovaGrid* grid) {
  // The keys "a" and "b" given here are the ones each row's values are set under below, so the two
  // must change together.
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("100")));
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("100")));
  for (int i = 0; i < 12; ++i) {
    auto r = fw::New<KestovaGridRow>(nullptr, -1);
    r->Value(QStringLiteral("a"), i);
    r->Value(QStringLiteral("b"), QStringLiteral("b%1").arg(i));
    grid->AddRow(r);
  }
}

// Two columns, twelve rows, every third expandable, the second selected.
void FillListBox(fw::DesktopListBox* list) {
  list->ColumnCount(2);
  list->HasHeader(true);
  list->AllowExpandableRows(true);
  for (int i = 0; i < 12; ++i) {
    // Rows 0, 3, 6 and 9 become expandable and have a single text; the other eight fill both
    // columns.
    if (i % 3 == 0) list->AddExpandableRow(QStringLiteral("r%1").arg(i));
    else list->AddRow(QStringList{QStringLiteral("r%1").arg(i), QStringLiteral("b%1").arg(i)});
  }
  // Row 1 is a plain row (1 % 3 is 1), so the selection lies on a row with both cells filled,
  // right after an expandable one.
  list->RowSelectedAt(1, true);
}

// Two headed columns, twelve rows.
void FillStyled(KestovaListbox* list) {
  list->ColumnCount(2);
  list->Heading(0, QStringLiteral("A"));
  list->Heading(1, QStringLiteral("B"));
  for (int i = 0; i < 12; ++i) list->AddRow(QStringList{QStringLiteral("r%1").arg(i), QStringLiteral("b%1").arg(i)});
}

// Three items with an icon, a badge and two children each.
void FillDrill(KestovaDrillMenu* drill) {
  for (int i = 0; i < 3; ++i) {
    auto item = fw::New<KestovaDrillMenuItem>(QString::number(i), Icon(), 3);
    for (int k = 0; k < 2; ++k) {
      auto child = fw::New<KestovaDrillMenuItem>(QStringLiteral("%1.%2").arg(i).arg(k), Icon(), 1);
      // The leaf gives every child something beneath it, so a child is itself a level that can be
      // entered and not an end of the menu.
      child->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("leaf"), nullptr, -1));
      item->AddItem(child);
    }
    drill->AddItem(item);
  }
}

// Three items, the first open.
void FillAccordion(KestovaAccordion* accordion) {
  // Switched off before the first item is opened, so that the opening below already happens
  // without animation.
  accordion->Animated(false);
  for (int i = 0; i < 3; ++i) accordion->AddItem(Fold(QStringLiteral("Item %1").arg(i)));
  accordion->Item(0)->Expanded(true);
}

// Three tiles with an icon and a description, the second selected.
void FillPanels(KestovaPanelSelector* panels) {
  for (const char* t : {"A", "B", "C"}) panels->Add(PanelTile(QString::fromLatin1(t)));
  panels->SelectedItem(panels->ItemAt(1));
}

// Two columns, a separator among six rows, the second chosen.
void FillPopup(KestovaPopupMenu* menu) {
  menu->ColumnCount(2);
  // Gives r0, r1, -, r3, r4, r5: the separator takes the place of r2 and keeps its second cell,
  // b2. The chosen index 1 is r1, just before it.
  for (int i = 0; i < 6; ++i)
    menu->AddRow({i == 2 ? QStringLiteral("-") : QStringLiteral("r%1").arg(i), QStringLiteral("b%1").arg(i)});
  menu->ListIndex(1);
}

// Two columns, four roots of two children each, all open.
void FillTree(KestovaTreeView* tree) {
  tree->ColumnCount(2);
  for (int i = 0; i < 4; ++i) {
    const TreeNode root = NewNode(QStringLiteral("R%1").arg(i));
    // A root goes in before its children, because the two-argument AddNode below names it as their
    // parent. The result is twelve nodes, R0 to R3 with R0.0, R0.1 and so on.
    tree->AddNode(root);
    for (int k = 0; k < 2; ++k) tree->AddNode(root, NewNode(QStringLiteral("R%1.%2").arg(i).arg(k)));
  }
}

// Two sections of three properties, one drawn by the program, in a list
// taller than its rows.
void FillPropertyList(KestovaPropertyList* list) {
  for (const char* section : {"First", "Second"})
    PropertyListHeader::Create(QString::fromLatin1(section), list, true)->Children = {
        Property(QStringLiteral("Plain"), PropertyTypes::Normal),
        Property(QStringLiteral("Drawn"), PropertyTypes::Custom),
        Property(QStringLiteral("Typed"), PropertyTypes::SingleLine)};
  // Children are assigned to each header after Create has already been given the list, so the
  // reload comes last, once both sections are complete: two headers and six properties.
  list->Reload();
}

// Joins the window and clock of ControlTest to the Rig interface, through which the table asks for
// the control its row needs. Each control accessor adds a new control whenever it is called, so
// the pointer from one call has to be kept: a second call would put another control at the same
// place. Subclasses of the framework's controls are filled before they are handed out; the plain
// canvases, the container and the split view are handed out as they are.
class PaintRaises : public kestova::test::ControlTest, public Rig, public ::testing::WithParamInterface<Row> {
 public:
  KestovaGrid* Grid() override { return Filled(Add<KestovaGrid>(10, 10, 300, 200), FillGrid); }
  fw::DesktopListBox* ListBox() override { return Filled(Add<fw::DesktopListBox>(10, 10, 300, 200), FillListBox); }
  KestovaListbox* Styled() override { return Filled(Add<KestovaListbox>(10, 10, 300, 200), FillStyled); }
  KestovaDrillMenu* Drill() override { return Filled(Add<KestovaDrillMenu>(10, 10, 300, 300), FillDrill); }
  KestovaAccordion* Accordion() override {
    return Filled(Add<KestovaAccordion>(10, 10, 300, 300), FillAccordion);
  }
  KestovaPanelSelector* Panels() override {
    return Filled(Add<KestovaPanelSelector>(10, 10, 320, 120), FillPanels);
  }
  KestovaPopupMenu* Popup() override { return Filled(Add<KestovaPopupMenu>(10, 10, 160, 24), FillPopup); }
  KestovaTreeView* Tree() override { return Filled(Add<KestovaTreeView>(10, 10, 300, 250), FillTree); }
  KestovaPropertyList* PropertyList() override {
    return Filled(Add<KestovaPropertyList>(10, 10, 300, 400), FillPropertyList);
  }
  // One step over a canvas of the window.
  KestovaTour* Tour() override {
    // The canvas is added to the window first, since the tour's single item needs a target to
    // point at.
    auto* target = Add<fw::DesktopCanvas>(20, 20, 100, 40);
    tour_ = fw::New<KestovaTour>(window_);
    tour_->Add(fw::New<KestovaTourItem>(target, QStringLiteral("Title"), QStringLiteral("Message")));
    // The caller gets a plain pointer; tour_ holds the reference that keeps the tour alive after
    // this method returns.
    return tour_.get();
  }
  fw::DesktopCanvas* Canvas() override { return Add<fw::DesktopCanvas>(10, 10, 200, 100); }
  fw::DesktopContainer* Container() override { return Add<fw::DesktopContainer>(10, 10, 200, 100); }
  KestovaLayoutCanvas* LayoutCanvas() override { return Add<KestovaLayoutCanvas>(10, 10, 200, 100); }
  KestovaSplitView* Split() override { return Add<KestovaSplitView>(10, 10, 300, 200); }
  // The window whose paint is tested is the same one that hosts the controls in the other rows, so
  // this accessor adds nothing.
  fw::DesktopWindow* PaintedWindow() override { return window_; }

  fw::DesktopWindow* Host() override { return window_; }
  void Show() override { Open(); }
  void Wait(double milliseconds) override { Advance(milliseconds); }
  const Row& Param() const override { return GetParam(); }
  std::vector<QString> TakeExceptions() override { return TakeCaught(); }

 protected:
  // The base sets up first, so Begin runs on a complete fixture; TearDown undoes the two in
  // reverse.
  void SetUp() override {
    ControlTest::SetUp();
    Begin();
  }
  void TearDown() override {
    End();
    // The tour was constructed with window_, so its reference is dropped before the base fixture
    // is torn down, and not later with the members.
    tour_ = nullptr;
    ControlTest::TearDown();
  }

 private:
  // T is deduced from both arguments, so a fill function has to take exactly the control's own
  // type; one written for a base class does not compile here. Returning the same pointer lets each
  // accessor stay a single expression.
  template <typename T>
  static T* Filled(T* control, void (*fill)(T*)) {
    fill(control);
    return control;
  }

  fw::Ref<KestovaTour> tour_;
};

TEST_P(PaintRaises, TheControlLivesAndThePaintSettles) { Check(); }

INSTANTIATE_TEST_SUITE_P(EveryPaintEvent, PaintRaises, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           // Googletest accepts letters, digits and underscores in these names and
                           // needs them to be unique. A row X with event Y and look Z becomes
                           // X_Y_Z; an empty look leaves X_Y, without a trailing underscore.
                           const std::string& look = std::get<2>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param)) +
                                  (look.empty() ? "" : "_" + look);
                         });

}  // namespace
}  // namespace paintraises
