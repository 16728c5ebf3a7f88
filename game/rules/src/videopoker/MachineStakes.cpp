// The table stakes' steps as the machines price them.
#include "videopoker/MachineStakes.h"

namespace videopoker {
namespace {

// Prices stakes by table: each table stake has an increment, a tenth of it, and a machine stake is
// offered if it is a whole multiple of some table's increment and no larger than that table's
// stake.
struct TableStep {
  std::int64_t stake;
  std::int64_t increment;
};

constexpr std::array<TableStep, 7> kTableSteps{{
    {1000, 100},
    {10000, 1000},
    {100000, 10000},
    {1000000, 100000},
    {10000000, 1000000},
    {100000000, 10000000},
    {1000000000, 100000000},
}};

}  // namespace

std::int64_t TableStakeIncrement(std::int64_t tableStake) {
  for (const TableStep& step : kTableSteps) {
    if (step.stake == tableStake) return step.increment;
  }
  return 0;
}

bool MachineStakeOffered(std::int64_t stake) {
  for (std::int64_t table : kMachineTableStakes) {
    const std::int64_t step = TableStakeIncrement(table);
    // Against the 1000 table, 300 passes and 250 fails, being no multiple of 100. Every table
    // stake needs a row in kTableSteps, since a step of 0 cannot divide.
    if (stake >= step && stake <= table && stake % step == 0) return true;
  }
  return false;
}

}  // namespace videopoker
