// The search canvas: the field it is handed (placement, handlers moving with
// the assignment), completion in whole-text and word modes, DoSearch, the
// clear button, closing, and the pill drawn at scale factors 1 and 2, light
// and dark.

#include "controls/searchfield/KestovaSearchCanvas.h"

#include "SearchFieldSupport.h"
#include "framework/values/Text.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

namespace {

using searchtest::Press;
using searchtest::Type;

// Checks the search canvas by driving it with a real text field on one window. The fixture builds
// both and wires the canvas's three events to a shared log; a test sets the options, hands the
// field over, opens the window and types or clicks. Completion is judged by the field's text and
// its selection, the selected part being the suggestion not yet accepted. Clear button tests
// render first, because the click area comes from the last drawing. The probe opens those bounds
// and the colour helpers to the tests.
class CanvasProbe : public KestovaSearchCanvas {
 public:
  using KestovaSearchCanvas::clearBounds;
  using KestovaSearchCanvas::Darken;
  using KestovaSearchCanvas::Lighten;
};

// A 184 x 24 canvas at (10, 10) and a field on the same window.
class SearchCanvasTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    canvas = Add<CanvasProbe>(10, 10, 184, 24);
    field = Add<fw::DesktopTextField>(300, 300, 100, 22);
    // The lambda reads the flag at click time, so a test can switch between an owner that handles
    // the click and one that does not.
    canvas->ClearClicked = [this] {
      log.push_back("ClearClicked");
      return handled;
    };
    canvas->Close = [this] { log.push_back("Close"); };
    canvas->DoSearch = [this](const QString& text) { log.push_back("DoSearch " + text.toStdString()); };
  }
  // The field is assigned before the window opens, and pending events run after SetFocus so that
  // the focus has settled before the first key. Tests that change HandleEvents do so before
  // calling this.
  void OpenWithField() {
    canvas->Field(field);
    Open();
    field->SetFocus();
    QCoreApplication::processEvents();
  }
  // Start and length count characters. A length of 0 means no suggestion is pending and start is
  // just the caret.
  void ExpectText(const QString& text, int start, int length) {
    EXPECT_EQ(field->Text(), text);
    EXPECT_EQ(field->SelectionStart(), start);
    EXPECT_EQ(field->SelectionLength(), length);
  }

  CanvasProbe* canvas = nullptr;
  fw::DesktopTextField* field = nullptr;
  // Events in the order they were raised; comparing the whole vector also catches an extra or
  // repeated event.
  std::vector<std::string> log;
  // The answer ClearClicked gives: true keeps the field's text, false lets the canvas empty it.
  bool handled = false;
};

// ---------------------------------------------------------------------------
// Placing the field
// ---------------------------------------------------------------------------

struct SyncCase {
  bool magnifier, clear;
  // Expected place of the field in window coordinates, so the canvas's own left edge of 10 is
  // included.
  int left, width;
};

class SyncField : public SearchCanvasTest, public ::testing::WithParamInterface<SyncCase> {};

// There is no Open call here: the assignment itself has to place and restyle the field, with the
// two button options already set.
TEST_P(SyncField, LaysTheFieldOverThePillWithoutBorderOrFocusRing) {
  canvas->ShowMagnifyingGlass(GetParam().magnifier);
  canvas->ShowClearButton(GetParam().clear);
  canvas->Field(field);
  EXPECT_EQ(field->Left(), GetParam().left);
  EXPECT_EQ(field->Width(), GetParam().width);
  EXPECT_EQ(field->Top(), 10 + 3);  // a 24-point control: a 20-point field 3 below its top
  EXPECT_EQ(field->Height(), 20);
  EXPECT_FALSE(field->HasBorder());
  EXPECT_FALSE(field->AllowFocusRing());
}

// The magnifier takes 20 points at the left and the clear button 16 at the right. With both, left
// is 10 + 20 = 30 and width is 184 - 20 - 16 = 148.
INSTANTIATE_TEST_SUITE_P(Table, SyncField,
                         ::testing::Values(SyncCase{false, false, 10, 184}, SyncCase{true, false, 30, 164},
                                           SyncCase{false, true, 10, 168}, SyncCase{true, true, 30, 148}));

// ---------------------------------------------------------------------------
// Completion
// ---------------------------------------------------------------------------

