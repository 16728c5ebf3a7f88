// Recorded rounds as the hub shows them, and their exact coins for the session review.
#include "home/RoundViews.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "coach/ExactValue.h"
#include "core/Coins.h"
#include "core/CommonExtensions.h"

namespace home {
namespace {

coach::ExactValue Exact(const rules::Fraction& f) {
  return {f.numerator, f.denominator};
}

// Computes coins + unit x value in exact fractions: 10 coins, unit 5 and value 3/2 give 17.5. If
// the sum has no exact result, the coins alone are returned.
coach::CoinFraction Plus(std::int64_t coins, std::int64_t unit, const rules::Fraction& value) {
  auto sum = coach::Add(coach::CoinFraction{coins}, coach::CoinFraction::Times(unit, Exact(value)));
  return sum ? *sum : coach::CoinFraction{coins};
}

std::string Coins(std::int64_t coins) {
  return "$" + core::CommonExtensions::ToKMBT(coins);
}

// A tournament round is never in a session of the device's rounds: its balances are the stack's.
bool SameSeat(const rules::RoundRecord& a, const rules::RoundRecord& b) {
  return a.game == b.game && a.table == b.table && a.IsTournament() == b.IsTournament();
}

// How many records SessionOf reads at a time. It changes the number of reads, not the session
// found.
constexpr int kChunk = 64;

}  // namespace

std::string GameTitle(const rules::RoundRecord& record) {
  // Tables are stored from 0 and shown from 1, so table 0 reads "#1".
  if (record.IsTable()) return "Crazy 4 Poker #" + std::to_string(record.table + 1);
  static constexpr std::pair<std::string_view, const char*> kNames[] = {{"jacks", "Jacks or Better"},
                                                                        {"deuces", "Deuces Wild"},
                                                                        {"ddb", "Double Double Bonus"},
                                                                        {"twa", "Three Way Action"}};
  for (const auto& [code, name] : kNames)
    if (record.game == code) return name;
  // A code without an entry above is shown as it stands.
  return record.game;
}

std::string HandTitle(std::string_view ruleName) {
  if (ruleName.empty()) return "Nothing";
  std::string out;
  for (std::size_t i = 0; i < ruleName.size(); ++i) {
    char c = ruleName[i];
    bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    bool afterDigit = i > 0 && std::isdigit(static_cast<unsigned char>(ruleName[i - 1])) != 0;
    // A space goes before each capital and before the first digit of a number: "ThreeOfAKind"
    // becomes "Three Of A Kind", and "Top10Hand" would become "Top 10 Hand", since the 0 follows a
    // digit and stays attached.
    if (i > 0 && (upper || (digit && !afterDigit))) out += ' ';
    out += c;
  }
  return out;
}

// A fold is named as such even when hands were recorded. A table round shows the player's own
// hand, the first in the list, while a machine round shows the hand of its last recorded stage.
std::string ResultTitle(const rules::RoundRecord& record) {
  if (record.IsTable()) return record.decision == 0 ? "Fold" : (record.hands.empty() ? "" : record.hands[0]);
  return HandTitle(record.hands.empty() ? std::string_view() : std::string_view(record.hands.back()));
}

std::string ShortTime(const std::string& isoTime) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Sixteen characters reach just past the minutes: the month is at 5, the day at 8, the time at
  // 11. Month 04, day 09 and 18:05 give "09 Apr 18:05". A shorter text or a month outside 1 to 12
  // is returned unchanged.
  if (isoTime.size() < 16) return isoTime;
  int month = std::atoi(isoTime.substr(5, 2).c_str());
  if (month < 1 || month > 12) return isoTime;
  return isoTime.substr(8, 2) + " " + kMonths[month - 1] + " " + isoTime.substr(11, 5);
}

std::int64_t Staked(const rules::RoundRecord& record) {
  namespace coins = core::coins;
  if (record.IsTable())
    return coins::Add(coins::Add(record.bets.ante, record.bets.superBonus),
                      coins::Add(record.bets.queensUp, record.bets.play));
  // A multiplier below 1 counts as 1: stake 5 with multiplier 3 is 15, with multiplier 0 it is 5.
  return coins::Multiply(record.stake, std::max(1, record.multiplier));
}

std::string AmountText(const rules::RoundRecord& record, std::int64_t amount) {
  return record.IsTournament() ? core::CommonExtensions::ToKMBT(amount) + " chips" : Coins(amount);
}

TournamentVerdict VerdictOf(const rules::RoundRecord& record) {
  const rules::TournamentCheck check = rules::CheckTournamentRound(record);
  switch (check.outcome) {
    case rules::TournamentOutcome::Waiting:
      return {check.outcome,
              "Not verifiable yet: the server keeps this round's seed secret until you change seeds in FAIR PLAY "
              "(on the ranking's TOURNAMENT tab). Change seeds there, then tap VERIFY again."};
    case rules::TournamentOutcome::Verified:
      return {check.outcome, "Verified: the server seed revealed after this round hashes to the commitment " +
                                 record.tournament.commitment + " shown before the deal, and with your seed \"" +
                                 record.tournament.clientSeed + "\" and round number " +
                                 std::to_string(record.key.nonce) +
                                 " it deals exactly these cards and pays exactly what you were paid."};
    // Leaves the switch for the return below, the one verdict that quotes the check's fault.
    case rules::TournamentOutcome::Differs:
      break;
  }
  return {check.outcome, "Not verified: " + check.fault + ". This is not the round the committed seeds deal and the rules pay."};
}

