// The data grid window: its design, the grids' columns and opening rows,
// and the three buttons.

#include "demos/grid/wndGrid.h"

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/grid/KestovaGrid.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/gridRowRect.h"
#include "framework/core/Dictionary.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/DateTime.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"

#include <QByteArray>

#include <vector>

using fw::Color;
using fw::Locks;

namespace {

// A bold black cross, 48 x 48, on a transparent ground (a palette PNG).
constexpr char kRemoveIcon[] =
    "iVBORw0KGgoAAAANSUhEUgAAADAAAAAwCAMAAABg3Am1AAAAFVBMVEUAAAAAAAAAAAAAAAAAAAAAAAAAAAASAQCkAAAAB3RSTlMABECbq+v/"
    "ueLhiQAAAMpJREFUeNqlllESgyAMBUXg3f/IVTvtEAiBbfkDdlUgJB7HL+0sVbWcu0DKerecfLwHPl2puEYqXyA/"
    "r5NCo+Gl+6vavmMkO3+NVEWG5VWvISkwOl4a3mCNga/9GqyRxrlul6wx8s8uNedgDYfPswfdxmR4agS8b0S8a4T8jrEIgSW/"
    "MpZhvMFHRpldxcL4mTHnfSPisUA/iS6abis9OBoaNPhoeNMLRK8oTQI4zdBEhlMlTsY43f9ZUDZKFi6KuOziws5/HfDPCWsvZyIe/"
    "fCuq+UAAAAASUVORK5CYII=";

constexpr int kGridTop = 20;
constexpr int kGridHeight = 454;
constexpr int kDemoLeft = 317;

fw::Ref<fw::ColorGroup> group(Color c) { return fw::New<fw::ColorGroup>(c); }

// The classic date: now, with its day of the month set to day. A day past
// the end of the month rolls into the next month, as the classic date does.
fw::Variant dateWithDay(int64_t day) {
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  const auto first = fw::New<fw::DateTime>(now->Year(), now->Month(), 1, now->Hour(), now->Minute(), now->Second());
  return fw::Variant::Date(first->AddInterval(fw::DateInterval(0, 0, int(day - 1))));
}

// A cost of -10.00 to 100.00 in cents.
fw::Variant randomCost(fw::Random& random) { return fw::Variant::Currency(double(random.InRange(-1000, 10000)) / 100); }

fw::Ref<KestovaGridColumn> column(const QString& id, const QString& title, const QString& width,
                                  int64_t alignment = 0) {
  auto c = fw::New<KestovaGridColumn>(id, title, width);
  if (alignment != 0) c->Alignment(alignment);
  return c;
}
fw::Ref<KestovaGridColumn> column(const QString& id, const QString& title, int64_t width, int64_t alignment = 0) {
  auto c = fw::New<KestovaGridColumn>(id, title, width);
  if (alignment != 0) c->Alignment(alignment);
  return c;
}

}  // namespace

