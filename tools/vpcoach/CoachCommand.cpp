// Running the vpcoach command line: the holds of a hand, best first, or the return of best play.
#include "CoachCommand.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "coach/CardCodes.h"
#include "coach/MachineReturn.h"
#include "coach/VideoPokerCoach.h"

namespace vpcoach {

namespace {

using coach::VideoPokerCoach;

constexpr std::string_view kUsage =
    "usage: vpcoach GAME MULTIPLIER C1 C2 C3 C4 C5\n"
    "       vpcoach --return GAME MULTIPLIER\n"
    "GAME is jacks, deuces or ddb (multiplier 1 to 5) or twa (multiplier 1); cards like TS\n"
    "(rank A 2-9 T J Q K, suit S H D C)\n";

// Hands back the exit status, so a caller can report a problem and leave in one return statement.
int Fail(std::ostream& err, const std::string& message) {
  err << "vpcoach: " << message << "\n" << kUsage;
  return 2;
}

// Rounds to six decimals, so 0.5 becomes "0.500000". snprintf is bounded by the array size and
// ends the text with a null, which the conversion to std::string relies on.
std::string Fixed6(double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.6f", value);
  return text.data();
}

// The game and multiplier of args[0..1], or a message.
struct Machine {
  videopoker::GameType game{};
  int multiplier = 0;
};
// Writes error only when it returns nullopt, so callers read it only after a failed parse.
std::optional<Machine> ParseMachine(std::string_view gameText, std::string_view multiplierText, std::string& error) {
  const auto game = VideoPokerCoach::GameNamed(gameText);
  if (!game) {
    error = "unknown game \"" + std::string(gameText) + "\"";
    return std::nullopt;
  }
  int multiplier = 0;
  const auto [end, status] = std::from_chars(multiplierText.data(), multiplierText.data() + multiplierText.size(), multiplier);
  // from_chars stops at the first character that is not part of the number and still reports
  // success, hence the check on end: "5x" yields 5 but is rejected for the leftover "x". Empty
  // text fails through status.
  if (status != std::errc() || end != multiplierText.data() + multiplierText.size() ||
      !VideoPokerCoach::Supports(*game, multiplier)) {
    error = "multiplier \"" + std::string(multiplierText) + "\" is not played on " + std::string(gameText);
    return std::nullopt;
  }
  return Machine{*game, multiplier};
}

// Reads cardTexts[0..4] unchecked; RunCommand ensures five entries by requiring seven arguments
// before it drops the first two.
int PrintHolds(const Machine& machine, std::span<const std::string_view> cardTexts, std::ostream& out,
               std::ostream& err) {
  std::array<int, 5> dealt{};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto code = coach::ParseCard(cardTexts[i]);
    if (!code) return Fail(err, "\"" + std::string(cardTexts[i]) + "\" is not a card");
    // Compares parsed codes with the earlier cards only, as later slots of dealt are not filled
    // yet.
    for (std::size_t j = 0; j < i; ++j) {
      if (dealt[j] == *code) return Fail(err, "the card " + coach::CardText(*code) + " is given twice");
    }
    dealt[i] = *code;
  }
  const VideoPokerCoach coach(machine.game, machine.multiplier);
  for (const coach::HoldValue& hold : coach.RankedHolds(dealt)) {
    std::string cards;
    for (int slot = 0; slot < 5; ++slot) {
      // Bit n of held stands for the nth card as typed, counting from 0: held 5 (binary 00101)
      // lists the first and third cards.
      if ((hold.held >> slot & 1) == 0) continue;
      if (!cards.empty()) cards += ',';
      cards += coach::CardText(dealt[static_cast<std::size_t>(slot)]);
    }
    // Holding nothing prints "-", which keeps two fields on the line.
    out << (cards.empty() ? "-" : cards) << ' ' << Fixed6(hold.value.ToDouble()) << '\n';
  }
  return 0;
}

}  // namespace

int RunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::string error;
  if (args.size() == 3 && args[0] == "--return") {
    const auto machine = ParseMachine(args[1], args[2], error);
    if (!machine) return Fail(err, error);
    const VideoPokerCoach coach(machine->game, machine->multiplier);
    out << "return " << Fixed6(coach::MachineReturn(coach)) << '\n';
    return 0;
  }
  // A --return call with the wrong number of arguments usually ends here too.
  if (args.size() != 7) return Fail(err, "expected a game, a multiplier and five cards, or --return");
  const auto machine = ParseMachine(args[0], args[1], error);
  if (!machine) return Fail(err, error);
  return PrintHolds(*machine, args.subspan(2), out, err);
}

}  // namespace vpcoach
