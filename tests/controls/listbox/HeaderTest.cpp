// The header: its model, the captions from the initial value, its drawing
// at scale factors 1 and 2, hover, resizing, menus and sorting.

#include "ListboxTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <limits>

using namespace fw;
using listboxtest::StyledList;
using SortDirections = KestovaListbox::SortDirections;

namespace {
const Color kRed = Color::RGB(255, 0, 0);
const Color kBlue = Color::RGB(0, 0, 255);
}  // namespace

// ---- Model ---------------------------------------------------------------------------------------

TEST_F(StyledList, HeaderStylesGrowOnWriteAndKnowWhatIsSet) {
  // Nothing has been written yet, so the reads show the defaults: black, not set, an empty caption
  // and no menu.
  KestovaListbox* list = NewList();
  EXPECT_EQ(list->HeaderBackgroundColorAt(0), Color::RGB(0, 0, 0));
  EXPECT_FALSE(list->HeaderBackgroundColorSetAt(0));
  EXPECT_EQ(list->Heading(0), "");
  EXPECT_EQ(list->HeaderMenu(0), nullptr);
  // One write at column 2 grows the list over columns 0 to 2. The entries filled in on the way
  // stay "not set", which is why column 1 still answers False below. The value written is False on
  // purpose, so being set cannot be mistaken for being true.
  list->HeaderBoldAt(2, false);
  EXPECT_TRUE(list->HeaderBoldSetAt(2)) << "a stored False is set";
  EXPECT_FALSE(list->HeaderBoldAt(2));
  EXPECT_FALSE(list->HeaderBoldSetAt(1));
  list->HeaderTextColorAt(1, kRed);
  // Clearing takes away both the flag and the colour: the read falls back to black instead of
  // keeping the red written a line earlier.
  list->HeaderTextColorClearAt(1);
  EXPECT_FALSE(list->HeaderTextColorSetAt(1));
  EXPECT_EQ(list->HeaderTextColorAt(1), Color::RGB(0, 0, 0));
  // A negative column is treated differently by reads and writes: the getters for value and flag
  // raise, while the setter and the clear below return quietly.
  EXPECT_THROW(list->HeaderBackgroundColorAt(-1), OutOfBoundsException);
  EXPECT_THROW(list->HeaderBoldSetAt(-1), OutOfBoundsException);
  list->HeaderBackgroundColorAt(-1, kRed);  // ignored
  list->HeaderBackgroundColorClearAt(-1);

  list->HeaderAlignmentAt(1, KestovaListbox::Alignments::Center);
  // Column 0 was filled in when column 1 was written, and column 5 lies past the list. Both read
  // as Default, so a caller cannot tell the two cases apart.
  EXPECT_EQ(list->HeaderAlignmentAt(0), KestovaListbox::Alignments::Default);
  EXPECT_EQ(list->HeaderAlignmentAt(1), KestovaListbox::Alignments::Center);
  EXPECT_EQ(list->HeaderAlignmentAt(5), KestovaListbox::Alignments::Default);

  auto m = New<DesktopMenuItem>(), n = New<DesktopMenuItem>();
  // The second menu goes in two columns further on, so the list grows twice. Column 3 is then a
  // gap inside the list and column 9 a place past its end, and both read as no menu.
  list->HeaderMenu(2, m);
  list->HeaderMenu(4, n);
  EXPECT_EQ(list->HeaderMenu(2), m);
  EXPECT_EQ(list->HeaderMenu(3), nullptr);
  EXPECT_EQ(list->HeaderMenu(4), n);
  EXPECT_EQ(list->HeaderMenu(9), nullptr);

  EXPECT_TRUE(list->ColumnSortable(0)) << "past the flags: sortable";
  EXPECT_FALSE(list->ColumnSortable(-1));
  // Writing flag 3 makes four entries, 0 to 3. The filled-in ones turn columns 0 to 2 unsortable,
  // although column 0 was sortable a moment ago; column 7 is still past the flags and keeps the
  // default True.
  list->ColumnSortable(3, true);
  EXPECT_TRUE(list->ColumnSortable(3));
  EXPECT_FALSE(list->ColumnSortable(1)) << "the flags filled in are False";
  EXPECT_TRUE(list->ColumnSortable(7));
  list->ColumnSortable(3, false);
  EXPECT_FALSE(list->ColumnSortable(3));
}

