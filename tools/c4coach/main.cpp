// c4coach: for five player cards, the exact expected net result of fold, play 1× and play 3×
// per unit of Ante (Super Bonus equal to the Ante, Queens Up as given), best first; with
// --edges, the exact house edges of the table's bets under the best play.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "coach/CardCodes.h"
#include "coach/TableCoach.h"

namespace {

constexpr const char* kUsage =
    "usage: c4coach [--queens Q] C1 C2 C3 C4 C5\n"
    "       c4coach --edges\n"
    "Cards are a rank (A 2-9 T J Q K) and a suit (S H D C), as in TS. Values are the net result\n"
    "per unit of Ante, with the Super Bonus equal to the Ante and a Queens Up bet of Q Antes,\n"
    "over every dealer hand of an unbiased deal. Edges are the expected loss as a share of the\n"
    "starting bets: Ante and Super Bonus; Queens Up; and all three of one unit each.\n";

// Prints the reason and the usage text to stderr and returns 2, which main passes on as the exit
// status.
int Fail(const std::string& message) {
  std::fprintf(stderr, "c4coach: %s\n%s", message.c_str(), kUsage);
  return 2;
}

int PrintEdges() {
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
  // for.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const coach::TableEdges edges = coach::TableCoach::Instance().Edges(static_cast<int>(cores));
  std::printf("ante+super %.6f\nqueensup %.6f\nround %.6f\n", edges.anteSuper, edges.queensUp, edges.round);
  return 0;
}

int PrintAdvice(const coach::TableHand& hand, double queens) {
  const coach::TableAdvice advice = coach::TableCoach::Instance().Advise(hand, queens);
  std::vector<std::pair<const char*, double>> lines{{"fold", advice.fold}, {"play1", advice.play1}};
  // play3 is optional: its line is left out when the advice holds no value for it.
  if (advice.play3) lines.emplace_back("play3", *advice.play3);
  // Stable, so equal values keep the order fold, play1, play3.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [name, value] : lines) std::printf("%s %.6f\n", name, value);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--edges") return PrintEdges();
  double queens = 0;
  if (args.size() >= 2 && args[0] == "--queens") {
    const std::string text(args[1]);
    std::size_t used = 0;
    try {
      queens = std::stod(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stod stops at the first character it cannot read, so used must reach the end: 2x gives used
    // 1 against length 2 and is refused; abc throws, which leaves used 0 against length 3.
    if (used != text.size() || queens < 0) return Fail("the Queens Up amount must be a number of Antes, 0 or more");
    // Drops the option and its value so that the cards start at index 0 either way.
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 5) return Fail("give five cards, or --edges");
  coach::TableHand hand{};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto code = coach::ParseCard(args[i]);
    if (!code) return Fail("not a card: " + std::string(args[i]));
    const coach::TableCard card = coach::TableHandKey::FromCardCode(*code);
    // Compares converted cards, and just the i slots already filled; the value-initialised rest
    // could otherwise match a card that was not given before.
    if (std::find(hand.begin(), hand.begin() + i, card) != hand.begin() + i)
      return Fail("the same card twice: " + std::string(args[i]));
    hand[i] = card;
  }
  return PrintAdvice(hand, queens);
}
