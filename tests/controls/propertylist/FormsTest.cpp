// The JSON and XML forms: layout, the documented example, round trips of
// every type, the lossy XML readings, and readers that fail leaving the
// list as it was.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/LocalZone.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cctype>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

using namespace propertylisttest;
using fw::Color;

namespace {

// ---- JSON ----------------------------------------------------------------------------------------------

class JSONForm : public PropertyListTest {
 protected:
  // The example: one section with a Color row and a PopupMenu row.
  void FillExample() {
    // Create ties the new section to the list it is given, so the section needs no separate adding
    // to Headers. NewList() must therefore have run before this helper is called.
    auto section = PropertyListHeader::Create("Appearance", list, true);
    auto mode = fw::New<PropertyListChild>("Mode", "Blue", Types::PopupMenu, true, Items({{"Red", "0"}, {"Blue", "1"}}));
    // Selects by the item's second half: "1" belongs to the pair {"Blue", "1"}, which agrees with
    // the row's value "Blue".
    mode->SelListTag = "1";
    section->Children = {Row("Fill", "#000000", Types::Color), mode};
  }
};

// Reads the written text back through JSONItem instead of comparing one long string, so a failure
// names the key concerned. Key order is checked through Keys() and KeyAt(), as it is part of the
// form.
TEST_F(JSONForm, TheExampleKeyByKeyAndInOrder) {
  NewList();
  FillExample();
  const fw::JSONItem doc(list->ToJSON(true));
  ASSERT_TRUE(doc.IsArray());
  const auto section = doc.ChildAt(0);
  EXPECT_EQ(section->Keys(), QStringList({"text", "visible", "items"}));
  EXPECT_EQ(section->Value("text").ToString(), "Appearance");
  const auto fill = section->Child("items")->ChildAt(0);
  // These nine keys are the full set for a row without list items. Comparing the whole list also
  // catches an extra key, such as "values" written on a Color row.
  EXPECT_EQ(fill->Keys(), QStringList({"text", "type", "tag", "visible", "readonly", "editorFormat", "editorMask",
                                       "selListTag", "value"}));
  EXPECT_EQ(fill->Value("type").IntegerValue(), 3);
  EXPECT_EQ(fill->Value("tag").ToString(), "");
  // The row was filled with the six-digit "#000000". The eight digits here show that a colour is
  // parsed and written out anew, not copied from the row's text.
  EXPECT_EQ(fill->Value("value").ToString(), "#00000000");
  const auto mode = section->Child("items")->ChildAt(1);
  // Index 9 is the tenth key: a list row has the nine keys checked on the fill row at 0 to 8, then
  // "values".
  EXPECT_EQ(mode->KeyAt(9), "values");
  EXPECT_EQ(mode->Value("selListTag").ToString(), "1");
  EXPECT_EQ(mode->Value("value").ToString(), "Blue");
  // The halves of a pair go under crossed names: {"Red", "0"} is written as tag "Red" and text
  // "0". The reader has to map them the same way round, or the shown text and the item's tag would
  // change places on a trip.
  const auto values = mode->Child("values");
  ASSERT_EQ(values->Count(), 2);
  EXPECT_EQ(values->ChildAt(0)->Value("tag").ToString(), "Red") << "\"tag\" carries the text shown";
  EXPECT_EQ(values->ChildAt(0)->Value("text").ToString(), "0");
  EXPECT_EQ(values->ChildAt(1)->Value("tag").ToString(), "Blue");
}

TEST_F(JSONForm, CompactHasNoWhitespaceAndIndentedUsesFourSpaces) {
  NewList();
  FillExample();
  const QString compact = list->ToJSON(true);
  // None of the example's own texts holds a line end or a quote followed by colon and space, so
  // either one found here can only come from the layout.
  EXPECT_FALSE(compact.contains(u'\n'));
  EXPECT_FALSE(compact.contains(QStringLiteral("\": ")));
  const QString pretty = list->ToJSON(false);
  // Each level of nesting adds four spaces: the section's brace stands at 4 and its keys at 8.
  EXPECT_TRUE(pretty.startsWith(QStringLiteral("[\n    {\n        \"text\": \"Appearance\"")));
  // A row lies inside the outer array, the section and its "items" array, three levels deep, so
  // its brace stands at 12 spaces and its keys at 16.
  EXPECT_TRUE(pretty.contains(QStringLiteral("\n            {\n                \"text\": \"Fill\"")));
  EXPECT_EQ(list->ToJSON(true), compact) << "writing changes nothing";
  // A list without sections still writes an array, which is the one top-level kind that FromJSON
  // takes.
  KestovaPropertyList empty;
  EXPECT_EQ(empty.ToJSON(true), "[]");
}

// Builds one row for each type code 0 to 15, with the loop index as the code, and checks after the
// trip what the JSON form keeps. The writing and the checking loop use the same conditions on t,
// so a change to one needs the same change in the other.
TEST_F(JSONForm, EveryTypeRoundTrips) {
  NewList();
  auto section = PropertyListHeader::Create("All types", list, true);
  auto hidden = PropertyListHeader::Create("Hidden", list, false);
  auto picture = fw::New<fw::Picture>(4, 4);
  // Only the left half is painted. The checks after the trip look at a red pixel at (0, 0) and a
  // fully transparent one at (3, 3), so both colour and transparency must survive.
  picture->Graphics().DrawingColor(Color::RGB(255, 0, 0));
  picture->Graphics().FillRectangle(0, 0, 2, 4);
  // The position in this array is the numeric type code, so the order must follow the Types
  // enumeration; values below runs parallel to it.
  const char* names[] = {"Normal", "SingleLine", "LongText", "Color", "File", "Folder", "Boolean", "Integer",
                         "PopupMenu", "Picture", "List", "Password", "Custom", "Date", "Time", "DateTime"};
  // The entries for Picture (9) and the date types (13 to 15) are empty because their content is
  // set through ValuePicture and ValueDateTime in the loop.
  const char* values[] = {"plain", "one line", "long\ntext", "#FF000080", "/tmp/a.txt", "/tmp", "True", "42",
                          "Blue", "", "Two", "s3cret", "custom", "", "", ""};
  for (int t = 0; t < 16; ++t) {
    auto row = fw::New<PropertyListChild>(names[t], values[t], Types(t), t != 4,
                                          t == 8 || t == 10 ? Items({{"One", "1"}, {"Two", "2"}, {"Blue", "b"}})
                                                            : std::vector<fw::Ref<fw::Pair>>{});
    // Odd rows get an integer tag and even rows a text one, to show that JSON keeps the kind of a
    // tag as well as its content.
    row->Tag = t % 2 ? fw::Variant(int64_t(t)) : fw::Variant(QStringLiteral("tag %1").arg(t));
    row->ReadOnly = t == 5;
    row->EditorFormat = "#,##0";
    row->EditorMask = "999";
    if (t == 8 || t == 10) row->SelListTag = "2";
    if (t == 9) row->ValuePicture(picture);
    if (t >= 13) row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 14, 30, 15);
    section->Children.push_back(row);
  }
  // Code 99 is outside the sixteen codes above. Such a row must keep its number and have its value
  // carried as plain text, and the section around it also tests Visible = false.
  hidden->Children = {Row("Odd code", "kept", Types(99))};

