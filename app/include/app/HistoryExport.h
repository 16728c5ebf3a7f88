// `pelmora --export-history FILE`: the round history of the data folder written as JSON lines,
// oldest first, without opening a window.
#pragma once

#include <filesystem>
#include <string>

#include "core/RoundHistory.h"

namespace app {

// Writes every kept round to `file` (replacing it). The number of rounds written, or -1 with the
// reason in `error` when the file cannot be written.
long long ExportHistory(const core::RoundHistory& history, const std::filesystem::path& file, std::string* error);

}  // namespace app
