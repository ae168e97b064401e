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
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setProperty(backgroundColor_, v, "BackgroundColor"); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v, "BorderColor"); }
  bool CanClose() const { return canClose_; }
  void CanClose(bool v) { setProperty(canClose_, v, "canClose"); }
  const QString& Content() const { return content_; }
  void Content(const QString& v) { setProperty(content_, v, "content"); }
  fw::Color ContentColor() const { return contentColor_; }
  void ContentColor(fw::Color v) { setProperty(contentColor_, v, "contentColor"); }
  Alignments ContentTextAlignment() const { return contentTextAlignment_; }
  void ContentTextAlignment(Alignments v) { setProperty(contentTextAlignment_, v, "contentTextAlignment"); }
  bool ContentTextBold() const { return contentTextBold_; }
  void ContentTextBold(bool v) { setProperty(contentTextBold_, v, "contentTextBold"); }
  const QString& ContentTextFont() const { return contentTextFont_; }
  void ContentTextFont(const QString& v) { setProperty(contentTextFont_, v, "contentTextFont"); }
  bool ContentTextItalic() const { return contentTextItalic_; }
  void ContentTextItalic(bool v) { setProperty(contentTextItalic_, v, "contentTextItalic"); }
  int64_t ContentTextSize() const { return contentTextSize_; }
  void ContentTextSize(int64_t v) { setProperty(contentTextSize_, v, "contentTextSize"); }
  bool ContentTextUnderline() const { return contentTextUnderline_; }
  void ContentTextUnderline(bool v) { setProperty(contentTextUnderline_, v, "contentTextUnderline"); }
  // A click on the edit button is honoured, and the card reserves its place.
  bool Editable() const { return editable_; }
  void Editable(bool v) { setProperty(editable_, v, "editable"); }
  // The card has a completion check box.
  bool HasValue() const { return canComplete_; }
  void HasValue(bool v) { setProperty(canComplete_, v, "hasValue"); }
  fw::Color IconColor() const { return iconColor_; }
  void IconColor(fw::Color v) { setProperty(iconColor_, v, "iconColor"); }
  const fw::Ref<fw::DesktopMenuItem>& Menu() const { return menu_; }
  void Menu(fw::Ref<fw::DesktopMenuItem> v) { setProperty(menu_, v, "menu"); }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v, "title"); }
  fw::Color TitleColor() const { return titleColor_; }
  void TitleColor(fw::Color v) { setProperty(titleColor_, v, "titleColor"); }
  Alignments TitleTextAlignment() const { return titleTextAlignment_; }
  void TitleTextAlignment(Alignments v) { setProperty(titleTextAlignment_, v, "titleTextAlignment"); }
  bool TitleTextBold() const { return titleTextBold_; }
  void TitleTextBold(bool v) { setProperty(titleTextBold_, v, "titleTextBold"); }
  const QString& TitleTextFont() const { return titleTextFont_; }
  void TitleTextFont(const QString& v) { setProperty(titleTextFont_, v, "titleTextFont"); }
  bool TitleTextItalic() const { return titleTextItalic_; }
  void TitleTextItalic(bool v) { setProperty(titleTextItalic_, v, "titleTextItalic"); }
  int64_t TitleTextSize() const { return titleTextSize_; }
  void TitleTextSize(int64_t v) { setProperty(titleTextSize_, v, "titleTextSize"); }
  bool TitleTextUnderline() const { return titleTextUnderline_; }
  void TitleTextUnderline(bool v) { setProperty(titleTextUnderline_, v, "titleTextUnderline"); }
  // The task is done: the check box is ticked.
  bool Value() const { return completed_; }
  void Value(bool v) { setProperty(completed_, v, "value"); }

  // ---- Fields ----------------------------------------------------------------
  // The caller's own value; the list never reads it.
  fw::Variant Tag;
  // Where the list last laid the card out, in the list's points (scroll
  // included); none before. Its check box and buttons are the list's
  // (KestovaTaskList::PartBounds).
  std::optional<fw::Rect> rect;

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

  fw::Color backgroundColor_ = fw::Color::RGB(226, 226, 226);
  fw::Color borderColor_ = fw::Color::RGB(206, 206, 206);
  bool canClose_ = true;
  bool canComplete_ = true;
  bool completed_ = false;
  QString content_;
  fw::Color contentColor_ = fw::Color::RGB(0, 0, 0);
  Alignments contentTextAlignment_ = Alignments::Left;
  bool contentTextBold_ = false;
  QString contentTextFont_ = QStringLiteral("Helvetica");
  bool contentTextItalic_ = false;
  int64_t contentTextSize_ = 10;
  bool contentTextUnderline_ = false;
  bool editable_ = true;
  fw::Color iconColor_ = fw::Color::RGB(0, 0, 0);
  fw::Ref<fw::DesktopMenuItem> menu_;
  QString title_;
  fw::Color titleColor_ = fw::Color::RGB(0, 0, 0);
  Alignments titleTextAlignment_ = Alignments::Left;
  bool titleTextBold_ = true;
  QString titleTextFont_ = QStringLiteral("Helvetica");
  bool titleTextItalic_ = false;
  int64_t titleTextSize_ = 12;
  bool titleTextUnderline_ = false;

  // The owning list, and a guard that turns Nil when it is destroyed, so an
  // item that outlives its list reports to nobody.
  KestovaUpdateInterface* observer_ = nullptr;
  QPointer<QObject> observerLife_;
  uint64_t version_ = nextVersion();
};
