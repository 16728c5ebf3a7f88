// A hold in the words players use: "the pair of jacks", "four to a royal flush", "the two
// deuces", "three to a straight flush", and the coach's advice built from them ("Hold the pair
// of jacks", "Draw five new cards", "returns 1.54 against 1.23 for four to a flush").
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "coach/VideoPokerCoach.h"
#include "videopoker/GameType.h"

namespace coach {

// What the held cards of `dealt` are (bit i of held = slot i), as a noun phrase; "no card" when
// none is held.
std::string HoldPhrase(videopoker::GameType game, std::span<const int, 5> dealt, std::uint8_t held);
// The advice for a hold: "Hold ..." or, for no card, "Draw five new cards".
std::string HoldAdvice(videopoker::GameType game, std::span<const int, 5> dealt, std::uint8_t held);
// Why `best` beats `other`: "returns 2.54 against 2.42 for the pair of jacks and the 4", with more
// decimals where two would show the same figure twice, and "returns 26.00, the same as ..." for a tie.
std::string BeatsRunnerUp(videopoker::GameType game, std::span<const int, 5> dealt, const HoldValue& best,
                          const HoldValue& other);
// A value as the coach shows it, two decimals unless told: "2.54".
std::string ValueText(const ExactValue& value, int decimals = 2);

}  // namespace coach
