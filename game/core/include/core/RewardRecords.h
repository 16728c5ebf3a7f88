// The reward and statistics records under the names the game's code uses. They are wire
// records (the session sync carries them as JSON texts), defined with the other wire records.
#pragma once

#include "records/RewardRecords.h"

namespace core {

using online::PlayerStatistics;
using online::RewardData;
using online::RewardPreviousTask;
using online::RewardStatus;

}  // namespace core
