/*
 * Checks how JSONItem reads, edits and writes JSON, and how it refuses what it cannot hold. Text
 * goes in through the constructor or Load, values go in through Value, Add and Insert, and results
 * are judged mostly by the text ToString gives back. Three tables feed parameterised tests: text
 * and its rewritten form, doubles and their decimal form, and malformed text with the error it
 * raises. The single tests then cover access by key and position, the object and array shapes,
 * nested items and cycles. Errors of JSON itself arrive as JSONException and are told apart by
 * number, while a bad key, index or type raises its own exception.
 */
#include "framework/values/JSONItem.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using fw::JSONItem;
using fw::New;
using fw::Ref;
using fw::Variant;
using Codes = fw::JSONItem::ErrorCodes;

namespace {

// ---------------------------------------------------------------------------
// Text in, compact text out
// ---------------------------------------------------------------------------
struct RoundTrip {
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique there and made of letters, digits and underscores, as GoogleTest requires.
  const char* name;
  const char* in;
  const char* out;
};

// Holds no state; it ties the TEST_P body to the table, which is matched to it by the suite name.
class JSONRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(JSONRoundTrip, WritesCompactText) {
  // The table holds raw UTF-8, such as é and an emoji, so the text is decoded explicitly before
  // parsing.
  JSONItem item(QString::fromUtf8(GetParam().in));
  // Input and output may differ, since spacing goes and 1e-20 becomes 0.0. The second check
  // therefore starts from the written text, which has to be stable from then on.
  EXPECT_EQ(item.ToString(), QString::fromUtf8(GetParam().out));
  // What was written reads back to the same text.
  EXPECT_EQ(JSONItem(item.ToString()).ToString(), item.ToString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JSONRoundTrip,
    testing::Values(
        RoundTrip{"EmptyObject", "{}", "{}"},
        RoundTrip{"EmptyArray", " [ ] ", "[]"},
        RoundTrip{"Spacing", " {\n\t\"a\" : 1 ,\r\n \"b\" : [ true , false , null ] } ", "{\"a\":1,\"b\":[true,false,null]}"},
        RoundTrip{"KeyOrderKept", "{\"z\":1,\"a\":2,\"m\":3}", "{\"z\":1,\"a\":2,\"m\":3}"},
        RoundTrip{"DuplicateKeyLastWinsFirstPlace", "{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        RoundTrip{"Nested", "{\"a\":{\"b\":{\"c\":[1,{\"d\":[]},{}]}}}", "{\"a\":{\"b\":{\"c\":[1,{\"d\":[]},{}]}}}"},
        RoundTrip{"Doubles", "[3.0,-0.5,1e-20,123456.789,1e20,0.1,1E2,-0.0,2.5e-3]",
                  "[3.0,-0.5,0.0,123456.789,100000000000000000000.0,0.1,100.0,0.0,0.0025]"},
        RoundTrip{"IntegersStayIntegers", "[0,-1,9223372036854775807,-9223372036854775808]",
                  "[0,-1,9223372036854775807,-9223372036854775808]"},
        // Doubles are written from their shortest exact digits.
        RoundTrip{"IntegerBeyond64BitsBecomesDouble", "[9223372036854775808]", "[9223372036854776000.0]"},
        RoundTrip{"HugeExponentsClamp", "[1e400,-1e400,1e-400]", "[null,null,0.0]"},
        RoundTrip{"Escapes", "[\"q\\\"b\\\\s\\/n\\n\\t\\b\\f\\r\\u0001\"]", "[\"q\\\"b\\\\s/n\\n\\t\\b\\f\\r\\u0001\"]"},
        RoundTrip{"UnicodeKeptRaw", "[\"\\u00e9\\ud83d\\ude00\", \"é😀\"]", "[\"é😀\",\"é😀\"]"},
        RoundTrip{"LineSeparatorsEscapedForScript", "[\"\\u2028\\u2029\"]", "[\"\\u2028\\u2029\"]"},
        // "</script>" and "<!--" could close or hide an enclosing script element.
        RoundTrip{"LessThanEscapedForScript", "[\"</script><!--\"]", "[\"\\u003c/script>\\u003c!--\"]"},
        RoundTrip{"ConsoleArguments", "{\"0\":\"hello\",\"1\":42}", "{\"0\":\"hello\",\"1\":42}"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Doubles set from code
// ---------------------------------------------------------------------------
struct DoubleCase {
  double value;
  // Text of the number alone; the test puts the array brackets around it.
  const char* text;
};

class JSONDoubleFormat : public testing::TestWithParam<DoubleCase> {};

TEST_P(JSONDoubleFormat, UsesTheDecimalPattern) {
  // A new item is not yet fixed as object or array. The Add below makes it an array, which is why
  // the expected text is in square brackets.
  JSONItem item;
  item.Add(GetParam().value);
  EXPECT_EQ(item.ToString(), QStringLiteral("[%1]").arg(QLatin1String(GetParam().text)));
}

// At least one decimal and at most fifteen are written. 0.1 + 0.2 is 0.30000000000000004, whose 4
// stands in the seventeenth decimal, so 0.3 remains. 5e-16 is half of the last place and rounds up
// to 0.000000000000001, while 4e-16 rounds down to 0.0. 1e23 is written from its shortest digits,
// a 1 and zeros, not from the exact binary value just below it. NaN and both infinities become
// null.
INSTANTIATE_TEST_SUITE_P(
    Cases, JSONDoubleFormat,
    testing::Values(DoubleCase{3.0, "3.0"}, DoubleCase{-0.5, "-0.5"}, DoubleCase{0.5, "0.5"}, DoubleCase{1e-20, "0.0"},
                    DoubleCase{-1e-20, "0.0"}, DoubleCase{-0.0, "0.0"}, DoubleCase{123456.789, "123456.789"},
                    DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{1.0 / 3, "0.333333333333333"},
                    DoubleCase{2.0 / 3, "0.666666666666667"}, DoubleCase{5e-16, "0.000000000000001"},
                    DoubleCase{4e-16, "0.0"}, DoubleCase{1.5e15, "1500000000000000.0"},
                    DoubleCase{123456789012.345, "123456789012.345"}, DoubleCase{1e23, "100000000000000000000000.0"},
                    DoubleCase{52.520008, "52.520008"}, DoubleCase{-13.404954, "-13.404954"},
                    DoubleCase{std::nan(""), "null"}, DoubleCase{HUGE_VAL, "null"}, DoubleCase{-HUGE_VAL, "null"}));

// The type held by the Variant decides the form: 42 and 42.0 are equal numbers, yet the double
// keeps its decimal point. Members come out in the order they were set.
TEST(JSONItem, WritesIntegersBooleansNilAndNestedItems) {
  Ref<JSONItem> inner = New<JSONItem>();
  inner->Add(1);
  JSONItem item;
  item.Value(QStringLiteral("i"), 42);
  item.Value(QStringLiteral("d"), 42.0);
  item.Value(QStringLiteral("t"), true);
  item.Value(QStringLiteral("n"), Variant());
  item.Value(QStringLiteral("s"), QStringLiteral("a\"b"));
  item.Value(QStringLiteral("a"), inner);
  EXPECT_EQ(item.ToString(), QStringLiteral("{\"i\":42,\"d\":42.0,\"t\":true,\"n\":null,\"s\":\"a\\\"b\",\"a\":[1]}"));
}

// A decimal point or an exponent makes a number a double even if its value is whole: 1e2 is 100
// but not an Integer. Quotes make a String whatever they enclose.
TEST(JSONItem, ReadsIntegersAndDoublesAsTheirTypes) {
  JSONItem item(QStringLiteral("[1, 1.0, 1e2, \"1\", true, null]"));
  EXPECT_EQ(item.ValueAt(0).Type(), Variant::Types::Integer);
  EXPECT_EQ(item.ValueAt(1).Type(), Variant::Types::Double);
  EXPECT_EQ(item.ValueAt(2).Type(), Variant::Types::Double);
  EXPECT_EQ(item.ValueAt(3).Type(), Variant::Types::String);
  EXPECT_EQ(item.ValueAt(4).Type(), Variant::Types::Boolean);
  EXPECT_TRUE(item.ValueAt(5).IsNil());
}

// Members and elements go on lines of their own, two spaces further in per level, with a space
// after the colon. Empty objects and arrays stay on one line as {} and [].
TEST(JSONItem, NonCompactIndentsByTwo) {
  JSONItem item(QStringLiteral("{\"a\":[1,{\"b\":null}],\"c\":{},\"d\":[]}"));
  item.Compact(false);
  EXPECT_EQ(item.ToString(), QStringLiteral("{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"c\": {},\n  \"d\": []\n}"));
}

// ---------------------------------------------------------------------------
// Malformed text
// ---------------------------------------------------------------------------
struct ParseError {
  const char* name;
  const char* text;
  // Compared as an int, because the exception carries its error as a plain number.
  Codes code;
  const char* where;  // part of the message
};

class JSONParseError : public testing::TestWithParam<ParseError> {};

// Checks the error number exactly but the message only in part, so a case can pin the wording, the
// place or both.
TEST_P(JSONParseError, RaisesJSONExceptionWithNumberAndPlace) {
  try {
    JSONItem item(QString::fromUtf8(GetParam().text));
    // Without this, text that parses by mistake would pass the test unnoticed, since nothing would
    // be thrown.
    FAIL() << "parsed: " << item.ToString().toStdString();
  } catch (const fw::JSONException& e) {
    EXPECT_EQ(e.ErrorNumber(), int(GetParam().code)) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QLatin1String(GetParam().where))) << e.Message().toStdString();
  }
}

// Lines and columns count from 1. In {"a" 1} the brace is column 1, the key fills 2 to 4, the
// space is 5, so the missing colon is reported at 6. For a lone "{" the place is column 2, just
// past the text. The codes follow what the parser was reading: a minus starts a number, so "[-]"
// is InvalidNumber, whereas a plus cannot start a value, so "[+1]" is Syntax.
INSTANTIATE_TEST_SUITE_P(
    Cases, JSONParseError,
    testing::Values(
        ParseError{"Empty", "", Codes::UnexpectedEnd, "Empty"},
        ParseError{"OnlySpace", "  \n ", Codes::UnexpectedEnd, "Empty"},
        ParseError{"Scalar", "3", Codes::Syntax, "line 1, column 1"},
        ParseError{"StringAtTop", "\"a\"", Codes::Syntax, "Expected '{' or '['"},
        ParseError{"Unclosed", "{", Codes::UnexpectedEnd, "line 1, column 2"},
        ParseError{"MissingColon", "{\"a\" 1}", Codes::Syntax, "Expected ':' at line 1, column 6"},
        ParseError{"TrailingComma", "{\"a\":1,}", Codes::Syntax, "member name"},
        ParseError{"UnquotedKey", "{a:1}", Codes::Syntax, "member name"},
        ParseError{"MissingComma", "[1 2]", Codes::Syntax, "Expected ',' or ']'"},
        ParseError{"Unterminated", "[\"abc", Codes::UnexpectedEnd, "Unterminated string"},
        ParseError{"BadEscape", "[\"\\x\"]", Codes::InvalidString, "Invalid escape"},
        ParseError{"BadUnicodeEscape", "[\"\\u12G4\"]", Codes::InvalidString, "\\u"},
        ParseError{"RawNewlineInString", "[\"a\nb\"]", Codes::InvalidString, "Control character"},
        ParseError{"LeadingZero", "[01]", Codes::InvalidNumber, "Leading zero"},
        ParseError{"PointWithoutDigits", "[1.]", Codes::InvalidNumber, "decimal point"},
        ParseError{"LoneMinus", "[-]", Codes::InvalidNumber, "Invalid number"},
        ParseError{"EmptyExponent", "[1e]", Codes::InvalidNumber, "exponent"},
        ParseError{"PlusSign", "[+1]", Codes::Syntax, "Unexpected character '+'"},
        ParseError{"Truncated", "[tru]", Codes::Syntax, "Unexpected character"},
        ParseError{"Capitalised", "[True]", Codes::Syntax, "Unexpected character 'T'"},
        ParseError{"TrailingText", "{} x", Codes::Syntax, "after the JSON value"},
        ParseError{"SecondValue", "{}{}", Codes::Syntax, "after the JSON value"},
        ParseError{"PlaceOnLaterLine", "[\n\n  x]", Codes::Syntax, "line 3, column 3"},
        ParseError{"SingleQuotes", "{'a':1}", Codes::Syntax, "member name"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is inclusive: MaxDepth nested arrays are accepted and one more raises TooDeep.
TEST(JSONItem, RefusesNestingDeeperThanTheLimit) {
  const int ok = JSONItem::MaxDepth;
  EXPECT_NO_THROW(JSONItem(QString(ok, u'[') + QString(ok, u']')));
  try {
    JSONItem(QString(ok + 1, u'[') + QString(ok + 1, u']'));
    FAIL();
  } catch (const fw::JSONException& e) {
    EXPECT_EQ(e.ErrorNumber(), int(Codes::TooDeep));
  }
  // Far deeper hostile text fails the same way instead of exhausting the stack.
  EXPECT_THROW(JSONItem(QString(200000, u'[')), fw::JSONException);
}

// "[1," fails after an element has already been read, so a Load that filled the item while parsing
// would leave it half changed. The new content may replace the old only once the whole text is
// good; it may then also turn an object into an array.
TEST(JSONItem, FailedLoadLeavesTheItemUnchanged) {
  JSONItem item(QStringLiteral("{\"a\":1}"));
  EXPECT_THROW(item.Load(QStringLiteral("[1,")), fw::JSONException);
  EXPECT_EQ(item.ToString(), QStringLiteral("{\"a\":1}"));
  item.Load(QStringLiteral("[2]"));
  EXPECT_TRUE(item.IsArray());
  EXPECT_EQ(item.ToString(), QStringLiteral("[2]"));
}

// ---------------------------------------------------------------------------
// Access
// ---------------------------------------------------------------------------
TEST(JSONItem, ObjectMembers) {
  JSONItem item(QStringLiteral("{\"name\":\"resize\",\"content\":[12.5],\"empty\":null}"));
  EXPECT_FALSE(item.IsArray());
  EXPECT_EQ(item.Count(), 3);
  EXPECT_TRUE(item.HasKey(QStringLiteral("name")));
  EXPECT_FALSE(item.HasKey(QStringLiteral("Name")));  // keys compare exactly
  EXPECT_EQ(item.Value(QStringLiteral("name")).ToString(), QStringLiteral("resize"));
  EXPECT_EQ(item.KeyAt(1), QStringLiteral("content"));
  EXPECT_EQ(item.Keys(), QStringList({"name", "content", "empty"}));
  // The default stands in only for a key that is absent. A member that is present with null comes
  // back as nil, not as 7.
  EXPECT_EQ(item.Lookup(QStringLiteral("missing"), 7).IntegerValue(), 7);
  EXPECT_TRUE(item.Lookup(QStringLiteral("empty"), 7).IsNil());  // present, null
  // On an object ValueAt counts members in the same order as KeyAt, so position 0 is "name".
  EXPECT_EQ(item.ValueAt(0).ToString(), QStringLiteral("resize"));

  Ref<JSONItem> content = item.Child(QStringLiteral("content"));
  // ASSERT ends the test here on a nil reference, before the lines below go through it.
  ASSERT_TRUE(content);
  EXPECT_TRUE(content->IsArray());
  EXPECT_DOUBLE_EQ(content->ValueAt(0).DoubleValue(), 12.5);
  // A null member gives a nil reference instead of raising; a member of another type, such as
  // text, raises TypeMismatchException, as tested further down.
  EXPECT_TRUE(item.Child(QStringLiteral("empty")).IsNil());
  // The web bridge takes a member as an item through the Variant.
  EXPECT_TRUE(item.Value(QStringLiteral("content")).As<JSONItem>());
}

// Replacing b leaves it between a and c even though its type changes, a new key goes to the end,
// and removing a closes the gap without reordering the rest.
TEST(JSONItem, SettingAnExistingKeyKeepsItsPlace) {
  JSONItem item(QStringLiteral("{\"a\":1,\"b\":2,\"c\":3}"));
  item.Value(QStringLiteral("b"), QStringLiteral("x"));
  item.Value(QStringLiteral("d"), 4);
  EXPECT_EQ(item.ToString(), QStringLiteral("{\"a\":1,\"b\":\"x\",\"c\":3,\"d\":4}"));
  item.Remove(QStringLiteral("a"));
  EXPECT_EQ(item.ToString(), QStringLiteral("{\"b\":\"x\",\"c\":3,\"d\":4}"));
}

TEST(JSONItem, LargeObjectsFindKeysAfterChanges) {
  // Past the size where look-ups switch to a hash table.
  JSONItem item;
  // Keys k0 to k99 sit at positions 0 to 99. Removing k10 moves all later ones down by one, so a
  // table that still held old positions would return the wrong value for k11.
  for (int i = 0; i < 100; ++i) item.Value(QStringLiteral("k%1").arg(i), i);
  item.Remove(QStringLiteral("k10"));
  item.Value(QStringLiteral("k5"), -5);
  item.Value(QStringLiteral("new"), 1);
  // 100 members, less k10, plus "new"; setting k5 again adds none.
  EXPECT_EQ(item.Count(), 100);
  EXPECT_FALSE(item.HasKey(QStringLiteral("k10")));
  EXPECT_EQ(item.Value(QStringLiteral("k11")).IntegerValue(), 11);
  EXPECT_EQ(item.Value(QStringLiteral("k5")).IntegerValue(), -5);
  EXPECT_EQ(item.KeyAt(10), QStringLiteral("k11"));
  EXPECT_EQ(item.KeyAt(99), QStringLiteral("new"));
  // Here the members come from the parser instead of the setter, so look-ups in a large parsed
  // object are covered too.
  JSONItem copy(item.ToString());
  EXPECT_EQ(copy.Value(QStringLiteral("k99")).IntegerValue(), 99);
  EXPECT_EQ(copy.KeyAt(0), QStringLiteral("k0"));
}

TEST(JSONItem, ArrayElements) {
  JSONItem item;
  item.Add(1);
  item.Add(QStringLiteral("two"));
  item.Insert(0, 0);
  // The array holds three elements at this point, so index 3 equals the count and the insertion
  // appends.
  item.Insert(3, 3.5);
  EXPECT_TRUE(item.IsArray());
  EXPECT_EQ(item.ToString(), QStringLiteral("[0,1,\"two\",3.5]"));
  // Takes 1 out of [0,1,"two",3.5]. The next line sets element 0 to nil in place, so the count
  // stays at three.
  item.RemoveAt(1);
  item.ValueAt(0, Variant());
  EXPECT_EQ(item.ToString(), QStringLiteral("[null,\"two\",3.5]"));
  EXPECT_TRUE(item.ChildAt(0).IsNil());
}

// Before anything is set the item counts as empty and is written as an object, though Add can
// still make it an array.
TEST(JSONItem, NewItemWritesAsEmptyObject) {
  JSONItem item;
  EXPECT_EQ(item.ToString(), QStringLiteral("{}"));
  EXPECT_EQ(item.Count(), 0);
  EXPECT_FALSE(item.HasKey(QStringLiteral("a")));
}

TEST(JSONItem, WrongAccessRaisesTheMatchingException) {
  JSONItem object(QStringLiteral("{\"s\":\"text\",\"n\":1}"));
  JSONItem array(QStringLiteral("[1]"));

  EXPECT_THROW(object.Value(QStringLiteral("missing")), fw::KeyNotFoundException);
  EXPECT_THROW(object.Remove(QStringLiteral("missing")), fw::KeyNotFoundException);
  // The object has members 0 and 1, so 2 is the first position outside it.
  EXPECT_THROW(object.ValueAt(2), fw::OutOfBoundsException);
  EXPECT_THROW(object.KeyAt(-1), fw::OutOfBoundsException);
  EXPECT_THROW(array.ValueAt(1), fw::OutOfBoundsException);
  // An insertion may go as far as the count, here 1; 3 would leave a gap.
  EXPECT_THROW(array.Insert(3, 1), fw::OutOfBoundsException);
  EXPECT_THROW(array.RemoveAt(1), fw::OutOfBoundsException);
  EXPECT_THROW(object.Child(QStringLiteral("s")), fw::TypeMismatchException);
  EXPECT_THROW(array.ChildAt(0), fw::TypeMismatchException);

  // Runs the call and gives back its JSONException number, or 0 if nothing was raised. An
  // exception of another type is not caught here and so fails the test.
  auto code = [](auto&& f) {
    try {
      f();
    } catch (const fw::JSONException& e) {
      return e.ErrorNumber();
    }
    return 0;
  };
  EXPECT_EQ(code([&] { array.Value(QStringLiteral("a")); }), int(Codes::NotAnObject));
  EXPECT_EQ(code([&] { array.Value(QStringLiteral("a"), 1); }), int(Codes::NotAnObject));
  EXPECT_EQ(code([&] { array.KeyAt(0); }), int(Codes::NotAnObject));
  EXPECT_EQ(code([&] { object.Add(1); }), int(Codes::NotAnArray));
  EXPECT_EQ(code([&] { object.Insert(0, 1); }), int(Codes::NotAnArray));
  EXPECT_EQ(code([&] { object.RemoveAt(0); }), int(Codes::NotAnArray));
  // Queries answer without raising.
  EXPECT_FALSE(array.HasKey(QStringLiteral("a")));
  EXPECT_EQ(array.Lookup(QStringLiteral("a"), 5).IntegerValue(), 5);
}

TEST(JSONItem, RefusesValuesJSONCannotHold) {
  JSONItem item;
  // Tries to store the value under "x" in the item shared by both cases, so the check at the end
  // also proves that a refused value leaves no key behind.
  auto code = [&](const Variant& v) {
    try {
      item.Value(QStringLiteral("x"), v);
    } catch (const fw::JSONException& e) {
      return e.ErrorNumber();
    }
    return 0;
  };
  EXPECT_EQ(code(fw::Color::RGB(1, 2, 3)), int(Codes::UnsupportedValue));
  EXPECT_EQ(code(New<fw::Object>()), int(Codes::UnsupportedValue));
  EXPECT_FALSE(item.HasKey(QStringLiteral("x")));
}

TEST(JSONItem, RefusesToWriteAnItemThatContainsItself) {
  Ref<JSONItem> a = New<JSONItem>();
  try {
    // An item added directly to itself is refused by Add, before anything is written.
    a->Add(a);
    FAIL();
  } catch (const fw::JSONException& e) {
    EXPECT_EQ(e.ErrorNumber(), int(Codes::Cycle));
  }
  Ref<JSONItem> b = New<JSONItem>();
  a->Add(b);
  // This closes the loop a, b, a through a second item. Add lets it pass, and ToString has to
  // notice it, or it would descend without end.
  b->Add(a);
  try {
    a->ToString();
    FAIL();
  } catch (const fw::JSONException& e) {
    EXPECT_EQ(e.ErrorNumber(), int(Codes::Cycle));
  }
  b->RemoveAt(0);  // break the cycle so both can be freed
  // The same item twice (not inside itself) is fine.
  Ref<JSONItem> shared = New<JSONItem>(QStringLiteral("[1]"));
  // Meeting an item twice is no cycle as long as it does not enclose itself, so the check has to
  // follow the chain of enclosing items, not a list of all items met so far.
  JSONItem twice;
  twice.Add(shared);
  twice.Add(shared);
  EXPECT_EQ(twice.ToString(), QStringLiteral("[[1],[1]]"));
}

// An item built in code nests as deep as it likes; it goes one level at a
// time, and a member held elsewhere stays whole.
TEST(JSONItem, ADeepItemIsReleasedLevelByLevel) {
  Ref<JSONItem> kept = New<JSONItem>(QStringLiteral("{\"a\":[1,{\"b\":2}]}"));
  Ref<JSONItem> top = kept;
  // Wraps the previous item in a new parent 200000 times. The depth limit belongs to parsing, so
  // building in code may go far beyond it.
  for (int i = 0; i < 200000; ++i) {
    auto parent = New<JSONItem>();
    parent->Value(QStringLiteral("text"), QStringLiteral("level"));
    parent->Value(QStringLiteral("children"), top);
    top = parent;
  }
  // A weak pointer does not keep the item alive, so it shows whether the outermost one is really
  // freed.
  std::weak_ptr<JSONItem> watch = top.shared();
  // Drops the last reference to the outermost item, and with it the whole chain. If each
  // destructor ran inside that of its parent, 200000 nested calls could exhaust the stack.
  top = nullptr;
  EXPECT_TRUE(watch.expired());
  // The innermost item is still held by this variable, so the release of the chain must not have
  // emptied it.
  EXPECT_EQ(kept->ToString(), QStringLiteral("{\"a\":[1,{\"b\":2}]}"));
}

}  // namespace
