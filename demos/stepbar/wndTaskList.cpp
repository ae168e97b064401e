/*
 * Lays out the task list and its three settings, and links them through handlers that write from a
 * setting straight to the list. The constructor applies the window design first and creates the
 * controls afterwards; the cards are made later, in the list's Opening handler. Clicks arrive from
 * the list with the card concerned, and the card's Tag decides between refusing an edit and
 * letting the list go on. Nothing flows back from the list to the settings, so title and alignment
 * are given matching starting values on both sides.
 */
#include "demos/stepbar/wndTaskList.h"

#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kTaskLeftTop = Locks::Left | Locks::Top;
const Color kTaskBlack = Color::RGB(0, 0, 0);

// Follows a card's number directly, hence the leading full stop: card 3 reads "3. Really long
// titles are a lot of fun to code for."
const char kLongTitle[] = ". Really long titles are a lot of fun to code for.";
// The line feed after "you know?" puts a fixed break into the text, besides the breaks that
// wrapping makes.
const char kLongContent[] =
    "So is really long content, because you've got to let them wrap. Not like Rap music, but text wrapping, you "
    "know?\nI mean, these calculations can be a pain, but it's fun and definitely fulfilling when it comes out "
    "right.";

}  // namespace

wndTaskList::wndTaskList(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  CreateControls();
}

wndTaskList::~wndTaskList() = default;

// Each control gets its design before its handlers.
void wndTaskList::CreateControls() {
  ktlDemo_ = fw::Place(new KestovaTaskList, QStringLiteral("ktlDemo"), 20, 20, 267, 360,
                       Locks::Left | Locks::Top | Locks::Bottom);
  KestovaTaskList* list = ktlDemo_;
  list->Title(QStringLiteral("KestovaTaskList"));
  list->TitleTextAlignment(KestovaTaskList::Alignments::Left);
  // Not installed here: the font configuration picks its stand-in.
  list->TitlebarTextFont(QStringLiteral("Helvetica"));
  list->TitlebarTextSize(14);
  list->TitlebarTextBold(false);
  list->TitlebarTextItalic(false);
  list->TitlebarTextUnderline(false);
  list->CanClose(true);
  list->Editable(true);
  list->HideOnComplete(false);
  list->CustomColors(false);
  list->BackgroundColor(kTaskBlack);
  list->BorderColor(kTaskBlack);
  list->TitlebarColor(kTaskBlack);
  list->TitlebarTextColor(kTaskBlack);
  list->ScrollPosition(0);
  list->Transparent(true);
  list->AllowFocus(false);
  list->AllowTabs(false);
  list->TabIndex(0);
  AddControl(list);
  // Must be in place before the list opens, since the cards are added nowhere else.
  list->Opening = [this, list] { ktlDemoOpening(list); };
  list->ItemClick = [this, list](const fw::Ref<KestovaTaskListItem>& card) { ktlDemoItemClick(list, card); };
  list->ItemClickEdit = [this, list](const fw::Ref<KestovaTaskListItem>& card) {
    return ktlDemoItemClickEdit(list, card);
  };

  pmAlignment_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmAlignment"), 426, 55, 169, 22, kTaskLeftTop);
  // The row order matters: a row's index is turned directly into an Alignments value, so the rows
  // must stay in the order of that enumeration.
  pmAlignment_->InitialValue(QStringLiteral("Left\nCenter\nRight"));
  // Chosen before the handler is attached, so this does not reach the list; the list was set to
  // Left above to agree with it.
  pmAlignment_->SelectedRowIndex(0);
  pmAlignment_->TabIndex(1);
  AddControl(pmAlignment_);
  pmAlignment_->SelectionChanged = [this, m = pmAlignment_.data()](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmAlignmentSelectionChanged(m, item);
  };

  lblAlignment_ = DemoContentDesign::NewLabel(QStringLiteral("lblAlignment"), QStringLiteral("Alignment"), kTaskBlack,
                                              314, 55, 100, 20, kTaskLeftTop);
  lblAlignment_->TabIndex(2);
  AddControl(lblAlignment_);
  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Title"), kTaskBlack, 314, 20, 100, 20,
                                        kTaskLeftTop);
  label1_->TabIndex(3);
  AddControl(label1_);

  fldTitle_ = DemoContentDesign::NewField(QStringLiteral("fldTitle"), QStringLiteral("KestovaTaskList"), 426, 20, 169,
                                          22, kTaskLeftTop);
  fldTitle_->TabIndex(4);
  AddControl(fldTitle_);
  fldTitle_->TextChanged = [this, f = fldTitle_.data()] { fldTitleTextChanged(f); };

  chkEnabled_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Enabled")), QStringLiteral("chkEnabled"), 426, 89,
                          100, 20, kTaskLeftTop);
  chkEnabled_->TabIndex(5);
  AddControl(chkEnabled_);
  chkEnabled_->ValueChanged = [this, b = chkEnabled_.data()] { chkEnabledValueChanged(b); };
}

void wndTaskList::ktlDemoOpening(KestovaTaskList* list) {
  // One menu for the title bar and every numbered card; its entries do
  // nothing.
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const char* entry : {"Item 1", "-", "Item 2"})
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromUtf8(entry)));
  list->Menu(menu);

  auto first = fw::New<KestovaTaskListItem>(QStringLiteral("Item 1"), QStringLiteral("Content"), true, true);
  // The mark that ktlDemoItemClickEdit looks for. The numbered cards are given no Tag here, which
  // is what leaves them editable.
  first->Tag = fw::Variant(-1);
  list->AddItem(first);

  // Runs from 1 to 10, so the titles begin with "1." to "10.". Each of these cards is given the
  // same menu object, not one of its own.
  for (int n = 1; n <= 10; ++n) {
    auto card = fw::New<KestovaTaskListItem>(QString::number(n) + QString::fromUtf8(kLongTitle),
                                             QString::fromUtf8(kLongContent), true, true);
    card->Menu(menu);
    // The numbered cards start with Value true, so the first click on one clears it.
    card->Value(true);
    list->AddItem(card);
  }
}

void wndTaskList::ktlDemoItemClick(KestovaTaskList*, const fw::Ref<KestovaTaskListItem>& card) {
  card->Value(!card->Value());
}

bool wndTaskList::ktlDemoItemClickEdit(KestovaTaskList*, const fw::Ref<KestovaTaskListItem>& card) {
  if (card->Tag.IntegerValue() != -1) return false;  // the list opens its editor
  // The new title replaces "Item 1" and stays, as nothing here restores it; another attempt sets
  // the same text again. Returning true keeps the editor shut.
  card->Title(RefusedEditTitle());
  return true;
}

// The item passed in is not used, only the menu's own index: choosing "Center" gives index 1 and
// so Alignments(1).
void wndTaskList::pmAlignmentSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>&) {
  ktlDemo()->TitleTextAlignment(KestovaTaskList::Alignments(menu->SelectedRowIndex()));
}

void wndTaskList::fldTitleTextChanged(fw::DesktopTextField* field) { ktlDemo()->Title(field->Text()); }

void wndTaskList::chkEnabledValueChanged(fw::DesktopCheckBox* box) { ktlDemo()->Enabled(box->Value()); }
