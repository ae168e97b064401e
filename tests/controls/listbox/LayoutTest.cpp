// The container: where the header and the body go, the frame it paints, the
// scroll bar tests and the inner controls' lookup.

#include "ListboxTestHelpers.h"

#include <QMimeData>

#include "framework/core/Exceptions.h"

using namespace fw;
using listboxtest::StyledList;

namespace {
// Left and Top are relative to the list, not the window: the list stands at (20, 20) of the
// window, yet a bordered header is expected at (1, 1).
Rect Place(const DesktopUIControl* c) { return Rect(c->Left(), c->Top(), c->Width(), c->Height()); }
}  // namespace

// One row of the table below. With heading false, header stays {} and is not compared, because the
// hidden header's place is not part of what is checked.
struct LayoutCase {
  // Becomes the suffix of the test's name, so it has to be unique in the table and made of letters
  // and digits alone, as GoogleTest requires.
  const char* name;
  bool border;
  bool heading;
  int headerHeight;  // assigned when not 28
  Rect header;       // expected, when shown
  Rect body;
};

class StyledListLayout : public StyledList, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StyledListLayout, PlacesTheHeaderAndTheBody) {
  const LayoutCase& c = GetParam();
  KestovaListbox* list = NewList(300, 300);
  list->Border(c.border);
  list->HasHeading(c.heading);
  // 28 stands for "leave the default alone", so those cases also check the height that a new list
  // starts with.
  if (c.headerHeight != 28) list->HeaderHeight(c.headerHeight);
  EXPECT_EQ(Place(list->lbBody()), c.body);
  EXPECT_EQ(list->cnvHeader()->Visible(), c.heading);
  if (c.heading) {
    EXPECT_EQ(Place(list->cnvHeader()), c.header);
  }
}

// The border takes one point from each side and the header its height from the top. With both, the
// width is 300 - 2 = 298, the body starts at 1 + 28 = 29 and is 300 - 29 - 1 = 270 high. A header
// of 40 gives 41 and 258. Without a heading the body moves up into the header's place. Heights of
// 0 and -5 both lay out as 28.
INSTANTIATE_TEST_SUITE_P(
    Table, StyledListLayout,
    ::testing::Values(
        LayoutCase{"BorderAndHeading", true, true, 28, {1, 1, 298, 28}, {1, 29, 298, 270}},
        LayoutCase{"HeadingOnly", false, true, 28, {0, 0, 300, 28}, {0, 28, 300, 272}},
        LayoutCase{"BorderOnly", true, false, 28, {}, {1, 1, 298, 298}},
        LayoutCase{"Neither", false, false, 28, {}, {0, 0, 300, 300}},
        LayoutCase{"TallHeader", true, true, 40, {1, 1, 298, 40}, {1, 41, 298, 258}},
        LayoutCase{"ZeroHeaderIs28", true, true, 0, {1, 1, 298, 28}, {1, 29, 298, 270}},
        LayoutCase{"NegativeHeaderIs28", false, true, -5, {0, 0, 300, 28}, {0, 28, 300, 272}}),
    [](const auto& info) { return std::string(info.param.name); });

// Relies on the defaults of a new list, border and heading both on. The samples are taken halfway
// along three edges, on the outermost pixel: 299 is the last index in an image 300 wide.
TEST_F(StyledList, TheFramePaintsInTheBevelColourAndInTheHighlightDuringADrag) {
  KestovaListbox* list = NewList(300, 300);
  QImage image = Grab(list);
  EXPECT_EQ(Pixel(image, 0, 150), Color::DarkBevelColor()) << "left edge of the frame";
  EXPECT_EQ(Pixel(image, 150, 299), Color::DarkBevelColor()) << "bottom edge";
  EXPECT_EQ(Pixel(image, 299, 150), Color::DarkBevelColor()) << "right edge";

  // A drag entering the header sets the drag-over flag.
  list->AcceptFileDrop("*");
  // The event keeps a pointer to the mime data without owning it, so files is declared first and
  // outlives the event.
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers before it returns, so the next grab already shows the changed colour.
  QApplication::sendEvent(list->cnvHeader(), &enter);
  image = Grab(list);
  EXPECT_EQ(Pixel(image, 0, 150), Color::HighlightColor());

  // No leave or drop event was sent, so the missing highlight is put down to the border being off,
  // not to the drag having ended.
  list->Border(false);
  image = Grab(list);
  EXPECT_NE(Pixel(image, 0, 150), Color::HighlightColor()) << "no frame without a border";
  EXPECT_EQ(Place(list->lbBody()), Rect(0, 28, 300, 272));
}

