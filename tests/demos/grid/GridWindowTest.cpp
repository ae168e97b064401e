// The data grid window opened from its card: its frame, grids and opening
// rows, the cell formats and drawing, the cell clicks, the two grids kept in
// step, editing and the context menu, the three buttons, and its pixels.

#include "app/shell/MainMenuBar.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/grid/KestovaGrid.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/shared/gridRowRect.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "framework/values/DateTime.h"
#include "framework/values/Text.h"
#include "tests/controls/grid/DrawnSelection.h"
#include "tests/controls/grid/DropMarker.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Input.h"
#include "tests/support/LocalZone.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

using namespace testinput;
using RowRef = KestovaGrid::RowRef;
using ColumnRef = KestovaGrid::ColumnRef;

namespace {

constexpr int kHeader = 74;
// Noon on 15 December 2026 in the zone the test runs in: the grid reads the
// day of the month in the local zone, so the day is pinned there, not in UTC
// (12:00 UTC is already the 16th east of +12).
int64_t Today15December() { return kestova::test::LocalNanoseconds(2026, 12, 15, 12); }

class GridWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    clock_.Clock().UnixNanoseconds(Today());
    fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) -> const fw::MessageDialogButton* {
      asked << d.Title() + QLatin1Char('|') + d.Message() + QLatin1Char('|') + d.ActionButton().Caption() +
                   QLatin1Char('|') + d.CancelButton().Caption();
      icons.push_back(d.IconType());
      return answerNo ? &d.CancelButton() : &d.ActionButton();
    });
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
      QStringList items;
      fw::Ref<fw::DesktopMenuItem> chosen;
      for (int i = 0; i < menu.Count(); ++i) {
        const fw::Ref<fw::DesktopMenuItem> item = menu.MenuAt(i);
        items << (item->Enabled() ? QString() : QStringLiteral("~")) + item->Text();
        if (item->Text() == choice) chosen = item;
      }
      menus.push_back(items);
      return chosen;
    });
    previousColour_ = fw::SetColorDialogAnswerer([this](fw::Color, const QString& prompt, bool) {
      messages << QStringLiteral("colour: ") + prompt;
      return std::optional<fw::Color>();
    });
    SetUpWith(GridDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    w = OpenFromCard<wndGrid>(QStringLiteral("Grid"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    settle();
    demo = w->ggDemo();
    frozen = w->ggFrozen();
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::MessageDialog::SetAnswerer(nullptr);
    fw::SetMessageBoxHandler(previousBox_);
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    fw::SetColorDialogAnswerer(previousColour_);
  }

  virtual int64_t Today() const { return Today15December(); }
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // Every row at the grids' own row height, so rows stand 40 points apart.
  void uniformRows() {
    for (int64_t i = 0; i < demo->RowCount(); ++i) demo->GetRow(i)->Height = -1;
    demo->LockUpdate(false);
    frozen->LockUpdate(false);
    settle();
  }
  // The middle of a cell in the grid's points; the row must be in view.
  static QPointF cell(KestovaGrid* g, int64_t index, const QString& id) {
    const double s = g->ScaleFactor();
    const ColumnRef column = g->GetColumnByID(id);
    const RowRef row = g->GetRow(index);
    const RowRef first = g->GetRow(g->ScrollPositionY());
    EXPECT_TRUE(column && row && row->Bounds && first && first->Bounds);
    if (!column || !row || !row->Bounds || !first || !first->Bounds) return {};
    const double x =
        (double(g->GetColumnLeft(column)) + double(g->GetColumnWidth(column)) / 2 + double(g->ScrollPositionX())) / s;
    const double y = row->Bounds->Top - first->Bounds->Top + double(g->HeaderHeight()) + row->Bounds->Height / 2;
    return {x, y};
  }
  void clickCell(KestovaGrid* g, int64_t index, const QString& id) {
    Click(g, cell(g, index, id));
    settle();
  }
  static QStringList numbers(KestovaGrid* g) {
    QStringList n;
    for (int64_t i = 0; i < g->RowCount(); ++i) n << g->GetRow(i)->Value(QStringLiteral("num")).ToString();
    return n;
  }
  static std::vector<int64_t> selected(KestovaGrid* g) {
    std::vector<int64_t> at;
    for (const RowRef& r : g->SelectedRows()) at.push_back(g->GetRowIndex(r));
    return at;
  }
  // The cell's text as the window formats it, with the colour and weight set.
  struct Formatted {
    bool handled = false;
    QString text;
    fw::Color colour;
    bool bold = false;
  };
  Formatted format(const QString& id, const fw::Variant& value) {
    auto picture = fw::New<fw::Picture>(60, 30);
    fw::Graphics& g = picture->Graphics();
    g.DrawingColor(fw::Color::RGB(1, 2, 3));
    g.Bold(false);
    Formatted f;
    f.handled = demo->FormatCellValue(g, demo->GetRow(0), demo->GetColumnByID(id), value, f.text);
    f.colour = g.DrawingColor();
    f.bold = g.Bold();
    return f;
  }
  // The window at the program's scale factor (QT_SCALE_FACTOR): the screen's
  // own factor stays 1, so the grids keep the scale they laid out for.
  QImage shot() {
    settle();
    return demotest::RenderWindow(w, 1);
  }

  kestova::test::FakeClockScope clock_;
  wndGrid* w = nullptr;
  KestovaGrid* demo = nullptr;
  KestovaGrid* frozen = nullptr;
  QStringList asked;
  std::vector<fw::MessageDialog::IconTypes> icons;
  QStringList messages;
  std::vector<QStringList> menus;
  QString choice;
  bool answerNo = false;

 private:
  fw::MessageBoxHandler previousBox_;
  fw::ColorDialogAnswerFunction previousColour_;
};

}  // namespace

// ---- Opening ---------------------------------------------------------------------------------

TEST_F(GridWindow, OpensWithItsFrameAndBothGridsFromTheSameRows) {
  EXPECT_EQ(w->Title(), "Grid");
  EXPECT_EQ(w->Width(), 1028);
  EXPECT_EQ(w->Height(), 494 + kHeader);
  EXPECT_EQ(frozen->Left(), 267);
  EXPECT_EQ(frozen->Top(), 20 + kHeader);
  EXPECT_EQ(frozen->Width(), 50);
  EXPECT_EQ(frozen->Height(), 454);
  EXPECT_EQ(demo->Left(), 317);
  EXPECT_EQ(demo->Top(), 20 + kHeader);
  // The scroll bars take their room from the grid's designed area.
  const int barW =
      demo->ScrollbarVertical() && demo->ScrollbarVertical()->Visible() ? demo->ScrollbarVertical()->Width() : 0;
  const int barH =
      demo->ScrollbarHorizontal() && demo->ScrollbarHorizontal()->Visible() ? demo->ScrollbarHorizontal()->Height() : 0;
  EXPECT_EQ(demo->Width() + barW, 691);
  EXPECT_EQ(demo->Height() + barH, 454);

  ASSERT_EQ(demo->RowCount(), 51);
  ASSERT_EQ(frozen->RowCount(), 51);
  int checked = 0, unchecked = 0;
  for (int64_t i = 0; i < 51; ++i) {
    const RowRef row = demo->GetRow(i);
    EXPECT_EQ(row.get(), frozen->GetRow(i).get()) << i;
    EXPECT_EQ(row->Tag, row->Value(QStringLiteral("num"))) << i;
    if (i < 50) {
      EXPECT_EQ(row->Value(QStringLiteral("name")).ToString(), QStringLiteral("Item Number %1").arg(i + 1));
      EXPECT_EQ(row->Value(QStringLiteral("remove")).As<fw::Picture>().get(), w->pIcon_remove().get());
      (row->Value(QStringLiteral("check")).BooleanValue() ? checked : unchecked)++;
      EXPECT_EQ(row->Value(QStringLiteral("date")).Kind(), fw::Variant::Kinds::Date);
      EXPECT_EQ(row->Value(QStringLiteral("currency")).Kind(), fw::Variant::Kinds::Currency);
      EXPECT_EQ(row->Value(QStringLiteral("password")).ToString(), QString(5, QChar(0x25CF)));
    }
  }
  EXPECT_EQ(checked, 25);
  EXPECT_EQ(unchecked, 25);
  const RowRef last = demo->GetRow(50);
  EXPECT_EQ(last->Height, 200);
  EXPECT_EQ(last->Value(QStringLiteral("num")), fw::Variant(0));
  EXPECT_EQ(last->Value(QStringLiteral("name")).ToString(),
            QStringLiteral("This line is really really really really long, and has a line") + fw::EndOfLine() +
                QStringLiteral("break."));
  for (const char* absent : {"color", "currency", "double", "type", "remove", "password"})
    EXPECT_FALSE(last->HasKey(QString::fromLatin1(absent))) << absent;

  QStringList titles;
  for (int64_t i = 0; i < demo->ColumnCount(); ++i) titles << demo->Column(i)->Title();
  EXPECT_EQ(titles, (QStringList{"Name", "Name 2", "Check", "Color", "Date", "Cost", "Weight", "Type", "X",
                                 "% Complete", "Password"}));
  ASSERT_EQ(frozen->ColumnCount(), 1);
  EXPECT_EQ(frozen->Column(0)->Title(), "#");
  EXPECT_EQ(w->btnAddData()->Caption(), "Add Random Data");
  EXPECT_EQ(w->btnRemData()->Caption(), "RemoveAllRows()");
  EXPECT_EQ(w->btnExcessive()->Caption(), "Load 50,000 Rows");
  const std::pair<fw::DesktopUIControl*, int> tabOrder[] = {
      {demo, 6},   {w->dtpEmbed(), 0},     {w->chkEmbed(), 2},  {w->btnAddData(), 3}, {w->btnRemData(), 4},
      {frozen, 5}, {w->btnExcessive(), 8}, {w->TextField1(), 9}};
  for (const auto& [control, index] : tabOrder) EXPECT_EQ(control->TabIndex(), index) << control->Name().toStdString();
  ASSERT_TRUE(w->pIcon_remove());
  EXPECT_EQ(w->pIcon_remove()->Width(), 48);
  EXPECT_EQ(w->pIcon_remove()->Height(), 48);
}