  const QString json = list->ToJSON(false);
  // Emptied first, so that nothing found afterwards can be left over from the rows built above.
  list->Reset();
  list->FromJSON(json);
  ASSERT_EQ(list->Headers.size(), 2u);
  EXPECT_FALSE(list->Headers[1]->Visible);
  EXPECT_EQ(list->Headers[1]->Children[0]->Type, Types(99));
  EXPECT_EQ(list->Headers[1]->Children[0]->Value, "kept");
  const auto& rows = list->Headers[0]->Children;
  ASSERT_EQ(rows.size(), 16u);
  for (int t = 0; t < 16; ++t) {
    SCOPED_TRACE(names[t]);
    const PropertyListChild& r = *rows[size_t(t)];
    EXPECT_EQ(r.Name, names[t]);
    EXPECT_EQ(r.Type, Types(t));
    EXPECT_EQ(r.Visible(), t != 4);
    EXPECT_EQ(r.ReadOnly, t == 5);
    EXPECT_EQ(r.EditorFormat, "#,##0");
    EXPECT_EQ(r.EditorMask, "999");
    EXPECT_EQ(r.Tag, t % 2 ? fw::Variant(int64_t(t)) : fw::Variant(QStringLiteral("tag %1").arg(t)));
    // SelListTag was set on rows 8 and 10 alone, so the other rows must come back with an empty
    // one.
    EXPECT_EQ(r.SelListTag, t == 8 || t == 10 ? "2" : "") << "read for list rows only";
    if (t == 8 || t == 10) {
      ASSERT_EQ(r.ListItems.size(), 3u);
      EXPECT_EQ(r.ListItems[2]->Left().ToString(), "Blue");
      EXPECT_EQ(r.ListItems[2]->Right().ToString(), "b");
    }
    if (t == 9) {
      ASSERT_TRUE(r.ValuePicture());
      const QImage image = r.ValuePicture()->ToQImage();
      EXPECT_EQ(image.size(), QSize(4, 4));
      EXPECT_EQ(Color::FromQColor(image.pixelColor(0, 0)), Color::RGB(255, 0, 0));
      EXPECT_EQ(image.pixelColor(3, 3).alpha(), 0);
    } else if (t >= 13) {
      ASSERT_TRUE(r.ValueDateTime);
      EXPECT_EQ(*r.ValueDateTime, fw::DateTime(2024, 3, 5, 14, 30, 15));
      // Reading sets Value to the full date and time for all three date types, so even the Time
      // row (14) shows the date.
      EXPECT_EQ(r.Value, "2024-03-05 14:30:15");
    } else if (t == 3) {
      EXPECT_EQ(r.Value, "#FF000080");
    } else {
      EXPECT_EQ(r.Value, values[t]);
    }
  }
  // Comparing the whole text also covers what the loop doesn't look at, such as the remaining
  // pixels of the picture and the hidden section's name.
  EXPECT_EQ(list->ToJSON(false), json) << "a second trip changes nothing";
}

TEST_F(JSONForm, MissingKeysReadAsDefaults) {
  NewList();
  // Three sections: one without any key, one whose "items" is an object where an array is
  // expected, and one holding a row without keys. None of these is an error; the wrong kind of
  // "items" simply gives no rows.
  list->FromJSON(R"([{}, {"items": {}}, {"text": "S", "items": [{}]}])");
  ASSERT_EQ(list->Headers.size(), 3u);
  EXPECT_EQ(list->Headers[0]->Text, "Unknown");
  EXPECT_TRUE(list->Headers[0]->Visible);
  EXPECT_TRUE(list->Headers[1]->Children.empty());
  const PropertyListChild& row = *list->Headers[2]->Children.at(0);
  EXPECT_EQ(row.Name, "Unknown");
  EXPECT_EQ(row.Type, Types::Normal);
  EXPECT_TRUE(row.Visible());
  EXPECT_FALSE(row.ReadOnly);
  EXPECT_EQ(row.Tag.ToString(), "");
  // Three section lines and the one row make four, so ListCount counts the sections too.
  EXPECT_EQ(list->ListCount(), 4) << "reloaded";
}

TEST_F(JSONForm, TypedValuesAreWrittenFromTheirReadings) {
  NewList();
  auto s = PropertyListHeader::Create("S", list, true);
  // The texts are chosen so that a plain copy would show. Booleans match "true" in any case and
  // read other words such as "yes" as false; integers drop the fraction, so "7.9" gives 7 and not
  // 8, and text without a number gives 0.
  s->Children = {Row("b", "TRUE", Types::Boolean), Row("b2", "yes", Types::Boolean), Row("i", "7.9", Types::Integer),
                 Row("i2", "x", Types::Integer), Row("p", "", Types::Picture), Row("d", "", Types::Date)};
  const auto items = fw::JSONItem(list->ToJSON(true)).ChildAt(0)->Child("items");
  // Compared as Variants, not as text, so the value must be a real JSON boolean or number and not
  // the string "true" or "7".
  EXPECT_EQ(items->ChildAt(0)->Value("value"), fw::Variant(true));
  EXPECT_EQ(items->ChildAt(1)->Value("value"), fw::Variant(false));
  EXPECT_EQ(items->ChildAt(2)->Value("value"), fw::Variant(int64_t(7)));
  EXPECT_EQ(items->ChildAt(3)->Value("value"), fw::Variant(int64_t(0)));
  EXPECT_EQ(items->ChildAt(4)->Value("value").ToString(), "") << "no picture";
  EXPECT_EQ(items->ChildAt(5)->Value("value").ToString(), "") << "a date row without its moment";
  list->FromJSON(list->ToJSON(true));
  // An empty date value is allowed and means no moment, unlike a text that is no date, which makes
  // the whole read fail.
  EXPECT_FALSE(list->Headers[0]->Children[5]->ValueDateTime);
  // The row began as "TRUE"; passing through a JSON boolean gives it the spelling "True".
  EXPECT_EQ(list->Headers[0]->Children[0]->Value, "True");
}

