/*
 * Shows one set of items in a vertical, a horizontal and a grid thumbnail list, and logs what
 * happens in them. All three lists share the same handlers, which are told the list they serve, so
 * a log row can name its source; only the grid also takes drops. The constructor builds and wires
 * the controls, and the items follow at opening, when the log exists. The lists share pictures but
 * not items, so adding, removing or reordering in one leaves the others alone, while the button
 * and check boxes act on all three.
 */
#include "demos/pictures/windowThumbList.h"

#include "app/shell/FileTypeSets.h"
#include "app/shell/ProjectPictures.h"
#include "demos/shared/DemoWindowDesign.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Waiting.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/DragItem.h"
#include "framework/values/Text.h"

#include <QStringList>

using fw::Locks;

namespace {

const QString kNewItem = QStringLiteral("New Item");

// A dropped file's caption: its name without the last dot and what follows.
QString withoutExtension(const QString& name) {
  // Only the last dot counts: "photo.old.jpg" gives "photo.old", and "README" stays whole. A name
  // whose only dot comes first, such as ".png", gives an empty caption.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}

}  // namespace

windowThumbList::windowThumbList(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});

  vert_ = makeList(QStringLiteral("vert"), 20, 52, 100, 328, Locks::Top | Locks::Left | Locks::Bottom,
                   KestovaThumbList::Types::Vertical);
  // The handlers write to listEvents_, which is created further down, so nothing before that point
  // may make a list raise one of the wired events.
  wireList(vert_);
  horz_ = makeList(QStringLiteral("horz"), 132, 52, 448, 100, Locks::Top | Locks::Left | Locks::Right,
                   KestovaThumbList::Types::Horizontal);
  wireList(horz_);
  grid_ = makeList(QStringLiteral("grid"), 132, 164, 448, 216, Locks::All, KestovaThumbList::Types::Grid);
  grid_->Tooltip(QStringLiteral("Tooltip Text"));
  wireList(grid_);
  // The handlers from here to DropObject belong to the grid alone; the other two lists are not set
  // up as drop targets.
  grid_->Opening = [this] { gridOpening(); };
  grid_->DragEnter = [this](fw::DragItem&, fw::DragItem::Types) { return gridDragEnter(); };
  grid_->DragExit = [this](fw::DragItem&, fw::DragItem::Types) { gridDragExit(); };
  grid_->DropObject = [this](fw::DragItem& item, fw::DragItem::Types) { gridDropObject(item); };

  buttonAddDir_ = fw::Place(new fw::DesktopButton(QStringLiteral("AddDirectory")), QStringLiteral("buttonAddDir"), 20,
                            20, 124, 20, Locks::Top | Locks::Left);
  buttonAddDir_->TabIndex(3);
  AddControl(buttonAddDir_);
  buttonAddDir_->Pressed = [this] { buttonAddDirPressed(); };

  checkMulti_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Multiselect")), QStringLiteral("checkMulti"), 340, 20,
                          108, 20, Locks::Top | Locks::Left);
  checkMulti_->TabIndex(4);
  AddControl(checkMulti_);
  checkMulti_->ValueChanged = [this] { checkMultiValueChanged(); };

  listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 0, 392, 600, 166, Locks::All);
  listEvents_->ColumnCount(3);
  listEvents_->ColumnWidths(QStringLiteral("33%, 75, *"));
  listEvents_->HasHeader(true);
  listEvents_->InitialValue(QStringLiteral("Event\tSource\tInfo"));
  listEvents_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  listEvents_->HasBorder(true);
  listEvents_->HasVerticalScrollbar(true);
  listEvents_->AllowAutoHideScrollbars(true);
  listEvents_->HasHorizontalScrollbar(false);
  listEvents_->AllowResizableColumns(false);
  listEvents_->AllowRowDragging(false);
  listEvents_->AllowRowReordering(false);
  listEvents_->TabIndex(5);
  AddControl(listEvents_);

  checkAllowReorder_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("AllowReorder")),
                                 QStringLiteral("checkAllowReorder"), 460, 20, 120, 20, Locks::Top | Locks::Left);
  checkAllowReorder_->TabIndex(6);
  AddControl(checkAllowReorder_);
  checkAllowReorder_->ValueChanged = [this] { checkAllowReorderValueChanged(); };
}