// Noon on 15 February 2026 in the local zone.
class GridWindowInFebruary : public GridWindow {
 protected:
  int64_t Today() const override { return kestova::test::LocalNanoseconds(2026, 2, 15, 12); }
};

// Days of 29 to 31 roll into March, as the classic date's day does.
TEST_F(GridWindowInFebruary, ADayPastTheMonthsEndRollsIntoTheNextMonth) {
  for (int64_t i = 0; i < 50; ++i) {
    const fw::Ref<fw::DateTime> date = demo->GetRow(i)->Value(QStringLiteral("date")).As<fw::DateTime>();
    ASSERT_TRUE(date);
    EXPECT_EQ(date->Year(), 2026);
    EXPECT_TRUE((date->Month() == 2 && date->Day() <= 28) || (date->Month() == 3 && date->Day() <= 3))
        << date->SQLDate().toStdString();
  }
}

TEST_F(GridWindow, TheEmbeddedControlsShowOnlyOnceTheLastRowScrollsIn) {
  shot();
  EXPECT_FALSE(w->chkEmbed()->Visible());
  EXPECT_FALSE(w->dtpEmbed()->Visible());
  ASSERT_NE(w->rowContainer(), nullptr);
  EXPECT_FALSE(w->rowContainer()->Visible());

  demo->ScrollPositionY(50);
  shot();
  ASSERT_TRUE(w->chkEmbed()->Visible());
  ASSERT_TRUE(w->dtpEmbed()->Visible());
  EXPECT_TRUE(w->rowContainer()->Visible());
  EXPECT_EQ(w->chkEmbed()->Parent(), static_cast<fw::ControlParent*>(demo));
  // The check box keeps its size, centred in its cell; the picker fills its.
  const double s = demo->ScaleFactor();
  const ColumnRef check = demo->GetColumnByID(QStringLiteral("check"));
  const ColumnRef date = demo->GetColumnByID(QStringLiteral("date"));
  EXPECT_EQ(w->chkEmbed()->Width(), 13);
  EXPECT_EQ(w->chkEmbed()->Height(), 13);
  const double checkMiddle = (double(demo->GetColumnLeft(check)) + double(demo->GetColumnWidth(check)) / 2) / s;
  EXPECT_NEAR(w->chkEmbed()->Left() + 6.5, demo->Left() + checkMiddle, 2.0);
  EXPECT_NEAR(w->chkEmbed()->Top() + 6.5, demo->Top() + 30 + 100, 2.0);
  EXPECT_NEAR(w->dtpEmbed()->Width(), double(demo->GetColumnWidth(date)) / s, 2.0);
  EXPECT_NEAR(w->dtpEmbed()->Height(), 200, 2.0);
}

// The embedded check box, smaller than the style's box, draws its whole frame
// in its 13 points: a line of the frame's grey along each of its four edges.
TEST_F(GridWindow, TheEmbeddedCheckBoxShowsItsWholeFrame) {
  demo->ScrollPositionY(50);
  shot();
  ASSERT_TRUE(w->chkEmbed()->Visible());
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "clear");
    w->chkEmbed()->Value(ticked);
    settle();
    const QImage box = kestova::test::Render(w->chkEmbed(), 1);
    ASSERT_EQ(box.width(), int(13 * demo->ScaleFactor()));
    // Darker than the white field and light fill, lighter than the tick.
    const auto frame = [](QColor c) { return c.value() < 215 && c.value() > 90; };
    const int last = box.width() - 1;
    const auto share = [&](bool column, int at) {
      int n = 0;
      for (int i = 0; i <= last; ++i) n += frame(box.pixelColor(column ? at : i, column ? i : at)) ? 1 : 0;
      return double(n) / box.width();
    };
    EXPECT_GT(share(true, 0), 0.6) << "left";
    EXPECT_GT(share(false, 0), 0.6) << "top";
    EXPECT_GT(share(true, last), 0.6) << "right";
    EXPECT_GT(share(false, last), 0.6) << "bottom";
  }
}

// ---- Formats ---------------------------------------------------------------------------------

struct FormatCase {
  const char* name;
  const char* column;
  fw::Variant value;
  bool handled;
  const char* text;
  fw::Color colour;  // (1, 2, 3): left as the grid set it
  bool bold;
};

class GridFormat : public GridWindow, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(GridFormat, FormatsTheValueByItsColumn) {
  const FormatCase& c = GetParam();
  const Formatted f = format(QString::fromLatin1(c.column), c.value);
  EXPECT_EQ(f.handled, c.handled);
  if (c.handled) {
    EXPECT_EQ(f.text, QString::fromUtf8(c.text));
  }
  EXPECT_EQ(f.colour, c.colour);
  EXPECT_EQ(f.bold, c.bold);
}

