#pragma once
// KestovaKanbanItem: one card of the kanban board. From top to bottom the
// page shows an optional top image; a check box and a drag handle; the title;
// the content; an optional list of entries (KestovaKanbanListItem); and a
// row with a small round avatar and a button.
//
// Cards live in a Ref (fw::New<KestovaKanbanItem>("Title")). Every property
// assignment is reported to the board (see KestovaKanbanChild.h). What the
// user changes in the page (title, content, check box, button press, moves)
// comes back through the board's page messages.
//
// List entries: without a board the card changes its own ListItems; on a
// board it hands the operation to the board, which changes ListItems and the
// page. Entries are read through the board (ListItem, LastListItemIndex).

#include "webcontrols/kanban/KestovaKanbanChild.h"

#include <vector>

namespace fw {
class Picture;
}

class KestovaKanbanItem : public KestovaKanbanChild {
 public:
  using Indicators = KestovaKanban::Indicators;
  using ListItemRef = fw::Ref<KestovaKanbanListItem>;

  KestovaKanbanItem();
  explicit KestovaKanbanItem(const QString& title);
  KestovaKanbanItem(const QString& title, const QString& content);
  KestovaKanbanItem(const QString& title, const QString& content, const fw::Ref<fw::Picture>& avatarPicture,
                    const QString& avatarTooltip);
  KestovaKanbanItem(const QString& title, const QString& content, const QString& avatarURL,
                    const QString& avatarTooltip);
  ~KestovaKanbanItem() override;

  // ---- List entries -----------------------------------------------------------------
  // Nil entries are ignored. Add and Insert make this card the entry's owner
  // first. Without a board, Insert takes 0 .. the entry count (else
  // OutOfBoundsException); on a board the board clamps the index.
  void AddListItem(const ListItemRef& entry);
  void InsertListItem(int64_t index, const ListItemRef& entry);
  // The first position holding this very entry; an entry of another card
  // changes nothing.
  void RemoveListItem(const ListItemRef& entry);
  void RemoveAllListItems();

