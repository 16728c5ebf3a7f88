// A hold in players' words, and the coach's advice built from them.
#include "coach/HoldWords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <vector>

#include "coach/CardCodes.h"

namespace coach {

using videopoker::GameType;

namespace {

// Turns a hold, given as five dealt cards and a bit mask of slots, into the phrase a player would
// use. Gather splits the held cards into natural cards and wild deuces, NaturalPhrase names the
// shape of the natural ones, and HoldPhrase decides whether the deuces are counted into that shape
// or named beside it. The advice and comparison sentences are built on HoldPhrase, so a hold is
// worded the same way in both.
constexpr std::array<const char*, 14> kRankWords{"",     "ace", "two", "three", "four", "five", "six",
                                                 "seven", "eight", "nine", "ten", "jack", "queen", "king"};
// Both word tables are indexed by rank, ace 1 to king 13; the empty entry at 0 lets a rank be used
// without an offset.
constexpr std::array<const char*, 14> kRankPlurals{"",       "aces", "twos", "threes", "fours", "fives", "sixes",
                                                   "sevens", "eights", "nines", "tens", "jacks", "queens", "kings"};
constexpr std::array<const char*, 6> kCountWords{"no", "one", "two", "three", "four", "five"};

// Bit r stands for rank r, as in RankBits, so ranks outside a royal flush show up as bits left
// after masking with the complement.
constexpr int kRoyalRanks = (1 << 1) | (1 << 10) | (1 << 11) | (1 << 12) | (1 << 13);

struct Held {
  std::vector<int> ranks;  // of the natural cards (every card off Deuces Wild), in slot order
  int deuces = 0;          // wild deuces held (Deuces Wild only)
  bool oneSuit = true;     // the natural cards share a suit
};

// Bit n of the mask holds slot n. A wild deuce is only counted: its rank and suit must not disturb
// the shape of the other cards.
Held Gather(GameType game, std::span<const int, 5> dealt, std::uint8_t held) {
  Held cards;
  int suit = -1;
  for (int slot = 0; slot < 5; ++slot) {
    if ((held >> slot & 1) == 0) continue;
    const int code = dealt[static_cast<std::size_t>(slot)];
    if (game == GameType::DeuceWild && RankOf(code) == 2) {
      ++cards.deuces;
      continue;
    }
    cards.ranks.push_back(RankOf(code));
    // Comparing with the previous natural card is enough, since the flag is never set back to
    // true.
    if (suit >= 0 && SuitOf(code) != suit) cards.oneSuit = false;
    suit = SuitOf(code);
  }
  return cards;
}

int RankBits(const std::vector<int>& ranks) {
  int bits = 0;
  for (int rank : ranks) bits |= 1 << rank;
  return bits;
}

// Distinct ranks that fit in one window of five ranks, the ace low or high.
bool FitsAStraight(const std::vector<int>& ranks) {
  const int bits = RankBits(ranks);
  // A repeated rank sets one bit twice, so fewer bits than cards means a pair or better.
  if (std::popcount(static_cast<unsigned>(bits)) != static_cast<int>(ranks.size())) return false;
  // Moves the ace from bit 1 to bit 14. Ace, jack and king then fit the window 10 to 14, while
  // king, ace and two fit neither reading.
  const int aceHigh = (bits & ~2) | ((bits & 2) != 0 ? 1 << 14 : 0);
  for (int low = 1; low <= 10; ++low) {
    const int window = 0x1F << low;
    if ((bits & ~window) == 0 || (aceHigh & ~window) == 0) return true;
  }
  return false;
}

std::string Deuces(int count) {
  return count == 1 ? "the deuce" : std::string("the ") + kCountWords[static_cast<std::size_t>(count)] + " deuces";
}

// "the ace", "the king and queen", "the jack, ten and 4".
std::string CardList(const std::vector<int>& ranks) {
  std::string text = "the ";
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (i > 0) text += i + 1 == ranks.size() ? " and " : ", ";
    text += kRankWords[static_cast<std::size_t>(ranks[i])];
  }
  return text;
}

// The natural cards' own shape: "four to a royal flush", "the pair of jacks" and so on.
std::string NaturalPhrase(const Held& cards, int total) {
  const std::vector<int>& ranks = cards.ranks;
  std::array<int, 14> count{};
  for (int rank : ranks) ++count[static_cast<std::size_t>(rank)];
  std::vector<int> pairs, trips, quads, singles;
  for (int rank : ranks) {
    const int n = count[static_cast<std::size_t>(rank)];
    auto& group = n == 4 ? quads : n == 3 ? trips : n == 2 ? pairs : singles;
    // Each rank enters its group once, however many copies are held, so two jacks make one entry
    // in pairs.
    if (std::find(group.begin(), group.end(), rank) == group.end()) group.push_back(rank);
  }
  const std::string many = kCountWords[static_cast<std::size_t>(total)];
  const bool distinct = singles.size() == ranks.size();
  // The draws are tested from the narrowest down. Suited ten, jack and queen would also pass as a
  // straight flush or a flush, so the royal test has to come first.
  if (distinct && cards.oneSuit && total >= 2 && total < 5 && (RankBits(ranks) & ~kRoyalRanks) == 0)
    return many + " to a royal flush";
  if (distinct && cards.oneSuit && total >= 3 && total < 5 && FitsAStraight(ranks))
    return many + " to a straight flush";
  if (distinct && cards.oneSuit && total >= 3 && total < 5) return many + " to a flush";
  if (distinct && total >= 3 && total < 5 && FitsAStraight(ranks)) return many + " to a straight";
  if (distinct && total == 5) {
    if (cards.oneSuit && FitsAStraight(ranks)) {
      return (RankBits(ranks) & ~kRoyalRanks) == 0 ? "the royal flush" : "the straight flush";
    }
    if (cards.oneSuit) return "the flush";
    if (FitsAStraight(ranks)) return "the straight";
  }
  std::string shape;
  if (!quads.empty()) shape = std::string("the four ") + kRankPlurals[static_cast<std::size_t>(quads[0])];
  if (!trips.empty() && !pairs.empty()) return "the full house";
  if (!trips.empty()) shape = std::string("the three ") + kRankPlurals[static_cast<std::size_t>(trips[0])];
  if (pairs.size() == 2) shape = "two pair";
  if (pairs.size() == 1) shape = std::string("the pair of ") + kRankPlurals[static_cast<std::size_t>(pairs[0])];
  if (shape.empty()) return CardList(ranks);
  // Unpaired cards held along with a shape are listed after it, as in "the pair of jacks and the
  // ace".
  if (singles.empty()) return shape;
  return shape + " and " + CardList(singles);
}

// Five held cards with deuces, named by the hand the deuces make of them; empty when that hand
// is no more than a pair (the cards are then named one by one).
std::string MadeWithDeuces(const Held& cards) {
  const std::vector<int>& ranks = cards.ranks;
  std::array<int, 14> count{};
  int most = 0, mostRank = 0, pairs = 0;
  for (int rank : ranks) {
    if (++count[static_cast<std::size_t>(rank)] == 2) ++pairs;
    if (count[static_cast<std::size_t>(rank)] > most) most = count[static_cast<std::size_t>(rank)], mostRank = rank;
  }
  const bool distinct = most == 1;
  const bool straight = distinct && FitsAStraight(ranks);
  const std::string kind = kRankPlurals[static_cast<std::size_t>(mostRank)];
  if (cards.deuces == 4) return {};
  if (straight && cards.oneSuit && (RankBits(ranks) & ~kRoyalRanks) == 0) return "the wild royal flush";
  if (most + cards.deuces == 5) return "the five " + kind;
  if (straight && cards.oneSuit) return "the straight flush";
  if (most + cards.deuces == 4) return "the four " + kind;
  if (pairs == 2) return "the full house";
  if (cards.oneSuit) return "the flush";
  if (straight) return "the straight";
  if (most + cards.deuces == 3) return "the three " + kind;
  return {};
}

}  // namespace

