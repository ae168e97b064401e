// The note window opened from its card: the twelve notes of the two sets
// in their places with their settings, the auto-height note measured after
// its paints, a close glyph rolling one note up, the notes' colours in the
// window's pixels at scale factors 1 and 2, and a note of each set made at
// run time.

#include "NoteDemoTestSupport.h"

#include "app/shell/Startup.h"

#include "controls/note/KestovaNote.h"
#include "demos/notes/wndNote.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSeparator.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QFont>
#include <QMap>

using namespace notedemotest;
using NoteType = KestovaNote::NoteTypes;
using NoteStyle = KestovaNote::NoteStyles;

namespace {

// Added to each designed top when a place is checked in the opened window: compact note 0,
// designed at 100, stands at 174. Lefts and sizes are compared as designed.
const int kHeader = 74;

// One designed note: expanded picks the set and index the member within it. Width and height are
// left out because they depend on the set alone: 419 by 52 compact, 419 by 83 expanded.
struct NoteCase {
  bool expanded;
  int index;
  int left, top;
  QString title;
  NoteType type;
  NoteStyle style;
  int barSize, borderSize;
  QString button;
  bool close;
};

// Both tables of the design, as placed before the header moves them.
const NoteCase kNotes[] = {
    {false, 0, 13, 100, "Success", NoteType::Success, NoteStyle::RightBar, 10, 1, "", false},
    {false, 1, 13, 164, "Warning", NoteType::Warning, NoteStyle::TopBar, 15, 2, "Retry", false},
    {false, 2, 444, 36, "Error", NoteType::Error, NoteStyle::BottomBar, 20, 3, "", true},
    {false, 3, 444, 164, "Custom", NoteType::Custom, NoteStyle::LeftBar, 10, 10, "Retry", false},
    {false, 4, 444, 100, "Information (No bar)", NoteType::Information, NoteStyle::NoBar, 25, 4, "Retry", false},
    {false, 5, 13, 36, "Information", NoteType::Information, NoteStyle::LeftBar, 10, 0, "", false},
    {true, 0, 13, 265, "Information", NoteType::Information, NoteStyle::LeftBar, 10, 0, "", false},
    {true, 1, 13, 360, "Success", NoteType::Success, NoteStyle::RightBar, 10, 1, "", false},
    {true, 2, 13, 455, "Warning", NoteType::Warning, NoteStyle::TopBar, 15, 2, "Retry", false},
    {true, 3, 444, 265, "Error", NoteType::Error, NoteStyle::BottomBar, 20, 3, "", true},
    {true, 4, 444, 455, "Custom", NoteType::Custom, NoteStyle::LeftBar, 10, 10, "Retry", false},
    {true, 5, 444, 360, "Information (No bar)", NoteType::Information, NoteStyle::NoBar, 25, 4, "Retry", false},
};

// Serves both as trace text and as the suffix of a parameterised test's name, so it has to be
// unique and made of letters and digits, such as knExpanded3.
std::string caseName(const NoteCase& c) {
  return (c.expanded ? "knExpanded" : "knSuccess") + std::to_string(c.index);
}

class NoteWindow : public NoteDemoTest {
 protected:
  void SetUp() override {
    // The window classes have to be registered before the card is pressed. If the window does not
    // open, the fatal assertion below makes GoogleTest skip the test body, so the tests use w
    // without checking it.
    NoteDemoTest::SetUp();
    w = OpenFromCard<wndNote>(QStringLiteral("Note"));
    ASSERT_NE(w, nullptr);
  }
  KestovaNote* noteOf(const NoteCase& c) const { return c.expanded ? w->knExpanded(c.index) : w->knSuccess(c.index); }
  // Looks the notes up afresh in the order of kNotes, so entry i of the result belongs to row i of
  // the table.
  std::vector<KestovaNote*> twelve() const {
    std::vector<KestovaNote*> out;
    for (const NoteCase& c : kNotes) out.push_back(noteOf(c));
    return out;
  }
  wndNote* w = nullptr;
};

TEST_F(NoteWindow, OpensWithItsLabelsAndTheAutoHeightNoteAtItsDesignedHeight) {
  EXPECT_EQ(w->Title(), "Note");
  EXPECT_EQ(w->Width(), 1062);
  EXPECT_EQ(w->Height(), 624);
  EXPECT_EQ(w->Label1()->Text(), "Compact");
  EXPECT_EQ(w->Label2()->Text(), "Exapnded");
  KestovaNote* autoNote = w->knAutoHeight();
  // Has to be read before anything draws the window, since painting is what replaces this height
  // with the measured one.
  EXPECT_EQ(autoNote->Height(), 52) << "not measured before its first paint";
  EXPECT_EQ(autoNote->Left(), 875);
  EXPECT_EQ(autoNote->Top(), 20 + kHeader);
  // The gap to the window's right edge, which also fixes the note's width: 1062 - 875 - 178 = 9.
  EXPECT_EQ(w->Width() - autoNote->Left() - autoNote->Width(), 9);
  EXPECT_TRUE(autoNote->AutoHeight());
  EXPECT_FALSE(autoNote->Compact());
  EXPECT_EQ(autoNote->Content().size(), 657);
  EXPECT_EQ(autoNote->CloseSize(), 14);
  // The compact set ends at index 5; asking one past it gives null.
  EXPECT_EQ(w->knSuccess(6), nullptr);
}

class NoteSets : public NoteWindow, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NoteSets, StandAtTheirPlacesWithTheirSettings) {
  const NoteCase& c = GetParam();
  KestovaNote* note = noteOf(c);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Name(), c.expanded ? "knExpanded" : "knSuccess");
  EXPECT_EQ(note->Index(), c.index);
  // Expanded note 3, for example, is expected at 444, 265 + 74 = 339, sized 419 by 83.
  EXPECT_EQ(note->geometry(), QRect(c.left, c.top + kHeader, 419, c.expanded ? 83 : 52));
  EXPECT_EQ(note->Title(), c.title);
  EXPECT_EQ(note->Type(), c.type);
  EXPECT_EQ(note->Style(), c.style);
  EXPECT_EQ(note->BarSize(), c.barSize);
  EXPECT_EQ(note->BorderSize(), c.borderSize);
  EXPECT_EQ(note->ButtonText(), c.button);
  EXPECT_EQ(note->CloseButton(), c.close);
  EXPECT_EQ(note->Compact(), !c.expanded);
  EXPECT_EQ(note->AnimationTime(), 500);
  EXPECT_EQ(note->BorderRadius(), 0);
  EXPECT_EQ(note->ContentFont(), c.expanded && c.index == 0 ? "" : "System");
  EXPECT_EQ(note->Content(),
            "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Donec orci nulla, aliquam et nunc a.");
}

