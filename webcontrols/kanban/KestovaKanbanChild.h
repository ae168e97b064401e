#pragma once
// The model objects of the kanban board (KestovaKanban): the base every one
// of them shares, and the two small ones, the list entry of a card and the
// entry of a column's drop-down menu. Cards and columns have headers of
// their own (KestovaKanbanItem.h, KestovaKanbanColumn.h).
//
// Model objects only hold state; the board builds their mark-up and turns
// every reported change into a page script. Texts (captions, titles,
// contents) are HTML by design, so tags, links and icon tags ("<fa...>")
// show as such; every text passes the web kit's HTML sanitiser on its way into
// the page, so it cannot carry script.
//
// Reporting rule. Every setter stores first and then, when the object has a
// board (parent_), reports: UpdateProperty(object, key), or for an indicator
// UpdatePropertyMultiple(key, object, previous value). Setters never compare
// values: assigning the current value reports again, and the board sends its
// script again. An object gets its board only from the board's add and
// insert operations; objects put into a card or column before that card or
// column reached a board keep none and report nothing.

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "webcontrols/kanban/KestovaKanban.h"

#include <QString>

#include <utility>

class KestovaKanbanChild : public fw::Object {
 public:
  ~KestovaKanbanChild() override;

  // 25 ASCII letters, fixed at construction: the element id of the object's
  // mark-up and the name by which page messages find it.
  const QString& ID() const { return id_; }
  // Free for the application; nothing in the suite reads it.
  fw::Variant Tag;

  // ---- Kept by the board ------------------------------------------------------------
  // The board told of every change; not owned. Set only by the board's add
  // and insert operations, cleared when that board goes away.
  KestovaUpdateInterface* parent_ = nullptr;

 protected:
  KestovaKanbanChild();
  KestovaKanbanChild(const KestovaKanbanChild&) = delete;
  KestovaKanbanChild& operator=(const KestovaKanbanChild&) = delete;

  // The two reports of the rule above (nothing without a board).
  void report(const char* key);
  void reportIndicator(const char* key, KestovaKanban::Indicators previous);
  // Stores value, then reports key: the setter of a plain property.
  template <typename T, typename V>
  void setReported(T& field, V&& value, const char* key) {
    field = std::forward<V>(value);
    report(key);
  }
  void setIndicator(KestovaKanban::Indicators& field, KestovaKanban::Indicators value, const char* key) {
    const KestovaKanban::Indicators previous = field;
    field = value;
    reportIndicator(key, previous);
  }

 private:
  fw::Variant self();
  QString id_;
};

// One line of the list a card shows below its content.
class KestovaKanbanListItem : public KestovaKanbanChild {
 public:
  KestovaKanbanListItem();
  explicit KestovaKanbanListItem(const QString& caption);

  // In-place editing by double-click.
  bool CanEdit() const { return canEdit_; }
  void CanEdit(bool value) { setReported(canEdit_, value, "canEdit"); }
  // A press reaches the board only while the entry can be pressed and is enabled.
  bool CanPress() const { return canPress_; }
  void CanPress(bool value) { setReported(canPress_, value, "canPress"); }
  const QString& Caption() const { return caption_; }
  void Caption(const QString& value) { setReported(caption_, value, "caption"); }
  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { setReported(enabled_, value, "enabled"); }
  // Any value is stored; outside 1-9 it gives no colour.
  KestovaKanban::Indicators Indicator() const { return indicator_; }
  void Indicator(KestovaKanban::Indicators value) { setIndicator(indicator_, value, "indicator"); }

  // ---- Kept by the board and the card -------------------------------------------------
  // The card that holds the entry (set by the card's and the board's add and
  // insert operations, kept on removal).
  fw::WeakRef<KestovaKanbanItem> owner_;

 private:
  bool canEdit_ = false;
  bool canPress_ = true;
  QString caption_;
  bool enabled_ = true;
  KestovaKanban::Indicators indicator_ = KestovaKanban::Indicators::None;
};

// One entry of a column's drop-down menu: a link, a header line or a divider.
class KestovaKanbanMenuItem : public KestovaKanbanChild {
 public:
  KestovaKanbanMenuItem();
  // A divider when isSeparator is True.
  explicit KestovaKanbanMenuItem(bool isSeparator);
  // A header line reading caption when isHeader is True.
  KestovaKanbanMenuItem(bool isHeader, const QString& caption);
  explicit KestovaKanbanMenuItem(const QString& caption);

  // Plain fields, read when the board builds the entry; a divider wins over
  // a header. Changing them later changes nothing in the page.
  bool IsHeader = false;
  bool IsSeparator = false;

  const QString& Caption() const { return caption_; }
  void Caption(const QString& value) { setReported(caption_, value, "caption"); }
  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { setReported(enabled_, value, "enabled"); }

  // ---- Kept by the board and the column -----------------------------------------------
  // The column whose menu holds the entry.
  fw::WeakRef<KestovaKanbanColumn> owner_;

 private:
  QString caption_;
  bool enabled_ = true;
};
