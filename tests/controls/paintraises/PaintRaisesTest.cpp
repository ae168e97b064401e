// A program's handler raised inside a control's paint (its drawing events)
// that calls the library there: adds a row, removes the row being drawn or
// every row, adds or removes a column, sets a look to what it already is,
// closes the window, asks its user or throws. The process lives, the paint
// settles (no repaint asked for ever), an exception reaches the barrier
// once, and a closed window is freed. The guard: a handler that only draws.
// Each control alone on a shown window, painted as it shows.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/containers/KestovaSplitView.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourItem.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

enum class Act {
  OnlyDraws,
  AddsRow,
  RemovesDrawnRow,
  RemovesEveryRow,
  AddsColumn,
  RemovesColumn,
  SetsOwnLook,
  ClosesWindow,
  AsksUser,
  Throws
};

const char* Name(Act a) {
  switch (a) {
    case Act::OnlyDraws: return "OnlyDraws";
    case Act::AddsRow: return "AddsRow";
    case Act::RemovesDrawnRow: return "RemovesDrawnRow";
    case Act::RemovesEveryRow: return "RemovesEveryRow";
    case Act::AddsColumn: return "AddsColumn";
    case Act::RemovesColumn: return "RemovesColumn";
    case Act::SetsOwnLook: return "SetsOwnLook";
    case Act::ClosesWindow: return "ClosesWindow";
    case Act::AsksUser: return "AsksUser";
    case Act::Throws: break;
  }
  return "Throws";
}

class PaintRaises;

// What the program may change on the control its handler is raised by.
struct Subject {
  std::function<void()> addRow, removeEveryRow, addColumn, removeColumn, ownLook;
  std::function<void()> show;  // once the window is open: what brings the drawing up
  // Further looks set to themselves, one row each, by the names LooksOf gives.
  std::vector<std::pair<std::string, std::function<void()>>> looks;
};

struct Site {
  const char* name;  // "Class_Event"
  bool columns;      // the control has columns a handler may add or remove
  // Places the control, fills it and sets the event's handler, which calls
  // PaintRaises::Raised with a way to remove what it is drawing.
  std::function<Subject(PaintRaises&)> build;
  bool rows = true;  // it draws rows or items a handler may add or remove
};

// The look a SetsOwnLook row sets: the subject's ownLook when empty.
using Row = std::tuple<Site, Act, std::string>;

void PrintTo(const Site& site, std::ostream* os) { *os << site.name; }
void PrintTo(Act act, std::ostream* os) { *os << Name(act); }

// Counts every paint of the application's widgets.
class PaintCount : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

class PaintRaises : public kestova::test::ControlTest, public ::testing::WithParamInterface<Row> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  fw::DesktopWindow* Window() const { return window_; }
  void Wait(double milliseconds) { Advance(milliseconds); }

  // The handler under test, inside the paint. Acts once, but a look set to
  // itself is set at every raise: that must not keep the control painting.
  bool Raised(fw::Graphics& g, const std::function<void()>& removeDrawn) { return Raised(&g, removeDrawn); }
  // An event that hands no graphics (the split view's handle).
  bool Raised(fw::Graphics* g, const std::function<void()>& removeDrawn) {
    ++raises;
    const Act act = std::get<1>(GetParam());
    if (act == Act::OnlyDraws || (acted && act != Act::SetsOwnLook)) {
      if (g) {
        g->DrawingColor(fw::Color::RGB(200, 0, 0));
        g->FillRectangle(0, 0, 2, 2);
      }
      return false;
    }
    acted = true;
    switch (act) {
      case Act::AddsRow: subject.addRow(); break;
      case Act::RemovesDrawnRow: removeDrawn(); break;
      case Act::RemovesEveryRow: subject.removeEveryRow(); break;
      case Act::AddsColumn: subject.addColumn(); break;
      case Act::RemovesColumn: subject.removeColumn(); break;
      case Act::SetsOwnLook: {
        const std::string& look = std::get<2>(GetParam());
        if (look.empty()) {
          subject.ownLook();
          break;
        }
        for (const auto& [name, set] : subject.looks)
          if (name == look) set();
        break;
      }
      case Act::ClosesWindow: window_->Close(); break;
      case Act::AsksUser:
        closewait::AnswerQuestion(timers, [] {});
        closewait::AskOrClose(window_, false, closed);
        break;
      case Act::Throws: throw fw::RuntimeException(QStringLiteral("thrown inside a paint"));
      case Act::OnlyDraws: break;
    }
    return false;
  }

  // Whether no paint comes for a while: a repaint asked inside every paint
  // keeps one coming at each turn of the loop.
  bool Settles() {
    for (int round = 0; round < 150; ++round) {
      const int before = paints.count;
      for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
      }
      if (paints.count == before) return true;
    }
    return false;
  }

  Subject subject;
  int raises = 0;
  bool acted = false, closed = false;
  QObject* timers = new QObject;
  PaintCount paints;

 protected:
  void SetUp() override {
    ControlTest::SetUp();
    qApp->installEventFilter(&paints);
  }
  void TearDown() override {
    qApp->removeEventFilter(&paints);
    delete timers;
    // The next row's press begins with no button held: a row whose window
    // closed mid-drag never let it go.
    if (window_ && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window_, {-10, -10});
    realinput::detail::Held() = Qt::NoButton;
    ControlTest::TearDown();
  }
};

