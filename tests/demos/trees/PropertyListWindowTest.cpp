// The property list window opened from its card: its frame, pages and
// sample content, the log lines and the restyling by row name, the path
// tool tip, the "Question" badge and its message, and the exports and
// imports with their failures.

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/propertylist/PropertyListEditors.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndPropertyList.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/DateTime.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Pair.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/trees/PropertyListRows.h"
#include "tests/demos/trees/QtPrinting.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"
#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using demotest::RowsAsText;
using ChildRef = fw::Ref<PropertyListChild>;

namespace {

// Added to the layout's own vertical coordinates wherever a position or height is checked: the
// list is expected at top 74, the log at 507 + 74 = 581 and the window's height at 638 + 74 = 712.
constexpr int kHeader = 74;
// Installed as the system's font list before the window opens, so the "List" row has known entries
// in a known order whatever fonts the machine has.
const QStringList kFonts{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                         QStringLiteral("DejaVu Sans Mono")};

// Fixture that opens the window from its card with the font list, documents folder and clock
// pinned, and collects message box texts in messages instead of showing them. Those hooks reach
// beyond the fixture, so TearDown undoes them, even after a failed check. Tests act on the window
// through w and list, and read the outcome from the log, the rows and messages.
class PropertyListWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    // The sample rows take their fonts, paths and date as the window opens, so these replacements
    // must be in place before OpenFromCard; set later they would not reach the rows.
    previousFonts_ = fw::System::SetFontList(kFonts);
    ASSERT_TRUE(documents_.isValid());
    QFile first(documents_.filePath(QStringLiteral("a-letter.txt")));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.close();
    QDir(documents_.path()).mkdir(QStringLiteral("b-folder"));
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Documents, documents_.path());
    // The cast makes the product 64-bit: 1.7e9 seconds times 1e9 is 1.7e18 nanoseconds, which fits
    // int64_t but would overflow an int.
    clock_.Clock().UnixNanoseconds(int64_t(1'700'000'000) * 1'000'000'000);
    SetUpWith(TreeDemos::WindowClasses());
    // The handler captures this, so it must not outlive the fixture; the one it replaces is kept
    // for TearDown to put back.
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    w = OpenFromCard<wndPropertyList>(QStringLiteral("PropertyList"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    settle();
    list = w->KestovaPropertyList1();
  }
  void TearDown() override {
    // A test that stopped at a failed check may have left its hooks set.
    fw::DesktopWindow::SetModalHook(nullptr);
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    // Put back before the base class tears down, so a message box raised meanwhile no longer
    // reaches this fixture's handler.
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Documents, QString());
    fw::System::SetFontList(previousFonts_);
  }

  // Several passes, since work done in one pass can start timers or queue more for the next; the
  // fixed count keeps the wait bounded even if something keeps posting events.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  QStringList log() const { return RowsAsText(*w->lstEvents()); }
  // The returned reference is to the list's own row, not a copy: tests that set its Value or Tag
  // change what the list draws and reports.
  ChildRef child(const QString& header, const QString& name) const { return list->FindChildInHeader(header, name); }
  // The list reports the stored value as its editors do.
  void change(const ChildRef& c, const QString& value, const QString& tag = {}) {
    // The value goes into the row before the event is raised, because ValueChange receives only
    // the row and the tag: the log line and the restyling read the new value from the row.
    c->Value = value;
    list->ValueChange(c, tag);
  }
  // LastIndex is the index of the last row, so an emptied list, which has none, gives -1 + 1 = 0.
  int64_t rowCount() const { return list->LastIndex() + 1; }
  // A press on the middle of a button, and a page chosen by its tab, as the user does.
  static void click(QWidget* widget) {
    realinput::Click(widget, QPointF(widget->width() / 2.0, widget->height() / 2.0));
  }
  // Page 0 holds the XML controls and page 1 the JSON ones. A failed check in here ends only this
  // helper, and the calling test carries on.
  void showPage(int page) {
    auto* tabs = w->TabPanel1()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    realinput::Click(tabs, QRectF(tabs->tabRect(page)).center());
    settle();
    ASSERT_EQ(tabs->currentIndex(), page);
  }

  // Both are null until SetUp has opened the window; list points at the control inside w, so it is
  // usable only as long as w is.
  wndPropertyList* w = nullptr;
  KestovaPropertyList* list = nullptr;
  QStringList messages;
  // The folder is deleted with the fixture object, which happens after TearDown has taken the
  // override off.
  QTemporaryDir documents_;

 private:
  std::optional<QStringList> previousFonts_;
  fw::MessageBoxHandler previousBox_;
};

}  // namespace

// ---- Frame, pages and sample content -------------------------------------------------------

TEST_F(PropertyListWindow, OpensWithItsFrameAndControls) {
  EXPECT_EQ(w->Title(), "PropertyList");
  EXPECT_EQ(w->Width(), 860);
  EXPECT_EQ(w->Height(), 638 + kHeader);
  // The list takes 507 points below the header, and the log is expected to start exactly where it
  // ends.
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), QRect(0, kHeader, 318, 507));
  EXPECT_EQ(w->lstEvents()->Left(), 0);
  EXPECT_EQ(w->lstEvents()->Top(), 507 + kHeader);
  EXPECT_EQ(list->TabIndex(), 0);
  EXPECT_EQ(w->lstEvents()->TabIndex(), 1);
  EXPECT_EQ(w->TabPanel1()->TabIndex(), 4);

  fw::DesktopTabPanel* tabs = w->TabPanel1();
  ASSERT_EQ(tabs->PanelCount(), 2);
  // Only direct children are counted, so controls nested inside another control do not add to the
  // six expected on the page.
  for (int page = 0; page < 2; ++page)
    EXPECT_EQ(tabs->PageSurface(page)->findChildren<fw::DesktopUIControl*>(Qt::FindDirectChildrenOnly).size(), 6)
        << page;
  EXPECT_EQ(w->buttonXMLExport()->parentWidget(), tabs->PageSurface(0));
  EXPECT_EQ(w->buttonJSONImport()->parentWidget(), tabs->PageSurface(1));
  // A widget on a page that is not showing reports itself invisible, so this also checks that the
  // window opens on the XML page.
  EXPECT_FALSE(w->fieldJSONInput()->isVisible());
}

