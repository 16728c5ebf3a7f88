// The six ranked rule lists: Deuces Wild, Jacks or Better, Double Double Bonus, and the deal, draw
// and seven-card Draw Blue stages of Three Way Action. The order of each list is the machine's
// ranking of hands: the first pattern that matches names the hand.
#pragma once

#include "videopoker/AllGamesRuleBase.h"
#include "videopoker/BonusQuadStrategies.h"
#include "videopoker/DeucesWildStrategies.h"
#include "videopoker/NaturalStrategies.h"
#include "videopoker/SevenCardStrategies.h"

namespace videopoker {

// The natural tests at the end do not exclude deuces; they see only hands no deuce test claimed.
using DeucesWildRanking = StrategyList<
    StraightFlushStrategy, FourDeucesStrategy, RoyalFlushDeuceStrategy, FiveOfAKindStrategy,
    FourOfAKindDeuceStrategy, FullHouseDeuceStrategy, StraightFlushDeuceStrategy, StraightDeuceStrategy,
    ThreeOfAKindDeuceStrategy, FlushDeuceStrategy, RoyalFlushStrategy, FourOfAKindStrategy, FullHouseStrategy,
    FlushStrategy, StraightStrategy, ThreeOfAKindStrategy>;

using JacksOrBetterRanking = StrategyList<
    RoyalFlushStrategy, StraightFlushStrategy, FourOfAKindStrategy, FullHouseStrategy, FlushStrategy,
    StraightStrategy, ThreeOfAKindStrategy, DoublePairStrategy, JacksOrBetterStrategy>;

// Double Double Bonus, and Three Way Action after the draw.
using BonusRanking = StrategyList<
    RoyalFlushStrategy, StraightFlushStrategy, FourAcesWithAny234Strategy, Four2s3s4swithAce234Strategy,
    FourAcesStrategy, Four2s3s4sStrategy, Four5sThroughKsStrategy, FullHouseStrategy, FlushStrategy,
    StraightStrategy, ThreeOfAKindStrategy, DoublePairStrategy, JacksOrBetterStrategy>;

// Three Way Action's dealt hand also pays a low pair.
using ThreeWayActionDealRanking = AppendStrategies<BonusRanking, PairThreeToTenStrategy>::Type;

using ThreeWayActionDrawBlueRanking = StrategyList<
    FourAcesThree234Strategy, Four234ThreeA234Strategy, SevenCardStraightFlushStrategy,
    FourOfAKindThreeOfAKindStrategy, RoyalFlushStrategy, StraightFlushwithSevenCardsStrategy, FourAcesStrategy,
    Four2s3s4sStrategy, Four5sThroughKsStrategy, FullHouseStrategy, FlushwithSevenCardsStrategy,
    ThreeOfAKindStrategy, DoublePairJAUpStrategy, StraightwithSevenCardsStrategy>;

class DeueceWildStrategies final : public RuleList<DeucesWildRanking> {};
class JacksOrBetterStrategies final : public RuleList<JacksOrBetterRanking> {};
class DoubleDoubleBonusStrategies final : public RuleList<BonusRanking> {};
// Each object has its own patterns (the lists are cheap to build), so lists on different threads
// never share pattern fields.
class ThreewayActionDealRulesStrategies final : public RuleList<ThreeWayActionDealRanking> {};
class ThreeWayActionRulesDrawStrategies final : public RuleList<BonusRanking> {};
class ThreeWayActionDrawBlueRulesStrategies final : public RuleList<ThreeWayActionDrawBlueRanking> {};

}  // namespace videopoker
