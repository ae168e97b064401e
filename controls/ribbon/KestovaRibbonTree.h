#pragma once
// The elements of a ribbon's tree below the ribbon: tabs hold groups; a
// group holds buttons, hosted controls and containers, separators and
// columns; a column holds the same leaves, stacked, but no column.
//
// Groups and columns admit an element by its exact class (the four button
// classes, KestovaRibbonControl, KestovaRibbonContainer, KestovaRibbonSeparator,
// and in a group KestovaRibbonColumn): the renderer tells the kinds apart by
// class, so an application subclass, which it could not draw, is refused.
// A tab takes any group. Every add, remove and property assignment reports
// to the container's observer, on every call.

#include "controls/ribbon/KestovaRibbonItem.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Picture;
}

class KestovaRibbonGroup;

// ---- Containers ------------------------------------------------------------------

class KestovaRibbonTab : public KestovaRibbonBranch<KestovaRibbonGroup> {
 public:
  KestovaRibbonTab() = default;
  // TextSize 11.
  explicit KestovaRibbonTab(const QString& caption);

  // Appends any group (Nil is ignored) and reports "tab".
  virtual void AddGroup(const fw::Ref<KestovaRibbonGroup>& group);

  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { set(caption_, v, "tab"); }
  // False: a click does not select the tab.
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { set(enabled_, v, ""); }

 protected:
  const char* listKey() const override { return "tab"; }

 private:
  QString caption_;
  bool enabled_ = true;
};

class KestovaRibbonGroup : public KestovaRibbonBranch<KestovaRibbonItem> {
 public:
  // No caption, SeparatorHorizontal False, TextSize 10.
  KestovaRibbonGroup();
  // TextSize 10.
  explicit KestovaRibbonGroup(const QString& caption);

  // Appends a button, hosted item, separator or column (exact classes) and
  // reports "group"; ignores any other element. NilObjectException for Nil.
  virtual void AddItem(const ItemRef& item);

  // The children the last drawing had no room for; the drawing refills it.
  std::vector<ItemRef> hiddenItems;

  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { set(caption_, v, "group"); }
  // "flex" (any case), a number of points, or a percentage of the content
  // width ("30%"); anything else is no width.
  const QString& Width() const { return width_; }
  void Width(const QString& v) { set(width_, v, "group"); }
  int64_t MinWidth() const { return minWidth_; }
  void MinWidth(int64_t v) { set(minWidth_, v, "group"); }
  // Below 0: no upper bound.
  int64_t MaxWidth() const { return maxWidth_; }
  void MaxWidth(int64_t v) { set(maxWidth_, v, "group"); }
  // Stored and reported only; nothing draws it.
  bool SeparatorHorizontal() const { return separatorHorizontal_; }
  void SeparatorHorizontal(bool v) { set(separatorHorizontal_, v, "group"); }
  // A line along the group's right edge.
  bool SeparatorVertical() const { return separatorVertical_; }
  void SeparatorVertical(bool v) { set(separatorVertical_, v, "group"); }

 protected:
  const char* listKey() const override { return "group"; }

 private:
  QString caption_;
  int64_t maxWidth_ = -1;
  int64_t minWidth_ = 0;
  bool separatorHorizontal_ = true;
  bool separatorVertical_ = true;
  QString width_ = QStringLiteral("25%");
};

class KestovaRibbonColumn : public KestovaRibbonBranch<KestovaRibbonItem> {
 public:
  KestovaRibbonColumn() = default;

  // Appends a button, hosted item or separator (exact classes) and reports
  // "group"; ignores Nil and any other element.
  virtual void AddItem(const ItemRef& item);

  std::vector<ItemRef> hiddenItems;

  // The column's entry in its group's overflow menu.
  const QString& HelpTag() const { return helpTag_; }
  void HelpTag(const QString& v) { set(helpTag_, v, "col"); }
  // −1: as wide as the widest child.
  int64_t Width() const { return width_; }
  void Width(int64_t v) { set(width_, v, "col"); }
  // A negative value is stored as 0.
  int64_t MinWidth() const { return minWidth_; }
  void MinWidth(int64_t v) { set(minWidth_, v < 0 ? 0 : v, "col"); }
  int64_t MaxWidth() const { return maxWidth_; }
  void MaxWidth(int64_t v) { set(maxWidth_, v, "col"); }

 protected:
  const char* listKey() const override { return "column"; }

 private:
  QString helpTag_;
  int64_t maxWidth_ = -1;
  int64_t minWidth_ = 0;
  int64_t width_ = -1;
};

// ---- Buttons ---------------------------------------------------------------------

