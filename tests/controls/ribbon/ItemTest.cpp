// The ribbon's item tree on its own: defaults, the key each assignment
// reports (on every call, unchanged values included), the observer handed
// down a subtree, admission by exact class, removal and hosting.

#include "RibbonTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/values/Pair.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace ribbontest;

// Exercises ribbon elements built directly with fw::New, with no ribbon control around them, so
// the results come from the elements' own setters and lists. Most tests attach a Recorder through
// mObserver, run setters or list operations, and then compare the recorded keys and senders. Two
// tables drive the parametrised tests: one pairs a factory with an assignment and its expected
// key, the other pairs a factory with the containers that admit its product. WatchedGroup exposes
// the order of the observer's walk, and the hosting tests use real controls created by the
// ControlTest fixture.
fw::Ref<fw::Picture> smallPicture() { return fw::New<fw::Picture>(4, 4); }

// Two buttons are needed because the ID is generated: the pattern fixes its form at 25 ASCII
// letters, and the comparison shows that two elements do not share one.
TEST(RibbonItemDefaults, EveryElementStartsPlain) {
  const auto a = fw::New<KestovaRibbonButton>();
  const auto b = fw::New<KestovaRibbonButton>();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-zA-Z]{25}$")).match(a->ID).hasMatch()) << a->ID.toStdString();
  EXPECT_NE(a->ID, b->ID);
  EXPECT_EQ(a->TextFont(), QStringLiteral("Helvetica"));
  EXPECT_EQ(a->TextSize(), 12);
  EXPECT_FALSE(a->TextBold() || a->TextItalic() || a->TextUnderline() || a->CustomColors);
  const fw::Color black = fw::Color::RGB(0, 0, 0);
  for (fw::Color c : {a->BackgroundColor(), a->BackgroundColorDown(), a->BackgroundColorHover(), a->BorderColor(),
                      a->BorderColorDown(), a->BorderColorHover(), a->TextColor(), a->TextColorDown(),
                      a->TextColorHover()})
    EXPECT_EQ(c, black);
  EXPECT_FALSE(a->bounds.has_value());
  EXPECT_TRUE(a->Tag.IsNil());
  EXPECT_EQ(a->mObserver(), nullptr);
}

// The caption constructor and the default constructor do not give the same defaults. A group made
// with a caption has its horizontal separator on, one made without has it off, while text size 10
// holds for both. A tab has text size 11 with a caption and 12 without. Code that replaces one
// constructor by the other and sets the caption later therefore changes the look.
TEST(RibbonItemDefaults, Containers) {
  const auto edit = fw::New<KestovaRibbonGroup>(QStringLiteral("Edit"));
  EXPECT_EQ(edit->Caption(), QStringLiteral("Edit"));
  EXPECT_EQ(edit->Width(), QStringLiteral("25%"));
  EXPECT_EQ(edit->MinWidth(), 0);
  EXPECT_EQ(edit->MaxWidth(), -1);
  EXPECT_TRUE(edit->SeparatorHorizontal());
  EXPECT_TRUE(edit->SeparatorVertical());
  EXPECT_EQ(edit->TextSize(), 10);
  EXPECT_EQ(edit->Count(), 0);
  const auto plain = fw::New<KestovaRibbonGroup>();
  EXPECT_TRUE(plain->Caption().isEmpty());
  EXPECT_FALSE(plain->SeparatorHorizontal());
  EXPECT_TRUE(plain->SeparatorVertical());
  EXPECT_EQ(plain->TextSize(), 10);

  const auto main = fw::New<KestovaRibbonTab>(QStringLiteral("Main"));
  EXPECT_TRUE(main->Enabled());
  EXPECT_EQ(main->TextSize(), 11);
  EXPECT_EQ(fw::New<KestovaRibbonTab>()->TextSize(), 12);

  const auto column = fw::New<KestovaRibbonColumn>();
  EXPECT_EQ(column->Width(), -1);
  EXPECT_EQ(column->MinWidth(), 0);
  EXPECT_EQ(column->MaxWidth(), -1);
  EXPECT_EQ(column->TextSize(), 12);
}