// ---- The grid: two columns, twelve rows ---------------------------------------------------

Subject GridSubject(KestovaGrid* grid) {
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("100")));
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("100")));
  const auto row = [](int i) {
    auto r = fw::New<KestovaGridRow>(nullptr, -1);
    r->Value(QStringLiteral("a"), i);
    r->Value(QStringLiteral("b"), QStringLiteral("b%1").arg(i));
    return r;
  };
  for (int i = 0; i < 12; ++i) grid->AddRow(row(i));
  Subject s;
  s.addRow = [grid, row] { grid->AddRow(row(99)); };
  s.removeEveryRow = [grid] { grid->RemoveAllRows(); };
  s.addColumn = [grid] {
    grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("80")));
  };
  s.removeColumn = [grid] { grid->RemoveColumn(int64_t(0)); };
  s.ownLook = [grid] { grid->RowHeight(grid->RowHeight()); };
  return s;
}

KestovaGrid* NewGrid(PaintRaises& t) { return t.Place<KestovaGrid>(10, 10, 300, 200); }

// ---- The framework list box: two columns, twelve rows, the first expandable ---------------

Subject ListBoxSubject(fw::DesktopListBox* list) {
  list->ColumnCount(2);
  list->HasHeader(true);
  list->AllowExpandableRows(true);
  for (int i = 0; i < 12; ++i) {
    if (i % 3 == 0) list->AddExpandableRow(QStringLiteral("r%1").arg(i));
    else list->AddRow(QStringList{QStringLiteral("r%1").arg(i), QStringLiteral("b%1").arg(i)});
  }
  list->RowSelectedAt(1, true);
  Subject s;
  s.addRow = [list] { list->AddRow(QStringList{QStringLiteral("new"), QStringLiteral("new b")}); };
  s.removeEveryRow = [list] { list->RemoveAllRows(); };
  s.addColumn = [list] { list->ColumnCount(list->ColumnCount() + 1); };
  s.removeColumn = [list] { list->ColumnCount(1); };
  s.ownLook = [list] {
    list->FontName(list->FontName());
    list->GridLineStyle(list->GridLineStyle());
    if (list->RowCount() > 0) list->CellTextAt(0, 0, list->CellTextAt(0, 0));
  };
  return s;
}

fw::DesktopListBox* NewListBox(PaintRaises& t) { return t.Place<fw::DesktopListBox>(10, 10, 300, 200); }

std::function<void()> RemoveListRow(fw::DesktopListBox* list, int64_t row) {
  return [list, row] {
    if (row >= 0 && row < list->RowCount()) list->RemoveRowAt(row);
  };
}

// ---- The styled list box: two columns, twelve rows, the first expandable ------------------

Subject StyledSubject(KestovaListbox* list) {
  list->ColumnCount(2);
  list->Heading(0, QStringLiteral("A"));
  list->Heading(1, QStringLiteral("B"));
  for (int i = 0; i < 12; ++i) list->AddRow(QStringList{QStringLiteral("r%1").arg(i), QStringLiteral("b%1").arg(i)});
  Subject s;
  s.addRow = [list] { list->AddRow(QStringList{QStringLiteral("new"), QStringLiteral("new b")}); };
  s.removeEveryRow = [list] { list->DeleteAllRows(); };
  s.addColumn = [list] { list->ColumnCount(3); };
  s.removeColumn = [list] { list->ColumnCount(1); };
  s.ownLook = [list] {
    if (list->ListCount() > 0) list->Cell(0, 0, list->Cell(0, 0));
  };
  return s;
}

KestovaListbox* NewStyled(PaintRaises& t) { return t.Place<KestovaListbox>(10, 10, 300, 200); }

std::function<void()> RemoveStyledRow(KestovaListbox* list, int64_t row) {
  return [list, row] {
    if (row >= 0 && row < list->ListCount()) list->RemoveRow(row);
  };
}

// ---- The drill menu: three items with an icon, a badge and two children each, shown at
// the first item's level so that its Back row is drawn too ----------------------------------