// ---- Failures leave the list as it was --------------------------------------------------------------------

struct FailCase {
  const char* name;
  // Chooses the reader: FromXML when true, FromJSON when false.
  bool xml;
  const char* text;
};

// Derives from JSONForm to have FillExample() and adds the table row as the test's parameter.
class FailedRead : public JSONForm, public ::testing::WithParamInterface<FailCase> {};

// Takes three snapshots of a filled list, lets the reader fail and compares all three. A reader
// must therefore build its result aside and put it into the list only once the entire text has
// been read.
TEST_P(FailedRead, LeavesHeadersAndRowsAsTheyWere) {
  NewList();
  FillExample();
  // Builds the shown rows from the sections, so that the count taken below is that of a filled
  // list.
  list->Reload();
  // A copy of the container, not a reference to it, so sections added or replaced by the reader
  // show up. Changes inside a section are caught by the JSON text taken below.
  const auto before = list->Headers;
  const int64_t rows = list->ListCount();
  const QString json = list->ToJSON(true);
  // Accepts any kind of exception, since the cases fail at different stages, from parsing the text
  // to reading a date. What matters here is the state left behind.
  EXPECT_ANY_THROW(GetParam().xml ? list->FromXML(GetParam().text) : list->FromJSON(GetParam().text));
  EXPECT_EQ(list->Headers, before);
  EXPECT_EQ(list->ListCount(), rows);
  EXPECT_EQ(list->ToJSON(true), json);
}

// LaterBadDate matters most: its first section is sound and the second fails, so a reader adding
// sections as it went would leave "A" in the list. Types 13 and 15 are the date rows, whose values
// have to parse; the same words in a Normal row would be no error.
INSTANTIATE_TEST_SUITE_P(
    Table, FailedRead,
    ::testing::Values(FailCase{"JSONObject", false, "{}"}, FailCase{"EmptyText", false, "  "},
                      FailCase{"NotJSON", false, "[{"},
                      FailCase{"BadDate", false, R"([{"text":"S","items":[{"type":13,"value":"not a date"}]}])"},
                      FailCase{"LaterBadDate", false,
                               R"([{"text":"A","items":[{"text":"ok"}]},{"items":[{"type":15,"value":"2024-13-40"}]}])"},
                      FailCase{"MalformedXML", true, "<root><S>"},
                      FailCase{"BadXMLDate", true, R"(<root><S Visible="True"><d Type="13">soon</d></S></root>)"},
                      // A day past the last moment of 9999 on UTC's clock.
                      FailCase{"XMLDateBeyondTheCalendar", true,
                               R"(<root><S Visible="True"><d Type="15">253402387200</d></S></root>)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JSONForm, TheNonArrayErrorHasItsMessageAndNumber) {
  NewList();
  try {
    // "{}" is well-formed JSON, so the parser takes it and the error comes from the list's own
    // check for an array.
    list->FromJSON("{}");
    // FAIL() records the failure and returns without throwing, so the handler below doesn't see
    // it. An exception of another type passes the handler and fails the test as well.
    FAIL() << "no error";
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(), "Invalid JSON supplied to KestovaPropertyList.FromJSON: IsArray = False");
    EXPECT_EQ(e.ErrorNumber(), 0);
  }
}

// ---- XML ------------------------------------------------------------------------------------------------

TEST_F(JSONForm, XMLCarriesItemsDatesAndSpacesAsWritten) {
  NewList();
  // The space can't stand in an element name. It is written as "_" and turned back when read,
  // which the checks of "My section" and "Colour mode" follow through.
  auto section = PropertyListHeader::Create("My section", list, true);
  auto mode = fw::New<PropertyListChild>("Colour mode", "Blue", Types::PopupMenu, true,
                                         Items({{"Red", "0"}, {"Blue", "1"}}));
  auto day = Row("Day", "", Types::Date);
  // Given in UTC so that midnight of 2 January 1970 is 86400 seconds on any machine; in the local
  // zone the number would shift by the offset.
  day->ValueDateTime = fw::New<fw::DateTime>(1970, 1, 2, 0, 0, 0, 0, QTimeZone::utc());
  auto secret = Row("Secret", "pw", Types::Password);
  // Set as an integer to show the loss: an attribute holds text alone, so the tag returns as the
  // string "12", where the JSON form would keep the number.
  secret->Tag = int64_t(12);
  section->Children = {mode, day, secret, Row("Flag", "yes", Types::Boolean), Row("N", "x", Types::Integer),
                       Row("Empty list", "", Types::List), Row("NoMoment", "", Types::Time)};
  const QString xml = list->ToXML();
  EXPECT_TRUE(xml.contains(QStringLiteral("<My_section Visible=\"True\">")));
  // Each item is written as its left half, a bar and its right half, with commas between the
  // items. The row's value is the element's text.
  EXPECT_TRUE(xml.contains(QStringLiteral("ListItems=\"Red|0,Blue|1\">Blue</Colour_mode>")));
  EXPECT_TRUE(xml.contains(QStringLiteral(">86400</Day>"))) << "seconds since 1970 UTC";
  EXPECT_TRUE(xml.contains(QStringLiteral(">False</Flag>")));
  EXPECT_TRUE(xml.contains(QStringLiteral(">0</N>")));

  list->FromXML(xml);
  ASSERT_EQ(list->Headers.size(), 1u);
  const auto& rows = list->Headers[0]->Children;
  EXPECT_EQ(list->Headers[0]->Text, "My section");
  EXPECT_EQ(rows[0]->Name, "Colour mode");
  ASSERT_EQ(rows[0]->ListItems.size(), 2u);
  EXPECT_EQ(rows[0]->ListItems[1]->Left().ToString(), "Blue");
  EXPECT_EQ(rows[0]->ListItems[1]->Right().ToString(), "1");
  ASSERT_TRUE(rows[1]->ValueDateTime);
  EXPECT_EQ(rows[1]->ValueDateTime->SecondsFrom1970(), 86400);
  // After an XML read Value holds the seconds as they stood in the document, while a JSON read
  // leaves a date text there. Code using Value of a date row can't assume one form.
  EXPECT_EQ(rows[1]->Value, "86400");
  EXPECT_EQ(rows[2]->Value, "") << "a password's value is not carried";
  EXPECT_EQ(rows[2]->Tag, fw::Variant(QStringLiteral("12"))) << "tags come back as text";
  EXPECT_TRUE(rows[5]->ListItems.empty());
  // The Time row had no moment, so its element is empty; that reads as no moment and isn't refused
  // as a bad date.
  EXPECT_FALSE(rows[6]->ValueDateTime);
  // One section line and its seven rows.
  EXPECT_EQ(list->ListCount(), 8) << "reloaded";
}

TEST_F(JSONForm, XMLItemTextsAreCutAtCommasAndBars) {
  NewList();
  // The attribute is cut at commas first, giving "a" and "b|x|y", then each part at its bars. "a"
  // has no bar and gets an empty right half; "b|x|y" gives "b" and "x".
  list->FromXML(R"(<root><S_1 Visible="True"><P Type="8" Visible="1" ListItems="a,b|x|y"/></S_1><T/></root>)");
  ASSERT_EQ(list->Headers.size(), 2u);
  EXPECT_EQ(list->Headers[0]->Text, "S 1");
  // The default differs from the JSON form, where a section without "visible" is shown.
  EXPECT_FALSE(list->Headers[1]->Visible) << "a missing Visible reads False";
  const auto& items = list->Headers[0]->Children.at(0)->ListItems;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->Right().ToString(), "");
  EXPECT_EQ(items[1]->Left().ToString(), "b");
  EXPECT_EQ(items[1]->Right().ToString(), "x") << "a third field is dropped";
}

