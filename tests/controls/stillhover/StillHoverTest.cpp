// The controls whose release acts on the item their pointer moves found,
// with their content moved under a still pointer: the pointer moved onto
// item k (or a part of it), then the wheel turned by about an item's height
// down or up, the keys, a click that scrolls, code, a drop or a change of
// the items moving the content, and a click (a double click) with no move
// between. What the click acts on is the item now drawn under the pointer,
// the old one untouched. Real events through the shown window.

#include "tests/controls/stillhover/StillHoverSubjects.h"

#include "controls/grid/KestovaGrid.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Wait.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace stillhover {
namespace {

class StillHover;

struct Case {
  const char* name;
  // Places the control with its items on the window and shows it.
  std::function<void(StillHover&)> make;
  Steps<StillHover> steps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StillHover : public kestova::test::ControlTest, public ::testing::WithParamInterface<Case> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    T* c = Add<T>(left, top, width, height);
    control = c;
    return c;
  }
  void Show() {
    Open();
    Settle();
  }

  TaskList tl;
  TreeView tv;
  Accordion ac;
  TabBar tb;
  TagField tf;
  // The controls laid out anew by code, and what they acted on.
  KestovaPagination* pages = nullptr;
  KestovaStatusBar* status = nullptr;
  AvatarGroupProbe* avatars = nullptr;
  SegButtonProbe* segments = nullptr;
  KestovaCommandBar* commands = nullptr;
  PickerProbe* picker = nullptr;
  KestovaGrid* grid = nullptr;
  Acts acted;
  Acts* acts = nullptr;
  QWidget* control = nullptr;
  // What a case pinned for itself, put back once its window is gone.
  std::vector<std::function<void()>> undo;

 protected:
  void TearDown() override {
    if (window_) realinput::Move(window_, {-10, -10});  // the pointer leaves for the next test
    fw::DesktopMenuItem::SetPopUpHook({});
    ControlTest::TearDown();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
  }
};

TEST_P(StillHover, TheClickActsOnTheItemDrawnUnderThePointer) {
  const Case& c = GetParam();
  c.make(*this);
  ActOnTheItemDrawn(*this, c.steps);
}

// ---- The task list --------------------------------------------------------------------

// Twelve cards "0" to "11" on a 300 x 400 list, each with a check box and
// a close and a menu button; the menus choose their first entry.
void MakeTaskList(StillHover& t) {
  t.tl.list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  t.tl.menu = fw::New<fw::DesktopMenuItem>();
  t.tl.menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Entry")));
  for (int i = 0; i < 12; ++i) {
    auto card = fw::New<KestovaTaskListItem>(QString(), QString(), true, true);
    card->HasValue(true);
    card->Menu(t.tl.menu);
    t.tl.list->AddItem(card);
  }
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem& m, int, int) { return m.MenuAt(0); });
  t.Show();
  t.tl.Hook();
  t.acts = &t.tl.acts;
}

// The cards' pitch (a card and the gap under it) in notches of 10 points,
// the last one left out: about a card's height.
int CardNotches(StillHover& t) {
  const double pitch = t.tl.Card(1)->rect->Top - t.tl.Card(0)->rect->Top;
  return int(pitch / 10);
}

// The list moved three cards' worth up by code first, so the wheel can
// turn it back.
void MakeTaskListScrolled(StillHover& t) {
  MakeTaskList(t);
  t.tl.list->ScrollPosition(-3 * 10 * CardNotches(t));
  Settle();
}

QPointF TaskWheel(StillHover& t, QPointF p, int direction) {
  Notches(t.tl.list, p, direction * CardNotches(t));
  return p;
}

// What a click at p acts on as the list shows it now: card expected's part.
Acts TaskDrawn(StillHover& t, QPointF p, const char* act, int expected) {
  EXPECT_EQ(t.tl.DrawnAt(p), expected) << "the content did not move";
  EXPECT_EQ(t.tl.ActAt(p), std::string(act) + " " + std::to_string(expected));
  return {t.tl.ActAt(p)};
}

void CardListed(StillHover& t, int index) { EXPECT_TRUE(t.tl.Card(index)) << "card " << index << " was removed"; }
void CardUnchecked(StillHover& t, int index) {
  ASSERT_TRUE(t.tl.Card(index));
  EXPECT_FALSE(t.tl.Card(index)->Value()) << "card " << index << " was toggled";
}

// ---- The tree view --------------------------------------------------------------------

// Thirty roots "R0" to "R29" on a 400 x 300 tree, each with a check box, a
// remove button, a reorder handle and editable text; removals allowed.
void MakeTree(StillHover& t) {
  t.tv.tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  t.tv.tree->ColumnCount(1);  // one column the tree's width
  t.tv.tree->LockUpdate(true);
  for (int i = 0; i < 30; ++i)
    t.tv.tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), true, nullptr, fw::Variant(), false,
                                                    false, true, 0, true, true, false));
  t.tv.tree->LockUpdate(false);
  t.Show();
  t.tv.Hook();
  t.tv.AllowRemoval();
  t.acts = &t.tv.acts;
}

void MakeTreeScrolled(StillHover& t) {
  MakeTree(t);
  t.tv.tree->ScrollPosition(3 * t.tv.tree->RowHeight());
  Settle();
}

KestovaTreeView::NodeRef Root(StillHover& t, int i) { return t.tv.tree->Nodes[size_t(i)]; }

QPointF TreeOnto(StillHover& t, QPointF p) {
  MoveOnto(t.tv.tree, p);
  return p;
}

