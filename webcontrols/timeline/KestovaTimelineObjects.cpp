/*
 * Holds the state of a timeline's groups, items, bars and restrictions and turns edits into
 * notices for the owner. The reporting setters go through their class's report() into the shared
 * notify() template, which calls the owner's UpdateProperty while the weak observer_ link is
 * alive. Constructors run before that link can be set, so the setters they call only store.
 * Changes that come from the page take another path, Update() and SetSelection(), which write the
 * same fields without report(), so a drag is not echoed to the page that drew it.
 */
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include "webcontrols/base/KestovaWebUIControl.h"

namespace {

// The owner hears the object itself. Checked first: an object not held by
// a Ref (still being made) has no owner either.
template <typename T>
void notify(T& self, const char* key) {
  // Must stay ahead of shared_from_this(), which throws std::bad_weak_ptr when called from a
  // constructor, where setters already run.
  if (self.observer_.expired()) return;
  // The locked pointer keeps the owner alive until UpdateProperty returns, even if its last other
  // holder lets go during the call.
  if (const auto owner = self.observer_.lock())
    owner->UpdateProperty(fw::Variant(fw::Ref<T>(std::static_pointer_cast<T>(self.shared_from_this()))),
                          QString::fromLatin1(key));
}

}  // namespace

// ---------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------

KestovaTimelineGroup::KestovaTimelineGroup() : ID(KestovaWebUIControl::GenerateUUID()) {}

KestovaTimelineGroup::KestovaTimelineGroup(const QString& content, const QString& helpTag)
    : ID(KestovaWebUIControl::GenerateUUID()) {
  Content(content);
  HelpTag(helpTag);
}

void KestovaTimelineGroup::report(const char* key) { notify(*this, key); }

// The notice carries the object and not the value, so the store has to come first: an owner that
// reads Content() back during the call would otherwise get the old text.
void KestovaTimelineGroup::Content(const QString& value) {
  content_ = value;
  report("KestovaTimelineGroup.Content.Set");
}

void KestovaTimelineGroup::CSSClassName(const QString& value) {
  cSSClassName_ = value;
  report("KestovaTimelineGroup.CSSClassName.Set");
}

void KestovaTimelineGroup::HelpTag(const QString& value) {
  helpTag_ = value;
  report("KestovaTimelineGroup.HelpTag.Set");
}

// A hidden group keeps its place in the timeline's list. With groups A, B (hidden) and C, a page
// order of C, A makes handlersGroups store C, A, B.
void KestovaTimelineGroup::Visible(bool value) {
  visible_ = value;
  report("KestovaTimelineGroup.Visible.Set");
}

// ---------------------------------------------------------------------------
// Items
// ---------------------------------------------------------------------------

KestovaTimelineItem::KestovaTimelineItem() : ID(KestovaWebUIControl::GenerateUUID()) {
  StartDate(fw::DateTime::Now());
  EndDate(fw::DateTime::Now());
}

KestovaTimelineItem::KestovaTimelineItem(const QString& content, const DateRef& start, const DateRef& end)
    : ID(KestovaWebUIControl::GenerateUUID()) {
  Content(content);
  StartDate(start);
  EndDate(end);
}

void KestovaTimelineItem::report(const char* key) { notify(*this, key); }

void KestovaTimelineItem::Alignment(KestovaTimeline::Alignments value) {
  alignment_ = value;
  report("KestovaTimelineItem.Alignment.Set");
}

void KestovaTimelineItem::Content(const QString& value) {
  content_ = value;
  report("KestovaTimelineItem.Content.Set");
}

void KestovaTimelineItem::CSSClassName(const QString& value) {
  cSSClassName_ = value;
  report("KestovaTimelineItem.CSSClassName.Set");
}

// On a new item EditGroup(true) leaves the value as it was but turns HasEditGroup from false to
// true. The flag is set before the report so that an owner writing the item during the notice
// already sees it.
void KestovaTimelineItem::EditGroup(bool value) {
  editGroup_ = value;
  HasEditGroup = true;
  report("KestovaTimelineItem.EditGroup.Set");
}

