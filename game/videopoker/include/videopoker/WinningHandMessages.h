// The text the machine shows for each named hand ("Jacks or Better", "Game Over" for None).
#pragma once

#include <string>

#include "videopoker/WinningHand.h"

namespace videopoker {

class WinningHandMessages {
 public:
  // The hand's message; "None" for a value outside the table.
  static std::string GetWinningHandMessage(WinningHand winningHand);
};

}  // namespace videopoker
