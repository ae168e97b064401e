// The rows of the drawn controls and the framework's own; the fixture and
// the check are tests/support/RaiseClosed.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/cards/KestovaCard.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/rating/KestovaRating.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/signature/KestovaSignature.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/splitter/KestovaSplitter.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>

// Named: the folder's files build as one unit.
namespace raisesclosed {

// ---- The rows ------------------------------------------------------------------------------------

Rig ButtonAction(RaiseClosed& t) {
  // Raised marks the event under test, during which the window may close, and After marks one that
  // must not come once it has. Handlers take t by reference, so the fixture has to outlive the
  // control. A builder that ends in Clicked or Keyed makes no Follow or OpenWindow call of its
  // own; one that has to measure a laid-out part, such as ActionBarButtonClick, calls both before
  // it reads the bounds.
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->Action = [&t](int64_t, int64_t, int64_t) { t.Raised(); };
  c->MouseExit = [&t] { t.After(); };
  return Clicked(t, c, {60, 15});
}

Rig BadgePressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaBadge>(20, 20, 60, 24);
  c->Text(QStringLiteral("3"));
  c->IsButton(true);
  c->Pressed = [&t] { t.Raised(); };
  return Clicked(t, c, {30, 12});
}

Rig LinkPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaLink>(20, 20, 120, 30);
  c->Pressed = [&t] { t.Raised(); };
  return Clicked(t, c, {20, 15});
}

Rig CardAction(RaiseClosed& t) {
  auto* c = t.Place<KestovaCard>(20, 20, 200, 100);
  c->Title("");
  c->Header("");
  c->Subheader("");
  c->Content("");
  c->Button("Go");
  c->AutoHeight(false);
  c->Action = [&t] { t.Raised(); };
  c->HeightChanged = [&t] { t.After(); };
  return Clicked(t, c, {100, 5});
}

Rig SegmentedButtonItemClicked(RaiseClosed& t) {
  auto* c = t.Place<KestovaSegButton>(20, 20, 300, 22);
  for (const char* s : {"a", "b", "c"}) c->AddItem(fw::New<KestovaSegButtonItem>(s, nullptr, fw::Variant()));
  c->ItemClicked = [&t](const KestovaSegButton::SegmentRef&) { t.Raised(); };
  c->WidthChanged = [&t] { t.After(); };
  // The press is the exact centre of the 300 by 22 control, between the first and last of the
  // three segments, so it needs no measured bounds.
  return Clicked(t, c, {150, 11});
}

Rig CommandBarButtonPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaCommandBar>(20, 20, 50, 200);
  for (const char* tip : {"a", "b"}) c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.Raised(); };
  // Both handlers watch for what a press can still bring after ButtonPressed: a new selection, and
  // the pointer leaving the button as the window goes.
  c->SelectionChanged = [&t] { t.After(); };
  c->ButtonMouseExit = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  return Clicked(t, c, {25, 25});
}

Rig ActionBarButtonClick(RaiseClosed& t) {
  auto* c = t.Place<KestovaActionBar>(20, 20, 200, 20);
  for (int i = 0; i < 3; ++i) c->AddButton(Face());
  c->ButtonClick = [&t](int64_t, const fw::Ref<fw::Picture>&) { t.Raised(); };
  c->ButtonHover = [&t](int64_t, const fw::Ref<fw::Picture>&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // ButtonBounds has a place to give only once the window is open and the bar laid out, so this
  // read must stay below OpenWindow. Index 0 is the first of the three buttons.
  const fw::Rect r = c->ButtonBounds(0);
  return {c, ClickAt(c, {r.Left + r.Width / 2, r.Top + r.Height / 2})};
}

Rig UpDownArrowsUpPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopUpDownArrows>(20, 20, 13, 23);
  c->UpPressed = [&t] { t.Raised(); };
  c->DownPressed = [&t] { t.After(); };
  // The control is 23 high, so its middle is at 11.5; y = 5 lies in the upper half and presses the
  // up arrow. DownPressed is therefore not part of this click at all.
  return Clicked(t, c, {6, 5});
}

