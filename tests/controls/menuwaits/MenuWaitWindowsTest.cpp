// The same waits in the demonstration windows, opened from their cards and
// used with real presses: the Grid window's colour cell and the Accordion
// window's swatch strip ask the platform's colour dialog over the window,
// the scheduling calendar window's Print the printer dialog. While the
// dialog is up the window closes (then the dialog is answered, or
// dismissed): the program goes on and the window's control is gone with
// it. The guard: the dialog answered with nothing closed does its work.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/wndAccordion.h"
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopButton.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

#include <QColorDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

// Named: the folder's files build as one unit beside the controls' table.
namespace windowwaits {

enum class Way { Chosen, ClosedThenChosen, ClosedThenDismissed };

const char* Name(Way w) {
  switch (w) {
    case Way::Chosen: return "Chosen";
    case Way::ClosedThenChosen: return "ClosedThenChosen";
    case Way::ClosedThenDismissed: break;
  }
  return "ClosedThenDismissed";
}

class MenuWaitWindow;

// A press and its release at p, no release once the press has deleted the
// control (the grid's cell asks on the press).
void PressAndRelease(QWidget* w, QPointF p) {
  QPointer<QWidget> held(w);
  testinput::Hover(w, p);
  if (held) testinput::Press(w, p);
  if (held) testinput::Release(w, p);
}

// A window opened from its card, its control, the press that opens the
// dialog, how the dialog is answered and whether its work was done.
struct Opened {
  fw::DesktopWindow* window = nullptr;
  QWidget* control = nullptr;
  std::function<void()> open;
  std::function<void(QWidget*)> answer;
  std::function<bool()> done;
};

struct WindowCase {
  const char* name;
  std::function<Opened(MenuWaitWindow&)> open;
};

struct WindowRow {
  WindowCase c;
  Way way;
  friend void PrintTo(const WindowRow& r, std::ostream* os) { *os << r.c.name << "/" << Name(r.way); }
};

// The colour dialog answered with this colour.
const QColor kChosen(10, 20, 30);

void ChooseColour(QWidget* w) {
  if (auto* dialog = qobject_cast<QColorDialog*>(w)) {
    dialog->setCurrentColor(kChosen);
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
  }
}

class MenuWaitWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowRow> {
 public:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    // The Accordion window's files page lists the program's folder: one of the test's own.
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ExecutableFile, scratch.filePath(QStringLiteral("program")));
    auto classes = GridDemos::WindowClasses();
    for (auto& c : PanelDemos::WindowClasses()) classes.push_back(c);
    for (auto& c : SchedulingCalendarDemos::WindowClasses()) classes.push_back(c);
    SetUpWith(classes);
  }
  void TearDown() override {
    delete timers;
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ExecutableFile, QString());
  }
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  QTemporaryDir scratch;
  QObject* timers = new QObject;
};

// ---- The windows ---------------------------------------------------------------------------

Opened GridColourCell(MenuWaitWindow& t) {
  auto* w = t.OpenDemo<wndGrid>(QStringLiteral("Grid"));
  if (!w) return {};
  t.settle();
  KestovaGrid* grid = w->ggDemo();
  const KestovaGrid::ColumnRef column = grid->GetColumnByID(QStringLiteral("color"));
  const KestovaGrid::RowRef row = grid->GetRow(0);
  const KestovaGrid::RowRef first = grid->GetRow(grid->ScrollPositionY());
  EXPECT_TRUE(column && row && row->Bounds && first && first->Bounds) << "the colour cell is laid out";
  if (!column || !row || !row->Bounds || !first || !first->Bounds) return {};
  const double s = grid->ScaleFactor();
  const double left = double(grid->GetColumnLeft(column)) + double(grid->ScrollPositionX());
  const QPointF p((left + double(grid->GetColumnWidth(column)) / 2) / s,
                  row->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight()) + row->Bounds->Height / 2);
  return {w, grid, [grid, p] { PressAndRelease(grid, p); }, ChooseColour, [row] {
            return row->Value(QStringLiteral("color")).ColorValue() == fw::Color::FromQColor(kChosen);
          }};
}

