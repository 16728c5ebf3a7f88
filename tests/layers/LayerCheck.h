// Checks a source tree against its layers table: every include of a folder's C++ files (with
// `..` paths resolved against the file) and every library a folder's target links must be one the
// table lets that folder use. Each problem is one line naming the file, the include and the rule.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LayerTable.h"

namespace layers {

// The direct link libraries of each target, as the build wrote them (one line a target:
// "pelmora_core pelmora_engine;pelmora_records").
std::map<std::string, std::vector<std::string>> ReadLinks(const std::string& text);

class LayerCheck {
 public:
  LayerCheck(std::filesystem::path root, LayerTable table);

  // Problems of every include in the tree's layer folders.
  std::vector<std::string> CheckIncludes() const;
  // Problems of the libraries' links (targets the table does not name are not checked).
  std::vector<std::string> CheckLinks(const std::map<std::string, std::vector<std::string>>& links) const;

 private:
  std::string CheckInclude(const std::string& file, const Layer& layer, char delimiter,
                           const std::string& include) const;
  // The repository path of the header an include names, or "" when the tree has none.
  std::string Resolve(const std::string& file, char delimiter, const std::string& include) const;

  std::filesystem::path root_;
  LayerTable table_;
  std::vector<std::string> files_;                          // repository paths of every .h and .cpp
  std::multimap<std::string, std::string> headersByName_;   // file name -> repository path
};

}  // namespace layers
