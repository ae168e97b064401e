// The product card: ribbon choice, tooltip, icon text, icon cache (hit,
// miss, one documentation row, no lookup at every paint after a failure),
// the ribbon shape, its height known when it is made, and its pixels at
// scale factors 1 and 2.

#include "HomeTestSupport.h"

#include "app/home/HomeLinks.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Shapes.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>

using hometest::HomeFixture;

namespace {

// Builds a row in memory with the five columns the tests set. The icon comes before the
// documentation address, so a test that wants an address must spell out an icon text too.
fw::Ref<fw::DatabaseRow> productRow(const QString& name, double added, double updated,
                                    const QString& icon = QStringLiteral("fa-solid fa-star"), const QString& docs = {}) {
  auto r = fw::New<fw::DatabaseRow>();
  r->Column(QStringLiteral("name"), name);
  r->Column(QStringLiteral("icon"), icon);
  r->Column(QStringLiteral("release_added"), added);
  r->Column(QStringLiteral("release_updated"), updated);
  r->Column(QStringLiteral("documentation_url"), docs);
  return r;
}

// A card on a window of its own, painted once.
struct PaintedCard {
  // The card sits at 0, 0 of the window, so pixel positions in a painted picture are card
  // positions as well. The window is a little larger than the card needs.
  explicit PaintedCard(const fw::Ref<fw::DatabaseRow>& row) : window(new fw::DesktopWindow) {
    window->Width(220);
    window->Height(140);
    card = new HomeCard(row);
    card->EmbedWithin(window, 0, 0);
  }
  // Only the window is deleted here, so a test must not use the raw card pointer once this struct
  // is gone. The QPointer turns null if the window goes earlier, and deleting null does nothing.
  ~PaintedCard() { delete window.data(); }
  // Each call draws the whole window into a new picture at once, without waiting for the event
  // loop. A test can therefore count paints exactly and compare pictures taken before and after a
  // change.
  fw::Ref<fw::Picture> paint() {
    auto picture = fw::New<fw::Picture>(window->Width(), window->Height());
    window->DrawInto(picture->Graphics(), 0, 0);
    return picture;
  }
  QPointer<fw::DesktopWindow> window;
  HomeCard* card;
};

// A one-colour square whose size and colour act as a marker: the tests store squares of 4, 5 or 8,
// while freshly rendered icons measure 32 (product) and 14 (documentation), so the width tells
// where a picture came from.
fw::Ref<fw::Picture> solidPicture(int size, fw::Color color) {
  auto p = fw::New<fw::Picture>(size, size);
  p->Graphics().DrawingColor(color);
  p->Graphics().FillRectangle(0, 0, size, size);
  return p;
}

}  // namespace

// ---- Ribbon choice and tooltip ------------------------------------------------------

struct RibbonCase {
  // Release numbers may carry a fraction; 0 in the second one stands for a product that was not
  // updated.
  double added, updated;
  HomeCard::RibbonTypes expected;
};

class RibbonTable : public testing::TestWithParam<RibbonCase> {};

