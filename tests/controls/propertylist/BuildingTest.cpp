// Building the rows: the row model per type, section expansion, Reload and
// the update lock, Tab, the pointer, opening and the in-place editing
// services.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/Input.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextField.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace propertylisttest;
using fw::Color;
using fw::Variant;

namespace {

const QString kDot = QString(QChar(0x25CF));

// ---- The row model per type ------------------------------------------------------------------------

struct RowCase {
  // Becomes the suffix of the generated test's name, so it has to be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  Types type;
  const char* value;
  bool withMoment;  // ValueDateTime set to 2024-03-05 14:30 (local)
  // UTF-8 text expected in the value column. It differs from value where the type formats, masks
  // or drops it.
  const char* shown;
  // Expected kind of the value column's tag: Nil when the shown text is all there is, String for a
  // password's clear text or the path of a picture that could not be loaded, Object for a moment.
  Variant::Types tag1;
};

class RowModel : public PropertyListTest, public ::testing::WithParamInterface<RowCase> {};

// With one section and one row, Reload must give two list rows. Row 0 is the section, marked "HDR"
// in its first tag and holding its header object in the second; row 1 is the child, whose first
// tag is its type code.
TEST_P(RowModel, TagsAndValueTextByType) {
  const RowCase& c = GetParam();
  NewList();
  auto section = PropertyListHeader::Create("S", list, true);
  auto row = Row("Item", c.value, c.type);
  // Set before Reload, because the cell's text and tag are read right after it. Cases without a
  // moment expect an empty date text, even when value holds "x".
  if (c.withMoment) row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 14, 30);
  section->Children = {row};
  list->Reload();
  ASSERT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->CellTag(0, 0).ToString(), "HDR");
  EXPECT_EQ(list->CellTag(0, 1).As<PropertyListHeader>(), section);
  EXPECT_EQ(list->Cell(1, 0), "Item");
  // Compared as a number so that a code outside the enumeration can be checked too: Types(42) must
  // arrive in the tag as 42, with its value shown unchanged.
  EXPECT_EQ(list->CellTag(1, 0).IntegerValue(), int64_t(c.type));
  EXPECT_EQ(list->Cell(1, 1), QString::fromUtf8(c.shown));
  EXPECT_EQ(list->CellTag(1, 1).Type(), c.tag1);
  EXPECT_EQ(list->childOfRow(1), row);
  EXPECT_FALSE(list->isHeaderRow(1));
}

// The date texts are compared literally: 2024-03-05 14:30 must read "3/5/24" as a date, "2:30 PM"
// as a time, and both joined by a space as a DateTime. "abcde" must show one bullet per character,
// five in all.
INSTANTIATE_TEST_SUITE_P(
    Table, RowModel,
    ::testing::Values(RowCase{"Normal", Types::Normal, "text", false, "text", Variant::Types::Nil},
                      RowCase{"Color", Types::Color, "#FF0000", false, "#FF0000", Variant::Types::Nil},
                      RowCase{"Boolean", Types::Boolean, "True", false, "True", Variant::Types::Nil},
                      RowCase{"PictureWithoutFile", Types::Picture, "/no/such/file.png", false, "/no/such/file.png",
                              Variant::Types::String},
                      RowCase{"Password", Types::Password, "abcde", false, "●●●●●", Variant::Types::String},
                      RowCase{"Date", Types::Date, "", true, "3/5/24", Variant::Types::Object},
                      RowCase{"Time", Types::Time, "", true, "2:30 PM", Variant::Types::Object},
                      RowCase{"DateTime", Types::DateTime, "", true, "3/5/24 2:30 PM", Variant::Types::Object},
                      RowCase{"DateWithoutMoment", Types::Date, "x", false, "", Variant::Types::Nil},
                      RowCase{"DateTimeWithoutMoment", Types::DateTime, "", false, "", Variant::Types::Nil},
                      RowCase{"UnknownCode", Types(42), "kept", false, "kept", Variant::Types::Nil}),
    [](const auto& info) { return std::string(info.param.name); });