// Icon and menu are held by reference, so the getters must return the same object that went in,
// not an equal copy. The constructors that leave out an argument give an empty caption or a Nil
// icon.
TEST(RibbonItemDefaults, ButtonsAndSeparators) {
  const auto icon = smallPicture();
  const auto b = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Paste"), icon);
  EXPECT_EQ(b->Caption(), QStringLiteral("Paste"));
  EXPECT_EQ(b->Icon(), icon);  // the very picture
  EXPECT_FALSE(b->Active());
  EXPECT_TRUE(b->Enabled());
  EXPECT_TRUE(b->IconShift());
  EXPECT_TRUE(b->HelpTag().isEmpty());
  EXPECT_TRUE(b->Menu().IsNil());
  EXPECT_TRUE(fw::New<KestovaRibbonButtonTool>(icon)->Caption().isEmpty());
  EXPECT_TRUE(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Cut"))->Icon().IsNil());
  const auto menu = fw::New<fw::DesktopMenuItem>();
  b->Menu(menu);
  EXPECT_EQ(b->Menu(), menu);

  const fw::Color red = fw::Color::RGB(255, 0, 0);
  // Passing a colour to the constructor also switches CustomColors on. The BorderColor setter does
  // not, as the plain separator shows below: it takes red and its flag stays false.
  const auto coloured = fw::New<KestovaRibbonSeparator>(red);
  EXPECT_EQ(coloured->BorderColor(), red);
  EXPECT_TRUE(coloured->CustomColors);
  const auto plain = fw::New<KestovaRibbonSeparator>();
  EXPECT_EQ(plain->BorderColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_FALSE(plain->CustomColors);
  plain->BorderColor(red);
  EXPECT_FALSE(plain->CustomColors);
}

// ---- Notification keys ------------------------------------------------------------

struct KeyCase {
  // Becomes the last part of the test's name through the lambda that closes the table, so it must
  // be unique there and use only characters that GoogleTest accepts in a name.
  const char* name;
  // A factory instead of a finished item, because both parametrised tests run every row and each
  // needs an item that no earlier assignment has touched.
  std::function<ItemRef()> make;
  std::function<void(KestovaRibbonItem&)> assign;  // one assignment
  // An empty string is not the same as nullptr: "" expects a report whose key is empty, nullptr
  // expects no report at all.
  const char* key;                                 // nullptr: no report
};

// Uses WithParamInterface because ControlTest already brings in ::testing::Test; TestWithParam
// would bring it in a second time.
class RibbonItemKeys : public kestova::test::ControlTest, public ::testing::WithParamInterface<KeyCase> {};

// Gives a factory for T whose result is already an ItemRef, so rows for different classes fit the
// same field.
template <typename T>
std::function<ItemRef()> make() {
  return [] { return ItemRef(fw::New<T>()); };
}
// Adapts a setter call on T to the base-class signature that KeyCase stores. The cast is to a
// reference, so a row that pairs the wrong factory with the setter throws std::bad_cast and fails
// instead of passing unnoticed.
template <typename T>
std::function<void(KestovaRibbonItem&)> on(std::function<void(T&)> f) {
  return [f](KestovaRibbonItem& i) { f(dynamic_cast<T&>(i)); };
}

// Each assignment made twice, the second with the value it already holds:
// both report, with the item as sender.
TEST_P(RibbonItemKeys, EveryAssignmentReportsItsKey) {
  const KeyCase& c = GetParam();
  const ItemRef item = c.make();
  Recorder rec;
  // Attached after the item is made, so only the assignments under test can appear in the list.
  item->mObserver(&rec);
  c.assign(*item);
  c.assign(*item);
  // These rows write plain fields such as Tag and ID, or use the hosted control's MinWidth, which
  // stores without reporting.
  if (!c.key) {
    EXPECT_TRUE(rec.calls.empty());
    return;
  }
  // The count has to be exact. In the rows that add a child, each call creates a new one, and
  // handing it the observer must not add a report of its own: two adds give two calls, both sent
  // by the container.
  ASSERT_EQ(rec.calls.size(), 2u);
  for (const Recorder::Call& call : rec.calls) {
    EXPECT_EQ(call.key, c.key);
    EXPECT_EQ(call.sender, item.get());
  }
}

// Without an observer the same assignments store and call nothing.
TEST_P(RibbonItemKeys, WithoutAnObserverNothingIsCalled) {
  const KeyCase& c = GetParam();
  const ItemRef item = c.make();
  Recorder rec;
  // Attaching first and then clearing tests that nullptr really detaches; an item that never had
  // an observer would pass without showing that.
  item->mObserver(&rec);
  item->mObserver(nullptr);
  c.assign(*item);
  EXPECT_TRUE(rec.calls.empty());
}

// Differs from the black default, so the first assignment of a colour row changes the value and
// the second repeats it.
const fw::Color kBlue = fw::Color::RGB(0, 0, 255);

// The keys do not follow the class names, so check a row before relying on one. A column reports
// "col" from its setters, "group" from AddItem and "column" from RemoveAll; a hosted control
// reports "rect" for Child, "button" for Width and nothing for MinWidth. Setters inherited from
// the base item report an empty key, sampled here on several classes. RemoveAll reports on an
// empty container too, and the column's MinWidth(-3) reports although the value it keeps is 0.
INSTANTIATE_TEST_SUITE_P(
    Setters, RibbonItemKeys,
    ::testing::Values(
        KeyCase{"BackgroundColor", make<KestovaRibbonButton>(), on<KestovaRibbonItem>([](auto& i) { i.BackgroundColor(kBlue); }), ""},
        KeyCase{"BorderColorHover", make<KestovaRibbonSeparator>(), on<KestovaRibbonItem>([](auto& i) { i.BorderColorHover(kBlue); }), ""},
        KeyCase{"TextColorDown", make<KestovaRibbonGroup>(), on<KestovaRibbonItem>([](auto& i) { i.TextColorDown(kBlue); }), ""},
        KeyCase{"TextFont", make<KestovaRibbonTab>(), on<KestovaRibbonItem>([](auto& i) { i.TextFont(QStringLiteral("Arial")); }), ""},
        KeyCase{"TextSize", make<KestovaRibbonColumn>(), on<KestovaRibbonItem>([](auto& i) { i.TextSize(14); }), ""},
        KeyCase{"TextBold", make<KestovaRibbonButton>(), on<KestovaRibbonItem>([](auto& i) { i.TextBold(true); }), ""},
        KeyCase{"TabCaption", make<KestovaRibbonTab>(), on<KestovaRibbonTab>([](auto& t) { t.Caption(QStringLiteral("Home")); }), "tab"},
        KeyCase{"TabEnabled", make<KestovaRibbonTab>(), on<KestovaRibbonTab>([](auto& t) { t.Enabled(true); }), ""},
        KeyCase{"GroupCaption", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.Caption(QStringLiteral("Edit")); }), "group"},
        KeyCase{"GroupWidth", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.Width(QStringLiteral("flex")); }), "group"},
        KeyCase{"GroupMinWidth", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.MinWidth(5); }), "group"},
        KeyCase{"GroupMaxWidth", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.MaxWidth(5); }), "group"},
        KeyCase{"GroupSeparatorHorizontal", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.SeparatorHorizontal(false); }), "group"},
        KeyCase{"GroupSeparatorVertical", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.SeparatorVertical(true); }), "group"},
        KeyCase{"GroupAddItem", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.AddItem(fw::New<KestovaRibbonButton>()); }), "group"},
        KeyCase{"GroupRemoveAll", make<KestovaRibbonGroup>(), on<KestovaRibbonGroup>([](auto& g) { g.RemoveAll(); }), "group"},
        KeyCase{"ColumnHelpTag", make<KestovaRibbonColumn>(), on<KestovaRibbonColumn>([](auto& c) { c.HelpTag(QStringLiteral("More")); }), "col"},
        KeyCase{"ColumnWidth", make<KestovaRibbonColumn>(), on<KestovaRibbonColumn>([](auto& c) { c.Width(-1); }), "col"},
        KeyCase{"ColumnMinWidth", make<KestovaRibbonColumn>(), on<KestovaRibbonColumn>([](auto& c) { c.MinWidth(-3); }), "col"},
        KeyCase{"ColumnMaxWidth", make<KestovaRibbonColumn>(), on<KestovaRibbonColumn>([](auto& c) { c.MaxWidth(40); }), "col"},
        KeyCase{"ColumnAddItem", make<KestovaRibbonColumn>(), on<KestovaRibbonColumn>([](auto& c) { c.AddItem(fw::New<KestovaRibbonSeparator>()); }), "group"},
        KeyCase{"ColumnRemoveAll", make<KestovaRibbonColumn>(), on<KestovaRibbonColumn>([](auto& c) { c.RemoveAll(); }), "column"},
        KeyCase{"TabAddGroup", make<KestovaRibbonTab>(), on<KestovaRibbonTab>([](auto& t) { t.AddGroup(fw::New<KestovaRibbonGroup>()); }), "tab"},
        KeyCase{"TabRemoveAll", make<KestovaRibbonTab>(), on<KestovaRibbonTab>([](auto& t) { t.RemoveAll(); }), "tab"},
        KeyCase{"ButtonActive", make<KestovaRibbonButtonLarge>(), on<KestovaRibbonButton>([](auto& b) { b.Active(true); }), "button"},
        KeyCase{"ButtonCaption", make<KestovaRibbonButtonSmall>(), on<KestovaRibbonButton>([](auto& b) { b.Caption(QStringLiteral("Go")); }), "button"},
        KeyCase{"ButtonEnabled", make<KestovaRibbonButtonTool>(), on<KestovaRibbonButton>([](auto& b) { b.Enabled(true); }), "button"},
        KeyCase{"ButtonHelpTag", make<KestovaRibbonButton>(), on<KestovaRibbonButton>([](auto& b) { b.HelpTag(QStringLiteral("Help")); }), "button"},
        KeyCase{"ButtonIcon", make<KestovaRibbonButton>(), on<KestovaRibbonButton>([](auto& b) { b.Icon(nullptr); }), "button"},
        KeyCase{"ButtonIconShift", make<KestovaRibbonButton>(), on<KestovaRibbonButton>([](auto& b) { b.IconShift(false); }), "button"},
        KeyCase{"ButtonMenu", make<KestovaRibbonButton>(), on<KestovaRibbonButton>([](auto& b) { b.Menu(nullptr); }), "button"},
        KeyCase{"HostedChild", make<KestovaRibbonControl>(), on<KestovaRibbonControl>([](auto& c) { c.Child(nullptr); }), "rect"},
        KeyCase{"HostedWidth", make<KestovaRibbonControl>(), on<KestovaRibbonControl>([](auto& c) { c.Width(QStringLiteral("flex")); }), "button"},
        KeyCase{"HostedMinWidth", make<KestovaRibbonControl>(), on<KestovaRibbonControl>([](auto& c) { c.MinWidth(30); }), nullptr},
        KeyCase{"ContainerChild", make<KestovaRibbonContainer>(), on<KestovaRibbonContainer>([](auto& c) { c.Child(nullptr); }), "cont"},
        KeyCase{"ContainerWidth", make<KestovaRibbonContainer>(), on<KestovaRibbonContainer>([](auto& c) { c.Width(0); }), "cont"},
        KeyCase{"ContainerMinWidth", make<KestovaRibbonContainer>(), on<KestovaRibbonContainer>([](auto& c) { c.MinWidth(16); }), "cont"},
        KeyCase{"CustomColors", make<KestovaRibbonButton>(), on<KestovaRibbonItem>([](auto& i) { i.CustomColors = true; }), nullptr},
        KeyCase{"Tag", make<KestovaRibbonButton>(), on<KestovaRibbonItem>([](auto& i) { i.Tag = fw::Variant(7); }), nullptr},
        KeyCase{"Bounds", make<KestovaRibbonButton>(), on<KestovaRibbonItem>([](auto& i) { i.bounds = fw::Rect(1, 2, 3, 4); }), nullptr},
        KeyCase{"ID", make<KestovaRibbonButton>(), on<KestovaRibbonItem>([](auto& i) { i.ID = QStringLiteral("x"); }), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The observer down a subtree ----------------------------------------------------

// A group that tells when its children are fetched: the observer's walk
// fetches each child just before handing it the observer.
class WatchedGroup : public KestovaRibbonGroup {
 public:
  std::function<void(int64_t)> fetched;
  ItemRef Child(int64_t index) const override {
    // Runs before the base call, so the callback sees the tree as it stands before this child
    // receives the observer. An unset callback is skipped, which lets the group be filled and used
    // normally.
    if (fetched) fetched(index);
    return KestovaRibbonGroup::Child(index);
  }
};

TEST(RibbonObserver, ReachesTheSubtreeDepthFirstAndNilClearsIt) {
  const TabRef tab = tabNamed(QStringLiteral("Main"));
  const auto group = fw::New<WatchedGroup>();
  const auto column = fw::New<KestovaRibbonColumn>();
  const auto inColumn1 = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("a"));
  const auto inColumn2 = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("b"));
  const auto inGroup = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("c"));
  column->AddItem(inColumn1);
  column->AddItem(inColumn2);
  group->AddItem(column);
  group->AddItem(inGroup);
  tab->AddGroup(group);
  // The order is that of the expected walk, parents before children, and it fixes the digit
  // positions in the strings below: tab, group, column, the column's two buttons, the group's
  // button.
  const std::vector<ItemRef> all = {tab, group, column, inColumn1, inColumn2, inGroup};

  Recorder rec;
  // Which of the six hold the observer at each fetch.
  std::vector<std::string> seen;
  // Each fetch adds one string of six digits. At the fetch of index 0 only tab and group hold the
  // observer, giving 110000. By the fetch of index 1 the column and both its buttons hold it too,
  // giving 111110, which rules out a walk level by level.
  group->fetched = [&](int64_t) {
    std::string s;
    for (const ItemRef& i : all) s += i->mObserver() == &rec ? '1' : '0';
    seen.push_back(s);
  };
  tab->mObserver(&rec);
  // Stops the sampling after the first walk; clearing the observer further down walks the same
  // tree and would call this again.
  group->fetched = nullptr;
  // Tab and group before the column; the column's two buttons before the
  // group's own button.
  EXPECT_EQ(seen, (std::vector<std::string>{"110000", "111110"}));
  for (const ItemRef& i : all) EXPECT_EQ(i->mObserver(), &rec);
  EXPECT_TRUE(rec.calls.empty());  // handing over reports nothing

  tab->mObserver(nullptr);
  for (const ItemRef& i : all) EXPECT_EQ(i->mObserver(), nullptr);
  // Both setters report while an observer is set, so the empty list shows that the clearing got as
  // far as the items inside the column.
  inColumn1->Caption(QStringLiteral("z"));
  column->HelpTag(QStringLiteral("z"));
  EXPECT_TRUE(rec.calls.empty());
}

