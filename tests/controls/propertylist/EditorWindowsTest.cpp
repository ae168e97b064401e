// The three editor windows on their own: their frames, the keys that
// confirm or cancel, what the list window selects and what the date window
// writes back.

#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "controls/propertylist/PropertyListEditors.h"
#include "framework/core/Exceptions.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextArea.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPointer>

#include <algorithm>

namespace {

using namespace propertylisttest;

// Shared by all the tests here, including the parameterised ones derived from it. A test can build
// several windows, and all those made through Make are cleaned up together.
class EditorWindowsTest : public PropertyListTest {
 protected:
  void TearDown() override {
    // Windows that have already been destroyed leave a null pointer behind and are skipped.
    for (auto& w : windows)
      if (w) delete w.data();
    PropertyListTest::TearDown();
  }
  // Builds an editor window for the row and registers it for deletion in TearDown. The caller gets
  // a plain pointer it must not delete, and has to call Show itself where the test needs a visible
  // window.
  template <typename W>
  W* Make(const fw::Ref<PropertyListChild>& row) {
    auto* w = new W(row);
    windows.emplace_back(w);
    return w;
  }
  // A control may hand its focus to an inner widget; keys have to go to that widget, as they would
  // from a keyboard.
  static QWidget* FieldOf(QWidget* control) { return control->focusProxy() ? control->focusProxy() : control; }
  // A move onto the centre of a buffer rectangle of the picker, a press and
  // a release.
  static void ClickPicker(KestovaDateTimePicker* p, const fw::Rect& r) {
    // Converts from buffer pixels to widget coordinates. With Left 100, Width 40 and a scale of 2
    // the centre is (100 + 20) / 2 = 60.
    const double s = p->ScaleFactor();
    const QPointF at(int((r.Left + r.Width / 2) / s), int((r.Top + r.Height / 2) / s));
    testinput::Hover(p, at);
    testinput::Click(p, at);
  }

  std::vector<QPointer<fw::DesktopWindow>> windows;
};

// One long text row serves all three windows, so neither the frame nor the construction depends on
// the row's type matching the editor.
TEST_F(EditorWindowsTest, FramesAreFixedAndNoneShowsItself) {
  auto row = Row("R", "v", Types::LongText);
  fw::DesktopWindow* text = Make<wndPLEditString>(row);
  fw::DesktopWindow* choice = Make<wndPLEditList>(row);
  fw::DesktopWindow* date = Make<wndPLEditDateTime>(row);
  for (fw::DesktopWindow* w : {text, choice, date}) {
    EXPECT_EQ(w->Title(), "Edit Value");
    EXPECT_FALSE(w->Visible()) << "the opener places it first";
    EXPECT_FALSE(w->Resizeable());
  }
  // Wrapping the two numbers in a QSize checks them in one comparison and prints both on failure.
  EXPECT_EQ(QSize(text->Width(), text->Height()), QSize(364, 168));
  EXPECT_EQ(text->Type(), fw::DesktopWindow::Types::Sheet);
  for (fw::DesktopWindow* w : {choice, date}) {
    EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(217, 226));
    EXPECT_EQ(w->Type(), fw::DesktopWindow::Types::PlainBox);
  }
}

// The windows are built directly rather than through Make: the constructor throws, so there is
// never a finished window to register or delete.
TEST_F(EditorWindowsTest, ANilRowIsRefused) {
  EXPECT_THROW(wndPLEditString(nullptr), fw::NilObjectException);
  EXPECT_THROW(wndPLEditList(nullptr), fw::NilObjectException);
  EXPECT_THROW(wndPLEditDateTime(nullptr), fw::NilObjectException);
}

// ---- The text window ----------------------------------------------------------------------

// The text area keeps black on white under a dark application palette: its
// background right of the text, and the text's own strokes.
class TextAreaColours : public EditorWindowsTest, public ::testing::WithParamInterface<double> {};

