#include "tests/controls/tagfield/TagFieldTestSupport.h"

#include "tests/support/Input.h"

#include "framework/ui/DesktopScrollbar.h"

#include <QColor>

namespace {

using kestova::test::ControlTest;
using kestova::test::EffectiveScale;
using tagfieldtest::RenderAt;
using tagfieldtest::TagFieldProbe;
using Item = KestovaTagField::Item;

// A field at (20, 30), 400 x 40, whose texts all measure 40 x 13 points.
class TagGeometryTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    field_ = Add<TagFieldProbe>(20, 30, 400, 40);
    field_->fixedText = fw::Size(40, 13);
  }
  TagFieldProbe* field_ = nullptr;
};

class TagGeometryScaleTest : public TagGeometryTest, public ::testing::WithParamInterface<double> {};

// ---- Layout -------------------------------------------------------------------------------

TEST(TagShape, FortyByThirteenAtScaleOneAndTwo) {
  const KestovaTagField::TagShape one = KestovaTagField::ShapeTag(40, 13, 1);
  EXPECT_EQ(one.width, 67);
  EXPECT_EQ(one.height, 23);
  EXPECT_EQ(one.icon, 12);
  EXPECT_EQ(one.close, fw::Rect(50, 5.5, 12, 12));
  const KestovaTagField::TagShape two = KestovaTagField::ShapeTag(80, 26, 2);
  EXPECT_EQ(two.width, 134);
  EXPECT_EQ(two.height, 46);
  EXPECT_EQ(two.icon, 24);
  EXPECT_EQ(two.close, fw::Rect(50, 5.5, 12, 12)) << "the same rectangle in points";
}

TEST_P(TagGeometryScaleTest, TagsLieInOneRowAndCarryTheScrollPosition) {
  const double s = GetParam();
  Item a = field_->AddTag("A", true);
  field_->AddTag("hidden", false);
  Item b = field_->AddTag("B", true);
  Open();
  EffectiveScale at(s);
  field_->ScrollPosition(7);
  ASSERT_EQ(field_->ScrollPosition(), 7);
  RenderAt(field_, s);  // the paint writes each tag's place on its item
  EXPECT_EQ(a->X, int(5 * s));
  EXPECT_EQ(a->Y, int(5 * s));
  EXPECT_EQ(a->Width, int(67 * s));
  EXPECT_EQ(a->Height, int(23 * s));
  EXPECT_EQ(*a->bounds, fw::Rect(5 - 7, 5, 67, 23));
  EXPECT_EQ(*a->boundsClose, fw::Rect(55 - 7, 10.5, 12, 12));
  EXPECT_EQ(b->X, int(77 * s)) << "5 points after the first tag";
  EXPECT_EQ(*b->bounds, fw::Rect(77 - 7, 5, 67, 23));
  // The content: two tags and the 100 pixels free at the end.
  EXPECT_EQ(field_->layout().contentWidth, int(149 * s) + 100);
}

TEST_F(TagGeometryTest, OneTagAtScaleOne) {
  field_->AddTag("A", true);
  Open();
  EffectiveScale at(1);
  const auto& l = field_->layout();
  EXPECT_EQ(l.contentWidth, 177);
  // |400 - 177| + 10 + the search field's 100.
  EXPECT_EQ(field_->ScrollMax(), 333);
}

TEST_P(TagGeometryScaleTest, ThePaintMovesTheSearchFieldIntoTheSlotAfterTheLastTag) {
  const double s = GetParam();
  field_->AddTag("A", true);
  Open();
  fw::DesktopTextField* search = field_->SearchField();
  ASSERT_NE(search, nullptr);
  field_->ScrollPosition(4);
  RenderAt(field_, s);
  // Slot (77 - 4, 5, 100, 23) in the field, moved to the window; the field's
  // top centres its height in the slot, 3 points low.
  EXPECT_EQ(search->Left(), 20 + 73);
  EXPECT_EQ(search->Width(), 100);
  EXPECT_EQ(search->Height(), 23);
  EXPECT_EQ(search->Top(), 30 + 5 + 3);
}

TEST_F(TagGeometryTest, WithoutTagsTheSlotIsTheBoxInsetByThePadding) {
  Open();
  EffectiveScale at(1);
  RenderAt(field_, 1);
  fw::DesktopTextField* search = field_->SearchField();
  EXPECT_EQ(search->Left(), 20 + 5);
  EXPECT_EQ(search->Width(), 400 - 10);
  EXPECT_EQ(search->Height(), 40 - 10);
  EXPECT_EQ(field_->layout().contentWidth, 5 + 100);
  EXPECT_GT(field_->ScrollMax(), 0) << "positive even when everything fits";
}

TEST_F(TagGeometryTest, ARowThatShrankBelowTheScrollPositionShowsFromItsStart) {
  for (int i = 0; i < 20; ++i) field_->AddTag(QString::number(i), true);
  Open();
  field_->ScrollPosition(1000);
  ASSERT_EQ(field_->ScrollPosition(), 1000);
  field_->RemoveAll();
  field_->ScrollMax();
  EXPECT_EQ(field_->ScrollPosition(), 0);
}

