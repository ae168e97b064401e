#pragma once
// Mark-up that must never run in a web control's page, for the tests of
// every text path that takes mark-up: each would set the page global
// window.kestovaMarkupRan. Besides plain handlers and scripts they hold the
// known mutation payloads, inert at one parse and live at the next (name-space
// confusion through math and svg, raw-text elements, comments), which pass a
// cleaner whose result the page parses again.
//
//   class Paths : public kestova::test::HostileMarkupTest {};
//   TEST_P(Paths, RunNothing) { ...every text path gets Payload()...; ExpectNothingRan(); }
//   INSTANTIATE_TEST_SUITE_P(Control, Paths, ::testing::ValuesIn(kestova::test::HostileMarkup()),
//                            kestova::test::PayloadName);

#include "tests/support/WebPageTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kestova::test {

struct MarkupPayload {
  const char* name;
  const char* html;
};

inline const std::vector<MarkupPayload>& HostileMarkup() {
  static const std::vector<MarkupPayload> payloads = {
      {"ImgOnerror", "<img src=x onerror=\"window.kestovaMarkupRan=1\">"},
      {"SvgOnload", "<svg onload=\"window.kestovaMarkupRan=1\"><circle r=1></circle></svg>"},
      {"DetailsOntoggle", "<details open ontoggle=\"window.kestovaMarkupRan=1\"><summary>s</summary></details>"},
      {"Script", "<script>window.kestovaMarkupRan=1</script>"},
      {"IframeSrcdoc", "<iframe srcdoc=\"<script>parent.kestovaMarkupRan=1</script>\"></iframe>"},
      {"FormMathMglyphXmp",
       "<form><math><mtext></form><form><mglyph><xmp></math><img src=x onerror=\"window.kestovaMarkupRan=1\">"},
      {"FormMathMglyphStyle",
       "<form><math><mtext></form><form><mglyph><style></math><img src=x onerror=\"window.kestovaMarkupRan=1\">"},
      {"MathTableMglyphStyleComment",
       "<math><mtext><table><mglyph><style><!--</style><img title=\"--&gt;&lt;img src=1 "
       "onerror=window.kestovaMarkupRan=1&gt;\">"},
      {"SvgParagraphStyle", "<svg></p><style><a id=\"</style><img src=1 onerror=window.kestovaMarkupRan=1>\">"},
      {"SvgStyleTitle", "<svg><style><img src=x onerror=window.kestovaMarkupRan=1></style></svg>"},
      {"MathStyle", "<math><style><img src=x onerror=window.kestovaMarkupRan=1></style></math>"},
      {"Noembed", "<noembed><img title=\"</noembed><img src=x onerror=window.kestovaMarkupRan=1>\"></noembed>"},
      {"Noframes", "<noframes><img title=\"</noframes><img src=x onerror=window.kestovaMarkupRan=1>\"></noframes>"},
      {"Noscript", "<noscript><p title=\"</noscript><img src=x onerror=window.kestovaMarkupRan=1>\"></p></noscript>"},
      {"SvgNoembed",
       "<svg><noembed><img title=\"</noembed><img src=x onerror=window.kestovaMarkupRan=1>\"></noembed></svg>"},
      {"Xmp", "<xmp><img title=\"</xmp><img src=x onerror=window.kestovaMarkupRan=1>\"></xmp>"},
      {"Textarea", "<textarea><img title=\"</textarea><img src=x onerror=window.kestovaMarkupRan=1>\"></textarea>"},
      {"CommentEnd", "<!--><img src=x onerror=window.kestovaMarkupRan=1>-->"},
      {"Template", "<template><img src=x onerror=\"window.kestovaMarkupRan=1\"></template>"},
  };
  return payloads;
}

inline std::string PayloadName(const ::testing::TestParamInfo<MarkupPayload>& info) { return info.param.name; }

// The page global the payloads would set, as a page expression that is true
// while none of them ran.
inline const char* NoMarkupRanScript() { return "typeof window.kestovaMarkupRan === 'undefined';"; }

// Mark-up that stays: bold, a list and an https link.
inline const char* AllowedMarkup() {
  return "<b>bold</b><ul><li>one</li></ul><a href=\"https://example.com/x\">link</a>";
}
// A page expression, true when the element the selector finds shows the
// allowed mark-up.
inline std::string ShowsAllowedMarkupScript(const std::string& selector) {
  return "(function () { var e = document.querySelector('" + selector +
         "'); if (!e) return 'missing'; var b = e.querySelector('b'), li = e.querySelector('ul > li'),"
         " a = e.querySelector('a'); return !!b && b.textContent === 'bold' && !!li && li.textContent === 'one' &&"
         " !!a && a.getAttribute('href') === 'https://example.com/x' && a.textContent === 'link'; })();";
}

// A page test over the payloads.
class HostileMarkupTest : public WebPageTest, public ::testing::WithParamInterface<MarkupPayload> {
 protected:
  QString Payload() const { return QString::fromUtf8(GetParam().html); }
  static QString Allowed() { return QString::fromUtf8(AllowedMarkup()); }
  void ExpectAllowedAt(const std::string& selector) {
    EXPECT_EQ(Eval(QString::fromStdString(ShowsAllowedMarkupScript(selector))), fw::Variant(true)) << selector;
  }
  // After time for images to fail and elements to toggle, and every page
  // message sent so far: no payload ran.
  void ExpectNothingRan() {
    WaitUntil([] { return false; }, 300);
    Send(QStringLiteral("done"), QStringLiteral("[]"));
    EXPECT_EQ(Eval(QString::fromLatin1(NoMarkupRanScript())), fw::Variant(true)) << GetParam().html;
    TakeBlockedRequests();  // an address left as an attribute value is no concern here
  }
};

}  // namespace kestova::test
