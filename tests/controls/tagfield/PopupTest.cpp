/*
 * Exercises the suggestion pop-up under a tag field, from placement and the timed slide through
 * filtering and picking to the painting of the highlighted rows. Text set in the field's search
 * box opens the pop-up once it reaches the threshold, and the pop-up's own text box and the
 * field's are kept equal in both directions. Picking a row chooses the item stored as that row's
 * tag, so rows with other tags must be refused. The slide runs on a timer, so tests advance the
 * clock in small steps before they read heights. The container's text splitting and cell painting
 * are static and are tested without a window.
 */
#include "tests/controls/tagfield/TagFieldTestSupport.h"
#include "tests/controls/tagfield/EarlyKeys.h"

#include "framework/core/Dictionary.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"

#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QColor>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using kestova::test::ControlTest;
using tagfieldtest::TagFieldProbe;
using Item = KestovaTagField::Item;

// Gives the window a known place at (100, 200), so that screen positions of the pop-up can be
// written as sums.
class TagPopupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    window_->Left(100);
    window_->Top(200);
  }
  // The probe is sized before it joins its parent. The defaults put its lower left corner 20
  // points in and 49 down from the parent's origin, since 14 + 35 = 49.
  TagFieldProbe* MakeField(fw::ControlParent* parent, int left = 20, int top = 14) {
    auto* field = new TagFieldProbe;
    field->Left(left);
    field->Top(top);
    field->Width(560);
    field->Height(35);
    parent->AddControl(field);
    return field;
  }
  std::vector<int> SlideHeights(KestovaTagPopup* popup) {
    // The height before the first tick is recorded too, so a slide that has just started shows its
    // 0 as the first entry.
    std::vector<int> seen{popup->Height()};
    // The limit of 30 entries ends the loop if the slide never stops; a slide to 158 needs ten.
    while (popup->IsSliding() && seen.size() < 30) {
      Advance(5);
      seen.push_back(popup->Height());
    }
    return seen;
  }
  // Reads the texts in the order of the list, so comparisons also check the order and the
  // duplicates.
  QStringList Rows(KestovaTagContainer* container) {
    QStringList rows;
    KestovaListbox* list = container->lstTags();
    for (int64_t i = 0; i < list->ListCount(); ++i) rows << list->List(i);
    return rows;
  }
};

// ---- Placement -----------------------------------------------------------------------------------

TEST_F(TagPopupTest, HangsFromTheFieldOnePointInAndTwoNarrower) {
  TagFieldProbe* field = MakeField(window_);
  Open();
  KestovaTagPopup* popup = field->popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->Visible());
  // 100 for the window, 20 for the field and 1 for the inset make 121. The top is 200 + 14 + 35 =
  // 249, and the width is 560 less 2.
  EXPECT_EQ(popup->Left(), 121);
  EXPECT_EQ(popup->Top(), 249);
  EXPECT_EQ(popup->Width(), 558);
  EXPECT_EQ(popup->Title(), "Tag Selector");
  EXPECT_EQ(popup->MyCaller(), field);
  EXPECT_EQ(field->popupContainer()->myTagField, field);
  popup->ShowInPlace();
  EXPECT_EQ(popup->Left(), 121);
  EXPECT_EQ(popup->Top(), 249);
  // Re-placing adds no point and keeps the size.
  Advance(100);
  // By now the slide is over, as it takes 45 ms. UpdatePosition places the pop-up at the field's
  // own left edge, 120, while ShowInPlace adds one point; the height of 158 shows that no new
  // slide was started.
  popup->UpdatePosition();
  EXPECT_EQ(popup->Left(), 120);
  EXPECT_EQ(popup->Top(), 249);
  EXPECT_EQ(popup->Width(), 558);
  EXPECT_EQ(popup->Height(), 158);
}

