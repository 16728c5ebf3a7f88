// The table's round: bets, balance, deal, decision and the settlement's bookings.
#include "crazy4/TableRound.h"

#include <algorithm>
#include <string>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "core/DealSource.h"
#include "core/KeptRounds.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/StackedCards.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/GameValues.h"
#include "crazy4/Scoring.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "rules/DealStream.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

// Runs a table's round from the first chip to the payout and stores an unfinished one in
// PlayerPrefs for resuming. Bets leave the purse when placed; Deal or the server's cards open the
// round, Play or Fold decides it, Plan works out the result, the Book functions pay its parts and
// BookRoundEnd closes it. The booking_ flags let each step count once, even when called again or
// after a resume. In the tournament the purse is stack_ instead of the profile's balance, and Save
// and Keep do nothing.
constexpr std::string_view kRanks = "23456789TJQKA";
// A letter's position is the card's suit number, so reordering the letters would change the
// meaning of stored rounds.
constexpr std::string_view kSuits = "SHDC";

// Needs an index from 2 to 14 and a suit from 0 to 3: index 14 with suit 0 reads position 12 and
// gives "AS". CardsFromCodes is the way back.
std::string CodeOf(const Model::Cards& card) {
  return {kRanks[static_cast<std::size_t>(card.index - 2)], kSuits[static_cast<std::size_t>(card.suit)]};
}

// An empty result tells Deal to draw its own cards; it comes from fewer than ten codes as well as
// from one that cannot be read.
std::vector<Model::Cards> StackedDeal() {
  std::vector<std::string> codes = core::StackedCards::Take("crazy4");
  return codes.size() < 10 ? std::vector<Model::Cards>{} : TableRound::CardsFromCodes(codes, 10);
}

std::string KeptRoundKey(int room) { return core::KeptRounds::TableKey(room); }

// A kept round as stored: its deal, its bets in the order they were first placed, and its steps.
struct KeptBet {
  std::string spot;
  std::int64_t value = 0;
  std::vector<std::int32_t> chips;
  // The quoted names are the keys in the stored text, so renaming one would lose that value in
  // rounds already kept.
  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("spot", &KeptBet::spot), engine::json::Field("value", &KeptBet::value),
                      engine::json::Field("chips", &KeptBet::chips)};
  }
};

struct KeptRound {
  // TakeUpKeptRound drops a record with any number but 1.
  std::int32_t version = 1;
  std::string seed;
  std::uint64_t nonce = 0;
  bool stacked = false;
  // The player's five cards first, then the dealer's five, as two-letter codes.
  std::vector<std::string> cards;
  std::vector<KeptBet> bets;
  // Copies of the booking_ flags and folded_. Dealt and ended are not stored, since a kept round
  // is taken up as dealt and not ended.
  bool decided = false, folded = false, planned = false, main = false, super = false, queens = false;
  std::int64_t totalWins = 0;
  // What the round's record needs: the dealer's run the deal was biased by, the balance before
  // the bets, the decision (0 fold, 1 or 3) and the bets as they stood at settlement.
  std::int32_t dealerWins = 0;
  std::int64_t balanceBefore = 0;
  std::int32_t decision = 0;
  // Ante, Super Bonus, Queens Up and Play, in that order; reading back requires exactly four
  // values.
  std::vector<std::int64_t> roundBets;
  static constexpr auto Fields() {
    using engine::json::Field;
    return std::tuple{Field("version", &KeptRound::version), Field("seed", &KeptRound::seed),
                      Field("nonce", &KeptRound::nonce),     Field("stacked", &KeptRound::stacked),
                      Field("cards", &KeptRound::cards),     Field("bets", &KeptRound::bets),
                      Field("decided", &KeptRound::decided), Field("folded", &KeptRound::folded),
                      Field("planned", &KeptRound::planned), Field("main", &KeptRound::main),
                      Field("super", &KeptRound::super),     Field("queens", &KeptRound::queens),
                      Field("totalWins", &KeptRound::totalWins), Field("dealerWins", &KeptRound::dealerWins),
                      Field("balanceBefore", &KeptRound::balanceBefore), Field("decision", &KeptRound::decision),
                      Field("roundBets", &KeptRound::roundBets)};
  }
};