TEST(RibbonObserver, AnAddHandsOverTheContainersObserverAndRemovalKeepsIt) {
  Recorder rec, other;
  const auto group = fw::New<KestovaRibbonGroup>();
  group->mObserver(&rec);
  const auto column = fw::New<KestovaRibbonColumn>();
  const auto button = fw::New<KestovaRibbonButton>();
  // A different observer is set first to show that an add overwrites what the child had, even when
  // the container itself has none to give.
  button->mObserver(&other);
  column->AddItem(button);  // a detached column hands over Nil
  EXPECT_EQ(button->mObserver(), nullptr);
  // The column already holds the button here, so the handover has to go through the column to its
  // children and not stop at the added item.
  group->AddItem(column);
  EXPECT_EQ(column->mObserver(), &rec);
  EXPECT_EQ(button->mObserver(), &rec);
  // Drops the report made by the add, leaving only what the removal and the later setter cause.
  rec.calls.clear();
  // The removal reports "group". The column keeps its observer after leaving the list, so its
  // HelpTag still reports "col" to the same recorder.
  group->Remove(0);
  column->HelpTag(QStringLiteral("still here"));
  EXPECT_EQ(rec.keys(), (std::vector<std::string>{"group", "col"}));
}

// ---- Admission ------------------------------------------------------------------------

