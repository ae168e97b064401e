// The panel selector as a whole: a new selector's values, the scroll bars it
// makes when it opens, the tile list, and how tiles report their changes.

#include "PanelSelectorTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopWindow.h"

#include <QList>

namespace {

using namespace panelselectortest;

// The selector stands on the stack and is never added to a window or opened, so each value read
// here comes from construction alone.
TEST_F(PanelSelectorTest, ANewSelectorHasItsDefaults) {
  KestovaPanelSelector s;
  EXPECT_EQ(s.AnimationLength(), 800);
  EXPECT_EQ(s.BorderSize(), 2);
  EXPECT_EQ(s.Padding(), 5);
  EXPECT_EQ(s.PanelPadding(), 0);
  EXPECT_EQ(s.PanelBorderRadius(), 14);
  EXPECT_EQ(s.PanelBorderSize(), 0);
  EXPECT_TRUE(s.HasBackground());
  EXPECT_TRUE(s.HasBorder());
  EXPECT_TRUE(s.AllowDragScrolling());
  EXPECT_FALSE(s.UseCustomColors());
  EXPECT_EQ(s.TitleFontName(), QStringLiteral("System"));
  EXPECT_EQ(s.DescriptionFontName(), QStringLiteral("System"));
  EXPECT_EQ(s.TitleFontSize(), 0);
  EXPECT_EQ(s.DescriptionFontSize(), 0);
  EXPECT_FALSE(s.TitleFontBold() || s.TitleFontItalic() || s.TitleFontUnderline());
  EXPECT_FALSE(s.DescriptionFontBold() || s.DescriptionFontItalic() || s.DescriptionFontUnderline());
  EXPECT_EQ(s.Orientation(), Orientations::Horizontal);
  EXPECT_EQ(s.ScrollbarVisibility(), KestovaPanelSelector::ScrollbarVisibilities::Automatic);
  EXPECT_EQ(s.ScrollPosition(), 0);
  // With no tiles the last index is -1, so a loop from 0 up to LastIndex makes no pass.
  EXPECT_EQ(s.LastIndex(), -1);
  EXPECT_TRUE(s.SelectedItem().IsNil());
  // Unset colours read Nil, not the colour in use.
  for (const auto& c : {s.BackgroundColor(), s.BorderColor(), s.SelectionColor(), s.PanelBackgroundColorDefault(),
                        s.PanelBackgroundColorHovered(), s.PanelBackgroundColorSelected(), s.TitleColorDefault(),
                        s.TitleColorHovered(), s.TitleColorSelected(), s.DescriptionColorDefault(),
                        s.DescriptionColorHovered(), s.DescriptionColorSelected()})
    EXPECT_TRUE(c.IsNil());
}

TEST_F(PanelSelectorTest, ANewTileHasItsDefaults) {
  Item tile;
  EXPECT_EQ(tile.IconSize(), -1);
  EXPECT_EQ(tile.BackgroundImageMode(), Item::BackgroundModes::Center);
  EXPECT_EQ(tile.SizeType(), Item::Sizes::Default);
  EXPECT_TRUE(tile.SizeValue().isEmpty());
  // A tile has no selector until one takes it in, and no bounds until a layout gives it some.
  EXPECT_TRUE(tile.parent_.isNull());
  EXPECT_FALSE(tile.bounds.has_value());
  // The icon constructor stores without a drawing to drop.
  Item made(Solid(4, 4, fw::Color::RGB(0, 0, 0)), QStringLiteral("T"), QStringLiteral("D"));
  EXPECT_EQ(made.Title(), QStringLiteral("T"));
  EXPECT_EQ(made.Description(), QStringLiteral("D"));
}

// The bars are absent after construction and exist only from opening on, so code that runs earlier
// has to expect null from both accessors.
TEST_F(PanelSelectorTest, OpeningMakesTwoHiddenScrollBarsOfItsOwn) {
  Make(300, 100);
  bool opened = false;
  // The handler runs inside Open, so the flag records whether both bars were already there at that
  // moment; checking after Open could not show the order.
  sel->Opening = [&] { opened = sel->scrollbarHorz() && sel->scrollbarVert(); };
  EXPECT_EQ(sel->scrollbarHorz(), nullptr);
  Open();
  EXPECT_TRUE(opened);  // made before Opening is raised
  ASSERT_NE(sel->scrollbarHorz(), nullptr);
  ASSERT_NE(sel->scrollbarVert(), nullptr);
  EXPECT_FALSE(sel->scrollbarHorz()->Visible());
  EXPECT_FALSE(sel->scrollbarVert()->Visible());
  EXPECT_EQ(sel->scrollbarHorz()->LineStep(), 10);
  EXPECT_EQ(sel->scrollbarHorz()->PageStep(), 40);
  // After a paint the horizontal bar lies along the bottom edge, inset by
  // the border.
  Shot();
  fw::DesktopScrollbar* bar = sel->scrollbarHorz();
  // Make adds 10 points to each side, so the control is 310 x 110 at (10, 10). With a border of 2
  // and a bar 16 thick, the bar starts at 12, is 306 wide and has its top at 102.
  EXPECT_EQ(bar->Left(), 10 + 2);
  EXPECT_EQ(bar->Width(), 310 - 4);
  EXPECT_EQ(bar->Height(), 16);
  EXPECT_EQ(bar->Top(), 10 + 110 - 16 - 2);
  // Always shows the bar of the orientation; Orientation hides both.
  sel->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Always);
  EXPECT_TRUE(bar->Visible());
  // Visibility is still Always here, yet changing the orientation hides the bar just shown without
  // showing the other one.
  sel->Orientation(Orientations::Vertical);
  EXPECT_FALSE(bar->Visible());
  EXPECT_FALSE(sel->scrollbarVert()->Visible());
}

