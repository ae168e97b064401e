// A control that Tab, Shift+Tab or the program focuses inside a control that
// scrolls the controls it holds is scrolled into view as the host's own
// scrolling does (its bars or scroll position, and the event its scrolling
// raises); a stop already in view leaves the scroll where it was, a press
// gives the focus where the control stands, and content that fits never
// scrolls. One row per host that tests/support/scripts/focus_hosts.py finds,
// alone and inside its demonstration window, by real keys on a shown window
// (CTest runs the program at scale factors 1 and 2).

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaWall.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridCellControl.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "demos/containers/windowScrollableArea.h"
#include "demos/containers/wndWall.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/ScrollingPanel.h"
#include "demos/panels/wndAccordion.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/textfields/wndTagField.h"
#include "framework/core/Dictionary.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// One host of a scene.
struct Host {
  QPointer<QWidget> widget;
  // What it shows of its content, in its own points (its bars, a header
  // left out).
  std::function<QRect()> view;
  // Where its scroll stands.
  std::function<QString()> scroll;
  // How many times its scrolling has raised its event; none where its
  // scrolling raises none.
  std::function<int()> raised;
  // The place of one of its controls that it must show, in its own points;
  // none: the control's own.
  std::function<QRect(QWidget*)> place;
  // Its own parts, which stand still while it scrolls (its bars).
  std::vector<QPointer<QWidget>> parts = {};
  bool isPart(QWidget* w) const {
    for (const QPointer<QWidget>& p : parts)
      if (p && (p == w || p->isAncestorOf(w))) return true;
    return false;
  }
};

struct Scene {
  std::vector<Host> hosts;
  QPointer<fw::DesktopWindow> window;
  // Makes the content fit its host (the hosts alone).
  std::function<void()> fit;
  // Scrolls so that a stop stands cut by an edge of the view, where none
  // does as the scene is made.
  std::function<void()> cut;
};

class FocusInView;

struct Row {
  // The classes whose hosts the scene holds (the script's names).
  std::vector<const char*> classes;
  bool inWindow = false;
  std::function<Scene(FocusInView&)> make;
};

void PrintTo(const Row& row, std::ostream* os);

std::string NameOf(const Row& row) {
  std::string name = row.classes.front();
  for (size_t i = 1; i < row.classes.size(); ++i) name += std::string("And") + row.classes[i];
  return name + (row.inWindow ? "_InItsWindow" : "_Alone");
}

void PrintTo(const Row& row, std::ostream* os) { *os << NameOf(row); }

// Whether the host holds w (Qt's isAncestorOf counts the widget itself).
bool holds(const Host& h, const QWidget* w) { return h.widget && w && h.widget != w && h.widget->isAncestorOf(w); }

QRect PlaceIn(QWidget* host, QWidget* w) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

// Every control inside root (the framework's classes carry no meta-object
// of their own, so Qt's findChildren cannot tell them).
template <typename T = fw::DesktopUIControl>
std::vector<T*> ControlsIn(QWidget* root) {
  std::vector<T*> found;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (auto* c = dynamic_cast<T*>(w)) found.push_back(c);
  return found;
}

