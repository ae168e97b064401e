// Tag suggestion pop-up.
//
// Sections:
//   1. Construction
//   2. Placing and sliding open
//   3. Suggestions, typing and picking

#include "controls/tagfield/KestovaTagPopup.h"

#include "controls/listbox/KestovaListbox.h"
#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tagfield/KestovaTagField.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/Waiting.h"

#include <QScopedValueRollback>

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaTagPopup::KestovaTagPopup(KestovaTagField* field, fw::DesktopContainer* container) {
  if (!field || !container) throw fw::NilObjectException("The tag pop-up needs a tag field and a container.");
  auto* child = dynamic_cast<KestovaTagContainer*>(container);
  if (!child) throw fw::TypeMismatchException("The tag pop-up shows a KestovaTagContainer.");
  Width(326);
  Height(400);
  MinimumWidth(64);
  // The slide starts from height 0, below the usual 64-point minimum.
  MinimumHeight(0);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::PlainBox);
  Title(QStringLiteral("Tag Selector"));
  // Its owner shows it again and alone closes it.
  KeptByOwner(true);
  HasCloseButton(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  HasTitleBar(true);
  Resizeable(false);
  HasBackgroundColor(false);
  SetToolWindow();

  caller_ = field;
  child_ = child;
  child->myTagField = field;
  const fw::Point at = fieldOnScreen();
  // One point in on each side: a field at x 100 and 300 wide gives Left 101 and Width 298, so the
  // window ends at 399.
  Left(int(at.X) + 1);
  Top(int(at.Y) + field->Height());
  Width(field->Width() - 2);
  // Read before the window shrinks to 0, since this is the height the slide grows to. The
  // container is embedded at that full height and is uncovered as the window grows.
  slideOpenTo_ = child->Height();
  Height(0);
  child->EmbedWithin(this, 0, 0, Width(), slideOpenTo_);
  startSlide();

  fw::DesktopTextField* typed = child->txtSearch();
  typed->SetFocus();
  if (fw::DesktopTextField* search = field->SearchField()) {
    typed->Text(search->Text());
    typed->SelectionStart(search->SelectionStart());
  }
  typed->SelectionLength(0);
  // Reads txtSearch rather than the field's search text, so the list is also filled when the field
  // has no search field.
  AddTagsToList(typed->Text());
  // Last, so the text copied above fills the list only once.
  textToken_ = typed->TextChanged.AddHandler([this] { searchTextChanged(); });
}

KestovaTagPopup::~KestovaTagPopup() {
  // The handler captures this, so it must not stay on a text field that outlives the window.
  // child_ is a QPointer and reads null once the container is gone.
  if (child_ && child_->txtSearch() && textToken_) child_->txtSearch()->TextChanged.RemoveHandler(textToken_);
}

// ---------------------------------------------------------------------------
// 2. Placing and sliding open
// ---------------------------------------------------------------------------

fw::Point KestovaTagPopup::fieldOnScreen() const {
  KestovaTagField* field = caller_;
  if (!field) throw fw::NilObjectException("The tag pop-up has no tag field.");
  if (!field->Window()) throw fw::NilObjectException("The tag field is on no window.");
  return fw::ScreenPlaceOf(*field);
}

void KestovaTagPopup::ShowInPlace() {
  KestovaTagField* field = caller_;
  // Throws when the field is gone or on no window, before anything is moved or shown; the uses of
  // field below rely on that.
  const fw::Point at = fieldOnScreen();
  Left(int(at.X) + 1);
  Top(int(at.Y) + field->Height());
  Height(0);
  Width(field->Width() - 2);
  fw::DesktopTextField* typed = child_->txtSearch();
  AddTagsToList(typed->Text());
  Show();
  startSlide();
  IsShown = true;
  typed->SetFocus();
  if (fw::DesktopTextField* search = field->SearchField()) {
    typed->Text(search->Text());
    typed->SelectionStart(search->SelectionStart() + 1);
  }
  typed->SelectionLength(0);
}

void KestovaTagPopup::UpdatePosition() {
  const fw::Point at = fieldOnScreen();
  Left(int(at.X));
  Top(int(at.Y) + caller_->Height());
  slide_.KeepPlace();
}

