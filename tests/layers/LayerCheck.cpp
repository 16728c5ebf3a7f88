// Walks the tree's layer folders and checks includes and links against the layers table.
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace layers {
namespace fs = std::filesystem;
namespace {

// Indexes a source tree once and then compares its includes and library links with a table of
// permitted layers. The constructor collects relative paths and a lookup of headers by file name;
// CheckIncludes reads the files line by line, and CheckInclude uses Resolve to find which project
// header is meant and whose layer owns it. CheckLinks applies the same reach rule to the map that
// ReadLinks parses from text. Both return readable problems, and an empty list means that none
// were found.
bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

// Build output and installed packages are not the project's sources.
bool IsSkipped(const std::string& relative) {
  // rfind with position 0 tests for a prefix, so "build-debug" is skipped as well, but "src/build"
  // is not. No source folder at the top level may therefore begin with "build".
  return relative.rfind("build", 0) == 0 || relative.find("node_modules/") != std::string::npos ||
         relative.rfind(".", 0) == 0;
}

// Works on the text alone, without touching the disk: "a/../b/X.h" becomes "b/X.h", with forward
// slashes on every platform, so paths can be compared as strings.
std::string Normal(const fs::path& path) { return path.lexically_normal().generic_string(); }

// The set is sorted, so the same reach gives the same message each time.
std::string Join(const std::set<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "nothing" : text;
}

}  // namespace

// Each line is a target, a blank and a list split by semicolons: "core a;$<LINK_ONLY:b>;a" gives
// core the entries a and b.
std::map<std::string, std::vector<std::string>> ReadLinks(const std::string& text) {
  std::map<std::string, std::vector<std::string>> links;
  std::istringstream in(text);
  std::string target, list;
  while (in >> target) {
    std::getline(in, list);
    std::istringstream items(list);
    std::string item;
    auto& entry = links[target];
    while (std::getline(items, item, ';')) {
      item.erase(0, item.find_first_not_of(" \t"));
      // The prefix is 12 characters and the closing bracket one more, hence size - 13. The prefix
      // test comes first, so back() is never called on an empty item.
      if (item.rfind("$<LINK_ONLY:", 0) == 0 && item.back() == '>') item = item.substr(12, item.size() - 13);
      const bool listed = std::find(entry.begin(), entry.end(), item) != entry.end();
      if (!item.empty() && !listed && item.find("NOTFOUND") == std::string::npos) entry.push_back(item);
    }
  }
  return links;
}

LayerCheck::LayerCheck(fs::path root, LayerTable table) : root_(std::move(root)), table_(std::move(table)) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root_, error); it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = Normal(fs::relative(it->path(), root_));
    if (it->is_directory() && IsSkipped(relative)) {
      // Must be called before the loop's ++it, which would otherwise step into the folder.
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !IsSource(it->path())) continue;
    files_.push_back(relative);
    if (it->path().extension() == ".h") headersByName_.emplace(it->path().filename().string(), relative);
  }
  // Resolve searches this list with binary_search, which needs it sorted; it also fixes the order
  // of the reported problems.
  std::sort(files_.begin(), files_.end());
}

std::string LayerCheck::Resolve(const std::string& file, char delimiter, const std::string& include) const {
  if (delimiter == '"') {
    const std::string sibling = Normal(fs::path(file).parent_path() / include);
    if (std::binary_search(files_.begin(), files_.end(), sibling)) return sibling;
  }
  // Through an include folder: a header whose path ends in the include's whole path.
  const std::string name = fs::path(include).filename().string();
  // The leading slash makes the match start at a folder boundary: "engine/Text.h" fits
  // "src/engine/Text.h" but not "src/myengine/Text.h".
  const std::string tail = "/" + Normal(include);
  std::string found;
  for (auto [it, end] = headersByName_.equal_range(name); it != end; ++it) {
    const std::string& candidate = it->second;
    if (include.find('/') == std::string::npos) continue;  // a bare name is only ever a sibling
    // The length is compared first because the unsigned subtraction would wrap for a shorter
    // candidate. Of several matches the shortest path wins.
    if (candidate.size() > tail.size() && candidate.compare(candidate.size() - tail.size(), tail.size(), tail) == 0)
      if (found.empty() || candidate.size() < found.size()) found = candidate;
  }
  return found;
}

// An empty result means the include is allowed. Project headers are judged by layer; only an
// include that resolves to none of them is looked up as an external library.
std::string LayerCheck::CheckInclude(const std::string& file, const Layer& layer, char delimiter,
                                     const std::string& include) const {
  const std::string prefix = file + " includes " + include + ": ";
  const std::string header = Resolve(file, delimiter, include);
  if (!header.empty()) {
    const Layer* owner = table_.OwnerOf(header);
    if (!owner) return prefix + header + " belongs to no layer of the table";
    // Layers are compared by address, so both pointers have to come from the same table. A layer
    // may use its own headers whatever its reach says.
    if (owner == &layer) return "";
    const auto reach = table_.Reach(layer);
    if (reach.count(owner->folder)) return "";
    return prefix + layer.folder + " may not use " + owner->folder + " (it may use " + Join(reach) + ")";
  }
  const auto external = ExternalOf(include);
  if (!external) return "";  // a system header
  const auto& allowed = layer.externals;
  if (std::find(allowed.begin(), allowed.end(), *external) != allowed.end()) return "";
  return prefix + layer.folder + " may not use " + *external;
}

std::vector<std::string> LayerCheck::CheckIncludes() const {
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<std::string> problems;
  for (const auto& file : files_) {
    const Layer* layer = table_.OwnerOf(file);
    // Files outside the table may include anything, whereas a layer's file that includes such a
    // header is reported by CheckInclude.
    if (!layer) continue;
    std::ifstream in(root_ / file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, match, includeLine)) continue;
      auto problem = CheckInclude(file, *layer, match[1].str()[0], match[2].str());
      if (!problem.empty()) problems.push_back(problem);
    }
  }
  return problems;
}

std::vector<std::string> LayerCheck::CheckLinks(const std::map<std::string, std::vector<std::string>>& links) const {
  std::vector<std::string> problems;
  for (const auto& layer : table_.Layers()) {
    auto found = links.find(layer.library);
    // A layer whose library isn't in the map is passed over and not reported.
    if (found == links.end()) continue;
    const auto reach = table_.Reach(layer);
    for (const auto& library : found->second) {
      const Layer* used = table_.ByLibrary(library);
      // Libraries that no layer of the table builds are ignored here, as is a library that links
      // itself.
      if (!used || used == &layer || reach.count(used->folder)) continue;
      problems.push_back(layer.library + " links " + library + ": " + layer.folder + " may not use " + used->folder +
                         " (it may use " + Join(reach) + ")");
    }
  }
  return problems;
}

}  // namespace layers
