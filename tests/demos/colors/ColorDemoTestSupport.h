#pragma once
// Shared set-up of the colour demonstration tests: the library's window
// classes registered with the product dispatch, each window opened by
// pressing its card on the main window, and helpers to read and drive the
// styled lists and their context menus.

#include "controls/listbox/KestovaListbox.h"
#include "demos/colors/ColorDemos.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace colordemotest {

class ColorDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(ColorDemos::WindowClasses()); }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook({});
    DemoFromMainWindow::TearDown();
  }
};

// One column's texts, row by row.
inline QStringList ColumnTexts(KestovaListbox& list, int column) {
  QStringList out;
  for (int64_t row = 0; row < list.ListCount(); ++row) out << list.Cell(row, column);
  return out;
}

// The first row whose column holds the text; -1 when none.
inline int64_t RowOf(KestovaListbox& list, const QString& text, int column = 1) {
  for (int64_t row = 0; row < list.ListCount(); ++row)
    if (list.Cell(row, column) == text) return row;
  return -1;
}

// The middle of a cell, in the body's coordinates.
inline QPointF CellMiddle(KestovaListbox& list, int64_t row, int column) {
  const auto r = list.CellBounds(row, column);
  return r ? QPointF(r->Left + r->Width / 2, r->Top + r->Height / 2) : QPointF(-1, -1);
}

// Presses and releases the left button on a cell, as a user does.
inline void PressCell(KestovaListbox& list, int64_t row, int column = 1) {
  list.ScrollPosition(row);
  testinput::Click(list.lbBody(), CellMiddle(list, row, column));
}

// A context-menu request on the list's body: the items of the menu shown
// (caption and Enabled), and the item with the caption `choose` picked
// from it when there is one. Empty when no menu shows.
struct MenuItemSeen {
  std::string caption;
  bool enabled;
  bool operator==(const MenuItemSeen&) const = default;
};
inline std::vector<MenuItemSeen> ContextMenu(KestovaListbox& list, const QString& choose = {}) {
  std::vector<MenuItemSeen> seen;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
    fw::Ref<fw::DesktopMenuItem> picked;
    for (int i = 0; i < menu.Count(); ++i) {
      const fw::Ref<fw::DesktopMenuItem> item = menu.MenuAt(i);
      seen.push_back({item->Text().toStdString(), item->Enabled()});
      if (!choose.isEmpty() && item->Text() == choose) picked = item;
    }
    return picked;
  });
  QWidget* body = list.lbBody();
  const QPoint local(body->width() / 2, body->height() - 5);
  QContextMenuEvent e(QContextMenuEvent::Mouse, local, body->mapToGlobal(local));
  QApplication::sendEvent(body, &e);
  fw::DesktopMenuItem::SetPopUpHook({});
  return seen;
}

}  // namespace colordemotest