// Whether the keys reach it: a Tab stop, shown and enabled.
bool TakesTab(QWidget* w) {
  QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
  return (taker->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}

class FocusInView : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Row> {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The accordion window's files page lists a folder of the test's own.
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ExecutableFile, folder_.filePath(QStringLiteral("program")));
    demotest::WindowClassList classes;
    for (const auto& list : {ContainerDemos::WindowClasses(), GridDemos::WindowClasses(),
                             PanelDemos::WindowClasses(), TextFieldDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ExecutableFile, QString());
  }

  // The test's own window, shown and active, with a field before the host
  // (where the focus starts) and one after it.
  fw::DesktopWindow* alone() {
    window_->AddControl(Field(600, 10, 0));
    window_->AddControl(Field(600, 40, 99));
    return window_;
  }
  void show(fw::DesktopWindow* w) {
    if (w == window_) {
      OpenAlone();
    } else {
      ASSERT_TRUE(ShowUnderTheBar(w));
    }
    Advance(400);
  }
  static fw::DesktopTextField* Field(int left, int top, int tab, int width = 80) {
    auto* f = new fw::DesktopTextField;
    f->Left(left);
    f->Top(top);
    f->Width(width);
    f->Height(22);
    f->TabIndex(tab);
    return f;
  }
  // The fake clock on, posted events run.
  void wait(double milliseconds) { Advance(milliseconds); }
  template <typename W>
  W* demo(const char* product) {
    return OpenFromCard<W>(QString::fromLatin1(product));
  }
  std::function<void()> count(const char* name) {
    return [this, name] { ++counts_[name]; };
  }
  std::function<int()> counted(const char* name) {
    return [this, name] { return counts_[name]; };
  }

 protected:
  Scene scene;

  void make() {
    scene = GetParam().make(*this);
    ASSERT_TRUE(scene.window);
    ASSERT_FALSE(scene.hosts.empty());
    for (const Host& h : scene.hosts) ASSERT_TRUE(h.widget);
  }
  fw::DesktopUIControl* focused() const { return scene.window ? scene.window->Focus() : nullptr; }
  bool inside(QWidget* w) const {
    if (!w) return false;
    for (const Host& h : scene.hosts)
      if (holds(h, w)) return true;
    return false;
  }
  QRect placeIn(const Host& h, QWidget* w) const { return h.place ? h.place(w) : PlaceIn(h.widget, w); }
  // Whether every host around it shows it whole.
  bool shows(QWidget* w) const {
    for (const Host& h : scene.hosts)
      if (holds(h, w) && !h.isPart(w) && !h.view().contains(placeIn(h, w))) return false;
    return true;
  }
  // Cut by a host's edge: partly shown by every host around it.
  bool cut(QWidget* w) const {
    bool partly = false;
    for (const Host& h : scene.hosts) {
      if (!holds(h, w) || h.isPart(w)) continue;
      const QRect r = placeIn(h, w), v = h.view();
      if (!v.intersects(r)) return false;
      if (!v.contains(r)) partly = true;
    }
    return partly;
  }
  // Where the control stands in each host around it, and what each shows.
  QString describe(QWidget* w) const {
    QStringList s;
    if (!w) return QStringLiteral("gone");
    for (const Host& h : scene.hosts) {
      if (!holds(h, w)) continue;
      const QRect r = placeIn(h, w), v = h.view();
      s << QStringLiteral("(%1,%2 %3x%4) in (%5,%6 %7x%8) at %9")
               .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
               .arg(v.x()).arg(v.y()).arg(v.width()).arg(v.height())
               .arg(h.scroll());
    }
    return s.join(QStringLiteral("; "));
  }
  QString scrolls() const {
    QStringList s;
    for (const Host& h : scene.hosts) s << (h.widget ? h.scroll() : QStringLiteral("gone"));
    return s.join(QLatin1Char('|'));
  }
  // Each host's scroll and its events raised so far.
  struct Reading {
    QString scroll;
    int raised = 0;
  };
  std::vector<Reading> read() const {
    std::vector<Reading> r;
    for (const Host& h : scene.hosts)
      r.push_back({h.widget ? h.scroll() : QString(), h.widget && h.raised ? h.raised() : 0});
    return r;
  }
  // Every host that scrolled since the reading raised its event (where its
  // scrolling raises one).
  void expectEvents(const std::vector<Reading>& before, const std::string& where) const {
    const std::vector<Reading> now = read();
    for (size_t i = 0; i < now.size(); ++i) {
      if (scene.hosts[i].raised && now[i].scroll != before[i].scroll) {
        EXPECT_GT(now[i].raised, before[i].raised) << where << ": scrolled without its event";
      }
    }
  }
  // The Tab stops inside the hosts.
  std::vector<QPointer<fw::DesktopUIControl>> stops() const {
    std::vector<QPointer<fw::DesktopUIControl>> found;
    for (fw::DesktopUIControl* c : ControlsIn(scene.window))
      if (inside(c) && TakesTab(c)) found.emplace_back(c);
    return found;
  }
  std::map<QWidget*, bool> shownNow() const {
    std::map<QWidget*, bool> m;
    for (fw::DesktopUIControl* c : ControlsIn(scene.window))
      if (inside(c)) m[c] = shows(c);
    return m;
  }
  // One Tab (or Shift+Tab), checked where it lands inside a host: the
  // control shows whole once the hosts have moved; one that showed before
  // left every scroll where it was; one that did not raised its host's
  // event. Whether it landed inside.
  bool step(bool back, int& scrolled, const std::string& where) {
    const std::map<QWidget*, bool> before = shownNow();
    const QString position = scrolls();
    const std::vector<Reading> readings = read();
    realinput::Key(scene.window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    fw::DesktopUIControl* now = focused();
    if (!inside(now)) {
      EXPECT_EQ(scrolls(), position) << where << ": the focus left the hosts";
      return false;
    }
    const std::string name = where + " at " + now->Name().toStdString() + " (" + typeid(*now).name() + " " +
                             (now->isVisible() ? "shown" : "hidden") + ")";
    const QPointer<fw::DesktopUIControl> held(now);
    // The paint that a grid's or a tag field's scroll asks for places its
    // controls.
    Advance(100);
    EXPECT_TRUE(held && shows(held)) << name << " does not show: " << describe(held).toStdString();
    if (!held) return false;
    const auto was = before.find(held.data());
    if (was != before.end() && was->second) {
      ++stayed_;
      EXPECT_EQ(scrolls(), position) << name << ": scrolled for a stop in view";
    } else if (scrolls() != position) {
      ++scrolled;
      expectEvents(readings, name);
    }
    return true;
  }
  // Tab from where the focus stands into the hosts and on until it leaves
  // them; then Shift+Tab back through them until it leaves them again. The
  // stops reached inside.
  int walk(int& scrolled) {
    int reached = 0;
    for (bool back : {false, true}) {
      bool in = false;
      for (int i = 0; i < 120; ++i) {
        const bool landed = step(back, scrolled, std::string(back ? "Shift+Tab " : "Tab ") + std::to_string(i));
        if (landed) {
          in = true;
          ++reached;
        } else if (in) {
          break;
        }
      }
    }
    return reached;
  }
  // The stops the walks found in view already.
  int stayed_ = 0;

  void startBefore() {
    // The first Tab stop of the window outside the hosts, or none (the
    // walk then starts where the window put the focus).
    for (fw::DesktopUIControl* c : ControlsIn(scene.window)) {
      if (c->TabIndex() == 0 && TakesTab(c) && !inside(c) && !c->isAncestorOf(scene.hosts.front().widget)) {
        c->SetFocus();
        ASSERT_TRUE(kestova::test::WaitFor([c] { return c->hasFocus() || c->isAncestorOf(QApplication::focusWidget()); },
                                           3000));
        return;
      }
    }
  }

 private:
  QTemporaryDir folder_;
  std::map<std::string, int> counts_;
};

// ---- The hosts alone ----------------------------------------------------------------------

Host AreaHost(FocusInView& t, KestovaScrollableArea* area) {
  area->Scrolled.AddHandler(t.count("Scrolled"));
  return Host{area,
              [area] {
                const int w = area->Width() - (area->VerticalScrollbar()->Visible() ? int(area->ScrollbarSize()) : 0);
                const int h = area->Height() - (area->HorizontalScrollbar()->Visible() ? int(area->ScrollbarSize()) : 0);
                return QRect(0, 0, w, h);
              },
              [area] { return QStringLiteral("%1,%2").arg(area->PositionX()).arg(area->PositionY()); },
              t.counted("Scrolled"),
              {},
              {area->VerticalScrollbar(), area->HorizontalScrollbar()}};
}

// Nine fields in three rows and columns 150 points apart on a 420 x 400
// content, in a 200 x 150 area: the second column's fields cut by its right
// edge, the others out of view.
Scene AreaAlone(FocusInView& t) {
  fw::DesktopWindow* w = t.alone();
  auto* area = new KestovaScrollableArea;
  area->Left(10);
  area->Top(10);
  area->Width(200);
  area->Height(150);
  area->TabIndex(1);
  area->Opening = [area] {
    auto* c = new fw::DesktopContainer;
    c->Width(420);
    c->Height(400);
    for (int i = 0; i < 9; ++i) c->AddControl(FocusInView::Field(10 + 150 * (i % 3), 10 + 150 * (i / 3), i, 80));
    area->Container(c);
  };
  w->AddControl(area);
  t.show(w);
  Scene s{{AreaHost(t, area)}, w, {}, {}};
  s.fit = [area] {
    area->Width(440);
    area->Height(420);
  };
  return s;
}

Host WallHost(KestovaWall* wall) {
  return Host{wall,
              [wall] {
                const int w = wall->Width() - (wall->Vert()->Visible() ? wall->Vert()->Width() : 0);
                const int h = wall->Height() - (wall->Horz()->Visible() ? wall->Horz()->Height() : 0);
                return QRect(0, 0, w, h);
              },
              [wall] { return QStringLiteral("%1,%2").arg(wall->Horz()->Value()).arg(wall->Vert()->Value()); },
              {},
              {},
              {wall->Vert(), wall->Horz()}};
}

// Eight items of 100 x 100 with a field each on a 250 x 180 wall of two
// columns: four rows, the second cut by the bottom edge.
Scene WallAlone(FocusInView& t) {
  fw::DesktopWindow* w = t.alone();
  auto* wall = new KestovaWall;
  wall->Left(10);
  wall->Top(10);
  wall->Width(250);
  wall->Height(180);
  wall->TabIndex(1);
  wall->ColumnCount(2);
  wall->Opening = [wall] {
    for (int i = 0; i < 8; ++i) {
      auto* item = new fw::DesktopContainer;
      item->Width(100);
      item->Height(100);
      item->TabIndex(i);
      item->AddControl(FocusInView::Field(10, 40, 0, 80));
      wall->AddItem(item, true);
    }
  };
  w->AddControl(wall);
  t.show(w);
  wall->Update();
  t.wait(400);
  Scene s{{WallHost(wall)}, w, {}, {}};
  s.fit = [wall] {
    wall->Height(500);
    wall->Update();
  };
  return s;
}

// A panel of the accordion window's kind: 12 fields in three columns and
// four rows on a 420 x 330 design, shown at 200 x 150.
class FieldsPanel : public ScrollingPanel {
 public:
  FieldsPanel() : ScrollingPanel(420, 330) {
    for (int i = 0; i < 12; ++i) {
      auto* f = FocusInView::Field(10 + 140 * (i % 3), 10 + 80 * (i / 3), 1 + i, 80);
      f->Name(QStringLiteral("field%1").arg(i));
      AddControl(f);
    }
    addVert(20);
    addHorz(21);
  }
};

Host PanelHost(ScrollingPanel* panel) {
  return Host{panel,
              [panel] {
                const int w = panel->Width() - (panel->Vert()->Visible() ? panel->Vert()->Width() : 0);
                const int h = panel->Height() - (panel->Horz()->Visible() ? panel->Horz()->Height() : 0);
                return QRect(0, 0, w, h);
              },
              [panel] { return QStringLiteral("%1,%2").arg(panel->Horz()->Value()).arg(panel->Vert()->Value()); },
              {},
              {},
              {panel->Vert(), panel->Horz()}};
}

Scene PanelAlone(FocusInView& t) {
  fw::DesktopWindow* w = t.alone();
  auto* panel = new FieldsPanel;
  panel->Left(10);
  panel->Top(10);
  panel->TabIndex(1);
  w->AddControl(panel);
  panel->Width(200);
  panel->Height(150);
  t.show(w);
  Scene s{{PanelHost(panel)}, w, {}, {}};
  s.fit = [panel] {
    panel->Width(460);
    panel->Height(360);
  };
  return s;
}

Host AccordionHost(KestovaAccordion* acc, std::function<int()> raised) {
  return Host{acc, [acc] { return QRect(0, 0, acc->Width(), acc->Height()); },
              [acc] { return QString::number(acc->ScrollPosition()); }, std::move(raised), {}};
}

// Three open sections of 250 points with six fields each in a 200 x 310
// accordion: the second section's first field cut by its bottom.
Scene AccordionAlone(FocusInView& t) {
  fw::DesktopWindow* w = t.alone();
  auto* acc = new KestovaAccordion;
  acc->Left(10);
  acc->Top(10);
  acc->Width(200);
  acc->Height(310);
  acc->Animated(false);
  acc->TabIndex(1);
  w->AddControl(acc);
  for (int i = 0; i < 3; ++i) {
    auto* c = new fw::DesktopContainer;
    c->Width(200);
    c->Height(250);
    c->EmbedWithin(w, 0, 0, 200, 250);
    for (int f = 0; f < 6; ++f) c->AddControl(FocusInView::Field(10, 10 + 40 * f, f, 120));
    auto item = fw::New<KestovaAccordionItem>(QString(QChar('A' + i)), c);
    item->ExpandedHeight = 250;
    item->Expanded(true);
    acc->AddItem(item);
  }
  acc->ScrollUpdate = t.count("ScrollUpdate");
  t.show(w);
  Scene s{{AccordionHost(acc, t.counted("ScrollUpdate"))}, w, {}, {}};
  s.fit = [acc] { acc->Height(900); };
  return s;
}

Host GridHost(FocusInView& t, KestovaGrid* grid) {
  grid->Scroll.AddHandler(t.count("Scroll"));
  return Host{grid,
              [grid] {
                const int header = int(grid->HeaderHeight());
                return QRect(0, header, grid->Width(), grid->Height() - header);
              },
              [grid] { return QStringLiteral("%1,%2").arg(grid->ScrollPositionX()).arg(grid->ScrollPositionY()); },
              t.counted("Scroll"),
              // A control that fills its cell stands shortened, what it
              // holds with it, where the grid's bottom edge cuts the cell:
              // the cell must show.
              [grid](QWidget* w) {
                for (int64_t i = 0; i < grid->RowCount(); ++i) {
                  const fw::Ref<KestovaGridRow> row = grid->GetRow(i);
                  for (int64_t c = 0; c < grid->ColumnCount(); ++c) {
                    const fw::Ref<KestovaGridColumn> column = grid->Column(c);
                    if (!row->HasKey(column->ID)) continue;
                    fw::DesktopUIControl* cell = KestovaGridCellControl::In(row->Value(column->ID));
                    if (!cell || (cell != w && !cell->isAncestorOf(w))) continue;
                    if (int64_t(column->ControlSizing) == 0 && row->Bounds && cell->height() < int(row->Bounds->Height)) {
                      QRect r = PlaceIn(grid, cell);
                      r.setHeight(int(row->Bounds->Height));
                      return r;
                    }
                  }
                }
                return PlaceIn(grid, w);
              }};
}

// Three columns of 150 points on a 300 x 150 grid, ten rows; a field in the
// third column of rows 0 to 3 (right of the view) and in the first column
// of row 4 (cut by the bottom edge), centred at their own height.
Scene GridAlone(FocusInView& t) {
  fw::DesktopWindow* w = t.alone();
  auto* grid = new KestovaGrid;
  grid->Left(10);
  grid->Top(10);
  grid->Width(300);
  grid->Height(150);
  grid->TabIndex(1);
  w->AddControl(grid);
  for (const char* id : {"a", "b", "c"}) {
    auto column = fw::New<KestovaGridColumn>(QString::fromLatin1(id), QString::fromLatin1(id), QStringLiteral("150"));
    column->ControlSizing = KestovaGridColumn::Sizings(1);
    grid->AddColumn(column);
  }
  int tab = 0;
  for (int i = 0; i < 10; ++i) {
    auto data = fw::New<fw::Dictionary>();
    data->Value(QStringLiteral("a"), i);
    const auto put = [&](const char* id) {
      auto* f = FocusInView::Field(600, 300, tab++, 80);
      w->AddControl(f);
      data->Value(QString::fromLatin1(id), KestovaGridCellControl::Of(f));
    };
    if (i < 4) put("c");
    if (i == 4) put("a");
    grid->AddRow(fw::New<KestovaGridRow>(data, 24));
  }
  t.show(w);
  Scene s{{GridHost(t, grid)}, w, {}, {}};
  s.fit = [grid] {
    grid->Width(480);
    grid->Height(400);
  };
  return s;
}

Host TagHost(FocusInView& t, KestovaTagField* field) {
  field->ScrollChange.AddHandler(t.count("ScrollChange"));
  return Host{field, [field] { return QRect(0, 0, field->Width(), field->Height()); },
              [field] { return QString::number(field->ScrollPosition()); }, t.counted("ScrollChange"), {}};
}

// Scrolled so that the search field's right half lies past the right edge.
void CutSearchField(KestovaTagField* field) {
  const int left = field->SearchField()->Left() - field->Left();
  field->ScrollPosition(field->ScrollPosition() + left - (field->Width() - field->SearchField()->Width() / 2));
}

// Twelve chosen tags in a 300-point field: the search field after them lies
// past the right edge.
Scene TagAlone(FocusInView& t) {
  fw::DesktopWindow* w = t.alone();
  auto* field = new KestovaTagField;
  field->Left(10);
  field->Top(10);
  field->Width(300);
  field->Height(35);
  field->TabIndex(1);
  for (int i = 0; i < 12; ++i)
    field->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("Tag %1").arg(i), true), true);
  w->AddControl(field);
  t.show(w);
  Scene s{{TagHost(t, field)}, w, {}, {}};
  s.cut = [field] { CutSearchField(field); };
  // Two tags chosen: the search field's slot after them shows.
  s.fit = [field] {
    for (size_t i = 2; i < field->Items.size(); ++i) field->Items[i]->Selected(false);
  };
  return s;
}