// The cell's own text is only bullets, six for "hunter", so the typed word can be recovered from
// the tag but not from what the cell shows.
TEST_F(PropertyListTest, APasswordKeepsItsClearTextInTheTag) {
  NewList();
  PropertyListHeader::Create("S", list, true)->Children = {Row("Secret", "hunter", Types::Password)};
  list->Reload();
  EXPECT_EQ(list->Cell(1, 1), QString(6, QChar(0x25CF)));
  EXPECT_EQ(list->CellTag(1, 1).ToString(), "hunter");
  EXPECT_EQ(list->Cell(1, 0), "Secret") << "the name shows, not the value";
}

// ---- Pictures -------------------------------------------------------------------------------------------

class PictureRows : public PropertyListTest {
 protected:
  // The base fixture goes first. If the folder could not be made, the fatal assertion ends the
  // set-up and the test body is not run, so no test works with a path that was never written.
  void SetUp() override {
    PropertyListTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    file = dir.filePath("p.png");
    auto p = fw::New<fw::Picture>(4, 3);
    p->Save(file);
  }
  // Removes the folder and the saved picture when the fixture is destroyed, so each test starts
  // with a fresh file.
  QTemporaryDir dir;
  QString file;
};

TEST_F(PictureRows, AFileIsReadOncePerValueNotPerExpansion) {
  NewList();
  auto row = Row("Pic", file, Types::Picture);
  PropertyListHeader::Create("S", list, true)->Children = {row};
  list->Reload();
  const fw::Ref<fw::Picture> first = list->CellTag(1, 1).As<fw::Picture>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Width(), 4);
  EXPECT_EQ(list->Cell(1, 1), "") << "the picture shows in place of the path";
  // Collapsing takes the child row out of the list and expanding puts it back with its tags filled
  // again. That is the moment at which a second read of the file would give a different picture
  // object.
  list->Expanded(0, false);
  list->Expanded(0, true);
  EXPECT_EQ(list->CellTag(1, 1).As<fw::Picture>(), first) << "the same picture, not read again";
  // A changed Value must not go on showing the picture loaded for the old one. The folder exists
  // but cannot be loaded, so the row falls back to the path, as text and as a String tag.
  row->Value = dir.path();
  list->Reload();
  EXPECT_EQ(list->CellTag(1, 1).ToString(), dir.path()) << "a folder is no picture";
  EXPECT_EQ(list->Cell(1, 1), dir.path());
}

// /dev/zero exists and can be opened, but reading it never reaches an end. A check for existence
// alone would hang Reload here; the path has to come back as plain text.
TEST_F(PictureRows, OnlyARegularFileIsRead) {
  NewList();
  PropertyListHeader::Create("S", list, true)->Children = {Row("Dev", "/dev/zero", Types::Picture)};
  list->Reload();
  EXPECT_EQ(list->CellTag(1, 1).ToString(), "/dev/zero");
}

TEST_F(PictureRows, AValuePictureWinsOverTheFile) {
  NewList();
  auto row = Row("Pic", file, Types::Picture);
  // Sized 2 x 2 against the file's 4 x 3, and the row's Value still names that loadable file, so
  // the tag shows which of the two sources was taken.
  auto own = fw::New<fw::Picture>(2, 2);
  row->ValuePicture(own);
  PropertyListHeader::Create("S", list, true)->Children = {row};
  list->Reload();
  EXPECT_EQ(list->CellTag(1, 1).As<fw::Picture>(), own);
}

// ---- Expansion and Reload ---------------------------------------------------------------------------------

TEST_F(PropertyListTest, ExpansionAddsVisibleRowsAndMakesTypeableCells) {
  for (bool autoEdit : {false, true}) {
    SCOPED_TRACE(autoEdit);
    NewList();
    list->AutoEdit(autoEdit);
    // B is created invisible, so C moves up to list row 2 and the count is 3: the section, A and
    // C. A SingleLine cell is typeable only with AutoEdit on, an Integer cell in both passes.
    auto section = PropertyListHeader::Create("S", list, true);
    section->Children = {Row("A", "a", Types::SingleLine), Row("B", "b", Types::SingleLine, false),
                         Row("C", "3", Types::Integer)};
    // Emptied just before Reload, so the record holds only the sections expanded by this call.
    expanded.clear();
    list->Reload();
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(1, 0), "A");
    EXPECT_EQ(list->Cell(2, 0), "C");
    EXPECT_EQ(list->CellType(1, 1) == KestovaListbox::CellTypes::TextField, autoEdit);
    EXPECT_EQ(list->CellType(2, 1), KestovaListbox::CellTypes::TextField);
    EXPECT_EQ(expanded, std::vector<fw::Ref<PropertyListHeader>>{section});
  }
}

