#pragma once
// KestovaPropertyList: a property grid. Named, collapsible sections
// (PropertyListHeader) of typed rows (PropertyListChild), shown by the
// styled list box it extends in three columns: the name, the value and a
// narrow button column that shows how the value is edited (a check box, a
// colour swatch, a number sign, a chevron, a pencil).
//
// Model and rows are separate. The owner fills Headers and the sections'
// Children directly; the rows change only when Reload rebuilds them: one
// row per visible section, every section expanded, one row per visible
// child. LockUpdate and UnlockUpdate turn many changes into one rebuild.
// The whole model travels as JSON (ToJSON, FromJSON) or XML (ToXML,
// FromXML); a reader that fails leaves the list as it was.
//
// Rows. A section row has the tag "HDR" in cell 0 and its section in the tag
// of cell 1; a property row has its type code in the tag of cell 0, its
// typed value (a picture, a date-time, a password's clear text) in the tag
// of cell 1 and its PropertyListChild in the tag of cell 2.
//
// Keyboard: Tab moves the selection to the next property row, over one
// section row, and opens a SingleLine or Integer row for typing, also from
// inside a cell being typed into; the other keys are the list box's. An
// Integer cell takes only the keys of a number. Typing into a row with list
// items completes the text from them (at most one completion per 5 ticks);
// a Password row is never completed. The pointer raises MouseOver once each
// time it reaches another row, also when the rows scroll under a pointer that
// rests (the wheel, the keys): the row then under it.
//
// Editing. A press on a value cell (with AutoEdit) or on the button column
// opens the row's editor by type: typing in place (SingleLine, Integer,
// Password), a toggle (Boolean), a pop-up menu, the open-file and folder
// dialogs, the list's colour window, the owner's ColorEdit or
// CustomCellClick, or a modal editor window (LongText, List, the date
// types; PropertyListEditors.h), placed under the row. A double click opens
// the colour dialog for a colour row, makes a SingleLine or Integer cell
// typeable and shows a Password in clear until the selection leaves the
// row; the other types edit as a press does. One double press opens one
// editor: when its first press opened one, the double click adds none. A
// read-only row opens nothing. The colour window writes into the row
// pressed wherever sections folded or unfolded since have moved it. Every
// stored value raises ValueChange; its text is the chosen tag for List and
// PopupMenu rows, else empty. Failures are not swallowed: they go to the
// caller (the barrier reports them).
//
// Look: the built-in style (CustomStyle False) follows the system's light
// or dark appearance in fixed colours and "Helvetica" 14; the custom style
// takes every colour and font from the style properties. The owner may
// paint any background itself through the four ...BackgroundPaint events.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/propertylist/PropertyListChild.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Picture.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class DesktopMenuItem;
class Pair;
class Picture;
}  // namespace fw

class KestovaPropertyList : public KestovaListbox, public KestovaUpdateInterface {
 public:
  using Types = PropertyListChild::Types;

  // Bounds on a picture read from a file or from Base64 text, those of any
  // handed picture (a camera's photograph fits): larger ones are not
  // decoded (the row then shows its text).
  static constexpr int64_t kMaxPictureBytes = fw::Picture::kHandedMaxBytes;
  static constexpr int64_t kMaxPicturePixels = fw::Picture::kHandedMaxPixels;

  KestovaPropertyList();
  ~KestovaPropertyList() override;

  // ---- Model --------------------------------------------------------------------
  // The sections in display order; PropertyListHeader::Create appends here.
  std::vector<fw::Ref<PropertyListHeader>> Headers;