// Sets a flag for these four hands only; any other score changes nothing.
void SetFirstHandFlag(std::int32_t scorewin) {
  auto& task = core::GameRewards::RewardsTaskVariable;
  switch (scorewin) {
    case Scoring::FLUSH: task.FirstFlush = true; break;
    case Scoring::STRAIGHT: task.FirstStraight = true; break;
    case Scoring::THREEOFAKIND: task.FirstThreeKind = true; break;
    case Scoring::STRAIGHTFLUSH: task.FirstStraightFlush = true; break;
    default: break;
  }
}

// The level-up bonus: 5000 and 500 for each step of a draw below the player's level.
std::int64_t LevelUpBonus() {
  const std::int64_t level = LocalPlayer::Get().level;
  // The level is capped at 2^30 so that the cast to int cannot overflow. A draw of 3 gives 3 * 500
  // + 5000 = 6500.
  const int r = engine::Random::Range(1, static_cast<int>(std::min<std::int64_t>(level, 1 << 30)));
  return static_cast<std::int64_t>(r) * 500 + 5000;
}

}  // namespace

TableRound::TableRound(int room) : room_(room), chipValues_(GameValues::getchipsValues(room)) {
  // A room outside the known tables takes the last table's limit, while room_ keeps the number as
  // given for the storage key.
  const int table = room >= 0 && room < GameValues::kTableCount ? room : GameValues::kTableCount - 1;
  tableMax_ = GameValues::MaxValue[static_cast<std::size_t>(table)];
}

// One unreadable code empties the whole result, and a short list gives fewer cards, so callers
// check the size.
std::vector<Model::Cards> TableRound::CardsFromCodes(const std::vector<std::string>& codes, std::size_t count) {
  static const std::vector<Model::Cards> deck = ArrangeCards::initCards();
  std::vector<Model::Cards> cards;
  for (std::size_t i = 0; i < count && i < codes.size(); ++i) {
    const std::string& code = codes[i];
    auto rank = code.size() == 2 ? kRanks.find(code[0]) : std::string_view::npos;
    auto suit = code.size() == 2 ? kSuits.find(code[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) return {};
    // Relies on the deck lying in blocks of 13 per suit, in the order of kSuits and kRanks: "TH"
    // has rank 8 and suit 1, so it takes deck[21].
    cards.push_back(deck[suit * 13 + rank]);
  }
  return cards;
}

// A view into cards_, not a copy: it needs at least five cards, the dealer's needs ten, and both
// go stale when cards_ is replaced or grows.
Hand TableRound::PlayerHand() const { return Hand(cards_).subspan(0, 5); }
Hand TableRound::DealerHand() const { return Hand(cards_).subspan(5, 5); }

std::int64_t TableRound::TotalBet() const {
  std::int64_t total = 0;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp, kPlayBox})
    total = core::coins::Add(total, bets_.ValueOf(spot));
  return total;
}

// A pair of aces or any higher score. The pair's index 14 is the ace, so a pair of kings, 13, is
// refused.
bool TableRound::AllowsTripleBet(Hand player) {
  const std::int32_t points = Scoring::CalculatePoints(player);
  return points > Scoring::PAIR || (points == Scoring::PAIR && Scoring::pointIndexcheckPAIR(player) == 14);
}

// ---------------------------------------------------------------- bets and balance

TableRound::Refusal TableRound::PlaceBet(std::string_view spot, std::int32_t chip) {
  const std::int64_t value = chipValues_[static_cast<std::size_t>(std::clamp(chip, 0, 3))];
  const bool anteSpot = spot == kAnteBox;
  // A chip on the Ante also puts an equal one on the Super Bonus, so a 500 chip there needs 1000.
  const std::int64_t needed = anteSpot ? core::coins::Multiply(value, 2) : value;
  // Both refusals come before any change, so a refused chip leaves bets and purse untouched.
  if (!Covers(needed)) return Refusal::Balance;
  if (TotalBet() > tableMax_) return Refusal::TableMax;
  AddChip(spot, value, chip);
  if (anteSpot) AddChip(kSuperBox, value, chip);
  CollectBet(needed);
  // Placed chips count twice toward the bet task: once in CollectBet, once here.
  if (!tournament_)
    core::GameRewards::RewardsTaskVariable.Bet = core::coins::Add(core::GameRewards::RewardsTaskVariable.Bet, needed);
  return Refusal::None;
}

