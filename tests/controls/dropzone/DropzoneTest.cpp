// The drop zone: drops and the file list, the link mark-up and its word
// layout, the link hit test and clicks, the colour rules, the drop icon's
// geometry at scale factors 1 and 2, and paints that have nothing to draw.

#include "controls/dropzone/KestovaDropzone.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Drops.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::Color;

// Makes the layout, its word type and the link hit test public, so the tests can read where each
// word was placed and aim the pointer at it.
class Zone : public KestovaDropzone {
 public:
  using KestovaDropzone::getLinkFromXY;
  using KestovaDropzone::layout;
  using KestovaDropzone::Token;
};

// Only the path is given; the list tests need the name and no file on the disk.
fw::Ref<fw::FolderItem> Item(const QString& name) { return fw::New<fw::FolderItem>("/tmp/" + name); }

class DropzoneTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    zone = Add<Zone>(10, 10, 300, 200);
    zone->AcceptFileDrop("*");
    zone->FilesDropped = [this] { ++drops; };
    zone->LinkClick = [this](int i) { clicks.push_back(i); };
    Open();
  }
  QStringList Names() const {
    QStringList names;
    // The last index is included. An empty list answers -1, so the loop does not run.
    for (int i = 0; i <= zone->LastFileIndex(); ++i) names << zone->File(i)->Name();
    return names;
  }
  // Finds the nth word with this content, counting from 0: nth is lowered only on a match, so
  // Word("HHH", 1) passes over the first "HHH". The answer refers into the zone's current layout,
  // so take it again after changing the caption or the size.
  const Zone::Token& Word(const QString& content, int nth = 0) const {
    for (const Zone::Token& t : zone->layout().tokens)
      if (t.content == content && nth-- == 0) return t;
    // ADD_FAILURE lets the test run on, so a token still has to be returned; it is static so that
    // the reference stays valid.
    ADD_FAILURE() << "no word " << content.toStdString();
    static Zone::Token none;
    return none;
  }
  // The middle of a word, in control points (scale 1).
  QPointF Middle(const Zone::Token& t) const {
    // A token's position is relative to the content, so the content offset is added to get a point
    // in the control.
    const auto& l = zone->layout();
    return {l.contentOffsetX + t.x + t.width / 2, l.contentOffsetY + t.y + t.height / 2};
  }
  Zone* zone = nullptr;
  int drops = 0;
  std::vector<int> clicks;
};

// ---- Drops and the file list ------------------------------------------------

TEST_F(DropzoneTest, AllFilesOfADropAreAppendedInOrderWithOneEvent) {
  zone->AddFile(Item("first"), -1);
  auto three = testdrop::Files({"/tmp/a.txt", "/tmp/b.png", "/tmp/c"});
  EXPECT_TRUE(testdrop::Drop(zone, *three));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(Names(), (QStringList{"first", "a.txt", "b.png", "c"}));
  auto again = testdrop::Files({"/tmp/a.txt"});
  testdrop::Drop(zone, *again);
  EXPECT_EQ(drops, 2);
  // One file added by hand, three from the first drop and one from the second make five, so the
  // last index is 4.
  EXPECT_EQ(zone->LastFileIndex(), 4) << "the same file twice is listed twice";

  QMimeData noFiles;
  noFiles.setUrls({QUrl("https://example.com/a.txt")});
  testdrop::Drop(zone, noFiles);
  EXPECT_EQ(drops, 2) << "a drop without a local file changes nothing";
  EXPECT_EQ(zone->LastFileIndex(), 4);
}

// Files are only listed, never opened, so a disabled zone takes drops too.
TEST_F(DropzoneTest, ADisabledZoneStillListsDrops) {
  zone->Enabled(false);
  auto files = testdrop::Files({"/tmp/x", "/tmp/y"});
  testdrop::Drop(zone, *files);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(Names(), (QStringList{"x", "y"}));
}

TEST_F(DropzoneTest, AddFileInsertsAppendsAndRefusesPastTheEnd) {
  EXPECT_EQ(zone->LastFileIndex(), -1);
  zone->AddFile(Item("b"), -1);
  zone->AddFile(Item("a"), 0);
  zone->AddFile(Item("c"), 2);  // the count: appends
  EXPECT_EQ(Names(), (QStringList{"a", "b", "c"}));
  // With three files the indexes 0 to 3 are accepted, 3 meaning append; 4 is the first one
  // refused.
  EXPECT_THROW(zone->AddFile(Item("d"), 4), fw::OutOfBoundsException);
  EXPECT_EQ(Names(), (QStringList{"a", "b", "c"})) << "unchanged";
  // Unlike AddFile, File and RemoveFile do not throw outside the list: File answers nothing and
  // RemoveFile leaves the list as it is.
  EXPECT_FALSE(zone->File(-1));
  EXPECT_FALSE(zone->File(3));
  zone->RemoveFile(-1);
  zone->RemoveFile(3);
  EXPECT_EQ(zone->LastFileIndex(), 2);
  zone->RemoveFile(1);
  EXPECT_EQ(Names(), (QStringList{"a", "c"}));
  zone->RemoveAllFiles();
  EXPECT_EQ(zone->LastFileIndex(), -1);
  EXPECT_EQ(drops, 0) << "list edits raise nothing";
}

// ---- The mark-up and the words ------------------------------------------------

const QString kExample =
    "Click <link>Here</link> to select a file, or drop a file directly on the icon above.\n"
    "Or click <link>here</link>!";

TEST_F(DropzoneTest, TheExampleCaptionNumbersItsLinksAndKeepsTheMarkPlain) {
  zone->Width(2000);  // no wrapping: two message lines, one per caption line
  zone->Caption(kExample);
  const auto& Here = Word("Here");
  const auto& here = Word("here");
  const auto& bang = Word("!");
  EXPECT_TRUE(Here.inLink);
  EXPECT_EQ(Here.linkIndex, 0);
  EXPECT_EQ(here.linkIndex, 1);
  EXPECT_FALSE(bang.inLink);
  EXPECT_EQ(bang.linkIndex, -1);
  EXPECT_EQ(Word("Click").line, 0);
  EXPECT_EQ(Word("Or").line, 1) << "the second caption line starts a new line";
  EXPECT_EQ(bang.line, 1);
  // A word's width includes the space after it, so the next word starts at the plain sum, and "!"
  // stands a space away although the caption has none before it.
  EXPECT_DOUBLE_EQ(bang.x, here.x + here.width) << "one measured space after the link word";
  EXPECT_FALSE(Word("to").inLink);
}

// links and lines hold one entry for each word in caption order, so comparing them also checks how
// many words there are.
struct MarkupCase {
  const char* name;
  const char* caption;
  std::vector<int> links;  // each word's link number, -1 plain
  std::vector<int> lines;
};

class Markup : public DropzoneTest, public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(Markup, WordsTakeTheirLinkAndLine) {
  zone->Width(2000);
  zone->Caption(GetParam().caption);
  std::vector<int> links, lines;
  for (const auto& t : zone->layout().tokens) {
    links.push_back(t.linkIndex);
    lines.push_back(t.line);
    EXPECT_EQ(t.inLink, t.linkIndex >= 0);
  }
  EXPECT_EQ(links, GetParam().links);
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Markup,
    ::testing::Values(
        MarkupCase{"AnyLetterCase", "a <LINK>b</Link> c <lInK>d</LINK>", {-1, 0, -1, 1}, {0, 0, 0, 0}},
        MarkupCase{"TagsTouchingText", "click<link>here</link>!", {-1, 0, -1}, {0, 0, 0}},
        MarkupCase{"EmptyLinkUsesItsNumber", "<link></link> a <link>b</link>", {-1, 1}, {0, 0}},
        MarkupCase{"OpenLinkRunsToTheEnd", "a <link>b\nc d", {-1, 0, 0, 0}, {0, 0, 1, 1}},
        MarkupCase{"SecondOpenStartsTheNext", "<link>a <link>b</link> c", {0, 1, -1}, {0, 0, 0}},
        MarkupCase{"StrayCloseDoesNothing", "a </link> b", {-1, -1}, {0, 0}},
        MarkupCase{"EmptyLineBetweenParts", "a\r\n\r\nb", {-1, -1}, {0, 2}},
        MarkupCase{"OldMacLineEnds", "a\rb", {-1, -1}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropzoneTest, AWordReachingTheWidthStartsANewLine) {
  zone->Caption("Wide");
  // Kept as a number and not as a token, because the next caption lays the words out anew.
  const double w = Word("Wide").width;
  zone->Caption("Wide Wide");
  // The cut-off sum plus one is greater than 2 * w whatever the fraction: with w = 30.5 the width
  // is 62 and the words end at 61.
  zone->Width(int(2 * w) + 1);  // the second word ends short of the edge
  EXPECT_EQ(Word("Wide", 1).line, 0);
  // The control is set to whole widths here, so the exact edge can be tried only when 2 * w is a
  // whole number, which depends on the font.
  if (2 * w == double(int(2 * w))) {
    zone->Width(int(2 * w));  // ends exactly on the edge: counts as reaching it
    EXPECT_EQ(Word("Wide", 1).line, 1);
  }
  zone->Width(int(w) - 2);  // wider than the control: the first word too
  EXPECT_EQ(Word("Wide").line, 1) << "the message begins with an empty line";
  EXPECT_EQ(Word("Wide", 1).line, 2);
}

// ---- Hit testing and clicks --------------------------------------------------

TEST_F(DropzoneTest, HitTestIncludesEdgesAndTheEarlierWordWinsAShared) {
  zone->Caption("<link>one</link><link>two</link> three");
  const auto& l = zone->layout();
  const auto& one = Word("one");
  const auto& two = Word("two");
  const double top = l.contentOffsetY + one.y, bottom = top + one.height;
  // The right edge of "one" is also the left edge of "two". Edges count as inside, so this x
  // belongs to both words and the order of the search decides.
  const double left = l.contentOffsetX + one.x, shared = left + one.width;
  EXPECT_EQ(zone->getLinkFromXY(left, top), 0) << "top-left corner";
  EXPECT_EQ(zone->getLinkFromXY(left, bottom), 0) << "bottom edge";
  EXPECT_EQ(zone->getLinkFromXY(left - 0.5, top + 1), -1);
  EXPECT_EQ(zone->getLinkFromXY(shared, top + 1), 0) << "the shared edge";
  EXPECT_EQ(zone->getLinkFromXY(shared + 0.5, top + 1), 1);
  EXPECT_EQ(zone->getLinkFromXY(l.contentOffsetX + two.x + two.width, top + 1), 1);
  EXPECT_EQ(zone->getLinkFromXY(Middle(Word("three")).x(), top + 1), -1) << "plain word";
  EXPECT_EQ(zone->getLinkFromXY(shared, bottom + 0.5), -1) << "below the line";
}

// LinkClick reports the link of the last pointer move, not the release point.
TEST_F(DropzoneTest, ReleaseReportsTheLinkOfTheLastMove) {
  zone->Caption(kExample);
  const QPointF onHere = Middle(Word("Here")), onPlain = Middle(Word("select"));
  // The move is what stores the link and sets the hand cursor; a press or a release stores
  // nothing, so each click below reports what the last move found.
  testinput::Hover(zone, onHere);
  EXPECT_EQ(zone->cursor().shape(), Qt::PointingHandCursor);
  testinput::Press(zone, onHere);
  testinput::Release(zone, onPlain);  // no move reported in between
  EXPECT_EQ(clicks, std::vector<int>{0});
  testinput::Hover(zone, Middle(Word("here")));
  // The click lands on link 0, yet 1 is reported, because the last move was over the second link.
  testinput::Click(zone, onHere);
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
  testinput::Hover(zone, onPlain);
  EXPECT_EQ(zone->cursor().shape(), Qt::ArrowCursor);
  testinput::Click(zone, onHere);
  EXPECT_EQ(clicks.size(), 2u) << "last moved over plain text";
  testinput::Hover(zone, onHere);
  // Leaving forgets the stored link, so a click without a new move has nothing to report.
  testinput::Leave(zone);
  testinput::Click(zone, onHere);
  EXPECT_EQ(clicks.size(), 2u) << "the pointer left";

  // Enabling the zone again brings no link back: with no move over one since then, a press and
  // release on "Here" stay silent.
  zone->Enabled(false);
  testinput::Hover(zone, onPlain);
  zone->Enabled(true);
  testinput::Press(zone, onHere);
  testinput::Release(zone, onHere);
  EXPECT_EQ(clicks.size(), 2u);
}

// ---- Colours -------------------------------------------------------------------

struct ColourCase {
  const char* name;
  bool custom;
  bool enabled;
  bool dragOver;
};

class Colours : public DropzoneTest, public ::testing::WithParamInterface<ColourCase> {
 protected:
  // Whether any pixel inside the word's box has exactly the colour (stems
  // of a large font cover whole pixels).
  bool WordHas(const QImage& image, const Zone::Token& t, Color c) {
    // Layout positions are used as pixel positions without scaling, so the image has to be
    // rendered at scale 1.
    const auto& l = zone->layout();
    for (int y = int(l.contentOffsetY + t.y); y < int(l.contentOffsetY + t.y + t.height); ++y)
      for (int x = int(l.contentOffsetX + t.x); x < int(l.contentOffsetX + t.x + t.width); ++x)
        if (image.pixelColor(x, y) == c.ToQColor()) return true;
    return false;
  }
};

TEST_P(Colours, WordsAndIconTakeTheRuleColours) {
  const ColourCase& c = GetParam();
  namespace SA = KestovaColors::SystemAware;
  const Color red = Color::RGB(220, 0, 0), green = Color::RGB(0, 150, 0), blue = Color::RGB(0, 0, 220);
  // Leaves room for the icon above a message set in a large font; without an icon there would be
  // no pixel to sample for its colour.
  zone->Height(300);
  zone->TextSize(40);
  zone->TextFont("System");
  zone->Caption("HHH <link>HHH</link>");
  zone->CustomColors(c.custom);
  zone->TextColor(red);
  zone->LinkColor(green);
  zone->IconColor(blue);
  zone->Enabled(c.enabled);
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/f")});
  if (c.dragOver) testdrop::Enter(zone, files);

  // Custom colours win over the disabled state: CustomDisabled still expects red words and a green
  // link, while DefaultDisabled expects the greys.
  const Color text = c.custom ? red : c.enabled ? Color::RGB(0, 0, 0) : Color::RGB(0xD3, 0xD3, 0xD3);
  const Color link = c.custom ? green : c.enabled ? SA::TextLink() : SA::TextControlDisabled();
  const Color iconWhileDragged = c.custom ? blue : c.enabled ? SA::TextLinkHover() : SA::TextControlDisabled();
  // A drag over a disabled zone leaves the icon as it was.
  const Color icon = c.dragOver && (c.enabled || c.custom) ? iconWhileDragged : text;

  const QImage image = Render(zone, 1);
  EXPECT_TRUE(WordHas(image, Word("HHH"), text));
  EXPECT_TRUE(WordHas(image, Word("HHH", 1), link));
  // Where both rules give the same colour, this check would contradict the first one above, so it
  // is left out then.
  if (text != link) {
    EXPECT_FALSE(WordHas(image, Word("HHH"), link));
  }
  const auto& l = zone->layout();
  ASSERT_GT(l.iconWidth, 0);
  // The middle of the arrow's shaft.
  EXPECT_EQ(image.pixelColor(int(l.iconX + l.iconWidth / 2), int(l.iconY + l.iconHeight * 0.4)), icon.ToQColor());
  // Ends the drag while the mime data, a local of this test, still exists.
  if (c.dragOver) testdrop::Leave(zone);
}

INSTANTIATE_TEST_SUITE_P(Table, Colours,
                         ::testing::Values(ColourCase{"Default", false, true, false},
                                           ColourCase{"DefaultDragged", false, true, true},
                                           ColourCase{"DefaultDisabled", false, false, false},
                                           ColourCase{"DefaultDisabledDragged", false, false, true},
                                           ColourCase{"Custom", true, true, false},
                                           ColourCase{"CustomDragged", true, true, true},
                                           ColourCase{"CustomDisabled", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The icon -----------------------------------------------------------------

class IconScale : public DropzoneTest, public ::testing::WithParamInterface<double> {};

// With no message the icon is min(W, H - 20 s) high and 1/1.25 of that
// wide, centred, its top 20 pixels down at any scale; the arrow's shaft
// spans 3/8-5/8 across and 2/9-5/9 down, its head (1/4,1/2) (3/4,1/2)
// (1/2,5/6); the frame is solid at the top and dashed down the sides.
TEST_P(IconScale, TheIconLandsOnItsPixels) {
  const double s = GetParam();
  zone->Width(200);
  zone->Height(300);
  // With custom colours on and no drag, the icon is drawn in the text colour, so every sample is
  // compared with this one ink.
  zone->CustomColors(true);
  const Color ink = Color::RGB(0, 0, 200);
  zone->TextColor(ink);
  const QImage image = Render(zone, s);
  ASSERT_EQ(image.size(), QSize(int(200 * s), int(300 * s)));
  const int W = image.width(), H = image.height();
  // At scale 1 the image is 200 by 300: IH = min(200, 280) = 200, IW = 160 and left = 100 - 80 =
  // 20. At scale 2 it is 400 by 600, which gives 400, 320 and 40, while top stays at 20.
  const int IH = std::min(W, int(H - 20 * s)), IW = int(IH / 1.25);
  const int left = W / 2 - IW / 2, top = 20;
  // Takes fractions of the icon's box, so the same samples serve both scales: at scale 1, (0.5,
  // 0.38) is the pixel (100, 96).
  const auto at = [&](double fx, double fy) {
    return image.pixelColor(left + int(fx * IW), top + int(fy * IH)) == ink.ToQColor();
  };
  EXPECT_TRUE(image.pixelColor(W / 2, top) == ink.ToQColor()) << "top row";
  EXPECT_FALSE(image.pixelColor(W / 2, top - 1) == ink.ToQColor()) << "above the top";
  EXPECT_TRUE(at(0.5, 0.38)) << "shaft middle";
  EXPECT_TRUE(at(0.39, 0.25) && at(0.61, 0.25) && at(0.39, 0.54)) << "inside the shaft's corners";
  EXPECT_FALSE(at(0.36, 0.38) || at(0.64, 0.38)) << "beside the shaft";
  EXPECT_FALSE(at(0.5, 0.20)) << "above the shaft";
  EXPECT_TRUE(at(0.27, 0.505) && at(0.73, 0.505) && at(0.5, 0.82)) << "near the head's corners";
  EXPECT_FALSE(at(0.30, 0.75) || at(0.5, 0.85)) << "outside the head";
  // D is a twentieth of the icon's shorter side: 8 at scale 1 and 16 at scale 2. Sampling D / 2
  // inside the edge keeps the points within the frame's line. Down the left side at scale 1, 64
  // pixels below the top falls on a dash and 32 on a gap.
  const double D = 0.05 * std::min(IW, IH);
  EXPECT_TRUE(at(0.5, D / 2 / IH)) << "solid top edge";
  EXPECT_TRUE(image.pixelColor(left + int(D / 2), top + int(8 * D)) == ink.ToQColor()) << "a dash";
  EXPECT_FALSE(image.pixelColor(left + int(D / 2), top + int(4 * D)) == ink.ToQColor()) << "a gap";
  EXPECT_FALSE(image.pixelColor(left + IW + 1, top + int(8 * D)) == ink.ToQColor()) << "right of the icon";
}

INSTANTIATE_TEST_SUITE_P(Scales, IconScale, ::testing::Values(1.0, 2.0));

TEST_F(DropzoneTest, TheIconTakesWhatTheMessageLeaves) {
  zone->Caption("Drop files here");
  zone->TextSize(14);
  const auto& l = zone->layout();
  ASSERT_GT(l.messageHeight, 0);
  EXPECT_EQ(l.contentOffsetY, 200 - l.messageHeight) << "the message sits at the bottom";
  // The message and the 20 above the icon come off the height of 200, and the width of 300 is the
  // cap. A message 34 high would leave an icon 146 high.
  EXPECT_EQ(l.iconHeight, std::min(300, 200 - l.messageHeight - 20));
  // The exact limit: 20 for the gap and the message's own height leave 0 for the icon.
  zone->Height(20 + l.messageHeight);
  EXPECT_EQ(zone->layout().iconHeight, 0) << "no room, no icon";
}

// Nothing here fits in a pixel: those parts are left out and the paint
// goes on (the fixture fails on any exception).
TEST_F(DropzoneTest, PaintsWithNothingToDraw) {
  // Only tags and spaces, in mixed letter case, so no word comes out and there is no text to
  // measure or draw.
  zone->Caption("<link></link> <LINK> </link>");
  EXPECT_TRUE(zone->layout().tokens.empty());
  Render(zone, 1);
  Render(zone, 2);
  zone->Caption("");
  // 21 - 20 leaves a height of 1, and 1 / 1.25 = 0.8 is cut to a width of 0.
  zone->Height(21);  // an icon 1 pixel high would be 0 wide
  EXPECT_EQ(zone->layout().iconWidth, 0);
  Render(zone, 1);
  // A height of 1 less the gap of 20 is negative, and the paint has to get through that at both
  // scales as well.
  zone->Width(1);
  zone->Height(1);
  Render(zone, 1);
  Render(zone, 2);
}

}  // namespace
