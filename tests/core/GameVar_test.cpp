// Session globals: analytics events.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameVar.h"
#include "services/Analytics.h"

namespace {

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
  core::GameVar::SetAnalytics(nullptr);
  core::GameVar::LogAnalyticsEvent("after");
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"VP_DeuceWild/VP_DeuceWild=1", "Sound_True_Clicked/Sound_True_Clicked=1"}));
}

}  // namespace
