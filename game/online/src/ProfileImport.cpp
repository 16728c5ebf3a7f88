// Parse first, then apply: Parse touches nothing, Apply cannot fail.
#include "online/ProfileImport.h"

#include "core/DateTimeText.h"
#include "core/LocalPlayer.h"
#include "core/RewardRecords.h"
#include "core/ValueText.h"
#include "engine/JsonRecord.h"

namespace online {
namespace {

// Turns the server's registration payload into a typed profile, then copies that to the local
// player. Parse stops at the first field that fails and names its key, so a partly valid payload
// yields no profile for Apply to copy. The four JSON fields are only test-read as their record
// types, with empty text accepted, and are kept as the text received. The token is required and
// carried in the profile, but Apply does not copy it; a caller that needs it takes it from there.
template <class R>
bool RecordText(const std::string& text) {
  return text.empty() || engine::json::Read<R>(text).has_value();
}

}  // namespace

// `error` may be null, and it is left untouched on success.
std::optional<ImportedProfile> ProfileImport::Parse(const RegisterUserPayload& payload, std::string* error) {
  auto fail = [&](const char* key) -> std::optional<ImportedProfile> {
    if (error) *error = std::string("\"") + key + "\" does not hold a usable value";
    return std::nullopt;
  };
  ImportedProfile profile;
  // Despite its name, this key carries the time of the last bonus.
  auto bonusTime = core::DateTimeText::Parse(payload._dailybettask1);
  if (!bonusTime) return fail("_dailybettask1");
  profile.lastBounsTime = *bonusTime;
  auto balance = core::ValueText::ParseInt64(payload.balance);
  // Zero is accepted: "0" passes, while "-1" and text that is not a number fail.
  if (!balance || *balance < 0) return fail("balance");
  profile.balance = *balance;
  auto level = core::ValueText::ParseInt32(payload.level);
  if (!level || *level < 0) return fail("level");
  profile.level = *level;
  // The id arrives as a number, so only its range needs a check. It is kept as text, 42 as "42",
  // the form in which RankElement compares ids.
  if (payload.id <= 0) return fail("id");
  profile.serverID = std::to_string(payload.id);
  // Unlike balance and level, a negative value is allowed here.
  auto task = core::ValueText::ParseInt32(payload._activetask1);
  if (!task) return fail("_activetask1");
  profile.Activetask1 = *task;
  if (!RecordText<core::RewardData>(payload._rewarddata)) return fail("_rewarddata");
  if (!RecordText<core::RewardPreviousTask>(payload._rewardprevious)) return fail("_rewardprevious");
  if (!RecordText<core::RewardStatus>(payload._rewardsatus)) return fail("_rewardsatus");
  if (!RecordText<core::PlayerStatistics>(payload.userstats)) return fail("userstats");
  if (payload.token.empty()) return fail("token");
  profile.RewardData = payload._rewarddata;
  profile.RewardDataPevious = payload._rewardprevious;
  profile.RewardDataStatus = payload._rewardsatus;
  profile.PlayerStats = payload.userstats;
  profile.token = payload.token;
  return profile;
}

void ProfileImport::Apply(const ImportedProfile& profile) {
  using core::LocalPlayer;
  LocalPlayer::Get().balance = profile.balance;
  LocalPlayer::Get().level = profile.level;
  LocalPlayer::Get().serverID = profile.serverID;
  LocalPlayer::Get().lastBounsTime = profile.lastBounsTime;
  LocalPlayer::Get().Activetask1 = profile.Activetask1;
  LocalPlayer::Get().RewardData = profile.RewardData;
  LocalPlayer::Get().RewardDataPevious = profile.RewardDataPevious;
  LocalPlayer::Get().RewardDataStatus = profile.RewardDataStatus;
  LocalPlayer::Get().PlayerStats = profile.PlayerStats;
}

}  // namespace online