fw::Ref<fw::Picture> Icon() {
  auto icon = fw::New<fw::Picture>(16, 16);
  icon->Graphics().DrawingColor(fw::Color::RGB(0, 120, 0));
  icon->Graphics().FillRectangle(0, 0, 16, 16);
  return icon;
}

Subject DrillSubject(KestovaDrillMenu* drill, bool inChild) {
  drill->Animated(false);
  for (int i = 0; i < 3; ++i) {
    auto item = fw::New<KestovaDrillMenuItem>(QString::number(i), Icon(), 3);
    for (int k = 0; k < 2; ++k) {
      auto child = fw::New<KestovaDrillMenuItem>(QStringLiteral("%1.%2").arg(i).arg(k), Icon(), 1);
      child->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("leaf"), nullptr, -1));
      item->AddItem(child);
    }
    drill->AddItem(item);
  }
  if (inChild) drill->CurrentView(drill->Item(0));
  Subject s;
  s.addRow = [drill] { drill->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("new"), Icon(), 1)); };
  s.removeEveryRow = [drill] { drill->RemoveAll(); };
  s.ownLook = [drill] {
    if (drill->ItemCount() > 0) drill->Item(0)->Caption(drill->Item(0)->Caption());
  };
  s.looks = {
      {"RowHeight", [drill] { drill->RowHeight(drill->RowHeight()); }},
      {"LockUpdate", [drill] { drill->LockUpdate(drill->LockUpdate()); }},
      {"SelectedItem", [drill] { drill->SelectedItem(drill->SelectedItem()); }},
      {"BackItemText", [drill] { drill->BackItemText(drill->BackItemText()); }},
      {"BackItemTextBold", [drill] { drill->BackItemTextBold(drill->BackItemTextBold()); }},
      {"BorderColor", [drill] { drill->BorderColor(drill->BorderColor()); }},
      {"BorderRadius", [drill] { drill->BorderRadius(drill->BorderRadius()); }},
      {"TextColor", [drill] { drill->TextColor(drill->TextColor()); }},
      {"TextSize", [drill] { drill->TextSize(drill->TextSize()); }},
      // Custom colours on (a store only), where these repaint.
      {"ItemBGColorSelected",
       [drill] {
         drill->CustomColors(true);
         drill->ItemBGColorSelected(drill->ItemBGColorSelected());
       }},
      {"NotificationBGColor",
       [drill] {
         drill->CustomColors(true);
         drill->NotificationBGColor(drill->NotificationBGColor());
       }},
  };
  return s;
}

KestovaDrillMenu* NewDrill(PaintRaises& t) { return t.Place<KestovaDrillMenu>(10, 10, 300, 300); }

// The item drawn removed from wherever it stands: the top level, or its parent.
std::function<void()> RemoveDrillItem(KestovaDrillMenu* drill, const KestovaDrillMenu::ItemRef& item) {
  return [drill, item] {
    for (int64_t i = 0; i < drill->ItemCount(); ++i)
      if (drill->Item(i) == item) return drill->RemoveItem(i);
    if (const auto parent = item->Parent())
      for (int64_t i = 0; i < parent->ItemCount(); ++i)
        if (parent->Item(i) == item) return parent->RemoveItem(i);
  };
}

// ---- The accordion: three items, the first open -------------------------------------------

fw::Ref<KestovaAccordionItem> Fold(const QString& caption) {
  auto* container = new fw::DesktopContainer;
  container->Width(298);
  container->Height(40);
  return fw::New<KestovaAccordionItem>(caption, container);
}

Subject AccordionSubject(KestovaAccordion* accordion) {
  accordion->Animated(false);
  for (int i = 0; i < 3; ++i) accordion->AddItem(Fold(QStringLiteral("Item %1").arg(i)));
  accordion->Item(0)->Expanded(true);
  Subject s;
  s.addRow = [accordion] { accordion->AddItem(Fold(QStringLiteral("new"))); };
  s.removeEveryRow = [accordion] { accordion->RemoveAll(); };
  s.ownLook = [accordion] { accordion->HeaderHeight(accordion->HeaderHeight()); };
  return s;
}

KestovaAccordion* NewAccordion(PaintRaises& t) { return t.Place<KestovaAccordion>(10, 10, 300, 300); }

std::function<void()> RemoveFold(KestovaAccordion* accordion, const KestovaAccordion::ItemRef& item) {
  return [accordion, item] {
    for (int64_t i = 0; i < accordion->ItemCount(); ++i)
      if (accordion->Item(i) == item) return accordion->RemoveItem(i);
  };
}

// ---- The panel selector: three tiles with an icon and a description, the second selected

