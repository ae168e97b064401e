// The pinned page-script libraries are compiled into the program, each
// under its alias, at its pinned version; the two generated sheets carry
// what the pages rely on.

#include "webcontrols/assets/Assets.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using kestova::assets::PackageVersion;
using kestova::assets::Text;

// Reads the script by its alias and looks for the version in the library's own text, so a file
// swapped under the same alias is noticed.
TEST(Assets, CarriesThePinnedJQuery) {
  const QString js = Text(QStringLiteral("jquery/jquery.min.js"));
  // Stops here on an empty text: the check below would fail too, but with an empty excerpt that
  // says little. This tells a missing file from one of another version.
  ASSERT_FALSE(js.isEmpty());
  EXPECT_TRUE(js.contains(QStringLiteral("jQuery v2.1.1"))) << js.left(80).toStdString();
}

// An alias that is not there gives empty texts, not an error. The other tests lean on this when
// they take an empty or short text as a missing file.
TEST(Assets, UnknownAliasIsEmpty) {
  EXPECT_TRUE(Text(QStringLiteral("no/such.js")).isEmpty());
  EXPECT_TRUE(PackageVersion(QStringLiteral("no/such.js")).isEmpty());
}

// One library file and its version, told in two independent ways: by the package's record and by
// the file's own text.
struct PinnedAsset {
  const char* alias;
  const char* version;
  // The version as the file itself states it; nullptr where the file has no
  // banner (the minified SunEditor build), so only its package's version counts.
  const char* banner;
};

// Carries the table's rows into the test below; it needs no set-up, since the files are read from
// the program itself.
class PinnedAssets : public ::testing::TestWithParam<PinnedAsset> {};

TEST_P(PinnedAssets, PresentAtItsVersion) {
  const PinnedAsset& p = GetParam();
  const QString text = Text(QString::fromUtf8(p.alias));
  // More than 1,000 characters, so that neither an empty text nor a short stub counts as the
  // library. It also ends the test before the checks that would only repeat the failure.
  ASSERT_GT(text.size(), 1000) << p.alias;
  EXPECT_EQ(PackageVersion(QString::fromUtf8(p.alias)).toStdString(), p.version);
  // The test for nullptr matters: QString::fromUtf8 turns it into an empty text, which any text
  // contains, so the check would pass without checking anything.
  if (p.banner) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(p.banner))) << p.alias << ": " << text.left(200).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, PinnedAssets,
    ::testing::Values(
        PinnedAsset{"suneditor/suneditor.min.js", "2.47.8", nullptr},
        PinnedAsset{"quill/quill.js", "1.3.4", "Quill Editor v1.3.4"},
        PinnedAsset{"dompurify/purify.min.js", "3.5.1", "DOMPurify 3.5.1"},
        PinnedAsset{"ace/ace.js", "1.2.8", "exports.version = \"1.2.8\""},
        PinnedAsset{"fullcalendar/fullcalendar.min.js", "3.10.2", "FullCalendar v3.10.2"},
        PinnedAsset{"moment-2.17.1/moment.min.js", "2.17.1", "version : 2.17.1"},
        PinnedAsset{"moment-2.18.1/moment-with-locales.min.js", "2.18.1", ".version=\"2.18.1\""},
        PinnedAsset{"chartjs/Chart.min.js", "1.0.2", "Version: 1.0.2"},
        PinnedAsset{"vis-timeline/vis-timeline-graph2d.min.js", "6.4.3", "@version 6.4.3"},
        PinnedAsset{"bootstrap-4.0.0/bootstrap.min.css", "4.0.0", "Bootstrap v4.0.0"},
        PinnedAsset{"bootstrap-4.5.0/bootstrap.min.css", "4.5.0", "Bootstrap v4.5.0"},
        PinnedAsset{"bootstrap-4.6.0/bootstrap.min.css", "4.6.0", "Bootstrap v4.6.0"},
        PinnedAsset{"bootstrap-5.3.3/bootstrap.min.css", "5.3.3", "Bootstrap  v5.3.3"}),
    [](const ::testing::TestParamInfo<PinnedAsset>& info) {
      // Test names take letters, digits and underscores, so the rest is replaced: "quill/quill.js"
      // becomes "quill_quill_js". Names must also differ, which the version in the folder's name
      // does for the Bootstrap sheets.
      return QString::fromUtf8(info.param.alias).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_")).toStdString();
    });

