// The walk table (Walks.h) over the walks of the accordion, the responsive
// grid, the layout, the page panels, the ribbon, the grid, the tour and the
// list boxes, each control alone on a shown window.

#include "tests/controls/walks/Walks.h"

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaWall.h"
#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaResponsive.h"
#include "controls/layout/KestovaResponsiveRow.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridCellControl.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourItem.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "framework/values/Locale.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/core/FreeAfterWaits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <memory>

namespace walks {
namespace {

// A control of T placed on its parent's area with its right and bottom
// edges held to the parent's: the window's resize resizes it.
template <typename T>
T* Anchored(Walks& t, int left, int top, int width, int height) {
  auto* control = new T;
  control->LockLeft(true);
  control->LockTop(true);
  control->LockRight(true);
  control->LockBottom(true);
  control->Left(left);
  control->Top(top);
  control->Width(width);
  control->Height(height);
  t.Window()->AddControl(control);
  return control;
}


// A click at p as a user's: the pointer led there first.
void ClickAt(QWidget* w, QPointF p) {
  realinput::Move(w, p - QPointF(4, 0));
  realinput::Move(w, p);
  QCoreApplication::processEvents();
  realinput::Click(w, p);
}

// Whether a control was closed (or is gone).
template <typename T>
bool ClosedOrGone(const QPointer<T>& w) {
  return !w || fw::Closed(w.data());
}

// ---- The accordion --------------------------------------------------------------------------

struct AccordionRig {
  KestovaAccordion* accordion = nullptr;
  std::vector<std::pair<QString, QPointer<fw::DesktopContainer>>> containers;
};

fw::Ref<KestovaAccordionItem> Fold(AccordionRig& r, const QString& caption) {
  auto* box = Box(caption, 298, 60);
  r.containers.emplace_back(caption, box);
  auto item = fw::New<KestovaAccordionItem>(caption, box);
  item->Expanded(true);
  return item;
}

Subject AccordionSubject(const std::shared_ptr<AccordionRig>& r, const QString& walked) {
  KestovaAccordion* a = r->accordion;
  Subject s;
  s.addItem = [r, a] { a->AddItem(Fold(*r, Added())); };
  CaptionedFolds(s, a, walked);
  return s;
}

// Four open items, A to D, unanimated, on the shown window: the list's
// storage is full, so an item added inside a walk moves it.
std::shared_ptr<AccordionRig> ThreeFolds(Walks& t, bool anchored) {
  auto r = std::make_shared<AccordionRig>();
  r->accordion = anchored ? Anchored<KestovaAccordion>(t, 10, 10, 300, 400) : t.Place<KestovaAccordion>(10, 10, 300, 400);
  r->accordion->Animated(false);
  for (const char* c : {"A", "B", "C", "D"}) r->accordion->AddItem(Fold(*r, QString::fromLatin1(c)));
  return r;
}

// A standing open item's container shows, below its header; a removed
// item's container is hidden.
std::function<void()> FoldsPlaced(const std::shared_ptr<AccordionRig>& r) {
  return [r] {
    KestovaAccordion* a = r->accordion;
    QStringList standing;
    for (int64_t i = 0; i < a->ItemCount(); ++i) standing << a->Item(i)->Caption();
    for (const auto& [name, box] : r->containers) {
      if (!box) continue;
      if (!standing.contains(name)) {
        EXPECT_FALSE(box->isVisible()) << name.toStdString() << " was removed: its container is hidden";
        continue;
      }
      const auto item = a->Item(standing.indexOf(name));
      if (!item->Expanded()) continue;
      EXPECT_TRUE(box->isVisible()) << name.toStdString() << " stands open: its container shows";
      EXPECT_EQ(box->Width(), a->Width() - 2) << name.toStdString() << " is as wide as the accordion";
    }
  };
}

Rig AccordionPositionPanels(Walks& t) {
  auto r = ThreeFolds(t, true);
  t.OpenWindow();
  // The first item's container, widened by the pass.
  r->containers[0].second->Resized = [&t] { t.Raised(); };
  Rig rig{AccordionSubject(r, QStringLiteral("A")), Op::Keep(), {}, FoldsPlaced(r)};
  rig.act = [&t] { ResizeByUser(t.Window(), 900, 650); };
  return rig;
}

// A field focused in the last item's container: its hiding runs FocusLost.
fw::DesktopContainer* FieldIn(Walks& t, fw::DesktopContainer* box) {
  auto* field = new fw::DesktopContainer;
  field->setFocusPolicy(Qt::StrongFocus);
  field->Left(4);
  field->Top(4);
  field->Width(80);
  field->Height(20);
  box->AddControl(field);
  (void)t;
  return field;
}

void FocusOn(QWidget* w) {
  w->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(kestova::test::WaitFor([w] { return w->hasFocus(); }, 5000)) << "the field takes the focus";
}

Rig AccordionRemoveAll(Walks& t) {
  auto r = ThreeFolds(t, false);
  fw::DesktopContainer* field = FieldIn(t, r->containers[3].second);
  t.OpenWindow();
  FocusOn(field);
  field->FocusLost = [&t] { t.Raised(); };
  Rig rig{AccordionSubject(r, QStringLiteral("D")), Op::RemoveAll(), {}, FoldsPlaced(r)};
  rig.act = [r] { r->accordion->RemoveAll(); };
  return rig;
}

Rig AccordionInsertItem(Walks& t) {
  auto r = ThreeFolds(t, false);
  t.OpenWindow();
  const auto inserted = Fold(*r, QStringLiteral("N"));
  // The new container's opening, as it is embedded in the open accordion.
  inserted->ChildContainer()->Opening = [&t] { t.Raised(); };
  Rig rig{AccordionSubject(r, QStringLiteral("B")), Op::Insert(QStringLiteral("N"), QStringLiteral("B"), 1),
          {}, FoldsPlaced(r)};
  rig.act = [r, inserted] { r->accordion->InsertItem(1, inserted); };
  return rig;
}

// Items A to D closed, animated: a press on B's header opens it, and the
// animation's last step raises ItemExpanded.
Rig AccordionAnimAction(Walks& t) {
  auto r = ThreeFolds(t, false);
  for (int64_t i = 0; i < r->accordion->ItemCount(); ++i) r->accordion->Item(i)->Expanded(false);
  r->accordion->Animated(true);
  t.OpenWindow();
  r->accordion->ItemExpanded = [&t](const KestovaAccordion::ItemRef&) { t.Raised(); };
  Rig rig{AccordionSubject(r, QStringLiteral("B")), Op::Keep(), {}, FoldsPlaced(r)};
  rig.act = [&t, r] {
    ClickAt(r->accordion, closewait::SecondHeader(r->accordion));
    t.Wait(1000);
  };
  return rig;
}

// ---- The responsive grid ---------------------------------------------------------------------

struct ResponsiveRig {
  KestovaResponsive* grid = nullptr;
  std::vector<std::pair<QString, QPointer<fw::DesktopContainer>>> containers;
  std::vector<fw::Ref<KestovaResponsiveRow>> rows;
};

fw::Ref<KestovaResponsiveRow> ResponsiveRowOf(ResponsiveRig& r, const QString& name, int cells = 1) {
  auto row = fw::New<KestovaResponsiveRow>();
  row->Tag(fw::Variant(name));
  row->Height(40);
  for (int i = 0; i < cells; ++i) {
    const QString cellName = cells == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(i);
    auto* box = Box(cellName, 100, 40);
    r.containers.emplace_back(cellName, box);
    auto cell = fw::New<KestovaResponsiveCell>(box, fw::Variant(cellName));
    cell->SizeExtraSmall(12 / cells);
    row->Add(cell);
  }
  r.rows.push_back(row);
  return row;
}

Subject ResponsiveSubject(const std::shared_ptr<ResponsiveRig>& r, const QString& walked) {
  KestovaResponsive* g = r->grid;
  Subject s;
  s.addItem = [r, g] { g->Add(ResponsiveRowOf(*r, Added())); };
  TaggedItems(s, g, walked);
  return s;
}

// A grid whose rows A to D are built as it opens (their content can be
// embedded only then), or before it opens (early); the list's storage is
// full.
std::shared_ptr<ResponsiveRig> ThreeResponsiveRows(Walks& t, bool early = false) {
  auto r = std::make_shared<ResponsiveRig>();
  r->grid = Anchored<KestovaResponsive>(t, 10, 10, 400, 400);
  const auto build = [r] {
    for (const char* c : {"A", "B", "C", "D"}) r->grid->Add(ResponsiveRowOf(*r, QString::fromLatin1(c)));
  };
  if (early) build();
  else r->grid->Opening = build;
  return r;
}

// Every standing row's cells are embedded in the grid and placed one below
// the other; a removed row's containers are closed.
std::function<void()> ResponsivePlaced(const std::shared_ptr<ResponsiveRig>& r, bool placed = true) {
  return [r, placed] {
    KestovaResponsive* g = r->grid;
    int top = -1;
    for (int64_t i = 0; i <= g->LastIndex(); ++i) {
      const auto row = g->ItemAt(i);
      for (int64_t k = 0; k <= row->LastIndex(); ++k) {
        fw::DesktopContainer* box = row->ItemAt(k)->Container();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), g->InnerContainer()) << "the row's content is embedded in the grid";
        if (!placed) continue;
        EXPECT_TRUE(box->isVisible());
        if (k > 0) continue;
        EXPECT_GT(box->Top(), top) << "the rows stand one below the other";
        top = box->Top();
      }
    }
    QStringList standing;
    for (int64_t i = 0; i <= g->LastIndex(); ++i)
      for (int64_t k = 0; k <= g->ItemAt(i)->LastIndex(); ++k) standing << g->ItemAt(i)->ItemAt(k)->Tag().StringValue();
    for (const auto& [name, box] : r->containers) {
      if (!standing.contains(name)) {
        EXPECT_TRUE(ClosedOrGone(box)) << name.toStdString() << " was removed: closed";
      }
    }
  };
}