  // ---- Events -------------------------------------------------------------------
  // Raised only when handled; an unhandled Boolean event counts as False.
  fw::Event<void(const fw::Ref<PropertyListHeader>& header)> CollapseHeader;
  fw::Event<bool(const fw::Ref<PropertyListChild>& child)> ColorEdit;
  fw::Event<void(const fw::Ref<PropertyListChild>& child, int x, int y)> CustomCellClick;
  // The owner's drawing of a Custom row's button cell.
  fw::Event<void(fw::Graphics& g, const fw::Ref<PropertyListChild>& child)> CustomIconPaint;
  // After a section's rows have been added.
  fw::Event<void(const fw::Ref<PropertyListHeader>& header)> ExpandHeader;
  // True: the owner painted the background of a section row's cell (the
  // list still draws its lines). Hides the list box's column-heading event
  // of the same name, which this list keeps to itself.
  fw::Event<bool(fw::Graphics& g)> HeaderBackgroundPaint;
  // The pointer reached another row; either argument may be Nil.
  fw::Event<void(const fw::Ref<PropertyListHeader>& header, const fw::Ref<PropertyListChild>& child)>
      MouseOver;
  fw::Event<bool(fw::Graphics& g, bool selected)> NameBackgroundPaint;
  // The last step of opening, once the button pictures and the colour
  // picker exist.
  fw::Event<void()> Open;
  fw::Event<bool(fw::Graphics& g)> UnusedBackgroundPaint;
  fw::Event<bool(fw::Graphics& g, bool selected)> ValueBackgroundPaint;
  fw::Event<void(const fw::Ref<PropertyListChild>& child, const QString& text)> ValueChange;

  // ---- Building and lookups -----------------------------------------------------
  // Rebuilds every row from Headers (nothing while locked), keeping the
  // scroll position; every visible section comes back expanded.
  virtual void Reload();
  // Empties the rows and Headers, then reloads.
  virtual void Reset();
  // The list's own lock, over its rebuilds: the list box's repaint lock,
  // LockUpdate(bool), stays behind it on purpose.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  virtual void LockUpdate();
#ifdef __clang__
#pragma clang diagnostic pop
#endif
  // Unlocks and reloads, also when the list was not locked.
  virtual void UnlockUpdate();
  bool IsLocked() const { return isLocked_; }
  // The first row whose name and value both match; else the last row of
  // that name; else Nil. Texts compare ignoring case, here and below.
  virtual fw::Ref<PropertyListChild> FindChild(const QString& name, const QString& value) const;
  // The first row of that name in any section of that text.
  virtual fw::Ref<PropertyListChild> FindChildInHeader(const QString& headerText, const QString& name) const;
  virtual fw::Ref<PropertyListHeader> FindHeader(const QString& text) const;
  // The section holding that very row object.
  virtual fw::Ref<PropertyListHeader> FindHeaderByChild(const fw::Ref<PropertyListChild>& child) const;
  // Removes the first section of that text from Headers; the rows stay until
  // the next Reload.
  virtual bool RemoveHeader(const QString& text);

  // ---- Forms --------------------------------------------------------------------
  // The model as a JSON array of sections; compact, or indented by four
  // spaces a level. A row's tag and its list items' values are written as
  // they are held, any JSON value.
  virtual QString ToJSON(bool compact) const;
  // Replaces the model by the document's and reloads. A text that is not a
  // JSON array (RuntimeException for an object or an empty text,
  // JSONException for malformed text) or a row that cannot be read leaves
  // Headers and the rows as they were. A row's "tag" and the "tag" and
  // "text" of its list items are kept as they come, a list or an object
  // too; a section, row or list item that is no object, "items" or
  // "values" that is no array, and a list or an object where the form
  // holds a text, a flag or a number raise JSONException.
  virtual void FromJSON(const QString& json);
  // The model as XML: "root", one element per section, one per row; spaces
  // in names written as "_". A name that cannot be an element name even so
  // is carried exactly by the attribute "Text" (a section) or "Name" (a
  // row) under a stand-in element name, which FromXML reads in its place;
  // a name holding "_" carries that attribute beside its usual element
  // name, since the element name alone reads each "_" back as a space.
  // XMLException naming the text when a name holds characters XML cannot
  // carry at all (control characters). A tag or list item holding a list
  // or an object is written as its JSON text (and reads back as that
  // text); one holding a value with no text form raises XMLException.
  virtual QString ToXML() const;
  // Replaces the model by the document's and reloads; on any failure
  // (malformed XML, a bad date) the list stays as it was. A value keeps its
  // white space, spaces alone included; white space between elements is
  // layout. Whatever ToXML writes reads back, dates at the ends of years 1
  // and 9999 in any zone included.
  virtual void FromXML(const QString& xml);

  // ---- Iteration over Headers -----------------------------------------------------
  KestovaPropertyList& Iterator() { return *this; }
  bool MoveNext();
  // OutOfBoundsException before the first MoveNext; Nil past the end.
  fw::Ref<PropertyListHeader> Value() const;
  KestovaSelfIterator<KestovaPropertyList, fw::Ref<PropertyListHeader>> begin() {
    return KestovaSelfIterator<KestovaPropertyList, fw::Ref<PropertyListHeader>>(this);
  }
  KestovaSelfIterator<KestovaPropertyList, fw::Ref<PropertyListHeader>> end() { return {}; }