// The dark palette is installed before the window is built, so the text area has every chance to
// pick it up.
TEST_P(TextAreaColours, BlackOnWhiteInADarkAppearance) {
  const double s = GetParam();
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  QApplication::setPalette(dark);
  auto* w = Make<wndPLEditString>(Row("R", "MMMM", Types::LongText));
  w->Show();
  QApplication::processEvents();
  const QImage image = kestova::test::Render(w->EditField1(), s);
  // The palette belongs to the whole application. It is restored before the first assertion,
  // because a failing ASSERT returns at once and would leave later tests in dark colours.
  QApplication::setPalette(saved);
  ASSERT_FALSE(image.isNull());
  // The sample point is given in unscaled coordinates, so at scale 2 it reads pixel (600, 200). It
  // lies well clear of the short text at the top left.
  EXPECT_EQ(image.pixelColor(int(300 * s), int(100 * s)), QColor(Qt::white)) << "the background";
  // Finds the darkest grey in the top left corner, 60 by 30 unscaled, where the text begins. Light
  // text in the palette's 0xEE would stay far above the 0x30 limit. A dark 0x20 background would
  // pass this check, which is why the white background is tested as well.
  int darkest = 255;
  for (int y = 0; y < int(30 * s); ++y)
    for (int x = 0; x < int(60 * s); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  EXPECT_LE(darkest, 0x30) << "the text is drawn in black";
}

INSTANTIATE_TEST_SUITE_P(Scales, TextAreaColours, ::testing::Values(1.0, 2.0));

// One key press and its outcome. The two flags are separate because Escape closes the window
// without writing.
struct TextKeyCase {
  const char* name;
  Qt::Key key;
  QString text;
  bool shift;
  bool written;  // the field's text went into Value and the window closed
  bool closed;
};

class TextKeys : public EditorWindowsTest, public ::testing::WithParamInterface<TextKeyCase> {};

TEST_P(TextKeys, ConfirmCancelOrType) {
  const TextKeyCase& c = GetParam();
  auto row = Row("R", "one\ntwo", Types::LongText);
  auto* w = Make<wndPLEditString>(row);
  w->Show();
  EXPECT_EQ(w->EditField1()->Text(), "one\ntwo");
  // The field now differs from the row, so the row's Value shows whether the key wrote the text
  // back.
  w->EditField1()->Text("edited");
  QWidget* field = FieldOf(w->EditField1());
  // Shift gets key events of its own around the tested key, which also carries the modifier, much
  // as a keyboard delivers them.
  if (c.shift) testinput::Key(field, Qt::Key_Shift, {}, Qt::ShiftModifier, false);
  testinput::Key(field, c.key, c.text, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
  if (c.shift) testinput::Key(field, Qt::Key_Shift, {}, Qt::NoModifier);
  EXPECT_EQ(row->Value, c.written ? "edited" : "one\ntwo");
  EXPECT_EQ(w->IsClosed(), c.closed);
  if (!c.closed) {
    // The new line may land anywhere, since the cursor's place after setting the text is not
    // assumed. The test wants a line break to be present and the remaining characters to be
    // unchanged.
    const QString text = w->EditField1()->Text();
    EXPECT_TRUE(text.contains(u'\n')) << "Return alone starts a line";
    EXPECT_EQ(QString(text).remove(u'\n'), "edited");
  }
}

// Enter confirms with or without Shift, while Return needs Shift because alone it is a typing key.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextKeys,
    ::testing::Values(TextKeyCase{"Enter", Qt::Key_Enter, "\x03", false, true, true},
                      TextKeyCase{"ShiftEnter", Qt::Key_Enter, "\x03", true, true, true},
                      TextKeyCase{"ShiftReturn", Qt::Key_Return, "\r", true, true, true},
                      TextKeyCase{"Return", Qt::Key_Return, "\r", false, false, false},
                      TextKeyCase{"Escape", Qt::Key_Escape, "\x1b", false, false, true}),
    [](const auto& info) { return info.param.name; });

// ---- The list window ----------------------------------------------------------------------

TEST_F(EditorWindowsTest, TheLastMatchIgnoringCaseIsSelected) {
  // "red" matches both row 1, "Red", and row 2, "RED", when case is ignored. The later one wins,
  // so index 2 is expected.
  auto row = fw::New<PropertyListChild>("L", "red", Types::List, true,
                                        Items({{"Blue", "b"}, {"Red", "r"}, {"RED", "R"}, {"Green", ""}}));
  auto* w = Make<wndPLEditList>(row);
  fw::DesktopListBox* list = w->lstValues();
  ASSERT_EQ(list->RowCount(), 4);
  EXPECT_EQ(list->CellTextAt(0, 0), "Blue");
  EXPECT_EQ(list->CellTagAt(2, 0).ToString(), "R");
  EXPECT_EQ(list->SelectedRowIndex(), 2);
  // The earlier match must not stay selected beside the last one.
  EXPECT_EQ(list->SelectedRowCount(), 1);

  // The selection is worked out from Value when a window is built, so a new window is made after
  // the change. No item matches "none", which gives -1.
  row->Value = "none";
  EXPECT_EQ(Make<wndPLEditList>(row)->lstValues()->SelectedRowIndex(), -1);
}

// The windows are opened one after another on the same row, so each step starts from the Value and
// SelListTag the previous one left.
TEST_F(EditorWindowsTest, ReturnTakesTheSelectedItemAndEscapeNothing) {
  auto items = Items({{"Blue", "b"}, {"Red", "r"}, {"Green", ""}});
  auto row = fw::New<PropertyListChild>("L", "Red", Types::List, true, items);
  // This tag belongs to none of the items, so finding it later proves that nothing was written.
  row->SelListTag = "old";
  auto* escape = Make<wndPLEditList>(row);
  escape->Show();
  // Moves the selection to "Blue" first, so that Escape has a different choice to throw away.
  escape->lstValues()->SelectedRowIndex(0);
  testinput::Key(escape, Qt::Key_Escape, "\x1b");
  EXPECT_TRUE(escape->IsClosed());
  EXPECT_EQ(row->Value, "Red");
  EXPECT_EQ(row->SelListTag, "old");

  // This window opens with "Red" already selected, so Return confirms it untouched. Value stays
  // the same, but the tag goes from "old" to "r".
  auto* again = Make<wndPLEditList>(row);
  again->Show();
  testinput::Key(again, Qt::Key_Return, "\r");
  EXPECT_TRUE(again->IsClosed());
  EXPECT_EQ(row->Value, "Red");
  EXPECT_EQ(row->SelListTag, "r") << "the current item chosen again writes its tag";

  auto* green = Make<wndPLEditList>(row);
  green->Show();
  // "Green" has an empty tag, which must replace the "r" left by the step before rather than be
  // skipped.
  green->lstValues()->SelectedRowIndex(2);
  testinput::Key(green, Qt::Key_Enter, "\x03");
  EXPECT_EQ(row->Value, "Green");
  EXPECT_EQ(row->SelListTag, "") << "an empty tag";

  // Value matches no item, so the window opens without a selection. Return still closes it.
  row->Value = "none";
  auto* nothing = Make<wndPLEditList>(row);
  nothing->Show();
  testinput::Key(nothing, Qt::Key_Return, "\r");
  EXPECT_TRUE(nothing->IsClosed());
  EXPECT_EQ(row->Value, "none") << "nothing selected, nothing written";

  auto* other = Make<wndPLEditList>(row);
  other->Show();
  // A key that neither confirms nor cancels must leave the window open.
  testinput::Key(other, Qt::Key_A, "a");
  EXPECT_FALSE(other->IsClosed());
}

// The row's value matches no item, so "Red" can only come from the press. A single click both
// writes the item and closes the window; no key follows.
TEST_F(EditorWindowsTest, APressOnAnItemTakesIt) {
  auto row = fw::New<PropertyListChild>("L", "", Types::List, true, Items({{"Blue", "b"}, {"Red", "r"}}));
  auto* w = Make<wndPLEditList>(row);
  w->Show();
  QApplication::processEvents();
  fw::DesktopListBox* list = w->lstValues();
  // The bounds are read after the events have run, once the shown list has been laid out. They are
  // used as widget coordinates directly, without the scale division ClickPicker needs.
  const fw::Rect cell = list->CellBoundsAt(1, 0);
  testinput::Click(list, QPointF(cell.Left + 5, cell.Top + 3));
  EXPECT_EQ(row->Value, "Red");
  EXPECT_EQ(row->SelListTag, "r");
  EXPECT_TRUE(w->IsClosed());
}

// ---- The date window ----------------------------------------------------------------------

TEST_F(EditorWindowsTest, ReturnAtOnceWritesBackTheSameMoment) {
  auto row = Row("D", "", Types::DateTime);
  // The moment carries seconds, and with nothing touched in the picker the row must keep this very
  // object. A rebuilt value could lose them, as the hour test below shows.
  const fw::Ref<fw::DateTime> moment = fw::New<fw::DateTime>(2024, 3, 5, 9, 30, 15);
  row->ValueDateTime = moment;
  auto* w = Make<wndPLEditDateTime>(row);
  w->Show();
  testinput::Key(w, Qt::Key_Return, "\r");
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(row->ValueDateTime, moment) << "the very object";
}

TEST_F(EditorWindowsTest, EscapeLeavesTheMoment) {
  auto row = Row("D", "", Types::Date);
  const fw::Ref<fw::DateTime> moment = fw::New<fw::DateTime>(2024, 3, 5, 9, 30);
  row->ValueDateTime = moment;
  auto* w = Make<wndPLEditDateTime>(row);
  w->Show();
  // The old selection is cleared before another day is selected, so the picker really holds a
  // different value when Escape is pressed.
  w->dtpValue()->DeselectAll();
  w->dtpValue()->SelectValue(fw::New<fw::DateTime>(2020, 1, 1));
  testinput::Key(w, Qt::Key_Escape, "\x1b");
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(row->ValueDateTime, moment);
}

TEST_F(EditorWindowsTest, AnHourUpFromHalfPastNineGivesHalfPastTen) {
  auto row = Row("T", "", Types::Time);
  row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 9, 30, 45);
  auto* w = Make<wndPLEditDateTime>(row);
  // The row's type does not decide the view in this test: the time view is chosen here, before the
  // window is shown, so that the layout read below contains the hour arrows.
  w->dtpValue()->ViewType(KestovaDateTimePicker::ViewTypes::Time);
  w->Show();
  QApplication::processEvents();
  KestovaDateTimePicker* picker = w->dtpValue();
  // One press on the hour's up arrow takes 09:30:45 to 10:30:00. The day and the minutes stay, and
  // the seconds come back as zero.
  ClickPicker(picker,
              PickerProbe::TimeArrowRect(*PickerProbe::LayoutOf(*picker).time, PickerProbe::Part::HourUp));
  testinput::Key(w, Qt::Key_Return, "\r");
  // Guards the dereference on the next line, since a row's moment can be null.
  ASSERT_TRUE(row->ValueDateTime);
  EXPECT_EQ(row->ValueDateTime->SQLDateTime(), "2024-03-05 10:30:00");
}

