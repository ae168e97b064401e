/*
 * Keeps menu items as a tree and turns that tree into Qt menus. A parent owns its children through
 * Ref while a child points back with a raw parent_, so the editing methods change both sides
 * together. The PopUp forms end in popUp, which asks the hook or fills a temporary QMenu and waits
 * for the choice. MenuBuilder copies the items' state into Qt actions, so a later change to an
 * item shows only after another fill; a bar's menus are refilled as they open.
 */
#include "framework/ui/DesktopMenuItem.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/core/ReleaseTree.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>

#include <optional>

namespace fw {

DesktopMenuItem::DesktopMenuItem(const QString& text, const Variant& tag) : text_(text), tag_(tag) {}

DesktopMenuItem::~DesktopMenuItem() {
  // One level at a time, so that a deep menu does not deepen the call
  // stack; a child that stays (held elsewhere) no longer names its parent.
  auto childrenOf = [](DesktopMenuItem& item) -> std::vector<Ref<DesktopMenuItem>>& {
    for (auto& child : item.children_)
      if (child && child->parent_ == &item) child->parent_ = nullptr;
    return item.children_;
  };
  // Called for its effect on parent_ in the direct children; the returned list is not needed, as
  // children_ itself goes to ReleaseTree.
  childrenOf(*this);
  ReleaseTree(children_, childrenOf);
}

void DesktopMenuItem::checkIndex(int index, int limit) const {
  // The limit is inclusive: inserting passes Count(), reading and removing pass Count() - 1. On an
  // empty menu the latter is -1, so even index 0 throws.
  if (index < 0 || index > limit)
    throw OutOfBoundsException(QStringLiteral("Menu index %1 is out of bounds").arg(index));
}

void DesktopMenuItem::AddMenu(const Ref<DesktopMenuItem>& item) { AddMenuAt(Count(), item); }

void DesktopMenuItem::AddMenuAt(int index, const Ref<DesktopMenuItem>& item) {
  if (!item) throw NilObjectException(QStringLiteral("AddMenu: the item is Nil"));
  // Climbs from here to the root, so adding an item to itself or to anything below it throws
  // before either menu changes. A cycle of Refs would never be freed.
  for (const DesktopMenuItem* p = this; p; p = p->parent_)
    if (p == item.get())
      throw InvalidArgumentException(QStringLiteral("A menu item cannot hold itself"));
  checkIndex(index, Count());
  Ref<DesktopMenuItem> keep = item;
  if (DesktopMenuItem* old = item->parent_) {
    auto& siblings = old->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), item);
    if (it != siblings.end()) {
      // Erasing shifts later siblings down by one. With A, B, C, moving A to index 3 erases it,
      // leaves B, C and inserts at 2, giving B, C, A; moving C to 0 needs no correction.
      if (old == this && int(it - siblings.begin()) < index) --index;
      siblings.erase(it);
    }
  }
  item->parent_ = this;
  children_.insert(children_.begin() + index, keep);
}

void DesktopMenuItem::RemoveMenuAt(int index) {
  checkIndex(index, Count() - 1);
  // Before the erase, which may drop the last reference to the child.
  children_[size_t(index)]->parent_ = nullptr;
  children_.erase(children_.begin() + index);
}

void DesktopMenuItem::RemoveAllMenus() {
  for (auto& child : children_) child->parent_ = nullptr;
  children_.clear();
}

Ref<DesktopMenuItem> DesktopMenuItem::MenuAt(int index) const {
  checkIndex(index, Count() - 1);
  return children_[size_t(index)];
}

Ref<DesktopMenuItem> DesktopMenuItem::Child(const QString& name) const {
  for (const auto& child : children_)
    if (child->name_.compare(name, Qt::CaseInsensitive) == 0) return child;
  return nullptr;
}

Ref<DesktopMenuItem> DesktopMenuItem::Find(const QString& name) const {
  for (const auto& child : children_) {
    if (child->name_.compare(name, Qt::CaseInsensitive) == 0) return child;
    if (Ref<DesktopMenuItem> below = child->Find(name)) return below;
  }
  return nullptr;
}

Ref<DesktopMenuItem> DesktopMenuItem::PopUp() {
  const QPoint p = QCursor::pos();
  return PopUp(p.x(), p.y());
}