// The lists grow up to the last column the body can have and the one
// caption more; a column past that is ignored as a negative one is, and the
// model reads it as a column without settings.
TEST_F(StyledList, HeaderSettingsPastTheBodysColumnsAreIgnored) {
  KestovaListbox* list = NewList();
  // Index kMaxColumns itself is still accepted, so the first refused column is one more than that.
  const int last = DesktopListBox::kMaxColumns;
  // The two values are the nearest refused column and the largest int. For the latter, a size
  // worked out as column + 1 would overflow, so the limit has to be tested before any such sum.
  for (int column : {last + 1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(column);
    list->HeaderBackgroundColorAt(column, kRed);
    list->HeaderBoldAt(column, true);
    list->HeaderTextColorClearAt(column);
    list->HeaderAlignmentAt(column, KestovaListbox::Alignments::Center);
    list->HeaderMenu(column, New<DesktopMenuItem>());
    // False is written because True is what a column without a flag reads as; the True expected
    // below shows that the write left nothing behind.
    list->ColumnSortable(column, false);
    list->Heading(column, QStringLiteral("Far"));
    EXPECT_FALSE(list->HeaderBackgroundColorSetAt(column));
    EXPECT_FALSE(list->HeaderBoldSetAt(column));
    EXPECT_EQ(list->HeaderAlignmentAt(column), KestovaListbox::Alignments::Default);
    EXPECT_EQ(list->HeaderMenu(column), nullptr);
    EXPECT_TRUE(list->ColumnSortable(column));
    EXPECT_EQ(list->Heading(column), "");
  }
  // The last one the header keeps still grows the lists.
  list->HeaderBoldAt(last, true);
  // The bound is inclusive for captions as well as for styles, so the last index has to read back
  // what was stored.
  list->Heading(last, QStringLiteral("Last"));
  EXPECT_TRUE(list->HeaderBoldAt(last));
  EXPECT_EQ(list->Heading(last), "Last");
}

TEST_F(StyledList, CaptionsComeFromTheFirstLineOfTheInitialValue) {
  KestovaListbox* list = NewList();
  list->ColumnCount(4);
  list->HeaderBackgroundColorAt(0, kRed);
  // The value mixes two line ends, CR LF after the captions and a lone CR between the rows. Both
  // split lines, and the rows read back joined by a plain LF. The first line splits at its TABs
  // into "A", "" and "B", leaving column 3 without a caption of its own.
  list->InitialValue("A\t\tB\r\nrow 1\rrow 2");
  EXPECT_EQ(list->Heading(0), "A");
  EXPECT_EQ(list->Heading(1), "") << "two TABs: an empty caption between";
  EXPECT_EQ(list->Heading(2), "B");
  EXPECT_EQ(list->InitialValue(), "row 1\nrow 2") << "the body keeps the rows only";
  EXPECT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->HeaderBackgroundColorAt(0), kRed) << "styles stay with their columns";
  EXPECT_TRUE(list->ColumnSortable(4)) << "flags refilled: ColumnCount + 1 entries";

  // A value with a single line is all captions, so no rows remain: the two from before are
  // replaced, not kept.
  list->InitialValue("X\t \tZ");
  EXPECT_EQ(list->Heading(1), " ") << "a single space stays a caption";
  EXPECT_EQ(list->ListCount(), 0);
  // The captions end at index 2 here. Writing index 5 grows the list, and the gap at index 4 reads
  // as an empty string.
  list->Heading(5, "F");
  EXPECT_EQ(list->Heading(4), "");
  EXPECT_EQ(list->Heading(5), "F");
}

TEST_F(StyledList, WithTheHeadingHiddenTheInitialValueIsAllRows) {
  KestovaListbox* list = NewList();
  // The heading has to be hidden before the value is set, because the first line is then counted
  // as a row: "A\tB" and "x" make two.
  list->HasHeading(false);
  list->InitialValue("A\tB\nx");
  EXPECT_EQ(list->Heading(0), "");
  EXPECT_EQ(list->ListCount(), 2);
  // Showing the heading again moves the first row up into the captions. The row count falls from 2
  // to 1 and InitialValue loses that line too.
  list->HasHeading(true);
  EXPECT_EQ(list->Heading(0), "A");
  EXPECT_EQ(list->Heading(1), "B");
  EXPECT_EQ(list->InitialValue(), "x");
  EXPECT_EQ(list->ListCount(), 1);
}

// ---- Drawing --------------------------------------------------------------------------------------

class HeaderDrawing : public StyledList {
 protected:
  // Paints the header into an image at the scale factor and returns it.
  QImage PaintHeader(KestovaListbox* list, double scale) {
    const int w = list->cnvHeader()->Width(), h = list->cnvHeader()->Height();
    // The image is sized in device pixels: a canvas 298 points wide gives 596 pixels at scale 2.
    // With the ratio set on the next line the painter takes points, while the pixel checks in the
    // tests index device pixels.
    QImage image(int(w * scale), int(h * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
      // The inner block ends the Graphics before the painter it draws through is ended below.
      Graphics g(painter, w, h, scale);
      list->cnvHeader()->Paint(g, std::vector<Rect>{});
    }
    // The painter has to let go of the image before it is handed to the caller.
    painter.end();
    return image;
  }
};

TEST_F(HeaderDrawing, BoundsAtScaleOne) {
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(3);
  // The first header is one point wider than its column, 100 + 1, and the others follow from
  // there: 101 + 120 = 221. A separator takes the last point of its header, so the two lie at x
  // 100 and 220.
  list->ColumnWidths("100, 120, 80");
  const QImage image = PaintHeader(list, 1);
  EXPECT_EQ(list->HeaderBounds(),
            (std::vector<Rect>{{0, 0, 101, 28}, {101, 0, 120, 28}, {221, 0, 80, 28}}));
  EXPECT_EQ(Pixel(image, 100, 10), Color::DarkBevelColor()) << "separator of the first header";
  EXPECT_EQ(Pixel(image, 220, 10), Color::DarkBevelColor());
  EXPECT_EQ(Pixel(image, 50, 27), Color::DarkBevelColor()) << "bottom line";
  EXPECT_NE(Pixel(image, 50, 26), Color::DarkBevelColor());
  EXPECT_NE(Pixel(image, 296, 10), Color::DarkBevelColor()) << "no separator after the last";

  // With the vertical bar shown the last header reaches the canvas's edge.
  AddRows(list, 50);
  // The scroll bar changes the last header's width from the column's 80 to 78, measured from the
  // canvas's 298 points. Its left edge stays at 221.
  EXPECT_EQ(list->HeaderBounds().back(), Rect(221, 0, 298 - 220, 28));
}

TEST_F(HeaderDrawing, BoundsAtScaleTwoWithChevronAndMenu) {
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(2);
  list->ColumnWidths("99, 100");
  list->HeaderBackgroundColorAt(0, kBlue);  // the chevron is drawn in the fill colour
  list->HeaderMenu(0, New<DesktopMenuItem>());
  // Sorted column and direction are set by hand, so the chevron is drawn with no rows in the list
  // and no click on the header.
  list->SortedColumn(0);
  list->ColumnSortDirection(0, SortDirections::Ascending);
  const QImage image = PaintHeader(list, 2);
  // Points, whatever the scale: the first header 99 + 1 wide.
  EXPECT_EQ(list->HeaderBounds(), (std::vector<Rect>{{0, 0, 100, 28}, {100, 0, 100, 28}}));
  // The first picture is 200 x 56 pixels.
  EXPECT_EQ(Pixel(image, 199, 20), Color::DarkBevelColor()) << "separator at pixel 199";
  EXPECT_EQ(Pixel(image, 100, 55), Color::DarkBevelColor()) << "bottom line at pixel row 55";
  // The menu zone is 24 points wide, 48 pixels at this scale, counted back from the header's right
  // end at pixel 200.
  EXPECT_EQ(Pixel(image, 152, 20), Color::DarkBevelColor()) << "menu separator at 200 - 48";
  EXPECT_NE(Pixel(image, 152, 0), Color::DarkBevelColor()) << "it starts at row 1";
  // Chevron box (124, 20, 16, 16): fill-coloured ink inside, blue around.
  int ink = 0;
  for (int y = 20; y < 36; ++y)
    for (int x = 124; x < 140; ++x)
      if (Pixel(image, x, y) != kBlue) ++ink;
  // The box holds 16 x 16 = 256 pixels. Just a lower bound is asked of the ink, so the test does
  // not depend on the exact shape or smoothing of the chevron.
  EXPECT_GT(ink, 20);
  for (int y = 20; y < 36; ++y) {
    // Pixel columns 121 and 142 lie three pixels outside the box, which covers 124 to 139, so ink
    // that spills sideways or a box drawn in the wrong place shows up here.
    EXPECT_EQ(Pixel(image, 121, y), kBlue) << y;
    EXPECT_EQ(Pixel(image, 142, y), kBlue) << y;
  }
}

// A column wider than a picture can be: its header's picture holds the part
// in view, so the header paints there, at both scales, and nothing raises.
TEST_F(HeaderDrawing, AColumnWiderThanAPictureHasItsHeaderInView) {
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(2);
  list->ColumnWidths("40000, 100");
  list->HeaderBackgroundColorAt(0, kBlue);
  // The probe at point 150 is about the middle of the view and far from both ends of the column.
  // It is pixel 300 at scale 2, where the bottom line is in row 28 * 2 - 1 = 55.
  for (double s : {1.0, 2.0}) {
    const QImage image = PaintHeader(list, s);
    EXPECT_EQ(Pixel(image, int(150 * s), int(10 * s)), kBlue) << s;
    EXPECT_EQ(Pixel(image, int(150 * s), int(28 * s) - 1), Color::DarkBevelColor()) << "bottom line at " << s;
  }
}

TEST_F(HeaderDrawing, AZeroWidthColumnGetsNoHeader) {
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(3);
  list->ColumnWidths("50, 0, 60");
  // Three columns give two rectangles, so an index into HeaderBounds is not always a column
  // number. The third column starts at 51, right after the first header of 50 + 1 points.
  EXPECT_EQ(list->HeaderBounds(), (std::vector<Rect>{{0, 0, 51, 28}, {51, 0, 60, 28}}));
}

TEST_F(HeaderDrawing, TheOwnerMayPaintTheBackgroundAndTheCaption) {
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(2);
  list->ColumnWidths("100, 100");
  // The trailing TAB gives column 1 an empty caption, which the last check of this test relies on.
  list->InitialValue("First\t");
  std::vector<int> contents;
  // Both headers are painted red, but True comes back for column 0 alone. The result decides
  // whether the default fill is drawn over the handler's work. Width and height come from the
  // Graphics passed in, so the fill covers the header being drawn.
  list->HeaderBackgroundPaint = [&](Graphics& g, int column) {
    g.DrawingColor(kRed);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return column == 0;
  };
  list->HeaderContentPaint = [&](Graphics&, int column) {
    contents.push_back(column);
    return true;
  };
  const QImage image = PaintHeader(list, 1);
  EXPECT_EQ(Pixel(image, 50, 5), kRed);
  EXPECT_EQ(Pixel(image, 100, 10), Color::DarkBevelColor()) << "lines still drawn over it";
  EXPECT_EQ(Pixel(image, 150, 5), Color::FillColor()) << "False: the default fill covers it";
  EXPECT_EQ(contents, (std::vector<int>{0})) << "no content event for an empty caption";
}

// ---- Pointer ----------------------------------------------------------------------------------------

class HeaderPointer : public HeaderDrawing {
 protected:
  void SetUp() override {
    // The base set-up has to come first, as NewList works on what it prepares.
    StyledList::SetUp();
    list = NewList(300, 300);
    list->ColumnCount(2);
    list->ColumnWidths("100, 100");
    // The starting order "bca" is neither ascending nor descending, so a sort in either direction
    // is visible in Column0.
    for (const char* t : {"b", "c", "a"}) list->AddRow(t);  // no paint needed before pointing
    hc = list->cnvHeader();
    list->HeaderMouseEnter = [this](int c) { log.push_back("Enter " + std::to_string(c)); };
    list->HeaderMouseExit = [this](int c) { log.push_back("Exit " + std::to_string(c)); };
    list->HeaderPressed = [this](int c, bool contextual) {
      log.push_back("Pressed " + std::to_string(c) + (contextual ? " contextual" : ""));
      // The handler's result is a refusal: while refusePress is true, a click is reported but does
      // not sort.
      return refusePress;
    };
    list->ColumnResizing = [this](int c) { log.push_back("Resizing " + std::to_string(c)); };
    list->ColumnResized = [this](int c) { log.push_back("Resized " + std::to_string(c)); };
  }
  void Move(double x) { uitest::Hover(hc, QPointF(x, 10)); }
  void ClickAt(double x, Qt::MouseButton b = Qt::LeftButton) {
    // The pointer is moved to the spot before the press, so the header has already seen which
    // column and zone lie under it.
    Move(x);
    uitest::Press(hc, QPointF(x, 10), b);
    uitest::Release(hc, QPointF(x, 10), b);
  }
  // Joins column 0 over all rows into one string, so that a row order can be compared as "bca" or
  // "abc".
  QString Column0() {
    QString s;
    for (int64_t r = 0; r < list->ListCount(); ++r) s += list->Cell(r, 0);
    return s;
  }

  KestovaListbox* list = nullptr;
  DesktopCanvas* hc = nullptr;
  std::vector<std::string> log;
  bool refusePress = false;
};

TEST_F(HeaderPointer, HoverReportsEveryMoveAndEachChangeOfColumn) {
  uitest::Enter(hc);
  // HeaderMouseEnter comes again for a move inside the same column, so a handler must expect
  // repeats. HeaderMouseExit comes once, when the column is left, and before the Enter of the next
  // one.
  Move(10);
  Move(20);
  EXPECT_TRUE(list->ColumnIsHovered(0));
  Move(150);
  Move(250);  // right of the last column
  EXPECT_EQ(log, (std::vector<std::string>{"Enter 0", "Enter 0", "Exit 0", "Enter 1", "Exit 1"}));
  EXPECT_TRUE(list->ColumnIsHovered(-1)) << "over the header, over no column";
  // Disabling the list ends the hover state without the pointer moving. After enabling it again, a
  // fresh move puts the hover back on column 1, so that the Leave below has a column to exit.
  list->Enabled(false);
  EXPECT_FALSE(list->ColumnIsHovered(-1));
  list->Enabled(true);
  Move(150);
  log.clear();
  uitest::Leave(hc);
  EXPECT_EQ(log, (std::vector<std::string>{"Exit 1"}));
  EXPECT_FALSE(list->ColumnIsHovered(1));
}

TEST_F(HeaderPointer, AMoveRepaintsTheHeaderOnlyWhenTheHoveredColumnChanges) {
  int painted = 0;  // column headers drawn
  // The handler is used as a counter. It returns False, so the headers still get their default
  // background.
  list->HeaderBackgroundPaint = [&](Graphics&, int) {
    ++painted;
    return false;
  };
  uitest::Enter(hc);
  Move(10);
  // Repaints are queued, so they are run here before the count is taken; otherwise the paint owed
  // to the first move would be counted against the moves that follow.
  QCoreApplication::processEvents();
  const int before = painted;
  Move(20);
  Move(60);
  QCoreApplication::processEvents();
  EXPECT_EQ(painted, before) << "moves within column 0 draw nothing new";
  Move(150);
  QCoreApplication::processEvents();
  EXPECT_GT(painted, before) << "column 1 is hovered now";
}

TEST_F(HeaderPointer, ClicksSortAscendingThenFlipTheDirection) {
  bool headerChangeSeen = false;
  // Row 0 holds "b", which the ascending sort moves to row 1. Without a selected row that moves,
  // Change would not come during the sort and HeaderChange could not be looked at from inside it.
  list->ListIndex(0);  // "b": the sort moves it, so Change comes during the sort
  list->Change = [&] { headerChangeSeen = list->HeaderChange; };
  ClickAt(20);
  EXPECT_EQ(Column0(), "abc");
  EXPECT_EQ(list->ColumnSortDirection(0), SortDirections::Ascending);
  EXPECT_TRUE(headerChangeSeen);
  EXPECT_FALSE(list->HeaderChange) << "only during the sort";
  ClickAt(20);
  EXPECT_EQ(Column0(), "cba");
  ClickAt(20);
  EXPECT_EQ(Column0(), "abc");
  // With the direction reset, the next click starts over at ascending instead of flipping what was
  // there before.
  list->ColumnSortDirection(0, SortDirections::None);
  ClickAt(20);
  EXPECT_EQ(list->ColumnSortDirection(0), SortDirections::Ascending) << "none becomes ascending";
  EXPECT_EQ(log.back(), "Pressed 0");

  // A contextual click sorts too, and says so.
  ClickAt(20, Qt::RightButton);
  EXPECT_EQ(Column0(), "cba");
  EXPECT_EQ(log.back(), "Pressed 0 contextual");
}

TEST_F(HeaderPointer, UnsortableColumnsAndATrueHeaderPressedDoNotSort) {
  list->ColumnSortable(0, false);
  // An unsortable column still reports the press; just the sort is left out.
  ClickAt(20);
  EXPECT_EQ(Column0(), "bca");
  EXPECT_EQ(log.back(), "Pressed 0");
  list->ColumnSortable(0, true);
  refusePress = true;
  ClickAt(20);
  EXPECT_EQ(Column0(), "bca");
  refusePress = false;
  // PressHeader sorts without asking HeaderPressed, so its refusal has no say on this path.
  list->PressHeader(0);
  EXPECT_EQ(Column0(), "abc") << "PressHeader sorts by the body alone";
  EXPECT_EQ(log.back(), "Pressed 0") << "and raises no HeaderPressed";
}

TEST_F(HeaderPointer, AColumnAddedLaterHasItsHeaderRectangleBeforeAnyPaint) {
  // The rectangles have to follow the new column at once: the click below is matched against them
  // with no paint in between.
  list->ColumnCount(3);  // nothing painted since
  list->ColumnWidths("100, 100, *");
  ASSERT_EQ(list->HeaderBounds().size(), 3u);
  list->HeaderMenu(2, New<DesktopMenuItem>());
  list->HeaderMenu(2)->AddMenu(New<DesktopMenuItem>("Entry"));
  bool shown = false;
  // The timer is started before the click because an open menu runs its own event loop and ClickAt
  // returns after the menu has closed. The timer fires inside that loop, notes the pop-up and
  // closes it; without it the test would stay in the menu.
  QTimer::singleShot(0, [&] {
    uitest::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    if (QWidget* popup = QApplication::activePopupWidget()) {
      shown = true;
      popup->close();
    }
  });
  // The third column takes the rest of the canvas, which is 298 points wide, so x 290 is within
  // the last 24 points but short of the resize zone at the very end.
  ClickAt(290);  // in the new column's menu zone
  EXPECT_EQ(log.back(), "Pressed 2");
  EXPECT_TRUE(shown) << "its menu zone is known at once";
  EXPECT_EQ(list->SortedColumn(), -1) << "the menu zone never sorts";
}

TEST_F(HeaderPointer, TheLastFivePointsOfAColumnResizeIt) {
  // Column 1's header is (101, 0, 100, 28): its zone is x 196 to 199.
  Move(195);
  EXPECT_EQ(hc->MouseCursor(), System::Cursors::StandardPointer());
  Move(196);
  EXPECT_EQ(hc->MouseCursor(), System::Cursors::SplitterEastWest());
  Move(199);
  EXPECT_EQ(hc->MouseCursor(), System::Cursors::SplitterEastWest());
  log.clear();
  uitest::Press(hc, QPointF(199, 10));
  // Three moves of 10 points each take the width from 100 to 130. Each move reports one Resizing,
  // and the release reports a single Resized.
  for (double x : {209.0, 219.0, 229.0}) uitest::Drag(hc, QPointF(x, 10));
  uitest::Release(hc, QPointF(229, 10));
  EXPECT_EQ(list->Column(1)->WidthActual(), 130);
  EXPECT_EQ(log, (std::vector<std::string>{"Resizing 1", "Resizing 1", "Resizing 1", "Resized 1"}));
  EXPECT_EQ(Column0(), "bca") << "a resize never sorts";

  log.clear();
  // The right end has moved with the column, so its resize zone is now around x 229. The log was
  // just cleared, hence the Enter in front of the Resized.
  Move(199 + 30);
  uitest::Press(hc, QPointF(229, 10));
  uitest::Release(hc, QPointF(229, 10));
  EXPECT_EQ(log, (std::vector<std::string>{"Enter 1", "Resized 1"})) << "no move: still a resize";

  // With resizing turned off for the column, the same spot that showed the splitter shows the
  // standard pointer again.
  list->Column(1)->UserResizable(false);
  Move(229);
  EXPECT_EQ(hc->MouseCursor(), System::Cursors::StandardPointer());
}

TEST_F(HeaderPointer, TheMenuZoneOpensTheMenuAndTheRestSorts) {
  auto menu = New<DesktopMenuItem>();
  auto item = New<DesktopMenuItem>("Hide column");
  menu->AddMenu(item);
  list->HeaderMenu(1, menu);
  QPoint shownAt;
  std::vector<std::string> actions;
  // The handler compares the menu's address, not its text, so "menu " in the log means it was
  // given the very object set on the column.
  list->HeaderMenuAction = [&](int c, DesktopMenuItem& m, DesktopMenuItem& chosen) {
    actions.push_back(std::to_string(c) + " " + (&m == menu.get() ? "menu " : "? ") +
                      chosen.Text().toStdString());
  };
  // Called before the click, since the click does not return while the menu is open. Down selects
  // the first entry and Return chooses it; the position is read before that, as the pop-up goes
  // away with the choice.
  auto chooseFirst = [&] {
    QTimer::singleShot(0, [&] {
      uitest::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
      if (QWidget* popup = QApplication::activePopupWidget()) {
        shownAt = popup->pos();
        uitest::Key(popup, Qt::Key_Down);
        uitest::Key(popup, Qt::Key_Return, "\r");
      }
    });
    // A fallback: if the keys do not close the menu, it is closed after five seconds and the test
    // fails on its checks instead of hanging. The lambda captures nothing, so it may still fire
    // after this test's locals are gone.
    QTimer::singleShot(5000, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
  };

  // Column 1's header is (101, 0, 100, 28): the menu zone starts at 177.
  chooseFirst();
  // The header ends at 101 + 100 = 201, and 201 - 24 = 177 is the first point of the zone. The
  // click at 176 further down covers the other side of that border.
  ClickAt(177);
  EXPECT_EQ(actions, (std::vector<std::string>{"1 menu Hide column"}));
  EXPECT_EQ(list->SortedColumn(), -1) << "the menu zone never sorts";
  // The left end of the zone on the header's bottom edge, on the screen.
  EXPECT_EQ(shownAt, hc->mapToGlobal(QPoint(100 + 100 - 24, 28)));

  ClickAt(176);
  EXPECT_EQ(list->SortedColumn(), 1) << "one point left of the zone sorts";
  EXPECT_EQ(actions.size(), 1u);
}

// Through the window, with no Leave told, at scale factors 1 and 2: a
// header press dragged onto the rows below it, or out of the window, is let
// go there, though the column lies under the pointer's x; brought back onto
// the header it is a click.
class HeaderLetGo : public HeaderPointer, public ::testing::WithParamInterface<double> {};

TEST_P(HeaderLetGo, APressReleasedOffTheHeaderIsLetGo) {
  const kestova::test::EffectiveScale scale(GetParam());
  // The first point lies over the rows, the second above the window. Qt keeps sending the moves
  // and the release to the widget that took the press, so the header has to check y as well as x
  // to see that the pointer is gone.
  for (const QPointF away : {QPointF(20, 100), QPointF(20, -200)}) {
    realinput::Press(hc, QPointF(20, 10));
    realinput::Move(hc, away);
    realinput::Release(hc, away);
  }
  EXPECT_EQ(Column0(), "bca");
  // Two rounds, each with an Enter and an Exit and no Pressed: the press is dropped both times.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter 0", "Exit 0", "Enter 0", "Exit 0"}));
  log.clear();
  realinput::Press(hc, QPointF(20, 10));
  realinput::Move(hc, QPointF(20, 100));
  // Leaving does not cancel the press for good. The pointer enters column 0 a second time, and the
  // release there counts as a click and sorts.
  realinput::Move(hc, QPointF(20, 10));
  realinput::Release(hc, QPointF(20, 10));
  EXPECT_EQ(Column0(), "abc");
  EXPECT_EQ(log, (std::vector<std::string>{"Enter 0", "Exit 0", "Enter 0", "Pressed 0"}));
  // Takes the pointer off the header, so the test does not end with it resting on column 0.
  realinput::Move(hc, QPointF(-10, -10));
}

INSTANTIATE_TEST_SUITE_P(Scales, HeaderLetGo, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

// The header's menu shown for real: the pointer leaves the header for the
// menu, and the choice still names the column whose menu it is.
class HeaderRealMenu : public HeaderPointer, public ::testing::WithParamInterface<testmenu::Choose> {};

TEST_P(HeaderRealMenu, TheChoiceNamesTheColumnOnce) {
  auto menu = New<DesktopMenuItem>();
  for (const char* text : {"Sort", "Hide column"}) menu->AddMenu(New<DesktopMenuItem>(text));
  list->HeaderMenu(1, menu);
  std::vector<std::string> actions;
  list->HeaderMenuAction = [&](int c, DesktopMenuItem& m, DesktopMenuItem& chosen) {
    actions.push_back(std::to_string(c) + " " + (&m == menu.get() ? "menu " : "? ") + chosen.Text().toStdString());
  };
  // The choice is prepared before the click that opens the menu, as that click returns when the
  // menu is done. The result is read afterwards, through the handle returned here.
  const auto run = testmenu::ChooseWhenShown(hc, QStringLiteral("Hide column"), GetParam());
  // The second entry is chosen, so a choice that always fell on the first one would be noticed.
  ClickAt(177);  // column 1's menu zone
  EXPECT_EQ(run->offered, (QStringList{"Sort", "Hide column"}));
  EXPECT_EQ(actions, (std::vector<std::string>{"1 menu Hide column"}));
  EXPECT_EQ(list->SortedColumn(), -1);
}

INSTANTIATE_TEST_SUITE_P(Choices, HeaderRealMenu, ::testing::Values(testmenu::Choose::Pointer, testmenu::Choose::Keys),
                         [](const auto& info) { return std::string(testmenu::Name(info.param)); });

TEST_F(StyledList, TheHeaderMenuOpensUnderItsColumnInsideAContainer) {
  // A list inside a container inside the window: the pop-up still lands on
  // the header, not where the window's and the list's offsets would put it.
  DesktopWindow* w = window_;
  w->Width(500);
  w->Height(400);
  w->Left(40);
  w->Top(40);
  auto* outer = new DesktopContainer;
  // The offsets differ at each level, 60 and 50 for the container, 30 and 20 for the list, so one
  // that is dropped or counted twice moves the expected point.
  outer->EmbedWithin(w, 60, 50, 400, 320);
  auto* list = new KestovaListbox;
  list->EmbedWithin(outer, 30, 20, 300, 200);
  w->Show();
  list->ColumnWidths("150, *");
  list->ColumnCount(2);
  list->ColumnWidths("150, *");
  list->HeaderMenu(0, New<DesktopMenuItem>());
  list->HeaderMenu(0)->AddMenu(New<DesktopMenuItem>("Entry"));
  DesktopCanvas* hc = list->cnvHeader();
  QPoint shownAt;
  QTimer::singleShot(0, [&] {
    uitest::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    if (QWidget* popup = QApplication::activePopupWidget()) {
      shownAt = popup->pos();
      popup->close();
    }
  });
  // The first header is 150 + 1 points wide, so its menu zone starts at 127 and x 140 is well
  // inside it.
  uitest::Hover(hc, QPointF(140, 10));
  uitest::Press(hc, QPointF(140, 10));
  uitest::Release(hc, QPointF(140, 10));
  EXPECT_EQ(shownAt, hc->mapToGlobal(QPoint(150 - 24, 28)));
  // Works out the same point a second time from the window's corner, 217 across and 99 down, so
  // the check does not rest on the canvas's own mapping alone.
  EXPECT_EQ(shownAt, w->mapToGlobal(QPoint(0, 0)) + QPoint(60 + 30 + 1 + 126, 50 + 20 + 1 + 28))
      << "window + container + list + frame + zone";
}

// ---- Drops -----------------------------------------------------------------------------------------

TEST_F(StyledList, ADropOnTheHeaderRaisesDropObjectThenDropObjectOnRow) {
  KestovaListbox* list = NewList();
  // The list takes the drag because of the file's extension. The file need not exist: just its
  // path travels in the mime data, and the handler logs the name part of it.
  list->AcceptFileDrop("txt");
  std::vector<std::string> log;
  list->DragEnter = [&](DragItem&, DragItem::Types) {
    log.push_back("DragEnter");
    return false;
  };
  list->DragExit = [&](DragItem&, DragItem::Types) { log.push_back("DragExit"); };
  list->DropObject = [&](DragItem& item, DragItem::Types) {
    log.push_back("DropObject " + QFileInfo(item.FilePaths().value(0)).fileName().toStdString());
  };
  list->DropObjectOnRow = [&](double x, double y, DragItem&, DragItem::Types, int64_t row,
                              int64_t parent, KestovaListbox::DropLocations location) {
    log.push_back(QStringLiteral("DropObjectOnRow %1 %2 %3 %4 %5")
                      .arg(x).arg(y).arg(row).arg(parent).arg(int(location)).toStdString());
  };
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/notes.txt")});
  // The events are sent straight to the widgets and handled before sendEvent returns, so no real
  // drag session is needed and the order of the log is the order of the calls.
  auto send = [&](QWidget* target, QEvent::Type type) {
    // A leaving drag has an event class of its own, without position or data.
    if (type == QEvent::DragLeave) {
      QDragLeaveEvent e;
      QApplication::sendEvent(target, &e);
      return;
    }
    if (type == QEvent::DragEnter) {  // Qt reads an entering drag as its own class
      QDragEnterEvent e(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &e);
      return;
    }
    QDropEvent e(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier, type);
    QApplication::sendEvent(target, &e);
  };
  DesktopCanvas* hc = list->cnvHeader();
  DesktopListBox* body = list->lbBody();
  // Header and body share one drag state. Going from one to the other gives a single DragEnter,
  // and the two leaves together a single DragExit, so the owner sees the list as one target.
  send(body, QEvent::DragEnter);
  send(hc, QEvent::DragEnter);  // the flag is set: no second DragEnter
  send(body, QEvent::DragLeave);
  send(hc, QEvent::DragLeave);
  EXPECT_EQ(log, (std::vector<std::string>{"DragEnter", "DragExit"}));
  log.clear();
  send(hc, QEvent::DragEnter);
  // A drop on the header belongs to no row: row and parent are both -1, and x and y are 0 although
  // the event was at (10, 10). The drop ends the drag without a DragExit.
  send(hc, QEvent::Drop);
  EXPECT_EQ(log, (std::vector<std::string>{"DragEnter", "DropObject notes.txt",
                                           "DropObjectOnRow 0 0 -1 -1 2"}));
}