Rig ListboxHeaderPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 100);
  c->ColumnCount(2);
  c->ColumnWidths(QStringLiteral("100, 100"));
  c->HeaderPressed = [&t](int, bool) {
    t.Raised();
    return true;
  };
  // Sorting is the step that would follow a header press, so a SortColumn raised after the close
  // shows that the list box went on with the press it had asked about.
  c->SortColumn = [&t](int) {
    t.After();
    return false;
  };
  // The columns are 100 wide each, so x = 40 is inside the first one and well away from the border
  // at 100, where a press could mean a resize instead.
  return Clicked(t, c, {40, 14});
}

Rig SwitchValueChange(RaiseClosed& t) {
  auto* c = t.Place<KestovaSwitch>(20, 20, 60, 28);
  c->ValueChange = [&t] { t.Raised(); };
  return Clicked(t, c, {30, 14});
}

Rig SliderValueChange(RaiseClosed& t) {
  auto* c = t.Place<KestovaSlider>(20, 30, 300, 20);
  c->Minimum(0);
  c->Maximum(100);
  // The value starts at 30 of 0 to 100, which leaves the thumb room to the right, so the drag is
  // sure to change it.
  c->Value(30);
  c->ValueChange = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // A drag of the thumb: the first step's change asks, the next steps and
  // the release come once the window may have closed.
  const auto& r = c->ThumbRects();
  // This is the centre of the thumb as laid out: with SliderX 90 and SliderW 20, x is 90 + 10 =
  // 100. A press beside the thumb would not be a drag of it.
  const QPointF from(double(r.SliderX) + r.SliderW / 2.0, double(r.SliderY) + r.SliderH / 2.0);
  // A fifth of the width is 300 / 5 = 60 to the right. The move is level, so only the value
  // changes, and it is long enough for several steps to follow the one that asks.
  const QPointF to = from + QPointF(c->Width() / 5.0, 0);
  // The action runs after this builder has returned, so the points are captured by value; the
  // thumb's rectangle is not needed any more by then.
  return {c, [c, from, to] {
            QPointer<QWidget> held(c);
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig TabBarSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaTabBar>(20, 20, 400, 30);
  for (const char* s : {"One", "Two", "Three"}) c->Add(fw::New<KestovaTabBarItem>(QString::fromLatin1(s), nullptr));
  c->SelectionChanged = [&t] { t.Raised(); };
  c->ItemMouseExit = [&t](KestovaTabBar::ItemRef) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // Items count from 0, so this is the tab "Two". Its bounds exist only after the window has
  // opened.
  const auto tab = c->ItemAt(1);
  EXPECT_TRUE(tab->bounds) << "the tab is laid out";
  // EXPECT_TRUE records a failure but does not stop, and ASSERT_TRUE cannot be used in a function
  // that returns a value. The empty rectangle lets the builder finish: the click then goes to (0,
  // 0) and the row is already marked as failed, where reading an empty optional would be
  // undefined.
  const fw::Rect r = tab->bounds.value_or(fw::Rect());
  return {c, ClickAt(c, {r.Left + r.Width / 2, r.Top + r.Height / 2})};
}

Rig TextFieldTextChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaTextField>(20, 20, 200, 28);
  c->TextChanged = [&t] { t.Raised(); };
  // The key carries its text "a", as typed input does, so the editor has a character to insert and
  // TextChanged can be raised.
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig FrameworkButtonPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopButton>(20, 20, 100, 26);
  c->Caption(QStringLiteral("Go"));
  c->Pressed = [&t] { t.Raised(); };
  return Clicked(t, c, {50, 13});
}

Rig FrameworkCheckBoxValueChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCheckBox>(20, 20, 120, 22);
  c->Caption(QStringLiteral("Check"));
  c->ValueChanged = [&t] { t.Raised(); };
  return Clicked(t, c, {8, 11});
}

Rig FrameworkTextFieldTextChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopTextField>(20, 20, 200, 24);
  c->TextChanged = [&t] { t.Raised(); };
  // Typing a character moves the caret as well as changing the text, so a SelectionChanged after
  // the close would show the field still reporting on the same key.
  c->SelectionChanged = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

