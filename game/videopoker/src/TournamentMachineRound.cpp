// The machine's side of a tournament round's wire records.
#include "videopoker/TournamentMachineRound.h"

#include <algorithm>

#include "core/TournamentDesk.h"
#include "videopoker/MachineStakes.h"

namespace videopoker {

// Both conditions are needed: the desk must report play and also have a current entry.
bool TournamentMachineRound::Playing() {
  return core::TournamentDesk::Playing() && core::TournamentDesk::Current() != nullptr;
}

online::TournamentRoundRequest TournamentMachineRound::RequestOf(GameType game, std::int64_t stake,
                                                                 std::int32_t multiplier) {
  online::TournamentRoundRequest request;
  request.game = std::string(StackedDeckName(game));
  request.stake = stake;
  request.multiplier = multiplier;
  return request;
}

// Lists the cards that replaced others, in slot order. With five final cards and slots 0 and 2
// held, the result is the cards of slots 1, 3 and 4.
std::vector<std::string> TournamentMachineRound::DrawnCodes(const online::TournamentRoundAnswer& closed) {
  std::vector<std::string> drawn;
  for (std::size_t slot = 0; slot < closed.final.size(); ++slot) {
    const bool held = std::find(closed.hold.begin(), closed.hold.end(), static_cast<std::int32_t>(slot)) != closed.hold.end();
    if (!held) drawn.push_back(closed.final[slot]);
  }
  // Blue cards are added after the drawn ones, from index 5 on: a list of seven adds its last two,
  // and a list no longer than the final hand adds none.
  if (closed.blue.size() > closed.final.size()) drawn.insert(drawn.end(), closed.blue.begin() + 5, closed.blue.end());
  return drawn;
}

// Returns the first table, in list order, that could have produced the stake, or 0 if none fits.
// For a table of 100 with a step of 10, a stake of 30 fits, while 35 and 110 do not.
std::int64_t TournamentMachineRound::TableFor(std::int64_t stake) {
  for (const std::int64_t table : kMachineTableStakes) {
    const std::int64_t step = TableStakeIncrement(table);
    // The step is tested for being positive first, which keeps the remainder from dividing by
    // zero.
    if (step > 0 && stake >= step && stake <= table && stake % step == 0) return table;
  }
  return 0;
}

// Describes each mismatch as text for people to read; an empty list means hands, pays and total
// win agree.
std::vector<std::string> TournamentMachineRound::Differences(const rules::RoundRecord& local,
                                                             const online::TournamentRoundAnswer& closed) {
  std::vector<std::string> differences;
  // The longer list sets the count, so a stage known to one side alone is still compared. Its
  // missing name reads as "-".
  const std::size_t stages = std::max(local.hands.size(), closed.hands.size());
  for (std::size_t stage = 0; stage < stages; ++stage) {
    const std::string mine = stage < local.hands.size() ? local.hands[stage] : "-";
    const std::string theirs = stage < closed.hands.size() ? closed.hands[stage] : "-";
    if (mine != theirs)
      differences.push_back("stage " + std::to_string(stage + 1) + " named \"" + mine + "\" here, \"" + theirs +
                            "\" by the server");
  }
  const std::size_t pays = std::max(local.pays.size(), closed.pays.size());
  for (std::size_t stage = 0; stage < pays; ++stage) {
    // A missing pay counts as 0, so a record that leaves out an unpaid stage matches one that
    // lists it with 0.
    const std::int64_t mine = stage < local.pays.size() ? local.pays[stage] : 0;
    const std::int64_t theirs = stage < closed.pays.size() ? closed.pays[stage] : 0;
    if (mine != theirs)
      differences.push_back("stage " + std::to_string(stage + 1) + " paid " + std::to_string(mine) + " here, " +
                            std::to_string(theirs) + " by the server");
  }
  if (local.win != closed.win)
    differences.push_back("won " + std::to_string(local.win) + " here, " + std::to_string(closed.win) + " by the server");
  return differences;
}

}  // namespace videopoker
