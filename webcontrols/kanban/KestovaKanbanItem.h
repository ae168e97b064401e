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
  virtual void AddListItem(const ListItemRef& entry);
  virtual void InsertListItem(int64_t index, const ListItemRef& entry);
  // The first position holding this very entry; an entry of another card
  // changes nothing.
  virtual void RemoveListItem(const ListItemRef& entry);
  virtual void RemoveAllListItems();

  // ---- Properties (each assignment reports, see KestovaKanbanChild.h) ------------------
  // A picture wins over the address; both report "avatar".
  const fw::Ref<fw::Picture>& AvatarPicture() const { return avatarPicture_; }
  void AvatarPicture(const fw::Ref<fw::Picture>& value) { setReported(avatarPicture_, value, "avatar"); }
  const QString& AvatarTooltip() const { return avatarTooltip_; }
  void AvatarTooltip(const QString& value) { setReported(avatarTooltip_, value, "avatarTip"); }
  // An empty source hides the avatar.
  const QString& AvatarURL() const { return avatarURL_; }
  void AvatarURL(const QString& value) { setReported(avatarURL_, value, "avatar"); }
  // Stored and reported; the card's page look does not use it.
  int64_t BorderSize() const { return borderSize_; }
  void BorderSize(int64_t value) { setReported(borderSize_, value, "borderSize"); }
  const QString& ButtonCaption() const { return buttonCaption_; }
  void ButtonCaption(const QString& value) { setReported(buttonCaption_, value, "buttonCaption"); }
  // A press disables the page's button and records False here without a
  // report; assigning True enables it again.
  bool ButtonEnabled() const { return buttonEnabled_; }
  void ButtonEnabled(bool value) { setReported(buttonEnabled_, value, "buttonEnabled"); }
  bool ButtonOutline() const { return buttonOutline_; }
  void ButtonOutline(bool value) { setReported(buttonOutline_, value, "buttonOutline"); }
  // False: the card cannot be dragged and its handle is hidden.
  bool CanDrag() const { return canDrag_; }
  void CanDrag(bool value) { setReported(canDrag_, value, "canMove"); }
  bool CanEditContent() const { return canEditContent_; }
  void CanEditContent(bool value) { setReported(canEditContent_, value, "contentEdit"); }
  bool CanEditTitle() const { return canEditTitle_; }
  void CanEditTitle(bool value) { setReported(canEditTitle_, value, "titleEdit"); }
  // False: the page refuses the card in any other column; the card element
  // then carries data-canleaveparent="false".
  bool CanLeaveColumn() const { return canLeaveColumn_; }
  void CanLeaveColumn(bool value) { setReported(canLeaveColumn_, value, "canLeaveColumn"); }
  const QString& Content() const { return content_; }
  void Content(const QString& value) { setReported(content_, value, "content"); }
  bool HasButton() const { return hasButton_; }
  void HasButton(bool value) { setReported(hasButton_, value, "hasButton"); }
  bool HasCheckbox() const { return hasCheckbox_; }
  void HasCheckbox(bool value) { setReported(hasCheckbox_, value, "hasCheckbox"); }
  // A picture wins over the address; both report "image".
  const fw::Ref<fw::Picture>& ImagePicture() const { return imagePicture_; }
  void ImagePicture(const fw::Ref<fw::Picture>& value) { setReported(imagePicture_, value, "image"); }
  const QString& ImageURL() const { return imageURL_; }
  void ImageURL(const QString& value) { setReported(imageURL_, value, "image"); }
  Indicators Indicator() const { return indicator_; }
  void Indicator(Indicators value) { setIndicator(indicator_, value, "indicator"); }
  Indicators IndicatorBorder() const { return indicatorBorder_; }
  void IndicatorBorder(Indicators value) { setIndicator(indicatorBorder_, value, "indicatorBorder"); }
  // None shows as Primary.
  Indicators IndicatorButton() const { return indicatorButton_; }
  void IndicatorButton(Indicators value) { setIndicator(indicatorButton_, value, "indicatorButton"); }
  Indicators IndicatorButtonCaption() const { return indicatorButtonCaption_; }
  void IndicatorButtonCaption(Indicators value) {
    setIndicator(indicatorButtonCaption_, value, "indicatorButtonCaption");
  }
  Indicators IndicatorContent() const { return indicatorContent_; }
  void IndicatorContent(Indicators value) { setIndicator(indicatorContent_, value, "indicatorContent"); }
  Indicators IndicatorTitle() const { return indicatorTitle_; }
  void IndicatorTitle(Indicators value) { setIndicator(indicatorTitle_, value, "indicatorTitle"); }
  const QString& Title() const { return title_; }
  void Title(const QString& value) { setReported(title_, value, "title"); }
  // The check box; a tick in the page is recorded here without a report.
  bool Value() const { return value_; }
  void Value(bool value) { setReported(value_, value, "value"); }

  // ---- Kept by the board --------------------------------------------------------------
  std::vector<ListItemRef> ListItems;
  // The column that holds the card (set by the board's and the column's add
  // and insert operations, never by the card).
  fw::WeakRef<KestovaKanbanColumn> owner_;
  // Written straight by the page messages, without a report.
  bool buttonEnabled_ = true;
  bool canDrag_ = true;
  bool value_ = false;

 private:
  // The board the list operations go to; null without one, or with an
  // owner of another kind.
  KestovaKanban* board() const;

  fw::Ref<fw::Picture> avatarPicture_;
  QString avatarTooltip_;
  QString avatarURL_;
  int64_t borderSize_ = -1;
  QString buttonCaption_ = QStringLiteral("View");
  bool buttonOutline_ = true;
  bool canEditContent_ = false;
  bool canEditTitle_ = false;
  bool canLeaveColumn_ = true;
  QString content_;
  bool hasButton_ = true;
  bool hasCheckbox_ = false;
  fw::Ref<fw::Picture> imagePicture_;
  QString imageURL_;
  Indicators indicator_ = Indicators::None;
  Indicators indicatorBorder_ = Indicators::None;
  Indicators indicatorButton_ = Indicators::None;
  Indicators indicatorButtonCaption_ = Indicators::None;
  Indicators indicatorContent_ = Indicators::None;
  Indicators indicatorTitle_ = Indicators::None;
  QString title_;
};