TEST_F(PropertyListTest, AReadOnlyRowGetsNoTypeableCell) {
  NewList();
  auto row = Row("C", "3", Types::Integer);
  // An Integer row is typeable whatever AutoEdit says, so the flag is the one thing that can keep
  // the cell plain here.
  row->ReadOnly = true;
  PropertyListHeader::Create("S", list, true)->Children = {row};
  list->Reload();
  EXPECT_NE(list->CellType(1, 1), KestovaListbox::CellTypes::TextField);
}

// A section whose rows are all hidden counts as empty: both sections give a heading row only, yet
// each is still reported. Working from the bottom up, inserted rows shift only what lies below, so
// the indexes of sections still to be expanded stay right.
TEST_F(PropertyListTest, AnEmptySectionStillRaisesExpandHeaderOnce) {
  NewList();
  auto empty = PropertyListHeader::Create("Empty", list, true);
  auto hiddenOnly = PropertyListHeader::Create("Hidden rows", list, true);
  hiddenOnly->Children = {Row("x", "", Types::Normal, false)};
  list->Reload();
  EXPECT_EQ(list->ListCount(), 2);
  // Expanded from the last section up.
  EXPECT_EQ(expanded, (std::vector<fw::Ref<PropertyListHeader>>{hiddenOnly, empty}));
}

TEST_F(PropertyListTest, ManySectionsReloadInTheirOrderEachBelowItsRow) {
  NewList();
  std::vector<fw::Ref<PropertyListHeader>> sections;
  QStringList shown;
  for (int s = 0; s < 40; ++s) {
    // Sections 3, 10, 17, 24, 31 and 38 are hidden, which leaves 34 visible ones. A hidden section
    // must take its rows with it: S3 has three, and none may appear.
    sections.push_back(PropertyListHeader::Create(QStringLiteral("S%1").arg(s), list, s % 7 != 3));
    if (s % 7 != 3) shown.push_back(QStringLiteral("S%1").arg(s));
    // Gives 0 to 5 rows in turn, so empty sections (0, 6, 12 and so on) lie between filled ones
    // and a wrong insertion index would show up in the order of names.
    for (int r = 0; r < s % 6; ++r) {
      const QString name = QStringLiteral("S%1 r%2").arg(s).arg(r);
      sections.back()->Children.push_back(Row(name, name + " value", Types::Normal));
      if (s % 7 != 3) shown.push_back(name);
    }
  }
  // The second round rebuilds a list that is already filled: rows left over from the first would
  // show as duplicates, and any change of order would fail against the same expected names.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    expanded.clear();
    list->Reload();
    QStringList names;
    for (int64_t r = 0; r < list->ListCount(); ++r) {
      names.push_back(list->Cell(r, 0));
      // Depth 1 marks a child row. Its value must have travelled with its name, which the list of
      // names alone would not prove.
      if (list->RowDepth(r) == 1) {
        EXPECT_EQ(list->Cell(r, 1), list->Cell(r, 0) + " value");
      }
    }
    EXPECT_EQ(names, shown);
    std::vector<fw::Ref<PropertyListHeader>> lastFirst;
    for (auto it = sections.rbegin(); it != sections.rend(); ++it)
      if ((*it)->Visible) lastFirst.push_back(*it);
    EXPECT_EQ(expanded, lastFirst);
  }
}