// ---- The hosts in their windows -----------------------------------------------------------

// The content's button below the view; the area scrolled so its list box
// stands cut for the press.
Scene AreaInItsWindow(FocusInView& t) {
  auto* w = t.demo<windowScrollableArea>("ScrollableArea");
  if (!w) return {};
  t.show(w);
  KestovaScrollableArea* area = w->scrollDemo();
  Scene s{{AreaHost(t, area)}, w, {}, {}};
  s.cut = [area] { area->PositionY(100); };
  return s;
}

// The window made smaller than its wall of tiles, as a user does.
Scene WallInItsWindow(FocusInView& t) {
  auto* w = t.demo<wndWall>("Wall");
  if (!w) return {};
  t.show(w);
  w->Width(520);
  w->Height(330);
  t.wait(600);
  return Scene{{WallHost(w->myWall())}, w, {}, {}};
}

// Every section open: the sections below the view; the window made
// narrower, as a user does, so the settings panels in them are wider than
// the accordion.
Scene AccordionInItsWindow(FocusInView& t) {
  auto* w = t.demo<wndAccordion>("Accordion");
  if (!w) return {};
  t.show(w);
  w->btnExpand()->Press();
  w->Width(w->Width() - 200);
  t.wait(600);
  KestovaAccordion* acc = w->gaMain();
  fw::DesktopListBox* log = w->lstEvents();
  Scene s{{}, w, {}, {}};
  s.hosts.push_back(AccordionHost(acc, [log] {
    int n = 0;
    for (const QString& row : demotest::RowsAsText(*log)) n += row == QStringLiteral("ScrollUpdate");
    return n;
  }));
  for (ScrollingPanel* panel : ControlsIn<ScrollingPanel>(w)) s.hosts.push_back(PanelHost(panel));
  return s;
}