Rig ResponsivePositionItems(Walks& t) {
  auto r = ThreeResponsiveRows(t);
  t.OpenWindow();
  r->containers[0].second->Resized = [&t] { t.Raised(); };
  Rig rig{ResponsiveSubject(r, QStringLiteral("A")), Op::Keep(), {}, ResponsivePlaced(r)};
  rig.act = [&t] { ResizeByUser(t.Window(), 900, 650); };
  return rig;
}

Rig ResponsiveRemoveAll(Walks& t) {
  auto r = ThreeResponsiveRows(t);
  t.OpenWindow();
  r->containers[0].second->Closing = [&t] { t.Raised(); };
  Rig rig{ResponsiveSubject(r, QStringLiteral("A")), Op::RemoveAll(), {}, ResponsivePlaced(r)};
  rig.act = [r] { r->grid->RemoveAll(); };
  return rig;
}

// The second row of two cells, removed: its close closes each cell.
Rig ResponsiveRowClose(Walks& t) {
  auto r = std::make_shared<ResponsiveRig>();
  r->grid = Anchored<KestovaResponsive>(t, 10, 10, 400, 400);
  r->grid->Opening = [r] {
    r->grid->Add(ResponsiveRowOf(*r, QStringLiteral("A")));
    r->grid->Add(ResponsiveRowOf(*r, QStringLiteral("B"), 2));
    r->grid->Add(ResponsiveRowOf(*r, QStringLiteral("C")));
  };
  t.OpenWindow();
  const auto closing = r->grid->ItemAt(1);
  r->containers[1].second->Closing = [&t] { t.Raised(); };
  Rig rig{{}, Op::Keep(), {}, {}};
  // The list walked is the closing row's cells: the handler adds one to the
  // row, removes the one closing, or empties the row.
  rig.subject.addItem = [r, closing] {
    auto* box = Box(Added(), 100, 40);
    r->containers.emplace_back(Added(), box);
    closing->Add(fw::New<KestovaResponsiveCell>(box, fw::Variant(Added())));
  };
  rig.subject.removeWalked = [closing] { closing->RemoveAt(0); };
  rig.subject.removeEvery = [closing] { closing->RemoveAll(); };
  rig.subject.items = [r] {
    QStringList names;
    for (int64_t i = 0; i <= r->grid->LastIndex(); ++i) names << r->grid->ItemAt(i)->Tag().StringValue();
    return names;
  };
  rig.op = Op::RemoveOne(QStringLiteral("B"));
  rig.act = [r, closing] { r->grid->Remove(closing); };
  rig.check = [&t, r, closing] {
    EXPECT_EQ(closing->LastIndex(), -1) << "the closed row holds no cell";
    // A cell a handler took out of the row before its turn is no longer
    // the row's, and stays open (a row's removal closes no cell).
    const Act act = t.GetParam().act;
    const bool emptied = act == Act::RemovesEveryItem || act == Act::AsksWhileTimerEmpties;
    for (const auto& [name, box] : r->containers) {
      if ((name == QStringLiteral("B.0") || (name == QStringLiteral("B.1") && !emptied)) || name == Added()) {
        EXPECT_TRUE(ClosedOrGone(box)) << name.toStdString() << " closed with its row";
      }
    }
  };
  return rig;
}

Rig ResponsiveAreaOpened(Walks& t) {
  auto r = ThreeResponsiveRows(t, true);
  r->containers[0].second->Opening = [&t] { t.Raised(); };
  Rig rig{ResponsiveSubject(r, QStringLiteral("A")), Op::Keep(), {}, ResponsivePlaced(r)};
  rig.act = [&t] { t.OpenWindow(); };
  return rig;
}

// A row of two cells added to the open grid: the first cell's container
// opens as it is embedded.
Rig ResponsiveInitializeRow(Walks& t) {
  auto r = ThreeResponsiveRows(t);
  t.OpenWindow();
  const auto added = ResponsiveRowOf(*r, QStringLiteral("E"), 2);
  r->containers[r->containers.size() - 2].second->Opening = [&t] { t.Raised(); };
  Rig rig{ResponsiveSubject(r, QStringLiteral("A")), Op::Keep(), {}, ResponsivePlaced(r)};
  // The new row is the grid's before its content is embedded.
  rig.op = Op::Keep();
  rig.act = [r, added] { r->grid->Add(added); };
  return rig;
}

