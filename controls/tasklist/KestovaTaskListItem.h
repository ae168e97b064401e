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

#include "foundation/base/KestovaItemKit.h"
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

class KestovaTaskListItem : public KestovaSuite::ItemKit {
 public:
  // Left, Center, Right: the list's alignment type (KestovaTaskList::Alignments).
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };

  KestovaTaskListItem(const QString& title, const QString& content, bool canClose, bool editable);
  ~KestovaTaskListItem() override;

  // ---- Properties (each reports its key to the owning list) ----------------
  fw::Color BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Color v) { setProperty(mBackgroundColor, v, "BackgroundColor"); }
  fw::Color BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Color v) { setProperty(mBorderColor, v, "BorderColor"); }
  bool CanClose() const { return mCanClose; }
  void CanClose(bool v) { setProperty(mCanClose, v, "canClose"); }
  const QString& Content() const { return mContent; }
  void Content(const QString& v) { setProperty(mContent, v, "content"); }
  fw::Color ContentColor() const { return mContentColor; }
  void ContentColor(fw::Color v) { setProperty(mContentColor, v, "contentColor"); }
  Alignments ContentTextAlignment() const { return mContentTextAlignment; }
  void ContentTextAlignment(Alignments v) { setProperty(mContentTextAlignment, v, "contentTextAlignment"); }
  bool ContentTextBold() const { return mContentTextBold; }
  void ContentTextBold(bool v) { setProperty(mContentTextBold, v, "contentTextBold"); }
  const QString& ContentTextFont() const { return mContentTextFont; }
  void ContentTextFont(const QString& v) { setProperty(mContentTextFont, v, "contentTextFont"); }
  bool ContentTextItalic() const { return mContentTextItalic; }
  void ContentTextItalic(bool v) { setProperty(mContentTextItalic, v, "contentTextItalic"); }
  int64_t ContentTextSize() const { return mContentTextSize; }
  void ContentTextSize(int64_t v) { setProperty(mContentTextSize, v, "contentTextSize"); }
  bool ContentTextUnderline() const { return mContentTextUnderline; }
  void ContentTextUnderline(bool v) { setProperty(mContentTextUnderline, v, "contentTextUnderline"); }
  // A click on the edit button is honoured, and the card reserves its place.
  bool Editable() const { return mEditable; }
  void Editable(bool v) { setProperty(mEditable, v, "editable"); }
  // The card has a completion check box.
  bool HasValue() const { return mCanComplete; }
  void HasValue(bool v) { setProperty(mCanComplete, v, "hasValue"); }
  fw::Color IconColor() const { return mIconColor; }
  void IconColor(fw::Color v) { setProperty(mIconColor, v, "iconColor"); }
  const fw::Ref<fw::DesktopMenuItem>& Menu() const { return mMenu; }
  void Menu(fw::Ref<fw::DesktopMenuItem> v) { setProperty(mMenu, v, "menu"); }
  const QString& Title() const { return mTitle; }
  void Title(const QString& v) { setProperty(mTitle, v, "title"); }
  fw::Color TitleColor() const { return mTitleColor; }
  void TitleColor(fw::Color v) { setProperty(mTitleColor, v, "titleColor"); }
  Alignments TitleTextAlignment() const { return mTitleTextAlignment; }
  void TitleTextAlignment(Alignments v) { setProperty(mTitleTextAlignment, v, "titleTextAlignment"); }
  bool TitleTextBold() const { return mTitleTextBold; }
  void TitleTextBold(bool v) { setProperty(mTitleTextBold, v, "titleTextBold"); }
  const QString& TitleTextFont() const { return mTitleTextFont; }
  void TitleTextFont(const QString& v) { setProperty(mTitleTextFont, v, "titleTextFont"); }
  bool TitleTextItalic() const { return mTitleTextItalic; }
  void TitleTextItalic(bool v) { setProperty(mTitleTextItalic, v, "titleTextItalic"); }
  int64_t TitleTextSize() const { return mTitleTextSize; }
  void TitleTextSize(int64_t v) { setProperty(mTitleTextSize, v, "titleTextSize"); }
  bool TitleTextUnderline() const { return mTitleTextUnderline; }
  void TitleTextUnderline(bool v) { setProperty(mTitleTextUnderline, v, "titleTextUnderline"); }
  // The task is done: the check box is ticked.
  bool Value() const { return mCompleted; }
  void Value(bool v) { setProperty(mCompleted, v, "value"); }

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
  // A number unique to each state of each item, so that the list can keep a
  // card's measures until the card changes.
  static uint64_t nextVersion();
  // A new version, then the report to the list.
  void report(const char* key) override;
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