TEST_P(RibbonTable, TheRibbonFollowsTheReleasesWithinFourOfTheCurrentOne) {
  // With 73 as the current release the limit is 69, itself included: 69 gives New and 68.99 gives
  // None. The two numbers are judged apart, so 70 with an update at 68.9 is still New, and 50 with
  // an update at 69.5 is Updated.
  EXPECT_EQ(HomeCard::RibbonFor(GetParam().added, GetParam().updated, 73), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Releases, RibbonTable,
                         testing::Values(RibbonCase{50, 69.5, HomeCard::RibbonTypes::Updated},
                                         RibbonCase{70, 68.9, HomeCard::RibbonTypes::New},
                                         RibbonCase{68, 0, HomeCard::RibbonTypes::None},
                                         RibbonCase{72, 73, HomeCard::RibbonTypes::Updated},  // both: updated
                                         RibbonCase{69, 0, HomeCard::RibbonTypes::New},
                                         RibbonCase{68.99, 0, HomeCard::RibbonTypes::None}));

TEST_F(HomeFixture, TheTooltipListsTheReleasesAndTheDocumentation) {
  HomeCard a(productRow(QStringLiteral("A"), 72.5, 73));
  // Releases are written with one decimal, so 73 reads 73.0.
  EXPECT_EQ(a.TooltipText(), "Added in Release 72.5\nLast updated in Release 73.0");
  HomeCard b(productRow(QStringLiteral("B"), 0, 0, QStringLiteral("star"), QStringLiteral("https://example.com/b")));
  // An added release of 0 reads as 1.0, an updated release of 0 drops its line, and a
  // documentation address adds the last line.
  EXPECT_EQ(b.TooltipText(), "Added in Release 1.0\nDocumentation Available Online");
  EXPECT_EQ(b.Type(), HomeCard::RibbonTypes::None);
}

TEST_F(HomeFixture, ACardWithoutARowOrANameColumnIsAnError) {
  // The card is declared inside the macro because the constructor itself has to throw.
  EXPECT_THROW(HomeCard card(nullptr), fw::NilObjectException);
  auto r = fw::New<fw::DatabaseRow>();
  // This row has an icon but no name column, which must fail just as a missing row does.
  r->Column(QStringLiteral("icon"), QStringLiteral("star"));
  EXPECT_THROW(HomeCard card(r), fw::NilObjectException);
}

// ---- Icon text --------------------------------------------------------------------------

struct IconTextCase {
  const char* text;
  // When this is false, the style and name of the case are fillers and are not compared.
  bool parsed;
  KestovaFontAwesome::IconTypes style;
  const char* name;
};

class IconTextTable : public testing::TestWithParam<IconTextCase> {};

TEST_P(IconTextTable, TheFirstFieldNamesTheStyleAndTheSecondTheIcon) {
  int64_t style = -1;
  QString name;
  EXPECT_EQ(HomeCard::ParseIconText(QString::fromUtf8(GetParam().text), style, name), GetParam().parsed);
  // After a failed parse the two output arguments carry no promise, so they are not looked at.
  if (!GetParam().parsed) return;
  EXPECT_EQ(style, int64_t(GetParam().style));
  EXPECT_EQ(name, QString::fromUtf8(GetParam().name));
}

using IT = KestovaFontAwesome::IconTypes;
// A text without a space is taken whole as the name with the Regular style, so "fas" alone is an
// icon called "fas" and not a Solid one. Fields are split at each single space: two spaces make
// the second field empty, which still counts as parsed. Style words ignore case, a third field is
// ignored, and only the empty text is refused.
INSTANTIATE_TEST_SUITE_P(Texts, IconTextTable,
                         testing::Values(IconTextCase{"fas fa-star", true, IT::Solid, "fa-star"},
                                         IconTextCase{"fa-solid star", true, IT::Solid, "star"},
                                         IconTextCase{"FAB fa-github", true, IT::Brands, "fa-github"},
                                         IconTextCase{"far fa-star", true, IT::Regular, "fa-star"},
                                         IconTextCase{"star", true, IT::Regular, "star"},
                                         IconTextCase{"fas fa-star extra", true, IT::Solid, "fa-star"},
                                         IconTextCase{"fas  fa-star", true, IT::Solid, ""},
                                         IconTextCase{"fas", true, IT::Regular, "fas"},
                                         IconTextCase{"", false, IT::Regular, ""}));

// ---- Icon cache -------------------------------------------------------------------------

TEST_F(HomeFixture, ACacheHitTakesTheStoredPicturesAndWritesNothing) {
  // Three different colours, so that a mix-up of the idle, hover and documentation pictures shows
  // in the pixel checks.
  const fw::Color idle = fw::Color::RGB(10, 200, 30), hover = fw::Color::RGB(200, 10, 30),
                  docs = fw::Color::RGB(1, 2, 3);
  // The product's row is keyed by its name, and the pictures are stored as encoded data. The rows
  // must exist before the card is made, or it would miss the cache.
  db().ExecuteSQL(QStringLiteral("INSERT INTO icons (identifier, idle, hover) VALUES (?,?,?);"),
                  {fw::SQLValue(QStringLiteral("Cached")), fw::SQLValue(solidPicture(8, idle)->ToData()),
                   fw::SQLValue(solidPicture(8, hover)->ToData())});
  // The encoded bytes are kept so that the row can be compared byte for byte at the end.
  const QByteArray docsData = solidPicture(5, docs)->ToData();
  db().ExecuteSQL(QStringLiteral("INSERT INTO icons (identifier, idle, hover) VALUES (?,?,?);"),
                  {fw::SQLValue(QStringLiteral("internal_documentation")), fw::SQLValue(docsData),
                   fw::SQLValue(docsData)});

  PaintedCard c(productRow(QStringLiteral("Cached"), 50, 0));
  c.paint();
  ASSERT_TRUE(c.card->Icon());
  EXPECT_EQ(c.card->Icon()->Width(), 8) << "a cached picture keeps its own size";
  EXPECT_EQ(c.card->Icon()->RGBSurface()->Pixel(4, 4), idle);
  EXPECT_EQ(c.card->IconHover()->RGBSurface()->Pixel(4, 4), hover);
  ASSERT_TRUE(HomeCard::DocsIcon());
  EXPECT_EQ(HomeCard::DocsIcon()->RGBSurface()->Pixel(2, 2), docs);
  // The stored 5-point picture differs from what a card would render. Finding the same bytes
  // afterwards shows that a hit neither rendered the documentation icon nor replaced its row.
  const fw::Ref<fw::RowSet> stored = db().SelectSQL(QStringLiteral("SELECT idle FROM icons WHERE identifier = ?;"),
                                                    QStringLiteral("internal_documentation"));
  EXPECT_EQ(stored->Column(QStringLiteral("idle"))->BlobValue(), docsData) << "nothing rendered or written";
}

TEST_F(HomeFixture, ACacheMissRendersTheIconsAndKeepsOneDocumentationRow) {
  // The test depends on an empty cache; a row left here would turn the misses below into something
  // else.
  ASSERT_EQ(iconRows(QStringLiteral("internal_documentation")), 0);
  // Several cards, since one alone could not show that the second and third leave the shared row
  // as it is.
  for (const char* name : {"First", "Second", "Third"}) {
    PaintedCard c(productRow(QString::fromLatin1(name), 50, 0));
    c.paint();
    ASSERT_TRUE(c.card->Icon()) << name;
    EXPECT_EQ(c.card->Icon()->Width(), 32);
    ASSERT_TRUE(c.card->IconHover());
    EXPECT_EQ(iconRows(QString::fromLatin1(name)), 0) << "product rows are never written";
  }
  ASSERT_TRUE(HomeCard::DocsIcon());
  EXPECT_EQ(HomeCard::DocsIcon()->Width(), 14);
  EXPECT_EQ(iconRows(QStringLiteral("internal_documentation")), 1);
}

// Every visible card renders the shared documentation icon, but one commit
// per run is enough: the row is the same for all. A later run finds the row
// it would write already there and leaves it; a row that differs is written
// again, once. A trigger of this connection counts the row's writes.
TEST_F(HomeFixture, OpeningTheMainWindowWritesTheDocumentationRowOncePerRun) {
  // Temporary tables and triggers belong to this connection, so the main database file keeps its
  // schema.
  db().ExecuteSQL(QStringLiteral("CREATE TEMP TABLE docs_writes (n INTEGER);"));
  // The trigger fires on inserts only. The test's own UPDATE further down is therefore not
  // counted, and any rise in the count comes from a card writing the row.
  db().ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER count_docs_writes AFTER INSERT ON main.icons "
                                 "WHEN NEW.identifier = 'internal_documentation' "
                                 "BEGIN INSERT INTO docs_writes VALUES (1); END;"));
  const auto writes = [this] {
    return db()
        .SelectSQL(QStringLiteral("SELECT COUNT(*) AS n FROM docs_writes;"))
        ->Column(QStringLiteral("n"))
        ->IntegerValue();
  };
  windowMain* w = openMain();
  QApplication::processEvents();
  draw(*w);
  // Without a good number of cards, a single write would prove nothing about sharing; the painted
  // count below guards the same point for rendered icons.
  ASSERT_GT(w->visibleCards().size(), 10u);
  int painted = 0;
  for (const QPointer<HomeCard>& card : w->visibleCards())
    if (card && card->Icon()) ++painted;
  ASSERT_GT(painted, 1) << "several cards rendered their icons, and with them the documentation icon";
  EXPECT_EQ(writes(), 1);
  EXPECT_EQ(iconRows(QStringLiteral("internal_documentation")), 1);

  openMain();  // a second window of the same run writes nothing more
  EXPECT_EQ(writes(), 1);

  const auto storedIdle = [this] {
    return db()
        .SelectSQL(QStringLiteral("SELECT idle FROM icons WHERE identifier = ?;"),
                   QStringLiteral("internal_documentation"))
        ->Column(QStringLiteral("idle"))
        ->BlobValue();
  };
  const QByteArray written = storedIdle();
  // Drops the icon shared by all cards, as a restart would, while the database keeps its row. The
  // next window renders again, finds equal data and leaves the count at 1.
  HomeCard::ResetSharedIcons();  // a new run: the row holds what it renders
  openMain();
  EXPECT_EQ(writes(), 1);

  // A row from another rendering (another size, say) is replaced, once.
  const QByteArray other = solidPicture(4, fw::Color::RGB(9, 9, 9))->ToData();
  db().ExecuteSQL(QStringLiteral("UPDATE icons SET idle = ? WHERE identifier = ?;"),
                  {fw::SQLValue(other), fw::SQLValue(QStringLiteral("internal_documentation"))});
  // Needed again, because within one run the changed row would not be written a second time.
  HomeCard::ResetSharedIcons();
  openMain();
  EXPECT_EQ(writes(), 2);
  // The rendering is repeatable to the byte, which the comparison with the stored row relies on:
  // otherwise each run would write again.
  EXPECT_EQ(storedIdle(), written);
  EXPECT_EQ(iconRows(QStringLiteral("internal_documentation")), 1);
}