TEST(GeneratedSheets, FontAwesomeCarriesItsThreeFontsInline) {
  const QString css = Text(QStringLiteral("fontawesome-5.15.1/fontawesome-base64.css"));
  ASSERT_TRUE(css.contains(QStringLiteral("Font Awesome Free 5.15.1")));
  EXPECT_EQ(css.count(QStringLiteral("url(data:font/woff2;base64,")), 3);
  EXPECT_FALSE(css.contains(QStringLiteral("../webfonts/")));  // nothing left to fetch
  EXPECT_EQ(css.count(QStringLiteral("font-display: block")), 3);
  EXPECT_TRUE(css.contains(QStringLiteral(".fa-star:before")));
  // The faces as the pages name them: brands 400, regular 400, solid 900.
  static const QRegularExpression face(QStringLiteral(
      "font-family: '(Font Awesome 5 (?:Free|Brands))';\\s*font-style: normal;\\s*font-weight: (\\d+);"));
  // Collected in the sheet's order as family and weight, for example "Font Awesome 5 Free/900".
  QStringList faces;
  for (auto it = face.globalMatch(css); it.hasNext();) {
    const auto m = it.next();
    faces << m.captured(1) + QLatin1Char('/') + m.captured(2);
  }
  // The lists are compared in order, so a missing, doubled or moved face fails alike.
  EXPECT_EQ(faces, (QStringList{QStringLiteral("Font Awesome 5 Brands/400"), QStringLiteral("Font Awesome 5 Free/400"),
                                QStringLiteral("Font Awesome 5 Free/900")}));
}

// The first rule for exactly this selector.
QString firstRule(const QString& css, const QString& selector) {
  // The brace before the selector keeps "body" from matching the end of a longer selector such as
  // ".modal body". In "a{x:1}body{color:#fff}" the match starts at 5, the opening brace is at 5 +
  // 4 + 1 = 10, and the result is "color:#fff".
  const qsizetype at = css.indexOf(QLatin1Char('}') + selector + QLatin1Char('{'));
  // An empty result contains none of the colours looked for, so a missing rule fails the caller's
  // check.
  if (at < 0) return {};
  const qsizetype open = at + selector.size() + 1;
  return css.mid(open + 1, css.indexOf(QLatin1Char('}'), open) - open - 1);
}

TEST(GeneratedSheets, DarkBootstrapKeepsBootstrapsSelectorsWithOurColours) {
  const QString css = Text(QStringLiteral("bootstrap-dark/bootstrap-dark.min.css"));
  ASSERT_TRUE(css.startsWith(QStringLiteral("/*!\n * Bootstrap v4.6.0")));
  EXPECT_TRUE(css.contains(QStringLiteral("--blue: #007bff")));
  const QString body = firstRule(css, QStringLiteral("body"));
  EXPECT_TRUE(body.contains(QStringLiteral("color:#d3d3d3"))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("background-color:#191d21"))) << body.toStdString();
  const QString menu = firstRule(css, QStringLiteral(".dropdown-menu"));
  EXPECT_TRUE(menu.contains(QStringLiteral("color:#d3d3d3"))) << menu.toStdString();
  EXPECT_TRUE(menu.contains(QStringLiteral("background-color:#000"))) << menu.toStdString();
  EXPECT_TRUE(firstRule(css, QStringLiteral(".table")).contains(QStringLiteral("color:#d3d3d3")));
  // A selector list must be given as the sheet writes it, comma and all.
  EXPECT_TRUE(firstRule(css, QStringLiteral(".table th,.table td")).contains(QStringLiteral("border-top:1px solid #343a40")));
  EXPECT_TRUE(firstRule(css, QStringLiteral(".table thead th")).contains(QStringLiteral("border-bottom:2px solid #343a40")));
  EXPECT_TRUE(firstRule(css, QStringLiteral(".border")).contains(QStringLiteral("#343a40")));
}
