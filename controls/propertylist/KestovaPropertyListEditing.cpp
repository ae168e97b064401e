// KestovaPropertyList: the editors. Presses and double clicks open them,
// the commits store what was typed, typing is filtered and completed, and
// the remaining list events end an edit, close and collapse.
//
//  1. Commits
//  2. Presses and double clicks
//  3. The editors
//  4. Typing
//  5. Selection, closing and collapsing

#include "controls/propertylist/KestovaPropertyList.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/propertylist/PropertyListEditors.h"
#include "controls/propertylist/PropertyListShared.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Barrier.h"
#include "framework/core/HeldItem.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/Waiting.h"
#include "framework/values/DateTime.h"
#include "framework/values/Text.h"

#include <QDir>
#include <QMouseEvent>

#include <cmath>
#include <utility>

namespace {

using propertylist::sameText;

QString boolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// A file item for a value text that is an absolute path; Nil for any other.
fw::Ref<fw::FolderItem> itemOfPath(const QString& text) {
  if (text.isEmpty() || !QDir::isAbsolutePath(text)) return nullptr;
  return fw::FolderItem::FromPath(text);
}

// The keys an Integer cell takes: those of a number, and the editing and
// moving keys (backspace, the arrows, delete, home, end, return, tab).
const QString& integerKeys() {
  static const QString keys = [] {
    QString k = QStringLiteral("0123456789/*-+.");
    for (int code : {8, 29, 28, 30, 31, 127, 1, 4, 5, 13, 10, 9}) k += QChar(code);
    return k;
  }();
  return keys;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Commits
// ---------------------------------------------------------------------------

void KestovaPropertyList::onCellAction(int64_t row, int column) {
  if (column == 1 && CellType(row, 1) == CellTypes::TextField) commitText(row);
  else if (column == 2 && CellType(row, 2) == CellTypes::CheckBox) commitCheckBox(row);
}

void KestovaPropertyList::commitText(int64_t row) {
  const fw::Ref<PropertyListChild> child = childOfRowOrNil(row);
  const QString typed = Cell(row, 1);
  switch (Types(typeOfRow(row))) {
    case Types::Integer:
      if (!fw::IsNumeric(typed)) {
        // The last accepted text comes back; a row never committed keeps
        // its child's value.
        const fw::Variant last = CellTag(row, 1);
        Cell(row, 1, last.Type() == fw::Variant::Types::String ? last.ToString() : child ? child->Value : QString());
        return;
      }
      if (!child) return;
      child->Value = typed;
      CellTag(row, 1, typed);
      break;
    case Types::Password:
      if (!child) return;
      child->Value = typed;
      CellTag(row, 1, typed);
      Cell(row, 1, toPasswordString(typed.toUcs4().size()));
      break;
    default:
      if (!child) return;
      child->Value = typed;
      // Only a number takes the format; other text stays as typed.
      if (!child->EditorFormat.isEmpty() && fw::IsNumeric(typed))
        child->Value = fw::Format(fw::Val(typed), child->EditorFormat);
      Cell(row, 1, child->Value);
      break;
  }
  ValueChange(child, QString());
}

void KestovaPropertyList::commitCheckBox(int64_t row) {
  const QString text = boolText(CellCheck(row, 2));
  Cell(row, 1, text);
  // The row's own child: two rows may share a name and a value.
  const fw::Ref<PropertyListChild> child = childOfRowOrNil(row);
  if (!child) return;
  child->Value = text;
  ValueChange(child, QString());
}

// ---------------------------------------------------------------------------
// 2. Presses and double clicks
// ---------------------------------------------------------------------------

bool KestovaPropertyList::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lbBody()) return KestovaListbox::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    pressActedRow_ = -1;
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    // The second press of a double click whose first press opened the
    // row's editor goes no further: no second editor, no double click.
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    const int64_t acted = std::exchange(pressActedRow_, -1);
    const bool same = acted >= 0 && fw::Barrier::GuardValue(false, [&] {
                        return lbBody()->RowFromXY(at.x(), at.y()) == acted;
                      });
    if (same) {
      event->accept();
      return true;
    }
  }
  return KestovaListbox::eventFilter(watched, event);
}

bool KestovaPropertyList::onCellClick(int64_t row, int column, double, double) {
  Selected(row, true);
  if (isHeaderRow(row)) {
    Expanded(row, !Expanded(row));
    pressActedRow_ = row;
    return true;
  }
  if (row >= ListCount() || !(column == 2 || (column == 1 && autoEdit_))) return false;
  // A row the program added without its child fails here, to the barrier.
  const fw::Ref<PropertyListChild> child = requiredChildOfRow(row);
  if (child->ReadOnly) return false;
  // An editor's wait (a modal window, a dialog, a menu) may close the window
  // and the list with it: then the press ends here, taken.
  bool opened = false;
  openEditor(row, column, child, false, opened);
  if (fw::Closed(this)) return true;
  if (!opened) return false;
  pressActedRow_ = row;
  // A cell now typed into is the list's own: the list box must not open
  // its plain editor over it (a Password cell would show its marks as text).
  return ActiveCell() != nullptr;
}