  // ---- Properties (each assignment reports, see KestovaKanbanChild.h) ------------------
  // A picture wins over the address; both report "avatar".
  const fw::Ref<fw::Picture>& AvatarPicture() const { return mAvatarPicture; }
  void AvatarPicture(const fw::Ref<fw::Picture>& value) { setReported(mAvatarPicture, value, "avatar"); }
  const QString& AvatarTooltip() const { return mAvatarTooltip; }
  void AvatarTooltip(const QString& value) { setReported(mAvatarTooltip, value, "avatarTip"); }
  // An empty source hides the avatar.
  const QString& AvatarURL() const { return mAvatarURL; }
  void AvatarURL(const QString& value) { setReported(mAvatarURL, value, "avatar"); }
  // Stored and reported; the card's page look does not use it.
  int64_t BorderSize() const { return mBorderSize; }
  void BorderSize(int64_t value) { setReported(mBorderSize, value, "borderSize"); }
  const QString& ButtonCaption() const { return mButtonCaption; }
  void ButtonCaption(const QString& value) { setReported(mButtonCaption, value, "buttonCaption"); }
  // A press disables the page's button and records False here without a
  // report; assigning True enables it again.
  bool ButtonEnabled() const { return mButtonEnabled; }
  void ButtonEnabled(bool value) { setReported(mButtonEnabled, value, "buttonEnabled"); }
  bool ButtonOutline() const { return mButtonOutline; }
  void ButtonOutline(bool value) { setReported(mButtonOutline, value, "buttonOutline"); }
  // False: the card cannot be dragged and its handle is hidden.
  bool CanDrag() const { return mCanDrag; }
  void CanDrag(bool value) { setReported(mCanDrag, value, "canMove"); }
  bool CanEditContent() const { return mCanEditContent; }
  void CanEditContent(bool value) { setReported(mCanEditContent, value, "contentEdit"); }
  bool CanEditTitle() const { return mCanEditTitle; }
  void CanEditTitle(bool value) { setReported(mCanEditTitle, value, "titleEdit"); }
  // False: the page refuses the card in any other column; the card element
  // then carries data-canleaveparent="false".
  bool CanLeaveColumn() const { return mCanLeaveColumn; }
  void CanLeaveColumn(bool value) { setReported(mCanLeaveColumn, value, "canLeaveColumn"); }
  const QString& Content() const { return mContent; }
  void Content(const QString& value) { setReported(mContent, value, "content"); }
  bool HasButton() const { return mHasButton; }
  void HasButton(bool value) { setReported(mHasButton, value, "hasButton"); }
  bool HasCheckbox() const { return mHasCheckbox; }
  void HasCheckbox(bool value) { setReported(mHasCheckbox, value, "hasCheckbox"); }
  // A picture wins over the address; both report "image".
  const fw::Ref<fw::Picture>& ImagePicture() const { return mImagePicture; }
  void ImagePicture(const fw::Ref<fw::Picture>& value) { setReported(mImagePicture, value, "image"); }
  const QString& ImageURL() const { return mImageURL; }
  void ImageURL(const QString& value) { setReported(mImageURL, value, "image"); }
  Indicators Indicator() const { return mIndicator; }
  void Indicator(Indicators value) { setIndicator(mIndicator, value, "indicator"); }
  Indicators IndicatorBorder() const { return mIndicatorBorder; }
  void IndicatorBorder(Indicators value) { setIndicator(mIndicatorBorder, value, "indicatorBorder"); }
  // None shows as Primary.
  Indicators IndicatorButton() const { return mIndicatorButton; }
  void IndicatorButton(Indicators value) { setIndicator(mIndicatorButton, value, "indicatorButton"); }
  Indicators IndicatorButtonCaption() const { return mIndicatorButtonCaption; }
  void IndicatorButtonCaption(Indicators value) {
    setIndicator(mIndicatorButtonCaption, value, "indicatorButtonCaption");
  }
  Indicators IndicatorContent() const { return mIndicatorContent; }
  void IndicatorContent(Indicators value) { setIndicator(mIndicatorContent, value, "indicatorContent"); }
  Indicators IndicatorTitle() const { return mIndicatorTitle; }
  void IndicatorTitle(Indicators value) { setIndicator(mIndicatorTitle, value, "indicatorTitle"); }
  const QString& Title() const { return mTitle; }
  void Title(const QString& value) { setReported(mTitle, value, "title"); }
  // The check box; a tick in the page is recorded here without a report.
  bool Value() const { return mValue; }
  void Value(bool value) { setReported(mValue, value, "value"); }

  // ---- Kept by the board --------------------------------------------------------------
  std::vector<ListItemRef> ListItems;
  // The column that holds the card (set by the board's and the column's add
  // and insert operations, never by the card).
  fw::WeakRef<KestovaKanbanColumn> mOwner;
  // Written straight by the page messages, without a report.
  bool mButtonEnabled = true;
  bool mCanDrag = true;
  bool mValue = false;

 private:
  // The board the list operations go to; null without one, or with an
  // owner of another kind.
  KestovaKanban* board() const;

  fw::Ref<fw::Picture> mAvatarPicture;
  QString mAvatarTooltip;
  QString mAvatarURL;
  int64_t mBorderSize = -1;
  QString mButtonCaption = QStringLiteral("View");
  bool mButtonOutline = true;
  bool mCanEditContent = false;
  bool mCanEditTitle = false;
  bool mCanLeaveColumn = true;
  QString mContent;
  bool mHasButton = true;
  bool mHasCheckbox = false;
  fw::Ref<fw::Picture> mImagePicture;
  QString mImageURL;
  Indicators mIndicator = Indicators::None;
  Indicators mIndicatorBorder = Indicators::None;
  Indicators mIndicatorButton = Indicators::None;
  Indicators mIndicatorButtonCaption = Indicators::None;
  Indicators mIndicatorContent = Indicators::None;
  Indicators mIndicatorTitle = Indicators::None;
  QString mTitle;
};
