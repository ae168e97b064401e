// The keys after what held the focus hides, in the demonstration windows
// opened from their cards, with real clicks and keys: an in-place edit of
// the grid ended, a note timed out or closed by its mark, the modal form
// refitted to a resized window, a tab page changed by a click on its tab.
// Each time a letter, Space and Down then reach the control the user was
// working in, and no value changes that the user did not type. Also a
// control the user works in hidden by its host (an accordion's header, a
// ribbon's tab or a narrower window, a grid's wheel, bar or a lower window
// over the check box in a cell or "Row 3" of the list in another, a tab
// panel's tab, on the step bar window one that shows the older place again)
// after an older place: the keys never reach that place.
// And a Tab the property list takes itself, which the window's focus chain
// never gets.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridCellControl.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "demos/bars/BarDemos.h"
#include "demos/bars/wndRibbon.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/lists/ListDemos.h"
#include "demos/lists/wndListbox.h"
#include "demos/notes/NoteDemos.h"
#include "demos/notes/modalContainers.h"
#include "demos/notes/wndModal.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/overlays/wndWindowNotifier.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/scAccordionText.h"
#include "demos/panels/wndAccordion.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "demos/shared/gridRowRect.h"
#include "demos/stepbar/StepBarDemos.h"
#include "demos/stepbar/wndStepBar.h"
#include "demos/stepbar/wndTaskList.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndPropertyList.h"
#include "demos/trees/wndTreeView.h"
#include "demos/utilities/UtilityDemos.h"
#include "demos/utilities/windowUpdater.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Line.h"
#include "framework/ui/MessageBox.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Children.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>

namespace {

const QString kLetter = QStringLiteral("m");

// The note's close mark, in the note's points.
struct NoteMark : KestovaNote {
  static fw::Rect Of(const KestovaNote& note) {
    const auto& layout = (note.*(&NoteMark::layout))();
    return layout.closeRect.value_or(fw::Rect());
  }
};

class HiddenFocusWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {GridDemos::WindowClasses(), OverlayDemos::WindowClasses(), NoteDemos::WindowClasses(),
                             PickerDemos::WindowClasses(), ListDemos::WindowClasses(), TreeDemos::WindowClasses(),
                             PanelDemos::WindowClasses(), BarDemos::WindowClasses(), StepBarDemos::WindowClasses(),
                             UtilityDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
  }
  template <typename W>
  W* open(const char* product) {
    W* w = OpenFromCard<W>(QString::fromLatin1(product));
    if (!w) return nullptr;
    w->Show();
    QApplication::setActiveWindow(w);
    settle();
    return w;
  }
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // A letter, Space and Down, typed through the window.
  static void typeLetterSpaceDown(QWidget* w) {
    realinput::Key(w, Qt::Key_M, Qt::NoModifier, kLetter);
    realinput::Key(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    realinput::Key(w, Qt::Key_Down);
    settle();
  }
  // From now on, every widget the focus reaches is noted.
  void followFocus() {
    QObject::connect(qApp, &QApplication::focusChanged, &trailGuard_, [this](QWidget*, QWidget* now) {
      if (now) trail.emplace_back(now);
    });
  }
  // The widgets the focus reached outside the control (and its parts).
  std::vector<QWidget*> strays(const QWidget* control) const {
    std::vector<QWidget*> out;
    for (const auto& w : trail)
      if (w && w != control && !control->isAncestorOf(w)) out.push_back(w);
    return out;
  }
  static void clickAtEnd(fw::DesktopTextField* field) {
    realinput::Click(field, {double(field->Width()) / 2, double(field->Height()) / 2});
    field->SelectionStart(int(field->Text().size()));
  }
  // The accordion window with its text panel open (the first panel rolled
  // up to make room), and the point on a panel's header that presses it.
  struct AccordionText {
    wndAccordion* w = nullptr;
    KestovaAccordion* accordion = nullptr;
    scAccordionText* panel = nullptr;
    QPointF header(int i) const {
      return QPointF(100, double(accordion->Item(i)->Y) / accordion->ScaleFactor() + 10);
    }
  };
  void openAccordionText(AccordionText& a) {
    a.w = open<wndAccordion>("Accordion");
    ASSERT_NE(a.w, nullptr);
    Advance(400);  // the first panel's opening
    a.accordion = a.w->gaMain();
    realinput::Click(a.accordion, a.header(0));  // room for the text panel
    Advance(400);
    realinput::Click(a.accordion, a.header(2));
    Advance(400);
    settle();
    a.panel = dynamic_cast<scAccordionText*>(a.accordion->Item(2)->ChildContainer());
    ASSERT_NE(a.panel, nullptr);
    ASSERT_TRUE(a.panel->isVisible());
  }

  std::vector<QPointer<QWidget>> trail;

 private:
  QObject trailGuard_;
};

// ---------------------------------------------------------------------------
// The grid's in-place editor
// ---------------------------------------------------------------------------

enum class GridEnd { Return, Escape, Enter, ClickElsewhere };

class GridEdit : public HiddenFocusWindow, public ::testing::WithParamInterface<GridEnd> {};

// Return, Escape, keypad Enter or a click on another cell ends the edit;
// the grid keeps the keys, and Down moves its current row, where the load
// button under the grid would start a load of 50,000 rows on Space.
TEST_P(GridEdit, LeavesTheKeysWithTheGrid) {
  auto* w = open<wndGrid>("Grid");
  ASSERT_NE(w, nullptr);
  KestovaGrid* grid = w->ggDemo();
  // The window draws its rows' heights at random: every row at the grid's
  // own height, so the rows clicked stand where the test knows.
  for (int64_t i = 0; i < grid->RowCount(); ++i) grid->GetRow(i)->Height = -1;
  grid->LockUpdate(false);
  settle();
  // The middle of what shows of a row's "name" cell (below the grid's
  // bottom edge a press is the window's, not the grid's).
  const auto cell = [grid](int64_t index) {
    const double s = grid->ScaleFactor();
    const auto column = grid->GetColumnByID(QStringLiteral("name"));
    const auto row = grid->GetRow(index);
    const auto first = grid->GetRow(grid->ScrollPositionY());
    const double x = (double(grid->GetColumnLeft(column)) + double(grid->GetColumnWidth(column)) / 2) / s;
    const double top = row->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight());
    const double bottom = std::min(top + row->Bounds->Height, double(grid->Height()));
    EXPECT_LT(top, bottom) << "row " << index << " shows";
    return QPointF(x, (top + bottom) / 2);
  };
  realinput::Click(grid, cell(1));
  realinput::DoubleClick(grid, cell(1));
  settle();
  ASSERT_TRUE(grid->EditingColumn()) << "editing";
  const QString before = grid->GetRow(1)->Value(QStringLiteral("name")).ToString();
  realinput::Key(w, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  int64_t cursor = 1;
  followFocus();
  switch (GetParam()) {
    case GridEnd::Return: realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
    case GridEnd::Enter: realinput::Key(w, Qt::Key_Enter, Qt::KeypadModifier, QString(QChar(3))); break;
    case GridEnd::Escape: realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))); break;
    case GridEnd::ClickElsewhere:
      realinput::Click(grid, cell(2));
      cursor = 2;
      break;
  }
  settle();
  ASSERT_FALSE(grid->EditingColumn()) << "the edit ended";
  const int64_t rows = grid->RowCount();
  EXPECT_EQ(w->Focus(), grid);
  EXPECT_EQ(strays(grid).size(), 0u) << "the focus passed on as Tab would";
  EXPECT_EQ(grid->CursorIndex(), cursor);
  typeLetterSpaceDown(w);
  EXPECT_EQ(grid->RowCount(), rows) << "no load started";
  EXPECT_EQ(grid->CursorIndex(), cursor + 1) << "Down moved the grid's current row";
  const bool committed = GetParam() == GridEnd::Return || GetParam() == GridEnd::Enter;
  EXPECT_EQ(grid->GetRow(1)->Value(QStringLiteral("name")).ToString(), committed ? QStringLiteral("q") : before);
  EXPECT_EQ(w->TextField1()->Text(), QString());
}

