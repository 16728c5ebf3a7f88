// The rank panel: weekly and tournament tabs, global and friends inner tabs, the weekly
// ranking with pictures, a countdown to the end of the week and a detail card for a selected
// player. Only the weekly global ranking is asked for; the other tabs show their frames.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/RewardRecords.h"
#include "engine/Clock.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "online/RankElement.h"
#include "records/DashboardHeader.h"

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

  // "hh:mm:ss " and "N Days" left from `now` until 7 days after `weekStart`.
  static std::pair<std::string, std::string> TimeLeftTexts(engine::WallTime weekStart, engine::WallTime now);

 private:
  // Shows the weekly (0) or the tournament (1) ranking and marks its tab.
  void ShowTab(std::size_t shown);
  void FillLocalRank(std::int32_t rank);
  void ClearDetailCard();
  void SetOtherPlayerData(std::int32_t rank, const std::string& FBId);
  void RequestRanking();
  engine::Routine ShowCardPicture(std::string fbID, std::int32_t avatar);
  static void DestroyRows(engine::GameObject* container);
};

}  // namespace online
