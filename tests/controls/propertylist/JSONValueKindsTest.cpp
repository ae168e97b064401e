// Every value of the JSON form in every kind JSON has (a text, numbers,
// true, false, null, lists and objects), read and then written in both
// forms: a read either takes the document whole or refuses it with the
// form's own error and leaves the list as it was; what it took writes as
// JSON and as XML (the XML writer raising nothing but its own error), and
// each written text reads back.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"
#include "framework/values/XML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace propertylisttest;

namespace {

// A place in the document; "%1" stands for the value tried there.
struct JSONPlace {
  const char* name;
  const char* document;
};

const JSONPlace kPlaces[] = {
    {"Section", R"([%1])"},
    {"SectionText", R"([{"text":%1}])"},
    {"SectionVisible", R"([{"text":"S","visible":%1}])"},
    {"Items", R"([{"text":"S","items":%1}])"},
    {"Row", R"([{"text":"S","items":[%1]}])"},
    {"RowText", R"([{"text":"S","items":[{"text":%1}]}])"},
    {"RowType", R"([{"text":"S","items":[{"text":"r","type":%1}]}])"},
    {"RowTag", R"([{"text":"S","items":[{"text":"r","tag":%1}]}])"},
    {"RowVisible", R"([{"text":"S","items":[{"text":"r","visible":%1}]}])"},
    {"RowReadOnly", R"([{"text":"S","items":[{"text":"r","readonly":%1}]}])"},
    {"RowEditorFormat", R"([{"text":"S","items":[{"text":"r","editorFormat":%1}]}])"},
    {"RowEditorMask", R"([{"text":"S","items":[{"text":"r","editorMask":%1}]}])"},
    {"PopupSelListTag", R"([{"text":"S","items":[{"text":"r","type":8,"selListTag":%1}]}])"},
    {"NormalValue", R"([{"text":"S","items":[{"text":"r","type":0,"value":%1}]}])"},
    {"ColorValue", R"([{"text":"S","items":[{"text":"r","type":3,"value":%1}]}])"},
    {"BooleanValue", R"([{"text":"S","items":[{"text":"r","type":6,"value":%1}]}])"},
    {"IntegerValue", R"([{"text":"S","items":[{"text":"r","type":7,"value":%1}]}])"},
    {"PopupValue", R"([{"text":"S","items":[{"text":"r","type":8,"value":%1}]}])"},
    {"PictureValue", R"([{"text":"S","items":[{"text":"r","type":9,"value":%1}]}])"},
    {"PasswordValue", R"([{"text":"S","items":[{"text":"r","type":11,"value":%1}]}])"},
    {"DateValue", R"([{"text":"S","items":[{"text":"r","type":13,"value":%1}]}])"},
    {"ListValues", R"([{"text":"S","items":[{"text":"r","type":10,"values":%1}]}])"},
    {"ListItem", R"([{"text":"S","items":[{"text":"r","type":10,"values":[%1]}]}])"},
    {"ListItemTag", R"([{"text":"S","items":[{"text":"r","type":10,"values":[{"tag":%1,"text":"t"}]}]}])"},
    {"ListItemText", R"([{"text":"S","items":[{"text":"r","type":10,"values":[{"tag":"x","text":%1}]}]}])"},
    {"PopupItemTag", R"([{"text":"S","items":[{"text":"r","type":8,"values":[{"tag":%1,"text":"t"}]}]}])"},
};

struct JSONKind {
  const char* name;
  const char* json;
};

const JSONKind kKinds[] = {
    {"Text", R"("x")"},       {"EmptyText", R"("")"},   {"Integer", "7"},
    {"Negative", "-3"},       {"Fraction", "2.5"},      {"Huge", "1e300"},
    {"True", "true"},         {"False", "false"},       {"Null", "null"},
    {"EmptyList", "[]"},      {"List", R"([1,"a"])"},   {"EmptyObject", "{}"},
    {"Object", R"({"a":[1,{"b":null}]})"},
};

struct KindCase {
  std::string name;
  QString document;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name << ": " << c.document.toStdString(); }

std::vector<KindCase> KindCases() {
  std::vector<KindCase> out;
  for (const JSONPlace& place : kPlaces)
    for (const JSONKind& kind : kKinds)
      out.push_back({std::string(place.name) + kind.name,
                     QString::fromUtf8(place.document).arg(QString::fromUtf8(kind.json))});
  return out;
}

// What the call raised: nothing, one of the errors named, or another.
template <typename F>
std::string Raised(F&& call, bool (*ours)(const std::exception&)) {
  try {
    call();
    return "";
  } catch (const std::exception& e) {
    if (ours(e)) return "own";
    return std::string("another error: ") + typeid(e).name() + " " + e.what();
  }
}

// The JSON form's own errors: its parser's and the readers' of its values,
// and a moment neither form reads.
bool JSONError(const std::exception& e) {
  return dynamic_cast<const fw::JSONException*>(&e) || dynamic_cast<const fw::UnsupportedFormatException*>(&e);
}
bool XMLError(const std::exception& e) { return dynamic_cast<const fw::XMLException*>(&e) != nullptr; }
bool NoError(const std::exception&) { return false; }

class JSONValueKinds : public PropertyListTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(JSONValueKinds, ReadWholeOrRefusedWithTheFormsErrorThenWrittenInBothForms) {
  NewList();
  PropertyListHeader::Create("Before", list, true)->Children = {Row("kept", "v", Types::Normal)};
  list->Reload();
  const QString before = list->ToJSON(true);
  const int64_t rows = list->ListCount();