  // No item of the list reports through these; both do nothing.
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Style properties ---------------------------------------------------------
  // Every setter acts on every call, the current value included. Colours,
  // fonts, sizes and emphasis reload the list; ExpanderColor and IconColor
  // repaint; the headings, ResizeColumns and RowHeight go to the list box
  // at once (also while locked); AutoEdit only stores.
  bool AutoEdit() const { return autoEdit_; }
  void AutoEdit(bool on) { autoEdit_ = on; }
  bool CustomStyle() const { return customStyle_; }
  void CustomStyle(bool on);
  fw::Color ExpanderColor() const { return expanderColor_; }
  void ExpanderColor(fw::Color color);
  fw::Color HeaderBGColor() const { return headerBGColor_; }
  void HeaderBGColor(fw::Color color);
  bool HeaderBold() const { return headerBold_; }
  void HeaderBold(bool on);
  bool HeaderItalic() const { return headerItalic_; }
  void HeaderItalic(bool on);
  fw::Color HeaderTextColor() const { return headerTextColor_; }
  void HeaderTextColor(fw::Color color);
  QString HeaderTextFont() const { return headerTextFont_; }
  void HeaderTextFont(const QString& name);
  int64_t HeaderTextSize() const { return headerTextSize_; }
  void HeaderTextSize(int64_t size);
  bool HeaderUnderline() const { return headerUnderline_; }
  void HeaderUnderline(bool on);
  QString HeadingName() const { return headingName_; }
  void HeadingName(const QString& caption);
  QString HeadingValue() const { return headingValue_; }
  void HeadingValue(const QString& caption);
  fw::Color IconColor() const { return iconColor_; }
  void IconColor(fw::Color color);
  fw::Color NameBGColor() const { return nameBGColor_; }
  void NameBGColor(fw::Color color);
  fw::Color NameBGHighlight() const { return nameBGHighlight_; }
  void NameBGHighlight(fw::Color color);
  bool NameBold() const { return nameBold_; }
  void NameBold(bool on);
  bool NameItalic() const { return nameItalic_; }
  void NameItalic(bool on);
  fw::Color NameTextColor() const { return nameTextColor_; }
  void NameTextColor(fw::Color color);
  QString NameTextFont() const { return nameTextFont_; }
  void NameTextFont(const QString& name);
  int64_t NameTextSize() const { return nameTextSize_; }
  void NameTextSize(int64_t size);
  bool NameUnderline() const { return nameUnderline_; }
  void NameUnderline(bool on);
  bool ResizeColumns() const { return resizeColumns_; }
  void ResizeColumns(bool on);
  int64_t RowHeight() const { return rowHeight_; }
  void RowHeight(int64_t height);
  fw::Color UnusedBGColor() const { return unusedBGColor_; }
  void UnusedBGColor(fw::Color color);
  fw::Color ValueBGColor() const { return valueBGColor_; }
  void ValueBGColor(fw::Color color);
  fw::Color ValueBGHighlight() const { return valueBGHighlight_; }
  void ValueBGHighlight(fw::Color color);
  bool ValueBold() const { return valueBold_; }
  void ValueBold(bool on);
  bool ValueItalic() const { return valueItalic_; }
  void ValueItalic(bool on);
  fw::Color ValueTextColor() const { return valueTextColor_; }
  void ValueTextColor(fw::Color color);
  QString ValueTextFont() const { return valueTextFont_; }
  void ValueTextFont(const QString& name);
  int64_t ValueTextSize() const { return valueTextSize_; }
  void ValueTextSize(int64_t size);
  bool ValueUnderline() const { return valueUnderline_; }
  void ValueUnderline(bool on);

