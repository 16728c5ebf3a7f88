// Civil-date arithmetic on UTC instants, without the C library's time zone state.
#include "server/TimeText.h"

#include <chrono>
#include <cstdio>

namespace server {
namespace {

// Rounds toward negative infinity where plain division truncates: -1 / 7 is 0, less 1 for the
// remainder with unlike signs, so -1. Instants before 1970 thus fall in the day or week that
// contains them.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Takes exactly count digits, with no sign or space; out is left untouched on failure.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

int64_t WeekStart(int64_t micros) {
  // 1970-01-01 was a Thursday, so Monday 1969-12-29 is day -3.
  int64_t day = FloorDiv(micros, kMicrosPerDay);
  // Day 4, a Monday, gives index 1 and maps back to day 4; day 3 gives index 0, so day -3.
  int64_t mondayIndex = FloorDiv(day + 3, 7);
  return (mondayIndex * 7 - 3) * kMicrosPerDay;
}

std::string FormatUtc(int64_t micros) {
  using namespace std::chrono;
  int64_t seconds = FloorDiv(micros, kMicrosPerSecond);
  int64_t day = FloorDiv(seconds, 86'400);
  // Stays within 0 to 86399 because day was floored: second -1 is day -1, second 86399.
  int64_t secondOfDay = seconds - day * 86'400;
  year_month_day date{sys_days{days{day}}};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d+00:00", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60));
  return buffer;
}

std::optional<int64_t> ParseUtc(std::string_view text) {
  using namespace std::chrono;
  int y, mo, d, h, mi, s;
  // Nineteen characters of date and time plus at least one of zone, which keeps the fixed indexes
  // in range.
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
    return std::nullopt;
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Refuses dates such as February 30 before the conversion to days, and also leap seconds.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  int64_t offsetSeconds = 0;
  std::string_view zone = text.substr(19);
  if (zone != "Z") {
    int oh, om;
    // Fractional seconds end up in zone and are refused here.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !ReadDigits(zone, 1, 2, oh) ||
        !ReadDigits(zone, 4, 2, om) || oh > 18 || om > 59)
      return std::nullopt;
    offsetSeconds = (oh * 3600 + om * 60) * (zone[0] == '+' ? 1 : -1);
  }
  int64_t days = sys_days{date}.time_since_epoch().count();
  // The offset is subtracted to reach UTC: 01:00 at +02:00 is 23:00 the day before.
  int64_t seconds = days * 86'400 + h * 3600 + mi * 60 + s - offsetSeconds;
  return seconds * kMicrosPerSecond;
}

}  // namespace server
