#pragma once
// The objects of a KestovaTimeline's four lists: items, groups, custom time
// bars and hidden-date restrictions. They live in Refs
// (fw::New<KestovaTimelineItem>("Meeting", start, end)).
//
// Each reporting setter stores the value, the current one included, then
// tells the owner (KestovaUpdateInterface::UpdateProperty) with the object
// itself and the key "<Class>.<Property>.Set". The owner is a weak link set
// by the timeline's Add* and ended by its removals and by the timeline's
// end, so an object without a live owner only stores.
//
// Dates are shared immutable fw::DateTime objects, kept as given (Nil
// allowed: the timeline refuses or skips an object that lacks a date it
// must write). Nothing is validated.

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/DateTime.h"
#include "webcontrols/timeline/KestovaTimeline.h"

#include <QString>
#include <cstdint>
#include <memory>

class KestovaTimelineGroup : public fw::Object {
 public:
  // A new 25-letter ID; content and help tag through their setters.
  KestovaTimelineGroup();
  KestovaTimelineGroup(const QString& content, const QString& helpTag);

  // The group's id in the page: any text, sent exactly (found ignoring case).
  QString ID;
  // Free for the application.
  fw::Variant Tag;

  // Mark-up; "<fa...>" tags become icons in the page.
  const QString& Content() const { return content_; }
  void Content(const QString& value);
  const QString& CSSClassName() const { return cSSClassName_; }
  void CSSClassName(const QString& value);
  const QString& HelpTag() const { return helpTag_; }
  void HelpTag(const QString& value);
  bool Visible() const { return visible_; }
  void Visible(bool value);

  // The owner link (the timeline's use).
  std::weak_ptr<KestovaUpdateInterface> observer_;

 private:
  void report(const char* key);
  QString content_;
  QString cSSClassName_;
  QString helpTag_;
  bool visible_ = true;
};

class KestovaTimelineItem : public fw::Object {
 public:
  enum class ItemTypes : int64_t { Box = 0, Point = 1, Range = 2, Background = 3 };
  using DateRef = fw::Ref<fw::DateTime>;
  using GroupRef = fw::Ref<KestovaTimelineGroup>;

  // Start and end now, read from the clock twice (two date objects).
  KestovaTimelineItem();
  // Content, start and end through their setters, in that order.
  KestovaTimelineItem(const QString& content, const DateRef& start, const DateRef& end);

  QString ID;
  fw::Variant Tag;
  // Which permissions the item sets for itself: each turns True at the
  // first assignment of its property (the same value included); the page
  // gets only those, the timeline-wide options decide the rest.
  bool HasEditGroup = false;
  bool HasEditRemove = false;
  bool HasEditTime = false;
  bool HasSelectable = false;

  KestovaTimeline::Alignments Alignment() const { return alignment_; }
  void Alignment(KestovaTimeline::Alignments value);
  const QString& Content() const { return content_; }
  void Content(const QString& value);
  const QString& CSSClassName() const { return cSSClassName_; }
  void CSSClassName(const QString& value);
  bool EditGroup() const { return editGroup_; }
  void EditGroup(bool value);
  bool EditRemove() const { return editRemove_; }
  void EditRemove(bool value);
  bool EditTime() const { return editTime_; }
  void EditTime(bool value);
  const DateRef& EndDate() const { return endDate_; }
  void EndDate(const DateRef& value);
  const GroupRef& Group() const { return group_; }
  void Group(const GroupRef& value);
  const QString& HelpTag() const { return helpTag_; }
  void HelpTag(const QString& value);
  bool Selectable() const { return selectable_; }
  void Selectable(bool value);
  bool Selected() const { return selected_; }
  void Selected(bool value);
  const DateRef& StartDate() const { return startDate_; }
  void StartDate(const DateRef& value);
  ItemTypes Type() const { return type_; }
  void Type(ItemTypes value);

  // The timeline's write-backs from its page, through these virtual
  // operations: no notice.
  virtual void SetSelection(bool selected) { selected_ = selected; }
  virtual void Update(const DateRef& start, const DateRef& end, const GroupRef& group);

  std::weak_ptr<KestovaUpdateInterface> observer_;

 private:
  void report(const char* key);
  KestovaTimeline::Alignments alignment_ = KestovaTimeline::Alignments::Auto;
  QString content_;
  QString cSSClassName_;
  bool editGroup_ = true;
  bool editRemove_ = true;
  bool editTime_ = true;
  DateRef endDate_;
  GroupRef group_;
  QString helpTag_;
  bool selectable_ = true;
  bool selected_ = false;
  DateRef startDate_;
  ItemTypes type_ = ItemTypes::Box;
};

class KestovaTimelineBar : public fw::Object {
 public:
  using DateRef = fw::Ref<fw::DateTime>;

  explicit KestovaTimelineBar(const DateRef& position);
  KestovaTimelineBar(const DateRef& position, const QString& title);

  QString ID;

  // Stored only: takes effect when the bar is next written for the page.
  bool Editable() const { return editable_; }
  void Editable(bool value) { editable_ = value; }
  const DateRef& Position() const { return position_; }
  void Position(const DateRef& value);
  const QString& Title() const { return title_; }
  void Title(const QString& value);

  // The timeline's write-back of a drag in its page: no notice.
  void Update(const DateRef& position) { position_ = position; }

  std::weak_ptr<KestovaUpdateInterface> observer_;

 private:
  void report(const char* key);
  bool editable_ = true;
  DateRef position_;
  QString title_;
};

class KestovaTimelineRestriction : public fw::Object {
 public:
  using DateRef = fw::Ref<fw::DateTime>;
  enum class RepeatIntervals : int64_t { None = 0, Daily = 1, Weekly = 2, Monthly = 3, Yearly = 4 };

  // Stores start, end and repetition as given (no notice).
  KestovaTimelineRestriction(const DateRef& start, const DateRef& end, RepeatIntervals repeat);

  fw::Variant Tag;

  const DateRef& EndDate() const { return endDate_; }
  void EndDate(const DateRef& value);
  // The identifier drawn at construction; assignments are ignored.
  const QString& ID() const { return id_; }
  void ID(const QString&) {}
  RepeatIntervals Repeat() const { return repeat_; }
  void Repeat(RepeatIntervals value);
  const DateRef& StartDate() const { return startDate_; }
  void StartDate(const DateRef& value);

  std::weak_ptr<KestovaUpdateInterface> observer_;

 private:
  void report(const char* key);
  QString id_;
  DateRef startDate_;
  DateRef endDate_;
  RepeatIntervals repeat_ = RepeatIntervals::None;
};
