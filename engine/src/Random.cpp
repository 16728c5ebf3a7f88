// Every draw goes through the engine context's one generator.
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

std::mt19937_64& Random::Generator() { return Engine::Get().random().generator; }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<std::int64_t> distribution(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
  return static_cast<int>(distribution(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(Generator()() >> 40) / static_cast<float>(kSteps);
}

}  // namespace engine