// A framework control hosting an editor: the key its KeyDown handler asks
// over types nothing once the window closed.
template <typename Field>
Rig HostedKeyDown(RaiseClosed& t, int height) {
  // Field is any control that takes a string KeyDown and has TextChanged, so the two rows below
  // share one body and differ only in their type and height. TextChanged is the proof that the key
  // reached the editor after its handler had asked.
  auto* c = t.Place<Field>(20, 20, 200, height);
  c->KeyDown = [&t](const QString&) {
    t.Raised();
    return false;
  };
  c->TextChanged = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

// The area is 80 high, room for several lines, while the search field below is a single line of
// 24.
Rig FrameworkTextAreaKeyDown(RaiseClosed& t) { return HostedKeyDown<fw::DesktopTextArea>(t, 80); }
Rig FrameworkSearchFieldKeyDown(RaiseClosed& t) { return HostedKeyDown<fw::DesktopSearchField>(t, 24); }

// A key filter that asks: neither KeyDown nor the editor has the key once
// the window closed.
Rig FrameworkTextFieldKeyFilter(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopTextField>(20, 20, 200, 24);
  (void)c->AddKeyFilter([&t](const QString&) {
    t.Raised();
    return false;
  });
  // The filter is asked before KeyDown, so here KeyDown itself is a later step and is marked with
  // After, unlike in FrameworkTextFieldKeyDown, where it is the event that asks. The two rows
  // together cover both stages a key passes before it is typed.
  c->KeyDown = [&t](const QString&) {
    t.After();
    return false;
  };
  c->TextChanged = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig FrameworkTextFieldKeyDown(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopTextField>(20, 20, 200, 24);
  c->KeyDown = [&t](const QString&) {
    t.Raised();
    return false;
  };
  c->TextChanged = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig FrameworkListBoxSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  for (const char* s : {"a", "b", "c"}) c->AddRow(s);
  c->SelectionChanged = [&t] { t.Raised(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // One and a half row heights down is the middle of the second row when the rows start at the
  // top: with rows of 20, y = 30 lies halfway between 20 and 40. Taking it from RowHeight keeps
  // the place right if the default height changes.
  return {c, ClickAt(c, {40, c->RowHeight() * 1.5})};
}

Rig FrameworkListBoxCellPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  for (const char* s : {"a", "b", "c"}) c->AddRow(s);
  c->CellPressed = [&t](int64_t, int, double, double) {
    t.Raised();
    return false;
  };
  // The same click as in FrameworkListBoxSelectionChanged, with the roles moved one step earlier:
  // CellPressed asks, and the selection it comes before must not change once the window is closed.
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, {40, c->RowHeight() * 1.5})};
}

Rig CanvasMouseDown(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(20, 20, 200, 150);
  c->MouseDown = [&t](double, double) {
    t.Raised();
    return true;
  };
  // The drag handler catches pointer movement that still reaches the canvas after the press has
  // asked.
  c->MouseDrag = [&t](double, double) { t.After(); };
  return Clicked(t, c, {50, 50});
}

Rig CanvasKeyDown(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(20, 20, 200, 150);
  // The canvas has to accept the focus, or the key sent by Keyed would have no control to go to
  // and KeyDown would not be raised.
  c->AllowFocus(true);
  c->KeyDown = [&t](const QString&) {
    t.Raised();
    return false;
  };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig RatingValueChange(RaiseClosed& t) {
  auto* c = t.Place<KestovaRating>(20, 20, 120, 24);
  c->ValueChange = [&t] { t.Raised(); };
  c->Resized = [&t] { t.After(); };
  return Clicked(t, c, {90, 12});
}

Rig FrameworkRadioButtonValueChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopRadioButton>(20, 20, 120, 22);
  c->Caption(QStringLiteral("Pick"));
  c->ValueChanged = [&t] { t.Raised(); };
  return Clicked(t, c, {8, 11});
}

Rig CanvasDoublePressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(20, 20, 200, 150);
  c->DoublePressed = [&t](double, double) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Move(c, {50, 50});
            // A double click is sent as its own action and not as two Clicked calls, so
            // DoublePressed is the one event with a handler here. The pointer is moved to the
            // place first, as it would be by hand.
            realinput::DoubleClick(c, {50, 50});
          }};
}

