// Sums a session's rounds exactly and keeps the three costliest decisions.
#include "coach/SessionFigures.h"

#include <algorithm>

namespace coach {

// One pass keeps exact running totals, and each round adds one point to all three lines, net of
// the stakes so far. A total or difference that cannot be formed gives nullopt, never partial
// figures.
std::optional<SessionFigures> ReviewSession(std::span<const ReviewRound> rounds) {
  SessionFigures f;
  f.rounds = rounds.size();
  f.coinsLine.reserve(rounds.size());
  f.chosenLine.reserve(rounds.size());
  f.bestLine.reserve(rounds.size());
  CoinFraction bestCredit, chosenCredit;
  std::int64_t staked = 0, credited = 0;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    const ReviewRound& r = rounds[i];
    if (__builtin_add_overflow(staked, r.staked, &staked) || __builtin_add_overflow(credited, r.credited, &credited))
      return std::nullopt;
    auto best = Add(bestCredit, r.bestCredit), chosen = Add(chosenCredit, r.chosenCredit);
    auto cost = Subtract(r.bestCredit, r.chosenCredit);
    if (!best || !chosen || !cost) return std::nullopt;
    bestCredit = *best;
    chosenCredit = *chosen;
    // Rounds that cost nothing stay out, so the list may end up with fewer than three entries.
    if (*cost > CoinFraction{}) f.costliest.push_back({i, *cost});
    double stakedSoFar = static_cast<double>(staked);
    f.coinsLine.push_back(static_cast<double>(credited) - stakedSoFar);
    f.chosenLine.push_back(chosenCredit.ToDouble() - stakedSoFar);
    f.bestLine.push_back(bestCredit.ToDouble() - stakedSoFar);
  }
  if (__builtin_sub_overflow(credited, staked, &f.coinsWon)) return std::nullopt;
  // The three parts add up to coinsWon as bestExpected - mistakes + luck. With 10 staked, 12
  // credited, best 9 and chosen 8, that is -1 - 1 + 4 = 2.
  auto bestExpected = Subtract(bestCredit, CoinFraction{staked});
  auto mistakes = Subtract(bestCredit, chosenCredit);
  auto luck = Subtract(CoinFraction{credited}, chosenCredit);
  if (!bestExpected || !mistakes || !luck) return std::nullopt;
  f.bestExpected = *bestExpected;
  f.mistakes = *mistakes;
  f.luck = *luck;
  // The guard avoids dividing by zero, as with no rounds.
  if (bestCredit > CoinFraction{}) f.achievedPercent = chosenCredit.ToDouble() / bestCredit.ToDouble() * 100;
  std::size_t kept = std::min<std::size_t>(3, f.costliest.size());
  std::partial_sort(f.costliest.begin(), f.costliest.begin() + static_cast<std::ptrdiff_t>(kept), f.costliest.end(),
                    [](const CostlyDecision& a, const CostlyDecision& b) {
                      // Equal costs go to the earlier round, which makes the order definite.
                      return a.cost != b.cost ? a.cost > b.cost : a.round < b.round;
                    });
  f.costliest.resize(kept);
  return f;
}

bool CostlyChoice(const ReviewRound& round) {
  // cost >= stake / 100, compared as 100 * cost >= stake without rounding.
  auto cost = Subtract(round.bestCredit, round.chosenCredit);
  // Without the stake test, a stake and cost of 0 would pass as 0 >= 0.
  if (!cost || round.staked <= 0) return false;
  // A cost of 1/20 on a stake of 5 just counts: 100 >= 5 * 20.
  return cost->Numerator() * 100 >= static_cast<WideInt>(round.staked) * cost->Denominator();
}

}  // namespace coach
