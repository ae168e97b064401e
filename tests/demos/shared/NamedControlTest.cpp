// The windows' lookup of their controls by name: the control as its class,
// a missing control as a Nil object, one of another class as a failed cast,
// each failure naming the window and the control.

#include "SharedContentTestSupport.h"

#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"

#include <functional>

using sharedcontent::ContentTest;

namespace namedcontrol {

// A member of the control set "member", as a set's class places itself.
class MemberLabel : public fw::DesktopLabel {
 public:
  // Name and index are set here, before the label is added to the window. Members share the one
  // name, so the index alone tells them apart.
  explicit MemberLabel(int index) {
    Name(QStringLiteral("member"));
    Index(index);
  }
};

// Each value selects a branch of the test: NilObject expects a NilObjectException, Cast a
// TypeMismatchException.
enum class Outcome { Found, NilObject, Cast };
// The controls the window holds, in the order they are added.
enum class Held { Caption, Member0, Member1, None };

// One table row. A row that finds its control sets found and leaves message null; a row that fails
// sets message and leaves found at None.
struct Lookup {
  const char* name;
  // Asks the window for a control; answers what it found.
  std::function<fw::DesktopUIControl*(const fw::DesktopWindow&)> ask;
  Outcome outcome;
  Held found = Held::None;  // Found: the control answered
  const char* message = nullptr;  // a failure's message
};

// GoogleTest prints a parameter through this operator, which it finds because it stands in the
// namespace of Lookup. The name is enough to recognise a row.
std::ostream& operator<<(std::ostream& os, const Lookup& l) { return os << l.name; }

class NamedControlLookups : public ContentTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(NamedControlLookups, AnswerTheControlOrTheMatchingFailure) {
  window_->Title(QStringLiteral("wndTest"));
  auto* label = new fw::DesktopLabel;
  label->Name(QStringLiteral("caption"));
  window_->AddControl(label);
  auto* member0 = new MemberLabel(0);
  auto* member1 = new MemberLabel(1);
  window_->AddControl(member0);
  window_->AddControl(member1);
  // The order must match the enumerators of Held, whose values index this array: Member1 is 2 and
  // so means member1.
  const fw::DesktopUIControl* const held[] = {label, member0, member1};

  const Lookup& row = GetParam();
  switch (row.outcome) {
    case Outcome::Found:
      // None has the value 3, one past the end of held, so a row that forgot its control must stop
      // here before the array is read.
      ASSERT_NE(row.found, Held::None);
      // Compares addresses, so the lookup has to answer the very control that was added.
      EXPECT_EQ(row.ask(*window_), held[int(row.found)]);
      break;
    case Outcome::NilObject:
      try {
        row.ask(*window_);
        // Reached only when the lookup returns normally. An exception of another type passes the
        // catch below and fails the test as uncaught.
        ADD_FAILURE() << "no exception";
      } catch (const fw::NilObjectException& e) {
        EXPECT_EQ(e.Message(), QString::fromLatin1(row.message));
      }
      break;
    case Outcome::Cast:
      try {
        row.ask(*window_);
        ADD_FAILURE() << "no exception";
      } catch (const fw::TypeMismatchException& e) {
        EXPECT_EQ(e.Message(), QString::fromLatin1(row.message));
      }
      break;
  }
}

// Binds the class, the name and the index into one callable, so that lookups for different classes
// fit the single type of Lookup::ask. The lambda keeps the name as a pointer, which must therefore
// outlive the table; the string literals used here do.
template <typename T>
std::function<fw::DesktopUIControl*(const fw::DesktopWindow&)> ask(const char* name,
                                                                   int index = fw::DesktopUIControl::kNoIndex) {
  // Without an index the lookup receives kNoIndex, which matches no member of a set: asking for
  // "member" alone fails although member(0) and member(1) are both in the window. Index 2 fails as
  // well, being one past the last member.
  return [name, index](const fw::DesktopWindow& w) { return demos::NamedControl<T>(w, name, index); };
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NamedControlLookups,
    ::testing::Values(Lookup{"ItsOwnClass", ask<fw::DesktopLabel>("caption"), Outcome::Found, Held::Caption},
                      Lookup{"NameInOtherCase", ask<fw::DesktopLabel>("CAPTION"), Outcome::Found, Held::Caption},
                      Lookup{"BaseClass", ask<fw::DesktopUIControl>("caption"), Outcome::Found, Held::Caption},
                      Lookup{"OtherClass", ask<fw::DesktopButton>("caption"), Outcome::Cast, Held::None,
                             "The control caption of the window wndTest is of another class"},
                      Lookup{"NoSuchName", ask<fw::DesktopLabel>("missing"), Outcome::NilObject, Held::None,
                             "The window wndTest has no control missing"},
                      Lookup{"SetFirstMember", ask<fw::DesktopLabel>("member", 0), Outcome::Found, Held::Member0},
                      Lookup{"SetMember", ask<fw::DesktopLabel>("member", 1), Outcome::Found, Held::Member1},
                      Lookup{"SetMemberOfOtherClass", ask<fw::DesktopButton>("member", 1), Outcome::Cast, Held::None,
                             "The control member(1) of the window wndTest is of another class"},
                      Lookup{"SetMemberPastTheEnd", ask<fw::DesktopLabel>("member", 2), Outcome::NilObject,
                             Held::None, "The window wndTest has no control member(2)"},
                      Lookup{"SetNameWithoutIndex", ask<fw::DesktopLabel>("member"), Outcome::NilObject, Held::None,
                             "The window wndTest has no control member"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace namedcontrol