Rig CanvasMouseWheel(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(20, 20, 200, 150);
  c->MouseWheel = [&t](double, double, int, int) {
    t.Raised();
    return true;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {50, 50});
            // In Qt's wheel units 120 is one notch of an ordinary mouse, and the minus sign turns
            // it towards the user, so this is a single step down.
            realinput::Wheel(c, {50, 50}, QPoint(0, -120));
          }};
}

Rig TabBarCancelSelectionChange(RaiseClosed& t) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 400, 30);
  for (int i = 0; i < 3; ++i) bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr));
  t.Follow(bar);
  t.OpenWindow();
  // The first tab is selected before the two handlers below are set. Set earlier, they would be
  // raised by this line, and the question would be asked during the set-up and not by the press.
  bar->SelectedIndex(0);
  QCoreApplication::processEvents();
  bar->CancelSelectionChange = [&t](const KestovaTabBar::ItemRef&) {
    t.Raised();
    return false;
  };
  bar->SelectionChanged = [&t] { t.After(); };
  const KestovaTabBar::ItemRef tab = bar->ItemAt(1);
  EXPECT_TRUE(tab->bounds && bar->drawingArea()) << "the tabs are laid out";
  const fw::Rect r = tab->bounds.value_or(fw::Rect());
  // Tab bounds are measured from the left of the drawing area, so its offset is added to get a
  // place in the bar: a tab at 130 and 100 wide, with the area at 8, gives 130 + 50 + 8 = 188.
  // Without a drawing area the offset is 0 and the check above has failed already. y = 15 is half
  // the bar's height of 30.
  const QPointF p(r.Left + r.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0), 15);
  return {bar, [bar, p] { PressAt(bar, p); }};
}

Rig TabBarItemCancelClose(RaiseClosed& t) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 400, 30);
  for (int i = 0; i < 3; ++i) {
    auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr);
    // Close buttons are turned on before the tabs are added and laid out, as closeBounds is what
    // the press aims at.
    tab->HasCloseButton(true);
    bar->Add(tab);
  }
  t.Follow(bar);
  t.OpenWindow();
  // The tab that is to be closed is the selected one, so its closing would have to move the
  // selection, and SelectionChanged can show whether that still happens. As in the row above, the
  // handlers come after this call so that it does not raise them.
  bar->SelectedIndex(1);
  QCoreApplication::processEvents();
  bar->ItemCancelClose = [&t](const KestovaTabBar::ItemRef&) {
    t.Raised();
    return false;
  };
  bar->SelectionChanged = [&t] { t.After(); };
  const KestovaTabBar::ItemRef tab = bar->ItemAt(1);
  EXPECT_TRUE(tab->closeBounds && bar->drawingArea()) << "the close buttons are laid out";
  const fw::Rect r = tab->closeBounds.value_or(fw::Rect());
  // Only x needs the drawing area's offset; y comes from the close button itself, which is smaller
  // than the tab and might be missed at a fixed height.
  const QPointF p(r.Left + r.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0), r.Top + r.Height / 2);
  return {bar, [bar, p] { PressAt(bar, p); }};
}

// Shared by the two grid rows. It neither follows the grid nor opens the window, so a caller can
// set its handlers first and has to see to both afterwards.
KestovaGrid* ThreeRowGrid(RaiseClosed& t) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    // The key has to be the column's "v", or the cell would have no value to show.
    row->Value("v", fw::Variant(i));
    grid->AddRow(row);
  }
  return grid;
}

Rig GridCellClick(RaiseClosed& t) {
  auto* grid = ThreeRowGrid(t);
  grid->CellClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  grid->SelectionChanged = [&t] { t.After(); };
  // The sum gives y = 66, and x = 50 is halfway across the column of 100, so the press lands on a
  // cell. GridCellDoubleClick uses the same place; if the heading or row heights change, both have
  // to be changed.
  return Clicked(t, grid, {50, 30 + 24 + 12});
}