class OwnButton : public KestovaRibbonButton {};
// The Own classes add nothing to their bases and differ only in their runtime type. That is enough
// for AddItem to refuse them, so deriving from an admitted class does not make an item admissible.
class OwnLarge : public KestovaRibbonButtonLarge {};
class OwnSeparator : public KestovaRibbonSeparator {};
class OwnColumn : public KestovaRibbonColumn {};

struct AdmissionCase {
  const char* name;
  std::function<ItemRef()> make;
  // Whether a group, and below it a column, is expected to take the item. The two differ for a
  // column, which a group takes and another column does not.
  bool group;
  bool column;
};

class RibbonAdmission : public ::testing::TestWithParam<AdmissionCase> {};

TEST_P(RibbonAdmission, ByExactClass) {
  const AdmissionCase& c = GetParam();
  Recorder rec;
  const auto group = fw::New<KestovaRibbonGroup>();
  const auto column = fw::New<KestovaRibbonColumn>();
  group->mObserver(&rec);
  column->mObserver(&rec);
  const ItemRef item = c.make();
  group->AddItem(item);
  // The same item goes into both containers: being listed in the group does not keep it out of the
  // column.
  column->AddItem(item);
  EXPECT_EQ(group->Count(), c.group ? 1 : 0);
  EXPECT_EQ(column->Count(), c.column ? 1 : 0);
  // Only an accepted item is reported. A button gives 1 + 1 = 2 calls, a column 1 + 0 = 1, and a
  // tab or a subclass 0, so a refusal is silent for the observer as well as for the caller.
  EXPECT_EQ(rec.calls.size(), size_t(c.group) + size_t(c.column));
  if (c.group) {
    EXPECT_EQ(group->Child(0), item);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RibbonAdmission,
    ::testing::Values(AdmissionCase{"Button", make<KestovaRibbonButton>(), true, true},
                      AdmissionCase{"Large", make<KestovaRibbonButtonLarge>(), true, true},
                      AdmissionCase{"Small", make<KestovaRibbonButtonSmall>(), true, true},
                      AdmissionCase{"Tool", make<KestovaRibbonButtonTool>(), true, true},
                      AdmissionCase{"Control", make<KestovaRibbonControl>(), true, true},
                      AdmissionCase{"Container", make<KestovaRibbonContainer>(), true, true},
                      AdmissionCase{"Separator", make<KestovaRibbonSeparator>(), true, true},
                      AdmissionCase{"Column", make<KestovaRibbonColumn>(), true, false},
                      AdmissionCase{"Group", make<KestovaRibbonGroup>(), false, false},
                      AdmissionCase{"Tab", make<KestovaRibbonTab>(), false, false},
                      AdmissionCase{"PlainItem", make<KestovaRibbonItem>(), false, false},
                      AdmissionCase{"ButtonSubclass", make<OwnButton>(), false, false},
                      AdmissionCase{"LargeSubclass", make<OwnLarge>(), false, false},
                      AdmissionCase{"SeparatorSubclass", make<OwnSeparator>(), false, false},
                      AdmissionCase{"ColumnSubclass", make<OwnColumn>(), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RibbonAdmission, NilRaisesInAGroupAndIsIgnoredByTabAndColumn) {
  Recorder rec;
  const auto tab = fw::New<KestovaRibbonTab>();
  const auto group = fw::New<KestovaRibbonGroup>();
  const auto column = fw::New<KestovaRibbonColumn>();
  for (const ItemRef& i : std::vector<ItemRef>{tab, group, column}) i->mObserver(&rec);
  // The group raises before it lists or reports anything, as the zero counts and the empty
  // recorder show afterwards. Callers that may hold Nil have to check before adding to a group,
  // but not before adding to a column or a tab.
  EXPECT_THROW(group->AddItem(nullptr), fw::NilObjectException);
  column->AddItem(nullptr);
  tab->AddGroup(nullptr);
  EXPECT_EQ(group->Count() + column->Count() + tab->Count(), 0);
  EXPECT_TRUE(rec.calls.empty());
}

// The list keeps no check for duplicates, so Count gives the number of entries, not of distinct
// elements.
TEST(RibbonAdmission, TheSameElementTwiceIsListedTwice) {
  const auto group = fw::New<KestovaRibbonGroup>();
  const auto button = fw::New<KestovaRibbonButton>();
  group->AddItem(button);
  group->AddItem(button);
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(group->Child(0), button);
  EXPECT_EQ(group->Child(1), button);
}

// The column raises a negative minimum to 0 when it is set, while the group stores it as given, so
// code that reads a group's MinWidth must expect negative values.
TEST(RibbonContainers, ColumnMinWidthIsNeverNegativeAGroupsIs) {
  const auto column = fw::New<KestovaRibbonColumn>();
  const auto group = fw::New<KestovaRibbonGroup>();
  column->MinWidth(-5);
  group->MinWidth(-5);
  EXPECT_EQ(column->MinWidth(), 0);
  EXPECT_EQ(group->MinWidth(), -5);
}

TEST(RibbonContainers, RemoveOutsideTheListIsSilent) {
  Recorder rec;
  const auto group = fw::New<KestovaRibbonGroup>();
  std::vector<ItemRef> kids;
  for (int i = 0; i < 3; ++i) {
    kids.push_back(fw::New<KestovaRibbonButton>());
    group->AddItem(kids.back());
  }
  // Attached only after the three adds, so the recorder starts empty and the refused removals can
  // be seen to report nothing.
  group->mObserver(&rec);
  group->Remove(-1);
  // Count is 3 and the last index is 2, so this is the first index past the end.
  group->Remove(group->Count());
  EXPECT_EQ(group->Count(), 3);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_TRUE(group->Child(-1).IsNil());
  EXPECT_TRUE(group->Child(3).IsNil());
  // Later entries move down by one: the former indexes 1 and 2 become 0 and 1. A loop that removes
  // by rising index would skip elements.
  group->Remove(0);
  EXPECT_EQ(group->Count(), 2);
  EXPECT_EQ(group->Child(0), kids[1]);
  EXPECT_EQ(group->Child(1), kids[2]);
  EXPECT_EQ(rec.keys(), std::vector<std::string>{"group"});
}

TEST(RibbonContainers, OneCursorPerContainer) {
  const auto column = fw::New<KestovaRibbonColumn>();
  // On an empty column the cursor has nothing to move to, and reading Value without a current
  // element raises. The failed move leaves nothing behind: the children added next are still
  // visited from the first.
  EXPECT_FALSE(column->MoveNext());
  EXPECT_THROW(column->Value(), fw::OutOfBoundsException);
  std::vector<ItemRef> kids;
  for (int i = 0; i < 3; ++i) {
    kids.push_back(fw::New<KestovaRibbonButton>());
    column->AddItem(kids.back());
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(column->MoveNext());
    EXPECT_EQ(column->Value().As<KestovaRibbonItem>(), kids[size_t(i)]);
  }
  // The move that runs off the end returns false and also rewinds, so the next call starts a new
  // pass. As the cursor belongs to the container, two loops over the same column would disturb
  // each other.
  EXPECT_FALSE(column->MoveNext());
  EXPECT_TRUE(column->MoveNext());  // back at the start
}

// ---- Hosting --------------------------------------------------------------------------

class RibbonHosting : public kestova::test::ControlTest {};

TEST_F(RibbonHosting, TheHostingConstructorsReadThePresentWidth) {
  auto* field = Add<fw::DesktopCanvas>(0, 0, 120, 22);
  struct Case {
    int64_t minWidth;
    int64_t expected;
  };
  // Only -1 stands for the control's present width, here 120. Other values are kept as given,
  // including 0, the negative -7 and 500, which is more than the control's width.
  for (Case c : {Case{-1, 120}, Case{50, 50}, Case{0, 0}, Case{-7, -7}, Case{500, 500}}) {
    const auto hosted = fw::New<KestovaRibbonControl>(field, c.minWidth);
    EXPECT_EQ(hosted->Child(), field);
    EXPECT_EQ(hosted->Width(), QStringLiteral("120"));
    EXPECT_EQ(hosted->MinWidth(), c.expected) << c.minWidth;
  }
  // An item made after the change takes 90, for both the -1 minimum and the width text, whatever
  // the control measured earlier.
  field->Width(90);  // read once
  const auto early = fw::New<KestovaRibbonControl>(field, -1);
  EXPECT_EQ(early->Width(), QStringLiteral("90"));

  auto* box = Add<fw::DesktopContainer>(0, 40, 200, 60);
  // A hosted container keeps its width as a number, where a hosted control keeps text, and it
  // takes the present width as its minimum too, with no argument to choose another.
  const auto container = fw::New<KestovaRibbonContainer>(box);
  EXPECT_EQ(container->Child(), box);
  EXPECT_EQ(container->Width(), 200);
  EXPECT_EQ(container->MinWidth(), 200);
}

// Without a control the two classes start from different values: text "-1" and minimum 0 for the
// control, 0 and 16 for the container. The hosting constructors refuse nullptr, although assigning
// nullptr to Child later is accepted.
TEST_F(RibbonHosting, WithoutAControl) {
  const auto control = fw::New<KestovaRibbonControl>();
  EXPECT_EQ(control->Child(), nullptr);
  EXPECT_EQ(control->Width(), QStringLiteral("-1"));
  EXPECT_EQ(control->MinWidth(), 0);
  const auto container = fw::New<KestovaRibbonContainer>();
  EXPECT_EQ(container->Child(), nullptr);
  EXPECT_EQ(container->Width(), 0);
  EXPECT_EQ(container->MinWidth(), 16);
  EXPECT_THROW(KestovaRibbonControl(nullptr, -1), fw::NilObjectException);
  EXPECT_THROW(KestovaRibbonContainer(nullptr), fw::NilObjectException);
}

TEST_F(RibbonHosting, AHostedControlThatIsDestroyedReadsNil) {
  auto* field = Add<fw::DesktopCanvas>(0, 0, 120, 22);
  const auto hosted = fw::New<KestovaRibbonControl>(field, -1);
  // The item does not own the control and does not keep it alive. Its Child has to notice the
  // deletion and answer nullptr, so callers must test the result each time.
  delete field;
  EXPECT_EQ(hosted->Child(), nullptr);
}

// A Pair travels in a Variant, and so in a menu entry's Tag.
TEST(RibbonPair, TravelsInAVariant) {
  const auto button = fw::New<KestovaRibbonButton>(QStringLiteral("Open"));
  const auto entry = fw::New<fw::DesktopMenuItem>(QStringLiteral("Recent"));
  // The button is wrapped twice, in a Variant inside the Pair and in the Variant that holds the
  // Pair. Reading it back must give the same button object, not a copy.
  entry->Tag(fw::Variant(fw::New<fw::Pair>(fw::Variant(button), fw::Variant(QStringLiteral("r1")))));
  const auto pair = entry->Tag().As<fw::Pair>();
  ASSERT_FALSE(pair.IsNil());
  EXPECT_EQ(pair->Left().As<KestovaRibbonButton>(), button);
  EXPECT_EQ(pair->Right().StringValue(), QStringLiteral("r1"));
}

}  // namespace
