// layer_check SOURCE_DIR LINKS_FILE: checks the tree's includes and the libraries' links against
// the layers table of SOURCE_DIR/ARCHITECTURE.md; prints each problem and exits 1 when there is one.
#include <fstream>
#include <iostream>
#include <sstream>

#include "LayerCheck.h"

namespace {
// Runs the check as a command and turns its outcome into an exit code. ReadAll loads the markdown
// and the links file whole, and reports through ok whether the file opened. Problems of the table,
// the includes and the links then go into one list in that order, which is printed line by line. A
// wrong call or an unreadable file gives 2, at least one problem gives 1, none gives 0.
std::string ReadAll(const std::string& path, bool& ok) {
  std::ifstream in(path);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layer_check SOURCE_DIR LINKS_FILE\n";
    return 2;
  }
  bool ok = false;
  const std::string markdown = ReadAll(std::string(argv[1]) + "/ARCHITECTURE.md", ok);
  if (!ok) {
    std::cerr << "cannot read " << argv[1] << "/ARCHITECTURE.md\n";
    return 2;
  }
  const std::string links = ReadAll(argv[2], ok);
  if (!ok) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 2;
  }
  // Parse writes into this list too, so a broken table alone is enough for exit code 1.
  std::vector<std::string> problems;
  auto table = layers::LayerTable::Parse(markdown, problems);
  layers::LayerCheck check(argv[1], std::move(table));
  for (auto& problem : check.CheckIncludes()) problems.push_back(std::move(problem));
  for (auto& problem : check.CheckLinks(layers::ReadLinks(links))) problems.push_back(std::move(problem));
  for (const auto& problem : problems) std::cout << problem << "\n";
  if (!problems.empty()) {
    std::cout << problems.size() << " include(s) or link(s) cross the layers drawn in ARCHITECTURE.md\n";
    return 1;
  }
  std::cout << "The layers are as drawn.\n";
  return 0;
}
