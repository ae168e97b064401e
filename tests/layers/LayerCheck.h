#pragma once
// The layer rule of docs/ARCHITECTURE.md, checked on #include lines: a source
// may include its own unit and the layers below it, never a layer above nor
// a sibling unit of its own layer. tests/ and bench/ may include anything.

#include <filesystem>
#include <string>
#include <vector>

namespace kestova::test {

struct UpwardInclude {
  std::string file;      // relative to the scanned root, '/'-separated
  int line = 0;
  std::string include;   // the #include line as written, trimmed
  std::string reason;    // e.g. "controls may not include app/shell"
};

struct LayerReport {
  int filesScanned = 0;
  int includesChecked = 0;  // includes that resolved to a file of the tree
  std::vector<UpwardInclude> upward;
};

// The unit a root-relative path belongs to ("controls", "framework/ui",
// "app/main.cpp" ...), or "" for a path outside the layer table.
std::string LayerUnit(const std::string& relativePath);

// Scans every source of the table's folders under root. Quoted includes are
// resolved beside the including file first, then from root; angle includes
// from root. Includes that resolve to no file (system and generated headers)
// are not checked.
LayerReport CheckLayers(const std::filesystem::path& root);

// "file:line include (reason)", one line per upward include.
std::string Describe(const std::vector<UpwardInclude>& upward);

}  // namespace kestova::test