Rig GridCellDoubleClick(RaiseClosed& t) {
  auto* grid = ThreeRowGrid(t);
  grid->CellDoubleClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Raised(); };
  // Beginning an edit is what a double click on a cell leads to once its handler has returned, so
  // EditBegun after the close would mean an editor opened in a grid that is going away.
  grid->EditBegun = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  t.Follow(grid);
  t.OpenWindow();
  const QPointF p(50, 30 + 24 + 12);
  return {grid, [grid, p] {
            QPointer<QWidget> held(grid);
            // The pointer arrives from 4 to the left, (46, 66) and then (50, 66), so the grid sees
            // a real movement within the cell before the double click.
            realinput::Move(grid, p - QPointF(4, 0));
            realinput::Move(grid, p);
            realinput::DoubleClick(grid, p);
          }};
}

Rig StatusBarItemPressed(RaiseClosed& t) {
  auto* bar = t.Place<KestovaStatusBar>(10, 10, 600, 24);
  for (const char* text : {"One", "Two", "Three"}) {
    auto item = fw::New<KestovaStatusBarItem>();
    item->Text(QString::fromLatin1(text));
    bar->AddItem(item);
  }
  bar->ItemPressed = [&t](const KestovaStatusBar::ItemRef&, int64_t) { t.Raised(); };
  bar->ItemMouseExit = [&t](const KestovaStatusBar::ItemRef&) { t.After(); };
  t.Follow(bar);
  t.OpenWindow();
  const KestovaStatusBar::ItemRef item = bar->Item(1);
  // The item's bounds are in scaled pixels and the mouse in the control's own units, hence the
  // division: bounds of 200 and 300 at a scale of 2 give 250 / 2 = 125. The sum is made a double
  // before it is halved, so no half pixel is lost. y = 12 is the middle of the 24 high bar.
  const QPointF p(double(item->BoundsLeft + item->BoundsRight) / 2 / bar->ScaleFactor(), 12);
  return {bar, [bar, p] { PressAt(bar, p); }};
}

Rig TreeViewNodeRemove(RaiseClosed& t) {
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(1);
  for (int i = 0; i < 5; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), true, nullptr, fw::Variant(), false,
                                               false, true, 0, true, true, false));
  tree->NodeRemove = [&t](const KestovaTreeView::NodeRef&) {
    t.Raised();
    return true;
  };
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  t.Follow(tree);
  t.OpenWindow();
  // The third of five nodes, "R2", has neighbours on both sides, so a removal would have rows to
  // move up and a selection to pass on.
  const KestovaTreeView::NodeRef node = tree->Nodes[2];
  const std::optional<fw::Rect> icon = tree->PartBounds(node, KestovaTreeView::Part::RemoveButton);
  EXPECT_TRUE(icon && node->Bounds) << "the row shows its remove button";
  const fw::Rect r = node->Bounds.value_or(fw::Rect()), b = icon.value_or(fw::Rect());
  // The icon's bounds are measured from its row, so the row's own corner is added: a row at top 48
  // with an icon at top 4 and 16 high gives 48 + 4 + 8 = 60.
  const QPointF p(r.Left + b.Left + b.Width / 2, r.Top + b.Top + b.Height / 2);
  return {tree, [tree, p] { PressAt(tree, p); }};
}

Rig AccordionItemClick(RaiseClosed& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  accordion->ItemClick = [&t](const KestovaAccordion::ItemRef&, int64_t, int64_t) {
    t.Raised();
    return false;
  };
  // A click on a header may open or close its item depending on its state, so both outcomes are
  // watched.
  accordion->ItemExpanded = [&t](const KestovaAccordion::ItemRef&) { t.After(); };
  accordion->ItemCollapsed = [&t](const KestovaAccordion::ItemRef&) { t.After(); };
  t.Follow(accordion);
  t.OpenWindow();
  const QPointF p = closewait::SecondHeader(accordion);
  return {accordion, [accordion, p] { PressAt(accordion, p); }};
}

Rig PanelSelectorItemPressed(RaiseClosed& t) {
  auto* panels = t.Place<KestovaPanelSelector>(10, 10, 300, 100);
  closewait::AddThreeTiles(panels);
  panels->ItemPressed = [&t](const fw::Ref<KestovaPanelSelectorItem>&, fw::Point&) {
    t.Raised();
    return false;
  };
  // The handler's false answer lets the panel go on to select the tile, which makes
  // SelectionChanged the next step to watch for.
  panels->SelectionChanged = [&t] { t.After(); };
  t.Follow(panels);
  t.OpenWindow();
  const QPointF p = closewait::SecondTile(panels);
  return {panels, [panels, p] { PressAt(panels, p); }};
}

