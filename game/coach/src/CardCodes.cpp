// Card codes 0..51 to and from the automation driver's two-letter text.
#include "coach/CardCodes.h"

#include <cctype>

namespace coach {

namespace {
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "CDHS";  // suit order of the deck
}  // namespace

std::optional<int> ParseCard(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const auto rank = kRanks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  const auto suit = kSuits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))));
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return static_cast<int>(suit * 13 + rank);
}

std::string CardText(int code) {
  return {kRanks[static_cast<std::size_t>(code % 13)], kSuits[static_cast<std::size_t>(code / 13)]};
}

}  // namespace coach