windowThumbList::~windowThumbList() = default;

// The type also decides the tab index: 0 for vertical, 1 for horizontal and 2 for the grid. The
// controls made afterwards carry on from 3, so a fourth list would need those numbers moved.
KestovaThumbList* windowThumbList::makeList(const QString& name, int left, int top, int width, int height,
                                            fw::Locks locks, KestovaThumbList::Types type) {
  auto* list = fw::Place(new KestovaThumbList, name, left, top, width, height, locks);
  list->Type(type);
  list->ItemSize(64);
  list->ItemTextFontName(QStringLiteral("System"));
  list->ItemTextFontSize(0);
  list->Multiselect(false);
  list->AllowReorder(false);
  list->Transparent(true);
  list->AllowFocus(true);
  list->AllowFocusRing(true);
  list->AllowTabs(false);
  // Tab order: the order of creation.
  list->TabIndex(type == KestovaThumbList::Types::Vertical ? 0 : type == KestovaThumbList::Types::Horizontal ? 1 : 2);
  AddControl(list);
  return list;
}

// The callbacks are stored on the list they capture, so that pointer holds for as long as they can
// be called through it. The window is captured as a plain pointer too and must still exist
// whenever a list raises an event.
void windowThumbList::wireList(KestovaThumbList* list) {
  list->SelectionChanged = [this, list] { listSelectionChanged(list); };
  list->ItemMouseEnter = [this, list](const ItemRef& item) { listItemMouseEnter(list, item); };
  list->ItemMouseExit = [this, list](const ItemRef& item) { listItemMouseExit(list, item); };
  list->ItemPressed = [this, list](const ItemRef& item, KestovaUIControl::MouseButtons) {
    listItemPressed(list, item);
  };
  list->ItemDoublePressed = [this, list](const ItemRef& item, KestovaUIControl::MouseButtons) {
    listItemDoublePressed(list, item);
  };
  list->ItemReordered = [this, list](const ItemRef& item, int64_t oldIndex, int64_t newIndex) {
    listItemReordered(list, item, oldIndex, newIndex);
  };
  list->ConstructContextualMenu = [this, list](const MenuRef& base, const ItemRef& item, int64_t, int64_t) {
    return listConstructContextualMenu(list, base, item);
  };
  list->ContextualMenuItemSelected = [this, list](const MenuRef& chosen, const ItemRef& item) {
    return listContextualMenuItemSelected(list, chosen, item);
  };
}

// ============================================================================
// Opening: the ten items of every list
// ============================================================================

void windowThumbList::onDemoOpening() {
  // Runs before the base class's opening step, so the lists are already filled when that begins.
  buildItems();
  windowProductDemo::onDemoOpening();
}

void windowThumbList::buildItems() {
  const fw::Ref<fw::Picture> pictures[] = {
      ProjectPictures::dark(),   ProjectPictures::blue(),   ProjectPictures::green(),  ProjectPictures::vexlin(),
      ProjectPictures::light(),  ProjectPictures::red(),    ProjectPictures::tipped(), ProjectPictures::tipsy(),
      ProjectPictures::yellow(), ProjectPictures::youtube()};
  // The count must equal the number of pictures in the array above; a larger one would read past
  // its end.
  for (int i = 0; i < 10; ++i) {
    auto item =
        fw::New<KestovaThumbListItem>(pictures[i], QStringLiteral("Item ") + fw::Format(i + 1, QStringLiteral("#")));
    // Every second item is enabled: i = 0 makes "Item 1", disabled, and i = 1 makes "Item 2",
    // enabled. The set thus shows both states, five of each.
    item->Enabled(i % 2 == 1);
    item->Tooltip = item->Text();
    // Every list has item objects of its own; the pictures are shared.
    horz_->Add(item);
    vert_->Add(KestovaThumbListItem::Clone(item));
    grid_->Add(KestovaThumbListItem::Clone(item));
  }
}

// ============================================================================
// The lists' handlers
// ============================================================================

