// The record checks: each field compared with the rules' recomputation, in the order a round is
// played, the first difference named; a tournament round's seed and key checked before its deal.
#include "rules/RoundCheck.h"

#include <span>
#include <vector>

#include "rules/RoundRules.h"
#include "rules/SeedCommitment.h"
#include "rules/TournamentKey.h"

namespace rules {
namespace {

// Compares a recorded round with the one the rules recompute and checks a tournament round against
// its server seed. RoundDifference returns the first mismatch as text, or an empty string when all
// compared fields agree. CheckTournamentRound calls it last, after the seed has matched its
// commitment and the key has matched the seed. RevealServerSeed works the other way, filling a
// record's seed and key from a server seed that fits the commitment. The small helpers turn values
// into text for the messages.
std::string Text(std::span<const Card> cards) {
  std::string text;
  for (const Card& card : cards) text += (text.empty() ? "" : " ") + CardText(card);
  return text;
}

// `what` names the field with its verb ("the deal is", "the hands are").
std::string Differs(const std::string& what, const std::string& recorded, const std::string& rules) {
  return what + " recorded as '" + recorded + "' but the rules give '" + rules + "'";
}

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& part : texts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string Joined(const std::vector<std::int64_t>& numbers) {
  std::vector<std::string> texts;
  for (std::int64_t number : numbers) texts.push_back(Number(number));
  return Joined(texts);
}

TournamentCheck Fault(std::string fault) { return {TournamentOutcome::Differs, std::move(fault)}; }

}  // namespace

std::string RoundDifference(const RoundRecord& record) {
  std::string fault;
  // Recomputed gives no round when the record's inputs break the rules, and then the fault text is
  // itself the answer.
  const auto rules = Recomputed(record, &fault);
  if (!rules) return fault;
  if (record.dealt != rules->dealt) return Differs("the deal is", Text(record.dealt), Text(rules->dealt));
  if (record.final != rules->final) return Differs("the draw is", Text(record.final), Text(rules->final));
  if (record.blue != rules->blue) return Differs("Draw Blue is", Text(record.blue), Text(rules->blue));
  if (record.hands != rules->hands) return Differs("the hands are", Joined(record.hands), Joined(rules->hands));
  if (record.pays != rules->pays) return Differs("the stages' pays are", Joined(record.pays), Joined(rules->pays));
  // The three credits go into lists so that one comparison and one message cover them together.
  const std::vector<std::int64_t> credits{record.credits.main, record.credits.superBonus, record.credits.queensUp};
  const std::vector<std::int64_t> ruleCredits{rules->credits.main, rules->credits.superBonus, rules->credits.queensUp};
  if (credits != ruleCredits)
    return Differs("the Ante and Play, Super Bonus, Queens Up credits are", Joined(credits), Joined(ruleCredits));
  if (record.win != rules->win) return Differs("the win is", Number(record.win), Number(rules->win));
  if (record.balanceAfter != rules->balanceAfter)
    return Differs("the balance after is", Number(record.balanceAfter), Number(rules->balanceAfter));
  return {};
}

TournamentCheck CheckTournamentRound(const RoundRecord& record) {
  const TournamentDeal& deal = record.tournament;
  if (!record.IsTournament()) return Fault("the round is not a tournament round");
  // Without a revealed server seed there is nothing to check yet, so this returns the default
  // result and not a fault.
  if (deal.serverSeed.empty()) return {};
  const auto serverSeed = SeedFromHex(deal.serverSeed);
  if (!serverSeed) return Fault("the server seed '" + deal.serverSeed + "' is not 64 hex digits");
  // The comparison is between texts, and SeedCommitment writes lower-case hex, so a commitment in
  // upper case would not match.
  if (const std::string hash = SeedCommitment(*serverSeed); hash != deal.commitment)
    return Fault("the server seed's SHA-256 is " + hash + ", not the commitment " + deal.commitment);
  // RoundDifference deals from the record's own key, so the key must first be shown to follow from
  // the two seeds and the nonce. Otherwise a deal that agrees with a foreign key would pass.
  const RoundKey key = TournamentKey(*serverSeed, deal.clientSeed, record.key.nonce);
  if (key.seed != record.key.seed)
    return Fault(Differs("the round's seed is", SeedHex(record.key.seed), SeedHex(key.seed)) +
                 " from the server seed and the client seed \"" + deal.clientSeed + "\"");
  if (std::string fault = RoundDifference(record); !fault.empty()) return Fault(std::move(fault));
  return {TournamentOutcome::Verified, {}};
}

bool RevealServerSeed(RoundRecord& record, std::string_view serverSeedHex) {
  const auto serverSeed = SeedFromHex(serverSeedHex);
  // The record is changed only after all three conditions hold, so a refused seed leaves it as it
  // was. The test for a parsed seed must stand before the dereference.
  if (!record.IsTournament() || !serverSeed || SeedCommitment(*serverSeed) != record.tournament.commitment)
    return false;
  // Writing the parsed bytes back, not the caller's text, stores the seed in lower case whatever
  // case came in.
  record.tournament.serverSeed = SeedHex(*serverSeed);
  record.key = TournamentKey(*serverSeed, record.tournament.clientSeed, record.key.nonce);
  return true;
}

}  // namespace rules
