// The session's field rules as one table, each a field, its test and its sentence.
#include "server/SessionCheck.h"

#include <limits>
#include <string_view>

#include "engine/JsonRecord.h"
#include "records/RewardRecords.h"
#include "server/RequestBody.h"
#include "server/TimeText.h"

namespace server {
namespace {

// A decimal whole number in [min, max], with a minus sign when below 0.
bool WholeIn(std::string_view text, int64_t min, int64_t max) {
  // ParseId takes no sign, so the digits are parsed alone and negated. The smallest magnitude is
  // 1, which refuses "-0". For 32 bits "-2147483648" passes and "-2147483649" does not. `max` is
  // not compared here, so it must be 0 or more.
  if (!text.empty() && text[0] == '-') {
    auto magnitude = ParseId(text.substr(1), 1, std::numeric_limits<int64_t>::max());
    return magnitude && -*magnitude >= min;
  }
  auto value = ParseId(text, 0, std::numeric_limits<int64_t>::max());
  return value && *value >= min && *value <= max;
}

// "-5" is read as a number by WholeIn and then fails, as -5 is below the minimum 0.
bool Count(std::string_view text) {
  return WholeIn(text, 0, std::numeric_limits<int64_t>::max());
}
bool Level(std::string_view text) {
  return WholeIn(text, 0, kMaxLevel);
}
bool Avatar(std::string_view text) {
  return WholeIn(text, kMinAvatar, kMaxAvatar);
}
bool TaskNumber(std::string_view text) {
  return WholeIn(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}
bool DateTime(std::string_view text) {
  return ParseUtc(text).has_value();
}

// Tests only that the text reads as an R; the parsed record is dropped and the session keeps its
// text.
template <class R>
bool RecordText(std::string_view text) {
  return engine::json::Read<R>(text).has_value();
}

// `rule` completes the sentence "should be empty or ...", so it is worded as a noun phrase.
struct FieldRule {
  const char* key;
  std::string online::UserSession::*member;
  bool (*holds)(std::string_view text);
  const char* rule;
};

constexpr const char* kCount = "a whole number, 0 or more";
constexpr const char* kTask = "a whole number (32 bits)";

using S = online::UserSession;
// The table's order decides which problem is reported first. The sentences spell out limits that
// the tests take from constants such as kMaxLevel, so both must change together. The balance has
// no row here; ReadSession checks it and does not let it be empty.
const FieldRule kRules[] = {
    {"level", &S::level, Level, "a whole number from 0 to 1000000"},
    {"avatar_id", &S::avatar_id, Avatar, "an avatar index from -2 to 4"},
    {"gameplayedOffline", &S::gameplayedOffline, Count, kCount},
    {"wins", &S::wins, Count, kCount},
    {"losecount", &S::losecount, Count, kCount},
    {"ddnq", &S::ddnq, Count, kCount},
    {"foldcount", &S::foldcount, Count, kCount},
    {"bonusplay", &S::bonusplay, Count, kCount},
    {"bonusfold", &S::bonusfold, Count, kCount},
    {"login_count", &S::login_count, Count, kCount},
    {"gameplayedonline", &S::gameplayedonline, Count, kCount},
    {"gameplayedpractice", &S::gameplayedpractice, Count, kCount},
    {"multibalance", &S::multibalance, Count, kCount},
    {"_activetask1", &S::_activetask1, TaskNumber, kTask},
    {"_activetask2", &S::_activetask2, TaskNumber, kTask},
    {"_activetask3", &S::_activetask3, TaskNumber, kTask},
    {"_activetask4", &S::_activetask4, TaskNumber, kTask},
    {"_dailybettask1", &S::_dailybettask1, DateTime, "a date-time such as 2024-03-04T18:00:00+01:00"},
    {"userstats", &S::userstats, RecordText<online::PlayerStatistics>, "the statistics record as JSON"},
    {"_rewarddata", &S::_rewarddata, RecordText<online::RewardData>, "the reward data record as JSON"},
    {"_rewardprevious", &S::_rewardprevious, RecordText<online::RewardPreviousTask>,
     "the reward targets record as JSON"},
    {"_rewardsatus", &S::_rewardsatus, RecordText<online::RewardStatus>, "the reward status record as JSON"},
};

}  // namespace

// Returns the problem, so nullopt means that every rule in the table holds.
std::optional<std::string> SessionFieldProblem(const online::UserSession& session) {
  for (const auto& rule : kRules) {
    const std::string& text = session.*(rule.member);
    // Empty text is let through before the test, because the number tests would refuse it. A level
    // of "07" fails on its leading zero and gives: "level" should be empty or a whole number from
    // 0 to 1000000.
    if (!text.empty() && !rule.holds(text)) return std::string("\"") + rule.key + "\" should be empty or " + rule.rule;
  }
  return std::nullopt;
}

}  // namespace server
