// Appends one line per event; the file is opened for each event, so nothing is lost to a
// buffer when the game is killed, and events are rare enough for that to cost nothing.
#include "services/DesktopAnalytics.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace services {
namespace {

std::string Iso8601(engine::WallTime now, int offsetMinutes) {
  std::time_t local = std::chrono::system_clock::to_time_t(now) + static_cast<std::time_t>(offsetMinutes) * 60;
  std::tm fields{};
  gmtime_r(&local, &fields);
  char text[64];
  int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec, offsetMinutes < 0 ? '-' : '+',
                offset / 60, offset % 60);
  return text;
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataFolder, const engine::Clock& clock)
    : file_(dataFolder / "analytics.jsonl"), clock_(clock) {}

void DesktopAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value) {
  engine::json::Json line = engine::json::Json::object();
  line["time"] = Iso8601(clock_.Now(), clock_.UtcOffsetMinutes());
  line["event"] = name;
  line["parameter"] = parameterName;
  line["value"] = value;
  std::ofstream out(file_, std::ios::app);
  out << line.dump(-1, ' ', false, engine::json::Json::error_handler_t::replace) << '\n';
  if (!out && !warned_) {
    engine::Log::Warn("analytics: cannot append to " + file_.string() + "; events are dropped");
    warned_ = true;
  }
}

}  // namespace services
