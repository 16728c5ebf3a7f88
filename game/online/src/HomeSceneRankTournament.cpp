// The rank panel's tournament tab: this week's standings by stack and last week's final ones,
// the player's own rank and stack, and the countdown to the week's end, from the server's
// tournament standings. Without the server, or refused, the list's line says why.
#include <chrono>

#include "core/CommonExtensions.h"
#include "core/DateTimeText.h"
#include "core/LocalPlayer.h"
#include "core/TournamentDesk.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "online/CoreWebAPI.h"
#include "online/HomeSceneRank.h"
#include "online/TournamentEntry.h"
#include "SceneRefs.h"

namespace online {
namespace {

using core::LocalPlayer;
using detail::SetText;
using detail::Show;

// Loads and shows the tournament standings inside the rank panel. RequestStandings empties both
// lists and the own row, then LoadStandings waits for the server and passes its reply to
// OnStandingsReady; with no connection that method is called directly with an empty reply. A
// usable reply refills the lists, the own row and the header, and starts the countdown.
// tournamentRows keeps this week's rows for SetTournamentCard to read when one is clicked.
constexpr std::size_t kThisWeek = 0, kLastWeek = 1;

// Empty text hides the line, so callers pass an empty string when there is nothing to report.
void SetLine(engine::GameObject* line, const std::string& text) {
  Show(line, !text.empty());
  if (line) SetText(line->GetComponent<engine::Text>(), text);
}

}  // namespace

void HomeSceneRank::RequestStandings() {
  for (std::size_t page : {kThisWeek, kLastWeek}) {
    FillTournamentList(page, {});
    SetLine(tournamentEmptyLines[page], "");
  }
  FillTournamentOwnRow(0, 0);
  isDataLoaded = false;
  if (!CoreWebAPI::CheckInternet()) {
    OnStandingsReady({});
    return;
  }
  StartCoroutine(LoadStandings());
}

// The reply lives in the coroutine's own frame, so the pointer handed out stays valid during the
// wait.
engine::Routine HomeSceneRank::LoadStandings() {
  ServerReply<TournamentRanking> reply;
  co_await CoreWebAPI::Get().TournamentStandings(&reply);
  OnStandingsReady(reply);
}

void HomeSceneRank::OnStandingsReady(const ServerReply<TournamentRanking>& reply) {
  isDataLoaded = true;
  if (!reply.record) {
    const std::string why = reply.answered ? reply.refusal : kTournamentNeedsServer;
    SetLine(tournamentEmptyLines[kThisWeek], why);
    SetLine(tournamentEmptyLines[kLastWeek], why);
    return;
  }
  const auto& standings = *reply.record;
  tournamentRows = standings.rows;
  FillTournamentList(kThisWeek, tournamentRows);
  SetLine(tournamentEmptyLines[kThisWeek], tournamentRows.empty() ? kNoEntrants : "");
  FillTournamentList(kLastWeek, standings.lastWeek);
  SetLine(tournamentEmptyLines[kLastWeek], standings.lastWeek.empty() ? kNoLastWeek : "");
  FillTournamentOwnRow(standings.rank, standings.stack);
  // The stack is stored first because ShowHeaderAmount reads it back from TournamentDesk. A player
  // without a rank gets the entry stack there, not the reply's figure.
  core::TournamentDesk::SetStack(standings.rank > 0 ? standings.stack : TournamentEntry::kEntryStack);
  ShowHeaderAmount();
  if (auto ends = core::DateTimeText::Parse(standings.weekEnds)) StartCoroutine(TournamentCountdown(*ends));
  else engine::Log::Debug("Rank panel: the tournament's end is not a date-time: " + standings.weekEnds);
}

void HomeSceneRank::FillTournamentList(std::size_t page, const std::vector<TournamentRankRow>& rows) {
  auto* container = page == kThisWeek ? TGlobalContainer : TLastWeekContainer;
  DestroyRows(container);
  if (!rankingElement || !container) return;
  std::int32_t number = 0;
  for (const auto& row : rows) {
    auto& copy = engine::GameObject::Instantiate(*rankingElement, container);
    copy.SetName("Rank" + std::to_string(++number));
    copy.SetActive(true);
    if (auto* element = copy.GetComponent<RankElement>())
      element->SetBlockInfo(number, "", row.name, "", std::to_string(row.stack), -1, true, std::to_string(row.id));
  }
}

// Rank 0 or below stands for a player who has not entered; NOT ENTERED must be written after
// SetBlockInfo, which is given the stack as its balance text.
void HomeSceneRank::FillTournamentOwnRow(std::int64_t rank, std::int64_t stack) {
  if (!Tournmentrank) return;
  Tournmentrank->SetBlockInfo(static_cast<std::int32_t>(rank), "", LocalPlayer::Get().name, "", std::to_string(stack),
                              LocalPlayer::Get().AvatarIndex, true, "");
  if (rank <= 0) SetText(Tournmentrank->playerbalance, "NOT ENTERED");
}

engine::Routine HomeSceneRank::TournamentCountdown(engine::WallTime weekEnds) {
  while (isActive && istournment) {
    // TimeLeftTexts adds seven days to its first argument, so they are taken off here and the
    // clock runs to weekEnds itself: 90 seconds before it, the texts are 00:01:30 and 0 Days.
    auto [clock, dayText] = TimeLeftTexts(weekEnds - std::chrono::days(7), engine::Time::Now());
    SetText(timeLeftText, clock);
    SetText(dayLeftText, dayText);
    co_await engine::WaitForSeconds{0.5f};
  }
}

// rank is 1-based, so rank 1 reads tournamentRows[0]. Outside the list the dashes from
// ClearDetailCard stay.
void HomeSceneRank::SetTournamentCard(std::int32_t rank) {
  if (rank < 1 || static_cast<std::size_t>(rank) > tournamentRows.size()) return;
  const auto& row = tournamentRows[static_cast<std::size_t>(rank - 1)];
  SetText(otherPlayerName, row.name);
  SetText(otherPlayerBalance, "$" + core::CommonExtensions::ToKMBT(row.stack));
  SetText(otherplayerRank, "#" + std::to_string(rank));
}

}  // namespace online