void windowThumbList::logEvent(const QString& event, KestovaThumbList* list, const QString& info) {
  listEvents_->AddRow(QStringList{event, list->Name(), info});
  // Keeps the newest row in view as the log grows.
  listEvents_->ScrollPosition(listEvents_->LastRowIndex());
}

void windowThumbList::listSelectionChanged(KestovaThumbList* list) {
  // For two selected items the info reads like "Item 2, Item 4"; with nothing selected it is
  // empty.
  QStringList texts;
  for (const ItemRef& item : list->SelectedItems()) texts << item->Text();
  logEvent(QStringLiteral("SelectionChanged"), list, texts.join(QStringLiteral(", ")));
}

void windowThumbList::listItemMouseEnter(KestovaThumbList* list, const ItemRef& item) {
  logEvent(QStringLiteral("ItemMouseEnter"), list, item->Text());
}

void windowThumbList::listItemMouseExit(KestovaThumbList* list, const ItemRef& item) {
  logEvent(QStringLiteral("ItemMouseExit"), list, item->Text());
}

void windowThumbList::listItemPressed(KestovaThumbList* list, const ItemRef& item) {
  logEvent(QStringLiteral("ItemPressed"), list, item->Text());
}

void windowThumbList::listItemDoublePressed(KestovaThumbList* list, const ItemRef& item) {
  logEvent(QStringLiteral("ItemDoublePressed"), list, item->Text());
}

void windowThumbList::listItemReordered(KestovaThumbList* list, const ItemRef& item, int64_t oldIndex,
                                         int64_t newIndex) {
  // An item moved from index 1 to 4 logs as "Item 2 (1 > 4)". The three values go into one arg
  // call, which fills the places in a single pass, so a "%2" inside an item's own text is not
  // taken for a place to fill.
  logEvent(QStringLiteral("ItemReordered"), list,
           QStringLiteral("%1 (%2 > %3)")
               .arg(item->Text(), fw::Format(double(oldIndex), QStringLiteral("#")),
                    fw::Format(double(newIndex), QStringLiteral("#"))));
}

bool windowThumbList::listConstructContextualMenu(KestovaThumbList* list, const MenuRef& base, const ItemRef& item) {
  // The first entry is a heading with the item's text, or "No Selection" when the menu was opened
  // on no item. Disabling it also keeps an item that happens to be called "Clear" from being
  // chosen as that command.
  auto title = fw::New<fw::DesktopMenuItem>(item ? item->Text() : QStringLiteral("No Selection"));
  title->Enabled(false);
  auto duplicate = fw::New<fw::DesktopMenuItem>(QStringLiteral("Duplicate"));
  auto remove = fw::New<fw::DesktopMenuItem>(QStringLiteral("Remove"));
  auto clear = fw::New<fw::DesktopMenuItem>(QStringLiteral("Clear"));
  base->AddMenu(title);
  base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("-")));
  base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Add")));
  base->AddMenu(duplicate);
  base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("-")));
  base->AddMenu(remove);
  base->AddMenu(clear);
  // Duplicate and Remove need an item to work on, and Clear needs a list that is not empty, where
  // LastIndex is 0 or more. Add stays enabled in every case.
  duplicate->Enabled(bool(item));
  remove->Enabled(bool(item));
  clear->Enabled(list->LastIndex() >= 0);
  return true;
}

bool windowThumbList::listContextualMenuItemSelected(KestovaThumbList* list, const MenuRef& chosen,
                                                      const ItemRef& item) {
  // Commands are told apart by their text, so these strings must stay the same as the ones
  // listConstructContextualMenu puts in the menu. A Nil choice gives an empty text, which matches
  // no command.
  const QString text = chosen ? chosen->Text() : QString();
  if (text == QLatin1String("Add")) {
    auto added = fw::New<KestovaThumbListItem>(ProjectPictures::red(), kNewItem);
    list->Add(added);
    // ScrollTo comes after Add because the item has to be in the list before it can be scrolled
    // to.
    list->ScrollTo(added);
  } else if (text == QLatin1String("Duplicate")) {
    if (!item) return true;
    // A clone rather than the item itself, so the list does not hold the same object twice.
    auto copy = KestovaThumbListItem::Clone(item);
    list->Add(copy);
    list->ScrollTo(copy);
  } else if (text == QLatin1String("Remove")) {
    if (!item) return false;
    list->Remove(item);
  } else if (text == QLatin1String("Clear")) {
    list->RemoveAll();
  }
  return true;
}

