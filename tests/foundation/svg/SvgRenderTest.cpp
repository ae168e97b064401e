// Whole documents rendered and checked by their pixels: where shapes land,
// what paints them (colour, opacity, gradient, stroke width, fill rule), how
// groups, references and style sheets combine, text and images, and how the
// root's viewBox, width and height size the picture.

#include "foundation/svg/KestovaSVG.h"
#include "foundation/svg/KestovaSVGTolmar.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"
#include "framework/values/XML.h"

#include <gtest/gtest.h>

namespace {

namespace T = KestovaSVGTolmar;
using svgtest::clear;
using svgtest::opaque;
using svgtest::pixel;
using svgtest::render;

void expectRGB(int r, int g, int b, fw::Color c, int tolerance = 0) {
  EXPECT_NEAR(r, c.Red(), tolerance);
  EXPECT_NEAR(g, c.Green(), tolerance);
  EXPECT_NEAR(b, c.Blue(), tolerance);
}

// ---- Shapes and paint -----------------------------------------------------------------------

TEST(RenderShapes, RedRectIsRedWhereItIsAndClearElsewhere) {
  const auto p = render(QStringLiteral(R"(<rect x="5" y="5" width="10" height="10" fill="red"/>)"));
  ASSERT_TRUE(p);
  ASSERT_EQ(20, p->Width());
  for (auto [x, y] : {std::pair{5, 5}, {10, 10}, {14, 14}}) {
    EXPECT_TRUE(opaque(pixel(p, x, y))) << x << "," << y;
    expectRGB(255, 0, 0, pixel(p, x, y));
  }
  for (auto [x, y] : {std::pair{4, 10}, {15, 15}, {10, 4}, {0, 0}, {19, 19}})
    EXPECT_TRUE(clear(pixel(p, x, y))) << x << "," << y;
  EXPECT_EQ(100, svgtest::inkCount(p));
}

TEST(RenderShapes, FillDefaultsToOpaqueBlackAndNoneMeansNone) {
  const auto black = render(QStringLiteral(R"(<rect width="4" height="4"/>)"));
  EXPECT_TRUE(opaque(pixel(black, 1, 1)));
  expectRGB(0, 0, 0, pixel(black, 1, 1));
  for (const char* body : {R"(<rect width="4" height="4" fill="none"/>)", R"(<rect width="4" height="4" fill="NONE"/>)",
                           R"(<rect width="4" height="4" style="fill: none"/>)",
                           R"(<rect width="4" height="4" fill="red" fill-opacity="0"/>)"})
    EXPECT_EQ(0, svgtest::inkCount(render(QString::fromUtf8(body)))) << body;
}

TEST(RenderShapes, TransparentPaintsNothing) {
  // The CSS keyword icon files use where they mean no paint; it once
  // painted opaque black.
  for (const char* body :
       {R"(<rect width="10" height="10" fill="transparent"/>)", R"(<rect width="10" height="10" fill="TRANSPARENT"/>)",
        R"(<rect width="10" height="10" style="fill: transparent"/>)",
        R"(<rect width="10" height="10" fill="transparent" fill-opacity="0.5" stroke="transparent" stroke-width="4"/>)",
        R"(<path d="M2 2H18V18H2Z" fill="transparent" stroke="Transparent" stroke-width="3"/>)",
        R"(<text y="15" font-size="14" fill="transparent">Hi</text>)",
        R"(<g fill="transparent"><circle cx="10" cy="10" r="8"/></g>)"})
    EXPECT_EQ(0, svgtest::inkCount(render(QString::fromUtf8(body)))) << body;
  // Only the transparent part is left out: the stroke of a transparent fill shows.
  const auto stroked =
      render(QStringLiteral(R"(<rect x="2" y="2" width="16" height="16" fill="transparent" stroke="red" stroke-width="2"/>)"));
  EXPECT_TRUE(clear(pixel(stroked, 10, 10)));
  EXPECT_TRUE(opaque(pixel(stroked, 2, 10)));
  expectRGB(255, 0, 0, pixel(stroked, 2, 10));
  const auto filled =
      render(QStringLiteral(R"(<rect x="2" y="2" width="16" height="16" fill="blue" stroke="transparent" stroke-width="2"/>)"));
  expectRGB(0, 0, 255, pixel(filled, 10, 10));
  EXPECT_TRUE(clear(pixel(filled, 1, 10)));  // where the stroke's outer half would lie
}

TEST(RenderShapes, FillOpacityBecomesTransparency) {
  const auto p = render(QStringLiteral(R"(<rect width="4" height="4" fill="#ff0000" fill-opacity="0.5"/>)"));
  EXPECT_EQ(127, pixel(p, 1, 1).Alpha());
  expectRGB(255, 0, 0, pixel(p, 1, 1), 1);
}

TEST(RenderShapes, StrokeWidthIsCentredOnTheOutlineAndScaled) {
  const auto p = render(QStringLiteral(R"(<line x1="0" y1="10" x2="20" y2="10" stroke="blue" stroke-width="4"/>)"));
  for (int y : {8, 9, 10, 11}) {
    EXPECT_TRUE(opaque(pixel(p, 10, y))) << y;
    expectRGB(0, 0, 255, pixel(p, 10, y));
  }
  EXPECT_TRUE(clear(pixel(p, 10, 7)));
  EXPECT_TRUE(clear(pixel(p, 10, 12)));
  // Under scale(2) the pen is twice as wide.
  const auto scaled = render(
      QStringLiteral(R"svg(<g transform="scale(2)"><line x1="0" y1="5" x2="10" y2="5" stroke="blue" stroke-width="2"/></g>)svg"));
  EXPECT_TRUE(opaque(pixel(scaled, 10, 8)));
  EXPECT_TRUE(opaque(pixel(scaled, 10, 11)));
  EXPECT_TRUE(clear(pixel(scaled, 10, 7)));
  EXPECT_TRUE(clear(pixel(scaled, 10, 12)));
}

TEST(RenderShapes, LineIsNeverFilled) {
  EXPECT_EQ(0, svgtest::inkCount(render(QStringLiteral(R"(<line x1="0" y1="0" x2="10" y2="10" fill="red"/>)"))));
}

TEST(RenderShapes, GradientRunsFromItsFirstStopToItsLast) {
  const auto p = render(QStringLiteral(
      R"(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">)"
      R"(<stop offset="0" style="stop-color:#ff0000"/><stop offset="1" style="stop-color:#0000ff"/></linearGradient></defs>)"
      R"svg(<rect width="20" height="20" fill="url(#g)"/>)svg"));
  const fw::Color left = pixel(p, 0, 10);
  const fw::Color right = pixel(p, 19, 10);
  EXPECT_GT(left.Red(), 230);
  EXPECT_LT(left.Blue(), 25);
  EXPECT_GT(right.Blue(), 230);
  EXPECT_LT(right.Red(), 25);
  EXPECT_TRUE(opaque(pixel(p, 10, 10)));
  // The middle is a mix of both.
  EXPECT_NEAR(128, pixel(p, 10, 10).Red(), 16);
}

TEST(RenderShapes, GradientStopOpacityAndMissingReference) {
  const auto p = render(QStringLiteral(
      R"(<linearGradient id="g" x2="1"><stop offset="0" style="stop-color:#00ff00;stop-opacity:0.5"/></linearGradient>)"
      R"svg(<rect width="10" height="10" fill="url(#g)" fill-opacity="0.1"/>)svg"
      R"svg(<rect x="10" width="10" height="10" fill="url(#nothing)"/>)svg"));
  EXPECT_NEAR(127, pixel(p, 5, 5).Alpha(), 1);  // the stop's opacity, not fill-opacity
  expectRGB(0, 255, 0, pixel(p, 5, 5), 2);
  EXPECT_TRUE(opaque(pixel(p, 15, 5)));  // no such element: a colour that names nothing, black
  expectRGB(0, 0, 0, pixel(p, 15, 5));
}

TEST(RenderShapes, EvenOddFillRuleCutsHoles) {
  const QString square = QStringLiteral(R"(d="M2 2H18V18H2Z M6 6H14V14H6Z")");
  const auto evenOdd = render(QStringLiteral(R"(<path fill-rule="evenodd" %1/>)").arg(square));
  const auto nonZero = render(QStringLiteral(R"(<path %1/>)").arg(square));
  EXPECT_TRUE(clear(pixel(evenOdd, 10, 10)));
  EXPECT_TRUE(opaque(pixel(evenOdd, 3, 3)));
  EXPECT_TRUE(opaque(pixel(nonZero, 10, 10)));
}

TEST(RenderShapes, RoundedRectanglesAndCircles) {
  const auto p = render(QStringLiteral(R"(<rect width="20" height="20" rx="10"/>)"));
  EXPECT_TRUE(clear(pixel(p, 0, 0)));  // a circle: the corner is outside
  EXPECT_TRUE(opaque(pixel(p, 10, 10)));
  EXPECT_TRUE(opaque(pixel(p, 1, 10)));  // the left edge, inside its anti-aliased rim
  const auto c = render(QStringLiteral(R"(<circle cx="10" cy="10" r="5"/><circle r="0"/><ellipse rx="3"/>)"));
  EXPECT_TRUE(opaque(pixel(c, 10, 10)));
  EXPECT_TRUE(clear(pixel(c, 10, 3)));
  EXPECT_TRUE(clear(pixel(c, 0, 0)));
}

TEST(RenderShapes, PolygonsNeedCommaPairs) {
  const auto poly = render(QStringLiteral(R"(<polygon points="0,0 20,0 20,20"/>)"));
  EXPECT_TRUE(opaque(pixel(poly, 18, 2)));
  EXPECT_TRUE(clear(pixel(poly, 2, 18)));
  EXPECT_EQ(0, svgtest::inkCount(render(QStringLiteral(R"(<polygon points="0 0 20 0 20 20"/>)"))));
  // A polyline is filled too, but its stroke stays open.
  const auto line = render(QStringLiteral(R"(<polyline points="0,0 20,0 20,20" fill="none" stroke="red" stroke-width="2"/>)"));
  EXPECT_TRUE(opaque(pixel(line, 10, 0)));
  EXPECT_TRUE(clear(pixel(line, 10, 10)));  // no closing stroke along the diagonal
}

// ---- Groups, references and style sheets ------------------------------------------------------

TEST(RenderStructure, NestedTransformsCompose) {
  const auto p = render(QStringLiteral(
      R"svg(<g transform="translate(10,0)"><g transform="translate(0,5)"><circle r="2"/></g></g>)svg"));
  EXPECT_TRUE(opaque(pixel(p, 10, 5)));
  EXPECT_TRUE(clear(pixel(p, 0, 0)));
  EXPECT_TRUE(clear(pixel(p, 10, 10)));
}

TEST(RenderStructure, ContainersHandTheirAttributesDown) {
  // A rect without width takes the group's; a circle takes its r.
  const auto p = render(QStringLiteral(R"(<g width="5" height="5" r="3"><rect/><circle cx="15" cy="15"/></g>)"));
  EXPECT_TRUE(opaque(pixel(p, 4, 4)));
  EXPECT_TRUE(clear(pixel(p, 6, 6)));
  EXPECT_TRUE(opaque(pixel(p, 15, 15)));
}

TEST(RenderStructure, UseDrawsDefsAndPassesItsAttributesAsInherited) {
  const auto p = render(QStringLiteral(
      R"(<defs><rect id="r" width="4" height="4"/><path id="blue" d="m0 0h4v4h-4z" fill="blue"/>)"
      R"(<path id="plain" d="m0 0h4v4h-4z"/></defs>)"
      R"(<use xlink:href="#r" x="10"/><use xlink:href="#blue" y="10" fill="red"/>)"
      R"(<use xlink:href="#plain" x="10" y="10" fill="red"/>)"));
  EXPECT_TRUE(clear(pixel(p, 1, 1)));   // defs alone draw nothing
  EXPECT_TRUE(opaque(pixel(p, 11, 1)));  // the rect takes the use's x
  expectRGB(0, 0, 255, pixel(p, 1, 11));  // its own fill wins
  expectRGB(255, 0, 0, pixel(p, 11, 11));  // the path starts at the use's x and y, red
}

TEST(RenderStructure, UseOfAMissingElementGivesNoPicture) {
  EXPECT_FALSE(render(QStringLiteral(R"(<use xlink:href="#missing"/>)")));
  EXPECT_FALSE(render(QStringLiteral(R"(<use/>)")));
  EXPECT_FALSE(render(QStringLiteral(R"(<use href="#r"/><rect id="r" width="1" height="1"/>)")));
  // A reference to an element after the use is found.
  EXPECT_TRUE(render(QStringLiteral(R"(<use xlink:href="#r"/><rect id="r" width="1" height="1"/>)")));
}

TEST(RenderStructure, StyleSheetsApplyToWhatComesAfterThem) {
  const auto p = render(QStringLiteral(
      R"(<rect class="k" width="5" height="5"/><style>.k{fill:#00ff00} rect{stroke:none}</style>)"
      R"(<rect class="k" x="10" width="5" height="5"/>)"));
  expectRGB(0, 0, 0, pixel(p, 2, 2));
  expectRGB(0, 255, 0, pixel(p, 12, 2));
}

TEST(RenderStructure, UnknownElementsAndTheirChildrenArePassedOver) {
  EXPECT_EQ(0, svgtest::inkCount(render(QStringLiteral(
                   R"(<a><rect width="5" height="5"/></a><switch><rect width="5" height="5"/></switch>)"
                   R"(<symbol id="s"><rect width="5" height="5"/></symbol><use xlink:href="#s"/><title>t</title>)"))));
  EXPECT_GT(svgtest::inkCount(render(QStringLiteral(R"(<G><RECT width="5" height="5"/></G>)"))), 0);
}

// ---- Text and images ---------------------------------------------------------------------------------

TEST(RenderText, DrawsRunsAtTheirAnchorInTheFillColour) {
  const auto p = render(QStringLiteral(R"(<text x="2" y="30" font-size="24" fill="#0000ff">H</text>)"),
                        QStringLiteral("0 0 40 40"));
  const QImage img = p->ToQImage();
  int ink = 0, blueish = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb c = img.pixel(x, y);
      if (qAlpha(c) == 0) continue;
      ++ink;
      EXPECT_GE(x, 2);
      EXPECT_LE(y, 31);
      if (qAlpha(c) == 255 && qBlue(c) == 255 && qRed(c) == 0) ++blueish;
    }
  EXPECT_GT(ink, 20);
  EXPECT_GT(blueish, 10);
}

TEST(RenderText, NoneAndZeroOpacitySuppressTheWholeElement) {
  for (const char* body : {R"(<text y="15" fill="none">Hi<tspan fill="red">x</tspan></text>)",
                           R"(<text y="15" fill-opacity="0.0">Hi</text>)", R"(<text y="15">   </text>)"})
    EXPECT_EQ(0, svgtest::inkCount(render(QString::fromUtf8(body)))) << body;
}

TEST(RenderText, TurnedTextIsDrawnThroughAPicture) {
  const auto p = render(QStringLiteral(R"svg(<text x="10" y="10" font-size="16" transform="rotate(90 10 10)">HH</text>)svg"),
                        QStringLiteral("0 0 40 40"));
  const QImage img = p->ToQImage();
  int below = 0, left = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (qAlpha(img.pixel(x, y)) > 0) {
        if (y > 12) ++below;
        if (x < 9) ++left;
      }
  // Turned a quarter clockwise, the run goes down from the anchor and the
  // glyphs, which stood above their baseline, now lie right of it.
  EXPECT_GT(below, 20);
  EXPECT_EQ(0, left);
}

class RenderImage : public testing::Test {
 protected:
  QString url = svgtest::pngDataUrl(svgtest::checkerImage(2, 2));
  fw::Color corner = fw::Color::RGB(0, 0, 100);  // checkerImage's pixel (0, 0)
};

TEST_F(RenderImage, DrawsAtItsOwnSizeWhateverItsWidth) {
  const auto p = render(QStringLiteral(R"(<image x="5" y="7" width="100" height="100" xlink:href="%1"/>)").arg(url));
  EXPECT_EQ(corner, pixel(p, 5, 7));
  EXPECT_EQ(4, svgtest::inkCount(p));
  EXPECT_EQ(svgtest::pixel(fw::Picture::FromQImage(svgtest::checkerImage(2, 2)), 1, 1), pixel(p, 6, 8));
}

TEST_F(RenderImage, ScaledImagesAreResampled) {
  // Corner pixels map to (10, 14) and (12, 16): 3 x 3 pixels.
  const auto p = render(QStringLiteral(R"svg(<g transform="scale(2)"><image x="5" y="7" xlink:href="%1"/></g>)svg").arg(url));
  EXPECT_EQ(9, svgtest::inkCount(p));
  EXPECT_EQ(corner, pixel(p, 10, 14));
  const auto moved = render(QStringLiteral(R"svg(<image transform="translate(3,4)" xlink:href="%1"/>)svg").arg(url));
  EXPECT_EQ(corner, pixel(moved, 3, 4));
}

TEST_F(RenderImage, OnlyDataInsideTheDocumentIsRead) {
  EXPECT_EQ(0, svgtest::inkCount(render(QStringLiteral(R"(<image xlink:href="picture.png"/>)"))));
  EXPECT_EQ(0, svgtest::inkCount(render(QStringLiteral(R"(<image href="%1"/>)").arg(url))));
  EXPECT_FALSE(render(QStringLiteral(R"(<image xlink:href="data:image/png;base64,bm90IGEgcGljdHVyZQ=="/>)")));
  // A vector picture inside an image would be drawn by another renderer.
  const QString inner = QString::fromLatin1(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)").toBase64());
  EXPECT_FALSE(render(QStringLiteral(R"(<image xlink:href="data:image/svg+xml;base64,%1"/>)").arg(inner)));
}

// ---- The root: viewBox, width and height -----------------------------------------------------------

QString rootDoc(const QString& attributes, const QString& body = QString()) {
  return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" %1>%2</svg>)").arg(attributes, body);
}

struct SizeCase {
  const char* attributes;
  int width, height;  // requested
  int expectedWidth, expectedHeight;  // 0: no picture
};
class RootSize : public testing::TestWithParam<SizeCase> {};
TEST_P(RootSize, Picture) {
  const SizeCase& c = GetParam();
  const auto p = T::ToPicture(rootDoc(QString::fromUtf8(c.attributes)), c.width, c.height);
  if (c.expectedWidth == 0) {
    EXPECT_FALSE(p);
    return;
  }
  ASSERT_TRUE(p);
  EXPECT_EQ(c.expectedWidth, p->Width());
  EXPECT_EQ(c.expectedHeight, p->Height());
}
INSTANTIATE_TEST_SUITE_P(
    Table, RootSize,
    testing::Values(SizeCase{R"(viewBox="0 0 24 24")", -1, -1, 24, 24}, SizeCase{R"(viewBox="0 0 24 24")", 0, 0, 24, 24},
                    SizeCase{R"(viewBox="0 0 24 24")", 48, 48, 48, 48},
                    SizeCase{R"(viewBox="0 0 512 512")", 48, 0, 48, 512},
                    SizeCase{R"(viewBox="0 0 24.5 24")", -1, -1, 24, 24},
                    SizeCase{R"(viewBox="0,0,24,24")", -1, -1, 0, 0}, SizeCase{R"(viewBox="0 0  24 24")", -1, -1, 0, 0},
                    SizeCase{R"(width="24" height="24")", -1, -1, 0, 0},
                    SizeCase{R"(viewBox="0 0 24px 24")", -1, -1, 0, 0}, SizeCase{R"(viewBox="0 0 0 24")", -1, -1, 0, 0},
                    SizeCase{R"(viewBox="0 0 24 24")", 40000, 10, 0, 0}, SizeCase{R"(viewBox="0 0 24 24")", 10, -1, 10, 24}));

TEST(RootSizes, RootIsFoundByNameIgnoringCaseAfterCommentsAndInstructions) {
  EXPECT_TRUE(T::ToPicture(QStringLiteral(R"(<?xml version="1.0"?><!-- c --><SVG viewBox="0 0 4 4"/>)"), -1, -1));
  EXPECT_FALSE(T::ToPicture(QStringLiteral(R"(<svgx viewBox="0 0 4 4"/>)"), -1, -1));
  EXPECT_FALSE(T::ToPicture(QString(), -1, -1));
  EXPECT_FALSE(T::ToPicture(QStringLiteral("<svg viewBox='0 0 4 4'>"), -1, -1));
}

TEST(RootSizes, ViewBoxOriginIsNotUsed) {
  const QString body = QStringLiteral(R"(<rect x="10" y="10" width="4" height="4"/>)");
  const auto a = T::ToPicture(rootDoc(QStringLiteral(R"(viewBox="10 10 24 24")"), body), -1, -1);
  const auto b = T::ToPicture(rootDoc(QStringLiteral(R"(viewBox="0 0 24 24")"), body), -1, -1);
  EXPECT_EQ(a->ToQImage(), b->ToQImage());
  EXPECT_TRUE(opaque(pixel(a, 11, 11)));
}

TEST(RootSizes, RootWidthAndHeightSizeTheIntermediatePicture) {
  const QString body = QStringLiteral(R"(<rect width="24" height="24"/>)");
  // Half the viewBox wide: the right half is cut off.
  const auto half = T::ToPicture(rootDoc(QStringLiteral(R"(viewBox="0 0 24 24" width="50%")"), body), -1, -1);
  EXPECT_TRUE(opaque(pixel(half, 11, 20)));
  EXPECT_TRUE(clear(pixel(half, 12, 20)));
  const auto twelve = T::ToPicture(rootDoc(QStringLiteral(R"(viewBox="0 0 24 24" height="12")"), body), -1, -1);
  EXPECT_TRUE(opaque(pixel(twelve, 20, 11)));
  EXPECT_TRUE(clear(pixel(twelve, 20, 12)));
  // "24px" is no plain number and counts as absent.
  const auto px = T::ToPicture(rootDoc(QStringLiteral(R"(viewBox="0 0 24 24" width="12px")"), body), -1, -1);
  EXPECT_TRUE(opaque(pixel(px, 20, 20)));
  // Wider than the viewBox: the top-left viewBox-sized part is kept.
  const auto wide = T::ToPicture(
      rootDoc(QStringLiteral(R"(viewBox="0 0 24 24" width="48")"), QStringLiteral(R"(<rect x="30" width="4" height="4"/>)")),
      -1, -1);
  EXPECT_EQ(0, svgtest::inkCount(wide));
}

TEST(RootSizes, RenderXMLCopiesTheSourceRectangle) {
  // Drawn through renderXML onto a 24-pixel surface: 50% is 12 pixels.
  auto doc = fw::New<fw::XMLDocument>(rootDoc(QStringLiteral(R"(viewBox="0 0 24 24" width="50%")"),
                                              QStringLiteral(R"(<rect width="24" height="24"/>)")));
  auto target = fw::New<fw::Picture>(24, 24);
  T::renderXML(target->Graphics(), doc, 0, 0, 24, 24, 0, 0, 24, 24);
  EXPECT_TRUE(opaque(pixel(target, 11, 5)));
  EXPECT_TRUE(clear(pixel(target, 13, 5)));
  // The module state is that of the last document.
  EXPECT_EQ(0, T::mNodes->KeyCount());
  EXPECT_EQ(0, T::mClasses->Count());
}

TEST(RootSizes, NodeIndexKeepsTheFirstElementOfEachId) {
  auto doc = fw::New<fw::XMLDocument>(
      rootDoc(QStringLiteral(R"(viewBox="0 0 4 4" id="root")"),
              QStringLiteral(R"(<g id=""><rect id="a" x="1"/></g><rect id="a" x="2"/><circle id="b"/>)")));
  auto target = fw::New<fw::Picture>(4, 4);
  T::renderXML(target->Graphics(), doc, 0, 0, 4, 4, 0, 0, 4, 4);
  EXPECT_EQ(3, T::mNodes->KeyCount());
  EXPECT_TRUE(T::mNodes->HasKey(QStringLiteral("#root")));
  EXPECT_EQ(QStringLiteral("1"), T::mNodes->Value(QStringLiteral("#a")).As<fw::XMLNode>()->GetAttribute(QStringLiteral("x")));
  EXPECT_FALSE(T::mNodes->HasKey(QStringLiteral("#")));
}

TEST(RootSizes, DrawSVGReportsMalformedText) {
  auto target = fw::New<fw::Picture>(4, 4);
  T::DrawSVG(target->Graphics(), QString(), 0, 0, 4, 4, 0, 0, 4, 4);
  try {
    T::DrawSVG(target->Graphics(), QStringLiteral("<svg viewBox="), 0, 0, 4, 4, 0, 0, 4, 4);
    FAIL() << "no exception";
  } catch (const T::SVGException& e) {
    EXPECT_EQ(1, e.ErrorNumber());
    EXPECT_EQ(QStringLiteral("Malformed XML."), e.Message());
  }
}

// ---- Drawing at the size asked for ---------------------------------------------------------------

// Pixels that are neither clear nor opaque: the blur a stretched picture has.
int partlyCovered(const fw::Ref<fw::Picture>& p) {
  const QImage img = p->ToQImage();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0 && qAlpha(img.pixel(x, y)) < 255) ++n;
  return n;
}

TEST(RenderAtSize, EdgesStaySharpWhenEnlarged) {
  // A 20-unit drawing at 40: the edge at 10 units lands between pixels 19
  // and 20 and stays there, with nothing half covered.
  const QString svg = svgtest::doc(QStringLiteral(R"(<rect width="10" height="20" fill="red"/>)"));
  const auto p = T::ToPicture(svg, 40, 40);
  ASSERT_EQ(40, p->Width());
  ASSERT_EQ(40, p->Height());
  EXPECT_TRUE(opaque(pixel(p, 19, 20)));
  expectRGB(255, 0, 0, pixel(p, 19, 20));
  EXPECT_TRUE(clear(pixel(p, 20, 20)));
  EXPECT_EQ(0, partlyCovered(p));
  EXPECT_EQ(20 * 40, svgtest::inkCount(p));
  // A 16-unit disc at 256: only its rim is half covered, a ring one pixel
  // wide (a stretched 16-pixel disc is soft over 16 pixels).
  const auto disc = T::ToPicture(
      svgtest::doc(QStringLiteral(R"(<path d="M8 1a7 7 0 1 0 0 14A7 7 0 1 0 8 1z"/>)"), QStringLiteral("0 0 16 16")), 256, 256);
  const double rim = 2 * 3.1416 * 112;
  EXPECT_LT(partlyCovered(disc), 2 * rim);
  EXPECT_TRUE(opaque(pixel(disc, 128, 128)));
  EXPECT_TRUE(opaque(pixel(disc, 128, 20)));  // 112 px above the centre: the top edge's inside
  EXPECT_TRUE(clear(pixel(disc, 128, 14)));
}

TEST(RenderAtSize, ShrunkEdgesAreCoveredInPart) {
  // One unit of twenty at two pixels: a tenth of the first column.
  const auto small = T::ToPicture(svgtest::doc(QStringLiteral(R"(<rect width="1" height="20"/>)")), 2, 2);
  EXPECT_NEAR(255 - 26, pixel(small, 0, 0).Alpha(), 3);
  EXPECT_TRUE(clear(pixel(small, 1, 0)));
}

TEST(RenderAtSize, AtTheViewBoxSizeTheDrawingIsTheOwnOne) {
  const QString svg = svgtest::doc(
      QStringLiteral(R"(<circle cx="7" cy="9" r="5.5" fill="#336699"/><path d="M0 0L20 7" stroke="red" stroke-width="1.5"/>)"));
  EXPECT_EQ(T::ToPicture(svg, -1, -1)->ToQImage(), T::ToPicture(svg, 20, 20)->ToQImage());
  EXPECT_EQ(T::ToPicture(svg, -1, -1)->ToQImage(), T::ToPicture(svg, 0, 20)->ToQImage());
}

TEST(RenderAtSize, EachSideIsScaledOnItsOwn) {
  // viewBox 512 x 512 at 48 x 512: the left half of the viewBox is the left
  // 24 columns.
  const auto p = T::ToPicture(rootDoc(QStringLiteral(R"(viewBox="0 0 512 512")"),
                                      QStringLiteral(R"(<rect width="256" height="512"/>)")),
                              48, 0);
  ASSERT_EQ(48, p->Width());
  ASSERT_EQ(512, p->Height());
  EXPECT_TRUE(opaque(pixel(p, 23, 100)));
  EXPECT_TRUE(clear(pixel(p, 24, 100)));
  EXPECT_EQ(24 * 512, svgtest::inkCount(p));
}

TEST(RenderAtSize, TheRootsOwnWidthClipsInScale) {
  // width="50%" keeps the left half of the viewBox at any size.
  const QString svg =
      rootDoc(QStringLiteral(R"(viewBox="0 0 24 24" width="50%")"), QStringLiteral(R"(<rect width="24" height="24"/>)"));
  const auto p = T::ToPicture(svg, 48, 48);
  EXPECT_TRUE(opaque(pixel(p, 23, 40)));
  EXPECT_TRUE(clear(pixel(p, 24, 40)));
}

TEST(RenderAtSize, TextAndStrokesScaleWithTheDrawing) {
  // A stroke 2 units wide is 8 pixels wide at four times the size.
  const auto line = T::ToPicture(
      svgtest::doc(QStringLiteral(R"(<line x1="0" y1="10" x2="20" y2="10" stroke="blue" stroke-width="2"/>)")), 80, 80);
  for (int y = 36; y < 44; ++y) EXPECT_TRUE(opaque(pixel(line, 40, y))) << y;
  EXPECT_TRUE(clear(pixel(line, 40, 35)));
  EXPECT_TRUE(clear(pixel(line, 40, 44)));
  // Text drawn at four times the size is as tall as four times its own.
  const QString text = svgtest::doc(QStringLiteral(R"(<text x="1" y="15" font-size="12">H</text>)"));
  auto inkRows = [](const fw::Ref<fw::Picture>& p) {
    const QImage img = p->ToQImage();
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) > 128) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return bottom - top + 1;
  };
  const int own = inkRows(T::ToPicture(text, -1, -1));
  EXPECT_NEAR(4 * own, inkRows(T::ToPicture(text, 80, 80)), 4);
}

}  // namespace
