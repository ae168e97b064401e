// The accordion item: what it takes from its container, the keys it
// reports, and the accordion's item list and iteration.

#include "AccordionTestSupport.h"

#include "framework/core/Exceptions.h"

namespace {

using namespace accordiontest;

using ItemModel = AccordionTest;

// The constructor moves the container's height into ExpandedHeight and sets the container itself
// to 0, so a new item starts closed. A missing container is refused with an exception.
TEST_F(ItemModel, TakesItsOpenHeightFromTheContainerAndStartsClosed) {
  fw::DesktopContainer* c = Container(150);
  auto item = fw::New<KestovaAccordionItem>(QStringLiteral("A"), c);
  EXPECT_EQ(item->ExpandedHeight, 150);
  EXPECT_FALSE(item->Expanded());
  EXPECT_EQ(c->Height(), 0);
  EXPECT_FALSE(item->Icon());
  EXPECT_EQ(item->Observer(), nullptr);
  EXPECT_EQ(item->Y, 0);
  EXPECT_EQ(item->Height, 0);
  EXPECT_THROW(fw::New<KestovaAccordionItem>(QStringLiteral("B"), nullptr), fw::NilObjectException);
}

TEST_F(ItemModel, ReportsEveryAssignmentByItsKeyButNotTheContainerOrHeight) {
  ItemRef item = NewItem(QStringLiteral("A"));
  // Without a control the setters store and report to nobody.
  item->Caption(QStringLiteral("B"));
  item->Expanded(true);
  EXPECT_EQ(item->Caption(), QStringLiteral("B"));
  EXPECT_TRUE(item->Expanded());

  auto* recorder = Add<Recording>(10, 10, 200, 300);
  recorder->Animated(false);
  recorder->AddItem(item);
  recorder->keys.clear();
  item->Expanded(true);
  item->Expanded(true);
  item->Caption(QStringLiteral("B"));
  item->Icon(fw::New<fw::Picture>(4, 4));
  item->TextColorOver(fw::Color::RGB(1, 2, 3));
  // The height is read before the container is replaced and ExpandedHeight overwritten, so it is
  // still the 100 that NewItem gave.
  const int64_t height = item->ExpandedHeight;
  item->ChildContainer(Container(40));
  item->ExpandedHeight = 7;
  // Assigning a value the item already has is reported too, hence two "expand" entries. The empty
  // key is what the colour setter reports. The last two assignments leave no entry.
  EXPECT_EQ(recorder->keys, (QStringList{"expand", "expand", "caption", "icon", ""}));
  EXPECT_EQ(height, 100);
}

// ---- The item list ------------------------------------------------------------

TEST_F(ItemModel, InsertHoldsTheIndexToTheList) {
  Make(2);
  ItemRef third = NewItem(QStringLiteral("C")), first = NewItem(QStringLiteral("Z"));
  // An index beyond either end is moved to that end: 7 becomes 2, the end of the list, and -3
  // becomes 0. The order is then Z, A, B, C.
  acc->InsertItem(7, third);
  acc->InsertItem(-3, first);
  EXPECT_EQ(acc->ItemCount(), 4);
  EXPECT_EQ(acc->Item(0).get(), first.get());
  EXPECT_EQ(acc->Item(3).get(), third.get());
  EXPECT_EQ(third->Observer(), acc);
  EXPECT_FALSE(acc->Item(4));
  EXPECT_FALSE(acc->Item(-1));
}

TEST_F(ItemModel, NilItemsAndItemsWithoutContainerAreIgnored) {
  Make(1);
  ItemRef orphan = NewItem(QStringLiteral("X"));
  // The constructor throws on a missing container, so an item without one can only be had by
  // taking it away afterwards.
  orphan->ChildContainer(nullptr);
  acc->AddItem(nullptr);
  acc->AddItem(orphan);
  acc->InsertItem(0, orphan);
  EXPECT_EQ(acc->ItemCount(), 1);
  EXPECT_EQ(orphan->Observer(), nullptr);
}

TEST_F(ItemModel, RemoveOutsideTheListDoesNothingAndARemovedItemStillReports) {
  Make(3);
  acc->RemoveItem(-1);
  acc->RemoveItem(3);
  EXPECT_EQ(acc->ItemCount(), 3);
  ItemRef b = acc->Item(1);
  acc->RemoveItem(1);
  EXPECT_EQ(acc->ItemCount(), 2);
  EXPECT_EQ(acc->Item(1)->Caption(), QStringLiteral("C"));
  EXPECT_FALSE(b->ChildContainer()->Visible());
  // Removal hides the container but keeps the accordion as observer, so later assignments to the
  // removed item still reach it.
  EXPECT_EQ(b->Observer(), acc);
  acc->RemoveAll();
  EXPECT_EQ(acc->ItemCount(), 0);
}

TEST_F(ItemModel, IterationLeftEarlyStartsAgainFromTheFirst) {
  Make(3);
  EXPECT_FALSE(acc->Iterator()->Value());  // before MoveNext
  ASSERT_TRUE(acc->MoveNext());
  ASSERT_TRUE(acc->MoveNext());
  EXPECT_EQ(acc->Value()->Caption(), QStringLiteral("B"));
  QStringList seen;
  // The accordion holds the iteration position itself. Without this call the loop would go on
  // after B and see only C.
  acc->Iterator();
  while (acc->MoveNext()) seen << acc->Value()->Caption();
  EXPECT_EQ(seen, (QStringList{"A", "B", "C"}));
  EXPECT_FALSE(acc->Value());

  // A range-for asks for the iterator first, as any loop over the control does.
  ASSERT_TRUE(acc->MoveNext());
  // MoveNext answered false at the end of the loop above and now begins again at A, so these two
  // calls leave the position at B.
  ASSERT_TRUE(acc->MoveNext());
  seen.clear();
  for (const ItemRef& item : *acc) seen << item->Caption();
  EXPECT_EQ(seen, (QStringList{"A", "B", "C"}));
}

// A picture is an object but not an item, so it must be refused. The check does not depend on how
// the key is written: items report "expand" in small letters.
TEST_F(ItemModel, ASenderThatIsNoItemIsATypeMismatch) {
  Make(0);
  EXPECT_THROW(acc->UpdateProperty(fw::Variant(fw::Ref<fw::Object>(fw::New<fw::Picture>(1, 1))),
                                   QStringLiteral("EXPAND")),
               fw::TypeMismatchException);
  acc->UpdateProperty(fw::Variant(), QStringLiteral("expand"));  // Nil: nothing queued
  EXPECT_FALSE(acc->IsAnimating());
}

}  // namespace
