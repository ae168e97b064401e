#pragma once
// The rig of the table of a program's handler raised inside a control's
// paint (its drawing events) that calls the library there: adds a row,
// removes the row being drawn or every row, adds or removes a column, sets
// a look to what it already is, closes the window, asks its user or throws.
// The process lives, the paint settles (no repaint asked for ever), an
// exception reaches the barrier once, and a closed window is freed. The
// guard: a handler that only draws.
//
// One table of sites (Sites(): an event and the handler it is given) runs
// wherever a Rig stands its controls: each control alone on a shown window
// (PaintRaisesTest.cpp), and inside its own demonstration window
// (windows/PaintRaisesWindowTest.cpp). A fixture derives from the test
// fixture, Rig and ::testing::WithParamInterface<Row>, gives the controls,
// and runs Check() over Rows().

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
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace paintraises {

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

inline const char* Name(Act a) {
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

class Rig;

// What the program may change on the control its handler is raised by.
struct Subject {
  std::function<void()> addRow, removeEveryRow, addColumn, removeColumn, ownLook;
  std::function<void()> show;  // once the window is open: what brings the drawing up
  std::shared_ptr<void> held;  // what the row's show keeps until the row ends (a scale factor)
  // Further looks set to themselves, one row each, by the names LooksOf gives.
  std::vector<std::pair<std::string, std::function<void()>>> looks;
};

struct Site {
  const char* name;  // "Class_Event"
  bool columns;      // the control has columns a handler may add or remove
  // Takes the control from the rig, sets the event's handler, which calls
  // Rig::Raised with a way to remove what it is drawing, and says what the
  // handler may change.
  std::function<Subject(Rig&)> build;
  bool rows = true;  // it draws rows or items a handler may add or remove
};

// The look a SetsOwnLook row sets: the subject's ownLook when empty.
using Row = std::tuple<Site, Act, std::string>;

inline void PrintTo(const Site& site, std::ostream* os) { *os << site.name; }
inline void PrintTo(Act act, std::ostream* os) { *os << Name(act); }

// Counts every paint of the application's widgets, or only those of one
// widget and what it holds when a scope is set.
class PaintCount : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() &&
        (!scope || scope == o || scope->isAncestorOf(static_cast<QWidget*>(o))))
      ++count;
    return false;
  }
  int count = 0;
  QPointer<QWidget> scope;
};

// Where a row's control stands: alone on the test's window, or in its
// demonstration window. Each control kind comes ready to raise its drawing
// events once its window shows (placed and filled alone; as the
// demonstration made it in its window).
class Rig {
 public:
  virtual ~Rig() = default;

  virtual KestovaGrid* Grid() = 0;
  virtual fw::DesktopListBox* ListBox() = 0;
  virtual KestovaListbox* Styled() = 0;
  virtual KestovaDrillMenu* Drill() = 0;
  virtual KestovaAccordion* Accordion() = 0;
  virtual KestovaPanelSelector* Panels() = 0;
  virtual KestovaPopupMenu* Popup() = 0;
  virtual KestovaTreeView* Tree() = 0;
  virtual KestovaPropertyList* PropertyList() = 0;
  // A tour of at least one step over a control of the window, not started;
  // StartTour starts it as its window does.
  virtual KestovaTour* Tour() = 0;
  virtual void StartTour(KestovaTour* tour) { tour->Start(); }
  virtual fw::DesktopCanvas* Canvas() = 0;
  virtual fw::DesktopContainer* Container() = 0;
  virtual KestovaLayoutCanvas* LayoutCanvas() = 0;
  virtual KestovaSplitView* Split() = 0;
  // The window whose own Paint a row sets.
  virtual fw::DesktopWindow* PaintedWindow() = 0;

  // The window the row's control stands in; Nil once it is freed.
  virtual fw::DesktopWindow* Host() = 0;
  // Shows the host window, active, and lets its first paint happen.
  virtual void Show() = 0;
  // The fake clock moved on, letting posted events run.
  virtual void Wait(double milliseconds) = 0;
  virtual const Row& Param() const = 0;
  // The messages of the exceptions that reached the barrier so far.
  virtual std::vector<QString> TakeExceptions() = 0;