void KestovaTagPopup::startSlide() { slide_.Start(*this, slideOpenTo_, 5); }

int KestovaTagPopup::GetTrueLeft(const fw::DesktopWindow*) { return 0; }
int KestovaTagPopup::GetTrueTop(const fw::DesktopWindow*) { return 0; }

void KestovaTagPopup::onDeactivated() {
  Hide();
  IsShown = false;
  fw::DesktopWindow::onDeactivated();
}

// ---------------------------------------------------------------------------
// 3. Suggestions, typing and picking
// ---------------------------------------------------------------------------

void KestovaTagPopup::AddTagsToList(const QString& search) {
  if (!child_ || !caller_) return;
  KestovaListbox& list = *child_->lstTags();
  list.DeleteAllRows();
  for (const KestovaTagField::Item& item : caller_->Items) {
    // Empty entries and chosen items are left out. With "an" typed and Banana (chosen), Mango and
    // Plum in Items, only Mango gets a row.
    if (!item || item->Selected()) continue;
    if (!search.isEmpty() && !item->Text().contains(search, Qt::CaseInsensitive)) continue;
    list.AddRow(item->Text());
    // The row carries the item itself, because row numbers differ from positions in Items once
    // some are left out, and two items may share a text.
    list.RowTag(list.LastIndex(), fw::Variant(fw::Ref<fw::Object>(item)));
  }
}

void KestovaTagPopup::searchTextChanged() {
  KestovaTagField* field = caller_;
  if (!field || !child_) return;
  const QString text = child_->txtSearch()->Text();
  // While FromPopup is set the field's own text handling does nothing, so the copy below does not
  // echo back here. The rollback restores the earlier value even if a call throws.
  const QScopedValueRollback<bool> fromPopup(field->FromPopup, true);
  AddTagsToList(text);
  if (fw::DesktopTextField* search = field->SearchField()) search->Text(text);
}

void KestovaTagPopup::takeFieldText() {
  KestovaTagField* field = caller_;
  fw::DesktopTextField* search = field ? field->SearchField() : nullptr;
  if (!search || !child_) return;
  fw::DesktopTextField* typed = child_->txtSearch();
  // Equal texts end the exchange here and leave the caret in txtSearch where it is.
  if (typed->Text() == search->Text()) return;
  // The change refills the list (searchTextChanged); the field already
  // holds the text, so nothing comes back.
  typed->Text(search->Text());
  typed->SelectionStart(search->SelectionStart());
  typed->SelectionLength(0);
}

void KestovaTagPopup::ListChange(KestovaListbox& list) {
  const int64_t row = list.ListIndex();
  // A list without a selected row, or a row number past the end, changes nothing.
  if (row < 0 || row > list.ListCount() - 1) return;
  KestovaTagField* field = caller_;
  if (!field) return;
  // Every row this window lists carries its item; a row someone else added
  // is refused before anything changes.
  const fw::Variant tag = list.RowTag(row);
  if (tag.IsNil()) throw fw::NilObjectException(QStringLiteral("The chosen row carries no tag item."));
  KestovaTagField::Item item = tag.As<KestovaTagFieldItem>();  // a plain value raises TypeMismatchException
  if (!item) throw fw::TypeMismatchException(QStringLiteral("The chosen row's tag is not a tag item."));
  // Choosing raises SelectionChanged, whose handler may ask its user and
  // the field's window may close meanwhile: then the pick ends there.
  item->Selected(true);
  if (fw::Closed(field)) return;
  field->Refresh();
  // ScrollMax is asked only after the item became a tag, so the new tag's width counts; an earlier
  // value could stop short of the end.
  field->ScrollPosition(field->ScrollMax());
  // The item is no longer on offer. The local item reference keeps it alive for CallTagAdded after
  // its row is gone.
  list.RemoveRow(row);
  if (fw::DesktopTextField* search = field->SearchField()) search->Text(QString());
  // Emptying txtSearch goes through searchTextChanged, which refills the list with every item
  // still unchosen.
  if (child_) child_->txtSearch()->Text(QString());
  // Comes last, so TagAdded handlers find the row scrolled and both search texts emptied.
  // SelectionChanged follows TagAdded, the second one for this pick after the one from Selected.
  field->CallTagAdded(item);
}
