// Reads the layers table of ARCHITECTURE.md and answers who may use what.
#include "LayerTable.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace layers {
namespace {

// Outside libraries by the names the table uses, and the include paths that belong to each.
const std::vector<std::pair<std::string, std::vector<std::string>>>& Externals() {
  // A prefix ending in a slash covers a folder of headers, while SDL_ covers each header whose
  // name starts that way. The table must spell a library exactly as the first string does.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> known = {
      {"json", {"nlohmann/"}},         {"SQLite", {"sqlite3.h"}},
      {"libcurl", {"curl/"}},          {"SDL2", {"SDL.h", "SDL_", "SDL2/"}},
      {"OpenSSL", {"openssl/"}},       {"httplib", {"httplib.h"}},
      {"Boost", {"boost/"}},           {"libpqxx", {"pqxx/"}},
      {"pugixml", {"pugixml.hpp"}},    {"espeak-ng", {"espeak-ng/"}},
      {"LAME", {"lame/"}},             {"jemalloc", {"jemalloc/"}},
      {"GoogleTest", {"gtest/", "gmock/"}}, {"Google Benchmark", {"benchmark/"}},
  };
  return known;
}

// Text outside backticks is dropped, so a first cell yields the folder and then the library; a
// cell without backticks yields an empty list.
std::vector<std::string> Backticked(const std::string& cell) {
  std::vector<std::string> names;
  static const std::regex tick("`([^`]+)`");
  for (std::sregex_iterator it(cell.begin(), cell.end(), tick), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// Makes engine/ and engine the same key. OwnerOf adds its own slash, so a stored one would double
// it and match no path.
std::string WithoutSlash(std::string folder) {
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

// The row must start with a bar, as TableRows ensures; dropping it makes the folder cell number 0.
// The closing bar adds no empty cell, since getline finds nothing after it.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(row.substr(1));
  while (std::getline(in, cell, '|')) cells.push_back(cell);
  return cells;
}

// The rows of the first table after the "## Layers" heading.
std::vector<std::string> TableRows(const std::string& markdown) {
  std::vector<std::string> rows;
  std::istringstream in(markdown);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      // The next heading of this level ends the section; deeper headings do not match the test
      // above and leave it open.
      if (inSection) break;
      inSection = line == "## Layers";
      continue;
    }
    if (!inSection) continue;
    // Prose before the table is skipped, and the first line without a bar after it ends the table,
    // so a second table in the section is not read.
    if (line.rfind("|", 0) == 0) rows.push_back(line);
    else if (!rows.empty()) break;
  }
  if (rows.size() >= 2) rows.erase(rows.begin(), rows.begin() + 2);  // the heading and its rule
  else rows.clear();
  return rows;
}

}  // namespace

bool IsKnownExternal(const std::string& name) {
  const auto& known = Externals();
  return std::any_of(known.begin(), known.end(), [&](const auto& entry) { return entry.first == name; });
}

std::optional<std::string> ExternalOf(const std::string& includePath) {
  // The prefix must match at position 0, and the first entry that matches wins.
  for (const auto& [name, prefixes] : Externals())
    for (const auto& prefix : prefixes)
      if (includePath.rfind(prefix, 0) == 0) return name;
  return std::nullopt;
}

LayerTable LayerTable::Parse(const std::string& markdown, std::vector<std::string>& errors) {
  LayerTable table;
  // Runs parallel to layers_: both grow together below, so uses[i] belongs to layers_[i].
  std::vector<std::vector<std::string>> uses;
  for (const auto& row : TableRows(markdown)) {
    auto cells = Cells(row);
    if (cells.size() < 2) continue;
    auto heading = Backticked(cells[0]);
    if (heading.size() < 2) {
      errors.push_back("ARCHITECTURE.md: a layers row names no folder and library in backticks: " + row);
      continue;
    }
    table.layers_.push_back({WithoutSlash(heading[0]), heading[1], {}, {}});
    uses.push_back(Backticked(cells[1]));
  }
  if (table.layers_.empty()) errors.push_back("ARCHITECTURE.md has no layers table under \"## Layers\"");
  // Names are resolved only once all rows are in, because a row may use a folder listed further
  // down.
  for (std::size_t i = 0; i < table.layers_.size(); ++i) {
    auto& layer = table.layers_[i];
    for (const auto& name : uses[i]) {
      if (table.ByFolder(WithoutSlash(name))) layer.uses.push_back(WithoutSlash(name));
      else if (IsKnownExternal(name)) layer.externals.push_back(name);
      else errors.push_back("ARCHITECTURE.md: " + layer.folder + " uses `" + name +
                            "`, which is neither a folder of the table nor a library the check knows");
    }
  }
  return table;
}

const Layer* LayerTable::OwnerOf(const std::string& path) const {
  const Layer* best = nullptr;
  for (const auto& layer : layers_) {
    // The added slash keeps engine from claiming a path such as engineering/a.cpp. For
    // engine/sdl/src/Window.cpp both engine and engine/sdl match, and 10 characters beat 6.
    const bool inside = path.rfind(layer.folder + "/", 0) == 0;
    if (inside && (!best || layer.folder.size() > best->folder.size())) best = &layer;
  }
  return best;
}

// Compares exactly, so the caller strips a trailing slash first.
const Layer* LayerTable::ByFolder(const std::string& folder) const {
  for (const auto& layer : layers_)
    if (layer.folder == folder) return &layer;
  return nullptr;
}

const Layer* LayerTable::ByLibrary(const std::string& library) const {
  for (const auto& layer : layers_)
    if (layer.library == library) return &layer;
  return nullptr;
}

std::set<std::string> LayerTable::Reach(const Layer& layer) const {
  std::set<std::string> reached;
  std::vector<std::string> queue = layer.uses;
  while (!queue.empty()) {
    auto folder = queue.back();
    queue.pop_back();
    // A folder already reached is not expanded again, which ends the loop even when layers use
    // each other in a circle.
    if (!reached.insert(folder).second) continue;
    if (const Layer* next = ByFolder(folder)) queue.insert(queue.end(), next->uses.begin(), next->uses.end());
  }
  // In such a circle the layer can reach itself.
  reached.erase(layer.folder);
  return reached;
}

}  // namespace layers