Rig DrillMenuItemExpand(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  closewait::AddThreeDrillItems(drill);
  drill->ItemExpand = [&t](const KestovaDrillMenu::ItemRef&) {
    t.Raised();
    return false;
  };
  drill->ViewChange = [&t](const KestovaDrillMenu::ItemRef&) { t.After(); };
  t.Follow(drill);
  t.OpenWindow();
  const fw::Rect r = drill->RowBounds(1);
  const double s = drill->ScaleFactor();
  // RowBounds answers in scaled pixels, so the centre is divided by the scale, as for the status
  // bar: a centre of 300 at a scale of 2 is pressed at 150.
  const QPointF p((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  return {drill, [drill, p] { PressAt(drill, p); }};
}

Rig TaskListItemClickEdit(RaiseClosed& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  for (int i = 0; i < 3; ++i)
    list->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true));
  list->Editable(true);
  list->ItemClickEdit = [&t](const KestovaTaskList::ItemRef&) {
    t.Raised();
    return false;
  };
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  t.Follow(list);
  t.OpenWindow();
  const auto card = list->Item(1);
  // The check mark is only a place over the card for the pointer to rest on; it is not pressed. It
  // is measured here, while the edit button has to wait for the hover.
  const QPointF over = closewait::CheckCentre(list, card);
  return {list, [list, card, over] {
            realinput::Move(list, over);
            // The hover has to be handled before the next line, because the edit button is shown,
            // and has bounds, only while the pointer is over the card. Measured in the builder, it
            // would not be there yet.
            QCoreApplication::processEvents();
            const auto bounds = list->PartBounds(card, KestovaTaskList::Part::Edit);
            EXPECT_TRUE(bounds) << "the card shows its edit button";
            PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
          }};
}

Rig ThumbListItemPressed(RaiseClosed& t) {
  auto* list = t.Place<KestovaThumbList>(10, 10, 300, 200);
  for (int i = 0; i < 3; ++i) list->Add(fw::New<KestovaThumbListItem>(Face(), QStringLiteral("T%1").arg(i)));
  // ItemPressed returns nothing, so the handler cannot hold back the selection; after the close
  // only the list itself can leave it out.
  list->ItemPressed = [&t](const KestovaThumbList::ItemRef&, KestovaThumbList::MouseButtons) { t.Raised(); };
  list->SelectionChanged = [&t] { t.After(); };
  t.Follow(list);
  t.OpenWindow();
  const auto item = list->ItemAt(1);
  EXPECT_TRUE(item->bounds) << "the item is laid out";
  const fw::Rect r = item->bounds.value_or(fw::Rect());
  return {list, ClickAt(list, {r.Left + r.Width / 2, r.Top + r.Height / 2})};
}

Rig FrameworkBevelButtonPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopBevelButton>(20, 20, 100, 26);
  c->Caption(QStringLiteral("Go"));
  c->Pressed = [&t] { t.Raised(); };
  return Clicked(t, c, {50, 13});
}

Rig FrameworkSegmentedButtonPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopSegmentedButton>(20, 20, 240, 26);
  for (const char* s : {"One", "Two", "Three"}) c->AddSegment(fw::New<fw::Segment>(QString::fromLatin1(s), 80));
  c->Pressed = [&t](int) { t.Raised(); };
  // Three segments of 80 fill the 240 exactly, so x = 120 is the middle of the second one, which
  // spans 80 to 160.
  return Clicked(t, c, {120, 13});
}

Rig FrameworkDisclosureValueChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopDisclosureTriangle>(20, 20, 20, 20);
  c->ValueChanged = [&t] { t.Raised(); };
  return Clicked(t, c, {10, 10});
}

Rig FrameworkSliderValueChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopSlider>(20, 20, 200, 24);
  c->MinimumValue(0);
  c->MaximumValue(100);
  c->Value(30);
  c->ValueChanged = [&t] { t.Raised(); };
  // The right arrow steps the value up from 30, away from both ends, so the key is sure to change
  // it. At the maximum of 100 there would be no change and nothing raised.
  return Keyed(t, c, Qt::Key_Right);
}