const fw::Color kGrid = fw::Color::RGB(1, 2, 3);
const fw::Color kDarkRed = fw::Color::RGB(180, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, GridFormat,
    ::testing::Values(
        FormatCase{"Cost", "currency", fw::Variant::Currency(1234.5), true, "$1,234.50", kGrid, false},
        FormatCase{"NegativeCost", "currency", fw::Variant::Currency(-3), true, "($3.00)", kDarkRed, true},
        FormatCase{"ZeroCost", "currency", fw::Variant::Currency(0), true, "--", kGrid, false},
        FormatCase{"Weight", "double", fw::Variant(50.0), true, "50.00 lbs", kGrid, false},
        FormatCase{"HeavyWeight", "double", fw::Variant(50.01), true, "HEAVY", fw::Color::RGB(255, 0, 0), true},
        FormatCase{"CheckFalse", "check", fw::Variant(false), true, "No", kGrid, false},
        FormatCase{"CheckTrue", "check", fw::Variant(true), false, "", kGrid, false},
        FormatCase{"BlueIsh", "color", fw::Variant(fw::Color::RGB(10, 20, 30)), true, "Blue-ish",
                   fw::Color::RGB(0, 0, 255), false},
        FormatCase{"BlueEqualsRed", "color", fw::Variant(fw::Color::RGB(30, 20, 30)), false, "", kGrid, false},
        FormatCase{"Nil", "currency", fw::Variant(), false, "", kGrid, false},
        FormatCase{"OtherColumn", "name", fw::Variant(QStringLiteral("x")), false, "", kGrid, false}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(GridWindow, ADayBeforeTodaysReadsInDarkRedBracketsTodaysAsTheGridHasIt) {
  const auto earlier = fw::Variant::Date(fw::New<fw::DateTime>(2026, 12, 3, 12, 0));
  const Formatted marked = format(QStringLiteral("date"), earlier);
  EXPECT_TRUE(marked.handled);
  EXPECT_EQ(marked.text, QStringLiteral("(") + earlier.ToString() + QStringLiteral(")"));
  EXPECT_EQ(marked.colour, kDarkRed);
  // Only the day of the month counts: an earlier month with a later day is not marked.
  for (const auto& date : {fw::New<fw::DateTime>(2026, 12, 15, 8, 0), fw::New<fw::DateTime>(2026, 11, 20, 8, 0)}) {
    const Formatted f = format(QStringLiteral("date"), fw::Variant::Date(date));
    EXPECT_FALSE(f.handled) << date->SQLDate().toStdString();
    EXPECT_EQ(f.colour, kGrid);
  }
}

TEST_F(GridWindow, OnlyTheFirstRowDrawsItsNameItselfOnOneLine) {
  const ColumnRef name = demo->GetColumnByID(QStringLiteral("name"));
  auto picture = fw::New<fw::Picture>(200, 80);
  // The long two-line name stands first once the rows above it are gone.
  EXPECT_FALSE(demo->DrawCellText(demo->GetRow(50), name, picture->Graphics()));
  EXPECT_TRUE(demo->DrawCellText(demo->GetRow(0), name, picture->Graphics()));
  demo->MoveRow(50, 0);
  auto drawn = fw::New<fw::Picture>(200, 80);
  fw::Graphics& g = drawn->Graphics();
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  ASSERT_TRUE(demo->DrawCellText(demo->GetRow(0), name, g));
  // One line: nothing drawn in the lower half of the cell.
  const QImage image = drawn->ToQImage();
  int inked = 0, lowHalf = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) {
        ++inked;
        if (y > 55) ++lowHalf;
      }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(lowHalf, 0);
}

// ---- Clicks ----------------------------------------------------------------------------------

TEST_F(GridWindow, ACheckClickTogglesButNotWithShiftOrControlHeld) {
  uniformRows();
  const RowRef row = demo->GetRow(1);
  EXPECT_EQ(row->Value(QStringLiteral("check")), fw::Variant(false));
  clickCell(demo, 1, QStringLiteral("check"));
  EXPECT_EQ(row->Value(QStringLiteral("check")), fw::Variant(true));
  for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier}) {
    Modifiers m(held);
    clickCell(demo, 1, QStringLiteral("check"));
    EXPECT_EQ(row->Value(QStringLiteral("check")), fw::Variant(true)) << int(held);
  }
}

TEST_F(GridWindow, TheLastRowsCheckCellTogglesTheEmbeddedCheckBox) {
  demo->ScrollPositionY(50);
  shot();
  const QPointF middle = cell(demo, 50, QStringLiteral("check"));
  // Beside the check box, inside its cell.
  Click(demo, middle + QPointF(0, 50));
  settle();
  EXPECT_TRUE(w->chkEmbed()->Value());
}

TEST_F(GridWindow, AColourClickAsksAndACancelChangesNothing) {
  uniformRows();
  const fw::Variant before = demo->GetRow(0)->Value(QStringLiteral("color"));
  clickCell(demo, 0, QStringLiteral("color"));
  EXPECT_EQ(messages, QStringList{"colour: Select a Color"});
  EXPECT_EQ(demo->GetRow(0)->Value(QStringLiteral("color")), before);
}

TEST_F(GridWindow, ATypeClickOffersTheThreeTypesAndType2DrawsAGreenCross) {
  uniformRows();
  choice = QStringLiteral("Type 2");
  clickCell(demo, 0, QStringLiteral("type"));
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], (QStringList{"Type 1", "Type 2", "Type 3"}));
  EXPECT_EQ(demo->GetRow(0)->Value(QStringLiteral("type")).ToString(), "Type 2");
  choice.clear();
  clickCell(demo, 0, QStringLiteral("type"));  // dismissed
  EXPECT_EQ(demo->GetRow(0)->Value(QStringLiteral("type")).ToString(), "Type 2");
}

TEST_F(GridWindow, ARemoveClickAsksAndYesTakesTheRowFromBothGrids) {
  uniformRows();
  const RowRef second = demo->GetRow(1);
  answerNo = true;
  clickCell(demo, 1, QStringLiteral("remove"));
  EXPECT_EQ(asked, QStringList{"Remove Row|Are you sure you wish to remove this row?|Yes|No"});
  EXPECT_EQ(icons, std::vector<fw::MessageDialog::IconTypes>{fw::MessageDialog::IconTypes::Question});
  EXPECT_EQ(demo->RowCount(), 51);
  answerNo = false;
  clickCell(demo, 1, QStringLiteral("remove"));
  EXPECT_EQ(demo->RowCount(), 50);
  EXPECT_EQ(frozen->RowCount(), 50);
  EXPECT_EQ(demo->GetRowIndex(second), -1);
  EXPECT_EQ(frozen->GetRowIndex(second), -1);
  EXPECT_EQ(numbers(frozen), numbers(demo));
}

// The X cell's press removes its row (Yes) and answers False: the grid
// selects nothing for it and raises nothing more for it; the selection
// before stays, in both grids.
TEST_F(GridWindow, AnXCellAnsweredYesLeavesTheRemovedRowOutOfEverySelection) {
  uniformRows();
  realinput::Click(demo, cell(demo, 5, QStringLiteral("name2")));
  settle();
  const RowRef fifth = demo->GetRow(5), second = demo->GetRow(1);
  ASSERT_EQ(demo->SelectedRows(), std::vector<RowRef>{fifth});
  std::vector<std::string> raised;
  demo->RowClick.AddHandler([&](const RowRef& r) { raised.push_back("RowClick " + std::to_string(r == second)); });
  demo->SelectionChanged.AddHandler([&] { raised.push_back("SelectionChanged"); });
  realinput::Click(demo, cell(demo, 1, QStringLiteral("remove")));
  settle();
  ASSERT_EQ(demo->GetRowIndex(second), -1);
  EXPECT_EQ(raised, std::vector<std::string>{"RowClick 1"});
  EXPECT_EQ(demo->SelectedRows(), std::vector<RowRef>{fifth});
  EXPECT_EQ(frozen->SelectedRows(), std::vector<RowRef>{fifth});
}

// A row selected, another row's X cell (or colour cell) pressed with the
// real question (or colour dialog) up, the release let go while it is up
// and "No" (or Cancel) clicked: both grids draw the pressed row selected,
// and after Down both draw the next row alone.
struct QuestionCase {
  const char* name;
  const char* cell;
  const char* button;  // what is clicked in the dialog
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class GridWindowQuestion : public GridWindow, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(GridWindowQuestion, BothGridsDrawTheSelectionAsItStandsThenDownMovesIt) {
  const QuestionCase& c = GetParam();
  uniformRows();
  fw::MessageDialog::SetAnswerer(nullptr);
  fw::SetColorDialogAnswerer(nullptr);
  const fw::Color highlight = fw::Color::HighlightColor();
  const QRgb selected = qRgb(highlight.Red(), highlight.Green(), highlight.Blue());
  realinput::Click(demo, cell(demo, 5, QStringLiteral("name2")));
  settle();
  ASSERT_EQ(gridtest::DrawnIn(demo, selected), std::vector<int64_t>{5});
  ASSERT_EQ(gridtest::DrawnIn(frozen, selected), std::vector<int64_t>{5});

  const QPointF pressed = cell(demo, 1, QString::fromLatin1(c.cell));
  bool answered = false;
  QTimer* poll = new QTimer(w);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    realinput::Release(demo, pressed);  // the dialog's window has it
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String(c.button)) {
        realinput::Click(b, QPointF(b->width() / 2.0, b->height() / 2.0));
        answered = true;
        break;
      }
  });
  poll->start();
  realinput::Move(demo, pressed);
  realinput::Press(demo, pressed);
  settle();
  ASSERT_TRUE(answered) << "no dialog with " << c.button;
  ASSERT_EQ(demo->RowCount(), 51);
  EXPECT_EQ(gridtest::DrawnIn(demo, selected), std::vector<int64_t>{1});
  EXPECT_EQ(gridtest::DrawnIn(frozen, selected), std::vector<int64_t>{1});

  if (!demo->HasFocus()) realinput::Activate(demo);
  ASSERT_TRUE(kestova::test::WaitFor([this] { return demo->HasFocus(); }, 5000));
  realinput::Key(demo, Qt::Key_Down);
  settle();
  EXPECT_EQ(demo->SelectedRows(), std::vector<RowRef>{demo->GetRow(2)});
  EXPECT_EQ(gridtest::DrawnIn(demo, selected), std::vector<int64_t>{2});
  EXPECT_EQ(gridtest::DrawnIn(frozen, selected), std::vector<int64_t>{2});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GridWindowQuestion,
                         ::testing::Values(QuestionCase{"RemoveRowAnsweredNo", "remove", "No"},
                                           QuestionCase{"ColourDialogCancelled", "color", "Cancel"}),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

