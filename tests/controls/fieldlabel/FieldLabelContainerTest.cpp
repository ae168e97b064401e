// The field label container: its own margins (4 x the scale factor), the
// clear button 12 points from the edge, the band's icon and ellipsis, the
// releases (the container is never emptied), and placing the container.

#include "FieldLabelTestSupport.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fieldlabeltest;
using fw::Color;
using CAlignments = KestovaFieldLabelContainer::Alignments;
using CPositions = KestovaFieldLabelContainer::Positions;

fw::Ref<fw::Picture> RedSquare() {
  auto p = fw::New<fw::Picture>(16, 16);
  p->Graphics().DrawingColor(Color::RGB(200, 0, 0));
  p->Graphics().FillRectangle(0, 0, 16, 16);
  return p;
}

// The bounding box of the pixels of a colour, in columns below limit.
QRect BoxOf(const QImage& img, const QColor& c, int limit) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < limit; ++x)
      if (img.pixelColor(x, y) == c) box |= QRect(x, y, 1, 1);
  return box;
}

class ContainerTest : public FieldLabelTest {
 protected:
  ContainerProbe* Frame(int left = 10, int top = 10, int width = 200, int height = 30) {
    frame = Add<ContainerProbe>(left, top, width, height);
    frame->ClearClicked = [this] { ++clears; };
    frame->LabelClicked = [this] { ++labelClicks; };
    frame->PositionControl = [this](fw::Rect& r) {
      given.push_back(r);
      if (adjust) adjust(r);
    };
    return frame;
  }
  // A container with a text field inside, at a place of its own.
  fw::DesktopContainer* Panel() {
    auto* panel = new fw::DesktopContainer;
    panel->EmbedWithin(window_, 300, 300, 120, 80);
    inner = new fw::DesktopTextField;
    inner->Text("kept");
    panel->AddControl(inner);
    return panel;
  }

  ContainerProbe* frame = nullptr;
  fw::DesktopTextField* inner = nullptr;
  int clears = 0, labelClicks = 0;
  std::vector<fw::Rect> given;
  std::function<void(fw::Rect&)> adjust;
};

// ---------------------------------------------------------------------------
// Geometry and releases at scale 1 and 2
// ---------------------------------------------------------------------------

class ContainerScale : public ContainerTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    s = GetParam();
    Frame();
    Open();
    AtScale(s);
    T = TextWidth("Untitled", 12 * s);
    bw = fw::TruncToInt(6 * s + T);
  }
  double s = 1, T = 0;
  int bw = 0;
};

TEST_P(ContainerScale, DefaultsSlotAndClearButton) {
  const auto& l = frame->layout();
  EXPECT_EQ(l.labelBounds, fw::Rect(0, 0, bw, 30 * s));
  // 3P = 12 points from the right edge at every scale: (180, 11) and (360, 22).
  EXPECT_EQ(l.clearBounds, fw::Rect(200 * s - 8 * s - 12 * s, 11 * s, 8 * s, 8 * s));
  EXPECT_DOUBLE_EQ(l.fieldLeft, bw / s + 4);
  // The framed area ends 4 points before the cross at scale 1, 20 at 2.
  EXPECT_DOUBLE_EQ(l.fieldLeft + l.fieldWidth, s == 1 ? 176 : 160);
  const double before = l.fieldWidth;
  frame->ShowClearButton(false);
  EXPECT_DOUBLE_EQ(frame->layout().fieldWidth - before, 8 + 8 * s);
  if (s == 1) {
    EXPECT_DOUBLE_EQ(before, 166 - (bw - 6));
    EXPECT_DOUBLE_EQ(frame->layout().fieldWidth, 182 - (bw - 6));
  }
}

TEST_P(ContainerScale, NoBandKeepsMarginsOfFourTimesTheScale) {
  frame->LabelWidth(0);
  const auto& l = frame->layout();
  EXPECT_EQ(l.labelBounds, fw::Rect());
  EXPECT_DOUBLE_EQ(l.fieldLeft, 4 * s);  // 8 at scale 2
  EXPECT_DOUBLE_EQ(l.fieldWidth, 200 - 8 * s - 8 - 8 * s);  // 160 at scale 2
  frame->ShowClearButton(false);
  EXPECT_DOUBLE_EQ(frame->layout().fieldWidth, 200 - 8 * s);  // 184 at scale 2
  testinput::Click(frame, {0, 0});
  EXPECT_EQ(labelClicks, 0);
}

TEST_P(ContainerScale, BandAtTheRight) {
  frame->LabelPosition(CPositions::Right);
  const auto& l = frame->layout();
  EXPECT_EQ(l.labelBounds.Left, 200 * s - bw);
  EXPECT_EQ(l.clearBounds.Left, 200 * s - 8 * s - 12 * s - bw);
  EXPECT_DOUBLE_EQ(l.fieldLeft, 4);
  if (s == 1) {
    EXPECT_DOUBLE_EQ(l.fieldWidth, 176 - bw);
  }
}

// The clear button only reports: the container's fields keep their text.
TEST_P(ContainerScale, ReleasesOnTheClearButtonAndTheBand) {
  frame->Field(Panel());
  const fw::Rect& cross = frame->layout().clearBounds;
  testinput::Click(frame, {(cross.Left + cross.Width / 2) / s, 15});
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(inner->Text(), "kept");
  testinput::Click(frame, {5, 25});
  EXPECT_EQ(labelClicks, 1);
  // Also while disabled.
  frame->Enabled(false);
  testinput::Click(frame, {(cross.Left + cross.Width / 2) / s, 15});
  EXPECT_EQ(clears, 2);
}