// Mended: a value of white space alone came back empty, and a moment at an
// end of the years 1 to 9999 on a clock off UTC was written as seconds the
// reader refused, so the whole list failed to read. What is written reads
// back, and is written again the same.
struct XMLValueCase {
  const char* name;
  Types type;
  QString value;
  // Null for the text rows; whether it is set decides if the test compares the moment or the
  // value.
  fw::Ref<fw::DateTime> moment;  // date rows
};
// GoogleTest finds this overload by argument lookup and prints the case's name in messages in
// place of the raw bytes of the struct.
void PrintTo(const XMLValueCase& c, std::ostream* os) { *os << c.name; }

class XMLValues : public PropertyListTest, public testing::WithParamInterface<XMLValueCase> {};

TEST_P(XMLValues, ComeBackAsWritten) {
  const XMLValueCase& c = GetParam();
  NewList();
  auto row = Row("Value", c.value, c.type);
  row->ValueDateTime = c.moment;
  // The second row shows that the handling of white space in the first neither swallows nor shifts
  // what follows.
  PropertyListHeader::Create("S", list, true)->Children = {row, Row("After", "x", Types::Normal)};
  const QString xml = list->ToXML();
  list->FromXML(xml);
  ASSERT_EQ(list->Headers.size(), 1u);
  const auto& rows = list->Headers[0]->Children;
  ASSERT_EQ(rows.size(), 2u);
  if (c.moment) {
    ASSERT_TRUE(rows[0]->ValueDateTime);
    // Compares moments through their seconds since 1970, because the zone a moment was built in
    // isn't part of what XML carries. The comparison of the whole text at the end covers the
    // fraction written.
    EXPECT_EQ(rows[0]->ValueDateTime->SecondsFrom1970(), c.moment->SecondsFrom1970());
  } else {
    EXPECT_EQ(rows[0]->Value, c.value);
  }
  EXPECT_EQ(rows[1]->Value, "x");
  EXPECT_EQ(list->ToXML(), xml) << "written again the same";
}

// Builds a moment from the wall time in the named zone. In the "Etc/GMT" names the sign is
// reversed: "Etc/GMT-14" is 14 hours ahead of UTC and "Etc/GMT+12" is 12 hours behind.
fw::Ref<fw::DateTime> MomentIn(const char* zone, int year, int month, int day, int hour, int minute, int second,
                               int nanosecond = 0) {
  return fw::New<fw::DateTime>(year, month, day, hour, minute, second, nanosecond, QTimeZone(QByteArray(zone)));
}

// The date cases leave the years 1 to 9999 once turned into UTC. Midnight of 0001-01-01 at 14
// hours east is 10:00 of the day before, and 9999-12-31 23:59:59 at 12 hours west is 11:59:59 of
// the first day of year 10000. The reader must accept up to a day on either side.
INSTANTIATE_TEST_SUITE_P(
    Forms, XMLValues,
    testing::Values(XMLValueCase{"OneSpace", Types::Normal, QStringLiteral(" "), nullptr},
                    XMLValueCase{"Spaces", Types::LongText, QStringLiteral("   "), nullptr},
                    XMLValueCase{"Tab", Types::SingleLine, QStringLiteral("\t"), nullptr},
                    XMLValueCase{"LineEnds", Types::LongText, QStringLiteral("\r\n \n"), nullptr},
                    XMLValueCase{"SpacesInAList", Types::PopupMenu, QStringLiteral("  "), nullptr},
                    XMLValueCase{"FirstMomentInBerlin", Types::DateTime, QString(),
                                 MomentIn("Europe/Berlin", 1, 1, 1, 0, 0, 0)},
                    XMLValueCase{"FirstMomentFourteenHoursEast", Types::Date, QString(),
                                 MomentIn("Etc/GMT-14", 1, 1, 1, 0, 0, 0)},
                    XMLValueCase{"LastHalfSecondInUTC", Types::DateTime, QString(),
                                 MomentIn("UTC", 9999, 12, 31, 23, 59, 59, 500000000)},
                    XMLValueCase{"LastSecondTwelveHoursWest", Types::Time, QString(),
                                 MomentIn("Etc/GMT+12", 9999, 12, 31, 23, 59, 59)}),
    [](const testing::TestParamInfo<XMLValueCase>& info) { return std::string(info.param.name); });

TEST_F(JSONForm, XMLWhiteSpaceFromTheJSONFormAndBetweenElements) {
  NewList();
  // The row names neither text nor type, so it reads as an "Unknown" row of type Normal whose
  // value is one space.
  list->FromJSON(R"([{"items":[{"value":" "}]}])");
  list->FromXML(list->ToXML());
  EXPECT_EQ(list->Headers.at(0)->Children.at(0)->Value, " ");
  // Laid out by hand: the white space between elements is no section or row.
  list->FromXML("<root>\n  <S Visible=\"True\">\n    <a Type=\"0\" Visible=\"True\"> </a>\n  </S>\n</root>\n");
  // The same document holds white space of both kinds: the line ends and indents between elements
  // are dropped, while the single space inside <a> is the row's value and has to stay.
  ASSERT_EQ(list->Headers.size(), 1u);
  ASSERT_EQ(list->Headers[0]->Children.size(), 1u);
  EXPECT_EQ(list->Headers[0]->Children[0]->Name, "a");
  EXPECT_EQ(list->Headers[0]->Children[0]->Value, " ");
}

