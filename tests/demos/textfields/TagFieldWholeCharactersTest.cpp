// The tag field window's search with a character beyond the basic plane:
// the pop-up, brought back with the search field's caret before it, types
// after the whole character, and Return looks up the whole text.

#include "TextFieldDemoTestSupport.h"

#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "demos/textfields/wndTagField.h"
#include "tests/controls/tagfield/WholeCharacterSteps.h"

#include <ostream>
#include <string>

using namespace textfielddemotest;

namespace {

struct Reach : KestovaTagField {
  static KestovaTagContainer* ContainerOf(const KestovaTagField& field) {
    constexpr auto get = &Reach::popupContainer;
    return (field.*get)();
  }
  static KestovaTagPopup* PopupOf(const KestovaTagField& field) {
    constexpr auto get = &Reach::popup;
    return (field.*get)();
  }
};

struct CaretRow {
  const char* name;
  QString first;
  QString expected;
  friend void PrintTo(const CaretRow& r, std::ostream* os) { *os << r.name; }
};

class TagFieldWindowCharacters : public TextFieldDemoTest, public ::testing::WithParamInterface<CaretRow> {};

TEST_P(TagFieldWindowCharacters, ThePopUpTypesAfterTheWholeCharacter) {
  const CaretRow& r = GetParam();
  auto* w = OpenFromCard<wndTagField>(QStringLiteral("TagField"));
  ASSERT_NE(w, nullptr);
  settle(*w);
  w->Show();
  w->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 10000));
  KestovaTagField* field = w->gtfMain();
  // The pop-up and its container come with the first text that reaches the
  // threshold; until then the container is asked for when it is there.
  fw::DesktopTextField* typed = nullptr;
  auto popup = [field, &typed] {
    if (KestovaTagContainer* container = Reach::ContainerOf(*field)) typed = container->txtSearch();
    return Reach::PopupOf(*field);
  };
  ASSERT_TRUE(earlykeys::FocusTheSearch(*field));
  tagcharacters::TypeKeys(field->SearchField(), r.first);
  ASSERT_NE(popup(), nullptr);
  ASSERT_NE(typed, nullptr);
  field->SearchField()->Text(QString());
  const QString text = tagcharacters::TypedAfterTheCaretCameBack(*field, popup, typed, r.first,
                                                                 [this] { Advance(200); });
  EXPECT_EQ(text, r.expected);
  EXPECT_EQ(field->SearchField()->Text(), r.expected);
  EXPECT_TRUE(testsupport::SavesWhole(text));
  // No tag of that text: Return reports the whole text as not found.
  realinput::Key(earlykeys::EditorOf(typed), Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(RowsAsText(*w->lstEvents()).value(RowsAsText(*w->lstEvents()).size() - 1),
            "SearchFailed(" + r.expected + ")");
}

INSTANTIATE_TEST_SUITE_P(Table, TagFieldWindowCharacters,
                         ::testing::Values(CaretRow{"APair", tagcharacters::kGrin, "a" + tagcharacters::kGrin + "b"},
                                           CaretRow{"ALetter", "x", "axb"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
