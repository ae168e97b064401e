// Style sheets and style items: the CSS reader's quirks, an element's own
// style item (rules, class, style declarations, plain attributes, in
// document order), copying and reading values.

#include "foundation/svg/KestovaSVGTolmar.h"

#include "framework/values/JSONItem.h"
#include "framework/values/XML.h"

#include <gtest/gtest.h>

namespace {

namespace T = KestovaSVGTolmar;
using fw::JSONItem;
using fw::Ref;

// Follows styles from CSS text to the values an element ends up with. loadCSS and the style
// elements fill the shared rule table T::mClasses, keyed by selector; buildStyleItem then merges
// matching rules with an element's own attributes into one JSONItem, which the lookups read. The
// table outlives a single test, so SetUp puts an empty one in place first. Several tests pin down
// behaviour that differs from standard CSS, and drawings may depend on it.
class StyleItems : public testing::Test {
 protected:
  void SetUp() override { T::mClasses = fw::New<JSONItem>(); }

  // The document reference is dropped on return, so the tests rely on the root node staying usable
  // without it.
  static Ref<fw::XMLNode> element(const QString& xml) {
    auto d = fw::New<fw::XMLDocument>(xml);
    return d->DocumentElement();
  }
  // The default is a marker no test uses as a real value, so a missing member can be told from one
  // holding an empty string.
  static QString value(const Ref<JSONItem>& item, const char* key) {
    return T::LookupString(item, QString::fromUtf8(key), QStringLiteral("<absent>"));
  }
  // Expects the selector to be filed: a null rule makes LookupString throw instead of giving the
  // marker. Tests for missing selectors use HasKey.
  static QString rule(const char* selector, const char* key) {
    const Ref<JSONItem> r = T::mClasses->Value(QString::fromUtf8(selector)).As<JSONItem>();
    return value(r, key);
  }
};

// ---- The CSS reader ---------------------------------------------------------------------

TEST_F(StyleItems, RulesAreFiledUnderLowerCasedSelectors) {
  T::loadCSS(QStringLiteral(".A { fill: #F00; Stroke-Width : 2 }\n path{stroke:blue;}"));
  // Only selectors and property names are lower-cased; the value keeps its capital F.
  EXPECT_EQ(QStringLiteral("#F00"), rule(".a", "fill"));
  EXPECT_EQ(QStringLiteral("2"), rule(".a", "stroke-width"));
  EXPECT_EQ(QStringLiteral("blue"), rule("path", "stroke"));
}

TEST_F(StyleItems, WhiteSpaceIsDroppedEvenInsideValues) {
  T::loadCSS(QStringLiteral(".t{font-family:Deja Vu Sans}"));
  EXPECT_EQ(QStringLiteral("DejaVuSans"), rule(".t", "font-family"));
}

TEST_F(StyleItems, ALaterRuleWithTheSameSelectorReplacesTheWholeRule) {
  T::loadCSS(QStringLiteral(".a{fill:red;stroke:blue} .a{fill:green}"));
  EXPECT_EQ(QStringLiteral("green"), rule(".a", "fill"));
  // Rules are not merged: the second .a has no stroke, so the first one's blue is lost with it.
  EXPECT_EQ(QStringLiteral("<absent>"), rule(".a", "stroke"));
}

TEST_F(StyleItems, PseudoClassesAreFiledUnderTheirElement) {
  T::loadCSS(QStringLiteral("path{fill:red} path:hover{fill:blue}"));
  // The part from the colon on is dropped, which makes the hover rule a second "path" rule that
  // replaces the red one, though nothing is hovered.
  EXPECT_EQ(QStringLiteral("blue"), rule("path", "fill"));
}

TEST_F(StyleItems, StrayDeclarationSeparatorFilesTheNextRuleUnderThePreviousSelector) {
  T::loadCSS(QStringLiteral(".a{fill:red};.b{fill:blue}"));
  EXPECT_EQ(QStringLiteral("blue"), rule(".a", "fill"));
  EXPECT_FALSE(T::mClasses->HasKey(QStringLiteral(".b")));
}

TEST_F(StyleItems, GroupsAndCommentsNeverMatch) {
  T::loadCSS(QStringLiteral("/* c */ .a{fill:red} .b, .c {fill:blue} g path{fill:lime}"));
  // The comment is not skipped, so the rule after it is not filed under plain .a.
  EXPECT_FALSE(T::mClasses->HasKey(QStringLiteral(".a")));
  // A group stays one key, with its white space removed, and is not split into .b and .c. The
  // descendant selector likewise closes up into one word.
  EXPECT_TRUE(T::mClasses->HasKey(QStringLiteral(".b,.c")));
  EXPECT_TRUE(T::mClasses->HasKey(QStringLiteral("gpath")));
}

TEST_F(StyleItems, ADeclarationBeforeAnyRuleFails) {
  // The semicolon ends a declaration while there is no current rule to put it in.
  EXPECT_THROW(T::loadCSS(QStringLiteral("@import url(x.css); .a{fill:red}")), fw::NilObjectException);
}

TEST_F(StyleItems, StyleElementsOfOtherTypesAreIgnored) {
  T::process_style(element(QStringLiteral("<style type='text/less'>.a{fill:red}</style>")));
  EXPECT_EQ(0, T::mClasses->Count());
  // The type is compared without regard to case.
  T::process_style(element(QStringLiteral("<style type='TEXT/CSS'>.a{fill:red}</style>")));
  EXPECT_EQ(1, T::mClasses->Count());
  // Only style elements directly inside defs are read; the one within the g is passed over. A
  // missing type is accepted, as .b shows.
  T::process_defs(element(QStringLiteral("<defs><style>.b{fill:red}</style><g><style>.c{}</style></g></defs>")));
  EXPECT_TRUE(T::mClasses->HasKey(QStringLiteral(".b")));
  EXPECT_FALSE(T::mClasses->HasKey(QStringLiteral(".c")));
  // Since a missing type is allowed, what fails here is the lack of any text to read.
  EXPECT_THROW(T::process_style(element(QStringLiteral("<style/>"))), fw::NilObjectException);
}

// ---- An element's own style item ----------------------------------------------------------

TEST_F(StyleItems, AttributesBecomeLowerCasedMembersExceptPrefixedOnes) {
  const Ref<JSONItem> item =
      T::buildStyleItem(element(QStringLiteral("<rect xmlns:xlink='x' X='1' viewBox='0 0 1 1' xlink:href='#a'/>")));
  EXPECT_EQ(QStringLiteral("1"), value(item, "x"));
  EXPECT_EQ(QStringLiteral("0 0 1 1"), value(item, "viewbox"));
  EXPECT_FALSE(item->HasKey(QStringLiteral("xlink:href")));
  EXPECT_FALSE(item->HasKey(QStringLiteral("xmlns:xlink")));
}

TEST_F(StyleItems, StyleDeclarationsAreTrimmed) {
  // "fill: none" means none, not " none" (which would paint black).
  const Ref<JSONItem> item =
      T::buildStyleItem(element(QStringLiteral("<rect style=' Fill : none ;stroke:url(http://x) ; bad'/>")));
  EXPECT_EQ(QStringLiteral("none"), value(item, "fill"));
  EXPECT_FALSE(item->HasKey(QStringLiteral("stroke")));  // two colons
  // "bad" has no colon and is skipped too, and the style attribute itself is not kept as a member,
  // which leaves fill alone.
  EXPECT_EQ(1, item->Count());
}

TEST_F(StyleItems, LaterWritersWinInDocumentOrder) {
  // The element's rule is applied first, then attributes in the order written. Selector weight
  // plays no part, and neither does the usual precedence of style over plain attributes.
  T::loadCSS(QStringLiteral("rect{fill:red;stroke:red} .k{fill:green}"));
  EXPECT_EQ(QStringLiteral("blue"),
            value(T::buildStyleItem(element(QStringLiteral("<rect class='k' fill='blue'/>"))), "fill"));
  // The class comes after fill and so overrides it. Its value is trimmed and lower-cased before
  // the lookup, so " K " finds .k.
  EXPECT_EQ(QStringLiteral("green"),
            value(T::buildStyleItem(element(QStringLiteral("<rect fill='blue' class=' K '/>"))), "fill"));
  EXPECT_EQ(QStringLiteral("red"), value(T::buildStyleItem(element(QStringLiteral("<RECT/>"))), "stroke"));
  EXPECT_EQ(QStringLiteral("lime"),
            value(T::buildStyleItem(element(QStringLiteral("<rect fill='blue' style='fill:lime'/>"))), "fill"));
  // The same two settings as above in the other order: the plain attribute now wins because it is
  // written last.
  EXPECT_EQ(QStringLiteral("blue"),
            value(T::buildStyleItem(element(QStringLiteral("<rect style='fill:lime' fill='blue'/>"))), "fill"));
  // A class attribute naming two classes finds no rule.
  EXPECT_EQ(QStringLiteral("red"),
            value(T::buildStyleItem(element(QStringLiteral("<rect class='k other'/>"))), "fill"));
}

TEST_F(StyleItems, ANullRuleFailsTheElementThatFindsIt) {
  T::loadCSS(QStringLiteral("rect}"));  // a "}" before any "{" files a null rule
  // The key is present with a null value, so the element does find a rule and then fails on it,
  // where an unknown selector would simply be passed over.
  EXPECT_TRUE(T::mClasses->HasKey(QStringLiteral("rect")));
  EXPECT_THROW(T::buildStyleItem(element(QStringLiteral("<rect/>"))), fw::NilObjectException);
}

// ---- Copying and reading ----------------------------------------------------------------------

TEST_F(StyleItems, ApplyValuesCopiesOverAndKeepsTheRest) {
  auto target = fw::New<JSONItem>(QStringLiteral(R"({"a":"1","b":"2"})"));
  auto source = fw::New<JSONItem>(QStringLiteral(R"({"b":"3","c":""})"));
  T::ApplyValues(target, source);
  // An empty value is copied like any other: c arrives as "", b is overwritten and a is left
  // alone.
  EXPECT_EQ(QStringLiteral(R"({"a":"1","b":"3","c":""})"), target->ToString());
  EXPECT_EQ(2, source->Count());
  EXPECT_THROW(T::ApplyValues(target, nullptr), fw::NilObjectException);
}

TEST_F(StyleItems, LookupsConvertPresentMembersAndDefaultOnlyAbsentOnes) {
  auto item = fw::New<JSONItem>(QStringLiteral(R"({"w":"12px","e":"","t":"  Abc "})"));
  // The number is read from the start of the text and the unit is ignored.
  EXPECT_EQ(12, T::LookupDouble(item, QStringLiteral("w"), 5));
  // A member that is present but empty counts as 0; the default of 5 is used only when the key is
  // absent.
  EXPECT_EQ(0, T::LookupDouble(item, QStringLiteral("e"), 5));
  EXPECT_EQ(5, T::LookupDouble(item, QStringLiteral("missing"), 5));
  // Text comes back untrimmed and in its own case, so callers that compare it must tidy it
  // themselves.
  EXPECT_EQ(QStringLiteral("  Abc "), T::LookupString(item, QStringLiteral("t"), QString()));
  // A null item is an error, not an absent member: the default is not returned.
  EXPECT_THROW(T::LookupString(nullptr, QStringLiteral("t"), QString()), fw::NilObjectException);
}

}  // namespace
