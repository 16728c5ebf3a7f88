// The operator console's page, style sheet and script, built into the binary from server/admin.
#pragma once

#include <optional>
#include <string_view>

namespace server {

struct ConsoleAsset {
  std::string_view contentType;
  std::string_view body;
};

// "index.html", "console.css" or "console.js"; nullopt for any other name.
std::optional<ConsoleAsset> FindConsoleAsset(std::string_view name);

}  // namespace server