// Mended: the frozen grid loses the same row object, not the row at the
// main grid's index of it.
TEST_F(GridWindow, RemovingARowOnlyTheMainGridHoldsLeavesTheFrozenGridAlone) {
  w->btnAddData()->Press();
  ASSERT_EQ(demo->RowCount(), 101);
  // Sorted by name, the new rows mix with the old ones.
  demo->SortData(demo->GetColumnByID(QStringLiteral("name")));
  frozen->SortData(demo->GetColumnByID(QStringLiteral("name")));
  uniformRows();
  int64_t fresh = -1;
  for (int64_t i = 0; i < demo->RowCount() && fresh < 0; ++i)
    if (frozen->GetRowIndex(demo->GetRow(i)) < 0) fresh = i;
  ASSERT_GE(fresh, 0);
  demo->ScrollPositionY(fresh);
  const QStringList frozenBefore = numbers(frozen);
  clickCell(demo, fresh, QStringLiteral("remove"));
  EXPECT_EQ(demo->RowCount(), 100);
  EXPECT_EQ(frozen->RowCount(), 51);
  EXPECT_EQ(numbers(frozen), frozenBefore);
}

TEST_F(GridWindow, ADoubleClickEditsOnlyTheTextColumns) {
  uniformRows();
  for (const char* id : {"name", "name2", "password", "check", "currency", "type"}) {
    DoubleClick(demo, cell(demo, 2, QString::fromLatin1(id)));
    settle();
    const bool editing = demo->EditingColumn() && demo->EditingColumn()->ID == QLatin1String(id);
    EXPECT_EQ(editing, QByteArray(id) == "name" || QByteArray(id) == "name2" || QByteArray(id) == "password") << id;
    demo->EditCancel();
  }
}

// ---- In step ---------------------------------------------------------------------------------

TEST_F(GridWindow, ScrollingEitherGridShowsTheSameFirstRowInTheOther) {
  demo->ScrollPositionY(12);
  EXPECT_EQ(frozen->ScrollPositionY(), 12);
  EXPECT_EQ(frozen->ScrollPositionX(), 0);
  demo->ScrollPositionX(-40);
  EXPECT_EQ(frozen->ScrollPositionX(), 0);
  const int64_t x = demo->ScrollPositionX();
  Wheel(frozen, QPointF(25, 100), QPoint(0, -120));
  settle();
  EXPECT_GT(frozen->ScrollPositionY(), 12);
  EXPECT_EQ(demo->ScrollPositionY(), frozen->ScrollPositionY());
  EXPECT_EQ(demo->ScrollPositionX(), x);
}

TEST_F(GridWindow, SortingTheMainGridOrdersTheFrozenGridAndClearsItsMark) {
  // The last row has no cost, and the grid sorts only by a value every row has.
  demo->ScrollPositionY(50);
  shot();
  clickCell(demo, 50, QStringLiteral("remove"));
  ASSERT_EQ(demo->RowCount(), 50);
  demo->ScrollPositionY(0);
  frozen->Column(0)->SortDirection(KestovaGridColumn::SortDirections::Ascending);
  demo->SetFocus();
  settle();
  const ColumnRef cost = demo->GetColumnByID(QStringLiteral("currency"));
  const double s = demo->ScaleFactor();
  Click(demo, QPointF((double(demo->GetColumnLeft(cost)) + double(demo->GetColumnWidth(cost)) / 2) / s, 15));
  settle();
  ASSERT_EQ(cost->SortDirection(), KestovaGridColumn::SortDirections::Ascending);
  EXPECT_EQ(numbers(frozen), numbers(demo));
  EXPECT_EQ(frozen->Column(0)->SortDirection(), KestovaGridColumn::SortDirections::Unsorted);
  for (int64_t i = 1; i < demo->RowCount(); ++i)
    EXPECT_LE(demo->GetRow(i - 1)->Value(QStringLiteral("currency")).DoubleValue(),
              demo->GetRow(i)->Value(QStringLiteral("currency")).DoubleValue());

  // The frozen grid, sorted by "#", orders the main grid by number.
  const ColumnRef num = frozen->Column(0);
  num->SortDirection(KestovaGridColumn::SortDirections::Ascending);
  frozen->SortData(num);
  frozen->Sorted(num);
  EXPECT_EQ(numbers(demo), numbers(frozen));
  EXPECT_EQ(numbers(demo).first(), "1");
  EXPECT_EQ(cost->SortDirection(), KestovaGridColumn::SortDirections::Unsorted);
}