void TableRound::AddChip(std::string_view spot, std::int64_t value, std::int32_t chip) {
  // A spot has one entry that grows with each chip: 100 and then 500 make a value of 600 with two
  // chips in the line.
  if (auto* bet = bets_.Find(spot)) {
    bet->betValue = core::coins::Add(bet->betValue, value);
    bet->lineChip->push_back(chip);
    return;
  }
  OfflinePokerBetStruct bet;
  bet.betValue = value;
  bet.lineChip->push_back(chip);
  bets_.Set(spot, std::move(bet));
}

// Takes the whole amount or nothing: a negative or uncovered bet returns false and leaves the
// purse and the task counts alone.
bool TableRound::CollectBet(std::int64_t bet) {
  const bool covered = bet >= 0 && Covers(bet);
  if (covered) {
    Credit(-bet);
    CountBet(bet);
  }
  return covered;
}

void TableRound::CountBet(std::int64_t amount) {
  if (tournament_) return;
  core::DailyTasks::CountBet(amount);
  core::GameRewards::RewardsTaskVariable.Bet = core::coins::Add(core::GameRewards::RewardsTaskVariable.Bet, amount);
}

std::int64_t TableRound::Purse() const { return tournament_ ? stack_ : LocalPlayer::Get().balance.get(); }

// A tournament stack below 0 is not known yet and covers any amount; Credit leaves it unknown.
bool TableRound::Covers(std::int64_t amount) const { return (tournament_ && stack_ < 0) || Purse() >= amount; }

// A move of the purse; a stack not known yet stays unknown, and neither goes below 0.
void TableRound::Credit(std::int64_t amount) {
  if (!tournament_) LocalPlayer::Get().balance += amount;
  else if (stack_ >= 0) stack_ = std::max<std::int64_t>(0, core::coins::Add(stack_, amount));
}

// Pays the bets back spot by spot and reopens the betting. Play is left out because it is placed
// after the deal. The result tells whether there was a bet to take back.
bool TableRound::Undo() {
  bool any = false;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp}) {
    const auto* bet = bets_.Find(spot);
    if (!bet) continue;
    any = true;
    Credit(bet->betValue);
  }
  betting_ = true;
  bets_.clear();
  return any;
}

void TableRound::RefundBets() {
  std::int64_t refund = 0;
  // Summed before the clear, after which there would be nothing left to read.
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp}) refund = core::coins::Add(refund, bets_.ValueOf(spot));
  bets_.clear();
  Credit(refund);
}

// Drops the bets without paying them back, unlike Undo and RefundBets.
void TableRound::ClearBets() {
  bets_.clear();
  folded_ = false;
}

// The Play bet is not part of a rebet: an Ante of 500, a Super Bonus of 500 and a Queens Up of 100
// need 1100, whatever was played.
bool TableRound::CoversRebet() const {
  const std::int64_t needed = core::coins::Add(
      core::coins::Add(lastBets_.ValueOf(kAnteBox), lastBets_.ValueOf(kQueensUp)), lastBets_.ValueOf(kSuperBox));
  return Covers(needed);
}

// Replaces the bets on the table without a refund, so the table should be empty. CoversRebet has
// to be asked first: CollectBet takes nothing when the purse falls short, and its result is not
// used here.
void TableRound::Rebet() {
  bets_ = core::CommonExtensions::DeepCopyDic(lastBets_);
  lastBets_.clear();
  bets_.Remove(kPlayBox);
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp})
    if (const auto* bet = bets_.Find(spot)) CollectBet(bet->betValue);
}

// ---------------------------------------------------------------- deal and decision

bool TableRound::StartDealing() {
  // Without an Ante there is no round, and the state of the last one stays as it was.
  if (bets_.ValueOf(kAnteBox) <= 0) return false;
  booking_ = {};
  booking_.dealt = true;
  // The bets have already left the purse, so they are added back: a purse of 9000 with 1000 on the
  // table gives 10000.
  balanceBefore_ = core::coins::Add(Purse(), TotalBet());
  decision_ = 0;
  verdict_.reset();
  // Credits left from the last server round would otherwise be applied by Plan to this one.
  serverCredits_.reset();
  return true;
}