Rig AvatarPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaAvatar>(20, 20, 48, 48);
  c->Pressed = [&t] { t.Raised(); };
  c->MouseExit = [&t] { t.After(); };
  return Clicked(t, c, {24, 24});
}

Rig SignatureChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaSignature>(20, 20, 300, 150);
  c->Changed = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            // The stroke goes 90 across and 30 down inside the 300 by 150 area. Changed may be
            // raised at any point of it, and the remaining steps are sent all the same.
            const QPointF from(90, 60), to(180, 90);
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig RibbonButtonClick(RaiseClosed& t) {
  const PlacedRibbon placed = RibbonWithAButton(t);
  KestovaRibbon* ribbon = placed.ribbon;
  // The ribbon comes already placed, together with the point of its button, so the handlers are
  // set afterwards. ItemHover is watched as well as TabChange because the pointer still rests on
  // the button when the click has asked.
  ribbon->ItemHover = [&t](const KestovaRibbon::ItemRef&) { t.After(); };
  ribbon->ButtonClick = [&t](const KestovaRibbon::ButtonRef&) { t.Raised(); };
  ribbon->TabChange = [&t] { t.After(); };
  return {ribbon, ClickAt(ribbon, placed.button)};
}

Rig SplitterMoved(RaiseClosed& t) {
  auto* c = t.Place<KestovaSplitter>(100, 10, 12, 185);
  // Moving is raised during the drag, before Moved has asked. Those calls are expected; only a
  // Moving that comes after the close counts against the splitter.
  c->Moving = [&t] { t.After(); };
  c->Moved = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {6, 90});
            realinput::Press(c, {6, 90});
            // The press is at the middle of the 12 wide splitter, and the drag goes 20 to the
            // right, past its own edge, so the splitter has to keep following the mouse outside
            // its first bounds.
            realinput::MoveInSteps(c, {6, 90}, {26, 90});
            realinput::Release(c, {26, 90});
          }};
}

Rig SearchFieldEnterPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaSearchField>(20, 10, 408, 39);
  c->EnterPressed = [&t] { t.Raised(); };
  c->TextChanged = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  // Return is sent with its usual text "\r". The field must neither take that as typed text nor
  // report the lost focus once the window has closed over EnterPressed.
  return Keyed(t, c, Qt::Key_Return, QStringLiteral("\r"));
}

Rig ListboxCellClick(RaiseClosed& t) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 120);
  c->HasHeading(false);
  c->DefaultRowHeight(20);
  for (const char* s : {"a", "b", "c"}) c->AddRow(QString::fromLatin1(s));
  c->CellClick = [&t](int64_t, int, double, double) {
    t.Raised();
    return false;
  };
  c->Change = [&t] { t.After(); };
  // Without a heading the rows start at the top, and at 20 each the second one spans 20 to 40, so
  // y = 30 is its middle. HasHeading and DefaultRowHeight are set above to make this place
  // certain.
  return Clicked(t, c, {40, 30});
}

// The value's change asks; the click it then raises comes after it.
Rig OptionBoxValueChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaOptionBox>(20, 20, 160, 24);
  c->Caption(QStringLiteral("Option"));
  c->ValueChanged = [&t] { t.Raised(); };
  c->Clicked = [&t] { t.After(); };
  return Clicked(t, c, {10, 12});
}

Rig ImageWellClick(RaiseClosed& t) {
  auto* c = t.Place<KestovaImageWell>(20, 20, 300, 200);
  c->Click = [&t] { t.Raised(); };
  return Clicked(t, c, {150, 60});
}

// ---- The test ------------------------------------------------------------------------------------

TEST_P(RaiseClosed, NothingActsAfterTheClose) { Check(); }