// ---- Scrolling ------------------------------------------------------------------------------

TEST_F(TagGeometryTest, ScrollPositionOutsideZeroToScrollMaxIsIgnored) {
  field_->AddTag("A", true);
  Open();
  const int max = field_->ScrollMax();
  field_->ScrollPosition(max);
  EXPECT_EQ(field_->ScrollPosition(), max);
  field_->ScrollPosition(max + 1);
  EXPECT_EQ(field_->ScrollPosition(), max);
  field_->ScrollPosition(-1);
  EXPECT_EQ(field_->ScrollPosition(), max);
}

TEST_F(TagGeometryTest, TheWheelScrollsByDeltaYAndAlwaysRaisesScrollChange) {
  field_->AddTag("A", true);
  Open();
  EffectiveScale at(1);
  const int before = field_->scrollChanges;
  // Three notches towards the user: deltaY 3.
  EXPECT_TRUE(testinput::Wheel(field_, {50, 10}, {0, -360}));
  EXPECT_EQ(field_->ScrollPosition(), 3);
  EXPECT_EQ(field_->scrollChanges, before + 1);
  // Past 0: ignored, still raised and taken.
  EXPECT_TRUE(testinput::Wheel(field_, {50, 10}, {0, 600}));
  EXPECT_EQ(field_->ScrollPosition(), 3);
  EXPECT_EQ(field_->scrollChanges, before + 2);
  // Sideways only: raised, not moved.
  EXPECT_TRUE(testinput::Wheel(field_, {50, 10}, {-240, 0}));
  EXPECT_EQ(field_->ScrollPosition(), 3);
  EXPECT_EQ(field_->scrollChanges, before + 3);
}

TEST_F(TagGeometryTest, TheWheelStepIsScaled) {
  field_->AddTag("A", true);
  Open();
  EffectiveScale at(2);
  testinput::Wheel(field_, {50, 10}, {0, -360});
  EXPECT_EQ(field_->ScrollPosition(), 6);
}

TEST_F(TagGeometryTest, AScrollPositionSetDuringTheWheelsScrollChangeIsIgnored) {
  field_->AddTag("A", true);
  Open();
  field_->ScrollChange = [this] { field_->ScrollPosition(20); };
  testinput::Wheel(field_, {50, 10}, {0, -120});
  EXPECT_NE(field_->ScrollPosition(), 20);
  field_->ScrollPosition(0);
  RenderAt(field_, 1);  // a paint's ScrollChange may set it
  EXPECT_EQ(field_->ScrollPosition(), 20);
}

TEST_F(TagGeometryTest, AnAttachedScrollerLiesBelowAndFollowsTheRow) {
  auto* first = new fw::DesktopScrollbar;
  first->Height(16);
  window_->AddControl(first);
  auto* second = new fw::DesktopScrollbar;
  second->Left(1);
  second->Top(2);
  window_->AddControl(second);
  for (int i = 0; i < 10; ++i) field_->AddTag(QString::number(i), true);
  Open();
  EffectiveScale at(1);
  field_->Scroller(first);
  EXPECT_EQ(first->Left(), 20);
  EXPECT_EQ(first->Top(), 70);
  EXPECT_EQ(first->Width(), 400);
  EXPECT_EQ(first->Height(), 16);
  RenderAt(field_, 1);
  EXPECT_EQ(first->MaximumValue(), field_->ScrollMax());
  first->Value(12);
  EXPECT_EQ(field_->ScrollPosition(), 12);
  // A second bar takes over; the first stays where it is and moves nothing.
  field_->Scroller(second);
  EXPECT_EQ(first->Top(), 70);
  first->Value(30);
  EXPECT_EQ(field_->ScrollPosition(), 12);
  second->Value(40);
  EXPECT_EQ(field_->ScrollPosition(), 40);
}

// ---- Pixels ------------------------------------------------------------------------------------

QColor At(const QImage& image, double x, double y) { return image.pixelColor(int(x), int(y)); }

TEST_P(TagGeometryScaleTest, BoxTagAndCloseIconLandOnTheirPixels) {
  const double s = GetParam();
  field_->UseCustomColors(true);
  field_->BackColor(fw::Color::RGB(250, 240, 200));
  field_->BorderColor(fw::Color::RGB(0, 0, 200));
  field_->CloseIconColor(fw::Color::RGB(200, 0, 0));
  Item a = fw::New<KestovaTagFieldItem>("A", fw::Color::RGB(0, 160, 0), fw::Color::RGB(255, 255, 255),
                                        fw::Color::RGB(0, 60, 0), true);
  field_->Add(a, true);
  Open();
  field_->ScrollPosition(3);
  const QImage image = RenderAt(field_, s);
  ASSERT_EQ(image.width(), int(400 * s));
  // The box border on the control's edge, the fill inside.
  EXPECT_EQ(At(image, 200 * s, 0), QColor(0, 0, 200));
  EXPECT_EQ(At(image, 300 * s, 36 * s), QColor(250, 240, 200));
  // The tag's outline starts at (5 - 3) points; the pixel before it is box.
  EXPECT_EQ(At(image, 2 * s, 15 * s), QColor(0, 60, 0));
  EXPECT_EQ(At(image, 2 * s - 1, 15 * s), QColor(250, 240, 200));
  // Its fill between the outline and the text.
  EXPECT_EQ(At(image, 3.5 * s, 15 * s), QColor(0, 160, 0));
  // The close icon's X crosses at its centre: (2 + 50 + 6, 5 + 5.5 + 6).
  EXPECT_EQ(At(image, 58 * s, 16.5 * s), QColor(200, 0, 0));
  // Under the tags nothing of them: the box's own fill.
  EXPECT_EQ(At(image, 20 * s, 32 * s), QColor(250, 240, 200));
}

TEST_P(TagGeometryScaleTest, SystemColoursUnlessCustom) {
  const double s = GetParam();
  field_->BackColor(fw::Color::RGB(250, 0, 0));
  field_->BorderColor(fw::Color::RGB(0, 250, 0));
  Open();
  const QImage image = RenderAt(field_, s);
  const fw::Color fill = fw::Color::FillColor(), frame = fw::Color::DarkBevelColor();
  EXPECT_EQ(At(image, 200 * s, 0), QColor(frame.Red(), frame.Green(), frame.Blue()));
  EXPECT_EQ(At(image, 200 * s, 37 * s), QColor(fill.Red(), fill.Green(), fill.Blue()));
}

// Pictures stop at 32,767 pixels: a row far longer than that still paints,
// and its last tag shows where it lies.
TEST_P(TagGeometryScaleTest, ARowLongerThanAnyPicturePaintsItsVisibleSpan) {
  const double s = GetParam();
  field_->UseCustomColors(true);
  field_->BackColor(fw::Color::RGB(250, 240, 200));
  for (int i = 0; i < 1500; ++i)
    field_->Add(fw::New<KestovaTagFieldItem>(QString::number(i), fw::Color::RGB(0, 160, 0),
                                             fw::Color::RGB(255, 255, 255), fw::Color::RGB(0, 60, 0), true),
                true);
  Open();
  EffectiveScale at(s);
  ASSERT_GT(field_->layout().contentWidth, 32767 * s);
  Item last = field_->Items.back();
  field_->ScrollPosition(int(field_->layout().tags.back().x / s) - 5);
  const QImage image = RenderAt(field_, s);
  EXPECT_EQ(At(image, 5 * s, 15 * s), QColor(0, 60, 0)) << "the last tag's outline at x 5";
  EXPECT_EQ(At(image, 6.5 * s, 15 * s), QColor(0, 160, 0));
  EXPECT_EQ(At(image, 5 * s - 1, 15 * s), QColor(250, 240, 200));
}

TEST_P(TagGeometryScaleTest, RoundedCornersAreBorderRadiusTimesTheScale) {
  const double s = GetParam();
  field_->UseCustomColors(true);
  field_->BackColor(fw::Color::RGB(250, 240, 200));
  field_->BorderColor(fw::Color::RGB(0, 0, 200));
  field_->BorderRadius(8);
  Open();
  const QImage image = RenderAt(field_, s);
  // Corners of 8 x s points across: neither fill nor border in the corner
  // pixel, the border on the edges between the corners.
  EXPECT_NE(At(image, 0, 0), QColor(250, 240, 200));
  EXPECT_NE(At(image, 0, 0), QColor(0, 0, 200));
  // Just outside a corner 8 x s points across (16 pixels at scale 2), inside
  // one of 8 points.
  const int out = s == 1 ? 0 : 3;
  EXPECT_EQ(At(image, out, out), At(image, 0, 0));
  EXPECT_EQ(At(image, 200 * s, 0), QColor(0, 0, 200));
  EXPECT_EQ(At(image, 0, 20 * s), QColor(0, 0, 200));
  EXPECT_EQ(At(image, 3 * s, 20 * s), QColor(250, 240, 200));
}

// No content can be made (the padding puts the row above the box): an empty
// box, no ScrollChange, the search field left where it was.
TEST_P(TagGeometryScaleTest, WithoutContentAnEmptyBoxIsDrawn) {
  const double s = GetParam();
  field_->UseCustomColors(true);
  field_->BackColor(fw::Color::RGB(250, 240, 200));
  field_->Padding(-40);
  Open();
  const int left = field_->SearchField()->Left();
  const int changes = field_->scrollChanges;
  const QImage image = RenderAt(field_, s);
  EXPECT_EQ(At(image, 200 * s, 20 * s), QColor(250, 240, 200));
  EXPECT_EQ(field_->scrollChanges, changes);
  EXPECT_EQ(field_->SearchField()->Left(), left);
}

INSTANTIATE_TEST_SUITE_P(Scales, TagGeometryScaleTest, ::testing::Values(1.0, 2.0));

}  // namespace