std::string gridEndName(const ::testing::TestParamInfo<GridEnd>& info) {
  static const char* const names[] = {"Return", "Escape", "Enter", "ClickElsewhere"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ends, GridEdit,
                         ::testing::Values(GridEnd::Return, GridEnd::Escape, GridEnd::Enter, GridEnd::ClickElsewhere),
                         gridEndName);

// ---------------------------------------------------------------------------
// A note of the window notifier
// ---------------------------------------------------------------------------

class NoteEnd : public HiddenFocusWindow, public ::testing::WithParamInterface<bool> {};

// The user types a title, presses "Show" and the note goes (its time-out, or
// its close mark): the keys go back to "Show", and the title keeps its text.
TEST_P(NoteEnd, GivesTheKeysBackWithNothingSelected) {
  const bool byMark = GetParam();
  auto* w = open<wndWindowNotifier>("WindowNotifier");
  ASSERT_NE(w, nullptr);
  fw::DesktopTextField* title = w->titleValue();
  clickAtEnd(title);
  realinput::Key(w, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  const QString typed = title->Text();
  ASSERT_TRUE(typed.endsWith(QLatin1Char('x')));
  realinput::Click(w->showButton(), {20, 10});
  settle();
  KestovaNote* note = w->controller()->NoteAt(w->controller()->LastIndex());
  ASSERT_NE(note, nullptr);
  Advance(1100);  // the slide in
  ASSERT_TRUE(note->isVisible());
  QPointer<KestovaNote> gone(note);
  if (byMark) {
    const fw::Rect mark = NoteMark::Of(*note);
    ASSERT_GT(mark.Width, 0);
    realinput::Click(note, {mark.Left + mark.Width / 2, mark.Top + mark.Height / 2});
    Advance(1100);
  } else {
    Advance(10000 + 1100);
  }
  settle();
  ASSERT_TRUE(!gone || !gone->isVisible()) << "the note went";
  // Back on "Show", whose click took the focus before the note did.
  EXPECT_EQ(w->Focus(), w->showButton());
  EXPECT_EQ(title->SelectionLength(), 0);
  typeLetterSpaceDown(w);
  EXPECT_EQ(title->Text(), typed);
}

INSTANTIATE_TEST_SUITE_P(Ends, NoteEnd, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ByItsMark" : "ByItsTimeOut"); });

// ---------------------------------------------------------------------------
// The modal form through a resize
// ---------------------------------------------------------------------------

// A field of the form keeps the keys through a refit, and Tab goes on to
// the next field: Tab, Tab, Space types a space, never answers Cancel.
TEST_F(HiddenFocusWindow, TheModalFormKeepsItsFieldsFocusThroughAResize) {
  auto* w = open<wndModal>("Modal");
  ASSERT_NE(w, nullptr);
  realinput::Click(w->buttonForm(), {20, 10});
  settle();
  KestovaModalInstance* modal = nullptr;
  for (auto* m : testsupport::ChildrenOf<KestovaModalInstance>(w))
    if (m->Name() == QLatin1String("form") && m->Visible()) modal = m;
  ASSERT_NE(modal, nullptr);
  Advance(double(modal->AnimationLength) + 30);
  auto* form = dynamic_cast<modalContainerForm*>(modal->Container());
  ASSERT_NE(form, nullptr);
  fw::DesktopTextField* first = form->fieldFirstName();
  clickAtEnd(first);
  ASSERT_EQ(w->Focus(), first);
  const int rowsBefore = int(w->listEvents()->RowCount());
  for (int width : {w->Width() + 120, w->Width() - 60}) {
    w->Width(width);
    settle();
    Advance(50);  // the refit's tweens of length 0
    settle();
  }
  EXPECT_EQ(w->Focus(), first);
  realinput::Key(w, Qt::Key_M, Qt::NoModifier, kLetter);
  EXPECT_EQ(first->Text(), QString::fromLatin1(modalContainerForm::kFirstName) + kLetter);
  realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  EXPECT_EQ(w->Focus(), form->fieldEmail());
  realinput::Key(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  settle();
  EXPECT_EQ(int(w->listEvents()->RowCount()), rowsBefore) << "no answer";
  EXPECT_TRUE(modal->Visible());
  EXPECT_EQ(form->fieldLastName()->Text(), QString::fromLatin1(modalContainerForm::kLastName));
}

// ---------------------------------------------------------------------------
// A tab page changed by a click on its tab
// ---------------------------------------------------------------------------

// From a field of the Days page to the Border page by its tab: the
// selection menu at the top keeps "Single" whatever is typed.
TEST_F(HiddenFocusWindow, ATabClickLeavesTheMenuAboveAlone) {
  auto* w = open<wndDateTimePicker>("DateTimePicker");
  ASSERT_NE(w, nullptr);
  fw::DesktopTabPanel* tabs = w->TabPanel1();
  auto* bar = tabs->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  realinput::Click(bar, QRectF(bar->tabRect(wndDateTimePicker::kDays)).center());
  settle();
  ASSERT_EQ(tabs->SelectedPanelIndex(), wndDateTimePicker::kDays);
  clickAtEnd(w->fldDaysSize());
  ASSERT_EQ(w->Focus(), w->fldDaysSize());
  const QString days = w->fldDaysSize()->Text(), border = w->fldBorderSize()->Text();
  const int selection = w->PopupMenu1()->SelectedRowIndex();
  realinput::Click(bar, QRectF(bar->tabRect(wndDateTimePicker::kBorder)).center());
  settle();
  ASSERT_EQ(tabs->SelectedPanelIndex(), wndDateTimePicker::kBorder);
  EXPECT_NE(w->Focus(), w->PopupMenu1());
  typeLetterSpaceDown(w);
  EXPECT_EQ(w->PopupMenu1()->SelectedRowIndex(), selection);
  EXPECT_EQ(w->PopupMenu1()->SelectedRowText(), "Single");
  EXPECT_EQ(tabs->SelectedPanelIndex(), wndDateTimePicker::kBorder);
  EXPECT_EQ(w->fldDaysSize()->Text(), days);
  EXPECT_EQ(w->fldBorderSize()->Text(), border);
}

// ---------------------------------------------------------------------------
// A panel of the accordion collapsed by its header
// ---------------------------------------------------------------------------

// The accordion takes no focus: once the panel holding the size field has
// rolled up, no control has the keys, and Space toggles no box of it.
TEST_F(HiddenFocusWindow, AnAccordionPanelCollapsedByItsHeaderTakesTheKeysAlong) {
  AccordionText a;
  ASSERT_NO_FATAL_FAILURE(openAccordionText(a));
  wndAccordion* w = a.w;
  KestovaAccordion* accordion = a.accordion;
  scAccordionText* panel = a.panel;
  const auto header = [a](int i) { return a.header(i); };
  clickAtEnd(panel->fldSize());
  ASSERT_EQ(w->Focus(), panel->fldSize());
  const QString size = panel->fldSize()->Text();
  const int scrolled = w->scroller()->Value();
  const bool enabled = w->chkEnabled()->Value(), animated = w->chkAnim()->Value();
  followFocus();
  realinput::Click(accordion, header(2));
  Advance(400);
  settle();
  ASSERT_FALSE(panel->isVisible()) << "rolled up";
  EXPECT_EQ(w->Focus(), nullptr);
  EXPECT_EQ(strays(accordion).size(), 0u) << "the focus passed on as Tab would";
  typeLetterSpaceDown(w);
  EXPECT_EQ(panel->fldSize()->Text(), size);
  for (fw::DesktopCheckBox* box : {panel->chkBold(), panel->chkItalic(), panel->chkUnderline()})
    EXPECT_FALSE(box->Value()) << box->Name().toStdString();
  EXPECT_EQ(w->chkEnabled()->Value(), enabled);
  EXPECT_EQ(w->chkAnim()->Value(), animated);
  EXPECT_EQ(w->scroller()->Value(), scrolled);
}

// ---------------------------------------------------------------------------
// A control that holds the focus hidden by its host, after an older place
// ---------------------------------------------------------------------------

// What hides the control the user works in: a press on its host's header
// or tab, a wheel turn or a drag of the host's scroll bar, a narrower or
// lower window. On the grid the control is the check box in a cell, or
// (GridList...) the list of the container in another cell of that row.
// StepBarWindowTab: the tab that hides the page of the field shows again
// the page where the user worked before it.
enum class HostPath {
  AccordionHeader, RibbonTab, RibbonNarrower, GridWheel, GridScrollBar, GridLower, TabPanelTab,
  GridListWheel, GridListScrollBar, GridListLower, StepBarWindowTab
};
// Where the user worked before it.
enum class OlderPlace { Button, CheckBox, Field };

struct HostHideCase {
  HostPath path;
  OlderPlace older;
};

class HostHidesFocus : public HiddenFocusWindow, public ::testing::WithParamInterface<HostHideCase> {
 protected:
  // The window's state the keys must leave alone, and the host that may
  // take them.
  struct Scene {
    fw::DesktopWindow* window = nullptr;
    fw::DesktopUIControl* host = nullptr;
    QWidget* hidden = nullptr;  // the control the user worked in
    fw::DesktopButton* button = nullptr;
    fw::DesktopCheckBox* box = nullptr;
    fw::DesktopTextField* field = nullptr;
    std::function<QString()> state;  // what a press of the button or a key would change
    std::function<void()> reach;     // from the older place to the control, when it takes more than a click
  };
  static void clickOn(QWidget* w) {
    const QPointF centre(double(w->width()) / 2, double(w->height()) / 2);
    realinput::Move(w, centre);
    realinput::Click(w, centre);
    settle();
  }
  static void workIn(const Scene& s, OlderPlace older) {
    switch (older) {
      case OlderPlace::Button: clickOn(s.button); break;
      case OlderPlace::CheckBox:
        // Twice: the box as it was, the window too.
        clickOn(s.box);
        clickOn(s.box);
        break;
      case OlderPlace::Field:
        clickAtEnd(s.field);
        realinput::Key(s.window, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        break;
    }
    settle();
  }
};

TEST_P(HostHidesFocus, LeavesTheOlderPlaceAlone) {
  const HostHideCase c = GetParam();
  Scene s;
  std::function<void()> hide;
  switch (c.path) {
    case HostPath::AccordionHeader: {
      AccordionText a;
      ASSERT_NO_FATAL_FAILURE(openAccordionText(a));
      wndAccordion* w = a.w;
      KestovaAccordion* accordion = a.accordion;
      scAccordionText* panel = a.panel;
      const auto header = [a](int i) { return a.header(i); };
      s = Scene{w, accordion, panel->fldSize(), w->btnExpand(), w->chkAnim(), nullptr, {}, {}};
      s.state = [w, panel, accordion] {
        QString out = panel->fldSize()->Text() + QString::number(w->lstEvents()->RowCount());
        for (int64_t i = 0; i < accordion->ItemCount(); ++i)
          if (auto* c = accordion->Item(i)->ChildContainer()) out += c->isVisible() ? u'+' : u'-';
        return out;
      };
      hide = [this, accordion, header] {
        realinput::Click(accordion, header(2));
        Advance(400);
      };
      break;
    }
    case HostPath::RibbonTab:
    case HostPath::RibbonNarrower: {
      auto* w = open<wndRibbon>("Ribbon");
      ASSERT_NE(w, nullptr);
      Advance(50);
      settle();
      KestovaRibbon* ribbon = w->krDemo();
      const bool byTab = c.path == HostPath::RibbonTab;
      QWidget* worked = byTab ? static_cast<QWidget*>(demotest::ControlOf<fw::DesktopTextField>(w, "fldTest"))
                              : demotest::ControlOf<fw::DesktopTextArea>(w, "txtTest");
      ASSERT_NE(worked, nullptr);
      ASSERT_TRUE(worked->isVisible()) << "on the shown tab";
      s = Scene{w, ribbon, worked, w->btnFind(), w->chkEnabled1(), w->fldFind(), {}, {}};
      s.state = [w, ribbon, worked] {
        QString out = w->fldFind()->Text() + QString::number(w->lstEvents()->RowCount()) +
                      (ribbon->TabBarVisible() ? u'T' : u't') + (ribbon->Enabled() ? u'E' : u'e');
        if (auto* f = dynamic_cast<fw::DesktopTextField*>(worked)) out += f->Text();
        if (auto* a = dynamic_cast<fw::DesktopTextArea*>(worked)) out += a->Text();
        return out;
      };
      hide = [this, w, ribbon, byTab] {
        if (byTab) {
          const auto tab = ribbon->Tab(1);
          ASSERT_TRUE(tab && tab->bounds) << "the second tab is drawn";
          const QPointF at(tab->bounds->Left + tab->bounds->Width / 2, tab->bounds->Top + tab->bounds->Height / 2);
          realinput::Move(ribbon, at);
          realinput::Click(ribbon, at);
        } else {
          w->Width(420);
        }
        Advance(50);
        settle();
      };
      break;
    }
    case HostPath::StepBarWindowTab: {
      auto* w = open<wndStepBar>("StepBar");
      ASSERT_NE(w, nullptr);
      fw::DesktopTabPanel* tabs = w->TabPanel1();
      auto* bar = tabs->findChild<QTabBar*>();
      ASSERT_NE(bar, nullptr);
      ASSERT_EQ(tabs->SelectedPanelIndex(), wndStepBar::kGeneral);
      s = Scene{w, tabs, w->fldTitleSize(), nullptr, w->chkMouse(), w->txtBradius(), {}, {}};
      s.state = [w] {
        return w->txtBradius()->Text() + w->txtPwidth()->Text() + w->fldTitleSize()->Text() +
               (w->chkMouse()->Value() ? u'x' : u'o') + (w->chkTitleBold()->Value() ? u'b' : u'-') +
               QString::number(w->lstSteps()->RowCount()) + QString::number(w->lstSteps()->SelectedRowIndex()) +
               QString::number(w->TabPanel1()->SelectedPanelIndex());
      };
      s.reach = [bar] {
        realinput::Click(bar, QRectF(bar->tabRect(wndStepBar::kText)).center());
        settle();
      };
      hide = [bar] {
        realinput::Click(bar, QRectF(bar->tabRect(wndStepBar::kGeneral)).center());
        settle();
      };
      break;
    }
    case HostPath::TabPanelTab: {
      auto* w = open<wndDateTimePicker>("DateTimePicker");
      ASSERT_NE(w, nullptr);
      fw::DesktopTabPanel* tabs = w->TabPanel1();
      auto* bar = tabs->findChild<QTabBar*>();
      ASSERT_NE(bar, nullptr);
      realinput::Click(bar, QRectF(bar->tabRect(wndDateTimePicker::kDays)).center());
      settle();
      ASSERT_EQ(tabs->SelectedPanelIndex(), wndDateTimePicker::kDays);
      s = Scene{w, tabs, w->fldDaysSize(), nullptr, w->Checkbox1(), nullptr, {}, {}};
      s.state = [w] {
        return w->fldDaysSize()->Text() + w->fldBorderSize()->Text() + w->PopupMenu1()->SelectedRowText() +
               QString::number(w->lstEvents()->RowCount());
      };
      hide = [bar] {
        realinput::Click(bar, QRectF(bar->tabRect(wndDateTimePicker::kBorder)).center());
        settle();
      };
      break;
    }
    case HostPath::GridWheel:
    case HostPath::GridScrollBar:
    case HostPath::GridLower:
    case HostPath::GridListWheel:
    case HostPath::GridListScrollBar:
    case HostPath::GridListLower: {
      auto* w = open<wndGrid>("Grid");
      ASSERT_NE(w, nullptr);
      KestovaGrid* grid = w->ggDemo();
      ASSERT_NE(w->rowContainer(), nullptr);
      fw::DesktopListBox* list = w->rowContainer()->Listbox1();
      const bool inList = c.path == HostPath::GridListWheel || c.path == HostPath::GridListScrollBar ||
                          c.path == HostPath::GridListLower;
      // Every row at the grid's own height; for the list, the row of the
      // embedded controls keeps its own, in which its container has room for
      // the list (at 40 points the list would have no height to click).
      for (int64_t i = 0; i < grid->RowCount(); ++i)
        if (!inList || KestovaGridCellControl::In(grid->GetRow(i)->Value(QStringLiteral("check"))) != w->chkEmbed())
          grid->GetRow(i)->Height = -1;
      grid->LockUpdate(false);
      settle();
      s = Scene{w, grid, inList ? static_cast<QWidget*>(list) : w->chkEmbed(), w->btnAddData(), nullptr,
                w->TextField1(), {}, {}};
      s.state = [w, grid, list] {
        return w->TextField1()->Text() + QString::number(grid->RowCount()) +
               (w->chkEmbed()->Value() ? u'x' : u'o') + QString::number(list->SelectedRowIndex());
      };
      hide = [w, grid, hidden = s.hidden, path = c.path] {
        switch (path) {
          case HostPath::GridWheel:
          case HostPath::GridListWheel:
            for (int i = 0; i < 40 && hidden->isVisible(); ++i) {
              testinput::Wheel(grid, {100, 100}, {0, 120});
              settle();
            }
            break;
          case HostPath::GridScrollBar:
          case HostPath::GridListScrollBar: {
            fw::DesktopScrollbar* bar = grid->ScrollbarVertical();
            ASSERT_TRUE(bar && bar->isVisible());
            auto* native = bar->findChild<QScrollBar*>();
            ASSERT_NE(native, nullptr);
            // The thumb where the style draws it, dragged to the top.
            QStyleOptionSlider option;
            option.initFrom(native);
            option.subControls = QStyle::SC_All;
            option.orientation = native->orientation();
            option.minimum = native->minimum();
            option.maximum = native->maximum();
            option.sliderPosition = option.sliderValue = native->value();
            option.singleStep = native->singleStep();
            option.pageStep = native->pageStep();
            const QRect thumb =
                native->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, native);
            const QPointF from = native->mapTo(bar, QPointF(thumb.center()));
            realinput::DragThrough(bar, from, {{from.x(), from.y() / 2}, {from.x(), 4}, {from.x(), 1}});
            break;
          }
          default:
            // The grid, locked to every side, left too low for the row.
            w->Height(w->Height() - (grid->Height() - 100));
            break;
        }
        settle();
      };
      break;
    }
  }
  ASSERT_NE(s.window, nullptr);
  ASSERT_TRUE(c.older != OlderPlace::Button || s.button);
  ASSERT_TRUE(c.older != OlderPlace::CheckBox || s.box);
  ASSERT_TRUE(c.older != OlderPlace::Field || s.field);

  workIn(s, c.older);
  ASSERT_NE(s.window->Focus(), nullptr) << "the older place took the focus";
  if (auto* grid = dynamic_cast<KestovaGrid*>(s.host)) {
    // Down to the row that holds the embedded controls, the fourth shown.
    auto* w = static_cast<wndGrid*>(s.window);
    int64_t row = 0;
    while (row < grid->RowCount() && KestovaGridCellControl::In(grid->GetRow(row)->Value(QStringLiteral("check"))) !=
                                         w->chkEmbed())
      ++row;
    ASSERT_LT(row, grid->RowCount());
    grid->ScrollPositionY(std::max<int64_t>(0, row - 3));
    settle();
    ASSERT_TRUE(s.hidden->isVisible()) << "the embedded control shows";
    if (auto* list = dynamic_cast<fw::DesktopListBox*>(s.hidden)) {
      // "Row 3", as the user picks it.
      const fw::Rect third = list->CellBoundsAt(2, 0);
      const QPointF at(third.Left + 5, third.Top + third.Height / 2);
      ASSERT_EQ(list->RowFromXY(at.x(), at.y()), 2) << "Row 3 shows";
      realinput::Move(list, at);
      realinput::Click(list, at);
      settle();
      ASSERT_EQ(list->SelectedRowIndex(), 2);
    } else {
      clickOn(s.hidden);
    }
  } else {
    if (s.reach) s.reach();
    if (auto* f = dynamic_cast<fw::DesktopTextField*>(s.hidden)) clickAtEnd(f);
    else clickOn(s.hidden);
    realinput::Key(s.window, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  }
  settle();
  ASSERT_TRUE(s.hidden == QApplication::focusWidget() || s.hidden->isAncestorOf(QApplication::focusWidget()))
      << "the user works in the control";
  hide();
  ASSERT_FALSE(s.hidden->isVisible()) << "the host hid it";
  const QString before = s.state();
  const bool ticked = s.box && s.box->Value();
  int presses = 0;
  fw::DesktopButton* button = s.button;
  const fw::Event<void()>::Token counting = button ? button->Pressed.AddHandler([&presses] { ++presses; }) : 0;
  followFocus();
  realinput::Key(s.window, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  realinput::Key(s.window, Qt::Key_M, Qt::NoModifier, kLetter);
  realinput::Key(s.window, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  realinput::Key(s.window, Qt::Key_Down);
  settle();
  if (button) button->Pressed.RemoveHandler(counting);
  EXPECT_TRUE(s.window->Focus() == nullptr || s.window->Focus() == s.host) << "the keys went to an older place";
  EXPECT_EQ(strays(s.host).size(), 0u) << "the focus moved on";
  EXPECT_EQ(presses, 0) << "the older button was pressed";
  if (s.box) {
    EXPECT_EQ(s.box->Value(), ticked);
  }
  EXPECT_EQ(s.state(), before);
}

bool onGrid(HostPath path) {
  switch (path) {
    case HostPath::GridWheel:
    case HostPath::GridScrollBar:
    case HostPath::GridLower:
    case HostPath::GridListWheel:
    case HostPath::GridListScrollBar:
    case HostPath::GridListLower: return true;
    default: return false;
  }
}

std::vector<HostHideCase> hostHideCases() {
  std::vector<HostHideCase> out;
  for (HostPath path : {HostPath::AccordionHeader, HostPath::RibbonTab, HostPath::RibbonNarrower, HostPath::GridWheel,
                        HostPath::GridScrollBar, HostPath::GridLower, HostPath::TabPanelTab, HostPath::GridListWheel,
                        HostPath::GridListScrollBar, HostPath::GridListLower, HostPath::StepBarWindowTab})
    for (OlderPlace older : {OlderPlace::Button, OlderPlace::CheckBox, OlderPlace::Field}) {
      // The accordion window has no field outside the accordion, the grid
      // window no check box outside the grid (the one in the list's row
      // hides with the list), the date-time picker window no plain button
      // or field outside its tab panel; the step bar window's buttons remove
      // a step (so a message tells of the new selection) or open a sheet.
      if (path == HostPath::AccordionHeader && older == OlderPlace::Field) continue;
      if (path == HostPath::TabPanelTab && older != OlderPlace::CheckBox) continue;
      if (path == HostPath::StepBarWindowTab && older == OlderPlace::Button) continue;
      if (onGrid(path) && older == OlderPlace::CheckBox) continue;
      out.push_back({path, older});
    }
  return out;
}

std::string hostHideName(const ::testing::TestParamInfo<HostHideCase>& info) {
  static const char* const paths[] = {"AccordionHeader", "RibbonTab", "RibbonNarrower", "GridWheel",
                                      "GridScrollBar", "GridLower", "TabPanelTab", "GridListWheel",
                                      "GridListScrollBar", "GridListLower", "StepBarWindowTab"};
  static const char* const olders[] = {"Button", "CheckBox", "Field"};
  return std::string(paths[int(info.param.path)]) + "_After" + olders[int(info.param.older)];
}

INSTANTIATE_TEST_SUITE_P(Hides, HostHidesFocus, ::testing::ValuesIn(hostHideCases()), hostHideName);

// ---------------------------------------------------------------------------
// The tree view's and the list box's in-place editors
// ---------------------------------------------------------------------------

enum class EditEnd { Return, Escape, ClickElsewhere };

std::string editEndName(const ::testing::TestParamInfo<EditEnd>& info) {
  static const char* const names[] = {"Return", "Escape", "ClickElsewhere"};
  return names[int(info.param)];
}

// How an edit of the window's tree ends (or, on its scroll bar, does not),
// with the tree taking the focus or not.
enum class TreeEnd { Return, Escape, OtherRow, EmptySpace, ScrollBar };

struct TreeEditCase {
  TreeEnd end;
  bool allowFocus;
};

class TreeEdit : public HiddenFocusWindow, public ::testing::WithParamInterface<TreeEditCase> {};

// Return and Escape end the edit with the focus on the tree, or on no
// control when the tree takes none, never passing it to the next control on
// the way. A press on another row or on the empty space below the rows ends
// it as a lost focus does (the typed text dropped), then acts as a press;
// the tree's scroll bar leaves it open.
TEST_P(TreeEdit, LeavesTheKeysWithTheTree) {
  const TreeEditCase c = GetParam();
  auto* w = open<wndTreeView>("TreeView");
  ASSERT_NE(w, nullptr);
  KestovaTreeView* tree = w->ktvMain();
  // The window's tree takes no focus; the other way round is a setting away.
  ASSERT_FALSE(tree->AllowFocus());
  tree->AllowFocus(c.allowFocus);
  if (c.end == TreeEnd::ScrollBar) {
    // Short enough for a scroll bar, the edited row at the top.
    tree->Height(120);
    settle();
    tree->ScrollTo(tree->GetNodeByText(QStringLiteral("Editable Child 1")));
  }
  settle();
  const auto rowOf = [tree](const QString& text) {
    const auto node = tree->GetNodeByText(text);
    for (int y = 0; y < tree->Height(); ++y)
      if (tree->GetNodeFromXY(120, y) == node) return QPointF(120, y + 6);
    ADD_FAILURE() << "no row " << text.toStdString();
    return QPointF();
  };
  const QString json = w->fieldJSON()->Text();
  const QString edited = QStringLiteral("Editable Child 1");
  const auto node = tree->GetNodeByText(edited);
  ASSERT_TRUE(node);
  realinput::Click(tree, rowOf(edited));
  realinput::DoubleClick(tree, rowOf(edited));
  settle();
  int64_t row = tree->ListIndex();
  ASSERT_TRUE(tree->Editor() && tree->Editor()->Visible()) << "editing";
  realinput::Key(w, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  followFocus();
  switch (c.end) {
    case TreeEnd::Return: realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
    case TreeEnd::Escape: realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))); break;
    case TreeEnd::OtherRow: {
      const QPointF other = rowOf(QStringLiteral("Editable Child 2"));
      realinput::Click(tree, other);
      row = tree->GetNodeFromXY(int64_t(other.x()), int64_t(other.y()))->VisibleIndex;
      break;
    }
    case TreeEnd::EmptySpace: {
      int y = tree->Height() - 1;
      while (y > 0 && !tree->GetNodeFromXY(120, y)) --y;
      ASSERT_LT(y + 12, tree->Height()) << "room below the rows";
      realinput::Click(tree, QPointF(120, y + 10));
      break;
    }
    case TreeEnd::ScrollBar: {
      fw::DesktopScrollbar* bar = tree->VerticalScroll();
      ASSERT_TRUE(bar && bar->isVisible());
      realinput::Click(bar, QPointF(double(bar->Width()) / 2, double(bar->Height()) - 4));
      break;
    }
  }
  settle();
  if (c.end == TreeEnd::ScrollBar) {
    EXPECT_TRUE(tree->Editor()->Visible()) << "the edit goes on";
    EXPECT_EQ(node->Text(), edited);
    return;
  }
  ASSERT_FALSE(tree->Editor()->Visible()) << "the edit ended";
  EXPECT_EQ(node->Text(), c.end == TreeEnd::Return ? QStringLiteral("q") : edited);
  if (c.end != TreeEnd::EmptySpace) {
    EXPECT_EQ(tree->ListIndex(), row);
  }
  if (c.allowFocus) {
    EXPECT_EQ(w->Focus(), tree);
  } else {
    // The keys go to no control, neither to the JSON field that had the
    // focus before the tree was pressed.
    EXPECT_EQ(w->Focus(), nullptr);
    EXPECT_EQ(strays(tree).size(), 0u) << "the focus passed on as Tab would";
    const int64_t now = tree->ListIndex();
    typeLetterSpaceDown(w);
    EXPECT_EQ(tree->ListIndex(), now);
    EXPECT_EQ(w->fieldJSON()->Text(), json);
  }
  EXPECT_FALSE(tree->Editor()->Visible()) << "no edit opened again";
}

std::string treeEditName(const ::testing::TestParamInfo<TreeEditCase>& info) {
  static const char* const names[] = {"Return", "Escape", "OtherRow", "EmptySpace", "ScrollBar"};
  return std::string(names[int(info.param.end)]) + (info.param.allowFocus ? "_Focusable" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TreeEdit,
    ::testing::Values(TreeEditCase{TreeEnd::Return, false}, TreeEditCase{TreeEnd::Escape, false},
                      TreeEditCase{TreeEnd::OtherRow, false}, TreeEditCase{TreeEnd::EmptySpace, false},
                      TreeEditCase{TreeEnd::ScrollBar, false}, TreeEditCase{TreeEnd::Return, true},
                      TreeEditCase{TreeEnd::Escape, true}, TreeEditCase{TreeEnd::OtherRow, true},
                      TreeEditCase{TreeEnd::EmptySpace, true}, TreeEditCase{TreeEnd::ScrollBar, true}),
    treeEditName);

class ListEdit : public HiddenFocusWindow, public ::testing::WithParamInterface<EditEnd> {};

TEST_P(ListEdit, LeavesTheKeysWithTheList) {
  auto* w = open<wndListbox>("Listbox");
  ASSERT_NE(w, nullptr);
  KestovaListbox* list = w->KestovaListbox1();
  fw::DesktopListBox* body = list->lbBody();
  const auto inCell = [list](int64_t row, int column) {
    const std::optional<fw::Rect> cell = list->CellBounds(row, column);
    EXPECT_TRUE(cell.has_value());
    return cell ? QPointF(cell->Left + 5, cell->Top + cell->Height / 2) : QPointF();
  };
  realinput::Click(body, inCell(2, 0));
  realinput::Click(body, inCell(2, 0));
  settle();
  ASSERT_NE(body->ActiveTextControl(), nullptr) << "editing";
  const QString before = list->Cell(2, 0);
  realinput::Key(w, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  followFocus();
  int64_t current = 2;
  switch (GetParam()) {
    case EditEnd::Return: realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
    case EditEnd::Escape: realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))); break;
    case EditEnd::ClickElsewhere:
      realinput::Click(body, inCell(5, 1));
      current = 5;
      break;
  }
  settle();
  ASSERT_EQ(body->ActiveTextControl(), nullptr) << "the edit ended";
  EXPECT_TRUE(body->hasFocus() || body->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(strays(list).size(), 0u) << "the focus passed on as Tab would";
  EXPECT_EQ(list->ListIndex(), current);
  typeLetterSpaceDown(w);
  EXPECT_EQ(list->ListIndex(), current + 1) << "Down moved the list's current row";
  EXPECT_EQ(list->Cell(2, 0), GetParam() == EditEnd::Escape ? before : QStringLiteral("q"));
}

INSTANTIATE_TEST_SUITE_P(Ends, ListEdit, ::testing::Values(EditEnd::Return, EditEnd::Escape, EditEnd::ClickElsewhere),
                         editEndName);

// ---------------------------------------------------------------------------
// Tab on the property list with no editor open
// ---------------------------------------------------------------------------

// Where the row after the pressed one leads Tab: to a row only selected, to
// a row of single-line text or a number, opened for typing, over a section
// row, or nowhere from the last row.
enum class TabFrom { BeforeAPlainRow, BeforeATypedRow, BeforeASection, TheLastRow };

class PropertyListTab : public HiddenFocusWindow, public ::testing::WithParamInterface<TabFrom> {
 protected:
  static bool isSection(KestovaPropertyList* list, int64_t row) {
    return list->CellTag(row, 0).ToString().compare(QStringLiteral("HDR"), Qt::CaseInsensitive) == 0;
  }
  static bool isTyped(KestovaPropertyList* list, int64_t row) {
    if (isSection(list, row)) return false;
    const int64_t type = list->CellTag(row, 0).IntegerValue();
    return type == int64_t(PropertyListChild::Types::SingleLine) || type == int64_t(PropertyListChild::Types::Integer);
  }
  // The first property row that Tab leaves as the case says; -1: none.
  static int64_t rowFor(KestovaPropertyList* list, TabFrom from) {
    const int64_t count = list->ListCount();
    if (from == TabFrom::TheLastRow) return isSection(list, count - 1) ? -1 : count - 1;
    for (int64_t r = 0; r + 2 < count; ++r) {
      if (isSection(list, r)) continue;
      const bool section = isSection(list, r + 1);
      if (from == TabFrom::BeforeASection && section && !isSection(list, r + 2)) return r;
      if (section) continue;
      if (from == TabFrom::BeforeATypedRow && isTyped(list, r + 1)) return r;
      if (from == TabFrom::BeforeAPlainRow && !isTyped(list, r + 1)) return r;
    }
    return -1;
  }
};

// The list's own Tab moves its selection, and the keys stay in the list:
// the window's focus chain never takes that Tab to the next control.
TEST_P(PropertyListTab, MovesTheSelectionAndKeepsTheKeys) {
  auto* w = open<wndPropertyList>("PropertyList");
  ASSERT_NE(w, nullptr);
  KestovaPropertyList* list = w->KestovaPropertyList1();
  fw::DesktopListBox* body = list->lbBody();
  const int64_t from = rowFor(list, GetParam());
  ASSERT_GE(from, 0) << "no such row in the window's list";
  list->ScrollPosition(std::max<int64_t>(0, from - 1));
  settle();
  const auto cell = list->CellBounds(from, 0);
  ASSERT_TRUE(cell.has_value());
  realinput::Click(body, QPointF(cell->Left + 5, cell->Top + 5));
  settle();
  ASSERT_EQ(list->ListIndex(), from);
  ASSERT_EQ(list->ActiveCell(), nullptr) << "no editor open";
  ASSERT_TRUE(body->hasFocus());
  followFocus();
  realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  settle();
  int64_t to = from + 1;
  if (GetParam() == TabFrom::BeforeASection) ++to;
  if (GetParam() == TabFrom::TheLastRow) to = from;
  EXPECT_EQ(list->ListIndex(), to);
  EXPECT_EQ(strays(list).size(), 0u) << "Tab moved the focus to another control";
  const bool opened = GetParam() == TabFrom::BeforeATypedRow;
  EXPECT_EQ(list->ActiveCell() != nullptr, opened);
  if (opened) {
    EXPECT_TRUE(list->ActiveCell() && list->ActiveCell()->hasFocus());
  } else {
    EXPECT_TRUE(body->hasFocus());
  }
}

std::string tabFromName(const ::testing::TestParamInfo<TabFrom>& info) {
  static const char* const names[] = {"BeforeAPlainRow", "BeforeATypedRow", "BeforeASection", "TheLastRow"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(From, PropertyListTab,
                         ::testing::Values(TabFrom::BeforeAPlainRow, TabFrom::BeforeATypedRow, TabFrom::BeforeASection,
                                           TabFrom::TheLastRow),
                         tabFromName);

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// No control, through the window's activations
// ---------------------------------------------------------------------------

// The window where the user's action leaves no control focused: the
// accordion's text panel collapsed by its header, the tree's edit committed,
// a task card's editor closed, the updater's Select disabled by the digest it
// starts (after its file dialog).
enum class LeftWith { Accordion, TreeView, TaskList, Updater };
// What takes the window's activation away and gives it back: another
// window, a minimise, a modal dialog (on the accordion window its colour
// dialog, opened by the first header's swatch).
enum class Away { OtherWindow, Minimised, ModalDialog };

struct ActivationRow {
  LeftWith window;
  Away away;
};

class NoControlThroughActivation : public HiddenFocusWindow, public ::testing::WithParamInterface<ActivationRow> {
 protected:
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(nullptr);
    fw::SetColorDialogAnswerer(nullptr);
    fw::OpenDialog::SetAnswerer(nullptr);
    fw::SetMessageBoxHandler(nullptr);
    HiddenFocusWindow::TearDown();
  }
  static bool waitUntil(const std::function<bool()>& done) {
    return kestova::test::WaitFor(done, 15000);
  }
  template <typename W>
  W* openAs(const char* product, fw::DesktopWindow*& window) {
    W* w = open<W>(product);
    window = w;
    return w;
  }
  // A window with a field, which takes the keys while it is active.
  fw::DesktopWindow* windowWithField() {
    auto* w = keep(new fw::DesktopWindow);
    auto* field = w->AddNew<fw::DesktopTextField>();
    field->setGeometry(10, 10, 120, 22);
    return w;
  }
  // A dialog over the window, active while it shows, and closed.
  void dialogOver(fw::DesktopWindow* parent) {
    bool active = false;
    fw::DesktopWindow::SetModalHook([&active](fw::DesktopWindow& d) {
      realinput::Activate(&d);
      active = d.isActiveWindow();
      d.Close();
    });
    windowWithField()->ShowModal(parent);
    fw::DesktopWindow::SetModalHook(nullptr);
    EXPECT_TRUE(active) << "the dialog had the keys";
  }

  QTemporaryDir files_;
  // As the window manager does; a dialog's own activation ends with it.
  void awayAndBack(fw::DesktopWindow* w, Away away, const std::function<void()>& openDialog) {
    switch (away) {
      case Away::OtherWindow: {
        fw::DesktopWindow* other = windowWithField();
        other->Show();
        realinput::Activate(other);
        ASSERT_TRUE(other->isActiveWindow());
        break;
      }
      case Away::Minimised:
        w->showMinimized();
        realinput::Activate(nullptr);
        ASSERT_FALSE(w->isActiveWindow());
        w->showNormal();
        break;
      case Away::ModalDialog:
        if (openDialog) openDialog();
        else dialogOver(w);
        break;
    }
    ASSERT_FALSE(w->isActiveWindow());
    realinput::Activate(w);
    ASSERT_TRUE(w->isActiveWindow());
  }
};

// Once no control has the keys, none has them when the window is active
// again: Qt would give the focus to its first control (the accordion
// window's Expand All, the tree window's JSON area, the task list window's
// Alignment menu, the updater's "Check for Update"), as if tabbed there.
TEST_P(NoControlThroughActivation, LeavesEveryControlAlone) {
  const ActivationRow c = GetParam();
  fw::DesktopWindow* window = nullptr;
  std::function<QString()> state;  // what the keys would change
  std::function<void()> openDialog;
  int pressedFirst = 0;
  switch (c.window) {
    case LeftWith::Accordion: {
      AccordionText a;
      ASSERT_NO_FATAL_FAILURE(openAccordionText(a));
      window = a.w;
      clickAtEnd(a.panel->fldSize());
      realinput::Key(window, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
      realinput::Click(a.accordion, a.header(2));
      Advance(400);
      settle();
      ASSERT_FALSE(a.panel->isVisible()) << "rolled up";
      a.w->btnExpand()->Pressed.AddHandler([&pressedFirst] { ++pressedFirst; });
      state = [a] {
        QString out = a.panel->fldSize()->Text() + QString::number(a.w->lstEvents()->RowCount()) +
                      QString::number(a.w->scroller()->Value()) + (a.w->chkAnim()->Value() ? u'a' : u'-') +
                      (a.w->chkEnabled()->Value() ? u'e' : u'-');
        for (int64_t i = 0; i < a.accordion->ItemCount(); ++i)
          if (auto* panel = a.accordion->Item(i)->ChildContainer()) out += panel->isVisible() ? u'+' : u'-';
        return out;
      };
      openDialog = [this, a] {
        int asked = 0;
        fw::SetColorDialogAnswerer([this, a, &asked](fw::Color, const QString&, bool) {
          ++asked;
          dialogOver(a.w);
          return std::optional<fw::Color>();
        });
        // The swatch at the right end of the first header.
        const QPointF swatch(double(a.accordion->Width()) - 8, a.header(0).y());
        realinput::Move(a.accordion, swatch);
        realinput::Click(a.accordion, swatch);
        fw::SetColorDialogAnswerer(nullptr);
        EXPECT_EQ(asked, 1) << "the colour dialog opened";
      };
      break;
    }
    case LeftWith::TreeView: {
      auto* w = openAs<wndTreeView>("TreeView", window);
      ASSERT_NE(w, nullptr);
      KestovaTreeView* tree = w->ktvMain();
      const auto node = tree->GetNodeByText(QStringLiteral("Editable Child 1"));
      ASSERT_TRUE(node);
      QPointF row;
      for (int y = 0; y < tree->Height() && row.isNull(); ++y)
        if (tree->GetNodeFromXY(120, y) == node) row = QPointF(120, y + 6);
      ASSERT_FALSE(row.isNull());
      realinput::Click(tree, row);
      realinput::DoubleClick(tree, row);
      settle();
      ASSERT_TRUE(tree->Editor() && tree->Editor()->Visible()) << "editing";
      realinput::Key(w, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
      realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      settle();
      ASSERT_EQ(node->Text(), "q") << "committed";
      state = [w, tree] { return w->fieldJSON()->Text() + QString::number(tree->ListIndex()); };
      break;
    }
    case LeftWith::TaskList: {
      auto* w = openAs<wndTaskList>("TaskList", window);
      ASSERT_NE(w, nullptr);
      KestovaTaskList* list = w->ktlDemo();
      const auto hover = [list](QPointF p) {
        realinput::Move(list, p);
        realinput::Move(list, p);
      };
      hover({40, 80});  // lays the cards out
      const fw::Ref<KestovaTaskListItem> card = list->Item(1);
      ASSERT_TRUE(card && card->rect);
      const fw::Rect r = *card->rect;
      hover({r.Left + r.Width / 2, r.Top + r.Height - 6});
      const std::optional<fw::Rect> edit = list->PartBounds(card, KestovaTaskList::Part::Edit);
      ASSERT_TRUE(edit.has_value());
      const double s = list->ScaleFactor();
      const QPointF at((edit->Left + edit->Width / 2) / s, (edit->Top + edit->Height / 2) / s);
      hover(at);
      realinput::Click(list, at);
      settle();
      ASSERT_TRUE(list->editItem) << "editing";
      realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
      settle();
      ASSERT_FALSE(list->editItem) << "the editor closed";
      state = [w] {
        return w->pmAlignment()->SelectedRowText() + w->fldTitle()->Text() + (w->chkEnabled()->Value() ? u'x' : u'o');
      };
      break;
    }
    case LeftWith::Updater: {
      auto* w = openAs<windowUpdater>("Updater", window);
      ASSERT_NE(w, nullptr);
      fw::SetMessageBoxHandler([](const QString&) {});
      w->buttonUpdate()->Pressed.AddHandler([&pressedFirst] { ++pressedFirst; });
      QFile file(files_.filePath(QStringLiteral("digested")));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(4096, 'u'));
      file.close();
      // The file dialog: a dialog of its own while it shows.
      fw::OpenDialog::SetAnswerer([this, w](const fw::OpenDialog&) {
        dialogOver(w);
        return fw::FolderItem::FromPath(files_.filePath(QStringLiteral("digested")));
      });
      realinput::Click(w->digestSelectButton(), {20, 10});
      // The window manager gives the window back as the dialog goes; the
      // digest's end waits for the event loop.
      realinput::Activate(w);
      ASSERT_FALSE(w->digestSelectButton()->Enabled()) << "the digest runs";
      state = [w] { return w->digestSelectedLabel()->Text() + QString::number(w->TabPanel1()->SelectedPanelIndex()); };
      break;
    }
  }
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Focus(), nullptr) << "no control";
  ASSERT_NO_FATAL_FAILURE(awayAndBack(window, c.away, openDialog));
  EXPECT_EQ(window->Focus(), nullptr);
  const QString before = state();
  realinput::Key(window, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  realinput::Key(window, Qt::Key_M, Qt::NoModifier, kLetter);
  realinput::Key(window, Qt::Key_Down);
  EXPECT_EQ(window->Focus(), nullptr);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(pressedFirst, 0) << "the window's first control was pressed";
  if (auto* updater = dynamic_cast<windowUpdater*>(window)) {
    EXPECT_TRUE(waitUntil([updater] { return updater->digestSelectButton()->Enabled(); })) << "the digest ended";
  }
}

std::vector<ActivationRow> activationRows() {
  std::vector<ActivationRow> rows;
  for (LeftWith w : {LeftWith::Accordion, LeftWith::TreeView, LeftWith::TaskList, LeftWith::Updater})
    for (Away away : {Away::OtherWindow, Away::Minimised, Away::ModalDialog}) rows.push_back({w, away});
  return rows;
}

std::string activationRowName(const ::testing::TestParamInfo<ActivationRow>& info) {
  static const char* const windows[] = {"Accordion", "TreeView", "TaskList", "Updater"};
  static const char* const aways[] = {"OtherWindow", "Minimised", "ModalDialog"};
  return std::string(windows[int(info.param.window)]) + "_" + aways[int(info.param.away)];
}

INSTANTIATE_TEST_SUITE_P(Activations, NoControlThroughActivation, ::testing::ValuesIn(activationRows()),
                         activationRowName);

}  // namespace
