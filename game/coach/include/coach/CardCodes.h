// Cards as the coach counts them: a code 0..51, suit * 13 + rank - 1 (the deck's fresh order), and
// the two-letter text of the automation driver ("TS": rank A 2-9 T J Q K, suit S H D C).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "videopoker/Card.h"

namespace coach {

inline constexpr int kDeckSize = 52;

inline int CodeOf(const videopoker::Card& card) {
  return static_cast<int>(card.suit) * 13 + static_cast<int>(card.rank) - 1;
}
inline int RankOf(int code) { return code % 13 + 1; }  // 1 = ace ... 13 = king
inline int SuitOf(int code) { return code / 13; }      // videopoker::Suits

// The code of "TS", "2h" and the like; nullopt for anything else.
std::optional<int> ParseCard(std::string_view text);
// "TS" for the ten of spades.
std::string CardText(int code);

}  // namespace coach
