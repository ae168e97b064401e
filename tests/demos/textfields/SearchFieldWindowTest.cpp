// The search field window opened from its card: the four fields as
// designed, one log of their events appended at the bottom, completion from
// the history, the clear button, the history menu's "Clear..." (through the
// pop-up seam), and the custom scheme's pixels at scale factors 1 and 2.

#include "TextFieldDemoTestSupport.h"

#include "controls/searchfield/KestovaSearchField.h"
#include "demos/textfields/wndSearchField.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Children.h"

#include <QImage>

#include <array>
#include <cstdlib>
#include <functional>

using namespace textfielddemotest;

namespace {

// Each test starts with the window already open from its card and reaches it through w, with log
// as the list the four fields write their events to. A test gets a field to type in from focus()
// and clicks a field's icons through pressAt(), then compares the log's rows, each read as the
// event, a tab and its data.
class SearchFieldWindow : public LoggingWindowTest<wndSearchField> {
 protected:
  void SetUp() override {
    LoggingWindowTest::SetUp();
    // A fatal failure inside OpenWindow only leaves OpenWindow. The wrapper makes SetUp return as
    // well, so no test body runs without its window.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(QStringLiteral("SearchField")));
  }
  // The order matters: the opening test pairs index i with its hint, its history and its place
  // from the top.
  std::array<KestovaSearchField*, 4> fields() const {
    return {w->fieldSearchFull(), w->fieldSearchLimited(), w->fieldSearchAutocomplete(), w->fieldSearchCustom()};
  }
  // The field's hosted text field, focused as a click on the field does.
  fw::DesktopTextField* focus(KestovaSearchField* f) {
    f->SetFocus();
    // Runs the events the focus change queued before the hosted field is looked up and typed into.
    QCoreApplication::processEvents();
    auto* hosted = testsupport::ChildOf<fw::DesktopTextField>(f);
    EXPECT_NE(hosted, nullptr);
    return hosted;
  }
  // A press on the field at a point, x measured from the left or, when
  // negative, from the right edge.
  void pressAt(KestovaSearchField* f, double x) {
    // In a field 400 points wide, 12 stays 12 and -14 becomes 386. Zero counts as the left edge.
    const double at = x < 0 ? f->Width() + x : x;
    testinput::Click(f, QPointF(at, f->Height() / 2.0));
    QCoreApplication::processEvents();
  }
};

TEST_F(SearchFieldWindow, OpensWithTheFourFieldsAsDesignedAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "SearchField");
  EXPECT_EQ(w->Width(), 448);
  EXPECT_EQ(w->Height(), 488);
  const char* hints[] = {"Has History, Autocomplete and Clear Button", "No Clear Button, History or Autocomplete",
                         "No History, has Autocomplete", "Custom Scheme with All Features"};
  const bool history[] = {true, false, true, true};
  for (size_t i = 0; i < 4; ++i) {
    KestovaSearchField* f = fields()[i];
    SCOPED_TRACE(f->Name().toStdString());
    EXPECT_EQ(f->Hint(), hints[i]);
    // The fields stand 51 points apart below the 74 points of the header, so their tops are 94,
    // 145, 196 and 247.
    EXPECT_EQ(f->Top(), 20 + 51 * int(i) + 74);
    EXPECT_EQ(f->History(), history[i] ? "Tacos,KestovaSuite,Qt" : "");
    EXPECT_TRUE(f->Text().isEmpty());
  }
  EXPECT_TRUE(w->fieldSearchCustom()->UseCustomColors());
  EXPECT_FALSE(w->fieldSearchFull()->UseCustomColors());
  EXPECT_EQ(log->ColumnCount(), 2);
  EXPECT_EQ(log->HeaderAt(0), "Event");
  EXPECT_EQ(log->HeaderAt(1), "Data");
  EXPECT_EQ(log->RowCount(), 0);
  EXPECT_EQ(log->Top() + log->Height(), w->Height());
}

TEST_F(SearchFieldWindow, TheLimitedFieldLogsEachChangeThenEnterAndKeepsNoHistory) {
  fw::DesktopTextField* hosted = focus(w->fieldSearchLimited());
  Type(hosted, "abc");
  Press(hosted, Qt::Key_Return, "\r");
  // Each key logs the whole text so far, not the key itself, and Return adds its own row without
  // another TextChanged.
  EXPECT_EQ(RowsAsText(*log),
            (QStringList{"TextChanged\ta", "TextChanged\tab", "TextChanged\tabc", "EnterPressed\tabc"}));
  EXPECT_TRUE(w->fieldSearchLimited()->History().isEmpty());
}

