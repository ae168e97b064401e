// The property list's editors: commits of typed values, the press and
// double-click editors by type (dialogs, menus and editor windows answered
// through their test hooks), placement, typing and the list events.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/Input.h"
#include "tests/support/Photographs.h"

#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/propertylist/PropertyListEditors.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "framework/values/Text.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

namespace {

using namespace propertylisttest;

// Character 3, handed straight to the long text window's key handler in the Presses test to end
// that edit. The list and date windows are ended there with a Return key event instead.
const QString kEnterText = QString(QChar(3));

// One ValueChange event as ListOf logs it: the row's name and the text argument. In the cases here
// that text is "1" for the choice Green of a menu or list row, and empty for the other kinds of
// row. The defaulted comparison lets a whole expected vector be compared at once, so order and
// number of events count too.
struct Change {
  QString name;
  QString text;
  bool operator==(const Change&) const = default;
};

// GoogleTest finds this by argument lookup, so a failed comparison prints "R/1" rather than the
// bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name.toStdString() << "/" << c.text.toStdString(); }

// The fixture answers each dialog, menu and modal window through a hook, so no test waits for a
// user. The hooks write what was asked into the fields below and read their answers from them,
// which lets a test steer an editor by setting a field before it presses a cell.
class EditingTest : public PropertyListTest {
 protected:
  void SetUp() override {
    PropertyListTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    file_ = dir_.filePath("chosen.png");
    // A real image, because a picture row has to load what it is given; file rows use only its
    // path.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file_));
    folder_ = dir_.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder_));
    // The hook reads cancel and file_ when a dialog asks, not now, so a test may change either
    // after SetUp. EditingPhotograph relies on this to put its own file in place.
    fw::OpenDialog::SetAnswerer([this](const fw::OpenDialog& d) -> fw::Ref<fw::FolderItem> {
      asked << "open:" + d.PromptText();
      // Overwritten by each dialog and emptied when one has no starting folder, so it describes
      // the last dialog only and must be checked before the next press.
      initial = d.InitialDirectory() ? d.InitialDirectory()->NativePath() : QString();
      return cancel ? nullptr : fw::FolderItem::FromPath(file_);
    });
    fw::SelectFolderDialog::SetAnswerer([this](const fw::SelectFolderDialog& d) -> fw::Ref<fw::FolderItem> {
      asked << "folder:" + d.PromptText();
      initial = d.InitialDirectory() ? d.InitialDirectory()->NativePath() : QString();
      return cancel ? nullptr : fw::FolderItem::FromPath(folder_);
    });
    // The answer is the same whatever colour the dialog was given. A row stores it as #11223300,
    // the last pair being the alpha part.
    fw::SetColorDialogAnswerer([this](fw::Color, const QString& prompt, bool) -> std::optional<fw::Color> {
      asked << "color:" + prompt;
      if (cancel) return std::nullopt;
      return fw::Color::RGB(0x11, 0x22, 0x33);
    });
    // Picks the second item, counting from 0: with Red, Green and Blue that is Green. A cancel
    // returns a null reference, as a menu closed without a choice.
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) {
      asked << "menu";
      return cancel ? fw::Ref<fw::DesktopMenuItem>() : menu.MenuAt(1);
    });
    // Runs in place of the window's modal loop. Title and place are noted before the test's own
    // handler runs, since that handler may end the window. Without a handler the window is closed
    // at once, which stands for a user who closes it without choosing; cancel has no effect here.
    fw::DesktopWindow::SetModalHook([this](fw::DesktopWindow& w) {
      asked << "window:" + w.Title();
      placed = {double(w.Left()), double(w.Top())};
      if (modal) modal(w);
      else w.Close();
    });
  }
  // The hooks hold a pointer to this fixture and are shared by the whole program, so they have to
  // go before the fixture does. The colour window is shared as well: left open, it would break a
  // later test that expects none at its start.
  void TearDown() override {
    fw::OpenDialog::SetAnswerer(nullptr);
    fw::SelectFolderDialog::SetAnswerer(nullptr);
    fw::SetColorDialogAnswerer(nullptr);
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    fw::DesktopWindow::SetModalHook(nullptr);
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    PropertyListTest::TearDown();
  }

  // A list with one section "S" holding the rows (row i + 1 for rows[i]);
  // every ValueChange logged.
  TestList* ListOf(std::vector<fw::Ref<PropertyListChild>> rows, bool autoEdit = true) {
    // AutoEdit on means a single press on the value column opens the editor; off leaves that to
    // the double click and the button column.
    NewList();
    list->AutoEdit(autoEdit);
    PropertyListHeader::Create("S", list, true)->Children = std::move(rows);
    list->Reload();
    // Set only after Reload, so the log starts empty and holds just what the test itself causes.
    // An event without a row is logged under the name "<nil>" rather than dereferencing null.
    list->ValueChange = [this](const fw::Ref<PropertyListChild>& c, const QString& text) {
      changes.push_back({c ? c->Name : QString("<nil>"), text});
    };
    return list;
  }
  QWidget* Body() { return list->lbBody(); }
  // Row 0 is the section header, so the first child is row 1. Column 0 holds the name, 1 the value
  // and 2 the button.
  void PressCell(int64_t row, int column) {
    const QPointF at = CellPoint(row, column, 5, 5);
    testinput::Press(Body(), at);
    testinput::Release(Body(), at);
  }
  // The full series Qt sends for a double click: the first press and release arrive as an ordinary
  // click before the double click itself. With AutoEdit on, the first press may therefore already
  // have opened an editor, and several tests check that the second event does not act again.
  void DoublePressCell(int64_t row, int column) {
    const QPointF at = CellPoint(row, column, 5, 5);
    testinput::Press(Body(), at);
    testinput::Release(Body(), at);
    testinput::DoubleClick(Body(), at);
    testinput::Release(Body(), at);
  }
  // Types into the open cell editor and presses Return.
  void TypeAndCommit(const QString& text) {
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // checks.
    fw::DesktopTextField* editor = list->ActiveCell();
    ASSERT_TRUE(editor);
    editor->Text(text);
    // The key must go to the widget that really takes the typing: the inner field when the editor
    // hands its focus on, else the editor itself.
    QWidget* field = editor->focusProxy() ? editor->focusProxy() : editor;
    testinput::Key(field, Qt::Key_Return, "\r");
    EXPECT_FALSE(list->ActiveCell());
  }

  QTemporaryDir dir_;
  QString file_, folder_;
  // Makes the file, folder and colour dialogs and the pop-up menu answer with nothing.
  bool cancel = false;
  // One entry for each dialog, menu or window, in the order they opened, such as "open:Select
  // File..." or "menu". Its length shows whether a press opened one editor, two or none.
  QStringList asked;
  QString initial;
  // Left and top of the last modal window at the moment its hook ran.
  fw::Point placed;
  // What the test does in a modal window. It has to end the window itself, because the hook closes
  // the window only when this is empty.
  std::function<void(fw::DesktopWindow&)> modal;
  std::vector<Change> changes;
};