// ============================================================================
// The grid as a drop target
// ============================================================================

void windowThumbList::gridOpening() {
  // Drops come in two kinds, image files and bare pictures, and gridDropObject has a branch for
  // each.
  grid_->AcceptFileDrop(ImageTypes::All());
  grid_->AcceptPictureDrop();
}

bool windowThumbList::gridDragEnter() {
  grid_->SetFocus();
  // The tint marks the grid as the target while a drag is over it. gridDragExit or gridDropObject
  // takes it off again by setting the background to Nil.
  grid_->BackgroundColor(fw::New<fw::ColorGroup>(KestovaColors::SystemAware::BackgroundControlSelected()));
  return false;
}

// A drag that leaves without dropping takes its tint with it.
void windowThumbList::gridDragExit() { grid_->BackgroundColor(nullptr); }

void windowThumbList::gridDropObject(fw::DragItem& item) {
  // The tint goes whatever happens below.
  struct Untint {
    KestovaThumbList* grid;
    // Being a destructor, this also runs when an exception leaves the loop, for instance one from
    // AddDirectory, which is called outside the try block.
    ~Untint() {
      if (grid) grid->BackgroundColor(nullptr);
    }
  } untint{grid_};
  // The first dropped item is already current on entry, so the body runs before NextItem is
  // called; testing NextItem first would skip that item.
  do {
    // The file is tried before the picture, so an item that offers both is added once, from its
    // file and with the file's name as caption.
    if (item.FolderItemAvailable()) {
      const fw::Ref<fw::FolderItem> file = item.FolderItem();
      if (file->IsFolder()) {
        grid_->AddDirectory(file, false);
      } else {
        try {
          // Bounded like the list's own files: a file from outside.
          const fw::Ref<fw::Picture> picture = fw::Picture::OpenWithin(
              file->NativePath(), KestovaThumbListItem::kMaxFileBytes, KestovaThumbListItem::kMaxPixels);
          // OpenWithin can also give Nil without raising; such a file adds nothing either.
          if (picture) grid_->Add(fw::New<KestovaThumbListItem>(picture, withoutExtension(file->Name())));
        } catch (const fw::RuntimeException&) {
          // A file that cannot be read adds nothing; the next one is tried.
        }
      }
    } else if (item.PictureAvailable()) {
      // A bare picture has no file name to take a caption from, so it gets the same text as an
      // item added from the menu.
      grid_->Add(fw::New<KestovaThumbListItem>(item.Picture(), kNewItem));
    }
  } while (item.NextItem());
}

// ============================================================================
// The button and the check boxes
// ============================================================================

void windowThumbList::buttonAddDirPressed() {
  fw::SelectFolderDialog dialog;
  dialog.PromptText(QStringLiteral("Select a Folder"));
  const fw::Ref<fw::FolderItem> folder = dialog.ShowModal();
  // The window can be closed while the dialog is up, so that is tested before any member is used.
  // A Nil folder means that none was chosen.
  if (fw::Closed(this) || !folder) return;
  // Each list reads the folder for itself and so gets items of its own, as in buildItems.
  horz_->AddDirectory(folder, false);
  vert_->AddDirectory(folder, false);
  grid_->AddDirectory(folder, false);
}

// One box drives all three lists. makeList starts them with Multiselect off, to agree with a box
// that the constructor leaves unticked.
void windowThumbList::checkMultiValueChanged() {
  const bool on = checkMulti_->Value();
  horz_->Multiselect(on);
  vert_->Multiselect(on);
  grid_->Multiselect(on);
}

// As with Multiselect, the box's value is passed on whole to each list, so the three cannot drift
// apart. A move made while this is on is logged by listItemReordered.
void windowThumbList::checkAllowReorderValueChanged() {
  const bool on = checkAllowReorder_->Value();
  horz_->AllowReorder(on);
  vert_->AllowReorder(on);
  grid_->AllowReorder(on);
}