TEST_F(SearchFieldWindow, ReturnInAnEmptyFieldLogsOneRowAndRecordsNothing) {
  fw::DesktopTextField* hosted = focus(w->fieldSearchFull());
  Press(hosted, Qt::Key_Return, "\r");
  // The row ends in its tab because the data column is empty.
  EXPECT_EQ(RowsAsText(*log), QStringList{"EnterPressed\t"});
  EXPECT_EQ(w->fieldSearchFull()->History(), "Tacos,KestovaSuite,Qt");
}

TEST_F(SearchFieldWindow, TypingCompletesFromTheHistoryBeforeTheRowIsWritten) {
  fw::DesktopTextField* hosted = focus(w->fieldSearchFull());
  Type(hosted, "t");
  // One key gives one row, and it already carries the completed text in the history's own casing.
  EXPECT_EQ(RowsAsText(*log), QStringList{"TextChanged\tTacos"});
  // The selection runs from 1 for 4 characters, the "acos" that was added, so the next key typed
  // replaces it.
  EXPECT_EQ(hosted->SelectionStart(), 1);
  EXPECT_EQ(hosted->SelectionLength(), 4);
}

TEST_F(SearchFieldWindow, AnEnteredSearchCompletesAgainInTheFieldWithoutAMenu) {
  fw::DesktopTextField* hosted = focus(w->fieldSearchAutocomplete());
  Type(hosted, "apples");
  Press(hosted, Qt::Key_Return, "\r");
  EXPECT_EQ(RowsAsText(*log).last(), "EnterPressed\tapples");
  // Emptying the field first means that "ap" can only become "apples" from the history that Return
  // recorded.
  hosted->Text(QString());
  Type(hosted, "ap");
  EXPECT_EQ(hosted->Text(), "apples");
  EXPECT_EQ(RowsAsText(*log).last(), "TextChanged\tapples");
}

TEST_F(SearchFieldWindow, TheClearButtonLogsTheEmptyTextThenTextCleared) {
  for (KestovaSearchField* f : {w->fieldSearchFull(), w->fieldSearchCustom()}) {
    SCOPED_TRACE(f->Name().toStdString());
    log->RemoveAllRows();
    f->Text(QStringLiteral("pears"));
    settle(*w);
    // Drops the rows that setting the text brought, so that only those of the click are compared.
    log->RemoveAllRows();
    // The icon is half the field's height wide and ends 8 points from the right edge. At a height
    // of 24 it is 12 wide, so its middle is at -8 - 6 = -14.
    pressAt(f, -8 - f->Height() / 4.0);  // the middle of the clear icon
    EXPECT_EQ(RowsAsText(*log), (QStringList{"TextChanged\t", "TextCleared\t"}));
    EXPECT_TRUE(f->Text().isEmpty());
  }
}

TEST_F(SearchFieldWindow, ClearInTheHistoryMenuLogsHistoryClearedAndLeavesTheOtherFields) {
  QStringList offered;
  // The hook runs in place of the pop-up, and the item it returns counts as the one chosen, here
  // the last, "Clear...".
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) {
    for (int i = 0; i < menu.Count(); ++i) offered << menu.MenuAt(i)->Text();
    return menu.MenuAt(menu.LastRowIndex());
  });
  pressAt(w->fieldSearchFull(), 8 + 4);  // on the magnifier
  EXPECT_EQ(offered, (QStringList{"Tacos", "KestovaSuite", "Qt", "-", "Clear..."}));
  EXPECT_EQ(RowsAsText(*log), QStringList{"HistoryCleared\t"});
  EXPECT_TRUE(w->fieldSearchFull()->History().isEmpty());
  // These fields opened with the same three entries, so this shows that each keeps a history of
  // its own.
  EXPECT_EQ(w->fieldSearchCustom()->History(), "Tacos,KestovaSuite,Qt");
  EXPECT_EQ(w->fieldSearchAutocomplete()->History(), "Tacos,KestovaSuite,Qt");
  // No menu any more, and nothing to complete from.
  offered.clear();
  // The hook is still set and would fill the list again, so an empty list proves that no menu came
  // up.
  pressAt(w->fieldSearchFull(), 8 + 4);
  EXPECT_TRUE(offered.isEmpty());
  fw::DesktopTextField* hosted = focus(w->fieldSearchFull());
  Type(hosted, "t");
  EXPECT_EQ(hosted->Text(), "t");
}