// A builder is run only through its entry here. The names join the class and its event by an
// underscore; googletest allows just letters, digits and underscores in a parameter's name and
// needs each one to be unique within an instantiation.
const Case kCases[] = {
    {"KestovaButton_Action", ButtonAction},
    {"KestovaBadge_Pressed", BadgePressed},
    {"KestovaLink_Pressed", LinkPressed},
    {"KestovaCard_Action", CardAction},
    {"KestovaSegButton_ItemClicked", SegmentedButtonItemClicked},
    {"KestovaCommandBar_ButtonPressed", CommandBarButtonPressed},
    {"KestovaActionBar_ButtonClick", ActionBarButtonClick},
    {"DesktopUpDownArrows_UpPressed", UpDownArrowsUpPressed},
    {"KestovaListbox_HeaderPressed", ListboxHeaderPressed},
    {"KestovaSwitch_ValueChange", SwitchValueChange},
    {"KestovaSlider_ValueChange", SliderValueChange},
    {"KestovaTabBar_SelectionChanged", TabBarSelectionChanged},
    {"KestovaTextField_TextChanged", TextFieldTextChanged},
    {"DesktopButton_Pressed", FrameworkButtonPressed},
    {"DesktopCheckBox_ValueChanged", FrameworkCheckBoxValueChanged},
    {"DesktopBevelButton_Pressed", FrameworkBevelButtonPressed},
    {"DesktopSegmentedButton_Pressed", FrameworkSegmentedButtonPressed},
    {"DesktopDisclosureTriangle_ValueChanged", FrameworkDisclosureValueChanged},
    {"DesktopSlider_ValueChanged", FrameworkSliderValueChanged},
    {"KestovaAvatar_Pressed", AvatarPressed},
    {"KestovaSignature_Changed", SignatureChanged},
    {"DesktopTextField_TextChanged", FrameworkTextFieldTextChanged},
    {"DesktopTextField_KeyDown", FrameworkTextFieldKeyDown},
    {"DesktopTextField_KeyFilter", FrameworkTextFieldKeyFilter},
    {"DesktopTextArea_KeyDown", FrameworkTextAreaKeyDown},
    {"DesktopSearchField_KeyDown", FrameworkSearchFieldKeyDown},
    {"DesktopListBox_SelectionChanged", FrameworkListBoxSelectionChanged},
    {"DesktopListBox_CellPressed", FrameworkListBoxCellPressed},
    {"DesktopCanvas_MouseDown", CanvasMouseDown},
    {"DesktopCanvas_KeyDown", CanvasKeyDown},
    {"KestovaRating_ValueChange", RatingValueChange},
    {"DesktopRadioButton_ValueChanged", FrameworkRadioButtonValueChanged},
    {"DesktopCanvas_DoublePressed", CanvasDoublePressed},
    {"DesktopCanvas_MouseWheel", CanvasMouseWheel},
    {"KestovaTabBar_CancelSelectionChange", TabBarCancelSelectionChange},
    {"KestovaTabBar_ItemCancelClose", TabBarItemCancelClose},
    {"KestovaGrid_CellClick", GridCellClick},
    {"KestovaGrid_CellDoubleClick", GridCellDoubleClick},
    {"KestovaStatusBar_ItemPressed", StatusBarItemPressed},
    {"KestovaTreeView_NodeRemove", TreeViewNodeRemove},
    {"KestovaAccordion_ItemClick", AccordionItemClick},
    {"KestovaPanelSelector_ItemPressed", PanelSelectorItemPressed},
    {"KestovaDrillMenu_ItemExpand", DrillMenuItemExpand},
    {"KestovaTaskList_ItemClickEdit", TaskListItemClickEdit},
    {"KestovaThumbList_ItemPressed", ThumbListItemPressed},
    {"KestovaRibbon_ButtonClick", RibbonButtonClick},
    {"KestovaSplitter_Moved", SplitterMoved},
    {"KestovaSearchField_EnterPressed", SearchFieldEnterPressed},
    {"KestovaListbox_CellClick", ListboxCellClick},
    {"KestovaOptionBox_ValueChanged", OptionBoxValueChanged},
    {"KestovaImageWell_Click", ImageWellClick},
};

// The property list's rows are a second instantiation of this same suite and run the one TEST_P
// above, so the prefixes, Raises and PropertyList, have to differ.
INSTANTIATE_TEST_SUITE_P(Raises, RaiseClosed, ::testing::ValuesIn(Rows(kCases)), RowName);

}  // namespace raisesclosed
