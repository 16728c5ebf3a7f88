// The one pseudo-random generator shared by the engine and the game, held by the engine context.
// Seed it from a setting so tests and automation replay a whole session exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The generator's state. It starts from a fixed seed, so an unseeded run is still repeatable;
// the app seeds it from the clock or from --seed.
struct RandomState {
  std::mt19937_64 generator{0x5eed'9e37'79b9'7f4aULL};
};

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // An integer in [minInclusive, maxExclusive); an empty range returns minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
  // The underlying generator, for algorithms that take a URBG (shuffles).
  static std::mt19937_64& Generator();
};

}  // namespace engine
