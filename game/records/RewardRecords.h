// The four records behind the reward tasks and the lifetime play statistics, each stored in the
// profile as JSON (keys in field order): task counters and flags, task statuses, current task
// targets, and the statistics shown on the statistics screen. The session sync carries them as
// JSON texts, which the server checks and other devices read back, so they are wire records.
#pragma once

#include <cstdint>
#include <set>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

// Counters and flags the tasks test.
struct RewardData {
  std::int64_t RoundCount = 0;  // table deals accepted
  std::int64_t MaxBetCount = 0, ScoreHighCount = 0, mysterycount = 0;
  bool Tab1 = false, Tab2 = false, Tab3 = false, Tab4 = false, Tab5 = false, Tab6 = false;
  std::int64_t GiftCount = 0, RoundRowcount = 0;
  std::int64_t Bet = 0;   // coins bet at the table, accumulated
  std::int64_t rank = 0;  // weekly rank from the server; 999999 unranked; 0 before any answer
  bool Privateroom = false;
  std::int32_t invite = 0;
  bool FirstStraight = false, FirstFlush = false, FirstStraightFlush = false, FirstThreeKind = false;
  std::int64_t MysteryCount = 0;  // mystery gifts claimed, lifetime (raised by the hub per claim)
  std::int64_t BonusCount = 0;    // timed bonuses claimed, lifetime (raised by the hub per claim)
  std::int64_t TablesUnlocked = 0;

  static constexpr auto Fields() {
    using R = RewardData;
    using engine::json::Field;
    return std::tuple{Field("RoundCount", &R::RoundCount), Field("MaxBetCount", &R::MaxBetCount),
                      Field("ScoreHighCount", &R::ScoreHighCount), Field("mysterycount", &R::mysterycount),
                      Field("Tab1", &R::Tab1), Field("Tab2", &R::Tab2), Field("Tab3", &R::Tab3),
                      Field("Tab4", &R::Tab4), Field("Tab5", &R::Tab5), Field("Tab6", &R::Tab6),
                      Field("GiftCount", &R::GiftCount), Field("RoundRowcount", &R::RoundRowcount),
                      Field("Bet", &R::Bet), Field("rank", &R::rank), Field("Privateroom", &R::Privateroom),
                      Field("invite", &R::invite), Field("FirstStraight", &R::FirstStraight),
                      Field("FirstFlush", &R::FirstFlush), Field("FirstStraightFlush", &R::FirstStraightFlush),
                      Field("FirstThreeKind", &R::FirstThreeKind), Field("MysteryCount", &R::MysteryCount),
                      Field("BonusCount", &R::BonusCount), Field("TablesUnlocked", &R::TablesUnlocked)};
  }
};

// Status of each of the twelve tasks; task1 belongs to task key 0, task12 to key 11. The
// statuses are stored as their numbers.
struct RewardStatus {
  enum Status : std::int32_t { NotComplete = 0, Complete = 1, Collected = 2 };

  std::int32_t task1 = NotComplete, task2 = NotComplete, task3 = NotComplete, task4 = NotComplete,
               task5 = NotComplete, task6 = NotComplete, task7 = NotComplete, task8 = NotComplete,
               task9 = NotComplete, task10 = NotComplete, task11 = NotComplete, task12 = NotComplete;

  // The status of task key 0..11.
  std::int32_t& Of(int key);
  std::int32_t Of(int key) const { return const_cast<RewardStatus&>(*this).Of(key); }

  static constexpr auto Fields() {
    using R = RewardStatus;
    using engine::json::Field;
    return std::tuple{Field("task1", &R::task1),   Field("task2", &R::task2),   Field("task3", &R::task3),
                      Field("task4", &R::task4),   Field("task5", &R::task5),   Field("task6", &R::task6),
                      Field("task7", &R::task7),   Field("task8", &R::task8),   Field("task9", &R::task9),
                      Field("task10", &R::task10), Field("task11", &R::task11), Field("task12", &R::task12)};
  }

};

// The current target of each laddered task; -1 means not set yet.
struct RewardPreviousTask {
  std::int64_t LevelToset = -1;  // key 0
  std::int64_t playGamesnum = -1;
  std::int64_t Betamount = -1;  // key 1
  std::int64_t unlockcount = -1, scorehigh = -1;
  std::int64_t ranktoset = -1;  // key 8
  std::int64_t maxbetround = -1, giftcount = -1, playfrorounds = -1;
  std::int64_t tablesunlocked = -1;  // key 2
  std::int64_t ClaimBonus = -1;      // key 11
  std::int64_t ClaimMystery = -1;    // key 10
  std::set<std::int32_t> Roomindex;  // tables joined in this run; never stored
  std::int32_t PlayedTables = -1;    // key 3

  static constexpr auto Fields() {
    using R = RewardPreviousTask;
    using engine::json::Field;
    return std::tuple{Field("LevelToset", &R::LevelToset),       Field("playGamesnum", &R::playGamesnum),
                      Field("Betamount", &R::Betamount),         Field("unlockcount", &R::unlockcount),
                      Field("scorehigh", &R::scorehigh),         Field("ranktoset", &R::ranktoset),
                      Field("maxbetround", &R::maxbetround),     Field("giftcount", &R::giftcount),
                      Field("playfrorounds", &R::playfrorounds), Field("tablesunlocked", &R::tablesunlocked),
                      Field("ClaimBonus", &R::ClaimBonus),       Field("ClaimMystery", &R::ClaimMystery),
                      Field("PlayedTables", &R::PlayedTables)};
  }
};

// Lifetime play statistics.
struct PlayerStatistics {
  std::int64_t TRoundNo = 0;  // machine rounds played
  std::int64_t TBetAmt = 0;   // coins bet on the machines
  std::int64_t TwinAmt = 0;   // coins won on the machines
  std::int32_t UTournment = 0;
  std::int32_t uMultiplayer = 0;  // unlocked tables, as the statistics screen last wrote it
  std::int32_t Winrate = 0;
  std::int64_t MaxBetNo = 0;  // largest total bet of one machine round
  std::int64_t MaxWinNo = 0;  // winning rounds, machines and table
  std::int32_t RewardNo = 0;  // rewards collected
  std::int32_t BadgesNo = 0;
  std::int64_t TourPlayNo = 0;
  std::int64_t MpPlayedNo = 0;  // losing rounds, machines and table

  static constexpr auto Fields() {
    using R = PlayerStatistics;
    using engine::json::Field;
    return std::tuple{Field("TRoundNo", &R::TRoundNo),     Field("TBetAmt", &R::TBetAmt),
                      Field("TwinAmt", &R::TwinAmt),       Field("UTournment", &R::UTournment),
                      Field("uMultiplayer", &R::uMultiplayer), Field("Winrate", &R::Winrate),
                      Field("MaxBetNo", &R::MaxBetNo),     Field("MaxWinNo", &R::MaxWinNo),
                      Field("RewardNo", &R::RewardNo),     Field("BadgesNo", &R::BadgesNo),
                      Field("TourPlayNo", &R::TourPlayNo), Field("MpPlayedNo", &R::MpPlayedNo)};
  }
};

}  // namespace online