class WholeText : public SearchCanvasTest {
 protected:
  void SetUp() override {
    SearchCanvasTest::SetUp();
    canvas->AutoComplete(true);
    // The values differ in the case of their first letter, which shows whether the typed text
    // takes over the case of the value.
    canvas->AutoCompleteValues = {"Apple", "apricot"};
    OpenWithField();
  }
};

// Each key replaces the selected suggestion. After "Apple" with "pple" selected, "p" gives "Ap"
// and the same value again; "r" then gives "Apr", which matches "apricot" regardless of case. Tab
// moves the caret to the end, 7, and must not move the focus on.
TEST_F(WholeText, EachKeyCompletesFromTheFirstMatchingValueAndTabAccepts) {
  Type(field, "a");
  ExpectText("Apple", 1, 4);
  Type(field, "p");
  ExpectText("Apple", 2, 3);
  Type(field, "r");
  ExpectText("apricot", 3, 4);
  Press(field, Qt::Key_Tab, "\t");
  ExpectText("apricot", 7, 0);
  EXPECT_TRUE(field->HasFocus());
}

// Backspace deletes the selected "pple" and nothing else. Completing again at that point would
// bring the suggestion straight back, and the user could never get rid of it.
TEST_F(WholeText, BackspaceLeavesTheTypingAndTheNextKeyCompletesAgain) {
  Type(field, "a");
  Press(field, Qt::Key_Backspace);
  ExpectText("A", 1, 0);  // the typed letter took the value's case
  Type(field, "p");
  ExpectText("Apple", 2, 3);
}

// The first Return leaves the text as it is, so the second key searches for the same word. The
// selected rest counts as part of the search text.
TEST_F(WholeText, ReturnAndEnterSearchForTheTextWithAnUnacceptedCompletion) {
  Type(field, "a");
  Press(field, Qt::Key_Return, "\r");
  Press(field, Qt::Key_Enter, "\r");
  EXPECT_EQ(log, (std::vector<std::string>{"DoSearch Apple", "DoSearch Apple"}));
}

// Emptying the text must not complete, although an empty text is a prefix of both values.
TEST_F(WholeText, AnEmptiedOrUnmatchedTextStaysAsItIs) {
  Type(field, "x");
  ExpectText("x", 1, 0);
  field->Text("");
  EXPECT_EQ(field->Text(), "");
}

struct ModeCase {
  const char* name;
  // 0 completes the whole text and 1 the word before the caret; 2 is a value that does neither.
  int64_t mode;
  bool autoComplete;
  const char* typed;
  const char* text;
  int start, length;
};

class Modes : public SearchCanvasTest, public ::testing::WithParamInterface<ModeCase> {};

// "world" stands before "Apple" in the list, so the word cases find their match first and the "a"
// cases would find one if completion ran.
TEST_P(Modes, TypingGivesTheCompletionOfTheMode) {
  const ModeCase& c = GetParam();
  canvas->AutoComplete(c.autoComplete);
  canvas->AutoCompleteMode(c.mode);
  canvas->AutoCompleteValues = {"world", "Apple"};
  OpenWithField();
  Type(field, c.typed);
  ExpectText(c.text, c.start, c.length);
}