// ---- The layout ------------------------------------------------------------------------------

struct LayoutRig {
  fw::DesktopContainer* view = nullptr;
  std::unique_ptr<KestovaLayout> layout;
  std::vector<QPointer<fw::DesktopContainer>> boxes;
};

Rig LayoutResizeControls(Walks& t) {
  auto r = std::make_shared<LayoutRig>();
  r->view = Anchored<fw::DesktopContainer>(t, 10, 10, 400, 300);
  // Four, so that the pass order's storage is full.
  for (int i = 0; i < 4; ++i) {
    auto* box = Box(QString(QChar('A' + i)), 80, 50);
    box->Left(10 + 95 * i);
    box->Top(10);
    r->view->AddControl(box);
    r->boxes.emplace_back(box);
  }
  t.OpenWindow();
  r->layout = std::make_unique<KestovaLayout>(r->view);
  r->boxes[0]->Resized = [&t] { t.Raised(); };
  Rig rig;
  KestovaLayout* layout = r->layout.get();
  rig.subject.addItem = [r, layout] {
    auto* box = Box(Added(), 50, 50);
    box->Left(10);
    box->Top(100);
    r->view->AddControl(box);
    r->boxes.emplace_back(box);
    // Recorded and applied from the handler: the pass order is built anew.
    layout->Update();
    layout->Resize();
  };
  rig.subject.removeWalked = [r] { r->boxes[0]->Close(); };
  rig.subject.removeEvery = [r] {
    for (const auto& box : r->boxes)
      if (box) box->Close();
  };
  rig.subject.items = [r] {
    QStringList names;
    for (fw::DesktopUIControl* c : r->view->Controls())
      if (!fw::Closed(c)) names << c->objectName();
    return names;
  };
  rig.act = [&t] { ResizeByUser(t.Window(), 1200, 900); };
  rig.check = [r, layout] {
    // Every standing recorded control stands where the last ratios put it.
    for (const auto& box : r->boxes) {
      if (!box || fw::Closed(box)) continue;
      const auto record = layout->ObjectFromContents(box);
      if (!record) continue;
      EXPECT_EQ(box->Width(), int(record->OriginalBounds().Width * layout->CurrentWidthRatio()))
          << box->objectName().toStdString() << " is scaled by the last pass";
    }
  };
  return rig;
}

// ---- The page panel --------------------------------------------------------------------------

struct PagesRig {
  KestovaPagePanel* panel = nullptr;
  std::vector<std::pair<QString, QPointer<fw::DesktopContainer>>> contents;
};

fw::Ref<KestovaPagePanelItem> PageOf(PagesRig& r, const QString& name) {
  auto* box = Box(name, 200, 150);
  r.contents.emplace_back(name, box);
  auto page = fw::New<KestovaPagePanelItem>(box, KestovaPagePanelItem::Sizings::FillBoth);
  page->Tag(fw::Variant(name));
  return page;
}

Subject PagesSubject(const std::shared_ptr<PagesRig>& r, const QString& walked) {
  KestovaPagePanel* p = r->panel;
  Subject s;
  s.addItem = [r, p] { p->Add(PageOf(*r, Added())); };
  TaggedItems(s, p, walked);
  return s;
}

std::shared_ptr<PagesRig> ThreePages(Walks& t, bool early = false) {
  auto r = std::make_shared<PagesRig>();
  r->panel = Anchored<KestovaPagePanel>(t, 10, 10, 300, 200);
  const auto build = [r] {
    for (const char* c : {"P0", "P1", "P2"}) r->panel->Add(PageOf(*r, QString::fromLatin1(c)));
  };
  if (early) build();
  else r->panel->Opening = build;
  return r;
}

// A removed page's content is closed; a standing page's is not, and its
// view stands where its place and the selection put it.
std::function<void()> PagesPlaced(const std::shared_ptr<PagesRig>& r) {
  return [r] {
    KestovaPagePanel* p = r->panel;
    QStringList standing;
    for (int64_t i = 0; i <= p->LastIndex(); ++i) standing << p->ItemAt(i)->Tag().StringValue();
    for (const auto& [name, box] : r->contents)
      EXPECT_EQ(ClosedOrGone(box), !standing.contains(name))
          << name.toStdString() << (standing.contains(name) ? " stands: open" : " was removed: closed");
  };
}

Rig PagePanelRemoveAt(Walks& t) {
  auto r = ThreePages(t);
  t.OpenWindow();
  r->contents[1].second->Closing = [&t] { t.Raised(); };
  Rig rig{PagesSubject(r, QStringLiteral("P1")), Op::RemoveOne(QStringLiteral("P1")), {}, PagesPlaced(r)};
  rig.act = [r] { r->panel->RemoveAt(1); };
  return rig;
}

Rig PagePanelRemoveAll(Walks& t) {
  auto r = ThreePages(t);
  t.OpenWindow();
  // The last page goes first.
  r->contents[2].second->Closing = [&t] { t.Raised(); };
  Rig rig{PagesSubject(r, QStringLiteral("P2")), Op::RemoveAll(), {}, PagesPlaced(r)};
  rig.act = [r] { r->panel->RemoveAll(); };
  return rig;
}

Rig PagePanelOnOpening(Walks& t) {
  auto r = ThreePages(t, true);
  r->contents[0].second->Opening = [&t] { t.Raised(); };
  Rig rig{PagesSubject(r, QStringLiteral("P0")), Op::Keep(), {}, PagesPlaced(r)};
  rig.act = [&t] { t.OpenWindow(); };
  return rig;
}

Rig PagePanelRepositionContainers(Walks& t) {
  auto r = ThreePages(t);
  t.OpenWindow();
  r->contents[0].second->Resized = [&t] { t.Raised(); };
  Rig rig{PagesSubject(r, QStringLiteral("P0")), Op::Keep(), {}, PagesPlaced(r)};
  rig.act = [&t] { ResizeByUser(t.Window(), 900, 650); };
  const auto placed = rig.check;
  rig.check = [r, placed] {
    placed();
    KestovaPagePanel* p = r->panel;
    for (int64_t i = 0; i <= p->LastIndex(); ++i) {
      KestovaScrollableArea* view = p->ItemAt(i)->View();
      if (!view) continue;
      EXPECT_EQ(view->Width(), p->Width()) << "each page's view is as wide as the panel";
    }
  };
  return rig;
}

// ---- The framework's page panel, under the tab panel ------------------------------------------

struct TabsRig {
  fw::DesktopTabPanel* tabs = nullptr;
};

// Each page holds one container named after it, anchored to the page.
fw::DesktopContainer* PutOnPanel(fw::DesktopTabPanel* tabs, int panel, const QString& name) {
  auto* box = Box(name, 100, 50);
  box->LockLeft(true);
  box->LockRight(true);
  box->Left(5);
  box->Top(5);
  tabs->AddControlToPanel(panel, box);
  return box;
}