TEST_F(TagPopupTest, InsideAContainerItHangsFromTheFieldToo) {
  auto* box = new fw::DesktopContainer;
  box->EmbedWithin(window_, 30, 40, 700, 300);
  TagFieldProbe* field = MakeField(box);
  Open();
  KestovaTagPopup* popup = field->popup();
  // The container's offset counts as well: 100 + 30 + 20 + 1 = 151 across and 200 + 40 + 14 + 35 =
  // 289 down. A position taken from the field's own Left and Top alone would miss the 30 and 40.
  EXPECT_EQ(popup->Left(), 100 + 30 + 20 + 1);
  EXPECT_EQ(popup->Top(), 200 + 40 + 14 + 35);
  popup->UpdatePosition();
  EXPECT_EQ(popup->Left(), 100 + 30 + 20);
  EXPECT_EQ(popup->Top(), 200 + 40 + 14 + 35);
}

// Below a menu bar the window's Top lies above the bar: only Qt's mapping
// finds the field on the screen.
class TagPopupOnScreenTest : public TagPopupTest, public ::testing::WithParamInterface<double> {};

TEST_P(TagPopupOnScreenTest, HangsFromTheFieldBelowTheWindowsMenuBar) {
  kestova::test::EffectiveScale at(GetParam());
  auto bar = fw::New<fw::DesktopMenuBar>();
  bar->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("File")));
  window_->MenuBar(bar);
  TagFieldProbe* field = MakeField(window_);
  Open();
  KestovaTagPopup* popup = field->popup();
  // Two places, so that the second round fails if the pop-up keeps a position computed for the
  // first one.
  for (const QPoint& place : {QPoint(100, 200), QPoint(340, 90)}) {
    window_->Left(place.x());
    window_->Top(place.y());
    const QPoint fieldBottomLeft = field->mapToGlobal(QPoint(0, field->height()));
    // Makes sure the menu bar really takes up height here. Without it the sum of the Top values
    // would be right too, and the test would prove nothing.
    ASSERT_GT(fieldBottomLeft.y(), window_->Top() + 14 + 35) << "the bar lies above the field";
    popup->ShowInPlace();
    EXPECT_EQ(popup->geometry().topLeft(), fieldBottomLeft + QPoint(1, 0)) << place.x();
    // Re-placed while it slides, it stays where it was put.
    Advance(5);
    // This comes one tick into the slide, and the slide then runs to its end. Later ticks change
    // the height and must not move the window back by a point.
    popup->UpdatePosition();
    SlideHeights(popup);
    EXPECT_EQ(popup->geometry().topLeft(), fieldBottomLeft) << place.x();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TagPopupOnScreenTest, ::testing::Values(1.0, 2.0));

// ---- The slide -----------------------------------------------------------------------------------

TEST_F(TagPopupTest, SlidesOpenBy25Every5MsOvershootingOnce) {
  TagFieldProbe* field = MakeField(window_);
  Open();
  KestovaTagPopup* popup = field->popup();
  EXPECT_EQ(popup->SlideOpenTo(), 158);
  popup->ShowInPlace();
  // The height is set back to its goal only from at least 25 above it: 175 is just 17 above 158,
  // so one more step to 200 follows before 158.
  EXPECT_EQ(SlideHeights(popup), (std::vector<int>{0, 25, 50, 75, 100, 125, 150, 175, 200, 158}));
  EXPECT_FALSE(popup->IsSliding());
  // Showing again starts from 0.
  popup->ShowInPlace();
  EXPECT_EQ(popup->Height(), 0);
  EXPECT_TRUE(popup->IsSliding());
}

TEST_F(TagPopupTest, SlideToAMultipleOf25) {
  TagFieldProbe* field = MakeField(window_);
  Open();
  auto* container = new KestovaTagContainer;
  // The height of the container is the goal of the slide, so 150 gives the case where a step lands
  // exactly on the goal. The slide still goes on to 175 before it settles.
  container->Height(150);
  QPointer<KestovaTagPopup> popup = new KestovaTagPopup(field, container);
  popup->ShowInPlace();
  const std::vector<int> heights = SlideHeights(popup);
  // The next line reads the last three entries, so a shorter list has to stop the test here.
  ASSERT_GE(heights.size(), 3u);
  EXPECT_EQ(std::vector<int>(heights.end() - 3, heights.end()), (std::vector<int>{150, 175, 150}));
  // The test made this pop-up itself and deletes it. Through the QPointer this is harmless if the
  // window is already gone, because the pointer is then null.
  delete popup.data();
}

// ---- Suggestions ------------------------------------------------------------------------------

