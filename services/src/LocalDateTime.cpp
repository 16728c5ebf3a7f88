// Splitting local seconds into the calendar date and the time of day.
#include "services/LocalDateTime.h"

namespace services {

LocalDateTime SplitLocal(std::chrono::sys_seconds local) {
  using namespace std::chrono;
  auto day = floor<days>(local);
  year_month_day date{day};
  hh_mm_ss time{local - day};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

}  // namespace services
