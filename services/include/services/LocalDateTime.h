// A wall-clock moment in the device's own time zone, and the one split of a local time into
// its date and time fields.
#pragma once

#include <chrono>

namespace services {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// The fields of local wall-clock time `local`, counted as if it were UTC.
LocalDateTime SplitLocal(std::chrono::sys_seconds local);

}  // namespace services