void KestovaTimelineItem::EditRemove(bool value) {
  editRemove_ = value;
  HasEditRemove = true;
  report("KestovaTimelineItem.EditRemove.Set");
}

void KestovaTimelineItem::EditTime(bool value) {
  editTime_ = value;
  HasEditTime = true;
  report("KestovaTimelineItem.EditTime.Set");
}

void KestovaTimelineItem::EndDate(const DateRef& value) {
  endDate_ = value;
  report("KestovaTimelineItem.EndDate.Set");
}

void KestovaTimelineItem::Group(const GroupRef& value) {
  group_ = value;
  report("KestovaTimelineItem.Group.Set");
}

void KestovaTimelineItem::HelpTag(const QString& value) {
  helpTag_ = value;
  report("KestovaTimelineItem.HelpTag.Set");
}

void KestovaTimelineItem::Selectable(bool value) {
  selectable_ = value;
  HasSelectable = true;
  report("KestovaTimelineItem.Selectable.Set");
}

void KestovaTimelineItem::Selected(bool value) {
  selected_ = value;
  report("KestovaTimelineItem.Selected.Set");
}

void KestovaTimelineItem::StartDate(const DateRef& value) {
  startDate_ = value;
  report("KestovaTimelineItem.StartDate.Set");
}

void KestovaTimelineItem::Type(ItemTypes value) {
  type_ = value;
  report("KestovaTimelineItem.Type.Set");
}

// Writes the three fields together. Moving 10:00-11:00 to 14:00-15:00 through the setters would
// first report an item from 14:00 to 11:00. Dates are not checked here: onMove has already refused
// an end before its start. A null group leaves the item without one.
void KestovaTimelineItem::Update(const DateRef& start, const DateRef& end, const GroupRef& group) {
  startDate_ = start;
  endDate_ = end;
  group_ = group;
}

// ---------------------------------------------------------------------------
// Custom time bars
// ---------------------------------------------------------------------------

KestovaTimelineBar::KestovaTimelineBar(const DateRef& position) : ID(KestovaWebUIControl::GenerateUUID()) {
  Position(position);
}

KestovaTimelineBar::KestovaTimelineBar(const DateRef& position, const QString& title)
    : ID(KestovaWebUIControl::GenerateUUID()) {
  Position(position);
  Title(title);
}

void KestovaTimelineBar::report(const char* key) { notify(*this, key); }

void KestovaTimelineBar::Position(const DateRef& value) {
  position_ = value;
  report("KestovaTimelineBar.Position.Set");
}

void KestovaTimelineBar::Title(const QString& value) {
  title_ = value;
  report("KestovaTimelineBar.Title.Set");
}

// ---------------------------------------------------------------------------
// Hidden-date restrictions
// ---------------------------------------------------------------------------

KestovaTimelineRestriction::KestovaTimelineRestriction(const DateRef& start, const DateRef& end, RepeatIntervals repeat)
    : id_(KestovaWebUIControl::GenerateUUID()), startDate_(start), endDate_(end), repeat_(repeat) {}

void KestovaTimelineRestriction::report(const char* key) { notify(*this, key); }

void KestovaTimelineRestriction::EndDate(const DateRef& value) {
  endDate_ = value;
  report("KestovaTimelineRestriction.EndDate.Set");
}

void KestovaTimelineRestriction::Repeat(RepeatIntervals value) {
  repeat_ = value;
  report("KestovaTimelineRestriction.Repeat.Set");
}

// Start and end are reported one at a time. Moving days 1-5 to 10-12 with the start first lets the
// owner see 10-5 in between; setting the end first gives 1-12.
void KestovaTimelineRestriction::StartDate(const DateRef& value) {
  startDate_ = value;
  report("KestovaTimelineRestriction.StartDate.Set");
}