// ---- Commits -------------------------------------------------------------------------

struct CommitCase {
  // One typed commit: the row starts with the value `before`, `typed` goes into its cell editor,
  // and Return ends the edit.
  const char* name;
  Types type;
  const char* format;
  const char* before;
  const char* typed;
  const char* cell;   // shown after the commit
  const char* value;  // the child's Value after it
  // True when exactly one ValueChange, with an empty text, is expected; false when there should be
  // none.
  bool change;
};

class Commits : public EditingTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(Commits, StoreTheTypedTextByType) {
  const CommitCase& c = GetParam();
  auto row = Row("R", c.before, c.type);
  row->EditorFormat = c.format;
  ListOf({row});
  list->Do_EditCell(1);
  TypeAndCommit(c.typed);
  EXPECT_EQ(list->Cell(1, 1), QString::fromUtf8(c.cell));
  EXPECT_EQ(row->Value, c.value);
  const std::vector<Change> expected = c.change ? std::vector<Change>{{"R", ""}} : std::vector<Change>{};
  EXPECT_EQ(changes, expected);
  // A password's cell shows only dots, so the clear text has to be found in the tag. An Integer
  // row's tag is checked only after an accepted number, the one a later refusal goes back to.
  if (c.type == Types::Password || (c.type == Types::Integer && c.change)) {
    EXPECT_EQ(list->CellTag(1, 1).ToString(), c.value) << "the accepted or clear text in the tag";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Commits,
    ::testing::Values(CommitCase{"Formatted", Types::SingleLine, "\\$#####.00", "", "1234.5", "$1234.50", "$1234.50", true},
                      CommitCase{"NotANumberKeptAsTyped", Types::SingleLine, "\\$#####.00", "", "abc", "abc", "abc", true},
                      CommitCase{"PlainText", Types::SingleLine, "", "old", "new", "new", "new", true},
                      CommitCase{"SameTextStillReported", Types::SingleLine, "", "same", "same", "same", "same", true},
                      CommitCase{"Integer", Types::Integer, "", "7", "42", "42", "42", true},
                      CommitCase{"IntegerFractionAsTyped", Types::Integer, "0.00", "7", "4.5", "4.5", "4.5", true},
                      CommitCase{"IntegerNotANumber", Types::Integer, "", "7", "4x", "7", "7", false},
                      CommitCase{"Password", Types::Password, "", "", "abc", "●●●", "abc", true},
                      CommitCase{"EmptyPassword", Types::Password, "", "x", "", "", "", true}),
    [](const auto& info) { return info.param.name; });

// Guards against a length limit anywhere between row, editor and cell. The letters cycle from a to
// z, so a lost or shifted stretch would show in the comparison as well as a cut end.
TEST_F(EditingTest, AHundredThousandCharactersGoThroughTheCellEditorUnchanged) {
  QString value;
  for (int i = 0; i < 100000; ++i) value += QChar(u'a' + i % 26);
  auto row = Row("Long", value, Types::SingleLine);
  ListOf({row});
  list->Do_EditCell(1);
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->Text(), value);
  TypeAndCommit(editor->Text());
  EXPECT_EQ(row->Value, value);
  EXPECT_EQ(list->Cell(1, 1), value);
}

