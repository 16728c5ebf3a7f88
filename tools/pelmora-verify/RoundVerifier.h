// Checks round records against the games' own rules: the deal recomputed from the record's seed
// and nonce (stacked rounds excepted), each hand named and each stage or bet paid as the game
// pays it, the win their sum, and the balance after the balance before less the stakes plus the
// win.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "rules/RoundRecord.h"

namespace verify {

// What is wrong with a record; empty when it agrees with the rules.
std::string CheckRound(const rules::RoundRecord& record);

struct Outcome {
  int exitCode = 0;     // 0 all agree, 1 a record disagrees, 2 the input is unreadable
  long long checked = 0;
  std::string message;  // names the line and the record at fault
};

// Reads JSON lines (blank lines skipped) and stops at the first that is not a record or does not
// agree.
Outcome CheckLines(std::istream& lines);

}  // namespace verify
