// The table's ranking as a key: the same tests in the same order as the table applies them,
// with the tie-break ranks packed below the class.
#include "coach/TableHandKey.h"

#include <utility>

#include "coach/CardCodes.h"

namespace coach {
namespace {

// A key packs, in base 15 from the top: class, primary rank, and four tie-break ranks.
constexpr std::int32_t kBase = 15;
constexpr std::int32_t kTieSpan = kBase * kBase * kBase * kBase;

struct Sorted {
  std::array<std::int32_t, 5> rank;  // high first; cards of equal rank keep their order
  std::array<std::int32_t, 5> suit;
};

Sorted SortHighFirst(const TableHand& cards) {
  Sorted s{};
  for (int i = 0; i < 5; ++i) {
    std::int32_t rank = cards[i] % 13 + 2;
    std::int32_t suit = cards[i] / 13;
    int j = i;
    for (; j > 0 && s.rank[j - 1] < rank; --j) {
      s.rank[j] = s.rank[j - 1];
      s.suit[j] = s.suit[j - 1];
    }
    s.rank[j] = rank;
    s.suit[j] = suit;
  }
  return s;
}

std::int32_t Pack(TableClass cls, std::int32_t primary, std::int32_t a, std::int32_t b,
                  std::int32_t c, std::int32_t d) {
  return ((((static_cast<std::int32_t>(cls) * kBase + primary) * kBase + a) * kBase + b) * kBase + c) *
             kBase + d;
}

// The four cards left when card `out` of the sorted hand is set aside, still high first.
std::array<int, 4> Window(int out) {
  std::array<int, 4> w{};
  for (int i = 0, n = 0; i < 5; ++i)
    if (i != out) w[n++] = i;
  return w;
}

// The windows in the order the table tries them: leaving out the lowest card, then the
// highest, then each next one.
constexpr std::array<int, 5> kWindowOrder{4, 0, 1, 2, 3};

bool InSequence(const Sorted& s, const std::array<int, 4>& w) {
  const auto r = [&](int i) { return s.rank[w[i]]; };
  bool run = r(0) - r(1) == 1 && r(1) - r(2) == 1 && r(2) - r(3) == 1;
  bool wheel = r(0) == 14 && r(1) == 4 && r(2) == 3 && r(3) == 2;
  return run || wheel;
}

bool OneSuit(const Sorted& s, const std::array<int, 4>& w) {
  return s.suit[w[0]] == s.suit[w[1]] && s.suit[w[1]] == s.suit[w[2]] && s.suit[w[2]] == s.suit[w[3]];
}

// The first window that passes the run test (and the one-suit test when asked), as a key.
bool FirstRun(const Sorted& s, bool suited, TableClass cls, std::int32_t& key) {
  for (int out : kWindowOrder) {
    const auto w = Window(out);
    if (InSequence(s, w) && (!suited || OneSuit(s, w))) {
      key = Pack(cls, 0, s.rank[w[0]], s.rank[w[1]], s.rank[w[2]], s.rank[w[3]]);
      return true;
    }
  }
  return false;
}

// The four highest cards of a suit held four or five times, as a key.
bool Flush(const Sorted& s, std::int32_t& key) {
  std::array<int, 4> perSuit{};
  for (int i = 0; i < 5; ++i) ++perSuit[s.suit[i]];
  for (int suit = 0; suit < 4; ++suit) {
    if (perSuit[suit] < 4) continue;
    std::array<std::int32_t, 4> top{};
    for (int i = 0, n = 0; i < 5 && n < 4; ++i)
      if (s.suit[i] == suit) top[n++] = s.rank[i];
    key = Pack(TableClass::Flush, 0, top[0], top[1], top[2], top[3]);
    return true;
  }
  return false;
}

}  // namespace

TableCard TableHandKey::FromCardCode(int code) {
  const int rank = RankOf(code);  // 1 = ace ... 13 = king
  return SuitOf(code) * 13 + (rank == 1 ? 12 : rank - 2);
}

std::int32_t TableHandKey::Of(const TableHand& cards) {
  const Sorted s = SortHighFirst(cards);
  std::array<int, 15> count{};
  for (std::int32_t r : s.rank) ++count[r];
  std::int32_t quad = 0, trips = 0, highPair = 0, lowPair = 0, distinct = 0;
  for (std::int32_t r = 14; r >= 2; --r) {
    if (count[r] > 0) ++distinct;
    if (count[r] == 4) quad = r;
    if (count[r] == 3) trips = r;
    if (count[r] == 2) (highPair ? lowPair : highPair) = r;
  }
  const auto& t = s.rank;
  std::int32_t key = 0;
  if (quad) return Pack(TableClass::FourOfAKind, quad, quad, quad, quad, quad);
  if (FirstRun(s, true, TableClass::StraightFlush, key)) return key;
  if (trips) return Pack(TableClass::ThreeOfAKind, trips, t[0], t[1], t[2], t[3]);
  if (Flush(s, key)) return key;
  if (FirstRun(s, false, TableClass::Straight, key)) return key;
  if (distinct == 3) return Pack(TableClass::TwoPair, 0, highPair, highPair, lowPair, lowPair);
  if (highPair) return Pack(TableClass::Pair, highPair, t[0], t[1], t[2], t[3]);
  return Pack(TableClass::HighCard, 0, t[0], t[1], t[2], t[3]);
}

TableClass TableHandKey::ClassOf(std::int32_t key) { return static_cast<TableClass>(key / (kTieSpan * kBase)); }

std::int32_t TableHandKey::PrimaryRankOf(std::int32_t key) { return key / kTieSpan % kBase; }

std::int32_t TableHandKey::TopRankOf(std::int32_t key) { return key / (kBase * kBase * kBase) % kBase; }

bool TableHandKey::Qualifies(std::int32_t key) {
  return ClassOf(key) != TableClass::HighCard || TopRankOf(key) >= 13;
}

std::int32_t TableHandKey::QueensFactor(std::int32_t key) {
  switch (ClassOf(key)) {
    case TableClass::FourOfAKind: return 51;
    case TableClass::StraightFlush: return 31;
    case TableClass::ThreeOfAKind: return 9;
    case TableClass::Flush: return 5;
    case TableClass::Straight: return 4;
    case TableClass::TwoPair: return 3;
    case TableClass::Pair: return PrimaryRankOf(key) >= 12 ? 2 : -1;
    case TableClass::HighCard: return -1;
  }
  return -1;
}

double TableHandKey::SuperFactor(std::int32_t key) {
  switch (ClassOf(key)) {
    case TableClass::FourOfAKind: return PrimaryRankOf(key) == 14 ? 201.0 : 31.0;
    case TableClass::StraightFlush: return 16.0;
    case TableClass::ThreeOfAKind: return 3.0;
    case TableClass::Flush: return 2.5;
    case TableClass::Straight: return 2.0;
    default: return -1.0;
  }
}

bool TableHandKey::AllowsTriplePlay(std::int32_t key) {
  TableClass cls = ClassOf(key);
  return cls > TableClass::Pair || (cls == TableClass::Pair && PrimaryRankOf(key) == 14);
}

}  // namespace coach