  // The handler under test, inside the paint. Acts once, but a look set to
  // itself is set at every raise: that must not keep the control painting.
  bool Raised(fw::Graphics& g, const std::function<void()>& removeDrawn) { return Raised(&g, removeDrawn); }
  // An event that hands no graphics (the split view's handle).
  bool Raised(fw::Graphics* g, const std::function<void()>& removeDrawn) {
    ++raises;
    const Act act = std::get<1>(Param());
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
        const std::string& look = std::get<2>(Param());
        if (look.empty()) {
          subject.ownLook();
          break;
        }
        for (const auto& [name, set] : subject.looks)
          if (name == look) set();
        break;
      }
      case Act::ClosesWindow: Host()->Close(); break;
      case Act::AsksUser:
        closewait::AnswerQuestion(timers, [] {});
        closewait::AskOrClose(Host(), false, closed);
        break;
      case Act::Throws: throw fw::RuntimeException(QStringLiteral("thrown inside a paint"));
      case Act::OnlyDraws: break;
    }
    return false;
  }

  // Whether no paint comes for a while (sixteen turns of the loop in a row,
  // a millisecond apart: past Qt's own 5 ms update timer and a 60 Hz
  // frame): a repaint asked inside every paint keeps one coming at each
  // turn.
  bool Settles() {
    int quiet = 0;
    for (int turn = 0; turn < 3000; ++turn) {
      const int before = paints.count;
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QThread::msleep(1);
      quiet = paints.count == before ? quiet + 1 : 0;
      if (quiet == 16) return true;
    }
    return false;
  }

  // The row: the window shows with the handler set, the paint settles, the
  // handler ran, an exception reached the barrier once, a closed window is
  // freed; what the handler left is painted whole and settles again.
  void Check() {
    const auto& [site, act, look] = Param();
    subject = site.build(*this);
    if (!look.empty()) {
      bool known = false;
      for (const auto& l : subject.looks) known = known || l.first == look;
      ASSERT_TRUE(known) << "the subject sets " << look;
    }
    QPointer<fw::DesktopWindow> window(Host());
    ASSERT_TRUE(window);
    Show();
    if (subject.show) subject.show();
    ASSERT_TRUE(Settles()) << "the paint settles: no repaint asked for ever";
    EXPECT_GE(raises, 1) << "the handler ran inside the paint";
    if (act == Act::Throws) {
      EXPECT_EQ(TakeExceptions().size(), 1u) << "the exception reaches the barrier once";
    }
    if (act == Act::ClosesWindow) {
      EXPECT_FALSE(window) << "the window closed inside the paint is freed";
      return;
    }
    ASSERT_TRUE(window) << "nothing closed the window";
    for (QWidget* w : window->findChildren<QWidget*>()) w->update();
    EXPECT_TRUE(Settles());
  }

  Subject subject;
  int raises = 0;
  bool acted = false, closed = false;
  QObject* timers = new QObject;
  PaintCount paints;

 protected:
  // Around each row (the fixture's own set-up before, its tear-down after).
  void Begin() { qApp->installEventFilter(&paints); }
  void End() {
    qApp->removeEventFilter(&paints);
    delete timers;
    timers = nullptr;
    // The next row's press begins with no button held: a row whose window
    // closed mid-drag never let it go.
    if (fw::DesktopWindow* host = Host(); host && (realinput::detail::Held() & Qt::LeftButton))
      realinput::Release(host, {-10, -10});
    realinput::detail::Held() = Qt::NoButton;
  }
};

// ---- What a handler may change on each kind of control ------------------------------------