Subject TabsSubject(fw::DesktopTabPanel* tabs, const QString& walked) {
  const auto nameOf = [tabs](int i) -> QString {
    for (QObject* child : tabs->PageSurface(i)->children())
      if (auto* c = dynamic_cast<fw::DesktopContainer*>(child); c && !fw::Closed(c)) return c->objectName();
    return QStringLiteral("-");
  };
  Subject s;
  s.addItem = [tabs] {
    tabs->AddPanel(Added());
    PutOnPanel(tabs, tabs->PanelCount() - 1, Added());
  };
  s.removeWalked = [tabs, nameOf, walked] {
    for (int i = 0; i < tabs->PanelCount(); ++i)
      if (nameOf(i) == walked) return tabs->RemovePanelAt(i);
  };
  s.removeEvery = [tabs] {
    while (tabs->PanelCount() > 0) tabs->RemovePanelAt(tabs->PanelCount() - 1);
  };
  s.items = [tabs, nameOf] {
    QStringList names;
    for (int i = 0; i < tabs->PanelCount(); ++i) names << nameOf(i);
    return names;
  };
  return s;
}

fw::DesktopTabPanel* ThreeTabs(Walks& t) {
  auto* tabs = Anchored<fw::DesktopTabPanel>(t, 10, 10, 300, 200);
  tabs->TabDefinition(QStringLiteral("T0\nT1\nT2"));
  for (int i = 0; i < 3; ++i) PutOnPanel(tabs, i, QStringLiteral("P%1").arg(i));
  return tabs;
}

fw::DesktopContainer* OnPanel(fw::DesktopTabPanel* tabs, int panel) {
  for (QObject* child : tabs->PageSurface(panel)->children())
    if (auto* c = dynamic_cast<fw::DesktopContainer*>(child)) return c;
  return nullptr;
}

std::function<void()> TabsInStep(fw::DesktopTabPanel* tabs) {
  return [tabs] {
    QStringList captions;
    for (int i = 0; i < tabs->PanelCount(); ++i) captions << tabs->CaptionAt(i);
    for (int i = 0; i < tabs->PanelCount(); ++i) {
      fw::DesktopContainer* c = OnPanel(tabs, i);
      if (!c) continue;
      const QString name = c->objectName();
      EXPECT_EQ(tabs->CaptionAt(i), name == Added() ? Added() : QStringLiteral("T") + name.mid(1))
          << "each tab names its own page";
    }
  };
}

Rig TabPanelRemovePanelAt(Walks& t) {
  fw::DesktopTabPanel* tabs = ThreeTabs(t);
  t.OpenWindow();
  OnPanel(tabs, 1)->Closing = [&t] { t.Raised(); };
  Rig rig{TabsSubject(tabs, QStringLiteral("P1")), Op::RemoveOne(QStringLiteral("P1")), {}, TabsInStep(tabs)};
  rig.act = [tabs] { tabs->RemovePanelAt(1); };
  return rig;
}

Rig TabPanelLayoutPages(Walks& t) {
  fw::DesktopTabPanel* tabs = ThreeTabs(t);
  t.OpenWindow();
  OnPanel(tabs, 0)->Resized = [&t] { t.Raised(); };
  Rig rig{TabsSubject(tabs, QStringLiteral("P0")), Op::Keep(), {}, TabsInStep(tabs)};
  rig.act = [&t] { ResizeByUser(t.Window(), 900, 650); };
  return rig;
}

// ---- The ribbon -----------------------------------------------------------------------------

// Tabs Home and Insert; Home's group hosts a field, Insert's a container.
struct RibbonRig {
  KestovaRibbon* ribbon = nullptr;
  fw::DesktopContainer* field = nullptr;
  fw::DesktopContainer* hosted = nullptr;
  KestovaRibbon::TabRef home, insert;
};

fw::Ref<KestovaRibbonTab> TabHosting(const QString& caption, KestovaRibbon::ItemRef item) {
  auto tab = fw::New<KestovaRibbonTab>(caption);
  auto group = fw::New<KestovaRibbonGroup>(caption);
  group->AddItem(item);
  tab->AddGroup(group);
  return tab;
}

std::shared_ptr<RibbonRig> TwoTabs(Walks& t) {
  auto r = std::make_shared<RibbonRig>();
  r->ribbon = t.Place<KestovaRibbon>(10, 10, 500, 110);
  r->field = Box(QStringLiteral("field"), 80, 22);
  r->field->setFocusPolicy(Qt::StrongFocus);
  r->hosted = Box(QStringLiteral("hosted"), 60, 40);
  r->home = TabHosting(QStringLiteral("Home"), fw::New<KestovaRibbonControl>(r->field, 50));
  r->insert = TabHosting(QStringLiteral("Insert"), fw::New<KestovaRibbonContainer>(r->hosted));
  r->ribbon->AddTab(r->home);
  r->ribbon->AddTab(r->insert);
  r->ribbon->SelectedTab(r->home);
  t.OpenWindow();
  return r;
}

Subject RibbonSubject(const std::shared_ptr<RibbonRig>& r, const KestovaRibbon::TabRef& walked) {
  KestovaRibbon* ribbon = r->ribbon;
  Subject s;
  s.addItem = [ribbon] { ribbon->AddTab(fw::New<KestovaRibbonTab>(Added())); };
  s.removeWalked = [ribbon, walked] { ribbon->Remove(walked); };
  RibbonTabNames(s, ribbon);
  return s;
}

// The selected tab removed while its hosted field holds the focus: the
// field hides, and its FocusLost runs.
Rig RibbonRemoveAt(Walks& t) {
  auto r = TwoTabs(t);
  EXPECT_TRUE(kestova::test::WaitFor([r] { return r->field->isVisible(); }, 5000)) << "the hosted field is placed";
  FocusOn(r->field);
  r->field->FocusLost = [&t] { t.Raised(); };
  Rig rig{RibbonSubject(r, r->home), Op::RemoveOne(QStringLiteral("Home")), {}, {}};
  rig.act = [r] { r->ribbon->Remove(r->home); };
  return rig;
}

// Every tab removed while Home's hosted field holds the focus: the field
// hides, and its FocusLost runs; a tab its handler adds stays.
Rig RibbonRemoveAll(Walks& t) {
  auto r = TwoTabs(t);
  EXPECT_TRUE(kestova::test::WaitFor([r] { return r->field->isVisible(); }, 5000)) << "the hosted field is placed";
  FocusOn(r->field);
  r->field->FocusLost = [&t] { t.Raised(); };
  Rig rig{RibbonSubject(r, r->home), Op::RemoveAll(), {}, {}};
  rig.act = [r] { r->ribbon->RemoveAll(); };
  return rig;
}