INSTANTIATE_TEST_SUITE_P(Twelve, NoteSets, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return caseName(info.param); });

// The notes, labels and separators hold their places in the Tab order but
// no Tab stop: a round of Tab on the shown window never lands on one.
TEST_F(NoteWindow, TabNeverLandsOnANote) {
  ASSERT_TRUE(demotest::ShowActive(w));
  const std::vector<KestovaNote*> notes = twelve();
  // Held by their common base so that labels and separators can be checked in the same loop as the
  // notes.
  std::vector<fw::DesktopUIControl*> placed(notes.begin(), notes.end());
  placed.insert(placed.end(), {w->knAutoHeight(), w->Label1(), w->Label2(), w->Separator1(), w->Separator2()});
  for (int i = 0; i < 20; ++i) {
    realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    // Null when no widget holds the focus, hence the test of focus inside the expectation. The
    // ancestor check there also catches focus landing on a child widget within a control.
    QWidget* focus = QApplication::focusWidget();
    for (fw::DesktopUIControl* c : placed)
      EXPECT_FALSE(focus && (focus == c || c->isAncestorOf(focus)))
          << c->Name().toStdString() << "(" << c->Index() << ") after " << i + 1;
  }
}

TEST_F(NoteWindow, TheAutoHeightNoteTakesItsMeasuredHeightAfterPaintsAndAgainWhenWidened) {
  settle(*w);
  // Kept as the yardstick for the second measurement, once the window is wider.
  const int measured = w->knAutoHeight()->Height();
  EXPECT_GT(measured, 200) << "657 characters at a width of 178";
  // The auto-height note takes up the whole 300, going from 178 to 478 wide, while the twelve
  // others keep their 419.
  w->Width(w->Width() + 300);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(w->knAutoHeight()->Width(), 178 + 300);
  settle(*w);
  // A wider note needs fewer lines, so it has to shrink; staying above 52 shows that it was
  // measured again and did not fall back to its designed height.
  EXPECT_LT(w->knAutoHeight()->Height(), measured);
  EXPECT_GT(w->knAutoHeight()->Height(), 52);
  for (const NoteCase& c : kNotes) EXPECT_EQ(noteOf(c)->Width(), 419) << caseName(c);
}

