// The reward-task fields of the profile, listed once for the session the game sends and the
// profile the server answers with: each task's progress, completion, collection and reward, and
// the language, which the wire carries among them.
#pragma once

#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

// Serves as a base struct that contributes both its members and its key list to a larger record.
// RegisterUserPayload inherits it and uses std::tuple_cat to place this Fields() tuple between its
// own "_rewarddata" and "_lastbonus" entries. A field added here must therefore be added to the
// tuple too, and it then appears in that record without further edits there.
struct RewardTaskFields {
  // Every member is text, the counters and completion marks included, and starts empty, so an
  // unset value differs from "0". Task 1 has two progress fields, bet and win, where tasks 2 to 4
  // have one each.
  std::string _dailybettask1;
  std::string _dailywintask1;
  std::string _dailyroundtask2;
  std::string _dailybetspottask3;
  std::string _dailybetunlocktask4;
  std::string _task1completed;
  std::string _task2completed;
  std::string _task3completed;
  std::string _task4completed;
  std::string _collectedtask1;
  std::string _collectedtask2;
  std::string _collectedtask3;
  std::string _collectedtask4;
  std::string _language;
  std::string _activetask1;
  std::string _activetask2;
  std::string _activetask3;
  std::string _activetask4;
  // Task 4 alone has this extra pair; its other half, _previoustask4complete, comes after the four
  // rewards, here and in Fields().
  std::string _previoustask4number;
  std::string _dailytaskreward1;
  std::string _dailytaskreward2;
  std::string _dailytaskreward3;
  std::string _dailytaskreward4;
  std::string _previoustask4complete;

  // The member pointers name this base, yet they also work on an object of a derived record, since
  // C++ lets a pointer to a base member be applied to a derived object.
  static constexpr auto Fields() {
    using engine::json::Field;
    // The tuple keeps the order of the declarations above, with "_language" between the collected
    // and active groups. Reordering it also reorders the combined tuple of RegisterUserPayload.
    return std::tuple{Field("_dailybettask1", &RewardTaskFields::_dailybettask1),
                      Field("_dailywintask1", &RewardTaskFields::_dailywintask1),
                      Field("_dailyroundtask2", &RewardTaskFields::_dailyroundtask2),
                      Field("_dailybetspottask3", &RewardTaskFields::_dailybetspottask3),
                      Field("_dailybetunlocktask4", &RewardTaskFields::_dailybetunlocktask4),
                      Field("_task1completed", &RewardTaskFields::_task1completed),
                      Field("_task2completed", &RewardTaskFields::_task2completed),
                      Field("_task3completed", &RewardTaskFields::_task3completed),
                      Field("_task4completed", &RewardTaskFields::_task4completed),
                      Field("_collectedtask1", &RewardTaskFields::_collectedtask1),
                      Field("_collectedtask2", &RewardTaskFields::_collectedtask2),
                      Field("_collectedtask3", &RewardTaskFields::_collectedtask3),
                      Field("_collectedtask4", &RewardTaskFields::_collectedtask4),
                      Field("_language", &RewardTaskFields::_language),
                      Field("_activetask1", &RewardTaskFields::_activetask1),
                      Field("_activetask2", &RewardTaskFields::_activetask2),
                      Field("_activetask3", &RewardTaskFields::_activetask3),
                      Field("_activetask4", &RewardTaskFields::_activetask4),
                      Field("_previoustask4number", &RewardTaskFields::_previoustask4number),
                      Field("_dailytaskreward1", &RewardTaskFields::_dailytaskreward1),
                      Field("_dailytaskreward2", &RewardTaskFields::_dailytaskreward2),
                      Field("_dailytaskreward3", &RewardTaskFields::_dailytaskreward3),
                      Field("_dailytaskreward4", &RewardTaskFields::_dailytaskreward4),
                      Field("_previoustask4complete", &RewardTaskFields::_previoustask4complete)};
  }
};

}  // namespace online