TEST_F(PanelSelectorTest, ClosingReleasesTheBarsAndThenRaisesClosing) {
  Make(300, 100);
  Open();
  // A QPointer turns null by itself when its widget is destroyed, so the last check can look at
  // the bar whether it was deleted or merely closed.
  QPointer<fw::DesktopScrollbar> bar = sel->scrollbarHorz();
  bool closed = false;
  // Reading the accessor inside the handler proves the order: the selector has let go of its bar
  // by the time Closing is raised.
  sel->Closing = [&] { closed = sel->scrollbarHorz() == nullptr; };
  sel->Close();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(bar.isNull() || bar->IsClosed());
}

TEST_F(PanelSelectorTest, AddAtTakesIndexesBelowZeroAsTheFrontAndPastTheEndAsAppend) {
  Make(300, 100);
  auto a = AddItem(QStringLiteral("A")), b = NewItem(QStringLiteral("B")), c = NewItem(QStringLiteral("C")),
       d = NewItem(QStringLiteral("D"));
  // Starting from A, the list becomes B A, then B A C, then B A C D. The two Nil insertions that
  // follow are ignored, which leaves the last index at 3.
  sel->AddAt(-5, b);
  sel->AddAt(2, c);    // the number of tiles: appends
  sel->AddAt(100, d);  // far past the end: appends
  sel->Add(nullptr);
  sel->AddAt(0, nullptr);
  ASSERT_EQ(sel->LastIndex(), 3);
  EXPECT_EQ(sel->ItemAt(0), b);
  EXPECT_EQ(sel->ItemAt(1), a);
  EXPECT_EQ(sel->ItemAt(2), c);
  EXPECT_EQ(sel->ItemAt(3), d);
  EXPECT_TRUE(sel->ItemAt(4).IsNil());
  EXPECT_TRUE(sel->ItemAt(-1).IsNil());
  // Both ways in set the link to the selector: B came in at the front and D was appended.
  EXPECT_EQ(b->parent_.data(), sel);
  EXPECT_EQ(d->parent_.data(), sel);
}

TEST_F(PanelSelectorTest, IndexOfGivesTheFirstPositionAndMinusOneForNilOrAStranger) {
  Make(300, 100);
  auto a = AddItem(), b = AddItem();
  // The same tile may be held twice. The list is now A B A, and the search answers 0 because it
  // stops at the first match.
  sel->Add(a);
  EXPECT_EQ(sel->IndexOf(a), 0);
  EXPECT_EQ(sel->IndexOf(b), 1);
  EXPECT_EQ(sel->IndexOf(nullptr), -1);
  EXPECT_EQ(sel->IndexOf(NewItem()), -1);
}

// Value reads the tile at the iteration cursor, which starts before the first tile. Holding a tile
// is therefore not enough: until the cursor has moved, the call throws.
TEST_F(PanelSelectorTest, ValueBeforeTheCursorMovedIsOutOfBounds) {
  Make(300, 100);
  AddItem();
  EXPECT_THROW(sel->Value(), fw::OutOfBoundsException);
}

