// The rules pages' wording, every amount taken from the pay tables.
#include "videopoker/RulesPageText.h"

#include "core/CommonExtensions.h"
#include "videopoker/PayTableRows.h"
#include "videopoker/PayTables.h"
#include "videopoker/WinningHandMessages.h"

namespace videopoker::rulespages {

namespace {

using WH = WinningHand;
using core::CommonExtensions;

// The worked example of the pages: a BET of 1K.
constexpr std::int64_t kExampleBet = 1000;

std::string Times(std::int64_t factor) { return std::to_string(factor) + " x BET"; }

// Without a multiplier the text quotes the x1 column, the plain factor before any raise of the
// bet.
std::string FiveCardTimes(GameType game, WinningHand hand, int multiplier = 1) {
  return Times(paytablerows::Factor(game, hand, multiplier));
}

// Stage 1 is the DEAL table, 2 the DRAW table and 3 the DRAW BLUE table.
std::string StageTimes(WinningHand hand, int stage) { return Times(paytables::StageFactor(hand, stage)); }

// "20,005,000": every digit, grouped by thousands.
std::string Grouped(std::int64_t amount) {
  std::string digits = std::to_string(amount);
  // Commas go in from the right, so the places still to come on the left do not shift: "20005000"
  // has 8 digits, gets one at 5 and then one at 2, and reads "20,005,000". The loop stops at 0, so
  // "100" gets no leading comma.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
  return digits;
}

// The short form keeps at most two decimals of its K, M, B or T, so it is exact only when the
// amount has no digit below the hundredth of its tier.
bool ShortFormIsExact(std::int64_t amount) {
  // Climbs to the largest tier not above the amount. For 20,005,000 it stops at 1,000,000, whose
  // hundredth is 10,000; the remainder is 5,000, so the short form is not exact. For 1,250 the
  // tier is 1,000, its hundredth 10 and the remainder 0, so it is.
  std::int64_t tier = 1000;
  while (tier <= amount / 1000 && tier < 1'000'000'000'000) tier *= 1000;
  return amount < 1000 || amount % (tier / 100) == 0;
}

// "Jacks or Better pays 1K + 1K stake = 2K", at the example BET and multiplier m; in full digits
// when a short form would round, so the sum reads right ("20,000,000 + 5,000 stake = 20,005,000").
std::string Example(GameType game, WinningHand hand, int multiplier) {
  // The factor already holds the effect of the multiplier, so it is taken times the plain BET and
  // not times the stake.
  const std::int64_t value = paytablerows::Factor(game, hand, multiplier) * kExampleBet;
  const std::int64_t stake = kExampleBet * multiplier;
  // One choice serves all three amounts. 20,000,000 and 5,000 are exact by themselves, but their
  // sum 20,005,000 is not, so all three are written in full digits and the reader can add them up.
  const bool exact = ShortFormIsExact(value) && ShortFormIsExact(stake) && ShortFormIsExact(value + stake);
  auto amount = [exact](std::int64_t coins) { return exact ? CommonExtensions::ToKMBT(coins) : Grouped(coins); };
  return WinningHandMessages::GetWinningHandMessage(hand) + " pays " + amount(value) + " + " + amount(stake) +
         " stake = " + amount(value + stake);
}

std::string WhatAWinPays(GameType game) {
  // Takes the last row as the lowest win, so the rows must run from the highest hand to the lowest
  // and must not be empty.
  const WinningHand lowest = paytablerows::FiveCardRows(game).back().paidAs;
  // Shows the two ends of the table, the lowest hand at x1 and the Royal Flush at the highest
  // multiplier, which has a factor of its own. The "1 to 5" is plain wording and has to be kept
  // equal to the multiplier limits by hand.
  return "The table shows each win as times your BET, one column for each multiplier (BET x raises it from 1 to "
         "5). Every win also gives back your whole stake, BET x the multiplier. With BET " +
         CommonExtensions::ToKMBT(kExampleBet) + " at x1, " + Example(game, lowest, 1) + "; at x" +
         std::to_string(paytables::kMaxMultiplier) + ", " +
         Example(game, WH::RoyalFlush, paytables::kMaxMultiplier) + ".";
}

// Holds no amounts and names no game, so the pages of all five-card machines share it.
constexpr const char* kHowToPlay =
    "Choose your bet and tap DEAL. Five cards are dealt. Tap the cards you want to keep: they show HELD. "
    "Tap DRAW and every card you did not hold is replaced from the rest of the deck. "
    "Your final hand is paid from the pay table.";

// Only the amounts come from the tables. The hands named and the conditions on them are fixed
// wording, so a change of the hand rules has to be made here as well.
std::string WhatIsSpecial(GameType game) {
  switch (game) {
    case GameType::DeuceWild:
      return "Every 2 is wild and stands for any card that makes your hand better. The lowest paying hand is "
             "Three of a Kind. A Natural Royal Flush uses no deuce and pays the most; Four Deuces pays " +
             FiveCardTimes(game, WH::FourDeuces) + " and a Wild Royal Flush " +
             FiveCardTimes(game, WH::WildRoyalFlush) + ". Hands made with deuces pay the same as the natural hand.";
    case GameType::JacksOrBetter:
      return "The classic machine with one standard deck and no wild cards. A pair of Jacks, Queens, Kings or Aces "
             "is the lowest paying hand at " +
             FiveCardTimes(game, WH::JacksOrBetter) + "; Two Pair pays " + FiveCardTimes(game, WH::DoublePair) +
             ", up to " + FiveCardTimes(game, WH::RoyalFlush) + " for a Royal Flush.";
    // Double Double Bonus is the default, so a game without a case of its own gets this text.
    // Three Way Action has its own pages in ThreeWayPages.
    default:
      return "Four of a kind pays a bonus that depends on the rank and on the fifth card: four Aces with a 2, 3 or "
             "4 pay " +
             FiveCardTimes(game, WH::FourAcesWithAny234) + ", four 2s, 3s or 4s with an Ace, 2, 3 or 4 pay " +
             FiveCardTimes(game, WH::Four2s3s4swithAce234) + ". Jacks or Better pays " +
             FiveCardTimes(game, WH::JacksOrBetter) + " and Two Pair " + FiveCardTimes(game, WH::DoublePair) + ".";
  }
}

// Uses the same cases and default as WhatIsSpecial, so heading and text stay on the same machine.
std::string Heading(GameType game) {
  switch (game) {
    case GameType::DeuceWild:
      return "DEUCES WILD";
    case GameType::JacksOrBetter:
      return "JACKS OR BETTER";
    default:
      return "DOUBLE DOUBLE BONUS";
  }
}

}  // namespace

// Blank lines part the three paragraphs: what is special, what a win pays, how to play.
RulesPage FiveCardPage(GameType game) {
  return {Heading(game), WhatIsSpecial(game) + "\n\n" + WhatAWinPays(game) + "\n\n" + kHowToPlay};
}

// The pages follow the order of play, and their amounts are read from the column of the stage they
// speak of: 1 for the deal, 3 for Draw Blue. What they say about crediting must agree with Payout,
// which credits after the third stage, and with ThreeWayActionGame::ResultIfLeft, which settles a
// round left early.
std::array<RulesPage, 3> ThreeWayPages() {
  return {{
      {"THREE WAY ACTION: 1 OF 3",
       "One bet plays three hands in a row. The five cards you are dealt are paid at once from the DEAL table, "
       "even a pair of 3s to 10s (" +
           StageTimes(WH::PairThreeToTen, 1) + "). Then hold cards and tap DRAW."},
      {"THREE WAY ACTION: 2 OF 3",
       "Your five cards after the draw are paid from the DRAW table. Then tap DRAW BLUE: two more cards join your "
       "hand and the seven cards are paid from the DRAW BLUE table."},
      {"THREE WAY ACTION: 3 OF 3",
       "The tables show each win as times your BET, and each winning stage also gives back your BET. The round is "
       "credited after the Draw Blue stage; if you leave before it, the stages already played are credited. Best "
       "seven-card hands: four Aces with three 2s, 3s or 4s pay " +
           StageTimes(WH::FourAcesThree234, 3) + "; four 2s, 3s or 4s with three Aces pay " +
           StageTimes(WH::Four234ThreeA234, 3) + "."},
  }};
}

}  // namespace videopoker::rulespages
