// Sessions really played, then looked back at: rounds at a machine and at the table are recorded
// as they end; back at the hub the session review shows them with exact figures; the history
// lists them newest first and replays them, the table's bets, cards, decision, dealer and
// settlement included; the statistics chart the balance over time. Pictures go to the screenshot folder.
#include "Crazy4Flow.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "VideoPokerFlow.h"
#include "core/RoundHistory.h"
#include "engine/Chart.h"
#include "engine/sdl/Backend.h"
#include "home/HistoryPanel.h"
#include "home/ReplayPanel.h"
#include "home/SessionReview.h"

namespace {

void OpenHub(GameFixture& fixture) {
  engine::Engine::Get().scenes().LoadScene("HomeScene");
  app::HeadlessDriver::RunFrames(60);
  (void)fixture;
}

class MachineSession : public VideoPokerFlow {
 protected:
  MachineSession() { driver = app::HeadlessDriver(PngWriter()); }
  void SetUp() override {
    VideoPokerFlow::SetUp();
    core::RoundHistory::Shared().OpenInMemory();
  }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
};

TEST_F(MachineSession, ThreeRoundsAtJacksAreReviewedOnReturnAndReplayedFromTheHistory) {
  OpenHub(*this);
  ASSERT_FALSE(Shown("SessionReviewPanel"));
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks AS KS QS JS 9D TS");
  PlayRound("1234");  // the royal draw comes in
  Do("stack-deck jacks KH KD 5C 8S 2D 3C 7H 9S 4D 6C");
  PlayRound("");  // the pair of kings thrown away: a costly mistake
  Do("stack-deck jacks 2H 7D 9C JS 4S");
  PlayRound("4");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 1");
  ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");

  ASSERT_TRUE(Shown("SessionReviewPanel")) << "the review shows after leaving the machine";
  const auto& f = engine::GameObject::Find("SessionReview")->GetComponent<home::SessionReview>()->Figures();
  EXPECT_EQ(f.rounds, 3u);
  EXPECT_EQ(*coach::Add(*coach::Subtract(f.bestExpected, f.mistakes), f.luck), coach::CoinFraction{f.coinsWon});
  ASSERT_FALSE(f.costliest.empty());
  EXPECT_EQ(f.costliest[0].round, 1u);  // the kings
  Shoot("review-after-machine.png");
  Do("tap SessionReviewPanel/Board/back");

  Do("tap history");
  EXPECT_EQ(engine::GameObject::Find("History")->GetComponent<home::HistoryPanel>()->RowCount(), 3);
  EXPECT_EQ(TextAt("HistoryPanel/Board/List/Content/Row2/Hand"), "Royal Flush");
  EXPECT_TRUE(Shown("HistoryPanel/Board/List/Content/Row1/Mark"));
  Shoot("history-after-machine.png");
  Do("tap HistoryPanel/Board/List/Content/Row1");
  ASSERT_TRUE(Shown("ReplayPanel"));
  Do("tap ReplayPanel/Board/next");
  EXPECT_NE(TextAt("ReplayPanel/Board/Detail").find("hold K\u2665 K\u2666"), std::string::npos)
      << TextAt("ReplayPanel/Board/Detail");
  Do("tap ReplayPanel/Board/next");
  EXPECT_NE(TextAt("ReplayPanel/Board/Detail").find("stacked"), std::string::npos)
      << TextAt("ReplayPanel/Board/Detail");
  Shoot("replay-machine-stacked.png");

  // The statistics chart the balance around each round, and the balance now.
  Do("key back");
  Do("key back");
  Do("tap stats");
  auto* chart = engine::GameObject::Find("StatisticsPanel/Board/BalanceChart")->GetComponent<engine::Chart>();
  ASSERT_EQ(chart->series.size(), 1u);
  const auto& line = chart->series[0].values;
  ASSERT_EQ(line.size(), 7u);  // before and after each of three rounds, then now
  EXPECT_EQ(line.back(), static_cast<double>(core::LocalPlayer::Get().balance.get()));
  EXPECT_GT(line[1], line[0]);  // the royal
  Shoot("statistics-balance.png");
}

class TableSession : public Crazy4Table {
 protected:
  TableSession() { driver = app::HeadlessDriver(PngWriter()); }
  void SetUp() override {
    Crazy4Table::SetUp();
    core::RoundHistory::Shared().OpenInMemory();
  }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
};

TEST_F(TableSession, TwoTableRoundsAreReviewedAndTheFoldIsReplayedStepByStep) {
  core::LocalPlayer::ResetToUnloaded();
  core::LocalPlayer::Get().LoadLocalPlayer();
  OpenHub(*this);
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  Decide("bet3");
  Do("tap Rebet");
  Do("wait 4");
  DealStacked("QS QH 9D 7C 4S", "KS 2H 8D 6C 3S");
  Decide("Fold");  // a pair of queens folded: the coach plays it
  Do("tap Back");
  Do("tap popDialog/YES Button");
  Do("wait 1");
  ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
  ASSERT_TRUE(Shown("SessionReviewPanel"));
  const auto& f = engine::GameObject::Find("SessionReview")->GetComponent<home::SessionReview>()->Figures();
  EXPECT_EQ(f.rounds, 2u);
  ASSERT_FALSE(f.costliest.empty());
  EXPECT_EQ(f.costliest[0].round, 1u);
  Shoot("review-after-table.png");

  Do("tap SessionReviewPanel/Board/Costly0");
  ASSERT_TRUE(Shown("ReplayPanel"));
  const char* steps[] = {"Bets", "Cards", "Decision", "Dealer", "Settlement"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(TextAt("ReplayPanel/Board/Step"), "Step " + std::to_string(i + 1) + " of 5: " + steps[i]);
    if (i == 2) {
      EXPECT_NE(TextAt("ReplayPanel/Board/Detail").find("You chose to fold"), std::string::npos);
      Shoot("replay-table-decision.png");
    }
    if (i < 4) Do("tap ReplayPanel/Board/next");
  }
  EXPECT_TRUE(Shown("ReplayPanel/Board/Lower/Card4"));  // the dealer's five
  Shoot("replay-table-settlement.png");
}

}  // namespace
