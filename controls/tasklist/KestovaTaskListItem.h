#pragma once
// KestovaTaskListItem: one task of a KestovaTaskList, shown as one card: a
// title, a content text, an optional completion check box (HasValue) with
// its state (Value), close, edit and menu buttons, colours and fonts of its
// own, an optional pop-up menu and the caller's own value (Tag).
//
// Once a list has taken the item (AddItem, InsertItem), every property change
// is reported to that list by a fixed key ("BackgroundColor", "canClose",
// "value" ...), and the list repaints. A removed item keeps reporting to its
// former list while that list exists.

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class KestovaTaskList;

class KestovaTaskListItem : public fw::Object {
 public:
  // Left, Center, Right: the list's alignment type (KestovaTaskList::Alignments).
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };

  KestovaTaskListItem(const QString& title, const QString& content, bool canClose, bool editable);
  ~KestovaTaskListItem() override;

  // ---- Properties (each reports its key to the owning list) ----------------
  fw::Color BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Color v) { set(mBackgroundColor, v, "BackgroundColor"); }
  fw::Color BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Color v) { set(mBorderColor, v, "BorderColor"); }
  bool CanClose() const { return mCanClose; }
  void CanClose(bool v) { set(mCanClose, v, "canClose"); }
  const QString& Content() const { return mContent; }
  void Content(const QString& v) { set(mContent, v, "content"); }
  fw::Color ContentColor() const { return mContentColor; }
  void ContentColor(fw::Color v) { set(mContentColor, v, "contentColor"); }
  Alignments ContentTextAlignment() const { return mContentTextAlignment; }
  void ContentTextAlignment(Alignments v) { set(mContentTextAlignment, v, "contentTextAlignment"); }
  bool ContentTextBold() const { return mContentTextBold; }
  void ContentTextBold(bool v) { set(mContentTextBold, v, "contentTextBold"); }
  const QString& ContentTextFont() const { return mContentTextFont; }
  void ContentTextFont(const QString& v) { set(mContentTextFont, v, "contentTextFont"); }
  bool ContentTextItalic() const { return mContentTextItalic; }
  void ContentTextItalic(bool v) { set(mContentTextItalic, v, "contentTextItalic"); }
  int64_t ContentTextSize() const { return mContentTextSize; }
  void ContentTextSize(int64_t v) { set(mContentTextSize, v, "contentTextSize"); }
  bool ContentTextUnderline() const { return mContentTextUnderline; }
  void ContentTextUnderline(bool v) { set(mContentTextUnderline, v, "contentTextUnderline"); }
  // A click on the edit button is honoured, and the card reserves its place.
  bool Editable() const { return mEditable; }
  void Editable(bool v) { set(mEditable, v, "editable"); }
  // The card has a completion check box.
  bool HasValue() const { return mCanComplete; }
  void HasValue(bool v) { set(mCanComplete, v, "hasValue"); }
  fw::Color IconColor() const { return mIconColor; }
  void IconColor(fw::Color v) { set(mIconColor, v, "iconColor"); }
  const fw::Ref<fw::DesktopMenuItem>& Menu() const { return mMenu; }
  void Menu(fw::Ref<fw::DesktopMenuItem> v) { set(mMenu, v, "menu"); }
  const QString& Title() const { return mTitle; }
  void Title(const QString& v) { set(mTitle, v, "title"); }
  fw::Color TitleColor() const { return mTitleColor; }
  void TitleColor(fw::Color v) { set(mTitleColor, v, "titleColor"); }
  Alignments TitleTextAlignment() const { return mTitleTextAlignment; }
  void TitleTextAlignment(Alignments v) { set(mTitleTextAlignment, v, "titleTextAlignment"); }
  bool TitleTextBold() const { return mTitleTextBold; }
  void TitleTextBold(bool v) { set(mTitleTextBold, v, "titleTextBold"); }
  const QString& TitleTextFont() const { return mTitleTextFont; }
  void TitleTextFont(const QString& v) { set(mTitleTextFont, v, "titleTextFont"); }
  bool TitleTextItalic() const { return mTitleTextItalic; }
  void TitleTextItalic(bool v) { set(mTitleTextItalic, v, "titleTextItalic"); }
  int64_t TitleTextSize() const { return mTitleTextSize; }
  void TitleTextSize(int64_t v) { set(mTitleTextSize, v, "titleTextSize"); }
  bool TitleTextUnderline() const { return mTitleTextUnderline; }
  void TitleTextUnderline(bool v) { set(mTitleTextUnderline, v, "titleTextUnderline"); }
  // The task is done: the check box is ticked.
  bool Value() const { return mCompleted; }
  void Value(bool v) { set(mCompleted, v, "value"); }

  // ---- Fields ----------------------------------------------------------------
  // The caller's own value; the list never reads it.
  fw::Variant Tag;
  // Where the list last laid the card out: rect in the list's points (scroll
  // included); the check box and buttons in the list's device pixels. None
  // where not shown.
  std::optional<fw::Rect> rect;
  std::optional<fw::Rect> rect_Check;
  std::optional<fw::Rect> rect_Close;
  std::optional<fw::Rect> rect_Edit;
  std::optional<fw::Rect> rect_Menu;

  // The list the item reports to (the last that took it in); Nil when none
  // or once that list is gone.
  KestovaTaskList* Observer() const;

 private:
  friend class KestovaTaskList;
  template <typename T, typename V>
  void set(T& field, const V& v, const char* key) {
    if (field == v) return;
    field = v;
    version_ = nextVersion();
    report(key);
  }
  // A number unique to each state of each item, so that the list can keep a
  // card's measures until the card changes.
  static uint64_t nextVersion();
  void report(const char* key);
  void observe(KestovaUpdateInterface* observer, QObject* life);

  fw::Color mBackgroundColor = fw::Color::RGB(226, 226, 226);
  fw::Color mBorderColor = fw::Color::RGB(206, 206, 206);
  bool mCanClose = true;
  bool mCanComplete = true;
  bool mCompleted = false;
  QString mContent;
  fw::Color mContentColor = fw::Color::RGB(0, 0, 0);
  Alignments mContentTextAlignment = Alignments::Left;
  bool mContentTextBold = false;
  QString mContentTextFont = QStringLiteral("Helvetica");
  bool mContentTextItalic = false;
  int64_t mContentTextSize = 10;
  bool mContentTextUnderline = false;
  bool mEditable = true;
  fw::Color mIconColor = fw::Color::RGB(0, 0, 0);
  fw::Ref<fw::DesktopMenuItem> mMenu;
  QString mTitle;
  fw::Color mTitleColor = fw::Color::RGB(0, 0, 0);
  Alignments mTitleTextAlignment = Alignments::Left;
  bool mTitleTextBold = true;
  QString mTitleTextFont = QStringLiteral("Helvetica");
  bool mTitleTextItalic = false;
  int64_t mTitleTextSize = 12;
  bool mTitleTextUnderline = false;

  // The owning list, and a guard that turns Nil when it is destroyed, so an
  // item that outlives its list reports to nobody.
  KestovaUpdateInterface* mObserver = nullptr;
  QPointer<QObject> observerLife_;
  uint64_t version_ = nextVersion();
};