TEST_F(HomeFixture, ACardWhoseIconCannotBeRenderedDoesNotLookItUpAtEveryPaint) {
  // The text parses well, as Solid and a name, but no such icon exists, so it is the rendering
  // that fails.
  PaintedCard c(productRow(QStringLiteral("Broken"), 50, 0, QStringLiteral("fas fa-no-such-icon")));
  c.paint();
  EXPECT_FALSE(c.card->Icon());
  EXPECT_EQ(iconRows(QStringLiteral("internal_documentation")), 0) << "the failed step writes nothing";

  // Were the cache looked up again, this row would now give the card its icon.
  const QByteArray data = solidPicture(4, fw::Color::RGB(9, 9, 9))->ToData();
  for (const char* id : {"Broken", "internal_documentation"})
    db().ExecuteSQL(QStringLiteral("INSERT INTO icons (identifier, idle, hover) VALUES (?,?,?);"),
                    {fw::SQLValue(QString::fromLatin1(id)), fw::SQLValue(data), fw::SQLValue(data)});
  c.paint();
  c.paint();
  EXPECT_FALSE(c.card->Icon());

  // Setting the text clears the remembered failure and looks up at once, with no paint in between.
  c.card->ProductIcon(QStringLiteral("fas fa-star"));  // a new icon text looks again
  ASSERT_TRUE(c.card->Icon());
  // Width 4 means the picture came from the row inserted above; a rendered one would be 32 wide.
  EXPECT_EQ(c.card->Icon()->Width(), 4);
}

