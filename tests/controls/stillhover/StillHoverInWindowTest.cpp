// The still-pointer table in the controls' own demonstration windows, each
// opened from its card as the program opens it, under the application's
// menu bar and with the window's handlers in place: the Task List window's
// cards, the TreeView window's dynamic children, the Accordion window's
// items once all are open and the Tab Bar window's traditional bar. The
// pointer moved onto an item (or a part of it), the content moved under it
// by the wheel, the keys or a click, then a click with no move: the item now
// drawn under the pointer is the one acted on, the old one untouched.

#include "tests/controls/stillhover/StillHoverSubjects.h"

#include "controls/listbox/KestovaListbox.h"
#include "demos/codeeditor/CodeEditorDemos.h"
#include "demos/codeeditor/wndSyntax.h"
#include "demos/editor/EditorDemos.h"
#include "demos/editor/wndEditor.h"
#include "demos/panels/PanelDemos.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/panels/wndAccordion.h"
#include "demos/stepbar/StepBarDemos.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndTreeView.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/MessageDialog.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Wait.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <QUrl>

namespace stillhover {
namespace {

class InWindow;

struct WindowCase {
  const char* name;
  const char* product;  // the card that opens the window
  std::function<demotest::WindowClassList()> classes;
  const char* control;  // its name in the window
  // What a user does in the window first, and the subject hooked.
  std::function<void(InWindow&)> prepare;
  Steps<InWindow> steps;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class InWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowCase> {
 public:
  fw::DesktopWindow* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
  TaskList tl;
  TreeView tv;
  Accordion ac;
  TabBar tb;
  Acts* acts = nullptr;
  bool before = false;

  void Wait(double ms) { Advance(ms); }

 protected:
  void SetUp() override {
    const WindowCase& c = GetParam();
    // Every question a window asks is answered Yes; menus choose their first entry.
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
    fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem& m, int, int) { return m.MenuAt(0); });
    SetUpWith(c.classes());
    window = OpenDemo<fw::DesktopWindow>(QString::fromLatin1(c.product));
    ASSERT_NE(window, nullptr);
    Advance(400);  // the window's own openings and animations end
    Settle();
    control = demotest::ControlOf<fw::DesktopUIControl>(window, QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
  }
  void TearDown() override {
    if (window) realinput::Move(window, {-10, -10});  // the pointer leaves for the next test
    DemoFromMainWindow::TearDown();
    fw::DesktopMenuItem::SetPopUpHook({});
    fw::MessageDialog::SetAnswerer(nullptr);
  }
};

TEST_P(InWindow, TheClickActsOnTheItemDrawnUnderThePointer) {
  const WindowCase& c = GetParam();
  c.prepare(*this);
  ActOnTheItemDrawn(*this, c.steps);
}

// ---- The Task List window: eleven cards of several heights, each with a
// check box and a close, an edit and a menu button.

void TaskListWindow(InWindow& t) {
  t.tl.list = static_cast<KestovaTaskList*>(t.control);
  t.tl.Hook();
  t.acts = &t.tl.acts;
}

// From card 3's part, the wheel down by card 3's pitch (the last part of a
// notch left out): card 4 under the pointer.
QPointF TaskListWheel(InWindow& t, QPointF p) {
  const double pitch = t.tl.Card(4)->rect->Top - t.tl.Card(3)->rect->Top;
  Notches(t.tl.list, p, int(pitch / 10));
  return p;
}

Acts TaskListDrawn(InWindow& t, QPointF p) {
  const std::string act = t.tl.ActAt(p);
  EXPECT_EQ(act.substr(act.find(' ') + 1), "4") << "card 4 is not under the pointer: " << act;
  return {act};
}

// ---- The TreeView window: "Dynamic Children" open, its hundred nodes with
// a check box and a remove button each.

void TreeViewWindow(InWindow& t) {
  t.tv.tree = static_cast<KestovaTreeView*>(t.control);
  const KestovaTreeView::NodeRef dynamic = t.tv.tree->GetNodeByText(QStringLiteral("Dynamic Children"));
  ASSERT_TRUE(dynamic && dynamic->Bounds);
  MoveOnto(t.tv.tree, t.tv.RowPoint(dynamic));
  realinput::DoubleClick(t.tv.tree, t.tv.RowPoint(dynamic));
  Settle();
  ASSERT_EQ(dynamic->Nodes.size(), 100u);
  // Its first children in view, below the top row.
  t.tv.tree->ScrollTo(dynamic);
  Settle();
  t.tv.Hook();
  t.acts = &t.tv.acts;
}

KestovaTreeView::NodeRef Dynamic(InWindow& t, int n) {
  return t.tv.tree->GetNodeByText(QStringLiteral("Dynamic Node %1").arg(n));
}

QPointF TreeWindowOnto(InWindow& t, QPointF p) {
  MoveOnto(t.tv.tree, p);
  return p;
}

Acts TreeWindowDrawn(InWindow& t, QPointF p, const char* act, int n) {
  const std::string name = "Dynamic Node " + std::to_string(n);
  EXPECT_EQ(t.tv.DrawnAt(p), name) << "the content did not move";
  return {std::string(act) + " " + name};
}

// ---- The Accordion window: ExpandAll pressed, then the "Files" and "Text
// Properties" items closed by clicks on their headers, so that the wheel
// turns header under header (an open item's list would take the wheel as
// it comes under the pointer).

void AccordionWindow(InWindow& t) {
  auto* w = static_cast<wndAccordion*>(t.window);
  t.ac.accordion = w->gaMain();
  t.ac.Hook();
  fw::DesktopButton* expand = w->btnExpand();
  realinput::Click(expand, QPointF(expand->Width() / 2.0, expand->Height() / 2.0));
  t.Wait(500);
  for (int64_t i = 0; i < t.ac.accordion->ItemCount(); ++i) ASSERT_TRUE(t.ac.accordion->Item(i)->Expanded());
  for (int i : {1, 2}) {
    const QPointF header = t.ac.HeaderPoint(i);
    MoveOnto(t.ac.accordion, header);
    realinput::Click(t.ac.accordion, header);
    t.Wait(500);
    ASSERT_FALSE(t.ac.accordion->Item(i)->Expanded());
  }
  ASSERT_FALSE(t.ac.accordion->IsAnimating());
  ASSERT_GT(t.ac.accordion->ScrollMax(), t.ac.accordion->Item(2)->Y - t.ac.accordion->Item(1)->Y);
  t.acts = &t.ac.acts;
}

// ---- The Tab Bar window's first bar: thirteen tabs, more than it shows, and
// a confirmation before another tab is selected (answered Yes).

void TabBarWindow(InWindow& t) {
  t.tb.bar = static_cast<KestovaTabBar*>(t.control);
  t.tb.Hook();
  t.acts = &t.tb.acts;
}

QPointF TabWindowOnto(InWindow& t, int64_t index) {
  const QPointF p = t.tb.Centre(index);
  MoveOnto(t.tb.bar, p);
  t.tb.acts.push_back(t.tb.DrawnAt(p));
  return p;
}

Acts TabWindowDrawn(InWindow& t, QPointF p) {
  EXPECT_NE(t.tb.DrawnAt(p), t.tb.acts.front()) << "the content did not move";
  return {t.tb.ActAt(p)};
}

void TabWindowClick(InWindow& t, QPointF p) { t.tb.Click(p); }

const WindowCase kCases[] = {
    {"TaskListCloseButton", "TaskList", StepBarDemos::WindowClasses, "ktlDemo", TaskListWindow,
     {[](InWindow& t) { return t.tl.PointOnto(3, KestovaTaskList::Part::Close); }, TaskListWheel, TaskListDrawn,
     nullptr, [](InWindow& t) { EXPECT_TRUE(t.tl.Card(3)) << "card 3 was removed"; }}},
    {"TaskListCheckBox", "TaskList", StepBarDemos::WindowClasses, "ktlDemo", TaskListWindow,
     {[](InWindow& t) {
       t.before = t.tl.Card(3)->Value();
       return t.tl.PointOnto(3, KestovaTaskList::Part::Check);
     },
     TaskListWheel, TaskListDrawn, nullptr,
     [](InWindow& t) { EXPECT_EQ(t.tl.Card(3)->Value(), t.before) << "card 3 toggled"; }}},
    {"TaskListMenuButton", "TaskList", StepBarDemos::WindowClasses, "ktlDemo", TaskListWindow,
     {[](InWindow& t) { return t.tl.PointOnto(3, KestovaTaskList::Part::Menu); }, TaskListWheel, TaskListDrawn}},
    {"TreeViewRow", "TreeView", TreeDemos::WindowClasses, "ktvMain", TreeViewWindow,
     {[](InWindow& t) { return TreeWindowOnto(t, t.tv.RowPoint(Dynamic(t, 6))); },
     [](InWindow& t, QPointF p) {
       Notches(t.tv.tree, p, 2);
       return p;
     },
     [](InWindow& t, QPointF p) { return TreeWindowDrawn(t, p, "select", 8); }}},
    {"TreeViewCheckBox", "TreeView", TreeDemos::WindowClasses, "ktvMain", TreeViewWindow,
     {[](InWindow& t) { return TreeWindowOnto(t, t.tv.PartPoint(Dynamic(t, 6), KestovaTreeView::Part::CheckBox)); },
     [](InWindow& t, QPointF p) {
       Notches(t.tv.tree, p, 2);
       return p;
     },
     [](InWindow& t, QPointF p) { return TreeWindowDrawn(t, p, "check", 8); }, nullptr,
     [](InWindow& t) { EXPECT_FALSE(Dynamic(t, 6)->Checked()); }}},
    {"TreeViewRemoveButton", "TreeView", TreeDemos::WindowClasses, "ktvMain", TreeViewWindow,
     {[](InWindow& t) {
       return TreeWindowOnto(t, t.tv.PartPoint(Dynamic(t, 6), KestovaTreeView::Part::RemoveButton));
     },
     [](InWindow& t, QPointF p) {
       Notches(t.tv.tree, p, 2);
       return p;
     },
     [](InWindow& t, QPointF p) { return TreeWindowDrawn(t, p, "remove", 8); }, nullptr,
     [](InWindow& t) {
       EXPECT_TRUE(Dynamic(t, 6)) << "Dynamic Node 6 was removed";
       EXPECT_FALSE(Dynamic(t, 8)) << "Dynamic Node 8 stayed";
     }}},
    // The node a double click reports is the node its clicks select.
    {"TreeViewDoubleClick", "TreeView", TreeDemos::WindowClasses, "ktvMain", TreeViewWindow,
     {[](InWindow& t) { return TreeWindowOnto(t, t.tv.RowPoint(Dynamic(t, 6))); },
     [](InWindow& t, QPointF p) {
       Notches(t.tv.tree, p, 1);
       return p;
     },
     [](InWindow& t, QPointF p) {
       EXPECT_EQ(t.tv.DrawnAt(p), "Dynamic Node 7") << "the content did not move";
       return Acts{"select Dynamic Node 7", "double Dynamic Node 7", "select Dynamic Node 7"};
     },
     [](InWindow& t, QPointF p) { realinput::DoubleClick(t.tv.tree, p); }}},
    // Item 1's header, then the wheel down by its height: item 2's header.
    {"AccordionHeader", "Accordion", PanelDemos::WindowClasses, "gaMain", AccordionWindow,
     {[](InWindow& t) {
       const QPointF p = t.ac.HeaderPoint(1);
       MoveOnto(t.ac.accordion, p);
       return p;
     },
     [](InWindow& t, QPointF p) {
       const int64_t pitch = t.ac.accordion->Item(2)->Y - t.ac.accordion->Item(1)->Y;
       Notches(t.ac.accordion, p, int(pitch));
       return p;
     },
     [](InWindow& t, QPointF p) {
       EXPECT_EQ(t.ac.DrawnAt(p), 2) << "the content did not move";
       return Acts{"click 2"};
     },
     nullptr, [](InWindow& t) { EXPECT_FALSE(t.ac.accordion->Item(1)->Expanded()) << "item 1 toggled"; }}},
    // The pointer on the first tab, the right arrow until the strip has
    // scrolled under it.
    {"TabBarArrowKeys", "TabBar", TabBarDemos::WindowClasses, "tabDefaultSystem", TabBarWindow,
     {[](InWindow& t) { return TabWindowOnto(t, 0); },
     [](InWindow& t, QPointF p) {
       realinput::Click(t.tb.bar, p);  // the bar takes the focus
       EXPECT_TRUE(kestova::test::WaitFor([&] { return t.tb.bar->HasFocus(); }));
       for (int i = 0; i < 12 && t.tb.DrawnAt(p) == t.tb.acts.front(); ++i) {
         realinput::Key(t.tb.bar, Qt::Key_Right);
         Settle();
       }
       EXPECT_LT(t.tb.bar->scrollOffset(), 0) << "the strip did not scroll";
       return p;
     },
     TabWindowDrawn, TabWindowClick}},
    // The tab cut off at the strip's right edge, clicked there, comes into
    // view, and the overflow buttons with it; a second click acts on what is
    // then drawn under the pointer.
    {"TabBarClickThatScrolls", "TabBar", TabBarDemos::WindowClasses, "tabDefaultSystem", TabBarWindow,
     {[](InWindow& t) {
       const QPointF p(t.tb.bar->drawingArea()->Right() - 3, t.tb.bar->Height() / 2.0);
       MoveOnto(t.tb.bar, p);
       t.tb.acts.push_back(t.tb.DrawnAt(p));
       return p;
     },
     [](InWindow& t, QPointF p) {
       realinput::Click(t.tb.bar, p);
       Settle();
       EXPECT_EQ(t.tb.acts.back(), "select " + t.tb.acts.front());
       EXPECT_LT(t.tb.bar->scrollOffset(), 0) << "the strip did not scroll";
       t.tb.acts.resize(1);
       return p;
     },
     TabWindowDrawn, TabWindowClick}},
};

INSTANTIATE_TEST_SUITE_P(DemoWindows, InWindow, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// ---- The Font Picker window's search, and the code editor's and the
// rich-text editor's logs pressed while their editors have the focus: the
// fonts pinned, the pages' outside requests refused, each page waited for.

class MoreInWindow;

struct MoreWindowCase {
  const char* name;
  const char* product;
  std::function<demotest::WindowClassList()> classes;
  // What a user does in the window first; the subject hooked.
  std::function<void(MoreInWindow&)> prepare;
  Steps<MoreInWindow> steps;
};

void PrintTo(const MoreWindowCase& c, std::ostream* os) { *os << c.name; }

class MoreInWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<MoreWindowCase> {
 public:
  fw::DesktopWindow* window = nullptr;
  QWidget* control = nullptr;
  Acts acted;
  Acts* acts = nullptr;
  KestovaFontPicker* picker = nullptr;
  fw::DesktopListBox* log = nullptr;

 protected:
  void SetUp() override {
    const MoreWindowCase& c = GetParam();
    unpin_ = PinPickerFonts();
    previousFilter_ = fw::DesktopHTMLViewer::SetRequestFilter([](const QString& url, const QString&) {
      const QString scheme = QUrl(url).scheme();
      for (const char* local : {"file", "data", "qrc", "blob", "about"})
        if (scheme == QLatin1String(local)) return true;
      return false;
    });
    SetUpWith(c.classes());
    window = OpenDemo<fw::DesktopWindow>(QString::fromLatin1(c.product));
    ASSERT_NE(window, nullptr);
    Advance(400);
    Settle();
  }
  void TearDown() override {
    if (window) realinput::Move(window, {-10, -10});
    DemoFromMainWindow::TearDown();
    fw::DesktopHTMLViewer::SetRequestFilter(std::move(previousFilter_));
    if (unpin_) unpin_();
  }

 private:
  std::function<void()> unpin_;
  fw::DesktopHTMLViewer::RequestFilterFunction previousFilter_;
};

TEST_P(MoreInWindow, TheClickActsOnTheItemDrawnUnderThePointer) {
  const MoreWindowCase& c = GetParam();
  c.prepare(*this);
  if (HasFatalFailure()) return;
  ActOnTheItemDrawn(*this, c.steps);
}

// The window's picker, its picks recorded beside the window's own handler
// (which shows the name in the field).
void FontPickerWindow(MoreInWindow& t) {
  auto* picker = demotest::ControlOf<KestovaFontPicker>(t.window, QStringLiteral("kfpMain"));
  ASSERT_NE(picker, nullptr);
  t.picker = picker;
  t.control = picker;
  picker->Change.AddHandler([&t, picker] { t.acted.push_back("pick " + Str(picker->Value())); });
  t.acts = &t.acted;
}

KestovaFontPicker& WindowPicker(MoreInWindow& t) { return *t.picker; }

// The log's selections, by the text of the row selected.
void HookLog(MoreInWindow& t, fw::DesktopListBox* log) {
  ASSERT_NE(log, nullptr);
  t.log = log;
  t.control = log;
  log->SelectionChanged.AddHandler([&t, log] {
    const int64_t row = log->SelectedRowIndex();
    t.acted.push_back("select " + (row < 0 ? std::string("none") : Str(log->CellTextAt(row, 0))));
  });
  t.acts = &t.acted;
}

// The focus into the editor, out to focusOut and back: the log's top rows
// are then the editor's gain, its loss and its first gain.
void FocusOutAndBack(fw::DesktopWindow& w, fw::DesktopUIControl* editor, fw::DesktopUIControl* focusOut,
                     fw::DesktopListBox& log, const QString& gained, const QString& lost) {
  const auto top = [&log] { return log.RowCount() > 0 ? log.CellTextAt(0, 0) : QString(); };
  w.Focus(editor);
  ASSERT_TRUE(kestova::test::WaitFor([&] { return w.Focus() == editor && top() == gained; }))
      << "the editor did not take the focus";
  w.Focus(focusOut);
  ASSERT_TRUE(kestova::test::WaitFor([&] { return top() == lost; })) << "the editor kept the focus";
  w.Focus(editor);
  ASSERT_TRUE(kestova::test::WaitFor([&] { return w.Focus() == editor && top() == gained; }))
      << "the editor did not take the focus back";
  ASSERT_EQ(log.CellTextAt(1, 0), lost);
}

void CodeEditorWindow(MoreInWindow& t) {
  auto* w = static_cast<wndSyntax*>(t.window);
  ASSERT_TRUE(kestova::test::WaitFor([w] { return w->kseMain()->isReady(); })) << "the page is not ready";
  HookLog(t, w->lstLog());
  FocusOutAndBack(*w, w->kseMain(), w->lstLog(), *w->lstLog(), QStringLiteral("GotFocus"),
                  QStringLiteral("LostFocus"));
}

void RichTextEditorWindow(MoreInWindow& t) {
  auto* w = static_cast<wndEditor*>(t.window);
  ASSERT_TRUE(kestova::test::WaitFor([w] { return w->editorDemo()->isReady(); })) << "the page is not ready";
  HookLog(t, w->events()->lbBody());
  FocusOutAndBack(*w, w->editorDemo(), w->alertText(), *t.log, QStringLiteral("FocusReceived"),
                  QStringLiteral("FocusLost"));
}

// The press on the log's row of the editor's loss: the focus it takes logs
// another loss at the top, and the row pressed is the one selected.
QPointF OntoLostRow(MoreInWindow& t) {
  const QPointF p = RowCentre(*t.log, 1);
  MoveOnto(t.log, p);
  return p;
}
Acts LostRowSelected(MoreInWindow& t, QPointF p, const char* lost) {
  EXPECT_EQ(RowDrawnAt(*t.log, p), lost);
  return {std::string("select ") + lost};
}

const MoreWindowCase kMoreCases[] = {
    {"FontPickerSearchTyped", "FontPicker", PickerDemos::WindowClasses, FontPickerWindow,
     FontSearchSteps<MoreInWindow>(Search::Typed, WindowPicker)},
    {"FontPickerSearchEscaped", "FontPicker", PickerDemos::WindowClasses, FontPickerWindow,
     FontSearchSteps<MoreInWindow>(Search::Escaped, WindowPicker)},
    {"FontPickerSearchReturned", "FontPicker", PickerDemos::WindowClasses, FontPickerWindow,
     FontSearchSteps<MoreInWindow>(Search::Returned, WindowPicker)},
    {"CodeEditorLogPressedFromTheEditor", "SyntaxEditor", CodeEditorDemos::WindowClasses, CodeEditorWindow,
     {OntoLostRow, [](MoreInWindow&, QPointF p) { return p; },
     [](MoreInWindow& t, QPointF p) { return LostRowSelected(t, p, "LostFocus"); }}},
    {"RichTextEditorLogPressedFromTheEditor", "Editor", EditorDemos::WindowClasses, RichTextEditorWindow,
     {OntoLostRow, [](MoreInWindow&, QPointF p) { return p; },
     [](MoreInWindow& t, QPointF p) { return LostRowSelected(t, p, "FocusLost"); }}},
};

INSTANTIATE_TEST_SUITE_P(DemoWindows, MoreInWindow, ::testing::ValuesIn(kMoreCases),
                         [](const ::testing::TestParamInfo<MoreWindowCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace stillhover
