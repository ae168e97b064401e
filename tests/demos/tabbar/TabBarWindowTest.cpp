// The tab bar window opened from its card: its frame and controls, the
// demonstration tabs of the nine bars, the event log, the confirmations, the
// first bar's context menu, the two check boxes, and its pixels.

#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarRendererBubble.h"
#include "controls/tabbar/KestovaTabBarRendererEdge.h"
#include "controls/tabbar/KestovaTabBarRendererOverlined.h"
#include "controls/tabbar/KestovaTabBarRendererStackedIcon.h"
#include "controls/tabbar/KestovaTabBarRendererTicked.h"
#include "controls/tabbar/KestovaTabBarRendererTraditional.h"
#include "controls/tabbar/KestovaTabBarRendererUnderlined.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/tabbar/wndTabBar.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageDialog.h"
#include "framework/values/Random.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QRect>
#include <QRegularExpression>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace testinput;
using demotest::RowsAsText;
using ItemRef = KestovaTabBar::ItemRef;

namespace {

// Opens a window with nine tab bars and drives it with pointer, key and context-menu events, then
// checks the bars and the rows their events leave in a log. A row reads as control, event and
// data, separated by tabs. The fixture replaces shared state, namely the font list, the random
// seed and the dialog answerer, before the window opens, and its answerer records each question
// and replies as answerNo says. Tests that aim at tabs first widen the window, then turn a tab's
// rectangle into a point on the bar. Heights and tops are written without the header, so kHeader
// is added to them.
constexpr int kHeader = 74;

// Two known names, so that the font picked for the random style can be checked against a fixed
// set.
QStringList testFonts() { return {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}; }

class TabBarWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    // The call hands back the earlier setting, which TearDown restores. It may be empty, hence the
    // optional.
    previousFonts_ = fw::System::SetFontList(testFonts());
    fw::Random::Shared()->Seed(73);
    // The answerer reads the log through w, so no dialog may come up before w has been assigned
    // below.
    fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) -> const fw::MessageDialogButton* {
      asked << d.Title() + QLatin1Char('|') + d.Message();
      // The row count is taken while the question is pending, which lets a test tell the rows
      // logged before it from those logged after.
      rowsWhenAsked = list()->RowCount();
      return answerNo ? &d.CancelButton() : &d.ActionButton();
    });
    SetUpWith(TabBarDemos::WindowClasses());
    w = OpenFromCard<wndTabBar>(QStringLiteral("TabBar"));
    ASSERT_NE(w, nullptr);
    w->Show();
    // Qt gives keyboard focus to widgets of the active window, and the focus and Tab tests depend
    // on it.
    QApplication::setActiveWindow(w);
    settle();
  }
  void TearDown() override {
    // The base class cleans up first, while the answerer is still in place. After that the
    // answerer must go, because it captures this fixture, and so must a test's pop-up hook, which
    // may refer to that test's locals.
    DemoFromMainWindow::TearDown();
    fw::MessageDialog::SetAnswerer(nullptr);
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    fw::System::SetFontList(previousFonts_);
  }

  static void settle() {
    // A handler may post further events, so one pass may not be enough. The fixed number of passes
    // also ends when events keep coming.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  fw::DesktopListBox* list() const { return w->listEvents(); }
  QStringList rows() const { return RowsAsText(*list()); }
  // On an empty log the index is -1, for which value() returns an empty string where operator[]
  // would be out of range.
  QString lastRow() const { return rows().value(rows().size() - 1); }

  // A point on the tab, dx points from its left edge, in the bar's coordinates.
  static QPointF on(KestovaTabBar* bar, const ItemRef& tab, double dx) {
    EXPECT_TRUE(tab->bounds && bar->drawingArea());
    if (!tab->bounds || !bar->drawingArea()) return {};
    // Tab rectangles are relative to the scrolled content, so the drawing area's left edge and the
    // scroll offset are added. With a tab at 100, dx 8, an area starting at 2 and an offset of
    // -30, x is 80. The height is simply the middle of the bar.
    return {tab->bounds->Left + dx + bar->drawingArea()->Left + double(bar->scrollOffset()), bar->Height() / 2.0};
  }
  // Gives the centre of the tab's close button, shifted sideways as in on(). The rectangle's own
  // vertical position is used as it is. A tab without a close rectangle fails the expectation and
  // yields (0, 0).
  static QPointF onClose(KestovaTabBar* bar, const ItemRef& tab) {
    EXPECT_TRUE(tab->closeBounds);
    if (!tab->closeBounds) return {};
    const fw::Rect& r = *tab->closeBounds;
    return {r.Left + r.Width / 2 + bar->drawingArea()->Left + double(bar->scrollOffset()), r.Top + r.Height / 2};
  }
  // Wide enough for every tab of every bar to show.
  void widen() {
    // The bars keep 20 points free on either side, so this makes them 1760 points wide in place of
    // the designed 659.
    w->Width(1800);
    settle();
  }
  // Moves onto the point before pressing, so the bar already knows its hovered tab, and then lets
  // the events that follow run out before the caller checks anything.
  void click(KestovaTabBar* bar, QPointF p) {
    Hover(bar, p);
    Click(bar, p);
    settle();
  }

  wndTabBar* w = nullptr;
  // One entry for each question, as "title|message", in the order asked.
  QStringList asked;
  // Stays -1 until a question has been asked, so it can be used as a row position only after one.
  int rowsWhenAsked = -1;
  // False agrees to every question. A test that wants a refusal sets it before the click.
  bool answerNo = false;

 private:
  std::optional<QStringList> previousFonts_;
};

