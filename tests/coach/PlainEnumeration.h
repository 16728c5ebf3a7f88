// The slow, obvious reference for the coach: for one hold, every draw from the unseen cards is
// dealt, named by the machine's rule list and paid by its pay function, and the credits summed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "coach/CardCodes.h"
#include "coach/ExactValue.h"
#include "videopoker/GameType.h"
#include "videopoker/PayFunctions.h"
#include "videopoker/RuleLists.h"

namespace coach::testing {

class PlainEnumeration {
 public:
  PlainEnumeration() {
    for (int code = 0; code < kDeckSize; ++code) {
      deck[code] = videopoker::Card(static_cast<videopoker::CardRanks>(RankOf(code)),
                                    static_cast<videopoker::Suits>(SuitOf(code)));
    }
  }

  // The value of keeping the slots in `held` (bit i = slot i) of `dealt`.
  ExactValue Value(videopoker::GameType game, int multiplier, const std::array<int, 5>& dealt, unsigned held) {
    if (game == videopoker::GameType::ThreeWaysAction) {
      const Sum draw = ThreeWayStage(dealt, held, 5);
      const Sum blue = ThreeWayStage(dealt, held, 7);
      return {draw.credits * blue.hands + blue.credits * draw.hands, draw.hands * blue.hands};
    }
    const Sum sum = Enumerate(dealt, held, 5, [&](videopoker::Hand hand) {
      const std::int64_t paid = FiveCardTable(game, hand, multiplier);
      return paid > 0 ? paid + multiplier : 0;
    });
    return {sum.credits, sum.hands * multiplier};
  }

  // Three Way Action's draw stage alone.
  ExactValue ThreeWayDraw(const std::array<int, 5>& dealt, unsigned held) {
    const Sum draw = ThreeWayStage(dealt, held, 5);
    return {draw.credits, draw.hands};
  }

 private:
  struct Sum {
    std::int64_t credits = 0;
    std::int64_t hands = 0;
  };

  // The draw stage over five cards, Draw Blue over seven.
  Sum ThreeWayStage(const std::array<int, 5>& dealt, unsigned held, int size) {
    return Enumerate(dealt, held, size, [&](videopoker::Hand hand) {
      const int stage = size == 5 ? 2 : 3;
      const auto named = size == 5 ? drawList.HasWinningHand(hand) : blueList.HasWinningHand(hand);
      const std::int64_t paid = videopoker::ThreeWayActionPayout::Payout(named, 1, 1, stage);
      return paid > 0 ? paid + 1 : 0;
    });
  }

  std::int64_t FiveCardTable(videopoker::GameType game, videopoker::Hand hand, int multiplier) {
    switch (game) {
      case videopoker::GameType::JacksOrBetter:
        return videopoker::JacksOrBetterPayout::Payout(jacksList.HasWinningHand(hand), 1, multiplier);
      case videopoker::GameType::DeuceWild:
        return videopoker::DeuceWildPayout::Payout(deucesList.HasWinningHand(hand), 1, multiplier);
      default:
        return videopoker::DoubleDoubleBonusPayout::Payout(bonusList.HasWinningHand(hand), 1, multiplier);
    }
  }

  // Every final hand of `size` cards: the held cards and any draw from the 47 unseen.
  template <class Pay>
  Sum Enumerate(const std::array<int, 5>& dealt, unsigned held, int size, Pay pay) {
    std::vector<const videopoker::Card*> hand;
    for (int slot = 0; slot < 5; ++slot) {
      if (held >> slot & 1) hand.push_back(&deck[dealt[slot]]);
    }
    const std::size_t kept = hand.size();
    std::vector<int> unseen;
    for (int code = 0; code < kDeckSize; ++code) {
      if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) unseen.push_back(code);
    }
    hand.resize(static_cast<std::size_t>(size));
    Sum sum;
    auto extend = [&](auto& self, std::size_t filled, std::size_t from) -> void {
      if (filled == hand.size()) {
        sum.credits += pay(videopoker::Hand(hand.data(), hand.size()));
        ++sum.hands;
        return;
      }
      for (std::size_t i = from; i < unseen.size(); ++i) {
        hand[filled] = &deck[unseen[i]];
        self(self, filled + 1, i + 1);
      }
    };
    extend(extend, kept, 0);
    return sum;
  }

  std::array<videopoker::Card, kDeckSize> deck;
  videopoker::JacksOrBetterStrategies jacksList;
  videopoker::DeueceWildStrategies deucesList;
  videopoker::DoubleDoubleBonusStrategies bonusList;
  videopoker::ThreeWayActionRulesDrawStrategies drawList;
  videopoker::ThreeWayActionDrawBlueRulesStrategies blueList;
};

}  // namespace coach::testing
