// Rows of the accordion's scroll, the action bar's split, the button's
// opening and a press that gives it the focus, the heights and widths that
// the card, select group and segmented button fit after their paint, the
// drill menu's wheel, level change, double press and press on no item, the
// field frame placing its field, and a layout taking in its controls and
// following its view's resize. The fixture and the check are
// tests/support/RaiseClosed.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaCard.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"

#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace raisesclosed::smallfit {

// Timers of the controls run on the fixture's fake clock: moved on a step,
// as time passes for a user.
void TimePasses() { Pass(10); }

// ---- Accordion -----------------------------------------------------------------------------------

// Three headers in an accordion too short for them: one notch of the wheel
// scrolls it.
Rig AccordionScrollUpdate(RaiseClosed& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 50);
  closewait::AddThreeItems(accordion);
  accordion->ScrollUpdate = [&t] { FirstAsks(t); };
  accordion->ItemClick = [&t](const KestovaAccordion::ItemRef&, int64_t, int64_t) {
    t.After();
    return false;
  };
  t.Follow(accordion);
  t.OpenWindow();
  EXPECT_GT(accordion->ScrollMax(), 0) << "the headers overflow the accordion";
  return {accordion, [accordion] { realinput::Wheel(accordion, {150, 20}, {0, -120}); }};
}

// ---- Action bar ----------------------------------------------------------------------------------

// The handle at the bar's right end dragged left and let go: Resized.
Rig ActionBarResized(RaiseClosed& t) {
  auto* c = t.Place<KestovaActionBar>(20, 20, 200, 20);
  for (int i = 0; i < 3; ++i) c->AddButton(Face());
  c->Resized = [&t] { t.Raised(); };
  c->ButtonClick = [&t](int64_t, const fw::Ref<fw::Picture>&) { t.After(); };
  c->ButtonHover = [&t](int64_t, const fw::Ref<fw::Picture>&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  EXPECT_EQ(c->HandlePosition(), KestovaActionBar::HandleRight);
  const QPointF grip(double(c->Width()) - 3, 10);
  return {c, [c, grip] {
            QPointer<QWidget> held(c);
            realinput::Move(c, grip);
            realinput::Press(c, grip);
            for (double dx : {-4.0, -8.0, -12.0})
              if (held) realinput::Move(c, grip + QPointF(dx, 0));
            if (held) realinput::Release(c, grip + QPointF(-12, 0));
          }};
}

// ---- Button --------------------------------------------------------------------------------------

// The program puts a button on the shown window: it opens there.
Rig ButtonOpening(RaiseClosed& t) {
  auto* under = t.Place<fw::DesktopCanvas>(20, 100, 60, 30);
  t.Follow(under);
  t.OpenWindow();
  fw::DesktopWindow* window = under->Window();
  return {under, [&t, window] {
            auto* c = new KestovaButton;
            c->Left(20);
            c->Top(20);
            c->Width(120);
            c->Height(30);
            c->Text(QStringLiteral("Go"));
            t.Follow(c);
            c->Opening = [&t] { t.Raised(); };
            c->MouseEnter = [&t] { t.After(); };
            c->FocusReceived = [&t] { t.After(); };
            window->AddControl(c);
          }};
}

// A press gives the button the focus: its FocusReceived asks while the
// press is still being delivered.
Rig ButtonFocusReceivedByAPress(RaiseClosed& t) {
  auto* field = t.Place<fw::DesktopTextField>(20, 80, 200, 24);
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->Text(QStringLiteral("Go"));
  c->Action = [&t](int64_t, int64_t, int64_t) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  field->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor([field] { return field->HasFocus(); }, 5000)) << "the field takes the focus";
  c->FocusReceived = [&t] { FirstAsks(t); };
  return {c, ClickAt(c, {60, 15})};
}

// The window's activation at its opening gives its one button the focus:
// its FocusReceived asks while the window opens. (Under the offscreen
// platform no window manager makes the window active again once the
// question is answered, so the act does not wait for that, as OpenWindow
// does.)
Rig ButtonFocusReceivedAtTheOpening(RaiseClosed& t) {
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->Text(QStringLiteral("Go"));
  c->FocusReceived = [&t] { FirstAsks(t); };
  c->Action = [&t](int64_t, int64_t, int64_t) { t.After(); };
  c->MouseEnter = [&t] { t.After(); };
  t.Follow(c);
  fw::DesktopWindow* window = c->Window();
  return {c, [window] {
            QPointer<fw::DesktopWindow> held(window);
            window->Show();
            if (held) QApplication::setActiveWindow(held);
            QCoreApplication::processEvents();
          }};
}

// ---- Card ----------------------------------------------------------------------------------------