// ---- Ribbon shape -------------------------------------------------------------------------

TEST(HomeCardRibbon, ABandTwoStripesAndTheLabelOrNothingForNone) {
  // For None the result is an empty reference rather than an empty group, so callers must test it
  // before use.
  EXPECT_FALSE(HomeCard::drawRibbon_shape(HomeCard::RibbonTypes::None, 50, 18, 1));
  for (auto [type, label, colour] : {std::tuple{HomeCard::RibbonTypes::New, "New!", fw::Color::RGB(0xDC, 0x35, 0x45)},
                                     std::tuple{HomeCard::RibbonTypes::Updated, "Updated!",
                                                fw::Color::RGB(0x19, 0x87, 0x54)}}) {
    const fw::Ref<fw::Group2D> g = HomeCard::drawRibbon_shape(type, 50, 18, 2);
    // The order is fixed: the band at 0, the stripes at 1 and 2, the label at 3. Later items are
    // drawn over earlier ones, so the band has to come first.
    ASSERT_EQ(g->Count(), 4);
    auto band = std::dynamic_pointer_cast<fw::RectShape>(g->Item(0).shared());
    ASSERT_TRUE(band);
    EXPECT_EQ(band->FillColor(), colour);
    // X and Y give the centre of the shape: a ribbon of 50 by 18 has its band at 25, 9.
    EXPECT_EQ(band->X(), 25);
    EXPECT_EQ(band->Y(), 9);
    auto lower = std::dynamic_pointer_cast<fw::RectShape>(g->Item(2).shared());
    ASSERT_TRUE(lower);
    // Also a centre: with a height of 2 the stripe covers 15 to 17, one unit above the band's
    // lower edge at 18.
    EXPECT_EQ(lower->Y(), 16);
    EXPECT_EQ(lower->Height(), 2) << "stripes are as high as the scale factor";
    auto text = std::dynamic_pointer_cast<fw::TextShape>(g->Item(3).shared());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), QString::fromLatin1(label));
    EXPECT_EQ(text->FontSize(), 10);
  }
}

