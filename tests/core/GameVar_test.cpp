// Session globals: analytics events, the name-to-value store.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameVar.h"
#include "core/GlobalVariables.h"
#include "services/Analytics.h"

namespace {

// Turns each call into one string of the form name/parameter=value, so a single vector comparison
// checks the calls, their order and their arguments together.
class RecordingAnalytics : public services::Analytics {
 public:
  void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value) override {
    events.push_back(std::string(name) + "/" + std::string(parameterName) + "=" + std::to_string(value));
  }
  std::vector<std::string> events;
};

TEST(GameVar, AnalyticsEventsCarryTheirNameAsTheParameter) {
  core::GameVar::LogAnalyticsEvent("dropped");  // nothing installed: dropped quietly
  RecordingAnalytics analytics;
  core::GameVar::SetAnalytics(&analytics);
  core::GameVar::LogAnalyticsEvent("VP_DeuceWild");
  core::GameVar::LogAnalyticsEvent("Sound_True_Clicked");
  // SetAnalytics was given the address of a local object, so it has to be cleared before that
  // object goes out of scope. The next call then checks that nothing more is recorded.
  core::GameVar::SetAnalytics(nullptr);
  core::GameVar::LogAnalyticsEvent("after");
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"VP_DeuceWild/VP_DeuceWild=1", "Sound_True_Clicked/Sound_True_Clicked=1"}));
}

TEST(GlobalVariables, GetsConvertedValuesOrTheDefault) {
  using core::GlobalVariables;
  GlobalVariables::Set("room", 7);
  GlobalVariables::Set("name", std::string("Ann"));
  GlobalVariables::Set("room", 9);  // replaces
  EXPECT_EQ(GlobalVariables::Get<int>("room", 0), 9);
  // The value was stored as an int; reading it as a wider integer or a double converts it.
  EXPECT_EQ(GlobalVariables::Get<std::int64_t>("room", 0), 9);
  EXPECT_EQ(GlobalVariables::Get<double>("room", 0), 9.0);
  EXPECT_EQ(GlobalVariables::Get<std::string>("name", ""), "Ann");
  // The text "Ann" has no integer form, so the caller's default of -1 comes back.
  EXPECT_EQ(GlobalVariables::Get<int>("name", -1), -1);
  EXPECT_EQ(GlobalVariables::Get<std::string>("missing", "none"), "none");
  // The store is static and outlives the test.
  GlobalVariables::dataStorage.clear();
}

}  // namespace