struct DragCase {
  const char* name;
  bool fromFrozen;
  int64_t from, onto;  // the pressed row and the row the pointer is held over
  int64_t landed;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class GridDrag : public GridWindow, public ::testing::WithParamInterface<DragCase> {};

// The row lands where the marker stood while the button was held, before
// the row it was drawn over, and the same row moves so in the other grid.
TEST_P(GridDrag, ARowLandsAtTheMarkerAndMovesSoInTheOther) {
  const DragCase& c = GetParam();
  uniformRows();
  KestovaGrid* g = c.fromFrozen ? frozen : demo;
  const QString id = c.fromFrozen ? QStringLiteral("num") : QStringLiteral("name2");
  const RowRef moved = demo->GetRow(c.from);
  const fw::Color highlight = fw::Color::HighlightColor();
  const QRgb marker = qRgb(highlight.Red(), highlight.Green(), highlight.Blue());
  realinput::Move(g, cell(g, c.from, id));
  realinput::Press(g, cell(g, c.from, id));
  clock_.Advance(1000);
  realinput::MoveInSteps(g, cell(g, c.from, id), cell(g, c.onto, id));
  settle();
  ASSERT_EQ(gridtest::MarkerSlot(g, marker), c.onto) << "the marker is not drawn over the row under the pointer";
  const RowRef under = g->GetRow(c.onto);
  realinput::Release(g, cell(g, c.onto, id));
  settle();
  EXPECT_EQ(demo->GetRowIndex(moved), c.landed);
  EXPECT_EQ(frozen->GetRowIndex(moved), c.landed);
  EXPECT_EQ(g->GetRowIndex(under), c.landed + 1) << "the row under the marker does not follow the dropped row";
  EXPECT_EQ(numbers(frozen), numbers(demo));
}

INSTANTIATE_TEST_SUITE_P(Cases, GridDrag,
                         ::testing::Values(DragCase{"DownInTheMainGrid", false, 3, 7, 6},
                                           DragCase{"UpInTheMainGrid", false, 7, 3, 3},
                                           DragCase{"DownInTheFrozenGrid", true, 3, 7, 6},
                                           DragCase{"UpInTheFrozenGrid", true, 7, 3, 3}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Scrolled to the end, a row dragged below the last row's bottom edge: the
// marker stands under the last row, and the row lands last in both grids.
class GridDragBelowTheLast : public GridWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(GridDragBelowTheLast, TheRowLandsLastInBothGrids) {
  const bool fromFrozen = GetParam();
  uniformRows();
  demo->ScrollPositionY(45);
  settle();
  KestovaGrid* g = fromFrozen ? frozen : demo;
  ASSERT_EQ(g->ScrollPositionY(), 45);
  const QString id = fromFrozen ? QStringLiteral("num") : QStringLiteral("name2");
  const int64_t last = demo->RowCount() - 1;
  const RowRef moved = demo->GetRow(47);
  const fw::Color highlight = fw::Color::HighlightColor();
  const QRgb marker = qRgb(highlight.Red(), highlight.Green(), highlight.Blue());
  const QPointF from = cell(g, 47, id), below = cell(g, last, id) + QPointF(0, 40);
  ASSERT_LT(below.y(), g->Height()) << "no room below the last row";
  std::vector<std::string> drops;
  g->RowDrop.AddHandler([&](int64_t a, int64_t b) { drops.push_back(std::to_string(a) + " -> " + std::to_string(b)); });
  realinput::Move(g, from);
  realinput::Press(g, from);
  clock_.Advance(1000);
  realinput::MoveInSteps(g, from, below);
  settle();
  ASSERT_EQ(gridtest::MarkerSlot(g, marker), last + 1) << "the marker is not drawn under the last row";
  realinput::Release(g, below);
  settle();
  EXPECT_EQ(drops, std::vector<std::string>{"47 -> " + std::to_string(last)});
  EXPECT_EQ(demo->GetRowIndex(moved), last);
  EXPECT_EQ(frozen->GetRowIndex(moved), last);
  EXPECT_EQ(numbers(frozen), numbers(demo));
}

INSTANTIATE_TEST_SUITE_P(Grids, GridDragBelowTheLast, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "TheFrozenGrid" : "TheMainGrid");
                         });

// Mended: a drag from a row the frozen grid does not have moves nothing there.
TEST_F(GridWindow, ADragFromANewRowMovesNothingInTheFrozenGrid) {
  w->btnAddData()->Press();
  uniformRows();
  const QStringList before = numbers(frozen);
  demo->ScrollPositionY(60);
  shot();
  Press(demo, cell(demo, 60, QStringLiteral("name2")));
  clock_.Advance(1000);
  Drag(demo, cell(demo, 62, QStringLiteral("name2")));
  Release(demo, cell(demo, 62, QStringLiteral("name2")));
  settle();
  // Row 60 held Item 10; it lands before row 62, where the marker stood.
  EXPECT_EQ(demo->GetRow(61)->Value(QStringLiteral("num")).ToString(), "10");
  EXPECT_EQ(numbers(frozen), before);
}

TEST_F(GridWindow, SelectionsOfOneAndSeveralRowsAreMirroredWithoutReentry) {
  uniformRows();
  int demoRaised = 0, frozenRaised = 0;
  demo->SelectionChanged.AddHandler([&] { ++demoRaised; });
  frozen->SelectionChanged.AddHandler([&] { ++frozenRaised; });
  clickCell(demo, 2, QStringLiteral("name2"));
  EXPECT_EQ(selected(frozen), (std::vector<int64_t>{2}));
  EXPECT_EQ(demoRaised, 1);
  {
    Modifiers m(Qt::ControlModifier);
    clickCell(demo, 5, QStringLiteral("name2"));
  }
  EXPECT_EQ(selected(demo), (std::vector<int64_t>{2, 5}));
  EXPECT_EQ(selected(frozen), (std::vector<int64_t>{2, 5}));
  EXPECT_EQ(demoRaised, 2);

  demoRaised = 0;
  clickCell(frozen, 4, QStringLiteral("num"));
  EXPECT_EQ(selected(demo), (std::vector<int64_t>{4}));
  // The frozen grid's own change, then none of the copies came back.
  EXPECT_GE(demoRaised, 2);
  EXPECT_EQ(selected(frozen), (std::vector<int64_t>{4}));
}

// Kept as designed: once the grids hold different rows, a selection is
// mirrored by the frozen grid's positions.
TEST_F(GridWindow, AfterTheGridsDifferSelectionsAreMirroredByPosition) {
  w->btnAddData()->Press();
  const ColumnRef name = demo->GetColumnByID(QStringLiteral("name"));
  name->SortDirection(KestovaGridColumn::SortDirections::Descending);
  demo->SortData(name);
  demo->Sorted(name);
  uniformRows();
  ASSERT_NE(numbers(frozen), numbers(demo).mid(0, 51));
  clickCell(frozen, 3, QStringLiteral("num"));
  ASSERT_EQ(demo->SelectedRows().size(), 1u);
  EXPECT_EQ(demo->SelectedRows()[0].get(), demo->GetRow(3).get());
  // A row the frozen grid lacks selects nothing there.
  int64_t fresh = 0;
  while (frozen->GetRowIndex(demo->GetRow(fresh)) >= 0) ++fresh;
  demo->ScrollPositionY(fresh);
  clickCell(demo, fresh, QStringLiteral("name2"));
  EXPECT_TRUE(frozen->SelectedRows().empty());
}

TEST_F(GridWindow, CtrlASelectsEveryRowOfTheFocusedGrid) {
  ASSERT_TRUE(demotest::ShowActive(w));
  demo->SetFocus();
  settle();
  ASSERT_EQ(w->Focus(), demo);
  Key(demo, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
  settle();
  EXPECT_EQ(demo->SelectedRows().size(), 51u);
  EXPECT_EQ(frozen->SelectedRows().size(), 51u);
}

// ---- Editing ---------------------------------------------------------------------------------

TEST_F(GridWindow, APasswordCommitKeepsOnlyTheMask) {
  const RowRef row = demo->GetRow(0);
  const ColumnRef password = demo->GetColumnByID(QStringLiteral("password"));
  demo->EditCell(row, password);
  demo->EditCommit(QStringLiteral("abc"));
  EXPECT_EQ(row->Value(QStringLiteral("password")).ToString(), QString(3, QChar(0x25CF)));
  demo->EditCell(row, password);
  demo->EditCommit(QString());
  EXPECT_EQ(row->Value(QStringLiteral("password")).ToString(), QString());
  const ColumnRef name = demo->GetColumnByID(QStringLiteral("name"));
  demo->EditCell(row, name);
  demo->EditCommit(QStringLiteral("abc"));
  EXPECT_EQ(row->Value(QStringLiteral("name")).ToString(), "abc");
}

// A password typed or pasted into the cell's editor through the shown
// window, then Return: one mark for each character, a character beyond the
// basic plane (two UTF-16 units) counting once.
struct PasswordEntry {
  const char* name;
  bool pasted;
  QString text;
  int marks;
};

void PrintTo(const PasswordEntry& e, std::ostream* os) { *os << e.name; }

class GridWindowPassword : public GridWindow, public ::testing::WithParamInterface<PasswordEntry> {};

TEST_P(GridWindowPassword, EachCharacterIsOneMark) {
  const PasswordEntry& e = GetParam();
  ASSERT_TRUE(demotest::ShowActive(w));
  uniformRows();
  const RowRef row = demo->GetRow(2);
  row->Value(QStringLiteral("password"), QString());  // an empty editor to type into
  demo->Refresh();
  settle();
  realinput::DoubleClick(demo, cell(demo, 2, QStringLiteral("password")));
  settle();
  ASSERT_TRUE(demo->EditingColumn() && demo->EditingColumn()->ID == QLatin1String("password"));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && demo->EditField() && (editor == demo->EditField() || demo->EditField()->isAncestorOf(editor)));
  if (e.pasted) {
    QGuiApplication::clipboard()->setText(e.text);
    realinput::Key(editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  } else {
    for (qsizetype i = 0; i < e.text.size(); ++i) {
      const QString c = e.text.at(i).isHighSurrogate() ? e.text.mid(i++, 2) : e.text.mid(i, 1);
      const QChar first = c.at(0);
      const int key = first >= u'a' && first <= u'z' ? Qt::Key_A + (first.unicode() - u'a') : Qt::Key_unknown;
      realinput::Key(editor, key, Qt::NoModifier, c);
    }
  }
  ASSERT_EQ(demo->EditField()->Text(), e.text) << "the editor holds what came in";
  realinput::Key(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  settle();
  EXPECT_EQ(demo->EditingColumn(), nullptr) << "Return committed";
  EXPECT_EQ(row->Value(QStringLiteral("password")).ToString(), QString(e.marks, QChar(0x25CF)));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GridWindowPassword,
    ::testing::Values(PasswordEntry{"TypedLetters", false, QStringLiteral("ab"), 2},
                      PasswordEntry{"TypedALetterAndAnEmoji", false, QStringLiteral("a\U0001F600"), 2},
                      PasswordEntry{"PastedALetterAndAnEmoji", true, QStringLiteral("a\U0001F600"), 2},
                      PasswordEntry{"PastedThreeEmoji", true, QStringLiteral("\U0001F600\U0001F601\U0001F602"), 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct TabCase {
  const char* name;
  int row;  // -1: the last
  const char* column;
  bool back;
  bool moved;
  const char* nextColumn;  // where the editor went, when it moved
};

class GridTab : public GridWindow, public ::testing::WithParamInterface<TabCase> {};

TEST_P(GridTab, TabMovesTheEditorToTheNextTextCellOrEndsTheEdit) {
  const TabCase& c = GetParam();
  const int64_t index = c.row < 0 ? demo->RowCount() - 1 : c.row;
  const RowRef row = demo->GetRow(index);
  // The last row holds live controls and no password of its own.
  if (c.row < 0) row->Value(QString::fromLatin1(c.column), QStringLiteral("x"));
  demo->EditCell(row, demo->GetColumnByID(QString::fromLatin1(c.column)));
  ASSERT_TRUE(demo->EditingRow());
  demo->EditField()->Text(QStringLiteral("typed"));
  // Shift is read as it is held now, not from the key's event.
  // (A Shift key event reports Shift as it was before the event.)
  if (c.back) Key(demo->EditField(), Qt::Key_Shift, {}, Qt::NoModifier, false);
  const bool result = demo->EditKeyDown(QString(QChar(9)));
  if (c.back) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(demo->EditField(), &up);
  }
  EXPECT_EQ(result, c.moved);
  // The edited cell took the text in any case (the password its mask).
  const QString stored = row->Value(QString::fromLatin1(c.column)).ToString();
  EXPECT_EQ(stored, QByteArray(c.column) == "password" ? QString(5, QChar(0x25CF)) : QStringLiteral("typed"));
  if (c.moved) {
    ASSERT_TRUE(demo->EditingColumn());
    EXPECT_EQ(demo->EditingColumn()->ID, QString::fromLatin1(c.nextColumn));
  } else {
    EXPECT_FALSE(demo->EditingRow());
  }
  demo->EditCancel();
}

INSTANTIATE_TEST_SUITE_P(Cases, GridTab,
                         ::testing::Values(TabCase{"NameToName2", 0, "name", false, true, "name2"},
                                           TabCase{"Name2Ends", 0, "name2", false, false, ""},
                                           TabCase{"PasswordToNextName", 0, "password", false, true, "name"},
                                           TabCase{"LastPasswordEnds", -1, "password", false, false, ""},
                                           TabCase{"BackFromFirstNameEnds", 0, "name", true, false, ""},
                                           TabCase{"BackFromName2ToName", 3, "name2", true, true, "name"}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(GridWindow, KeysOtherThanTabAreLeftToTheGrid) {
  demo->EditCell(demo->GetRow(0), demo->GetColumnByID(QStringLiteral("name")));
  for (const QString& key : {QStringLiteral("a"), QStringLiteral("\r"), QString(QChar(27))})
    EXPECT_FALSE(demo->EditKeyDown(key)) << key.toStdString();
  EXPECT_TRUE(demo->EditingRow());
  demo->EditCancel();
}

// ---- Context menu ----------------------------------------------------------------------------

TEST_F(GridWindow, TheContextMenuNamesTheCellAndReportsTheChoice) {
  uniformRows();
  choice = QStringLiteral("Click");
  const QPointF p = cell(demo, 4, QStringLiteral("currency"));
  Click(demo, p, Qt::RightButton);
  settle();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], (QStringList{"~Column: Cost", "~Row: 4", QStringLiteral("~X: %1").arg(int(p.x())),
                                   QStringLiteral("~Y: %1").arg(int(p.y())), "-", "Context", "Click"}));
  EXPECT_EQ(messages, QStringList{"Result: Click"});

  choice.clear();
  Click(demo, QPointF(p.x(), 15), Qt::RightButton);
  settle();
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1].value(1), "~Row: Nil");
  EXPECT_EQ(messages, QStringList{"Result: Click"});  // dismissed: nothing more

  // Off every column.
  demo->ContextClick(nullptr, nullptr, 5000, 5);
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_EQ(menus[2].value(0), "~Column: Nil");
}

// ---- Buttons ---------------------------------------------------------------------------------

TEST_F(GridWindow, AddThenRemoveAllReportsTheMainGridsCount) {
  w->btnAddData()->Press();
  EXPECT_EQ(demo->RowCount(), 101);
  EXPECT_EQ(frozen->RowCount(), 51);
  const RowRef added = demo->GetRow(51);
  EXPECT_EQ(added->Value(QStringLiteral("name")).ToString(), "Item Number 1");
  EXPECT_FALSE(added->HasKey(QStringLiteral("name2")));
  EXPECT_FALSE(added->HasKey(QStringLiteral("password")));
  EXPECT_EQ(added->Height, -1);

  demo->ScrollPositionY(50);
  shot();
  ASSERT_TRUE(w->chkEmbed()->Visible());
  w->btnRemData()->Press();
  EXPECT_EQ(messages, QStringList{"Removed 101 Rows"});
  EXPECT_EQ(demo->RowCount(), 0);
  EXPECT_EQ(frozen->RowCount(), 0);
  EXPECT_FALSE(w->chkEmbed()->Visible());
  EXPECT_FALSE(w->dtpEmbed()->Visible());
  w->btnRemData()->Press();
  EXPECT_EQ(messages.value(1), "Removed 0 Rows");
}

// Reads 90 ticks further on at every reading.
class SteppingClock final : public fw::Clock {
 public:
  double Microseconds() const override {
    const double now = now_;
    now_ += 1'500'000.0;
    return now;
  }
  Id Schedule(double, std::function<void()>) override { return ++ids_; }
  void Cancel(Id) override {}
  int PendingCount() const override { return 0; }
  int64_t UnixNanoseconds() const override { return Today15December(); }

 private:
  mutable double now_ = 60'000'000.0;
  Id ids_ = 0;
};

TEST_F(GridWindow, LoadingTimesOnlyTheTwoBatchesAndAppendsToBoth) {
  const auto previous = fw::System::SetClock(std::make_shared<SteppingClock>());
  w->btnExcessive()->Press();
  fw::System::SetClock(previous);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Complete in 1.500 seconds.") + fw::EndOfLine() +
                                  QStringLiteral("Excludes time to create sample data.")});
  ASSERT_EQ(demo->RowCount(), 50051);
  ASSERT_EQ(frozen->RowCount(), 50051);
  std::set<const fw::Object*> dates;
  for (int64_t i = 51; i < 50051; i += 997) {
    const RowRef row = demo->GetRow(i);
    EXPECT_EQ(row.get(), frozen->GetRow(i).get());
    EXPECT_EQ(row->Value(QStringLiteral("check")), fw::Variant(true));
    EXPECT_EQ(row->Value(QStringLiteral("color")), fw::Variant(fw::Color::RGB(255, 0, 0)));
    EXPECT_EQ(row->Value(QStringLiteral("double")), fw::Variant(0.02));
    EXPECT_EQ(row->Value(QStringLiteral("percent")), fw::Variant(25));
    dates.insert(row->Value(QStringLiteral("date")).ObjectValue().get());
  }
  EXPECT_EQ(dates.size(), 1u);
  EXPECT_EQ(demo->GetRow(50050)->Tag, fw::Variant(50000));

  w->btnExcessive()->Press();
  EXPECT_EQ(demo->RowCount(), 100051);
  EXPECT_EQ(frozen->RowCount(), 100051);
}

// ---- Pixels ----------------------------------------------------------------------------------

TEST_F(GridWindow, ANegativeCostAndType2RowDrawsItsMarksAndTheFrozenCellsAreGrey) {
  uniformRows();
  const RowRef row = demo->GetRow(0);
  row->Value(QStringLiteral("currency"), fw::Variant::Currency(-5));
  row->Value(QStringLiteral("type"), QStringLiteral("Type 2"));
  demo->UpdateRows();
  const QImage image = shot();
  const double s = double(image.width()) / w->Width();
  ASSERT_DOUBLE_EQ(s, demo->ScaleFactor());
  const auto at = [&](KestovaGrid* g, QPointF p) {
    return image.pixelColor(int((g->Left() + p.x()) * s), int((g->Top() + p.y()) * s));
  };
  const auto boxOf = [&](const QString& id) {
    const ColumnRef c = demo->GetColumnByID(id);
    const double left = demo->Left() + double(demo->GetColumnLeft(c)) / s;
    return QRectF(left, demo->Top() + 30, double(demo->GetColumnWidth(c)) / s, 40);
  };
  const auto count = [&](QRectF box, auto match) {
    int n = 0;
    for (int y = int(box.top() * s); y < int(box.bottom() * s); ++y)
      for (int x = int(box.left() * s); x < int(box.right() * s); ++x)
        if (match(image.pixelColor(x, y))) ++n;
    return n;
  };
  // The cost in bold dark red.
  EXPECT_GT(count(boxOf(QStringLiteral("currency")),
                  [](QColor c) { return c.red() > 150 && c.green() < 40 && c.blue() < 40; }),
            int(10 * s * s));
  // The green cross reaches both top corners of its cell.
  const QRectF type = boxOf(QStringLiteral("type"));
  const auto green = [](QColor c) { return c.green() > 140 && c.red() < 60 && c.blue() < 60; };
  EXPECT_GT(count(QRectF(type.left(), type.top(), 4, 4), green), 0);
  EXPECT_GT(count(QRectF(type.right() - 6, type.top(), 4, 4), green), 0);
  EXPECT_GT(count(QRectF(type.center().x() - 2, type.center().y() - 2, 4, 4), green), 0);
  // The 24-point cross centred in the remove cell: dark in the middle, the
  // cell's corners light.
  const QRectF remove = boxOf(QStringLiteral("remove"));
  const auto dark = [](QColor c) { return c.lightness() < 80; };
  EXPECT_GT(count(QRectF(remove.center().x() - 1, remove.center().y() - 1, 2, 2), dark), 0);
  EXPECT_EQ(count(QRectF(remove.left() + 2, remove.top() + 2, 2, 2), dark), 0);
  EXPECT_GT(count(QRectF(remove.center().x() - 11, remove.center().y() - 11, 3, 3), dark), 0);
  // A frozen cell away from its number is (100, 100, 100).
  EXPECT_EQ(at(frozen, QPointF(5, 30 + 40 + 5)), QColor(100, 100, 100));
}

// The header titles and the rows' text keep their size in points at every
// scale factor, the titles at the platform's size (the grid's stored 0).
TEST_F(GridWindow, TheNameTitleAndTheRowsTextKeepTheirWidthInPointsAtEveryScale) {
  const ColumnRef name = demo->GetColumnByID(QStringLiteral("name"));
  const ColumnRef date = demo->GetColumnByID(QStringLiteral("date"));
  ASSERT_EQ(name->Title(), "Name");
  // The ink of dark text within a band of a column of the grid's picture,
  // in points: from its leftmost to its rightmost dark pixel.
  const auto inkWidth = [&](const QImage& image, double s, const ColumnRef& column, double top, double bottom) {
    const double left = double(demo->GetColumnLeft(column)) / s, width = double(demo->GetColumnWidth(column)) / s;
    int first = -1, last = -1;
    for (int x = int((demo->Left() + left) * s); x < int((demo->Left() + left + width) * s); ++x)
      for (int y = int((demo->Top() + top) * s); y < int((demo->Top() + bottom) * s); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() + c.green() + c.blue() >= 150) continue;
        if (first < 0) first = x;
        last = x;
        break;
      }
    return first < 0 ? 0.0 : double(last - first + 1) / s;
  };
  // The second row's date in black (today's, not an earlier day's red),
  // its rows one height (the window's rows are random).
  uniformRows();
  demo->GetRow(1)->Value(QStringLiteral("date"), fw::Variant::Date(fw::New<fw::DateTime>(2026, 12, 15, 8, 0)));
  demo->UpdateRows();
  const double header = double(demo->HeaderHeight());
  double titleAtOne = 0, rowAtOne = 0;
  for (const double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    const kestova::test::EffectiveScale at(scale);
    // The grids take the new scale through the event loop, and draw both
    // texts once they have.
    QImage image;
    double s = 0, title = 0, row = 0;
    kestova::test::WaitFor(
        [&] {
          settle();
          image = w->grab().toImage();
          s = double(image.width()) / w->Width();
          const double rowTop = double(demo->GetRowTop(int64_t(1)));
          const double rowBottom = double(demo->GetRowTop(int64_t(2)));
          title = inkWidth(image, s, name, 1, header - 1);
          row = inkWidth(image, s, date, rowTop + 1, rowBottom - 1);
          return std::abs(s - scale) < 1e-9 && title > 10 && row > 10;
        },
        5000);
    ASSERT_NEAR(s, scale, 1e-9);
    ASSERT_GT(title, 10);
    ASSERT_GT(row, 10);
    if (scale == 1.0) {
      titleAtOne = title;
      rowAtOne = row;
      continue;
    }
    EXPECT_NEAR(title, titleAtOne, 1.0) << "the title in points";
    EXPECT_NEAR(row, rowAtOne, 1.0) << "a row's text in points";
  }
}

