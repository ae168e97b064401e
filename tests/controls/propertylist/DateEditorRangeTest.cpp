// The date editor offers only days whose every moment both file forms
// write and read back: at the ends of the moments they hold, in zones far
// east and west of UTC (local mean time at the first end), the first or
// last day offered is picked with real input and both forms bring the
// picked moment back.

#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"

#include "controls/propertylist/PropertyListEditors.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QDate>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

namespace {

using namespace propertylisttest;

struct EndCase {
  const char* name;
  const char* zone;
  int year, month, day;  // the first or last day offered, on the zone's clock
  bool last;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// A list of one date-time row, whose date editor opens with a real click.
class DateEditorTest : public PropertyListTest {
 protected:
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(nullptr);
    PropertyListTest::TearDown();
  }
  // The row, valued noon of the day; `editor` runs on the shown editor
  // window, and ends it with a key.
  fw::Ref<PropertyListChild> OpenEditor(int year, int month, int day,
                                               const std::function<void(fw::DesktopWindow&, KestovaDateTimePicker*)>& editor) {
    NewList();
    auto row = Row("When", "", Types::DateTime);
    row->ValueDateTime = fw::New<fw::DateTime>(year, month, day, 12, 0);
    PropertyListHeader::Create("S", list, true)->Children = {row};
    list->Reload();
    bool opened = false;
    fw::DesktopWindow::SetModalHook([&](fw::DesktopWindow& w) {
      auto* window = dynamic_cast<wndPLEditDateTime*>(&w);
      ASSERT_TRUE(window);
      opened = true;
      w.Show();
      QApplication::processEvents();
      editor(w, window->dtpValue());
    });
    const auto cell = list->CellBounds(1, 1);
    EXPECT_TRUE(cell);
    if (cell) realinput::Click(list->lbBody(), QPointF(cell->Left + 5, cell->Top + 5));
    QApplication::processEvents();
    EXPECT_TRUE(opened);
    return row;
  }
};

class DateEditorRange : public DateEditorTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // A real move, press and release on the centre of a day of the picker.
  static void ClickDay(KestovaDateTimePicker* picker, const QDate& day) {
    for (const auto& d : PickerProbe::LayoutOf(*picker).days) {
      if (QDate(d.year, d.month, d.day) != day) continue;
      const double s = picker->ScaleFactor();
      const QPointF at(int((d.rect.Left + d.rect.Width / 2) / s), int((d.rect.Top + d.rect.Height / 2) / s));
      realinput::Move(picker, at);
      realinput::Click(picker, at);
      return;
    }
    ADD_FAILURE() << "the day is not offered";
  }
};

TEST_P(DateEditorRange, OffersOnlyDaysBothFormsReadBack) {
  const EndCase& c = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone);
  const QDate end(c.year, c.month, c.day);
  const auto row = OpenEditor(c.year, c.month, c.day, [&](fw::DesktopWindow& w, KestovaDateTimePicker* picker) {
    const std::vector<QDate> days = PickerProbe::OfferedDays(*picker);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(c.last ? days.back() : days.front(), end);
    // Beyond it nothing is offered, in its month or the next one over.
    const QDate beyond = end.addDays(c.last ? 1 : -1);
    if (beyond.month() == end.month()) {
      EXPECT_EQ(std::count(days.begin(), days.end(), beyond), 0);
    } else {
      const fw::Ref<fw::DateTime> shown = picker->ViewDate();
      picker->ViewDate(fw::New<fw::DateTime>(beyond.year(), beyond.month(), 1));
      EXPECT_TRUE(PickerProbe::OfferedDays(*picker).empty());
      picker->ViewDate(shown);
    }
    ClickDay(picker, end);
    realinput::Key(&w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  });
  ASSERT_TRUE(row->ValueDateTime);
  const fw::DateTime picked = *row->ValueDateTime;
  EXPECT_EQ(QDate(picked.Year(), picked.Month(), picked.Day()), end);

  TestList fromXML;
  fromXML.FromXML(list->ToXML());
  ASSERT_EQ(fromXML.Headers.size(), 1u);
  ASSERT_TRUE(fromXML.Headers[0]->Children[0]->ValueDateTime);
  EXPECT_EQ(fromXML.Headers[0]->Children[0]->ValueDateTime->MillisecondsFrom1970(), picked.MillisecondsFrom1970());
  TestList fromJSON;
  fromJSON.FromJSON(list->ToJSON(true));
  ASSERT_EQ(fromJSON.Headers.size(), 1u);
  ASSERT_TRUE(fromJSON.Headers[0]->Children[0]->ValueDateTime);
  EXPECT_EQ(fromJSON.Headers[0]->Children[0]->ValueDateTime->MillisecondsFrom1970(), picked.MillisecondsFrom1970());
}

// Year -1 is the year before 1 (there is no year 0).
INSTANTIATE_TEST_SUITE_P(
    Ends, DateEditorRange,
    ::testing::Values(EndCase{"BerlinLast", "Europe/Berlin", 10000, 1, 1, true},
                      EndCase{"BerlinFirst", "Europe/Berlin", 1, 1, 1, false},
                      EndCase{"KiritimatiLast", "Pacific/Kiritimati", 10000, 1, 1, true},
                      EndCase{"KiritimatiFirst", "Pacific/Kiritimati", -1, 12, 31, false},
                      EndCase{"PagoPagoLast", "Pacific/Pago_Pago", 9999, 12, 31, true},
                      EndCase{"PagoPagoFirst", "Pacific/Pago_Pago", 1, 1, 1, false},
                      EndCase{"NewYorkLast", "America/New_York", 9999, 12, 31, true},
                      EndCase{"NewYorkFirst", "America/New_York", -1, 12, 31, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor's picker on a month whose clocks skip a day or a midnight:
// opened on the row's day as a user opens it, at scale factors 1 and 2,
// the skipped day's cell is empty and every other day under its weekday.
class DateEditorSkippedDay : public DateEditorTest,
                             public ::testing::WithParamInterface<std::tuple<SkippedMonth, double>> {};

TEST_P(DateEditorSkippedDay, LeavesTheSkippedCellEmpty) {
  const auto& [c, scale] = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone);
  OpenEditor(c.year, c.month, 15, [&, &c = c, scale = scale](fw::DesktopWindow& w, KestovaDateTimePicker* picker) {
    {
      const kestova::test::EffectiveScale at(scale);
      ExpectMonthUnderItsWeekdays(*picker, picker->grab().toImage(), c.year, c.month, c.skipped);
    }
    realinput::Key(&w, Qt::Key_Escape, Qt::NoModifier, QString());
  });
}

INSTANTIATE_TEST_SUITE_P(Zones, DateEditorSkippedDay,
                         ::testing::Combine(::testing::ValuesIn(SkippedMonths()), ::testing::Values(1.0, 2.0)),
                         SkippedMonthAtScaleName);

}  // namespace