// Section and row names put into element names: an ordinary one in the
// plain form (spaces as "_"), one holding "_" in that form with its exact
// text in an attribute too, one that the XML reader would refuse there
// exactly in an attribute; each reads back as it was.
enum class NameForm { Plain, PlainWithText, StandIn };
struct XMLNameCase {
  const char* name;
  QString text;
  // The way of writing that the test expects for this text.
  NameForm form;
};
void PrintTo(const XMLNameCase& c, std::ostream* os) { *os << c.name; }

class XMLNames : public PropertyListTest, public testing::WithParamInterface<XMLNameCase> {};

// Uses the same text as section name and as row name, since the two are kept in different
// attributes: Text for a section, Name for a row. The second row, "Plain", is there to show that
// the exact text is added per name and not for the whole document.
TEST_P(XMLNames, ComeBackAsTheyWere) {
  const QString text = GetParam().text;
  NewList();
  PropertyListHeader::Create(text, list, true)->Children = {Row(text, "12", Types::Normal),
                                                            Row("Plain", "x", Types::Normal)};
  const QString xml = list->ToXML();
  // The start of the plain element: "max_width of _row" becomes "<max_width_of__row". Spaces and
  // real underscores can no longer be told apart there, which is why such names need their exact
  // text too.
  const QString element = u'<' + QString(text).replace(u' ', u'_');
  // The layout is checked for the two plain forms. For StandIn names the trip back and the second
  // writing are the test.
  if (GetParam().form == NameForm::Plain) {
    EXPECT_TRUE(xml.contains(element + QStringLiteral(" Visible="))) << xml.toStdString();
    // Searches the whole document, so neither the section nor either row may have the extra
    // attribute.
    EXPECT_FALSE(xml.contains(QStringLiteral("Text=\""))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Name=\""))) << xml.toStdString();
  } else if (GetParam().form == NameForm::PlainWithText) {
    // The text is put in unescaped, which holds because the PlainWithText names contain no
    // character that XML escapes in an attribute.
    EXPECT_TRUE(xml.contains(element + QStringLiteral(" Text=\"") + text + QStringLiteral("\" Visible=")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(element + QStringLiteral(" Name=\"") + text + QStringLiteral("\" Type=")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Plain Type="))) << "a name without \"_\" as before";
  }
  list->FromXML(xml);
  ASSERT_EQ(list->Headers.size(), 1u);
  EXPECT_EQ(list->Headers[0]->Text, text);
  const auto& rows = list->Headers[0]->Children;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Name, text);
  EXPECT_EQ(rows[0]->Value, "12");
  EXPECT_EQ(rows[1]->Name, "Plain");
  EXPECT_EQ(list->ToXML(), xml) << "written again the same";
}

// The underscore cases cover each place where one can be mistaken for a space: at the start, at
// the end, doubled, alone and next to a space. The StandIn cases have one obstacle each, such as a
// leading digit, brackets, no text at all, or a length of 5000 letters that are fine one by one.
// "a_b & c" also needs escaping in its attribute.
INSTANTIATE_TEST_SUITE_P(
    Forms, XMLNames,
    testing::Values(XMLNameCase{"Spaces", QStringLiteral("Font size"), NameForm::Plain},
                    XMLNameCase{"Accents", QStringLiteral("Gr\u00F6\u00DFe"), NameForm::Plain},
                    XMLNameCase{"Underscore", QStringLiteral("a_b"), NameForm::PlainWithText},
                    XMLNameCase{"LeadingUnderscore", QStringLiteral("_a"), NameForm::PlainWithText},
                    XMLNameCase{"TrailingUnderscore", QStringLiteral("a_"), NameForm::PlainWithText},
                    XMLNameCase{"DoubleUnderscore", QStringLiteral("a__b"), NameForm::PlainWithText},
                    XMLNameCase{"UnderscoreAlone", QStringLiteral("_"), NameForm::PlainWithText},
                    XMLNameCase{"SpacesAndUnderscores", QStringLiteral("max_width of _row"), NameForm::PlainWithText},
                    XMLNameCase{"SpaceThenUnderscore", QStringLiteral("a _b"), NameForm::PlainWithText},
                    XMLNameCase{"Emoji", QStringLiteral("Colour ") + QString::fromUcs4(U"\U0001F600", 1),
                                NameForm::StandIn},
                    XMLNameCase{"LeadingColon", QStringLiteral(":a"), NameForm::StandIn},
                    XMLNameCase{"TwoColons", QStringLiteral("a:b:c"), NameForm::StandIn},
                    XMLNameCase{"Brackets", QStringLiteral("Font (pt)"), NameForm::StandIn},
                    XMLNameCase{"Digit", QStringLiteral("1st"), NameForm::StandIn},
                    XMLNameCase{"Empty", QString(), NameForm::StandIn},
                    XMLNameCase{"UnderscoreKeptExactly", QStringLiteral("a_b & c"), NameForm::StandIn},
                    XMLNameCase{"LongerThanTheReaderTakes", QString(5000, QLatin1Char('n')), NameForm::StandIn}),
    [](const testing::TestParamInfo<XMLNameCase>& info) { return std::string(info.param.name); });

// A document of another writer, or of before names carried their text:
// without the attribute every "_" of an element name reads as a space.
TEST_F(JSONForm, XMLNamesWithoutTheirTextReadUnderscoresAsSpaces) {
  NewList();
  list->FromXML(R"(<root><a__b_ Visible="True"><_x_y Type="0" Visible="True">v</_x_y></a__b_></root>)");
  ASSERT_EQ(list->Headers.size(), 1u);
  // Each underscore becomes one space, without joining or trimming: "a__b_" gives two spaces
  // inside and one at the end.
  EXPECT_EQ(list->Headers[0]->Text, "a  b ");
  ASSERT_EQ(list->Headers[0]->Children.size(), 1u);
  EXPECT_EQ(list->Headers[0]->Children[0]->Name, " x y");
}

TEST_F(JSONForm, XMLRefusesANameItCannotCarryByTheText) {
  NewList();
  // "\a" is the control character U+0007, between "Font" and "pt". XML 1.0 can't hold it even as a
  // character reference, so an attribute is no way out and the writer has to throw.
  PropertyListHeader::Create("Size", list, true)->Children = {Row("Font\apt", "12", Types::Normal)};
  try {
    list->ToXML();
    FAIL() << "no error";
  } catch (const fw::XMLException& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Font\apt\""))) << e.Message().toStdString();
  }
  // With the name replaced the same list can be written, so the refused attempt left nothing
  // behind that blocks it.
  list->Headers[0]->Children[0]->Name = "Font pt";
  EXPECT_NO_THROW(list->ToXML());
}

// ---- Dates through both forms ----------------------------------------------------------------------------

using kestova::test::LocalZoneScope;

