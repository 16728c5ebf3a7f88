// The kept rounds' store keys.
#include "core/KeptRounds.h"

#include "engine/PlayerPrefs.h"

namespace core {

// The number is appended in decimal, so game 0 is kept under "UnfinishedMachineRound0".
std::string KeptRounds::MachineKey(int game) { return "UnfinishedMachineRound" + std::to_string(game); }
std::string KeptRounds::TableKey(int table) { return "UnfinishedTableRound" + std::to_string(table); }

// Only the presence of a key counts; the search stops at the first one found and does not read its
// value.
bool KeptRounds::AnyMachine() {
  for (int game = 0; game < kMachines; ++game)
    if (engine::PlayerPrefs::HasKey(MachineKey(game))) return true;
  return false;
}

bool KeptRounds::AnyTable() {
  for (int table = 0; table < kTables; ++table)
    if (engine::PlayerPrefs::HasKey(TableKey(table))) return true;
  return false;
}

}  // namespace core
