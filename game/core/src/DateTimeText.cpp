// ISO 8601 with offset, through the calendar types of <chrono>; no locale is involved.
#include "core/DateTimeText.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "engine/Time.h"

namespace core {
namespace {

using namespace std::chrono;

// Reads exactly `digits` decimal digits at `pos`, advancing it.
std::optional<int> Digits(std::string_view text, std::size_t& pos, int digits) {
  // Too little text left is refused before anything is read. A failure leaves pos where it was,
  // because pos moves only after the whole run has proved to be digits.
  if (pos + static_cast<std::size_t>(digits) > text.size()) return std::nullopt;
  int value = 0;
  for (int i = 0; i < digits; ++i) {
    char c = text[pos + static_cast<std::size_t>(i)];
    // The cast matters: isdigit is undefined for a negative char, which a byte above 127 becomes
    // where char is signed.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(digits);
  return value;
}

// Consumes the character only on a match. A failed try therefore costs nothing, which lets Parse
// try 'T' and then a space, and lets Offset treat the colon as optional.
bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The offset part at `pos` in minutes east of UTC; nullopt when the text is malformed.
std::optional<int> Offset(std::string_view text, std::size_t& pos) {
  // Text without an offset is read as local time, using the offset the engine reports now.
  if (pos == text.size()) return engine::Time::UtcOffsetMinutes();
  if (text[pos] == 'Z' || text[pos] == 'z') {
    ++pos;
    return 0;
  }
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  int sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  auto hours = Digits(text, pos, 2);
  if (!hours) return std::nullopt;
  Expect(text, pos, ':');
  auto minutes = Digits(text, pos, 2);
  if (!minutes || *hours > 18 || *minutes > 59) return std::nullopt;
  // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
  return sign * (*hours * 60 + *minutes);
}

}  // namespace

std::string DateTimeText::Format(engine::WallTime time, int utcOffsetMinutes) {
  // Shifting before splitting into day and clock lets the date roll over: 23:30 UTC at offset 60
  // prints 00:30 of the next day. Fractions of a second are dropped.
  auto local = floor<seconds>(time) + minutes(utcOffsetMinutes);
  auto day = floor<days>(local);
  year_month_day date{day};
  hh_mm_ss clock{local - day};
  // The sign is printed separately, so the division needs a non-negative number: -90 becomes '-',
  // 1 and 30, printed as "-01:30".
  int offset = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return buffer;
}

std::string DateTimeText::Format(engine::WallTime time) { return Format(time, engine::Time::UtcOffsetMinutes()); }

std::optional<engine::WallTime> DateTimeText::Parse(std::string_view text) {
  std::size_t pos = 0;
  auto y = Digits(text, pos, 4);
  if (!y || !Expect(text, pos, '-')) return std::nullopt;
  auto mo = Digits(text, pos, 2);
  if (!mo || !Expect(text, pos, '-')) return std::nullopt;
  auto d = Digits(text, pos, 2);
  if (!d || !(Expect(text, pos, 'T') || Expect(text, pos, ' '))) return std::nullopt;
  auto h = Digits(text, pos, 2);
  if (!h || !Expect(text, pos, ':')) return std::nullopt;
  auto mi = Digits(text, pos, 2);
  if (!mi || !Expect(text, pos, ':')) return std::nullopt;
  auto s = Digits(text, pos, 2);
  if (!s) return std::nullopt;
  std::int64_t micros = 0;
  if (Expect(text, pos, '.')) {
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 100000 + 5 * 10000 = 250000
    // microseconds. After six digits scale is 0, so further digits are consumed but ignored.
    int scale = 100000, count = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      if (scale > 0) micros += (text[pos] - '0') * scale;
      scale /= 10;
      ++pos;
      ++count;
    }
    if (count == 0) return std::nullopt;
  }
  auto offset = Offset(text, pos);
  // Anything left after the offset makes the whole text invalid.
  if (!offset || pos != text.size()) return std::nullopt;

  year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Digits checks only the shape of the numbers; this rejects values such as 30 February or hour
  // 24.
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  auto local = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} + microseconds{micros};
  return time_point_cast<engine::WallTime::duration>(local - minutes{*offset});
}

// The day boundary is found in local time and then moved back to UTC. For 22:30 UTC at offset 120,
// local time is 00:30 of the next day, its midnight is 00:00, and the result is 22:00 UTC.
engine::WallTime DateTimeText::LocalMidnight(engine::WallTime time, int utcOffsetMinutes) {
  auto local = time + minutes(utcOffsetMinutes);
  auto midnight = floor<days>(local);
  return time_point_cast<engine::WallTime::duration>(midnight - minutes(utcOffsetMinutes));
}

}  // namespace core