// Insert selected: its hosted container is placed after the paint, and its
// Resized runs.
Rig RibbonRectsUpdate(Walks& t) {
  auto r = TwoTabs(t);
  r->hosted->Resized = [&t] { t.Raised(); };
  Rig rig{RibbonSubject(r, r->insert), Op::Keep(), {}, {}};
  rig.act = [&t, r] {
    r->ribbon->SelectedTab(r->insert);
    t.Settle();
  };
  return rig;
}

// A group as wide as the content holds a field of 320 points that needs
// 300, focused, on an anchored ribbon; the user narrows the window until
// the group has no room for it: the field hides once the paint has found
// that, never inside the paint, and its FocusLost runs.
Rig RibbonHideUnplaced(Walks& t) {
  auto r = std::make_shared<RibbonRig>();
  r->ribbon = Anchored<KestovaRibbon>(t, 10, 10, 700, 110);
  r->field = Box(QStringLiteral("field"), 320, 22);
  r->field->setFocusPolicy(Qt::StrongFocus);
  r->home = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
  auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Home"));
  group->Width(QStringLiteral("100%"));
  group->AddItem(fw::New<KestovaRibbonControl>(r->field, 300));
  r->home->AddGroup(group);
  r->insert = TabHosting(QStringLiteral("Insert"), fw::New<KestovaRibbonControl>(Box(QStringLiteral("other"), 40, 22), 40));
  r->ribbon->AddTab(r->home);
  r->ribbon->AddTab(r->insert);
  r->ribbon->SelectedTab(r->home);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([r] { return r->field->isVisible(); }, 5000)) << "the hosted field is placed";
  FocusOn(r->field);
  auto inPaint = std::make_shared<bool>(false);
  r->field->FocusLost = [&t, r, inPaint] {
    *inPaint = *inPaint || r->ribbon->IsPainting();
    t.Raised();
  };
  Rig rig{RibbonSubject(r, r->home), Op::Keep(), {}, {}};
  rig.act = [&t] {
    ResizeByUser(t.Window(), 300, 600);
    t.Settle();
  };
  rig.check = [r, inPaint] {
    EXPECT_FALSE(*inPaint) << "the field hid after the ribbon's paint, not inside it";
    EXPECT_FALSE(r->field->isVisible()) << "the field the group has no room for is hidden";
  };
  return rig;
}

// ---- The grid ---------------------------------------------------------------------------------

struct GridRig {
  KestovaGrid* grid = nullptr;
  fw::DesktopContainer* field = nullptr;
};

fw::Ref<KestovaGridRow> GridRowOf(const QString& name) {
  auto row = fw::New<KestovaGridRow>(nullptr, -1);
  row->Value(QStringLiteral("v"), name);
  return row;
}

// Rows r0 to r3 (or more); r1 shows a field in its "c" cell, which holds
// the focus.
std::shared_ptr<GridRig> GridWithAField(Walks& t, int rows = 4) {
  auto r = std::make_shared<GridRig>();
  r->grid = t.Place<KestovaGrid>(10, 10, 300, 300);
  r->grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("150")));
  r->grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("100")));
  for (int i = 0; i < rows; ++i) r->grid->AddRow(GridRowOf(QStringLiteral("r%1").arg(i)));
  r->field = t.Place<fw::DesktopContainer>(600, 500, 60, 20);
  r->field->setFocusPolicy(Qt::StrongFocus);
  r->grid->GetRow(1)->Value(QStringLiteral("c"), KestovaGridCellControl::Of(r->field));
  t.OpenWindow();
  r->grid->UpdateRows();
  EXPECT_TRUE(kestova::test::WaitFor([r] { return r->field->Parent() == static_cast<fw::ControlParent*>(r->grid); },
                                     5000))
      << "the grid placed the field in its cell";
  FocusOn(r->field);
  return r;
}

Subject GridSubject(KestovaGrid* grid) {
  Subject s;
  s.addItem = [grid] { grid->AddRow(GridRowOf(Added())); };
  s.removeWalked = [grid] {
    for (int64_t i = 0; i < grid->RowCount(); ++i)
      if (grid->GetRow(i)->Value(QStringLiteral("v")).StringValue() == QStringLiteral("r1")) return grid->RemoveRow(i);
  };
  s.removeEvery = [grid] { grid->RemoveAllRows(); };
  s.items = [grid] {
    QStringList names;
    for (int64_t i = 0; i < grid->RowCount(); ++i) names << grid->GetRow(i)->Value(QStringLiteral("v")).StringValue();
    return names;
  };
  return s;
}

Rig GridRemoveAllRows(Walks& t) {
  auto r = GridWithAField(t);
  r->field->FocusLost = [&t] { t.Raised(); };
  Rig rig{GridSubject(r->grid), Op::RemoveAll(), {}, {}};
  rig.act = [r] { r->grid->RemoveAllRows(); };
  rig.check = [r] { EXPECT_FALSE(r->field->isVisible()) << "the removed row's field is hidden"; };
  return rig;
}

Rig GridRemoveRow(Walks& t) {
  auto r = GridWithAField(t);
  r->field->FocusLost = [&t] { t.Raised(); };
  Rig rig{GridSubject(r->grid), Op::RemoveOne(QStringLiteral("r1")), {}, {}};
  rig.act = [r] { r->grid->RemoveRow(int64_t(1)); };
  rig.check = [r] { EXPECT_FALSE(r->field->isVisible()) << "the removed row's field is hidden"; };
  return rig;
}

// Thirty rows scrolled by the wheel: r1 leaves the view, and its field
// hides as the controls are placed again (FocusLost).
Rig GridUpdateRects(Walks& t) {
  auto r = GridWithAField(t, 30);
  r->field->FocusLost = [&t] { t.Raised(); };
  Rig rig{GridSubject(r->grid), Op::Keep(), {}, {}};
  rig.act = [&t, r] {
    realinput::Move(r->grid, QPointF(60, 120));
    for (int i = 0; i < 3; ++i) realinput::Wheel(r->grid, QPointF(60, 120), QPoint(0, -120));
    t.Settle();
  };
  return rig;
}

// r1's cell given another control while its field holds the focus: the
// field leaves the cell once the paint has found the change, never inside
// the paint, and its FocusLost runs.
Rig GridHideLeftCellControls(Walks& t) {
  auto r = GridWithAField(t);
  auto* other = t.Place<fw::DesktopContainer>(600, 540, 60, 20);
  auto inPaint = std::make_shared<bool>(false);
  r->field->FocusLost = [&t, r, inPaint] {
    *inPaint = *inPaint || r->grid->IsPainting();
    t.Raised();
  };
  Rig rig{GridSubject(r->grid), Op::Keep(), {}, {}};
  rig.act = [&t, r, other] {
    r->grid->GetRow(1)->Value(QStringLiteral("c"), KestovaGridCellControl::Of(other));
    r->grid->UpdateRows();
    t.Settle();
  };
  rig.check = [r, inPaint] {
    EXPECT_FALSE(*inPaint) << "the field left its cell after the grid's paint, not inside it";
    EXPECT_FALSE(r->field->isVisible()) << "the field no cell shows is hidden";
  };
  return rig;
}