// In "hello wo" the word before the caret is "wo", so "rld" is added and selected from 8 for 3.
// Word mode appends only the missing rest, which is why "WO" becomes "WOrld", while whole-text
// mode takes the value's case. After a space the word is empty and nothing is suggested.
INSTANTIATE_TEST_SUITE_P(
    Table, Modes,
    ::testing::Values(ModeCase{"WordCompletesTheWordBeforeTheCaret", 1, true, "hello wo", "hello world", 8, 3},
                      ModeCase{"WordKeepsTheTypedCase", 1, true, "hello WO", "hello WOrld", 8, 3},
                      ModeCase{"WordAfterASpaceNothing", 1, true, "hello ", "hello ", 6, 0},
                      ModeCase{"WordNoMatchNothing", 1, true, "hello x", "hello x", 7, 0},
                      ModeCase{"OtherModeNeverChanges", 2, true, "a", "a", 1, 0},
                      ModeCase{"AutoCompleteOff", 0, false, "a", "a", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Characters beyond the basic plane (two UTF-16 units each) before the
// caret or in the value: the completion and its selection count characters.
struct PairCase {
  const char* name;
  int64_t mode;
  QStringList values;
  QString start;  // set first; the caret at its end
  QString typed;  // then typed as the user types
  QString text;
  int selStart, selLength;
};

class PairModes : public SearchCanvasTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairModes, CountCharacters) {
  const PairCase& c = GetParam();
  canvas->AutoComplete(true);
  canvas->AutoCompleteMode(c.mode);
  canvas->AutoCompleteValues = c.values;
  field->Text(c.start);
  OpenWithField();
  // The caret position is given in characters, so it comes from fw::Length and not from
  // QString::size, which would count a pair as two.
  field->SelectionStart(fw::Length(c.start));
  // Each character one key through the window, a pair included.
  QWidget* editor = field->findChild<QLineEdit*>();
  // The keys go to the editor through the window, so typing has to wait until the editor really
  // holds the focus.
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return QApplication::focusWidget() == editor; }));
  // Letters a to z get their matching key code. Other characters have none and travel as the text
  // of an unknown key.
  for (const QString& ch : fw::Split(c.typed, QString()))
    realinput::Key(editor, ch.at(0) >= u'a' && ch.at(0) <= u'z' ? Qt::Key_A + (ch.at(0).unicode() - u'a') : Qt::Key_unknown,
                   Qt::NoModifier, ch);
  ExpectText(c.text, c.selStart, c.selLength);
}