Ref<DesktopMenuItem> DesktopMenuItem::PopUpOver(const QObject* control) {
  const QPoint p = QCursor::pos();
  return PopUpOver(control, p.x(), p.y());
}

Ref<DesktopMenuItem> DesktopMenuItem::PopUpOver(const QObject* control, int x, int y) {
  return popUp(x, y, control);
}

namespace {
DesktopMenuItem::PopUpHook& popUpHook() {
  // Built at the first call, so a hook can be set during static initialisation in any order.
  static DesktopMenuItem::PopUpHook hook;
  return hook;
}
}  // namespace

void DesktopMenuItem::SetPopUpHook(PopUpHook hook) { popUpHook() = std::move(hook); }

Ref<DesktopMenuItem> DesktopMenuItem::Clone() const {
  auto copy = New<DesktopMenuItem>(text_, tag_);
  copy->name_ = name_;
  copy->shortcut_ = shortcut_;
  copy->enabled_ = enabled_;
  copy->visible_ = visible_;
  copy->autoEnabled_ = autoEnabled_;
  copy->checked_ = checked_;
  copy->icon_ = icon_;
  for (const auto& child : children_) copy->AddMenu(child->Clone());
  return copy;
}

Ref<DesktopMenuItem> DesktopMenuItem::PopUp(int x, int y) { return popUp(x, y, nullptr); }

Ref<DesktopMenuItem> DesktopMenuItem::popUp(int x, int y, const QObject* control) {
  // Runs a copy, so a hook that calls SetPopUpHook does not destroy the function being executed.
  if (const PopUpHook hook = popUpHook()) return hook(*this, x, y);
  QMenu menu;
  DesktopMenuItem* chosen = nullptr;
  MenuBuilder::Fill(&menu, *this, [&chosen](DesktopMenuItem& item) { chosen = &item; });
  // Qt does not count separators or hidden rows here, so a menu of separators alone returns Nil
  // without opening.
  if (menu.isEmpty()) return nullptr;
  // Ends the wait once the control closes with its window (a menu a
  // program's handler pops up, with the window it was asked in): queued, so
  // the menu closes (and the focus moves) after the close has been told;
  // the menu is the receiver, so the call goes with it too.
  const QObject* over = control ? control : QApplication::activeWindow();
  // Left empty when there is no control and no active window. Declared after menu, so it is
  // destroyed before the menu its callback refers to.
  std::optional<ClosingWatch> watch;
  if (over) watch.emplace(over, &menu, [&menu] { menu.close(); });
  const RunningWait running;
  menu.exec(QPoint(x, y));
  if (!chosen) return nullptr;
  // Shares the item's existing ownership; a Ref made from the raw pointer would start a second
  // count and free the item twice.
  return Ref<DesktopMenuItem>(std::static_pointer_cast<DesktopMenuItem>(chosen->shared_from_this()));
}

namespace {
Ref<DesktopMenuItem> designed(Ref<DesktopMenuItem> item, const QString& name, const QString& text,
                              const QString& shortcut) {
  if (!item) throw NilObjectException(QStringLiteral("AddNamedItem: the item is Nil"));
  item->Name(name);
  item->AutoEnabled(true);
  item->Text(text);
  item->Visible(true);
  // IsSeparator reads the text, so this test has to follow the Text call above.
  if (!item->IsSeparator()) item->Shortcut(shortcut);
  return item;
}
}  // namespace

void DesktopMenuBar::AddNamedMenu(const QString& name, const QString& text) {
  AddMenu(designed(New<DesktopMenuItem>(), name, text, QString()));
}

Ref<DesktopMenuItem> DesktopMenuBar::AddNamedItem(const QString& menu, Ref<DesktopMenuItem> item, const QString& name,
                                                  const QString& text, const QString& shortcut) {
  // Looked up before the item is touched, so an unknown menu name throws with the item unchanged.
  Ref<DesktopMenuItem> holder = Child(menu);
  if (!holder) throw NilObjectException(QStringLiteral("The menu bar has no menu ") + menu);
  Ref<DesktopMenuItem> made = designed(std::move(item), name, text, shortcut);
  holder->AddMenu(made);
  return made;
}

bool DesktopQuitMenuItem::onDefaultAction() {
  if (DesktopApplication* app = DesktopApplication::Current()) app->Quit();
  else QCoreApplication::quit();
  return true;
}