// ---- The tour --------------------------------------------------------------------------------

// Three controls of the window, the first a field holding the focus; the
// tour disabled them as it started, and its reset gives each its state
// back: the field's comes with the focus, and its FocusReceived runs.
Rig TourRestoreControlStates(Walks& t) {
  auto* field = t.Place<fw::DesktopTextField>(20, 20, 100, 24);
  field->setObjectName(QStringLiteral("field"));
  auto* b = t.Place<fw::DesktopCanvas>(20, 80, 100, 30);
  b->setObjectName(QStringLiteral("B"));
  auto* c = t.Place<fw::DesktopCanvas>(20, 140, 100, 30);
  c->setObjectName(QStringLiteral("C"));
  auto tour = std::make_shared<fw::Ref<KestovaTour>>(fw::New<KestovaTour>(t.Window()));
  (*tour)->Add(fw::New<KestovaTourItem>(b, QStringLiteral("Title"), QStringLiteral("Message")));
  t.OpenWindow();
  FocusOn(field);
  (*tour)->Start();
  t.Wait(1000);
  EXPECT_FALSE(b->Enabled()) << "the tour disabled the window's controls";
  field->FocusReceived = [&t] { t.Raised(); };
  fw::DesktopWindow* window = t.Window();
  Rig rig;
  rig.subject.addItem = [&t] { t.Place<fw::DesktopCanvas>(200, 20, 50, 30)->setObjectName(Added()); };
  rig.subject.removeWalked = [field] { field->Close(); };
  rig.subject.removeEvery = [tour] { (*tour)->Reset(); };
  rig.subject.items = [window] {
    QStringList names;
    for (fw::DesktopUIControl* control : window->Controls())
      if (!fw::Closed(control) && !control->objectName().isEmpty())
        names << control->objectName() + (control->Enabled() ? QString() : QStringLiteral(" (off)"));
    return names;
  };
  rig.act = [&t, tour] {
    (*tour)->Reset();
    t.Wait(1000);
  };
  // Every standing control has its own state back.
  rig.op = Op::Enable();
  rig.check = [window, tour] {
    for (fw::DesktopUIControl* control : window->Controls()) {
      if (!fw::Closed(control) && !control->objectName().isEmpty()) {
        EXPECT_TRUE(control->Enabled()) << control->objectName().toStdString() << " is enabled again";
      }
    }
    *tour = nullptr;
  };
  return rig;
}

// ---- The list boxes --------------------------------------------------------------------------

// Rows d, b, c, a, sorted by a press on the heading; the comparison handler
// is raised for each pair.
Rig ListBoxSort(Walks& t) {
  auto* list = t.Place<fw::DesktopListBox>(10, 10, 300, 200);
  list->ColumnCount(1);
  list->HasHeader(true);
  list->HeaderAt(0, QStringLiteral("Name"));
  for (const char* c : {"d", "b", "c", "a"}) list->AddRow(QString::fromLatin1(c));
  t.OpenWindow();
  auto compared = std::make_shared<QString>();
  list->RowComparison = [&t, list, compared](int64_t row1, int64_t, int, int&) {
    if (compared->isEmpty() && row1 >= 0 && row1 < list->RowCount()) *compared = list->CellTextAt(row1, 0);
    t.Raised();
    return false;
  };
  Rig rig;
  rig.subject.addItem = [list] { list->AddRow(Added()); };
  rig.subject.removeWalked = [list, compared] {
    for (int64_t i = 0; i < list->RowCount(); ++i)
      if (list->CellTextAt(i, 0) == *compared) return list->RemoveRowAt(i);
  };
  rig.subject.removeEvery = [list] { list->RemoveAllRows(); };
  rig.subject.items = [list] {
    QStringList names;
    for (int64_t i = 0; i < list->RowCount(); ++i) names << list->CellTextAt(i, 0);
    return names;
  };
  rig.op = Op::Sort();
  rig.act = [list] { ClickAt(list, QPointF(40, 8)); };
  return rig;
}

Rig StyledListBoxSort(Walks& t) {
  auto* list = t.Place<KestovaListbox>(10, 10, 300, 200);
  list->ColumnCount(1);
  list->Heading(0, QStringLiteral("Name"));
  for (const char* c : {"d", "b", "c", "a"}) list->AddRow(QString::fromLatin1(c));
  t.OpenWindow();
  auto compared = std::make_shared<QString>();
  list->CompareRows = [&t, list, compared](int64_t row1, int64_t, int, int&) {
    if (compared->isEmpty() && row1 >= 0 && row1 < list->ListCount()) *compared = list->Cell(row1, 0);
    t.Raised();
    return false;
  };
  Rig rig;
  rig.subject.addItem = [list] { list->AddRow(Added()); };
  rig.subject.removeWalked = [list, compared] {
    for (int64_t i = 0; i < list->ListCount(); ++i)
      if (list->Cell(i, 0) == *compared) return list->RemoveRow(i);
  };
  rig.subject.removeEvery = [list] { list->DeleteAllRows(); };
  rig.subject.items = [list] {
    QStringList names;
    for (int64_t i = 0; i < list->ListCount(); ++i) names << list->Cell(i, 0);
    return names;
  };
  rig.op = Op::Sort();
  rig.act = [list] { ClickAt(list, QPointF(40, 10)); };
  return rig;
}

// ---- The tooltip ----------------------------------------------------------------------------

// Items for canvases A to C, each with a content container; an item's close
// hides it (ItemHidden) and closes its content.
struct TooltipRig {
  std::unique_ptr<KestovaTooltip> tooltip = std::make_unique<KestovaTooltip>();
  std::vector<std::pair<fw::Ref<KestovaTooltipItem>, QString>> names;
};

fw::Ref<KestovaTooltipItem> TipFor(Walks& t, TooltipRig& r, const QString& name, int at) {
  auto* canvas = t.Place<fw::DesktopCanvas>(20 + 90 * at, 20, 80, 30);
  canvas->setObjectName(name);
  auto item = fw::New<KestovaTooltipItem>(canvas, Box(name, 120, 40));
  r.names.emplace_back(item, name);
  return item;
}

std::shared_ptr<TooltipRig> ThreeTips(Walks& t) {
  auto r = std::make_shared<TooltipRig>();
  for (int i = 0; i < 3; ++i) r->tooltip->Add(TipFor(t, *r, QString(QChar('A' + i)), i));
  t.OpenWindow();
  return r;
}

Subject TooltipSubject(Walks& t, const std::shared_ptr<TooltipRig>& r, const QString& walked) {
  KestovaTooltip* tip = r->tooltip.get();
  const auto nameOf = [r](const fw::Ref<KestovaTooltipItem>& item) {
    for (const auto& [i, name] : r->names)
      if (i == item) return name;
    return QStringLiteral("?");
  };
  Subject s;
  s.addItem = [&t, r, tip] { tip->Add(TipFor(t, *r, Added(), 5)); };
  s.removeWalked = [tip, nameOf, walked] {
    for (int64_t i = 0; i <= tip->LastIndex(); ++i)
      if (nameOf(tip->Item(i)) == walked) return tip->RemoveAt(i);
  };
  s.removeEvery = [tip] { tip->RemoveAll(); };
  s.items = [tip, nameOf] {
    QStringList names;
    for (int64_t i = 0; i <= tip->LastIndex(); ++i) names << nameOf(tip->Item(i));
    return names;
  };
  return s;
}