// The body's place tells which layout is in force: (1, 29) was computed with the border, (0, 28)
// without it. The Border property itself changes at once, even while locked.
TEST_F(StyledList, LockUpdateKeepsTheLayoutUntilTheNextOne) {
  KestovaListbox* list = NewList(300, 300);
  list->LockUpdate(true);
  list->Border(false);
  EXPECT_FALSE(list->Border());
  EXPECT_EQ(Place(list->lbBody()), Rect(1, 29, 298, 270)) << "still inset";
  list->LockUpdate(false);
  EXPECT_EQ(Place(list->lbBody()), Rect(1, 29, 298, 270)) << "unlocking lays nothing out";
  // 28 is the height already held. A setter that returned early on an equal value would leave the
  // body at (1, 29) and fail here.
  list->HeaderHeight(28);
  EXPECT_EQ(Place(list->lbBody()), Rect(0, 28, 300, 272)) << "every assignment lays out, the height held too";
  list->HeaderHeight(30);
  EXPECT_EQ(Place(list->lbBody()), Rect(0, 30, 300, 270));
}

// For 200 x 150 the sizes are 200 - 2 = 198 across and 150 - 1 - 28 - 1 = 120 for the body's
// height.
TEST_F(StyledList, ResizingLaysTheControlOutAgain) {
  KestovaListbox* list = NewList(300, 300);
  list->Width(200);
  list->Height(150);
  EXPECT_EQ(Place(list->cnvHeader()), Rect(1, 1, 198, 28));
  EXPECT_EQ(Place(list->lbBody()), Rect(1, 29, 198, 120));
}

TEST_F(StyledList, ScrollBarTestsFollowTheBody) {
  KestovaListbox* list = NewList(300, 300);
  EXPECT_FALSE(list->IsVerticalScrollVisible()) << "no rows";
  AddRows(list, 5);
  EXPECT_FALSE(list->IsVerticalScrollVisible()) << "the rows fit";
  list->ColumnWidths("100");
  EXPECT_FALSE(list->IsVerticalScrollVisible()) << "columns ending short of the edge are no bar";
  // Columns fill the width again, so the change in the next answer comes from the 55 rows alone.
  list->ColumnWidths("*");
  AddRows(list, 50);
  EXPECT_TRUE(list->IsVerticalScrollVisible());
  list->DeleteAllRows();
  list->AutoHideScrollBars(false);
  EXPECT_TRUE(list->IsVerticalScrollVisible()) << "a bar that never hides";
  // Turning the bar off wins over the setting that keeps it from hiding.
  list->ScrollbarVertical(false);
  EXPECT_FALSE(list->IsVerticalScrollVisible());

  list->AutoHideScrollBars(true);
  list->ScrollbarHorizontal(true);
  list->ColumnCount(2);
  // 155 + 155 = 310 exceeds the body's 298, but the answer stays false until there is a row.
  list->ColumnWidths("155, 155");
  EXPECT_FALSE(list->IsHorizontalScrollVisible()) << "no rows";
  AddRows(list, 1);
  EXPECT_TRUE(list->IsHorizontalScrollVisible()) << "310 points in a body 298 wide";
  // 149 + 149 = 298 equals the body's width, so the test for a bar has to be "wider than", not "at
  // least as wide".
  list->ColumnWidths("149, 149");
  EXPECT_FALSE(list->IsHorizontalScrollVisible()) << "exactly as wide as the body";
}

// The window-edge helpers, as a subclass reaches them: this platform has no
// window rectangle call, so 0 for a window wherever it stands.
struct ListboxEdges : KestovaListbox {
  using KestovaListbox::internal_GetTrueLeft;
  using KestovaListbox::internal_GetTrueTop;
};