TEST_F(NoteWindow, ACloseGlyphRollsItsNoteToZeroAndLeavesTheOthers) {
  settle(*w);
  std::vector<QRect> before;
  for (KestovaNote* n : twelve()) before.push_back(n->geometry());
  KestovaNote* error = w->knSuccess(2);
  // The glyph: 14 wide, one margin from the right edge, centred.
  testinput::Click(error, {419 - 10 - 7, 26});
  // Equal to the AnimationTime of 500 that each of the twelve notes has, so the roll has run its
  // full length when the height is read.
  Advance(500);
  EXPECT_EQ(error->Height(), 0);
  // Gives a reverse animation, if one had been started, the time to show itself.
  Advance(500);
  EXPECT_EQ(error->Height(), 0) << "nothing rolls it down again";
  const auto notes = twelve();
  for (size_t i = 0; i < notes.size(); ++i)
    if (notes[i] != error) {
      // before was filled through twelve() as well, so both lists and kNotes share one order and
      // one index.
      EXPECT_EQ(notes[i]->geometry(), before[i]) << caseName(kNotes[i]);
    }
}

// The colours a note of each type shows: its bar (where it has one) and its
// body, the most frequent colour over the note.
struct Look {
  fw::Color bar, body;
};
Look lookOf(NoteType type) {
  // Returns ahead of the table because a custom note's colours do not follow from its type. The
  // table has no entry for it, and a lookup would give a default colour.
  if (type == NoteType::Custom) return {fw::Color::RGB(0xFF, 0x80, 0x80), fw::Color::RGB(0x42, 0x44, 0x4A)};
  const QMap<NoteType, fw::Color> base = {{NoteType::Information, fw::Color::RGB(0x0D, 0xCA, 0xF0)},
                                       {NoteType::Success, fw::Color::RGB(0x19, 0x87, 0x54)},
                                       {NoteType::Warning, fw::Color::RGB(0xFF, 0xC1, 0x07)},
                                       {NoteType::Error, fw::Color::RGB(0xDC, 0x35, 0x45)}};
  // The bar has the base colour itself and the body a brightened form of it, computed with the
  // library's own function so that the expectation follows that function.
  return {base[type], KestovaColors::Brighten(base[type], 75)};
}