// Scrolled down until the last row, with the window's controls in its
// cells, stands cut by the bottom edge.
Scene GridInItsWindow(FocusInView& t) {
  auto* w = t.demo<wndGrid>("Grid");
  if (!w) return {};
  t.show(w);
  KestovaGrid* grid = w->ggDemo();
  const int64_t last = grid->RowCount() - 1;
  const fw::Ref<KestovaGridRow> end = grid->GetRow(last);
  const double bottom = double(grid->Height());
  int64_t first = last;
  // The row's top in the view with the first row shown at k.
  const auto topAt = [&](int64_t k) {
    return end->Bounds->Top - grid->GetRow(k)->Bounds->Top + grid->GetRow(0)->Bounds->Top;
  };
  while (first > 0 && topAt(first) + end->Bounds->Height <= bottom + 40) --first;
  grid->ScrollPositionY(first);
  t.wait(400);
  return Scene{{GridHost(t, grid)}, w, {}, {}};
}

// As many tags chosen, by the window's own field and Add button, as push
// the search field past the right edge.
Scene TagInItsWindow(FocusInView& t) {
  auto* w = t.demo<wndTagField>("TagField");
  if (!w) return {};
  t.show(w);
  KestovaTagField* field = w->gtfMain();
  for (int i = 0; i < 14; ++i) field->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("Chosen %1").arg(i), true), true);
  field->ScrollPosition(0);
  t.wait(400);
  Scene s{{TagHost(t, field)}, w, {}, {}};
  s.cut = [field] { CutSearchField(field); };
  return s;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {{"KestovaScrollableArea"}, false, AreaAlone},
      {{"KestovaScrollableArea"}, true, AreaInItsWindow},
      {{"KestovaWall"}, false, WallAlone},
      {{"KestovaWall"}, true, WallInItsWindow},
      {{"ScrollingPanel"}, false, PanelAlone},
      {{"KestovaAccordion"}, false, AccordionAlone},
      {{"KestovaAccordion", "ScrollingPanel"}, true, AccordionInItsWindow},
      {{"KestovaGrid"}, false, GridAlone},
      {{"KestovaGrid"}, true, GridInItsWindow},
      {{"KestovaTagField"}, false, TagAlone},
      {{"KestovaTagField"}, true, TagInItsWindow},
  };
  return rows;
}