struct DateTripCase {
  const char* name;
  const char* zone;
  const char* moment;  // UTC, to the nanosecond
  const char* json;    // the JSON value written for it
};
void PrintTo(const DateTripCase& c, std::ostream* os) { *os << c.name; }

class DatesThroughBothForms : public PropertyListTest, public testing::WithParamInterface<DateTripCase> {};

// XML, then JSON, then XML again: the same moment, its fraction and a
// wall time of the later pass of a repeated hour included; the JSON value
// is the plain local wall time wherever that names the moment.
TEST_P(DatesThroughBothForms, ComeBackAsTheSameMoment) {
  const DateTripCase& c = GetParam();
  // Pinned before the moment is made and held to the end of the test, because the JSON form writes
  // local wall times and both writing and reading depend on the zone.
  const LocalZoneScope zone(c.zone);
  const QString text = QLatin1String(c.moment);
  const qsizetype dot = text.indexOf(u'.');
  // QDateTime keeps no more than milliseconds, so the fraction is cut off and handled by itself.
  // The cut removes the closing "Z" too, and it is put back so that the text is still read as UTC.
  const QDateTime utc = QDateTime::fromString(dot < 0 ? text : text.left(dot) + u'Z', Qt::ISODate);
  // Drops the "Z", pads with zeros and takes nine digits: ".25Z" gives "25", then "250000000",
  // which is 250 million nanoseconds.
  const int nanos = dot < 0 ? 0 : (text.mid(dot + 1).chopped(1) + QString(9, u'0')).left(9).toInt();
  // Splits the nanoseconds into whole milliseconds and a rest: 123456789 becomes 123 ms and 456789
  // ns.
  const auto moment = fw::DateTime::FromMilliseconds(utc.toMSecsSinceEpoch() + nanos / 1000000, nanos % 1000000);
  NewList();
  auto row = Row("When", QString(), Types::DateTime);
  row->ValueDateTime = moment;
  PropertyListHeader::Create("S", list, true)->Children = {row};
  const QString xml = list->ToXML();
  list->FromXML(xml);
  const QString json = list->ToJSON(true);
  // The closing quote is part of the pattern, so a value expected without an offset fails if one
  // was added.
  EXPECT_TRUE(json.contains(QStringLiteral("\"value\":\"%1\"").arg(QLatin1String(c.json)))) << json.toStdString();
  list->FromJSON(json);
  ASSERT_EQ(list->Headers.size(), 1u);
  ASSERT_EQ(list->Headers[0]->Children.size(), 1u);
  ASSERT_TRUE(list->Headers[0]->Children[0]->ValueDateTime);
  EXPECT_EQ(*list->Headers[0]->Children[0]->ValueDateTime, *moment);
  EXPECT_EQ(list->ToXML(), xml);
  EXPECT_EQ(list->ToJSON(true), json);
}

// An offset is expected just where the wall time occurs twice and the later pass is meant. In
// Berlin 02:30 on 27 October 2024 is 00:30 UTC first and 01:30 UTC an hour later, and only the
// second gets "+01:00". Pyongyang repeats half an hour by changing its standard offset, so a
// daylight saving flag can't tell the passes apart. After a skipped hour or day the wall time is
// unique and stays plain.
INSTANTIATE_TEST_SUITE_P(
    Zones, DatesThroughBothForms,
    testing::Values(
        DateTripCase{"BerlinLaterPass", "Europe/Berlin", "2024-10-27T01:30:00Z", "2024-10-27 02:30:00+01:00"},
        DateTripCase{"BerlinFirstPass", "Europe/Berlin", "2024-10-27T00:30:00Z", "2024-10-27 02:30:00"},
        DateTripCase{"BerlinFraction", "Europe/Berlin", "2024-10-27T01:30:00.25Z", "2024-10-27 02:30:00.25+01:00"},
        DateTripCase{"BerlinShortDay", "Europe/Berlin", "2024-03-31T01:15:00.5Z", "2024-03-31 03:15:00.5"},
        DateTripCase{"BerlinNanoseconds", "Europe/Berlin", "2024-10-27T01:30:00.123456789Z",
                     "2024-10-27 02:30:00.123456789+01:00"},
        DateTripCase{"HavanaRepeatedMidnight", "America/Havana", "2024-11-03T05:30:00Z", "2024-11-03 00:30:00-05:00"},
        DateTripCase{"DhakaRepeatedLastHour", "Asia/Dhaka", "2009-12-31T17:30:00Z", "2009-12-31 23:30:00+06:00"},
        DateTripCase{"PyongyangNoDaylightFlag", "Asia/Pyongyang", "2015-08-14T15:10:00Z", "2015-08-14 23:40:00+08:30"},
        DateTripCase{"ApiaAfterTheSkippedDay", "Pacific/Apia", "2011-12-30T10:00:00Z", "2011-12-31 00:00:00"}),
    [](const testing::TestParamInfo<DateTripCase>& info) { return std::string(info.param.name); });

// ---- Every moment either reader takes, through both forms ------------------------------------------------

// Both readers take the moments from a day before 0001-01-01 to a day after
// 9999-12-31 UTC, whatever the zone: what one writes for such a moment the
// other reads back as the same moment, and the same text is written again;
// any other moment both refuse, and the list keeps what it had.
struct HeldMoment {
  const char* name;
  int64_t ms;  // from 1970 UTC
  // Counts forward from ms even before 1970, so it is 0 to 999999 and never negative.
  int nanos;   // below the millisecond
  bool read;   // taken by the readers
};
void PrintTo(const HeldMoment& m, std::ostream* os) { *os << m.name; }

// The constants from here on count milliseconds, so seconds since 1970 are multiplied by this.
constexpr int64_t kSecond = 1000;
constexpr int64_t kDay = 86400 * kSecond;
constexpr int64_t kYear1 = -62135596800 * kSecond;      // 0001-01-01 00:00 UTC
constexpr int64_t kYear9999 = 253370764800 * kSecond;   // 9999-01-01 00:00 UTC
constexpr int64_t kYear10000 = 253402300800 * kSecond;  // 10000-01-01 00:00 UTC
constexpr int64_t kYear2 = -62104060800 * kSecond;      // 0002-01-01 00:00 UTC