wndGrid::wndGrid(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(group(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  ggDemo_ = addGrid(QStringLiteral("ggDemo"), kDemoLeft, 691, false);

  // Both live inside the main grid, hidden, until the last opening row
  // shows them in its cells.
  auto* picker =
      fw::Place(new KestovaDateTimePicker, QStringLiteral("dtpEmbed"), 395, 97, 175, 143, Locks::Left | Locks::Top);
  picker->Visible(false);
  picker->AllowFocus(false);
  picker->BorderSize(5);
  picker->HeaderCornerRadius(5);
  picker->HeaderFontName(QString());
  picker->HeaderFontSize(12);
  picker->DaysFontName(QStringLiteral("System"));
  picker->DaysFontSize(0);
  picker->WeekdayBold(true);
  picker->Locale_Days(QStringLiteral("Su;Mo;Tu;We;Th;Fr;Sa"));
  picker->Locale_Months(QStringLiteral("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec"));
  picker->ShowNavigation(true);
  picker->ShowViewButton(true);
  picker->Time24Hour(true);
  picker->TimeHeader(QStringLiteral("Time"));
  picker->TimeTextSize(24);
  picker->UseCustomColors(false);
  picker->AllowFocusRing(true);
  picker->AllowTabs(false);
  ggDemo_->AddControl(picker);
  dtpEmbed_ = picker;

  auto* check =
      fw::Place(new fw::DesktopCheckBox, QStringLiteral("chkEmbed"), 608, 152, 13, 13, Locks::Left | Locks::Top);
  check->Visible(false);
  check->Caption(QString());
  check->Value(false);
  ggDemo_->AddControl(check);
  chkEmbed_ = check;

  const auto button = [this](const QString& name, int left, int top, int width, const QString& caption) {
    auto* b = fw::Place(new fw::DesktopButton, name, left, top, width, 22, Locks::Left | Locks::Top);
    b->Caption(caption);
    AddControl(b);
    return b;
  };
  btnAddData_ = button(QStringLiteral("btnAddData"), 11, 20, 116, QStringLiteral("Add Random Data"));
  btnRemData_ = button(QStringLiteral("btnRemData"), 139, 20, 116, QStringLiteral("RemoveAllRows()"));
  ggFrozen_ = addGrid(QStringLiteral("ggFrozen"), 267, 50, true);
  btnExcessive_ = button(QStringLiteral("btnExcessive"), 11, 54, 244, QStringLiteral("Load 50,000 Rows"));

  auto* field =
      fw::Place(new fw::DesktopTextField, QStringLiteral("TextField1"), 11, 88, 244, 22, Locks::Left | Locks::Top);
  field->BackgroundColor(group(Color::RGB(255, 255, 255)));
  field->TextColor(group(Color::RGB(0, 0, 0)));
  field->AllowTabs(false);
  field->AllowFocusRing(true);
  AddControl(field);
  textField1_ = field;

  const std::pair<fw::DesktopUIControl*, int> tabOrder[] = {{ggDemo_, 6},       {dtpEmbed_, 0},   {chkEmbed_, 2},
                                                            {btnAddData_, 3},   {btnRemData_, 4}, {ggFrozen_, 5},
                                                            {btnExcessive_, 8}, {textField1_, 9}};
  for (const auto& [control, index] : tabOrder) control->TabIndex(index);

  wireDemo();
  wireFrozen();
  btnAddData_->Pressed = [this] { btnAddDataPressed(); };
  btnRemData_->Pressed = [this] { btnRemDataPressed(); };
  btnExcessive_->Pressed = [this] { btnExcessivePressed(); };
}

wndGrid::~wndGrid() = default;

KestovaGrid* wndGrid::addGrid(const QString& name, int left, int width, bool frozen) {
  const Locks locks = frozen ? Locks::Left | Locks::Top | Locks::Bottom : Locks::All;
  auto* grid = fw::Place(new KestovaGrid, name, left, kGridTop, width, kGridHeight, locks);
  grid->AllowFocus(!frozen);
  grid->AllowFocusRing(true);
  grid->AllowTabs(false);
  grid->Border(true);
  grid->CellBorder(true);
  grid->HeaderBorder(true);
  grid->ColumnResizeAllowed(!frozen);
  grid->DragReorder(true);
  grid->DragReorderRows(true);
  grid->MinimumColumnWidth(0);
  grid->HasScrollbars(!frozen);
  grid->HeaderHeight(30);
  grid->HeaderDividerLineSize(1);
  grid->HeaderTextBold(true);
  grid->RowHeight(40);
  grid->RowDividerLineSize(1);
  grid->WrapCellText(true);
  grid->SelectionMode(KestovaGrid::SelectionModes::Multiple);
  grid->SystemColors(true);
  grid->CustomColors(false);
  grid->GradientFills(false);
  AddControl(grid);
  return grid;
}

void wndGrid::wireDemo() {
  KestovaGrid* grid = ggDemo_;
  grid->Opening = [this] { AddRowData(); };
  grid->FormatCellValue = [this](fw::Graphics& g, const RowRef&, const ColumnRef& column, const fw::Variant& value,
                                 QString& text) { return FormatCellValue(g, column, value, text); };
  grid->DrawCellText = [this](const RowRef& row, const ColumnRef& column, fw::Graphics& g) {
    return ggDemoDrawCellText(row, column, g);
  };
  grid->CellClick = [this](const RowRef& row, const ColumnRef& column) { return ggDemoCellClick(row, column); };
  grid->CellDoubleClick = [this](const RowRef& row, const ColumnRef& column) { ggDemoCellDoubleClick(row, column); };
  grid->MouseMove = [](int64_t, int64_t, const RowRef&, const ColumnRef&) { return false; };
  grid->DrawCellBackground = [this](const RowRef& row, const ColumnRef& column, fw::Graphics& g) {
    return ggDemoDrawCellBackground(row, column, g);
  };
  grid->Scroll = [this] { ggDemoScroll(); };
  grid->Sorted = [this](const ColumnRef& column) { ggDemoSorted(column); };
  grid->RowDrop = [this](int64_t from, int64_t to) { ggDemoRowDrop(from, to); };
  grid->SelectionChanged = [this] { selectionChanged(*ggDemo_, *ggFrozen_); };
  grid->EditCommitted = [this](const RowRef& row, const ColumnRef& column) { ggDemoEditCommitted(row, column); };
  grid->ContextClick = [this](const ColumnRef& column, const RowRef& row, int64_t x, int64_t y) {
    ggDemoContextClick(column, row, x, y);
  };
  grid->EditKeyDown = [this](const QString& key) { return ggDemoEditKeyDown(key); };
}

void wndGrid::wireFrozen() {
  KestovaGrid* grid = ggFrozen_;
  grid->FormatCellValue = [this](fw::Graphics& g, const RowRef&, const ColumnRef& column, const fw::Variant& value,
                                 QString& text) { return FormatCellValue(g, column, value, text); };
  grid->DrawCellText = [this](const RowRef& row, const ColumnRef&, fw::Graphics& g) {
    return ggFrozenDrawCellText(row, g);
  };
  grid->CellClick = [](const RowRef&, const ColumnRef&) { return false; };
  grid->MouseMove = [](int64_t, int64_t, const RowRef&, const ColumnRef&) { return false; };
  grid->DrawCellBackground = [this](const RowRef& row, const ColumnRef&, fw::Graphics& g) {
    return ggFrozenDrawCellBackground(row, g);
  };
  grid->Scroll = [this] { ggFrozenScroll(); };
  grid->RowDrop = [this](int64_t from, int64_t to) { ggFrozenRowDrop(from, to); };
  grid->Sorted = [this](const ColumnRef& column) { ggFrozenSorted(column); };
  grid->SelectionChanged = [this] { selectionChanged(*ggFrozen_, *ggDemo_); };
}

// ---- Opening rows ----------------------------------------------------------------------------

void wndGrid::AddRowData() {
  pIconRemove_ = fw::Picture::FromData(QByteArray::fromBase64(QByteArray(kRemoveIcon)));
  KestovaGrid& demo = *ggDemo_;
  KestovaGrid& frozen = *ggFrozen_;
  demo.LockUpdate(true);
  frozen.LockUpdate(true);

  frozen.AddColumn(column(QStringLiteral("num"), QStringLiteral("#"), QStringLiteral("100%"), 1));
  demo.AddColumn(column(QStringLiteral("name"), QStringLiteral("Name"), QStringLiteral("flex")));
  demo.AddColumn(column(QStringLiteral("name2"), QStringLiteral("Name 2"), QStringLiteral("flex")));
  auto check = column(QStringLiteral("check"), QStringLiteral("Check"), QStringLiteral("10%"), 1);
  check->ControlSizing = KestovaGridColumn::Sizings(3);
  demo.AddColumn(check);
  demo.AddColumn(column(QStringLiteral("color"), QStringLiteral("Color"), 50));
  demo.AddColumn(column(QStringLiteral("date"), QStringLiteral("Date"), 100));
  demo.AddColumn(column(QStringLiteral("currency"), QStringLiteral("Cost"), 50, 2));
  demo.AddColumn(column(QStringLiteral("double"), QStringLiteral("Weight"), 75));
  demo.AddColumn(column(QStringLiteral("type"), QStringLiteral("Type"), 50));
  auto remove = column(QStringLiteral("remove"), QStringLiteral("X"), 32);
  remove->CanSort(false);
  remove->CanResize(false);
  demo.AddColumn(remove);
  demo.AddColumn(column(QStringLiteral("percent"), QStringLiteral("% Complete"), 100, 1));
  demo.AddColumn(column(QStringLiteral("password"), QStringLiteral("Password"), QStringLiteral("flex"), 1));

  auto random = fw::New<fw::Random>();

  auto* container = new gridRowRect;
  container->EmbedWithin(this, 0, 0, -1, -1);
  container->Visible(false);
  rowContainer_ = container;
  chkEmbed_->Parent(this);
  dtpEmbed_->Parent(this);

  const QString mask(5, QChar(0x25CF));
  for (int i = 1; i <= 50; ++i) {
    const fw::Variant cost = randomCost(*random);
    const fw::Variant date = dateWithDay(random->InRange(1, 31));
    const int64_t height = random->InRange(25, 150);
    const QString name = QStringLiteral("Item Number %1").arg(i);
    auto data = fw::New<fw::Dictionary>();
    data->Value(QStringLiteral("num"), i);
    data->Value(QStringLiteral("name"), name);
    data->Value(QStringLiteral("name2"), name);
    data->Value(QStringLiteral("check"), i % 2 == 1);
    const int red = int(random->InRange(0, 255));
    const int green = int(random->InRange(0, 255));
    const int blue = int(random->InRange(0, 255));
    data->Value(QStringLiteral("color"), Color::RGB(red, green, blue));
    data->Value(QStringLiteral("date"), date);
    data->Value(QStringLiteral("currency"), cost);
    data->Value(QStringLiteral("double"), double(random->InRange(100, 10000)) / 100.0);
    data->Value(QStringLiteral("type"), QStringLiteral("Type 1"));
    data->Value(QStringLiteral("remove"), fw::Variant(pIconRemove_));
    data->Value(QStringLiteral("percent"), int(random->InRange(1, 100)));
    data->Value(QStringLiteral("password"), mask);
    auto row = fw::New<KestovaGridRow>(data, height);
    row->Tag = i;
    demo.AddRow(row);
    frozen.AddRow(row);
  }

  const QString longName = QStringLiteral("This line is really really really really long, and has a line") +
                           fw::EndOfLine() + QStringLiteral("break.");
  auto data = fw::New<fw::Dictionary>();
  data->Value(QStringLiteral("num"), 0);
  data->Value(QStringLiteral("name"), longName);
  data->Value(QStringLiteral("name2"), longName);
  data->Value(QStringLiteral("check"), KestovaGridCellControl::Of(chkEmbed_));
  data->Value(QStringLiteral("percent"), KestovaGridCellControl::Of(container));
  data->Value(QStringLiteral("date"), KestovaGridCellControl::Of(dtpEmbed_));
  auto last = fw::New<KestovaGridRow>(data);
  last->Height = 200;
  last->Tag = 0;
  demo.AddRow(last);
  frozen.AddRow(last);

  demo.LockUpdate(false);
  frozen.LockUpdate(false);
}

// ---- Buttons ---------------------------------------------------------------------------------

void wndGrid::btnAddDataPressed() {
  KestovaGrid& demo = *ggDemo_;
  demo.LockUpdate(true);
  // A generator of its own per press, seeded by the platform.
  auto random = fw::New<fw::Random>();
  for (int i = 1; i <= 50; ++i) {
    const fw::Variant cost = randomCost(*random);
    const fw::Variant date = dateWithDay(random->InRange(1, 31));
    auto data = fw::New<fw::Dictionary>();
    data->Value(QStringLiteral("num"), i);
    data->Value(QStringLiteral("name"), QStringLiteral("Item Number %1").arg(i));
    data->Value(QStringLiteral("check"), i % 2 == 1);
    const int red = int(random->InRange(0, 255));
    const int green = int(random->InRange(0, 255));
    const int blue = int(random->InRange(0, 255));
    data->Value(QStringLiteral("color"), Color::RGB(red, green, blue));
    data->Value(QStringLiteral("date"), date);
    data->Value(QStringLiteral("currency"), cost);
    data->Value(QStringLiteral("double"), double(random->InRange(100, 10000)) / 100.0);
    data->Value(QStringLiteral("type"), QStringLiteral("Type 1"));
    data->Value(QStringLiteral("remove"), fw::Variant(pIconRemove_));
    data->Value(QStringLiteral("percent"), int(random->InRange(1, 100)));
    auto row = fw::New<KestovaGridRow>(data);
    row->Tag = i;
    demo.AddRow(row);
  }
  demo.LockUpdate(false);
}

void wndGrid::btnRemDataPressed() {
  const int64_t count = ggDemo_->RowCount();
  ggDemo_->RemoveAllRows();
  ggFrozen_->RemoveAllRows();
  fw::MessageBox(QStringLiteral("Removed %1 Rows").arg(count));
}

void wndGrid::btnExcessivePressed() {
  constexpr int kRows = 50000;
  auto random = fw::New<fw::Random>();
  // Every row shares one date, which ends with the day drawn last: the
  // costs and days are drawn first, in the rows' order, and the date made
  // once from the last day.
  std::vector<fw::Variant> costs;
  costs.reserve(kRows);
  int64_t day = 1;
  for (int i = 1; i <= kRows; ++i) {
    costs.push_back(randomCost(*random));
    day = random->InRange(1, 31);
  }
  const fw::Variant date = dateWithDay(day);
  const fw::Variant red(Color::RGB(255, 0, 0));
  const fw::Variant icon(pIconRemove_);
  std::vector<RowRef> rows;
  rows.reserve(kRows);
  for (int i = 1; i <= kRows; ++i) {
    auto data = fw::New<fw::Dictionary>();
    data->Value(QStringLiteral("num"), i);
    data->Value(QStringLiteral("name"), QStringLiteral("Item Number %1").arg(i));
    data->Value(QStringLiteral("check"), true);
    data->Value(QStringLiteral("color"), red);
    data->Value(QStringLiteral("date"), date);
    data->Value(QStringLiteral("currency"), costs[size_t(i - 1)]);
    data->Value(QStringLiteral("double"), 0.02);
    data->Value(QStringLiteral("type"), QStringLiteral("Type 1"));
    data->Value(QStringLiteral("remove"), icon);
    data->Value(QStringLiteral("percent"), 25);
    auto row = fw::New<KestovaGridRow>(data);
    row->Tag = i;
    rows.push_back(row);
  }

  const int64_t start = fw::System::Ticks();
  ggDemo_->AddRows(rows);
  ggFrozen_->AddRows(rows);
  const int64_t end = fw::System::Ticks();

  const double seconds = double(end - start) / 60.0;
  fw::MessageBox(QStringLiteral("Complete in ") + fw::Format(seconds, QStringLiteral("#.000###########")) +
                 QStringLiteral(" seconds.") + fw::EndOfLine() +
                 QStringLiteral("Excludes time to create sample data."));
}