// A clickable element. Its class is its look: Large, Small and Tool draw
// differently; a plain KestovaRibbonButton is admitted too. Every setter
// reports "button".
class KestovaRibbonButton : public KestovaRibbonItem {
 public:
  KestovaRibbonButton() = default;
  explicit KestovaRibbonButton(const fw::Ref<fw::Picture>& icon);
  explicit KestovaRibbonButton(const QString& caption);
  KestovaRibbonButton(const QString& caption, const fw::Ref<fw::Picture>& icon);

  // Shown pressed (toggled); the application sets it.
  bool Active() const { return active_; }
  void Active(bool v) { set(active_, v, "button"); }
  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { set(caption_, v, "button"); }
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { set(enabled_, v, "button"); }
  const QString& HelpTag() const { return helpTag_; }
  void HelpTag(const QString& v) { set(helpTag_, v, "button"); }
  // Kept as given: the drawing makes its own copies.
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(const fw::Ref<fw::Picture>& v) { set(icon_, v, "button"); }
  // True: the icon follows the ribbon's style recolouring.
  bool IconShift() const { return iconShift_; }
  void IconShift(bool v) { set(iconShift_, v, "button"); }
  // Not Nil: a click pops this menu up instead of raising ButtonClick.
  const fw::Ref<fw::DesktopMenuItem>& Menu() const { return menu_; }
  void Menu(const fw::Ref<fw::DesktopMenuItem>& v) { set(menu_, v, "button"); }

 private:
  bool active_ = false;
  QString caption_;
  bool enabled_ = true;
  QString helpTag_;
  fw::Ref<fw::Picture> icon_;
  bool iconShift_ = true;
  fw::Ref<fw::DesktopMenuItem> menu_;
};

class KestovaRibbonButtonLarge : public KestovaRibbonButton {
 public:
  using KestovaRibbonButton::KestovaRibbonButton;
};

class KestovaRibbonButtonSmall : public KestovaRibbonButton {
 public:
  using KestovaRibbonButton::KestovaRibbonButton;
};

// Icon only.
class KestovaRibbonButtonTool : public KestovaRibbonButton {
 public:
  using KestovaRibbonButton::KestovaRibbonButton;
};

// ---- Hosted controls and separators ------------------------------------------------

// A control of the window shown inside a group or column: the ribbon becomes
// its parent and moves it to the item's bounds after each paint. The item
// does not own the control (its window does); it reads Nil once the control
// is destroyed.
class KestovaRibbonControl : public KestovaRibbonItem {
 public:
  KestovaRibbonControl() = default;
  // Width becomes the control's present width as text; MinWidth the given
  // value, or the present width for −1. NilObjectException for Nil (Child
  // then holds Nil, Width and MinWidth their defaults).
  KestovaRibbonControl(fw::DesktopUIControl* control, int64_t minWidth);

  fw::DesktopUIControl* Child() const { return child_; }
  void Child(fw::DesktopUIControl* v) {
    child_ = v;
    report("rect");
  }
  // Stores only: the next layout takes it up.
  int64_t MinWidth() const { return minWidth_; }
  void MinWidth(int64_t v) { minWidth_ = v; }
  // A number of points, or "flex" (any case) for the room left in the group.
  const QString& Width() const { return width_; }
  void Width(const QString& v) { set(width_, v, "button"); }

 private:
  QPointer<fw::DesktopUIControl> child_;
  int64_t minWidth_ = 0;
  QString width_ = QStringLiteral("-1");
};

// A container of the window shown inside a group or column, like
// KestovaRibbonControl. Every setter reports "cont".
class KestovaRibbonContainer : public KestovaRibbonItem {
 public:
  KestovaRibbonContainer() = default;
  // Width and MinWidth become the container's present width.
  // NilObjectException for Nil.
  explicit KestovaRibbonContainer(fw::DesktopContainer* container);

  fw::DesktopContainer* Child() const { return child_; }
  void Child(fw::DesktopContainer* v) {
    child_ = v;
    report("cont");
  }
  int64_t MinWidth() const { return minWidth_; }
  void MinWidth(int64_t v) { set(minWidth_, v, "cont"); }
  int64_t Width() const { return width_; }
  void Width(int64_t v) { set(width_, v, "cont"); }

 private:
  QPointer<fw::DesktopContainer> child_;
  int64_t minWidth_ = 16;
  int64_t width_ = 0;
};

// A dividing line, in the ribbon's separator colour or, made with a colour,
// in that colour (BorderColor with CustomColors).
class KestovaRibbonSeparator : public KestovaRibbonItem {
 public:
  KestovaRibbonSeparator() = default;
  explicit KestovaRibbonSeparator(fw::Color color);
};