struct FilterCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> items;
  const char* search;
  QStringList rows;
};

class TagPopupFilterTest : public TagPopupTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(TagPopupFilterTest, ListsTheUnchosenItemsContainingTheText) {
  const FilterCase& c = GetParam();
  TagFieldProbe* field = MakeField(window_);
  for (const auto& [text, selected] : c.items) field->AddTag(text, selected);
  Open();
  // The list is filled directly, so the threshold and the slide play no part in these cases.
  field->popup()->AddTagsToList(c.search);
  EXPECT_EQ(Rows(field->popupContainer()), c.rows);
  KestovaListbox* list = field->popupContainer()->lstTags();
  for (int64_t i = 0; i < list->ListCount(); ++i)
    EXPECT_EQ(list->RowTag(i).As<KestovaTagFieldItem>()->Text(), list->List(i)) << "each row holds its item";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagPopupFilterTest,
    ::testing::Values(FilterCase{"EmptyTextListsEveryUnchosen", {{"b", false}, {"a", true}, {"c", false}}, "",
                                 {"b", "c"}},
                      FilterCase{"AnywhereIgnoringCase", {{"xabcx", false}, {"ab", false}}, "ABC", {"xabcx"}},
                      FilterCase{"ChosenSkippedEvenWhenMatching", {{"abc", true}, {"abcd", false}}, "abc", {"abcd"}},
                      FilterCase{"OrderAndDuplicatesKept",
                                 {{"pear", false}, {"apple", false}, {"pear", false}},
                                 "ea",
                                 {"pear", "pear"}},
                      FilterCase{"NothingMatches", {{"pear", false}}, "zz", QStringList{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagPopupTest, TheThresholdOpensAndClosesIt) {
  TagFieldProbe* field = MakeField(window_);
  field->AddTag("apple", false);
  Open();
  KestovaTagPopup* popup = field->popup();
  // Two characters are too few with the default threshold; the third, in "app", opens the pop-up.
  field->SearchField()->Text("ap");
  EXPECT_FALSE(popup->IsShown);
  EXPECT_FALSE(popup->Visible());
  field->SearchField()->Text("app");
  EXPECT_TRUE(popup->IsShown);
  EXPECT_TRUE(popup->Visible());
  EXPECT_EQ(field->popupContainer()->txtSearch()->Text(), "app");
  EXPECT_EQ(Rows(field->popupContainer()), QStringList{"apple"});
  // Typing in the pop-up's field is copied back without closing it.
  field->popupContainer()->txtSearch()->Text("appx");
  EXPECT_EQ(field->SearchField()->Text(), "appx");
  // The copy back into the field must not leave this flag set, since the field's own next change,
  // to "a", has to close the pop-up again.
  EXPECT_FALSE(field->FromPopup);
  EXPECT_TRUE(popup->IsShown);
  EXPECT_TRUE(Rows(field->popupContainer()).isEmpty());
  field->SearchField()->Text("a");
  EXPECT_FALSE(popup->IsShown);
  EXPECT_FALSE(popup->Visible());
}

TEST_F(TagPopupTest, ThresholdZeroShowsItForAnEmptyText) {
  TagFieldProbe* field = MakeField(window_);
  field->SearchThreshold(0);
  Open();
  field->SearchField()->Text("x");
  // The text goes from "x" to empty so that the empty text arrives as a change. With a threshold
  // of 0 its length still qualifies.
  field->SearchField()->Text("");
  EXPECT_TRUE(field->popup()->IsShown);
}

TEST_F(TagPopupTest, DeactivationHidesIt) {
  TagFieldProbe* field = MakeField(window_);
  Open();
  KestovaTagPopup* popup = field->popup();
  field->SearchField()->Text("abc");
  Advance(10);
  ASSERT_TRUE(popup->Visible());
  window_->Show();
  // Activating the main window takes the activation from the pop-up. The events are then processed
  // so that the pop-up hears of it before the checks.
  QApplication::setActiveWindow(window_);
  QCoreApplication::processEvents();
  EXPECT_FALSE(popup->Visible());
  EXPECT_FALSE(popup->IsShown);
  // The next qualifying change shows it again.
  field->SearchField()->Text("abcd");
  EXPECT_TRUE(popup->IsShown);
}

TEST_F(TagPopupTest, PickingARowChoosesItsItemAndScrollsToTheEnd) {
  TagFieldProbe* field = MakeField(window_);
  // Twelve chosen tags make the row wider than the field, so ScrollMax is above 0 and the scroll
  // to the end can be seen.
  for (int i = 0; i < 12; ++i) field->AddTag(QString("tag %1").arg(i), true);
  field->AddTag("apple", false);
  field->AddTag("apricot", false);
  Open();
  field->SearchField()->Text("apr");
  field->events.clear();
  KestovaListbox* list = field->popupContainer()->lstTags();
  ASSERT_EQ(Rows(field->popupContainer()), QStringList{"apricot"});
  list->ListIndex(0);
  // One pick raises "selection" twice, once before and once after "added:apricot". Handlers of
  // "selection" must expect both.
  EXPECT_EQ(field->events, (QStringList{"selection", "added:apricot", "selection"}));
  EXPECT_TRUE(field->Items.back()->Selected());
  EXPECT_EQ(field->ScrollPosition(), field->ScrollMax());
  EXPECT_GT(field->ScrollPosition(), 0);
  EXPECT_EQ(field->SearchField()->Text(), "");
  EXPECT_EQ(field->popupContainer()->txtSearch()->Text(), "");
  // Both search texts are empty after the pick, so the filter lists all items not chosen.
  // "apricot" is chosen now, which leaves "apple".
  EXPECT_EQ(Rows(field->popupContainer()), QStringList{"apple"}) << "the emptied search lists every unchosen";
  // A change that leaves no row selected does nothing.
  field->events.clear();
  list->ListIndex(-1);
  EXPECT_TRUE(field->events.isEmpty());
}

TEST_F(TagPopupTest, PickingTheFirstOfSeveralRowsChoosesThatOneOnly) {
  TagFieldProbe* field = MakeField(window_);
  field->AddTag("apricot", false);
  field->AddTag("apple", false);
  field->AddTag("grape", false);
  Open();
  field->SearchField()->Text("ap");
  // "ap" is below the default threshold, so the text alone does not open the pop-up, and the rows
  // are filled by hand. "grape" qualifies because it contains "ap" in the middle.
  field->popup()->AddTagsToList("ap");
  ASSERT_EQ(Rows(field->popupContainer()).size(), 3) << "apricot, apple, grape";
  field->events.clear();
  field->popupContainer()->lstTags()->ListIndex(0);
  // The pick refills the list while its change is still being handled. Further rows moving up into
  // the picked place must not be chosen as well, so only one "added" is expected.
  EXPECT_EQ(field->events, (QStringList{"selection", "added:apricot", "selection"}));
  ASSERT_EQ(field->SelectedItems().size(), 1u);
  EXPECT_EQ(field->SelectedItems()[0]->Text(), "apricot");
}

// ---- Rows and windows the pop-up did not make ---------------------------------------------------

std::string ThrownType(const std::function<void()>& run) {
  try {
    run();
  } catch (const fw::RuntimeException& e) {
    return e.TypeName();
  }
  return "nothing";
}

struct ForeignRowCase {
  const char* name;
  // A function rather than a value, so the tag is created when the test runs and not while the
  // table is being registered.
  std::function<fw::Variant()> tag;
  const char* error;
  // GoogleTest finds this by argument lookup and prints the name of the case instead of the bytes
  // of the struct.
  friend void PrintTo(const ForeignRowCase& c, std::ostream* os) { *os << c.name; }
};

class TagPopupForeignRowTest : public TagPopupTest, public ::testing::WithParamInterface<ForeignRowCase> {};

// A row whose tag is no tag item is refused before anything changes: the
// field keeps its tags, the list its rows, and no event is raised.
TEST_P(TagPopupForeignRowTest, ChoosingItIsRefusedBeforeAnythingChanges) {
  TagFieldProbe* field = MakeField(window_);
  field->AddTag("apple", false);
  Open();
  KestovaListbox* list = field->popupContainer()->lstTags();
  field->popup()->AddTagsToList("");
  list->AddRow("foreign");
  // Row 0 is "apple" with its proper item; only row 1 gets the foreign tag.
  list->RowTag(1, GetParam().tag());
  ASSERT_EQ(Rows(field->popupContainer()), (QStringList{"apple", "foreign"}));
  field->events.clear();
  EXPECT_EQ(ThrownType([&] { list->ListIndex(1); }), GetParam().error);
  // The row is still selected after the refused pick, so calling the handler directly meets the
  // same tag and must be refused in the same way.
  EXPECT_EQ(ThrownType([&] { field->popup()->ListChange(*list); }), GetParam().error);
  EXPECT_TRUE(field->events.isEmpty());
  EXPECT_TRUE(field->SelectedItems().empty());
  EXPECT_EQ(Rows(field->popupContainer()), (QStringList{"apple", "foreign"}));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, TagPopupForeignRowTest,
    ::testing::Values(ForeignRowCase{"None", [] { return fw::Variant(); }, "NilObjectException"},
                      ForeignRowCase{"Number", [] { return fw::Variant(5); }, "TypeMismatchException"},
                      ForeignRowCase{"OtherObject",
                                     [] { return fw::Variant(fw::New<fw::Dictionary>()); },
                                     "TypeMismatchException"}),
    [](const auto& info) { return std::string(info.param.name); });

// The flags choose the arguments: whether a field is passed, whether there is a container at all,
// and if so whether it is a tag container.
struct RefusedPopupCase {
  const char* name;
  bool field;
  bool tagContainer;  // else a plain container
  bool container;
  const char* error;
  friend void PrintTo(const RefusedPopupCase& c, std::ostream* os) { *os << c.name; }
};

class TagPopupRefusedTest : public TagPopupTest, public ::testing::WithParamInterface<RefusedPopupCase> {};

// The pop-up needs its field and a tag container; anything else is refused
// before the window is placed or the container embedded.
TEST_P(TagPopupRefusedTest, BeforeAnythingIsEmbedded) {
  const RefusedPopupCase& c = GetParam();
  TagFieldProbe* field = MakeField(window_);
  fw::DesktopContainer* container = nullptr;
  if (c.container) container = c.tagContainer ? new KestovaTagContainer : new fw::DesktopContainer;
  // The constructor throws, so the language frees the memory of the unfinished pop-up and there is
  // no pointer to keep.
  EXPECT_EQ(ThrownType([&] { new KestovaTagPopup(c.field ? field : nullptr, container); }), c.error);
  if (container) {
    EXPECT_EQ(container->Window(), nullptr) << "not embedded";
    // A refused container was never taken over, so the test still owns it and has to delete it.
    delete container;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, TagPopupRefusedTest,
    ::testing::Values(RefusedPopupCase{"NoField", false, true, true, "NilObjectException"},
                      RefusedPopupCase{"NoContainer", true, true, false, "NilObjectException"},
                      RefusedPopupCase{"PlainContainer", true, false, true, "TypeMismatchException"}),
    [](const auto& info) { return std::string(info.param.name); });

// The container forwards its list's selection to the tag pop-up it lives
// in; in a window of another kind a click on a row is a cast error, which
// reaches the application's handler, and the row stays.
TEST_F(TagPopupTest, TheContainerOnAnotherWindowReportsACastError) {
  auto* container = new KestovaTagContainer;
  container->EmbedWithin(window_, 10, 10, container->Width(), container->Height());
  KestovaListbox* list = container->lstTags();
  list->AddRow("apple");
  Open();
  const auto cell = list->CellBounds(0, 0);
  ASSERT_TRUE(cell);
  // This collector has to exist before the click, because the error is raised inside event
  // handling and does not come back to the test as a C++ exception.
  testsupport::CaughtExceptions caught;
  // The click goes to the list's body, halfway down the first row, so that it selects the row as a
  // user would.
  testinput::Click(list->lbBody(), QPointF(50, cell->Top + cell->Height / 2));
  EXPECT_EQ(caught.types, std::vector<QString>{QStringLiteral("TypeMismatchException")});
  EXPECT_EQ(list->ListCount(), 1);
}

TEST_F(TagPopupTest, ReturnInThePopupsFieldAddsTheTagAndReplacesThePopup) {
  TagFieldProbe* field = MakeField(window_);
  Open();
  field->SearchField()->Text("new");
  KestovaTagPopup* popup = field->popup();
  ASSERT_TRUE(popup->IsShown);
  field->events.clear();
  fw::DesktopTextField* typed = field->popupContainer()->txtSearch();
  // The key goes to the pop-up's own editor, yet the tag is added by the field and both texts are
  // emptied.
  testinput::Key(tagfieldtest::Editor(typed), Qt::Key_Return, "\r");
  EXPECT_EQ(field->events, QStringList{"added:new"});
  EXPECT_EQ(field->SearchField()->Text(), "");
  EXPECT_EQ(typed->Text(), "");
  // It stood at 121 when shown, so 120 proves that adding the tag placed the pop-up anew.
  EXPECT_EQ(popup->Left(), 120) << "UpdatePosition adds no point";
}

// Two keys typed at once as the pop-up first opens: the second lands in the
// field before the pop-up's window takes the keys. The field and the
// pop-up's field hold one text, whichever took the key: Return in the
// pop-up's field acts on "zz", and a key typed there next follows on it.
struct EarlyKeysCase {
  const char* name;
  bool exactMatchesOnly;
  const char* event;      // what Return raises
  const char* textAfter;  // in both fields after Return
};

void PrintTo(const EarlyKeysCase& c, std::ostream* os) { *os << c.name; }

class TagPopupEarlyKeysTest : public TagPopupTest, public ::testing::WithParamInterface<EarlyKeysCase> {};

TEST_P(TagPopupEarlyKeysTest, TheFieldAndThePopUpHoldOneText) {
  const EarlyKeysCase& c = GetParam();
  TagFieldProbe* field = MakeField(window_);
  field->AddTag("apple", false);
  // With a threshold of 1 the first "z" already opens the pop-up, which puts the second "z" into
  // the moment before the focus moves.
  field->SearchThreshold(1);
  field->ExactMatchesOnly = c.exactMatchesOnly;
  Open();
  ASSERT_TRUE(earlykeys::FocusTheSearch(*field));
  fw::DesktopTextField* typed = field->popupContainer()->txtSearch();
  earlykeys::Keys(field->SearchField(), "zz");
  KestovaTagPopup* popup = field->popup();
  ASSERT_TRUE(popup->IsShown);
  EXPECT_EQ(field->SearchField()->Text(), "zz");
  EXPECT_EQ(typed->Text(), "zz") << "the key the field took is the pop-up's too";
  EXPECT_TRUE(Rows(field->popupContainer()).isEmpty()) << "the list follows the whole text";
  // Well beyond the 45 ms that a slide to 158 takes, so the pop-up has its full height before the
  // keys go to it.
  Advance(200);  // the pop-up slides open
  ASSERT_TRUE(earlykeys::ThePopUpTakesTheKeys(popup, typed));
  field->events.clear();
  realinput::Key(typed, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(field->events, QStringList{QString::fromLatin1(c.event)});
  EXPECT_EQ(field->SearchField()->Text(), c.textAfter);
  EXPECT_EQ(typed->Text(), c.textAfter);
  earlykeys::Keys(typed, "a");
  // After a failed exact search the texts hold "zz" and the next key makes "zza"; after an added
  // tag they are empty and it makes "a". A caret left at the start would give "azz".
  const QString next = QString::fromLatin1(c.textAfter) + "a";
  EXPECT_EQ(typed->Text(), next);
  EXPECT_EQ(field->SearchField()->Text(), next);
}

INSTANTIATE_TEST_SUITE_P(Returns, TagPopupEarlyKeysTest,
                         ::testing::Values(EarlyKeysCase{"ExactMatchesOnly", true, "failed:zz", "zz"},
                                           EarlyKeysCase{"AnyText", false, "added:zz", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagPopupTest, ClosingTheFieldClosesThePopup) {
  TagFieldProbe* field = MakeField(window_);
  Open();
  QPointer<KestovaTagPopup> popup = field->popup();
  field->Close();
  // Deferred deletions wait for the event loop, which does not run here, so they are carried out
  // by hand. The QPointer turns null once the pop-up is destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popup.isNull());
}

// ---- The container and its highlighting painter -------------------------------------------------

TEST_F(TagPopupTest, TheContainersControlsLieWhereTheListAndHiddenFieldBelong) {
  KestovaTagContainer container;
  EXPECT_EQ(container.Width(), 300);
  EXPECT_EQ(container.Height(), 158);
  KestovaListbox* list = container.lstTags();
  // The list starts one point left of the container and ends at 302, past its width of 300, so its
  // side edges fall outside.
  EXPECT_EQ(fw::Rect(list->Left(), list->Top(), list->Width(), list->Height()), fw::Rect(-1, 0, 303, 158));
  EXPECT_EQ(list->DefaultRowHeight(), 24);
  EXPECT_FALSE(list->HasHeading());
  fw::DesktopTextField* typed = container.txtSearch();
  // From -32 and 24 high, the text box ends 8 points above the container. It is out of sight there
  // but can still take keys.
  EXPECT_EQ(fw::Rect(typed->Left(), typed->Top(), typed->Width(), typed->Height()), fw::Rect(0, -32, 303, 24));
}

// The pieces alternate between plain text and match, starting with plain text, so matches stand at
// odd indexes. Empty pieces are kept to preserve this.
struct FieldsCase {
  const char* text;
  const char* search;
  QStringList pieces;
};

class TagFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(TagFieldsTest, SplitsAroundEveryOccurrenceIgnoringCase) {
  const FieldsCase& c = GetParam();
  const std::vector<QString> pieces = KestovaTagContainer::Fields(c.text, c.search);
  EXPECT_EQ(QStringList(pieces.begin(), pieces.end()), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagFieldsTest,
                         ::testing::Values(FieldsCase{"banana", "an", {"b", "an", "", "an", "a"}},
                                           FieldsCase{"Apple", "aP", {"", "Ap", "ple"}},
                                           FieldsCase{"pear", "ar", {"pe", "ar", ""}},
                                           FieldsCase{"pear", "x", {"pear"}},
                                           FieldsCase{"pear", "", {"pear"}}));

class TagHighlightTest : public ::testing::TestWithParam<double> {};

// Compares the exact colour, so a pixel blended at the edge of a box does not count as yellow.
bool IsYellow(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(255, 242, 124); }

// "banana" with "an": b, then two highlights side by side, then a; each box
// runs from y 2 to 22 in a 24-point row.
TEST_P(TagHighlightTest, BoxesTwoPointsInsideTheRowBackToBack) {
  const double s = GetParam();
  fw::Ref<fw::Picture> cell = fw::Picture::BitmapForCaching(200, 24, s);
  fw::Graphics& g = cell->Graphics();
  // The width is cut to whole points because the painter starts the next piece there; an uncut
  // width would put the expected left edge in the wrong place at some fonts.
  const int b = int(g.TextWidth("b"));
  g.Bold(true);
  const double an = g.TextWidth("an");
  // Bold was on only to measure the highlighted piece. It goes off again so that painting starts
  // from the plain style.
  g.Bold(false);
  KestovaTagContainer::PaintCellText(g, "banana", "an");
  const QImage image = cell->ToQImage();
  // The boxes' top line lies above the letters: yellow from b's end over
  // both boxes without a gap, and nothing after.
  const int top = int(2 * s);
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (!IsYellow(image, x, top)) continue;
    if (first < 0) first = x;
    last = x;
  }
  EXPECT_EQ(first, int(b * s));
  // The second box starts at the first's truncated end and is one bold "an" wide.
  EXPECT_NEAR(last + 1, (b + int(an) + an) * s, 1);
  // Pixels inside the span are checked one by one, since the first and last alone would not reveal
  // a gap between the two boxes.
  for (int x = first; x <= last; ++x) EXPECT_TRUE(IsYellow(image, x, top)) << "x " << x;
  EXPECT_FALSE(IsYellow(image, first, top - 1));
  // The box ends before 22 points: at scale 2 pixel row 43 is the last yellow one and row 44 is
  // clear.
  EXPECT_TRUE(IsYellow(image, first, int(22 * s) - 1));
  EXPECT_FALSE(IsYellow(image, first, int(22 * s)));
}

INSTANTIATE_TEST_SUITE_P(Scales, TagHighlightTest, ::testing::Values(1.0, 2.0));

}  // namespace