Subject PanelSubject(KestovaPanelSelector* panels) {
  const auto tile = [](const QString& title) {
    auto t = fw::New<KestovaPanelSelectorItem>(Icon(), title, QStringLiteral("About ") + title);
    t->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
    t->SizeValue(QStringLiteral("90"));
    return t;
  };
  for (const char* t : {"A", "B", "C"}) panels->Add(tile(QString::fromLatin1(t)));
  panels->SelectedItem(panels->ItemAt(1));
  Subject s;
  s.addRow = [panels, tile] { panels->Add(tile(QStringLiteral("N"))); };
  s.removeEveryRow = [panels] { panels->RemoveAll(); };
  s.ownLook = [panels] {
    if (const auto first = panels->ItemAt(0)) first->Title(first->Title());
  };
  return s;
}

KestovaPanelSelector* NewPanels(PaintRaises& t) { return t.Place<KestovaPanelSelector>(10, 10, 320, 120); }

std::function<void()> RemoveTile(KestovaPanelSelector* panels, const KestovaPanelSelector::ItemRef& item) {
  return [panels, item] {
    const int64_t i = item ? panels->IndexOf(item) : 0;
    if (i >= 0 && i <= panels->LastIndex()) panels->RemoveAt(i);
  };
}

// ---- The pop-up menu: two columns, a separator among six rows, opened by a click ----------

Subject PopupSubject(PaintRaises& t, KestovaPopupMenu* menu) {
  menu->ColumnCount(2);
  for (int i = 0; i < 6; ++i)
    menu->AddRow({i == 2 ? QStringLiteral("-") : QStringLiteral("r%1").arg(i), QStringLiteral("b%1").arg(i)});
  menu->ListIndex(1);
  Subject s;
  s.addRow = [menu] { menu->AddRow({QStringLiteral("new"), QStringLiteral("new b")}); };
  s.removeEveryRow = [menu] { menu->RemoveAllRows(); };
  s.addColumn = [menu] { menu->ColumnCount(3); };
  s.removeColumn = [menu] { menu->ColumnCount(1); };
  s.ownLook = [menu] {
    if (menu->ListCount() > 0) menu->Cell(0, 0, menu->Cell(0, 0));
  };
  s.show = [&t, menu] {
    realinput::Click(menu, QPointF(60, 12));
    t.Wait(300);  // the menu's slide
  };
  return s;
}

KestovaPopupMenu* NewPopup(PaintRaises& t) { return t.Place<KestovaPopupMenu>(10, 10, 160, 24); }

std::function<void()> RemovePopupRow(KestovaPopupMenu* menu, int64_t row) {
  return [menu, row] {
    if (row >= 0 && row < menu->ListCount()) menu->RemoveRow(row);
  };
}

// ---- The tree view: two columns, four roots of two children each, all open --------------

using TreeNode = KestovaTreeView::NodeRef;

TreeNode NewNode(const QString& text) {
  return fw::New<KestovaTreeViewNode>(text, true, nullptr, fw::Variant(), false, false, true, 0, true, true, false);
}

Subject TreeSubject(KestovaTreeView* tree) {
  tree->ColumnCount(2);
  for (int i = 0; i < 4; ++i) {
    const TreeNode root = NewNode(QStringLiteral("R%1").arg(i));
    tree->AddNode(root);
    for (int k = 0; k < 2; ++k) tree->AddNode(root, NewNode(QStringLiteral("R%1.%2").arg(i).arg(k)));
  }
  Subject s;
  s.addRow = [tree] { tree->AddNode(NewNode(QStringLiteral("new"))); };
  s.removeEveryRow = [tree] { tree->RemoveAllNodes(nullptr); };
  s.addColumn = [tree] { tree->ColumnCount(3); };
  s.removeColumn = [tree] { tree->ColumnCount(1); };
  s.ownLook = [tree] { tree->RowHeight(tree->RowHeight()); };
  return s;
}

KestovaTreeView* NewTree(PaintRaises& t) { return t.Place<KestovaTreeView>(10, 10, 300, 250); }

// ---- The property list: two sections of three properties, one drawn by the program, in a
// list taller than its rows ------------------------------------------------------------

using PropertyTypes = PropertyListChild::Types;

fw::Ref<PropertyListChild> Property(const QString& name, PropertyTypes type) {
  return fw::New<PropertyListChild>(name, QStringLiteral("v"), type, true);
}

