#pragma once
// A control set: controls of one member class that share one name and are
// told apart by their Index (0, 1, 2, ...). The member class gives the index
// in a constructor of its own:
//
//   class fields : public fw::DesktopTextField {
//    public:
//     explicit fields(int index) { Index(index); }
//   };
//   fw::ControlSet fields_{"fields"};
//   fields_.Handle<fields>(&fields::TextChanged, [this](fields* box) { ... });
//   for (int i = 0; i < 6; ++i) fields_.Add(AddNew<fields>(i));
//
// Handle binds one handler to an event of every member, those added later
// included; the handler is told which member raised. The parent finds a
// member by name and index (ControlParent::ControlNamed), the set by index
// (Member). The set does not own its members: their parent does, and a
// member that is closed or destroyed leaves the set.
//
// A set's class may also make a further member at run time, beside the
// members its parent made, as a copy of member 0's design; its constructor
// without an index hands itself to AddFurther:
//
//   fields::fields(Form* form) {
//     fw::ControlSet::AddFurther(this, form, [this, form]() -> fw::ControlSet& {
//       form->designFirstField(this);  // member 0's design
//       return form->fields_;
//     });
//   }

#include "framework/core/Event.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace fw {

class ControlParent;
class DesktopPagePanel;
class DesktopUIControl;

class ControlSet {
 public:
  explicit ControlSet(const QString& name);
  ~ControlSet();
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  QString Name() const { return name_; }

  // Registers the member under the set's name (its Name becomes the set's)
  // and binds the handlers given so far. NilObjectException for Nil;
  // InvalidArgumentException for a control without an index or with the
  // index of another member.
  void Add(DesktopUIControl* member);
  // A member made at run time: with the parent there (NilObjectException
  // when it is Nil, before anything is set), designAsFirst gives the bare
  // member member 0's design and answers the parent's set; the member then
  // takes the lowest index no member holds (0 only when member 0 is gone),
  // joins the set (its handlers bound) and is placed on the parent, opened
  // and shown at once when the parent is open.
  static void AddFurther(DesktopUIControl* member, ControlParent* parent,
                         const std::function<ControlSet&()>& designAsFirst);
  // The same for a set whose member 0 is designed on a page of a page or
  // tab panel: the member is placed on that page, whichever page shows
  // (OutOfBoundsException, before anything is set, for a page that does
  // not exist).
  static void AddFurther(DesktopUIControl* member, DesktopPagePanel* panel, int page,
                         const std::function<ControlSet&()>& designAsFirst);
  // The lowest index no member holds.
  int FreeIndex() const;

  // The member with the index; Nil when none.
  DesktopUIControl* Member(int index) const;
  template <typename T>
  T* MemberAs(int index) const {
    return dynamic_cast<T*>(Member(index));
  }
  int Count() const { return int(Members().size()); }
  // The members in the order of their indexes.
  std::vector<DesktopUIControl*> Members() const;

  // One handler for an event of every member of class M (members of other
  // classes are left alone); it receives the member that raised the event
  // first, then the event's arguments.
  template <typename M, typename Owner, typename R, typename... A>
  void Handle(Event<R(A...)> Owner::*event, std::type_identity_t<std::function<R(M*, A...)>> handler) {
    static_assert(std::is_base_of_v<Owner, M>, "the event must belong to the member class");
    addBinder([event, handler = std::move(handler)](DesktopUIControl* control) {
      auto* member = dynamic_cast<M*>(control);
      if (!member) return;
      (member->*event) = [member, handler](A... args) -> R {
        return handler(member, std::forward<A>(args)...);
      };
    });
  }

 private:
  static void addFurther(DesktopUIControl* member, ControlParent* parent,
                         const std::function<ControlSet&()>& designAsFirst, const std::function<void()>& place);
  void addBinder(std::function<void(DesktopUIControl*)> binder);

  struct Members_;
  QString name_;
  std::unique_ptr<Members_> members_;
  std::vector<std::function<void(DesktopUIControl*)>> binders_;
};

}  // namespace fw