Opened AccordionSwatch(MenuWaitWindow& t) {
  auto* w = t.OpenDemo<wndAccordion>(QStringLiteral("Accordion"));
  if (!w) return {};
  t.settle();
  KestovaAccordion* accordion = w->gaMain();
  const KestovaAccordion::ItemRef item = accordion->Item(0);
  EXPECT_FALSE(item->Tag.IsNil()) << "the first section has its swatch";
  // The swatch's strip at the header's right.
  const QPointF p(accordion->Width() - 22, double(item->Y) / accordion->ScaleFactor() + 10);
  return {w, accordion,
          [accordion, p] { PressAndRelease(accordion, p); },
          ChooseColour, [item] { return item->Tag.ColorValue() == fw::Color::FromQColor(kChosen); }};
}

Opened CalendarPrint(MenuWaitWindow& t) {
  auto* w = t.OpenDemo<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
  if (!w) return {};
  t.settle();
  QWidget* button = w->buttonPrint()->findChild<QPushButton*>();
  EXPECT_TRUE(button);
  const QString pdf = t.scratch.filePath(QStringLiteral("printed.pdf"));
  return {w, w->calendar(), [button] { PressAndRelease(button, {20, 10}); },
          [pdf](QWidget* modal) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
              dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
              dialog->printer()->setOutputFileName(pdf);
              dialog->done(QDialog::Accepted);
            }
          },
          [pdf] { return QFile(pdf).size() > 0; }};
}

// ---- The table ----------------------------------------------------------------------------------

TEST_P(MenuWaitWindow, TheWindowClosedUnderItsDialogTakesItsControlAndTheProgramGoesOn) {
  const WindowRow& row = GetParam();
  const Opened o = row.c.open(*this);
  ASSERT_TRUE(o.window && o.control && o.open);
  QPointer<fw::DesktopWindow> window(o.window);
  QPointer<QWidget> control(o.control);
  const Way way = row.way;
  bool wasUp = false;
  // The dialog's own loop runs the poll once it is up.
  auto* poll = new QTimer(timers);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [this, poll, window, control, way, answer = o.answer, &wasUp] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    poll->stop();
    wasUp = true;
    if (way == Way::Chosen) return answer(modal);
    if (window) window->Close();
    // Once the control has closed with its window (or a bound has passed).
    auto* gone = new QTimer(timers);
    gone->setInterval(5);
    const auto act = [gone, control, modal, way, answer, since = QElapsedTimer()]() mutable {
      if (!since.isValid()) since.start();
      if (control && !fw::Closed(control) && since.elapsed() < testmenu::kBoundMilliseconds) return;
      gone->stop();
      gone->deleteLater();
      if (!modal) return;
      if (way == Way::ClosedThenChosen) answer(modal);
      else modal->close();
    };
    QObject::connect(gone, &QTimer::timeout, gone, act);
    gone->start();
  });
  poll->start();

  o.open();
  settle();
  EXPECT_TRUE(wasUp) << "the dialog was shown";
  if (way == Way::Chosen) {
    EXPECT_TRUE(control) << "the control stays";
    EXPECT_TRUE(o.done()) << "the dialog's answer did its work";
  } else {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(control) << "the control went with its window, once the press was through";
    EXPECT_FALSE(QApplication::activeModalWidget()) << "no dialog left up";
  }
}

std::vector<WindowRow> Rows() {
  static const std::vector<WindowCase> cases{
      {"GridColourCell", GridColourCell},
      {"AccordionSwatch", AccordionSwatch},
      {"CalendarPrint", CalendarPrint},
  };
  std::vector<WindowRow> rows;
  for (const WindowCase& c : cases)
    for (Way w : {Way::Chosen, Way::ClosedThenChosen, Way::ClosedThenDismissed}) rows.push_back({c, w});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuWaitWindow, ::testing::ValuesIn(Rows()), [](const auto& info) {
  return std::string(info.param.c.name) + "_" + Name(info.param.way);
});

}  // namespace windowwaits