// ---- Height and hover -----------------------------------------------------------------------

// 8 above the icon, the 32-point icon, 2 below it, the name's line, 8 below.
int expectedHeight() {
  // The picture is never drawn on; it only lends its font metrics. The text height depends on the
  // fonts of the machine, so it is measured instead of written as a number.
  auto probe = fw::New<fw::Picture>(1, 1);
  probe->Graphics().FontSize(16);
  // 42 is 8 + 32 + 2. The fraction is cut off, not rounded: a text height of 19.5 gives 69.
  return int(42 + probe->Graphics().TextHeight() + 8);
}

TEST_F(HomeFixture, TheCardHasItsFinalHeightWhenMadeAndAPaintKeepsIt) {
  PaintedCard c(productRow(QStringLiteral("Sized"), 50, 0));
  EXPECT_EQ(c.card->Height(), expectedHeight()) << "before any paint";
  // The canvas is one unit lower than the card that holds it.
  EXPECT_EQ(c.card->canvasProductCard()->Height(), expectedHeight() - 1);
  int resizes = 0;
  // Set after the card was made, so the count covers only what the paints cause.
  c.card->Resized = [&] { ++resizes; };
  c.paint();
  c.paint();
  // Runs queued events too, so a resize put off until after the paint would still be counted.
  QApplication::processEvents();
  EXPECT_EQ(c.card->Height(), expectedHeight());
  EXPECT_EQ(resizes, 0);
}

TEST_F(HomeFixture, AHeightSetFromOutsideGivesWayToTheContentsAfterThePaint) {
  PaintedCard c(productRow(QStringLiteral("Sized"), 50, 0));
  // The paint must bring back the fitted height, whatever was set before.
  c.card->Height(71);
  c.paint();
  EXPECT_EQ(c.card->Height(), expectedHeight());
}

TEST_F(HomeFixture, TheIconRowIsKeptWhileTheIconIsMissingAndANameChangeRefitsTheHeight) {
  // The icon cannot be rendered: the card keeps its shape all the same.
  PaintedCard broken(productRow(QStringLiteral("Broken"), 50, 0, QStringLiteral("fas fa-no-such-icon")));
  broken.paint();
  EXPECT_FALSE(broken.card->Icon());
  EXPECT_EQ(broken.card->Height(), expectedHeight());
  // A card that names no icon (and has none cached) has no icon row.
  PaintedCard plain(productRow(QStringLiteral("Plain"), 50, 0, QString()));
  // The icon row takes 34: the icon's 32 and the gap of 2 below it.
  EXPECT_EQ(plain.card->Height(), expectedHeight() - 34);
  plain.card->ProductName(QString());
  // Without a name, its line and the 8 below it go as well, which leaves just the 8 at the top.
  // The height follows the setter directly; this card is never painted.
  EXPECT_EQ(plain.card->Height(), 8);
}

TEST_F(HomeFixture, ANewIconTextReplacesTheRenderedPictures) {
  PaintedCard c(productRow(QStringLiteral("Changing"), 50, 0, QStringLiteral("fas fa-star")));
  c.paint();
  ASSERT_TRUE(c.card->Icon());
  // Kept as an image because the card's own picture is replaced next; QImage then compares the
  // pixels.
  const QImage star = c.card->Icon()->ToQImage();
  c.card->ProductIcon(QStringLiteral("fas fa-house"));
  ASSERT_TRUE(c.card->Icon());
  EXPECT_NE(c.card->Icon()->ToQImage(), star);
}

TEST_F(HomeFixture, HoverTurnsTheFaceBlueAndLeavingTurnsItWhite) {
  PaintedCard c(productRow(QStringLiteral("Hover"), 50, 0));
  // The point 20, 60 must lie on the bare face, clear of the icon and the name, or the colour
  // checks would read something else.
  EXPECT_EQ(c.paint()->RGBSurface()->Pixel(20, 60), fw::Color::RGB(0xFF, 0xFF, 0xFF));
  c.card->canvasProductCard()->MouseEnter();
  EXPECT_TRUE(c.card->IsHover());
  EXPECT_EQ(c.paint()->RGBSurface()->Pixel(20, 60), fw::Color::RGB(0x00, 0x7C, 0xFB));
  c.card->canvasProductCard()->MouseExit();
  EXPECT_EQ(c.paint()->RGBSurface()->Pixel(20, 60), fw::Color::RGB(0xFF, 0xFF, 0xFF));
}