Acts TreeDrawn(StillHover& t, QPointF p, const char* act, const char* expected) {
  EXPECT_EQ(t.tv.DrawnAt(p), expected) << "the content did not move";
  return {std::string(act) + " " + expected};
}

// ---- The accordion ----------------------------------------------------------------------

// Six open items on a 300 x 400 accordion that does not animate: item 0's
// container 120 points high, the others' 100, under headers of 20.
void MakeAccordion(StillHover& t) {
  t.ac.accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  t.ac.accordion->Animated(false);
  for (int i = 0; i < 6; ++i) {
    auto* container = new fw::DesktopContainer;
    container->Width(298);
    container->Height(i == 0 ? 120 : 100);
    auto item = fw::New<KestovaAccordionItem>(QStringLiteral("Item %1").arg(i), container);
    item->Expanded(true);
    t.ac.accordion->AddItem(item);
  }
  t.Show();
  t.ac.Hook();
  t.acts = &t.ac.acts;
}

// An item's pitch below the first, in the wheel's notches (pixels).
int ItemNotches(StillHover& t) { return int(120 * t.ac.accordion->ScaleFactor()); }

void MakeAccordionScrolled(StillHover& t) {
  MakeAccordion(t);
  t.ac.accordion->ScrollPosition(2 * ItemNotches(t));
  Settle();
}

QPointF AccordionOnto(StillHover& t, int index) {
  const QPointF p = t.ac.HeaderPoint(index);
  MoveOnto(t.ac.accordion, p);
  return p;
}

Acts AccordionDrawn(StillHover& t, QPointF p, int expected) {
  EXPECT_EQ(t.ac.DrawnAt(p), expected) << "the content did not move";
  return {"click " + std::to_string(expected)};
}

void ItemOpen(StillHover& t, int index) {
  EXPECT_TRUE(t.ac.accordion->Item(index)->Expanded()) << "item " << index << " toggled";
}

// ---- The tab bar ------------------------------------------------------------------------------

// Twenty tabs "Tab 00" to "Tab 19" on a 300-point bar that takes the focus,
// Tab 00 selected.
void MakeTabBar(StillHover& t) {
  t.tb.bar = t.Place<KestovaTabBar>(10, 10, 300, 30);
  t.tb.bar->AllowFocus(true);
  for (int i = 0; i < 20; ++i)
    t.tb.bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i, 2, 10, QLatin1Char('0')), nullptr));
  t.Show();
  t.tb.bar->SelectedIndex(0);
  Settle();
  t.tb.Hook();
  t.acts = &t.tb.acts;
}

QPointF TabOnto(StillHover& t, int64_t index) {
  const QPointF p = t.tb.Centre(index);
  MoveOnto(t.tb.bar, p);
  return p;
}

Acts TabDrawn(StillHover& t, QPointF p, const char* before) {
  const std::string now = t.tb.DrawnAt(p);
  EXPECT_NE(now, before) << "the content did not move";
  return {"select " + now};
}

// ---- The tag field --------------------------------------------------------------------------

// Twelve chosen tags "Tag 10" to "Tag 21", of one width, on a 300-point field.
void MakeTagField(StillHover& t) {
  t.tf.field = t.Place<TagFieldProbe>(10, 10, 300, 40);
  for (int i = 10; i < 22; ++i) t.tf.field->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("Tag %1").arg(i), true), true);
  t.Show();
  t.tf.Hook();
  t.acts = &t.tf.acts;
}

QPointF CloseOnto(StillHover& t, const QString& tag) {
  const QPointF p = t.tf.CloseCentre(tag);
  MoveOnto(t.tf.field, p);
  return p;
}

Acts TagDrawn(StillHover& t, QPointF p, const QString& tag) {
  EXPECT_TRUE(t.tf.CloseUnder(tag, p)) << "the content did not move";
  return {"remove " + Str(tag)};
}

// ---- Controls laid out anew by code (or by a click that changes the view)

// Thirty pages, five buttons of them, page 3 current.
void MakePagination(StillHover& t) {
  t.pages = t.Place<KestovaPagination>(10, 10, 500, 40);
  t.pages->NumberOfPages(30);
  t.pages->VisiblePages(5);
  t.pages->CurrentPage(3);
  t.Show();
  t.pages->Change.AddHandler([&t] { t.acted.push_back("page " + std::to_string(t.pages->CurrentPage())); });
  t.acts = &t.acted;
}

// Four cells "One" to "Four".
void MakeStatusBar(StillHover& t) {
  t.status = t.Place<KestovaStatusBar>(10, 10, 600, 24);
  for (const char* text : {"One", "Two", "Three", "Four"}) {
    auto item = fw::New<KestovaStatusBarItem>();
    item->Text(QString::fromLatin1(text));
    t.status->AddItem(item);
  }
  t.Show();
  t.status->ItemDoublePressed.AddHandler(
      [&t](const KestovaStatusBar::ItemRef& item) { t.acted.push_back("double " + Str(item->Text())); });
  t.acts = &t.acted;
}

QPointF CellCentre(StillHover& t, int64_t index) {
  const KestovaStatusBar::ItemRef item = t.status->Item(index);
  return {double(item->BoundsLeft + item->BoundsRight) / 2 / t.status->ScaleFactor(), 12};
}

// Avatars "A" to "E".
void MakeAvatarGroup(StillHover& t) {
  t.avatars = t.Place<AvatarGroupProbe>(10, 10, 400, 60);
  for (const char* name : {"A", "B", "C", "D", "E"})
    t.avatars->Add(fw::New<KestovaAvatarGroupItem>(QString::fromLatin1(name)));
  t.Show();
  t.avatars->Pressed.AddHandler(
      [&t](const KestovaAvatarGroup::ItemRef& item) { t.acted.push_back("press " + Str(item->Name())); });
  t.acts = &t.acted;
}

