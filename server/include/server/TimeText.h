// UTC instants as ISO 8601 text with the offset ("2024-03-04T00:00:00+00:00"), and the start of
// the weekly ranking period (Monday 00:00 UTC).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr int64_t kMicrosPerSecond = 1'000'000;
inline constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// The Monday 00:00 UTC at or before `micros` (microseconds since the Unix epoch).
int64_t WeekStart(int64_t micros);

// "YYYY-MM-DDTHH:MM:SS+00:00", whole seconds.
std::string FormatUtc(int64_t micros);

// Reads "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+00:00" (or an offset +HH:MM / -HH:MM up to
// 18 hours, as the game reads them);
// nullopt for anything else.
std::optional<int64_t> ParseUtc(std::string_view text);

}  // namespace server
