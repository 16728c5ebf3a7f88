// The game in progress: stake, multiplier, shown balance and last totals, each announcing its
// changes.
#include "videopoker/CurrentGameSetup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/TournamentAsk.h"
#include "engine/Engine.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/PlatformLinks.h"
#include "rules/RoundRules.h"
#include "videopoker/LevelUpSystem.h"
#include "videopoker/MachineStakes.h"
#include "videopoker/Payout.h"
#include "videopoker/TournamentMachineRound.h"
#include "videopoker/VideoPokerGame.h"
#include "videopoker/VP_GameModeLoader.h"

namespace videopoker {

using core::LocalPlayer;

namespace {
// The machine's statistics live in the reward records, which the profile keeps as JSON.
void StoreProfile() {
  // The statistics must be written into the profile before the save, or the save would store the
  // JSON of an earlier round.
  LocalPlayer::Get().PlayerStats = engine::json::Write(core::GameRewards::playerStats);
  LocalPlayer::Get().SaveLocalPlayer();
}

}  // namespace

std::int64_t CurrentGameSetup::IncrementForTable(std::int64_t tableStake) { return TableStakeIncrement(tableStake); }

void CurrentGameSetup::SetTotalWinAmount(std::int64_t value) {
  if (value < 0) {
    totalWinAmount = 0;
    return;
  }
  // An unchanged total raises no event, so listeners are not called for a value they already show.
  if (value == totalWinAmount) return;
  totalWinAmount = value;
  TotalWinAmountChanged.Raise();
}

void CurrentGameSetup::SetBalanceAmount(std::int64_t value) {
  if (value == balanceAmount) return;
  balanceAmount = value;
  BalanceAmountChanged.Raise();
}

void CurrentGameSetup::SetTotalBetAmount(std::int64_t value) {
  if (value == totalBetAmount) return;
  totalBetAmount = value;
  TotalBetAmountChanged.Raise();
}

void CurrentGameSetup::Awake() {
  engine::Engine::Get().application().keepScreenAwake = true;
  betMultiplier = 1;
  totalWinAmount = 0;
  balanceAmount = 0;
  // This is the number GameSelector::SelectGame stored before the machine scene was loaded;
  // without one, 0 is used.
  game = GameTypeFromNumber(engine::PlayerPrefs::GetInt(kSelectedGameKey, 0));
  // In a tournament the machine plays with the desk's stack, never shown below 0; otherwise it
  // starts from the profile's balance.
  SetBalanceAmount(TournamentMachineRound::Playing() ? std::max<std::int64_t>(0, core::TournamentDesk::Stack())
                                                    : LocalPlayer::Get().balance.get());
  // The table's stake is both the opening bet and the highest one. The increment is derived from
  // it here, before the player can change betAmount, and an increment of 0 leaves the maximum at
  // 0.
  betAmount = VP_GameModeLoader::instance != nullptr ? VP_GameModeLoader::instance->table : 0;
  increment = IncrementForTable(betAmount);
  maxBetAmount = increment != 0 ? betAmount : 0;
}

void CurrentGameSetup::Start() {
  levelUpSystem = gameObject().GetComponent<LevelUpSystem>();
  // Both ways of taking up a round find the controller through CurrentRound, so the controllers
  // have to be collected first.
  controllers.TakeControllersFrom(gameObject());
  if (TournamentMachineRound::Playing()) StartCoroutine(TakeUpOpenTournamentRound());
  else TakeUpKeptRound();
}

engine::Routine CurrentGameSetup::TakeUpOpenTournamentRound() {
  if (!platform::PlatformLinks::Get().CheckInternet()) co_return;  // the first deal says so
  // Built before the co_await: GCC 12 destroys temporaries made inside one twice.
  const core::TournamentCall open = [](core::TournamentReply* answer) {
    return core::TournamentDesk::Current()->OpenRound(answer);
  };
  const std::function<void(bool)> silent;
  // The reply lives in the coroutine's frame, so the pointer handed to the request stays valid
  // while the coroutine is suspended.
  core::TournamentReply reply;
  co_await core::AskUntilAnswered(open, &reply, silent);
  // The round is looked up only after the wait, since the player may have dealt in the meantime. A
  // round that can no longer deal is left alone and the record is not applied.
  VideoPokerGame* round = CurrentRound();
  if (!reply.record || round == nullptr || !round->CanDeal()) co_return;
  // The stack is taken over before the game is compared, so the balance follows the server even
  // when the open round belongs to another machine.
  SetBalanceAmount(reply.record->stack);
  if (rules::MachineNamed(reply.record->game) != game) co_return;
  betAmount = reply.record->stake;
  betMultiplier = reply.record->multiplier;
  // Only the displayed total is set, for example 20 x 3 = 60. Taking the stake from the balance is
  // left to TotalBetCalculation, so resuming a round does not charge it again.
  SetTotalBetAmount(core::coins::Multiply(betAmount, betMultiplier));
  Toast("Your unfinished round is back", 2.5f);
  round->ResumeTournamentRound(*reply.record);
}

void CurrentGameSetup::TakeUpKeptRound() {
  VideoPokerGame* round = CurrentRound();
  // Read has already discarded a record whose values do not fit, so the fields can be used here
  // without further checks.
  const std::optional<KeptMachineRound> kept = KeptMachineRound::Read(game);
  if (round == nullptr || !kept) return;
  // The game choice opened the kept round's table; the stake per hand is the round's.
  betAmount = kept->betAmount;
  betMultiplier = kept->betMultiplier;
  SetTotalBetAmount(core::coins::Multiply(betAmount, betMultiplier));
  Toast("Your unfinished round is back", 2.5f);
  round->TakeUp(*kept);
}

// The flag is ignored, so the machine is saved on going to the background and again on coming
// back.
void CurrentGameSetup::OnApplicationPause(bool /*paused*/) { SaveMachine(); }

void CurrentGameSetup::OnApplicationQuit() {
  LeaveMachine();
  engine::Engine::Get().application().keepScreenAwake = false;
}

VideoPokerGame* CurrentGameSetup::CurrentRound() const { return controllers.ControllerOf(game); }

void CurrentGameSetup::SaveMachine() {
  if (TournamentMachineRound::Playing()) return;  // the server keeps tournament rounds
  // The machine syncs when it is left; until then the stored rounds are owed to the server.
  platform::PlatformLinks::Get().NoteUnsentChange();
  // With no controller there is nothing to keep, which is treated like a finished round.
  VideoPokerGame* round = CurrentRound();
  const std::optional<KeptMachineRound> kept = round != nullptr ? round->Kept() : std::nullopt;
  // From the deal on the profile holds the machine's balance, so no other save hands a taken
  // stake back; the round in progress goes with it.
  LocalPlayer::Get().balance = BalanceAmount();
  // Without a round in progress the stored one is removed; otherwise the next Start would take up
  // a round that is already over.
  if (kept) KeptMachineRound::Keep(game, *kept);
  else KeptMachineRound::Remove(game);
  StoreProfile();
}

void CurrentGameSetup::LeaveMachine() { SaveMachine(); }

// Takes the stake for a round: with a bet of 20, a multiplier of 5 and a balance of 250, the total
// is 100 and the balance becomes 150. It changes the balance and statistics on each call, so it
// must run once per deal and not to preview a bet.
std::int64_t CurrentGameSetup::TotalBetCalculation() {
  // The setter ignores equal values. Going through 0 first makes the next call a change, so
  // TotalBetAmountChanged is raised even when the stake equals the last round's.
  SetTotalBetAmount(0);
  const std::int64_t total = core::coins::Multiply(betAmount, betMultiplier);
  SetTotalBetAmount(total);
  if (total != 0) SetBalanceAmount(std::max<std::int64_t>(0, core::coins::Add(BalanceAmount(), -total)));
  if (TournamentMachineRound::Playing()) return total;  // tournament rounds count in no statistic
  auto& stats = core::GameRewards::playerStats;
  stats.TRoundNo += 1;
  stats.TBetAmt = core::coins::Add(stats.TBetAmt, total);
  core::DailyTasks::CountBet(total);
  core::DailyTasks::CountRoundPlayed();
  stats.MaxBetNo = std::max(stats.MaxBetNo, total);
  return total;
}

void CurrentGameSetup::IncreaseBetValueCalculation() {
  engine::Log::Debug("Increase button pressed");
  // With an increment of 20 and a maximum of 100, a bet of 80 becomes 100 without a message; the
  // next press gives 120, which is cut back to 100 with the toast.
  betAmount = core::coins::Add(betAmount, increment);
  if (betAmount > maxBetAmount) {
    engine::Log::Debug("Max bet limit");
    betAmount = maxBetAmount;
    Toast(kMaxBetToast, 1.5f);
  }
}

void CurrentGameSetup::DecreaseBetValueCalculation() {
  engine::Log::Debug("decrease button pressed");
  // The lowest bet is one increment: at 20 with an increment of 20 the result is 0, so the bet
  // returns to 20 and the toast names that limit.
  betAmount -= increment;
  if (betAmount <= 0) {
    engine::Log::Debug("Min bet limit");
    betAmount = increment;
    Toast("Min bet limit is " + core::CommonExtensions::ToKMBT(increment) + " coins", 3.f);
  }
}

// Works as a toggle: a bet below the maximum jumps to the maximum, and a bet already there drops
// to one increment.
void CurrentGameSetup::MaxBetCalculation() { betAmount = betAmount == maxBetAmount ? increment : maxBetAmount; }

void CurrentGameSetup::BetMultiplierLevelCalculation() {
  // The multiplier runs through 1, 2, 3, 4, 5 and then starts again at 1.
  betMultiplier = betMultiplier >= 5 ? 1 : betMultiplier + 1;
  engine::Log::Debug("betMultiplier " + std::to_string(betMultiplier));
}

std::int32_t CurrentGameSetup::CalculateLevelPercentage() {
  if (levelUpSystem == nullptr) levelUpSystem = gameObject().GetComponent<LevelUpSystem>();
  if (levelUpSystem == nullptr) return 0;
  // A full level is closed on the call after the one that reached 100, so the caller gets to see
  // 100 once before the progress starts over.
  if (levelUpSystem->totalPercentage >= 100.f) {
    LocalPlayer::Get().EnterNextLevel();
    // The new level has to be copied before ResetCalculation, which works out the hands needed
    // from this field.
    levelUpSystem->level = LocalPlayer::Get().level;
    levelUpSystem->ResetCalculation();
  }
  // The same band goes into all three calls below, so the hand is counted and its percentage
  // updated in the band its stake belongs to.
  const std::int32_t band = LevelUpSystem::LevelHandIndexCalculation(betAmount, maxBetAmount);
  const std::int32_t needed = levelUpSystem->TotalGames(band);
  const std::int32_t played = levelUpSystem->IncreamentGameplayCount(band);
  return levelUpSystem->TotalPercentage(played, needed, band);
}

void CurrentGameSetup::ShowAdWithDelay(float t) {
  if (!TournamentMachineRound::Playing()) StartCoroutine(AdAfter(t));
}

engine::Routine CurrentGameSetup::AdAfter(float t) {
  co_await engine::WaitForSeconds{t};
  // A player who has dealt again meanwhile is mid-round: this showing is skipped, and the ad,
  // still allowed, waits for a round that is over.
  if (auto* round = CurrentRound(); round && !round->CanDeal()) co_return;
  // The permission is used up by one showing, so a second delayed call finds the flag cleared and
  // shows nothing until it is set again.
  if (core::GameVar::canShowAd) {
    platform::PlatformLinks::Get().ShowInterstitialAds();
    core::GameVar::canShowAd = false;
  }
}

void CurrentGameSetup::Toast(const std::string& message, float duration) const {
  if (VP_GameModeLoader::instance != nullptr) VP_GameModeLoader::instance->ShowToast(message, canvas, duration);
}

}  // namespace videopoker