coach::ReviewRound ReviewRoundOf(const rules::RoundRecord& record) {
  // Both credits start as the actual win, so a round without advice shows no difference between
  // best and chosen play and costs nothing.
  coach::ReviewRound round{Staked(record), record.win, coach::CoinFraction{record.win},
                           coach::CoinFraction{record.win}};
  if (!record.coach.present) return round;
  if (record.IsTable()) {
    // The table's values are net results per unit of Ante, for the bets as staked.
    round.bestCredit = Plus(round.staked, record.bets.ante, record.coach.bestValue);
    round.chosenCredit = Plus(round.staked, record.bets.ante, record.coach.chosenValue);
  } else {
    // Per unit of the total bet; Three Way Action's deal stage pays whatever is held.
    std::int64_t dealStage = record.game == "twa" && !record.pays.empty() ? record.pays[0] : 0;
    // The deal stage's pay is added to both credits, so it cancels out of the cost: 20 paid on the
    // deal, 15 staked and a value of 4/5 give 20 + 12 = 32.
    round.bestCredit = Plus(dealStage, round.staked, record.coach.bestValue);
    round.chosenCredit = Plus(dealStage, round.staked, record.coach.chosenValue);
  }
  return round;
}

ReviewEntry ReviewEntryOf(const rules::RoundRecord& record, int number) {
  return {record.id, "Round " + std::to_string(number) + ", " + ShortTime(record.time) + ": " + ResultTitle(record),
          ReviewRoundOf(record)};
}

HistoryRow HistoryRowOf(const rules::RoundRecord& record) {
  // The values are matched to the row's fields by position, so their order here must follow the
  // struct.
  return {record.id,
          ShortTime(record.time),
          GameTitle(record),
          ResultTitle(record),
          AmountText(record, Staked(record)),
          record.win > 0 ? AmountText(record, record.win) : "-",
          coach::CostlyChoice(ReviewRoundOf(record)),
          record.IsTournament()};
}

// Returns the unbroken run of rounds at the same seat around the given one, oldest first, or
// nothing when that id is not kept. It walks outwards in both directions until the seat changes or
// the history ends.
std::vector<rules::RoundRecord> SessionOf(const core::RoundHistory& history, std::int64_t id) {
  auto self = history.Page(id + 1, 1);
  if (self.empty() || self[0].id != id) return {};
  std::vector<rules::RoundRecord> older, newer;
  // Older rounds, newest first, while they were played at the same seat.
  for (std::int64_t before = id; before > 0;) {
    auto page = history.Page(before, kChunk);
    auto end = std::find_if(page.begin(), page.end(), [&](const auto& r) { return !SameSeat(r, self[0]); });
    older.insert(older.end(), page.begin(), end);
    if (end != page.end() || page.empty()) break;
    before = page.back().id;
  }
  // Newer rounds: the pages ending just above the last one taken (ids are given one by one).
  for (std::int64_t after = id;;) {
    // With after = 100 this asks for the 64 records below 165, ids 101 to 164. If the history ends
    // at 120, the page is filled up with older rounds, which the search for start then skips.
    auto page = history.Page(after + kChunk + 1, kChunk);
    std::reverse(page.begin(), page.end());  // oldest first
    auto start = std::find_if(page.begin(), page.end(), [&](const auto& r) { return r.id > after; });
    auto end = std::find_if(start, page.end(), [&](const auto& r) { return !SameSeat(r, self[0]); });
    newer.insert(newer.end(), start, end);
    // Stops at a change of seat, or when the page held nothing newer. In every other case newer
    // has just grown, so its last id is a valid place to go on from.
    if (end != page.end() || start == end) break;
    after = newer.back().id;
  }
  std::vector<rules::RoundRecord> session(older.rbegin(), older.rend());
  session.push_back(self[0]);
  session.insert(session.end(), newer.begin(), newer.end());
  return session;
}

std::string SessionHeading(const std::vector<rules::RoundRecord>& session) {
  if (session.empty()) return "";
  std::string first = ShortTime(session.front().time), last = ShortTime(session.back().time);
  std::string heading = GameTitle(session.front()) + ", " + first;
  // The last five characters of a short time are the hour and minute, so the end is given without
  // its day: "09 Apr 18:05 to 18:40". A session within one minute shows a single time.
  if (last != first) heading += " to " + (last.size() >= 5 ? last.substr(last.size() - 5) : last);
  return heading;
}

// The first function must run before the second: it notes the newest id that offsets are counted
// from, so rows keep their places while new rounds arrive. The id is shared by pointer because
// both functions outlive this call. The history is held by reference and must outlive them too.
HistoryRows HistorySource(const core::RoundHistory& history) {
  // Ids are given one by one, so the row at `offset` is the newest id less `offset`.
  auto newest = std::make_shared<std::int64_t>(0);
  return {[&history, newest] {
            auto top = history.Page(0, 1);
            *newest = top.empty() ? 0 : top[0].id;
            return static_cast<int>(history.Count());
          },
          [&history, newest](int offset, int limit) {
            std::vector<HistoryRow> rows;
            // With newest id 200 and offset 20 this asks for records below 181, so the first row
            // is id 180.
            for (const auto& record : history.Page(*newest - offset + 1, limit)) rows.push_back(HistoryRowOf(record));
            return rows;
          }};
}

}  // namespace home