bool TableRound::Deal() {
  const bool anteDown = StartDealing();
  if (anteDown) {
    core::GameRewards::RewardsTaskVariable.RoundCount += 1;
    dealKey_ = core::DealSource::Next();
    // Copied now because CountMain changes _lastwin at settlement, while the kept round needs the
    // value this deal used.
    dealerWins_ = LocalPlayer::Get()._lastwin;
    cards_ = StackedDeal();
    dealStacked_ = !cards_.empty();
    // Stacked cards replace the draw altogether; the stream from the deal key is used only without
    // them.
    if (!dealStacked_) {
      rules::DealStream stream(dealKey_);
      cards_ = ArrangeCards::getBiasedValue(dealerWins_, stream);
    }
  }
  LocalPlayer::Get().GamePlayedOffline += 1;
  Save();
  return anteDown;
}

// Play does not look at what CollectBet returns, so this is the check to make before it.
bool TableRound::CoversPlay(std::int32_t factor) const {
  return Covers(core::coins::Multiply(bets_.ValueOf(kAnteBox), factor));
}

// The Play bet is a clone of the Ante with its value multiplied: an Ante of 1000 at factor 3 gives
// 3000, taken from the purse in addition to the Ante.
void TableRound::Play(std::int32_t factor) {
  booking_.decided = true;
  decision_ = factor;
  OfflinePokerBetStruct play;
  if (const auto* anteBet = bets_.Find(kAnteBox)) {
    play = anteBet->Clone();
    play.betValue = core::coins::Multiply(anteBet->betValue, factor);
  }
  const std::int64_t amount = play.betValue;
  bets_.Set(kPlayBox, play);
  CollectBet(amount);
  Save();
}

// No money moves here: the bets were taken when placed, and Plan later sets the lost ones to 0. In
// the tournament it stops before the profile's counters.
void TableRound::Fold() {
  folded_ = true;
  decision_ = 0;
  booking_.decided = true;
  if (tournament_) return;
  LocalPlayer::Get().FoldCount += 1;
  LocalPlayer::Get().FoldLocalCount += 1;
  // A folded hand is a lost one in the play statistics, as a hand the dealer beats.
  core::GameRewards::playerStats.MpPlayedNo += 1;
  LocalPlayer::Get().GamePlayedOfflineLocal += 1;
  Save();
}

void TableRound::KeepForRebet() { lastBets_ = core::CommonExtensions::DeepCopyDic(bets_); }

void TableRound::EndRound() {
  // Plan has set a folded round's Ante and Super Bonus to 0, so copying them here would leave a
  // rebet without stakes.
  if (!folded_) KeepForRebet();
  folded_ = false;
  bets_.clear();
}

// ---------------------------------------------------------------- the tournament

void TableRound::PlayTournament(std::int64_t stack) {
  tournament_ = true;
  stack_ = stack;
}

// Only the player's five cards arrive here; DealerHand must wait until TakeServerEnd has added the
// other five.
bool TableRound::DealServerCards(std::vector<Model::Cards> player) {
  // The size is tested first because StartDealing resets the bookings, which a refused hand must
  // not do.
  if (player.size() != 5 || !StartDealing()) return false;
  cards_ = std::move(player);
  return true;
}

// Lays out a round the server already holds. The purse is not charged, so stack_ is expected to
// have these bets taken off already.
bool TableRound::TakeUpServerRound(std::int64_t ante, std::int64_t queensUp, std::vector<Model::Cards> player) {
  if (player.size() != 5 || ante <= 0) return false;
  bets_.clear();
  LayOut(kAnteBox, ante);
  LayOut(kSuperBox, ante);
  if (queensUp > 0) LayOut(kQueensUp, queensUp);
  return DealServerCards(std::move(player));
}

// Builds an amount from the largest chip down: with chips of 100, 500, 1000 and 5000, 6600 becomes
// one of each.
void TableRound::LayOut(std::string_view spot, std::int64_t amount) {
  std::int64_t left = amount;
  for (std::int32_t chip = 3; chip >= 0; --chip) {
    const std::int64_t value = chipValues_[static_cast<std::size_t>(chip)];
    // The test for a value above 0 keeps a chip worth nothing from looping forever.
    for (; value > 0 && left >= value; left -= value) AddChip(spot, value, chip);
  }
  // What no chip makes up (the rack's chips are its divisors, so only a foreign amount) is
  // added to the spot's value without a chip.
  if (left > 0) AddChip(spot, left, 0);
}