// The refused 4x must bring back 42, the last accepted number, not the 7 the row was loaded with.
// The single logged change belongs to the first commit.
TEST_F(EditingTest, ANumberRejectedAfterAnAcceptedOneBringsThatOneBack) {
  auto row = Row("N", "7", Types::Integer);
  ListOf({row});
  list->Do_EditCell(1);
  TypeAndCommit("42");
  list->Do_EditCell(1);
  TypeAndCommit("4x");
  EXPECT_EQ(list->Cell(1, 1), "42");
  EXPECT_EQ(row->Value, "42");
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(EditingTest, TheCheckBoxCommitWritesTheRowsOwnChild) {
  // Two rows of one name and value: the second row's box goes to the second.
  auto first = Row("Flag", "False", Types::Normal);
  // A search for the child by name or value would find the first row, so only a lookup by row
  // index passes here.
  auto second = Row("Flag", "False", Types::Normal);
  ListOf({first, second});
  // A Normal row is given a box in its button column for this test. Ticking it writes "True" into
  // the value column beside it and into the child.
  list->CellType(2, 2, KestovaListbox::CellTypes::CheckBox);
  list->CellCheck(2, 2, true);
  EXPECT_EQ(list->Cell(2, 1), "True");
  EXPECT_EQ(second->Value, "True");
  EXPECT_EQ(first->Value, "False");
  EXPECT_EQ(changes, (std::vector<Change>{{"Flag", ""}}));
}

// The value cell is given a text that no editor committed, and then the name column is edited.
// Ending that edit must neither store the name in Value nor pick up the waiting "typed".
TEST_F(EditingTest, AnEditEndingInAnotherColumnOrCellTypeCommitsNothing) {
  auto row = Row("R", "v", Types::SingleLine);
  ListOf({row}, false);
  list->Cell(1, 1, "typed");
  list->lbBody()->EditCellAt(1, 0);
  TypeAndCommit("name");
  EXPECT_EQ(row->Value, "v");
  EXPECT_TRUE(changes.empty());
}

// ---- Presses and double clicks, by type -------------------------------------------------

struct PressCase {
  const char* name;
  Types type;
  const char* value;
  bool doubleClick;  // AutoEdit off, so only the double click edits
  // The prompts and titles expected in the fixture's log, empty when nothing may open.
  QStringList asked;
  const char* cell;   // the value cell afterwards; nullptr: as before
  const char* after;  // the child's Value afterwards; nullptr: as before
  // The expected events; a null `after` can still go with an event, as for date rows, whose result
  // is kept outside Value.
  std::vector<Change> changes;
  bool typing;  // a cell editor is open afterwards
};

class Presses : public EditingTest, public ::testing::WithParamInterface<PressCase> {
 protected:
  // The text expected, with the chosen file's or folder's path in place of
  // its mark.
  QString Chosen(const char* text) const {
    // The temporary folder gets its path only in SetUp, after the case table has been written, so
    // the table holds marks that are replaced here. Stored paths use the platform's separators,
    // hence the conversion.
    const QString t = QString::fromUtf8(text);
    if (t == "<file>") return QDir::toNativeSeparators(file_);
    if (t == "<folder>") return QDir::toNativeSeparators(folder_);
    return t;
  }
};

// Each case builds one row, presses it, lets the hooks answer and then compares the log, the cell,
// the Value, the events and the editor state. Checking all of them in every case also catches an
// editor that does its work but leaves something extra behind.
TEST_P(Presses, OpenTheTypesEditorAndStoreItsResult) {
  const PressCase& c = GetParam();
  // Every type gets the same three items, so the menu and the list can both choose Green, and the
  // other types show that they are not disturbed by items.
  auto row = fw::New<PropertyListChild>("R", c.value, c.type, true,
                                        Items({{"Red", "0"}, {"Green", "1"}, {"Blue", "2"}}));
  // Date types keep their moment here rather than in Value, which is why their cases expect Value
  // to stay as it was.
  if (c.type == Types::Date || c.type == Types::Time || c.type == Types::DateTime)
    row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 9, 30, 0);
  // With AutoEdit off, the click that precedes the double click opens nothing, so any editor seen
  // comes from the double click alone.
  ListOf({row}, !c.doubleClick);
  // Read from the cell after loading, because a cell may show something other than the Value: a
  // password abc shows as three dots.
  const QString before = list->Cell(1, 1);
  // The window's type tells which editor opened, and each is ended with the key a user would
  // press. List row 1 is Green. The date window's selection is cleared before 1 April 2024, 8:00,
  // is selected; a Date row then shows 4/1/24 and a Time row 8:00 AM.
  modal = [&](fw::DesktopWindow& w) {
    if (auto* s = dynamic_cast<wndPLEditString*>(&w)) {
      s->EditField1()->Text("edited");
      s->EditField1_KeyDown(*s->EditField1(), kEnterText);
    } else if (auto* l = dynamic_cast<wndPLEditList*>(&w)) {
      l->lstValues()->SelectedRowIndex(1);
      testinput::Key(l, Qt::Key_Return, "\r");
    } else if (auto* d = dynamic_cast<wndPLEditDateTime*>(&w)) {
      d->dtpValue()->DeselectAll();
      d->dtpValue()->SelectValue(fw::New<fw::DateTime>(2024, 4, 1, 8, 0, 0));
      testinput::Key(d, Qt::Key_Return, "\r");
    }
  };
  int custom = 0;
  list->CustomCellClick = [&](const fw::Ref<PropertyListChild>&, int, int) { ++custom; };
  if (c.doubleClick) DoublePressCell(1, 1);
  else PressCell(1, 1);
  EXPECT_EQ(asked, c.asked);
  EXPECT_EQ(list->Cell(1, 1), c.cell ? Chosen(c.cell) : before);
  EXPECT_EQ(row->Value, c.after ? Chosen(c.after) : QString::fromUtf8(c.value));
  EXPECT_EQ(changes, c.changes);
  EXPECT_EQ(list->ActiveCell() != nullptr, c.typing);
  // The owner's handler runs once for a press on a Custom row and for no other type; a double
  // click with AutoEdit off does not reach it.
  EXPECT_EQ(custom, c.type == Types::Custom && !c.doubleClick ? 1 : 0);
  // A chosen picture is kept three ways: its path in Value, the loaded picture in the child, and
  // an object in the cell's tag.
  if (c.type == Types::Picture && !c.changes.empty()) {
    EXPECT_TRUE(row->ValuePicture());
    EXPECT_EQ(list->CellTag(1, 1).Type(), fw::Variant::Types::Object);
  }
}

// A mark, not a path: Chosen replaces it with the fixture's file, as it does the next one with the
// fixture's folder.
const char* kChosenFile = "<file>";
const char* kChosenFolder = "<folder>";

