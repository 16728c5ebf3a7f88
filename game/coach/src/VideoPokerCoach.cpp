// The exact expected return of each of the 32 holds of a dealt hand.
#include "coach/VideoPokerCoach.h"

#include <algorithm>
#include <bit>

#include "coach/CardCodes.h"
#include "coach/Combinations.h"
#include "coach/DrawBlueSums.h"
#include "videopoker/RuleLists.h"

namespace coach {

using videopoker::GameType;

namespace {

// Values every way of holding part of a dealt five-card hand as an exact fraction, so holds
// compare without rounding. The constructor ranks and prices all five-card hands once and hands
// them to a table of sums; Values then only looks up 32 sums per deal and divides by the number of
// draws. BestValue and RankedHolds build on Values. One game adds a second, seven-card table,
// whose presence selects the other formula.
constexpr int kUnseen = 47;

// The strategy list dies when its case returns, so the ranking must not keep a reference to it.
std::unique_ptr<HandRanking> RankingOf(GameType game) {
  switch (game) {
    case GameType::JacksOrBetter: {
      videopoker::JacksOrBetterStrategies list;
      return std::make_unique<HandRanking>(list);
    }
    case GameType::DeuceWild: {
      videopoker::DeueceWildStrategies list;
      return std::make_unique<HandRanking>(list);
    }
    case GameType::DoubleDoubleBonus: {
      videopoker::DoubleDoubleBonusStrategies list;
      return std::make_unique<HandRanking>(list);
    }
    case GameType::ThreeWaysAction: {
      videopoker::ThreeWayActionRulesDrawStrategies list;
      return std::make_unique<HandRanking>(list);
    }
  }
  return nullptr;
}

// Entry i is the pay of the hand with index i, over all 2,598,960 five-card hands.
std::vector<std::int32_t> FiveCardCredits(const HandRanking& ranking, const HandPays& pays) {
  std::vector<std::int32_t> credits(static_cast<std::size_t>(Choose(kDeckSize, 5)));
  for (std::size_t i = 0; i < credits.size(); ++i) {
    credits[i] = static_cast<std::int32_t>(pays.Of(ranking.AtIndex(static_cast<std::int64_t>(i))));
  }
  return credits;
}

// Fewer cards first, then the earliest slot that differs: holds {0,1} before {0,2}.
bool TieOrder(std::uint8_t a, std::uint8_t b) {
  if (std::popcount(a) != std::popcount(b)) return std::popcount(a) < std::popcount(b);
  // The lowest set bit of the difference is the earliest slot where the holds differ. For {0,1} =
  // 3 and {0,2} = 5, differ is 6 and its lowest bit is 2, which only 3 has, so it goes first.
  // Equal masks give false, as std::sort requires.
  const unsigned differ = static_cast<unsigned>(a ^ b);
  return (a & (differ & (~differ + 1))) != 0;
}

}  // namespace

bool VideoPokerCoach::Supports(GameType game, int multiplier) {
  // This game's pays are built without the multiplier, so only 1 is accepted.
  if (game == GameType::ThreeWaysAction) return multiplier == 1;
  return multiplier >= 1 && multiplier <= 5 && static_cast<int>(game) >= 0 && static_cast<int>(game) < 4;
}

std::optional<GameType> VideoPokerCoach::GameNamed(std::string_view name) {
  for (int n = 0; n < videopoker::kGameTypeCount; ++n) {
    const auto game = static_cast<GameType>(n);
    if (videopoker::StackedDeckName(game) == name) return game;
  }
  return std::nullopt;
}

VideoPokerCoach::VideoPokerCoach(GameType game, int multiplier) : game(game), multiplier(multiplier) {
  const std::unique_ptr<HandRanking> ranking = RankingOf(game);
  if (game == GameType::ThreeWaysAction) {
    drawPays = ThreeWayStagePays(2);
    dealPays = ThreeWayStagePays(1);
    videopoker::ThreewayActionDealRulesStrategies dealList;
    dealRanking = std::make_unique<HandRanking>(dealList);
    blue = std::make_unique<SupersetSums>(7, DrawBlueFiveCardSums(ThreeWayStagePays(3)));
  } else {
    drawPays = FiveCardPays(game, multiplier);
  }
  draw = std::make_unique<SupersetSums>(5, FiveCardCredits(*ranking, drawPays));
}

// Entry i of the result is the hold with mask i, where bit s keeps slot s.
HoldValues VideoPokerCoach::Values(const DealtHand& hand) const {
  const std::array<std::int64_t, 32> drawSums = draw->HoldSums(hand);
  HoldValues values{};
  if (blue == nullptr) {
    for (unsigned held = 0; held < 32; ++held) {
      const int kept = std::popcount(held);
      // Keeping three cards leaves Choose(47, 2) = 1,081 draws, so the sum is divided by 1,081
      // times the bet.
      values[held] = {static_cast<std::uint8_t>(held),
                      {drawSums[held], drawPays.totalBet * Choose(kUnseen, 5 - kept)}};
    }
    return values;
  }
  const std::array<std::int64_t, 32> blueSums = blue->HoldSums(hand);
  for (unsigned held = 0; held < 32; ++held) {
    const int kept = std::popcount(held);
    const std::int64_t draws = Choose(kUnseen, 5 - kept);
    const std::int64_t blueDraws = Choose(kUnseen, 7 - kept);
    // Adds two averages over a common denominator: with four cards kept, draws is 47 and blueDraws
    // is Choose(47, 3) = 16,215.
    values[held] = {static_cast<std::uint8_t>(held),
                    {drawSums[held] * blueDraws + blueSums[held] * draws, draws * blueDraws}};
  }
  return values;
}

HoldValues VideoPokerCoach::ValuesByHold(std::span<const int, 5> dealt) const { return Values(DealtHand(dealt)); }

HoldValues VideoPokerCoach::RankedHolds(std::span<const int, 5> dealt) const {
  HoldValues holds = ValuesByHold(dealt);
  SortBestFirst(holds);
  return holds;
}

ExactValue VideoPokerCoach::BestValue(const DealtHand& hand) const {
  const HoldValues values = Values(hand);
  ExactValue best = values[0].value;
  for (const HoldValue& hold : values) best = std::max(best, hold.value);
  return best;
}

ExactValue VideoPokerCoach::DealStage(const DealtHand& hand) const {
  if (dealRanking == nullptr) return {};
  // Index 31 is the mask of all five slots, the hand as dealt; this pay is the same for every
  // hold.
  return {dealPays.Of(dealRanking->AtIndex(hand.index[31])), dealPays.totalBet};
}


void SortBestFirst(HoldValues& holds) {
  std::sort(holds.begin(), holds.end(), [](const HoldValue& a, const HoldValue& b) {
    const auto order = a.value <=> b.value;
    // std::sort is not stable, so equal values need TieOrder for a fixed order.
    return order != 0 ? order > 0 : TieOrder(a.held, b.held);
  });
}

}  // namespace coach
