// The task card item: its defaults, the key each setter reports to its list,
// the fields that report nothing, and reports after removal.

#include "TaskListTestSupport.h"

#include <functional>
#include <string>

namespace {

using namespace tasklisttest;

// The two flags are passed as different values, so a constructor that swapped them would fail both
// the CanClose and the Editable check.
TEST(TaskListItem, Defaults) {
  KestovaTaskListItem item(QStringLiteral("T"), QStringLiteral("C"), false, true);
  EXPECT_EQ(item.Title(), QStringLiteral("T"));
  EXPECT_EQ(item.Content(), QStringLiteral("C"));
  EXPECT_FALSE(item.CanClose());
  EXPECT_TRUE(item.Editable());
  EXPECT_EQ(item.TitleTextFont(), QStringLiteral("Helvetica"));
  EXPECT_EQ(item.TitleTextSize(), 12);
  EXPECT_TRUE(item.TitleTextBold());
  EXPECT_EQ(item.ContentTextFont(), QStringLiteral("Helvetica"));
  EXPECT_EQ(item.ContentTextSize(), 10);
  EXPECT_FALSE(item.ContentTextBold());
  EXPECT_EQ(item.BackgroundColor().ToWord(), fw::Color::RGB(226, 226, 226).ToWord());
  EXPECT_EQ(item.BorderColor().ToWord(), fw::Color::RGB(206, 206, 206).ToWord());
  for (fw::Color c : {item.TitleColor(), item.ContentColor(), item.IconColor()}) EXPECT_EQ(c.ToWord(), 0u);
  // HasValue gives the card its check box and Value says whether it is ticked, so a new card
  // starts with an empty box.
  EXPECT_TRUE(item.HasValue());
  EXPECT_FALSE(item.Value());
  EXPECT_EQ(item.TitleTextAlignment(), KestovaTaskList::Alignments::Left);
  // No list has laid the card out yet, so rect holds nothing and must not be dereferenced.
  EXPECT_FALSE(item.rect);
  EXPECT_EQ(item.Observer(), nullptr);
}

// The key doubles as the test's name suffix, so it must be unique and made of characters
// GoogleTest allows in a name.
struct KeyCase {
  const char* key;
  // Must change the property from what the card holds, since a setter given the same value reports
  // nothing.
  std::function<void(KestovaTaskListItem&)> set;
};

class ItemKeys : public TaskListTest, public ::testing::WithParamInterface<KeyCase> {};

// Each setter reports its exact key (case included) once per change.
TEST_P(ItemKeys, SetterReportsItsKey) {
  auto* recording = Add<RecordingList>(10, 10, 300, 300);
  ItemRef item = Card(QStringLiteral("t"), QStringLiteral("c"));
  // Makes the list the card's observer. Adding reports no key of its own, so the single key
  // expected below comes from the setter.
  recording->AddItem(item);
  GetParam().set(*item);
  // ASSERT stops the test here when nothing was reported; the next line would otherwise read past
  // the end of an empty container.
  ASSERT_EQ(recording->keys.size(), 1u);
  EXPECT_EQ(recording->keys[0], QString::fromLatin1(GetParam().key));
}

// Differs from the default greys (226 and 206) and from the zero text and icon colours, so each
// colour setter makes a real change.
const fw::Color kRed = fw::Color::RGB(255, 0, 0);
// Values are picked against the defaults: titles start bold and so get false, contents start plain
// and get true; size 20 replaces 12 and 10. Only the two keys BackgroundColor and BorderColor
// begin with a capital.
INSTANTIATE_TEST_SUITE_P(
    AllProperties, ItemKeys,
    ::testing::Values(KeyCase{"BackgroundColor", [](auto& i) { i.BackgroundColor(kRed); }},
                      KeyCase{"BorderColor", [](auto& i) { i.BorderColor(kRed); }},
                      KeyCase{"canClose", [](auto& i) { i.CanClose(false); }},
                      KeyCase{"content", [](auto& i) { i.Content(QStringLiteral("x")); }},
                      KeyCase{"contentColor", [](auto& i) { i.ContentColor(kRed); }},
                      KeyCase{"contentTextAlignment",
                              [](auto& i) { i.ContentTextAlignment(KestovaTaskList::Alignments::Right); }},
                      KeyCase{"contentTextBold", [](auto& i) { i.ContentTextBold(true); }},
                      KeyCase{"contentTextFont", [](auto& i) { i.ContentTextFont(QStringLiteral("Arial")); }},
                      KeyCase{"contentTextItalic", [](auto& i) { i.ContentTextItalic(true); }},
                      KeyCase{"contentTextSize", [](auto& i) { i.ContentTextSize(20); }},
                      KeyCase{"contentTextUnderline", [](auto& i) { i.ContentTextUnderline(true); }},
                      KeyCase{"editable", [](auto& i) { i.Editable(false); }},
                      KeyCase{"hasValue", [](auto& i) { i.HasValue(false); }},
                      KeyCase{"iconColor", [](auto& i) { i.IconColor(kRed); }},
                      KeyCase{"menu", [](auto& i) { i.Menu(fw::New<fw::DesktopMenuItem>()); }},
                      KeyCase{"title", [](auto& i) { i.Title(QStringLiteral("x")); }},
                      KeyCase{"titleColor", [](auto& i) { i.TitleColor(kRed); }},
                      KeyCase{"titleTextAlignment",
                              [](auto& i) { i.TitleTextAlignment(KestovaTaskList::Alignments::Center); }},
                      KeyCase{"titleTextBold", [](auto& i) { i.TitleTextBold(false); }},
                      KeyCase{"titleTextFont", [](auto& i) { i.TitleTextFont(QStringLiteral("Arial")); }},
                      KeyCase{"titleTextItalic", [](auto& i) { i.TitleTextItalic(true); }},
                      KeyCase{"titleTextSize", [](auto& i) { i.TitleTextSize(20); }},
                      KeyCase{"titleTextUnderline", [](auto& i) { i.TitleTextUnderline(true); }},
                      KeyCase{"value", [](auto& i) { i.Value(true); }}),
    [](const auto& info) { return std::string(info.param.key); });

using ItemReports = TaskListTest;

// The caller's Tag and the layout's rectangles are plain fields; a setter
// given the value it holds reports nothing either.
TEST_F(ItemReports, TagRectanglesAndUnchangedValuesReportNothing) {
  auto* recording = Add<RecordingList>(10, 10, 300, 300);
  ItemRef item = Card();
  recording->AddItem(item);
  item->Tag = fw::Variant(5);
  item->rect = fw::Rect(1, 2, 3, 4);
  // Value false and title size 12 are what a new card already holds, so neither call is a change.
  item->Value(false);
  item->TitleTextSize(12);
  EXPECT_TRUE(recording->keys.empty());
}

// A removed card still makes its former list repaint (and re-measure).
TEST_F(ItemReports, RemovedItemStillRepaintsItsFormerList) {
  auto* recording = Add<RecordingList>(10, 10, 300, 300);
  ItemRef item = Card();
  recording->AddItem(item);
  recording->RemoveAll();
  // Read after RemoveAll, so that a stamp raised by the removal itself cannot satisfy the last
  // check.
  const uint64_t before = recording->LayoutStamp();
  item->Title(QStringLiteral("changed"));
  // The card still points at the list after RemoveAll, which is how this key arrives; the removal
  // added none.
  EXPECT_EQ(recording->keys.size(), 1u);
  EXPECT_GT(recording->LayoutStamp(), before);
}

// An item that outlives its list reports to nobody.
TEST_F(ItemReports, ItemOutlivingItsListReportsToNobody) {
  ItemRef item = Card();
  {
    // A local list, so its destructor runs at the closing brace while item still holds the card.
    KestovaTaskList list;
    list.AddItem(item);
    EXPECT_EQ(item->Observer(), &list);
  }
  // The list's destructor has to clear this pointer, or the setter below would call into a dead
  // object.
  EXPECT_EQ(item->Observer(), nullptr);
  item->Title(QStringLiteral("after"));  // must not reach the destroyed list
  EXPECT_EQ(item->Title(), QStringLiteral("after"));
}

}  // namespace