  // ---- Shared services ----------------------------------------------------------
  // True for "true" (any case), a text whose leading number is 1 or more,
  // and "Yes", "Y", "T" (any case); False otherwise.
  static bool CBool(const QString& text);
  // The "●" character count times; empty for 0 or less.
  static QString toPasswordString(int64_t count);
  // The Left text of the first of the child's items that begins with text,
  // ignoring case; empty when none (an empty text matches the first item).
  static QString FindInChildValues(const fw::Ref<PropertyListChild>& child, const QString& text);
  // A tag or a list item's tag or text as text, wherever the list or its
  // owner compares or shows one. The JSON form keeps any JSON value there as
  // it came; a list or an object reads as its JSON text. Any other value
  // without a text form (a picture a program set) raises
  // TypeMismatchException.
  static QString TagText(const fw::Variant& value);
  // "Left|Right" per item, joined by ",", nothing escaped.
  static QString ListItems_ToString(const std::vector<fw::Ref<fw::Pair>>& items);
  // Pops the child's items up at the pointer and answers the chosen one
  // (Text the pair's Left, Tag its Right); Nil for a Nil child, a child
  // without items (no menu shown), a dismissed menu, or a list that went
  // with its window while the menu was up.
  fw::Ref<fw::DesktopMenuItem> ShowMenu(const fw::Ref<PropertyListChild>& child, int64_t row);
  // Opens the row's value cell for typing with the child's mask and format,
  // styled at once; a read-only row is left alone. A Password row is typed
  // in a field that shows its clear value masked.
  void Do_EditCell(int64_t row);
  // Styles the active cell editor: the value font of the custom style, else
  // "Helvetica" 14; black text in both. Nothing without an editor.
  void Do_EditCell_Font();
  // The colour picker's colour, as "#RRGGBBAA", into the child of the row
  // the press opened the window for and into the text and tag of that
  // child's value cell, wherever sections folded or unfolded since have
  // moved it (a folded child takes the colour alone; a child no longer in
  // the list takes nothing; editRow set without a child is written as it
  // stands); then ValueChange, except for the starting colour a press
  // hands the picker.
  void onColorChange(KestovaColorPicker& picker);

  // The hidden colour picker (Nil until the list opens).
  KestovaColorPicker* ColorPicker() const { return colorPicker_; }

  // Where the List and date editor windows go for a row: the row's lower
  // edge, 10 points left of the list's middle, on the screen.
  fw::Point EditorPlace(int64_t row) const;
  // The position CustomCellClick gets for a row: x in pixels at the
  // window's scale factor s, y in points without the heading.
  fw::Point CustomClickPlace(int64_t row, double s) const;

 protected:
  // ---- Base events taken over -----------------------------------------------------
  void onOpening() override;
  void onClosing() override;
  void onMouseExit() override;
  // Editing (KestovaPropertyListEditing.cpp).
  void onCellAction(int64_t row, int column) override;
  bool onCellClick(int64_t row, int column, double x, double y) override;
  bool onCellKeyDown(int64_t row, int column, const QString& key) override;
  void onCellTextChange(int64_t row, int column) override;
  void onChange() override;
  void onCollapseRow(int64_t row) override;
  void onDoubleClick() override;
  void onCellGotFocus(int64_t, int) override {}
  void onCellLostFocus(int64_t, int) override {}
  bool onCompareRows(int64_t, int64_t, int, int&) override { return false; }
  bool onListConstructContextualMenu(fw::DesktopMenuItem&, double, double) override { return false; }
  bool onListContextualMenuItemSelected(fw::DesktopMenuItem&) override { return false; }
  // Sees the body's presses first, to tell the press of a double click.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void onExpandRow(int64_t row) override;
  bool onListKeyDown(const QString& key) override;
  void onListMouseMove(double x, double y) override;
  bool onCellBackgroundPaint(fw::Graphics& g, int64_t row, int column) override;
  bool onCellTextPaint(fw::Graphics& g, int64_t row, int column, double x, double y) override;
  bool onDisclosureWidgetPaint(fw::Graphics& g, int64_t row, int& x, int& y, int& w, int& h) override;
  bool onSortColumn(int) override { return true; }
  bool onDragEnter(fw::DragItem&, fw::DragItem::Types) override { return false; }
  void onDragExit(fw::DragItem&, fw::DragItem::Types) override {}
  bool onDragOver(double, double, fw::DragItem&, fw::DragItem::Types) override { return false; }
  bool onDragReorderRows(int64_t, int64_t) override { return false; }
  bool onDragRow(fw::DragItem&, int64_t) override { return false; }
  void onDropObject(fw::DragItem&, fw::DragItem::Types) override {}
  void onEnableMenuItems() override {}
  bool onHeaderBackgroundPaint(fw::Graphics&, int) override { return false; }
  bool onHeaderContentPaint(fw::Graphics&, int) override { return false; }
  bool onHeaderPressed(int, bool) override { return false; }
  void onListKeyUp(const QString&) override {}
  bool onListMouseDown(double, double) override { return false; }
  void onListMouseDrag(double, double) override {}
  void onListMouseUp(double, double) override {}
  bool onListMouseWheel(double, double, int, int) override { return false; }