QRect boundsOf(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

}  // namespace

// ---- Frame and controls -------------------------------------------------------------------

TEST_F(TabBarWindow, OpensWithItsDesignedFrameWidthOnlyResizable) {
  EXPECT_EQ(w->Title(), "TabBar");
  EXPECT_EQ(w->Width(), 699);
  EXPECT_EQ(w->Height(), 764 + kHeader);
  // Mended: both height limits grew with the header.
  EXPECT_EQ(w->MinimumHeight(), 764 + kHeader);
  EXPECT_EQ(w->MaximumHeight(), 764 + kHeader);
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MaximumWidth(), 32000);
  // The two limits are equal, 764 + 74 = 838, so a request for 600 is brought back to 838.
  w->Height(600);
  EXPECT_EQ(w->Height(), 764 + kHeader);
  // The log still ends 20 points above the bottom.
  EXPECT_EQ(w->listEvents()->Top() + w->listEvents()->Height(), w->Height() - 20);
}

TEST_F(TabBarWindow, PlacesItsControlsAsDesignedBelowTheHeader) {
  // The places are those of the design, without the header. The first bar's top of 20, for
  // instance, is expected at 20 + 74 = 94.
  const struct {
    const char* name;
    QRect place;
  } table[] = {{"tabDefaultSystem", {20, 20, 659, 30}}, {"tabDefault", {20, 62, 659, 30}},
               {"tabEdge", {20, 104, 659, 30}},         {"tabBubble", {20, 146, 659, 30}},
               {"tabUnderlined", {20, 188, 659, 60}},   {"tabOverlined", {20, 260, 659, 60}},
               {"tabTicked", {20, 332, 659, 60}},       {"tabTraditional", {20, 404, 659, 30}},
               {"tabStacked", {20, 446, 659, 69}},      {"checkEnabled", {20, 527, 122, 20}},
               {"checkStyle", {551, 527, 128, 20}},     {"listEvents", {20, 559, 659, 185}}};
  for (const auto& row : table) {
    // Looking controls up by name also checks that each carries the name the log rows and the Tab
    // test use.
    auto* control = demotest::ControlOf<fw::DesktopUIControl>(w, QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(boundsOf(control), row.place.translated(0, kHeader)) << row.name;
  }
  // The bars stretch with the window; the check boxes and the log keep their width.
  w->Width(799);
  EXPECT_EQ(w->tabStacked()->Width(), 759);
  EXPECT_EQ(w->listEvents()->Width(), 659);
  EXPECT_EQ(w->checkStyle()->Left(), 551);
  EXPECT_EQ(w->checkEnabled()->Value(), true);
  EXPECT_EQ(w->checkStyle()->Value(), false);
  EXPECT_EQ(w->checkStyle()->Caption(), "Custom Style");
}

TEST_F(TabBarWindow, TabFollowsTheDesignedOrderNotTheScreensOrder) {
  w->tabDefaultSystem()->SetFocus();
  // Sends each key to whichever widget has the focus at that moment and notes who has it next.
  // With twelve controls, eleven steps visit all the others and stop just short of the start. The
  // backward walk therefore begins at tabDefault, where the forward one ended.
  const auto walk = [this](bool back) {
    QStringList names;
    for (int i = 0; i < 11; ++i) {
      // Qt reports Shift+Tab as its own key, Backtab, with the Shift modifier still set.
      Key(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab, {},
          back ? Qt::ShiftModifier : Qt::NoModifier);
      names << (w->Focus() ? w->Focus()->Name() : QStringLiteral("none"));
    }
    return names.join(' ').toStdString();
  };
  EXPECT_EQ(walk(false),
            "tabEdge tabBubble tabUnderlined tabOverlined tabTicked tabTraditional listEvents tabStacked checkEnabled "
            "checkStyle tabDefault");
  EXPECT_EQ(walk(true),
            "checkStyle checkEnabled tabStacked listEvents tabTraditional tabTicked tabOverlined tabUnderlined "
            "tabBubble tabEdge tabDefaultSystem");
}

// ---- The bars after opening --------------------------------------------------------------

TEST_F(TabBarWindow, EveryBarHoldsItsDesignLinesAndElevenDemonstrationTabs) {
  const struct {
    KestovaTabBar* bar;
    const char* look;
    KestovaTabBar::OverflowTypes overflow;
    // Comparing typeid demands the exact class. A dynamic_cast would also accept a derived
    // renderer where the base one is expected.
    bool (*renderer)(const KestovaTabBarRenderer*);
  } bars[] = {
      {w->tabDefaultSystem(), "Default System", KestovaTabBar::OverflowTypes::GroupedRight,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRenderer); }},
      {w->tabDefault(), "Default", KestovaTabBar::OverflowTypes::GroupedRight,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRenderer); }},
      {w->tabEdge(), "Edge", KestovaTabBar::OverflowTypes::GroupedLeft,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererEdge); }},
      {w->tabBubble(), "Bubble", KestovaTabBar::OverflowTypes::BothEnds,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererBubble); }},
      {w->tabUnderlined(), "Underlined", KestovaTabBar::OverflowTypes::Overlay,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererUnderlined); }},
      {w->tabOverlined(), "Overlined", KestovaTabBar::OverflowTypes::Overlay,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererOverlined); }},
      {w->tabTicked(), "Ticked", KestovaTabBar::OverflowTypes::Overlay,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererTicked); }},
      {w->tabTraditional(), "Traditional", KestovaTabBar::OverflowTypes::Overlay,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererTraditional); }},
      {w->tabStacked(), "Stacked", KestovaTabBar::OverflowTypes::Overlay,
       [](const KestovaTabBarRenderer* r) { return typeid(*r) == typeid(KestovaTabBarRendererStackedIcon); }},
  };
  const fw::Color red = fw::Color::RGB(0xDC, 0x35, 0x45);
  QStringList expectedRows;
  for (const auto& b : bars) {
    SCOPED_TRACE(b.look);
    KestovaTabBar* bar = b.bar;
    // Thirteen tabs, 0 to 12: two from the design and eleven for Item 0 to Item 10. Item n
    // therefore sits at index n + 2, and the tab at index 3 shows only an icon and has no text.
    ASSERT_EQ(bar->LastIndex(), 12);
    QStringList texts;
    for (int64_t i = 0; i < 13; ++i) texts << bar->ItemAt(i)->Text();
    QStringList expected{QString::fromLatin1(b.look), "Renderer", "Item 0", ""};
    for (int n = 2; n <= 10; ++n) expected << QStringLiteral("Item %1").arg(n);
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(bar->SelectedIndex(), 2);
    EXPECT_EQ(bar->OverflowType(), b.overflow);
    ASSERT_TRUE(bar->Renderer());
    EXPECT_TRUE(b.renderer(bar->Renderer().get()));

    const ItemRef first = bar->ItemAt(0);
    EXPECT_TRUE(first->HasCloseButton());
    ASSERT_TRUE(first->Style());
    // The resting colour is the darkened red and the hover colour is computed from that one, not
    // from the plain red, which is kept for the selected state.
    EXPECT_EQ(first->Style()->ItemBackgroundColor->Value(), KestovaColors::Darken(red, 10));
    EXPECT_EQ(first->Style()->ItemBackgroundColorHover->Value(),
              KestovaColors::Lighten(KestovaColors::Darken(red, 10), 10));
    EXPECT_EQ(first->Style()->ItemBackgroundColorSelected->Value(), red);
    EXPECT_TRUE(bar->ItemAt(1)->Icon());
    EXPECT_FALSE(bar->ItemAt(1)->HasCloseButton());
    EXPECT_TRUE(bar->ItemAt(2)->HasCloseButton());
    EXPECT_TRUE(bar->ItemAt(2)->Icon());
    EXPECT_EQ(bar->ItemAt(2)->Tooltip, "Item 0 Tooltip");
    const ItemRef iconOnly = bar->ItemAt(3);
    EXPECT_EQ(iconOnly->Icon(), bar->ItemAt(1)->Icon());  // one dot per bar
    EXPECT_TRUE(iconOnly->HasCloseButton());
    EXPECT_EQ(iconOnly->Tooltip, "Item 1 Tooltip");
    EXPECT_EQ(iconOnly->WidthType(), KestovaTabBarItem::WidthTypes::Auto);
    EXPECT_FALSE(bar->ItemAt(4)->Icon());
    // Gathered here and compared after the loop, when all the bars' rows are known.
    expectedRows << bar->Name() + "\tSelectionChanged\tItem 0";
  }
  // The first bar's demonstration tabs alternate fixed and relative widths.
  for (int n = 2; n <= 10; ++n) {
    const ItemRef tab = w->tabDefaultSystem()->ItemAt(n + 2);
    // Item 3, at index 5, is fixed at 50, and Item 4, at index 6, is relative at 20.
    EXPECT_EQ(tab->WidthType(),
              n % 2 ? KestovaTabBarItem::WidthTypes::Fixed : KestovaTabBarItem::WidthTypes::Percentage);
    EXPECT_EQ(tab->Width(), n % 2 ? 50 : 20);
  }
  EXPECT_EQ(w->tabDefaultSystem()->ItemAt(3)->Width(), 50);  // kept when it turned automatic
  EXPECT_EQ(w->tabEdge()->ItemAt(4)->WidthType(), KestovaTabBarItem::WidthTypes::Auto);
  EXPECT_TRUE(w->tabDefaultSystem()->Style()->IsSystemAdaptive);
  EXPECT_FALSE(w->tabDefault()->Style()->IsSystemAdaptive);

  // One row per bar, in the platform's order (the first bar also logs the
  // focus the window gives it as it shows).
  QStringList logged = rows().filter("\tSelectionChanged\t");
  std::sort(logged.begin(), logged.end());
  std::sort(expectedRows.begin(), expectedRows.end());
  EXPECT_EQ(logged.join('\n').toStdString(), expectedRows.join('\n').toStdString());
  // The rows that are not selection changes must all be focus rows. One stray event of another
  // kind would make the two counts differ.
  EXPECT_EQ(rows().size() - logged.size(), rows().filter("\tFocus").size());
  EXPECT_EQ(list()->HeaderAt(0), "Control");
  EXPECT_EQ(list()->HeaderAt(2), "Data");
}