Rig TooltipRemoveAt(Walks& t) {
  auto r = ThreeTips(t);
  r->tooltip->ItemHidden = [&t](const fw::Ref<KestovaTooltipItem>&) { t.Raised(); };
  Rig rig{TooltipSubject(t, r, QStringLiteral("B")), Op::RemoveOne(QStringLiteral("B")), {}, {}};
  rig.act = [r] { r->tooltip->RemoveAt(1); };
  rig.check = [r] {};  // holds the tooltip until the row is through
  return rig;
}

Rig TooltipRemoveAll(Walks& t) {
  auto r = ThreeTips(t);
  r->tooltip->ItemHidden = [&t](const fw::Ref<KestovaTooltipItem>&) { t.Raised(); };
  Rig rig{TooltipSubject(t, r, QStringLiteral("A")), Op::RemoveAll(), {}, {}};
  rig.act = [r] { r->tooltip->RemoveAll(); };
  rig.check = [r] {};
  return rig;
}

// ---- The wall --------------------------------------------------------------------------------

// Items A to D; emptied, each item closes (its Closing runs) and every item
// goes, those a handler added too.
Rig WallRemoveAll(Walks& t) {
  auto* wall = t.Place<KestovaWall>(10, 10, 400, 300);
  wall->Animated(false);
  std::vector<fw::DesktopContainer*> boxes;
  for (int i = 0; i < 4; ++i) {
    boxes.push_back(Box(QString(QChar('A' + i)), 80, 40));
    wall->AddItem(boxes.back(), true);
  }
  t.OpenWindow();
  boxes.back()->Closing = [&t] { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [wall] { wall->AddItem(Box(Added(), 80, 40), true); };
  rig.subject.removeWalked = [wall] {
    for (int64_t i = 0; i < wall->ItemCount(); ++i)
      if (wall->Item(i) && wall->Item(i)->objectName() == QStringLiteral("D")) return wall->RemoveItem(i);
  };
  rig.subject.removeEvery = [wall] { wall->RemoveAll(); };
  rig.subject.items = [wall] {
    QStringList names;
    for (int64_t i = 0; i < wall->ItemCount(); ++i) names << (wall->Item(i) ? wall->Item(i)->objectName() : QString());
    return names;
  };
  rig.op = Op::Empty();
  rig.act = [wall] { wall->RemoveAll(); };
  return rig;
}


// ---- The scheduling calendar -----------------------------------------------------------------

// US English for the row's life, as the calendar's own tests run.
struct InUSEnglish {
  InUSEnglish() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
  }
  ~InUSEnglish() {
    fw::Locale::SetCurrent(nullptr);
    QLocale::setDefault(previous);
  }
  QLocale previous;
};

// The 12th's occurrence dragged by its user to Thursday the 14th.
void DragTwelfthToFourteenth(KestovaVuvOzodorav* cal) {
  using calendartest::At;
  using Access = KestovaVuvOzodoravTestAccess;
  const auto& layout = Access::LayoutOf(*cal);
  std::optional<fw::Rect> segment, target;
  for (size_t i = 0; i < layout.eventSegmentEvents.size(); ++i)
    if (layout.eventSegmentEvents[i]->StartDateTime()->SQLDateTime() == At("2024-03-12 09:00")->SQLDateTime())
      segment = layout.eventSegmentBounds[i];
  for (const auto& c : layout.cells)
    if (*c.date == *At("2024-03-14")) target = c.bounds;
  ASSERT_TRUE(segment && target) << "the 12th's occurrence and the 14th are laid out";
  const QPointF from(segment->Left + segment->Width / 2, segment->Top + segment->Height / 2);
  const QPointF to(target->Left + target->Width / 2, target->Top + target->Height - 5);
  realinput::Move(cal, from);
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, to);
  realinput::Release(cal, to);
}

// A weekly series "s" on Tuesdays from 5 March 2024 to 2 April, dragged
// with the whole series: each chosen day moves with it, one at a time,
// each write raising the series' Changed.
KestovaVuvOzodorav* WeeklyCalendar(Walks& t, const fw::Ref<KestovaVuvOzodoravEvent>& series) {
  using calendartest::At;
  auto* cal = t.Place<KestovaVuvOzodorav>(0, 0, 800, 560);
  cal->FirstDayOfWeek(1);
  cal->ViewMode(KestovaVuvOzodorav::CalendarViews::Month);
  cal->DisplayDate(At("2024-03-15 10:30"));
  cal->TimeMarkerVisible(false);
  series->RecurrenceFrequency(KestovaVuvOzodoravEvent::RecurrenceFrequencies::Weekly);
  series->SetRecurrenceWeekday(3, true);
  series->RecurrenceEndDateTime(At("2024-04-02 23:00"));
  series->IsDraggable(true);
  cal->AddEvent(series);
  cal->EventMoved = [](const KestovaVuvOzodorav::EventRef&, const KestovaVuvOzodorav::DateRef&,
                       const KestovaVuvOzodorav::DateRef&, bool& applyToSeries) {
    applyToSeries = true;
    return false;
  };
  return cal;
}

// The Tuesday series dragged to Thursday: the handler raised by the first
// of its day writes. The series recurs on Thursdays alone, from the 7th,
// whatever the handler did, the window's close and a throw included.
Rig CalendarWeekdaysShifted(Walks& t) {
  auto english = std::make_shared<InUSEnglish>();
  const auto series = calendartest::HourAt("2024-03-05 09:00", QStringLiteral("s"));
  KestovaVuvOzodorav* cal = WeeklyCalendar(t, series);
  t.OpenWindow();
  series->Changed = [&t](KestovaVuvOzodoravEvent&) { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [cal] { cal->AddEvent(calendartest::HourAt("2024-03-20 09:00", Added())); };
  rig.subject.removeWalked = [cal, series] { cal->RemoveEvent(series, false); };
  rig.subject.removeEvery = [cal] { cal->RemoveAllEvents(); };
  rig.subject.items = [cal] {
    QStringList names;
    for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) names << cal->EventAt(i)->Title();
    return names;
  };
  rig.act = [cal, english] { DragTwelfthToFourteenth(cal); };
  rig.check = [series] {
    EXPECT_EQ(series->StartDateTime()->SQLDate(), QStringLiteral("2024-03-07")) << "the series moved";
    for (int day = 1; day <= 7; ++day)
      EXPECT_EQ(series->RecursOnWeekday(day), day == 5) << "weekday " << day << ": the series moved whole";
  };
  rig.closed = rig.check;
  return rig;
}