// ---- The band of rows shown -------------------------------------------------------------------

namespace {

// Row i's swatch, red above its other parts (so no row reads "Blue-ish"),
// a colour no other row has.
fw::Color swatchOf(int64_t i) { return fw::Color::RGB(int(250 - i), int(60 + i * 3), 30); }

enum class BandMove { SortedWhileScrolled, TheWindowMadeTaller, TheLastRowRemovedAtTheEnd };
std::string nameOf(BandMove m) {
  switch (m) {
    case BandMove::SortedWhileScrolled: return "SortedWhileScrolled";
    case BandMove::TheWindowMadeTaller: return "TheWindowMadeTaller";
    case BandMove::TheLastRowRemovedAtTheEnd: return "TheLastRowRemovedAtTheEnd";
  }
  return {};
}
void PrintTo(BandMove m, std::ostream* os) { *os << nameOf(m); }

class GridWindowBand : public GridWindow, public ::testing::WithParamInterface<BandMove> {
 protected:
  // Each opening row shows a swatch of its own (the last row, which has
  // none, an empty cell).
  void swatches() {
    for (int64_t i = 0; i < demo->RowCount(); ++i)
      if (demo->GetRow(i)->HasKey(QStringLiteral("color")))
        demo->GetRow(i)->Value(QStringLiteral("color"), swatchOf(demo->GetRow(i)->Tag.IntegerValue()));
    demo->UpdateRows();
    settle();
  }
  void wheelDown(int notches) {
    for (int i = 0; i < notches; ++i) realinput::Wheel(demo, QPointF(200, 200), QPoint(0, -120));
    settle();
  }
  static double middleX(KestovaGrid* g, const QString& id) {
    const double s = g->ScaleFactor();
    const ColumnRef column = g->GetColumnByID(id);
    return (double(g->GetColumnLeft(column)) + double(g->GetColumnWidth(column)) / 2 + double(g->ScrollPositionX())) / s;
  }
  // What moves the band, with real input; answers the index of the first
  // row shown then.
  int64_t move(BandMove m) {
    switch (m) {
      case BandMove::SortedWhileScrolled: {
        // Scrolled with the wheel, then the Date header clicked.
        wheelDown(12);
        EXPECT_EQ(demo->ScrollPositionY(), 12);
        const QStringList before = numbers(demo);
        realinput::Click(demo, QPointF(middleX(demo, QStringLiteral("date")), 15));
        settle();
        EXPECT_EQ(demo->GetColumnByID(QStringLiteral("date"))->SortDirection(),
                  KestovaGridColumn::SortDirections::Ascending);
        EXPECT_EQ(numbers(frozen), numbers(demo));
        EXPECT_NE(numbers(demo), before);
        return 12;
      }
      case BandMove::TheWindowMadeTaller: {
        // As a window maximised on a tall screen: both grids, locked to its
        // bottom, grow with it. Rows of the grids' own height, 40 points.
        uniformRows();
        wheelDown(3);
        const int before = demo->Height();
        w->Height(w->Height() + 600);
        settle();
        EXPECT_EQ(demo->Height(), before + 600);
        EXPECT_EQ(frozen->Height(), 454 + 600);
        return 3;
      }
      case BandMove::TheLastRowRemovedAtTheEnd: {
        // Scrolled to the end, the last row's X cell clicked and the
        // removal confirmed.
        wheelDown(60);
        EXPECT_EQ(demo->ScrollPositionY(), 50);
        realinput::Click(demo, QPointF(middleX(demo, QStringLiteral("remove")), double(demo->HeaderHeight()) + 20));
        settle();
        EXPECT_EQ(demo->RowCount(), 50);
        EXPECT_EQ(frozen->RowCount(), 50);
        EXPECT_EQ(demo->ScrollPositionY(), 49);
        return 49;
      }
    }
    return -1;
  }
  // Every slot of both grids from the first row shown to the bottom edge:
  // the main grid draws the slot's row (its swatch), and a real press in
  // the slot raises RowClick for that row in either grid.
  void expectSlots(int64_t first) {
    settle();
    for (KestovaGrid* g : {demo, frozen}) {
      SCOPED_TRACE(g == demo ? "the main grid" : "the frozen grid");
      ASSERT_EQ(std::clamp<int64_t>(g->ScrollPositionY(), 0, g->RowCount() - 1), first);
      std::vector<int64_t> clicked;
      g->RowClick = [&](const RowRef& r) { clicked.push_back(r->Tag.IntegerValue()); };
      const double s = g->ScaleFactor();
      const QImage image = g->grab().toImage();
      const double swatchX = g == demo ? middleX(demo, QStringLiteral("color")) : 0;
      const double pressX = g == demo ? middleX(demo, QStringLiteral("name2")) : 25;
      double top = double(g->HeaderHeight());
      int checked = 0;
      for (int64_t i = first; i < g->RowCount(); ++i) {
        const RowRef row = g->GetRow(i);
        const double height = double(std::max(row->Height, g->RowHeight()));
        const double middle = top + std::min(height / 2, 20.0);
        top += height;
        if (middle > g->Height() - 3) break;
        ++checked;
        const int64_t tag = row->Tag.IntegerValue();
        SCOPED_TRACE("row index " + std::to_string(i) + " (#" + std::to_string(tag) + ") at " +
                     std::to_string(middle));
        if (g == demo) {
          const QColor drawn = image.pixelColor(int(swatchX * s), int(middle * s));
          const auto colourOf = [](int64_t k) {
            return QColor(swatchOf(k).Red(), swatchOf(k).Green(), swatchOf(k).Blue());
          };
          if (row->HasKey(QStringLiteral("color"))) {
            EXPECT_EQ(drawn, colourOf(tag));
          } else {
            for (int64_t k = 0; k <= 50; ++k) EXPECT_NE(drawn, colourOf(k)) << k;
          }
        }
        clicked.clear();
        realinput::Click(g, QPointF(pressX, middle));
        settle();
        ASSERT_FALSE(clicked.empty());
        for (int64_t c : clicked) EXPECT_EQ(c, tag);
      }
      EXPECT_GT(checked, 0);
      g->RowClick = nullptr;
    }
  }
};

TEST_P(GridWindowBand, EachSlotOfBothGridsShowsAndTakesItsRow) {
  // The keyboard at rest: a Shift an earlier case left down would turn the
  // wheel sideways.
  realinput::KeyRelease(w, Qt::Key_Shift, Qt::NoModifier);
  ASSERT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
  swatches();
  expectSlots(move(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, GridWindowBand,
                         ::testing::Values(BandMove::SortedWhileScrolled, BandMove::TheWindowMadeTaller,
                                           BandMove::TheLastRowRemovedAtTheEnd),
                         [](const ::testing::TestParamInfo<BandMove>& info) { return nameOf(info.param); });

}  // namespace

// ---- The menu bar ----------------------------------------------------------------------------

namespace {

enum class Typist { CellEdit, PlainField };

struct BarCase {
  Typist typist;
  const char* menu;
  menubar::Way way;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << (c.typist == Typist::CellEdit ? "CellEdit" : "PlainField") << c.menu << menubar::Name(c.way);
}

QString TextOf(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* area = qobject_cast<QTextEdit*>(w)) return area->toPlainText();
  return QStringLiteral("<not an editor>");
}

class GridWindowMenuBar : public GridWindow, public ::testing::WithParamInterface<BarCase> {};

// Under the program's bar, typed as a user types: whichever menu was
// opened and escaped, empty or not, the keys come back to where they were.
TEST_P(GridWindowMenuBar, TheKeysComeBackAfterTheMenu) {
  const BarCase& c = GetParam();
  w->MenuBar(MainMenuBar::Instance());
  ASSERT_TRUE(demotest::ShowActive(w));
  uniformRows();
  if (c.typist == Typist::CellEdit) {
    realinput::DoubleClick(demo, cell(demo, 2, QStringLiteral("name")));
    settle();
    ASSERT_TRUE(demo->EditingColumn()) << "the cell edit began";
  } else {
    realinput::Click(w->TextField1(), {10, 10});
    ASSERT_TRUE(w->TextField1()->HasFocus());
  }
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  realinput::Key(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  const QString typed = TextOf(editor);
  EXPECT_EQ(menubar::Take(editor, c.way, QString::fromLatin1(c.menu)), "");
  // "e" is the Edit menu's letter while the bar has the keys.
  realinput::Key(w, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  realinput::Key(w, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(TextOf(editor), typed + QStringLiteral("xe"));
  if (c.typist == Typist::CellEdit) {
    EXPECT_TRUE(demo->EditingColumn()) << "the edit goes on";
  }
}

// Under the program's bar: "ab" typed into a cell's editor, Control+Return,
// then Edit > Undo chosen twice takes the line break and then the typing
// back to the cell's text; the redo key brings them again, and Return
// commits what the editor holds.
TEST_F(GridWindow, TheEditMenusUndoStepsBackThroughALineBreakInACellEdit) {
  w->MenuBar(MainMenuBar::Instance());
  ASSERT_TRUE(demotest::ShowActive(w));
  uniformRows();
  const RowRef row = demo->GetRow(2);
  const QString before = row->Value(QStringLiteral("name")).ToString();
  realinput::DoubleClick(demo, cell(demo, 2, QStringLiteral("name")));
  settle();
  ASSERT_TRUE(demo->EditingColumn()) << "the cell edit began";
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  std::vector<std::string> ended;
  demo->EditCommitted.AddHandler([&](const RowRef&, const ColumnRef&) { ended.push_back("EditCommitted"); });
  demo->EditCanceled.AddHandler([&](const RowRef&, const ColumnRef&) { ended.push_back("EditCanceled"); });
  realinput::Key(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  realinput::Key(w, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  realinput::Stroke(w, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
  EXPECT_EQ(TextOf(editor), "ab\n");
  EXPECT_EQ(menubar::Take(editor, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Undo")), "");
  EXPECT_EQ(TextOf(editor), "ab");
  EXPECT_EQ(menubar::Take(editor, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Undo")), "");
  EXPECT_EQ(TextOf(editor), before);
  realinput::Stroke(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1a"));
  EXPECT_EQ(TextOf(editor), "ab");
  realinput::Stroke(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1a"));
  EXPECT_EQ(TextOf(editor), "ab\n");
  EXPECT_TRUE(ended.empty()) << "the edit ended";
  realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(ended, std::vector<std::string>{"EditCommitted"});
  EXPECT_EQ(row->Value(QStringLiteral("name")).ToString(), "ab\n");
}

std::vector<BarCase> barCases() {
  std::vector<BarCase> out;
  for (Typist typist : {Typist::CellEdit, Typist::PlainField}) {
    // The Window menu has no letter: only a click on its title opens it.
    for (const char* menu : {"File", "Edit", "Help"}) out.push_back({typist, menu, menubar::Way::AltLetterThenEscape});
    for (const char* menu : {"File", "Edit", "Window", "Help"})
      out.push_back({typist, menu, menubar::Way::ClickTitleThenEscape});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Menus, GridWindowMenuBar, ::testing::ValuesIn(barCases()), [](const auto& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
});

}  // namespace
