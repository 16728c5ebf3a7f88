// Maps a closed tournament round's answer onto the round record the history and the verifier read.
#include "core/TournamentRecord.h"

#include "core/Coins.h"
#include "rules/Card.h"

namespace core {

namespace {

// Appends in order and skips any text that does not read as a card, so the list can end up shorter
// than `texts`, with later cards moved forward.
void AppendCards(const std::vector<std::string>& texts, std::vector<rules::Card>* cards) {
  for (const std::string& text : texts)
    if (auto card = rules::CardFromText(text)) cards->push_back(*card);
}

std::vector<rules::Card> CardsOf(const std::vector<std::string>& texts) {
  std::vector<rules::Card> cards;
  AppendCards(texts, &cards);
  return cards;
}

// What the round took from the stack: the machine's stake times its multiplier; the table's four bets.
std::int64_t StakeTaken(const rules::RoundRecord& record) {
  if (!record.IsTable()) return coins::Multiply(record.stake, record.multiplier);
  const rules::TableBets& bets = record.bets;
  return coins::Add(coins::Add(bets.ante, bets.superBonus), coins::Add(bets.queensUp, bets.play));
}

void FillTable(const online::TournamentRoundAnswer& closed, rules::RoundRecord* record) {
  record->table = closed.table;
  // The dealer's cards go behind the player's, so the caller must have filled `dealt` already.
  AppendCards(closed.dealer, &record->dealt);
  record->decision = closed.play;
  record->dealerWins = closed.dealerRun;
  // The stake stands twice because the Super Bonus equals the Ante. A stake of 10 with `play` 3
  // gives a Play bet of 30; a fold, 0, gives none.
  record->bets = {closed.stake, closed.stake, closed.queensUp, coins::Multiply(closed.stake, closed.play)};
  // A credit absent from the answer counts as 0, so a short `pays` is never read past its end.
  const auto pay = [&](std::size_t i) { return i < closed.pays.size() ? closed.pays[i] : 0; };
  record->credits = {pay(0), pay(1), pay(2)};
}

}  // namespace

rules::RoundRecord TournamentRecordOf(const online::TournamentRoundAnswer& closed, std::string time) {
  rules::RoundRecord record;
  record.time = std::move(time);
  record.game = closed.game;
  record.multiplier = closed.multiplier;
  record.stake = closed.stake;
  record.key.nonce = static_cast<std::uint64_t>(closed.nonce);
  record.dealt = CardsOf(closed.dealt);
  record.hands = closed.hands;
  record.win = closed.win;
  record.tournament = {closed.id, closed.commitment, closed.clientSeed, {}};
  if (record.IsTable()) {
    FillTable(closed, &record);
  } else {
    record.holds.assign(closed.hold.begin(), closed.hold.end());
    record.final = CardsOf(closed.final);
    record.blue = CardsOf(closed.blue);
    record.pays = closed.pays;
  }
  record.balanceAfter = closed.stack;
  // Worked back from the closing stack, after FillTable because StakeTaken reads the bets it sets.
  // Bets of 10, 10, 5 and 30 with a win of 80 and a closing stack of 1000 give 1000 + 55 - 80 =
  // 975.
  record.balanceBefore = coins::Add(closed.stack, StakeTaken(record)) - closed.win;
  return record;
}

}  // namespace core