TEST_F(StyledList, TheWindowEdgeHelpersAnswerZero) {
  NewList();
  // Shows that the window really stands away from 0, so the zeros below cannot be its position.
  ASSERT_EQ(window->Left(), 50);
  // Called through the class name with no list object, so these helpers have to stay static.
  EXPECT_EQ(ListboxEdges::internal_GetTrueLeft(window), 0);
  EXPECT_EQ(ListboxEdges::internal_GetTrueTop(window), 0);
  EXPECT_EQ(ListboxEdges::internal_GetTrueLeft(nullptr), 0);
}

// The order matters: body is fetched first, because once renamed it can no longer be reached
// through the list. The header is then given the free name, which makes the lookup find a control
// of the wrong class and throw instead of returning null.
TEST_F(StyledList, TheInnerControlsAreFoundByName) {
  KestovaListbox* list = NewList();
  DesktopListBox* body = list->lbBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Name(), "lbBody");
  EXPECT_EQ(list->cnvHeader()->Name(), "cnvHeader");
  body->Name("renamed");
  EXPECT_EQ(list->lbBody(), nullptr) << "looked up again, by name";
  EXPECT_THROW(list->AddRow("x"), NilObjectException);
  list->cnvHeader()->Name("lbBody");
  EXPECT_THROW(list->lbBody(), TypeMismatchException) << "a control of another class";
}

// The list at scale factors 1 and 2: the frame, the first header's separator
// and bottom line (its picture is trunc(101 s) x trunc(28 s) pixels, one
// point in from the frame) and the alternate colour of the even rows land on
// the pixels the scale puts them on.
class StyledListScale : public StyledList, public ::testing::WithParamInterface<double> {};

TEST_P(StyledListScale, FrameHeaderAndRowsLandOnTheirPixels) {
  const double s = GetParam();
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(2);
  list->ColumnWidths("100, 100");
  AddRows(list, 4);
  const QImage image = Render(list, s);
  ASSERT_EQ(image.width(), int(300 * s));
  ASSERT_EQ(image.height(), int(300 * s));
  const Color bevel = Color::DarkBevelColor();
  EXPECT_EQ(Pixel(image, 0, int(150 * s)), bevel) << "frame";

  const int inset = int(1 * s);
  // The picture starts at the inset and its last pixel column is the separator: 1 + 101 - 1 = 101
  // at scale 1, 2 + 202 - 1 = 203 at scale 2. The 101 is the column's 100 points plus one.
  const int separator = inset + int(101 * s) - 1;
  EXPECT_EQ(Pixel(image, separator, int(10 * s)), bevel) << "separator of the first header";
  // The neighbouring pixel must differ, so the line stays one pixel thick at scale 2 as well.
  EXPECT_NE(Pixel(image, separator - 1, int(10 * s)), bevel);
  // By the same sum the bottom line is at 28 for scale 1 and at 57 for scale 2.
  const int bottom = inset + int(28 * s) - 1;
  EXPECT_EQ(Pixel(image, int(50 * s), bottom), bevel) << "bottom line of the header";
  EXPECT_NE(Pixel(image, int(50 * s), bottom - 1), bevel);
  EXPECT_EQ(list->HeaderBounds().front(), Rect(0, 0, 101, 28));

  // Column 1 holds no text: the rows show their fill alone.
  const double top = 1 + 28, rh = list->RowHeight();
  // Samples the middle of a row. x = 150 lies in column 1, which runs from 101 to 201 once the
  // frame is counted; top skips the frame and the header.
  auto rowPixel = [&](double row) { return Pixel(image, int(150 * s), int((top + rh * (row + 0.5)) * s)); };
  EXPECT_EQ(rowPixel(0), Color::RGB(135, 206, 250)) << "even rows light sky blue";
  EXPECT_EQ(rowPixel(1), Color::RGB(255, 255, 255)) << "odd rows white";
  EXPECT_EQ(rowPixel(2), Color::RGB(135, 206, 250));
}

INSTANTIATE_TEST_SUITE_P(Scales, StyledListScale, ::testing::Values(1.0, 2.0));
