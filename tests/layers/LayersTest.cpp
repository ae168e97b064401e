// The layer rule on small fake trees (each case names the include lines that
// must be reported), then on the project's own sources.

#include "tests/layers/LayerCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using kestova::test::CheckLayers;
using kestova::test::Describe;
using kestova::test::LayerUnit;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A tree that keeps every rule, including the cases that are easy to get
// wrong: families of one folder, the framework's order, relative includes,
// generated and system headers, and the exempt folders.
const Files kLayeredTree = {
    {"framework/core/Color.h", ""},
    {"framework/values/Text.h", "#include \"framework/core/Color.h\"\n"},
    {"framework/graphics/Picture.h", "#include \"framework/values/Text.h\"\n"},
    {"framework/io/File.h", "#include \"framework/values/Text.h\"\n"},
    {"framework/ui/Window.h", "#include \"framework/graphics/Picture.h\"\n#include <QWidget>\n"},
    {"framework/web/Viewer.h", "#include \"framework/ui/Window.h\"\n#include \"framework/io/File.h\"\n"},
    {"foundation/base/Control.h", "#include \"framework/ui/Window.h\"\n"},
    {"foundation/icons/Icons.h", "#include \"foundation/base/Control.h\"\n"},
    {"controls/tour/Tour.h", "#include \"foundation/base/Control.h\"\n"},
    {"controls/cards/Card.h", "#include \"controls/tour/Tour.h\"\n"},
    {"controls/cards/Card.cpp", "#include \"Card.h\"\n#include \"Card.moc\"\n"},
    {"services/maps/Map.h", "  #  include \"foundation/base/Control.h\"\n"},
    {"webcontrols/base/WebControl.h", "#include \"framework/web/Viewer.h\"\n"},
    {"app/shell/App.h", "#include \"services/maps/Map.h\"\n#include \"foundation/icons/Icons.h\"\n"},
    {"app/home/Home.h", "#include \"../shell/App.h\"\n#include \"controls/cards/Card.h\"\n"},
    {"demos/icons/Demo.h", "#include \"app/shell/App.h\"\n"},
    {"app/main.cpp", "#include \"app/home/Home.h\"\n#include \"demos/icons/Demo.h\"\n"},
    {"tests/app/HomeTest.cpp", "#include \"app/home/Home.h\"\n"},
    {"bench/home_bench.cpp", "#include \"app/main.cpp\"\n"},
    {"build/app/Generated.cpp", "#include \"demos/icons/Demo.h\"\n"},
};

// One run of the rule: extra is written over kLayeredTree and reported is the whole expected
// answer. The entries must stand in CheckLayers' order, by path and then by line, because the test
// compares the lists position by position.
struct LayerCase {
  const char* name;
  Files extra;                        // added to (or replacing files of) the layered tree
  std::vector<std::string> reported;  // "file:line" of every upward include
};

// gtest finds this overload beside the type by argument-dependent lookup; without it a failing
// case would be printed as raw bytes.
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