inline Subject GridSubject(KestovaGrid* grid) {
  const auto row = [](int i) {
    auto r = fw::New<KestovaGridRow>(nullptr, -1);
    r->Value(QStringLiteral("a"), i);
    r->Value(QStringLiteral("b"), QStringLiteral("b%1").arg(i));
    return r;
  };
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

inline Subject ListBoxSubject(fw::DesktopListBox* list) {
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

inline std::function<void()> RemoveListRow(fw::DesktopListBox* list, int64_t row) {
  return [list, row] {
    if (row >= 0 && row < list->RowCount()) list->RemoveRowAt(row);
  };
}

inline Subject StyledSubject(KestovaListbox* list) {
  Subject s;
  s.addRow = [list] { list->AddRow(QStringList{QStringLiteral("new"), QStringLiteral("new b")}); };
  s.removeEveryRow = [list] { list->DeleteAllRows(); };
  s.addColumn = [list] { list->ColumnCount(list->ColumnCount() + 1); };
  s.removeColumn = [list] { list->ColumnCount(1); };
  s.ownLook = [list] {
    if (list->ListCount() > 0) list->Cell(0, 0, list->Cell(0, 0));
  };
  return s;
}

inline std::function<void()> RemoveStyledRow(KestovaListbox* list, int64_t row) {
  return [list, row] {
    if (row >= 0 && row < list->ListCount()) list->RemoveRow(row);
  };
}

inline fw::Ref<fw::Picture> Icon() {
  auto icon = fw::New<fw::Picture>(16, 16);
  icon->Graphics().DrawingColor(fw::Color::RGB(0, 120, 0));
  icon->Graphics().FillRectangle(0, 0, 16, 16);
  return icon;
}

// Shown at the first item's level (inChild) so that its Back row is drawn too.
inline Subject DrillSubject(KestovaDrillMenu* drill, bool inChild) {
  drill->Animated(false);
  Subject s;
  // Once its items are in (a window fills its menu as it opens).
  if (inChild)
    s.show = [drill] {
      for (int64_t i = 0; i < drill->ItemCount(); ++i)
        if (drill->Item(i)->ItemCount() > 0) return drill->CurrentView(drill->Item(i));
    };
  s.addRow = [drill] { drill->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("new"), Icon(), 1)); };
  s.removeEveryRow = [drill] { drill->RemoveAll(); };
  s.ownLook = [drill] {
    if (drill->ItemCount() > 0) drill->Item(0)->Caption(drill->Item(0)->Caption());
  };
  s.looks = {
      {"RowHeight", [drill] { drill->RowHeight(drill->RowHeight()); }},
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

// The item drawn removed from wherever it stands: the top level, or its parent.
inline std::function<void()> RemoveDrillItem(KestovaDrillMenu* drill, const KestovaDrillMenu::ItemRef& item) {
  return [drill, item] {
    for (int64_t i = 0; i < drill->ItemCount(); ++i)
      if (drill->Item(i) == item) return drill->RemoveItem(i);
    if (const auto parent = item->Parent())
      for (int64_t i = 0; i < parent->ItemCount(); ++i)
        if (parent->Item(i) == item) return parent->RemoveItem(i);
  };
}

// The level drawn with its Back row removed: the top-level item shown.
inline std::function<void()> RemoveShownLevel(KestovaDrillMenu* drill) {
  return [drill] {
    for (int64_t i = 0; i < drill->ItemCount(); ++i)
      if (drill->Item(i) == drill->CurrentView()) return drill->RemoveItem(i);
    if (drill->ItemCount() > 0) drill->RemoveItem(0);
  };
}

inline fw::Ref<KestovaAccordionItem> Fold(const QString& caption) {
  auto* container = new fw::DesktopContainer;
  container->Width(298);
  container->Height(40);
  return fw::New<KestovaAccordionItem>(caption, container);
}

inline Subject AccordionSubject(KestovaAccordion* accordion) {
  accordion->Animated(false);
  Subject s;
  s.addRow = [accordion] { accordion->AddItem(Fold(QStringLiteral("new"))); };
  s.removeEveryRow = [accordion] { accordion->RemoveAll(); };
  s.ownLook = [accordion] { accordion->HeaderHeight(accordion->HeaderHeight()); };
  return s;
}

inline std::function<void()> RemoveFold(KestovaAccordion* accordion, const KestovaAccordion::ItemRef& item) {
  return [accordion, item] {
    for (int64_t i = 0; i < accordion->ItemCount(); ++i)
      if (accordion->Item(i) == item) return accordion->RemoveItem(i);
  };
}

inline fw::Ref<KestovaPanelSelectorItem> PanelTile(const QString& title) {
  auto t = fw::New<KestovaPanelSelectorItem>(Icon(), title, QStringLiteral("About ") + title);
  t->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
  t->SizeValue(QStringLiteral("90"));
  return t;
}

inline Subject PanelSubject(KestovaPanelSelector* panels) {
  Subject s;
  s.addRow = [panels] { panels->Add(PanelTile(QStringLiteral("N"))); };
  s.removeEveryRow = [panels] { panels->RemoveAll(); };
  s.ownLook = [panels] {
    if (const auto first = panels->ItemAt(0)) first->Title(first->Title());
  };
  return s;
}

inline std::function<void()> RemoveTile(KestovaPanelSelector* panels, const KestovaPanelSelector::ItemRef& item) {
  return [panels, item] {
    const int64_t i = item ? panels->IndexOf(item) : 0;
    if (i >= 0 && i <= panels->LastIndex()) panels->RemoveAt(i);
  };
}

// Opened by a click on its face.
inline Subject PopupSubject(Rig& t, KestovaPopupMenu* menu) {
  Subject s;
  s.addRow = [menu] { menu->AddRow({QStringLiteral("new"), QStringLiteral("new b")}); };
  s.removeEveryRow = [menu] { menu->RemoveAllRows(); };
  s.addColumn = [menu] { menu->ColumnCount(menu->ColumnCount() + 1); };
  s.removeColumn = [menu] { menu->ColumnCount(1); };
  s.ownLook = [menu] {
    if (menu->ListCount() > 0) menu->Cell(0, 0, menu->Cell(0, 0));
  };
  s.show = [&t, menu] {
    realinput::Click(menu, QPointF(std::min(60, menu->Width() / 2), menu->Height() / 2));
    t.Wait(300);  // the menu's slide
  };
  return s;
}

inline std::function<void()> RemovePopupRow(KestovaPopupMenu* menu, int64_t row) {
  return [menu, row] {
    if (row >= 0 && row < menu->ListCount()) menu->RemoveRow(row);
  };
}

using TreeNode = KestovaTreeView::NodeRef;

inline TreeNode NewNode(const QString& text) {
  return fw::New<KestovaTreeViewNode>(text, true, nullptr, fw::Variant(), false, false, true, 0, true, true, false);
}

inline Subject TreeSubject(KestovaTreeView* tree) {
  Subject s;
  s.addRow = [tree] { tree->AddNode(NewNode(QStringLiteral("new"))); };
  s.removeEveryRow = [tree] { tree->RemoveAllNodes(nullptr); };
  s.addColumn = [tree] { tree->ColumnCount(tree->ColumnCount() + 1); };
  s.removeColumn = [tree] { tree->ColumnCount(1); };
  s.ownLook = [tree] { tree->RowHeight(tree->RowHeight()); };
  return s;
}

using PropertyTypes = PropertyListChild::Types;

inline fw::Ref<PropertyListChild> Property(const QString& name, PropertyTypes type) {
  return fw::New<PropertyListChild>(name, QStringLiteral("v"), type, true);
}

inline Subject PropertySubject(KestovaPropertyList* list) {
  Subject s;
  s.addRow = [list] {
    if (list->Headers.empty()) return;
    list->Headers.front()->Children.push_back(Property(QStringLiteral("New"), PropertyTypes::Custom));
    list->Reload();
  };
  s.removeEveryRow = [list] { list->Reset(); };
  s.ownLook = [list] { list->RowHeight(list->RowHeight()); };
  return s;
}

// The row drawn, or the first property when the event names none.
inline std::function<void()> RemoveProperty(KestovaPropertyList* list, const fw::Ref<PropertyListChild>& drawn) {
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

// Once the window shows and the control has painted at its size (a
// window's layout may size it late), the screen takes a scale factor the
// control has not painted at (kept until the row ends), and the control
// paints again.
inline void NewScaleAtShow(Subject& s, QWidget* control) {
  const std::function<void()> before = s.show;
  auto scale = std::make_shared<std::optional<kestova::test::ScaleScope>>();
  s.held = scale;
  QPointer<QWidget> painted(control);
  s.show = [before, scale, painted] {
    if (before) before();
    PaintCount paints;
    paints.scope = painted;
    qApp->installEventFilter(&paints);
    const bool drawn = kestova::test::WaitFor([&] {
      if (painted && !painted->size().isEmpty() && paints.count == 0) painted->update();
      return !painted || (!painted->size().isEmpty() && paints.count > 0);
    });
    qApp->removeEventFilter(&paints);
    ASSERT_TRUE(drawn) << "the control never painted at its size";
    scale->emplace(1.5);
    if (painted) painted->update();
  };
}

using GridRow = KestovaGrid::RowRef;
using GridColumn = KestovaGrid::ColumnRef;
using DrillItem = KestovaDrillMenu::ItemRef;
using FoldItem = KestovaAccordion::ItemRef;
using Tile = KestovaPanelSelector::ItemRef;

inline const std::vector<Site>& Sites() {
  static const std::vector<Site> sites = {
      {"KestovaGrid_DrawCellBackground", true,
       [](Rig& t) {
         auto* grid = t.Grid();
         grid->DrawCellBackground = [&t, grid](const GridRow& r, const GridColumn&, fw::Graphics& g) {
           return t.Raised(g, [grid, r] { grid->RemoveRow(r); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_DrawCellText", true,
       [](Rig& t) {
         auto* grid = t.Grid();
         grid->DrawCellText = [&t, grid](const GridRow& r, const GridColumn&, fw::Graphics& g) {
           return t.Raised(g, [grid, r] { grid->RemoveRow(r); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_FormatCellValue", true,
       [](Rig& t) {
         auto* grid = t.Grid();
         grid->FormatCellValue = [&t, grid](fw::Graphics& g, const GridRow& r, const GridColumn&,
                                            const fw::Variant&, QString&) {
           return t.Raised(g, [grid, r] { grid->RemoveRow(r); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_DrawHeaderBackground", true,
       [](Rig& t) {
         auto* grid = t.Grid();
         grid->DrawHeaderBackground = [&t, grid](const GridColumn& c, fw::Graphics& g) {
           return t.Raised(g, [grid, c] { grid->RemoveColumn(c); });
         };
         return GridSubject(grid);
       }},
      {"KestovaGrid_DrawHeaderText", true,
       [](Rig& t) {
         auto* grid = t.Grid();
         grid->DrawHeaderText = [&t, grid](const GridColumn& c, fw::Graphics& g) {
           return t.Raised(g, [grid, c] { grid->RemoveColumn(c); });
         };
         return GridSubject(grid);
       }},
      {"DesktopListBox_PaintCellBackground", true,
       [](Rig& t) {
         auto* list = t.ListBox();
         list->PaintCellBackground = [&t, list](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemoveListRow(list, row));
         };
         return ListBoxSubject(list);
       }},
      {"DesktopListBox_PaintCellText", true,
       [](Rig& t) {
         auto* list = t.ListBox();
         list->PaintCellText = [&t, list](fw::Graphics& g, int64_t row, int, double, double) {
           return t.Raised(g, RemoveListRow(list, row));
         };
         return ListBoxSubject(list);
       }},
      {"DesktopListBox_PaintDisclosureWidget", true,
       [](Rig& t) {
         auto* list = t.ListBox();
         list->PaintDisclosureWidget = [&t, list](fw::Graphics& g, int64_t row, int&, int&, int&, int&) {
           return t.Raised(g, RemoveListRow(list, row));
         };
         // A row that discloses, where the list holds none.
         bool discloses = false;
         for (int64_t r = 0; r < list->RowCount(); ++r) discloses = discloses || list->RowExpandableAt(r);
         if (!discloses) {
           list->AllowExpandableRows(true);
           list->AddExpandableRowAt(0, QStringLiteral("folder"));
         }
         return ListBoxSubject(list);
       }},
      {"KestovaListbox_CellBackgroundPaint", true,
       [](Rig& t) {
         auto* list = t.Styled();
         list->CellBackgroundPaint = [&t, list](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemoveStyledRow(list, row));
         };
         return StyledSubject(list);
       }},
      {"KestovaListbox_CellTextPaint", true,
       [](Rig& t) {
         auto* list = t.Styled();
         list->CellTextPaint = [&t, list](fw::Graphics& g, int64_t row, int, double, double) {
           return t.Raised(g, RemoveStyledRow(list, row));
         };
         return StyledSubject(list);
       }},
      {"KestovaListbox_DisclosureWidgetPaint", true,
       [](Rig& t) {
         auto* list = t.Styled();
         list->DisclosureWidgetPaint = [&t, list](fw::Graphics& g, int64_t row, int&, int&, int&, int&) {
           return t.Raised(g, RemoveStyledRow(list, row));
         };
         // Folders at the top, where the list shows them.
         list->Hierarchical(true);
         for (int i = 0; i < 3; ++i) list->InsertFolder(i, QStringLiteral("folder %1").arg(i));
         return StyledSubject(list);
       }},
      {"KestovaListbox_HeaderBackgroundPaint", true,
       [](Rig& t) {
         auto* list = t.Styled();
         list->HeaderBackgroundPaint = [&t, list](fw::Graphics& g, int) {
           return t.Raised(g, RemoveStyledRow(list, 0));
         };
         return StyledSubject(list);
       }},
      {"KestovaListbox_HeaderContentPaint", true,
       [](Rig& t) {
         auto* list = t.Styled();
         list->HeaderContentPaint = [&t, list](fw::Graphics& g, int) {
           return t.Raised(g, RemoveStyledRow(list, 0));
         };
         return StyledSubject(list);
       }},
      {"KestovaDrillMenu_DrawItemBackground", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawItemBackground = [&t, drill](fw::Graphics& g, const DrillItem& item, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemIcon", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawItemIcon = [&t, drill](fw::Graphics& g, const DrillItem& item, const fw::Rect&, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemExpandWidget", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawItemExpandWidget = [&t, drill](fw::Graphics& g, const DrillItem& item, const fw::Rect&, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemNotification", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawItemNotification = [&t, drill](fw::Graphics& g, const DrillItem& item, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawItemText", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawItemText = [&t, drill](fw::Graphics& g, const DrillItem& item, fw::Rect&, bool) {
           return t.Raised(g, RemoveDrillItem(drill, item));
         };
         return DrillSubject(drill, false);
       }},
      {"KestovaDrillMenu_DrawBackBackground", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawBackBackground = [&t, drill](fw::Graphics& g, bool) {
           return t.Raised(g, RemoveShownLevel(drill));
         };
         return DrillSubject(drill, true);
       }},
      {"KestovaDrillMenu_DrawBackExpandWidget", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawBackExpandWidget = [&t, drill](fw::Graphics& g, const fw::Rect&, bool) {
           return t.Raised(g, RemoveShownLevel(drill));
         };
         return DrillSubject(drill, true);
       }},
      {"KestovaDrillMenu_DrawBackText", false,
       [](Rig& t) {
         auto* drill = t.Drill();
         drill->DrawBackText = [&t, drill](fw::Graphics& g, fw::Rect&, bool) {
           return t.Raised(g, RemoveShownLevel(drill));
         };
         return DrillSubject(drill, true);
       }},
      {"KestovaAccordion_DrawItemBackground", false,
       [](Rig& t) {
         auto* accordion = t.Accordion();
         accordion->DrawItemBackground = [&t, accordion](fw::Graphics& g, const FoldItem& item, fw::Rect&) {
           return t.Raised(g, RemoveFold(accordion, item));
         };
         return AccordionSubject(accordion);
       }},
      {"KestovaAccordion_DrawItemExpander", false,
       [](Rig& t) {
         auto* accordion = t.Accordion();
         accordion->DrawItemExpander = [&t, accordion](fw::Graphics& g, const FoldItem& item, fw::Rect&) {
           return t.Raised(g, RemoveFold(accordion, item));
         };
         return AccordionSubject(accordion);
       }},
      {"KestovaAccordion_DrawItemText", false,
       [](Rig& t) {
         auto* accordion = t.Accordion();
         accordion->DrawItemText = [&t, accordion](fw::Graphics& g, const FoldItem& item, fw::Rect&) {
           return t.Raised(g, RemoveFold(accordion, item));
         };
         return AccordionSubject(accordion);
       }},
      {"KestovaPanelSelector_PaintItemBackground", false,
       [](Rig& t) {
         auto* panels = t.Panels();
         panels->PaintItemBackground = [&t, panels](fw::Graphics& g, const Tile& item) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawItemIcon", false,
       [](Rig& t) {
         auto* panels = t.Panels();
         panels->DrawItemIcon = [&t, panels](fw::Graphics& g, const Tile& item, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawItemTitle", false,
       [](Rig& t) {
         auto* panels = t.Panels();
         panels->DrawItemTitle = [&t, panels](fw::Graphics& g, const Tile& item, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawItemDescription", false,
       [](Rig& t) {
         auto* panels = t.Panels();
         panels->DrawItemDescription = [&t, panels](fw::Graphics& g, const Tile& item, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, item));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_PaintBackground", false,
       [](Rig& t) {
         auto* panels = t.Panels();
         panels->PaintBackground = [&t, panels](fw::Graphics& g) {
           return t.Raised(g, RemoveTile(panels, panels->SelectedItem()));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPanelSelector_DrawSelectionRect", false,
       [](Rig& t) {
         auto* panels = t.Panels();
         panels->DrawSelectionRect = [&t, panels](fw::Graphics& g, fw::Rect&) {
           return t.Raised(g, RemoveTile(panels, panels->SelectedItem()));
         };
         return PanelSubject(panels);
       }},
      {"KestovaPopupMenu_CellBackgroundPaint", true,
       [](Rig& t) {
         auto* menu = t.Popup();
         menu->CellBackgroundPaint = [&t, menu](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemovePopupRow(menu, row));
         };
         return PopupSubject(t, menu);
       }},
      {"KestovaPopupMenu_CellTextPaint", true,
       [](Rig& t) {
         auto* menu = t.Popup();
         menu->CellTextPaint = [&t, menu](fw::Graphics& g, int64_t row, int, double, double) {
           return t.Raised(g, RemovePopupRow(menu, row));
         };
         return PopupSubject(t, menu);
       }},
      {"KestovaPopupMenu_SeparatorPaint", true,
       [](Rig& t) {
         auto* menu = t.Popup();
         menu->SeparatorPaint = [&t, menu](fw::Graphics& g, int64_t row, int) {
           return t.Raised(g, RemovePopupRow(menu, row));
         };
         return PopupSubject(t, menu);
       }},
      {"KestovaPopupMenu_ValuePaint", true,
       [](Rig& t) {
         auto* menu = t.Popup();
         menu->ValuePaint = [&t, menu](fw::Graphics& g, fw::Rect&) {
           return t.Raised(g, RemovePopupRow(menu, menu->ListIndex()));
         };
         Subject s = PopupSubject(t, menu);
         s.show = nullptr;  // the control's own face draws it
         return s;
       }},
      {"KestovaTreeView_DrawNodeBackground", true,
       [](Rig& t) {
         auto* tree = t.Tree();
         tree->DrawNodeBackground = [&t, tree](const TreeNode& node, fw::Graphics& g) {
           return t.Raised(g, [tree, node] { tree->RemoveNode(node); });
         };
         return TreeSubject(tree);
       }},
      {"KestovaTreeView_DrawNodeText", true,
       [](Rig& t) {
         auto* tree = t.Tree();
         tree->DrawNodeText = [&t, tree](const TreeNode& node, int64_t, fw::Graphics& g, const QString&, int64_t,
                                         int64_t, int64_t) {
           return t.Raised(g, [tree, node] { tree->RemoveNode(node); });
         };
         return TreeSubject(tree);
       }},
      {"KestovaPropertyList_CustomIconPaint", false,
       [](Rig& t) {
         auto* list = t.PropertyList();
         list->CustomIconPaint = [&t, list](fw::Graphics& g, const fw::Ref<PropertyListChild>& child) {
           t.Raised(g, RemoveProperty(list, child));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_HeaderBackgroundPaint", false,
       [](Rig& t) {
         auto* list = t.PropertyList();
         list->HeaderBackgroundPaint = [&t, list](fw::Graphics& g) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_NameBackgroundPaint", false,
       [](Rig& t) {
         auto* list = t.PropertyList();
         list->NameBackgroundPaint = [&t, list](fw::Graphics& g, bool) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_ValueBackgroundPaint", false,
       [](Rig& t) {
         auto* list = t.PropertyList();
         list->ValueBackgroundPaint = [&t, list](fw::Graphics& g, bool) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaPropertyList_UnusedBackgroundPaint", false,
       [](Rig& t) {
         auto* list = t.PropertyList();
         list->UnusedBackgroundPaint = [&t, list](fw::Graphics& g) {
           return t.Raised(g, RemoveProperty(list, nullptr));
         };
         return PropertySubject(list);
       }},
      {"KestovaTreeView_NodeDrag", true,
       [](Rig& t) {
         auto* tree = t.Tree();
         tree->NodeDrag = [&t, tree](const TreeNode&, const TreeNode& target, KestovaTreeView::DropPositions) {
           return t.Raised(nullptr, [tree, target] {
             if (target) tree->RemoveNode(target);
           });
         };
         Subject s = TreeSubject(tree);
         // The first root dragged by its handle down over the others, held
         // while the drop mark is drawn, then let go.
         s.show = [&t, tree] {
           for (const TreeNode& root : tree->Nodes) root->CanReorder(true);
           t.Wait(20);  // laid out with the handles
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
           if (t.Host()) realinput::Release(tree, to);
         };
         return s;
       }},
      {"KestovaTour_Paint", false,
       [](Rig& t) {
         KestovaTour* tour = t.Tour();
         tour->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         Subject s;
         s.show = [&t, tour] {
           t.StartTour(tour);
           t.Wait(700);  // the stage fades in
         };
         return s;
       },
       false},
      // The program's own drawing: nothing of the control's is walked.
      {"DesktopCanvas_Paint", false,
       [](Rig& t) {
         auto* canvas = t.Canvas();
         canvas->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         return Subject{};
       },
       false},
      {"DesktopContainer_Paint", false,
       [](Rig& t) {
         auto* container = t.Container();
         container->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         return Subject{};
       },
       false},
      {"DesktopWindow_Paint", false,
       [](Rig& t) {
         t.PaintedWindow()->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&) { t.Raised(g, [] {}); };
         return Subject{};
       },
       false},
      {"KestovaLayoutCanvas_Paint", false,
       [](Rig& t) {
         auto* canvas = t.LayoutCanvas();
         canvas->Paint = [&t](fw::Graphics& g, const std::vector<fw::Rect>&, fw::Size, double, double) {
           t.Raised(g, [] {});
         };
         return Subject{};
       },
       false},
      // A new scale factor, told as the control paints at it (Qt tells of
      // none before): on a bare canvas, and on the controls that pass it on
      // and draw rows a handler may change.
      {"DesktopUIControl_ScaleFactorChanged", false,
       [](Rig& t) {
         auto* canvas = t.Canvas();
         canvas->ScaleFactorChanged = [&t](double) { t.Raised(nullptr, [] {}); };
         Subject s;
         NewScaleAtShow(s, canvas);
         return s;
       },
       false},
      {"KestovaGrid_ScaleFactorChanged", true,
       [](Rig& t) {
         auto* grid = t.Grid();
         grid->ScaleFactorChanged = [&t, grid](double) {
           t.Raised(nullptr, [grid] {
             if (grid->RowCount() > 0) grid->RemoveRow(int64_t(0));
           });
         };
         Subject s = GridSubject(grid);
         NewScaleAtShow(s, grid);
         return s;
       }},
      {"KestovaTreeView_ScaleFactorChanged", true,
       [](Rig& t) {
         auto* tree = t.Tree();
         tree->ScaleFactorChanged = [&t, tree](double) {
           t.Raised(nullptr, [tree] {
             if (const TreeNode first = tree->GetNodeFromY(2)) tree->RemoveNode(first);
           });
         };
         Subject s = TreeSubject(tree);
         NewScaleAtShow(s, tree);
         return s;
       }},
      {"KestovaSplitView_DrawSplitter", false,
       [](Rig& t) {
         auto* split = t.Split();
         split->DrawSplitter = [&t](const fw::Rect&) { return t.Raised(nullptr, [] {}); };
         return Subject{};
       },
       false},
  };
  return sites;
}

// The further looks of a site's Subject::looks, by name (the subject is
// built only inside its row). The drill menu's SelectedItem and
// LockUpdate(False) ask for a repaint on every call, the value held too, as
// a Refresh does: a handler calling them inside every paint repaints for
// ever, and they have no row here.
inline std::vector<std::string> LooksOf(const Site& site) {
  if (std::string(site.name).rfind("KestovaDrillMenu_", 0) == 0)
    return {"RowHeight", "BackItemText", "BackItemTextBold", "BorderColor",
            "BorderRadius", "TextColor", "TextSize", "ItemBGColorSelected", "NotificationBGColor"};
  return {};
}

inline std::vector<Row> Rows() {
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

}  // namespace paintraises
