// The designed tab indexes a window gives its controls: each named control,
// a set's member by its index, takes its index; a name the window does not
// have raises, naming the window and the control, and gives no index after it.

#include "SharedContentTestSupport.h"

#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopLabel.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using sharedcontent::ContentTest;

namespace designedtab {

// A label in a control set, as a set's class places itself.
class SetLabel : public fw::DesktopLabel {
 public:
  explicit SetLabel(int index) { Index(index); }
};

struct Case {
  const char* name;
  std::vector<DesignedTabIndex> rows;
  const char* error;  // the exception's message; Nil when none is raised
  int captionIndex, member0Index, member1Index;  // the tab indexes after
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class DesignedTabIndexes : public ContentTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DesignedTabIndexes, GiveEachNamedControlItsIndexOrRaise) {
  window_->Title(QStringLiteral("wndTest"));
  fw::DesktopLabel* held[3];
  for (int i = 0; i < 3; ++i) {
    held[i] = i == 0 ? new fw::DesktopLabel : new SetLabel(i - 1);
    held[i]->Name(QString::fromLatin1(i == 0 ? "caption" : "member"));
    held[i]->TabIndex(9);
    window_->AddControl(held[i]);
  }
  const Case& c = GetParam();
  if (c.error) {
    try {
      ApplyTabIndexes(*window_, c.rows);
      ADD_FAILURE() << "no exception";
    } catch (const fw::NilObjectException& e) {
      EXPECT_EQ(e.Message(), QString::fromLatin1(c.error));
    }
  } else {
    ApplyTabIndexes(*window_, c.rows);
  }
  EXPECT_EQ(held[0]->TabIndex(), c.captionIndex);
  EXPECT_EQ(held[1]->TabIndex(), c.member0Index);
  EXPECT_EQ(held[2]->TabIndex(), c.member1Index);
}

const Case kCases[] = {
    {"NamesAndMembers", {{"caption", 2}, {"member", 0, 1}, {"member", 1, 0}}, nullptr, 2, 1, 0},
    {"NameIgnoresCase", {{"CAPTION", 4}}, nullptr, 4, 9, 9},
    {"UnknownName", {{"caption", 1}, {"capton", 2}, {"member", 3, 0}},
     "The window wndTest has no control capton", 1, 9, 9},
    {"MissingMember", {{"member", 0, 5}}, "The window wndTest has no control member(5)", 9, 9, 9},
    {"SetNameAlone", {{"member", 0}}, "The window wndTest has no control member", 9, 9, 9},
};

INSTANTIATE_TEST_SUITE_P(Rows, DesignedTabIndexes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DesignedTabOrder : public ContentTest {};

// The list form numbers the controls in the order listed, and raises alike.
TEST_F(DesignedTabOrder, RaisesOnAnUnknownNameToo) {
  window_->Title(QStringLiteral("wndTest"));
  auto* label = new fw::DesktopLabel;
  label->Name(QStringLiteral("caption"));
  window_->AddControl(label);
  EXPECT_THROW(ApplyTabOrder(*window_, {"caption", "nothing"}), fw::NilObjectException);
  EXPECT_EQ(label->TabIndex(), 0);
}

}  // namespace designedtab