TEST_P(ContainerScale, ThePictureShowsTheCrossAndTheBand) {
  const QImage img = Shot(frame);
  ASSERT_EQ(img.size(), QSize(int(200 * s), int(30 * s)));
  const fw::Rect& cross = frame->layout().clearBounds;
  EXPECT_EQ(img.pixelColor(fw::TruncToInt(cross.Left + cross.Width / 2), fw::TruncToInt(15 * s)), Q(kText));
  EXPECT_EQ(img.pixelColor(fw::TruncToInt(cross.Left) - 1, fw::TruncToInt(15 * s)), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(fw::TruncToInt(2 * s), fw::TruncToInt(2 * s)), Q(kFill));
  EXPECT_EQ(img.pixelColor(bw, fw::TruncToInt(15 * s)), QColor(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Scales, ContainerScale, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "x1" : "x2"; });

// ---------------------------------------------------------------------------
// The band's icon and text (scale 1)
// ---------------------------------------------------------------------------

class ContainerBand : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    Frame();
    frame->Icon(RedSquare());
    frame->IconPosition(CPositions::Right);
    Open();
    AtScale(1);
    T = TextWidth("Untitled", 12);
  }
  double T = 0;
};

// The icon after the text, one margin away, centred on the band's height.
TEST_F(ContainerBand, IconAfterTheTextLeftAligned) {
  const QImage img = Shot(frame);
  EXPECT_EQ(frame->layout().bandWidth, fw::TruncToInt(28 + T));
  const QRect icon = BoxOf(img, QColor(200, 0, 0), frame->layout().bandWidth);
  EXPECT_NEAR(icon.left(), 6 + T, 1);
  EXPECT_EQ(icon.top(), 7);
  EXPECT_EQ(icon.bottom(), 22);
}

TEST_F(ContainerBand, IconAfterTheTextRightAlignedInAWiderBand) {
  frame->LabelTextAlignment(CAlignments::Right);
  frame->LabelWidth(100);
  const QImage img = Shot(frame);
  EXPECT_EQ(frame->layout().bandWidth, 128);
  EXPECT_EQ(BoxOf(img, QColor(200, 0, 0), 128), QRect(109, 7, 16, 16));
  // The text at 106 - T, counted from its own width.
  int first = -1;
  for (int x = 1; x < 109 && first < 0; ++x)
    for (int y = 1; y < 29; ++y)
      if (IsDark(img.pixelColor(x, y))) {
        first = x;
        break;
      }
  EXPECT_NEAR(first, 106 - T, 2);
}

// A label wider than LabelWidth is shortened with an ellipsis to it, short
// of the separator.
TEST_F(ContainerBand, AnEllipsisShortensTheTextToLabelWidth) {
  frame->Icon(nullptr);
  frame->LabelWidth(50);
  frame->Label("A label much wider than fifty points");
  const QImage img = Shot(frame);
  EXPECT_EQ(frame->layout().bandWidth, 56);
  bool text = false;
  for (int y = 1; y < 29; ++y) {
    EXPECT_FALSE(IsDark(img.pixelColor(54, y))) << y;
    for (int x = 3; x < 53; ++x) text = text || IsDark(img.pixelColor(x, y));
  }
  EXPECT_TRUE(text);
}

// ---------------------------------------------------------------------------
// Placing the container
// ---------------------------------------------------------------------------

TEST_F(ContainerTest, PlacedInTheSlotAfterThePaint) {
  Frame(546, 10, 300, 149);
  auto* panel = Panel();
  frame->Field(panel);
  Open();
  Paint(frame);
  const auto& l = frame->layout();
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0], fw::Rect(l.fieldLeft, 2, l.fieldWidth, 145));
  EXPECT_EQ(panel->Parent(), static_cast<fw::ControlParent*>(frame));
  EXPECT_EQ(fw::Rect(panel->Left(), panel->Top(), panel->Width(), panel->Height()),
            fw::Rect(fw::TruncToInt(546 + l.fieldLeft), 12, fw::TruncToInt(l.fieldWidth), 145));
  // Nothing of it is disabled or styled.
  frame->Enabled(false);
  EXPECT_TRUE(inner->Enabled());
  EXPECT_FALSE(inner->ReadOnly());
  EXPECT_TRUE(inner->HasBorder());
}

TEST_F(ContainerTest, TheHandlersRectangleIsApplied) {
  Frame(546, 10, 300, 149);
  auto* panel = Panel();
  frame->Field(panel);
  frame->ResizeFieldWidth = false;
  adjust = [](fw::Rect& r) {
    r.Left = 94.5;
    r.Top = 10;
  };
  Open();
  Paint(frame);
  EXPECT_EQ(fw::Rect(panel->Left(), panel->Top(), panel->Width(), panel->Height()), fw::Rect(640, 20, 120, 145));
}

TEST_F(ContainerTest, AReplacedOrDroppedContainerStaysWhereItWas) {
  Frame();
  auto* first = Panel();
  frame->Field(first);
  Open();
  Paint(frame);
  const fw::Rect placed(first->Left(), first->Top(), first->Width(), first->Height());
  frame->Field(nullptr);
  frame->Left(40);
  Paint(frame);
  // Still the frame's child, so it moved with it, but it was not placed.
  EXPECT_EQ(first->Parent(), static_cast<fw::ControlParent*>(frame));
  EXPECT_EQ(first->Width(), placed.Width);
  EXPECT_EQ(given.size(), 1u);
}

TEST_F(ContainerTest, DisabledDarkensTheAreaOnly) {
  Frame();
  frame->Enabled(false);
  Open();
  AtScale(1);
  EXPECT_EQ(Shot(frame).pixelColor(100, 15), QColor(0xEB, 0xEB, 0xEB));
}

}  // namespace
