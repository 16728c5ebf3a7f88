#include "coach/MachineReturn.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "coach/CardCodes.h"
#include "coach/Combinations.h"

namespace coach {

namespace {

WideInt Gcd(WideInt a, WideInt b) {
  while (b != 0) {
    const WideInt r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// Sums fractions exactly over one denominator that every value's denominator divides.
class ExactSum {
 public:
  explicit ExactSum(WideInt common) : common(common) {}
  void Add(const ExactValue& value) { total += value.numerator * (common / value.denominator); }
  void Add(const ExactSum& other) { total += other.total; }
  WideInt Total() const { return total; }

 private:
  WideInt common;
  WideInt total = 0;
};

// The least common multiple of the denominators the coach's values can have.
WideInt CommonDenominator(const VideoPokerCoach& coach) {
  const std::array<int, 5> anyHand{0, 1, 2, 3, 4};
  WideInt common = 1;
  for (const HoldValue& hold : coach.ValuesByHold(anyHand)) {
    const WideInt den = hold.value.denominator;
    common = common / Gcd(common, den) * den;
  }
  return common;
}

}  // namespace

double MachineReturn(const VideoPokerCoach& coach, unsigned threads) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  const WideInt common = CommonDenominator(coach);
  // One task: every hand whose two highest cards are given (the colex order's natural split).
  std::vector<std::array<int, 2>> tasks;
  for (int top = 4; top < kDeckSize; ++top) {
    for (int second = 3; second < top; ++second) tasks.push_back({second, top});
  }
  std::atomic<std::size_t> nextTask{0};
  std::vector<ExactSum> sums(threads, ExactSum(common));
  auto work = [&](ExactSum& sum) {
    std::array<int, 5> hand{};
    for (std::size_t task = nextTask++; task < tasks.size(); task = nextTask++) {
      hand[3] = tasks[task][0];
      hand[4] = tasks[task][1];
      for (hand[2] = 2; hand[2] < hand[3]; ++hand[2]) {
        for (hand[1] = 1; hand[1] < hand[2]; ++hand[1]) {
          for (hand[0] = 0; hand[0] < hand[1]; ++hand[0]) {
            const DealtHand dealt(hand);
            sum.Add(coach.BestValue(dealt));
            sum.Add(coach.DealStage(dealt));
          }
        }
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, std::ref(sums[t]));
  for (std::thread& thread : pool) thread.join();
  ExactSum total(common);
  for (const ExactSum& sum : sums) total.Add(sum);
  const long double hands = static_cast<long double>(Choose(kDeckSize, 5));
  return static_cast<double>(static_cast<long double>(total.Total()) / static_cast<long double>(common) / hands);
}

}  // namespace coach