void KestovaPropertyList::onDoubleClick() {
  const int64_t row = ListIndex();
  pressActedRow_ = -1;
  if (row >= 0 && row < ListCount() && !isHeaderRow(row)) {
    const fw::Ref<PropertyListChild> child = childOfRowOrNil(row);
    if (child && !child->ReadOnly) {
      bool opened = false;
      openEditor(row, 1, child, true, opened);
      if (fw::Closed(this)) return;
    }
  }
  if (fw::DesktopListBox* body = lbBody()) body->Refresh(false);
}

void KestovaPropertyList::openEditor(int64_t row, int column, const fw::Ref<PropertyListChild>& child,
                                     bool doubleClick, bool& opened) {
  opened = true;
  switch (Types(typeOfRow(row))) {
    case Types::SingleLine:
    case Types::Integer:
      // Opening a cell ends the edit under way, whose handlers may close the window.
      if (doubleClick) {
        CellType(row, 1, CellTypes::TextField);
        return;
      }
      Do_EditCell(row);
      return;
    case Types::Password:
      if (doubleClick) {
        // In clear until the selection leaves the row (onChange masks it).
        Cell(row, 1, child->Value);
        isEditing_ = true;
        lastEdit_ = row;
        lastEditChild_ = child;
        return;
      }
      Do_EditCell(row);
      return;
    case Types::LongText: return editLongText(row, child);
    case Types::Color:
      if (doubleClick) {
        fw::Color colour = KestovaColors::FromHex(Cell(row, 1));
        const bool chosen = fw::Color::SelectedFromDialog(colour, QStringLiteral("Please select a color"), true);
        if (fw::Closed(this)) return;
        if (!chosen) return;
        const int64_t at = rowAfterWait(child, row);
        if (at == kChildGone) return;
        const QString hex = KestovaColors::toHex8(colour);
        if (at >= 0) {
          Cell(at, 1, hex);
          CellTag(at, 1, hex);
        }
        child->Value = hex;
        ValueChange(child, QString());
        return;
      }
      // The owner's handler may ask its user, and the window may close
      // meanwhile.
      if (const bool edited = ColorEdit(child); fw::Closed(this)) {
        return;
      } else if (edited) {
        // The owner edited the colour; the cell follows the row, found
        // again where it stands now (the handler may have folded or
        // unfolded a section above it, or taken the row out).
        const int64_t at = rowAfterWait(child, row);
        if (at == kChildGone) return;
        const QString hex = KestovaColors::toHex8(child->ValueColor());
        if (at >= 0) {
          Cell(at, 1, hex);
          CellTag(at, 1, hex);
        }
        ValueChange(child, QString());
        return;
      }
      if (!colorPicker_) {
        opened = false;
        return;
      }
      editRow_ = row;
      editChild_ = child;
      editColumn_ = column;
      {
        // The starting colour, and the window taking it up as it opens, are
        // no choice; each colour the window reports later reaches
        // onColorChange, which raises ValueChange.
        colorStarting_ = true;
        struct Reset {
          bool& flag;
          ~Reset() { flag = false; }
        } reset{colorStarting_};
        // The swatch's own handlers run as it takes the colour and opens.
        colorPicker_->ColorValue(KestovaColors::FromHex(Cell(row, 1)));
        colorPicker_->ShowColorPicker();
        return;
      }
    case Types::File: return editFile(row, child, false);
    case Types::Picture:
      // A double click leaves a picture row alone.
      if (doubleClick) {
        opened = false;
        return;
      }
      return editFile(row, child, true);
    case Types::Folder: return editFolder(row, child);
    case Types::Boolean: return editBoolean(row, child);
    case Types::PopupMenu: return editPopup(row, child);
    case Types::List: return editList(row, child);
    case Types::Custom: {
      if (doubleClick) {
        opened = false;
        return;
      }
      const fw::DesktopWindow* w = Window();
      const fw::Point at = CustomClickPlace(row, w ? w->ScaleFactor() : 1.0);
      CustomCellClick(child, fw::TruncToInt(at.X), fw::TruncToInt(at.Y));
      return;
    }
    case Types::Date:
    case Types::Time:
    case Types::DateTime: return editDateTime(row, child);
    default:
      opened = false;
      return;
  }
}

fw::Point KestovaPropertyList::EditorPlace(int64_t row) const {
  fw::Point at = CustomClickPlace(row, 1.0);
  if (HasHeading()) at.Y += double(rowHeight_);
  return at;
}