std::string HoldPhrase(GameType game, std::span<const int, 5> dealt, std::uint8_t held) {
  if (held == 0) return "no card";
  const Held cards = Gather(game, dealt, held);
  const int total = std::popcount(static_cast<unsigned>(held));
  if (cards.ranks.empty()) return Deuces(cards.deuces);
  if (cards.deuces == 0) return NaturalPhrase(cards, total);
  if (total == 5) {
    if (std::string made = MadeWithDeuces(cards); !made.empty()) return made;
  }
  // With wild deuces the draw shapes count the deuces in; other shapes name them.
  const std::string shape = NaturalPhrase(cards, total);
  if (shape.find(" to a ") != std::string::npos) return shape;
  return Deuces(cards.deuces) + " and " + NaturalPhrase(cards, static_cast<int>(cards.ranks.size()));
}

std::string HoldAdvice(GameType game, std::span<const int, 5> dealt, std::uint8_t held) {
  if (held == 0) return "Draw five new cards";
  return "Hold " + HoldPhrase(game, dealt, held);
}

std::string BeatsRunnerUp(GameType game, std::span<const int, 5> dealt, const HoldValue& best, const HoldValue& other) {
  const std::string runnerUp = other.held == 0 ? "drawing five new cards" : HoldPhrase(game, dealt, other.held);
  if (best.value == other.value) return "returns " + ValueText(best.value) + ", the same as " + runnerUp;
  // Two decimals, or as many more as it takes for the two figures to differ.
  constexpr int kMostDecimals = 8;
  int decimals = 2;
  while (decimals < kMostDecimals && ValueText(best.value, decimals) == ValueText(other.value, decimals)) ++decimals;
  return "returns " + ValueText(best.value, decimals) + " against " + ValueText(other.value, decimals) + " for " +
         runnerUp;
}

std::string ValueText(const ExactValue& value, int decimals) {
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value.ToDouble());
  return text.data();
}

}  // namespace coach
