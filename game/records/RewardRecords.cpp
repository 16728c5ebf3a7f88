// Task status by key (key k is field task<k+1>), and the JSON of the reward and statistics
// records, compiled once here.
#include "records/RewardRecords.h"

#include "engine/JsonRecord.h"

namespace online {

std::int32_t& RewardStatus::Of(int key) {
  static constexpr std::int32_t RewardStatus::*kByKey[] = {
      &RewardStatus::task1, &RewardStatus::task2, &RewardStatus::task3,  &RewardStatus::task4,
      &RewardStatus::task5, &RewardStatus::task6, &RewardStatus::task7,  &RewardStatus::task8,
      &RewardStatus::task9, &RewardStatus::task10, &RewardStatus::task11, &RewardStatus::task12};
  return this->*kByKey[key];
}

}  // namespace online

ENGINE_JSON_RECORD(online::RewardData);
ENGINE_JSON_RECORD(online::RewardStatus);
ENGINE_JSON_RECORD(online::RewardPreviousTask);
ENGINE_JSON_RECORD(online::PlayerStatistics);