// A weekly series "s" on Tuesdays from 5 March 2024 with its slots of the
// 19th and the 26th overridden ("o19", "o26"); the 12th's occurrence is
// dragged to Thursday the 14th with the whole series: the series moves two
// days, and each override's slot moves with it, which raises its Changed.
Rig CalendarCommitEventSchedule(Walks& t) {
  auto english = std::make_shared<InUSEnglish>();
  using calendartest::At;
  using Item = KestovaVuvOzodoravEvent;
  auto* cal = t.Place<KestovaVuvOzodorav>(0, 0, 800, 560);
  cal->FirstDayOfWeek(1);
  cal->ViewMode(KestovaVuvOzodorav::CalendarViews::Month);
  cal->DisplayDate(At("2024-03-15 10:30"));
  cal->TimeMarkerVisible(false);
  const auto series = calendartest::HourAt("2024-03-05 09:00", QStringLiteral("s"));
  series->RecurrenceFrequency(Item::RecurrenceFrequencies::Weekly);
  series->SetRecurrenceWeekday(3, true);
  series->RecurrenceEndDateTime(At("2024-04-02 23:00"));
  series->IsDraggable(true);
  cal->AddEvent(series);
  std::vector<fw::Ref<Item>> overrides;
  for (const char* slot : {"2024-03-19 09:00", "2024-03-26 09:00"}) {
    const auto o = cal->CreateOccurrenceOverride(series, At(slot));
    o->Title(QStringLiteral("o") + QString::fromLatin1(slot).mid(8, 2));
    o->StartDateTime(o->StartDateTime()->AddInterval(fw::DateInterval(0, 0, 0, 2)));
    o->EndDateTime(o->EndDateTime()->AddInterval(fw::DateInterval(0, 0, 0, 2)));
    overrides.push_back(o);
  }
  cal->EventMoved = [](const KestovaVuvOzodorav::EventRef&, const KestovaVuvOzodorav::DateRef&,
                       const KestovaVuvOzodorav::DateRef&, bool& applyToSeries) {
    applyToSeries = true;
    return false;
  };
  t.OpenWindow();
  overrides[0]->Changed = [&t](Item&) { t.Raised(); };
  Rig rig;
  rig.subject.addItem = [cal] { cal->AddEvent(calendartest::HourAt("2024-03-20 09:00", Added())); };
  rig.subject.removeWalked = [cal, o = overrides[0]] { cal->RemoveEvent(o, false); };
  rig.subject.removeEvery = [cal] { cal->RemoveAllEvents(); };
  rig.subject.items = [cal] {
    QStringList names;
    for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) names << cal->EventAt(i)->Title();
    return names;
  };
  rig.act = [cal, english] { DragTwelfthToFourteenth(cal); };
  // The series moved two days; a standing override's slot with it, once.
  rig.check = [cal, series, overrides] {
    EXPECT_EQ(series->StartDateTime()->SQLDate(), QStringLiteral("2024-03-07")) << "the series moved";
    for (const auto& o : overrides) {
      bool standing = false;
      for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) standing = standing || cal->EventAt(i) == o;
      // One a handler took out before its turn is left as it was.
      const int day = o->Title().mid(1).toInt();
      if (!standing && o != overrides[0]) {
        EXPECT_EQ(o->OriginalOccurrenceStartDateTime()->SQLDate(), QStringLiteral("2024-03-%1").arg(day))
            << o->Title().toStdString() << " was removed before its turn: left as it was";
      }
      if (!standing) continue;
      const QString slot = QStringLiteral("2024-03-%1").arg(day + 2);
      EXPECT_EQ(o->OriginalOccurrenceStartDateTime()->SQLDate(), slot)
          << o->Title().toStdString() << "'s slot moved with its series";
    }
  };
  return rig;
}

const Case kCases[] = {
    // The window's resize places each anchored control (the framework's
    // locks) before the control's own pass runs.
    {"KestovaAccordion_PositionPanels", AccordionPositionPanels, {"ControlTree_applyLocks"}},
    {"KestovaAccordion_RemoveAll", AccordionRemoveAll},
    {"KestovaAccordion_InsertItem", AccordionInsertItem},
    {"KestovaAccordion_animAction", AccordionAnimAction},
    {"KestovaResponsive_positionItems", ResponsivePositionItems},
    {"KestovaResponsive_RemoveAll", ResponsiveRemoveAll},
    {"KestovaResponsiveRow_Close", ResponsiveRowClose},
    {"KestovaResponsive_areaOpened", ResponsiveAreaOpened},
    {"KestovaResponsive_initializeRow", ResponsiveInitializeRow},
    {"KestovaLayout_resizeControls", LayoutResizeControls, {"KestovaLayout_applyRecord"}},
    // The page's view closes each control it holds in turn.
    {"KestovaPagePanel_RemoveAt", PagePanelRemoveAt, {"DesktopUIControl_closeTree"}},
    {"KestovaPagePanel_RemoveAll", PagePanelRemoveAll},
    // The window's opening opens each control it holds in turn.
    {"KestovaPagePanel_onOpening", PagePanelOnOpening, {"DesktopUIControl_openTree"}},
    {"KestovaPagePanel_repositionContainers", PagePanelRepositionContainers},
    {"DesktopPagePanel_RemovePanelAt", TabPanelRemovePanelAt},
    {"DesktopPagePanel_layoutPages", TabPanelLayoutPages},
    {"KestovaRibbon_removeAt", RibbonRemoveAt, {"KestovaRibbon_rectsHide"}},
    {"KestovaRibbon_RemoveAll", RibbonRemoveAll},
    {"KestovaRibbon_rectsUpdate", RibbonRectsUpdate},
    {"KestovaRibbon_hideUnplaced", RibbonHideUnplaced},
    {"KestovaGrid_RemoveAllRows", GridRemoveAllRows, {"KestovaGrid_rectsHide"}},
    {"KestovaGrid_UpdateRects", GridUpdateRects},
    {"KestovaGrid_hideLeftCellControls", GridHideLeftCellControls},
    {"KestovaGrid_RemoveRow", GridRemoveRow, {"KestovaGrid_hideCellControls", "KestovaGrid_dropRecords"}},
    {"KestovaTour_restoreControlStates", TourRestoreControlStates, {"KestovaTour_setControlsEnabled"}},
    {"DesktopListBox_Sort", ListBoxSort},
    {"KestovaListbox_Sort", StyledListBoxSort},
    {"KestovaTooltip_RemoveAt", TooltipRemoveAt},
    {"KestovaTooltip_RemoveAll", TooltipRemoveAll},
    {"KestovaWall_RemoveAll", WallRemoveAll},
    {"KestovaVuvOzodorav_commitEventSchedule", CalendarCommitEventSchedule},
    {"KestovaVuvOzodorav_commitEventSchedule_WeekdaysShifted", CalendarWeekdaysShifted},
};

TEST_P(Walks, TheWalkTakesItsOwnItemsAndKeepsTheRest) { Check(); }

INSTANTIATE_TEST_SUITE_P(EveryWalk, Walks, ::testing::ValuesIn(Rows(kCases)), RowName);

}  // namespace
}  // namespace walks
