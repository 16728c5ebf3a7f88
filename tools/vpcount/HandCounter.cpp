// Counting a rule list's results over every hand of one deck, split over threads.
#include "HandCounter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "videopoker/Deck.h"
#include "videopoker/RuleLists.h"

namespace vpcount {

using videopoker::Card;

namespace {

constexpr int kDeckSize = videopoker::Deck::kCardCount;

// Visits every way to fill hand[filled..filled+Remaining) with deck positions from `next` on.
template <int Remaining, class Visit>
void Extend(const std::array<const Card*, kDeckSize>& deck, std::array<const Card*, 7>& hand, int filled, int next,
            Visit& visit) {
  if constexpr (Remaining == 0) {
    visit();
  } else {
    // The bound leaves enough cards for the slots still open: with Remaining 3 of 52 cards, i
    // stops at 49, leaving 50 and 51.
    for (int i = next; i <= kDeckSize - Remaining; ++i) {
      hand[filled] = deck[i];
      // Continuing from i + 1 keeps positions ascending, so each set of cards is visited once, in
      // one order.
      Extend<Remaining - 1>(deck, hand, filled + 1, i + 1, visit);
    }
  }
}

// Hands are handed out by their first two cards; one task is one (first, second) pair.
template <class List, int Size>
HandCounts CountWith(unsigned threads, int firstCardFrom, int firstCardTo) {
  const videopoker::Deck deckObject;
  std::array<const Card*, kDeckSize> deck{};
  std::copy(deckObject.arrCards.begin(), deckObject.arrCards.end(), deck.begin());

  std::vector<std::array<int, 2>> tasks;
  // For five cards, first ends at 47 and second at 48, leaving 49 to 51 for the rest. The clamp
  // lets firstCardTo be the full deck size.
  for (int first = firstCardFrom; first < std::min(firstCardTo, kDeckSize - Size + 1); ++first) {
    for (int second = first + 1; second <= kDeckSize - Size + 1; ++second) tasks.push_back({first, second});
  }
  std::atomic<std::size_t> nextTask{0};
  // Must not be resized while threads run, since each holds a reference to its own element.
  std::vector<HandCounts> perThread(threads);

  auto work = [&](HandCounts& counts) {
    List list;
    std::array<const Card*, 7> hand{};
    // Built once while hand is still empty; Extend then changes the slots beneath it before each
    // visit.
    const videopoker::Hand view(hand.data(), Size);
    auto visit = [&] { ++counts.perHand[static_cast<std::size_t>(list.HasWinningHand(view))]; };
    // The atomic increment gives each index to one thread. Claiming pairs one by one evens out the
    // load: with five cards, pair (0, 1) covers 19,600 hands but (0, 48) just one.
    for (std::size_t task = nextTask++; task < tasks.size(); task = nextTask++) {
      hand[0] = deck[tasks[task][0]];
      hand[1] = deck[tasks[task][1]];
      Extend<Size - 2>(deck, hand, 2, tasks[task][1] + 1, visit);
    }
  };

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> pool;
  // std::thread copies its arguments, so std::ref is needed to count into perThread itself. The
  // lambda's captures are references to locals here, so all threads must be joined before
  // returning.
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, std::ref(perThread[t]));
  for (std::thread& thread : pool) thread.join();
  HandCounts total;
  // Covers starting, running and joining the threads, but not building tasks or adding up the
  // counts.
  total.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const HandCounts& counts : perThread) {
    for (std::size_t i = 0; i < counts.perHand.size(); ++i) total.perHand[i] += counts.perHand[i];
  }
  for (std::uint64_t count : total.perHand) total.total += count;
  return total;
}

}  // namespace

std::optional<ListName> ParseListName(std::string_view text) {
  if (text == "deuces") return ListName::Deuces;
  if (text == "jacks") return ListName::Jacks;
  if (text == "ddb") return ListName::DoubleDoubleBonus;
  if (text == "twa-deal") return ListName::ThreeWayDeal;
  if (text == "twa-draw") return ListName::ThreeWayDraw;
  if (text == "twa-blue") return ListName::ThreeWayBlue;
  return std::nullopt;
}

int CardsPerHand(ListName list) { return list == ListName::ThreeWayBlue ? 7 : 5; }

HandCounts CountHands(ListName list, unsigned threads, int firstCardFrom, int firstCardTo) {
  // hardware_concurrency may return 0 when the number is unknown; without the minimum of one, no
  // thread would run and all counts would stay zero.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // Turns the runtime choice into template arguments. The hand size given here has to agree with
  // CardsPerHand.
  switch (list) {
    case ListName::Deuces:
      return CountWith<videopoker::DeueceWildStrategies, 5>(threads, firstCardFrom, firstCardTo);
    case ListName::Jacks:
      return CountWith<videopoker::JacksOrBetterStrategies, 5>(threads, firstCardFrom, firstCardTo);
    case ListName::DoubleDoubleBonus:
      return CountWith<videopoker::DoubleDoubleBonusStrategies, 5>(threads, firstCardFrom, firstCardTo);
    case ListName::ThreeWayDeal:
      return CountWith<videopoker::ThreewayActionDealRulesStrategies, 5>(threads, firstCardFrom, firstCardTo);
    case ListName::ThreeWayDraw:
      return CountWith<videopoker::ThreeWayActionRulesDrawStrategies, 5>(threads, firstCardFrom, firstCardTo);
    case ListName::ThreeWayBlue:
      return CountWith<videopoker::ThreeWayActionDrawBlueRulesStrategies, 7>(threads, firstCardFrom, firstCardTo);
  }
  return {};
}

}  // namespace vpcount
