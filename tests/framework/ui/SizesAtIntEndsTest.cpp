// Sizes at the ends of int on the platform controls: the segmented button's
// segment widths, the line's ends, and the Width and Height of the controls
// that show a native face. Whatever the numbers, the pieces keep their order
// and stay within what Qt can place, a control keeps the size it was given,
// no native face is larger than can be painted safely, and the window
// paints at scale factors 1 and 2.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Line.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;

namespace sizesatintends {

constexpr int kWidestSegment = 1 << 14;

class AtIntEnds : public kestova::test::ControlTest {
 protected:
  void paintsAtBothScales() {
    Open();
    for (double s : {1.0, 2.0}) {
      const QImage image = Render(window_, s);
      EXPECT_EQ(image.size(), window_->size() * s) << "at scale factor " << s;
    }
  }
};

// ---- Segmented button ---------------------------------------------------------------------

struct SegmentWidths {
  std::vector<int> widths;
};

void PrintTo(const SegmentWidths& w, std::ostream* os) {
  for (int width : w.widths) *os << width << ' ';
}

class SegmentWidthsAtEnds : public AtIntEnds, public ::testing::WithParamInterface<SegmentWidths> {};

TEST_P(SegmentWidthsAtEnds, SegmentsKeepTheirOrderAndASaneWidth) {
  auto* button = Add<DesktopSegmentedButton>(10, 10, 104, 24);
  for (int width : GetParam().widths) button->AddSegment(New<Segment>(QStringLiteral("Seg"), width));
  // A segment without a width of its own is as wide as its caption.
  auto* plain = Add<DesktopSegmentedButton>(10, 50, 104, 24);
  plain->AddSegment(New<Segment>(QStringLiteral("Seg")));
  const int captionWidth = plain->SegmentBounds(0).width();
  ASSERT_GT(captionWidth, 0);

  int left = 0;
  for (int i = 0; i < button->SegmentCount(); ++i) {
    SCOPED_TRACE(i);
    const int width = GetParam().widths[size_t(i)];
    EXPECT_EQ(button->SegmentAt(i)->Width(), width) << "the segment keeps the width it was given";
    const QRect bounds = button->SegmentBounds(i);
    EXPECT_EQ(bounds.left(), left);
    EXPECT_EQ(bounds.width(), width > 0 ? std::min(width, kWidestSegment) : captionWidth);
    EXPECT_EQ(bounds.top(), 0);
    EXPECT_EQ(bounds.height(), 24);
    left += bounds.width();
  }
  paintsAtBothScales();
}

INSTANTIATE_TEST_SUITE_P(
    Widths, SegmentWidthsAtEnds,
    ::testing::Values(SegmentWidths{{INT_MAX, 1000000, 52}}, SegmentWidths{{INT_MAX, INT_MAX, INT_MAX}},
                      SegmentWidths{{52, INT_MAX, 52}}, SegmentWidths{{INT_MIN, 52, -1}},
                      SegmentWidths{{0, INT_MIN, INT_MAX}}, SegmentWidths{{kWidestSegment, kWidestSegment + 1, 1}}));

TEST_F(AtIntEnds, AWidthChangedToAnEndMovesTheSegmentsAfterIt) {
  auto* button = Add<DesktopSegmentedButton>(10, 10, 104, 24);
  for (int i = 0; i < 3; ++i) button->AddSegment(New<Segment>(QStringLiteral("Seg"), 52));
  button->SegmentAt(1)->Width(INT_MAX);
  EXPECT_EQ(button->SegmentBounds(2), QRect(52 + kWidestSegment, 0, 52, 24));
  button->SegmentAt(1)->Width(52);
  EXPECT_EQ(button->SegmentBounds(2), QRect(104, 0, 52, 24));
  paintsAtBothScales();
}

// ---- Line ---------------------------------------------------------------------------------

struct LineEnds {
  int x1, y1, x2, y2;
  int thickness;
};

void PrintTo(const LineEnds& e, std::ostream* os) {
  *os << '(' << e.x1 << ", " << e.y1 << ") to (" << e.x2 << ", " << e.y2 << "), " << e.thickness << " thick";
}

class LineAtEnds : public AtIntEnds, public ::testing::WithParamInterface<LineEnds> {};

// Ends farther apart than a widget can be: the bounds are the largest Qt
// makes, and the ends lie on their edges in the order given.
TEST_P(LineAtEnds, BoundsAreTheLargestAndTheEndsKeepTheirOrder) {
  const LineEnds e = GetParam();
  auto* line = Add<Line>(0, 0, 10, 10);
  line->BorderThickness(e.thickness);
  line->Points(e.x1, e.y1, e.x2, e.y2);
  const int t = line->BorderThickness();
  if (e.x1 != e.x2) {
    EXPECT_EQ(line->Width(), QWIDGETSIZE_MAX);
  }
  if (e.y1 != e.y2) {
    EXPECT_EQ(line->Height(), QWIDGETSIZE_MAX);
  }
  const int right = line->Left() + line->Width() - t, bottom = line->Top() + line->Height() - t;
  EXPECT_EQ(line->X1(), e.x1 <= e.x2 ? line->Left() : right);
  EXPECT_EQ(line->X2(), e.x1 <= e.x2 ? right : line->Left());
  EXPECT_EQ(line->Y1(), e.y1 <= e.y2 ? line->Top() : bottom);
  EXPECT_EQ(line->Y2(), e.y1 <= e.y2 ? bottom : line->Top());
  paintsAtBothScales();
}

INSTANTIATE_TEST_SUITE_P(Ends, LineAtEnds,
                         ::testing::Values(LineEnds{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1},
                                           LineEnds{INT_MAX, 0, INT_MIN, 0, 1}, LineEnds{0, INT_MAX, 0, INT_MIN, 3},
                                           LineEnds{INT_MIN, INT_MAX, INT_MAX, INT_MIN, 1},
                                           LineEnds{0, 0, INT_MAX, INT_MAX, INT_MAX}));

TEST_F(AtIntEnds, ALineBackFromTheEndsTakesItsOwnBoundsAgain) {
  auto* line = Add<Line>(0, 0, 10, 10);
  line->Points(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  line->BorderThickness(INT_MAX);
  line->BorderThickness(1);
  line->Points(45, 25, 5, 5);
  EXPECT_EQ(QRect(line->Left(), line->Top(), line->Width(), line->Height()), QRect(5, 5, 41, 21));
  EXPECT_EQ(line->X1(), 45);
  EXPECT_EQ(line->Y2(), 5);
}

// ---- Width and Height of the controls with a native face --------------------------------

struct FaceKind {
  const char* name;
  std::function<DesktopUIControl*()> make;
  // Whether the face draws at its top-left corner (a frame or a bevel), so
  // that the part a window shows of a huge face has pixels of it.
  bool drawsAtItsCorner;
};

template <typename C>
FaceKind Kind(const char* name, bool corner, std::function<void(C&)> prepare = {}) {
  return {name,
          [prepare] {
            C* c = new C;
            if (prepare) prepare(*c);
            return static_cast<DesktopUIControl*>(c);
          },
          corner};
}

std::vector<FaceKind> FaceKinds() {
  return {
      Kind<DesktopBevelButton>("BevelButton", true, [](auto& b) { b.Caption(QStringLiteral("Bevel")); }),
      Kind<DesktopButton>("Button", true, [](auto& b) { b.Caption(QStringLiteral("Push")); }),
      Kind<DesktopCheckBox>("CheckBox", false, [](auto& b) { b.Caption(QStringLiteral("Check")); }),
      Kind<DesktopRadioButton>("RadioButton", false, [](auto& b) { b.Caption(QStringLiteral("Radio")); }),
      Kind<DesktopGroupBox>("GroupBox", true, [](auto& b) { b.Caption(QStringLiteral("Group")); }),
      Kind<DesktopLabel>("Label", false, [](auto& l) { l.Text(QStringLiteral("Label")); }),
      Kind<DesktopPopupMenu>("PopupMenu", true, [](auto& m) { m.AddRow(QStringLiteral("Row")); }),
      Kind<DesktopComboBox>("ComboBox", true, [](auto& m) { m.AddRow(QStringLiteral("Row")); }),
      Kind<DesktopSegmentedButton>("SegmentedButton", true,
                                   [](auto& b) {
                                     for (int i = 0; i < 2; ++i) b.AddSegment(New<Segment>(QStringLiteral("Seg"), 60));
                                   }),
      Kind<DesktopProgressBar>("ProgressBar", true, [](auto& p) { p.Value(30); }),
      Kind<DesktopSlider>("Slider", false),
      Kind<DesktopSeparator>("Separator", false),
      Kind<DesktopSearchField>("SearchField", true),
      Kind<DesktopTextField>("TextField", true, [](auto& f) { f.Text(QStringLiteral("Some text")); }),
      Kind<DesktopTextArea>("TextArea", true, [](auto& a) { a.Text(QStringLiteral("Some\ntext")); }),
      Kind<DesktopTabPanel>("TabPanel", true, [](auto& p) { p.AddPanel(QStringLiteral("Tab")); }),
  };
}

struct FaceSize {
  int width, height;
};

// The largest side and area a native face is painted at.
constexpr int kLargestFaceSide = 1 << 14;
constexpr int64_t kLargestFaceArea = int64_t(1) << 25;

class FacesAtIntEnds : public AtIntEnds,
                       public ::testing::WithParamInterface<std::tuple<FaceKind, FaceSize>> {
 protected:
  // The widgets the control shows, itself left out: none may be larger than
  // a face is ever painted at.
  static std::string tooLarge(const DesktopUIControl* c) {
    std::string found;
    // A tab panel's pages hold controls and paint nothing of their own: they
    // keep the panel's size.
    std::vector<const QWidget*> pages;
    if (const auto* panel = dynamic_cast<const DesktopTabPanel*>(c))
      for (int i = 0; i < panel->PanelCount(); ++i) pages.push_back(panel->PageSurface(i));
    for (const QWidget* w : c->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(c) || std::find(pages.begin(), pages.end(), w) != pages.end()) continue;
      const QSize s = w->size();
      if (s.width() > kLargestFaceSide || s.height() > kLargestFaceSide ||
          int64_t(s.width()) * s.height() > kLargestFaceArea)
        found += std::string(w->metaObject()->className()) + " " + std::to_string(s.width()) + " x " +
                 std::to_string(s.height()) + "; ";
    }
    return found;
  }
};

// The control keeps the size it was given (up to the largest widget Qt
// makes), its face stays paintable, and what the window shows of the face
// draws at both scale factors; back at an ordinary size the face fills the
// control again.
TEST_P(FacesAtIntEnds, KeepTheirSizeAndDrawWhatTheWindowShows) {
  const auto& [kind, size] = GetParam();
  DesktopUIControl* c = kind.make();
  c->Left(10);
  c->Top(10);
  c->Width(300);
  c->Height(100);
  // The widgets that fill the control at an ordinary size: its face.
  std::vector<const QWidget*> face;
  for (const QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->geometry() == c->rect()) face.push_back(w);
  c->Width(size.width);
  c->Height(size.height);
  window_->AddControl(c);
  const auto kept = [](int v) { return std::clamp(v, 0, QWIDGETSIZE_MAX); };
  EXPECT_EQ(c->Width(), kept(size.width));
  EXPECT_EQ(c->Height(), kept(size.height));
  // Checked before any paint: a face the size of the control would take
  // gigabytes.
  ASSERT_EQ(tooLarge(c), "");
  Open();
  EXPECT_EQ(c->Width(), kept(size.width)) << "after opening";
  EXPECT_EQ(c->Height(), kept(size.height)) << "after opening";
  ASSERT_EQ(tooLarge(c), "") << "after opening";
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    const QImage image = Render(window_, s).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), window_->size() * s);
    if (!kind.drawsAtItsCorner || c->Width() < 40 || c->Height() < 20) continue;
    // The window shows the face's top-left corner: some of it differs from
    // the window's white.
    int drawn = 0;
    for (int y = int(10 * s); y < int(30 * s); ++y)
      for (int x = int(10 * s); x < int(50 * s); ++x) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 0) << "the corner of the face shows nothing";
  }
  c->Width(300);
  c->Height(100);
  for (const QWidget* w : face) EXPECT_EQ(w->geometry(), c->rect()) << "the face fills the control again";
}

