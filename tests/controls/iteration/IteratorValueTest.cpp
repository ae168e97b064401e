// Every control and item that is its own iterator, one row each: what Value
// answers with the cursor at rest (before the first MoveNext, and again after
// MoveNext answered False), on each element, and once elements below the
// cursor were removed during the loop (the cursor then stands past the end).
// Each row states its own answer at rest: some raise OutOfBoundsException,
// some answer Nil.

#include "tests/support/ControlTest.h"

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaWall.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "controls/gradientselector/KestovaGradientStops.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaResponsive.h"
#include "controls/layout/KestovaResponsiveRow.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "foundation/icons/KestovaBootstrapIcons.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/chart/KestovaChartDataset.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <functional>
#include <memory>

namespace {

// What Value answers with the cursor at -1.
enum class AtRest { Raises, Nil };

// An empty string inside a Variant counts as Nil here, so an owner whose Value is text may answer
// either way. Other contents do not: a Variant holding the number 0 is still a value.
bool isNil(const fw::Variant& v) { return v.IsNil() || (v.Type() == fw::Variant::Types::String && v.StringValue().isEmpty()); }
bool isNil(const QString& v) { return v.isEmpty(); }
// Takes whatever can be tested with !, such as a Ref or a plain pointer. Being an exact match, it
// wins over converting such a value to Variant, while a real Variant or QString still goes to the
// two plain functions above, which C++ prefers over an equally good template.
template <typename T>
bool isNil(const T& v) {
  return !v;
}

// One walk over three elements, whatever the owner.
struct Walk {
  // Kept as a function so that an owner whose cursor moves under another method name still fits
  // the same walk.
  std::function<bool()> moveNext;
  std::function<bool()> valueIsNil;  // reads Value (and lets what it raises through)
  // Removes the first two elements; empty where the owner's elements are fixed.
  std::function<void()> removeFirstTwo;
  // The functions above hold only a plain pointer to the owner, so this must live as long as they
  // are called. Although typed void, it still runs the deleter chosen when the first shared_ptr
  // was made.
  std::shared_ptr<void> keep;  // the owner
};

// An owner held by a plain pointer (a widget, deleted with the walk) or by a
// reference-counted Ref.
template <typename C>
std::shared_ptr<C> hold(C* owner) {
  // Takes ownership: the owner is deleted with the last copy of this pointer, so the caller must
  // not delete it or hold it a second time.
  return std::shared_ptr<C>(owner);
}
// For items that are themselves owners of a list. They are counted by their Ref, so they must
// never be given to the plain pointer version, which would delete them outright.
template <typename C>
std::shared_ptr<C> hold(const fw::Ref<C>& owner) {
  // A copy of the Ref is put on the heap, and the pointer returned shares its lifetime while
  // pointing at the object itself. When the last copy goes, the Ref is destroyed and gives up its
  // count; the object is not deleted directly.
  auto ref = std::make_shared<fw::Ref<C>>(owner);
  return std::shared_ptr<C>(ref, ref->get());
}

// Binds an owner's own MoveNext and Value into a Walk. removeFirst takes out one element, the one
// then in front. Callers name C outright because it cannot be deduced from a lambda passed where a
// std::function is expected.
template <typename C>
Walk walkOf(std::shared_ptr<C> owner, std::function<void(C&)> removeFirst) {
  Walk w;
  C* c = owner.get();
  w.moveNext = [c] { return c->MoveNext(); };
  w.valueIsNil = [c] { return isNil(c->Value()); };
  // The same removal runs twice: with elements 0, 1, 2 the first call takes 0, the second takes 1,
  // which has moved to the front, and 2 is left. A null removeFirst leaves removeFirstTwo empty,
  // which sends the test down its other branch.
  if (removeFirst) w.removeFirstTwo = [c, removeFirst] { removeFirst(*c), removeFirst(*c); };
  w.keep = owner;
  return w;
}

// Never empty, so a Value that answers this text is not taken for Nil in mid-walk. The elements
// use 0 to 2; where the owner is an item too, it gets 9, to tell it from its elements.
QString text(int i) { return QStringLiteral("Element %1").arg(i); }

// What a row may need of the fixture: the (unopened) window, and the fake
// clock for owners whose removals take effect over time.
struct Fixture {
  // Not owned by the fixture struct; the running test's window_ is passed in.
  fw::DesktopWindow* window;
  // Called only by a row that needs the window on screen; the others walk their owner without
  // opening it.
  std::function<void()> open;
  std::function<void(double milliseconds)> advance;
};

// A row holds a recipe, not a control: make runs inside the test. Listing the cases therefore
// creates no widget, which Qt would not allow before the application object exists.
struct IteratorCase {
  // Also becomes the last part of the test's name, so it must be unique in the list and made of
  // letters and digits.
  const char* name;
  // One answer serves for both moments of rest, before the walk and after it. It does not cover
  // the cursor past the end, where the test wants Nil from every owner that can remove.
  AtRest atRest;
  std::function<Walk(const Fixture&)> make;
};
// GoogleTest finds this by the argument's type and prints the row's name in messages instead of
// the raw bytes of the struct.
void PrintTo(const IteratorCase& c, std::ostream* os) { *os << c.name; }

// Each make must return an owner with its cursor at rest and at least three elements, each with a
// Value that is not Nil. Where removal is offered, there must be exactly three, so that two
// removals leave one.
std::vector<IteratorCase> cases() {
  std::vector<IteratorCase> list;
  auto add = [&](const char* name, AtRest atRest, std::function<Walk(const Fixture&)> make) {
    list.push_back({name, atRest, std::move(make)});
  };

  add("Accordion", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaAccordion);
    // Set before the items go in; this row never advances the clock, so its removals must not wait
    // on an animation.
    c->Animated(false);
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaAccordionItem>(text(i), new fw::DesktopContainer));
    return walkOf<KestovaAccordion>(c, [](KestovaAccordion& a) { a.RemoveItem(0); });
  });
  add("AvatarGroup", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaAvatarGroup);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaAvatarGroupItem>(text(i)));
    return walkOf<KestovaAvatarGroup>(c, [](KestovaAvatarGroup& g) { g.RemoveAt(0); });
  });
  add("BootstrapIcons", AtRest::Raises, [](const Fixture&) {
    // The one store of the process: its names are fixed.
    KestovaBootstrapIcons& store = KestovaBootstrapIcons::Instance();
    // The empty deleter is needed because the store belongs to the process and must outlive the
    // walk. Its cursor is shared too: the test walks on until MoveNext answers False, which leaves
    // it at rest again.
    return walkOf<KestovaBootstrapIcons>(std::shared_ptr<KestovaBootstrapIcons>(&store, [](auto*) {}), nullptr);
  });
  add("CommandBar", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaCommandBar);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaCommandBarButton>(nullptr, text(i), nullptr));
    return walkOf<KestovaCommandBar>(c, [](KestovaCommandBar& b) { b.Remove(0); });
  });
  add("DrillMenu", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaDrillMenu);
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaDrillMenuItem>(text(i), nullptr, 0));
    return walkOf<KestovaDrillMenu>(c, [](KestovaDrillMenu& m) { m.RemoveItem(0); });
  });
  add("DrillMenuItem", AtRest::Nil, [](const Fixture&) {
    // The owner here is an item rather than a widget, so hold takes it by its Ref and the item's
    // own children are walked.
    auto c = hold(fw::New<KestovaDrillMenuItem>(text(9), nullptr, 0));
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaDrillMenuItem>(text(i), nullptr, 0));
    return walkOf<KestovaDrillMenuItem>(c, [](KestovaDrillMenuItem& m) { m.RemoveItem(0); });
  });
  add("GradientSelector", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaGradientSelector);
    for (int i = 0; i < 3; ++i) c->AddValue(fw::Color::RGB(255, 0, 0), i * 50, 50);
    // The zero is given a type because a bare 0 is also a null pointer constant, which can make a
    // call ambiguous where an overload takes a pointer or an object.
    return walkOf<KestovaGradientSelector>(c, [](KestovaGradientSelector& s) { s.DeleteValue(int64_t(0)); });
  });
  add("Grid", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaGrid);
    for (int i = 0; i < 3; ++i) c->AddRow(fw::New<KestovaGridRow>());
    return walkOf<KestovaGrid>(c, [](KestovaGrid& g) { g.RemoveRow(int64_t(0)); });
  });
  add("Layout", AtRest::Nil, [](const Fixture& f) {
    fw::DesktopWindow* window = f.window;
    // The records are the view's controls, taken in by Update.
    auto* view = new fw::DesktopContainer;
    view->EmbedWithin(window, 0, 0);
    for (int i = 0; i < 3; ++i) {
      auto* button = new fw::DesktopButton;
      // The tops are 0, 30 and 60, so no two buttons share a place.
      button->Top(i * 30);
      view->AddControl(button);
    }
    auto c = std::make_shared<KestovaLayout>(view);
    // Must come after the last AddControl, or the walk would find fewer than three records.
    c->Update();
    // No removal is offered, so the test takes this walk to its end instead.
    return walkOf<KestovaLayout>(c, nullptr);
  });
  add("WindowNotifier", AtRest::Nil, [](const Fixture& f) {
    // Comes first because the notes are shown in this window, and they must be up before the walk
    // begins.
    f.open();
    KestovaWindowNotifier::NotificationCount(0);  // shared by every notifier of the process
    auto c = hold(new KestovaWindowNotifier);
    c->Window(f.window);
    for (int i = 0; i < 3; ++i) {
      auto* note = new KestovaNote(text(i), QString());
      note->Width(200);
      note->Height(40);
      c->Add(note, 0);
    }
    // Moves the fake clock, so no real time is spent waiting for the notes to appear.
    f.advance(1000);  // shown
    // The stock removal is passed as null and replaced below, since removing the front element
    // twice in a row does not work when a record outlasts its removal.
    Walk w = walkOf<KestovaWindowNotifier>(c, nullptr);
    // A removed note slides out first and leaves its record at the end.
    KestovaWindowNotifier* n = c.get();
    // The fixture is captured by value, so the function keeps its own copies of open and advance.
    w.removeFirstTwo = [n, f] {
      // Both notes are looked up before either is removed. The first keeps its record while it
      // slides out, so asking for index 0 again after Remove could give the same note.
      KestovaNote* first = n->NoteAt(0);
      KestovaNote* second = n->NoteAt(1);
      n->Remove(first);
      n->Remove(second);
      // One advance lets both notes finish sliding. Without it their records would still be there
      // and the cursor would not stand past the end.
      f.advance(2000);
    };
    return w;
  });
  add("PagePanel", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaPagePanel);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaPagePanelItem>(new fw::DesktopContainer));
    return walkOf<KestovaPagePanel>(c, [](KestovaPagePanel& p) { p.RemoveAt(0); });
  });
  add("PanelSelector", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaPanelSelector);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaPanelSelectorItem>(text(i), QStringLiteral("About it")));
    return walkOf<KestovaPanelSelector>(c, [](KestovaPanelSelector& s) { s.RemoveAt(0); });
  });
  add("PopupMenu", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaPopupMenu);
    for (int i = 0; i < 3; ++i) c->AddRow(QStringList{text(i)});
    return walkOf<KestovaPopupMenu>(c, [](KestovaPopupMenu& m) { m.RemoveRow(0); });
  });
  add("Responsive", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaResponsive);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaResponsiveRow>());
    return walkOf<KestovaResponsive>(c, [](KestovaResponsive& r) { r.RemoveAt(0); });
  });
  add("ResponsiveRow", AtRest::Raises, [](const Fixture&) {
    auto c = hold(fw::New<KestovaResponsiveRow>());
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaResponsiveCell>(new fw::DesktopContainer, fw::Variant(i)));
    return walkOf<KestovaResponsiveRow>(c, [](KestovaResponsiveRow& r) { r.RemoveAt(0); });
  });
  add("Ribbon", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaRibbon);
    for (int i = 0; i < 3; ++i) c->AddTab(fw::New<KestovaRibbonTab>(text(i)));
    return walkOf<KestovaRibbon>(c, [](KestovaRibbon& r) { r.Remove(int64_t(0)); });
  });
  add("RibbonTab", AtRest::Raises, [](const Fixture&) {
    auto c = hold(fw::New<KestovaRibbonTab>(text(9)));
    for (int i = 0; i < 3; ++i) c->AddGroup(fw::New<KestovaRibbonGroup>(text(i)));
    return walkOf<KestovaRibbonTab>(c, [](KestovaRibbonTab& t) { t.Remove(0); });
  });
  add("SegButton", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaSegButton);
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaSegButtonItem>(text(i), nullptr, fw::Variant()));
    return walkOf<KestovaSegButton>(c, [](KestovaSegButton& b) { b.RemoveItem(0); });
  });
  add("StatusBar", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaStatusBar);
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaStatusBarItem>());
    return walkOf<KestovaStatusBar>(c, [](KestovaStatusBar& b) { b.RemoveItem(0); });
  });
  add("StepBar", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaStepBar);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaStepBarItem>(text(i), QStringLiteral("About it")));
    return walkOf<KestovaStepBar>(c, [](KestovaStepBar& b) { b.RemoveAt(0); });
  });
  add("TabBar", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaTabBar);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaTabBarItem>(text(i), nullptr));
    return walkOf<KestovaTabBar>(c, [](KestovaTabBar& b) { b.RemoveAt(0); });
  });
  add("TagField", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaTagField);
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaTagFieldItem>(text(i), false), false);
    return walkOf<KestovaTagField>(c, [](KestovaTagField& f) { f.RemoveAt(0); });
  });
  add("TaskList", AtRest::Nil, [](const Fixture&) {
    auto c = hold(new KestovaTaskList);
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaTaskListItem>(text(i), QStringLiteral("Details"), true, true));
    return walkOf<KestovaTaskList>(c, [](KestovaTaskList& l) { l.RemoveItem(int64_t(0)); });
  });
  add("Tour", AtRest::Raises, [](const Fixture&) {
    auto c = std::make_shared<KestovaTour>();
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaTourItem>(fw::Rect(10, 10, 50, 20), text(i), QStringLiteral("M")));
    // Filled by hand because walkOf would bind MoveNext. All four members have to be set here,
    // keep included, or the tour would be gone once this function returns.
    Walk w;
    KestovaTour* t = c.get();
    w.moveNext = [t] { return t->IteratorMoveNext(); };  // MoveNext is the tour's step command
    w.valueIsNil = [t] { return isNil(t->Value()); };
    w.removeFirstTwo = [t] { t->RemoveAt(0), t->RemoveAt(0); };
    w.keep = c;
    return w;
  });
  add("TreeView", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaTreeView);
    for (int i = 0; i < 3; ++i)
      c->AddNode(fw::New<KestovaTreeViewNode>(text(i), false, nullptr, fw::Variant(), false, false, true, 0, false,
                                              false, false));
    // The front node is read anew on each call, so the second call gets the node that was second
    // at the start.
    return walkOf<KestovaTreeView>(c, [](KestovaTreeView& t) { t.RemoveNode(t.Nodes.front()); });
  });
  add("TreeViewNode", AtRest::Raises, [](const Fixture&) {
    auto c = hold(fw::New<KestovaTreeViewNode>(text(9), false, nullptr, fw::Variant(), false, false, true, 0, false,
                                               false, false));
    for (int i = 0; i < 3; ++i)
      c->Nodes.push_back(fw::New<KestovaTreeViewNode>(text(i), false, nullptr, fw::Variant(), false, false, true, 0,
                                                      false, false, false));
    // Erases straight from the node's own list, so no removal method runs that could adjust the
    // cursor; Value has to notice by itself that its position is gone.
    return walkOf<KestovaTreeViewNode>(c, [](KestovaTreeViewNode& n) { n.Nodes.erase(n.Nodes.begin()); });
  });
  add("WebChart", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaChart);
    const fw::Color red = fw::Color::RGB(255, 0, 0);
    for (int i = 0; i < 3; ++i) c->AddDataset(fw::New<KestovaChartDataset>(text(i), 3, red, red));
    return walkOf<KestovaChart>(c, [](KestovaChart& ch) { ch.RemoveDataset(0); });
  });
  add("Kanban", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaKanban);
    std::vector<KestovaKanban::ColumnRef> columns;
    for (int i = 0; i < 3; ++i) {
      columns.push_back(fw::New<KestovaKanbanColumn>(text(i), QString(), QStringLiteral("Add")));
      c->AddColumn(columns.back());
    }
    // Columns are removed by reference, so the row keeps its own list and a count of how far it
    // has come: columns[0] on the first call, columns[1] on the second. The count sits behind a
    // shared_ptr because a lambda that is not mutable cannot change what it captured by value.
    return walkOf<KestovaKanban>(c, [columns, at = std::make_shared<size_t>(0)](KestovaKanban& k) {
      k.RemoveColumn(columns[(*at)++]);
    });
  });
  add("KanbanColumn", AtRest::Nil, [](const Fixture&) {
    auto c = hold(fw::New<KestovaKanbanColumn>(text(9), QString(), QStringLiteral("Add")));
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaKanbanItem>(text(i)));
    // Removal goes by the item, not by an index, so the front item is looked up afresh each time.
    return walkOf<KestovaKanbanColumn>(c, [](KestovaKanbanColumn& col) { col.RemoveItem(col.Items.front()); });
  });
  add("OrgChart", AtRest::Raises, [](const Fixture&) {
    auto c = hold(new KestovaOrgChart);
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaOrgChartItem>(text(i), QString()));
    return walkOf<KestovaOrgChart>(c, [](KestovaOrgChart& o) { o.RemoveItem(int64_t(0)); });
  });
  add("OrgChartItem", AtRest::Raises, [](const Fixture&) {
    auto c = hold(fw::New<KestovaOrgChartItem>(text(9), QString()));
    for (int i = 0; i < 3; ++i) c->AddItem(fw::New<KestovaOrgChartItem>(text(i), QString()));
    return walkOf<KestovaOrgChartItem>(c, [](KestovaOrgChartItem& o) { o.RemoveItem(int64_t(0)); });
  });
  return list;
}

}  // namespace