TEST_F(HomeFixture, AClickOnTheDocumentationIconOpensItsAddressAndOnePointOutsidePressesTheCard) {
  std::vector<QString> opened;
  // The opener is shared by the whole program. Recording the addresses here also keeps the test
  // from starting a browser.
  HomeLinks::Opener previous = HomeLinks::SetOpener([&](const QString& a) { opened.push_back(a); });
  PaintedCard c(productRow(QStringLiteral("Docs"), 50, 0, QStringLiteral("fas fa-star"),
                           QStringLiteral("https://example.com/docs/docs")));
  int presses = 0;
  c.card->Pressed = [&](HomeCard*) { ++presses; };
  // No paint first: the hit rectangle comes from the layout.
  ASSERT_TRUE(c.card->DocumentationBounds());
  // A copy, so the same rectangle can still be used after the address is changed below.
  const fw::Rect r = *c.card->DocumentationBounds();
  EXPECT_EQ(r.Left, 200 - 18);
  // The far corner, left plus width and top plus height, still counts as inside the icon.
  fw::Point edge(r.Left + r.Width, r.Top + r.Height);
  c.card->canvasProductCard()->PointerPress(edge, KestovaUIControl::MouseButtons::Left);
  EXPECT_EQ(opened, std::vector<QString>{"https://example.com/docs/docs"});
  EXPECT_EQ(presses, 0);
  // One point to the left of the icon the click belongs to the card, so it is pressed and no
  // address is opened.
  fw::Point outside(r.Left - 1, r.Top);
  c.card->canvasProductCard()->PointerPress(outside, KestovaUIControl::MouseButtons::Left);
  EXPECT_EQ(presses, 1);

  // An address that is not a web address is never handed on.
  c.card->DocumentationURL(QStringLiteral("file:///etc/passwd"));
  fw::Point inside(r.Left + 2, r.Top + 2);
  c.card->canvasProductCard()->PointerPress(inside, KestovaUIControl::MouseButtons::Left);
  // Both counts stay at 1: the refused address is not opened, and the click on the icon does not
  // turn into a press of the card either.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(presses, 1);
  // Put back because the recording opener refers to a local vector that ends with this test.
  HomeLinks::SetOpener(std::move(previous));
}

// The hover picture is rendered at the first hover, not with the idle one:
// the hovered card must still show exactly the white rendering of its icon.
TEST_F(HomeFixture, TheFirstHoverShowsTheWhiteRenderingOfTheIcon) {
  PaintedCard c(productRow(QStringLiteral("LateHover"), 50, 0, QStringLiteral("fas fa-star")));
  // Painting before the hover makes sure the idle picture already exists, which is the case where
  // the hover picture has to be made late.
  c.paint();
  ASSERT_TRUE(c.card->Icon());
  c.card->canvasProductCard()->MouseEnter();
  const QImage hovered = c.paint()->ToQImage();

  const fw::Ref<fw::Picture> white = KestovaFontAwesome::Render(
      KestovaFontAwesome::IconTypes::Solid, QStringLiteral("fa-star"),
      fw::New<fw::ColorGroup>(fw::Color::RGB(0xFF, 0xFF, 0xFF)), 32, 32);
  ASSERT_TRUE(white);
  // Built by the same steps as the card: the blue hover face first, then the white icon over it.
  // The soft edges of the icon blend with the blue, so comparing with the bare white picture would
  // not do.
  auto expected = fw::New<fw::Picture>(32, 32);
  expected->Graphics().DrawingColor(fw::Color::RGB(0x00, 0x7C, 0xFB));
  expected->Graphics().FillRectangle(0, 0, 32, 32);
  expected->Graphics().DrawPicture(white, 0, 0, 32, 32, 0, 0, 32, 32);
  // Cuts out the icon's square, centred across the card and 8 below its top. Both sides are
  // converted to one format because QImage equality also depends on the format.
  const QImage square = hovered.copy((HomeCard::kWidth - 32) / 2, 8, 32, 32).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(square, expected->ToQImage().convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(c.card->IconHover()->ToQImage(), white->ToQImage());
}
