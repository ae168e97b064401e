// The colour window: a new window's state, the buttons of each mode, every
// editor reaching sliders, labels, hex text and a real-time caller through
// the preview, typed channel values and hex text, OK and Cancel with the
// recent-colours file, the recent grid (cells, HexToRGB, outline), the named
// and system lists, and the single-window accessor with the swatch's click.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/core/System.h"
#include "tests/controls/colorpicker/ColorPickerTestSupport.h"
#include "tests/controls/colorpicker/ColorWindowFixture.h"
#include "tests/controls/colorpicker/ColorWindowTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/SpecialFiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using colorpickertest::Word;
using Probe = ColorPickerWindowProbe;

// Edits the window through its own controls and compares what they and the calling swatch then
// hold. The usual path is Caller, which makes a swatch, then OpenFor, which shows the single
// window for it, then an edit, and then ExpectShows. callerChanges links these steps: the swatch's
// ColorChange raises it and OpenFor clears it just before showing, so expected counts start at the
// opening. A test that needs stored colours must write the file before OpenFor. Most parameterized
// suites derive from this fixture, while those for static helpers need no window and do not.
class ColorWindowTest : public ColorWindowFixture {
 protected:

  // The colour is set before ColorChange is assigned, so this set-up is not counted. A test may
  // call this more than once; the swatches then share one counter.
  KestovaColorPicker* Caller(bool realTime, fw::Color color) {
    auto* swatch = Add<KestovaColorPicker>(10, 10, 40, 20);
    swatch->RealTime(realTime);
    swatch->ColorValue(color);
    swatch->ColorChange = [this] { ++callerChanges; };
    Open();
    return swatch;
  }
  // The counter is cleared after the window is found but before it is shown, so a change made by
  // the opening itself counts: a real-time caller stands at 1 on return. The events are run so
  // that work queued by showing is done before the test looks.
  KestovaColorPickerWindow* OpenFor(KestovaColorPicker* caller) {
    KestovaColorPickerWindow* w = KestovaColorPickerWindow::Instance();
    callerChanges = 0;
    w->ShowColorPicker(caller);
    QCoreApplication::processEvents();
    return w;
  }
  // dir_ is the folder the fixture sets as ApplicationData, so the window reads and writes this
  // same path.
  QString FilePath() const { return dir_.filePath(KestovaColorPickerWindow::RecentColorsFileName()); }
  // The file is flushed and closed when f leaves scope, so the window can read it straight
  // afterwards. A failed ASSERT here leaves this helper but not the calling test, which goes on
  // with the failure recorded.
  void WriteFile(const QByteArray& bytes) {
    QFile f(FilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadFile() const {
    QFile f(FilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  // Searches by caption because the roles move: the right button reads "Cancel" for an ordinary
  // caller and "OK" for a real-time one. Hidden buttons are skipped, so the unused left one is not
  // found. The result is null when no visible button matches, and callers that press it at once
  // rely on the caption being present.
  static fw::DesktopButton* ButtonCaptioned(KestovaColorPickerWindow* w, const QString& caption) {
    for (int i = 0; i < 2; ++i) {
      if (w->btnClose(i)->Visible() && w->btnClose(i)->Caption() == caption) return w->btnClose(i);
    }
    return nullptr;
  }
  // The order of parts is the index order of the sliders and labels: red, green, blue, alpha.
  // Alpha counts transparency, so an opaque colour shows 0 there. The hex text puts that part
  // last, after blue: the word 0x80102030 has alpha 128 and reads "#10203080".
  static void ExpectShows(KestovaColorPickerWindow* w, fw::Color c) {
    const int parts[4] = {c.Red(), c.Green(), c.Blue(), c.Alpha()};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(w->colorSlider(i)->Value(), parts[i]) << "slider " << i;
      EXPECT_EQ(w->colorLabel(i)->Text(), QString::number(parts[i])) << "label " << i;
    }
    EXPECT_EQ(w->fldHex()->Text(), KestovaColors::toHex(c));
    EXPECT_EQ(w->KestovaColorPicker1()->ColorValue(), c);
  }

  int callerChanges = 0;
};

// ---- A new window ----------------------------------------------------------------------

TEST_F(ColorWindowTest, NewWindowStartsBlackOnTheRecentPage) {
  // Instance() makes the window without showing it, so the checks up to the Show() call below see
  // its state before it opens.
  KestovaColorPickerWindow* w = KestovaColorPickerWindow::Instance();
  EXPECT_EQ(w->Width(), 627);
  EXPECT_EQ(w->Height(), 293);
  EXPECT_FALSE(w->Resizeable());
  EXPECT_EQ(Probe::Pages(w)->SelectedPanelIndex(), 0);
  ExpectShows(w, fw::Color::RGB(0, 0, 0));
  for (int i = 0; i < 4; ++i) {
    fw::DesktopTextField* field = w->colorField(i);
    fw::DesktopLabel* label = w->colorLabel(i);
    EXPECT_FALSE(field->Visible());
    EXPECT_EQ(field->Left(), label->Left());
    EXPECT_EQ(field->Top(), label->Top());
    // The rows are 22 apart, starting at 61, so the alpha row (i = 3) is at 61 + 66 = 127.
    EXPECT_EQ(field->Top(), 61 + 22 * i);
    EXPECT_EQ(field->Width(), label->Width());
    EXPECT_EQ(field->Height(), 22);
    EXPECT_EQ(label->Height(), 20);
  }
  // An index past the last control gives null, both here and for the buttons.
  EXPECT_EQ(w->colorField(4), nullptr);
  EXPECT_EQ(w->btnClose(2), nullptr);
  EXPECT_EQ(w->btnClose(0)->Caption(), QStringLiteral("OK"));
  EXPECT_EQ(w->btnClose(0)->Left(), 444);
  EXPECT_EQ(w->btnClose(1)->Caption(), QStringLiteral("Cancel"));
  EXPECT_EQ(w->lstRecent()->ColumnCount(), 9);
  // The alpha slider's transparent end comes from its own Opening, not from
  // set-up; the red one keeps its design colour.
  EXPECT_EQ(w->colorSlider(3)->ColorRight(), Word(0xFFFFFF));
  EXPECT_EQ(w->colorSlider(0)->ColorRight(), Word(0xFB0006));
  w->Show();
  QCoreApplication::processEvents();
  // Opening has now run: the right end went from opaque white to black with full transparency,
  // since the top byte of the word is 0xFF.
  EXPECT_EQ(w->colorSlider(3)->ColorRight(), Word(0xFF000000));
  EXPECT_EQ(w->colorSlider(0)->ColorRight(), Word(0xFB0006));
}

// ---- Buttons per mode ----------------------------------------------------------------------

struct ButtonCase {
  bool realTime;
  bool before;  // the mode of an earlier opening
};

class ColorWindowButtons : public ColorWindowTest, public ::testing::WithParamInterface<ButtonCase> {};

// Opens the same window twice, first in the earlier mode and then in the mode under test, so that
// anything left from the first opening would show. In the case {true, false} the left button
// begins as the visible default OK and must end hidden and no longer the default.
TEST_P(ColorWindowButtons, RolesFollowTheModeOnly) {
  const ButtonCase c = GetParam();
  KestovaColorPicker* earlier = Caller(c.before, Word(0x112233));
  OpenFor(earlier);
  KestovaColorPicker* caller = Caller(c.realTime, Word(0x445566));
  KestovaColorPickerWindow* w = OpenFor(caller);
  fw::DesktopButton* left = w->btnClose(0);
  fw::DesktopButton* right = w->btnClose(1);
  if (!c.realTime) {
    EXPECT_TRUE(left->Visible());
    EXPECT_EQ(left->Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(left->Default());
    EXPECT_FALSE(left->Cancel());
    EXPECT_TRUE(right->Visible());
    EXPECT_EQ(right->Caption(), QStringLiteral("Cancel"));
    EXPECT_FALSE(right->Default());
    EXPECT_TRUE(right->Cancel());
  } else {
    EXPECT_FALSE(left->Visible());
    EXPECT_FALSE(left->Default());
    EXPECT_TRUE(right->Visible());
    EXPECT_EQ(right->Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(right->Default());
    EXPECT_FALSE(right->Cancel());
  }
  // The window's own idea of its default button must agree with the Default flags checked above,
  // so that Return and the flag point to the same button.
  EXPECT_EQ(w->DefaultButton(), c.realTime ? right : left);
}

// The four rows are every pairing of the two modes, including reopening in the same one.
INSTANTIATE_TEST_SUITE_P(Modes, ColorWindowButtons,
                         ::testing::Values(ButtonCase{false, false}, ButtonCase{false, true},
                                           ButtonCase{true, true}, ButtonCase{true, false}));

// ---- Editors through the preview ------------------------------------------------------------

struct EditorCase {
  const char* name;
  // Makes the edit on the control itself and, where the control would raise an event for it, calls
  // that event by hand.
  std::function<void(KestovaColorPickerWindow*)> edit;
  // The colour as a word with transparency in its top byte: 0xFF102030 is fully transparent,
  // 0x102030 opaque.
  uint32_t expected;
};

class ColorWindowEditors : public ColorWindowTest, public ::testing::WithParamInterface<EditorCase> {};

// The count going from 1 to 2 is the main point. One edit updates the sliders, labels, hex text
// and preview, yet the caller must hear of one change; controls that answered each other's updates
// would push the count higher.
TEST_P(ColorWindowEditors, EveryControlAndARealTimeCallerFollow) {
  KestovaColorPicker* caller = Caller(true, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  EXPECT_EQ(callerChanges, 1);  // once at opening, with its own colour
  EXPECT_EQ(caller->ColorValue(), Word(0x102030));
  GetParam().edit(w);
  const fw::Color expected = Word(GetParam().expected);
  ExpectShows(w, expected);
  EXPECT_EQ(caller->ColorValue(), expected);
  EXPECT_EQ(callerChanges, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, ColorWindowEditors,
    ::testing::Values(
        EditorCase{"RedSlider",
                   [](KestovaColorPickerWindow* w) {
                     // Setting the value and raising ValueChange are separate steps here. One
                     // channel is replaced and the others stay: 200 is 0xC8, so 0x102030 becomes
                     // 0xC82030.
                     w->colorSlider(0)->Value(200);
                     w->colorSlider(0)->ValueChange(200);
                   },
                   0xC82030},
        EditorCase{"AlphaSlider",
                   [](KestovaColorPickerWindow* w) {
                     // 255 fills the top byte of the word, which makes the colour fully
                     // transparent while red, green and blue keep their values.
                     w->colorSlider(3)->Value(255);
                     w->colorSlider(3)->ValueChange(255);
                   },
                   0xFF102030},
        EditorCase{"Wheel", [](KestovaColorPickerWindow* w) { w->gcwWheel()->Changed(Word(0x80FF8000)); },
                   0x80FF8000},
        EditorCase{"Spectrum",
                   [](KestovaColorPickerWindow* w) { Probe::Spectrum(w)->Changed(Word(0x00AA00)); }, 0x00AA00},
        EditorCase{"NamedListByCaption",
                   [](KestovaColorPickerWindow* w) { w->lstNamed()->CellClick(0, 1, 5, 5); },
                   0xF0F8FF},  // AliceBlue, the table's first
        EditorCase{"Hex",
                   [](KestovaColorPickerWindow* w) {
                     // The text is applied when the field loses focus. In the short form each
                     // digit is doubled, so #abc is read as AA, BB, CC.
                     w->fldHex()->Text(QStringLiteral("#abc"));
                     w->fldHex()->FocusLost();
                   },
                   0xAABBCC}),
    [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

// The system list's first colour depends on the desktop's palette.
TEST_F(ColorWindowTest, SystemListPicksTheRolesColour) {
  KestovaColorPicker* caller = Caller(true, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  // Row 0 of the list stands for the dictionary's first key, so the expected colour is looked up
  // by that key at run time.
  const fw::Ref<fw::Dictionary> roles = KestovaColors::SystemAware::toDictionary();
  const fw::Color first = roles->Value(roles->Key(0)).ColorValue();
  w->lstSys()->CellClick(0, 1, 5, 5);
  ExpectShows(w, first);
  EXPECT_EQ(caller->ColorValue(), first);
}

// ---- Typed channel values ---------------------------------------------------------------------

struct TypedCase {
  // Typed into the red field, which held 64 before.
  const char* text;
  int red;  // the red channel afterwards
};

class ColorWindowTyping : public ColorWindowTest, public ::testing::WithParamInterface<TypedCase> {};

// A click on the label swaps in the edit field, and Return commits the text and swaps the label
// back. KeyDown answers true because the field has dealt with the key itself. Green and blue must
// come through unchanged.
TEST_P(ColorWindowTyping, ReturnCommitsTheTruncatedClampedValue) {
  KestovaColorPicker* caller = Caller(false, Word(0x402030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  testinput::Click(w->colorLabel(0), {5, 5});
  ASSERT_TRUE(w->colorField(0)->Visible());
  EXPECT_FALSE(w->colorLabel(0)->Visible());
  // The field opens with the channel's present value in decimal: 0x40 is 64.
  EXPECT_EQ(w->colorField(0)->Text(), QStringLiteral("64"));
  w->colorField(0)->Text(QString::fromUtf8(GetParam().text));
  EXPECT_TRUE(w->colorField(0)->KeyDown(QStringLiteral("\r")));
  EXPECT_FALSE(w->colorField(0)->Visible());
  EXPECT_TRUE(w->colorLabel(0)->Visible());
  ExpectShows(w, fw::Color::RGB(GetParam().red, 0x20, 0x30));
  EXPECT_EQ(caller->ColorValue(), Word(0x402030));  // not real-time: the caller waits for OK
}

// A fraction is cut toward zero and the result is held to 0 to 255: 12.7 gives 12, -0.5 gives 0,
// 300 gives 255 and -40 gives 0. Text with no number in it, or no text, leaves the old 64.
INSTANTIATE_TEST_SUITE_P(Texts, ColorWindowTyping,
                         ::testing::Values(TypedCase{"12.7", 12}, TypedCase{"-0.5", 0}, TypedCase{"300", 255},
                                           TypedCase{"-40", 0}, TypedCase{"x", 64}, TypedCase{"", 64}));

// Two ways out without committing, loss of focus and Escape. Both must leave green at 0x20, which
// is 32, and not the typed 99.
TEST_F(ColorWindowTest, LeavingTheFieldDropsTheTyping) {
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0x402030)));
  testinput::Click(w->colorLabel(1), {5, 5});
  w->colorField(1)->Text(QStringLiteral("99"));
  w->colorField(1)->FocusLost();  // Tab or a click elsewhere
  EXPECT_FALSE(w->colorField(1)->Visible());
  EXPECT_TRUE(w->colorLabel(1)->Visible());
  ExpectShows(w, Word(0x402030));
  testinput::Click(w->colorLabel(1), {5, 5});
  w->colorField(1)->Text(QStringLiteral("99"));
  // Character 27 is Escape; like Return it is reported as handled.
  EXPECT_TRUE(w->colorField(1)->KeyDown(QString(QChar(27))));
  ExpectShows(w, Word(0x402030));
}

// ---- The hex field ---------------------------------------------------------------------------

TEST_F(ColorWindowTest, HexTextThatIsNoColourRestoresTheField) {
  KestovaColorPicker* caller = Caller(true, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  // Five digits, two digits, letters outside the hex range and no text at all. ExpectShows also
  // compares the field's own text, so it proves that "#102030" is put back after each of them.
  for (const char* text : {"12345", "#12", "#GGHHII", ""}) {
    w->fldHex()->Text(QString::fromUtf8(text));
    w->fldHex()->FocusLost();
    ExpectShows(w, Word(0x102030));
  }
  EXPECT_EQ(caller->ColorValue(), Word(0x102030));
  EXPECT_EQ(callerChanges, 1);  // only the opening's
}

TEST_F(ColorWindowTest, UnchangedHexTextIsAppliedAgain) {
  KestovaColorPicker* caller = Caller(true, Word(0x80102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  EXPECT_EQ(w->fldHex()->Text(), QStringLiteral("#10203080"));
  w->fldHex()->FocusLost();
  // The text is not compared with the present colour first, so leaving the field untouched still
  // reports a change. A caller's ColorChange must therefore accept the same colour again.
  EXPECT_EQ(callerChanges, 2);
  ExpectShows(w, Word(0x80102030));
}

// ---- OK, Cancel and the recent-colours file ------------------------------------------------------

TEST_F(ColorWindowTest, CancelLeavesCallerAndFile) {
  KestovaColorPicker* caller = Caller(false, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  // The caller is not real-time, so this reaches the preview and the editors but not the swatch.
  w->gcwWheel()->Changed(Word(0xFF0000));
  ButtonCaptioned(w, QStringLiteral("Cancel"))->Press();
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(caller->ColorValue(), Word(0x102030));
  EXPECT_EQ(callerChanges, 0);
  // The test's folder starts out without this file, so finding it here would mean that Cancel had
  // saved.
  EXPECT_FALSE(QFile::exists(FilePath()));
  EXPECT_EQ(KestovaColorPickerWindow::OpenInstance(), w);  // hidden, not closed
}

TEST_F(ColorWindowTest, OkWritesCallerAndFileNewestFirst) {
  KestovaColorPicker* caller = Caller(false, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  w->gcwWheel()->Changed(Word(0xFF0000));
  ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(caller->ColorValue(), Word(0xFF0000));
  // The single change comes from OK: for an ordinary caller neither the opening nor the wheel
  // reports one.
  EXPECT_EQ(callerChanges, 1);
  // One colour to a line, with a line break after the last as well. An opaque colour takes six
  // digits; one with transparency takes eight.
  EXPECT_EQ(ReadFile(), QByteArray("#FF0000\n"));

  // The same hidden window is shown again, and the next OK puts its colour above the one already
  // saved.
  OpenFor(caller);
  w->gcwWheel()->Changed(Word(0x8000FF00));
  ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  EXPECT_EQ(ReadFile(), QByteArray("#00FF0080\n#FF0000\n"));
  // The hidden window shows the confirmed colours when it returns.
  EXPECT_EQ(w->lstRecent()->CellTagAt(0, 0).StringValue(), QStringLiteral("#00FF0080"));
  EXPECT_EQ(w->lstRecent()->CellTagAt(0, 1).StringValue(), QStringLiteral("#FF0000"));
}

TEST_F(ColorWindowTest, RealTimeOkHasOneButtonAtTheRight) {
  KestovaColorPicker* caller = Caller(true, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  w->gcwWheel()->Changed(Word(0x00FF00));
  // The caller has the colour before OK is pressed, so for a real-time caller what remains for OK
  // is to record it in the file.
  EXPECT_EQ(caller->ColorValue(), Word(0x00FF00));
  fw::DesktopButton* ok = ButtonCaptioned(w, QStringLiteral("OK"));
  ASSERT_EQ(ok, w->btnClose(1));
  ok->Press();
  EXPECT_EQ(ReadFile(), QByteArray("#00FF00\n"));
}

TEST_F(ColorWindowTest, RepeatsDifferingInCaseKeepTheNewest) {
  WriteFile("#ff0000\n#3366CC\n#FF0000\n");
  KestovaColorPicker* caller = Caller(false, Word(0xFF0000));
  KestovaColorPickerWindow* w = OpenFor(caller);
  EXPECT_EQ(w->lstRecent()->CellTagAt(0, 2).StringValue(), QStringLiteral("#FF0000"));  // both show
  ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  EXPECT_EQ(ReadFile(), QByteArray("#FF0000\n#3366CC\n"));
}

class ColorWindowLineEnds : public ColorWindowTest, public ::testing::WithParamInterface<const char*> {};

// Line feed, carriage return and the pair of them must give the same two entries. The last case
// adds a leading blank line, a doubled break and no final one, and blank lines must not become
// entries.
TEST_P(ColorWindowLineEnds, ReadAlike) {
  WriteFile(QByteArray(GetParam()));
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0)));
  EXPECT_EQ(Probe::Recent(w), (QStringList{QStringLiteral("#3366CC"), QStringLiteral("#FF000080")}));
  // Two colours fit in one row, since the grid has nine columns.
  EXPECT_EQ(w->lstRecent()->RowCount(), 1);
  EXPECT_EQ(w->lstRecent()->CellTagAt(0, 1).StringValue(), QStringLiteral("#FF000080"));
}

INSTANTIATE_TEST_SUITE_P(Endings, ColorWindowLineEnds,
                         ::testing::Values("#3366CC\n#FF000080\n", "#3366CC\r#FF000080\r",
                                           "#3366CC\r\n#FF000080\r\n", "\n#3366CC\n\n#FF000080"));

TEST_F(ColorWindowTest, FailedSaveStillDeliversTheColour) {
  // A folder under the file's own name makes both the reading and the writing fail.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(KestovaColorPickerWindow::RecentColorsFileName()));
  KestovaColorPicker* caller = Caller(false, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  EXPECT_TRUE(Probe::Recent(w).isEmpty());
  w->gcwWheel()->Changed(Word(0xABCDEF));
  ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  EXPECT_EQ(caller->ColorValue(), Word(0xABCDEF));
  EXPECT_FALSE(w->Visible());
  // The list in memory takes the new colour even though saving it failed, so it can still be
  // written by a later OK.
  EXPECT_EQ(Probe::Recent(w), QStringList{QStringLiteral("#ABCDEF")});
  EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

// A full disk at OK: the caller has its colour, the file keeps every byte
// it had and the failure is logged; with room again the next OK writes
// both colours.
TEST_F(ColorWindowTest, AFullDiskLeavesTheRecentColoursFileWhole) {
  WriteFile("#3366CC\n");
  const QByteArray old = ReadFile();
  QStringList logged;
  // The sink refers to the local list of messages, so the previous sink must be put back before
  // that list goes out of scope.
  const fw::System::DebugLogSink previous =
      fw::System::SetDebugLogSink([&](const QString& message) { logged << message; });
  KestovaColorPicker* caller = Caller(false, Word(0x102030));
  KestovaColorPickerWindow* w = OpenFor(caller);
  w->gcwWheel()->Changed(Word(0xABCDEF));
  {
    // The block confines the full disk to the press of OK. The reading before it and the second
    // save below run with room on the disk.
    kestova::test::FullDisk disk(0);
    ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  }
  fw::System::SetDebugLogSink(previous);
  EXPECT_EQ(caller->ColorValue(), Word(0xABCDEF));
  EXPECT_EQ(ReadFile(), old);
  ASSERT_EQ(logged.size(), 1) << logged.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(logged[0].startsWith(QStringLiteral("Recent colours not saved: "))) << logged[0].toStdString();
  // Hidden files are listed too, so a partly written temporary file left in the folder would show
  // up here.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{KestovaColorPickerWindow::RecentColorsFileName()});

  OpenFor(caller);
  w->gcwWheel()->Changed(Word(0x00FF00));
  ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  // #ABCDEF was kept in memory when its save failed, so this OK writes it below the new colour and
  // above the old line.
  EXPECT_EQ(ReadFile(), QByteArray("#00FF00\n#ABCDEF\n#3366CC\n"));
}

// A pipe, a folder or a device in the file's place: the window opens at
// once with no recent colours, as for an unreadable file.
class ColorWindowSpecialItem : public ColorWindowTest,
                               public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(ColorWindowSpecialItem, IsRefusedAndTheWindowOpensAtOnce) {
  // The item must be in place before the window is made, and as a local of the test it lasts until
  // the checks are done.
  const kestova::test::SpecialItem item(GetParam(), FilePath());
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0x102030)));
  // A generous limit: it tells an opening that returns from one that blocks or reads without end,
  // and does not measure speed.
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_FALSE(item.Released()) << "the window waited on the pipe";
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(Probe::Recent(w).isEmpty());
  // The pages read after the recent colours are whole.
  EXPECT_EQ(w->lstNamed()->ListCount(), 147);
  EXPECT_EQ(w->lstSys()->ListCount(), 28);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColorWindowSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::Folder,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Terabyte),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

// ---- The recent grid -------------------------------------------------------------------------

TEST_F(ColorWindowTest, TenEntriesFillRowZeroAndOneCell) {
  QByteArray text;
  // Two decimal digits complete the six that a colour needs: i = 0 writes #000010 and i = 9 writes
  // #000019.
  for (int i = 0; i < 10; ++i) text += "#0000" + QByteArray::number(10 + i) + "\n";
  WriteFile(text);
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0)));
  fw::DesktopListBox* grid = w->lstRecent();
  // With nine columns, entry k sits in row k / 9 and column k % 9, so the tenth (k = 9) lands in
  // row 1, column 0.
  ASSERT_EQ(grid->RowCount(), 2);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(grid->CellTagAt(0, k).StringValue(), "#0000" + QString::number(10 + k));
  EXPECT_EQ(grid->CellTagAt(1, 0).StringValue(), QStringLiteral("#000019"));
  EXPECT_TRUE(grid->CellTagAt(1, 1).StringValue().isEmpty());

  // A press on an empty cell, or below the rows, changes nothing.
  w->gcwWheel()->Changed(Word(0x123456));
  EXPECT_FALSE(grid->CellPressed(1, 1, 5, 5));
  EXPECT_FALSE(grid->CellPressed(5, 0, 5, 5));
  EXPECT_FALSE(grid->CellPressed(-1, 0, 5, 5));
  ExpectShows(w, Word(0x123456));
  // A filled cell answers false as well, so the return value does not tell whether a colour was
  // picked; the colour shown does.
  EXPECT_FALSE(grid->CellPressed(1, 0, 5, 5));
  ExpectShows(w, Word(0x000019));
}

struct HexCase {
  const char* text;
  uint32_t color;
};

// HexToRGB is reached through the probe without a window, so plain TestWithParam is enough.
class ColorWindowHexToRGB : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorWindowHexToRGB, ReadsPiecesAfterTheFirstCharacter) {
  EXPECT_EQ(Probe::HexToRGB(QString::fromUtf8(GetParam().text)), Word(GetParam().color));
}

// The first character is dropped without being checked. "FF0000" therefore loses an F and is read
// as F0, 00 and 0, which gives 0xF00000. A fourth pair is the transparency and moves to the top
// byte: #ff000080 becomes 0x80FF0000. Empty text gives black.
INSTANTIATE_TEST_SUITE_P(Texts, ColorWindowHexToRGB,
                         ::testing::Values(HexCase{"", 0x000000}, HexCase{"#FFFFFF", 0xFFFFFF},
                                           HexCase{"FF0000", 0xF00000}, HexCase{"#00FF00FF", 0xFF00FF00},
                                           HexCase{"#ff000080", 0x80FF0000}));

// Cells drawn and outlined, at scale factors 1 and 2.
class ColorWindowGridPixels : public ColorWindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(ColorWindowGridPixels, CellsAndOutline) {
  const double s = GetParam();
  // White and navy need outlines of opposite shades, and the third colour is green with full
  // transparency.
  WriteFile("#FFFFFF\n#000080\n#00FF00FF\n");
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0)));
  fw::DesktopListBox* grid = w->lstRecent();
  const fw::Rect white = grid->CellBoundsAt(0, 0);
  const fw::Rect navy = grid->CellBoundsAt(0, 1);
  const fw::Rect clear = grid->CellBoundsAt(0, 2);
  // Takes a position in points from the cell's top left corner and reads the pixel there. The
  // scale is applied before truncating: in a cell with Left 34, x = 1.5 at scale 2 reads pixel
  // column 71.
  auto at = [&](const QImage& img, const fw::Rect& cell, double x, double y) {
    return colorpickertest::Px(img, int((cell.Left + x) * s), int((cell.Top + y) * s));
  };

  QImage img = colorpickertest::RenderAt(grid, s);
  EXPECT_EQ(at(img, navy, 15, 15), Word(0x000080));
  // A transparent colour shows the bare checkerboard, white at the corner.
  EXPECT_EQ(at(img, clear, 2, 2), Word(0xFFFFFF));
  // Together with its neighbours this proves squares and not stripes: white at (2, 2), grey across
  // at (7, 2), and white again on the diagonal at (7, 7).
  EXPECT_EQ(at(img, clear, 7, 2), Word(0x808080));
  EXPECT_EQ(at(img, clear, 7, 7), Word(0xFFFFFF));
  // The grey edge on the right and bottom of each cell.
  EXPECT_EQ(at(img, navy, navy.Width - 0.5, 15), Word(0x808080));
  // Half a point in from the edge meets the cell's last pixel at both scales. With the top at 0
  // and a height of 30, 29.5 gives pixel 29 at scale 1 and pixel 59 at scale 2.
  EXPECT_EQ(at(img, navy, 15, navy.Height - 0.5), Word(0x808080));
  EXPECT_EQ(at(img, navy, 1.5, 15), Word(0x000080));  // no outline yet

  grid->CellPressed(0, 1, 5, 5);
  // The image is a snapshot, so the grid must be rendered again after each press before its
  // outline can be read.
  img = colorpickertest::RenderAt(grid, s);
  EXPECT_EQ(at(img, navy, 1.5, 15), Word(0xFFFFFF));  // white on a dark colour
  grid->CellPressed(0, 0, 5, 5);
  img = colorpickertest::RenderAt(grid, s);
  EXPECT_EQ(at(img, white, 1.5, 15), Word(0x000000));  // black on a light one
  EXPECT_EQ(at(img, navy, 1.5, 15), Word(0x000080));   // the old outline is gone
}

INSTANTIATE_TEST_SUITE_P(Scales, ColorWindowGridPixels, ::testing::Values(1.0, 2.0));

// ---- Named and system lists ---------------------------------------------------------------------

TEST_F(ColorWindowTest, ListsFollowTheLibrarysTables) {
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0)));
  const fw::Ref<fw::Dictionary> named = KestovaColors::Named::toDictionary();
  // Both counts are asserted first because the loop below indexes the list and the dictionary by
  // the same number.
  ASSERT_EQ(w->lstNamed()->ListCount(), 147);
  ASSERT_EQ(named->KeyCount(), 147);
  for (int i = 0; i < 147; ++i) {
    // The list keeps a row's colour as the tag of column 0 and its name as the text of column 1,
    // in the dictionary's order. The click and paint handlers are tested on the same two columns.
    EXPECT_EQ(w->lstNamed()->CellTag(i, 0).ColorValue(), named->Value(named->Key(i)).ColorValue()) << i;
    EXPECT_EQ(w->lstNamed()->lbBody()->CellTextAt(i, 1), named->Key(i).StringValue()) << i;
  }
  EXPECT_EQ(w->lstSys()->ListCount(), 28);
  // A system row shows the key split into words, so the expected text goes through the same
  // function. ColorWindowCaptions checks that function against literal text.
  EXPECT_EQ(w->lstSys()->lbBody()->CellTextAt(0, 1),
            Probe::SystemCaption(KestovaColors::SystemAware::toDictionary()->Key(0).StringValue()));
}

struct RoleCaptionCase {
  const char* key;
  const char* caption;
};

class ColorWindowCaptions : public ::testing::TestWithParam<RoleCaptionCase> {};

TEST_P(ColorWindowCaptions, SplitBeforeWordsAndRuns) {
  EXPECT_EQ(Probe::SystemCaption(QString::fromUtf8(GetParam().key)).toStdString(), GetParam().caption);
}

// A space goes before a capital that follows a small letter, and before the last capital of a run
// when a small letter comes after it. So URLText splits between L and T, while in TextURL the run
// at the end stays whole.
INSTANTIATE_TEST_SUITE_P(Keys, ColorWindowCaptions,
                         ::testing::Values(RoleCaptionCase{"Accent", "Accent"}, RoleCaptionCase{"FocusRing", "Focus Ring"},
                                           RoleCaptionCase{"BackgroundControlDisabled", "Background Control Disabled"},
                                           RoleCaptionCase{"URLText", "URL Text"}, RoleCaptionCase{"TextURL", "Text URL"},
                                           RoleCaptionCase{"lowerCase", "lower Case"}));

// The answer tells the list who paints: false leaves the background to the list, true says the
// window has drawn the cell. That holds for colour cells in column 0 of an existing row.
TEST_F(ColorWindowTest, ListPaintsItsOwnBackgroundOutsideColourCells) {
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0)));
  for (KestovaListbox* list : {w->lstNamed(), w->lstSys()}) {
    auto pic = fw::New<fw::Picture>(30, 30);
    fw::Graphics& g = pic->Graphics();
    // Rows count from zero, so ListCount() is the first row past the end.
    EXPECT_FALSE(list->CellBackgroundPaint(g, list->ListCount(), 0));  // past the last row
    EXPECT_FALSE(list->CellBackgroundPaint(g, 0, 1));                  // the caption column
    EXPECT_TRUE(list->CellBackgroundPaint(g, 0, 0));
    // A press past the last row picks nothing.
    w->gcwWheel()->Changed(Word(0x123456));
    // The wheel has just set a colour of its own, so a row picked by mistake would change what
    // ExpectShows finds.
    EXPECT_FALSE(list->CellClick(list->ListCount(), 0, 5, 5));
    ExpectShows(w, Word(0x123456));
  }
  // Column 0 of AliceBlue's row: its colour over the cell, the grey edge.
  auto pic = fw::New<fw::Picture>(30, 30);
  w->lstNamed()->CellBackgroundPaint(pic->Graphics(), 0, 0);
  const QImage img = pic->ToQImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(colorpickertest::Px(img, 10, 10), Word(0xF0F8FF));
  // Pixel column 29 is the last of the picture's 30, where the cell's right edge is drawn.
  EXPECT_EQ(colorpickertest::Px(img, 29, 10), Word(0x808080));
}