// Carries over red, green and blue only; the resulting colour is opaque.
QColor qcolor(fw::Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Counts colours on a grid of every second row and third column, leaving out the outermost pixels.
// A compact note of 419 by 52 gives 25 rows of 139 samples, 3475 in all, enough for the body to
// outnumber the text.
QColor dominant(const QImage& image, const QWidget* note, const QWidget* window) {
  QMap<QRgb, int> counts;
  for (int y = 1; y < note->height() - 1; y += 2)
    for (int x = 1; x < note->width() - 1; x += 3) ++counts[PixelOf(image, note, window, x, y).rgb()];
  QRgb best = 0;
  int most = -1;
  // The map runs in ascending key order and only a greater count replaces the leader, so a tie
  // goes to the lower colour value and the result is repeatable.
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  return QColor(best);
}

class NoteColours : public NoteWindow, public ::testing::WithParamInterface<double> {};

TEST_P(NoteColours, EachNoteShowsItsTypesColoursTheCustomOnesTheirOwn) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE(caseName(c));
    KestovaNote* note = noteOf(c);
    const Look look = lookOf(c.type);
    EXPECT_TRUE(Near(dominant(image, note, w), qcolor(look.body)));
    const double h = note->height(), mid = h / 2;
    // Each probe lies 3 or 4 points in from the bar's edge. The thinnest bar is 10, so the point
    // falls within it: a right bar covers x 409 to 418 and is probed at 415.
    switch (c.style) {
      case NoteStyle::LeftBar: EXPECT_TRUE(Near(PixelOf(image, note, w, 3, mid), qcolor(look.bar))); break;
      case NoteStyle::RightBar: EXPECT_TRUE(Near(PixelOf(image, note, w, 415, mid), qcolor(look.bar))); break;
      case NoteStyle::TopBar: EXPECT_TRUE(Near(PixelOf(image, note, w, 200, 3), qcolor(look.bar))); break;
      case NoteStyle::BottomBar: EXPECT_TRUE(Near(PixelOf(image, note, w, 200, h - 3), qcolor(look.bar))); break;
      // These notes do carry a bar size of 25, but no bar is expected, so only the body is
      // checked.
      case NoteStyle::NoBar: break;
    }
  }
  // The custom notes' text is white: some pixel of the compact one is.
  KestovaNote* custom = w->knSuccess(3);
  bool white = false;
  // The search starts at x 20, clear of the left bar of 10, and stops at the first match. The face
  // is dark grey, so a white pixel has to come from the text.
  for (int y = 5; y < 47 && !white; ++y)
    for (int x = 20; x < 300 && !white; ++x) white = Near(PixelOf(image, custom, w, x, y), QColor(255, 255, 255), 30);
  EXPECT_TRUE(white);
}

INSTANTIATE_TEST_SUITE_P(Scales, NoteColours, ::testing::Values(1.0, 2.0));

// In the program's system font (which the designs were made for), each
// compact note's title and text stand on its face, between its bar and
// border at the top and bottom, at scale factors 1 and 2: none is cut. A
// line reaches a point above its tallest glyph and below its lowest, which
// may lie on the border.
struct NoteProbe : KestovaNote {
  using KestovaNote::layout;
  using KestovaNote::Layout;
};

class ProgramFontNotes : public NoteWindow, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    // Set before the window opens, so that its controls are created with the system font already
    // in place.
    KestovaStartup::UseSystemFont();
    NoteWindow::SetUp();
  }
  void TearDown() override {
    NoteWindow::TearDown();
    // The application font is shared by the whole process; without this, later tests would run in
    // the system font.
    QApplication::setFont(testFont_);
  }

 private:
  // Initialised when the fixture is constructed, which is before SetUp replaces the font.
  const QFont testFont_ = QApplication::font();
};

