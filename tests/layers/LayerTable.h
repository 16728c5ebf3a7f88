// The layers as ARCHITECTURE.md draws them: each folder's library and what it may use, read from
// the table under its "## Layers" heading, so the check and the document cannot drift apart.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Layer {
  std::string folder;                    // "engine", "game/core" (no trailing slash)
  std::string library;                   // "pelmora_core"
  std::vector<std::string> uses;         // folders of the table it links
  std::vector<std::string> externals;    // outside libraries it includes directly ("SQLite")
};

class LayerTable {
 public:
  // The table of the markdown text; problems (an unknown name, no table) go to `errors`.
  static LayerTable Parse(const std::string& markdown, std::vector<std::string>& errors);

  const std::vector<Layer>& Layers() const { return layers_; }
  // The folder of the table that holds a repository path (the longest folder that prefixes it).
  const Layer* OwnerOf(const std::string& path) const;
  const Layer* ByFolder(const std::string& folder) const;
  const Layer* ByLibrary(const std::string& library) const;
  // Every folder a layer reaches through its links, itself excluded.
  std::set<std::string> Reach(const Layer& layer) const;

 private:
  std::vector<Layer> layers_;
};

// The outside library an include names ("SDL2" for <SDL_ttf.h>), or nothing for a system header.
std::optional<std::string> ExternalOf(const std::string& includePath);
// Whether the table may name this outside library.
bool IsKnownExternal(const std::string& name);

}  // namespace layers
