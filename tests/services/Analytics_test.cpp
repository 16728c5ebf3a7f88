// Desktop analytics: one JSON line per event with the local time and its UTC offset.
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "engine/JsonRecord.h"
#include "services/DesktopAnalytics.h"

namespace {

// Parses each line by itself. A line that is not JSON fails the test and is left out, and a file
// that cannot be opened gives an empty list, so callers check the size before indexing.
std::vector<engine::json::Json> ReadLines(const std::filesystem::path& file) {
  std::vector<engine::json::Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    auto json = engine::json::Parse(line);
    EXPECT_TRUE(json) << line;
    if (json) lines.push_back(*json);
  }
  return lines;
}

TEST(DesktopAnalytics, AppendsOneJsonLinePerEventWithLocalTime) {
  struct Case {
    int offsetMinutes;
    std::string time;
  };
  // 2024-03-06T18:10:00Z
  const engine::WallTime moment = std::chrono::sys_seconds{std::chrono::seconds{1709748600}};
  // The offset is in minutes: -1110 is 18 h 30 min behind UTC, which takes 18:10 back to 23:40 on
  // the day before.
  const Case cases[] = {{60, "2024-03-06T19:10:00+01:00"},
                        {0, "2024-03-06T18:10:00+00:00"},
                        {-330, "2024-03-06T12:40:00-05:30"},
                        {-1110, "2024-03-05T23:40:00-18:30"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    // A fresh folder for each case, so the file holds just this case's two events.
    TempDir dir;
    engine::Clock clock;
    clock.SetNow(moment, c.offsetMinutes);
    services::DesktopAnalytics analytics(dir.path(), clock);
    analytics.LogEvent("bonus_clicked", "bonus_clicked", 1);
    analytics.LogEvent("odd \"name\"\n", "p", -3);
    auto lines = ReadLines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Compares the whole text, so key order counts too.
    EXPECT_EQ(lines[0].dump(),
              "{\"time\":\"" + c.time + "\",\"event\":\"bonus_clicked\",\"parameter\":\"bonus_clicked\",\"value\":1}");
    // The newline in the name has to be escaped in the file; written raw it would split the event
    // over two lines.
    EXPECT_EQ(lines[1]["event"], "odd \"name\"\n");
    EXPECT_EQ(lines[1]["value"], -3);
  }
}

TEST(DesktopAnalytics, AnUnwritableFolderWarnsOnceAndGoesOn) {
  engine::Clock clock;
  services::DesktopAnalytics analytics("/nonexistent/pelmora", clock);
  testing::internal::CaptureStderr();
  analytics.LogEvent("a", "a", 1);
  analytics.LogEvent("b", "b", 1);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[warn] analytics"), std::string::npos) << log;
  // First and last match coincide only if there is one warning; the check above rules out none at
  // all.
  EXPECT_EQ(log.find("[warn]"), log.rfind("[warn]")) << log;
}

}  // namespace
