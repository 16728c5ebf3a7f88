// The wording of the machine's rules pages. Every amount on them comes from the pay tables and
// is stated as the machine pays it: a win's table value times the BET, with the whole stake
// (BET times the multiplier) back on top; so the pages and the machine cannot disagree.
#pragma once

#include <array>
#include <string>

#include "videopoker/GameType.h"

namespace videopoker::rulespages {

struct RulesPage {
  std::string heading;
  std::string body;
};

// The page of a five-card machine: what is special about it, what a win pays, how to play.
RulesPage FiveCardPage(GameType game);
// The three pages of Three Way Action.
std::array<RulesPage, 3> ThreeWayPages();

}  // namespace videopoker::rulespages
