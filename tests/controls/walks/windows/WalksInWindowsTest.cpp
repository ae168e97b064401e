// The walk table (tests/controls/walks/Walks.h) inside the demonstration
// windows: each window made from a product row as the program makes it and
// shown, the row's handler attached to a control the window holds as a
// program attaches it, and the walk run as the window's user runs it (the
// window resized by its frame, the grid scrolled by its wheel). The
// window's own handlers stay.

#include "tests/controls/walks/Walks.h"
#include "tests/demos/DemoProductRow.h"

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/containers/KestovaPagePanel.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaLayoutObject.h"
#include "controls/layout/KestovaResponsive.h"
#include "controls/layout/KestovaResponsiveRow.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/tour/KestovaTour.h"
#include "demos/animation/wndPagePanel.h"
#include "demos/bars/wndRibbon.h"
#include "demos/grid/wndGrid.h"
#include "demos/layout/wndLayout.h"
#include "demos/layout/wndResponsive.h"
#include "demos/overlays/wndTour.h"
#include "demos/panels/wndAccordion.h"
#include "demos/shared/containerLayoutTest.h"
#include "demos/shared/gridRowRect.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopScrollbar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <map>
#include <memory>

namespace walks::inwindows {
namespace {

using demotest::ProductRow;

// The walk table's fixture with the product's demonstration window in
// place of the plain one: the window the rows resize, close and ask over.
class WalksInWindow : public Walks {
 public:
  template <typename W>
  W* Demo(const QString& product) {
    delete window_.data();
    W* w = new W(ProductRow(product));
    window_ = w;
    return w;
  }
};


// The window 200 wider and 120 higher, as a user's drag of its frame leaves it.
std::function<void()> Grown(Walks& t) {
  return [&t] {
    const QSize now = t.Window()->size();
    ResizeByUser(t.Window(), now.width() + 200, now.height() + 120);
  };
}

// ---- The Accordion window --------------------------------------------------------------------

// Every item opened by the window's Expand All; the window resized widens
// the accordion, whose pass widens each open item's container.
Rig AccordionWindow(Walks& t) {
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndAccordion>(QStringLiteral("Accordion"));
  t.OpenWindow();
  KestovaAccordion* a = w->gaMain();
  realinput::Click(w->btnExpand(), QPointF(10, 10));
  t.Wait(1000);
  EXPECT_GT(a->ItemCount(), 1) << "the window shows its items";
  const QString walked = a->Item(0)->Caption();
  a->Item(0)->ChildContainer()->Resized = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [a] {
    auto item = fw::New<KestovaAccordionItem>(Added(), Box(Added(), 300, 60));
    item->Expanded(true);
    a->AddItem(item);
  };
  CaptionedFolds(rig.subject, a, walked);
  rig.act = [&t] {
    Grown(t)();
    t.Wait(1000);
  };
  // Each open item's container is as wide as the accordion's inside.
  rig.check = [a] {
    for (int64_t i = 0; i < a->ItemCount(); ++i) {
      const auto item = a->Item(i);
      if (!item->Expanded() || !item->ChildContainer()) continue;
      EXPECT_EQ(item->ChildContainer()->Width(), a->Width() - 2) << item->Caption().toStdString();
    }
  };
  return rig;
}

// ---- The Responsive window -------------------------------------------------------------------

// The window's rows, named by their place as the window opened; the window
// resized places each row's cells again.
Rig ResponsiveWindow(Walks& t) {
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndResponsive>(QStringLiteral("Responsive"));
  t.OpenWindow();
  KestovaResponsive* g = w->responsive();
  auto names = std::make_shared<std::map<const KestovaResponsiveRow*, QString>>();
  for (int64_t i = 0; i <= g->LastIndex(); ++i) (*names)[g->ItemAt(i).get()] = QStringLiteral("row%1").arg(i);
  EXPECT_GT(g->LastIndex(), 0) << "the window shows its rows";
  const auto first = g->ItemAt(0);
  first->ItemAt(0)->Container()->Resized = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [g, names] {
    auto row = fw::New<KestovaResponsiveRow>();
    row->Height(40);
    auto cell = fw::New<KestovaResponsiveCell>(Box(Added(), 100, 40), fw::Variant());
    cell->SizeExtraSmall(12);
    row->Add(cell);
    (*names)[row.get()] = Added();
    g->Add(row);
  };
  rig.subject.removeWalked = [g, first] { g->Remove(first); };
  rig.subject.removeEvery = [g] { g->RemoveAll(); };
  rig.subject.items = [g, names] {
    QStringList list;
    for (int64_t i = 0; i <= g->LastIndex(); ++i) list << (*names)[g->ItemAt(i).get()];
    return list;
  };
  rig.act = Grown(t);
  // Every standing row's cells are the grid's, placed one row below the other.
  rig.check = [g] {
    int top = -1;
    for (int64_t i = 0; i <= g->LastIndex(); ++i) {
      const auto row = g->ItemAt(i);
      if (row->LastIndex() < 0) continue;
      fw::DesktopContainer* box = row->ItemAt(0)->Container();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->parentWidget(), g->InnerContainer()) << "the row's content is embedded in the grid";
      EXPECT_GE(box->Top(), top) << "the rows stand one below the other";
      top = box->Top();
    }
  };
  return rig;
}

// ---- The PagePanel window --------------------------------------------------------------------

// The window's four pages, named by their place; the window resized sizes
// each page's view and content again.
Rig PagePanelWindow(Walks& t) {
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndPagePanel>(QStringLiteral("PagePanel"));
  t.OpenWindow();
  KestovaPagePanel* p = w->pageDemo();
  EXPECT_GT(p->LastIndex(), 0) << "the window shows its pages";
  for (int64_t i = 0; i <= p->LastIndex(); ++i) p->ItemAt(i)->Tag(fw::Variant(QStringLiteral("P%1").arg(i)));
  p->ItemAt(1)->Container()->Resized = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [p] {
    auto page = fw::New<KestovaPagePanelItem>(Box(Added(), 200, 150), KestovaPagePanelItem::Sizings::FillBoth);
    page->Tag(fw::Variant(Added()));
    p->Add(page);
  };
  TaggedItems(rig.subject, p, QStringLiteral("P1"));
  rig.act = Grown(t);
  rig.check = [p] {
    for (int64_t i = 0; i <= p->LastIndex(); ++i)
      if (KestovaScrollableArea* view = p->ItemAt(i)->View()) {
        EXPECT_EQ(view->Width(), p->Width()) << "each page's view is as wide as the panel";
      }
  };
  return rig;
}

// ---- The Layout window -----------------------------------------------------------------------

// The window's layout scales every control it recorded as the window is
// resized; the test container's Resized runs inside its pass. A control
// added is recorded and laid out from the handler, as the program does.
Rig LayoutWindow(Walks& t) {
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndLayout>(QStringLiteral("Layout"));
  t.OpenWindow();
  KestovaLayout* layout = w->KestovaLayout1();
  fw::DesktopContainer* walked = nullptr;
  for (auto* c : w->findChildren<fw::DesktopContainer*>())
    if (c->Name() == QStringLiteral("layoutTestContainer1")) walked = c;
  EXPECT_NE(walked, nullptr) << "the window holds its test container";
  if (!walked) return {};
  walked->Resized = [&t] { t.Raised(); };
  // The controls the layout records, by the names of the window.
  const auto recorded = [w, layout] {
    std::vector<fw::DesktopUIControl*> list;
    for (fw::DesktopUIControl* c : w->Controls())
      if (!fw::Closed(c) && layout->ObjectFromContents(c)) list.push_back(c);
    return list;
  };
  Rig rig;
  rig.subject.addItem = [w, layout] {
    auto* box = Box(Added(), 50, 50);
    box->Left(10);
    box->Top(100);
    w->AddControl(box);
    layout->Update();
    layout->Resize();
  };
  rig.subject.removeWalked = [held = QPointer<fw::DesktopContainer>(walked)] {
    if (held) held->Close();
  };
  rig.subject.removeEvery = [recorded] {
    for (fw::DesktopUIControl* c : recorded()) c->Close();
  };
  rig.subject.items = [w] {
    QStringList names;
    for (fw::DesktopUIControl* c : w->Controls())
      if (!fw::Closed(c)) names << (c->objectName().isEmpty() ? c->Name() : c->objectName());
    return names;
  };
  rig.act = Grown(t);
  // The test container, when it stands, is still the layout's.
  rig.check = [layout, held = QPointer<fw::DesktopContainer>(walked)] {
    if (!held || fw::Closed(held.data())) return;
    EXPECT_NE(layout->ObjectFromContents(held), nullptr) << "the layout records its test container";
  };
  return rig;
}


// ---- The Grid window -------------------------------------------------------------------------

// The grid's last row holds the window's cell controls: the grid scrolled
// down by its user's wheel until that row comes into view places them, and
// the row's container's Resized runs inside that walk.
Rig GridWindow(Walks& t) {
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndGrid>(QStringLiteral("Grid"));
  t.OpenWindow();
  KestovaGrid* grid = w->ggDemo();
  EXPECT_GT(grid->RowCount(), 1) << "the window fills its grid";
  w->rowContainer()->Resized = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [grid] {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Tag = fw::Variant(Added());
    grid->AddRow(row);
  };
  rig.subject.removeWalked = [grid] {
    for (int64_t i = 0; i < grid->RowCount(); ++i)
      if (grid->GetRow(i)->Tag.StringValue() == QStringLiteral("0")) return grid->RemoveRow(i);
  };
  rig.subject.removeEvery = [grid] { grid->RemoveAllRows(); };
  rig.subject.items = [grid] {
    QStringList names;
    for (int64_t i = 0; i < grid->RowCount(); ++i) names << grid->GetRow(i)->Tag.StringValue();
    return names;
  };
  rig.act = [&t, grid] {
    const QPointF at(grid->Width() / 2.0, grid->Height() / 2.0);
    realinput::Move(grid, at);
    for (int i = 0; i < 80 && t.raises == 0 && t.Window(); ++i) {
      realinput::Wheel(grid, at, QPoint(0, -120));
      t.Settle();
    }
  };
  return rig;
}

// ---- The Ribbon window -----------------------------------------------------------------------

// The window's sample ribbon with its user in the field it hosts in the
// Main tab's flexible group (fldTest), clicked into.
struct RibbonWindowRig {
  KestovaRibbon* ribbon = nullptr;
  fw::DesktopTextField* field = nullptr;
  // Handlers of the ribbon's TabChange once its window closed.
  std::shared_ptr<int> changesAfterClose = std::make_shared<int>(0);
};

RibbonWindowRig OpenRibbon(Walks& t) {
  RibbonWindowRig r;
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndRibbon>(QStringLiteral("Ribbon"));
  t.OpenWindow();
  r.ribbon = w->krDemo();
  for (auto* f : w->findChildren<fw::DesktopTextField*>())
    if (f->Name() == QStringLiteral("fldTest")) r.field = f;
  EXPECT_NE(r.field, nullptr) << "the window hosts its field";
  if (!r.field) return r;
  fw::DesktopTextField* field = r.field;
  EXPECT_TRUE(kestova::test::WaitFor([field] { return field->isVisible(); }, 5000)) << "the ribbon placed the field";
  const QPointF middle(field->Width() / 2.0, field->Height() / 2.0);
  realinput::Move(field, middle);
  realinput::Click(field, middle);
  EXPECT_TRUE(kestova::test::WaitFor([field] { return field->hasFocus(); }, 5000)) << "the click puts the user there";
  const QPointer<KestovaRibbon> held(r.ribbon);
  r.ribbon->TabChange.AddHandler([held, after = r.changesAfterClose] {
    if (!held || fw::Closed(held.data())) ++*after;
  });
  return r;
}

Subject RibbonTabs(KestovaRibbon* ribbon) {
  Subject s;
  s.addItem = [ribbon] { ribbon->AddTab(fw::New<KestovaRibbonTab>(Added())); };
  s.removeWalked = [ribbon] { ribbon->Remove(ribbon->Tab(0)); };
  RibbonTabNames(s, ribbon);
  return s;
}

// The user clicks the Edit tab: the Main tab's hosted controls hide, the
// field with the focus among them (its FocusLost), and the tab change is
// told only while the window stands.
Rig RibbonWindowTabChange(Walks& t) {
  const RibbonWindowRig r = OpenRibbon(t);
  if (!r.field) return {};
  r.field->FocusLost = [&t] { t.Raised(); };
  Rig rig{RibbonTabs(r.ribbon), Op::Keep(), {}, {}};
  KestovaRibbon* ribbon = r.ribbon;
  rig.act = [&t, ribbon] {
    const auto tab = ribbon->Tab(1);
    ASSERT_TRUE(tab && tab->bounds) << "the Edit tab is drawn";
    const QPointF at(tab->bounds->Left + tab->bounds->Width / 2, tab->bounds->Top + tab->bounds->Height / 2);
    realinput::Move(ribbon, at - QPointF(4, 0));
    realinput::Move(ribbon, at);
    realinput::Click(ribbon, at);
    t.Settle();
  };
  rig.closed = [after = r.changesAfterClose] { EXPECT_EQ(*after, 0) << "no tab change told once the window closed"; };
  return rig;
}

// The user narrows the window until the flexible group has no room for
// the field: it hides after the ribbon's paint, never inside it (its
// FocusLost).
Rig RibbonWindowNoRoom(Walks& t) {
  const RibbonWindowRig r = OpenRibbon(t);
  if (!r.field) return {};
  auto inPaint = std::make_shared<bool>(false);
  KestovaRibbon* ribbon = r.ribbon;
  r.field->FocusLost = [&t, ribbon, inPaint] {
    *inPaint = *inPaint || ribbon->IsPainting();
    t.Raised();
  };
  Rig rig{RibbonTabs(r.ribbon), Op::Keep(), {}, {}};
  rig.act = [&t] {
    const QSize now = t.Window()->size();
    ResizeByUser(t.Window(), 250, now.height());
    t.Settle();
  };
  rig.check = [field = QPointer<fw::DesktopTextField>(r.field), inPaint] {
    EXPECT_FALSE(*inPaint) << "the field hid after the ribbon's paint";
    if (field) {
      EXPECT_FALSE(field->isVisible()) << "no room for the field";
    }
  };
  return rig;
}

// ---- The Tour window -------------------------------------------------------------------------

// The user presses Highlight: the tour disables the window's controls, the
// button with the focus among them, for five seconds; at the end the
// controls get their states back, and the button the focus with its own
// (its FocusReceived), without the user doing anything meanwhile.
Rig TourWindowHighlightEnds(Walks& t) {
  auto* w = static_cast<WalksInWindow&>(t).Demo<wndTour>(QStringLiteral("Tour"));
  t.OpenWindow();
  fw::DesktopButton* button = w->buttonHighlight();
  const QPointF middle(button->Width() / 2.0, button->Height() / 2.0);
  realinput::Move(button, middle);
  realinput::Click(button, middle);
  t.Wait(1000);
  EXPECT_TRUE(w->tour().Active() || !w->buttonStart()->Enabled()) << "the highlight is up";
  EXPECT_FALSE(w->buttonStart()->Enabled()) << "the tour disabled the window's controls";
  button->FocusReceived = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [w] {
    auto* box = Box(Added(), 40, 20);
    box->Left(10);
    box->Top(10);
    w->AddControl(box);
  };
  rig.subject.removeWalked = [held = QPointer<fw::DesktopButton>(button)] {
    if (held) held->Close();
  };
  rig.subject.removeEvery = [w] { w->tour().Reset(); };
  rig.subject.items = [w] {
    QStringList names;
    for (fw::DesktopUIControl* control : w->Controls())
      if (!fw::Closed(control) && !control->objectName().isEmpty())
        names << control->objectName() + (control->Enabled() ? QString() : QStringLiteral(" (off)"));
    return names;
  };
  rig.op = Op::Enable();
  rig.act = [&t] { t.Wait(wndTour::kHighlightMilliseconds + 1000); };
  return rig;
}

const Case kCases[] = {
    {"KestovaAccordion_PositionPanels_InTheAccordionWindow", AccordionWindow},
    {"KestovaResponsive_positionItems_InTheResponsiveWindow", ResponsiveWindow},
    {"KestovaPagePanel_repositionContainers_InThePagePanelWindow", PagePanelWindow},
    {"KestovaLayout_resizeControls_InTheLayoutWindow", LayoutWindow},
    {"KestovaGrid_UpdateRects_InTheGridWindow", GridWindow},
    {"KestovaRibbon_rectsHide_InTheRibbonWindow", RibbonWindowTabChange},
    {"KestovaRibbon_hideUnplaced_InTheRibbonWindow", RibbonWindowNoRoom},
    {"KestovaTour_restoreControlStates_InTheTourWindow", TourWindowHighlightEnds},
};

TEST_P(WalksInWindow, TheWalkTakesItsOwnItemsAndKeepsTheRest) { Check(); }

INSTANTIATE_TEST_SUITE_P(EveryWindowWalk, WalksInWindow, ::testing::ValuesIn(Rows(kCases)), RowName);

}  // namespace
}  // namespace walks::inwindows