  const std::string read = Raised([&] { list->FromJSON(GetParam().document); }, JSONError);
  ASSERT_TRUE(read == "" || read == "own") << read;
  if (read == "own") {
    EXPECT_EQ(list->ToJSON(true), before) << "nothing half-read";
    EXPECT_EQ(list->ListCount(), rows);
    return;
  }

  QString json, xml;
  EXPECT_EQ(Raised([&] { json = list->ToJSON(true); }, NoError), "");
  const std::string wroteXML = Raised([&] { xml = list->ToXML(); }, XMLError);
  EXPECT_EQ(wroteXML, "") << "a document read writes as XML";
  EXPECT_EQ(Raised([&] { list->ToJSON(false); }, NoError), "");

  // Each written text reads back; the JSON one as it was written (the XML
  // form cuts list items at "," and "|").
  EXPECT_EQ(Raised([&] { list->FromJSON(json); }, NoError), "");
  EXPECT_EQ(list->ToJSON(true), json);
  if (wroteXML == "") {
    EXPECT_EQ(Raised([&] { list->FromXML(xml); }, NoError), "");
    EXPECT_EQ(Raised([&] { list->ToXML(); }, NoError), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, JSONValueKinds, ::testing::ValuesIn(KindCases()),
                         [](const auto& info) { return info.param.name; });

// ---- A tag or a list item of a list or an object ------------------------------------------------------

class JSONValueKindsTags : public PropertyListTest {};

TEST_F(JSONValueKindsTags, ListsAndObjectsAreKeptInJSONAndWrittenAsTheirJSONTextInXML) {
  NewList();
  list->FromJSON(R"([{"text":"S","items":[{"text":"r","tag":[1,"a"]},)"
                 R"({"text":"m","type":8,"tag":{"k":true},"value":"x","values":[{"tag":["x"],"text":{"n":2}}]}]}])");
  ASSERT_EQ(list->Headers.at(0)->Children.size(), 2u);
  const fw::Ref<PropertyListChild> popup = list->Headers.at(0)->Children.at(1);

  // The JSON form writes them as they came.
  const fw::JSONItem doc(list->ToJSON(true));
  const auto items = doc.ChildAt(0)->Child("items");
  EXPECT_EQ(items->ChildAt(0)->Child("tag")->ToString(), R"([1,"a"])");
  EXPECT_EQ(items->ChildAt(1)->Child("tag")->ToString(), R"({"k":true})");
  const auto item = items->ChildAt(1)->Child("values")->ChildAt(0);
  EXPECT_EQ(item->Child("tag")->ToString(), R"(["x"])");
  EXPECT_EQ(item->Child("text")->ToString(), R"({"n":2})");

  // The XML form as their JSON text, which reads back as that text.
  fw::XMLDocument xml;
  xml.LoadXML(list->ToXML());
  const auto section = xml.DocumentElement()->Child(0);
  EXPECT_EQ(section->Child(0)->GetAttribute("Tag"), R"([1,"a"])");
  EXPECT_EQ(section->Child(1)->GetAttribute("Tag"), R"({"k":true})");
  EXPECT_EQ(section->Child(1)->GetAttribute("ListItems"), R"(["x"]|{"n":2})");
  list->FromXML(list->ToXML());
  EXPECT_EQ(list->Headers.at(0)->Children.at(0)->Tag.ToString(), R"([1,"a"])");

  // Typing into the row completes from the item's text.
  EXPECT_EQ(KestovaPropertyList::FindInChildValues(popup, QStringLiteral("[\"")), R"(["x"])");
}

TEST_F(JSONValueKindsTags, ATagWithoutATextFormIsRefusedByTheXMLWriterByTheRowsName) {
  NewList();
  auto row = Row("pictured", "v", Types::Normal);
  row->Tag = fw::Variant(fw::New<fw::Picture>(2, 2));
  PropertyListHeader::Create("S", list, true)->Children = {row};
  try {
    list->ToXML();
    FAIL() << "written";
  } catch (const fw::XMLException& e) {
    EXPECT_TRUE(e.Message().contains("pictured")) << e.Message().toStdString();
  }
}

}  // namespace