// The program lengthens the text of a card that takes the height it needs:
// its paint finds it different, and HeightChanged follows the paint.
Rig CardHeightChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaCard>(20, 20, 200, 100);
  c->Title(QStringLiteral("Title"));
  c->AutoHeight(true);
  c->Action = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // Its first fit, before the row's.
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  c->HeightChanged = [&t] { FirstAsks(t); };
  return {c, [&t, c] {
            c->Content(QStringLiteral("A body long enough to wrap onto several more lines than the card had, ") +
                    QStringLiteral("and on again, and on again, and once more on again."));
            (void)kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000);
          }};
}

// ---- Drill menu ----------------------------------------------------------------------------------

QPointF DrillRowAt(KestovaDrillMenu* drill, int row) {
  const fw::Rect r = drill->RowBounds(size_t(row));
  const double s = drill->ScaleFactor();
  return {(r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s};
}

// Twenty leaves in a menu that shows a few: the wheel scrolls it.
Rig DrillMenuScrollChange(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 100);
  drill->Animated(false);
  for (int i = 0; i < 20; ++i) drill->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
  drill->ScrollChange = [&t] { FirstAsks(t); };
  drill->ItemClick = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  t.Follow(drill);
  t.OpenWindow();
  return {drill, [drill] { realinput::Wheel(drill, {150, 50}, {0, -120}); }};
}

// A press on an item with a child drills into its level.
Rig DrillMenuViewChange(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  closewait::AddThreeDrillItems(drill);
  drill->ViewChange = [&t](const KestovaDrillMenu::ItemRef&) { t.Raised(); };
  drill->ItemClick = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  t.Follow(drill);
  t.OpenWindow();
  return {drill, ClickAt(drill, DrillRowAt(drill, 1))};
}

// With ExpandOnDoubleClick on (double presses are ignored while it is off),
// a double press on a leaf.
Rig DrillMenuItemDoubleClick(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  drill->Animated(false);
  drill->ExpandOnDoubleClick(true);
  for (int i = 0; i < 3; ++i) drill->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
  drill->ItemDoubleClick = [&t](const KestovaDrillMenu::ItemRef&) { t.Raised(); };
  drill->ItemClick = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  t.Follow(drill);
  t.OpenWindow();
  const QPointF p = DrillRowAt(drill, 1);
  return {drill, [drill, p] {
            realinput::Move(drill, p - QPointF(4, 0));
            realinput::Move(drill, p);
            realinput::DoubleClick(drill, p);
          }};
}

// The same on an item with a child: the double press drills into its level,
// then raises ItemDoubleClick.
Rig DrillMenuItemDoubleClickDrillsIn(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  closewait::AddThreeDrillItems(drill);
  drill->ExpandOnDoubleClick(true);
  drill->ItemDoubleClick = [&t](const KestovaDrillMenu::ItemRef&) { t.Raised(); };
  drill->ItemExpand = [&t](const KestovaDrillMenu::ItemRef&) {
    t.After();
    return false;
  };
  drill->ItemClick = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  drill->ViewChange = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  t.Follow(drill);
  t.OpenWindow();
  const QPointF p = DrillRowAt(drill, 1);
  return {drill, [drill, p] {
            realinput::Move(drill, p - QPointF(4, 0));
            realinput::Move(drill, p);
            QPointer<KestovaDrillMenu> held(drill);
            realinput::DoubleClick(drill, p);
            if (held) {
              EXPECT_TRUE(held->CurrentView()) << "the double press drilled in";
            }
          }};
}

// A press with the right button below the last item.
Rig DrillMenuContextClick(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  drill->Animated(false);
  for (int i = 0; i < 3; ++i) drill->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
  drill->ContextClick = [&t] { t.Raised(); };
  drill->ItemContextClick = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  drill->ItemClick = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  t.Follow(drill);
  t.OpenWindow();
  const QPointF p(150, 350);
  return {drill, [drill, p] {
            QPointer<QWidget> held(drill);
            realinput::Move(drill, p);
            realinput::Press(drill, p, Qt::RightButton);
            if (held) realinput::Release(drill, p, Qt::RightButton);
          }};
}

// ---- Field label ---------------------------------------------------------------------------------

// The program moves a frame that holds a field: the paint that follows
// places the field anew.
Rig FieldLabelPositionControl(RaiseClosed& t) {
  auto* label = t.Place<KestovaFieldLabel>(20, 20, 240, 28);
  auto* text = t.Place<fw::DesktopTextField>(300, 300, 100, 22);
  label->Label(QStringLiteral("Name"));
  label->Field(text);
  label->LabelClicked = [&t] { t.After(); };
  t.Follow(label);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return label->isAncestorOf(text); }, 5000)) << "the frame holds its field";
  QCoreApplication::processEvents();
  label->PositionControl = [&t](fw::Rect&) { FirstAsks(t); };
  return {label, [&t, label] {
            label->Top(60);
            (void)kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000);
          }};
}

// ---- Layout --------------------------------------------------------------------------------------