// A face any screen can show whole is the control's own size: only faces
// past every screen are held.
TEST(FaceSize, AFaceAScreenCanShowWholeFillsTheControl) {
  for (QSize size : {QSize(7680, 4320), QSize(4320, 7680), QSize(kLargestFaceSide, 100), QSize(100, kLargestFaceSide),
                     QSize(8192, 4096)}) {
    DesktopButton button;
    button.Width(size.width());
    button.Height(size.height());
    const auto faces = button.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces.front()->geometry(), QRect(QPoint(), size));
  }
}

void PrintTo(const FaceKind& k, std::ostream* os) { *os << k.name; }

void PrintTo(const FaceSize& s, std::ostream* os) { *os << s.width << " x " << s.height; }

std::string FaceName(const ::testing::TestParamInfo<std::tuple<FaceKind, FaceSize>>& info) {
  const auto& [kind, size] = info.param;
  const auto end = [](int v) -> std::string {
    return v == INT_MAX ? "Max" : v == INT_MIN ? "Min" : std::to_string(v);
  };
  return std::string(kind.name) + "_" + end(size.width) + "_" + end(size.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FacesAtIntEnds,
                         ::testing::Combine(::testing::ValuesIn(FaceKinds()),
                                            ::testing::Values(FaceSize{INT_MAX, 200}, FaceSize{300, INT_MAX},
                                                              FaceSize{INT_MAX, INT_MAX}, FaceSize{INT_MIN, INT_MIN},
                                                              FaceSize{INT_MIN, INT_MAX})),
                         FaceName);

}  // namespace sizesatintends
