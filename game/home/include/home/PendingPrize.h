// A prize decided before its animation plays: it waits in the profile store from the moment it
// is decided until the animation ends and credits it. A game ended by the system meanwhile
// finds it there at its next start and credits it then, so killing the game neither loses a
// prize nor earns a second go.
#pragma once

#include <cstdint>

namespace home {

class PendingPrize {
 public:
  static const PendingPrize& Wheel();
  static const PendingPrize& Bonus();

  // Stores `amount` as decided, together with the rest of the profile, in one flush.
  void Decide(std::int64_t amount) const;
  // Adds the waiting prize to the balance and saves both in one flush; answers the amount, 0
  // when none waits.
  std::int64_t Credit() const;

 private:
  explicit constexpr PendingPrize(const char* key) : key_(key) {}
  const char* key_;
};

}  // namespace home
