/*
 * Wraps a native line edit and keeps a list of recent searches, newest first. Return records the
 * text and then reports the press; a click on the magnifier builds a menu from the list, and
 * choosing an entry puts its text back into the edit. Choosing neither records a search nor
 * reports a press.
 */
#include "framework/ui/DesktopSearchField.h"

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MenuLoan.h"
#include "framework/ui/TextDrop.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace fw {

namespace {
// A small magnifier in the field's text colour.
QIcon magnifierIcon(const QColor& color) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, 3));
  // The circle has its centre at 13, 13 and radius 8, so its lower right edge lies near 18.7,
  // 18.7; the handle starts at 19, 19 to join it.
  p.drawEllipse(QRectF(5, 5, 16, 16));
  p.drawLine(QPointF(19, 19), QPointF(27, 27));
  return QIcon(pixmap);
}
}  // namespace

DesktopSearchField::DesktopSearchField() : edit_(new AnswersTextDrops<KeepsEditThroughMenus<QLineEdit>>) {
  HostWidget(edit_);
  AllowFocus(true);
  Height(22);
  edit_->setClearButtonEnabled(true);
  magnifier_ = edit_->addAction(magnifierIcon(edit_->palette().color(QPalette::Text)),
                                QLineEdit::LeadingPosition);
  QObject::connect(edit_, &QLineEdit::textChanged, edit_,
                   [this] { Barrier::Guard([this] { onTextChanged(); }); });
  // QLineEdit leaves Return unaccepted after this signal, so the window's
  // default button still gets it.
  QObject::connect(edit_, &QLineEdit::returnPressed, edit_, [this] {
    Barrier::Guard([this] {
      // Recording comes first, so a handler of the press already finds this search in the list.
      // With empty text nothing is recorded, but the press is still reported.
      record();
      onPressed();
    });
  });
  QObject::connect(magnifier_, &QAction::triggered, edit_,
                   [this] { Barrier::Guard([this] { showRecentMenu(); }); });
}

DesktopSearchField::~DesktopSearchField() = default;

QString DesktopSearchField::Text() const { return edit_->text(); }

// The edit signals a change made in code too, so onTextChanged runs for this as it does for
// typing, unless the text is the same.
void DesktopSearchField::Text(const QString& text) { edit_->setText(text); }

QString DesktopSearchField::Hint() const { return edit_->placeholderText(); }

void DesktopSearchField::Hint(const QString& hint) { edit_->setPlaceholderText(hint); }

// A negative maximum stands for the default; 0 is a real limit and keeps no searches, as record
// trims the entry it has just added.
int DesktopSearchField::recentLimit() const { return maxRecent_ < 0 ? kDefaultRecentItems : maxRecent_; }

void DesktopSearchField::MaximumRecentItems(int count) {
  maxRecent_ = count;
  while (recent_.size() > recentLimit()) recent_.removeLast();
}

void DesktopSearchField::record() {
  const QString text = edit_->text();
  if (!allowRecent_ || text.isEmpty()) return;
  // A repeated search moves to the front: with a, b, c in the list, recording c gives c, a, b. The
  // match is exact, so a difference in case makes a separate entry.
  recent_.removeAll(text);
  recent_.prepend(text);
  while (recent_.size() > recentLimit()) recent_.removeLast();
}

Ref<DesktopMenuItem> DesktopSearchField::RecentItemsMenu() {
  auto menu = New<DesktopMenuItem>();
  auto heading = New<DesktopMenuItem>(recentCaption_);
  // The heading is a disabled item, so it labels the list without being a choice.
  heading->Enabled(false);
  menu->AddMenu(heading);
  for (const QString& search : recent_) {
    auto item = New<DesktopMenuItem>(search);
    // The field may be gone by the time a kept menu is chosen from.
    QPointer<QLineEdit> edit = edit_;
    item->MenuItemSelected = [edit, search] {
      if (edit) edit->setText(search);
      return true;
    };
    menu->AddMenu(item);
  }
  menu->AddMenu(New<DesktopMenuItem>(QString::fromLatin1(DesktopMenuItem::kSeparator)));
  auto clear = New<DesktopMenuItem>(clearCaption_);
  clear->Enabled(!recent_.isEmpty());
  QPointer<QLineEdit> edit = edit_;
  // The lambda needs this for recent_, and the guarded edit pointer tells whether the field still
  // stands: a menu kept after the field is gone must not touch the list.
  clear->MenuItemSelected = [this, edit] {
    if (edit) recent_.clear();
    return true;
  };
  menu->AddMenu(clear);
  return menu;
}

void DesktopSearchField::showRecentMenu() {
  if (!allowRecent_) return;
  Ref<DesktopMenuItem> menu = RecentItemsMenu();
  // The bottom left corner of the edit in screen coordinates, so the menu opens just under the
  // field.
  const QPoint below = edit_->mapToGlobal(QPoint(0, edit_->height()));
  const Ref<DesktopMenuItem> chosen = menu->PopUpOver(this, below.x(), below.y());
  // The field may have been closed while the menu was up, so this is checked before the choice is
  // acted on. The chosen item is held by its own reference, and is null when there is nothing to
  // run.
  if (fw::Closed(this)) return;
  if (chosen) chosen->Select();
}

}  // namespace fw
