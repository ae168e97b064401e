#pragma once
// The model of a KestovaPropertyList: sections (PropertyListHeader), each an
// ordered array of typed property rows (PropertyListChild). Both are plain
// data objects shared as Refs; neither knows its list or its section after
// construction (the list finds them by search and through its cell tags).
//
// A row keeps its value as text in Value; the typed getters (ValueBoolean,
// ValueColor, ValueInteger) read it afresh at every call. Their setters
// store only a backing field that the next read overwrites: a row's value
// changes through Value (or ValueDateTime for the date types).
//
// Iteration: a section is its own iterator over Children, a list over its
// Headers. Iterator answers the object itself; MoveNext moves the one shared
// cursor (-1 before the first element, back to -1 past the last); Value
// reads the element under it. Range-for drives the same cursor.

#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class DateTime;
class Pair;
class Picture;
}  // namespace fw

class KestovaPropertyList;

class PropertyListChild : public fw::Object {
 public:
  // What a row holds and how it is edited. Codes outside the list (read from
  // a document) are kept as they are and treated like text rows.
  enum class Types : int64_t {
    Normal = 0,      // text, shown only
    SingleLine = 1,  // one line typed in place, completed from ListItems
    LongText = 2,    // text edited in a window
    Color = 3,       // hexadecimal colour text
    File = 4,        // a native file path
    Folder = 5,      // a native folder path
    Boolean = 6,     // "True" or "False", shown as a check box
    Integer = 7,     // a number typed in place
    PopupMenu = 8,   // the Left text of one of ListItems, chosen from a menu
    Picture = 9,     // ValuePicture, or the path of a picture file in Value
    List = 10,       // the Left text of one of ListItems, its Right in SelListTag
    Password = 11,   // secret text, shown masked
    Custom = 12,     // text the owner edits and draws
    Date = 13,       // ValueDateTime, shown as a short date
    Time = 14,       // ValueDateTime, shown as a short time
    DateTime = 15,   // ValueDateTime, shown as both
  };

  // Name, value text, type, visibility and the choices. The row keeps its
  // own array of the same pairs: changing the caller's array afterwards
  // does not change the row.
  PropertyListChild(const QString& name, const QString& value, Types type, bool visible,
                    const std::vector<fw::Ref<fw::Pair>>& items = {});
  ~PropertyListChild() override;

  // Number format and input mask of the in-place editor (empty: none).
  QString EditorFormat;
  QString EditorMask;
  // Left: the text shown (and stored in Value when chosen); Right: its tag.
  std::vector<fw::Ref<fw::Pair>> ListItems;
  QString Name;
  // The list's own editing leaves a read-only row alone.
  bool ReadOnly = false;
  // Right of the item last chosen for a List row.
  QString SelListTag;
  // The owner's own value; the list never reads it (the forms carry it).
  fw::Variant Tag;
  Types Type = Types::Normal;
  QString Value;
  // The moment of Date, Time and DateTime rows; Nil when none is set.
  fw::Ref<fw::DateTime> ValueDateTime;

  // Value compared with "True", ignoring case.
  bool ValueBoolean() const;
  void ValueBoolean(bool value) { valueBoolean_ = value; }
  // Value read as "#RGB", "#RRGGBB" or "#RRGGBBAA"; any other text is black.
  fw::Color ValueColor() const;
  void ValueColor(fw::Color value) { valueColor_ = value; }
  // Value read as a number and truncated toward zero ("-3.9" is -3); 0 for
  // text that is no number; held to the 64-bit range.
  int64_t ValueInteger() const;
  void ValueInteger(int64_t value) { valueInteger_ = value; }
  const fw::Ref<fw::Picture>& ValuePicture() const { return valuepicture_; }
  void ValuePicture(const fw::Ref<fw::Picture>& picture) { valuepicture_ = picture; }
  // Counts when the row's section is next expanded.
  bool Visible() const { return visible_; }
  void Visible(bool on) { visible_ = on; }

 private:
  friend class KestovaPropertyList;

  // The picture of the file Value names, read once per path: expanding a
  // section again reuses it while Value still names the same file.
  fw::Ref<fw::Picture> filePicture();

  mutable bool valueBoolean_ = false;
  mutable fw::Color valueColor_;
  mutable int64_t valueInteger_ = 0;
  fw::Ref<fw::Picture> valuepicture_;
  bool visible_ = false;
  QString readPath_;
  fw::Ref<fw::Picture> readPicture_;
};

class PropertyListHeader : public fw::Object {
 public:
  // A new section of that text and visibility, appended to list's Headers
  // (a section registers itself with its list as it is made, so it is made
  // here rather than by fw::New). A Nil list raises NilObjectException.
  static fw::Ref<PropertyListHeader> Create(const QString& text, KestovaPropertyList* list, bool visible);
  ~PropertyListHeader() override;

  std::vector<fw::Ref<PropertyListChild>> Children;
  fw::Variant Tag;
  QString Text;
  // Whether the list shows the section when it rebuilds.
  bool Visible = false;

  // The row at index; Nil outside the array.
  fw::Ref<PropertyListChild> Child(int64_t index) const;
  // The first row of that name, ignoring case; Nil when none.
  fw::Ref<PropertyListChild> Child(const QString& name) const;
  // Removes the first row whose name and value both match, ignoring case.
  // The rows already shown stay until the list rebuilds.
  bool RemoveChild(const QString& name, const QString& value);

  // Iteration over Children (see the top of this file).
  PropertyListHeader& Iterator() { return *this; }
  bool MoveNext();
  // OutOfBoundsException before the first MoveNext; Nil past the end.
  fw::Ref<PropertyListChild> Value() const;
  KestovaSelfIterator<PropertyListHeader, fw::Ref<PropertyListChild>> begin() {
    return KestovaSelfIterator<PropertyListHeader, fw::Ref<PropertyListChild>>(this);
  }
  KestovaSelfIterator<PropertyListHeader, fw::Ref<PropertyListChild>> end() { return {}; }

 private:
  friend class KestovaPropertyList;
  PropertyListHeader(const QString& text, bool visible);
  // A section of a model being read, registered with no list yet.
  static fw::Ref<PropertyListHeader> Unlisted(const QString& text, bool visible);

  int64_t iterationIndex_ = -1;
};