// ---------------------------------------------------------------------------
// MenuBuilder
// ---------------------------------------------------------------------------

namespace {
// A row with children shows its icon as any other row does.
void setIcon(QAction* action, const DesktopMenuItem& item) {
  if (item.Icon() && !item.Icon()->IsImageSet())
    action->setIcon(QIcon(QPixmap::fromImage(item.Icon()->ToQImage())));
}

QAction* makeAction(QMenu* menu, DesktopMenuItem& item, const MenuBuilder::Chosen& chosen) {
  auto* action = menu->addAction(item.Text());
  action->setEnabled(item.Enabled());
  // Checkable only while marked, so other rows get no check box. A click toggles the mark of the
  // Qt action, not of the item; the next fill shows HasCheckMark again.
  action->setCheckable(item.HasCheckMark());
  action->setChecked(item.HasCheckMark());
  if (!item.Shortcut().isEmpty())
    action->setShortcut(QKeySequence::fromString(item.Shortcut(), QKeySequence::PortableText));
  setIcon(action, item);
  // The action may outlive the item, so it holds no share in it. The raw pointer is used only
  // after the lock succeeds, and keep then holds the item even if the handler takes it off its
  // menu.
  std::weak_ptr<Object> weak = item.weak_from_this();
  DesktopMenuItem* raw = &item;
  QObject::connect(action, &QAction::triggered, menu, [weak, raw, chosen] {
    auto keep = weak.lock();
    if (keep && chosen) Barrier::Guard([&] { chosen(*raw); });
  });
  return action;
}
}  // namespace

void MenuBuilder::Fill(QMenu* menu, DesktopMenuItem& items, const Chosen& chosen) {
  // Sub-menus of an earlier filling belong to the menu until it goes.
  for (QMenu* old : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
    old->deleteLater();
  menu->clear();
  for (int i = 0; i < items.Count(); ++i) {
    Ref<DesktopMenuItem> item = items.MenuAt(i);
    if (!item->Visible()) continue;
    // Tested before the children, so an item with the text "-" is a plain line even if it holds
    // others.
    if (item->IsSeparator()) {
      menu->addSeparator();
    } else if (item->Count() > 0) {
      // A row with children only opens its sub-menu: it is not connected to chosen, and its
      // shortcut and check mark are not shown.
      QMenu* sub = menu->addMenu(item->Text());
      sub->setEnabled(item->Enabled());
      setIcon(sub->menuAction(), *item);
      Fill(sub, *item, chosen);
    } else {
      makeAction(menu, *item, chosen);
    }
  }
  // A menu without rows opens empty, but as a window all the same: Qt would
  // size it 0 x 0, which the desktop never puts on the screen, so the
  // keyboard it took would stay with no window once it closed.
  if (menu->actions().isEmpty()) {
    // With a font height of 16 the empty menu is at least 64 by 16; the other branch undoes this
    // once a refill brings rows.
    const int row = menu->fontMetrics().height();
    menu->setMinimumSize(row * 4, row);
  } else {
    menu->setMinimumSize(0, 0);
  }
}

void MenuBuilder::FillBar(QMenuBar* bar, DesktopMenuItem& items, const Chosen& chosen,
                          const std::function<void()>& opening) {
  bar->clear();
  for (int i = 0; i < items.Count(); ++i) {
    Ref<DesktopMenuItem> item = items.MenuAt(i);
    if (!item->Visible()) continue;
    QMenu* menu = bar->addMenu(item->Text());
    menu->setEnabled(item->Enabled());
    // Filled now as well as on opening, so that the rows and their shortcuts exist before the menu
    // is first opened.
    Fill(menu, *item, chosen);
    // Items may change after the bar is built: refresh on every opening.
    std::weak_ptr<Object> weak = item->weak_from_this();
    DesktopMenuItem* raw = item.get();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, weak, raw, chosen, opening] {
      // Once the item is gone the menu keeps its last rows. Otherwise keep holds the item through
      // opening, which may alter the menus.
      auto keep = weak.lock();
      if (!keep) return;
      if (opening) Barrier::Guard(opening);
      Fill(menu, *raw, chosen);
    });
  }
}

}  // namespace fw
