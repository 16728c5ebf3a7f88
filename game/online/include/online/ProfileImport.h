// The sign-in import: the server's copy of a profile, every value parsed before any is used,
// so the copy is restored whole or not at all and two profiles never mix.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "records/RegisterUserPayload.h"

namespace online {

struct ImportedProfile {
  engine::WallTime lastBounsTime{};
  std::int64_t balance = 0;
  std::int64_t level = 0;
  std::string serverID;
  std::int32_t Activetask1 = 0;
  std::string RewardData, RewardDataPevious, RewardDataStatus, PlayerStats;
  std::string token;
};

class ProfileImport {
 public:
  ProfileImport() = delete;
  // Every restored value of `payload`, or nullopt (with the first bad key in `error`) when one
  // does not parse: the bonus time as date-time text, the numbers as whole numbers, the four
  // record texts as their records (or empty), and a token present.
  static std::optional<ImportedProfile> Parse(const RegisterUserPayload& payload, std::string* error = nullptr);
  // Puts the values into the profile (in memory; the caller saves).
  static void Apply(const ImportedProfile& profile);
};

}  // namespace online
