// Hostile text: each case must end with no picture (or a harmless one),
// without hanging, crashing or exhausting memory, because a bound of Limits
// ends it or its work is cut to what can show. The time each takes is
// measured by bench_svg (LargeInput), not here.

#include "foundation/svg/KestovaSVG.h"
#include "foundation/svg/KestovaSVGTolmar.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "foundation/svg/KestovaSVGTolmarInternal.h"
#include "tests/foundation/svg/SvgLargeInputs.h"

#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <QFile>


namespace {

namespace T = KestovaSVGTolmar;

QString repeat(const QString& s, int n) { return s.repeated(n); }

// References: a tree of uses in which each level uses the one below
// `fanOut` times, `levels` deep.
QString useTree(int levels, int fanOut) {
  QString body = QStringLiteral(R"(<defs><rect id="l0" width="1" height="1"/>)");
  for (int i = 1; i <= levels; ++i) {
    body += QStringLiteral(R"(<g id="l%1">)").arg(i);
    body += repeat(QStringLiteral(R"(<use xlink:href="#l%1"/>)").arg(i - 1), fanOut);
    body += QStringLiteral("</g>");
  }
  return body + QStringLiteral(R"(</defs><use xlink:href="#l%1"/>)").arg(levels);
}

const QString kPng = svgtest::pngDataUrl(svgtest::checkerImage(2, 2));
const QString kPng3x2 = svgtest::pngDataUrl(svgtest::checkerImage(3, 2));

struct HostileCase {
  const char* name;
  QString svg;
  bool expectPicture;  // a harmless document that still draws
};

QString D(const QString& body, const QString& viewBox = QStringLiteral("0 0 20 20")) { return svgtest::doc(body, viewBox); }

std::vector<HostileCase> hostileCases() {
  return {
      {"use of its own ancestor", D(QStringLiteral(R"(<g id="a"><use xlink:href="#a"/></g>)")), false},
      {"use of itself", D(QStringLiteral(R"(<use id="u" xlink:href="#u"/>)")), false},
      {"cycle through two groups",
       D(QStringLiteral(R"(<defs><g id="a"><use xlink:href="#b"/></g><g id="b"><use xlink:href="#a"/></g></defs>)"
                        R"(<use xlink:href="#a"/>)")),
       false},
      {"cycle with fan-out",
       D(QStringLiteral(R"(<g id="a"><use xlink:href="#a"/><use xlink:href="#a"/><use xlink:href="#a"/></g>)")), false},
      {"a billion elements through references", D(useTree(9, 10)), false},
      {"references nested too deeply", D(useTree(60, 1)), false},
      {"groups nested too deeply", D(repeat(QStringLiteral("<g>"), 4000) + QStringLiteral(R"(<rect width="1" height="1"/>)") +
                                     repeat(QStringLiteral("</g>"), 4000)),
       false},
      {"viewBox of a gigapixel", D(QStringLiteral(R"(<rect width="1" height="1"/>)"), QStringLiteral("0 0 32767 32767")),
       false},
      {"viewBox beyond a picture", D(QString(), QStringLiteral("0 0 40000 10")), false},
      {"viewBox of infinity", D(QString(), QStringLiteral("0 0 1e999 10")), false},
      {"root far larger than its viewBox",
       QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="8192" height="8192"/>)"), false},
      {"root of a negative size",
       QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="-5"/>)"), false},
      {"entity expansion",
       QStringLiteral(R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">)"
                      R"(<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">)"
                      R"(<!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">)"
                      R"(<!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;"><!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">]>)"
                      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><text>&g;</text></svg>)"),
       false},
      {"an element with too many attributes",
       QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" )") +
           [] {
             QString a;
             for (int i = 0; i < 30000; ++i) a += QStringLiteral("a%1='1' ").arg(i);
             return a;
           }() +
           QStringLiteral("/>"),
       false},
      {"arcs piled on the same rows beyond the rasteriser's budget",
       D(QStringLiteral(R"(<path d="M0 0%1"/>)").arg(repeat(QStringLiteral(" a500 500 0 1 1 100 0 a500 500 0 1 1 -100 0"), 10000)),
         QStringLiteral("0 0 1000 1000")),
       false},
      {"style copying beyond its budget",
       QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" )") +
           [] {
             QString a;
             for (int i = 0; i < 1000; ++i) a += QStringLiteral("a%1='1' ").arg(i);
             return a;
           }() +
           QStringLiteral(">") + repeat(QStringLiteral("<g/>"), 5000) + QStringLiteral("</svg>"),
       false},
      {"circles beyond the point budget", D(repeat(QStringLiteral(R"(<circle r="1"/>)"), 40000)), false},
      {"outlines covering the surface beyond the area budget",
       D(repeat(QStringLiteral(R"(<path stroke="red" stroke-width="0.5" d="M0 0 L4000 4000"/>)"), 200),
         QStringLiteral("0 0 4000 4000")),
       false},
      {"a huge font", D(QStringLiteral(R"(<text y="10" font-size="1e9">Hi</text>)")), false},
      {"a huge font through the matrix",
       D(QStringLiteral(R"svg(<text y="10" font-size="10" transform="scale(1e8)">Hi</text>)svg")), false},
      {"an image scaled a hundred thousand times",
       D(QStringLiteral(R"svg(<image transform="scale(100000) rotate(1)" xlink:href="%1"/>)svg").arg(kPng),
         QStringLiteral("0 0 1000 1000")),
       true},
      {"an image under an extreme matrix",
       D(QStringLiteral(R"svg(<image transform="matrix(1e300 1e300 -1e300 1e300 1e300 -1e300)" xlink:href="%1"/>)svg").arg(kPng)),
       true},
      // Found by the fuzzer: corners saturated at the 64-bit ends.
      {"an image under a matrix of a huge and a missing part",
       QStringLiteral(R"svg(<svg viewBox="  5 5"><image transform="matrix(1 1 1 0 1e30 -)" xlink:href="%1"/></svg>)svg")
           .arg(kPng3x2),
       true},
      {"an image under a perspective-free but singular matrix",
       D(QStringLiteral(R"svg(<image transform="matrix(0 0 0 0 0 0)" xlink:href="%1"/>)svg").arg(kPng)), true},
      {"a huge stroke", D(QStringLiteral(R"(<path stroke="red" stroke-width="1e30" d="M0 0 L20 20"/>)")), true},
      {"tiny dashes along a long outline",
       D(QStringLiteral(R"(<path stroke="red" stroke-dasharray="0.0001 0.0001" d="M0 0 L4000 4000 L0 4000 L4000 0"/>)"),
         QStringLiteral("0 0 4000 4000")),
       true},
      {"degenerate arcs", D(QStringLiteral(R"(<path stroke="red" d="M5 5 A0 0 0 1 1 9 9 A5 5 0 1 1 9 9 A1e-300 1e300 45 1 0 1 1"/>)")),
       true},
  };
}

TEST(HostileText, EndsWithinItsLimits) {
  for (const HostileCase& c : hostileCases()) {
    const fw::Ref<fw::Picture> p = T::ToPicture(c.svg, -1, -1);
    EXPECT_EQ(c.expectPicture, bool(p)) << c.name;
  }
}

// Corners beyond the 64-bit range saturate at its ends and the part on the
// surface is still drawn: scaled 1e30 times, the picture's first pixel
// covers the whole surface.
TEST(HostileText, AnImageScaledPastTheIntegerRangeCoversTheSurface) {
  const QImage image = svgtest::checkerImage(3, 2);
  const fw::Color first = fw::Color::FromQColor(image.pixelColor(0, 0));
  for (const char* transform : {"scale(1e30)", "scale(1e19)", "matrix(1e30 0 0 1e30 -1 -1)"}) {
    const fw::Ref<fw::Picture> p = svgtest::render(
        QStringLiteral(R"svg(<image transform="%1" xlink:href="%2"/>)svg").arg(QLatin1String(transform), svgtest::pngDataUrl(image)));
    ASSERT_TRUE(p) << transform;
    for (const auto& [x, y] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}, {10, 10}})
      EXPECT_EQ(svgtest::pixel(p, x, y), first) << transform << " at " << x << "," << y;
  }
}

// The work the last document charged to the rasteriser's budget, as a
// share of it.
double outlineShare() { return T::detail::budget().outlineWork / double(T::Limits::kMaxOutlineWork); }

QString corpusFile(const char* name) {
  QFile f(svgtest::sourceRoot() + QStringLiteral("/tests/foundation/svg/corpus/") + QLatin1String(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

TEST(HostileText, ControlPointsFarOffTheSurfaceAreCutBeforeFilling) {
  // T reflects each control point through the current point, so these 640
  // curves swing up to 160,000 units out; they once took seconds. Cut to
  // the surface they cost a few hundredths of the rasteriser's budget.
  const QString svg = svgtest::largeDoc(
      QStringLiteral(R"(<path d="M0 0 T)") + QStringLiteral(" 0 500 0 1 1 1 1 0").repeated(160) + QStringLiteral(R"("/>)"),
      QStringLiteral("0 0 512 512"));
  ASSERT_TRUE(T::ToPicture(svg, -1, -1));
  EXPECT_LT(outlineShare(), 0.05);
  // The cut changes nothing that shows: a disc with a sliver that runs a
  // million units out and straight back (it covers nothing) draws as the
  // disc alone, but for the rim, whose curves the two ways flatten to
  // within a tenth of a pixel each.
  const QString disc = QStringLiteral(R"(M50 10a40 40 0 1 0 0.01 0z)");
  const auto plain = T::ToPicture(svgtest::doc(QStringLiteral(R"(<path d="%1"/>)").arg(disc), QStringLiteral("0 0 100 100")), -1, -1);
  const auto outAndBack = T::ToPicture(
      svgtest::doc(QStringLiteral(R"(<path d="%1 M50 50 L1e6 -1e6 L50 50z"/>)").arg(disc), QStringLiteral("0 0 100 100")),
      -1, -1);
  ASSERT_TRUE(plain);
  ASSERT_TRUE(outAndBack);
  const QImage a = plain->ToQImage(), b = outAndBack->ToQImage();
  int differing = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) differing += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 40;
  EXPECT_EQ(0, differing);
}

TEST(HostileText, CorpusArcsDrawWithinTheBudget) {
  // 128 near-full circles of radius 500 on one another: drawn.
  const QString arcs = corpusFile("hostile_arcs.svg");
  ASSERT_FALSE(arcs.isEmpty());
  const fw::Ref<fw::Picture> p = T::ToPicture(arcs, -1, -1);
  ASSERT_TRUE(p);
  EXPECT_GT(svgtest::inkCount(p), 100000);
  EXPECT_LT(outlineShare(), 1.0);
  // Font Awesome's "rust" with 3,000 such arcs in its outline, which mostly
  // lie off its 512-unit surface: cut, they cost little.
  const QString rust = corpusFile("hostile_rust_arcs.svg");
  ASSERT_FALSE(rust.isEmpty());
  EXPECT_TRUE(T::ToPicture(rust, -1, -1));
  EXPECT_LT(outlineShare(), 0.25);
}

struct LargeOutcome {
  const char* name;
  bool drawn;
};
TEST(HostileText, LargeInputsEndByABoundOrAreDrawn) {
  // Each is read in one linear pass; outlines end on the point budget or
  // the rasteriser's, documents on the element or text budget, before
  // anything costly is drawn.
  const std::vector<LargeOutcome> expected = {
      {"path of 10^6 curves", false}, {"path of 10^6 lines", false},     {"polygon of 10^6 points", false},
      {"10^5 ids", false},            {"10^6 characters of text", false}, {"gradient of 10^5 stops", false},
      {"T curves swinging out", true}};
  const auto inputs = svgtest::largeInputs();
  ASSERT_EQ(expected.size(), inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_STREQ(expected[i].name, inputs[i].first);
    EXPECT_EQ(expected[i].drawn, bool(T::ToPicture(inputs[i].second, -1, -1))) << inputs[i].first;
  }
}

TEST(HostileText, ServiceSizesOutOfRangeAreNil) {
  const QString svg = D(QStringLiteral(R"(<rect width="1" height="1"/>)"));
  EXPECT_FALSE(KestovaSVG::Render(svg, 32768, 1));
  EXPECT_FALSE(KestovaSVG::Render(svg, INT64_MAX, INT64_MAX));
  EXPECT_FALSE(KestovaSVG::ToPicture(svg, 0, 5));
  EXPECT_FALSE(KestovaSVG::ToPicture(svg, INT64_MIN, 5));
}

TEST(HostileText, ExternalEntitiesAreNeverRead) {
  // The entity names a file; the reader leaves it unexpanded, so the text
  // draws nothing.
  const QString svg = QStringLiteral(R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/hostname">]>)"
                                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><text y="15">&x;</text></svg>)");
  const fw::Ref<fw::Picture> p = T::ToPicture(svg, -1, -1);
  if (p) {
    EXPECT_EQ(0, svgtest::inkCount(p));
  }
}

TEST(HostileText, ModerateReferenceUseStillDraws) {
  // A thousand elements through references, three levels deep: fine.
  const fw::Ref<fw::Picture> p = T::ToPicture(D(useTree(3, 10)), -1, -1);
  ASSERT_TRUE(p);
  EXPECT_TRUE(svgtest::opaque(svgtest::pixel(p, 0, 0)));
}

}  // namespace