// ---- Pages --------------------------------------------------------------------------------------

TEST_F(ColorWindowTest, TabsSelectPagesAndNothingElse) {
  KestovaColorPickerWindow* w = OpenFor(Caller(false, Word(0)));
  KestovaColorPickerTabBar* tabs = Probe::Tabs(w);
  tabs->Changed(3);
  EXPECT_EQ(Probe::Pages(w)->SelectedPanelIndex(), 3);
  // The pages run from 0 to 4, so -1 and 5 name none of them and the present page stays.
  tabs->Changed(-1);
  EXPECT_EQ(Probe::Pages(w)->SelectedPanelIndex(), 3);
  tabs->Changed(5);
  EXPECT_EQ(Probe::Pages(w)->SelectedPanelIndex(), 3);
  tabs->Changed(4);
  // Cancel hides the window without closing it, so the next OpenFor gets the same object back with
  // its page still selected.
  ButtonCaptioned(w, QStringLiteral("Cancel"))->Press();
  OpenFor(Caller(false, Word(0)));
  EXPECT_EQ(Probe::Pages(w)->SelectedPanelIndex(), 4);  // reopens on the page it was hidden with
}

// ---- The single window and the swatch --------------------------------------------------------------

TEST_F(ColorWindowTest, AccessorKeepsTheOpenWindowAndMakesANewOneAfterClose) {
  EXPECT_EQ(KestovaColorPickerWindow::OpenInstance(), nullptr);
  EXPECT_EQ(KestovaColorPickerWindow::OpenInstance(), nullptr);  // finding makes none
  KestovaColorPickerWindow* first = OpenFor(Caller(false, Word(0)));
  EXPECT_EQ(KestovaColorPickerWindow::Instance(), first);
  first->Hide();
  EXPECT_EQ(KestovaColorPickerWindow::Instance(), first);
  EXPECT_EQ(KestovaColorPickerWindow::OpenInstance(), first);
  // A QPointer turns null when its object is destroyed, which lets the test see the deletion
  // itself and not just the closing.
  QPointer<KestovaColorPickerWindow> gone = first;
  first->Close();
  // Closing takes the window out of the accessor at once; this check does not wait for the
  // deferred deletion delivered below.
  EXPECT_EQ(KestovaColorPickerWindow::OpenInstance(), nullptr);
  // deleteLater posts an event that a bare processEvents call in a test does not deliver, so it is
  // sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  KestovaColorPickerWindow* second = KestovaColorPickerWindow::Instance();
  // The new window is not compared with the first pointer: the old object is gone, and its address
  // may be used again.
  EXPECT_NE(second, nullptr);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(KestovaColorPickerWindow::Instance(), second);
}