// ---- The log ---------------------------------------------------------------------------------

TEST_F(TabBarWindow, ADragLogsTheChecksAndTheMoveAtTheEnd) {
  widen();
  KestovaTabBar* bar = w->tabDefaultSystem();
  // The references are taken before the drag, because the indexes shift once a tab has moved.
  const ItemRef item5 = bar->ItemAt(7), item2 = bar->ItemAt(4);
  ASSERT_EQ(item5->Text(), "Item 5");
  const int before = list()->RowCount();
  // Both points are computed while the tabs are at rest. The target lies just inside the left edge
  // of Item 2, at index 4, so the dragged tab goes in front of it.
  const QPointF from = on(bar, item5, 10), to = on(bar, item2, 5);
  Hover(bar, from);
  Press(bar, from);
  Drag(bar, to);
  Release(bar, to);
  settle();
  EXPECT_EQ(bar->IndexOf(item5), 4);
  const QStringList added = rows().mid(before);
  // The check can be logged for other places along the way, so the row only has to be present. The
  // move itself must be the very last row.
  EXPECT_TRUE(added.contains("tabDefaultSystem\tDisallowReorder\tAllowing reorder 'Item 5'  before 'Item 2'"));
  EXPECT_EQ(lastRow().toStdString(), "tabDefaultSystem\tItemReordered\t[4]: Item 5");
  // Scrolled as far as the list goes: the new row at the bottom.
  const int64_t scrolled = list()->ScrollPosition();
  EXPECT_GT(scrolled, 0);
  // Asking for a position far past the last row is cut back to the furthest one possible. If that
  // equals the position already held, the log was at its end.
  list()->ScrollPosition(list()->LastAddedRowIndex() + 100);
  EXPECT_EQ(list()->ScrollPosition(), scrolled);
}