TEST_F(PropertyListTest, ReloadShowsVisibleSectionsExpandedAndSetsTheColumns) {
  NewList();
  PropertyListHeader::Create("One", list, true)->Children = {Row("a", "", Types::Normal)};
  PropertyListHeader::Create("Hidden", list, false)->Children = {Row("h", "", Types::Normal)};
  PropertyListHeader::Create("Two", list, true)->Children = {Row("b", "", Types::Normal)};
  list->Reload();
  // One, a, Two and b; the hidden section adds neither its heading nor its row, so Two stands at
  // index 2. Collapsing One then removes a and leaves three.
  ASSERT_EQ(list->ListCount(), 4);
  EXPECT_EQ(list->Cell(2, 0), "Two");
  list->Expanded(0, false);
  EXPECT_EQ(list->ListCount(), 3);
  list->Reload();
  EXPECT_TRUE(list->Expanded(0)) << "no collapse survives a rebuild";
  EXPECT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->CellBounds(1, 2)->Width, 20) << "a narrow trailing column";
  EXPECT_EQ(list->Heading(0), "Name");
  EXPECT_EQ(list->Heading(1), "Value");
  EXPECT_EQ(list->DefaultRowHeight(), 32);
}

TEST_F(PropertyListTest, ReloadKeepsTheScrollPosition) {
  NewList();
  auto section = PropertyListHeader::Create("S", list, true);
  // Sixty rows and the section row make the list long enough to scroll, so position 20 can be held
  // before the rebuild and must be found again after it.
  for (int i = 0; i < 60; ++i) section->Children.push_back(Row(QString::number(i), "", Types::Normal));
  list->Reload();
  list->ScrollPosition(20);
  list->Reload();
  EXPECT_EQ(list->ScrollPosition(), 20);
}

// ---- The update lock ---------------------------------------------------------------------------------------

TEST_F(PropertyListTest, AStyleAssignmentReloadsOnceAndNotWhileLocked) {
  NewList();
  // A single section makes the record a counter of reloads: each Reload expands it once and so
  // adds one entry.
  PropertyListHeader::Create("S", list, true);
  list->Reload();
  expanded.clear();
  list->NameBGColor(list->NameBGColor());
  EXPECT_EQ(expanded.size(), 1u) << "the current value still reloads";
  expanded.clear();
  // Three assignments follow under the lock. Their values can be read back straight away, but the
  // rows are rebuilt just once, when the lock is released.
  list->LockUpdate();
  list->NameBGColor(Color::RGB(1, 2, 3));
  list->ValueBold(true);
  list->HeadingName("Property");
  EXPECT_EQ(expanded.size(), 0u);
  EXPECT_EQ(list->NameBGColor(), Color::RGB(1, 2, 3)) << "stored at once";
  EXPECT_EQ(list->Heading(0), "Property") << "headings change at once";
  list->UnlockUpdate();
  EXPECT_EQ(expanded.size(), 1u);
  expanded.clear();
  // No lock is held at this point, and the call still rebuilds the list, so it must not be treated
  // as free of cost.
  list->UnlockUpdate();
  EXPECT_EQ(expanded.size(), 1u) << "unlocking always reloads";
}

TEST_F(PropertyListTest, ResetWhileLockedEmptiesRowsAndModel) {
  NewList();
  PropertyListHeader::Create("S", list, true)->Children = {Row("a", "", Types::Normal)};
  list->Reload();
  list->LockUpdate();
  // Reset does not wait for the lock to end. It has to clear Headers as well as the rows: the
  // reload on unlocking builds from Headers and would otherwise bring the old section back.
  list->Reset();
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_TRUE(list->Headers.empty());
  list->UnlockUpdate();
  EXPECT_EQ(list->ListCount(), 0);
}

TEST_F(PropertyListTest, ANewListHoldsItsDefaults) {
  NewList();
  EXPECT_TRUE(list->Headers.empty());
  // Row 0 is a real row, so -1 stands for no row being edited.
  EXPECT_EQ(list->editRow_, -1);
  EXPECT_TRUE(list->AutoEdit());
  EXPECT_FALSE(list->CustomStyle());
  EXPECT_EQ(list->HeadingName(), "Name");
  EXPECT_EQ(list->HeadingValue(), "Value");
  EXPECT_EQ(list->RowHeight(), 32);
  EXPECT_FALSE(list->ResizeColumns());
  EXPECT_EQ(list->ValueTextSize(), 0);
  EXPECT_EQ(list->IconColor(), Color::RGB(0, 0, 0));
}