// Three sections are made but two expansions are logged, since the first section is hidden. The
// row count follows the same rule: 2 section rows + 17 + 26 = 45, with nothing for the hidden one.
TEST_F(PropertyListWindow, FillsTheSampleSectionsAndLogsTheirTwoExpansions) {
  EXPECT_EQ(log(), (QStringList{"ExpandHeader( Style )", "ExpandHeader( Test )"}));
  // Fatal on a mismatch, as the lines below index the three headers directly.
  ASSERT_EQ(list->Headers.size(), 3u);
  EXPECT_FALSE(list->Headers[0]->Visible);
  EXPECT_EQ(list->Headers[1]->Children.size(), 17u);
  EXPECT_EQ(list->Headers[2]->Children.size(), 26u);
  // Two section rows and the rows of the two visible sections.
  EXPECT_EQ(rowCount(), 2 + 17 + 26);
  EXPECT_FALSE(list->CustomStyle());

  const ChildRef fonts = child(QStringLiteral("Test"), QStringLiteral("List"));
  ASSERT_EQ(fonts->ListItems.size(), size_t(kFonts.size()));
  for (int i = 0; i < kFonts.size(); ++i) {
    // An entry pairs the shown text with its position as text, so "DejaVu Serif" comes with "1".
    EXPECT_EQ(fonts->ListItems[size_t(i)]->Left().ToString(), kFonts[i]);
    EXPECT_EQ(fonts->ListItems[size_t(i)]->Right().ToString(), QString::number(i));
  }
  const ChildRef date = child(QStringLiteral("Test"), QStringLiteral("Date"));
  ASSERT_TRUE(date->ValueDateTime);
  // Addresses are compared, not moments: the three date rows must share one DateTime object, so
  // equal copies would fail here.
  EXPECT_EQ(date->ValueDateTime.get(), child(QStringLiteral("Test"), QStringLiteral("Time"))->ValueDateTime.get());
  EXPECT_EQ(date->ValueDateTime.get(),
            child(QStringLiteral("Test"), QStringLiteral("Date And Time"))->ValueDateTime.get());
  // The moment the fixture's clock was set to, which shows that the row took its date from that
  // clock.
  EXPECT_EQ(date->ValueDateTime->SecondsFrom1970(), 1'700'000'000.0);

  EXPECT_EQ(child(QStringLiteral("Test"), QStringLiteral("Select Folder"))->Value,
            QDir::toNativeSeparators(documents_.path()));
  EXPECT_EQ(child(QStringLiteral("Test"), QStringLiteral("Select File"))->Value,
            QDir::toNativeSeparators(documents_.filePath(QStringLiteral("a-letter.txt"))));
  // One line break, so the sample text spans two lines.
  EXPECT_EQ(child(QStringLiteral("Test"), QStringLiteral("Long Text"))->Value.count(QLatin1Char('\n')), 1);
  // This tag, not the row's name, is what gives the row its badge and its message; the tests
  // further down replace it to take both away.
  EXPECT_EQ(child(QStringLiteral("Test"), QStringLiteral("Custom"))->Tag.ToString(), "Question");

  fw::JSONItem exported(list->ToJSON(true));
  // The hidden section is exported as well, hence three entries where only two sections show.
  EXPECT_EQ(exported.Count(), 3);
}

TEST_F(PropertyListWindow, AMissingDocumentsFolderLeavesThePathRowsEmpty) {
  // Points at a name that was never created inside the temporary folder. The window already open
  // has its paths filled in, so a second one is opened to fill its rows under this override.
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Documents, documents_.filePath(QStringLiteral("gone")));
  auto* again = OpenFromCard<wndPropertyList>(QStringLiteral("PropertyList"));
  ASSERT_NE(again, nullptr);
  again->Show();
  settle();
  KestovaPropertyList* l = again->KestovaPropertyList1();
  EXPECT_EQ(l->FindChildInHeader(QStringLiteral("Test"), QStringLiteral("Select File"))->Value, "");
  EXPECT_EQ(l->FindChildInHeader(QStringLiteral("Test"), QStringLiteral("Select Folder"))->Value, "");
}

// ---- Log lines and restyling ---------------------------------------------------------------

TEST_F(PropertyListWindow, CustomStyleLogsItsLineThenTheReloadsExpansions) {
  change(child(QStringLiteral("Style"), QStringLiteral("CustomStyle")), QStringLiteral("True"));
  EXPECT_TRUE(list->CustomStyle());
  // The first two lines were logged while the window opened, so they are skipped. A reload expands
  // the sections again, and the change itself must be logged ahead of that.
  EXPECT_EQ(log().mid(2),
            (QStringList{"ValueChange( CustomStyle = True [] )", "ExpandHeader( Style )", "ExpandHeader( Test )"}));
}

TEST_F(PropertyListWindow, LogsTagsMasksPasswordsAndResizeColumnsReloadsNothing) {
  change(child(QStringLiteral("Test"), QStringLiteral("PopupMenu")), QStringLiteral("Blue"), QStringLiteral("1"));
  EXPECT_EQ(log().last(), "ValueChange( PopupMenu = Blue [1] )");
  change(child(QStringLiteral("Test"), QStringLiteral("Password")), QStringLiteral("RiverStone88"));
  // "RiverStone88" has 12 characters, so the log must show 12 filled circles and nothing of the
  // text itself.
  EXPECT_EQ(log().last(), QStringLiteral("ValueChange( Password = %1 [] )").arg(QString(12, QChar(0x25CF))));
  // A reload would add two expansion lines to the one for the change, as CustomStyle does, so
  // growth by exactly one line shows that there was none.
  const qsizetype before = log().size();
  change(child(QStringLiteral("Style"), QStringLiteral("ResizeColumns")), QStringLiteral("False"));
  EXPECT_EQ(log().size(), before + 1);
  EXPECT_FALSE(list->ResizeColumns());
  // A row outside "Style" changes no property.
  change(child(QStringLiteral("Test"), QStringLiteral("Color")), QStringLiteral("#FF0000"));
  EXPECT_EQ(log().last(), "ValueChange( Color = #FF0000 [] )");
  EXPECT_EQ(log().size(), before + 2);
}

// The Password row's value typed or pasted into its editor through the
// shown window (over what it held, selected), then Return: the log masks it
// with one mark for each character, as the row's own cell does, a character
// beyond the basic plane (two UTF-16 units) counting once.
struct LoggedPassword {
  const char* name;
  bool pasted;
  QString text;
  // Marks expected once the edits are done, counted in characters: "a" and one emoji take three
  // UTF-16 units in a QString but show two marks.
  int marks;
  // Keys pressed in the editor after the entry, then letters typed there,
  // and the value they leave (the entry when empty).
  std::vector<int> editKeys = {};
  QString typedAfter = {};
  QString stored = {};
};

// Found by GoogleTest through the type's namespace, so failures and listings give the case's name
// instead of the struct's raw bytes.
void PrintTo(const LoggedPassword& e, std::ostream* os) { *os << e.name; }

