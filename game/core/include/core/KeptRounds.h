// Where the rounds left before their end are kept, beside the profile in the preference store:
// one key per machine (by its game number) and one per table (by its index), each holding the
// round as JSON from its deal to its end. The machines and the table own what the keys hold;
// the hub only asks whether any is kept, to mark the game's button.
#pragma once

#include <string>

namespace core {

class KeptRounds {
 public:
  KeptRounds() = delete;

  static constexpr int kMachines = 4;
  static constexpr int kTables = 38;

  // "UnfinishedMachineRound<game>" and "UnfinishedTableRound<table>".
  static std::string MachineKey(int game);
  static std::string TableKey(int table);
  static bool AnyMachine();
  static bool AnyTable();
};

}  // namespace core