// Segments "Alpha" to "Epsilon".
void MakeSegButton(StillHover& t) {
  t.segments = t.Place<SegButtonProbe>(10, 10, 400, 30);
  for (const char* text : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}) t.segments->AddItem(QString::fromLatin1(text));
  t.Show();
  t.segments->ItemClicked.AddHandler(
      [&t](const KestovaSegButton::SegmentRef& seg) { t.acted.push_back("click " + Str(seg->Text())); });
  t.acts = &t.acted;
}

// Buttons "B0" to "B5" stacked on a 40-point bar.
void MakeCommandBar(StillHover& t) {
  t.commands = t.Place<KestovaCommandBar>(10, 10, 40, 400);
  for (int i = 0; i < 6; ++i)
    t.commands->Add(fw::New<KestovaCommandBarButton>(nullptr, QStringLiteral("B%1").arg(i), nullptr));
  t.Show();
  t.commands->ButtonPressed.AddHandler(
      [&t](const KestovaCommandBar::ButtonRef& b) { t.acted.push_back("press " + Str(b->Tooltip)); });
  t.acts = &t.acted;
}

QPointF CommandCentre(StillHover& t, int64_t index) {
  const std::optional<fw::Rect> r = t.commands->ItemBounds(index);
  EXPECT_TRUE(r.has_value());
  return r ? QPointF(r->Left + r->Width / 2, r->Top + r->Height / 2) : QPointF();
}

// The years of 2026's decade.
void MakePicker(StillHover& t) {
  t.picker = t.Place<PickerProbe>(10, 10, 260, 260);
  t.picker->ViewDate(fw::New<fw::DateTime>(2026, 5, 15, 12, 0, 0));
  t.picker->ViewType(KestovaDateTimePicker::ViewTypes::Years);
  t.Show();
  t.picker->YearClick.AddHandler([&t](int64_t year) { t.acted.push_back("year " + std::to_string(year)); });
  t.picker->MonthClick.AddHandler([&t](int64_t month) { t.acted.push_back("month " + std::to_string(month)); });
  t.acts = &t.acted;
}

QPointF Onto(QWidget* w, QPointF p) {
  MoveOnto(w, p);
  return p;
}

// ---- The grid ---------------------------------------------------------------------------------

// Forty rows "0" to "39" of 24 points under a header of 30, on a 400 x 300
// grid; a click selects its row.
void MakeGrid(StillHover& t) {
  t.grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  t.grid->HasScrollbars(false);
  t.grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("300")));
  for (int i = 0; i < 40; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr);
    row->Value(QStringLiteral("v"), i);
    t.grid->AddRow(row);
  }
  t.Show();
  t.grid->SelectionChanged = [&t] {
    for (const KestovaGrid::RowRef& r : t.grid->SelectedRows())
      t.acted.push_back("select " + Str(r->Value(QStringLiteral("v")).ToString()));
  };
  t.acts = &t.acted;
}

void MakeGridScrolled(StillHover& t) {
  MakeGrid(t);
  t.grid->ScrollPositionY(3);
  Settle();
}

// The right part of row index's cell as the grid shows it now, clear of its text.
QPointF GridRowPoint(StillHover& t, int64_t index) { return {250, 30 + 24.0 * double(index - t.grid->ScrollPositionY()) + 12}; }

// The row drawn under p (its value), and whether the grid's picture paints it in the
// hover colour there (and no other row so).
std::string GridHoverAt(StillHover& t, QPointF p) {
  const QImage shot = t.grid->grab().toImage();
  const double s = t.grid->ScaleFactor();
  // The hover's light blue (C8DCFF, in a gradient), not the rows' white or
  // grey nor the selection's dark blue.
  const auto lit = [&](double y) {
    const QRgb c = shot.pixel(int(p.x() * s), int(y * s));
    return qRed(c) > 0x90 && qBlue(c) - qRed(c) >= 0x20;
  };
  const KestovaGrid::RowRef row = t.grid->GetRow(t.grid->ScrollPositionY() + int64_t((p.y() - 30) / 24));
  std::string out = row ? Str(row->Value(QStringLiteral("v")).ToString()) : std::string("no row");
  if (!lit(p.y())) out += " not lit";
  if (lit(p.y() - 24) || lit(p.y() + 24)) out += ", a row beside it lit";
  return out;
}

Acts GridDrawn(StillHover& t, QPointF p, int64_t expected) {
  EXPECT_EQ(GridHoverAt(t, p), std::to_string(expected)) << "the hover stayed on the row the pointer left";
  return {"select " + std::to_string(expected)};
}

Acts Moved(const std::string& before, const std::string& now, const std::string& act) {
  EXPECT_NE(now, before) << "the content did not move";
  return {act + now};
}

// ---- The font picker: the pointer on a font row, then the rows laid out
// anew by the search (a letter typed, Escape, Return) -----------------------

void MakeFontPicker(StillHover& t) {
  t.undo.push_back(PinPickerFonts());
  auto* picker = t.Place<KestovaFontPicker>(10, 10, 281, 360);
  t.Show();
  picker->Change.AddHandler([&t, picker] { t.acted.push_back("pick " + Str(picker->Value())); });
  t.acts = &t.acted;
}

KestovaFontPicker& Picker(StillHover& t) { return *static_cast<KestovaFontPicker*>(t.control); }

// ---- The property list: thirty rows "P0" to "P29" under one section; the
// rows MouseOver named, in order --------------------------------------------