TEST_F(PropertyListTest, RowHeightAndResizeGoStraightToTheListBox) {
  NewList();
  list->RowHeight(21);
  list->ResizeColumns(true);
  // Read back with no Reload in between: both settings reach the list box at once, unlike the
  // style properties, which rebuild the rows.
  EXPECT_EQ(list->DefaultRowHeight(), 21);
  EXPECT_TRUE(list->ColumnsResizable());
  EXPECT_TRUE(list->lbBody()->ColumnSorted(0)) << "a heading click never sorts";
  PropertyListHeader::Create("S", list, true)->Children = {Row("a", "", Types::Boolean)};
  // Nothing is compared here; the loop passes if rebuilding and painting get through each height.
  // Unguarded sums of row heights would overflow at the ends of the 64-bit range, and a height of
  // 0 would break a division by it.
  for (int64_t extreme : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t(0)}) {
    list->RowHeight(extreme);
    list->Reload();
    Grab();
  }
}

// ---- Tab -------------------------------------------------------------------------------------------------------

class TabKey : public PropertyListTest {
 protected:
  // Rows: 0 "S1", 1 a (SingleLine), 2 b (Normal), 3 "S2", 4 c (Integer),
  // 5 d (read-only Integer), 6 "S3" (no rows).
  void SetUp() override {
    PropertyListTest::SetUp();
    NewList();
    PropertyListHeader::Create("S1", list, true)->Children = {Row("a", "", Types::SingleLine),
                                                              Row("b", "", Types::Normal)};
    auto readOnly = Row("d", "4", Types::Integer);
    readOnly->ReadOnly = true;
    PropertyListHeader::Create("S2", list, true)->Children = {Row("c", "1", Types::Integer), readOnly};
    PropertyListHeader::Create("S3", list, true);
    list->Reload();
    // The tests below use fixed row numbers, so a wrong layout must stop them here instead of
    // giving misleading failures later.
    ASSERT_EQ(list->ListCount(), 7);
  }
  // Calls the list's key handler directly, without a key event or the focus. True means the key
  // was taken, false that it is left to the list box.
  bool Press(const QString& key) {
    fw::DesktopListBox* body = list->lbBody();
    return body->KeyDown(key);
  }
};

// Three presses lead from row 0 to 1, 2 and 4. The second starts with an editor open and must
// still move on; the third finds section row 3 in its way and goes one further.
TEST_F(TabKey, MovesToTheNextRowAndOpensTypedRows) {
  list->ListIndex(0);
  EXPECT_TRUE(Press("\t"));
  EXPECT_EQ(list->ListIndex(), 1);
  ASSERT_TRUE(list->ActiveCell()) << "a SingleLine row opens";
  EXPECT_TRUE(list->isEditing_);
  EXPECT_EQ(list->lastEdit_, 1);
  EXPECT_TRUE(Press("\t"));
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_TRUE(Press("\t"));
  EXPECT_EQ(list->ListIndex(), 4) << "over the section row";
  EXPECT_TRUE(list->ActiveCell()) << "an Integer row opens";
}

TEST_F(TabKey, LeavesAReadOnlyRowClosed) {
  list->ListIndex(4);
  // Cleared by hand so that the last check reports only what this Tab did, whatever selecting row
  // 4 may have set.
  list->isEditing_ = false;
  EXPECT_TRUE(Press("\t"));
  EXPECT_EQ(list->ListIndex(), 5);
  EXPECT_FALSE(list->ActiveCell());
  EXPECT_FALSE(list->isEditing_);
}

// From row 5 the only row left is section row 6, and from row 6 there is none. In both cases the
// selection stays put and does not wrap to the top, while the key still counts as handled.
TEST_F(TabKey, AtTheEndNothingMovesAndTheKeyIsTaken) {
  list->ListIndex(5);
  EXPECT_TRUE(Press("\t")) << "the next row is a section row and the last";
  EXPECT_EQ(list->ListIndex(), 5);
  list->ListIndex(6);
  EXPECT_TRUE(Press("\t"));
  EXPECT_EQ(list->ListIndex(), 6);
  EXPECT_FALSE(Press("a")) << "other keys are the list box's";
}

TEST_F(TabKey, WithoutASelectionTheFirstRowAfterIsSelected) {
  // Counting on from -1 gives row 0, which is a section row, so the usual jump leads to row 1.
  list->ListIndex(-1);
  EXPECT_TRUE(Press("\t"));
  EXPECT_EQ(list->ListIndex(), 1) << "row 0 is a section row, jumped over";
}

// ---- The pointer -----------------------------------------------------------------------------------------------

TEST_F(PropertyListTest, MouseOverOncePerRowReached) {
  NewList();
  auto section = PropertyListHeader::Create("S", list, true);
  section->Children = {Row("a", "1", Types::Normal), Row("b", "2", Types::Normal), Row("c", "3", Types::Normal)};
  list->Reload();
  std::vector<fw::Ref<PropertyListChild>> seen;
  // Raised when the row under the pointer differs from the last one, not once per row for good:
  // two points in row 2, then row 3, then row 2 again make three calls. List row 2 is Children[1],
  // because the section takes row 0.
  list->MouseOver = [&](const fw::Ref<PropertyListHeader>& h, const fw::Ref<PropertyListChild>& c) {
    EXPECT_EQ(h, section);
    seen.push_back(c);
  };
  QWidget* body = list->lbBody();
  testinput::Hover(body, CellPoint(2, 0, 40, 5));
  testinput::Hover(body, CellPoint(2, 0, 60, 20));
  testinput::Hover(body, CellPoint(3, 0, 40, 5));
  testinput::Hover(body, CellPoint(2, 0, 40, 5));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], section->Children[1]);
  EXPECT_EQ(seen[1], section->Children[2]);
  EXPECT_EQ(seen[2], section->Children[1]);
  EXPECT_EQ(list->lastRow_, 2);
  // Four rows of 32 points end far above y 390, so the point lies in the empty part of the list
  // and the remembered row must be given up.
  testinput::Hover(body, QPointF(40, 390));
  EXPECT_EQ(list->lastRow_, -1) << "over no row";
}

TEST_F(PropertyListTest, LeavingClearsTheTooltipAndReachesNoOwner) {
  NewList();
  int exits = 0;
  // Attached only to prove that it stays silent: the list deals with the pointer leaving by itself
  // and does not pass the event on.
  list->MouseExit = [&] { ++exits; };
  list->Tooltip("tip");
  testinput::Leave(list);
  EXPECT_EQ(list->Tooltip(), "");
  EXPECT_EQ(exits, 0);
}

// ---- Opening ---------------------------------------------------------------------------------------------------

TEST_F(PropertyListTest, OpeningMakesAHiddenPickerThenRaisesOpenOnce) {
  // Added directly because the Open handler has to be in place before the window opens.
  list = Add<TestList>(10, 10, 400, 400);
  int opens = 0;
  bool picturesThen = false;
  list->Open = [&] {
    ++opens;
    // Evaluated inside the handler, since the order matters: the button pictures and the picker
    // must already exist when the owner's code first runs.
    picturesThen = list->initButtons().Edit && list->ColorPicker();
  };
  Open();
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(picturesThen);
  KestovaColorPicker* picker = list->ColorPicker();
  ASSERT_TRUE(picker);
  EXPECT_FALSE(picker->Visible());
  EXPECT_EQ(picker->Width(), 10);
  EXPECT_EQ(picker->Height(), 10);
}

TEST_F(PropertyListTest, TheColourPickerWritesIntoTheEditedRowOnly) {
  NewList();
  auto row = Row("Fill", "#000000", Types::Color);
  PropertyListHeader::Create("S", list, true)->Children = {row};
  list->Reload();
  KestovaColorPicker* picker = list->ColorPicker();
  ASSERT_TRUE(picker);
  // -1 and ListCount() lie just outside either end of the valid rows. A colour chosen then has no
  // row to go to and must change nothing, not even the last row.
  for (int64_t outside : {int64_t(-1), list->ListCount()}) {
    list->editRow_ = outside;
    picker->ColorValue(Color::RGB(0, 255, 0));
    EXPECT_EQ(list->Cell(1, 1), "#000000");
  }
  // With a valid row the colour goes to three places that must agree: the cell's text, its tag and
  // the child's Value. If the child were missed, the next Reload would bring back the old colour.
  list->editRow_ = 1;
  picker->ColorValue(Color::RGB(255, 0, 0));
  EXPECT_EQ(list->Cell(1, 1), "#FF000000");
  EXPECT_EQ(list->CellTag(1, 1).ToString(), "#FF000000");
  EXPECT_EQ(row->Value, "#FF000000");
}

