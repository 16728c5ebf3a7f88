// A machine's exact return under best play, summed over every deal.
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
  void Add(const ExactValue& value, int times) { total += value.numerator * (common / value.denominator) * times; }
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

// Hands that differ only by a renaming of suits play alike. Of each such family only the hand
// whose suits' rank sets come in descending order (clubs' highest) is played, counted as often
// as the family has members; 0 for the others.
int FamilySize(const std::array<int, 5>& hand) {
  std::array<unsigned, 4> ranks{};
  for (int code : hand) ranks[static_cast<std::size_t>(SuitOf(code))] |= 1u << (code % 13);
  if (ranks[0] < ranks[1] || ranks[1] < ranks[2] || ranks[2] < ranks[3]) return 0;
  // 24 renamings, less those that only swap suits with equal rank sets.
  int size = 24;
  for (int from = 0; from < 4;) {
    int to = from;
    while (to + 1 < 4 && ranks[static_cast<std::size_t>(to + 1)] == ranks[static_cast<std::size_t>(from)]) ++to;
    for (int equal = 2; equal <= to - from + 1; ++equal) size /= equal;
    from = to + 1;
  }
  return size;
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
            const int family = FamilySize(hand);
            if (family == 0) continue;
            const DealtHand dealt(hand);
            sum.Add(coach.BestValue(dealt), family);
            sum.Add(coach.DealStage(dealt), family);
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