fw::Point KestovaPropertyList::CustomClickPlace(int64_t row, double s) const {
  // The list's corner on the screen, below its window's menu bar.
  const fw::Point list = fw::ScreenPlaceOf(*this);
  // Toward zero: a list 19 points wide gives 0, not -1.
  const double offset = std::trunc(Width() / 2.0 - 10);
  const double x = std::trunc(list.X * s + offset * s);
  // In real numbers: the row may be any Integer.
  const double y = list.Y + (double(row) + 1 - double(ScrollPosition())) * double(rowHeight_);
  return {x, y};
}

// ---------------------------------------------------------------------------
// 3. The editors
// ---------------------------------------------------------------------------

void KestovaPropertyList::runModal(fw::DesktopWindow* editor) {
  QPointer<fw::DesktopWindow> window(editor);
  struct Closer {
    QPointer<fw::DesktopWindow>& w;
    ~Closer() {
      if (w && !w->IsClosed()) w->Close();
    }
  } closer{window};
  window->ShowModal(Window());
}

int64_t KestovaPropertyList::rowAfterWait(const fw::Ref<PropertyListChild>& child, int64_t row) {
  const fw::HeldItem<fw::Ref<PropertyListChild>> held(child);
  const int64_t at = rowOfChild(child, row);
  if (at < 0 && !held.HeldBy([this](const fw::Ref<PropertyListChild>& c) { return holdsChild(c); }))
    return kChildGone;
  return at;
}

void KestovaPropertyList::editLongText(int64_t row, const fw::Ref<PropertyListChild>& child) {
  runModal(new wndPLEditString(child));
  if (fw::Closed(this)) return;
  row = rowAfterWait(child, row);
  if (row == kChildGone) return;
  if (row >= 0) {
    Cell(row, 1, child->Value);
    CellTag(row, 1, child->Value);
  }
  // Also after a cancel: the owner hears that the editor closed.
  ValueChange(child, QString());
}

void KestovaPropertyList::editFile(int64_t row, const fw::Ref<PropertyListChild>& child, bool picture) {
  fw::OpenDialog dialog;
  dialog.PromptText(picture ? QStringLiteral("Select Picture...") : QStringLiteral("Select File..."));
  if (const fw::Ref<fw::FolderItem> item = itemOfPath(Cell(row, 1))) dialog.InitialDirectory(item->Parent());
  const auto chosen = dialog.ShowModal(Window());
  if (fw::Closed(this)) return;
  if (!chosen) return;
  row = rowAfterWait(child, row);
  if (row == kChildGone) return;
  const QString path = chosen->NativePath();
  if (!picture) {
    if (row >= 0) {
      Cell(row, 1, path);
      CellTag(row, 1, path);
    }
    child->Value = path;
    ValueChange(child, QString());
    return;
  }
  // Files from outside are read within the list's picture bounds.
  const fw::Ref<fw::Picture> image = fw::Picture::OpenWithin(path, kMaxPictureBytes, kMaxPicturePixels);
  if (!image) return;
  if (row >= 0) CellTag(row, 1, image);
  child->ValuePicture(image);
  child->Value = path;
  ValueChange(child, QString());
}

void KestovaPropertyList::editFolder(int64_t row, const fw::Ref<PropertyListChild>& child) {
  fw::SelectFolderDialog dialog;
  dialog.PromptText(QStringLiteral("Select Folder..."));
  if (const fw::Ref<fw::FolderItem> item = itemOfPath(Cell(row, 1))) dialog.InitialDirectory(item);
  const auto chosen = dialog.ShowModal(Window());
  if (fw::Closed(this)) return;
  if (!chosen) return;
  row = rowAfterWait(child, row);
  if (row == kChildGone) return;
  const QString path = chosen->NativePath();
  if (row >= 0) {
    Cell(row, 1, path);
    CellTag(row, 1, path);
  }
  child->Value = path;
  ValueChange(child, QString());
}

void KestovaPropertyList::editBoolean(int64_t row, const fw::Ref<PropertyListChild>& child) {
  const QString before = Cell(row, 1);
  child->Value = boolText(!CBool(before));
  Cell(row, 1, child->Value);
  if (!sameText(child->Value, before)) {
    ValueChange(child, QString());
    return;
  }
}

void KestovaPropertyList::editPopup(int64_t row, const fw::Ref<PropertyListChild>& child) {
  // ShowMenu answers Nil too when the list closed with its window while
  // the menu was up: the question tells which.
  const fw::Ref<fw::DesktopMenuItem> item = ShowMenu(child, row);
  if (fw::Closed(this)) return;
  if (!item) return;
  row = rowAfterWait(child, row);
  if (row == kChildGone) return;
  const QString text = item->Text();
  if (row >= 0) {
    Cell(row, 1, text);
    CellTag(row, 1, text);
  }
  child->Value = text;
  // Also when the item shown was chosen again.
  ValueChange(child, TagText(item->Tag()));
}

