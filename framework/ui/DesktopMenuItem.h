#pragma once
// Menu items: the entries of menu bars, contextual menus and pop-up menus.
// An item is a reference object (Ref<DesktopMenuItem>) holding its child
// items in order. The text "-" makes a separator; an ampersand in the text
// marks the mnemonic letter. Shortcut is key text such as "Ctrl+Q".
//
// When an item is chosen, its MenuItemSelected answers whether it handled
// the choice; otherwise the window's and the application's menu handlers
// get it by the item's Name (see DesktopWindow), and last the item's own
// DefaultAction (the Quit item quits there, so a window may take "FileQuit"
// first). PopUp shows an item's children as a menu and returns the chosen
// one without raising any event.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/Waiting.h"

#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QMenuBar;

namespace fw {

class Picture;

class DesktopMenuItem : public Object {
 public:
  DesktopMenuItem() = default;
  explicit DesktopMenuItem(const QString& text, const Variant& tag = Variant());
  ~DesktopMenuItem() override;
  DesktopMenuItem(const DesktopMenuItem&) = delete;
  DesktopMenuItem& operator=(const DesktopMenuItem&) = delete;

  static constexpr const char* kSeparator = "-";

  // ---- Properties -------------------------------------------------------------
  QString Name() const { return name_; }
  void Name(const QString& name) { name_ = name; }
  QString Text() const { return text_; }
  void Text(const QString& text) { text_ = text; }
  QString Shortcut() const { return shortcut_; }
  void Shortcut(const QString& keys) { shortcut_ = keys; }
  const Variant& Tag() const { return tag_; }
  void Tag(const Variant& tag) { tag_ = tag; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool on) { enabled_ = on; }
  bool Visible() const { return visible_; }
  void Visible(bool on) { visible_ = on; }
  // Kept for completeness: items are enabled by their Enabled setting.
  bool AutoEnabled() const { return autoEnabled_; }
  void AutoEnabled(bool on) { autoEnabled_ = on; }
  bool HasCheckMark() const { return checked_; }
  void HasCheckMark(bool on) { checked_ = on; }
  const Ref<Picture>& Icon() const { return icon_; }
  void Icon(Ref<Picture> icon) { icon_ = std::move(icon); }
  bool IsSeparator() const { return text_ == QLatin1String(kSeparator); }

  // ---- Children ---------------------------------------------------------------
  // NilObjectException for Nil; InvalidArgumentException when the item is
  // this item or one holding it. An item on another menu moves here.
  void AddMenu(const Ref<DesktopMenuItem>& item);
  // OutOfBoundsException outside 0 .. Count.
  void AddMenuAt(int index, const Ref<DesktopMenuItem>& item);
  // OutOfBoundsException outside 0 .. Count - 1.
  void RemoveMenuAt(int index);
  void RemoveAllMenus();
  int Count() const { return int(children_.size()); }
  int LastRowIndex() const { return Count() - 1; }
  // OutOfBoundsException outside 0 .. Count - 1.
  Ref<DesktopMenuItem> MenuAt(int index) const;
  // The child with that Name (ignoring case); Nil when none.
  Ref<DesktopMenuItem> Child(const QString& name) const;
  // The first item with that Name (ignoring case) at any depth below this
  // one, depth first in menu order; Nil when none.
  Ref<DesktopMenuItem> Find(const QString& name) const;
  // The item holding this one; Nil at the top.
  DesktopMenuItem* Parent() const { return parent_; }

  // ---- Showing ------------------------------------------------------------------
  // Shows the children as a menu at the pointer, or at (x, y) in screen
  // points, and waits for the choice: the chosen item, or Nil. Events run
  // inside the wait, so a caller's member read before it (an item, an index,
  // an edit in progress) may have changed or gone when it returns: read it again.
  Ref<DesktopMenuItem> PopUp();
  Ref<DesktopMenuItem> PopUp(int x, int y);
  // The same menu shown for control (the control whose press or key opened
  // it): the chosen item, or Nil. The menu closes as control closes (its
  // window closed under it), so the wait ends then, with no choice, and no
  // menu is left alone on the desktop; a caller that goes on asks
  // fw::Closed(control) first (see Waiting.h). A plain PopUp closes so with
  // the window active as it opens.
  Ref<DesktopMenuItem> PopUpOver(const QObject* control);
  Ref<DesktopMenuItem> PopUpOver(const QObject* control, int x, int y);

  // The seam for tests: while set, PopUp asks the hook for the choice
  // (Nil for none) with the menu and the screen point instead of showing a
  // menu, so no menu loop runs headless. An empty hook shows menus again.
  using PopUpHook = std::function<Ref<DesktopMenuItem>(DesktopMenuItem& menu, int x, int y)>;
  static void SetPopUpHook(PopUpHook hook);

  // A new item with this item's text, name, shortcut, tag, icon, check mark
  // and enabled and visible settings, holding clones of its children; the
  // clone is on no menu and has no MenuItemSelected handler.
  Ref<DesktopMenuItem> Clone() const;

  // Raises MenuItemSelected (through its hook): True when handled.
  bool Select() { return onMenuItemSelected(); }
  // What the item does itself when nothing on the chain took the choice:
  // True when it acted. A plain item does nothing.
  bool DefaultAction() { return onDefaultAction(); }

  Event<bool()> MenuItemSelected;

 protected:
  virtual bool onMenuItemSelected() { return MenuItemSelected(); }
  virtual bool onDefaultAction() { return false; }

 private:
  void checkIndex(int index, int limit) const;
  // PopUp at (x, y), the menu closed when control (if any) goes.
  Ref<DesktopMenuItem> popUp(int x, int y, const QObject* control);

  QString name_, text_, shortcut_;
  Variant tag_;
  bool enabled_ = true, visible_ = true, autoEnabled_ = true, checked_ = false;
  Ref<Picture> icon_;
  std::vector<Ref<DesktopMenuItem>> children_;
  DesktopMenuItem* parent_ = nullptr;
};

// A menu bar: its children are the menus.
class DesktopMenuBar : public DesktopMenuItem {
 public:
  using DesktopMenuItem::DesktopMenuItem;

 protected:
  // A bar's design, item by item: each gets its Name, AutoEnabled on, its
  // Text, Visible on and its Shortcut, in that order; a separator's
  // shortcut stays unset. AddNamedItem appends to the menu of that name
  // (NilObjectException when the bar has none) and returns the item.
  void AddNamedMenu(const QString& name, const QString& text);
  Ref<DesktopMenuItem> AddNamedItem(const QString& menu, Ref<DesktopMenuItem> item, const QString& name,
                                    const QString& text, const QString& shortcut = {});
};

// The Quit item: chosen, and taken by nothing on the chain (its own
// MenuItemSelected, the focused control, the window, the application), it
// quits the application.
class DesktopQuitMenuItem : public DesktopMenuItem {
 public:
  using DesktopMenuItem::DesktopMenuItem;

 protected:
  bool onDefaultAction() override;
};

// Builds Qt menus from items (for the platform layer).
struct MenuBuilder {
  using Chosen = std::function<void(DesktopMenuItem& item)>;
  // Fills the bar with one menu per child of the items; each menu is filled
  // again from the items every time it opens, after `opening` (may be
  // empty) has run, so the states it sets show.
  static void FillBar(QMenuBar* bar, DesktopMenuItem& items, const Chosen& chosen,
                      const std::function<void()>& opening = {});
  // Fills the menu with the children of the items; `chosen` runs when one is
  // triggered (may be empty).
  static void Fill(QMenu* menu, DesktopMenuItem& items, const Chosen& chosen);
};

}  // namespace fw