TEST_P(ProgramFontNotes, CompactNotesShowTheirTextsWhole) {
  kestova::test::EffectiveScale at(GetParam());
  for (const NoteCase& c : kNotes) {
    if (c.expanded) continue;
    SCOPED_TRACE(caseName(c));
    KestovaNote* note = noteOf(c);
    // The using declaration in NoteProbe opens the member to the test, yet the pointer's type
    // still belongs to KestovaNote. It can therefore be applied to an ordinary note without a
    // cast.
    const NoteProbe::Layout& l = (note->*&NoteProbe::layout)();
    // The compact Warning note, with a top bar of 15 and a border of 2, gives a face from 16 to
    // 51; the Error note, with a bottom bar of 20 and a border of 3, one from 2 to 30.
    const double faceTop = (c.style == NoteStyle::TopBar ? c.barSize : 0) + c.borderSize - 1;
    const double faceBottom =
        note->Height() - (c.style == NoteStyle::BottomBar ? c.barSize : 0) - c.borderSize + 1;
    // Title and text are both held against this one centre line, so the taller of the two decides
    // whether the note passes.
    const double middle = l.content.Top + l.content.Height / 2;
    for (const double height : {l.titleHeight, l.bodyHeight}) {
      EXPECT_GE(middle - height / 2, faceTop);
      EXPECT_LE(middle + height / 2, faceBottom);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ProgramFontNotes, ::testing::Values(1.0, 2.0));

// A note made at run time, once its set has no member 0: member 0 as
// designed, in black colour groups; refused without a window, a further
// member beside member 0 while the set has it.
struct RunTimeNoteCase {
  bool expanded;
  // A constructor has no address to store, so each case points to an instance of madeFirst
  // instead.
  KestovaNote* (*make)(wndNote* window);
  QRect designed;  // before the header that the window's opening adds
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. The suite's name generator prints through it too, which limits the output to characters
// allowed in a test name.
void PrintTo(const RunTimeNoteCase& c, std::ostream* os) { *os << (c.expanded ? "knExpanded" : "knSuccess"); }

template <typename M>
KestovaNote* madeFirst(wndNote* window) {
  return new M(window);
}

class RunTimeNote : public NoteWindow, public ::testing::WithParamInterface<RunTimeNoteCase> {
 protected:
  // Asks the window on each call, so it gives whichever note is member 0 at that moment.
  KestovaNote* first() const { return GetParam().expanded ? w->knExpanded(0) : w->knSuccess(0); }
};

TEST_P(RunTimeNote, IsMemberZeroAsDesigned) {
  const RunTimeNoteCase& c = GetParam();
  const QString set = c.expanded ? "knExpanded" : "knSuccess";
  EXPECT_THROW(c.make(nullptr), fw::NilObjectException);
  KestovaNote* designed = first();
  // Indexes 0 to 5 are taken, so the new note gets 6 and member 0 stays the designed one.
  EXPECT_EQ(c.make(w)->Index(), 6) << "a further member beside member 0";
  EXPECT_EQ(first(), designed);
  EXPECT_EQ(w->ControlNamed(set, 0), designed);

  // Taken as text before the close, because the designed note is not to be read afterwards.
  const QString settings = NoteSettingsOf(designed);
  designed->Close();
  // Lets the close finish, so that the set has no member 0 when the next note is made. That note
  // then takes index 0, although members 1 to 6 are still there.
  QCoreApplication::processEvents();
  KestovaNote* made = c.make(w);
  EXPECT_EQ(NoteSettingsOf(made), settings);
  // No header offset here: a note made after the opening stands at its designed top, 100 or 265,
  // not 74 lower.
  EXPECT_EQ(made->geometry(), c.designed);
  EXPECT_EQ(made->Index(), 0);
  EXPECT_EQ(made->Name(), set);
  EXPECT_EQ(first(), made);
  EXPECT_EQ(w->ControlNamed(set, 0), made);
  EXPECT_EQ(made->Window(), w);
  EXPECT_TRUE(made->isVisible());
  for (const fw::Ref<fw::ColorGroup>& group : {made->BackgroundColor(), made->BarColor(), made->ContentColor(),
                                               made->LinkColor(), made->LinkColorHover(), made->TitleColor()}) {
    // NoteSettingsOf writes Nil for a missing group and reads only the light colour, so the
    // presence of each group and its dark colour are checked here.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Light(), fw::Color::RGB(0, 0, 0));
    EXPECT_EQ(group->Dark(), fw::Color::RGB(0, 0, 0));
  }
}

// The class keyword is needed because wndNote also has accessors named knSuccess and knExpanded,
// which hide the nested classes of the same names. The rectangles repeat the index 0 rows of
// kNotes.
INSTANTIATE_TEST_SUITE_P(Sets, RunTimeNote,
                         ::testing::Values(
                             RunTimeNoteCase{false, &madeFirst<class wndNote::knSuccess>, {13, 100, 419, 52}},
                             RunTimeNoteCase{true, &madeFirst<class wndNote::knExpanded>, {13, 265, 419, 83}}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
