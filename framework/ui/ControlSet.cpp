/*
 * Keeps a list of weak pointers to controls that share a name, and a list of binders that attach
 * handlers to them. Add checks a control's index and runs the stored binders on it, while
 * addBinder runs a new binder on the present members and then stores it, so handlers and members
 * may come in either order. Lookups prune dead members first, so the list may hold stale entries
 * between calls.
 */
#include "framework/ui/ControlSet.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>

#include <algorithm>

namespace fw {

struct ControlSet::Members_ {
  std::vector<QPointer<DesktopUIControl>> list;

  // Drops members that were destroyed or closed.
  void prune() {
    // QPointer turns null once the control is destroyed, so the null test must come before
    // IsClosed.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QPointer<DesktopUIControl>& m) { return !m || m->IsClosed(); }),
               list.end());
  }
};

ControlSet::ControlSet(const QString& name) : name_(name), members_(std::make_unique<Members_>()) {}

ControlSet::~ControlSet() = default;

void ControlSet::Add(DesktopUIControl* member) {
  if (!member) throw NilObjectException(QStringLiteral("A control set member cannot be Nil"));
  if (member->Index() < 0)
    throw InvalidArgumentException(
        QStringLiteral("%1: a control set member needs an index").arg(name_));
  // Pruning first frees the index of a closed member and leaves no null pointer for the loop to
  // dereference.
  members_->prune();
  for (const auto& m : members_->list) {
    // A repeated Add leaves the member as it is and binds no handler twice.
    if (m == member) return;
    if (m->Index() == member->Index())
      throw InvalidArgumentException(
          QStringLiteral("%1(%2) is in the set already").arg(name_).arg(member->Index()));
  }
  member->Name(name_);
  members_->list.emplace_back(member);
  for (const auto& bind : binders_) bind(member);
}

void ControlSet::addFurther(DesktopUIControl* member, ControlParent* parent,
                            const std::function<ControlSet&()>& designAsFirst, const std::function<void()>& place) {
  if (!member) throw NilObjectException(QStringLiteral("A control set member cannot be Nil"));
  if (!parent)
    throw NilObjectException(
        QStringLiteral("A control set member made at run time needs the window or control that holds its set"));
  // The design comes first; the index must be set before Add, which rejects a negative one;
  // placing comes last, so the handlers are bound before the parent can open the control.
  ControlSet& set = designAsFirst();
  member->Index(set.FreeIndex());
  set.Add(member);
  place();
}

void ControlSet::AddFurther(DesktopUIControl* member, ControlParent* parent,
                            const std::function<ControlSet&()>& designAsFirst) {
  addFurther(member, parent, designAsFirst, [member, parent] { parent->AddControl(member); });
}

void ControlSet::AddFurther(DesktopUIControl* member, DesktopPagePanel* panel, int page,
                            const std::function<ControlSet&()>& designAsFirst) {
  if (panel) (void)panel->PageSurface(page);  // a page that does not exist fails before anything is set
  addFurther(member, panel, designAsFirst, [member, panel, page] { panel->AddControlToPanel(page, member); });
}

int ControlSet::FreeIndex() const {
  std::vector<DesktopUIControl*> members = Members();
  int free = 0;
  // Indexes 0, 1, 3 raise free to 2, and 3 then ends the search.
  for (DesktopUIControl* m : members) {  // in the order of their indexes
    if (m->Index() > free) break;
    if (m->Index() == free) ++free;
  }
  return free;
}

DesktopUIControl* ControlSet::Member(int index) const {
  members_->prune();
  for (const auto& m : members_->list)
    if (m->Index() == index) return m;
  return nullptr;
}

std::vector<DesktopUIControl*> ControlSet::Members() const {
  members_->prune();
  std::vector<DesktopUIControl*> out;
  for (const auto& m : members_->list) out.push_back(m);
  std::sort(out.begin(), out.end(),
            [](DesktopUIControl* a, DesktopUIControl* b) { return a->Index() < b->Index(); });
  return out;
}

void ControlSet::addBinder(std::function<void(DesktopUIControl*)> binder) {
  for (DesktopUIControl* member : Members()) binder(member);
  binders_.push_back(std::move(binder));
}

}  // namespace fw
