// The round checks: each record against the rules' own recomputation of it; tournament rounds
// through their revealed server seed, or counted as waiting for it.
#include "RoundVerifier.h"

#include "rules/RoundCheck.h"

namespace verify {
namespace {

std::string Where(long long number, const rules::RoundRecord& record) {
  // Tournament rounds are named by their round number, all others by the record's id.
  return "line " + std::to_string(number) + " (" + (record.IsTournament() ? "tournament round " : "round ") +
         std::to_string(record.IsTournament() ? record.tournament.round : record.id) + ")";
}

std::string Summary(const Outcome& outcome) {
  std::string text = std::to_string(outcome.checked) + " rounds agree with the rules";
  if (outcome.waiting.empty()) return text;
  const bool one = outcome.waiting.size() == 1;
  text += "; " + std::to_string(outcome.waiting.size()) +
          (one ? " tournament round waits for its server seed" : " tournament rounds wait for their server seed") +
          " to be revealed (changing seeds in FAIR PLAY reveals it): ";
  for (std::size_t i = 0; i < outcome.waiting.size(); ++i) text += (i == 0 ? "" : ", ") + outcome.waiting[i];
  return text;
}

// Copies the progress so far, so the checked count and waiting list survive a stop; only the exit
// code and message are replaced.
Outcome Stopped(int exitCode, const Outcome& sofar, std::string message) {
  Outcome outcome = sofar;
  outcome.exitCode = exitCode;
  outcome.message = std::move(message);
  return outcome;
}

}  // namespace

std::string CheckRound(const rules::RoundRecord& record) {
  if (!record.IsTournament()) return rules::RoundDifference(record);
  const rules::TournamentCheck check = rules::CheckTournamentRound(record);
  // Every tournament outcome other than Differs yields an empty string, so an empty result alone
  // does not prove the round was verified.
  return check.outcome == rules::TournamentOutcome::Differs ? check.fault : std::string();
}

Outcome CheckLines(std::istream& lines) {
  Outcome outcome;
  long long number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // getline strips only the newline, so a blank line with a CRLF ending still holds "\r".
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string error;
    const auto record = rules::ParseRoundRecord(line, &error);
    if (!record) return Stopped(2, outcome, "line " + std::to_string(number) + " is not a round record: " + error);
    // Must come before CheckRound, whose empty result for a waiting round would count it as
    // checked.
    if (record->IsTournament() && record->tournament.serverSeed.empty()) {
      outcome.waiting.push_back(Where(number, *record));
      continue;
    }
    if (std::string fault = CheckRound(*record); !fault.empty())
      return Stopped(1, outcome, Where(number, *record) + ": " + fault);
    ++outcome.checked;
  }
  // The loop ends the same way at end of file and on a read error; only the latter sets badbit.
  if (lines.bad()) return Stopped(2, outcome, "the input could not be read");
  outcome.message = Summary(outcome);
  return outcome;
}

}  // namespace verify