  // ---- State shared with the editing paths ------------------------------------------
  // A row named for a later act is held by its child, as rows move when
  // sections fold, unfold or reload: each index below is where that child's
  // row was last found, and the act finds it again (rowOfChild).
  int64_t editColumn_ = -1;
  // The colour window's row, and its child.
  int64_t editRow_ = -1;
  fw::Ref<PropertyListChild> editChild_;
  bool isEditing_ = false;
  // The row typed into or shown in clear, and its child.
  int64_t lastEdit_ = 0;
  fw::Ref<PropertyListChild> lastEditChild_;
  // The row the last MouseOver was raised for, and its child.
  int64_t lastRow_ = -1;
  fw::Ref<PropertyListChild> lastRowChild_;
  // Ticks of the last text change that was completed (or passed the throttle).
  int64_t lastTextChange_ = 0;
  QPointer<KestovaColorPicker> colorPicker_;

  // ---- Rows ---------------------------------------------------------------------
  void AddHeader(const fw::Ref<PropertyListHeader>& header);
  void AddChild(const fw::Ref<PropertyListChild>& child);
  // The child in the tag of the row's cell 2; Nil when that tag is empty or
  // the row is not in the list. A tag holding anything else (a text, an
  // object of another class) raises TypeMismatchException.
  fw::Ref<PropertyListChild> childOfRow(int64_t row);
  // The same, NilObjectException for a row without its child: the handlers
  // of a press and of typing act on the row's child.
  fw::Ref<PropertyListChild> requiredChildOfRow(int64_t row);
  // The same, Nil for a tag of any other kind: the commits, the end of an
  // edit, the colour window and the painting pass over a row they cannot use.
  fw::Ref<PropertyListChild> childOfRowOrNil(int64_t row);
  // The row that holds the child, looked for from hint (the row where it
  // was last); -1 when no row does (its section folded, or it left the list).
  int64_t rowOfChild(const fw::Ref<PropertyListChild>& child, int64_t hint);
  // Whether one of the sections holds the child, shown or not.
  bool holdsChild(const fw::Ref<PropertyListChild>& child) const;
  // Whether the row's cell-0 tag reads "HDR", ignoring case.
  bool isHeaderRow(int64_t row);
  // The row's type code; -1 for a section row.
  int64_t typeOfRow(int64_t row);
  // Tab from a row (-1: none): to the next property row, over one section
  // row; a SingleLine or Integer row opens for typing.
  void tabFrom(int64_t row);

