// The table's outcome animations: the win texts of each spot (a settled round's from its plan)
// and its chips flying between the spot, the dealer's stack and the rack.
#include <algorithm>

#include "TableChildren.h"
#include "core/LocalPlayer.h"
#include "crazy4/OfflineTable.h"

namespace crazy4 {

using core::LocalPlayer;

// Plays the outcome of each spot by setting its win text and sending its chips between spot,
// dealer's stack and rack. CalculateResult() books a bet before it awaits the matching routine, so
// nothing here pays anything; the amounts of wins and pushes come ready-made from round_.Plan().
// The flights are started without being awaited, and the waits in between only pace what is seen.
// The helpers at the end read the chips from the round's bets, which must therefore still be
// there.
engine::Routine OfflineTable::SHowWinAntePlay() {
  SetWinText(kAnte, round_.Plan().anteText);
  SetWinText(kPlay, round_.Plan().playText);
  ChipsFromStack(kAnteBox, AnimatedAnteChipParent);
  ChipsFromStack(kAnteBox, AnimatedPlayChipParent);
  // Gives the winnings time to arrive from the stack before everything goes to the rack.
  co_await engine::WaitForSeconds{1};
  ChipsToRack(kAnteBox, AnimatedAnteChipParent);
  ChipsToRack(kAnteBox, AnimatedPlayChipParent);
}

engine::Routine OfflineTable::SHowLoseAntePlay() {
  SetWinText(kAnte, "$0");
  SetWinText(kPlay, "$0");
  ChipsToStack(kAnteBox, AnimatedAnteChipParent);
  // A folded round has no Play chips to take.
  if (Bets().Contains(kPlayBox)) ChipsToStack(kAnteBox, AnimatedPlayChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

engine::Routine OfflineTable::SHowPushAnimation(float /*factor*/) {
  // BookMain() has run by now, so the save includes what it credited.
  LocalPlayer::Get().SaveLocalPlayer();
  SetWinText(kAnte, round_.Plan().anteText);
  SetWinText(kPlay, round_.Plan().playText);
  ChipsToRack(kAnteBox, AnimatedAnteChipParent);
  ChipsToRack(kAnteBox, AnimatedPlayChipParent);
  co_await engine::WaitForSeconds{1};
}

// The factors only name the outcome; the texts are the plan's.
engine::Routine OfflineTable::SHowWinSuperBonus(float /*factor*/) {
  SetWinText(kSuper, round_.Plan().superText);
  ChipsFromStack(kSuperBox, AnimatedSuperChipParent);
  co_await engine::WaitForSeconds{0.01f};
  ChipsToRack(kSuperBox, AnimatedSuperChipParent);
}

engine::Routine OfflineTable::SHowPushSuperBonus() {
  SetWinText(kSuper, round_.Plan().superText);
  ChipsToRack(kSuperBox, AnimatedSuperChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

engine::Routine OfflineTable::SHowLoseSuperBonus() {
  SetWinText(kSuper, "$0");
  ChipsToStack(kSuperBox, AnimatedSuperChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

engine::Routine OfflineTable::SHowWinQueensUp(std::int32_t /*factor*/) {
  SetWinText(kQueens, round_.Plan().queensText);
  ChipsFromStack(kQueensUp, AnimatedQueensChipParent);
  ChipsToRack(kQueensUp, AnimatedQueensChipParent);
  co_await engine::WaitForSeconds{1};
}

engine::Routine OfflineTable::SHowLoseQueensUp() {
  SetWinText(kQueens, "$0");
  ChipsToStack(kQueensUp, AnimatedQueensChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

// Picks the chip object by number, with out-of-range numbers pulled in: 7 gives child 3 and -1
// gives child 0. Equal chips share an object, so a list of 2, 2 starts two flights on child 2.
engine::GameObject* OfflineTable::SpotChip(engine::GameObject* parent, std::int32_t chip) const {
  return Child(parent, static_cast<std::size_t>(std::clamp(chip, 0, 3)));
}

// ---------------------------------------------------------------- chips of a spot

const OfflinePokerBetStruct::ChipList& OfflineTable::ChipsOf(std::string_view spot) const {
  // The result is a reference, so the empty list has to outlive the call. A spot without a bet or
  // without chips then simply starts no flights.
  static const OfflinePokerBetStruct::ChipList none;
  const auto* bet = Bets().Find(spot);
  return bet && bet->lineChip ? *bet->lineChip : none;
}

void OfflineTable::ChipsToRack(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.ChipTowardsBottom(SpotChip(chipParent, chip), chip));
}

void OfflineTable::ChipsToStack(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.ChipTowardsStack(SpotChip(chipParent, chip), chip));
}

void OfflineTable::ChipsFromStack(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.ChipfromStack(SpotChip(chipParent, chip), chip));
}

// Lays out a bet the round already holds, as after a rebet or a resumed round; a fresh tap moves
// its single chip in placeBet().
void OfflineTable::ChipsToSpot(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.PlaceChipAtLine(SpotChip(chipParent, chip), chip));
}

}  // namespace crazy4