TEST_F(SearchFieldWindow, AnEntryChosenFromTheMenuLogsOnlyTextChanged) {
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem& menu, int, int) { return menu.MenuAt(1); });
  pressAt(w->fieldSearchCustom(), 8 + 4);
  EXPECT_EQ(RowsAsText(*log), QStringList{"TextChanged\tKestovaSuite"});
  // The chosen entry moves to the front of the history and is not added a second time.
  EXPECT_EQ(w->fieldSearchCustom()->History(), "KestovaSuite,Tacos,Qt");
}

TEST_F(SearchFieldWindow, EveryNewRowIsScrolledIntoView) {
  fw::DesktopTextField* hosted = focus(w->fieldSearchLimited());
  for (int i = 0; i < 30; ++i) Press(hosted, Qt::Key_Return, "\r");
  ASSERT_EQ(log->RowCount(), 30);
  EXPECT_GT(log->ScrollPosition(), 0);
  EXPECT_LE(log->ScrollPosition(), 29);
  // Back at the top, so that the next row has to scroll the list again by itself.
  log->ScrollPosition(0);
  Press(hosted, Qt::Key_Return, "\r");
  const int64_t position = log->ScrollPosition();
  EXPECT_GT(position, 0);
  // The last row is in view: with 31 rows and 10 of them visible, the position must be at least
  // 21.
  EXPECT_GE(position + log->VisibleRowCount(), log->RowCount());
}

// The custom scheme as drawn with a text in the field, at scale factors 1
// and 2: its fill, its text and its magnifier in their own colours.
class SearchFieldWindowPixels : public SearchFieldWindow, public ::testing::WithParamInterface<double> {};

// Compares channel by channel and ignores alpha: a red of 8 against 0 still passes, 9 does not.
bool Near(const QColor& a, const QColor& b, int tolerance = 8) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The pixel of the area (in points of the control) that stands out most
// from the fill: the full colour of what is drawn there, not an edge
// blended with the fill.
QColor Core(const QImage& image, const QRectF& area, const QColor& fill) {
  const double s = image.devicePixelRatio();
  QColor core = fill;
  // Starting below zero lets the first pixel inside the image win even when it equals the fill. An
  // area wholly outside the image returns the fill.
  int best = -1;
  for (int y = int(area.top() * s); y < int(area.bottom() * s); ++y) {
    for (int x = int(area.left() * s); x < int(area.right() * s); ++x) {
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      const QColor c = image.pixelColor(x, y);
      // The distance is the sum of the three channel differences. Against the fill (0, 90, 214),
      // the text colour (0, 255, 86) scores 0 + 165 + 128 = 293, while a pixel blended half with
      // the fill scores about half that.
      const int d = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                    std::abs(c.blue() - fill.blue());
      if (d > best) best = d, core = c;
    }
  }
  return core;
}

TEST_P(SearchFieldWindowPixels, CustomSchemeShowsItsFillTextAndMagnifier) {
  KestovaSearchField* f = w->fieldSearchCustom();
  f->Text(QStringLiteral("Tacos"));
  settle(*w);
  const QImage image = kestova::test::Render(f, GetParam());
  const double s = image.devicePixelRatio();
  // Sampled 4 points below the top edge at mid-width, to meet the bare fill above the text.
  EXPECT_TRUE(Near(image.pixelColor(int(f->Width() / 2 * s), int(4 * s)), QColor(0, 90, 214)))
      << image.pixelColor(int(f->Width() / 2 * s), int(4 * s)).name().toStdString();
  const double icon = f->Height() / 2.0;
  const QColor fill(0, 90, 214);
  // Starts to the right of the magnifier so that its colour can't be taken for the text's. At a
  // height of 24 the magnifier's area ends at 20 and this one begins at 30.
  const QColor text = Core(image, QRectF(8 + icon * 1.5 + 4, 4, 100, f->Height() - 8), fill);
  const QColor magnifier = Core(image, QRectF(8, 4, icon, f->Height() - 8), fill);
  EXPECT_TRUE(Near(text, QColor(0, 255, 86))) << text.name().toStdString();
  EXPECT_TRUE(Near(magnifier, QColor(51, 51, 51))) << magnifier.name().toStdString();
}

// The suffix drops decimals, giving x1 and x2. Test names must be unique, so a scale of 1.5 beside
// 1.0 would clash.
INSTANTIATE_TEST_SUITE_P(Scales, SearchFieldWindowPixels, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace
