// Every operation of the list box on its inner controls, rows, cells,
// columns, header and sort may be overridden: the subclass overrides each,
// so it compiles only while each is virtual. The list's own cell painter
// asks the overridable cell style operations.

#include "ListboxTestHelpers.h"

#include "tests/support/OverrideRoutes.h"

#include <optional>

namespace listboxoverride {

// Every override counts its own name and then passes its arguments to Base, so the list behaves as
// a plain KestovaListbox until fill is set. The override keyword does the checking: if a base
// function stops being virtual, or its parameters, constness or return type no longer fit, this
// class does not compile. The name strings are typed by hand and have to match what a test asks
// for; the compiler does not check them.
class Overriding : public KestovaListbox {
 public:
  using Base = KestovaListbox;
  // Overloads share one entry, since the key is the bare name. The member is not mutable and is
  // used from const operations, so Count has to be callable on a const object.
  kestova::test::OverrideCalls calls;
  // What CellHasBackgroundColor and CellBackgroundColor answer for every
  // cell, when set.
  std::optional<fw::Color> fill;

  using Base::ColumnCount;
  // The comma operator runs note first and returns the value of the right side, so a call is
  // counted even when Base throws, as lbBody does for a control of the wrong class. The Base::
  // qualifier is essential: a plain lbBody() would dispatch back to this override and recurse
  // without end.
  fw::DesktopListBox* lbBody() const override { return note("lbBody"), Base::lbBody(); }
  fw::DesktopCanvas* cnvHeader() const override { return note("cnvHeader"), Base::cnvHeader(); }
  void LockUpdate(bool on) override { return note("LockUpdate"), Base::LockUpdate(on); }
  // Both forms of AddRow count under one name. A base form that went through the other by a
  // virtual call would therefore count twice for one call from a test, so compare such counts with
  // zero rather than with an exact number.
  void AddRow(const QStringList& items) override { return note("AddRow"), Base::AddRow(items); }
  void AddRow(const QString& text) override { return note("AddRow"), Base::AddRow(text); }
  // Has a name of its own, so it can be told from AddRow. The two behave differently for an empty
  // list, where this one adds no row.
  void AddRowArray(const QStringList& items) override { return note("AddRowArray"), Base::AddRowArray(items); }
  void AddFolder(const QString& text) override { return note("AddFolder"), Base::AddFolder(text); }
  // Returning a void expression is legal in a void function, which lets the operations without a
  // result use the same form as those with one.
  void InsertRow(int64_t row, const QString& text, int indent) override {
    return note("InsertRow"), Base::InsertRow(row, text, indent);
  }
  void InsertFolder(int64_t row, const QString& text, int indent) override {
    return note("InsertFolder"), Base::InsertFolder(row, text, indent);
  }
  void RemoveRow(int64_t row) override { return note("RemoveRow"), Base::RemoveRow(row); }
  void DeleteAllRows() override { return note("DeleteAllRows"), Base::DeleteAllRows(); }
  // Reading and writing a row's text land in the same entry. A test interested in reads alone has
  // to forget the counts after its last write.
  QString List(int64_t row) const override { return note("List"), Base::List(row); }
  void List(int64_t row, const QString& text) override { return note("List"), Base::List(row, text); }
  int RowDepth(int64_t row) const override { return note("RowDepth"), Base::RowDepth(row); }
  bool RowIsFolder(int64_t row) const override { return note("RowIsFolder"), Base::RowIsFolder(row); }
  bool Expanded(int64_t row) const override { return note("Expanded"), Base::Expanded(row); }
  void Expanded(int64_t row, bool on) override { return note("Expanded"), Base::Expanded(row, on); }
  fw::Ref<fw::Picture> RowPicture(int64_t row) const override { return note("RowPicture"), Base::RowPicture(row); }
  // The picture is taken by value, as in the base. A const reference here would be a different
  // signature and the override would be refused.
  void RowPicture(int64_t row, fw::Ref<fw::Picture> picture) override {
    return note("RowPicture"), Base::RowPicture(row, picture);
  }
  fw::Variant RowTag(int64_t row) const override { return note("RowTag"), Base::RowTag(row); }
  void RowTag(int64_t row, const fw::Variant& tag) override { return note("RowTag"), Base::RowTag(row, tag); }
  bool Selected(int64_t row) const override { return note("Selected"), Base::Selected(row); }
  void Selected(int64_t row, bool on) override { return note("Selected"), Base::Selected(row, on); }
  QString Text() const override { return note("Text"), Base::Text(); }
  void Text(const QString& text) override { return note("Text"), Base::Text(text); }
  int64_t RowFromXY(int x, int y) const override { return note("RowFromXY"), Base::RowFromXY(x, y); }
  // Rows are int64_t and columns int in all the cell operations. Narrowing a row to int in one of
  // them would make it a different function, not an override.
  QString Cell(int64_t row, int column) const override { return note("Cell"), Base::Cell(row, column); }
  void Cell(int64_t row, int column, const QString& text) override {
    return note("Cell"), Base::Cell(row, column, text);
  }
  Alignments CellAlignment(int64_t row, int column) const override {
    return note("CellAlignment"), Base::CellAlignment(row, column);
  }
  void CellAlignment(int64_t row, int column, Alignments alignment) override {
    return note("CellAlignment"), Base::CellAlignment(row, column, alignment);
  }
  int CellAlignmentOffset(int64_t row, int column) const override {
    return note("CellAlignmentOffset"), Base::CellAlignmentOffset(row, column);
  }
  void CellAlignmentOffset(int64_t row, int column, int offset) override {
    return note("CellAlignmentOffset"), Base::CellAlignmentOffset(row, column, offset);
  }
  bool CellBold(int64_t row, int column) const override { return note("CellBold"), Base::CellBold(row, column); }
  void CellBold(int64_t row, int column, bool on) override { return note("CellBold"), Base::CellBold(row, column, on); }
  bool CellItalic(int64_t row, int column) const override { return note("CellItalic"), Base::CellItalic(row, column); }
  void CellItalic(int64_t row, int column, bool on) override {
    return note("CellItalic"), Base::CellItalic(row, column, on);
  }
  bool CellUnderline(int64_t row, int column) const override {
    return note("CellUnderline"), Base::CellUnderline(row, column);
  }
  void CellUnderline(int64_t row, int column, bool on) override {
    return note("CellUnderline"), Base::CellUnderline(row, column, on);
  }
  bool CellCheck(int64_t row, int column) const override { return note("CellCheck"), Base::CellCheck(row, column); }
  void CellCheck(int64_t row, int column, bool on) override {
    return note("CellCheck"), Base::CellCheck(row, column, on);
  }
  VisualStates CellState(int64_t row, int column) const override {
    return note("CellState"), Base::CellState(row, column);
  }
  void CellState(int64_t row, int column, VisualStates state) override {
    return note("CellState"), Base::CellState(row, column, state);
  }
  QString CellHelpTag(int64_t row, int column) const override {
    return note("CellHelpTag"), Base::CellHelpTag(row, column);
  }
  void CellHelpTag(int64_t row, int column, const QString& text) override {
    return note("CellHelpTag"), Base::CellHelpTag(row, column, text);
  }
  CellTypes CellType(int64_t row, int column) const override { return note("CellType"), Base::CellType(row, column); }
  void CellType(int64_t row, int column, CellTypes type) override {
    return note("CellType"), Base::CellType(row, column, type);
  }
  void EditCell(int64_t row, int column) override { return note("EditCell"), Base::EditCell(row, column); }
  void InvalidateCell(int64_t row, int column) override {
    return note("InvalidateCell"), Base::InvalidateCell(row, column);
  }
  // The optional is passed on untouched, so a row or column out of range still gives no bounds. A
  // test that calls this itself adds to the count.
  std::optional<fw::Rect> CellBounds(int64_t row, int column) const override {
    return note("CellBounds"), Base::CellBounds(row, column);
  }
  fw::Ref<fw::DesktopListBoxColumn> Column(int column) const override { return note("Column"), Base::Column(column); }
  Alignments ColumnAlignment(int column) const override {
    return note("ColumnAlignment"), Base::ColumnAlignment(column);
  }
  void ColumnAlignment(int column, Alignments alignment) override {
    return note("ColumnAlignment"), Base::ColumnAlignment(column, alignment);
  }
  int ColumnAlignmentOffset(int column) const override {
    return note("ColumnAlignmentOffset"), Base::ColumnAlignmentOffset(column);
  }
  void ColumnAlignmentOffset(int column, int offset) override {
    return note("ColumnAlignmentOffset"), Base::ColumnAlignmentOffset(column, offset);
  }
  fw::Variant ColumnTag(int column) const override { return note("ColumnTag"), Base::ColumnTag(column); }
  void ColumnTag(int column, const fw::Variant& tag) override {
    return note("ColumnTag"), Base::ColumnTag(column, tag);
  }
  CellTypes ColumnType(int column) const override { return note("ColumnType"), Base::ColumnType(column); }
  void ColumnType(int column, CellTypes type) override { return note("ColumnType"), Base::ColumnType(column, type); }
  // Changes the body's columns and leaves the captions alone, unlike the ColumnCount setter, which
  // this class does not override and so does not count.
  void BodyColumnCount(int count) override { return note("BodyColumnCount"), Base::BodyColumnCount(count); }
  int ColumnFromXY(int x, int y) const override { return note("ColumnFromXY"), Base::ColumnFromXY(x, y); }
  bool ColumnIsHovered(int column) const override { return note("ColumnIsHovered"), Base::ColumnIsHovered(column); }
  // The conditional binds tighter than the comma, so this reads as note, then (fill or Base). With
  // fill set, Base is not asked and row and column make no difference.
  fw::Color CellBackgroundColor(int64_t row, int column) const override {
    return note("CellBackgroundColor"), fill ? *fill : Base::CellBackgroundColor(row, column);
  }
  // Goes to Base and leaves fill alone: while fill is set, a colour assigned here is not the one
  // that the reader above answers.
  void CellBackgroundColor(int64_t row, int column, fw::Color color) override {
    return note("CellBackgroundColor"), Base::CellBackgroundColor(row, column, color);
  }
  // Text colour has no forced answer like fill; what the base holds is what the caller gets.
  fw::Color CellTextColor(int64_t row, int column) const override {
    return note("CellTextColor"), Base::CellTextColor(row, column);
  }
  void CellTextColor(int64_t row, int column, fw::Color color) override {
    return note("CellTextColor"), Base::CellTextColor(row, column, color);
  }
  fw::Color CellBorderColor(int64_t row, int column) const override {
    return note("CellBorderColor"), Base::CellBorderColor(row, column);
  }
  void CellBorderColor(int64_t row, int column, fw::Color color) override {
    return note("CellBorderColor"), Base::CellBorderColor(row, column, color);
  }
  // Each of the four edges has its own name, so the counts tell which edge was asked for, though
  // not whether it was read or assigned.
  Borders CellBorderTop(int64_t row, int column) const override {
    return note("CellBorderTop"), Base::CellBorderTop(row, column);
  }
  void CellBorderTop(int64_t row, int column, Borders look) override {
    return note("CellBorderTop"), Base::CellBorderTop(row, column, look);
  }
  Borders CellBorderBottom(int64_t row, int column) const override {
    return note("CellBorderBottom"), Base::CellBorderBottom(row, column);
  }
  void CellBorderBottom(int64_t row, int column, Borders look) override {
    return note("CellBorderBottom"), Base::CellBorderBottom(row, column, look);
  }
  Borders CellBorderLeft(int64_t row, int column) const override {
    return note("CellBorderLeft"), Base::CellBorderLeft(row, column);
  }
  void CellBorderLeft(int64_t row, int column, Borders look) override {
    return note("CellBorderLeft"), Base::CellBorderLeft(row, column, look);
  }
  Borders CellBorderRight(int64_t row, int column) const override {
    return note("CellBorderRight"), Base::CellBorderRight(row, column);
  }
  void CellBorderRight(int64_t row, int column, Borders look) override {
    return note("CellBorderRight"), Base::CellBorderRight(row, column, look);
  }
  // Has to agree with CellBackgroundColor: with fill set both answer for every cell, so a painter
  // that asks here first goes on to get the forced colour. The || skips Base in that case. Without
  // fill, Base decides. The function is not const because the base's is not.
  bool CellHasBackgroundColor(int64_t row, int column) override {
    return note("CellHasBackgroundColor"), fill.has_value() || Base::CellHasBackgroundColor(row, column);
  }
  bool CellHasTextColor(int64_t row, int column) override {
    return note("CellHasTextColor"), Base::CellHasTextColor(row, column);
  }
  // Clears what the base holds and nothing more. While fill is set, CellHasBackgroundColor goes on
  // answering true.
  void CellClearBackgroundColor(int64_t row, int column) override {
    return note("CellClearBackgroundColor"), Base::CellClearBackgroundColor(row, column);
  }
  void CellClearTextColor(int64_t row, int column) override {
    return note("CellClearTextColor"), Base::CellClearTextColor(row, column);
  }
  // Not const, unlike the readers RowTag and ColumnTag. Adding const to match them would break the
  // override.
  fw::Variant CellTag(int64_t row, int column) override { return note("CellTag"), Base::CellTag(row, column); }
  void CellTag(int64_t row, int column, const fw::Variant& tag) override {
    return note("CellTag"), Base::CellTag(row, column, tag);
  }
  // The header styles come as a reader and a setter of the same name, told apart by the number of
  // arguments, with separate names for asking whether a value is set and for clearing it.
  fw::Color HeaderBackgroundColorAt(int column) const override {
    return note("HeaderBackgroundColorAt"), Base::HeaderBackgroundColorAt(column);
  }
  void HeaderBackgroundColorAt(int column, fw::Color color) override {
    return note("HeaderBackgroundColorAt"), Base::HeaderBackgroundColorAt(column, color);
  }
  fw::Color HeaderBackgroundColorHoverAt(int column) const override {
    return note("HeaderBackgroundColorHoverAt"), Base::HeaderBackgroundColorHoverAt(column);
  }
  void HeaderBackgroundColorHoverAt(int column, fw::Color color) override {
    return note("HeaderBackgroundColorHoverAt"), Base::HeaderBackgroundColorHoverAt(column, color);
  }
  fw::Color HeaderTextColorAt(int column) const override {
    return note("HeaderTextColorAt"), Base::HeaderTextColorAt(column);
  }
  void HeaderTextColorAt(int column, fw::Color color) override {
    return note("HeaderTextColorAt"), Base::HeaderTextColorAt(column, color);
  }
  fw::Color HeaderTextColorHoverAt(int column) const override {
    return note("HeaderTextColorHoverAt"), Base::HeaderTextColorHoverAt(column);
  }
  void HeaderTextColorHoverAt(int column, fw::Color color) override {
    return note("HeaderTextColorHoverAt"), Base::HeaderTextColorHoverAt(column, color);
  }
  bool HeaderBoldAt(int column) const override { return note("HeaderBoldAt"), Base::HeaderBoldAt(column); }
  void HeaderBoldAt(int column, bool on) override { return note("HeaderBoldAt"), Base::HeaderBoldAt(column, on); }
  bool HeaderItalicAt(int column) const override { return note("HeaderItalicAt"), Base::HeaderItalicAt(column); }
  void HeaderItalicAt(int column, bool on) override { return note("HeaderItalicAt"), Base::HeaderItalicAt(column, on); }
  bool HeaderUnderlineAt(int column) const override {
    return note("HeaderUnderlineAt"), Base::HeaderUnderlineAt(column);
  }
  void HeaderUnderlineAt(int column, bool on) override {
    return note("HeaderUnderlineAt"), Base::HeaderUnderlineAt(column, on);
  }
  // Despite its name this assigns nothing: it asks whether the column has its own value. The
  // setter is the form of HeaderBackgroundColorAt with two arguments. The other SetAt operations
  // follow the same pattern.
  bool HeaderBackgroundColorSetAt(int column) const override {
    return note("HeaderBackgroundColorSetAt"), Base::HeaderBackgroundColorSetAt(column);
  }
  bool HeaderBackgroundColorHoverSetAt(int column) const override {
    return note("HeaderBackgroundColorHoverSetAt"), Base::HeaderBackgroundColorHoverSetAt(column);
  }
  bool HeaderTextColorSetAt(int column) const override {
    return note("HeaderTextColorSetAt"), Base::HeaderTextColorSetAt(column);
  }
  bool HeaderTextColorHoverSetAt(int column) const override {
    return note("HeaderTextColorHoverSetAt"), Base::HeaderTextColorHoverSetAt(column);
  }
  bool HeaderBoldSetAt(int column) const override { return note("HeaderBoldSetAt"), Base::HeaderBoldSetAt(column); }
  bool HeaderItalicSetAt(int column) const override {
    return note("HeaderItalicSetAt"), Base::HeaderItalicSetAt(column);
  }
  bool HeaderUnderlineSetAt(int column) const override {
    return note("HeaderUnderlineSetAt"), Base::HeaderUnderlineSetAt(column);
  }
  // Clearing is overridden for the four colours; bold, italic and underline have a SetAt query
  // here but no counterpart to this.
  void HeaderBackgroundColorClearAt(int column) override {
    return note("HeaderBackgroundColorClearAt"), Base::HeaderBackgroundColorClearAt(column);
  }
  void HeaderBackgroundColorHoverClearAt(int column) override {
    return note("HeaderBackgroundColorHoverClearAt"), Base::HeaderBackgroundColorHoverClearAt(column);
  }
  void HeaderTextColorClearAt(int column) override {
    return note("HeaderTextColorClearAt"), Base::HeaderTextColorClearAt(column);
  }
  void HeaderTextColorHoverClearAt(int column) override {
    return note("HeaderTextColorHoverClearAt"), Base::HeaderTextColorHoverClearAt(column);
  }
  Alignments HeaderAlignmentAt(int column) const override {
    return note("HeaderAlignmentAt"), Base::HeaderAlignmentAt(column);
  }
  void HeaderAlignmentAt(int column, Alignments alignment) override {
    return note("HeaderAlignmentAt"), Base::HeaderAlignmentAt(column, alignment);
  }
  fw::Ref<fw::DesktopMenuItem> HeaderMenu(int column) const override {
    return note("HeaderMenu"), Base::HeaderMenu(column);
  }
  void HeaderMenu(int column, fw::Ref<fw::DesktopMenuItem> menu) override {
    return note("HeaderMenu"), Base::HeaderMenu(column, menu);
  }
  QString Heading(int column) const override { return note("Heading"), Base::Heading(column); }
  void Heading(int column, const QString& caption) override { return note("Heading"), Base::Heading(column, caption); }
  bool ColumnSortable(int column) const override { return note("ColumnSortable"), Base::ColumnSortable(column); }
  void ColumnSortable(int column, bool on) override { return note("ColumnSortable"), Base::ColumnSortable(column, on); }
  SortDirections ColumnSortDirection(int column) const override {
    return note("ColumnSortDirection"), Base::ColumnSortDirection(column);
  }
  void ColumnSortDirection(int column, SortDirections direction) override {
    return note("ColumnSortDirection"), Base::ColumnSortDirection(column, direction);
  }
  // Deals in SortTypes, the kind of sort for a column, while ColumnSortDirection deals in the
  // direction; the two are counted apart.
  SortTypes HeaderType(int column) const override { return note("HeaderType"), Base::HeaderType(column); }
  void HeaderType(int column, SortTypes type) override { return note("HeaderType"), Base::HeaderType(column, type); }
  void Sort() override { return note("Sort"), Base::Sort(); }
  // If the base reaches Sort or a column operation from here by a virtual call, that call is
  // counted under its own name as well.
  void PressHeader(int column) override { return note("PressHeader"), Base::PressHeader(column); }
  // Declaring this reader would hide the base's ColumnCount(int) as well; the using declaration
  // near the top keeps the setter callable on an Overriding. This reader still replaces the
  // base's, because a member declared in the class takes precedence over one of the same signature
  // brought in by using.
  int ColumnCount() const override { return note("ColumnCount"), Base::ColumnCount(); }

 private:
  // Const because the const readers call it too.
  void note(const char* name) const { calls.Count(name); }
};

// A suite of its own that adds nothing to StyledList but its name, and so keeps the helpers Grab
// and Pixel and the window pointer.
class ListboxOverride : public listboxtest::StyledList {};

// Checks that the painter goes through virtual calls. It samples a pixel to prove that the
// override's answer was used, and reads the counts to prove that it was asked.
TEST_F(ListboxOverride, TheCellPainterAsksTheOverriddenCellStyle) {
  // NewList would create a plain KestovaListbox, so its steps are repeated here for the subclass,
  // including setting window, which is null until then. The sizes keep its margin: 200 + 40 and
  // 100 + 40.
  window = window_;
  window->Width(240);
  window->Height(140);
  auto* list = new Overriding;
  list->EmbedWithin(window, 20, 20, 200, 100);
  Open();
  list->AddRow(QStringLiteral("a"));
  // Row 0 is normally light sky blue (135, 206, 250), so magenta in the image shows that the
  // colour came from fill. Setting the field repaints nothing by itself; the grab below renders
  // the body afresh.
  list->fill = fw::Color::RGB(255, 0, 255);
  // Placed after the list has opened and the row was added, so that those calls do not stand in
  // for the painter's.
  list->calls.Forget();
  // Grabs the body rather than the list, so the image has the same origin as CellBounds and needs
  // no offset for the frame or the header.
  const QImage image = Grab(list->lbBody());
  const auto r = list->CellBounds(0, 0);
  ASSERT_TRUE(r);
  // Three points in from the right edge and halfway down, where the short text "a" leaves the fill
  // showing.
  EXPECT_EQ(Pixel(image, int(r->Left + r->Width - 3), int(r->Top + r->Height / 2)), *list->fill);
  EXPECT_GT(list->calls.Of("CellHasBackgroundColor"), 0);
  EXPECT_GT(list->calls.Of("lbBody"), 0);
}

}  // namespace listboxoverride