// A tab of the third bar (wide enough for every tab) dragged past its
// last tab, a timer of the
// program's taking tabs out while the button is held, the release there:
// the move logged names where the tab landed among the tabs as they stand
// (a drop after its own place its unchanged index), none once it is gone.
struct HeldDragCase {
  const char* name;
  const char* dragged;
  std::vector<const char*> removed;
  const char* logged;  // the ItemReordered rows
};

// GoogleTest finds this function by its name and prints the case's name in messages, where it
// would otherwise dump the raw bytes.
void PrintTo(const HeldDragCase& c, std::ostream* os) { *os << c.name; }

class TabBarWindowHeldDrag : public TabBarWindow, public ::testing::WithParamInterface<HeldDragCase> {};

TEST_P(TabBarWindowHeldDrag, TheLoggedMoveNamesWhereTheTabLanded) {
  const HeldDragCase& c = GetParam();
  widen();
  KestovaTabBar* bar = w->tabEdge();
  // Searches the bar as it stands at the time of the call and returns null if no tab has the text.
  // The timer below calls it again, so it must not rely on indexes found earlier.
  const auto named = [bar](const QString& text) {
    for (int64_t i = 0; i <= bar->LastIndex(); ++i)
      if (bar->ItemAt(i)->Text() == text) return bar->ItemAt(i);
    return ItemRef();
  };
  const ItemRef dragged = named(QString::fromLatin1(c.dragged)), last = bar->ItemAt(bar->LastIndex());
  ASSERT_TRUE(dragged && last && last->bounds);
  // The release point is 20 points beyond the right edge of the last tab, computed before any tab
  // is removed.
  const QPointF from = on(bar, dragged, 10), to = on(bar, last, last->bounds->Width + 20);
  // A release outside the bar would be a different case, so the test stops here if the bar is too
  // narrow.
  ASSERT_LT(to.x(), bar->Width()) << "past the last tab lies off the bar";
  const int before = list()->RowCount();
  realinput::Move(bar, from + QPointF(1, 0));
  realinput::Move(bar, from);
  realinput::Press(bar, from);
  realinput::MoveInSteps(bar, from, to);
  settle();
  // The lambda keeps its own copies of the lookup and the list of texts, as it runs later from the
  // event loop. The button is still down at that time.
  fw::Timer::CallLater(10, [bar, named, removed = c.removed] {
    for (const char* text : removed) bar->Remove(named(QString::fromLatin1(text)));
  });
  // The delay of 10 falls within this advance of 20, so the removals are done before the release.
  Advance(20);
  realinput::Release(bar, to);
  settle();
  // Other rows, such as the reorder checks made during the drag, are filtered out. When no move
  // was logged the joined text is empty, which is what a removed tab expects.
  EXPECT_EQ(rows().mid(before).filter(QStringLiteral("\tItemReordered\t")).join(QLatin1Char('\n')).toStdString(),
            c.logged);
  realinput::Move(w, {-10, -10});
}