// ---- The cases ----------------------------------------------------------------------------

TEST_P(FocusInView, EachTabStopShowsWholeAndOnlyOneOutOfViewScrolls) {
  make();
  startBefore();
  int scrolled = 0;
  EXPECT_GT(walk(scrolled), 0) << "the keys never reached the hosts";
  EXPECT_GT(scrolled, 0) << "no stop lay out of view";
  EXPECT_GT(stayed_, 0) << "no stop lay in view";
}

TEST_P(FocusInView, AProgramsFocusOutOfViewIsScrolledIn) {
  make();
  for (const QPointer<fw::DesktopUIControl>& c : stops()) {
    if (!c || shows(c)) continue;
    const QString position = scrolls();
    const std::vector<Reading> readings = read();
    c->SetFocus();
    Advance(100);
    ASSERT_TRUE(c && c->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(shows(c)) << c->Name().toStdString() << ": " << describe(c).toStdString();
    EXPECT_NE(scrolls(), position);
    expectEvents(readings, c->Name().toStdString());
    return;
  }
  FAIL() << "no stop lay out of view";
}

TEST_P(FocusInView, APressGivesTheFocusWhereTheControlStands) {
  make();
  if (scene.cut) {
    scene.cut();
    Advance(400);
  }
  for (const QPointer<fw::DesktopUIControl>& c : stops()) {
    if (!c || !cut(c)) continue;
    // The middle of its part in view, in its own points.
    QRect part(QPoint(0, 0), c->size());
    for (const Host& h : scene.hosts)
      if (holds(h, c) && !h.isPart(c)) part &= h.view().translated(-c->mapTo(h.widget, QPoint(0, 0)));
    ASSERT_FALSE(part.isEmpty());
    const QString position = scrolls();
    const QPointF at = QRectF(part).center();
    realinput::Press(c, at);
    ASSERT_TRUE(c && (c->hasFocus() || c->isAncestorOf(QApplication::focusWidget()))) << c->Name().toStdString();
    EXPECT_EQ(scrolls(), position) << "scrolled at the press";
    realinput::Release(c, at);
    Advance(100);
    EXPECT_EQ(scrolls(), position) << "scrolled at the release";
    return;
  }
  QStringList all;
  for (const QPointer<fw::DesktopUIControl>& c : stops()) all << describe(c);
  FAIL() << "no stop stood cut by an edge of the view: " << all.join(QStringLiteral(" / ")).toStdString();
}

// The hosts alone, made to hold what they show.
class ContentThatFits : public FocusInView {};

TEST_P(ContentThatFits, NeverScrolls) {
  make();
  ASSERT_TRUE(scene.fit);
  scene.fit();
  Advance(400);
  for (const QPointer<fw::DesktopUIControl>& c : stops()) ASSERT_TRUE(c && shows(c)) << "the content does not fit";
  startBefore();
  const QString position = scrolls();
  int scrolled = 0;
  EXPECT_GT(walk(scrolled), 0);
  EXPECT_EQ(scrolled, 0);
  EXPECT_EQ(scrolls(), position);
}

// The focus coming back to a control the user scrolled away from (its
// window made active again) leaves the view where the user left it.
class FocusComingBack : public FocusInView {};

TEST_P(FocusComingBack, LeavesTheViewWhereTheUserLeftIt) {
  make();
  auto* area = dynamic_cast<KestovaScrollableArea*>(scene.hosts.front().widget.data());
  ASSERT_NE(area, nullptr);
  fw::DesktopUIControl* away = nullptr;
  for (const QPointer<fw::DesktopUIControl>& c : stops())
    if (c && !shows(c)) away = c;
  ASSERT_NE(away, nullptr);
  away->SetFocus();
  Advance(100);
  ASSERT_TRUE(shows(away));
  // Scrolled back, as by the wheel: the focused field out of view again.
  area->PositionX(0);
  area->PositionY(0);
  ASSERT_FALSE(shows(away));
  auto* other = keep(new fw::DesktopWindow);
  other->Show();
  QApplication::setActiveWindow(other);
  ASSERT_TRUE(kestova::test::WaitFor([other] { return other->isActiveWindow(); }, 3000));
  QApplication::setActiveWindow(scene.window);
  ASSERT_TRUE(kestova::test::WaitFor([this] { return scene.window->isActiveWindow(); }, 3000));
  ASSERT_TRUE(kestova::test::WaitFor([away] { return away->isAncestorOf(QApplication::focusWidget()); }, 3000));
  Advance(100);
  EXPECT_EQ(scrolls(), QStringLiteral("0,0"));
}

const auto kName = [](const ::testing::TestParamInfo<Row>& info) { return NameOf(info.param); };

std::vector<Row> AloneRows() {
  std::vector<Row> alone;
  for (const Row& r : Rows())
    if (!r.inWindow) alone.push_back(r);
  return alone;
}

INSTANTIATE_TEST_SUITE_P(Hosts, FocusInView, ::testing::ValuesIn(Rows()), kName);
INSTANTIATE_TEST_SUITE_P(Hosts, ContentThatFits, ::testing::ValuesIn(AloneRows()), kName);
INSTANTIATE_TEST_SUITE_P(Hosts, FocusComingBack, ::testing::Values(Rows().front()), kName);

}  // namespace