void MakePropertyList(StillHover& t) {
  auto* list = t.Place<KestovaPropertyList>(10, 10, 300, 300);
  auto header = PropertyListHeader::Create(QStringLiteral("Section"), list, true);
  for (int i = 0; i < 30; ++i)
    header->Children.push_back(fw::New<PropertyListChild>(QStringLiteral("P%1").arg(i), QStringLiteral("v"),
                                                          PropertyListChild::Types::Normal, true));
  list->Reload();
  t.Show();
  list->MouseOver.AddHandler([&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>& child) {
    t.acted.push_back("over " + (child ? Str(child->Name) : std::string("none")));
  });
  t.control = list->lbBody();
  t.acts = &t.acted;
}

KestovaPropertyList& Properties(StillHover& t) {
  QWidget* w = t.control;
  while (w && !dynamic_cast<KestovaPropertyList*>(w)) w = w->parentWidget();
  return *dynamic_cast<KestovaPropertyList*>(w);
}

std::string LastActed(StillHover& t) { return t.acted.empty() ? std::string("nothing") : t.acted.back(); }

QPointF PropertyOnto(StillHover& t, const char* name) {
  KestovaPropertyList& list = Properties(t);
  for (int64_t r = 0; r < list.ListCount(); ++r)
    if (list.Cell(r, 0) == QString::fromLatin1(name)) {
      const QPointF p = RowCentre(*list.lbBody(), r);
      MoveOnto(t.control, p);
      EXPECT_EQ(LastActed(t), std::string("over ") + name);
      return p;
    }
  ADD_FAILURE() << "no row " << name;
  return {};
}

// The rows scrolled under the still pointer: MouseOver names the row now
// under it, once.
QPointF PropertiesScrolled(StillHover& t, QPointF p, int notches) {
  const std::string before = LastActed(t);
  t.acted.clear();
  Notches(t.control, p, notches);
  const std::string now = RowDrawnAt(*Properties(t).lbBody(), p);
  EXPECT_NE("over " + now, before) << "the rows did not scroll";
  EXPECT_EQ(t.acted, (Acts{"over " + now}));
  return p;
}

// ---- A framework list box whose press takes the focus from a field whose
// FocusLost logs a row at the top: rows "r0" to "r9" -----------------------

void MakeLogList(StillHover& t, bool allowFocus) {
  auto* field = t.Place<fw::DesktopTextField>(10, 10, 200, 22);
  auto* log = t.Place<fw::DesktopListBox>(10, 50, 300, 300);
  for (int i = 0; i < 10; ++i) log->AddRow(QStringLiteral("r%1").arg(i));
  log->AllowFocus(allowFocus);
  t.Show();
  field->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([field] { return field->HasFocus(); }, 5000));
  LogFocusLossAtTop(*field, *log);
  log->SelectionChanged.AddHandler([&t, log] {
    const int64_t row = log->SelectedRowIndex();
    t.acted.push_back("select " + (row < 0 ? std::string("none") : Str(log->CellTextAt(row, 0))));
  });
  t.acts = &t.acted;
}

fw::DesktopListBox& Log(StillHover& t) { return *static_cast<fw::DesktopListBox*>(t.control); }

// ---- The task list with an editor open over card 1 -------------------------

