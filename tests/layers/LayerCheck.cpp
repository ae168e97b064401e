#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace kestova::test {

namespace {

// The layer table of docs/ARCHITECTURE.md. A unit may include itself and any
// unit of a lower level. Units of one level do not include each other, except
// the framework's areas, which are ordered among themselves by sublevel, and
// the map viewer, which sits on the map model of services/.
struct Unit {
  std::string_view prefix;  // a folder, or one file
  int level;
  int sublevel;
};

constexpr int kAnything = 100;  // tests/ and bench/: may include every layer

constexpr Unit kUnits[] = {
    {"framework/core", 0, 0},
    {"framework/values", 0, 1},
    {"framework/graphics", 0, 2},
    {"framework/barcode", 0, 3},  // codes drawn as pictures, over the QR encoder
    {"framework/io", 0, 2},
    {"framework/io/network", 0, 3},  // the network module behind the HTTP connection
    {"framework/ui", 0, 3},
    {"framework/listbox", 0, 4},
    {"framework/web", 0, 4},
    {"framework/web/engine", 0, 5},  // the web engine module behind the viewer
    {"foundation", 1, 0},
    {"controls", 2, 0},
    {"webcontrols", 2, 0},
    {"webcontrols/mapviewer", 2, 1},  // the map viewer, over the map model of services/maps
    {"services", 2, 0},
    {"resources", 2, 0},  // the build's picture generator
    {"app/shell", 3, 0},
    {"app/home", 4, 0},
    {"demos", 4, 0},
    {"app/main.cpp", 6, 0},  // the program: registers the demos, opens home
    {"app/shots.cpp", 6, 0},  // the program's windows pictured, card by card
    {"app/registry", 5, 0},  // the demo windows of the program and its start probe
    {"tests", kAnything, 0},
    {"bench", kAnything, 0},
};

const Unit* findUnit(const std::string& path) {
  const Unit* best = nullptr;
  for (const Unit& u : kUnits) {
    const bool inside = path == u.prefix ||
                        (path.size() > u.prefix.size() && path.compare(0, u.prefix.size(), u.prefix) == 0 &&
                         path[u.prefix.size()] == '/');
    if (inside && (!best || u.prefix.size() > best->prefix.size())) best = &u;
  }
  return best;
}

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Folders that hold no project sources of their own: build trees (in the
// source tree they are named build*), installed packages, version control.
bool skippedFolder(const fs::path& relative) {
  const std::string name = relative.filename().string();
  if (name.empty() || name[0] == '.' || name == "node_modules") return true;
  const bool topLevel = !relative.has_parent_path() || relative.parent_path().empty();
  return topLevel && name.rfind("build", 0) == 0;
}

struct IncludeLine {
  bool quoted = false;
  std::string target;
  std::string text;
};

bool parseInclude(const std::string& line, IncludeLine& out) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return false;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
  const char close = line[i] == '"' ? '"' : '>';
  const std::size_t end = line.find(close, i + 1);
  if (end == std::string::npos) return false;
  out.quoted = close == '"';
  out.target = line.substr(i + 1, end - i - 1);
  const std::size_t start = line.find_first_not_of(" \t");
  out.text = line.substr(start, end + 1 - start);
  return true;
}

// The root-relative path of the included file, or "" when it is not a file
// of the tree.
std::string resolve(const fs::path& root, const fs::path& includerDir, const IncludeLine& inc) {
  std::vector<fs::path> candidates;
  if (inc.quoted) candidates.push_back(includerDir / inc.target);
  candidates.push_back(root / inc.target);
  for (const fs::path& c : candidates) {
    std::error_code ec;
    if (!fs::is_regular_file(c, ec)) continue;
    const fs::path rel = c.lexically_normal().lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") continue;
    return rel.generic_string();
  }
  return {};
}

std::string unitName(const Unit* u) { return u ? std::string(u->prefix) : std::string("?"); }

// Why `from` may not include `to`, or "" when it may.
std::string violation(const std::string& fromPath, const std::string& toPath) {
  const Unit* from = findUnit(fromPath);
  const Unit* to = findUnit(toPath);
  if (!from) return fromPath + " is outside the layer table";
  if (from->level == kAnything || from == to) return {};
  if (!to) return toPath + " is outside the layer table";
  if (to->level < from->level) return {};
  if (to->level == from->level && to->sublevel < from->sublevel) return {};
  const char* what = to->level > from->level || to->sublevel > from->sublevel ? "a higher layer" : "the same layer";
  return unitName(from) + " may not include " + unitName(to) + ", " + what;
}

}  // namespace

std::string LayerUnit(const std::string& relativePath) {
  const Unit* u = findUnit(relativePath);
  return u ? std::string(u->prefix) : std::string();
}

LayerReport CheckLayers(const fs::path& rootIn) {
  LayerReport report;
  const fs::path root = fs::weakly_canonical(rootIn);
  std::error_code ec;
  fs::recursive_directory_iterator it(root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path rel = it->path().lexically_relative(root);
    if (it->is_directory()) {
      if (skippedFolder(rel)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !isSource(it->path())) continue;
    const std::string relText = rel.generic_string();
    const Unit* own = findUnit(relText);
    if (own && own->level == kAnything) continue;
    ++report.filesScanned;
    std::ifstream in(it->path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      IncludeLine inc;
      if (!parseInclude(line, inc)) continue;
      const std::string target = resolve(root, it->path().parent_path(), inc);
      if (target.empty()) continue;
      ++report.includesChecked;
      std::string why = violation(relText, target);
      if (!why.empty()) report.upward.push_back({relText, number, inc.text, std::move(why)});
    }
  }
  // Directory order differs between file systems; report in path order.
  std::sort(report.upward.begin(), report.upward.end(), [](const UpwardInclude& a, const UpwardInclude& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return report;
}

std::string Describe(const std::vector<UpwardInclude>& upward) {
  std::ostringstream out;
  for (const UpwardInclude& u : upward) out << u.file << ':' << u.line << ' ' << u.include << "  (" << u.reason << ")\n";
  return out.str();
}

}  // namespace kestova::test