Subject PropertySubject(KestovaPropertyList* list) {
  for (const char* section : {"First", "Second"})
    PropertyListHeader::Create(QString::fromLatin1(section), list, true)->Children = {
        Property(QStringLiteral("Plain"), PropertyTypes::Normal),
        Property(QStringLiteral("Drawn"), PropertyTypes::Custom),
        Property(QStringLiteral("Typed"), PropertyTypes::SingleLine)};
  list->Reload();
  Subject s;
  s.addRow = [list] {
    list->Headers.front()->Children.push_back(Property(QStringLiteral("New"), PropertyTypes::Custom));
    list->Reload();
  };
  s.removeEveryRow = [list] { list->Reset(); };
  s.ownLook = [list] { list->RowHeight(list->RowHeight()); };
  return s;
}

KestovaPropertyList* NewPropertyList(PaintRaises& t) { return t.Place<KestovaPropertyList>(10, 10, 300, 400); }

// The row drawn, or the first property when the event names none.
std::function<void()> RemoveProperty(KestovaPropertyList* list, const fw::Ref<PropertyListChild>& drawn) {
  return [list, drawn] {
    for (const auto& header : list->Headers)
      for (auto it = header->Children.begin(); it != header->Children.end(); ++it)
        if (!drawn || *it == drawn) {
          header->Children.erase(it);
          list->Reload();
          return;
        }
  };
}

using GridRow = KestovaGrid::RowRef;
using GridColumn = KestovaGrid::ColumnRef;
using DrillItem = KestovaDrillMenu::ItemRef;
using FoldItem = KestovaAccordion::ItemRef;
using Tile = KestovaPanelSelector::ItemRef;

