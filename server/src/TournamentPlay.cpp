// The tournament's stakes, deal and actions over the game's rules.
#include "server/TournamentPlay.h"

#include <algorithm>
#include <numeric>

#include "core/Coins.h"
#include "crazy4/GameValues.h"
#include "rules/RoundRules.h"
#include "videopoker/MachineStakes.h"

namespace server {
namespace {

using videopoker::GameType;

// In a table round's dealt cards the player's hand is at 0 to 4 and the dealer's at 5 to 9.
constexpr int kHandSize = 5;
// Lies below the valid table numbers, which start at 0.
constexpr int kTableGame = -1;  // RoundRecord::table of a machine round

// Stops at the end of `cards`, so a short or empty list gives fewer texts instead of reading past
// it.
std::vector<std::string> Texts(const std::vector<rules::Card>& cards, size_t from, size_t count) {
  std::vector<std::string> texts;
  for (size_t i = from; i < std::min(cards.size(), from + count); ++i) texts.push_back(rules::CardText(cards[i]));
  return texts;
}

// An amount the table's rack can make: a positive multiple of its chips' common divisor, at
// least its smallest chip.
bool RackAmount(int table, int64_t amount, bool zeroAllowed) {
  if (amount == 0) return zeroAllowed;
  const auto chips = crazy4::GameValues::getchipsValues(table);
  int64_t divisor = 0;
  // Starting from 0 works because gcd(0, x) is x. Chips of 10 and 25 give 5.
  for (int64_t chip : chips) divisor = std::gcd(divisor, chip);
  // With chips of 10 and 25, 15 passes, 12 fails on the remainder and 5 fails for being under the
  // smallest chip.
  return amount >= *std::min_element(chips.begin(), chips.end()) && divisor > 0 && amount % divisor == 0;
}

// The table accepts chips while its bets total its maximum or less, so the last chip may carry
// the total past it by twice the rack's largest chip (an Ante chip places an equal Super Bonus).
bool UnderTableMaximum(int table, int64_t ante, int64_t queensUp) {
  const auto chips = crazy4::GameValues::getchipsValues(table);
  const int64_t largest = *std::max_element(chips.begin(), chips.end());
  const int64_t total = core::coins::Add(core::coins::Multiply(ante, 2), queensUp);
  // With a maximum of 100 and a largest chip of 25 the limit is 150: an Ante of 60 counts 120 with
  // its Super Bonus, so Queens Up may be 30 but not 31.
  return total <= core::coins::Add(crazy4::GameValues::MaxValue[table], core::coins::Multiply(largest, 2));
}

// Lets a check give its reason and return in one statement; `error` is written without a test, so
// it must not be null.
std::optional<rules::RoundRecord> Refused(std::string* error, std::string why) {
  *error = std::move(why);
  return std::nullopt;
}

}  // namespace

// Turns a request into a record holding only the game and its stakes; Dealt adds the key and
// cards, Ended the action and result.
std::optional<rules::RoundRecord> RequestedRound(const online::TournamentRoundRequest& request, std::string* error) {
  rules::RoundRecord round;
  round.game = request.game;
  if (round.IsTable()) {
    // Must come first: the table number indexes the chip and maximum tables in the checks that
    // follow.
    if (request.table < 0 || request.table >= crazy4::GameValues::kTableCount)
      return Refused(error, "\"table\" should be a table number, 0 to 37");
    // The Ante is required, while Queens Up may be 0.
    if (!RackAmount(request.table, request.ante, false) || !RackAmount(request.table, request.queensUp, true) ||
        !UnderTableMaximum(request.table, request.ante, request.queensUp))
      return Refused(error, "the table does not offer that Ante or Queens Up");
    round.table = request.table;
    round.stake = request.ante;
    // The Super Bonus equals the Ante, and the Play bet stays 0 until Ended sets it.
    round.bets = rules::TableBets{request.ante, request.ante, request.queensUp, 0};
    return round;
  }
  const auto machine = rules::MachineNamed(request.game);
  if (!machine) return Refused(error, "\"game\" should be one of jacks, deuces, ddb, twa, crazy4");
  // Three Ways Action is played at multiplier 1 only, the other machines at 1 to 5.
  const int topMultiplier = *machine == GameType::ThreeWaysAction ? 1 : 5;
  if (request.multiplier < 1 || request.multiplier > topMultiplier)
    return Refused(error, "the machine does not offer that multiplier");
  if (!videopoker::MachineStakeOffered(request.stake)) return Refused(error, "the machine does not offer that stake");
  round.table = kTableGame;
  round.multiplier = request.multiplier;
  round.stake = request.stake;
  return round;
}

int64_t StartDebit(const rules::RoundRecord& round) {
  // An Ante of 10 with Queens Up of 5 costs 25, the Super Bonus being another 10. A machine stake
  // of 5 at multiplier 3 costs 15.
  if (round.IsTable()) return core::coins::Add(core::coins::Add(round.bets.ante, round.bets.superBonus), round.bets.queensUp);
  return core::coins::Multiply(round.stake, round.multiplier);
}

rules::RoundRecord Dealt(rules::RoundRecord round, const rules::RoundKey& key, int64_t dealerRun) {
  round.key = key;
  // Capped while still 64 bits wide, so the narrowing to int cannot overflow.
  round.dealerWins = static_cast<int>(std::min<int64_t>(dealerRun, 1'000'000));
  std::string fault;
  // Only the cards are taken over: no action has been chosen yet, so any result worked out here
  // would mean nothing.
  if (const auto dealt = rules::Recomputed(round, &fault)) round.dealt = dealt->dealt;
  return round;
}

// Sets the action on a copy of the round and lets the rules work out the result; on a refusal the
// stored round is untouched and `error` has the reason.
std::optional<rules::RoundRecord> Ended(const rules::RoundRecord& round, const online::TournamentAction& action,
                                        int64_t stack, std::string* error) {
  rules::RoundRecord chosen = round;
  if (round.IsTable()) {
    if (action.play != 0 && action.play != 1 && action.play != 3)
      return Refused(error, "\"play\" should be 0 (fold), 1 or 3");
    chosen.decision = action.play;
    // An Ante of 10 with play 3 bets 30 more; a fold bets 0.
    chosen.bets.play = core::coins::Multiply(round.bets.ante, action.play);
    // The stack has already paid the starting stakes, so the Play bet must fit in what is left.
    if (chosen.bets.play > stack) return Refused(error, "the Play bet is above the tournament stack");
  } else {
    std::vector<int> holds(action.hold.begin(), action.hold.end());
    // Sorting puts duplicates side by side for adjacent_find: 4, 1, 4 becomes 1, 4, 4 and is
    // refused. An empty list passes and holds nothing.
    std::sort(holds.begin(), holds.end());
    if (std::adjacent_find(holds.begin(), holds.end()) != holds.end() ||
        std::any_of(holds.begin(), holds.end(), [](int slot) { return slot < 0 || slot >= kHandSize; }))
      return Refused(error, "\"hold\" should list distinct card positions, 0 to 4");
    chosen.holds = holds;
  }
  // Adds the starting stakes back: 980 left after a debit of 20 means 1000 before the round. The
  // Play bet has not been taken yet, so it is not added.
  chosen.balanceBefore = core::coins::Add(stack, StartDebit(round));
  std::string fault;
  auto ended = rules::Recomputed(chosen, &fault);
  if (!ended) return Refused(error, fault);
  return ended;
}

int64_t FurtherDebit(const rules::RoundRecord& ended) { return ended.IsTable() ? ended.bets.play : 0; }

int64_t DealerRunAfter(const rules::RoundRecord& ended, int64_t dealerRun) {
  // A fold leaves the run alone; without this check its lack of a main credit could pass for a
  // dealer's win.
  if (!ended.IsTable() || ended.decision == 0) return dealerRun;
  // With Ante and Play of 10 each, a main credit above 20 resets the run, 0 lengthens it by one,
  // and 20 or less leaves it as it was.
  const int64_t both = core::coins::Add(ended.bets.ante, ended.bets.play);
  if (ended.credits.main > both) return 0;          // the player won the Ante and Play
  if (ended.credits.main == 0) return dealerRun + 1;  // the dealer qualified and won
  return dealerRun;
}

online::TournamentRoundAnswer RoundView(const rules::RoundRecord& round, bool open) {
  online::TournamentRoundAnswer view;
  view.game = round.game;
  view.state = open ? "open" : "closed";
  view.nonce = static_cast<int64_t>(round.key.nonce);
  view.stake = round.stake;
  view.multiplier = round.multiplier;
  // A machine round shows 0 here, which is also a real table, so the game has to be read first.
  view.table = round.IsTable() ? round.table : 0;
  view.queensUp = round.bets.queensUp;
  view.dealerRun = round.IsTable() ? round.dealerWins : 0;
  view.dealt = Texts(round.dealt, 0, kHandSize);
  // The dealer's cards are already in the record of an open table round; returning here keeps them
  // and the result from the player.
  if (open) return view;
  view.hold.assign(round.holds.begin(), round.holds.end());
  view.play = round.decision;
  view.final = Texts(round.final, 0, kHandSize);
  view.blue = Texts(round.blue, 0, round.blue.size());
  view.dealer = round.IsTable() ? Texts(round.dealt, kHandSize, kHandSize) : std::vector<std::string>{};
  view.hands = round.hands;
  // A table's pays come in a fixed order: main, Super Bonus, Queens Up.
  view.pays = round.IsTable() ? std::vector<int64_t>{round.credits.main, round.credits.superBonus, round.credits.queensUp}
                              : round.pays;
  view.win = round.win;
  return view;
}

}  // namespace server
