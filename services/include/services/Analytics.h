// The analytics event logger: one named event with one integer parameter. Nothing is
// answered and failures are not reported to the caller.
#pragma once

#include <cstdint>
#include <string_view>

namespace services {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value) = 0;
};

}  // namespace services