fw::DesktopCanvas* CanvasAt(int left, int top) {
  auto* c = new fw::DesktopCanvas;
  c->Left(left);
  c->Top(top);
  c->Width(50);
  c->Height(30);
  return c;
}

// The program adds two canvases to a laid-out container and has the layout
// take them in: InitializingObject for each.
Rig LayoutInitializingObject(RaiseClosed& t) {
  auto* view = t.Place<fw::DesktopContainer>(20, 20, 300, 200);
  view->AddControl(CanvasAt(10, 10));
  t.Follow(view);
  t.OpenWindow();
  auto layout = std::make_shared<KestovaLayout>(view);
  return {view, [&t, view, layout] {
            view->AddControl(CanvasAt(80, 10));
            view->AddControl(CanvasAt(150, 10));
            layout->InitializingObject = [&t](const fw::Ref<KestovaLayoutObject>&) {
              FirstAsks(t);
              return false;
            };
            layout->Update();
          }};
}

// The program resizes a container that a layout keeps in proportion.
Rig LayoutResized(RaiseClosed& t) {
  auto* view = t.Place<fw::DesktopContainer>(20, 20, 200, 100);
  view->AddControl(CanvasAt(10, 10));
  t.Follow(view);
  t.OpenWindow();
  auto layout = std::make_shared<KestovaLayout>(view);
  layout->Resized = [&t] { t.Raised(); };
  return {view, [view, layout] { view->Width(400); }};
}

// ---- Segmented button, select group ---------------------------------------------------------------

// The program adds a segment to a button fitted to its segments.
Rig SegButtonWidthChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaSegButton>(20, 20, 300, 22);
  for (const char* s : {"a", "b"}) c->AddItem(fw::New<KestovaSegButtonItem>(s, nullptr, fw::Variant()));
  c->AutoWidth(true);
  c->ItemClicked = [&t](const KestovaSegButton::SegmentRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // Its first fit, before the row's.
  (void)kestova::test::WaitFor([c] { return c->Width() != 300; }, 5000);
  QCoreApplication::processEvents();
  c->WidthChanged = [&t] { FirstAsks(t); };
  return {c, [&t, c] {
            c->AddItem(fw::New<KestovaSegButtonItem>("a longer segment", nullptr, fw::Variant()));
            (void)kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000);
          }};
}

// The program adds chips to a group that takes the height they need.
Rig SelectGroupHeightChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaSelectGroup>(20, 20, 200, 40);
  c->AutoHeight(true);
  c->Add(fw::New<KestovaSelectGroupItem>(QStringLiteral("Red")));
  c->ValueChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  QCoreApplication::processEvents();
  c->HeightChanged = [&t] { FirstAsks(t); };
  return {c, [&t, c] {
            for (const char* s : {"Green", "Blue", "Yellow", "Purple", "Orange", "Brown", "Black"})
              c->Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(s)));
            // The raise follows the fit by a delay, on the fixture's clock.
            (void)kestova::test::WaitFor([&t] { return TimePasses(), t.asked > 0; }, 5000);
          }};
}

}  // namespace raisesclosed::smallfit

namespace raisesclosed {

const Case kSmallFitScrollCases[] = {
    {"KestovaAccordion_ScrollUpdate", smallfit::AccordionScrollUpdate},
    {"KestovaActionBar_Resized", smallfit::ActionBarResized},
    {"KestovaButton_Opening", smallfit::ButtonOpening},
    {"KestovaButton_FocusReceivedByAPress", smallfit::ButtonFocusReceivedByAPress},
    {"KestovaButton_FocusReceivedAtTheOpening", smallfit::ButtonFocusReceivedAtTheOpening},
    {"KestovaCard_HeightChanged", smallfit::CardHeightChanged},
    {"KestovaDrillMenu_ScrollChange", smallfit::DrillMenuScrollChange},
    {"KestovaDrillMenu_ViewChange", smallfit::DrillMenuViewChange},
    {"KestovaDrillMenu_ItemDoubleClick", smallfit::DrillMenuItemDoubleClick},
    {"KestovaDrillMenu_ItemDoubleClickDrillsIn", smallfit::DrillMenuItemDoubleClickDrillsIn},
    {"KestovaDrillMenu_ContextClick", smallfit::DrillMenuContextClick},
    {"KestovaFieldLabelBase_PositionControl", smallfit::FieldLabelPositionControl},
    {"KestovaLayout_InitializingObject", smallfit::LayoutInitializingObject},
    {"KestovaLayout_Resized", smallfit::LayoutResized},
    {"KestovaSegButton_WidthChanged", smallfit::SegButtonWidthChanged},
    {"KestovaSelectGroup_HeightChanged", smallfit::SelectGroupHeightChanged},
};

INSTANTIATE_TEST_SUITE_P(SmallFitScroll, RaiseClosed, ::testing::ValuesIn(Rows(kSmallFitScrollCases)), RowName);

}  // namespace raisesclosed