bool TableRound::TakeServerEnd(std::vector<Model::Cards> dealer, rules::TableCredits credits, std::int64_t stack) {
  // Exactly five cards must be on the table, so a second call, which would find ten, is refused.
  if (dealer.size() != 5 || cards_.size() != 5) return false;
  cards_.insert(cards_.end(), dealer.begin(), dealer.end());
  serverCredits_ = credits;
  // Held back until BookRoundEnd; until then the Book functions move stack_ by the single credits.
  stackAfter_ = stack;
  return true;
}

// Counts a credit only where the Book functions would pay it, so that the comparison with the
// server's credits is like for like.
rules::TableCredits TableRound::PlannedCredits() const {
  const bool superPaid = plan_.super == SideOutcome::Win || plan_.super == SideOutcome::Push;
  return {plan_.mainCredit, superPaid ? plan_.superCredit : 0, plan_.queens == SideOutcome::Win ? plan_.queensCredit : 0};
}

void TableRound::UseServerCredits(const rules::TableCredits& credits) {
  const rules::TableCredits planned = PlannedCredits();
  if (planned == credits) return;
  engine::Log::Warn("The server paid the tournament round at table " + std::to_string(room_) + " " +
                    std::to_string(credits.main) + ", " + std::to_string(credits.superBonus) + ", " +
                    std::to_string(credits.queensUp) + " where the table makes it " + std::to_string(planned.main) +
                    ", " + std::to_string(planned.superBonus) + ", " + std::to_string(planned.queensUp) +
                    "; the server's credits stand");
  // Only the amounts change. The outcomes stay as the table decided them, and BookSuper and
  // BookQueens still go by those.
  plan_.mainCredit = credits.main;
  plan_.superCredit = credits.superBonus;
  plan_.queensCredit = credits.queensUp;
}

// ---------------------------------------------------------------- settlement

const SettlementPlan& TableRound::Plan() {
  // Later calls return the same plan, so the daily tasks below are counted once per round.
  if (booking_.planned) return plan_;
  booking_.planned = true;
  // Taken before a fold sets two of the bets to 0, so the record still has the real stakes.
  roundBets_ = {bets_.ValueOf(kAnteBox), bets_.ValueOf(kSuperBox), bets_.ValueOf(kQueensUp), bets_.ValueOf(kPlayBox)};
  // A fold has lost the Ante and the Super Bonus; only the Queens Up is left to settle.
  if (folded_) {
    if (auto* bet = bets_.Find(kAnteBox)) bet->betValue = 0;
    if (auto* bet = bets_.Find(kSuperBox)) bet->betValue = 0;
  }
  plan_ = Settlement::Decide(Stakes(), PlayerHand(), DealerHand());
  if (serverCredits_) UseServerCredits(*serverCredits_);
  if (!tournament_) {
    core::DailyTasks::CountRoundPlayed();
    if (bets_.Contains(kQueensUp)) core::DailyTasks::CountQueensUpBet();
  }
  totalWins_ = 0;
  // Stores the planned flag, so a resumed round does not count its daily tasks again.
  Keep();
  return plan_;
}

// Play comes second here but last in roundBets_. Whether a Queens Up bet exists is passed apart
// from its value.
RoundStakes TableRound::Stakes() const {
  return {bets_.ValueOf(kAnteBox), bets_.ValueOf(kPlayBox), bets_.ValueOf(kSuperBox), bets_.Contains(kQueensUp),
          bets_.ValueOf(kQueensUp)};
}

void TableRound::BookMain() {
  if (booking_.main) return;
  booking_.main = true;
  // A fold pays nothing here and was already counted in Fold.
  if (plan_.main == MainOutcome::Folded) return;
  CountMain();
  totalWins_ += plan_.mainCredit;
  Credit(plan_.mainCredit);
  // Saved after the credit, so the stored profile includes the payment that the main flag stands
  // for.
  Save();
}