void writeTree(const fs::path& root, const Files& files) {
  for (const auto& [path, text] : files) {
    fs::create_directories((root / path).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before CheckLayers reads the tree. An empty text still creates the file, which an include of
    // it needs in order to resolve.
    std::ofstream(root / path) << text;  // a later entry replaces an earlier one
  }
}

class LayerRule : public testing::TestWithParam<LayerCase> {};

// The base tree has to be written first: a case that changes Control.h relies on its own entry
// landing last. Each run gets a fresh directory, so files of one case never show up in another.
TEST_P(LayerRule, ReportsExactlyTheUpwardIncludes) {
  const LayerCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root = dir.path().toStdString();
  writeTree(root, kLayeredTree);
  writeTree(root, c.extra);

  const auto report = CheckLayers(root);
  std::vector<std::string> reported;
  for (const auto& u : report.upward) reported.push_back(u.file + ":" + std::to_string(u.line));
  // Vector equality makes this exact in both directions: a missed include, an extra one or a
  // changed order fails, and Describe then prints the reason of each reported line.
  EXPECT_EQ(reported, c.reported) << Describe(report.upward);
}

// The verdicts follow the level and sublevel pairs of the layer table. In FrameworkAreasInOrder,
// values (0,1) includes graphics (0,2), io (0,2) includes ui (0,3), and graphics includes io of
// equal sublevel, so all three are reported. In FolderOutsideTheTable, gadgets is reported even
// for including framework/core, because the including file has no unit; framework/extra has none
// either, since the table lists single areas of the framework and not the folder itself.
INSTANTIATE_TEST_SUITE_P(
    Trees, LayerRule,
    testing::Values(
        LayerCase{"LayeredTreePasses", {}, {}},
        LayerCase{"FoundationIncludesAControl",
                  {{"foundation/base/Control.h", "#include \"framework/ui/Window.h\"\n#include \"controls/cards/Card.h\"\n"}},
                  {"foundation/base/Control.h:2"}},
        LayerCase{"FrameworkIncludesTheShell",
                  {{"framework/core/Color.h", "// colours\n\n#include \"app/shell/App.h\"\n"}},
                  {"framework/core/Color.h:3"}},
        LayerCase{"ControlsServicesAndWebControlsStayApart",
                  {{"services/maps/Map.h", "#include \"controls/cards/Card.h\"\n"},
                   {"webcontrols/base/WebControl.h", "#include \"services/maps/Map.h\"\n"}},
                  {"services/maps/Map.h:1", "webcontrols/base/WebControl.h:1"}},
        LayerCase{"HomeAndDemosStayApart",
                  {{"demos/icons/Demo.h", "#include \"app/home/Home.h\"\n"}},
                  {"demos/icons/Demo.h:1"}},
        LayerCase{"FrameworkAreasInOrder",
                  {{"framework/values/Text.h", "#include \"framework/graphics/Picture.h\"\n"},
                   {"framework/io/File.h", "#include \"framework/ui/Window.h\"\n"},
                   {"framework/graphics/Util.h", "#include \"framework/io/File.h\"\n"}},
                  {"framework/graphics/Util.h:1", "framework/io/File.h:1", "framework/values/Text.h:1"}},
        LayerCase{"RelativeIncludeUpward",
                  {{"app/shell/Menu.cpp", "#include \"App.h\"\n#include \"../home/Home.h\"\n"}},
                  {"app/shell/Menu.cpp:2"}},
        LayerCase{"AngleIncludeOfAProjectFile",
                  {{"controls/cards/Badge.cpp", "#include <app/shell/App.h>\n"}},
                  {"controls/cards/Badge.cpp:1"}},
        LayerCase{"ProductionIncludesTestCode",
                  {{"tests/support/Fake.h", ""}, {"controls/tour/Step.cpp", "#include \"tests/support/Fake.h\"\n"}},
                  {"controls/tour/Step.cpp:1"}},
        LayerCase{"FolderOutsideTheTable",
                  {{"gadgets/Gadget.cpp", "#include \"framework/core/Color.h\"\n"},
                   {"framework/extra/Extra.h", ""},
                   {"controls/tour/Tour.cpp", "#include \"framework/extra/Extra.h\"\n"}},
                  {"controls/tour/Tour.cpp:1", "gadgets/Gadget.cpp:1"}}),
    [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// A clean result must come from includes that were seen: the layered tree's
// twenty project includes resolve, and <QWidget>, Card.moc and the files of
// tests/, bench/ and build/ are not checked.
TEST(LayerRule, ChecksEveryProjectIncludeOfTheTree) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  writeTree(dir.path().toStdString(), kLayeredTree);
  // The tally by folder: framework 6, foundation 2, controls 3, services 1, webcontrols 1,
  // app/shell 2, app/home 2, demos 1 and app/main.cpp 2. Adding or removing a resolvable include
  // in the production part of kLayeredTree changes this number.
  EXPECT_EQ(CheckLayers(dir.path().toStdString()).includesChecked, 20);
}

TEST(LayerRule, NamesTheFileLineAndInclude) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "foundation/base");
  fs::create_directories(root / "controls/cards");
  // The included header has to exist on disk. resolve gives an empty path for a name that is no
  // regular file, and the include would then be left unchecked and Describe would return nothing.
  std::ofstream(root / "controls/cards/Card.h") << "";
  std::ofstream(root / "foundation/base/Control.h") << "// base\n#include \"controls/cards/Card.h\"  // why not\n";

  const auto report = CheckLayers(root);
  // The remark after the include is missing from the expected text because the parser cuts the
  // line at the closing quote. Foundation is level 1 and controls level 2, hence "a higher layer".
  EXPECT_EQ(Describe(report.upward),
            "foundation/base/Control.h:2 #include \"controls/cards/Card.h\"  "
            "(foundation may not include controls, a higher layer)\n");
}

TEST(LayerRule, UnitsOfPaths) {
  EXPECT_EQ(LayerUnit("framework/ui/DesktopWindow.h"), "framework/ui");
  EXPECT_EQ(LayerUnit("controls/cards/KestovaCard.cpp"), "controls");
  // A table entry may be a single file; it then matches by equality of the whole path, not as a
  // folder.
  EXPECT_EQ(LayerUnit("app/main.cpp"), "app/main.cpp");
  EXPECT_EQ(LayerUnit("app/home/windowMain.h"), "app/home");
  EXPECT_EQ(LayerUnit("appendix/x.h"), "");
  // A path directly under framework belongs to no unit, as only the areas below it are listed. An
  // unknown path gives an empty text, not an error.
  EXPECT_EQ(LayerUnit("framework/x.h"), "");
}

// The project itself: every upward include is listed as file:line include.
TEST(Layers, SourceTreeKeepsItsLayers) {
  const auto report = CheckLayers(KESTOVA_SOURCE_DIR);
  // Guards against an empty success: if the directory cannot be opened, the scan loop never runs
  // and the report has no upward includes, which the next line alone would accept.
  ASSERT_GT(report.includesChecked, 0) << "no project include found under " << KESTOVA_SOURCE_DIR;
  EXPECT_TRUE(report.upward.empty()) << Describe(report.upward);
}

}  // namespace