TEST_F(ColorWindowTest, SwatchClickOpensTheWindowUnlessHandled) {
  KestovaColorPicker* swatch = Caller(false, Word(0x336699));
  bool handled = true;
  // Click is the swatch's own handler, and true means handled, so no window opens. It captures the
  // flag by reference, so clearing the flag below changes the answer for the second click.
  swatch->Click = [&] { return handled; };
  testinput::Click(swatch, {5, 5});
  EXPECT_EQ(KestovaColorPickerWindow::OpenInstance(), nullptr);
  handled = false;
  testinput::Click(swatch, {5, 5});
  KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  ExpectShows(w, Word(0x336699));

  // The preview answers its own click: the caller stays the swatch.
  testinput::Click(w->KestovaColorPicker1(), {5, 5});
  w->gcwWheel()->Changed(Word(0x00FF00));
  ButtonCaptioned(w, QStringLiteral("OK"))->Press();
  // If the click on the preview had made it the caller, OK would have delivered the green there
  // and left the swatch at 0x336699.
  EXPECT_EQ(swatch->ColorValue(), Word(0x00FF00));
}

TEST_F(ColorWindowTest, ShowingForNoSwatchChangesNothing) {
  KestovaColorPickerWindow* w = KestovaColorPickerWindow::Instance();
  // The exception must come before anything is shown, as the check after it confirms; Instance()
  // alone leaves the window hidden.
  EXPECT_THROW(w->ShowColorPicker(nullptr), fw::NilObjectException);
  EXPECT_FALSE(w->Visible());
}

}  // namespace
