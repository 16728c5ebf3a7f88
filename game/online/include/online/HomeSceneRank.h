// The rank panel: weekly and tournament tabs, global and friends inner tabs, the weekly
// ranking with pictures, a countdown to the end of the week and a detail card for a selected
// player. The tournament tab lists this week's tournament by stack, with the player's own rank
// and stack, and last week's final standings; it opens the fair-play panel. The friends tab
// shows its frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/RewardRecords.h"
#include "core/TournamentAsk.h"
#include "engine/Clock.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "online/RankElement.h"
#include "online/ServerReply.h"
#include "records/DashboardHeader.h"
#include "records/TournamentRanking.h"

namespace online {

class HomeSceneRank : public engine::BehaviourOf<HomeSceneRank> {
 public:
  bool isActive = false, isWsocial = false, istournment = false, isDataLoaded = false;
  std::string previousfbid;
  std::int32_t previousAvtarid = -1;
  engine::GameObject* panel = nullptr;
  engine::GameObject* loadingtext = nullptr;
  engine::Image* TabsImage = nullptr;
  std::array<std::string, 2> TabSprites{"button/blue", "button/purple"};
  std::array<engine::GameObject*, 2> TabsObject{};
  // The tabs themselves, weekly then tournament, and friends then global: the chosen one wears a face.
  std::array<engine::GameObject*, 2> tabButtons{}, innerTabButtons{};
  engine::Image* WeekelyIneerTabImage = nullptr;
  std::array<std::string, 2> IneerTabSprites{"button/green", "button/blue"};
  engine::GameObject *WGlobalContainer = nullptr, *WSocialContainer = nullptr, *TGlobalContainer = nullptr,
                     *TSocialContainer = nullptr;
  engine::GameObject *WGLobalTab = nullptr, *WSocialTab = nullptr;
  engine::GameObject* WGlobalEmptyLine = nullptr;  // says so when the week's ranking has no row
  engine::GameObject* rankingElement = nullptr;
  engine::GameObject* fairPlay = nullptr;  // the fair-play panel over this one
  // The tournament's pages, this week's and last week's, each a list and a line for an empty one.
  std::array<engine::GameObject*, 2> tournamentPages{}, tournamentTabButtons{}, tournamentEmptyLines{};
  engine::GameObject* TLastWeekContainer = nullptr;
  std::vector<TournamentRankRow> tournamentRows;  // this week's, of the last standings
  RankElement *localRank = nullptr, *Tournmentrank = nullptr;
  engine::Text *timeLeftText = nullptr, *dayLeftText = nullptr, *balance = nullptr;
  engine::Text *otherplayerRank = nullptr, *otherPlayerName = nullptr, *otherPlayerLevel = nullptr,
               *otherPlayerBalance = nullptr, *otherRoundsPlayedNo = nullptr, *otherHandsWonNO = nullptr,
               *otherRewardsCompleteNo = nullptr;
  engine::Image* OtherPlayerImage = nullptr;
  core::PlayerStatistics OtherplayerStats;
  std::vector<DashboardPayload> Playerinfo;

  const char* TypeName() const override { return "HomeSceneRank"; }
  void Awake() override;
  void Update() override;

  void Display();
  void Hide();
  void onTabClick(int tabindex);
  void onIneerTabClickWeekly(int index);
  void onIneerTabClickTournment(int index);
  void OnRankingBtnClick(const std::string& btnName);
  void OnPlayerInfoClick(std::int32_t Rank, const std::string& serverid, const std::string& Fbid, int type);
  void OnRankingReady(const DashboardHeader& result);
  engine::Routine SetRankingTime(std::string payloadTimeLeft);
  engine::Routine LoadAfterlogin();

  static constexpr const char* kNoEntrants = "No one has entered this week's tournament yet.";
  static constexpr const char* kNoLastWeek = "No standings from last week.";
  static constexpr const char* kTournamentNeedsServer = core::kTournamentNeedsServer;

  // "hh:mm:ss " and "N Days" left from `now` until 7 days after `weekStart`.
  static std::pair<std::string, std::string> TimeLeftTexts(engine::WallTime weekStart, engine::WallTime now);

 private:
  // Shows the weekly (0) or the tournament (1) ranking and marks its tab.
  void ShowTab(std::size_t shown);
  void FillLocalRank(std::int32_t rank);
  void ClearDetailCard();
  void SetOtherPlayerData(std::int32_t rank, const std::string& FBId);
  void RequestRanking();
  // The tournament tab (HomeSceneRankTournament.cpp).
  void RequestStandings();
  engine::Routine LoadStandings();
  void OnStandingsReady(const ServerReply<TournamentRanking>& reply);
  void FillTournamentList(std::size_t page, const std::vector<TournamentRankRow>& rows);
  void FillTournamentOwnRow(std::int64_t rank, std::int64_t stack);
  engine::Routine TournamentCountdown(engine::WallTime weekEnds);
  void SetTournamentCard(std::int32_t rank);
  engine::Routine ShowCardPicture(std::string fbID, std::int32_t avatar);
  static void DestroyRows(engine::GameObject* container);
};

}  // namespace online
