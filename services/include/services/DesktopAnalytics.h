// Analytics on the desktop: each event becomes one JSON line in analytics.jsonl in the data
// folder, stamped with the engine clock's local time in ISO 8601 with its UTC offset:
//   {"time":"2024-03-06T19:10:00+01:00","event":"bonus_clicked","parameter":"bonus_clicked","value":1}
#pragma once

#include <filesystem>

#include "engine/Clock.h"
#include "services/Analytics.h"

namespace services {

class DesktopAnalytics : public Analytics {
 public:
  // `clock` must outlive this object.
  DesktopAnalytics(const std::filesystem::path& dataFolder, const engine::Clock& clock);
  void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  const engine::Clock& clock_;
  bool warned_ = false;  // a failing disk is reported once, not once per event
};

}  // namespace services