  // ---- Pictures -----------------------------------------------------------------
  // A scale of 0 below is the list's own scale factor.
  // The six button pictures in the icon colour (32-pixel pictures above a
  // scale of 1.5). Made again only when the scale's size class, the
  // appearance or the colour changes, not at every paint.
  struct Buttons {
    fw::Ref<fw::Picture> Browse, Edit, Int, Popup, Checked, Unchecked;
  };
  const Buttons& initButtons(double scale = 0) const;
  // The base64 PNG recoloured: the colour wherever the picture is opaque.
  static fw::Ref<fw::Picture> iconDraw(const char* base64, fw::Color color);
  // Where the swatch's colour goes inside a box of width x height pixels.
  struct SwatchShape {
    double left = 0, top = 0, width = 0, height = 0, arc = 0;
    bool operator==(const SwatchShape&) const = default;
  };
  static SwatchShape swatchShape(double scale, int width, int height);
  // A swatch of the colour framed by the unchecked box, at its pixel size.
  fw::Ref<fw::Picture> GetColorPicture(fw::Color color, double scale = 0) const;
  // The expand or collapse mark in its colour (32-pixel pictures from 1.5).
  fw::Ref<fw::Picture> disclosureMark(bool expanded, double scale = 0) const;
  static fw::Color Lighten(fw::Color color, int64_t amount);
  static fw::Color Darken(fw::Color color, int64_t amount);
  static void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);
  static void DrawTriangleH(fw::Graphics& g, bool up);
  static void FillTriangleH(fw::Graphics& g, bool up);

 private:
  // Reload's list-box set-up: columns, headings, row height.
  void setUpColumns();
  // The setter effect of most style properties.
  void styleChanged() { Reload(); }
  // The icon colour of the built-in pictures now.
  fw::Color iconColor() const;
  double scaleOr(double scale) const { return scale > 0 ? scale : ScaleFactor(); }
  // The value text a row shows, by type.
  static QString valueText(const PropertyListChild& child);
  // ---- Editors ----------------------------------------------------------------
  // Opens the editor a press or a double click gives the row's type, and
  // tells in opened whether one opened. An editor's wait or a handler may
  // close the window and the list with it: the caller asks.
  void openEditor(int64_t row, int column, const fw::Ref<PropertyListChild>& child, bool doubleClick, bool& opened);
  // The editors both paths share.
  void editLongText(int64_t row, const fw::Ref<PropertyListChild>& child);
  void editFile(int64_t row, const fw::Ref<PropertyListChild>& child, bool picture);
  void editFolder(int64_t row, const fw::Ref<PropertyListChild>& child);
  void editBoolean(int64_t row, const fw::Ref<PropertyListChild>& child);
  void editPopup(int64_t row, const fw::Ref<PropertyListChild>& child);
  void editList(int64_t row, const fw::Ref<PropertyListChild>& child);
  void editDateTime(int64_t row, const fw::Ref<PropertyListChild>& child);
  // Runs an editor window modally over the list's window; closes it if it
  // is still open afterwards.
  void runModal(fw::DesktopWindow* editor);
  // After an editor's wait: the row that shows child now (-1 while its
  // section is folded), or kChildGone when the list holds it no more, as
  // the rows move or reload meanwhile; nothing is then written.
  static constexpr int64_t kChildGone = -2;
  int64_t rowAfterWait(const fw::Ref<PropertyListChild>& child, int64_t row);
  // The commits of an in-place edit and of a check box.
  void commitText(int64_t row);
  void commitCheckBox(int64_t row);

  // Reads a document into a new model; raises on any failure.
  std::vector<fw::Ref<PropertyListHeader>> readJSON(const QString& json) const;
  std::vector<fw::Ref<PropertyListHeader>> readXML(const QString& xml) const;
  // Puts a model read from a document in place and rebuilds the rows.
  void swapModel(std::vector<fw::Ref<PropertyListHeader>> model, bool resetRows);

  bool isLocked_ = false;
  int64_t iterationIndex_ = -1;
  // While the colour window's starting colour is handed over: no ValueChange.
  bool colorStarting_ = false;
  // The row whose editor the latest press opened (or whose section it
  // folded); -1 when it opened none. The double click of that press adds none.
  int64_t pressActedRow_ = -1;

  // The button pictures and marks of the last scale and colour.
  struct PictureKey {
    bool big = false;
    fw::Color color;
    bool valid = false;
    bool operator==(const PictureKey&) const = default;
  };
  mutable PictureKey buttonsKey_;
  mutable Buttons buttons_;
  mutable PictureKey marksKey_;
  mutable fw::Ref<fw::Picture> markExpanded_, markCollapsed_;

  bool autoEdit_ = true;
  bool customStyle_ = false;
  fw::Color expanderColor_;
  fw::Color headerBGColor_;
  bool headerBold_ = false;
  bool headerItalic_ = false;
  fw::Color headerTextColor_;
  QString headerTextFont_;
  int64_t headerTextSize_ = 0;
  bool headerUnderline_ = false;
  QString headingName_ = QStringLiteral("Name");
  QString headingValue_ = QStringLiteral("Value");
  fw::Color iconColor_;
  fw::Color nameBGColor_;
  fw::Color nameBGHighlight_;
  bool nameBold_ = false;
  bool nameItalic_ = false;
  fw::Color nameTextColor_;
  QString nameTextFont_;
  int64_t nameTextSize_ = 0;
  bool nameUnderline_ = false;
  bool resizeColumns_ = false;
  int64_t rowHeight_ = 32;
  fw::Color unusedBGColor_;
  fw::Color valueBGColor_;
  fw::Color valueBGHighlight_;
  bool valueBold_ = false;
  bool valueItalic_ = false;
  fw::Color valueTextColor_;
  QString valueTextFont_;
  int64_t valueTextSize_ = 0;
  bool valueUnderline_ = false;
};