TEST_F(EditorWindowsTest, APickedDayKeepsTheRowsTime) {
  auto row = Row("D", "", Types::DateTime);
  row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 9, 30);
  auto* w = Make<wndPLEditDateTime>(row);
  w->Show();
  QApplication::processEvents();
  KestovaDateTimePicker* picker = w->dtpValue();
  // Picks the 12th of the shown month, March 2024. Only the day changes, from the 5th to the 12th,
  // and 09:30 is carried over from the row.
  ClickPicker(picker, PickerProbe::DayRectOf(*picker, 12));
  testinput::Key(w, Qt::Key_Return, "\r");
  ASSERT_TRUE(row->ValueDateTime);
  EXPECT_EQ(row->ValueDateTime->SQLDateTime(), "2024-03-12 09:30:00");
}

// The current date is only what the picker displays, not a selection. Confirming without picking
// anything must therefore not store it in the row.
TEST_F(EditorWindowsTest, WithoutAMomentItOpensOnNowAndAConfirmLeavesItEmpty) {
  auto row = Row("D", "", Types::Date);
  auto* w = Make<wndPLEditDateTime>(row);
  EXPECT_TRUE(w->dtpValue()->Values()->empty());
  EXPECT_FALSE(w->dtpValue()->ViewDate()) << "the picker shows now";
  w->Show();
  testinput::Key(w, Qt::Key_Return, "\r");
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(row->ValueDateTime);
}

// The size matches the date window's own frame and is already right before the window is shown.
TEST_F(EditorWindowsTest, ThePickerFillsTheWindow) {
  auto* w = Make<wndPLEditDateTime>(Row("D", "", Types::Date));
  EXPECT_EQ(QSize(w->dtpValue()->Width(), w->dtpValue()->Height()), QSize(217, 226));
}

}  // namespace
