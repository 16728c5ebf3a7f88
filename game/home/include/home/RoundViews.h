// How the hub shows recorded rounds: a history row, a round's title and hand names, its coins for
// the session review (exact, from the coach's verdict in the record), the session a round
// belongs to, and the round store as the history's source of rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/SessionFigures.h"
#include "core/RoundHistory.h"
#include "home/HistoryPanel.h"
#include "home/SessionReview.h"
#include "rules/RoundCheck.h"
#include "rules/RoundRecord.h"

namespace home {

// "Jacks or Better", "Crazy 4 Poker #3".
std::string GameTitle(const rules::RoundRecord& record);
// A rule's name as a player reads it: "FourAcesWith2To4" -> "Four Aces With 2 To 4"; "" -> "Nothing".
std::string HandTitle(std::string_view ruleName);
// The round's result as the history lists it: the last stage's hand at the machines; the
// player's hand at the table, or "Fold".
std::string ResultTitle(const rules::RoundRecord& record);
// "23 Dec 18:00" from the record's local time.
std::string ShortTime(const std::string& isoTime);
// Every coin the round took: the machines' stake times the multiplier; the table's four bets.
std::int64_t Staked(const rules::RoundRecord& record);
// An amount of the round's: "$2.5K" of the device's balance, "2.5K chips" of a tournament stack.
std::string AmountText(const rules::RoundRecord& record, std::int64_t amount);

// What VERIFY answers on a tournament round, in a player's words: verified (naming the commitment
// checked), not yet verifiable (the seed is revealed when the player changes seeds in FAIR PLAY),
// or exactly what differs.
struct TournamentVerdict {
  rules::TournamentOutcome outcome = rules::TournamentOutcome::Waiting;
  std::string text;
};
TournamentVerdict VerdictOf(const rules::RoundRecord& record);

HistoryRow HistoryRowOf(const rules::RoundRecord& record);
// The round's coins for the review. Without a coach's verdict (a round the coach does not
// cover) the round counts as played at its best: no mistake, no luck beyond its result.
coach::ReviewRound ReviewRoundOf(const rules::RoundRecord& record);
// `number`: the round's place in its session, from 1.
ReviewEntry ReviewEntryOf(const rules::RoundRecord& record, int number);

// The session of round `id`: the rounds played one after another at the same game (and table),
// oldest first, tournament rounds and the device's apart. Empty when the round is not kept.
std::vector<rules::RoundRecord> SessionOf(const core::RoundHistory& history, std::int64_t id);
// The review's heading for a session: "Jacks or Better, 23 Dec 18:00 to 18:40".
std::string SessionHeading(const std::vector<rules::RoundRecord>& session);

// The store as the history panel reads it, newest first.
HistoryRows HistorySource(const core::RoundHistory& history);

}  // namespace home
