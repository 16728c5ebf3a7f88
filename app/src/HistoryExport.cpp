// Writing the round history as JSON lines.
#include "app/HistoryExport.h"

#include <fstream>

namespace app {

// Copies each line the history hands over into the emptied file and counts them as they go.
long long ExportHistory(const core::RoundHistory& history, const std::filesystem::path& file, std::string* error) {
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    *error = "cannot write '" + file.string() + "'";
    return -1;
  }
  long long written = 0;
  history.ForEachLine([&](const std::string& line) {
    out << line << '\n';
    ++written;
  });
  // Flushing before the check brings out write errors, such as a full disk, that buffering had
  // held back.
  if (!out.flush()) {
    *error = "writing '" + file.string() + "' failed";
    return -1;
  }
  return written;
}

}  // namespace app