// The accepted range is from kYear1 - kDay up to, but not including, kYear10000 + kDay. Both edges
// are tested from either side: the last accepted entry ends one nanosecond before the first
// refused one. The entries FirstHeld and LastHeld stay three days inside the limits of int64_t.
const HeldMoment kHeldMoments[] = {
    {"FirstHeld", std::numeric_limits<int64_t>::min() + 3 * kDay, 0, false},
    {"ASecondBeforeTheDayBeforeYear1", kYear1 - kDay - kSecond, 0, false},
    {"TheDayBeforeYear1", kYear1 - kDay, 0, true},
    {"ASecondBeforeYear1", kYear1 - kSecond, 0, true},
    {"FirstOfYear1", kYear1, 0, true},
    {"LastOfYear1", kYear2 - 1, 999999, true},
    {"ASecondAfterYear1", kYear2 + kSecond - 1, 999999, true},
    {"ASecondBeforeYear9999", kYear9999 - kSecond, 0, true},
    {"FirstOfYear9999", kYear9999, 0, true},
    {"LastSecondOfYear9999", kYear10000 - kSecond, 0, true},
    {"LastOfYear9999", kYear10000 - 1, 999999, true},
    {"FirstAfterYear9999", kYear10000, 0, true},
    {"ASecondAfterYear9999", kYear10000 + kSecond - 1, 999999, true},
    {"LastOfTheDayAfterYear9999", kYear10000 + kDay - 1, 999999, true},
    {"TheSecondDayAfterYear9999", kYear10000 + kDay, 0, false},
    {"LastHeld", std::numeric_limits<int64_t>::max() - 3 * kDay, 999999, false},
};

// The zones with the widest offsets, either side, and two clocks wider than
// any zone's, whose plain wall times of the years 1 and 9999 name moments
// beyond a day outside them.
const char* const kMomentZones[] = {"UTC", "Europe/Berlin", "Pacific/Kiritimati", "Pacific/Pago_Pago",
                                    "<+2430>-24:30", "<-2430>24:30"};

class MomentsThroughBothForms : public PropertyListTest,
                                public testing::WithParamInterface<std::tuple<const char*, HeldMoment>> {
 protected:
  // The zone must be pinned before the moment is created and the rows are built, so that all of it
  // sees the same local clock.
  void SetUp() override {
    PropertyListTest::SetUp();
    // The two widest entries are POSIX zone rules, not names from the zone database. There the
    // sign counts westward, so "<+2430>-24:30" is a clock 24 and a half hours ahead of UTC. The
    // optional lets the pin start here and end in TearDown.
    zone_.emplace(std::get<0>(GetParam()));
    NewList();
    auto row = Row("When", QString(), Types::DateTime);
    row->ValueDateTime = fw::DateTime::FromMilliseconds(held().ms, held().nanos);
    PropertyListHeader::Create("S", list, true)->Children = {row};
    list->Reload();
  }
  // The reverse of SetUp: the base fixture is taken down while the zone is still pinned, and the
  // zone is given back last.
  void TearDown() override {
    PropertyListTest::TearDown();
    zone_.reset();
  }
  // The moment of the test's parameter. Held(), with a capital, is what the list contains at
  // present, and Moment() gives the parameter in the same shape for comparing.
  const HeldMoment& held() const { return std::get<1>(GetParam()); }

  // Reads text in the form; false when the reader refused it with the
  // library's error, leaving the list as it was.
  bool Reads(bool xml, const QString& text) {
    const auto before = list->Headers;
    const int64_t rows = list->ListCount();
    // This also requires that the JSON writer can write moments that neither reader takes, since
    // those are in the list at this point.
    const QString json = list->ToJSON(true);
    try {
      xml ? list->FromXML(text) : list->FromJSON(text);
    } catch (const fw::UnsupportedFormatException&) {
      // Only this exception counts as a refusal. Any other leaves Reads() and fails the test.
      EXPECT_EQ(list->Headers, before);
      EXPECT_EQ(list->ListCount(), rows);
      EXPECT_EQ(list->ToJSON(true), json);
      return false;
    }
    return true;
  }
  // The moment the list holds now, as milliseconds and the nanoseconds
  // below them.
  std::optional<std::pair<int64_t, int>> Held() const {
    // A list of any other shape gives no value, which compares unequal to Moment() and fails with
    // a message instead of indexing past the end.
    if (list->Headers.size() != 1 || list->Headers[0]->Children.size() != 1) return std::nullopt;
    const fw::Ref<fw::DateTime>& held = list->Headers[0]->Children[0]->ValueDateTime;
    if (!held) return std::nullopt;
    // Nanosecond() covers the whole second, milliseconds included, so the remainder keeps the part
    // below them: 999999999 gives 999999.
    return std::pair(held->MillisecondsFrom1970(), held->Nanosecond() % 1000000);
  }
  std::pair<int64_t, int> Moment() const { return {held().ms, held().nanos}; }
  // The JSON form writes the SQL date-time, four-digit year and all, with
  // a fraction and an offset where it needs them.
  static void ExpectSQLForm(const QString& json) {
    // The year has four digits at all times. A moment that falls in the year 10000 on the local
    // clock can thus be written only with an offset that moves its wall time back into 9999.
    static const QRegularExpression form(QStringLiteral(
        "\"value\":\"\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}(\\.\\d{1,9})?(Z|[+-]\\d{2}:\\d{2})?\""));
    EXPECT_TRUE(form.match(json).hasMatch()) << json.toStdString();
  }


 private:
  std::optional<LocalZoneScope> zone_;
};

TEST_P(MomentsThroughBothForms, XMLThenJSONThenXML) {
  const QString xml = list->ToXML();
  ASSERT_EQ(Reads(true, xml), held().read) << xml.toStdString();
  // For a refused moment Reads() has already checked that the list is unchanged, and there is
  // nothing to carry on with.
  if (!held().read) return;
  EXPECT_EQ(Held(), Moment());
  const QString json = list->ToJSON(true);
  ExpectSQLForm(json);
  ASSERT_TRUE(Reads(false, json)) << json.toStdString();
  EXPECT_EQ(Held(), Moment()) << json.toStdString();
  // Equal text shows that the JSON step between the two writings lost nothing that the XML form
  // carries.
  EXPECT_EQ(list->ToXML(), xml);
}

// The same trip begun from the other side, so that the JSON writer gets the moment as it was built
// and not one that has already been through XML.
TEST_P(MomentsThroughBothForms, JSONThenXMLThenJSON) {
  const QString json = list->ToJSON(true);
  ASSERT_EQ(Reads(false, json), held().read) << json.toStdString();
  if (!held().read) return;
  ExpectSQLForm(json);
  EXPECT_EQ(Held(), Moment()) << json.toStdString();
  const QString xml = list->ToXML();
  ASSERT_TRUE(Reads(true, xml)) << xml.toStdString();
  EXPECT_EQ(Held(), Moment()) << xml.toStdString();
  EXPECT_EQ(list->ToJSON(true), json);
}