TEST_F(PanelSelectorTest, RemoveAtUnlinksTheTileAndRemoveAllLeavesTheLink) {
  Make(300, 100);
  auto a = AddItem(), b = AddItem(), c = AddItem();
  // Indexes on either side of the list are ignored without an exception, so all three tiles
  // remain.
  sel->RemoveAt(5);
  sel->RemoveAt(-1);
  EXPECT_EQ(sel->LastIndex(), 2);
  // Taking out the middle tile closes the hole: C moves from index 2 to index 1, and B loses its
  // link to the selector.
  sel->RemoveAt(1);
  EXPECT_TRUE(b->parent_.isNull());
  EXPECT_EQ(sel->ItemAt(1), c);
  sel->RemoveAll();
  EXPECT_EQ(sel->LastIndex(), -1);
  // RemoveAll empties the list without touching the tiles, so A still points at the selector and
  // can still make it repaint.
  EXPECT_EQ(a->parent_.data(), sel);
}

// ---- Tile notifications ------------------------------------------------------------

TEST_F(PanelSelectorTest, ATileChangeDropsItsPictureAndRepaintsTheSelectorAtOnce) {
  Make(300, 100);
  auto tile = AddItem(QStringLiteral("A"));
  Open();
  Shot();
  // The paint leaves its drawing in display, and later paints reuse it until a change drops it.
  // The draw count below depends on this.
  ASSERT_TRUE(tile->display);
  const int paints = sel->paints;
  tile->DescriptionColorHovered(Group(1, 2, 3));
  // No Shot or Advance comes between the setter and this check, so the paint must have happened
  // within the setter call.
  EXPECT_GT(sel->paints, paints);
  EXPECT_EQ(tile->draws, 2);  // drawn again by that paint
  // The default description colour only stores.
  const int after = sel->paints;
  tile->DescriptionColorDefault(Group(4, 5, 6));
  EXPECT_EQ(sel->paints, after);
  EXPECT_TRUE(tile->display);
  EXPECT_EQ(tile->draws, 2);
  // An unchanged value does nothing.
  tile->Title(QStringLiteral("A"));
  EXPECT_EQ(sel->paints, after);
}

TEST_F(PanelSelectorTest, ABackgroundImageStoresItsSizeBeforeTheTileIsInvalidated) {
  struct Recording : Item {
    void Invalidate() override {
      // The override notes the size at the moment of invalidation. If the setter stored the size
      // after invalidating, this would still read the earlier one.
      seen = BackgroundOriginalSize();
      Item::Invalidate();
    }
    fw::Size seen;
  };
  auto tile = fw::New<Recording>();
  tile->BackgroundImage(Solid(1200, 800, fw::Color::RGB(0, 0, 0)));
  EXPECT_EQ(tile->seen, fw::Size(1200, 800));
  // Nil keeps the size.
  tile->BackgroundImage(nullptr);
  EXPECT_EQ(tile->BackgroundOriginalSize(), fw::Size(1200, 800));
}

TEST_F(PanelSelectorTest, ARemovedTileRepaintsTheSelectorAfterRemoveAllButNotAfterRemoveAt) {
  Make(300, 100);
  auto kept = AddItem(QStringLiteral("A")), dropped = AddItem(QStringLiteral("B"));
  Open();
  // B leaves through RemoveAt and is unlinked; A leaves through RemoveAll and keeps its link. That
  // difference decides which title change below reaches the selector.
  sel->RemoveAt(1);
  sel->RemoveAll();
  Shot();
  // The count is taken after a forced paint, so repaints owed to the removals are not mistaken for
  // one caused by a title change.
  int paints = sel->paints;
  dropped->Title(QStringLiteral("B2"));
  EXPECT_EQ(sel->paints, paints);
  kept->Title(QStringLiteral("A2"));
  EXPECT_GT(sel->paints, paints);
}

TEST_F(PanelSelectorTest, ATileOutlivesNoSelectorAndKeepsNone) {
  auto tile = NewItem(QStringLiteral("A"));
  {
    // The inner scope destroys the selector while the test's own reference keeps the tile alive.
    // The link then reads null, so it neither owns the selector nor dangles.
    KestovaPanelSelector s;
    s.Add(tile);
    EXPECT_EQ(tile->parent_.data(), &s);
  }
  EXPECT_TRUE(tile->parent_.isNull());
  tile->Title(QStringLiteral("B"));  // only drops its picture
  // Drawing needs the selector, so a tile without one answers Nil.
  EXPECT_TRUE(tile->draw(100, 100, 0, Orientations::Horizontal).IsNil());
}

}  // namespace