// Some pairs differ on purpose. A press on a Password row opens an editor, while a double click
// shows the text in clear without one; a double click on a Picture row opens nothing. Choosing the
// item a menu row already has, Green over Green, is still reported. A single press on a Color row
// uses the colour window instead of the dialog and has its own tests below.
std::vector<PressCase> PressCases() {
  // The long text, list and date windows share this title, so the log alone does not tell them
  // apart.
  const QString window = "window:Edit Value";
  return {
      {"ClickNormal", Types::Normal, "n", false, {}, nullptr, nullptr, {}, false},
      {"ClickSingleLine", Types::SingleLine, "s", false, {}, nullptr, nullptr, {}, true},
      {"ClickLongText", Types::LongText, "old", false, {window}, "edited", "edited", {{"R", ""}}, false},
      {"ClickFile", Types::File, "", false, {"open:Select File..."}, kChosenFile, kChosenFile, {{"R", ""}}, false},
      {"ClickFolder", Types::Folder, "", false, {"folder:Select Folder..."}, kChosenFolder, kChosenFolder,
       {{"R", ""}}, false},
      {"ClickBoolean", Types::Boolean, "False", false, {}, "True", "True", {{"R", ""}}, false},
      {"ClickInteger", Types::Integer, "5", false, {}, nullptr, nullptr, {}, true},
      {"ClickPopupMenu", Types::PopupMenu, "Red", false, {"menu"}, "Green", "Green", {{"R", "1"}}, false},
      {"ClickPopupSameItem", Types::PopupMenu, "Green", false, {"menu"}, "Green", "Green", {{"R", "1"}}, false},
      {"ClickPicture", Types::Picture, "", false, {"open:Select Picture..."}, nullptr, kChosenFile, {{"R", ""}}, false},
      {"ClickList", Types::List, "Red", false, {window}, "Green", "Green", {{"R", "1"}}, false},
      {"ClickPassword", Types::Password, "abc", false, {}, "●●●", nullptr, {}, true},
      {"ClickCustom", Types::Custom, "c", false, {}, nullptr, nullptr, {}, false},
      {"ClickDate", Types::Date, "", false, {window}, "4/1/24", nullptr, {{"R", ""}}, false},
      {"DoubleNormal", Types::Normal, "n", true, {}, nullptr, nullptr, {}, false},
      {"DoubleSingleLine", Types::SingleLine, "s", true, {}, nullptr, nullptr, {}, true},
      {"DoubleLongText", Types::LongText, "old", true, {window}, "edited", "edited", {{"R", ""}}, false},
      {"DoubleColor", Types::Color, "#FF0000", true, {"color:Please select a color"}, "#11223300", "#11223300",
       {{"R", ""}}, false},
      {"DoubleFile", Types::File, "", true, {"open:Select File..."}, kChosenFile, kChosenFile, {{"R", ""}}, false},
      {"DoubleFolder", Types::Folder, "", true, {"folder:Select Folder..."}, kChosenFolder, kChosenFolder,
       {{"R", ""}}, false},
      {"DoubleBoolean", Types::Boolean, "True", true, {}, "False", "False", {{"R", ""}}, false},
      {"DoublePopupMenu", Types::PopupMenu, "Red", true, {"menu"}, "Green", "Green", {{"R", "1"}}, false},
      {"DoublePicture", Types::Picture, "", true, {}, nullptr, nullptr, {}, false},
      {"DoubleList", Types::List, "Red", true, {window}, "Green", "Green", {{"R", "1"}}, false},
      {"DoublePassword", Types::Password, "abc", true, {}, "abc", nullptr, {}, false},
      {"DoubleCustom", Types::Custom, "c", true, {}, nullptr, nullptr, {}, false},
      {"DoubleTime", Types::Time, "", true, {window}, "8:00 AM", nullptr, {{"R", ""}}, false},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, Presses, ::testing::ValuesIn(PressCases()),
                         [](const auto& info) { return info.param.name; });

// The press is on the button column, which toggles the value just as the value column does.
// Whatever the owner put in the tag has to survive.
TEST_F(EditingTest, ABooleanToggleLeavesTheValueTagAlone) {
  auto flag = Row("B", "", Types::Boolean);
  ListOf({flag});
  list->CellTag(1, 1, QString("kept"));
  PressCell(1, 2);
  EXPECT_EQ(list->Cell(1, 1), "True") << "an empty text reads as False";
  EXPECT_EQ(list->CellTag(1, 1).ToString(), "kept");
}

// The dialog's fixed answer equals the row's colour, so only the form changes: #112233 becomes
// #11223300. The event is raised although the colour is the same.
TEST_F(EditingTest, AColourDialogConfirmedUnchangedStillRewritesTheCell) {
  auto color = Row("C", "#112233", Types::Color);
  ListOf({color}, false);
  DoublePressCell(1, 1);
  EXPECT_EQ(list->Cell(1, 1), "#11223300") << "the same colour, written in full";
  EXPECT_EQ(list->CellTag(1, 1).ToString(), "#11223300");
  EXPECT_EQ(changes, (std::vector<Change>{{"C", ""}}));
  cancel = true;
  DoublePressCell(1, 1);
  EXPECT_EQ(changes.size(), 1u) << "a cancel stores nothing";
}

// Both rows start empty, so the first two presses store the paths that the next two start from.
TEST_F(EditingTest, PathsComeFromTheDialogs) {
  auto file = Row("F", "", Types::File);
  auto folder = Row("D", "", Types::Folder);
  ListOf({file, folder});
  PressCell(1, 1);
  PressCell(2, 1);
  EXPECT_EQ(file->Value, QDir::toNativeSeparators(file_));
  EXPECT_EQ(list->CellTag(1, 1).ToString(), file->Value);
  EXPECT_EQ(folder->Value, QDir::toNativeSeparators(folder_));
  // A second press opens each dialog where the row's path is.
  PressCell(1, 1);
  EXPECT_EQ(initial, QDir::toNativeSeparators(dir_.path())) << "the file's folder";
  PressCell(2, 1);
  EXPECT_EQ(initial, QDir::toNativeSeparators(folder_)) << "the folder itself";
}

// The count of four shows that each row really asked. Without it the unchanged values could also
// mean that no dialog opened.
TEST_F(EditingTest, CancelledDialogsAndMenusChangeNothing) {
  auto file = Row("F", "f", Types::File);
  auto folder = Row("D", "d", Types::Folder);
  auto popup = fw::New<PropertyListChild>("P", "Red", Types::PopupMenu, true, Items({{"Red", "0"}, {"Green", "1"}}));
  auto picture = Row("I", "", Types::Picture);
  ListOf({file, folder, popup, picture});
  cancel = true;
  for (int64_t r = 1; r <= 4; ++r) PressCell(r, 1);
  EXPECT_EQ(asked.size(), 4);
  EXPECT_EQ(file->Value, "f");
  EXPECT_EQ(folder->Value, "d");
  EXPECT_EQ(popup->Value, "Red");
  EXPECT_TRUE(changes.empty());
}

// The file keeps its .png name but now holds plain text, so the content has to decide. The dialog
// itself is confirmed, unlike in the cancel test.
TEST_F(EditingTest, APictureFileThatHoldsNoPictureChangesNothing) {
  auto picture = Row("I", "", Types::Picture);
  ListOf({picture});
  QFile text(file_);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
  text.write("no picture");
  text.close();
  PressCell(1, 1);
  EXPECT_EQ(picture->Value, "");
  EXPECT_TRUE(changes.empty());
}

// A camera's photograph chosen for a picture row is taken; one past the
// bound of any handed picture changes nothing, as a file without a picture.
class EditingPhotograph : public EditingTest, public ::testing::WithParamInterface<kestova::test::PhotographSize> {};

TEST_P(EditingPhotograph, ChosenForAPictureRow) {
  const auto [width, height] = GetParam();
  // The width is widened to 64 bits before the product, so very large sizes cannot overflow an
  // int. Taking the bound from the constant keeps the expected outcome in step if the bound moves.
  const bool past = int64_t(width) * height > fw::Picture::kHandedMaxPixels;
  // Too large a picture is made as a header without its pixels; the refusal can then only rest on
  // the size the header states.
  file_ = past ? kestova::test::WriteHeaderOnlyPNG(dir_.path(), width, height)
               : kestova::test::WritePhotograph(dir_.path(), width, height);
  ASSERT_FALSE(file_.isEmpty());
  auto picture = Row("I", "", Types::Picture);
  ListOf({picture});
  PressCell(1, 1);
  if (past) {
    EXPECT_EQ(picture->Value, "");
    EXPECT_TRUE(changes.empty());
    return;
  }
  ASSERT_TRUE(picture->ValuePicture());
  EXPECT_EQ(picture->ValuePicture()->Width(), width);
  EXPECT_EQ(picture->ValuePicture()->Height(), height);
  EXPECT_EQ(picture->Value, QDir::toNativeSeparators(file_));
  EXPECT_EQ(changes, (std::vector<Change>{{"I", ""}}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditingPhotograph,
                         ::testing::Values(kestova::test::kPhotographSizes[0], kestova::test::kPhotographSizes[1],
                                           kestova::test::kPhotographSizes[2],
                                           kestova::test::PhotographSize{16000, 9000}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, hence the
                           // x: the last size becomes 16000x9000.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// No handler is set, so the fixture's hook closes each window. The long text row raises its event
// even though its text is still "t".
TEST_F(EditingTest, EditorWindowsClosedWithoutAChoice) {
  // Closed at once by the hook: the long text still reports, the list and
  // the date do not.
  auto text = Row("T", "t", Types::LongText);
  auto choice = fw::New<PropertyListChild>("L", "Red", Types::List, true, Items({{"Red", "0"}}));
  auto date = Row("D", "", Types::DateTime);
  date->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 9, 30, 0);
  ListOf({text, choice, date});
  for (int64_t r = 1; r <= 3; ++r) PressCell(r, 1);
  EXPECT_EQ(asked, QStringList(3, "window:Edit Value"));
  EXPECT_EQ(changes, (std::vector<Change>{{"T", ""}}));
  EXPECT_EQ(text->Value, "t");
  EXPECT_EQ(list->Cell(2, 1), "Red");
}

// The test presses Return without choosing, so the row stored is the one the window itself
// selected for "red". The cell takes the item's spelling and the child its tag "0", but since
// texts are compared without regard to case this is no change.
TEST_F(EditingTest, AListChoiceDifferingOnlyInCaseRaisesNothing) {
  auto choice = fw::New<PropertyListChild>("L", "red", Types::List, true, Items({{"Red", "0"}}));
  ListOf({choice});
  modal = [](fw::DesktopWindow& w) { testinput::Key(&w, Qt::Key_Return, "\r"); };
  PressCell(1, 1);
  EXPECT_EQ(list->Cell(1, 1), "Red");
  EXPECT_EQ(choice->SelListTag, "0");
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditingTest, ADateRowWithoutAMomentOpensAndStaysEmptyWithoutAPick) {
  auto date = Row("D", "", Types::Date);
  ListOf({date});
  fw::Ref<fw::DateTime> shown;
  modal = [&](fw::DesktopWindow& w) {
    auto* d = dynamic_cast<wndPLEditDateTime*>(&w);
    ASSERT_TRUE(d);
    // An empty row must open with nothing selected. Were today selected, for example, a plain
    // Return would store a date nobody picked.
    EXPECT_TRUE(d->dtpValue()->Values()->empty());
    testinput::Key(d, Qt::Key_Return, "\r");
  };
  PressCell(1, 1);
  DoublePressCell(1, 1);
  EXPECT_FALSE(date->ValueDateTime);
  EXPECT_EQ(list->Cell(1, 1), "");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(asked.size(), 2) << "one window a press; the double press opened one";
}

// AutoEdit is on, so the first press already acts. A second action would turn the flag back to
// False, ask for the file twice and put the colour dialog on top of the colour window.
TEST_F(EditingTest, OneDoublePressOpensOneEditor) {
  auto flag = Row("B", "False", Types::Boolean);
  auto file = Row("F", "", Types::File);
  auto color = Row("C", "#FF0000", Types::Color);
  ListOf({flag, file, color});
  DoublePressCell(1, 1);
  EXPECT_EQ(flag->Value, "True") << "toggled once";
  DoublePressCell(2, 1);
  DoublePressCell(3, 1);
  EXPECT_EQ(asked, QStringList{"open:Select File..."}) << "no colour dialog over the colour window";
  EXPECT_EQ(changes, (std::vector<Change>{{"B", ""}, {"F", ""}}));
}

// With AutoEdit on, the first press opens the masked editor. The double click that follows must
// not do what it does with AutoEdit off, which is to put the clear text into the cell.
TEST_F(EditingTest, ADoublePressOnATypedCellKeepsItsEditor) {
  auto pass = Row("P", "abc", Types::Password);
  ListOf({pass});
  DoublePressCell(1, 1);
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->Password());
  EXPECT_EQ(list->Cell(1, 1), "●●●") << "never the clear text in the cell";
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditingTest, ReadOnlyRowsOpenNothing) {
  std::vector<fw::Ref<PropertyListChild>> rows;
  // Goes through all type values from 0 to 15, so type t sits in row t + 1 below the section
  // header.
  for (int t = 0; t <= 15; ++t) {
    auto row = fw::New<PropertyListChild>(QString("R%1").arg(t), "False", Types(t), true, Items({{"Red", "0"}}));
    row->ReadOnly = true;
    rows.push_back(row);
  }
  // The vector is copied into the helper, so `rows` can still be walked for the checks at the end.
  ListOf(rows);
  int custom = 0, colorEdit = 0;
  list->CustomCellClick = [&](const fw::Ref<PropertyListChild>&, int, int) { ++custom; };
  // Returns true, as an owner that edited the colour would, and counts, so a read-only row that
  // asked its owner would be noticed.
  list->ColorEdit = [&](const fw::Ref<PropertyListChild>&) { return ++colorEdit > 0; };
  // Tries the value column, the button column, a double press and the Tab key on every row, since
  // each of them is a separate way into an editor.
  for (int64_t r = 1; r <= 16; ++r) {
    PressCell(r, 1);
    PressCell(r, 2);
    DoublePressCell(r, 1);
    testinput::Key(Body(), Qt::Key_Tab, "\t");
  }
  EXPECT_TRUE(asked.isEmpty()) << asked.join(",").toStdString();
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(list->ActiveCell());
  EXPECT_EQ(custom + colorEdit, 0);
  for (const auto& row : rows) EXPECT_EQ(row->Value, "False");
  // Row 12 is the Password row, and "False" has five letters, so five dots.
  EXPECT_EQ(list->Cell(12, 1), "●●●●●") << "the password stays masked";
}

TEST_F(EditingTest, AutoEditOffLeavesTheValueColumnToTheButtonColumn) {
  auto file = Row("F", "", Types::File);
  ListOf({file}, false);
  PressCell(1, 1);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(list->Selected(1));
  PressCell(1, 2);
  EXPECT_EQ(asked, QStringList{"open:Select File..."});
  PressCell(1, 0);
  EXPECT_EQ(asked.size(), 1) << "the name column only selects";
}

// Row 0 is the header. Collapsed, it is the only row left, which gives the count of 1. The closing
// double press starts from an open section and must end closed: toggling on both of its clicks
// would leave it open again.
TEST_F(EditingTest, HeadersToggleOnAnyColumnAndOnceForADoublePress) {
  ListOf({Row("A", "a", Types::Normal)});
  PressCell(0, 1);
  EXPECT_FALSE(list->Expanded(0));
  EXPECT_EQ(list->ListCount(), 1);
  PressCell(0, 0);
  EXPECT_TRUE(list->Expanded(0));
  DoublePressCell(0, 2);
  EXPECT_FALSE(list->Expanded(0));
}

// Both rows share the list's one swatch, so the list has to remember which row was pressed last.
// Pressing row 1 already rewrites its colour in full form without an event.
TEST_F(EditingTest, ColorRowsGoToTheColourWindowAndReportItsChoices) {
  auto a = Row("A", "#FF0000", Types::Color);
  auto b = Row("B", "#00FF00", Types::Color);
  ListOf({a, b});
  PressCell(1, 1);
  EXPECT_TRUE(KestovaColorPickerWindow::OpenInstance());
  EXPECT_TRUE(changes.empty()) << "opening is no choice";
  EXPECT_EQ(list->Cell(1, 1), "#FF000000");
  PressCell(2, 2);
  EXPECT_EQ(list->editRow_, 2);
  EXPECT_EQ(list->editColumn_, 2);
  // Setting the swatch stands for a choice made in the colour window. RGB 0, 0, 255 is stored as
  // #0000FF00 in row 2 only.
  list->ColorPicker()->ColorValue(fw::Color::RGB(0, 0, 255));
  EXPECT_EQ(list->Cell(2, 1), "#0000FF00");
  EXPECT_EQ(b->Value, "#0000FF00");
  EXPECT_EQ(a->Value, "#FF000000") << "only the row pressed last";
  EXPECT_EQ(changes, (std::vector<Change>{{"B", ""}}));
}

TEST_F(EditingTest, AnOwnerEditingTheColourRefreshesTheCell) {
  auto a = Row("A", "#FF0000", Types::Color);
  ListOf({a});
  list->ColorEdit = [](const fw::Ref<PropertyListChild>& c) {
    // True tells the list that the owner has done the editing: no colour window opens, the cell is
    // filled again from Value, and the change is reported.
    c->Value = "#00000080";
    return true;
  };
  PressCell(1, 1);
  EXPECT_FALSE(KestovaColorPickerWindow::OpenInstance());
  EXPECT_EQ(list->Cell(1, 1), "#00000080");
  EXPECT_EQ(changes, (std::vector<Change>{{"A", ""}}));
}

TEST_F(EditingTest, ClosingClosesAnOpenColourWindowAndMakesNone) {
  ListOf({Row("A", "#FF0000", Types::Color)});
  int closing = 0;
  list->Closing = [&] { ++closing; };
  ASSERT_FALSE(KestovaColorPickerWindow::OpenInstance());
  // Closing a list that never used the colour window must not create one just to close it.
  list->Close();
  EXPECT_FALSE(KestovaColorPickerWindow::OpenInstance()) << "none made";
  EXPECT_EQ(closing, 1);

  // The closed list is let go before ListOf makes the second one, whose row is pressed so that a
  // colour window is open when it closes.
  list = nullptr;
  ListOf({Row("A", "#FF0000", Types::Color)});
  PressCell(1, 1);
  // A guarded pointer, because the window may be deleted by the close; the check below accepts a
  // window that is gone as well as one that is closed.
  QPointer<KestovaColorPickerWindow> open = KestovaColorPickerWindow::OpenInstance();
  ASSERT_TRUE(open);
  list->Close();
  EXPECT_TRUE(!open || open->IsClosed());
}

// The double click shows the password in clear. Selecting another row has to mask it again and
// reset the editing state, with -1 meaning no row; selecting the row once more must not bring the
// clear text back.
TEST_F(EditingTest, ASelectionChangeMasksAPasswordShownOrTypedInClear) {
  auto pass = Row("P", "abc", Types::Password);
  ListOf({pass, Row("N", "n", Types::Normal)}, false);
  DoublePressCell(1, 1);
  EXPECT_EQ(list->Cell(1, 1), "abc");
  PressCell(2, 0);
  EXPECT_EQ(list->Cell(1, 1), "●●●");
  EXPECT_FALSE(list->isEditing_);
  EXPECT_EQ(list->lastEdit_, -1);
  list->Selected(1, true);
  EXPECT_EQ(list->Cell(1, 1), "●●●") << "no edit under way: nothing changes";
}

// ---- Placement ---------------------------------------------------------------------------

TEST_F(EditingTest, ListAndDateWindowsOpenUnderThePressedRow) {
  std::vector<fw::Ref<PropertyListChild>> rows{Row("a", "", Types::Normal), Row("b", "", Types::Normal),
                                               fw::New<PropertyListChild>("L", "", Types::List, true, Items({{"x", ""}}))};
  list = Add<TestList>(10, 20, 300, 300);
  Open();
  window_->Left(100);
  window_->Top(50);
  PropertyListHeader::Create("S", list, true)->Children = rows;
  list->Reload();
  // Without a heading, the place for row 3 is 250 across, from window 100 + list 10 + 140, and 198
  // down, from 50 + 20 + 128. The 128 is four rows of 32, rows 0 to 3, so the editor starts at the
  // pressed row's lower edge.
  list->HasHeading(false);
  EXPECT_EQ(list->EditorPlace(3), fw::Point(250, 198));
  PressCell(3, 1);
  // The window really opened where EditorPlace said, as noted by the hook before the window was
  // closed.
  EXPECT_EQ(placed, fw::Point(250, 198));
  // The heading pushes the rows down by 32, so 198 becomes 230.
  list->HasHeading(true);
  EXPECT_EQ(list->EditorPlace(3), fw::Point(250, 230));
}

TEST_F(EditingTest, ACustomRowGetsItsPlaceInPixelsAcross) {
  // Set first: the screen's place of a shown window follows its scale.
  kestova::test::EffectiveScale scale(2);
  list = Add<TestList>(10, 20, 300, 300);
  Open();
  window_->Left(100);
  window_->Top(50);
  list->HasHeading(true);
  PropertyListHeader::Create("S", list, true)->Children = {Row("a", "", Types::Normal), Row("b", "", Types::Normal),
                                                           Row("c", "", Types::Custom)};
  list->Reload();
  QPoint at;
  list->CustomCellClick = [&](const fw::Ref<PropertyListChild>&, int x, int y) { at = {x, y}; };
  PressCell(3, 2);
  // Across, the 250 of the unscaled layout is doubled by the scale of 2. Down, the place stays at
  // 198: it is not scaled, and the heading is not added.
  EXPECT_EQ(at, QPoint(500, 198));
}

// The width of the list and the left edge expected for an editor window.
struct PlaceCase {
  const char* name;
  int width;
  int expectedLeft;
};

class DoubleClickPlaces : public EditingTest, public ::testing::WithParamInterface<PlaceCase> {};

// Down, 318 is 200 + 30 + 88, and 88 is four rows of 22: the heading adds one row and the
// scrolling takes one away. Across, both cases start from 100 + 20: the wide list adds 140, the
// narrow one nothing, so the place never falls left of the list.
TEST_P(DoubleClickPlaces, AddTheScrolledRowsAndTheHeading) {
  list = Add<TestList>(20, 30, GetParam().width, 400);
  Open();
  window_->Left(100);
  window_->Top(200);
  list->RowHeight(22);
  std::vector<fw::Ref<PropertyListChild>> rows;
  // Thirty rows of 22 need 660 against a list 400 high, so there is something to scroll.
  for (int i = 0; i < 30; ++i) rows.push_back(Row(QString("r%1").arg(i), "", Types::Normal));
  PropertyListHeader::Create("S", list, true)->Children = rows;
  list->Reload();
  list->HasHeading(true);
  list->ScrollPosition(1);
  // An ASSERT, because the expected place only holds if the list really scrolled.
  ASSERT_EQ(list->ScrollPosition(), 1);
  EXPECT_EQ(list->EditorPlace(3), fw::Point(GetParam().expectedLeft, 318));
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleClickPlaces,
                         ::testing::Values(PlaceCase{"Wide", 301, 260}, PlaceCase{"Narrow", 19, 120}),
                         [](const auto& info) { return info.param.name; });

// ---- Typing ---------------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  Types type;
  QString key;
  // True when the handler takes the key away, so that it never reaches the editor.
  bool swallowed;
};

class Keys : public EditingTest, public ::testing::WithParamInterface<KeyCase> {};

// The handler is asked directly, with no editor open, one key at a time. It judges only the
// character and not its position; whether the whole text is a number is settled at the commit.
// Return has to pass, or no edit could be ended by it.
TEST_P(Keys, AnIntegerCellTakesOnlyTheKeysOfANumber) {
  ListOf({Row("R", "", GetParam().type)});
  EXPECT_EQ(list->onCellKeyDown(1, 1, GetParam().key), GetParam().swallowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, Keys,
                         ::testing::Values(KeyCase{"Digit", Types::Integer, "7", false},
                                           KeyCase{"Minus", Types::Integer, "-", false},
                                           KeyCase{"Point", Types::Integer, ".", false},
                                           KeyCase{"Backspace", Types::Integer, QString(QChar(8)), false},
                                           KeyCase{"Left", Types::Integer, QString(QChar(28)), false},
                                           KeyCase{"Delete", Types::Integer, QString(QChar(127)), false},
                                           KeyCase{"Return", Types::Integer, QString(QChar(13)), false},
                                           KeyCase{"Letter", Types::Integer, "a", true},
                                           KeyCase{"Space", Types::Integer, " ", true},
                                           KeyCase{"Escape", Types::Integer, QString(QChar(27)), true},
                                           KeyCase{"LetterInText", Types::SingleLine, "a", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EditingTest, TypedLettersNeverReachAnIntegerCell) {
  ListOf({Row("N", "", Types::Integer)});
  list->Do_EditCell(1);
  QWidget* field = list->ActiveCell()->focusProxy();
  list->ActiveCell()->Text("");
  // The key code is unknown on purpose, so only the text of each key counts. The letter between
  // the two digits is dropped without disturbing them.
  for (const char* k : {"4", "a", "2"}) testinput::Key(field, Qt::Key_unknown, k);
  EXPECT_EQ(list->ActiveCell()->Text(), "42");
}

TEST_F(EditingTest, TypingCompletesFromTheListItems) {
  auto fruit = fw::New<PropertyListChild>("F", "", Types::SingleLine, true,
                                          Items({{"Apple", "1"}, {"Apricot", "2"}, {"Banana", "3"}}));
  ListOf({fruit});
  list->Do_EditCell(1);
  fw::DesktopTextField* editor = list->ActiveCell();
  QWidget* field = editor->focusProxy();
  editor->Text("");
  // Completion is skipped when changes follow each other too closely, so the clock is moved on
  // before each key.
  Advance(200);
  testinput::Key(field, Qt::Key_A, "a");
  Advance(200);
  testinput::Key(field, Qt::Key_P, "p");
  // Typing a completes to Apple with "pple" selected; p replaces that selection and completes
  // again. Both Apple and Apricot begin with "ap", and the first item wins. The 3 selected
  // characters after position 2 are the part not typed, which the next key would overwrite.
  EXPECT_EQ(editor->Text(), "Apple");
  EXPECT_EQ(editor->SelectionStart(), 2);
  EXPECT_EQ(editor->SelectionLength(), 3);
  EXPECT_EQ(fruit->Value, "") << "nothing stored before the commit";
}

TEST_F(EditingTest, OnlyTheFirstOfTwoChangesWithinFiveTicksIsCompleted) {
  ListOf({fw::New<PropertyListChild>("F", "", Types::SingleLine, true, Items({{"Apple", "1"}, {"Banana", "3"}}))});
  list->Do_EditCell(1);
  fw::DesktopTextField* editor = list->ActiveCell();
  Advance(200);
  editor->Text("a");
  EXPECT_EQ(editor->Text(), "Apple");
  Advance(50);  // 3 ticks
  editor->Text("b");
  EXPECT_EQ(editor->Text(), "b");
  // Another 6 ticks at the same rate, which is past the limit of five, so "ba" is completed.
  Advance(100);
  editor->Text("ba");
  EXPECT_EQ(editor->Text(), "Banana");
}

// Enough time has passed and an item matches, so only the row's type holds the completion back;
// otherwise an item could give a password away.
TEST_F(EditingTest, APasswordIsNeverCompleted) {
  ListOf({fw::New<PropertyListChild>("P", "", Types::Password, true, Items({{"secret", "1"}}))});
  list->Do_EditCell(1);
  Advance(200);
  list->ActiveCell()->Text("s");
  EXPECT_EQ(list->ActiveCell()->Text(), "s");
}

TEST_F(EditingTest, TabInACellMovesOnToTheLastRowAndOverASection) {
  ListOf({Row("a", "1", Types::Integer), Row("b", "x", Types::SingleLine)});
  PropertyListHeader::Create("T", list, true)->Children = {Row("c", "y", Types::SingleLine)};
  list->Reload();
  // Rows: S, a, b, T, c.
  list->Do_EditCell(1);
  // Tab is reported as taken even on the last row, where there is nowhere to go, so it never ends
  // up as a character in the cell.
  EXPECT_TRUE(list->onCellKeyDown(1, 1, "\t"));
  EXPECT_TRUE(list->Selected(2));
  EXPECT_EQ(list->lastEdit_, 2);
  EXPECT_TRUE(list->onCellKeyDown(2, 1, "\t"));
  EXPECT_TRUE(list->Selected(4)) << "over the section, onto the last row";
  EXPECT_EQ(list->lastEdit_, 4);
  EXPECT_TRUE(list->onCellKeyDown(4, 1, "\t"));
  EXPECT_TRUE(list->Selected(4)) << "nothing past the last row";
}

// ---- List events -----------------------------------------------------------------------------

TEST_F(EditingTest, CollapsingASectionReportsItsHeader) {
  ListOf({Row("a", "", Types::Normal)});
  std::vector<fw::Ref<PropertyListHeader>> collapsed;
  list->CollapseHeader = [&](const fw::Ref<PropertyListHeader>& h) { collapsed.push_back(h); };
  // Collapsed by a call rather than a press: the event belongs to the change of state itself, and
  // it passes the very header object the list holds.
  list->Expanded(0, false);
  ASSERT_EQ(collapsed.size(), 1u);
  EXPECT_EQ(collapsed[0], list->Headers[0]);
}

}  // namespace