// In "WordAfterAPair" the pair, the space and the "w" are three characters, so the selection
// starts at 3; UTF-16 units would give 4. The combining mark counts as a character of its own,
// which makes the next case start at 5. In the last case the selected rest is the pair and "d",
// length 2.
INSTANTIATE_TEST_SUITE_P(
    Table, PairModes,
    ::testing::Values(PairCase{"LineAValueWithAPair", 0, {QStringLiteral("\U0001F600apple")}, "",
                               QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600apple"), 1, 5},
                      PairCase{"WordAfterAPair", 1, {"world"}, QStringLiteral("\U0001F600 "), "w",
                               QStringLiteral("\U0001F600 world"), 3, 4},
                      PairCase{"WordAfterAPairAndAMark", 1, {"world"}, QStringLiteral("\U0001F600e\u0301 "), "w",
                               QStringLiteral("\U0001F600e\u0301 world"), 5, 4},
                      PairCase{"WordWithAPairInIt", 1, {QStringLiteral("w\U0001F600d")}, "x ", "w",
                               QStringLiteral("x w\U0001F600d"), 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The caret sits between the two spaces at 6. Typing gives "hello w end" with the caret at 7, and
// "orld" goes in there, so the text behind the caret must survive.
TEST_F(SearchCanvasTest, WordModeInsertsTheRestAtACaretInsideTheText) {
  field->Text("hello  end");
  canvas->AutoComplete(true);
  canvas->AutoCompleteMode(1);
  canvas->AutoCompleteValues = {"world"};
  OpenWithField();
  field->SelectionStart(6);
  Type(field, "w");
  ExpectText("hello world end", 7, 4);
}

// The completion's own write is not completed again: written into the middle
// of the text, a second pass would complete the last word as well.
TEST_F(SearchCanvasTest, OneKeystrokeGivesOneCompletion) {
  field->Text(" x");
  canvas->AutoComplete(true);
  canvas->AutoCompleteMode(1);
  canvas->AutoCompleteValues = {"apple", "xylophone"};
  OpenWithField();
  field->SelectionStart(0);
  Type(field, "a");
  // The key makes "a x" with the caret at 1, and "pple" is inserted there. A second pass would
  // show as "xylophone" at the end.
  ExpectText("apple x", 1, 4);
}

// Reassigning moves the key handling to the second field. The first is not put back to its old
// left of 300, and typing in it no longer completes.
TEST_F(SearchCanvasTest, ANewFieldTakesTheHandlersAndTheOldOneKeepsItsTextAndPlace) {
  canvas->AutoComplete(true);
  canvas->AutoCompleteValues = {"Apple"};
  OpenWithField();
  auto* second = Add<fw::DesktopTextField>(300, 350, 100, 22);
  canvas->Field(second);
  EXPECT_EQ(field->Left(), 10);  // where the first assignment put it
  second->SetFocus();
  Type(second, "a");
  EXPECT_EQ(second->Text(), "Apple");
  field->SetFocus();
  Type(field, "a");
  EXPECT_EQ(field->Text(), "a");
  EXPECT_FALSE(field->KeyDown.IsImplemented());
}

// The flag is off before the assignment. Placement still happens, but neither the letter nor
// Return reaches the canvas, so there is no completion and no DoSearch.
TEST_F(SearchCanvasTest, WithoutHandleEventsTheFieldIsPlacedButNotFollowed) {
  canvas->HandleEvents = false;
  canvas->AutoComplete(true);
  canvas->AutoCompleteValues = {"Apple"};
  OpenWithField();
  EXPECT_EQ(field->Left(), 10);
  Type(field, "a");
  Press(field, Qt::Key_Return, "\r");
  EXPECT_EQ(field->Text(), "a");
  EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------------------
// Clear button and closing
// ---------------------------------------------------------------------------

TEST_F(SearchCanvasTest, ClearButtonEmptiesUnlessTheOwnerHandlesIt) {
  field->Text("abc");
  OpenWithField();
  // Drawing sets the clear bounds, so without this render the clicks below would have nothing to
  // hit.
  Render(canvas, 1);
  ASSERT_TRUE(canvas->clearBounds());
  handled = true;
  testinput::Click(canvas, {172, 10});
  EXPECT_EQ(field->Text(), "abc");
  handled = false;
  testinput::Click(canvas, {100, 10});  // elsewhere: nothing
  testinput::Click(canvas, {172, 10});
  EXPECT_EQ(field->Text(), "");
  // Three clicks give two entries: the one at (100, 10) lies outside the button, which covers 170
  // to 178 across and 8 to 16 down.
  EXPECT_EQ(log, (std::vector<std::string>{"ClearClicked", "ClearClicked"}));
}

// The owner does not handle the click here, so the canvas goes on to its own clearing and has to
// cope with having no field.
TEST_F(SearchCanvasTest, ClearButtonWithoutAFieldOnlyRaises) {
  Open();
  Render(canvas, 1);
  testinput::Click(canvas, {172, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"ClearClicked"}));
}

// Hiding the button does not reset the bounds, so the click has to consult ShowClearButton as well
// as the rectangle.
TEST_F(SearchCanvasTest, AHiddenClearButtonTakesNoClick) {
  canvas->ShowClearButton(false);
  Open();
  Render(canvas, 1);
  EXPECT_FALSE(canvas->clearBounds());  // never drawn
  canvas->ShowClearButton(true);
  Render(canvas, 1);
  canvas->ShowClearButton(false);
  EXPECT_TRUE(canvas->clearBounds());  // the last drawn, kept
  testinput::Click(canvas, {172, 10});
  EXPECT_TRUE(log.empty());
}

class Closing : public SearchCanvasTest, public ::testing::WithParamInterface<bool> {};

// Closing must let go of the field whether or not HandleEvents was on, since the field outlives
// the close and can still be typed in.
TEST_P(Closing, DetachesFromTheFieldAndRaisesClose) {
  canvas->HandleEvents = GetParam();
  canvas->AutoComplete(true);
  canvas->AutoCompleteValues = {"Apple"};
  OpenWithField();
  // The canvas's event Close hides the framework's method of that name.
  static_cast<fw::DesktopUIControl*>(canvas)->Close();
  EXPECT_EQ(log, (std::vector<std::string>{"Close"}));
  EXPECT_FALSE(field->KeyDown.IsImplemented());
  Type(field, "a");
  EXPECT_EQ(field->Text(), "a");
}

INSTANTIATE_TEST_SUITE_P(HandleEvents, Closing, ::testing::Bool());

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

class Drawing : public SearchCanvasTest, public ::testing::WithParamInterface<double> {};

TEST_P(Drawing, PillGlyphsAndClearBoundsInBufferPixels) {
  const double s = GetParam();
  canvas->ShowMagnifyingGlass(true);
  Open();
  const QImage image = Render(canvas, s);
  ASSERT_EQ(image.size(), QSize(int(184 * s), int(24 * s)));
  ASSERT_TRUE(canvas->clearBounds());
  // The button is 8 points square, 6 from the right edge and centred: 184 - 6 - 8 = 170 and (24 -
  // 8) / 2 = 8. The bounds are in buffer pixels, so at scale 2 they start at (340, 16) and are 16
  // wide.
  EXPECT_EQ(*canvas->clearBounds(), fw::Rect(170 * s, 8 * s, 8 * s, 8 * s));
  auto at = [&](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
  // White box, black glyphs: the lens's top edge, the handle's end, the X's centre.
  EXPECT_EQ(at(90, 12), QColor(255, 255, 255));
  EXPECT_LT(at(11, 5.5).lightness(), 100);
  EXPECT_LT(at(16, 15).lightness(), 100);
  EXPECT_LT(at(174, 12).lightness(), 100);
  // Inside the lens, the box colour.
  EXPECT_EQ(at(11, 10), QColor(255, 255, 255));
  // Without the magnifier, no lens.
  canvas->ShowMagnifyingGlass(false);
  // The pixel that was dark on the lens's edge now has to show the plain box.
  const QImage plain = Render(canvas, s);
  EXPECT_EQ(plain.pixelColor(int(11 * s), int(5.5 * s)), QColor(255, 255, 255));
}

TEST_P(Drawing, DarkBoxWhiteGlyphsGradientBorderAndTransparentCorners) {
  const double s = GetParam();
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Dark, QColor(20, 20, 20));
  QApplication::setPalette(dark);
  canvas->ShowMagnifyingGlass(true);
  Open();
  const QImage image = Render(canvas, s);
  const QImage window = Render(window_, s);
  // The palette belongs to the whole application, so it is restored as soon as both images exist
  // and before any check runs.
  QApplication::setPalette(saved);
  auto at = [&](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
  EXPECT_EQ(at(90, 12), QColor(90, 90, 90));  // (40, 40, 40) lightened by 50
  EXPECT_GT(at(11, 5.5).lightness(), 200);    // white lens
  // The outline: the bottom row is nearly the box darkened by 20 (70), the
  // top row nearly the dark bevel colour.
  const QColor bottom = image.pixelColor(image.width() / 2, image.height() - 1);
  // The expected 70 is 90 - 20; the tolerance of 3 allows for the gradient not having quite
  // reached its end colour in the outermost row.
  EXPECT_NEAR(bottom.red(), 70, 3);
  EXPECT_NEAR(image.pixelColor(image.width() / 2, 0).red(), 20, 3);
  // The window's white shows through the corners outside the pill.
  EXPECT_EQ(window.pixelColor(int(10 * s), int(10 * s)), QColor(255, 255, 255));
  // Window point (100, 22) is canvas point (90, 12), the box pixel checked above, which proves the
  // canvas is in the window image at all.
  EXPECT_EQ(window.pixelColor(int(100 * s), int(22 * s)), QColor(90, 90, 90));
}

INSTANTIATE_TEST_SUITE_P(Scales, Drawing, ::testing::Values(1.0, 2.0));

// At 1.5 the glyphs are 21 and 12 pixels and their tops are not rounded.
TEST_F(SearchCanvasTest, AtOneAndAHalfTheGlyphsAreCutToWholePixels) {
  canvas->ShowMagnifyingGlass(true);
  Open();
  Render(canvas, 1.5);
  ASSERT_TRUE(canvas->clearBounds());
  // The canvas is 276 x 36 pixels here. The 6-point margin becomes 9 and the button 12, so it
  // starts at 255 across and at 12 down.
  EXPECT_EQ(*canvas->clearBounds(), fw::Rect(276 - 9 - 12, 18 - 6, 12, 12));
}

TEST(SearchCanvasColours, OwnChannelArithmeticOpaqueDarkenAlphaKeepingLighten) {
  // Each channel stops at 0: 10 - 20 gives 0, not a wrapped value. The alpha of 40 is dropped.
  EXPECT_EQ(CanvasProbe::Darken(fw::Color::RGB(10, 90, 200, 40), 20), fw::Color::RGB(0, 70, 180));
  // Each channel stops at 255: 240 + 20 gives 255, and the alpha of 40 stays.
  EXPECT_EQ(CanvasProbe::Lighten(fw::Color::RGB(240, 90, 200, 40), 20), fw::Color::RGB(255, 110, 220, 40));
}

}  // namespace
