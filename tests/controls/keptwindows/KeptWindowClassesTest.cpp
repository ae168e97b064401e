// Every window class a control or the framework builds, found in the
// sources: a window its owner builds once and keeps marks itself so (the
// window system's close then only hides it), and the rest are windows of
// their own that a user closes. A new window class must be put in one of
// the two lists, and a kept one in the table of KeptWindowsTest.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace keptwindows {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Window classes whose constructor says KeptByOwner(true), and the others.
struct Found {
  std::set<std::string> kept, own;
};

Found FindWindowClasses() {
  Found found;
  const std::regex declared(R"(class\s+(\w+)(\s+final)?\s*:\s*public\s+(fw::)?DesktopWindow\b)");
  for (const char* top : {"controls", "framework"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KESTOVA_SOURCE_DIR) / top)) {
      if (entry.path().extension() != ".h") continue;
      const std::string header = Read(entry.path());
      for (std::sregex_iterator m(header.begin(), header.end(), declared), end; m != end; ++m) {
        const std::string name = (*m)[1];
        // The constructor's file: the sources of the header's folder that define it.
        bool kept = false;
        const std::regex constructor(name + "::" + name + R"(\s*\([^)]*\)[^{;]*\{)");
        for (const auto& source : fs::directory_iterator(entry.path().parent_path())) {
          if (source.path().extension() != ".cpp") continue;
          const std::string text = Read(source.path());
          std::smatch at;
          if (!std::regex_search(text, at, constructor)) continue;
          // The constructor's body: up to the next definition at the line start.
          const size_t from = size_t(at.position(0));
          const size_t until = text.find("\n}", from);
          kept = kept || text.substr(from, until - from).find("KeptByOwner(true)") != std::string::npos;
        }
        (kept ? found.kept : found.own).insert(name);
      }
    }
  }
  return found;
}

TEST(KeptWindowClasses, EachWindowAControlBuildsIsKeptOrAWindowOfItsOwn) {
  const Found found = FindWindowClasses();
  // Built once by their control (or a program) and shown again and again.
  EXPECT_EQ(found.kept, (std::set<std::string>{"KestovaDateTimePickerPopup", "KestovaMenuWindow", "KestovaTagPopup",
                                               "KestovaTooltipWindow"}));
  // The colour window (one for the application, with its own close
  // button, made again after a close) and the property list's editors
  // (modal, one per edit, where a close cancels the edit).
  EXPECT_EQ(found.own, (std::set<std::string>{"KestovaColorPickerWindow", "wndPLEditDateTime", "wndPLEditList",
                                              "wndPLEditString"}));
}

}  // namespace
}  // namespace keptwindows