class PropertyListWindowPassword : public PropertyListWindow, public ::testing::WithParamInterface<LoggedPassword> {};

// Works through the shown editor rather than through change(), so key handling, the clipboard and
// the caret take part. What the editor holds is checked before the stored value, the log and the
// cell, which tells a lost character from a wrong mask.
TEST_P(PropertyListWindowPassword, TheLogShowsOneMarkForEachCharacter) {
  const LoggedPassword& e = GetParam();
  ASSERT_TRUE(demotest::ShowActive(w));
  int64_t row = -1;
  // The loop's condition stops it at the first match; row stays -1 when the name is not found,
  // which the check below catches.
  for (int64_t r = 0; r < rowCount() && row < 0; ++r)
    if (list->Cell(r, 0) == QLatin1String("Password")) row = r;
  ASSERT_GE(row, 0);
  // Brings the row near the top with up to two rows above it; the maximum keeps row 0 or 1 from
  // asking for a negative position.
  list->ScrollPosition(std::max<int64_t>(0, row - 2));
  settle();
  // Asked for after the scroll, since the bounds say where the row is drawn now; there may be
  // none, hence the check before they are used.
  const auto bounds = list->CellBounds(row, 1);
  ASSERT_TRUE(bounds.has_value());
  const QPointF at(bounds->Left + 20, bounds->Top + bounds->Height / 2);
  realinput::Move(list->lbBody(), at);
  realinput::Click(list->lbBody(), at);
  settle();
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_NE(editor, nullptr) << "the press opened the row's editor";
  auto* line = editor->findChild<QLineEdit*>();
  // Focus can arrive some time after the press, so the keys wait for it. A missing line edit fails
  // at once, without entering the wait.
  ASSERT_TRUE(line && kestova::test::WaitFor([line] { return QApplication::focusWidget() == line; }, 5000));
  realinput::Key(line, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));  // over what it held
  if (e.pasted) {
    QGuiApplication::clipboard()->setText(e.text);
    realinput::Key(line, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  } else {
    for (qsizetype i = 0; i < e.text.size(); ++i) {
      // A surrogate pair is sent as one key press, as an input method would deliver it. For "a"
      // plus an emoji, i = 0 sends one unit, then i = 1 sends two; the i++ here and the loop's own
      // ++i together step over both halves.
      const QString c = e.text.at(i).isHighSurrogate() ? e.text.mid(i++, 2) : e.text.mid(i, 1);
      const QChar first = c.at(0);
      // The letters a to z get their own key code, "b" giving Key_A + 1 = Key_B. Anything else has
      // no such code and is carried by the event's text alone.
      const int key = first >= u'a' && first <= u'z' ? Qt::Key_A + (first.unicode() - u'a') : Qt::Key_unknown;
      realinput::Key(line, key, Qt::NoModifier, c);
    }
  }
  ASSERT_EQ(editor->Text(), e.text) << "the editor holds what came in";
  for (int key : e.editKeys) realinput::Key(line, key);
  // The key code is worked out without a range check, so typedAfter may hold only the letters a to
  // z.
  for (QChar c : e.typedAfter) realinput::Key(line, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
  realinput::Key(line, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  settle();
  // An empty stored means the entry is kept as it came in, so a case cannot use it to expect an
  // empty password.
  const QString stored = e.stored.isEmpty() ? e.text : e.stored;
  EXPECT_EQ(child(QStringLiteral("Test"), QStringLiteral("Password"))->Value, stored);
  EXPECT_EQ(log().last(), QStringLiteral("ValueChange( Password = %1 [] )").arg(QString(e.marks, QChar(0x25CF))));
  EXPECT_EQ(list->Cell(row, 1), QString(e.marks, QChar(0x25CF))) << "as the row's own cell";
}

// Home and Right put the caret between "a" and the emoji, so Delete must remove both of its units
// and leave "ab", two marks. With Right pressed twice the caret stands after the emoji, and "z"
// gives four characters.
INSTANTIATE_TEST_SUITE_P(
    Entries, PropertyListWindowPassword,
    ::testing::Values(LoggedPassword{"TypedLetters", false, QStringLiteral("ab"), 2},
                      LoggedPassword{"TypedALetterAndAnEmoji", false, QStringLiteral("a\U0001F600"), 2},
                      LoggedPassword{"PastedALetterAndAnEmoji", true, QStringLiteral("a\U0001F600"), 2},
                      LoggedPassword{"PastedThreeEmoji", true, QStringLiteral("\U0001F600\U0001F601\U0001F602"),
                                     3},
                      // The caret steps over the emoji's two marks whole.
                      LoggedPassword{"TheEmojiDeletedByTheKeys",
                                     false,
                                     QStringLiteral("a\U0001F600b"),
                                     2,
                                     {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete},
                                     {},
                                     QStringLiteral("ab")},
                      LoggedPassword{"TypedAfterTheEmojiReachedByTheArrows",
                                     false,
                                     QStringLiteral("a\U0001F600b"),
                                     4,
                                     {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right},
                                     QStringLiteral("z"),
                                     QStringLiteral("a\U0001F600zb")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertyListWindow, AClickOnABooleanValueTogglesItAndLogsTheChange) {
  // "Boolean" is the eighth row of "Test": row 8 below the heading.
  proplistwindow::PressTheValueOfTheRowBelowTheHeading(list, 8);
  // A fatal check inside the helper returns from the helper only, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  EXPECT_EQ(child(QStringLiteral("Test"), QStringLiteral("Boolean"))->Value, "True");
  EXPECT_EQ(log().last(), "ValueChange( Boolean = True [] )");
}

// The helper scrolls by 15, which puts row 21 at place 6 below the heading, and presses at y = 28
// + 6 * 32 + 16 = 236, the middle of that row.
TEST_F(PropertyListWindow, AColourPickedForAStyleRowRestylesTheList) {
  proplistwindow::PressTheHeaderColourRow(list);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(list->ColorPicker());
  // Stands in for the user's choice in the colour window; the list has to take it up through the
  // row's change event.
  list->ColorPicker()->ColorValue(fw::Color::RGB(0x12, 0x34, 0x56));
  settle();
  EXPECT_EQ(list->HeaderBGColor().Red(), 0x12);
  EXPECT_EQ(list->HeaderBGColor().Green(), 0x34);
  EXPECT_EQ(list->HeaderBGColor().Blue(), 0x56);
  // The colour is written with a fourth pair after red, green and blue. The line is looked for
  // anywhere in the log, as the restyling may log more after it.
  EXPECT_TRUE(log().contains(QStringLiteral("ValueChange( HeaderBGColor = #12345600 [] )")));
}

struct StyleCase {
  const char* name;
  const char* value;
  bool boldAfter;
};

class PropertyListStyleValues : public PropertyListWindow, public ::testing::WithParamInterface<StyleCase> {};

// The cases vary the row's name in case as well as its value: "headerbold" with "true" must work,
// while "Yes" and "1" count as false.
TEST_P(PropertyListStyleValues, BooleanRowsReadTrueInAnyCaseOnly) {
  const StyleCase& c = GetParam();
  // A loose row that was never added to the list, so the restyling must go by the row's name and
  // not by its place under "Style".
  auto row =
      fw::New<PropertyListChild>(QString::fromLatin1(c.name), QString(), PropertyListChild::Types::SingleLine, true);
  // Starts from the opposite of the expected result, so a change event that did nothing would
  // fail, also where false is expected.
  list->HeaderBold(!c.boldAfter);
  change(row, QString::fromLatin1(c.value));
  EXPECT_EQ(list->HeaderBold(), c.boldAfter);
}

INSTANTIATE_TEST_SUITE_P(Values, PropertyListStyleValues,
                         ::testing::Values(StyleCase{"HeaderBold", "TRUE", true}, StyleCase{"headerbold", "true", true},
                                           StyleCase{"HEADERBOLD", "Yes", false}, StyleCase{"HeaderBold", "1", false}));

TEST_F(PropertyListWindow, SizeRowsReadANonNumberAsZeroAndColourRowsRestyle) {
  // Set to something other than zero first, so the 0 expected below can only come from reading
  // "large".
  list->HeaderTextSize(12);
  change(fw::New<PropertyListChild>(QStringLiteral("HeaderTextSize"), QString(), PropertyListChild::Types::SingleLine,
                                    true),
         QStringLiteral("large"));
  EXPECT_EQ(list->HeaderTextSize(), 0);
  change(child(QStringLiteral("Style"), QStringLiteral("HeaderBGColor")), QStringLiteral("#112233"));
  EXPECT_EQ(list->HeaderBGColor().Red(), 0x11);
  EXPECT_EQ(list->HeaderBGColor().Blue(), 0x33);
}

// ---- Tool tip ----------------------------------------------------------------------------

TEST_F(PropertyListWindow, TheToolTipShowsAPathRowsValueOnly) {
  const auto test = list->FindHeader(QStringLiteral("Test"));
  const ChildRef file = child(QStringLiteral("Test"), QStringLiteral("Select File"));
  // The event is raised directly, without moving a pointer, so the handler is tested apart from
  // the list's own hit testing.
  list->MouseOver(test, file);
  EXPECT_EQ(list->Tooltip(), file->Value);
  EXPECT_EQ(log().last(), "MouseOver( Test, Select File)");
  // A section row: no header and no row, nothing happens.
  list->MouseOver(nullptr, nullptr);
  EXPECT_EQ(list->Tooltip(), file->Value);
  EXPECT_EQ(log().last(), "MouseOver( Test, Select File)");
  // A row that holds no path must clear the tip left by the path row before it, or the old path
  // would show over the wrong row.
  list->MouseOver(test, child(QStringLiteral("Test"), QStringLiteral("Normal")));
  EXPECT_EQ(list->Tooltip(), "");
  list->MouseOver(list->FindHeader(QStringLiteral("Style")),
                  child(QStringLiteral("Style"), QStringLiteral("HeaderBold")));
  EXPECT_EQ(log().last(), "MouseOver( Style, HeaderBold)");
}

// ---- The "Question" row ------------------------------------------------------------------

TEST_F(PropertyListWindow, TheQuestionRowAnswersAndAnyOtherCustomRowDoesNot) {
  const ChildRef custom = child(QStringLiteral("Test"), QStringLiteral("Custom"));
  // Taken before the click, to show at the end that neither click writes a line to the log.
  const QStringList lines = log();
  list->CustomCellClick(custom, 0, 0);
  EXPECT_EQ(messages, QStringList{"I have no answers."});
  // Same row, different tag: the count of messages must stay at the one given for "Question".
  custom->Tag = fw::Variant(QStringLiteral("Other"));
  list->CustomCellClick(custom, 0, 0);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(log(), lines);
}

class PropertyListBadge : public PropertyListWindow, public ::testing::WithParamInterface<double> {};

TEST_P(PropertyListBadge, IsABlackSquareOfSixteenPointsWithAWhiteMark) {
  const double scale = GetParam();
  const ChildRef custom = child(QStringLiteral("Test"), QStringLiteral("Custom"));
  // A cell of 20 by 32 points painted on its own, apart from the list, so that transparency around
  // the badge can be checked; the picture has scale times as many pixels each way.
  const fw::Ref<fw::Picture> cell = fw::Picture::BitmapForCaching(20, 32, scale);
  list->CustomIconPaint(cell->Graphics(), custom);
  const QImage image = cell->ToQImage();
  // Black from x 2 to 17 and y 8 to 23 points; transparent around it.
  const auto at = [&](double x, double y) { return image.pixelColor(int(x * scale), int(y * scale)); };
  EXPECT_EQ(at(1.5, 16).alpha(), 0);
  EXPECT_EQ(at(18.5, 16).alpha(), 0);
  EXPECT_EQ(at(10, 7.5).alpha(), 0);
  EXPECT_EQ(at(10, 24.5).alpha(), 0);
  EXPECT_EQ(at(3, 16), QColor(0, 0, 0));
  EXPECT_EQ(at(16.8, 16), QColor(0, 0, 0));
  int white = 0, black = 0;
  // Covers just the badge's square, 16 by 16 points: 256 pixels at scale 1 and 1024 at scale 2.
  // Blended pixels at the mark's edges fall into neither count.
  for (int x = int(2 * scale); x < int(18 * scale); ++x)
    for (int y = int(8 * scale); y < int(24 * scale); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 255 && c.lightness() > 230) ++white;
      if (c.alpha() == 255 && c.lightness() < 20) ++black;
    }
  // The limits grow with the square of the scale, as pixel counts do: more than 8 white and 150
  // black at scale 1, more than 32 and 600 at scale 2.
  EXPECT_GT(white, int(8 * scale * scale));
  EXPECT_GT(black, int(150 * scale * scale));

  // Another custom row gets no badge.
  custom->Tag = fw::Variant(QStringLiteral("Other"));
  // A fresh picture, since the first one still holds the badge painted on it.
  const fw::Ref<fw::Picture> plain = fw::Picture::BitmapForCaching(20, 32, scale);
  list->CustomIconPaint(plain->Graphics(), custom);
  EXPECT_EQ(plain->ToQImage().pixelColor(int(10 * scale), int(16 * scale)).alpha(), 0);
}

TEST_P(PropertyListBadge, ShowsInTheCustomRowsButtonColumn) {
  const double scale = GetParam();
  // "Custom" is row 15; scrolled by 8 it is the eighth row below the heading.
  list->ScrollPosition(8);
  settle();
  // Finds the longest unbroken run of near-black pixels within one line of the row, looking only
  // at the last 40 points of the list's width. The white mark splits some lines, but those above
  // and below it cross the whole badge, so the longest run gives its width.
  const auto widestBlackRun = [&] {
    const QImage image = Render(list, scale);
    const double dpr = image.devicePixelRatio();
    int widest = 0;
    // With 8 rows scrolled away, row 15 is at place 7 below the heading, so its lines run from y =
    // 28 + 7 * 32 = 252 up to 284 points.
    for (int y = int((28 + 7 * 32) * dpr); y < int((28 + 8 * 32) * dpr); ++y) {
      int run = 0;
      for (int x = int((list->Width() - 40) * dpr); x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        run = c.red() < 20 && c.green() < 20 && c.blue() < 20 ? run + 1 : 0;
        widest = std::max(widest, run);
      }
    }
    // Turned back into points, so one pair of limits serves both scales: 32 pixels at ratio 2 is a
    // badge 16 points wide.
    return widest / dpr;
  };
  const double badge = widestBlackRun();
  EXPECT_GE(badge, 15);
  EXPECT_LE(badge, 17);
  child(QStringLiteral("Test"), QStringLiteral("Custom"))->Tag = fw::Variant(QStringLiteral("Other"));
  list->Refresh();
  // Not zero, since dark pixels in other things drawn there may form short runs.
  EXPECT_LT(widestBlackRun(), 5);
}

INSTANTIATE_TEST_SUITE_P(Scales, PropertyListBadge, ::testing::Values(1.0, 2.0));

// A Custom row's tag as the JSON page imports it can be any JSON value. Only
// the text "Question" has the badge and the message; a list or an object is
// no text and no question: the rows and sections after it are drawn, and a
// press on it raises nothing.
struct ImportedTag {
  const char* name;
  // Raw JSON put into the import text as it stands, so a text value has to bring its own quotation
  // marks.
  const char* json;
  bool question;
};
void PrintTo(const ImportedTag& t, std::ostream* os) { *os << t.name; }

class PropertyListImportedTag : public PropertyListWindow,
                                public ::testing::WithParamInterface<std::tuple<ImportedTag, double>> {};

// Imports two sections with the tagged row near the top, so a drawing broken off at that row would
// leave the later rows without their fill or text. The pixels are checked first, then the row is
// really pressed.
TEST_P(PropertyListImportedTag, DrawsEveryRowAndAnswersOnlyTheQuestion) {
  const auto& [tag, scale] = GetParam();
  // Created before the import, so exceptions raised while importing, drawing or pressing are
  // gathered for the checks at the end.
  testsupport::CaughtExceptions caught;
  const kestova::test::EffectiveScale at(scale);  // whatever QT_SCALE_FACTOR the run has
  settle();
  showPage(1);
  w->fieldJSONInput()->Text(
      QStringLiteral(R"([{"text":"First","visible":true,"items":[)"
                     R"({"text":"Custom","type":12,"visible":true,"value":"c","tag":%1},)"
                     R"({"text":"After","type":0,"visible":true,"value":"a"}]},)"
                     R"({"text":"Second","visible":true,"items":[)"
                     R"({"text":"Later","type":0,"visible":true,"value":"b"}]}])")
          .arg(QString::fromUtf8(tag.json)));
  click(w->buttonJSONImport());
  settle();
  ASSERT_EQ(rowCount(), 5);  // First, Custom, After, Second, Later
  constexpr int64_t kCustom = 1;
  const bool section[] = {true, false, false, true, false};

  const QImage image = list->lbBody()->grab().toImage();
  const double dpr = image.devicePixelRatio();
  // Samples below are given in points and multiplied by this ratio, so the image has to be at the
  // scale the test asked for.
  ASSERT_EQ(dpr, scale);
  const auto cell = [&](int64_t row, int column) {
    const auto r = list->CellBounds(row, column);
    EXPECT_TRUE(r) << "row " << row << " column " << column;
    // The lambda returns a value, so it cannot use a fatal check; missing bounds are reported and
    // an empty rectangle lets the remaining rows be checked.
    return r.value_or(fw::Rect{});
  };
  const auto colourAt = [&](double x, double y) { return image.pixelColor(int(x * dpr), int(y * dpr)).name(); };
  // The pixels darker than limit in each channel in r's rows, from x left to right (points).
  const auto dark = [&](const fw::Rect& r, double left, double right, int limit) {
    int n = 0;
    for (int x = int(left * dpr); x < int(right * dpr); ++x)
      for (int y = int(r.Top * dpr); y < int((r.Top + r.Height) * dpr); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() < limit && c.green() < limit && c.blue() < limit) ++n;
      }
    return n;
  };
  const QString headerFill = QStringLiteral("#e1e1e1");
  for (int64_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const fw::Rect name = cell(row, 0), value = cell(row, 1), button = cell(row, 2);
    const double middle = name.Top + name.Height / 2;
    if (section[row]) {
      // The section's fill across the row, past its title.
      EXPECT_EQ(colourAt(value.Left + value.Width / 2, middle), headerFill);
      EXPECT_EQ(colourAt(button.Left + button.Width / 2, middle), headerFill);
    } else {
      // The name gutter's fill, and the name's text right of it.
      EXPECT_EQ(colourAt(name.Left + 14, middle), headerFill);
      const int black = dark(button, button.Left, button.Left + button.Width, 20);
      // The badge test's limit of 150 black pixels for each square point of scale; without the tag
      // the button cell must not hold a single one.
      if (row == kCustom && tag.question) EXPECT_GT(black, int(150 * dpr * dpr)) << "the badge";
      else EXPECT_EQ(black, 0) << "no badge";
    }
    // Measured from 30 points in, right of the gutter, so that only the name's own text can supply
    // the dark pixels.
    EXPECT_GT(dark(name, name.Left + 30, name.Left + name.Width - 2, 128), int(10 * dpr * dpr)) << "the name";
  }

  // A real press on the Custom row's button column.
  const fw::Rect button = cell(kCustom, 2);
  const QPointF press(button.Left + button.Width / 2, button.Top + button.Height / 2);
  realinput::Move(list->lbBody(), press);
  realinput::Click(list->lbBody(), press);
  settle();
  // An empty list is expected for the other tags, so a message of any kind fails, not just the
  // wrong answer.
  EXPECT_EQ(messages, tag.question ? QStringList{"I have no answers."} : QStringList{});
  EXPECT_EQ(caught.types, std::vector<QString>{});
  EXPECT_EQ(caught.messages, std::vector<QString>{});
}

// "ListOfQuestion" holds the right text inside a list, which catches a check that turns the tag
// into text too freely.
const ImportedTag kImportedTags[] = {
    {"Question", R"("Question")", true},
    {"Other", R"("other")", false},
    {"ListOfQuestion", R"(["Question"])", false},
    {"Object", R"({"k":"v"})", false},
    {"EmptyList", "[]", false},
};

// Five tags at two scales make ten tests. The scale is cut to an int for names like
// "QuestionAtScale2", because a decimal point is not allowed in a test's name.
INSTANTIATE_TEST_SUITE_P(Tags, PropertyListImportedTag,
                         ::testing::Combine(::testing::ValuesIn(kImportedTags), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "AtScale" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

// ---- Export, import, reset and the log press ---------------------------------------------

TEST_F(PropertyListWindow, ExportsRoundTripThroughTheirImports) {
  w->buttonXMLExport()->Press();
  const QString xml = w->fldXMLOut()->Text();
  EXPECT_TRUE(xml.contains(QStringLiteral("Invisible_Header")));
  w->buttonJSONExport()->Press();
  const QString json = w->fieldJSONOutput()->Text();
  EXPECT_FALSE(json.contains(QLatin1Char('\n')));

  w->btnReset()->Press();
  EXPECT_TRUE(list->Headers.empty());
  EXPECT_EQ(rowCount(), 0);
  const QStringList afterReset = log();
  // Still the two lines from opening: neither the exports nor the reset writes to the log or
  // clears it.
  EXPECT_EQ(afterReset.size(), 2);

  w->fieldJSONInput()->Text(json);
  w->buttonJSONImport()->Press();
  EXPECT_EQ(list->Headers.size(), 3u);
  EXPECT_EQ(rowCount(), 2 + 17 + 26);
  // The whole text is compared, so the order of sections and rows and the hidden section must
  // survive as well.
  EXPECT_EQ(list->ToJSON(true), json);

  // Emptied again, so what is compared next can only have come from the XML.
  w->btnReset()->Press();
  w->fldXMLIn()->Text(xml);
  w->buttonXMLImport()->Press();
  EXPECT_EQ(list->Headers.size(), 3u);
  EXPECT_EQ(list->ToXML(), xml);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PropertyListWindow, AnExportAfterResetWritesAnEmptyListAndEmptyInputDoesNothing) {
  w->btnReset()->Press();
  w->buttonJSONExport()->Press();
  EXPECT_EQ(w->fieldJSONOutput()->Text(), "[]");
  // The input fields have not been filled, so both imports start from empty text; they must
  // neither report an error nor add a section.
  w->buttonJSONImport()->Press();
  w->buttonXMLImport()->Press();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(list->Headers.empty());
}

struct BadImport {
  // Chooses the page whose field and button take the text.
  bool xml;
  const char* text;
};

class PropertyListBadImport : public PropertyListWindow, public ::testing::WithParamInterface<BadImport> {};

TEST_P(PropertyListBadImport, ShowsTheErrorAndLeavesTheListAsItWas) {
  const QString before = list->ToJSON(true);
  // Compared at the end: an unchanged log shows that the failed import did not reload the list,
  // which would have logged expansions.
  const QStringList lines = log();
  if (GetParam().xml) {
    w->fldXMLIn()->Text(QString::fromUtf8(GetParam().text));
    w->buttonXMLImport()->Press();
  } else {
    w->fieldJSONInput()->Text(QString::fromUtf8(GetParam().text));
    w->buttonJSONImport()->Press();
  }
  ASSERT_EQ(messages.size(), 1);
  EXPECT_FALSE(messages[0].isEmpty());
  EXPECT_EQ(list->ToJSON(true), before);
  EXPECT_EQ(rowCount(), 2 + 17 + 26);
  EXPECT_EQ(log(), lines);
}

// Two texts break off in the middle; the other two are complete JSON, but an object and a number
// where the import needs a list of sections.
INSTANTIATE_TEST_SUITE_P(Texts, PropertyListBadImport,
                         ::testing::Values(BadImport{true, "<root><Test"}, BadImport{false, "[{"},
                                           BadImport{false, "{\"text\":\"Test\"}"}, BadImport{false, "5"}));

// A date at an end of the years the XML page reads, imported there, goes
// out through the JSON page's export and back in through its import, then
// out of the XML page again, as the same moment and without a message; the
// user moves between the pages by their tabs and presses the buttons.
struct WindowDate {
  const char* name;
  const char* zone;
  // Kept as text because it goes into the XML as it stands and is looked for again, digit for
  // digit, in the final export.
  const char* seconds;
};
void PrintTo(const WindowDate& d, std::ostream* os) { *os << d.name; }

class PropertyListWindowDates : public PropertyListWindow, public ::testing::WithParamInterface<WindowDate> {
 protected:
  fw::Ref<fw::DateTime> held() const {
    // Null unless there is exactly one section with one row, so a check on held() also shows that
    // the import replaced the sample sections instead of adding to them.
    if (list->Headers.size() != 1 || list->Headers[0]->Children.size() != 1) return nullptr;
    return list->Headers[0]->Children[0]->ValueDateTime;
  }
};

TEST_P(PropertyListWindowDates, GoThroughTheJSONPageAndBack) {
  // Set before the import and kept to the end of the test, so reading and writing the date both
  // happen in the same zone.
  const kestova::test::LocalZoneScope zone(GetParam().zone);
  const QString seconds = QString::fromLatin1(GetParam().seconds);
  w->fldXMLIn()->Text(
      QStringLiteral(R"(<root><Dates Visible="True"><When Type="15" Visible="True">%1</When></Dates></root>)")
          .arg(seconds));
  click(w->buttonXMLImport());
  ASSERT_TRUE(held());
  // A copy of the moment, because the next import builds new rows and the comparison needs the
  // earlier value.
  const fw::DateTime moment = *held();

  showPage(1);
  click(w->buttonJSONExport());
  w->fieldJSONInput()->Text(w->fieldJSONOutput()->Text());
  click(w->buttonJSONImport());
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
  ASSERT_TRUE(held());
  EXPECT_EQ(held()->MillisecondsFrom1970(), moment.MillisecondsFrom1970());

  showPage(0);
  click(w->buttonXMLExport());
  EXPECT_TRUE(w->fldXMLOut()->Text().contains(QStringLiteral(">%1</When>").arg(seconds)))
      << w->fldXMLOut()->Text().toStdString();
}

// 9999-12-31 23:59:59 UTC shows as 1 Jan 10000 in Berlin: its editor
// offers that day alone of January 10000, and a day picked there goes out
// through both pages and back in.
class PropertyListWindowDateEditor : public PropertyListWindowDates {};


// In the date editor: the days its picker offers (in offered), the last of
// them picked by a click, then Return.
void pickLastDay(fw::DesktopWindow& editor, std::vector<int>& offered) {
  // The hook is handed whatever window is about to run as modal, so the type is checked before the
  // picker is used.
  auto* window = dynamic_cast<wndPLEditDateTime*>(&editor);
  ASSERT_NE(window, nullptr);
  KestovaDateTimePicker* picker = window->dtpValue();
  // The hook runs ahead of the editor's modal loop, so the editor is shown here to have its picker
  // laid out before the days are read.
  editor.Show();
  QApplication::processEvents();
  ASSERT_TRUE(picker->ViewDate());
  ASSERT_EQ(picker->ViewDate()->Year(), 10000);
  // The days laid out are those drawn and taken; the last of them is picked.
  for (const auto& d : PickerProbe::LayoutOf(*picker).days) offered.push_back(d.day);
  ASSERT_FALSE(offered.empty());
  const fw::Rect r = PickerProbe::DayRectOf(*picker, offered.back());
  const double s = picker->ScaleFactor();
  // The layout's rectangles are in scaled pixels and the pointer works in points: at a factor of
  // 2, a day with left 100 and width 40 has its middle at 120, pressed at 60.
  const QPointF at(int((r.Left + r.Width / 2) / s), int((r.Top + r.Height / 2) / s));
  realinput::Move(picker, at);
  realinput::Click(picker, at);
  realinput::Key(&editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

TEST_F(PropertyListWindowDateEditor, OffersOnlyDaysBothPagesReadBack) {
  const kestova::test::LocalZoneScope zone("Europe/Berlin");
  w->fldXMLIn()->Text(QStringLiteral(
      R"(<root><Dates Visible="True"><Date_And_Time Type="15" Visible="True">253402300799</Date_And_Time></Dates></root>)"));
  click(w->buttonXMLImport());
  ASSERT_TRUE(held());
  std::vector<int> offered;
  // Set before the click, because the click opens the editor and does not return until it has
  // closed. The hook holds a reference to offered, so it is taken off before the test ends.
  fw::DesktopWindow::SetModalHook([&](fw::DesktopWindow& editor) {
    pickLastDay(editor, offered);
    // A failed check leaves the editor open, which would run its modal loop.
    if (editor.isVisible()) editor.Close();
  });
  // Row 0 is the section, so the date is row 1; the underscores of its XML name are read back as
  // spaces.
  ASSERT_EQ(list->Cell(1, 0), "Date And Time");
  const auto cell = list->CellBounds(1, 1);
  ASSERT_TRUE(cell);
  realinput::Click(list->lbBody(), QPointF(cell->Left + 5, cell->Top + 5));
  settle();
  fw::DesktopWindow::SetModalHook(nullptr);
  // Berlin is an hour ahead of UTC in winter, so the last second of 9999 falls at 00:59:59 on 1
  // January there. Later days would lie beyond what is offered, leaving day 1 alone.
  EXPECT_EQ(offered, std::vector<int>{1});
  ASSERT_TRUE(held());
  const fw::DateTime picked = *held();
  EXPECT_EQ(picked.Year(), 10000);

  click(w->buttonXMLExport());
  w->fldXMLIn()->Text(w->fldXMLOut()->Text());
  click(w->buttonXMLImport());
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
  ASSERT_TRUE(held());
  EXPECT_EQ(held()->MillisecondsFrom1970(), picked.MillisecondsFrom1970());
  showPage(1);
  click(w->buttonJSONExport());
  w->fieldJSONInput()->Text(w->fieldJSONOutput()->Text());
  click(w->buttonJSONImport());
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
  ASSERT_TRUE(held());
  EXPECT_EQ(held()->MillisecondsFrom1970(), picked.MillisecondsFrom1970());
}

// The editor's header arrows, pressed as a user presses them, step the
// shown month; a day picked there is that month's.
TEST_F(PropertyListWindowDateEditor, TheHeaderArrowGoesBackAMonth) {
  const kestova::test::LocalZoneScope zone("Europe/Berlin");
  // 2024-03-05 09:30 in Berlin.
  w->fldXMLIn()->Text(QStringLiteral(
      R"(<root><Dates Visible="True"><Date_And_Time Type="15" Visible="True">1709627400</Date_And_Time></Dates></root>)"));
  click(w->buttonXMLImport());
  ASSERT_TRUE(held());
  const auto cell = list->CellBounds(1, 1);
  ASSERT_TRUE(cell);
  const QPointF onCell(cell->Left + 5, cell->Top + 5);
  // The editor opens on the press; the user lifts the button over it.
  bool released = false;
  // Called from the hook and again after the press. The flag lifts the button just once, and the
  // second call still lifts it if no editor opened.
  auto release = [&] {
    if (released) return;
    released = true;
    realinput::Release(list->lbBody(), onCell);
  };
  // Zero is no month, so it shows up in the check below if the arrow was never pressed.
  int shownMonth = 0;
  // Problems in here are reported without leaving the lambda, so that the closing of the editor at
  // its end is always reached.
  fw::DesktopWindow::SetModalHook([&](fw::DesktopWindow& editor) {
    release();
    auto* window = dynamic_cast<wndPLEditDateTime*>(&editor);
    if (window) {
      KestovaDateTimePicker* picker = window->dtpValue();
      editor.Show();
      QApplication::processEvents();
      const auto& layout = PickerProbe::LayoutOf(*picker);
      const double s = picker->ScaleFactor();
      auto press = [&](const fw::Rect& r) {
        const QPointF at(int((r.Left + r.Width / 2) / s), int((r.Top + r.Height / 2) / s));
        realinput::Move(picker, at);
        realinput::Click(picker, at);
      };
      if (layout.arrows && layout.leftRect) {
        press(*layout.leftRect);
        if (picker->ViewDate()) shownMonth = picker->ViewDate()->Month();
        // The day's rectangle is asked for after the arrow press, since the new month lays its
        // days out differently; the 15th exists in any month.
        press(PickerProbe::DayRectOf(*picker, 15));
        realinput::Key(&editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      } else {
        ADD_FAILURE() << "the editor's header shows no arrows";
      }
    }
    // A failed check leaves the editor open, which would run its modal loop.
    if (editor.isVisible()) editor.Close();
  });
  // A press without its release, unlike a click, since the editor opens while the button is still
  // down.
  realinput::Press(list->lbBody(), onCell);
  release();
  settle();
  fw::DesktopWindow::SetModalHook(nullptr);
  EXPECT_EQ(shownMonth, 2);
  ASSERT_TRUE(held());
  // Day 15 of the month before March 2024, which shows that the pick used the stepped month and
  // not the one the date came from.
  EXPECT_EQ(held()->SQLDate(), "2024-02-15");
}

// Both ends of the range, in UTC and in zones far from it. The value 253402300800 is the first
// second of year 10000 in UTC; one second less is still 9999 there, but already 10000 in
// Kiritimati, 14 hours ahead.
INSTANTIATE_TEST_SUITE_P(Ends, PropertyListWindowDates,
                         ::testing::Values(WindowDate{"FirstAfterYear9999", "UTC", "253402300800"},
                                           WindowDate{"ASecondBeforeYear1", "UTC", "-62135596801"},
                                           WindowDate{"Year10000InKiritimati", "Pacific/Kiritimati", "253402300799"},
                                           WindowDate{"Year0InPagoPago", "Pacific/Pago_Pago", "-62135683200"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The arrow keys after an edit -----------------------------------------------------------

struct AfterEdit {
  // A string of its own, as it is put together while the cases are built; the row's name can stay
  // a pointer because it points at a literal.
  std::string name;
  const char* row;  // in "Test"
  int key;          // Return, Escape or Tab
  int arrow;        // Up or Down
};
void PrintTo(const AfterEdit& c, std::ostream* os) { *os << c.name; }

class PropertyListAfterEdit : public PropertyListWindow, public ::testing::WithParamInterface<AfterEdit> {
 protected:
  // Gives the first row with that name, counting section rows too, or -1 when there is none.
  int64_t rowOf(const QString& name) const {
    for (int64_t r = 0; r < rowCount(); ++r)
      if (list->Cell(r, 0) == name) return r;
    return -1;
  }
  void clickCell(int64_t row, int column) {
    const auto cell = list->CellBounds(row, column);
    ASSERT_TRUE(cell) << "row " << row << " shows";
    realinput::Click(list->lbBody(), QPointF(cell->Left + 5, cell->Top + 5));
    settle();
  }
};

// Once an edit has ended (or a Tab has left it), the arrows move from the
// edited row, not from the row pressed before it.
TEST_P(PropertyListAfterEdit, TheArrowMovesFromTheEditedRow) {
  const AfterEdit& c = GetParam();
  // Answers with no item chosen, so a click on the "PopupMenu" row neither waits for a menu nor
  // changes the value.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  const int64_t edited = rowOf(QString::fromLatin1(c.row));
  const int64_t before = edited - 2;  // another property row, two up
  ASSERT_GT(before, 0);
  // "HDR" marks a section row; the first press has to land on a property row.
  ASSERT_NE(list->CellTag(before, 0).ToString(), "HDR");
  // Leaves one row above the first pressed row, so that row, the edited one and the rows the
  // arrows lead to are in view.
  list->ScrollPosition(before - 1);
  settle();
  // The name column selects the row without starting an edit; the value column, pressed next,
  // selects and starts one.
  clickCell(before, 0);
  ASSERT_EQ(list->ListIndex(), before);
  clickCell(edited, 1);
  ASSERT_EQ(list->ListIndex(), edited);
  // The one combination that keeps its editor open, so the last check expects an active cell for
  // it and none after other Return or Escape cases.
  const bool integerEscape = QString::fromLatin1(c.row) == "Integer" && c.key == Qt::Key_Escape;
  const QString text = c.key == Qt::Key_Return ? QStringLiteral("\r")
                       : c.key == Qt::Key_Tab  ? QStringLiteral("\t")
                                               : QString(QChar(27));
  realinput::Key(list->lbBody(), c.key, Qt::NoModifier, text);
  settle();
  int64_t from = edited;
  if (c.key == Qt::Key_Tab) {
    from = edited + 1;
    if (list->CellTag(from, 0).ToString() == "HDR") ++from;  // one section row is jumped over
    ASSERT_EQ(list->ListIndex(), from);
  }
  realinput::Key(list->lbBody(), c.arrow);
  settle();
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
  // With the first press on row 5 and the edit on row 7, Up must reach 6 and Down 8; moving from
  // the earlier press would give 4 and 6. After Tab the count starts from the row it moved to.
  EXPECT_EQ(list->ListIndex(), c.arrow == Qt::Key_Up ? from - 1 : from + 1);
  // An Integer cell swallows Escape: its editor stays open meanwhile.
  if (c.key != Qt::Key_Tab) {
    EXPECT_EQ(list->ActiveCell() != nullptr, integerEscape);
  }
}

// Builds 4 rows by 3 keys by 2 arrows, 24 cases, with names such as "IntegerEscapeUp".
std::vector<AfterEdit> AfterEditCases() {
  std::vector<AfterEdit> out;
  // The first text goes into the test's name, where a space is not allowed; the second is the
  // row's name as the list shows it.
  const std::pair<const char*, const char*> rows[] = {
      {"SingleLine", "Single Line"}, {"Integer", "Integer"}, {"Password", "Password"}, {"PopupMenu", "PopupMenu"}};
  const std::pair<const char*, int> keys[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape},
                                              {"Tab", Qt::Key_Tab}};
  const std::pair<const char*, int> arrows[] = {{"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}};
  for (const auto& [id, row] : rows)
    for (const auto& [keyName, key] : keys)
      for (const auto& [arrowName, arrow] : arrows) {
        out.push_back({std::string(id) + keyName + arrowName, row, key, arrow});
      }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Keys, PropertyListAfterEdit, ::testing::ValuesIn(AfterEditCases()),
                         [](const auto& info) { return info.param.name; });

// A control character is the one thing the XML form cannot carry in a name.
TEST_F(PropertyListWindow, AnExportTheFormCannotCarryShowsTheError) {
  list->Headers[1]->Text = QStringLiteral("bad\aname");
  // Marks the output field, so the last check can tell that a failed export left it alone instead
  // of emptying it or writing half a document.
  w->fldXMLOut()->Text(QStringLiteral("kept"));
  w->buttonXMLExport()->Press();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("bad\aname")));
  EXPECT_EQ(w->fldXMLOut()->Text(), "kept");
}

TEST_F(PropertyListWindow, PressingTheLogShowsTheListsXML) {
  w->lstEvents()->CellPressed(1, 0, 5, 5);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], list->ToXML());
  // Spaces in a row's name are written as underscores, since an XML element name cannot hold them:
  // "Select File" becomes Select_File.
  EXPECT_TRUE(messages[0].contains(QStringLiteral("<Select_File ")));
}
