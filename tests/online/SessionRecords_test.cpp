// The session the game sends and the profile the server answers with: every key written, in
// the order the wire has always had, and the reward-task keys read into their own fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/JsonFields.h"
#include "records/RegisterUserPayload.h"
#include "records/UserSession.h"

namespace {

// A default session writes its keys even when they are empty; appid is the one with a value, "15".
// The text is compared as a whole, so a missing, added, renamed or moved key fails the test.
// Spellings such as _rewardsatus are part of the wire format and have to stay.
const char* const kEmptySession =
    R"({"username":"","userstats":"","email":"","balance":"",)"
    R"("appid":"15","gameplayedOffline":"","wins":"","losecount":"",)"
    R"("ddnq":"","foldcount":"","bonusplay":"","bonusfold":"",)"
    R"("login_count":"","gameplayedonline":"","gameplayedpractice":"","level":"",)"
    R"("userid":"","platform":"","avatar_id":"","_rewardprevious":"",)"
    R"("_rewardsatus":"","_rewarddata":"","multibalance":"","_dailybettask1":"",)"
    R"("_dailywintask1":"","_dailyroundtask2":"","_dailybetspottask3":"","_dailybetunlocktask4":"",)"
    R"("_task1completed":"","_task2completed":"","_task3completed":"","_task4completed":"",)"
    R"("_collectedtask1":"","_collectedtask2":"","_collectedtask3":"","_collectedtask4":"",)"
    R"("_language":"","_activetask1":"","_activetask2":"","_activetask3":"",)"
    R"("_activetask4":"","_previoustask4number":"","_dailytaskreward1":"","_dailytaskreward2":"",)"
    R"("_dailytaskreward3":"","_dailytaskreward4":"","_previoustask4complete":""})";

// The profile differs from the session in more than its order: id is a number and not a string,
// the offline count is spelled all in lower case, and wins is called wincount. The block from
// _dailybettask1 to _previoustask4complete is the same in both, but here _lastbonus and token
// follow it.
const char* const kEmptyProfile =
    R"({"balance":"","userstats":"","avatar_id":"","id":0,)"
    R"("level":"","login_count":"","userid":"","username":"",)"
    R"("gameplayedoffline":"","wincount":"","losecount":"","gameplayedonline":"",)"
    R"("_rewardprevious":"","_rewardsatus":"","_rewarddata":"","_dailybettask1":"",)"
    R"("_dailywintask1":"","_dailyroundtask2":"","_dailybetspottask3":"","_dailybetunlocktask4":"",)"
    R"("_task1completed":"","_task2completed":"","_task3completed":"","_task4completed":"",)"
    R"("_collectedtask1":"","_collectedtask2":"","_collectedtask3":"","_collectedtask4":"",)"
    R"("_language":"","_activetask1":"","_activetask2":"","_activetask3":"",)"
    R"("_activetask4":"","_previoustask4number":"","_dailytaskreward1":"","_dailytaskreward2":"",)"
    R"("_dailytaskreward3":"","_dailytaskreward4":"","_previoustask4complete":"","_lastbonus":"",)"
    R"("token":""})";

TEST(SessionRecords, WriteEveryKeyInTheWireOrder) {
  const std::pair<std::string, const char*> cases[] = {
      {engine::json::Write(online::UserSession{}), kEmptySession},
      {engine::json::Write(online::RegisterUserPayload{}), kEmptyProfile},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

// The input holds just four keys. Reading must accept that and leave the other fields empty, as
// the empty _dailywintask1 in the written text shows.
TEST(SessionRecords, RewardTaskKeysAreReadIntoTheirFieldsAndWrittenInPlace) {
  auto session = engine::json::Read<online::UserSession>(
      R"({"multibalance":"9","_dailybettask1":"5","_language":"vi","_previoustask4complete":"1"})");
  ASSERT_TRUE(session);
  EXPECT_EQ(session->_dailybettask1, "5");
  EXPECT_EQ(session->_language, "vi");
  EXPECT_EQ(session->_previoustask4complete, "1");
  std::string written = engine::json::Write(*session);
  // The fragment spans the seam between multibalance and the reward-task block, so it checks
  // position as well as value.
  EXPECT_NE(written.find(R"("multibalance":"9","_dailybettask1":"5","_dailywintask1":"")"), std::string::npos)
      << written;
  // The closing brace in the fragment proves that _previoustask4complete is the last key of a
  // session.
  EXPECT_NE(written.find(R"("_dailytaskreward4":"","_previoustask4complete":"1"})"), std::string::npos) << written;

  // The same check for the profile: _lastbonus and token must come after the task block, with
  // token last.
  auto profile = engine::json::Read<online::RegisterUserPayload>(R"({"_language":"id","_lastbonus":"t","token":"k"})");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->_language, "id");
  EXPECT_NE(engine::json::Write(*profile).find(R"("_previoustask4complete":"","_lastbonus":"t","token":"k"})"),
            std::string::npos);
}

}  // namespace
