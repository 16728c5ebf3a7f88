// Checks round records against the games' own rules: the deal recomputed from the record's seed
// and nonce (stacked rounds excepted), each hand named and each stage or bet paid as the game
// pays it, the win their sum, and the balance after the balance before less the stakes plus the
// win. A tournament round is checked once its server seed is revealed: the seed's SHA-256 is the
// commitment, the round's key follows from it, the client seed and the nonce; before the reveal it
// is listed as waiting and fails nothing.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "rules/RoundRecord.h"

namespace verify {

// What is wrong with a record; empty when it agrees with the rules (or is a tournament round still
// waiting for its server seed).
std::string CheckRound(const rules::RoundRecord& record);

struct Outcome {
  int exitCode = 0;     // 0 all agree, 1 a record disagrees, 2 the input is unreadable
  long long checked = 0;
  std::string message;  // names the line and the record at fault, or sums up
  std::vector<std::string> waiting;  // tournament rounds whose server seed is not revealed yet
};

// Reads JSON lines (blank lines skipped) and stops at the first that is not a record or does not
// agree; tournament rounds waiting for their reveal are listed in the summary.
Outcome CheckLines(std::istream& lines);

}  // namespace verify
