// KestovaPropertyList: construction, the base events it takes over, building
// the rows, lookups, the update lock, style properties and the editing
// services. Painting and pictures: KestovaPropertyListPaint.cpp; the JSON
// and XML forms: KestovaPropertyListForms.cpp.
//
//  1. Construction and opening
//  2. Rows: building, expansion, reload
//  3. Keyboard and pointer
//  4. Lookups and iteration
//  5. Style properties
//  6. Editing services

#include "controls/propertylist/KestovaPropertyList.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/propertylist/PropertyListShared.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Waiting.h"
#include "framework/values/DateTime.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Pair.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <limits>

namespace {

using propertylist::sameText;

// Shows the tree in Headers as rows: Reload makes one folder row for each visible header, and
// expanding a folder lets onExpandRow add its visible children below it. The cell tags lead from a
// row back to the data: column 0 holds this text for a section or the type code for a child,
// column 1 the header or the raw value, column 2 the child itself. Lookups, tabbing and editing go
// through those tags, because row indexes shift whenever a section folds or unfolds. Changes made
// to Headers or its children reach the rows with the next Reload.
const QString kHeaderTag = QStringLiteral("HDR");

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and opening
// ---------------------------------------------------------------------------

KestovaPropertyList::KestovaPropertyList() {
  // The owner sees the list's own events in their place.
  Withhold(fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit);
  // The filter lets this object see the list body's events before the body handles them.
  if (fw::DesktopListBox* body = lbBody()) body->installEventFilter(this);
}

KestovaPropertyList::~KestovaPropertyList() = default;

// Open() runs last, so the buttons and the colour editor already exist when it is called.
void KestovaPropertyList::onOpening() {
  initButtons();
  // The colour editor: a hidden swatch whose colour window edits a row.
  auto* picker = new KestovaColorPicker;
  picker->Width(10);
  picker->Height(10);
  picker->Visible(false);
  AddControl(picker);
  colorPicker_ = picker;
  // The handler holds plain pointers to the list and the picker and keeps neither of them alive.
  picker->ColorChange = [this, picker] { onColorChange(*picker); };
  Open();
}

void KestovaPropertyList::onMouseExit() {
  KestovaListbox::onMouseExit();
  // The base handler may end with this list closed; nothing of it may be touched after that, so
  // the tooltip is cleared only when it is still open.
  if (fw::Closed(this)) return;
  Tooltip(QString());
}

void KestovaPropertyList::UpdateProperty(const fw::Variant&, const QString&) {}

void KestovaPropertyList::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 2. Rows: building, expansion, reload
// ---------------------------------------------------------------------------

void KestovaPropertyList::setUpColumns() {
  // Name, value and a third column 20 wide, which gets no heading here and whose tag carries the
  // row's child.
  ColumnCount(3);
  ColumnWidths(QStringLiteral(",,20"));
  // The order of the rows carries the structure, children directly below their folder, so sorting
  // by a column would tear the sections apart.
  for (int c = 0; c < 3; ++c) ColumnSortable(c, false);
  Heading(0, headingName_);
  Heading(1, headingValue_);
  DefaultRowHeight(fw::ClampToInt(rowHeight_));
  Hierarchical(true);
  AutoHideScrollBars(true);
  ScrollbarVertical(true);
  ScrollbarHorizontal(true);
}

// Rebuilds all rows from Headers and ends with every visible section expanded; which sections were
// folded before is not remembered. While the lock is on it does nothing, and UnlockUpdate makes up
// for it.
void KestovaPropertyList::Reload() {
  if (isLocked_) return;
  // Read before the rows go, since an emptied list has no position left to keep.
  const int64_t scroll = ScrollPosition();
  setUpColumns();
  DeleteAllRows();
  // Row indexes of the folders just added. With three headers they are 0, 1 and 2; unfolding row 0
  // first, with four children, would push the second header to row 5 while this list still said 1.
  std::vector<int64_t> sections;
  for (const auto& header : Headers) {
    if (!header->Visible) continue;
    AddHeader(header);
    sections.push_back(LastIndex());
  }
  // From the last up: the rows an expansion inserts lie below the sections
  // still to come, so their indexes hold.
  for (auto it = sections.rbegin(); it != sections.rend(); ++it) Expanded(*it, true);
  ScrollPosition(scroll);
}

// The rows are deleted here as well as in Reload, because Reload returns at once while the lock is
// on; this way the list empties even then.
void KestovaPropertyList::Reset() {
  setUpColumns();
  DeleteAllRows();
  Headers.clear();
  Reload();
}

// A flag and not a counter: after two calls, a single UnlockUpdate already releases the lock.
void KestovaPropertyList::LockUpdate() { isLocked_ = true; }

void KestovaPropertyList::UnlockUpdate() {
  // Cleared first, or Reload would return without doing anything. The reload follows even when no
  // lock was set.
  isLocked_ = false;
  Reload();
}

// Adds only the folder row; its children become rows when onExpandRow runs for it.
void KestovaPropertyList::AddHeader(const fw::Ref<PropertyListHeader>& header) {
  const QString text = header->Text;
  AddFolder(text);
  const int64_t row = LastIndex();
  CellTag(row, 0, kHeaderTag);
  CellTag(row, 1, header);
}

// The text for the value column. Types other than the three date kinds show Value as it stands.
QString KestovaPropertyList::valueText(const PropertyListChild& child) {
  using Style = fw::DateTime::FormatStyles;
  switch (child.Type) {
    case Types::Date:
    case Types::Time:
    case Types::DateTime: {
      // A date row without its moment shows nothing rather than failing.
      if (!child.ValueDateTime) return QString();
      // Each half is left out for the type that lacks it: Date gives a short date only, Time a
      // short time only, DateTime both.
      const Style date = child.Type == Types::Time ? Style::None : Style::Short;
      const Style time = child.Type == Types::Date ? Style::None : Style::Short;
      return child.ValueDateTime->ToString(date, time);
    }
    default: return child.Value;
  }
}

void KestovaPropertyList::AddChild(const fw::Ref<PropertyListChild>& child) {
  PropertyListChild& c = *child;
  AddRow(QStringList{c.Name});
  // During an expansion the row lands in the middle of the list, below its folder, so LastIndex()
  // could name a row of a later section.
  const int64_t row = LastAddedIndex();
  switch (c.Type) {
    case Types::Picture: {
      // The picture set on the child wins, then the one from its file. With neither, the cell
      // shows the Value text and the tag holds that text instead of a picture.
      fw::Ref<fw::Picture> picture = c.ValuePicture();
      if (!picture) picture = c.filePicture();
      Cell(row, 1, picture ? QString() : c.Value);
      if (picture) CellTag(row, 1, picture);
      else CellTag(row, 1, c.Value);
      break;
    }
    default:
      Cell(row, 1, valueText(c));
      // Set for every type but Picture; for a password row onExpandRow then replaces this tag with
      // the clear text.
      CellTag(row, 1, c.ValueDateTime);
      break;
  }
  // Stored as an integer, which is how isHeaderRow tells a child from a section, whose tag here is
  // a text.
  CellTag(row, 0, int64_t(c.Type));
  CellTag(row, 2, child);
}

void KestovaPropertyList::onExpandRow(int64_t row) {
  // The section is found by its shown text and the first match supplies the children, so header
  // texts have to differ for each folder to list its own.
  const fw::Ref<PropertyListHeader> header = FindHeader(Cell(row, 0));
  if (!header) return;  // a folder row of no section has nothing to show
  for (const auto& child : header->Children) {
    if (!child || !child->Visible()) continue;
    AddChild(child);
    const int64_t added = LastAddedIndex();
    // Typeable value cells; a read-only row is left as shown.
    const bool typeable = !child->ReadOnly;
    // Integer cells become typeable whenever the row is not read-only; SingleLine and Password
    // cells also need autoEdit_. Other types keep the plain cell until Do_EditCell changes it.
    switch (child->Type) {
      case Types::SingleLine:
        if (autoEdit_ && typeable) CellType(added, 1, CellTypes::TextField);
        break;
      case Types::Integer:
        if (typeable) CellType(added, 1, CellTypes::TextField);
        break;
      case Types::Password:
        if (autoEdit_ && typeable) CellType(added, 1, CellTypes::TextField);
        // The clear text stays in the tag; the cell shows one mark a character.
        CellTag(added, 1, child->Value);
        // Counted in code points, not UTF-16 units, so a character stored as a surrogate pair gets
        // one mark and not two.
        Cell(added, 1, toPasswordString(child->Value.toUcs4().size()));
        break;
      default: break;
    }
  }
  // Called last, when the section's rows are all in place.
  ExpandHeader(header);
}

// The lenient lookup: an index outside the list, -1 included, and a row whose tag holds no object
// give Nil, so callers may pass an index that has gone stale.
fw::Ref<PropertyListChild> KestovaPropertyList::childOfRowOrNil(int64_t row) {
  if (row < 0 || row >= ListCount()) return nullptr;
  const fw::Variant tag = CellTag(row, 2);
  return tag.Type() == fw::Variant::Types::Object ? tag.As<PropertyListChild>() : fw::Ref<PropertyListChild>();
}

// Finds a child's present row, trying the remembered index first and scanning the list only when
// that row now belongs to another child. The result is -1 when no row shows the child, as when its
// section is folded.
int64_t KestovaPropertyList::rowOfChild(const fw::Ref<PropertyListChild>& child, int64_t hint) {
  if (!child) return -1;
  if (childOfRowOrNil(hint) == child) return hint;
  for (int64_t row = 0; row < ListCount(); ++row)
    if (childOfRowOrNil(row) == child) return row;
  return -1;
}

// Asks the data and not the rows: a child in a folded section still counts, one taken out of its
// header does not. Children are compared by identity, not by name.
bool KestovaPropertyList::holdsChild(const fw::Ref<PropertyListChild>& child) const {
  for (const fw::Ref<PropertyListHeader>& header : Headers)
    if (header && std::find(header->Children.begin(), header->Children.end(), child) != header->Children.end())
      return true;
  return false;
}

// Stricter than childOfRowOrNil: a missing row or an empty tag still gives Nil, but a tag holding
// something else throws.
fw::Ref<PropertyListChild> KestovaPropertyList::childOfRow(int64_t row) {
  fw::Ref<PropertyListChild> child = childOfRowOrNil(row);
  if (!child && row >= 0 && row < ListCount() && !CellTag(row, 2).IsNil())
    throw fw::TypeMismatchException(QStringLiteral("The tag of row %1 holds no PropertyListChild").arg(row));
  return child;
}

// Never returns Nil: a row without a child throws, so callers may use the result unchecked.
fw::Ref<PropertyListChild> KestovaPropertyList::requiredChildOfRow(int64_t row) {
  fw::Ref<PropertyListChild> child = childOfRow(row);
  if (!child) throw fw::NilObjectException(QStringLiteral("Row %1 has no PropertyListChild").arg(row));
  return child;
}

bool KestovaPropertyList::isHeaderRow(int64_t row) {
  const fw::Variant tag = CellTag(row, 0);
  // The type is tested first, so the integer code of a child row is never compared as text.
  return tag.Type() == fw::Variant::Types::String && sameText(tag.ToString(), kHeaderTag);
}

// -1 stands for a section row; any other row gives the type code that AddChild stored.
int64_t KestovaPropertyList::typeOfRow(int64_t row) { return isHeaderRow(row) ? -1 : CellTag(row, 0).IntegerValue(); }

// ---------------------------------------------------------------------------
// 3. Keyboard and pointer
// ---------------------------------------------------------------------------

bool KestovaPropertyList::onListKeyDown(const QString& key) {
  if (key != QStringLiteral("\t")) return false;
  // Tab counts as handled even when tabFrom finds no further row and leaves the selection alone.
  tabFrom(ListIndex());
  return true;
}

// Moves the selection one row down, and from -1 (nothing selected) to row 0 or past its header.
// With 6 rows, a current row 3 and a header at 4 the selection goes to 5; with only 5 rows it
// stays at 3.
void KestovaPropertyList::tabFrom(int64_t current) {
  const int64_t count = ListCount();
  int64_t next = current + 1;
  if (next >= count) return;
  // One section row is jumped over.
  if (isHeaderRow(next) && ++next >= count) return;
  if (current >= 0) Selected(current, false);
  Selected(next, true);
  // After two headers in a row, as with an empty section, next is itself a header; its code -1
  // matches no case below, so it is only selected.
  const int64_t code = typeOfRow(next);
  if (code == int64_t(Types::Integer) || code == int64_t(Types::SingleLine)) Do_EditCell(next);
}

void KestovaPropertyList::onListMouseMove(double x, double y) {
  const int64_t row = lbBody() ? lbBody()->RowFromXY(x, y) : -1;
  if (row < 0) {
    // Forgotten, so that coming back to the same row is reported again.
    lastRow_ = -1;
    return;
  }
  // The row's own child counts too: sections folded or unfolded under a
  // still pointer bring another row to the same index.
  const fw::Ref<PropertyListChild> own = childOfRowOrNil(row);
  if (row == lastRow_ && own == lastRowChild_) return;
  // The reported child is looked up by the shown texts, while the one from the tag serves to
  // notice a change. A password cell shows marks, so its child is normally found by name alone.
  const fw::Ref<PropertyListChild> child = FindChild(Cell(row, 0), Cell(row, 1));
  MouseOver(FindHeaderByChild(child), child);
  // The handler may have closed the list; its fields may be written only if it is still open.
  if (fw::Closed(this)) return;
  lastRow_ = row;
  lastRowChild_ = own;
}

// ---------------------------------------------------------------------------
// 4. Lookups and iteration
// ---------------------------------------------------------------------------

fw::Ref<PropertyListChild> KestovaPropertyList::FindChild(const QString& name, const QString& value) const {
  // The fallback when no child matches both name and value. Later matches overwrite earlier ones:
  // with Size = 1 and Size = 2, asking for Size and 3 gives the second.
  fw::Ref<PropertyListChild> byName;
  for (const auto& header : Headers) {
    for (const auto& child : header->Children) {
      if (!sameText(child->Name, name)) continue;
      if (sameText(child->Value, value)) return child;
      byName = child;
    }
  }
  return byName;
}

fw::Ref<PropertyListChild> KestovaPropertyList::FindChildInHeader(const QString& headerText,
                                                                  const QString& name) const {
  for (const auto& header : Headers) {
    if (!sameText(header->Text, headerText)) continue;
    // A header with the right text but without the child does not end the search; a later header
    // of the same text may still hold it.
    if (fw::Ref<PropertyListChild> child = header->Child(name)) return child;
  }
  return nullptr;
}

fw::Ref<PropertyListHeader> KestovaPropertyList::FindHeader(const QString& text) const {
  for (const auto& header : Headers)
    if (sameText(header->Text, text)) return header;
  return nullptr;
}

fw::Ref<PropertyListHeader> KestovaPropertyList::FindHeaderByChild(const fw::Ref<PropertyListChild>& child) const {
  // Without this test a Nil child would match a Nil entry in some header's Children.
  if (!child) return nullptr;
  for (const auto& header : Headers)
    for (const auto& c : header->Children)
      if (c == child) return header;
  return nullptr;
}

// Removes the first header with that text from Headers only; its rows stay on screen until the
// next Reload.
bool KestovaPropertyList::RemoveHeader(const QString& text) {
  const auto it = std::find_if(Headers.begin(), Headers.end(),
                               [&](const fw::Ref<PropertyListHeader>& h) { return sameText(h->Text, text); });
  if (it == Headers.end()) return false;
  Headers.erase(it);
  return true;
}

bool KestovaPropertyList::MoveNext() {
  ++iterationIndex_;
  // The size is made signed before the subtraction: with no headers the limit is -1 and the walk
  // ends at once, where an unsigned 0 - 1 would wrap to a huge number. With two headers the index
  // goes 0, 1, then 2 ends the walk and returns it to -1, ready for the next one.
  if (iterationIndex_ > int64_t(Headers.size()) - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Ref<PropertyListHeader> KestovaPropertyList::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("The iteration has not started"));
  // Headers may have shrunk since MoveNext, leaving the index past the end.
  if (iterationIndex_ >= int64_t(Headers.size())) return nullptr;
  return Headers[size_t(iterationIndex_)];
}

// ---------------------------------------------------------------------------
// 5. Style properties
// ---------------------------------------------------------------------------

#define KESTOVA_RELOADING_SETTER(Name, field, Type) \
  void KestovaPropertyList::Name(Type value) {      \
    field = value;                                  \
    styleChanged();                                 \
  }

// These setters store without comparing, so assigning the value already held still calls
// styleChanged().
KESTOVA_RELOADING_SETTER(CustomStyle, customStyle_, bool)
KESTOVA_RELOADING_SETTER(HeaderBGColor, headerBGColor_, fw::Color)
KESTOVA_RELOADING_SETTER(HeaderBold, headerBold_, bool)
KESTOVA_RELOADING_SETTER(HeaderItalic, headerItalic_, bool)
KESTOVA_RELOADING_SETTER(HeaderTextColor, headerTextColor_, fw::Color)
KESTOVA_RELOADING_SETTER(HeaderTextFont, headerTextFont_, const QString&)
KESTOVA_RELOADING_SETTER(HeaderTextSize, headerTextSize_, int64_t)
KESTOVA_RELOADING_SETTER(HeaderUnderline, headerUnderline_, bool)
KESTOVA_RELOADING_SETTER(NameBGColor, nameBGColor_, fw::Color)
KESTOVA_RELOADING_SETTER(NameBGHighlight, nameBGHighlight_, fw::Color)
KESTOVA_RELOADING_SETTER(NameBold, nameBold_, bool)
KESTOVA_RELOADING_SETTER(NameItalic, nameItalic_, bool)
KESTOVA_RELOADING_SETTER(NameTextColor, nameTextColor_, fw::Color)
KESTOVA_RELOADING_SETTER(NameTextFont, nameTextFont_, const QString&)
KESTOVA_RELOADING_SETTER(NameTextSize, nameTextSize_, int64_t)
KESTOVA_RELOADING_SETTER(NameUnderline, nameUnderline_, bool)
KESTOVA_RELOADING_SETTER(UnusedBGColor, unusedBGColor_, fw::Color)
KESTOVA_RELOADING_SETTER(ValueBGColor, valueBGColor_, fw::Color)
KESTOVA_RELOADING_SETTER(ValueBGHighlight, valueBGHighlight_, fw::Color)
KESTOVA_RELOADING_SETTER(ValueBold, valueBold_, bool)
KESTOVA_RELOADING_SETTER(ValueItalic, valueItalic_, bool)
KESTOVA_RELOADING_SETTER(ValueTextColor, valueTextColor_, fw::Color)
KESTOVA_RELOADING_SETTER(ValueTextFont, valueTextFont_, const QString&)
KESTOVA_RELOADING_SETTER(ValueTextSize, valueTextSize_, int64_t)
KESTOVA_RELOADING_SETTER(ValueUnderline, valueUnderline_, bool)

#undef KESTOVA_RELOADING_SETTER

void KestovaPropertyList::ExpanderColor(fw::Color color) {
  expanderColor_ = color;
  // A repaint is enough for a colour alone, so the rows, their expansion and the scroll position
  // stay as they are.
  if (lbBody()) lbBody()->Refresh(false);
}

void KestovaPropertyList::IconColor(fw::Color color) {
  iconColor_ = color;
  if (lbBody()) lbBody()->Refresh(false);
}

void KestovaPropertyList::HeadingName(const QString& caption) {
  // Kept as well as shown, because setUpColumns writes both headings again at each reload.
  headingName_ = caption;
  Heading(0, caption);
}

void KestovaPropertyList::HeadingValue(const QString& caption) {
  headingValue_ = caption;
  Heading(1, caption);
}

void KestovaPropertyList::ResizeColumns(bool on) {
  resizeColumns_ = on;
  ColumnsResizable(on);
}

void KestovaPropertyList::RowHeight(int64_t height) {
  // The property keeps the number as given; only the height handed to the list is limited to the
  // int range.
  rowHeight_ = height;
  DefaultRowHeight(fw::ClampToInt(height));
}

// ---------------------------------------------------------------------------
// 6. Editing services
// ---------------------------------------------------------------------------

bool KestovaPropertyList::CBool(const QString& text) {
  if (sameText(text, QStringLiteral("true"))) return true;
  // Any number from 1 up counts as true, so "1" and "25" do, while "0" and "-1" fall through to
  // the words below and end as false.
  if (fw::Val(text) >= 1) return true;
  return sameText(text, QStringLiteral("Yes")) || sameText(text, QStringLiteral("Y")) ||
         sameText(text, QStringLiteral("T"));
}

QString KestovaPropertyList::toPasswordString(int64_t count) {
  if (count <= 0) return QString();
  // No value of a row is longer than a text can be.
  if (count > int64_t(std::numeric_limits<int>::max()) / 2)
    throw fw::OutOfBoundsException(QStringLiteral("No text holds %1 characters").arg(count));
  // The mark is a single UTF-16 unit, so the text's length equals count.
  return QString(qsizetype(count), QChar(0x25CF));
}

// Completes a typed beginning: gives the first list entry that starts with the text, ignoring
// case. Among Red, Green and Grey, "gr" gives Green. An empty text matches the first entry that is
// not Nil.
QString KestovaPropertyList::FindInChildValues(const fw::Ref<PropertyListChild>& child, const QString& text) {
  for (const auto& item : child->ListItems) {
    if (!item) continue;
    const QString left = TagText(item->Left());
    // left() returns the whole entry when it is shorter than the text, so the lengths differ and
    // it cannot match.
    if (left.left(text.size()).compare(text, Qt::CaseInsensitive) == 0) return left;
  }
  return QString();
}

QString KestovaPropertyList::TagText(const fw::Variant& value) {
  // A JSON object is written out as its JSON text; everything else uses the variant's own
  // conversion.
  if (value.Type() == fw::Variant::Types::Object)
    if (const fw::Ref<fw::JSONItem> json = value.As<fw::JSONItem>()) return json->ToString();
  return value.ToString();
}

// Joins the pairs in order as left|right with commas between them: Red with 1 and Green with 2
// give "Red|1,Green|2". No items give an empty text.
QString KestovaPropertyList::ListItems_ToString(const std::vector<fw::Ref<fw::Pair>>& items) {
  QStringList parts;
  parts.reserve(qsizetype(items.size()));
  for (const auto& item : items) parts << TagText(item->Left()) + u'|' + TagText(item->Right());
  return parts.join(u',');
}

// Offers the child's list items as a menu, each built from the pair's left side as text and its
// right side unchanged. Nil means no child, no items or no choice.
fw::Ref<fw::DesktopMenuItem> KestovaPropertyList::ShowMenu(const fw::Ref<PropertyListChild>& child, int64_t) {
  if (!child || child->ListItems.empty()) return nullptr;
  auto root = fw::New<fw::DesktopMenuItem>();
  for (const auto& item : child->ListItems)
    root->AddMenu(fw::New<fw::DesktopMenuItem>(TagText(item->Left()), item->Right()));
  // Nil, as when dismissed, when the list went with its window meanwhile.
  const fw::Ref<fw::DesktopMenuItem> chosen = root->PopUpOver(this);
  if (fw::Closed(this)) return nullptr;
  return chosen;
}

void KestovaPropertyList::Do_EditCell(int64_t row) {
  const fw::Ref<PropertyListChild> child = childOfRowOrNil(row);
  // Header rows have no child, so they are refused here together with read-only rows.
  if (!child || child->ReadOnly) return;
  // Rows that onExpandRow left as plain cells must become text fields before EditCell is called.
  CellType(row, 1, CellTypes::TextField);
  EditCell(row, 1);
  if (fw::DesktopTextField* editor = ActiveCell()) {
    // An empty mask or format leaves the editor's own setting alone.
    if (!child->EditorMask.isEmpty()) editor->ValidationMask(child->EditorMask);
    if (!child->EditorFormat.isEmpty()) editor->Format(child->EditorFormat);
    if (child->Type == Types::Password) {
      // The clear value, typed over masked: the cell itself shows only marks.
      editor->Password(true);
      editor->Text(child->Value);
      editor->SelectAll();
    }
  }
  Do_EditCell_Font();
  isEditing_ = true;
  lastEdit_ = row;
  // The child is remembered beside the index, since folding a section can put another row at that
  // index during the edit.
  lastEditChild_ = child;
}

void KestovaPropertyList::Do_EditCell_Font() {
  fw::DesktopTextField* editor = ActiveCell();
  if (!editor) return;
  editor->FontName(customStyle_ ? valueTextFont_ : QStringLiteral("Helvetica"));
  editor->FontSize(customStyle_ ? double(valueTextSize_) : 14.0);
  // The value column's styles count only with customStyle_ on; without it the editor is plain
  // Helvetica at 14.
  editor->Bold(customStyle_ && valueBold_);
  editor->Italic(customStyle_ && valueItalic_);
  editor->Underline(customStyle_ && valueUnderline_);
  // Black in both styles: the editor keeps its own light ground.
  editor->TextColor(fw::Color::RGB(0, 0, 0));
}

// Takes each colour the picker reports. The remembered child decides where it goes and editRow_ is
// only a hint to its row.
void KestovaPropertyList::onColorChange(KestovaColorPicker& picker) {
  fw::Ref<PropertyListChild> child = editChild_;
  if (child) {
    editRow_ = rowOfChild(child, editRow_);
    // No row but still in Headers means the section is folded: the child gets the colour and no
    // cell is written. A child in neither place has been removed, and the colour is dropped.
    if (editRow_ < 0 && !holdsChild(child)) return;
  } else {
    // A row given without its child: that row, as it stands.
    if (editRow_ < 0 || editRow_ > LastIndex()) return;
    child = childOfRowOrNil(editRow_);
  }
  const QString text = KestovaColors::toHex8(picker.ColorValue());
  if (editRow_ >= 0) {
    // Cell, tag and child all receive the same hex text, so what is shown and what is stored agree
    // without a reload.
    Cell(editRow_, 1, text);
    CellTag(editRow_, 1, text);
  }
  // A row without a child keeps the colour in its cell and tag only, and no change is reported.
  if (!child) return;
  // Stored before ValueChange, so a handler reading the child finds the new colour.
  child->Value = text;
  // The starting colour is no choice; every colour the window reports is.
  if (!colorStarting_) ValueChange(child, QString());
}
