// The page-panel page: its title and colour are kept by the page and pushed
// into the label and the rectangle when these exist; a Nil colour leaves the
// fill as it was; the page's controls cover it at any size.

#include "SharedContentTestSupport.h"

#include "demos/shared/containerPagePanelContents.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"

#include <QCoreApplication>

using fw::Color;
using fw::ColorGroup;
using fw::New;
using fw::Ref;
using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace pagepanelcontent {

using PagePanelContent = ContentTest;

TEST_F(PagePanelContent, TheTitleAndTheVeryGroupPassedAreKeptAndShown) {
  auto color = New<ColorGroup>(Color::RGB(10, 120, 30));
  // The page is never embedded in a window here, so the label and the rectangle must already take
  // the title and colour during construction.
  containerPagePanelContents page(QStringLiteral("FillBoth"), color);
  EXPECT_EQ(page.Title(), "FillBoth");
  EXPECT_EQ(page.BackgroundColor(), color);  // the same object, not a copy
  EXPECT_EQ(page.Label1()->Text(), "FillBoth");
  EXPECT_EQ(page.Rectangle1()->FillColor(), color);
  // The page's own colour is not the container's background.
  EXPECT_FALSE(page.HasBackgroundColor());
}

TEST_F(PagePanelContent, AnEmptyTitleEmptiesTheLabel) {
  containerPagePanelContents page(QStringLiteral("Default Size"),
                                  New<ColorGroup>(Color::RGB(1, 2, 3)));
  // A null QString compares equal to "", so both checks hold whether the page keeps it as null or
  // as empty.
  page.Title(QString());
  EXPECT_EQ(page.Title(), "");
  EXPECT_EQ(page.Label1()->Text(), "");
}

TEST_F(PagePanelContent, WritesWhileTheControlsAreGoneAreOnlyKept) {
  auto* page = Embed(
      new containerPagePanelContents(QStringLiteral("A"), New<ColorGroup>(Color::RGB(1, 2, 3))));
  // Closing the rectangle does not delete the controls at once; the deletion waits as a posted
  // event.
  page->Rectangle1()->Close();  // the label lies on it and goes with it
  // No event loop runs in the test to carry out deferred deletions, so they are delivered by hand.
  // Without this the accessors could still answer the old controls.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The two assertions establish the premise: the writes below must find no control to push into,
  // and would prove nothing if one were left.
  ASSERT_EQ(page->Rectangle1(), nullptr);
  ASSERT_EQ(page->Label1(), nullptr);
  auto color = New<ColorGroup>(Color::RGB(4, 5, 6));
  page->Title(QStringLiteral("B"));
  page->BackgroundColor(color);
  EXPECT_EQ(page->Title(), "B");
  EXPECT_EQ(page->BackgroundColor(), color);
}

TEST_F(PagePanelContent, ANilColourIsKeptAndLeavesTheFillAsItWas) {
  auto color = New<ColorGroup>(Color::RGB(7, 8, 9));
  containerPagePanelContents page(QStringLiteral("FillVertical"), color);
  // From here the page's property and the rectangle's fill differ: the property answers Nil, while
  // the rectangle still holds the earlier group.
  page.BackgroundColor(Ref<ColorGroup>());
  EXPECT_EQ(page.BackgroundColor(), nullptr);
  EXPECT_EQ(page.Rectangle1()->FillColor(), color);

  // With Nil from the start there is no earlier colour to keep, so the rectangle shows the fill it
  // begins with, white. The pointer is asserted first because the next line reads through it.
  containerPagePanelContents blank(QStringLiteral("x"), Ref<ColorGroup>());
  ASSERT_NE(blank.Rectangle1()->FillColor(), nullptr);
  EXPECT_EQ(blank.Rectangle1()->FillColor()->Value(), Color::RGB(255, 255, 255));
}

class PagePanelPixels : public ContentTest, public ::testing::WithParamInterface<double> {};

TEST_P(PagePanelPixels, ANewColourRecolorsTheShownPageAndTheTitleStaysBlack) {
  const double s = GetParam();
  auto* page = Embed(new containerPagePanelContents(QStringLiteral("FillHorizontal"),
                                                    New<ColorGroup>(Color::RGB(255, 255, 0))));
  // The page starts yellow and turns blue only after it has been embedded, so a blue pixel proves
  // that the change reached the shown rectangle.
  page->BackgroundColor(New<ColorGroup>(Color::RGB(0, 0, 255)));
  const QImage image = Render(page, s);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));  // the border
  // The point is given in page units and multiplied by the scale: 20, 20 becomes pixel 40, 40 at
  // scale 2. That keeps it inside the border at both scales.
  EXPECT_EQ(image.pixelColor(int(20 * s), int(20 * s)), QColor(0, 0, 255));
  // Read from the property and not from the image, where the edges of the letters would blend with
  // the fill.
  EXPECT_EQ(page->Label1()->TextColor(), Color::RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, PagePanelPixels, ::testing::Values(1.0, 2.0));

// Checks the size given at embedding and then a change in both directions. The label has the same
// bounds as the rectangle it lies on, so the two must grow together.
TEST_F(PagePanelContent, TheRectangleAndTheTitleCoverThePageAtAnySize) {
  auto* page = Embed(new containerPagePanelContents(QStringLiteral("FillBoth"),
                                                    New<ColorGroup>(Color::RGB(1, 2, 3))),
                     400, 250);
  EXPECT_EQ(Bounds(page->Rectangle1()), QRect(0, 0, 400, 250));
  EXPECT_EQ(Bounds(page->Label1()), QRect(0, 0, 400, 250));
  page->Width(700);
  page->Height(900);
  EXPECT_EQ(Bounds(page->Rectangle1()), QRect(0, 0, 700, 900));
  EXPECT_EQ(Bounds(page->Label1()), QRect(0, 0, 700, 900));
}

}  // namespace pagepanelcontent