class IteratorValue : public kestova::test::ControlTest, public ::testing::WithParamInterface<IteratorCase> {
 protected:
  // Only an OutOfBoundsException, or a type derived from it, satisfies a row marked Raises. In a
  // row marked Nil anything raised escapes and fails the test. The text in when tells the two
  // calls apart in a failure message.
  void ExpectAtRest(Walk& w, const char* when) {
    if (GetParam().atRest == AtRest::Raises)
      EXPECT_THROW(w.valueIsNil(), fw::OutOfBoundsException) << when;
    else
      EXPECT_TRUE(w.valueIsNil()) << when;
  }
};

// Takes one cursor through its states in order: at rest, on each of three elements, past the end
// if the owner can remove, and at rest again. The order matters, since the cursor lives in the
// owner and each step starts where the last one left it.
TEST_P(IteratorValue, AtRestOnEachElementAndPastTheEnd) {
  // Declared before the walk, so it is destroyed after it. Its functions capture the test object
  // and are valid only while the test runs.
  const Fixture fixture{window_, [this] { Open(); }, [this](double ms) { Advance(ms); }};
  Walk w = GetParam().make(fixture);
  ExpectAtRest(w, "before the first MoveNext");
  for (int i = 0; i < 3; ++i) {
    // ASSERT rather than EXPECT: if the cursor did not move, the Value read next would be the
    // answer at rest and would only confuse the report.
    ASSERT_TRUE(w.moveNext()) << "element " << i;
    EXPECT_FALSE(w.valueIsNil()) << "element " << i;
  }
  // The cursor is at index 2 here. Two removals leave a single element at index 0, so index 2 is
  // beyond the last one though MoveNext has not yet answered False.
  if (w.removeFirstTwo) {
    w.removeFirstTwo();  // the cursor, on the third, now stands past the last
    // Starts false so that, if Value raises, the check after it fails as well instead of passing
    // on an unset result.
    bool nil = false;
    EXPECT_NO_THROW(nil = w.valueIsNil()) << "past the end";
    EXPECT_TRUE(nil) << "past the end";
    // This False is also what brings the cursor back to rest for the last check, so the call
    // cannot be dropped.
    EXPECT_FALSE(w.moveNext());
  } else {
    // With three elements the first call already answers False; an owner with more, such as a
    // store of fixed names, is walked through to its end.
    while (w.moveNext()) {
    }
  }
  ExpectAtRest(w, "after MoveNext answered False");
}

// cases() is called once for the list, and the parameters are copies of its rows; every test then
// builds its own owner through make.
INSTANTIATE_TEST_SUITE_P(SelfIterators, IteratorValue, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });
