// What the proportional layout asks of the platform: a window's backdrop
// and outer bounds, properties by name, and the small choice controls.

#include "UiTestHelpers.h"

#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"

#include <QImage>

using namespace fw;
using uitest::WindowTest;

// Checks go through real framework objects and read the outcome back. The window cases take their
// window from the fixture; the backdrop is judged by drawing into an off-screen picture and
// sampling pixels. The property and segment cases use controls on the stack, with no window at
// all.
class LayoutSupport : public WindowTest {};

TEST_F(LayoutSupport, AWindowBackdropIsDrawnOverTheBackground) {
  DesktopWindow* w = NewWindow(80, 60);
  w->HasBackgroundColor(true);
  w->BackgroundColor(New<ColorGroup>(Color::RGB(0, 0, 255)));
  auto backdrop = New<Picture>(20, 10);
  backdrop->Graphics().DrawingColor(Color::RGB(255, 0, 0));
  backdrop->Graphics().FillRectangle(0, 0, 20, 10);
  w->Backdrop(backdrop);
  EXPECT_EQ(w->Backdrop(), backdrop);
  Ref<Picture> picture = Picture::BitmapForCaching(80, 60, 1);
  w->DrawInto(picture->Graphics(), 0, 0);
  const QImage image = picture->ToQImage();
  // The 20 x 10 backdrop covers x 0 to 19 and y 0 to 9, so x 25 shows blue only if it is neither
  // stretched nor tiled.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));    // the backdrop at the top-left
  EXPECT_EQ(image.pixelColor(25, 5), QColor(0, 0, 255));   // the background beside it
  w->Backdrop(nullptr);
  // A fresh picture, so red left from the first drawing cannot be mistaken for a backdrop still in
  // place.
  picture = Picture::BitmapForCaching(80, 60, 1);
  w->DrawInto(picture->Graphics(), 0, 0);
  EXPECT_EQ(picture->ToQImage().pixelColor(5, 5), QColor(0, 0, 255));
}

TEST_F(LayoutSupport, BoundsHoldTheContent) {
  DesktopWindow* w = NewWindow(120, 90);
  ASSERT_TRUE(ShowActive(w));
  const Rect outer = w->Bounds();
  // The comparisons allow equality, so a platform that gives the window no frame passes too.
  EXPECT_LE(outer.Left, w->Left());
  EXPECT_LE(outer.Top, w->Top());
  EXPECT_GE(outer.Width, w->Width());
  EXPECT_GE(outer.Height, w->Height());
}

TEST_F(LayoutSupport, PropertiesByNameIgnoreCaseAndAnswerWhatExists) {
  DesktopLabel label;
  DesktopTextField field;
  DesktopCanvas canvas;
  // Seeded with 7 so that a failed read that still wrote to it would show.
  Variant value = 7;
  EXPECT_FALSE(canvas.ReadProperty("FontSize", value));
  EXPECT_EQ(value, Variant(7));  // left alone
  EXPECT_FALSE(canvas.AssignProperty("FontSize", 20));
  EXPECT_FALSE(label.ReadProperty("Text", value));

  // Asserted, since after a failed read the next line would judge a stale value.
  ASSERT_TRUE(label.ReadProperty("fontsize", value));
  EXPECT_EQ(value.DoubleValue(), 0);
  EXPECT_TRUE(label.AssignProperty("FONTSIZE", 14));
  EXPECT_EQ(label.FontSize(), 14);
  EXPECT_TRUE(field.AssignProperty("FontSize", 11.5));
  ASSERT_TRUE(field.ReadProperty("FontSize", value));
  EXPECT_EQ(value.DoubleValue(), 11.5);
}

TEST(ChoiceControls, SegmentsAreCountedReachedAndKeyByIdentity) {
  DesktopSegmentedButton button;
  auto a = New<Segment>("A", 40), b = New<Segment>("A", 40);
  button.AddSegment(a);
  button.AddSegment(nullptr);
  button.AddSegment(b);
  // The null is skipped without taking an index: b is at 1, and 2 is already out of bounds.
  EXPECT_EQ(button.SegmentCount(), 2);
  EXPECT_EQ(button.SegmentAt(1), b);
  EXPECT_THROW(button.SegmentAt(2), OutOfBoundsException);
  EXPECT_THROW(button.SegmentAt(-1), OutOfBoundsException);
  Dictionary widths;
  widths.Value(a, 1);
  // Were keys compared by text and width, this would overwrite a's entry and leave one key.
  widths.Value(b, 2);
  EXPECT_EQ(widths.KeyCount(), 2);  // equal segments, two keys
  EXPECT_EQ(widths.Value(b).IntegerValue(), 2);
}