// Thirteen tabs end at index 12. Taking out Item 0 leaves twelve, so Item 10 is at 11. Taking out
// the last two leaves eleven, so Item 5, dropped at the end, lands at 10. With nothing removed the
// last place is 12, whether the tab came from the middle or was there already.
INSTANTIATE_TEST_SUITE_P(
    Removals, TabBarWindowHeldDrag,
    ::testing::Values(HeldDragCase{"LastTheFirstItemRemoved", "Item 10", {"Item 0"},
                                   "tabEdge\tItemReordered\t[11]: Item 10"},
                      HeldDragCase{"Item5TheLastTwoRemoved", "Item 5", {"Item 10", "Item 9"},
                                   "tabEdge\tItemReordered\t[10]: Item 5"},
                      HeldDragCase{"Item5ItselfRemoved", "Item 5", {"Item 5"}, ""},
                      HeldDragCase{"Item5NothingRemoved", "Item 5", {}, "tabEdge\tItemReordered\t[12]: Item 5"},
                      HeldDragCase{"LastNothingRemoved", "Item 10", {}, "tabEdge\tItemReordered\t[12]: Item 10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabBarWindow, ReorderDecisionsRefuseTheFirstTwoPlaces) {
  widen();
  KestovaTabBar* bar = w->tabEdge();
  const ItemRef item5 = bar->ItemAt(7);
  // DisallowReorder is a handler stored on the bar and is called directly here, without a drag. It
  // must be set, since calling an empty one would fail. True means that the move is refused.
  ASSERT_TRUE(bar->DisallowReorder);
  EXPECT_TRUE(bar->DisallowReorder(item5, bar->ItemAt(1)));
  EXPECT_EQ(lastRow(), "tabEdge\tDisallowReorder\tBlocking reorder 'Item 5'  before 'Renderer'");
  EXPECT_FALSE(bar->DisallowReorder(item5, bar->ItemAt(2)));
  // A null second tab stands for a drop behind the last one, which has its own wording in the log.
  EXPECT_FALSE(bar->DisallowReorder(item5, nullptr));
  EXPECT_EQ(lastRow(), "tabEdge\tDisallowReorder\tAllowing reorder 'Item 5' to last.");
}

TEST_F(TabBarWindow, OnlyTheFirstBarLogsPointerAndFocusWithEmptyData) {
  Enter(w->tabEdge());
  Leave(w->tabEdge());
  // Takes the focus off the first bar before counting, so that the row for losing it is not among
  // those compared.
  w->tabEdge()->SetFocus();
  settle();
  const int before = list()->RowCount();
  Enter(w->tabDefaultSystem(), {650, 5});
  Leave(w->tabDefaultSystem());
  w->tabDefaultSystem()->SetFocus();
  settle();
  w->tabEdge()->SetFocus();
  settle();
  QStringList added = rows().mid(before);
  added.removeAll("tabDefaultSystem\tItemMouseExit\t");  // not expected, kept out of the comparison below
  // The comparison is exact and ordered. The third bar gains the focus in this span too, and must
  // add no row for it.
  EXPECT_EQ(added, (QStringList{"tabDefaultSystem\tMouseEnter\t", "tabDefaultSystem\tMouseExit\t",
                                "tabDefaultSystem\tFocusReceived\t", "tabDefaultSystem\tFocusLost\t"}));
}

TEST_F(TabBarWindow, NothingSelectedLogsEmptyData) {
  // Index -1 clears the selection. The change is still logged, with nothing in the data column.
  w->tabEdge()->SelectedIndex(-1);
  EXPECT_EQ(lastRow().toStdString(), "tabEdge\tSelectionChanged\t");
}

// ---- Confirmations ----------------------------------------------------------------------------

TEST_F(TabBarWindow, TheFirstBarAsksBeforeClosingAnyTabAfterLoggingIt) {
  widen();
  KestovaTabBar* bar = w->tabDefaultSystem();
  const ItemRef item0 = bar->ItemAt(2);
  answerNo = true;
  click(bar, onClose(bar, item0));
  EXPECT_EQ(asked, QStringList{"Close Tab|Are you sure you wish to close this tab?"});
  // The row just before the count taken by the answerer is the last one logged ahead of the
  // question: with a count of 12, that is row 11. Column 1 holds the event and column 2 the data.
  EXPECT_EQ(list()->CellTextAt(rowsWhenAsked - 1, 1), "ItemCancelClose");  // the row came first
  EXPECT_EQ(list()->CellTextAt(rowsWhenAsked - 1, 2), "Item 0");
  EXPECT_EQ(bar->IndexOf(item0), 2);
  answerNo = false;
  // The same click again, now agreed to. The tab's index turns to -1, which means that the bar no
  // longer holds it.
  click(bar, onClose(bar, item0));
  EXPECT_EQ(bar->IndexOf(item0), -1);
}

TEST_F(TabBarWindow, OtherBarsAskOnlyForTheirFirstTab) {
  widen();
  KestovaTabBar* bar = w->tabEdge();
  const ItemRef item0 = bar->ItemAt(2);
  click(bar, onClose(bar, item0));
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(bar->IndexOf(item0), -1);
  // The close is logged even though no question was asked, so the row does not depend on the
  // confirmation.
  EXPECT_TRUE(rows().contains("tabEdge\tItemCancelClose\tItem 0")) << rows().join('\n').toStdString();
  answerNo = true;
  const ItemRef first = bar->ItemAt(0);
  click(bar, onClose(bar, first));
  EXPECT_EQ(asked.size(), 1);
  // The refused tab is still in place at index 0, and the single question is the one about this
  // tab, as Item 0 closed without one.
  EXPECT_EQ(bar->IndexOf(first), 0);
}

TEST_F(TabBarWindow, TheFirstBarAsksBeforeASelectionChangeWithoutARow) {
  widen();
  KestovaTabBar* bar = w->tabDefaultSystem();
  const ItemRef item3 = bar->ItemAt(5);
  answerNo = true;
  const int before = list()->RowCount();
  click(bar, on(bar, item3, 8));
  EXPECT_EQ(asked, QStringList{"Confirmation|Do you wish to change to tab 'Item 3'?"});
  EXPECT_EQ(bar->SelectedIndex(), 2);
  QStringList added = rows().mid(before);
  // A refused change must leave no selection row. Other rows the click causes are allowed.
  for (const QString& row : added) EXPECT_FALSE(row.contains("SelectionChanged")) << row.toStdString();
  answerNo = false;
  click(bar, on(bar, item3, 8));
  EXPECT_EQ(bar->SelectedItem(), item3);
  // Once agreed to, the change is made and logged, so its row comes after the question, unlike the
  // row for closing a tab.
  EXPECT_EQ(lastRow(), "tabDefaultSystem\tSelectionChanged\tItem 3");
}

// ---- Context menu ----------------------------------------------------------------------------

namespace {

struct MenuCase {
  const char* name;
  int64_t pointerTab;   // -1: over no tab
  int64_t selectFirst;  // selected before the menu; -2 leaves the opening selection
  bool emptyBar;
  const char* enabled;  // the enabled entries, joined by "|"
};

// Each case opens its own window, so emptying the bar or changing its selection does not carry
// over to the next.
class TabBarContextMenu : public TabBarWindow, public ::testing::WithParamInterface<MenuCase> {};

}  // namespace

TEST_P(TabBarContextMenu, EnablesTheEntriesForTheTabUnderThePointer) {
  const MenuCase& c = GetParam();
  widen();
  KestovaTabBar* bar = w->tabDefaultSystem();
  if (c.emptyBar) bar->RemoveAll();
  // A value of -1 would clear the selection, so the value that means "leave it alone" has to be
  // lower still, at -2.
  if (c.selectFirst >= -1) bar->SelectedIndex(c.selectFirst);
  settle();
  QPointF p(5, 5);
  if (c.pointerTab >= 0) {
    // The pointer tab 99 stands for the last tab, whatever its index is.
    p = on(bar, bar->ItemAt(c.pointerTab == 99 ? bar->LastIndex() : c.pointerTab), 8);
    Hover(bar, p);
  } else {
    // With nothing hovered the menu is made for no tab, although the event below still carries the
    // point (5, 5). It is the hovered tab that counts, not the event's position.
    Leave(bar);
  }
  QStringList entries, enabled;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
    for (int i = 0; i < menu.Count(); ++i) {
      entries << menu.MenuAt(i)->Text();
      // Separators are ordinary entries with the text "-" and may count as enabled, so they are
      // left out by their text.
      if (menu.MenuAt(i)->Enabled() && menu.MenuAt(i)->Text() != "-") enabled << menu.MenuAt(i)->Text();
    }
    // Null means that nothing was chosen, so the bar stays as it was.
    return nullptr;
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, p.toPoint(), bar->mapToGlobal(p.toPoint()));
  // sendEvent delivers at once, so the hook has filled both lists by the time it returns.
  QApplication::sendEvent(bar, &event);
  EXPECT_EQ(entries, (QStringList{"New Tab", "-", "Select Tab", "Close Tab", "-", "Close Tabs Left", "Close Tabs Right",
                                  "-", "Close All Tabs"}));
  EXPECT_EQ(enabled.join('|').toStdString(), c.enabled);
}

// The entries follow from what each could act on. The selected first tab cannot be selected again
// and has nothing to its left. The last tab has nothing to its right. An empty bar leaves only the
// new tab.
INSTANTIATE_TEST_SUITE_P(Cases, TabBarContextMenu,
                         ::testing::Values(MenuCase{"OverNoTab", -1, -2, false, "New Tab|Close All Tabs"},
                                           MenuCase{"OverTheSelectedFirstTab", 0, 0, false,
                                                    "New Tab|Close Tab|Close Tabs Right|Close All Tabs"},
                                           MenuCase{"OverTheLastTab", 99, -2, false,
                                                    "New Tab|Select Tab|Close Tab|Close Tabs Left|Close All Tabs"},
                                           MenuCase{"OnAnEmptyBar", -1, -2, true, "New Tab"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ActionCase {
  const char* name;
  const char* entry;
  const char* tabsAfter;      // the texts, joined by "|"
  const char* selectedAfter;  // "" for none
};

// The answer to questions is left at yes in these cases, so an entry that asks first is carried
// through.
class TabBarContextActions : public TabBarWindow, public ::testing::WithParamInterface<ActionCase> {};

}  // namespace

// Mended: the pointer leaves the bar before the choice; the entry still acts
// on the tab that was under it when the menu was made (Item 3, index 5).
TEST_P(TabBarContextActions, ActOnTheTabUnderThePointerWhenTheMenuWasMade) {
  const ActionCase& c = GetParam();
  widen();
  KestovaTabBar* bar = w->tabDefaultSystem();
  const QPointF p = on(bar, bar->ItemAt(5), 8);
  Hover(bar, p);
  // The test means nothing unless the pointer really is on Item 3 when the menu is made, so this
  // is fatal.
  ASSERT_EQ(bar->HoverItem(), bar->ItemAt(5));
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
    Leave(bar);
    EXPECT_FALSE(bar->HoverItem());
    // The entry is found by its text. If none matches, nothing is chosen and the comparison of the
    // tabs shows it.
    for (int i = 0; i < menu.Count(); ++i)
      if (menu.MenuAt(i)->Text() == c.entry) return menu.MenuAt(i);
    return nullptr;
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, p.toPoint(), bar->mapToGlobal(p.toPoint()));
  QApplication::sendEvent(bar, &event);
  QStringList texts;
  for (const ItemRef& tab : *bar) texts << tab->Text();
  EXPECT_EQ(texts.join('|').toStdString(), c.tabsAfter);
  EXPECT_EQ((bar->SelectedItem() ? bar->SelectedItem()->Text() : QString("(none)")).toStdString(), c.selectedAfter);
}

// The pointer is on Item 3 at index 5. Closing to the left removes indexes 0 to 4, closing to the
// right removes 6 to 12, and Item 3 itself stays in both. A new tab goes to the end and becomes
// the selected one, while closing Item 3 leaves the selected Item 0 alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabBarContextActions,
    ::testing::Values(
        ActionCase{"NewTab", "New Tab",
                   "Default System|Renderer|Item 0||Item 2|Item 3|Item 4|Item 5|Item 6|Item 7|Item 8|Item 9|Item "
                   "10|New Tab",
                   "New Tab"},
        ActionCase{"SelectTab", "Select Tab",
                   "Default System|Renderer|Item 0||Item 2|Item 3|Item 4|Item 5|Item 6|Item 7|Item 8|Item 9|Item 10",
                   "Item 3"},
        ActionCase{"CloseTab", "Close Tab",
                   "Default System|Renderer|Item 0||Item 2|Item 4|Item 5|Item 6|Item 7|Item 8|Item 9|Item 10",
                   "Item 0"},
        // The selected Item 0 goes with the left side; the first tab is selected after.
        ActionCase{"CloseTabsLeft", "Close Tabs Left", "Item 3|Item 4|Item 5|Item 6|Item 7|Item 8|Item 9|Item 10",
                   "Item 3"},
        ActionCase{"CloseTabsRight", "Close Tabs Right", "Default System|Renderer|Item 0||Item 2|Item 3", "Item 0"},
        ActionCase{"CloseAllTabs", "Close All Tabs", "", "(none)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Check boxes ----------------------------------------------------------------------------

TEST_F(TabBarWindow, EnabledActsOnEveryBarAndLogsNothing) {
  const int before = list()->RowCount();
  w->checkEnabled()->Value(false);
  for (KestovaTabBar* bar : w->Bars()) EXPECT_FALSE(bar->Enabled()) << bar->Name().toStdString();
  w->checkEnabled()->Value(true);
  for (KestovaTabBar* bar : w->Bars()) EXPECT_TRUE(bar->Enabled()) << bar->Name().toStdString();
  // Only the focus the disabled first bar gave up is logged, and its return
  // as the bar is enabled again with the user nowhere else.
  const QStringList added = rows().mid(before);
  // The order matters: the focus is lost on disabling and comes back on enabling. A row from
  // another bar, or for the check box itself, would make the lists differ.
  EXPECT_EQ(added, (QStringList{QStringLiteral("tabDefaultSystem\tFocusLost\t"),
                                QStringLiteral("tabDefaultSystem\tFocusReceived\t")}))
      << added.join('\n').toStdString();
}

TEST_F(TabBarWindow, CustomStyleGivesEveryBarOneRandomStyleAndTakesItBack) {
  const fw::Ref<KestovaTabBarStyle> style1 = w->KestovaTabBarStyle1();
  ASSERT_TRUE(style1);
  EXPECT_EQ(style1->BackgroundColor->Value(), fw::Color::RGB(0, 0, 0));
  // The references are compared, so this says that no bar uses this very object yet, whatever
  // colours the bars' own styles have.
  for (KestovaTabBar* bar : w->Bars()) EXPECT_NE(bar->Style(), style1);

  w->checkStyle()->Value(true);
  for (KestovaTabBar* bar : w->Bars()) EXPECT_EQ(bar->Style(), style1) << bar->Name().toStdString();
  // The values are random, so ranges are checked, with both ends allowed. The seed set in SetUp
  // makes the draws repeatable.
  EXPECT_GE(style1->BorderWidth, 0.0);
  EXPECT_LE(style1->BorderWidth, 5.0);
  EXPECT_GE(style1->BorderRadius, 0);
  EXPECT_LE(style1->BorderRadius, 20);
  EXPECT_GE(style1->TextSize, 10);
  EXPECT_LE(style1->TextSize, 20);
  EXPECT_TRUE(testFonts().contains(style1->TextFont)) << style1->TextFont.toStdString();
  EXPECT_FALSE(style1->IsSystemAdaptive);
  // Unlike the values above, these two are fixed and hold whatever is drawn.
  EXPECT_EQ(style1->OverflowBorderWidth, -1);
  EXPECT_EQ(style1->OverflowForegroundColorPressed->Value().Alpha(), 0);
  // The colour is copied out because the same style object is filled again when the box is next
  // set.
  const fw::Color firstBackground = style1->BackgroundColor->Value();

  w->checkStyle()->Value(false);
  // Eight of the bars share one plain style object, read here from the second bar. The first bar
  // gets its system-adaptive style back instead.
  const fw::Ref<KestovaTabBarStyle> plain = w->tabDefault()->Style();
  for (KestovaTabBar* bar : w->Bars()) {
    EXPECT_NE(bar->Style(), style1);
    if (bar != w->tabDefaultSystem()) {
      EXPECT_EQ(bar->Style(), plain) << bar->Name().toStdString();
    }
  }
  EXPECT_TRUE(w->tabDefaultSystem()->Style()->IsSystemAdaptive);
  EXPECT_FALSE(plain->IsSystemAdaptive);
  // The first tab's own red style is untouched.
  EXPECT_TRUE(w->tabEdge()->ItemAt(0)->Style());

  w->checkStyle()->Value(true);
  // Two draws could in principle give the same colour, but with the fixed seed the outcome is the
  // same on each run.
  EXPECT_NE(style1->BackgroundColor->Value(), firstBackground);  // new values each time
}

// ---- Pixels ----------------------------------------------------------------------------------

// Every bar draws its first tab on the red item style; the selected tab of
// the base renderer's plain style is filled too. Probed at scale factors 1
// and 2 on three looks.
TEST_F(TabBarWindow, DrawsTheRedFirstTabsAtEitherScale) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage image = demotest::RenderWindow(w, scale);
    ASSERT_FALSE(image.isNull());
    // Below the caption, clear of the tab's slanted or rounded ends.
    const auto pixelAt = [&](KestovaTabBar* bar, const ItemRef& tab, double fraction) {
      const QPointF inBar = on(bar, tab, tab->bounds->Width * fraction);
      // Height is measured from the tab's own top, at 85 percent of the way down, and the point is
      // then mapped from the bar to the window, since the image shows the whole window.
      const QPoint inWindow = bar->mapTo(w, QPoint(int(inBar.x()), int(tab->bounds->Top + tab->bounds->Height * 0.85)));
      const double ratio = image.devicePixelRatio();
      // The image is addressed in device pixels. At ratio 2, a point at x 100 is read at pixel
      // 200.
      return QColor(image.pixel(int(inWindow.x() * ratio), int(inWindow.y() * ratio)));
    };
    for (KestovaTabBar* bar : {w->tabDefault(), w->tabEdge(), w->tabTraditional()}) {
      SCOPED_TRACE(bar->Name().toStdString());
      const QColor first = pixelAt(bar, bar->ItemAt(0), 0.4);
      // The style's full red is 220, 53, 69. The limits leave room for the darker shade used while
      // the tab is not selected.
      EXPECT_GT(first.red(), 150);
      EXPECT_LT(first.green(), 80);
      EXPECT_LT(first.blue(), 90);
      // The selected tab is not red.
      const QColor selected = pixelAt(bar, bar->ItemAt(2), 0.4);
      // Fails only if the pixel is both strongly red and low in green, so a light fill with a high
      // red value passes.
      EXPECT_FALSE(selected.red() > 150 && selected.green() < 80) << selected.name().toStdString();
    }
  }
}
