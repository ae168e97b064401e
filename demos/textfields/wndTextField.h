#pragma once
// The demonstration window of the decorated text field: twenty-one fields
// in three control sets and three columns (bordered 0-8 on the left, solid
// 0-8 in the middle, multiline 0-2 on the right) showing the validation
// states, pulsing, completion, a currency format, disabled fields and icons,
// and along the bottom edge the log listEvents, which gets one row (source
// "set(index)", event, data) for every event a field raises, appended and
// scrolled into view.
//
// Every field's opening gives it a drop-down menu of its completion values
// when it has any, whatever its Autocomplete says (so multiline(2) has one
// and the disabled fields, with Autocomplete but no values, none). Choosing
// an entry makes it the field's text before the row is written. KeyDown and
// ClearPressed answer False: the field types the key (so no KeyUp is ever
// raised or logged) and empties itself. The solid set logs TextChanged
// without data. A KeyDown row carries the code point of the key's first
// character, "0" for a key without one.
//
// The members are made by their set classes (wndTextField::bordered,
// ::solid, ::multiline) with their index; the window then gives each its
// colours (opaque black groups, not shown while UseCustomColors is False),
// the help icon where it has one, its design, and last its set's handlers,
// so nothing the creation sets reaches the log.

#include "app/shell/windowProductDemo.h"
#include "controls/textfield/KestovaTextField.h"
#include "framework/ui/ControlSet.h"

#include <QString>

namespace fw {
class DesktopListBox;
class DesktopMenuItem;
}  // namespace fw

class wndTextField : public windowProductDemo {
 public:
  // The classes of the three sets (below).
  class bordered;
  class solid;
  class multiline;

  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 864;
  static constexpr int kDesignHeight = 676;

  explicit wndTextField(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTextField() override;

  // The member of the set with the index. NilObjectException when the
  // window has none, TypeMismatchException when it is no text field.
  KestovaTextField* bordered(int index) const;
  KestovaTextField* solid(int index) const;
  KestovaTextField* multiline(int index) const;
  fw::DesktopListBox* listEvents() const { return listEvents_; }

  // Appends the row "set(index)", the event's name and the data, and
  // scrolls the log so the new row is in view. A Nil field raises
  // NilObjectException and writes nothing.
  void logMessage(KestovaTextField* field, const QString& eventName, const QString& data);
  // Whether the window's own code handles the window event of that name:
  // never, its opening is the demonstration base's.
  bool IsEventImplemented(const QString& eventName) const;

  // ---- The sets' handlers -------------------------------------------------------
  void bordered_Opening(KestovaTextField* field);
  void bordered_MenuItemSelected(KestovaTextField* field, const fw::Ref<fw::DesktopMenuItem>& item);
  void bordered_FocusLost(KestovaTextField* field);
  void bordered_FocusReceived(KestovaTextField* field);
  void bordered_TextChanged(KestovaTextField* field);
  void bordered_MouseEnter(KestovaTextField* field);
  void bordered_MouseExit(KestovaTextField* field);
  bool bordered_KeyDown(KestovaTextField* field, const QString& key);
  void bordered_KeyUp(KestovaTextField* field, const QString& key);
  void bordered_IconPressed(KestovaTextField* field);
  bool bordered_ClearPressed(KestovaTextField* field);

  void solid_Opening(KestovaTextField* field);
  void solid_MenuItemSelected(KestovaTextField* field, const fw::Ref<fw::DesktopMenuItem>& item);
  void solid_FocusLost(KestovaTextField* field);
  void solid_FocusReceived(KestovaTextField* field);
  void solid_MouseEnter(KestovaTextField* field);
  void solid_MouseExit(KestovaTextField* field);
  void solid_TextChanged(KestovaTextField* field);
  bool solid_KeyDown(KestovaTextField* field, const QString& key);
  void solid_KeyUp(KestovaTextField* field, const QString& key);
  void solid_IconPressed(KestovaTextField* field);
  bool solid_ClearPressed(KestovaTextField* field);

  void multiline_Opening(KestovaTextField* field);
  bool multiline_ClearPressed(KestovaTextField* field);
  void multiline_FocusLost(KestovaTextField* field);
  void multiline_FocusReceived(KestovaTextField* field);
  void multiline_IconPressed(KestovaTextField* field);
  void multiline_MouseEnter(KestovaTextField* field);
  void multiline_MouseExit(KestovaTextField* field);
  void multiline_TextChanged(KestovaTextField* field);
  void multiline_MenuItemSelected(KestovaTextField* field, const fw::Ref<fw::DesktopMenuItem>& item);
  bool multiline_KeyDown(KestovaTextField* field, const QString& key);
  void multiline_KeyUp(KestovaTextField* field, const QString& key);

  // ---- Design -------------------------------------------------------------------
  // What one member's design sets apart; every other value is shared.
  struct MemberDesign {
    const char* set;
    int index;
    const char* hint;
    KestovaTextField::States state;
    bool pulsing = false;
    bool enabled = true;
    bool hasBorder = false;
    bool icon = false;
    KestovaTextField::IconPositions iconPosition = KestovaTextField::IconPositions::Left;
    bool iconColorized = false;
    bool hasClearButton = true;
    bool autocomplete = false;
    const char* autocompleteValues = "";
    const char* format = "";
  };
  // The design of a member of the set, as a complete record: the set's
  // column, look and tab place, the shared values and the member's own.
  static void ApplyDesign(KestovaTextField* field, const MemberDesign& design);
  // The nine colour groups (each its own group of opaque black) and, between
  // HintColor and IconColor, the help icon when asked.
  static void ApplyColours(KestovaTextField* field, bool icon);
  // The design of member 0 of a set.
  static const MemberDesign& FirstMemberDesign(const QString& set);
  // The set of that name; Nil for another name.
  fw::ControlSet* Set(const QString& name);

 private:
  enum class Column { Bordered, Solid, Multiline };
  void bindHandlers();
  // Makes, places, designs and adds the member, which binds its handlers.
  void addMember(const MemberDesign& design);
  KestovaTextField* member(const QString& set, int index) const;
  // A menu of the field's completion values, one entry per value, when it
  // has any.
  void giveMenu(KestovaTextField* field);
  // The field's text becomes the entry's, then the row is written.
  void takeEntry(KestovaTextField* field, const fw::Ref<fw::DesktopMenuItem>& item);

  fw::ControlSet borderedSet_{QStringLiteral("bordered")};
  fw::ControlSet solidSet_{QStringLiteral("solid")};
  fw::ControlSet multilineSet_{QStringLiteral("multiline")};
  fw::DesktopListBox* listEvents_ = nullptr;
};

// The set classes. Made with an index, a member is a bare text field with
// that index: the window's creation gives it everything else. Made for a
// window without an index, it is a further member of that window's set,
// complete as member 0 with colours, icon (multiline only), design and
// handlers, with the lowest index the set leaves free: NilObjectException
// without a window.
class wndTextField::bordered : public KestovaTextField {
 public:
  explicit bordered(int index);
  explicit bordered(wndTextField* window);
};

class wndTextField::solid : public KestovaTextField {
 public:
  explicit solid(int index);
  explicit solid(wndTextField* window);
};

class wndTextField::multiline : public KestovaTextField {
 public:
  explicit multiline(int index);
  explicit multiline(wndTextField* window);
};
