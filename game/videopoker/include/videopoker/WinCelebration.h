// A won round's moment, in proportion to the win: the total win counts up from nothing to the
// credit, and a four of a kind or better adds a banner that counts with it and pulses. A deal
// ends the moment at once.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class WinCelebration : public engine::BehaviourOf<WinCelebration> {
 public:
  static constexpr float kCountSeconds = 0.8f;
  static constexpr float kBigCountSeconds = 2.0f;
  static constexpr float kBigHoldSeconds = 1.5f;  // the banner stays this long after the count

  const char* TypeName() const override { return "WinCelebration"; }

  engine::Text* totalWinText = nullptr;  // "Total Win: ..."
  engine::GameObject* banner = nullptr;  // the big win's banner, hidden between moments
  engine::Text* bannerAmount = nullptr;  // "+25K" on the banner

  // Whether the hand is a four of a kind or better, a win that gets the banner.
  static bool IsBigHand(WinningHand hand);
  // Counts `credited` up on the total win (and on the banner when `big`); nothing for no win.
  void Play(std::int64_t credited, bool big);
  // Ends a moment under way; the total win keeps whatever it shows then.
  void Stop();

 private:
  engine::Routine CountUp(std::int64_t credited, bool big);
  void Show(std::int64_t amount, bool big);

  engine::RoutineId running{};
};

}  // namespace videopoker