// Keeps the dealer's run that biases the next deal: a loss adds 1, a win sets it to 0, and a tie
// or an unqualified dealer leaves it. Loss, loss, tie, win gives 1, 2, 2, 0.
void TableRound::CountMain() {
  if (tournament_) return;
  LocalPlayer& profile = LocalPlayer::Get();
  switch (plan_.main) {
    case MainOutcome::Folded: return;
    case MainOutcome::DealerNotQualified:
    case MainOutcome::Tie:
      profile.PushCountLocal += 1;
      break;
    case MainOutcome::PlayerWins:
      profile._lastwin = 0;
      profile.WinsCount += 1;
      core::DailyTasks::CountRoundWon();
      core::GameRewards::playerStats.MaxWinNo += 1;
      profile.WinsCountLocal += 1;
      SetFirstHandFlag(plan_.scorewin);
      if (core::GameRewards::instance) core::GameRewards::instance->SaveRewardData();
      break;
    case MainOutcome::DealerWins:
      profile._lastwin += 1;
      profile.LoseCount += 1;
      core::GameRewards::playerStats.MpPlayedNo += 1;
      profile.LoseCountLocal += 1;
      break;
  }
  // Reached by each outcome except a fold, which raised this counter in Fold.
  profile.GamePlayedOfflineLocal += 1;
}

void TableRound::BookSuper() {
  if (booking_.super) return;
  booking_.super = true;
  // A push pays its credit as well; any other outcome leaves the purse alone.
  if (plan_.super == SideOutcome::Win || plan_.super == SideOutcome::Push) {
    totalWins_ += plan_.superCredit;
    Credit(plan_.superCredit);
  }
  Keep();
}

void TableRound::BookQueens() {
  if (booking_.queens) return;
  booking_.queens = true;
  Keep();
  // Without a Queens Up bet only the flag is set, and no play is counted.
  if (!bets_.Contains(kQueensUp)) return;
  CountQueens();
  if (plan_.queens == SideOutcome::Win) {
    totalWins_ += plan_.queensCredit;
    Credit(plan_.queensCredit);
  }
  Save();
}

void TableRound::CountQueens() {
  if (tournament_) return;
  LocalPlayer& profile = LocalPlayer::Get();
  profile.BonusPlayCount += 1;
  profile.BonusPlayLocalCount += 1;
  if (plan_.queens != SideOutcome::Win) return;
  // Despite their names, the BonusFold counters go up when the Queens Up bet wins.
  profile.BonusFoldCount += 1;
  profile.BonusFoldLocalCount += 1;
}

// Table rounds keep the progress built at the machines; a bar they left full completes the
// level here, as the machines' next hand would.
TableRound::RoundEnd TableRound::BookRoundEnd() {
  // Before a deal or on a second call the result is a default RoundEnd, and nothing is booked.
  if (!booking_.dealt || booking_.ended) return {};
  booking_.ended = true;
  if (tournament_) {
    // The server keeps and records the round; its stack is the one to go on with.
    EndRound();
    // Replaces the stack built up from the single credits, so any difference from the server ends
    // here.
    stack_ = stackAfter_;
    if (serverCredits_)
      totalWins_ = core::coins::Add(core::coins::Add(serverCredits_->main, serverCredits_->superBonus),
                                    serverCredits_->queensUp);
    return {true, 0, std::nullopt};
  }
  // The record has to be made before EndRound, which clears the bets and the fold it describes.
  RoundEnd end{true, 0, RoundRecordOf()};
  EndRound();
  Keep();
  LocalPlayer& profile = LocalPlayer::Get();
  if (profile.CompleteFullLevel()) {
    end.levelBonus = LevelUpBonus();
    profile.balance += end.levelBonus;
    if (profile.Activetask1 == 0) profile.Dailyunlocktask = true;
    profile.SaveLocalPlayer();
  }
  profile.SaveLocalPlayer();
  return end;
}

void TableRound::Leave() {
  if (left_) return;
  left_ = true;
  // Bets without a running round go back to the purse; a running round keeps them and is stored by
  // Save for TakeUpKeptRound.
  if (!InProgress()) RefundBets();
  Save();
}

// ---------------------------------------------------------------- the kept round

void TableRound::Save() const {
  if (tournament_) return;
  Keep();
  LocalPlayer::Get().SaveLocalPlayer();
}