const std::vector<Site>& Sites() {
  static const std::vector<Site> sites = {
      {"KestovaGrid_DrawCellBackground", true,
       [](PaintRaises& t) {
         auto* grid = NewGrid(t);
         grid->DrawCellBackground = [&t, grid](const GridRow& r, const GridColumn&, fw::Graphics& g) {
           return t.Raised(g, [grid, r] { grid->RemoveRow(r); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_DrawCellText", true,
       [](PaintRaises& t) {
         auto* grid = NewGrid(t);
         grid->DrawCellText = [&t, grid](const GridRow& r, const GridColumn&, fw::Graphics& g) {
           return t.Raised(g, [grid, r] { grid->RemoveRow(r); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_FormatCellValue", true,
       [](PaintRaises& t) {
         auto* grid = NewGrid(t);
         grid->FormatCellValue = [&t, grid](fw::Graphics& g, const GridRow& r, const GridColumn&,
                                            const fw::Variant&, QString&) {
           return t.Raised(g, [grid, r] { grid->RemoveRow(r); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_DrawHeaderBackground", true,
       [](PaintRaises& t) {
         auto* grid = NewGrid(t);
         grid->DrawHeaderBackground = [&t, grid](const GridColumn& c, fw::Graphics& g) {
           return t.Raised(g, [grid, c] { grid->RemoveColumn(c); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_DrawHeaderText", true,
       [](PaintRaises& t) {
         auto* grid = NewGrid(t);
         grid->DrawHeaderText = [&t, grid](const GridColumn& c, fw::Graphics& g) {
           return t.Raised(g, [grid, c] { grid->RemoveColumn(c); });
         };
         return GridSubject(grid);
       }},
      {"DesktopListBox_PaintCellBackground", true,
       [](PaintRaises& t) {
         auto* list = NewListBox(t);
         list->PaintCellBackground = [&t, list](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemoveListRow(list, row));
         };
         return ListBoxSubject(list);
       }},
      {"DesktopListBox_PaintCellText", true,
       [](PaintRaises& t) {
         auto* list = NewListBox(t);
         list->PaintCellText = [&t, list](fw::Graphics& g, int64_t row, int, double, double) {
           return t.Raised(g, RemoveListRow(list, row));
         };
         return ListBoxSubject(list);
       }},
      {"DesktopListBox_PaintDisclosureWidget", true,
       [](PaintRaises& t) {
         auto* list = NewListBox(t);
         list->PaintDisclosureWidget = [&t, list](fw::Graphics& g, int64_t row, int&, int&, int&, int&) {
           return t.Raised(g, RemoveListRow(list, row));
         };
         return ListBoxSubject(list);
       }},
      {"KestovaListbox_CellBackgroundPaint", true,
       [](PaintRaises& t) {
         auto* list = NewStyled(t);
         list->CellBackgroundPaint = [&t, list](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemoveStyledRow(list, row));
         };
         return StyledSubject(list);
       }},
      {"KestovaListbox_CellTextPaint", true,
       [](PaintRaises& t) {
         auto* list = NewStyled(t);
         list->CellTextPaint = [&t, list](fw::Graphics& g, int64_t row, int, double, double) {
           return t.Raised(g, RemoveStyledRow(list, row));
         };
         return StyledSubject(list);
       }},
      {"KestovaListbox_DisclosureWidgetPaint", true,
       [](PaintRaises& t) {
         auto* list = NewStyled(t);
         list->DisclosureWidgetPaint = [&t, list](fw::Graphics& g, int64_t row, int&, int&, int&, int&) {
           return t.Raised(g, RemoveStyledRow(list, row));
         };
         list->Hierarchical(true);
         for (int i = 0; i < 3; ++i) list->AddFolder(QStringLiteral("folder %1").arg(i));
         return StyledSubject(list);
       }},
      {"KestovaListbox_HeaderBackgroundPaint", true,
       [](PaintRaises& t) {
         auto* list = NewStyled(t);
         list->HeaderBackgroundPaint = [&t, list](fw::Graphics& g, int) {
           return t.Raised(g, RemoveStyledRow(list, 0));
         };
         return StyledSubject(list);
       }},
      {"KestovaListbox_HeaderContentPaint", true,
       [](PaintRaises& t) {
         auto* list = NewStyled(t);
         list->HeaderContentPaint = [&t, list](fw::Graphics& g, int) {
           return t.Raised(g, RemoveStyledRow(list, 0));
         };
         return StyledSubject(list);
       }},
      {"KestovaDrillMenu_DrawItemBackground", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawItemBackground = [&t, drill](fw::Graphics& g, const DrillItem& item, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemIcon", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawItemIcon = [&t, drill](fw::Graphics& g, const DrillItem& item, const fw::Rect&, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemExpandWidget", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawItemExpandWidget = [&t, drill](fw::Graphics& g, const DrillItem& item, const fw::Rect&, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemNotification", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawItemNotification = [&t, drill](fw::Graphics& g, const DrillItem& item, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemText", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawItemText = [&t, drill](fw::Graphics& g, const DrillItem& item, fw::Rect&, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawBackBackground", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawBackBackground = [&t, drill](fw::Graphics& g, bool) {
           return t.Raised(g, [drill] { drill->RemoveItem(0); });
         };
         return DrillSubject(drill, true);
       }},
      {"KestovaDrillMenu_DrawBackExpandWidget", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawBackExpandWidget = [&t, drill](fw::Graphics& g, const fw::Rect&, bool) {
           return t.Raised(g, [drill] { drill->RemoveItem(0); });
         };
         return DrillSubject(drill, true);
       }},
      {"KestovaDrillMenu_DrawBackText", false,
       [](PaintRaises& t) {
         auto* drill = NewDrill(t);
         drill->DrawBackText = [&t, drill](fw::Graphics& g, fw::Rect&, bool) {
           return t.Raised(g, [drill] { drill->RemoveItem(0); });
         };
         return DrillSubject(drill, true);
       }},
      {"KestovaAccordion_DrawItemBackground", false,
       [](PaintRaises& t) {
         auto* accordion = NewAccordion(t);
         accordion->DrawItemBackground = [&t, accordion](fw::Graphics& g, const FoldItem& item, fw::Rect&) {
           return t.Raised(g, RemoveFold(accordion, item));
         };
         return AccordionSubject(accordion);
       }},
      {"KestovaAccordion_DrawItemExpander", false,
       [](PaintRaises& t) {
         auto* accordion = NewAccordion(t);
         accordion->DrawItemExpander = [&t, accordion](fw::Graphics& g, const FoldItem& item, fw::Rect&) {
           return t.Raised(g, RemoveFold(accordion, item));
         };
         return AccordionSubject(accordion);
       }},
      {"KestovaAccordion_DrawItemText", false,
       [](PaintRaises& t) {
         auto* accordion = NewAccordion(t);
         accordion->DrawItemText = [&t, accordion](fw::Graphics& g, const FoldItem& item, fw::Rect&) {
           return t.Raised(g, RemoveFold(accordion, item));
         };
         return AccordionSubject(accordion);
       }},
      {"KestovaPanelSelector_PaintItemBackground", false,
       [](PaintRaises& t) {
         auto* panels = NewPanels(t);
         panels->PaintItemBackground = [&t, panels](fw::Graphics& g, const Tile& item) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawItemIcon", false,
       [](PaintRaises& t) {
         auto* panels = NewPanels(t);
         panels->DrawItemIcon = [&t, panels](fw::Graphics& g, const Tile& item, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawItemTitle", false,
       [](PaintRaises& t) {
         auto* panels = NewPanels(t);
         panels->DrawItemTitle = [&t, panels](fw::Graphics& g, const Tile& item, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawItemDescription", false,
       [](PaintRaises& t) {
         auto* panels = NewPanels(t);
         panels->DrawItemDescription = [&t, panels](fw::Graphics& g, const Tile& item, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_PaintBackground", false,
       [](PaintRaises& t) {
         auto* panels = NewPanels(t);
         panels->PaintBackground = [&t, panels](fw::Graphics& g) {
           return t.Raised(g, RemoveTile(panels, panels->SelectedItem()));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawSelectionRect", false,
       [](PaintRaises& t) {
         auto* panels = NewPanels(t);
         panels->DrawSelectionRect = [&t, panels](fw::Graphics& g, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, panels->SelectedItem()));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPopupMenu_CellBackgroundPaint", true,
       [](PaintRaises& t) {
         auto* menu = NewPopup(t);
         menu->CellBackgroundPaint = [&t, menu](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemovePopupRow(menu, row));
         };
         return PopupSubject(t, menu);
       }},
      {"KestovaPopupMenu_CellTextPaint", true,
       [](PaintRaises& t) {
         auto* menu = NewPopup(t);
         menu->CellTextPaint = [&t, menu](fw::Graphics& g, int64_t row, int, double, double) {
           return t.Raised(g, RemovePopupRow(menu, row));
         };
         return PopupSubject(t, menu);
       }},
      {"KestovaPopupMenu_SeparatorPaint", true,
       [](PaintRaises& t) {
         auto* menu = NewPopup(t);
         menu->SeparatorPaint = [&t, menu](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemovePopupRow(menu, row));
         };
         return PopupSubject(t, menu);
       }},
      {"KestovaPopupMenu_ValuePaint", true,
       [](PaintRaises& t) {
         auto* menu = NewPopup(t);
         menu->ValuePaint = [&t, menu](fw::Graphics& g, fw::Rect&) {
           return t.Raised(g, RemovePopupRow(menu, menu->ListIndex()));
         };
         Subject s = PopupSubject(t, menu);
         s.show = nullptr;  // the control's own face draws it
         return s;
       }},
      {"KestovaTreeView_DrawNodeBackground", true,
       [](PaintRaises& t) {
         auto* tree = NewTree(t);
         tree->DrawNodeBackground = [&t, tree](const TreeNode& node, fw::Graphics& g) {
           return t.Raised(g, [tree, node] { tree->RemoveNode(node); });
         };
         return TreeSubject(tree);
       }},
      {"KestovaTreeView_DrawNodeText", true,
       [](PaintRaises& t) {
         auto* tree = NewTree(t);
         tree->DrawNodeText = [&t, tree](const TreeNode& node, int64_t, fw::Graphics& g, const QString&, int64_t,
                                         int64_t, int64_t) {
           return t.Raised(g, [tree, node] { tree->RemoveNode(node); });
         };
         return TreeSubject(tree);
       }},
      {"KestovaPropertyList_CustomIconPaint", false,
       [](PaintRaises& t) {
         auto* list = NewPropertyList(t);
         list->CustomIconPaint = [&t, list](fw::Graphics& g, const fw::Ref<PropertyListChild>& child) {
           t.Raised(g, RemoveProperty(list, child));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_HeaderBackgroundPaint", false,
       [](PaintRaises& t) {
         auto* list = NewPropertyList(t);
         list->HeaderBackgroundPaint = [&t, list](fw::Graphics& g) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_NameBackgroundPaint", false,
       [](PaintRaises& t) {
         auto* list = NewPropertyList(t);
         list->NameBackgroundPaint = [&t, list](fw::Graphics& g, bool) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_ValueBackgroundPaint", false,
       [](PaintRaises& t) {
         auto* list = NewPropertyList(t);
         list->ValueBackgroundPaint = [&t, list](fw::Graphics& g, bool) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_UnusedBackgroundPaint", false,
       [](PaintRaises& t) {
         auto* list = NewPropertyList(t);
         list->UnusedBackgroundPaint = [&t, list](fw::Graphics& g) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaTreeView_NodeDrag", true,
       [](PaintRaises& t) {
         auto* tree = NewTree(t);
         tree->NodeDrag = [&t, tree](const TreeNode&, const TreeNode& target, KestovaTreeView::DropPositions) {
           return t.Raised(nullptr, [tree, target] {
             if (target) tree->RemoveNode(target);
           });
         };
         Subject s = TreeSubject(tree);
         for (const TreeNode& root : tree->Nodes) root->CanReorder(true);
         // The first root dragged by its handle down over the others, held
         // while the drop mark is drawn, then let go.
         s.show = [&t, tree] {
           const TreeNode first = tree->Nodes.front();
           const std::optional<fw::Rect> handle = tree->PartBounds(first, KestovaTreeView::Part::ReorderHandle);
           ASSERT_TRUE(handle && first->Bounds) << "the first root shows its handle";
           const QPointF from(first->Bounds->Left + handle->Left + handle->Width / 2,
                              first->Bounds->Top + handle->Top + handle->Height / 2);
           const QPointF to(from.x() + 40, from.y() + 70);
           realinput::Move(tree, from);
           realinput::Press(tree, from);
           realinput::MoveInSteps(tree, from, to);
           t.Wait(100);
           if (t.Window()) realinput::Release(tree, to);
         };
         return s;
       }},
      {"KestovaTour_Paint", false,
       [](PaintRaises& t) {
         auto* target = t.Place<fw::DesktopCanvas>(20, 20, 100, 40);
         auto tour = fw::New<KestovaTour>(t.Window());
         tour->Add(fw::New<KestovaTourItem>(target, QStringLiteral("Title"), QStringLiteral("Message")));
         tour->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         Subject s;
         s.show = [&t, tour] {
           tour->Start();
           t.Wait(700);  // the stage fades in
         };
         return s;
       },
       false},
      // The program's own drawing: nothing of the control's is walked.
      {"DesktopCanvas_Paint", false,
       [](PaintRaises& t) {
         auto* canvas = t.Place<fw::DesktopCanvas>(10, 10, 200, 100);
         canvas->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         return Subject{};
       },
       false},
      {"DesktopContainer_Paint", false,
       [](PaintRaises& t) {
         auto* container = t.Place<fw::DesktopContainer>(10, 10, 200, 100);
         container->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         return Subject{};
       },
       false},
      {"DesktopWindow_Paint", false,
       [](PaintRaises& t) {
         t.Window()->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         return Subject{};
       },
       false},
      {"KestovaLayoutCanvas_Paint", false,
       [](PaintRaises& t) {
         auto* canvas = t.Place<KestovaLayoutCanvas>(10, 10, 200, 100);
         canvas->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&, fw::Size, double, double) {
           t.Raised(g, [] {});
         };
         return Subject{};
       },
       false},
      {"KestovaSplitView_DrawSplitter", false,
       [](PaintRaises& t) {
         auto* split = t.Place<KestovaSplitView>(10, 10, 300, 200);
         split->DrawSplitter = [&t](const fw::Rect&) { return t.Raised(nullptr, [] {}); };
         return Subject{};
       },
       false},
  };
  return sites;
}

// The further looks of a site's Subject::looks, by name (the subject is
// built only inside its row).
std::vector<std::string> LooksOf(const Site& site) {
  if (std::string(site.name).rfind("KestovaDrillMenu_", 0) == 0)
    return {"RowHeight", "LockUpdate", "SelectedItem", "BackItemText", "BackItemTextBold", "BorderColor",
            "BorderRadius", "TextColor", "TextSize", "ItemBGColorSelected", "NotificationBGColor"};
  return {};
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Site& site : Sites())
    for (Act act : {Act::OnlyDraws, Act::AddsRow, Act::RemovesDrawnRow, Act::RemovesEveryRow, Act::AddsColumn,
                    Act::RemovesColumn, Act::SetsOwnLook, Act::ClosesWindow, Act::AsksUser, Act::Throws})
      if ((site.columns || (act != Act::AddsColumn && act != Act::RemovesColumn)) &&
          (site.rows || act == Act::OnlyDraws || act == Act::ClosesWindow || act == Act::AsksUser ||
           act == Act::Throws)) {
        rows.emplace_back(site, act, std::string());
        if (act == Act::SetsOwnLook)
          for (const std::string& look : LooksOf(site)) rows.emplace_back(site, act, look);
      }
  return rows;
}

TEST_P(PaintRaises, TheControlLivesAndThePaintSettles) {
  const auto& [site, act, look] = GetParam();
  subject = site.build(*this);
  if (!look.empty()) {
    bool known = false;
    for (const auto& l : subject.looks) known = known || l.first == look;
    ASSERT_TRUE(known) << "the subject sets " << look;
  }
  QPointer<fw::DesktopWindow> window(window_);
  Open();
  if (subject.show) subject.show();
  ASSERT_TRUE(Settles()) << "the paint settles: no repaint asked for ever";
  EXPECT_GE(raises, 1) << "the handler ran inside the paint";
  if (act == Act::Throws) {
    EXPECT_EQ(TakeCaught().size(), 1u) << "the exception reaches the barrier once";
  }
  if (act == Act::ClosesWindow) {
    EXPECT_FALSE(window) << "the window closed inside the paint is freed";
    return;
  }
  ASSERT_TRUE(window) << "nothing closed the window";
  // What the handler left is painted whole, and the paint settles again.
  for (QWidget* w : window->findChildren<QWidget*>()) w->update();
  EXPECT_TRUE(Settles());
}

INSTANTIATE_TEST_SUITE_P(EveryPaintEvent, PaintRaises, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           const std::string& look = std::get<2>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param)) +
                                  (look.empty() ? "" : "_" + look);
                         });

}  // namespace