void KestovaPropertyList::editList(int64_t row, const fw::Ref<PropertyListChild>& child) {
  const QString before = Cell(row, 1);
  auto* window = new wndPLEditList(child);
  const fw::Point at = EditorPlace(row);
  window->Left(fw::TruncToInt(at.X));
  window->Top(fw::TruncToInt(at.Y));
  runModal(window);
  if (fw::Closed(this)) return;
  row = rowAfterWait(child, row);
  if (row == kChildGone) return;
  if (row >= 0) {
    Cell(row, 1, child->Value);
    CellTag(row, 1, child->Value);
  }
  if (!sameText(child->Value, before)) {
    ValueChange(child, child->SelListTag);
    return;
  }
}

void KestovaPropertyList::editDateTime(int64_t row, const fw::Ref<PropertyListChild>& child) {
  const fw::Variant tag = CellTag(row, 1);
  const fw::Ref<fw::DateTime> old =
      tag.Type() == fw::Variant::Types::Object ? tag.As<fw::DateTime>() : fw::Ref<fw::DateTime>();
  auto* window = new wndPLEditDateTime(child);
  const fw::Point at = EditorPlace(row);
  window->Left(fw::TruncToInt(at.X));
  window->Top(fw::TruncToInt(at.Y));
  window->dtpValue()->ViewType(child->Type == Types::Time ? KestovaDateTimePicker::ViewTypes::Time
                                                          : KestovaDateTimePicker::ViewTypes::Days);
  runModal(window);
  if (fw::Closed(this)) return;
  row = rowAfterWait(child, row);
  if (row == kChildGone) return;
  const fw::Ref<fw::DateTime>& now = child->ValueDateTime;
  if (row >= 0) {
    Cell(row, 1, valueText(*child));
    CellTag(row, 1, now);
  }
  const bool changed = bool(old) != bool(now) || (now && old->SecondsFrom1970() != now->SecondsFrom1970());
  if (changed) {
    ValueChange(child, QString());
    return;
  }
}

// ---------------------------------------------------------------------------
// 4. Typing
// ---------------------------------------------------------------------------

bool KestovaPropertyList::onCellKeyDown(int64_t row, int, const QString& key) {
  if (key == QStringLiteral("\t")) {
    tabFrom(row);
    return true;
  }
  if (typeOfRow(row) != int64_t(Types::Integer)) return false;
  return !integerKeys().contains(key);
}

void KestovaPropertyList::onCellTextChange(int64_t row, int column) {
  // The editor keeps the style Do_EditCell gave it; it is not restyled at
  // every change.
  const int64_t now = fw::System::Ticks();
  if (now - lastTextChange_ < 5) return;
  lastTextChange_ = now;
  if (column != 1) return;
  const fw::Ref<PropertyListChild> child = childOfRow(row);
  // A password is never completed: a completion would show other values.
  if (!child || child->ListItems.empty() || child->Type == Types::Password) return;
  fw::DesktopTextField* editor = ActiveCell();
  if (!editor) return;
  const QString completion = FindInChildValues(child, editor->Text());
  if (completion.isEmpty()) return;
  const int start = editor->SelectionStart();
  editor->Text(completion);
  editor->SelectionStart(start);
  editor->SelectionLength(fw::Length(completion) - start);
}

// ---------------------------------------------------------------------------
// 5. Selection, closing and collapsing
// ---------------------------------------------------------------------------

void KestovaPropertyList::onChange() {
  if (!isEditing_) return;
  // The edited child's row, wherever sections folded since have moved it; a
  // row folded away comes back masked.
  const int64_t row = lastEditChild_ ? rowOfChild(lastEditChild_, lastEdit_) : lastEdit_;
  if (row >= 0 && row < ListCount()) {
    const fw::Ref<PropertyListChild> child = childOfRowOrNil(row);
    if (child && child->Type == Types::Password) Cell(row, 1, toPasswordString(child->Value.toUcs4().size()));
  }
  lastEditChild_ = nullptr;
  isEditing_ = false;
  lastEdit_ = -1;
}

void KestovaPropertyList::onClosing() {
  // The shared colour window, only while it serves this list's own swatch:
  // a swatch of another window may be using it, with a pick not yet
  // confirmed. None is made for this.
  KestovaColorPickerWindow* window = KestovaColorPickerWindow::OpenInstance();
  if (window && window->Serves(colorPicker_)) window->Close();
  KestovaListbox::onClosing();
}

void KestovaPropertyList::onCollapseRow(int64_t row) { CollapseHeader(FindHeader(Cell(row, 0))); }