void MakeTaskListEditing(StillHover& t) {
  MakeTaskList(t);
  t.tl.list->Editable(true);
  Settle();
  const QPointF edit = t.tl.PointOnto(1, KestovaTaskList::Part::Edit);
  realinput::Click(t.tl.list, edit);
  Settle();
  ASSERT_TRUE(t.tl.list->editItem == t.tl.Card(1)) << "no editor opened";
  t.tl.acts.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, StillHover,
    ::testing::Values(
        // The task list.
        Case{"TaskListCloseButtonWheelDown", MakeTaskList,
             {[](StillHover& t) { return t.tl.PointOnto(2, KestovaTaskList::Part::Close); },
             [](StillHover& t, QPointF p) { return TaskWheel(t, p, 1); },
             // The next card's close button now lies under the pointer, and answers.
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "close", 3); }, nullptr,
             [](StillHover& t) { CardListed(t, 2); }}},
        Case{"TaskListCheckBoxWheelDown", MakeTaskList,
             {[](StillHover& t) { return t.tl.PointOnto(2, KestovaTaskList::Part::Check); },
             [](StillHover& t, QPointF p) { return TaskWheel(t, p, 1); },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "check", 3); }, nullptr,
             [](StillHover& t) { CardUnchecked(t, 2); }}},
        Case{"TaskListMenuButtonWheelDown", MakeTaskList,
             {[](StillHover& t) { return t.tl.PointOnto(2, KestovaTaskList::Part::Menu); },
             [](StillHover& t, QPointF p) { return TaskWheel(t, p, 1); },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "menu", 3); }}},
        Case{"TaskListCloseButtonWheelUp", MakeTaskListScrolled,
             {[](StillHover& t) { return t.tl.PointOnto(5, KestovaTaskList::Part::Close); },
             [](StillHover& t, QPointF p) { return TaskWheel(t, p, -1); },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "close", 4); }, nullptr,
             [](StillHover& t) { CardListed(t, 5); }}},
        Case{"TaskListCheckBoxWheelUp", MakeTaskListScrolled,
             {[](StillHover& t) { return t.tl.PointOnto(5, KestovaTaskList::Part::Check); },
             [](StillHover& t, QPointF p) { return TaskWheel(t, p, -1); },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "check", 4); }, nullptr,
             [](StillHover& t) { CardUnchecked(t, 5); }}},
        Case{"TaskListMenuButtonWheelUp", MakeTaskListScrolled,
             {[](StillHover& t) { return t.tl.PointOnto(5, KestovaTaskList::Part::Menu); },
             [](StillHover& t, QPointF p) { return TaskWheel(t, p, -1); },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "menu", 4); }}},
        Case{"TaskListScrolledByCode", MakeTaskList,
             {[](StillHover& t) { return t.tl.PointOnto(2, KestovaTaskList::Part::Check); },
             [](StillHover& t, QPointF p) {
               t.tl.list->ScrollPosition(-10 * CardNotches(t));
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "check", 3); }, nullptr,
             [](StillHover& t) { CardUnchecked(t, 2); }}},
        Case{"TaskListCardRemovedUnderThePointer", MakeTaskList,
             {[](StillHover& t) { return t.tl.PointOnto(2, KestovaTaskList::Part::Close); },
             [](StillHover& t, QPointF p) {
               realinput::Click(t.tl.list, p);
               Settle();
               EXPECT_EQ(t.tl.acts, (Acts{"close 2"}));
               return p;
             },
             [](StillHover& t, QPointF p) { return TaskDrawn(t, p, "close", 3); }}},
        // The tree view.
        Case{"TreeViewRowWheelDown", MakeTree,
             {[](StillHover& t) { return TreeOnto(t, t.tv.RowPoint(Root(t, 5))); },
             [](StillHover& t, QPointF p) {
               Notches(t.tv.tree, p, 1);
               return p;
             },
             [](StillHover& t, QPointF p) { return TreeDrawn(t, p, "select", "R6"); }}},
        Case{"TreeViewRowWheelUp", MakeTreeScrolled,
             {[](StillHover& t) { return TreeOnto(t, t.tv.RowPoint(Root(t, 5))); },
             [](StillHover& t, QPointF p) {
               Notches(t.tv.tree, p, -1);
               return p;
             },
             [](StillHover& t, QPointF p) { return TreeDrawn(t, p, "select", "R4"); }}},
        Case{"TreeViewCheckBoxWheelDown", MakeTree,
             {[](StillHover& t) { return TreeOnto(t, t.tv.PartPoint(Root(t, 5), KestovaTreeView::Part::CheckBox)); },
             [](StillHover& t, QPointF p) {
               Notches(t.tv.tree, p, 1);
               return p;
             },
             [](StillHover& t, QPointF p) { return TreeDrawn(t, p, "check", "R6"); }, nullptr,
             [](StillHover& t) { EXPECT_FALSE(Root(t, 5)->Checked()); }}},
        Case{"TreeViewRemoveButtonWheelDown", MakeTree,
             {[](StillHover& t) {
               return TreeOnto(t, t.tv.PartPoint(Root(t, 5), KestovaTreeView::Part::RemoveButton));
             },
             [](StillHover& t, QPointF p) {
               Notches(t.tv.tree, p, 1);
               return p;
             },
             [](StillHover& t, QPointF p) { return TreeDrawn(t, p, "remove", "R6"); }, nullptr,
             [](StillHover& t) { EXPECT_EQ(Str(Root(t, 5)->Text()), "R5") << "R5 was removed"; }}},
        // The node a double click edits is the node its clicks select.
        Case{"TreeViewDoubleClickWheelDown", MakeTree,
             {[](StillHover& t) { return TreeOnto(t, t.tv.RowPoint(Root(t, 5))); },
             [](StillHover& t, QPointF p) {
               Notches(t.tv.tree, p, 1);
               return p;
             },
             [](StillHover& t, QPointF p) {
               EXPECT_EQ(t.tv.DrawnAt(p), "R6") << "the content did not move";
               return Acts{"select R6", "edit R6", "select R6"};
             },
             [](StillHover& t, QPointF p) { realinput::DoubleClick(t.tv.tree, p); }}},
        Case{"TreeViewScrolledByCode", MakeTree,
             {[](StillHover& t) { return TreeOnto(t, t.tv.RowPoint(Root(t, 5))); },
             [](StillHover& t, QPointF p) {
               t.tv.tree->ScrollPosition(t.tv.tree->ScrollPosition() + t.tv.tree->RowHeight());
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return TreeDrawn(t, p, "select", "R6"); }}},
        // R5 dragged by its handle into the upper third of R7's row goes
        // before R7, which the pointer then rests on.
        Case{"TreeViewNodeDropped", MakeTree,
             {[](StillHover& t) {
               return TreeOnto(t, t.tv.PartPoint(Root(t, 5), KestovaTreeView::Part::ReorderHandle));
             },
             [](StillHover& t, QPointF p) {
               const QPointF to(100, Root(t, 7)->Bounds->Top + 5);
               realinput::Press(t.tv.tree, p);
               realinput::MoveInSteps(t.tv.tree, p, to);
               realinput::Release(t.tv.tree, to);
               Settle();
               EXPECT_EQ(Str(Root(t, 6)->Text()), "R5") << "no drop";
               return to;
             },
             [](StillHover& t, QPointF p) { return TreeDrawn(t, p, "select", "R7"); }}},
        // The accordion.
        Case{"AccordionHeaderWheelDown", MakeAccordion, {[](StillHover& t) { return AccordionOnto(t, 2); },
             [](StillHover& t, QPointF p) {
               Notches(t.ac.accordion, p, ItemNotches(t));
               return p;
             },
             [](StillHover& t, QPointF p) { return AccordionDrawn(t, p, 3); }, nullptr,
             [](StillHover& t) { ItemOpen(t, 2); }}},
        Case{"AccordionHeaderWheelUp", MakeAccordionScrolled, {[](StillHover& t) { return AccordionOnto(t, 3); },
             [](StillHover& t, QPointF p) {
               Notches(t.ac.accordion, p, -ItemNotches(t));
               return p;
             },
             [](StillHover& t, QPointF p) { return AccordionDrawn(t, p, 2); }, nullptr,
             [](StillHover& t) { ItemOpen(t, 3); }}},
        Case{"AccordionScrolledByCode", MakeAccordion, {[](StillHover& t) { return AccordionOnto(t, 2); },
             [](StillHover& t, QPointF p) {
               t.ac.accordion->ScrollPosition(t.ac.accordion->ScrollPosition() + ItemNotches(t));
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return AccordionDrawn(t, p, 3); }, nullptr,
             [](StillHover& t) { ItemOpen(t, 2); }}},
        // Item 0 closing moves the headers below it up by its 120 points.
        Case{"AccordionItemAboveCloses", MakeAccordion, {[](StillHover& t) { return AccordionOnto(t, 2); },
             [](StillHover& t, QPointF p) {
               t.ac.accordion->Item(0)->Expanded(false);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return AccordionDrawn(t, p, 3); }, nullptr,
             [](StillHover& t) { ItemOpen(t, 2); }}},
        // The tab bar.
        Case{"TabBarArrowKeys", MakeTabBar, {[](StillHover& t) { return TabOnto(t, 0); },
             [](StillHover& t, QPointF p) {
               t.tb.bar->SetFocus();
               EXPECT_TRUE(kestova::test::WaitFor([&] { return t.tb.bar->HasFocus(); }, 3000));
               for (int i = 0; i < 15; ++i) realinput::Key(t.tb.bar, Qt::Key_Right);
               Settle();
               EXPECT_EQ(t.tb.bar->SelectedIndex(), 15);
               return p;
             },
             [](StillHover& t, QPointF p) { return TabDrawn(t, p, "Tab 00"); }}},
        // A click on the tab cut off at the strip's right edge brings it into
        // view; a second click acts on the tab then under the pointer.
        Case{"TabBarClickThatScrolls", MakeTabBar,
             {[](StillHover& t) {
               const double right = t.tb.bar->drawingArea()->Right();
               int64_t cut = 0;
               while (t.tb.Shown(t.tb.bar->ItemAt(cut))->Right() <= right) ++cut;
               const QPointF p(right - 3, t.tb.bar->Height() / 2.0);
               MoveOnto(t.tb.bar, p);
               t.tb.acts.push_back(t.tb.DrawnAt(p));
               return p;
             },
             [](StillHover& t, QPointF p) {
               const std::string clicked = t.tb.acts.back();
               realinput::Click(t.tb.bar, p);
               Settle();
               EXPECT_EQ(t.tb.acts.back(), "select " + clicked);
               t.tb.acts = {clicked};
               return p;
             },
             [](StillHover& t, QPointF p) { return TabDrawn(t, p, t.tb.acts.front().c_str()); }}},
        Case{"TabBarWheel", MakeTabBar, {[](StillHover& t) { return TabOnto(t, 3); },
             [](StillHover& t, QPointF p) {
               Notches(t.tb.bar, p, 6);
               return p;
             },
             [](StillHover& t, QPointF p) { return TabDrawn(t, p, "Tab 03"); }}},
        Case{"TabBarTabRemovedByCode", MakeTabBar, {[](StillHover& t) { return TabOnto(t, 3); },
             [](StillHover& t, QPointF p) {
               t.tb.bar->RemoveAt(2);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return TabDrawn(t, p, "Tab 03"); }}},
        // The tag field.
        Case{"TagFieldCloseIconWheelDown", MakeTagField,
             {[](StillHover& t) { return CloseOnto(t, QStringLiteral("Tag 11")); },
             [](StillHover& t, QPointF p) {
               for (int n = 0; n < 400 && !t.tf.CloseUnder(QStringLiteral("Tag 12"), p); ++n) Notches(t.tf.field, p, 1);
               return p;
             },
             [](StillHover& t, QPointF p) { return TagDrawn(t, p, QStringLiteral("Tag 12")); }, nullptr,
             [](StillHover& t) { EXPECT_TRUE(t.tf.field->ItemAt(1)->Selected()) << "Tag 11 was removed"; }}},
        Case{"TagFieldTagRemovedUnderThePointer", MakeTagField,
             {[](StillHover& t) { return CloseOnto(t, QStringLiteral("Tag 11")); },
             [](StillHover& t, QPointF p) {
               realinput::Click(t.tf.field, p);
               Settle();
               EXPECT_EQ(t.tf.acts, (Acts{"remove Tag 11"}));
               return p;
             },
             [](StillHover& t, QPointF p) { return TagDrawn(t, p, QStringLiteral("Tag 12")); }}},
        // Controls laid out anew by code.
        Case{"PaginationCurrentPageSetByCode", MakePagination,
             {[](StillHover& t) {
               const QPointF p = Onto(t.pages, PageCentre(*t.pages, 5));
               EXPECT_EQ(PageAt(*t.pages, p), "page 5");
               return p;
             },
             [](StillHover& t, QPointF p) {
               t.pages->CurrentPage(12);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) {
               const std::string now = PageAt(*t.pages, p);
               EXPECT_NE(now, "page 5") << "the content did not move";
               return Acts{now};
             }}},
        Case{"StatusBarCellRemovedByCode", MakeStatusBar,
             {[](StillHover& t) {
               const QPointF p = Onto(t.status, CellCentre(t, 2));
               EXPECT_EQ(CellAt(*t.status, p), "Three");
               return p;
             },
             [](StillHover& t, QPointF p) {
               t.status->RemoveItem(0);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return Moved("Three", CellAt(*t.status, p), "double "); },
             [](StillHover& t, QPointF p) { realinput::DoubleClick(t.status, p); }}},
        Case{"AvatarGroupAvatarRemovedByCode", MakeAvatarGroup,
             {[](StillHover& t) { return Onto(t.avatars, t.avatars->Centre(QStringLiteral("C"), 30)); },
             [](StillHover& t, QPointF p) {
               t.avatars->RemoveAt(0);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return Moved("C", t.avatars->NameAt(p), "press "); }}},
        Case{"SegmentedButtonSegmentRemovedByCode", MakeSegButton,
             {[](StillHover& t) { return Onto(t.segments, t.segments->Centre(QStringLiteral("Beta"))); },
             [](StillHover& t, QPointF p) {
               t.segments->RemoveItem(0);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return Moved("Beta", t.segments->TextAt(p), "click "); }}},
        Case{"CommandBarButtonHiddenByCode", MakeCommandBar,
             {[](StillHover& t) { return Onto(t.commands, CommandCentre(t, 2)); },
             [](StillHover& t, QPointF p) {
               t.commands->Item(0)->Visible(false);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return Moved("B2", ButtonAt(*t.commands, p), "press "); }}},
        // The grid: the row hover follows the rows under the pointer.
        Case{"GridRowWheelDown", MakeGrid, {[](StillHover& t) { return Onto(t.grid, GridRowPoint(t, 5)); },
             [](StillHover& t, QPointF p) {
               Notches(t.grid, p, 1);
               return p;
             },
             [](StillHover& t, QPointF p) { return GridDrawn(t, p, 6); }}},
        Case{"GridRowWheelUp", MakeGridScrolled, {[](StillHover& t) { return Onto(t.grid, GridRowPoint(t, 5)); },
             [](StillHover& t, QPointF p) {
               Notches(t.grid, p, -1);
               return p;
             },
             [](StillHover& t, QPointF p) { return GridDrawn(t, p, 4); }}},
        // Down from the row at the bottom edge scrolls the grid two rows.
        Case{"GridRowKeyDown", MakeGrid, {[](StillHover& t) { return Onto(t.grid, GridRowPoint(t, 5)); },
             [](StillHover& t, QPointF p) {
               t.grid->CursorIndex(10);
               t.grid->SetFocus();
               EXPECT_TRUE(kestova::test::WaitFor([&] { return t.grid->HasFocus(); }, 3000));
               realinput::Key(t.grid, Qt::Key_Down);
               Settle();
               EXPECT_EQ(t.grid->ScrollPositionY(), 2);
               t.acted.clear();
               return p;
             },
             [](StillHover& t, QPointF p) { return GridDrawn(t, p, 7); }}},
        Case{"GridScrolledByCode", MakeGrid, {[](StillHover& t) { return Onto(t.grid, GridRowPoint(t, 5)); },
             [](StillHover& t, QPointF p) {
               t.grid->ScrollPositionY(4);
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return GridDrawn(t, p, 9); }}},
        Case{"GridRowRemovedAbove", MakeGrid, {[](StillHover& t) { return Onto(t.grid, GridRowPoint(t, 5)); },
             [](StillHover& t, QPointF p) {
               t.grid->RemoveRow(int64_t(0));
               Settle();
               return p;
             },
             [](StillHover& t, QPointF p) { return GridDrawn(t, p, 6); }}},
        // A year clicked steps down to the months: a second click acts on
        // the month drawn there.
        Case{"DateTimePickerViewStepsDown", MakePicker,
             {[](StillHover& t) { return Onto(t.picker, t.picker->YearCentre(4)); },
             [](StillHover& t, QPointF p) {
               const std::string year = t.picker->At(p);
               realinput::Click(t.picker, p);
               Settle();
               EXPECT_EQ(t.acted, (Acts{year}));
               EXPECT_EQ(t.picker->ViewType(), KestovaDateTimePicker::ViewTypes::Months);
               return p;
             },
             [](StillHover& t, QPointF p) {
               const std::string now = t.picker->At(p);
               EXPECT_EQ(now.rfind("month ", 0), 0u) << now;
               return Acts{now};
             }}},
        // ---- The font picker's search, the property list's wheel, a list box
        // press that moves its rows by the focus it takes, the task list's
        // wheel under its editor.
        Case{"FontPickerSearchTyped", MakeFontPicker, FontSearchSteps<StillHover>(Search::Typed, Picker)},
        Case{"FontPickerSearchEscaped", MakeFontPicker, FontSearchSteps<StillHover>(Search::Escaped, Picker)},
        Case{"FontPickerSearchReturned", MakeFontPicker, FontSearchSteps<StillHover>(Search::Returned, Picker)},
        // The property list's rows under the wheel: a click then raises no
        // MouseOver, the row under the pointer having been named already.
        Case{"PropertyListWheelDown", MakePropertyList, {[](StillHover& t) { return PropertyOnto(t, "P4"); },
             [](StillHover& t, QPointF p) { return PropertiesScrolled(t, p, 1); },
             [](StillHover&, QPointF) { return Acts{}; }}},
        Case{"PropertyListWheelUp", MakePropertyList,
             {[](StillHover& t) {
               Properties(t).lbBody()->ScrollPosition(9);
               Settle();
               return PropertyOnto(t, "P12");
             },
             [](StillHover& t, QPointF p) { return PropertiesScrolled(t, p, -1); },
             [](StillHover&, QPointF) { return Acts{}; }}},
        // The press takes the focus, whose loss logs a row at the top: the
        // row drawn under the press when it came is the one selected.
        Case{"ListBoxRowsMovedByTheFocusItsPressTakes", [](StillHover& t) { MakeLogList(t, true); },
             {[](StillHover& t) { return Onto(t.control, RowCentre(Log(t), 3)); },
             [](StillHover&, QPointF p) { return p; },
             [](StillHover& t, QPointF p) {
               EXPECT_EQ(RowDrawnAt(Log(t), p), "r3");
               return Acts{"select r3"};
             },
             nullptr,
             [](StillHover& t) {
               EXPECT_EQ(Str(Log(t).CellTextAt(0, 0)), "LostFocus") << "the focus did not move";
               EXPECT_TRUE(Log(t).HasFocus());
             }}},
        // A list that does not allow the focus takes none at a press.
        Case{"ListBoxThatTakesNoFocusPressed", [](StillHover& t) { MakeLogList(t, false); },
             {[](StillHover& t) { return Onto(t.control, RowCentre(Log(t), 3)); },
             [](StillHover&, QPointF p) { return p; },
             [](StillHover& t, QPointF p) {
               EXPECT_EQ(RowDrawnAt(Log(t), p), "r3");
               return Acts{"select r3"};
             },
             nullptr,
             [](StillHover& t) {
               EXPECT_EQ(Log(t).RowCount(), 10) << "the field lost the focus";
               EXPECT_FALSE(Log(t).HasFocus());
             }}},
        // The wheel over the list while an editor is open over card 1 moves
        // no card: card 4's check box stays under the pointer.
        Case{"TaskListWheelUnderAnOpenEditor", MakeTaskListEditing,
             {[](StillHover& t) { return t.tl.PointOnto(4, KestovaTaskList::Part::Check); },
             [](StillHover& t, QPointF p) {
               TaskWheel(t, p, 1);
               EXPECT_EQ(t.tl.list->ScrollPosition(), 0) << "the cards scrolled under the editor";
               return p;
             },
             [](StillHover& t, QPointF p) {
               EXPECT_EQ(t.tl.DrawnAt(p), 4) << "another card lies under the pointer";
               return Acts{t.tl.ActAt(p)};
             },
             nullptr, [](StillHover& t) { CardUnchecked(t, 5); }}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The in-place editor open over a row stays over it: the wheel turns no
// row under it, as a grid's editor keeps its cell.
class TreeEditorUnderTheWheel : public StillHover {};

TEST_F(TreeEditorUnderTheWheel, StaysOverItsNode) {
  MakeTree(*this);
  const KestovaTreeView::NodeRef r5 = Root(*this, 5);
  const QPointF p = TreeOnto(*this, tv.RowPoint(r5));
  realinput::DoubleClick(tv.tree, p);
  Settle();
  fw::DesktopTextField* editor = tv.tree->Editor();
  ASSERT_TRUE(editor && editor->Visible());
  ASSERT_EQ(tv.acts, (Acts{"select R5", "edit R5", "select R5"}));
  const auto place = [&] { return tv.tree->mapFromGlobal(editor->mapToGlobal(QPoint(0, 0))); };
  const QPoint placed = place();
  Notches(tv.tree, QPointF(200, p.y() + 60), 2);
  EXPECT_EQ(tv.tree->ScrollPosition(), 0);
  EXPECT_EQ(place(), placed);
  EXPECT_EQ(tv.DrawnAt(p), "R5") << "another row lies under the editor";
  // Once the edit ends the wheel scrolls again.
  realinput::Key(editor, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  Settle();
  ASSERT_FALSE(editor->Visible());
  Notches(tv.tree, QPointF(200, p.y() + 60), 2);
  EXPECT_EQ(tv.tree->ScrollPosition(), 2 * tv.tree->RowHeight());
}

// The task list's editor stays over its card while the wheel turns: no card
// moves under it; the list still scrolls by code (the program's scroll bar)
// and, once the edit ends, by the wheel.
class TaskListEditorUnderTheWheel : public StillHover {};

TEST_F(TaskListEditorUnderTheWheel, StaysOverItsCard) {
  MakeTaskListEditing(*this);
  KestovaTaskListItemEdit* editor = tl.list->findChild<KestovaTaskListItemEdit*>();
  ASSERT_TRUE(editor && editor->isVisible());
  const fw::Rect card = *tl.Card(1)->rect;
  const QPoint placed = editor->pos();
  const QPointF over(card.Left + card.Width / 2, card.Top + card.Height + 40);
  MoveOnto(tl.list, over);
  Notches(tl.list, over, 3 * CardNotches(*this));
  EXPECT_EQ(tl.list->ScrollPosition(), 0);
  EXPECT_EQ(editor->pos(), placed);
  EXPECT_EQ(tl.Card(1)->rect->Top, card.Top) << "the card moved from under its editor";
  // The program's bar scrolls the list all the same.
  tl.list->ScrollPosition(-20);
  Settle();
  EXPECT_EQ(tl.list->ScrollPosition(), -20);
  tl.list->ScrollPosition(0);
  Settle();
  // Escape ends the edit; then the wheel scrolls again.
  realinput::Key(editor, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  Settle();
  ASSERT_FALSE(tl.list->findChild<KestovaTaskListItemEdit*>() &&
               !tl.list->findChild<KestovaTaskListItemEdit*>()->isHidden())
      << "the editor is still open";
  Notches(tl.list, over, 3);
  EXPECT_EQ(tl.list->ScrollPosition(), -30);
}

}  // namespace
}  // namespace stillhover