// Brings the stored round in line with this one: written while the round is in progress, deleted
// otherwise. Unlike Save, it leaves the profile alone.
void TableRound::Keep() const {
  if (tournament_) return;
  const std::string key = KeptRoundKey(room_);
  if (!InProgress()) {
    if (engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::DeleteKey(key);
    return;
  }
  // Filled by position, so the values must follow the order of KeptRound's fields; the two empty
  // braces are cards and bets, added below.
  KeptRound kept{1,
                 rules::SeedHex(dealKey_.seed),
                 dealKey_.nonce,
                 dealStacked_,
                 {},
                 {},
                 booking_.decided,
                 folded_,
                 booking_.planned,
                 booking_.main,
                 booking_.super,
                 booking_.queens,
                 totalWins_,
                 dealerWins_,
                 balanceBefore_,
                 decision_,
                 {roundBets_.ante, roundBets_.superBonus, roundBets_.queensUp, roundBets_.play}};
  for (const Model::Cards& card : cards_) kept.cards.push_back(CodeOf(card));
  for (const auto& [spot, bet] : bets_) kept.bets.push_back({spot, bet.betValue, *bet.lineChip});
  engine::PlayerPrefs::SetString(key, engine::json::Write(kept));
}

bool TableRound::HasKeptRound(int room) { return engine::PlayerPrefs::HasKey(KeptRoundKey(room)); }

bool TableRound::TakeUpKeptRound() {
  const std::string key = KeptRoundKey(room_);
  if (!engine::PlayerPrefs::HasKey(key)) return false;
  std::string error;
  const std::optional<KeptRound> kept = engine::json::Read<KeptRound>(engine::PlayerPrefs::GetString(key), &error);
  const std::optional<rules::DealSeed> seed = kept ? rules::SeedFromHex(kept->seed) : std::nullopt;
  // Built up apart from this round, so an unreadable record leaves the current state unchanged.
  TableRound round(room_);
  if (kept) round.cards_ = CardsFromCodes(kept->cards, 10);
  // Both sizes are needed: the stored list may hold more than the ten codes that are read, and the
  // parsed list is empty after one bad code.
  if (!kept || kept->version != 1 || !seed || kept->cards.size() != 10 || round.cards_.size() != 10 ||
      kept->roundBets.size() != 4 ||
      std::any_of(kept->bets.begin(), kept->bets.end(), [](const KeptBet& bet) { return bet.value < 0; })) {
    engine::Log::Warn("The kept round of table " + std::to_string(room_) + " is unreadable (" +
                      (error.empty() ? "its values do not fit" : error) + "); it is dropped");
    // Removed so that the same record is not tried again at the next start.
    engine::PlayerPrefs::DeleteKey(key);
    return false;
  }
  round.dealKey_ = {*seed, kept->nonce};
  round.dealStacked_ = kept->stacked;
  for (const KeptBet& entry : kept->bets) {
    OfflinePokerBetStruct bet;
    bet.betValue = entry.value;
    *bet.lineChip = entry.chips;
    round.bets_.Set(entry.spot, std::move(bet));
  }
  // The Play bet shares the Ante's chips, as placed.
  if (auto* play = round.bets_.Find(kPlayBox); play && round.bets_.Contains(kAnteBox))
    play->lineChip = round.bets_.Find(kAnteBox)->lineChip;
  // By position: dealt, not ended, then the stored flags, so parts already paid are not paid
  // again.
  round.booking_ = {true, false, kept->decided, kept->planned, kept->main, kept->super, kept->queens};
  round.folded_ = kept->folded;
  round.totalWins_ = kept->totalWins;
  round.dealerWins_ = kept->dealerWins;
  round.balanceBefore_ = kept->balanceBefore;
  round.decision_ = kept->decision;
  round.roundBets_ = {kept->roundBets[0], kept->roundBets[1], kept->roundBets[2], kept->roundBets[3]};
  // The plan is the one made before; its daily tasks were counted then.
  if (round.booking_.planned) round.plan_ = Settlement::Decide(round.Stakes(), round.PlayerHand(), round.DealerHand());
  round.betting_ = !round.booking_.decided;
  // The rebet is not stored, so it is carried over before the assignment below replaces the whole
  // object.
  round.lastBets_ = lastBets_;
  *this = std::move(round);
  return true;
}

}  // namespace crazy4

ENGINE_JSON_RECORD(crazy4::KeptRound);