// Makes a zone usable in a test name, where GoogleTest allows letters, digits and underscores.
// Signs become words so that the two wide clocks differ: "<+2430>-24:30" gives "Plus2430Minus2430"
// and "<-2430>24:30" gives "Minus24302430".
std::string ZoneCaseName(const char* zone) {
  std::string out;
  for (const char* c = zone; *c; ++c) {
    // The cast is needed because isalnum is undefined for a negative value, which a plain char can
    // have.
    if (std::isalnum(static_cast<unsigned char>(*c))) out += *c;
    else if (*c == '-' || *c == '+') out += *c == '-' ? "Minus" : "Plus";
  }
  return out;
}

// Six zones times sixteen moments give 96 cases for each of the two tests. The names must stay
// unique, or GoogleTest stops at registration.
INSTANTIATE_TEST_SUITE_P(
    ZonesAndMoments, MomentsThroughBothForms,
    testing::Combine(testing::ValuesIn(kMomentZones), testing::ValuesIn(kHeldMoments)),
    [](const testing::TestParamInfo<std::tuple<const char*, HeldMoment>>& info) {
      return ZoneCaseName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// The texts of a moment each reader takes, beside those the writers write:
// seconds of any length read to the nanosecond, numbers in other forms
// through a double as before, offsets of up to a day; and the ends.
struct DateTextCase {
  const char* name;
  bool xml;
  const char* text;
  // Left at 0, like nanos, in cases that are to be refused; the test returns before looking at
  // them.
  int64_t ms;  // the moment read, when read
  int nanos;
  bool read;
};
void PrintTo(const DateTextCase& c, std::ostream* os) { *os << c.name; }

class DateTexts : public PropertyListTest, public testing::WithParamInterface<DateTextCase> {};

TEST_P(DateTexts, ReadAsTheMomentTheyNameOrNot) {
  const DateTextCase& c = GetParam();
  // Pinned to UTC so that a text without an offset names the same moment on any machine.
  const LocalZoneScope zone("UTC");
  NewList();
  PropertyListHeader::Create("Before", list, true)->Children = {Row("Kept", "x", Types::Normal)};
  const auto before = list->Headers;
  const QString text = QString::fromLatin1(c.text);
  // The text goes into the document unescaped, so a case can't contain quotes, "<" or "&".
  const QString document =
      c.xml ? QStringLiteral(R"(<root><S Visible="True"><When Type="15">%1</When></S></root>)").arg(text)
            : QStringLiteral(R"([{"text":"S","items":[{"text":"When","type":15,"value":"%1"}]}])").arg(text);
  if (!c.read) {
    // Asks for this exact kind of error, so a failure of the XML or JSON parser itself wouldn't
    // pass as a refused date.
    EXPECT_THROW(c.xml ? list->FromXML(document) : list->FromJSON(document), fw::UnsupportedFormatException);
    EXPECT_EQ(list->Headers, before);
    return;
  }
  c.xml ? list->FromXML(document) : list->FromJSON(document);
  ASSERT_EQ(list->Headers.size(), 1u);
  const fw::Ref<fw::DateTime> when = list->Headers[0]->Children.at(0)->ValueDateTime;
  ASSERT_TRUE(when);
  EXPECT_EQ(when->MillisecondsFrom1970(), c.ms);
  EXPECT_EQ(when->Nanosecond() % 1000000, c.nanos);
}

// Rounding comes before the range check: 253402387199.9999999996 rounds up to 253402387200, the
// first second refused. "-0.0000000015" is -1.5 ns and rounds to -2, held as -1 ms plus 999998 ns.
// The nineteen digits of Nanoseconds are more than a double can hold, so they must be read as
// decimal digits. With offsets, 12:00 on 1 June at +15:30 is 20:30 UTC on 31 May; +24:00 is the
// widest taken and minutes stop at 59.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTexts,
    testing::Values(
        DateTextCase{"Nanoseconds", true, "1729989000.123456789", 1729989000123, 456789, true},
        DateTextCase{"RoundedToTheNanosecond", true, "-0.0000000015", -1, 999998, true},
        DateTextCase{"LeadingZerosAndSpaces", true, " 00000000000000086400.50 ", 86400500, 0, true},
        DateTextCase{"AnExponent", true, "1.5e3", 1500000, 0, true},
        DateTextCase{"TheFirstRead", true, "-62135683200", -62135683200000, 0, true},
        DateTextCase{"ANanosecondBefore", true, "-62135683200.000000001", 0, 0, false},
        DateTextCase{"RoundedPastTheLastRead", true, "253402387199.9999999996", 0, 0, false},
        DateTextCase{"ThirteenDigits", true, "1000000000000", 0, 0, false},
        DateTextCase{"ADayEast", false, "0001-01-01 00:00:00+24:00", -62135683200000, 0, true},
        DateTextCase{"ADayWest", false, "9999-12-31 23:59:59.999999999-24:00", 253402387199999, 999999, true},
        DateTextCase{"FifteenHoursEast", false, "2024-06-01 12:00:00+15:30", 1717187400000, 0, true},
        DateTextCase{"BeyondADay", false, "2024-06-01 12:00:00+24:01", 0, 0, false},
        DateTextCase{"SixtyMinutes", false, "2024-06-01 12:00:00+05:60", 0, 0, false},
        DateTextCase{"AFiveDigitYear", false, "10000-01-01 00:00:00", 0, 0, false}),
    [](const testing::TestParamInfo<DateTextCase>& info) { return std::string(info.param.name); });

// The program's zone pins put an unset zone back unset, so its later
// cases run in the machine's zone.
TEST(PropertyListZones, APinnedZoneLeavesAnUnsetZoneUnset) {
  EXPECT_TRUE(kestova::test::PinnedZoneLeavesAnUnsetZoneUnset());
}

// A document written before offsets were written reads as it always did.
TEST_F(JSONForm, APlainDateReadsAsALocalWallTime) {
  const LocalZoneScope zone("Europe/Berlin");
  NewList();
  list->FromJSON(QStringLiteral(R"([{"text":"S","items":[{"text":"When","type":%1,"value":"2024-10-27 02:30:00"}]}])")
                     .arg(int(Types::DateTime)));
  ASSERT_EQ(list->Headers.size(), 1u);
  ASSERT_EQ(list->Headers[0]->Children.size(), 1u);
  // 02:30 occurs twice on this day in Berlin, and a plain text means the first pass: 1729989000
  // seconds is 00:30 UTC, still at +02:00. This agrees with the writer, which adds an offset for
  // the later pass.
  EXPECT_EQ(list->Headers[0]->Children[0]->ValueDateTime->MillisecondsFrom1970(), 1729989000000);
}

}  // namespace