// ---- In-place editing ------------------------------------------------------------------------------------------

TEST_F(PropertyListTest, EditCellAppliesMaskAndFormatAndTheBuiltInFont) {
  NewList();
  auto row = Row("N", "5", Types::Integer);
  row->EditorMask = "###";
  row->EditorFormat = "#,##0";
  PropertyListHeader::Create("S", list, true)->Children = {row};
  list->Reload();
  // Takes the list row, not the child's index. The mask and format come from the child; with
  // CustomStyle off the font is the fixed Helvetica 14, not the ValueTextSize default of 0.
  list->Do_EditCell(1);
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->ValidationMask(), "###");
  EXPECT_EQ(editor->Format(), "#,##0");
  EXPECT_EQ(editor->FontName(), "Helvetica");
  EXPECT_EQ(editor->FontSize(), 14);
  EXPECT_EQ(editor->TextColor()->Value(), Color::RGB(0, 0, 0));
  EXPECT_TRUE(list->isEditing_);
  EXPECT_EQ(list->lastEdit_, 1);
}

TEST_F(PropertyListTest, TheCustomStyleFontButBlackText) {
  NewList();
  list->CustomStyle(true);
  list->ValueTextFont("Courier");
  list->ValueTextSize(20);
  list->ValueBold(true);
  // Nearly white, so it could not be mistaken for black if it reached the editor. Font, size and
  // bold follow the custom style; the text colour does not.
  list->ValueTextColor(Color::RGB(250, 250, 250));
  PropertyListHeader::Create("S", list, true)->Children = {Row("N", "5", Types::Integer)};
  list->Reload();
  list->Do_EditCell(1);
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->FontName(), "Courier");
  EXPECT_EQ(editor->FontSize(), 20);
  EXPECT_TRUE(editor->Bold());
  EXPECT_EQ(editor->TextColor()->Value(), Color::RGB(0, 0, 0));
}

// Both refusals must leave isEditing_ false as well as open no editor, because a flag set without
// an editor would claim an edit that is not going on.
TEST_F(PropertyListTest, EditCellLeavesAReadOnlyRowAlone) {
  NewList();
  auto row = Row("N", "5", Types::Integer);
  row->ReadOnly = true;
  PropertyListHeader::Create("S", list, true)->Children = {row};
  list->Reload();
  list->Do_EditCell(1);
  EXPECT_FALSE(list->ActiveCell());
  EXPECT_FALSE(list->isEditing_);
  list->Do_EditCell(0);
  EXPECT_FALSE(list->ActiveCell()) << "a section row has no value to type";
}

TEST_F(PropertyListTest, APasswordIsTypedMaskedOverItsClearText) {
  NewList();
  PropertyListHeader::Create("S", list, true)->Children = {Row("P", "abc", Types::Password)};
  list->Reload();
  list->Do_EditCell(1);
  fw::DesktopTextField* editor = list->ActiveCell();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->Password());
  EXPECT_EQ(editor->Text(), "abc");
  // The inner Qt field is needed to see what is drawn: Text() returns the clear "abc", while
  // displayText() gives the masked form, three bullets.
  const auto* line = editor->findChild<QLineEdit*>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->displayText(), QString(3, QChar(0x25CF)));
}

TEST_F(PropertyListTest, FontStylingWithoutAnEditorDoesNothing) {
  NewList();
  // No cell has been opened, so there is no editor to style. The call must return without raising
  // an error and without creating one.
  list->Do_EditCell_Font();
  EXPECT_FALSE(list->ActiveCell());
}

}  // namespace
